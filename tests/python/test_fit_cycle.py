"""thermocline.fit and thermocline.cycle against the commands' golden outputs: the fit's report
and residuals, the cycle's report, profile and outlet tables, and the arrays behind them."""

import csv
import io

import numpy as np
import pandas
import pytest

import thermocline
from conftest import EXAMPLES, GOLDEN, run_program


@pytest.fixture(scope="module")
def example_fit():
    return thermocline.fit(thermocline.Case.load(GOLDEN / "fit"), EXAMPLES / "charging_test.csv")


def test_fit_gives_the_command_s_report_and_residuals(example_fit):
    golden = (GOLDEN / "fit" / "report.txt").read_text(encoding="utf-8")
    # The command's first line names the measurement file it was given.
    assert example_fit.report == golden.split("\n", 1)[1]
    assert example_fit.residuals_csv.encode() == (GOLDEN / "fit" / "residuals.csv").read_bytes()
    lines = dict(line.split(": ", 1) for line in golden.splitlines())
    assert example_fit.readings.shape[0] == int(lines["readings"]) == 324
    residuals = example_fit.readings["modelled_degC"] - example_fit.readings["measured_degC"]
    assert float(np.sqrt(np.mean(residuals ** 2))) == pytest.approx(example_fit.rmse_degC, rel=1e-12)
    low, high = example_fit.interval_m2_per_h
    assert low <= example_fit.diffusivity_m2_per_h <= high


def test_fit_of_a_frame_equals_the_fit_of_its_file(example_fit):
    frame = pandas.read_csv(EXAMPLES / "charging_test.csv", dtype=str, keep_default_na=False)
    fitted = thermocline.fit(thermocline.Case.load(GOLDEN / "fit"), frame)
    assert fitted.residuals_csv == example_fit.residuals_csv
    assert fitted.diffusivity_m2_per_h == example_fit.diffusivity_m2_per_h


@pytest.fixture(scope="module")
def golden_cycle():
    # The golden cycle's tank on a coarser grid keeps the test quick; the report is compared with
    # the command run on the same case.
    return thermocline.Case.load(GOLDEN / "cycle").replace(tank_divisions=100, time_divisions=600)


def test_cycle_gives_the_command_s_report_and_tables(golden_cycle, program, tmp_path):
    golden_cycle.save(tmp_path)
    stdout = run_program(program, "cycle", GOLDEN / "cycle" / "cycle.csv", "--base", tmp_path, "--u-value", "0.5",
                         "--ambient", "20", "-o", tmp_path / "profile.csv", "--outlet", tmp_path / "outlet.csv")
    result = thermocline.cycle(golden_cycle, GOLDEN / "cycle" / "cycle.csv", u_value_W_per_m2K=0.5, ambient_degC=20)
    assert result.report.encode() == stdout.split(b"\n", 1)[1]  # after "schedule: FILE"
    assert result.profile_csv.encode() == (tmp_path / "profile.csv").read_bytes()
    assert result.outlet_csv.encode() == (tmp_path / "outlet.csv").read_bytes()

    # The arrays hold the tables' numbers: the profile's header heights and rows, floor first.
    rows = list(csv.reader(io.StringIO(result.profile_csv, newline="")))
    heights = [float(h) for h in rows[0][1:]]
    floor_first = np.argsort(result.z_m, kind="stable")
    np.testing.assert_array_equal(np.asarray(heights), result.z_m[floor_first])
    table = np.array([[float(c) for c in row] for row in rows[1:]])
    np.testing.assert_array_equal(result.profile_time_h, table[:, 0])
    # The table writes four decimals.
    np.testing.assert_allclose(result.profile_degC[:, floor_first], table[:, 1:], rtol=0, atol=0.5e-4 * (1 + 1e-9))
    assert list(result.phases["direction"]) == ["charge", "idle", "discharge"]


def test_cycle_takes_its_schedule_as_rows(golden_cycle):
    from_file = thermocline.cycle(golden_cycle, GOLDEN / "cycle" / "cycle.csv")
    rows = [(10, "charge", 2, 45), (6, "idle", None, None), (8, "discharge", 2, 15)]
    assert thermocline.cycle(golden_cycle, rows).outlet_csv == from_file.outlet_csv

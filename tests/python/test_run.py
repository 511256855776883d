"""thermocline.run against the batch run's files: every figure of ts.out and every stored
profile of ondo.out, the heights and temperatures of the run's CSV, for a pipe and a slot case."""

import csv
import io
import threading

import numpy as np
import pytest

import thermocline
from conftest import CASE_FOLDERS


def printf_f(value):
    """C's "%f", as ts.out and ondo.out write every number."""
    return "%f" % value


@pytest.mark.parametrize("name", sorted(CASE_FOLDERS))
def test_run_gives_the_figures_and_profiles_of_the_batch_run(name, batch_folder):
    folder = batch_folder(CASE_FOLDERS[name])
    result = thermocline.run(thermocline.Case.load(CASE_FOLDERS[name]))
    f = result.figures

    # ts.out: " %f" seven times; a figure this run did not set is the fresh record's 0.
    figures = [f.Ar_in, f.K, f.depth_ratio, f.limit_theta, f.Qs or 0.0, f.Eta1 or 0.0, f.Eta2]
    assert (folder / "ts.out").read_bytes().decode() == "".join(" " + printf_f(v) for v in figures) + "\r\n"

    # ondo.out: per node the five snapshots, then the limit profile; rows not stored are zeros there.
    lines = (folder / "ondo.out").read_bytes().decode().split("\r\n")[:-1]
    n = result.case_read.tank_divisions
    assert result.theta.shape == (5, n + 1) and len(lines) == n + 1
    theta = np.nan_to_num(result.theta, nan=0.0)
    limit = result.limit_theta if result.limit_theta is not None else np.zeros(n + 1)
    expected = [" ".join(printf_f(v) for v in (*theta[:, i], limit[i])) for i in range(n + 1)]
    assert lines == expected


@pytest.mark.parametrize("name", sorted(CASE_FOLDERS))
def test_heights_temperatures_and_limit_time_are_the_run_csv_s(name, batch_folder):
    folder = batch_folder(CASE_FOLDERS[name])
    result = thermocline.run(thermocline.Case.load(CASE_FOLDERS[name]))

    rows = list(csv.DictReader(io.StringIO((folder / "run.csv").read_bytes().decode())))
    assert [float(r["height_m"]) for r in rows] == list(result.z_m)
    temperatures = result.temperature_degC()
    for k, column in enumerate(["T_t0.2_degC", "T_t0.4_degC", "T_t0.6_degC", "T_t0.8_degC", "T_t1.0_degC"]):
        cells = [r[column] for r in rows]
        if np.isnan(result.theta[k]).all():
            assert cells == [""] * len(cells)
        else:
            assert [float(c) for c in cells] == list(temperatures[k])
            # The same conversion for any θ the caller hands in.
            assert list(result.temperature_degC(result.theta[k])) == list(temperatures[k])
    if result.limit_theta is not None:
        assert [float(r["T_limit_degC"]) for r in rows] == list(result.temperature_degC("limit"))

    figures = next(csv.DictReader(io.StringIO((folder / "run_figures.csv").read_bytes().decode())))
    expected_hours = float(figures["limit_time_h"]) if figures["limit_time_h"] else None
    assert result.figures.limit_time_h == expected_hours


def test_a_run_reads_its_case_as_the_window_shows_it():
    # The example's diffusivity typed with more digits than its edit shows runs as the edit shows it.
    case = thermocline.Case.load(CASE_FOLDERS["example"])
    finer = case.replace(diffusivity_m2_per_h=0.00054)
    assert thermocline.run(finer).case_read.diffusivity_m2_per_h == np.float32(0.0005)
    assert thermocline.run(finer).figures == thermocline.run(case.replace(diffusivity_m2_per_h=0.0005)).figures


def test_two_cases_in_two_threads_give_what_each_gives_alone():
    pipe = thermocline.Case.load(CASE_FOLDERS["example"]).replace(tank_divisions=400, time_divisions=4000)
    slot = thermocline.Case.load(CASE_FOLDERS["slot_example"]).replace(tank_divisions=300, time_divisions=3000)
    alone = {"pipe": thermocline.run(pipe), "slot": thermocline.run(slot)}
    together = {}

    def run_many(name, case):
        together[name] = [thermocline.run(case) for _ in range(4)]

    threads = [threading.Thread(target=run_many, args=item) for item in (("pipe", pipe), ("slot", slot))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for name, runs in together.items():
        for result in runs:
            assert result.figures == alone[name].figures
            np.testing.assert_array_equal(result.theta, alone[name].theta)
            np.testing.assert_array_equal(result.limit_theta, alone[name].limit_theta)


def test_a_run_s_arrays_cannot_be_changed_by_accident():
    result = thermocline.run(thermocline.Case.load(CASE_FOLDERS["example"]))
    with pytest.raises(ValueError):
        result.theta[0, 0] = 1.0


def test_python_goes_on_while_another_thread_runs_a_case():
    # A run that takes a good part of a second: with the GIL held throughout, the loop below would
    # not get a turn until it ended.
    long_case = thermocline.Case.load(CASE_FOLDERS["example"]).replace(time_divisions=30000)
    running = threading.Thread(target=thermocline.run, args=(long_case,))
    turns = 0
    running.start()
    while running.is_alive():
        turns += 1
    running.join()
    assert turns > 10000


@pytest.mark.parametrize("name", sorted(CASE_FOLDERS))
def test_verdict_and_judgement_are_those_of_the_case_s_study_row(name):
    case = thermocline.Case.load(CASE_FOLDERS[name])
    result = thermocline.run(case)
    header, row = [next(csv.reader([line])) for line in
                   thermocline.sweep_csv(case, {"tank_divisions": [case.tank_divisions]}, workers=1).split("\r\n")[:2]]
    cells = dict(zip(header, row))
    assert (result.verdict, result.judgement) == (cells["verdict"], cells["judgement"])
    assert np.float32(cells["Eta2"]) == np.float32(result.figures.Eta2)  # the table writes singles

"""thermocline.sweep against `thermocline sweep`: the same table, byte for byte, on every core,
on one, and through an executor; as a DataFrame and without pandas as numpy arrays."""

import concurrent.futures
import io
import sys

import numpy as np
import pandas
import pytest

import thermocline
from conftest import GOLDEN, run_program

# The golden study: every kind of row (errors, ok, refused), the last input varying fastest.
GOLDEN_VARY = {"tank_divisions": [100, 1001], "time_divisions": [50, 1000], "diffusivity_m2_per_h": [0.0004, 0.01]}


@pytest.fixture(scope="module")
def reference_case():
    return thermocline.Case.load(GOLDEN / "pipe_reference")


@pytest.mark.parametrize("workers", [None, 1])
def test_the_table_is_the_golden_sweep_byte_for_byte(reference_case, workers):
    table = thermocline.sweep_csv(reference_case, GOLDEN_VARY, workers=workers)
    assert table.encode() == (GOLDEN / "sweep" / "sweep.csv").read_bytes()


def test_ranges_and_names_are_those_of_the_command(reference_case, program):
    vary = {"flow_rate_m3_per_h": "1.5:2.5:0.5", "inlet_type": ["pipe", "slot"]}
    expected = run_program(program, "sweep", "--base", GOLDEN / "pipe_reference",
                           "--vary", "FlowRate=1.5:2.5:0.5", "--vary", "inlet_type=pipe,slot")
    assert thermocline.sweep_csv(reference_case, vary).encode() == expected


def test_auto_grid_is_the_commands_auto_grid_on_threads_and_through_an_executor(reference_case, program):
    vary = {"diffusivity_m2_per_h": [0.0004, 0.01]}
    expected = run_program(program, "sweep", "--base", GOLDEN / "pipe_reference",
                           "--vary", "diffusivity_m2_per_h=0.0004,0.01", "--auto-grid")
    assert thermocline.sweep_csv(reference_case, vary, auto_grid=True).encode() == expected
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        assert thermocline.sweep_csv(reference_case, vary, executor=pool, auto_grid=True).encode() == expected
    # At 0.0004 m²/h no grid within 1000 tank divisions resolves the fronts (Pe 2 needs 2000): that
    # case keeps its typed grid and says so.
    frame = thermocline.sweep(reference_case, vary, auto_grid=True)
    assert list(frame["grid"]) == ["typed", "recommended"]
    assert list(frame["status"]) == ["ok", "ok"]
    assert list(frame["tank_divisions"]) == [100, 80]  # 40² / (2 · K 10)


def test_the_frame_holds_the_table_as_pandas_reads_it(reference_case):
    frame = thermocline.sweep(reference_case, GOLDEN_VARY)
    expected = pandas.read_csv(GOLDEN / "sweep" / "sweep.csv", float_precision="round_trip")
    pandas.testing.assert_frame_equal(frame, expected)
    assert list(frame["status"]) == ["error", "error", "ok", "ok"] + ["refused"] * 4


def test_without_pandas_the_columns_are_numpy_arrays(reference_case, monkeypatch):
    frame = thermocline.sweep(reference_case, GOLDEN_VARY)
    monkeypatch.setitem(sys.modules, "pandas", None)  # import pandas now fails
    columns = thermocline.sweep(reference_case, GOLDEN_VARY)
    assert isinstance(columns, dict) and list(columns) == list(frame.columns)
    for name, column in columns.items():
        assert isinstance(column, np.ndarray)
        pandas.testing.assert_series_equal(pandas.Series(column, name=name), frame[name])


def test_a_thread_pool_gives_the_table_of_the_study_engine(reference_case):
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        table = thermocline.sweep_csv(reference_case, GOLDEN_VARY, executor=pool)
    assert table.encode() == (GOLDEN / "sweep" / "sweep.csv").read_bytes()


@pytest.mark.parametrize("vary, words", [
    ({"flow": [1.0]}, "vary: no input is named 'flow'"),
    ({"flow_rate_m3_per_h": [1.0, float("nan")]}, "no finite number"),
    ({"flow_rate_m3_per_h": "3:1:0.5"}, "flow_rate_m3_per_h"),
    ({"tank_divisions": [10], "time_divisions": [10], "water_depth_m": [1], "tank_volume_m3": [9]}, "at most three"),
])
def test_a_variation_the_command_would_refuse_is_an_input_error(reference_case, vary, words):
    with pytest.raises(thermocline.InputError) as raised:
        thermocline.sweep(reference_case, vary)
    assert words in str(raised.value)

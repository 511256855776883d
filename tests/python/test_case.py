"""thermocline.Case: loading and saving ts.dat as the program does, the inputs by name."""

import shutil

import numpy as np
import pytest

import thermocline
from conftest import CASE_FOLDERS


@pytest.mark.parametrize("name", sorted(CASE_FOLDERS))
def test_save_writes_back_the_file_it_loaded_byte_for_byte(name, tmp_path):
    original = (CASE_FOLDERS[name] / "ts.dat").read_bytes()
    thermocline.Case.load(CASE_FOLDERS[name]).save(tmp_path)
    assert (tmp_path / "ts.dat").read_bytes() == original


@pytest.mark.parametrize("name", sorted(CASE_FOLDERS))
def test_save_of_the_case_as_read_is_the_ts_dat_a_batch_run_stores(name, batch_folder, tmp_path):
    stored_by_run = (batch_folder(CASE_FOLDERS[name]) / "ts.dat").read_bytes()
    thermocline.Case.load(CASE_FOLDERS[name]).as_read().save(tmp_path)
    assert (tmp_path / "ts.dat").read_bytes() == stored_by_run


def test_a_case_built_from_names_round_trips_through_ts_dat(tmp_path):
    case = thermocline.Case(inlet_type="slot", tank_divisions=80, time_divisions=900, initial_temp_degC=12.5,
                            inlet_temp_degC=7, limit_temp_degC=10, flow_rate_m3_per_h=3.25, tank_volume_m3=40,
                            water_depth_m=4, inlet_size_m=0.2, weir_width_m=1.5, diffusivity_m2_per_h=0.0006)
    case.save(tmp_path)
    assert thermocline.Case.load(tmp_path / "ts.dat") == case
    # repr shows every input and reads back to the same case.
    assert eval(repr(case), {"Case": thermocline.Case}) == case
    assert "flow_rate_m3_per_h=3.25" in repr(case) and "inlet_type='slot'" in repr(case)


def test_reals_are_held_in_single_precision_and_replace_changes_only_what_it_names():
    case = thermocline.Case.load(CASE_FOLDERS["example"])
    changed = case.replace(flow_rate_m3_per_h=0.1)
    assert changed.flow_rate_m3_per_h == float(np.float32(0.1))
    assert {k: v for k, v in changed.inputs.items() if k != "flow_rate_m3_per_h"} == \
        {k: v for k, v in case.inputs.items() if k != "flow_rate_m3_per_h"}
    assert case.flow_rate_m3_per_h != changed.flow_rate_m3_per_h
    with pytest.raises(AttributeError):
        case.flow_rate_m3_per_h = 3.0


@pytest.mark.parametrize("changes, words", [
    ({"flow_rate": 2.0}, "unknown input(s): flow_rate"),
    ({"tank_divisions": 2.5}, "tank_divisions: a whole number"),
    ({"inlet_type": "weir"}, "inlet_type: 'pipe' or 'slot'"),
    ({"water_depth_m": "deep"}, "water_depth_m: a number"),
    ({"water_depth_m": float("inf")}, "no finite number"),
    ({"tank_volume_m3": 1e39}, "no finite number in single precision"),
    ({"time_divisions": 2**31}, "beyond the 32-bit range"),
])
def test_an_input_of_the_wrong_kind_is_an_input_error_naming_it(changes, words):
    case = thermocline.Case.load(CASE_FOLDERS["example"])
    with pytest.raises(thermocline.InputError) as raised:
        case.replace(**changes)
    assert words in str(raised.value)


def test_a_missing_input_is_named():
    inputs = thermocline.Case.load(CASE_FOLDERS["example"]).inputs
    del inputs["water_depth_m"]
    with pytest.raises(thermocline.InputError, match="missing input\\(s\\): water_depth_m"):
        thermocline.Case(**inputs)


def test_load_raises_file_error_without_a_file_and_input_error_for_a_cut_reading(tmp_path):
    with pytest.raises(thermocline.FileError) as missing:
        thermocline.Case.load(tmp_path)
    assert isinstance(missing.value, OSError) and "ts.dat" in str(missing.value)
    shutil.copy(CASE_FOLDERS["example"] / "ts.dat", tmp_path / "ts.dat")
    text = (tmp_path / "ts.dat").read_bytes()
    (tmp_path / "ts.dat").write_bytes(text[: text.index(b"\r\n") + 2] + b"15.0 oops\r\n")
    with pytest.raises(thermocline.InputError):
        thermocline.Case.load(tmp_path)


def test_save_into_a_missing_folder_is_a_file_error(tmp_path):
    with pytest.raises(thermocline.FileError):
        thermocline.Case.load(CASE_FOLDERS["example"]).save(tmp_path / "no such folder")

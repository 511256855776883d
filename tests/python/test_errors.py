"""The exception hierarchy: each class, where it comes from, and the program's own message (in
the user's language where the program words it)."""

import os
import subprocess
import sys

import pytest

import thermocline
from conftest import EXAMPLES, GOLDEN, english_environment


def test_the_hierarchy_is_small_and_python_s_own_classes_catch_it_too():
    assert issubclass(thermocline.InputError, (thermocline.Error, ValueError))
    assert issubclass(thermocline.ArithmeticFault, (thermocline.Error, ArithmeticError))
    assert issubclass(thermocline.FileError, (thermocline.Error, OSError))


def test_tank_divisions_beyond_the_limit_are_refused_with_the_memo_line():
    case = thermocline.Case.load(EXAMPLES).replace(tank_divisions=1001)
    with pytest.raises(thermocline.InputError) as raised:
        thermocline.run(case)
    assert str(raised.value) == "槽分割数が上限1000を越えています。"


def test_an_overflowing_run_is_an_arithmetic_fault_with_its_step(program, tmp_path):
    # --check's will_fail case: the time step is far too long for the grid, the run overflows.
    case = thermocline.Case.load(GOLDEN / "check" / "will_fail")
    with pytest.raises(thermocline.ArithmeticFault) as raised:
        thermocline.run(case)
    # The message is the error report batch mode prints for the same case.
    case.save(tmp_path)
    done = subprocess.run([str(program), "--batch"], cwd=tmp_path, capture_output=True, env=english_environment())
    assert done.returncode == 1
    assert done.stderr.decode().strip() == str(raised.value)
    assert 1 <= raised.value.step <= case.time_divisions


def test_a_value_the_window_cannot_show_is_an_input_error():
    # 1e30 m³ shows in the volume's edit as a text that reads back, but the run's figures overflow
    # while a negative tank division count is refused before anything else is read.
    case = thermocline.Case.load(EXAMPLES).replace(tank_divisions=-1)
    with pytest.raises(thermocline.InputError) as raised:
        thermocline.run(case)
    assert str(raised.value) == "槽分割数は1以上にしてください。"


def test_a_measurement_file_that_cannot_be_used_is_worded_as_the_fit_words_it(program, tmp_path):
    measured = tmp_path / "measured.csv"
    measured.write_text("time_h,1.0\n0,15\n1,abc\n")
    case = thermocline.Case.load(GOLDEN / "fit")
    with pytest.raises(thermocline.InputError) as raised:
        thermocline.fit(case, measured)
    done = subprocess.run([str(program), "fit", str(measured), "--base", str(GOLDEN / "fit")], capture_output=True,
                          env=english_environment())
    assert done.stderr.decode().strip() == "thermocline fit: " + str(raised.value)
    with pytest.raises(thermocline.FileError):
        thermocline.fit(case, tmp_path / "missing.csv")


def test_a_schedule_and_a_setting_that_cannot_be_used_are_input_errors(tmp_path):
    case = thermocline.Case.load(GOLDEN / "cycle").replace(tank_divisions=100, time_divisions=600)
    with pytest.raises(thermocline.InputError, match="line 2, cell 1"):
        thermocline.cycle(case, [(0, "charge", 2, 45)])
    with pytest.raises(thermocline.InputError, match="U-value"):
        thermocline.cycle(case, [(1, "charge", 2, 45)], u_value_W_per_m2K=-1)
    with pytest.raises(thermocline.FileError):
        thermocline.cycle(case, tmp_path / "missing.csv")


def test_messages_follow_a_japanese_locale(program, tmp_path):
    measured = tmp_path / "measured.csv"
    measured.write_text("time_h,1.0\n0,15\n1,abc\n")
    script = ("import sys, thermocline\n"
              "try:\n"
              "    thermocline.fit(thermocline.Case.load(sys.argv[1]), sys.argv[2])\n"
              "except thermocline.InputError as error:\n"
              "    sys.stdout.buffer.write(str(error).encode())\n")
    japanese = dict(os.environ, LC_ALL="ja_JP.UTF-8", QT_QPA_PLATFORM="offscreen")
    done = subprocess.run([sys.executable, "-c", script, str(GOLDEN / "fit"), str(measured)], capture_output=True,
                          env=japanese, timeout=60)
    command = subprocess.run([str(program), "fit", str(measured), "--base", str(GOLDEN / "fit")], capture_output=True,
                             env=japanese)
    assert command.stderr.decode().strip() == "thermocline fit: " + done.stdout.decode()
    english = subprocess.run([sys.executable, "-c", script, str(GOLDEN / "fit"), str(measured)], capture_output=True,
                             env=english_environment(), timeout=60)
    assert done.stdout != english.stdout  # the words did change language


@pytest.mark.parametrize("command, changes", [
    ("fit", {"inlet_temp_degC": 15}),           # no temperature rise: nothing to fit
    ("cycle", {"tank_divisions": 3}),           # a cycle needs four tank divisions
])
def test_a_case_that_cannot_be_fitted_or_cycled_is_worded_as_the_command_words_it(program, tmp_path, command, changes):
    case = thermocline.Case.load(GOLDEN / "fit").replace(**changes)
    case.save(tmp_path)
    source = EXAMPLES / ("charging_test.csv" if command == "fit" else "cycle.csv")
    with pytest.raises(thermocline.InputError) as raised:
        getattr(thermocline, command)(case, source)
    done = subprocess.run([str(program), command, str(source), "--base", str(tmp_path)], capture_output=True,
                          env=english_environment())
    assert done.returncode == 1
    # The command names the case's ts.dat by its folder; the module, holding the case in memory, as ts.dat.
    assert done.stderr.decode().strip() == f"thermocline {command}: " + str(raised.value).replace(
        "ts.dat", str(tmp_path / "ts.dat"))

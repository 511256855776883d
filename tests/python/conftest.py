"""Fixtures of the Python tests: the program built beside the module (its batch run, --check,
sweep, fit and cycle give the numbers the module must give), the example cases, and running the
program in a folder of its own."""

import os
import pathlib
import shutil
import subprocess

import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]
EXAMPLES = ROOT / "examples"
GOLDEN = ROOT / "tests" / "golden"

# Case folders whose batch runs the tests compare with: the example (a pipe inlet), the golden
# slot/weir case and the golden pipe reference.
CASE_FOLDERS = {
    "example": EXAMPLES,
    "slot_example": GOLDEN / "slot_example",
    "pipe_reference": GOLDEN / "pipe_reference",
}


@pytest.fixture(scope="session")
def program():
    path = os.environ.get("THERMOCLINE_PROGRAM")
    if not path:
        pytest.skip("THERMOCLINE_PROGRAM names no built thermocline (CTest sets it)")
    return pathlib.Path(path)


def english_environment():
    environment = dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
    environment.pop("LANGUAGE", None)
    return environment


def run_program(program, *arguments, cwd=None, environment=None):
    """The program's stdout as bytes; fails the test on a status other than 0."""
    done = subprocess.run([str(program), *map(str, arguments)], cwd=cwd, capture_output=True,
                          env=environment or english_environment(), timeout=120)
    assert done.returncode == 0, done.stderr.decode(errors="replace")
    return done.stdout


@pytest.fixture
def batch_folder(program, tmp_path):
    """A copy of a case folder's ts.dat after `thermocline --batch` ran there (ts.out, ondo.out,
    the rewritten ts.dat and the run's CSV tables beside it)."""

    def run_in_copy(source):
        folder = tmp_path / pathlib.Path(source).name
        folder.mkdir()
        shutil.copy(pathlib.Path(source) / "ts.dat", folder / "ts.dat")
        run_program(program, "--batch", "--csv", folder / "run.csv", cwd=folder)
        return folder

    return run_in_copy

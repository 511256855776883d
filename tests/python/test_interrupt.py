"""Ctrl-C: a long run, study, fit or cycle in a Python process stops within a fraction of a second of
SIGINT and raises KeyboardInterrupt."""

import os
import signal
import subprocess
import sys
import time

import pytest

from conftest import EXAMPLES

# Each starts work that takes many seconds, says "started" and waits for SIGINT.
LONG_WORK = {
    "run": "thermocline.run(case.replace(tank_divisions=1000, time_divisions=2000000000))",
    "sweep": "thermocline.sweep(case, vary={'flow_rate_m3_per_h': '1:1000:0.001'}, workers=2)",
    "fit": "thermocline.fit(case.replace(tank_divisions=1000, time_divisions=60000), "
           "os.path.join(sys.argv[1], 'charging_test.csv'), workers=1)",
    "cycle": "thermocline.cycle(case, os.path.join(sys.argv[1], 'cycle.csv'), days=1000)",
}

SCRIPT = """
import os, sys, time, thermocline
case = thermocline.Case.load(sys.argv[1])
print("started", flush=True)
try:
    {work}
except KeyboardInterrupt:
    print("interrupted", time.monotonic(), flush=True)
"""


@pytest.mark.parametrize("name", sorted(LONG_WORK))
def test_sigint_stops_the_work_with_keyboard_interrupt_within_a_second(name):
    child = subprocess.Popen([sys.executable, "-c", SCRIPT.format(work=LONG_WORK[name]), str(EXAMPLES)],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=dict(os.environ))
    try:
        assert child.stdout.readline().strip() == "started"
        time.sleep(0.3)  # well inside the work
        assert child.poll() is None, child.stderr.read()
        sent = time.monotonic()  # the same clock as the child's, for the whole system
        child.send_signal(signal.SIGINT)
        out, err = child.communicate(timeout=10)
    finally:
        if child.poll() is None:
            child.kill()
    word, caught = out.split()
    assert word == "interrupted", err
    assert child.returncode == 0, err
    assert float(caught) - sent < 1.0

"""thermocline.check against --check's golden output, in English and, from a process under a
Japanese locale, in Japanese."""

import os
import subprocess
import sys

import pytest

import thermocline
from conftest import GOLDEN

CHECK_CASES = {"fine": "fine", "caution": "caution", "will_fail": "will fail"}


@pytest.mark.parametrize("name", sorted(CHECK_CASES))
def test_check_gives_the_lines_and_verdict_of_the_check_mode(name):
    folder = GOLDEN / "check" / name
    result = thermocline.check(thermocline.Case.load(folder))
    golden = (folder / "stdout_en.txt").read_text(encoding="utf-8")
    assert result.text == golden
    assert result.verdict == CHECK_CASES[name]
    lines = dict(line.split(": ", 1) for line in golden.splitlines())
    assert result.finding == lines["finding"] and result.reason == lines["reason"]
    assert result.remedy == lines.get("remedy")
    # The numbers unrounded: the lines print them to six significant digits.
    for key in ("courant", "diffusion_number", "cell_peclet"):
        assert result.numbers[key] == pytest.approx(float(lines[key]), rel=1e-5)
    assert result.numbers["updating_steps"] == int(lines["updating_steps"])


def test_check_words_follow_a_japanese_locale():
    script = ("import sys, thermocline; "
              "sys.stdout.buffer.write(thermocline.check(thermocline.Case.load(sys.argv[1])).text.encode())")
    folder = GOLDEN / "check" / "caution"
    environment = dict(os.environ, LC_ALL="ja_JP.UTF-8")
    done = subprocess.run([sys.executable, "-c", script, str(folder)], capture_output=True, env=environment, timeout=60)
    assert done.returncode == 0, done.stderr.decode(errors="replace")
    assert done.stdout == (folder / "stdout_ja.txt").read_bytes()

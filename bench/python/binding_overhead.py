#!/usr/bin/env python3
"""What the Python binding costs: one run called from Python against the same run in C++, and two
runs on two threads against one thread. A bench, not a test: it prints figures, it asserts none.

From the top of the tree, after building the module (and, for the C++ side, run_command_bench in a
build folder configured with -DTHERMOCLINE_BENCH=ON):

    PYTHONPATH=build/python /usr/bin/python3 bench/python/binding_overhead.py [--build build]

The C++ side is bench/run_command_bench.cpp, the same run on fresh records as batch mode runs it;
without that program the script times `thermocline --batch` instead (a process start included).
"""

import argparse
import json
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import threading
import time

import thermocline

ROOT = pathlib.Path(__file__).resolve().parents[2]
GRIDS = [(100, 600), (1000, 6000)]  # tank and time divisions of the example's tank


def seconds_per_call(call, clock=time.perf_counter, at_least=1.0):
    """The median of several timed batches of calls, each batch running at least 0.1 s, by
    `clock`: time.perf_counter for the time that passed, time.process_time for the processor
    time this process used (on a busy machine the steadier of the two)."""
    call()
    batch, started = 1, time.perf_counter()
    while time.perf_counter() - started < 0.1:
        call()
        batch += 1
    samples = []
    deadline = time.perf_counter() + at_least
    while time.perf_counter() < deadline or len(samples) < 5:
        started = clock()
        for _ in range(batch):
            call()
        samples.append((clock() - started) / batch)
    return statistics.median(samples)


def cpp_seconds(build):
    """(real, processor) seconds per run of BM_RunAsBatchMode by grid, or None without the program."""
    program = build / "bench" / "run_command_bench"
    if not program.exists():
        return None
    done = subprocess.run([str(program), "--benchmark_format=json", "--benchmark_min_time=1"], cwd=ROOT,
                          capture_output=True, text=True, check=True)
    figures = {}
    for entry in json.loads(done.stdout)["benchmarks"]:
        tank, steps = (int(n) for n in entry["name"].split("/")[1:3])
        unit = {"us": 1e-6, "ms": 1e-3, "ns": 1e-9}[entry["time_unit"]]
        figures[(tank, steps)] = (entry["real_time"] * unit, entry["cpu_time"] * unit)
    return figures


def batch_seconds(build, case):
    """Seconds per `thermocline --batch` of the case, its process start included."""
    program = build / "cli" / "thermocline"
    with tempfile.TemporaryDirectory() as folder:
        case.save(folder)
        environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        return seconds_per_call(lambda: subprocess.run([str(program), "--batch"], cwd=folder, env=environment,
                                                       stdout=subprocess.DEVNULL, check=True))


def thread_scaling(case, runs=8):
    """Seconds for `runs` runs on one thread, and on two threads sharing them, and how many
    processors the two threads kept busy on average (processor time over the time that passed: 2
    when they ran side by side all along, 1 when they took turns, as under a held GIL)."""
    started = time.perf_counter()
    for _ in range(runs):
        thermocline.run(case)
    one = time.perf_counter() - started

    def half():
        for _ in range(runs // 2):
            thermocline.run(case)

    threads = [threading.Thread(target=half) for _ in range(2)]
    started, used = time.perf_counter(), time.process_time()
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    two = time.perf_counter() - started
    return one, two, (time.process_time() - used) / two


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(ROOT / "build"), help="the build folder (default: build)")
    build = pathlib.Path(parser.parse_args().build)
    example = thermocline.Case.load(ROOT / "examples")
    cpp = cpp_seconds(build)
    print(f"cores: {os.cpu_count()}")
    for tank, steps in GRIDS:
        case = example.replace(tank_divisions=tank, time_divisions=steps)
        python = seconds_per_call(lambda: thermocline.run(case))
        python_cpu = seconds_per_call(lambda: thermocline.run(case), clock=time.process_time)
        line = f"{tank} x {steps}: Python run() {python * 1e3:.3f} ms ({python_cpu * 1e3:.3f} ms processor)"
        if cpp is not None:
            real, cpu = cpp[(tank, steps)]
            line += (f", C++ {real * 1e3:.3f} ms ({cpu * 1e3:.3f} ms processor); binding overhead "
                     f"{(python - real) * 1e6:.0f} us ({(python_cpu - cpu) * 1e6:.0f} us processor) per run")
        elif (build / "cli" / "thermocline").exists():
            line += f", thermocline --batch {batch_seconds(build, case) * 1e3:.3f} ms (process start included)"
        print(line)
    for tank, steps in GRIDS:
        case = example.replace(tank_divisions=tank, time_divisions=steps)
        runs = 16 if tank >= 1000 else 400
        one, two, busy = thread_scaling(case, runs)
        print(f"{tank} x {steps}, {runs} runs: one thread {one:.3f} s, two threads {two:.3f} s, speed-up {one / two:.2f}, "
              f"{busy:.2f} processors busy")


if __name__ == "__main__":
    sys.exit(main())

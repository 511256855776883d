#!/usr/bin/env python3
"""Makes docs/validation.md and its plots from the laboratory tank's data folder (the one whose
SOURCE.md describes the tank), or with --check compares the figures a quick run gives with the
ones the page states and fails when any is worse.

    bench/validation/make_page.py DATA_FOLDER [--program build/cli/thermocline] [--check]
"""

import argparse
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import lab_tank  # noqa: E402

REPO = Path(__file__).resolve().parents[2]
RUNS = {
    "exp_1": "a charge of a nearly uniform cold tank through the high port",
    "exp_6": "a charge of a uniform cold tank through the mid-height port",
    "exp_12": "a discharge of a hot, stratified tank with cold water entering through the low port",
}
PORTS = {"exp_1": (1.045, 0.19), "exp_6": (0.70, 0.19), "exp_12": (0.19, 1.045)}
FIT_GRID = (1000, 100000)
# The model each run is set beside, one rule for all three: the same case, the fitted D of its own.
VARIANTS = {
    "ports": ("ports at their real heights, from the measured start", ["--start", "PORTS"]),
    "supply": ("the same, driven by the measured supply (inlet temperature and flow)",
               ["--start", "PORTS", "--measured-supply"]),
    "ends": ("ports at the tank's ends with the inlet's mixed layer, from the measured start", ["--start"]),
    "plain": ("ports at the ends without the mixed layer (plug inflow), from the measured start",
              ["--start", "--without-mixing-layer"]),
}
CHECK_GRID = (250, 25000)
CHECK_MARK = "<!-- check:"


def run(program, *arguments, cwd=None):
    done = subprocess.run([str(program), *arguments], capture_output=True, text=True, cwd=cwd)
    return done.returncode, done.stdout, done.stderr


def key_values(text):
    """The report's lines as (key, value) pairs in their order: sensor blocks repeat keys."""
    pairs = []
    for line in text.splitlines():
        if ": " in line:
            key, value = line.split(": ", 1)
            pairs.append((key.strip(), value.strip()))
    return pairs


def comparison_of(text):
    """The compare command's report: the whole figures and one dict per sensor."""
    whole, sensors, current = {}, [], None
    for key, value in key_values(text):
        if key == "sensor_m":
            current = {"sensor_m": value}
            sensors.append(current)
        elif current is not None and key in ("column", "readings", "rmse_degC", "bias_degC", "arrival_measured_h",
                                             "arrival_modelled_h", "arrival_error_min"):
            current[key] = value
            if key == "arrival_error_min":
                current = None
        else:
            whole[key] = value
    return whole, sensors


def number(text):
    try:
        return float(text)
    except ValueError:
        return None


def variant_flags(name, variant):
    inlet, outlet = PORTS[name]
    flags = []
    for flag in VARIANTS[variant][1]:
        flags += ["--inlet-height", str(inlet), "--outlet-height", str(outlet)] if flag == "PORTS" else [flag]
    return flags


def fit(program, case, measured, flags=()):
    started = time.monotonic()
    status, out, err = run(program, "fit", str(measured), "--base", str(case), *flags)
    seconds = time.monotonic() - started
    if status == 1 and "least at the low end" in err:
        # The data ask for no diffusion at all: the model's own mixing does more than enough.
        return {"diffusivity_m2_per_h": "1e-06", "interval_95_low_m2_per_h": "1e-06",
                "interval_95_high_m2_per_h": "—", "edge": "search bound (low): no D fitted",
                "model_runs": "—", "rmse_degC": "nan"}, seconds
    if status != 0:
        raise SystemExit(f"fit of {case.name} ended with {status}: {err.strip()}")
    return dict(key_values(out)), seconds


def compare(program, case, measured, diffusivity, plot=None, flags=()):
    arguments = ["compare", str(measured), "--base", str(case), "--diffusivity", repr(diffusivity), *flags]
    if plot:
        arguments += ["--plot", str(plot)]
    status, out, err = run(program, *arguments)
    if status != 0:
        raise SystemExit(f"compare of {case.name} ended with {status}: {err.strip()}")
    return comparison_of(out)


def worst_arrival(sensors):
    errors = [abs(number(s["arrival_error_min"])) for s in sensors if number(s["arrival_error_min"]) is not None]
    return max(errors) if errors else None


def minutes(hours_text):
    hours = number(hours_text)
    return "—" if hours is None else f"{hours * 60:.1f}"


def signed(text, digits=1):
    value = number(text)
    return "—" if value is None else f"{value:+.{digits}f}"


def sensor_table(sensors):
    lines = ["| sensor (m) | RMSE (°C) | bias (°C) | arrival measured (min) | modelled (min) | error (min) |",
             "| ---: | ---: | ---: | ---: | ---: | ---: |"]
    for s in sensors:
        lines.append(f"| {s['sensor_m']} | {float(s['rmse_degC']):.2f} | {signed(s['bias_degC'], 2)} | "
                     f"{minutes(s['arrival_measured_h'])} | {minutes(s['arrival_modelled_h'])} | "
                     f"{signed(s['arrival_error_min'])} |")
    return "\n".join(lines)


def check_figures(program, data, scratch, stated):
    """Runs each experiment at the page's stated diffusivity on the check grid and compares."""
    failures = []
    for name, (diffusivity, rmse, arrival) in stated.items():
        case, measured, _ = lab_tank.prepare(data, name, scratch, *CHECK_GRID, diffusivity)
        whole, sensors = compare(program, case, measured, diffusivity, flags=variant_flags(name, "ports"))
        got_rmse = float(whole["rmse_degC"])
        got_arrival = worst_arrival(sensors)
        print(f"{name}: RMSE {got_rmse:.3f} °C (page {rmse}), worst arrival {got_arrival} min (page {arrival})")
        if got_rmse > rmse + 5e-4:
            failures.append(f"{name}: RMSE {got_rmse:.3f} °C is worse than the page's {rmse}")
        if arrival is not None and (got_arrival is None or got_arrival > arrival + 0.05):
            failures.append(f"{name}: an arrival {got_arrival} min off is worse than the page's {arrival}")
    return failures


def stated_check_figures(page):
    stated = {}
    for line in page.read_text(encoding="utf-8").splitlines():
        if CHECK_MARK in line:
            name, diffusivity, rmse, arrival = line[line.index(CHECK_MARK) + len(CHECK_MARK):].strip(" ->").split()
            stated[name] = (float(diffusivity), float(rmse), None if arrival == "none" else float(arrival))
    return stated


def cpu_name():
    try:
        for line in subprocess.run(["lscpu"], capture_output=True, text=True).stdout.splitlines():
            if line.startswith("Model name:"):
                return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return "unknown"


def make_page(program, data, scratch, docs):
    plots = docs / "validation"
    plots.mkdir(parents=True, exist_ok=True)
    sections, checks, summary = [], [], []
    cost = ""
    for name, what in RUNS.items():
        case, measured, lab = lab_tank.prepare(data, name, scratch, *FIT_GRID, 0.0005)
        inlet, outlet = PORTS[name]
        side = ["| model | fitted D (m²/h), 95 % interval | RMSE (°C) | worst arrival error (min) | fit |",
                "| --- | --- | ---: | ---: | --- |"]
        details = ""
        for variant, (words, _) in VARIANTS.items():
            flags = variant_flags(name, variant)
            fitted, seconds = fit(program, case, measured, flags)
            diffusivity = float(fitted["diffusivity_m2_per_h"])
            plot = plots / f"{name}_{variant}.png"
            whole, sensors = compare(program, case, measured, diffusivity, plot, flags)
            arrival = worst_arrival(sensors)
            side.append(f"| {words} | {fitted['diffusivity_m2_per_h']} ({fitted['interval_95_low_m2_per_h']} – "
                        f"{fitted['interval_95_high_m2_per_h']}); edge {fitted['edge']} | "
                        f"{float(whole['rmse_degC']):.2f} | {'—' if arrival is None else f'{arrival:.1f}'} | "
                        f"{fitted['model_runs']} runs, {seconds:.1f} s |")
            if variant == "ports":
                summary.append(f"| {name} | {fitted['diffusivity_m2_per_h']} | {float(whole['rmse_degC']):.2f} | "
                               f"{'—' if arrival is None else f'{arrival:.1f}'} |")
                check_case, check_measured, _ = lab_tank.prepare(data, name, scratch / "check", *CHECK_GRID, diffusivity)
                check_whole, check_sensors = compare(program, check_case, check_measured, diffusivity, flags=flags)
                check_arrival = worst_arrival(check_sensors)
                arrival_text = "none" if check_arrival is None else f"{check_arrival:.1f}"
                checks.append(f"| {name} | {diffusivity!r} | {float(check_whole['rmse_degC']):.3f} | {arrival_text} |"
                              f" {CHECK_MARK} {name} {diffusivity!r} {float(check_whole['rmse_degC']):.3f} "
                              f"{arrival_text} -->")
                outlet_line = ""
                if "breakthrough_measured_h" in whole:
                    outlet_line = (f"\nThe outlet: RMSE {float(whole['outlet_rmse_degC']):.2f} °C; the midpoint "
                                   f"temperature leaves the tank at {minutes(whole['breakthrough_measured_h'])} min "
                                   f"measured and {minutes(whole['breakthrough_modelled_h'])} min modelled.\n")
                details = (f"Per sensor, ports at their real heights, D = {fitted['diffusivity_m2_per_h']} m²/h "
                           f"(midpoint temperature {float(whole['midpoint_degC']):.1f} °C).\n{outlet_line}\n"
                           f"{sensor_table(sensors)}\n")
            if name == "exp_1" and variant == "ends":
                own, own_seconds = fit(program, case, measured)
                cost = (f"`thermocline fit` on exp_1 with the case's own charge (no flags: a uniform start, the "
                        f"ports at the ends, readings within one tank volume), {FIT_GRID[0]} × {FIT_GRID[1]}: "
                        f"{own['model_runs']} model runs in {own_seconds:.1f} s (D = {own['diffusivity_m2_per_h']} "
                        f"m²/h, RMSE {float(own['rmse_degC']):.2f} °C). With `--start` on the cycle's engine, "
                        f"ports at the ends: {fitted['model_runs']} runs in {seconds:.1f} s")
        pictures = " ".join(f"![{name}, {VARIANTS[v][0]}](validation/{name}_{v}.png)" for v in VARIANTS)
        sections.append(
            f"## {name}: {what}\n\n"
            f"Ports in the tank: inlet at {inlet} m, outlet at {outlet} m. The case: {lab_tank.TANK_VOLUME_M3} m³, "
            f"{lab_tank.TANK_HEIGHT_M} m deep, a {lab_tank.PIPE_DIAMETER_M} m pipe inlet, "
            f"{lab.flow_m3_per_h * 1000 / 60:.2f} l/min (the mean while the pump runs), {lab.inlet_degc:.1f} °C "
            f"entering (the median), grid {FIT_GRID[0]} × {FIT_GRID[1]}; the start is the first row with flow. "
            f"{lab.rows} rows over {lab.duration_h * 60:.0f} min.\n\n"
            + "\n".join(side) + "\n\n" + details + "\n" + pictures + "\n")
    page = docs / "validation.md"
    shortfalls_file = Path(__file__).resolve().parent / "shortfalls.md"
    page.write_text(PAGE.format(summary="\n".join(summary), sections="\n".join(sections), cpu=cpu_name(),
                                cost=cost, check_grid=f"{CHECK_GRID[0]} × {CHECK_GRID[1]}",
                                fit_grid=f"{FIT_GRID[0]} × {FIT_GRID[1]}",
                                shortfalls=shortfalls_file.read_text(encoding="utf-8").strip(),
                                checks="\n".join(checks)),
                    encoding="utf-8")
    print(f"written: {page}")


PAGE = """# Checked against a measured tank

The model beside a laboratory tank: a vertical cylinder, 1.225 m of water and 0.267 m³, with 17
thermocouples in pairs every 0.15 m and pipe ports (0.04 m) at 0.19, 0.70 and 1.045 m. Three runs,
each fitted with one diffusivity by `thermocline fit` and set beside the measurements by
`thermocline compare`. This page is made by `bench/validation/make_page.py DATA_FOLDER`; its figures
are those of that script on that data.

**The data:** Brecht Baeten, Annex 60 stratified storage validation experiments (`exp_1`, `exp_6`,
`exp_12`), from the IEA EBC Annex 60 Modelica library (a fork by its author, branch
`issue314_storageTank`, folder `Annex60/Fluid/Storage/Validations/data`). The data folder says
"Copyright Brecht Baeten"; the library it ships in is under the Modelica License 2. The data is not
part of this repository: the script reads it from the folder it is given and writes the program's
measurement files into a scratch folder.

## One rule for every run

The case is the whole tank (0.267 m³, 1.225 m deep, a 0.04 m pipe), with the run's mean flow while
the pump runs and the supply's median temperature held constant; time 0 is the first row with flow.
The model starts from the first row of the sensors (`--start`), runs as long as the readings go
(readings past one tank volume count), and has its ports at their real heights (`--inlet-height`,
`--outlet-height`). Only the diffusivity is fitted, one per run, on {fit_grid}; there is no tuning
constant per run. Beside it, the same engine with the ports at the tank's ends, with and without the
inlet's mixed layer, and with the ports at their heights driven by the measured inlet temperature
and flow (`--measured-supply`).

| run | fitted D (m²/h) | RMSE (°C) | worst arrival error (min) |
| --- | --- | ---: | ---: |
{summary}

The targets were: exp_1 RMSE ≤ 1.5 °C at every sensor and every arrival within 1.5 min; exp_12 from
its measured profile better than plain plug flow; exp_6 the region above the inlet warming together.
How far each comes, and why, follows the figures.

{sections}
## Where it falls short, and why

{shortfalls}

## The fit's cost

{cost}; the processor: {cpu}, two cores shared with other work while the page was made.

## The check in CI

`.ci/run` runs `bench/validation/make_page.py --check` when `../shared/data/measured/lab-tank-17tc`
exists beside the clone: each run, ports at their real heights from its measured start, at its
fitted D on the coarser grid {check_grid} (under a minute on two cores), failing when its whole RMSE
or its worst arrival error comes out worse than stated here:

| run | D (m²/h) | RMSE at most (°C) | worst arrival error at most (min) |
| --- | --- | ---: | ---: |
{checks}
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("data", type=Path, help="the folder holding exp_1.csv, exp_6.csv and exp_12.csv")
    parser.add_argument("--program", type=Path, default=REPO / "build" / "cli" / "thermocline")
    parser.add_argument("--docs", type=Path, default=REPO / "docs")
    parser.add_argument("--check", action="store_true", help="compare with the page's figures instead of writing it")
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="thermocline-validation-") as scratch:
        if arguments.check:
            failures = check_figures(arguments.program, arguments.data, Path(scratch),
                                     stated_check_figures(arguments.docs / "validation.md"))
            for failure in failures:
                print(failure, file=sys.stderr)
            sys.exit(1 if failures else 0)
        make_page(arguments.program, arguments.data, Path(scratch), arguments.docs)


if __name__ == "__main__":
    main()

"""The laboratory tank's runs as Thermocline reads them: a case folder (ts.dat) and a measurement
file (time_h, one column per sensor headed by its height, the outlet) made from one run's logger
export, in a folder of the caller's choosing. The export is never copied: only what the program
reads is written, into a scratch folder."""

import csv
import statistics
from dataclasses import dataclass
from pathlib import Path

# The tank: inner height, volume, pipe ports; sensor heights from the highest down, as the export
# orders its T_sto columns.
TANK_HEIGHT_M = 1.225
TANK_VOLUME_M3 = 0.267
PIPE_DIAMETER_M = 0.04
SENSOR_HEIGHTS_M = [1.200, 1.165, 1.100, 1.065, 0.950, 0.915, 0.800, 0.765, 0.650, 0.615, 0.500, 0.465, 0.350,
                    0.315, 0.200, 0.165, 0.050]
NO_FLOW_L_PER_MIN = 0.05  # logger offset: below this the pump stands
KELVIN = 273.15


@dataclass
class LabRun:
    name: str
    flow_m3_per_h: float     # mean while the pump runs
    inlet_degc: float        # median while the pump runs: the supply once it has arrived
    initial_degc: float      # mean of the sensors at the start of the flow
    start_s: float           # the first row with flow: time 0 of the measurement file
    rows: int                # rows from the start on
    duration_h: float


def read_export(path: Path):
    with path.open(newline="") as handle:
        rows = list(csv.DictReader(handle))
    return [{key: float(value) for key, value in row.items()} for row in rows]


def summarise(name: str, rows) -> LabRun:
    flowing = [row for row in rows if row["V_flow_l_per_min"] > NO_FLOW_L_PER_MIN]
    # The flow begins with the first row at half the run's median flow: a lone blip of the
    # logger before the pump starts is no start.
    typical = statistics.median(row["V_flow_l_per_min"] for row in flowing)
    start = next(row["time_s"] for row in flowing if row["V_flow_l_per_min"] > 0.5 * typical)
    first = next(row for row in rows if row["time_s"] >= start)
    sensors = [first[f"T_sto_{k}_K"] - KELVIN for k in range(1, 18)]
    kept = [row for row in rows if row["time_s"] >= start]
    return LabRun(
        name=name,
        flow_m3_per_h=statistics.fmean(row["V_flow_l_per_min"] for row in flowing) * 60 / 1000,
        inlet_degc=statistics.median(row["T_in_K"] - KELVIN for row in flowing),
        initial_degc=statistics.fmean(sensors),
        start_s=start,
        rows=len(kept),
        duration_h=(kept[-1]["time_s"] - start) / 3600,
    )


def write_case(folder: Path, run: LabRun, tank_divisions: int, time_divisions: int, diffusivity: float):
    """ts.dat: the whole tank with the inlet at the end the charge enters (the top for a hot
    charge, the floor for a cold one), the run's mean flow and the supply's temperature."""
    folder.mkdir(parents=True, exist_ok=True)
    limit = run.initial_degc + 0.5 * (run.inlet_degc - run.initial_degc)
    (folder / "ts.dat").write_text(
        f"0 {tank_divisions} {time_divisions}\n"
        f"{run.initial_degc:.6f} {run.inlet_degc:.6f} {limit:.6f} {run.flow_m3_per_h:.6f}\n"
        f"{TANK_VOLUME_M3:.6f} {TANK_HEIGHT_M:.6f} {PIPE_DIAMETER_M:.6f} 1.000000\n"
        f"{diffusivity:.6f}\n")


def write_measurements(path: Path, run: LabRun, rows):
    header = ["time_h"] + [f"{h:.3f}" for h in SENSOR_HEIGHTS_M] + ["outlet", "inlet", "flow_m3_per_h"]
    with path.open("w", newline="") as handle:
        out = csv.writer(handle, lineterminator="\n")
        out.writerow(header)
        for row in rows:
            if row["time_s"] < run.start_s:
                continue
            hours = (row["time_s"] - run.start_s) / 3600
            temperatures = [row[f"T_sto_{k}_K"] - KELVIN for k in range(1, 18)] + [row["T_out_K"] - KELVIN,
                                                                                 row["T_in_K"] - KELVIN]
            flow = row["V_flow_l_per_min"]
            flow_m3_per_h = flow * 60 / 1000 if flow > NO_FLOW_L_PER_MIN else 0.0
            out.writerow([f"{hours:.6f}"] + [f"{t:.4f}" for t in temperatures] + [f"{flow_m3_per_h:.6f}"])


def prepare(data: Path, name: str, scratch: Path, tank_divisions: int, time_divisions: int, diffusivity: float):
    """The case folder and the measurement file of one run under `scratch`; returns both paths and
    the run's summary."""
    rows = read_export(data / f"{name}.csv")
    run = summarise(name, rows)
    case = scratch / name
    write_case(case, run, tank_divisions, time_divisions, diffusivity)
    measured = scratch / f"{name}.csv"
    write_measurements(measured, run, rows)
    return case, measured, run

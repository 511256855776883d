"""Thermocline from Python: a thermally stratified heat-storage tank charged through a pipe or a
slot inlet, as the program computes it (a fully mixed inlet layer and a 1-D advection-diffusion
model), with its checks, design studies, diffusivity fits and operating cycles.

Five calls do the work::

    import thermocline
    case = thermocline.Case.load("examples")              # a case folder's ts.dat
    result = thermocline.run(case)                        # figures and profiles as numpy arrays
    thermocline.check(case).verdict                       # "fine", "caution" or "will fail"
    table = thermocline.sweep(case, vary={"flow_rate_m3_per_h": [1.5, 2.0, 2.5]})
    fitted = thermocline.fit(case, "examples/charging_test.csv")
    cycle = thermocline.cycle(case, "examples/cycle.csv")

Every input's name carries its unit (``flow_rate_m3_per_h``, ``water_depth_m``, …); so does every
result's. A run reads its case as the program's window shows it (each input rounded to the digits
of its edit), so ``run(case)`` gives the numbers ``thermocline --batch`` writes for
``case.save(folder)``. Runs release the GIL (threads run side by side) and stop on Ctrl-C with
KeyboardInterrupt. Errors are ``thermocline.Error``: ``InputError``, ``ArithmeticFault`` (with the
time step) and ``FileError``, carrying the program's own message in the user's language.
"""

from __future__ import annotations

import csv
import dataclasses
import functools
import io
import math
import numbers
import os
from typing import Any, Dict, Iterable, List, Mapping, Optional, Sequence, Tuple, Union

import numpy as np


class Error(Exception):
    """Every error of thermocline."""


class InputError(Error, ValueError):
    """An input the program cannot use: a value it cannot read, tank divisions it refuses, a
    variation, a measurement or schedule that does not fit."""


class ArithmeticFault(Error, ArithmeticError):
    """The run faulted: a floating-point or integer fault at an operation of the model.

    ``step`` is the time step of the run (of the phase, for a cycle) it happened in, from 1;
    0 when it happened outside the time loop (the node heights, the inlet or closing figures).
    """

    def __init__(self, message: str, step: int = 0) -> None:
        super().__init__(message)
        self.step = step


class FileError(Error, OSError):
    """A file that cannot be read or written."""


# The extension raises the classes above by name: import it once they exist.
from . import _thermocline as _engine  # noqa: E402

PathLike = Union[str, "os.PathLike[str]"]

#: The inputs of a case in the order of ts.dat, each named with its unit.
INPUT_NAMES: Tuple[str, ...] = tuple(_engine.input_names())

#: t* of the five stored profiles: the rows of ``Run.theta``.
SNAPSHOT_T_STAR: Tuple[float, ...] = (0.2, 0.4, 0.6, 0.8, 1.0)


class Case:
    """The twelve inputs of a run, named with their units.

    ``Case(inlet_type="pipe", tank_divisions=100, time_divisions=600, initial_temp_degC=15,
    inlet_temp_degC=45, limit_temp_degC=25, flow_rate_m3_per_h=2, tank_volume_m3=20,
    water_depth_m=2.5, inlet_size_m=0.1, weir_width_m=0, diffusivity_m2_per_h=0.0005)``

    ``inlet_type`` is ``"pipe"`` (inlet_size_m: the pipe's diameter) or ``"slot"`` (inlet_size_m:
    the weir's height, weir_width_m its width); ``weir_width_m`` may be left out for a pipe.
    Reals are held in single precision, as the program's record holds them. A case is immutable:
    ``replace`` gives a changed copy.
    """

    __slots__ = ("_inputs",)

    def __init__(self, **inputs: Any) -> None:
        missing = [name for name in INPUT_NAMES if name not in inputs and name != "weir_width_m"]
        if missing:
            raise InputError("missing input(s): " + ", ".join(missing) + "; a case takes " + ", ".join(INPUT_NAMES))
        unknown = [name for name in inputs if name not in INPUT_NAMES]
        if unknown:
            raise InputError("unknown input(s): " + ", ".join(unknown) + "; a case takes " + ", ".join(INPUT_NAMES))
        object.__setattr__(self, "_inputs", dict(_engine.normalized_inputs(dict(inputs))))

    @classmethod
    def load(cls, path: PathLike) -> "Case":
        """Reads a case folder's ts.dat, or a parameter file of any name, exactly as the program
        reads it. Raises FileError when there is nothing to read, InputError when the reading
        stops before the twelfth number."""
        return cls._of(_engine.load_case(os.fspath(path)))

    def save(self, folder: PathLike) -> str:
        """Writes <folder>/ts.dat byte for byte as a run stores it; returns the file's path."""
        _engine.save_case(self._inputs, os.fspath(folder))
        return os.path.join(os.fspath(folder), "ts.dat")

    def replace(self, **changes: Any) -> "Case":
        """A copy with some inputs changed: ``case.replace(flow_rate_m3_per_h=3.0)``."""
        return Case(**{**self._inputs, **changes})

    def as_read(self) -> "Case":
        """The case as a run reads it: every input rounded to the digits the window shows
        (0.00054 m²/h runs as 0.0005). Raises InputError for a value the window cannot show."""
        return Case._of(_engine.inputs_as_read(self._inputs))

    @property
    def inputs(self) -> Dict[str, Any]:
        """The inputs as a dict, in the order of ts.dat."""
        return dict(self._inputs)

    def __getattr__(self, name: str) -> Any:
        try:
            return object.__getattribute__(self, "_inputs")[name]
        except KeyError:
            raise AttributeError(f"Case has no input {name!r}; its inputs are {', '.join(INPUT_NAMES)}") from None

    def __setattr__(self, name: str, value: Any) -> None:
        raise AttributeError("a Case does not change: use case.replace(...)")

    def __dir__(self) -> List[str]:
        return sorted(set(super().__dir__()) | set(INPUT_NAMES))

    def __eq__(self, other: object) -> bool:
        return isinstance(other, Case) and self._inputs == other._inputs

    def __hash__(self) -> int:
        return hash(tuple(self._inputs.items()))

    def __repr__(self) -> str:
        cells = []
        for name, text in _engine.input_value_texts(self._inputs):
            cells.append(f"{name}={text!r}" if name == "inlet_type" else f"{name}={text}")
        return "Case(" + ", ".join(cells) + ")"

    def __reduce__(self) -> Tuple[Any, ...]:
        return (_case_of_inputs, (self._inputs,))

    @classmethod
    def _of(cls, inputs: Mapping[str, Any]) -> "Case":
        case = object.__new__(cls)
        object.__setattr__(case, "_inputs", dict(inputs))
        return case


def _case_of_inputs(inputs: Mapping[str, Any]) -> Case:
    return Case._of(inputs)


def _read_only(array: Optional[np.ndarray]) -> Optional[np.ndarray]:
    if array is not None:
        array.flags.writeable = False
    return array


@dataclasses.dataclass(frozen=True)
class Figures:
    """The figures of a run, as ts.out holds them, and when the outlet passed the supply limit.

    Qs, Eta1, limit_step and limit_time_h are None when the outlet never passed the limit.
    """

    Ar_in: float
    K: float
    depth_ratio: float
    limit_theta: float
    Qs: Optional[float]
    Eta1: Optional[float]
    Eta2: float
    limit_step: Optional[int]
    limit_time_h: Optional[float]


@dataclasses.dataclass(frozen=True, eq=False)
class Run:
    """One run of a case, as ``thermocline --batch`` runs it, without its files.

    ``theta`` holds the five stored profiles (rows at t* = 0.2, 0.4, 0.6, 0.8, 1.0; NaN for a row
    the run did not reach), one column per node from the inlet end; ``limit_theta`` the profile
    when the outlet first passed the supply limit (None if it never did); ``z_m`` each node's height
    above the tank bottom. θ is 0 at the initial and 1 at the inlet temperature;
    ``temperature_degC()`` gives °C. ``verdict`` is the check of the inputs ("fine", "caution",
    "will fail"), ``judgement`` that of the stored profiles.
    """

    case: Case
    case_read: Case
    figures: Figures
    theta: np.ndarray
    limit_theta: Optional[np.ndarray]
    z_m: np.ndarray
    judgement: str
    judgement_words: str

    t_star: Tuple[float, ...] = SNAPSHOT_T_STAR

    @functools.cached_property
    def verdict(self) -> str:
        """The check of the inputs as the run read them: "fine", "caution" or "will fail" (see
        ``check``; worked out when first asked for, as it costs about as much as a small run)."""
        return check(self.case_read).verdict

    def temperature_degC(self, theta: Optional[Union[np.ndarray, Sequence[float], str]] = None) -> np.ndarray:
        """°C of θ values on this run's scale: of ``theta`` (the stored profiles) when called
        without an argument, of the limit profile with ``"limit"``, or of any array of θ."""
        if theta is None:
            return self._profile_temperatures_degC
        if isinstance(theta, str):
            if theta != "limit":
                raise InputError(f"temperature_degC: 'limit' or an array of θ, not {theta!r}")
            if self.limit_theta is None:
                raise InputError("temperature_degC: the outlet never passed the supply limit in this run")
            return self._limit_temperatures_degC
        return _engine.temperatures_degC(self.case_read._inputs, np.asarray(theta, dtype=float))

    @functools.cached_property
    def _profile_temperatures_degC(self) -> np.ndarray:
        return _read_only(_engine.temperatures_degC(self.case_read._inputs, self.theta))

    @functools.cached_property
    def _limit_temperatures_degC(self) -> np.ndarray:
        return _read_only(_engine.temperatures_degC(self.case_read._inputs, self.limit_theta))


@dataclasses.dataclass(frozen=True)
class Check:
    """The diagnostics of a case before it runs, as ``thermocline --check`` gives them.

    ``verdict`` is "fine", "caution" or "will fail"; ``finding``, ``reason`` and ``remedy`` (None
    when nothing needs changing) are in the user's language; ``numbers`` holds Ar_in, K,
    depth_ratio, dt, dz, courant, diffusion_number, cell_peclet, max_amplification,
    updating_steps and growth_decades where they are known; ``text`` is --check's output.
    """

    verdict: str
    finding: str
    reason: str
    remedy: Optional[str]
    numbers: Dict[str, float]
    text: str


@dataclasses.dataclass(frozen=True)
class GridFit:
    """The fit on one grid: the diffusivity (as the run uses it, single precision), its misfit,
    the stable range searched, and where in it the best fit sits."""

    tank_divisions: int
    time_divisions: int
    diffusivity_m2_per_h: float
    rmse_degC: float
    stable_low_m2_per_h: float
    stable_high_m2_per_h: float
    edge: str


@dataclasses.dataclass(frozen=True)
class Fit:
    """A diffusivity fitted to a measured charging test, as ``thermocline fit`` fits it.

    ``interval_m2_per_h`` is the 95 % interval (an end in ``interval_open`` is where the searched
    range ended first); ``finer`` the same fit on the next finer grid (the grid check), or None with
    the reason in ``finer_unfit``; ``readings`` every reading with its modelled value; ``report``
    the command's report.
    """

    diffusivity_m2_per_h: float
    interval_m2_per_h: Tuple[float, float]
    interval_open: Tuple[bool, bool]
    rmse_degC: float
    grid: GridFit
    finer: Optional[GridFit]
    finer_unfit: Optional[str]
    verdict: str
    diffusivity_as_edit: str
    readings: Any
    sensors: Any
    left_out: List[str]
    evaluations: int
    report: str
    residuals_csv: str


@dataclasses.dataclass(frozen=True)
class Cycle:
    """An operating cycle, as ``thermocline cycle`` runs it.

    The outlet over time: ``outlet_time_h``, ``outlet_degC`` (NaN while idle),
    ``outlet_flow_m3_per_h`` and ``outlet_direction``. The profile over time: ``profile_degC``, one
    row per moment of ``profile_time_h`` and one column per node of ``z_m`` (heights above the
    floor, node 0 at the case's inlet end). ``phases`` and ``days`` hold the heat tallies as
    fractions of a full charge (``full_charge_kWh``); ``report``, ``profile_csv`` and
    ``outlet_csv`` are what the command prints and writes.
    """

    full_charge_kWh: float
    periodic: bool
    limit_degC: float
    outlet_time_h: np.ndarray
    outlet_degC: np.ndarray
    outlet_flow_m3_per_h: np.ndarray
    outlet_direction: List[str]
    profile_time_h: np.ndarray
    z_m: np.ndarray
    profile_degC: np.ndarray
    phases: Any
    days: Any
    report: str
    profile_csv: str
    outlet_csv: str


def run(case: Case) -> Run:
    """Runs the case once, as ``thermocline --batch`` would after ``case.save(folder)``, and
    writes no file. Raises InputError for inputs the run cannot read or refuses, ArithmeticFault
    when the model faults."""
    result = _engine.run(case._inputs)
    figures = Figures(**result["figures"])
    return Run(
        case=case,
        case_read=Case._of(result["inputs_read"]),
        figures=figures,
        theta=_read_only(result["theta"]),
        limit_theta=_read_only(result["limit_theta"]),
        z_m=_read_only(result["z_m"]),
        judgement=result["judgement"],
        judgement_words=result["judgement_words"],
    )


def check(case: Case) -> Check:
    """Whether the explicit scheme will hold for the case, from its inputs alone, as
    ``thermocline --check`` says it. Runs nothing."""
    return Check(**_engine.check(case._inputs))


def _value_text(value: Any) -> str:
    """A varied value as it would be typed into the field's edit."""
    if isinstance(value, str):
        return value
    if isinstance(value, (bool, np.bool_)):
        raise InputError(f"vary: {value!r} is no input value")
    if isinstance(value, numbers.Integral):
        return str(int(value))
    if isinstance(value, numbers.Real):
        number = float(value)
        if not math.isfinite(number):
            raise InputError(f"vary: {value!r} is no finite number")
        return np.format_float_positional(number, unique=True, trim="-")
    raise InputError(f"vary: {value!r} is no input value")


def _variations(vary: Mapping[str, Any]) -> List[Tuple[str, str]]:
    """(name, values as --vary takes them): a string as it stands ("1.5:3:0.5", "pipe,slot"), or
    the values of a list or array, in the dict's order (the last one varies fastest)."""
    varied = []
    for name, values in vary.items():
        if name not in INPUT_NAMES:
            raise InputError(f"vary: no input is named {name!r}; the inputs are {', '.join(INPUT_NAMES)}")
        text = values if isinstance(values, str) else ",".join(_value_text(v) for v in np.ravel(np.asarray(values, dtype=object)))
        varied.append((name, text))
    return varied


def _sweep_case_row(case_number: int, texts: Sequence[str], auto_grid: bool = False) -> str:
    """One case of a sweep, run wherever an executor runs it: its row of the table."""
    return _engine.sweep_row(case_number, list(texts), auto_grid)


def sweep_csv(case: Case, vary: Mapping[str, Any], executor: Any = None, workers: Optional[int] = None,
              auto_grid: bool = False) -> str:
    """The study's table as ``thermocline sweep`` writes it, byte for byte: one row per
    combination of the varied inputs (full factorial, at most three inputs, the last one varying
    fastest), comma-separated with CR LF.

    ``executor``: any ``concurrent.futures.Executor`` (a process pool, a Dask
    ``Client.get_executor()``); each case goes to it as a plain description and the rows come back
    in case order. Without one the cases run on ``workers`` threads (every core by default).

    ``auto_grid``: each case runs on the grid ``thermocline --check`` recommends for it, as
    ``thermocline sweep --auto-grid`` runs it; a last column ``grid`` says which grid it ran on.
    """
    varied = _variations(vary)
    if executor is None:
        return _engine.sweep_table(case._inputs, varied, workers or 0, auto_grid)
    cases = _engine.sweep_cases(case._inputs, varied)
    futures = [executor.submit(_sweep_case_row, number, tuple(texts), auto_grid) for number, texts in cases]
    try:
        rows = [future.result() for future in futures]
    except BaseException:
        for future in futures:
            future.cancel()
        raise
    return _engine.sweep_header(auto_grid) + "".join(rows)


_SWEEP_TEXT_COLUMNS = frozenset({"inlet_type", "status", "message", "verdict", "finding", "judgement", "grid"})


def _column(values: List[str], text: bool) -> np.ndarray:
    """A column as pandas.read_csv types it: integers, else floats (NaN where empty), else texts."""
    if text:
        return np.array([v if v != "" else math.nan for v in values], dtype=object)
    if all(v != "" for v in values):
        try:
            return np.array([int(v) for v in values], dtype=np.int64)
        except ValueError:
            pass
    return np.array([float(v) if v != "" else math.nan for v in values], dtype=float)


def table_columns(table: str) -> Dict[str, np.ndarray]:
    """A sweep's CSV table as a dict of numpy arrays, one per column, typed as pandas reads them."""
    rows = list(csv.reader(io.StringIO(table, newline="")))
    header, body = rows[0], rows[1:]
    return {name: _column([row[k] for row in body], name in _SWEEP_TEXT_COLUMNS) for k, name in enumerate(header)}


def sweep(case: Case, vary: Mapping[str, Any], executor: Any = None, workers: Optional[int] = None,
          auto_grid: bool = False) -> Any:
    """A design study: the case run for every combination of the varied inputs.

    ``vary={"flow_rate_m3_per_h": [1.5, 2.0], "tank_divisions": "50:200:50"}`` (up to three
    inputs). Returns a pandas DataFrame when pandas is installed, otherwise a dict of numpy arrays;
    either way the rows and columns of ``thermocline sweep``'s CSV (see ``sweep_csv``, which also
    explains ``executor``, ``workers`` and ``auto_grid``). Refused and faulting cases are rows with
    their status and message, not exceptions.
    """
    table = sweep_csv(case, vary, executor=executor, workers=workers, auto_grid=auto_grid)
    columns = table_columns(table)
    try:
        import pandas
    except ImportError:
        return columns
    return pandas.DataFrame(columns)


def _file_or_text(source: Any, what: str) -> Tuple[Optional[str], Optional[str]]:
    """A path as a path; a DataFrame (or anything with to_csv) as its CSV text."""
    if source is None:
        return (None, None)
    if isinstance(source, (str, os.PathLike)):
        return (os.fspath(source), None)
    if hasattr(source, "to_csv"):
        return (None, source.to_csv(index=False))
    raise InputError(f"{what}: a path or a pandas DataFrame, not {type(source).__name__}")


def _frame_or_columns(columns: Mapping[str, Any]) -> Any:
    try:
        import pandas
    except ImportError:
        return dict(columns)
    return pandas.DataFrame(dict(columns))


def fit(case: Case, measured: Any, *, workers: Optional[int] = None, finer_grid: bool = True,
        lowest_m2_per_h: float = 1e-6, highest_m2_per_h: float = 1.0) -> Fit:
    """The diffusivity (m²/h) that makes the case's charge match a measured one best, as
    ``thermocline fit`` finds it: its 95 % interval, and the same fit on the next finer grid.

    ``measured`` is a path or a DataFrame in fit's CSV format: a column ``time_h`` (hours since
    charging began), then one column per sensor headed by its height above the tank bottom in m,
    temperatures in °C, empty cells for missing readings.
    """
    file, text = _file_or_text(measured, "measured")
    result = _engine.fit(case._inputs, "ts.dat", file, text, workers or 0, finer_grid, lowest_m2_per_h, highest_m2_per_h)
    grid = GridFit(**result["fit"])
    return Fit(
        diffusivity_m2_per_h=grid.diffusivity_m2_per_h,
        interval_m2_per_h=tuple(result["interval_m2_per_h"]),
        interval_open=tuple(result["interval_open"]),
        rmse_degC=grid.rmse_degC,
        grid=grid,
        finer=GridFit(**result["finer"]) if result["finer"] is not None else None,
        finer_unfit=result["finer_unfit"],
        verdict=result["verdict"],
        diffusivity_as_edit=result["diffusivity_as_edit"],
        readings=_frame_or_columns(result["readings_table"]),
        sensors=_frame_or_columns({key: [row[key] for row in result["sensors"]]
                                   for key in ("sensor", "height_m", "readings", "rmse_degC", "bias_degC")}),
        left_out=list(result["left_out"]),
        evaluations=result["evaluations"],
        report=result["report"],
        residuals_csv=result["residuals_csv"],
    )


def _schedule_source(schedule: Any) -> Tuple[Optional[str], Optional[str]]:
    """A schedule file's path, a DataFrame, or rows of (duration_h, direction, flow_m3_per_h,
    inlet_temp_degC), an idle row with None for the last two."""
    if isinstance(schedule, (str, os.PathLike)) or hasattr(schedule, "to_csv"):
        return _file_or_text(schedule, "schedule")
    lines = ["duration_h,direction,flow_m3_per_h,inlet_temp_degC"]
    for row in schedule:
        cells = list(row.values()) if isinstance(row, Mapping) else list(row)
        lines.append(",".join("" if cell is None or (isinstance(cell, float) and math.isnan(cell)) else
                              (cell if isinstance(cell, str) else _value_text(cell)) for cell in cells))
    return (None, "\n".join(lines) + "\n")


def cycle(case: Case, schedule: Any, *, other_inlet: Optional[str] = None, u_value_W_per_m2K: float = 0.0,
          ambient_degC: float = 20.0, start: Any = None, days: Optional[int] = None,
          until_periodic_K: Optional[float] = None, every_h: float = 0.25) -> Cycle:
    """The schedule's phases day after day on the case's tank, as ``thermocline cycle`` runs them.

    ``schedule``: a schedule file (``duration_h,direction,flow_m3_per_h,inlet_temp_degC``), a
    DataFrame of those columns, or a list of such rows. ``other_inlet``: the device at the other end
    ("pipe:0.1", "slot:0.1x0.5"; the case's own by default). ``u_value_W_per_m2K`` and
    ``ambient_degC``: the heat losses. ``start``: a profile to start from (a path or a DataFrame in
    fit's format). ``days`` passes of the schedule (1; with ``until_periodic_K``, until a day's end
    profile moves less than that, at most 365). ``every_h``: the rows between the phase ends.
    """
    schedule_source = _schedule_source(schedule)
    start_source = _file_or_text(start, "start")
    if days is None:
        days = 365 if until_periodic_K is not None else 1
    result = _engine.cycle(case._inputs, "ts.dat", schedule_source, start_source, other_inlet or "",
                           float(u_value_W_per_m2K), float(ambient_degC), int(days),
                           None if until_periodic_K is None else float(until_periodic_K), float(every_h))
    phases = [{**{k: v for k, v in row.items() if k != "heat"}, **{"heat_" + k: v for k, v in row["heat"].items()}}
              for row in result["phases"]]
    day_rows = [{**{k: v for k, v in row.items() if k != "heat"}, **{"heat_" + k: v for k, v in row["heat"].items()}}
                for row in result["days"]]
    return Cycle(
        full_charge_kWh=result["full_charge_kWh"],
        periodic=result["periodic"],
        limit_degC=result["limit_degC"],
        outlet_time_h=result["outlet_time_h"],
        outlet_degC=result["outlet_degC"],
        outlet_flow_m3_per_h=result["outlet_flow_m3_per_h"],
        outlet_direction=list(result["outlet_direction"]),
        profile_time_h=result["profile_time_h"],
        z_m=result["z_m"],
        profile_degC=result["profile_degC"],
        phases=_frame_or_columns({k: [row[k] for row in phases] for k in (phases[0] if phases else {})}),
        days=_frame_or_columns({k: [row[k] for row in day_rows] for k in (day_rows[0] if day_rows else {})}),
        report=result["report"],
        profile_csv=result["profile_csv"],
        outlet_csv=result["outlet_csv"],
    )


__all__ = [
    "Error", "InputError", "ArithmeticFault", "FileError", "INPUT_NAMES", "SNAPSHOT_T_STAR",
    "Case", "Figures", "Run", "Check", "GridFit", "Fit", "Cycle",
    "run", "check", "sweep", "sweep_csv", "table_columns", "fit", "cycle",
]

// A case's inputs between Python and the parameter record: a dict with one entry per input, named
// as every output names it (flow_rate_m3_per_h, …), numbers in the units of the name, the inlet
// type as "pipe" or "slot". Reals are held as the record holds them, in single precision.
#pragma once

#include <string>

#include <pybind11/pybind11.h>

#include "model/records/tank_parameters.h"

// The record of a dict holding every input (weir_width_m may be left out: 0). Throws TPythonError
// (InputError) for a missing or unknown name, a value of the wrong kind or beyond the record's range.
TTankParameters RecordOf(const pybind11::dict& inputs);

// The dict of a record; reals as the doubles of their single-precision values.
pybind11::dict InputsOf(const TTankParameters& record);

// The record as a run of the window would read it after showing it (display rounding), as every
// run, check, fit and cycle of the binding reads its case. Throws TPythonError (InputError) for a
// value the window cannot read back.
TTankParameters RecordAsRead(const TTankParameters& record);


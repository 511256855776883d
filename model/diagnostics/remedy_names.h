// How the remedies name an input: by the parameter record's name, as ts.dat's reader, --vary and
// the README spell it. The one place where the label the user sees can take over.
#pragma once

#include <string>

#include "model/records/input_fields.h"

// "TimeDivisions" for TInputField::TimeDivisions.
std::string RemedyInputName(TInputField field);

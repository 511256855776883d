/*
 * Gives an input's remedy name as its record name.
 */
#include "model/diagnostics/remedy_names.h"

std::string RemedyInputName(TInputField field) { return std::string(InputFieldInfo(field).RecordName); }

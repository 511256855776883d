#include "model/diagnostics/remedy_names.h"

std::string RemedyInputName(std::string_view recordName) { return std::string(recordName); }

// One field of a CSV row as spreadsheets and pandas read it back.
#pragma once

#include <string>

// The text as it is, or quoted when it holds a comma, a quote or a line break (quotes doubled).
std::string CsvField(const std::string& text);

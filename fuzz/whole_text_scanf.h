// The ts.dat reader in its plainest form, the oracle of the streaming one: the whole text in
// memory, each number's exact text handed to strtof. Slow on long numbers, obviously right.
#pragma once

#include <string>

#include "model/records/tank_parameters.h"

void ReadParametersFromWholeText(const std::string& text, TTankParameters& params);

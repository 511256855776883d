// Numbers as the C library's printf writes them into the data files, without its locale.
#pragma once

#include <string>

// "%f" of a single-precision value widened to double: fixed notation, six decimals.
std::string PrintfFixed(float value);

// The shortest text that reads back to the same value: plain decimals down to 0.0001, an exponent
// below that ("%g"-like, never rounded). For tables other programs read.
std::string RoundTripText(float value);
std::string RoundTripText(double value);

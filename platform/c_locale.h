// The C locale, for the conversions that must read and write '.' as the decimal separator whatever
// the process locale says.
#pragma once

#include <locale.h>

// Made once, on first use, and kept for the life of the process.
locale_t CLocale();

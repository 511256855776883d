// Sums added one value at a time in their order, every partial sum rounded to double through
// extended precision (AddViaExtended), without doing one addition per value where a value repeats.
#pragma once

#include <cstdint>

// The sum `sum` + value + value + … (`times` additions, from the left), each partial sum rounded as
// AddViaExtended rounds it: the same bits, and the same EOverflow, as the plain loop.
//
// While the partial sum stays within one binade [2^e, 2^(e+1)) together with sum + value, every
// addition adds the same multiple of the binade's last place u: extended precision rounds
// sum + value to a multiple of u/2048 and sum is a multiple of it, so the extended sum is sum
// plus `value` rounded on that grid; the rounding to double then adds that amount rounded to a
// multiple of u, which depends on sum only when it is exactly halfway, and then only on the
// parity of sum, which an even sum keeps. So the additions within a binade are done as one exact
// multiplication, and only the first of each binade (about log2 of `times` in all) and a halfway
// one from an odd sum are done one by one.
double AddRepeatedly(double sum, double value, std::int64_t times);

// values[0] + values[1] + … + values[count − 1] from 0, in that order, rounded as above.
double SumInOrder(const double* values, std::int32_t count);

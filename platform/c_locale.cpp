/*
 * Builds the C locale once, as a function-local static, and returns it.
 */
#include "platform/c_locale.h"

locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

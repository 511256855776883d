/*
 * Checks StrToFloat, which reads decimal text into an Extended. Accepted text must equal the
 * compiler's own reading of the same literal bit for bit, including the sign of zero. Refused text
 * must throw EConvertError with a message quoting the text. A value that fits Extended but not
 * float overflows only when StoreSingle rounds it. Parsing and FloatToStrF formatting both keep
 * '.' whatever the process locale is.
 */
#include <clocale>
#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/checked_math.h"
#include "platform/conversions.h"
#include "platform/errors.h"

namespace {

struct TRealText {
    const char* name;
    std::string text;
    // The L-suffixed literals are the expected values, so the comparison is exact and not within a
    // tolerance.
    Extended value;  // the compiler's own correctly rounded reading of the same decimal
};

void PrintTo(const TRealText& c, std::ostream* os) { *os << c.name; }

class StrToFloatAccepts : public testing::TestWithParam<TRealText> {};

TEST_P(StrToFloatAccepts, GivesTheNearestExtended)
{
    Extended value = StrToFloat(GetParam().text);
    EXPECT_EQ(value, GetParam().value);
    // Checked separately because -0 == +0 compares true, so the MinusZero case would otherwise
    // pass with a positive zero.
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value));
}

// Leading and trailing blanks, a '+' sign and a point with digits on only one side are accepted.
// Values down to a denormal are accepted, and below that they read as zero.
INSTANTIATE_TEST_SUITE_P(
    Reals, StrToFloatAccepts,
    testing::Values(TRealText{"Integer", "15", 15.0L},
                    TRealText{"BlanksAround", " \t0.2  ", 0.2L},
                    TRealText{"TenthIsNotADouble", "0.1", 0.1L},
                    TRealText{"Diffusivity", "+0.00054", 0.00054L},
                    TRealText{"NegativeWithExponent", "-1.5e3", -1500.0L},
                    TRealText{"UpperCaseExponent", "1E+2", 100.0L},
                    TRealText{"NegativeExponent", "25e-1", 2.5L},
                    TRealText{"NoIntegerDigits", ".5", 0.5L},
                    TRealText{"NoDecimals", "5.", 5.0L},
                    TRealText{"MinusZero", "-0", -0.0L},
                    TRealText{"NearTheTopOfExtended", "1e4932", 1e4932L},
                    TRealText{"DenormalExtended", "1e-4940", 1e-4940L},
                    TRealText{"UnderflowToZero", "1e-5000", 0.0L},
                    TRealText{"ManyDigits", "3.14159265358979323846264338327950288",
                              3.14159265358979323846264338327950288L}),
    [](const auto& info) { return info.param.name; });

struct TBadFloatText {
    const char* name;
    std::string text;
};

void PrintTo(const TBadFloatText& c, std::ostream* os) { *os << c.name; }

class StrToFloatRefuses : public testing::TestWithParam<TBadFloatText> {};

TEST_P(StrToFloatRefuses, ThrowsConvertErrorQuotingTheText)
{
    const std::string& text = GetParam().text;
    try {
        StrToFloat(text);
        // Reached only if StrToFloat returns; FAIL records a fatal failure and returns without
        // throwing, so the catch does not swallow it.
        FAIL() << "no error for '" << text << "'";
    } catch (const EConvertError& error) {
        // The whole message must match: the text in single quotes followed by the fixed suffix, so
        // empty text gives two adjacent quotes.
        EXPECT_EQ(error.Message(), "'" + text + "' は浮動小数点ではありません");
    }
}

// Hex, inf and nan are refused even though strtold accepts them. 1e5000 is refused where 1e-5000
// was read as zero, so overflow and underflow are handled differently.
INSTANTIATE_TEST_SUITE_P(
    NotReals, StrToFloatRefuses,
    testing::Values(TBadFloatText{"Empty", ""},
                    TBadFloatText{"OnlyBlanks", "  "},
                    TBadFloatText{"TwoNumbers", "1 2"},
                    TBadFloatText{"LoneSign", "+"},
                    TBadFloatText{"LonePoint", "."},
                    TBadFloatText{"SignAndPoint", "-."},
                    TBadFloatText{"ExponentWithoutDigits", "1e"},
                    TBadFloatText{"ExponentSignWithoutDigits", "1e+"},
                    TBadFloatText{"ExponentOnly", "e5"},
                    TBadFloatText{"Hex", "0x10"},
                    TBadFloatText{"Infinity", "inf"},
                    TBadFloatText{"NotANumber", "nan"},
                    TBadFloatText{"CommaDecimal", "1,5"},
                    TBadFloatText{"TwoPoints", "1.2.3"},
                    TBadFloatText{"Letters", "abc"},
                    TBadFloatText{"BeyondExtended", "1e5000"},
                    TBadFloatText{"BelowExtended", "-1e5000"}),
    [](const auto& info) { return info.param.name; });

// The caller rounds to single where it stores; beyond the float range that store is the fault.
TEST(StrToFloat, ValueBeyondSingleOverflowsWhenStored)
{
    // 1e39 lies above the float maximum (about 3.4e38) but well within Extended, so reading it
    // succeeds.
    Extended value = StrToFloat("1e39");
    EXPECT_EQ(value, 1e39L);
    EXPECT_THROW(StoreSingle(value), EOverflow);
}

TEST(StrToFloat, IgnoresTheProcessLocale)
{
    const char* chosen = nullptr;
    // Tries several names because installed locales vary; setlocale returns null for any it cannot
    // set.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    }
    if (!chosen) GTEST_SKIP() << "no locale with a decimal comma is installed";
    Extended value = StrToFloat("1.5");
    EXPECT_THROW(StrToFloat("1,5"), EConvertError);
    // Precision 5 with 2 digits after the point should give "1.50" with a point, not a comma.
    std::string text = FloatToStrF(1.5L, ffFixed, 5, 2);
    // Restores the C locale before any check runs, so later tests see "C" whatever these checks
    // find.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(value, 1.5L) << chosen;
    EXPECT_EQ(text, "1.50") << chosen;
}

}  // namespace

// What counts as English left in a Japanese text: words of ASCII letters, whole, unless they are
// among the terms that read the same in every language.
#include "wording/untranslated_terms.h"

#include <gtest/gtest.h>

TEST(UntranslatedTerms, EnglishWordsAreFoundWholeAndTheSharedTermsPass)
{
    const struct {
        const char* Text;
        QStringList Words;
    } rows[] = {
        {"流量 3.600 m³/h", {}},
        {"Ar_in: 1.735、Eta1 0.967、t* = 0.2", {}},                       // symbols, a lone letter
        {"flow_rate_m3_per_h: 2.000", {}},                               // an input's CSV name
        {"Qs [kWh]", {}},
        {"#2 Diffusivity 0.0005 m²/h (limit)", {"Diffusivity", "limit"}},
        {"判定: caution", {"caution"}},
        {"flow_rate_m3_per_hour", {"flow_rate_m3_per_hour"}},            // no input's name
        {"FlowRate2 は流量", {"FlowRate2"}},                              // digits stay in the word
        {"<b>fine</b>", {"fine"}},                                        // a lone letter is no word
    };
    for (const auto& row : rows) EXPECT_EQ(EnglishWordsIn(QString::fromUtf8(row.Text)), row.Words) << row.Text;
}

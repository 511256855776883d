// Numbers in the diagnostics' texts: growth factors a person reads, and t* as the findings write it.
#include "wording/figure_text.h"

#include <gtest/gtest.h>

TEST(GrowthFactorText, ReadsAsAFactor)
{
    EXPECT_EQ(GrowthFactorText(0), "×1.00");
    EXPECT_EQ(GrowthFactorText(6.43e-15), "×1.00");
    EXPECT_EQ(GrowthFactorText(0.5), "×3.16");
    EXPECT_EQ(GrowthFactorText(1.5), "×31.6");
    EXPECT_EQ(GrowthFactorText(3), "×1000");
    EXPECT_EQ(GrowthFactorText(3.2041), "×1600");
    EXPECT_EQ(GrowthFactorText(0.99999), "×10.0");
    EXPECT_EQ(GrowthFactorText(57.3), "×10^57");
}

TEST(TimeText, OneDecimalAtLeastThreeAtMost)
{
    EXPECT_EQ(TimeText(1), "1.0");
    EXPECT_EQ(TimeText(0.2), "0.2");
    EXPECT_EQ(TimeText(0.958), "0.958");
    EXPECT_EQ(TimeText(10.0 / 11), "0.909");
}

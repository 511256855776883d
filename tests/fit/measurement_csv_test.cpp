/*
 * Checks ParseMeasurementCsv against files it must accept and files it must reject. Good files
 * vary line ends, a byte order mark, quotes, spaces, blank lines and empty or missing cells; for
 * them only the counts of sensors and non-empty readings are compared. One file checks each
 * reading's sensor, time, value and source line. Bad files come from kBadFiles and must throw
 * EMeasurementFile naming the line, column, fault and offending cell.
 */
#include "fit/measurement_csv.h"

#include <ostream>

#include <gtest/gtest.h>

#include "tests/fit/bad_measurement_files.h"

namespace {

// Readings counts the non-empty data cells: MissingCells has one on its first data line and two on
// its second, giving 3.
struct TGoodFile {
    const char* Name;
    const char* Text;
    std::size_t Sensors;
    std::size_t Readings;
};

// gtest prints a parameter through this PrintTo, so failures show the case name.
void PrintTo(const TGoodFile& c, std::ostream* os) { *os << c.Name; }

const TGoodFile kGoodFiles[] = {
    {"CrLf", "time_h,2.25,1.25\r\n0,15,15\r\n0.5,30.5,15.1\r\n", 2, 4},
    {"LineFeeds", "time_h,2.25,1.25\n0,15,15\n0.5,30.5,15.1\n", 2, 4},
    {"ByteOrderMark", "\xEF\xBB\xBFtime_h,2.25\r\n0,15\r\n", 1, 1},
    {"MissingCells", "time_h,2.25,1.25,0.25\n0,,15,\n1,16,,15\n", 3, 3},
    {"ShortRowsAndTrailingComma", "time_h,2.25,1.25\n0,15\n1,16,15,\n", 2, 3},
    {"BlankLinesAndSpaces", "time_h, 2.25 ,1.25\n\n 0 , 15 , 15 \n\n", 2, 2},
    {"QuotedHeader", "\"time_h\",\"2.25\"\n0,15\n", 1, 1},
    {"NoFinalLineEnd", "time_h,2.25\n0,15\n0.25,1.5e1", 1, 2},
};

class GoodMeasurementFile : public testing::TestWithParam<TGoodFile> {};

TEST_P(GoodMeasurementFile, ReadsEverySensorAndReading)
{
    const TMeasurements m = ParseMeasurementCsv(GetParam().Text);
    EXPECT_EQ(m.Sensors.size(), GetParam().Sensors);
    EXPECT_EQ(m.Readings.size(), GetParam().Readings);
}

// Case names become test names, so each Name must be unique and made only of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Formats, GoodMeasurementFile, testing::ValuesIn(kGoodFiles),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(MeasurementCsv, KeepsWhereEachReadingCameFrom)
{
    const TMeasurements m = ParseMeasurementCsv("\xEF\xBB\xBFtime_h,2.25,0.5\r\n0,15,\r\n\r\n1.5,,20.25\r\n");
    ASSERT_EQ(m.Sensors.size(), 2u);
    EXPECT_EQ(m.Sensors[1].Label, "0.5");
    EXPECT_DOUBLE_EQ(m.Sensors[1].Height, 0.5);
    EXPECT_EQ(m.Sensors[1].Column, 3);
    ASSERT_EQ(m.Readings.size(), 2u);
    EXPECT_EQ(m.Readings[0].Sensor, 0);
    EXPECT_EQ(m.Readings[0].Line, 2);
    EXPECT_DOUBLE_EQ(m.Readings[1].TimeHours, 1.5);
    EXPECT_EQ(m.Readings[1].Sensor, 1);
    EXPECT_DOUBLE_EQ(m.Readings[1].Temperature, 20.25);
    EXPECT_EQ(m.Readings[1].Line, 4);
}

class BadMeasurementFile : public testing::TestWithParam<TBadFile> {};

TEST_P(BadMeasurementFile, NamesLineAndColumnInOneLine)
{
    const TBadFile& bad = GetParam();
    try {
        ParseMeasurementCsv(bad.Text);
        // Reaching this line means the bad file was parsed without a throw.
        FAIL() << "accepted";
    } catch (const EMeasurementFile& error) {
        EXPECT_EQ(error.Line, bad.Line);
        EXPECT_EQ(error.Column, bad.Column);
        EXPECT_EQ(error.Fault, bad.Fault);
        EXPECT_EQ(error.Text, bad.Cell);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, BadMeasurementFile, testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

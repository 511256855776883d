#include "fit/measurement_csv.h"

#include <ostream>

#include <gtest/gtest.h>

namespace {

struct TGoodFile {
    const char* Name;
    const char* Text;
    std::size_t Sensors;
    std::size_t Readings;
};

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

struct TBadFile {
    const char* Name;
    const char* Text;
    int Line;
    int Column;
    const char* Says;
};

void PrintTo(const TBadFile& c, std::ostream* os) { *os << c.Name; }

const TBadFile kBadFiles[] = {
    {"Empty", "", 1, 1, "no header row"},
    {"NoTimeColumn", "hours,2.25\n0,15\n", 1, 1, "\"hours\" where the header row begins with time_h"},
    {"HeightNotANumber", "time_h,top,1.0\n0,15,15\n", 1, 2, "\"top\" is no height"},
    {"NoSensorColumn", "time_h\n0\n", 1, 2, "no sensor column"},
    {"TemperatureNotANumber", "time_h,2.25,1.25\n0,15,15\n1,16,n/a\n", 3, 3, "\"n/a\" is no temperature"},
    {"DecimalComma", "time_h,2.25\n0,15\n1;5,16\n", 3, 1, "\"1;5\" is no time"},
    {"NotFinite", "time_h,2.25\n0,inf\n", 2, 2, "\"inf\" is no temperature"},
    {"MissingTime", "time_h,2.25\n,15\n", 2, 1, "no time"},
    {"NegativeTime", "time_h,2.25\n-0.5,15\n", 2, 1, "before charging began"},
    {"CellBeyondHeader", "time_h,2.25\r\n0,15\r\n1,16,17\r\n", 3, 3, "beyond the last sensor column"},
    {"OnlyTheHeader", "time_h,2.25\r\n", 2, 2, "no temperature reading"},
    {"NoReadingAtAll", "time_h,2.25\n0,\n1,\n", 4, 2, "no temperature reading"},
};

class BadMeasurementFile : public testing::TestWithParam<TBadFile> {};

TEST_P(BadMeasurementFile, NamesLineAndColumnInOneLine)
{
    const TBadFile& bad = GetParam();
    try {
        ParseMeasurementCsv(bad.Text);
        FAIL() << "accepted";
    } catch (const EMeasurementFile& error) {
        EXPECT_EQ(error.Line, bad.Line);
        EXPECT_EQ(error.Column, bad.Column);
        const std::string said = error.what();
        EXPECT_EQ(said.rfind("line " + std::to_string(bad.Line) + ", column " + std::to_string(bad.Column) + ": ", 0), 0u) << said;
        EXPECT_NE(said.find(bad.Says), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), std::string::npos) << said;
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, BadMeasurementFile, testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

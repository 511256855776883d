/*
 * Exercises LoadParameters and SaveParameters on ts.dat in scratch folders. Loads start from a
 * record whose fields all hold kept values (7 or 7.5) and are compared whole with
 * ExpectSameRecord, so a field the reader never stored shows up as kept rather than passing as
 * zero. The parameterised cases trace how far reading gets through different layouts and failed
 * conversions. One test reads each file twice, once asking for a TParameterReadStop, to show that
 * watching changes nothing stored. The save tests fix the exact bytes written, the example file, a
 * round trip and the failure line.
 */
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/files/same_record.h"

#include "files/parameter_file.h"
#include "temp_folder.h"

namespace {

using Lines = std::vector<std::string>;

// What a field holds when the reader did not touch it: unlike zero, it cannot pass by chance.
constexpr std::int32_t kKeptInt = 7;
// 7.5 is exact in single precision, so equality with a kept field never depends on rounding.
constexpr float kKeptReal = 7.5f;
constexpr float kFloatInf = std::numeric_limits<float>::infinity();

// The nine reals go in the order ts.dat holds them. SnapshotInterval is not among the file's
// twelve numbers, so every record built here sets it to kKeptInt, the value Untouched gives it
// before a load.
TTankParameters Record(std::int32_t inletType, std::int32_t tankDivisions,
                       std::int32_t timeDivisions, std::array<float, 9> reals)
{
    TTankParameters p;
    p.InletType = inletType;
    p.TankDivisions = tankDivisions;
    p.TimeDivisions = timeDivisions;
    p.InitialTemp = reals[0];
    p.InletTemp = reals[1];
    p.LimitTemp = reals[2];
    p.FlowRate = reals[3];
    p.TankVolume = reals[4];
    p.WaterDepth = reals[5];
    p.InletSize = reals[6];
    p.WeirWidth = reals[7];
    p.Diffusivity = reals[8];
    p.SnapshotInterval = kKeptInt;
    return p;
}

constexpr float K = kKeptReal;

// The start of every load, and also the expected result when the reader stored nothing, as for the
// empty file.
TTankParameters Untouched() { return Record(kKeptInt, kKeptInt, kKeptInt, {K, K, K, K, K, K, K, K, K}); }

// The sample run: pipe inlet, 5 -> 15 °C with a 6 °C limit, 36 m³/h, 500 m³, 10 m, 0.2 m pipe.
TTankParameters Sample()
{
    return Record(0, 100, 1000, {5, 15, 6, 36, 500, 10, 0.2f, 1, 0.00054f});
}

// Three integers on the first line, then four, four and one real, each real with six decimals and
// each line ending in CR LF; this is also the exact text SaveParameters must produce for Sample().
const std::string kSampleTsDat =
    "0 100 1000\r\n"
    "5.000000 15.000000 6.000000 36.000000\r\n"
    "500.000000 10.000000 0.200000 1.000000\r\n"
    "0.000540\r\n";

struct TLoadCase {
    const char* name;
    std::string file;
    TTankParameters expected;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const TLoadCase& c, std::ostream* os) { *os << c.name; }

class LoadParametersReads : public testing::TestWithParam<TLoadCase> {};

// Starting from Untouched shows which fields the reader stored: every field a case leaves at K or
// kKeptInt was never written.
TEST_P(LoadParametersReads, FieldsAsScanfLeavesThem)
{
    TempFolder folder;
    folder.Write("ts.dat", GetParam().file);
    MemoLines status;
    TTankParameters params = Untouched();
    EXPECT_TRUE(LoadParameters(params, status.Sink(), folder.Path()));
    ExpectSameRecord(params, GetParam().expected);
    EXPECT_TRUE(status.lines.empty());
}

// In IntegersSaturate, 99999999999 exceeds int32 and is stored as 2147483647, and its negative as
// INT32_MIN; the file ends after the third integer, so all reals stay at K. In
// SingleOverflowIsInfinity, 1e39 exceeds the float maximum of about 3.4e38 and becomes plus or
// minus infinity.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LoadParametersReads,
    testing::Values(
        TLoadCase{"AsSaved", kSampleTsDat, Sample()},
        TLoadCase{"LineFeedsOnly",
                  "0 100 1000\n5.000000 15.000000 6.000000 36.000000\n"
                  "500.000000 10.000000 0.200000 1.000000\n0.000540\n",
                  Sample()},
        TLoadCase{"AllOnOneLine", "0 100 1000 5 15 6 36 500 10 0.2 1 0.00054", Sample()},
        TLoadCase{"FirstLineSpread",
                  "0\r\n100\r\n\r\n  1000\r\n5.000000 15.000000 6.000000 36.000000\r\n"
                  "500.000000 10.000000 0.200000 1.000000\r\n0.000540\r\n",
                  Sample()},
        TLoadCase{"Empty", "", Untouched()},
        TLoadCase{"OnlyFirstLine", "1 50 100\r\n", Record(1, 50, 100, {K, K, K, K, K, K, K, K, K})},
        // Any non-zero inlet type is held as read; so is a division count a run would refuse.
        TLoadCase{"InletTypeTwo", "2 100 1000 5 15 6 36 500 10 0.2 1 0.00054",
                  Record(2, 100, 1000, {5, 15, 6, 36, 500, 10, 0.2f, 1, 0.00054f})},
        TLoadCase{"MoreThanThousandDivisions", "0 1001 1000 5 15 6 36 500 10 0.2 1 0.00054",
                  Record(0, 1001, 1000, {5, 15, 6, 36, 500, 10, 0.2f, 1, 0.00054f})},
        TLoadCase{"IntegersSaturate", "99999999999 -99999999999 0",
                  Record(2147483647, -2147483647 - 1, 0, {K, K, K, K, K, K, K, K, K})},
        TLoadCase{"SingleOverflowIsInfinity", "0 1 1 1e39 -1e39",
                  Record(0, 1, 1, {kFloatInf, -kFloatInf, K, K, K, K, K, K, K})}),
    [](const auto& info) { return info.param.name; });

// A token that does not convert is never skipped: every later read starts at it again. A read
// that fails ends its own line's conversions; the next read takes up whatever follows.
INSTANTIATE_TEST_SUITE_P(
    FailedConversions, LoadParametersReads,
    testing::Values(
        TLoadCase{"LetterStopsEverythingAfterIt",
                  "0 100 1000\r\n5.000000 abc 6.000000 36.000000\r\n"
                  "500.000000 10.000000 0.200000 1.000000\r\n0.000540\r\n",
                  Record(0, 100, 1000, {5, K, K, K, K, K, K, K, K})},
        TLoadCase{"LetterInFirstLine", "0 x 1000 5 15 6 36 500 10 0.2 1 0.00054",
                  Record(0, kKeptInt, kKeptInt, {K, K, K, K, K, K, K, K, K})},
        TLoadCase{"LoneSignEndsItsLine", "1 - 5 15 6 36 500 10 0.2 1 0.00054",
                  Record(1, kKeptInt, kKeptInt, {5, 15, 6, 36, 500, 10, 0.2f, 1, 0.00054f})},
        TLoadCase{"ExponentWithoutDigitsEndsItsLine", "0 100 1000 5e 7 8 9 10 11",
                  Record(0, 100, 1000, {K, K, K, K, 7, 8, 9, 10, 11})},
        TLoadCase{"FractionInIntegerFieldGoesToNextLine", "0 1.5 7 8 9 10 11 12 13 14",
                  Record(0, 1, kKeptInt, {0.5f, 7, 8, 9, 10, 11, 12, 13, 14})}),
    [](const auto& info) { return info.param.name; });

// Where the reading stopped before the twelfth number: the first read that failed, its line and
// the text there. Asking for it stores exactly what the reading without it stores.
TEST(LoadParameters, TellsWhereTheReadingStopped)
{
    const struct {
        const char* File;
        bool Stopped;
        int Number;
        int Line;
        const char* Text;
    } rows[] = {
        {kSampleTsDat.c_str(), false, 0, 0, ""},
        {"", true, 1, 1, ""},
        {"1 50 100\r\n", true, 4, 2, ""},
        {"0 100 1000\r\n5.000000 abc 6.000000 36.000000\r\n500 10 0.2 1\r\n0.00054\r\n", true, 5, 2,
         "abc 6.000000 36.000000"},
        {"0 x 1000 5 15 6 36 500 10 0.2 1 0.00054", true, 2, 1, "x 1000 5 15 6 36 500 10 0.2 1 0.00054"},
        {"0 100 1000\n\n\n5 15 6 36\n500 10 0.2 1\n0.0005 and more words after it than we show", false, 0, 0, ""},
        {"0 100 1000\n5 15 6 36\n500 10 0.2 1\n\n\nthe diffusivity was here, once upon a time", true, 12, 6,
         "the diffusivity was here, once upon a ti"},
        {"1 - 5 15 6 36 500 10 0.2 1 0.00054", true, 2, 1, "- 5 15 6 36 500 10 0.2 1 0.00054"},
        {"0 100 1000 5e 7 8 9 10 11", true, 4, 1, "5e 7 8 9 10 11"},
        {"0 1.5 7 8 9 10 11 12 13 14", true, 3, 1, ".5 7 8 9 10 11 12 13 14"},
    };
    for (const auto& row : rows) {
        TempFolder folder;
        folder.Write("ts.dat", row.File);
        TTankParameters plain = Untouched(), watched = Untouched();
        // Both loads start from a fresh Untouched record, so any difference between plain and
        // watched comes only from passing &stop; both are made with a null sink and must still
        // succeed.
        ASSERT_TRUE(LoadParameters(plain, nullptr, folder.Path()));
        TParameterReadStop stop;
        ASSERT_TRUE(LoadParameters(watched, nullptr, folder.Path(), &stop));
        ExpectSameRecord(watched, plain);
        EXPECT_EQ(stop.Stopped, row.Stopped) << row.File;
        EXPECT_EQ(stop.Number, row.Number) << row.File;
        EXPECT_EQ(stop.Line, row.Line) << row.File;
        EXPECT_EQ(stop.Text, row.Text) << row.File;
    }
}

TEST(LoadParameters, MissingFileLeavesRecordAndAsksForTheFile)
{
    TempFolder folder;
    // The folder persists between rounds: the first has no ts.dat at all, the second a folder by
    // that name. Both must give the same status line and leave every field kept.
    for (bool folderNamedLikeTheFile : {false, true}) {
        SCOPED_TRACE(folderNamedLikeTheFile ? "ts.dat is a folder" : "no ts.dat");
        if (folderNamedLikeTheFile) std::filesystem::create_directory(folder.Path() / "ts.dat");
        MemoLines status;
        TTankParameters params = Untouched();
        EXPECT_FALSE(LoadParameters(params, status.Sink(), folder.Path()));
        ExpectSameRecord(params, Untouched());
        EXPECT_EQ(status.lines,
                  Lines{"データファイル ts.dat をカレントドライブにおいて実行してください。"});
    }
}

// Saving the sample record writes the sample file byte for byte.
TEST(SaveParameters, WritesTheSampleFileByteForByte)
{
    TempFolder folder;
    MemoLines figures;
    EXPECT_TRUE(SaveParameters(Sample(), figures.Sink(), folder.Path()));
    EXPECT_EQ(folder.Read("ts.dat"), kSampleTsDat);
    EXPECT_TRUE(figures.lines.empty());
}

// examples/ts.dat is exactly what saving its record writes: a 20 m³ tank, 2.5 m deep, charged
// 15 -> 45 °C with 2 m³/h through a 0.1 m pipe, 1000 tank and 6000 time divisions.
TEST(SaveParameters, ExampleFileIsWhatSavingItsRecordWrites)
{
    // Opened in binary mode so the example's CR LF endings reach the comparison byte for byte.
    std::ifstream in(std::filesystem::path(THERMOCLINE_EXAMPLES_DIR) / "ts.dat", std::ios::binary);
    ASSERT_TRUE(in.is_open());
    const std::string example(std::istreambuf_iterator<char>(in), {});

    TempFolder folder;
    MemoLines figures;
    EXPECT_TRUE(SaveParameters(Record(0, 1000, 6000, {15, 45, 25, 2, 20, 2.5f, 0.1f, 1, 0.0005f}), figures.Sink(),
                               folder.Path()));
    EXPECT_EQ(folder.Read("ts.dat"), example);
}

// Six decimals of the value widened to double: digits beyond the sixth are lost.
TEST(SaveParameters, WritesSixDecimalsOfEveryReal)
{
    // Beyond the existing note: 0.0000004f is under half a millionth and prints 0.000000,
    // 0.0000006f rounds up to 0.000001, and -0.0f keeps its sign as -0.000000.
    TTankParameters params = Record(-1, 0, -5, {-2.5f, 1e10f, 0.0000004f, 0.1f, 0, -0.0f,
                                                0.00054f, 1.0000005f, 0.0000006f});
    TempFolder folder;
    MemoLines figures;
    EXPECT_TRUE(SaveParameters(params, figures.Sink(), folder.Path()));
    // 1e10f is 10000000000 exactly; the float nearest 1.0000005 lies just below the half.
    EXPECT_EQ(folder.Read("ts.dat"),
              "-1 0 -5\r\n"
              "-2.500000 10000000000.000000 0.000000 0.100000\r\n"
              "0.000000 -0.000000 0.000540 1.000000\r\n"
              "0.000001\r\n");
}

// Every real here is a whole number of millionths, so the six printed decimals parse back to the
// same float and the loaded record must equal the saved one field for field.
TEST(SaveParameters, RoundTripKeepsWhatSixDecimalsHold)
{
    // A slot/weir record whose every real is a whole number of millionths.
    TTankParameters saved = Record(1, 1000, 500, {10, 40, 20, 36, 500, 10, 0.25f, 1.5f, 0.00054f});
    TempFolder folder;
    MemoLines memo;
    ASSERT_TRUE(SaveParameters(saved, memo.Sink(), folder.Path()));
    TTankParameters loaded = Untouched();
    ASSERT_TRUE(LoadParameters(loaded, memo.Sink(), folder.Path()));
    ExpectSameRecord(loaded, saved);
    EXPECT_TRUE(memo.lines.empty());
}

TEST(SaveParameters, UnwritableFileKeepsOldContentAndSaysFileNotFound)
{
    TempFolder folder;
    MemoLines figures;
    // The target's folder does not exist, so the save fails before anything can be written.
    EXPECT_FALSE(SaveParameters(Sample(), figures.Sink(), folder.Path() / "absent"));
    EXPECT_EQ(figures.lines, Lines{"File not found"});

    std::filesystem::create_directory(folder.Path() / "ts.dat");
    folder.Write("ts.dat/old", "old");
    EXPECT_FALSE(SaveParameters(Sample(), figures.Sink(), folder.Path()));
    // One memo serves both saves, so the second failure appends a second line rather than
    // replacing the first.
    EXPECT_EQ(figures.lines, (Lines{"File not found", "File not found"}));
    EXPECT_EQ(folder.Read("ts.dat/old"), "old");
    // The folder named ts.dat and its file survive, and no temporary is left beside them.
    EXPECT_EQ(folder.Names(), Lines{"ts.dat"});
}

}  // namespace

// ts.dat read in bounded memory and time: huge files, numbers of any length, and names that are
// no regular file (a FIFO, a device, a folder) all end promptly.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/parameter_file.h"
#include "files/scanf_reader.h"
#include "temp_folder.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kSampleFile =
    "0 100 1000\r\n"
    "5.000000 15.000000 6.000000 36.000000\r\n"
    "500.000000 10.000000 0.200000 1.000000\r\n"
    "0.000540\r\n";

const std::string kMissingFileLine = "データファイル ts.dat をカレントドライブにおいて実行してください。";

void ExpectSample(const TTankParameters& p)
{
    EXPECT_EQ(p.InletType, 0);
    EXPECT_EQ(p.TankDivisions, 100);
    EXPECT_EQ(p.TimeDivisions, 1000);
    EXPECT_EQ(p.InitialTemp, 5.0f);
    EXPECT_EQ(p.InletTemp, 15.0f);
    EXPECT_EQ(p.LimitTemp, 6.0f);
    EXPECT_EQ(p.FlowRate, 36.0f);
    EXPECT_EQ(p.TankVolume, 500.0f);
    EXPECT_EQ(p.WaterDepth, 10.0f);
    EXPECT_EQ(p.InletSize, 0.2f);
    EXPECT_EQ(p.WeirWidth, 1.0f);
    EXPECT_EQ(p.Diffusivity, 0.00054f);
}

// Peak resident memory of this process so far, in kilobytes.
long PeakRssKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(BoundedRead, HundredsOfMegabytesOfBlanksReadInFlatMemory)
{
    constexpr std::size_t kMegabyte = 1 << 20;
    constexpr std::size_t kBlankMegabytes = 300;
    // Blanks of every kind the reader skips, then the sample, made up as the reader asks for them:
    // the 300 MB exist only one buffer at a time, on the reader's side.
    std::string chunk(kMegabyte, ' ');
    for (std::size_t i = 0; i < chunk.size(); i += 64) chunk[i] = "\r\n\t\v\f"[i / 64 % 5];
    const std::size_t total = kBlankMegabytes * kMegabyte + kSampleFile.size();
    std::size_t served = 0;
    TScanfReader reader([&](char* buffer, std::size_t capacity) {
        const std::size_t n = std::min(capacity, total - served);
        for (std::size_t filled = 0; filled < n;) {
            const std::size_t at = served + filled;
            const std::size_t piece =
                at < kBlankMegabytes * kMegabyte
                    ? chunk.copy(buffer + filled, std::min(n - filled, kMegabyte - at % kMegabyte), at % kMegabyte)
                    : kSampleFile.copy(buffer + filled, n - filled, at - kBlankMegabytes * kMegabyte);
            filled += piece;
        }
        served += n;
        return n;
    });

    const long peakBefore = PeakRssKilobytes();
    TTankParameters params;
    ReadParameters(reader, params);
    const long growth = PeakRssKilobytes() - peakBefore;

    ExpectSample(params);
    EXPECT_GT(served, kBlankMegabytes * kMegabyte) << "the sample came after every blank";
    // The whole text would be 300 MB; a streaming reader needs its one buffer.
    EXPECT_LT(growth, 16 * 1024) << "peak memory grew by " << growth << " kB";
}

// A file that is not a regular file has no end a reader could wait for, or no text at all.
struct TNotAFile {
    const char* name;
    void (*make)(const std::filesystem::path& tsDat);
};

void PrintTo(const TNotAFile& c, std::ostream* os) { *os << c.name; }

class NotARegularFile : public testing::TestWithParam<TNotAFile> {};

TEST_P(NotARegularFile, CountsAsMissingWithoutWaiting)
{
    TempFolder folder;
    GetParam().make(folder.Path() / "ts.dat");
    MemoLines status;
    TTankParameters params;
    params.TankDivisions = 7;
    EXPECT_FALSE(LoadParameters(params, status.Sink(), folder.Path()));
    EXPECT_EQ(status.lines, Lines{kMissingFileLine});
    EXPECT_EQ(params.TankDivisions, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotARegularFile,
    testing::Values(
        // Nobody writes into it: a blocking open would wait for ever.
        TNotAFile{"Fifo", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        // Endless zeros, and a link to them.
        TNotAFile{"LinkToDevZero",
                  [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        TNotAFile{"LinkToDevNull",
                  [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/null", p); }},
        TNotAFile{"Folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        TNotAFile{"DanglingLink",
                  [](const std::filesystem::path& p) { std::filesystem::create_symlink("nowhere", p); }}),
    [](const auto& info) { return info.param.name; });

TEST(BoundedRead, LinkToARegularFileReadsThroughIt)
{
    TempFolder folder;
    folder.Write("real.dat", kSampleFile);
    std::filesystem::create_symlink("real.dat", folder.Path() / "ts.dat");
    MemoLines status;
    TTankParameters params;
    EXPECT_TRUE(LoadParameters(params, status.Sink(), folder.Path()));
    ExpectSample(params);
}

// Numbers far longer than any buffer: their value must be what the whole text says.
struct TLongNumber {
    const char* name;
    std::string text;
    float value;
};

void PrintTo(const TLongNumber& c, std::ostream* os) { *os << c.name; }

class LongNumbers : public testing::TestWithParam<TLongNumber> {};

const std::string kMillionZeros(1000000, '0');

TEST_P(LongNumbers, ReadAsTheirWholeText)
{
    // Delivered a few bytes at a time, so that every number straddles many refills.
    const std::string text = GetParam().text + " 9";
    std::size_t offset = 0;
    TScanfReader reader([&](char* buffer, std::size_t capacity) {
        std::size_t n = std::min({capacity, std::size_t{7}, text.size() - offset});
        text.copy(buffer, n, offset);
        offset += n;
        return n;
    });
    float value = -1;
    ASSERT_TRUE(reader.ReadFloat(value));
    EXPECT_EQ(value, GetParam().value);
    std::int32_t next = 0;
    EXPECT_TRUE(reader.ReadInt(next));
    EXPECT_EQ(next, 9) << "the number ended where its text did";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LongNumbers,
    testing::Values(
        TLongNumber{"LeadingZeros", kMillionZeros + "15.5", 15.5f},
        TLongNumber{"ZerosAfterThePoint", "0." + kMillionZeros + "1e1000001", 1.0f},
        TLongNumber{"TrailingZeros", "0.25" + kMillionZeros, 0.25f},
        TLongNumber{"IntegerDigitsOverflow", "1" + kMillionZeros, std::numeric_limits<float>::infinity()},
        TLongNumber{"TinyUnderflowsToZero", "-0." + kMillionZeros + "1", -0.0f},
        TLongNumber{"LongExponent", "1e-" + kMillionZeros + "1", 0.1f},
        TLongNumber{"HugeExponent", "1e" + std::string(1000, '9'), std::numeric_limits<float>::infinity()},
        // 1 + 2^-24 lies halfway between two floats: ties go to even (1), anything above to 1 + 2^-23.
        TLongNumber{"HalfwayTiesToEven", "1.000000059604644775390625" + kMillionZeros, 1.0f},
        TLongNumber{"JustAboveHalfway", "1.000000059604644775390625" + kMillionZeros + "1",
                    1.00000011920928955078125f}),
    [](const auto& info) { return info.param.name; });

}  // namespace

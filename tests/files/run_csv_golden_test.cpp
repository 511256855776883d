// The golden run tables (run.csv and run_figures.csv in tests/golden/pipe_reference and
// tests/golden/slot_example, made by batch runs with --csv) against the result files the same runs
// wrote: two writers of one run that must tell the same story.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using TRows = std::vector<std::vector<std::string>>;

std::string ReadGolden(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string content(std::istreambuf_iterator<char>(in), {});
    if (content.empty()) ADD_FAILURE() << "no golden file " << file;
    return content;
}

// Rows of CR LF lines split at `separator`; blanks as in ts.out and ondo.out when it is ' '.
TRows Rows(const std::string& text, char separator)
{
    TRows rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        if (separator == ' ') {
            std::istringstream words(line);
            for (std::string word; words >> word;) cells.push_back(word);
        } else {
            std::istringstream fields(line);
            for (std::string field; std::getline(fields, field, separator);) cells.push_back(field);
            if (line.back() == separator) cells.emplace_back();
        }
        rows.push_back(cells);
    }
    return rows;
}

std::size_t Column(const TRows& table, const std::string& name)
{
    for (std::size_t c = 0; c < table.front().size(); ++c)
        if (table.front()[c] == name) return c;
    ADD_FAILURE() << "no column " << name;
    return 0;
}

// A single-precision figure as ts.out prints it: "%f" of the value widened to double.
std::string AsTsOut(const std::string& roundTrip)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(std::stof(roundTrip)));
    return text;
}

class RunCsvGoldenTest : public testing::TestWithParam<const char*> {
protected:
    std::filesystem::path Folder() const { return std::filesystem::path(THERMOCLINE_GOLDEN_DIR) / GetParam(); }
};

}  // namespace

// Each figure that the run set is ts.out's figure to its six decimals; Qs and Eta1 are empty where
// the run never passed the limit.
TEST_P(RunCsvGoldenTest, FiguresAreThoseOfTsOut)
{
    const TRows figures = Rows(ReadGolden(Folder() / "run_figures.csv"), ',');
    const TRows tsOut = Rows(ReadGolden(Folder() / "ts.out"), ' ');
    ASSERT_EQ(figures.size(), 2u);
    ASSERT_EQ(tsOut.size(), 1u);
    const char* const inTsOut[] = {"Ar_in", "K", "DepthRatio", "LimitTheta", "Qs", "Eta1", "Eta2"};
    const bool passed = !figures[1][Column(figures, "limit_step")].empty();
    for (std::size_t i = 0; i < std::size(inTsOut); ++i) {
        const std::string& cell = figures[1][Column(figures, inTsOut[i])];
        const bool limitFigure = std::string(inTsOut[i]) == "Qs" || std::string(inTsOut[i]) == "Eta1";
        if (limitFigure && !passed) {
            EXPECT_EQ(cell, "") << inTsOut[i];
            continue;
        }
        EXPECT_EQ(AsTsOut(cell), tsOut[0].at(i)) << inTsOut[i];
    }
}

// Each temperature converted back to θ with the run's initial and inlet temperatures is ondo.out's
// θ within its six decimals (and the single-precision inputs); the limit column is empty where the
// run never passed the limit.
TEST_P(RunCsvGoldenTest, ProfilesAreThoseOfOndoOut)
{
    const TRows figures = Rows(ReadGolden(Folder() / "run_figures.csv"), ',');
    const TRows profiles = Rows(ReadGolden(Folder() / "run.csv"), ',');
    const TRows ondo = Rows(ReadGolden(Folder() / "ondo.out"), ' ');
    const double initial = std::stod(figures[1][Column(figures, "initial_temp_degC")]);
    const double inlet = std::stod(figures[1][Column(figures, "inlet_temp_degC")]);
    const bool passed = !figures[1][Column(figures, "limit_step")].empty();
    ASSERT_EQ(profiles.size(), ondo.size() + 1) << "a header and one row per entry";
    const std::size_t firstTemperature = Column(profiles, "T_t0.2_degC");
    for (std::size_t entry = 0; entry < ondo.size(); ++entry) {
        const std::vector<std::string>& row = profiles[entry + 1];
        ASSERT_EQ(row.size(), firstTemperature + 6) << "entry " << entry;
        EXPECT_EQ(row[0], std::to_string(entry));
        for (std::size_t moment = 0; moment < 6; ++moment) {
            const std::string& cell = row[firstTemperature + moment];
            if (moment == 5 && !passed) {
                EXPECT_EQ(cell, "") << "entry " << entry;
                continue;
            }
            const double theta = (std::stod(cell) - initial) / (inlet - initial);
            EXPECT_NEAR(theta, std::stod(ondo[entry].at(moment)), 5.000001e-7) << "entry " << entry << ", column " << moment;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, RunCsvGoldenTest, testing::Values("pipe_reference", "slot_example"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// `thermocline compare` as a separate process: a hand-made measurement's figures as key: value
// lines, and input it cannot use ending it with status 65, one line naming the line, the cell or
// the flag and what would be accepted, and no file written.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program_run.h"

namespace {

// The tank of examples/ts.dat on a coarse grid: 2.5 m deep, 15 → 45 °C, 10 h a tank volume.
const std::string kCoarseTank = "0 100 1000\r\n15.000000 45.000000 25.000000 2.000000\r\n"
                                "20.000000 2.500000 0.100000 1.000000\r\n0.000500\r\n";

// Two sensors and the outlet, the first row uniform at the initial temperature.
const std::string kGoodMeasurement = "time_h,2.25,outlet,0.25\n0,15,15,15\n2,44,15,15\n4,45,15,15\n";

std::string ValueOf(const std::vector<std::string>& lines, const std::string& key)
{
    for (const std::string& line : lines)
        if (line.rfind(key + ": ", 0) == 0) return line.substr(key.size() + 2);
    return "(no " + key + ")";
}

TEST(CompareCommand, PrintsEachSensorsFiguresAndTheOutlets)
{
    TTestFolder folder;
    folder.Write("ts.dat", kCoarseTank);
    folder.Write("m.csv", kGoodMeasurement);
    const TProgramRun run = RunProgram(folder.Path(), {"compare", "m.csv", "--diffusivity", "0.001", "--plot", "c.png"});
    ASSERT_EQ(run.ExitCode, 0) << (run.Err.empty() ? "" : run.Err[0]);
    EXPECT_EQ(ValueOf(run.Out, "diffusivity_m2_per_h"), "0.001");
    EXPECT_EQ(ValueOf(run.Out, "midpoint_degC"), "30");
    EXPECT_EQ(ValueOf(run.Out, "readings"), "6");
    EXPECT_EQ(ValueOf(run.Out, "outlet_readings"), "3");
    // The top sensor, 0.25 m below the inlet, reads 44 °C after 2 h: the measured midpoint lies
    // between 0 h (15 °C) and 2 h, at 15/29 of the way.
    EXPECT_EQ(ValueOf(run.Out, "arrival_measured_h"), "1.034");
    EXPECT_EQ(ValueOf(run.Out, "breakthrough_measured_h"), "none");
    EXPECT_TRUE(folder.Has("c.png"));
}

TEST(CompareCommand, RefusesWhatItCannotUseAndWritesNothing)
{
    struct TBadInput {
        const char* Name;
        std::string Measurement;
        QStringList Flags;
        std::vector<std::string> Said;  // what the one line on stderr says, each in it
    };
    const TBadInput cases[] = {
        {"no time column", "hours,2.25\n0,15\n", {}, {"line 1, column 1", "\"hours\"", "time_h"}},
        {"a sensor above the water", "time_h,2.25,2.75\n0,15,15\n1,20,15\n", {"--start"},
         {"line 1, column 3", "2.75", "2.5"}},
        {"the inlet above the water", kGoodMeasurement, {"--inlet-height", "2.6"},
         {"--inlet-height 2.6", "from 0 to 2.5 m"}},
        {"the outlet below the floor", kGoodMeasurement, {"--outlet-height", "-0.5"},
         {"--outlet-height -0.5", "from 0 to 2.5 m"}},
        {"both ports at one height", kGoodMeasurement, {"--inlet-height", "1", "--outlet-height", "1"},
         {"--outlet-height 1", "away from the other port"}},
    };
    for (const TBadInput& c : cases) {
        TTestFolder folder;
        folder.Write("ts.dat", kCoarseTank);
        folder.Write("m.csv", c.Measurement);
        QStringList arguments{"compare", "m.csv", "--plot", "c.png"};
        arguments += c.Flags;
        const TProgramRun run = RunProgram(folder.Path(), arguments);
        EXPECT_EQ(run.ExitCode, 65) << c.Name;
        ASSERT_EQ(run.Err.size(), 1u) << c.Name;
        for (const std::string& said : c.Said) EXPECT_NE(run.Err[0].find(said), std::string::npos) << c.Name << ": " << run.Err[0];
        EXPECT_TRUE(run.Out.empty()) << c.Name;
        EXPECT_FALSE(folder.Has("c.png")) << c.Name;
        EXPECT_EQ(folder.Read("ts.dat"), kCoarseTank) << c.Name;
    }
}

}  // namespace

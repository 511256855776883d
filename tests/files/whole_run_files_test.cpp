// The result files of a whole model run: the pipe-inlet reference run (10 -> 40 °C, limit 20 °C,
// 3.6 m³/h, 10 m³, 2 m deep, 0.05 m pipe, diffusivity 0.00036, 100 tank and 1000 time divisions).
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>

#include "files/parameter_file.h"
#include "files/result_files.h"
#include "model/tank_run.h"
#include "examples/example_tanks.h"
#include "tests/files/temp_folder.h"

TEST(WriteResults, ReferenceRunFiles)
{
    TTankParameters params = PipeInletExample(20);
    TTankResults results;
    MemoLines memo;
    RunTankModel(params, results, memo.Sink(), {});
    TempFolder folder;
    ASSERT_TRUE(WriteResults(params, results, memo.Sink(), folder.Path()));

    // Qs, Eta1 and Eta2 agree with the memo's 0.930, 0.914 and 0.929.
    EXPECT_EQ(folder.Read("ts.out"),
              " 0.014094 0.400000 40.000000 0.333333 0.930163 0.914195 0.928905\r\n");

    std::istringstream ondo(folder.Read("ondo.out"));
    std::string line;
    int lines = 0;
    while (std::getline(ondo, line)) {
        ASSERT_EQ(line.back(), '\r');
        ++lines;
    }
    EXPECT_EQ(lines, 101);
}

// The golden files of tests/golden/pipe_reference, made by a batch run, come out of the model and
// the result writers alone: from the whole-run tests' record, and from ts.dat as the file reader
// reads it (9 m³ with diffusivity 0.0004, the record the window and batch mode can show).
TEST(WriteResults, GoldenFilesOfTheReferenceRun)
{
    TempFolder golden;
    const std::filesystem::path goldenDir = THERMOCLINE_GOLDEN_DIR "/pipe_reference";
    for (const char* name : {"ts.dat", "ts.out", "ondo.out"}) {
        std::ifstream in(goldenDir / name, std::ios::binary);
        golden.Write(name, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    ASSERT_FALSE(golden.Read("ondo.out").empty());

    TTankParameters fromFile;
    MemoLines status;
    ASSERT_TRUE(LoadParameters(fromFile, status.Sink(), golden.Path()));
    for (const TTankParameters& record : {PipeInletExample(20), fromFile}) {
        SCOPED_TRACE(record.TankVolume == 10 ? "the whole-run record" : "golden ts.dat");
        TTankParameters params = record;
        TTankResults results;
        MemoLines memo;
        RunTankModel(params, results, memo.Sink(), {});
        TempFolder folder;
        ASSERT_TRUE(WriteResults(params, results, memo.Sink(), folder.Path()));
        EXPECT_EQ(folder.Read("ts.out"), golden.Read("ts.out"));
        EXPECT_EQ(folder.Read("ondo.out"), golden.Read("ondo.out"));
        ASSERT_TRUE(SaveParameters(params, memo.Sink(), folder.Path()));
        if (record.TankVolume != 10) {
            EXPECT_EQ(folder.Read("ts.dat"), golden.Read("ts.dat")) << "the batch run rewrites ts.dat as it was";
        }
    }
}

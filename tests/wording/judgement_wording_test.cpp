// The judgement after a run in English: θ beyond 0…1 named with its node and time, an outlet that
// swings told with its nodes, and the status bar's line and tooltip.
#include "wording/diagnosis_wording.h"

#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "examples/example_tanks.h"
#include "tests/model/hand_filled_run.h"
#include "tests/model/observed_run.h"
#include "tests/wording/words.h"

TEST_F(HandFilledRun, NamesTheNodeAndTimeOfTheWorstValue)
{
    results->Snapshots[1][11 - 1] = -0.25f;  // the outlet mirror, not a node
    results->Snapshots[1][5] = -0.2f;        // node 6 at t* = 0.4
    results->Snapshots[3][2] = 1.05f;        // node 3 at t* = 0.8
    EXPECT_EQ(Words(JudgementFindingWords(JudgeRun(params, *results, tally))),
              "θ fell to -0.2 at node 6 at t* = 0.4: the profile left the physical range");
}

// The limit profile of step 37 is this run's once the tally says so.
TEST_F(HandFilledRun, NamesTheLimitProfilesTime)
{
    results->LimitProfile[4] = -7;
    tally.LimitStep = 37;
    EXPECT_EQ(Words(JudgementFindingWords(JudgeRun(params, *results, tally))),
              "θ fell to -7 at node 5 at t* = 0.74: the profile left the physical range");
}

TEST_F(HandFilledRun, SaysWhatIsFineAndWhatWasNotStored)
{
    const TDiagnosisWords smooth = RunDiagnosisWords(JudgeRun(params, *results, tally));
    EXPECT_EQ(Words(smooth.Summary), "After the run: θ stayed within 0…1 and the outlet is smooth");
    EXPECT_EQ(Words(smooth.Detail), "θ stayed within 0…1 and the outlet is smooth.\n"
                                    "θ from 0.5 (node 1, t* = 0.2) to 0.5 (node 1, t* = 0.2) over 5 stored profiles");
    tally.SnapshotsStored = 0;
    const TDiagnosisWords none = RunDiagnosisWords(JudgeRun(params, *results, tally));
    EXPECT_EQ(Words(none.Essential), "After the run: Caution");
    EXPECT_EQ(Words(none.Detail), "The run stored no profile to judge.");
}

// The reference run swings near the outlet; its limit profile of step 958 by the most.
TEST(JudgementWords, ReferenceRunOutletOscillates)
{
    const TObservedRun run = RunInputs(PipeInletExample(20));
    ASSERT_TRUE(run.Completed);
    EXPECT_EQ(Words(JudgementFindingWords(run.Judgement)),
              "the outlet oscillates from node to node: nodes 95 to 100 swing by 0.42 or more at t* = 0.958");
}

// The former examples/ts.dat: the curves left the chart box near the outlet, which swings too.
TEST(JudgementWords, FormerExampleLeftTheRange)
{
    TTankParameters p = PipeInletExample(6);
    p.InitialTemp = 5, p.InletTemp = 15, p.FlowRate = 36, p.TankVolume = 500, p.WaterDepth = 10;
    p.InletSize = 0.2f, p.Diffusivity = 0.0005f;
    const TObservedRun run = RunInputs(p);
    const std::string finding = Words(JudgementFindingWords(run.Judgement));
    EXPECT_TRUE(std::regex_match(finding, std::regex("θ reached 1\\.2[0-9] at node [0-9]+ at t\\* = [01]\\.[0-9]+: "
                                                     "the profile left the physical range; the outlet also oscillates from node to node")))
        << finding;

    const TDiagnosisWords words = RunDiagnosisWords(run.Judgement);
    EXPECT_EQ(words.Severity, TSeverity::Fail);
    EXPECT_EQ(Words(words.Summary), "After the run: " + finding);
}

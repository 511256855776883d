// The reference numbers of the model tests recomputed by the plain transcription of the model
// (tests/model/plain_tank_model.h), and the fast model held to the same bits on whole runs.
#include "tests/model/plain_tank_model.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "model/run_tally.h"
#include "model/tank_run.h"

#include "examples/example_tanks.h"
#include "tests/model/bit_pattern.h"

// The numbers whole_run_test.cpp and profile_advance_test.cpp hold the model to, with the same
// tolerances.
TEST(PlainTankModel, ReferenceRunNumbers)
{
    TPlainTankModel plain(PipeInletExample(20));
    EXPECT_EQ(plain.Ar_in, 0.014094067f);
    EXPECT_EQ(plain.K, 0.40000004f);
    EXPECT_EQ(plain.DepthRatio, 40.0f);
    EXPECT_EQ(plain.LimitTheta, 0.33333334f);

    plain.Step();
    EXPECT_EQ(plain.MixingNodes, 14);
    EXPECT_NEAR(plain.ThetaMix, 0.00711741, 5e-9);
    EXPECT_NEAR(plain.Theta(15), 0.000564944, 5e-10);

    while (plain.StepsDone < 200) plain.Step();
    EXPECT_EQ(plain.MixingNodes, 22);
    EXPECT_NEAR(plain.ThetaMix, 0.663943, 5e-7);
    EXPECT_NEAR(plain.Theta(23), 0.648029, 5e-7);
    EXPECT_NEAR(plain.Theta(25), 0.593147, 5e-7);

    double outletBefore = 0;
    while (plain.LimitStep == 0) {
        outletBefore = plain.Theta(100);
        plain.Step();
    }
    EXPECT_EQ(plain.LimitStep, 958);
    EXPECT_NEAR(outletBefore, 0.33090, 5e-6);
    EXPECT_NEAR(plain.Theta(100), 0.33464, 5e-6);
    EXPECT_NEAR(plain.LimitProfile[99], 0.33464f, 5e-6);
    EXPECT_NEAR(plain.Eta1, 0.91420f, 5e-6);
    EXPECT_NEAR(plain.Qs, 0.93016f, 5e-6);

    plain.RunToTheEnd();
    EXPECT_EQ(plain.MixingNodes, 54);
    EXPECT_NEAR(plain.ThetaMix, 0.962854, 5e-7);
    EXPECT_NEAR(plain.Theta(75), 0.931512, 5e-7);
    const double outletEnd[] = {0.9745, 0.5896, 0.9691, 0.5365, 0.9587, 0.4807};
    for (int i = 95; i <= 100; ++i) EXPECT_NEAR(plain.Theta(i), outletEnd[i - 95], 5e-5) << i;
    EXPECT_NEAR(plain.Theta(99), 0.958739, 5e-7);
    EXPECT_NEAR(plain.Theta(100), 0.480666, 5e-7);
    EXPECT_NEAR(plain.Snapshots[4][99], 0.480666f, 5e-7);
    EXPECT_NEAR(plain.Eta2, 0.92891f, 5e-6);

    // The fingerprints the model tests pin: nodes −1 to 102 after the last step, and the stored
    // profiles (the limit profile, then the five snapshots, entries 0 to 100 each).
    double nodes[104];
    for (int i = -1; i <= 102; ++i) nodes[i + 1] = plain.Theta(i);
    EXPECT_EQ(BitPattern(nodes, 104), 0xd81ab3a24f94186fu) << std::hex << BitPattern(nodes, 104);
    std::uint64_t bits = BitPattern(plain.LimitProfile.data(), 101);
    for (const TStoredProfile& row : plain.Snapshots) bits = BitPattern(row.data(), 101, bits);
    EXPECT_EQ(bits, 0xc0144ccbe91c9680u) << std::hex << bits;
}

// A limit of 30 °C (θ 0.66666669) is never passed: the outlet ends at 0.48067.
TEST(PlainTankModel, ReferenceRunNeverPassingTheHigherLimit)
{
    TPlainTankModel plain(PipeInletExample(30));
    plain.RunToTheEnd();
    EXPECT_EQ(plain.LimitTheta, 0.66666669f);
    EXPECT_EQ(plain.LimitStep, 0);
    EXPECT_NEAR(plain.Eta2, 0.92891f, 5e-6);
}

namespace {

struct SameBitsCase {
    const char* Name;
    TTankParameters Record;
};

void PrintTo(const SameBitsCase& c, std::ostream* os) { *os << c.Name; }

TTankParameters WithLimit(TTankParameters p, float limitTemp)
{
    p.LimitTemp = limitTemp;
    return p;
}

const SameBitsCase kSameBitsCases[] = {
    {"PipeReferenceRun", PipeInletExample(20)},
    {"PipeNeverPassing", PipeInletExample(30)},
    {"PipeCoarseGrid", OnGrid(PipeInletExample(20), 40, 200)},
    {"SlotExample", SlotInletExample()},
    {"SlotLowLimit", WithLimit(SlotInletExample(), 12)},
};

class PlainAgainstModel : public testing::TestWithParam<SameBitsCase> {};

}  // namespace

// The fast model (ordered sums, stencil runs, the layer worked out once per node count) stores
// to the bit what the plain transcription stores.
TEST_P(PlainAgainstModel, WholeRunStoresTheSameBits)
{
    const TTankParameters record = GetParam().Record;
    TPlainTankModel plain(record);
    plain.RunToTheEnd();

    TTankParameters params = record;
    auto results = std::make_unique<TTankResults>();
    TRunTally tally;
    RunTankModel(params, *results, [](const std::string&) {}, CountingInto(tally, {}));

    auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    EXPECT_EQ(bits(results->Ar_in), bits(plain.Ar_in));
    EXPECT_EQ(bits(results->K), bits(plain.K));
    EXPECT_EQ(bits(results->DepthRatio), bits(plain.DepthRatio));
    EXPECT_EQ(bits(results->LimitTheta), bits(plain.LimitTheta));
    EXPECT_EQ(tally.LimitStep, plain.LimitStep);
    EXPECT_EQ(bits(results->Qs), bits(plain.Qs));
    EXPECT_EQ(bits(results->Eta1), bits(plain.Eta1));
    EXPECT_EQ(bits(results->Eta2), bits(plain.Eta2));
    const int entries = record.TankDivisions + 1;
    EXPECT_EQ(BitPattern(results->LimitProfile.data(), entries), BitPattern(plain.LimitProfile.data(), entries));
    for (int row = 0; row < kSnapshotRows; ++row)
        EXPECT_EQ(BitPattern(results->Snapshots[row].data(), entries), BitPattern(plain.Snapshots[row].data(), entries))
            << "row " << row;
}

INSTANTIATE_TEST_SUITE_P(Runs, PlainAgainstModel, testing::ValuesIn(kSameBitsCases),
                         [](const testing::TestParamInfo<SameBitsCase>& info) { return std::string(info.param.Name); });

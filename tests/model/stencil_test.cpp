// The fast node update against the plain one (UpdateNodeReference: one operation per rounding,
// every store checked), bit for bit and node by node, on real profiles and on inputs built to sit
// where roundings are hardest.
//
// The suite compares a few million node updates. THERMOCLINE_LONG_CHECKS=1 in the environment
// compares more than 10^8: every step of the 1000 × 100000 run, and 4·10^7 adversarial nodes
// (about half a minute):
//   THERMOCLINE_LONG_CHECKS=1 build/tests/model/model_tests --gtest_filter='StencilAgainstReference.*'
#include "model/kernels/stencil.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "model/inlet_figures.h"
#include "model/profile_advance.h"
#include "model/kernels/single_rounding.h"
#include "model/kernels/stencil_head.h"
#include "model/kernels/stencil_reference.h"
#include "model/kernels/stencil_runs.h"

#include "examples/example_tanks.h"

namespace {

bool LongChecks()
{
    const char* value = std::getenv("THERMOCLINE_LONG_CHECKS");
    return value != nullptr && std::string(value) != "" && std::string(value) != "0";
}

template <typename Value>
std::uint64_t Bits(Value value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    return bits;
}

bool IsSubnormalSingle(std::uint64_t bits)
{
    return (bits & 0x7fffffffu) - 1u < 0x007fffffu;
}

// Nodes −1 to 1002 of a profile and the terms of nodes 0 to 1000, like the model's arrays.
struct NodeArrays {
    std::array<double, 1004> theta{};
    std::array<double, 1004> next{};
    std::array<float, 1001> diffusionPrev{};
    std::array<float, 1001> advectionPrev{};

    double* Theta() { return theta.data() + 1; }
    TStencilArrays View()
    {
        return {theta.data() + 1, next.data() + 1, diffusionPrev.data(), advectionPrev.data()};
    }
};

std::string Describe(const TStencil& s, NodeArrays& in, int i)
{
    char text[512];
    const double* t = in.Theta();
    std::snprintf(text, sizeof text,
                  "node %d: theta %a %a %a %a %a, prev %a %a, cD %La, cA %La, dt %a", i, t[i - 2],
                  t[i - 1], t[i], t[i + 1], t[i + 2], double(in.diffusionPrev[i]),
                  double(in.advectionPrev[i]), s.DiffusionCoefficient, s.AdvectionCoefficient,
                  double(s.TimeStep));
    return text;
}

// Updates first..last with UpdateNodeRange and each node on its own with the reference, from the
// same inputs. A node the reference refuses with EOverflow must have stored something infinite;
// every other node must have stored the same three values to the bit.
struct Compared {
    std::int64_t nodes = 0;
    std::int64_t subnormalTerms = 0;  // nodes that stored a subnormal single
    std::int64_t overflows = 0;       // nodes the reference refused
    Compared& operator+=(const Compared& c)
    {
        nodes += c.nodes;
        subnormalTerms += c.subnormalTerms;
        overflows += c.overflows;
        return *this;
    }
};

Compared ExpectSameAsReference(const TStencil& s, NodeArrays& input, int first, int last)
{
    Compared compared;
    NodeArrays fast = input;
    NodeArrays plain = input;
    const bool finite = UpdateNodeRange(s, fast.View(), first, last);
    bool overflowed = false;
    int failures = 0;
    for (int i = first; i <= last && failures < 5; ++i) {
        bool refused = false;
        try {
            UpdateNodeReference(s, plain.View(), i);
        } catch (const EOverflow&) {
            refused = true;
        }
        const double next = fast.next[i + 1];
        const float d = fast.diffusionPrev[i], a = fast.advectionPrev[i];
        compared.subnormalTerms += IsSubnormalSingle(Bits(d)) || IsSubnormalSingle(Bits(a));
        if (refused) {
            ++compared.overflows;
            overflowed = true;
            if (std::isfinite(next) && std::isfinite(d) && std::isfinite(a)) {
                ADD_FAILURE() << "overflow not stored, " << Describe(s, input, i);
                ++failures;
            }
        } else if (Bits(next) != Bits(plain.next[i + 1]) || Bits(d) != Bits(plain.diffusionPrev[i]) ||
                   Bits(a) != Bits(plain.advectionPrev[i])) {
            ADD_FAILURE() << Describe(s, input, i) << "\n  fast  " << std::hexfloat << next << " "
                          << d << " " << a << "\n  plain " << plain.next[i + 1] << " "
                          << plain.diffusionPrev[i] << " " << plain.advectionPrev[i];
            ++failures;
        }
    }
    if (finite == overflowed)
        for (int i = first; i <= last; ++i)
            if (!std::isfinite(fast.next[i + 1]) || !std::isfinite(fast.diffusionPrev[i]) ||
                !std::isfinite(fast.advectionPrev[i]))
                ADD_FAILURE() << "not finite: " << Describe(s, input, i) << " " << fast.next[i + 1];
    EXPECT_EQ(finite, !overflowed) << "nodes " << first << " to " << last;
    compared.nodes = last - first + 1;
    return compared;
}

// Inputs that sit where the roundings are hardest, mixed with ordinary and extreme values.
class AdversarialNodes {
public:
    explicit AdversarialNodes(std::uint64_t seed) : random_(seed) {}

    // A range of nodes [1, last] in `arrays` and a stencil for them.
    TStencil Fill(NodeArrays& arrays, int& last)
    {
        TStencil s = Stencil();
        last = 1 + int(Below(1000));
        for (int j = -1; j <= last + 2; ++j) arrays.Theta()[j] = Theta();
        for (int j = 0; j <= last; ++j) {
            arrays.diffusionPrev[j] = Term();
            arrays.advectionPrev[j] = Term();
        }
        // Some ranges end in the zero tail ahead of a front, with signed zeros around it.
        if (Below(4) == 0) {
            const int zeroFrom = 1 + int(Below(unsigned(last) + 2));
            for (int j = zeroFrom; j <= last + 2; ++j) arrays.Theta()[j] = Below(50) ? 0.0 : -0.0;
            for (int j = zeroFrom; j <= last; ++j) {
                arrays.diffusionPrev[j] = Below(50) ? 0.0f : -0.0f;
                arrays.advectionPrev[j] = Below(50) ? 0.0f : (Below(2) ? -0.0f : 1e-45f);
            }
        }
        for (int i = 1; i <= last; ++i)
            if (Below(3) == 0) Craft(s, arrays, i);
        return s;
    }

private:
    std::uint64_t Below(std::uint64_t n) { return random_() % n; }
    double Uniform() { return std::uniform_real_distribution<double>(-1, 1)(random_); }
    double Power(int low, int high) { return std::ldexp(1.0, low + int(Below(unsigned(high - low + 1)))); }

    double Theta()
    {
        switch (Below(10)) {
        case 0: return Below(2) ? 0.0 : -0.0;
        case 1: return Uniform() * Power(-1074, -1000);  // down to subnormal doubles
        case 2: return Uniform() * Power(-200, -20);     // the far tail of a front
        case 3: return Uniform() * Power(1000, 1023);    // 16θ overflowing the double range
        case 4: return Uniform() * Power(-60, 200);
        case 5: return std::nextafter(1.0, Below(2) ? 2.0 : 0.0) * (Below(2) ? 1 : -1);
        default: return Uniform();                       // a profile's own scale
        }
    }

    float Term()
    {
        switch (Below(8)) {
        case 0: return Below(2) ? 0.0f : -0.0f;
        case 1:  // a subnormal single of any exponent
            return float(std::ldexp(double(1 + Below(1u << 23)), -149 - int(Below(23)))) *
                   (Below(2) ? 1 : -1);
        case 2: return float(Uniform()) * float(Power(-126, -100));
        case 3: return float(Uniform()) * float(Power(100, 127));
        default: return float(Uniform() * Power(-10, 10));
        }
    }

    TStencil Stencil()
    {
        TStencil s;
        const int kind = int(Below(7));
        auto coefficient = [&]() -> Extended {
            switch (kind) {
            case 0: return Extended(Power(-30, 30));                       // exact targets below
            case 1: return std::ldexp(Extended(Uniform()) + Extended(Uniform()) * 0x1p-60L, 5);
            case 2: return Extended(Uniform()) * Power(-300, 300);
            case 3: return Below(3) ? 0.0L : -0.0L;
            case 4: return Extended(Uniform()) * 0x1p-1000L;  // too small for the kernel's bounds
            default: return Extended(1 + Below(100)) / Extended(1 + Below(1000));  // model-like
            }
        };
        s.DiffusionCoefficient = coefficient();
        s.AdvectionCoefficient = coefficient();
        switch (Below(4)) {
        case 0: s.TimeStep = 1.0f / float(1 + Below(200000)); break;
        case 1: s.TimeStep = float(Power(-130, 10)); break;  // halves that are not normal singles
        case 2: s.TimeStep = float(Uniform()) * 100; break;
        default: s.TimeStep = 0.001f;
        }
        return s;
    }

    // A product that lands next to a hard rounding point: a single midpoint, the subnormal grid
    // of every exponent, the bounds of the normal range, the way to zero or infinity.
    Extended Target()
    {
        const Extended sign = Below(2) ? 1 : -1;
        const int exponent = int(Below(26)) - 151;  // 2^-151 to 2^-126
        Extended base;
        switch (Below(7)) {
        case 0: base = std::ldexp(Extended(2 * Below(1u << 24) + 1), -150); break;  // subnormal midpoints
        case 1: base = std::ldexp(Extended(1 + Below(1u << 23)), exponent - 22); break;
        case 2: base = 0x1p-150L; break;                                              // tie to zero
        case 3: base = 0x1.fffffep-127L; break;                                       // up to 2^-126
        case 4: base = 0x1.ffffffp127L; break;                                        // to infinity
        case 5: base = std::ldexp(Extended(2 * Below(1u << 23) + (1u << 24) + 1), int(Below(200)) - 120);
                break;                                                                 // normal midpoints
        default: base = std::ldexp(Extended(1 + Below(1u << 30)), exponent - 30);
        }
        const int offset = int(Below(7)) - 3;  // a few last places of the 64-bit significand away
        return sign * (base + offset * std::ldexp(1.0L, std::ilogb(base) - 63));
    }

    // Node i's window set so that one of its products is exactly Target() (for a power-of-two
    // coefficient; close to it for others), or its new value lies next to a double midpoint.
    void Craft(const TStencil& s, NodeArrays& arrays, int i)
    {
        double* t = arrays.Theta();
        const int what = int(Below(3));
        if (what < 2) {
            const Extended c = what == 0 ? s.DiffusionCoefficient : s.AdvectionCoefficient;
            if (c == 0) return;
            const Extended sum = Target() / c;  // the sum the window must form
            const double high = double(sum);
            const double low = double(sum - high);
            if (!std::isfinite(high / 8) || !std::isfinite(low)) return;  // profiles are finite
            t[i] = t[i + 1] = t[i + 2] = Below(2) ? 0.0 : -0.0;
            if (what == 0) {  // 16θ[i−1] − θ[i−2]
                t[i - 1] = high / 16;
                t[i - 2] = -low;
            } else {          // θ[i−2] − 8θ[i−1]
                t[i - 1] = -high / 8;
                t[i - 2] = low;
            }
            return;
        }
        // A flat window makes both sums zero; the previous terms then move θ by a chosen step
        // of half a double's last place, give or take bits below the extended precision.
        const double flat = std::ldexp(1.0 + double(Below(1u << 30)) * 0x1p-52, int(Below(200)) - 80);
        for (int j = i - 2; j <= i + 2; ++j) t[j] = flat;
        const int below[] = {0, 10, 11, 12, 13, 20, 23};
        const double step = std::ldexp(1.0, std::ilogb(flat) - 53) *
                            (1 + (Below(2) ? 1 : -1) * std::ldexp(1.0, -below[Below(7)] - 1));
        const double halfDt = double(s.TimeStep) / 2;
        const float previous = float(-step / halfDt);
        if (!std::isfinite(previous)) return;  // previous terms are always finite
        arrays.diffusionPrev[i] = previous;
        arrays.advectionPrev[i] = 0.0f;
    }

    std::mt19937_64 random_;
};

TTankParameters LongPipeRun()
{
    TTankParameters p = OnGrid(PipeInletExample(20), 1000, 100000);
    p.Diffusivity = 0.0004f;
    return p;
}

}  // namespace

// The rounding of the tail nodes against the unit's own conversion, on every subnormal exponent,
// its midpoints and their neighbours in the 64-bit significand, and the edges of the range.
TEST(RoundToSingle, MatchesTheUnitOnEverySubnormalExponent)
{
    std::mt19937_64 random(11);
    int checked = 0;
    for (int exponent = -152; exponent <= -120; ++exponent) {
        for (int n = 0; n < 2000; ++n) {
            const Extended significand =
                1 + Extended(random() >> 1) * 0x1p-63L;  // [1, 2) with all 64 bits in use
            Extended x = std::ldexp(significand, exponent);
            if (n % 4 == 1) x = std::ldexp(Extended(2 * (random() % (1u << 23)) + 1), -150);
            if (n % 4 == 2) x = std::nextafter(x, 0.0L);
            if (n % 8 == 3) x = std::nextafter(std::ldexp(Extended(2 * (random() % (1u << 23)) + 1), -150), 1.0L);
            if (n % 2) x = -x;
            const TRoundedSingle rounded = RoundToSingle(x);
            const float unit = static_cast<float>(x);
            ASSERT_EQ(rounded.Bits, Bits(unit)) << std::hexfloat << double(x);
            ASSERT_EQ(Bits(double(rounded.Value)), Bits(double(unit)));
            ASSERT_EQ(Bits(double(ExtendedOfSingleBits(rounded.Bits))), Bits(double(unit)));
            ++checked;
        }
    }
    for (const Extended edge : {0.0L, -0.0L, 0x1p-150L, -0x1p-150L, 0x1.0000000000000002p-150L,
                                0x1.fffffffffffffffep-151L, 0x1.fffffep-127L, 0x1.ffffffp-127L,
                                0x1.fffffefffffffffep-127L, 0x1p-126L, 0x1.ffffffp127L, 1e-4000L}) {
        EXPECT_EQ(RoundToSingle(edge).Bits, Bits(static_cast<float>(edge))) << double(edge);
        EXPECT_EQ(std::signbit(RoundToSingle(edge).Value), std::signbit(edge));
    }
    EXPECT_GT(checked, 60000);
}

// Every step of the long run checked in the long mode, every 25th in the suite: the profile,
// the previous terms and the boundary entries are the model's own, the far tail included.
TEST(StencilAgainstReference, RealProfilesOfTheLongRun)
{
    const TTankParameters params = LongPipeRun();
    TTankResults results;
    const TStepSizes steps = ComputeInletFigures(params, results, [](const std::string&) {});
    const TStencil s = MakeStencil(results.K, results.DepthRatio, steps.GridStep, steps.TimeStep);
    TProfileAdvance advance(params, results, steps);
    advance.ResetProfiles();
    const int every = LongChecks() ? 1 : 25;
    const int nx = params.TankDivisions;
    std::int64_t compared = 0, updated = 0, inHead = 0;
    NodeArrays before;
    for (int step = 1; step <= params.TimeDivisions; ++step) {
        const bool check = step % every == 0;
        if (check) {
            const TProfileState& state = advance.State();
            std::memcpy(before.theta.data(), state.Theta() - 1, sizeof before.theta);
            before.diffusionPrev = state.DiffusionPrev;
            before.advectionPrev = state.AdvectionPrev;
        }
        advance.AdvanceProfile(step);
        const std::int32_t edge = advance.LastMixingLayer().MixingNodes;
        if (!check || edge >= nx - 1) continue;
        // The boundary entries as the step sets them before its update.
        double* t = before.Theta();
        const double m = advance.LastMixingLayer().ThetaMix;
        t[nx + 1] = t[nx - 1];
        t[nx + 2] = t[nx - 2];
        t[edge] = m;
        t[edge - 1] = StoreDouble(2.0L * m - Extended(t[edge + 1]));
        NodeArrays plain = before;
        const TProfileState& after = advance.State();
        for (int i = edge + 1; i <= nx; ++i) {
            UpdateNodeReference(s, plain.View(), i);
            ASSERT_EQ(Bits(after.Theta()[i]), Bits(plain.next[i + 1])) << "step " << step << ", " << Describe(s, before, i);
            ASSERT_EQ(Bits(after.DiffusionPrev[i]), Bits(plain.diffusionPrev[i])) << "step " << step << ", node " << i;
            ASSERT_EQ(Bits(after.AdvectionPrev[i]), Bits(plain.advectionPrev[i])) << "step " << step << ", node " << i;
        }
        compared += nx - edge;
        updated += nx - edge;
        inHead += LastOfHead(before.View(), HeadBounds(s), edge + 1, nx) - edge;
        // The same inputs once more through UpdateNodeRange alone.
        if (step % (every * 40) == 0) compared += ExpectSameAsReference(s, before, edge + 1, nx).nodes;
    }
    RecordProperty("nodes", std::to_string(compared));
    EXPECT_GT(compared, LongChecks() ? 65'000'000 : 2'500'000);
    // The fast path carries the run: the rest is the front's far tail and the zeros beyond it.
    EXPECT_GT(inHead, updated / 2);
}

TEST(StencilAgainstReference, AdversarialNodes)
{
    AdversarialNodes nodes(2026);
    const std::int64_t wanted = LongChecks() ? 40'000'000 : 2'000'000;
    Compared compared;
    NodeArrays arrays;
    while (compared.nodes < wanted) {
        int last = 0;
        const TStencil s = nodes.Fill(arrays, last);
        compared += ExpectSameAsReference(s, arrays, 1, last);
        if (HasFailure()) break;
    }
    // The inputs keep reaching the hard cases.
    EXPECT_GT(compared.subnormalTerms, compared.nodes / 100);
    EXPECT_GT(compared.overflows, compared.nodes / 1000);
    RecordProperty("nodes", std::to_string(compared.nodes));
    RecordProperty("subnormal_terms", std::to_string(compared.subnormalTerms));
    RecordProperty("overflows", std::to_string(compared.overflows));
}

// The assembly kernel and its C++ form stop at the same nodes and store the same bits; the nodes
// they stop at are left to UpdateAnyNode, which must agree with both.
TEST(StencilAgainstReference, KernelMatchesItsPortableForm)
{
    AdversarialNodes nodes(7);
    for (int round = 0; round < 300; ++round) {
        NodeArrays arrays;
        int last = 0;
        TStencil s = nodes.Fill(arrays, last);
        s.TimeStep = 0.001f;
        std::array<double, 1002> eight{}, sixteen{};
        for (int j = 0; j <= last + 1; ++j) {
            eight[j] = 8 * arrays.Theta()[j];
            sixteen[j] = 16 * arrays.Theta()[j];
        }
        const TRegularRun run{eight.data(), sixteen.data(), s.TimeStep / 2};
        NodeArrays kernel = arrays, portable = arrays;
        for (int i = 1; i <= last;) {
            const int stop = UpdateRegularRun(s, run, kernel.View(), i, last);
            ASSERT_EQ(stop, UpdateRegularRunPortable(s, run, portable.View(), i, last));
            if (stop > last) break;
            UpdateAnyNode(s, kernel.View(), stop);
            UpdateAnyNode(s, portable.View(), stop);
            i = stop + 1;
        }
        for (int i = 1; i <= last; ++i) {
            ASSERT_EQ(Bits(kernel.next[i + 1]), Bits(portable.next[i + 1])) << Describe(s, arrays, i);
            ASSERT_EQ(Bits(kernel.diffusionPrev[i]), Bits(portable.diffusionPrev[i]));
            ASSERT_EQ(Bits(kernel.advectionPrev[i]), Bits(portable.advectionPrev[i]));
        }
    }
}

// A tail of exact zeros is not computed but must still read as zeros, and negative coefficients
// (−0 terms) or a −0 in the window must keep the tail computed.
TEST(StencilAgainstReference, ZeroTailAndSignedZeros)
{
    for (const Extended sign : {1.0L, -1.0L}) {
        for (const double zero : {0.0, -0.0}) {
            NodeArrays arrays;
            arrays.next.fill(7.0);  // whatever the buffer held before
            for (int j = 1; j <= 40; ++j) arrays.Theta()[j] = 1.0 / j;
            arrays.Theta()[60] = zero;
            TStencil s;
            s.DiffusionCoefficient = sign * 20.75L;
            s.AdvectionCoefficient = 83.5L;
            s.TimeStep = 0.001f;
            ExpectSameAsReference(s, arrays, 3, 1000);
            EXPECT_FALSE(HasFailure()) << "coefficient sign " << double(sign) << ", zero " << zero;
        }
    }
}

// Profiles of one scale each, swept over the whole double range for coefficients of very different
// sizes: where θ meets the head's bounds, products land next to 2^-125 or overflow. Smooth, flat
// (zero sums) and one-ulp-kinked windows, with now and then a previous term that is zero,
// subnormal or at the edge of the normal range.
TEST(StencilAgainstReference, HeadAtTheEdgesOfItsBounds)
{
    const struct {
        Extended diffusion, advection;
    } coefficients[] = {
        {23.148148148148148148L, 83.333333333333333333L},  // the long run's
        {0x1.8p-890L, 0x1p-889L},                           // smallest the kernel takes
        {0x1.2p-880L, 0.0L},
        {1e-3L, 1e5L},
        {0x1.fffffffffffffffep100L, 0x1p-100L},
        {0x1.4p600L, -3.0L},
        {-0.75L, 0x1.3p-20L},
    };
    std::mt19937_64 random(5);
    auto fraction = [&] { return double(random() >> 12) * 0x1p-52; };
    std::int64_t nodes = 0, inHead = 0, overflows = 0;
    for (const auto& c : coefficients) {
        TStencil s;
        s.DiffusionCoefficient = c.diffusion;
        s.AdvectionCoefficient = c.advection;
        s.TimeStep = 0.001f;
        for (int exponent = -1074; exponent <= 1023; exponent += 3) {
            NodeArrays arrays;
            double* t = arrays.Theta();
            const int last = 96;
            for (int j = -1; j <= last + 2; ++j) {
                const int shape = j / 16 % 3;
                const double scale = std::ldexp(1.0, exponent - int(random() % 3));
                if (shape == 0) t[j] = (1 + fraction()) * scale * ((j / 5) % 2 ? 1 : -1);  // rough
                if (shape == 1) t[j] = scale;                                                // flat
                if (shape == 2) t[j] = j % 7 ? scale : std::nextafter(scale, 2 * scale);     // kinked
            }
            for (int i = 0; i <= last; ++i) {
                arrays.diffusionPrev[i] = float(1 + fraction()) * 1e-3f;
                arrays.advectionPrev[i] = -float(fraction());
            }
            const float oddTerms[] = {0.0f, -0.0f, FLT_MIN, std::nextafter(FLT_MIN, 0.0f), 0x1p-149f};
            if (exponent % 2) {
                arrays.diffusionPrev[1 + random() % last] = oddTerms[random() % 5];
                arrays.advectionPrev[1 + random() % last] = oddTerms[random() % 5];
            }
            inHead += LastOfHead(arrays.View(), HeadBounds(s), 1, last);
            const Compared compared = ExpectSameAsReference(s, arrays, 1, last);
            nodes += compared.nodes;
            overflows += compared.overflows;
            if (HasFailure()) return;
        }
    }
    // Both sides of both bounds were reached.
    EXPECT_GT(inHead, nodes / 50);
    EXPECT_LT(inHead, nodes * 9 / 10);
    EXPECT_GT(overflows, 1000);
}

// Where the head ends, for every position of the first node that spoils it: SSE blocks of four,
// the lane found in a block, and the nodes after the last full block.
TEST(StencilHead, EndsBeforeTheFirstNodeOutOfBounds)
{
    TStencil s;
    s.DiffusionCoefficient = 23.148148148148148148L;
    s.AdvectionCoefficient = 83.333333333333333333L;
    s.TimeStep = 0.001f;
    const THeadBounds bounds = HeadBounds(s);
    const int first = 5;
    for (int last = first; last <= first + 13; ++last) {
        NodeArrays clean;
        for (int j = -1; j <= 1002; ++j) clean.Theta()[j] = 0.25 + j * 0x1p-20;
        clean.diffusionPrev.fill(2e-3f);
        clean.advectionPrev.fill(-5e-4f);
        EXPECT_EQ(LastOfHead(clean.View(), bounds, first, last), last);
        for (int at = first - 2; at <= last + 2; ++at) {
            // A θ out of bounds ends the head before the first node whose window holds it.
            const int lastWithout = std::min(last, at - 3);
            for (const double spoiler : {0.0, -0.0, 0x1p-200, 0x1p900, double(INFINITY), double(NAN)}) {
                NodeArrays a = clean;
                a.Theta()[at] = spoiler;
                EXPECT_EQ(LastOfHead(a.View(), bounds, first, last), std::max(first - 1, lastWithout))
                    << "theta " << spoiler << " at " << at << ", last " << last;
            }
            if (at < first || at > last) continue;
            // A previous term that is not a normal single ends it before its own node.
            for (const float spoiler : {0.0f, -0.0f, 0x1p-140f, -FLT_MIN / 2, INFINITY}) {
                NodeArrays d = clean, v = clean;
                d.diffusionPrev[at] = spoiler;
                v.advectionPrev[at] = spoiler;
                EXPECT_EQ(LastOfHead(d.View(), bounds, first, last), at - 1) << spoiler << " at " << at;
                EXPECT_EQ(LastOfHead(v.View(), bounds, first, last), at - 1) << spoiler << " at " << at;
            }
        }
    }
    // Coefficients whose bounds leave the double range admit no node.
    s.AdvectionCoefficient = 0x1p1200L;
    NodeArrays any;
    any.Theta()[3] = 1;
    EXPECT_EQ(LastOfHead(any.View(), HeadBounds(s), 5, 20), 4);
}

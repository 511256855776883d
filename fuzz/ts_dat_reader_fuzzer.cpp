// ts.dat's reader: any bytes, delivered in chunks of any size, give the record that reading the
// whole text at once gives, and exactly what the reference reader (strtof on each number's full
// text) gives.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files/parameter_file.h"
#include "whole_text_scanf.h"

namespace {

// Fields compared by their bits, so that -0 and 0 differ.
bool SameRecord(const TTankParameters& a, const TTankParameters& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TTankParameters Filled()
{
    TTankParameters p;
    std::memset(&p, 0, sizeof p);
    p.InletType = p.TankDivisions = p.TimeDivisions = -7;
    for (float* f : {&p.InitialTemp, &p.InletTemp, &p.LimitTemp, &p.FlowRate, &p.TankVolume,
                     &p.WaterDepth, &p.InletSize, &p.WeirWidth, &p.Diffusivity})
        *f = 7.5f;
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    // The first byte picks how many bytes each refill hands over: 1 to 256.
    const std::size_t chunk = std::size_t{data[0]} + 1;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    TTankParameters streamed = Filled();
    std::size_t offset = 0;
    TScanfReader reader([&](char* buffer, std::size_t capacity) {
        std::size_t n = std::min({capacity, chunk, text.size() - offset});
        std::memcpy(buffer, text.data() + offset, n);
        offset += n;
        return n;
    });
    ReadParameters(reader, streamed);

    TTankParameters whole = Filled();
    TScanfReader wholeReader(text);
    ReadParameters(wholeReader, whole);

    TTankParameters reference = Filled();
    ReadParametersFromWholeText(text, reference);

    if (!SameRecord(streamed, whole) || !SameRecord(streamed, reference)) std::abort();
    return 0;
}

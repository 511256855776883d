// The cases of a study: base inputs, up to three varied ones, every combination (full factorial).
// Cases are numbered from 1 like nested loops over the variations in the order they were given,
// the last one varying fastest. A shard K/N holds the cases whose number is K modulo N.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/records/input_fields.h"
#include "platform/errors.h"

// A study's flags that cannot be used as they are; the text names the flag and the fault.
class EStudyUsage : public Exception {
public:
    using Exception::Exception;
};

struct TVariation {
    TInputField Field;
    std::vector<std::string> Values;  // texts as they would be typed into the field's edit
};

// "NAME=START:STOP:STEP" (plain decimals; STOP is included when the steps meet it) or
// "NAME=v1,v2,…". InletType takes pipe/slot or 0/1, as a list only. Throws EStudyUsage.
TVariation ParseVariation(std::string_view flagValue);

struct TShard {
    std::int64_t Index = 1;  // K, 1 to N
    std::int64_t Count = 1;  // N

    bool Holds(std::int64_t caseNumber) const { return caseNumber % Count == Index % Count; }
};

// "K/N" with 1 <= K <= N. Throws EStudyUsage.
TShard ParseShard(std::string_view flagValue);

class TCaseGrid {
public:
    TCaseGrid(TInputTexts base, std::vector<TVariation> variations);

    std::int64_t CaseCount() const;
    // The inputs of case 1 to CaseCount().
    TInputTexts CaseInputs(std::int64_t caseNumber) const;
    // The value each variation takes in that case, in the variations' order.
    std::vector<std::string> VariedValues(std::int64_t caseNumber) const;
    const std::vector<TVariation>& Variations() const { return variations_; }

private:
    TInputTexts base_;
    std::vector<TVariation> variations_;
};

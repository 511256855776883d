// What a study may ask for, checked the same way by the sweep command and the study dialog before
// anything runs: each input varied once, and a very large study only when the user agrees.
#pragma once

#include <cstdint>
#include <span>

#include "model/records/input_fields.h"
#include "study/case_grid.h"

// More cases than this run only with consent (--yes, or the dialog's question): they may take hours.
inline constexpr std::int64_t kCasesWithoutConsent = 100'000;

inline bool NeedsConsent(std::int64_t caseCount) { return caseCount > kCasesWithoutConsent; }

// True when one of the variations varies `field` already.
bool IsVaried(std::span<const TVariation> variations, TInputField field);

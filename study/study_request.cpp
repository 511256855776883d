/*
 * Reports whether any given variation already varies that input field.
 */
#include "study/study_request.h"

#include <algorithm>

bool IsVaried(std::span<const TVariation> variations, TInputField field)
{
    return std::ranges::any_of(variations, [field](const TVariation& v) { return v.Field == field; });
}

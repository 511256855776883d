// The twelve inputs of a run by the names of the parameter record, in the order the window's
// edits hold them: what a study may vary.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class TInputField {
    InletType,
    TankDivisions,
    TimeDivisions,
    InitialTemp,
    InletTemp,
    LimitTemp,
    FlowRate,
    TankVolume,
    WaterDepth,
    InletSize,
    WeirWidth,
    Diffusivity,
};

constexpr int kInputFieldCount = 12;

constexpr std::array<TInputField, kInputFieldCount> kInputFields = {
    TInputField::InletType,  TInputField::TankDivisions, TInputField::TimeDivisions, TInputField::InitialTemp,
    TInputField::InletTemp,  TInputField::LimitTemp,     TInputField::FlowRate,      TInputField::TankVolume,
    TInputField::WaterDepth, TInputField::InletSize,     TInputField::WeirWidth,     TInputField::Diffusivity};

// "TankDivisions" for TInputField::TankDivisions.
std::string_view InputFieldName(TInputField field);

// The field of that name, whatever its letters' case; nothing for an unknown name.
std::optional<TInputField> InputFieldNamed(std::string_view name);

// Texts for every input, as typed into the window; InletType holds "0" (pipe) or "1" (slot/weir).
using TInputTexts = std::array<std::string, kInputFieldCount>;

inline std::string& TextOf(TInputTexts& texts, TInputField field) { return texts[static_cast<int>(field)]; }
inline const std::string& TextOf(const TInputTexts& texts, TInputField field)
{
    return texts[static_cast<int>(field)];
}

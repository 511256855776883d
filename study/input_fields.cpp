/*
 * Maps each of the twelve input fields to its record name and back. The lookup by name ignores
 * letter case, so tankdivisions finds TankDivisions.
 */
#include "study/input_fields.h"

#include <algorithm>
#include <cctype>

std::string_view InputFieldName(TInputField field)
{
    switch (field) {
    case TInputField::InletType: return "InletType";
    case TInputField::TankDivisions: return "TankDivisions";
    case TInputField::TimeDivisions: return "TimeDivisions";
    case TInputField::InitialTemp: return "InitialTemp";
    case TInputField::InletTemp: return "InletTemp";
    case TInputField::LimitTemp: return "LimitTemp";
    case TInputField::FlowRate: return "FlowRate";
    case TInputField::TankVolume: return "TankVolume";
    case TInputField::WaterDepth: return "WaterDepth";
    case TInputField::InletSize: return "InletSize";
    case TInputField::WeirWidth: return "WeirWidth";
    case TInputField::Diffusivity: return "Diffusivity";
    }
    // Reached only for a value outside the enum's listed members.
    return "";
}

std::optional<TInputField> InputFieldNamed(std::string_view name)
{
    const auto sameLetters = [](std::string_view a, std::string_view b) {
        // std::equal given both ends compares lengths too, so a prefix such as Inlet matches no
        // field.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
        });
    };
    for (TInputField field : kInputFields)
        if (sameLetters(InputFieldName(field), name)) return field;
    return std::nullopt;
}

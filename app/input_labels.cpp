/*
 * Maps each TInputField to its form label and unit, and builds axis titles and legend texts from
 * the field name and unit. A value outside the enumeration gets an empty label and unit.
 */
#include "app/input_labels.h"

std::string_view InputFormLabel(TInputField field)
{
    switch (field) {
    case TInputField::InletType: return "円管入力 / スロット・せき入力";
    case TInputField::TankDivisions: return "槽分割数";
    case TInputField::TimeDivisions: return "時間分割数";
    case TInputField::InitialTemp: return "槽内初期温度 ℃";
    case TInputField::InletTemp: return "入力温度 ℃";
    case TInputField::LimitTemp: return "送水限界温度 ℃";
    case TInputField::FlowRate: return "流量 m3/h";
    case TInputField::TankVolume: return "槽容量 m3";
    case TInputField::WaterDepth: return "槽水深 m";
    case TInputField::InletSize: return "円管直径 m / せき高さ m";
    case TInputField::WeirWidth: return "せき幅 m";
    case TInputField::Diffusivity: return "温度伝導率 m2/h";
    }
    return "";
}

std::string_view InputUnit(TInputField field)
{
    switch (field) {
    case TInputField::InletType:
    case TInputField::TankDivisions:
    case TInputField::TimeDivisions: return "";
    case TInputField::InitialTemp:
    case TInputField::InletTemp:
    case TInputField::LimitTemp: return "°C";
    case TInputField::FlowRate: return "m³/h";
    case TInputField::TankVolume: return "m³";
    case TInputField::WaterDepth:
    case TInputField::InletSize:
    case TInputField::WeirWidth: return "m";
    case TInputField::Diffusivity: return "m²/h";
    }
    return "";
}

std::string InputAxisTitle(TInputField field)
{
    const std::string name(InputFieldName(field));
    if (field == TInputField::InletType) return name + " (0 pipe, 1 slot/weir)";
    const std::string_view unit = InputUnit(field);
    // A field without a unit gets "[-]"; for example, a division count reads "<name> [-]".
    return name + " [" + (unit.empty() ? std::string("-") : std::string(unit)) + "]";
}

std::string InputValueLabel(TInputField field, const std::string& value)
{
    const std::string name(InputFieldName(field));
    // Only "0" reads as pipe; any other value reads as slot.
    if (field == TInputField::InletType) return name + (value == "0" ? " pipe" : " slot");
    const std::string_view unit = InputUnit(field);
    // Without a unit no trailing space is added, so a count reads "<name> 200".
    return name + " " + value + (unit.empty() ? "" : " " + std::string(unit));
}

/*
 * Keeps one row per input field and answers every question about a field from that row: its output
 * name, the form place it has for an inlet type, and its value as text. InputFieldInfo indexes the
 * rows by the enum's value. The name and edit lookups scan all rows. The text functions reach the
 * record's value through the row's member pointer, chosen by Kind.
 */
#include "model/records/input_fields.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/conversions.h"

namespace {

using P = TTankParameters;
constexpr TInputKind kReal = TInputKind::Real;

// Rows must stay in TInputField's order, because InputFieldInfo indexes by the enum's value. An
// Edit of 0 marks a place that does not read the field, which is how the weir width goes unread
// for a pipe inlet.
constexpr TInputFieldInfo kTable[kInputFieldCount] = {
    {TInputField::InletType, "inlet_type", "InletType", TInputKind::InletChoice, &P::InletType, nullptr, 0, 0, "",
     {0, "円管入力"}, {0, "スロット・せき入力"}},
    {TInputField::TankDivisions, "tank_divisions", "TankDivisions", TInputKind::Integer, &P::TankDivisions, nullptr, 0,
     0, "", {1, "槽分割数"}, {1, "槽分割数"}},
    {TInputField::TimeDivisions, "time_divisions", "TimeDivisions", TInputKind::Integer, &P::TimeDivisions, nullptr, 0,
     0, "", {2, "時間分割数"}, {2, "時間分割数"}},
    {TInputField::InitialTemp, "initial_temp_degC", "InitialTemp", kReal, nullptr, &P::InitialTemp, 5, 1, "°C",
     {3, "槽内初期温度 ℃"}, {3, "槽内初期温度 ℃"}},
    {TInputField::InletTemp, "inlet_temp_degC", "InletTemp", kReal, nullptr, &P::InletTemp, 5, 1, "°C",
     {4, "入力温度 ℃"}, {4, "入力温度 ℃"}},
    {TInputField::LimitTemp, "limit_temp_degC", "LimitTemp", kReal, nullptr, &P::LimitTemp, 5, 1, "°C",
     {5, "送水限界温度 ℃"}, {5, "送水限界温度 ℃"}},
    {TInputField::FlowRate, "flow_rate_m3_per_h", "FlowRate", kReal, nullptr, &P::FlowRate, 8, 3, "m³/h",
     {6, "流量 m3/h"}, {6, "流量 m3/h"}},
    {TInputField::TankVolume, "tank_volume_m3", "TankVolume", kReal, nullptr, &P::TankVolume, 8, 3, "m³",
     {7, "槽容量 m3"}, {7, "槽容量 m3"}},
    {TInputField::WaterDepth, "water_depth_m", "WaterDepth", kReal, nullptr, &P::WaterDepth, 8, 3, "m",
     {8, "槽水深 m"}, {8, "槽水深 m"}},
    {TInputField::InletSize, "inlet_size_m", "InletSize", kReal, nullptr, &P::InletSize, 8, 3, "m",
     {9, "円管直径 m"}, {10, "せき高さ m"}},
    {TInputField::WeirWidth, "weir_width_m", "WeirWidth", kReal, nullptr, &P::WeirWidth, 8, 3, "m",
     {0, "せき幅 m"}, {11, "せき幅 m"}},
    {TInputField::Diffusivity, "diffusivity_m2_per_h", "Diffusivity", kReal, nullptr, &P::Diffusivity, 8, 4, "m²/h",
     {12, "温度伝導率 m2/h"}, {12, "温度伝導率 m2/h"}},
};

bool SameLetters(std::string_view a, std::string_view b)
{
    // The four-iterator std::equal is false when lengths differ, so "FlowRates" never matches
    // "FlowRate". Casting to unsigned char keeps tolower's argument in its allowed range.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

const TInputFieldInfo& InputFieldInfo(TInputField field) { return kTable[static_cast<int>(field)]; }

std::string_view InputFieldName(TInputField field) { return InputFieldInfo(field).Name; }

std::optional<TInputField> InputFieldNamed(std::string_view name)
{
    // The first row whose output name or record name matches is returned.
    for (const TInputFieldInfo& info : kTable)
        if (SameLetters(info.Name, name) || SameLetters(info.RecordName, name)) return info.Field;
    return std::nullopt;
}

const TInputPlace& InputPlaceFor(TInputField field, std::int32_t inletType)
{
    const TInputFieldInfo& info = InputFieldInfo(field);
    // Any non-zero type selects the slot place, so both 1 and 2 give Slot.
    return inletType == 0 ? info.Pipe : info.Slot;
}

std::string_view EditLabel(int edit)
{
    // The first place holding that edit wins. InletSize sits in Edit9 for a pipe and Edit10 for a
    // slot, so both edits find its row. An edit no place holds gives an empty view.
    for (const TInputFieldInfo& info : kTable)
        for (const TInputPlace& place : {info.Pipe, info.Slot})
            if (place.Edit == edit) return place.Label;
    return {};
}

bool InputReadBy(TInputField field, std::int32_t inletType)
{
    // The inlet type is always read, although both of its places hold edit 0.
    return InputFieldInfo(field).Kind == TInputKind::InletChoice || InputPlaceFor(field, inletType).Edit != 0;
}

std::string InputValueText(const TTankParameters& record, TInputField field)
{
    const TInputFieldInfo& info = InputFieldInfo(field);
    switch (info.Kind) {
    case TInputKind::InletChoice: return record.InletType == 0 ? "pipe" : "slot";
    case TInputKind::Integer: return std::to_string(record.*info.IntegerMember);
    case TInputKind::Real: break;
    }
    // With chars_format::general and no precision, to_chars writes the shortest text that reads
    // back to the same float, e.g. 0.1f gives "0.1".
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, record.*info.RealMember, std::chars_format::general);
    return std::string(text, written.ptr);
}

std::string InputTableText(const TTankParameters& record, TInputField field)
{
    // For a pipe record the weir width yields an empty string, whatever value is stored.
    return InputReadBy(field, record.InletType) ? InputValueText(record, field) : std::string();
}

std::string InputShownText(const TTankParameters& record, TInputField field)
{
    const TInputFieldInfo& info = InputFieldInfo(field);
    switch (info.Kind) {
    case TInputKind::InletChoice: return record.InletType != 0 ? "1" : "0";
    case TInputKind::Integer: return IntToStr(record.*info.IntegerMember);
    case TInputKind::Real: return FloatToStrF(record.*info.RealMember, ffFixed, info.Precision, info.Digits);
    }
    // This is reached only when Kind holds a value other than the three listed kinds.
    return {};
}

#include "study/window_case.h"

#include <utility>

#include "chart/temperature_chart.h"
#include "model/tank_run.h"
#include "platform/checked_math.h"
#include "platform/conversions.h"
#include "platform/errors.h"

namespace {

// The window refuses these before it reads on; the lines are its memo lines.
const std::string kDivisionLimitMessage = "槽分割数が上限1000を越えています。";
const std::string kDivisionsBelowOneMessage = "槽分割数は1以上にしてください。";

// Draws nothing; the chart's own arithmetic (the mappings that fault) still runs.
class TNoSurface : public TCanvas {
public:
    void TextOut(int, int, const std::string&) override {}
    void Rectangle(int, int, int, int) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
};

// The reals the window reads after the time divisions, in its order.
constexpr std::pair<TInputField, float TTankParameters::*> kRealsBeforeTheInlet[] = {
    {TInputField::InitialTemp, &TTankParameters::InitialTemp}, {TInputField::InletTemp, &TTankParameters::InletTemp},
    {TInputField::LimitTemp, &TTankParameters::LimitTemp},     {TInputField::FlowRate, &TTankParameters::FlowRate},
    {TInputField::TankVolume, &TTankParameters::TankVolume},   {TInputField::WaterDepth, &TTankParameters::WaterDepth}};

// Reads the typed texts into the record as the window's input phase does, storing each field
// right after its conversion. Returns false when the tank divisions are refused.
bool ReadInputs(const TInputTexts& typed, TCaseResult& result)
{
    TTankParameters& p = result.Parameters;
    const auto stored = [&result](TInputField field) { result.Stored[static_cast<int>(field)] = true; };
    const auto real = [&typed](TInputField field) { return StoreSingle(StrToFloat(TextOf(typed, field))); };

    const std::string& inlet = TextOf(typed, TInputField::InletType);
    p.InletType = inlet == "0" ? 0 : 1;
    stored(TInputField::InletType);
    p.TankDivisions = StrToInt(TextOf(typed, TInputField::TankDivisions));
    stored(TInputField::TankDivisions);
    if (p.TankDivisions > kMaxTankDivisions || p.TankDivisions < 0) {
        result.Status = TCaseStatus::Refused;
        result.Message = p.TankDivisions < 0 ? kDivisionsBelowOneMessage : kDivisionLimitMessage;
        return false;
    }
    p.TimeDivisions = StrToInt(TextOf(typed, TInputField::TimeDivisions));
    stored(TInputField::TimeDivisions);
    for (const auto& [field, member] : kRealsBeforeTheInlet) {
        p.*member = real(field);
        stored(field);
    }
    p.InletSize = real(TInputField::InletSize);
    stored(TInputField::InletSize);
    if (p.InletType != 0) {
        p.WeirWidth = real(TInputField::WeirWidth);
        stored(TInputField::WeirWidth);
    }
    p.Diffusivity = real(TInputField::Diffusivity);
    stored(TInputField::Diffusivity);
    return true;
}

}  // namespace

TInputTexts ShownTexts(const TTankParameters& record)
{
    const auto shown = [](float value, int precision, int digits) {
        return FloatToStrF(value, ffFixed, precision, digits);
    };
    TInputTexts texts;
    TextOf(texts, TInputField::InletType) = std::string(1, record.InletType != 0 ? '1' : '0');
    TextOf(texts, TInputField::TankDivisions) = IntToStr(record.TankDivisions);
    TextOf(texts, TInputField::TimeDivisions) = IntToStr(record.TimeDivisions);
    TextOf(texts, TInputField::InitialTemp) = shown(record.InitialTemp, 5, 1);
    TextOf(texts, TInputField::InletTemp) = shown(record.InletTemp, 5, 1);
    TextOf(texts, TInputField::LimitTemp) = shown(record.LimitTemp, 5, 1);
    TextOf(texts, TInputField::FlowRate) = shown(record.FlowRate, 8, 3);
    TextOf(texts, TInputField::TankVolume) = shown(record.TankVolume, 8, 3);
    TextOf(texts, TInputField::WaterDepth) = shown(record.WaterDepth, 8, 3);
    TextOf(texts, TInputField::InletSize) = shown(record.InletSize, 8, 3);
    TextOf(texts, TInputField::WeirWidth) = shown(record.WeirWidth, 8, 3);
    TextOf(texts, TInputField::Diffusivity) = shown(record.Diffusivity, 8, 4);
    return texts;
}

TCaseResult ReadWindowInputs(const TInputTexts& typed)
{
    TCaseResult result;
    try {
        ReadInputs(typed, result);
    } catch (const Exception& error) {
        result.Status = TCaseStatus::Error;
        result.Message = error.Message() + ".";
    }
    return result;
}

TCaseResult RunWindowCase(const TInputTexts& typed)
{
    TCaseResult result;
    try {
        if (!ReadInputs(typed, result)) return result;
        TNoSurface surface;
        TTemperatureChart chart(surface, result.Parameters, result.Results);
        chart.DrawChartFrame();
        chart.FillNodeHeights();

        TRunNotifications drawing;
        drawing.OnSnapshotTaken = [&chart](int row) {
            chart.DrawSnapshotCurve(row);
            chart.DrawTimeLabels();
        };
        drawing.OnLimitProfileStored = [&chart] { chart.DrawLimitCurve(); };
        drawing.OnLimitFiguresStored = [&chart] { chart.DrawLimitLabel(); };
        // The last inlet figure's line comes right after LimitTheta is stored.
        const LineSink figureLines = [&result](const std::string& line) {
            if (line == "  ↓  ") result.FiguresSet = true;
        };
        RunTankModel(result.Parameters, result.Results, figureLines, CountingInto(result.Tally, drawing));
    } catch (const Exception& error) {
        result.Status = TCaseStatus::Error;
        result.Message = error.Message() + ".";
    }
    return result;
}

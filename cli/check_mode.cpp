#include "cli/check_mode.h"

#include <cmath>
#include <string>
#include <vector>

#include "cli/exit_status.h"
#include "files/parameter_file.h"
#include "files/printf_text.h"
#include "model/records/input_fields.h"
#include "model/diagnostics/scheme_analysis.h"
#include "platform/errors.h"
#include "command/input_phase.h"
#include "wording/diagnosis_wording.h"
#include "wording/figure_text.h"

namespace {

// Only the inputs the run reads: a pipe's weir width is not among them.
void PrintInputs(std::ostream& out, const TTankParameters& p)
{
    for (TInputField field : kInputFields)
        if (InputReadBy(field, p.InletType)) out << InputFieldName(field) << ": " << InputValueText(p, field) << "\n";
}

void PrintAnalysis(std::ostream& out, const TSchemeAnalysis& a)
{
    if (a.FiguresKnown) {
        out << "ar_in: " << RoundTripText(a.Figures.Ar_in) << "\n"
            << "k: " << RoundTripText(a.Figures.K) << "\n"
            << "depth_ratio: " << RoundTripText(a.Figures.DepthRatio) << "\n";
    }
    if (a.FiguresKnown && a.Verdict != TSchemeVerdict::BadInput) {
        out << "dt: " << RoundTripText(a.TimeStep) << "\n"
            << "dz: " << RoundTripText(a.GridStep) << "\n"
            << "courant: " << FigureText(a.Courant, 6) << "\n"
            << "diffusion_number: " << FigureText(a.DiffusionNumber, 6) << "\n"
            << "cell_peclet: " << FigureText(a.CellPeclet, 6) << "\n"
            << "max_amplification: " << FigureText(std::pow(10.0, a.StepGrowthDecades), 9) << "\n"
            << "updating_steps: " << a.UpdatingSteps << "\n"
            << "growth: " << GrowthFactorText(a.GrowthDecades) << " over the run\n";
    }
    if (a.FaultStep != 0) out << "fault_step: " << a.FaultStep << "\n";
    out << "verdict: " << SeverityName(SeverityOf(a.Verdict)) << "\n"
        << "finding: " << FindingWords(a.Verdict).toStdString() << "\n"
        << "reason: " << ReasonWords(a).toStdString() << "\n";
    if (a.Remedy != TRemedy::None) out << "remedy: " << RemedyWords(a).toStdString() << "\n";
    if (a.RemedyTankDivisions != 0) out << "remedy_tank_divisions: " << a.RemedyTankDivisions << "\n";
    if (a.RemedyTimeDivisions != 0) out << "remedy_time_divisions: " << a.RemedyTimeDivisions << "\n";
}

std::string Ordinal(int number)
{
    const char* suffix = number == 1 ? "st" : number == 2 ? "nd" : number == 3 ? "rd" : "th";
    return std::to_string(number) + suffix;
}

// Where the reading of ts.dat stopped before its twelfth number, in one line.
std::string StopLine(const TParameterReadStop& stop)
{
    const std::string number = Ordinal(stop.Number) + " number (" +
                               std::string(InputFieldInfo(kInputFields[std::size_t(stop.Number - 1)]).RecordName) + ")";
    const std::string where = stop.Text.empty() ? "the file ends at line " + std::to_string(stop.Line)
                                                : "the reading stopped at line " + std::to_string(stop.Line) +
                                                      ", at '" + stop.Text + "'";
    return "ts.dat cannot be read as it stands: " + where + ", before the " + number;
}

}  // namespace

int RunCheck(std::ostream& out, std::ostream& err, const std::filesystem::path& folder)
{
    TTankParameters loaded;
    std::vector<std::string> statusLines;
    TParameterReadStop stop;
    if (!LoadParameters(loaded, [&](const std::string& line) { statusLines.push_back(line); }, folder, &stop)) {
        for (const std::string& line : statusLines) err << line << "\n";
        return exit_status::kCheckUnreadable;
    }
    // What a stopped reading left in the record is not what the file says: judging it would blame
    // the zeros.
    if (stop.Stopped) {
        err << StopLine(stop) << "\n";
        return exit_status::kCheckUnreadable;
    }
    TTankParameters read;
    try {
        read = ReadBackAsShown(loaded);
    } catch (const EConvertError& error) {
        err << error.Message() << "." << "\n";
        return exit_status::kCheckUnreadable;
    }

    const TSchemeAnalysis analysis = AnalyseScheme(read);
    PrintInputs(out, read);
    PrintAnalysis(out, analysis);
    out.flush();
    switch (SeverityOf(analysis.Verdict)) {
    case TSeverity::Fine: return exit_status::kDone;
    case TSeverity::Caution: return exit_status::kCheckCaution;
    case TSeverity::Fail: break;
    }
    return exit_status::kCheckWillFail;
}

/*
 * Builds the text that --check prints for a case as one string of "key: value" lines, written into
 * one stream. CheckLines prints the inputs the run reads, then the analysis's figures, numbers,
 * verdict and wording, then the grid RecommendGrid finds for the record. This fixed order means
 * scripts always meet the keys in the same sequence. Numbers pass through RoundTripText or
 * FigureText, and only the finding, reason and remedy come from translated wording.
 */
#include "wording/check_lines.h"

#include <cmath>
#include <sstream>

#include "files/printf_text.h"
#include "model/diagnostics/recommended_grid.h"
#include "model/records/input_fields.h"
#include "wording/diagnosis_wording.h"
#include "wording/figure_text.h"

namespace {

// Only the inputs the run reads: a pipe's weir width is not among them.
void PrintCheckedInputs(std::ostream& out, const TTankParameters& p)
{
    // Lines follow the order of kInputFields, and InputReadBy drops any field the record's
    // InletType does not read.
    for (TInputField field : kInputFields)
        if (InputReadBy(field, p.InletType)) out << InputFieldName(field) << ": " << InputValueText(p, field) << "\n";
}

void PrintCheckedAnalysis(std::ostream& out, const TSchemeAnalysis& a)
{
    // Ar_in, K and the depth ratio are printed whenever they are known, even for a bad input, so a
    // faulting case still shows the figures behind its fault.
    if (a.FiguresKnown) {
        out << "ar_in: " << RoundTripText(a.Figures.Ar_in) << "\n"
            << "k: " << RoundTripText(a.Figures.K) << "\n"
            << "depth_ratio: " << RoundTripText(a.Figures.DepthRatio) << "\n";
    }
    if (a.FiguresKnown && a.Verdict != TSchemeVerdict::BadInput) {
        // Steps and stability numbers appear only past a bad input. StepGrowthDecades is a base-10
        // logarithm, so 10 raised to it gives the factor back; 0.5 decades prints about 3.16.
        out << "dt: " << RoundTripText(a.TimeStep) << "\n"
            << "dz: " << RoundTripText(a.GridStep) << "\n"
            << "courant: " << FigureText(a.Courant, 6) << "\n"
            << "diffusion_number: " << FigureText(a.DiffusionNumber, 6) << "\n"
            << "cell_peclet: " << FigureText(a.CellPeclet, 6) << "\n"
            << "max_amplification: " << FigureText(std::pow(10.0, a.StepGrowthDecades), 9) << "\n"
            << "updating_steps: " << a.UpdatingSteps << "\n"
            << "growth: " << GrowthFactorText(a.GrowthDecades) << " over the run\n";
    }
    // A FaultStep of 0 means no faulting step, so the key is left out.
    if (a.FaultStep != 0) out << "fault_step: " << a.FaultStep << "\n";
    out << "verdict: " << SeverityName(SeverityOf(a.Verdict)) << "\n"
        << "finding: " << FindingWords(a.Verdict).toStdString() << "\n"
        << "reason: " << ReasonWords(a).toStdString() << "\n";
    // The remedy and its counts appear only when they exist, and a count of 0 is omitted rather
    // than printed.
    if (a.Remedy != TRemedy::None) out << "remedy: " << RemedyWords(a).toStdString() << "\n";
    if (a.RemedyTankDivisions != 0) out << "remedy_tank_divisions: " << a.RemedyTankDivisions << "\n";
    if (a.RemedyTimeDivisions != 0) out << "remedy_time_divisions: " << a.RemedyTimeDivisions << "\n";
}

}  // namespace

std::string CheckLines(const TTankParameters& read, const TSchemeAnalysis& analysis)
{
    std::ostringstream out;
    PrintCheckedInputs(out, read);
    PrintCheckedAnalysis(out, analysis);
    // The grid a run of these inputs would be fine on, whatever grid was typed; none where no grid
    // mends them (the reason and the remedy say why).
    const TGridRecommendation grid = RecommendGrid(read);
    if (grid.Found())
        out << "recommended_tank_divisions: " << grid.TankDivisions << "\n"
            << "recommended_time_divisions: " << grid.TimeDivisions << "\n";
    return out.str();
}

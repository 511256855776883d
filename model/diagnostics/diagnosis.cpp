/*
 * Turns the scheme analysis before a run, and the profile judgement after it, into a severity, a
 * one-line summary and a multi-line detail. DescribeAnalysis leads the summary with the
 * capitalised severity name, then the finding or Co and Pe, then the reason or the remedy. The
 * detail gives the figures where they are known, then the reason and the remedy.
 */
#include "model/diagnostics/diagnosis.h"

#include <cmath>

#include "model/diagnostics/diagnostic_thresholds.h"
#include "model/diagnostics/figure_text.h"
#include "model/diagnostics/run_judgement.h"

namespace {

// Only an ASCII lowercase first byte is raised, so text that starts with θ or a digit comes back
// unchanged.
std::string Capitalised(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = char(text[0] - 'a' + 'A');
    return text;
}

std::string NumbersOf(const TSchemeAnalysis& a)
{
    const TSchemeFigures& f = a.Figures;
    std::string lines;
    lines += "Ar_in " + FigureText(f.Ar_in, 5) + ", K " + FigureText(f.K, 5) + ", DepthRatio " +
             FigureText(f.DepthRatio, 5) + "\n";
    lines += "dt " + FigureText(a.TimeStep, 5) + ", dz " + FigureText(a.GridStep, 5) + "\n";
    lines += "Courant number Co " + FigureText(a.Courant) + ", diffusion number d " + FigureText(a.DiffusionNumber) +
             ", cell Péclet number Pe " + FigureText(a.CellPeclet) + " (limit " + FigureText(kPecletLimit) + ")\n";
    // StepGrowthDecades is a base-10 logarithm, so 0.5 decades a step prints as |g| 3.16228 with
    // six significant digits.
    lines += "largest amplification |g| " + FigureText(std::pow(10.0, a.StepGrowthDecades), 6) +
             " a step; the fastest wave grows " + GrowthFactorText(a.GrowthDecades) + " over the " +
             std::to_string(a.UpdatingSteps) + " updating steps\n";
    return lines;
}

}  // namespace

TDiagnosis DescribeAnalysis(const TSchemeAnalysis& a)
{
    TDiagnosis diagnosis;
    diagnosis.Severity = SeverityOf(a.Verdict);
    // The severity first, then what the run will show, then what to do or why.
    diagnosis.Summary = Capitalised(SeverityName(diagnosis.Severity));
    if (a.Verdict == TSchemeVerdict::Fine)
        diagnosis.Summary += " (Co " + FigureText(a.Courant, 2) + ", Pe " + FigureText(a.CellPeclet, 2) + ")";
    else diagnosis.Summary += ", " + std::string(FindingName(a.Verdict));
    // Bad or refused inputs carry their cause in Reason, so the reason goes into the summary
    // instead of a remedy.
    if (a.Verdict == TSchemeVerdict::BadInput || a.Verdict == TSchemeVerdict::Refused) diagnosis.Summary += " — " + a.Reason;
    else if (!a.Remedy.empty()) diagnosis.Summary += " — " + a.Remedy;

    if (a.FiguresKnown) diagnosis.Detail = NumbersOf(a);
    diagnosis.Detail += Capitalised(a.Reason) + ".";
    if (!a.Remedy.empty()) diagnosis.Detail += "\nRemedy: " + a.Remedy + ".";
    return diagnosis;
}

TDiagnosis DiagnoseInputs(const TTankParameters& params) { return DescribeAnalysis(AnalyseScheme(params)); }

TDiagnosis DiagnoseRun(const TTankParameters& params, const TTankResults& results, const TRunTally& tally)
{
    const TRunJudgement judgement = JudgeRun(params, results, tally);
    TDiagnosis diagnosis;
    diagnosis.Severity = judgement.Severity;
    diagnosis.Summary = "After the run: " + judgement.Finding;
    diagnosis.Detail = Capitalised(judgement.Finding) + ".";
    // The θ range is given only where at least one stored profile was judged; otherwise the detail
    // holds just the finding.
    if (judgement.ProfilesJudged > 0) {
        diagnosis.Detail += "\nθ from " + FigureText(judgement.Lowest.Theta, 4) + " (node " +
                            std::to_string(judgement.Lowest.Node) + ", t* = " + TimeText(judgement.Lowest.Time) +
                            ") to " + FigureText(judgement.Highest.Theta, 4) + " (node " +
                            std::to_string(judgement.Highest.Node) + ", t* = " + TimeText(judgement.Highest.Time) +
                            ") over " + std::to_string(judgement.ProfilesJudged) + " stored profiles";
    }
    return diagnosis;
}

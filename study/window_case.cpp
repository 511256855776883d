/*
 * Runs one study case through the window's run command with file writing off, and folds the run
 * report into a TCaseResult. With autoGrid, OnRecommendedGrid first reads the inputs on a
 * throwaway 1 × 1 grid and asks RecommendGrid for divisions, which it writes into the two grid
 * texts. It reports through `used` whether the recommendation was applied.
 */
#include "study/window_case.h"

#include "command/input_phase.h"
#include "command/run_command.h"
#include "model/diagnostics/recommended_grid.h"
#include "platform/errors.h"

TInputTexts OnRecommendedGrid(const TInputTexts& typed, TGridUsed& used)
{
    // Set first, so that each early return below reports that no recommendation was applied.
    used = TGridUsed::TypedNoneRecommended;
    TInputTexts probe = typed;
    // A grid any reading accepts: the recommendation does not look at the typed one.
    TextOf(probe, TInputField::TankDivisions) = "1";
    TextOf(probe, TInputField::TimeDivisions) = "1";
    TFormInputs inputs = FormInputsTyped(probe);
    TTankParameters read;
    TInputPhase phase;
    try {
        ReadInputs(inputs, read, phase);
    } catch (const EConvertError&) {
        // A text that is not a number leaves the typed grid in place; any other exception passes
        // on to the caller.
        return typed;
    }
    const TGridRecommendation grid = RecommendGrid(read);
    if (!grid.Found()) return typed;
    used = TGridUsed::Recommended;
    TInputTexts onGrid = typed;
    TextOf(onGrid, TInputField::TankDivisions) = std::to_string(grid.TankDivisions);
    TextOf(onGrid, TInputField::TimeDivisions) = std::to_string(grid.TimeDivisions);
    return onGrid;
}

TCaseResult RunWindowCase(const TInputTexts& typed, const std::function<void(std::int32_t step)>& onStepFinished,
                          bool autoGrid)
{
    TCaseResult result;
    result.AutoGrid = autoGrid;
    // Without autoGrid, result.Grid stays Typed.
    TFormInputs inputs = FormInputsTyped(autoGrid ? OnRecommendedGrid(typed, result.Grid) : typed);
    TRunSurroundings around;
    around.WritesFiles = false;
    around.OnStepFinished = onStepFinished;
    const TRunReport report = RunCommand(result.Parameters, result.Results, inputs, around);

    switch (report.End) {
    case TRunEnd::Refused:
        result.Status = TCaseStatus::Refused;
        result.Message = report.Inputs.Refusal;
        break;
    case TRunEnd::Error:
    case TRunEnd::Cancelled:
        result.Status = TCaseStatus::Error;
        result.Message = report.ErrorText;
        break;
    case TRunEnd::Completed:
    // These endings leave the status Ok and the message empty.
    case TRunEnd::FilesNotWritten: break;
    }
    // Copied for every ending, refusals and errors included, so the result shows how far the case
    // got.
    result.Stored = report.Inputs.Stored;
    result.Tally = report.Tally;
    result.FiguresSet = report.Tally.InletFiguresStored;
    return result;
}

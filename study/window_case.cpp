#include "study/window_case.h"

#include "command/input_phase.h"
#include "command/run_command.h"

TCaseResult RunWindowCase(const TInputTexts& typed, const std::function<void(std::int32_t step)>& onStepFinished)
{
    TCaseResult result;
    TFormInputs inputs = FormInputsTyped(typed);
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
    case TRunEnd::FilesNotWritten: break;
    }
    result.Stored = report.Inputs.Stored;
    result.Tally = report.Tally;
    result.FiguresSet = report.Tally.InletFiguresStored;
    return result;
}

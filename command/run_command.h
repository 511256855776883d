// The run command: one click on the run button, without widgets. In this order:
//   the figures memo emptied, "計算開始";
//   the input phase (run/input_phase.h), which may refuse the tank divisions;
//   the chart's frame and node heights; the model (inlet figures, time loop, closing figures),
//   its snapshots and limit drawn on the chart as it stores them;
//   ts.out and ondo.out, then ts.dat; "計算終了".
// A refused run skips the chart and the model and still writes the files. An error ends the
// command at the operation that raised it and goes to the error reporter; a cancelled run ends
// after its current step with "計算中止". Neither writes a file.
//
// The window, batch mode, the study's cases and the diagnostics all run through here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "model/finished_run.h"
#include "model/run_tally.h"
#include "model/records/tank_parameters.h"
#include "model/records/tank_results.h"
#include "model/tank_run.h"
#include "platform/canvas.h"
#include "platform/error_reporter.h"
#include "platform/line_sink.h"
#include "command/form_inputs.h"
#include "command/input_phase.h"

// Carries out the model's part of a run: RunTankModel, or whatever calls it and returns (or
// throws) the same way once it is done (the window's runs it on a worker thread).
using TModelRunner = std::function<void(TTankParameters& params, TTankResults& results,
                                        const LineSink& figuresMemo, const TRunNotifications& notifications)>;

// What the command reaches around it. Any of them may be left empty.
struct TRunSurroundings {
    std::filesystem::path Folder = ".";  // where ts.out, ondo.out and ts.dat are written
    bool WritesFiles = true;             // false: a study's case, which leaves the files alone
    std::function<void()> ClearFiguresMemo;
    LineSink FiguresMemo;
    LineSink StatusMemo;
    TCanvas* Surface = nullptr;          // the chart's; none: drawn nowhere, its arithmetic still runs
    std::function<void()> ShowDrawing;   // after the frame and after each curve and label
    std::function<void()> OnInletEditsEmptied;  // the typed inputs just lost the other inlet's texts
    ErrorReporter ReportError;
    TModelRunner RunModel;               // none: RunTankModel on this thread
    // After each finished step; may throw TRunCancelled to stop the run there.
    std::function<void(std::int32_t step)> OnStepFinished;
};

enum class TRunEnd {
    Completed,        // the model went through, every file written
    Refused,          // the tank divisions were refused, every file written
    FilesNotWritten,  // completed or refused, but a file could not be written ("File not found")
    Error,            // an error report ended it
    Cancelled,        // stopped on the user's word
};

// How one run command ended.
struct TRunReport {
    TRunEnd End = TRunEnd::Error;
    std::string ErrorText;  // the error report's text, for TRunEnd::Error
    std::int32_t FaultStep = 0;  // for an arithmetic fault, the time step it ended; 0 outside the time loop
    TInputPhase Inputs;     // which inputs were stored, the refusal line
    TRunTally Tally;        // what the model stored itself
    std::optional<TFinishedRun> Finished;  // set when the model went through to its end

    bool ModelFinished() const { return Finished.has_value(); }
};

TRunReport RunCommand(TTankParameters& params, TTankResults& results, TFormInputs& typed,
                      const TRunSurroundings& around);

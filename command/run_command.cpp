#include "command/run_command.h"

#include <exception>

#include "chart/temperature_chart.h"
#include "files/parameter_file.h"
#include "files/result_files.h"
#include "command/run_cancelled.h"
#include "platform/errors.h"

namespace {

// Draws nothing; the chart's own arithmetic (the mappings that fault) still runs.
class TNoSurface : public TCanvas {
public:
    void TextOut(int, int, const std::string&) override {}
    void Rectangle(int, int, int, int) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
};

void Tell(const LineSink& sink, const std::string& line)
{
    if (sink) sink(line);
}

void Call(const std::function<void()>& action)
{
    if (action) action();
}

class TRun {
public:
    TRun(TTankParameters& params, TTankResults& results, TFormInputs& typed, const TRunSurroundings& around,
         TRunReport& report)
        : params_(params), results_(results), typed_(typed), around_(around), report_(report),
          figuresMemo_(around.FiguresMemo ? around.FiguresMemo : [](const std::string&) {})
    {
    }

    // The click: the simulation, then the files, then the closing line.
    void Click()
    {
        Call(around_.ClearFiguresMemo);
        const bool accepted = runSimulation();
        const bool written = !around_.WritesFiles || writeFiles();
        Tell(around_.StatusMemo, "計算終了");
        if (!written) report_.End = TRunEnd::FilesNotWritten;
        else report_.End = accepted ? TRunEnd::Completed : TRunEnd::Refused;
    }

private:
    // ts.out and ondo.out, then ts.dat, each tried whatever became of the one before.
    bool writeFiles()
    {
        const bool resultsWritten = WriteResults(params_, results_, figuresMemo_, around_.Folder);
        const bool parametersSaved = SaveParameters(params_, figuresMemo_, around_.Folder);
        return resultsWritten && parametersSaved;
    }

    // False when the tank divisions were refused; the model has not run then.
    bool runSimulation()
    {
        Tell(around_.StatusMemo, "計算開始");
        ReadInputs(typed_, params_, report_.Inputs, around_.OnInletEditsEmptied);
        if (report_.Inputs.Refused()) {
            Tell(around_.StatusMemo, report_.Inputs.Refusal);
            return false;
        }

        TNoSurface nowhere;
        TTemperatureChart chart(around_.Surface ? *around_.Surface : nowhere, params_, results_);
        chart.DrawChartFrame();
        chart.FillNodeHeights();
        Call(around_.ShowDrawing);

        // The recorder only reads each step's profile; the run's numbers are the same without it.
        TOutletRecorder outlet(params_.TimeDivisions, params_.TankDivisions);
        const TRunNotifications notifications = outlet.Feeding(CountingInto(report_.Tally, drawingOn(chart)));
        if (around_.RunModel) around_.RunModel(params_, results_, figuresMemo_, notifications);
        else RunTankModel(params_, results_, figuresMemo_, notifications);
        report_.Finished = TFinishedRun{params_, results_, report_.Tally, outlet.Series()};
        return true;
    }

    // Each drawing is shown at once, so the chart grows while the model steps.
    TRunNotifications drawingOn(TTemperatureChart& chart) const
    {
        TRunNotifications drawing;
        drawing.OnSnapshotTaken = [this, &chart](int row) {
            chart.DrawSnapshotCurve(row);
            chart.DrawTimeLabels();
            Call(around_.ShowDrawing);
        };
        drawing.OnLimitProfileStored = [this, &chart] {
            chart.DrawLimitCurve();
            Call(around_.ShowDrawing);
        };
        drawing.OnLimitFiguresStored = [this, &chart] {
            chart.DrawLimitLabel();
            Call(around_.ShowDrawing);
        };
        drawing.OnStepFinished = around_.OnStepFinished;
        return drawing;
    }

    TTankParameters& params_;
    TTankResults& results_;
    TFormInputs& typed_;
    const TRunSurroundings& around_;
    TRunReport& report_;
    const LineSink figuresMemo_;  // the model and the file writers tell it unconditionally
};

}  // namespace

TRunReport RunCommand(TTankParameters& params, TTankResults& results, TFormInputs& typed,
                      const TRunSurroundings& around)
{
    TRunReport report;
    try {
        TRun(params, results, typed, around, report).Click();
    } catch (const TRunCancelled&) {
        report.End = TRunEnd::Cancelled;
        report.Finished.reset();
        Tell(around.StatusMemo, kRunCancelledLine);
    } catch (const std::exception& error) {
        report.End = TRunEnd::Error;
        report.Finished.reset();
        report.ErrorText = ErrorReportText(error);
        if (const auto* fault = dynamic_cast<const EMathError*>(&error)) report.FaultStep = fault->Step();
        if (around.ReportError) around.ReportError(report.ErrorText);
    }
    return report;
}

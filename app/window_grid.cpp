// The grid the diagnostics recommend, typed into the edits on request; and, after an arithmetic
// fault, the inputs the diagnostics blame for it.
#include <QLabel>

#include "app/main_window.h"
#include "command/input_phase.h"
#include "model/diagnostics/input_faults.h"
#include "model/diagnostics/recommended_grid.h"
#include "platform/errors.h"
#include "wording/grid_wording.h"
#include "wording/input_fault_wording.h"

namespace {

// The edits read as a run would read them, with a grid the reading accepts in place of the typed
// one (a refused tank division count would stop the reading before the other inputs). Throws the
// conversion error of an input that is no number.
TTankParameters ReadBesidesTheGrid(TFormInputs typed)
{
    typed.Edit(1) = "1";
    typed.Edit(2) = "1";
    TTankParameters read;
    TInputPhase phase;
    ReadInputs(typed, read, phase);
    return read;
}

QString Capitalised(QString clause)
{
    if (!clause.isEmpty()) clause[0] = clause[0].toUpper();
    return clause;
}

}  // namespace

void TMainWindow::useRecommendedGrid()
{
    if (controller_.IsRunning()) return;
    TFormInputs typed = form_->TypedInputs();
    const std::int32_t inletType = form_->RadioGroup1->ItemIndex() == 0 ? 0 : 1;
    TGridRecommendation grid;
    try {
        grid = RecommendGrid(ReadBesidesTheGrid(typed));
    } catch (const EConvertError& error) {
        showNotice(NoGridWords(grid, inletType), QString::fromStdString(ErrorReportText(error)));
        return;
    }
    if (!grid.Found()) {
        showNotice(NoGridWords(grid, inletType));
        return;
    }
    const QString tankBefore = QString::fromStdString(typed.Edit(1));
    const QString timeBefore = QString::fromStdString(typed.Edit(2));
    typed.Edit(1) = std::to_string(grid.TankDivisions);
    typed.Edit(2) = std::to_string(grid.TimeDivisions);
    form_->ShowTypedInputs(typed);
    showNotice(GridTypedWords(tankBefore, timeBefore, grid));
}

QString TMainWindow::faultingInputsWords() const
{
    const std::int32_t inletType = form_->RadioGroup1->ItemIndex() == 0 ? 0 : 1;
    TSchemeAnalysis analysis;
    TTankParameters read;
    try {
        TFormInputs typed = form_->TypedInputs();
        TInputPhase phase;
        ReadInputs(typed, read, phase);
        analysis = AnalyseScheme(read);
    } catch (const EConvertError&) {
        return {};
    }
    if (analysis.Verdict != TSchemeVerdict::BadInput && analysis.Verdict != TSchemeVerdict::Refused) return {};
    if (analysis.Fault == TInputFault::None) return {};
    const std::vector<TInputField> inputs = FaultingInputs(read, analysis.Fault);
    std::vector<QString> texts;
    for (TInputField field : inputs) {
        const int edit = InputPlaceFor(field, inletType).Edit;
        texts.push_back(edit != 0 ? form_->EditNumbered(edit)->text() : QString());
    }
    const QString check = CheckInputsWords(inputs, texts, inletType);
    const QString why = Capitalised(InputFaultWords(analysis)) + QStringLiteral(".");
    return check.isEmpty() ? why : check + QLatin1Char(' ') + why;
}

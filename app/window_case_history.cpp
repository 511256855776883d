// Results that stay with their case: the history dock holds the open case's runs, kept in its
// folder; a case opened shows its own last run or none; edits typed and never run are not
// dropped without asking.
#include <QDir>
#include <QLabel>

#include "app/diagnostics_indicator.h"
#include "app/main_window.h"
#include "app/run_history_dock.h"
#include "chart/chart_replay.h"
#include "history/case_history_file.h"

namespace {

QString NativeFolder(const std::string& folder) { return QDir::toNativeSeparators(QString::fromStdString(folder)); }

bool SameInputs(const TFormInputs& a, const TFormInputs& b) { return a.InletItem == b.InletItem && a.Edits == b.Edits; }

}  // namespace

const THistoryEntry* TMainWindow::takeUpCaseHistory(bool showLastRun)
{
    const std::filesystem::path folder = std::filesystem::absolute(form_->Folder()).lexically_normal();
    TCaseHistory history = ReadCaseHistory(folder);
    caseHistoryWritable_ = history.Problem.empty();
    history_->Model().Replace(std::move(history.Entries));
    if (!history.Problem.empty())
        showNotice(tr("The history %1 did not read whole (%2).")
                       .arg(NativeFolder(CaseHistoryFile(folder).string()), QString::fromStdString(history.Problem)),
                   tr("It is left as it is: this session's runs are not added to it."));
    const std::vector<THistoryEntry>& entries = history_->Model().Entries();
    if (!showLastRun) return nullptr;
    const THistoryEntry* last = !entries.empty() && FolderHoldsRun(folder, entries.back().Run) ? &entries.back() : nullptr;
    showHeldRun(last);
    if (last != nullptr) history_->SelectRows({history_->Model().rowCount() - 1});
    return last;
}

// Drawn again from the stored record exactly as the run drew it on a fresh form; a stored run that
// cannot be drawn is shown as none.
void TMainWindow::showHeldRun(const THistoryEntry* entry)
{
    form_->ClearCanvas();
    if (entry != nullptr) {
        try {
            ReplayChart(form_->Canvas(), entry->Run);
        } catch (const std::exception&) {
            form_->ClearCanvas();
            entry = nullptr;
        }
    }
    if (entry == nullptr) {
        form_->Memo1->SetLines({""});
        lastFinished_.reset();
        diagnostics_->ShowInputVerdict();
    } else {
        form_->Memo1->SetLines(entry->FiguresMemo);
        lastFinished_ = *entry;
        diagnostics_->ShowRunJudgement(entry->Run);
    }
    chartShowsHeldRun_ = entry != nullptr;
    enableExports(entry != nullptr);
    showEngineering();
    form_->update();
}

void TMainWindow::enableExports(bool runHeld)
{
    saveCsvAction_->setEnabled(runHeld);
    reportAction_->setEnabled(runHeld);
    printAction_->setEnabled(runHeld);
    saveOutletAction_->setEnabled(runHeld && lastFinished_ && !lastFinished_->Run.Outlet.Samples.empty());
}

void TMainWindow::keepCaseHistory()
{
    if (!lastFinished_ || !caseHistoryWritable_) return;
    if (!WriteCaseHistory(lastFinished_->CaseFolder, history_->Model().Entries()))
        showNotice(tr("The history could not be saved to %1.")
                       .arg(NativeFolder(CaseHistoryFile(lastFinished_->CaseFolder).string())));
}

bool TMainWindow::mayDropUnrunEdits(const QString& question)
{
    if (SameInputs(form_->TypedInputs(), inputsRun_)) return true;
    return ask(tr("The edits hold values that were never run or saved.") + QLatin1Char(' ') + question);
}

void TMainWindow::rememberInputsRun() { inputsRun_ = form_->TypedInputs(); }

// Where the exports of the run held go: its own case folder, which need not be the one open now.
QString TMainWindow::heldRunFolder() const
{
    if (lastFinished_) return QString::fromStdString(lastFinished_->CaseFolder);
    return QString::fromStdString(std::filesystem::absolute(form_->Folder()).lexically_normal().string());
}

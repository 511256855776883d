// The window's cases: opening a folder or a parameter file, saving the inputs as a new case, the
// recent cases, and which case the window shows.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSettings>

#include "files/case_folder.h"
#include "app/diagnostics_indicator.h"
#include "app/main_window.h"
#include "app/recent_cases.h"
#include "files/parameter_file.h"
#include "platform/error_reporter.h"

namespace {

QString Native(const std::filesystem::path& path) { return QDir::toNativeSeparators(QString::fromStdString(path.string())); }

}  // namespace

bool TMainWindow::OpenCase(const QString& folderOrFile)
{
    if (controller_.IsRunning()) return false;
    const TCaseLocation where = CaseAt(folderOrFile.toStdString());
    const std::string problem = ParameterFileProblem(where.FileRead());
    if (!problem.empty()) {
        reportProblem(
            tr("%1 cannot be opened as a case: %2.").arg(Native(where.FileRead()), QString::fromStdString(problem)).toStdString());
        return false;
    }
    if (!mayDropUnrunEdits(tr("Open another case without them?"))) return false;
    form_->OpenCase(where.Folder, where.ParameterFile);
    askBeforeReplacing_ = !where.ParameterFile.empty();
    TRecentCases(*settings_).Add(QString::fromStdString(where.Folder.string()));
    fillRecentMenu();
    showCase();
    diagnostics_->ShowInputVerdict();
    rememberInputsRun();
    // Its own last run, or none: never the run of the case open before.
    const THistoryEntry* shown = takeUpCaseHistory(true);
    if (!caseHistoryWritable_) return true;  // the status bar says what is wrong with its history
    if (!where.ParameterFile.empty()) noteOnlyRead(where.ParameterFile);
    else if (shown != nullptr)
        note(tr("Opened %1; its last run, %2 of %3, is shown")
                 .arg(Native(where.FileRead()))
                 .arg(shown->Number)
                 .arg(QString::fromStdString(shown->Time)));
    else note(tr("Opened %1").arg(Native(where.FileRead())));
    return true;
}

bool TMainWindow::SaveCaseAs(const QString& folder)
{
    if (controller_.IsRunning()) return false;
    const std::filesystem::path target = std::filesystem::absolute(folder.toStdString()).lexically_normal();
    const std::filesystem::path file = ParameterFileIn(target);
    // The record as the run's input phase would store it, on a copy: the case is not run.
    TTankParameters stored = parameters_;
    TFormInputs typed = form_->TypedInputs();
    TInputPhase phase;
    try {
        ReadInputs(typed, stored, phase);
    } catch (const std::exception& error) {
        reportProblem(tr("%1 was not saved: %2").arg(Native(file), QString::fromStdString(ErrorReportText(error))).toStdString());
        return false;
    }
    if (std::filesystem::exists(file) && !ask(tr("%1 already exists. Replace it?").arg(Native(file)))) return false;
    if (!QDir().mkpath(QString::fromStdString(target.string())) || !SaveParameters(stored, nullptr, target)) {
        reportSaveFailure(Native(file));
        return false;
    }
    form_->SetFolder(target);
    askBeforeReplacing_ = false;
    TRecentCases(*settings_).Add(QString::fromStdString(target.string()));
    fillRecentMenu();
    showCase();
    rememberInputsRun();
    // The history is the new folder's; the run shown stays, and its exports go to its own folder.
    takeUpCaseHistory(false);
    if (caseHistoryWritable_) note(tr("Case saved: %1").arg(Native(file)));
    return true;
}

QStringList TMainWindow::RecentCases() const { return TRecentCases(*settings_).Folders(); }

// The folder's name after the caption; its full path beside the status bar's progress.
void TMainWindow::showCase()
{
    const QString path = Native(std::filesystem::absolute(form_->Folder()).lexically_normal());
    const QString name = QDir(path).dirName();
    setWindowTitle(form_->windowTitle() + QStringLiteral(" — ") + name);
    caseLabel_->setText(caseLabel_->fontMetrics().elidedText(name, Qt::ElideMiddle, caseLabel_->maximumWidth()));
    caseLabel_->setToolTip(tr("Case folder: %1").arg(path));
}

void TMainWindow::noteOnlyRead(const std::filesystem::path& parameterFile)
{
    note(tr("%1 is only read: runs store ts.dat beside it").arg(Native(parameterFile)));
}

// A parameter file of another name was opened: the first run asks before it replaces a ts.dat
// beside it that holds other values.
bool TMainWindow::mayReplaceTsDat()
{
    TTankParameters stored = parameters_;
    TFormInputs typed = form_->TypedInputs();
    TInputPhase phase;
    try {
        ReadInputs(typed, stored, phase);
    } catch (const std::exception&) {
        return true;  // the run ends in its error report and writes nothing
    }
    if (!TsDatHoldsOtherValues(form_->Folder(), stored)) return true;
    return ask(tr("%1 holds other values. Replace it with this run's inputs?").arg(Native(ParameterFileIn(form_->Folder()))));
}

void TMainWindow::askCaseFile()
{
    const QString folder = openFolder_.isEmpty() ? QString::fromStdString(form_->Folder().string()) : openFolder_;
    const QString file = QFileDialog::getOpenFileName(this, tr("Open Case"), folder, tr("Parameter file (ts.dat);;All files (*)"));
    if (file.isEmpty()) return;
    openFolder_ = QFileInfo(file).absolutePath();
    OpenCase(file);
}

// A case is saved by naming its folder, as a file is named: a new name makes the folder; ts.dat
// named inside a folder saves into that one. A folder that is there but holds other things and no
// ts.dat becomes a case only when the user says so.
void TMainWindow::askCaseFolder()
{
    const std::filesystem::path current = std::filesystem::absolute(form_->Folder()).lexically_normal();
    const QString suggested = Native(current.parent_path() / (current.filename().string() + "-2"));
    const QString title = tr("Save Case As: name the case's folder");
    QString answer;
    if (AskFileName) {
        answer = AskFileName(title, suggested, QString());
    } else {
        QFileDialog dialog(this, title);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);  // SaveCaseAs asks before it replaces ts.dat
        dialog.setLabelText(QFileDialog::FileName, tr("Case folder:"));
        dialog.setDirectory(Native(current.parent_path()));
        dialog.selectFile(Native(current.filename().string() + "-2"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) answer = dialog.selectedFiles().front();
    }
    if (answer.isEmpty()) return;
    std::filesystem::path folder = std::filesystem::absolute(answer.toStdString()).lexically_normal();
    if (folder.filename() == "ts.dat") folder = folder.parent_path();
    std::error_code error;
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
        reportProblem(tr("%1 is a file, not a folder: the case was not saved.").arg(Native(folder)).toStdString());
        return;
    }
    const bool holdsOtherThings = std::filesystem::is_directory(folder, error) &&
                                  !std::filesystem::is_empty(folder, error) && !std::filesystem::exists(ParameterFileIn(folder), error);
    if (holdsOtherThings && !ask(tr("%1 holds other files and no ts.dat. Make it a case folder?").arg(Native(folder)))) return;
    SaveCaseAs(QString::fromStdString(folder.string()));
}

// Folders that are gone stay listed, disabled. Filled again whenever a case is opened or saved,
// so the menu is up to date at once.
void TMainWindow::fillRecentMenu()
{
    // A recent case's own action may be what opens the case that refills the menu: the old
    // entries go once the event loop is back, not while one of them is still being triggered.
    for (QAction* old : recentMenu_->actions()) {
        recentMenu_->removeAction(old);
        old->deleteLater();
    }
    const QStringList folders = RecentCases();
    for (const QString& folder : folders) {
        QAction* entry = recentMenu_->addAction(QDir::toNativeSeparators(folder));
        entry->setEnabled(QFileInfo(folder).isDir());
        connect(entry, &QAction::triggered, this, [this, folder] { OpenCase(folder); });
    }
    recentMenu_->setEnabled(!folders.isEmpty());
}

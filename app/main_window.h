// The program's window: the main form in the middle, unchanged, and around it a menu bar and a
// status bar, and the run history docked beside it. The run button's command runs the model off
// the GUI thread (TRunController), shows its progress, and can be cancelled; the menus open and
// save cases, save the chart as PNG, and the last finished run as CSV or as a one-page report.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QMainWindow>
#include <QString>
#include <QTimer>

#include "app/form1.h"
#include "app/run_controller.h"
#include "history/report_fields.h"
#include "history/run_history.h"
#include "plots/cycle_report_page.h"
#include "model/finished_run.h"

class QAction;
class QDialog;
class QMenu;
class QSettings;
class TRunHistoryDock;
class TOutletDock;
class TDiagnosticsIndicator;
class TStudyDialog;
class TCycleDialog;
class QLabel;
class QPushButton;

class TMainWindow : public QMainWindow {
    Q_OBJECT

public:
    // As TForm1's constructor; the setup's model runner is the window's own.
    // `settingsFile` keeps the recent cases; empty: the user's settings of the program.
    TMainWindow(TTankParameters& parameters, TTankResults& results, TFormSetup setup = {},
                const QString& settingsFile = {});
    ~TMainWindow() override;

    TForm1& Form() { return *form_; }
    TRunController& Controller() { return controller_; }
    QAction* RunAction() { return runAction_; }
    QAction* CancelAction() { return cancelAction_; }
    QLabel* ProgressLabel() { return progressLabel_; }
    QPushButton* CancelButton() { return cancelButton_; }
    TDiagnosticsIndicator* Diagnostics() { return diagnostics_; }
    QAction* StudyAction() { return studyAction_; }
    // The study dialog, opened by 計算 → パラメータスタディ…; null before that.
    TStudyDialog* Study() { return study_; }
    QAction* CycleAction() { return cycleAction_; }
    QAction* RecommendedGridAction() { return gridAction_; }
    // The operating cycle's dialog, opened by 計算 → 運転サイクル…; null before that.
    TCycleDialog* Cycle() { return cycle_; }

    // The exports behind the menus, without their dialogs. Each writes the whole file or leaves
    // the old one as it was; a failure goes to the error report. True when written.
    bool SaveChartPng(const QString& file);
    bool SaveResultsCsv(const QString& file);
    bool SaveReportPdf(const QString& file);
    bool SaveHistoryCsv(const QString& file);
    // The report of the history's runs selected: a table of them and their profiles together.
    bool SaveComparisonReportPdf(const QString& file);
    // The outlet over the run held, as CSV.
    bool SaveOutletCsv(const QString& file);

    // Cases, without their dialogs. Opening reads a folder's ts.dat or a parameter file of any name
    // and works in its folder from then on; a file that cannot be read is reported and nothing
    // changes. Saving writes the inputs as a run would store them as ts.dat into the folder (made
    // when missing), which becomes the working folder. True when done.
    bool OpenCase(const QString& folderOrFile);
    bool SaveCaseAs(const QString& folder);
    QStringList RecentCases() const;
    QMenu* RecentMenu() { return recentMenu_; }

    // Asked before a file the user did not choose is replaced, or edits that were never run are
    // dropped; true: go ahead. Empty: a message box.
    std::function<bool(const QString& question)> AskUser;
    // Asked for the file of an export or the folder of a case: the suggested path, the filter; the
    // answer as a save dialog gives it, empty when cancelled. Empty: the save dialog.
    std::function<QString(const QString& title, const QString& suggested, const QString& filter)> AskFileName;
    // Asked for the report's heading before a report is made, given what the run's case keeps;
    // nothing when cancelled. Empty: a dialog.
    std::function<std::optional<TReportFields>(const TReportFields& kept)> AskReportFields;

    TRunHistoryDock* History() { return history_; }
    // The outlet temperature of the run held, beside the form; hidden until 表示 asks for it.
    TOutletDock* Outlet() { return outlet_; }
    QAction* OutletAction() { return outletAction_; }
    QAction* OutletCsvAction() { return saveOutletAction_; }
    // The status bar's heat and hours of the run held; empty while none is.
    QLabel* EngineeringLabel() { return engineeringLabel_; }
    QAction* HistoryAction() { return historyAction_; }
    QAction* OpenAction() { return openAction_; }
    QAction* SaveCaseAction() { return saveCaseAction_; }
    QAction* ReportAction() { return reportAction_; }
    QAction* PrintAction() { return printAction_; }
    QAction* CsvAction() { return saveCsvAction_; }
    QLabel* CaseLabel() { return caseLabel_; }

    // ヘルプ → 使い方: the manual, opened once and raised after that.
    QDialog* OpenManual();
    // The status bar's line for what happened last (an error, a missing ts.dat); its whole text
    // is the tooltip when the line cannot show all of it.
    QLabel* NoticeLabel() { return progressLabel_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createForm();
    void makeLabelsReadable();
    void createActions();
    void createMenus();
    void createStatusBar();
    void placeOnScreen();
    void keepOnScreen();
    void fitAroundForm();
    void noteHowTheCaseWasRead();

    void runCommand();
    void setRunning(bool running);
    void openStudy();
    void setStudyRunning(bool running);
    void showProgress();
    void showRunEnd();
    void askChartFile();
    void askCsvFile();
    void askReportFile();
    void askHistoryFile();
    void askCaseFile();
    void askCaseFolder();
    void printReport();
    void askComparisonReport();
    // The report's heading for the run's case, asked and kept there; false when cancelled or the
    // fields could not be kept.
    bool askReportHeading(const std::filesystem::path& folder);
    void fillRecentMenu();
    void createHistory();
    void createOutlet();
    // The heat and hours in the status bar and the outlet beside the form, of the run the chart
    // shows; none while it shows no finished run.
    void showEngineering();
    void askOutletFile();
    // 計算 → 推奨の格子にする: the recommended grid into the edits, and what that changed.
    void useRecommendedGrid();
    // After an arithmetic fault: the inputs the diagnostics blame, with their typed values, and
    // why; empty where they blame none.
    QString faultingInputsWords() const;
    void noteOnlyRead(const std::filesystem::path& parameterFile);
    // The case folder's history in the dock; with `showLastRun`, its last run on the form when the
    // folder's ts.out and ondo.out are still that run's, the form as at start-up otherwise.
    // Returns the run shown, if any.
    const THistoryEntry* takeUpCaseHistory(bool showLastRun);
    // The chart, the figures memo, the judgement and the exports of a stored run; none: as at start.
    void showHeldRun(const THistoryEntry* entry);
    void enableExports(bool runHeld);
    void keepCaseHistory();
    // True when the edits hold what was last run, read or saved, or the user lets them go.
    bool mayDropUnrunEdits(const QString& question);
    void rememberInputsRun();
    QString heldRunFolder() const;
    bool mayReplaceTsDat();
    static QString RunEndWord(const std::optional<TRunReport>& run);
    void showCase();
    void addToHistory(const TFinishedRun& run);
    void note(const QString& text);
    bool ask(const QString& question);
    void fitToMeasurement();
    void openCycle();
    QString askSaveFile(const QString& title, const QString& folder, const QString& defaultName, const QString& filter);
    QString heldRunCase() const;
    void reportSaveFailure(const QString& file);
    // The window's one way to put a problem before the user that is no run's error report: the
    // setup's reporter when there is one (a test's), the error box otherwise.
    void reportProblem(const std::string& text);
    // The end word ("Error") first, then which edit or step and what would do.
    void explainError(const TRunReport& run, const QString& ended);
    void showNotice(const QString& essential, const QString& rest = {});
    void showAbout();
    void addToolTips();

    TRunController controller_;
    TTankParameters& parameters_;
    std::unique_ptr<QSettings> settings_;
    TForm1* form_ = nullptr;  // the central widget, owned by the window
    ErrorReporter reportError_;
    QAction* runAction_ = nullptr;
    QAction* cancelAction_ = nullptr;
    QAction* saveChartAction_ = nullptr;
    QAction* saveCsvAction_ = nullptr;
    QAction* fitAction_ = nullptr;
    QAction* quitAction_ = nullptr;
    QAction* studyAction_ = nullptr;
    QAction* cycleAction_ = nullptr;
    QAction* manualAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QDialog* manual_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveCaseAction_ = nullptr;
    QAction* reportAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* historyAction_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QLabel* caseLabel_ = nullptr;
    TRunHistoryDock* history_ = nullptr;
    TOutletDock* outlet_ = nullptr;
    QAction* outletAction_ = nullptr;
    QAction* saveOutletAction_ = nullptr;
    QAction* gridAction_ = nullptr;
    QLabel* engineeringLabel_ = nullptr;
    bool askBeforeReplacing_ = false;  // a parameter file of another name was opened: its first run asks
    QLabel* progressLabel_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    TDiagnosticsIndicator* diagnostics_ = nullptr;
    TStudyDialog* study_ = nullptr;
    TCycleDialog* cycle_ = nullptr;
    bool studyRunning_ = false;
    QTimer progressTimer_;
    QString openFolder_;
    // The inputs as last run, read or saved: edits that differ were typed and never run.
    TFormInputs inputsRun_;
    // False when the case's history file did not read: it is not written over.
    bool caseHistoryWritable_ = true;
    // The chart shows the run the exports hold (not one that did not finish, not a blank one).
    bool chartShowsHeldRun_ = false;
    // The run the exports and the report hold: the last one that went through to its end. They
    // rest while the window shows a run that did not.
    std::optional<THistoryEntry> lastFinished_;
    bool closeAfterRun_ = false;
    // The last operating cycle that went through: the report's second page.
    std::optional<TCycleReport> lastCycle_;
};

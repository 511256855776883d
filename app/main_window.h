// The program's window: the main form in the middle, unchanged, and around it a menu bar and a
// status bar. The run button's command runs the model off the GUI thread (TRunController), shows
// its progress, and can be cancelled; the menus save the chart as PNG and the last finished run
// as CSV.
#pragma once

#include <optional>

#include <QMainWindow>
#include <QString>
#include <QTimer>

#include "app/form1.h"
#include "app/run_controller.h"
#include "model/finished_run.h"

class QAction;
class TDiagnosticsIndicator;
class TStudyDialog;
class QLabel;
class QPushButton;

class TMainWindow : public QMainWindow {
    Q_OBJECT

public:
    // As TForm1's constructor; the setup's model runner is the window's own.
    TMainWindow(TTankParameters& parameters, TTankResults& results, TFormSetup setup = {});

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

    // The exports behind the menus, without their dialogs. Each writes the whole file or leaves
    // the old one as it was; a failure goes to the error report. True when written.
    bool SaveChartPng(const QString& file);
    bool SaveResultsCsv(const QString& file);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createForm();
    void makeLabelsReadable();
    void createActions();
    void createMenus();
    void createStatusBar();
    void placeOnScreen();

    void runCommand();
    void setRunning(bool running);
    void openStudy();
    void setStudyRunning(bool running);
    void showProgress();
    void showRunEnd();
    void askChartFile();
    void askCsvFile();
    void fitToMeasurement();
    QString askSaveFile(const QString& title, const QString& defaultName, const QString& filter);
    void reportSaveFailure(const QString& file);

    TRunController controller_;
    TForm1* form_ = nullptr;  // the central widget, owned by the window
    ErrorReporter reportError_;
    QAction* runAction_ = nullptr;
    QAction* cancelAction_ = nullptr;
    QAction* saveChartAction_ = nullptr;
    QAction* saveCsvAction_ = nullptr;
    QAction* fitAction_ = nullptr;
    QAction* quitAction_ = nullptr;
    QAction* studyAction_ = nullptr;
    QLabel* progressLabel_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    TDiagnosticsIndicator* diagnostics_ = nullptr;
    TStudyDialog* study_ = nullptr;
    bool studyRunning_ = false;
    QTimer progressTimer_;
    QString saveFolder_;
    std::optional<TFinishedRun> lastFinished_;  // what 結果をCSVで保存… writes
    bool closeAfterRun_ = false;
};

// 計算 → 運転サイクル…: the operating cycle of `thermocline cycle` for the case in the window's
// working folder. A table of the day's phases, checked cell by cell as they are typed; the device
// at the other end, the losses, the start and the repetition; the cycle runs off the GUI thread
// with progress and 中止 while its three plots and the per-phase lines fill in; the schedule, the
// profile and outlet tables and the plots are saved as the command writes them.
#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include <QDialog>
#include <QTimer>

#include "app/cycle_runner.h"
#include "app/cycle_settings_box.h"
#include "cycle/cycle_outputs.h"
#include "cycle/cycle_settings.h"
#include "plots/cycle_report_page.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class TCyclePlotView;
class TPhaseTableModel;

class TCycleDialog : public QDialog {
    Q_OBJECT

public:
    // `caseFolder` tells the window's working folder when asked: its ts.dat is the case a run reads.
    explicit TCycleDialog(std::function<std::filesystem::path()> caseFolder, QWidget* parent = nullptr);
    ~TCycleDialog() override;

    // The controls, for the window's tests.
    TPhaseTableModel* Phases() const { return phases_; }
    QTableView* PhaseTable() const { return table_; }
    QPushButton* AddButton() const { return addButton_; }
    QPushButton* RemoveButton() const { return removeButton_; }
    QPushButton* UpButton() const { return upButton_; }
    QPushButton* DownButton() const { return downButton_; }
    QLabel* ScheduleCheck() const { return scheduleCheck_; }
    TCycleSettingsBox* SettingsBox() const { return settings_; }
    QPushButton* RunButton() const { return runButton_; }
    QPushButton* StopButton() const { return stopButton_; }
    QProgressBar* Progress() const { return progress_; }
    QLabel* OutcomeLabel() const { return outcome_; }
    QPlainTextEdit* Lines() const { return lines_; }
    TCyclePlotView* PlotView() const { return plotView_; }
    QPushButton* SaveProfileButton() const { return saveButtons_[1]; }
    QPushButton* SavePlotButton() const { return saveButtons_[3]; }
    bool IsRunning() const { return runner_->IsRunning(); }

    // The settings as the boxes give them (no start profile: Run reads that file).
    TCycleSettings Settings() const;

    // The exports behind the save buttons, without their dialogs. True when written; a failure is
    // said in a message box.
    bool SaveSchedule(const QString& file);
    bool SaveProfileCsv(const QString& file);
    bool SaveOutletCsv(const QString& file);
    bool SavePlot(const QString& file);
    // The last cycle for the report's second page; nothing while none went through.
    std::optional<TCycleReport> Report() const;

    // Reads a schedule file into the table; false (said beside the table) when it cannot be used.
    bool OpenSchedule(const QString& file);

    void Run();
    void Stop();

signals:
    void cycleEnded(bool stopped);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createPhaseTable();
    void createSettings();
    void createRunControls();
    void createResults();
    void createSaveButtons();
    void fillFirstSchedule();

    void addPhase();
    void removePhase();
    void movePhase(int by);
    void showScheduleCheck();
    // The case, the settings and the start as Run needs them; a refusal goes to the outcome line.
    bool prepare(TCycleCase& cycleCase, TSchedule& schedule, TCycleSettings& settings);
    void showMoment(const TCycleMoment& moment);
    void showPhase(const TPhaseTally& phase);
    void showDay(const TDayTally& day);
    void showEnd(const TCycleResult& result, const QString& fault);
    void setRunning(bool running);
    void askFile(const QString& title, const QString& defaultName, const QString& filter,
                 bool (TCycleDialog::*save)(const QString&));
    bool writeFile(const QString& file, const std::string& bytes);

    std::function<std::filesystem::path()> caseFolder_;
    TPhaseTableModel* phases_ = nullptr;
    QTableView* table_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* upButton_ = nullptr;
    QPushButton* downButton_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QLabel* scheduleCheck_ = nullptr;
    TCycleSettingsBox* settings_ = nullptr;
    QList<QWidget*> settingWidgets_;  // rest while a cycle runs
    QPushButton* runButton_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* progressText_ = nullptr;
    QLabel* outcome_ = nullptr;
    TCyclePlotView* plotView_ = nullptr;
    QPlainTextEdit* lines_ = nullptr;
    std::array<QPushButton*, 5> saveButtons_{};  // schedule, profile, outlet, PNG, SVG
    TCycleRunner* runner_ = nullptr;
    QTimer plotRefresh_;  // the plot is drawn again a few times a second, not for every moment

    // What the cycle shown reports into, built when it starts.
    TCycleSink recording_;
    std::optional<TProfileTable> profileTable_;
    std::optional<TOutletTable> outletTable_;
    double fullChargeKWh_ = 0;
    double plannedHours_ = 0;  // the days asked for, for the progress
    int plannedDays_ = 1;
    bool tablesComplete_ = false;  // the last cycle went through to its end
    std::optional<double> periodicCriterion_;
    // The cycle shown as Run started it, and how it ended.
    QString caseRun_;
    TSchedule scheduleRun_;
    TCycleSettings settingsRun_;
    TCycleResult result_;
    std::chrono::steady_clock::time_point started_;
    QString saveFolder_;
};

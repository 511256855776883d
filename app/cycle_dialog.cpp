/*
 * Edits one day's schedule of phases and runs an operating cycle of the current case on a
 * TCycleRunner, showing it as it goes. Each moment feeds the plot record and the profile and
 * outlet tables, phase and day tallies are appended as text, and the end sets the outcome; a cycle
 * that went through also keeps its result for Report and the table saves. The create calls build
 * one horizontal layout whose left column is item 0 and results column item 1, found by position,
 * so their order in the constructor matters. setRunning switches the controls between editing and
 * running.
 */
#include "app/cycle_dialog.h"

#include <cmath>

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QTextCursor>
#include <QVBoxLayout>

#include "app/background_run_controls.h"
#include "app/cycle_plot_view.h"
#include "app/save_file_question.h"
#include "app/cycle_settings_box.h"
#include "app/direction_delegate.h"
#include "app/phase_table_model.h"
#include "cycle/cycle_record.h"
#include "cycle/port_heights.h"
#include "cycle/schedule_csv.h"
#include "cycle/start_profile.h"
#include "files/atomic_text_file.h"
#include "fit/diffusivity_fit.h"
#include "fit/fit_case.h"
#include "plots/cycle_plots.h"
#include "wording/cycle_fault_wording.h"
#include "wording/fit_fault_wording.h"

namespace {

// Progress bar resolution: sample time over planned hours, times 1000.
constexpr int kCycleProgressSteps = 1000;
// The plot is repainted at most once every 250 ms while samples stream in.
constexpr int kCyclePlotRefreshMs = 250;
// A day without a schedule file of the case: a full charge at the case's flow and inlet
// temperature, six hours standing, and the rest of the day drawing it back at the same flow with
// water at its initial temperature entering at the other end (the example case's day of
// examples/cycle.csv).
constexpr double kFirstStandingHours = 6;
// Charge, standing and discharge in the first schedule add up to this many hours when the charge
// is short enough.
constexpr double kFirstDayHours = 24;

// Elapsed time as minutes:seconds, with minutes not wrapped into hours: 125 s gives 2:05, 3725 s
// gives 62:05.
QString CycleClock(std::chrono::steady_clock::duration span)
{
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The folder made absolute and normalised, with the platform's separators, for use in messages.
QString FolderOf(const std::filesystem::path& folder)
{
    return QDir::toNativeSeparators(QString::fromStdString(std::filesystem::absolute(folder).lexically_normal().string()));
}

}  // namespace

TCycleDialog::TCycleDialog(std::function<std::filesystem::path()> caseFolder, QWidget* parent)
    : QDialog(parent), caseFolder_(std::move(caseFolder)), runner_(new TCycleRunner(this))
{
    setWindowTitle(tr("Operating cycle"));
    createPhaseTable();
    createSettings();
    createRunControls();
    createResults();
    createSaveButtons();
    connect(runner_, &TCycleRunner::momentArrived, this, &TCycleDialog::showMoment);
    connect(runner_, &TCycleRunner::phaseEnded, this, &TCycleDialog::showPhase);
    connect(runner_, &TCycleRunner::dayEnded, this, &TCycleDialog::showDay);
    connect(runner_, &TCycleRunner::ended, this, &TCycleDialog::showEnd);
    plotRefresh_.setSingleShot(true);
    plotRefresh_.setInterval(kCyclePlotRefreshMs);
    connect(&plotRefresh_, &QTimer::timeout, plotView_, qOverload<>(&QWidget::update));
    // Filling comes after the run controls and save buttons exist, since phasesChanged reaches
    // showScheduleCheck, which enables them.
    fillFirstSchedule();
    // This also runs showScheduleCheck, so Run starts enabled only for a usable schedule.
    setRunning(false);
    // Wide enough for the plots to be read beside the table, where the screen has room.
    const QRect screen = this->screen()->availableGeometry();
    // At most 1800 by 1000; otherwise the available screen less a margin of 40 and 60 pixels.
    resize(std::min(1800, screen.width() - 40), std::min(1000, screen.height() - 60));
}

// The cycle ends before the dialog it reports to.
TCycleDialog::~TCycleDialog() { delete runner_; }

void TCycleDialog::createPhaseTable()
{
    auto* box = new QGroupBox(tr("Phases of one day"), this);
    phases_ = new TPhaseTableModel(this);
    table_ = new QTableView(box);
    table_->setModel(phases_);
    // The direction column gets its own editor; the delegate belongs to the table.
    table_->setItemDelegateForColumn(TPhaseTableModel::DirectionColumn, new TDirectionDelegate(table_));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing into a cell starts editing it, as in a spreadsheet.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setMinimumWidth(620);
    // A pale selection: the marked cell and the red refusal beside it stay readable on the row
    // being edited.
    QPalette pale = table_->palette();
    pale.setColor(QPalette::Highlight, QColor(204, 228, 247));
    pale.setColor(QPalette::HighlightedText, Qt::black);
    table_->setPalette(pale);
    // Every change to the rows rechecks the schedule, and with it the Run and Save schedule
    // buttons.
    connect(phases_, &TPhaseTableModel::phasesChanged, this, &TCycleDialog::showScheduleCheck);

    addButton_ = new QPushButton(tr("Add"), box);
    removeButton_ = new QPushButton(tr("Remove"), box);
    upButton_ = new QPushButton(tr("Up"), box);
    downButton_ = new QPushButton(tr("Down"), box);
    openButton_ = new QPushButton(tr("Open…"), box);
    connect(addButton_, &QPushButton::clicked, this, &TCycleDialog::addPhase);
    connect(removeButton_, &QPushButton::clicked, this, &TCycleDialog::removePhase);
    connect(upButton_, &QPushButton::clicked, this, [this] { movePhase(-1); });
    connect(downButton_, &QPushButton::clicked, this, [this] { movePhase(+1); });
    connect(openButton_, &QPushButton::clicked, this, [this] {
        // The folder last saved to, or else the case folder as it is now.
        const QString folder = saveFolder_.isEmpty() ? QString::fromStdString(caseFolder_().string()) : saveFolder_;
        const QString file = QFileDialog::getOpenFileName(this, tr("Open a schedule"), folder, tr("CSV (*.csv);;All files (*)"));
        // A cancelled dialog gives an empty name and changes nothing; a file that cannot be used
        // leaves the rows as they were and shows why below the table.
        if (!file.isEmpty()) OpenSchedule(file);
    });
    scheduleCheck_ = new QLabel(box);
    scheduleCheck_->setStyleSheet(QStringLiteral("color:#c62828;"));
    scheduleCheck_->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {addButton_, removeButton_, upButton_, downButton_}) buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(openButton_);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    layout->addWidget(scheduleCheck_);
    // The widgets listed here are disabled while a cycle runs.
    settingWidgets_ << table_ << addButton_ << removeButton_ << upButton_ << downButton_ << openButton_;

    auto* left = new QVBoxLayout;
    left->addWidget(box, 1);
    // The dialog's only top-level layout; later create calls find the left column as item 0 by
    // position.
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(left, 0);
}

void TCycleDialog::createSettings()
{
    settings_ = new TCycleSettingsBox(caseFolder_, this);
    settingWidgets_ << settings_;
    // The casts rely on createPhaseTable having set a horizontal layout with the left column
    // first.
    static_cast<QVBoxLayout*>(static_cast<QHBoxLayout*>(layout())->itemAt(0)->layout())->addWidget(settings_);
}

void TCycleDialog::createRunControls()
{
    const TBackgroundRunControls controls = MakeBackgroundRunControls(this, kCycleProgressSteps, tr("Run"), tr("Stop"));
    runButton_ = controls.Run;
    stopButton_ = controls.Stop;
    progress_ = controls.Progress;
    progressText_ = controls.BesideProgress;
    outcome_ = controls.Outcome;
    connect(runButton_, &QPushButton::clicked, this, &TCycleDialog::Run);
    connect(stopButton_, &QPushButton::clicked, this, &TCycleDialog::Stop);
    auto* left = static_cast<QVBoxLayout*>(static_cast<QHBoxLayout*>(layout())->itemAt(0)->layout());
    // The row goes into the left column under the settings, with the outcome label below it.
    left->addLayout(controls.Row);
    left->addWidget(outcome_);
}

void TCycleDialog::createResults()
{
    plotView_ = new TCyclePlotView(this);
    lines_ = new QPlainTextEdit(this);
    lines_->setReadOnly(true);
    lines_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lines_->setToolTip(tr("What `thermocline cycle` prints for the same cycle: per phase and per day the heat in, out, "
                          "usable and lost, the heat stored and the heat balance's residual"));
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(plotView_);
    split->addWidget(lines_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(split, 1);
    // Stretch 1 against the left column's 0: the results take whatever width the dialog gains.
    static_cast<QHBoxLayout*>(layout())->addLayout(right, 1);
}

void TCycleDialog::createSaveButtons()
{
    // Index order matters: setRunning and showScheduleCheck enable these buttons by index (0
    // schedule, 1 and 2 tables, 3 and 4 plots).
    saveButtons_ = {new QPushButton(tr("Save schedule…"), this), new QPushButton(tr("Save profile CSV…"), this),
                    new QPushButton(tr("Save outlet CSV…"), this), new QPushButton(tr("Save plots as PNG…"), this),
                    new QPushButton(tr("Save plots as SVG…"), this)};
    connect(saveButtons_[0], &QPushButton::clicked, this, [this] {
        askFile(tr("Save the schedule"), QStringLiteral("cycle.csv"), tr("CSV (*.csv)"), &TCycleDialog::SaveSchedule);
    });
    connect(saveButtons_[1], &QPushButton::clicked, this, [this] {
        askFile(tr("Save the profile table"), QStringLiteral("profile.csv"), tr("CSV (*.csv)"), &TCycleDialog::SaveProfileCsv);
    });
    connect(saveButtons_[2], &QPushButton::clicked, this, [this] {
        askFile(tr("Save the outlet table"), QStringLiteral("outlet.csv"), tr("CSV (*.csv)"), &TCycleDialog::SaveOutletCsv);
    });
    connect(saveButtons_[3], &QPushButton::clicked, this, [this] {
        // Both image buttons call SavePlot; only the suggested name and the filter differ.
        askFile(tr("Save the cycle's plots"), QStringLiteral("cycle.png"), tr("PNG image (*.png)"), &TCycleDialog::SavePlot);
    });
    connect(saveButtons_[4], &QPushButton::clicked, this, [this] {
        askFile(tr("Save the cycle's plots"), QStringLiteral("cycle.svg"), tr("SVG image (*.svg)"), &TCycleDialog::SavePlot);
    });
    auto* close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* row = new QHBoxLayout;
    for (QPushButton* button : saveButtons_) row->addWidget(button);
    row->addStretch(1);
    row->addWidget(close);
    auto* right = static_cast<QVBoxLayout*>(static_cast<QHBoxLayout*>(layout())->itemAt(1)->layout());
    right->addLayout(row);
}

// The case folder's own cycle.csv when it has a usable one; else a day made from the case.
void TCycleDialog::fillFirstSchedule()
{
    const std::filesystem::path folder = caseFolder_();
    try {
        std::vector<TPhaseRow> rows;
        // Only EScheduleFile is caught; it falls through to the day made from the case.
        for (const TPhase& phase : ReadScheduleFile((folder / "cycle.csv").string())) rows.push_back(TPhaseTableModel::RowOf(phase));
        phases_->SetRows(std::move(rows));
        return;
    } catch (const EScheduleFile&) {
    }
    TTankParameters tank;
    try {
        // Any exception while reading the case gives the example tank instead.
        tank = LoadFitCase(folder).Read;
    } catch (const std::exception&) {
        // Without a usable case: the example tank's day.
        tank.FlowRate = 2, tank.TankVolume = 20, tank.InletTemp = 45, tank.InitialTemp = 15;
    }
    // Example: volume 20 and flow 2 give a 10 h charge (rounded to hundredths) and 24 − 10 − 6 = 8
    // h of discharge. Volume 40 gives a 20 h charge and rest −2, so the discharge lasts as long as
    // the charge and the day runs 46 h. A flow of 0 or less is taken as 1; a volume of 0 or less
    // gives a 1 h charge.
    const double flow = tank.FlowRate > 0 ? tank.FlowRate : 1;
    const double fullCharge = tank.TankVolume > 0 ? std::round(tank.TankVolume / flow * 100) / 100 : 1;
    const double rest = kFirstDayHours - fullCharge - kFirstStandingHours;
    const double discharge = rest > 0 ? rest : fullCharge;
    phases_->SetRows({TPhaseTableModel::RowOf({fullCharge, TDirection::Charge, flow, tank.InletTemp, 1}),
                      TPhaseTableModel::RowOf({kFirstStandingHours, TDirection::Idle, 0, 0, 2}),
                      TPhaseTableModel::RowOf({discharge, TDirection::Discharge, flow, tank.InitialTemp, 3})});
}

void TCycleDialog::addPhase()
{
    // The current row, else the last row, else -1 for an empty table.
    const int selected = table_->currentIndex().isValid() ? table_->currentIndex().row() : phases_->rowCount() - 1;
    // A copy of the selected phase is the likeliest start for the next.
    TPhaseRow row = selected >= 0 ? phases_->Rows()[static_cast<std::size_t>(selected)] : TPhaseRow{QStringLiteral("1"), TDirection::Idle, {}, {}};
    phases_->InsertPhase(selected + 1, row);
    table_->setCurrentIndex(phases_->index(selected + 1, TPhaseTableModel::DurationColumn));
}

void TCycleDialog::removePhase()
{
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid()) return;
    phases_->RemovePhase(current.row());
    if (phases_->rowCount() > 0)
        table_->setCurrentIndex(phases_->index(std::min(current.row(), phases_->rowCount() - 1), current.column()));
}

void TCycleDialog::movePhase(int by)
{
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid()) return;
    const int to = current.row() + by;
    // Moves past either end are ignored.
    if (to < 0 || to >= phases_->rowCount()) return;
    phases_->MovePhase(current.row(), to);
    table_->setCurrentIndex(phases_->index(to, current.column()));
}

void TCycleDialog::showScheduleCheck()
{
    int refused = 0;
    // Refused rows are counted to word the message and to block Run.
    for (int row = 0; row < phases_->rowCount(); ++row) refused += phases_->Refusal(row) ? 1 : 0;
    if (phases_->rowCount() == 0) scheduleCheck_->setText(tr("No phase: add one."));
    else if (refused > 0) scheduleCheck_->setText(tr("%n row(s) to correct, as said beside them.", nullptr, refused));
    else scheduleCheck_->clear();
    const bool usable = phases_->rowCount() > 0 && refused == 0;
    // Run needs at least one row, no refused row and no cycle running; saving the schedule needs
    // only the first two.
    runButton_->setEnabled(usable && !IsRunning());
    saveButtons_[0]->setEnabled(usable);
}

TCycleSettings TCycleDialog::Settings() const { return settings_->Settings(); }

// Fills the three outputs and returns true when the cycle can start. A failure after the schedule
// puts the reason in the outcome label; a table that gives no schedule returns false with no
// message here.
bool TCycleDialog::prepare(TCycleCase& cycleCase, TSchedule& schedule, TCycleSettings& settings)
{
    const std::optional<TSchedule> phases = phases_->Schedule();
    if (!phases) return false;
    schedule = *phases;
    settings = Settings();
    const std::filesystem::path folder = caseFolder_();
    try {
        // Settings are checked before the case is loaded, and port heights only once the case
        // exists, since they are checked against it.
        CheckCycleSettings(settings);
        cycleCase = MakeCycleCase(LoadFitCase(folder).Read, settings);
        CheckPortHeights(cycleCase, settings);
    } catch (const ECycleSetting& error) {
        outcome_->setText(CycleSettingWords(error));
        return false;
    } catch (const EFitCase& error) {
        outcome_->setText(tr("The case in %1 cannot carry a cycle: %2").arg(FolderOf(folder), UnfitWords(error.Unfit)));
        return false;
    } catch (const ECycleCase& error) {
        outcome_->setText(tr("The case in %1 cannot carry a cycle: %2").arg(FolderOf(folder), CycleCaseWords(error)));
        return false;
    } catch (const EMathError& error) {
        outcome_->setText(tr("The case in %1 cannot carry a cycle: %2").arg(FolderOf(folder), QString::fromStdString(error.Message())));
        return false;
    }
    const QString start = settings_->StartFile();
    if (!start.isEmpty()) {
        try {
            // The optional start profile is read from a measurement file against the case's depth;
            // its errors stop the run too.
            settings.Start = StartProfileOf(ReadMeasurementFile(start.toStdString()), cycleCase.Shape.DepthM);
        } catch (const EMeasurementFile& error) {
            outcome_->setText(tr("The start profile cannot be used: %1: %2").arg(start, MeasurementFileWords(error)));
            return false;
        } catch (const EStartProfile& error) {
            outcome_->setText(tr("The start profile cannot be used: %1: %2").arg(start, StartProfileWords(error)));
            return false;
        }
    }
    return true;
}

void TCycleDialog::Run()
{
    // A second Run while one is going is ignored.
    if (IsRunning()) return;
    outcome_->clear();
    TCycleCase cycleCase;
    TSchedule schedule;
    TCycleSettings settings;
    if (!prepare(cycleCase, schedule, settings)) return;

    // The plot, the tables and the lines start afresh and fill in as the moments arrive.
    plotView_->Record() = {};
    recording_ = RecordingInto(plotView_->Record(), cycleCase);
    // The profile table's rows are the case's node heights.
    profileTable_.emplace(NodeHeightsM(cycleCase));
    outletTable_.emplace();
    tablesComplete_ = false;
    fullChargeKWh_ = FullChargeKWh(cycleCase);
    // Kept for the run: the progress text and the end message depend on whether a periodic
    // criterion was set.
    periodicCriterion_ = settings.UntilPeriodicK;
    // Case, schedule and settings are copied now, so Report describes the run even if the table or
    // settings change afterwards.
    caseRun_ = FolderOf(caseFolder_());
    scheduleRun_ = schedule;
    settingsRun_ = settings;
    double dayHours = 0;
    for (const TPhase& phase : schedule) dayHours += phase.DurationHours;
    plannedDays_ = settings.Days;
    // Example: a 24 h day over 3 days plans 72 h; a sample at 36 h sets the bar to 500 of 1000.
    plannedHours_ = dayHours * settings.Days;
    lines_->setPlainText(QString::fromStdString(CycleHeaderLines(cycleCase, settings, fullChargeKWh_)));
    plotView_->update();
    progress_->setValue(0);
    progressText_->clear();
    started_ = std::chrono::steady_clock::now();
    setRunning(true);
    // The controls are locked before the runner starts.
    runner_->Start(cycleCase, schedule, settings);
}

void TCycleDialog::Stop() { runner_->Stop(); }

void TCycleDialog::showMoment(const TCycleMoment& moment)
{
    TCycleSample sample = moment.Sample;
    // The sample's temperatures point into the moment, so they are only valid while the moment
    // passed in is; the recording and both tables take the sample within this call.
    sample.TemperaturesDegC = &moment.DegC;
    recording_.OnSample(sample);
    profileTable_->Add(sample);
    outletTable_->Add(sample);
    // A single-shot timer that is started only when idle: many moments within 250 ms cause one
    // repaint.
    if (!plotRefresh_.isActive()) plotRefresh_.start();
    if (plannedHours_ > 0)
        progress_->setValue(static_cast<int>(std::min(1.0, sample.TimeHours / plannedHours_) * kCycleProgressSteps));
    // With a periodic criterion the day count is a maximum, since the run may end earlier.
    QString text = periodicCriterion_ ? tr("day %1 (at most %2)").arg(sample.Day).arg(plannedDays_)
                                      : tr("day %1 of %2").arg(sample.Day).arg(plannedDays_);
    text += tr(", %1 h").arg(sample.TimeHours, 0, 'f', 2);
    progressText_->setText(text);
}

void TCycleDialog::showPhase(const TPhaseTally& phase)
{
    // Text goes after the last character wherever the user clicked in the read-only box.
    lines_->moveCursor(QTextCursor::End);
    lines_->insertPlainText(QString::fromStdString(PhaseLines(phase, fullChargeKWh_)));
}

void TCycleDialog::showDay(const TDayTally& day)
{
    lines_->moveCursor(QTextCursor::End);
    lines_->insertPlainText(QString::fromStdString(DayLines(day, fullChargeKWh_)));
}

void TCycleDialog::showEnd(const TCycleResult& result, const QString& fault)
{
    // Stopping the timer and repainting at once shows the last samples without waiting for the
    // refresh.
    plotRefresh_.stop();
    plotView_->update();
    const QString took = CycleClock(std::chrono::steady_clock::now() - started_);
    const int days = static_cast<int>(result.Days.size());
    // A fault wins over a stop; only a cycle that neither faulted nor stopped completes the tables
    // and keeps its result.
    if (!fault.isEmpty()) {
        outcome_->setText(tr("The cycle ended with a fault: %1").arg(fault));
    } else if (result.Stopped) {
        outcome_->setText(tr("Stopped after %n whole day(s): what was drawn is kept; the tables are saved only from a cycle "
                             "that went through.", nullptr, days));
    } else {
        tablesComplete_ = true;
        result_ = result;
        progress_->setValue(kCycleProgressSteps);
        if (periodicCriterion_) {
            lines_->moveCursor(QTextCursor::End);
            lines_->insertPlainText(QString::fromStdString(PeriodicLine(result, *periodicCriterion_)));
        }
        // With a periodic criterion, the line saying whether it was met is added, and the message
        // says when the last day was not yet periodic.
        outcome_->setText(periodicCriterion_ && !result.Periodic
                              ? tr("Done: %n day(s) in %1, not yet periodic.", nullptr, days).arg(took)
                              : tr("Done: %n day(s) in %1.", nullptr, days).arg(took));
    }
    // The controls are unlocked before cycleEnded, which fires for every ending and carries
    // whether the cycle was stopped.
    setRunning(false);
    emit cycleEnded(result.Stopped);
}

void TCycleDialog::setRunning(bool running)
{
    for (QWidget* widget : settingWidgets_) widget->setEnabled(!running);
    stopButton_->setEnabled(running);
    if (running) runButton_->setEnabled(false);
    else showScheduleCheck();
    // A stopped run's plot can still be saved; the tables only after a completed run.
    const bool drawn = !running && !plotView_->Record().FieldHours.empty();
    saveButtons_[1]->setEnabled(!running && tablesComplete_);
    saveButtons_[2]->setEnabled(!running && tablesComplete_);
    saveButtons_[3]->setEnabled(drawn);
    saveButtons_[4]->setEnabled(drawn);
}

std::optional<TCycleReport> TCycleDialog::Report() const
{
    // There is nothing to report until a cycle completes; after that, the copies kept at Run
    // describe it.
    if (!tablesComplete_) return std::nullopt;
    return TCycleReport{caseRun_, scheduleRun_, settingsRun_, result_, plotView_->Record()};
}

bool TCycleDialog::OpenSchedule(const QString& file)
{
    try {
        std::vector<TPhaseRow> rows;
        for (const TPhase& phase : ReadScheduleFile(file.toStdString())) rows.push_back(TPhaseTableModel::RowOf(phase));
        phases_->SetRows(std::move(rows));
        return true;
    } catch (const EScheduleFile& error) {
        // On failure the rows stay, and the reason shows where the refusals do.
        scheduleCheck_->setText(tr("%1 cannot be used: %2").arg(QDir::toNativeSeparators(file), ScheduleFileWords(error)));
        return false;
    }
}

bool TCycleDialog::writeFile(const QString& file, const std::string& bytes)
{
    const bool written = ReplaceTextFile(file.toStdString(), bytes, nullptr);
    // Every failed text save ends in this warning; the return value tells the callers.
    if (!written) QMessageBox::warning(this, windowTitle(), tr("%1 could not be written.").arg(file));
    return written;
}

bool TCycleDialog::SaveSchedule(const QString& file)
{
    const std::optional<TSchedule> schedule = phases_->Schedule();
    // Returns false without writing when the table gives no schedule.
    return schedule && writeFile(file, ScheduleCsvText(*schedule));
}

// Returns false without writing until a cycle has completed.
bool TCycleDialog::SaveProfileCsv(const QString& file) { return tablesComplete_ && writeFile(file, profileTable_->Text()); }

bool TCycleDialog::SaveOutletCsv(const QString& file) { return tablesComplete_ && writeFile(file, outletTable_->Text()); }

bool TCycleDialog::SavePlot(const QString& file)
{
    const bool written = SaveCyclePlot(plotView_->Record(), file.toStdString());
    if (!written) QMessageBox::warning(this, windowTitle(), tr("%1 could not be written.").arg(file));
    return written;
}

void TCycleDialog::askFile(const QString& title, const QString& defaultName, const QString& filter,
                           bool (TCycleDialog::*save)(const QString&))
{
    // An empty answer means nothing is saved.
    const QString file = AskSaveFile(this, saveFolder_, QString::fromStdString(caseFolder_().string()), title, defaultName, filter);
    if (!file.isEmpty()) (this->*save)(file);
}

// A cycle nobody sees any more should not keep a core busy.
void TCycleDialog::closeEvent(QCloseEvent* event)
{
    Stop();
    QDialog::closeEvent(event);
}

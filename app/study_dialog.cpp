/*
 * Builds and runs a design study from up to kVariedInputs rows, each picking an input and typing
 * its values. Every edit is parsed again by checkVariations, which updates the case count and
 * whether Run is enabled. Run builds a TCaseGrid from the window's typed inputs and the
 * variations, asks before a large study, clears the table and plot, and starts TStudyRunner. The
 * runner's rowArrived feeds showRow, which fills the table, plot and progress, and its ended feeds
 * showEnd. grid_ outlives the run, so double-clicks and saves still use the study shown, and
 * setRunning locks the inputs and saves while cases run.
 */
#include "app/study_dialog.h"

#include <thread>

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QDateTime>
#include <QTableView>
#include <QVBoxLayout>

#include "wording/input_labels.h"
#include "app/background_run_controls.h"
#include "app/save_file_question.h"
#include "app/study_plot_view.h"
#include "history/report_fields.h"
#include "platform/program_version.h"
#include "plots/study_report.h"
#include "app/study_runner.h"
#include "app/study_table_model.h"
#include "plots/sweep_plot.h"
#include "files/atomic_text_file.h"
#include "study/study_request.h"

namespace {

// The bar counts in thousandths of the cases: 37 of 120 cases gives 37 * 1000 / 120 = 308.
constexpr int kStudyProgressSteps = 1000;
// The plot is repainted at most once per this many milliseconds while rows arrive.
constexpr int kPlotRefreshMs = 250;

QString StudyClock(std::chrono::steady_clock::duration span)
{
    // Minutes are not wrapped into hours: 3725 s shows as "62:05".
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The reason of a refused variation without the flag it would have been on the command line.
QString Reason(const EStudyUsage& refusal, const std::string& flagValue)
{
    const std::string text = refusal.what();
    const std::string flag = "--vary " + flagValue + ": ";
    // rfind at position 0 is a starts-with test. The "--vary name=values: " prefix is dropped only
    // when the message begins with it, and any other message is shown whole.
    return QString::fromStdString(text.rfind(flag, 0) == 0 ? text.substr(flag.size()) : text);
}

}  // namespace

TStudyDialog::TStudyDialog(TStudyHooks hooks, QWidget* parent)
    : QDialog(parent), hooks_(std::move(hooks)), runner_(new TStudyRunner(this))
{
    setWindowTitle(tr("Design study"));
    createInputRows();
    createRunControls();
    createResults();
    createSaveButtons();
    connect(runner_, &TStudyRunner::rowArrived, this, &TStudyDialog::showRow);
    connect(runner_, &TStudyRunner::ended, this, &TStudyDialog::showEnd);
    // Single-shot: showRow starts the timer only when it is idle, so rows that arrive meanwhile
    // share one repaint.
    plotRefresh_.setSingleShot(true);
    plotRefresh_.setInterval(kPlotRefreshMs);
    connect(&plotRefresh_, &QTimer::timeout, plotView_, qOverload<>(&QWidget::update));
    setRunning(false);
    showCaseCount();
    FitInto(screen()->availableGeometry());
}

// The plots want about 1390 × 860; a smaller screen gets less, the splitter between the plot and
// the table giving way first, so that the inputs, Run and Stop and the save buttons stay in view.
void TStudyDialog::FitInto(const QRect& available)
{
    // Room for the frame and title bar the window manager adds around the dialog.
    const QSize room = available.size() - QSize(24, 64);
    // The width is three quarters of the plot's width plus 40. The room clips this size and the
    // minimum size hint then widens it again, so on a very small screen the minimum wins. An
    // available area of 1366 × 728 gives room 1342 × 664, so the height is 664.
    const QSize wanted(SweepPlotSize().width() * 3 / 4 + 40, 860);
    resize(wanted.boundedTo(room).expandedTo(minimumSizeHint()));
}

// The study ends before the dialog it reports to.
TStudyDialog::~TStudyDialog() { delete runner_; }

void TStudyDialog::createInputRows()
{
    auto* box = new QGroupBox(tr("Varied inputs (the others as typed in the window)"), this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("Input"), box), 0, 0);
    grid->addWidget(new QLabel(tr("Values: START:STOP:STEP or v1,v2,…"), box), 0, 1);
    for (int i = 0; i < kVariedInputs; ++i) {
        fields_[i] = new QComboBox(box);
        // The "(none)" item carries -1, and every other item carries its field's enum value;
        // checkVariations skips rows whose data is negative.
        fields_[i]->addItem(tr("(none)"), -1);
        for (TInputField field : kInputFields)
            fields_[i]->addItem(QString::fromUtf8(InputFormLabel(field).data(), InputFormLabel(field).size()) +
                                    QStringLiteral("  (%1)").arg(QString::fromUtf8(InputFieldName(field).data())),
                                static_cast<int>(field));
        values_[i] = new QLineEdit(box);
        values_[i]->setPlaceholderText(i == 0 ? tr("e.g. 1.5:4:0.5 (the plot's x axis)") : tr("e.g. 0.05,0.1,0.2"));
        errors_[i] = new QLabel(box);
        errors_[i]->setStyleSheet(QStringLiteral("color:#c62828;"));
        errors_[i]->setMinimumWidth(280);
        grid->addWidget(fields_[i], i + 1, 0);
        grid->addWidget(values_[i], i + 1, 1);
        grid->addWidget(errors_[i], i + 1, 2);
        // Both a new input and a changed text re-run the check, so errors and the case count
        // follow the typing.
        connect(fields_[i], &QComboBox::currentIndexChanged, this, &TStudyDialog::showCaseCount);
        connect(values_[i], &QLineEdit::textChanged, this, &TStudyDialog::showCaseCount);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    // This layout becomes the dialog's own, and the later create functions reach it through
    // layout().
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
}

void TStudyDialog::createRunControls()
{
    const TBackgroundRunControls controls = MakeBackgroundRunControls(this, kStudyProgressSteps, tr("Run"), tr("Stop"));
    runButton_ = controls.Run;
    stopButton_ = controls.Stop;
    progress_ = controls.Progress;
    timeLeft_ = controls.BesideProgress;
    outcome_ = controls.Outcome;
    connect(runButton_, &QPushButton::clicked, this, &TStudyDialog::Run);
    connect(stopButton_, &QPushButton::clicked, this, &TStudyDialog::Stop);
    caseCount_ = new QLabel(this);
    // The case count goes first in the run row and the grid box second, ahead of the controls
    // MakeBackgroundRunControls placed there.
    controls.Row->insertWidget(0, caseCount_);
    autoGrid_ = new QCheckBox(QCoreApplication::translate("Grid", "Each case on its recommended grid"), this);
    autoGrid_->setObjectName(QStringLiteral("AutoGrid"));
    autoGrid_->setToolTip(QCoreApplication::translate(
        "Grid", "Runs every case on the grid the diagnostics recommend for it, whatever grid is typed; the table's last column says which grid each case ran on."));
    controls.Row->insertWidget(1, autoGrid_);
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->addLayout(controls.Row);
    layout->addWidget(outcome_);
}

void TStudyDialog::createResults()
{
    plotView_ = new TStudyPlotView(this);
    model_ = new TStudyTableModel(this);
    table_ = new QTableView(this);
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setToolTip(tr("Double-click a row to put its inputs into the window's edits."));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(table_, &QTableView::doubleClicked, this, &TStudyDialog::showCaseInEdits);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(plotView_);
    split->addWidget(table_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    // The plot starts at its full height and the table at half that; a smaller dialog then shares
    // the space 3 : 2.
    split->setSizes({SweepPlotSize().height(), SweepPlotSize().height() / 2});
    static_cast<QVBoxLayout*>(layout())->addWidget(split, 1);
}

void TStudyDialog::createSaveButtons()
{
    saveButtons_ = {new QPushButton(tr("Save table as CSV…"), this), new QPushButton(tr("Save plot as PNG…"), this),
                    new QPushButton(tr("Save plot as SVG…"), this), new QPushButton(tr("Save report as PDF…"), this)};
    // All four buttons go through askFile, so they share saveFolder_ and the extension handling of
    // AskSaveFile.
    connect(saveButtons_[0], &QPushButton::clicked, this, [this] {
        askFile(tr("Save the study's table"), QStringLiteral("study.csv"), tr("CSV (*.csv)"), &TStudyDialog::SaveCsv);
    });
    // The PNG and SVG buttons both end in SavePlot, which receives only the file name; they differ
    // only in the filter, and so in the extension AskSaveFile puts on the name.
    connect(saveButtons_[1], &QPushButton::clicked, this, [this] {
        askFile(tr("Save the study's plot"), QStringLiteral("study.png"), tr("PNG image (*.png)"),
                &TStudyDialog::SavePlot);
    });
    connect(saveButtons_[2], &QPushButton::clicked, this, [this] {
        askFile(tr("Save the study's plot"), QStringLiteral("study.svg"), tr("SVG image (*.svg)"),
                &TStudyDialog::SavePlot);
    });
    connect(saveButtons_[3], &QPushButton::clicked, this, [this] {
        askFile(tr("Save the study's report"), QStringLiteral("study.pdf"), tr("PDF (*.pdf)"), &TStudyDialog::SaveReport);
    });
    auto* close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* row = new QHBoxLayout;
    // Kept in saveButtons_ so that setRunning can disable them while a study runs.
    for (QPushButton* button : saveButtons_) row->addWidget(button);
    row->addStretch(1);
    row->addWidget(close);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

bool TStudyDialog::IsRunning() const { return runner_->IsRunning(); }

void TStudyDialog::Vary(int i, TInputField field, const QString& values)
{
    // Setting the text fires textChanged, so the check and the case count update just as they do
    // for typing.
    fields_[i]->setCurrentIndex(fields_[i]->findData(static_cast<int>(field)));
    values_[i]->setText(values);
}

std::optional<std::vector<TVariation>> TStudyDialog::checkVariations()
{
    std::vector<TVariation> variations;
    bool refused = false;
    for (int i = 0; i < kVariedInputs; ++i) {
        // Each row's old refusal is cleared first, so only the current text's errors stay shown.
        errors_[i]->clear();
        const int field = fields_[i]->currentData().toInt();
        const std::string text = values_[i]->text().trimmed().toStdString();
        if (field < 0) continue;
        if (text.empty()) {
            // An input chosen without values refuses the set silently, so Run stays off until it
            // is filled.
            refused = true;  // nothing to say yet: the field waits for its values
            continue;
        }
        // The row is parsed as the value of a --vary flag, "name=text", which is why Reason strips
        // that prefix from messages.
        const std::string flagValue = std::string(InputFieldName(static_cast<TInputField>(field))) + "=" + text;
        try {
            TVariation variation = ParseVariation(flagValue);
            // A field chosen twice is flagged on its later row. The parsed variation is still
            // kept, but the set is refused anyway.
            if (IsVaried(variations, variation.Field)) {
                errors_[i]->setText(tr("varied twice"));
                refused = true;
            }
            variations.push_back(std::move(variation));
        } catch (const EStudyUsage& refusal) {
            errors_[i]->setText(Reason(refusal, flagValue));
            refused = true;
        }
    }
    // Returns nothing when any row is refused, and an empty list when every row is "(none)".
    if (refused) return std::nullopt;
    return variations;
}

void TStudyDialog::showCaseCount()
{
    const std::optional<std::vector<TVariation>> variations = checkVariations();
    const bool ready = variations && !variations->empty();
    // The grid is built over empty base inputs here; only the variations are given, and the label
    // shows its case count.
    caseCount_->setText(ready ? tr("%1 cases").arg(TCaseGrid({}, *variations).CaseCount()) : tr("— cases"));
    runButton_->setEnabled(ready && !IsRunning());
}

void TStudyDialog::Run()
{
    const std::optional<std::vector<TVariation>> variations = checkVariations();
    // The check runs again here, so a direct call with refused or no variations, or one made
    // during a run, does nothing.
    if (IsRunning() || !variations || variations->empty()) return;
    TCaseGrid grid(hooks_.TypedInputs(), *variations);
    const std::int64_t cases = grid.CaseCount();
    if (NeedsConsent(cases)) {
        const bool agreed =
            hooks_.ConfirmLargeStudy
                ? hooks_.ConfirmLargeStudy(cases)
                : QMessageBox::question(this, tr("A large study"),
                                        tr("%1 cases will run, which may take long. Run them all?").arg(cases)) ==
                      QMessageBox::Yes;
        if (!agreed) return;
    }
    // The grid replaces the old one only after consent, so declining leaves the previous study,
    // its table and its plot as they were.
    grid_.emplace(std::move(grid));
    model_->Clear(autoGrid_->isChecked());
    plotView_->Plot() = SweepPlotFor(*grid_);
    plotView_->update();
    // The count and start time are reset before showProgress, so the bar and text start from 0 of
    // the new total.
    rowsShown_ = 0;
    outcome_->clear();
    started_ = std::chrono::steady_clock::now();
    setRunning(true);
    showProgress();
    // hardware_concurrency may report 0, so at least one thread is asked for.
    runner_->Start(*grid_, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())), autoGrid_->isChecked());
}

void TStudyDialog::Stop() { runner_->Stop(); }

void TStudyDialog::showRow(const TSweepRow& row)
{
    model_->AddRow(row);
    AddSweepRow(plotView_->Plot(), *grid_, row);
    // Rows go into the table and plot data at once, but repainting waits for the timer: one paint
    // per 250 ms however fast rows come.
    if (!plotRefresh_.isActive()) plotRefresh_.start();
    ++rowsShown_;
    showProgress();
}

void TStudyDialog::showProgress()
{
    const std::int64_t cases = grid_ ? grid_->CaseCount() : 0;
    if (cases <= 0) return;
    // Example: 20 of 100 cases sets the bar to 200 of 1000.
    progress_->setValue(static_cast<int>(rowsShown_ * kStudyProgressSteps / cases));
    const auto elapsed = std::chrono::steady_clock::now() - started_;
    QString text = tr("%1 of %2 cases").arg(rowsShown_).arg(cases);
    // The estimate scales the elapsed time by the cases still to do over those done: 40 s for 20
    // of 100 gives 40 * 80 / 20 = 160 s, shown as "2:40". There is no estimate before the first
    // row, which avoids dividing by zero, and none once the run has ended.
    if (IsRunning() && rowsShown_ > 0)
        text += tr(", %1 left").arg(StudyClock(elapsed * (cases - rowsShown_) / rowsShown_));
    timeLeft_->setText(text);
}

void TStudyDialog::showEnd(qint64 rows, bool stopped, const QString& fault)
{
    // The pending timed repaint is replaced by an immediate one, so the last rows appear without
    // waiting.
    plotRefresh_.stop();
    plotView_->update();
    // The running state is cleared before showProgress, so the final text drops the time left.
    setRunning(false);
    showProgress();
    const QString took = StudyClock(std::chrono::steady_clock::now() - started_);
    // A fault is reported ahead of a stop; the stopped message counts against the grid's total,
    // and the done message gives the time taken.
    if (!fault.isEmpty())
        outcome_->setText(tr("The study ended with a fault after %1 cases: %2").arg(rows).arg(fault));
    else if (stopped)
        outcome_->setText(tr("Stopped: the %1 cases done of %2 are kept.").arg(rows).arg(grid_->CaseCount()));
    else
        outcome_->setText(tr("Done: %1 cases in %2.").arg(rows).arg(took));
    emit studyEnded(rows, stopped);
}

void TStudyDialog::setRunning(bool running)
{
    for (int i = 0; i < kVariedInputs; ++i) {
        fields_[i]->setEnabled(!running);
        values_[i]->setEnabled(!running);
    }
    stopButton_->setEnabled(running);
    autoGrid_->setEnabled(!running);
    // The saves need at least one row and no running study, so they come on after a run that
    // produced rows.
    for (QPushButton* button : saveButtons_) button->setEnabled(!running && rowsShown_ > 0);
    if (hooks_.StudyRunning) hooks_.StudyRunning(running);
    // Once stopped, the check decides whether Run comes back on; during a run it is simply off.
    if (!running) showCaseCount();
    else runButton_->setEnabled(false);
}

void TStudyDialog::showCaseInEdits(const QModelIndex& index)
{
    if (!index.isValid() || !grid_ || !hooks_.ShowInputs) return;
    // The model maps a table row to its case number, and the grid rebuilds that case's inputs from
    // it.
    hooks_.ShowInputs(grid_->CaseInputs(model_->CaseNumber(index.row())));
}

bool TStudyDialog::SaveCsv(const QString& file)
{
    // The text is handed to ReplaceTextFile, and a failure is both shown to the user and returned
    // to the caller.
    const bool written = ReplaceTextFile(file.toStdString(), model_->CsvTable(), nullptr);
    if (!written) QMessageBox::warning(this, windowTitle(), tr("%1 could not be written.").arg(file));
    return written;
}

// The report is headed by the case the study varied: the window's case and the fields it keeps.
bool TStudyDialog::SaveReport(const QString& file)
{
    // Without the CaseFolder hook, the heading and its report fields come from the current
    // directory.
    const QString folder = hooks_.CaseFolder ? QString::fromStdString(hooks_.CaseFolder().string()) : QDir::currentPath();
    const TReportHeading heading{QString::fromStdString(VersionLine()), folder, QDateTime::currentDateTime(),
                                 ReadReportFields(folder.toStdString())};
    // With no study run yet there is no grid, so nothing is written and the warning shows.
    const bool written = grid_ && TStudyReport(*grid_, model_->Rows(), plotView_->Plot(), heading).WritePdf(file);
    if (!written) QMessageBox::warning(this, windowTitle(), tr("%1 could not be written.").arg(file));
    return written;
}

bool TStudyDialog::SavePlot(const QString& file)
{
    const bool written = SaveSweepPlot(plotView_->Plot(), file.toStdString());
    if (!written) QMessageBox::warning(this, windowTitle(), tr("%1 could not be written.").arg(file));
    return written;
}

void TStudyDialog::askFile(const QString& title, const QString& defaultName, const QString& filter,
                           bool (TStudyDialog::*save)(const QString&))
{
    // The first save opens in the current directory, and later ones open in the folder last saved
    // to by any of the four buttons.
    const QString file = AskSaveFile(this, saveFolder_, QDir::currentPath(), title, defaultName, filter);
    if (!file.isEmpty()) (this->*save)(file);
}

// A study nobody sees any more should not keep every core busy.
void TStudyDialog::closeEvent(QCloseEvent* event)
{
    // The runner is stopped before the dialog closes, so cases do not keep running behind a closed
    // window.
    Stop();
    QDialog::closeEvent(event);
}

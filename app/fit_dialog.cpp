/*
 * Runs a fit of the diffusivity to a measurement file on a worker thread and shows the outcome in
 * a dialog. The constructor builds the widgets and starts the first fit at once. startFit raises
 * generation_ and starts a std::jthread. That thread hands progress, the finished run or the
 * caught exception back to the dialog's thread through queued calls. showFit and showFailure act
 * only on a call whose generation is still current. cancel only asks the worker to stop, while
 * stopRunning asks and then waits; the destructor, reject and a toggle of the grid box all use
 * stopRunning.
 */
#include "app/fit_dialog.h"
#include "wording/fit_panel_wording.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "plots/fit_plot.h"
#include "fit/fit_report.h"
#include "wording/fit_fault_wording.h"
#include "wording/fit_report_wording.h"
#include "wording/remedy_wording.h"

namespace {

// The progress bar runs from 0 to this value, so a reported fraction of 0.25 shows as 250.
constexpr int kFitProgressSteps = 1000;

}  // namespace

TFitDialog::TFitDialog(const QString& measurementFile, const QString& caseFolder, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Fit the diffusivity to %1").arg(QFileInfo(measurementFile).fileName()));
    measurementFile_ = measurementFile;
    caseFolder_ = caseFolder;
    createWidgets();
    // Must come after createWidgets, because startFit reads the grid box and writes the status,
    // buttons and progress bar.
    startFit(measurementFile, caseFolder);
}

// The worker is joined here, in the body, so no fit thread is still running while the members and
// child widgets are torn down.
TFitDialog::~TFitDialog() { stopRunning(); }

void TFitDialog::createWidgets()
{
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, kFitProgressSteps);
    cancelButton_ = new QPushButton(tr("Abort"), this);
    connect(cancelButton_, &QPushButton::clicked, this, &TFitDialog::cancel);
    autoGrid_ = new QCheckBox(QCoreApplication::translate("Grid", "On the recommended grid"), this);
    autoGrid_->setToolTip(QCoreApplication::translate(
        "Grid", "Fits on a grid the diagnostics recommend (it resolves the typed diffusivity and stays stable above it) instead of the case's own; ts.dat's grid stays as it is."));
    // A restart waits in stopRunning until the old fit notices its stop token, which blocks this
    // thread meanwhile. Anything the old fit has already queued is then dropped by the generation
    // check.
    connect(autoGrid_, &QCheckBox::toggled, this, [this] {
        stopRunning();
        startFit(measurementFile_, caseFolder_);
    });
    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(autoGrid_);
    progressRow->addWidget(progress_, 1);
    progressRow->addWidget(cancelButton_);

    plot_ = new QLabel(this);
    plot_->setMinimumSize(450, 280);
    plot_->setAlignment(Qt::AlignCenter);
    figures_ = new QPlainTextEdit(this);
    figures_->setReadOnly(true);
    figures_->setMinimumWidth(330);
    auto* results = new QHBoxLayout;
    results->addWidget(plot_, 3);
    results->addWidget(figures_, 2);

    useButton_ = new QPushButton(tr("Put into the diffusivity edit"), this);
    useButton_->setEnabled(false);
    // editText_ is set by showFit, and the button is enabled only after that, so the signal
    // carries the text of the current fit.
    connect(useButton_, &QPushButton::clicked, this, [this] {
        emit DiffusivityChosen(editText_);
        status_->setText(tr("The diffusivity edit now holds %1 m²/h; press 実行 to run with it.").arg(editText_));
    });
    closeButton_ = new QPushButton(tr("Close"), this);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(useButton_);
    buttons->addWidget(closeButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addLayout(progressRow);
    layout->addLayout(results, 1);
    layout->addLayout(buttons);
    resize(1000, 560);
}

// The worker has copies of the file names; it reports by queued calls, which Qt drops once the
// dialog is gone, and the dialog joins it before it goes.
void TFitDialog::startFit(const QString& measurementFile, const QString& caseFolder)
{
    status_->setText(tr("Fitting %1 to the case in %2 …")
                         .arg(QDir::toNativeSeparators(measurementFile), QDir::toNativeSeparators(caseFolder)));
    // running_ is what lets cancel act, and only showFit and showFailure clear it again.
    running_ = true;
    cancelButton_->setEnabled(true);
    useButton_->setEnabled(false);
    progress_->setValue(0);
    const std::filesystem::path measured = measurementFile.toStdString();
    const std::filesystem::path folder = caseFolder.toStdString();
    TFitOptions options;
    options.AutoGrid = autoGrid_->isChecked();
    // Each fit captures its own number, and the queued calls compare it with generation_ on the
    // dialog's thread. For example, fit 1 is started, the box is toggled and fit 2 starts; a
    // result of fit 1 that is still queued finds generation_ at 2 and is ignored.
    const int generation = ++generation_;
    // Move-assigning a std::jthread requests a stop on any joinable previous thread and joins it
    // before the new one takes its place.
    worker_ = std::jthread([this, measured, folder, options, generation](std::stop_token stop) {
        // This is called on the worker thread, so it touches no widget itself; it only posts the
        // new value to the dialog.
        const auto progress = [this, generation](double fraction) {
            QMetaObject::invokeMethod(
                this,
                [this, fraction, generation] {
                    // The conversion truncates, so a fraction of 0.4567 shows as 456.
                    if (generation == generation_) progress_->setValue(static_cast<int>(fraction * kFitProgressSteps));
                },
                Qt::QueuedConnection);
        };
        try {
            // The run is held by a shared_ptr, so the queued lambda captures a pointer to it
            // rather than the run itself.
            auto run = std::make_shared<const TFitRun>(RunFit(measured, folder, options, stop, progress));
            QMetaObject::invokeMethod(
                this, [this, run, generation] {
                    if (generation == generation_) showFit(run);
                },
                Qt::QueuedConnection);
        } catch (...) {
            // Handed back as it is; the dialog puts it into words on its own thread.
            QMetaObject::invokeMethod(
                this, [this, failure = std::current_exception(), generation] {
                    if (generation == generation_) showFailure(failure);
                },
                Qt::QueuedConnection);
        }
    });
}

void TFitDialog::showFit(std::shared_ptr<const TFitRun> run)
{
    // Set first, so a click on Abort from now on does nothing.
    running_ = false;
    cancelButton_->setEnabled(false);
    progress_->setValue(kFitProgressSteps);
    const TDiffusivityFit& fit = run->Fit;
    // This is the text the diffusivity edit will show. It is reused for the button label, for the
    // signal and for the reasons the edit is not offered.
    editText_ = QString::fromStdString(DiffusivityAsEdit(fit.Fit.Diffusivity));
    QString summary = tr("Fitted diffusivity %1 m²/h (95 % interval %2 … %3), RMSE %4 °C over %5 readings.")
                          .arg(fit.Fit.Diffusivity, 0, 'g', 4)
                          .arg(fit.IntervalLow, 0, 'g', 4)
                          .arg(fit.IntervalHigh, 0, 'g', 4)
                          .arg(fit.Fit.Rmse, 0, 'g', 3)
                          .arg(fit.Readings);
    // The stability limit adds the remedy to the summary; other edge values add nothing here.
    if (fit.Fit.Edge == TFitEdge::StabilityLimit)
        summary += QLatin1Char(' ') + tr("The best fit sits at the edge of the range this grid runs stably; %1.")
                                          .arg(RemedyWords(fit.FurtherVerdict));
    status_->setText(summary);
    std::string lines = FitReportLines(run->Case.Read, run->Plan, fit);
    // The grid line is added only when the recommended grid was asked for, and it tells whether
    // that grid or the typed one was used.
    if (run->AutoGrid) lines += std::string("grid: ") + (run->GridRecommended ? "recommended" : "typed") + "\n";
    figures_->setPlainText(FitPanelText(lines));
    const QPixmap picture = QPixmap::fromImage(FitPlotImage(run->Plan, fit));
    // The image is scaled to the label's current size with its aspect ratio kept, so it is fitted
    // once per result.
    plot_->setPixmap(picture.scaled(plot_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    figures_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    useButton_->setText(tr("Put %1 into the diffusivity edit").arg(editText_));
    // The use button was disabled when the fit started, and only Offered enables it. The other
    // cases keep it disabled and set the status again with the reason appended.
    switch (EditOfferOf(fit)) {
    case TEditOffer::Offered: useButton_->setEnabled(true); break;
    case TEditOffer::RoundsToZero:
        summary += QLatin1Char(' ') + tr("The edit shows it as %1, a run without diffusion: it is not offered; "
                                         "thermocline fit --write keeps its six decimals in ts.dat.")
                                          .arg(editText_);
        status_->setText(summary);
        break;
    case TEditOffer::OutsideStableRange:
        summary += QLatin1Char(' ') + tr("The edit shows it as %1, beyond the range this grid runs stably (%2 … %3 m²/h): "
                                         "it is not offered.")
                                          .arg(editText_)
                                          .arg(fit.Fit.StableLow, 0, 'g', 4)
                                          .arg(fit.Fit.StableHigh, 0, 'g', 4);
        status_->setText(summary);
        break;
    }
    layout()->activate();  // the button's new text is wider than its old one
    emit FitEnded();
}

void TFitDialog::showFailure(const std::exception_ptr& failure)
{
    // The progress bar keeps the value it last reached.
    running_ = false;
    cancelButton_->setEnabled(false);
    status_->setText(FailureText(failure));
    emit FitEnded();
}

// The one place where the dialog turns a fit that ended without a result into words.
QString TFitDialog::FailureText(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const EMeasurementFile& error) {
        return tr("The measurement file cannot be used: %1").arg(MeasurementFileWords(error));
    } catch (const EFitCase& error) {
        return tr("The case cannot be fitted: %1").arg(UnfitWords(error.Unfit));
    } catch (const EFitCancelled&) {
        return tr("Fit cancelled.");
    } catch (const std::exception& error) {
        return tr("The fit failed: %1").arg(QString::fromStdString(error.what()));
    }
}

void TFitDialog::cancel()
{
    // Between fits there is nothing to stop, and the button is already disabled then.
    if (!running_) return;
    cancelButton_->setEnabled(false);
    status_->setText(tr("Cancelling after the running model runs …"));
    // This only sets the stop token. The worker ends when RunFit notices it, and its outcome comes
    // back by the same queued path as any other.
    worker_.request_stop();
}

void TFitDialog::reject()
{
    // The Close button and Escape both come here, so the fit is stopped and joined before the
    // dialog closes.
    stopRunning();
    QDialog::reject();
}

void TFitDialog::stopRunning()
{
    // A jthread that has never been started, or has already been joined, is not joinable, so this
    // is a no-op between fits.
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
}

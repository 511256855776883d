#include "app/main_window.h"

#include <QAction>
#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>

#include "app/diagnostics_indicator.h"
#include "app/study_dialog.h"
#include "app/fit_dialog.h"
#include "files/atomic_text_file.h"
#include "files/run_csv.h"
#include "platform/widgets/error_report.h"
#include "command/input_phase.h"

namespace {

// Labels may grow up to the column of the edits.
constexpr int kEditColumn = 498;

constexpr int kProgressUpdatesPerSecond = 4;
constexpr int kDiagnosticsWidth = 200;

QString Clock(std::chrono::steady_clock::duration span)
{
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    const QString minutesAndSeconds =
        QStringLiteral("%1:%2").arg(seconds / 60 % 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (seconds < 3600) return minutesAndSeconds;
    return QStringLiteral("%1:%2").arg(seconds / 3600).arg(minutesAndSeconds.rightJustified(5, QLatin1Char('0')));
}

}  // namespace

TMainWindow::TMainWindow(TTankParameters& parameters, TTankResults& results, TFormSetup setup)
    : reportError_(setup.ReportError)
{
    setup.RunModel = controller_.Runner();
    form_ = new TForm1(parameters, results, std::move(setup));
    createForm();
    makeLabelsReadable();
    createActions();
    createMenus();
    createStatusBar();
    placeOnScreen();
}

void TMainWindow::createForm()
{
    setWindowTitle(form_->windowTitle());
    setCentralWidget(form_);
    form_->Button1->OnClick = [this] { runCommand(); };
    // 終了 closes the program's window, not just the form inside it.
    disconnect(form_->BitBtn1, &QPushButton::clicked, form_, &QWidget::close);
    connect(form_->BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

void TMainWindow::makeLabelsReadable()
{
    for (QLabel* child : form_->findChildren<QLabel*>())
        if (auto* label = dynamic_cast<TLabel*>(child)) label->FitTextUpTo(kEditColumn);
}

void TMainWindow::createActions()
{
    saveChartAction_ = new QAction(QStringLiteral("図をPNGで保存(&P)…"), this);
    saveChartAction_->setShortcut(QKeySequence::Save);
    connect(saveChartAction_, &QAction::triggered, this, &TMainWindow::askChartFile);

    saveCsvAction_ = new QAction(QStringLiteral("結果をCSVで保存(&C)…"), this);
    saveCsvAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    saveCsvAction_->setEnabled(false);  // until a run has finished
    connect(saveCsvAction_, &QAction::triggered, this, &TMainWindow::askCsvFile);

    quitAction_ = new QAction(QStringLiteral("終了(&X)"), this);
    quitAction_->setShortcut(QKeySequence::Quit);
    connect(quitAction_, &QAction::triggered, this, &QWidget::close);

    runAction_ = new QAction(QStringLiteral("実行(&R)"), this);
    runAction_->setShortcut(QKeySequence(Qt::Key_F5));
    connect(runAction_, &QAction::triggered, form_->Button1, &QPushButton::click);

    cancelAction_ = new QAction(QStringLiteral("中止(&A)"), this);
    cancelAction_->setShortcut(QKeySequence(Qt::Key_Escape));
    cancelAction_->setEnabled(false);
    connect(cancelAction_, &QAction::triggered, &controller_, &TRunController::Cancel);

    studyAction_ = new QAction(QStringLiteral("パラメータスタディ…"), this);
    studyAction_->setShortcut(QKeySequence(Qt::Key_F6));
    connect(studyAction_, &QAction::triggered, this, &TMainWindow::openStudy);
    fitAction_ = new QAction(QStringLiteral("実測に合わせる(&M)…"), this);
    connect(fitAction_, &QAction::triggered, this, &TMainWindow::fitToMeasurement);
}

void TMainWindow::createMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    file->addAction(saveChartAction_);
    file->addAction(saveCsvAction_);
    file->addSeparator();
    file->addAction(quitAction_);
    QMenu* run = menuBar()->addMenu(QStringLiteral("計算(&C)"));
    run->addAction(runAction_);
    run->addAction(cancelAction_);
    run->addSeparator();
    run->addAction(studyAction_);
    run->addAction(fitAction_);
}

void TMainWindow::createStatusBar()
{
    diagnostics_ = new TDiagnosticsIndicator(*form_, this);
    diagnostics_->setMaximumWidth(kDiagnosticsWidth);
    diagnostics_->ShowInputVerdict();
    statusBar()->addWidget(diagnostics_);
    progressLabel_ = new QLabel(this);
    statusBar()->addWidget(progressLabel_, 1);
    cancelButton_ = new QPushButton(QStringLiteral("中止"), this);
    cancelButton_->setEnabled(false);
    connect(cancelButton_, &QPushButton::clicked, &controller_, &TRunController::Cancel);
    statusBar()->addPermanentWidget(cancelButton_);

    progressTimer_.setInterval(1000 / kProgressUpdatesPerSecond);
    connect(&progressTimer_, &QTimer::timeout, this, &TMainWindow::showProgress);
    connect(&controller_, &TRunController::modelStarted, this, [this] {
        showProgress();
        progressTimer_.start();
    });
    connect(&controller_, &TRunController::modelEnded, this, [this] {
        progressTimer_.stop();
        showProgress();
    });
}

// Fixed size, as the form is: the menu bar and the status bar add to it, nothing stretches it.
void TMainWindow::placeOnScreen()
{
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* where = screen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), where->availableGeometry()));
}

// The run button's command. While it lasts, the inputs and 実行 rest and 中止 works; closing the
// window cancels the run first and closes once it has ended.
void TMainWindow::runCommand()
{
    setRunning(true);
    form_->Button1Click();
    showRunEnd();
}

void TMainWindow::showRunEnd()
{
    setRunning(false);
    const std::optional<TRunReport>& run = form_->LastRun();
    if (run && run->Finished) {
        lastFinished_ = run->Finished;
        diagnostics_->ShowRunJudgement(*lastFinished_);
    }
    saveCsvAction_->setEnabled(lastFinished_.has_value());
    if (closeAfterRun_) QTimer::singleShot(0, this, &QWidget::close);
}

void TMainWindow::setRunning(bool running)
{
    QWidget* const inputs[] = {form_->Button1, form_->RadioGroup1, form_->Edit1,  form_->Edit2,
                               form_->Edit3,   form_->Edit4,       form_->Edit5,  form_->Edit6,
                               form_->Edit7,   form_->Edit8,       form_->Edit9,  form_->Edit10,
                               form_->Edit11,  form_->Edit12};
    for (QWidget* input : inputs) input->setEnabled(!running);
    form_->Button1->setEnabled(!running && !studyRunning_);
    runAction_->setEnabled(!running && !studyRunning_);
    cancelAction_->setEnabled(running);
    cancelButton_->setEnabled(running);
}

// The study is built from the edits as typed and runs beside the window; the form's own 実行
// rests meanwhile, so that every core goes to the study.
void TMainWindow::openStudy()
{
    if (study_ == nullptr) {
        TStudyHooks hooks;
        hooks.TypedInputs = [this] { return FieldTextsTyped(form_->TypedInputs()); };
        hooks.ShowInputs = [this](const TInputTexts& texts) {
            if (controller_.IsRunning()) return;
            TFormInputs typed = form_->TypedInputs();
            TypeFieldTexts(typed, texts);
            form_->ShowTypedInputs(typed);
        };
        hooks.StudyRunning = [this](bool running) { setStudyRunning(running); };
        study_ = new TStudyDialog(std::move(hooks), this);
    }
    study_->show();
    study_->raise();
    study_->activateWindow();
}

void TMainWindow::setStudyRunning(bool running)
{
    studyRunning_ = running;
    form_->Button1->setEnabled(!running && !controller_.IsRunning());
    runAction_->setEnabled(!running && !controller_.IsRunning());
}

void TMainWindow::showProgress()
{
    const TRunProgress progress = controller_.Progress();
    if (progress.Steps <= 0) {
        progressLabel_->clear();
        return;
    }
    const double done = double(progress.StepsDone) / progress.Steps;
    QString text = QStringLiteral("%1/%2 %3%  経過 %4")
                       .arg(progress.StepsDone)
                       .arg(progress.Steps)
                       .arg(100 * done, 0, 'f', 1)
                       .arg(Clock(progress.Elapsed));
    if (controller_.IsRunning() && progress.StepsDone > 0)
        text += QStringLiteral("  残り %1").arg(Clock(std::chrono::duration_cast<std::chrono::steady_clock::duration>(progress.Elapsed * ((1 - done) / done))));
    progressLabel_->setText(text);
}

void TMainWindow::closeEvent(QCloseEvent* event)
{
    if (!controller_.IsRunning()) {
        if (study_ != nullptr) study_->close();  // stops its study; the program ends with the window
        event->accept();
        return;
    }
    closeAfterRun_ = true;
    controller_.Cancel();
    event->ignore();
}

bool TMainWindow::SaveChartPng(const QString& file)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    const bool written = form_->CanvasImage().save(&buffer, "PNG") &&
                         ReplaceTextFile(file.toStdString(), std::string_view(png.constData(), png.size()), nullptr);
    if (!written) reportSaveFailure(file);
    return written;
}

bool TMainWindow::SaveResultsCsv(const QString& file)
{
    const bool written = lastFinished_ && WriteRunCsv(file.toStdString(), *lastFinished_);
    if (!written) reportSaveFailure(file);
    return written;
}

void TMainWindow::reportSaveFailure(const QString& file)
{
    const std::string text = "ファイル " + QDir::toNativeSeparators(file).toStdString() + " に保存できませんでした。";
    if (reportError_) reportError_(text);
    else ShowErrorBox(this, text);
}

void TMainWindow::askChartFile()
{
    const QString file = askSaveFile(QStringLiteral("図をPNGで保存"), QStringLiteral("chart.png"),
                                     QStringLiteral("PNG 画像 (*.png)"));
    if (!file.isEmpty()) SaveChartPng(file);
}

void TMainWindow::askCsvFile()
{
    const QString file = askSaveFile(QStringLiteral("結果をCSVで保存"), QStringLiteral("profiles.csv"),
                                     QStringLiteral("CSV (*.csv)"));
    if (!file.isEmpty()) SaveResultsCsv(file);
}

// The fit works on the case of the working folder's ts.dat, as `thermocline fit` there would.
void TMainWindow::fitToMeasurement()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Measured charging test"), QDir::currentPath(),
                                                      tr("CSV (*.csv);;All files (*)"));
    if (file.isEmpty()) return;
    auto* dialog = new TFitDialog(file, QDir::currentPath(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &TFitDialog::DiffusivityChosen, this, [this](const QString& text) { form_->Edit12->SetText(text.toStdString()); });
    dialog->open();
}

// The dialog opens in the folder of the last file saved, at first the working folder.
QString TMainWindow::askSaveFile(const QString& title, const QString& defaultName, const QString& filter)
{
    const QString folder = saveFolder_.isEmpty() ? QDir::currentPath() : saveFolder_;
    const QString file = QFileDialog::getSaveFileName(this, title, QDir(folder).filePath(defaultName), filter);
    if (!file.isEmpty()) saveFolder_ = QFileInfo(file).absolutePath();
    return file;
}

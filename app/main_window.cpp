#include "app/main_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QDateTime>
#include <QStatusBar>
#include <QStyle>

#include "files/case_folder.h"
#include "app/diagnostics_indicator.h"
#include "app/run_history_dock.h"
#include "app/outlet_dock.h"
#include "app/study_dialog.h"
#include "app/cycle_dialog.h"
#include "app/fit_dialog.h"
#include "wording/input_help.h"
#include "app/manual.h"
#include "files/atomic_text_file.h"
#include "files/run_csv.h"
#include "platform/program_version.h"
#include "platform/widgets/error_report.h"
#include "command/input_phase.h"

namespace {

// Labels may grow up to the column of the edits.
constexpr int kEditColumn = 498;

constexpr int kProgressUpdatesPerSecond = 4;
constexpr int kDiagnosticsWidth = 200;
constexpr int kCaseLabelWidth = 110;

QString Clock(std::chrono::steady_clock::duration span)
{
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    const QString minutesAndSeconds =
        QStringLiteral("%1:%2").arg(seconds / 60 % 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (seconds < 3600) return minutesAndSeconds;
    return QStringLiteral("%1:%2").arg(seconds / 3600).arg(minutesAndSeconds.rightJustified(5, QLatin1Char('0')));
}

}  // namespace

TMainWindow::TMainWindow(TTankParameters& parameters, TTankResults& results, TFormSetup setup,
                         const QString& settingsFile)
    : parameters_(parameters),
      settings_(settingsFile.isEmpty() ? std::make_unique<QSettings>(QStringLiteral("Thermocline"), QStringLiteral("thermocline"))
                                       : std::make_unique<QSettings>(settingsFile, QSettings::IniFormat)),
      reportError_(setup.ReportError)
{
    setup.RunModel = controller_.Runner();
    const std::filesystem::path otherName = setup.ParameterFile;
    form_ = new TForm1(parameters, results, std::move(setup));
    createForm();
    makeLabelsReadable();
    createActions();
    createMenus();
    createStatusBar();
    addToolTips();
    createHistory();
    createOutlet();
    placeOnScreen();
    showCase();
    // The form starts as it always did; the case's runs come back in the history.
    takeUpCaseHistory(false);
    rememberInputsRun();
    if (!otherName.empty()) noteOnlyRead(otherName);
    QTimer::singleShot(0, this, &TMainWindow::noteHowTheCaseWasRead);
}

// The form shows what the reading of ts.dat left, as it always did; the status bar says when that
// is not the whole file, and what to do without one.
void TMainWindow::noteHowTheCaseWasRead()
{
    if (!form_->ParametersLoaded()) {
        showNotice(tr("No ts.dat here: open a case, or type the values and press 実行."),
                   tr("Each run writes ts.dat into the case folder %1.")
                       .arg(QDir::toNativeSeparators(QString::fromStdString(form_->Folder().string()))));
        return;
    }
    const std::filesystem::path file = CaseAt(form_->Folder()).FileRead();
    if (const std::string problem = ParameterFileProblem(file); !problem.empty())
        showNotice(tr("%1 was read only in part: %2.").arg(QDir::toNativeSeparators(QString::fromStdString(file.string())),
                                                            QString::fromStdString(problem)),
                   tr("The edits show what was read; check them before 実行."));
}

// The dock is hidden while QMainWindow's destructor deletes it: by then this window is no
// TMainWindow any more, and must hear nothing of it.
TMainWindow::~TMainWindow()
{
    if (history_ != nullptr) history_->disconnect(this);
    if (history_ != nullptr && historyAction_ != nullptr) history_->disconnect(historyAction_);
    if (outlet_ != nullptr) outlet_->disconnect(this);
    if (outlet_ != nullptr && outletAction_ != nullptr) outlet_->disconnect(outletAction_);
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
    openAction_ = new QAction(tr("&Open…"), this);
    openAction_->setShortcut(QKeySequence::Open);
    connect(openAction_, &QAction::triggered, this, &TMainWindow::askCaseFile);
    saveCaseAction_ = new QAction(tr("Save &As…"), this);
    saveCaseAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    connect(saveCaseAction_, &QAction::triggered, this, &TMainWindow::askCaseFolder);
    reportAction_ = new QAction(tr("Save &Report as PDF…"), this);
    reportAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    reportAction_->setEnabled(false);  // until a run has finished
    connect(reportAction_, &QAction::triggered, this, &TMainWindow::askReportFile);
    printAction_ = new QAction(tr("&Print…"), this);
    printAction_->setShortcut(QKeySequence::Print);
    printAction_->setEnabled(false);
    connect(printAction_, &QAction::triggered, this, &TMainWindow::printReport);

    saveChartAction_ = new QAction(tr("Save c&hart as PNG…"), this);
    saveChartAction_->setShortcut(QKeySequence::Save);
    connect(saveChartAction_, &QAction::triggered, this, &TMainWindow::askChartFile);

    saveCsvAction_ = new QAction(tr("Save results as &CSV…"), this);
    saveCsvAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    saveCsvAction_->setEnabled(false);  // until a run has finished
    connect(saveCsvAction_, &QAction::triggered, this, &TMainWindow::askCsvFile);

    saveOutletAction_ = new QAction(QCoreApplication::translate("Engineering", "Save ou&tlet temperature as CSV…"), this);
    saveOutletAction_->setEnabled(false);  // until a run has finished
    connect(saveOutletAction_, &QAction::triggered, this, &TMainWindow::askOutletFile);

    quitAction_ = new QAction(tr("E&xit"), this);
    quitAction_->setShortcut(QKeySequence::Quit);
    connect(quitAction_, &QAction::triggered, this, &QWidget::close);

    runAction_ = new QAction(tr("&Run"), this);
    runAction_->setShortcut(QKeySequence(Qt::Key_F5));
    connect(runAction_, &QAction::triggered, form_->Button1, &QPushButton::click);

    cancelAction_ = new QAction(tr("&Abort"), this);
    cancelAction_->setShortcut(QKeySequence(Qt::Key_Escape));
    cancelAction_->setEnabled(false);
    connect(cancelAction_, &QAction::triggered, &controller_, &TRunController::Cancel);

    gridAction_ = new QAction(QCoreApplication::translate("Grid", "Use recommended &grid"), this);
    connect(gridAction_, &QAction::triggered, this, &TMainWindow::useRecommendedGrid);

    studyAction_ = new QAction(tr("Parameter study…"), this);
    studyAction_->setShortcut(QKeySequence(Qt::Key_F6));
    connect(studyAction_, &QAction::triggered, this, &TMainWindow::openStudy);
    fitAction_ = new QAction(tr("&Match a measurement…"), this);
    connect(fitAction_, &QAction::triggered, this, &TMainWindow::fitToMeasurement);
    cycleAction_ = new QAction(tr("Operating cycle…"), this);
    connect(cycleAction_, &QAction::triggered, this, &TMainWindow::openCycle);

    manualAction_ = new QAction(tr("&Manual"), this);
    manualAction_->setShortcut(QKeySequence::HelpContents);
    connect(manualAction_, &QAction::triggered, this, &TMainWindow::OpenManual);
    aboutAction_ = new QAction(tr("&About Thermocline"), this);
    connect(aboutAction_, &QAction::triggered, this, &TMainWindow::showAbout);
}

void TMainWindow::createMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(openAction_);
    recentMenu_ = file->addMenu(tr("Recent Cas&es"));
    connect(recentMenu_, &QMenu::aboutToShow, this, &TMainWindow::fillRecentMenu);
    fillRecentMenu();
    file->addAction(saveCaseAction_);
    file->addSeparator();
    file->addAction(saveChartAction_);
    file->addAction(saveCsvAction_);
    file->addAction(saveOutletAction_);
    file->addAction(reportAction_);
    file->addAction(printAction_);
    file->addSeparator();
    file->addAction(quitAction_);
    QMenu* run = menuBar()->addMenu(tr("&Calculation"));
    run->addAction(runAction_);
    run->addAction(cancelAction_);
    run->addAction(gridAction_);
    run->addSeparator();
    run->addAction(studyAction_);
    run->addAction(fitAction_);
    run->addAction(cycleAction_);
    QMenu* view = menuBar()->addMenu(tr("&View"));
    historyAction_ = new QAction(tr("&History"), this);
    historyAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    historyAction_->setCheckable(true);
    view->addAction(historyAction_);
    outletAction_ = new QAction(QCoreApplication::translate("Engineering", "O&utlet Temperature"), this);
    outletAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    outletAction_->setCheckable(true);
    view->addAction(outletAction_);
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(manualAction_);
    help->addAction(aboutAction_);
}

// Beside the form, outside its client area; hidden until 表示 → 履歴 asks for it.
void TMainWindow::createHistory()
{
    history_ = new TRunHistoryDock(this);
    addDockWidget(Qt::RightDockWidgetArea, history_);
    history_->hide();
    connect(historyAction_, &QAction::toggled, history_, &QWidget::setVisible);
    connect(history_, &QDockWidget::visibilityChanged, historyAction_, [this](bool visible) {
        if (!isMinimized()) historyAction_->setChecked(visible);
        // The window grows by the dock to the right; once it has, it moves back onto the screen.
        fitAroundForm();
        QTimer::singleShot(0, this, &TMainWindow::keepOnScreen);
    });
    history_->OnInputsChosen = [this](const THistoryEntry& entry) {
        if (controller_.IsRunning()) return;
        TFormInputs typed = form_->TypedInputs();
        TypeFieldTexts(typed, ShownFieldTexts(entry.Run.Parameters));
        form_->ShowTypedInputs(typed);
        note(tr("Inputs of run %1 put back; press F5 to run them").arg(entry.Number));
    };
    history_->OnSaveCsv = [this] { askHistoryFile(); };
    history_->OnReportSelected = [this] { askComparisonReport(); };
}

void TMainWindow::createStatusBar()
{
    diagnostics_ = new TDiagnosticsIndicator(*form_, this);
    diagnostics_->setMaximumWidth(kDiagnosticsWidth);
    diagnostics_->ShowInputVerdict();
    statusBar()->addWidget(diagnostics_);
    progressLabel_ = new QLabel(this);
    progressLabel_->setObjectName(QStringLiteral("StatusNotice"));
    // Its text never widens the window: what does not fit goes to the tooltip.
    progressLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(progressLabel_, 1);
    engineeringLabel_ = new QLabel(this);
    engineeringLabel_->setObjectName(QStringLiteral("EngineeringFigures"));
    statusBar()->addPermanentWidget(engineeringLabel_);
    caseLabel_ = new QLabel(this);
    caseLabel_->setMaximumWidth(kCaseLabelWidth);
    statusBar()->addPermanentWidget(caseLabel_);
    cancelButton_ = new QPushButton(tr("Abort"), this);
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

// The form keeps its fixed client area at the top left; alone with the menu bar and the status
// bar it fills the window, which then has nothing to give more room to and keeps its size.
void TMainWindow::placeOnScreen()
{
    fitAroundForm();
    if (const QScreen* where = screen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), where->availableGeometry()));
}

// With the history beside the form the window may grow: the room goes to the history and its
// comparison, never to the form. Without it, the window is the form's size again.
void TMainWindow::fitAroundForm()
{
    const bool dockShown = (history_ != nullptr && history_->isVisible()) || (outlet_ != nullptr && outlet_->isVisible());
    if (dockShown) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const QSize needed = sizeHint().expandedTo(minimumSizeHint());
        if (width() < needed.width() || height() < needed.height()) resize(size().expandedTo(needed));
        return;
    }
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
    setFixedSize(sizeHint());
}

void TMainWindow::keepOnScreen()
{
    const QScreen* where = screen();
    if (where == nullptr) return;
    const QRect room = where->availableGeometry();
    QRect frame = frameGeometry();
    if (frame.right() > room.right()) frame.moveRight(room.right());
    if (frame.left() < room.left()) frame.moveLeft(room.left());
    if (frame.topLeft() != frameGeometry().topLeft()) move(frame.topLeft());
}

// The run button's command. While it lasts, the inputs and 実行 rest and 中止 works; closing the
// window cancels the run first and closes once it has ended.
void TMainWindow::runCommand()
{
    if (askBeforeReplacing_ && !mayReplaceTsDat()) return;
    askBeforeReplacing_ = false;
    setRunning(true);
    form_->Button1Click();
    showRunEnd();
}

void TMainWindow::showRunEnd()
{
    setRunning(false);
    rememberInputsRun();
    const std::optional<TRunReport>& run = form_->LastRun();
    if (run && run->Finished) {
        addToHistory(*run->Finished);
        keepCaseHistory();
        diagnostics_->ShowRunJudgement(*run->Finished);
    }
    // The exports hold the last finished run; while the chart shows one that was not, they rest.
    const bool showsFinished = run && run->Finished;
    chartShowsHeldRun_ = showsFinished;
    enableExports(showsFinished);
    showEngineering();
    // The end word first: beside the run's heat the line may be cut, and the steps matter least.
    progressLabel_->setText(RunEndWord(run) + (progressLabel_->text().isEmpty() ? "" : "  ") + progressLabel_->text());
    if (run && run->End == TRunEnd::Error) explainError(*run, RunEndWord(run));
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
        hooks.CaseFolder = [this] { return form_->Folder(); };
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

void TMainWindow::addToHistory(const TFinishedRun& run)
{
    const std::vector<THistoryEntry>& earlier = history_->Model().Entries();
    const int number = earlier.empty() ? 1 : earlier.back().Number + 1;
    // The date too: the case's history outlives the session.
    lastFinished_ = MakeHistoryEntry(number, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString(),
                                     std::filesystem::absolute(form_->Folder()).lexically_normal().string(), run);
    lastFinished_->FiguresMemo = form_->Memo1->Lines();
    history_->Model().Add(*lastFinished_);
    history_->SelectRows({history_->Model().rowCount() - 1});
}

QString TMainWindow::RunEndWord(const std::optional<TRunReport>& run)
{
    if (run && run->End == TRunEnd::Completed) return tr("Completed");
    if (run && run->End == TRunEnd::Cancelled) return tr("Cancelled");
    if (run && run->End == TRunEnd::Refused) return tr("Refused");
    return tr("Error");
}

void TMainWindow::note(const QString& text) { showNotice(text); }

bool TMainWindow::ask(const QString& question)
{
    if (AskUser) return AskUser(question);
    return QMessageBox::question(this, QString::fromStdString(kFormCaption), question) == QMessageBox::Yes;
}

void TMainWindow::showProgress()
{
    const TRunProgress progress = controller_.Progress();
    if (progress.Steps <= 0) {
        progressLabel_->clear();
        return;
    }
    const double done = double(progress.StepsDone) / progress.Steps;
    QString text = tr("%1/%2 %3%  elapsed %4")
                       .arg(progress.StepsDone)
                       .arg(progress.Steps)
                       .arg(100 * done, 0, 'f', 1)
                       .arg(Clock(progress.Elapsed));
    if (controller_.IsRunning() && progress.StepsDone > 0)
        text += tr("  left %1").arg(Clock(std::chrono::duration_cast<std::chrono::steady_clock::duration>(progress.Elapsed * ((1 - done) / done))));
    progressLabel_->setText(text);
}

void TMainWindow::closeEvent(QCloseEvent* event)
{
    if (!controller_.IsRunning()) {
        if (!mayDropUnrunEdits(tr("Quit without them?"))) {
            event->ignore();
            return;
        }
        if (study_ != nullptr) study_->close();  // stops its study; the program ends with the window
        if (cycle_ != nullptr) cycle_->close();
        event->accept();
        return;
    }
    closeAfterRun_ = true;
    controller_.Cancel();
    event->ignore();
}

// The fit works on the case folder's ts.dat, as `thermocline fit` there would.
void TMainWindow::fitToMeasurement()
{
    const QString caseFolder = QString::fromStdString(form_->Folder().string());
    const QString file = QFileDialog::getOpenFileName(this, tr("Measured charging test"), caseFolder,
                                                      tr("CSV (*.csv);;All files (*)"));
    if (file.isEmpty()) return;
    auto* dialog = new TFitDialog(file, caseFolder, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &TFitDialog::DiffusivityChosen, this, [this](const QString& text) { form_->Edit12->SetText(text.toStdString()); });
    dialog->open();
}

// The cycle runs the case of the working folder as `thermocline cycle` there would: its ts.dat,
// read again at every start of a cycle. A report made after one that went through shows it on a
// second page.
void TMainWindow::openCycle()
{
    if (cycle_ == nullptr) {
        cycle_ = new TCycleDialog([this] { return form_->Folder(); }, this);
        connect(cycle_, &TCycleDialog::cycleEnded, this, [this] {
            if (std::optional<TCycleReport> cycle = cycle_->Report()) lastCycle_ = std::move(cycle);
        });
    }
    cycle_->show();
    cycle_->raise();
    cycle_->activateWindow();
}

// The status bar says what the error report could not: which edit, which value, what it takes;
// or, for an arithmetic fault, the step and the remedy the diagnostics knew before the run.
void TMainWindow::explainError(const TRunReport& run, const QString& ended)
{
    const std::int32_t inletType = form_->RadioGroup1->ItemIndex() == 0 ? 0 : 1;
    for (TInputField field : kInputFields) {
        const int edit = InputPlaceFor(field, inletType).Edit;
        if (run.Inputs.WasStored(field) || field == TInputField::InletType) continue;
        if (edit == 0) continue;
        TEdit* failing = form_->EditNumbered(edit);
        failing->setFocus();
        failing->selectAll();
        showNotice(ended + QStringLiteral(": ") + tr("%1: '%2' is not %3.")
                       .arg(InputShownName(field, inletType), failing->text(), InputAccepted(field)),
                   tr("Usable values: %1.").arg(InputRange(field)));
        return;
    }
    const QString remedy = diagnostics_->RemedyForTypedInputs();
    const QString where = run.FaultStep > 0 ? tr("The run stopped with an arithmetic fault in step %1.").arg(run.FaultStep)
                                            : tr("The run stopped with an arithmetic fault outside its time steps.");
    // The inputs to blame first, where the diagnostics can tell: the step alone says little.
    if (const QString blamed = faultingInputsWords(); !blamed.isEmpty()) {
        showNotice(ended + QStringLiteral(": ") + blamed, where);
        return;
    }
    showNotice(ended + QStringLiteral(": ") + where, remedy.isEmpty() ? QString() : tr("Remedy: %1.").arg(remedy));
}

void TMainWindow::reportProblem(const std::string& text)
{
    if (reportError_) reportError_(text);
    else ShowErrorBox(this, text);
}

void TMainWindow::showNotice(const QString& essential, const QString& rest)
{
    const QString whole = rest.isEmpty() ? essential : essential + QLatin1Char(' ') + rest;
    const int room = progressLabel_->width() - 4;
    const QFontMetrics metrics = progressLabel_->fontMetrics();
    progressLabel_->setText(metrics.horizontalAdvance(whole) <= room ? whole
                                                                     : metrics.elidedText(essential, Qt::ElideRight, room));
    progressLabel_->setToolTip(whole);
}

void TMainWindow::showAbout()
{
    QMessageBox::about(this, tr("About Thermocline"),
                       tr("<p><b>Thermocline</b> %1</p><p>Qt %2</p><p>Working folder (ts.dat, ts.out, ondo.out):<br>%3</p>")
                           .arg(QString::fromStdString(ProgramVersion()), QString::fromLatin1(qVersion()),
                                QDir::toNativeSeparators(QString::fromStdString(form_->Folder().string())).toHtmlEscaped()));
}

QDialog* TMainWindow::OpenManual()
{
    if (manual_ == nullptr) manual_ = NewManualDialog(this);
    manual_->show();
    manual_->raise();
    return manual_;
}

// Each edit and the figures memo say in one line what they hold; the edits of the inlet size say
// it for their own inlet type.
void TMainWindow::addToolTips()
{
    for (TInputField field : kInputFields)
        for (std::int32_t inletType : {0, 1})
            if (const int edit = InputPlaceFor(field, inletType).Edit; edit != 0)
                form_->EditNumbered(edit)->setToolTip(InputToolTip(field, inletType));
    form_->RadioGroup1->setToolTip(InputToolTip(TInputField::InletType, 0));
    form_->Memo1->setToolTip(FiguresMemoToolTip());
}

// The window around the main form: runs off the GUI thread that draw and write exactly what the
// form alone does, progress and cancel, closing during a run, the menus and the exports.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <charconv>
#include <cmath>
#include <functional>
#include <iostream>
#include <sstream>

#include "app/diagnostics_indicator.h"
#include "app/main_window.h"
#include "wording/ui_language.h"
#include "form_fixture.h"

namespace {

// The menus' texts in the user's language: Japanese under a Japanese locale, English otherwise.
std::string InUiLanguage(const std::string& english, const std::string& japanese)
{
    return UiLanguage() == TUiLanguage::Japanese ? japanese : english;
}

// A run far longer than any test waits for: 1000 tank and 10 000 000 time divisions.
TTypedInputs EndlessRun()
{
    TTypedInputs inputs = PipeExample();
    inputs.Texts[0] = "1000";
    inputs.Texts[1] = "10000000";
    return inputs;
}

// Slot example, charging with colder water: the chart is drawn reversed.
TTypedInputs SlotExample()
{
    return {{"200", "500", "15.0", "5.0", "8.0", "18.000", "50.000", "4.000", "", "0.100", "0.500", "0.0005"}};
}

const std::string kOldTsDat = "0 100 500\r\n5.000000 15.000000 10.000000 36.000000\r\n"
                              "500.000000 10.000000 0.200000 1.000000\r\n0.000540\r\n";
const std::string kOldTsOut = " 1.000000 2.000000 3.000000 4.000000 5.000000 6.000000 7.000000\r\n";
const std::string kOldOndoOut = "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\r\n";

// Calls `onPaint` whenever the watched widget is painted.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget& widget, std::function<void()> onPaint) : onPaint_(std::move(onPaint))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) onPaint_();
        return false;
    }

private:
    std::function<void()> onPaint_;
};

std::vector<std::string> SplitCells(const std::string& row)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t comma; (comma = row.find(',', start)) != std::string::npos; start = comma + 1)
        cells.push_back(row.substr(start, comma - start));
    cells.push_back(row.substr(start));
    return cells;
}

double Number(const std::string& text)
{
    double value = NAN;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == text.data() + text.size()) << "not a number: " << text;
    return value;
}

}  // namespace

class MainWindowTest : public FormTest {
protected:
    TMainWindow& OpenWindow()
    {
        TFormSetup setup;
        setup.Folder = folder_;
        setup.ReportError = [this](const std::string& text) { reports_.push_back(text); };
        setup.MemoEcho = [this](const std::string& line) {
            if (onMemoLine_) onMemoLine_(line);
        };
        window_ = std::make_unique<TMainWindow>(parameters_, *results_, setup);
        window_->show();
        return *window_;
    }

    void TypeInto(TForm1& form, const TTypedInputs& inputs)
    {
        TEdit* const edits[] = {form.Edit1, form.Edit2, form.Edit3, form.Edit4,  form.Edit5,  form.Edit6,
                                form.Edit7, form.Edit8, form.Edit9, form.Edit10, form.Edit11, form.Edit12};
        for (int i = 0; i < 12; ++i) edits[i]->SetText(inputs.Texts[i]);
    }

    void WriteOldFiles()
    {
        WriteFile("ts.dat", kOldTsDat);
        WriteFile("ts.out", kOldTsOut);
        WriteFile("ondo.out", kOldOndoOut);
    }

    void ExpectOldFiles()
    {
        EXPECT_EQ(ReadFile("ts.dat"), kOldTsDat);
        EXPECT_EQ(ReadFile("ts.out"), kOldTsOut);
        EXPECT_EQ(ReadFile("ondo.out"), kOldOndoOut);
    }

    void TearDown() override
    {
        window_.reset();
        FormTest::TearDown();
    }

    std::unique_ptr<TMainWindow> window_;
    std::function<void(const std::string&)> onMemoLine_;
};

TEST_F(MainWindowTest, FormKeepsItsClientAreaBetweenMenuBarAndStatusBar)
{
    TMainWindow& window = OpenWindow();
    TForm1& form = window.Form();
    EXPECT_EQ(form.size(), QSize(574, 584));
    EXPECT_EQ(form.y(), window.menuBar()->height());
    EXPECT_GE(window.statusBar()->y(), form.geometry().bottom());
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window cannot be resized";
    // The caption, then the case folder's name.
    EXPECT_EQ(window.windowTitle().toStdString(), "温度成層型蓄熱槽の槽内温度分布と効率 — " + folder_.filename().string());

    EXPECT_EQ(window.RunAction()->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(window.CancelAction()->shortcut(), QKeySequence(Qt::Key_Escape));
    QStringList menus;
    for (QAction* menu : window.menuBar()->actions()) menus << menu->text();
    EXPECT_EQ(menus.join(' ').toStdString(),
              InUiLanguage("&File &Calculation &View &Help", "ファイル(&F) 計算(&C) 表示(&V) ヘルプ(&H)"));
}

TEST_F(MainWindowTest, RunMenuOffersTheFitToAMeasurement)
{
    TMainWindow& window = OpenWindow();
    QStringList items;
    for (QAction* item : window.menuBar()->actions()[1]->menu()->actions())
        if (!item->isSeparator()) items << item->text();
    EXPECT_EQ(items.join(' ').toStdString(),
              InUiLanguage("&Run &Abort Use recommended &grid Parameter study… &Match a measurement… Operating cycle…",
                           "実行(&R) 中止(&A) 推奨の格子にする(&G) パラメータスタディ… 実測に合わせる(&M)… 運転サイクル…"));
}

// Every control stands where the form alone puts it, but labels too narrow for the stand-in face,
// which grow to the right up to the edit column and, beyond it, are condensed.
TEST_F(MainWindowTest, EveryLabelIsReadableAndNothingElseMoves)
{
    TMainWindow& window = OpenWindow();
    TForm1 plain(parameters_, *results_);

    const QList<QWidget*> placed = window.Form().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_GE(placed.size(), 30);
    for (QWidget* control : placed) {
        const QWidget* original = plain.findChild<QWidget*>(control->objectName());
        ASSERT_NE(original, nullptr) << control->objectName().toStdString();
        const auto* label = dynamic_cast<TLabel*>(control);
        if (label == nullptr || original->width() >= label->TextWidth()) {
            EXPECT_EQ(control->geometry(), original->geometry()) << control->objectName().toStdString();
            continue;
        }
        EXPECT_EQ(label->pos(), original->pos());
        EXPECT_EQ(label->height(), original->height());
        EXPECT_LE(label->x() + label->width(), 498) << label->objectName().toStdString();
        EXPECT_LE(label->TextWidth(), label->width()) << label->objectName().toStdString();
    }
    // "流量 m3/h" grows within its room; "温度伝導率 m2/h" has none left and is condensed.
    EXPECT_GT(window.Form().Label7->width(), 56);
    EXPECT_EQ(window.Form().Label13->width(), 92);
    EXPECT_LT(window.Form().Label13->font().stretch(), 100);
}

// The same typed inputs through the window's threaded run and through the form alone: the same
// lines, reports, drawing surface and files, for a plain and a reversed chart and for a run whose
// first curve lies beyond the chart's coordinate range (the fault comes from the drawing, on the
// GUI thread, and must stop the model there).
struct SameRunCase {
    const char* Name;
    TTypedInputs Inputs;
    int ItemIndex;
    std::vector<std::string> Reports;
};

void PrintTo(const SameRunCase& row, std::ostream* out) { *out << row.Name; }

class SameRunTest : public MainWindowTest, public testing::WithParamInterface<SameRunCase> {};

TEST_P(SameRunTest, WindowRunEqualsTheFormsOwnRun)
{
    const SameRunCase& run = GetParam();
    WriteOldFiles();
    TForm1& alone = OpenForm();
    alone.RadioGroup1->SetItemIndex(run.ItemIndex);
    Type(run.Inputs);
    ClickRun();
    const std::vector<std::string> aloneReports = reports_;
    EXPECT_EQ(aloneReports, run.Reports);
    const QImage aloneImage = alone.CanvasImage().copy();
    const std::vector<std::string> aloneMemo1 = alone.Memo1->Lines(), aloneMemo2 = alone.Memo2->Lines();
    const std::string tsDat = ReadFile("ts.dat"), tsOut = ReadFile("ts.out"), ondoOut = ReadFile("ondo.out");
    form_.reset();

    WriteOldFiles();
    reports_.clear();
    *results_ = TTankResults{};
    parameters_ = TTankParameters{};
    TForm1& shelled = OpenWindow().Form();
    shelled.RadioGroup1->SetItemIndex(run.ItemIndex);
    TypeInto(shelled, run.Inputs);
    QTest::mouseClick(shelled.Button1, Qt::LeftButton);

    EXPECT_EQ(reports_, aloneReports);
    EXPECT_EQ(shelled.Memo1->Lines(), aloneMemo1);
    EXPECT_EQ(shelled.Memo2->Lines(), aloneMemo2);
    EXPECT_TRUE(shelled.CanvasImage() == aloneImage) << "the drawing surfaces differ";
    EXPECT_EQ(ReadFile("ts.dat"), tsDat);
    EXPECT_EQ(ReadFile("ts.out"), tsOut);
    EXPECT_EQ(ReadFile("ondo.out"), ondoOut);
}

TTypedInputs DivergingBeyondTheChart()
{
    // The pipe example with far too few time steps for its grid: by the first snapshot (step 10)
    // the profile has grown beyond what the chart's mapping can turn into a coordinate.
    TTypedInputs inputs = PipeExample();
    inputs.Texts[1] = "50";
    return inputs;
}

INSTANTIATE_TEST_SUITE_P(Runs, SameRunTest,
                         testing::Values(SameRunCase{"PipePlain", PipeExample(), 0, {}},
                                         SameRunCase{"SlotReversed", SlotExample(), 1, {}},
                                         SameRunCase{"FaultInTheChart", DivergingBeyondTheChart(), 0,
                                                     {"無効な浮動小数点操作."}}),
                         [](const testing::TestParamInfo<SameRunCase>& info) { return info.param.Name; });

// How the user stops a run: the status bar's 中止, the Esc key, the menu's 中止.
struct CancelWay {
    const char* Name;
    std::function<void(TMainWindow&)> Cancel;
};

void PrintTo(const CancelWay& row, std::ostream* out) { *out << row.Name; }

class CancelWayTest : public MainWindowTest, public testing::WithParamInterface<CancelWay> {};

// A run of hours: the window keeps turning its event loop (timers fire, the form repaints, the
// status bar counts steps) until the user cancels; then every file is as it was.
TEST_P(CancelWayTest, LongRunKeepsTheWindowAliveUntilCancelled)
{
    WriteOldFiles();
    TMainWindow& window = OpenWindow();
    TForm1& form = window.Form();
    form.RadioGroup1->SetItemIndex(0);
    TypeInto(form, EndlessRun());

    int ticks = 0;
    int paints = 0;
    bool inputsRestedDuringRun = true;
    std::string progressDuringRun;
    PaintWatch watch(form, [&paints] { ++paints; });
    QTimer ticker;
    QElapsedTimer sinceLastTick;
    qint64 longestGapMs = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (ticks > 0) longestGapMs = std::max(longestGapMs, sinceLastTick.elapsed());
        sinceLastTick.start();
        ++ticks;
        form.update();
        inputsRestedDuringRun = inputsRestedDuringRun && !form.Edit1->isEnabled() && !form.Button1->isEnabled();
        if (ticks == 25) {
            progressDuringRun = window.ProgressLabel()->text().toStdString();
            GetParam().Cancel(window);
        }
    });
    ticker.start(20);
    QTest::mouseClick(form.Button1, Qt::LeftButton);  // returns when the run has ended
    ticker.stop();

    EXPECT_GE(ticks, 25);
    // A 20 ms timer keeps its beat while the model steps (a generous bound: sanitizer builds and
    // a busy machine stretch it).
    EXPECT_LT(longestGapMs, 500) << "the event loop stalled";
    std::cout << "longest gap between 20 ms ticks during the run: " << longestGapMs << " ms\n";
    EXPECT_GE(paints, 10) << "the form repaints during the run";
    EXPECT_TRUE(inputsRestedDuringRun);
    // Step j of N, the percentage, the time elapsed and the time left.
    EXPECT_NE(progressDuringRun.find("/10000000 "), std::string::npos) << progressDuringRun;
    EXPECT_NE(progressDuringRun.find("% "), std::string::npos) << progressDuringRun;
    EXPECT_NE(progressDuringRun.find(InUiLanguage("elapsed ", "経過 ")), std::string::npos) << progressDuringRun;
    EXPECT_NE(progressDuringRun.find(InUiLanguage("left ", "残り ")), std::string::npos) << progressDuringRun;
    EXPECT_TRUE(reports_.empty());
    EXPECT_EQ(form.Memo2->Lines().back(), "計算中止");
    EXPECT_EQ(form.Memo1->Lines().size(), 3u) << "the inlet figures, nothing after the steps";
    ExpectOldFiles();
    EXPECT_TRUE(form.Edit1->isEnabled());
    EXPECT_TRUE(form.Button1->isEnabled());
    EXPECT_FALSE(window.CancelButton()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CancelWayTest,
    testing::Values(
        CancelWay{"StatusBarButton",
                  [](TMainWindow& w) { QTest::mouseClick(w.CancelButton(), Qt::LeftButton); }},
        CancelWay{"EscapeKey", [](TMainWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        CancelWay{"MenuAction", [](TMainWindow& w) { w.CancelAction()->trigger(); }}),
    [](const testing::TestParamInfo<CancelWay>& info) { return info.param.Name; });

// Cancelling at a chosen moment of the reference run (snapshots every 200 steps, the limit first
// passed in step 958): the model stops after that step, no file changes, and the next run writes
// exactly what a run in a fresh window writes.
struct CancelMoment {
    const char* Name;
    const char* MemoLine;     // cancel when this line is shown ...
    std::int32_t StepsDone;   // ... or when the form is painted with this many steps done
};

void PrintTo(const CancelMoment& row, std::ostream* out) { *out << row.Name; }

class CancelMomentTest : public MainWindowTest, public testing::WithParamInterface<CancelMoment> {};

TEST_P(CancelMomentTest, CancelledRunWritesNothingAndTheNextRunIsClean)
{
    const CancelMoment& moment = GetParam();
    WriteOldFiles();
    TForm1& fresh = OpenForm();
    fresh.RadioGroup1->SetItemIndex(0);
    Type(PipeExample());
    ClickRun();
    const std::string tsDat = ReadFile("ts.dat"), tsOut = ReadFile("ts.out"), ondoOut = ReadFile("ondo.out");
    form_.reset();

    WriteOldFiles();
    TMainWindow& window = OpenWindow();
    TForm1& form = window.Form();
    form.RadioGroup1->SetItemIndex(0);
    TypeInto(form, PipeExample());
    bool armed = true;
    onMemoLine_ = [&](const std::string& line) {
        if (armed && moment.MemoLine != nullptr && line == moment.MemoLine) window.Controller().Cancel();
    };
    PaintWatch watch(form, [&] {
        if (armed && moment.MemoLine == nullptr && window.Controller().IsRunning() &&
            window.Controller().Progress().StepsDone == moment.StepsDone)
            window.Controller().Cancel();
    });
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    armed = false;

    EXPECT_TRUE(reports_.empty());
    EXPECT_EQ(form.Memo2->Lines().back(), "計算中止");
    ExpectOldFiles();

    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(form.Memo2->Lines().back(), "計算終了");
    EXPECT_EQ(ReadFile("ts.dat"), tsDat);
    EXPECT_EQ(ReadFile("ts.out"), tsOut);
    EXPECT_EQ(ReadFile("ondo.out"), ondoOut);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, CancelMomentTest,
    testing::Values(CancelMoment{"FirstStep", "  ↓  ", 0},
                    CancelMoment{"FirstSnapshotStep", nullptr, 199},
                    CancelMoment{"LimitStep", nullptr, 957},
                    CancelMoment{"LastStep", nullptr, 999},
                    CancelMoment{"AfterTheLastStep", "Qs   : 0.930", 0}),
    [](const testing::TestParamInfo<CancelMoment>& info) { return info.param.Name; });

TEST_F(MainWindowTest, ClosingDuringARunCancelsItFirst)
{
    WriteOldFiles();
    TMainWindow& window = OpenWindow();
    TForm1& form = window.Form();
    form.RadioGroup1->SetItemIndex(0);
    TypeInto(form, EndlessRun());
    bool openWhileRunning = false;
    QTimer::singleShot(200, &window, [&] {
        window.close();
        openWhileRunning = window.isVisible() && window.Controller().IsRunning();
    });
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTRY_VERIFY(!window.isVisible());

    EXPECT_TRUE(openWhileRunning) << "the window waits for the run to stop";
    EXPECT_EQ(form.Memo2->Lines().back(), "計算中止");
    ExpectOldFiles();
}

// The CSV of a run converted back to θ gives ondo.out's numbers; heights follow the chart: the
// inlet end on top when the inlet water is warmer.
struct ExportCase {
    const char* Name;
    TTypedInputs Inputs;
    int ItemIndex;
    bool InletAtTop;
    bool LimitPassed;
};

void PrintTo(const ExportCase& row, std::ostream* out) { *out << row.Name; }

class CsvExportTest : public MainWindowTest, public testing::WithParamInterface<ExportCase> {};

TEST_P(CsvExportTest, ProfilesReadBackAsOndoOut)
{
    const ExportCase& run = GetParam();
    TMainWindow& window = OpenWindow();
    window.Form().RadioGroup1->SetItemIndex(run.ItemIndex);
    TypeInto(window.Form(), run.Inputs);
    QTest::mouseClick(window.Form().Button1, Qt::LeftButton);
    ASSERT_TRUE(reports_.empty()) << reports_.front();
    ASSERT_TRUE(window.SaveResultsCsv(QString::fromStdString((folder_ / "run.csv").string())));

    const double initial = std::stod(run.Inputs.Texts[2]), inlet = std::stod(run.Inputs.Texts[3]);
    const double depth = std::stod(run.Inputs.Texts[7]);
    const int divisions = std::stoi(run.Inputs.Texts[0]);
    const std::vector<std::string> figures = SplitCrLfLines(ReadFile("run_figures.csv"));
    ASSERT_EQ(figures.size(), 2u);
    const std::vector<std::string> names = SplitCells(figures[0]), values = SplitCells(figures[1]);
    ASSERT_EQ(names.size(), values.size());
    const auto value = [&](const char* name) { return values[std::find(names.begin(), names.end(), name) - names.begin()]; };
    const bool limitPassed = !value("limit_step").empty();
    EXPECT_EQ(limitPassed, run.LimitPassed);

    const std::vector<std::string> ondo = SplitCrLfLines(ReadFile("ondo.out"));
    const std::vector<std::string> csv = SplitCrLfLines(ReadFile("run.csv"));
    ASSERT_EQ(csv.size(), ondo.size() + 1);
    for (int i = 0; i <= divisions; ++i) {
        const std::vector<std::string> cells = SplitCells(csv[i + 1]);
        ASSERT_EQ(cells.size(), 8u) << csv[i + 1];
        EXPECT_EQ(cells[0], std::to_string(i));
        const double fromInlet = depth * i / divisions;
        EXPECT_NEAR(Number(cells[1]), run.InletAtTop ? depth - fromInlet : fromInlet, 1e-12);
        std::istringstream line(ondo[i]);
        for (int column = 0; column < 6; ++column) {
            double theta = 0;
            line >> theta;
            if (column == 5 && !limitPassed) {
                EXPECT_EQ(cells[7], "") << "ondo.out holds an earlier run's limit profile, the CSV nothing";
                continue;
            }
            const double back = (Number(cells[2 + column]) - initial) / (inlet - initial);
            EXPECT_NEAR(back, theta, 5.01e-7) << "entry " << i << ", column " << column;
        }
    }
    std::istringstream tsOut(ReadFile("ts.out"));
    for (const char* name : {"Ar_in", "K", "DepthRatio", "LimitTheta", "Qs", "Eta1", "Eta2"}) {
        double written = 0;
        tsOut >> written;
        if (!limitPassed && (name == std::string("Qs") || name == std::string("Eta1"))) EXPECT_EQ(value(name), "");
        else EXPECT_NEAR(Number(value(name)), written, 5.01e-7) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Charts, CsvExportTest,
                         testing::Values(ExportCase{"PipePlain", PipeExample(), 0, true, true},
                                         ExportCase{"SlotReversed", SlotExample(), 1, false, false}),
                         [](const testing::TestParamInfo<ExportCase>& info) { return info.param.Name; });

TEST_F(MainWindowTest, ChartSavedAsPngIsTheDrawingSurface)
{
    TMainWindow& window = OpenWindow();
    window.Form().RadioGroup1->SetItemIndex(0);
    TypeInto(window.Form(), PipeExample());
    QTest::mouseClick(window.Form().Button1, Qt::LeftButton);
    const QString file = QString::fromStdString((folder_ / "chart.png").string());
    ASSERT_TRUE(window.SaveChartPng(file));
    QImage saved(file);
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), window.Form().CanvasImage().convertToFormat(QImage::Format_RGB32));
}

// A target that cannot be written: an error report naming it, nothing written anywhere.
TEST_F(MainWindowTest, UnwritableExportTargetsAreReportedAndLeaveNothing)
{
    TMainWindow& window = OpenWindow();
    EXPECT_FALSE(window.SaveResultsCsv(QString::fromStdString((folder_ / "before-any-run.csv").string())))
        << "no finished run yet";

    window.Form().RadioGroup1->SetItemIndex(0);
    TypeInto(window.Form(), PipeExample());
    QTest::mouseClick(window.Form().Button1, Qt::LeftButton);
    std::filesystem::create_directory(folder_ / "taken.png");
    const std::filesystem::path targets[] = {folder_ / "absent" / "chart.png", folder_ / "taken.png"};
    for (const std::filesystem::path& target : targets) {
        EXPECT_FALSE(window.SaveChartPng(QString::fromStdString(target.string())));
        EXPECT_FALSE(window.SaveResultsCsv(QString::fromStdString(target.string())));
    }
    ASSERT_EQ(reports_.size(), 5u);
    EXPECT_EQ(reports_[1], InUiLanguage("The file " + targets[0].string() + " could not be saved.",
                                        "ファイル " + targets[0].string() + " に保存できませんでした。"));
    EXPECT_TRUE(std::filesystem::is_directory(folder_ / "taken.png"));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    // The run's own files and the case's history; nothing of the failed exports.
    EXPECT_EQ(names, (std::vector<std::string>{"ondo.out", "taken.png", "thermocline-history.txt", "ts.dat", "ts.out"}));
}

// The status bar's verdict follows the typing a moment after it stops, coloured by severity, with
// the numbers and the remedy in its tooltip; after a run it shows the judgement of the profiles.
struct VerdictCase {
    const char* Name;
    TTypedInputs Inputs;
    TSeverity Severity;
    const char* InTooltip;
    const char* InJapaneseTooltip;
};

void PrintTo(const VerdictCase& row, std::ostream* out) { *out << row.Name; }

// examples/ts.dat: a 20 m³ tank 2.5 m deep, 15 -> 45 °C, 2 m³/h through a 0.1 m pipe, 1000 tank
// and 6000 time divisions: a grid that resolves the fronts.
TTypedInputs TrustworthyExample()
{
    return {{"1000", "6000", "15.0", "45.0", "25.0", "2.000", "20.000", "2.500", "0.100", "", "", "0.0005"}};
}

class VerdictTest : public MainWindowTest, public testing::WithParamInterface<VerdictCase> {};

TEST_P(VerdictTest, StatusBarJudgesTheTypedInputs)
{
    TMainWindow& window = OpenWindow();
    TForm1& form = window.Form();
    form.RadioGroup1->SetItemIndex(0);
    QTest::qWait(400);  // the verdict on the empty start settles
    const QString before = window.Diagnostics()->toolTip();
    TypeInto(form, GetParam().Inputs);
    EXPECT_EQ(window.Diagnostics()->toolTip(), before) << "typing itself works out nothing";
    QTRY_VERIFY_WITH_TIMEOUT(window.Diagnostics()->toolTip() != before, 5000);
    EXPECT_EQ(window.Diagnostics()->Severity(), GetParam().Severity);
    EXPECT_TRUE(window.Diagnostics()->toolTip().contains(
        QString::fromStdString(InUiLanguage(GetParam().InTooltip, GetParam().InJapaneseTooltip))))
        << window.Diagnostics()->toolTip().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, VerdictTest,
    testing::Values(VerdictCase{"Trustworthy", TrustworthyExample(), TSeverity::Fine, "Péclet", "ペクレ"},
                    // 100 divisions for a 2 m column: Pe 40, fronts too sharp for the grid.
                    VerdictCase{"CoarseGrid", PipeExample(), TSeverity::Caution, "Remedy", "対策"},
                    // 300 steps for 1000 divisions: the short waves grow without bound.
                    VerdictCase{"TooFewSteps",
                                {{"1000", "300", "15.0", "45.0", "25.0", "2.000", "20.000", "2.500", "0.100", "", "",
                                  "0.0005"}},
                                TSeverity::Fail, "Remedy", "対策"},
                    // 4264 steps: the short waves grow ×35 over the run; the profile oscillates,
                    // but the run completes: a caution, not a failure.
                    VerdictCase{"GrowingWavesUnreliable",
                                {{"1000", "4264", "15.0", "45.0", "25.0", "2.000", "20.000", "2.500", "0.100", "", "",
                                  "0.0005"}},
                                TSeverity::Caution, "unreliable: the profile oscillates",
                                "信頼できない: 分布が振動する"},
                    VerdictCase{"NotANumber",
                                {{"1000", "6000", "abc", "45.0", "25.0", "2.000", "20.000", "2.500", "0.100", "", "",
                                  "0.0005"}},
                                TSeverity::Fail, "'abc' は浮動小数点ではありません.",
                                "'abc' は浮動小数点ではありません."}),
    [](const testing::TestParamInfo<VerdictCase>& info) { return info.param.Name; });

// The reference run's profiles swing below 0 near the front: after the run the status bar says
// what the stored profiles show; nothing stopped the run.
TEST_F(MainWindowTest, StatusBarJudgesTheProfilesAfterARun)
{
    TMainWindow& window = OpenWindow();
    window.Form().RadioGroup1->SetItemIndex(0);
    TypeInto(window.Form(), PipeExample());
    QTest::mouseClick(window.Form().Button1, Qt::LeftButton);
    EXPECT_EQ(window.Form().Memo2->Lines().back(), "計算終了");
    EXPECT_TRUE(window.Diagnostics()->toolTip().startsWith(QString::fromStdString(InUiLanguage("After the run:", "計算後:"))))
        << window.Diagnostics()->toolTip().toStdString();
    EXPECT_TRUE(window.Diagnostics()->toolTip().contains(QString::fromStdString(InUiLanguage("stored profiles", "保存された分布"))))
        << "the profiles' figures in the user's words";
}

// Results that stay with their case: after Ctrl+O the window shows the opened case's own last run
// (chart, figures memo, exports) or none, never the run of the case open before; the history
// comes back from the case folder after a restart; edits never run are not dropped unasked; every
// export goes to the folder of the run it holds, through the file its action names.
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/main_window.h"
#include "app/run_history_dock.h"
#include "history/report_fields.h"
#include "wording/engineering_wording.h"
#include "wording/ui_language.h"
#include "wording/untranslated_terms.h"
#include "history/case_history_file.h"
#include "platform/program_version.h"
#include "form_fixture.h"

namespace {

// Two small pipe cases that differ in their diffusivity: 0.0004 and 0.0005 m²/h.
const std::string kNorthTsDat =
    "0 20 200\r\n10.000000 40.000000 20.000000 3.600000\r\n9.000000 2.000000 0.050000 0.000000\r\n0.000400\r\n";
const std::string kSouthTsDat =
    "0 20 200\r\n10.000000 40.000000 20.000000 3.600000\r\n9.000000 2.000000 0.050000 0.000000\r\n0.000500\r\n";

std::string WholeFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void PutFile(const std::filesystem::path& file, const std::string& content)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

QString CasePath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The text of a PDF as pdftotext reads it.
QString PdfText(const std::filesystem::path& pdf)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {CasePath(pdf), QStringLiteral("-")});
    EXPECT_TRUE(text.waitForFinished(30000));
    return QString::fromUtf8(text.readAllStandardOutput());
}

}  // namespace

class CaseResultsTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        PutFile(folder_ / "north" / "ts.dat", kNorthTsDat);
        PutFile(folder_ / "south" / "ts.dat", kSouthTsDat);
    }

    TMainWindow& OpenWindowIn(const std::filesystem::path& caseFolder)
    {
        window_.reset();
        TFormSetup setup;
        setup.Folder = caseFolder;
        setup.ReportError = [this](const std::string& text) { reports_.push_back(text); };
        window_ = std::make_unique<TMainWindow>(parameters_, *results_, setup, CasePath(folder_ / "settings.ini"));
        window_->AskUser = [this](const QString& question) {
            questions_.push_back(question);
            return answer_;
        };
        window_->AskFileName = [this](const QString&, const QString& suggested, const QString&) {
            suggestions_.push_back(suggested);
            return fileAnswer_.isEmpty() ? suggested : fileAnswer_;
        };
        window_->AskReportFields = [this](const TReportFields& kept) {
            fieldsKept_.push_back(kept);
            return fieldsAnswer_;
        };
        window_->show();
        return *window_;
    }

    void Run() { window_->RunAction()->trigger(); }

    // The chart as a window that never ran shows it.
    QImage StartUpChart()
    {
        TTankParameters parameters;
        TTankResults results;
        TFormSetup setup;
        setup.Folder = folder_ / "nowhere";
        setup.ReportError = [](const std::string&) {};
        return TForm1(parameters, results, setup).CanvasImage().copy();
    }

    void TearDown() override
    {
        window_.reset();
        FormTest::TearDown();
    }

    std::unique_ptr<TMainWindow> window_;
    std::vector<QString> questions_;
    bool answer_ = true;
    std::vector<QString> suggestions_;
    QString fileAnswer_;
    std::optional<TReportFields> fieldsAnswer_ = TReportFields{};
    std::vector<TReportFields> fieldsKept_;
};

// Run the north case, open the south one that never ran: the window shows no run at all. Run the
// south case, open the north one again: its own chart, pixel for pixel as its run drew it, and its
// figures memo; the exports hold the north run.
TEST_F(CaseResultsTest, OpenedCaseShowsItsOwnLastRunOrNone)
{
    TMainWindow& window = OpenWindowIn(folder_ / "north");
    Run();
    ASSERT_TRUE(reports_.empty()) << reports_.front();
    const QImage northChart = window.Form().CanvasImage().copy();
    const std::vector<std::string> northMemo = window.Form().Memo1->Lines();
    ASSERT_GT(northMemo.size(), 3u);

    ASSERT_TRUE(window.OpenCase(CasePath(folder_ / "south")));
    EXPECT_TRUE(window.Form().CanvasImage() == StartUpChart()) << "the chart as at start-up";
    EXPECT_EQ(window.Form().Memo1->Lines(), std::vector<std::string>{""}) << "the memo as at start-up";
    EXPECT_FALSE(window.CsvAction()->isEnabled());
    EXPECT_FALSE(window.ReportAction()->isEnabled());
    EXPECT_EQ(window.History()->Model().rowCount(), 0) << "the south case has no runs";

    Run();
    const std::vector<std::string> southMemo = window.Form().Memo1->Lines();
    ASSERT_NE(southMemo, northMemo) << "the two runs tell apart";
    ASSERT_TRUE(window.OpenCase(CasePath(folder_ / "north")));
    EXPECT_TRUE(window.Form().CanvasImage() == northChart) << "the north run's chart, drawn again";
    EXPECT_EQ(window.Form().Memo1->Lines(), northMemo);
    EXPECT_TRUE(window.CsvAction()->isEnabled());
    ASSERT_EQ(window.History()->Model().rowCount(), 1);
    EXPECT_EQ(window.History()->Model().Entry(0).Run.Parameters.Diffusivity, 0.0004f);

    // The CSV export holds the north run, whatever ran last in this session.
    ASSERT_TRUE(window.SaveResultsCsv(CasePath(folder_ / "north" / "held.csv")));
    EXPECT_NE(WholeFile(folder_ / "north" / "held_figures.csv").find(",0.0004,"), std::string::npos)
        << WholeFile(folder_ / "north" / "held_figures.csv");
    EXPECT_TRUE(reports_.empty()) << reports_.front();
}

// A case whose ts.out and ondo.out were written since by another run (batch mode there, or an
// older program) shows none: its history's last row is no longer what its files hold.
TEST_F(CaseResultsTest, CaseWhoseFilesChangedSinceShowsNoRun)
{
    TMainWindow& window = OpenWindowIn(folder_ / "north");
    Run();
    ASSERT_TRUE(window.OpenCase(CasePath(folder_ / "south")));
    PutFile(folder_ / "north" / "ts.out", " 1.000000 2.000000 3.000000 4.000000 5.000000 6.000000 7.000000\r\n");
    ASSERT_TRUE(window.OpenCase(CasePath(folder_ / "north")));
    EXPECT_EQ(window.Form().Memo1->Lines(), std::vector<std::string>{""});
    EXPECT_FALSE(window.ReportAction()->isEnabled());
    EXPECT_EQ(window.History()->Model().rowCount(), 1) << "its history is still there";
}

// Two runs, the window closed, a new one opened on the case: the two rows come back, each naming
// the program's version, and the next run is number 3, kept with them in the case folder.
TEST_F(CaseResultsTest, HistoryComesBackAfterARestart)
{
    OpenWindowIn(folder_ / "north");
    Run();
    window_->Form().Edit12->SetText("0.0005");
    Run();
    const std::vector<THistoryEntry> before = window_->History()->Model().Entries();
    ASSERT_EQ(before.size(), 2u);

    TMainWindow& again = OpenWindowIn(folder_ / "north");
    const TRunHistoryModel& history = again.History()->Model();
    ASSERT_EQ(history.rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        const THistoryEntry& back = history.Entry(row);
        EXPECT_EQ(back.Number, row + 1);
        EXPECT_EQ(back.MadeBy, ProgramVersion());
        EXPECT_EQ(back.Time, before[std::size_t(row)].Time);
        EXPECT_EQ(back.FiguresMemo, before[std::size_t(row)].FiguresMemo);
        EXPECT_EQ(back.Run.Results.Eta2, before[std::size_t(row)].Run.Results.Eta2);
        EXPECT_EQ(history.data(history.index(row, 0), Qt::ToolTipRole).toString().contains(QString::fromStdString(ProgramVersion())),
                  true);
    }
    EXPECT_EQ(again.Form().Memo1->Lines(), std::vector<std::string>{""}) << "the form starts as it always did";

    Run();
    ASSERT_EQ(history.rowCount(), 3);
    EXPECT_EQ(history.Entry(2).Number, 3);
    EXPECT_EQ(ReadCaseHistory(folder_ / "north").Entries.size(), 3u);
}

// A history file that does not read is left as it is: the runs before the damage are shown, the
// status bar says where it stopped, and new runs do not write over it.
TEST_F(CaseResultsTest, DamagedHistoryIsNeitherLostNorOverwritten)
{
    PutFile(CaseHistoryFile(folder_ / "north"), "thermocline run history 1\r\nrun 1\r\nparameters 0 20\r\n");
    TMainWindow& window = OpenWindowIn(folder_ / "north");
    EXPECT_TRUE(window.NoticeLabel()->toolTip().contains(QStringLiteral("line 3"))) << window.NoticeLabel()->toolTip().toStdString();
    Run();
    EXPECT_EQ(window.History()->Model().rowCount(), 1) << "the run is shown";
    EXPECT_EQ(WholeFile(CaseHistoryFile(folder_ / "north")), "thermocline run history 1\r\nrun 1\r\nparameters 0 20\r\n");
}

// Edits typed and never run: opening a case, a recent case or quitting asks first; declined,
// nothing changes; the edits as they were run, read or saved ask nothing.
struct DropEditsWay {
    const char* Name;
    std::function<void(TMainWindow&, const std::filesystem::path& southCase)> Leave;
    std::function<bool(TMainWindow&)> Left;
};

void PrintTo(const DropEditsWay& row, std::ostream* out) { *out << row.Name; }

class DropEditsTest : public CaseResultsTest, public testing::WithParamInterface<DropEditsWay> {};

TEST_P(DropEditsTest, UnrunEditsAreNotDroppedUnasked)
{
    TMainWindow& window = OpenWindowIn(folder_ / "north");
    ASSERT_TRUE(window.OpenCase(CasePath(folder_ / "south")));
    ASSERT_TRUE(window.OpenCase(CasePath(folder_ / "north")));
    EXPECT_TRUE(questions_.empty()) << "nothing typed yet";

    window.Form().Edit6->SetText("5.000");
    answer_ = false;
    GetParam().Leave(window, folder_ / "south");
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_TRUE(questions_[0].contains(QCoreApplication::translate("TMainWindow", "The edits hold values that were never run or saved.")))
        << questions_[0].toStdString();
    EXPECT_FALSE(GetParam().Left(window));
    EXPECT_EQ(window.Form().Edit6->Text(), "5.000");

    answer_ = true;
    GetParam().Leave(window, folder_ / "south");
    EXPECT_EQ(questions_.size(), 2u);
    EXPECT_TRUE(GetParam().Left(window));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DropEditsTest,
    testing::Values(
        DropEditsWay{"OpenCase", [](TMainWindow& w, const std::filesystem::path& south) { w.OpenCase(CasePath(south)); },
                     [](TMainWindow& w) { return w.Form().Folder().filename() == "south"; }},
        DropEditsWay{"RecentCase",
                     [](TMainWindow& w, const std::filesystem::path&) {
                         // Newest first: the north case, then the south one.
                         w.RecentMenu()->actions().at(1)->trigger();
                     },
                     [](TMainWindow& w) { return w.Form().Folder().filename() == "south"; }},
        DropEditsWay{"Quit", [](TMainWindow& w, const std::filesystem::path&) { w.close(); },
                     [](TMainWindow& w) { return !w.isVisible(); }}),
    [](const testing::TestParamInfo<DropEditsWay>& info) { return info.param.Name; });

// Run in one case, save the inputs as another: the report still holds the run, so its dialog
// opens in the run's folder and the page names the run's case, not the one the window shows now.
TEST_F(CaseResultsTest, ReportNamesTheFolderOfItsRun)
{
    TMainWindow& window = OpenWindowIn(folder_ / "north");
    Run();
    ASSERT_TRUE(window.SaveCaseAs(CasePath(folder_ / "copy")));
    ASSERT_EQ(window.Form().Folder().filename(), "copy");

    fileAnswer_ = CasePath(folder_ / "report");  // typed without .pdf
    window.ReportAction()->trigger();
    ASSERT_EQ(suggestions_.size(), 1u);
    EXPECT_EQ(QFileInfo(suggestions_[0]).absolutePath(), CasePath(folder_ / "north")) << suggestions_[0].toStdString();
    ASSERT_TRUE(std::filesystem::exists(folder_ / "report.pdf"));
    EXPECT_TRUE(window.NoticeLabel()->toolTip().contains(QStringLiteral("north"))) << "the notice names the run's case";

    const QString page = PdfText(folder_ / "report.pdf");
    EXPECT_TRUE(page.contains(CasePath(folder_ / "north"))) << page.toStdString();
    EXPECT_FALSE(page.contains(CasePath(folder_ / "copy"))) << page.toStdString();
}

// The heading is typed once for the run's case and kept in its folder: the next report of the
// case is offered it again, and every page is in the user's language (Japanese: no English word
// beyond the terms that read the same everywhere; the case's path aside).
TEST_F(CaseResultsTest, ReportHeadingIsKeptWithItsCaseAndTheReportSpeaksTheLanguage)
{
    TMainWindow& window = OpenWindowIn(folder_ / "north");
    Run();
    ASSERT_EQ(window.History()->Model().rowCount(), 1);
    const THistoryEntry run = window.History()->Model().Entry(0);
    ASSERT_TRUE(window.SaveCaseAs(CasePath(folder_ / "copy")));
    const TReportFields typed{"港湾地区 蓄熱槽 2号", "東洋倉庫", "山田", "佐藤"};
    fieldsAnswer_ = typed;
    fileAnswer_ = CasePath(folder_ / "first.pdf");
    window.ReportAction()->trigger();
    ASSERT_EQ(fieldsKept_.size(), 1u);
    EXPECT_EQ(fieldsKept_[0], TReportFields{});
    EXPECT_EQ(ReadReportFields(folder_ / "north"), typed) << "kept with the run's case";
    EXPECT_FALSE(std::filesystem::exists(ReportFieldsFile(folder_ / "copy")));

    fieldsAnswer_.reset();  // cancelled: no report
    fileAnswer_ = CasePath(folder_ / "second.pdf");
    window.ReportAction()->trigger();
    ASSERT_EQ(fieldsKept_.size(), 2u);
    EXPECT_EQ(fieldsKept_[1], typed) << "offered what the case keeps";
    EXPECT_FALSE(std::filesystem::exists(folder_ / "second.pdf"));

    QString page = PdfText(folder_ / "first.pdf");
    for (const std::string& field : {typed.Project, typed.Client, typed.Author, typed.Checker})
        EXPECT_TRUE(page.contains(QString::fromStdString(field))) << field;
    // The heat in kWh as the history holds it, and the outlet over time beside the profiles.
    EXPECT_TRUE(page.contains(QString::fromStdString(HistoryFigureText(run, THistoryFigure::Eta2KWh)) + QStringLiteral(" kWh")))
        << page.toStdString();
    EXPECT_TRUE(page.contains(OutletPlotTitle())) << page.toStdString();
    if (UiLanguage() == TUiLanguage::Japanese) {
        page.remove(CasePath(folder_ / "north"));
        EXPECT_EQ(EnglishWordsIn(page), QStringList{}) << page.toStdString();
    } else {
        EXPECT_TRUE(page.contains(QStringLiteral("Flow rate"))) << page.toStdString();
    }
}

// Runs selected in the history make one report: a row for each, named by its number.
TEST_F(CaseResultsTest, ComparisonReportListsTheRunsSelected)
{
    TMainWindow& window = OpenWindowIn(folder_ / "north");
    Run();
    window.Form().Edit12->SetText("0.0008");
    Run();
    ASSERT_TRUE(reports_.empty()) << reports_.front();
    window.History()->SelectRows({0, 1});
    ASSERT_TRUE(window.History()->ReportButton()->isEnabled());
    fileAnswer_ = CasePath(folder_ / "both");
    window.History()->ReportButton()->click();
    ASSERT_TRUE(reports_.empty()) << reports_.front();
    ASSERT_EQ(fieldsKept_.size(), 1u);
    const QString page = PdfText(folder_ / "both.pdf");
    const int first = page.indexOf(QStringLiteral("#1"));
    const int second = page.indexOf(QStringLiteral("#2"));
    EXPECT_GE(first, 0) << page.toStdString();
    EXPECT_GT(second, first) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("0.0008"))) << "the input that differs: " << page.toStdString();
}

// Each file action writes its own kind of file under the name typed, the extension added where it
// was left off: the CSV action writes CSV, never the chart's PNG.
struct FileActionCase {
    const char* Name;
    std::function<void(TMainWindow&)> Trigger;
    const char* Typed;
    const char* Written;
    std::string Begins;
};

void PrintTo(const FileActionCase& row, std::ostream* out) { *out << row.Name; }

class FileActionTest : public CaseResultsTest, public testing::WithParamInterface<FileActionCase> {};

TEST_P(FileActionTest, ActionWritesItsOwnKindOfFile)
{
    TMainWindow& window = OpenWindowIn(folder_ / "north");
    Run();
    fileAnswer_ = CasePath(folder_ / "out" / GetParam().Typed);
    std::filesystem::create_directory(folder_ / "out");
    GetParam().Trigger(window);
    ASSERT_TRUE(reports_.empty()) << reports_.front();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "out")) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected{GetParam().Written};
    if (std::string(GetParam().Written) == "results.csv") expected.push_back("results_figures.csv");
    EXPECT_EQ(names, expected);
    EXPECT_EQ(WholeFile(folder_ / "out" / GetParam().Written).substr(0, GetParam().Begins.size()), GetParam().Begins);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, FileActionTest,
    testing::Values(FileActionCase{"ResultsCsv", [](TMainWindow& w) { w.CsvAction()->trigger(); }, "results", "results.csv",
                                   "node,height_m,"},
                    FileActionCase{"ChartPng",
                                   [](TMainWindow& w) {
                                       for (QAction* item : w.menuBar()->actions()[0]->menu()->actions())
                                           if (item->shortcut() == QKeySequence::Save) item->trigger();
                                   },
                                   "chart", "chart.png", "\x89PNG"},
                    FileActionCase{"ReportPdf", [](TMainWindow& w) { w.ReportAction()->trigger(); }, "report.PDF", "report.PDF",
                                   "%PDF"},
                    FileActionCase{"HistoryCsv", [](TMainWindow& w) { w.History()->OnSaveCsv(); }, "runs", "runs.csv",
                                   "run,time,case,"}),
    [](const testing::TestParamInfo<FileActionCase>& info) { return info.param.Name; });

// The window as a workbench, through the functions its menus call: cases opened and saved, the
// recent cases, the run history with its comparison and CSV, and which run the exports hold.
#include <QAction>
#include <QLineSeries>
#include <QMenu>
#include <QTest>

#include <fstream>
#include <sstream>

#include "plots/comparison_chart.h"
#include "app/main_window.h"
#include "wording/input_labels.h"
#include "app/run_history_dock.h"
#include "form_fixture.h"

namespace {

// A small pipe case: 20 tank and 200 time divisions.
const std::string kSmallTsDat =
    "0 20 200\r\n10.000000 40.000000 20.000000 3.600000\r\n9.000000 2.000000 0.050000 0.000000\r\n0.000400\r\n";
// It differs from kSmallTsDat only in the fourth value of the second line, 2.000000 against
// 3.600000. Saving with Edit6 at 2.0 must therefore reproduce it byte for byte.
const std::string kOtherTsDat =
    "0 20 200\r\n10.000000 40.000000 20.000000 2.000000\r\n9.000000 2.000000 0.050000 0.000000\r\n0.000400\r\n";

// Reads the whole file as bytes, so "\r\n" stays intact for comparison. A file that cannot be
// opened reads as an empty string.
std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates the parent folders first and writes in binary, so the "\r\n" line ends reach the file
// unchanged.
void Write(const std::filesystem::path& file, const std::string& content)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

}  // namespace

class WorkbenchTest : public FormTest {
protected:
    // Starts in the "start" folder, which holds no ts.dat unless a test wrote one. Each question
    // the window asks is recorded and answered with answer_, so a test steers yes or no by setting
    // answer_ before the call.
    TMainWindow& OpenWindow()
    {
        std::filesystem::create_directory(folder_ / "start");
        TFormSetup setup;
        setup.Folder = folder_ / "start";
        setup.ReportError = [this](const std::string& text) { reports_.push_back(text); };
        window_ = std::make_unique<TMainWindow>(parameters_, *results_, setup,
                                                QString::fromStdString((folder_ / "settings.ini").string()));
        window_->AskUser = [this](const QString& question) {
            questions_.push_back(question.toStdString());
            return answer_;
        };
        window_->show();
        return *window_;
    }

    // Triggers the same action the menu uses, so a run goes through the window's full command
    // path.
    void Run() { window_->RunAction()->trigger(); }

    // The window was built on parameters_ and *results_, so it is destroyed first, before the base
    // fixture's own teardown runs.
    void TearDown() override
    {
        window_.reset();
        FormTest::TearDown();
    }

    std::unique_ptr<TMainWindow> window_;
    std::vector<std::string> questions_;
    bool answer_ = true;
};

TEST_F(WorkbenchTest, OpenedCaseShowsItsInputsAndItsRunsWriteThereOnly)
{
    Write(folder_ / "tankB" / "ts.dat", kSmallTsDat);
    TMainWindow& window = OpenWindow();
    ASSERT_TRUE(window.OpenCase(QString::fromStdString((folder_ / "tankB" / "ts.dat").string())));
    // Edit1 shows the 20 tank divisions from the first line. Edit6 shows the fourth value of the
    // second line with three decimals, 3.600.
    EXPECT_EQ(window.Form().Edit1->Text(), "20");
    EXPECT_EQ(window.Form().Edit6->Text(), "3.600");
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" — tankB"))) << window.windowTitle().toStdString();
    EXPECT_TRUE(window.CaseLabel()->toolTip().contains(QString::fromStdString((folder_ / "tankB").string())));

    Run();
    // Every output of the run lands in the opened case's folder and none in the start folder.
    for (const char* name : {"ts.out", "ondo.out", "ts.dat"}) {
        EXPECT_TRUE(std::filesystem::exists(folder_ / "tankB" / name)) << name;
        EXPECT_FALSE(std::filesystem::exists(folder_ / "start" / name)) << name;
    }
    EXPECT_TRUE(reports_.empty());
    EXPECT_TRUE(questions_.empty()) << "ts.dat itself was opened";
}

// A file of another name is read, never written: the run stores ts.dat beside it, asking first
// where a ts.dat with other values is already there; declined, nothing runs or changes.
TEST_F(WorkbenchTest, FileOfAnotherNameIsNeverOverwritten)
{
    Write(folder_ / "tankC" / "design.dat", kSmallTsDat);
    Write(folder_ / "tankC" / "ts.dat", kOtherTsDat);
    TMainWindow& window = OpenWindow();
    // Opening design.dat loads its values, here 3.600 from kSmallTsDat, even though the ts.dat
    // beside it says 2.000000.
    ASSERT_TRUE(window.OpenCase(QString::fromStdString((folder_ / "tankC" / "design.dat").string())));
    EXPECT_EQ(window.Form().Edit6->Text(), "3.600");

    // Declining the question about the differing ts.dat must stop the run: no ts.out appears and
    // ts.dat keeps its other values.
    answer_ = false;
    Run();
    EXPECT_EQ(questions_.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "tankC" / "ts.out"));
    EXPECT_EQ(Read(folder_ / "tankC" / "ts.dat"), kOtherTsDat);

    answer_ = true;
    Run();
    Run();
    EXPECT_EQ(questions_.size(), 2u) << "only the first run asks";
    // The opened file itself is never written, while ts.dat now holds the form's values.
    EXPECT_EQ(Read(folder_ / "tankC" / "design.dat"), kSmallTsDat);
    EXPECT_NE(Read(folder_ / "tankC" / "ts.dat"), kOtherTsDat);
    EXPECT_TRUE(std::filesystem::exists(folder_ / "tankC" / "ts.out"));
}

TEST_F(WorkbenchTest, UnreadableFileIsReportedAndTheCaseStays)
{
    Write(folder_ / "start" / "ts.dat", kSmallTsDat);
    Write(folder_ / "bad" / "notes.txt", "0 20 two hundred\r\n");
    TMainWindow& window = OpenWindow();
    const QString titleBefore = window.windowTitle();
    EXPECT_FALSE(window.OpenCase(QString::fromStdString((folder_ / "bad" / "notes.txt").string())));
    ASSERT_EQ(reports_.size(), 1u);
    // The report names the file and quotes the text that could not be read as a number.
    EXPECT_NE(reports_[0].find("notes.txt"), std::string::npos) << reports_[0];
    EXPECT_NE(reports_[0].find("'two hundred'"), std::string::npos) << reports_[0];
    EXPECT_EQ(window.windowTitle(), titleBefore);
    // A failed open leaves the current case as it was, with its folder and its window title.
    EXPECT_EQ(window.Form().Folder(), folder_ / "start");
    EXPECT_EQ(window.Form().Edit1->Text(), "20");

    // A missing file fails the same way, with one more report.
    EXPECT_FALSE(window.OpenCase(QString::fromStdString((folder_ / "missing" / "ts.dat").string())));
    EXPECT_EQ(reports_.size(), 2u);
}

TEST_F(WorkbenchTest, SaveAsWritesTheInputsIntoANewFolderThatBecomesTheCase)
{
    Write(folder_ / "start" / "ts.dat", kSmallTsDat);
    TMainWindow& window = OpenWindow();
    // With Edit6 at 2.0, the inputs written equal kOtherTsDat, so the save can be checked byte for
    // byte.
    window.Form().Edit6->SetText("2.0");
    const std::filesystem::path target = folder_ / "new" / "variant";
    ASSERT_TRUE(window.SaveCaseAs(QString::fromStdString(target.string())));
    EXPECT_EQ(Read(target / "ts.dat"), kOtherTsDat);
    EXPECT_EQ(window.Form().Folder(), target);
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" — variant")));

    window.Form().Edit6->SetText("3.6");
    answer_ = false;
    // Saving into a folder that already holds a ts.dat asks first. Declined, SaveCaseAs returns
    // false and the file keeps 2.000000.
    EXPECT_FALSE(window.SaveCaseAs(QString::fromStdString(target.string())));
    EXPECT_EQ(questions_.size(), 1u);
    EXPECT_EQ(Read(target / "ts.dat"), kOtherTsDat) << "declined: left as it was";

    // The run writes into the saved folder, so the case stayed there after the declined save.
    Run();
    EXPECT_TRUE(std::filesystem::exists(target / "ts.out"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "start" / "ts.out"));
}

TEST_F(WorkbenchTest, RecentCasesKeepTheLastEightNewestFirstMissingOnesDisabled)
{
    TMainWindow& window = OpenWindow();
    for (int i = 1; i <= 9; ++i) Write(folder_ / ("case" + std::to_string(i)) / "ts.dat", kSmallTsDat);
    // Nine opens keep only eight. Reopening case5 moves it to the front instead of adding it
    // twice, giving case5, case9, case8, case7, case6, case4, case3, case2, with case1 dropped.
    for (int i = 1; i <= 9; ++i) ASSERT_TRUE(window.OpenCase(QString::fromStdString((folder_ / ("case" + std::to_string(i))).string())));
    ASSERT_TRUE(window.OpenCase(QString::fromStdString((folder_ / "case5").string())));
    const QStringList recent = window.RecentCases();
    ASSERT_EQ(recent.size(), 8);
    EXPECT_TRUE(recent[0].endsWith("case5"));
    EXPECT_TRUE(recent[1].endsWith("case9"));
    EXPECT_TRUE(recent[7].endsWith("case2")) << "case1 fell off";

    std::filesystem::remove_all(folder_ / "case9");
    // Emitting aboutToShow rebuilds the entries as the menu would. case9 is gone, so its entry
    // stays in the list, second, but is disabled.
    emit window.RecentMenu()->aboutToShow();
    const QList<QAction*> entries = window.RecentMenu()->actions();
    ASSERT_EQ(entries.size(), 8);
    EXPECT_TRUE(entries[0]->isEnabled());
    EXPECT_FALSE(entries[1]->isEnabled());
}

// Two runs: two rows, the diffusivity marked in the second; compared, the series hold each run's
// profile (at t* = 1.0 here, the limit never passed) in °C against m; the history's CSV has a row per run under the sweep's names.
TEST_F(WorkbenchTest, TwoRunsMakeTwoComparableHistoryRows)
{
    Write(folder_ / "start" / "ts.dat", kSmallTsDat);
    TMainWindow& window = OpenWindow();
    Run();
    // Only the diffusivity changes between the runs, 0.0004 to 0.0005, so only row 1 is marked,
    // and only in that column.
    window.Form().Edit12->SetText("0.0005");
    Run();

    TRunHistoryModel& history = window.History()->Model();
    ASSERT_TRUE(reports_.empty()) << reports_[0];
    // On failure, the memo's last line is printed to show why a run is missing.
    ASSERT_EQ(history.rowCount(), 2) << window.Form().Memo2->Lines().back();
    EXPECT_TRUE(history.IsMarked(1, TInputField::Diffusivity));
    EXPECT_FALSE(history.IsMarked(1, TInputField::FlowRate));
    EXPECT_FALSE(history.IsMarked(0, TInputField::Diffusivity));
    EXPECT_EQ(history.data(history.index(1, TRunHistoryModel::InputColumn(TInputField::Diffusivity)), Qt::DisplayRole).toString(),
              "0.0005");

    window.History()->SelectRows({0, 1});
    const QList<QLineSeries*> series = window.History()->Comparison()->Series();
    ASSERT_EQ(series.size(), 2);
    for (int run = 0; run < 2; ++run) {
        const TComparedProfile profile = ComparedProfile(history.Entry(run).Run);
        // 21 points: one per node of the 20 tank divisions.
        ASSERT_EQ(series[run]->count(), 21);
        EXPECT_EQ(profile.Moment, "t*=1.0") << "the outlet of this small charge never passes the limit";
        for (int i = 0; i < 21; ++i) {
            EXPECT_DOUBLE_EQ(series[run]->at(i).x(), profile.TemperaturesC[std::size_t(i)]);
            EXPECT_DOUBLE_EQ(series[run]->at(i).y(), profile.HeightsM[std::size_t(i)]);
        }
        EXPECT_TRUE(series[run]->name().contains(QString::fromStdString(InputAxisName(TInputField::Diffusivity) + " ")))
            << series[run]->name().toStdString();
    }
    // The first point's height, 2.0, is the water depth from the third line of ts.dat.
    EXPECT_DOUBLE_EQ(series[0]->at(0).y(), 2.0) << "the inlet end is at the top";

    const std::filesystem::path csv = folder_ / "history.csv";
    ASSERT_TRUE(window.SaveHistoryCsv(QString::fromStdString(csv.string())));
    const std::string table = Read(csv);
    EXPECT_EQ(table.substr(0, table.find("\r\n")),
              "run,time,case,inlet_type,tank_divisions,time_divisions,initial_temp_degC,inlet_temp_degC,limit_temp_degC,"
              "flow_rate_m3_per_h,tank_volume_m3,water_depth_m,inlet_size_m,weir_width_m,diffusivity_m2_per_h,"
              "Ar_in,K,Qs,Eta1,Eta2,limit_time_h,Qs_kWh,Eta1_kWh,Eta2_kWh,verdict,judgement");
    EXPECT_EQ(SplitCrLfLines(table).size(), 3u);
    // The second run's inputs in column order: 0 in ts.dat shows as pipe, then 20 and 200
    // divisions, the temperatures 10, 40 and 20, flow 3.6, volume 9, depth 2, inlet size 0.05. The
    // weir width is empty where ts.dat holds 0, followed by the diffusivity 0.0005.
    EXPECT_NE(table.find(",pipe,20,200,10,40,20,3.6,9,2,0.05,,0.0005,"), std::string::npos) << table;

    // Double-clicking the first row puts its inputs back, without running.
    window.History()->OnInputsChosen(history.Entry(0));
    EXPECT_EQ(window.Form().Edit12->Text(), "0.0004");
    // The row count stays at 2, which shows that choosing the inputs did not start a run.
    EXPECT_EQ(history.rowCount(), 2);
}

// After a run that ends in an error, the window shows that run: the exports of the last finished
// one rest, and the status bar's progress says how it ended.
TEST_F(WorkbenchTest, ExportsRestWhileTheWindowShowsARunThatDidNotFinish)
{
    Write(folder_ / "start" / "ts.dat", kSmallTsDat);
    TMainWindow& window = OpenWindow();
    EXPECT_FALSE(window.ReportAction()->isEnabled()) << "no report before a run";
    Run();
    EXPECT_TRUE(window.ReportAction()->isEnabled());
    EXPECT_TRUE(window.CsvAction()->isEnabled());
    EXPECT_TRUE(window.ProgressLabel()->text().startsWith(QCoreApplication::translate("TMainWindow", "Completed")))
        << window.ProgressLabel()->text().toStdString();

    const std::filesystem::path csv = folder_ / "out" / "run.csv";
    std::filesystem::create_directory(folder_ / "out");
    ASSERT_TRUE(window.SaveResultsCsv(QString::fromStdString(csv.string())));
    // The whole notice, whatever the status bar's room: its tooltip.
    const QString saved = window.ProgressLabel()->toolTip();
    EXPECT_TRUE(saved.contains(QStringLiteral("run.csv")));
    EXPECT_TRUE(saved.contains(QStringLiteral("run_figures.csv")));
    // section() takes the first word of the translated notice, so the check holds in the user's
    // language.
    EXPECT_TRUE(saved.contains(QCoreApplication::translate("TMainWindow", "Run %1 saved: %2, %3").section(QLatin1Char(' '), 0, 0)));

    // "warm" is not a number for Edit3, so this run ends in an error.
    window.Form().Edit3->SetText("warm");
    Run();
    EXPECT_EQ(reports_.size(), 1u);
    EXPECT_FALSE(window.ReportAction()->isEnabled());
    EXPECT_FALSE(window.CsvAction()->isEnabled());
    EXPECT_FALSE(window.PrintAction()->isEnabled());
    EXPECT_TRUE(window.ProgressLabel()->text().startsWith(QCoreApplication::translate("TMainWindow", "Error")))
        << window.ProgressLabel()->text().toStdString();
    // The failed run adds no history row; the one finished run stays.
    EXPECT_EQ(window.History()->Model().rowCount(), 1);
}

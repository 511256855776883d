// 計算 → パラメータスタディ…: a study built in the dialog from the edits, its table equal to the
// sweep command's, stopping, refusals beside their field, a row back into the edits.
#include <ostream>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/study_dialog.h"
#include "app/study_plot_view.h"
#include "app/study_table_model.h"
#include "program_run.h"
#include "study/sweep_csv.h"
#include "wording/input_labels.h"

namespace {

// The whole-run pipe example as ts.dat: 10 -> 40 °C, limit 20 °C, 3.6 m³/h into 9 m³, 2 m deep,
// 0.05 m pipe, diffusivity 0.0004.
std::string PipeTsDat(const std::string& tankDivisions, const std::string& timeDivisions)
{
    return "0 " + tankDivisions + " " + timeDivisions +
           "\r\n10.000000 40.000000 20.000000 3.600000\r\n9.000000 2.000000 0.050000 0.000000\r\n0.000400\r\n";
}

class StudyWindowTest : public testing::Test {
protected:
    TStudyDialog& OpenStudy(const std::string& tsDat)
    {
        folder_.Write("ts.dat", tsDat);
        TFormSetup setup;
        setup.Folder = folder_.Path();
        setup.ReportError = [this](const std::string& text) { reports_.push_back(text); };
        window_ = std::make_unique<TMainWindow>(parameters_, *results_, setup);
        window_->show();
        window_->StudyAction()->trigger();
        return *window_->Study();
    }

    // Waits for the study's end; false when it did not come within a minute.
    static bool RunToEnd(TStudyDialog& study, QSignalSpy& ended)
    {
        QTest::mouseClick(study.RunButton(), Qt::LeftButton);
        return !ended.isEmpty() || ended.wait(60000);
    }

    TTestFolder folder_;
    TTankParameters parameters_{};
    std::unique_ptr<TTankResults> results_ = std::make_unique<TTankResults>();
    std::vector<std::string> reports_;
    std::unique_ptr<TMainWindow> window_;
};

std::vector<std::vector<std::string>> Table(const std::string& csv)
{
    std::vector<std::vector<std::string>> rows;
    for (const std::string& record : CsvRecords(csv)) rows.push_back(CsvFields(record));
    return rows;
}

}  // namespace

// The study of the edits as the window shows ts.dat is the sweep command's study of that ts.dat:
// the saved table equals the command's byte for byte. Meanwhile the form's 実行 rests; the plot
// marks the cases the table's verdict doubts; a double-clicked row goes into the edits.
TEST_F(StudyWindowTest, TwoByThreeStudyWritesTheSweepCommandsTable)
{
    // All six complete; the diagnostics call case 3 fine and the others caution.
    TStudyDialog& study = OpenStudy(PipeTsDat("200", "2000"));
    TMainWindow& window = *window_;
    study.Vary(0, TInputField::FlowRate, QStringLiteral("0.5,1"));
    study.Vary(1, TInputField::TankDivisions, QStringLiteral("100:300:100"));
    EXPECT_EQ(study.CaseCountLabel()->text(), QStringLiteral("6 cases"));
    ASSERT_TRUE(study.RunButton()->isEnabled());

    QSignalSpy ended(&study, &TStudyDialog::studyEnded);
    QTest::mouseClick(study.RunButton(), Qt::LeftButton);
    EXPECT_FALSE(window.Form().Button1->isEnabled()) << "the form's 実行 rests while the study runs";
    EXPECT_FALSE(window.RunAction()->isEnabled());
    ASSERT_TRUE(!ended.isEmpty() || ended.wait(60000));
    EXPECT_EQ(ended.front().at(0).toLongLong(), 6);
    EXPECT_FALSE(ended.front().at(1).toBool());
    EXPECT_TRUE(window.Form().Button1->isEnabled());
    EXPECT_TRUE(window.RunAction()->isEnabled());

    ASSERT_TRUE(study.SaveCsv(QString::fromStdString((folder_.Path() / "window.csv").string())));
    const TProgramRun sweep = RunProgram(folder_.Path(), {"sweep", "--vary", "FlowRate=0.5,1", "--vary",
                                                          "TankDivisions=100:300:100", "-o", "command.csv"});
    ASSERT_EQ(sweep.ExitCode, 0);
    EXPECT_EQ(folder_.Read("window.csv"), folder_.Read("command.csv"));

    // Every completed case is a point of the plot, hollow exactly where the verdict is not fine.
    const auto rows = Table(folder_.Read("window.csv"));
    const auto column = [&rows](const std::string& name) {
        return std::find(rows[0].begin(), rows[0].end(), name) - rows[0].begin();
    };
    const TSweepPlot& plot = study.PlotView()->Plot();
    ASSERT_EQ(plot.Points.size(), 6u);
    ASSERT_EQ(rows.size(), 7u);
    for (std::size_t row = 1; row < rows.size(); ++row) {
        EXPECT_EQ(rows[row][column("status")], "ok");
        EXPECT_EQ(plot.Points[row - 1].Trusted, rows[row][column("verdict")] == "fine") << "case " << row;
        EXPECT_EQ(plot.Points[row - 1].Series, InputAxisName(TInputField::TankDivisions) + " " + rows[row][column("tank_divisions")]);
    }

    // The study's report: the window's case heads it, and its table lists the six cases in order
    // with the values they were run with.
    const QString report = QString::fromStdString((folder_.Path() / "study.pdf").string());
    ASSERT_TRUE(study.SaveReport(report));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), report, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(page.contains(QString::fromStdString(folder_.Path().string()))) << page.toStdString();
    qsizetype at = 0;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const QRegularExpression line(QStringLiteral("\\n\\s*%1\\s+%2\\s+%3\\s")
                                          .arg(row)
                                          .arg(QString::fromStdString(rows[row][column("flow_rate_m3_per_h")]),
                                               QString::fromStdString(rows[row][column("tank_divisions")])));
        const QRegularExpressionMatch found = line.match(page, at);
        ASSERT_TRUE(found.hasMatch()) << "case " << row << "\n" << page.toStdString();
        at = found.capturedEnd();
    }

    EXPECT_EQ(rows[3][column("verdict")], "fine");
    EXPECT_EQ(rows[4][column("verdict")], "caution");

    // Case 5: FlowRate 1, TankDivisions 200.
    QTableView* table = study.Table();
    const QModelIndex fifth = study.Model()->index(4, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&study));
    table->scrollTo(fifth);
    ASSERT_FALSE(table->visualRect(fifth).isEmpty());
    // A view takes a double click only on the row its first click pressed.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(fifth).center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(fifth).center());
    EXPECT_EQ(window.Form().Edit6->Text(), "1");
    EXPECT_EQ(window.Form().Edit1->Text(), "200");
    EXPECT_EQ(window.Form().Edit9->Text(), "0.050");
    EXPECT_TRUE(reports_.empty());
}

// With its box checked the study runs each case on the grid recommended for it, as
// `thermocline sweep --auto-grid` does: the saved table equals the command's, grid column included.
TEST_F(StudyWindowTest, AutoGridStudyWritesTheSweepCommandsTable)
{
    TStudyDialog& study = OpenStudy("0 1000 6000\r\n15.000000 45.000000 25.000000 2.000000\r\n"
                                    "20.000000 2.500000 0.100000 1.000000\r\n0.000500\r\n");
    study.Vary(0, TInputField::Diffusivity, QStringLiteral("0.0005,0.001"));
    study.AutoGridBox()->setChecked(true);
    QSignalSpy ended(&study, &TStudyDialog::studyEnded);
    ASSERT_TRUE(RunToEnd(study, ended));
    ASSERT_TRUE(study.SaveCsv(QString::fromStdString((folder_.Path() / "window.csv").string())));
    const TProgramRun sweep =
        RunProgram(folder_.Path(), {"sweep", "--vary", "Diffusivity=0.0005,0.001", "--auto-grid", "-o", "command.csv"});
    ASSERT_EQ(sweep.ExitCode, 0);
    EXPECT_EQ(folder_.Read("window.csv"), folder_.Read("command.csv"));
    const auto rows = Table(folder_.Read("window.csv"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].back(), "recommended");
    EXPECT_EQ(study.Model()->columnCount(), int(rows[0].size()));
}

// Stopped once its first row has arrived, the study ends after its running cases: the rows before
// the first case that never ran stay in the table, in case order, and the dialog says how many.
// The whole study takes about 2 s on two cores, each case a thirtieth of it.
TEST_F(StudyWindowTest, StopKeepsTheRowsDone)
{
    TStudyDialog& study = OpenStudy(PipeTsDat("1000", "8000"));
    study.Vary(0, TInputField::FlowRate, QStringLiteral("1:60:1"));
    QObject::connect(study.Model(), &QAbstractItemModel::rowsInserted, &study, [&study] { study.Stop(); });
    QSignalSpy ended(&study, &TStudyDialog::studyEnded);
    ASSERT_TRUE(RunToEnd(study, ended));

    const qint64 kept = ended.front().at(0).toLongLong();
    EXPECT_TRUE(ended.front().at(1).toBool());
    EXPECT_GE(kept, 1);
    EXPECT_LT(kept, 60);
    ASSERT_EQ(study.Model()->rowCount(), kept);
    for (int row = 0; row < kept; ++row) EXPECT_EQ(study.Model()->CaseNumber(row), row + 1);
    EXPECT_TRUE(study.OutcomeLabel()->text().contains(QStringLiteral("%1 cases done of 60").arg(kept)))
        << study.OutcomeLabel()->text().toStdString();
    EXPECT_TRUE(window_->Form().Button1->isEnabled());

    const auto rows = Table(study.Model()->CsvTable());
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(kept) + 1);
}

struct TRefusedValues {
    const char* Name;
    TInputField Field;
    const char* Values;
    const char* Reason;
};

static void PrintTo(const TRefusedValues& c, std::ostream* os) { *os << c.Name; }

class RefusedValuesTest : public StudyWindowTest, public testing::WithParamInterface<TRefusedValues> {};

// Refused as typed, beside its own field: no case count, no run; mended, the refusal goes.
TEST_P(RefusedValuesTest, ShownBesideItsFieldAndNoRun)
{
    const TRefusedValues& refused = GetParam();
    TStudyDialog& study = OpenStudy(PipeTsDat("40", "400"));
    study.Vary(0, TInputField::InletSize, QStringLiteral("0.03,0.05"));
    study.Vary(1, refused.Field, QString::fromUtf8(refused.Values));
    EXPECT_TRUE(study.ErrorLabel(0)->text().isEmpty());
    EXPECT_TRUE(study.ErrorLabel(1)->text().contains(QString::fromUtf8(refused.Reason)))
        << study.ErrorLabel(1)->text().toStdString();
    EXPECT_FALSE(study.RunButton()->isEnabled());
    EXPECT_EQ(study.CaseCountLabel()->text(), QStringLiteral("— cases"));

    study.ValuesEdit(1)->clear();
    study.Vary(1, TInputField::FlowRate, QStringLiteral("1:2:0.5"));
    EXPECT_TRUE(study.ErrorLabel(1)->text().isEmpty());
    EXPECT_TRUE(study.RunButton()->isEnabled());
    EXPECT_EQ(study.CaseCountLabel()->text(), QStringLiteral("6 cases"));
}

INSTANTIATE_TEST_SUITE_P(
    StudyWindow, RefusedValuesTest,
    testing::Values(TRefusedValues{"StepZero", TInputField::FlowRate, "1:2:0", "STEP is 0"},
                    TRefusedValues{"StepAwayFromStop", TInputField::FlowRate, "4:1:1", "STEP goes away from STOP"},
                    TRefusedValues{"NotADecimal", TInputField::WaterDepth, "1:2e1:1", "is not a plain decimal"},
                    TRefusedValues{"TwoParts", TInputField::FlowRate, "1:2", "a range is START:STOP:STEP"},
                    TRefusedValues{"EmptyListValue", TInputField::TankVolume, "9,,10", "an empty value"},
                    TRefusedValues{"InletTypeRange", TInputField::InletType, "0:1:1", "InletType takes a list"},
                    TRefusedValues{"VariedTwice", TInputField::InletSize, "0.1", "varied twice"}),
    [](const testing::TestParamInfo<TRefusedValues>& info) { return std::string(info.param.Name); });

// More than 100 000 cases ask first; declined, nothing runs.
TEST(StudyDialog, LargeStudyAsksFirst)
{
    std::vector<std::int64_t> asked;
    TStudyHooks hooks;
    hooks.TypedInputs = [] { return TInputTexts{}; };
    hooks.ConfirmLargeStudy = [&asked](std::int64_t cases) {
        asked.push_back(cases);
        return false;
    };
    TStudyDialog study(hooks);
    study.Vary(0, TInputField::FlowRate, QStringLiteral("1:1000:1"));
    study.Vary(1, TInputField::TankDivisions, QStringLiteral("100:200:1"));
    EXPECT_EQ(study.CaseCountLabel()->text(), QStringLiteral("101000 cases"));
    QTest::mouseClick(study.RunButton(), Qt::LeftButton);
    EXPECT_EQ(asked, std::vector<std::int64_t>{101000});
    EXPECT_FALSE(study.IsRunning());
    EXPECT_EQ(study.Model()->rowCount(), 0);
}

// On a 1024 × 768 or a 1280 × 800 screen the dialog fits the screen's room, and the varied inputs,
// Run and Stop and the save buttons lie inside it, where the user can reach them.
TEST_F(StudyWindowTest, DialogFitsSmallScreensWithItsControlsInView)
{
    TStudyDialog& study = OpenStudy(PipeTsDat("200", "2000"));
    QList<QWidget*> controls{study.FieldBox(TStudyDialog::kVariedInputs - 1), study.ValuesEdit(TStudyDialog::kVariedInputs - 1)};
    for (QPushButton* button : study.findChildren<QPushButton*>()) controls << button;  // Run, Stop, the saves, Close
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 800)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + " x " + std::to_string(screen.height()));
        study.FitInto(QRect(QPoint(0, 0), screen));
        study.layout()->activate();
        QCoreApplication::processEvents();
        EXPECT_LE(study.width(), screen.width());
        EXPECT_LE(study.height(), screen.height());
        for (QWidget* control : controls) {
            const QRect at(control->mapTo(&study, QPoint(0, 0)), control->size());
            EXPECT_TRUE(control->isVisible() && study.rect().contains(at)) << control->metaObject()->className();
        }
    }
}

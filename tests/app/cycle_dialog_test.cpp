// 計算 → 運転サイクル…: the table of phases edited and checked cell by cell as the schedule file
// is, a cycle run in the background whose saved tables are the engine's own, and one stopped
// early that keeps what was drawn. In the user's language where texts show.
#include <fstream>

#include <QAction>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "app/cycle_dialog.h"
#include "app/cycle_plot_view.h"
#include "app/cycle_settings_box.h"
#include "app/main_window.h"
#include "app/phase_table_model.h"
#include "cycle/cycle_outputs.h"
#include "cycle/schedule_csv.h"
#include "examples/example_tanks.h"
#include "files/parameter_file.h"
#include "wording/cycle_fault_wording.h"
#include "wording/phase_words.h"
#include "wording/ui_language.h"

namespace {

constexpr int kCycleWaitMs = 60000;

class CycleDialogTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // The dialog for a case folder whose ts.dat holds `tank`.
    std::unique_ptr<TCycleDialog> OpenOn(const TTankParameters& tank)
    {
        EXPECT_TRUE(SaveParameters(tank, nullptr, Folder()));
        auto dialog = std::make_unique<TCycleDialog>([this] { return Folder(); });
        dialog->show();
        return dialog;
    }

    std::filesystem::path Folder() const { return folder_.path().toStdString(); }
    QString File(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    std::string Read(const char* name) const
    {
        QFile file(File(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    QTemporaryDir folder_;
};

std::vector<TDirection> Directions(const TPhaseTableModel& phases)
{
    std::vector<TDirection> directions;
    for (const TPhaseRow& row : phases.Rows()) directions.push_back(row.Direction);
    return directions;
}

void Select(TCycleDialog& dialog, int row)
{
    dialog.PhaseTable()->setCurrentIndex(dialog.Phases()->index(row, TPhaseTableModel::DurationColumn));
}

}  // namespace

// Without a cycle.csv of its own the case gets a day made from it: a full charge (20 m³ at
// 2 m³/h: 10 h) at its inlet temperature, 6 h standing, and the rest of the 24 h discharging at its
// initial temperature: examples/cycle.csv. With one, the table holds that file's phases.
TEST_F(CycleDialogTest, FirstScheduleIsTheCasesFileElseADayOfTheCase)
{
    auto made = OpenOn(ExampleTsDatTank(100, 600));
    const std::vector<TPhaseRow>& rows = made->Phases()->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Directions(*made->Phases()), (std::vector{TDirection::Charge, TDirection::Idle, TDirection::Discharge}));
    EXPECT_EQ(rows[0].Duration, QStringLiteral("10"));
    EXPECT_EQ(rows[0].Flow, QStringLiteral("2"));
    EXPECT_EQ(rows[0].InletTemp, QStringLiteral("45"));
    EXPECT_EQ(rows[1].Duration, QStringLiteral("6"));
    EXPECT_EQ(rows[2].Duration, QStringLiteral("8"));
    EXPECT_EQ(rows[2].InletTemp, QStringLiteral("15"));
    EXPECT_TRUE(made->RunButton()->isEnabled());

    std::ofstream(File("cycle.csv").toStdString()) << "duration_h,direction,flow_m3_per_h,inlet_temp_degC\n4.5,charge,1.5,40\n";
    TCycleDialog fromFile([this] { return Folder(); });
    ASSERT_EQ(fromFile.Phases()->rowCount(), 1);
    EXPECT_EQ(fromFile.Phases()->Rows()[0].Duration, QStringLiteral("4.5"));
    EXPECT_EQ(fromFile.Phases()->Rows()[0].Flow, QStringLiteral("1.5"));
}

// Add copies the selected row below it; Up and Down move the selected row and keep it selected;
// Remove takes it out. The saved schedule reads back as the table's phases in the table's order.
TEST_F(CycleDialogTest, RowsAreAddedMovedAndRemoved)
{
    auto dialog = OpenOn(ExampleTsDatTank(100, 600));
    TPhaseTableModel& phases = *dialog->Phases();
    const TDirection charge = TDirection::Charge, idle = TDirection::Idle, discharge = TDirection::Discharge;

    Select(*dialog, 2);
    QTest::mouseClick(dialog->UpButton(), Qt::LeftButton);
    EXPECT_EQ(Directions(phases), (std::vector{charge, discharge, idle}));
    QTest::mouseClick(dialog->UpButton(), Qt::LeftButton);
    QTest::mouseClick(dialog->UpButton(), Qt::LeftButton);  // already the first: stays
    EXPECT_EQ(Directions(phases), (std::vector{discharge, charge, idle}));
    QTest::mouseClick(dialog->DownButton(), Qt::LeftButton);
    EXPECT_EQ(Directions(phases), (std::vector{charge, discharge, idle}));
    EXPECT_EQ(dialog->PhaseTable()->currentIndex().row(), 1);

    QTest::mouseClick(dialog->AddButton(), Qt::LeftButton);
    EXPECT_EQ(Directions(phases), (std::vector{charge, discharge, discharge, idle}));
    EXPECT_EQ(phases.Rows()[2].InletTemp, QStringLiteral("15"));
    ASSERT_TRUE(phases.setData(phases.index(2, TPhaseTableModel::DurationColumn), QStringLiteral("2.5"), Qt::EditRole));
    Select(*dialog, 0);
    QTest::mouseClick(dialog->RemoveButton(), Qt::LeftButton);
    EXPECT_EQ(Directions(phases), (std::vector{discharge, discharge, idle}));

    ASSERT_TRUE(dialog->SaveSchedule(File("saved.csv")));
    const TSchedule saved = ReadScheduleFile(File("saved.csv").toStdString());
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].DurationHours, 8);
    EXPECT_EQ(saved[1].DurationHours, 2.5);
    EXPECT_EQ(saved[1].InletTempDegC, 15);
    EXPECT_EQ(saved[2].Direction, idle);
}

struct TCellRefusal {
    const char* Name;
    int Row;
    int Column;
    const char* Typed;
    TScheduleFault Fault;
};

void PrintTo(const TCellRefusal& c, std::ostream* os) { *os << c.Name; }

class CycleDialogRefuses : public CycleDialogTest, public testing::WithParamInterface<TCellRefusal> {};

// A cell the schedule file would refuse is marked, its refusal stands beside the row in the check
// column, Run and Save schedule rest; typed right again, they come back.
TEST_P(CycleDialogRefuses, BesideTheCellUntilItIsRight)
{
    const TCellRefusal& c = GetParam();
    auto dialog = OpenOn(ExampleTsDatTank(100, 600));
    TPhaseTableModel& phases = *dialog->Phases();
    const QModelIndex cell = phases.index(c.Row, c.Column);
    const QString before = phases.data(cell, Qt::EditRole).toString();
    ASSERT_TRUE(phases.setData(cell, QString::fromUtf8(c.Typed), Qt::EditRole));

    const std::optional<TRowRefusal> refusal = phases.Refusal(c.Row);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->Column, c.Column);
    EXPECT_EQ(refusal->Words, ScheduleCellWords(EScheduleFile(c.Fault, c.Row + 1, c.Column + 1)));
    EXPECT_EQ(phases.data(phases.index(c.Row, TPhaseTableModel::CheckColumn), Qt::DisplayRole).toString(), refusal->Words);
    EXPECT_TRUE(phases.data(cell, Qt::BackgroundRole).isValid());
    EXPECT_FALSE(phases.data(phases.index(c.Row, (c.Column + 1) % 4), Qt::BackgroundRole).isValid());
    for (int other = 0; other < phases.rowCount(); ++other) {
        if (other != c.Row) {
            EXPECT_FALSE(phases.Refusal(other).has_value()) << "row " << other;
        }
    }
    EXPECT_FALSE(dialog->RunButton()->isEnabled());
    EXPECT_FALSE(dialog->ScheduleCheck()->text().isEmpty());

    ASSERT_TRUE(phases.setData(cell, before, Qt::EditRole));
    EXPECT_FALSE(phases.Refusal(c.Row).has_value());
    EXPECT_TRUE(dialog->RunButton()->isEnabled());
    EXPECT_TRUE(dialog->ScheduleCheck()->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CycleDialogRefuses,
    testing::Values(TCellRefusal{"zero_duration", 1, TPhaseTableModel::DurationColumn, "0", TScheduleFault::DurationNotPositive},
                    TCellRefusal{"duration_no_number", 0, TPhaseTableModel::DurationColumn, "10h", TScheduleFault::NoDuration},
                    TCellRefusal{"no_flow", 0, TPhaseTableModel::FlowColumn, "", TScheduleFault::NoFlow},
                    TCellRefusal{"decimal_comma", 2, TPhaseTableModel::FlowColumn, "1,5", TScheduleFault::NoFlow},
                    TCellRefusal{"negative_flow", 2, TPhaseTableModel::FlowColumn, "-2", TScheduleFault::FlowNotPositive},
                    TCellRefusal{"hot_inlet", 0, TPhaseTableModel::InletTempColumn, "120", TScheduleFault::TemperatureOutOfRange},
                    TCellRefusal{"no_inlet_temperature", 2, TPhaseTableModel::InletTempColumn, " ", TScheduleFault::NoTemperature}),
    [](const auto& info) { return std::string(info.param.Name); });

// No row is no schedule; a standing row has no flow to check, whatever its flow cell held when it
// still flowed, and gets it back when it flows again.
TEST_F(CycleDialogTest, EmptyTableAndStandingRows)
{
    auto dialog = OpenOn(ExampleTsDatTank(100, 600));
    TPhaseTableModel& phases = *dialog->Phases();
    ASSERT_TRUE(phases.setData(phases.index(0, TPhaseTableModel::FlowColumn), QStringLiteral("abc"), Qt::EditRole));
    ASSERT_TRUE(phases.Refusal(0).has_value());
    ASSERT_TRUE(phases.setData(phases.index(0, TPhaseTableModel::DirectionColumn), static_cast<int>(TDirection::Idle), Qt::EditRole));
    EXPECT_FALSE(phases.Refusal(0).has_value());
    EXPECT_FALSE(phases.flags(phases.index(0, TPhaseTableModel::FlowColumn)) & Qt::ItemIsEditable);
    EXPECT_EQ(phases.data(phases.index(0, TPhaseTableModel::FlowColumn), Qt::DisplayRole).toString(), QString());
    EXPECT_EQ(phases.data(phases.index(0, TPhaseTableModel::DirectionColumn), Qt::DisplayRole).toString(),
              DirectionWord(TDirection::Idle));
    EXPECT_TRUE(dialog->RunButton()->isEnabled());
    ASSERT_TRUE(phases.setData(phases.index(0, TPhaseTableModel::DirectionColumn), static_cast<int>(TDirection::Charge), Qt::EditRole));
    EXPECT_EQ(phases.Refusal(0)->Column, TPhaseTableModel::FlowColumn);

    while (phases.rowCount() > 0) phases.RemovePhase(0);
    EXPECT_FALSE(dialog->RunButton()->isEnabled());
    EXPECT_EQ(dialog->ScheduleCheck()->text(), TCycleDialog::tr("No phase: add one."));
    EXPECT_FALSE(phases.Schedule().has_value());
}

// Two example days with losses on 100 nodes run in the background; the profile and outlet tables
// the dialog saves are, byte for byte, the engine's own for the same case and settings, the plot
// holds every phase's end, and the lines are the command's.
TEST_F(CycleDialogTest, RunsInTheBackgroundAndSavesTheEnginesTables)
{
    const TTankParameters tank = ExampleTsDatTank(100, 600);
    auto dialog = OpenOn(tank);
    dialog->SettingsBox()->UValueBox()->setValue(0.5);
    dialog->SettingsBox()->DaysBox()->setValue(2);
    dialog->SettingsBox()->EveryBox()->setValue(1);
    EXPECT_FALSE(dialog->SaveProfileButton()->isEnabled()) << "nothing to save before a cycle";
    QSignalSpy ended(dialog.get(), &TCycleDialog::cycleEnded);
    QTest::mouseClick(dialog->RunButton(), Qt::LeftButton);
    ASSERT_TRUE(!ended.isEmpty() || ended.wait(kCycleWaitMs));
    EXPECT_FALSE(ended.front().at(0).toBool());
    EXPECT_FALSE(dialog->IsRunning());
    EXPECT_EQ(dialog->Progress()->value(), dialog->Progress()->maximum());
    EXPECT_TRUE(dialog->RunButton()->isEnabled());

    const TCycleSettings settings = dialog->Settings();
    EXPECT_EQ(settings.UValueWPerM2K, 0.5);
    const TCycleCase cycleCase = MakeCycleCase(tank, settings);
    TProfileTable profile(NodeHeightsM(cycleCase));
    TOutletTable outlet;
    TCycleSink sink;
    sink.OnSample = [&](const TCycleSample& sample) {
        profile.Add(sample);
        outlet.Add(sample);
    };
    const TCycleResult result = RunCycle(cycleCase, *dialog->Phases()->Schedule(), settings, sink);
    ASSERT_TRUE(dialog->SaveProfileCsv(File("profile.csv")));
    ASSERT_TRUE(dialog->SaveOutletCsv(File("outlet.csv")));
    EXPECT_EQ(Read("profile.csv"), profile.Text());
    EXPECT_EQ(Read("outlet.csv"), outlet.Text());

    const TCycleRecord& record = dialog->PlotView()->Record();
    EXPECT_EQ(record.PhaseEnds.size(), 6u);
    EXPECT_EQ(record.FieldHours.back(), 48);
    const QString lines = dialog->Lines()->toPlainText();
    EXPECT_TRUE(lines.contains(QString::fromStdString(PhaseLines(result.Phases.back(), result.FullChargeKWh))));
    EXPECT_TRUE(lines.contains(QString::fromStdString(DayLines(result.Days.back(), result.FullChargeKWh))));
    ASSERT_TRUE(dialog->SavePlot(File("cycle.png")));
    EXPECT_FALSE(QImage(File("cycle.png")).isNull());
}

// The example tank on its own 1000 × 6000 grid for a year: stopped once its first moments are
// drawn, it ends after its current step; the drawing stays and saves, the tables of a cycle that
// did not go through do not.
TEST_F(CycleDialogTest, StopKeepsWhatWasDrawn)
{
    auto dialog = OpenOn(ExampleTsDatTank(1000, 6000));
    dialog->SettingsBox()->DaysBox()->setValue(365);
    QSignalSpy ended(dialog.get(), &TCycleDialog::cycleEnded);
    dialog->Run();
    ASSERT_TRUE(dialog->IsRunning());
    EXPECT_TRUE(dialog->StopButton()->isEnabled());
    EXPECT_FALSE(dialog->SettingsBox()->UValueBox()->isEnabled()) << "the settings rest while the cycle runs";
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->PlotView()->Record().FieldHours.size() >= 3; }, kCycleWaitMs));
    QTest::mouseClick(dialog->StopButton(), Qt::LeftButton);
    ASSERT_TRUE(!ended.isEmpty() || ended.wait(kCycleWaitMs));
    EXPECT_TRUE(ended.front().at(0).toBool());
    EXPECT_FALSE(dialog->IsRunning());
    EXPECT_LT(dialog->Progress()->value(), dialog->Progress()->maximum());
    EXPECT_GE(dialog->PlotView()->Record().FieldHours.size(), 3u);
    EXPECT_FALSE(dialog->SaveProfileButton()->isEnabled());
    EXPECT_FALSE(dialog->SaveProfileCsv(File("profile.csv")));
    EXPECT_TRUE(Read("profile.csv").empty());
    EXPECT_TRUE(dialog->SavePlotButton()->isEnabled());
    EXPECT_TRUE(dialog->SavePlot(File("stopped.svg")));
    EXPECT_TRUE(dialog->SettingsBox()->UValueBox()->isEnabled());
}

// A case that cannot carry a cycle is named with why, and nothing runs.
TEST_F(CycleDialogTest, CaseWithoutACycleIsNamed)
{
    TTankParameters tank = ExampleTsDatTank(100, 600);
    tank.InletTemp = tank.InitialTemp;
    auto dialog = OpenOn(tank);
    dialog->Run();
    EXPECT_FALSE(dialog->IsRunning());
    EXPECT_TRUE(dialog->OutcomeLabel()->text().contains(CycleCaseWords(ECycleCase(TCaseFault::SameTemperatures))))
        << dialog->OutcomeLabel()->text().toStdString();
}

// The ports' boxes start at the tank's ends (no height in the settings); a height given goes into
// the settings, and a port above the water is named with what would be accepted, and nothing runs.
TEST_F(CycleDialogTest, PortsAtTheirHeights)
{
    auto dialog = OpenOn(ExampleTsDatTank(100, 600));
    EXPECT_FALSE(dialog->Settings().InletHeightM);
    EXPECT_FALSE(dialog->Settings().OutletHeightM);
    dialog->SettingsBox()->InletHeightBox()->setValue(1.25);
    dialog->SettingsBox()->OutletHeightBox()->setValue(0.2);
    EXPECT_EQ(dialog->Settings().InletHeightM, 1.25);
    EXPECT_EQ(dialog->Settings().OutletHeightM, 0.2);

    dialog->SettingsBox()->InletHeightBox()->setValue(3);
    dialog->Run();
    EXPECT_FALSE(dialog->IsRunning());
    const QString said = CycleSettingWords(ECycleSetting(TSettingFault::PortOutsideTank, "--inlet-height", "3", 2.5));
    EXPECT_TRUE(dialog->OutcomeLabel()->text().contains(said.section(QStringLiteral(": accepted"), 1)))
        << dialog->OutcomeLabel()->text().toStdString();
}

// The menu names the dialog as the window speaks: 計算 → 運転サイクル… and 中止 under Japanese.
TEST(CycleMenu, OpensTheDialogInTheUsersLanguage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(SaveParameters(ExampleTsDatTank(100, 600), nullptr, folder.path().toStdString()));
    TTankParameters parameters{};
    const auto results = std::make_unique<TTankResults>();  // too large for the stack
    TFormSetup setup;
    setup.Folder = folder.path().toStdString();
    setup.ReportError = [](const std::string& text) { ADD_FAILURE() << text; };
    TMainWindow window(parameters, *results, setup, folder.filePath(QStringLiteral("settings.ini")));
    const bool japanese = UiLanguage() == TUiLanguage::Japanese;
    EXPECT_EQ(window.CycleAction()->text(), japanese ? QStringLiteral("運転サイクル…") : QStringLiteral("Operating cycle…"));
    ASSERT_EQ(window.Cycle(), nullptr);
    window.CycleAction()->trigger();
    ASSERT_NE(window.Cycle(), nullptr);
    EXPECT_TRUE(window.Cycle()->isVisible());
    EXPECT_EQ(window.Cycle()->StopButton()->text(), japanese ? QStringLiteral("中止") : QStringLiteral("Stop"));
    EXPECT_EQ(window.Cycle()->Phases()->headerData(TPhaseTableModel::DurationColumn, Qt::Horizontal, Qt::DisplayRole).toString(),
              japanese ? QStringLiteral("時間 [h]") : QStringLiteral("Duration [h]"));
    TCycleDialog* const opened = window.Cycle();
    window.CycleAction()->trigger();
    EXPECT_EQ(window.Cycle(), opened) << "opened once, raised after that";
}

namespace {

// The pages of a PDF as Qt writes them: one page object each.
int PdfPages(const QByteArray& pdf)
{
    int pages = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
        pages += pdf.mid(at + 11, 1) != "s" ? 1 : 0;
    return pages;
}

}  // namespace

// The report of the window's last run has its page and an appendix; after a cycle that went through, a
// page more with the cycle.
TEST(CycleReport, SecondPageAfterACycle)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(SaveParameters(ExampleTsDatTank(100, 600), nullptr, folder.path().toStdString()));
    TTankParameters parameters{};
    const auto results = std::make_unique<TTankResults>();  // too large for the stack
    TFormSetup setup;
    setup.Folder = folder.path().toStdString();
    setup.ReportError = [](const std::string& text) { ADD_FAILURE() << text; };
    TMainWindow window(parameters, *results, setup, folder.filePath(QStringLiteral("settings.ini")));
    window.RunAction()->trigger();
    const QString onePage = folder.filePath(QStringLiteral("one.pdf")), twoPages = folder.filePath(QStringLiteral("two.pdf"));
    ASSERT_TRUE(window.SaveReportPdf(onePage));

    window.CycleAction()->trigger();
    TCycleDialog& cycle = *window.Cycle();
    QSignalSpy ended(&cycle, &TCycleDialog::cycleEnded);
    cycle.Run();
    ASSERT_TRUE(ended.wait(kCycleWaitMs));
    ASSERT_TRUE(cycle.Report().has_value());
    ASSERT_TRUE(window.SaveReportPdf(twoPages));
    const auto pages = [](const QString& file) {
        QFile pdf(file);
        return pdf.open(QIODevice::ReadOnly) ? PdfPages(pdf.readAll()) : -1;
    };
    EXPECT_EQ(pages(onePage), 2) << "the run's page and its appendix";
    EXPECT_EQ(pages(twoPages), 3) << "and the cycle's page";
}

// The run held in engineering terms around the form: its heat and limit time in the status bar,
// its outlet temperature beside the form and saved as CSV from the window.
#include <QAction>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>

#include <fstream>
#include <sstream>

#include "app/main_window.h"
#include "app/outlet_dock.h"
#include "files/outlet_csv.h"
#include "model/engineering_figures.h"
#include "plots/outlet_chart.h"
#include "wording/engineering_wording.h"
#include "form_fixture.h"

namespace {

std::string WholeFileAt(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

class EngineeringWindowTest : public FormTest {
protected:
    TMainWindow& OpenWindow()
    {
        TFormSetup setup;
        setup.Folder = folder_;
        setup.ReportError = [this](const std::string& text) { reports_.push_back(text); };
        window_ = std::make_unique<TMainWindow>(parameters_, *results_, setup,
                                                QString::fromStdString((folder_ / "settings.ini").string()));
        window_->AskUser = [](const QString&) { return true; };
        window_->AskFileName = [this](const QString&, const QString&, const QString&) { return fileAnswer_; };
        window_->show();
        return *window_;
    }

    void TypeAndRun(const TTypedInputs& inputs)
    {
        TForm1& form = window_->Form();
        form.RadioGroup1->SetItemIndex(0);
        for (int i = 0; i < 12; ++i) form.EditNumbered(i + 1)->SetText(inputs.Texts[i]);
        window_->RunAction()->trigger();
    }

    const TFinishedRun& HeldRun() const
    {
        const std::optional<TRunReport>& run = window_->Form().LastRun();
        EXPECT_TRUE(run && run->Finished) << (run ? run->ErrorText : "no run") << " " << reports_.size();
        return *run->Finished;
    }

    std::unique_ptr<TMainWindow> window_;
    QString fileAnswer_;
};

TEST_F(EngineeringWindowTest, StatusBarAndOutletDockShowTheRunHeld)
{
    TMainWindow& window = OpenWindow();
    EXPECT_TRUE(window.EngineeringLabel()->text().isEmpty()) << "no run held yet";
    EXPECT_FALSE(window.OutletCsvAction()->isEnabled());

    TypeAndRun(PipeExample());
    const TFinishedRun& run = HeldRun();
    const TEngineeringFigures figures = EngineeringFigures(run);
    ASSERT_TRUE(figures.LimitPassed);
    EXPECT_EQ(window.EngineeringLabel()->text(), EngineeringBrief(figures));
    EXPECT_TRUE(window.EngineeringLabel()->text().contains(QString::number(figures.HeatInToLimitKWh, 'f', 1)));
    EXPECT_TRUE(window.EngineeringLabel()->toolTip().contains(QStringLiteral("4186")));

    // The dock's curve is the run's outlet, point for point, in hours and °C.
    const QLineSeries* outlet = window.Outlet()->Chart()->OutletSeries();
    ASSERT_NE(outlet, nullptr);
    ASSERT_EQ(std::size_t(outlet->count()), run.Outlet.Samples.size());
    for (int i : {0, 500, outlet->count() - 1}) {
        const TOutletSample& sample = run.Outlet.Samples[std::size_t(i)];
        EXPECT_DOUBLE_EQ(outlet->at(i).x(), SampleHours(run.Parameters, run.Outlet, sample));
        EXPECT_DOUBLE_EQ(outlet->at(i).y(), OutletTemperatureC(run.Parameters, sample.Theta));
    }
    EXPECT_DOUBLE_EQ(window.Outlet()->Chart()->LimitSeries()->at(0).y(), 20.0);
}

// A name typed without .csv gets it; the file is the run's outlet table.
TEST_F(EngineeringWindowTest, OutletCsvSavedFromTheWindow)
{
    TMainWindow& window = OpenWindow();
    TypeAndRun(PipeExample());
    ASSERT_TRUE(window.OutletCsvAction()->isEnabled());
    fileAnswer_ = QString::fromStdString((folder_ / "outlet_of_run").string());
    window.OutletCsvAction()->trigger();
    EXPECT_TRUE(reports_.empty());
    EXPECT_EQ(WholeFileAt(folder_ / "outlet_of_run.csv"), OutletCsv(HeldRun()));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "outlet_of_run"));
}

// A run that ends in an error holds nothing: the figures of the run before leave the status bar.
TEST_F(EngineeringWindowTest, AFailedRunClearsTheFigures)
{
    TMainWindow& window = OpenWindow();
    TypeAndRun(PipeExample());
    ASSERT_FALSE(window.EngineeringLabel()->text().isEmpty());
    TTypedInputs zeroFlow = PipeExample();
    zeroFlow.Texts[5] = "0";
    TypeAndRun(zeroFlow);
    EXPECT_TRUE(window.EngineeringLabel()->text().isEmpty());
    EXPECT_EQ(window.Outlet()->Chart()->OutletSeries(), nullptr);
    EXPECT_FALSE(window.OutletCsvAction()->isEnabled());
}

// The outlet stays with the case: opened again, the case shows its last run's outlet and heat, read
// back from its history.
TEST_F(EngineeringWindowTest, ReopenedCaseShowsItsOutlet)
{
    TMainWindow& window = OpenWindow();
    TypeAndRun(PipeExample());
    const std::size_t samples = HeldRun().Outlet.Samples.size();
    const QString brief = window.EngineeringLabel()->text();
    ASSERT_GT(samples, 1u);

    window_.reset();
    TMainWindow& again = OpenWindow();
    EXPECT_TRUE(again.EngineeringLabel()->text().isEmpty()) << "the form starts as it always did";
    ASSERT_TRUE(again.OpenCase(QString::fromStdString(folder_.string())));
    ASSERT_NE(again.Outlet()->Chart()->OutletSeries(), nullptr);
    EXPECT_EQ(std::size_t(again.Outlet()->Chart()->OutletSeries()->count()), samples);
    EXPECT_EQ(again.EngineeringLabel()->text(), brief);
    EXPECT_TRUE(again.OutletCsvAction()->isEnabled());
}

// 計算 → 推奨の格子にする types the recommended grid and says what it changed; after an arithmetic
// fault the status bar names the input behind it, in the user's language.
#include <QAction>
#include <QLabel>

#include "app/main_window.h"
#include "model/diagnostics/recommended_grid.h"
#include "wording/input_help.h"
#include "form_fixture.h"

class GridWindowTest : public FormTest {
protected:
    TMainWindow& OpenWindow()
    {
        TFormSetup setup;
        setup.Folder = folder_;
        setup.ReportError = [this](const std::string& text) { reports_.push_back(text); };
        window_ = std::make_unique<TMainWindow>(parameters_, *results_, setup,
                                                QString::fromStdString((folder_ / "settings.ini").string()));
        window_->AskUser = [](const QString&) { return true; };
        window_->show();
        return *window_;
    }

    void Type(const TTypedInputs& inputs)
    {
        TForm1& form = window_->Form();
        form.RadioGroup1->SetItemIndex(0);
        for (int i = 0; i < 12; ++i) form.EditNumbered(i + 1)->SetText(inputs.Texts[i]);
    }

    QString Notice() const { return window_->NoticeLabel()->toolTip(); }

    std::unique_ptr<TMainWindow> window_;
};

// The example tank with D = 0.001 m²/h overflows on 1000 × 6000; the recommended grid, 313 tank
// divisions, runs through.
TEST_F(GridWindowTest, RecommendedGridIsTypedAndRuns)
{
    TMainWindow& window = OpenWindow();
    Type({{"1000", "6000", "15.0", "45.0", "25.0", "2.000", "20.000", "2.500", "0.100", "", "", "0.0010"}});
    window.RunAction()->trigger();
    ASSERT_TRUE(window.Form().LastRun());
    EXPECT_EQ(window.Form().LastRun()->End, TRunEnd::Error);

    window.RecommendedGridAction()->trigger();
    const TGridRecommendation grid = RecommendGrid(parameters_);  // the record as the failed run read it
    EXPECT_EQ(window.Form().Edit1->Text(), "313");
    EXPECT_EQ(window.Form().Edit2->Text(), std::to_string(grid.TimeDivisions));
    EXPECT_TRUE(Notice().contains(QStringLiteral("1000")) && Notice().contains(QStringLiteral("313")) &&
                Notice().contains(QStringLiteral("6000")) && Notice().contains(QString::number(grid.TimeDivisions)))
        << Notice().toStdString();
    EXPECT_TRUE(Notice().contains(InputShownName(TInputField::TankDivisions))) << Notice().toStdString();

    window.RunAction()->trigger();
    ASSERT_TRUE(window.Form().LastRun());
    EXPECT_EQ(window.Form().LastRun()->End, TRunEnd::Completed) << window.Form().LastRun()->ErrorText;

    // Asked again, it changes nothing and says so.
    window.RecommendedGridAction()->trigger();
    EXPECT_EQ(window.Form().Edit1->Text(), "313");
    EXPECT_FALSE(Notice().contains(QStringLiteral("1000"))) << Notice().toStdString();
}

// 0, −2 and 1e30 in 流量 of the example tank each end the run in an arithmetic fault; the status bar
// names 流量 with the value typed, not only the step.
TEST_F(GridWindowTest, ArithmeticFaultNamesTheFlow)
{
    TMainWindow& window = OpenWindow();
    for (const char* flow : {"0", "-2", "1e30"}) {
        SCOPED_TRACE(flow);
        TTypedInputs inputs{{"1000", "6000", "15.0", "45.0", "25.0", flow, "20.000", "2.500", "0.100", "", "", "0.0005"}};
        Type(inputs);
        window.RunAction()->trigger();
        ASSERT_TRUE(window.Form().LastRun());
        ASSERT_EQ(window.Form().LastRun()->End, TRunEnd::Error);
        const QString expected = InputShownName(TInputField::FlowRate) + QStringLiteral(" (") + QString::fromLatin1(flow) + QLatin1Char(')');
        EXPECT_TRUE(Notice().contains(expected)) << Notice().toStdString();
        EXPECT_TRUE(window.NoticeLabel()->text().contains(InputShownName(TInputField::FlowRate))) << "in the line, not only its tooltip";
    }
}

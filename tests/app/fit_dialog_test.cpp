// The window's fit dialog on Qt's offscreen platform: a charge measured from the model itself is
// fitted in the background, the figures and the plot shown, the diffusivity offered for the edit;
// 中止 stops a long fit; an unusable file is named with its line and column.
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

#include <gtest/gtest.h>

#include "app/fit_dialog.h"
#include "files/parameter_file.h"
#include "wording/ui_language.h"
#include "tests/fit/synthetic_charge.h"

namespace {

constexpr int kFitWaitMs = 120000;

std::string CsvOf(const TMeasurements& measured)
{
    std::string csv = "time_h";
    for (const TSensor& sensor : measured.Sensors) csv += "," + sensor.Label;
    csv += "\r\n";
    const std::size_t sensors = measured.Sensors.size();
    for (std::size_t r = 0; r < measured.Readings.size(); r += sensors) {
        csv += std::to_string(measured.Readings[r].TimeHours);
        for (std::size_t s = 0; s < sensors; ++s) csv += "," + std::to_string(measured.Readings[r + s].Temperature);
        csv += "\r\n";
    }
    return csv;
}

class FitDialogTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // A case folder with ts.dat for `tank` and a measurement file with `text`.
    QString Prepare(const TTankParameters& tank, const std::string& text)
    {
        EXPECT_TRUE(SaveParameters(tank, nullptr, folder_.path().toStdString()));
        const QString file = folder_.filePath(QStringLiteral("charge.csv"));
        std::ofstream(file.toStdString(), std::ios::binary) << text;
        return file;
    }

    QTemporaryDir folder_;
};

TEST_F(FitDialogTest, FitsInTheBackgroundAndOffersTheDiffusivity)
{
    const TTankParameters truth = ExampleTank(0, 100, 1000, 0.003f);
    TTankParameters typed = truth;
    typed.Diffusivity = 0.0005f;
    TSyntheticCharge charge;
    charge.NoiseDegC = 0.05;
    const QString file = Prepare(typed, CsvOf(MeasureCharge(truth, charge)));

    TFitDialog dialog(file, folder_.path());
    QSignalSpy ended(&dialog, &TFitDialog::FitEnded);
    QSignalSpy chosen(&dialog, &TFitDialog::DiffusivityChosen);
    dialog.show();
    EXPECT_TRUE(dialog.Running());
    EXPECT_FALSE(dialog.UseButton()->isEnabled());
    ASSERT_TRUE(ended.wait(kFitWaitMs));

    EXPECT_FALSE(dialog.Running());
    EXPECT_EQ(dialog.Progress()->value(), dialog.Progress()->maximum());
    const QString figures = dialog.Figures()->toPlainText();
    // The panel names the diffusivity by its key in English, in words in Japanese.
    const QString label = QCoreApplication::translate("FitPanel", "diffusivity_m2_per_h") + QStringLiteral(": ");
    const qsizetype at = figures.indexOf(label);
    ASSERT_GE(at, 0) << figures.toStdString();
    const double fitted = figures.mid(at + label.size()).section(QLatin1Char('\n'), 0, 0).toDouble();
    EXPECT_NEAR(fitted / 0.003, 1, 0.02);
    ASSERT_FALSE(dialog.Plot()->pixmap().isNull());
    EXPECT_GT(dialog.Plot()->pixmap().width(), 100);

    ASSERT_TRUE(dialog.UseButton()->isEnabled());
    QTest::mouseClick(dialog.UseButton(), Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front().front().toString(), QStringLiteral("0.0030"));
}

// Checking the box fits again on the recommended grid; the figures name the grid it ran on. A fit
// stopped by the restart shows nothing of its own.
TEST_F(FitDialogTest, RecommendedGridBoxFitsAgainOnThatGrid)
{
    const TTankParameters truth = ExampleTank(0, 100, 1000, 0.003f);
    TTankParameters typed = truth;
    typed.Diffusivity = 0.002f;
    const QString file = Prepare(typed, CsvOf(MeasureCharge(truth, TSyntheticCharge{})));
    TFitDialog dialog(file, folder_.path());
    QSignalSpy ended(&dialog, &TFitDialog::FitEnded);
    dialog.show();
    dialog.AutoGridBox()->setChecked(true);  // while the first fit runs
    ASSERT_TRUE(ended.wait(kFitWaitMs));
    EXPECT_EQ(ended.count(), 1) << "the fit stopped by the restart ends silently";
    const QString figures = dialog.Figures()->toPlainText();
    // The panel's lines as the user's language names them (the keys themselves in English).
    const auto line = [](const char* key, const char* value) {
        return QCoreApplication::translate("FitPanel", key) + QStringLiteral(": ") + QCoreApplication::translate("FitPanel", value);
    };
    EXPECT_TRUE(figures.contains(line("grid", "recommended"))) << figures.toStdString();
    EXPECT_FALSE(figures.contains(line("tank_divisions", "100") + QLatin1Char('\n'))) << figures.toStdString();
}

// A still tank fits to a diffusivity that the edit's four decimals would make 0: a run without
// diffusion, whose front oscillates. The dialog says so and does not offer it.
TEST_F(FitDialogTest, DoesNotOfferADiffusivityTheEditMakesZero)
{
    const TTankParameters truth = ExampleTank(0, 100, 1000, 0.00003f);
    const QString file = Prepare(truth, CsvOf(MeasureCharge(truth, {})));

    TFitDialog dialog(file, folder_.path());
    QSignalSpy ended(&dialog, &TFitDialog::FitEnded);
    dialog.show();
    ASSERT_TRUE(ended.wait(kFitWaitMs));

    EXPECT_FALSE(dialog.UseButton()->isEnabled());
    EXPECT_TRUE(dialog.Status()->text().contains(QStringLiteral("0.0000"))) << dialog.Status()->text().toStdString();
}

TEST_F(FitDialogTest, CancelStopsALongFit)
{
    // 1000 × 400 000: minutes for one model run; cancelled in its first steps.
    const TTankParameters tank = ExampleTank(0, 1000, 400000, 0.0005f);
    const QString file = Prepare(tank, "time_h,1.25\r\n5,30\r\n10,45\r\n");
    TFitDialog dialog(file, folder_.path());
    QSignalSpy ended(&dialog, &TFitDialog::FitEnded);
    dialog.show();
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    ASSERT_TRUE(ended.wait(kFitWaitMs));
    EXPECT_FALSE(dialog.Running());
    EXPECT_EQ(dialog.Status()->text(), TFitDialog::tr("Fit cancelled."));
    EXPECT_FALSE(dialog.UseButton()->isEnabled());
}

TEST_F(FitDialogTest, UnusableFileIsNamedWithLineAndColumn)
{
    const QString file = Prepare(ExampleTank(0, 100, 1000, 0.0005f), "time_h,2.25,1.25\r\n0,15,15\r\n1,16,abc\r\n");
    TFitDialog dialog(file, folder_.path());
    QSignalSpy ended(&dialog, &TFitDialog::FitEnded);
    ASSERT_TRUE(ended.wait(kFitWaitMs));
    const QString named = UiLanguage() == TUiLanguage::Japanese ? QStringLiteral("3 行目 3 列目: 「abc」は温度")
                                                                 : QStringLiteral("line 3, column 3: \"abc\" is no temperature");
    EXPECT_TRUE(dialog.Status()->text().contains(named))
        << dialog.Status()->text().toStdString();
    EXPECT_FALSE(dialog.UseButton()->isEnabled());
}

}  // namespace

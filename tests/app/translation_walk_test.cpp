// Under a Japanese locale nothing around the form is left in English: a walk over the window and
// its dialogs (the history with two runs compared, the study after a run, the fit after a fit, the
// operating cycle, the report's heading, the status bar's verdicts on a flow rate that faults and
// after the run it stopped) reads every window title, label, button, group, combo
// item, placeholder, tooltip, action, table header and cell, list item, text panel, chart title,
// axis title and legend name, and fails on any that still holds an English word. The words that
// read the same in every language are listed once, in wording/untranslated_terms.h. The form
// itself is as it always was and is not walked.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QValueAxis>

#include <fstream>

#include "app/cycle_dialog.h"
#include "app/diagnostics_indicator.h"
#include "app/fit_dialog.h"
#include "app/main_window.h"
#include "app/report_fields_dialog.h"
#include "app/run_history_dock.h"
#include "app/study_dialog.h"
#include "app/study_plot_view.h"
#include "files/parameter_file.h"
#include "form_fixture.h"
#include "plots/sweep_plot.h"
#include "tests/fit/synthetic_charge.h"
#include "wording/ui_language.h"
#include "wording/untranslated_terms.h"

namespace {

struct TShownText {
    QString Where;
    QString Text;
};

QString PlainText(const QString& text)
{
    QString plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    return plain.remove(QLatin1Char('&'));  // mnemonics
}

QString NameOf(const QObject* object)
{
    return QString::fromLatin1(object->metaObject()->className()) +
           (object->objectName().isEmpty() ? QString() : QLatin1Char(' ') + object->objectName());
}

void CollectChart(const QChart& chart, const QString& where, std::vector<TShownText>& shown)
{
    shown.push_back({where + QStringLiteral(" title"), chart.title()});
    for (const QAbstractAxis* axis : chart.axes()) shown.push_back({where + QStringLiteral(" axis"), axis->titleText()});
    for (const QLegendMarker* marker : chart.legend()->markers())
        if (marker->isVisible()) shown.push_back({where + QStringLiteral(" legend"), marker->label()});
}

void CollectModel(const QAbstractItemModel& model, const QString& where, std::vector<TShownText>& shown)
{
    for (int c = 0; c < model.columnCount(); ++c) {
        shown.push_back({where + QStringLiteral(" header"), model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()});
        shown.push_back({where + QStringLiteral(" header tooltip"), model.headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString()});
    }
    for (int r = 0; r < model.rowCount(); ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                shown.push_back({where + QStringLiteral(" cell %1,%2").arg(r).arg(c), model.index(r, c).data(role).toString()});
}

// Everything `top` and its children show, the form and its children aside.
void CollectWidgetTexts(QWidget* top, const QWidget* form, std::vector<TShownText>& shown)
{
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* widget : widgets) {
        if (form != nullptr && (widget == form || form->isAncestorOf(widget))) continue;
        const QString where = NameOf(widget);
        if (widget->isWindow()) shown.push_back({where + QStringLiteral(" window title"), widget->windowTitle()});
        shown.push_back({where + QStringLiteral(" tooltip"), widget->toolTip()});
        shown.push_back({where + QStringLiteral(" status tip"), widget->statusTip()});
        shown.push_back({where + QStringLiteral(" what's this"), widget->whatsThis()});
        if (auto* label = qobject_cast<QLabel*>(widget)) shown.push_back({where, label->text()});
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) shown.push_back({where, button->text()});
        if (auto* group = qobject_cast<QGroupBox*>(widget)) shown.push_back({where, group->title()});
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) shown.push_back({where + QStringLiteral(" placeholder"), edit->placeholderText()});
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i) shown.push_back({where + QStringLiteral(" item"), combo->itemText(i)});
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i) shown.push_back({where + QStringLiteral(" tab"), tabs->tabText(i)});
        if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) shown.push_back({where, text->toPlainText()});
        if (auto* text = qobject_cast<QTextEdit*>(widget)) shown.push_back({where, text->toPlainText()});
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view != nullptr && view->model() != nullptr)
            CollectModel(*view->model(), where, shown);
        if (auto* chart = qobject_cast<QChartView*>(widget); chart != nullptr && chart->chart() != nullptr)
            CollectChart(*chart->chart(), where, shown);
        if (auto* plot = dynamic_cast<TStudyPlotView*>(widget)) {
            shown.push_back({where + QStringLiteral(" tooltip"), plot->SeriesToolTip()});
            for (int figure = 0; figure < kSweepFigureCount; ++figure) {
                std::unique_ptr<QChart> chart(SweepFigureChart(plot->Plot(), figure));
                CollectChart(*chart, where + QStringLiteral(" chart %1").arg(figure), shown);
            }
        }
        for (QAction* action : widget->actions()) {
            shown.push_back({where + QStringLiteral(" action"), action->text()});
            shown.push_back({where + QStringLiteral(" action tooltip"), action->toolTip()});
            shown.push_back({where + QStringLiteral(" action status tip"), action->statusTip()});
        }
    }
}

class TranslationWalkTest : public FormTest {
protected:
    void TearDown() override
    {
        window_.reset();
        FormTest::TearDown();
    }

    std::unique_ptr<TMainWindow> window_;
};

}  // namespace

TEST_F(TranslationWalkTest, NoEnglishIsLeftAroundTheForm)
{
    if (UiLanguage() != TUiLanguage::Japanese) GTEST_SKIP() << "the walk looks for English left under a Japanese locale";
    ASSERT_TRUE(SaveParameters(ExampleTank(0, 100, 1000, 0.00036f), nullptr, folder_));
    TFormSetup setup;
    setup.Folder = folder_;
    setup.ReportError = [this](const std::string& text) { reports_.push_back(text); };
    window_ = std::make_unique<TMainWindow>(parameters_, *results_, setup, QString::fromStdString((folder_ / "settings.ini").string()));
    window_->AskUser = [](const QString&) { return true; };
    window_->show();
    TMainWindow& window = *window_;
    window.RunAction()->trigger();
    window.Form().Edit12->SetText("0.00050");
    window.RunAction()->trigger();
    ASSERT_TRUE(reports_.empty()) << reports_.front();
    window.HistoryAction()->trigger();
    window.History()->SelectRows({0, 1});

    // A study of two flow rates against two diameters, run to its end.
    window.StudyAction()->trigger();
    TStudyDialog& study = *window.Study();
    study.Vary(0, TInputField::FlowRate, QStringLiteral("2,4"));
    study.Vary(1, TInputField::InletSize, QStringLiteral("0.05,0.1"));
    QSignalSpy studyEnded(&study, &TStudyDialog::studyEnded);
    study.Run();
    ASSERT_TRUE(!studyEnded.isEmpty() || studyEnded.wait(60000));

    window.CycleAction()->trigger();

    // A fit of a charge measured from the model itself.
    QTemporaryDir fitFolder;
    const TTankParameters tank = ExampleTank(0, 100, 1000, 0.003f);
    ASSERT_TRUE(SaveParameters(tank, nullptr, fitFolder.path().toStdString()));
    const TMeasurements measured = MeasureCharge(tank, TSyntheticCharge{});
    {
        std::ofstream csv((fitFolder.path() + QStringLiteral("/charge.csv")).toStdString(), std::ios::binary);
        csv << "time_h";
        const std::size_t sensors = measured.Sensors.size();
        for (const TSensor& sensor : measured.Sensors) csv << "," << sensor.Label;
        csv << "\r\n";
        for (std::size_t r = 0; r < measured.Readings.size(); r += sensors) {
            csv << measured.Readings[r].TimeHours;
            for (std::size_t s = 0; s < sensors; ++s) csv << "," << measured.Readings[r + s].Temperature;
            csv << "\r\n";
        }
    }
    auto* fit = new TFitDialog(fitFolder.path() + QStringLiteral("/charge.csv"), fitFolder.path(), &window);
    QSignalSpy fitEnded(fit, &TFitDialog::FitEnded);
    fit->show();
    ASSERT_TRUE(fitEnded.wait(120000));

    // Fits that end without a result: a file that does not read, a charge without a rise.
    for (const auto& [name, text] : {std::pair{"bad.csv", "time_h,2.25,1.25\r\n0,15,15\r\n1,16,--\r\n"},
                                     std::pair{"flat.csv", "time_h,2.25\r\n0,15\r\n1,15\r\n2,15\r\n"}}) {
        std::ofstream((fitFolder.path() + QLatin1Char('/') + QLatin1String(name)).toStdString(), std::ios::binary) << text;
        auto* refused = new TFitDialog(fitFolder.path() + QLatin1Char('/') + QLatin1String(name), fitFolder.path(), &window);
        QSignalSpy refusedEnded(refused, &TFitDialog::FitEnded);
        refused->show();
        ASSERT_TRUE(!refusedEnded.isEmpty() || refusedEnded.wait(120000)) << name;
    }

    auto* heading = new TReportFieldsDialog({}, QStringLiteral("case"), &window);
    heading->show();
    QCoreApplication::processEvents();

    std::vector<TShownText> shown;
    CollectWidgetTexts(&window, &window.Form(), shown);
    for (QMenu* menu : window.findChildren<QMenu*>()) CollectWidgetTexts(menu, nullptr, shown);
    // The verdicts on a flow rate that faults, and the status bar after the run it stopped.
    for (const char* flow : {"0", "-2", "1e30"}) {
        window.Form().Edit6->SetText(flow);
        window.Diagnostics()->ShowInputVerdict();
        CollectWidgetTexts(window.statusBar(), nullptr, shown);
        window.RunAction()->trigger();
        CollectWidgetTexts(window.statusBar(), nullptr, shown);
    }
    EXPECT_FALSE(reports_.empty()) << "the faulting runs were reported";
    // What the user named (the case's folder, the measurement file) is theirs, in any language.
    const QString userData[] = {QString::fromStdString(folder_.string()), QString::fromStdString(folder_.filename().string()),
                                fitFolder.path(), QStringLiteral("charge.csv"), QStringLiteral("bad.csv"), QStringLiteral("flat.csv")};
    std::vector<std::string> english;
    for (const TShownText& text : shown) {
        QString plain = PlainText(text.Text);
        for (const QString& named : userData) plain.remove(named);
        QStringList words = EnglishWordsIn(plain);
        // A folder's name elided to fit its label leaves pieces of it.
        words.removeIf([&](const QString& word) {
            return std::any_of(std::begin(userData), std::end(userData), [&](const QString& named) { return named.contains(word); });
        });
        if (!words.isEmpty())
            english.push_back(text.Where.toStdString() + ": \"" + text.Text.toStdString() + "\" (" + words.join(", ").toStdString() + ")");
    }
    // The walk reached every dialog: their titles are among what it read.
    for (const QWidget* dialog : {static_cast<QWidget*>(&study), static_cast<QWidget*>(window.Cycle()), static_cast<QWidget*>(fit),
                                  static_cast<QWidget*>(heading)})
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const TShownText& text) { return text.Text == dialog->windowTitle(); }))
            << NameOf(dialog).toStdString();
    for (const std::string& line : english) ADD_FAILURE() << line;
}

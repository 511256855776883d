// The window gives way around its fixed form: it grows with the history beside the form and the
// room goes to the history's comparison; the profiles are compared at the limit or at any stored
// moment, with every run's whole name in the legend; save dialogs add the extension left off; a
// case is saved by naming a new folder; the recent cases follow at once; every menu's mnemonics
// are its own.
#include <QAction>
#include <QComboBox>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <fstream>

#include "app/main_window.h"
#include "wording/input_labels.h"
#include "app/run_history_dock.h"
#include "app/save_file_question.h"
#include "plots/comparison_chart.h"
#include "form_fixture.h"

namespace {

const std::string kRoomyCaseTsDat =
    "0 20 200\r\n10.000000 40.000000 20.000000 3.600000\r\n9.000000 2.000000 0.050000 0.000000\r\n0.000400\r\n";

void PutCaseFile(const std::filesystem::path& file, const std::string& content)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

QString PathText(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The letter after a single '&', lower case; none where the text has no mnemonic.
QChar Mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Each menu's items, and the menu bar's menus, each with a mnemonic of its own; submenus too.
void ExpectOwnMnemonics(const QList<QAction*>& items, const QString& where)
{
    QMap<QChar, QString> taken;
    for (QAction* item : items) {
        if (item->isSeparator()) continue;
        const QChar letter = Mnemonic(item->text());
        if (!letter.isNull()) {
            EXPECT_FALSE(taken.contains(letter)) << where.toStdString() << ": " << item->text().toStdString() << " and "
                                                 << taken.value(letter).toStdString() << " share '" << QString(letter).toStdString() << "'";
            taken.insert(letter, item->text());
        }
        if (item->menu() != nullptr) ExpectOwnMnemonics(item->menu()->actions(), item->text());
    }
}

}  // namespace

class WindowGivesWayTest : public FormTest {
protected:
    TMainWindow& OpenRoomyWindow()
    {
        PutCaseFile(folder_ / "roomy" / "ts.dat", kRoomyCaseTsDat);
        TFormSetup setup;
        setup.Folder = folder_ / "roomy";
        setup.ReportError = [this](const std::string& text) { reports_.push_back(text); };
        window_ = std::make_unique<TMainWindow>(parameters_, *results_, setup, PathText(folder_ / "settings.ini"));
        window_->AskUser = [this](const QString& question) {
            questions_.push_back(question);
            return answer_;
        };
        window_->AskFileName = [this](const QString&, const QString&, const QString&) { return fileAnswer_; };
        window_->show();
        return *window_;
    }

    void TearDown() override
    {
        window_.reset();
        FormTest::TearDown();
    }

    std::unique_ptr<TMainWindow> window_;
    std::vector<QString> questions_;
    bool answer_ = true;
    QString fileAnswer_;
};

// Without the history the window is the form's size and cannot be resized; with it, the window
// grows, and every pixel gained goes to the history: the form keeps its place and its size, the
// comparison widens and heightens.
TEST_F(WindowGivesWayTest, RoomGoesToTheHistoryNeverToTheForm)
{
    TMainWindow& window = OpenRoomyWindow();
    const QRect form = window.Form().geometry();
    EXPECT_EQ(window.minimumSize(), window.maximumSize());

    window.HistoryAction()->trigger();
    QTRY_VERIFY(window.History()->isVisible());
    EXPECT_NE(window.minimumSize(), window.maximumSize()) << "resizable with the history shown";
    const QSize chartBefore = window.History()->Comparison()->size();
    window.resize(1500, 950);
    QTRY_COMPARE(window.size(), QSize(1500, 950));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Form().geometry(), form) << "the form keeps its client area, pixel for pixel";
    EXPECT_GE(window.History()->width(), 1500 - form.width() - 20);
    EXPECT_GT(window.History()->Comparison()->width(), chartBefore.width() + 300);
    EXPECT_GT(window.History()->Comparison()->height(), chartBefore.height());

    window.HistoryAction()->trigger();
    QTRY_VERIFY(!window.History()->isVisible());
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the form's size again";
    EXPECT_EQ(window.Form().geometry(), form);
}

// Two runs compared at each moment the selector offers: the series are the stored rows of that
// moment, named with it; at the limit, the limit profile (t* = 1.0 where the outlet never passed).
TEST_F(WindowGivesWayTest, ProfilesComparedAtTheMomentChosen)
{
    TMainWindow& window = OpenRoomyWindow();
    window.RunAction()->trigger();
    window.Form().Edit12->SetText("0.0005");
    window.RunAction()->trigger();
    ASSERT_TRUE(reports_.empty()) << reports_.front();
    TRunHistoryDock& history = *window.History();
    history.SelectRows({0, 1});
    ASSERT_EQ(history.MomentChoice()->count(), 1 + kSnapshotRows);
    for (int item = 0; item < history.MomentChoice()->count(); ++item) {
        history.MomentChoice()->setCurrentIndex(item);
        const int row = item - 1;
        SCOPED_TRACE(history.MomentChoice()->currentText().toStdString());
        const QList<QLineSeries*> series = history.Comparison()->Series();
        ASSERT_EQ(series.size(), 2);
        ASSERT_EQ(history.Legend()->count(), 2);
        for (int run = 0; run < 2; ++run) {
            const TFinishedRun& stored = history.Model().Entry(run).Run;
            const TStoredProfile& expected = row < 0 ? stored.Results.Snapshots[kSnapshotRows - 1] : stored.Results.Snapshots[row];
            ASSERT_EQ(series[run]->count(), 21);
            for (int i = 0; i < 21; ++i)
                EXPECT_DOUBLE_EQ(series[run]->at(i).x(), 10.0 + 30.0 * double(expected[std::size_t(i)])) << "node " << i;
            const QString moment = row < 0 ? QStringLiteral("(t*=1.0)") : QStringLiteral("(t*=0.%1)").arg(2 * (row + 1)).replace("0.10", "1.0");
            EXPECT_TRUE(series[run]->name().endsWith(moment)) << series[run]->name().toStdString();
            // The legend names each run whole, in the series' colour.
            EXPECT_EQ(history.Legend()->item(run)->text(), series[run]->name());
            EXPECT_EQ(history.Legend()->item(run)->toolTip(), series[run]->name());
            EXPECT_EQ(history.Legend()->item(run)->icon().pixmap(14, 14).toImage().pixelColor(7, 7), series[run]->color());
        }
        EXPECT_NE(series[0]->color(), series[1]->color());
    }
}

// Runs that differ in many inputs have long names; the legend still holds every one whole.
TEST_F(WindowGivesWayTest, LegendNeverCutsAName)
{
    TMainWindow& window = OpenRoomyWindow();
    window.HistoryAction()->trigger();
    const char* const variants[][3] = {{"10.0", "0.0004", "20.000"}, {"11.0", "0.0005", "21.000"}, {"12.0", "0.0006", "22.000"}};
    for (const auto& variant : variants) {
        window.Form().Edit3->SetText(variant[0]);
        window.Form().Edit12->SetText(variant[1]);
        window.Form().Edit5->SetText(variant[2]);
        window.RunAction()->trigger();
    }
    ASSERT_TRUE(reports_.empty()) << reports_.front();
    window.History()->SelectRows({0, 1, 2});
    const QList<QLineSeries*> series = window.History()->Comparison()->Series();
    ASSERT_EQ(series.size(), 3);
    EXPECT_FALSE(window.History()->Comparison()->chart()->legend()->isVisible()) << "no legend of the chart's own to cut names";
    for (int run = 0; run < 3; ++run) {
        const QString name = series[run]->name();
        for (TInputField input : {TInputField::InitialTemp, TInputField::Diffusivity, TInputField::LimitTemp})
            EXPECT_TRUE(name.contains(QString::fromStdString(InputAxisName(input) + " "))) << name.toStdString();
        EXPECT_EQ(window.History()->Legend()->item(run)->text(), name);
    }
    EXPECT_TRUE(window.History()->Legend()->wordWrap()) << "a name longer than the panel wraps instead of being cut";
}

// What the study and cycle dialogs' save dialogs make of a name: the filter's extension when it
// was left off, in any case the name as it was when it has one.
TEST(SaveFileSuffix, FilterExtensionAddedWhereLeftOff)
{
    const struct {
        const char* Typed;
        const char* Filter;
        const char* Kept;
    } rows[] = {
        {"/cases/study", "CSV (*.csv)", "/cases/study.csv"},
        {"/cases/study.csv", "CSV (*.csv)", "/cases/study.csv"},
        {"/cases/STUDY.CSV", "CSV (*.csv)", "/cases/STUDY.CSV"},
        {"/cases/plot", "PNG image (*.png)", "/cases/plot.png"},
        {"/cases/plot.v2", "PNG image (*.png)", "/cases/plot.v2.png"},
        {"/cases/cycle", "CSV (*.csv);;All files (*)", "/cases/cycle.csv"},
        {"/cases/anything", "All files (*)", "/cases/anything"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(WithFilterSuffix(QString::fromUtf8(row.Typed), QString::fromUtf8(row.Filter)).toStdString(), row.Kept)
            << row.Typed << " with " << row.Filter;
}

// 名前を付けて保存 by name: a new name makes the case's folder; ts.dat named in a folder saves
// into it; a folder of other things asks first; a file is refused.
TEST_F(WindowGivesWayTest, SaveAsMakesANewCaseFolderByName)
{
    TMainWindow& window = OpenRoomyWindow();
    fileAnswer_ = PathText(folder_ / "designs" / "variant");
    window.SaveCaseAction()->trigger();
    EXPECT_TRUE(std::filesystem::exists(folder_ / "designs" / "variant" / "ts.dat"));
    EXPECT_EQ(window.Form().Folder(), folder_ / "designs" / "variant");
    EXPECT_TRUE(questions_.empty());

    fileAnswer_ = PathText(folder_ / "roomy" / "ts.dat");
    answer_ = true;
    window.SaveCaseAction()->trigger();
    EXPECT_EQ(window.Form().Folder(), folder_ / "roomy") << "ts.dat named: its folder is the case";
    EXPECT_EQ(questions_.size(), 1u) << "replacing its ts.dat asks";

    // The test's folder holds the cases and the settings, no ts.dat: declined, nothing is written.
    answer_ = false;
    fileAnswer_ = PathText(folder_);
    window.SaveCaseAction()->trigger();
    EXPECT_EQ(questions_.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "ts.dat"));
    EXPECT_EQ(window.Form().Folder(), folder_ / "roomy");

    fileAnswer_ = PathText(folder_ / "settings.ini");
    window.SaveCaseAction()->trigger();
    EXPECT_EQ(reports_.size(), 1u) << "a file is no folder";
    EXPECT_EQ(window.Form().Folder(), folder_ / "roomy");
}

// The recent cases' menu is there as soon as a case is opened or saved, not after a restart.
TEST_F(WindowGivesWayTest, RecentCasesFollowAtOnce)
{
    TMainWindow& window = OpenRoomyWindow();
    EXPECT_FALSE(window.RecentMenu()->isEnabled()) << "nothing opened yet";
    ASSERT_TRUE(window.OpenCase(PathText(folder_ / "roomy")));
    EXPECT_TRUE(window.RecentMenu()->isEnabled());
    EXPECT_EQ(window.RecentMenu()->actions().size(), 1);
    ASSERT_TRUE(window.SaveCaseAs(PathText(folder_ / "other")));
    ASSERT_EQ(window.RecentMenu()->actions().size(), 2);
    EXPECT_TRUE(window.RecentMenu()->actions()[0]->text().endsWith(QStringLiteral("other")));
}

// Alt and a letter reaches one menu, and in an open menu one item: no two share a letter, in the
// user's language.
TEST_F(WindowGivesWayTest, MenuMnemonicsAreUnique)
{
    TMainWindow& window = OpenRoomyWindow();
    ExpectOwnMnemonics(window.menuBar()->actions(), QStringLiteral("menu bar"));
}

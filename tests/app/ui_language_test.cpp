// The additions around the form speak the user's language: which locale variable decides, the
// window's status bar and Qt's own buttons in it, the messages that name the edit or the step at
// fault, and the manual naming every input. Run under LANG=C.UTF-8 and under LANG=ja_JP.UTF-8.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "app/diagnostics_indicator.h"
#include "app/main_window.h"
#include "wording/ui_language.h"
#include "form_fixture.h"
#include "model/records/input_fields.h"

namespace {

struct LocaleCase {
    const char* LcAll;
    const char* LcMessages;
    const char* Lang;
    TUiLanguage Expected;
};

bool Japanese() { return UiLanguage() == TUiLanguage::Japanese; }

QString InUiLanguage(const char* english, const char* japanese)
{
    return QString::fromUtf8(Japanese() ? japanese : english);
}

}  // namespace

TEST(UiLanguageTest, FirstSetLocaleVariableDecides)
{
    const LocaleCase cases[] = {
        {"", "", "ja_JP.UTF-8", TUiLanguage::Japanese},
        {"", "", "C.UTF-8", TUiLanguage::English},
        {"", "", "", TUiLanguage::English},
        {"", "ja_JP.UTF-8", "en_GB.UTF-8", TUiLanguage::Japanese},
        {"C", "ja_JP.UTF-8", "ja_JP.UTF-8", TUiLanguage::English},
        {"ja_JP.eucJP", "C", "C", TUiLanguage::Japanese},
        {"", "en_US.UTF-8", "ja_JP.UTF-8", TUiLanguage::English},
        {"", "", "jax", TUiLanguage::Japanese},  // only the start counts, as for "ja"
    };
    for (const LocaleCase& c : cases)
        EXPECT_EQ(UiLanguageOf(c.LcAll, c.LcMessages, c.Lang), c.Expected)
            << "LC_ALL=" << c.LcAll << " LC_MESSAGES=" << c.LcMessages << " LANG=" << c.Lang;
}

// Qt's own dialogs follow: the standard Cancel button of a message box.
TEST(UiLanguageTest, QtsOwnButtonsSpeakTheLanguage)
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), InUiLanguage("Cancel", "キャンセル"));
}

class WindowMessagesTest : public FormTest {
protected:
    TMainWindow& OpenWindow()
    {
        TFormSetup setup;
        setup.Folder = folder_;
        setup.ReportError = [this](const std::string& text) { reports_.push_back(text); };
        window_ = std::make_unique<TMainWindow>(parameters_, *results_, setup);
        window_->show();
        window_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        return *window_;
    }

    void TypeInto(const TTypedInputs& inputs)
    {
        for (int edit = 1; edit <= kInputEditCount; ++edit)
            window_->Form().EditNumbered(edit)->SetText(inputs.Texts[std::size_t(edit - 1)]);
    }

    void TearDown() override
    {
        window_.reset();
        FormTest::TearDown();
    }

    std::unique_ptr<TMainWindow> window_;
};

// The verdict on the example's inputs: the severity in the user's words, the figures as numbers.
TEST_F(WindowMessagesTest, StatusBarVerdictSpeaksTheLanguage)
{
    TMainWindow& window = OpenWindow();
    window.Form().RadioGroup1->SetItemIndex(0);
    TypeInto({{"1000", "6000", "15.0", "45.0", "25.0", "2.000", "20.000", "2.500", "0.100", "", "", "0.0005"}});
    window.Diagnostics()->ShowInputVerdict();
    EXPECT_TRUE(window.Diagnostics()->text().startsWith(InUiLanguage("Fine (Co 0.17", "良好 (Co 0.17")))
        << window.Diagnostics()->text().toStdString();
}

// 'abc' in 流量 (Edit6): the specified error report, then the edit takes the focus and the
// status bar names it with the value and what it takes.
TEST_F(WindowMessagesTest, EditThatFailedToConvertTakesTheFocusAndIsNamed)
{
    TMainWindow& window = OpenWindow();
    TForm1& form = window.Form();
    form.RadioGroup1->SetItemIndex(0);
    TypeInto(PipeExample());
    form.Edit6->SetText("abc");
    form.Edit1->setFocus();
    QTest::mouseClick(form.Button1, Qt::LeftButton);

    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0], "'abc' は浮動小数点ではありません.");
    EXPECT_EQ(QApplication::focusWidget(), form.Edit6);
    const QString notice = window.NoticeLabel()->toolTip();
    EXPECT_TRUE(notice.contains(InUiLanguage("FlowRate: 'abc' is not a decimal number", "流量 m3/h: 「abc」は2.5 のような小数")))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(InUiLanguage("m³/h, above 0", "m³/h、0 より大きい値"))) << notice.toStdString();
    EXPECT_FALSE(window.NoticeLabel()->text().isEmpty());
}

// 300 time steps for 1000 tank divisions: the short waves overflow in step 46, after 45 finished
// steps (the model's table of run faults has the same case). The status bar names the step of the
// fault and the remedy the diagnostics gave before the run.
TEST_F(WindowMessagesTest, ArithmeticFaultNamesTheStepAndTheRemedy)
{
    TMainWindow& window = OpenWindow();
    window.Form().RadioGroup1->SetItemIndex(0);
    TypeInto({{"1000", "300", "15.0", "45.0", "25.0", "2.000", "20.000", "2.500", "0.100", "", "", "0.0005"}});
    QTest::mouseClick(window.Form().Button1, Qt::LeftButton);

    ASSERT_EQ(reports_.size(), 1u);
    ASSERT_TRUE(window.Form().LastRun().has_value());
    EXPECT_EQ(window.Form().LastRun()->FaultStep, 46);
    EXPECT_EQ(window.Form().LastRun()->Tally.StepsDone, 45);
    const QString notice = window.NoticeLabel()->toolTip();
    EXPECT_TRUE(notice.contains(InUiLanguage("arithmetic fault in step %1", "ステップ %1 で演算エラー").arg(46)))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(InUiLanguage("TimeDivisions ", "時間分割数 を "))) << notice.toStdString();
}

// Inlet water as warm as the tank: the supply limit's θ divides by zero in the inlet figures,
// before the first step. The status bar names no step then.
TEST_F(WindowMessagesTest, ArithmeticFaultBeforeTheTimeStepsNamesNoStep)
{
    TMainWindow& window = OpenWindow();
    window.Form().RadioGroup1->SetItemIndex(0);
    TypeInto({{"100", "1000", "10.0", "10.0", "20.0", "3.600", "10.000", "2.000", "0.050", "", "", "0.0004"}});
    QTest::mouseClick(window.Form().Button1, Qt::LeftButton);

    ASSERT_EQ(reports_, std::vector<std::string>{"浮動小数点ｴﾗｰ: ｾﾞﾛによる除算."});
    ASSERT_TRUE(window.Form().LastRun().has_value());
    EXPECT_EQ(window.Form().LastRun()->FaultStep, 0);
    const QString notice = window.NoticeLabel()->toolTip();
    EXPECT_TRUE(notice.contains(InUiLanguage("arithmetic fault outside its time steps", "時間ステップの外で演算エラー")))
        << notice.toStdString();
}

// A start without ts.dat: the specified memo line, and the status bar says what to do.
TEST_F(WindowMessagesTest, StartWithoutTsDatSaysWhatToDo)
{
    TMainWindow& window = OpenWindow();
    QTRY_VERIFY(!window.NoticeLabel()->toolTip().isEmpty());
    EXPECT_TRUE(window.NoticeLabel()->toolTip().startsWith(
        InUiLanguage("No ts.dat here: open a case, or type the values", "ts.dat がありません: ケースを開くか、値を入力して")))
        << window.NoticeLabel()->toolTip().toStdString();
}

// A ts.dat whose reading stopped at its third line: the edits show what was read, the status bar
// says where the reading stopped.
TEST_F(WindowMessagesTest, StartWithATsDatReadInPartSaysWhereItStopped)
{
    WriteFile("ts.dat", "0 100 1000\r\n10.0 40.0 20.0 3.6\r\n10.0 abc 0.05 0.0\r\n0.00036\r\n");
    TMainWindow& window = OpenWindow();
    QTRY_VERIFY(!window.NoticeLabel()->toolTip().isEmpty());
    const std::string notice = window.NoticeLabel()->toolTip().toStdString();
    EXPECT_NE(notice.find("line 3"), std::string::npos) << notice;
    EXPECT_NE(notice.find("abc"), std::string::npos) << notice;
    EXPECT_EQ(window.Form().Edit7->Text(), "10.000") << "what was read is shown as always";
}

// ヘルプ → 使い方 opens the manual, which names every input by its label and its name.
TEST_F(WindowMessagesTest, ManualNamesAllTwelveInputs)
{
    TMainWindow& window = OpenWindow();
    QDialog* manual = window.OpenManual();
    ASSERT_NE(manual, nullptr);
    EXPECT_TRUE(manual->isVisible());
    auto* browser = manual->findChild<QTextBrowser*>(QStringLiteral("Manual"));
    ASSERT_NE(browser, nullptr);
    const QString text = browser->toPlainText();
    for (TInputField field : kInputFields) {
        const TInputFieldInfo& info = InputFieldInfo(field);
        EXPECT_TRUE(text.contains(QString::fromUtf8(info.RecordName.data(), qsizetype(info.RecordName.size()))))
            << info.RecordName;
        EXPECT_TRUE(text.contains(QString::fromUtf8(info.Pipe.Label.data(), qsizetype(info.Pipe.Label.size()))))
            << info.Pipe.Label;
    }
    for (const char* term : {"Ar_in", "Qs", "Eta1", "Eta2", "θ", "t*"}) EXPECT_TRUE(text.contains(QString::fromUtf8(term))) << term;
    EXPECT_TRUE(text.contains(InUiLanguage("Limit curve", "限界曲線")));
    EXPECT_FALSE(window.Form().Edit6->toolTip().isEmpty());
}

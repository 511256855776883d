// The thin widget layer: memo lines, the radio group's selection, and the one error report.
#include <stdexcept>

#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include "platform/conversions.h"
#include "platform/errors.h"
#include "platform/widgets/button.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/error_report.h"
#include "platform/widgets/form.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/radio_group.h"

#include <gtest/gtest.h>

#include "message_box_answerer.h"

// The callback records only what Append adds: SetLines, the typed keys and Clear never reach it,
// so told ends with exactly the three appended lines, across the Clear.
TEST(MemoTest, LinesFollowAppendsClearsAndTypedText)
{
    TForm form(200, 100, "memo", "ＭＳ Ｐゴシック", 12);
    TMemo memo(&form, ssBoth);
    std::vector<std::string> told;
    memo.OnLineAppended = [&told](const std::string& line) { told.push_back(line); };

    // A fresh memo reads as zero lines, while SetLines({""}) next keeps one empty line, so Lines()
    // must tell "no text" apart from "one blank line".
    EXPECT_EQ(memo.Lines(), std::vector<std::string>{});
    memo.SetLines({""});
    EXPECT_EQ(memo.Lines(), std::vector<std::string>{""});
    memo.Append("計算開始");
    EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"", "計算開始"}));

    // A last line typed without a line break stays a line of its own.
    memo.moveCursor(QTextCursor::End);
    // The keys go in at the end of the text, after 計算開始, yet the expected list shows them as their
    // own line, and the Append that follows must not join 計算終了 onto "typed".
    QTest::keyClicks(&memo, "typed");
    memo.Append("計算終了");
    EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"", "計算開始", "typed", "計算終了"}));

    memo.Clear();
    EXPECT_EQ(memo.Lines(), std::vector<std::string>{});
    memo.Append("Ar_in: 0.014");
    EXPECT_EQ(memo.Lines(), std::vector<std::string>{"Ar_in: 0.014"});
    EXPECT_EQ(told, (std::vector<std::string>{"計算開始", "計算終了", "Ar_in: 0.014"}));
}

// A value wider than its box shows from its first digit: 500.000 must not read 00.000.
TEST(EditTest, FilledTextShowsItsBeginning)
{
    TForm form(200, 100, "edit", "ＭＳ Ｐゴシック", 12);
    TEdit edit(&form);
    // At 45 pixels the box is narrower than the seven characters of 500.000, which is the case
    // where a cursor left at the end would scroll the first digit out of view.
    edit.setGeometry(0, 0, 45, 23);
    form.show();
    edit.SetText("500.000");
    EXPECT_EQ(edit.Text(), "500.000");
    // A cursor at position 0 is what keeps the view on the first digit.
    EXPECT_EQ(edit.cursorPosition(), 0);
}

TEST(RadioGroupTest, ItemIndexCanBeSetAndClearedAgain)
{
    TForm form(200, 100, "radio", "ＭＳ Ｐゴシック", 12);
    TRadioGroup group(&form, {"円管入力", "スロット・せき入力"});
    // A new group starts with nothing selected (-1), and setting -1 later clears a selection
    // again.
    EXPECT_EQ(group.ItemIndex(), -1);
    group.SetItemIndex(1);
    EXPECT_EQ(group.ItemIndex(), 1);
    group.SetItemIndex(0);
    EXPECT_EQ(group.ItemIndex(), 0);
    group.SetItemIndex(-1);
    EXPECT_EQ(group.ItemIndex(), -1);
}

namespace {

// One row of the parameterized test: Name becomes the test's suffix, Fault is the command that
// throws, and Text is the exact report expected, full stop included.
struct ReportCase {
    const char* Name;
    std::function<void()> Fault;
    std::string Text;
};

// gtest prints a parameter through this overload, so a failing row shows its name and not the
// bytes of the lambda.
void PrintTo(const ReportCase& row, std::ostream* out) { *out << row.Name; }

// Each expected text is the error's message with a "." added; EDivByZero and EOverflow are thrown
// without arguments, so their wording comes from the exception types.
const ReportCase kReportCases[] = {
    {"ConvertError", [] { throw EConvertError("'abc' は浮動小数点ではありません"); },
     "'abc' は浮動小数点ではありません."},
    {"IntegerDivision", [] { throw EDivByZero(); }, "0 による除算."},
    {"Overflow", [] { throw EOverflow(); }, "浮動小数点ｴﾗｰ: ｵｰﾊﾞｰﾌﾛｰ."},
    // Anything else that escapes a command is still reported, not passed to Qt.
    {"StandardLibrary", [] { throw std::runtime_error("out of memory"); }, "out of memory."},
};

}  // namespace

class ClickReportTest : public testing::TestWithParam<ReportCase> {};

TEST_P(ClickReportTest, ErrorOfAClickGoesToTheReporterWithAFullStop)
{
    TForm form(200, 100, "report", "ＭＳ Ｐゴシック", 12);
    std::vector<std::string> reports;
    // The reporter collects each report as text, so the test can read what the click produced.
    form.SetErrorReporter([&reports](const std::string& text) { reports.push_back(text); });
    auto* button = new TButton(form, "実行");
    button->OnClick = GetParam().Fault;
    form.show();

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(reports, std::vector<std::string>{GetParam().Text});
    // A second click with the same fault must be reported too: the first exception must not leave
    // the window unable to take commands.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(reports.size(), 2u) << "the window takes the next command";
}

// The generator turns each row's Name into the test name's suffix, so names must stay unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Errors, ClickReportTest, testing::ValuesIn(kReportCases),
                         [](const testing::TestParamInfo<ReportCase>& info) { return info.param.Name; });

TEST(ErrorBoxTest, ShowsTheTextWithTheErrorIconAndOneOkButton)
{
    // The answerer lives around the call and records each box shown, which Shown() lists
    // afterwards.
    TMessageBoxAnswerer answerer;
    ShowErrorBox(nullptr, "0 による除算.");

    ASSERT_EQ(answerer.Shown().size(), 1u);
    const TMessageBoxAnswerer::TShownBox& box = answerer.Shown().front();
    EXPECT_EQ(box.Title.toStdString(), "Thermocline");
    EXPECT_EQ(box.Text.toStdString(), "0 による除算.");
    EXPECT_EQ(box.Icon, QMessageBox::Critical);
    EXPECT_EQ(box.Buttons, 1);
}

namespace {

struct ShortenCase {
    const char* Name;
    std::string Report;
    std::string Shown;
};

void PrintTo(const ShortenCase& row, std::ostream* out) { *out << row.Name; }

// Joins times copies of piece; zero or a negative count gives an empty string.
std::string Repeat(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// The closing apostrophe and the message after it; the cut counts only the characters between the
// first apostrophe and this last one.
const std::string kNotReal = "' は浮動小数点ではありません.";

// 60 digits stay whole; 61 keep the first 60 and gain "…" before the closing apostrophe. With "a'"
// repeated 40 times, the quoted text is 80 characters, so 60 of them are 30 pairs. The last row
// has no leading quote, and its 20 repeats pass unchanged.
const ShortenCase kShortenCases[] = {
    {"SixtyCharactersStay", "'" + Repeat("1", 60) + kNotReal, "'" + Repeat("1", 60) + kNotReal},
    {"SixtyOneAreCut", "'" + Repeat("1", 61) + kNotReal, "'" + Repeat("1", 60) + "…" + kNotReal},
    // Counted in characters: 61 kana are 183 bytes; a character outside the BMP is one, too.
    {"WideCharactersCountOnce", "'" + Repeat("あ", 61) + kNotReal, "'" + Repeat("あ", 60) + "…" + kNotReal},
    {"NoSurrogateCutInTwo", "'" + Repeat("𝑥", 70) + kNotReal, "'" + Repeat("𝑥", 60) + "…" + kNotReal},
    // The quote ends at the last apostrophe.
    {"ApostrophesInside", "'" + Repeat("a'", 40) + "' は整数ではありません.",
     "'" + Repeat("a'", 30) + "…' は整数ではありません."},
    {"UnquotedReportStays", Repeat("0 による除算", 20) + ".", Repeat("0 による除算", 20) + "."},
};

class ShortenedForDisplayTest : public testing::TestWithParam<ShortenCase> {};

}  // namespace

TEST_P(ShortenedForDisplayTest, QuotedTextCutAtSixtyCharacters)
{
    EXPECT_EQ(ShortenedForDisplay(GetParam().Report), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Reports, ShortenedForDisplayTest, testing::ValuesIn(kShortenCases),
                         [](const testing::TestParamInfo<ShortenCase>& info) { return info.param.Name; });

// A huge text pasted into an edit: the message box shows the report with the quote cut short and
// stays within the screen; a reporter of its own (batch mode's stderr) gets every character.
TEST(ErrorBoxTest, HugeEditTextIsShortenedInTheBoxOnly)
{
    TForm form(300, 100, "huge", "ＭＳ Ｐゴシック", 12);
    auto* edit = new TEdit(&form);
    // QLineEdit's default maximum length of 32767 would cut the text, and the test needs all of it
    // in the edit.
    edit->setMaxLength(1000000);
    // 100000 copies of ten digits: 1000000 characters, exactly the maximum set above.
    const std::string huge = Repeat("1234567890", 100000);
    edit->SetText(huge);
    auto* button = new TButton(form, "実行");
    button->OnClick = [edit] { StrToFloat(edit->Text()); };
    form.show();

    {
        // The answerer lives only in this block, so it records the first click alone, before the
        // reporter is set.
        TMessageBoxAnswerer answerer;
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(answerer.Shown().size(), 1u);
        const TMessageBoxAnswerer::TShownBox& box = answerer.Shown().front();
        EXPECT_EQ(box.Text.toStdString(), "'" + huge.substr(0, 60) + "…" + kNotReal);
        ASSERT_NE(form.screen(), nullptr);
        // The box must have a real width and must fit within the screen's available width, even
        // though the text comes from a million-digit field.
        EXPECT_GT(box.Width, 0);
        EXPECT_LE(box.Width, form.screen()->availableGeometry().width());
    }

    std::vector<std::string> reports;
    form.SetErrorReporter([&reports](const std::string& text) { reports.push_back(text); });
    QTest::mouseClick(button, Qt::LeftButton);
    // The reporter gets the quote uncut, all 1000000 digits; only the box text is shortened.
    EXPECT_EQ(reports, std::vector<std::string>{"'" + huge + kNotReal});
}

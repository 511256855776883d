// The words in Japanese, from the catalogue built into the wording library: every fact the
// diagnostics and the fit return has its own Japanese, with every number put in; and without an
// application object, or without the catalogue, the words are the English source text.
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

#include "wording/cycle_fault_wording.h"
#include "wording/diagnosis_wording.h"
#include "wording/fit_fault_wording.h"
#include "wording/input_help.h"
#include "wording/phase_words.h"
#include "tests/wording/words.h"

namespace {

// A placeholder that no argument filled.
bool HasPlaceholder(const QString& text) { return text.contains(QRegularExpression(QStringLiteral("%[0-9]"))); }

// A BadInput analysis for fault, stopped at step 8, with Ar_in and DepthRatio at 1e-30 for the
// wording to put in.
TSchemeAnalysis FaultingWithTinyFigures(TInputFault fault)
{
    TSchemeAnalysis a;
    a.Verdict = TSchemeVerdict::BadInput;
    a.Fault = fault;
    a.FaultStep = 8;
    a.Figures.Ar_in = 1e-30f;
    a.Figures.DepthRatio = 1e-30f;
    return a;
}

// An overflowing run proposing remedy, with 625 tank and 1666 time divisions and RemedyPeclet
// 14.4; EveryFact words each remedy with faultStep 0 and with 12.
TSchemeAnalysis Proposing(TRemedy remedy, std::int32_t faultStep = 0)
{
    TSchemeAnalysis a;
    a.Verdict = TSchemeVerdict::WillOverflow;
    a.Remedy = remedy;
    a.RemedyTankDivisions = 625;
    a.RemedyTimeDivisions = 1666;
    a.RemedyFaultStep = faultStep;
    a.RemedyPeclet = 14.4;
    return a;
}

// A judgement over six profiles, lowest -0.2 and highest 1.2, outlet swing 0.42 from node 95, so
// the words have numbers to carry over.
TRunJudgement Judged(TRunFinding finding, bool outletSwings)
{
    TRunJudgement j;
    j.Finding = finding;
    j.OutletSwings = outletSwings;
    j.ProfilesJudged = 6;
    j.Lowest = {-0.2, 6, 0.4};
    j.Highest = {1.2, 95, 0.958};
    j.OutletSwing = 0.42;
    j.OutletSwingAt = {0.48, 100, 0.958};
    j.OutletSwingFirstNode = 95;
    return j;
}

// Each fact worded, by name.
struct TWording {
    // Labels a failure in the messages below.
    std::string Name;
    // Called anew each time, once without the catalogue and once with it installed.
    std::function<QString()> Words;
};

// Walks each enumeration by casting every integer from its start up to a named last member, so
// only values up to that member are worded.
std::vector<TWording> EveryFact()
{
    std::vector<TWording> facts;
    // Every verdict has a finding; BadInput's reasons are worded per fault below, and Refused gets
    // none.
    for (int verdict = 0; verdict <= static_cast<int>(TSchemeVerdict::Refused); ++verdict) {
        const auto v = static_cast<TSchemeVerdict>(verdict);
        facts.push_back({"finding " + std::to_string(verdict), [v] { return FindingWords(v); }});
        if (v == TSchemeVerdict::BadInput || v == TSchemeVerdict::Refused) continue;
        TSchemeAnalysis a;
        a.Verdict = v;
        facts.push_back({"reason " + std::to_string(verdict), [a] { return ReasonWords(a); }});
    }
    // Faults start at 1, each worded through ReasonWords on a BadInput analysis.
    for (int fault = 1; fault <= static_cast<int>(TInputFault::LayerSpansOneSpacing); ++fault) {
        const TSchemeAnalysis a = FaultingWithTinyFigures(static_cast<TInputFault>(fault));
        facts.push_back({"fault " + std::to_string(fault), [a] { return ReasonWords(a); }});
    }
    // Each remedy from 1, with fault step 0 and 12.
    for (int remedy = 1; remedy <= static_cast<int>(TRemedy::FewerTimeDivisions); ++remedy)
        for (const std::int32_t faultStep : {0, 12}) {
            const TSchemeAnalysis a = Proposing(static_cast<TRemedy>(remedy), faultStep);
            facts.push_back({"remedy " + std::to_string(remedy) + " " + std::to_string(faultStep), [a] { return RemedyWords(a); }});
        }
    for (int finding = 0; finding <= static_cast<int>(TRunFinding::Smooth); ++finding)
        for (const bool swings : {false, true}) {
            const TRunJudgement j = Judged(static_cast<TRunFinding>(finding), swings);
            // Summary and detail joined by a line break, so both are checked as one text.
            facts.push_back({"judgement " + std::to_string(finding) + (swings ? " swinging" : ""), [j] {
                                 const TDiagnosisWords words = RunDiagnosisWords(j);
                                 return words.Summary + QLatin1Char('\n') + words.Detail;
                             }});
        }
    for (int fault = 0; fault <= static_cast<int>(TMeasurementFault::NothingWithinRun); ++fault) {
        const auto f = static_cast<TMeasurementFault>(fault);
        facts.push_back({"measurement " + std::to_string(fault), [f] { return MeasurementFileWords(EMeasurementFile(f, 3, 4, "abc")); }});
    }
    for (int reason = 0; reason <= static_cast<int>(TUnfitReason::NoStableDiffusivity); ++reason) {
        // The file and the conversion's own message: nothing of it is the fit's to translate.
        if (static_cast<TUnfitReason>(reason) == TUnfitReason::ValueUnreadable) continue;
        TUnfitCase unfit;
        unfit.Reason = static_cast<TUnfitReason>(reason);
        unfit.File = "ts.dat";
        unfit.Detail = "x";
        facts.push_back({"unfit " + std::to_string(reason), [unfit] { return UnfitWords(unfit); }});
    }
    // One sensor, 2.75 at column 2, for the left-out words to name.
    TSamplingPlan plan;
    plan.Sensors = {{"2.75", 2.75, 2}};
    for (int reason = 0; reason <= static_cast<int>(TLeftOutReason::PastTheRun); ++reason) {
        TLeftOut leftOut;
        leftOut.Reason = static_cast<TLeftOutReason>(reason);
        leftOut.WaterDepth = 2.5;
        leftOut.Readings = 3;
        leftOut.FirstLine = 40;
        leftOut.RunHours = 10;
        facts.push_back({"left out " + std::to_string(reason), [leftOut, plan] { return LeftOutWords(leftOut, plan); }});
    }
    for (int fault = 0; fault <= static_cast<int>(TScheduleFault::TemperatureOutOfRange); ++fault) {
        const auto f = static_cast<TScheduleFault>(fault);
        facts.push_back({"schedule " + std::to_string(fault), [f] { return ScheduleFileWords(EScheduleFile(f, 3, 4, "abc")); }});
    }
    // An unreadable schedule file, line and column 0, worded on its own.
    facts.push_back({"schedule unreadable", [] { return ScheduleFileWords(EScheduleFile(TScheduleFault::Unreadable, 0, 0, "x")); }});
    // A cell of the window's table of phases: every fault a cell can have (a file that cannot be read
    // is none of a cell's).
    for (int fault = static_cast<int>(TScheduleFault::NoPhase); fault <= static_cast<int>(TScheduleFault::TemperatureOutOfRange); ++fault) {
        const auto f = static_cast<TScheduleFault>(fault);
        facts.push_back({"schedule cell " + std::to_string(fault), [f] { return ScheduleCellWords(EScheduleFile(f, 3, 4, "abc")); }});
    }
    // PhaseLabel with 2 and 3 in each of the three directions.
    for (const TDirection direction : {TDirection::Charge, TDirection::Idle, TDirection::Discharge})
        facts.push_back({std::string("phase ") + DirectionName(direction), [direction] { return PhaseLabel(2, 3, direction); }});
    for (int fault = 0; fault <= static_cast<int>(TStartFault::TemperatureOutOfRange); ++fault) {
        const auto f = static_cast<TStartFault>(fault);
        facts.push_back({"start " + std::to_string(fault), [f] { return StartProfileWords(EStartProfile(f, 3, 4, "abc", 2.5)); }});
    }
    for (int fault = 0; fault <= static_cast<int>(TSettingFault::RowInterval); ++fault) {
        const auto f = static_cast<TSettingFault>(fault);
        // Setting faults name the flag --flag and the value -1.
        facts.push_back({"setting " + std::to_string(fault), [f] { return CycleSettingWords(ECycleSetting(f, "--flag", "-1")); }});
    }
    for (int fault = 0; fault <= static_cast<int>(TCaseFault::NoTimeStep); ++fault) {
        const auto f = static_cast<TCaseFault>(fault);
        facts.push_back({"cycle case " + std::to_string(fault), [f] { return CycleCaseWords(ECycleCase(f)); }});
    }
    // A layer fault with 2, 3 and 41, and an overflow at step 41 worded with 2 and 3.
    facts.push_back({"cycle layer fault", [] { return LayerFaultWords(ELayerSpansOneSpacing(2, 3, 41)); }});
    facts.push_back({"cycle run fault", [] {
                         EOverflow fault;
                         fault.SetStep(41);
                         return CycleRunFaultWords(fault, 2, 3);
                     }});
    return facts;
}

// Gives each test a QCoreApplication and the Japanese catalogue, loaded from the resources at
// :/i18n; SetUp fails the test if the catalogue will not load.
class JapaneseWordingTest : public testing::Test {
protected:
    void SetUp() override
    {
        // LC_ALL as found, kept to restore; an empty optional means it was unset.
        const char* lcAll = std::getenv("LC_ALL");
        if (lcAll != nullptr) lcAll_ = lcAll;
        // Qt needs argc and argv to stay valid while the application exists, so they are members
        // of the fixture.
        application_ = std::make_unique<QCoreApplication>(argc_, argv_);
        ASSERT_TRUE(catalogue_.load(QStringLiteral("thermocline_ja"), QStringLiteral(":/i18n")));
    }

    void TearDown() override
    {
        application_.reset();
        // Restores LC_ALL, unsetting it if it was unset before the test.
        Locale(lcAll_);
    }

    // The words as a Japanese user gets them: the locale asks for Japanese, the catalogue is in.
    QString InJapanese(const std::function<QString()>& words)
    {
        // The locale asks for Japanese and the catalogue goes in before the words are made; both
        // are undone after, so a later call gives English again.
        Locale("ja_JP.UTF-8");
        QCoreApplication::installTranslator(&catalogue_);
        const QString text = words();
        QCoreApplication::removeTranslator(&catalogue_);
        Locale(lcAll_);
        return text;
    }

private:
    static void Locale(const std::optional<std::string>& lcAll)
    {
        // setenv's 1 overwrites any value present.
        if (lcAll) setenv("LC_ALL", lcAll->c_str(), 1);
        else unsetenv("LC_ALL");
    }

    int argc_ = 1;
    // Eleven letters and the terminating zero fill the 12 bytes; argv ends with a null pointer.
    char name_[12] = "thermocline";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> application_;
    // Loaded once in SetUp, installed only inside InJapanese.
    QTranslator catalogue_;
    std::optional<std::string> lcAll_;
};

}  // namespace

TEST(WordsWithoutApplication, AreTheEnglishSourceText)
{
    // Holds only outside the fixture: its TearDown destroys its application.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_EQ(Words(SeverityWords(TSeverity::Fail)), "Will fail");
    EXPECT_EQ(Words(FindingWords(TSchemeVerdict::Unreliable)), "unreliable: the profile oscillates");
    EXPECT_EQ(FindingInEnglish(TSchemeVerdict::Unreliable), "unreliable: the profile oscillates");
}

// A fact without its Japanese would show the English source; one whose translation lost a
// placeholder would show "%2" or lose a number.
TEST_F(JapaneseWordingTest, EveryFactHasItsOwnJapaneseWithEveryNumber)
{
    // Whole and decimal numbers: 1666 or 14.4 in the English must also be in the Japanese.
    const QRegularExpression kNumber(QStringLiteral("[0-9]+(\\.[0-9]+)?"));
    for (const TWording& fact : EveryFact()) {
        const QString english = fact.Words();
        const QString japanese = InJapanese(fact.Words);
        // Equal texts mean the catalogue has no Japanese for this fact.
        EXPECT_NE(japanese, english) << fact.Name << ": " << Words(english);
        // A %1 or %2 left over means an argument was not put in.
        EXPECT_FALSE(HasPlaceholder(english)) << fact.Name << ": " << Words(english);
        EXPECT_FALSE(HasPlaceholder(japanese)) << fact.Name << ": " << Words(japanese);
        for (const QRegularExpressionMatch& number : kNumber.globalMatch(english))
            EXPECT_TRUE(japanese.contains(number.captured())) << fact.Name << ": " << Words(number.captured()) << " in " << Words(japanese);
    }
}

// The table's finding stays English whatever the locale and the catalogue.
TEST_F(JapaneseWordingTest, TheTablesFindingStaysEnglish)
{
    // FindingInEnglish returns a std::string the catalogue never touches, so the table's column
    // reads alike in every locale, while FindingWords goes through the catalogue.
    EXPECT_EQ(Words(InJapanese([] { return QString::fromStdString(FindingInEnglish(TSchemeVerdict::WillOverflow)); })),
              "unstable: the run overflows");
    EXPECT_EQ(Words(InJapanese([] { return FindingWords(TSchemeVerdict::WillOverflow); })), "不安定: 計算があふれる");
}

// The remedy --check has always printed in Japanese for too few time steps; inputs named by the
// form's labels.
TEST_F(JapaneseWordingTest, RemedyNamesTheFormsLabels)
{
    TSchemeAnalysis a = Proposing(TRemedy::StableTimeDivisions);
    a.RemedyTimeDivisions = 4266;
    // The remedy names the input by the form's label, with 4266 put in.
    EXPECT_EQ(Words(InJapanese([&a] { return RemedyWords(a); })), "時間分割数 を 4266 以上に");
    EXPECT_EQ(Words(InJapanese([] { return InputShownName(TInputField::FlowRate); })), "流量 m3/h");
}

// The tooltip begins a sentence with a capital; a Japanese one has none to take, and shows the
// finding and the reason as they are.
TEST_F(JapaneseWordingTest, TooltipShowsTheJapaneseAsItIs)
{
    // For each finding without outlet swing, the detail must begin with the finding words
    // unchanged.
    for (int finding = 0; finding <= static_cast<int>(TRunFinding::Smooth); ++finding) {
        const TRunJudgement j = Judged(static_cast<TRunFinding>(finding), false);
        const QString detail = InJapanese([&j] { return RunDiagnosisWords(j).Detail; });
        // Both texts are made in Japanese, each with its own install of the catalogue.
        const QString said = InJapanese([&j] { return JudgementFindingWords(j); });
        EXPECT_TRUE(detail.startsWith(said)) << Words(detail);
    }
    // The same for each input fault: the detail begins with the reason.
    for (int fault = 1; fault <= static_cast<int>(TInputFault::LayerSpansOneSpacing); ++fault) {
        const TSchemeAnalysis a = FaultingWithTinyFigures(static_cast<TInputFault>(fault));
        const QString detail = InJapanese([&a] { return InputDiagnosisWords(a).Detail; });
        const QString said = InJapanese([&a] { return ReasonWords(a); });
        EXPECT_TRUE(detail.startsWith(said)) << Words(detail);
    }
}

// Thermocline: the temperature distribution in, and the efficiency of, a thermally stratified
// heat-storage tank charged through a pipe or a slot inlet. Run with --help for the two modes.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include <QApplication>
#include <QCoreApplication>

#include "cli/batch_run.h"
#include "cli/check_mode.h"
#include "cli/exit_status.h"
#include "cli/command_line.h"
#include "cli/compare_command.h"
#include "cli/cycle_command.h"
#include "cli/fit_command.h"
#include "cli/sweep_command.h"
#include "cli/desktop_folder.h"
#include "cli/headless_process.h"
#include "cli/help_text.h"
#include "platform/program_version.h"
#include "wording/ui_language.h"
#include "app/window_run.h"
#include "model/records/tank_parameters.h"
#include "model/records/tank_results.h"

namespace {

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Qt would abort without a display; say what works instead.
bool HasDisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM"); }

// The one parameter record and the one results record, for the life of the process.
struct TProgramRecords {
    TTankParameters Parameters;
    TTankResults Results;
};

// --check needs no display; in Japanese its finding, reason and remedy are worded as the status
// bar words them, through the translations a core application carries. English is the source
// text, which needs no application.
int RunCheckInUiLanguage(const std::filesystem::path& folder)
{
    if (UiLanguage() == TUiLanguage::English) return RunCheck(std::cout, std::cerr, folder);
    static int argc = 1;
    static char name[] = "thermocline";
    static char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    InstallUiTranslations(application);
    return RunCheck(std::cout, std::cerr, folder);
}

}  // namespace

int main(int argc, char** argv)
{
    TCommandLine command = ParseCommandLine(argc, argv);
    // A case named on the command line (the menu entry passes a file) stays the same file once the
    // desktop folder has become the working folder.
    if (!command.CasePath.empty()) command.CasePath = std::filesystem::absolute(command.CasePath).string();
    switch (command.Mode) {
    case TProgramMode::Help:
        std::cout << HelpText();
        return 0;
    case TProgramMode::Version:
        std::cout << VersionLine() << std::endl;
        return 0;
    case TProgramMode::Sweep:
        return RunSweepCommand(argc, argv);
    case TProgramMode::Fit:
        return RunFitCommand(argc, argv);
    case TProgramMode::Cycle:
        return RunCycleCommand(argc, argv);
    case TProgramMode::Compare:
        return RunCompareCommand(argc, argv);
    case TProgramMode::BadUsage:
        if (!command.Problem.empty()) std::cerr << "thermocline: " << command.Problem << std::endl;
        std::cerr << UsageLine() << std::endl;
        return exit_status::kUsage;
    case TProgramMode::Check:
        return RunCheckInUiLanguage(command.CasePath.empty() ? "." : command.CasePath);
    case TProgramMode::Batch:
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        KeepStandardErrorForReports();
        break;
    case TProgramMode::Window:
        if (!HasDisplay()) {
            std::cerr << "thermocline: no display to open the window on; --batch runs without one." << std::endl;
            return exit_status::kNoDisplay;
        }
        break;
    }

    QApplication application(argc, argv);
    InstallUiTranslations(application);
    if (command.DesktopFolder && !EnterDesktopFolder(DesktopFolder(), InstalledExampleFile()))
        std::cerr << "thermocline: cannot use " << DesktopFolder().toStdString() << "; working in the current folder." << std::endl;
    const auto records = std::make_unique<TProgramRecords>();
    if (command.Mode == TProgramMode::Batch)
        return RunBatch(records->Parameters, records->Results,
                        {command.ChartFile, command.CsvFile, command.ReportFile, command.CasePath.empty() ? "." : command.CasePath});
    return RunWindow(records->Parameters, records->Results, command.CasePath);
}

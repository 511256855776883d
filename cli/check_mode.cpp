/*
 * Runs the check mode. It loads ts.dat from the folder and refuses a load that failed or stopped
 * early. It then reads the values back as the window would show them, prints the scheme analysis
 * to out, and turns the verdict's severity into the exit status. Every refusal writes its reason
 * to err and returns kCheckUnreadable; out only ever receives the analysis lines.
 */
#include "cli/check_mode.h"

#include <string>
#include <vector>

#include "cli/exit_status.h"
#include "files/parameter_file.h"
#include "model/records/input_fields.h"
#include "model/diagnostics/scheme_analysis.h"
#include "platform/errors.h"
#include "command/input_phase.h"
#include "wording/check_lines.h"

namespace {

// Gives st, nd and rd for 1, 2 and 3 and th for any other number: 3 gives 3rd, 7 gives 7th.
std::string Ordinal(int number)
{
    const char* suffix = number == 1 ? "st" : number == 2 ? "nd" : number == 3 ? "rd" : "th";
    return std::to_string(number) + suffix;
}

// Where the reading of ts.dat stopped before its twelfth number, in one line.
std::string StopLine(const TParameterReadStop& stop)
{
    // stop.Number counts from 1, so the field is kInputFields at Number − 1: a stop before the 3rd
    // number names the record name of the field at index 2.
    const std::string number = Ordinal(stop.Number) + " number (" +
                               std::string(InputFieldInfo(kInputFields[std::size_t(stop.Number - 1)]).RecordName) + ")";
    // An empty Text means the file ran out at Line; otherwise Text is what stood where the reading
    // stopped.
    const std::string where = stop.Text.empty() ? "the file ends at line " + std::to_string(stop.Line)
                                                : "the reading stopped at line " + std::to_string(stop.Line) +
                                                      ", at '" + stop.Text + "'";
    return "ts.dat cannot be read as it stands: " + where + ", before the " + number;
}

}  // namespace

int RunCheck(std::ostream& out, std::ostream& err, const std::filesystem::path& folder)
{
    TTankParameters loaded;
    std::vector<std::string> statusLines;
    TParameterReadStop stop;
    // The status lines LoadParameters reports are collected and shown on err only when loading
    // fails.
    if (!LoadParameters(loaded, [&](const std::string& line) { statusLines.push_back(line); }, folder, &stop)) {
        for (const std::string& line : statusLines) err << line << "\n";
        return exit_status::kCheckUnreadable;
    }
    // What a stopped reading left in the record is not what the file says: judging it would blame
    // the zeros.
    if (stop.Stopped) {
        err << StopLine(stop) << "\n";
        return exit_status::kCheckUnreadable;
    }
    TTankParameters read;
    try {
        // The check judges the values as the window would display and re-read them, so a value
        // that does not survive that round trip throws EConvertError and counts as unreadable.
        read = ReadBackAsShown(loaded);
    } catch (const EConvertError& error) {
        err << error.Message() << "." << "\n";
        return exit_status::kCheckUnreadable;
    }

    const TSchemeAnalysis analysis = AnalyseScheme(read);
    out << CheckLines(read, analysis);
    out.flush();
    // Fine and Caution return at once; Fail breaks out to the kCheckWillFail return below.
    switch (SeverityOf(analysis.Verdict)) {
    case TSeverity::Fine: return exit_status::kDone;
    case TSeverity::Caution: return exit_status::kCheckCaution;
    case TSeverity::Fail: break;
    }
    return exit_status::kCheckWillFail;
}

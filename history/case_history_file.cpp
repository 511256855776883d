/*
 * Writes and reads a case's run history file. CaseHistoryText puts the format line first and then
 * one record per entry through EntryText. ParseCaseHistory checks that line and hands each "run"
 * line to ReadEntry, which walks THistoryLines to the record's "end" and checks each value as it
 * reads it. ReadCaseHistory loads the file through ReadWhole, with a size cap, before parsing.
 * FolderHoldsRun compares ts.out and ondo.out with the texts the run's results produce now.
 */
#include "history/case_history_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>

#include "files/atomic_text_file.h"
#include "files/result_files.h"

namespace {

// This must be the file's whole first line once its CR is dropped; any other first line rejects
// the file.
constexpr std::string_view kHistoryFormatLine = "thermocline run history 1";
// Far beyond any history a person keeps (a thousand runs of the finest grid, their outlets
// included, are about 150 MB);
// a larger file is no history of ours, and is not read into memory.
constexpr std::uintmax_t kLargestHistoryFile = 256u << 20;

// Values of an array that belong to a run of this grid: entries 0 .. TankDivisions.
std::size_t EntriesOf(const TTankParameters& params)
{
    // A grid out of range yields no entries, and ReadEntry reports it as a problem. Example: 50
    // divisions give 51 values, nodes 0 to 50.
    if (params.TankDivisions < 1 || params.TankDivisions > kMaxTankDivisions) return 0;
    return std::size_t(params.TankDivisions) + 1;
}

template <typename Number>
std::string NumberText(Number value)
{
    char text[64];
    // to_chars with no format gives floats in the shortest text that reads back to the same value,
    // and integers in plain decimal; 64 characters hold either.
    const auto result = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, result.ptr);
}

void AddValues(std::string& text, std::string_view key, const float* values, std::size_t count)
{
    text += key;
    for (std::size_t i = 0; i < count; ++i) text += ' ' + NumberText(values[i]);
    text += "\r\n";
}

// A memo line stays one line of the file whatever it holds.
std::string OneLine(std::string line)
{
    // A CR or LF left in would end the line early, and its tail would read as a line of its own: a
    // memo "ok\nend" would close the record.
    std::replace(line.begin(), line.end(), '\r', ' ');
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

std::string EntryText(const THistoryEntry& entry)
{
    const TTankParameters& p = entry.Run.Parameters;
    const TTankResults& r = entry.Run.Results;
    const TRunTally& t = entry.Run.Tally;
    // The record goes in the order run, made-by, time, memos, parameters, figures, tally,
    // snapshots, limit, heights, an optional outlet, then end. It reads back only when r.Snapshots
    // holds kSnapshotRows profiles and the tank divisions are in range, because ReadEntry demands
    // both.
    std::string text = "run " + NumberText(entry.Number) + "\r\n";
    text += "made-by " + OneLine(entry.MadeBy) + "\r\n";
    text += "time " + OneLine(entry.Time) + "\r\n";
    for (const std::string& line : entry.FiguresMemo) text += "memo " + OneLine(line) + "\r\n";
    text += "parameters";
    for (std::int32_t whole : {p.InletType, p.TankDivisions, p.TimeDivisions}) text += ' ' + NumberText(whole);
    for (float real : {p.InitialTemp, p.InletTemp, p.LimitTemp, p.FlowRate, p.TankVolume, p.WaterDepth, p.InletSize,
                       p.WeirWidth, p.Diffusivity})
        text += ' ' + NumberText(real);
    text += ' ' + NumberText(p.SnapshotInterval) + "\r\n";
    const float figures[] = {r.Ar_in, r.K, r.DepthRatio, r.LimitTheta, r.Qs, r.Eta1, r.Eta2};
    AddValues(text, "figures", figures, std::size(figures));
    text += "tally " + NumberText(t.StepsDone) + ' ' + NumberText(t.SnapshotsStored) + ' ' + NumberText(t.LimitStep) + ' ' +
            (t.InletFiguresStored ? "1" : "0") + "\r\n";
    const std::size_t entries = EntriesOf(p);
    for (const TStoredProfile& snapshot : r.Snapshots) AddValues(text, "snapshot", snapshot.data(), entries);
    AddValues(text, "limit", r.LimitProfile.data(), entries);
    AddValues(text, "heights", r.NodeHeights.data(), entries);
    // The outlet as the run recorded it: its time divisions, then step and θ of every sample.
    if (!entry.Run.Outlet.Samples.empty()) {
        // Written only when there are samples. The reader needs at least one pair, and steps that
        // are non-negative and strictly rising.
        text += "outlet " + NumberText(entry.Run.Outlet.TimeDivisions);
        for (const TOutletSample& sample : entry.Run.Outlet.Samples)
            text += ' ' + NumberText(sample.Step) + ' ' + NumberText(sample.Theta);
        text += "\r\n";
    }
    return text + "end\r\n";
}

// The file's lines one by one, CR LF or LF, each split into its key and the rest.
class THistoryLines {
public:
    explicit THistoryLines(std::string_view text) : rest_(text) {}

    // Cuts the next line at LF and drops one CR before it, so CR LF and LF read alike, and a final
    // LF adds no empty line. The key runs to the first space and the value is everything after it;
    // a line with no space is all key. Number counts from 1. Every view points into the caller's
    // text, which must outlive this object.
    bool Next()
    {
        if (rest_.empty()) return false;
        const std::size_t end = rest_.find('\n');
        std::string_view line = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++number_;
        const std::size_t space = line.find(' ');
        key_ = line.substr(0, space);
        value_ = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
        whole_ = line;
        return true;
    }
    std::string_view Key() const { return key_; }
    std::string_view Value() const { return value_; }
    std::string_view Whole() const { return whole_; }
    int Number() const { return number_; }

private:
    std::string_view rest_, key_, value_, whole_;
    int number_ = 0;
};

// Splits on single spaces. "1  2" gives "1", "", "2", and NumberIn then rejects the empty token. A
// single trailing space adds no token, and an empty value gives none.
std::vector<std::string_view> Tokens(std::string_view value)
{
    std::vector<std::string_view> tokens;
    while (!value.empty()) {
        const std::size_t space = value.find(' ');
        tokens.push_back(value.substr(0, space));
        value = space == std::string_view::npos ? std::string_view{} : value.substr(space + 1);
    }
    return tokens;
}

// A token read whole as a number of that type; none where it does not read.
template <typename Number>
std::optional<Number> NumberIn(std::string_view token)
{
    Number number{};
    const auto result = std::from_chars(token.data(), token.data() + token.size(), number);
    // The whole token must be consumed and must be in range. "+1", "1x" and, as a float, "1e99"
    // give nothing, because from_chars takes no leading '+'.
    if (token.empty() || result.ec != std::errc{} || result.ptr != token.data() + token.size()) return std::nullopt;
    return number;
}

// The space-separated numbers of a value; none where one does not read.
template <typename Number>
std::optional<std::vector<Number>> Numbers(std::string_view value)
{
    std::vector<Number> numbers;
    for (std::string_view token : Tokens(value)) {
        const std::optional<Number> number = NumberIn<Number>(token);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

// Three whole numbers (inlet, grid), nine reals, the snapshot interval.
bool ReadParameters(std::string_view value, TTankParameters& p)
{
    // Integers sit at tokens 0, 1, 2 and 12, and reals at tokens 3 to 11. Each field is stored as
    // soon as it reads, so a failure leaves p partly changed; ReadEntry then drops the whole
    // entry.
    const std::vector<std::string_view> tokens = Tokens(value);
    if (tokens.size() != 13) return false;
    std::int32_t* const wholes[] = {&p.InletType, &p.TankDivisions, &p.TimeDivisions, &p.SnapshotInterval};
    const std::size_t wholeAt[] = {0, 1, 2, 12};
    for (std::size_t i = 0; i < std::size(wholes); ++i) {
        const std::optional<std::int32_t> whole = NumberIn<std::int32_t>(tokens[wholeAt[i]]);
        if (!whole) return false;
        *wholes[i] = *whole;
    }
    float* const reals[] = {&p.InitialTemp, &p.InletTemp, &p.LimitTemp, &p.FlowRate,  &p.TankVolume,
                            &p.WaterDepth,  &p.InletSize, &p.WeirWidth, &p.Diffusivity};
    for (std::size_t i = 0; i < std::size(reals); ++i) {
        const std::optional<float> real = NumberIn<float>(tokens[3 + i]);
        if (!real) return false;
        *reals[i] = *real;
    }
    return true;
}

// The time divisions, then pairs of a step (from 0, rising) and its θ.
bool ReadOutlet(std::string_view value, TOutletSeries& outlet)
{
    const std::vector<std::string_view> tokens = Tokens(value);
    // An odd count of at least 3 means the time divisions plus whole pairs. Example: "100 0 0.5 10
    // 0.4" gives 100 divisions and the samples (0, 0.5) and (10, 0.4), while "100 10 0.5 10 0.4"
    // fails because 10 does not rise. Samples are built in a local, so the outlet is unchanged on
    // failure, and a second outlet line replaces the first.
    if (tokens.size() < 3 || tokens.size() % 2 == 0) return false;
    const std::optional<std::int32_t> timeDivisions = NumberIn<std::int32_t>(tokens[0]);
    if (!timeDivisions) return false;
    TOutletSeries read;
    read.TimeDivisions = *timeDivisions;
    for (std::size_t i = 1; i < tokens.size(); i += 2) {
        const std::optional<std::int32_t> step = NumberIn<std::int32_t>(tokens[i]);
        const std::optional<float> theta = NumberIn<float>(tokens[i + 1]);
        if (!step || !theta || *step < 0 || (!read.Samples.empty() && *step <= read.Samples.back().Step)) return false;
        read.Samples.push_back({*step, *theta});
    }
    outlet = std::move(read);
    return true;
}

// Holds either the entry or a problem carrying its line number; never both.
struct TEntryReading {
    std::optional<THistoryEntry> Entry;
    std::string Problem;
};

TEntryReading Problem(const THistoryLines& lines, const std::string& what)
{
    return {std::nullopt, "line " + std::to_string(lines.Number()) + ": " + what};
}

// One record, from its "run" line (already read) to its "end" line.
TEntryReading ReadEntry(THistoryLines& lines, const std::string& caseFolder)
{
    THistoryEntry entry;
    entry.CaseFolder = caseFolder;
    // The run line's value must be exactly one integer: "run 3" reads, but "run" and "run 3 4" do
    // not.
    const auto number = Numbers<int>(lines.Value());
    if (!number || number->size() != 1) return Problem(lines, "no run number");
    entry.Number = number->front();
    TTankParameters& p = entry.Run.Parameters;
    TTankResults& r = entry.Run.Results;
    TRunTally& t = entry.Run.Tally;
    // Repeated made-by, time, figures, tally, limit and heights lines overwrite the earlier ones.
    // Memo lines add. Snapshot lines fill rows in order, up to kSnapshotRows.
    bool parametersRead = false, figuresRead = false, tallyRead = false, limitRead = false, heightsRead = false;
    int snapshotsRead = 0;
    while (lines.Next()) {
        const std::string_view key = lines.Key();
        // Any text after "end" is ignored. The record needs parameters, figures, tally, limit,
        // heights and exactly kSnapshotRows snapshots; memos and the outlet may be missing.
        if (key == "end") {
            if (!parametersRead || !figuresRead || !tallyRead || snapshotsRead != kSnapshotRows || !limitRead || !heightsRead)
                return Problem(lines, "the run ends before its record is whole");
            // The verdict and the judgement are worked out again from what the run read and stored.
            THistoryEntry made = MakeHistoryEntry(entry.Number, std::move(entry.Time), caseFolder, entry.Run);
            // MadeBy and FiguresMemo are not passed to MakeHistoryEntry, so they are carried over
            // here.
            made.MadeBy = std::move(entry.MadeBy);
            made.FiguresMemo = std::move(entry.FiguresMemo);
            return {std::move(made), {}};
        }
        if (key == "made-by") entry.MadeBy = std::string(lines.Value());
        else if (key == "time") entry.Time = std::string(lines.Value());
        else if (key == "memo") entry.FiguresMemo.emplace_back(lines.Value());
        else if (key == "parameters") {
            if (!ReadParameters(lines.Value(), p)) return Problem(lines, "the parameters are not thirteen numbers");
            if (EntriesOf(p) == 0) return Problem(lines, "the tank divisions are outside 1 to 1000");
            parametersRead = true;
        } else if (key == "figures") {
            const auto figures = Numbers<float>(lines.Value());
            if (!figures || figures->size() != 7) return Problem(lines, "the figures are not seven numbers");
            float* const fields[] = {&r.Ar_in, &r.K, &r.DepthRatio, &r.LimitTheta, &r.Qs, &r.Eta1, &r.Eta2};
            for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i] = (*figures)[i];
            figuresRead = true;
        } else if (key == "tally") {
            const auto tally = Numbers<std::int32_t>(lines.Value());
            // The count of stored snapshots must lie in 0 to kSnapshotRows; the other three
            // numbers are taken as they are.
            if (!tally || tally->size() != 4 || (*tally)[1] < 0 || (*tally)[1] > kSnapshotRows)
                return Problem(lines, "the tally is not four numbers");
            t.StepsDone = (*tally)[0];
            t.SnapshotsStored = (*tally)[1];
            t.LimitStep = (*tally)[2];
            t.InletFiguresStored = (*tally)[3] != 0;
            tallyRead = true;
        } else if (key == "snapshot" || key == "limit" || key == "heights") {
            // A profile's length comes from the tank divisions, so it can be neither checked nor
            // placed before the parameters line.
            if (!parametersRead) return Problem(lines, "a profile before the parameters");
            if (key == "snapshot" && snapshotsRead == kSnapshotRows) return Problem(lines, "more than five snapshots");
            const auto values = Numbers<float>(lines.Value());
            if (!values || values->size() != EntriesOf(p)) return Problem(lines, "not one number per node of the grid");
            float* target = key == "limit"     ? r.LimitProfile.data()
                            : key == "heights" ? r.NodeHeights.data()
                                               : r.Snapshots[std::size_t(snapshotsRead++)].data();
            std::copy(values->begin(), values->end(), target);
            limitRead = limitRead || key == "limit";
            heightsRead = heightsRead || key == "heights";
        } else if (key == "outlet") {
            // Optional: a run kept before the outlet was recorded has none.
            if (!ReadOutlet(lines.Value(), entry.Run.Outlet)) return Problem(lines, "the outlet is not steps and values in step order");
        } else {
            // Any other key ends the reading, and that includes a blank line inside a record. The
            // message shows at most 40 characters of the key.
            return Problem(lines, "'" + std::string(key.substr(0, 40)) + "' is no part of a run");
        }
    }
    return Problem(lines, "the file ends inside a run");
}

std::optional<std::string> ReadWhole(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A missing file, a size error or a file over 256 MiB gives nothing before any read. The file
    // is read in binary, so CR LF pairs reach the parser unchanged.
    if (error || size > kLargestHistoryFile) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

}  // namespace

std::filesystem::path CaseHistoryFile(const std::filesystem::path& caseFolder)
{
    return caseFolder / "thermocline-history.txt";
}

std::string CaseHistoryText(const std::vector<THistoryEntry>& entries)
{
    std::string text = std::string(kHistoryFormatLine) + "\r\n";
    for (const THistoryEntry& entry : entries) text += EntryText(entry);
    return text;
}

TCaseHistory ParseCaseHistory(std::string_view text, const std::string& caseFolder)
{
    TCaseHistory history;
    // Found is set even when the text then fails, so a broken history can be told from a missing
    // one. On the first problem, the entries read so far are kept along with it.
    history.Found = true;
    THistoryLines lines(text);
    if (!lines.Next() || lines.Whole() != kHistoryFormatLine) {
        history.Problem = "line 1: not a run history of this program";
        return history;
    }
    while (lines.Next()) {
        // Blank lines between records are passed over; inside a record, ReadEntry rejects them.
        if (lines.Whole().empty()) continue;
        if (lines.Key() != "run") {
            history.Problem = "line " + std::to_string(lines.Number()) + ": a run record must begin with 'run'";
            return history;
        }
        TEntryReading reading = ReadEntry(lines, caseFolder);
        if (!reading.Entry) {
            history.Problem = std::move(reading.Problem);
            return history;
        }
        history.Entries.push_back(std::move(*reading.Entry));
    }
    return history;
}

TCaseHistory ReadCaseHistory(const std::filesystem::path& caseFolder)
{
    const std::filesystem::path file = CaseHistoryFile(caseFolder);
    std::error_code error;
    // No file, or an error while asking, gives a default history: not found, with no entries and
    // no problem.
    if (!std::filesystem::exists(file, error)) return {};
    const std::optional<std::string> text = ReadWhole(file);
    if (!text) {
        TCaseHistory unreadable;
        unreadable.Found = true;
        unreadable.Problem = "the file cannot be read";
        return unreadable;
    }
    return ParseCaseHistory(*text, caseFolder.string());
}

bool WriteCaseHistory(const std::filesystem::path& caseFolder, const std::vector<THistoryEntry>& entries)
{
    return ReplaceTextFile(CaseHistoryFile(caseFolder), CaseHistoryText(entries), nullptr);
}

bool FolderHoldsRun(const std::filesystem::path& caseFolder, const TFinishedRun& run)
{
    const std::optional<std::string> figures = ReadWhole(caseFolder / "ts.out");
    const std::optional<std::string> profiles = ReadWhole(caseFolder / "ondo.out");
    // The files are compared byte for byte, and a missing, unreadable or oversized file gives
    // false.
    return figures && profiles && *figures == FiguresFileText(run.Results) &&
           *profiles == ProfilesFileText(run.Parameters, run.Results);
}

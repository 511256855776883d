#include "fit/measurement_csv.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

std::string Where(int line, int column)
{
    if (line == 0) return "";
    return "line " + std::to_string(line) + (column > 0 ? ", column " + std::to_string(column) : "") + ": ";
}

std::string_view Trimmed(std::string_view cell)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!cell.empty() && blank(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && blank(cell.back())) cell.remove_suffix(1);
    // Some loggers quote every header cell.
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') cell = cell.substr(1, cell.size() - 2);
    return cell;
}

std::vector<std::string_view> Cells(std::string_view line)
{
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        cells.push_back(Trimmed(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) return cells;
        start = comma + 1;
    }
}

// A finite decimal that fills the whole cell; "1e-3" and a leading '+' included.
std::optional<double> Number(std::string_view cell)
{
    if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (cell.empty() || error != std::errc() || end != cell.data() + cell.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The cell as the message shows it: the first characters, control characters as '?' so that the
// message stays one line.
std::string Quoted(std::string_view cell)
{
    constexpr std::size_t kShown = 20;
    std::string shown(cell.substr(0, kShown));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return "\"" + shown + (cell.size() > kShown ? "…" : "") + "\"";
}

class TLines {
public:
    explicit TLines(std::string_view text) : rest_(text)
    {
        if (rest_.substr(0, 3) == "\xEF\xBB\xBF") rest_.remove_prefix(3);
    }

    bool Next(std::string_view& line)
    {
        if (rest_.empty()) return false;
        const std::size_t end = rest_.find('\n');
        line = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++number_;
        return true;
    }

    int Number() const { return number_; }

private:
    std::string_view rest_;
    int number_ = 0;
};

void ReadHeader(TLines& lines, TMeasurements& measurements)
{
    std::string_view line;
    if (!lines.Next(line) || Trimmed(line).empty())
        throw EMeasurementFile(1, 1, "no header row; the first line names the columns: time_h, then each sensor's height in m");
    const std::vector<std::string_view> cells = Cells(line);
    if (cells.front() != "time_h")
        throw EMeasurementFile(1, 1, Quoted(cells.front()) + " where the header row begins with time_h");
    for (std::size_t c = 1; c < cells.size(); ++c) {
        const int column = static_cast<int>(c) + 1;
        const std::optional<double> height = Number(cells[c]);
        if (!height)
            throw EMeasurementFile(1, column, Quoted(cells[c]) + " is no height: a sensor's column is headed by its height above the tank bottom in m");
        measurements.Sensors.push_back({std::string(cells[c]), *height, column});
    }
    if (measurements.Sensors.empty()) throw EMeasurementFile(1, 2, "no sensor column after time_h");
}

void ReadRow(int lineNumber, std::string_view line, TMeasurements& measurements)
{
    const std::vector<std::string_view> cells = Cells(line);
    const std::size_t sensors = measurements.Sensors.size();
    for (std::size_t c = sensors + 1; c < cells.size(); ++c)
        if (!cells[c].empty())
            throw EMeasurementFile(lineNumber, static_cast<int>(c) + 1,
                                   Quoted(cells[c]) + " beyond the last sensor column of the header row");
    const std::optional<double> time = Number(cells.front());
    if (cells.front().empty()) throw EMeasurementFile(lineNumber, 1, "no time: each row begins with the hours since charging began");
    if (!time) throw EMeasurementFile(lineNumber, 1, Quoted(cells.front()) + " is no time in hours");
    if (*time < 0) throw EMeasurementFile(lineNumber, 1, "time " + std::string(cells.front()) + " h lies before charging began");
    for (std::size_t s = 0; s < sensors && s + 1 < cells.size(); ++s) {
        const std::string_view cell = cells[s + 1];
        if (cell.empty()) continue;
        const std::optional<double> temperature = Number(cell);
        if (!temperature)
            throw EMeasurementFile(lineNumber, static_cast<int>(s) + 2, Quoted(cell) + " is no temperature in °C");
        measurements.Readings.push_back({*time, static_cast<int>(s), *temperature, lineNumber});
    }
}

}  // namespace

EMeasurementFile::EMeasurementFile(int line, int column, const std::string& reason)
    : Exception(Where(line, column) + reason), Line(line), Column(column)
{
}

TMeasurements ParseMeasurementCsv(std::string_view text)
{
    TMeasurements measurements;
    TLines lines(text);
    ReadHeader(lines, measurements);
    std::string_view line;
    while (lines.Next(line)) {
        if (Trimmed(line).empty()) continue;  // a blank line, often the last
        ReadRow(lines.Number(), line, measurements);
    }
    if (measurements.Readings.empty())
        throw EMeasurementFile(lines.Number() + 1, 2, "no temperature reading after the header row");
    return measurements;
}

TMeasurements ReadMeasurementFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in || std::filesystem::is_directory(file)) throw EMeasurementFile(0, 0, file.string() + ": cannot be read");
    const std::string text(std::istreambuf_iterator<char>(in), {});
    return ParseMeasurementCsv(text);
}

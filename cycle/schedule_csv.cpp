#include "cycle/schedule_csv.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace {

constexpr int kDurationCell = 1, kDirectionCell = 2, kFlowCell = 3, kTemperatureCell = 4;

std::string_view Trimmed(std::string_view cell)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!cell.empty() && blank(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && blank(cell.back())) cell.remove_suffix(1);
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

std::optional<double> Number(std::string_view cell)
{
    if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (cell.empty() || error != std::errc() || end != cell.data() + cell.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The cell as a one-line message shows it: its first characters, control characters as '?', never
// cut inside a UTF-8 character.
std::string Shown(std::string_view cell)
{
    constexpr std::size_t kShown = 20;
    std::size_t cut = std::min(cell.size(), kShown);
    while (cut < cell.size() && cut > 0 && (static_cast<unsigned char>(cell[cut]) & 0xC0) == 0x80) --cut;
    std::string shown(cell.substr(0, cut));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return shown + (cell.size() > kShown ? "…" : "");
}

bool IsHeader(const std::vector<std::string_view>& cells)
{
    return cells.size() == 4 && cells[0] == "duration_h" && cells[1] == "direction" && cells[2] == "flow_m3_per_h" &&
           cells[3] == "inlet_temp_degC";
}

TPhase ReadRow(int line, const std::vector<std::string_view>& cells)
{
    const auto cell = [&](int number) { return number <= int(cells.size()) ? cells[number - 1] : std::string_view(); };
    for (int c = kTemperatureCell + 1; c <= int(cells.size()); ++c)
        if (!cell(c).empty()) throw EScheduleFile(TScheduleFault::CellBeyondRow, line, c, Shown(cell(c)));

    TPhase phase;
    phase.Line = line;
    const std::optional<double> duration = Number(cell(kDurationCell));
    if (!duration) throw EScheduleFile(TScheduleFault::NoDuration, line, kDurationCell, Shown(cell(kDurationCell)));
    if (!(*duration > 0))
        throw EScheduleFile(TScheduleFault::DurationNotPositive, line, kDurationCell, Shown(cell(kDurationCell)));
    phase.DurationHours = *duration;

    if (cells.size() < 2) throw EScheduleFile(TScheduleFault::MissingCell, line, kDirectionCell);
    const std::string_view direction = cell(kDirectionCell);
    if (direction == "charge") phase.Direction = TDirection::Charge;
    else if (direction == "discharge") phase.Direction = TDirection::Discharge;
    else if (direction == "idle") phase.Direction = TDirection::Idle;
    else throw EScheduleFile(TScheduleFault::UnknownDirection, line, kDirectionCell, Shown(direction));

    if (phase.Direction == TDirection::Idle) {
        for (int c : {kFlowCell, kTemperatureCell})
            if (!cell(c).empty()) throw EScheduleFile(TScheduleFault::FlowOnIdle, line, c, Shown(cell(c)));
        return phase;
    }
    if (cells.size() < 4) throw EScheduleFile(TScheduleFault::MissingCell, line, int(cells.size()) + 1);
    const std::optional<double> flow = Number(cell(kFlowCell));
    if (!flow) throw EScheduleFile(TScheduleFault::NoFlow, line, kFlowCell, Shown(cell(kFlowCell)));
    if (!(*flow > 0)) throw EScheduleFile(TScheduleFault::FlowNotPositive, line, kFlowCell, Shown(cell(kFlowCell)));
    phase.FlowM3PerH = *flow;
    const std::optional<double> temperature = Number(cell(kTemperatureCell));
    if (!temperature)
        throw EScheduleFile(TScheduleFault::NoTemperature, line, kTemperatureCell, Shown(cell(kTemperatureCell)));
    if (!(*temperature >= 0 && *temperature <= 100))
        throw EScheduleFile(TScheduleFault::TemperatureOutOfRange, line, kTemperatureCell, Shown(cell(kTemperatureCell)));
    phase.InletTempDegC = *temperature;
    return phase;
}

}  // namespace

EScheduleFile::EScheduleFile(TScheduleFault fault, int line, int cell, std::string text)
    : Exception("EScheduleFile"), Fault(fault), Line(line), Cell(cell), Text(std::move(text))
{
}

const char* DirectionName(TDirection direction)
{
    switch (direction) {
    case TDirection::Charge: return "charge";
    case TDirection::Discharge: return "discharge";
    case TDirection::Idle: return "idle";
    }
    return "";
}

TSchedule ParseScheduleCsv(std::string_view text)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    TSchedule schedule;
    int line = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view row = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        ++line;
        if (Trimmed(row).empty()) continue;
        const std::vector<std::string_view> cells = Cells(row);
        if (schedule.empty() && IsHeader(cells)) continue;
        schedule.push_back(ReadRow(line, cells));
    }
    if (schedule.empty()) throw EScheduleFile(TScheduleFault::NoPhase, line + 1, 0);
    return schedule;
}

TPhase ReadScheduleRow(int line, const std::vector<std::string>& cells)
{
    std::vector<std::string_view> trimmed;
    for (const std::string& cell : cells) trimmed.push_back(Trimmed(cell));
    return ReadRow(line, trimmed);
}

std::string ScheduleCsvText(const TSchedule& schedule)
{
    const auto shortest = [](double value) {
        char buffer[32];
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    };
    std::string text = "duration_h,direction,flow_m3_per_h,inlet_temp_degC\r\n";
    for (const TPhase& phase : schedule) {
        text += shortest(phase.DurationHours) + "," + DirectionName(phase.Direction) + ",";
        if (phase.Direction != TDirection::Idle) text += shortest(phase.FlowM3PerH) + "," + shortest(phase.InletTempDegC);
        else text += ",";
        text += "\r\n";
    }
    return text;
}

TSchedule ReadScheduleFile(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::error_code error;
    if (!in || std::filesystem::is_directory(file, error)) throw EScheduleFile(TScheduleFault::Unreadable, 0, 0, file);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    return ParseScheduleCsv(text);
}

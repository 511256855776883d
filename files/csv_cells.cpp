/*
 * Breaks CSV text into lines and cells and reads numbers from it. TCsvLines hands out lines after
 * dropping a BOM and the line ends. CsvCells splits each line at every comma and trims each cell.
 * CsvNumber parses a single cell. CsvShown shortens a cell so a message can quote it.
 */
#include "files/csv_cells.h"

#include <algorithm>
#include <charconv>
#include <cmath>

std::string_view CsvTrimmed(std::string_view cell)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!cell.empty() && blank(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && blank(cell.back())) cell.remove_suffix(1);
    // Blanks are trimmed first, so ` "5" ` becomes 5. Only one pair of quotes goes, `""` becomes
    // empty, and a lone `"` stays.
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') cell = cell.substr(1, cell.size() - 2);
    return cell;
}

std::vector<std::string_view> CsvCells(std::string_view line)
{
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        // The last cell runs to the end; "a,,b," gives "a", "", "b", "".
        cells.push_back(CsvTrimmed(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) return cells;
        start = comma + 1;
    }
}

std::optional<double> CsvNumber(std::string_view cell)
{
    // from_chars takes no leading '+', so one is dropped here; a lone "+" is then empty and
    // refused.
    if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The isfinite test refuses "inf" and "nan", which from_chars accepts.
    if (cell.empty() || error != std::errc() || end != cell.data() + cell.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string CsvShown(std::string_view cell)
{
    constexpr std::size_t kShown = 20;
    std::size_t cut = std::min(cell.size(), kShown);
    while (cut < cell.size() && cut > 0 && (static_cast<unsigned char>(cell[cut]) & 0xC0) == 0x80) --cut;
    std::string shown(cell.substr(0, cut));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    // The ellipsis depends on the cell's length, not on where the cut landed.
    return shown + (cell.size() > kShown ? "…" : "");
}

TCsvLines::TCsvLines(std::string_view text) : rest_(text)
{
    // These are the three bytes of the UTF-8 BOM.
    if (rest_.substr(0, 3) == "\xEF\xBB\xBF") rest_.remove_prefix(3);
}

bool TCsvLines::Next(std::string_view& line)
{
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    // A final '\n' leaves rest_ empty, so "a\nb\n" gives two lines, not three.
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number_;
    return true;
}

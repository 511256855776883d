// Reading the CSV files people bring (a logger's measurements, a schedule typed in a spreadsheet):
// lines, cells, numbers, and a cell as one line of a message can show it. Comma-separated, '.'
// decimals, UTF-8 with or without BOM, CR LF or LF; no quoted commas.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The cell without the blanks around it and without the quotes some loggers put around every cell.
std::string_view CsvTrimmed(std::string_view cell);

// The line's cells, each trimmed; an empty line is one empty cell.
std::vector<std::string_view> CsvCells(std::string_view line);

// A finite decimal that fills the whole cell; "1e-3" and a leading '+' included.
std::optional<double> CsvNumber(std::string_view cell);

// The cell as a one-line message can show it: the first characters, control characters as '?'.
// A cut never splits a UTF-8 character: the message is text.
std::string CsvShown(std::string_view cell);

// The text's lines one by one, after a BOM, without their line ends, numbered from 1.
class TCsvLines {
public:
    explicit TCsvLines(std::string_view text);
    // False after the last line.
    bool Next(std::string_view& line);
    // The number of the line Next gave last; 0 before the first.
    int Number() const { return number_; }

private:
    std::string_view rest_;
    int number_ = 0;
};

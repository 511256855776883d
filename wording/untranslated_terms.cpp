/*
 * Decides which ASCII words may stay untranslated beside translated text, and picks out the rest
 * from a string. IsUntranslatedTerm accepts input field names, column names taken from the CSV
 * headers the program writes, and a fixed list of symbols, units and formats. EnglishWordsIn scans
 * text for runs of ASCII letters, digits and underscores and keeps, in order, each run with two
 * letters or more that is no such term.
 */
#include "wording/untranslated_terms.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "history/run_history.h"
#include "model/records/input_fields.h"
#include "study/sweep_csv.h"

namespace {

// Symbols, units, file names and formats, and names the program writes as keys.
constexpr std::string_view kTermsAsTheyAre[] = {
    "Ar_in", "Qs", "Eta1", "Eta2", "DepthRatio", "LimitTheta", "Co", "Pe", "dt", "dz", "RMSE", "SSE", "min", "max",
    "kWh", "m3", "m2", "mm", "kg", "W", "Hz", "ms", "ts", "dat", "out", "ondo", "csv", "CSV", "png", "PNG", "pdf", "PDF",
    "svg", "SVG", "Thermocline", "thermocline", "sweep", "fit", "cycle", "Ctrl", "Esc", "OK"};

// The columns of the CSV tables the program writes and the study's table shows as they are.
bool IsCsvColumn(std::string_view word)
{
    // Built once, on the first call, from the header of the sweep CSV and from the CSV of an empty
    // history.
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> names;
        for (const std::string& header : {SweepCsvHeader(true), HistoryCsv({})}) {
            // Only the text up to the first CR or LF is the header row.
            const std::string line = header.substr(0, header.find_first_of("\r\n"));
            // The `<=` lets the last field be taken, including an empty one after a trailing
            // comma: "a,b," yields "a", "b" and "".
            for (std::size_t at = 0; at <= line.size();) {
                const std::size_t comma = std::min(line.find(',', at), line.size());
                names.push_back(line.substr(at, comma - at));
                at = comma + 1;
            }
        }
        return names;
    }();
    return std::find(columns.begin(), columns.end(), word) != columns.end();
}

bool IsInputName(std::string_view word)
{
    for (TInputField field : kInputFields)
        if (InputFieldName(field) == word) return true;
    return false;
}

bool IsAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

}  // namespace

bool IsUntranslatedTerm(std::string_view word)
{
    return IsInputName(word) || IsCsvColumn(word) || std::find(std::begin(kTermsAsTheyAre), std::end(kTermsAsTheyAre), word) != std::end(kTermsAsTheyAre);
}

QStringList EnglishWordsIn(const QString& text)
{
    QStringList words;
    QString word;
    int letters = 0;
    const auto flush = [&] {
        // Runs with fewer than two ASCII letters are dropped, e.g. "x2" or "10".
        if (letters >= 2 && !IsUntranslatedTerm(word.toStdString())) words << word;
        word.clear();
        letters = 0;
    };
    for (const QChar c : text) {
        // Only ASCII letters and digits join a word, so a full-width digit or any kana ends it.
        if (IsAsciiLetter(c) || (c.isDigit() && c.unicode() < 128) || c == u'_') {
            word += c;
            if (IsAsciiLetter(c)) ++letters;
        } else {
            flush();
        }
    }
    flush();
    return words;
}

#include "wording/untranslated_terms.h"

#include <algorithm>
#include <iterator>

#include "model/records/input_fields.h"

namespace {

// Symbols, units, file names and formats, and names the program writes as keys.
constexpr std::string_view kTermsAsTheyAre[] = {
    "Ar_in", "Qs", "Eta1", "Eta2", "DepthRatio", "LimitTheta", "Co", "Pe", "dt", "dz", "RMSE", "SSE", "min", "max",
    "kWh", "m3", "m2", "mm", "kg", "W", "Hz", "ms", "ts", "dat", "out", "ondo", "csv", "CSV", "png", "PNG", "pdf", "PDF",
    "svg", "SVG", "Thermocline", "thermocline", "sweep", "fit", "cycle", "limit_time_h", "limit_step", "verdict",
    "judgement", "case", "Ctrl", "Esc", "OK",
    // the study's table: the sweep's CSV columns
    "status", "message", "finding", "courant", "diffusion_number", "cell_peclet", "growth_decades", "theta_min", "theta_max"};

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
    return IsInputName(word) || std::find(std::begin(kTermsAsTheyAre), std::end(kTermsAsTheyAre), word) != std::end(kTermsAsTheyAre);
}

QStringList EnglishWordsIn(const QString& text)
{
    QStringList words;
    QString word;
    int letters = 0;
    const auto flush = [&] {
        if (letters >= 2 && !IsUntranslatedTerm(word.toStdString())) words << word;
        word.clear();
        letters = 0;
    };
    for (const QChar c : text) {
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

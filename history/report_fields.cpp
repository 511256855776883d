/*
 * Keeps a case's report fields as "name: value" lines, one per field. The kReportFieldKeys table
 * pairs each key with its member, and both reading and writing go through it, so the file's lines
 * come in the table's order.
 */
#include "history/report_fields.h"

#include <array>
#include <fstream>
#include <iterator>
#include <utility>

#include "files/atomic_text_file.h"

namespace {

using TFieldMember = std::string TReportFields::*;

constexpr std::array<std::pair<std::string_view, TFieldMember>, 4> kReportFieldKeys = {{
    {"project", &TReportFields::Project},
    {"client", &TReportFields::Client},
    {"author", &TReportFields::Author},
    {"checker", &TReportFields::Checker},
}};

std::string FieldOnOneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

std::filesystem::path ReportFieldsFile(const std::filesystem::path& caseFolder) { return caseFolder / "report_fields.txt"; }

TReportFields ReadReportFields(const std::filesystem::path& caseFolder)
{
    TReportFields fields;
    std::ifstream in(ReportFieldsFile(caseFolder), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Each line is cut at its first colon, and one space after the colon is dropped. So
        // "project: a:b" gives "a:b", and a value written as " x" reads back as " x". Keys match
        // exactly. Lines with no colon or an unknown key are skipped, and a repeated key keeps its
        // last value. A missing file reads as no lines.
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string_view key(line.data(), colon);
        std::string value = line.substr(colon + 1);
        if (!value.empty() && value.front() == ' ') value.erase(0, 1);
        for (const auto& [name, member] : kReportFieldKeys)
            if (key == name) fields.*member = value;
    }
    return fields;
}

std::string ReportFieldsText(const TReportFields& fields)
{
    std::string text;
    for (const auto& [name, member] : kReportFieldKeys) text += std::string(name) + ": " + FieldOnOneLine(fields.*member) + "\n";
    return text;
}

bool WriteReportFields(const std::filesystem::path& caseFolder, const TReportFields& fields)
{
    return ReplaceTextFile(ReportFieldsFile(caseFolder), ReportFieldsText(fields), nullptr);
}

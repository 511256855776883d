// Who a case's report is for and by whom: the project, the client, the author and the checker,
// typed once per case and kept in its folder beside ts.dat, so that every report of the case's
// runs is headed alike, whoever prints it and from which window.
#pragma once

#include <filesystem>
#include <string>

struct TReportFields {
    std::string Project;
    std::string Client;
    std::string Author;
    std::string Checker;

    bool operator==(const TReportFields&) const = default;
};

// "report_fields.txt" in the case folder.
std::filesystem::path ReportFieldsFile(const std::filesystem::path& caseFolder);

// The fields the folder keeps; all empty when it keeps none or its file does not read. Lines
// "project: …", "client: …", "author: …", "checker: …" in any order; others are passed over.
TReportFields ReadReportFields(const std::filesystem::path& caseFolder);

// The file's text: one line per field, in the order above, UTF-8, LF. A line break typed into a
// field becomes a space, since each field is one line.
std::string ReportFieldsText(const TReportFields& fields);

// Replaces the folder's file whole or not at all; false when it could not be written.
bool WriteReportFields(const std::filesystem::path& caseFolder, const TReportFields& fields);

/*
 * Resolves a folder or file path into a case and reports on its parameter file. CaseAt normalises
 * the path and splits it into folder and optional file. ParameterFileProblem reads the file and
 * turns where its reading stopped into a sentence. TsDatHoldsOtherValues compares the folder's
 * ts.dat with a record field by field.
 */
#include "files/case_folder.h"

#include <system_error>

#include "files/parameter_file.h"
#include "model/records/input_fields.h"

namespace {

std::string OrdinalNumber(int number)
{
    const char* suffix = number == 1 ? "st" : number == 2 ? "nd" : number == 3 ? "rd" : "th";
    return std::to_string(number) + suffix;
}

}  // namespace

// With no other file named, the folder's ts.dat is read.
std::filesystem::path TCaseLocation::FileRead() const { return ParameterFile.empty() ? ParameterFileIn(Folder) : ParameterFile; }

TCaseLocation CaseAt(const std::filesystem::path& folderOrFile)
{
    std::error_code error;
    std::filesystem::path named = std::filesystem::absolute(folderOrFile, error).lexically_normal();
    // If the path cannot be made absolute, it is used as given.
    if (error) named = folderOrFile;
    // A directory, or a path ending in a separator, is itself the folder.
    if (std::filesystem::is_directory(named, error) || !named.has_filename()) return {named, {}};
    // A file named ts.dat leaves ParameterFile empty, so FileRead still reaches that same file.
    if (named.filename() == ParameterFileIn({}).filename()) return {named.parent_path(), {}};
    return {named.parent_path(), named};
}

std::string ParameterFileProblem(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return "there is no such file";
    if (!std::filesystem::is_regular_file(file, error)) return "it is not a file";
    TTankParameters read;
    TParameterReadStop stop;
    if (!LoadParameterFile(read, nullptr, file, &stop)) return "it cannot be opened for reading";
    // The whole file was read, so the empty string means no problem.
    if (!stop.Stopped) return "";
    // Stop numbers start at 1, so number 4 names kInputFields[3] as "the 4th number (…)".
    const std::string number = "the " + OrdinalNumber(stop.Number) + " number (" +
                               std::string(InputFieldInfo(kInputFields[std::size_t(stop.Number - 1)]).RecordName) + ")";
    // Empty text means the reader reached the end of the file.
    if (stop.Text.empty()) return "it ends at line " + std::to_string(stop.Line) + ", before " + number;
    return "its line " + std::to_string(stop.Line) + " holds '" + stop.Text + "' where " + number + " belongs";
}

bool TsDatHoldsOtherValues(const std::filesystem::path& folder, const TTankParameters& record)
{
    TTankParameters there;
    // An unreadable ts.dat counts as holding no other values.
    if (!LoadParameters(there, nullptr, folder)) return false;
    // Fields are compared as their texts, not as raw numbers.
    for (TInputField field : kInputFields)
        if (InputValueText(there, field) != InputValueText(record, field)) return true;
    return false;
}

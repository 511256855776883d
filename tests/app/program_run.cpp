/*
 * Runs the built program as a child process in a temporary folder and collects its exit code and
 * its stdout and stderr, both split into lines and as raw bytes. Failures are reported through
 * gtest without stopping the test.
 */
#include "program_run.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <QProcess>

#include <gtest/gtest.h>

std::vector<std::string> OutputLines(const QByteArray& bytes)
{
    std::vector<std::string> lines;
    for (const QByteArray& line : bytes.split('\n')) lines.push_back(line.toStdString());
    // Splitting "a\nb\n" gives "a", "b" and "": the last empty piece is dropped, so output ending
    // in a newline yields two lines. A '\r' before each '\n' stays in the line.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

TProgramRun RunProgram(const std::filesystem::path& folder, const QStringList& arguments,
                       std::optional<QProcessEnvironment> environment)
{
    QProcess program;
    program.setWorkingDirectory(QString::fromStdString(folder.string()));
    if (environment) program.setProcessEnvironment(*environment);
    program.start(QStringLiteral(THERMOCLINE_PROGRAM), arguments);
    // On timeout the child is killed and waited for so it does not outlive the test; the returned
    // run keeps ExitCode -1 and empty output.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        ADD_FAILURE() << "the program did not finish";
        return {};
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    const QByteArray out = program.readAllStandardOutput();
    const QByteArray err = program.readAllStandardError();
    return {program.exitCode(), OutputLines(out), OutputLines(err), out.toStdString(), err.toStdString()};
}

TTestFolder::TTestFolder()
{
    // mkdtemp replaces the XXXXXX in place, so the pattern becomes the created folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "thermocline-run-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
    path_ = pattern;
}

TTestFolder::~TTestFolder()
{
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ignored);
}

void TTestFolder::Write(const std::string& name, const std::string& content) const
{
    std::ofstream(path_ / name, std::ios::binary) << content;
}

std::string TTestFolder::Read(const std::string& name) const { return ReadBytes(path_ / name); }

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadGolden(const std::filesystem::path& file)
{
    std::string content = ReadBytes(file);
    if (content.empty()) ADD_FAILURE() << "no golden file " << file;
    return content;
}

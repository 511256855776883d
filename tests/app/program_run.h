// The built program run as a separate process in a folder of its own, for the tests of its
// command-line modes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QProcessEnvironment>
#include <QStringList>

struct TProgramRun {
    int ExitCode = -1;
    std::vector<std::string> Out;
    std::vector<std::string> Err;
    std::string OutBytes;  // stdout as written, for comparing with a golden file
    std::string ErrBytes;
};

std::vector<std::string> OutputLines(const QByteArray& bytes);

// Runs the program with `arguments` in `folder` (in `environment`, else the test's own) and waits
// for it, a minute at most.
TProgramRun RunProgram(const std::filesystem::path& folder, const QStringList& arguments,
                       std::optional<QProcessEnvironment> environment = {});

// A fresh folder, removed with all it holds at the end of the test.
// A file's whole content, byte for byte; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& file);

// A golden file's content. A missing or empty one fails the test: two empty texts are equal.
std::string ReadGolden(const std::filesystem::path& file);

class TTestFolder {
public:
    TTestFolder();
    ~TTestFolder();
    TTestFolder(const TTestFolder&) = delete;
    TTestFolder& operator=(const TTestFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& name, const std::string& content) const;
    std::string Read(const std::string& name) const;
    bool Has(const std::string& name) const { return std::filesystem::exists(path_ / name); }

private:
    std::filesystem::path path_;
};

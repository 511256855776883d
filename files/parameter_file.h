// ts.dat: the twelve inputs of a run, four lines of "%d" and "%f" numbers, CR LF line ends.
#pragma once

#include <filesystem>
#include <string>

#include "files/scanf_reader.h"
#include "model/records/tank_parameters.h"
#include "platform/line_sink.h"

// Where a reading of ts.dat stopped before its twelfth number: which number failed first (1 to
// 12, in the file's order), on which line, and the text there.
struct TParameterReadStop {
    bool Stopped = false;  // false: all twelve numbers were read
    int Number = 0;
    int Line = 0;
    std::string Text;      // empty when the file ended
};

// A case folder's parameter file: <folder>/ts.dat.
std::filesystem::path ParameterFileIn(const std::filesystem::path& folder);

// Reads <folder>/ts.dat into the record with scanf semantics: a number that is missing or does not
// convert leaves its field as it was, and reading never skips a token it could not convert.
// Reading streams and ends after the twelfth number, at the first byte no number can go on with,
// or at the size the file had when opened, whichever comes first. When the file cannot be opened
// or is not a regular file (a folder, a FIFO, a device), appends the missing-file line to the
// status memo and returns false without waiting; the record is then untouched.
// `stop`, when given, learns where the reading stopped; what is stored does not depend on it.
bool LoadParameters(TTankParameters& params, const LineSink& statusMemo,
                    const std::filesystem::path& folder = ".", TParameterReadStop* stop = nullptr);

// The same from a file of any name.
bool LoadParameterFile(TTankParameters& params, const LineSink& statusMemo, const std::filesystem::path& file,
                       TParameterReadStop* stop = nullptr);

// The twelve reads of ts.dat in their order: "%d %d %d", "%f %f %f %f" twice, "%f". A read that
// fails ends its own group; the next group starts where it stopped. `stop`, when given, gets the
// first read that failed.
void ReadParameters(TScanfReader& reader, TTankParameters& params, TParameterReadStop* stop = nullptr);

// Rewrites <folder>/ts.dat from the record. The old file is replaced only by a complete new one;
// when that cannot be done, appends "File not found" to the figures memo, leaves the old file
// as it was and returns false.
bool SaveParameters(const TTankParameters& params, const LineSink& figuresMemo,
                    const std::filesystem::path& folder = ".");

// A case: a folder with its ts.dat, and the ts.out and ondo.out its runs write there. A case is
// named by its folder or by a parameter file in it; a file of another name than ts.dat is only
// read, and runs store ts.dat beside it.
#pragma once

#include <filesystem>
#include <string>

#include "model/records/tank_parameters.h"

struct TCaseLocation {
    std::filesystem::path Folder;         // absolute
    std::filesystem::path ParameterFile;  // a file of another name than ts.dat; empty: ts.dat of the folder

    std::filesystem::path FileRead() const;
};

// The case a folder or a file names: a folder is the case, a file's folder is.
TCaseLocation CaseAt(const std::filesystem::path& folderOrFile);

// Why the file cannot be read as a parameter file (missing, not a file, or its reading stopped
// before the twelfth number), in one sentence; empty when it reads.
std::string ParameterFileProblem(const std::filesystem::path& file);

// True when <folder>/ts.dat exists and holds other values than `record` would be stored as.
bool TsDatHoldsOtherValues(const std::filesystem::path& folder, const TTankParameters& record);

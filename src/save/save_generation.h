// The commit record of the save: which generation the journal folder holds and which the save folder holds, and what
// each of their files holds then. It is replaced in one atomic step after each folder is written, so a folder whose
// files all agree with it holds one whole save, and a file that agrees with neither generation is damaged rather than
// left over by a save that stopped half way.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/file_system.h"

namespace Velmora::SaveDataModels {

struct SaveGeneration {
    /// Counts the saves from 1.
    int64_t generation = 0;
    /// By their path below the folder ("/Settings.dat"), the digest of their bytes.
    std::map<std::string, std::string> files;
    /// Folders that must exist even when empty, by their path below the folder.
    std::vector<std::string> folders;

    bool Holds(const std::string& path, std::string_view bytes) const;
};

struct SaveGenerations {
    /// The newest whole save, which the journal folder received first.
    SaveGeneration journal;
    /// What the files of the save folder hold, as far as is known: a whole generation once it has been written whole.
    SaveGeneration live;

    std::string ToText() const;
    /// Nothing for a text that is no such record.
    static std::optional<SaveGenerations> Parse(std::string_view text);
};

/// A short digest that tells two versions of a file apart.
std::string DigestOf(std::string_view bytes);

}  // namespace Velmora::SaveDataModels

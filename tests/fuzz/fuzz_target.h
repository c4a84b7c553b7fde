// What each fuzz program defines, and the little that they share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

class MemoryFileSystem;

namespace Fuzz {

/// Well-formed inputs to start from. They are written to the corpus folder when it is empty.
std::vector<std::string> Seeds();
/// An exception that escapes is a finding.
void Check(const std::string& input);

inline const std::string dataFolder = "/home/data";

/// Ends the run as a finding.
void Require(bool holds, std::string_view promise);
void RequireNothingOutsideDataFolder(MemoryFileSystem& files);

}  // namespace Fuzz
}  // namespace Velmora

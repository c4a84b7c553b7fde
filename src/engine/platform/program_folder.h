// Where the running program lies, for finding what is installed beside it.
#pragma once

#include <string>

namespace Velmora {

/// Without a closing separator.
std::string ProgramFolder();

}  // namespace Velmora

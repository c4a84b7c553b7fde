// The names that keys go by.
#pragma once

#include <optional>
#include <string>

namespace Velmora {

/// The name as the window reports it, whatever the case of the given one. Nothing when no key has that name.
std::optional<std::string> FindKeyName(const std::string& name);

}  // namespace Velmora

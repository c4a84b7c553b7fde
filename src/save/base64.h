// Standard Base64, with padding and without line breaks.
#pragma once

#include <string>
#include <string_view>

namespace Velmora::Base64 {

std::string Encode(std::string_view bytes);
/// Throws for a text that is not Base64.
std::string Decode(std::string_view text);

}  // namespace Velmora::Base64

// Switches for groups of diagnostic log lines. Code reads its group's switch before it writes such a line.
#pragma once

#include <string_view>

namespace Velmora::DebugLogSettingsProvider {

/// The ad connector's lines.
inline bool IsDebugSDK = true;
/// Advertising, analytics and the debug mode.
inline bool IsDebugVelmora = true;
/// Lines added for a while during development.
inline bool IsDebugTemp = true;

inline constexpr std::string_view DEBUG_SDK = "DEBUG_SDK";
inline constexpr std::string_view DEBUG_VELMORA = "DEBUG_VELMORA";
inline constexpr std::string_view DEBUG_TEMP = "DEBUG_TEMP";

}  // namespace Velmora::DebugLogSettingsProvider

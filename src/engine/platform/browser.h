// Hands a web address to the system's browser, without a shell.
#pragma once

#include <string>

namespace Velmora {

/// Throws for anything but an http or https address, and when no browser can be started.
void OpenInBrowser(const std::string& address);

}  // namespace Velmora

#include "engine/platform/browser.h"

#include <SDL.h>

#include "base/log.h"

namespace Velmora {

void OpenInBrowser(const std::string& address) {
    // The system's opener would also run a local file.
    if (!address.starts_with("https://") && !address.starts_with("http://"))
        throw TracedError("[Browser] \"" + address + "\" is not a web address.");
    if (SDL_OpenURL(address.c_str()) != 0) throw TracedError(std::string("[Browser] ") + SDL_GetError());
}

}  // namespace Velmora

#include "engine/platform/key_names.h"

#include <SDL.h>

namespace Velmora {

std::optional<std::string> FindKeyName(const std::string& name) {
    if (name.size() == 1) return SDL_GetKeyName(SDL_GetKeyFromName(name.c_str()));
    // By scancode: the table of key codes is filled only once a window exists.
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    return SDL_GetScancodeName(code);
}

}  // namespace Velmora

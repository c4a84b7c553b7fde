/*
 * Asks SDL for the program's folder and drops the separator that ends it.
 */
#include "engine/platform/program_folder.h"

#include <SDL.h>

namespace Velmora {

std::string ProgramFolder() {
    char* path = SDL_GetBasePath();
    // Both forms end in a separator, so the fallback comes out as ".".
    std::string folder = path ? path : "./";
    SDL_free(path);
    folder.pop_back();
    return folder;
}

}  // namespace Velmora

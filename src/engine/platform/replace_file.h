// Writes a file so that it is wholly old or wholly new, whenever the process or the power stops.
#pragma once

#include "engine/platform/file_system.h"

namespace Velmora {

/// Creates the file's folder when it is missing, and spares the disk when the file already holds these bytes.
/// `temporaryPath` is on the same volume, in a folder at or above the file's, and used by one thread only.
void ReplaceFile(FileSystem& files, const std::string& path, std::string_view bytes, const std::string& temporaryPath);

}  // namespace Velmora

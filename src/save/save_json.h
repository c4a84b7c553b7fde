// A record as the text of a save file, and back. These touch no file and need no engine.
#pragma once

#include "save/save_format.h"

namespace Velmora::SaveDataModels {

/// Compact, with the keys in listed order; `isTagged` puts the format's version first. Throws when a nested record is
/// missing.
std::string ToJson(Field record, const SaveFormat& format, bool isTagged);

/// Fills a new record. A key that is absent or null leaves its field alone, and unknown keys are ignored. Throws for
/// broken JSON, a value that its field cannot hold, and a date that names no real instant.
/// A file with a known tag of its own is read by that instead of `format`: an interrupted migration leaves a mixture.
void FromJson(std::string_view text, Field record, const SaveFormat& format, DateTime now);

/// Empty when the text has no tag or is no JSON.
std::string GetVersion(std::string_view text);

}  // namespace Velmora::SaveDataModels

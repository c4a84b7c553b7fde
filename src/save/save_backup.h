// The backup is renewed whole or not at all. The save folder is copied beside it, and the copy takes its place by two
// renames; a renewal that stops between them leaves the whole copy and the old backup beside each other, and the next
// renewal or load puts the copy in place. A backup of another game is never lost to a renewal: it is kept aside.
#pragma once

#include "save/save_json_utility.h"

namespace Velmora::SaveDataModels {

/// Copies the save folder onto the backup. Files that only the backup has stay, unless it is of another game.
void RenewBackup(SaveJSONUtility& io);
/// Finishes a renewal that stopped half way.
void MendBackup(SaveJSONUtility& io);

}  // namespace Velmora::SaveDataModels

/*
 * Joins a version and its build time into one text, keeps that in the asset and logs it.
 */
#include "model/definitions/game_version_info.h"

#include "base/log.h"

namespace Velmora {

void GameVersionInfo::UpdateVersionDisplayName(std::string_view version, DateTime builtAt) {
    // The minutes are left out, so two builds of one version within the same hour read alike.
    VersionDisplayName = fmt::format("v{}-{:02}{:02}-{:02}{:02}", version, builtAt.Year() % 100, builtAt.Month(),
                                     builtAt.Day(), builtAt.Hour());
    Log::Info("Updated VersionDisplayName: {}", VersionDisplayName);
}

}  // namespace Velmora

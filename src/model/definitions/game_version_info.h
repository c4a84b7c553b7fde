// The version text that the settings screen shows.
#pragma once

#include "base/date_time.h"
#include "base/fields.h"
#include "engine/assets/asset.h"

namespace Velmora {

struct GameVersionInfo : Asset {
    std::string VersionDisplayName;

    /// Stamps a release: version 1.4.2 built on 2025-07-09 at 08:15 reads "v1.4.2-2507-0908".
    void UpdateVersionDisplayName(std::string_view version, DateTime builtAt);
    void Describe(Fields& fields) override { fields("VersionDisplayName", VersionDisplayName); }
};

}  // namespace Velmora

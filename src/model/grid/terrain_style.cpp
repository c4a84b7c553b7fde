/*
 * Describes the fields of a terrain style and checks the rules that the mesher relies on to cover
 * a floor without holes.
 */
#include "model/grid/terrain_style.h"

#include <algorithm>

namespace Velmora {
namespace {

/// Whether the last of the regions takes all that the others leave.
bool LeavesNoHole(const auto& regions) {
    // Without lists or blotches a field has the same positive depth everywhere. Inset and wobble
    // are not applied then, so they need no check.
    return !regions.empty() && regions.back().over.empty() && regions.back().except.empty() &&
           regions.back().blotches == 0;
}

}  // namespace

void TerrainRegion::Describe(Fields& fields) {
    fields("over", over)("except", except)("inset", inset)("wobble", wobble)("wavelength", wavelength);
    fields("blotches", blotches)("sparseness", sparseness)("seed", seed);
}

void TerrainCoat::Describe(Fields& fields) {
    TerrainRegion::Describe(fields);
    fields("color", color)("jitter", jitter)("glow", glow)("fade", fade);
}

void TerrainLevel::Describe(Fields& fields) {
    TerrainRegion::Describe(fields);
    fields("height", height)("side", side)("foot", foot)("lipColor", lipColor)("lip", lip)("coats", coats);
}

void TerrainStyle::Describe(Fields& fields) { fields("levels", levels); }

void TerrainStyle::Validate(std::vector<std::string>& problems) {
    if (!LeavesNoHole(levels)) problems.emplace_back("the last level must lie everywhere");
    // The mesher gives a place to the first level that covers it and hangs cliffs down to later
    // ones, hence the order. Equal heights pass.
    if (!std::ranges::is_sorted(levels, std::greater{}, &TerrainLevel::height))
        problems.emplace_back("the levels must go from the highest down");
    // The mesher makes no face for a coat that fades, so such a coat cannot be the last.
    for (const TerrainLevel& level : levels)
        if (!LeavesNoHole(level.coats) || level.coats.back().fade > 0)
            problems.emplace_back("a level's last coat must cover all of it");
}

}  // namespace Velmora

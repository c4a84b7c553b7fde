// How an area's land looks: its levels, from the cliff tops down to the water, and the paint on each. Outlines follow
// the cells of the map loosely, so that the grid does not show. content/floors/README.md describes the fields.
#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "base/fields.h"
#include "engine/assets/asset.h"

namespace Velmora {

struct TerrainRegion {
    /// Ids of cells, of any layer. With neither list the region is everywhere.
    std::vector<std::string> over, except;
    /// How far the outline lies inside those cells; negative spreads it.
    float inset = 0;
    /// How far it strays to either side, and the length of its waves.
    float wobble = 0, wavelength = 3;
    /// Above 0, only blotches of about this size are kept. `sparseness`, -1 to 1, thins them out.
    float blotches = 0, sparseness = 0;
    /// Regions with one seed have parallel outlines.
    int seed = 0;

    void Describe(Fields& fields);
};

struct TerrainCoat : TerrainRegion {
    Color color;
    /// How much the facets differ in brightness.
    float jitter = 0.015f;
    float glow = 0;
    /// Above 0, the coat is only a tint on those after it, fading in over this distance from its outline.
    float fade = 0;

    void Describe(Fields& fields);
};

struct TerrainLevel : TerrainRegion {
    float height = 0;
    /// The cliff below its outline, at the top and at the foot.
    Color side, foot;
    /// A band along the top of the cliff: turf, snow.
    Color lipColor;
    float lip = 0;
    /// The first that covers a place paints it.
    std::vector<TerrainCoat> coats;

    void Describe(Fields& fields);
};

struct TerrainStyle : Asset {
    /// From the highest down. The first that covers a place gives it its height.
    std::vector<TerrainLevel> levels;

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;
};

}  // namespace Velmora

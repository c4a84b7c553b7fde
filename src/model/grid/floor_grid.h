// The layout of one floor: three layers of cells on a square grid. Columns grow toward +x and rows toward -z. A cell's
// position is the key under which the save finds its object again.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "engine/assets/asset.h"

namespace Velmora {

class CharacterMap;
struct FloorGridSettings;
struct MapLegend;

struct FloorGrid : Asset {
    struct Cell {
        std::string id;
        /// "template" in content.
        Ref<SceneObject> objectTemplate;
        Vec2Int pos{0};
        /// The width that paths avoid until the object exists and blocks for itself.
        float blocks = 0;

        void Describe(Fields& fields);
    };

    Ref<FloorGridSettings> settings;
    /// Tiles, which never become entities.
    std::vector<Cell> groundGrid;
    /// Rails, bridges and whatever else lies flat.
    std::vector<Cell> surfaceGrid;
    /// The player and all that stands on the floor.
    std::vector<Cell> mainGrid;
    /// Where characters may go, the cells under stones and bridges included. Colliders fence them in.
    std::vector<Vec2Int> walkableCells;
    /// When given, these two fill the lists above.
    Ref<CharacterMap> map;
    Ref<MapLegend> legend;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
};

}  // namespace Velmora

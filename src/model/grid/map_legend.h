// What the characters of a floor's map stand for. Each area extends a shared legend with its own templates.
#pragma once

#include <optional>

#include "base/fields.h"
#include "engine/assets/asset.h"

namespace Velmora {

struct TerrainStyle;

enum class GridLayer { Ground, Surface, Main };
constexpr const char* NamesOf(GridLayer) { return "Ground Surface Main"; }

struct MapLegend : Asset {
    struct Entry {
        GridLayer layer = GridLayer::Main;
        std::string id;
        /// "template" in content. An entry with neither this nor variants leaves only its ground.
        Ref<SceneObject> objectTemplate;
        /// One is picked by the cell's position.
        std::vector<Ref<SceneObject>> variants;
        /// The highest layer that says so decides; when none does, the cell is walkable.
        std::optional<bool> walkable;
        /// The width that paths avoid until the object has spawned.
        float blocks = 0;
        /// The character that lies beneath, unless the map gives one for that layer.
        std::string on = ".";
        /// The character that replaces plain ground around a building and before it, where its pad lies.
        std::string yard;

        Ref<SceneObject> TemplateAt(Vec2Int cell) const;
        void Describe(Fields& fields);
    };

    /// By character.
    Named<Entry> cells;
    /// Fills the blanks that touch a walkable cell.
    std::string border = "#";
    /// Fills all other blanks, out to these numbers of cells beyond the map.
    std::string scenery = "%";
    int sceneryAside = 0, sceneryAhead = 0, sceneryBehind = 0;

    /// The look of the land. The templates of ground cells only dress it.
    Ref<TerrainStyle> terrain;

    /// Throws for a character that has no entry.
    const Entry& At(const std::string& symbol) const;
    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;
};

}  // namespace Velmora

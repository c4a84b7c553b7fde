// Shows a floor's land. It is meshed a patch at a time, when the camera first sees it, and has no edge.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/renderer.h"
#include "model/grid/terrain_mesher.h"

namespace Velmora {

class TerrainRenderer final : public Renderer {
public:
    /// A floor whose legend names no terrain shows nothing.
    void Show(Ref<FloorGrid> floorGrid, float floorCellSize);
    void Submit(DrawList& list) override;

private:
    /// Meshes the patches of these that have no mesh yet.
    void MeshMissing(const std::vector<Vec2Int>& wanted);

    Ref<FloorGrid> grid;
    float cellSize = 0;
    std::optional<TerrainMesher> mesher;
    std::map<std::pair<int, int>, std::unique_ptr<Mesh>> patches;
};

}  // namespace Velmora

#include "model/grid/terrain_renderer.h"

#include "engine/render/draw_list.h"
#include "model/grid/floor_grid.h"
#include "model/grid/map_legend.h"
#include "model/grid/terrain_style.h"

namespace Velmora {
namespace {

constexpr int patchSize = 4;
/// Patches are ragged, and reach a little beyond their squares.
constexpr float margin = 0.5f;

}  // namespace

void TerrainRenderer::Show(Ref<FloorGrid> floorGrid, float floorCellSize) {
    grid = floorGrid->legend && floorGrid->legend->terrain ? floorGrid : nullptr;
    cellSize = floorCellSize;
    mesher.reset();
    patches.clear();
}

void TerrainRenderer::Submit(DrawList& list) {
    if (!grid) return;
    const Rect seen = list.ShadowedGround();
    const Vec2Int first = glm::floor((seen.min - margin) / float{patchSize});
    const Vec2Int last = glm::floor((seen.max + margin) / float{patchSize});
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            Mesh& patch = PatchAt({x, z});
            const bool isLevel = patch.LocalBounds().Size().y == 0;
            list.AddMesh(patch, Mat4{1}, {.color = color, .castShadows = !isLevel, .receiveShadows = true});
        }
    }
}

Mesh& TerrainRenderer::PatchAt(Vec2Int patch) {
    std::unique_ptr<Mesh>& mesh = patches[{patch.x, patch.y}];
    if (mesh) return *mesh;
    if (!mesher) mesher.emplace(*grid->legend->terrain, *grid, cellSize);
    mesh = std::make_unique<Mesh>();
    mesh->SetGeometry(mesher->Build(patch * patchSize, patchSize));
    return *mesh;
}

}  // namespace Velmora

#include "model/grid/terrain_renderer.h"

#include "base/side_by_side.h"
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
    std::vector<Vec2Int> inView;
    for (int z = first.y; z <= last.y; ++z)
        for (int x = first.x; x <= last.x; ++x) inView.emplace_back(x, z);
    MeshMissing(inView);
    for (const Vec2Int patch : inView) {
        Mesh& mesh = *patches.at({patch.x, patch.y});
        const bool isLevel = mesh.LocalBounds().Size().y == 0;
        // A patch is made anew, never moved, when the ground changes.
        list.AddMesh(mesh, Mat4{1}, {.color = color, .castShadows = !isLevel, .receiveShadows = true}, true);
    }
}

void TerrainRenderer::MeshMissing(const std::vector<Vec2Int>& wanted) {
    std::vector<Vec2Int> missing;
    for (const Vec2Int patch : wanted)
        if (!patches.contains({patch.x, patch.y})) missing.push_back(patch);
    if (missing.empty()) return;
    if (!mesher) mesher.emplace(*grid->legend->terrain, *grid, cellSize);
    // The first picture of a floor sees dozens of patches at once, and each is meshed apart from the others.
    std::vector<MeshGeometry> built(missing.size());
    SideBySide(missing.size(),
               [&](size_t index) { built[index] = mesher->Build(missing[index] * patchSize, patchSize); });
    for (size_t index = 0; index < missing.size(); ++index) {
        auto mesh = std::make_unique<Mesh>();
        mesh->SetGeometry(std::move(built[index]));
        patches[{missing[index].x, missing[index].y}] = std::move(mesh);
    }
}

}  // namespace Velmora

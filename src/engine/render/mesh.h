// Coloured triangles. Content authors a mesh as a recipe of pieces (see content/models/README.md); code may also make
// one of its own and fill it with `SetGeometry`.
#pragma once

#include <cstdint>
#include <vector>

#include "base/color.h"
#include "base/math.h"
#include "engine/assets/asset.h"

namespace Velmora {

struct MeshPiece;

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Color color;
    /// 0 is lit by the scene, 1 shows its own colour at full strength.
    float glow = 0;
    /// How strongly it glints when it mirrors the light.
    float shine = 0;
    Vec2 uv{0};
};

struct MeshGeometry {
    std::vector<MeshVertex> vertices;
    /// Three a triangle, clockwise when seen from the front.
    std::vector<uint32_t> indices;
};

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    /// The box around this one once it is moved.
    Bounds Transformed(const Mat4& matrix) const;
};

class Mesh final : public Asset {
public:
    std::vector<MeshPiece> pieces;

    Mesh();
    ~Mesh() override;

    /// Meshes the recipe at the first call.
    const MeshGeometry& Geometry();
    const Bounds& LocalBounds();
    /// Throws for an index without a vertex. A copy goes into the room that the geometry before it had, which spares
    /// a mesh that is laid anew in every frame, such as the guide's ribbon, the memory's coming and going.
    void SetGeometry(const MeshGeometry& replacement);
    void SetGeometry(MeshGeometry&& replacement);
    /// Changes whenever the geometry does.
    int Revision() const { return revision; }

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    /// Marks the geometry as new and bounds it.
    void Renew();

    MeshGeometry geometry;
    Bounds bounds;
    int revision = 0;
};

}  // namespace Velmora

#include "engine/render/scene_target.h"

#include <string>

namespace Velmora {
namespace {

/// Every OpenGL ES 3 device offers this many.
constexpr int samples = 4;

constexpr const char* finishingVertex = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

// Five plain reads a pixel, the pixel and its four neighbours, which tell where an edge runs and are blended along it.
// A filtered read costs a software rasteriser twice a plain one, and the four diagonal neighbours that two filtered
// reads would take in besides weigh little. Nearest reads at fixed offsets cost it less than fetches by computed
// coordinates, and the texture's clamped edges stand in for clamping them.
constexpr const char* finishingFragment = R"(
uniform sampler2D picture;
uniform vec4 vignette;
uniform float restored;
in vec2 uv;
out vec4 result;

#define At(x, y) textureLodOffset(picture, uv, 0.0, ivec2(x, y))
float Brightness(vec4 color) { return dot(color.rgb, vec3(0.35, 0.55, 0.1) * restored); }

vec4 Smoothed() {
    vec4 centre = At(0, 0);
#ifdef SMOOTHS_EDGES
    vec4 east = At(1, 0), west = At(-1, 0), north = At(0, 1), south = At(0, -1);
    // At right angles to the change in brightness, and shrinking to nothing where there is no edge.
    vec2 along = vec2(Brightness(south) - Brightness(north), Brightness(east) - Brightness(west));
    along /= length(along) + 0.02;
    // The steps of a nearly level or upright edge are longer, and need a longer reach.
    vec2 reach = abs(along) * (0.75 - 0.54 * min(abs(along.x), abs(along.y)));
    // Towards the neighbours on either side, each pair as far as the edge runs its way.
    vec3 level = (east.rgb + west.rgb) * 0.5, upright = (north.rgb + south.rgb) * 0.5;
    centre.rgb = mix(mix(centre.rgb, level, reach.x), mix(upright, (level + upright) * 0.5, reach.x), reach.y);
#endif
    return centre;
}

void main() {
    vec4 color = Smoothed();
    vec2 place = uv * 2.0 - 1.0;
    float edge = dot(place, place) * 0.5;
    float darkening = vignette.a * edge * (0.4 + 0.6 * edge) * color.a;
    result = vec4(color.rgb * restored * mix(vec3(1), vignette.rgb, darkening), 1);
})";

}  // namespace

SceneTarget::Finishing::Finishing(Vec2Int size, bool smoothsEdges)
    : color(size, GL_RGBA8),
      program(finishingVertex, std::string{smoothsEdges ? "#define SMOOTHS_EDGES\n" : ""} + finishingFragment) {
    color.Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

SceneTarget::SceneTarget(Vec2Int size) : size(size), finishing(size, Gl::IsSoftwareRasteriser()) {
    if (Gl::IsSoftwareRasteriser()) {
        target.Attach(GL_COLOR_ATTACHMENT0, finishing.color);
    } else {
        target.Attach(GL_COLOR_ATTACHMENT0, sampledColor.emplace(size, GL_RGBA8, samples));
        resolved.emplace().Attach(GL_COLOR_ATTACHMENT0, finishing.color);
    }
    // The stencil marks where a faded mesh is drawn, so that what is see-through in front of it is drawn over it.
    target.Attach(GL_DEPTH_STENCIL_ATTACHMENT, depth.emplace(size, GL_DEPTH24_STENCIL8, resolved ? samples : 0));
}

void SceneTarget::Resolve(const Gl::PictureTarget& finished, Vec4 vignette, DrawStats& stats) const {
    if (resolved) {
        resolved->Bind(size);
        target.CopyToBound(size, Vec2Int{0});
    }
    finished.Bind();
    finishing.program.Use();
    finishing.program.Set("vignette", vignette);
    finishing.program.Set("restored", 1 / keptShare);
    finishing.color.Bind();
    finishing.noAttributes.Bind();
    Gl::DrawArrays(stats, 0, 3);
}

}  // namespace Velmora

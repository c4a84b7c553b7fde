#include "engine/render/scene_target.h"

namespace Velmora {
namespace {

/// Every OpenGL ES 3 device offers this many.
constexpr int samples = 4;

constexpr const char* filterVertex = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

// Five plain reads a pixel, the pixel and its four neighbours, which tell where an edge runs and are blended along it.
// A filtered read costs a software rasteriser twice a plain one, and the four diagonal neighbours that two filtered
// reads would take in besides weigh little.
constexpr const char* filterFragment = R"(
uniform sampler2D picture;
uniform vec2 pixel;
in vec2 uv;
out vec4 result;

ivec2 here, last;
vec3 At(int x, int y) { return texelFetch(picture, clamp(here + ivec2(x, y), ivec2(0), last), 0).rgb; }
float Brightness(vec3 color) { return dot(color, vec3(0.35, 0.55, 0.1)); }

void main() {
    here = ivec2(uv / pixel);
    last = textureSize(picture, 0) - 1;
    vec3 centre = At(0, 0), east = At(1, 0), west = At(-1, 0), north = At(0, 1), south = At(0, -1);
    // At right angles to the change in brightness, and shrinking to nothing where there is no edge.
    vec2 along = vec2(Brightness(south) - Brightness(north), Brightness(east) - Brightness(west));
    along /= length(along) + 0.02;
    // The steps of a nearly level or upright edge are longer, and need a longer reach.
    vec2 reach = abs(along) * (0.75 - 0.54 * min(abs(along.x), abs(along.y)));
    // Towards the neighbours on either side, each pair as far as the edge runs its way.
    vec3 level = (east + west) * 0.5, upright = (north + south) * 0.5;
    result = vec4(mix(mix(centre, level, reach.x), mix(upright, (level + upright) * 0.5, reach.x), reach.y), 1);
})";

}  // namespace

SceneTarget::EdgeFilter::EdgeFilter(Vec2Int size) : color(size, GL_RGBA8), program(filterVertex, filterFragment) {}

SceneTarget::SceneTarget(Vec2Int size) : size(size) {
    if (Gl::IsSoftwareRasteriser())
        target.Attach(GL_COLOR_ATTACHMENT0, filter.emplace(size).color);
    else
        target.Attach(GL_COLOR_ATTACHMENT0, sampledColor.emplace(size, GL_RGBA8, samples));
    // The stencil marks where a faded mesh is drawn, so that what is see-through in front of it is drawn over it.
    target.Attach(GL_DEPTH_STENCIL_ATTACHMENT, depth.emplace(size, GL_DEPTH24_STENCIL8, filter ? 0 : samples));
}

void SceneTarget::Resolve(const Gl::PictureTarget& finished, DrawStats& stats) const {
    finished.Bind();
    if (!filter) {
        target.CopyToBound(size, finished.corner);
        finished.Bind();
        return;
    }
    filter->program.Use();
    filter->program.Set("pixel", 1.0f / Vec2{size});
    filter->color.Bind();
    filter->noAttributes.Bind();
    Gl::DrawArrays(stats, 0, 3);
}

}  // namespace Velmora

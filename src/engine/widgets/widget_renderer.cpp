/*
 * Turns the shown widgets into vertices, indices and clipped batches, fills the atlas that they
 * sample, and hands it all to GL. `Prepare` paints and uploads pictures, while `Draw` only submits
 * what the painter holds. `Draw` binds the texture without asking whether there is one, so
 * `Prepare` or `Precompile` has to come first. GL objects, atlas and painter live in one state
 * that is kept between frames.
 */
#include "engine/widgets/widget_renderer.h"

#include "engine/input/screen.h"
#include "engine/render/gl.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/widget_module.h"

namespace Velmora {
namespace {

constexpr int firstAtlasSide = 2048;
constexpr int largestAtlasSide = 4096;

// A position is in pixels before the division by z, and z goes out as w, so GL divides. On a
// screen 800 wide, x = 800 with z = 2 gives 800 * 2 / 800 - 2 = 0, the middle, just as pixel 400
// does.
constexpr const char* vertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
layout(location = 3) in float greyness;
uniform vec2 screenSize;
uniform float atlasSide;
out highp vec2 uv;
out vec4 tint;
flat out float grey;
void main() {
    uv = texel / atlasSide;
    tint = color;
    grey = greyness;
    gl_Position = vec4(position.xy * 2.0 / screenSize - position.z, 0.0, position.z);
})";

// Colours are blended as premultiplied, so the lift of 0.06 is scaled by alpha and a clear texel
// stays clear when grey. Opaque white turns into 0.96, 0.96, 1.0.
constexpr const char* fragmentSource = R"(
uniform sampler2D atlas;
in highp vec2 uv;
in vec4 tint;
flat in float grey;
out vec4 result;
void main() {
    vec4 color = texture(atlas, uv) * tint;
    vec3 faded = dot(color.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.9, 0.9, 0.94) + 0.06 * color.a;
    result = vec4(mix(color.rgb, faded, grey), color.a);
})";

}  // namespace

struct WidgetRenderer::State {
    Gl::Program program{vertexSource, fragmentSource};
    Gl::VertexArray layout;
    Gl::Buffer vertices;
    Gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    std::optional<Gl::Texture> texture;
    Atlas atlas{firstAtlasSide};
    Painter painter;

    void Paint();
};

WidgetRenderer::WidgetRenderer() : state(std::make_unique<State>()) {
    using Vertex = Painter::Vertex;
    // A vertex array records the vertex buffer that is bound at each attribute call, so both are
    // bound before the attributes are described.
    state->layout.Bind();
    state->vertices.Bind();
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, texel));
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Gl::Attribute(3, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, greyness));
    glBindVertexArray(0);
}

WidgetRenderer::~WidgetRenderer() = default;

void WidgetRenderer::State::Paint() {
    const std::vector<ShownWidget>& shown = Engine::Get<WidgetModule>().Shown(WidgetModule::Purpose::Drawing);
    // New pictures are gathered and made together, and then the widgets are painted again with them.
    const auto paintAll = [&] {
        atlas.GatherPictures();
        painter.PaintAll(shown, atlas);
        if (atlas.MakeGathered()) painter.PaintAll(shown, atlas);
    };
    paintAll();
    // A full atlas starts afresh with what is shown now, and grows only when that alone is too much.
    for (int side = atlas.Side(); atlas.HasOverflowed() && side <= largestAtlasSide; side *= 2) {
        // From a side of 2048 the tries are 2048 afresh and then 4096; from 4096 there is one more
        // at the same side.
        atlas = Atlas{side};
        paintAll();
    }
    // A fresh atlas of the same side writes into the texture already there. The uploads are taken
    // out of the atlas, so each is sent once.
    if (!texture || texture->Size().x != atlas.Side()) texture.emplace(Vec2Int{atlas.Side()}, GL_RGBA8);
    for (const Atlas::Upload& upload : std::exchange(atlas.uploads, {}))
        texture->Write(upload.corner, upload.bitmap.size, upload.bitmap.pixels.data());
}

void WidgetRenderer::Prepare() { state->Paint(); }

bool WidgetRenderer::CoversScreen() const { return state->painter.coversScreen; }

WidgetRenderer::Stats WidgetRenderer::Draw() { return Draw(Vec2(Screen::Size())); }

void WidgetRenderer::Precompile(Vec2Int size) {
    // The atlas at the size that it starts at, and a triangle that lies outside of its clip.
    state->texture.emplace(Vec2Int{firstAtlasSide}, GL_RGBA8);
    Painter& painter = state->painter;
    painter.vertices.assign(3, {});
    painter.indices = {0, 1, 2};
    painter.batches = {{.clip = {Vec2{0}, Vec2{0}}, .firstIndex = 0, .indexCount = 3}};
    Draw(Vec2(size));
}

WidgetRenderer::Stats WidgetRenderer::Draw(Vec2 screenSize) {
    state->program.Use();
    state->program.Set("screenSize", screenSize);
    state->program.Set("atlasSide", static_cast<float>(state->atlas.Side()));
    state->texture->Bind();
    state->layout.Bind();
    state->vertices.Upload(state->painter.vertices);
    state->indices.Upload(state->painter.indices);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The scissor counts from the framebuffer's corner but clips count from the viewport's. With a
    // viewport at (100, 50), a clip from (10, 20) to (60, 45) becomes a scissor at (110, 70) of 50
    // by 25.
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    DrawStats stats;
    for (const Painter::Batch& batch : state->painter.batches) {
        const Vec2Int min = glm::round(batch.clip.min), max = glm::round(batch.clip.max);
        glScissor(viewport[0] + min.x, viewport[1] + min.y, max.x - min.x, max.y - min.y);
        Gl::DrawElements(stats, batch.firstIndex, batch.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Left bound, this layout would take over the next index buffer that other code binds.
    glBindVertexArray(0);
    return {stats.calls, stats.triangles};
}

}  // namespace Velmora

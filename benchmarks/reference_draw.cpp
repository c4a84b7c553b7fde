/*
 * Draws a fixed field of balls twice, first as depths seen from a light, then lit with those
 * depths as shadows. The constructor uploads one ball and the places of its copies. Draw sets its
 * culling and depth state on each call, as other drawing may come in between.
 */
#include "reference_draw.h"

#include <string>
#include <vector>

namespace Velmora {
namespace {

/// A field of balls that just fills the picture.
constexpr int columns = 20, rows = 25, ballCount = columns * rows;
constexpr int slices = 8, bands = 5, ballIndexCount = slices * bands * 6;
static_assert(ballCount * ballIndexCount / 3 == 40'000);

// Both passes share this, so their points agree. FromLight slides a point sideways by its depth,
// which brings points on one ray of light to the same spot of the shadow map.
const std::string placement = R"(
layout(location = 0) in vec3 point;
layout(location = 1) in vec2 place;
uniform vec3 radii;
vec3 World() { return vec3(place, 0) + point * radii; }
vec3 FromLight() { return World() + vec3(0.4, 0.3, 0) * World().z; }
)";

constexpr const char* casterVertex = "void main() { gl_Position = vec4(FromLight(), 1); }";

// The 0.495 in place of 0.5 brings the compared depth 0.005 nearer, so that a surface does not
// shade itself.
constexpr const char* litVertex = R"(
out vec3 normal, shadowPoint;
void main() {
    gl_Position = vec4(World(), 1);
    normal = point;
    shadowPoint = FromLight() * 0.5 + vec3(0.5, 0.5, 0.495);
})";

// The sun's direction is (0.4, 0.3, -1) at unit length, matching the slant in FromLight; the two
// must change together.
constexpr const char* litFragment = R"(
uniform highp sampler2DShadow shadowMap;
in vec3 normal, shadowPoint;
out vec4 result;
void main() {
    float sun = max(dot(normalize(normal), vec3(0.36, 0.27, -0.89)), 0.0) * texture(shadowMap, shadowPoint);
    result = vec4(vec3(0.9, 0.6, 0.3) * (0.4 + 0.6 * sun), 1);
})";

// The bands run from 0.2 / 5.4 to 5.2 / 5.4 of the half turn, so no face shrinks to a triangle at
// a pole.
Vec3 OnBall(int slice, int band) {
    const float around = glm::two_pi<float>() * slice / slices,
                down = glm::pi<float>() * (band + 0.2f) / (bands + 0.4f);
    return {std::sin(down) * std::cos(around), std::cos(down), std::sin(down) * std::sin(around)};
}

}  // namespace

ReferenceDraw::ReferenceDraw(Vec2Int size)
    : size(size),
      caster(placement + casterVertex, "void main() {}"),
      lit(placement + litVertex, litFragment),
      shadowDepths(Vec2Int{1024}, GL_DEPTH_COMPONENT16),
      color(size, GL_RGBA8),
      depth(size, GL_DEPTH_COMPONENT24) {
    shadowDepths.Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    shadowTarget.Attach(GL_DEPTH_ATTACHMENT, shadowDepths);
    target.Attach(GL_COLOR_ATTACHMENT0, color);
    target.Attach(GL_DEPTH_ATTACHMENT, depth);

    // As in the game's meshes, faces share no corners.
    std::vector<Vec3> points;
    std::vector<uint32_t> order;
    for (int face = 0; face < slices * bands; face++) {
        for (uint32_t corner : {0, 1, 2, 0, 2, 3}) order.push_back(face * 4 + corner);
        for (Vec2Int step : {Vec2Int{0, 0}, Vec2Int{1, 0}, Vec2Int{1, 1}, Vec2Int{0, 1}})
            points.push_back(OnBall(face % slices + step.x, face / slices + step.y));
    }
    std::vector<Vec2> centers;
    for (int ball = 0; ball < ballCount; ball++)
        centers.push_back((Vec2(ball % columns, ball / columns) + 0.5f) / Vec2{columns, rows} * 2.0f - 1.0f);

    // The vertex array records the index buffer, and for each attribute the buffer bound at that
    // moment, so it is bound first and each attribute follows its own upload.
    layout.Bind();
    indices.Upload(order, GL_STATIC_DRAW);
    vertices.Upload(points, GL_STATIC_DRAW);
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vec3), 0);
    places.Upload(centers, GL_STATIC_DRAW);
    Gl::Attribute(1, 2, GL_FLOAT, sizeof(Vec2), 0, 1);
}

DrawStats ReferenceDraw::Draw() {
    DrawStats stats;
    const auto drawWith = [&](const Gl::Program& program) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        program.Use();
        program.Set("radii", Vec3{1.4f / columns, 1.4f / rows, 0.1f});
        Gl::DrawElements(stats, 0, ballIndexCount, ballCount);
    };
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // Clearing depth obeys this mask, so it must be on before the first clear.
    glDepthMask(GL_TRUE);
    layout.Bind();
    shadowTarget.Bind(shadowDepths.Size());
    drawWith(caster);
    target.Bind(size);
    shadowDepths.Bind();
    drawWith(lit);
    // Without this wait, a timer around Draw could stop before the drawing is done.
    glFinish();
    return stats;
}

}  // namespace Velmora

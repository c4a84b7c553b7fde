// The shaders that draw the world. Faces are flat, so light and grading are worked out at the vertices, once in the sun
// and once in the shade; a pixel only chooses between the two. Light multiplies colours as they are authored, which
// keeps a sunlit top close to the colour that the artist wrote.
#pragma once

namespace Velmora::WorldShaders {

/// Opens both vertex shaders.
inline constexpr const char* placement = R"(
layout(location = 0) in vec3 position;
layout(location = 5) in vec4 row0;
layout(location = 6) in vec4 row1;
layout(location = 7) in vec4 row2;
uniform mat4 worldToShadow;
// A faded mesh is drawn twice, for its depth and then for its colour, and the second must meet the first exactly.
invariant gl_Position;

vec3 WorldPosition() { return vec4(position, 1) * mat3x4(row0, row1, row2); }
)";

inline constexpr const char* casterVertex = R"(
void main() { gl_Position = worldToShadow * vec4(WorldPosition(), 1); }
)";

inline constexpr const char* casterFragment = "void main() {}";

/// Marks where faded meshes are nearest, so that only that surface of theirs blends.
inline constexpr const char* depthVertex = R"(
uniform mat4 viewProjection;

void main() { gl_Position = viewProjection * vec4(WorldPosition(), 1); }
)";

inline constexpr const char* vertex = R"(
layout(location = 1) in vec4 normalAndShine;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 emissionAndGlow;
layout(location = 4) in vec4 extras;
layout(location = 8) in vec4 tintAndShadowless;
layout(location = 9) in vec4 instanceEmissionAndGlow;
uniform mat4 viewProjection;
uniform vec3 toEye, toKey, glintAxis, keyLight, skyLight, groundLight;
uniform mat4 grading;
uniform float shadowStrength, shadowTexel;
out vec3 sunlit;
#ifdef BLENDED
out vec4 uvAlphaCover;
#else
out vec3 shaded;
out vec3 shadowPoint;
#ifdef FADED
out float seenShare;
#endif
#endif

void main() {
    vec3 world = WorldPosition();
    gl_Position = viewProjection * vec4(world, 1);
    mat3 cofactors = mat3(cross(row1.xyz, row2.xyz), cross(row2.xyz, row0.xyz), cross(row0.xyz, row1.xyz));
    vec3 normal = normalAndShine.xyz * cofactors;
    normal *= inversesqrt(dot(normal, normal) + 1e-30);

    vec3 albedo = color.rgb * tintAndShadowless.rgb;
    vec4 own = emissionAndGlow + instanceEmissionAndGlow;
    float glow = min(own.a, 1.0);
    // A little light from the viewer tells apart the faces that the sun does not reach.
    vec3 ambient = mix(groundLight, skyLight, normal.y * 0.5 + 0.5) * (0.84 + 0.2 * dot(normal, toEye));
    // Light that has bounced about takes on the hue of the surface, which keeps shade from going grey.
    // The sun gives back what that takes away.
    vec3 hue = albedo / max(max(albedo.r, albedo.g), max(albedo.b, 0.01));
    vec3 absorbed = ambient * (1.0 - hue) * 0.3;
    vec3 direct = (keyLight + absorbed) * max(dot(normal, toKey), 0.0);
    float glint = max(dot(normal, glintAxis), 0.0);
    glint *= glint, glint *= glint, glint *= glint, glint *= glint;
    vec3 base = albedo * mix(ambient - absorbed, vec3(1), glow) + own.rgb + skyLight * glint * normalAndShine.w * 0.2;
    vec3 sun = albedo * direct * (1.0 - glow) + keyLight * glint * normalAndShine.w * 0.6;
    sunlit = mat3(grading) * (base + sun);
#ifdef BLENDED
    uvAlphaCover = vec4(extras.xy, color.a, 1.0 - extras.z);
#else
    shaded = mat3(grading) * (base + sun * max(1.0 - shadowStrength, extras.w + tintAndShadowless.w));
    shadowPoint = (worldToShadow * vec4(world + normal * shadowTexel * 2.5, 1)).xyz * 0.5 + 0.5;
#ifdef FADED
    seenShare = color.a;
#endif
#endif
}
)";

/// The corners are darkened afterwards, once a pixel.
inline constexpr const char* fragment = R"(
in vec3 sunlit;
out vec4 result;

#ifdef BLENDED
uniform sampler2D atlas;
in vec4 uvAlphaCover;

void main() {
    result = texture(atlas, uvAlphaCover.xy) * vec4(sunlit, uvAlphaCover.w) * uvAlphaCover.z;
}
#else
uniform highp sampler2DShadow shadowMap;
uniform vec2 shadowSpread;
in vec3 shaded;
in vec3 shadowPoint;
#ifdef FADED
in float seenShare;
#endif

float Sun(float x, float y) { return textureLod(shadowMap, shadowPoint + vec3(shadowSpread * vec2(x, y), 0), 0.0); }

void main() {
    // Each look at the map costs a software rasteriser a tenth of the frame, and two are enough to soften the edge;
    // on a map whose texels are as fine as the pixels, one is.
#ifdef LOOKS_ONCE
    float sun = Sun(0.0, 0.0);
#else
    float sun = (Sun(-0.45, -0.45) + Sun(0.45, 0.45)) * 0.5;
#endif
#ifdef FADED
    result = vec4(mix(shaded, sunlit, sun), 1) * seenShare;
#else
    result = vec4(mix(shaded, sunlit, sun), 1);
#endif
}
#endif
)";

}  // namespace Velmora::WorldShaders

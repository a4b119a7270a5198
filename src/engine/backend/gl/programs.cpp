/*
 * Holds the GLSL for meshes, the sky and draw lists, and pairs each vertex and fragment source
 * with the names of its switches. Painters pick a variant by bits and set uniforms by name, so a
 * renamed uniform or a moved attribute location must change in the painters or vertex layouts as
 * well. Work is kept in the vertex stage where it can be, and results pass on through the `out`
 * variables that the fragment source repeats.
 */
#include "engine/backend/gl/programs.h"

namespace engine {
namespace {

// Poses hold matrix rows as columns, so they are weighted first and transposed once. Dividing the
// normal by the squared scale before applying the matrix leaves it divided by the scale, as
// stretched surfaces need: a scale of 2 gives 1/4 times 2, or 1/2. The sun's light is split by
// shadow strength: at 0.8, a fifth goes into `shadeAndFog`, where no shadow reaches it. The shadow
// fade is 0 at 85% of the shadow distance and 1 at its end. Fog stays unclamped here so that it
// interpolates evenly across large triangles.
constexpr std::string_view kMeshVertex = R"glsl(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
#if SKINNED
layout(location = 4) in uvec4 joints;
layout(location = 5) in vec4 weights;
#endif
#if INSTANCED
// Each instance's row holds three texels, the top rows of a matrix, for each of its bones.
uniform highp sampler2D poses;
mat3x4 Pose(uint bone) {
  int x = int(bone) * 3;
  return mat3x4(texelFetch(poses, ivec2(x, gl_InstanceID), 0),
                texelFetch(poses, ivec2(x + 1, gl_InstanceID), 0),
                texelFetch(poses, ivec2(x + 2, gl_InstanceID), 0));
}
#elif SKINNED
uniform mat3x4 bones[64];
mat3x4 Pose(uint bone) { return bones[bone]; }
#else
uniform mat4 model;
#endif
uniform mat4 toClip, toShadow;
uniform vec3 eye, forward, toSun;
uniform vec4 sun, ambientSky, ambientGround, tint, emission, rim, tiling;
// Where the fog starts and 1 / its depth; where shadows end, and their offset along the normal.
uniform vec4 ranges;
// Whether the surface is lit, whether the sun reaches its layer, and the shadows' strength.
uniform vec3 lit;

out vec4 shadeAndFog;
out vec4 sunAndAlpha;
out vec4 shadowPlaceAndFade;
out vec2 texturePlace;

void main() {
#if SKINNED
  mat4x3 toWorld = transpose(Pose(joints.x) * weights.x + Pose(joints.y) * weights.y +
                             Pose(joints.z) * weights.z + Pose(joints.w) * weights.w);
#elif INSTANCED
  mat4x3 toWorld = transpose(Pose(0u));
#else
  mat4x3 toWorld = mat4x3(model);
#endif
  vec3 world = toWorld * vec4(position, 1.0);
  gl_Position = toClip * vec4(world, 1.0);
#if !DEPTH_ONLY
  mat3 axes = mat3(toWorld);
  vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
  vec3 n = normalize(axes * (normal / max(squaredScale, 1e-12)) + 1e-12);
  vec4 base = color * tint;
  float facing = dot(n, toSun);
  // Faces turned from the sun still differ a little, so that shapes read in the shade.
  vec3 ambient = mix(ambientGround.rgb, ambientSky.rgb, n.y * 0.5 + 0.5) * (1.0 + 0.12 * facing);
  vec3 direct = base.rgb * sun.rgb * sqrt(max(facing, 0.0)) * smoothstep(0.0, 0.25, facing) * lit.y;
  float edge = 1.0 - abs(dot(n, normalize(eye - world)));
  vec3 shade = base.rgb * mix(vec3(1.0), ambient, lit.x) + emission.rgb +
               rim.rgb * edge * edge * (0.35 + 0.65 * base.rgb);
  float depth = dot(world - eye, forward);

  shadeAndFog = vec4(shade + direct * (1.0 - lit.z), (depth - ranges.x) * ranges.y);
  sunAndAlpha = vec4(direct * lit.z, base.a);
  shadowPlaceAndFade = vec4((toShadow * vec4(world + n * ranges.w, 1.0)).xyz * 0.5 + 0.5,
                            (depth / ranges.z - 0.85) / 0.15);
  texturePlace = uv * tiling.xy + tiling.zw;
#endif
}
)glsl";

// Sunlight uses the looked-up light as the lower limit of the fade: light 0.2 with fade 0.6 gives
// 0.6, and a negative fade gives 0.2, so shadows dissolve with distance. Soft shadows average a
// grid of 3 by 3 lookups. Texels are premultiplied, so their alpha is divided out before shading
// and multiplied in once at the end; the floor of 0.004 avoids dividing by zero. Additive surfaces
// fog towards black, not the fog's colour, because they would otherwise add the fog a second time.
constexpr std::string_view kMeshFragment = R"glsl(
#if DEPTH_ONLY
void main() {}
#else
uniform highp sampler2DShadow shadowMap;
uniform sampler2D mainTexture;
uniform vec4 fogColor;
// Whether alpha counts, and whether the surface hides what is behind it.
uniform vec3 blending;
in vec4 shadeAndFog;
in vec4 sunAndAlpha;
in vec4 shadowPlaceAndFade;
in vec2 texturePlace;
out vec4 result;

float Sunlight() {
#if SHADOWED
  vec3 place = shadowPlaceAndFade.xyz;
#if SOFT_SHADOWS
  vec2 texel = 1.0 / vec2(textureSize(shadowMap, 0));
  float light = 0.0;
  for (int i = 0; i < 9; ++i) {
    light += texture(shadowMap, place + vec3(vec2(i % 3 - 1, i / 3 - 1) * texel, 0.0)) / 9.0;
  }
#else
  float light = texture(shadowMap, place);
#endif
  return clamp(shadowPlaceAndFade.w, light, 1.0);
#else
  return 1.0;
#endif
}

void main() {
  vec4 color = vec4(shadeAndFog.rgb + sunAndAlpha.rgb * Sunlight(), sunAndAlpha.a);
#if TEXTURED
  vec4 texel = texture(mainTexture, texturePlace);
  color *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
  float alpha = mix(1.0, color.a, blending.x);
  result = vec4(mix(color.rgb, fogColor.rgb * blending.y, clamp(shadeAndFog.w, 0.0, 1.0)),
                blending.y) * alpha;
}
#endif
)glsl";

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), a triangle that contains the whole
// view. With z equal to w the depth is 1, which passes a less-or-equal test just where the cleared
// depth still stands. The ray is linear in the corner, so interpolating it is exact; its length is
// left for the fragment stage.
constexpr std::string_view kSkyVertex = R"glsl(
uniform vec3 forward, right, up;
out vec3 ray;

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
  ray = forward + right * corner.x + up * corner.y;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)glsl";

// Dividing by the ray's length gives the sine of its elevation. Times 1.7 it reaches 1 at about 36
// degrees, above which the sky has the top colour; at the horizon and below, `low` is 1 and gives
// the horizon colour. Halfway, a `low` of 0.5 mixes in a quarter of it.
constexpr std::string_view kSkyFragment = R"glsl(
uniform vec4 top, horizon;
in vec3 ray;
out vec4 result;

void main() {
  float low = 1.0 - clamp(ray.y * inversesqrt(dot(ray, ray)) * 1.7, 0.0, 1.0);
  result = vec4(mix(top.rgb, horizon.rgb, low * low), 1.0);
}
)glsl";

// Flag bits 1, 2 and 4 mean grey, additive and distance field: flags of 5 in slot 2 give a style
// of (2, 1, 1, 1). Style is flat so that the slot compares exactly in the fragment stage. Without
// an outline width, the outline takes the fill's colour, which keeps a stray rim off the edge.
// Halving the amounts brings them to the scale of the field, whose edge lies at 0.5.
constexpr std::string_view kListVertex = R"glsl(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outlineColor;
layout(location = 4) in vec3 amounts;
layout(location = 5) in vec2 flagsAndSlot;
uniform mat4 toClip;
out vec2 place;
out vec4 tint;
out vec4 outline;
flat out vec3 field;
// The slot, and whether it is grey, hides what is behind it, and is a distance field.
flat out vec4 style;

void main() {
  int flags = int(flagsAndSlot.x);
  style = vec4(flagsAndSlot.y, flags & 1, 1 - (flags >> 1 & 1), flags >> 2 & 1);
  place = uv;
  tint = color;
  outline = amounts.y > 0.0 ? vec4(outlineColor.rgb, outlineColor.a * color.a) : color;
  field = amounts * 0.5;
  gl_Position = toClip * vec4(position, 1.0);
}
)glsl";

// In a field, `pixel` is how much the distance changes over one pixel, so the edge stays about a
// pixel wide at any size: with `pixel` 0.1, `inside` values of -0.05, 0 and 0.05 fill 0, 0.5 and
// 1. The outline widens `cover` by field.y and field.z softens it. Mixing by `style` lets plain
// and field or grey vertices share a batch. MASK discards faint pixels so that they leave the
// stencil unchanged. The opening scales colour and alpha together, as premultiplied output
// requires.
constexpr std::string_view kListFragment = R"glsl(
uniform sampler2D texture0, texture1, texture2, texture3;
// The centre of a round opening in the framebuffer's pixels, the radius up to which what is drawn
// shows whole and the one past which it is gone; a last radius of 0 for no opening.
uniform vec4 opening;
in vec2 place;
in vec4 tint;
in vec4 outline;
flat in vec3 field;
flat in vec4 style;
out vec4 result;

// Leaning to the larger mipmap keeps shrunken art crisp.
const float kBias = -0.4;

vec4 Texel() {
#if SOLE_TEXTURE
  return texture(texture0, place, kBias);
#endif
#if SLOT0
  if (style.x == 0.0) return texture(texture0, place, kBias);
#endif
#if SLOT1
  if (style.x == 1.0) return texture(texture1, place, kBias);
#endif
#if SLOTS_2_AND_3
  if (style.x == 2.0) return texture(texture2, place, kBias);
  if (style.x == 3.0) return texture(texture3, place, kBias);
#endif
  return vec4(1.0);
}

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

void main() {
  vec4 texel = Texel();
  vec4 color = texel * Premultiplied(tint);
#if FIELD
  float pixel = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 0.002);
  float inside = texel.a - 0.5 + field.x;
  float fill = clamp(inside / pixel + 0.5, 0.0, 1.0);
  float cover = clamp((inside + field.y) / (pixel + 2.0 * field.z) + 0.5, 0.0, 1.0);
  // However small the shape is drawn, nothing shows where the field has run out.
  cover *= min(texel.a * 32.0, 1.0);
  color = mix(color, mix(Premultiplied(outline), Premultiplied(tint), fill) * cover, style.w);
#endif
#if GREY
  color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), style.y);
#endif
#if MASK
  if (color.a < 0.5) discard;
#endif
  result = vec4(color.rgb, color.a * style.z);
  if (opening.w > 0.0)
    result *= 1.0 - smoothstep(opening.z, opening.w, distance(gl_FragCoord.xy, opening.xy));
}
)glsl";

}  // namespace

// The names stand in the order of the MeshSwitch bits, from SKINNED for 1 to INSTANCED for 32, and
// must be changed together with them. Variant 35 is skinned, textured and instanced.
ProgramSource MeshProgram() {
  return {kMeshVertex,
          kMeshFragment,
          {"SKINNED", "TEXTURED", "SHADOWED", "SOFT_SHADOWS", "DEPTH_ONLY", "INSTANCED"}};
}

ProgramSource SkyProgram() { return {kSkyVertex, kSkyFragment, {}}; }

// In the order of the ListSwitch bits: variant 17 is SLOT0 with FIELD. SOLE_TEXTURE returns before
// the slot tests are reached.
ProgramSource ListProgram() {
  return {kListVertex,
          kListFragment,
          {"SLOT0", "SLOT1", "SLOTS_2_AND_3", "SOLE_TEXTURE", "FIELD", "GREY", "MASK"}};
}

}  // namespace engine

/*
 * Holds the shader sources of the world pass, in pairs of a vertex and a fragment stage for
 * meshes, quads and the sky. With PATTERNED defined, which both mesh stages must agree on, a
 * repeating picture takes the place of the rim light and highlight. Mesh and quad colours come out
 * multiplied by alpha, so a lower alpha with the same colour covers less and adds more light.
 */
#pragma once

#include <string_view>

// Software drawing pays dearly for every operation on a pixel, so all that can be is worked out at the vertices.
namespace Zorvane::WorldShaders {

// The matrix arrives as rows, hence the vector on the left of the products; its scales must not be
// zero. Trim keeps borders from stretching: with scales (4, 1, 1), a trim of 0.1 along x moves the
// vertex by -0.075, so that part spans 0.1 in the world, not 0.4. Normals there are just turned,
// while the others are also divided by the scale, as an uneven stretch requires. A fog range of
// (20, 60) gives 0.25 at 30; its ends must differ. vEdges stays unclamped, as clamping at the
// vertices would smear its narrow bands across the triangle.
inline constexpr std::string_view kMeshVertex = R"(
    layout(location = 0) in vec3 position;
    layout(location = 1) in vec3 normal;
    layout(location = 2) in vec3 trim;
    layout(location = 3) in vec4 color;
    layout(location = 4) in float vertexGlow;
    layout(location = 5) in mat3x4 rows;
    layout(location = 8) in vec4 top;
    layout(location = 9) in vec4 bottom;
    layout(location = 10) in vec4 finish;
    uniform mat4 worldToClip;
    uniform vec3 eye, forward, toSun;
    uniform float perspective;
    uniform vec4 sun, shade, fogColor;
    uniform vec2 fogDistance, fogHeight, patternShift;
    uniform float patternTile;
    out vec4 vLit;
    out vec3 vShaded;
    out vec4 vEdges;
    #ifdef PATTERNED
    out vec2 vPattern;
    #endif

    float Ramp(vec2 range, float value) { return clamp((value - range.x) / (range.y - range.x), 0.0, 1.0); }

    void main() {
        vec3 scale = sqrt(rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz);
        float smallest = min(scale.x, min(scale.y, scale.z));
        vec3 world = vec4(position + trim * (smallest / scale - 1.0), 1.0) * rows;
        vec3 n = normalize(vec4(normal / (trim == vec3(0.0) ? scale * scale : scale), 0.0) * rows);
        gl_Position = worldToClip * vec4(world, 1.0);

        vec3 toEye = normalize(mix(-forward, eye - world, perspective));
        float sunward = dot(n, toSun);
        float grazing = 1.0 - dot(n, toEye);
        float glow = max(finish.x, vertexGlow);
        vec4 paint = color * mix(bottom, top, clamp(position.y + 0.5, 0.0, 1.0));
        paint.a *= mix(1.0, 0.12 + grazing * grazing, finish.z);

        float fog = fogColor.a * max(Ramp(fogDistance, dot(world - eye, forward)), Ramp(fogHeight, world.y));
        vec3 lit = paint.rgb * mix(sun.rgb * (0.88 + 0.15 * sunward), vec3(1.0), glow);
        vec3 shaded = paint.rgb * mix(shade.rgb * (1.03 + 0.1 * sunward + 0.06 * n.y), vec3(1.0), glow);
        vLit = vec4(mix(lit, fogColor.rgb, fog), 1.0 - finish.w) * paint.a;
        vShaded = mix(shaded, fogColor.rgb, fog) * paint.a;

        // Three ramps that the pixels cut off between 0 and 1, and how much light the last two may add.
        float highlight = dot(n, normalize(toSun + toEye));
        vEdges = vec4((sunward - 0.1) * 3.8, (grazing - 0.56) * 3.0 + n.y * 0.4, finish.y * (highlight - 0.91) * 9.0,
                      (1.0 - glow) * (1.0 - fog) * paint.a);
        #ifdef PATTERNED
        vec2 plane = abs(n.y) > 0.5 ? world.xz : vec2(world.x + world.z, world.y);
        vPattern = (plane - patternShift) * vec2(1.0, -1.0) / patternTile;
        #endif
    })";

// The pattern is laid over white and multiplied in, so a clear pixel of (0, 0, 0, 0) gives a
// factor of 1 and leaves the colour alone. Level 0 is fixed because fract jumps at a tile's edge,
// where the automatic choice could take a smaller level and show a seam.
inline constexpr std::string_view kMeshFragment = R"(
    uniform vec4 rim;
    in vec4 vLit;
    in vec3 vShaded;
    in vec4 vEdges;
    #ifdef PATTERNED
    uniform sampler2D picture;
    uniform vec2 patternCorner, patternSize;
    in vec2 vPattern;
    #endif
    out vec4 result;

    void main() {
        vec3 edges = clamp(vEdges.xyz, 0.0, 1.0);
        vec3 color = mix(vShaded, vLit.rgb, edges.x);
        #ifdef PATTERNED
        vec4 pattern = textureLod(picture, patternCorner + fract(vPattern) * patternSize, 0.0);
        result = vec4(color * (pattern.rgb + 1.0 - pattern.a), vLit.a);
        #else
        result = vec4(color + (rim.rgb * (rim.a * edges.y) + edges.z * edges.z) * vEdges.w, vLit.a);
        #endif
    })";

// The locations match the widths {3, 2, 4} of the pipeline's quads, whose positions are already in
// world space.
inline constexpr std::string_view kQuadVertex = R"(
    layout(location = 0) in vec3 position;
    layout(location = 1) in vec2 uv;
    layout(location = 2) in vec4 color;
    uniform mat4 worldToClip;
    out vec2 vUv;
    out vec4 vColor;
    void main() {
        vUv = uv;
        vColor = color;
        gl_Position = worldToClip * vec4(position, 1.0);
    })";

inline constexpr std::string_view kQuadFragment = R"(
    uniform sampler2D picture;
    in vec2 vUv;
    in vec4 vColor;
    out vec4 result;
    void main() { result = texture(picture, vUv) * vColor; })";

// One triangle that covers the picture, behind everything.
inline constexpr std::string_view kSkyVertex = R"(
    uniform vec4 top, bottom;
    out vec4 vColor;
    void main() {
        vec2 corner = vec2(gl_VertexID == 2, gl_VertexID == 1) * 2.0;
        vColor = mix(bottom, top, corner.y);
        gl_Position = vec4(corner * 2.0 - 1.0, 0.99999, 1.0);
    })";

// The sky's triangle reaches to twice the picture's height and its blend overshoots with it, so
// within the picture the colour runs exactly from bottom to top.
inline constexpr std::string_view kSkyFragment = R"(
    in vec4 vColor;
    out vec4 result;
    void main() { result = vColor; })";

}  // namespace Zorvane::WorldShaders

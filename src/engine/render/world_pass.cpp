/*
 * Draws a draw list with one pipeline of shaders and vertex arrays, built at the first call and
 * released at shutdown. DrawWorld loads the sprites, gives the scene to both mesh shaders, and
 * splits the batches into solid and see-through ones, which take one instanced call per batch. The
 * quads come last, joined while neighbours share a texture. Depth and blend settings carry over
 * from step to step, so the order matters, and the list itself is reordered in place.
 */
#include "engine/render/world_pass.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <unordered_map>

#include <GLES3/gl3.h>

#include "engine/base/shutdown.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/render/vertex_array.h"
#include "engine/render/world_shaders.h"
#include "engine/system/clock.h"

namespace Zorvane {
namespace {

using Instance = DrawList::Instance;

struct UploadedMesh {
    explicit UploadedMesh(const std::shared_ptr<const Mesh>& mesh) : source(mesh) {
        array.AddBuffer(0, {3, 3, 3, 4, 1});
        // Six groups of four floats: the shader reads the first three as the matrix rows at
        // locations 5 to 7, then top, bottom and finish at 8 to 10.
        array.AddBuffer(5, {4, 4, 4, 4, 4, 4}, VertexArray::Step::PerInstance);
        array.Fill(0, std::span(mesh->vertices));
        array.SetIndices(mesh->indices);
    }

    // Weak, so that the upload does not keep the mesh alive. DrawWorld drops expired uploads
    // before drawing, as the table is keyed by address and an address may be used again.
    std::weak_ptr<const Mesh> source;
    VertexArray array;
};

struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
};

std::string Patterned(std::string_view source) { return "#define PATTERNED\n" + std::string(source); }

struct Pipeline {
    Pipeline() { quads.AddBuffer(0, {3, 2, 4}); }

    Shader plainShader{WorldShaders::kMeshVertex, WorldShaders::kMeshFragment};
    Shader patternShader{Patterned(WorldShaders::kMeshVertex), Patterned(WorldShaders::kMeshFragment)};
    Shader quadShader{WorldShaders::kQuadVertex, WorldShaders::kQuadFragment};
    Shader skyShader{WorldShaders::kSkyVertex, WorldShaders::kSkyFragment};
    VertexArray quads, sky;
    std::unordered_map<const Mesh*, UploadedMesh> meshes;
};

std::optional<Pipeline> pipeline;

const AtShutdown releasePipeline([] { pipeline.reset(); });

void SetScene(const Shader& shader, const View& view, const Lighting& lighting) {
    shader.Use();
    shader.Set("worldToClip", view.WorldToClip());
    shader.Set("eye", view.position);
    shader.Set("forward", view.axes[2]);
    shader.Set("perspective", view.orthographic ? 0.0f : 1.0f);
    shader.Set("toSun", Normalized(lighting.toSun));
    shader.Set("sun", lighting.sun);
    shader.Set("shade", lighting.shade);
    shader.Set("rim", lighting.rim);
    shader.Set("fogColor", lighting.fogColor);
    shader.Set("fogDistance", lighting.fogDistance);
    shader.Set("fogHeight", lighting.fogHeight);
}

void UseMaterial(Material material) {
    if (!material || !material.MainTexture()) return pipeline->plainShader.Use();
    const SpriteRegion region = material.MainTexture().Region();
    const Shader& shader = pipeline->patternShader;
    region.texture->Bind();
    shader.Use();
    shader.Set("patternCorner", region.uvTopLeft);
    shader.Set("patternSize", region.uvBottomRight - region.uvTopLeft);
    shader.Set("patternTile", material.Tile());
    // The shader repeats the pattern, so whole tiles can be dropped from the shift, which keeps it
    // small and precise as time grows: a flow of 0.5 at time 100 gives 50, and with tiles of 3
    // that becomes 2.
    shader.Set("patternShift", glm::mod(material.Flow() * Clock::Time(), material.Tile()));
}

void DrawBatch(const DrawList::Batch& batch) {
    const auto indexCount = static_cast<GLsizei>(batch.mesh->indices.size());
    const auto instanceCount = static_cast<GLsizei>(batch.instances.size());
    UseMaterial(batch.material);
    // The vertices are uploaded at a mesh's first batch and then reused, while the instances are
    // replaced for each batch. Fill leaves the array in use for the draw below.
    pipeline->meshes.try_emplace(batch.mesh.get(), batch.mesh).first->second.array.Fill(1, std::span(batch.instances));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, instanceCount);
    Graphics::CountDrawCall(indexCount / 3 * instanceCount);
}

void DrawSky(const Lighting& lighting) {
    pipeline->skyShader.Use();
    pipeline->skyShader.Set("top", lighting.skyTop);
    pipeline->skyShader.Set("bottom", lighting.skyBottom);
    pipeline->sky.Use();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Graphics::CountDrawCall(1);
}

// Within each batch and between them, so that what overlaps is nearly always right without a call for every shape.
void SortFarToNear(std::span<DrawList::Batch> batches, const View& view) {
    const auto nearness = [&](const Instance& it) {
        // The last number of each row is the instance's origin. Depth is negated because the sorts
        // go upwards: -30 comes before -5. The camera's position would shift them all alike, so it
        // is left out.
        return -glm::dot(Vec3(it.rows[0].w, it.rows[1].w, it.rows[2].w), view.axes[2]);
    };
    for (DrawList::Batch& batch : batches) std::ranges::stable_sort(batch.instances, {}, nearness);
    // The line above has put each batch's farthest instance first, and the batch is placed by that
    // one. A batch must not be empty here.
    std::ranges::stable_sort(batches, {}, [&](const DrawList::Batch& batch) { return nearness(batch.instances[0]); });
}

void DrawQuads(std::vector<DrawList::Quad>& quads, const View& view) {
    std::ranges::stable_sort(quads, {}, [&](const DrawList::Quad& quad) {
        // Opposite corners add up to twice the middle, which ranks the same as the middle.
        return std::pair(quad.order, -glm::dot(quad.corners[0].position + quad.corners[2].position, view.axes[2]));
    });
    pipeline->quadShader.Use();
    pipeline->quadShader.Set("worldToClip", view.WorldToClip());

    std::vector<QuadVertex> vertices;
    for (size_t i = 0; i < quads.size(); ++i) {
        const SpriteRegion region = quads[i].sprite.Region();
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            const auto& [position, uv, color] = quads[i].corners[corner];
            // Colour is multiplied by alpha to suit the blending. An additive quad gets an alpha
            // of 0, so the target keeps its full light and the colour is added on top.
            vertices.push_back({position, glm::mix(region.uvTopLeft, region.uvBottomRight, uv),
                                Vec4(color.r, color.g, color.b, quads[i].additive ? 0 : 1) * Clamp01(color.a)});
        }
        // Textures A, A, B, A make three calls, since joining across B would break the sorted
        // order.
        if (i + 1 < quads.size() && quads[i + 1].sprite.Region().texture == region.texture) continue;
        region.texture->Bind();
        pipeline->quads.Fill(0, std::span(vertices));
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        Graphics::CountDrawCall(static_cast<int>(vertices.size() / 3));
        vertices.clear();
    }
}

// A sprite may paint itself by drawing a world of its own, which must not happen in the middle of this one.
void LoadSprites(const DrawList& list) {
    for (const DrawList::Quad& quad : list.quads) quad.sprite.Region();
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.material) batch.material.MainTexture().Region();
    }
}

}  // namespace

void DrawWorld(DrawList& list, const Lighting& lighting, bool withSky) {
    // Before SetScene, because a nested world would overwrite the uniforms of the shared shaders.
    LoadSprites(list);
    if (!pipeline) pipeline.emplace();
    std::erase_if(pipeline->meshes, [](const auto& entry) { return entry.second.source.expired(); });
    SetScene(pipeline->plainShader, list.view, lighting);
    SetScene(pipeline->patternShader, list.view, lighting);

    const auto seeThrough = std::ranges::stable_partition(list.batches, &DrawList::Batch::opaque);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    std::for_each(list.batches.begin(), seeThrough.begin(), DrawBatch);

    // From here on, solid shapes still hide what is behind them, but see-through things leave no
    // depth and so do not cut each other out.
    glDepthMask(GL_FALSE);
    if (withSky) DrawSky(lighting);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SortFarToNear(seeThrough, list.view);
    std::ranges::for_each(seeThrough, DrawBatch);

    glDisable(GL_CULL_FACE);
    DrawQuads(list.quads, list.view);
    // glClear obeys this mask, so the next world could not clear its depth if it stayed off.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace Zorvane

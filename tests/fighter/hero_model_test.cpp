/*
 * Loads hero and weapon templates and checks them for needed parts, triangle count, outline,
 * footsteps and ragdoll. The first test gathers the models with MakeAll and counts what their
 * renderers put into a draw list. The silhouette test lays the portraits out on one sheet, takes a
 * screenshot and compares the cells pixel by pixel. The last two drive hero_1 through time and
 * read its step callbacks or bone positions.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "engine/system/resources.h"
#include "fighter/char_step.h"
#include "fighter/weapon_pivot.h"
#include "match/weapon_effect_pivot.h"
#include "support/engine_test.h"

namespace Zorvane {
namespace {

class HeroModelTest : public EngineTest {
protected:
    // The extension is stripped because Template::Load is given paths without it, as in
    // templates/heroes/hero_1. The loop takes each path by value, as replace_extension changes it
    // in place.
    static std::vector<Node*> MakeAll(std::string_view folder, std::string_view prefix) {
        std::vector<Node*> models;
        for (std::filesystem::path file : Resources::List(folder, ".xml")) {
            if (!file.filename().string().starts_with(prefix)) continue;
            models.push_back(Template::Load(file.replace_extension().string()).Instantiate());
        }
        return models;
    }

    static size_t TrianglesInAMatch(const Node& model) {
        DrawList list({.halfHeight = 6.2f, .pixels{1280, 720}});
        for (const Renderer* renderer : model.GetAllInChildren<Renderer>()) renderer->Draw(list);
        size_t triangles = 0;
        // A batch draws its mesh once for each instance: 12 triangles with 3 instances count as
        // 36.
        for (const DrawList::Batch& batch : list.batches)
            triangles += batch.mesh->TriangleCount() * batch.instances.size();
        return triangles;
    }
};

TEST_F(HeroModelTest, EveryModelHasWhatTheSkinLooksForAndIsLightEnough) {
    for (const Node* hero : MakeAll("templates/heroes", "hero_")) {
        SCOPED_TRACE(hero->name);
        EXPECT_TRUE(hero->GetInChildren<WeaponPivot>() && hero->Get<CharStep>() && hero->Find("shadow"));
        EXPECT_EQ(hero->GetInChildren<RigidBody>()->node->Parent(), hero);
        EXPECT_TRUE(Sprite::Find(hero->name));
        EXPECT_LT(TrianglesInAMatch(*hero), 1800);
    }
    for (const Node* weapon : MakeAll("templates/weapons", "weapon_")) {
        SCOPED_TRACE(weapon->name);
        EXPECT_TRUE(weapon->GetInChildren<WeaponEffectPivot>());
        EXPECT_TRUE(Sprite::Find(weapon->name));
        EXPECT_LT(TrianglesInAMatch(*weapon), 600);
    }
}

TEST_F(HeroModelTest, NoTwoHeroesShareASilhouette) {
    // A cell has 200 * 200 = 40000 pixels, so two outlines must differ in more than 800 of them,
    // or 2%.
    constexpr int kCell = 200, kColumns = 6, kLeastDifference = kCell * kCell / 50;
    const auto corner = [](int index) { return glm::ivec2(index % kColumns, index / kColumns) * kCell; };
    std::vector<std::string> names;
    std::string portraits;
    for (const std::filesystem::path file : Resources::List("templates/heroes", ".xml")) {
        if (!file.stem().string().starts_with("hero_")) continue;
        // Read before emplace_back below adds the name, so the first hero gets cell 0. The hero at
        // index 7 lands in column 1, row 1, and is written as 200 -200: the layout counts y
        // upwards from the top left, the picture downwards.
        const glm::ivec2 at = corner(std::ssize(names));
        portraits += fmt::format(R"(<icon sprite="{}" anchor="topLeft" at="{} {}" size="{}"/>)",
                                 names.emplace_back(file.stem()), at.x, -at.y, kCell);
    }
    Spawn(fmt::format(R"(<Node><Canvas/><image color="#f0f" anchor="fill"/>{}</Node>)", portraits));
    RunFrames(1);
    const Bitmap sheet = engine->TakeScreenshot().picture;
    if (const char* folder = std::getenv("ZORVANE_SHOTS")) {
        EXPECT_TRUE(sheet.SavePng(fmt::format("{}/heroes_sheet.png", folder)));
    }

    // Pixels take four bytes, of which the three colours are compared and alpha is left out. Only
    // pure magenta is background, so a blended edge counts as part of the hero.
    const auto isBackground = [&](int hero, int pixel) {
        const glm::ivec2 at = corner(hero) + glm::ivec2(pixel % kCell, pixel / kCell);
        return std::ranges::equal(std::span(sheet.pixels).subspan(4 * (at.y * sheet.size.x + at.x), 3),
                                  std::array{255, 0, 255});
    };
    for (int one = 0; one < std::ssize(names); ++one) {
        for (int other = 0; other < one; ++other) {
            int difference = 0;
            // Counts pixels covered by one hero alone; colour plays no part, so a recoloured twin
            // would fail.
            for (int pixel = 0; pixel < kCell * kCell; ++pixel)
                difference += isBackground(one, pixel) != isBackground(other, pixel);
            EXPECT_GT(difference, kLeastDifference) << names[one] << " and " << names[other];
        }
    }
}

TEST_F(HeroModelTest, TheFeetKeepFallingInTurnThroughAThrow) {
    Node* hero = Template::Load("templates/heroes/hero_1").Instantiate();
    std::string steps;
    hero->Get<CharStep>()->SetLeftCallback([&] { steps += 'L'; });
    hero->Get<CharStep>()->SetRightCallback([&] { steps += 'R'; });
    RunSeconds(1);
    hero->Get<Animator>()->SetBool("Run", true);
    hero->Get<Animator>()->SetTrigger("Throw");
    RunSeconds(0.8f);
    EXPECT_EQ(steps, "LRLR");
}

TEST_F(HeroModelTest, ARagdollComesToRestOnTheGroundAndIsWholeAgainAfterwards) {
    Spawn(R"(<Node layer="Ground"><BoxCollider center="0 -0.5 0" size="80 1 80"/></Node>)");
    Node* hero = Template::Load("templates/heroes/hero_1").Instantiate();
    // The three switches go together: an animator left on would go on posing the bones that the
    // physics is moving.
    const auto setRagdoll = [&](bool active) {
        for (Collider* collider : hero->GetAllInChildren<Collider>()) collider->SetEnabled(active);
        for (RigidBody* body : hero->GetAllInChildren<RigidBody>()) body->SetKinematic(!active);
        hero->Get<Animator>()->SetEnabled(!active);
    };
    const Node* head = hero->Find("head");
    const Vec3 standing = head->Position();
    RunSeconds(0.2f);

    setRagdoll(true);
    hero->GetInChildren<RigidBody>()->AddImpulse(Normalized(Vec3(0, 1, -1)) * 150.0f);
    RunSeconds(4);
    EXPECT_NEAR(head->Position().y, 0.35f, 0.3f);
    EXPECT_NEAR(head->Position().z, -7, 4);
    // The head is still 0.4 to 0.6 from the pelvis, so the body has not come apart.
    EXPECT_NEAR(glm::distance(head->Position(), hero->Find("pelvis")->Position()), 0.5f, 0.1f);

    setRagdoll(false);
    RunSeconds(0.2f);
    EXPECT_LT(glm::distance(head->Position(), standing), 0.1f);
}

}  // namespace
}  // namespace Zorvane

/*
 * Checks paths and sampled points against a small arena that each test spawns itself. FindPath
 * writes into the shared corners and tells by its result how far it got, while SamplePosition
 * gives a point or nothing. The expected numbers rest on a clearance of 0.5 from walls, water and
 * the floor's edge.
 */
#include "engine/navigation/navigation.h"

#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace Zorvane {
namespace {

using Navigation::PathResult;

// A floor of 20 by 20 with a wall from x = -5 to 5, a river that cuts off the strip beyond z = 8, and a trap.
class NavigationTest : public EngineTest {
protected:
    void SpawnArena() {
        Spawn(R"(<Node><NavigationMesh/>
            <Node layer="Ground"><BoxCollider center="0 -0.5 0" size="20 1 20"/></Node>
            <Node layer="Obstacles"><BoxCollider center="0 1 0" size="10 2 1"/></Node>
            <Node layer="River"><BoxCollider center="0 -0.5 7" size="20 1 1"/></Node>
            <Node layer="Obstacles"><BoxCollider isTrigger="true" center="0 0 -5" size="2"/></Node>
        </Node>)");
    }

    std::vector<Vec3> corners;
};

TEST_F(NavigationTest, APathGoesAroundAWallAndKeepsItsDistance) {
    EXPECT_EQ(Navigation::FindPath({1, 0, -3}, {1, 0, 3}, corners), PathResult::None);
    SpawnArena();
    ASSERT_EQ(Navigation::FindPath({1, 0, -3}, {1, 0, 3}, corners), PathResult::Complete);
    EXPECT_EQ(corners.front(), Vec3(1, 0, -3));
    EXPECT_EQ(corners.back(), Vec3(1, 0, 3));

    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) {
        length += glm::distance(corners[i - 1], corners[i]);
        for (float t = 0; t < 1; t += 0.02f) {
            const Vec3 point = glm::mix(corners[i - 1], corners[i], t);
            EXPECT_FALSE(Physics::CheckSphere(point + kUp * 1.9f, 0.3f, LayerMask::Named("Obstacles")));
        }
    }
    // Round the near end of the wall, at about x = 5.5, the way is some 11.8 long; round the far
    // end it would be about 15.6, so the limit rules out the detour.
    EXPECT_LT(length, 12.5f);
}

TEST_F(NavigationTest, APathEndsAtTheBankOfARiver) {
    SpawnArena();
    ASSERT_EQ(Navigation::FindPath({0, 0, 3}, {0, 0, 9}, corners), PathResult::Partial);
    // The river begins at z = 6.5, and the clearance of 0.5 leaves 6.
    EXPECT_NEAR(corners.back().z, 6, 0.1f);
}

TEST_F(NavigationTest, SamplesLieExactlyOnTheGroundAndClearOfWalls) {
    SpawnArena();
    EXPECT_EQ(Navigation::SamplePosition({0.3f, 0, -5.2f}, 0), Vec3(0.3f, 0, -5.2f));
    // The nearest free point is at z = 1, half a unit off the wall's face at 0.5. That is 0.7
    // away, out of reach for 0.5 but not for 0.8.
    EXPECT_FALSE(Navigation::SamplePosition({0, 0, 0.3f}, 0.5f));
    EXPECT_NEAR(Navigation::SamplePosition({0, 0, 0.3f}, 0.8f).value().z, 1, 0.01f);
    EXPECT_FALSE(Navigation::SamplePosition({9.9f, 0, 0}, 0.05f));
}

}  // namespace
}  // namespace Zorvane

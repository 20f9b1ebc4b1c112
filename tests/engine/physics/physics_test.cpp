/*
 * Drives the physics through small scenes and reads the result from Probe, a component that writes
 * down its contacts and can walk its body. Fighter, Projectile and Wall build on Place, which
 * spawns markup, names and places the node and then adds the Probe; the names are what the event
 * lists compare. Many distances follow from two sizes: a fighter is a capsule of radius 0.5, and a
 * shot is a trigger of radius 0.1. About 50 steps make a second, so a shot at speed 100 covers 2
 * units in one step and has to be swept along its path.
 */
#include "engine/physics/physics.h"

#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/blueprint.h"
#include "engine/system/clock.h"
#include "support/engine_test.h"

namespace Zorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down its contacts, and walks as a fighter does.
class Probe : public Component {
public:
    void OnCreate() override { body = node->Get<RigidBody>(); }
    void OnStep(float dt) override {
        // A walk of zero leaves the body alone, so the speed given to a shot is not disturbed.
        // Probes on nodes without a RigidBody must keep it at zero, since the move goes through
        // body.
        if (walk != Vec3(0)) body->MovePosition(node->Position() + walk * dt);
    }
    void OnTriggerEnter(Collider& other) override {
        events.push_back("enter " + other.node->name);
        // Runs after the event is written down, so the list keeps it even if the handler pools the
        // node.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.node->name); }
    void OnCollisionEnter(const Collision& collision) override {
        events.push_back("bump " + collision.other.node->name);
        normal = collision.contacts.at(0).normal;
    }

    RigidBody* body = nullptr;
    Vec3 walk{0};
    std::function<void(Collider&)> onEnter;
    std::vector<std::string> events;
    int stays = 0;
    Vec3 normal{0};
};

class EarlyLooker : public Component {
public:
    void OnCreate() override { sawWall = Physics::CheckSphere({}, 1, LayerMask::All()); }

    bool sawWall = false;
};

// Lets the markup name EarlyLooker. Probe goes without one, as it is added from code.
const ComponentType<EarlyLooker> earlyLookerType;

class PhysicsTest : public EngineTest {
protected:
    Probe* Place(std::string name, Vec3 position, std::string_view markup) {
        Node* node = Spawn(markup);
        node->name = std::move(name);
        node->SetPosition(position);
        return node->AddComponent<Probe>();
    }
    Probe* Fighter(std::string name, Vec3 position) {
        return Place(name, position, R"(<Node layer="Player"><CapsuleCollider center="0 1 0"/>
            <RigidBody useGravity="false" freezePosition="y" freezeRotation="x y z"/></Node>)");
    }
    // The node travels at height 0 while its collider flies at height 1, level with the middle of
    // a fighter's capsule.
    Probe* Projectile(Vec3 position, Vec3 velocity) {
        Probe* shot = Place("shot", position, R"(<Node layer="Bullets"><RigidBody useGravity="false"/>
            <SphereCollider isTrigger="true" center="0 1 0" radius="0.1"/></Node>)");
        shot->body->SetVelocity(velocity);
        return shot;
    }
    // The unit box has its centre at 0.5, and scaling the node scales that too, so the wall stands
    // on its position: a size of 2 in y reaches from 0 to 2.
    Node* Wall(Vec3 position, Vec3 size) {
        Node* wall = Place("wall", position, R"(<Node layer="Obstacles"><BoxCollider center="0 0.5 0"/></Node>)")->node;
        wall->SetLocalScale(size);
        return wall;
    }
    void Ground() { Spawn(R"(<Node layer="Ground"><BoxCollider center="0 -0.5 0" size="60 1 60"/></Node>)"); }
    // Starts out standing: the bodies are kinematic and the colliders off until SetLimp turns both
    // round. The legs end at 0.7 - 0.1 - 0.6 = 0, just on the ground.
    Node* Ragdoll() {
        return Spawn(R"(<Node layer="Ragdoll"><Node name="pelvis" position="0 0.7 0">
            <RigidBody isKinematic="true" mass="12" angularDrag="2"/>
            <CapsuleCollider enabled="false" center="0 0.2 0" radius="0.3" height="0.8"/>
            <Node name="head" position="0 0.6 0"><Joint swing="30"/>
              <RigidBody isKinematic="true" mass="4" angularDrag="2"/><SphereCollider enabled="false" center="0 0.35 0" radius="0.4"/></Node>
            <Repeat each="-0.2 0.2"><Node name="leg" position="$item -0.1 0"><Joint swing="60"/>
              <RigidBody isKinematic="true" mass="2" angularDrag="2"/>
              <CapsuleCollider enabled="false" center="0 -0.3 0" radius="0.12" height="0.6"/></Node></Repeat>
            </Node></Node>)");
    }
    static void SetLimp(Node& ragdoll, bool limp) {
        for (Collider* collider : ragdoll.GetAllInChildren<Collider>()) collider->SetEnabled(limp);
        for (RigidBody* body : ragdoll.GetAllInChildren<RigidBody>()) body->SetKinematic(!limp);
    }
};

TEST_F(PhysicsTest, AFastTriggerMeetsAllThatIsOnItsPathInOrder) {
    // The far fighter is spawned first, so the order of the events has to come from the path and
    // not from creation. The step from z = 4 to 6 passes both fighters at once. The third stands
    // 0.65 aside, more than the 0.5 + 0.1 at which the two shapes touch.
    Probe* far = Fighter("far", {0.5f, 0, 5.7f});
    Fighter("near", {-0.5f, 0, 4.7f});
    Fighter("missed", {0.65f, 0, 9});
    Probe* shot = Projectile({}, kForward * 100.0f);
    RunSeconds(0.3f);
    EXPECT_THAT(shot->events, ElementsAre("enter near", "enter far", "exit far", "exit near"));
    EXPECT_THAT(far->events, ElementsAre("enter shot", "exit shot"));
}

TEST_F(PhysicsTest, AProjectileReboundsFromWhereItTouchedAndOnlyOnceAtASeam) {
    Wall({-1, 0, 5}, {2, 2, 0.2f});
    Wall({1, 0, 5}, {2, 2, 0.2f});
    Probe* sheltered = Fighter("sheltered", {0, 0, 5.8f});
    Probe* shot = Projectile({}, kForward * 100.0f);
    shot->onEnter = [&](Collider&) {
        // The walls' face is at 4.9 and the shot's radius is 0.1, so the node has to stand at 4.8
        // when the handler runs, not at the end of the step. Turning back there drops the rest of
        // the step, which would have met the second wall and the sheltered fighter.
        EXPECT_NEAR(shot->node->Position().z, 4.8f, 0.01f);
        shot->body->SetVelocity(-shot->body->Velocity());
    };
    RunSeconds(0.3f);
    EXPECT_THAT(shot->events, ElementsAre("enter wall", "exit wall"));
    EXPECT_LT(shot->node->Position().z, 0);
    EXPECT_THAT(sheltered->events, IsEmpty());
}

TEST_F(PhysicsTest, AHandlerMayPoolAProjectileAndThrowItAgain) {
    Fighter("first", {0, 0, 2.8f});
    Fighter("behind", {0, 0, 3.9f});
    Fighter("elsewhere", {20, 0, 0});
    Node* pool = Node::Create("pool");
    Probe* shot = Projectile({}, kForward * 100.0f);
    // The fighter behind lies within the same step as the first, so the sweep must not go on from
    // the old path once the shot has been thrown from x = 10. The name is read after Destroy, so
    // the handler counts on the node outliving that call.
    shot->onEnter = [&](Collider& other) {
        other.node->Destroy();
        shot->node->SetActive(false);
        shot->node->SetParent(pool);
        if (other.node->name == "elsewhere") return;
        shot->node->SetActive(true);
        shot->node->SetPosition({10, 0, 0});
        shot->body->SetVelocity(kRight * 100.0f);
    };
    RunSeconds(0.5f);
    EXPECT_THAT(shot->events, ElementsAre("enter first", "enter elsewhere"));
}

TEST_F(PhysicsTest, ATriggerWithoutABodyFollowsItsNodeAndLeavesSilently) {
    Probe* fighter = Fighter("fighter", {});
    Node* fire = Place("fire", {1.5f, 0, 0}, R"(<Node><BoxCollider isTrigger="true"/></Node>)")->node;
    RunSeconds(0.1f);
    EXPECT_THAT(fighter->events, IsEmpty());

    fire->SetLocalScale(3);
    RunSeconds(1);
    // Scaled to 3, the box reaches from x = 0 to 3 and overlaps the fighter. Of the 50 steps in a
    // second the first brings the enter and the other 49 a stay each.
    EXPECT_NEAR(fighter->stays, 49, 1);
    fire->SetPosition({9, 0, 0});
    RunSeconds(0.1f);
    fire->SetPosition({});
    RunSeconds(0.1f);
    // Switching the fire off while they overlap brings no exit, unlike moving it away, so the list
    // ends with an enter.
    fire->SetActive(false);
    RunSeconds(0.1f);
    EXPECT_THAT(fighter->events, ElementsAre("enter fire", "exit fire", "enter fire"));
}

TEST_F(PhysicsTest, ADashSlidesAlongAThinWallWithoutEnteringOrCatching) {
    for (int x = 0; x < 30; ++x) Wall({x, 0, 2}, {1, 2, 0.1f});
    Probe* fighter = Fighter("fighter", {});
    fighter->walk = {10, 0, 25};
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        // The wall's face is at 1.95, which holds the fighter at 1.45. A step of 25 / 50 = 0.5 is
        // five times the wall's thickness, so a check of the end point alone would miss it.
        ASSERT_LT(fighter->node->Position().z, 1.46f);
    }
    // One second at 10 along the wall: the seams between the 30 pieces must not slow the slide,
    // and the normal must be that of the face, not of a piece's side.
    EXPECT_NEAR(fighter->body->Position().x, 10, 0.3f);
    EXPECT_LT(fighter->normal.z, -0.95f);
}

TEST_F(PhysicsTest, AFighterPlacedInAWallStaysOnTheSideThatItCameFrom) {
    for (int z = 3; z < 6; ++z) Wall({0, 0, z}, {20, 2, 1});
    Probe* fighter = Fighter("fighter", {});
    // The three walls are solid from 2.5 to 5.5, so the fighter may get no further than z = 2.
    // This is asserted before a frame runs, so SetPosition itself has to hold it back.
    for (float z = 0; z < 5.4f; z += 0.3f) {
        fighter->body->SetPosition({0, 0, z});
        ASSERT_LT(fighter->node->Position().z, 2.01f);
        RunFrames(1);
    }
    fighter->body->SetKinematic(true);
    fighter->body->MovePosition({1, 0, 9});
    EXPECT_NEAR(fighter->node->Position().z, 2, 0.01f);
    // From 5 the far face at 5.5 is the nearer way out, yet once the body is no longer kinematic
    // it has to come back on the near side.
    fighter->body->SetPosition({0, 0, 5});
    fighter->body->SetKinematic(false);
    RunFrames(2);
    EXPECT_LT(fighter->node->Position().z, 2.01f);
}

TEST_F(PhysicsTest, FightersBumpOnceAndShoveEachOtherButNotIntoAWall) {
    Wall({5, 0, 0}, {1, 2, 10});
    Probe* pusher = Fighter("pusher", {});
    Probe* pushed = Fighter("pushed", {2, 0, 0});
    pusher->walk = kRight * 25.0f;
    RunSeconds(1);
    EXPECT_THAT(pusher->events, ElementsAre("bump pushed"));
    EXPECT_EQ(pusher->normal, -kRight);
    EXPECT_THAT(pushed->events, ElementsAre("bump pusher", "bump wall"));
    // The wall's face at 4.5 stops the pushed fighter at 4, and two radii further back the pusher
    // stops at 3, though it walks on at 25.
    EXPECT_NEAR(pushed->body->Position().x, 4, 0.01f);
    EXPECT_NEAR(pusher->body->Position().x, 3, 0.01f);
}

TEST_F(PhysicsTest, ANodeMovesEvenlyBetweenStepsAndTurnsAtOnce) {
    Probe* fighter = Fighter("fighter", {});
    fighter->walk = kRight * 6.0f;
    RunFrames(5);
    // Frames and steps do not fall together, so the node is shown between steps, moving 6 *
    // kFrameTime a frame. A turn shows at once instead and must survive the frame; it runs up to
    // 190 degrees, so Yaw has to count past 180.
    for (int frame = 1; frame < 20; ++frame) {
        const float before = fighter->node->Position().x;
        fighter->body->SetRotation(AngleAxis(frame * 10.0f, kUp));
        EXPECT_NEAR(fighter->node->Yaw(), frame * 10, 0.01f);
        RunFrames(1);
        EXPECT_NEAR(fighter->node->Position().x - before, 6 * kFrameTime, 1e-3f);
        EXPECT_NEAR(fighter->node->Yaw(), frame * 10, 0.01f);
    }
}

TEST_F(PhysicsTest, AFlungPickUpBouncesOffAWallComesToRestAndIsFound) {
    Ground();
    Wall({3, 0, 0}, {1, 5, 10});
    Probe* item = Place("item", kUp, R"(<Node layer="Pickups">
        <RigidBody mass="0.7" drag="0.5" bounciness="0.4" freezeRotation="x y z"/><SphereCollider center="0 0.3 0" radius="0.3"/>
        <Node name="reach"><SphereCollider isTrigger="true" radius="0.9"/></Node></Node>)");
    item->body->AddForce(Vec3(1, 1, 0) * 150.0f);
    RunSeconds(4);
    const Vec3 rest = item->node->Position();
    EXPECT_NEAR(rest.y, 0, 0.02f);
    // Touching the wall would put the item at 2.5 - 0.3 = 2.2, so a rest below 2.1 means that it
    // came away from it.
    EXPECT_THAT(rest.x, testing::AllOf(testing::Gt(0.5f), testing::Lt(2.1f)));
    EXPECT_LT(glm::length(item->body->Velocity()), 0.01f);

    Probe* fighter = Fighter("fighter", {rest.x, 0, 0});
    RunFrames(3);
    // The fighter stands right on the item and yet notes no bump: it meets the child's trigger
    // alone, under the child's name.
    EXPECT_THAT(fighter->events, ElementsAre("enter reach"));
}

TEST_F(PhysicsTest, ARagdollFallsInOnePieceAlikeEachTimeAndStandsUpAgain) {
    std::vector<Vec3> heads;
    for (int run = 0; run < 2; ++run) {
        // Starts the engine afresh for each run, so that Random gives the same spin both times.
        // The heads are compared exactly at the end, which any leftover from the first run would
        // spoil.
        Launch();
        Ground();
        Wall({5, 0, 0}, {1, 9, 20});
        Node* ragdoll = Ragdoll();
        Node *pelvis = ragdoll->Find("pelvis"), *head = ragdoll->Find("head");
        SetLimp(*ragdoll, true);
        pelvis->Get<RigidBody>()->AddImpulse(Normalized(Vec3(1, 1, 0)) * 150.0f);
        pelvis->Get<RigidBody>()->SetAngularVelocity(Random.InsideUnitSphere() * 5.0f);
        for (int frame = 0; frame < 240; ++frame) {
            RunFrames(1);
            ASSERT_NEAR(glm::distance(head->Position(), pelvis->Position()), 0.6f, 0.12f);
        }
        EXPECT_THAT(pelvis->Position().x, testing::AllOf(testing::Gt(2), testing::Lt(4.5f)));
        EXPECT_THAT(head->Position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.9f)));
        heads.push_back(head->Position());

        SetLimp(*ragdoll, false);
        RunFrames(3);
        // Kinematic again, the parts return to the pose of the markup: 0.7 + 0.6 = 1.3 for the
        // head.
        EXPECT_NEAR(glm::distance(head->Position(), Vec3(0, 1.3f, 0)), 0, 1e-4f);
    }
    EXPECT_EQ(heads[0], heads[1]);
}

TEST_F(PhysicsTest, QueriesSeeWhatHasJustChanged) {
    const LayerMask obstacles = LayerMask::Named("Obstacles");
    Node* wall = Wall({0, 0, 5}, {4, 2, 1});
    const auto hit = Physics::Raycast({0.3f, 1, 0}, {0.1f, 0, 1}, 10, obstacles);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->normal, -kForward);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast(kUp, kForward, 4.4f, obstacles));
    EXPECT_FALSE(Physics::Raycast({0, 1, 5}, kForward, 10, obstacles)) << "from inside";
    wall->SetPosition({0, 0, 20});
    // No frame has run since the wall was moved, so the query itself has to take in the new
    // position.
    EXPECT_FALSE(Physics::Raycast(kUp, kForward, 10, obstacles));

    for (int x = 0; x < 4; ++x) Fighter("fighter", {x, 0, 0});
    Collider* buffer[3];
    // The sphere reaches x = 0.6, past the edge of the second fighter at 0.5 but short of the
    // third at 1.5. With a radius of 50 it meets all four, and the buffer's length cuts the result
    // to 3.
    EXPECT_EQ(Physics::OverlapSphere(kUp, 0.6f, LayerMask::Named("Player"), buffer).size(), 2u);
    EXPECT_EQ(Physics::OverlapSphere(kUp, 50, LayerMask::Named("Player"), buffer).size(), 3u);
    EXPECT_FALSE(Physics::CheckSphere(kUp, 5, obstacles));
}

TEST_F(PhysicsTest, OnCreateSeesCollidersThatComeLaterInTheTree) {
    EXPECT_TRUE(Spawn("<Node><EarlyLooker/><Node><BoxCollider/></Node></Node>")->Get<EarlyLooker>()->sawWall);
}

TEST(VolumeTest, TiltedBoxesAreSweptToo) {
    const Volume diamond{.rotation = AngleAxis(45, kForward), .halfSize = Vec3(1)};
    const Volume wall{.center = {5, 0, 0}, .halfSize = {1, 5, 5}};
    const auto impact = Sweep(diamond, kRight * 10.0f, wall);
    ASSERT_TRUE(impact);
    // Turned by 45 degrees, the box reaches the square root of 2 along x, so it touches the wall's
    // face at 4 after about 2.59 of the 10 units.
    EXPECT_NEAR(impact->fraction * 10, 4 - std::sqrt(2.0f), 0.03f);
    EXPECT_NEAR(impact->gap.normal.x, -1, 0.01f);
}

}  // namespace
}  // namespace Zorvane

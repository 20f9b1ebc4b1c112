/*
 * Runs the tumbling bodies through a Bullet world, made when the first of them needs it, and
 * measures the gap between two convex volumes. Each step mirrors the fixed colliders and the
 * bodies into Bullet, simulates once, and copies poses and velocities back. Mirrors are kept in
 * maps by serial and reused while they still match their component; otherwise they are rebuilt, or
 * dropped when a step no longer marks them as wanted. Parents have to be loaded before children,
 * because a child's joint hangs from a tumbler that must already exist.
 */
#include "engine/physics/simulation.h"

#include <map>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace Zorvane {
namespace {

constexpr float kWorldReach = 2000;
constexpr unsigned kMaxObjects = 16384;
// A floor for a box's half sizes, so that a flat one keeps some thickness: a half size of 0
// becomes a side of 0.01.
constexpr float kThinnest = 0.005f;
// Small limbs with their true inertia spin faster than a step can follow.
constexpr float kInertiaFactor = 3;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Quat takes w first and btQuaternion takes it last, so the order changes here and changes back in
// Frame.
Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform Frame(Vec3 origin, Quat q) { return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(origin)); }
btTransform Frame(const Volume& volume) { return Frame(volume.center, volume.rotation); }

std::unique_ptr<btConvexShape> MakeShape(const Volume& volume) {
    if (volume.radius == 0) return std::make_unique<btBoxShape>(ToBullet(glm::max(volume.halfSize, kThinnest)));
    if (volume.halfSize.y == 0) return std::make_unique<btSphereShape>(volume.radius);
    // Bullet's capsule height runs between the centres of the end spheres. A half size of 0.5 with
    // a radius of 0.3 gives a height of 1, and 1.6 from tip to tip.
    return std::make_unique<btCapsuleShape>(volume.radius, 2 * volume.halfSize.y);
}

int GroupOf(const Collider& collider) { return static_cast<int>(1u << collider.node->layer.index); }
int MaskOf(const Collider& collider) { return static_cast<int>(LayerMatrix::MetBy(collider.node->layer).bits); }

struct Obstacle {
    Obstacle(btDynamicsWorld& world, const Collider& collider)
        : world(world), transformVersion(collider.node->TransformVersion()), shape(MakeShape(collider.WorldVolume())) {
        object.setCollisionShape(shape.get());
        object.setWorldTransform(Frame(collider.WorldVolume()));
        // Two sleeping objects are not tested against each other, which spares the work between
        // obstacles. Tumblers stay active, so their pairs with obstacles are still tested.
        object.setActivationState(ISLAND_SLEEPING);
        // Bullet multiplies the two sides' values, so these leave the body's own.
        object.setFriction(1);
        object.setRestitution(1);
        world.addCollisionObject(&object, GroupOf(collider), MaskOf(collider));
    }
    // Bullet holds a bare pointer to the object, so it has to leave the world before the members
    // are destroyed.
    ~Obstacle() { world.removeCollisionObject(&object); }

    btDynamicsWorld& world;
    uint32_t transformVersion;
    std::unique_ptr<btConvexShape> shape;
    btCollisionObject object;
    bool wanted = true;
};

// Its centre of mass is that of its first collider.
struct Tumbler {
    Tumbler(btDynamicsWorld& world, const Node& node, std::span<const Collider* const> solids, float mass)
        : world(world) {
        const btTransform frame = Frame(solids.front()->WorldVolume().center, node.Rotation());
        // The offset from the node to the centre of mass, in the node's own space. Load adds it,
        // turned by the body's rotation, and Store subtracts it again.
        massCenter = glm::conjugate(node.Rotation()) * (FromBullet(frame.getOrigin()) - node.Position());
        int group = 0, mask = 0;
        for (const Collider* solid : solids) {
            serials.push_back(solid->Serial());
            parts.push_back(MakeShape(solid->WorldVolume()));
            shape.addChildShape(frame.inverseTimes(Frame(solid->WorldVolume())), parts.back().get());
            // A compound has one group and one mask in Bullet, so the layers of all its parts are
            // merged and hold for the whole body.
            group |= GroupOf(*solid);
            mask |= MaskOf(*solid);
        }
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        body.setCollisionShape(&shape);
        body.setMassProps(mass, inertia * kInertiaFactor);
        body.setCenterOfMassTransform(frame);
        // Keeps Bullet from putting a slow body to sleep.
        body.forceActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&body, group, mask);
    }
    // Bullet lists a joint on both of its bodies, so the loop takes off the joint to a parent and
    // those of children alike. One left in the world would refer to a body that is gone.
    ~Tumbler() {
        while (body.getNumConstraintRefs() > 0) world.removeConstraint(body.getConstraintRef(0));
        world.removeRigidBody(&body);
    }

    void HangFrom(Tumbler& parent, const Joint& limits) {
        const Vec3 pivot = limits.node->Position();
        const Vec3 limb = FromBullet(body.getCenterOfMassPosition()) - pivot;
        // A cone-twist constraint twists about its x axis.
        const btTransform frame =
            Frame(pivot, Normalized(limb) == Vec3(0) ? kNoRotation : Quat(kRight, Normalized(limb)));
        // One world frame is expressed in the space of each body, so the pose at this moment
        // becomes the rest pose from which swing and twist are measured.
        joint = std::make_unique<btConeTwistConstraint>(parent.body, body,
                                                        parent.body.getWorldTransform().inverseTimes(frame),
                                                        body.getWorldTransform().inverseTimes(frame));
        joint->setLimit(glm::radians(limits.swing), glm::radians(limits.swing), glm::radians(limits.twist));
        // Passing true stops the two linked bodies from colliding with each other. It also makes
        // Bullet list the constraint on both, which the destructor's loop depends on.
        world.addConstraint(joint.get(), true);
    }

    btDynamicsWorld& world;
    Vec3 massCenter;
    std::vector<uint64_t> serials;
    std::vector<std::unique_ptr<btConvexShape>> parts;
    btCompoundShape shape{false};
    btRigidBody body{1, nullptr, nullptr};
    std::unique_ptr<btConeTwistConstraint> joint;
    bool wanted = true;
};

template <class Mirror>
void DropUnwanted(std::map<uint64_t, Mirror>& mirrors) {
    // Whatever was not marked since the last call is destroyed, and the survivors are unmarked so
    // that the next step has to claim them again.
    std::erase_if(mirrors, [](const auto& entry) { return !entry.second.wanted; });
    for (auto& [serial, mirror] : mirrors) mirror.wanted = false;
}

}  // namespace

struct Simulation::World {
    World() {
        dynamics.setGravity({0, 0, 0});  // the bodies add their own
        dynamics.setForceUpdateAllAabbs(false);
    }

    void MirrorObstacles() {
        for (const Collider* collider : Collider::AllRunning()) {
            // A walking body's colliders are left out, so tumbling bodies pass through it.
            if (!collider->IsFixed() || (collider->Body() && collider->Body()->Walks())) continue;
            const auto known = obstacles.find(collider->Serial());
            // An obstacle is not moved in place. A changed transform version erases it, and
            // try_emplace then builds it anew; an unchanged one is just found and marked.
            if (known != obstacles.end() && known->second.transformVersion != collider->node->TransformVersion()) {
                obstacles.erase(known);
            }
            obstacles.try_emplace(collider->Serial(), dynamics, *collider).first->second.wanted = true;
        }
        DropUnwanted(obstacles);
    }

    Tumbler& Mirror(const RigidBody& body) {
        if (const auto known = tumblers.find(body.serial); known != tumblers.end()) {
            // The compound shape is built once, so a different set or order of solids calls for a
            // new tumbler.
            if (std::ranges::equal(known->second.serials, body.solids, {}, {}, &Collider::Serial)) return known->second;
            tumblers.erase(known);
        }
        Tumbler& tumbler =
            tumblers.try_emplace(body.serial, dynamics, *body.node, body.solids, body.mass).first->second;
        tumbler.body.setFriction(body.friction);
        tumbler.body.setRestitution(body.bounciness);
        tumbler.body.setLinearFactor(ToBullet(body.freezePosition.freedom));
        tumbler.body.setAngularFactor(ToBullet(body.freezeRotation.freedom));

        const Joint* joint = body.node->Get<Joint>();
        // The search starts at the parent node so that the body does not find itself. If the body
        // above has no tumbler yet, no joint is made.
        const RigidBody* above =
            joint && body.node->Parent() ? body.node->Parent()->GetInParents<RigidBody>() : nullptr;
        if (above && tumblers.contains(above->serial)) tumbler.HangFrom(tumblers.at(above->serial), *joint);
        return tumbler;
    }

    void Load(RigidBody& body, float dt) {
        Tumbler& tumbler = Mirror(body);
        tumbler.wanted = true;
        if (const auto destination = std::exchange(body.motion.destination, std::nullopt)) {
            // Here a destination replaces the velocity instead of adding to it as in Advance: 1
            // unit away at a dt of 0.5 gives a speed of 2, and contacts can still stop the body
            // short.
            body.motion.velocity = (*destination - body.pose.position) / dt;
        }
        const auto& [position, rotation] = body.pose;
        tumbler.body.setCenterOfMassTransform(Frame(position + rotation * tumbler.massCenter, rotation));
        tumbler.body.setLinearVelocity(ToBullet(body.motion.velocity));
        tumbler.body.setAngularVelocity(ToBullet(body.motion.angularVelocity));
    }

    void Store(RigidBody& body) const {
        const Tumbler& tumbler = tumblers.at(body.serial);
        const Quat rotation = glm::normalize(FromBullet(tumbler.body.getOrientation()));
        body.pose = {FromBullet(tumbler.body.getCenterOfMassPosition()) - rotation * tumbler.massCenter, rotation};
        body.motion.velocity = FromBullet(tumbler.body.getLinearVelocity());
        body.motion.angularVelocity = FromBullet(tumbler.body.getAngularVelocity());
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    // Bullet's default broad phase balances its tree by address, which would make two runs differ.
    bt32BitAxisSweep3 broadphase{ToBullet(Vec3(-kWorldReach)), ToBullet(Vec3(kWorldReach)), kMaxObjects, nullptr, true};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    // Bullet keeps pointers into these entries, which a map never relocates. Declared after the
    // world, they are destroyed before it, while their destructors can still use it.
    std::map<uint64_t, Obstacle> obstacles;
    std::map<uint64_t, Tumbler> tumblers;
};

// Defaulted here because the unique_ptr needs World to be complete in order to delete it.
Simulation::Simulation() = default;
Simulation::~Simulation() = default;

void Simulation::Step(std::span<RigidBody* const> tumbling, float dt) {
    if (tumbling.empty()) return;
    if (!world) world = std::make_unique<World>();
    world->MirrorObstacles();
    for (RigidBody* body : tumbling) world->Load(*body, dt);
    // Comes after every Load, which marks the bodies in use, and before the simulation, so that
    // leftovers take no part in it.
    DropUnwanted(world->tumblers);
    // With no substeps allowed, Bullet advances once by exactly dt instead of dividing time into
    // fixed steps of its own.
    world->dynamics.stepSimulation(dt, 0);
    for (RigidBody* body : tumbling) world->Store(*body);
}

Gap GapBetweenAnyVolumes(const Volume& first, const Volume& second) {
    const auto firstShape = MakeShape(first), secondShape = MakeShape(second);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = Frame(first);
    input.m_transformB = Frame(second);
    btPointCollector nearest;
    // The pair detector measures separate shapes; for overlapping ones the penetration solver
    // finds the depth, reported as a negative distance. Point and normal belong to the second
    // shape, as Gap wants.
    btGjkPairDetector(firstShape.get(), secondShape.get(), &simplex, &penetration)
        .getClosestPoints(input, nearest, nullptr);
    // It gives up only on volumes that just touch.
    if (!nearest.m_hasResult) return {0, second.center, Normalized(first.center - second.center)};
    return {nearest.m_distance, FromBullet(nearest.m_pointInWorld), FromBullet(nearest.m_normalOnBInWorld)};
}

}  // namespace Zorvane

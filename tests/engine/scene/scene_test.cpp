/*
 * Checks the rules that scene code leans on: when component hooks run, what an event does if its
 * handlers change it, when routines end, what a scene load leaves alive, how transforms combine,
 * and what a relaunch keeps on disk. Diary writes down its hooks in order, and Script is a bare
 * component that serves as an owner for handlers, routines and references. Destruction takes
 * effect only as frames run, so the tests run frames between destroying something and looking at
 * the result.
 */
#include "engine/base/random.h"
#include "engine/scene/scheduler.h"
#include "engine/system/clock.h"
#include "engine/system/device_settings.h"
#include "engine/system/files.h"
#include "support/engine_test.h"
#include "support/held_to_permissions.h"

namespace Zorvane {
namespace {

using testing::ElementsAre;
using SceneTest = EngineTest;

struct Diary : Component {
    explicit Diary(std::vector<std::string>& lines) : lines(lines) {}

    void OnCreate() override { lines.push_back("create"); }
    void OnEnable() override { lines.push_back("enable"); }
    void OnStart() override { lines.push_back("start"); }
    void OnFrame(float) override { lines.push_back("frame"); }
    void OnLateFrame(float) override { lines.push_back("late"); }
    void OnDisable() override { lines.push_back("disable"); }
    void OnDestroy() override { lines.push_back("destroy"); }

    // Borrowed from the test, so the list must outlive the component, its OnDestroy included.
    std::vector<std::string>& lines;
};

struct Script : Component {
    void OnDestroy() override {
        // Calling an empty std::function throws, and few scripts here set one.
        if (onDestroy) onDestroy();
    }

    std::function<void()> onDestroy;
};

static_assert(PhasesOf<Script>() == 0, "a component without frame hooks must cost nothing per frame");

Script* NewScript(Node* parent = nullptr) { return Node::Create("script", parent)->AddComponent<Script>(); }

// The counter is taken by value, so the coroutine's frame owns a share of it. The use count
// therefore tells whether the frame has been freed.
Routine Count(std::shared_ptr<int> counter, int times) {
    for (int i = 0; i < times; ++i) {
        // Counts before it waits, so starting the routine already makes the first count.
        ++*counter;
        co_await Seconds(0.1f);
    }
}

Routine CountTwice(std::shared_ptr<int> counter) {
    co_await Count(counter, 2);
    co_await Count(counter, 1000);
}

TEST_F(SceneTest, HooksWaitForTheWholeBranchToBeActive) {
    std::vector<std::string> lines;
    Node* parent = Node::Create("parent");
    parent->SetActive(false);
    Node::Create("child", parent)->AddComponent<Diary>(lines);
    RunFrames(1);
    EXPECT_THAT(lines, testing::IsEmpty());

    parent->SetActive(true);
    // Both hooks run inside SetActive, before another frame begins.
    EXPECT_THAT(lines, ElementsAre("create", "enable"));
    parent->Destroy();
    // Destroy waits for the frame to finish, so the component still gets its start, frame and late
    // hooks before it is disabled and destroyed.
    RunFrames(2);
    EXPECT_THAT(lines, ElementsAre("create", "enable", "start", "frame", "late", "disable", "destroy"));
}

TEST_F(SceneTest, ARaiseCallsTheHandlersItBeganWith) {
    // Held by pointers because the handlers below destroy the event and one of the subscribers in
    // the middle of a raise.
    auto event = std::make_unique<Event<int>>();
    auto first = std::make_unique<Object>();
    auto dying = std::make_unique<Object>();
    std::vector<std::string> calls;
    event->Subscribe(first.get(), [&](int) {
        calls.push_back("first");
        // The handler removes itself and then goes on using its captures, so the raise has to keep
        // the running closure alive.
        event->Unsubscribe(first.get());
        event->Subscribe(nullptr, [&](int) { calls.push_back("added"); });
        dying.reset();
    });
    event->Subscribe(dying.get(), [&](int) { calls.push_back("dead"); });
    event->Subscribe(nullptr, [&](int round) {
        // In round 2 this runs before the added handler, which must still be called although its
        // event is gone.
        if (round == 2) event.reset();
    });

    event->Raise(1);
    event->Raise(2);
    // Round 1 calls neither the handler added during it nor the one whose owner died. Round 2
    // calls the added one.
    EXPECT_THAT(calls, ElementsAre("first", "added"));
}

TEST_F(SceneTest, AHandlerMayDestroyItsOwnNode) {
    Event<> event;
    int calls = 0;
    Script* script = NewScript();
    event.Subscribe(script, [&] {
        script->node->Destroy();
        // The node is still readable in the frame that destroys it: its name "script" adds 6. A
        // call from the second raise would make it 12.
        calls += static_cast<int>(script->node->name.size());
    });
    event.Raise();
    RunFrames(1);
    event.Raise();
    EXPECT_EQ(calls, 6);
}

TEST_F(SceneTest, ARoutineDiesWithItsOwnerWhileItWaits) {
    auto counter = std::make_shared<int>(0);
    Script* owner = NewScript();
    owner->StartRoutine(CountTwice(counter));
    EXPECT_EQ(*counter, 1);
    RunSeconds(0.3f);
    // Counts fall at 0, 0.1, 0.2 and 0.3 s. The third is the first count of the second nested
    // routine.
    EXPECT_EQ(*counter, 4);

    owner->node->Destroy();
    RunSeconds(1);
    EXPECT_EQ(*counter, 4);
    // Only the test's own share is left, so the outer and the nested coroutine frames were both
    // freed.
    EXPECT_EQ(counter.use_count(), 1);
    EXPECT_EQ(Scheduler::RoutineCount(), 0u);
}

TEST_F(SceneTest, ALoadEmptiesRefsToAllButPersistentAndRescuedNodes) {
    content.Write("scenes/deep/Next.xml", R"(<Scene><Node name="new" tag="Marker"/></Scene>)");
    Node* pool = Node::Create("pool");
    pool->MakePersistent();
    const Ref<Node> handedOut = Node::Create("handed out", pool);
    // Leaving the persistent pool must not cost the node its persistence.
    handedOut->SetParent(nullptr);

    const Ref<Script> borrower = NewScript();
    const Ref<Node> borrowed = Node::Create("borrowed", borrower->node);
    // Runs while the load is destroying the borrower, and moves the child out of the dying branch
    // just in time.
    borrower->onDestroy = [=] { borrowed->SetParent(pool); };
    int calls = 0;
    auto delayed = Guarded(borrower, [&] { ++calls; });

    Scene::Load("Next");
    RunFrames(1);
    // A reference that compared nothing but the handle would now find one of these new scripts.
    for (int i = 0; i < 10; ++i) NewScript();  // takes over the freed handles
    delayed();

    EXPECT_EQ(Scene::Name(), "Next");
    EXPECT_EQ(Scene::FindWithTag("Marker")->name, "new");
    EXPECT_FALSE(borrower);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(handedOut);
    ASSERT_TRUE(borrowed);
    EXPECT_TRUE(borrowed->IsActiveInHierarchy());
}

TEST_F(SceneTest, TransformsAreLeftHandedAndFollowTheirParents) {
    Node* parent = Node::Create("parent");
    Node* child = Node::Create("child", parent);
    child->SetLocalPosition({0, 0, 2});
    EXPECT_EQ(child->Position(), Vec3(0, 0, 2));

    // A quarter turn about the y axis carries the child from 2 along z to 2 along x.
    parent->SetLocalRotation(FromEuler({0, 90, 0}));
    EXPECT_LT(glm::distance(child->Position(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_NEAR(child->Yaw(), 90, 1e-3f);
    for (int i = 0; i < 100; ++i) {
        const Quat rotation = Random.Rotation();
        // Compared by the angle between the rotations, since different Euler angles can describe
        // the same rotation.
        EXPECT_LT(AngleBetween(FromEuler(ToEuler(rotation)), rotation), 0.5f);
        EXPECT_LT(AngleBetween(LookRotation(rotation * kForward, rotation * kUp), rotation), 0.5f);
    }
}

TEST_F(SceneTest, ARelaunchKeepsTheSettingsAndNothingElseAndSetsADamagedFileAsideButNoUnreadableOne) {
    DeviceSettings::SetFloat("volume", 0.25f);
    DeviceSettings::SetString("name", "勇者");
    NewScript()->node->MakePersistent();
    const std::string id = Device.UniqueId();
    // Moves the clock on, so that the zero after the relaunch means something.
    RunFrames(3);

    Launch();
    EXPECT_EQ(Node::Count(), 0u);
    EXPECT_EQ(Clock::Time(), 0);
    EXPECT_EQ(Device.UniqueId(), id);
    EXPECT_EQ(DeviceSettings::GetFloat("volume"), 0.25f);
    EXPECT_EQ(DeviceSettings::GetString("name"), "勇者");
    // An entry of another type counts as absent and yields the given default.
    EXPECT_EQ(DeviceSettings::GetInt("name", 7), 7);

    const std::string damaged = R"({"volume": 0.25, "name": "勇)";
    // Shut down before the file is replaced, so that nothing the old engine saves can land on top
    // of the damaged text.
    engine.reset();
    data.Write("settings.json", damaged);
    Launch();
    // The volume is legible in the damaged text, yet the file is dropped as a whole and the
    // default applies.
    EXPECT_EQ(DeviceSettings::GetFloat("volume", 1), 1);
    EXPECT_EQ(ReadFile(data.path / "settings.json.damaged1"), damaged);
    DeviceSettings::SetInt("fresh", 1);
    Launch();
    EXPECT_EQ(DeviceSettings::GetInt("fresh"), 1);
    EXPECT_EQ(ReadFile(data.path / "settings.json.damaged1"), damaged);

    engine.reset();
    const std::optional<std::string> settings = ReadFile(data.path / "settings.json");
    for (const char* name : {"settings.json", "device-id"}) {
        std::filesystem::permissions(data.path / name, std::filesystem::perms::none);
    }
    {
        const HeldToPermissions asAPlayer;
        Launch();
        EXPECT_EQ(DeviceSettings::GetInt("fresh"), 0);
        DeviceSettings::SetInt("fresh", 2);
        EXPECT_THAT(Device.UniqueId(), testing::MatchesRegex("[0-9a-f]{32}"));
        EXPECT_NE(Device.UniqueId(), id);
        // Ends the engine while the permissions still bind it, so a save at shutdown is put to the
        // test too.
        engine.reset();
    }
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot read the device settings"),
                                                       testing::HasSubstr("Cannot read the device id")));
    // The value set during that run must not have replaced the settings that could not be read.
    EXPECT_EQ(ReadFile(data.path / "settings.json"), settings);
    EXPECT_EQ(ReadFile(data.path / "device-id"), id);
    EXPECT_FALSE(std::filesystem::exists(data.path / "settings.json.damaged2"));
    EXPECT_FALSE(std::filesystem::exists(data.path / "device-id.damaged1"));
}

}  // namespace
}  // namespace Zorvane

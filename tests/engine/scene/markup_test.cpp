/*
 * Spawns nodes from XML written into the test's content and checks the components that come out of
 * it. Gadget stands in for a game component: its Describe binds attributes and child elements to
 * fields, and its OnCreate records what the loader had already filled in. The first test mixes
 * styles, definitions, includes and loops in one spawn and then duplicates the result. The second
 * feeds in one mistake at a time and reads the error.
 */
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace Zorvane {
namespace {

using MarkupTest = EngineTest;

enum class Mood { Calm, Angry };

struct Gadget : Component {
    struct Drop {
        int weight = 0;
        void Describe(Fields& fields) { fields.Required("weight", weight); }
    };

    void Describe(Fields& fields) override {
        fields.Optional("power", power);
        fields.Optional("mood", mood);
        fields.Optional("tint", tint);
        fields.Optional("partner", partner);
        fields.Optional("parts", parts);
        fields.Optional("drops", drops);
    }
    // Reads through the partner pointer, so the value is right only if references are resolved and
    // the partner's fields set before this hook runs.
    void OnCreate() override { partnerPowerAtCreation = partner ? partner->power : 0; }

    float power = 1;
    Mood mood = Mood::Calm;
    Color tint;
    Gadget* partner = nullptr;
    std::vector<Node*> parts;
    std::vector<Drop> drops;
    float partnerPowerAtCreation = 0;
};

const ComponentType<Gadget> componentType;

TEST_F(MarkupTest, DefinesStylesIncludesAndLoopsCombine) {
    content.Write("kit/gadgets.xml", R"(<Kit>
        <Constants blood="#f00"/>
        <Style name="fierce" mood="Angry" power="3" tint="$blood"/>
        <Define tag="gadget" extra="">
            <Node><Gadget power="2"/><Node name="parts"><Slot/></Node><Node name="$extra" if="$extra"/></Node>
        </Define></Kit>)");
    content.Write("wheel.xml", R"x(<Template gap="1"><Node>
        <Repeat count="3"><Node name="spoke$i" position="$(i * gap + 1) 0 0"/></Repeat></Node></Template>)x");
    // Launched once both files are written, so the engine starts with them in place.
    Launch();

    Node* top = Spawn(R"(<Node layer="UI">
        <gadget name="first" style="fierce" power="5" partner="second">
            <Gadget><drops weight="4"/><drops weight="6"/></Gadget>
            <Include file="wheel" name="front" gap="10"/>
        </gadget>
        <gadget name="second" extra="hat"/></Node>)");

    const Gadget& first = *top->Find("first")->Get<Gadget>();
    // Three powers compete: 2 from the definition, 3 from the style and 5 on the tag itself. The
    // tag wins.
    EXPECT_EQ(first.power, 5);
    EXPECT_EQ(first.mood, Mood::Angry);
    EXPECT_EQ(first.tint, (Color{1, 0, 0, 1}));
    // The partner stands later in the markup and has no style, so it keeps the definition's 2.
    EXPECT_EQ(first.partnerPowerAtCreation, 2);
    EXPECT_EQ(first.drops.at(1).weight, 6);
    // The loop counts from 0, so the last spoke has i = 2, and the include's gap of 10 replaces
    // the template's 1: 2 * 10 + 1 = 21.
    EXPECT_EQ(first.parts.at(0)->Find("spoke2")->Position().x, 21);
    EXPECT_EQ(first.parts.at(0)->layer, Layer::Named("UI"));
    EXPECT_EQ(first.node->Children().size(), 1u);
    EXPECT_TRUE(top->Find("second")->Find("hat"));

    const Gadget& copy = *Duplicate(*first.node, top)->Get<Gadget>();
    // The partner lies outside the copied branch and stays shared, while the parts lie inside it
    // and must be the copy's own.
    EXPECT_EQ(copy.partner, first.partner);
    EXPECT_EQ(copy.parts.at(0)->Parent()->Parent(), copy.node);
}

TEST_F(MarkupTest, AMistakeNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Widget/>", "<Widget> is no component"},
        {R"(<Gadget pwoer="1"/>)", "Gadget.pwoer is unknown"},
        {R"(<Gadget power="lots"/>)", "expected a number"},
        {R"(<Gadget mood="Sad"/>)", "one of Calm, Angry"},
        {R"(<Gadget partner="nobody"/>)", "finds no node called \"nobody\""},
        {"<Gadget><drops/></Gadget>", "drops.weight is required"},
        {R"(<Node colour="#fff"/>)", "have a field \"colour\""},
        {R"(<Node name="$what"/>)", "$what is neither"},
        {R"(<Include file="nowhere"/>)", "there is no file nowhere.xml"},
    };
    for (const auto& [mistake, message] : cases) {
        EXPECT_THAT([&] { Spawn("<Node>\n" + mistake + "</Node>"); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr(".xml:2: "), testing::HasSubstr(message))));
    }
}

}  // namespace
}  // namespace Zorvane

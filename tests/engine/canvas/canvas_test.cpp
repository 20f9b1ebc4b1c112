/*
 * Exercises the canvas through what a player sees and touches: markup is spawned below a Canvas,
 * fingers are reported to Input frame by frame, and the tests read back rectangles, clicked names,
 * shown text and pixels. Show fills root and hooks the buttons up to clicks, and The and Box look
 * nodes up below root, so Show has to come before them. Rectangles and touches count from the
 * bottom left of a screen of 1280 by 720, unless a test sets Device.screenSize first. Some tests
 * of fonts and of RichText need no canvas.
 */
#include "engine/canvas/canvas.h"

#include <set>

#include "engine/canvas/button.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/paragraph.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/shown_nodes.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "support/engine_test.h"

namespace Zorvane {
namespace {

using testing::ElementsAre;

class CanvasTest : public EngineTest {
protected:
    // <r> is a node with a rectangle.
    void Show(std::string_view markup) {
        root = Spawn(fmt::format(R"(<Define tag="r"><Node><RectTransform/></Node></Define>
                                    <Node><Canvas/>{}</Node>)",
                                 markup));
        for (Button* button : root->GetAllInChildren<Button>()) {
            button->onClick.Subscribe(button, [this, button] { clicks.push_back(button->node->name); });
        }
        RunFrames(1);
    }
    template <class T>
    T& The(std::string_view name) {
        return *root->Find(name)->Get<T>();
    }
    Rect Box(std::string_view name) { return The<RectTransform>(name).ScreenRect(); }

    void Finger(TouchPhase phase, Vec2 position, int id = 0) {
        Input::ReportTouch(id, phase, position);
        RunFrames(1);
    }
    void Tap(Vec2 position) { Swipe(position, position, 0); }
    // Spends one frame on each report. With frames = 3 the finger goes down at from, is held at
    // 1/3 and 2/3 of the way and lifts at to; with 0, as in Tap, the loop is skipped and it goes
    // down and lifts in two frames.
    void Swipe(Vec2 from, Vec2 to, int frames) {
        Finger(TouchPhase::Began, from);
        for (int i = 1; i < frames; ++i) Finger(TouchPhase::Held, glm::mix(from, to, float(i) / float(frames)));
        Finger(TouchPhase::Ended, to);
    }

    Node* root = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(CanvasTest, RectanglesFollowTheirAnchorsAtAnyScreenSize) {
    Device.screenSize = {1920, 1440};
    Show(R"(<r name="bar" anchor="fillTop" size="0 100" margin="10 0 30 0">
              <r name="corner" anchor="bottomRight" at="-5 5" size="40 20" scale="2"/>
            </r>
            <r name="wide" size="1920 100" shrinkToFit="true"/>)");
    // The screen is twice 720 high, so a canvas unit is two pixels: the bar is 200 high, with
    // margins of 20 and 60. The corner is doubled again by its own scale, to 160 by 80. The wide
    // one would take 3840 pixels and is halved to fit, so it is 100 high instead of 200.
    EXPECT_EQ(Box("bar"), (Rect{{20, 1240}, {1860, 1440}}));
    EXPECT_EQ(Box("corner"), (Rect{{1690, 1250}, {1850, 1330}}));
    EXPECT_EQ(Box("wide"), (Rect{{0, 670}, {1920, 770}}));

    // The point given becomes the bottom right corner, where this rectangle is anchored: 300 - 160
    // = 140 and 200 + 80 = 280.
    The<RectTransform>("corner").SetScreenPosition({300, 200});
    EXPECT_EQ(Box("corner"), (Rect{{140, 200}, {300, 280}}));
}

TEST_F(CanvasTest, APopUpBlocksWhatIsBehindItUnlessThatIsLifted) {
    Show(R"(<r name="play" at="-300 0"><Button/><Canvas/></r>
            <r anchor="fill"><Image/></r>
            <r name="popup" anchor="fill"><Image blocksTaps="true"/><r name="ok"><Button/></r></r>)");
    const Vec2 play = Box("play").Center();
    Tap(play);
    Tap(Box("ok").Center());
    EXPECT_THAT(clicks, ElementsAre("ok"));
    EXPECT_EQ(Canvases::ReachableControls().size(), 1u);

    The<Canvas>("play").overrideSorting = true;
    The<Canvas>("play").sortingOrder = 100;
    Tap(play);
    The<Canvas>("play").overrideSorting = false;
    root->Find("popup")->SetActive(false);
    Tap(play);
    EXPECT_THAT(clicks, ElementsAre("ok", "play", "play"));
}

TEST_F(CanvasTest, APressIsNoClickOnceItLeavesOrIsCoveredLockedOrDestroyed) {
    Show(R"(<r name="play"><Button/></r><r name="popup" active="false"><Image blocksTaps="true"/></r>)");
    const Vec2 center = Box("play").Center();
    Swipe(center, center + Vec2(200, 0), 3);

    // Each entry starts an interruption with true and takes it back with false, so that the next
    // one begins with a button that can be pressed. Destroying cannot be taken back and so stands
    // last; the second entry still has to find play by name.
    const std::function<void(bool)> interruptions[] = {
        [&](bool on) { root->Find("popup")->SetActive(on); },
        [&](bool on) { The<Button>("play").interactable = !on; },
        [&](bool on) { root->Get<Canvas>()->SetEnabled(!on); },
        [&](bool on) { on ? root->Find("play")->Destroy() : void(); },
    };
    for (const auto& interrupt : interruptions) {
        Finger(TouchPhase::Began, center);
        interrupt(true);
        RunFrames(1);
        Finger(TouchPhase::Ended, center);
        interrupt(false);
    }
    EXPECT_THAT(clicks, testing::IsEmpty());
}

TEST_F(CanvasTest, EachFingerHoldsItsOwnButtonUntilItLiftsOrTheButtonHides) {
    Show(R"(<r name="fire" at="200 0"><HoldButton buttonName="Fire1"/></r>
            <r name="skill"><HoldButton buttonName="Action1"/></r>)");
    Finger(TouchPhase::Began, Box("fire").Center(), 1);
    Finger(TouchPhase::Began, Box("skill").Center(), 2);
    EXPECT_TRUE(Input::IsButtonHeld("Action1"));
    // Finger 2 lifts in the corner, far from its button: the id decides which button is let go,
    // not the place. Finger 1 never lifts, so hiding the root is what ends Fire1.
    Finger(TouchPhase::Ended, {0, 0}, 2);
    EXPECT_FALSE(Input::IsButtonHeld("Action1"));
    EXPECT_TRUE(Input::IsButtonHeld("Fire1"));
    root->SetActive(false);
    EXPECT_FALSE(Input::IsButtonHeld("Fire1"));
}

TEST_F(CanvasTest, NestedLayoutsFitTheirActiveChildren) {
    Show(R"(<r name="column" anchor="topLeft"><ColumnLayout spacing="10" padding="5" fitWidth="true" fitHeight="true"/>
              <r name="row" size="0 40"><RowLayout fitWidth="true"/>
                <r size="30 40"/><r name="middle" size="50"/><r name="last" size="0 20"><LayoutElement preferredWidth="20"/></r>
              </r>
              <r><GridLayout columns="2" cellSize="20" spacing="4" fitHeight="true" align="topLeft"/>
                <Repeat count="3"><r name="cell$i"/></Repeat>
              </r>
            </r>)");
    // The width is 30 + 50 + 20 for the row plus 5 of padding on both sides. The height is 5 + 40
    // + 10 + 44 + 5 = 104, where 44 is two grid rows of 20 with 4 between, so the bottom lies at
    // 720 - 104 = 616.
    EXPECT_EQ(Box("column"), (Rect{{0, 616}, {110, 720}}));
    EXPECT_EQ(Box("last"), (Rect{{85, 685}, {105, 705}}));
    // The names count from 0, so cell2 opens the second row. The grid begins at 720 - 5 - 40 - 10
    // = 665, and 24 lower is 641.
    EXPECT_EQ(Box("cell2"), (Rect{{5, 621}, {25, 641}}));

    root->Find("middle")->SetActive(false);
    // Lays the tree out at once, without waiting for a frame. The row is down to 30 + 20 = 50,
    // centred in the 100 inside the column's padding, so last starts at 5 + 25 + 30 = 60.
    Layout::Rebuild(*root);
    EXPECT_EQ(Box("last").min.x, 60);
}

TEST_F(CanvasTest, AListTakesOverADragCoastsAndSpringsBack) {
    Show(R"(<r name="list" size="400"><ScrollView/><Mask/>
              <r name="content" anchor="fillTop"><GridLayout cellSize="100" fitHeight="true"/>
                <Repeat count="500"><r name="cell$i"><Button/></r></Repeat>
              </r>
            </r>)");
    ScrollView& list = The<ScrollView>("list");
    // The list spans x 440 to 840 and y 160 to 560. Four columns fit, so the 500 cells make 125
    // rows, of which four lie within the mask: 4 * 4 = 16 buttons in reach.
    EXPECT_LT(ShownNodes().size(), 30u);
    EXPECT_EQ(Canvases::ReachableControls().size(), 16u);

    Swipe({600, 400}, {600, 200}, 10);
    EXPECT_GT(list.NormalizedPosition().y, 1);
    RunSeconds(1);
    EXPECT_EQ(list.NormalizedPosition().y, 1);

    // The content moves along with the finger, so the press ends over the cell where it began. It
    // must still be no click, since the list has taken over the drag; the check of clicks at the
    // end covers this swipe too.
    Swipe({600, 200}, {600, 400}, 10);
    const float released = list.NormalizedPosition().y;
    RunSeconds(1);
    EXPECT_LT(list.NormalizedPosition().y, released - 0.01f);

    // At the bottom, cells 496 to 499 lie between y 160 and 260, and x 800 is in the fourth
    // column, so the first tap means cell499. Had the swipe moved the locked list, another cell
    // would answer. The tap at y 600 lies above the list's edge at 560, where the mask cuts the
    // cells off.
    list.SetVerticalPosition(0);
    list.locked = true;
    Swipe({600, 500}, {600, 200}, 10);
    Tap({800, 200});
    Tap({800, 600});
    EXPECT_THAT(clicks, ElementsAre("cell499"));
}

TEST_F(CanvasTest, TextWrapsInEveryScriptAndShrinksRatherThanSplitAWord) {
    Show(R"(<r name="label" size="200 300"><Text fontSize="30"/></r>)");
    Text& label = The<Text>("label");
    for (const char* text :
         {"Defeat every rival in the arena", "Победи всех врагов на арене", "击败竞技场中的所有对手。",
          "경기장의 모든 적을 물리치세요", "เอาชนะคู่แข่งทั้งหมดในสนามประลอง", "one\ntwo"}) {
        SCOPED_TRACE(text);
        label.SetText(text);
        EXPECT_TRUE(Text::CanShow(text));
        EXPECT_EQ(label.ShownFontSize(), 30);
        EXPECT_LE(label.ShownSize().x, 200);
        // More than 60 at font size 30 means that the text was broken into lines, also where the
        // script has no spaces to break at.
        EXPECT_GT(label.ShownSize().y, 60);
    }
    // Eight characters of 30 would need about 240 of the 200 units. As the word must not be split,
    // it shrinks onto one line less than 30 high.
    label.SetText("トロフィーロード");
    EXPECT_LT(label.ShownSize().y, 30);
    label.SetText("Geschwindigkeitsbonus");
    EXPECT_LT(label.ShownSize().y, 30);
    EXPECT_FALSE(label.Overflows());
    label.shrink = false;
    EXPECT_TRUE(label.Overflows());
    EXPECT_FALSE(Text::CanShow("\U00013000"));
}

// Each of these characters is written otherwise in Japan than in China.
TEST_F(CanvasTest, HanCharactersTakeTheFormsOfTheLanguageWhileLatinStaysInTheMainFont) {
    const auto shapedIn = [](std::string_view language, std::string_view text) {
        Font::SetLanguage(language);
        return Paragraph(text).glyphs;
    };
    const auto outline = [](const Font::Glyph& glyph) { return Font::Rasterize(glyph, 64, 0).bitmap.pixels; };
    for (const char* character : {"直", "骨", "角", "今", "写", "述"}) {
        SCOPED_TRACE(character);
        const auto japanese = shapedIn("ja", fmt::format("A{}", character));
        const auto chinese = shapedIn("zh-Hans", fmt::format("A{}", character));
        ASSERT_EQ(japanese.size(), 2u);
        ASSERT_EQ(chinese.size(), 2u);
        EXPECT_EQ(japanese[0].face, 0);
        EXPECT_EQ(chinese[0].face, 0);
        EXPECT_EQ(japanese[0].index, chinese[0].index);
        EXPECT_NE(japanese[1].face, chinese[1].face);
        EXPECT_TRUE(outline(japanese[1]) != outline(chinese[1])) << "the same outline in both";
    }

    std::set<uint16_t> faces;
    for (const char* language : {"ja", "ko", "zh-Hans", "zh-Hant"}) faces.insert(shapedIn(language, "直")[0].face);
    EXPECT_EQ(faces.size(), 4u);
    EXPECT_EQ(shapedIn("de", "直")[0].face, shapedIn("zh-Hans", "直")[0].face);
    EXPECT_EQ(shapedIn("ja", "ไทย")[0].face, shapedIn("de", "ไทย")[0].face);
}

// A label keeps its text across a change of language, as a name does, and is shaped anew all the same.
TEST_F(CanvasTest, ALabelTakesTheFormsOfANewLanguageAtOnce) {
    Font::SetLanguage("ja");
    Show(R"(<r name="label" anchor="fill"><Text text="直角" fontSize="300" outline="0" shadow="0"/></r>)");
    const auto picture = [&] { return engine->TakeScreenshot().picture.pixels; };
    const auto japanese = picture();
    // Neither SetText nor RunFrames follows, so the new forms have to come from SetLanguage and
    // the screenshot alone. The third picture must equal the first to the pixel, which shows that
    // the difference between the languages is no noise.
    Font::SetLanguage("zh-Hans");
    EXPECT_TRUE(picture() != japanese) << "still in the Japanese forms";
    Font::SetLanguage("ja");
    EXPECT_TRUE(picture() == japanese) << "not back in the Japanese forms";
}

TEST_F(CanvasTest, TagsColourTextButAPlayersNameIsShownAsTyped) {
    Show(R"(<r name="label"><Text/></r>)");
    // The escaped name ends in a bare angle bracket right before the real closing tag, and the two
    // must not run together. The bracket between 1 and 2 begins no tag and stays, and the byte ff,
    // which is not valid UTF-8, is shown as a question mark.
    The<Text>("label").SetText("<color=#ff0000>" + Text::Escape("<color=#00f></color><") + "</color> 1 < 2\xff");
    EXPECT_THAT(Canvases::VisibleTexts(), ElementsAre("<color=#00f></color>< 1 < 2?"));
}

// Every tag is told by its first few characters, so that a long text, however broken its tags, is read in time in
// proportion to its length. Looking to the end of the text at each character took seconds for a megabyte.
TEST(RichTextTest, ALongTextIsReadInOnePass) {
    std::string text;
    for (int i = 0; i < 40'000; ++i) text += "<color=#fc0>Ж</color><color=Ж <color=#12345>x ";
    const auto start = std::chrono::steady_clock::now();
    text += Text::Escape(std::string(400'000, '<'));
    const RichText read(text);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // This counts bytes. The whole tag pair is taken out of each round and the two broken tags
    // stay, which leaves 28 bytes, so the sum is 40,000 * 28 + 400,000 = 1,520,000.
    EXPECT_EQ(read.Plain().size(), 40'000 * std::string_view("Ж<color=Ж <color=#12345>x ").size() + 400'000);
    EXPECT_EQ(read.colors.front(), Color::FromBytes(255, 204, 0));
    EXPECT_EQ(read.colors.back(), std::nullopt);
}

TEST_F(CanvasTest, AnInputFieldKeepsToItsLimitAndEndsOnATouchElsewhere) {
    Show(R"(<r name="field"><InputField characterLimit="4"/><r name="label"><Text/></r></r>)");
    std::vector<std::string> edits;
    The<InputField>("field").onEndEdit.Subscribe(root, [&](const std::string& text) { edits.push_back(text); });
    Tap(Box("field").Center());
    EXPECT_TRUE(Input::wantsText);
    Input::ReportText("a\nбв\U0001F600");
    RunFrames(1);
    // By now the field holds aбв: the newline and the emoji did not get in, and the limit is not
    // one of bytes, as these three take five. Backspace removes в whole, both its bytes.
    Input::ReportKey(Key::Backspace);
    RunFrames(1);
    Tap({5, 5});
    EXPECT_FALSE(Input::wantsText);
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0], "aб");
}

TEST_F(CanvasTest, AWorldLabelIsDrawnAtItsNodeAndUnderTheCanvas) {
    Spawn(R"(<Node tag="MainCamera"><Camera orthographicSize="3.6"/></Node>)");
    Spawn(R"(<Node position="2 1 5"><WorldText text="I" fontSize="100" color="#f00"/></Node>)");
    // An orthographicSize of 3.6 puts 7.2 units on 720 pixels, 100 to a unit. The node at x 2, y 1
    // is thus at 640 + 200 = 840 and, as At counts rows from the top, at 360 - 100 = 260.
    const auto colorAtLabel = [&] {
        const Bitmap picture = engine->TakeScreenshot().picture;
        return std::vector<int>(picture.At(840, 260), picture.At(840, 260) + 3);
    };
    EXPECT_THAT(colorAtLabel(), ElementsAre(255, 0, 0));
    Show(R"(<r anchor="fill"><Image color="#00f"/></r>)");
    EXPECT_THAT(colorAtLabel(), ElementsAre(0, 0, 255));
}

}  // namespace
}  // namespace Zorvane

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/physics/handlers.h"
#include "engine/render/display.h"
#include "engine/render/drawn_record.h"
#include "engine/render/gl/painter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/legacy_input.h"
#include "engine/ui/raycast_number.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_parts.h"
#include "tools/drive/launcher.h"

namespace vq::canvas_test {

class Canvases : public testing::Test {
protected:
    /// Loads nodes, written as a flow list, below an overlay canvas of 800 x 600 pixels.
    void show(const std::string& children) {
        Screen::resize(800, 600);
        Launcher::sceneText("- UI: {Canvas: {}, children: [" + children + "]}");
        World::runFrame();
    }

    /// Turns the viewer on over a screen of 800 x 600 pixels, and off again as the test ends.
    struct InTheViewer {
        InTheViewer() { StereoView::enabled = true, Screen::resize(800, 600); }
        ~InTheViewer() { StereoView::enabled = false; }
    };

    static Node& node(const String& name) { return *findNode(name); }
    static UiRect& rect(const String& name) { return UiRect::of(node(name)); }

    static testing::AssertionResult covers(const String& name, float left, float bottom, float right, float top) {
        const auto corners = rect(name).worldCorners();
        if ((corners[0] - Vec3(left, bottom, 0)).length() + (corners[2] - Vec3(right, top, 0)).length() < 0.1f) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << name << " covers " << corners[0].x << ", " << corners[0].y << " to "
                                           << corners[2].x << ", " << corners[2].y;
    }
};

/// The pixel's strong channels, such as "rg" for yellow.
std::string hueAt(const Bitmap& picture, int x, int y) {
    const Color color = picture.pixel(x, y);
    return std::string(color.r > 0.7f ? "r" : "") + (color.g > 0.7f ? "g" : "") + (color.b > 0.7f ? "b" : "");
}

TEST_F(Canvases, ShortFormsPlaceRectanglesInAnyOrderAndFollowTheScreen) {
    show(R"({Corner: {margin: 20, size: [100, 50], anchor: top-right}},
            {Bar: {anchor: bottom-fill, size: [0, 40], margin: [10, 0, 30, 5]}},
            {Moved: {position: [30, 0, 0], size: [100, 100], margin: 0}},
            {Capped: {margin: 50, maxSize: [400, 0]}},
            {Plain: {children: [{Quarter: {anchor: [0.5, 0.5, 1, 1]}}]}},
            {Square: {aspect: 1}})");
    EXPECT_TRUE(covers("Corner", 680, 530, 780, 580));
    EXPECT_TRUE(covers("Bar", 10, 5, 770, 45));
    EXPECT_TRUE(covers("Moved", 380, 250, 480, 350));
    EXPECT_TRUE(covers("Capped", 200, 50, 600, 550));
    EXPECT_TRUE(covers("Quarter", 400, 300, 800, 600));
    EXPECT_TRUE(covers("Square", 100, 0, 700, 600));

    Screen::resize(400, 800);
    World::runFrame();
    EXPECT_TRUE(covers("Corner", 280, 730, 380, 780));
    EXPECT_TRUE(covers("Capped", 50, 50, 350, 750));
    EXPECT_TRUE(covers("Square", 0, 200, 400, 600));
}

// A card moved to another corner with the short forms, and back with the ones the scene gave, stands where it stood.
TEST_F(Canvases, ShortFormsMoveARectangleToAnotherAnchorAndBackExactly) {
    show(R"({Card: {anchor: bottom, margin: [0, 132], size: [300, 96]}},
            {Column: {anchor: bottom, margin: [0, 132], maxSize: [400, 0], ColumnLayout: {spacing: 12, padding: 20},
                      children: [{Title: {Text: {text: 상자의 운동, fontSize: 32}}}]}})");
    for (const String name : {"Card", "Column"}) {
        SCOPED_TRACE(name);
        UiRect& card = rect(name);
        World::runFrame();
        const auto laid = card.worldCorners();
        card.setAnchor(Anchor::at(Align::TopLeft));
        card.setMargin({24, 120, 24, 120});
        World::runFrame();
        EXPECT_NEAR(card.worldCorners()[1].x, 24, 0.01f);
        EXPECT_NEAR(card.worldCorners()[1].y, 600 - 120, 0.01f);
        card.setAnchor(Anchor::at(Align::Bottom));
        card.setMargin({0, 132, 0, 132});
        World::runFrame();
        for (int corner = 0; corner < 4; ++corner) EXPECT_EQ(card.worldCorners()[corner], laid[corner]) << corner;
    }
}

TEST_F(Canvases, NodePositionAnchoredPositionAndOffsetsAgree) {
    show("{Card: {anchor: bottom-left, size: [100, 50], children: [{Dot: {anchor: right, size: [10, 10]}}]}}");
    node("Card").setPosition(Vec3(200, 100, 0));
    EXPECT_EQ(rect("Card").anchoredPosition(), Vec2(200, 100));
    rect("Card").setOffsetMax(Vec2(400, 200));
    EXPECT_EQ(node("Dot").position(), Vec3(400, 150, 0));
    rect("Card").setOffsetMin(Vec2(100, 0));
    EXPECT_TRUE(covers("Card", 100, 0, 400, 200));
    EXPECT_EQ(rect("Card").screenToLocal(Vec2(130, 20)), Vec2(30, 20));

    node("Card").clone(&node("UI"))->setName("Copy");
    EXPECT_TRUE(covers("Copy", 100, 0, 400, 200));
}

TEST_F(Canvases, RowsShareRoomAndCloseUpWhenAChildGoes) {
    show(R"({Row: {anchor: top-left, size: [500, 100], row: 10, padding: 20, children: [
              {A: {size: [100, 40]}}, {B: {grow: 1}}, {C: {grow: 2}}, {Badge: {ignoreLayout: true, size: [8, 8]}}]}})");
    EXPECT_TRUE(covers("A", 20, 530, 120, 570));
    EXPECT_TRUE(covers("C", 253.33f, 520, 480, 580));
    EXPECT_TRUE(covers("Badge", 246, 546, 254, 554));
    node("B").hide();
    World::runFrame();
    EXPECT_TRUE(covers("C", 130, 520, 480, 580));
}

TEST_F(Canvases, TextMeasuresAtOnceAndItsBoxFollowsAlsoInAClone) {
    show(
        "{Box: {anchor: top, size: [300, 0], column: 0, padding: 10, children: [{Line: {text: 한 줄, fontSize: "
        "46}}]}}");
    const Ref<Text> text = node("Line").get<Text>();
    EXPECT_LE(text->preferredHeight(), 53);
    const Ref<Node> copy = node("Box").clone(&node("UI"));

    const String sentence = "용수철저울로 여러 가지 물체의 무게를 재어 봅시다";
    text->setText(sentence);
    EXPECT_GT(text->preferredWidth(), 600);
    EXPECT_GT(text->preferredHeight(), 150);
    EXPECT_NEAR(rect("Box").height(), text->preferredHeight() + 20, 1.1f);
    copy->children()[0]->get<Text>()->setText(sentence);
    EXPECT_EQ(UiRect::of(*copy).height(), rect("Box").height());
}

TEST_F(Canvases, AGridIsLaidOutAgainOnlyWhenItChanges) {
    show(R"({Grid: {anchor: top-fill, grid: [250, 100], spacing: 10, align: TopLeft,
                    children: [{for i in 1..4: [{Cell$i: {text: $i}}]}]}})");
    EXPECT_TRUE(covers("Cell4", 0, 390, 250, 490));
    EXPECT_EQ(rect("Grid").height(), 210);

    const size_t layouts = UiRect::layoutCount();
    rect("Grid").setAnchoredPosition(Vec2(0, 50));
    node("Cell1").get<Text>()->setText("1");
    World::runFrame();
    Display::screenshot();
    EXPECT_EQ(UiRect::layoutCount(), layouts);

    node("Cell4").setSiblingIndex(0);
    World::runFrame();
    EXPECT_TRUE(covers("Cell4", 0, 550, 250, 650));
}

// A long list's children are kept with their rectangles between frames; every change to the list shows at the next.
TEST_F(Canvases, AListShowsEveryChangeOfItsChildrenAtTheNextFrame) {
    show(R"({View: {size: [200, 100], Mask: {}, children: [
                {Grid: {anchor: top-fill, grid: [100, 100], align: TopLeft, children: [
                    {A: {box: "#ff0000"}}, {B: {box: "#00ff00"}}, {C: {box: "#0000ff"}}]}}]}})");
    const auto row = [] {
        World::runFrame();
        const Bitmap picture = Display::screenshot();
        return hueAt(picture, 350, 300) + " " + hueAt(picture, 450, 300);
    };
    EXPECT_EQ(row(), "r g");
    Node& b = node("B");
    b.setSiblingIndex(0);
    EXPECT_EQ(row(), "g r") << "reordered";
    b.setActive(false);
    EXPECT_EQ(row(), "r b") << "switched off";
    const Ref<Image> added = addUiPart<Image>(node("Grid"), "Added");
    added->color = Color(1, 1, 0, 1);
    added->node().setSiblingIndex(0);
    EXPECT_EQ(row(), "rg r") << "added";
    b.setActive(true);
    EXPECT_EQ(row(), "rg g") << "switched on";
    added->node().destroyNow();
    EXPECT_EQ(row(), "g r") << "destroyed";
    rect("Grid").setAnchoredPosition(Vec2(0, 100));
    EXPECT_EQ(row(), "b ") << "scrolled";
}

// Below a cell that only moves, nothing is laid out again; what changed while the grid was away shows when it comes
// back.
TEST_F(Canvases, AChangeLaysOutOnlyWhatItTouches) {
    show(R"({Grid: {anchor: top-fill, grid: [250, 100], align: TopLeft, children: [{for i in 1..4: [{Cell$i: {
               column: 0, align: Top, children: [{Title$i: {text: 제목, fontSize: 20}}, {Note$i: {text: 설명, fontSize: 20}}]}}]}]}})");
    Node &grid = node("Grid"), &first = node("Cell1"), &title = node("Title1");
    const Ref<Text> note = node("Note4").get<Text>();
    const float titleHeight = rect("Title2").height();
    first.hide();
    World::runFrame();
    EXPECT_TRUE(covers("Cell2", 0, 500, 250, 600));

    const size_t layouts = UiRect::layoutCount();
    first.show();
    World::runFrame();
    EXPECT_TRUE(covers("Cell2", 250, 500, 500, 600));
    EXPECT_LE(UiRect::layoutCount() - layouts, 2 * 5) << "the grid and its cells along two axes, not their texts";

    // In cells that stay where they are.
    grid.hide();
    title.hide();
    note->setEnabled(false);
    World::runFrame();
    grid.show();
    World::runFrame();
    EXPECT_EQ(node("Note1").position().y, node("Title2").position().y) << "the column closed up";
    EXPECT_EQ(rect("Note4").height(), 0) << "a text switched off measures nothing";
    EXPECT_EQ(rect("Title3").height(), titleHeight);
}

// A button switched off and relabelled while its row or column was away, and switched on again once that was back: the
// line makes room for it again, as wide or tall as its new label.
TEST_F(Canvases, WhatWasSwitchedOffWhileItsLayoutWasAwayIsPlacedWhenItComesBack) {
    const struct {
        const char* line;
        Axis axis;
    } cases[] = {
        {"{anchor: bottom-left, size: [0, 50], row: 10", AxisX},
        {"{anchor: bottom, size: [300, 0], column: 10", AxisY},
    };
    for (const auto& [line, axis] : cases) {
        SCOPED_TRACE(line);
        show(std::string("{Line: ") + line + R"(, children: [{First: {size: [100, 100]}},
               {Last: {row: 0, children: [{Label: {text: 끄기, fontSize: 20}}]}}]}})");
        Node &away = node("Line"), &last = node("Last");
        const Ref<Text> label = node("Label").get<Text>();
        away.hide();
        World::runFrame();
        last.hide();
        label->setText("배경 켜기");
        World::runFrame();
        away.show();
        World::runFrame();
        EXPECT_EQ(rect("Line").size()[axis], 100) << "it closed up";

        last.show();
        World::runFrame();
        const float length = label->contentLength(axis);
        EXPECT_EQ(rect("Line").size()[axis], 100 + 10 + length);
        EXPECT_EQ(rect("Last").size()[axis], length);
        const auto corners = rect("Last").worldCorners(), bounds = rect("Line").worldCorners();
        EXPECT_TRUE(corners[0].x >= bounds[0].x && corners[0].y >= bounds[0].y && corners[2].x <= bounds[2].x &&
                    corners[2].y <= bounds[2].y)
            << "within its line, not past an edge of the screen";

        // Moved by hand while the canvas was away, it goes back to its place when the canvas comes back.
        Node& canvas = node("UI");
        const Vec3 place = last.localPosition(), elsewhere = node("First").localPosition();
        canvas.hide();
        World::runFrame();
        last.setLocalPosition(elsewhere);
        canvas.show();
        World::runFrame();
        EXPECT_EQ(last.localPosition(), place);
    }
}

TEST_F(Canvases, OrderMasksAndGroupsHoldForEyeAndTouch) {
    show(R"({Back: {box: "#0000ff"}},
            {Lifted: {Canvas: {overrideSorting: true, sortingOrder: 1}, box: "#ffff00", size: [20, 20]}},
            {Window: {size: [200, 200], Mask: {}, children: [
               {Wide: {size: [600, 100], box: "#ff0000"}}, {Away: {size: [50, 50], offset: [0, 200], box: "#ff0000"}}]}},
            {Ghost: {alpha: 0, children: [{Veil: {box: "#00ff00"}}]}})");
    const Bitmap picture = Display::screenshot();
    EXPECT_EQ(hueAt(picture, 400, 300), "rg");
    EXPECT_EQ(hueAt(picture, 490, 300), "r");
    EXPECT_EQ(hueAt(picture, 510, 300), "b");

    const Ref<Image> wide = node("Wide").get<Image>();
    const Ref<Image> veil = node("Veil").get<Image>();
    EXPECT_TRUE(wide->hitTest(Vec2(490, 300), {}));
    EXPECT_FALSE(wide->hitTest(Vec2(510, 300), {}));
    EXPECT_FALSE(wide->culled());
    EXPECT_TRUE(node("Away").get<Image>()->culled());
    EXPECT_GT(veil->depth(), wide->depth());
    EXPECT_TRUE(veil->hitTest(Vec2(5, 5), {}));
    node("Ghost").get<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_FALSE(veil->hitTest(Vec2(5, 5), {}));
    node("UI").get<Canvas>()->setEnabled(false);
    EXPECT_EQ(wide->depth(), -1);
}

// A survey of the screen places a text's glyphs without putting their pictures on the atlas's pages; the first frame
// that draws the text must show every one of them, also those placed after a page grew or was full, and the letters
// drawn before.
TEST_F(Canvases, LettersFirstSurveyedShowOnceDrawn) {
    constexpr int lines = 6, perLine = 50;
    std::string column;
    char32_t syllable = U'냐';  // of a block that other tests leave alone
    for (int line = 0; line < lines; ++line) {
        std::string letters;
        for (int i = 0; i < perLine; ++i, ++syllable) {
            const auto code = uint32_t(syllable);
            letters += {char(0xe0 | code >> 12), char(0x80 | (code >> 6 & 0x3f)), char(0x80 | (code & 0x3f))};
        }
        column += (line ? ", " : "") + std::string("{Line") + char('0' + line) + ": {text: " + letters +
                  ", fontSize: 15, color: white, size: [780, 40], active: " + (line ? "false" : "true") + "}}";
    }
    show(R"({Back: {box: "#000000"}}, {Lines: {column: 20, children: [)" + column + "]}}");
    Display::screenshot();
    for (Ref<Node> line : node("Lines").children()) line->setActive(true);
    World::runFrame();
    DrawnRecord::survey();
    ASSERT_FALSE(DrawnRecord::of(*node("Line5").get<Text>()).empty());
    const Bitmap picture = Display::screenshot();
    for (int line = 0; line < lines; ++line) {
        const auto corners = rect("Line" + std::to_string(line)).worldCorners();
        for (const float from : {0.0f, 0.5f}) {
            int lit = 0;
            const int left = int(corners[0].x + from * (corners[2].x - corners[0].x));
            for (int y = int(corners[0].y); y < int(corners[2].y); ++y) {
                for (int x = left; x < left + int((corners[2].x - corners[0].x) / 2); ++x)
                    lit += hueAt(picture, x, y) == "rgb";
            }
            EXPECT_GT(lit, 100) << "line " << line << ", from " << from;
        }
    }
}

TEST_F(Canvases, TextShowsEveryChangeOfItsStringSizeBoxAndFontAtTheNextFrame) {
    show("{Line: {text: 가, size: [300, 60]}}");
    const Ref<Text> text = node("Line").get<Text>();
    const auto font = make<Font>();
    const auto areasOf = [](const Component& owner) {
        std::vector<Rect> areas;
        for (const DrawnShape& shape : DrawnRecord::of(owner)) areas.push_back(shape.area);
        return areas;
    };
    // Each change is drawn once before the next, and then shows as a copy made afresh shows it, in the same place.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"string", [&] { text->setText("가나다 라"); }},
        {"size", [&] { text->setFontSize(40); }},
        {"box", [&] { rect("Line").setSizeDelta(Vec2(120, 60)); }},
        {"font", [&] { text->setFont(font); }},
        {"family", [&] { font->family = "mono"; }},
        {"colour", [&] { text->color = Color(1, 0, 0, 0.5f); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        World::runFrame();
        DrawnRecord::survey();
        const Ref<Node> copy = node("Line").clone(&node("UI"));
        World::runFrame();
        DrawnRecord::survey();
        EXPECT_EQ(areasOf(*text), areasOf(*copy->get<Text>())) << what;
        EXPECT_FALSE(areasOf(*text).empty()) << what;
        copy->destroyNow();
    }
}

// A rectangle's place and axes are kept between hit tests, and each move, turn or scale of it or above it shows at
// the next, within the same frame.
TEST_F(Canvases, AHitTestFollowsEveryMoveOfTheRectangleOrAboveIt) {
    show(R"({Holder: {size: [800, 600], children: [{Box: {size: [100, 100], box: "#ff0000"}}]}})");
    Image& box = *node("Box").get<Image>();
    EXPECT_TRUE(box.hitTest(Vec2(440, 300), {}));
    EXPECT_FALSE(box.hitTest(Vec2(480, 300), {}));
    node("Box").setLocalPosition(node("Box").localPosition() + Vec3(40, 0, 0));
    EXPECT_TRUE(box.hitTest(Vec2(480, 300), {}));
    node("Holder").setLocalScale(Vec3(0.5f, 0.5f, 1));
    EXPECT_FALSE(box.hitTest(Vec2(480, 300), {}));
    EXPECT_TRUE(box.hitTest(Vec2(430, 300), {}));
    node("Holder").setLocalRotation(Quat::euler(0, 0, 90));
    EXPECT_FALSE(box.hitTest(Vec2(430, 300), {}));
    EXPECT_TRUE(box.hitTest(Vec2(400, 330), {}));
    node("Box").setLocalRotation(Quat::euler(0, 90, 0));
    EXPECT_FALSE(box.hitTest(Vec2(400, 330), {})) << "seen edge on";
}

/// Notes the number of each raycast that it takes part in; once asked, it raycasts again within one.
struct RaycastTally : Raycaster {
    std::vector<uint64_t> seen;
    bool nests = false;

    void raycast(PointerEvent& event, List<PointerHit>&) override {
        seen.push_back(currentRaycast());
        if (!std::exchange(nests, false)) return;
        EventSystem::current()->raycastAll(event);
        seen.push_back(currentRaycast());
    }
    Ref<Camera> eventCamera() override { return {}; }

    VQ_EXPOSE(RaycastTally)
};

TEST_F(Canvases, EachRaycastHasANumberOfItsOwnWhileItsRaycastersRun) {
    show("");
    RaycastTally& tally = *Node::create("Tally")->add<RaycastTally>();
    EXPECT_EQ(currentRaycast(), 0u);
    EventSystem::current()->raycastAll(Vec2(1, 1));
    EventSystem::current()->raycastAll(Vec2(1, 1));
    tally.nests = true;
    EventSystem::current()->raycastAll(Vec2(1, 1));
    EXPECT_EQ(currentRaycast(), 0u);
    ASSERT_EQ(tally.seen.size(), 5u);
    EXPECT_NE(tally.seen[0], 0u);
    EXPECT_NE(tally.seen[1], tally.seen[0]);
    EXPECT_NE(tally.seen[2], tally.seen[1]);
    EXPECT_NE(tally.seen[3], tally.seen[2]) << "the raycast within";
    EXPECT_EQ(tally.seen[4], tally.seen[2]) << "the outer raycast again after it";
}

/// Within one raycast, hit tests the same rectangle through two cameras and at two points.
struct TwoCameraProbe : Raycaster {
    Ref<Image> key;
    Ref<Camera> ahead, aside;
    std::string seen;

    void raycast(PointerEvent& event, List<PointerHit>&) override {
        for (const Ref<Camera>& camera : {ahead, aside, ahead})
            seen += key->hitTest(event.position, camera) ? "+" : "-";
        seen += key->hitTest(Vec2(5, 5), ahead) ? "+" : "-";
    }
    Ref<Camera> eventCamera() override { return {}; }

    VQ_EXPOSE(TwoCameraProbe)
};

// What a raycast works out once for its rectangles is the ray of each camera through each point.
TEST_F(Canvases, HitTestsWithinARaycastTakeTheRayOfTheirOwnCameraAndPoint) {
    Screen::resize(800, 600);
    Launcher::sceneText(R"(
- Ahead: {position: [0, 0, -10], Camera: {}}
- Aside: {position: [50, 0, -10], Camera: {}}
- Board: {Canvas: {mode: world}, size: [10, 10], scale: 1, children: [{Key: {size: [4, 4], box: "#ff0000"}}]}
)");
    World::runFrame();
    TwoCameraProbe& probe = *Node::create("Probe")->add<TwoCameraProbe>();
    probe.key = node("Key").get<Image>();
    probe.ahead = node("Ahead").get<Camera>();
    probe.aside = node("Aside").get<Camera>();
    EventSystem::current()->raycastAll(Vec2(400, 300));
    EXPECT_EQ(probe.seen, "+-+-");
}

// Pointers ask for the graphics at every frame, and get the ones of the last asking while nothing changed: every
// change of what is in the canvas or of its order shows at the next asking.
TEST_F(Canvases, ItsGraphicsFollowEveryChangeOfTheTree) {
    show(R"({Back: {box: "#0000ff"}}, {Front: {box: "#ff0000", size: [100, 100]}},
            {Inner: {Canvas: {}, children: [{Nested: {box: "#00ff00", size: [50, 50]}}]}})");
    Canvas& canvas = *node("UI").get<Canvas>();
    const auto names = [&] {
        String written;
        for (Ref<Graphic> graphic : canvas.graphics()) written += (written.empty() ? "" : " ") + graphic->node().name();
        return written;
    };
    const auto topAt = [](Vec2 point) {
        const List<PointerHit> hits = EventSystem::current()->raycastAll(point);
        return hits.empty() ? String() : hits[0].node->name();
    };
    EXPECT_EQ(names(), "Back Front Nested");
    EXPECT_EQ(topAt(Vec2(400, 300)), "Nested");
    EXPECT_EQ(names(), "Back Front Nested") << "asked again unchanged";

    node("Nested").get<Image>()->setEnabled(false);
    EXPECT_EQ(names(), "Back Front");
    EXPECT_EQ(topAt(Vec2(400, 300)), "Front");
    node("Front").setSiblingIndex(0);
    EXPECT_EQ(names(), "Front Back");
    EXPECT_EQ(topAt(Vec2(400, 300)), "Back");
    node("Front").setActive(false);
    EXPECT_EQ(names(), "Back");
    addUiPart<Image>(node("UI"), "Added");
    EXPECT_EQ(names(), "Back Added");
    node("Nested").get<Image>()->setEnabled(true);
    EXPECT_EQ(names(), "Back Nested Added");
    node("Inner").get<Canvas>()->overrideSorting = true;
    EXPECT_EQ(names(), "Back Added") << "a canvas that sorts itself draws its own";
    node("Inner").get<Canvas>()->overrideSorting = false;
    node("Added").destroyNow();
    EXPECT_EQ(names(), "Back Nested");
}

// The depths are those of the list asked last, also where a nested canvas was asked for its own in between.
TEST_F(Canvases, EachGraphicHasItsDepthInTheListAskedLast) {
    show(R"({Back: {box: "#0000ff"}}, {Inner: {Canvas: {}, children: [{Nested: {box: "#00ff00", size: [50, 50]}}]}})");
    Canvas& outer = *node("UI").get<Canvas>();
    Canvas& inner = *node("Inner").get<Canvas>();
    const Ref<Image> back = node("Back").get<Image>(), nested = node("Nested").get<Image>();
    outer.graphics();
    EXPECT_EQ(back->depth(), 0);
    EXPECT_EQ(nested->depth(), 1);
    inner.graphics();
    EXPECT_EQ(nested->depth(), 0);
    outer.graphics();
    EXPECT_EQ(nested->depth(), 1);
    nested->setEnabled(false);
    EXPECT_EQ(nested->depth(), -1);
    nested->setEnabled(true);
    EXPECT_EQ(nested->depth(), 1);
}

// A click between two changes reaches the control that is on top after the change, whatever the change did to the
// canvas's graphics since the last click.
TEST_F(Canvases, AClickReachesTheTopControlAfterEveryChangeBetweenTwoClicks) {
    show(R"({Low: {size: [200, 200]}}, {High: {size: [200, 200]}})");
    String clicks;
    const auto button = [&](Node& node) {
        const Ref<Button> control = node.add<Button>();
        control->onClick.add({&*control, [&clicks, name = node.name()] { clicks += name + " "; }});
        return control;
    };
    for (const char* name : {"Low", "High"}) {
        node(name).add<Image>();
        button(node(name));
    }
    // Outside the canvas until it is moved in.
    const Ref<Image> outside = addUiPart<Image>(*Node::create("Shelf"), "Outside");
    outside->uiRect().setAnchor(Anchor::at(Align::Center));
    outside->uiRect().setSize(Vec2(200, 200));
    outside->uiRect().setAnchoredPosition(Vec2());
    button(outside->node());
    const auto click = [&] {
        clicks.clear();
        InputFeed::press(0, Vec2(400, 300));
        World::runFrame();
        InputFeed::release(0, Vec2(400, 300));
        World::runFrame();
        return clicks;
    };
    const struct {
        const char* change;
        std::function<void()> make;
        const char* clicked;
    } steps[] = {
        {"as loaded", [] {}, "High "},
        {"a button made on top",
         [&] {
             const Ref<Image> made = addUiPart<Image>(node("UI"), "Made");
             made->uiRect().setSize(Vec2(50, 50));
             button(made->node());
         },
         "Made "},
        {"its picture disabled", [&] { node("Made").get<Image>()->setEnabled(false); }, "High "},
        {"and enabled again", [&] { node("Made").get<Image>()->setEnabled(true); }, "Made "},
        {"its node switched off", [&] { node("Made").setActive(false); }, "High "},
        {"the low one reordered to the top", [&] { node("Low").moveToLastSibling(); }, "Low "},
        {"one moved into the canvas under the low one", [&] { outside->node().attachTo(&node("Low")); }, "Outside "},
        {"then to below the low one",
         [&] {
             outside->node().attachTo(&node("UI"));
             outside->node().moveToFirstSibling();
         },
         "Low "},
        {"the low one destroyed", [&] { node("Low").destroyNow(); }, "High "},
    };
    for (const auto& step : steps) {
        step.make();
        EXPECT_EQ(click(), step.clicked) << step.change;
    }
}

TEST_F(Canvases, AnEventSystemRunsTheModulesOfItsNodeAsTheyAreAtEachFrame) {
    show(R"({Panel: {size: [200, 200]}})");
    const Ref<EventSystem> system = EventSystem::current();
    ASSERT_TRUE(system);
    Node& holder = system->node();
    const Ref<TouchInputModule> first = holder.get<TouchInputModule>();
    ASSERT_TRUE(first);
    Ref<TouchInputModule> second;
    const auto runModules = [&] {
        World::runFrame();
        std::vector<InputModule*> found;
        for (Ref<InputModule> module : system->modules) found.push_back(module.pointer());
        return found;
    };
    const struct {
        const char* change;
        std::function<void()> make;
        std::function<std::vector<InputModule*>()> expected;
    } steps[] = {
        {"as loaded", [] {}, [&] { return std::vector<InputModule*>{first.pointer()}; }},
        {"a second one added", [&] { second = holder.add<TouchInputModule>(); },
         [&] { return std::vector<InputModule*>{first.pointer(), second.pointer()}; }},
        {"the first disabled", [&] { first->setEnabled(false); },
         [&] { return std::vector<InputModule*>{second.pointer()}; }},
        {"and enabled again", [&] { first->setEnabled(true); },
         [&] { return std::vector<InputModule*>{first.pointer(), second.pointer()}; }},
        {"the list turned round by hand",
         [&] {
             system->modules.remove(second);
             system->modules.insert(0, second);
         },
         [&] { return std::vector<InputModule*>{first.pointer(), second.pointer()}; }},
        {"the second destroyed", [&] { second->destroyComponentNow(); },
         [&] { return std::vector<InputModule*>{first.pointer()}; }},
    };
    for (const auto& step : steps) {
        step.make();
        EXPECT_EQ(runModules(), step.expected()) << step.change;
    }
}

TEST_F(Canvases, ItsOutermostCanvasFollowsEveryChangeOfTheTree) {
    show(R"({Inner: {Canvas: {}, children: [{Nested: {box: "#00ff00", size: [50, 50]}}]}})");
    Canvas& outer = *node("UI").get<Canvas>();
    Canvas& inner = *node("Inner").get<Canvas>();
    EXPECT_EQ(&inner.root(), &outer);
    EXPECT_EQ(&inner.root(), &outer) << "asked again unchanged";

    node("Inner").setParent({});
    EXPECT_EQ(&inner.root(), &inner) << "taken out";
    node("Inner").setParent(&node("UI"));
    EXPECT_EQ(&inner.root(), &outer) << "put back";

    const Ref<Node> frame = Node::create("Frame");
    const Ref<Canvas> around = frame->add<Canvas>();
    node("UI").setParent(frame);
    EXPECT_EQ(&inner.root(), &*around) << "in a canvas put round it";
    EXPECT_EQ(&outer.root(), &*around);
    around->destroyComponentNow();
    EXPECT_EQ(&inner.root(), &outer) << "once that canvas is gone";
    frame->add<Canvas>();
    EXPECT_EQ(&outer.root(), &*frame->get<Canvas>()) << "and another added";
}

TEST_F(Canvases, TheGroupsAboveANodeFollowEveryChangeOfTheTree) {
    show(R"({Panel: {children: [{Row: {children: [{Go: {box: "#00ff00", size: [50, 50]}}]}}]}})");
    Node& go = node("Go");
    EXPECT_EQ(CanvasGroup::alphaAt(go), 1);
    const Ref<CanvasGroup> panel = node("Panel").add<CanvasGroup>();
    panel->setAlpha(0.5f);
    EXPECT_EQ(CanvasGroup::alphaAt(go), 0.5f) << "a group added above";
    EXPECT_EQ(CanvasGroup::alphaAt(go), 0.5f) << "asked again unchanged";
    panel->setAlpha(0.25f);
    EXPECT_EQ(CanvasGroup::alphaAt(go), 0.25f) << "its alpha changed";
    const Ref<CanvasGroup> row = node("Row").add<CanvasGroup>();
    row->setAlpha(0.5f);
    EXPECT_EQ(CanvasGroup::alphaAt(go), 0.125f) << "another one nearer";
    row->ignoreParentGroups = true;
    EXPECT_EQ(CanvasGroup::alphaAt(go), 0.5f) << "which ignores the one above";
    row->setEnabled(false);
    EXPECT_EQ(CanvasGroup::alphaAt(go), 0.25f) << "switched off";
    go.setParent(&node("UI"));
    EXPECT_EQ(CanvasGroup::alphaAt(go), 1) << "moved out";
    go.setParent(&node("Row"));
    panel->interactable = false;
    EXPECT_FALSE(CanvasGroup::interactableAt(go)) << "moved back";
    panel->destroyComponentNow();
    EXPECT_TRUE(CanvasGroup::interactableAt(go)) << "once that group is gone";
    EXPECT_EQ(CanvasGroup::alphaAt(go), 1);
}

// A named band outranks any order in a lower one; a name the lesson does not list counts as "Default".
TEST_F(Canvases, SortingLayersDrawTheirBandsInTheLessonsOrder) {
    Screen::resize(800, 600);
    Launcher::sceneText(R"(
- Bars: {Canvas: {sortingLayer: LetterBox}, children: [{Bar: {size: [800, 100], box: "#ff0000"}}]}
- Popup: {Canvas: {sortingLayer: PopUp, sortingOrder: 50}, children: [{Window: {size: [400, 400], box: "#00ff00"}}]}
- Plain: {Canvas: {sortingOrder: 100}, children: [{Back: {box: "#0000ff"}}]}
- Stray: {Canvas: {sortingLayer: Nowhere, sortingOrder: 101}, children: [{Corner: {size: [40, 40], anchor: top-left, box: "#ffffff"}}]}
)");
    EXPECT_TRUE(SortingLayers::names().empty());         // the scene's package lists none
    SortingLayers::set({"Main", "PopUp", "LetterBox"});  // as a lesson's would
    World::runFrame();
    const Bitmap picture = Display::screenshot();
    EXPECT_EQ(hueAt(picture, 400, 300), "r");
    EXPECT_EQ(hueAt(picture, 400, 200), "g");
    EXPECT_EQ(hueAt(picture, 100, 100), "b");
    EXPECT_EQ(hueAt(picture, 10, 590), "rgb");
    EXPECT_EQ(SortingLayers::band("Main"), SortingLayers::bandSize);
    EXPECT_EQ(SortingLayers::band("Default"), 0);
    SortingLayers::set({"Back", "Default", "Front"});
    EXPECT_EQ(SortingLayers::band("Back"), -SortingLayers::bandSize);
    SortingLayers::set({});
    EXPECT_EQ(SortingLayers::band("LetterBox"), 0);
}

TEST_F(Canvases, FillsShowTheirShareAndClamp) {
    show(R"({Back: {box: "#0000ff"}},
            {Dial: {size: [200, 200], box: "#ff0000", fill: Radial, fillAmount: 0.25}},
            {Bar: {anchor: bottom-fill, size: [0, 50], box: "#00ff00", fill: Horizontal, fillOrigin: Right, fillAmount: 0.25}})");
    const Bitmap picture = Display::screenshot();
    EXPECT_EQ(hueAt(picture, 495, 395), "r");
    EXPECT_EQ(hueAt(picture, 450, 250), "b");
    EXPECT_EQ(hueAt(picture, 350, 350), "b");
    EXPECT_EQ(hueAt(picture, 610, 25), "g");
    EXPECT_EQ(hueAt(picture, 590, 25), "b");

    const Ref<Image> dial = node("Dial").get<Image>();
    dial->setFillAmount(1.02f);
    EXPECT_EQ(dial->fillAmount(), 1);
    dial->setFillAmount(NAN);
    EXPECT_EQ(dial->fillAmount(), 0);
}

TEST_F(Canvases, ACanvasKeepsItsLookWhenItMovesBeforeACameraAndIntoTheWorld) {
    Screen::resize(800, 600);
    Launcher::sceneText(R"(
- Eye: {tag: MainCamera, position: [3, 1, 0], rotation: [0, 40, 0], Camera: {clear: Color}}
- UI:
    Canvas: {planeDistance: 5}
    CanvasScaler: {referenceResolution: [400, 200]}
    children:
      - Corner: {anchor: top-right, size: [50, 50], box: "#ff0000"}
)");
    const Ref<Canvas> canvas = node("UI").get<Canvas>();
    for (CanvasMode mode : {CanvasMode::Overlay, CanvasMode::Camera, CanvasMode::World}) {
        canvas->setMode(mode);
        World::runFrame();
        const Bitmap picture = Display::screenshot();
        EXPECT_EQ(hueAt(picture, 705, 505), "r");
        EXPECT_EQ(hueAt(picture, 695, 505), "");
        EXPECT_TRUE(node("Corner").get<Image>()->hitTest(Vec2(705, 505), canvas->eventCamera()));
        EXPECT_FALSE(node("Corner").get<Image>()->hitTest(Vec2(695, 505), canvas->eventCamera()));
    }
}

/// Where the eye stands along the depth, and whether a fade leaves what it fades whole there, or takes it away.
struct FadeStep {
    float z;
    bool whole, gone;
};

/// Moves the eye "Eye" to each step and checks how much of `faded` a fade leaves there; `also` checks more at each.
void expectFades(const String& faded, std::initializer_list<FadeStep> steps,
                 const std::function<void(const FadeStep&)>& also) {
    for (const FadeStep& step : steps) {
        findNode("Eye")->setPosition(Vec3(0, 0, step.z));
        World::runFrame();
        SCOPED_TRACE(step.z);
        const float alpha = CanvasGroup::alphaAt(*findNode(faded));
        if (step.whole) EXPECT_EQ(alpha, 1);
        if (step.gone) EXPECT_EQ(alpha, 0);
        if (!step.whole && !step.gone) EXPECT_GT(alpha, 0);
        if (!step.whole && !step.gone) EXPECT_LT(alpha, 1);
        also(step);
    }
}

// A label 2 units wide fills a fifth of a 70-degree view at 7.5 units: there it is drawn as it always was, with no
// group of its own. Walked up to under a unit, it would be wider than the view, so it is gone; between, it fades, and
// from its first fading on it lets touches through; stepped back, it is whole again.
TEST_F(Canvases, ANearFadeGoesAsTheEyeComesTooNearToSeeItWholeAndComesBackAsItStepsAway) {
    Screen::resize(800, 600);
    Launcher::sceneText(R"(
- Eye: {tag: MainCamera, Camera: {fieldOfView: 70}}
- Label:
    position: [0, 0, 8]
    Canvas: {mode: World, faceCamera: true}
    size: [400, 100]
    scale: 0.005
    NearFade: {}
    children:
      - Plate: {box: "#ff0000"}
)");
    expectFades("Plate", {{0.5f, true, false}, {7.2f, false, true}, {6.77f, false, false}, {0, true, false}},
                [](const FadeStep& step) {
                    EXPECT_EQ(CanvasGroup::blocksRaycastsAt(node("Plate")), step.whole);
                    EXPECT_EQ(CanvasGroup::interactableAt(node("Plate")), step.whole);
                });
    EXPECT_EQ(node("Label").get<NearFade>()->strength(), 1);
}

// A map read from its -z side, with `hidesBack`, is whole before it, still whole seen slantwise from well round its
// side, fading as the eye comes round to its edge, and gone behind it, where its words read mirrored: it takes no
// touches there. Without the option it is whole behind too.
TEST_F(Canvases, ANearFadeThatHidesItsBackIsGoneBehindTheCanvas) {
    Screen::resize(800, 600);
    Launcher::sceneText(R"(
- Eye: {tag: MainCamera, Camera: {fieldOfView: 70}}
- Map:
    position: [0, 0, 0]
    Canvas: {mode: World}
    size: [400, 100]
    scale: 0.005
    NearFade: {hidesBack: true}
    children:
      - Plate: {box: "#ff0000"}
)");
    struct Seen {
        float degrees;  // round from straight before it, about its upright
        bool whole, gone;
    };
    for (const bool hides : {true, false}) {
        node("Map").get<NearFade>()->hidesBack = hides;
        for (const Seen seen : {Seen{0, true, false},
                                {60, true, false},
                                {87, false, false},
                                {95, !hides, hides},
                                {180, !hides, hides},
                                {-120, !hides, hides},
                                {0, true, false}}) {
            SCOPED_TRACE(formatText("{0} degrees, hiding its back {1}", seen.degrees, hides));
            const float round = toRadians(seen.degrees);
            const Vec3 at(6 * std::sin(round), 0, -6 * std::cos(round));
            findNode("Eye")->setPosition(at);
            findNode("Eye")->setRotation(Quat::lookRotation(-at, Vec3::up));
            World::runFrame();
            const float alpha = CanvasGroup::alphaAt(node("Plate"));
            if (!hides && std::abs(seen.degrees) > 80 && std::abs(seen.degrees) < 100) continue;
            if (seen.whole) EXPECT_EQ(alpha, 1);
            if (seen.gone) EXPECT_EQ(alpha, 0);
            if (!seen.whole && !seen.gone) EXPECT_GT(alpha, 0);
            if (!seen.whole && !seen.gone) EXPECT_LT(alpha, 1);
            EXPECT_EQ(CanvasGroup::blocksRaycastsAt(node("Plate")), alpha >= 1);
        }
    }
}

// A sign's words 0.3 units high stand 15 pixels high at 10.4 units before a 60-degree view 600 pixels high: nearer they
// are whole; from beyond 12 units, under 13 pixels, they are taken away and take no touches, and between they fade in;
// the board that holds them stays.
TEST_F(Canvases, AFarFadeShowsItsWordsOnlyWhereTheyStandLargeEnoughToRead) {
    Screen::resize(800, 600);
    Launcher::sceneText(R"(
- Eye: {tag: MainCamera, Camera: {fieldOfView: 60}}
- Sign:
    position: [0, 0, 40]
    Canvas: {mode: World}
    size: [600, 200]
    scale: 0.003
    Image: {color: "#e53935"}
    FarFade: {}
    children:
      - Words: {Text: {text: 더운 곳, fontSize: 100}, anchor: fill}
)");
    expectFades("Words", {{0, false, true}, {28.8f, false, false}, {32, true, false}, {0, false, true}},
                [](const FadeStep& step) {
                    EXPECT_EQ(CanvasGroup::blocksRaycastsAt(node("Words")), !step.gone);
                    EXPECT_EQ(CanvasGroup::alphaAt(node("Sign")), 1) << "the board stays";
                });
}

// The same sign's words, grown to read: from 11 units they stand 14 pixels high, and the sign keeps its scale; from 20,
// where they would stand under 8, it grows until they stand 13 high, about its foot, which stays where it was; come
// near again, it gives its scale back. Scaled by something else meanwhile, it grows from that scale.
TEST_F(Canvases, ASignThatGrowsToReadStandsLargerOnlyWhereItsWordsWouldStandTooSmall) {
    Screen::resize(800, 600);
    Launcher::sceneText(R"(
- Eye: {tag: MainCamera, Camera: {fieldOfView: 60}}
- Sign:
    position: [0, 0, 40]
    Canvas: {mode: World, faceCamera: true}
    size: [600, 200]
    pivot: [0.5, 0]
    scale: 0.003
    GrowsToRead: {letters: 13}
    children:
      - Words: {Text: {text: 더운 곳, fontSize: 100}, anchor: fill}
)");
    Node& sign = *findNode("Sign");
    const auto letters = [&] {
        const float distance = (sign.position() - findNode("Eye")->position()).length();
        return 100 * sign.localScale().y / (2 * distance * std::tan(toRadians(30.0f))) * 600;
    };
    for (const auto [z, scale] : {std::pair(29.0f, 0.003f), {20.0f, 0.003f * 13 / 7.79f}, {30.0f, 0.003f}}) {
        SCOPED_TRACE(z);
        findNode("Eye")->setPosition(Vec3(0, 0, z));
        World::runFrame();
        World::runFrame();
        EXPECT_NEAR(sign.localScale().y, scale, 0.00002f);
        EXPECT_GE(letters(), 12.99f);
        EXPECT_EQ(sign.position(), Vec3(0, 0, 40));
    }
    sign.setLocalScale(Vec3(0.006f, 0.006f, 0.006f));
    findNode("Eye")->setPosition(Vec3(0, 0, 0));
    World::runFrame();
    EXPECT_NEAR(sign.localScale().y, 0.006f * 13 / 7.79f, 0.00002f);
    EXPECT_NEAR(letters(), 13, 0.01f);
}

// A speech bubble whose words are painted in its picture, a third of its height: 1.5 units high 30 away before a
// 60-degree view 600 pixels high its letters would stand 8.66 pixels high, so it grows to bring them to 12.5, upwards
// from its foot; near again it gives back its own size and place.
TEST_F(Canvases, APaintedBubbleGrowsToReadUpwardsFromItsFoot) {
    Screen::resize(800, 600);
    Launcher::sceneText(R"(
- Eye: {tag: MainCamera, Camera: {fieldOfView: 60}}
- Bubble: {position: [0, 3, 30], sprite: 💬, size: [3.6, 1.5], billboard: true, GrowsToRead: {painted: 0.3333}}
)");
    Node& bubble = *findNode("Bubble");
    for (const auto [z, growth] : {std::pair(0.0f, 12.5f / 8.66f), {20.0f, 1.0f}}) {
        SCOPED_TRACE(z);
        findNode("Eye")->setPosition(Vec3(0, 3, z));
        World::runFrame();
        World::runFrame();
        EXPECT_NEAR(bubble.localScale().y, growth, 0.01f);
        EXPECT_NEAR(bubble.position().y - 0.75f * bubble.localScale().y, 2.25f, 0.001f) << "its foot";
    }
    // Put away grown and shown again, it keeps its own size and place to give back as the eye comes near.
    findNode("Eye")->setPosition(Vec3(0, 3, 0));
    World::runFrame();
    bubble.hide();
    World::runFrame();
    bubble.show();
    World::runFrame();
    findNode("Eye")->setPosition(Vec3(0, 3, 20));
    World::runFrame();
    EXPECT_NEAR(bubble.localScale().y, 1, 0.001f);
    EXPECT_NEAR(bubble.position().y, 3, 0.001f);
}

// A label with both fades, its words 0.3 units high on a plate 2 units wide before a 70-degree view 600 pixels high:
// from afar its words stand under 13 pixels and are taken away; nearer they are whole; walked up to so near that the
// plate no longer fits the view, they give way again, and take no touches; stepped back, they are whole again.
TEST_F(Canvases, ALabelWithBothFadesShowsOnlyBetweenTooFarToReadAndTooNearToSeeWhole) {
    Screen::resize(800, 600);
    Launcher::sceneText(R"(
- Eye: {tag: MainCamera, Camera: {fieldOfView: 70}}
- Label:
    position: [0, 0, 40]
    Canvas: {mode: World, faceCamera: true}
    size: [400, 100]
    scale: 0.005
    NearFade: {}
    FarFade: {}
    children:
      - Words: {Text: {text: 안내, fontSize: 60}, anchor: fill}
)");
    expectFades("Words",
                {{0, false, true}, {34, true, false}, {38.75f, false, false}, {39, false, true}, {34, true, false}},
                [](const FadeStep& step) { EXPECT_EQ(CanvasGroup::blocksRaycastsAt(node("Words")), step.whole); });
}

/// A plain box that counts how often it is painted.
class Tally : public Graphic {
public:
    int paints = 0;

private:
    void draw(DrawList& list, Rect rect) override {
        ++paints;
        list.addRect(rect, color);
    }

    VQ_EXPOSE(Tally)
};

// Nothing runs between the cameras of one survey of the screen, so a canvas in the world that two cameras see is
// painted once for both, and each records it where it sees it.
// A label that turns with the camera turns with the one that shows it: the scene's camera, tilted down, for a label
// before it; a lesson's own camera, level, for a label on a panel set far aside, which the scene's camera does not
// see. Turned with the scene's camera, that label leaned back from its own camera, and off the middle of its view its
// letters stood slanted as if in italics.
TEST_F(Canvases, AWorldLabelTurnsWithTheCameraThatShowsIt) {
    Screen::resize(1280, 720);
    Launcher::sceneText(R"(
- Eye: {tag: MainCamera, rotation: [30, 0, 0], Camera: {}}
- PanelEye: {position: [100, 0, -4], Camera: {clear: Depth, order: 10}}
- Before: {position: [0, -2, 4], Canvas: {mode: World, faceCamera: true}, size: [200, 50], scale: 0.004}
- Aside: {position: [98.8, -1.9, 0], Canvas: {mode: World, faceCamera: true}, size: [200, 50], scale: 0.004}
)");
    World::runFrame();
    const auto expectTurnedWith = [](const String& label, const String& camera) {
        SCOPED_TRACE(label);
        const Vec3 up = node(label).up(), cameraUp = node(camera).up();
        EXPECT_NEAR(up.y, cameraUp.y, 1e-4f);
        EXPECT_NEAR(up.z, cameraUp.z, 1e-4f);
        EXPECT_NEAR(node(label).forward().z, node(camera).forward().z, 1e-4f);
    };
    expectTurnedWith("Before", "Eye");
    expectTurnedWith("Aside", "PanelEye");
    // On its own camera's picture its up edge stands straight, as far to the side as it lies.
    const Camera& panel = *node("PanelEye").get<Camera>();
    const Vec3 foot = panel.worldToScreen(node("Aside").position());
    const Vec3 top = panel.worldToScreen(node("Aside").position() + node("Aside").up() * 0.2f);
    EXPECT_NEAR(top.x, foot.x, 0.01f);
}

TEST_F(Canvases, ACanvasInTheWorldIsPaintedOnceForEverySurveyOfTheScreen) {
    Screen::resize(800, 600);
    Launcher::sceneText(R"(
- Left: {Camera: {clear: Color, viewport: [0, 0, 0.5, 1]}}
- Right: {Camera: {clear: Color, viewport: [0.5, 0, 0.5, 1]}}
- Board: {position: [0, 0, 5], scale: [0.01, 0.01, 0.01], Canvas: {mode: World}, size: [200, 200]}
)");
    const Ref<Tally> tally = node("Board").add<Tally>();
    World::runFrame();
    for (int survey = 1; survey <= 2; ++survey) {
        DrawnRecord::survey();
        EXPECT_EQ(tally->paints, survey);
        const std::vector<DrawnShape> seen = DrawnRecord::of(*tally);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_LT(seen[0].area.center().x, 400);
        EXPECT_GT(seen[1].area.center().x, 400);
    }
}

// A canvas before the camera whose opaque backdrop fills the view hides the sky: it is not drawn, and the picture is
// the same. One that leaves the sky showing anywhere draws it.
TEST_F(Canvases, TheSkyIsNotDrawnUnderACanvasThatPaintsOverAllOfIt) {
    Screen::resize(800, 600);
    Launcher::sceneText(R"(
- Eye: {tag: MainCamera, Camera: {clear: Sky}}
- UI:
    Canvas: {mode: Camera, planeDistance: 5}
    children:
      - Backdrop: {anchor: fill, box: "#ff0000"}
)");
    const Ref<Image> backdrop = node("Backdrop").get<Image>();
    struct Case {
        const char* what;
        std::function<void()> change;
        bool hidesSky;
        unsigned draws;
    };
    // Short of an edge, the opaque backdrop goes into the depth first, so that the sky is drawn only beside it.
    const Case cases[] = {
        {"opaque over all of it", [] {}, true, 1},
        {"see-through", [&] { backdrop->setAlpha(0.5f); }, false, 2},
        {"short of an edge", [&] { backdrop->setAlpha(1), rect("Backdrop").setOffsetMin(Vec2(2, 0)); }, false, 3},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        each.change();
        World::runFrame();
        const uint64_t before = gl::Painter::drawCalls;
        const Bitmap picture = Display::screenshot();
        EXPECT_EQ(gl::Painter::drawCalls - before, each.draws);
        if (each.hidesSky) {
            for (auto [x, y] : {std::pair(0, 0), std::pair(799, 0), std::pair(0, 599), std::pair(799, 599)})
                EXPECT_EQ(hueAt(picture, x, y), "r") << x << ", " << y;
        }
    }
}

// In the viewer each eye stands aside from the camera and sees past the edge of its canvas on its own side. What
// reaches beyond the canvas shows there, and a plain fill that reaches its side reaches on to the eye's edge; one with
// a picture or corners keeps its rectangle.
TEST_F(Canvases, InTheViewerAFullScreenFillCoversEachEyeToItsEdge) {
    Screen::resize(800, 400);
    Launcher::sceneText(R"(
- Eye: {tag: MainCamera, Camera: {clear: Color, backgroundColor: "#0000ff"}}
- UI:
    Canvas: {mode: Camera, planeDistance: 2}
    children:
      - Cover: {anchor: fill, box: "#ff0000"}
)");
    const Ref<Image> cover = node("Cover").get<Image>();
    struct Case {
        const char* what;
        std::function<void()> change;
        std::string edges;  // seen at the outer edges of the eyes
    };
    const Case cases[] = {
        {"a plain fill", [] {}, "r"},
        {"rounded, beyond the canvas", [&] { cover->radius = 30, rect("Cover").setMargin({-100, -100, -100, -100}); },
         "r"},
        {"rounded", [&] { rect("Cover").setMargin({}); }, "b"},
    };
    StereoView::enabled = true;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        each.change();
        World::runFrame();
        const Bitmap picture = Display::screenshot();
        for (int x : {0, 799}) EXPECT_EQ(hueAt(picture, x, 200), each.edges) << x;
        for (int x : {60, 200, 399, 400, 740}) EXPECT_EQ(hueAt(picture, x, 200), "r") << x;
    }
    StereoView::enabled = false;
}

// In the viewer a tap reaches only what the eyes show. An overlay is not drawn there, so where its button would lie on
// the plain screen the board behind it, which the eye does show, takes the tap; a camera's canvas is drawn in each eye
// and keeps it. On the plain screen both lie over the board. Pointer events and the legacy toolkit agree.
TEST_F(Canvases, InTheViewerATapReachesOnlyWhatTheEyesShow) {
    struct Case {
        const char* what;
        const char* mode;
        bool stereo;
        const char* pressed;
        const char* seen;
    };
    const Case cases[] = {
        {"an overlay on the plain screen", "Overlay", false, "Front", "g"},
        {"an overlay in the viewer", "Overlay", true, "Back", "r"},
        {"a camera's canvas on the plain screen", "Camera", false, "Front", "g"},
        {"a camera's canvas in the viewer", "Camera", true, "Front", "g"},
    };
    const struct Mono {
        ~Mono() { StereoView::enabled = false; }
    } mono;
    // Within the overlay's button on the plain screen, and within the left eye's picture in the viewer.
    const Vec2 tapped(300, 300);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        StereoView::enabled = each.stereo;
        Screen::resize(800, 600);
        Launcher::sceneText(formatText(R"(
- Eye: {{tag: MainCamera, Camera: {{clear: Color}}, LegacyInput: {{}}}}
- Board:
    position: [0, 0, 2]
    Canvas: {{mode: World}}
    size: [400, 400]
    scale: 0.01
    children: [{{Back: {{anchor: fill, box: "#ff0000", collider: box}}}}]
- Screen:
    Canvas: {{mode: {0}}}
    children: [{{Front: {{size: [400, 400], box: "#00ff00", collider: box}}}}]
)",
                                       each.mode));
        String pressed;
        for (const char* name : {"Back", "Front"}) {
            const Ref<Button> button = node(name).add<Button>();
            button->onClick.add({&*button, [&pressed, name] { pressed += name; }});
        }
        World::runFrame();
        EXPECT_EQ(hueAt(Display::screenshot(), int(tapped.x), int(tapped.y)), each.seen);
        InputFeed::press(0, tapped);
        World::runFrame();
        InputFeed::release(0, tapped);
        World::runFrame();
        EXPECT_EQ(pressed, each.pressed);
        const PointerHit widget = LegacyInput::raycast(tapped);
        ASSERT_TRUE(widget);
        EXPECT_EQ(widget.node->name(), each.pressed);
    }
}

// In the viewer a tap in either eye's half meets what that eye shows there: a button on a world canvas and a model
// near the eyes, where each eye, standing aside, sees them well apart from where the camera between the eyes would.
// A tap one width beside them presses nothing, and a gaze still looks from between the eyes. Pointer events, the
// legacy toolkit and the colliders under the mouse agree.
TEST_F(Canvases, InTheViewerATapPressesAWorldButtonOrAModelWhereEitherEyeShowsIt) {
    const InTheViewer inTheViewer;
    // Half a metre away each eye sees the button and the block some 30 pixels aside, as wide as they are.
    Launcher::sceneText(R"(
- Eye: {tag: MainCamera, Camera: {clear: Color}, LegacyInput: {}}
- Board:
    position: [-0.08, 0, 0.5]
    Canvas: {mode: World}
    size: [30, 30]
    scale: 0.001
    children: [{Sign: {anchor: fill, box: "#ff0000", collider: box}}]
- Block: {position: [0.08, 0, 0.5], scale: 0.03, shape: cube, collider: box}
- Ahead:
    position: [0, 0, 0.5]
    Canvas: {mode: World}
    size: [10, 10]
    scale: 0.001
    children: [{Dot: {anchor: fill, box: "#00ff00", collider: box}}]
)");
    String pressed;
    const Ref<Button> sign = node("Sign").add<Button>();
    sign->onClick.add({&*sign, [&pressed] { pressed += "Sign"; }});
    node("Block").add<EventTrigger>()->clicked.add([&pressed](Shared<PointerEvent>) { pressed += "Block"; });
    const Ref<MeshRenderer> block = node("Block").get<MeshRenderer>();
    block->setColor(Color(0, 0, 1, 1));
    block->material()->setShader("Unlit");
    World::runFrame();
    const Bitmap picture = Display::screenshot();

    struct Case {
        const char* name;
        const Component* drawn;
        std::string hue;
    };
    const Case cases[] = {{"Sign", &*node("Sign").get<Image>(), "r"}, {"Block", &*block, "b"}};
    for (const Case& each : cases) {
        std::map<Eye, Rect> seen;
        for (const DrawnShape& shape : DrawnRecord::of(*each.drawn)) seen[shape.eye] = shape.area;
        ASSERT_TRUE(seen.contains(Eye::Left) && seen.contains(Eye::Right)) << each.name;
        for (const Eye eye : {Eye::Left, Eye::Right}) {
            SCOPED_TRACE(std::string(each.name) + (eye == Eye::Left ? " in the left eye" : " in the right eye"));
            const Rect area = seen.at(eye);
            ASSERT_LT(area.width, 40);
            for (const float aside : {-area.width, 0.0f, area.width}) {
                const Vec2 tapped = area.center() + Vec2(aside, 0);
                const bool on = aside == 0;
                EXPECT_EQ(hueAt(picture, int(tapped.x), int(tapped.y)), on ? each.hue : "") << aside;
                pressed.clear();
                InputFeed::press(0, tapped);
                World::runFrame();
                InputFeed::release(0, tapped);
                World::runFrame();
                EXPECT_EQ(pressed, on ? each.name : "") << aside;
                const PointerHit widget = LegacyInput::raycast(tapped);
                EXPECT_EQ(widget ? widget.node->name() : "", on ? each.name : "") << aside;
                const Ref<Node> under = nodeUnderMouse(tapped);
                EXPECT_EQ(under ? under->name() : "", on ? each.name : "") << aside;
            }
        }
    }

    PointerEvent gaze(StereoView::eyeSize() / 2);
    const PointerHit looked = EventSystem::current()->raycast(gaze);
    EXPECT_EQ(looked ? looked.node->name() : "", "Dot") << "the gaze looks from between the eyes";
}

// In the viewer a slider on a world canvas takes its value where the eye under the finger shows the touch along it, in
// either eye's half: from the right eye's the finger's way was read far past the slider's end.
TEST_F(Canvases, InTheViewerAWorldSliderTakesItsValueWhereEitherEyeShowsTheTouch) {
    const InTheViewer inTheViewer;
    Launcher::sceneText(R"(
- Eye: {tag: MainCamera, Camera: {clear: Color}}
- Board:
    position: [0, 0, 0.5]
    Canvas: {mode: World}
    size: [200, 20]
    scale: 0.001
    children: [{Track: {anchor: fill, box: "#ffffff", Slider: {}}}]
)");
    World::runFrame();
    DrawnRecord::survey();
    const Ref<Slider> slider = node("Track").get<Slider>();
    std::map<Eye, Rect> seen;
    for (const DrawnShape& shape : DrawnRecord::of(*node("Track").get<Image>())) seen[shape.eye] = shape.area;
    for (const Eye eye : {Eye::Left, Eye::Right}) {
        SCOPED_TRACE(eye == Eye::Left ? "left eye" : "right eye");
        ASSERT_TRUE(seen.contains(eye));
        const Rect area = seen.at(eye);
        for (const float share : {0.25f, 0.75f}) {
            const Vec2 tapped(area.x + share * area.width, area.center().y);
            InputFeed::press(0, tapped);
            World::runFrame();
            InputFeed::release(0, tapped);
            World::runFrame();
            EXPECT_NEAR(slider->normalizedValue(), share, 0.03f);
        }
    }
}

// A pressed picture stands in while the finger is down; a picture set meanwhile is kept on release.
TEST_F(Canvases, AButtonShowsItsPressedPictureOnlyWhilePressed) {
    show("{Btn: {size: [100, 100], Image: {}, Button: {}}}");
    const Ref<Image> image = node("Btn").get<Image>();
    const Ref<Button> button = node("Btn").get<Button>();
    const auto normal = make<Texture>(2, 2), pressed = make<Texture>(2, 2), correct = make<Texture>(2, 2);
    image->setSprite(normal);
    button->pressedSprite = pressed;
    PointerEvent touch(Vec2(400, 300));
    const auto press = [&] {
        button->onPointerDown(touch);
        World::runFrame();
    };
    const auto release = [&] {
        button->onPointerUp(touch);
        World::runFrame();
    };

    press();
    EXPECT_EQ(image->sprite(), pressed);
    release();
    EXPECT_EQ(image->sprite(), normal);

    press();
    image->setSprite(correct);
    release();
    EXPECT_EQ(image->sprite(), correct);

    button->interactable = false;
    press();
    EXPECT_EQ(image->sprite(), correct) << "a control that is not interactable is not pressed";
}

// A look given from code stays until the pointer acts on the control; it never hides that the control is unusable.
TEST_F(Canvases, AControlKeepsALookGivenFromCodeUntilThePointerActs) {
    show("{Btn: {size: [100, 100], Image: {}, Button: {}}}");
    const Ref<Image> image = node("Btn").get<Image>();
    const Ref<Button> button = node("Btn").get<Button>();
    const auto normal = make<Texture>(2, 2), pressed = make<Texture>(2, 2);
    image->setSprite(normal);
    button->pressedSprite = pressed;
    PointerEvent touch(Vec2(400, 300));

    button->showState(SelectionState::Pressed);
    World::runFrame();
    button->showState(SelectionState::Pressed);
    World::runFrame();
    World::runFrame();
    EXPECT_EQ(image->tint, button->pressedColor);
    EXPECT_EQ(image->sprite(), pressed);

    button->showState(SelectionState::Normal);
    World::runFrame();
    EXPECT_EQ(image->tint, button->normalColor);
    EXPECT_EQ(image->sprite(), normal);

    button->showState(SelectionState::Pressed);
    button->onPointerEnter(touch);
    World::runFrame();
    EXPECT_EQ(image->tint, button->highlightedColor) << "the pointer takes the look back";

    button->showState(SelectionState::Pressed);
    button->interactable = false;
    World::runFrame();
    EXPECT_EQ(image->tint, button->disabledColor);
}

/// The record as text: each shape's owner, picture, areas, alpha and whether it hides what lies under it.
std::string recordText() {
    std::string text;
    for (const DrawnShape& shape : DrawnRecord::shapes()) {
        const auto add = [&](Rect rect) {
            text += formatText(" {0:F2},{1:F2},{2:F2},{3:F2}", rect.x, rect.y, rect.width, rect.height);
        };
        text += shape.owner ? std::string(shape.owner->node().name()) : std::string("-");
        for (Rect rect : {shape.area, shape.whole, shape.masked, shape.opaque, shape.picture}) add(rect);
        text += formatText(" {0:F3} {1} {2} {3:F3} {4:F3}\n", shape.alpha, int(shape.solid), int(shape.eye),
                           shape.nearest, shape.farthest);
    }
    return text;
}

// A survey keeps the marks of a canvas painted for the last one while nothing that they were painted from has changed,
// and each change of any of it shows in the next survey as a canvas painted afresh shows it; a screenshot paints them
// all afresh.
TEST_F(Canvases, ASurveySeesEveryChangeOfWhatACanvasIsPaintedFrom) {
    Screen::resize(800, 600);
    Launcher::sceneText(R"(
- Eye: {tag: MainCamera, Camera: {clear: Color}}
- UI:
    Canvas: {}
    children:
      - Back: {box: "#0000ff", size: [300, 200], anchor: bottom-left}
      - Lifted: {Canvas: {}, size: [50, 50], anchor: bottom-right, children: [{Chip: {box: "#ffff00"}}]}
      - Label: {text: 가나, size: [200, 60], anchor: top-left}
      - Row: {row: 10, anchor: top, size: [0, 80], children: [{First: {box: "#ff0000", size: [60, 60]}},
                                                              {Second: {box: "#00ff00", size: [60, 60]}}]}
      - Window: {size: [200, 200], Mask: {}, children: [{Wide: {size: [600, 100], box: "#ff0000"}}]}
      - Dim: {alpha: 0.8, anchor: right, size: [100, 100], children: [{Faded: {alpha: 1, children: [{Veil: {box: "#00ff00"}}]}}]}
- Screen:
    Canvas: {mode: Camera, planeDistance: 5}
    children:
      - Banner: {box: "#ff00ff", size: [200, 50], anchor: bottom}
      - Curtain: {box: "#000000", size: [100, 0], anchor: left-fill}
- Board: {position: [0, 0, 5], scale: [0.01, 0.01, 0.01], Canvas: {mode: World}, size: [200, 200],
          children: [{Sign: {box: "#00ffff", size: [100, 100]}}]}
)");
    const auto image = [](const char* name) { return node(name).get<Image>(); };
    const auto font = make<Font>();
    const auto translucent = make<Material>("UI/Default");
    translucent->setColor("_Color", Color(1, 1, 1, 0.5f));
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"colour", [&] { image("Back")->color = Color(0, 0, 1, 0.5f); }},
        {"tint", [&] { image("Back")->tint = Color(1, 1, 1, 0.4f); }},
        {"text", [&] { node("Label").get<Text>()->setText("가나다라마바사아자차카타파하"); }},
        {"font", [&] { node("Label").get<Text>()->setFont(font), font->family = "mono"; }},
        {"font's family", [&] { font->family = ""; }},
        {"picture", [&] { image("First")->setSprite(make<Texture>(2, 2)); }},
        {"corners", [&] { image("Sign")->radius = 20; }},
        {"fill", [&] { image("Sign")->fill = FillMethod::Horizontal, image("Sign")->setFillAmount(0.5f); }},
        {"material", [&] { image("Chip")->material = translucent; }},
        {"material's colour", [&] { translucent->setColor("_Color", Color(1, 1, 1, 1)); }},
        {"graphic switched off", [&] { image("Veil")->setEnabled(false); }},
        {"graphic switched on", [&] { image("Veil")->setEnabled(true); }},
        {"shadow", [&] { node("Veil").add<UiShadow>()->distance = Vec2(30, -30); }},
        {"shadow's offset", [&] { node("Veil").get<UiShadow>()->distance = Vec2(-30, -30); }},
        {"outline", [&] { node("Sign").add<UiOutline>()->width = 8; }},
        {"rectangle", [&] { rect("Back").setSizeDelta(Vec2(320, 150)); }},
        {"layout", [&] { rect("First").setSizeDelta(Vec2(120, 60)); }},
        {"node moved", [&] { node("Label").setLocalPosition(node("Label").localPosition() + Vec3(40, 0, 0)); }},
        {"node turned", [&] { node("Back").setLocalEuler(Vec3(0, 0, 30)); }},
        {"node scaled", [&] { node("Second").setLocalScale(Vec3(2, 2, 1)); }},
        {"node switched off", [&] { node("Second").setActive(false); }},
        {"canvas moved", [&] { node("Board").setPosition(Vec3(1, 0, 5)); }},
        {"canvas turned", [&] { node("Board").setLocalEuler(Vec3(0, 30, 0)); }},
        {"group's opacity", [&] { node("Faded").get<CanvasGroup>()->setAlpha(0.3f); }},
        {"group ignoring its parents", [&] { node("Faded").get<CanvasGroup>()->ignoreParentGroups = true; }},
        {"mask's rectangle", [&] { rect("Window").setSizeDelta(Vec2(300, 200)); }},
        {"mask switched off", [&] { node("Window").get<Mask>()->setEnabled(false); }},
        {"inner canvas sorted apart", [&] { node("Lifted").get<Canvas>()->overrideSorting = true; }},
        {"screen size", [&] { Screen::resize(1000, 600); }},
        {"camera's view", [&] { node("Eye").get<Camera>()->fieldOfView = 40; }},
        {"camera's viewport", [&] { node("Eye").get<Camera>()->viewport = Rect(0, 0, 0.5f, 1); }},
        {"stereo", [&] { StereoView::enabled = true; }},
        {"eyes' separation", [&] { StereoView::separation *= 4; }},
    };
    const struct Mono {
        float separation = StereoView::separation;
        ~Mono() { StereoView::enabled = false, StereoView::separation = separation; }
    } mono;
    World::runFrame();
    bool capturesFirst = false;
    for (const auto& [what, change] : changes) {
        DrawnRecord::survey();
        const std::string before = recordText();
        change();
        Canvas::forceUpdate();
        // A capture between the change and the survey paints from the change first, for itself.
        if ((capturesFirst = !capturesFirst)) Display::screenshot();
        DrawnRecord::survey();
        const std::string seen = recordText();
        Display::screenshot();
        Canvas::forceUpdate();
        DrawnRecord::survey();
        EXPECT_EQ(seen, recordText()) << what;
        EXPECT_NE(seen, before) << what;
    }
}

}  // namespace vq::canvas_test

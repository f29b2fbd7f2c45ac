#include <gtest/gtest.h>

#include "lessons/e16/e162001020/circuit_board.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e162001020 {
namespace {

/// The lesson as a pupil plays it: elements from the menu, wire ends dragged onto terminals, switches tapped.
class E162001020 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e162001020");
        driver.until("Btn_Quit");
        driver.marker("CircuitBoard");
        story = driver.get<MarkerStory01>("Story");
        driver.waitFor([&] { return menuShown(); }, "the menu after the opening narration", 90);
    }

    bool menuShown() { return driver.get<CanvasGroup>("ContentSelectUI")->alpha() == 1; }
    /// Taps a menu button and returns the element it laid on the board.
    template <class T>
    Ref<T> place(const char* button) {
        const List<Ref<T>> before = board().getAllInChildren<T>();
        driver.tap(button);
        driver.step();
        for (const Ref<T>& each : board().getAllInChildren<T>())
            if (!before.contains(each)) return each;
        throw std::runtime_error(String(button) + " laid nothing");
    }
    Node& board() { return story->moveRoot->node(); }
    static Ref<Node> socketOf(Ref<ICirculetPart> part, const char* name) { return part->node().find(name); }
    /// Where a node's collider lies on the screen, or the ground below it.
    Vec2 onScreen(Node& node, bool below = false) {
        Vec3 at = node.get<Collider>()->bounds().center;
        if (below) at.y = driver.get<Collider>("ground")->bounds().max().y;
        const Vec3 seen = Camera::main()->worldToScreen(at);
        return {seen.x, seen.y};
    }
    /// Drags from the middle of one collider to the ground below the middle of another, wiggling at the end as what
    /// is dragged trails the finger.
    void slide(Node& from, Node& to) {
        driver.strokeAt(onScreen(from), {onScreen(to, true) - onScreen(from), {8, 0}, {-8, 0}, {8, 0}, {-8, 0}});
    }
    /// Drags a wire end onto a terminal, wiggling at the end as the end trails the finger, and lets it glide in.
    void connect(Ref<CClamp> end, Ref<ICirculetPart> part, const char* socket) {
        const Ref<Node> terminal = socketOf(part, socket);
        slide(end->node(), *terminal);
        driver.wait(1.5f);
        ASSERT_EQ(end->connect(), terminal->get<CSocket>())
            << end->node().path() << " did not take " << part->node().name() << "/" << socket;
    }
    /// Drags an element by its body to a free place on the board.
    void moveTo(Ref<ICirculetPart> part, Vec2 offset) { driver.stroke(Ref<Node>(&part->node()), {offset}); }

    Driver driver;
    Ref<MarkerStory01> story;
};

// The catalogue's previews draw a battery and a bulb joined by two wires' clips, the closed loop through the shut
// switch that lights the bulb, and two batteries end to end lighting it brighter than two side by side, where a plug,
// a bulb and a battery stood for them as emoji.
TEST(E162001020Catalogue, DrawsTheWiresTheLitLoopAndTheTwoWaysOfJoiningBatteries) {
    Driver driver;
    expectDrawnPreviews(driver, "e162001020", 3,
                        {{0, "전선으로 연결하기"}, {1, "전구에 불 켜기"}, {2, "전지의 직렬과 병렬 연결"}});
}

TEST(E162001020Opening, TheMenuComesAsTheNarrationSendsThePupilToIt) {
    Driver driver;
    driver.launch("e162001020");
    driver.until("Btn_Quit");
    driver.marker("CircuitBoard");
    driver.until("아래 메뉴에서 부품을 골라 보드에 놓고, 전선의 집게를 끌어 부품의 단자에 연결하세요.", 90);
    driver.waitFor([&] { return driver.get<CanvasGroup>("ContentSelectUI")->alpha() == 1; }, "the menu", 10);
}

// A new wire lay across the board's right side with its black end hanging past the edge of the sand, over the table.
// Each element that the menu lays on the board lies whole on the sand.
TEST_F(E162001020, EachNewElementLiesWholeOnTheBoard) {
    const Bounds sand = driver.get<Collider>("ground")->bounds();
    const List<Ref<ICirculetPart>> laid = {
        place<CBulb>("Btn_Select_0").as<ICirculetPart>(), place<CBattery>("Btn_Select_1").as<ICirculetPart>(),
        place<CSwitch>("Btn_Select_2").as<ICirculetPart>(), place<CWire>("Btn_Select_3").as<ICirculetPart>()};
    for (const Ref<ICirculetPart>& part : laid)
        for (const Ref<Collider>& collider : part->node().getAllInChildren<Collider>()) {
            const Bounds seen = collider->bounds();
            EXPECT_TRUE(seen.min().x >= sand.min().x && seen.max().x <= sand.max().x && seen.min().z >= sand.min().z &&
                        seen.max().z <= sand.max().z)
                << collider->node().path() << " reaches past the sand";
        }
}

// Once the marker is gone the board stays in the 3D view, and what the menu lays there lies on the screen clear of the
// menu and the tools, where the view came so near that a new wire ran under the tools and its black end past the
// screen's foot.
TEST(E162001020In3D, EachNewElementLiesClearOfTheMenuAndTheTools) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.launch("e162001020");
        driver.until("Btn_Quit");
        driver.marker("CircuitBoard");
        driver.waitFor([&] { return driver.get<CanvasGroup>("ContentSelectUI")->alpha() == 1; }, "the menu", 90);
        driver.marker("-");
        driver.wait(2);  // the view glides into the 3D view
        for (const char* button : {"Btn_Select_1", "Btn_Select_0", "Btn_Select_3"}) driver.tap(button);
        driver.tap("Btn_Unselect");
        driver.wait(1);
        Node& board = driver.get<MarkerStory01>("Story")->moveRoot->node();
        List<Ref<Node>> laid;
        for (const Ref<ICirculetPart>& part : board.getAllInChildren<ICirculetPart>())
            if (!part.as<CWire>()) laid.add(Ref<Node>(&part->node()));
        ASSERT_EQ(laid.size(), 4) << "a cell, a bulb and the wire's two ends";
        const Rect screen(0, 0, float(width), float(height));
        for (const Ref<Node>& each : laid) {
            const std::optional<Rect> seen = Sight::screenArea(*each);
            ASSERT_TRUE(seen) << each->name();
            EXPECT_TRUE(screen.contains(seen->min()) && screen.contains(seen->max()))
                << each->name() << " off the screen";
            for (const char* panel : {"MenuRow", "Tools"})
                EXPECT_FALSE(seen->overlaps(*Sight::screenArea(*driver.find(panel))))
                    << each->name() << " under " << panel;
        }
    });
}

TEST_F(E162001020, WiringABatteryToABulbByDragLightsItAndPullingAWireDarkensIt) {
    const Ref<CBattery> cell = place<CBattery>("Btn_Select_1");
    const Ref<CBulb> bulb = place<CBulb>("Btn_Select_0");
    EXPECT_EQ(driver.text("Counter_0").size(), 0) << "the counter is a picture";
    EXPECT_EQ(story->CirculetCount[0], 2);

    const Ref<CWire> first = place<CWire>("Btn_Select_3");
    EXPECT_EQ(driver.get<PropDragToRayCastHit>()->Selected(), Ref<ICirculetPart>(first->clamp1));
    connect(first->clamp1, cell, "Socket2");
    connect(first->clamp2, bulb, "Socket1");
    EXPECT_EQ(bulb->level(), 0) << "half a loop";

    const Ref<CWire> second = place<CWire>("Btn_Select_3");
    connect(second->clamp1, bulb, "Socket2");
    connect(second->clamp2, cell, "Socket4");
    EXPECT_EQ(bulb->liveStatus(), LiveStatus::POWERED);
    EXPECT_EQ(bulb->level(), 2);
    EXPECT_TRUE(bulb->_pl->node().activeInHierarchy());
    EXPECT_TRUE(driver.isVisible(Ref<Node>(&bulb->_glass2->node())));
    driver.wait(1);
    EXPECT_NE(first->wrope->scrollSpeed, 0) << "current runs along the wire";

    // Pulling a wire end off its terminal opens the loop.
    driver.drag(Ref<Node>(&second->clamp2->node()), "ground");
    driver.wait(0.5f);
    EXPECT_FALSE(second->clamp2->connect());
    EXPECT_EQ(bulb->level(), 0);
    EXPECT_FALSE(bulb->_pl->node().activeInHierarchy());
    EXPECT_TRUE(driver.isVisible(Ref<Node>(&bulb->_glass0->node())));
}

TEST_F(E162001020, TappingTheSelectedSwitchClosesAndOpensTheLoopAlsoAfterTheMarkerIsGone) {
    const Ref<CBattery> cell = place<CBattery>("Btn_Select_1");
    const Ref<CBulb> bulb = place<CBulb>("Btn_Select_0");
    moveTo(bulb, {300, 40});
    const Ref<CSwitch> lever = place<CSwitch>("Btn_Select_2");
    const auto wireUp = [&](Ref<ICirculetPart> a, const char* from, Ref<ICirculetPart> b, const char* to) {
        const Ref<CWire> made = place<CWire>("Btn_Select_3");
        connect(made->clamp1, a, from);
        connect(made->clamp2, b, to);
    };
    wireUp(cell, "Socket2", lever, "Socket1");
    wireUp(lever, "Socket2", bulb, "Socket1");
    wireUp(bulb, "Socket2", cell, "Socket4");
    EXPECT_EQ(bulb->level(), 0) << "the switch starts open";

    // The board stays in the 3D view when the marker goes.
    driver.marker("-");
    driver.wait(1);
    driver.tap(Ref<Node>(&lever->node()));
    EXPECT_FALSE(lever->onOff()) << "the first touch only selects it";
    driver.tap(Ref<Node>(&lever->node()));
    EXPECT_TRUE(lever->onOff());
    EXPECT_EQ(bulb->liveStatus(), LiveStatus::POWERED);
    EXPECT_GT(bulb->level(), 0);
    driver.waitFor([&] { return std::abs(lever->handle->localEuler().y - 4) < 1; }, "the lever to close", 3);

    driver.tap(Ref<Node>(&lever->node()));
    EXPECT_FALSE(lever->onOff());
    EXPECT_EQ(bulb->level(), 0);
}

TEST_F(E162001020, AWireEndDroppedOnAFreeEndMakesAHubThatGoesWhenOneEndLeaves) {
    const Ref<CWire> first = place<CWire>("Btn_Select_3");
    driver.stroke(Ref<Node>(&first->clamp1->node()), {{-260, 60}, {8, 0}, {-8, 0}});
    const Ref<CWire> second = place<CWire>("Btn_Select_3");
    slide(second->clamp1->node(), first->clamp1->node());
    driver.wait(1.5f);
    const List<Ref<CHub>> hubs = board().getAllInChildren<CHub>();
    ASSERT_EQ(hubs.size(), 1);
    EXPECT_EQ(first->clamp1->connect(), hubs[0]->_sockets[1]) << "the end it was dropped on";
    EXPECT_EQ(second->clamp1->connect(), hubs[0]->_sockets[0]) << "the dragged end";
    EXPECT_FALSE(driver.get<PropDragToRayCastHit>()->Selected());

    driver.stroke(Ref<Node>(&second->clamp1->node()), {{0, -200}});
    driver.wait(0.5f);
    EXPECT_TRUE(board().getAllInChildren<CHub>().empty()) << "a hub needs two ends";
    EXPECT_FALSE(first->clamp1->connect());
    EXPECT_FALSE(second->clamp1->connect());
}

TEST_F(E162001020, TwoFingersTurnTheSelectedElementAboutTheUprightAndTheViewStaysPut) {
    const Ref<CBulb> bulb = place<CBulb>("Btn_Select_0");
    ASSERT_EQ(driver.get<PropDragToRayCastHit>()->Selected(), Ref<ICirculetPart>(bulb));
    const Vec3 at = bulb->node().localPosition();
    const Vec3 before = bulb->node().localEuler();
    const Vec3 view = Camera::main()->node().position();
    driver.twist(12);
    const Vec3 after = bulb->node().localEuler();
    EXPECT_GT(std::abs(after.y - before.y), 1) << "it turned";
    EXPECT_NEAR(after.x, before.x, 0.01f);
    EXPECT_NEAR(after.z, before.z, 0.01f);
    EXPECT_EQ(bulb->node().localPosition(), at);
    EXPECT_EQ(Camera::main()->node().position(), view) << "the orbit camera rests while the element turns";
    EXPECT_FALSE(driver.get<PropDragToRayCastHit>()->spinning);
}

TEST_F(E162001020, TheBoardsNameOnTheCardStaysAboveTheMenuRow) {
    const Ref<ImageTarget> card = driver.get<ImageTarget>("CircuitBoard");
    const Vec3 nearEdge = card->node().toWorldPoint(Vec3(0, 0, -card->size().y / 2));
    const float top = Camera::main()->worldToScreen(nearEdge).y;
    for (const char* button : {"Btn_Select_0", "Btn_Select_3"}) {
        const std::optional<Rect> area = Sight::screenArea(*driver.find(button));
        ASSERT_TRUE(area) << button;
        EXPECT_GT(top, area->max().y) << "the name at the card's near edge lies under " << button;
    }
}

TEST_F(E162001020, ClosingTheBoardHidesTheMenuForTouchesAndOpeningItAgainRefillsTheCounts) {
    const Ref<CBulb> bulb = place<CBulb>("Btn_Select_0");
    EXPECT_EQ(story->CirculetCount[0], 2);
    driver.tap("Btn_CloseContent");
    driver.wait(0.5f);
    const Ref<CanvasGroup> menu = driver.get<CanvasGroup>("ContentSelectUI");
    EXPECT_EQ(menu->alpha(), 0);
    EXPECT_FALSE(menu->interactable);
    EXPECT_FALSE(menu->blocksRaycasts);

    driver.marker("-");
    driver.wait(0.5f);
    driver.marker("CircuitBoard");
    driver.wait(0.5f);
    EXPECT_EQ(story->CirculetCount[0], 3) << "full counts at every start";
    EXPECT_TRUE(bulb) << "what was built stays";
    EXPECT_EQ(menu->alpha(), 0) << "the opening narration comes first";
    driver.waitFor([&] { return menuShown(); }, "the menu", 90);
    const List<Ref<CBulb>> before = board().getAllInChildren<CBulb>();
    place<CBulb>("Btn_Select_0");
    EXPECT_EQ(board().getAllInChildren<CBulb>().size(), before.size() + 1);
}

TEST_F(E162001020, DeletingGivesTheCountBackAndSwappingTurnsBulbsIntoMotors) {
    const Ref<CBulb> kept = place<CBulb>("Btn_Select_0");
    moveTo(kept, {-120, 0});
    place<CBulb>("Btn_Select_0");
    EXPECT_EQ(story->CirculetCount[0], 1);
    driver.tap("Btn_Delete");
    driver.step();
    EXPECT_EQ(story->CirculetCount[0], 2);
    EXPECT_EQ(board().getAllInChildren<CBulb>().size(), 1);

    const Vec3 keptAt = kept->node().localPosition();
    driver.tap("Btn_ToMotor");
    driver.step();
    EXPECT_TRUE(board().getAllInChildren<CBulb>().empty());
    ASSERT_EQ(board().getAllInChildren<CMotor>().size(), 1);
    EXPECT_EQ(board().getAllInChildren<CMotor>()[0]->node().localPosition(), keptAt) << "in the bulb's place";
    EXPECT_FALSE(driver.isVisible("Btn_Select_0"));
    EXPECT_TRUE(driver.isVisible("Btn_Select_4"));
    EXPECT_EQ(story->CirculetCount[0], 3);
    EXPECT_EQ(story->CirculetCount[4], 1);

    driver.tap("Btn_DeleteAll");
    driver.step();
    EXPECT_TRUE(board().getAllInChildren<ICirculetPart>().empty());
    EXPECT_EQ(story->CirculetCount[4], 2);
}

// Each menu button's mark stands out from the button's blue, as the bulb's, the cell's and the switch's do, where the
// wire's was a dark grey wave that the blue all but swallowed.
TEST_F(E162001020, EachMenuButtonsMarkStandsOutFromTheButton) {
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    for (int n = 0; n < 4; ++n) {
        const String caption = "Btn_Select_" + toText(n) + "/Text";
        const Text& text = *driver.get<Text>(caption);
        // The mark is the caption's first square, as high as its line; the button's own colour lies under it.
        const Rect area = *Sight::screenArea(text.node());
        const float ground = relativeLuminance(driver.get<Image>("Btn_Select_" + toText(n))->color);
        float strongest = 1;
        for (int y = int(area.y); y < int(area.max().y); ++y)
            for (int x = int(area.x); x < int(area.x + area.height); ++x) {
                const float pixel = relativeLuminance(shot.pixel(x, y));
                strongest = std::max(strongest, (std::max(pixel, ground) + 0.05f) / (std::min(pixel, ground) + 0.05f));
            }
        EXPECT_GE(strongest, 3) << caption;
    }
}

}  // namespace
}  // namespace vq::app::e162001020

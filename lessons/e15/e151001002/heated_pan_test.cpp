#include <gtest/gtest.h>

#include "common/ar/cam_zoom_rotation.h"
#include "lessons/e15/e151001002/heat_colour.h"
#include "lessons/e15/e151001002/prop_drag.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e151001002 {
namespace {

class E151001002 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e151001002");
        driver.until("Btn_Quit");
        driver.wait(1);
        driver.marker("HeatPan");
        driver.until("StoryNarrationText");
    }

    /// The alphas of the mesh: the lowest, and the share of vertices below 0.9.
    std::pair<float, float> heat(const String& name) { return heat(driver.get<MeshRenderer>(name)->mesh()); }
    static std::pair<float, float> heat(const Shared<Mesh>& mesh) {
        float lowest = 1;
        int hot = 0;
        for (const Color& colour : mesh->colors) {
            lowest = std::min(lowest, colour.a);
            hot += colour.a < 0.9f;
        }
        return {lowest, float(hot) / float(std::max(1, mesh->colors.size()))};
    }

    Driver driver;
};

// The desk on the card leaves the band along the card's lower edge, where its name is printed, to be read whole.
TEST_F(E151001002, TheDeskLeavesTheCardsNameInSight) {
    const Ref<Node> card = driver.find("HeatPan");
    for (const float x : {-2.0f, 0.0f, 2.0f}) {
        // Down onto the printed name, a little above the card's lower edge at z = -5.
        const Ray down(card->toWorldPoint(Vec3(x, 3, -4.4f)), card->toWorldDirection(Vec3(0, -1, 0)));
        const RayHit hit = Physics::raycast(down, 10);
        EXPECT_FALSE(hit && hit.node->name() == "Desk") << "the desk covers the card's name at x = " << x;
    }
}

TEST_F(E151001002, TheFlameHeatsThePanFromBelowOutwardsAndItCoolsAgain) {
    driver.tap("Btn_Pan");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("PanPlate"));
    EXPECT_FALSE(driver.isVisible("RodBar"));
    EXPECT_EQ(driver.get<CanvasGroup>("Btn_Rod")->alpha(), 0.5f);
    EXPECT_EQ(heat("PanPlate").first, 1) << "cold before the flame";
    driver.tap("Btn_CandleOn");
    driver.wait(1);
    const auto early = heat("PanPlate");
    driver.wait(4);
    const auto later = heat("PanPlate");
    EXPECT_LT(early.first, 0.95f);
    EXPECT_LT(early.second, 0.5f) << "the heat starts near the flame";
    EXPECT_GT(later.second, early.second) << "and spreads";
    EXPECT_FALSE(driver.get<CanvasGroup>("Btn_Rod")->interactable) << "no other item while the candle burns";
    driver.tap("Btn_CandleOff");
    driver.wait(40);
    EXPECT_GT(heat("PanPlate").first, 0.95f) << "cooled";
}

TEST_F(E151001002, MovingThePanPutsTheWoodenHandleOverTheFlameAndWarnsOncePerPlay) {
    driver.tap("Btn_Pan");
    driver.tap("Btn_CandleOn");
    driver.tap("Btn_CandleOff");
    driver.tap("Btn_Move");
    EXPECT_FALSE(driver.get<ArCamZoomRotation>()->enabled()) << "a drag moves the pan, not the view";
    EXPECT_FALSE(driver.isVisible("Btn_CandleOn"));
    const Vec3 before = driver.find("MoveRoot")->position();
    for (int i = 0; i < 12 && driver.find("MoveRoot")->position().x > before.x - 3.7f; ++i)
        driver.stroke("PanPlate", {Vec2(-40, 0), Vec2(-40, 0)});
    EXPECT_LT(driver.find("MoveRoot")->position().x, before.x - 3.5f);
    EXPECT_NEAR(driver.find("MoveRoot")->localPosition().y, 4.21f, 0.01f);
    driver.tap("Btn_MoveDone");
    EXPECT_TRUE(driver.get<ArCamZoomRotation>()->enabled());
    EXPECT_TRUE(driver.isVisible("Btn_MoveAgain"));

    const auto handle = driver.get<Handle>("PanHandle");
    driver.tap("Btn_CandleOn");
    driver.waitFor([&] { return handle->hitThis; }, "the flame under the handle", 5);
    driver.until("WarningText", 2);
    EXPECT_EQ(driver.text("Warning"), "나무로 된 손잡이는 가열하지 마세요.");
    driver.wait(8.5f);
    EXPECT_FALSE(driver.isVisible("Warning"));
    driver.tap("Btn_CandleOff");
    driver.tap("Btn_CandleOn");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("Warning")) << "once a play";

    driver.marker("-");
    driver.tap("Btn_CloseContent");
    driver.wait(0.5f);
    EXPECT_EQ(driver.find("Heater")->localPosition().y, -2) << "a stop puts the candle out";
    EXPECT_EQ(driver.get<Particles>("Flame")->rate, 0);
    driver.marker("HeatPan");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("PanPlate"));
}

// Moved while the candle burns, the set-up comes back with the candle out and the button that lights it: the
// candle-off button had gone with the move, and the lit candle came back offering to be lit.
TEST_F(E151001002, AMoveWhileTheCandleBurnsPutsItOut) {
    driver.tap("Btn_Pan");
    driver.tap("Btn_CandleOn");
    driver.wait(1);
    driver.tap("Btn_Move");
    EXPECT_EQ(driver.get<Particles>("Flame")->rate, 0);
    EXPECT_FALSE(driver.isVisible("Arrow"));
    driver.tap("Btn_MoveDone");
    EXPECT_TRUE(driver.isVisible("Btn_CandleOn"));
    EXPECT_EQ(driver.get<Particles>("Flame")->rate, 0) << "the button lights a candle that is out";
    EXPECT_EQ(driver.find("Heater")->localPosition().y, -2);
    driver.tap("Btn_CandleOn");
    EXPECT_TRUE(driver.isVisible("Btn_CandleOff"));
    EXPECT_GT(driver.get<Particles>("Flame")->rate, 0);
}

TEST_F(E151001002, TheReplayWithThePanInViewStartsItsStoryAgain) {
    driver.tap("Btn_Pan");
    driver.wait(0.5f);
    ASSERT_TRUE(driver.isVisible("PanPlate"));
    driver.tap("Btn_CloseContent");
    driver.until("Btn_Pan", 3);
    EXPECT_TRUE(driver.get<ArCamZoomRotation>("OrbitCamera")->isMarkerContentShow) << "the card never left the view";
    EXPECT_FALSE(driver.isVisible("PanPlate")) << "from the beginning";
    driver.until("StoryNarrationText", 3);
    driver.tap("Btn_Pan");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("PanPlate"));
}

// The pan moved off the card, the content closed and its story started again: the rod chosen next stands over the
// candle on the screen, where it came up at the pan's last place, away from the flame at the edge of the screen.
TEST_F(E151001002, ThePlayAfterAMoveStartsWithTheSetUpOverTheCandle) {
    driver.tap("Btn_Pan");
    driver.tap("Btn_Move");
    const float start = driver.find("MoveRoot")->position().x;
    for (int i = 0; i < 12 && driver.find("MoveRoot")->position().x > start - 3.7f; ++i)
        driver.stroke("PanPlate", {Vec2(-40, 0), Vec2(-40, 0)});
    driver.tap("Btn_MoveDone");

    driver.tap("Btn_CloseContent");
    driver.until("StoryNarrationText", 3);
    driver.tap("Btn_Rod");
    driver.wait(0.5f);
    ASSERT_TRUE(driver.isVisible("RodBar"));
    const Rect rod = *Sight::screenArea(*driver.find("RodBar"));
    const Rect candle = *Sight::screenArea(*driver.find("Candle/Body"));
    EXPECT_LT(rod.x, candle.center().x);
    EXPECT_GT(rod.max().x, candle.center().x);
}

TEST_F(E151001002, HeatRunsAlongTheRodAndPassesThroughTheJointOfTheBentRod) {
    driver.tap("Btn_Rod");
    driver.tap("Btn_CandleOn");
    driver.wait(2);
    EXPECT_LT(heat("RodBar").first, 0.5f);
    EXPECT_LT(heat("RodBar").second, 0.5f) << "its ends are still cold";
    driver.tap("Btn_CandleOff");
    driver.tap("Btn_BentRod");
    driver.tap("Btn_CandleOn");
    const auto near = driver.get<HeatColorChangePen>("RodA");
    const auto far = driver.get<HeatColorChangePen>("RodB");
    driver.waitFor([&] { return near->heating || far->heating; }, "the flame on the rod", 5);
    const auto heated = near->hitThis ? near : far;
    const auto other = near->hitThis ? far : near;
    EXPECT_TRUE(other->heating) << "the partner heats through the joint";
    EXPECT_GT(other->hitDistance, 0);
    driver.wait(2);
    EXPECT_LT(heat(heated->node().name()).first, 0.5f);
    EXPECT_EQ(heat(other->node().name()).second, 0) << "not yet past the joint";
    driver.wait(30);
    EXPECT_GT(heat(other->node().name()).second, 0);
}

// The copper rods are rods, as thick at their ends as in their middle, where they tapered to points like needles.
TEST_F(E151001002, TheCopperRodsAreAsThickAtTheirEndsAsInTheirMiddle) {
    for (const auto& [button, parts] : {std::pair("Btn_Rod", std::vector<const char*>{"RodBar"}),
                                        std::pair("Btn_BentRod", std::vector<const char*>{"RodA", "RodB"})}) {
        driver.tap(button);
        driver.wait(0.5f);
        for (const char* part : parts) {
            ASSERT_TRUE(driver.isVisible(part)) << part;
            const Shared<Mesh> mesh = driver.get<MeshRenderer>(part)->mesh();
            const Bounds bounds = mesh->bounds();
            const float half = bounds.size.y / 2;
            float atTheEnds = 0, inTheMiddle = 0;
            for (const Vec3& vertex : mesh->vertices) {
                const float across = Vec2(vertex.x, vertex.z).length();
                const float along = std::abs(vertex.y - bounds.center.y);
                if (along > 0.9f * half) atTheEnds = std::max(atTheEnds, across);
                if (along < 0.1f * half) inTheMiddle = std::max(inTheMiddle, across);
            }
            EXPECT_GT(half, 10 * inTheMiddle) << part << " is long and thin";
            EXPECT_NEAR(atTheEnds, inTheMiddle, 0.05f * inTheMiddle) << part;
        }
    }
}

TEST_F(E151001002, HeatRunsRoundTheRingAlongItsBonesAndOverTheSeamAndFades) {
    driver.tap("Btn_Ring");
    driver.wait(0.5f);
    ASSERT_TRUE(driver.isVisible("CopperRing"));
    const auto ring = driver.get<HeatColorChangeByBone>("CopperRing");
    const auto far = [&](std::string_view name) {
        for (const auto& info : ring->boneinfos)
            if (info.boneName == name) return info.far;
        ADD_FAILURE() << name;
        return 0.0f;
    };
    EXPECT_EQ(heat(ring->mesh).first, 1) << "cold before the flame";
    driver.tap("Btn_CandleOn");
    driver.waitFor([&] { return ring->heating; }, "the flame under the ring", 5);
    EXPECT_EQ(ring->smr->boneName(ring->lastHitBone), "Ring_3_3") << "the bone over the flame";
    EXPECT_LT(far("Ring_3_3"), far("Ring_3_4"));
    EXPECT_EQ(far("_0_4_1_2"), far("_3_2_2_2")) << "the seam passes the heat on as it stands";
    EXPECT_NEAR(far("Ring_0_5"), far("Ring_0_1"), 0.01f) << "the far half warms from both ends, not only the root";
    EXPECT_LT(far("Ring_0_3"), HeatColorChangeByBone::BonInfo::unreached);

    driver.wait(2);
    const auto early = heat(ring->mesh);
    EXPECT_LT(early.first, 0.7f) << "hot over the flame";
    EXPECT_LT(early.second, 0.3f) << "and only there";
    driver.wait(12);
    EXPECT_GT(heat(ring->mesh).second, early.second + 0.2f) << "it spreads along the bones";
    driver.tap("Btn_CandleOff");
    driver.wait(60);
    EXPECT_GT(heat(ring->mesh).first, 0.95f) << "and fades";
}

// The catalogue's card and its previews of the pan, the rod, the bent rod and the ring draw each heated over the
// candle, where an egg frying in a black pan, a pair of chopsticks, a set square and a red ring stood for them.
TEST(E151001002Catalogue, TheCardAndThePreviewsDrawThePanTheRodsAndTheRingOverTheCandle) {
    Driver driver;
    expectDrawnPreviews(driver, "e151001002", 4,
                        {{0, ""}, {1, "구리 막대의 열 이동"}, {2, "꺾인 막대의 열 이동"}, {3, "구리 고리의 열 이동"}});
    drawnThumbnail("Thumbnail/SC/e151001002");
}

// A marker lesson's title that is given a drawn emblem shows the drawing in its circle, in place of the emoji: here the
// pan over the candle, where an egg frying in a black pan stood for it.
TEST(E151001002Title, ShowsItsDrawnEmblemInPlaceOfTheEmoji) {
    Driver driver;
    driver.launch("e151001002");
    driver.until("TitleGroup");
    ASSERT_TRUE(driver.isVisible("TitleGroup/Content/Emblem/Picture"));
    const Shared<Texture> drawing = driver.get<Image>("TitleGroup/Content/Emblem/Picture")->sprite();
    ASSERT_TRUE(drawing);
    EXPECT_FALSE(drawing->draw.empty());
    EXPECT_FALSE(driver.isVisible("TitleGroup/Content/Emblem/Emoji"));
    EXPECT_FALSE(driver.isVisible("🍳"));
}

// The warning over the flame stands clear of the column of items at the left, from 4:3 to 21:9.
TEST(E151001002OnEachScreen, TheHandlesWarningLeavesTheItemsUncovered) {
    onEachScreen({{1440, 900}, {2732, 2048}, {1280, 720}, {2520, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e151001002");
        driver.until("Btn_Quit");
        driver.wait(1);
        driver.marker("HeatPan");
        driver.until("StoryNarrationText");
        driver.tap("Btn_Pan");
        driver.tap("Btn_CandleOn");
        driver.tap("Btn_CandleOff");
        driver.tap("Btn_Move");
        const Vec3 before = driver.find("MoveRoot")->position();
        for (int i = 0; i < 12 && driver.find("MoveRoot")->position().x > before.x - 3.7f; ++i)
            driver.stroke("PanPlate", {Vec2(-40, 0), Vec2(-40, 0)});
        driver.tap("Btn_MoveDone");
        driver.tap("Btn_CandleOn");
        driver.until("WarningText", 5);
        const Rect warning = *Sight::screenArea(*driver.find("Warning"));
        for (const char* item : {"Btn_Pan", "Btn_Rod", "Btn_BentRod", "Btn_Ring", "Btn_Move"}) {
            const Rect both = warning.intersection(*Sight::screenArea(*driver.find(item)));
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << item;
        }
    });
}

}  // namespace
}  // namespace vq::app::e151001002

#include <gtest/gtest.h>

#include "common/ar/cam_zoom_rotation.h"
#include "lessons/e16/e161002014/industry_story.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e161002014 {
namespace {

class E161002014 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e161002014");
        driver.until("Btn_Quit");
        driver.wait(1);
        driver.marker("Industry");
        driver.wait(0.5f);
        driver.marker("-");  // the free view, where the story's camera moves show
        story = driver.get<MarkerStory01>("Story");
        camera = driver.get<ArCamZoomRotation>();
    }

    float menuAlpha() { return driver.get<CanvasGroup>("IntroSelect")->alpha(); }
    String narration() { return driver.isVisible("StoryNarrationText") ? driver.text("StoryNarration") : String(); }
    const String& line(int n) { return story->narrationText[n]; }
    void expectView(const ItemView& view) {
        EXPECT_EQ(camera->distance, std::clamp(view.distance, camera->minDistance, camera->maxDistance));
        EXPECT_EQ(camera->x, view.horizontal);
        EXPECT_EQ(camera->y, view.vertical);
    }
    bool running(const char* place) {
        return driver.get<Animator>(place)->enabled() && driver.get<AudioSource>(place)->isPlaying();
    }
    void waitNarration(int n) {
        driver.waitFor([&] { return narration() == line(n); }, "narration " + std::to_string(n), 5);
    }

    Driver driver;
    Ref<MarkerStory01> story;
    Ref<ArCamZoomRotation> camera;
};

TEST_F(E161002014, TheMenuComesAfterASecondAndACarPlaceRunsItsAnimationAndComesBack) {
    EXPECT_EQ(menuAlpha(), 0);
    driver.waitFor([&] { return menuAlpha() > 0; }, "the menu", 2);
    EXPECT_TRUE(driver.get<CanvasGroup>("IntroSelect")->interactable) << "clickable as soon as it fades";
    waitNarration(0);

    // A group while the opening narrates: the narration stops and the group's own begins.
    driver.tap("Btn_Car");
    waitNarration(11);
    EXPECT_FALSE(driver.get<CanvasGroup>("IntroSelect")->interactable);
    for (const char* car : {"Press", "Welding", "Painting", "Assembly", "Testing"}) EXPECT_TRUE(driver.isVisible(car));
    EXPECT_TRUE(driver.isVisible("Btn_OnClickCarBtn_05"));
    EXPECT_TRUE(driver.isVisible("Btn_Back"));
    EXPECT_FALSE(driver.isVisible("Furnace"));
    EXPECT_EQ(camera->distance, 30);

    driver.tap("Btn_OnClickCarBtn_01");
    waitNarration(12);
    expectView(MarkerStory01::carViews[0]);
    EXPECT_TRUE(driver.isVisible("Press"));
    EXPECT_FALSE(driver.isVisible("Welding"));
    EXPECT_TRUE(driver.isVisible("Btn_Car_01_Play_01"));
    EXPECT_FALSE(driver.isVisible("Btn_Back"));
    EXPECT_FALSE(driver.isVisible("Btn_OnClickCarBtn_01"));
    EXPECT_FALSE(driver.get<Animator>("Press")->enabled());

    driver.tap("Btn_Car_01_Play_01");
    waitNarration(13);
    EXPECT_TRUE(running("Press"));
    const float head = driver.find("PressHead")->localPosition().y;
    driver.wait(0.4f);
    EXPECT_LT(driver.find("PressHead")->localPosition().y, head) << "the press comes down";
    driver.waitFor([&] { return narration().empty(); }, "the play narration's end", 30);

    driver.tap("Btn_Home_Car_01_Play_01");
    EXPECT_FALSE(running("Press"));
    EXPECT_FALSE(driver.get<AudioSource>("Press")->isPlaying());
    EXPECT_EQ(camera->distance, 30);
    driver.wait(2);  // the camera eases out to the whole factory
    for (const char* car : {"Press", "Welding", "Painting", "Assembly", "Testing"}) EXPECT_TRUE(driver.isVisible(car));
    EXPECT_FALSE(driver.isVisible("CarPanel_0"));
    EXPECT_TRUE(driver.isVisible("Btn_Back"));
    EXPECT_TRUE(driver.isVisible("Btn_OnClickCarBtn_01"));
}

TEST_F(E161002014, OneSteelAnimationAtATimeAndTheSteelOverviewLeavesTheCamera) {
    driver.waitFor([&] { return menuAlpha() == 1; }, "the menu", 3);
    const float distance = camera->distance;
    driver.tap("Btn_Steel");
    waitNarration(1);
    EXPECT_EQ(camera->distance, distance);
    EXPECT_EQ(driver.find("SteelButtons")->childCount(), 3);
    driver.tap("Btn_OnClickSteelBtn_01");
    waitNarration(2);
    expectView(MarkerStory01::steelViews[0]);
    driver.tap("Btn_Steel_01_Play_01");
    waitNarration(3);
    EXPECT_TRUE(running("OreLift"));
    driver.tap("Btn_Steel_01_Play_02");
    waitNarration(4);
    EXPECT_TRUE(running("Ladle"));
    EXPECT_FALSE(driver.get<Animator>("OreLift")->enabled());
    EXPECT_FALSE(driver.get<AudioSource>("OreLift")->isPlaying());
    driver.tap("Btn_Home_Steel_01_Play_01");
    EXPECT_EQ(camera->distance, 15);
    EXPECT_FALSE(driver.get<Animator>("Ladle")->enabled());
    EXPECT_NEAR(driver.find("LadleCup")->localEuler().z, 0, 0.01f) << "back to its first pose";
    driver.wait(0.2f);
    EXPECT_EQ(narration(), "") << "the silenced narration hides its text";
}

TEST_F(E161002014, TheLaunchStartsAgainAtEveryPressAndTheSplashGoesWithTheHome) {
    driver.waitFor([&] { return menuAlpha() == 1; }, "the menu", 3);
    driver.tap("Btn_Ship");
    waitNarration(23);
    EXPECT_EQ(camera->distance, 25);
    driver.tap("Btn_OnClickShipBtn_05");
    waitNarration(28);
    expectView(MarkerStory01::shipViews[4]);
    driver.tap("Btn_Ship_05_Play_01");
    EXPECT_TRUE(driver.isVisible("Splash"));
    driver.wait(2);
    const float sailed = driver.find("Ship")->localPosition().z;
    EXPECT_GT(sailed, 1);
    EXPECT_EQ(narration(), line(28)) << "a ship play has no narration of its own";
    driver.tap("Btn_Ship_05_Play_01");
    driver.wait(0.2f);
    EXPECT_LT(driver.find("Ship")->localPosition().z, sailed / 2) << "from the slipway again";
    driver.tap("Btn_Home_Ship_05_Play_01");
    EXPECT_FALSE(driver.isVisible("Splash"));
    EXPECT_TRUE(driver.isVisible("Btn_OnClickShipBtn_01"));
}

TEST_F(E161002014, TheBackButtonAndTheCloseStartTheStoryOver) {
    driver.waitFor([&] { return menuAlpha() == 1; }, "the menu", 3);
    driver.tap("Btn_Car");
    waitNarration(11);
    driver.tap("Btn_Back");
    EXPECT_FALSE(driver.isVisible("Press"));
    EXPECT_EQ(menuAlpha(), 0);
    EXPECT_FALSE(driver.isVisible("Btn_Back"));
    waitNarration(0);
    EXPECT_GT(menuAlpha(), 0);

    driver.tap("Btn_Ship");
    driver.tap("Btn_OnClickShipBtn_02");
    driver.tap("Btn_CamHome");
    EXPECT_FALSE(camera->IsClampedRotAngle);
    EXPECT_EQ(camera->distance, camera->minDistance) << "1 is below the marker's nearest";
    EXPECT_EQ(camera->x, 340);

    driver.tap("Btn_CloseContent");
    driver.wait(0.2f);
    EXPECT_FALSE(story->source->isPlaying());
    EXPECT_FALSE(driver.isVisible("Blocks"));
    EXPECT_EQ(menuAlpha(), 0);
    EXPECT_EQ(narration(), "");
    driver.marker("Industry");
    driver.waitFor([&] { return menuAlpha() == 1; }, "the menu again", 3);
    EXPECT_FALSE(driver.isVisible("Btn_OnClickShipBtn_01"));
}

/// Once a group has opened, the buttons of its `row` lie whole on the screen, clear of the narration
/// and of each of its `places`.
void expectItemButtonsClear(Driver& driver, const char* row, const List<String>& places) {
    driver.until(row);
    driver.wait(0.5f);
    Sight::lookAgain();
    const Ref<Node> buttons = driver.find(row);
    EXPECT_EQ(outsideTheScreen(*buttons), List<String>());
    const Rect narration = *Sight::screenArea(*driver.find("StoryNarration"));
    for (const Ref<Button>& item : buttons->getAllInChildren<Button>()) {
        const Rect area = *Sight::screenArea(item->node());
        EXPECT_FALSE(area.overlaps(narration)) << item->node().name() << " on the narration";
        for (const String& place : places)
            EXPECT_FALSE(area.overlaps(*Sight::screenArea(*driver.find(place))))
                << item->node().name() << " on " << place;
    }
}

/// Launches the lesson, lays the marker and opens the group of `button` once the menu has come.
void openGroupOnTheMarker(Driver& driver, const char* button) {
    driver.launch("e161002014");
    driver.until("Btn_Quit");
    driver.wait(1);
    driver.marker("Industry");
    driver.waitFor([&] { return driver.get<CanvasGroup>("IntroSelect")->alpha() == 1; }, "the menu", 3);
    driver.tap(button);
}

// On the marker the shipyard's places stand clear of the row of its item buttons, and the row clear of the narration
// under it, where the row lay across the middle of the screen over the places.
TEST(E161002014Marker, TheShipyardsPlacesStandClearOfItsItemButtons) {
    onEachScreen({{1280, 720}, {1024, 600}}, [&](Driver& driver, int, int) {
        openGroupOnTheMarker(driver, "Btn_Ship");
        expectItemButtonsClear(driver, "ShipButtons", {"Cutting", "Blocks", "GantryCrane", "HullPaint", "Launching"});
    });
}

// The car factory's buttons stand down the right edge, each whole, clear of the narration and of the five places, on
// the marker and in the free view, on phones and tablets: the welding and the painting, nearest the pupil, lay under
// the narration, and the row above it over them.
TEST(E161002014Marker, TheCarFactorysPlacesStandClearOfItsItemButtons) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
        const List<String> places = {"Press", "Welding", "Painting", "Assembly", "Testing"};
        openGroupOnTheMarker(driver, "Btn_Car");
        {
            SCOPED_TRACE("on the marker");
            expectItemButtonsClear(driver, "CarButtons", places);
            for (const String& place : places) {
                EXPECT_FALSE(Sight::screenArea(*driver.find(place))
                                 ->overlaps(*Sight::screenArea(*driver.find("StoryNarration"))))
                    << place << " under the narration";
            }
        }
        SCOPED_TRACE("in the free view");
        driver.marker("-");
        driver.wait(2);  // the camera eases back
        expectItemButtonsClear(driver, "CarButtons", places);
    });
}

// In the free view each item that the pupil opens stands in the middle of the screen, also those far out on the
// factory floor, and whole, clear of its play buttons and of the narration, on phones and tablets: the furnace's top
// ran past the top of the screen, its ore lift, the rolling mill's coil, the product crane's beam, the test track's end
// and the gantry crane's leg lay under the play buttons.
TEST(E161002014FreeView, EachOpenedItemStandsWholeAndClearOfItsButtons) {
    struct Group {
        const char *kind, *button, *call, *panel;
        List<String> places;
    };
    const Group groups[] = {
        {"Steel", "Btn_Steel", "Btn_OnClickSteelBtn", "SteelPanel", {"Furnace", "Mill", "Products"}},
        {"Car", "Btn_Car", "Btn_OnClickCarBtn", "CarPanel", {"Press", "Welding", "Painting", "Assembly", "Testing"}},
        {"Ship",
         "Btn_Ship",
         "Btn_OnClickShipBtn",
         "ShipPanel",
         {"Cutting", "Blocks", "GantryCrane", "HullPaint", "Launching"}},
    };
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int width, int height) {
        openGroupOnTheMarker(driver, "Btn_Steel");
        driver.marker("-");
        driver.wait(2);  // the camera eases back
        for (const Group& group : groups) {
            if (String(group.button) != "Btn_Steel") {
                driver.tap("Btn_Back");
                driver.waitFor([&] { return driver.get<CanvasGroup>("IntroSelect")->interactable; }, "the menu", 3);
                driver.tap(group.button);
            }
            for (int n = 0; n < int(group.places.size()); ++n) {
                const String& place = group.places[n];
                driver.until(String(group.call) + "_0" + toText(n + 1));
                driver.tap(String(group.call) + "_0" + toText(n + 1));
                driver.wait(3);  // the camera eases over
                Sight::lookAgain();
                const Rect area = *Sight::screenArea(*driver.find(place));
                // Within a little over a quarter of the screen's height of the middle.
                EXPECT_NEAR(area.center().x, width / 2.0f, height * 0.28f) << place;
                EXPECT_NEAR(area.center().y, height / 2.0f, height * 0.28f) << place;
                EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.max().x <= width && area.max().y <= height)
                    << place << " runs off the screen";
                const Ref<Node> panel = driver.find(String(group.panel) + "_" + toText(n));
                for (const Ref<Button>& button : panel->getAllInChildren<Button>())
                    EXPECT_FALSE(Sight::screenArea(button->node())->overlaps(area))
                        << place << " under " << button->node().name();
                if (driver.isVisible("StoryNarration"))
                    EXPECT_FALSE(Sight::screenArea(*driver.find("StoryNarration"))->overlaps(area))
                        << place << " under the narration";
                driver.tap(String("Btn_Home_") + group.kind + "_0" + toText(n + 1) + "_Play_01");
            }
        }
    });
}

// The blast furnace's preview draws the furnace that the title's emblem shows, where a fire stood for it.
TEST(E161002014Catalogue, TheFurnacesPreviewDrawsTheFurnace) {
    Driver driver;
    expectDrawnPreviews(driver, "e161002014", 4, {{0, ""}});
    expectDrawnPreviewWordsReadable("e161002014", 0);
}

}  // namespace
}  // namespace vq::app::e161002014

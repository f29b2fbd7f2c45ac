#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/display.h"
#include "lessons/e14/e142001040/water_state.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e142001040 {
namespace {

/// Launches the lesson and opens its menu of activities, on the marker or without it.
void openTheMenu(Driver& driver, bool onTheMarker) {
    driver.launch("e142001040");
    driver.until("Btn_Markerless(Clone)");
    if (onTheMarker)
        driver.marker("WaterState");
    else
        driver.tap("Btn_Markerless(Clone)");
}

float gauge(Driver& driver, const char* phase) {
    return driver.get<Image>(String(phase) + "_UI/NextPage/Gauge/Fill")->fillAmount();
}

void waitForGauge(Driver& driver, const char* phase, bool rising) {
    driver.waitFor([&] { return rising ? gauge(driver, phase) >= 0.8f : gauge(driver, phase) <= 0.34f; },
                   rising ? "the water to boil" : "the water to freeze", 40);
}

/// On the marker, from the menu to the end of the steam cleaner's film: marks made, the water boiled, the steam let
/// out.
void playTheSteamCleanersFilm(Driver& driver) {
    openTheMenu(driver, true);
    driver.until("Btn_Appliance_1", 20);

    driver.tap("Btn_Appliance_1");
    driver.until("Btn_Start");
    driver.tap("Btn_Start");
    driver.until("TimeText");
    for (int i = 0; i < 4; ++i) driver.tap("Window");
    driver.until("CleanerUI", 8);
    driver.tap("CleanerUI");
    waitForGauge(driver, "Phase1_1", true);
    driver.until("Phase1_1_UI/SubView", 2);
    driver.until("Phase1_1_UI/InteractButton", 20);
    driver.tap("Phase1_1_UI/InteractButton");
    driver.until("Phase1_1_UI/ActionButton", 8);
}

/// The highest point on the screen of the shapes drawn below the node, of their outlines as the camera sees them.
float topOfTheShapes(Node& node) {
    float top = -1e9f;
    for (const Ref<MeshRenderer>& shape : node.getAllInChildren<MeshRenderer>()) {
        if (!shape->node().activeInHierarchy() || !shape->enabled() || !Sight::isVisible(shape->node())) continue;
        for (const Vec3 corner : shape->sharedMesh()->vertices)
            top = std::max(top, Camera::main()->worldToScreen(shape->node().toWorldPoint(corner)).y);
    }
    return top;
}

}  // namespace

TEST(E142001040, BoilsAndFreezesWaterInFiveAppliances) {
    Driver driver;
    playTheSteamCleanersFilm(driver);
    driver.tap("Phase1_1_UI/ActionButton");
    driver.drag("Cleaner", "Window");
    driver.tap("BeginButton");

    driver.until("Btn_Appliance_2");
    driver.tap("Btn_Appliance_2");
    driver.until("Phase1_2_UI/InteractButton", 20);
    driver.tap("Phase1_2_UI/InteractButton");
    waitForGauge(driver, "Phase1_2", true);
    driver.tap("Btn_Steam");
    driver.until("Phase1_2_UI/ActionButton", 8);
    driver.tap("Phase1_2_UI/ActionButton");
    driver.drag("Iron", "Shirt");
    driver.tap("BeginButton");

    driver.until("Btn_Appliance_3");
    driver.tap("Btn_Appliance_3");
    driver.until("Phase1_3_UI/InteractButton", 20);
    driver.tap("Phase1_3_UI/InteractButton");
    driver.until("WaterJug");
    const auto colourOf = [&](const char* food) { return driver.find(food)->get<MeshRenderer>()->material()->color(); };
    const Color raw = colourOf("Carrot_1");
    driver.wait(12);
    for (const char* thing : {"WaterJug", "Tray", "Lid"}) driver.tap(thing);
    driver.until("Phase1_3_UI/SubView", 10);
    driver.tap("온도 보기");
    waitForGauge(driver, "Phase1_3", true);
    driver.until("BeginButton", 30);
    EXPECT_FALSE(colourOf("Carrot_1") == raw) << "cooked";
    EXPECT_TRUE(colourOf("Potato_1") == colourOf("Carrot_1"));
    EXPECT_TRUE(colourOf("Broccoli_1") == raw) << "the broccolis end as they began";
    driver.tap("BeginButton");

    driver.until("Btn_Appliance_4");
    driver.tap("Btn_Appliance_4");
    driver.until("Phase1_4_UI/InteractButton", 20);
    driver.tap("Phase1_4_UI/InteractButton");
    waitForGauge(driver, "Phase1_4", false);
    driver.until("BeginButton", 10);
    const auto page = Sight::screenArea(*driver.find("Phase1_4_UI/NextPage"));
    const auto begin = Sight::screenArea(*driver.find("BeginButton"));
    ASSERT_TRUE(page && begin);
    EXPECT_FALSE(page->overlaps(*begin)) << "the button covers the gauge page's text";
    driver.tap("BeginButton");

    driver.until("Btn_Appliance_5");
    driver.tap("Btn_Appliance_5");
    driver.until("Phase1_5_UI/InteractButton", 30);
    EXPECT_FALSE(driver.isVisible("Shell")) << "the shell has faded away";
    driver.tap("Phase1_5_UI/InteractButton");
    driver.until("얼음 받기", 10);
    driver.tap("얼음 받기");
    driver.wait(1.5f);
    EXPECT_TRUE(driver.isVisible("Cube_1"));
    EXPECT_TRUE(driver.isVisible("ExitButton")) << "five finished activities";
    driver.tap("ExitButton");
    driver.untilQuit();
}

TEST(E142001040, LeavingAFilmCountsNoCompletion) {
    Driver driver;
    openTheMenu(driver, false);
    driver.until("Btn_Appliance_4", 20);
    for (int visit = 0; visit < 5; ++visit) {
        driver.tap("Btn_Appliance_4");
        driver.until("Phase1_4_UI/InteractButton", 20);
        driver.tap("Phase1_4_UI/InteractButton");
        driver.wait(1);
        driver.tap("Btn_Phase_1");  // the film is cut short
        driver.until("Btn_Appliance_4");
    }
    driver.tap("Btn_Appliance_4");
    driver.until("Phase1_4_UI/InteractButton", 20);
    driver.tap("Phase1_4_UI/InteractButton");
    driver.until("BeginButton", 10);
    EXPECT_FALSE(driver.isVisible("ExitButton")) << "only the one film that ran to its end counts";
}

// A cooling activity left while its button showed starts the next visit as the first: the button waits for the
// narration, and once its film has run it does not come back over the completion button in the same place.
TEST(E142001040, ACoolingActivityLeftWithItsButtonShowingStartsAfresh) {
    Driver driver;
    openTheMenu(driver, false);
    for (const char* phase : {"Phase1_4", "Phase1_5"}) {
        SCOPED_TRACE(phase);
        const String appliance = phase == String("Phase1_4") ? "Btn_Appliance_4" : "Btn_Appliance_5";
        const String button = String(phase) + "_UI/InteractButton";
        driver.until(appliance, 20);
        driver.tap(appliance);
        driver.until(button, 30);
        driver.tap("Btn_Phase_1");
        driver.until(appliance);
        driver.tap(appliance);
        driver.wait(1);
        EXPECT_FALSE(driver.isVisible(button)) << "before the narration";
        driver.until(button, 30);
        driver.tap(button);
        driver.waitFor([&] { return driver.isVisible("BeginButton") || driver.isVisible("ExitButton"); },
                       "the film's end", 30);
        EXPECT_FALSE(driver.isVisible(button));
        driver.tap("Btn_Phase_1");
    }
}

// While the pupil looks for the marker, the activity's plate, which names none yet, stands nowhere: only the
// viewfinder, its hint and the menus show, where an empty dark plate stood just above the viewfinder's frame.
TEST(E142001040, TheMarkerScreenShowsNoEmptyPlateAboveItsFrame) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        driver.launch("e142001040");
        driver.until("Phase0_UI/Frame", 20);
        driver.wait(1);
        EXPECT_TRUE(driver.isVisible("Phase0_UI/Hint"));
        EXPECT_FALSE(driver.isVisible("PhaseTitle")) << "a plate without a name";
    });
}

// The name of an activity stands on a plate of its own over the apparatus, so that the bar that the steam iron's
// shirt hangs from, which lies behind it on the marker or without it on one screen or another, passes behind the
// plate and not through its letters; the plate goes with the name.
TEST(E142001040, TheSteamIronsNameStandsOnAPlateOverItsHanger) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        for (const bool onTheMarker : {true, false}) {
            SCOPED_TRACE(onTheMarker ? "on the marker" : "without it");
            openTheMenu(driver, onTheMarker);
            driver.until("Btn_Appliance_2", 20);
            driver.tap("Btn_Appliance_2");
            driver.until("Phase1_2_UI/InteractButton", 20);
            ASSERT_TRUE(driver.isVisible("Hanger"));
            const Rect name = *Sight::screenArea(*driver.find("PhaseText"));
            if (name.overlaps(*Sight::screenArea(*driver.find("Hanger")))) {
                const Ref<Image> plate = driver.find("PhaseText")->parent()->get<Image>();
                ASSERT_TRUE(plate && plate->enabled()) << "the hanger runs through the name";
                EXPECT_GT(plate->color.a, 0.8f) << "the hanger shows through the plate";
                EXPECT_EQ(Sight::screenArea(plate->node())->intersection(name), name);
            }
            driver.tap("기구 고르기");
            driver.until("Btn_Appliance_2", 20);
            EXPECT_FALSE(driver.isVisible(driver.find("PhaseText")->parent())) << "a plate without a name";
            driver.marker("-");
        }
    });
}

// The steam cleaner's button that lets the steam out goes once pressed, as the steam iron's does: it no longer stands
// under the button that wipes the window, and comes back once the window is wiped, to play the film and count it again.
TEST(E142001040, TheSteamCleanersSteamButtonGoesOncePressed) {
    Driver driver;
    playTheSteamCleanersFilm(driver);
    EXPECT_FALSE(driver.find("Phase1_1_UI/InteractButton")->activeInHierarchy()) << "under the wiping button";
    driver.tap("Phase1_1_UI/ActionButton");
    driver.drag("Cleaner", "Window");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("스팀 뿜기"));
    EXPECT_TRUE(driver.isVisible("BeginButton"));
}

// The things on the marker look like what they are: by the menu a kettle, its spout out at its side and its handle
// above its lid, and a heap of ice cubes, where a bare cylinder and a single block stood; by the steam iron a shirt on
// its hanger, with a sleeve out at each shoulder and a collar at its top, and an iron seen from its side, its body
// coming to a point with its handle above it, where a bare board hung from a rod and a box with a bar on it stood for
// the iron.
TEST(E142001040, TheThingsOnTheMarkerLookLikeThemselves) {
    Driver driver;
    openTheMenu(driver, true);
    driver.until("Btn_Appliance_2", 20);
    const auto area = [&](const char* name) {
        EXPECT_TRUE(driver.isVisible(name)) << name;
        const std::optional<Rect> seen = Sight::screenArea(*driver.find(name));
        return seen.value_or(Rect{});
    };
    const Rect pot = area("Kettle/Pot"), spout = area("Kettle/Spout"), handle = area("Kettle/Handle");
    EXPECT_GT(spout.max().x, pot.max().x) << "the spout";
    EXPECT_GT(handle.max().y, pot.max().y) << "the handle";
    for (const char* cube : {"Ice/Cube_A", "Ice/Cube_B", "Ice/Cube_C"}) area(cube);

    driver.tap("Btn_Appliance_2");
    driver.until("Phase1_2_UI/InteractButton", 20);
    const Rect shirt = area("Shirt"), left = area("Sleeve_L"), right = area("Sleeve_R");
    EXPECT_LT(left.x, shirt.x) << "the left sleeve";
    EXPECT_GT(right.max().x, shirt.max().x) << "the right sleeve";
    for (const char* collar : {"Collar_L", "Collar_R"}) {
        const Rect seen = area(collar);
        EXPECT_GT(seen.max().y, shirt.max().y - shirt.height / 4) << collar << " at the top";
    }
    const Rect body = area("Iron/Body"), front = area("Iron/Front"), grip = area("Iron/Grip");
    EXPECT_LT(front.x, body.x) << "the point ahead of the body";
    EXPECT_LT(front.height, body.height * 2) << "a point, not a block";
    EXPECT_GT(grip.y + grip.height / 2, body.max().y) << "the handle stands above the body";
}

// The ice water purifier stands as one before its shell fades: on the front of its white cabinet the dark control
// panel with its buttons and the grey recess of the tap over the drip tray, where a plain white box stood for it.
TEST(E142001040, TheIceWaterPurifierShowsItsPanelAndTap) {
    Driver driver;
    openTheMenu(driver, true);
    driver.until("Btn_Appliance_5", 20);
    driver.tap("Btn_Appliance_5");
    driver.until("Shell", 5);
    Sight::lookAgain();
    const std::optional<Rect> seen = Sight::screenArea(*driver.find("Shell"));
    ASSERT_TRUE(seen);
    const Bitmap shot = Display::screenshot();
    int dark = 0, all = 0;
    for (int y = int(seen->y); y < int(seen->max().y); ++y) {
        for (int x = int(seen->x); x < int(seen->max().x); ++x, ++all) {
            const Color pixel = shot.pixel(x, y);
            dark += std::max({pixel.r, pixel.g, pixel.b}) < 0.3f;
        }
    }
    EXPECT_GT(dark, all / 50) << "the control panel and the dispenser's shadows on its front";
}

// The shirt on its hanger stands clear of the activity's name above it, on the marker and without it, on a wide
// screen, a 4:3 and a 16:10 tablet and a 2:1 phone, where the name lay over the hanger's rod and the shirt's top.
TEST(E142001040, TheShirtStandsClearOfTheActivitysName) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        for (const bool onTheMarker : {true, false}) {
            openTheMenu(driver, onTheMarker);
            driver.until("Btn_Appliance_2", 20);
            driver.tap("Btn_Appliance_2");
            driver.until("Phase1_2_UI/InteractButton", 20);
            const std::optional<Rect> name = Sight::screenArea(*driver.find("PhaseTitle"));
            ASSERT_TRUE(name && driver.isVisible("PhaseTitle"));
            for (const char* part : {"Hanger", "Shirt", "ShirtParts"})
                EXPECT_FALSE(Sight::screenArea(*driver.find(part))->overlaps(*name))
                    << part << (onTheMarker ? " on the marker" : " without it") << " on " << width << " x " << height;
        }
    });
}

// Each activity's name stands apart from the top of its apparatus below it, on the marker and without it, on a wide
// screen, a small and a 4:3 tablet and a 2:1 phone, as the activity starts, and as the steamer's lid is lifted and the
// freezer closes over the ice pops: the steam cleaner's window frame stood up behind the name without the marker, and
// the steamer's lifted lid and the freezer's top behind it anyway.
TEST(E142001040, EachActivitysNameStandsApartFromItsApparatus) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        for (const bool onTheMarker : {true, false}) {
            openTheMenu(driver, onTheMarker);
            for (int activity = 1; activity <= 5; ++activity) {
                SCOPED_TRACE(testing::Message() << "activity " << activity << (onTheMarker ? " on the marker" : "")
                                                << " on " << width << " x " << height);
                driver.until("Btn_Appliance_" + toText(activity), 20);
                driver.tap("Btn_Appliance_" + toText(activity));
                const String stage = "Phase1_" + toText(activity), button = stage + "_UI/InteractButton";
                const auto expectApart = [&](const char* when) {
                    Sight::lookAgain();
                    const std::optional<Rect> name = Sight::screenArea(*driver.find("PhaseTitle"));
                    ASSERT_TRUE(name) << when;
                    EXPECT_GE(name->y - topOfTheShapes(*driver.find(stage)), height / 60.0f)
                        << "between the name and the apparatus " << when;
                };
                driver.until(activity == 1 ? String("Btn_Start") : button, 20);
                expectApart("as it starts");
                if (activity == 3) {
                    driver.tap(button);
                    driver.until("WaterJug");
                    driver.wait(12);
                    for (const char* thing : {"WaterJug", "Tray", "Lid"}) driver.tap(thing);
                    driver.until("Phase1_3_UI/SubView", 10);
                    driver.tap("온도 보기");
                    driver.wait(3);
                    expectApart("with the lid lifted");
                } else if (activity == 4) {
                    driver.tap(button);
                    driver.wait(2);
                    expectApart("with the freezer closed");
                }
                driver.tap("기구 고르기");
            }
            driver.marker("-");
        }
    });
}

}  // namespace vq::app::e142001040

#include "lessons/e13/e131001006/lesson.h"
#include "engine/render/display.h"
#include "frameworks/viewer_scene/viewer_test.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"

namespace vq::app::e131001006 {
namespace {

class E131001006 : public ViewerLessonTest {
protected:
    bool isOpen(const String& name) { return driver.find(name)->activeInHierarchy(); }
    bool pointable(const String& name) { return driver.find(name)->get<Collider>()->enabled(); }
    Vec3 rig() { return driver.find("CamRig")->position(); }
    /// Tilts the head slowly, up or down, until the walk is switched as wanted.
    void tiltUntilWalking(bool walking, float step) {
        face("Walk_Switch");
        for (int turn = 0; turn < 90 && isOpen("Move_Effect") != walking; ++turn) driver.turn(0, step);
    }
    /// From the launch past the Earth's guide to the Moon, past its own guide.
    void toTheMoon() {
        enter("e131001006");
        dwell("Check_Btn");
        dwell("Moon");
        untilClear("04_Moon");
        dwell("Check_Btn");
    }
    /// From the launch past the Earth's guide, and past its sky's, in the Earth's sky.
    void toTheEarthsSky() {
        enter("e131001006");
        dwell("Check_Btn");
        dwell("Earth");
        untilClear("03_Earth");
        dwell("Check_Btn");
        dwell("Point01");
        untilClear("03_Earth_1_Sky");
    }
    /// Rests the eyes on something that the second gaze acts on, for `seconds`.
    void look(const String& name, float seconds) {
        face(name);
        driver.gaze(name);
        driver.wait(seconds);
    }
};

TEST_P(E131001006, ToursTheEarthAndItsSeas) {
    enter("e131001006");
    EXPECT_FALSE(pointable("Earth"));
    dwell("Check_Btn");
    EXPECT_TRUE(pointable("Earth"));
    dwell("Earth");
    EXPECT_FALSE(pointable("Moon")) << "neither planet answers during the warp";
    EXPECT_TRUE(isOpen("Stick"));
    untilClear("03_Earth");

    dwell("Check_Btn");
    // The land's point lies where the confirmation was: resting eyes stay on the globe.
    driver.holdStill(Driver::stillSeconds);
    EXPECT_EQ(Scenes::activeName(), "03_Earth");
    dwell("Point03");
    untilClear("03_Earth_3_Ocean");
    EXPECT_EQ(driver.get<BoidController>("Fish_School")->boids.size(), 14);
    EXPECT_EQ(driver.get<BoidControllerWhale>("Whales")->boids.size(), 2);
    const Vec3 fish = driver.get<BoidController>("Fish_School")->boids.first()->node().position();
    driver.wait(1);
    EXPECT_GT(distance(driver.get<BoidController>("Fish_School")->boids.first()->node().position(), fish), 0.1f)
        << "the school swims";
    dwell("Check_Btn");
    dwell("ConePoint");
    untilClear("03_Earth_4_DeepSea");
    EXPECT_EQ(driver.get<BoidControllerShark>("Sharks")->boids.size(), 3);
    dwell("Check_Btn");
    dwell("Back_Btn");
    untilClear("03_Earth_3_Ocean");
    dwell("Check_Btn");
    dwell("Main_Btn");
    untilClear("02_MainMenu");
    EXPECT_FALSE(isOpen("Popup")) << "back from a tour the menu opens at once";
    EXPECT_TRUE(pointable("Earth"));
    dwell("Exit_Btn");
    driver.untilScene("Main");
}

TEST_P(E131001006, WalksOnTheMoonAndReadsTheHelp) {
    toTheMoon();
    dwell("Arrow_UI02");
    EXPECT_FALSE(isOpen("Nav"));
    driver.waitFor([&] { return isOpen("Nav"); }, "the end of the walk", 10);
    EXPECT_FLOAT_EQ(rig().x, driver.find("Arrow_UI02")->position().x);
    EXPECT_FALSE(pointable("Arrow_UI02"));
    EXPECT_TRUE(pointable("Arrow_UI01"));

    dwell("Point02");
    untilClear("04_Moon_2_Crater");
    dwell("Check_Btn");
    look("Help_Sign", 2.5f);
    EXPECT_TRUE(isOpen("Help_Board"));
    EXPECT_FALSE(isOpen("Nav/Main_Btn")) << "the menu makes way for the help";
    look("Close_Help", 2.5f);
    EXPECT_FALSE(isOpen("Help_Board"));
    driver.turn(0, 30);
    const Vec3 before = rig();
    tiltUntilWalking(true, -1);
    EXPECT_TRUE(isOpen("Move_Effect"));
    driver.turn(0, 30);
    driver.wait(2);
    EXPECT_GT(distance(rig(), before), 1.0f) << "the viewer walks along the gaze";
    tiltUntilWalking(false, -1);
    EXPECT_FALSE(isOpen("Move_Effect"));
    driver.key("back");
    driver.untilScene("Main");
}

// In the crater the way on and the help board go along with the pupil who walks: after a walk the way on's buttons
// stand as near as at the start and the help opens as near before the eyes, both read on a small tablet, where they had
// stayed at the start, 5 to 11 pixels high from afar.
TEST_P(E131001006, TheWayOnAndTheHelpWalkAlongInTheCrater) {
    const ScreenSize tablet(1024, 600);
    toTheMoon();
    dwell("Point02");
    untilClear("04_Moon_2_Crater");
    dwell("Check_Btn");
    const float near = distance(driver.find("Main_Btn")->position(), rig());
    const Vec3 start = rig();
    driver.turn(0, 30);
    tiltUntilWalking(true, -1);
    driver.turn(0, 30);
    driver.wait(3);
    tiltUntilWalking(false, -1);
    ASSERT_GT(distance(rig(), start), 5.0f) << "the pupil walked";
    EXPECT_NEAR(distance(driver.find("Main_Btn")->position(), rig()), near, 0.01f);
    face("Main_Btn");
    driver.step();
    ASSERT_TRUE(driver.isVisible("Nav"));
    EXPECT_GE(smallestLetters("Nav"), ScreenCheck::smallestLetters);

    look("Help_Sign", 2.5f);
    ASSERT_TRUE(isOpen("Help_Board"));
    EXPECT_LT(distance(driver.find("Help_Board")->position(), driver.find("Main Camera")->position()), 3.5f);
    face("Help_Board");
    driver.step();
    EXPECT_GE(smallestLetters("Help_Board"), ScreenCheck::smallestLetters);
}

TEST_P(E131001006, ReachesTheOtherPlacesOfBothHubs) {
    toTheEarthsSky();
    EXPECT_TRUE(findComponent<SoundManager>()->mentSnd->isPlaying());
    dwell("Check_Btn");
    dwell("Front_Btn");
    untilClear("03_Earth_2_Land");
    dwell("Check_Btn");
    dwell("Back_Btn");
    untilClear("03_Earth");
    dwell("Check_Btn");
    dwell("Main_Btn");
    untilClear("02_MainMenu");

    dwell("Moon");
    untilClear("04_Moon");
    dwell("Check_Btn");
    dwell("Point01");
    untilClear("04_Moon_1_Sky");
    dwell("Check_Btn");
    dwell("Back_Btn");
    untilClear("04_Moon");
    dwell("Check_Btn");
    dwell("Point03");
    untilClear("04_Moon_3_Ocean");
    dwell("Check_Btn");
    dwell("Front_Btn");
    untilClear("04_Moon_2_Crater");
}

// On the Moon the way on walks along with the pupil: after a walk to each side arrow its buttons stand as near as at
// the start and read on a small tablet, where they had stayed behind, 10 pixels high from the arrow.
TEST_P(E131001006, TheWayOnWalksAlongOnTheMoon) {
    const ScreenSize tablet(1024, 600);
    toTheMoon();
    const float near = distance(driver.find("Main_Btn")->position(), rig());
    for (const char* arrow : {"Arrow_UI01", "Arrow_UI03"}) {
        dwell(arrow);
        driver.waitFor([&] { return isOpen("Nav"); }, "the end of the walk", 15);
        EXPECT_NEAR(distance(driver.find("Main_Btn")->position(), rig()), near, 0.01f) << arrow;
        face("Main_Btn");
        driver.turn(0, -15);  // down to the row below the view
        driver.step();
        ASSERT_TRUE(driver.isVisible("Nav")) << arrow;
        EXPECT_GE(smallestLetters("Nav"), ScreenCheck::smallestLetters) << arrow;
        driver.turn(0, 15);
    }
}

// On the Moon a point's name shows while the eyes rest on it: from the start and from each arrow walked to, it keeps
// off the arrows' labels as the eyes move about the point, where the sky's name lay on the near side arrow's label.
TEST_P(E131001006, APointsNameKeepsOffTheArrowsLabelsOnTheMoon) {
    driver.checksScreen = Driver::ScreenChecks::Always;
    toTheMoon();
    const auto lookAboutEachPoint = [&](const char* where) {
        for (const char* point : {"Point01", "Point02", "Point03"}) {
            face(point);
            driver.gaze(point);
            driver.step();
            EXPECT_TRUE(driver.isVisible(String(point) + "/Caption")) << point << " from " << where;
            for (const auto [yaw, pitch] : {std::pair(3, 0), std::pair(-6, 0), std::pair(3, 3), std::pair(0, -6)})
                driver.turn(float(yaw), float(pitch));
        }
        driver.rest();  // away before the warp
    };
    lookAboutEachPoint("the start");
    for (const char* arrow : {"Arrow_UI01", "Arrow_UI02", "Arrow_UI03"}) {
        dwell(arrow);
        driver.waitFor([&] { return isOpen("Nav"); }, "the end of the walk", 15);
        lookAboutEachPoint(arrow);
    }
    EXPECT_EQ(Scenes::activeName(), "04_Moon");
}

// Below the view, the ways to the places beside and back to the start lie whole in each eye of a 4:3 tablet's viewer
// as the pupil looks down to them: the ends of the row ran past the eyes' sides.
TEST_P(E131001006, TheWayOnLiesWholeLookedDownTo) {
    const ScreenSize screen(2732, 2048);
    enter("e131001006");
    dwell("Check_Btn");
    dwell("Earth");
    untilClear("03_Earth");
    dwell("Check_Btn");
    dwell("Point03");
    untilClear("03_Earth_3_Ocean");
    dwell("Check_Btn");
    expectTheWaysOnWholeLookedDownTo();
}

// On the Moon the three arrows' names read from the start, none behind the signs of the places nearer the eyes, where
// the crater's sign hid the middle arrow's name whole and the sea's sign the right one's first words.
TEST_P(E131001006, TheArrowsNamesStandClearOfThePlacesSignsOnTheMoon) {
    toTheMoon();
    driver.waitFor([&] { return isOpen("Points"); }, "the places' signs", 10);
    for (const char* arrow : {"Arrow_UI01", "Arrow_UI02", "Arrow_UI03"}) {
        const String label = String(arrow) + "/Label";
        face(label);
        driver.step();
        Sight::lookAgain();
        const std::optional<Rect> name = Sight::screenArea(*driver.find(label));
        ASSERT_TRUE(name) << label;
        for (const char* point : {"Point01", "Point02", "Point03"}) {
            const std::optional<Rect> sign = Sight::screenArea(*driver.find(point));
            if (sign) EXPECT_FALSE(sign->overlaps(*name)) << point << " lies on " << label;
        }
    }
}

// The Earth and the Moon show as round globes, in the menu and in the Moon's sky: what lies on each, the Earth's land
// and clouds and the Moon's crater, stays within its outline, where the land and the crater stood out of the menu's
// globes as lumps and a band of cloud ringed the Earth seen from the Moon as if it were Saturn.
TEST_P(E131001006, TheEarthAndTheMoonShowAsRoundGlobes) {
    const auto expectRound = [&](const String& name) {
        const Ref<Node> globe = driver.find(name);
        const Vec3 middle = globe->position();
        const float radius = globe->get<MeshRenderer>()->size().x / 2;
        for (const Ref<Node>& part : globe->descendants()) {
            const Ref<MeshRenderer> shape = part->get<MeshRenderer>();
            if (!shape) continue;
            float reach = 0;
            for (const Vec3& corner : shape->sharedMesh()->vertices)
                reach = std::max(reach, distance(part->toWorldPoint(corner), middle));
            EXPECT_LE(reach, radius * 1.02f) << part->path() << " stands out of the globe";
        }
    };
    enter("e131001006");
    expectRound("Title/Earth");
    expectRound("Title/Moon");
    dwell("Check_Btn");
    dwell("Moon");
    untilClear("04_Moon");
    dwell("Check_Btn");
    dwell("Point01");
    untilClear("04_Moon_1_Sky");
    expectRound("Earth_Rise");
}

// Past a button, the gaze's dot at rest lay on the next guide's button or its words, and past the Moon's guide on the
// arrow straight ahead and its name, and past the Earth's on the sign of the land, which the gaze met; it now rests
// clear of them.
TEST_P(E131001006, TheGazesDotRestsClearOfTheGuidesWords) {
    enter("e131001006");
    expectTheDotRestsClear("the opening guide");
    dwell("Check_Btn");
    dwell("Earth");
    untilClear("03_Earth");
    expectTheDotRestsClear("the Earth's guide");
    dwell("Check_Btn");
    expectTheDotRestsClear("the Earth past its guide");
    dwell("Main_Btn");
    untilClear("02_MainMenu");
    dwell("Moon");
    untilClear("04_Moon");
    expectTheDotRestsClear("the Moon's guide");
    dwell("Check_Btn");
    expectTheDotRestsClear("the Moon past its guide");
}

// Come to a place by the way on, the eyes rest clear of the new place's guide and of its way on, which stands where
// the last one did: the dot lay on the middle button's words, the way back to the menu.
TEST_P(E131001006, TheGazesDotRestsClearPastTheWayOn) {
    toTheEarthsSky();
    dwell("Check_Btn");
    dwell("Front_Btn");
    untilClear("03_Earth_2_Land");
    expectTheDotRestsClear("the land's guide, come to from the sky");
    dwell("Check_Btn");
    dwell("Back_Btn");
    untilClear("03_Earth");
    expectTheDotRestsClear("the Earth's guide, come back to from the land");
}

INSTANTIATE_TEST_SUITE_P(, E131001006, testing::Bool(), modeName);

// Beyond the dark plain of the Moon's ocean the light highlands rise from the ground as rounded hills, where one flat
// lens, widest above the ground and ten times as wide as high, hovered over the horizon like a dish.
TEST_P(E131001006, TheMoonsHighlandsRiseFromTheGroundAsHills) {
    toTheMoon();
    dwell("Point03");
    untilClear("04_Moon_3_Ocean");
    int hills = 0;
    for (const Ref<Node>& hill : driver.find("Place")->descendants()) {
        if (!hill->name().starts_with("Highland")) continue;
        ++hills;
        const Bounds bounds = hill->get<Renderer>()->bounds();
        EXPECT_LE(bounds.center.y, 0.01f) << hill->name() << " is widest above the ground";
        EXPECT_LE(bounds.size.x, bounds.max().y * 5) << hill->name() << " lies flat as a dish";
        EXPECT_TRUE(driver.isVisible(hill->path())) << hill->name();
    }
    EXPECT_GE(hills, 3) << "a range of hills";
}

class E131001006OnTheScreen : public E131001006 {};

// In the Earth's sky the clouds show white as the pupil looks up at them, where each was one smooth ball whose
// underside, turned to the pupil, showed grey, more a stone than a cloud.
TEST_P(E131001006OnTheScreen, TheEarthsCloudsShowWhite) {
    toTheEarthsSky();
    dwell("Check_Btn");
    for (int cloud = 0; cloud < 4; ++cloud) {
        const Ref<Node> puff = driver.find(formatText("Cloud_{0}/Puff", cloud));
        face(puff->path());
        driver.step();
        const Bitmap shot = Display::screenshot();
        // Across its middle and its underside, clear of the gaze's mark in the middle of the view.
        for (const Vec3 offset : {Vec3(-0.6f, 0, 0), Vec3(0.6f, 0, 0), Vec3(0, -0.4f, 0)}) {
            const Vec3 at = Camera::main()->worldToScreen(puff->position() + offset);
            const Color pixel = shot.pixel(int(at.x), int(at.y));
            EXPECT_GT(std::min({pixel.r, pixel.g, pixel.b}), 0.8f) << puff->path() << " shows grey";
        }
    }
}

// On the Moon each crater's floor shows darker than the ground about it, a hollow in the shade of its rim, where the
// floor, lit full by the sun, showed as light as the ground or lighter and the crater a grey ring lying on it.
TEST_P(E131001006OnTheScreen, TheCratersFloorsLieDarkerThanTheGround) {
    toTheMoon();
    dwell("Point02");
    untilClear("04_Moon_2_Crater");
    dwell("Check_Btn");
    for (int crater = 0; crater < 4; ++crater) {
        const Ref<Node> floor = driver.find(formatText("Crater_{0}/Pit", crater));
        face(floor->path());
        driver.gaze(floor->path());
        driver.step();
        const Bitmap shot = Display::screenshot();
        const Vec3 middle = floor->position();
        const float across = floor->get<Renderer>()->bounds().size.x;
        const auto luminance = [&](Vec3 at) {
            const Vec3 pixel = Camera::main()->worldToScreen(at);
            return relativeLuminance(shot.pixel(int(pixel.x), int(pixel.y)));
        };
        // The ground just before the rim, and the darkest of the floor along a line from its near side to its far
        // one, beside its middle, clear of the gaze's mark: seen low across it, much of the floor lies behind the rim.
        Vec3 away = middle - Camera::main()->node().position();
        away = Vec3(away.x, 0, away.z).normalized();
        const Vec3 aside(away.z, 0, -away.x);
        const float ground = luminance(middle - away * (across / 0.8f / 2 + 1));
        float pit = 1;
        for (float along = -0.4f; along <= 0.4f; along += 0.05f)
            pit = std::min(pit, luminance(middle + (aside * 0.15f + away * along) * across));
        EXPECT_GE((ground + 0.05f) / (pit + 0.05f), 3.0f) << floor->path() << " shows little darker than the ground";
    }
}

INSTANTIATE_TEST_SUITE_P(, E131001006OnTheScreen, testing::Values(false), modeName);

// The intro's white fade leads to the main menu after 5.5 seconds, unless a mode chosen just before is on its way.
TEST(E131001006Intro, AChoiceJustBeforeTheWhiteFadeKeepsItsModeScene) {
    Driver driver;
    driver.launch("e131001006");
    driver.wait(4.3f);
    driver.tap("Btn_VR");
    driver.untilScene("01_VR_Mode", 10);
    driver.wait(3);
    EXPECT_EQ(Scenes::activeName(), "01_VR_Mode");
    EXPECT_TRUE(Stereo::isActive());
}

TEST(E131001006Intro, WithoutAChoiceTheWhiteFadeLeadsToTheMainMenu) {
    Driver driver;
    driver.launch("e131001006");
    driver.untilScene("02_MainMenu", 10);
    EXPECT_FALSE(Stereo::isActive());
}

}  // namespace
}  // namespace vq::app::e131001006

#include "lessons/e14/e141002003/lesson.h"
#include "frameworks/viewer_scene/viewer_test.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e141002003 {
namespace {

class E141002003 : public ViewerLessonTest {
protected:
    bool gazeable(const String& name) {
        const Ref<Node> button = driver.find(name);
        return button->get<Image>()->enabled() && button->get<Collider>()->enabled();
    }

    /// Reads the popup, chooses the fastest speed, goes, and looks toward the marker until the place is found.
    void travelTo(const String& marker, bool stopOnce = false) {
        dwell("CheckButton");
        EXPECT_TRUE(driver.isVisible("Map")) << inViewer();
        EXPECT_FALSE(gazeable("Stop"));
        dwell("X4");
        EXPECT_FALSE(gazeable("X4")) << "the chosen speed gives way to its mark";
        EXPECT_TRUE(driver.find("X4_On")->activeInHierarchy());
        EXPECT_TRUE(gazeable("X1"));
        EXPECT_FLOAT_EQ(driver.get<MiniMap>("CamRig")->m_speed, 0.04f);
        dwell("Go_Forward");
        EXPECT_TRUE(*moveOn);
        EXPECT_FALSE(gazeable("Go_Forward"));
        EXPECT_TRUE(gazeable("Stop"));
        const Ref<Node> traveller = driver.find("CamRig");
        const Vec3 from = traveller->position();
        driver.step();
        EXPECT_NEAR((traveller->position() - from).length(), 0.04f, 1e-3f) << "0.04 units a frame at X4";
        Vec3 ahead = Camera::main()->node().forward();
        ahead.y = 0;
        EXPECT_NEAR(dot(traveller->position() - from, ahead.normalized()), 0.04f, 1e-3f) << "the way the viewer looks";
        if (stopOnce) {
            dwell("Stop");
            EXPECT_FALSE(*moveOn);
            EXPECT_TRUE(gazeable("Go_Forward"));
            EXPECT_FALSE(gazeable("Stop"));
            const Vec3 stopped = traveller->position();
            driver.wait(0.5f);
            EXPECT_EQ(traveller->position(), stopped);
            dwell("Go_Forward");
            EXPECT_TRUE(*moveOn);
        }
        walkLevelTo(marker);
        EXPECT_FALSE(*moveOn);
        EXPECT_FALSE(driver.find("Map")->activeInHierarchy());
        EXPECT_FALSE(driver.find("Controls")->activeInHierarchy());
        EXPECT_TRUE(driver.find("Effect")->activeInHierarchy());
        EXPECT_TRUE(driver.get<AudioSource>("m_ceremony")->isPlaying());
        EXPECT_FALSE(driver.get<Collider>(marker)->enabled()) << "a marker acts once";
        lookLevel();
    }

    /// Walks on, turned to the marker with the view level along the road, until the place is found.
    void walkLevelTo(const String& marker) { walkLookingTo(marker, 0); }

    /// Walks on, turned to the marker with the view `up` degrees above the horizon, until the place is found.
    void walkLookingTo(const String& marker, float up) {
        driver.waitFor(
            [&] {
                face(marker);
                for (int step = 0; step < 20 && std::abs(pitchDown() + up) > 2; ++step)
                    driver.turn(0, (pitchDown() + up) / 2);
                return driver.find("ClearPopup")->activeInHierarchy();
            },
            marker, 60);
    }

    /// Degrees below the horizon that the view looks.
    float pitchDown() {
        const Vec3 ahead = Camera::main()->node().forward();
        return toDegrees(std::asin(-ahead.y));
    }

    /// Looks up from the controls at the feet to the horizon.
    void lookLevel() { driver.turn(0, pitchDown()); }

    /// From the launch to the place's scene, with its popup read, looking level along the road.
    void ontoTheRoadAt(const char* place, const char* scene) {
        enter("e141002003");
        dwell("CheckButton");
        dwell(formatText("{0}_Btn", place));
        untilClear(scene);
        dwell("CheckButton");
        lookLevel();
    }
};

TEST_P(E141002003, FindsTheThreePlacesByTheMapAndLeaves) {
    enter("e141002003");
    dwell("CheckButton");
    EXPECT_TRUE(driver.isVisible("School_Btn"));
    for (const char* place : {"Hospital_Btn", "School_Btn"}) {
        for (const Vec3 corner : driver.get<UiRect>(place)->worldCorners()) {
            const float x = Camera::main()->worldToViewport(corner).x;
            EXPECT_TRUE(x > 0 && x < 1) << place << " runs off the view at " << x;
        }
    }
    dwell("PostOffice_Btn");
    EXPECT_FALSE(driver.get<Collider>("School_Btn")->enabled()) << "a chosen place turns the menu off";
    untilClear("04_Post");
    travelTo("Post_Office_Location_Effect", true);
    dwell("Front_Btn");
    untilClear("05_Hospital");
    travelTo("Hospital_Location_Effect");
    dwell("Front_Btn");
    untilClear("03_School");
    travelTo("School_Location_Effect");
    dwell("Back_Btn");
    untilClear("02_Stage_Select");
    EXPECT_FALSE(driver.find("Popup")->activeInHierarchy()) << "the menu shows at once on a later visit";
    dwell("Exit_Btn");
    driver.untilScene("Main");
}

// The pupil's mark on the map, stopped at a place, leaves the place's pin whole to read.
TEST_P(E141002003, TheMapsMarkLeavesThePinOfThePlaceItStandsAtToRead) {
    enter("e141002003");
    dwell("CheckButton");
    dwell("PostOffice_Btn");
    untilClear("04_Post");
    dwell("CheckButton");
    const Ref<Node> traveller = driver.find("CamRig");
    const Vec3 at = driver.find("Town/PostOffice")->position();
    traveller->setPosition({at.x, traveller->position().y, at.z});
    driver.step();
    const Ref<Node> pin = driver.find("Pin_PostOffice");
    const Rect mark = *Sight::screenArea(*driver.find("Map/Area/Icon"));
    ASSERT_TRUE(mark.overlaps(*Sight::screenArea(*pin))) << "the mark stands at the pin";
    EXPECT_EQ(Sight::whyHidden(*pin), "");
}

// Along the roads the places' signs stand above their roofs, each clear of the others whichever way the pupil looks:
// they stood hidden inside the houses.
TEST_P(E141002003, ThePlacesSignsStandClearOfEachOtherAlongTheRoads) {
    driver.checksScreen = Driver::ScreenChecks::Always;
    ontoTheRoadAt("PostOffice", "04_Post");
    const Ref<Node> traveller = driver.find("CamRig");
    List<Vec2> road;
    for (float along = 0; along <= 48; along += 4) road.add({along, 14});   // the main road, west to east
    for (float along = -6; along <= 30; along += 4) road.add({17, along});  // the cross road, north to south
    for (const Vec2 at : road) {
        SCOPED_TRACE(toText(at.x) + ", " + toText(at.y));
        traveller->setPosition({at.x, traveller->position().y, at.y});
        driver.step();
        for (const float up : {0.0f, 12.0f}) {
            driver.turn(0, up);
            for (int step = 0; step < 24; ++step) driver.turn(15, 0);
            driver.turn(0, -up);
        }
    }
    for (const char* place : {"Hospital", "School", "PostOffice", "Shop", "Library", "House_1", "House_2"}) {
        const Vec3 sign = driver.find(String("Town/") + place + "/Sign")->position();
        for (const char* part : {"", "/Roof"}) {
            const Bounds house = driver.get<Renderer>(String("Town/") + place + part)->bounds();
            EXPECT_GT(sign.y, house.max().y) << place << "'s sign stands above its house";
            EXPECT_GT(sign.z, house.max().z) << place << "'s sign stands before its house";
        }
    }
}

// Off the town's picture, far over the grass or beyond the town's ends, the pupil's mark stays within the map: it
// stood out in the air over the town, on the places' signs.
// On a small tablet, walking along the roads and looking round, the pupil sees no place's sign too small to read: down
// the road the library's and the houses' stood 7 to 10 pixels high, and now come as the traveller walks near.
TEST_P(E141002003, OnASmallTabletThePlacesSignsReadWhereTheyShowAlongTheRoads) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    ontoTheRoadAt("PostOffice", "04_Post");
    const Ref<Node> traveller = driver.find("CamRig");
    for (float along = 0; along <= 48; along += 8) {
        SCOPED_TRACE(toText(along));
        traveller->setPosition({along, traveller->position().y, 14});
        driver.step();
        for (int step = 0; step < 12; ++step) driver.turn(30, 0);
    }
}

TEST_P(E141002003, TheMapsMarkStaysOnTheMapOffTheTownsPicture) {
    driver.checksScreen = Driver::ScreenChecks::Always;
    ontoTheRoadAt("Hospital", "05_Hospital");
    const Ref<Node> traveller = driver.find("CamRig");
    for (const Vec2 at : {Vec2(-45, 14), Vec2(95, 14), Vec2(17, -50), Vec2(17, 65), Vec2(70, -60)}) {
        SCOPED_TRACE(toText(at.x) + ", " + toText(at.y));
        traveller->setPosition({at.x, traveller->position().y, at.y});
        driver.step();
        for (const float up : {0.0f, 12.0f}) {
            driver.turn(0, up);
            for (int step = 0; step < 24; ++step) {
                driver.turn(15, 0);
                EXPECT_FALSE(driver.isVisible("Map/Area/Icon")) << inViewer();
            }
            driver.turn(0, -up);
        }
    }
}

// Far beyond the town's ends the traveller still walks on grass: looking down, the pupil saw an empty sky under its
// feet there.
TEST_P(E141002003, TheGrassGoesOnFarBeyondTheTown) {
    ontoTheRoadAt("School", "03_School");
    driver.turn(0, -85);
    const Ref<Node> traveller = driver.find("CamRig");
    for (const Vec2 at : {Vec2(300, 14), Vec2(-300, 14), Vec2(17, -400), Vec2(17, 600), Vec2(700, -700)}) {
        SCOPED_TRACE(toText(at.x) + ", " + toText(at.y));
        traveller->setPosition({at.x, traveller->position().y, at.y});
        driver.step();
        EXPECT_TRUE(driver.isVisible("Town/Grass")) << inViewer();
    }
}

// The houses of the places show the road a door and windows, where each stood a bare box under its roof; so do
// those behind the title.
TEST(E141002003Title, TheHousesBehindItHaveDoorsAndWindows) {
    Driver driver;
    driver.launch("e141002003");
    driver.until("Btn_3D", 10);
    for (const char* part : {"Hospital/Door", "Hospital/Window_0", "PostOffice/Door", "PostOffice/Window_3"}) {
        EXPECT_TRUE(driver.isVisible(part)) << part;
    }
}

TEST_P(E141002003, ThePlacesHousesHaveDoorsAndWindows) {
    ontoTheRoadAt("School", "03_School");
    for (const char* place : {"School", "Hospital"}) {
        SCOPED_TRACE(place);
        face(formatText("Town/{0}/Door", place));
        driver.step();
        for (const char* part : {"Door", "Window_0", "Window_1", "Window_2", "Window_3"}) {
            const Ref<Node> shape = driver.find(formatText("Town/{0}", place))->findDescendant(part);
            ASSERT_TRUE(shape) << part;
            EXPECT_TRUE(driver.isVisible(*shape)) << part;
        }
    }
}

// Come to a place from the town, the gaze's dot at rest lay on its popup's button, and past the town's popup in the
// viewer on the heading "어디를 찾아가 볼까요?" of the places to choose; it now rests clear of them.
TEST_P(E141002003, TheGazesDotRestsClearOfThePopupsWords) {
    enter("e141002003");
    expectTheDotRestsClear("the town's popup");
    dwell("CheckButton");
    expectTheDotRestsClear("the choice of places");
    dwell("School_Btn");
    untilClear("03_School");
    expectTheDotRestsClear("the school's popup");
}

// Walking level toward a place, its popup of the clear opens whole before the eyes, the dot at rest clear of it, where
// it stood ahead of the heading the scene began with: to the side, in the viewer all but a sliver past each eye.
TEST_P(E141002003, TheClearsPopupOpensWholeAheadOfTheTraveller) {
    enter("e141002003");
    dwell("CheckButton");
    dwell("School_Btn");
    for (const auto& [scene, marker] :
         {std::pair("03_School", "School_Location_Effect"), std::pair("04_Post", "Post_Office_Location_Effect")}) {
        SCOPED_TRACE(scene);
        untilClear(scene);
        dwell("CheckButton");
        dwell("X4");
        dwell("Go_Forward");
        walkLevelTo(marker);
        driver.wait(0.5f);
        expectWholeWhereTheEyesRest("ClearPopup");
        expectTheDotRestsClear(String(scene) + "'s clear");
        dwell("Front_Btn");
    }
}

INSTANTIATE_TEST_SUITE_P(, E141002003, testing::Bool(), modeName);

class E141002003Viewer : public E141002003 {};

// At each place the popup of the clear stands before the house, whole to see from where the traveller stopped: it
// opened inside the house's front wall, which hid its words and its buttons in the viewer but for a sliver.
TEST_P(E141002003Viewer, TheClearsPopupStandsBeforeTheHouse) {
    enter("e141002003");
    dwell("CheckButton");
    dwell("School_Btn");
    for (const auto& [scene, marker] :
         {std::pair("03_School", "School_Location_Effect"), std::pair("04_Post", "Post_Office_Location_Effect"),
          std::pair("05_Hospital", "Hospital_Location_Effect")}) {
        SCOPED_TRACE(scene);
        untilClear(scene);
        travelTo(marker);
        const Vec3 eye = Camera::main()->node().position();
        for (const char* place : {"Hospital", "School", "PostOffice", "Shop", "Library", "House_1", "House_2"}) {
            for (const char* part : {"", "/Roof"}) {
                const Bounds house = driver.get<Renderer>(String("Town/") + place + part)->bounds();
                for (const Vec3 corner : driver.get<UiRect>("ClearPopup")->worldCorners()) {
                    for (float along = 0; along <= 1; along += 0.02f) {
                        ASSERT_FALSE(house.contains(eye + (corner - eye) * along))
                            << place << part << " stands between the eye and the popup's corner";
                    }
                }
            }
        }
        dwell("Front_Btn");
    }
}

// With the head raised or bowed far, each popup opens whole in each eye and hidden by nothing: the place's as its scene
// opens, the head carried over from the choice of places, and the clear's as the traveller finds the place. Kept at the
// traveller's height, they ran past the eyes' lower edge under a head raised far, and out of sight above one bowed far.
class E141002003Head : public E141002003 {
protected:
    /// Into the school's scene with the head turned `up` degrees above the horizon, or below where negative.
    void toTheSchoolWithTheHead(float up) {
        enter("e141002003");
        dwell("CheckButton");
        dwell("School_Btn");
        driver.turn(0, up);
        untilClear("03_School");
    }

    /// Walks to the school with the view `up` degrees above the horizon, or below where negative.
    void findTheSchoolWithTheHead(float up) {
        ontoTheRoadAt("School", "03_School");
        dwell("X4");
        dwell("Go_Forward");
        walkLookingTo("School_Location_Effect", up);
    }

    void expectOpensWhole(const String& popup) {
        driver.wait(0.5f);
        Sight::lookAgain();
        EXPECT_EQ(join(outsideEachEye(*driver.find(popup)), "; "), "");
        EXPECT_TRUE(driver.isVisible(popup)) << Sight::whyHidden(*driver.find(popup));
    }
};

TEST_P(E141002003Head, ThePlacesPopupOpensWholeUnderAHeadRaisedFar) {
    toTheSchoolWithTheHead(60);
    expectOpensWhole("CamRig/Popup");
}

TEST_P(E141002003Head, ThePlacesPopupOpensWholeUnderAHeadBowedFar) {
    toTheSchoolWithTheHead(-70);
    expectOpensWhole("CamRig/Popup");
}

TEST_P(E141002003Head, TheClearsPopupOpensWholeUnderAHeadRaisedFar) {
    findTheSchoolWithTheHead(60);
    expectOpensWhole("ClearPopup");
}

TEST_P(E141002003Head, TheClearsPopupOpensWholeUnderAHeadBowedFar) {
    findTheSchoolWithTheHead(-80);
    expectOpensWhole("ClearPopup");
}

INSTANTIATE_TEST_SUITE_P(, E141002003Head, testing::Values(true), modeName);

INSTANTIATE_TEST_SUITE_P(, E141002003Viewer, testing::Values(true), modeName);

}  // namespace
}  // namespace vq::app::e141002003

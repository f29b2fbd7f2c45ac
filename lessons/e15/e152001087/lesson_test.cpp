#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "engine/render/effects/text_3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "engine/xr/gaze_onset.h"
#include "lessons/e15/e152001087/lesson.h"
#include "tools/drive/driver.h"
#include "tools/drive/facing.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e152001087 {

namespace {

/// Looks at a button, once it takes clicks, until the ring has filled; then, when `rests`, holds the eyes still, and
/// nothing may be chosen meanwhile.
void gazeAt(Driver& driver, const String& name, bool rests = true) {
    driver.until(name, 60);
    if (const Ref<Button> button = driver.find(name)->get<Button>()) {
        const Ref<Collider> box = button->node().get<Collider>();
        driver.waitFor([button, box] { return button->interactable && (!box || box->enabled()); },
                       name + " to take clicks", 60);
    }
    driver.gaze(name);
    driver.wait(2.2f);
    if (rests) driver.holdStill(Driver::stillSeconds);
}

float gaugeShown() { return UI_Canvas_2D::Instance()->Img_Gauge->fillAmount(); }

/// In the hand, or in the viewer with `Btn_HMD`; the eyes rest on the field's menu as it comes, and choose nothing.
void openField(Driver& driver, const String& mode = "Btn_Normal") {
    driver.launch("e152001087");
    driver.until("Btn_Start");
    driver.tap("Btn_Start");
    driver.until(mode);
    driver.tap(mode);
    driver.until("Btn_Menu", 60);
    driver.holdStill(Driver::stillSeconds);
}

/// Through the field's steps and the first question until the last question's food pyramid shows.
void untilThePyramid(Driver& driver) {
    for (const char* step : {"Btn_Ground", "Btn_Sun", "Btn_Wind", "Btn_Rain", "Btn_Temp", "Btn_Quiz2"})
        gazeAt(driver, step);
    for (const char* step : {"Btn_Water", "Btn_Tree", "Btn_Grass", "Btn_Flower", "Btn_Success"}) gazeAt(driver, step);
    driver.until("UI_Quiz_2", 90);
    driver.until("UI_Pyramid", 30);
}

}  // namespace

class E152001087Walk : public testing::TestWithParam<const char*> {};

TEST_P(E152001087Walk, TheFieldFillsStepByStepUpToTheFoodPyramid) {
    Driver driver;
    openField(driver, GetParam());
    EXPECT_FALSE(driver.isVisible("Field"));
    EXPECT_FALSE(driver.get<Button>("Btn_Sun")->interactable);
    gazeAt(driver, "Btn_Ground");
    EXPECT_TRUE(driver.isVisible("Field"));
    for (const char* step : {"Btn_Sun", "Btn_Wind", "Btn_Rain"}) gazeAt(driver, step);
    driver.waitFor([] { return gaugeShown() == 0.25f; }, "a quarter", 30);
    gazeAt(driver, "Btn_Temp");

    // A wrong temperature closes the question while its narration plays.
    gazeAt(driver, "Btn_Quiz1", false);
    EXPECT_FALSE(driver.get<Collider>("Btn_Quiz2")->enabled());
    driver.holdStill(Driver::stillSeconds);
    gazeAt(driver, "Btn_Quiz2");
    driver.until("Water_Menu", 60);
    EXPECT_FLOAT_EQ(gaugeShown(), 0.5f);
    gazeAt(driver, "Btn_Water");
    EXPECT_TRUE(driver.isVisible("Block_0/Bases/Water"));
    EXPECT_FALSE(driver.isVisible("Block_0/Bases/Plain"));

    // Confirming with a plant missing keeps what was planted.
    gazeAt(driver, "Btn_Tree");
    gazeAt(driver, "Btn_Success");
    EXPECT_TRUE(driver.isVisible("Block_4/Things/Tree"));
    EXPECT_TRUE(driver.isVisible("Plants_Menu"));
    gazeAt(driver, "Btn_Grass");
    gazeAt(driver, "Btn_Flower");
    gazeAt(driver, "Btn_Success");
    driver.until("UI_Quiz_2", 90);
    EXPECT_FLOAT_EQ(gaugeShown(), 0.75f);
    EXPECT_TRUE(driver.isVisible("Frog"));

    gazeAt(driver, "Quiz2_1");  // three eagles: too many
    EXPECT_FALSE(driver.isVisible("Eagle"));
    for (const char* right : {"Quiz2_0", "Quiz2_3", "Quiz2_8"}) gazeAt(driver, right);
    EXPECT_EQ(driver.text("Txt_Eagle"), "1");
    EXPECT_EQ(driver.text("Txt_Snake"), "2");
    EXPECT_EQ(driver.text("Txt_Hopper"), "12");
    for (const char* animal : {"Eagle", "Snake", "Hopper"}) EXPECT_TRUE(driver.isVisible(animal)) << animal;
    EXPECT_FALSE(driver.isVisible("UI_Quiz_2"));
    driver.wait(1.2f);
    EXPECT_FLOAT_EQ(gaugeShown(), 1);
    faceRoughly(driver, "Btn_Exit", 15, 10, 12);  // from the last count, at the right, to the field's left
    gazeAt(driver, "Btn_Exit", false);
    driver.untilScene("Main");
}

INSTANTIATE_TEST_SUITE_P(, E152001087Walk, testing::Values("Btn_Normal", "Btn_HMD"),
                         [](const testing::TestParamInfo<const char*>& info) { return String(info.param).substr(4); });

// The pupil looks straight ahead again, as at the first pose, whenever a menu of the field comes, and rests there:
// a still gaze chooses nothing. The wind's, the water's and the grass's buttons lay on the middle of the view, on the
// screen and in each eye of the viewer, and were chosen so.
TEST_P(E152001087Walk, AStillGazeAheadChoosesNothingOnTheFieldsMenus) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        openField(driver, GetParam());
        const Node& eye = Camera::main()->node();
        const Ref<Node> ahead = Node::create("Ahead");
        ahead->setPosition(eye.position() + eye.forward() * 4);
        // Each of those buttons, usable as its menu comes, is still to be chosen after the rest.
        const auto restAhead = [&](const char* usable) {
            driver.gaze(ahead);
            driver.wait(Driver::stillSeconds);
            EXPECT_TRUE(driver.get<Button>(usable)->interactable) << usable << " was chosen by a still gaze ahead";
        };
        for (const char* step : {"Btn_Ground", "Btn_Sun"}) gazeAt(driver, step);
        driver.waitFor([&] { return driver.get<Button>("Btn_Wind")->interactable; }, "the wind", 60);
        restAhead("Btn_Wind");
        for (const char* step : {"Btn_Wind", "Btn_Rain", "Btn_Temp", "Btn_Quiz2"}) gazeAt(driver, step);
        driver.until("Water_Menu", 60);
        restAhead("Btn_Water");
        EXPECT_TRUE(driver.isVisible("Water_Menu"));
        gazeAt(driver, "Btn_Water");
        driver.until("Plants_Menu", 60);
        for (const char* plant : {"Btn_Tree", "Btn_Grass", "Btn_Flower"}) restAhead(plant);
    }
}

// The title and the choice of mode are tapped: the gaze pointer, which stood on their texts in the middle of the
// screen, comes with the field.
TEST_P(E152001087Walk, TheGazePointerWaitsForTheField) {
    Driver driver;
    driver.launch("e152001087");
    driver.until("Btn_Start");
    EXPECT_FALSE(driver.isVisible("Img_Gaze")) << "over the title";
    driver.tap("Btn_Start");
    driver.until(GetParam());
    EXPECT_FALSE(driver.isVisible("Img_Gaze")) << "over the choice";
    driver.tap(GetParam());
    driver.until("Btn_Menu", 60);
    EXPECT_TRUE(driver.isVisible("Img_Gaze"));
}

// Until the sun is added the dark veil lies over the whole view, wherever the head turns at the mission's pose, and
// the menu's names stand over it as they came: none is seen through it.
TEST_P(E152001087Walk, TheVeilBeforeTheSunDarkensTheWholeViewAndNotTheMenu) {
    Driver driver;
    openField(driver, GetParam());
    for (const float yaw : {0.0f, 35.0f, -70.0f}) {  // by turns: ahead, to the right, to the left
        SCOPED_TRACE(toText(yaw) + " degrees");
        driver.turn(yaw, 0);
        Sight::lookAgain();
        const std::vector<DrawnShape> veil = DrawnRecord::of(*driver.get<MeshRenderer>("CamBlur"));
        ASSERT_FALSE(veil.empty()) << "the veil is not drawn";
        for (const DrawnShape& shape : veil) EXPECT_TRUE(shape.fillsPicture()) << "the veil's edge shows";
        for (const Ref<Text>& name : driver.find("Btn_Menu")->getAllInChildren<Text>()) {
            for (const DrawnShape& letters : DrawnRecord::of(*name)) {
                for (const DrawnShape& shape : veil) {
                    if (shape.eye == letters.eye && shape.area.overlaps(letters.area))
                        EXPECT_LT(shape.order, letters.order) << name->node().path() << " lies under the veil";
                }
            }
        }
    }
}

// On a small tablet, on the screen and in each eye of the viewer, the gauge of the field's life names itself in letters
// large enough to read, clear of its bar.
TEST_P(E152001087Walk, TheGaugesNameReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    openField(driver, GetParam());
    gazeAt(driver, "Btn_Ground");
    driver.until("UI_Gauge/Gauge_Label/Text", 30);
    Sight::lookAgain();
    for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, "UI_Gauge/")) << fault;
    const Rect name = *Sight::screenArea(*driver.find("UI_Gauge/Gauge_Label"));
    const Rect bar = *Sight::screenArea(*driver.find("UI_Gauge/Bar"));
    EXPECT_LE(name.max().x, bar.x) << "the name runs onto the bar";
}

// On a phone and on a small tablet, in the hand and in each eye of the viewer, the two questions and the food
// pyramid's panel read where they stand: the last question's animals stood 11 pixels high beside their counts on the
// phone, and on the small tablet the questions 10 to 11 pixels.
TEST_P(E152001087Walk, TheQuestionsReadOnAPhoneAndASmallTablet) {
    for (const auto& [width, height] : {std::pair(1600, 720), std::pair(1024, 600)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        // A board in the field is looked at; one on the screen turns with the view.
        const auto expectReadable = [&](const String& board, bool inTheField = true) {
            if (inTheField) driver.gaze(board);
            driver.wait(0.3f);  // well before a dwell ends
            Sight::lookAgain();
            for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, board + "/")) << fault;
        };
        openField(driver, GetParam());
        for (const char* step : {"Btn_Ground", "Btn_Sun", "Btn_Wind", "Btn_Rain", "Btn_Temp"}) gazeAt(driver, step);
        driver.until("UI_Quiz_1", 60);
        expectReadable("UI_Quiz_1");
        gazeAt(driver, "Btn_Quiz2");
        driver.until("Water_Menu", 60);
        for (const char* step : {"Btn_Water", "Btn_Tree", "Btn_Grass", "Btn_Flower", "Btn_Success"})
            gazeAt(driver, step);
        driver.until("UI_Quiz_2", 90);
        expectReadable("UI_Quiz_2");
        gazeAt(driver, "Quiz2_0");
        driver.until("UI_Pyramid", 30);
        expectReadable("UI_Pyramid", false);
    }
}

// In each eye of the viewer on a 16:10, a 4:3 and a small tablet, the field's menu names its choices in letters large
// enough to read: on the 4:3 one they stood 11 pixels high, and on the small one too once the menu hung lower.
TEST(E152001087, TheFieldsMenuReadsInTheViewerOfATablet) {
    for (const auto& [width, height] : {std::pair(1280, 800), std::pair(1024, 768), std::pair(1024, 600)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        openField(driver, "Btn_HMD");
        ASSERT_TRUE(driver.isVisible("Btn_Ground"));
        // Ahead as it comes, then looking at the first choice, well before its dwell ends.
        for (const bool atTheFirst : {false, true}) {
            if (atTheFirst) {
                driver.gaze("Btn_Ground");
                driver.wait(0.3f);
            }
            Sight::lookAgain();
            for (const String& fault : ScreenCheck::faults(true))
                EXPECT_FALSE(contains(fault, "Btn_Menu/")) << width << " x " << height << ": " << fault;
        }
    }
}

// In each eye of the viewer the food pyramid's panel, which turns with the view, leaves the last question's counts
// uncovered wherever the eyes rest among them: at the side of the view it lay over the eagle's "5마리".
TEST(E152001087, InTheViewerThePyramidLeavesEachCountOfTheLastQuestionUncovered) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 600), std::pair(2160, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        openField(driver, "Btn_HMD");
        untilThePyramid(driver);
        for (int looked = 0; looked < 9; ++looked) {
            driver.gaze("Quiz2_" + toText(looked));
            driver.wait(0.3f);  // well before a dwell ends
            Sight::lookAgain();
            const std::map<Eye, Rect> pyramid = areaInEachEye(*driver.find("UI_Pyramid"));
            ASSERT_EQ(pyramid.size(), 2u);
            for (int count = 0; count < 9; ++count) {
                for (const auto& [eye, area] : areaInEachEye(*driver.find("Quiz2_" + toText(count))))
                    EXPECT_FALSE(area.overlaps(pyramid.at(eye)))
                        << "Quiz2_" << count << ", looking at Quiz2_" << looked;
            }
        }
    }
}

// On the screen the exit's sign reads beside the food pyramid's panel wherever the eyes rest on the last question's
// counts, where the panel, turning with the view, lay over all of the sign but its cross.
TEST(E152001087, TheExitsSignReadsBesideTheFoodPyramid) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        openField(driver);
        untilThePyramid(driver);
        for (int looked = -1; looked < 9; ++looked) {
            if (looked >= 0) driver.gaze("Quiz2_" + toText(looked));
            driver.wait(0.3f);  // well before a dwell ends
            Sight::lookAgain();
            const std::optional<Rect> pyramid = Sight::screenArea(*driver.find("UI_Pyramid"));
            ASSERT_TRUE(pyramid);
            const Rect sign = driver.get<Text3D>("Exit_Sign")->screenArea(*Camera::main());
            EXPECT_FALSE(sign.overlaps(*pyramid)) << "looking at Quiz2_" << looked;
        }
    }
}

TEST(E152001087, ACameraPointTakesTheRigThereAndOffersTheOthers) {
    Driver driver;
    openField(driver);
    for (const char* step : {"Btn_Ground", "Btn_Sun", "Btn_Wind", "Btn_Rain", "Btn_Temp", "Btn_Quiz2"}) {
        gazeAt(driver, step);
    }
    driver.until("CamPoint3", 60);
    gazeAt(driver, "CamPoint3");
    driver.wait(2.2f);
    EXPECT_LT(distance(VRControl::Instance()->CameraRig->localPosition(), models().CamPos3->position()), 0.01f);
    EXPECT_FALSE(driver.isVisible("CamPoint3"));
    for (const char* other : {"CamPoint1", "CamPoint2", "CamPoint4"}) EXPECT_TRUE(driver.isVisible(other)) << other;
}

// Before the question on temperature no place to look from is offered: the first point stood at the start, and a look
// at it took the rig nowhere and offered the other points and the close look before the lesson did.
TEST(E152001087, ThePlacesToLookFromWaitForTheTemperatureQuestion) {
    Driver driver;
    openField(driver, "Btn_HMD");
    for (const char* step : {"Btn_Ground", "Btn_Sun", "Btn_Wind", "Btn_Rain", "Btn_Temp"}) {
        for (const char* point : {"CamPoint1", "CamPoint2", "CamPoint3", "CamPoint4", "ZoomPos1"}) {
            EXPECT_FALSE(driver.find(point)->activeInHierarchy()) << point << " before " << step;
        }
        gazeAt(driver, step);
    }
    gazeAt(driver, "Btn_Quiz2");
    driver.until("Water_Menu", 60);
    for (const char* point : {"CamPoint2", "CamPoint3", "CamPoint4"})
        EXPECT_TRUE(driver.find(point)->activeInHierarchy());
    EXPECT_FALSE(driver.find("CamPoint1")->activeInHierarchy()) << "offered where the rig stands";
}

// In the viewer, a look at an offered point, at its ball or at its number, takes the rig there from each place, and the
// eyes held still then choose nothing: the exit's gaze box lay before the second point's number from the start, and a
// look at the 2 left the lesson.
TEST(E152001087, ALookAtAPointsNumberOrBallTakesTheRigThereFromEachPlace) {
    const ScreenSize screen(1280, 800);
    Driver driver;
    openField(driver, "Btn_HMD");
    for (const char* step : {"Btn_Ground", "Btn_Sun", "Btn_Wind", "Btn_Rain", "Btn_Temp", "Btn_Quiz2"}) {
        gazeAt(driver, step);
    }
    const List<Ref<Node>> poses = {models().CamPos1, models().CamPos2, models().CamPos3, models().CamPos4};
    // The head turns to each point wherever it stands, in view or not.
    const auto moveTo = [&](int n, const String& part) {
        const String point = "CamPoint" + toText(n);
        SCOPED_TRACE(point + "/" + part);
        const Ref<Node> node = driver.find(point);
        driver.waitFor([node] { return node->activeInHierarchy(); }, point, 30);
        driver.gaze(point + "/" + part);
        driver.wait(2.2f);
        ASSERT_EQ(int(models().camState), n - 1) << "the look chose " << GazeOnset::lastChoice();
        driver.holdStill(Driver::stillSeconds);
        EXPECT_LT(distance(VRControl::Instance()->CameraRig->localPosition(), poses[n - 1]->position()), 0.01f);
    };
    // Every ordered pair of the four places once, by the numbers, then by the balls.
    for (const char* part : {"Number", "Marker"}) {
        for (const int n : {2, 3, 4, 1, 3, 2, 4, 3, 1, 4, 2, 1}) {
            moveTo(n, part);
            if (HasFatalFailure()) return;
        }
    }
    EXPECT_TRUE(driver.isVisible("UI_Canvas"));
}

// The sunlight added, its sun stands whole in the sky before the pupil, whose eyes rest where they chose it, clear of
// the gauge, on the screen and in each eye of the viewer, of a phone and of a 4:3 tablet: it stood high above the view,
// and only the veil's going told of the sun.
TEST_P(E152001087Walk, TheSunComesInSightAsTheSunlightIsAdded) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        openField(driver, GetParam());
        for (const char* step : {"Btn_Ground", "Btn_Sun"}) gazeAt(driver, step);
        Sight::lookAgain();
        const Node& sun = *driver.find("Sun");
        const List<String> outside =
            String(GetParam()) == "Btn_HMD" ? outsideEachEye<Renderer>(sun) : modelsOutsideTheScreen(sun);
        for (const String& fault : outside) ADD_FAILURE() << fault;
        const std::map<Eye, Rect> gauge = areaInEachEye(*driver.find("UI_Gauge"));
        for (const auto& [eye, area] : areaInEachEye<Renderer>(sun)) {
            ASSERT_TRUE(gauge.count(eye));
            EXPECT_FALSE(area.overlaps(gauge.at(eye))) << "the gauge lies over the sun";
        }
    }
}

// A look at the magnifier takes the rig to the close look, from the start and from each place to look from, on the
// screen and in the viewer: the exit's gaze box, deep and left unturned as its sign turned to the pupil, lay before the
// magnifier seen from the start, and the look left the lesson; once past it, the rig glided by the sign, which crossed
// the fourth point's number in each eye of the viewer.
TEST_P(E152001087Walk, ALookAtTheMagnifierTakesTheRigToTheCloseLookFromEachPlace) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        openField(driver, GetParam());
        for (const char* step : {"Btn_Ground", "Btn_Sun", "Btn_Wind", "Btn_Rain", "Btn_Temp", "Btn_Quiz2", "Btn_Water"})
            gazeAt(driver, step);
        const Ref<Node> zoom = driver.find("ZoomPos1");
        for (const int n : {0, 2, 3, 4, 1}) {
            SCOPED_TRACE(n ? "from point " + toText(n) : String("from the start"));
            if (n) {
                const String point = "CamPoint" + toText(n);
                const Ref<Node> node = driver.find(point);
                driver.waitFor([node] { return node->activeInHierarchy(); }, point, 30);
                driver.gaze(point);
                driver.wait(2.2f);
                ASSERT_EQ(int(models().camState), n - 1) << "the look chose " << GazeOnset::lastChoice();
            }
            driver.waitFor([zoom] { return zoom->activeInHierarchy(); }, "the magnifier", 30);
            driver.gaze("ZoomPos1/Zoom_Mark");
            driver.wait(2.2f);
            ASSERT_EQ(Scenes::activeName(), "e152001087") << "the look chose " << GazeOnset::lastChoice();
            ASSERT_TRUE(models().ZoomCheck) << "the look chose " << GazeOnset::lastChoice();
            driver.holdStill(Driver::stillSeconds);
            EXPECT_LT(distance(VRControl::Instance()->CameraRig->localPosition(), zoom->position()), 0.01f);
        }
    }
}

// The grass grows on its blocks as tufts of thin blades, each drawn half again as tall as it is wide, seen from the
// start and in the close look, where one low green cone stood on each block for it.
TEST(E152001087, TheGrassGrowsAsTuftsOfBlades) {
    Driver driver;
    openField(driver);
    for (const char* step : {"Btn_Ground", "Btn_Sun", "Btn_Wind", "Btn_Rain", "Btn_Temp", "Btn_Quiz2", "Btn_Water"})
        gazeAt(driver, step);
    driver.until("Btn_Grass", 60);
    gazeAt(driver, "Btn_Grass");
    const auto expectTufts = [&] {
        Sight::lookAgain();
        int seen = 0;
        for (const Ref<Block>& block : models().GrassBlocks) {
            if (!driver.isVisible(block->Obj_Grass)) continue;
            ++seen;
            const List<Ref<MeshRenderer>> blades = block->Obj_Grass->getAllInChildren<MeshRenderer>();
            EXPECT_GE(blades.size(), 5) << block->node().name();
            for (const Ref<MeshRenderer>& blade : blades) {
                const std::optional<Rect> area = Sight::screenArea(blade->node());
                if (area) EXPECT_GT(area->height, 1.5f * area->width) << blade->node().path();
            }
        }
        EXPECT_GT(seen, 0) << "no grass in view";
    };
    expectTufts();
    driver.until("ZoomPos1", 30);
    driver.gaze("ZoomPos1/Zoom_Mark");
    driver.wait(4.5f);
    ASSERT_TRUE(models().ZoomCheck);
    expectTufts();
}

// From a camera point across the field, also after the close look, in each eye of the viewer on a 16:10 tablet, the
// field's canvas stands as near as from the start and names what it offers in letters large enough to read.
TEST(E152001087, TheCanvasReadsFromACameraPointInTheViewer) {
    const ScreenSize screen(1280, 800);
    Driver driver;
    openField(driver, "Btn_HMD");
    const Ref<Node> canvas = driver.find("UI_Canvas");
    const Vec3 fromStart = models().CamPos1->toLocalPoint(canvas->position());
    for (const char* step : {"Btn_Ground", "Btn_Sun", "Btn_Wind", "Btn_Rain", "Btn_Temp", "Btn_Quiz2"}) {
        gazeAt(driver, step);
    }
    const auto readsFrom = [&](const char* point) {
        SCOPED_TRACE(point);
        driver.until(point, 60);
        gazeAt(driver, point);
        driver.wait(2.2f);
        const Ref<Node> rig = VRControl::Instance()->CameraRig;
        EXPECT_LT(distance(rig->toLocalPoint(canvas->position()), fromStart), 0.01f);
        driver.waitFor([&] { return driver.find("Btn_Water")->activeInHierarchy(); }, "the water's button", 30);
        driver.gaze("Btn_Water");
        driver.step();
        Sight::lookAgain();
        for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, "UI_Canvas/")) << fault;
    };
    readsFrom("CamPoint3");
    gazeAt(driver, "ZoomPos1");
    driver.wait(2.2f);
    readsFrom("CamPoint2");
}

/// A step's buttons come back a second after its narration, counted to the clip's exact end.
TEST(E152001087, AStepGoesOnASecondAfterItsNarrationEnds) {
    Driver driver;
    openField(driver);
    driver.gaze("Btn_Ground");
    const auto narrating = [] { return state_lesson::SoundManager::Instance()->NarrationPlaying(); };
    driver.waitFor([&] { return narrating() == "Sound_NA_Ground"; }, "the ground's narration", 5);
    const float start = Time::now();
    driver.waitFor([&] { return narrating().empty(); }, "the narration's end", 60);
    const float length = Time::now() - start;
    const Ref<Node> menu = driver.find("Btn_Menu");
    driver.waitFor([&] { return menu->activeInHierarchy(); }, "the menu", 5);
    EXPECT_NEAR(Time::now() - start, length + 1, 0.05f);
    EXPECT_NEAR(length, Assets::find<AudioClip>("Sound_NA_Ground")->length(), 0.05f);
}

}  // namespace vq::app::e152001087

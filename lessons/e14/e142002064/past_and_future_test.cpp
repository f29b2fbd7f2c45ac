#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "frameworks/phase_scene/vr_menu_test.h"
#include "lessons/e14/e142002064/past_and_future.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e142002064 {

/// Launched, in the 3D view, and off to the old village by touch.
static void enterTheVillageIn3D(Driver& driver) {
    driver.launch("e142002064");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Btn_Village", 20);
    driver.tap("Btn_Village");
}

/// Launched, in the 3D view, into the old classroom and past its "펼쳐 보기", to the arrow that points at the book.
static void toTheAttendanceBook(Driver& driver) {
    driver.launch("e142002064");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Btn_Past", 20);
    driver.tap("Btn_Past");
    driver.until("Btn_Open", 25);
    driver.tap("Btn_Open");
    driver.until("Arrow", 15);
}

/// Launched in the viewer, into the old classroom and past its "펼쳐 보기" by gaze, to the arrow that points at the
/// book.
static void toTheAttendanceBookInTheViewer(Driver& driver) {
    app::phase_scene::launchInTheViewer(driver, "e142002064");
    app::phase_scene::gazeOnceRested(driver, "Btn_Past", 20);
    driver.untilHidden("Btn_Past", 5);
    driver.turn(0, 25);
    app::phase_scene::gazeOnceRested(driver, "Btn_Open", 25);
    driver.waitFor([&] { return driver.get<NPhase1_Past>()->bPapeView; }, "the letter to open", 5);
    driver.holdStill(Driver::stillSeconds);
    driver.turn(0, 25);
    driver.until("Arrow", 15);
}

TEST(E142002064, VisitsThePastAndTheFutureByGaze) {
    Driver driver;
    toTheAttendanceBookInTheViewer(driver);
    driver.gaze("Interaction2");
    driver.until("Playground", 8);
    app::phase_scene::gazeOnceRested(driver, "Btn_ToFuture", 15);

    app::phase_scene::gazeOnceRested(driver, "Btn_Tablet", 20);
    app::phase_scene::gazeOnceRested(driver, "Btn_Fact_1", 20);
    driver.until("Btn_Fact_2", 5);
    EXPECT_TRUE(driver.isVisible("Fact_1"));
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Btn_Fact_2");
    driver.untilHidden("Btn_Fact_2", 5);
    driver.holdStill(Driver::stillSeconds);
    driver.turn(0, 25);

    driver.until("Kids", 40);  // the closing narrations lead on to the village
    driver.until("Grandpa", 20);
    driver.turn(0, 0);
    driver.until("bracelet", 20);
    driver.gaze("bracelet");
    driver.until("Btn_Finish", 15);
    driver.holdStill(Driver::stillSeconds);
    for (const Vec3 corner : driver.get<UiRect>("Board")->worldCorners()) {
        const Vec3 seen = Camera::main()->worldToViewport(corner);
        EXPECT_TRUE(seen.x > 0 && seen.x < 1) << "the bracelet's reading runs off the view at " << seen.x;
    }
    driver.gaze("Btn_Finish");
    driver.untilQuit();
}

// The first choice's buttons read in the viewer on a small tablet, also as the pupil looks up from them over the
// village, where their words were under 12 px high.
TEST(E142002064, TheFirstChoiceReadsOnASmallTablet) {
    onEachScreen({{1024, 600}, {1280, 800}}, [](Driver& driver, int, int) {
        driver.checksLetterSizes = true;
        app::phase_scene::launchInTheViewer(driver, "e142002064");
        driver.until("Btn_Village", 20);
        driver.turn(0, -20);
        driver.wait(0.5f);
    });
}

TEST(E142002064, InThe3DViewTheWardsButtonsAreInFrontToBeTouched) {
    Driver driver;
    enterTheVillageIn3D(driver);
    driver.until("bracelet", 90);  // after the village, the ward
    driver.tap("Btn_Bracelet");
    driver.until("Btn_Finish", 40);
    for (const char* button : {"Btn_Again", "Btn_Finish"}) {
        const Vec3 seen = Camera::main()->worldToViewport(driver.find(button)->position());
        EXPECT_TRUE(seen.z > 0 && seen.x > 0.1f && seen.x < 0.9f && seen.y > 0.1f && seen.y < 0.9f) << button;
    }
    driver.tap("Btn_Finish");
    driver.untilQuit();
}

/// The picture round the pupil, of the surroundings at PATH, which the pupil sees.
static Horizon surroundingsSeen(Driver& driver, const char* path) {
    EXPECT_TRUE(driver.isVisible(path)) << path;
    return driver.get<Renderer>(path)->material()->texture()->horizon;
}

// The old and the future classrooms and the grandfather's ward stand within walls, where the pupil stood in a village
// under the sky, and on a city square among tower blocks.
TEST(E142002064, TheClassroomsAndTheWardAreRooms) {
    Driver driver;
    toTheAttendanceBook(driver);
    EXPECT_EQ(surroundingsSeen(driver, "Classroom/Surroundings"), Horizon::Indoor);
    driver.gaze("Interaction2");
    driver.until("Btn_ToFuture", 15);
    EXPECT_EQ(surroundingsSeen(driver, "Playground/Surroundings"), Horizon::Village);  // the yard lies outside
    driver.tap("Btn_ToFuture");
    driver.until("Btn_Tablet", 20);
    EXPECT_EQ(surroundingsSeen(driver, "Phase2/Surroundings"), Horizon::Indoor);
    driver.tap("옛날과 미래 2");
    driver.until("Btn_Bracelet", 90);
    EXPECT_EQ(surroundingsSeen(driver, "Ward/Surroundings"), Horizon::Indoor);
}

// As the future classroom's caption tells of the teacher teaching with a tablet, the teacher stands at the front
// beside the two pupils, in the 3D view and in the viewer, where only the pupils stood there.
TEST(E142002064, TheFutureClassroomShowsTheTeacherItsCaptionTellsOf) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "in 3D");
        Driver driver;
        if (viewer) {
            toTheAttendanceBookInTheViewer(driver);
            driver.gaze("Interaction2");
            app::phase_scene::gazeOnceRested(driver, "Btn_ToFuture", 15);
            driver.until("Btn_Tablet", 20);
            driver.holdStill(Driver::stillSeconds);
        } else {
            toTheAttendanceBook(driver);
            driver.gaze("Interaction2");
            driver.until("Btn_ToFuture", 15);
            driver.tap("Btn_ToFuture");
            driver.until("Btn_Tablet", 20);
        }
        driver.waitFor([&] { return driver.text("FutureClass/Caption").starts_with("선생님은"); }, "the teacher's line",
                       10);
        ASSERT_TRUE(driver.isVisible("Teacher"));
        const Rect teacher = *Sight::screenArea(*driver.find("Teacher"));
        for (const char* clear : {"Btn_Tablet", "FutureClass/Caption"})
            EXPECT_FALSE(teacher.overlaps(*Sight::screenArea(*driver.find(clear)))) << clear;
        for (const char* pupil : {"Desk_1", "Desk_2"}) EXPECT_TRUE(driver.isVisible(pupil)) << pupil;
    }
}

// The bracelet's button stands beside the grandfather, clear of him, where it lay across his face.
TEST(E142002064, TheBraceletsButtonStandsClearOfTheGrandfather) {
    Driver driver;
    enterTheVillageIn3D(driver);
    driver.until("Btn_Bracelet", 90);
    driver.wait(0.5f);
    const std::optional<Rect> grandpa = Sight::screenArea(*driver.find("Grandpa"));
    const std::optional<Rect> button = Sight::screenArea(*driver.find("Btn_Bracelet"));
    ASSERT_TRUE(grandpa && button);
    EXPECT_FALSE(button->overlaps(*grandpa)) << "the button lies on the grandfather";
}

// On a small tablet the bracelet's name reads as it comes to the grandfather's side, where it stood 11 px high.
TEST(E142002064, OnASmallTabletTheBraceletsNameReads) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    enterTheVillageIn3D(driver);
    driver.until("bracelet", 90);
    driver.wait(0.5f);
    driver.checkScreen();
}

// The bracelet's button waits with the grandfather and goes with him once the bracelet is chosen, where it stayed
// up over the timeline and did nothing; the next visit to the ward has it back.
TEST(E142002064, TheBraceletsButtonGoesOnceChosenAndComesBackOnTheNextVisit) {
    Driver driver;
    enterTheVillageIn3D(driver);
    driver.until("bracelet", 90);
    driver.tap("Btn_Bracelet");
    driver.until("Btn_Finish", 40);
    EXPECT_FALSE(driver.isVisible("Btn_Bracelet"));
    driver.tap("Btn_Again");
    driver.until("Btn_Village", 20);
    driver.tap("Btn_Village");
    driver.until("bracelet", 90);
    EXPECT_TRUE(driver.isVisible("Btn_Bracelet"));
    driver.tap("Btn_Bracelet");
    driver.until("Btn_Finish", 40);
}

// On the playground the button on to the future classroom stands below the front row of children, in the 3D view and
// in the viewer, where it lay across their chins.
TEST(E142002064, TheButtonToTheFutureStandsBelowTheChildrenInTheYard) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "in 3D");
        Driver driver;
        viewer ? toTheAttendanceBookInTheViewer(driver) : toTheAttendanceBook(driver);
        driver.gaze("Interaction2");
        driver.until("Btn_ToFuture", 15);
        if (viewer) driver.holdStill(Driver::stillSeconds);
        const Rect button = *Sight::screenArea(*driver.find("Btn_ToFuture"));
        for (int i = 0; i < 5; ++i) {
            const String kid = formatText("Yard/Kid_0_{0}", i);
            if (!driver.isVisible(kid)) continue;
            // A model's area is its box's, reaching below the picture drawn in it: the button may touch its foot.
            const Rect seen = *Sight::screenArea(*driver.find(kid));
            const Rect under = seen.intersection(button);
            EXPECT_LT(under.width * under.height, 0.05f * seen.width * seen.height) << kid;
        }
    }
}

// The arrow that points the pupil to the attendance book leaves the book's name readable, where it stood on it.
TEST(E142002064, TheArrowToTheBookLeavesItsNameClear) {
    Driver driver;
    toTheAttendanceBook(driver);
    const Ref<SkinnedMeshRenderer> book = driver.find("Interaction2")->getInChildren<SkinnedMeshRenderer>();
    ASSERT_TRUE(book && book->captionShown());
    // The name tag stands on the top of the book's box, its plate a seventh as high as the box is across.
    const Ref<Camera> camera = Camera::main();
    const Bounds box = book->bounds();
    const Vec3 low = camera->worldToScreen(Vec3(box.min().x, box.max().y, box.center.z));
    const Vec3 high = camera->worldToScreen(Vec3(box.max().x, box.max().y + box.size.length() * 0.14f, box.center.z));
    const auto arrow = Sight::screenArea(*driver.find("Arrow"));
    ASSERT_TRUE(arrow);
    EXPECT_FALSE(arrow->overlaps(Rect(low.x, low.y, high.x - low.x, high.y - low.y)));
}

/// The screen pixels that a model's picture spans, seen by the main camera: its box across the middle of its depth.
static Rect drawnArea(Node& model) {
    const Bounds box = model.getInChildren<SkinnedMeshRenderer>()->bounds();
    const Vec3 low = Camera::main()->worldToScreen(Vec3(box.min().x, box.min().y, box.center.z));
    const Vec3 high = Camera::main()->worldToScreen(Vec3(box.max().x, box.max().y, box.center.z));
    return Rect::between(Vec2(std::min(low.x, high.x), std::min(low.y, high.y)),
                         Vec2(std::max(low.x, high.x), std::max(low.y, high.y)));
}

// The attendance book floats beside the pupils of the old classroom, on the screen and in the viewer, where it covered
// the rightmost of the front rows.
TEST(E142002064, TheAttendanceBookCoversNoPupil) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "viewer" : "screen");
        Driver driver;
        viewer ? toTheAttendanceBookInTheViewer(driver) : toTheAttendanceBook(driver);
        const Rect book = drawnArea(*driver.find("Interaction2"));
        int pupils = 0;
        for (const Ref<Node>& kid : driver.find("Classroom/Class")->children()) {
            ++pupils;
            EXPECT_FALSE(drawnArea(*kid).overlaps(book)) << kid->name();
        }
        EXPECT_EQ(pupils, 15);
    }
}

// The attendance book stays behind in the classroom once gazed at, where it floated on over the playground before the
// front row and covered a name tag.
TEST(E142002064, TheAttendanceBookStaysInTheClassroom) {
    Driver driver;
    toTheAttendanceBook(driver);
    driver.gaze("Interaction2");
    driver.until("Playground", 8);
    driver.wait(2);
    EXPECT_FALSE(driver.isVisible("Interaction2"));
    driver.tap("Btn_Home");
    driver.until("Btn_Past", 5);
    driver.tap("Btn_Past");
    driver.until("Interaction2", 10);  // back with the classroom on the next visit
}

// The home letter's line stands clear above its button, where it sat on the button's top edge.
TEST(E142002064, TheLettersLineStandsClearOfItsButton) {
    Driver driver;
    driver.launch("e142002064");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Btn_Past", 20);
    driver.tap("Btn_Past");
    driver.until("Btn_Open", 25);
    const std::optional<Rect> line = Sight::screenArea(*driver.find("Letter/Text"));
    const std::optional<Rect> button = Sight::screenArea(*driver.find("Btn_Open"));
    ASSERT_TRUE(line && button);
    EXPECT_GE(line->y - button->max().y, 8) << "pixels between the line and the button";
}

// Over the playground no heading names the classroom: "1970년대의 교실" stayed up over the children at play.
TEST(E142002064, TheClassroomsHeadingStaysInTheClassroom) {
    Driver driver;
    toTheAttendanceBook(driver);
    EXPECT_TRUE(driver.isVisible("Shade"));
    driver.gaze("Interaction2");
    driver.until("Playground", 8);
    driver.wait(2);
    EXPECT_FALSE(driver.isVisible("Shade"));
}

// The tablet's page shows its questions alone: the button that opened it goes with the first view, where it stayed
// under them, at the gaze's point, and did nothing more.
TEST(E142002064, TheTabletsPageLeavesItsButtonBehind) {
    Driver driver;
    toTheAttendanceBook(driver);
    driver.gaze("Interaction2");
    driver.until("Btn_ToFuture", 15);
    driver.tap("Btn_ToFuture");
    driver.until("Btn_Tablet", 20);
    driver.tap("Btn_Tablet");
    driver.until("Btn_Fact_1", 20);
    EXPECT_FALSE(driver.isVisible("Btn_Tablet"));
    driver.tap("Btn_Fact_1");
    driver.until("Btn_Fact_2", 5);
    EXPECT_TRUE(driver.isVisible("Fact_1"));
}

// In the crowded classroom only the front row's name tags show, none on another: those of the rows behind lay piled on
// them.
TEST(E142002064, TheClassroomsNameTagsLieNotOnEachOther) {
    Driver driver;
    driver.launch("e142002064");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Btn_Past", 20);
    driver.tap("Btn_Past");
    driver.until("Classroom", 10);
    driver.wait(2);
    const Ref<Camera> camera = Camera::main();
    std::vector<Rect> tags;
    for (const Ref<SkinnedMeshRenderer>& kid : driver.find("Class")->getAllInChildren<SkinnedMeshRenderer>()) {
        if (kid->model()->caption.empty() || !kid->captionShown()) continue;
        // A stand-in's name tag stands on the top of its box, its plate a seventh as high as the box is across.
        const Bounds box = kid->bounds();
        const Vec3 low = camera->worldToScreen(Vec3(box.min().x, box.max().y, box.center.z));
        const Vec3 high =
            camera->worldToScreen(Vec3(box.max().x, box.max().y + box.size.length() * 0.14f, box.center.z));
        tags.push_back(Rect(low.x, low.y, high.x - low.x, high.y - low.y));
    }
    ASSERT_FALSE(tags.empty());
    for (size_t i = 0; i < tags.size(); ++i) {
        for (size_t j = i + 1; j < tags.size(); ++j) EXPECT_FALSE(tags[i].overlaps(tags[j])) << i << " and " << j;
    }
}

// On a small tablet the names of the crowded classroom's front row read, where they stood 10 to 11 px high.
TEST(E142002064, TheClassroomsNamesReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    driver.launch("e142002064");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Btn_Past", 20);
    driver.tap("Btn_Past");
    driver.until("Classroom", 10);
    driver.wait(3);
}

// On a small tablet the names of the crowds' front rows read as the pupil turns to the attendance book and then to the
// playground, on the screen and in each eye of the viewer, where the classroom's stood just under 12 px high in the
// viewer and the farther playground's 10 to 11 px on the screen.
TEST(E142002064, TheCrowdsNamesReadOnASmallTabletAsThePupilTurnsToTheBook) {
    const ScreenSize screen(1024, 600);
    for (const bool viewer : {false, true}) {
        Driver driver;
        driver.checksLetterSizes = true;
        if (viewer) {
            toTheAttendanceBookInTheViewer(driver);
        } else {
            toTheAttendanceBook(driver);
        }
        driver.gaze("Interaction2");
        driver.until("Playground", 8);
        driver.wait(2);
        driver.checkScreen();
    }
}

// On a small tablet the names of the two pupils in the future classroom read in each eye of the viewer as the pupil
// comes in from the playground, where they stood just under 12 px high.
TEST(E142002064, OnASmallTabletTheFutureClassroomsNamesReadInTheViewer) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    toTheAttendanceBookInTheViewer(driver);
    driver.gaze("Interaction2");
    driver.until("Playground", 8);
    app::phase_scene::gazeOnceRested(driver, "Btn_ToFuture", 15);
    driver.until("Desk_1", 10);
    driver.wait(3);
    driver.checkScreen();
}

// The menu below the eyes goes along into the ward, where it had stayed behind at home, out of sight and reach.
TEST(E142002064, TheMenuGoesAlongIntoTheWard) {
    Driver driver;
    enterTheVillageIn3D(driver);
    driver.until("bracelet", 90);
    driver.tap("Btn_Home");
    driver.until("Btn_Past", 5);
}

TEST(E142002064, LeavingTheVillageEarlyLeadsNowhere) {
    Driver driver;
    enterTheVillageIn3D(driver);
    driver.until("Kids", 5);
    driver.wait(3);
    driver.tap("Btn_Home");  // the village's timeline stops halfway
    driver.until("Btn_Past", 5);
    driver.wait(12);
    EXPECT_TRUE(driver.isVisible("Btn_Past")) << "no phase change followed";
}

}  // namespace vq::app::e142002064

namespace vq {

// The words of the main menu at the feet read in each eye of the viewer on a small tablet, the menu whole within each
// eye as the pupil looks down at it and off the middle of the view while the head rests.
TEST(E142002064Menu, TheViewersMainMenuReadsOnASmallTablet) {
    app::phase_scene::expectTheViewersMenuReadsOnEachScreen("e142002064");
}

// A pupil in the viewer who bows to the main menu and keeps the head down finds each next phase ahead and the menu at
// the same bow, and the lesson ahead, not the sky, as the head lifts.
TEST(E142002064Menu, EachPhaseChosenInTheViewerStartsAsBowedAsTheHead) {
    app::phase_scene::expectEachChoiceAsksTheSameBow("e142002064", {"Btn_Phase_2", "Btn_Phase_1", "Btn_Phase_2"});
}

}  // namespace vq

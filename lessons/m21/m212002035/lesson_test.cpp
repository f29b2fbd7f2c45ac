#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/drawn_record.h"
#include "frameworks/event_task/tour_test.h"
#include "lessons/m21/m212002035/issues.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m212002035 {

namespace {

/// A pupil who visits both places by touch (3D) or by gaze alone (VR).
class Resident : public event_task::TourPupilTest {
protected:
    void begin() {
        open("m212002035", inViewer());
        choose("Btn_Start");
    }
    bool at(const String& point) { return TourPupilTest::at("Player", point); }

    /// Opens each topic of the place and closes it again.
    void readTopics(const List<std::pair<String, String>>& topics) {
        for (const auto& [button, popup] : topics) {
            choose(button + "/Btn");
            driver.until(popup, 3);
            choose(popup + "/Window/Buttons/Btn_Close");
            EXPECT_FALSE(shown(popup));
        }
    }
};

class LocalIssues : public event_task::TourPupilTest {};

}  // namespace

TEST_P(Resident, VisitsBothPlacesReadsEveryTopicAndLeavesFromTheSquare) {
    begin();
    driver.until("Btn_StartSin2/Btn", 60);
    EXPECT_TRUE(at("PlayerTr_01"));
    EXPECT_TRUE(shown("Scene01"));
    EXPECT_FALSE(shown("Scene02"));
    choose("Btn_StartSin2/Btn");
    driver.waitFor([&] { return shown("Popup_02_00_Enter"); }, "the introduction of the high street", 10);
    EXPECT_TRUE(at("PlayerTr_02"));
    EXPECT_TRUE(shown("Scene02"));
    EXPECT_FALSE(shown("Scene01"));
    EXPECT_FALSE(shown("Btn_StartSin2")) << "the square's buttons went with the jump";
    readTopics({{"Btn_Sin2_BusManager", "Popup_02_01_BusManager"},
                {"Btn_Sin2_Poster", "Popup_02_02_Poster"},
                {"Btn_Sin2_Redevelopment", "Popup_02_03_Redevelopment"}});
    EXPECT_FALSE(shown("Popup_02_00_Enter"));

    choose("Btn_Sin2_Poster/Btn");
    choose("Popup_02_02_Poster/Window/Buttons/Btn_Hub");
    EXPECT_FALSE(shown("Popup_02_02_Poster")) << "a topic left open does not outlive the change of place";
    driver.until("Btn_StartSin3/Btn", 10);
    EXPECT_TRUE(at("PlayerTr_01"));
    choose("Btn_StartSin3/Btn");
    driver.waitFor([&] { return shown("Popup_03_00_Enter"); }, "the introduction of the district office", 15);
    EXPECT_TRUE(at("PlayerTr_03"));
    EXPECT_TRUE(shown("Scene03"));
    readTopics({{"Btn_Sin3_Poster", "Popup_03_01_Poster"},
                {"Btn_Sin3_Sns", "Popup_03_02_Sns"},
                {"Btn_Sin3_Employee", "Popup_03_03_Employee"}});

    choose("Btn_Exit");
    for (const char* away : {"exit_menu", "Btn_Sin3_Poster", "Btn_Sin3_Sns", "Btn_Sin3_Employee"}) {
        EXPECT_FALSE(shown(away)) << away << " is put away while the exit question shows";
    }
    choose("Btn_CloseNo");
    for (const char* back : {"exit_menu", "Btn_Sin3_Poster", "Btn_Sin3_Sns", "Btn_Sin3_Employee"}) {
        EXPECT_TRUE(shown(back)) << back << " is back once the question closes";
    }
    choose("Btn_Sin3_Sns/Btn");
    driver.until("Popup_03_02_Sns", 3);
    choose("Btn_Exit");
    EXPECT_FALSE(shown("Popup_03_02_Sns"));
    choose("Btn_CloseNo");
    EXPECT_TRUE(shown("Popup_03_02_Sns")) << "the topic that was open comes back with the buttons";
    choose("Btn_Exit");
    choose("Btn_CloseYes");
    driver.untilScene("Main");
    EXPECT_FALSE(Stereo::isActive());
}

// On a small tablet the board that names the place came to 10 pixels from where the pupil stands: it is read there
// now, as the pupil turns to it.
TEST_P(Resident, OnASmallTabletTheBoardNamingThePlaceIsLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    const auto readable = [&](const char* board) {
        driver.gaze(board);
        ASSERT_TRUE(driver.isVisible(board)) << board;
        EXPECT_GE(letterPixels(*driver.get<Text>(board)), 12) << board;
    };
    begin();
    driver.until("Btn_StartSin2/Btn", 60);
    readable("Lesson/Scene01/Board/Text");
}

// On a small tablet the title's line under its name came to 11 pixels, and its start button's word to under 12 in each
// eye of the viewer.
TEST_P(Resident, OnASmallTabletTheTitleIsLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    open("m212002035", inViewer());
    driver.until("Btn_Start", 10);
    for (const char* text : {"Group_Intro/Title/Content/Subtitle", "Btn_Start/Text"}) {
        ASSERT_TRUE(driver.isVisible(text)) << text;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
    }
}

// On a small tablet the names on the buttons of the square and of the high street came to 10 or 11 pixels from where
// the pupil stands, the lower button in front the smallest, seen from above.
TEST_P(Resident, OnASmallTabletTheTourButtonsAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    const auto readable = [&](const List<String>& buttons) {
        for (const String& button : buttons) {
            driver.gaze(button + "/Btn");
            ASSERT_TRUE(driver.isVisible(button + "/Btn/Text")) << button;
            EXPECT_GE(letterPixels(*driver.get<Text>(button + "/Btn/Text")), 12) << button;
        }
    };
    begin();
    driver.until("Btn_StartSin2/Btn", 60);
    readable({"Btn_StartSin2", "Btn_StartSin3"});
    choose("Btn_StartSin2/Btn");
    driver.until("Btn_Sin2_Poster/Btn", 30);
    readable({"Btn_Sin2_BusManager", "Btn_Sin2_Poster", "Btn_Sin2_Redevelopment"});
}

// The title's round decorations keep within its board, as they stood out past its edges in the air.
TEST_P(Resident, TheTitlesDecorationsKeepWithinItsBoard) {
    open("m212002035", inViewer());
    Sight::lookAgain();
    List<Ref<Node>> bubbles;
    for (int bubble = 1; bubble <= 4; ++bubble)
        bubbles.add(driver.find(formatText("Group_Intro/Title/Bubble_{0}", bubble)));
    EXPECT_EQ(outsideItsBoard(*driver.find("Group_Intro/Title"), bubbles), List<String>());
}

TEST_P(Resident, TheExitMenuKeepsWithinTheSides) { seesTheExitMenuWithinTheSides("m212002035", true); }

TEST_P(Resident, AtTheTitleTheExitQuestionStandsBeforeTheBoard) { declinesTheExitQuestionAtTheTitle("m212002035"); }

INSTANTIATE_TEST_SUITE_P(Modes, Resident, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "ByGaze" : "ByTouch"; });

TEST_F(LocalIssues, TheSquareAgainHasNoNarrationAndAJumpStartsTwoSecondsAfterItsFade) {
    startOnThePlainScreen("m212002035");
    driver.until("Btn_StartSin2/Btn", 60);
    const Ref<DovelGameManager> game = driver.get<DovelGameManager>("GameManager");
    EXPECT_EQ(game->playScenes, (List<bool>{true, false, false, false})) << "the first run is the square alone";
    game->ChangeStep(4);
    driver.wait(0.2f);
    EXPECT_GT(driver.get<CameraFade>("Main Camera")->cover(), 0.0f);
    driver.wait(1.7f);
    EXPECT_FALSE(driver.find("Btn_StartSin2")->activeInHierarchy());
    driver.wait(0.3f);
    EXPECT_TRUE(driver.find("Btn_StartSin2")->activeInHierarchy()) << "no narration and no delay before the buttons";
    EXPECT_FALSE(driver.get<AudioSource>("AudioSource_Main")->isPlaying());
}

// On a 4:3 tablet's screen the topics beside the middle of the high street open whole on the screen as the pupil
// touches their buttons, where the bus company's ran past the left side and lost the start of its lines.
TEST_F(LocalIssues, OnA43TabletsScreenTheTopicsBesideTheMiddleOpenWhole) {
    const ScreenSize screen(1024, 768);
    startOnThePlainScreen("m212002035");
    driver.until("Btn_StartSin2/Btn", 60);
    driver.tap("Btn_StartSin2/Btn");
    for (const char* topic : {"BusManager", "Redevelopment"}) {
        driver.until(String("Btn_Sin2_") + topic + "/Btn", 120);
        driver.tap(String("Btn_Sin2_") + topic + "/Btn");
        const String popup = String("Popup_02_0") + (topic == String("BusManager") ? "1_" : "3_") + topic;
        driver.until(popup + "/Window/Text", 3);
        Sight::lookAgain();
        EXPECT_EQ(outsideTheScreen(*driver.find(popup)), List<String>()) << popup;
        driver.tap(popup + "/Window/Buttons/Btn_Close");
    }
}

// What stands in each place stands on the ground or on what carries it: the bus stop's roof on its posts, the
// posters on their boards' legs, the big phone on its stand, where the roof, the boards and the phone hung in the air.
TEST_F(LocalIssues, NothingInThePlacesHangsInTheAir) {
    const auto floating = [&](const String& place) {
        const List<Ref<MeshRenderer>> parts = driver.find(place)->getAllInChildren<MeshRenderer>();
        std::vector<bool> carried(parts.size());
        for (int i = 0; i < parts.size(); ++i) carried[i] = parts[i]->bounds().min().y <= 0.03f;
        // What touches a carried part is carried too, until nothing more is.
        for (bool grew = true; grew;) {
            grew = false;
            for (int i = 0; i < parts.size(); ++i) {
                if (carried[i]) continue;
                Bounds reach = parts[i]->bounds();
                reach.size += Vec3(0.02f, 0.02f, 0.02f);
                for (int j = 0; j < parts.size() && !carried[i]; ++j)
                    if (carried[j] && reach.overlaps(parts[j]->bounds())) carried[i] = grew = true;
            }
        }
        List<String> hanging;
        for (int i = 0; i < parts.size(); ++i)
            if (!carried[i]) hanging.add(parts[i]->node().name());
        return hanging;
    };
    startOnThePlainScreen("m212002035");
    driver.until("Btn_StartSin2/Btn", 60);
    EXPECT_EQ(floating("Scene01"), List<String>());
    driver.tap("Btn_StartSin2/Btn");
    driver.until("Btn_Sin2_Poster/Btn", 60);
    EXPECT_EQ(floating("Scene02"), List<String>());
    driver.tap("Btn_Sin2_Poster/Btn");
    driver.tap("Popup_02_02_Poster/Window/Buttons/Btn_Hub");
    driver.until("Btn_StartSin3/Btn", 20);
    driver.tap("Btn_StartSin3/Btn");
    driver.until("Btn_Sin3_Sns/Btn", 60);
    EXPECT_EQ(floating("Scene03"), List<String>());
}

// On the plain screen the capture and exit buttons stand whole at the foot of the view at rest, below the buttons of
// the square and of the places, where the screen's edge cut them across their words.
TEST_F(LocalIssues, OnThePlainScreenTheExitMenuStandsWholeBelowThePlacesButtons) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        const auto whole = [&](const char* where) {
            Sight::lookAgain();
            ASSERT_TRUE(driver.isVisible("Btn_Exit")) << where;
            EXPECT_EQ(outsideTheScreen(*driver.find("exit_menu")), List<String>()) << where;
        };
        event_task::TourPupilTest::open(driver, "m212002035", false);
        driver.tap("Btn_Start");
        driver.until("Btn_StartSin2/Btn", 60);
        whole("at the square");
        driver.tap("Btn_StartSin2/Btn");
        driver.until("Btn_Sin2_Poster/Btn", 60);
        whole("on the high street");
        driver.tap("Btn_Sin2_Poster/Btn");
        driver.until("Popup_02_02_Poster/Window/Text", 3);
        whole("with a topic open");
    });
}

// In the viewer the eyes that chose a place rest where its button was as the place comes: no topic button lies there,
// where the bus company's and the district office clerk's came up under them, ready to be taken at the first stir.
TEST_F(LocalIssues, InTheViewerNoTopicComesWhereThePlaceWasChosen) {
    const auto chooseByGaze = [&](const String& button) {
        driver.waitFor([&] { return driver.find(button)->activeInHierarchy(); }, button, 120);
        driver.holdStill(Driver::stillSeconds);
        driver.gaze(button);
        driver.wait(2.3f);
    };
    open(driver, "m212002035", true);
    chooseByGaze("Btn_Start");
    struct Place {
        const char* button;
        List<String> topics;
        const char* middlePopup;  ///< the middle topic's, whose way back to the square the pupil takes
    };
    const Place places[] = {
        {"Btn_StartSin2", {"Btn_Sin2_BusManager", "Btn_Sin2_Poster", "Btn_Sin2_Redevelopment"}, "Popup_02_02_Poster"},
        {"Btn_StartSin3", {"Btn_Sin3_Poster", "Btn_Sin3_Sns", "Btn_Sin3_Employee"}, "Popup_03_02_Sns"},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.button);
        chooseByGaze(String(place.button) + "/Btn");
        for (const String& topic : place.topics)
            driver.waitFor([&] { return driver.find(topic)->activeInHierarchy(); }, topic, 60);
        driver.wait(0.5f);
        Sight::lookAgain();
        for (const String& topic : place.topics) EXPECT_EQ(onEyeMiddles(*driver.find(topic)), List<String>());
        chooseByGaze(place.topics[1] + "/Btn");
        chooseByGaze(String(place.middlePopup) + "/Window/Buttons/Btn_Hub");
    }
}

// In the viewer, asked from the exit menu that the pupil looks down to, the exit question stands whole in each eye as
// the eyes rest there, and neither answer lies where they rest: it stood straight ahead, past the top of each eye.
TEST_F(LocalIssues, InTheViewerTheExitQuestionStandsWholeBeforeTheEyesThatAskedIt) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        TourPupilTest::open(driver, "m212002035", true);
        driver.holdStill(Driver::stillSeconds);
        driver.gaze("Btn_Start");
        driver.wait(2.3f);
        driver.waitFor([&] { return driver.find("Btn_StartSin2/Btn")->activeInHierarchy(); }, "the square", 60);
        for (const char* where : {"at the square", "on the high street"}) {
            SCOPED_TRACE(where);
            driver.holdStill(Driver::stillSeconds);
            driver.gaze("Btn_Exit");
            driver.wait(2.3f);
            ASSERT_TRUE(driver.find("Group_PopupClose")->activeInHierarchy());
            driver.holdStill(Driver::stillSeconds);  // the answers wait for the eyes to go to one
            Sight::lookAgain();
            ASSERT_TRUE(driver.isVisible("Group_PopupClose/Window/Title"));
            EXPECT_EQ(outsideEachEye(*driver.find("Group_PopupClose")), List<String>());
            for (const char* answer : {"Btn_CloseNo", "Btn_CloseYes"})
                EXPECT_EQ(onEyeMiddles(*driver.find(answer)), List<String>()) << answer;
            driver.gaze("Btn_CloseNo");
            driver.wait(2.3f);
            EXPECT_FALSE(driver.find("Group_PopupClose")->activeInHierarchy());
            if (std::string_view(where) == "at the square") {
                driver.holdStill(Driver::stillSeconds);
                driver.gaze("Btn_StartSin2/Btn");
                driver.wait(2.3f);
                driver.waitFor([&] { return driver.find("Btn_Sin2_Poster/Btn")->activeInHierarchy(); }, "the street",
                               60);
            }
        }
    });
}

TEST_F(LocalIssues, AtTheNoticeTheExitQuestionStandsWithoutTheTitle) {
    asksAtTheNoticeWithTheTitleStillToCome("m212002035");
}

}  // namespace vq::app::m212002035

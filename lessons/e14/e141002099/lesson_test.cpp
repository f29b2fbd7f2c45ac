#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "frameworks/video_lobby/gaze_test.h"
#include "lessons/e14/e141002099/lesson.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/video_clock.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e141002099 {

namespace {

constexpr auto select = video_lobby::selectByGaze;

void untilState(Driver& driver, ContentStates state) {
    driver.waitFor([&] { return currentState() == state; }, enumName(state), 30);
}

/// From the map to a stop by its pin, once the map's pins are up.
void visit(Driver& driver, const String& stop, ContentStates state) {
    select(driver, "Map/ZoomBtn_" + stop);
    untilState(driver, state);
    EXPECT_TRUE(driver.isVisible("Pin_" + String(stop == "Ahng" ? "Yang" : stop)));
}

/// Opens a description by its zoom button and closes it again.
void openAndClose(Driver& driver, const String& name) {
    select(driver, "Descriptions/ZoomBtn_" + name);
    EXPECT_TRUE(driver.find("Des_" + name)->activeInHierarchy()) << name;
    select(driver, "Des_" + name + "/Btn_Close");
    EXPECT_FALSE(driver.find("Des_" + name)->activeInHierarchy()) << name;
}

/// Shown, whether or not it is in view.
bool isShown(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }

Color pinColor(Driver& driver, const String& stop) {
    return driver.get<Renderer>("Map/ZoomBtn_" + stop + "/pin")->material()->color();
}

void expectVideo(Driver& driver, const char* file, bool isPlaying) {
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
    EXPECT_TRUE(player->url().ends_with(String("/") + file)) << player->url();
    EXPECT_EQ(player->isPlaying(), isPlaying) << file;
}

class E141002099 : public testing::TestWithParam<bool> {};

TEST_P(E141002099, VisitsTheEightStopsByGazeAndTurnsTheNoteOver) {
    Driver driver;
    video_lobby::startInMode(driver, "e141002099", GetParam());
    driver.until("Pin", 3);
    untilState(driver, ContentStates::MAP);
    // The map narration comes first on the way from the lobby; the pins follow it.
    driver.wait(1.5f);
    EXPECT_FALSE(isShown(driver, "Map/ZoomBtn_Rindo"));
    expectVideo(driver, "e141002099_010.mp4", false);
    EXPECT_TRUE(isShown(driver, "GlobalButtons/Btn_Exit"));
    EXPECT_FALSE(isShown(driver, "GlobalButtons/Btn_GoFirst"));

    visit(driver, "Rindo", ContentStates::PLAY_RINDO);
    EXPECT_FALSE(driver.isVisible("Descriptions/ZoomBtn_Rindo"));
    openAndClose(driver, "Rindo");
    expectVideo(driver, "e141002099_012.mp4", false);
    select(driver, "GlobalButtons/Btn_GoFirst");
    untilState(driver, ContentStates::MAP);
    driver.waitFor([&] { return isShown(driver, "Map/ZoomBtn_Rindo"); }, "the map's pins", 2);
    EXPECT_EQ(pinColor(driver, "Rindo"), Color::red);

    // A stop of two turns red only once both its descriptions are open; the second shows the rain gauge at work.
    visit(driver, "Chuk", ContentStates::PLAY_CHUK);
    openAndClose(driver, "Chuk");
    select(driver, "GlobalButtons/Btn_GoFirst");
    driver.waitFor([&] { return isShown(driver, "Map/ZoomBtn_Chuk"); }, "the map's pins", 3);
    EXPECT_EQ(pinColor(driver, "Chuk"), Color::white);
    visit(driver, "Chuk", ContentStates::PLAY_CHUK);
    select(driver, "Descriptions/ZoomBtn_Chuk_Airplane");
    driver.wait(0.6f);
    EXPECT_TRUE(driver.isVisible("AirplanAni_Chuk"));
    select(driver, "Des_Chuk_Airplane/Btn_Close");

    // The sound button of a page mutes its narration and gives way to the other one.
    select(driver, "GlobalButtons/Btn_GoFirst");
    visit(driver, "Gan", ContentStates::PLAY_GAN);
    select(driver, "Descriptions/ZoomBtn_Gan");
    // Before the narration ends.
    video_lobby::selectAtOnce(driver, "Des_Gan/Btn_Sound_On");
    EXPECT_FALSE(SoundManager::Instance()->IsVolumeOn());
    EXPECT_TRUE(driver.isVisible("Des_Gan/Btn_Sound_Off"));
    video_lobby::selectAtOnce(driver, "Des_Gan/Btn_Sound_Off");
    EXPECT_TRUE(SoundManager::Instance()->IsVolumeOn());
    select(driver, "Des_Gan/Btn_Close");

    // Hyun's video runs on while the pupil reads; Ahng's never runs.
    select(driver, "GlobalButtons/Btn_GoFirst");
    visit(driver, "Hyun", ContentStates::PLAY_HYUN);
    driver.wait(1.5f);
    expectVideo(driver, "e141002099_028.mp4", true);
    openAndClose(driver, "Hyun");
    select(driver, "GlobalButtons/Btn_GoFirst");
    visit(driver, "Ahng", ContentStates::PLAY_AHNG);
    expectVideo(driver, "e141002099_022.mp4", false);
    openAndClose(driver, "Ahng");
    openAndClose(driver, "Ahng_Airplane");
    expectVideo(driver, "e141002099_022.mp4", false);

    for (const auto& [stop, state, withWorking] :
         {std::tuple{"Soo", ContentStates::PLAY_SOO, true}, std::tuple{"Ilsung", ContentStates::PLAY_ILSUNG, false}}) {
        select(driver, "GlobalButtons/Btn_GoFirst");
        visit(driver, stop, state);
        openAndClose(driver, stop);
        if (withWorking) openAndClose(driver, String(stop) + "_Airplane");
    }
    select(driver, "GlobalButtons/Btn_GoFirst");
    visit(driver, "Hon", ContentStates::PLAY_HON);
    openAndClose(driver, "Hon");
    EXPECT_FALSE(main().IsCompletedContentsMissionAll());

    // The twelfth description counts when it opens; the completion comes a second after it closes.
    select(driver, "Descriptions/ZoomBtn_Hon_Airplane");
    EXPECT_TRUE(main().IsCompletedContentsMissionAll());
    EXPECT_EQ(currentState(), ContentStates::PLAY_HON);
    select(driver, "Des_Hon_Airplane/Btn_Close");
    untilState(driver, ContentStates::MISSION_COMPLETED);
    EXPECT_FALSE(driver.isVisible("Completed/Btn_GoFirst"));
    driver.until("Completed/Btn_GoFirst", 5);
    EXPECT_TRUE(isShown(driver, "GlobalButtons/Btn_GoFirst"));

    select(driver, "Btn_Flip");
    EXPECT_FALSE(driver.find("Btn_Flip_Ulvo")->active());
    driver.wait(1);
    EXPECT_TRUE(driver.find("Btn_Flip_Ulvo")->active());
    EXPECT_NEAR(std::abs(driver.find("FlipUI_Ulvo_Des")->localEuler().y), 180, 0.5);

    // After the end the map is the map again, with every pin red, and descriptions count nothing more.
    select(driver, "Completed/Btn_GoFirst");
    untilState(driver, ContentStates::MAP);
    driver.waitFor([&] { return isShown(driver, "Map/ZoomBtn_Ahng"); }, "the map's pins", 3);
    for (const char* stop : {"Rindo", "Gan", "Chuk", "Soo", "Hyun", "Ilsung", "Hon", "Ahng"}) {
        EXPECT_EQ(pinColor(driver, stop), Color::red) << stop;
    }
    visit(driver, "Gan", ContentStates::PLAY_GAN);
    openAndClose(driver, "Gan");
    EXPECT_EQ(main().CurrentContentsMssion, ContentsMssion::GAN);
    driver.wait(1.5f);
    EXPECT_EQ(currentState(), ContentStates::PLAY_GAN);
    select(driver, "GlobalButtons/Btn_Exit");
    driver.untilScene("Main");
}

// At the map on a small tablet the letters of its title were drawn under 12 px high in each eye of the viewer.
TEST(E141002099Map, TheMapTitleCanBeRead) { video_lobby::expectTheMapTitleCanBeRead("e141002099"); }

/// Each stop's film that plays as the pupil arrives shows its running clock uncovered as it starts, on a wide phone, a
/// small tablet and a long phone, on the screen and in the viewer, a little above or below where the pupil's eyes rest
/// on the pin that chose it, where in the viewer the statue's, the rain gauge's, the armillary's and the water gauge's
/// stood past the edge of each eye.
TEST_P(E141002099, EachFilmsClockShowsUncoveredAsItStarts) {
    onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        video_lobby::startInMode(driver, "e141002099", GetParam());
        untilState(driver, ContentStates::MAP);
        for (const auto [stop, state] :
             {std::pair("Rindo", ContentStates::PLAY_RINDO), std::pair("Chuk", ContentStates::PLAY_CHUK),
              std::pair("Gan", ContentStates::PLAY_GAN), std::pair("Soo", ContentStates::PLAY_SOO),
              std::pair("Hyun", ContentStates::PLAY_HYUN), std::pair("Ilsung", ContentStates::PLAY_ILSUNG),
              std::pair("Ahng", ContentStates::PLAY_AHNG), std::pair("Hon", ContentStates::PLAY_HON)}) {
            driver.waitFor([&] { return isShown(driver, String("Map/ZoomBtn_") + stop); }, "the map's pins", 30);
            visit(driver, stop, state);
            driver.wait(0.5f);
            const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
            if (player->isPlaying()) expectTheClockUncovered(driver, *player, stop);
            select(driver, "GlobalButtons/Btn_GoFirst");
            untilState(driver, ContentStates::MAP);
        }
    });
}

/// At each stop, the pupil who looks straight ahead again once the pin has chosen it chooses nothing in a still look:
/// the zoom button of a stop of one description stood straight ahead, and opened its page by itself.
TEST_P(E141002099, AStillLookAheadAtEachStopChoosesNothing) {
    Driver driver;
    video_lobby::startInMode(driver, "e141002099", GetParam());
    untilState(driver, ContentStates::MAP);
    for (const auto [stop, state] :
         {std::pair("Rindo", ContentStates::PLAY_RINDO), std::pair("Gan", ContentStates::PLAY_GAN),
          std::pair("Chuk", ContentStates::PLAY_CHUK), std::pair("Soo", ContentStates::PLAY_SOO),
          std::pair("Hyun", ContentStates::PLAY_HYUN), std::pair("Ilsung", ContentStates::PLAY_ILSUNG),
          std::pair("Hon", ContentStates::PLAY_HON), std::pair("Ahng", ContentStates::PLAY_AHNG)}) {
        driver.waitFor([&] { return isShown(driver, String("Map/ZoomBtn_") + stop); }, "the map's pins", 30);
        visit(driver, stop, state);
        driver.waitFor([&] { return isShown(driver, String("Descriptions/ZoomBtn_") + stop); }, "the zoom button", 30);
        video_lobby::restHead(driver);
        driver.holdStill(Driver::stillSeconds);
        EXPECT_FALSE(isShown(driver, String("Des_") + stop)) << stop;
        select(driver, "GlobalButtons/Btn_GoFirst");
        untilState(driver, ContentStates::MAP);
    }
}

INSTANTIATE_TEST_SUITE_P(, E141002099, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheViewer" : "OnTheScreen"; });

/// In the viewer a description and a working's caption keep to each eye: they turn with the stop, so that turning
/// the head does not bring a cut edge back.
TEST(E141002099Viewer, TheDescriptionsKeepWithinEachEye) {
    Driver driver;
    video_lobby::startInMode(driver, "e141002099", true);
    untilState(driver, ContentStates::MAP);
    driver.waitFor([&] { return isShown(driver, "Map/ZoomBtn_Ahng"); }, "the map's pins", 10);
    visit(driver, "Ahng", ContentStates::PLAY_AHNG);
    const auto expectWithinEachEye = [&](const String& panel) {
        driver.wait(1);
        const std::vector<DrawnShape> shapes = DrawnRecord::of(*driver.get<Image>(panel));
        ASSERT_EQ(shapes.size(), 2u) << panel << " in both eyes";
        for (const DrawnShape& shape : shapes) {
            EXPECT_GE(shape.whole.x, shape.picture.x) << panel;
            EXPECT_LE(shape.whole.x + shape.whole.width, shape.picture.x + shape.picture.width) << panel;
        }
    };
    select(driver, "Descriptions/ZoomBtn_Ahng");
    expectWithinEachEye("Des_Ahng");
    select(driver, "Des_Ahng/Btn_Close");
    select(driver, "Descriptions/ZoomBtn_Ahng_Airplane");
    expectWithinEachEye("Des_Ahng_Airplane/Caption/Text");
}

/// Each working plays above its caption, on the screen and in the viewer: the armillary sphere's rings and the water
/// gauge's pillar came down over the caption's title, which the pupil could not read while they turned or rose.
TEST(E141002099Workings, EachPlaysAboveItsCaption) {
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        Driver driver;
        video_lobby::startInMode(driver, "e141002099", isHMD);
        untilState(driver, ContentStates::MAP);
        driver.waitFor([&] { return isShown(driver, "Map/ZoomBtn_Ahng"); }, "the map's pins", 10);
        for (const auto& [stop, state] :
             {std::pair{"Chuk", ContentStates::PLAY_CHUK}, std::pair{"Soo", ContentStates::PLAY_SOO},
              std::pair{"Hon", ContentStates::PLAY_HON}, std::pair{"Ahng", ContentStates::PLAY_AHNG}}) {
            visit(driver, stop, state);
            select(driver, "Descriptions/ZoomBtn_" + String(stop) + "_Airplane");
            const Ref<Node> working = driver.find("AirplanAni_" + String(stop));
            driver.until(working, 2);
            // A whole turn of the longest working, a look every half second.
            for (int look = 0; look < 12; ++look) {
                driver.wait(0.5f);
                Sight::lookAgain();
                const std::optional<Rect> drawn = Sight::screenArea(*working);
                ASSERT_TRUE(drawn) << stop;
                for (const char* part : {"Title", "Text"}) {
                    const std::optional<Rect> words =
                        Sight::screenArea(*driver.find("Des_" + String(stop) + "_Airplane/Caption/" + part));
                    ASSERT_TRUE(words) << stop << ' ' << part;
                    EXPECT_FALSE(drawn->overlaps(*words))
                        << stop << "'s working lies on its caption's " << part << " at " << look * 0.5f + 0.5f << " s";
                }
            }
            select(driver, "Des_" + String(stop) + "_Airplane/Btn_Close");
            select(driver, "GlobalButtons/Btn_GoFirst");
            untilState(driver, ContentStates::MAP);
            driver.waitFor([&] { return isShown(driver, "Map/ZoomBtn_Ahng"); }, "the map's pins", 3);
        }
    }
}

/// With a working open, its close button stands clear of the caption above it and its name clear of the way back to
/// the map below, on the screen and in each eye of the viewer: the home button lay over the name "닫기".
TEST(E141002099Workings, TheCloseButtonStandsBetweenTheCaptionAndTheWayBack) {
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        Driver driver;
        video_lobby::startInMode(driver, "e141002099", isHMD);
        untilState(driver, ContentStates::MAP);
        driver.waitFor([&] { return isShown(driver, "Map/ZoomBtn_Chuk"); }, "the map's pins", 10);
        visit(driver, "Chuk", ContentStates::PLAY_CHUK);
        select(driver, "Descriptions/ZoomBtn_Chuk_Airplane");
        driver.wait(1);
        const auto inEachEye = [&](const String& name) { return areaInEachEye(*driver.find(name)); };
        const auto caption = inEachEye("Des_Chuk_Airplane/Caption"), close = inEachEye("Des_Chuk_Airplane/Btn_Close");
        const auto name = inEachEye("Des_Chuk_Airplane/Btn_Close/Button/Caption");
        const auto home = inEachEye("GlobalButtons/Btn_GoFirst");
        ASSERT_EQ(name.size(), isHMD ? 2u : 1u);
        for (const auto& [eye, words] : name) {
            EXPECT_FALSE(words.overlaps(home.at(eye))) << "the home button lies on the close button's name";
            EXPECT_FALSE(close.at(eye).overlaps(caption.at(eye))) << "the close button lies on the caption";
        }
    }
}

/// The lobby's pin leaves with its clouds: it stood on, straight ahead behind the map's pins and the stops' buttons.
TEST(E141002099Lobby, ThePinLeavesWithTheClouds) {
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        Driver driver;
        video_lobby::startInMode(driver, "e141002099", isHMD);
        const Ref<Node> pin = driver.find("Pin");
        driver.until(pin, 3);
        untilState(driver, ContentStates::MAP);
        driver.waitFor([&] { return isShown(driver, "Map/ZoomBtn_Rindo"); }, "the map's pins", 10);
        driver.turn(0, 0);
        EXPECT_FALSE(driver.isVisible(pin)) << "at the map";
        driver.checksScreen = Driver::ScreenChecks::Always;
        visit(driver, "Rindo", ContentStates::PLAY_RINDO);
        driver.waitFor([&] { return isShown(driver, "Descriptions/ZoomBtn_Rindo"); }, "the zoom button", 3);
        driver.turn(0, 0);
        EXPECT_FALSE(driver.isVisible(pin)) << "at a stop";
    }
}

/// Back to the map with the twelfth description still open: the map leads straight on to the completion.
TEST(E141002099Completion, TheMapLeadsOnToTheCompletionWhenTheLastDescriptionIsLeftOpen) {
    Driver driver;
    video_lobby::startInMode(driver, "e141002099", false);
    untilState(driver, ContentStates::MAP);
    for (int mission = 0; mission < int(ContentsMssion::MAX_COUNT) - 1; ++mission) {
        main().AddCompletedContentsMission(ContentsMssion(mission));
    }
    driver.waitFor([&] { return isShown(driver, "Map/ZoomBtn_Ahng"); }, "the map's pins", 10);
    visit(driver, "Ahng", ContentStates::PLAY_AHNG);
    select(driver, "Descriptions/ZoomBtn_Ahng_Airplane");
    select(driver, "GlobalButtons/Btn_GoFirst");
    untilState(driver, ContentStates::MISSION_COMPLETED);
    EXPECT_FALSE(isShown(driver, "Map/ZoomBtn_Ahng"));
    EXPECT_FALSE(driver.isVisible("Des_Ahng_Airplane"));
    driver.until("Completed/Btn_GoFirst", 5);
    // The sight still rests low, where the way back to the map was: the completion stays.
    driver.wait(4);
    EXPECT_EQ(currentState(), ContentStates::MISSION_COMPLETED);
    // Looked up, the sight works again at once.
    select(driver, "Btn_Flip");
    EXPECT_FALSE(driver.find("Btn_Flip_Ulvo")->active());
}

}  // namespace
// On a small tablet, on the screen and in each eye of the viewer, the global buttons' captions below the view read as
// the pupil looks down to them at the map and at a stop: the exit's stood 11 pixels high.
TEST(E141002099Map, TheGlobalButtonsCaptionsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        Driver driver;
        video_lobby::startInMode(driver, "e141002099", isHMD);
        untilState(driver, ContentStates::MAP);
        driver.waitFor([&] { return isShown(driver, "Map/ZoomBtn_Rindo"); }, "the map's pins", 10);
        const auto readable = [&](const String& button) {
            driver.gaze(button + "/Button/Caption");
            EXPECT_GE(letterPixels(*driver.get<Text>(button + "/Button/Caption/Text")), ScreenCheck::smallestLetters)
                << button;
        };
        driver.checksScreen = Driver::ScreenChecks::Always;
        readable("GlobalButtons/Btn_Exit");
        visit(driver, "Rindo", ContentStates::PLAY_RINDO);
        readable("GlobalButtons/Btn_GoFirst");
        readable("GlobalButtons/Btn_Exit");
    }
}

// At a stop, on the screen and in the viewer, the caption of the way back to the map stands clear above the exit
// button below it as the pupil looks down to either: since the buttons grew, the exit's circle lay over its lower half.
TEST(E141002099Map, TheWayBacksCaptionStandsClearOfTheExit) {
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        Driver driver;
        video_lobby::startInMode(driver, "e141002099", isHMD);
        untilState(driver, ContentStates::MAP);
        driver.waitFor([&] { return isShown(driver, "Map/ZoomBtn_Rindo"); }, "the map's pins", 10);
        visit(driver, "Rindo", ContentStates::PLAY_RINDO);
        for (const char* look : {"GlobalButtons/Btn_GoFirst/Button/Caption", "GlobalButtons/Btn_Exit/Button"}) {
            driver.gaze(look);
            Sight::lookAgain();
            const std::optional<Rect> caption =
                Sight::screenArea(*driver.find("GlobalButtons/Btn_GoFirst/Button/Caption"));
            const std::optional<Rect> exit = Sight::screenArea(*driver.find("GlobalButtons/Btn_Exit/Button"));
            ASSERT_TRUE(caption && exit) << look;
            EXPECT_GT(caption->y, exit->max().y) << look;
        }
    }
}

// On a small tablet, on the screen and in each eye of the viewer, the lobby's sign reads all along its flight out of
// the clouds, where it came from afar 4 to 11 pixels high, and the completion's buttons read as the pupil looks at
// each, where they stood 11 pixels high.
TEST(E141002099SmallTablet, TheLobbysSignAndTheCompletionsButtonsRead) {
    const ScreenSize screen(1024, 600);
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        Driver driver;
        video_lobby::startInMode(driver, "e141002099", isHMD);
        Text& sign = *driver.get<Text>("Flight/GdoInCamera/Banner/Text");
        float smallest = 0;
        driver.waitFor(
            [&] {
                Sight::lookAgain();
                const float pixels = letterPixels(sign);
                if (pixels > 0 && (smallest == 0 || pixels < smallest)) smallest = pixels;
                return currentState() == ContentStates::MAP;
            },
            "the map", 30);
        EXPECT_GE(smallest, ScreenCheck::smallestLetters) << "the lobby's sign";

        for (int mission = 0; mission < int(ContentsMssion::MAX_COUNT) - 1; ++mission) {
            main().AddCompletedContentsMission(ContentsMssion(mission));
        }
        driver.waitFor([&] { return isShown(driver, "Map/ZoomBtn_Ahng"); }, "the map's pins", 10);
        visit(driver, "Ahng", ContentStates::PLAY_AHNG);
        select(driver, "Descriptions/ZoomBtn_Ahng_Airplane");
        // The working's close button, made smaller to stand between the caption and the way back, still names itself
        // in letters that read.
        driver.gaze("Des_Ahng_Airplane/Btn_Close/Button/Caption");
        EXPECT_GE(letterPixels(*driver.get<Text>("Des_Ahng_Airplane/Btn_Close/Button/Caption/Text")),
                  ScreenCheck::smallestLetters)
            << "the working's close button";
        select(driver, "Des_Ahng_Airplane/Btn_Close");
        untilState(driver, ContentStates::MISSION_COMPLETED);
        driver.until("Completed/Btn_GoFirst", 5);
        for (const char* button : {"Btn_Flip_Ulvo/Btn_Flip", "Btn_Speacker", "Completed/Btn_GoFirst"}) {
            driver.gaze(String(button) + "/Button/Caption");
            EXPECT_GE(letterPixels(*driver.get<Text>(String(button) + "/Button/Caption/Text")),
                      ScreenCheck::smallestLetters)
                << button;
        }
    }
}

}  // namespace vq::app::e141002099

namespace vq::app::e141002099 {
namespace {

// The mode screen's note keeps "VR 안경에" on one line, where "VR" stood alone at the end of the first; and the gaze
// pointer waits for the lobby, where its dot stood on the note's words with nothing to choose by gaze.
TEST(E141002099ModeScreen, TheNoteKeepsVrWithTheViewer) {
    Driver driver;
    video_lobby::expectTheModeScreenReadWhole(driver, "e141002099");
}

}  // namespace
}  // namespace vq::app::e141002099

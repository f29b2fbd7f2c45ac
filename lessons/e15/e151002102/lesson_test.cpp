#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "engine/ui/graphic.h"
#include "frameworks/video_lobby/gaze_test.h"
#include "lessons/e15/e151002102/lesson.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/video_clock.h"

namespace vq::app::e151002102 {

namespace {

constexpr auto select = video_lobby::selectByGaze;

/// The narration that the pupil hears now, if any.
bool narrating(Driver& driver, const char* clip) {
    const Ref<AudioSource> voice = driver.get<AudioSource>("Main");
    return voice->isPlaying() && voice->clip() && voice->clip()->name() == clip;
}

void expectVideo(Driver& driver, const char* file) {
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(player->url().ends_with(String("/") + file)) << player->url();
    EXPECT_TRUE(Files::exists(player->url()));
}

/// Chooses a coast and waits through the clouds and the flight until its video plays with its pin in the bar.
void flyTo(Driver& driver, const char* name, const char* pin, const char* file) {
    select(driver, String("Lobby/") + name);
    driver.waitFor([&] { return driver.get<VideoPlayer>("Video")->isPlaying(); }, file, 5);
    expectVideo(driver, file);
    EXPECT_TRUE(driver.isVisible(pin)) << pin;
    for (const char* other : {"Pin_East", "Pin_West", "Pin_South"}) {
        if (String(other) != pin) EXPECT_FALSE(driver.isVisible(other)) << other;
    }
    EXPECT_FALSE(driver.find("Lobby/east")->activeInHierarchy());
    EXPECT_TRUE(driver.find("GlobalButtons/Btn_GoFirst")->activeInHierarchy());
}

/// Waits for the video's end and the lobby that follows it.
void watchToTheEnd(Driver& driver) {
    driver.waitFor([&] { return driver.find("Lobby/east")->activeInHierarchy(); }, "the lobby", 30);
    EXPECT_FALSE(driver.isVisible("UI_Navi"));
}

class E151002102 : public testing::TestWithParam<bool> {};

TEST_P(E151002102, WatchesTheThreeCoastsByGazeAndLeaves) {
    const bool isHMD = GetParam();
    Driver driver;
    video_lobby::startInMode(driver, "e151002102", isHMD);
    EXPECT_EQ(main().GetCurrentContentState(), ContentStates::LOBBY);
    EXPECT_TRUE(narrating(driver, "07"));
    EXPECT_FALSE(driver.find("GlobalButtons/Btn_GoFirst")->activeInHierarchy());

    // Back to the lobby in mid-video: the coast stays unseen.
    flyTo(driver, "east", "Pin_East", "e151002102_east.mp4");
    select(driver, "GlobalButtons/Btn_GoFirst");
    EXPECT_TRUE(driver.find("Lobby/east")->activeInHierarchy());
    EXPECT_FALSE(driver.find("Des_east")->activeInHierarchy());
    EXPECT_FALSE(driver.get<VideoPlayer>("Video")->isPlaying());
    EXPECT_FALSE(narrating(driver, "07"));

    // The other button clicks and does nothing more.
    flyTo(driver, "east", "Pin_East", "e151002102_east.mp4");
    select(driver, "GlobalButtons/Btn_GoBefore");
    EXPECT_TRUE(driver.get<VideoPlayer>("Video")->isPlaying());
    watchToTheEnd(driver);
    EXPECT_TRUE(driver.find("Des_east")->activeInHierarchy());
    EXPECT_EQ(driver.find("Main Camera")->localPosition(), Vec3());

    flyTo(driver, "west", "Pin_West", "e151002102_west.mp4");
    watchToTheEnd(driver);
    EXPECT_FALSE(narrating(driver, "18"));
    flyTo(driver, "south", "Pin_South", "e151002102_south.mp4");
    watchToTheEnd(driver);
    for (const char* description : {"Des_east", "Des_west", "Des_south"}) {
        EXPECT_TRUE(driver.isVisible(description)) << description;
    }
    EXPECT_TRUE(narrating(driver, "18"));

    // A coast seen again adds nothing, and the closing narration is not heard a second time.
    flyTo(driver, "east", "Pin_East", "e151002102_east.mp4");
    watchToTheEnd(driver);
    EXPECT_FALSE(narrating(driver, "18"));
    EXPECT_FALSE(narrating(driver, "07"));

    select(driver, "GlobalButtons/Btn_Exit");
    driver.untilScene("Main");
}

/// Each coast's film shows its running clock uncovered as it starts, on a wide phone, a small tablet and a long phone,
/// on the screen and in the viewer, below the coast that the pupil chose by looking at it, where the east coast's clock
/// stood past the right edge of the view and in the viewer the south coast's past the right edge of each eye.
TEST_P(E151002102, EachCoastsClockShowsUncoveredAsItStarts) {
    onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        video_lobby::startInMode(driver, "e151002102", GetParam());
        for (const auto [coast, pin, file] : {std::tuple("east", "Pin_East", "e151002102_east.mp4"),
                                              std::tuple("west", "Pin_West", "e151002102_west.mp4"),
                                              std::tuple("south", "Pin_South", "e151002102_south.mp4")}) {
            flyTo(driver, coast, pin, file);
            driver.wait(0.5f);
            expectTheClockUncovered(driver, *driver.get<VideoPlayer>("Video"), coast);
            select(driver, "GlobalButtons/Btn_GoFirst");
        }
    });
}

// A finger that moves on the screen until the ring fills and is lifted then moved before the choice: the button under
// the eyes that rest there waits for them to move onto it again.
TEST(E151002102Lobby, AFingerThatMovedUntilTheChoiceDoesNotChooseAgain) {
    Driver driver;
    video_lobby::startInMode(driver, "e151002102", true);
    flyTo(driver, "east", "Pin_East", "e151002102_east.mp4");
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("GlobalButtons/Btn_GoBefore");
    const int64_t choices = GazeOnset::choices();
    Vec2 finger = Screen::size() * 0.5f;
    InputFeed::press(0, finger);
    driver.step();
    for (int frame = 0; GazeOnset::choices() == choices && frame < 180; ++frame) {
        finger.x += frame % 2 ? 3 : -3;
        InputFeed::move(0, finger);
        driver.step();
    }
    ASSERT_EQ(GazeOnset::lastChoice(), "GlobalButtons/Btn_GoBefore");
    InputFeed::release(0, finger);
    driver.holdStill(Driver::stillSeconds);
    EXPECT_EQ(GazeOnset::choices(), choices + 1);
}

/// Where an eye saw the description's card, without its soft shadow.
std::optional<Rect> cardIn(Driver& driver, const char* description, Eye eye) {
    for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Graphic>(description))) {
        if (shape.eye == eye && shape.alpha > 0.05f) return shape.solid ? shape.fill : shape.area;
    }
    return std::nullopt;
}

// The descriptions of the west and the south coast, seen one after the other, stand side by side under their
// buttons: in the viewer each eye sees both cards, apart, while the eyes rest between them.
TEST(E151002102Lobby, TheDescriptionsOfTwoCoastsSeenStandApart) {
    onEachScreen({{1920, 1200}, {2048, 1536}, {1280, 720}}, [](Driver& driver, int, int) {
        video_lobby::startInMode(driver, "e151002102", true);
        flyTo(driver, "west", "Pin_West", "e151002102_west.mp4");
        watchToTheEnd(driver);
        flyTo(driver, "south", "Pin_South", "e151002102_south.mp4");
        watchToTheEnd(driver);
        driver.gaze("Des_west");
        driver.turn(-16, 0);  // back towards the south, on the west's left
        Sight::lookAgain();
        for (const Eye eye : {Eye::Left, Eye::Right}) {
            const std::optional<Rect> west = cardIn(driver, "Des_west", eye), south = cardIn(driver, "Des_south", eye);
            ASSERT_TRUE(west && south) << "an eye misses a card";
            EXPECT_FALSE(west->overlaps(*south))
                << "the west card ends at " << west->max().x << ", the south one starts at " << south->x;
        }
    });
}

// On a small tablet, on the screen and in each eye of the viewer, the buttons below the view during a video are named
// in letters large enough to read as the eyes look down to each of them: the farthest's name was under 12 pixels.
TEST_P(E151002102, NamesTheButtonsBelowTheVideoLargeEnoughOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    video_lobby::startInMode(driver, "e151002102", GetParam());

    select(driver, "Lobby/east");
    driver.waitFor([&] { return driver.get<VideoPlayer>("Video")->isPlaying(); }, "the video", 5);
    video_lobby::expectTheButtonsBelowTheVideoRead(driver);
}

// On the smallest tablet, on the screen and in each eye of the viewer, the description of a coast seen reads large
// enough as the pupil looks at it: the east coast's stood under 12 pixels high.
TEST_P(E151002102, TheDescriptionOfACoastSeenReadsOnTheSmallestTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    video_lobby::startInMode(driver, "e151002102", GetParam());
    flyTo(driver, "east", "Pin_East", "e151002102_east.mp4");
    watchToTheEnd(driver);
    driver.wait(1);
    driver.gaze("Des_east");
    driver.step();
    for (const char* text : {"Des_east/Title", "Des_east/Text"}) {
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
    }
    Sight::lookAgain();
    for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, "Des_")) << fault;
}

// Facing the south coast, the pupil finds the east coast on the left and the west on the right, and the view flies
// towards the coast chosen, where it flew off the other way, away from the button chosen.
TEST_P(E151002102, TheViewFliesTowardsTheCoastChosen) {
    for (const char* coast : {"east", "west"}) {
        SCOPED_TRACE(coast);
        Driver driver;
        video_lobby::startInMode(driver, "e151002102", GetParam());
        const String button = String("Lobby/") + coast;
        driver.waitFor([&] { return driver.find(button)->activeInHierarchy(); }, button, 60);
        driver.holdStill(Driver::stillSeconds);
        driver.gaze(button);
        const Ref<Node> camera = driver.find("Main Camera");
        const Vec3 start = camera->position();
        driver.waitFor([&] { return camera->position() != start; }, "the flight", 3);
        driver.wait(0.4f);
        // Across the way ahead, to the chosen coast's side.
        const float side = driver.find(button)->position().x - start.x, moved = camera->position().x - start.x;
        EXPECT_GT(side * moved, 0) << "the button at " << side << ", the view moved by " << moved;
        EXPECT_GT(std::abs(moved), 0.3f);
    }
}

// The mode screen's words read whole, the gaze pointer away from the middle of its note, where its dot stood on
// "바닷가가" with nothing to choose by gaze before the mode; and "VR" stays with "안경에". The pointer comes with the
// lobby.
TEST_P(E151002102, TheModeScreenReadsWholeAndThePointerComesWithTheLobby) {
    Driver driver;
    driver.launch("e151002102");
    driver.until("btn_Start", 30);
    EXPECT_FALSE(driver.isVisible("GazePointer"));
    driver.tap("btn_Start");
    driver.until("어떻게 볼까요?");
    EXPECT_FALSE(driver.isVisible("GazePointer"));
    const Ref<Text> note = driver.get<Text>("UI_Mode/Window/Text");
    const std::string words = note->text();
    for (const auto& line : note->layout().lines()) {
        const std::string_view shown = std::string_view(words).substr(line.firstByte, line.endByte - line.firstByte);
        EXPECT_FALSE(shown.find("VR") != shown.npos && shown.find("안경에") == shown.npos) << shown;
    }
    driver.tap(GetParam() ? "btn_HMD" : "btn_Normal");
    driver.waitFor([&] { return driver.find("Lobby/east")->activeInHierarchy(); }, "the lobby", 30);
    EXPECT_TRUE(driver.isVisible("GazePointer"));
}

// While each coast's film plays, on a small tablet and a wide phone, on the screen and in each eye of the viewer, the
// navigation map names no place in letters too small to read: the seas' names painted on it stood 2 to 6 pixels high.
TEST_P(E151002102, TheNavigationMapNamesNothingTooSmallToRead) {
    onEachScreen({{1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        video_lobby::startInMode(driver, "e151002102", GetParam());
        for (const auto [coast, pin, file] : {std::tuple("east", "Pin_East", "e151002102_east.mp4"),
                                              std::tuple("west", "Pin_West", "e151002102_west.mp4"),
                                              std::tuple("south", "Pin_South", "e151002102_south.mp4")}) {
            SCOPED_TRACE(coast);
            flyTo(driver, coast, pin, file);
            Sight::lookAgain();
            const Ref<Image> map = driver.get<Image>("UI_Navi/Navi_Map");
            const std::vector<DrawnShape> shown = DrawnRecord::of(*map);
            ASSERT_EQ(shown.size(), GetParam() ? 2u : 1u) << "the map in sight";
            const float height = map->sprite()->paintedSize().y;
            for (const auto& [name, ink] : paintedTexts(*map->sprite())) {
                for (const DrawnShape& shape : shown) EXPECT_GE(ink.height * shape.whole.height / height, 11) << name;
            }
            select(driver, "GlobalButtons/Btn_GoFirst");
        }
    });
}

// In the viewer on a 4:3 tablet the buttons below the view do not stay behind as the view flies to a coast, where they
// shrank to 1 pixel before the video began.
TEST(E151002102Viewer, TheButtonsBelowTheViewDoNotStayBehindInTheFlight) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    video_lobby::startInMode(driver, "e151002102", true);
    video_lobby::expectTheButtonsBelowTheViewKeptOffTheFlight(driver, "Lobby/east");
}

INSTANTIATE_TEST_SUITE_P(, E151002102, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheViewer" : "OnTheScreen"; });

// The catalogue's card and previews draw the lesson's own scenes, each preview with its words on the tag at its foot,
// where emoji stood for them.
TEST(E151002102Lobby, TheCardAndPreviewsDrawTheLessonsScenes) {
    Driver driver;
    expectDrawnPreviews(driver, "e151002102", 3, {{0, ""}, {1, ""}, {2, ""}});
    drawnThumbnail("Thumbnail/SO/e151002102");
}

/// A region list of the scene shorter than the coasts: the missing entry is none, and the lobby goes on.
TEST(E151002102Lobby, TakesAMissingEntryAsNone) {
    Driver driver;
    driver.launch("e151002102");
    driver.until("btn_Start", 30);
    UI_VR_Lobby& lobby = e151002102::lobby();
    lobby.Description.removeAt(2);
    lobby.isClear = {true, true, true};
    lobby.ShowBt();
    EXPECT_TRUE(driver.find("Des_west")->active());
    EXPECT_FALSE(driver.find("Des_south")->active());
    lobby.btn_gazes.removeAt(2);
    lobby.selectIndex = 2;
    lobby.ShowCloud();
    EXPECT_FALSE(lobby.selectObject);
    canvas().UI_Navi_Pin_List.removeAt(2);
    canvas().ShowNavi(2);
    EXPECT_TRUE(driver.isVisible("UI_Navi"));
}

// With the head at rest in the lobby, on the screen and in the viewer, the reticle lies on no coast: the south coast
// stood straight ahead, under it, where its ring would not fill until the eyes had left it and come back.
TEST(E151002102Lobby, TheReticleAtRestLiesOnNoCoast) {
    for (const bool isHMD : {false, true}) {
        onEachScreen({{1600, 720}, {2732, 2048}}, [isHMD](Driver& driver, int, int) {
            SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
            video_lobby::startInMode(driver, "e151002102", isHMD);
            driver.until("Lobby/south", 30);
            driver.holdStill(1);
            const Node& camera = Camera::main()->node();
            const RayHit hit = Physics::raycast(Ray(camera.position(), camera.forward()));
            EXPECT_FALSE(hit.node && hit.node->path().starts_with("Lobby/")) << hit.node->path() << " lies under it";
            for (const char* coast : {"Lobby/east", "Lobby/west", "Lobby/south"}) {
                EXPECT_TRUE(driver.isVisible(coast)) << coast << " at rest";
            }
        });
    }
}

}  // namespace
}  // namespace vq::app::e151002102

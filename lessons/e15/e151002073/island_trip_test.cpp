#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "engine/render/drawn_record.h"
#include "frameworks/stage_menu/vr_lesson_test.h"
#include "lessons/e15/e151002073/island_trip.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/legibility.h"
#include "tools/drive/lesson_videos.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/video_clock.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e151002073 {
namespace {
using enum EGameState;

Ref<VideoPlayer> video(Driver& driver) { return driver.get<VideoPlayer>("Video360"); }
bool shows(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }
Ref<MainController> lesson(Driver& driver) { return driver.get<MainController>("Lesson"); }
String textOf(Driver& driver, const String& name) { return driver.get<Text>(name)->text(); }

void launch(Driver& driver, bool viewer) {
    driver.launch("e151002073");
    driver.step();
    EXPECT_TRUE(driver.isVisible("CanvasIntro"));
    driver.until("3D로 보기", 10);
    driver.tap(viewer ? "VR 기기로 보기" : "3D로 보기");
    driver.waitFor([&] { return shows(driver, "PanelSelectMenu"); }, "the main menu", 5);
}

// Waits for the next button, and reads its label.
String nextLabel(Driver& driver, float seconds) {
    driver.waitFor([&] { return shows(driver, "ButtonMenuSelectMenu"); }, "the next button", seconds);
    return driver.get<Button>("ButtonMenuSelectMenu")->node().getInChildren<Text>()->text();
}

/// From the main menu through the route map and the three legs to the weather roulette, a second after it shows; with
/// `atTheFirstLeg` done once the first leg's mark shows on the minimap.
void toTheRoulette(Driver& driver, Pupil& pupil, const std::function<void()>& atTheFirstLeg = {}) {
    pupil.press("ButtonSelectPrepare");
    nextLabel(driver, 80);
    pupil.press("ButtonMenuSelectMenu");
    driver.waitFor([&] { return shows(driver, "PanelPosition"); }, "the first leg", 5);
    if (atTheFirstLeg) {
        driver.waitFor([&] { return shows(driver, "Minimap/Board/Leg0"); }, "the minimap's first leg", 5);
        atTheFirstLeg();
    }
    driver.gaze("PanelPosition");
    nextLabel(driver, 200);
    pupil.press("ButtonMenuSelectMenu");
    driver.waitFor([&] { return video(driver)->frame() >= 3128 && video(driver)->isPlaying(); }, "the ferry", 5);
    nextLabel(driver, 200);
    pupil.press("ButtonMenuSelectMenu");
    driver.waitFor([&] { return shows(driver, "TurnWheelWindow"); }, "the roulette", 120);
    driver.wait(1);
}

TEST(E151002073, TheWheelStopsOnTheSectorItReports) {
    const List<std::pair<float, EResult>> rests{{-45, EResult::eWIND_SOUTH_EAST}, {-90, EResult::eSUNNY},
                                                {-135, EResult::eFOGGY},          {-180, EResult::eSNOW},
                                                {-225, EResult::eCLOUDY},         {-270, EResult::eHIGH_WAVE},
                                                {-315, EResult::eRAINY},          {-0.f, EResult::eSWIRLY_WAVE}};
    for (const auto& [angle, result] : rests) EXPECT_EQ(ResultCheckByAngle(angle), result) << angle;
    EXPECT_EQ(std::fmod(-2160.f, 360.f), -0.f);
    EXPECT_EQ(weatherText(EResult::eSWIRLY_WAVE), "너울성 파도");
    EXPECT_EQ(weatherText(EResult::eHIGH_WAVE), "화창, 높은 파도");
}

class E151002073 : public testing::TestWithParam<bool> {};

// The whole trip: the route map, the three legs with their captions and the doubled speed, the roulette whose
// outcome takes the ship to Dokdo, the Dokdo video and the card, and the way back to the start.
TEST_P(E151002073, TravelsToDokdoAndMakesTheCard) {
    const bool viewer = GetParam();
    Driver driver;
    launch(driver, viewer);
    Pupil pupil{driver, viewer};
    driver.step();
    EXPECT_EQ(Stereo::enabled(), viewer);
    if (!viewer) EXPECT_EQ(litStage(driver), 1);
    EXPECT_TRUE(shows(driver, "PanelDialogue")) << "the first line's words";
    EXPECT_NE(textOf(driver, "PanelDialogue/Board/Text").find("독도 여행"), String::npos);

    if (!viewer) {
        driver.key("back");
        driver.step();
        EXPECT_TRUE(shows(driver, "CanvasQuitConfirm"));
        driver.tap("아니요");
        EXPECT_FALSE(shows(driver, "CanvasQuitConfirm"));
    }

    pupil.press("ButtonSelectPrepare");
    driver.waitFor([&] { return shows(driver, "Map"); }, "the route map", 5);
    EXPECT_TRUE(shows(driver, "mapPointSeoul"));
    EXPECT_FALSE(shows(driver, "pathSeoulToPohang"));
    EXPECT_EQ(nextLabel(driver, 80), "서울에서 포항여객선터미널까지 이동하기");
    EXPECT_TRUE(shows(driver, "pathSeoulToPohang"));
    EXPECT_TRUE(shows(driver, "pathUlleungdoToDokdo"));
    EXPECT_FALSE(shows(driver, "pathSeoulToMukho")) << "only the way by Pohang stays";

    pupil.press("ButtonMenuSelectMenu");
    driver.waitFor([&] { return shows(driver, "PanelPosition"); }, "the first leg", 5);
    EXPECT_EQ(textOf(driver, "PanelPosition/Board/Text"), "서울에서 포항여객터미널까지 이동하기");
    EXPECT_TRUE(video(driver)->url().ends_with("/e151002073/video/VideoSeoulToPohang.mp4")) << video(driver)->url();
    EXPECT_FALSE(shows(driver, "Map"));
    pupil.press("ButtonSpeedControl");
    EXPECT_EQ(video(driver)->speed, 2);
    EXPECT_EQ(textOf(driver, "ButtonSpeedControl/Text"), "1배속");
    driver.gaze("PanelPosition");
    driver.waitFor([&] { return shows(driver, "Minimap/Board/Leg0"); }, "the minimap's first leg", 5);
    EXPECT_EQ(nextLabel(driver, 200), "포항여객선터미널에서 울릉도까지 이동하기");
    EXPECT_TRUE(video(driver)->url().ends_with("VideoPohangToPohang.mp4"));
    EXPECT_GE(video(driver)->frame(), 2983);
    EXPECT_TRUE(shows(driver, "Minimap/Board/Leg2"));

    pupil.press("ButtonMenuSelectMenu");
    driver.waitFor([&] { return video(driver)->frame() >= 3128 && video(driver)->isPlaying(); }, "the ferry", 5);
    EXPECT_EQ(video(driver)->speed, 2) << "the doubled speed lasts over the legs";
    EXPECT_EQ(nextLabel(driver, 200), "울릉도에서 독도까지 이동하기");
    EXPECT_TRUE(video(driver)->url().ends_with("VideoPohangToUlleungdo.mp4"));

    pupil.press("ButtonMenuSelectMenu");
    driver.waitFor([&] { return shows(driver, "TurnWheelWindow"); }, "the roulette", 120);
    EXPECT_EQ(lesson(driver)->gameState, eCHECK_WEATHER);
    EXPECT_GE(video(driver)->frame(), 1285);
    pupil.press("TurnButton");
    EXPECT_FALSE(driver.get<Button>("TurnButton")->interactable);
    driver.wait(4.2f);
    const Ref<TurnWheelController> wheel = driver.get<TurnWheelController>("Lesson");
    const EResult result = ResultCheckByAngle(wheel->_startAngle);
    EXPECT_EQ(textOf(driver, "ResultText"), weatherText(result));
    EXPECT_NEAR(deltaAngle(driver.find("Circle")->euler().z, wheel->_startAngle), 0, 0.5f) << "rests on its sector";
    driver.waitFor([&] { return shows(driver, "PanelSelectDokdo"); }, "Dokdo", 150);
    EXPECT_TRUE(lesson(driver)->isDokdoConversationAlready);
    if (!viewer) EXPECT_EQ(litStage(driver), 2);

    pupil.press("ButtonSelectDokdoView");
    driver.waitFor([&] { return video(driver)->url().ends_with("VideoDokdo.mp4"); }, "the Dokdo video", 5);
    driver.waitFor([&] { return shows(driver, "PanelSelectDokdo"); }, "back at Dokdo", 60);
    EXPECT_TRUE(lesson(driver)->isDokdoVideoView);

    pupil.press("ButtonSelectDokdoLicense");
    driver.waitFor([&] { return shows(driver, "WebPage1"); }, "the card page", 5);
    EXPECT_FALSE(Stereo::enabled()) << "the page is read on the screen";
    const Ref<AudioTextController> voice = driver.get<AudioTextController>("Lesson");
    driver.wait(voice->VoiceLength(eSO_20_03_03) + 0.2f);  // the page's own conversation has said its last line
    driver.tap("ButtonWebPage1");
    driver.tap("ButtonWebPage2");
    EXPECT_TRUE(shows(driver, "WebPage3"));
    EXPECT_NE(textOf(driver, "PanelDialogue/Board/Text").find("승선권"), String::npos);
    EXPECT_FALSE(driver.get<Toggle>("ToggleMan")->interactable) << "the guide goes one entry at a time";
    driver.wait(voice->VoiceLength(eSO_20_03_04) + 0.2f);
    EXPECT_FALSE(shows(driver, "PanelDialogue")) << "the form's words go with their line";
    driver.tap("ButtonWebPage3");
    EXPECT_FALSE(shows(driver, "WebLicense")) << "an empty form makes no card";
    driver.tap("ButtonWebPage2");
    driver.tap("InputName");
    const String name = "김독도 김독도김독도김독도김독도김독도";  // longer than the card's line at its size
    driver.type(name);
    driver.key("enter");
    driver.step();
    driver.step();
    driver.tap("ToggleWoman");
    driver.step();
    driver.step();
    driver.tap("InputJumin");
    driver.type("120815");
    driver.key("enter");
    driver.step();
    driver.step();
    driver.tap("ButtonDay");
    driver.step();
    driver.step();
    driver.tap("ButtonNumber");
    driver.step();
    driver.step();
    EXPECT_EQ(driver.get<InputField>("InputNumber")->typedText(), "123456          1234          12345");
    EXPECT_EQ(driver.get<InputField>("InputDay")->typedText().size(), 8);
    driver.tap("ButtonWebPage3");
    EXPECT_TRUE(shows(driver, "WebLicense"));
    EXPECT_EQ(driver.get<Image>("WebLicense/Card/Emblem")->sprite()->name(), "dokdo_emblem");
    EXPECT_EQ(textOf(driver, "WebLicense/Card/Name"), name);
    EXPECT_LT(driver.get<Text>("WebLicense/Card/Name")->layout().fontSize(), 40) << "it shrinks to keep to its line";
    driver.waitFor([&] { return shows(driver, "PanelSelectDokdo"); }, "back at Dokdo after the card", 8);
    driver.step();
    EXPECT_EQ(Stereo::enabled(), viewer);
    EXPECT_EQ(nextLabel(driver, 2), "시작화면으로 돌아가기");

    pupil.press("ButtonMenuSelectMenu");
    driver.waitFor([&] { return shows(driver, "PanelSelectMenu"); }, "the main menu again", 5);
    EXPECT_EQ(video(driver)->speed, 1);
    pupil.press("ButtonMenuExit");
    driver.untilScene("Main");
}

// The islets of rock that a drawing of Dokdo shows: its shapes that fade from their colour to a darker foot.
int isletsIn(const Texture& picture) {
    return picture.draw.where([](const Figure& figure) { return !figure.polygon.empty() && figure.fade; }).size();
}

// The catalogue's card, the title screens' emblem and the main menu's door to Dokdo draw Dokdo's two islets of rock,
// where an emoji's palm island of sand stood for it.
TEST(E151002073Pictures, TheCardTheTitlesAndTheDoorDrawDokdosTwoIslets) {
    {
        Catalogue catalogue;
        catalogue.await();
        const Shared<Texture> card = catalogue.thumbnailOf("e151002073");
        ASSERT_TRUE(card);
        EXPECT_EQ(card->emoji, "");
        EXPECT_EQ(isletsIn(*card), 2);
    }
    EXPECT_EQ(isletsIn(*drawnThumbnail("Thumbnail/SO/e151002073")), 2);
    Driver driver;
    driver.launch("e151002073");
    const Shared<Texture> emblem = Assets::find<Texture>("dokdo_emblem");
    ASSERT_TRUE(emblem);
    EXPECT_EQ(isletsIn(*emblem), 2);
    driver.waitFor([&] { return driver.isVisible("CanvasIntro/Title/Content/Emblem/Dokdo"); }, "the title", 5);
    driver.waitFor([&] { return driver.isVisible("ModeChoice/Content/Emblem/Dokdo"); }, "the mode choice", 10);
    for (const char* title : {"CanvasIntro/Title", "ModeChoice"}) {
        EXPECT_EQ(driver.get<Image>(String(title) + "/Content/Emblem/Dokdo")->sprite(), emblem) << title;
        EXPECT_EQ(driver.find(String(title) + "/Content/Emblem")->childCount(), 1) << title << " keeps no emoji";
    }
    driver.tap("3D로 보기");
    driver.waitFor([&] { return driver.isVisible("ButtonSelectDokdo/Emoji"); }, "the main menu's doors", 10);
    EXPECT_EQ(driver.get<Image>("ButtonSelectDokdo/Emoji")->sprite(), emblem);
}

// The roulette's turn reads white on its blue face, on the screen and in each eye of the viewer, as its controller
// tints it white to show it usable: that tint made its face as white as its words and the board behind it.
TEST_P(E151002073, TheRoulettesTurnReadsOnItsFace) {
    const bool viewer = GetParam();
    Driver driver;
    launch(driver, viewer);
    Pupil pupil{driver, viewer};
    toTheRoulette(driver, pupil);
    EXPECT_GE(letterContrast(*driver.get<Text>("TurnButton/Text")), 4.5f);
}

// Each film of the trip shows its running clock whole and uncovered as it starts, as the pupil looks then: the lesson
// turns the films a quarter to the left, and their clocks stood by the horizon behind the pupil's left shoulder.
TEST_P(E151002073, EachFilmsClockShowsUncoveredAsItStarts) {
    const bool viewer = GetParam();
    onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [&](Driver& driver, int, int) {
        launch(driver, viewer);
        Pupil pupil{driver, viewer};
        const auto expectClockOf = [&](const char* film, const char* what) {
            driver.waitFor([&] { return video(driver)->url().ends_with(film) && video(driver)->isPlaying(); }, what,
                           200);
            driver.wait(1);
            expectTheClockUncovered(driver, *video(driver), what);
        };
        pupil.press("ButtonSelectPrepare");
        nextLabel(driver, 80);
        pupil.press("ButtonMenuSelectMenu");
        expectClockOf("VideoSeoulToPohang.mp4", "the road to Pohang");
        expectClockOf("VideoPohangToPohang.mp4", "the bus terminal");
        nextLabel(driver, 200);
        pupil.press("ButtonMenuSelectMenu");
        driver.waitFor([&] { return video(driver)->frame() >= 3128 && video(driver)->isPlaying(); }, "the ferry", 5);
        expectClockOf("VideoPohangToPohang.mp4", "the ferry");
        expectClockOf("VideoPohangToUlleungdo.mp4", "Ulleungdo");
        nextLabel(driver, 200);
        pupil.press("ButtonMenuSelectMenu");
        expectClockOf("VideoUlleungdoToDokdo.mp4", "the sea to Dokdo");
        driver.waitFor([&] { return shows(driver, "TurnWheelWindow"); }, "the roulette", 120);
        driver.wait(1);
        pupil.press("TurnButton");
        driver.waitFor([&] { return shows(driver, "PanelSelectDokdo"); }, "Dokdo", 150);
        pupil.press("ButtonSelectDokdoView");
        expectClockOf("VideoDokdo.mp4", "Dokdo");
    });
}

INSTANTIATE_TEST_SUITE_P(Modes, E151002073, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Viewer" : "Handheld"; });

/// From 4:3 to 21:9 the first line's board holds its title and its two lines, and keeps below the doors of the menu,
/// where it ran past its own foot and over the doors' lower edge.
class E151002073OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        driver.checksScreen = Driver::ScreenChecks::Always;
        launch(driver, false);
    }

    const ScreenSize screen{GetParam().first, GetParam().second};
    Driver driver;
};

TEST_P(E151002073OnEachScreen, TheDialoguesBoardHoldsItsLinesBelowTheMenu) {
    driver.wait(1);
    ASSERT_TRUE(driver.isVisible("PanelDialogue/Board/Text"));
    const Rect board = *Sight::screenArea(*driver.find("PanelDialogue/Board"));
    const Rect lines = *Sight::screenArea(*driver.find("PanelDialogue/Board/Text"));
    EXPECT_EQ(board.intersection(lines), lines);
    const Ref<Text> text = driver.get<Text>("PanelDialogue/Board/Text");
    EXPECT_LE(text->preferredHeight(), UiRect::of(text->node()).height() + 0.5f) << "the lines run past the board";
    for (const char* door : {"ButtonSelectPrepare", "ButtonSelectDokdo"}) {
        const Rect both = board.intersection(*Sight::screenArea(*driver.find(door)));
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the board lies over " << door;
    }
}

/// The Dokdo menu, reached by a touch on the main menu's door with the device held straight ahead, ends short of the
/// side buttons on the right of the screen, where the quit button lay on the card's door at 4:3.
TEST_P(E151002073OnEachScreen, TheDokdoMenuEndsShortOfTheSideButtons) {
    driver.waitFor([&] { return driver.find("ButtonSelectDokdo")->activeInHierarchy(); }, "the main menu's doors", 10);
    driver.wait(8);
    driver.tap("ButtonSelectDokdo");
    driver.waitFor([&] { return shows(driver, "PanelSelectDokdo"); }, "the Dokdo menu", 30);
    driver.wait(3);
    ASSERT_TRUE(driver.isVisible("ButtonSelectDokdoLicense"));
    for (const char* side : {"ButtonMute", "ButtonCapture", "ButtonQuit"}) {
        const Rect button = *Sight::screenArea(*driver.find(side));
        for (const char* menu : {"PanelSelectDokdo/Board", "ButtonSelectDokdoView", "ButtonSelectDokdoLicense"}) {
            const Rect both = button.intersection(*Sight::screenArea(*driver.find(menu)));
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << side << " lies over " << menu;
        }
    }
}

/// A door of the menu shows its picture above its whole name, as the button's row laid the two side by side and cut
/// the longer names at the door's edge.
TEST_P(E151002073OnEachScreen, EachDoorShowsItsPictureAboveItsWholeName) {
    driver.waitFor([&] { return driver.find("ButtonSelectDokdo")->activeInHierarchy(); }, "the main menu's doors", 10);
    driver.wait(8);
    for (const char* door : {"ButtonSelectPrepare", "ButtonSelectDokdo"}) {
        const String path = door;
        ASSERT_TRUE(driver.isVisible(path + "/Name")) << door;
        const Rect face = *Sight::screenArea(*driver.find(path));
        const Rect picture = *Sight::screenArea(*driver.find(path + "/Emoji"));
        const Rect name = *Sight::screenArea(*driver.find(path + "/Name"));
        EXPECT_GE(picture.y, name.y + name.height) << door;
        EXPECT_EQ(face.intersection(name), name) << door;
        const Ref<Text> text = driver.get<Text>(path + "/Name");
        EXPECT_LE(text->preferredWidth(), UiRect::of(text->node()).width() + 0.5f) << door << "'s name is cut";
    }
}

/// The ticket's number, once the form's button has put it in, reads whole in its field, where the field showed its
/// first group only and cut the rest at its edge.
TEST_P(E151002073OnEachScreen, TheTicketsNumberReadsWholeInItsField) {
    driver.waitFor([&] { return driver.find("ButtonSelectDokdo")->activeInHierarchy(); }, "the main menu's doors", 10);
    driver.wait(8);
    driver.tap("ButtonSelectDokdo");
    driver.waitFor([&] { return shows(driver, "PanelSelectDokdo"); }, "the Dokdo menu", 30);
    driver.wait(3);
    driver.tap("ButtonSelectDokdoLicense");
    driver.waitFor([&] { return shows(driver, "WebPage1"); }, "the card page", 5);
    driver.wait(driver.get<AudioTextController>("Lesson")->VoiceLength(eSO_20_03_03) + 0.2f);
    driver.tap("ButtonWebPage1");
    driver.tap("ButtonWebPage2");
    driver.tap("InputName");
    driver.type("김독도");
    driver.key("enter");
    for (const char* next : {"ToggleWoman", "InputJumin"}) {
        driver.step();
        driver.tap(next);
    }
    driver.type("120815");
    driver.key("enter");
    for (const char* next : {"ButtonDay", "ButtonNumber"}) {
        driver.step();
        driver.tap(next);
    }
    driver.step();
    driver.step();
    const Ref<Text> number = driver.get<Text>("InputNumber/Text Area/Text");
    ASSERT_EQ(number->text(), "123456          1234          12345");
    ASSERT_TRUE(driver.isVisible("InputNumber/Text Area/Text"));
    EXPECT_LE(number->preferredWidth(), UiRect::of(*driver.find("InputNumber/Text Area")).width());
}

/// At the route map's end the next step's label, low on the right below the map, reads whole on the screen and clear
/// of the map, where its foot lay past the screen's lower edge.
TEST_P(E151002073OnEachScreen, TheNextStepReadsWholeBelowTheRouteMap) {
    driver.waitFor([&] { return driver.find("ButtonSelectPrepare")->activeInHierarchy(); }, "the main menu's doors",
                   10);
    driver.tap("ButtonSelectPrepare");
    nextLabel(driver, 80);
    driver.wait(1);
    const String label = "ButtonMenuSelectMenu/Text";
    ASSERT_TRUE(driver.isVisible(label));
    const Rect words = *Sight::screenArea(*driver.find(label));
    EXPECT_EQ(Sight::areaInPicture(*driver.find(label)), words) << "the label is cut at the screen's edge";
    const Rect both = words.intersection(*Sight::screenArea(*driver.find("Map/Board")));
    EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the label lies over the map";
}

// With the view at rest, the minimap lies whole on the screen below the stage bar as the first leg plays, and beside
// the weather roulette as it comes: up at the far left, it lay past the screen's edge under the stage bar.
TEST_P(E151002073OnEachScreen, TheMinimapLiesWholeAtRestBelowTheStageBarAndBesideTheRoulette) {
    Pupil pupil{driver, false};
    const auto liesWholeClearOf = [&](const char* other, const String& when) {
        driver.rest();
        driver.step();
        Sight::lookAgain();
        EXPECT_EQ(join(outsideTheScreen(*driver.find("Minimap")), "; "), "") << when;
        const std::optional<Rect> map = Sight::screenArea(*driver.find("Minimap/Board")),
                                  beside = Sight::screenArea(*driver.find(other));
        ASSERT_TRUE(map && beside) << when;
        EXPECT_FALSE(map->overlaps(*beside)) << "the minimap lies over " << other << " " << when;
    };
    toTheRoulette(driver, pupil, [&] { liesWholeClearOf("Bar", "at the first leg"); });
    liesWholeClearOf("TurnWheelWindow", "at the roulette");
    liesWholeClearOf("Bar", "at the roulette");
}

INSTANTIATE_TEST_SUITE_P(Screens, E151002073OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2560, 1080), std::pair(2732, 2048)));

// In the viewer of a 4:3 tablet the main menu stood 1378 pixels wide in an eye 1366 wide, cut at its side.
TEST(E151002073Viewer, TheBoardsStandWithinEachEyeOfATablet) {
    stage_menu::expectBoardsWithinEachEyeOfATablet("e151002073", {{nullptr, "PanelSelectMenu"}});
}

// In the viewer the gaze's dot and ring show over each button of the menu at the feet, from 4:3 to 21:9.
TEST(E151002073Viewer, TheGazeShowsOverTheMenuAtTheFeet) {
    stage_menu::expectGazeShowsOverInTheViewer("e151002073",
                                               {"ModeCommon/ButtonMenuHome", "ModeCommon/ButtonMenuExit"});
}

// In each eye of the viewer on a small tablet, the first line's words along the bottom of the view are large enough
// to read.
TEST(E151002073Viewer, TheDialoguesWordsReadInEachEyeOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    launch(driver, true);
    driver.waitFor([&] { return driver.isVisible("PanelDialogue/Board/Text"); }, "the first line", 10);
    driver.wait(1);
    Sight::lookAgain();
    for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, "PanelDialogue/")) << fault;
}

// In each eye of the viewer on a 4:3 tablet the Dokdo menu's hint under its title is large enough to read: it stood
// under 12 pixels high.
TEST(E151002073Viewer, TheDokdoMenusHintReadsInEachEyeOfATablet) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    launch(driver, true);
    Pupil pupil{driver, true};
    pupil.press("ButtonSelectDokdo");
    driver.waitFor([&] { return shows(driver, "PanelSelectDokdo"); }, "Dokdo", 150);
    driver.wait(1);
    driver.gaze("PanelSelectDokdo/Board/Hint");
    driver.step();
    EXPECT_GE(letterPixels(*driver.get<Text>("PanelSelectDokdo/Board/Hint")), 12);
}

// From the start to the first leg under way, prepared and with the menu passed, the eyes on the minimap.
static void toTheMinimapsFirstLeg(Driver& driver, Pupil& pupil) {
    pupil.press("ButtonSelectPrepare");
    nextLabel(driver, 80);
    pupil.press("ButtonMenuSelectMenu");
    driver.waitFor([&] { return shows(driver, "Minimap/Board/Leg0"); }, "the minimap's first leg", 10);
    driver.gaze("Minimap");
    driver.step();
}

// In each eye of the viewer on a tablet, the minimap's title and the name of the leg under way are large enough to
// read as the pupil turns to the map up on the left: the name stood at 12 pixels on a 4:3 tablet and under it on a
// small one.
TEST(E151002073Viewer, TheMinimapsLegReadsInEachEyeOfATablet) {
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1024, 600)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        launch(driver, true);
        Pupil pupil{driver, true};
        toTheMinimapsFirstLeg(driver, pupil);
        for (const char* text : {"Minimap/Board/Title", "Minimap/Board/Leg0/Name"})
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text << " at " << width << " x " << height;
        Sight::lookAgain();
        for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, "Minimap/")) << fault;
    }
}

// The name of the leg under way stands on a plate of its own on the minimap: no part of the way drawn on the board
// shows between its letters, where the line from Seoul ran through "서울 → 포항".
TEST(E151002073Minimap, TheLegsNameStandsClearOfTheWay) {
    Driver driver;
    launch(driver, false);
    Pupil pupil{driver, false};
    toTheMinimapsFirstLeg(driver, pupil);
    Sight::lookAgain();
    const Ref<Text> name = driver.get<Text>("Minimap/Board/Leg0/Name");
    const Rect letters = DrawnRecord::of(*name).at(0).area;
    const Color ink = name->color;
    name->color.a = 0;
    const Bitmap withTheWay = Display::screenshot();
    for (int way = 0; way < 3; ++way) driver.find("Minimap/Board/Way_" + toText(way))->setActive(false);
    const Bitmap withoutIt = Display::screenshot();
    name->color = ink;
    int shown = 0, all = 0;
    for (int y = int(letters.y); y < int(letters.max().y); ++y) {
        for (int x = int(letters.x); x < int(letters.max().x); ++x) {
            const Color a = withTheWay.pixel(x, y), b = withoutIt.pixel(x, y);
            shown += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.02f;
            ++all;
        }
    }
    ASSERT_GT(all, 0);
    EXPECT_EQ(shown, 0) << "of " << all << " pixels under the letters";
}

// On the smallest tablet, on the screen and in each eye of the viewer, the roulette's sectors and its turn read large
// enough, before the turn and where the wheel comes to rest: they stood at 11 pixels.
TEST(E151002073Small, TheRoulettesSectorsReadOnTheSmallestTablet) {
    const ScreenSize screen(1024, 600);
    for (const bool viewer : {false, true}) {
        Driver driver;
        launch(driver, viewer);
        Pupil pupil{driver, viewer};
        toTheRoulette(driver, pupil);
        // Before the turn and where the wheel comes to rest after it.
        for (const bool turned : {false, true}) {
            if (turned) {
                pupil.press("TurnButton");
                driver.wait(4.2f);
            }
            for (int sector = 0; sector < 8; ++sector) {
                const String name = "Circle/Sector" + std::to_string(sector);
                EXPECT_GE(letterPixels(*driver.find(name)->getInChildren<Text>()), 12)
                    << name << " viewer " << viewer << " turned " << turned;
            }
            EXPECT_GE(letterPixels(*driver.get<Text>("TurnButton/Text")), 12)
                << "viewer " << viewer << " turned " << turned;
            Sight::lookAgain();
            for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, "Sector")) << fault;
        }
    }
}

}  // namespace
}  // namespace vq::app::e151002073

namespace vq::app::e151002073 {

// In each eye of a 4:3 tablet's viewer, with the head at rest as the first leg plays, the minimap, the speed button and
// the film's running clock lie whole and uncovered: the minimap stood half past each eye's left edge and the speed
// button past it, the clock past the right.
TEST(E151002073Viewer, OnA4To3TabletAtRestTheMinimapTheSpeedAndTheClockLieWholeInEachEye) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    launch(driver, true);
    Pupil pupil{driver, true};
    pupil.press("ButtonSelectPrepare");
    nextLabel(driver, 80);
    pupil.press("ButtonMenuSelectMenu");
    driver.waitFor([&] { return shows(driver, "Minimap/Board/Leg0") && video(driver)->isPlaying(); }, "the first leg",
                   10);
    driver.rest();
    driver.holdStill(Driver::stillSeconds);
    Sight::lookAgain();
    for (const char* board : {"Minimap", "SpeedStep"})
        EXPECT_EQ(join(outsideEachEye(*driver.find(board)), "; "), "") << board;
    for (const String& over : whatCoversTheClockRoundTheViewer(driver, *video(driver), *Camera::main()))
        ADD_FAILURE() << "the clock under " << over;
    EXPECT_FALSE(clockOverALandmark(*video(driver), *shippedVideo("e151002073", "VideoSeoulToPohang.mp4")));
}

}  // namespace vq::app::e151002073

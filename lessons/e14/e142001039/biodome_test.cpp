#include <gtest/gtest.h>

#include "frameworks/stage_menu/vr_lesson_test.h"
#include "lessons/e14/e142001039/biodome.h"
#include "tools/drive/legibility.h"
#include "tools/drive/lesson_videos.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/video_clock.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e142001039 {
namespace {

Ref<VideoPlayer> dome(Driver& driver) { return driver.get<VideoPlayer>("Video360"); }
Ref<VideoController> tour(Driver& driver) { return driver.get<VideoController>(); }

bool shows(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }

void launch(Driver& driver, bool viewer) {
    driver.launch("e142001039");
    driver.step();
    EXPECT_TRUE(driver.isVisible("CanvasIntro"));
    driver.until("3D로 보기", 10);
    driver.tap(viewer ? "VR 기기로 보기" : "3D로 보기");
    driver.waitFor([&] { return shows(driver, "PanelStart"); }, "the entrance", 5);
    EXPECT_FALSE(driver.get<Button>("ButtonAdmission")->interactable);
    driver.waitFor([&] { return driver.get<Button>("ButtonAdmission")->interactable; }, "the open entrance", 5);
}

void untilSelection(Driver& driver) {
    driver.waitFor([&] { return shows(driver, "PanelSelect"); }, "the selection", 200);
    driver.wait(0.2f);
}

/// Through the entrance and the selection to the sign of the zone of button `zone`.
void toTheZoneSign(Pupil& pupil, const String& zone) {
    pupil.press("ButtonAdmission");
    untilSelection(pupil.driver);
    pupil.press(zone);
    pupil.driver.waitFor([&] { return shows(pupil.driver, "MainSign"); }, "the zone sign", 10);
}

/// In 3D, through the entrance to the selection, and to the zone of the stage bar's button `stage` (from 0).
Pupil enterByTheBar(Driver& driver, int stage) {
    launch(driver, false);
    Pupil pupil{driver, false};
    pupil.press("ButtonAdmission");
    untilSelection(driver);
    driver.tap(driver.get<StageMenu>("Bar")->listStageButton[stage]->node());
    driver.waitFor([&] { return shows(driver, "MainSign"); }, "the zone sign", 10);
    return pupil;
}

class E142001039 : public testing::TestWithParam<bool> {};

// The entrance's film and each zone's show their running clock whole and uncovered as they start, as the pupil looks
// then: the entrance's lay under its panel, the tropical, desert and Mediterranean zones' stood by the horizon beside
// the zone's picture, past the edge of the view of a pupil who looks at the zone's sign.
TEST_P(E142001039, EachFilmsClockShowsUncoveredAsItStarts) {
    for (const char* zone :
         {"", "BtnTropicalZone", "BtnDesert", "BtnMediterraneanSea", "BtnTemperateZone", "BtnPolarRegion"}) {
        SCOPED_TRACE(*zone ? zone : "the entrance");
        onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [&](Driver& driver, int, int) {
            launch(driver, GetParam());
            Pupil pupil{driver, GetParam()};
            if (*zone) toTheZoneSign(pupil, zone);
            driver.wait(0.5f);
            expectTheClockUncovered(driver, *dome(driver), *zone ? "the zone" : "the entrance");
        });
    }
}

// In 3D a zone touched straight from the selection, without turning to it, started its film with the clock half below
// the view, where it stood for a pupil who had turned to the zone's button: the eyes may rest straight ahead, or low on
// the entrance's button if the pupil turned to that.
TEST(E142001039Tour, AZoneTouchedWithoutTurningShowsItsClockUncovered) {
    for (const bool turnedToTheEntrance : {false, true}) {
        for (const char* zone :
             {"BtnTropicalZone", "BtnDesert", "BtnMediterraneanSea", "BtnTemperateZone", "BtnPolarRegion"}) {
            SCOPED_TRACE(formatText("{0}{1}", zone, turnedToTheEntrance ? ", turned to the entrance" : ""));
            onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [&](Driver& driver, int, int) {
                launch(driver, false);
                if (turnedToTheEntrance) {
                    Pupil{driver, false}.press("ButtonAdmission");
                } else {
                    driver.tap("ButtonAdmission");
                }
                untilSelection(driver);
                driver.untilUsable(zone, 10);
                driver.tap(zone);
                driver.waitFor([&] { return shows(driver, "MainSign"); }, "the zone sign", 10);
                driver.wait(0.5f);
                expectTheClockUncovered(driver, *dome(driver), zone);
                const String url = dome(driver)->url();
                const Shared<VideoClip> film = shippedVideo("e142001039", url.substr(url.rfind('/') + 1));
                EXPECT_FALSE(clockOverALandmark(*dome(driver), *film));
                EXPECT_FALSE(clockOverTheCaption(*dome(driver), *film));
            });
        }
    }
}

// The entrance holds the panorama from frame 610 for three seconds; the polar tour then shows its sign, offers its
// one plant, opens its sign with the birch's video and texts, and ends back at the selection.
TEST_P(E142001039, VisitsTheEntranceAndTheWholePolarTour) {
    const bool viewer = GetParam();
    Driver driver;
    launch(driver, viewer);
    Pupil pupil{driver, viewer};
    EXPECT_TRUE(dome(driver)->url().ends_with("/e142001039/video/VideoEcoriumPanorama.mp4")) << dome(driver)->url();
    EXPECT_TRUE(dome(driver)->isPaused());
    EXPECT_GE(dome(driver)->frame(), 610 + 80);
    EXPECT_LE(dome(driver)->frame(), 610 + 95);
    EXPECT_TRUE(driver.get<Button>("ButtonAdmission")->interactable);
    EXPECT_EQ(shows(driver, "PanelMenu"), viewer);

    pupil.press("ButtonAdmission");
    untilSelection(driver);
    EXPECT_FALSE(dome(driver)->node().active());
    EXPECT_EQ(shows(driver, "Bar"), !viewer);
    expectPicturesOverNames(driver, {"BtnTropicalZone", "BtnMediterraneanSea", "BtnPolarRegion"}, "Text");
    pupil.press("BtnPolarRegion");
    driver.waitFor([&] { return shows(driver, "MainSign"); }, "the zone sign", 10);
    EXPECT_TRUE(dome(driver)->url().ends_with("VideoEcoriumPolarRegion.mp4"));
    EXPECT_TRUE(dome(driver)->isPaused());
    EXPECT_GT(dome(driver)->frame(), 60);
    driver.gaze("MainSign");
    EXPECT_EQ(driver.text("TextMainName"), "극지관");
    EXPECT_EQ(driver.text("TextEnvironment"), "환경\n : -10°C");
    if (!viewer) EXPECT_EQ(litStage(driver), 5);
    EXPECT_EQ(tour(driver)->videoPlayerStatePolarRegion, eGAME_Start);

    pupil.press("BtnExitMainSign");
    EXPECT_FALSE(shows(driver, "MainSign"));
    EXPECT_EQ(tour(driver)->videoPlayerStatePolarRegion, eGAME_Move(1));
    driver.waitFor([&] { return shows(driver, "ImgViewDetail"); }, "the birch's marker", 40);
    expectPicturesOverNames(driver, {"BtnViewDetail"}, "Text");
    EXPECT_GT(dome(driver)->frame(), 840);
    pupil.press("BtnViewDetail");
    driver.waitFor([&] { return shows(driver, "SubSign"); }, "the birch's sign", 3);
    EXPECT_TRUE(dome(driver)->isPaused());
    driver.gaze("SubSign");
    EXPECT_EQ(driver.text("TextPlantName"), "자작나무 (모형)");
    EXPECT_FALSE(shows(driver, "TextCountryofOrgin")) << "the birch has no origin line";
    EXPECT_TRUE(shows(driver, "TextHabitat"));
    EXPECT_TRUE(driver.get<Text>("TextHabitat")->text().ends_with("한국, 북유럽"));
    const Ref<VideoPlayer> plant = driver.get<VideoPlayer>("PlantVideo");
    EXPECT_TRUE(plant->url().ends_with("/e142001039/video/05-1 videoBirch.mp4")) << plant->url();
    EXPECT_EQ(tour(driver)->videoPlayerStatePolarRegion, eGAME_Stop(1));

    // Play and pause on an open plant sign acts on the plant's video and the narration together.
    plant->play();
    driver.waitFor([&] { return plant->isPlaying(); }, "the plant's video", 5);
    pupil.press("BtnPlayAndPause");
    EXPECT_FALSE(plant->isPlaying());
    EXPECT_EQ(driver.text("TextPlayAndPause"), "재생");

    pupil.press("BtnExitSubSign");
    EXPECT_FALSE(dome(driver)->isPaused());
    untilSelection(driver);
    if (!viewer) EXPECT_EQ(litStage(driver), 0);
    EXPECT_EQ(driver.get<MainController>()->gameState, EGameState::eGAME_Select);

    if (viewer) {
        pupil.press("ButtonMenuHome");
        driver.waitFor([&] { return shows(driver, "PanelStart"); }, "the entrance", 5);
    }
    pupil.leave();
}

// The Mediterranean by the stage bar: its first marker times out, the jump menu seeks to the pitcher plants, whose
// marker and hint stay until clicked; the fourth plant comes only after the third sign is closed. The map shows the
// zone, and the sound switch takes the dome's sound too.
TEST(E142001039Tour, JumpsToThePitcherPlantsAndShowsTheMap) {
    Driver driver;
    Pupil pupil = enterByTheBar(driver, 2);
    EXPECT_EQ(litStage(driver), 3);
    EXPECT_TRUE(dome(driver)->url().ends_with("VideoEcoriumMediterraneanSea.mp4"));
    pupil.press("BtnExitMainSign");
    driver.waitFor([&] { return shows(driver, "ImgViewDetail"); }, "the baobab's marker", 40);
    driver.waitFor([&] { return !shows(driver, "ImgViewDetail"); }, "the baobab's time-out", 10);
    EXPECT_GT(dome(driver)->frame(), 990);
    EXPECT_EQ(tour(driver)->videoPlayerStateMediterraneanSea, eGAME_Move(2));

    pupil.press("BtnJump");
    EXPECT_TRUE(shows(driver, "PlantGroup"));
    EXPECT_EQ(driver.text("BtnPlant3"), "사라세니아");
    EXPECT_TRUE(shows(driver, "BtnPlant4"));
    EXPECT_FALSE(shows(driver, "BtnPlant5"));
    pupil.press("BtnPlant3");
    EXPECT_FALSE(driver.get<Button>("BtnPlant1")->interactable);
    driver.waitFor([&] { return shows(driver, "ImgViewDetail"); }, "the pitcher plant's marker", 10);
    EXPECT_GT(dome(driver)->frame(), 1920);
    EXPECT_TRUE(shows(driver, "Arrow"));
    driver.wait(2);
    EXPECT_TRUE(driver.get<Button>("BtnPlant1")->interactable);
    driver.waitFor([&] { return dome(driver)->frame() > 2140; }, "the end of the pitcher plants", 10);
    EXPECT_TRUE(shows(driver, "ImgViewDetail")) << "the third plant has no time-out";
    pupil.press("BtnViewDetail");
    driver.waitFor([&] { return shows(driver, "SubSign"); }, "the pitcher plant's sign", 3);
    EXPECT_EQ(driver.get<Text>("TextPlantName")->text(), "사라세니아");
    EXPECT_TRUE(driver.get<VideoPlayer>("PlantVideo")->url().ends_with("03-3 videoSarracenia.mp4"));
    pupil.press("BtnExitSubSign");
    driver.wait(0.5f);
    EXPECT_EQ(tour(driver)->videoPlayerStateMediterraneanSea, eGAME_Move(4));
    EXPECT_FALSE(shows(driver, "ImgViewDetail")) << "past the zone's end the fourth plant is offered only by a jump";
    pupil.press("BtnJump");
    pupil.press("BtnPlant4");
    driver.waitFor([&] { return shows(driver, "ImgViewDetail"); }, "the fourth plant's marker", 5);
    pupil.press("BtnViewDetail");
    driver.waitFor([&] { return shows(driver, "SubSign"); }, "the sundew's sign", 3);
    EXPECT_EQ(driver.get<Text>("TextPlantName")->text(), "끈끈이주걱");
    EXPECT_TRUE(driver.get<VideoPlayer>("PlantVideo")->url().ends_with("03-3 videoAKindOfPitcherPlant.mp4"));

    pupil.press("BtnCheckPlace");
    EXPECT_EQ(driver.text("TextCheckPlace"), "위치끄기");
    for (const char* place :
         {"PlaceTropicalZone", "PlaceDesert", "PlaceMediterraneanSea", "PlaceTemperateZone", "PlacePolarRegion"}) {
        EXPECT_EQ(shows(driver, place), String(place) == "PlaceMediterraneanSea") << place;
    }
    pupil.press("BtnCheckPlace");
    EXPECT_FALSE(shows(driver, "ImgBackGround"));

    driver.tap("ButtonMute");
    EXPECT_EQ(AudioListener::volume, 0);
    EXPECT_TRUE(dome(driver)->mute);
    EXPECT_FALSE(driver.get<AudioSource>("Music")->isPlaying());
    driver.tap("ButtonUnmute");
    EXPECT_EQ(AudioListener::volume, 1);
    EXPECT_TRUE(driver.get<AudioSource>("Music")->isPlaying()) << "the music comes back";
    EXPECT_FALSE(dome(driver)->mute);
    driver.key("back");
    driver.untilScene("Main");
}

// The desert offers the most plants and the longest sign: the sign keeps its text off its button, and its jump menu
// lies whole on the screen as seen from the jump button, in 3D.
TEST(E142001039Tour, TheDesertsSignAndJumpMenuFitTheScreen) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    Pupil pupil = enterByTheBar(driver, 1);
    driver.gaze("TextCharacter");  // its four lines of features above its button
    driver.wait(1);
    pupil.press("BtnExitMainSign");
    driver.wait(1);
    pupil.press("BtnJump");
    EXPECT_TRUE(shows(driver, "PlantGroup"));
    for (int plant = 1; plant <= 5; ++plant) {
        const String name = "BtnPlant" + std::to_string(plant);
        ASSERT_TRUE(shows(driver, name)) << "the desert offers five plants";
        const std::optional<Rect> seen = Sight::screenArea(*driver.find(name));
        ASSERT_TRUE(seen) << name;
        EXPECT_TRUE(seen->x >= 0 && seen->x + seen->width <= Screen::size().x) << name << " " << driver.text(name);
    }
}

// A zone touched on the selection just after the way home: the entrance comes first, then the zone's video, and the
// entrance's panel goes with it, as the jump menu comes up where it stood.
TEST(E142001039Tour, AZoneChosenOnTheWayHomeTakesTheEntranceAway) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    launch(driver, false);
    Pupil pupil{driver, false};
    pupil.press("ButtonAdmission");
    untilSelection(driver);
    driver.tap("ButtonReturn");
    driver.wait(0.25f);
    driver.tap("BtnTropicalZone");
    driver.waitFor([&] { return shows(driver, "PanelStart"); }, "the entrance", 2);
    driver.waitFor([&] { return shows(driver, "BtnJump"); }, "the zone's video", 2);
    EXPECT_FALSE(shows(driver, "PanelStart"));
    pupil.press("BtnJump");
    EXPECT_TRUE(shows(driver, "PlantGroup"));
    EXPECT_FALSE(shows(driver, "PanelStart"));
}

// The way home touched just after a zone: the zone's video comes, then the entrance, and the zone's tour stays away.
TEST(E142001039Tour, TheWayHomeTouchedAfterAZoneLeavesItsTourOut) {
    Driver driver;
    launch(driver, false);
    Pupil pupil{driver, false};
    pupil.press("ButtonAdmission");
    untilSelection(driver);
    driver.tap("BtnTropicalZone");
    driver.wait(0.5f);
    driver.tap("ButtonReturn");
    driver.waitFor([&] { return driver.get<Button>("ButtonAdmission")->interactable; }, "the open entrance", 5);
    driver.wait(2);
    EXPECT_TRUE(shows(driver, "PanelStart"));
    EXPECT_FALSE(shows(driver, "PanelSign"));
    EXPECT_TRUE(dome(driver)->url().ends_with("VideoEcoriumPanorama.mp4")) << dome(driver)->url();
    EXPECT_EQ(driver.get<MainController>()->gameState, EGameState::eGAME_Start);
}

// Only a look chooses: the eyes that rest straight ahead, or where they pressed the entrance's button, pick no zone.
TEST_P(E142001039, NothingIsChosenWithoutALook) {
    const bool viewer = GetParam();
    Driver driver;
    launch(driver, viewer);
    driver.wait(4);
    EXPECT_EQ(driver.get<MainController>()->gameState, EGameState::eGAME_Start) << "no dwell on the entrance";
    if (viewer) {
        Pupil{driver, true}.press("ButtonAdmission");
    } else {
        driver.tap("ButtonAdmission");  // without turning to it
    }
    untilSelection(driver);
    driver.wait(4);
    EXPECT_EQ(driver.get<MainController>()->gameState, EGameState::eGAME_Select);
    EXPECT_TRUE(shows(driver, "PanelSelect"));
    if (!viewer) EXPECT_EQ(litStage(driver), 0);
}

// In the viewer, every plant's sign of every zone opens beside the open jump menu, none of its buttons on the sign's
// button to close it, as the eyes see them from where the pupil stands.
TEST(E142001039Viewer, EveryPlantsSignOpensBesideTheJumpMenu) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    launch(driver, true);
    Pupil pupil{driver, true};
    pupil.press("ButtonAdmission");
    const char* buttons[] = {"BtnTropicalZone", "BtnDesert", "BtnMediterraneanSea", "BtnTemperateZone",
                             "BtnPolarRegion"};
    for (int zone = 0; zone < 5; ++zone) {
        SCOPED_TRACE(buttons[zone]);
        untilSelection(driver);
        pupil.press(buttons[zone]);
        driver.waitFor([&] { return shows(driver, "MainSign"); }, "the zone sign", 10);
        pupil.press("BtnExitMainSign");
        pupil.press("BtnJump");
        const int plants = int(zones()[zone].plants.size());
        for (int plant = 1; plant <= plants; ++plant) {
            const String button = "BtnPlant" + toText(plant);
            driver.waitFor([&] { return driver.get<Button>(button)->interactable; }, button, 5);
            pupil.press(button);
            // The marker times out soon after it comes: the eyes go straight to it.
            driver.waitFor([&] { return shows(driver, "ImgViewDetail"); }, "the plant's marker", 10);
            driver.gaze("BtnViewDetail");
            driver.wait(1.7f);
            driver.waitFor([&] { return shows(driver, "SubSign"); }, "the plant's sign", 3);
            ASSERT_TRUE(shows(driver, "PlantGroup"));
            driver.gaze("BtnExitSubSign");  // a glance, too short to close it
            driver.gaze("TextContent");
        }
        pupil.press("ButtonMenuHome");
        driver.waitFor([&] { return shows(driver, "PanelStart"); }, "the entrance", 5);
        pupil.press("ButtonAdmission");
    }
}

INSTANTIATE_TEST_SUITE_P(, E142001039, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheViewer" : "OnTheScreen"; });

// In the viewer the entrance's board, the first that the pupil reads after the choice of view, lies whole in each eye
// with the head at rest, on a 4:3 tablet as on a phone.
class E142001039Entrance : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(E142001039Entrance, LiesWholeInEachEyeAtRest) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    launch(driver, true);
    driver.wait(0.5f);
    Sight::lookAgain();
    EXPECT_EQ(outsideEachEye(*driver.find("PanelStart/Board")), List<String>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, E142001039Entrance,
                         testing::Values(std::pair(2732, 2048), std::pair(1280, 720), std::pair(1600, 720)));

// In the viewer the row below ahead, of the map, play and pause and the jump, lies whole in each eye as the pupil looks
// at its middle, on a phone as on a small tablet: its end buttons reached past the eyes' edges there.
class E142001039RowBelow : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(E142001039RowBelow, LiesWholeInEachEye) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    launch(driver, true);
    Pupil pupil{driver, true};
    toTheZoneSign(pupil, "BtnDesert");
    pupil.press("BtnExitMainSign");
    driver.waitFor([&] { return shows(driver, "BtnJump"); }, "the row below", 10);
    driver.gaze("ModeCommon");
    driver.step();
    EXPECT_EQ(outsideEachEye(*driver.find("ModeCommon")), List<String>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, E142001039RowBelow,
                         testing::Values(std::pair(1334, 750), std::pair(1024, 600), std::pair(2220, 1080)));

// The zone sign reads on a small tablet, in 3D and in each eye of the viewer, its lines and its way on, wherever on it
// the eyes rest: the polar sign's features and way on stood 10 and 11 pixels high in 3D, the desert's way on 10 in the
// viewer, and its features and way on 11 there while the eyes rested on its name.
class E142001039ZoneSign : public testing::TestWithParam<std::tuple<bool, const char*>> {};

TEST_P(E142001039ZoneSign, ReadsOnASmallTablet) {
    const auto [viewer, zone] = GetParam();
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    launch(driver, viewer);
    Pupil pupil{driver, viewer};
    toTheZoneSign(pupil, zone);
    for (const char* text :
         {"TextMainName", "TextEnvironment", "TextPopulation", "TextCharacter", "BtnExitMainSign/Text"}) {
        driver.gaze(text);
        ASSERT_TRUE(driver.isVisible(text)) << text;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(, E142001039ZoneSign,
                         testing::Combine(testing::Bool(), testing::Values("BtnDesert", "BtnPolarRegion")));

// In the viewer the gaze's dot and ring show over each button of the menu at the feet, from 4:3 to 21:9.
TEST(E142001039Viewer, TheGazeShowsOverTheMenuAtTheFeet) {
    stage_menu::expectGazeShowsOverInTheViewer("e142001039", {"PanelMenu/ButtonMenuHome", "PanelMenu/ButtonMenuExit"});
}

// A plant's sign reads on a small tablet, in 3D and in each eye of the viewer, wherever its stop places it: on the
// rubber tree's, the farthest, the description stood 11 pixels high in the viewer and the origin 11 in 3D, and on the
// pitcher plant's the description just under 12; as the rubber tree's sign opened, the eyes still where they chose it,
// its origin just under 12 in the viewer.
class E142001039PlantSign : public testing::TestWithParam<bool> {};

TEST_P(E142001039PlantSign, ReadsOnASmallTablet) {
    const bool viewer = GetParam();
    const ScreenSize screen(1024, 600);
    for (const char* zone : {"BtnTropicalZone", "BtnMediterraneanSea"}) {
        SCOPED_TRACE(zone);
        Driver driver;
        launch(driver, viewer);
        Pupil pupil{driver, viewer};
        toTheZoneSign(pupil, zone);
        pupil.press("BtnExitMainSign");
        pupil.press("BtnJump");
        for (int plant = 1; plant <= 3; ++plant) {
            const String button = "BtnPlant" + toText(plant);
            driver.waitFor([&] { return driver.get<Button>(button)->interactable; }, button, 5);
            pupil.press(button);
            driver.waitFor([&] { return shows(driver, "ImgViewDetail"); }, "the plant's marker", 10);
            driver.gaze("BtnViewDetail");
            driver.wait(1.7f);
            driver.waitFor([&] { return shows(driver, "SubSign"); }, "the plant's sign", 3);
            for (const char* look : {"BtnViewDetail", "BtnExitSubSign", "TextContent"}) {
                if (look != String("BtnViewDetail")) driver.gaze(look);
                driver.step();
                Sight::lookAgain();
                for (const char* text : {"TextPlantName", "TextCountryofOrgin", "TextContent", "BtnExitSubSign/Text"})
                    EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters)
                        << button << " looking at " << look << ": " << text;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, E142001039PlantSign, testing::Bool());

// A plant's sign names its origin and its habitat in the indent before their texts, clear of their letters and
// readable on a small tablet: the coffee tree's sign showed "에디오피아" and its highlands after a blank, unnamed.
class E142001039PlantLines : public testing::TestWithParam<bool> {};

TEST_P(E142001039PlantLines, NameTheOriginAndTheHabitat) {
    const bool viewer = GetParam();
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    launch(driver, viewer);
    Pupil pupil{driver, viewer};
    toTheZoneSign(pupil, "BtnTropicalZone");
    pupil.press("BtnExitMainSign");
    pupil.press("BtnJump");
    driver.waitFor([&] { return driver.get<Button>("BtnPlant2")->interactable; }, "the coffee tree's button", 5);
    pupil.press("BtnPlant2");
    driver.waitFor([&] { return shows(driver, "ImgViewDetail"); }, "the coffee tree's marker", 10);
    driver.gaze("BtnViewDetail");  // at once: the marker times out soon after it comes
    driver.wait(1.7f);
    driver.waitFor([&] { return shows(driver, "SubSign"); }, "the coffee tree's sign", 3);
    for (const auto& [line, name] : {std::pair{"TextCountryofOrgin", "원산지"}, {"TextHabitat", "서식지"}}) {
        driver.gaze(line);
        Text& words = *driver.get<Text>(line);
        EXPECT_EQ(driver.text(line), String(words.text()) + "\n" + name) << line;
        // Along the line, from the end of its name's letters to its own first letter.
        Text& named = *driver.get<Text>(name);
        const TextLayout::Line& nameLine = named.layout().lines().front();
        const Vec3 nameEnd = named.node().toWorldPoint(Vec3(nameLine.left + nameLine.width, 0, 0));
        const auto first =
            std::ranges::find_if(words.layout().glyphs(), [](const auto& glyph) { return !glyph.blank; });
        ASSERT_NE(first, words.layout().glyphs().end()) << line;
        const Vec3 along = words.node().toWorldPoint(Vec3(1, 0, 0)) - words.node().toWorldPoint(Vec3(0, 0, 0));
        EXPECT_GT(dot(words.node().toWorldPoint(Vec3(first->pen.x, 0, 0)) - nameEnd, along), 0) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(, E142001039PlantLines, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheViewer" : "OnTheScreen"; });

}  // namespace
}  // namespace vq::app::e142001039

#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "engine/render/drawn_record.h"
#include "engine/render/effects/text_3d.h"
#include "engine/render/stand_in/painter.h"

#include "frameworks/video_lobby/gaze_test.h"
#include "lessons/e14/e141002098/lesson.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/legibility.h"
#include "tools/drive/lesson_videos.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/video_clock.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e141002098 {

namespace {

constexpr auto select = video_lobby::selectByGaze;

void untilState(Driver& driver, ContentStates state) {
    driver.waitFor([&] { return currentState() == state; }, enumName(state), 30);
}

// Launches the tour, starts it on the screen or in the viewer and waits for the temple's map.
void openTheMap(Driver& driver, bool isHMD) {
    driver.launch("e141002098");
    driver.until("btn_Start", 30);
    driver.tap("btn_Start");
    driver.tap(isHMD ? "btn_HMD" : "btn_Normal");
    untilState(driver, CS::MAP);
}

void expectVideo(Driver& driver, const char* file, bool isRunning) {
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
    EXPECT_TRUE(player->url().ends_with(String("/") + file)) << player->url();
    EXPECT_TRUE(Files::exists(player->url()));
    driver.wait(1);
    EXPECT_EQ(player->isPlaying(), isRunning) << file;
}

Color pinColor(Driver& driver, const String& pin) { return driver.get<Renderer>(pin + "/pin")->material()->color(); }

class E141002098 : public testing::TestWithParam<bool> {};

TEST_P(E141002098, WalksThroughTheTempleByGazeAndOpensItsPopups) {
    const bool isHMD = GetParam();
    Driver driver;
    driver.launch("e141002098");
    driver.until("btn_Start", 30);
    driver.tap("btn_Start");
    driver.tap(isHMD ? "btn_HMD" : "btn_Normal");
    EXPECT_EQ(Stereo::isActive(), isHMD);
    untilState(driver, CS::MAP);
    expectVideo(driver, "e141002098_008.mp4", false);
    EXPECT_TRUE(driver.find("GlobalButtons/Btn_Exit")->activeInHierarchy());
    EXPECT_FALSE(driver.find("GlobalButtons/Btn_GoFirst")->activeInHierarchy());

    // A popup with its narration, which the sound icons pause and play on; its close icon brings the buttons back.
    select(driver, "Btn_Plan");
    EXPECT_TRUE(driver.isVisible("Popup_Plan"));
    EXPECT_FALSE(driver.find("Pin_Chunwangmoon")->activeInHierarchy());
    const Ref<AudioSource> voice = driver.get<AudioSource>("Main");
    EXPECT_EQ(voice->clip()->name(), "10");
    // Before the narration ends.
    video_lobby::selectAtOnce(driver, "Popup_Plan/SoundOff");
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_TRUE(driver.isVisible("Popup_Plan/SoundOn"));
    video_lobby::selectAtOnce(driver, "Popup_Plan/SoundOn");
    EXPECT_TRUE(voice->isPlaying());
    select(driver, "Popup_Plan/Close");
    EXPECT_FALSE(driver.find("Popup_Plan")->activeInHierarchy());
    EXPECT_TRUE(driver.isVisible("Pin_Chunwangmoon"));

    select(driver, "Pin_Chunwangmoon");
    untilState(driver, CS::CHUNWANGMOON);
    expectVideo(driver, "e141002098_012.mp4", true);
    EXPECT_TRUE(driver.find("GlobalButtons/Btn_GoFirst")->activeInHierarchy());
    EXPECT_TRUE(driver.isVisible("UI_Navi/Pin_ChunWangMoon"));
    select(driver, "Pin_FourMan");
    untilState(driver, CS::FOURMAN);
    select(driver, "FourMan/Pin_DaeWoongJun");
    untilState(driver, CS::DAEWOONGJUN_OUT);
    // The sight still rests where the last pin was: nothing of the new place may lie there and open by itself.
    driver.wait(3);
    EXPECT_FALSE(driver.find("Popup_DaeWoongBoJun")->activeInHierarchy());
    EXPECT_EQ(voice->clip()->name(), "17");
    EXPECT_TRUE(driver.isVisible("UI_Navi/Pin_DaeWoongJun"));

    select(driver, "DaeWoongJun_Out/Pin_DaeWoongJun");
    untilState(driver, CS::DAEWOONGJUN_IN);
    EXPECT_EQ(pinColor(driver, "DaeWoongJun_In/Pin_DaeWoongJun"), Color::red);
    select(driver, "DaeWoongJun_In/Pin_DaeWoongJun");
    untilState(driver, CS::DAEWOONGJUN_OUT);
    EXPECT_FALSE(voice->isPlaying()) << "the outside speaks on the first visit only";
    EXPECT_EQ(pinColor(driver, "DaeWoongJun_Out/Pin_DaeWoongJun"), Color::red);
    EXPECT_EQ(pinColor(driver, "Pin_Side"), Color::white);

    // The side's video is held until its button; the buttons return two seconds after its narration.
    select(driver, "Pin_Side");
    untilState(driver, CS::DAEWOONGJUN_SIDE);
    expectVideo(driver, "e141002098_020_3d.mp4", false);
    select(driver, "Btn_Side_video");
    EXPECT_TRUE(driver.get<VideoPlayer>("Video")->isPlaying());
    EXPECT_FALSE(driver.find("Btn_Side_Popup")->activeInHierarchy());
    driver.waitFor([&] { return !voice->isPlaying(); }, "the side's narration");
    driver.wait(1);
    EXPECT_FALSE(driver.find("Btn_Side_Popup")->activeInHierarchy());
    // In the viewer the popup's button comes back beside the view, and the pupil turns to find it.
    driver.waitFor([&] { return driver.find("Btn_Side_Popup")->activeInHierarchy(); }, "the side's buttons", 3);
    // The film's button is back where the sight started it: resting there does not start it over.
    driver.wait(3);
    EXPECT_TRUE(driver.isVisible("Btn_Side_video"));
    EXPECT_FALSE(driver.get<VideoPlayer>("Video")->isPlaying());
    EXPECT_TRUE(driver.find("Btn_Side_Popup")->activeInHierarchy());
    select(driver, "DaeWoongJun_Side/Pin_DaeWoongJun");
    untilState(driver, CS::DAEWOONGJUN_OUT);
    EXPECT_EQ(pinColor(driver, "Pin_Side"), Color::red);

    // The pagoda's film plays in its popup while the place goes on behind it.
    select(driver, "Pin_SukTop");
    untilState(driver, CS::DAEWOONGJUN_SUKTOP);
    select(driver, "Btn_SukTop_Video");
    const Ref<VideoPlayer> film = driver.get<VideoPlayer>("Popup_SukTop_Video/Screen");
    EXPECT_TRUE(film->url().ends_with("/e141002098_018_2d.mp4")) << film->url();
    EXPECT_TRUE(film->isPlaying());
    EXPECT_TRUE(driver.get<VideoPlayer>("Video")->isPlaying());
    // Its close icon stands above the film, clear of its corner, on the upright popup.
    const auto heights = [&](const char* name) {
        const std::array<Vec3, 4> corners = UiRect::of(*driver.find(name)).worldCorners();
        const auto [low, high] = std::ranges::minmax(corners, {}, &Vec3::y);
        return std::pair(low.y, high.y);
    };
    EXPECT_GE(heights("Popup_SukTop_Video/Close").first, heights("Popup_SukTop_Video/Screen").second)
        << "the close icon lies over the film";
    select(driver, "Popup_SukTop_Video/Close");
    EXPECT_TRUE(driver.isVisible("Btn_SukTop_Video")) << "the buttons are back below where the popup stood";
    // The pagoda's own popup shows a drawing of the stone pagoda, where an emoji of a steel lattice tower stood.
    select(driver, "Btn_SukTop");
    ASSERT_TRUE(driver.isVisible("Popup_SukTop/Picture"));
    EXPECT_EQ(driver.text("Popup_SukTop/Picture"), "");
    select(driver, "Popup_SukTop/Close");

    select(driver, "GlobalButtons/Btn_GoFirst");
    untilState(driver, CS::MAP);
    driver.waitFor([&] { return driver.find("Pin_Chunwangmoon")->activeInHierarchy(); }, "the map's pins", 3);
    EXPECT_EQ(pinColor(driver, "Pin_Chunwangmoon"), Color::red);
    const String roll = Gallery::localPath("/mnt/sdcard/DCIM/Screenshots");
    const int photos = Files::namesIn(roll).size();
    select(driver, "Btn_Capture");
    driver.wait(0.5f);
    EXPECT_EQ(Files::namesIn(roll).size(), photos + 1) << "a photo of the view in the gallery";
    select(driver, "GlobalButtons/Btn_Exit");
    driver.untilScene("Main");
}

/// In the viewer of large and small 4:3 tablets the popups lie whole in each eye as the pupil looks at them, their
/// words readable: the map's and the pagoda film's ran past both sides of each eye, their close icons cut.
TEST(E141002098Viewer, ThePopupsLieWithinEachEyeOfA43Tablet) {
    onEachScreen({{2732, 2048}, {1024, 768}}, [](Driver& driver, int, int) {
        const auto lookAt = [&](const String& popup) {
            driver.gaze(popup);
            driver.wait(0.3f);
            Sight::lookAgain();
            const List<String> faults = outsideEachEye(*driver.find(popup));
            EXPECT_TRUE(faults.empty()) << join(faults, "; ");
        };
        openTheMap(driver, true);
        for (const char* name : {"Plan", "Manner"}) {
            select(driver, String("Btn_") + name);
            const String popup = String("Popup_") + name;
            lookAt(popup);
            EXPECT_GE(letterPixels(*driver.get<Text>(popup + "/Text")), ScreenCheck::smallestLetters) << popup;
            select(driver, popup + "/Close");
            EXPECT_FALSE(driver.find(popup)->activeInHierarchy()) << popup;
        }
        for (const char* pin : {"Pin_Chunwangmoon", "Pin_FourMan", "FourMan/Pin_DaeWoongJun", "Pin_SukTop"}) {
            select(driver, pin);
            driver.wait(2);
        }
        untilState(driver, CS::DAEWOONGJUN_SUKTOP);
        select(driver, "Btn_SukTop_Video");
        lookAt("Popup_SukTop_Video");
        EXPECT_GE(letterPixels(*driver.get<Text>("Popup_SukTop_Video/Caption")), ScreenCheck::smallestLetters);
        select(driver, "Popup_SukTop_Video/Close");
        EXPECT_FALSE(driver.find("Popup_SukTop_Video")->activeInHierarchy());
    });
}

/// In the viewer a popup opens where the pupil looked to choose its button, its title and words whole in each eye, as
/// far as 75 degrees to the side: every popup stood straight ahead, and the pupil saw the buttons go and nothing come.
TEST(E141002098Viewer, APopupOpensWhereItsButtonWasChosen) {
    Driver driver;
    openTheMap(driver, true);
    const auto opensInSight = [&](const String& place, const String& name) {
        select(driver, place + "/Btn_" + name);
        const String popup = place + "/Popup_" + name;
        ASSERT_TRUE(driver.find(popup)->activeInHierarchy()) << popup;
        Sight::lookAgain();
        for (const char* part : {"/Title", "/Text"}) {
            const List<String> faults = outsideEachEye(*driver.find(popup + part));
            EXPECT_TRUE(faults.empty()) << join(faults, "; ");
        }
        select(driver, popup + "/Close");
    };
    opensInSight("Map", "Sununsa");
    select(driver, "Pin_Chunwangmoon");
    untilState(driver, CS::CHUNWANGMOON);
    for (const char* name : {"Chunwangmoon", "Information", "Method"}) opensInSight("ChunWangMoon", name);
}

/// At the gate the pin on to the four guardian kings is named in dark letters on a light plate, which read over the
/// dark clock of the film beyond it, where they lay on it unseen.
TEST(E141002098Gate, ThePinsNameStandsOutFromTheFilmBeyondIt) {
    Driver driver;
    openTheMap(driver, false);
    select(driver, "Pin_Chunwangmoon");
    untilState(driver, CS::CHUNWANGMOON);
    driver.until("Pin_FourMan", 10);
    driver.gaze("Pin_FourMan");
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    const Ref<Text3D> name = driver.get<Text3D>("Pin_FourMan/Name");
    std::vector<float> ground;
    for (const DrawnShape& shape : DrawnRecord::of(*name)) {
        for (int y = int(shape.area.y); y < int(shape.area.max().y); ++y) {
            for (int x = int(shape.area.x); x < int(shape.area.max().x); ++x)
                ground.push_back(relativeLuminance(shot.pixel(x, y)));
        }
    }
    ASSERT_FALSE(ground.empty()) << "the name is drawn";
    std::ranges::nth_element(ground, ground.begin() + ground.size() / 2);
    const float under = ground[ground.size() / 2], letters = relativeLuminance(name->color);
    EXPECT_GE((std::max(under, letters) + 0.05f) / (std::min(under, letters) + 0.05f), 4.5f);
}

TEST(E141002098Download, ARefusedVideoIsFetchedAgainByTheRetry) {
    video_lobby::expectRetryOfRefusedVideo(
        "e141002098",
        {"e141002098_008.mp4", "e141002098_012.mp4", "e141002098_016.mp4", "e141002098_017.mp4", "e141002098_021.mp4",
         "e141002098_020_3d.mp4", "e141002098_022.mp4", "e141002098_018_2d.mp4"},
        "e141002098_018_2d.mp4");
}

/// A popup opened from the map, with the head resting low where it chose the button, shows its sound and close icons
/// clear of the map's title and the small map, on a phone and on a wide phone, on the screen and in the viewer: in the
/// popup's top corners the title lay over both icons, and in the viewer the small map over the sound icon.
TEST_P(E141002098, APopupsIconsStandClearOfTheMapsTitleAndTheSmallMap) {
    const bool isHMD = GetParam();
    onEachScreen({{1280, 720}, {2160, 1080}}, [&](Driver& driver, int, int) {
        openTheMap(driver, isHMD);
        select(driver, "Btn_Plan");
        ASSERT_TRUE(driver.isVisible("Popup_Plan"));
        Sight::lookAgain();
        for (const char* icon : {"Popup_Plan/SoundOff", "Popup_Plan/Close"}) {
            const auto iconAreas = areaInEachEye(*driver.find(icon));
            ASSERT_FALSE(iconAreas.empty()) << icon;
            for (const char* over : {"UI_Map_Title", "UI_Navi"}) {
                for (const auto& [eye, area] : areaInEachEye(*driver.find(over))) {
                    const auto at = iconAreas.find(eye);
                    EXPECT_TRUE(at == iconAreas.end() || !at->second.overlaps(area)) << icon << " lies under " << over;
                }
            }
        }
    });
}

/// At a place a popup, with the head resting low where it chose the button, ends above the way back to the map below
/// the view, on the screen and in the viewer, on a phone and a 4:3 tablet: that button lay over its lower edge.
TEST_P(E141002098, APopupEndsAboveTheWayBackToTheMap) {
    const bool isHMD = GetParam();
    onEachScreen({{1280, 720}, {1024, 768}}, [&](Driver& driver, int, int) {
        openTheMap(driver, isHMD);
        select(driver, "Pin_Chunwangmoon");
        untilState(driver, CS::CHUNWANGMOON);
        for (const char* name : {"Chunwangmoon", "Method"}) {
            select(driver, String("Btn_") + name);
            const String popup = String("Popup_") + name;
            Sight::lookAgain();
            const auto wayBack = areaInEachEye(*driver.find("GlobalButtons/Btn_GoFirst"));
            ASSERT_FALSE(wayBack.empty()) << popup;
            for (const auto& [eye, area] : areaInEachEye(*driver.find(popup))) {
                const auto at = wayBack.find(eye);
                EXPECT_TRUE(at == wayBack.end() || !at->second.overlaps(area)) << "the way back lies on " << popup;
            }
            select(driver, popup + "/Close");
        }
    });
}

/// The share of the screen's pixels that show about this colour: of a drawing that the film stands before the pupil.
float shareOnScreen(Color colour) {
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    int near = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const Color pixel = shot.pixel(x, y);
            near += std::abs(pixel.r - colour.r) + std::abs(pixel.g - colour.g) + std::abs(pixel.b - colour.b) < 0.15f;
        }
    }
    return float(near) / float(shot.width() * shot.height());
}

// The popups of the gate, the main hall and its side show drawings of those buildings, where emoji of a door, a
// temple of another land and a castle stood for them; and each place's film shows, where the pupil comes in looking,
// what is there: the gate's red columns, the four guardian kings' gold crowns and belts, the hall's red columns, the
// golden Buddha inside it, where a door, a shield, praying hands and a lotus flower stood; the rooms of the kings and
// of the Buddha are of wood, where they were white rooms. At the map the temple's layout is drawn as its board shows
// it, and the temple's own popup draws the red camellia of its words, where a world map and a hibiscus stood.
TEST(E141002098Places, EachBuildingShowsItsDrawingInItsFilmAndPopup) {
    Driver driver;
    openTheMap(driver, false);
    const auto expectDrawn = [&](const String& button, const String& popup, std::optional<Color> ink = {}) {
        SCOPED_TRACE(popup);
        driver.waitFor([&] { return driver.find(button)->activeInHierarchy(); }, button, 30);
        select(driver, button);
        ASSERT_TRUE(driver.isVisible(popup + "/Picture"));
        EXPECT_EQ(driver.text(popup + "/Picture"), "");
        if (ink) EXPECT_GT(shareOnScreen(*ink), 0.002f);
        select(driver, popup + "/Close");
    };
    const Color columns = Color::hex(0x8b2e1f), crowns = Color::hex(0xd6b24a), gold = Color::hex(0xe0b040),
                wood = Color::hex(0xb9855a);
    expectDrawn("Btn_Plan", "Popup_Plan");
    expectDrawn("Btn_Sununsa", "Popup_Sununsa", Color::hex(0xd7263d));
    select(driver, "Pin_Chunwangmoon");
    untilState(driver, CS::CHUNWANGMOON);
    EXPECT_GT(shareOnScreen(columns), 0.002f) << "the gate";
    expectDrawn("Btn_Chunwangmoon", "Popup_Chunwangmoon");
    select(driver, "Pin_FourMan");
    untilState(driver, CS::FOURMAN);
    EXPECT_GT(shareOnScreen(crowns), 0.001f) << "the four kings";
    EXPECT_GT(shareOnScreen(wood), 0.2f) << "the kings' room";
    select(driver, "FourMan/Pin_DaeWoongJun");
    untilState(driver, CS::DAEWOONGJUN_OUT);
    EXPECT_GT(shareOnScreen(columns), 0.002f) << "the main hall";
    select(driver, "DaeWoongJun_Out/Pin_DaeWoongJun");
    untilState(driver, CS::DAEWOONGJUN_IN);
    EXPECT_GT(shareOnScreen(gold), 0.01f) << "the Buddha";
    EXPECT_GT(shareOnScreen(wood), 0.2f) << "the hall's room";
    select(driver, "DaeWoongJun_In/Pin_DaeWoongJun");
    untilState(driver, CS::DAEWOONGJUN_OUT);
    expectDrawn("Btn_DaeWoongBoJun", "Popup_DaeWoongBoJun");
    select(driver, "Pin_Side");
    untilState(driver, CS::DAEWOONGJUN_SIDE);
    expectDrawn("Btn_Side_Popup", "Popup_Side");
}

// Each name on the temple's map stands out from what it is written on, on the board and on the small map alike:
// 대웅보전 lay in dark ink on the hall's dark brown and could hardly be read.
TEST(E141002098Map, ItsNamesStandOutFromWhatTheyAreWrittenOn) {
    Driver driver;
    driver.launch("e141002098");
    const Texture& map = *driver.get<MeshRenderer>("Map/Board")->texture();
    const auto inks = paintedTexts(map);
    ASSERT_GE(inks.size(), 3);
    for (const auto& [name, area] : inks) {
        PictureStandIn bare = map;
        const auto figure = std::ranges::find(bare.draw, name, &Figure::text);
        const float letters = relativeLuminance(figure->color.value_or(stand_in::ink));
        bare.draw.removeIf([&](const Figure& each) { return each.text == name; });
        const Bitmap under = bare.paint();
        std::vector<float> ground;
        for (int y = int(area.y); y < int(area.max().y); ++y) {
            for (int x = int(area.x); x < int(area.max().x); ++x)
                ground.push_back(relativeLuminance(under.pixel(x, y)));
        }
        std::ranges::nth_element(ground, ground.begin() + ground.size() / 2);
        const float behind = ground[ground.size() / 2];
        EXPECT_GE((std::max(behind, letters) + 0.05f) / (std::min(behind, letters) + 0.05f), 4.5f) << name;
    }
}

// The catalogue's card and the detail page's guardian kings and main hall with its pagoda are drawings of the temple,
// where emoji of a temple of another land and a shield stood for them.
TEST(E141002098Catalogue, DrawsTheTempleOnItsCardAndPreviews) {
    Driver driver;
    expectDrawnPreviews(driver, "e141002098", 3, {{1, "천왕문과 사천왕"}, {2, "대웅보전과 석탑"}});
    expectDrawnThumbnailNamed("Thumbnail/SO/e141002098", "선운사 문화유산 답사");
}

// At the map on a small tablet the letters of its title were drawn under 12 px high in each eye of the viewer.
TEST(E141002098Map, TheMapTitleCanBeRead) { video_lobby::expectTheMapTitleCanBeRead("e141002098"); }

/// Each film of the walk through the temple shows its running clock uncovered as it starts, on a wide phone, a small
/// tablet and a long phone, on the screen and in the viewer, a little above or below where the pupil's eyes rest on the
/// pin or button that started it, where the hall's yard's and the hall's clocks stood past the edge of the view, and in
/// the viewer the gate's, the four kings' and the side's past the edge of each eye; and it stands clear of what the
/// film shows there, where it lay over the first guardian king, over the side of the hall and over the Buddha inside
/// it.
TEST_P(E141002098, EachFilmsClockShowsUncoveredAsItStarts) {
    onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        const auto expectTheClockUncovered = [&](Driver& driver, VideoPlayer& player, const String& what) {
            vq::expectTheClockUncovered(driver, player, what);
            const String file = player.url().substr(player.url().rfind('/') + 1);
            const Shared<VideoClip> clip = shippedVideo("e141002098", file);
            EXPECT_FALSE(clockOverALandmark(player, *clip)) << "the clock of " << what;
            EXPECT_FALSE(clockOverTheCaption(player, *clip)) << "the clock of " << what;
        };
        openTheMap(driver, GetParam());
        for (const auto [pin, state] :
             {std::pair("Pin_Chunwangmoon", CS::CHUNWANGMOON), std::pair("Pin_FourMan", CS::FOURMAN),
              std::pair("FourMan/Pin_DaeWoongJun", CS::DAEWOONGJUN_OUT),
              std::pair("DaeWoongJun_Out/Pin_DaeWoongJun", CS::DAEWOONGJUN_IN)}) {
            select(driver, pin);
            untilState(driver, state);
            driver.wait(0.5f);
            const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
            expectTheClockUncovered(driver, *player, pin);
        }
        // The side's film waits for its button; the pagoda's plays as the pupil arrives.
        select(driver, "DaeWoongJun_In/Pin_DaeWoongJun");
        untilState(driver, CS::DAEWOONGJUN_OUT);
        select(driver, "Pin_Side");
        untilState(driver, CS::DAEWOONGJUN_SIDE);
        select(driver, "Btn_Side_video");
        driver.wait(0.5f);
        expectTheClockUncovered(driver, *driver.get<VideoPlayer>("Video"), "the side");
        select(driver, "DaeWoongJun_Side/Pin_DaeWoongJun");
        untilState(driver, CS::DAEWOONGJUN_OUT);
        select(driver, "Pin_SukTop");
        untilState(driver, CS::DAEWOONGJUN_SUKTOP);
        driver.wait(0.5f);
        const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
        expectTheClockUncovered(driver, *player, "the pagoda");
    });
}

INSTANTIATE_TEST_SUITE_P(, E141002098, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheViewer" : "OnTheScreen"; });

}  // namespace
}  // namespace vq::app::e141002098

namespace vq::app::e141002098 {
namespace {

// The mode screen's note keeps "VR 안경에" on one line, where "VR" stood alone at the end of the first.
TEST(E141002098ModeScreen, TheNoteKeepsVrWithTheViewer) {
    Driver driver;
    driver.launch("e141002098");
    driver.until("시작", 30);
    driver.tap("시작");
    driver.until("어떻게 볼까요?");
    EXPECT_FALSE(partsOnLines(*driver.get<Text>("UI_Mode/Window/Text"), "VR", "안경에"));
}

}  // namespace
}  // namespace vq::app::e141002098

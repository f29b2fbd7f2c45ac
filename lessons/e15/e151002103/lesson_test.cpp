#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "engine/render/mesh_renderer.h"
#include "frameworks/video_lobby/gaze_test.h"
#include "lessons/e15/e151002103/lesson.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/video_clock.h"

namespace vq::app::e151002103 {

namespace {

constexpr auto select = video_lobby::selectByGaze;

bool isPlaying(Driver& driver) { return driver.get<VideoPlayer>("Video")->isPlaying(); }

/// Gazes at a pin and waits through the clouds and the flight until its clip plays, with its mark alone on the map.
void flyTo(Driver& driver, const char* pin, int index, const char* file) {
    select(driver, String("Lobby/") + pin);
    driver.waitFor([&] { return isPlaying(driver); }, file, 5);
    const String url = driver.get<VideoPlayer>("Video")->url();
    EXPECT_TRUE(url.ends_with(String("MediaData/e151002103/") + file)) << url;
    EXPECT_TRUE(Files::exists(url));
    for (int each = 0; each < 8; ++each) {
        EXPECT_EQ(driver.isVisible("Pin_" + std::to_string(each)), each == index) << each;
    }
    EXPECT_EQ(driver.find("Main Camera")->localPosition(), Vec3());
    EXPECT_FALSE(driver.find(String("Lobby/") + pin)->activeInHierarchy());
    EXPECT_TRUE(driver.find("GlobalButtons/Btn_GoFirst")->activeInHierarchy());
}

void untilMap(Driver& driver) {
    driver.waitFor([&] { return driver.find("Lobby/hantan")->activeInHierarchy(); }, "the map", 30);
    EXPECT_FALSE(driver.isVisible("UI_Navi"));
    EXPECT_FALSE(driver.find("GlobalButtons/Btn_GoFirst")->activeInHierarchy());
}

// In each eye of a 4:3 tablet's viewer the place's mark on the corner map is large enough to make out: it stood under
// 12 pixels high.
TEST(E151002103Viewer, TheMapsMarkReadsInEachEyeOfATablet) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    video_lobby::startInMode(driver, "e151002103", true);
    untilMap(driver);
    flyTo(driver, "sumjin", 4, "e151002103_sumjingang.mp4");
    driver.step();
    EXPECT_GE(letterPixels(*driver.get<Text>("Pin_4")), 12);
}

// In the viewer on a 4:3 tablet the buttons below the view do not stay behind as the view flies to a place of the map,
// where they shrank to a few pixels before the video began.
TEST(E151002103Viewer, TheButtonsBelowTheViewDoNotStayBehindInTheFlight) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    video_lobby::startInMode(driver, "e151002103", true);
    untilMap(driver);
    video_lobby::expectTheButtonsBelowTheViewKeptOffTheFlight(driver, "Lobby/sumjin");
}

// Every flight ends before the map, so that the map and the chosen pin lie ahead all the way: the camera flew on
// through the map, and a pupil who looked back before the video saw its guide and the pin's name 4 pixels high behind.
TEST(E151002103Viewer, EveryFlightEndsBeforeTheMap) {
    Driver driver;
    video_lobby::startInMode(driver, "e151002103", true);
    untilMap(driver);
    const Ref<Node> camera = driver.find("Main Camera");
    const float map = driver.find("Lobby/Gdo/Board")->position().z;
    for (const video_lobby::LobbyRegion& region : lobby().regions) {
        const float pin = driver.find("Lobby/" + region.name)->position().z;
        ASSERT_LT(pin, map);
        float furthest = 0;
        select(driver, "Lobby/" + region.name);
        driver.waitFor(
            [&] {
                furthest = std::max(furthest, camera->position().z);
                return isPlaying(driver);
            },
            region.file, 5);
        EXPECT_GT(furthest, 10) << region.name;
        EXPECT_LT(furthest, pin - 1) << region.name;
        video_lobby::selectAtOnce(driver, "GlobalButtons/Btn_GoFirst");
        untilMap(driver);
    }
}

// The map's title, painted on the board, lies under none of the pins that stand before the board.
TEST(E151002103Screen, TheMapsTitleLiesUnderNoPin) {
    Driver driver;
    video_lobby::startInMode(driver, "e151002103", false);
    untilMap(driver);
    driver.step();
    const Ref<Node> board = driver.find("Lobby/Gdo/Board");
    const auto renderer = board->get<MeshRenderer>();
    const Texture& map = *renderer->texture();
    const auto inks = paintedTexts(map);
    ASSERT_EQ(inks.size(), 1);
    const Rect ink = inks[0].second;
    const Vec2 size = map.paintedSize(), extent = renderer->size().xy();
    const auto onScreen = [&](Vec2 pixel) {
        const Vec3 local((pixel.x / size.x - 0.5f) * extent.x, (pixel.y / size.y - 0.5f) * extent.y, 0);
        return Camera::main()->worldToScreen(board->toWorldPoint(local)).xy();
    };
    const Vec2 a = onScreen(ink.min()), b = onScreen(ink.max());
    const Rect title =
        Rect::between(Vec2(std::min(a.x, b.x), std::min(a.y, b.y)), Vec2(std::max(a.x, b.x), std::max(a.y, b.y)));
    for (const Ref<Node>& place : driver.find("Lobby")->children()) {
        const Ref<Node> pin = place->find("Pin");
        if (!pin || !driver.isVisible(pin)) continue;
        EXPECT_FALSE(Sight::screenArea(*pin).value().overlaps(title)) << place->name() << "'s pin";
    }
}

/// The colour of the map's picture where the pin of `place` points, as the eye sees its tip before the board.
Color mapUnderThePin(Driver& driver, const String& place) {
    const Ref<Node> board = driver.find("Lobby/Gdo/Board");
    const auto renderer = board->get<MeshRenderer>();
    Texture& map = *renderer->texture();
    const Vec3 eye = driver.find("Main Camera")->position(), tip = driver.find("Lobby/" + place)->position();
    const Vec3 local = board->toLocalPoint(eye + (tip - eye) * ((board->position().z - eye.z) / (tip.z - eye.z)));
    const Vec2 size = map.paintedSize(), extent = renderer->size().xy();
    return map.pixel(int((local.x / extent.x + 0.5f) * size.x), int((local.y / extent.y + 0.5f) * size.y));
}

// The pins of the cities, the rivers, the plain and the valley stand on the land of the map, where Ulsan's stood out at
// sea past the east coast and the Han River's off the west coast.
TEST(E151002103Screen, ThePlacesOfTheLandStandOnTheLand) {
    Driver driver;
    video_lobby::startInMode(driver, "e151002103", false);
    untilMap(driver);
    for (const char* place : {"hantan", "han", "kimjae", "sumjin", "ulsan", "sunam"}) {
        const Color under = mapUnderThePin(driver, place);
        EXPECT_GT(under.g, under.b + 0.1f) << place << " stands on " << under.r << " " << under.g << " " << under.b;
    }
    const Color sea = mapUnderThePin(driver, "hanryo");
    EXPECT_GT(sea.b, sea.g) << "the sea park lies off the south coast";
}

// Once every place has been watched to its end, each of the eight marks lies whole on the map, where the west coast's
// stood half past the board's left edge.
TEST(E151002103Screen, EveryWatchedPlacesMarkLiesOnTheMap) {
    Driver driver;
    video_lobby::startInMode(driver, "e151002103", false);
    untilMap(driver);
    for (const video_lobby::LobbyRegion& region : lobby().regions) {
        select(driver, "Lobby/" + region.name);
        driver.waitFor([&] { return isPlaying(driver); }, region.file, 5);
        untilMap(driver);
    }
    driver.rest();
    driver.wait(1);
    const Rect map = Sight::screenArea(*driver.find("Lobby/Gdo/Board")).value();
    for (const video_lobby::LobbyRegion& region : lobby().regions) {
        const std::optional<Rect> mark = Sight::screenArea(*driver.find("Success_" + region.name));
        ASSERT_TRUE(mark) << region.name;
        EXPECT_GE(mark->x, map.x) << region.name;
        EXPECT_LE(mark->max().x, map.max().x) << region.name;
        EXPECT_GE(mark->y, map.y) << region.name;
        EXPECT_LE(mark->max().y, map.max().y) << region.name;
    }
}

class E151002103 : public testing::TestWithParam<bool> {};

TEST_P(E151002103, WatchesPlacesOfTheMapByGazeAndMarksThoseSeenToTheEnd) {
    Driver driver;
    video_lobby::startInMode(driver, "e151002103", GetParam());
    untilMap(driver);
    EXPECT_FALSE(driver.find("Success_sumjin")->activeInHierarchy());

    // A clip left early earns no mark; the other pins are away during the flight.
    select(driver, "Lobby/han");
    EXPECT_FALSE(driver.find("Lobby/hanryo")->activeInHierarchy());
    driver.waitFor([&] { return isPlaying(driver); }, "the clip", 5);
    EXPECT_EQ(lobby().selectIndex, 1);
    video_lobby::selectAtOnce(driver, "GlobalButtons/Btn_GoBefore");
    EXPECT_TRUE(isPlaying(driver));
    video_lobby::selectAtOnce(driver, "GlobalButtons/Btn_GoFirst");
    untilMap(driver);
    EXPECT_FALSE(isPlaying(driver));
    EXPECT_FALSE(driver.find("Success_han")->activeInHierarchy());

    flyTo(driver, "sumjin", 4, "e151002103_sumjingang.mp4");
    untilMap(driver);
    EXPECT_TRUE(driver.isVisible("Success_sumjin"));
    flyTo(driver, "ulsan", 6, "e151002103_ulsan.mp4");
    untilMap(driver);
    for (const char* mark : {"Success_sumjin", "Success_ulsan"}) EXPECT_TRUE(driver.isVisible(mark)) << mark;
    EXPECT_FALSE(driver.find("Success_han")->activeInHierarchy());

    select(driver, "GlobalButtons/Btn_Exit");
    driver.untilScene("Main");
}

// The mark of the Han River, watched to its end, leaves the name of the Hantan River's pin above it to be read: the
// screen check after each step found it on its last letters.
TEST_P(E151002103, TheMarkOfAWatchedPlaceLiesOnNoNameOfTheMap) {
    Driver driver;
    video_lobby::startInMode(driver, "e151002103", GetParam());
    untilMap(driver);
    flyTo(driver, "han", 1, "e151002103_hangang.mp4");
    untilMap(driver);
    driver.gaze("Lobby/han");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Success_han"));
}

// The small map in the corner during a video paints no words too small to read: the map's title stood there in
// letters 6 px high on the screen and 4 px in the viewer.
TEST_P(E151002103, TheCornersMapPaintsNoWordsTooSmallToRead) {
    Driver driver;
    video_lobby::startInMode(driver, "e151002103", GetParam());
    untilMap(driver);
    flyTo(driver, "han", 1, "e151002103_hangang.mp4");
    driver.step();
    const std::optional<Rect> map = Sight::screenArea(*driver.find("Navi_Map"));
    ASSERT_TRUE(map);
    const Shared<Texture> drawing = driver.get<Image>("Navi_Map")->sprite();
    const float scale = map->height / drawing->paintedSize().y;
    for (const auto& [words, ink] : paintedTexts(*drawing)) {
        EXPECT_GE(ink.height * scale, 12) << words;
    }
}

// On a small tablet, on the screen and in each eye of the viewer, the buttons below the view during a video are named
// in letters large enough to read as the eyes look down to each of them: the farthest's name was under 12 pixels.
TEST_P(E151002103, NamesTheButtonsBelowTheVideoLargeEnoughOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    video_lobby::startInMode(driver, "e151002103", GetParam());
    untilMap(driver);
    select(driver, "Lobby/han");
    driver.waitFor([&] { return driver.get<VideoPlayer>("Video")->isPlaying(); }, "the video", 5);
    video_lobby::expectTheButtonsBelowTheVideoRead(driver);
}

// On a small tablet the words over the map that say what to do were drawn 11 px high.
TEST_P(E151002103, TheGuideOverTheMapCanBeReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    video_lobby::startInMode(driver, "e151002103", GetParam());
    untilMap(driver);
    driver.gaze("Lobby/Gdo/Guide/Banner");
    driver.wait(0.5f);
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>("Lobby/Gdo/Guide/Banner/Text")), 12);
    for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Image>("Lobby/Gdo/Guide/Banner"))) {
        EXPECT_GE(shape.whole.x, shape.picture.x) << "past the left edge";
        EXPECT_LE(shape.whole.max().x, shape.picture.max().x) << "past the right edge";
    }
}

// The title's and the mode screen's words read whole: the gaze pointer stood at the middle of the screen on the
// letters of "국토", with nothing to choose by gaze before the mode, and "VR" stood alone at the end of the note's
// first line. The pointer comes with the map.
TEST_P(E151002103, TheGazePointerWaitsForTheMap) {
    Driver driver;
    driver.launch("e151002103");
    driver.until("btn_Start", 30);
    EXPECT_FALSE(driver.isVisible("GazePointer"));
    driver.tap("btn_Start");
    driver.until("어떻게 볼까요?");
    EXPECT_FALSE(driver.isVisible("GazePointer"));
    EXPECT_FALSE(partsOnLines(*driver.get<Text>("UI_Mode/Window/Text"), "VR", "안경에"));
    driver.tap(GetParam() ? "btn_HMD" : "btn_Normal");
    untilMap(driver);
    EXPECT_TRUE(driver.isVisible("GazePointer"));
}

// Once a pin is chosen the words over the map that ask for one are away, and they are back with the map: looked up to
// from below in the flight to the west coast, low on the map, they stood aslant in letters 6 px high.
TEST(E151002103Viewer, TheGuideOverTheMapIsAwayInTheFlight) {
    Driver driver;
    video_lobby::startInMode(driver, "e151002103", true);
    untilMap(driver);
    EXPECT_TRUE(driver.isVisible("Lobby/Gdo/Guide/Banner"));
    select(driver, "Lobby/seohae");
    driver.waitFor([&] { return driver.find("Main Camera")->localPosition().z > 5; }, "the flight", 3);
    driver.turn(0, 45);
    ASSERT_TRUE(driver.find("Lobby/Gdo")->activeInHierarchy()) << "still in the flight";
    EXPECT_FALSE(driver.find("Lobby/Gdo/Guide")->activeInHierarchy());
    Sight::lookAgain();
    for (const String& fault : ScreenCheck::faults(true)) {
        if (contains(fault, "Guide/")) ADD_FAILURE() << fault;
    }
    driver.rest();
    driver.waitFor([&] { return isPlaying(driver); }, "the video", 5);
    untilMap(driver);
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Lobby/Gdo/Guide/Banner"));
}

// The west coast's film shows the grey-brown mud of its tidal flat at the pupil's feet, where a sandy beach stood for
// it.
TEST(E151002103Screen, TheTidalFlatsFilmShowsMudAtThePupilsFeet) {
    Driver driver;
    video_lobby::startInMode(driver, "e151002103", false);
    untilMap(driver);
    select(driver, "Lobby/seohae");
    driver.waitFor([&] { return isPlaying(driver); }, "the film", 5);
    const VideoPicture picture = videoPictureAt({.address = driver.get<VideoPlayer>("Video")->url()}, 1);
    ASSERT_TRUE(picture);
    long grey = 0, cells = 0;
    for (float pitch = -75; pitch <= -45; pitch += 1) {
        for (float yaw = -60; yaw <= 60; yaw += 1) {
            const int x = int((yaw / 360 + 0.5f) * float(picture.width)),
                      y = int((0.5f - pitch / 180) * float(picture.height));
            grey += picture.planes[0][y * picture.strides[0] + x];
            ++cells;
        }
    }
    EXPECT_LT(grey / cells, 150) << "of 255";
}

/// Each place's film shows its running clock uncovered as it starts, on a wide phone, a small tablet and a long phone,
/// on the screen and in the viewer, a little below or above where the pupil's eyes rest on the pin that chose it,
/// where six of them stood past the edge of each eye in the viewer, and the west coast's past the edge of the view.
TEST_P(E151002103, EachFilmsClockShowsUncoveredAsItStarts) {
    onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        video_lobby::startInMode(driver, "e151002103", GetParam());
        untilMap(driver);
        for (const video_lobby::LobbyRegion& region : lobby().regions) {
            select(driver, "Lobby/" + region.name);
            driver.waitFor([&] { return isPlaying(driver); }, region.file, 5);
            driver.wait(0.5f);
            expectTheClockUncovered(driver, *driver.get<VideoPlayer>("Video"), region.name);
            video_lobby::selectAtOnce(driver, "GlobalButtons/Btn_GoFirst");
            untilMap(driver);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(, E151002103, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheViewer" : "OnTheScreen"; });

}  // namespace
}  // namespace vq::app::e151002103

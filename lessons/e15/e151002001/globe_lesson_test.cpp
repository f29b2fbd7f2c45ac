#include <gtest/gtest.h>

#include "lessons/e15/e151002001/globe_lesson.h"
#include "lessons/e15/e151002001/lands.h"
#include "lessons/e15/e151002001/marker_objects.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e151002001 {
namespace {

/// Launched, with the world map's marker laid, the puzzle's six pieces put in their places.
void solveTheWorldMapsPuzzle(Driver& driver) {
    driver.launch("e151002001");
    driver.until("Btn_Quit");
    driver.wait(1);
    driver.marker("WorldMap");
    driver.waitFor([&] { return driver.get<CanvasGroup>("PuzzleGroup")->alpha() == 1; }, "the puzzle", 30);
    for (int piece = 0; piece < 6; ++piece) driver.tap("Btn_Piece_" + toText(piece));
}

/// The puzzle and then, in the free view straight down on the map, the four countries asked.
void answerTheWorldMapsQuiz(Driver& driver) {
    solveTheWorldMapsPuzzle(driver);
    driver.marker("-");
    const auto story = driver.get<MarkerStory02>("WorldStory");
    for (const auto& [step, country] : {std::pair(1, 0), std::pair(2, 1), std::pair(10, 3), std::pair(3, 2)}) {
        driver.waitFor([&] { return story->marker_Play_Step == step; }, formatText("step {0}", step), 10);
        driver.tap("Country_" + toText(country));
    }
}

/// With the globe's marker laid, its sections skipped, the pages turned to the last and its quiz answered: the stage
/// window.
void toTheGlobesStageWindow(Driver& driver) {
    const auto alpha = [&](const char* group) { return driver.get<CanvasGroup>(group)->alpha(); };
    driver.marker("Globe");
    driver.until("Btn_Skip");
    for (int section = 1; section <= 8; ++section) driver.tap("Btn_Skip");
    driver.waitFor([&] { return alpha("NaviGroup") == 1; }, "the pages", 30);
    for (int page = 1; page <= 5; ++page) driver.tap("Btn_NaviRight");
    driver.until("Btn_Locate", 10);
    driver.tap("Btn_Locate");
    driver.tap("Btn_RightPlace");
    driver.waitFor([&] { return alpha("StageWindow") == 1; }, "the stage window", 30);
}

/// A place of the world, and whether the pupil should see land there.
struct Place {
    float longitude, latitude;
    bool land;
    const char* name;
};

/// Whether the screen shows land or sea at each place of the lands' node, as the main camera sees it now: the lands
/// are painted green or sand, which hold less blue than green, the sea and the globe's halves blue.
void expectLandAndSea(Lands& lands, std::initializer_list<Place> places) {
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    const Ref<Camera> camera = Camera::main();
    for (const Place& place : places) {
        const Vec3 local = lands.placeOf(place.longitude, place.latitude);
        const Vec3 world = lands.node().toWorldPoint(local);
        if (lands.round) {
            const Vec3 out = lands.node().toWorldPoint(local * 1.1f) - world;
            ASSERT_LT(dot(out, world - camera->node().position()), 0) << place.name << " faces away";
        }
        const Vec3 at = camera->worldToScreen(world);
        const Color pixel = shot.pixel(int(at.x), int(at.y));
        EXPECT_EQ(pixel.b < pixel.g, place.land) << place.name << (place.land ? " shows sea" : " shows land");
    }
}

class E151002001 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e151002001");
        driver.until("Btn_Quit");
        driver.wait(1);
    }

    String narration() { return driver.text("StoryNarrationText"); }
    void untilNarration(const String& text, float timeout = 60) {
        driver.waitFor([&] { return narration() == text; }, "the narration \"" + text + "\"", timeout);
    }
    /// The zones that are lit: their outlines show.
    List<int> litZones() {
        List<int> lit;
        const auto story = driver.get<MarkerStory01>("GlobeStory");
        for (int i = 0; i < story->earthLineArray.size(); ++i)
            if (story->earthLineArray[i]->active()) lit.add(i);
        return lit;
    }
    float alpha(const String& group) { return driver.get<CanvasGroup>(group)->alpha(); }
    void toTheStageWindow() { toTheGlobesStageWindow(driver); }
    void close() {
        driver.marker("-");
        driver.tap("Btn_CloseContent");
        driver.wait(0.5f);
    }

    Driver driver;
};

TEST_F(E151002001, TheGlobeRunsItsSectionsThenItsPagesAndTheLocateQuizOpensTheWorldMap) {
    driver.marker("Globe");
    untilNarration("좌측 상단의 [화면 원위치]을 터치하시면 카메라 화면초기상태로 돌아갑니다.", 5);
    untilNarration("지구본의 가운데를 가로로 지나는 선을 적도라고 해요.");
    driver.wait(1.2f);
    EXPECT_EQ(litZones(), List<int>({0}));
    untilNarration("영국의 그리니치 천문대를 지나는 세로선은 본초 자오선이라고 해요.");
    driver.wait(1);
    EXPECT_EQ(litZones(), List<int>({0, 1}));

    driver.tap("Btn_Skip");
    untilNarration("적도와 나란하게 가로로 그은 선을 위선이라고 해요.", 3);
    driver.wait(1);
    EXPECT_EQ(litZones(), List<int>({0, 2, 5}));
    driver.tap("Btn_Skip");
    untilNarration("북극과 남극을 세로로 이은 선을 경선이라고 해요.", 3);
    driver.wait(1);
    EXPECT_EQ(litZones(), List<int>({1, 3, 6}));
    driver.tap("Btn_Skip");
    driver.wait(8);
    EXPECT_TRUE(driver.isVisible("Parallel_N45")) << "the latitude lines come in the third section";
    driver.tap("Btn_Skip");
    driver.wait(1.5f);
    EXPECT_LT(driver.find("Cut")->localPosition().x, -4.9f) << "the slice slides out to show the latitude angle";
    EXPECT_EQ(alpha("AnglePanel_1"), 1);
    for (int step = 5; step <= 8; ++step) driver.tap("Btn_Skip");
    untilNarration("이제 화살표를 눌러 배운 내용을 하나씩 다시 살펴보세요.", 3);
    driver.waitFor([&] { return alpha("NaviGroup") == 1; }, "the pages", 30);
    EXPECT_FALSE(driver.isVisible("Btn_Skip"));
    EXPECT_FALSE(driver.isVisible("Btn_NaviLeft"));
    driver.wait(1);
    EXPECT_EQ(litZones(), List<int>({0, 1})) << "page 0";

    for (int page = 1; page <= 5; ++page) driver.tap("Btn_NaviRight");
    EXPECT_FALSE(driver.isVisible("Btn_NaviRight"));
    EXPECT_EQ(driver.get<Image>("NaviImage")->sprite()->name(), "Page_5");
    untilNarration("우리나라는 지구본의 어디에 있을까요? 우리나라 찾기 단추를 눌러 보세요.", 3);
    driver.tap("Btn_Locate");
    untilNarration("우리나라는 어디에 있을까요? 알맞은 곳을 골라 보세요.", 3);
    driver.tap("Btn_NaviLeft");
    EXPECT_EQ(driver.get<Image>("NaviImage")->sprite()->name(), "Page_5") << "no page change while the quiz is open";
    driver.tap("Btn_WrongPlace");
    untilNarration("다시 생각해 보세요. 우리나라는 적도의 북쪽에 있어요.", 3);
    driver.tap("Btn_RightPlace");
    untilNarration("맞아요! 우리나라는 북반구에 있고, 아시아 대륙의 동쪽에 있어요.", 3);
    driver.waitFor([&] { return alpha("StageWindow") == 1; }, "the stage window", 30);
    EXPECT_EQ(alpha("AnswerGroup"), 1);
    EXPECT_FALSE(driver.isVisible("Btn_RightPlace"));

    driver.tap("Btn_StageNext");
    untilNarration("세계 지도는 둥근 지구를 평평하게 펼쳐 나타낸 지도예요. 조각을 눌러 세계 지도를 완성해 보세요.", 3);
    EXPECT_TRUE(driver.isVisible("Sea")) << "the world map takes the globe's place";
    EXPECT_FALSE(driver.isVisible("Earth/Lands"));
    EXPECT_FALSE(driver.isVisible("Btn_StageNext"));
    driver.tap("Btn_StageBack");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Earth/Lands"));
    EXPECT_FALSE(driver.isVisible("Sea"));
    EXPECT_EQ(alpha("NaviGroup"), 1);
    EXPECT_EQ(alpha("CameraHomeGroup"), 1);
    EXPECT_EQ(alpha("StageWindow"), 0);

    driver.tap("Btn_NaviLeft");
    EXPECT_EQ(driver.get<Image>("NaviImage")->sprite()->name(), "Page_3")
        << "the page number went on changing during the quiz";
}

// The globe's lands were blobs and the world map's continents rectangles: both draw the continents' coasts, so that
// the gulfs, the inland seas and the peninsulas lie where a pupil looks for them.
TEST_F(E151002001, TheGlobeDrawsTheContinentsCoasts) {
    driver.marker("Globe");
    driver.until("Btn_Skip");
    driver.marker("-");
    driver.wait(3);
    expectLandAndSea(*driver.get<Lands>("Earth/Lands"), {{20, 5, true, "Africa"},
                                                         {-20, 0, false, "the Atlantic"},
                                                         {18, 34, false, "the Mediterranean"},
                                                         {45, 23, true, "Arabia"},
                                                         {34, 43, false, "the Black Sea"},
                                                         {46.5f, -19, true, "Madagascar"},
                                                         {40.5f, -21, false, "the Mozambique Channel"},
                                                         {10, 50, true, "Europe"},
                                                         {-45, -10, true, "Brazil"},
                                                         {25, -25, true, "southern Africa"}});
}

TEST_F(E151002001, TheWorldMapDrawsTheContinentsCoasts) {
    driver.marker("WorldMap");
    driver.until("Btn_Piece_0", 30);
    driver.marker("-");
    driver.wait(3);
    expectLandAndSea(*driver.get<Lands>("WorldFace/Lands"), {{20, 5, true, "Africa"},
                                                             {18, 34, false, "the Mediterranean"},
                                                             {-90, 25, false, "the Gulf of Mexico"},
                                                             {-100, 45, true, "North America"},
                                                             {-55, -10, true, "South America"},
                                                             {-35, 10, false, "the Atlantic"},
                                                             {87, 15, false, "the Bay of Bengal"},
                                                             {78, 20, true, "India"},
                                                             {134, -25, true, "Australia"},
                                                             {-85, 60, false, "Hudson Bay"},
                                                             {51, 42, false, "the Caspian Sea"}});
}

// A piece laid shows its country's lands in the piece's colour, the sea within it clear, where it covered the
// country with a blank card.
TEST_F(E151002001, TheWorldMapsLaidPiecesShowTheirCountriesLands) {
    solveTheWorldMapsPuzzle(driver);
    driver.marker("-");
    driver.wait(3);
    expectLandAndSea(*driver.get<Lands>("WorldFace/Lands"), {{105, 35, true, "China"},
                                                             {139, 36, true, "Japan"},
                                                             {100, 62, true, "Russia"},
                                                             {-100, 40, true, "the United States"},
                                                             {-72, 35, false, "the Atlantic off the United States"},
                                                             {134, -25, true, "Australia"},
                                                             {-50, -10, true, "Brazil"}});
}

// The route maps laid Eurasia and Asia as rectangles too.
TEST_F(E151002001, TheRouteMapDrawsTheContinentsCoasts) {
    driver.marker("RouteMap");
    driver.until("Btn_Map_0", 30);
    driver.marker("-");
    driver.wait(3);
    expectLandAndSea(*driver.get<Lands>("Map_1/Lands"), {{78, 20, true, "India"},
                                                         {87, 15, false, "the Bay of Bengal"},
                                                         {100, 60, true, "Siberia"},
                                                         {18, 34, false, "the Mediterranean"},
                                                         {34, 43, false, "the Black Sea"},
                                                         {20, 5, true, "Africa"},
                                                         {110, 45, true, "Mongolia"},
                                                         {135, 40, false, "the East Sea"}});
}

// Korea, drawn where it lies, stood on the globe's far side when the pupil was asked where it lies: the globe turns it
// to the pupil.
TEST_F(E151002001, TheQuestionOnWhereKoreaLiesTurnsItToThePupil) {
    toTheGlobesStageWindow(driver);
    const Ref<Node> korea = driver.find("Korea");
    const Vec3 middle = driver.find("Earth")->position();
    const Vec3 toThePupil = Camera::main()->node().position() - middle;
    EXPECT_GT(dot(korea->position() - middle, toThePupil),
              0.6f * (korea->position() - middle).length() * toThePupil.length());
}

// The meridians were all turned about an axis of the equator, which leaves a ring through the poles where it was: all
// seven lay on the ring of 0° and 180°, and so did the zones of 60° and 120°. Each passes through its longitude.
TEST_F(E151002001, EachMeridianRingPassesThroughItsLongitude) {
    const Ref<Lands> lands = driver.get<Lands>("Earth/Lands");
    const Ref<Node> earth = driver.find("Earth");
    const struct {
        const char* ring;
        float longitude;
    } rings[] = {{"Meridian_E30", 30},  {"Meridian_E90", 90},    {"Meridian_E150", 150},  {"Meridian_W15", -15},
                 {"Meridian_W75", -75}, {"Meridian_W105", -105}, {"Meridian_W165", -165}, {"Zone_1", 0},
                 {"Zone_3", 60},        {"Zone_6", 120}};
    for (const auto& [name, longitude] : rings) {
        // A torus lies across its up axis: the ring holds the pole and the longitude's point on the equator.
        const Ref<Node> ring = driver.find(name);
        const Vec3 axis = earth->toLocalPoint(ring->position() + ring->up()) - earth->toLocalPoint(ring->position());
        const Vec3 along = lands->placeOf(longitude, 0).normalized();
        EXPECT_NEAR(dot(axis.normalized(), Vec3(0, 0, 1)), 0, 0.01f) << name << " misses the poles";
        EXPECT_NEAR(dot(axis.normalized(), along), 0, 0.01f) << name << " misses its longitude";
    }
}

TEST_F(E151002001, TheCameraHomeButtonStandsApartFromTheCloseButtonOnEveryScreen) {
    driver.marker("Globe");
    driver.until("Btn_CameraHome", 5);
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(2400, 1080)}) {
        SCOPED_TRACE(width);
        const ScreenSize screen(width, height);
        driver.wait(0.1f);
        const std::optional<Rect> close = Sight::screenArea(*driver.find("Btn_CloseContent"));
        const std::optional<Rect> home = Sight::screenArea(*driver.find("Btn_CameraHome"));
        ASSERT_TRUE(close && home);
        EXPECT_GE(close->min().y - home->max().y, 8) << "the home button lies below, a finger's gap apart";
        driver.tap("Btn_CameraHome");
    }
}

TEST_F(E151002001, TheWorldMapInTheGlobesPlaceKeepsItsButtonsClearOfTheStageWindow) {
    toTheStageWindow();
    driver.tap("Btn_StageNext");
    untilNarration("세계 지도는 둥근 지구를 평평하게 펼쳐 나타낸 지도예요. 조각을 눌러 세계 지도를 완성해 보세요.", 3);
    driver.tap("Btn_WorldSkip");
    driver.until("Btn_Piece_0", 3);  // the introduction cut short
    driver.tap("Btn_GlobeHome");
    EXPECT_TRUE(driver.isVisible("Earth/Lands")) << "the globe story starts again in its place";
    EXPECT_FALSE(driver.isVisible("Btn_KoreaHint"));
}

TEST_F(E151002001, TheWorldMapPuzzleAsksFourCountriesOnceThenTurnsTheMapAndFindsKorea) {
    driver.marker("WorldMap");
    untilNarration("세계 지도는 둥근 지구를 평평하게 펼쳐 나타낸 지도예요. 조각을 눌러 세계 지도를 완성해 보세요.", 5);
    driver.waitFor([&] { return alpha("PuzzleGroup") == 1; }, "the puzzle", 30);
    const auto story = driver.get<MarkerStory02>("WorldStory");
    for (int piece = 0; piece < 6; ++piece) driver.tap("Btn_Piece_" + toText(piece));
    untilNarration("중국을 찾아 눌러 보세요.", 3);
    driver.marker("-");  // the free view looks straight down on the map
    driver.wait(1.5f);

    const auto asked = driver.get<AudioSource>("WrongSound");
    driver.tap("Country_1");
    EXPECT_TRUE(asked->isPlaying()) << "Japan is not asked yet";
    EXPECT_FALSE(story->QuizCompleteList[1]);
    const std::pair<const char*, int> questions[] = {
        {"중국을 찾아 눌러 보세요.", 0},
        {"일본을 찾아 눌러 보세요.", 1},
        {"미국을 찾아 눌러 보세요.", 3},
        {"러시아를 찾아 눌러 보세요.", 2},
    };
    for (const auto& [question, country] : questions) {
        untilNarration(question, 10);
        driver.tap("Country_" + toText(country));
        EXPECT_TRUE(story->QuizCompleteList[country]) << question;
    }
    driver.wait(0.3f);
    EXPECT_EQ(alpha("CountryName_2"), 1) << "the name of a country found";

    untilNarration("브라질은 우리나라에서 아주 멀리, 지구의 반대편에 있어요.", 30);
    driver.wait(4.5f);
    EXPECT_EQ(tween::of(story->countryMat[5]).size(), 1) << "one closing sequence, not one per quiz";
    untilNarration("지도의 위쪽은 북쪽이에요. 지도를 거꾸로 돌리면 방위도 함께 바뀌어요.", 30);
    driver.waitFor([&] { return story->marker_Play_Step == 6; }, "the end of the map's turn", 30);
    EXPECT_TRUE(driver.isVisible("ArrowUp") && driver.isVisible("ArrowDown"));
    driver.wait(0.6f);  // the map turns back
    EXPECT_EQ(alpha("Azimuth_0"), 1);

    driver.tap("Btn_KoreaHint");
    EXPECT_EQ(narration(), "찾아서 터치해보세요.");
    driver.tap("KoreaBox");
    untilNarration("잘 찾았어요! 우리나라는 아시아 대륙의 동쪽에 있는 반도 국가예요.", 3);
    driver.wait(1.2f);
    EXPECT_NEAR(story->koreaPointMat->color().a, 0.3f, 0.01f);
    EXPECT_EQ(driver.get<ArCamZoomRotation>()->distance, 3) << "closer still, and still straight down";
    EXPECT_EQ(driver.get<ArCamZoomRotation>()->y, 90);
    driver.tap("Btn_KoreaHint");
    EXPECT_NE(narration(), "찾아서 터치해보세요.") << "no hint once Korea is found";
}

// On a 4:3 tablet the free view over the world map sees as wide as a 16:9 screen: the arrows of north and south show
// whole as the map turns half a turn and back, where the turned map carried them past the left edge.
TEST(E151002001OnA4By3Tablet, TheArrowsShowWholeAsTheMapTurns) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    answerTheWorldMapsQuiz(driver);
    const auto story = driver.get<MarkerStory02>("WorldStory");
    driver.waitFor([&] { return driver.find("ArrowDown")->active(); }, "the map's turn", 60);
    driver.wait(0.6f);
    Sight::lookAgain();
    for (const char* arrow : {"ArrowUp", "ArrowDown"})
        EXPECT_EQ(modelsOutsideTheScreen(*driver.find(arrow)), List<String>{}) << arrow << " on the turned map";
    driver.waitFor([&] { return story->marker_Play_Step == 6; }, "the turn back", 30);
    driver.wait(0.6f);
    Sight::lookAgain();
    for (const char* arrow : {"ArrowUp", "ArrowDown"})
        EXPECT_EQ(modelsOutsideTheScreen(*driver.find(arrow)), List<String>{}) << arrow;
}

// Once Korea is touched and the view comes down to it, the words that name it stand under it, clear of the names of
// the countries found beside it: near the top of the screen, they lay over the names of China and Japan.
TEST(E151002001OnEachScreen, TheFoundKoreasWordsStandUnderItClearOfItsNeighboursNames) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}}, [](Driver& driver, int, int) {
        answerTheWorldMapsQuiz(driver);
        const auto story = driver.get<MarkerStory02>("WorldStory");
        driver.waitFor([&] { return story->marker_Play_Step == 6; }, "the map's turn back", 60);
        driver.wait(0.6f);
        driver.tap("KoreaBox");
        driver.waitFor([&] { return story->koreaPointMat->color().a > 0.29f; }, "Korea marked", 3);
        driver.wait(0.5f);
        const std::optional<Rect> words = Sight::screenArea(*driver.find("KoreaBoxCard/Text"));
        const std::optional<Rect> korea = Sight::screenArea(*driver.find("KoreaPoint"));
        ASSERT_TRUE(words && korea);
        EXPECT_LT(words->max().y, korea->min().y) << "under Korea";
        EXPECT_LT(korea->min().y - words->max().y, korea->height) << "near it";
        for (int country = 0; country < 4; ++country) {
            const String name = formatText("CountryName_{0}/Plate", country);
            const std::optional<Rect> plate = Sight::screenArea(*driver.find(name));
            EXPECT_FALSE(plate && plate->overlaps(*words)) << name;
        }
    });
}

// The card that tells the right answer stands above the globe, its northern half, where Korea lies, in sight under
// it: on a 16:9 screen the card lay over the upper half of the globe.
TEST(E151002001OnEachScreen, TheRightAnswersCardStandsClearOfTheGlobe) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e151002001");
        driver.until("Btn_Quit");
        driver.wait(1);
        toTheGlobesStageWindow(driver);
        driver.step();
        const std::optional<Rect> card = Sight::screenArea(*driver.find("AnswerImage"));
        // The top of the globe, round its pole, and Korea.
        for (const char* part : {"NorthHalf/Slice_23", "Korea"}) {
            const std::optional<Rect> seen = Sight::screenArea(*driver.find(part));
            ASSERT_TRUE(card && seen) << part;
            EXPECT_FALSE(card->overlaps(*seen)) << part;
        }
    });
}

TEST_F(E151002001, EachRouteIsDrawnWithItsNarrationAndAllThreeOpenTheAsiaMap) {
    driver.marker("RouteMap");
    untilNarration("우리나라에서 다른 나라로 가는 길을 알아봅시다. 단추를 눌러 길을 살펴보세요.", 5);
    driver.waitFor([&] { return driver.find("Btn_Map_0")->localScale().x > 0.99f; }, "the route buttons", 30);
    EXPECT_EQ(driver.find("Btn_Map_3")->localScale().x, 0) << "not before all three routes are seen";
    const std::pair<const char*, const char*> routes[] = {
        {"RailPath", "철도를 이용하면 중국과 러시아를 지나 유럽까지 갈 수 있어요."},
        {"CargoPath", "화물선은 바닷길을 따라 여러 나라로 물건을 실어 날라요."},
        {"FerryPath", "여객선을 타면 바다 건너 가까운 일본과 중국으로 갈 수 있어요."},
    };
    for (int i = 0; i < 3; ++i) {
        driver.tap("Btn_Map_" + toText(i) + "/Face/Btn");
        untilNarration(routes[i].second, 3);
        for (const auto& [path, text] : routes) EXPECT_EQ(driver.isVisible(path), path == routes[i].first) << path;
        driver.waitFor([&] { return driver.find("Btn_Map_0")->localScale().x > 0.99f; }, "the buttons again", 60);
        EXPECT_FALSE(driver.isVisible(routes[i].first));
    }
    EXPECT_GT(driver.find("Btn_Map_3")->localScale().x, 0.99f);
    driver.tap("Btn_Map_3/Face/Btn");
    EXPECT_TRUE(driver.isVisible("Map2Sea"));
    EXPECT_FALSE(driver.isVisible("Map1Sea"));
    driver.tap("Btn_Asia/Face/Btn");
    untilNarration("아시아의 여러 나라를 잇는 길도 있어요.", 3);
    EXPECT_TRUE(driver.isVisible("AsiaPath"));
    untilNarration("도로와 철도, 바닷길로 우리나라와 아시아의 여러 나라가 가깝게 이어져 있어요.", 30);
    driver.untilHidden("AsiaPath", 30);

    close();
    driver.marker("RouteMap");
    driver.waitFor([&] { return driver.find("Btn_Map_3")->localScale().x > 0.99f; }, "all four buttons", 30);
}

// On a small tablet, with the route map's card where the pupil lays it, the buttons on the map name their routes and
// the ways to Asia large enough to read: the routes' stood 8 pixels high.
TEST(E151002001OnASmallTablet, TheRouteMapsButtonsRead) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("e151002001");
    driver.until("Btn_Quit");
    driver.marker("RouteMap");
    const auto grown = [&](const char* button) {
        driver.waitFor([&] { return driver.find(button)->localScale().x > 0.99f; }, button, 60);
        EXPECT_GE(letterPixels(*driver.get<Text>(formatText("{0}/Face/Btn/Text", button))), 12) << button;
    };
    for (const char* button : {"Btn_Map_0", "Btn_Map_1", "Btn_Map_2"}) {
        grown(button);
        driver.tap(formatText("{0}/Face/Btn", button));
    }
    grown("Btn_Map_3");
    driver.tap("Btn_Map_3/Face/Btn");
    driver.until("Btn_Asia", 5);
    EXPECT_GE(letterPixels(*driver.get<Text>("Btn_Asia/Face/Btn/Text")), 12);
}

// On a small tablet the names of the globe's two halves read where the globe's sections and pages show them: the
// southern one, low beside the globe, stood 11 pixels high.
TEST(E151002001OnASmallTablet, TheGlobesHalvesNamesRead) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("e151002001");
    driver.until("Btn_Quit");
    driver.marker("Globe");
    driver.until("Btn_Skip");
    int seen = 0;
    const auto expectTheHalvesRead = [&] {
        driver.wait(1.5f);
        Sight::lookAgain();
        for (const char* half : {"NorthLabel", "SouthLabel"}) {
            if (!driver.isVisible(half) || driver.get<CanvasGroup>(half)->alpha() < 1) continue;
            ++seen;
            EXPECT_GE(letterPixels(*driver.get<Text>(String(half) + "/Card/Text")), 12) << half;
        }
    };
    for (int section = 1; section <= 8; ++section) {
        driver.tap("Btn_Skip");
        expectTheHalvesRead();
    }
    driver.waitFor([&] { return driver.get<CanvasGroup>("NaviGroup")->alpha() == 1; }, "the pages", 30);
    for (int page = 1; page <= 5; ++page) {
        driver.tap("Btn_NaviRight");
        expectTheHalvesRead();
    }
    EXPECT_GT(seen, 0);
}

// On the smallest tablet the names of the countries found on the world map read large enough: they stood at 11 pixels.
TEST(E151002001OnASmallTablet, TheFoundCountriesNamesRead) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    solveTheWorldMapsPuzzle(driver);
    driver.waitFor([&] { return driver.text("StoryNarrationText") == "중국을 찾아 눌러 보세요."; }, "the quiz", 5);
    driver.marker("-");
    driver.wait(1.5f);
    const std::pair<const char*, int> questions[] = {{"중국을 찾아 눌러 보세요.", 0},
                                                     {"일본을 찾아 눌러 보세요.", 1},
                                                     {"미국을 찾아 눌러 보세요.", 3},
                                                     {"러시아를 찾아 눌러 보세요.", 2}};
    for (const auto& [question, country] : questions) {
        driver.waitFor([&] { return driver.text("StoryNarrationText") == question; }, question, 10);
        driver.tap("Country_" + toText(country));
    }
    driver.wait(1);
    for (int country = 0; country < 4; ++country) {
        const String name = "CountryName_" + toText(country);
        EXPECT_GE(letterPixels(*driver.find(name)->getInChildren<Text>()), 12) << name;
    }
    Sight::lookAgain();
    for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, "CountryName")) << fault;
}

TEST_F(E151002001, TheMarkersStatesSwitchStoriesOnlyWhenOneAloneIsTracked) {
    const auto manager = driver.get<MarkerTrackingManager>();
    const auto targets = manager->MarkerTrackableBehaviour;
    for (const Ref<ImageTarget>& target : targets) target->onStatusChanged.removeAll(&*manager->arCam);  // only ours
    const auto globePlays = [&] { return alpha("CameraHomeGroup") == 1; };
    const auto routePlays = [&] { return driver.find("Map_1")->active(); };
    using enum TrackingStatus;
    const std::tuple<TrackingStatus, TrackingStatus, TrackingStatus, bool, bool> cases[] = {
        {Tracked, ExtendedTracked, NoPose, false, false},  // two seen at once change nothing
        {Detected, NoPose, NoPose, false, false},          // nor one only detected
        {Tracked, NoPose, NoPose, true, false},           {Tracked, NoPose, Tracked, true, false},
        {NoPose, NoPose, Tracked, false, true},           {NoPose, NoPose, NoPose, false, false},
    };
    for (const auto& [globe, world, route, globeAfter, routeAfter] : cases) {
        targets[0]->report(globe);
        targets[1]->report(world);
        targets[2]->report(route);
        manager->ContentShow();
        driver.wait(0.3f);
        EXPECT_EQ(globePlays(), globeAfter) << int(globe) << int(world) << int(route);
        EXPECT_EQ(routePlays(), routeAfter) << int(globe) << int(world) << int(route);
    }
}

TEST_F(E151002001, OneFingerTurnsTheGlobeAndTwoZoomItOnlyWhileTheMarkerIsTracked) {
    driver.marker("Globe");
    driver.wait(2);
    const auto globe = driver.get<ObjectRotateZoom>("Earth");
    const float before = globe->x;
    driver.stroke("NorthHalf/Slice_0", {Vec2(-60, 0), Vec2(-60, 0), Vec2(-60, 0)});
    EXPECT_GT(globe->x, before) << "a drag to the left turns the globe";
    driver.pinch(1.8f);
    driver.wait(1);
    EXPECT_GT(globe->distance, 1);
    EXPECT_LE(globe->distance, 2);
    EXPECT_GT(driver.find("Earth")->localScale().x, 1.01f);
    driver.marker("-");
    driver.wait(0.2f);
    EXPECT_EQ(driver.find("Earth")->localScale().x, 1) << "shown at its own size once the marker is lost";
}

// The catalogue card and the preview of the parallels and meridians draw the globe that the title's emblem shows,
// where globe emoji stood for it.
TEST(E151002001Catalogue, TheCardAndTheLinesPreviewDrawTheGlobe) {
    Driver driver;
    expectDrawnPreviews(driver, "e151002001", 3, {{0, ""}});
    drawnThumbnail("Thumbnail/SO/e151002001");
    expectDrawnPreviewWordsReadable("e151002001", 0);
}

}  // namespace
}  // namespace vq::app::e151002001

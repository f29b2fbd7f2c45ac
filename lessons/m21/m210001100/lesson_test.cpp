#include <gtest/gtest.h>

#include <functional>

#include "lessons/m21/m210001100/contents.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001100 {

namespace {

void start(Driver& driver) {
    driver.launch("m210001100");
    driver.tap("시작하기");
}

/// Lays a pair, X and Y in marker widths, and gives the lesson time to recognise it.
void lay(Driver& driver, const char* a, const char* b, float x, float y, float angle) {
    driver.marker("-");
    driver.marker(a, 0, 0, 0);
    driver.marker(b, x, y, angle);
    driver.wait(1.5f);
}

void goHome(Driver& driver) {
    driver.marker("-");
    driver.tap("다른 경계 만들기");
    driver.wait(1);
}

}  // namespace

TEST(M210001100, RecognisesEachBoundaryByHowThePlatesLie) {
    Driver driver;
    start(driver);
    for (const auto& [a, b, x, y, angle, title, plates, view] : {
             std::tuple{"CONTI_L", "CONTI_R", 1.0f, 0.0f, 0.0f, "발산형 경계", "대륙판 - 대륙판", "View_2"},
             {"CONTI_R", "CONTI_L", 1.0f, 0.0f, 0.0f, "수렴형 경계", "대륙판 - 대륙판", "View_3"},
             {"MARINE_L", "MARINE_R", 1.0f, 0.0f, 0.0f, "발산형 경계", "해양판 - 해양판", "View_1"},
             {"MARINE_R", "MARINE_L", 1.0f, 0.0f, 0.0f, "수렴형 경계", "해양판 - 해양판", "View_4"},
             {"CONTI_R", "MARINE_L", 1.0f, 0.0f, 0.0f, "수렴형 경계", "대륙판 - 해양판", "View_5"},
             {"MARINE_L", "MARINE_R", 0.0f, 1.0f, 0.0f, "보존형 경계", "해양판 - 해양판", "View_6"},
             {"MARINE_R", "CONTI_R", 0.0f, -1.0f, 180.0f, "보존형 경계", "대륙판 - 해양판", "View_7"},
         }) {
        lay(driver, a, b, x, y, angle);
        EXPECT_EQ(driver.text("PlateTitle"), title) << a << " " << b;
        EXPECT_EQ(driver.text("PlateSubTitle"), plates) << a << " " << b;
        EXPECT_TRUE(driver.isVisible(view)) << a << " " << b;
        EXPECT_FALSE(driver.isVisible("Guide_2/Card"));
        goHome(driver);
    }
}

TEST(M210001100, GuidesThePupilUntilThePairIsRight) {
    Driver driver;
    start(driver);
    driver.until("Guide_0/Card");
    driver.marker("CONTI_L", 0, 0, 0);
    driver.until("Guide_1/Card");
    EXPECT_FALSE(driver.isVisible("Guide_0/Card"));
    // The right pair, too far apart: first the relation is new and unknown, then the boundary is known; the second
    // verdict comes while the first one's panel is on its way and must still be shown.
    driver.marker("CONTI_R", 1.6f, 0, 0);
    driver.until("Guide_3/Card");
    EXPECT_FALSE(driver.isVisible("View_2"));
    driver.marker("CONTI_R", 1, 0, 180);  // facing the other way: no boundary
    driver.until("Guide_2/Card");
    driver.marker("MARINE_L", -2, 0, 0);
    driver.until("Guide_4/Card");
    driver.marker("-");
    driver.until("Guide_0/Card");
    driver.marker("CONTI_L", 0, 0, 0);
    driver.marker("CONTI_R", 1, 0, 0);
    driver.until("View_2");
    driver.wait(0.5f);
    for (int guide = 0; guide < 5; ++guide) EXPECT_FALSE(driver.isVisible("Guide_" + toText(guide) + "/Card"));
}

// A pair laid just after the table was cleared brings up its boundary with no guide over it, where the guide to lay
// the markers, asked for as the table stood empty, came up over the boundary a moment later and stayed there.
TEST(M210001100, AGuideAskedForBeforeTheBoundaryStaysAwayFromIt) {
    for (const float cleared : {0.1f, 0.2f, 0.3f}) {
        SCOPED_TRACE(cleared);
        Driver driver;
        start(driver);
        driver.marker("CONTI_L", 0, 0, 0);
        driver.marker("MARINE_R", 1.6f, 0, 0);
        driver.until("Guide_2/Card");
        driver.marker("-");
        driver.wait(cleared);
        driver.marker("MARINE_L", 0, 0, 0);
        driver.marker("MARINE_R", 0, 1, 0);
        driver.until("View_6");
        driver.wait(2);
        EXPECT_EQ(driver.text("PlateTitle"), "보존형 경계");
        for (int guide = 0; guide < 5; ++guide) EXPECT_FALSE(driver.isVisible("Guide_" + toText(guide) + "/Card"));
    }
}

// On a small tablet each guide reads from the first frame of its pop, which starts at half its size, where the guides
// stood 10 pixels high; the longest keeps within the screen as it pops past its size.
TEST(M210001100, OnASmallTabletEachGuideReadsAsItPopsIn) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    start(driver);
    const std::function<void()> noMarker = [] {};
    for (const auto& [lay, guide] : {
             std::pair{noMarker, "Guide_0"},
             {[&] { driver.marker("CONTI_L", 0, 0, 0); }, "Guide_1"},
             {[&] { driver.marker("CONTI_R", 1.6f, 0, 0); }, "Guide_3"},
             {[&] { driver.marker("CONTI_R", 1, 0, 180); }, "Guide_2"},
             {[&] { driver.marker("MARINE_L", -2, 0, 0); }, "Guide_4"},
         }) {
        lay();
        const String card = String(guide) + "/Card";
        float least = 1000, left = 1024, right = 0;
        for (int frame = 0, shown = 0; frame < 300 && shown < 30; ++frame) {
            driver.step();
            if (!driver.isVisible(card)) continue;
            least = std::min(least, letterPixels(*driver.get<Text>(card + "/Text")));
            const Rect area = *Sight::screenArea(*driver.find(card));
            left = std::min(left, area.x);
            right = std::max(right, area.max().x);
            ++shown;
        }
        EXPECT_GE(least, ScreenCheck::smallestLetters) << guide;
        EXPECT_TRUE(left >= 0 && right <= 1024) << guide << " from " << left << " to " << right;
    }
}

TEST(M210001100, NarratesThePagesThenLetsThePupilTurnThem) {
    Driver driver;
    start(driver);
    lay(driver, "CONTI_L", "CONTI_R", 1, 0, 0);
    EXPECT_TRUE(contains(driver.text("PageText"), "열곡대가 형성됩니다"));
    EXPECT_TRUE(driver.get<AudioSource>("Narration")->isPlaying());
    EXPECT_FALSE(driver.isVisible("Btn_PageNext"));
    driver.until("Btn_PagePrev", 60);
    EXPECT_TRUE(contains(driver.text("PageText"), "동아프리카 열곡대, 아이슬란드 열곡대"));
    driver.tap("Btn_PagePrev");
    EXPECT_TRUE(contains(driver.text("PageText"), "열곡대가 형성됩니다"));
    EXPECT_TRUE(driver.isVisible("Btn_PageNext"));
    EXPECT_FALSE(driver.get<AudioSource>("Narration")->isPlaying());

    // Pages past the end show the last; with none, nothing shows.
    const Ref<StringPageManager> pages = driver.get<StringPageManager>("PageManager");
    pages->SetPage(5);
    EXPECT_EQ(pages->page(), 1);
    EXPECT_TRUE(contains(driver.text("PageText"), "아이슬란드"));
    pages->SetValues({});
    pages->SetPage(0);
    EXPECT_EQ(driver.find("PageText")->get<Text>()->text(), "");
}

TEST(M210001100, NewPagesStopTheOldBoundarysTiming) {
    Driver driver;
    start(driver);
    lay(driver, "CONTI_L", "CONTI_R", 1, 0, 0);  // two narrated pages: the first turns by itself
    const Ref<StringPageManager> pages = driver.get<StringPageManager>("PageManager");
    pages->clips = {};
    pages->SetValues({"첫째 쪽", "둘째 쪽"});  // no narration: nothing turns them
    pages->SetPage(0);
    driver.wait(30);
    EXPECT_EQ(pages->page(), 0);
    EXPECT_EQ(driver.text("PageText"), "첫째 쪽");
}

TEST(M210001100, FindsThePlacesOnTheMapAndShowsThem) {
    Driver driver;
    start(driver);
    lay(driver, "CONTI_L", "CONTI_R", 1, 0, 0);
    driver.tap("지도 퀴즈");
    driver.wait(1);
    EXPECT_EQ(driver.text("MapIntro"), "대륙판과 대륙판이 멀어지는 경계를 지도에서 찾아보세요.");
    EXPECT_FALSE(driver.isVisible("LocationMap_1/Place_0/Mark"));
    driver.tap("LocationMap_1/Place_0");
    EXPECT_TRUE(driver.isVisible("LocationMap_1/Place_0/Mark"));
    EXPECT_TRUE(driver.isVisible("LocationMap_1/Answers/Btn_Answer"));
    driver.tap("LocationMap_1/Place_1");
    EXPECT_TRUE(driver.isVisible("LocationMap_1/Answers/Btn_Replay"));
    EXPECT_FALSE(driver.isVisible("LocationMap_1/IncorrectPool"));

    driver.tap("LocationMap_1/Answers/Btn_Replay");
    EXPECT_FALSE(driver.isVisible("LocationMap_1/Place_0/Mark"));
    driver.tap("Btn_Hint");
    EXPECT_TRUE(driver.isVisible("LocationMap_1/Place_1/Mark"));
    driver.wait(3.5f);
    EXPECT_FALSE(driver.isVisible("LocationMap_1/Place_1/Mark"));

    driver.tap("Btn_CloseMap");
    driver.wait(1);
    driver.tap("위치 보기");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("LocationMap_1/Place_0/AnswerDescriptFrame"));
    EXPECT_TRUE(driver.isVisible("LocationMap_1/Locations/Loc_1"));
}

/// The map's buttons lie on its picture, in its corners, and the places' marks where the picture has them, and the
/// quiz's prompt on its window, from 4:3 to 21:9.
TEST(M210001100, TheMapsButtonsLieOnItsPicture) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(1280, 800), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        start(driver);
        lay(driver, "CONTI_L", "CONTI_R", 1, 0, 0);
        driver.tap("지도 퀴즈");
        driver.wait(1);
        // The quiz's prompt on the window's foot, where on a 4:3 screen it stood below the window on the dimmed scene.
        const Rect prompt = *Sight::screenArea(*driver.find("AnswerContainer"));
        EXPECT_TRUE(driver.isVisible("AnswerContainer"));
        EXPECT_EQ(Sight::screenArea(*driver.find("MapWindow"))->intersection(prompt), prompt)
            << "the prompt at " << width << " x " << height;
        driver.tap("LocationMap_1/Place_0");
        const auto onThePicture = [&](const char* name) {
            EXPECT_TRUE(driver.isVisible(name)) << name;
            const Rect map = *Sight::screenArea(*driver.find("LocationMap_1/MapPicture"));
            const Rect area = *Sight::screenArea(*driver.find(name));
            EXPECT_TRUE(area.x >= map.x && area.y >= map.y && area.max().x <= map.max().x &&
                        area.max().y <= map.max().y)
                << name << " at " << width << " x " << height;
        };
        onThePicture("LocationMap_1/Answers/Btn_Answer");
        // The hint on the window's foot, beside the prompt, whole on the window.
        const Rect window = *Sight::screenArea(*driver.find("MapWindow"));
        const Rect hint = *Sight::screenArea(*driver.find("Btn_Hint"));
        EXPECT_EQ(window.intersection(hint), hint) << "the hint at " << width << " x " << height;
        driver.tap("Btn_CloseMap");
        driver.wait(1);
        driver.tap("위치 보기");
        driver.wait(1);
        onThePicture("LocationMap_1/Locations/Loc_1");
    }
}

// Each boundary's places, shown as the answer of the map quiz and in the view of where they lie, carry their
// descriptions whole on the map, clear of one another and of the map's buttons: the Japan Trench's ran past the map
// and off the screen's right edge, and the Andes' past the map's left edge.
TEST(M210001100, ThePlacesDescriptionsStayOnTheMap) {
    onEachScreen({{1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        start(driver);
        for (const auto& [a, b, x, y, angle, map] : {
                 std::tuple{"MARINE_L", "MARINE_R", 1.0f, 0.0f, 0.0f, 0},
                 {"CONTI_L", "CONTI_R", 1.0f, 0.0f, 0.0f, 1},
                 {"CONTI_R", "CONTI_L", 1.0f, 0.0f, 0.0f, 2},
                 {"MARINE_R", "MARINE_L", 1.0f, 0.0f, 0.0f, 3},
                 {"CONTI_R", "MARINE_L", 1.0f, 0.0f, 0.0f, 4},
                 {"MARINE_L", "MARINE_R", 0.0f, 1.0f, 0.0f, 5},
                 {"MARINE_R", "CONTI_R", 0.0f, -1.0f, 180.0f, 6},
             }) {
            lay(driver, a, b, x, y, angle);
            const String root = "LocationMap_" + toText(map);
            const auto onTheMap = [&](const char* view, const char* buttons) {
                SCOPED_TRACE(root + " " + view);
                Sight::lookAgain();
                const Rect picture = *Sight::screenArea(*driver.find(root + "/MapPicture"));
                List<Rect> taken;
                for (const Ref<Node>& button : driver.find(root + "/" + buttons)->children()) {
                    if (driver.isVisible(button)) taken.add(*Sight::screenArea(*button));
                }
                ASSERT_FALSE(taken.empty()) << buttons;
                for (const Ref<Node>& place : driver.find(root)->children()) {
                    if (!place->name().starts_with("Place_")) continue;
                    const Ref<Node> frame = place->find("AnswerDescriptFrame");
                    ASSERT_TRUE(driver.isVisible(frame)) << place->name();
                    const Rect area = *Sight::screenArea(*frame);
                    EXPECT_EQ(picture.intersection(area), area) << driver.text(frame);
                    for (const Rect& other : taken) EXPECT_FALSE(area.overlaps(other)) << driver.text(frame);
                    taken.add(area);
                }
            };
            driver.tap("지도 퀴즈");
            driver.wait(1);
            driver.tap(root + "/Answers/Btn_Answer");
            driver.wait(1);
            onTheMap("as the answer", "Answers");
            driver.tap("Btn_CloseMap");
            driver.wait(1);
            if (map != 0 && map < 5) {  // the ridges and the transform faults have no view of where they lie
                driver.tap("위치 보기");
                driver.wait(1);
                onTheMap("where they lie", "Locations");
                driver.tap("Btn_CloseMap");
                driver.wait(1);
            }
            goHome(driver);
        }
    });
}

TEST(M210001100, OpensTheIslandArcAndComesBack) {
    Driver driver;
    start(driver);
    lay(driver, "MARINE_R", "MARINE_L", 1, 0, 0);
    driver.tap("호상열도 보기");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("View_8"));
    EXPECT_FALSE(driver.isVisible("View_4"));
    driver.tap("경계로 돌아가기");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("View_4"));
    EXPECT_TRUE(driver.isVisible("호상열도 보기"));
}

// The island arc's and the Andes' names show whole on the screen and read over their models, on the markers and before
// the camera once they are taken away, where their tags stood so large that they ran off the screen's top and faded
// out, too near.
TEST(M210001100, TheDetailViewsNamesRead) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        start(driver);
        for (const auto& [a, b, button, tag] : {std::tuple{"MARINE_R", "MARINE_L", "호상열도 보기", "Island_Tag"},
                                                {"CONTI_R", "MARINE_L", "안데스 산맥 보기", "Andes_Tag"}}) {
            lay(driver, a, b, 1, 0, 0);
            driver.tap(button);
            const String text = String(tag) + "/Plate/Text";
            for (const bool onTheMarkers : {true, false}) {
                if (!onTheMarkers) driver.marker("-");
                driver.wait(3);
                SCOPED_TRACE(String(tag) + (onTheMarkers ? " on the markers" : " before the camera"));
                ASSERT_TRUE(driver.isVisible(text)) << Sight::whyHidden(*driver.find(String(tag) + "/Plate"));
                EXPECT_GT(Sight::opacity(*driver.find(text)), 0.9f);
                const Rect plate = *Sight::screenArea(*driver.find(String(tag) + "/Plate"));
                EXPECT_TRUE(plate.x >= 0 && plate.y >= 0 && plate.max().x <= width && plate.max().y <= height)
                    << "the tag from " << plate.y << " to " << plate.max().y << " of " << height;
                EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters);
            }
            driver.tap("다른 경계 만들기");
            driver.wait(1);
        }
    });
}

TEST(M210001100, ModelsGoBeforeTheCameraWhenBothMarkersGo) {
    Driver driver;
    start(driver);
    lay(driver, "CONTI_L", "CONTI_R", 1, 0, 0);
    EXPECT_EQ(driver.find("MultiPlate")->parent()->name(), "ContentsRoot");
    driver.marker("-");
    driver.wait(0.5f);
    EXPECT_EQ(driver.find("MultiPlate")->parent()->name(), "MarkerLess");
    const float yaw = driver.find("MultiPlate")->localEuler().y;
    driver.stroke("View_2", {Vec2(200, 0)});
    EXPECT_GT(std::abs(deltaAngle(yaw, driver.find("MultiPlate")->localEuler().y)), 10);
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(M210001100, RelationWindowsAreStrict) {
    for (const auto& [angle, flag] : {std::pair{9.9f, 16},
                                      {10.0f, 0},
                                      {350.0f, 0},
                                      {80.0f, 0},
                                      {95.0f, 32},
                                      {185.0f, 64},
                                      {265.0f, 128},
                                      {100.0f, 0}}) {
        EXPECT_EQ(MarkerRelationMgr::GetStateByAngle(angle, 10), flag) << angle;
    }
    const MarkerRelationMgr relation(0.08f, 0.12f, 10, 20);
    EXPECT_FALSE(relation.stateOf(0.08f, 0, 270).distanceState);
    EXPECT_FALSE(relation.stateOf(0.12f, 0, 270).distanceState);
    EXPECT_EQ(relation.stateOf(0.1f, 0, 270).result, 18);
    EXPECT_EQ(relation.stateOf(0.1f, 180, 0).result, 72);
    EXPECT_EQ(MarkerRelationMgr::Converting360(-30), 330);
}

}  // namespace vq::app::m210001100

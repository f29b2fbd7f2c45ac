#include <gtest/gtest.h>

#include "engine/xr/marker_library.h"
#include "lessons/e13/e131002054/map_route.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e131002054 {
namespace {

struct MapRoute : ::testing::Test {
    Driver driver;

    void SetUp() override {
        driver.launch("e131002054");
        driver.until("마커 없이 시작", 8);
    }
    Ref<MainController> lesson() { return driver.get<MainController>(); }
    int voice() {
        const Ref<RouteNarration> narration = driver.get<RouteNarration>();
        return narration->IsPlayEnd() ? -1 : narration->currentAudioVoice;
    }
    void settle() { driver.wait(1.3f); }
    /// Of a length on a 1280 × 720 screen, on this one as long on the map: the map stands before the camera, whose
    /// view keeps its height, at the share of its size that leaves the controls at the screen's edges clear of it.
    float mapScale() {
        const float share = driver.find("RotationObj")->localScale().x / 1.36f;
        return Screen::height() / 720.f * share;
    }
    /// A point on a 1280 × 720 screen with the map at its own size, at the same place of the map on this screen.
    Vec2 onTheMap(Vec2 at) { return Vec2(Screen::width(), Screen::height()) / 2 + (at - Vec2(640, 360)) * mapScale(); }
    std::vector<Vec2> alongTheMap(std::vector<Vec2> moves) {
        for (Vec2& move : moves) move = move * mapScale();
        return moves;
    }
    /// Picks a friend and sets it down left of the map's middle.
    void startWith(const char* choice = "SelectGirl", const char* model = "ModelGirl") {
        driver.tap("이 그림 쓰기");
        settle();
        EXPECT_EQ(lesson()->gameState, eGAME_CHARACTER_SELECT);
        EXPECT_EQ(voice(), eSO_01_01_03);
        const Ref<Outline> outline = driver.get<Outline>(choice);
        const float before = outline->width;
        driver.wait(0.5f);
        EXPECT_GT(outline->width, before) << "the friends' outlines pulse";
        driver.tap(choice);
        settle();
        EXPECT_EQ(lesson()->gameState, eGAME_CHARACTER_POSITION);
        EXPECT_EQ(voice(), eSO_01_02);
        driver.tapAt(onTheMap(Vec2(440, 360)));
        settle();
        EXPECT_EQ(lesson()->gameState, eGAME_LINE_DRAW_FIRST);
        EXPECT_TRUE(driver.isVisible(model));
        EXPECT_EQ(lesson()->goTargetModel, driver.find(model));
    }
    /// Draws from the girl and waits for the end of her walk.
    void walk(const std::vector<Vec2>& moves) {
        driver.stroke("ModelGirl", alongTheMap(moves));
        driver.step();
        const Ref<Animator> animator = driver.get<Animator>("ModelGirl");
        EXPECT_EQ(animator->state().name, "Walk");
        driver.waitFor([&] { return lesson()->gameState == eGAME_LINE_FOLLOW_END; }, "the end of the walk", 15);
        EXPECT_TRUE(driver.isVisible("어떤 느낌이 드나요?"));
        EXPECT_EQ(voice(), eSO_01_02_02);
        driver.step();
        EXPECT_NE(animator->state().name, "Walk") << "she stops";
    }
};

TEST_F(MapRoute, OnTheMarkerTheGirlWalksTheDrawnRoadAndStickersMarkWhereSheGoes) {
    EXPECT_TRUE(driver.get<StageMenu>()->listStageText[0]->color != Color()) << "the tab is there";
    EXPECT_EQ(voice(), eSO_01_01);
    ASSERT_TRUE(driver.isVisible("PanelMarker/Frame/Picture")) << "the guide shows the card that it asks for";
    EXPECT_EQ(driver.get<Image>("PanelMarker/Frame/Picture")->sprite()->name(), "town_map");
    driver.marker("Map");
    driver.until("이 그림 쓰기", 2);
    EXPECT_EQ(lesson()->gameState, eGAME_PICTURE_CHECK);
    const Ref<Coloring3DCustom> coloring = driver.get<Coloring3DCustom>();
    ASSERT_TRUE(coloring->staticTexture) << "the colouring is captured";
    EXPECT_TRUE(driver.isVisible("MapColoring"));
    EXPECT_EQ(driver.find("MapTarget")->position(), Vec3(0, 0, 1.7f)) << "the map is held before the camera";
    driver.marker("-");

    driver.tap("다시 찍기");
    driver.step();
    EXPECT_EQ(lesson()->gameState, eGAME_MARKER_RECOGNITION);
    EXPECT_FALSE(coloring->staticTexture);
    driver.marker("Map");
    driver.until("이 그림 쓰기", 2);
    driver.marker("-");
    startWith();

    const Vec3 start = driver.find("ModelGirl")->position();
    walk({Vec2(120, 0), Vec2(0, 60)});
    const Ref<PathCreateController> drawing = driver.get<PathCreateController>();
    EXPECT_EQ(drawing->line->pointCount(), 0) << "the route is cleared at the end";
    EXPECT_GT(distance(driver.find("ModelGirl")->position(), start), 0.2f) << "she has walked";
    EXPECT_FALSE(driver.get<PathMover>("ModelGirl")->isEnabled);

    struct Row {
        const char* sticker;
        int voice;
    };
    for (const Row& row : {Row{"😄 기쁨", eSO_01_03}, Row{"😊 즐거움", eSO_01_03}, Row{"😢 슬픔", eSO_01_04}}) {
        driver.tap(row.sticker);
        driver.step();
        EXPECT_EQ(lesson()->gameState, eGAME_STICKER_END) << row.sticker;
        EXPECT_EQ(voice(), row.voice) << row.sticker;
        driver.tap("다음 길 그리기");
        driver.step();
        EXPECT_EQ(lesson()->gameState, eGAME_LINE_DRAW);
        EXPECT_FALSE(driver.isVisible("ButtonNext"));
        walk({Vec2(-60, -40)});
    }
    EXPECT_EQ(driver.find("StickerParent")->childCount(), 3);

    driver.tap("StageMenu1");
    settle();
    EXPECT_EQ(lesson()->gameState, eGAME_MARKER_RECOGNITION) << "the tab starts the journey again";
    EXPECT_EQ(driver.find("StickerParent")->childCount(), 0);
    EXPECT_TRUE(driver.isVisible("색칠한 지도를 카메라로 비춰 주세요"));
}

// Without the card, as its picture is checked and held before the camera for the routes, the map lies clear of the
// tab bar, the home button and the side buttons on every screen, where on a small tablet the tab and the home button
// stood over its top left corner, on 16:9 the bar over its top edge and the side buttons over its right one, and on
// 4:3 it ran past the screen's sides under them.
TEST(MapRouteOnEachScreen, TheMapLiesClearOfTheControlsAtTheScreensEdges) {
    onEachScreen({{1024, 600}, {1280, 720}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e131002054");
        driver.until("마커 없이 시작", 8);
        driver.tap("마커 없이 시작");
        const auto clear = [&](const char* when) {
            driver.wait(1.3f);
            Sight::lookAgain();
            const auto map = Sight::screenArea(*driver.find("MapPicture"));
            ASSERT_TRUE(map) << when;
            for (const char* control : {"Bar", "ButtonHome", "ButtonMute", "ButtonCapture", "ButtonQuit"}) {
                ASSERT_TRUE(driver.isVisible(control)) << when << ": " << control;
                EXPECT_FALSE(map->overlaps(*Sight::screenArea(*driver.find(control)))) << when << ": " << control;
            }
        };
        clear("as its picture is checked");
        driver.tap("이 그림 쓰기");
        clear("held for the routes");
    });
}

// The printed card is the town's map, so the colouring captured from it and laid on the map shows its roads and
// blocks where the map has them, where the card was a stand-in's pattern of shards round a world map's emoji.
TEST_F(MapRoute, TheCapturedColouringShowsTheTownMapOfTheCard) {
    EXPECT_FALSE(MarkerLibrary::find("e131002054", "Map").file.empty()) << "the card is a stand-in";
    driver.marker("Map");
    driver.until("이 그림 쓰기", 2);
    driver.marker("-");
    driver.wait(1);
    const Shared<Texture> map = Assets::find<Texture>("town_map");
    const Ref<Node> sheet = driver.find("MapPicture");
    const Bitmap shot = Display::screenshot();
    int alike = 0, all = 0;
    for (float u = 0.1f; u < 0.95f; u += 0.05f) {
        for (float v = 0.1f; v < 0.95f; v += 0.05f) {
            const Vec3 at = Camera::main()->worldToScreen(sheet->toWorldPoint({u - 0.5f, v - 0.5f, 0}));
            if (driver.find("PictureButtons")->activeInHierarchy() && at.y < Screen::height() * 0.35f) continue;
            const Color seen = shot.pixel(int(at.x), shot.height() - 1 - int(at.y));
            const Color drawn = map->pixel(int(u * 640), int((1 - v) * 342));
            alike += std::abs(seen.r - drawn.r) + std::abs(seen.g - drawn.g) + std::abs(seen.b - drawn.b) < 0.2f;
            ++all;
        }
    }
    EXPECT_GT(alike, all * 3 / 4) << alike << " of " << all << " points show the map";
}

// The sticker just placed shows beside the girl who stands on its spot, where her head, seen from above the map, hid
// all of it but a yellow rim.
TEST_F(MapRoute, TheStickerJustPlacedShowsBesideTheGirl) {
    driver.tap("마커 없이 시작");
    driver.step();
    startWith();
    walk({Vec2(120, 0)});
    driver.tap("😄 기쁨");
    driver.step();
    Sight::lookAgain();
    Node& sticker = *driver.find("StickerParent")->child(0);
    const std::optional<Rect> shown = Sight::screenArea(sticker),
                              girl = Sight::screenArea(*driver.find("ModelGirl/Body"));
    ASSERT_TRUE(shown && girl);
    const Rect under = shown->intersection(*girl);
    EXPECT_LT(under.width * under.height, shown->width * shown->height / 4)
        << "of the sticker's " << shown->width << " x " << shown->height;

    // Only the face shows on the map: its picture is clear beyond it, where a faint card round it lay on the map.
    Bitmap picture = driver.get<MeshRenderer>(*sticker.child(0))->texture()->pixels();
    int faint = 0, around = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Vec2 off(float(x) / float(picture.width()) - 0.5f, float(y) / float(picture.height()) - 0.5f);
            if (std::max(std::abs(off.x), std::abs(off.y)) < 0.45f) continue;
            ++around;
            faint += picture.pixel(x, y).a > 0.02f;
        }
    }
    EXPECT_EQ(faint, 0) << "of " << around << " pixels round the face";
}

TEST_F(MapRoute, WithoutTheMarkerAnEmptyRouteEndsAtOnceAndAStartOffTheFriendDrawsNothing) {
    driver.tap("StageMenu1");
    driver.wait(1.3f);
    EXPECT_EQ(lesson()->gameState, eGAME_MARKER_RECOGNITION) << "before a friend is chosen the tab changes nothing";
    EXPECT_EQ(voice(), eSO_01_01) << "and the greeting goes on";
    driver.tap("마커 없이 시작");
    driver.step();
    EXPECT_EQ(lesson()->gameState, eGAME_PICTURE_CHECK);
    EXPECT_FALSE(driver.get<Coloring3DCustom>()->staticTexture);
    EXPECT_TRUE(driver.isVisible("MapPicture")) << "the printed map shows";
    startWith("SelectBoy", "ModelBoy");

    driver.strokeAt(onTheMap(Vec2(800, 300)), alongTheMap({Vec2(100, 0)}));
    driver.step();
    EXPECT_EQ(lesson()->gameState, eGAME_LINE_DRAW_FIRST) << "a route starts on the friend";

    driver.tap("ModelBoy");
    driver.waitFor([&] { return lesson()->gameState == eGAME_LINE_FOLLOW_END; }, "the walk's end", 3);
    const Ref<ArGestureController> gestures = driver.get<ArGestureController>();
    EXPECT_TRUE(gestures->enabled()) << "the map turns by touch while the marker is away";
    driver.marker("Map");
    driver.wait(0.3f);
    EXPECT_FALSE(gestures->enabled()) << "and follows the marker while it is seen";
    driver.marker("-");
    driver.wait(0.3f);
    driver.tap("😨 두려움");
    driver.step();
    EXPECT_TRUE(driver.isVisible("ButtonNext"));

    driver.tap("ButtonHome");
    settle();
    EXPECT_EQ(lesson()->gameState, eGAME_MARKER_RECOGNITION);
    EXPECT_FALSE(driver.isVisible("마커 없이 시작")) << "used once";
}

TEST_F(MapRoute, TheQuitPanelPausesTheNarrationAndItsYesLeaves) {
    driver.tap("ButtonMute");
    EXPECT_EQ(AudioListener::volume, 0);
    driver.tap("ButtonHome");
    driver.wait(1.3f);
    EXPECT_TRUE(driver.isVisible("ButtonMute")) << "a restart shows the mute button again";
    EXPECT_EQ(AudioListener::volume, 0) << "while the sound stays off";
    driver.tap("ButtonQuit");
    driver.until("학습을 종료하시겠습니까?", 1);
    EXPECT_TRUE(driver.get<RouteNarration>()->IsPlayEnd()) << "paused";
    EXPECT_TRUE(driver.get<AudioSource>("Music")->isPlaying()) << "the music plays on";
    driver.tap("아니요");
    EXPECT_FALSE(driver.get<RouteNarration>()->IsPlayEnd()) << "resumed";
    driver.tap("ButtonQuit");
    driver.until("예", 1);
    driver.tap("예");
    driver.untilScene("Main", 3);
    EXPECT_FALSE(Device::isScreenKeptOn());
    EXPECT_EQ(AudioListener::volume, 1) << "the catalogue is heard again";
}

// A change of step covers the screen in one second, so that the step's switch lands at its darkest, and clears it in
// the next, where each half took two seconds: the switch showed through a veil half dark that lingered three seconds.
TEST_F(MapRoute, AStepsFadeCoversTheSwitchAndClearsASecondLater) {
    const Ref<Image> veil = driver.get<Image>("FadeImage");
    driver.tap("마커 없이 시작");
    driver.waitFor([&] { return veil->color.a == 0; }, "the opening's veil to clear", 5);
    driver.tap("이 그림 쓰기");
    driver.waitFor([&] { return lesson()->gameState == eGAME_CHARACTER_SELECT; }, "the friends' step", 3);
    EXPECT_GT(veil->color.a, 0.9f) << "the switch lands under the veil";
    driver.wait(1.1f);
    EXPECT_EQ(veil->color.a, 0) << "and a second later the friends stand clear";
    EXPECT_TRUE(driver.isVisible("SelectGirl"));
}

// The fade lets taps through: one tap's change of step waits a second behind it, and another tap within that second
// must not start a change whose switch lands over the first one's.
TEST_F(MapRoute, ATapDuringAStepsFadeStartsNoSecondChange) {
    struct Row {
        const char* what;
        bool onMarker;                  ///< else without it, which only the first row can
        std::vector<const char*> taps;  ///< after "이 그림 쓰기", each 0.5 s after the one before
        EGameState step;
        std::vector<const char*> shown, hidden;
    };
    const char* const friendPrompt = "지도를 따라 움직일 캐릭터 한 명을 선택하세요.";
    const char* const placePrompt = "캐릭터가 출발하려는 곳을 선택하세요.";
    const Row rows[] = {
        {"retaking while the picture is used",
         false,
         {"다시 찍기"},
         eGAME_CHARACTER_SELECT,
         {"MapPicture", "SelectObject", friendPrompt},
         {"다시 찍기", "이 그림 쓰기", "색칠한 지도를 카메라로 비춰 주세요"}},
        {"going home while the picture is used, then choosing a friend",
         true,
         {"ButtonHome", "SelectBoy"},
         eGAME_CHARACTER_POSITION,
         {placePrompt},
         {"다시 찍기", "이 그림 쓰기", "SelectObject", "색칠한 지도를 카메라로 비춰 주세요"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.onMarker) {
            driver.marker("Map");
            driver.until("이 그림 쓰기", 2);
        } else {
            driver.tap("마커 없이 시작");
            driver.step();
        }
        driver.tap("이 그림 쓰기");
        for (const char* tap : row.taps) {
            driver.wait(0.55f);
            driver.tap(tap);
        }
        driver.wait(2.5f);
        EXPECT_EQ(lesson()->gameState, row.step);
        for (const char* name : row.shown) EXPECT_TRUE(driver.isVisible(name)) << name;
        for (const char* name : row.hidden) EXPECT_FALSE(driver.isVisible(name)) << name;
        driver.marker("-");
        driver.tap("ButtonHome");
        settle();
    }
}

}  // namespace
}  // namespace vq::app::e131002054

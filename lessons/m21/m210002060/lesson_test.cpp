#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/mesh_renderer.h"
#include "engine/render/stand_in/panorama.h"
#include "frameworks/panel_kit/pupil_test.h"
#include "lessons/m21/m210002060/tour.h"
#include "tools/drive/driver.h"
#include "tools/drive/panorama_caption.h"
#include "tools/drive/random_play.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m210002060 {
namespace {

/// On the screen, from the market's start opens each of the five places from the map in turn, `atEach` in each.
void eachPlaceOnTheScreen(Driver& driver, const std::function<void(const char*)>& atEach) {
    driver.launch("m210002060");
    driver.tap("시작하기");
    driver.tap("📱 화면으로 보기");
    driver.tap("출발");
    driver.tap("🏮 장터로 가기");
    for (const char* place : {"Area1", "Area2", "Area3", "Area4", "Area5"}) {
        SCOPED_TRACE(place);
        driver.tap("Btn_Map");
        driver.tap(String("Btn_Map_") + place);
        atEach(place);
    }
}

/// Plays the tour as a pupil would: by taps on the screen, or by resting the gaze in the viewer.
class M210002060 : public panel_kit::Pupil {
protected:
    Ref<GameController> game() { return driver.get<GameController>("Game"); }

    /// A character's button: its sound, then its popup, which reads its narration; then the popup is closed.
    void act(const String& button, const String& popup) {
        choose(button);
        driver.waitFor([&] { return shown(popup); }, popup, 30);
        EXPECT_EQ(game()->closedPopup, popup);
        holdStill();
        choose(popup + "/Panel/Buttons/" + closeOf(popup));
        EXPECT_FALSE(shown(popup));
    }

    String closeOf(const String& popup) {
        for (const Ref<Node> button : driver.find(popup + "/Panel/Buttons")->children())
            if (button->name().ends_with("_Close")) return button->name();
        return "";
    }
};

TEST_P(M210002060, VisitsTheFivePlacesAndTheRoadsThreeSubPlacesAndLeaves) {
    Log::record();
    driver.launch("m210002060");
    // The title and the choice of mode are touched; the viewer comes on with the choice.
    driver.tap("시작하기");
    driver.tap(viewer() ? "🥽 VR 기기로 보기" : "📱 화면으로 보기");
    driver.waitFor([&] { return shown("Start"); }, "the start popup", 10);
    EXPECT_EQ(Stereo::isActive(), viewer());
    holdStill();
    choose("출발");
    choose("🏮 장터로 가기");

    act("Btn_1_1", "Area1_Popup1");
    EXPECT_EQ(driver.get<SkeletonAnimation>("Merchant")->current(), "s01_jang_main_idle");
    act("Btn_1_2", "Area1_Popup2");

    // The map from a character's popup, and back to that popup.
    choose("Btn_1_2");
    driver.waitFor([&] { return shown("Area1_Popup2"); }, "the popup", 30);
    choose("Area1_Popup2/Panel/Buttons/Btn_2_Map");
    driver.waitFor([&] { return shown("Map"); }, "the map", 5);
    choose("Btn_MapClose");
    EXPECT_TRUE(shown("Area1_Popup2")) << "the map gives back the popup before it";
    choose("Area1_Popup2/Panel/Buttons/Btn_2_Close");

    choose("Btn_Next1");
    act("Btn_2_1", "Area2_Popup1");
    act("Btn_2_2", "Area2_Popup2");
    EXPECT_EQ(driver.get<SkeletonAnimation>("Hostess")->current(), "s02_jumak_main2_idle2");
    choose("Btn_Next2");
    act("Btn_3_1", "Area3_Popup1");
    act("Btn_3_2", "Area3_Popup2");
    act("Btn_3_3", "Area3_Popup3");
    choose("Btn_Next3");

    // The road: its story, then its three sub-places by the floor map; the next button waits for all three.
    act("Btn_4_1", "Area4_Popup0");
    choose("Btn_Road_0");
    for (const int k : {1, 2}) {
        driver.waitFor([&] { return shown(formatText("Area4_Popup{0}", k)); }, "the sub-place's popup", 10);
        EXPECT_FALSE(shown("Btn_Next4"));
        choose(formatText("Btn_{0}_Close", 8 + k));
        choose(formatText("Btn_Marker_{0}", k));
    }
    EXPECT_EQ(game()->visitCount, 3);
    EXPECT_FALSE(shown("Btn_Next4")) << "the third new visit shows it only on the next change";
    choose("Btn_11_Close");
    choose("Btn_Marker_2");
    driver.waitFor([&] { return shown("Area4_Menu2"); }, "the road's menu", 10);
    EXPECT_TRUE(shown("Areas/Area4"));
    choose("Btn_12_Close");
    EXPECT_TRUE(shown("Btn_Next4"));
    choose("Btn_Next4");

    act("Btn_5_1", "Area5_Popup1");
    act("Btn_5_2", "Area5_Popup2");
    holdStill();
    if (viewer()) EXPECT_GE(GazeOnset::choices(), 35) << "every choice was a dwell";
    choose("Btn_Quit");
    driver.untilQuit();
}

TEST(M210002060Pieces, AnUnknownMusicOrModeIsLoggedAndTheChangeStillHappens) {
    Log::record();
    Driver driver;
    driver.launch("m210002060");
    driver.tap("시작하기");
    const Ref<GameController> game = driver.get<GameController>("Game");
    game->SelectMode("Cardboard");
    EXPECT_EQ(Log::count("Cardboard is no mode"), 1);
    EXPECT_TRUE(driver.find("Areas/Area0")->activeInHierarchy()) << "the tour starts in no mode";
    EXPECT_FALSE(Stereo::isActive());
    driver.tap("출발");
    const Ref<AudioController> audio = driver.get<AudioController>("Game");
    const Shared<AudioClip> playing = audio->bgmPlayer->clip();
    game->SetPopup("Area1_Popup1");
    game->SetArea("Nowhere");
    EXPECT_EQ(Log::count("has no music for Nowhere"), 1);
    EXPECT_EQ(audio->bgmPlayer->clip(), playing) << "the music stays";
    EXPECT_EQ(game->closedPopup, "") << "the change goes on to close the popup";
    EXPECT_FALSE(driver.find("Area1_Popup1")->activeInHierarchy());
}

TEST(M210002060Pieces, ASecondCharacterActionCancelsTheFirstsPopup) {
    Log::record();
    Driver driver;
    driver.launch("m210002060");
    driver.tap("시작하기");
    driver.tap("📱 화면으로 보기");
    driver.tap("출발");
    driver.tap("🏮 장터로 가기");
    driver.tap("Btn_1_1");
    driver.tap("Btn_1_2");
    driver.waitFor([&] { return driver.find("Area1_Popup2")->activeInHierarchy(); }, "the second popup", 20);
    driver.wait(3);
    EXPECT_EQ(Log::count("output : Area1_Popup1"), 0) << "the first sound's wait was cancelled";
    EXPECT_EQ(Log::count("output : Area1_Popup2"), 1);
    EXPECT_EQ(driver.get<SkeletonAnimation>("Merchant")->current(), "s01_jang_main_idle2");
}

// Each of the five places that the map opens shows its name once, on the tag above its picture, and names its landmark
// by what it is, where the landmark's plate beneath the tag repeated the place's name.
TEST(M210002060Pieces, EachPlaceNamesItselfOnceAndItsLandmarkByWhatItIs) {
    Driver driver;
    eachPlaceOnTheScreen(driver, [&](const char* place) {
        driver.waitFor([&] { return driver.isVisible(String("Areas/") + place + "/Surface"); }, place, 5);
        const Texture& picture = *driver.get<Renderer>(String("Areas/") + place + "/Surface")->material()->texture();
        ASSERT_FALSE(picture.landmarks.empty()) << place;
        for (const Landmark& landmark : picture.landmarks) {
            EXPECT_FALSE(landmark.caption.empty()) << place;
            EXPECT_NE(landmark.caption, picture.caption) << place;
        }
    });
}

// From a sub-place of the road the map leads to any place, where the road's three markers on the floor went along
// and lay on the place's buttons, as on the brook's row: each place shows its own floor, with the map's button.
TEST(M210002060Pieces, TheRoadsMarkersStayOnTheRoadWhenTheMapLeadsAway) {
    Driver driver;
    eachPlaceOnTheScreen(driver, [&](const char* place) {
        if (String(place) != "Area4") return;
        driver.tap("Btn_Road_0");
        ASSERT_TRUE(driver.find("Floor2")->active()) << "the road's markers, put away while the popup shows";
        driver.tap("Area4_Popup1/Panel/Buttons/Btn_9_Map");
        driver.tap("Btn_Map_Area5");
        driver.wait(1);
        EXPECT_FALSE(driver.isVisible("Floor2")) << "the road's markers at the brook";
        EXPECT_TRUE(driver.isVisible("Floor1/Menu/Btn_Map"));
        driver.checkScreen();
    });
}

// Random play in a small tablet's viewer that turned the head at the inn, where the way on to the buckwheat field, low
// between the traveller and the hostess, came to lie on the hostess's button in the row above it.
TEST(M210002060Pieces, AtTheInnTheWayOnStaysClearOfTheRowAsTheHeadTurns) {
    const ScreenSize screen(1024, 600);
    replayRandomPlay("m210002060", {.seed = 11, .seconds = 240});
}

// The wayfarer on the moonlit road is drawn as one who walks it, where a person with a white cane stood for 길손, and
// the full moon over it is full, where a crescent stood under the name 보름달.
TEST(M210002060Pieces, TheRoadsWayfarerWalksItUnderAFullMoon) {
    Driver driver;
    eachPlaceOnTheScreen(driver, [&](const char* place) {
        if (String(place) != "Area4") return;
        driver.waitFor([&] { return driver.isVisible("Wanderer"); }, "the wayfarer", 5);
        const Shared<Texture> figure = driver.get<Renderer>("Wanderer")->material()->texture();
        ASSERT_TRUE(figure);
        EXPECT_EQ(figure->emoji, "🚶");
        const Texture& picture = *driver.get<Renderer>("Areas/Area4/Surface")->material()->texture();
        ASSERT_EQ(picture.landmarks.size(), 1u);
        EXPECT_EQ(picture.landmarks[0].caption, "보름달");
        EXPECT_EQ(picture.landmarks[0].emoji, "🌕");
    });
}

// The map's five places and its way back stand clear of its panel's edges, with no empty half under them, and the eyes
// that rest where they opened it choose none: in one row they ran to the edges over an empty half of the panel.
TEST_P(M210002060, TheMapsButtonsStandWithinItsPanel) {
    driver.launch("m210002060");
    driver.tap("시작하기");
    driver.tap(viewer() ? "🥽 VR 기기로 보기" : "📱 화면으로 보기");
    driver.waitFor([&] { return shown("Start"); }, "the start popup", 10);
    holdStill();
    choose("출발");
    choose("🏮 장터로 가기");
    choose("Btn_Map");
    driver.waitFor([&] { return shown("Map"); }, "the map", 5);
    holdStill();  // in the viewer: the still eyes choose nothing
    EXPECT_TRUE(shown("Map"));
    if (viewer()) {  // nor does either eye's dot lie on a place, as it did on a different one in each eye
        DrawnRecord::survey();
        EXPECT_EQ(onEyeMiddles(*driver.find("Map")), List<String>{});
    }

    const Ref<Node> panel = driver.find("Map/Panel");
    const auto local = [&](const Ref<Node>& node) {
        Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
        for (const Vec3& corner : node->get<UiRect>()->worldCorners()) {
            const Vec3 at = panel->toLocalPoint(corner);
            low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
            high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
        }
        return Rect::between(low, high);
    };
    const Rect edges = local(panel);
    float lowest = 1e9f;
    for (const char* button :
         {"Btn_Map_Area1", "Btn_Map_Area2", "Btn_Map_Area3", "Btn_Map_Area4", "Btn_Map_Area5", "Btn_MapClose"}) {
        const Rect at = local(driver.find(button));
        EXPECT_GE(at.x - edges.x, 40) << button;
        EXPECT_GE(edges.max().x - at.max().x, 40) << button;
        EXPECT_GE(edges.max().y - at.max().y, 40) << button;
        lowest = std::min(lowest, at.y);
    }
    EXPECT_GE(lowest - edges.y, 24) << "room under the buttons";
    EXPECT_LE(lowest - edges.y, 80) << "no empty half under the buttons";
    choose("Btn_MapClose");
    EXPECT_FALSE(shown("Map"));
}

// On a small tablet the popups' words and buttons came to under 12 pixels: they are read there now, from the start
// popup through the first character's popup to the map.
TEST_P(M210002060, OnASmallTabletThePopupsAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    driver.launch("m210002060");
    driver.tap("시작하기");
    driver.tap(viewer() ? "🥽 VR 기기로 보기" : "📱 화면으로 보기");
    driver.waitFor([&] { return shown("Start"); }, "the start popup", 10);
    holdStill();
    choose("출발");
    choose("🏮 장터로 가기");
    act("Btn_1_1", "Area1_Popup1");
    choose("Btn_Map");
    driver.waitFor([&] { return shown("Map"); }, "the map", 5);
    holdStill();
    choose("Btn_MapClose");
}

INSTANTIATE_TEST_SUITE_P(Modes, M210002060, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Viewer" : "Touch"; });

// The name of each place stands on a tag high above the level of the eyes, over the landmark ahead; the row of
// the place's buttons keeps well below it, where it stood a few degrees higher and hid all or part of the name.
TEST(M210002060Pieces, EachPlacesButtonsStandBelowTheTagOfItsName) {
    Driver driver;
    eachPlaceOnTheScreen(driver, [&](const char* place) {
        const Ref<Node> row = driver.find(String("Areas/") + place + "/Row");
        driver.waitFor([&] { return driver.isVisible(row->child(0)); }, place, 5);
        const Camera& camera = *Camera::main();
        const Vec3 eye = camera.node().position();
        for (const Ref<Node>& button : row->children()) {
            const std::optional<Rect> area = Sight::screenArea(*button);
            if (!area) continue;
            const Vec3 top = camera.screenToWorld(Vec3(area->center().x, area->max().y, 3)) - eye;
            EXPECT_LT(toDegrees(std::asin(top.y / top.length())), 9)
                << button->name() << " reaches up to the name's tag";
        }
    });
}

// At each place the landmark ahead (the lantern, the jar, the flower, the moon, the brook) shows whole, with its
// buttons and the way on below or beside it, on every shape of screen: the row of the characters' buttons lay across
// its middle.
TEST(M210002060Pieces, EachPlacesLandmarkStandsClearOfItsButtons) {
    for (const auto& [width, height] :
         {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768), std::pair(2160, 1080)}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const ScreenSize screen(width, height);
        Driver driver;
        eachPlaceOnTheScreen(driver, [&](const char* place) {
            const Ref<Node> area = driver.find(String("Areas/") + place);
            driver.waitFor([&] { return driver.isVisible(area->findDescendant("Surface")); }, place, 5);
            const PictureStandIn picture =
                *driver.get<Renderer>(String("Areas/") + place + "/Surface")->material()->texture();
            ASSERT_FALSE(picture.landmarks.empty());
            const Rect landmark = landmarkAreas(picture)[0];  // its picture, in degrees of yaw and pitch
            const Camera& camera = *Camera::main();
            const Vec3 eye = camera.node().position();
            int buttons = 0;
            for (const Ref<Button>& button : area->getAllInChildren<Button>()) {
                const std::optional<Rect> on = Sight::screenArea(button->node());
                if (!on || !driver.isVisible(button->node())) continue;
                ++buttons;
                Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
                for (const Vec2 corner : {on->min(), on->max(), Vec2(on->x, on->max().y), Vec2(on->max().x, on->y)}) {
                    const Vec3 way = (camera.screenToWorld(Vec3(corner.x, corner.y, 3)) - eye).normalized();
                    const Vec2 at(toDegrees(std::atan2(way.x, way.z)), toDegrees(std::asin(way.y)));
                    low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
                    high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
                }
                EXPECT_FALSE(Rect::between(low, high).overlaps(landmark))
                    << button->node().name() << " lies over the landmark";
            }
            EXPECT_GE(buttons, 2) << "the place's buttons are in view";
        });
    }
}

// The travelling trader of the market is drawn as a pedlar with his wares packed on his back, where a farmer with a
// pitchfork stood for 장돌뱅이.
TEST(M210002060Pieces, TheMarketsTraderCarriesHisPackOnHisBack) {
    Driver driver;
    eachPlaceOnTheScreen(driver, [&](const char* place) {
        if (String(place) != "Area1") return;
        driver.waitFor([&] { return driver.isVisible("Merchant"); }, "the trader", 5);
        const Ref<MeshRenderer> figure = driver.get<MeshRenderer>("Merchant");
        const Shared<Texture> cutOut = figure->material()->texture();
        EXPECT_TRUE(!cutOut || cutOut->emoji.empty()) << cutOut->emoji;
        const Bounds body = figure->mesh()->bounds();
        // A pack on the back runs the figure deep behind the body: a man alone stands a fifth as deep as tall.
        EXPECT_GT(body.size.z, 0.35f * body.size.y);
        EXPECT_GT(body.center.z, 0.05f * body.size.y) << "the pack lies behind him, away from his front";
    });
}

// At the inn the way on to the buckwheat field stands low between the traveller and the hostess, on either shape of
// screen, where it lay over the traveller's face.
TEST(M210002060Pieces, TheInnsWayOnStandsClearOfItsTwoCharacters) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const ScreenSize screen(width, height);
        Driver driver;
        eachPlaceOnTheScreen(driver, [&](const char* place) {
            if (String(place) != "Area2") return;
            driver.waitFor([&] { return driver.isVisible("Btn_Next2"); }, "the way on", 5);
            const std::optional<Rect> button = Sight::screenArea(*driver.find("Btn_Next2"));
            ASSERT_TRUE(button);
            for (const char* character : {"Areas/Area2/Traveller", "Areas/Area2/Hostess"}) {
                const std::optional<Rect> figure = Sight::screenArea(*driver.find(character));
                ASSERT_TRUE(figure) << character;
                EXPECT_FALSE(button->overlaps(*figure)) << character;
            }
        });
    }
}

// On a 4:3 tablet each place's name, painted on the sky over the landmark ahead, stands whole on the screen, where
// beside the landmark the longer names ran past the right edge ("이야기 마을 어귀", "물레방앗간 가는 길").
TEST(M210002060Pieces, EachPlacesNameStandsWholeOnATablet) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    const auto expectItsNameWhole = [&](const String& place) {
        SCOPED_TRACE(place);
        driver.waitFor([&] { return driver.isVisible("Areas/" + place + "/Surface"); }, place, 5);
        const PictureStandIn picture = *driver.get<Renderer>("Areas/" + place + "/Surface")->material()->texture();
        const Camera& camera = *Camera::main();
        const Vec3 eye = camera.node().position();
        const float width = float(camera.pixelWidth()), height = float(camera.pixelHeight());
        std::vector<Vec3> view, around;
        for (const float x : {0.0f, width / 2, width}) {
            for (const float y : {0.0f, height / 2, height}) view.push_back(camera.screenToWorld(Vec3(x, y, 3)));
        }
        for (const float yaw : {-120.0f, 120.0f}) {
            for (const float pitch : {-10.0f, 80.0f}) {
                const float y = toRadians(yaw), p = toRadians(pitch);
                around.push_back(eye + Vec3(std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p)) * 3);
            }
        }
        const std::vector<int> points = captionPointsBehind(picture, {view, around}, eye);
        EXPECT_GT(points[1], 0) << "no name ahead";
        // The two areas sample the sky on grids of their own, which meet the letters' edges a little differently.
        EXPECT_GE(points[0], points[1] * 0.97f) << "part of the name lies off the screen";
    };
    driver.launch("m210002060");
    driver.tap("시작하기");
    driver.tap("📱 화면으로 보기");
    driver.tap("출발");
    expectItsNameWhole("Area0");
    driver.tap("🏮 장터로 가기");
    for (const char* place : {"Area1", "Area2", "Area3", "Area5", "Area4"}) {
        driver.tap("Btn_Map");
        driver.tap(String("Btn_Map_") + place);
        expectItsNameWhole(place);
    }
    driver.tap("Btn_Road_2");
    expectItsNameWhole("Area4_3");
}

}  // namespace
}  // namespace vq::app::m210002060

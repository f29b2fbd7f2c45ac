#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "frameworks/page_book/book_viewer_test.h"
#include "lessons/e15/e151001007/boat_game.h"
#include "lessons/e15/e151001007/find_star.h"
#include "lessons/e15/e151001007/north_star.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e151001007 {
namespace {

/// From the launch, on the screen, until the first menu takes a touch.
void toTheMenu(Driver& driver) {
    driver.launch("e151001007");
    driver.tap("Btn_Screen");
    driver.until("Btn_Urja");
    driver.wait(1);
}

/// From the menu, by the Big Dipper, until the search takes a pick.
void toTheSearch(Driver& driver) {
    driver.tap("Btn_Urja");
    const Ref<PageFindStar> page = driver.get<PageFindStar>("FindStar");
    driver.waitFor([&] { return page->timer.has_value(); }, "the search", 20);
}

/// By touch from the start past the Big Dipper's pick to the boat game, its ways yet to be shown.
void toTheBoatGame(Driver& driver) {
    toTheMenu(driver);
    toTheSearch(driver);
    driver.tap("/Book/Stars/UrsaMajor/TouchArea");
    driver.until("SecondText", 20);
    driver.tap("Btn_Next");
    driver.until("Btn_ShowWays", 3);
}

/// That no star of the two constellations lies under `cover` on the screen.
void expectTheConstellationsClearOf(Driver& driver, const String& cover, const String& where) {
    const Rect area = *Sight::screenArea(*driver.find(cover));
    int stars = 0;
    for (const char* constellation : {"UrsaMajor", "Cassiopeia"}) {
        for (const Ref<Node>& dot : driver.find(String("/Book/Stars/") + constellation)->descendants()) {
            if (dot->name() != "StartDot" && dot->name() != "EndDot") continue;
            ++stars;
            const std::optional<Rect> star = Sight::screenArea(*dot);
            ASSERT_TRUE(star);
            EXPECT_FALSE(star->overlaps(area)) << "a star of " << constellation << " under " << cover << where;
        }
    }
    EXPECT_GT(stars, 10);
}

class E151001007 : public testing::Test {
protected:
    void SetUp() override { toTheMenu(driver); }

    Ref<PageFindStar> page() { return driver.get<PageFindStar>("FindStar"); }
    String target(const String& name) { return "/Book/Stars/" + name + "/TouchArea"; }

    /// Picks the constellation once the start narration is over, and waits for the guide to end.
    void findWith(const String& constellation) {
        driver.waitFor([&] { return page()->timer.has_value(); }, "the search", 20);
        driver.tap(target(constellation));
        driver.waitFor([&] { return driver.find("NorthMark/Ring")->get<CanvasGroup>()->alpha() > 0.9f; },
                       "the North Star", 20);
    }

    Driver driver;
};

TEST_F(E151001007, ThePupilFindsTheNorthStarBothWaysAndSailsNorth) {
    driver.until("MenuCaption");
    EXPECT_NE(driver.text("MenuCaption").find("북극성"), String::npos);
    driver.tap("Btn_Urja");
    driver.until("StartUrsa", 3);
    EXPECT_FALSE(driver.find("StarField")->findDescendant("Scorpius")) << "a constellation below the horizon is gone";
    EXPECT_EQ(driver.get<StarManager>()->listStar.size(), 4);

    driver.waitFor([&] { return page()->timer.has_value(); }, "the search", 20);
    driver.tap(target("Cassiopeia"));
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("WrongUrsa"));
    EXPECT_EQ(driver.text("BubbleText"), "카시오페이아자리");
    EXPECT_TRUE(driver.get<AudioSource>("FailSound")->isPlaying());

    driver.wait(10);
    driver.until("Hint_0", 2);
    EXPECT_EQ(driver.text("HintCaption"), "찾기 어렵다면 힌트 버튼을 선택해 보세요.");
    driver.tap("Hint_0");
    EXPECT_EQ(driver.find("Lesson") ? page()->hintLevel : -1, 1);
    driver.wait(10.5f);
    driver.tap("Hint_1");
    driver.wait(0.2f);
    EXPECT_EQ(page()->hintLevel, 2);
    EXPECT_TRUE(driver.isVisible("HintArrow")) << "the arrow points to the target";

    driver.tap(target("UrsaMajor"));
    driver.wait(0.2f);
    EXPECT_FALSE(driver.isVisible("HintArrow"));
    EXPECT_TRUE(driver.isVisible("RightUrsa"));
    EXPECT_TRUE(driver.isVisible("GuideUrsa"));
    driver.until("SecondText", 20);
    EXPECT_EQ(driver.text("SecondText"), "카시오페이아 자리를 이용한 \n방법으로도 북극성을\n찾아보세요.");

    driver.tap("Btn_Another");
    driver.until("StartCassio", 3);
    findWith("Cassiopeia");
    driver.until("SecondText", 20);
    EXPECT_NE(driver.text("SecondText").find("북두칠성을"), String::npos);

    driver.tap("Btn_Next");
    driver.until("Btn_ShowWays", 3);
    EXPECT_TRUE(driver.isVisible("Hull"));
    driver.tap("Btn_ShowWays");
    driver.until("Go_West/Go", 2);
    driver.tap("Go_West/Go");
    driver.wait(9.5f);
    EXPECT_TRUE(driver.isVisible("Missed"));
    EXPECT_FALSE(driver.isVisible("Island"));
    driver.wait(2);
    driver.tap("Go_North/Go");
    driver.wait(9.5f);
    EXPECT_TRUE(driver.isVisible("Reached"));
    EXPECT_TRUE(driver.isVisible("Island"));

    driver.wait(2);
    driver.tap("Btn_Quit");
    driver.untilScene("Main");
}

// The ring round the found North Star names it below the star, which shows in the ring's middle: the name's letters
// keep off the middle fifth of the ring's picture.
TEST_F(E151001007, TheNorthStarsRingNamesItBelowTheStar) {
    driver.tap("Btn_Urja");
    findWith("UrsaMajor");
    Texture& ring = *driver.get<Image>("NorthMark/Ring")->sprite();
    const auto inks = paintedTexts(ring);
    ASSERT_EQ(inks.size(), 1);
    const Vec2 size = ring.paintedSize();
    const Rect middle{size.x * 0.4f, size.y * 0.4f, size.x * 0.2f, size.y * 0.2f};
    EXPECT_FALSE(inks[0].second.overlaps(middle)) << "the name lies on the star";
}

// The compass round the sky stands still while the stars are turned: its 북 stands over the found North Star, where it
// turned with the stars, 60 degrees to the west, and 동 stood beside the North Star.
// The constellations' stars show round on the screen, as stars look, not as squares: seen from the eye, each star's
// outline reaches as far in every direction round its middle.
TEST_F(E151001007, TheConstellationsStarsLookRound) {
    toTheSearch(driver);
    const Ref<Camera> eye = Camera::main();
    for (const char* constellation : {"UrsaMajor", "Cassiopeia", "UrsaMinor", "Cepheus"}) {
        const Ref<MeshRenderer> shape = driver.get<MeshRenderer>(constellation);
        std::vector<std::vector<Vec3>> stars;
        for (const Vec3 corner : shape->sharedMesh()->vertices) {
            auto star =
                std::ranges::find_if(stars, [&](const auto& points) { return distance(points[0], corner) < 1.5f; });
            if (star == stars.end())
                stars.push_back({corner});
            else
                star->push_back(corner);
        }
        ASSERT_GE(stars.size(), 4) << constellation;
        int inSight = 0;
        for (const auto& star : stars) {
            const Vec3 seen = eye->worldToViewport(shape->node().toWorldPoint(star[0]));
            if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) continue;
            ++inSight;
            std::vector<Vec2> drawn;
            Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
            for (const Vec3& point : star) {
                const Vec3 onScreen = eye->worldToScreen(shape->node().toWorldPoint(point));
                drawn.push_back({onScreen.x, onScreen.y});
                low = {std::min(low.x, onScreen.x), std::min(low.y, onScreen.y)};
                high = {std::max(high.x, onScreen.x), std::max(high.y, onScreen.y)};
            }
            const Vec2 middle = (low + high) / 2;
            float nearest = 1e9f, farthest = 0;
            for (int step = 0; step < 16; ++step) {
                const float angle = float(step) * 3.14159265f / 8;
                const Vec2 way{std::cos(angle), std::sin(angle)};
                float reach = 0;
                for (const Vec2& point : drawn) reach = std::max(reach, dot(point - middle, way));
                nearest = std::min(nearest, reach);
                farthest = std::max(farthest, reach);
            }
            EXPECT_GT(nearest, farthest * 0.8f) << "a star of " << constellation << " shows with corners";
        }
        EXPECT_GE(inSight, 4) << constellation << " is out of sight";
    }
}

TEST_F(E151001007, TheSkysNorthStandsOverTheNorthStar) {
    driver.tap("Btn_Urja");
    driver.until("StartUrsa", 3);
    findWith("UrsaMajor");
    const Camera& sky = *driver.get<Camera>("SkyCamera");
    const Vec3 north =
        driver.find("NightSky")->rotation() * Vec3(0, std::sin(toRadians(40.0f)), std::cos(toRadians(40.0f)));
    const Vec3 mark = sky.worldToScreen(sky.node().position() + north * 100);
    const Rect star = *Sight::screenArea(*driver.find("NorthMark/Ring"));
    EXPECT_GT(mark.z, 0) << "the sky's north lies behind the view";
    EXPECT_NEAR(mark.x, star.center().x, star.width) << "the sky's north beside the North Star";
}

TEST_F(E151001007, TheRestartTurnsTheSkyBackAndTheMenuOffersBothMethodsAgain) {
    driver.tap("Btn_Cassiopeia");
    driver.wait(1);
    driver.tap("Btn_Home");
    EXPECT_TRUE(driver.isVisible("TopMenu"));
    driver.tap("Btn_Restart");
    driver.until("Btn_Urja", 3);
    EXPECT_NEAR(driver.find("Space")->localEuler().y, 300, 0.1f);
    EXPECT_FALSE(driver.isVisible("HintArrow"));
}

// The menu button stands on the boat game's page too, and the method menu that it opens in the corner was laid over
// the game's card and its button.
TEST_F(E151001007, TheMethodMenuOpenedDuringTheBoatGameLeavesItsCardClear) {
    PageManager::Instance()->SetPage(GAME);
    driver.until("Btn_ShowWays", 3);
    driver.tap("Btn_Home");
    EXPECT_TRUE(driver.isVisible("TopMenu"));
    driver.tap("Btn_ShowWays");
    EXPECT_TRUE(driver.isVisible("SeaMap"));
}

TEST(E151001007Sky, FindDegreeAndTheSecondMenuText) {
    EXPECT_FLOAT_EQ(Common::FindDegree(1, 0), -90);
    PageSecondMenu menu;
    EXPECT_EQ(formatText(menu.strAnother, menu.listAnother[1]), "북두칠성을 이용한 \n방법으로도 북극성을\n찾아보세요.");
}

}  // namespace
}  // namespace vq::app::e151001007

namespace vq::app::e151001007 {
namespace {

TEST(E151001007Viewer, TheBookIsAScreenInTheViewerAndTheGazeFindsTheNorthStarOnIt) {
    Driver driver;
    driver.launch("e151001007");
    driver.tap("Btn_Viewer");
    driver.until("Btn_Urja");
    const Ref<Canvas> book = driver.find("Book")->get<Canvas>();
    const Ref<Camera> sky = driver.get<Camera>("SkyCamera");
    EXPECT_EQ(book->mode(), CanvasMode::World);
    EXPECT_EQ(Camera::main(), driver.get<Camera>("ViewerCamera"));
    ASSERT_TRUE(sky->targetTexture);
    const Vec2 size = driver.find("Book")->get<UiRect>()->rect().size();
    EXPECT_EQ(sky->targetTexture->width(), int(size.x));
    EXPECT_EQ(driver.get<RawImage>("SkyPicture")->texture, sky->targetTexture) << "the sky is the screen's picture";

    driver.holdStill(Driver::stillSeconds);  // the eyes rest on the menu as it comes, and choose nothing
    driver.gaze("Btn_Urja");
    driver.wait(2);
    driver.until("StartUrsa", 3);
    driver.holdStill(Driver::stillSeconds);
    const Ref<PageFindStar> page = driver.get<PageFindStar>("FindStar");
    driver.waitFor([&] { return page->timer.has_value(); }, "the search", 20);
    driver.gaze("/Book/Stars/UrsaMajor/TouchArea");
    driver.wait(2);
    EXPECT_TRUE(driver.isVisible("RightUrsa"));
    driver.waitFor([&] { return driver.find("NorthMark/Ring")->get<CanvasGroup>()->alpha() > 0.9f; }, "the North Star",
                   20);
    driver.holdStill(Driver::stillSeconds);

    // The menu again: a new picture takes the place of the first.
    const RenderTexture* first = &*sky->targetTexture;
    driver.gaze("Btn_Restart");
    driver.wait(2);
    driver.until("Btn_Urja", 3);
    driver.holdStill(Driver::stillSeconds);
    EXPECT_NE(&*sky->targetTexture, first);
    EXPECT_EQ(driver.get<RawImage>("SkyPicture")->texture, sky->targetTexture);
}

// In the viewer the sky fills the book behind the menu and the search, in each eye from side to side, where its picture
// shrank to nothing and the menu and the constellations' cards stood on the viewer's black.
TEST(E151001007Viewer, TheSkyFillsTheBookInEachEye) {
    Driver driver;
    driver.launch("e151001007");
    driver.tap("Btn_Viewer");
    driver.until("Btn_Urja");
    const auto fillsEachEye = [&](const char* screen) {
        const std::map<Eye, Rect> areas = areaInEachEye(*driver.find("SkyPicture"));
        ASSERT_EQ(areas.size(), 2u) << screen;
        const Vec2 eye = StereoView::eyeSize();
        for (const auto& [side, area] : areas) {
            const float left = side == Eye::Right ? eye.x : 0;
            EXPECT_LE(area.x, left) << screen;
            EXPECT_GE(area.max().x, left + eye.x) << screen;
            EXPECT_TRUE(area.contains(Vec2(left + eye.x / 2, eye.y / 2))) << screen;
        }
    };
    fillsEachEye("the menu");
    driver.gaze("Btn_Urja");
    driver.wait(2);
    driver.until("StartUrsa", 3);
    driver.turn(0, 0);
    driver.wait(1);
    fillsEachEye("the search");
}

// In the viewer of a small tablet the book stands as a wide screen that the pupil turns to read: the menu's words and
// ways, the search's and the second menu's read in each eye and each control lies whole within it. On a screen as wide
// as one eye the menu's words stood 7 to 8 pixels high.
TEST(E151001007Viewer, InTheViewerOfASmallTabletTheMenusAndTheSearchReadInEachEye) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("e151001007");
    driver.tap("Btn_Viewer");
    driver.until("Btn_Urja");
    driver.until("MenuCaption", 5);
    EXPECT_EQ(unreadOnTheBook(driver), List<String>{}) << "the menu";
    driver.gaze("Btn_Urja");
    driver.wait(2);
    driver.until("StartUrsa", 3);
    const Ref<PageFindStar> page = driver.get<PageFindStar>("FindStar");
    driver.waitFor([&] { return page->timer.has_value(); }, "the search", 20);
    EXPECT_EQ(unreadOnTheBook(driver), List<String>{}) << "the search";
    driver.gaze("/Book/Stars/Cassiopeia/TouchArea");
    driver.waitFor([&] { return driver.find("WrongUrsa")->activeInHierarchy(); }, "the wrong pick's answer", 3);
    EXPECT_EQ(unreadOnTheBook(driver), List<String>{}) << "a wrong pick";
    driver.gaze("/Book/Stars/UrsaMajor/TouchArea");
    driver.wait(2);
    driver.until("SecondText", 30);
    EXPECT_EQ(unreadOnTheBook(driver), List<String>{}) << "the second menu";
}

// The second menu leaves the North Star just found in sight: its card stands below the star's ring and name, where it
// lay over them.
TEST(E151001007Screens, TheSecondMenuLeavesTheFoundNorthStarInSight) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        toTheMenu(driver);
        toTheSearch(driver);
        driver.tap("/Book/Stars/UrsaMajor/TouchArea");
        driver.until("SecondText", 20);
        const std::optional<Rect> ring = Sight::screenArea(*driver.find("NorthMark/Ring"));
        const std::optional<Rect> card = Sight::screenArea(*driver.find("SecondCard"));
        ASSERT_TRUE(ring && card);
        EXPECT_FALSE(ring->overlaps(*card)) << width << " x " << height;
        EXPECT_TRUE(driver.isVisible("Btn_Next"));
    });
}

// The ring that names the North Star stands round it on every screen's shape, where on a 4:3 tablet it hung too low,
// round the empty sky below the star, by a quarter of the star's height above the middle.
TEST(E151001007Screens, TheRingStandsRoundTheNorthStarOnEachShape) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.checksScreen = Driver::ScreenChecks::Always;  // a name hung near the top clear of the corner's buttons
        toTheMenu(driver);
        toTheSearch(driver);
        driver.tap("/Book/Stars/Cassiopeia/TouchArea");
        driver.wait(1);
        driver.tap("/Book/Stars/UrsaMajor/TouchArea");
        driver.waitFor([&] { return driver.find("NorthMark/Ring")->get<CanvasGroup>()->alpha() > 0.9f; },
                       "the North Star", 20);
        const Camera& sky = *driver.get<Camera>("SkyCamera");
        const Vec3 star = sky.worldToScreen(StarItem::mainStar->position());
        const Rect ring = *Sight::screenArea(*driver.find("NorthMark/Ring"));
        EXPECT_NEAR(star.x, ring.center().x, ring.width * 0.1f) << width << " x " << height;
        EXPECT_NEAR(star.y, ring.center().y, ring.height * 0.1f) << width << " x " << height;

        // So do the ways to sail that follow their places at sea: each lies whole on the screen.
        driver.until("SecondText", 20);
        driver.tap("Btn_Next");
        driver.until("Btn_ShowWays", 3);
        driver.tap("Btn_ShowWays");
        driver.until("Go_West/Go", 2);
        for (const char* way : {"Go_North/Go", "Go_West/Go", "Go_East/Go"}) {
            const Rect area = *Sight::screenArea(*driver.find(way));
            EXPECT_TRUE(area.x >= 0 && area.max().x <= width) << way << " at " << width << " x " << height;
        }
    });
}

// In the boat game the card that sends the pupil off, and the sea map that comes with the ways to sail, leave both
// constellations' stars in sight on every screen, where the card lay over the Big Dipper's bowl, whose two stars point
// to the North Star, and the map in the top corner over the end of Cassiopeia's W.
TEST(E151001007Screens, TheBoatGamesCardLeavesTheConstellationsInSight) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        toTheBoatGame(driver);
        driver.wait(1);
        const auto expectTheStarsClearOf = [&](const String& cover) {
            expectTheConstellationsClearOf(driver, cover, formatText(" at {0} x {1}", width, height));
        };
        expectTheStarsClearOf("GameCard");
        driver.tap("Btn_ShowWays");
        driver.until("Go_West/Go", 2);
        ASSERT_TRUE(driver.isVisible("SeaMap"));
        for (const char* cover : {"GameCard", "SeaMap"}) {
            const Rect area = *Sight::screenArea(*driver.find(cover));
            for (const char* way : {"Go_North/Go", "Go_West/Go", "Go_East/Go"})
                EXPECT_FALSE(Sight::screenArea(*driver.find(way))->overlaps(area))
                    << way << " under " << cover << " at " << width << " x " << height;
        }
        expectTheStarsClearOf("SeaMap");
    });
}

// Sailed north, the words that say the boat has reached the island lay over the island on the horizon, and so did the
// boat's mast. They stand clear of it, and of the game's card and map.
TEST(E151001007Screens, TheArrivalLeavesTheIslandInSight) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        toTheBoatGame(driver);
        driver.tap("Btn_ShowWays");
        driver.until("Go_North/Go", 2);
        driver.tap("Go_North/Go");
        driver.until("Reached", 12);
        driver.wait(1);  // the sea comes out of the dark
        const std::optional<Rect> island = Sight::screenArea(*driver.find("Island"));
        ASSERT_TRUE(island) << "the island is in sight";
        for (const char* cover : {"Reached/Badge", "GameCard", "SeaMap", "Hull"})
            EXPECT_FALSE(Sight::screenArea(*driver.find(cover))->overlaps(*island))
                << cover << " over the island at " << width << " x " << height;
        for (const char* card : {"GameCard", "SeaMap"})
            EXPECT_FALSE(
                Sight::screenArea(*driver.find("Reached/Badge"))->overlaps(*Sight::screenArea(*driver.find(card))))
                << "the words over " << card << " at " << width << " x " << height;
    });
}

// In the viewer of a 4:3 tablet the book keeps the wide screen's shape: the menu's buttons lie whole within each eye,
// which the book kept at the tablet's height would have made wider than an eye.
TEST(E151001007Viewer, InTheViewerOfA43TabletTheMenuLiesWithinEachEye) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("e151001007");
    driver.tap("Btn_Viewer");
    driver.until("Btn_Urja");
    driver.until("MenuCaption", 5);
    EXPECT_EQ(unreadOnTheBook(driver), List<String>{}) << "the menu";
    driver.holdStill(Driver::stillSeconds);
}

}  // namespace
}  // namespace vq::app::e151001007

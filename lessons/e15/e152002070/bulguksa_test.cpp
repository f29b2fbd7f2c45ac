#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "engine/media/audio_clip.h"
#include "engine/render/stand_in/picture.h"
#include "engine/render/texture.h"
#include "frameworks/phase_scene/vr_menu_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/panorama_caption.h"
#include "tools/drive/sight.h"

namespace vq {
namespace {

/// Rests the eyes on it until the gaze picks it, and then still when `rests`: nothing may be picked meanwhile.
void pick(Driver& driver, const char* name, bool rests = true) {
    driver.gaze(name);
    driver.wait(2.5f);
    if (rests) driver.holdStill(Driver::stillSeconds);
}

/// Until it is shown, wherever the pupil looks.
void untilShown(Driver& driver, const char* name, float seconds) {
    const Ref<Node> node = driver.find(name);
    driver.waitFor([&] { return node->activeInHierarchy(); }, name, seconds);
}

/// From the mode choice `mode` into the tower game, to its first hint.
void enterTheGame(Driver& driver, const char* mode) {
    driver.launch("e152002070");
    driver.until(mode);
    driver.tap(mode);
    driver.until("Btn_Build");
    pick(driver, "Btn_Build");
    untilShown(driver, "Hint_0", 60);
}

/// Every corner of it lies within the eye's view.
void expectInView(Driver& driver, const char* name) {
    for (const Vec3 corner : driver.get<UiRect>(name)->worldCorners()) {
        const float x = Camera::main()->worldToViewport(corner).x;
        EXPECT_TRUE(x > 0 && x < 1) << name << " runs off the view at " << x;
    }
}

int livesShown(Driver& driver) {
    int lives = 0;
    for (int i = 1; i <= 5; ++i) lives += driver.find(("Life_" + std::to_string(i)).c_str())->active();
    return lives;
}

/// The span of yaw and of pitch, in degrees, that its corners take as the eyes see them.
struct Span {
    float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
};

Span spanOf(Driver& driver, const char* name) {
    const Vec3 eyes = Camera::main()->node().position();
    Span span;
    for (const Vec3 corner : driver.get<UiRect>(name)->worldCorners()) {
        const Vec3 to = corner - eyes;
        const float yaw = std::atan2(to.x, to.z) * 57.29578f;
        const float pitch = std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)) * 57.29578f;
        span = {std::min(span.left, yaw), std::max(span.right, yaw), std::min(span.low, pitch),
                std::max(span.high, pitch)};
    }
    return span;
}

}  // namespace

TEST(E152002070, ToursTheTempleRebuildsTheTowerAndFindsTheScripture) {
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e152002070");
    driver.until("Btn_Tour");
    driver.wait(1);
    for (const char* choice : {"Btn_Tour", "Btn_Treasure", "Welcome"}) expectInView(driver, choice);
    pick(driver, "Btn_Tour");

    const Ref<Node> speeds = driver.find("Speeds");
    for (int place = 0; place < 5; ++place) {
        if (place == 4) {
            const Ref<Node> detail = driver.find("DetailMap");  // for 14 s
            driver.waitFor([&] { return detail->active(); }, "the detail map", 60);
            driver.wait(13.5f);
            EXPECT_TRUE(detail->active());
            driver.wait(1);
            EXPECT_FALSE(detail->active());
        }
        const String sign = "Sign_" + std::to_string(place);
        // It stands at the place, away from the map that the pupil looks at, who turns to it.
        driver.waitFor([&] { return driver.find(sign.c_str())->activeInHierarchy(); }, sign, 60);
        pick(driver, sign.c_str(), place != 0);  // the first video's speeds are chosen while it runs
        const String movie = "Movie_" + std::to_string(place + 1);
        EXPECT_TRUE(driver.get<VideoPlayer>(movie.c_str())->isPlaying()) << movie;
        EXPECT_TRUE(speeds->active());
        if (place == 0) {
            pick(driver, "Btn_Speed2", false);  // the video runs on, twice as fast
            EXPECT_EQ(Time::scale(), 2);
        }
        driver.gaze("RouteMap");  // so that the next sign needs a look of its own
        driver.waitFor([&] { return !speeds->active(); }, "the video's end", 20);
        EXPECT_EQ(Time::scale(), 1);
    }
    untilShown(driver, "Comment_5", 60);           // the places without a video need no look
    EXPECT_TRUE(driver.find("Spot_4")->active());  // the last place is marked on the map beside
    // It comes above the boards, away from the pupil's last look, at the map, and the pupil turns to it, and then
    // back down to the menu.
    driver.waitFor([&] { return driver.find("Btn_Restart")->activeInHierarchy(); }, "the restart button", 120);
    pick(driver, "Btn_Restart");

    untilShown(driver, "Btn_Build", 60);
    pick(driver, "Btn_Build");
    driver.until("BuildStart");
    expectInView(driver, "BuildStart");
    untilShown(driver, "Hint_0", 60);
    pick(driver, "Piece_3");  // not the next one
    EXPECT_EQ(livesShown(driver), 4);
    for (const char* piece : {"Piece_1", "Piece_2", "Piece_3", "Piece_4", "Piece_5"}) pick(driver, piece);
    untilShown(driver, "BuildDone", 3);
    EXPECT_EQ(livesShown(driver), 4);
    EXPECT_TRUE(driver.find("Btn_Restart")->activeInHierarchy());
    pick(driver, "Btn_Restart");

    driver.wait(2);
    pick(driver, "Btn_Treasure");  // the menu lies to the right
    driver.wait(1);
    driver.gaze("Digging");  // the tower stands to the left
    driver.waitFor([&] { return driver.get<Highlight>("Stone_5")->enabled(); }, "the top stone to glow", 60);
    EXPECT_FALSE(driver.isVisible("TresureBox"));
    for (const char* stone : {"Stone_5", "Stone_4", "Stone_3", "Stone_2", "Stone_1"}) pick(driver, stone);
    driver.wait(6);
    EXPECT_NEAR(driver.get<MeshRenderer>("DarkSky")->material()->getFloat("_Exposure"), 0.2f, 0.1f);
    EXPECT_EQ(Assets::find<Material>("DarkeningSky")->getFloat("_Exposure"), 1);
    pick(driver, "TresureBox");
    driver.until("paper003", 6);
    pick(driver, "paper003");
    EXPECT_TRUE(driver.isVisible("ScripturePopup"));
    pick(driver, "Btn_Finish");
    driver.untilQuit();
}

/// In the tour the list of places stands apart from the boards of the places: their captions and comments.
TEST(E152002070, TheTourListLiesClearOfTheCaptions) {
    Driver driver;
    driver.launch("e152002070");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Btn_Tour");
    pick(driver, "Btn_Tour");
    untilShown(driver, "Sign_0", 60);
    pick(driver, "Sign_0", false);
    untilShown(driver, "Lines_0", 10);
    const Span list = spanOf(driver, "RouteMap");
    for (const char* board : {"Lines_0", "Comment_1", "Btn_Speed1", "Btn_Speed2", "Restart"}) {
        const Span other = spanOf(driver, board);
        EXPECT_TRUE(other.left > list.right || other.right < list.left || other.low > list.high ||
                    other.high < list.low)
            << board << " at yaw " << other.left << " to " << other.right << ", pitch " << other.low << " to "
            << other.high << "; the list at yaw " << list.left << " to " << list.right << ", pitch " << list.low
            << " to " << list.high;
    }
}

TEST(E152002070, AGameOfWrongPicksEndsWithTheRestart) {
    Driver driver;
    enterTheGame(driver, "Btn_3DMode");
    for (int wrong = 0; wrong < 5; ++wrong) pick(driver, "Piece_2");
    EXPECT_EQ(livesShown(driver), 0);
    EXPECT_TRUE(driver.find("Btn_Restart")->activeInHierarchy());
    pick(driver, "Piece_1");  // no life is left
    EXPECT_FALSE(driver.find("Hint_1")->active());
    driver.key("back");  // does not quit
    driver.wait(1);
    EXPECT_FALSE(driver.hasQuit());
}

// The pupil leaves a game after a first stone, with its next hint shown, and comes back to a new game: only its first
// hint stands below the view, not the last game's over it.
TEST(E152002070, AGameComeBackToShowsOnlyItsFirstHint) {
    Driver driver;
    enterTheGame(driver, "Btn_3DMode");
    pick(driver, "Piece_1");
    ASSERT_TRUE(driver.isVisible("Hint_1"));
    driver.tap("Btn_Phase_3");  // the menu lies along the screen's lower edge
    driver.wait(2);
    driver.tap("Btn_Phase_2");
    untilShown(driver, "Hint_0", 60);
    driver.gaze("Hint_0");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Hint_0"));
    EXPECT_FALSE(driver.find("Hint_1")->activeInHierarchy());
}

/// The span of yaw and of pitch that the corners of a stone's box take as the eyes see them.
Span stoneSpan(Driver& driver, const char* name) {
    const Vec3 eyes = Camera::main()->node().position();
    const Bounds box = driver.get<MeshRenderer>(name)->bounds();
    Span span;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 low = box.min(), high = box.max();
        const Vec3 to =
            Vec3(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z) - eyes;
        const float yaw = std::atan2(to.x, to.z) * 57.29578f;
        const float pitch = std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)) * 57.29578f;
        span = {std::min(span.left, yaw), std::max(span.right, yaw), std::min(span.low, pitch),
                std::max(span.high, pitch)};
    }
    return span;
}

// The game lost, the restart row stands 3 degrees or more clear of every stone that lies about: the eyes that chose
// the last wrong stone rest there as the row comes, and a row reaching to the stone took them for its button.
TEST(E152002070, TheRestartRowStandsClearOfTheStonesLyingAbout) {
    Driver driver;
    enterTheGame(driver, "Btn_HmdMode");
    for (int life = 5; life > 0; --life) pick(driver, "Piece_2");
    ASSERT_TRUE(driver.find("Btn_Restart")->activeInHierarchy());
    for (const char* button : {"Btn_Restart", "Btn_Finish"}) {
        const Span row = spanOf(driver, button);
        for (const char* stone : {"Piece_1", "Piece_2", "Piece_3", "Piece_4", "Piece_5"}) {
            const Span lying = stoneSpan(driver, stone);
            const bool apart = row.right + 3 < lying.left || lying.right + 3 < row.left || row.high + 3 < lying.low ||
                               lying.high + 3 < row.low;
            EXPECT_TRUE(apart) << button << " at " << row.left << " to " << row.right << " and " << row.low << " to "
                               << row.high << " meets " << stone << " at " << lying.left << " to " << lying.right
                               << " and " << lying.low << " to " << lying.high;
        }
    }
}

// The pupil first chooses the screen and then, before the window goes, the viewer: the menu lies at the feet again, as
// for the viewer alone, not where the screen's view had laid it out on a 4:3 tablet, straight ahead and low, where its
// home button lay on the line of sight to the top of a stone lying before the tower.
TEST(E152002070, TheViewerChosenAfterTheScreenLeavesTheMenuAtTheFeet) {
    ScreenSize screen(1024, 768);
    Driver driver;
    driver.launch("e152002070");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.wait(0.2f);
    driver.tap("Btn_HmdMode");
    driver.until("Btn_Build");
    pick(driver, "Btn_Build");
    untilShown(driver, "Hint_0", 60);
    driver.gaze("Piece_3");  // not the next one
    driver.turn(2, 2.5f);    // on its top, nearer the eyes
    driver.wait(2.5f);
    driver.holdStill(Driver::stillSeconds);
    EXPECT_EQ(GazeOnset::lastChoice(), "Lesson/Phase2/Building/Site/Piece_3");
    EXPECT_EQ(livesShown(driver), 4);
}

/// The pupil chooses another phase while the opened box waits to lead to the scripture, by a touch on the screen within
/// its wait or by a look in the viewer that ends as the box's own change begins: the pupil's choice is where the lesson
/// goes.
TEST(E152002070, AMenuChoiceAfterTheTreasureBoxLeavesTheScriptureOut) {
    for (const bool byTouch : {true, false}) {
        SCOPED_TRACE(byTouch ? "by touch" : "by gaze");
        const char* mode = byTouch ? "Btn_3DMode" : "Btn_HmdMode";
        Driver driver;
        driver.launch("e152002070");
        driver.until(mode);
        driver.tap(mode);
        driver.until("Btn_Treasure");
        pick(driver, "Btn_Treasure");
        driver.wait(1);
        driver.gaze("Digging");
        driver.waitFor([&] { return driver.get<Highlight>("Stone_5")->enabled(); }, "the top stone to glow", 60);
        for (const char* stone : {"Stone_5", "Stone_4", "Stone_3", "Stone_2", "Stone_1"}) pick(driver, stone);
        driver.wait(6);
        driver.gaze("TresureBox");
        driver.waitFor([&] { return !driver.get<Collider>("TresureBox")->enabled(); }, "the box to open", 3);
        if (byTouch) {
            driver.wait(0.5f);
            driver.tap("Btn_Phase_2");
        } else {
            pick(driver, "Btn_Phase_2");
        }
        untilShown(driver, "Hint_0", 60);
        driver.wait(3);
        for (const char* scripture : {"paper003", "ScripturePopup"}) {
            EXPECT_FALSE(driver.find(scripture)->activeInHierarchy()) << scripture;
        }
        EXPECT_TRUE(driver.find("Piece_1")->activeInHierarchy());
    }
}

// The pupil chooses the tour again from the menu at the feet as a place's video ends, while the tour fades to its next
// place: the new tour starts alone at its first place, and the one left behind shows no later place's sign or lines
// beside it.
TEST(E152002070, TheTourChosenAgainAsAVideoEndsStartsOverAlone) {
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e152002070");
    driver.until("Btn_Tour");
    driver.wait(1);
    pick(driver, "Btn_Tour");
    untilShown(driver, "Sign_0", 60);
    pick(driver, "Sign_0", false);
    const Ref<VideoPlayer> video = driver.get<VideoPlayer>("Movie_1");
    ASSERT_TRUE(video->isPlaying());
    driver.gaze("RouteMap");
    driver.waitFor([&] { return video->time() >= video->length() - 1; }, "the video's last second", 60);
    driver.gaze("Btn_Phase_1");  // the dwell chooses it a second after the video's end, with the screen fading out
    driver.wait(2.5f);
    ASSERT_FALSE(video->isPlaying());
    driver.gaze("RouteMap");

    untilShown(driver, "Sign_0", 60);
    for (int second = 0; second < 40; ++second) {
        driver.wait(1);
        for (const char* later : {"Sign_1", "Lines_1", "Comment_1", "Spot_1"}) {
            ASSERT_FALSE(driver.find(later)->activeInHierarchy()) << later << " after " << second << " s";
        }
    }
    EXPECT_TRUE(driver.find("Sign_0")->activeInHierarchy());
}

}  // namespace vq

namespace vq {

// The words of the main menu at the feet read in each eye of the viewer on a small tablet, the menu whole within each
// eye as the pupil looks down at it and off the middle of the view while the head rests.
TEST(E152002070Menu, TheViewersMainMenuReadsOnASmallTablet) {
    app::phase_scene::expectTheViewersMenuReadsOnEachScreen("e152002070");
}

}  // namespace vq

namespace vq {

// The courtyard's name on the sky stands above the boards that tell of the treasure and of the scripture, where both
// boards lay over its dark tag and "석가탑 앞마당" showed half cut above their titles.
TEST(E152002070, TheCourtyardsNameStandsClearOfTheTreasuresBoards) {
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e152002070");
    driver.until("Btn_Treasure");
    pick(driver, "Btn_Treasure");
    driver.wait(1);
    driver.gaze("Digging");
    driver.waitFor([&] { return driver.get<Highlight>("Stone_5")->enabled(); }, "the top stone to glow", 60);
    const auto digging = driver.get<UiRect>("Digging")->worldCorners();
    for (const char* stone : {"Stone_5", "Stone_4", "Stone_3", "Stone_2", "Stone_1"}) pick(driver, stone);
    driver.wait(6);
    pick(driver, "TresureBox");
    driver.until("paper003", 6);
    pick(driver, "paper003");
    ASSERT_TRUE(driver.isVisible("ScripturePopup"));
    const auto scripture = driver.get<UiRect>("ScripturePopup")->worldCorners();

    PictureStandIn courtyard = *Assets::find<Texture>("courtyard");
    courtyard.size = {1440, 720};
    const Vec3 eye = Camera::main()->node().position();
    EXPECT_EQ(captionPointsBehind(courtyard, digging, eye), 0) << "the treasure's board";
    EXPECT_EQ(captionPointsBehind(courtyard, scripture, eye), 0) << "the scripture's board";
}

// The tour's places of the way in, the stone stairs, the gate, the halls and the two stone pagodas show each drawn as
// it stands, where a paper lantern stood for the way in through Iljumun, a suspension bridge at night for the stairs, a
// door for the gate, a lotus or a blossom for a hall and a rock for each pagoda; the stairs' narration names the lower
// flight Cheongungyo, as it is, where it named it Baegungyo.
TEST(E152002070, TheToursStairsHallsAndPagodasAreDrawnAsTheyStand) {
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e152002070");
    driver.until("Btn_Tour");
    pick(driver, "Btn_Tour");
    const Ref<Node> speeds = driver.find("Speeds");
    const Shared<Material> place = Assets::find<Material>("PlaceSphere");
    std::map<String, Landmark> seen;  // by the place's caption
    const auto look = [&] {
        const Landmark landmark = place->textures()["_Tex"]->landmarks[0];
        seen[landmark.caption] = landmark;
    };
    for (int at = 0; at < 5; ++at) {
        const String sign = "Sign_" + std::to_string(at);
        driver.waitFor([&] { return look(), driver.find(sign.c_str())->activeInHierarchy(); }, sign, 60);
        pick(driver, sign.c_str(), at != 0);
        driver.gaze("RouteMap");
        driver.waitFor([&] { return look(), !speeds->active(); }, "the video's end", 20);
    }
    const Ref<Node> restart = driver.find("Btn_Restart");
    driver.waitFor([&] { return look(), restart->activeInHierarchy(); }, "the restart button", 120);
    for (const char* caption :
         {"일주문 가는 길", "청운교와 백운교", "자하문", "대웅전", "다보탑", "석가탑", "비로전", "관음전"}) {
        SCOPED_TRACE(caption);
        ASSERT_TRUE(seen.contains(caption));
        EXPECT_EQ(seen[caption].emoji, "");
        EXPECT_GE(seen[caption].draw.size(), 5);  // its flights and arches, its bays and roof, or its storeys
    }
    const String stairs = Assets::find<AudioClip>("Sounds/Narration/Social/21/21-02-02-1")->text;
    EXPECT_TRUE(stairs.starts_with("아래쪽이 청운교, 위쪽이 백운교")) << stairs;
}

// The route map's line runs through the middle of every place's dot, the place's own spot too, where it ran down
// beside their right edges like a scroll bar.
TEST(E152002070, TheRouteRunsThroughThePlacesDots) {
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e152002070");
    driver.until("Btn_Tour");
    pick(driver, "Btn_Tour");
    driver.waitFor([&] { return driver.find("Spot_0")->activeInHierarchy(); }, "the first place's spot", 60);
    driver.gaze("RouteMap");
    const Rect route = *Sight::screenArea(*driver.find("Route"));
    const float line = route.x + route.width / 2;
    for (int place = 0; place < 9; ++place) {
        const Rect dot = *Sight::screenArea(*driver.find(formatText("Stop_{0}/Dot", place)));
        EXPECT_NEAR(dot.x + dot.width / 2, line, 0.1f * dot.width) << place;
        EXPECT_GT(route.y + route.height, dot.y) << place << " beyond the line's ends";
        EXPECT_LT(route.y, dot.y + dot.height) << place << " beyond the line's ends";
    }
    const Rect spot = *Sight::screenArea(*driver.find("Spot_0"));
    EXPECT_NEAR(spot.x + spot.width / 2, line, 0.1f * spot.width);
}

// The catalogue's first two previews draw the stone stairs up to the gate and Seokgatap being stacked, where a
// suspension bridge at night stood for the stairs and a rock for the pagoda.
TEST(E152002070, ThePreviewsDrawTheStairsAndThePagoda) {
    Driver driver;
    expectDrawnPreviews(driver, "e152002070", 3, {{0, "청운교와 백운교"}, {1, "석가탑 쌓기"}});
}

}  // namespace vq

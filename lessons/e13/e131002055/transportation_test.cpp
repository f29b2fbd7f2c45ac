#include <gtest/gtest.h>

#include <set>

#include "engine/engine.h"
#include "frameworks/phase_scene/vr_menu_test.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/video_clock.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e131002055 {

namespace {

/// In the viewer, each button in turn: the eyes rest where the last choice left them, choosing nothing, then look at
/// the button and the head comes level again once it has gone.
void chooseByGaze(Driver& driver, std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
        driver.until(button, 60);
        driver.holdStill(Driver::stillSeconds);
        driver.gaze(button);
        driver.untilHidden(button, 5);
        phase_scene::levelTheHead(driver);
    }
}

}  // namespace

TEST(E131002055, TravelsInThePastAndTodayByGaze) {
    Driver driver;
    const float shadowDistance = Quality::shadowDistance;
    app::phase_scene::launchInTheViewer(driver, "e131002055");

    struct Leg {
        String button;
        List<String> headings;
        bool hasMovie = false;
    };
    const List<Leg> legs = {
        {"Btn_Past", {"옛날의 교통수단"}},
        {"Btn_SetOut", {"말을 타고", "소달구지와 가마"}, true},
        {"Btn_Sail", {"돛단배를 타고", "옛날 교통수단의 특징"}, true},
        {"Btn_ToToday", {"오늘날의 교통수단"}},
        {"Btn_Leave", {"버스를 타고", "지하철을 타고", "고속 열차를 타고"}},
        {"Btn_Ferry", {"여객선을 타고", "승용차를 타고", "비행기를 타고", "달라진 생활 모습"}, true},
    };
    for (const Leg& leg : legs) {
        driver.until(leg.button);
        driver.holdStill(Driver::stillSeconds);  // where the last choice left the eyes
        driver.gaze(leg.button);
        // Where a phase sets the view again after its fade, the button came under resting eyes: they look again.
        for (int tenth = 0; tenth < 30 && driver.isVisible(leg.button); ++tenth) driver.wait(0.1f);
        if (driver.isVisible(leg.button)) driver.gaze(leg.button);
        driver.untilHidden(leg.button, 5);
        app::phase_scene::levelTheHead(driver);
        for (const String& heading : leg.headings) driver.until(heading, 20);
        driver.wait(2);
        if (leg.hasMovie) EXPECT_TRUE(findComponent<VideoPlayer>()->isPlaying()) << leg.button;
    }
    EXPECT_TRUE(driver.find("MainMenu/Btn_Phase_2/Mark_2")->activeInHierarchy());
    EXPECT_EQ(Quality::shadowDistance, 20);
    app::phase_scene::gazeOnceRested(driver, "Btn_Finish");
    driver.untilQuit();
    EXPECT_EQ(Quality::shadowDistance, shadowDistance);
}

// From 4:3 to 21:9 the board of the first place, at rest before the eyes, stands below the capture, sound and exit
// buttons in the top right corner: on a 4:3 tablet its top right corner lay under the capture button.
TEST(E131002055, TheFirstPlacesBoardStandsBelowTheCornersButtons) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 800), std::pair(1280, 720),
                                       std::pair(2400, 1080), std::pair(2560, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("e131002055");
        driver.until("Btn_3DMode");
        driver.tap("Btn_3DMode");
        driver.until("Btn_Past", 20);
        driver.wait(1);
        const Rect board = *Sight::screenArea(*driver.find("Phase0/Board"));
        for (const char* name : {"Btn_Capture", "Btn_Sound", "Btn_Exit"}) {
            const Rect button = *Sight::screenArea(*driver.find(name));
            EXPECT_FALSE(board.overlaps(button)) << name << " at " << width << " x " << height;
        }
    }
}

// The way's badge lies clear of the board's words above it, the film below it and the vehicle that passes under it, all
// along both journeys: at the cart's film it lay on the board's line, and the plane that climbs home ran its name up
// under the badge.
TEST(E131002055, TheWaysBadgeLiesClearOfTheBoardTheFilmAndTheVehicles) {
    Driver driver;
    driver.launch("e131002055");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    int looked = 0;
    const auto lookAtTheBadges = [&](float seconds) {
        for (float left = seconds; left > 0; left -= 0.25f) {
            driver.wait(0.25f);
            Sight::lookAgain();
            for (const Ref<Node>& phase : driver.find("Phase1_3")->parent()->children()) {
                const Ref<Node> way = phase->find("minimap/Way");
                if (!way || !Sight::isVisible(*way)) continue;
                const Rect badge = *Sight::screenArea(*way);
                ++looked;
                for (const char* part : {"Board/Line", "Vehicle", "Screen/Movie"}) {
                    const Ref<Node> other = phase->find(part);
                    if (!other || !Sight::isVisible(*other)) continue;
                    EXPECT_FALSE(badge.overlaps(*Sight::screenArea(*other)))
                        << "the badge lies on " << phase->name() << "/" << part;
                }
            }
        }
    };
    for (const char* button : {"Btn_Past", "Btn_SetOut", "Btn_Sail", "Btn_ToToday", "Btn_Leave", "Btn_Ferry"}) {
        driver.until(button, 60);
        driver.tap(button);
        lookAtTheBadges(button == String("Btn_Ferry") ? 30 : 24);
    }
    EXPECT_GT(looked, 100);
}

// On each screen from 4:3 to 21:9 the picture that the train's own camera shows in the top left corner lies clear of
// the board: on a 4:3 tablet it lay over the board's left end.
TEST(E131002055, TheTrainsOwnPictureLiesClearOfTheBoard) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2560, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("e131002055");
        driver.until("Btn_3DMode");
        driver.tap("Btn_3DMode");
        for (const char* button : {"Btn_Today", "Btn_Leave"}) {
            driver.until(button, 60);
            driver.tap(button);
        }
        driver.until("Phase2_4/Board/Heading", 60);
        const Ref<Camera> camera = driver.get<Camera>("Phase2_4/Vehicle/SubCamera");
        ASSERT_TRUE(camera->node().activeInHierarchy());
        Sight::lookAgain();
        const Rect board = *Sight::screenArea(*driver.find("Phase2_4/Board"));
        EXPECT_FALSE(camera->pixelRect().overlaps(board)) << width << " x " << height;
    }
}

// In the viewer, from a small tablet to a wide phone, the picture of the train's own camera in each eye lies clear of
// the board, of the way's badge and of the main menu's top at the foot of the eye while the train runs: it stood in the
// eye's top left corner over the board's left end, where it hid the first letters of the narration's line.
TEST(E131002055, TheTrainsOwnPictureLiesClearOfTheBoardInTheViewer) {
    for (const auto [width, height] :
         {std::pair(1024, 600), std::pair(1024, 768), std::pair(1280, 720), std::pair(2160, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        phase_scene::launchInTheViewer(driver, "e131002055");
        chooseByGaze(driver, {"Btn_Today", "Btn_Leave"});
        driver.until("Phase2_4/minimap/Way", 60);
        const Camera& camera = *driver.get<Camera>("Phase2_4/Vehicle/SubCamera");
        ASSERT_TRUE(camera.node().activeInHierarchy());
        const Vec2 eye = StereoView::eyeSize();
        std::set<String> under;
        for (int second = 0; second < 8; ++second) {
            driver.wait(1);
            for (const char* shown : {"Phase2_4/Board", "Phase2_4/minimap/Way", "Viewer/MainMenu"}) {
                const auto areas = areaInEachEye(*driver.find(shown));
                for (const auto& [which, area] : areas) {
                    const float left = which == Eye::Right ? eye.x : 0;
                    const Rect inset(left + camera.viewport.x * eye.x, camera.viewport.y * eye.y,
                                     camera.viewport.width * eye.x, camera.viewport.height * eye.y);
                    if (inset.overlaps(area)) under.insert(String(shown) + (which == Eye::Right ? " right" : " left"));
                }
            }
        }
        EXPECT_EQ(under, std::set<String>()) << width << " x " << height;
    }
}

}  // namespace vq::app::e131002055

namespace vq {

// The words of the main menu at the feet read in each eye of the viewer on a small tablet, the menu whole within each
// eye as the pupil looks down at it and off the middle of the view while the head rests.
TEST(E131002055Menu, TheViewersMainMenuReadsOnASmallTablet) {
    app::phase_scene::expectTheViewersMenuReadsOnEachScreen("e131002055");
}

// In the viewer of a small tablet the first place's heading, as its caption, reads in each eye as the pupil looks up
// to the board, where it stood just under 12 pixels high.
TEST(E131002055, TheFirstPlacesHeadingReadsInTheViewerOfASmallTablet) {
    const ScreenSize tablet(1024, 600);
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e131002055");
    driver.until("Phase0/Board/Heading", 60);
    driver.gaze("Phase0/Board");  // up to it, where it lies in the middle of each eye
    for (const char* text : {"Phase0/Board/Heading", "Phase0/Board/Line"})
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
}

// In the viewer of a small tablet the way's badge above the cart's film reads in each eye as the pupil looks up to it,
// where it stood just under 12 pixels high.
TEST(E131002055, TheWaysBadgeReadsInTheViewerOfASmallTablet) {
    const ScreenSize tablet(1024, 600);
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e131002055");
    app::e131002055::chooseByGaze(driver, {"Btn_Past", "Btn_SetOut"});
    driver.until("Phase1_3/minimap/Way", 60);
    driver.gaze("Phase1_3/minimap/Way");
    EXPECT_GE(letterPixels(*driver.get<Text>("Phase1_3/minimap/Way/Text")), ScreenCheck::smallestLetters);
}

namespace app::e131002055 {

// The film of ox carts and palanquins shows both: the ox and its cart at the left, the palanquin on its bearers' poles
// at the right, where it showed an ox alone in the middle.
TEST(E131002055, TheOxCartFilmShowsTheCartAndThePalanquin) {
    Driver driver;
    phase_scene::launchInTheViewer(driver, "e131002055");
    const VideoPicture picture =
        videoPictureAt(phase_scene::downloadedFilm(driver, "e131002055", "Pelzo55_movie1.mp4"), 1.5);
    ASSERT_TRUE(picture);
    const int card = picture.planes[0][20 * picture.width / 640 * picture.strides[0] + picture.width / 2];
    EXPECT_GT(shareUnlike(picture, {40, 70, 160, 140}, card), 0.2f) << "the ox and its cart at the left";
    EXPECT_GT(shareUnlike(picture, {440, 50, 170, 150}, card), 0.2f) << "the palanquin at the right";
}

}  // namespace app::e131002055
}  // namespace vq

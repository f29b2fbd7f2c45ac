#include <gtest/gtest.h>

#include "frameworks/stage_menu/vr_lesson_test.h"
#include "lessons/e15/e152002071/government_tour.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

namespace vq::app::e152002071 {
namespace {
using enum EGameState;

bool shows(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }
Ref<VideoPlayer> tour(Driver& driver) { return driver.get<VideoPlayer>("VideoPG"); }

// A short video stands in for the front camera while a test runs.
struct FaceCamera {
    FaceCamera() {
        VideoClip face;
        face.caption = "얼굴";
        face.seconds = 30;
        Files::writeText(Storage::path("face.mp4"), face.encodeStandIn());
    }
    void plugIn() const { Settings::set("camera_file", Storage::path("face.mp4")); }
    ~FaceCamera() { Settings::set("camera_file", ""); }
};

/// What is amiss with the minimap's lit spot of a room: it should lie on the floor's plan clear of every word painted
/// there, the caption's too, with a word of the room's name nearest to it.
std::string markAmiss(Driver& driver, int spot, const String& room) {
    Shared<Texture> plan = driver.get<Image>("Minimap/Board/Plan")->sprite();
    if (plan->atlas) plan = plan->atlas;
    const auto corners = driver.get<UiRect>("Minimap/Board/Plan")->worldCorners();
    const Vec3 across = corners[3] - corners[0], up = corners[1] - corners[0];
    const Vec2 size = plan->paintedSize();
    const auto onPlan = [&](Vec3 at) {
        return Vec2(dot(at - corners[0], across) / dot(across, across) * size.x,
                    dot(at - corners[0], up) / dot(up, up) * size.y);
    };
    const auto mark = driver.get<UiRect>(formatText("Minimap/Board/Plan/Arrow{0}", spot))->worldCorners();
    const Rect lit = Rect::between(onPlan(mark[0]), onPlan(mark[2]));
    if (!Rect{0, 0, size.x, size.y}.contains(lit.center())) return "the spot lies off the plan";
    List<std::pair<String, Rect>> words = paintedTexts(*plan);
    words.add({"the caption", captionInk(*plan)});
    std::string amiss;
    const std::pair<String, Rect>* nearest = nullptr;
    for (const auto& word : words) {
        if (word.second.overlaps(lit)) amiss += "the spot lies on " + word.first + "; ";
        if (word.first != "the caption" && (!nearest || distance(word.second.center(), lit.center()) <
                                                            distance(nearest->second.center(), lit.center()))) {
            nearest = &word;
        }
    }
    if (!nearest || room.find(nearest->first) == String::npos) {
        amiss += "the nearest word is " + (nearest ? nearest->first : String("none")) + ", not of " + room;
    }
    return amiss;
}

/// The share of two stills of the tour that differs, above and below the band by the horizon where the clock ticks: of
/// two rooms, some of their walls and the things in them.
float stillsApart(Bitmap one, Bitmap other) {
    int differ = 0, all = 0;
    for (int y = 0; y < one.height(); ++y) {
        if (std::abs(y - one.height() / 2) < one.height() / 12) continue;
        for (int x = 0; x < one.width(); ++x, ++all) {
            const Color a = one.pixel(x, y), b = other.pixel(x, y);
            differ += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.3f;
        }
    }
    return float(differ) / float(std::max(all, 1));
}

class E152002071 : public testing::TestWithParam<bool> {};

// The tour from the entrance to the bedroom, each room a still of the one video with its caption, minimap and way
// on; then the activity with Pavrel, its photo and the way back.
TEST_P(E152002071, ToursTheBuildingAndTakesThePhoto) {
    const bool viewer = GetParam();
    Driver driver;
    const FaceCamera camera;
    driver.launch("e152002071");
    driver.step();
    EXPECT_TRUE(driver.isVisible("CanvasIntro"));
    driver.until("3D로 보기", 10);
    driver.tap(viewer ? "VR 기기로 보기" : "3D로 보기");
    driver.waitFor([&] { return shows(driver, "PanelSelectMenu"); }, "the main menu", 5);
    driver.step();
    EXPECT_EQ(Stereo::enabled(), viewer);
    const Ref<Text> words = driver.get<Text>("PanelDialogue/Board/Text");
    EXPECT_NE(words->text().find("상해 임시정부에 가다!"), String::npos);
    EXPECT_LE(words->preferredHeight(), driver.get<UiRect>("PanelDialogue/Board/Text")->height())
        << "the words fit their board";
    const Vec3 boardTop = Camera::main()->worldToScreen(driver.get<UiRect>("PanelDialogue/Board")->worldCorners()[1]);
    for (const char* door : {"ButtonSelectShanghaiPG", "ButtonSelectPavrel"}) {
        const Vec3 foot = Camera::main()->worldToScreen(driver.get<UiRect>(door)->worldCorners()[0]);
        EXPECT_GT(foot.y, boardTop.y) << door << " lies under the words";
    }
    Pupil pupil{driver, viewer};

    pupil.press("ButtonSelectShanghaiPG");
    driver.waitFor([&] { return shows(driver, "VideoPG"); }, "the entrance", 5);
    driver.wait(5);
    EXPECT_FALSE(shows(driver, "CanvasMove0")) << "the way on waits for the entrance's words";
    EXPECT_TRUE(tour(driver)->isPaused()) << "a still";
    driver.waitFor([&] { return shows(driver, "CanvasMove0"); }, "the way into the building", 25);
    EXPECT_EQ(markAmiss(driver, 0, "입구"), "");
    Bitmap last = tour(driver)->texture()->pixels();
    const List<std::tuple<String, int64_t, String, int>> rooms{
        {"ButtonEntranceToMeetingRoom", 968, "회의실", 1},
        {"ButtonMeetingRoomToKitchen", 1780, "주방", 2},
        {"ButtonKitchenToPavrelOffice", 2482, "", 3},
        {"ButtonPavrelOfficeToGovernmentOffice", 3004, "정부 집무실", 4},
        {"ButtonGovernmentOfficeToBedroom", 4222, "침실", 5}};
    for (const auto& [button, frame, caption, arrow] : rooms) {
        pupil.press(button);
        driver.waitFor([&] { return shows(driver, "PanelPosition"); }, caption, 3);
        if (!caption.empty()) EXPECT_EQ(driver.get<Text>("PanelPosition/Board/Text")->text(), caption);
        EXPECT_GE(tour(driver)->frame(), frame);
        EXPECT_LT(tour(driver)->frame(), frame + 10) << "held on the room";
        EXPECT_TRUE(shows(driver, "Minimap/Board/Plan/Arrow" + std::to_string(arrow)));
        EXPECT_EQ(markAmiss(driver, arrow, caption.empty() ? String("파브렐 선생님 집무실") : caption), "") << button;
        Bitmap still = tour(driver)->texture()->pixels();
        EXPECT_GT(stillsApart(last, still), 0.002f) << button << ": the room looks like the one before";
        last = std::move(still);
        driver.gaze("PanelPosition");
        driver.wait(20);
    }
    EXPECT_EQ(driver.get<Image>("Minimap/Board/Plan")->sprite()->name(), "floor_3f");
    pupil.press("ButtonBedroomToExit");
    driver.waitFor([&] { return shows(driver, "PanelSelectMenu"); }, "the menu after the bedroom", 5);
    EXPECT_FALSE(shows(driver, "VideoPG"));

    pupil.press("ButtonSelectPavrel");
    driver.waitFor([&] { return shows(driver, "PavrelActivity"); }, "Pavrel's video", 5);
    driver.step();
    EXPECT_FALSE(Stereo::enabled()) << "his video is watched on the screen";
    driver.waitFor([&] { return shows(driver, "ButtonTakePicture"); }, "the live picture", 60);
    EXPECT_TRUE(shows(driver, "PanelPictureLarge"));
    driver.step();
    EXPECT_FALSE(driver.get<FrontCameraCapture>("Live")->isCameraStarted()) << "a device without a camera";
    driver.tap("ButtonTakePicture");
    EXPECT_TRUE(shows(driver, "PanelPictureLarge")) << "asks again, and stays on the live view";
    EXPECT_FALSE(shows(driver, "ButtonMenuSelectMenu"));
    camera.plugIn();
    driver.tap("ButtonTakePicture");
    driver.waitFor([&] { return driver.get<FrontCameraCapture>("Live")->isCameraStarted(); }, "the camera", 3);
    driver.tap("ButtonTakePicture");
    EXPECT_TRUE(shows(driver, "PanelPictureAll/Frame/Face"));
    EXPECT_TRUE(driver.get<RawImage>("PanelPictureAll/Frame/Face")->texture) << "the frozen photo";
    driver.step();
    driver.step();
    EXPECT_FALSE(driver.get<CaptureController>("Main Camera")->lastSaved().empty()) << "saved with Pavrel";
    EXPECT_EQ(Stereo::enabled(), viewer);
    if (viewer) {
        pupil.press("ButtonMenuSelectMenu");
    } else {
        driver.tap("ButtonMenuSelectMenu");
    }
    driver.waitFor([&] { return shows(driver, "PanelSelectMenu"); }, "the menu after the photo", 5);
    pupil.press("ButtonMenuExit");
    driver.untilScene("Main");
}

INSTANTIATE_TEST_SUITE_P(Modes, E152002071, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Viewer" : "Handheld"; });

// In the viewer of a 4:3 tablet the main menu stood 1378 pixels wide in an eye 1366 wide, cut at its side.
TEST(E152002071Viewer, TheBoardsStandWithinEachEyeOfATablet) {
    stage_menu::expectBoardsWithinEachEyeOfATablet("e152002071", {{nullptr, "PanelSelectMenu"}});
}

// In the viewer the gaze's dot and ring show over each button of the menu at the feet, from 4:3 to 21:9.
TEST(E152002071Viewer, TheGazeShowsOverTheMenuAtTheFeet) {
    stage_menu::expectGazeShowsOverInTheViewer("e152002071",
                                               {"ModeCommon/ButtonMenuHome", "ModeCommon/ButtonMenuExit"});
}

// In each eye of the viewer on a small tablet, the first line's words along the bottom of the view are large enough
// to read.
TEST(E152002071Viewer, TheDialoguesWordsReadInEachEyeOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("e152002071");
    driver.until("3D로 보기", 10);
    driver.tap("VR 기기로 보기");
    driver.waitFor([&] { return driver.isVisible("PanelDialogue/Board/Text"); }, "the first line", 10);
    driver.wait(1);
    Sight::lookAgain();
    EXPECT_LE(driver.get<Text>("PanelDialogue/Board/Text")->preferredHeight(),
              driver.get<UiRect>("PanelDialogue/Board/Text")->height())
        << "the words fit their board";
    for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, "PanelDialogue/")) << fault;
}

/// From the launch, on the screen or in the viewer, through Pavrel's video to the front camera's live picture.
void toTheLivePicture(Driver& driver, bool viewer) {
    driver.launch("e152002071");
    driver.until("3D로 보기", 10);
    driver.tap(viewer ? "VR 기기로 보기" : "3D로 보기");
    driver.waitFor([&] { return shows(driver, "PanelSelectMenu"); }, "the main menu", 5);
    Pupil{driver, viewer}.press("ButtonSelectPavrel");
    driver.waitFor([&] { return shows(driver, "ButtonTakePicture"); }, "the live picture", 60);
}

// After the photo the way back, low in the room, came up under the picture with Pavrel, which follows the eyes, as
// the pupil looked down to choose it, and it lay on the button that takes the photo again: it now comes clear of both,
// on the screen and in the viewer.
TEST(E152002071Photo, TheWayBackComesClearOfThePictureAndTheButtonForAnotherPhoto) {
    for (const auto& [width, height, viewer] : {std::tuple(1024, 600, false), std::tuple(1280, 720, false),
                                                std::tuple(1024, 768, true), std::tuple(2160, 1080, true)}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height << (viewer ? " in the viewer" : ""));
        const ScreenSize screen(width, height);
        Driver driver;
        const FaceCamera camera;
        camera.plugIn();
        toTheLivePicture(driver, viewer);
        driver.waitFor([&] { return driver.get<FrontCameraCapture>("Live")->isCameraStarted(); }, "the camera", 3);
        driver.tap("ButtonTakePicture");
        driver.until("ButtonMenuSelectMenu", 3);
        const auto apart = [&](const char* one, const char* other) {
            Sight::lookAgain();
            const std::optional<Rect> a = Sight::screenArea(*driver.find(one));
            const std::optional<Rect> b = Sight::screenArea(*driver.find(other));
            return !a || !b || a->intersection(*b).width <= 0 || a->intersection(*b).height <= 0;
        };
        EXPECT_TRUE(apart("ButtonMenuSelectMenu", "ButtonTakePicture")) << "as the picture comes";
        driver.holdStill(Driver::stillSeconds);
        driver.gaze("ButtonMenuSelectMenu");
        EXPECT_TRUE(apart("ButtonMenuSelectMenu", "PanelPictureAll/Frame")) << "looked at";
        EXPECT_TRUE(apart("ButtonMenuSelectMenu", "ButtonTakePicture")) << "looked at";
    }
}

// On a device without a camera the live view was a blank white frame under the hint to fit the face to it: the frame
// says that no camera can be used and that a press of the shutter looks again, until a camera starts.
TEST(E152002071Photo, WithoutACameraTheFrameSaysSo) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "from the viewer" : "on the screen");
        Driver driver;
        const FaceCamera camera;
        toTheLivePicture(driver, viewer);
        driver.wait(0.5f);
        ASSERT_FALSE(driver.get<FrontCameraCapture>("Live")->isCameraStarted());
        EXPECT_TRUE(driver.isVisible("Live/NoCamera"));
        EXPECT_TRUE(contains(driver.text("Live/NoCamera"), "카메라를 쓸 수 없어요"));
        EXPECT_FALSE(driver.isVisible("PanelPictureLarge/Hint")) << "no face to fit";
        driver.tap("ButtonTakePicture");
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible("Live/NoCamera")) << "looked again, and found none";
        camera.plugIn();
        driver.tap("ButtonTakePicture");
        driver.waitFor([&] { return driver.get<FrontCameraCapture>("Live")->isCameraStarted(); }, "the camera", 3);
        EXPECT_FALSE(driver.isVisible("Live/NoCamera"));
        EXPECT_TRUE(driver.isVisible("PanelPictureLarge/Hint"));
    }
}

}  // namespace
/// From 4:3 to 21:9 the button that takes the photo with Pavrel stands below the photo's frame, clear of its corner.
class E152002071OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {
protected:
    // Launches the tour on the screen, up to its menu of the building's floors.
    static void openTheMenuOnTheScreen(Driver& driver) {
        driver.launch("e152002071");
        driver.until("3D로 보기", 10);
        driver.tap("3D로 보기");
        driver.until("PanelSelectMenu/Board", 10);
    }
};

TEST_P(E152002071OnEachScreen, TheButtonThatTakesThePhotoStandsBelowItsFrame) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    driver.launch("e152002071");
    driver.step();
    for (const char* shown : {"CanvasTakePictureActivity", "ButtonTakePicture"}) driver.find(shown)->show();
    driver.step();
    const Rect frame = *Sight::screenArea(*driver.find("PanelPictureAll/Frame"));
    const Rect button = *Sight::screenArea(*driver.find("ButtonTakePicture"));
    EXPECT_LE(button.y + button.height, frame.y) << "the button reaches onto the frame";
    EXPECT_GE(button.y, 0) << "the button runs past the bottom";
}

// A door of the menu shows its picture above its whole name, as the button's row laid the two side by side and cut
// the names at the door's edge.
TEST_P(E152002071OnEachScreen, EachDoorShowsItsPictureAboveItsWholeName) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    driver.launch("e152002071");
    driver.until("3D로 보기", 10);
    driver.tap("3D로 보기");
    for (const char* door : {"ButtonSelectShanghaiPG", "ButtonSelectPavrel"}) {
        const String path = door;
        driver.until(path + "/Name", 10);
        const Rect face = *Sight::screenArea(*driver.find(path));
        const Rect picture = *Sight::screenArea(*driver.find(path + "/Emoji"));
        const Rect name = *Sight::screenArea(*driver.find(path + "/Name"));
        EXPECT_GE(picture.y, name.y + name.height) << door;
        EXPECT_EQ(face.intersection(name), name) << door;
        const Ref<Text> text = driver.get<Text>(path + "/Name");
        EXPECT_LE(text->preferredWidth(), UiRect::of(text->node()).width() + 0.5f) << door << "'s name is cut";
    }
}

// On the screen the words along the bottom lay over the foot of the menu's card, which ran on under them: the card
// now ends above them.
TEST_P(E152002071OnEachScreen, TheMenusCardEndsAboveTheWordsAlongTheBottom) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    openTheMenuOnTheScreen(driver);
    driver.until("PanelDialogue/Board/Text", 10);
    const Rect card = *Sight::screenArea(*driver.find("PanelSelectMenu/Board"));
    const Rect words = *Sight::screenArea(*driver.find("PanelDialogue/Board"));
    EXPECT_LE(words.y + words.height, card.y);
}

// In the handheld view at the entrance, the floor's plan up on the left stands below the stage bar, whose labels lay
// over the names of its upper rooms.
TEST_P(E152002071OnEachScreen, TheMinimapStandsBelowTheStageBar) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    openTheMenuOnTheScreen(driver);
    driver.tap("ButtonSelectShanghaiPG");
    driver.until("Minimap/Board", 10);
    // The plan stands turned to the pupil, its top edge rising to the left: it is highest under the bar at the bar's
    // left end, or at the plan's own corner.
    const auto corners = driver.get<UiRect>("Minimap/Board")->worldCorners();
    const Vec3 left = Camera::main()->worldToScreen(corners[1]), right = Camera::main()->worldToScreen(corners[2]);
    const Rect bar = *Sight::screenArea(*driver.find("Mode3D/CanvasOverlay3D/Bar"));
    const float x = std::max(bar.x, left.x);
    ASSERT_LT(x, right.x) << "the plan stands beside the bar";
    const float top = left.y + (right.y - left.y) * (x - left.x) / (right.x - left.x);
    EXPECT_LE(top, bar.y) << "the plan reaches under the bar";
}

INSTANTIATE_TEST_SUITE_P(Screens, E152002071OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2520, 1080), std::pair(1024, 600)));

}  // namespace vq::app::e152002071

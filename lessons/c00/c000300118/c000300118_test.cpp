#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "frameworks/event_graph/services/dialog_text.h"
#include "lessons/c00/c000300118/drag.h"
#include "lessons/c00/c000300118/hands.h"
#include "lessons/c00/c000300118/sound.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300118 {
namespace {

/// A visitor of the gallery, who has chosen how to look.
class C000300118 : public testing::Test {
protected:
    void enter(const String& mode) {
        driver.launch("c000300118");
        choose(mode);
        driver.untilScene("SoundGallery");
    }

    /// Looks at it for the dwell time.
    void choose(const String& name) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, 60);
        driver.gaze(name);
        driver.wait(2.3f);
    }

    float loudness(const String& picture) { return driver.get<AudioSource>(picture + "/Sound")->volume; }

    /// Listens to the guide's lines, then changes the music and takes a photo.
    void visit() {
        driver.until("소리 미술관에 온 것을 환영해요!", 10);
        // "voice_1" is the first of the preparation's voices.
        EXPECT_EQ(driver.get<AudioSource>("Greet")->clip(), driver.get<PrepareObject>("PrepareObject")->AudioClips[0]);
        driver.until("Picture_Forest", 30);
        driver.wait(0.2f);
        EXPECT_TRUE(driver.get<AudioSource>("Picture_Forest/Sound")->isPlaying());
        zoom();
        hang();

        // A theme opens its tracks; a change of track fades the old one out and the new one in.
        choose("Btn_Daily");
        choose("Track_Daily");
        driver.gaze("DialogPoint");
        driver.until("배경음악이 바뀌었어요.", 10);
        const Ref<LobbyBGMManager> music = driver.get<LobbyBGMManager>("BGM");
        EXPECT_EQ(music->curBgmType, LobbyBGMManager::BGMType::Daily);
        EXPECT_NEAR(driver.get<AudioSource>("BGM/Daily")->volume, 0.35, 0.01);
        choose("Track_Sheep");
        driver.gaze("DialogPoint");
        driver.wait(2);
        EXPECT_FALSE(driver.get<AudioSource>("BGM/Daily")->isPlaying());
        EXPECT_TRUE(driver.get<AudioSource>("BGM/Sheep")->isPlaying());
        EXPECT_EQ(music->curBgmType, LobbyBGMManager::BGMType::Daily_Sheep);

        // Once every track of a theme has played, its button stays away.
        choose("Track_Tollan");
        choose("Back_Daily");
        driver.gaze("DialogPoint");
        EXPECT_FALSE(driver.find("Btn_Daily")->activeInHierarchy());
        EXPECT_TRUE(driver.find("Btn_Nature")->activeInHierarchy());
        EXPECT_TRUE(driver.find("Btn_Melody")->activeInHierarchy());

        choose("Btn_Photo");
        EXPECT_TRUE(driver.isVisible("사진을 앨범에 저장했어요"));
        EXPECT_EQ(Files::namesIn(Paths::join(Gallery::folder(), SR_RenderCamera::album)).size(), 1);
        driver.untilHidden("사진을 앨범에 저장했어요", 5);

        // The music box's button, pressed by the hand, plays its tune.
        driver.until("오른쪽 아래에 오르골이 있어요.", 10);
        driver.untilHidden("오른쪽 아래에 오르골이 있어요.", 30);
        driver.waitFor([&] { return driver.find("MusicBox")->activeInHierarchy(); }, "the music box", 2);
        driver.gaze("MusicBox/Key");
        driver.wait(0.3f);
        driver.hold("MusicBox/Key", 0.4f);
        driver.waitFor([&] { return driver.get<AudioSource>("MusicBox/Tune")->isPlaying(); }, "the tune", 5);
        EXPECT_FALSE(driver.find("Hand")->active());  // put away, so that it covers no line
        driver.gaze("DialogPoint");
        driver.until("오르골 소리가 참 맑지요?", 10);
    }

    /// From the mode's choice through the zoom and the hung picture until the first track has changed the music.
    void untilTheMusicChanged(const String& mode) {
        enter(mode);
        driver.until("Picture_Forest", 30);
        zoom();
        hang();
        choose("Btn_Daily");
        choose("Track_Daily");
        driver.gaze("DialogPoint");
        driver.until("배경음악이 바뀌었어요.", 10);
    }

    /// Looks at the sea alone on black, with its description, and comes back.
    void zoom() {
        const Ref<Camera> eye = driver.get<Camera>("Head");
        choose("Btn_Zoom");
        EXPECT_EQ(eye->backgroundColor, Color(0, 0, 0, 1));
        EXPECT_EQ(driver.find("Picture_Sea/Btn_Unzoom")->layer(), Layers::named("Object"));
        EXPECT_TRUE(driver.isVisible("파도 소리는 바닷물이 바람에 밀려와 모래와 바위에 부딪히며 나는 소리예요."));
        EXPECT_NE(eye->cullingMask, LayerMask::all());
        choose("Btn_Unzoom");
        EXPECT_EQ(eye->backgroundColor, Color(1, 1, 1, 1));
        EXPECT_EQ(driver.find("Picture_Sea")->layer(), Layers::standard);
        EXPECT_EQ(eye->cullingMask, LayerMask::all());
        EXPECT_TRUE(driver.find("Btn_Zoom")->activeInHierarchy());
    }

    /// Hangs a copy of the moon on the left wall, turns it twice, takes one turn back and accepts it.
    void hang() {
        pickTheMoon();
        choose("Spot_1");
        driver.gaze("Arrange/ArrangePoint");
        driver.until("다 되었으면 확인을", 30);
        driver.untilHidden("다 되었으면 확인을", 30);

        const Ref<Node> hung = driver.find("Arrange/Hung");
        ASSERT_EQ(hung->children().size(), 1);
        const Ref<Node> copy = hung->children()[0];
        EXPECT_LT(distance(copy->position(), driver.find("Spot_1")->position()), 0.2f);
        EXPECT_LT(distance(driver.find("Pick_Moon")->position(), copy->position()), 3.0f);  // the picked one stays
        const Ref<Node> card = copy->find("Card");
        choose("Btn_Turn");  // and once more while the gaze stays
        driver.wait(2);
        driver.gaze("Arrange/ArrangePoint");
        EXPECT_LT(angleBetween(card->localRotation(), Quat::euler({0, 0, 180})), 0.5f);
        choose("Btn_Undo");
        driver.gaze("Arrange/ArrangePoint");
        EXPECT_LT(angleBetween(card->localRotation(), Quat::euler({0, 0, 90})), 0.5f);
        choose("Btn_Confirm");
        driver.gaze("DialogPoint");
        EXPECT_EQ(driver.get<DragEventManager>("Arrange")->actionHistory.size(), 0);
        EXPECT_EQ(hung->children().size(), 1);
    }

    /// From the greeting to the moon picked for the left wall, as the curator asks for a place to hang it.
    void pickTheMoon() {
        driver.until("세 그림을 차례로", 30);
        driver.gaze("Arrange/ArrangePoint");
        driver.until("왼쪽 벽에 그림을", 30);
        driver.untilHidden("왼쪽 벽에 그림을", 30);
        choose("Pick_Moon/Card");
        driver.gaze("Arrange/ArrangePoint");
        driver.until("빈 자리를 바라보세요", 30);
        driver.untilHidden("빈 자리를 바라보세요", 30);
    }

    /// Leaves by the exit, and then the lesson from the mode choice.
    void leave() {
        choose("Btn_Exit");
        driver.untilScene("SelectModeStart");
        choose("Btn_Leave");
        driver.untilScene("Main");
    }

    Driver driver;
};

TEST_F(C000300118, VisitsTheGalleryInTheViewerByGaze) {
    enter("Btn_Stereo");
    EXPECT_TRUE(Stereo::isActive());
    visit();

    // A picture's sound swells under the gaze and sinks back to its floor when the gaze leaves.
    const float floor = loudness("Picture_Sea");
    driver.gaze("Picture_Sea");
    driver.wait(1.5f);
    EXPECT_GT(loudness("Picture_Sea"), 0.9f);
    EXPECT_NEAR(loudness("Picture_Forest"), floor, 0.01);
    driver.gaze("DialogPoint");
    driver.wait(2);
    EXPECT_NEAR(loudness("Picture_Sea"), floor, 0.01);

    leave();
}

TEST_F(C000300118, SpeaksItsOwnLinesAfterAnotherLessonLeftItsDialogText) {
    // What the future jobs' launcher leaves behind when the pupil comes from there.
    event_graph::DontDestroyString::setResourcesTextString(
        "<Dialog><Line><Index>1</Index><Character>로봇</Character><Caption>미래직업 체험관에 온 걸 "
        "환영해요.</Caption></Line></Dialog>");
    enter("Btn_Flat");
    driver.until("소리 미술관에 온 것을 환영해요!", 10);
    EXPECT_FALSE(driver.isVisible("미래직업 체험관에 온 걸 환영해요."));
}

TEST_F(C000300118, VisitsTheGalleryOnTheScreenTurningByTouchAndLeavesByTheBackKey) {
    enter("Btn_Flat");
    EXPECT_FALSE(Stereo::isActive());
    visit();

    // A drag to the left turns the view right, onto the rainy picture, whose sound then swells.
    driver.gaze("Picture_Sea");
    driver.wait(0.5f);
    const float yaw = driver.find("Head")->euler().y;
    driver.stroke("Picture_Sea", {Vec2(-300, 0), Vec2(-300, 0), Vec2(-100, 0)});
    EXPECT_GT(driver.find("Head")->euler().y, yaw + 20);
    driver.waitFor([&] { return loudness("Picture_Rain") > 0.9f; }, "the rain's sound", 10);

    // Over the rainy picture lightning flashes now and then, briefly, with thunder.
    const Ref<Node> flash = driver.find("Picture_Rain/Flash");
    driver.waitFor([&] { return flash->active(); }, "a lightning", 10);
    EXPECT_TRUE(driver.get<AudioSource>("Picture_Rain/Thunder")->isPlaying());
    driver.wait(0.8f);
    EXPECT_FALSE(flash->active());

    driver.key("Escape");
    driver.untilScene("SelectModeStart");
    driver.key("Escape");
    driver.untilScene("Main");
}

// While the pupil looks for a place to hang the picked moon, its copy waits on the picked one, where it stood edge on
// to the eye in the middle of the room, a thin line down from the gaze's dot.
TEST_F(C000300118, ThePickedPicturesCopyWaitsOnIt) {
    enter("Btn_Stereo");
    pickTheMoon();
    const Ref<Node> hung = driver.find("Arrange/Hung");
    ASSERT_EQ(hung->children().size(), 1);
    const Ref<Node> copy = hung->children()[0], picked = driver.find("Pick_Moon");
    EXPECT_LT(distance(copy->position(), picked->position()), 0.01f);
    EXPECT_LT(angleBetween(copy->rotation(), picked->rotation()), 0.5f);
    Sight::lookAgain();
    const auto seen = [](const Node& picture) {
        List<Rect> areas;
        for (const DrawnShape& shape : DrawnRecord::of(*picture.find("Card")->get<RawImage>())) areas.add(shape.whole);
        return areas;
    };
    const List<Rect> copied = seen(*copy), original = seen(*picked);
    ASSERT_EQ(copied.size(), original.size());
    for (int eye = 0; eye < copied.size(); ++eye) {
        EXPECT_NEAR(copied[eye].x, original[eye].x, 1) << "each eye sees the copy where the picture is";
        EXPECT_NEAR(copied[eye].width, original[eye].width, 1);
        EXPECT_NEAR(copied[eye].height, original[eye].height, 1);
    }
}

// A picture hung on an empty place lies over the place's words and pale fill, where "빈 자리" stood on the hung moon
// and the fill dimmed it.
TEST_F(C000300118, AHungPictureCoversItsPlacesWords) {
    enter("Btn_Flat");
    pickTheMoon();
    choose("Spot_1");
    const Ref<Node> hung = driver.find("Arrange/Hung");
    ASSERT_EQ(hung->children().size(), 1);
    Sight::lookAgain();
    const auto lastOrder = [](const Node& node) {
        int order = -1;
        for (const Ref<Graphic>& graphic : node.getAllInChildren<Graphic>()) {
            for (const DrawnShape& shape : DrawnRecord::of(*graphic)) order = std::max(order, shape.order);
        }
        return order;
    };
    const Ref<RawImage> picture = hung->children()[0]->find("Card")->get<RawImage>();
    ASSERT_FALSE(DrawnRecord::of(*picture).empty()) << "the hung picture is drawn";
    const int pictureOrder = DrawnRecord::of(*picture).front().order;
    EXPECT_GT(pictureOrder, lastOrder(*driver.find("Spot_1"))) << "the place's fill or words lie over the picture";
}

// On a small tablet the curator's name and lines stood 9 to 12 pixels high, on the screen and in each eye, the empty
// places on the left wall were named 11 pixels high, and so were the buttons that turn the picture hung there: as the
// pupil is asked to look at them, they read.
TEST_F(C000300118, OnASmallTabletTheCuratorTheWallsEmptyPlacesAndTheButtonsBeneathRead) {
    const ScreenSize screen(1024, 600);
    const auto curatorReads = [&](const String& point, const char* mode) {
        for (const char* part : {"Speaker", "Line"}) {
            EXPECT_GE(letterPixels(*driver.get<Text>(point + "/dialog_canvas(Clone)/" + part)),
                      ScreenCheck::smallestLetters)
                << mode << " " << point << " " << part;
        }
    };
    for (const char* mode : {"Btn_Flat", "Btn_Stereo"}) {
        enter(mode);
        driver.until("소리 미술관에 온 것을 환영해요!", 10);
        driver.gaze("DialogPoint");
        driver.wait(0.3f);
        curatorReads("DialogPoint", mode);
        driver.until("Picture_Forest", 30);
        zoom();
        driver.until("세 그림을 차례로", 30);
        driver.gaze("Arrange/ArrangePoint");
        driver.until("왼쪽 벽에 그림을", 30);
        driver.untilHidden("왼쪽 벽에 그림을", 30);
        choose("Pick_Moon/Card");
        driver.gaze("Arrange/ArrangePoint");
        driver.until("빈 자리를 바라보세요", 30);
        driver.wait(0.3f);
        curatorReads("ArrangePoint", mode);
        for (const char* spot : {"Spot_1", "Spot_2"}) {
            driver.gaze(spot);
            driver.wait(0.3f);
            EXPECT_GE(letterPixels(*driver.get<Text>(String(spot) + "/Hint")), ScreenCheck::smallestLetters)
                << mode << " " << spot;
        }
        // Hung there, the picture is turned, turned back or accepted by the buttons beneath, named as large.
        driver.untilHidden("빈 자리를 바라보세요", 30);
        choose("Spot_1");
        driver.gaze("Arrange/ArrangePoint");
        driver.until("다 되었으면 확인을", 30);
        driver.untilHidden("다 되었으면 확인을", 30);
        for (const char* button : {"Btn_Turn", "Btn_Undo", "Btn_Confirm"}) {
            driver.gaze(String("Buttons/") + button);
            driver.wait(0.3f);
            EXPECT_GE(letterPixels(*driver.get<Text>(String("Buttons/") + button + "/Caption")),
                      ScreenCheck::smallestLetters)
                << mode << " " << button;
        }
    }
}

/// Where the node's graphics lie on the screen, in each eye while the view is split, leaving out what the photo's
/// camera draws into its picture.
std::map<Eye, Rect> onScreen(const Node& node) {
    return areaInEachEye(node, [](const DrawnShape& shape) { return shape.inTexture; });
}

// On a small tablet the curator's plate lay over the lower half of the names of the music's buttons beneath the
// pictures while the curator spoke of the music, the photo and the music box, on the screen and in each eye of the
// viewer: the names stand clear of it.
TEST_F(C000300118, TheCuratorsPlateLeavesTheMusicsButtonsNamed) {
    const ScreenSize screen(1024, 600);
    for (const char* mode : {"Btn_Flat", "Btn_Stereo"}) {
        const auto clearOfTheCurator = [&](const String& buttons, const char* when) {
            driver.gaze("DialogPoint");
            driver.wait(0.3f);
            Sight::lookAgain();
            const std::map<Eye, Rect> plate = onScreen(*driver.find("DialogPoint/dialog_canvas(Clone)/BackGround"));
            ASSERT_FALSE(plate.empty()) << mode << " " << when << ": the curator speaks";
            int names = 0;
            for (const Ref<Text>& caption : driver.find(buttons)->getAllInChildren<Text>()) {
                if (caption->node().name() != "Caption" || !driver.isVisible(caption->node())) continue;
                ++names;
                for (const auto& [eye, area] : onScreen(caption->node()))
                    EXPECT_FALSE(plate.contains(eye) && plate.at(eye).overlaps(area))
                        << mode << " " << when << ": the plate lies on " << caption->node().path();
            }
            EXPECT_GE(names, 3) << mode << " " << when;
        };
        untilTheMusicChanged(mode);
        clearOfTheCurator("Controls/Tracks_Daily", "as the music changed");
        choose("Back_Daily");
        choose("Btn_Photo");
        driver.gaze("DialogPoint");
        driver.until("오른쪽 아래에 오르골이 있어요.", 10);
        clearOfTheCurator("Controls", "pointing to the music box");
    }
}

// On a small tablet the words under the photo just taken, that it was saved to the album, stood under 12 pixels in
// each eye of the viewer as the pupil looked at them: they read now, on the screen and in each eye.
TEST_F(C000300118, OnASmallTabletThePhotosWordsRead) {
    const ScreenSize screen(1024, 600);
    for (const char* mode : {"Btn_Flat", "Btn_Stereo"}) {
        untilTheMusicChanged(mode);
        choose("Back_Daily");
        choose("Btn_Photo");
        driver.gaze("PhotoPanel/Caption");
        driver.wait(0.3f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>("PhotoPanel/Caption")), ScreenCheck::smallestLetters) << mode;
    }
}

// The photo just taken lies over the sea's picture and no further, on the screen and in each eye of the viewer, as the
// pupil looks on from its button and then to the zoom's button: its card lay over the left of that button.
TEST_F(C000300118, ThePhotoLeavesTheZoomsButtonBesideItClear) {
    for (const char* mode : {"Btn_Flat", "Btn_Stereo"}) {
        untilTheMusicChanged(mode);
        choose("Back_Daily");
        choose("Btn_Photo");
        for (const bool toTheZoom : {false, true}) {
            const char* const look = toTheZoom ? "looking at the zoom's button" : "looking on from the photo's button";
            if (toTheZoom) driver.gaze("Btn_Zoom");
            driver.wait(0.3f);
            Sight::lookAgain();
            const std::map<Eye, Rect> photo = onScreen(*driver.find("PhotoPanel"));
            ASSERT_FALSE(photo.empty()) << mode << " " << look;
            for (const auto& [eye, area] : onScreen(*driver.find("Btn_Zoom")))
                EXPECT_FALSE(photo.contains(eye) && photo.at(eye).overlaps(area))
                    << mode << " " << look << ": the photo lies on the zoom's button";
        }
    }
}

}  // namespace
}  // namespace vq::app::c000300118

namespace vq::app::c000300118 {
namespace {

/// The lesson launched and the gallery entered by the way `mode` chosen by gaze, its pictures on the walls.
void enterTheGallery(Driver& driver, const char* mode) {
    driver.launch("c000300118");
    driver.waitFor([&] { return driver.find(mode)->activeInHierarchy(); }, mode, 60);
    driver.gaze(mode);
    driver.wait(2.3f);
    driver.untilScene("SoundGallery");
    driver.until("Picture_Forest", 30);
}

// On a small tablet's screen the three ways in are named large enough to read, and so is the hint on how to choose,
// which stood under 12 pixels high as the head rose a little.
TEST(C000300118Choice, NamesTheWaysInLargeEnoughOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    driver.launch("c000300118");
    driver.until("Btn_Flat", 30);
    driver.wait(1);
    for (const char* way : {"VR로 관람하기", "화면으로 관람하기", "끝내기"}) EXPECT_TRUE(driver.isVisible(way)) << way;
    // The hint beneath the title reads too with the head raised a little, or lowered.
    for (const float pitch : {10.f, -20.f}) {
        driver.turn(0, pitch);
        driver.wait(0.3f);
        EXPECT_GE(letterPixels(*driver.get<Text>("Board/Hint")), ScreenCheck::smallestLetters) << pitch;
    }
}

// On a small tablet the names painted at the foot of the gallery's three sound pictures stood some 11 pixels high in
// each eye of the viewer as the pupil looked at each, smaller than the control's beside the sea: they read now, on the
// screen and in each eye.
TEST(C000300118Pictures, TheirNamesReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    for (const char* mode : {"Btn_Flat", "Btn_Stereo"}) {
        Driver driver;
        enterTheGallery(driver, mode);
        for (const char* picture : {"Picture_Forest", "Picture_Sea", "Picture_Rain"}) {
            driver.gaze(picture);
            driver.wait(0.5f);
            Sight::lookAgain();
            const Shared<Texture> drawing = driver.get<RawImage>(picture)->texture;
            // The name along the foot, under the emoji.
            const List<Figure> words = drawing->draw.where([](const Figure& figure) { return figure.at.y > 300; });
            ASSERT_EQ(words.size(), 1) << picture;
            const std::map<Eye, Rect> shown = areaInEachEye(*driver.find(picture));
            ASSERT_FALSE(shown.empty()) << mode << ", " << picture;
            for (const auto& [eye, area] : shown)
                if (eye != Eye::None)  // not the photo's camera
                    EXPECT_GE(words.first().size * area.height / drawing->paintedSize().y, ScreenCheck::smallestLetters)
                        << mode << ", " << words.first().text;
        }
    }
}

// On a small tablet the caption of the control beside the sea picture that brings it up close stood 6 to 9 pixels
// high, just under 12 as the pupil looked at the picture, and the sea's description up close 10 to 12: they read now,
// on the screen and in each eye of the viewer.
TEST(C000300118Zoom, TheControlBesideTheSeaReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    for (const char* mode : {"Btn_Flat", "Btn_Stereo"}) {
        Driver driver;
        enterTheGallery(driver, mode);
        // As the curator asks, the pupil looks at the sea picture, with the control beside it; then at the control.
        for (const char* look : {"Picture_Sea", "Picture_Sea/Btn_Zoom"}) {
            driver.gaze(look);
            driver.wait(0.5f);
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>("Picture_Sea/Btn_Zoom/Caption")), ScreenCheck::smallestLetters)
                << mode << ", looking at " << look;
        }
        // Up close, alone on black, the sea's description reads too.
        driver.wait(2);
        ASSERT_TRUE(driver.isVisible("Picture_Sea/Description/Words")) << mode;
        for (const char* look : {"Picture_Sea/Description/Words", "Picture_Sea"}) {
            driver.gaze(look);
            driver.wait(0.5f);
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>("Picture_Sea/Description/Words")), ScreenCheck::smallestLetters)
                << mode << ", looking at " << look;
        }
    }
}

TEST(C000300118Photo, IsNamedByItsMomentWithoutLeadingZeros) {
    EXPECT_EQ(SR_RenderCamera::fileName({2020, 3, 5, 9, 7, 2}), "2020_3_5_9_7_2.png");
    EXPECT_EQ(SR_RenderCamera::fileName({2026, 12, 28, 16, 40, 59}), "2026_12_28_16_40_59.png");
}

}  // namespace
}  // namespace vq::app::c000300118

namespace vq::app::c000300118 {
namespace {

TEST(C000300118Hands, ASkippedLeverWaitKeepsWaitingUntilItStartsAgain) {
    Driver driver;
    driver.scene(R"(
- Arm: {Collider: {isTrigger: true, boxSize: 1}, Interactive_RotateLever: {indicatorLookAt: ~, minXRot: 10, maxXRot: 60}}
- Story:
    use: story
    children:
      - Pull: {use: event, when: {Trigger_WaitRotateLever: {waitingLeverReferenceTarget: Arm}}}
)",
                 {"event_graph"});
    // The gallery's own wait in place of the framework's.
    const Ref<event_graph::GameEvent> pull = driver.get<event_graph::GameEvent>("Pull");
    const Shared<Trigger_WaitRotateLever> wait = make<Trigger_WaitRotateLever>();
    wait->waitingLeverTarget = driver.get<event_graph::Interactive_RotateLever>("Arm");
    pull->trigger = wait;
    pull->OnStartEvent();
    driver.wait(0.1f);
    EXPECT_TRUE(wait->isTriggerStart && wait->isTriggerPlaying);

    pull->SkipEvent(true);
    driver.wait(0.1f);
    EXPECT_FALSE(pull->isPlaying);
    EXPECT_FALSE(wait->isTriggerStart);
    EXPECT_TRUE(wait->isTriggerPlaying);  // the framework's wait clears it too

    pull->OnStartEvent();
    driver.wait(0.1f);
    EXPECT_TRUE(pull->isPlaying);  // waits for the lever again
    EXPECT_TRUE(wait->isTriggerStart && wait->isTriggerPlaying);
}

}  // namespace
}  // namespace vq::app::c000300118

namespace vq::app::c000300118 {
namespace {

// The music's theme buttons beneath the pictures stood 9 pixels high on a small tablet, in each eye of the viewer and
// on the screen, as the pupil looked at them to choose one, and so did the tracks, the way back and the photo beside
// them on that row: they read now, on each screen.
TEST_F(C000300118, TheMusicsRowReadsOnEachScreen) {
    const auto reads = [&](const String& mode, const List<String>& looks, const List<String>& buttons) {
        for (const String& look : looks) {
            driver.gaze(look);
            driver.wait(0.5f);
            Sight::lookAgain();
            for (const String& button : buttons)
                EXPECT_GE(letterPixels(*driver.get<Text>(button + "/Caption")), ScreenCheck::smallestLetters)
                    << Screen::width() << " x " << Screen::height() << " " << mode << ", " << button << " looking at "
                    << look;
        }
    };
    for (const auto [width, height] : {std::pair{1024, 600}, {1280, 720}, {2732, 2048}}) {
        const ScreenSize screen(width, height);
        for (const char* mode : {"Btn_Flat", "Btn_Stereo"}) {
            enter(mode);
            driver.until("Picture_Forest", 30);
            zoom();
            hang();
            driver.waitFor([&] { return driver.find("Btn_Melody")->activeInHierarchy(); }, "the themes", 60);
            driver.wait(1);
            const List<String> themes = {"Controls/Themes/Btn_Nature", "Controls/Themes/Btn_Daily",
                                         "Controls/Themes/Btn_Melody"};
            reads(mode, themes, themes);
            choose("Btn_Daily");
            driver.wait(1);
            const List<String> tracks = {"Track_Daily", "Track_Tollan", "Track_Sheep", "Back_Daily"};
            reads(mode, tracks, tracks);
            choose("Track_Daily");
            driver.gaze("DialogPoint");
            driver.until("배경음악이 바뀌었어요.", 10);
            choose("Track_Sheep");
            choose("Track_Tollan");
            choose("Back_Daily");
            driver.waitFor([&] { return driver.find("Btn_Photo")->activeInHierarchy(); }, "the photo", 60);
            driver.wait(1);
            reads(mode, {"Controls/Btn_Photo"}, {"Controls/Btn_Photo"});
        }
    }
}

}  // namespace
}  // namespace vq::app::c000300118

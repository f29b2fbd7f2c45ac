#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/drawn_record.h"
#include "frameworks/stage_menu/vr_lesson_test.h"
#include "lessons/e14/e141002061/village_culture.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/legibility.h"
#include "tools/drive/random_play.h"
#include "tools/drive/sight.h"

namespace vq::app::e141002061 {
namespace {

bool shows(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }

// A short video stands in for the camera, and a sung tone for the microphone, while a test runs.
struct Devices {
    Devices() {
        VideoClip face;
        face.caption = "얼굴";
        face.seconds = 30;
        Files::writeText(Storage::path("face.mp4"), face.encodeStandIn());
        Settings::set("camera_file", Storage::path("face.mp4"));
        const Shared<AudioClip> voice = make<AudioClip>();
        voice->tone = 330;
        voice->setLength(1);
        Microphone::simulate(voice);
    }
    ~Devices() {
        Settings::set("camera_file", "");
        Microphone::simulate({});
    }
};

struct Lesson {
    Driver driver;
    bool viewer;
    Pupil pupil{driver, viewer};
    /// On the screen, where a photo step has paused the viewer and the look.
    void touch(const String& name) {
        driver.waitFor([&] { return shows(driver, name); }, name, 10);
        driver.until(name);  // after any fade
        driver.tap(name);
    }

    explicit Lesson(bool inViewer) : viewer(inViewer) {
        driver.launch("e141002061");
        driver.step();
        EXPECT_TRUE(driver.isVisible("CanvasIntro"));
        driver.until("3D로 보기", 10);
        driver.tap(viewer ? "VR 기기로 보기" : "3D로 보기");
        driver.waitFor([&] { return shows(driver, "PanelSelectMenu"); }, "the selection panel", 5);
        driver.step();
    }
    Ref<MainController> main() { return driver.get<MainController>(); }
    Ref<AudioTextController> voice() { return driver.get<AudioTextController>("Lesson"); }
    void backToSelection() {
        driver.waitFor([&] { return shows(driver, "ButtonMenuSelectMenu"); }, "the way back", 5);
        pupil.press("ButtonMenuSelectMenu");
        driver.waitFor([&] { return shows(driver, "PanelSelectMenu"); }, "the selection panel", 5);
    }
};

/// The camera step's close button stands above the live picture, clear of its corner, from 4:3 to 21:9.
void expectCloseAboveTheLivePicture(Driver& driver, const String& step, const String& button) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 800), std::pair(1280, 720), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        driver.step();
        const Rect live = *Sight::screenArea(*driver.find(step + "/Live"));
        const Rect close = *Sight::screenArea(*driver.find(step + "/" + button));
        EXPECT_GE(close.y, live.y + live.height) << step << " at " << width << " x " << height;
    }
}

class E141002061 : public testing::TestWithParam<bool> {};

// The three cultures by the selection panel: the pansori verse sung, saved and heard again; the Byeolsin-gut action
// photographed and gathered; the headband photo; and the exit.
TEST_P(E141002061, SingsPhotographsAndLeaves) {
    const Devices devices;
    Lesson lesson(GetParam());
    Driver& driver = lesson.driver;
    EXPECT_EQ(Stereo::enabled(), lesson.viewer);
    EXPECT_EQ(lesson.voice()->audioSourceVoice->clip(),
              lesson.voice()->audioClipsVoice[AudioTextController::e10_03_01]);
    EXPECT_TRUE(lesson.voice()->IsPlayEnd()) << "the second line waits in the list";

    // Pansori.
    lesson.pupil.press("ButtonSelectPansori");
    driver.waitFor([&] { return shows(driver, "Pansori"); }, "the pansori", 5);
    EXPECT_EQ(litStage(driver), lesson.viewer ? 0 : 1);
    EXPECT_FALSE(driver.get<AudioSource>("Music")->isPlaying()) << "the music stops for the cultures";
    if (!lesson.viewer) {
        driver.until("ButtonMute", 3);  // once the screen has faded in
        driver.tap("ButtonMute");
        driver.tap("ButtonUnmute");
        EXPECT_EQ(AudioListener::volume, 1);
        EXPECT_FALSE(driver.get<AudioSource>("Music")->isPlaying()) << "and stays off with the sound back";
    }
    driver.waitFor([&] { return shows(driver, "PansoriVideo"); }, "the pansori video after the first words", 20);
    lesson.pupil.press("ButtonPansoriStep1_1");
    const Ref<VideoPlayer> verseVideo = driver.get<VideoPlayer>("PansoriVideo");
    EXPECT_TRUE(verseVideo->url().ends_with("/e141002061/Video/Pansori_1_verse.mp4"));
    driver.waitFor([&] { return verseVideo->isPlaying(); }, "the first verse's video", 10);
    lesson.pupil.press("ButtonPansoriStep3");
    lesson.pupil.press("ButtonPansoriStep3_2");
    EXPECT_EQ(driver.text("PansoriRecordText"),
              "어장촌 개 짖고 회안봉 구름이 떴구나\n\n(멀리 촌락이 보이고, 커다란 산봉우리에는 구름이 떠 있다.)");
    const Ref<MenuPansoriController> pansori = driver.get<MenuPansoriController>("Lesson");
    const Ref<Sorvel> spectrum = driver.get<Sorvel>("Spectrum");
    driver.wait(1);
    EXPECT_GT(std::ranges::max(spectrum->spectrumOutputData().storage()), 1.0f) << "the bars follow the model verse";
    driver.waitFor([&] { return shows(driver, "ButtonPansoriPractice"); }, "the practice", 15);
    EXPECT_NEAR(pansori->fRecordCounter, 6, 0.25f) << "as long as the model verse";

    lesson.pupil.press("ButtonPansoriPractice");
    EXPECT_TRUE(shows(driver, "Countdown3")) << "3, 2, 1";
    driver.waitFor([&] { return shows(driver, "Countdown1"); }, "the countdown's 1", 5);
    driver.waitFor([&] { return shows(driver, "RecordProgress"); }, "the recording", 5);
    driver.wait(1.5f);
    EXPECT_GT(std::ranges::max(spectrum->spectrumOutputData().storage()), 1.0f) << "the bars follow the singing";
    if (lesson.viewer) driver.gaze("PansoriRecordText");  // from the buttons beside it back to the verse
    driver.waitFor([&] { return driver.text("PansoriRecordText") == "녹음 끝"; }, "the end of the recording", 15);
    const Shared<AudioClip> recorded = driver.get<AudioSource>("PansoriRecord1")->clip();
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->length(), std::ceil(pansori->fRecordCounter)) << "whole seconds, not below the model verse";
    EXPECT_GT(std::ranges::max(recorded->samples().storage()), 0.3f) << "what was sung";

    lesson.pupil.press("ButtonPansoriSave");
    driver.waitFor([&] { return shows(driver, "ButtonPansoriListen"); }, "the listening", 5);
    EXPECT_FALSE(shows(driver, "ButtonPansoriPractice"));
    const String saved = pansori->lastSaved();
    EXPECT_TRUE(Paths::fileName(saved).starts_with("myfile"));
    EXPECT_TRUE(saved.starts_with(Storage::path("MediaData/e141002061/")));
    EXPECT_TRUE(Files::readText(saved).starts_with("RIFF"));
    EXPECT_GT(Files::size(saved), Sound::rate * 2 * 6) << "16-bit samples of the whole capture";
    lesson.pupil.press("ButtonPansoriListen");
    if (lesson.viewer) driver.gaze("PansoriRecordText");
    EXPECT_EQ(driver.text("PansoriRecordText"), "들어보기");
    EXPECT_TRUE(driver.get<AudioSource>("PansoriRecord1")->isPlaying()) << "the recording is heard";
    lesson.backToSelection();
    EXPECT_EQ(lesson.main()->gameState, MainController::eSELECT_MENU);
    EXPECT_FALSE(shows(driver, "Pansori"));

    // Byeolsin-gut: a video, the actions, the photo of the second, and the four photos.
    lesson.pupil.press("ButtonSelectByeolshinGut");
    driver.waitFor([&] { return shows(driver, "ByeolshinGut"); }, "the Byeolsin-gut", 5);
    lesson.pupil.press("ButtonByeolshinGutStep1_3");
    EXPECT_TRUE(driver.get<VideoPlayer>("GutVideo")->url().ends_with("/e141002061/Video/ByeolshinGutVideo3.mp4"));
    lesson.pupil.press("ButtonActionView");
    EXPECT_EQ(driver.get<Image>("ButtonActionView")->color, Color::black) << "the step chosen last";
    lesson.pupil.press("ButtonAction2");
    driver.waitFor([&] { return shows(driver, "GutCameraScreen/CaptureMain"); }, "the camera step", 5);
    driver.step();
    driver.step();
    EXPECT_FALSE(Stereo::enabled()) << "the photo is taken on the screen";
    const Ref<WebcamTest> gutCamera = driver.get<WebcamTest>("GutCameraScreen/CaptureMain/Live");
    driver.waitFor([&] { return gutCamera->isCameraStarted(); }, "the camera", 5);
    expectCloseAboveTheLivePicture(driver, "GutCameraScreen/CaptureMain", "ButtonGutCameraClose");
    EXPECT_FALSE(shows(driver, "ButtonMenuSelectMenu")) << "the way back, cut off below the camera's screen";
    EXPECT_EQ(driver.get<Image>("FilterMain")->sprite()->name(), "byeolshin_bell");
    EXPECT_EQ(driver.get<Image>("ButtonActionView")->color, Color::white) << "only the first action marks it";
    lesson.touch("GutCameraScreen/CaptureMain/ButtonShot");
    driver.waitFor([&] { return shows(driver, "ButtonRe"); }, "the photo", 5);
    driver.step();
    EXPECT_TRUE(shows(driver, "ButtonMenuSelectMenu")) << "the way back once the photo is taken";
    EXPECT_FALSE(gutCamera->lastSaved().empty()) << "in the gallery";
    EXPECT_TRUE(driver.get<RawImage>("ScreenFour/Photo2/Picture")->texture);
    EXPECT_FALSE(driver.get<RawImage>("ScreenFour/Photo1/Picture")->texture) << "no photo of the first action yet";
    EXPECT_TRUE(driver.get<RawImage>("CamMain")->texture);
    driver.step();
    driver.step();
    EXPECT_EQ(Stereo::enabled(), lesson.viewer) << "the photo is seen in the chosen mode again";
    lesson.pupil.press("ButtonGallery");
    driver.waitFor([&] { return shows(driver, "ScreenFour"); }, "the four photos", 5);
    lesson.backToSelection();
    EXPECT_FALSE(driver.get<RawImage>("ScreenFour/Photo2/Picture")->texture) << "cleared with the menu";

    // The headband maker: the turning model, a video, and the photo with the third headband.
    lesson.pupil.press("ButtonSelectMangGeonJang");
    driver.waitFor([&] { return shows(driver, "MangGeonJang"); }, "the headband maker", 5);
    const Quat turned = driver.find("HeadbandModel/HeadbandCrown")->rotation();
    driver.wait(0.5f);
    EXPECT_NE(driver.find("HeadbandModel/HeadbandCrown")->rotation(), turned) << "the model turns";
    lesson.pupil.press("ButtonMangGeonJangStep1_3");
    EXPECT_TRUE(driver.get<VideoPlayer>("MgjVideo")->url().ends_with("/e141002061/Video/MangGeonJang_2_3_video.mp4"));
    lesson.pupil.press("ButtonMangGeonJangStep2");
    lesson.pupil.press("ButtonMangGeonJangStep2_3");
    driver.waitFor([&] { return shows(driver, "MgjCameraScreen/CaptureMain"); }, "the headband photo", 5);
    EXPECT_TRUE(shows(driver, "Headband3"));
    EXPECT_FALSE(shows(driver, "MangGeonJang"));
    EXPECT_FALSE(shows(driver, "ModeCommon"));
    const Ref<WebcamTest> headbandCamera = driver.get<WebcamTest>("MgjCameraScreen/CaptureMain/Live");
    driver.waitFor([&] { return headbandCamera->isCameraStarted(); }, "the camera", 5);
    expectCloseAboveTheLivePicture(driver, "MgjCameraScreen/CaptureMain", "ButtonMgjCameraClose");
    EXPECT_FALSE(shows(driver, "ButtonMenuSelectMenu")) << "the way back, cut off below the camera's screen";
    lesson.touch("MgjCameraScreen/CaptureMain/ButtonShot");
    driver.waitFor([&] { return shows(driver, "ButtonReShot"); }, "the headband photo taken", 5);
    EXPECT_FALSE(headbandCamera->lastSaved().empty());
    EXPECT_FALSE(shows(driver, "Headband3")) << "no headband until one is chosen again";
    EXPECT_TRUE(shows(driver, "ModeCommon"));
    EXPECT_EQ(shows(driver, "Mode3D"), !lesson.viewer) << "the groups come back as they were";
    lesson.backToSelection();
    lesson.pupil.press("ButtonMenuExit");
    driver.untilScene("Main");
}

// Each tab of the bar leads to its culture, lit; a number outside the bar changes nothing.
TEST(E141002061Stages, EveryTabLeadsToItsCulture) {
    Lesson lesson(false);
    Driver& driver = lesson.driver;
    const List<std::pair<String, String>> cultures{{"StageMenu1", "Pansori"},
                                                   {"StageMenu2", "ByeolshinGut"},
                                                   {"StageMenu3", "MangGeonJang"},
                                                   {"StageMenu1", "Pansori"}};
    ASSERT_TRUE(lesson.voice()->audioSourceVoice->isPlaying());
    for (int i = 0; i < cultures.size(); ++i) {
        const auto& [tab, culture] = cultures[i];
        driver.until(tab);  // once the last culture has faded in
        driver.tap(tab);
        if (i == 0) EXPECT_FALSE(lesson.voice()->IsPlayEnd()) << "the narration stops at once, before the fade";
        driver.waitFor([&] { return shows(driver, culture); }, culture, 5);
        EXPECT_EQ(litStage(driver), i % 3 + 1);
        for (const String& other : {"Pansori", "ByeolshinGut", "MangGeonJang"}) {
            if (other != culture) EXPECT_FALSE(shows(driver, other)) << "one culture at a time";
        }
    }
    lesson.main()->OnStageChanged(7);
    driver.wait(1.5f);
    EXPECT_TRUE(shows(driver, "Pansori"));
    driver.tap("ButtonHome");
    driver.waitFor([&] { return shows(driver, "PanelSelectMenu"); }, "the selection panel", 5);
    EXPECT_EQ(litStage(driver), 0);
    EXPECT_EQ(driver.find("Player")->position(), Vec3(0, 1.7f, -1));
}

// The quit question stops time and the sounds and pauses the video that plays; a second back key while it shows is
// not heard, and no gives everything back as it was.
TEST(E141002061Quit, TheQuestionPausesWhatPlaysAndNoResumesIt) {
    Lesson lesson(false);
    Driver& driver = lesson.driver;
    const Ref<AudioSource> effects = driver.get<AudioSource>("Effects");
    ASSERT_TRUE(lesson.voice()->IsPlayEnd());
    lesson.main()->PlayQuestionSound();
    EXPECT_FALSE(effects->isPlaying()) << "the question's click is silent over the narration";
    lesson.voice()->AudioStop();
    lesson.main()->PlayQuestionSound();
    EXPECT_TRUE(effects->isPlaying());
    lesson.pupil.press("ButtonSelectMangGeonJang");
    driver.waitFor([&] { return shows(driver, "MangGeonJang"); }, "the headband maker", 5);
    lesson.pupil.press("ButtonMangGeonJangStep1_1");
    const Ref<VideoPlayer> video = driver.get<VideoPlayer>("MgjVideo");
    driver.waitFor([&] { return video->isPlaying(); }, "the video", 10);
    const Ref<VideoPlayer> stopped = driver.get<VideoPlayer>("GutVideo");
    driver.key("Escape");
    driver.step();
    EXPECT_TRUE(shows(driver, "CanvasQuitConfirm"));
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_FALSE(video->isPlaying());
    EXPECT_FALSE(stopped->isPlaying()) << "a video that did not play stays still";
    driver.key("Escape");
    driver.step();
    EXPECT_TRUE(shows(driver, "CanvasQuitConfirm"));
    EXPECT_FALSE(video->isPlaying());
    driver.tap("ButtonQuitNo");
    EXPECT_FALSE(shows(driver, "CanvasQuitConfirm"));
    EXPECT_EQ(Time::scale(), 1);
    driver.waitFor([&] { return video->isPlaying(); }, "the video again", 5);
    EXPECT_FALSE(stopped->isPlaying());
    driver.tap("ButtonQuit");
    driver.tap("ButtonQuitYes");
    driver.untilScene("Main");
}

// In the viewer the back key's question shows in each eye, where its No lets time run again.
TEST(E141002061Quit, InTheViewerTheQuestionShowsAndNoLetsTimeRunAgain) {
    Lesson lesson(true);
    Driver& driver = lesson.driver;
    driver.key("Escape");
    driver.step();
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_TRUE(driver.isVisible("ButtonQuitNo"));
    driver.tap("ButtonQuitNo");
    EXPECT_EQ(Time::scale(), 1);
}

// A save before any practice has nothing to write: it says so in the log, and the way on shows all the same.
TEST(E141002061Pansori, SavingWithoutARecordingLogsAndGoesOn) {
    Lesson lesson(false);
    Driver& driver = lesson.driver;
    driver.tap("StageMenu1");
    lesson.touch("ButtonPansoriStep3");
    lesson.touch("ButtonPansoriStep3_1");
    Log::record();
    lesson.touch("ButtonPansoriSave");
    driver.waitFor([&] { return shows(driver, "ButtonPansoriListen"); }, "the listening", 5);
    EXPECT_EQ(Log::count("There is no recording of verse 1 to save"), 1);
    EXPECT_TRUE(driver.get<MenuPansoriController>("Lesson")->lastSaved().empty());
    EXPECT_TRUE(Files::namesIn(Storage::path("MediaData/e141002061")).empty());
}

// Without a gyroscope the viewer's choice stays on the screen: a finger turns the view, and a tap chooses.
TEST(E141002061NoGyroscope, AFingerTurnsTheViewAndATapChooses) {
    Device::profile().gyroscope = false;
    Lesson lesson(true);
    Driver& driver = lesson.driver;
    EXPECT_FALSE(Stereo::enabled());
    const Ref<Node> head = driver.find("Head");
    const float before = head->localEuler().y;
    driver.strokeAt(Vec2(200, 360), {Vec2(-300, 0)});
    EXPECT_GT(deltaAngle(before, head->localEuler().y), 5) << "dragging left turns the view right";
    driver.strokeAt(Vec2(1000, 360), {Vec2(300, 0)});
    driver.tap("ButtonSelectByeolshinGut");
    driver.waitFor([&] { return shows(driver, "ByeolshinGut"); }, "the Byeolsin-gut", 5);
    EXPECT_EQ(litStage(driver), 0) << "the bar is the 3D view's";
}

INSTANTIATE_TEST_SUITE_P(Modes, E141002061, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Viewer" : "Handheld"; });

// The janggu is drawn, two heads on a narrow waist, where an emoji's snare drum stood for it: on the catalogue's card,
// as the title screens' emblem, on the action's button and in the camera step that it opens.
TEST(E141002061Pictures, TheJangguIsDrawnAsAnHourglassDrum) {
    Driver driver;
    driver.launch("e141002061");
    const Shared<Texture> thumbnail = drawnThumbnail("Thumbnail/SO/e141002061");
    for (const Shared<Texture>& drawing :
         {thumbnail, driver.get<MenuByeolshinGutController>("Lesson")->ImgByeolshinGut[2]}) {
        EXPECT_EQ(drawing->emoji, "");
        EXPECT_EQ(drawing->draw.where([](const Figure& figure) { return figure.circle.size() == 4; }).size(), 2)
            << "its two heads";
        EXPECT_EQ(drawing->draw.where([](const Figure& figure) { return figure.polygon.size() == 12; }).size(), 1)
            << "its waist";
    }
    driver.waitFor([&] { return driver.isVisible("ModeChoice/Content/Emblem/Janggu"); }, "the mode choice", 10);
    for (const char* title : {"CanvasIntro/Title", "ModeChoice"}) {
        EXPECT_EQ(driver.get<Image>(String(title) + "/Content/Emblem/Janggu")->sprite()->name(), "byeolshin_drum");
        EXPECT_EQ(driver.find(String(title) + "/Content/Emblem")->childCount(), 1) << title << " keeps no emoji";
    }
    EXPECT_EQ(driver.get<Image>("ButtonAction3/Plate/Emoji")->sprite()->name(), "byeolshin_drum");
}

// At the singing step the board of the pansori's steps holds its title and all five steps, where the second verse's
// ran past its foot and the title sat on its top edge; beside them the buk, the barrel drum of the singer's drummer,
// fills the screen's width, where a snare drum stood for it and the words' dark bar showed at both its sides.
TEST(E141002061Pansori, TheSingingStepShowsItsStepsOnTheBoardAndTheDrummersBuk) {
    Lesson lesson(false);
    Driver& driver = lesson.driver;
    lesson.pupil.press("ButtonSelectPansori");
    driver.waitFor([&] { return shows(driver, "PansoriVideo"); }, "the pansori video after the first words", 20);
    lesson.pupil.press("ButtonPansoriStep3");
    driver.until("ButtonPansoriStep3_2", 3);
    const Rect board = *Sight::screenArea(*driver.find("PansoriSteps/Board"));
    for (const char* part : {"PansoriSteps/Board/Title", "ButtonPansoriStep1_1", "ButtonPansoriStep1_2",
                             "ButtonPansoriStep3", "ButtonPansoriStep3_1", "ButtonPansoriStep3_2"}) {
        const Rect area = *Sight::screenArea(*driver.find(part));
        EXPECT_GE(area.y, board.y + 4) << part;
        EXPECT_LE(area.max().y, board.max().y - 4) << part;
    }

    const Ref<Image> picture = driver.get<Image>("PansoriRecordImage");
    ASSERT_TRUE(driver.isVisible("PansoriRecordImage"));
    const Shared<Texture> drum = picture->sprite();
    EXPECT_EQ(drum->emoji, "");
    EXPECT_EQ(drum->draw.where([](const Figure& figure) { return figure.circle.size() == 4; }).size(), 2)
        << "its two heads";
    const Rect place = picture->uiRect().rect();
    EXPECT_NEAR(float(drum->width()) / drum->height(), place.width / place.height, 0.03f)
        << "as wide as the screen, over the words' bar";
}

// The three headband buttons draw the bands that the camera lays over the face, in their colours, the wide one taller
// and the last with its ties, where a black dot, a brown dot and a ribbon stood for them.
TEST(E141002061Pictures, TheHeadbandButtonsDrawTheBandsThatTheCameraLays) {
    Driver driver;
    driver.launch("e141002061");
    float heights[4] = {};
    for (int headband = 1; headband <= 3; ++headband) {
        SCOPED_TRACE(headband);
        const Shared<Texture> picture =
            driver.get<Image>(formatText("ButtonMangGeonJangStep2_{0}/Plate/Emoji", headband))->sprite();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->emoji, "");
        const Color overlay = driver.get<Image>(formatText("Headband{0}", headband))->color;
        const List<Figure> bands = picture->draw.where([&](const Figure& figure) {
            return figure.rect.size() == 4 && figure.color && figure.color->withAlpha(1) == overlay.withAlpha(1);
        });
        ASSERT_EQ(bands.size(), 1) << "the band in the overlay's colour";
        heights[headband] = bands[0].rect[3];
        const size_t ties = picture->draw.where([](const Figure& figure) { return figure.line.size() > 4; }).size();
        EXPECT_EQ(ties, headband == 3 ? 2 : 0) << "its ties";
    }
    EXPECT_GT(heights[2], 1.5f * std::max(heights[1], heights[3])) << "the wide band";
}

// In the viewer the gaze's dot and ring show over each button of the menu at the feet, from 4:3 to 21:9.
TEST(E141002061Viewer, TheGazeShowsOverTheMenuAtTheFeet) {
    stage_menu::expectGazeShowsOverInTheViewer("e141002061",
                                               {"ModeCommon/ButtonMenuHome", "ModeCommon/ButtonMenuExit"});
}

}  // namespace
}  // namespace vq::app::e141002061

namespace vq::app::e141002061 {
namespace {

// The least room, in pixels, that the words under the door keep from its sides as each eye last saw them.
float roomBesideTheWords(Driver& driver, const String& door) {
    const Ref<Graphic> face = driver.find(door)->get<Graphic>();
    float least = std::numeric_limits<float>::infinity();
    for (const DrawnShape& words : DrawnRecord::of(*driver.get<Text>(door + "/Region")))
        for (const DrawnShape& plate : DrawnRecord::of(*face))
            if (plate.eye == words.eye && plate.solid)  // its card, without the soft shadow round it
                least = std::min({least, words.area.x - plate.fill.x, plate.fill.max().x - words.area.max().x});
    return std::isinf(least) ? 0 : least;  // none where neither was seen
}

// On a small tablet the names under the culture doors were drawn 11 px high; larger, each keeps within its door, with
// room beside it, where the first door's ran from side to side over its rounded corners. They read as the pupil rests
// the eyes on a door to choose it, where in the viewer the middle one's stood just under 12.
TEST(E141002061Doors, TheirNamesCanBeReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "on the screen");
        Lesson lesson(viewer);
        lesson.driver.gaze("PanelSelectMenu/Board/Hint");
        lesson.driver.wait(0.5f);
        Sight::lookAgain();
        for (const char* door : {"ButtonSelectPansori", "ButtonSelectByeolshinGut", "ButtonSelectMangGeonJang"}) {
            const Ref<Text> region = lesson.driver.get<Text>(String(door) + "/Region");
            EXPECT_GE(letterPixels(*region), 12) << door;
            EXPECT_LE(region->preferredWidth(), region->uiRect().rect().width) << door;
            EXPECT_GE(roomBesideTheWords(lesson.driver, door), 5) << door;
        }
        // And as the pupil rests the eyes on each door to choose it.
        for (const char* door : {"ButtonSelectPansori", "ButtonSelectByeolshinGut", "ButtonSelectMangGeonJang"}) {
            lesson.driver.gaze(door);
            lesson.driver.wait(0.3f);
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*lesson.driver.get<Text>(String(door) + "/Region")), 12) << door << " looked at";
        }
        Stereo::loadDevice("None");
    }
}

// On a small tablet's viewer the words under the side doors, and the map's caption far on the left, read as the pupil
// turns to them, where they stood just under 12 pixels high; the first door's words are shorter to keep within it.
TEST(E141002061Doors, TheSideDoorsAndTheMapReadAsThePupilTurnsToThem) {
    const ScreenSize screen(1024, 600);
    replayRandomPlay("e141002061", {.seed = 3, .seconds = 90, .letters = true});
}

// In the 3D view the village's name painted in the sky stands below the bar of stages along the top, where at some 26
// degrees up it lay under the bar's right end.
TEST(E141002061Sky, ThePlacesNameStandsBelowTheBarOfStages) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(2160, 1080)}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const ScreenSize screen(width, height);
        Lesson lesson(false);
        EXPECT_EQ(darkPixelsUnderTheBar(lesson.driver), 0);
    }
}

}  // namespace
}  // namespace vq::app::e141002061

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/model/skinned_mesh_renderer.h"

#include "frameworks/stage_menu/vr_lesson_test.h"
#include "lessons/e15/e151002065/land_use.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/video_clock.h"

namespace vq::app::e151002065 {
namespace {

using State = MainController::EGameState;

struct LandUse : ::testing::Test {
    Driver driver;

    void SetUp() override {
        driver.launch("e151002065");
        driver.until("마커 없이 보기", 10);
    }
    Ref<MainController> lesson() { return driver.get<MainController>(); }
    int state() { return lesson()->gameState; }
    /// The state, once the fade over its change has begun to lift and the pupil sees it.
    void untilState(int wanted) {
        driver.waitFor([&] { return state() == wanted; }, formatText("state {0}", wanted), 10);
        stage_menu::untilFadeLifts(driver);
    }
    float level(const char* water) { return driver.get<SkinnedMeshRenderer>(water)->blendShapeWeight(0); }
    /// The map marker, and the fade over until the map lies still on it.
    void showMap(int mapState) {
        show("LandMap");
        untilState(mapState);
        driver.wait(1);
    }
    /// Without the marker, the mountains' chapter up to its map of the regions that use them.
    void showTheMountainsMap() {
        driver.tap("마커 없이 보기");
        driver.until("산지의 이용", 40);
        driver.tap("산지의 이용");
        driver.until("산지를 이용한 지역 사례 살펴보기", 30);
        driver.tap("산지를 이용한 지역 사례 살펴보기");
        untilState(State::eGAME_MARKER_MOUNTAIN_READY);
        showMap(State::eGAME_MARKER_MOUNTAIN_WITH_MAP);
    }
    /// Lays one marker alone on the desk.
    void show(const char* marker) {
        driver.marker("-");
        driver.marker(marker);
    }
    /// A region button on the shown map, then its narration to its end.
    void region(const char* name) {
        driver.tap(name);
        driver.until("ImageSelectObject", 2);
        EXPECT_EQ(driver.text("TextSelect"), name);
    }
    /// The picture of a region that leads to a video, the video, and back to the map.
    void regionVideo(const char* name, const char* sprite) {
        region(name);
        const Ref<Button> picture = driver.get<Button>("ImageSelect");
        driver.waitFor([&] { return picture->interactable; }, "the picture to take a tap", 30);
        EXPECT_EQ(driver.get<Image>("ImageSelect")->sprite()->name(), sprite);
        driver.tap("ImageSelect");
        const Ref<VideoPlayer> player = driver.get<VideoPlayer>("VideoPlayer360");
        driver.waitFor([&] { return player->isPlaying(); }, "the video to play", 10);
        EXPECT_TRUE(player->url().ends_with(String("/e151002065/video/") + sprite_video(sprite)));
        EXPECT_TRUE(driver.get<WithoutGyroController>("CameraRig")->enabled() ||
                    driver.get<GyroController>("CameraRig")->enabled())
            << "looked around";
        driver.until(MainController::backToMap, 10);
        driver.tap(MainController::backToMap);
        driver.step();
        EXPECT_FALSE(driver.isVisible("VideoPlayer360"));
        EXPECT_FALSE(driver.get<WithoutGyroController>("CameraRig")->enabled());
        EXPECT_FALSE(driver.get<GyroController>("CameraRig")->enabled());
    }
    static const char* sprite_video(const String& sprite) {
        if (sprite == "river_map2") return "VideoRiver.mp4";
        return sprite == "plain_map1" ? "VideoPlainCity.mp4" : "VideoPlainFarm.mp4";
    }
    /// Both regions done: on to the next landform's marker.
    void onward(int prompt) {
        driver.until(MainController::backToStart, 40);
        driver.tap(MainController::backToStart);
        untilState(prompt);
    }
};

TEST_F(LandUse, EachLandformOnItsMarkerThenItsRegionsOnTheMapToTheExit) {
    show("Mountain");
    untilState(State::eGAME_MARKER_MOUNTAIN);
    EXPECT_TRUE(driver.isVisible("ObjectMountainUse"));
    EXPECT_EQ(lesson()->stageMenuController->listStageText[0]->color,
              lesson()->stageMenuController->stageTextColorSelected);
    driver.until("산지의 이용", 40);
    driver.tap("산지의 이용");
    untilState(State::eGAME_MARKER_MOUNTAIN_USE);
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("VideoPlayer360");
    driver.waitFor([&] { return player->isPlaying(); }, "the mountain video", 10);
    EXPECT_FALSE(driver.isVisible("ObjectMountainUse")) << "the marker's model makes way for the video";
    EXPECT_TRUE(driver.get<GyroController>("CameraRig")->enabled()) << "the head looks around";
    driver.until("산지를 이용한 지역 사례 살펴보기", 20);
    driver.tap("산지를 이용한 지역 사례 살펴보기");
    untilState(State::eGAME_MARKER_MOUNTAIN_READY);
    EXPECT_EQ(driver.text("PanelMarker/Hint"), "지도 마커를 인식시켜 주세요.");

    showMap(State::eGAME_MARKER_MOUNTAIN_WITH_MAP);
    EXPECT_TRUE(driver.isVisible("MountainMap"));
    region("강원도 평창");
    driver.waitFor([&] { return lesson()->mapFoundCount == 1; }, "Pyeongchang told", 40);
    region("경상북도 봉화");
    EXPECT_TRUE(driver.isVisible("ImageSelectSub")) << "Bonghwa has two pictures";
    onward(State::eGAME_MARKER_RECOGNITION_RIVER);

    show("River");
    untilState(State::eGAME_MARKER_RIVER);
    driver.until("ObjectDamStep1", 40);
    driver.wait(6);
    const float half = level("Step1WaterInside");
    EXPECT_GT(half, 2.3f) << "the lake fills";
    EXPECT_LT(half, 8.3f);
    driver.until("ObjectDamButton1", 20);
    EXPECT_EQ(level("Step1WaterInside"), 8.3f);
    EXPECT_EQ(level("Step1WaterOutside"), 61.0f);
    EXPECT_TRUE(lesson()->imgTargetControllerRiver->isDamMode());
    const Quat closed = driver.find("ObjectDamStep2Door")->localRotation();
    driver.tap("ObjectDamButton1");
    driver.step();
    EXPECT_NE(driver.find("ObjectDamStep2Door")->localRotation(), closed) << "the gate opens";
    EXPECT_TRUE(driver.isVisible("ObjectWaternig1"));
    driver.until("ObjectDamButton2", 8);
    driver.tap("ObjectDamButton2");
    const Quat still = driver.find("ObjectDamStep2Turbin")->localRotation();
    driver.wait(1);
    EXPECT_NE(driver.find("ObjectDamStep2Turbin")->localRotation(), still) << "the turbine turns";
    driver.until("ObjectDamButton3", 8);
    driver.tap("ObjectDamButton3");
    driver.wait(4.5f);
    EXPECT_TRUE(driver.isVisible("ElectricObject3")) << "all three lines carry power";
    driver.wait(1);
    const Quat stopped = driver.find("ObjectDamStep2Turbin")->localRotation();
    driver.wait(0.5f);
    EXPECT_EQ(driver.find("ObjectDamStep2Turbin")->localRotation(), stopped) << "and the turbine stops";
    EXPECT_EQ(level("Step2WaterInside"), 8.3f);
    driver.until("하천을 이용한 지역 사례 살펴보기", 8);
    driver.tap("하천을 이용한 지역 사례 살펴보기");
    untilState(State::eGAME_MARKER_RIVER_READY);

    showMap(State::eGAME_MARKER_RIVER_WITH_MAP);
    region("경상북도 안동");
    driver.waitFor([&] { return lesson()->mapFoundCount == 1; }, "Andong told", 20);
    regionVideo("충청북도 괴산", "river_map2");
    EXPECT_TRUE(driver.isVisible("RiverMap")) << "back on the map";
    onward(State::eGAME_MARKER_RECOGNITION_PLAIN);

    show("Plain");
    untilState(State::eGAME_MARKER_PLAIN);
    EXPECT_TRUE(driver.isVisible("ImagePlain"));
    driver.until("평야를 이용한 지역 사례 살펴보기", 40);
    driver.tap("평야를 이용한 지역 사례 살펴보기");
    untilState(State::eGAME_MARKER_PLAIN_READY);
    showMap(State::eGAME_MARKER_PLAIN_WITH_MAP);
    regionVideo("대전", "plain_map1");
    regionVideo("전라북도 김제", "plain_map2");
    onward(State::eGAME_MARKER_RECOGNITION_COAST);

    show("Coast");
    untilState(State::eGAME_MARKER_COAST);
    const Ref<Image> slide = driver.get<Image>("ImageCoast");
    driver.waitFor([&] { return slide->sprite()->name() == "coast_start2"; }, "the second coast slide", 30);
    driver.until("해안을 이용한 지역 사례 살펴보기", 30);
    driver.tap("해안을 이용한 지역 사례 살펴보기");
    untilState(State::eGAME_MARKER_COAST_READY);
    showMap(State::eGAME_MARKER_COAST_WITH_MAP);
    region("경기도 평택");
    driver.waitFor([&] { return driver.get<Image>("ImageSelect")->sprite()->name() == "coast_map1_2"; },
                   "Pyeongtaek's second picture", 10);
    driver.waitFor([&] { return lesson()->mapFoundCount == 1; }, "Pyeongtaek told", 20);
    region("전라남도 신안");
    driver.until(MainController::backToStart, 20);
    EXPECT_FALSE(driver.isVisible("학습 끝내기"));
    driver.tap(MainController::backToStart);
    driver.step();
    EXPECT_EQ(state(), State::eGAME_MARKER_COAST_WITH_MAP) << "the coast is the last landform";
    driver.tap("학습 끝내기");
    driver.until("학습을 종료하시겠습니까?", 2);
    driver.tap("예");
    driver.untilScene("Main", 5);
}

TEST_F(LandUse, TheMarkerlessButtonAndTheStageBarReachEveryLandformAndAMapCountsEachRegionOnce) {
    driver.tap("마커 없이 보기");
    driver.step();
    EXPECT_EQ(state(), State::eGAME_MARKER_MOUNTAIN) << "no fade without a marker";
    EXPECT_TRUE(driver.isVisible("ObjectMountainUse")) << "before the camera";

    const std::pair<const char*, State> landforms[] = {{"하천 마커를 인식시켜 주세요.", State::eGAME_MARKER_RIVER},
                                                       {"평야 마커를 인식시켜 주세요.", State::eGAME_MARKER_PLAIN},
                                                       {"해안 마커를 인식시켜 주세요.", State::eGAME_MARKER_COAST}};
    for (int stage = 2; stage <= 4; ++stage) {
        driver.tap(formatText("StageMenu{0}", stage));
        untilState(stage);
        EXPECT_EQ(driver.text("PanelMarker/Hint"), landforms[stage - 2].first);
        driver.tap("마커 없이 보기");
        driver.step();
        EXPECT_EQ(state(), landforms[stage - 2].second);
    }
    EXPECT_TRUE(driver.isVisible("ImageCoast"));
    driver.until("해안을 이용한 지역 사례 살펴보기", 40);
    driver.tap("해안을 이용한 지역 사례 살펴보기");
    untilState(State::eGAME_MARKER_COAST_READY);
    driver.tap("마커 없이 보기");
    driver.step();
    EXPECT_EQ(state(), State::eGAME_MARKER_COAST_WITH_MAP);
    EXPECT_TRUE(driver.isVisible("CoastMap")) << "the map stands before the camera";

    region("전라남도 신안");
    driver.waitFor([&] { return lesson()->mapFoundCount == 1; }, "Sinan told", 20);
    region("전라남도 신안");
    driver.wait(8);
    EXPECT_EQ(lesson()->mapFoundCount, 1) << "the same region again adds nothing";
    EXPECT_FALSE(driver.isVisible(MainController::backToStart));
    region("경기도 평택");
    driver.tap("전라남도 신안");
    driver.wait(15);
    EXPECT_EQ(lesson()->mapFoundCount, 1) << "a region cut short by another counts nothing";

    driver.tap("StageMenu1");
    untilState(State::eGAME_MARKER_RECOGNITION_MOUNTAIN);
    EXPECT_EQ(lesson()->mapFoundCount, 0);
    EXPECT_FALSE(driver.isVisible("CoastMap"));
}

TEST_F(LandUse, AStageChangeInTheMiddleOfTheDamTakesItsCaptionAway) {
    driver.tap("StageMenu2");
    untilState(State::eGAME_MARKER_RECOGNITION_RIVER);
    driver.tap("마커 없이 보기");
    driver.until("ObjectDamButton1", 40);
    EXPECT_TRUE(driver.isVisible("TextDamStep"));
    driver.tap("StageMenu4");
    untilState(State::eGAME_MARKER_RECOGNITION_COAST);
    EXPECT_FALSE(driver.isVisible("TextDamStep")) << "the dam's caption stays with the dam";
}

// The stage bar and the next button each start a change with a fade; whichever comes second, the stage chosen is
// what the pupil is left with, not the mountain's video under the other landform's marker prompt.
TEST_F(LandUse, AStageChosenWhileTheMountainVideoFadesInLeavesNoVideoOverItsMarkerPrompt) {
    struct Case {
        int stage;
        bool stageFirst;
        const char* prompt;
    };
    for (const Case c : {Case{4, false, "해안 마커를 인식시켜 주세요."}, Case{3, false, "평야 마커를 인식시켜 주세요."},
                         Case{4, true, "해안 마커를 인식시켜 주세요."}}) {
        SCOPED_TRACE(formatText("stage {0}, {1}", c.stage, c.stageFirst ? "the stage first" : "the next button first"));
        if (state() != State::eGAME_MARKER_RECOGNITION_MOUNTAIN) {
            driver.tap("StageMenu1");
            untilState(State::eGAME_MARKER_RECOGNITION_MOUNTAIN);
        }
        driver.tap("마커 없이 보기");
        driver.until("산지의 이용", 40);
        const String stage = formatText("StageMenu{0}", c.stage);
        if (c.stageFirst) {
            driver.tap(stage);
            driver.wait(0.3f);
            EXPECT_FALSE(driver.isVisible("산지의 이용")) << "the next button goes with the landform left";
        } else {
            driver.tap("산지의 이용");
            driver.wait(0.3f);
            driver.tap(stage);
        }
        driver.wait(6);
        EXPECT_EQ(state(), State::eGAME_MARKER_RECOGNITION_MOUNTAIN + c.stage - 1);
        EXPECT_EQ(driver.text("PanelMarker/Hint"), c.prompt);
        EXPECT_FALSE(driver.isVisible("VideoPlayer360"));
        EXPECT_FALSE(driver.isVisible("PanelDialogue") &&
                     driver.text("PanelDialogue").starts_with(String("산지에서는")))
            << driver.text("PanelDialogue");
    }
}

TEST_F(LandUse, TheMarkerlessButtonWhileAStageChangeFadesInLeavesNoLandformUnderTheNextPrompt) {
    driver.tap("StageMenu3");
    driver.wait(0.5f);
    driver.tap("StageMenu4");
    driver.wait(0.7f);
    driver.tap("마커 없이 보기");
    driver.wait(5);
    EXPECT_EQ(state(), State::eGAME_MARKER_RECOGNITION_COAST);
    EXPECT_EQ(driver.text("PanelMarker/Hint"), "해안 마커를 인식시켜 주세요.");
    EXPECT_FALSE(driver.isVisible("ImagePlain")) << "the plain's picture stays with the plain";
}

TEST_F(LandUse, TheMuteButtonsRuleTheMusicAFingerLooksAroundAVideoAndAStageChangeEndsIt) {
    const Ref<AudioSource> music = driver.get<AudioSource>("Music");
    EXPECT_TRUE(music->isPlaying()) << "the music of the marker prompt";
    driver.tap("ButtonMute");
    EXPECT_FALSE(music->isPlaying()) << "muting stops it at once";
    driver.tap("StageMenu2");
    untilState(State::eGAME_MARKER_RECOGNITION_RIVER);
    EXPECT_FALSE(music->isPlaying()) << "a prompt while muted starts none";
    driver.tap("ButtonUnmute");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_LT(music->time(), 0.2f) << "from the beginning";

    Device::profile().gyroscope = false;
    driver.tap("StageMenu1");
    untilState(State::eGAME_MARKER_RECOGNITION_MOUNTAIN);
    driver.tap("마커 없이 보기");
    driver.until("산지의 이용", 40);
    driver.tap("산지의 이용");
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("VideoPlayer360");
    driver.waitFor([&] { return player->isPlaying(); }, "the mountain video", 10);
    EXPECT_FALSE(driver.get<GyroController>("CameraRig")->enabled());
    EXPECT_TRUE(driver.get<WithoutGyroController>("CameraRig")->enabled()) << "without a gyroscope";
    driver.strokeAt(Screen::size() / 2, {Vec2(-200, 0)});
    EXPECT_NE(driver.find("CameraRig")->euler().y, 0) << "a finger looks around the video";
    driver.tap("StageMenu3");
    driver.step();
    EXPECT_FALSE(driver.isVisible("VideoPlayer360")) << "the stage bar ends the video";
    untilState(State::eGAME_MARKER_RECOGNITION_PLAIN);
    driver.wait(15);
    EXPECT_FALSE(driver.isVisible("산지를 이용한 지역 사례 살펴보기")) << "its next button never comes";
}

/// How high the caption painted on a region's picture stands on the screen, 0 if it carries none.
float captionPixels(Driver& driver, const char* name) {
    Shared<Texture> picture = driver.get<Image>(name)->sprite();
    if (picture->atlas) picture = picture->atlas;
    if (picture->caption.empty()) return 0;
    const float shown = Sight::screenArea(*driver.find(name))->height;
    // A line of Hangul inks some nine tenths of its letters' height.
    return captionInkHeight(*picture) * shown / picture->paintedSize().y / 0.9f;
}

// With the map on its marker, the region buttons and the picked region's name read on the smallest tablet, where the
// map lay flat and far off on the desk and they stood 4 to 6 pixels high, and the name over the region's pictures just
// under 12 as the pupil turned to it. Each map's picture stands elsewhere beside it. The region's pictures carry no
// words of their own: the captions painted along their feet stood 5 to 8 pixels high, and the heading above them names
// the region.
using LandUseOnASmallTablet = OnASmallTablet<LandUse>;
TEST_F(LandUseOnASmallTablet, TheRegionsNamesReadWithTheMapOnItsMarker) {
    struct Map {
        int stage;
        std::initializer_list<const char*> nextButtons;
        State state;
        const char *first, *second;  // the buttons' names
    };
    const Map maps[] = {
        {1,
         {"산지의 이용", "산지를 이용한 지역 사례 살펴보기"},
         State::eGAME_MARKER_MOUNTAIN_WITH_MAP,
         "ButtonKwPC",
         "ButtonKbBH"},
        {2, {"하천을 이용한 지역 사례 살펴보기"}, State::eGAME_MARKER_RIVER_WITH_MAP, "ButtonKbAD", "ButtonCbGS"},
        {3, {"평야를 이용한 지역 사례 살펴보기"}, State::eGAME_MARKER_PLAIN_WITH_MAP, "ButtonDJ", "ButtonJbKJ"},
        {4, {"해안을 이용한 지역 사례 살펴보기"}, State::eGAME_MARKER_COAST_WITH_MAP, "ButtonKkPT", "ButtonJnSA"}};
    for (const Map& map : maps) {
        SCOPED_TRACE(map.first);
        if (map.stage > 1) driver.tap(formatText("StageMenu{0}", map.stage));
        untilState(map.stage);
        driver.tap("마커 없이 보기");
        for (const char* next : map.nextButtons) {
            if (map.stage == 2) {
                for (const char* dam : {"ObjectDamButton1", "ObjectDamButton2", "ObjectDamButton3"}) {
                    driver.until(dam, 40);
                    driver.tap(dam);
                }
            }
            driver.until(next, 40);
            driver.tap(next);
        }
        untilState(map.state - 1);
        driver.checksLetterSizes = true;
        showMap(map.state);
        for (const char* region : {map.first, map.second}) {
            driver.tap(region);
            driver.until("ImageSelectObject", 2);
            for (const char* name : {map.first, map.second, "TextSelect"})
                EXPECT_GE(letterPixels(*driver.get<Text>(name)), ScreenCheck::smallestLetters) << name;
            for (const char* picture : {"ImageSelect", "ImageSelectSub"}) {
                if (!driver.isVisible(picture)) continue;
                const float letters = captionPixels(driver, picture);
                EXPECT_TRUE(letters == 0 || letters >= ScreenCheck::smallestLetters) << region << " " << letters;
            }
        }
        if (map.stage == 4) {  // Pyeongtaek's second picture
            driver.tap(map.first);
            const Ref<Image> picture = driver.get<Image>("ImageSelect");
            driver.waitFor([&] { return picture->sprite()->name() == "coast_map1_2"; }, "the second picture", 10);
            EXPECT_EQ(captionPixels(driver, "ImageSelect"), 0);
        }
        driver.checksLetterSizes = false;
        driver.marker("-");
    }
}

// Bonghwa's two pictures show its pine mushrooms, brown caps on pale stems where a red toadstool with white spots
// stood, and its arboretum beside them on the desk, whole on the screen: that one lay half over the map, under the
// lines that lead to the region's button.
TEST_F(LandUse, BonghwasPicturesShowItsPineMushroomsAndStandClearOfTheMap) {
    showTheMountainsMap();
    driver.tap("경상북도 봉화");
    driver.until("ImageSelectSub", 2);

    Shared<Texture> mushrooms = driver.get<Image>("ImageSelect")->sprite();
    if (mushrooms->atlas) mushrooms = mushrooms->atlas;
    const Bitmap painted = mushrooms->paint();
    int red = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const Color pixel = painted.pixel(x, y);
            red += pixel.r > 0.7f && pixel.g < 0.35f && pixel.b < 0.35f;
        }
    }
    EXPECT_LT(red, painted.width() * painted.height() / 200) << "a red cap";

    const Rect map = *Sight::screenArea(*driver.find("MountainMap"));
    const Rect popup = *Sight::screenArea(*driver.find("ImageSelectObject"));
    const Rect second = *Sight::screenArea(*driver.find("ImageSelectSub"));
    EXPECT_FALSE(second.overlaps(map));
    EXPECT_FALSE(second.overlaps(popup));
    EXPECT_EQ(second.intersection(Rect::between({0, 0}, Screen::size())), second) << "whole on the screen";
}

// The lines that lead from the picked region's popup to its button run over the map and under the popup and the
// region buttons, each word of which is painted over them: they ran through the popup's name and pictures and over the
// buttons' names.
TEST_F(LandUse, TheLinesToARegionRunUnderThePopupAndTheButtonsWords) {
    showTheMountainsMap();
    for (const char* region : {"강원도 평창", "경상북도 봉화"}) {
        driver.tap(region);
        driver.until("ImageSelectObject", 2);
        driver.wait(1);
        Sight::lookAgain();
        List<Ref<Text>> words = driver.find("ImageSelectObject")->getAllInChildren<Text>();
        for (const char* button : {"ButtonKwPC", "ButtonKbBH"}) words.add(driver.get<Text>(button));
        const Ref<Node> popup = driver.find("ImageSelectObject");
        int crossed = 0;
        for (int line = 1; line <= 4; ++line) {
            for (const DrawnShape& stroke :
                 DrawnRecord::of(*driver.find(formatText("Pointer_{0}", line))->get<Renderer>())) {
                for (const Ref<Text>& text : words) {
                    for (const DrawnShape& letters : DrawnRecord::of(*text)) {
                        if (!letters.area.overlaps(stroke.area)) continue;
                        ++crossed;
                        EXPECT_GT(letters.order, stroke.order) << region << ": a line over " << text->node().path();
                    }
                }
                for (const DrawnShape& card : DrawnRecord::of(*popup->get<Graphic>())) {
                    if (card.area.overlaps(stroke.area))
                        EXPECT_GT(card.order, stroke.order) << region << ": a line over the popup";
                }
            }
        }
        EXPECT_GT(crossed, 0) << "the lines reach the button";
    }
}

/// The picture that the prompt's viewfinder shows, by its emoji or else by its name, empty if none.
String viewfinderPicture(Driver& driver) {
    String shown;
    for (int card = 0; card <= 4; ++card) {
        const String name = formatText("PanelMarker/Frame/Card_{0}", card);
        if (!driver.isVisible(name)) continue;
        const Shared<Texture> picture = driver.get<Image>(name)->sprite();
        shown += picture->emoji.empty() ? picture->name() : picture->emoji;
    }
    return shown;
}

// The viewfinder that asks for a landform's card, or for the map, shows the picture printed on that card, where its
// frame stood empty; the map's is the map of Korea that the lesson draws, where a world map stood for it.
TEST_F(LandUse, TheViewfinderShowsTheCardItAsksFor) {
    EXPECT_EQ(viewfinderPicture(driver), "card_mountain");
    for (const auto& [stage, picture] : {std::pair{2, "card_river"}, {3, "card_plain"}, {4, "card_coast"}}) {
        driver.tap(formatText("StageMenu{0}", stage));
        untilState(stage);
        EXPECT_EQ(viewfinderPicture(driver), picture) << stage;
    }
    driver.tap("마커 없이 보기");
    driver.until("해안을 이용한 지역 사례 살펴보기", 40);
    driver.tap("해안을 이용한 지역 사례 살펴보기");
    untilState(State::eGAME_MARKER_COAST_READY);
    EXPECT_EQ(viewfinderPicture(driver), "map_korea");
}

// The four landforms' printed cards, and the viewfinder that asks for each, draw the landform, where emoji stood for
// them: the mountains with their ski run, the river between its banks, the plain's rice fields and the coast's sea on
// the mudflat.
TEST_F(LandUse, TheLandformsCardsAreDrawings) {
    const struct {
        const char *marker, *picture;
        Color ink;
    } cards[] = {{"Mountain", "card_mountain", Color::hex(0x4f7f42)},
                 {"River", "card_river", Color::hex(0x98b86e)},
                 {"Plain", "card_plain", Color::hex(0xd9c25a)},
                 {"Coast", "card_coast", Color::hex(0x8a7a62)}};
    for (const auto& card : cards) {
        expectDrawnMarkerCard("e151002065", card.marker, {card.ink});
        const Shared<Texture> shown = Assets::find<Texture>(card.picture);
        ASSERT_TRUE(shown) << card.picture;
        EXPECT_EQ(shown->emoji, "") << card.picture;
        EXPECT_FALSE(shown->draw.empty()) << card.picture;
    }
}

// The mountains that stand on their card keep a sign of their ski slope, which the emoji of a skier gave them: a white
// run down the highest one with a skier on it, and the chair lift beside it.
TEST_F(LandUse, TheMountainsShowTheirSkiSlope) {
    show("Mountain");
    driver.waitFor([&] { return driver.isVisible("ObjectMountainUse/Model"); }, "the mountains on their card", 10);
    const Ref<Node> mountains = driver.find("ObjectMountainUse/Model");
    ASSERT_TRUE(mountains);
    const Shared<Model> model = mountains->get<SkinnedMeshRenderer>()->model();
    EXPECT_EQ(model->emoji, "");
    for (const char* sign : {"ski_run", "skier", "lift"}) {
        EXPECT_TRUE(std::ranges::any_of(model->parts, [&](const ModelPart& part) { return part.name == sign; }))
            << sign;
    }
}

// The plain's and the coast's last slides keep their captions clear of the next button that comes up over them, on a
// wide screen and on a 4:3 tablet: the button hid the caption's end on both.
TEST(LandUseScreens, TheSlidesCaptionsStandClearOfTheNextButton) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int width, int height) {
        driver.launch("e151002065");
        driver.until("마커 없이 보기", 10);
        const struct {
            int stage;
            const char *marker, *image, *next;
        } slides[] = {{3, "Plain", "ImagePlain", "평야를 이용한 지역 사례 살펴보기"},
                      {4, "Coast", "ImageCoast", "해안을 이용한 지역 사례 살펴보기"}};
        for (const auto& slide : slides) {
            SCOPED_TRACE(formatText("{0} at {1} x {2}", slide.marker, width, height));
            driver.tap(formatText("StageMenu{0}", slide.stage));
            driver.wait(3);
            driver.marker("-");
            driver.marker(slide.marker);
            driver.until(slide.next, 60);
            const Ref<Image> image = driver.get<Image>(slide.image);
            const Rect ink = captionInk(*image->sprite());
            ASSERT_GT(ink.width, 0);
            const Vec2 drawn = image->sprite()->paintedSize();
            const auto corners = image->node().get<UiRect>()->worldCorners();
            Vec2 low = Screen::size(), high(0, 0);
            for (const Vec2 at : {ink.min(), ink.max(), Vec2(ink.x, ink.max().y), Vec2(ink.max().x, ink.y)}) {
                const Vec3 world = corners[0] + (corners[3] - corners[0]) * (at.x / drawn.x) +
                                   (corners[1] - corners[0]) * (at.y / drawn.y);
                const Vec3 seen = Camera::main()->worldToScreen(world);
                low = Vec2(std::min(low.x, seen.x), std::min(low.y, seen.y));
                high = Vec2(std::max(high.x, seen.x), std::max(high.y, seen.y));
            }
            const Rect caption = Rect::between(low, high);
            Sight::lookAgain();
            const std::optional<Rect> button = Sight::screenArea(*driver.find("ButtonMenuSelectMenu"));
            ASSERT_TRUE(button);
            EXPECT_FALSE(button->overlaps(caption)) << "the button over the caption's letters";
        }
    });
}

// On a 4:3 tablet the houses that the dam's power reaches, and the last bolt over its line, stand clear of the side
// buttons, with the dam whole on the screen: the houses lay under the exit button there.
TEST(LandUseScreens, TheDamsPowerReachesHousesClearOfTheSideButtons) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    driver.launch("e151002065");
    driver.until("마커 없이 보기", 10);
    driver.tap("StageMenu2");
    driver.wait(3);
    driver.marker("River");
    for (const char* step : {"ObjectDamButton1", "ObjectDamButton2", "ObjectDamButton3"}) {
        driver.until(step, 60);
        driver.tap(step);
    }
    driver.until("ElectricObject3", 10);
    Sight::lookAgain();
    const std::optional<Rect> ground = Sight::screenArea(*driver.find("ObjectDamStep2/Body/Ground"));
    ASSERT_TRUE(ground);
    EXPECT_GE(ground->x, 0) << "the dam whole on the screen";
    for (const char* model : {"Houses", "ElectricArrow3"}) {
        const std::optional<Rect> seen = Sight::screenArea(*driver.find(model));
        ASSERT_TRUE(seen) << model;
        for (const char* button : {"ButtonMute", "ButtonCapture", "ButtonQuit"}) {
            const std::optional<Rect> side = Sight::screenArea(*driver.find(button));
            ASSERT_TRUE(side) << button;
            EXPECT_FALSE(seen->overlaps(*side)) << model << " under " << button;
        }
    }
}

// The mountains' 360 video, as it starts, shows its running clock whole and under none of the lesson's buttons and
// texts: it stood right of straight ahead, under the side buttons on a wide screen and past the right edge on a small
// tablet.
TEST(LandUseScreens, TheMountainVideosClockStandsWholeAndClearOfTheButtons) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int, int) {
        driver.launch("e151002065");
        driver.until("마커 없이 보기", 10);
        driver.tap("마커 없이 보기");
        driver.until("산지의 이용", 40);
        driver.tap("산지의 이용");
        const Ref<VideoPlayer> player = driver.get<VideoPlayer>("VideoPlayer360");
        driver.waitFor([&] { return player->isPlaying(); }, "the mountain video", 10);
        driver.wait(2);
        Sight::lookAgain();
        for (const String& over : whatCoversTheClockRoundTheViewer(driver, *player, *Camera::main()))
            ADD_FAILURE() << "the clock under " << over;
    });
}

}  // namespace
}  // namespace vq::app::e151002065

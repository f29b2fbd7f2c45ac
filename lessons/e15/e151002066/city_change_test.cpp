#include <gtest/gtest.h>

#include <functional>

#include "frameworks/stage_menu/vr_lesson_test.h"
#include "lessons/e15/e151002066/city_change.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/test_names.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e151002066 {
namespace {

using State = MainController::ActiveState;

Ref<MainController> lesson(Driver& driver) { return driver.get<MainController>("Lesson"); }
bool shows(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }
String sprite(Driver& driver, const String& name) {
    const Shared<Texture> texture = driver.get<Image>(name)->sprite();
    return texture ? texture->name() : String();
}

void waitState(Driver& driver, State state, float timeout = 5) {
    driver.waitFor([&] { return lesson(driver)->aState == state; }, MainController::stateName(state), timeout);
    stage_menu::untilFadeLifts(driver);
}

void launch(Driver& driver, bool viewer) {
    driver.launch("e151002066");
    driver.step();
    EXPECT_TRUE(driver.isVisible("CanvasIntro"));
    driver.until("Button3DMode", 10);
    driver.tap(viewer ? "ButtonHMDMode" : "Button3DMode");
    waitState(driver, State::ACTIVE_SELECT);
    EXPECT_EQ(Stereo::enabled(), viewer);
    driver.wait(1.3f);  // the choices are locked for a moment after each step
}

// Back to the choice of the activities: in the viewer by the world's 처음으로, on the screen by the step panel's.
void home(Driver& driver, Pupil& pupil) {
    if (pupil.viewer) return pupil.press("ButtonOfFirst_HMD");
    driver.until("StepPanel/ButtonOfFirst");
    driver.tap("StepPanel/ButtonOfFirst");
}

/// From the choice of activities, opens the regional maps of the under-14s and then of the over-65s, plays `look` on
/// each, named by its activity ("2_1" or "2_2"), and goes back to the choice.
void forEachRegionalMap(Driver& driver, Pupil& pupil, const std::function<void(const String&)>& look) {
    for (const char* choice : {"PopulationByRegionUnder14", "PopulationByRegion65andOlder"}) {
        pupil.press("ButtonPopulationRatio");
        waitState(driver, State::ACTIVE_ACTIVITY2);
        pupil.press(choice);
        const String activity = choice == String("PopulationByRegionUnder14") ? "2_1" : "2_2";
        waitState(driver, activity == "2_1" ? State::ACTIVE_ACTIVITY2_1 : State::ACTIVE_ACTIVITY2_2);
        look(activity);
        home(driver, pupil);
        waitState(driver, State::ACTIVE_SELECT);
    }
}

class E151002066 : public testing::TestWithParam<bool> {};

// The whole course in either view: the period timeline lights its periods as it runs, the long timeline opens the
// map browser by itself at 63 s, the period buttons change the map; the regional maps blend by their slider, and
// the timeline brings the way back.
TEST_P(E151002066, PlaysBothActivitiesToTheExit) {
    const bool viewer = GetParam();
    Driver driver;
    launch(driver, viewer);
    Pupil pupil{driver, viewer};

    pupil.press("ButtonPopulationDistribution");
    waitState(driver, State::ACTIVE_ACTIVITY1_1);
    EXPECT_TRUE(shows(driver, "CanvasActivity1_1"));
    if (!viewer) EXPECT_EQ(litStage(driver), 1);
    driver.waitFor([&] { return shows(driver, "City1980"); }, "the 1980s", 6);
    EXPECT_EQ(sprite(driver, "ButtonByYears_1980"), "period_plate_on");
    EXPECT_EQ(sprite(driver, "ButtonByYears_1960"), "period_plate_off");

    pupil.press("ButtonNext");
    waitState(driver, State::ACTIVE_ACTIVITY1_2);
    pupil.press("ButtonPopulationChange_ByTime");
    waitState(driver, State::ACTIVE_ACTIVITY1_2_1);
    EXPECT_EQ(driver.text("TitleText"), "시기별 인구 분포 변화");
    driver.wait(35);
    EXPECT_TRUE(shows(driver, "Map2000")) << "the maps follow the long timeline";
    EXPECT_EQ(driver.text("MarkerText"), "2000 년대");
    waitState(driver, State::ACTIVE_ACTIVITY1_2_1_1, 40);
    EXPECT_TRUE(shows(driver, "CanvasActivity1_2_1_1"));
    EXPECT_FALSE(shows(driver, "CanvasActivity1_2_1"));
    EXPECT_FALSE(shows(driver, "Activity1_2_1"));
    pupil.press("ButtonByYears_2000");
    EXPECT_EQ(sprite(driver, "MapImage"), "map_2000");
    EXPECT_EQ(sprite(driver, "ButtonByYears_2000"), "period_plate_on");

    home(driver, pupil);
    waitState(driver, State::ACTIVE_SELECT);
    pupil.press("ButtonPopulationRatio");
    waitState(driver, State::ACTIVE_ACTIVITY2);
    if (!viewer) EXPECT_EQ(litStage(driver), 2);
    pupil.press("PopulationByRegion65andOlder");
    waitState(driver, State::ACTIVE_ACTIVITY2_2);
    EXPECT_EQ(driver.text("TitleText"), "지역별 65세 이상 인구분포");
    EXPECT_TRUE(shows(driver, "sliderKavel_2_2"));
    EXPECT_FALSE(shows(driver, "sliderKavel_2_1"));
    driver.waitFor([&] { return shows(driver, "CanvasActivity2_2/Board/Activity2_2/Map2020"); }, "2020", 8);
    EXPECT_EQ(sprite(driver, "Activity2_2_2020Years"), "period_plate_on");
    EXPECT_EQ(sprite(driver, "Activity2_2_1990Years"), "period_plate_off");

    const Ref<Image> overlay = driver.get<Image>("sliderKavel_2_2/Board/Overlay");
    pupil.press("sliderKavel_2_2/Board/Years/Year2020");
    driver.step();
    EXPECT_FLOAT_EQ(overlay->color.a, 1) << "the 2020 map lies over the 1990 one";
    pupil.press("sliderKavel_2_2/Board/Years/Year1990");
    driver.step();
    EXPECT_FLOAT_EQ(overlay->color.a, 0);

    pupil.press("ButtonBackToPrevious");
    waitState(driver, State::ACTIVE_ACTIVITY2);
    if (viewer) {
        pupil.press("ButtonExit_HMD");
    } else {
        driver.until("ButtonQuit");  // once the activity has faded in
        driver.tap("ButtonQuit");
        EXPECT_EQ(Time::scale(), 0);
        driver.tap("ButtonYes");
    }
    driver.untilScene("Main");
}

INSTANTIATE_TEST_SUITE_P(Views, E151002066, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Viewer" : "Handheld"; });

// Leaving the long timeline by the stage bar ends it: the browser never opens over Activity 1-1.
TEST(E151002066Course, LeavingTheLongTimelineEndsIt) {
    Driver driver;
    launch(driver, false);
    Pupil pupil{driver, false};
    pupil.press("ButtonPopulationDistribution");
    waitState(driver, State::ACTIVE_ACTIVITY1_1);
    driver.wait(1.3f);
    pupil.press("ButtonNext");
    waitState(driver, State::ACTIVE_ACTIVITY1_2);
    driver.wait(1.3f);
    pupil.press("ButtonPopulationChange_ByTime");
    waitState(driver, State::ACTIVE_ACTIVITY1_2_1);
    driver.wait(2);
    EXPECT_TRUE(shows(driver, "Activity1_2_1"));
    driver.tap(driver.get<StageMenu>("Bar")->listStageButton[0]->node());
    waitState(driver, State::ACTIVE_ACTIVITY1_1);
    driver.wait(70);
    EXPECT_EQ(lesson(driver)->aState, State::ACTIVE_ACTIVITY1_1);
    EXPECT_FALSE(shows(driver, "CanvasActivity1_2_1_1"));
    EXPECT_FALSE(shows(driver, "Activity1_2_1")) << "its maps went with it";
}

// The picture that the image shows, and how many pixels of the eye that shows it smallest (or of the screen) each of
// its pixels takes, once the eyes look at it.
std::pair<Shared<Texture>, float> lookAtPicture(Driver& driver, const String& name) {
    driver.gaze(name);
    driver.step();
    EXPECT_TRUE(driver.isVisible(name)) << name;
    Shared<Texture> picture = driver.get<Image>(name)->sprite();
    if (picture->atlas) picture = picture->atlas;
    float shown = std::numeric_limits<float>::max();
    for (const auto& [eye, area] : areaInEachEye(*driver.find(name))) shown = std::min(shown, area.height);
    return {picture, shown / picture->paintedSize().y};
}

// The captions of the city's pictures and the names of the cities and regions on the maps, the slider's included, are
// read in either view on a small tablet, the smallest screen, and the caption at a map's foot hides none of its names:
// the region names of the maps that the slider blends stood 9 pixels high in the 3D view, and the caption lay over
// 제주.
class E151002066Pictures : public testing::TestWithParam<bool> {};

TEST_P(E151002066Pictures, TheirWordsAreReadOnASmallTabletAndClearOfTheCaption) {
    const bool viewer = GetParam();
    const ScreenSize screen(1024, 600);
    Driver driver;
    launch(driver, viewer);
    Pupil pupil{driver, viewer};
    const auto expectLegible = [&](const String& name) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, 20);
        const auto [picture, scale] = lookAtPicture(driver, name);
        const Rect caption = captionInk(*picture);
        // A line of Hangul inks some nine tenths of its letters' height; a caption's halo adds a tenth above and below.
        if (!picture->caption.empty())
            EXPECT_GE(caption.height / 1.1f * scale, ScreenCheck::smallestLetters) << name << ": " << picture->caption;
        for (const auto& [text, ink] : paintedTexts(*picture)) {
            EXPECT_GE(ink.height / 0.9f * scale, ScreenCheck::smallestLetters) << name << ": " << text;
            EXPECT_FALSE(ink.overlaps(caption)) << name << ": " << text << " lies under " << picture->caption;
        }
    };
    pupil.press("ButtonPopulationDistribution");
    waitState(driver, State::ACTIVE_ACTIVITY1_1);
    for (const char* city : {"City1960", "City1980", "City2000", "City2020"}) expectLegible(city);
    pupil.press("ButtonNext");
    waitState(driver, State::ACTIVE_ACTIVITY1_2);
    pupil.press("ButtonPopulationChange_ByTime");
    waitState(driver, State::ACTIVE_ACTIVITY1_2_1);
    waitState(driver, State::ACTIVE_ACTIVITY1_2_1_1, 70);
    for (const char* period :
         {"ButtonByYears_1960", "ButtonByYears_1980", "ButtonByYears_2000", "ButtonByYears_2020"}) {
        pupil.press(period);
        expectLegible("MapImage");
    }
    home(driver, pupil);
    waitState(driver, State::ACTIVE_SELECT);
    forEachRegionalMap(driver, pupil, [&](const String& activity) {
        for (const char* year : {"Map1990", "Map2020"})
            expectLegible("CanvasActivity" + activity + "/Board/Activity" + activity + "/" + year);
        expectLegible("sliderKavel_" + activity + "/Board/Base");
        pupil.press("sliderKavel_" + activity + "/Board/Years/Year2020");
        expectLegible("sliderKavel_" + activity + "/Board/Overlay");
    });
}

INSTANTIATE_TEST_SUITE_P(Views, E151002066Pictures, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Viewer" : "Handheld"; });

// On the regional maps Jeju is an island: the sea shows between its circle and Jeolla's, where its circle lay on the
// peninsula's south coast over Jeolla's, as if the two were one land.
TEST(E151002066Pictures, JejuLiesOffTheCoastOnTheRegionalMaps) {
    Driver driver;
    launch(driver, false);
    Pupil pupil{driver, false};
    forEachRegionalMap(driver, pupil, [&](const String& activity) {
        for (const char* year : {"Map1990", "Map2020"}) {
            const String name = "CanvasActivity" + activity + "/Board/Activity" + activity + "/" + year;
            SCOPED_TRACE(name);
            driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, 20);
            const auto [picture, scale] = lookAtPicture(driver, name);
            std::optional<Rect> jeju, jeolla;
            for (const auto& [text, ink] : paintedTexts(*picture)) {
                if (text == "제주") jeju = ink;
                if (text == "전라") jeolla = ink;
            }
            ASSERT_TRUE(jeju && jeolla);
            const Color sea = Color::hex(0xeaf4fb);
            const float pixels = picture->width() / picture->paintedSize().x;
            int seaPixels = 0;
            for (float t = 0; t <= 1; t += 0.02f) {
                const Vec2 at = jeju->center() + (jeolla->center() - jeju->center()) * t;
                const Color seen = picture->pixel(int(at.x * pixels), int(at.y * pixels));
                seaPixels += std::abs(seen.r - sea.r) + std::abs(seen.g - sea.g) + std::abs(seen.b - sea.b) < 0.03f;
            }
            EXPECT_GT(seaPixels, 0) << "no sea between 제주 and 전라";
        }
    });
}

// The catalogue's preview of the maps of the periods shows the land with its cities and villages as the lesson's maps
// do, where an emoji's map of the world stood for it.
TEST(E151002066Pictures, ThePreviewOfTheMapsDrawsTheLandAndItsPeople) {
    Driver driver;
    expectDrawnPreviews(driver, "e151002066", 3, {{1, "시기별 인구 분포 지도"}});
}

// The sound buttons and the quit question: closing it restores what the sound buttons say, also before either
// shows; muted, it stays silent.
TEST(E151002066Course, QuitQuestionKeepsTheSoundTheButtonsShow) {
    Driver driver;
    driver.launch("e151002066");
    driver.until("Button3DMode", 10);
    const Ref<MainController> main = lesson(driver);
    driver.tap("ButtonQuit");
    EXPECT_EQ(Time::scale(), 0);
    driver.tap("ButtonNo");
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FLOAT_EQ(main->AudioControll[2]->volume, 0.75f) << "the mode choice shows neither sound button";
    driver.tap("Button3DMode");
    waitState(driver, State::ACTIVE_SELECT);
    EXPECT_TRUE(shows(driver, "ButtonMute"));

    driver.tap("ButtonMute");
    EXPECT_TRUE(shows(driver, "ButtonUnMute"));
    driver.tap("ButtonQuit");
    driver.tap("ButtonNo");
    for (const Ref<AudioSource>& source : main->AudioControll) EXPECT_EQ(source->volume, 0);
    EXPECT_EQ(driver.get<AudioSource>("Lesson")->volume, 0);
    driver.tap("ButtonUnMute");
    EXPECT_FLOAT_EQ(driver.get<AudioSource>("Lesson")->volume, 0.75f);
    EXPECT_FLOAT_EQ(main->AudioControll[0]->volume, 0.3f);
}

// In the viewer the board of the second activity stands clear above the home button below it on the left, so that the
// eyes that look down to its choices never see one meet the home button; each choice opens its activity.
class E151002066SecondActivity : public testing::TestWithParam<std::pair<const char*, State>> {};

TEST_P(E151002066SecondActivity, ItsChoicesKeepClearOfTheHomeButtonInTheViewer) {
    const auto [choice, state] = GetParam();
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    launch(driver, true);
    Pupil pupil{driver, true};
    pupil.press("ButtonPopulationRatio");
    waitState(driver, State::ACTIVE_ACTIVITY2);
    ASSERT_TRUE(shows(driver, "ButtonOfFirst_HMD"));
    pupil.press(choice);
    waitState(driver, state);
}

INSTANTIATE_TEST_SUITE_P(Choices, E151002066SecondActivity,
                         testing::Values(std::pair("PopulationByRegionUnder14", State::ACTIVE_ACTIVITY2_1),
                                         std::pair("PopulationByRegion65andOlder", State::ACTIVE_ACTIVITY2_2)));

// On the screen one 처음으로 leads back to the choice, the step panel's, in every activity: the world's, which serves
// the viewer, stood beside it as well and passed under it as the device turned.
TEST(E151002066Course, OnTheScreenOneWayBackToTheChoiceShows) {
    Driver driver;
    launch(driver, false);
    Pupil pupil{driver, false};
    const auto expectOne = [&](const String& where) {
        driver.wait(1.3f);
        EXPECT_EQ(Sight::findByText("처음으로").size(), 1u) << where;
        EXPECT_TRUE(driver.isVisible("StepPanel/ButtonOfFirst")) << where;
        EXPECT_FALSE(shows(driver, "ButtonOfFirst_HMD")) << where;
    };
    pupil.press("ButtonPopulationDistribution");
    waitState(driver, State::ACTIVE_ACTIVITY1_1);
    expectOne("the city by period");
    home(driver, pupil);
    waitState(driver, State::ACTIVE_SELECT);
    pupil.press("ButtonPopulationRatio");
    waitState(driver, State::ACTIVE_ACTIVITY2);
    expectOne("the choice of the population");
    pupil.press("PopulationByRegion65andOlder");
    waitState(driver, State::ACTIVE_ACTIVITY2_2);
    expectOne("the maps of the old");
    home(driver, pupil);
    waitState(driver, State::ACTIVE_SELECT);
}

// On the screen the four period buttons under the city's pictures stand clear of the step panel's 처음으로 at the foot
// on the left, on every screen, the pupil looking ahead: on a 4:3 tablet the 1960s lay under it.
TEST(E151002066Course, ThePeriodsStandClearOfTheHomeButton) {
    for (const auto& [width, height] :
         {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768), std::pair(2160, 1080)}) {
        const ScreenSize screen(width, height);
        const String where = std::to_string(width) + "x" + std::to_string(height);
        Driver driver;
        launch(driver, false);
        Pupil{driver, false}.press("ButtonPopulationDistribution");
        waitState(driver, State::ACTIVE_ACTIVITY1_1);
        driver.rest();
        driver.wait(1);
        Sight::lookAgain();
        const std::optional<Rect> home = Sight::screenArea(*driver.find("StepPanel/ButtonOfFirst"));
        ASSERT_TRUE(home) << where;
        for (const char* period :
             {"ButtonByYears_1960", "ButtonByYears_1980", "ButtonByYears_2000", "ButtonByYears_2020"}) {
            const std::optional<Rect> shown = Sight::screenArea(*driver.find(period));
            ASSERT_TRUE(shown) << where << " " << period;
            EXPECT_FALSE(home->overlaps(*shown)) << where << " " << period;
        }
    }
}

// Once a population is chosen the pupil faces its maps: the middle of each eye of the viewer, or of the screen, lies
// on the map of 1990, where the choice stood to the left and the maps lay some 40 degrees to the right of the eyes that
// chose, half out of view.
class E151002066Choice : public testing::TestWithParam<std::tuple<int, int, bool>> {};

TEST_P(E151002066Choice, LeavesThePupilFacingTheMaps) {
    const auto [width, height, viewer] = GetParam();
    const ScreenSize screen(width, height);
    for (const auto& [choice, state, map] : {std::tuple("PopulationByRegionUnder14", State::ACTIVE_ACTIVITY2_1,
                                                        "CanvasActivity2_1/Board/Activity2_1/Map1990"),
                                             std::tuple("PopulationByRegion65andOlder", State::ACTIVE_ACTIVITY2_2,
                                                        "CanvasActivity2_2/Board/Activity2_2/Map1990")}) {
        Driver driver;
        launch(driver, viewer);
        Pupil pupil{driver, viewer};
        pupil.press("ButtonPopulationRatio");
        waitState(driver, State::ACTIVE_ACTIVITY2);
        pupil.press(choice);
        waitState(driver, state);
        driver.wait(1);
        Sight::lookAgain();
        std::set<Eye> facing;
        for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Image>(map)))
            if (shape.alpha > 0.05f && shape.area.contains(shape.picture.center())) facing.insert(shape.eye);
        EXPECT_EQ(facing.size(), viewer ? 2u : 1u) << choice << ": the eyes rest beside the map";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, E151002066Choice, testing::ValuesIn(stage_menu::everyScreenInBothViews),
                         [](const auto& info) {
                             return modeAndScreenName(std::get<2>(info.param),
                                                      {std::get<0>(info.param), std::get<1>(info.param)});
                         });

// Hidden and shown again, a map slider starts from 1990 and still blends.
TEST(E151002066Course, MapSliderBlendsAfterItsPanelReturns) {
    Driver driver;
    launch(driver, false);
    Pupil pupil{driver, false};
    pupil.press("ButtonPopulationRatio");
    waitState(driver, State::ACTIVE_ACTIVITY2);
    driver.wait(1.3f);
    pupil.press("PopulationByRegionUnder14");
    waitState(driver, State::ACTIVE_ACTIVITY2_1);
    const Ref<Slider> slider = driver.get<Slider>("sliderKavel_2_1/Board/Slide");
    const Ref<Image> overlay = driver.get<Image>("sliderKavel_2_1/Board/Overlay");
    slider->setValue(0.4f);
    driver.step();
    EXPECT_NEAR(overlay->color.a, 0.4f, 1e-4);
    driver.waitFor([&] { return shows(driver, "ButtonBackToPrevious"); }, "the way back", 3);
    pupil.press("ButtonBackToPrevious");
    waitState(driver, State::ACTIVE_ACTIVITY2);
    EXPECT_FALSE(shows(driver, "sliderKavel_2_1"));
    driver.wait(1.3f);
    pupil.press("PopulationByRegionUnder14");
    waitState(driver, State::ACTIVE_ACTIVITY2_1);
    EXPECT_EQ(slider->value(), 0);
    slider->setValue(0.7f);
    driver.step();
    EXPECT_NEAR(overlay->color.a, 0.7f, 1e-4);
}

// In the viewer the eyes that chose a point of a map slider choose it once: its handle moves under them, and they
// rest there.
TEST(E151002066Course, ASliderChosenByTheEyesWaitsForThemToMoveOntoItAgain) {
    Driver driver;
    launch(driver, true);
    Pupil pupil{driver, true};
    pupil.press("ButtonPopulationRatio");
    waitState(driver, State::ACTIVE_ACTIVITY2);
    pupil.press("PopulationByRegionUnder14");
    waitState(driver, State::ACTIVE_ACTIVITY2_1);
    driver.holdStill(Driver::stillSeconds);
    const int64_t choices = GazeOnset::choices();
    driver.gaze("sliderKavel_2_1/Board/Slide");
    driver.waitFor([&] { return GazeOnset::choices() > choices; }, "the slider chosen", 3);
    EXPECT_EQ(GazeOnset::lastChoice(), "sliderKavel_2_1/Board/Slide");
    driver.holdStill(Driver::stillSeconds);
    EXPECT_EQ(GazeOnset::choices(), choices + 1);
}

// In the 3D view a tap anywhere presses the world button that the reticle rests on, not the one under the finger.
TEST(E151002066Course, ATapPressesWhatTheReticleRestsOn) {
    Driver driver;
    launch(driver, false);
    driver.gaze("ButtonPopulationDistribution");
    driver.tapAt(Screen::size() * Vec2(0.9f, 0.15f));
    waitState(driver, State::ACTIVE_ACTIVITY1_1, 1.3f);
}

// Without a gyroscope the viewer's choice stays on the screen: no stereo, the viewer's own menu, and a finger that
// turns the view and presses what the reticle rests on.
TEST(E151002066Course, WithoutAGyroscopeTheViewerChoiceStaysOnTheScreen) {
    Driver driver;
    Device::profile().gyroscope = false;
    driver.launch("e151002066");
    driver.until("ButtonHMDMode", 10);
    driver.tap("ButtonHMDMode");
    waitState(driver, State::ACTIVE_SELECT);
    EXPECT_FALSE(Stereo::enabled());
    EXPECT_TRUE(lesson(driver)->isHMD);
    EXPECT_TRUE(shows(driver, "HmdMenu"));
    EXPECT_FALSE(shows(driver, "CanvasMainMenu"));
    driver.wait(1.3f);
    // A finger turns the view down and left until the reticle rests on the first choice, by the stroke's share of
    // the screen's width.
    driver.strokeAt(Screen::size() / 2, {Vec2(190, 170) * (Screen::width() / 1280.0f)});
    driver.tapAt(Screen::size() * Vec2(0.9f, 0.15f));
    waitState(driver, State::ACTIVE_ACTIVITY1_1);
    EXPECT_EQ(litStage(driver), 0) << "the viewer's course marks no stage";
}

// Activity 2's second line follows its first once that has ended; a capture lands in the album; the back key goes
// straight to the application's first scene, time running again even from the quit question.
TEST(E151002066Course, SecondLineCaptureAndBackKey) {
    Driver driver;
    launch(driver, false);
    Pupil pupil{driver, false};
    pupil.press("ButtonPopulationRatio");
    waitState(driver, State::ACTIVE_ACTIVITY2);
    const Ref<AudioSource> voice = driver.get<AudioSource>("Lesson");
    EXPECT_EQ(voice->clip()->name(), "SO_13_02_W01");
    driver.waitFor([&] { return voice->clip()->name() == "SO_13_02_01_01" && voice->isPlaying(); }, "the second line",
                   20);

    driver.tap("ButtonCapture");
    driver.step();
    driver.step();
    EXPECT_TRUE(driver.get<CaptureController>("Main Camera")->lastSaved().find("사회") != String::npos);

    driver.tap("ButtonQuit");
    EXPECT_EQ(Time::scale(), 0);
    driver.key("Escape");
    driver.untilScene("Main");
    EXPECT_EQ(Time::scale(), 1);
}

// The arrow to a button out of view lies clear of every board and button that the pupil sees, whichever the eyes rest
// on along the course, in either view and from a small tablet to a wide phone: it stood a little below the middle of
// the view, over the board ahead, the period buttons or the maps.
// Whether the arrow, a ball of the given radius about its middle, lies over the rectangle as the eye sees it: the ray
// from the eye through the arrow's middle meets the rectangle's plane within its edges, widened by the arrow's radius
// as it stands at the rectangle's distance.
bool liesOver(Vec3 eye, Vec3 arrow, float radius, UiRect& rect) {
    const auto corners = rect.worldCorners();  // bottom left, top left, top right, bottom right
    const Vec3 up = corners[1] - corners[0], across = corners[3] - corners[0];
    const Vec3 normal = cross(across, up), ray = arrow - eye;
    if (std::abs(dot(ray, normal)) < 1e-6f) return false;
    const float t = dot(corners[0] - eye, normal) / dot(ray, normal);
    if (t <= 0) return false;
    const Vec3 hit = eye + ray * t - corners[0];
    const float margin = radius * t;
    const float x = dot(hit, across) / across.length(), y = dot(hit, up) / up.length();
    return x > -margin && x < across.length() + margin && y > -margin && y < up.length() + margin;
}

class E151002066Arrow : public testing::TestWithParam<std::tuple<int, int, bool>> {};

TEST_P(E151002066Arrow, StaysClearOfTheBoardsAndButtons) {
    const auto [width, height, viewer] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    launch(driver, viewer);
    Pupil pupil{driver, viewer};
    const Ref<Node> arrow = driver.find("Arrow");
    int seen = 0;
    const auto expectClear = [&](const String& where) {
        driver.step();
        Sight::lookAgain();
        if (!Sight::isVisible(*arrow)) return;
        ++seen;
        const Rect tip = *Sight::screenArea(*arrow);
        const Vec3 eye = driver.find("Main Camera")->position();
        // Of the world's boards, whatever of them the pupil sees; the controls before the eyes, on the screen.
        for (const char* board :
             {"CanvasSelectActive", "CanvasActivity1_1", "ByYearsMenu", "NextPanel", "CanvasActivity1_2", "TitleImage",
              "Activity1_2_1", "CanvasActivity1_2_1", "CanvasActivity1_2_1_1", "CanvasActivity2", "CanvasActivity2_1",
              "CanvasActivity2_2", "sliderKavel_2_1", "sliderKavel_2_2", "BackPanel", "OfFirstPanel", "HmdMenu"}) {
            for (const Ref<UiRect>& part : driver.find(board)->getAllInChildren<UiRect>()) {
                if (!part->node().get<Graphic>() || !Sight::isVisible(part->node())) continue;
                EXPECT_FALSE(liesOver(eye, arrow->position(), 0.16f, *part))
                    << where << ": the arrow lies over " << part->node().path();
            }
        }
        for (const char* control : {"Bar", "StepPanel", "Side"}) {
            const Ref<Node> node = driver.find(control);
            if (!Sight::isVisible(*node)) continue;
            const std::optional<Rect> area = Sight::screenArea(*node);
            EXPECT_FALSE(area && area->overlaps(tip)) << where << ": the arrow lies over " << control;
        }
    };
    expectClear("the choice");
    pupil.press("ButtonPopulationDistribution");
    waitState(driver, State::ACTIVE_ACTIVITY1_1);
    expectClear("the city by period");
    driver.gaze("ByYearsMenu");
    expectClear("the period buttons");
    driver.gaze("CanvasActivity1_1");
    expectClear("the city's pictures");
    pupil.press("ButtonNext");
    waitState(driver, State::ACTIVE_ACTIVITY1_2);
    expectClear("the choice of the maps");
    pupil.press("ButtonPopulationChange_ByTime");
    waitState(driver, State::ACTIVE_ACTIVITY1_2_1);
    expectClear("the long timeline");
    waitState(driver, State::ACTIVE_ACTIVITY1_2_1_1, 70);
    expectClear("the map browser");
    pupil.press("ButtonByYears_2020");
    expectClear("the map of 2020");
    driver.gaze("MapImage");
    expectClear("the map of 2020, looked at");
    home(driver, pupil);
    waitState(driver, State::ACTIVE_SELECT);
    pupil.press("ButtonPopulationRatio");
    waitState(driver, State::ACTIVE_ACTIVITY2);
    expectClear("the choice of the population");
    pupil.press("PopulationByRegionUnder14");
    waitState(driver, State::ACTIVE_ACTIVITY2_1);
    expectClear("the maps of the young");
    driver.gaze("CanvasActivity2_1/Board/Activity2_1/Map1990");
    expectClear("the map of 1990, looked at");
    driver.gaze("sliderKavel_2_1");
    expectClear("the slider");
    driver.waitFor([&] { return shows(driver, "ButtonBackToPrevious"); }, "the way back", 3);
    pupil.press("ButtonBackToPrevious");
    waitState(driver, State::ACTIVE_ACTIVITY2);
    expectClear("back at the choice of the population");
    EXPECT_GT(seen, 0) << "the arrow never showed";
}

INSTANTIATE_TEST_SUITE_P(Screens, E151002066Arrow, testing::ValuesIn(stage_menu::everyScreenInBothViews),
                         [](const auto& info) {
                             return modeAndScreenName(std::get<2>(info.param),
                                                      {std::get<0>(info.param), std::get<1>(info.param)});
                         });

// In the viewer of a 4:3 tablet the choice of the two activities stood 1375 pixels wide in an eye 1366 wide, cut at its
// side.
TEST(E151002066Viewer, TheBoardsStandWithinEachEyeOfATablet) {
    stage_menu::expectBoardsWithinEachEyeOfATablet(
        "e151002066", {{nullptr, "CanvasSelectActive"}, {"ButtonPopulationRatio", "CanvasActivity2"}}, "ButtonHMDMode");
}

// In the viewer the gaze's dot and ring show over each button of the menu at the feet, from 4:3 to 21:9.
TEST(E151002066Viewer, TheGazeShowsOverTheMenuAtTheFeet) {
    stage_menu::expectGazeShowsOverInTheViewer("e151002066", {"HmdMenu/ButtonHome_HMD", "HmdMenu/ButtonExit_HMD"},
                                               "ButtonHMDMode");
}

}  // namespace
}  // namespace vq::app::e151002066

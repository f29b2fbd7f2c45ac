/*
 * Plays small scenes through a Driver and compares angles, sprites, pixels and clip times with
 * values worked out from the scene text. Each test calls start, which adds the main camera, then
 * acts by input, waits or direct calls and reads the components back. Later steps of a test go on
 * from the state that earlier ones left.
 */
#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "frameworks/scene_modules/object_rotation.h"
#include "frameworks/scene_modules/outline_caster.h"
#include "frameworks/scene_modules/utilities.h"
#include "frameworks/scene_modules/viewers.h"
#include "tools/drive/driver.h"

namespace vq::app::scene_modules {

class SceneModules : public testing::Test {
protected:
    void start(const String& scene, const String& onCamera = "") {
        driver.scene("- Camera: {tag: MainCamera, z: -10, Camera: {clear: Color}, " + onCamera + "}\n" + scene,
                     {"scene_modules"});
    }

    Driver driver;
};

TEST_F(SceneModules, ADragTurnsAModelWithinItsLimitsAndAPinchZoomsIt) {
    start(R"(
- Model:
    rotation: [0, 180, 0]
    shape: cube
    collider: box
    BaseObjectRotation: {RotationObject: ~, RotationMode: Horizontal, ZoomMode: true, RayObjectMode: true, TouchInfo: {ScaleValue: {add: 0.01, max: 2}}}
    ObjectRotationBlock: {statusY: true, Y: {Min: 120, Max: 240}})");
    const Ref<Node> model = driver.find("Model");
    driver.strokeAt({100, 100}, {{320, 0}});
    EXPECT_NEAR(model->euler().y, 180, 0.01) << "it began beside the model";
    // A quarter of the screen's width turns it by 25°.
    driver.stroke("Model", {{Screen::width() / 4.0f, 100}});
    EXPECT_NEAR(model->euler().y, 155, 0.1);
    // Another 45° would bring the yaw from 155 to 110, but the block sets it back to its Min, 120.
    driver.stroke("Model", {{Screen::width() * 0.45f, 0}});
    EXPECT_NEAR(model->euler().y, 120, 0.1);

    // Without RayObjectMode the pinch counts wherever the fingers are. The yaw must stay, because
    // two fingers clear the positions that a turn starts from.
    driver.get<ModelRotation>()->RayObjectMode = false;
    driver.pinch(4);
    EXPECT_GT(model->localScale().x, 1.5f);
    EXPECT_LE(model->localScale().x, 2);
    EXPECT_NEAR(model->euler().y, 120, 0.1);
}

TEST_F(SceneModules, TheTurntableWrapsBeforeItsLastPicture) {
    start(R"(
- assets:
    Texture:
      for i in 1..36:
        vase_$(i:02): 🏺
- UI: {use: theme/canvas, children: [{Vase: {image: vase_01, raycastTarget: false, Image2D_360: {spriteAtlas: vase_*, imageName: vase}}}]})");
    const auto turntable = driver.get<Image2D_360>();
    const auto shown = [&] { return driver.get<Image>("Vase")->sprite()->name(); };
    // Positions count from 0 and names from 1, so 34.5 gives vase_35. Position 35 already gives
    // the first picture again, while -1 gives the last one, vase_36.
    for (const auto& [position, name] :
         Map<float, String>{{35, "vase_01"}, {34.5f, "vase_35"}, {-1, "vase_36"}, {2.5f, "vase_03"}}) {
        turntable->setStatus(position);
        EXPECT_EQ(shown(), name) << position;
    }
    turntable->setStatus(5);
    driver.tapAt({Screen::width() * 0.75f, 300});  // the right half steps back
    EXPECT_EQ(shown(), "vase_05");

    turntable->spriteAtlas.resize(1);
    turntable->setStatus(3);
    EXPECT_EQ(shown(), "vase_01");
}

TEST_F(SceneModules, DraggingTheViewStopsShortOfTheZenith) {
    start("", "CameraTouchMove: {Speed: 0.2, others: ~}");
    driver.strokeAt({600, 50}, {{0, 600}, {50, 0}, {0, 60}});
    EXPECT_NEAR(driver.find("Camera")->euler().x, 85, 0.1);
    // A roll just below zero can read as nearly 360, so the difference of the angles is compared.
    EXPECT_NEAR(deltaAngle(0, driver.find("Camera")->euler().z), 0, 0.1);
}

TEST_F(SceneModules, TheCasterGlowsAroundMarkedObjectsUnlessTheyAreHidden) {
    start(R"(
- Marked: {shape: quad, size: 4, material: {shader: Unlit, color: "#0000ff"}, OutlineObject: {color: "#ff0000"}}
- Wall: {shape: quad, size: [4, 8, 1], position: [2, 0, -1], material: {shader: Unlit, color: "#000000"}})",
          "OutlineCaster: {}");
    const auto colorAt = [](float x) {
        const Vec3 point = Camera::main()->worldToScreen({x, 0, 0});
        return Display::screenshot().pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    EXPECT_EQ(colorAt(-1), Color::blue);
    // The quad reaches from -2 to 2, so 2.15 is just outside it on either side. The wall covers 0
    // to 4 and stands nearer to the camera, yet the right glow shows over it while _occlusion is
    // off.
    EXPECT_GT(colorAt(-2.15f).r, 0.3f);
    EXPECT_GT(colorAt(2.15f).r, 0.3f);
    EXPECT_EQ(colorAt(-4), Color::black);

    driver.get<OutlineObject>()->_occlusion = true;
    EXPECT_GT(colorAt(-2.15f).r, 0.3f);
    EXPECT_EQ(colorAt(2.15f), Color::black);
    driver.get<OutlineObject>()->setEnabled(false);
    EXPECT_EQ(colorAt(-2.15f), Color::black);
}

TEST_F(SceneModules, MusicIsChosenByNameAndABadNameOnlyStopsIt) {
    start(R"(
- assets: {AudioClip: {Calm: {music: Calm}}}
- Music: {AudioSource: {}, BGM: {bgms: [Calm, Calm]}}
- Switch: {EnableDisableEvent: {onEnabled: BGM.selectBGM(Calm), onDisabled: BGM.selectBGM(Unknown)}})");
    for (const bool isSounding : {false, true, false, true}) {
        driver.find("Switch")->setActive(!driver.find("Switch")->active());
        EXPECT_EQ(driver.get<AudioSource>("Music")->isPlaying(), isSounding);
    }
    // The first and third passes switch the node off and so ask for Unknown twice, but one message
    // is expected.
    EXPECT_EQ(Log::count("no music named"), 1);
}

TEST_F(SceneModules, OneCloudShowsAtATimeAndFadesWithTheSlider) {
    start("- Sky: {use: clouds}");
    // The static choice in visibility starts at 4, so this holds only while nothing has chosen
    // another cloud before.
    EXPECT_TRUE(driver.isVisible("cloud4/l1") && !driver.isVisible("cloud2/l1"));
    driver.tap("2");
    driver.wait(0.1f);
    EXPECT_TRUE(!driver.isVisible("cloud4/l1") && driver.isVisible("cloud2/l5"));
    // The slider runs from x = 300 to 430, so 365 sets 0.5. Gui counts y from the top and tapAt
    // from the bottom, hence the height less 55, the middle of 45 to 65.
    driver.tapAt({365, Screen::height() - 55.0f});
    driver.wait(0.1f);
    EXPECT_NEAR(driver.get<Renderer>("cloud2/l5")->material()->color().a, 0.5, 0.05);
}

TEST_F(SceneModules, VolleysRiseBurstAndTakeTurns) {
    start(R"(
- prototypes: [{Tracer: {particles: sparkle}}, Red, Green]
- Ground
- High: {y: 5}
- Firework: {particle_controller: {targets: [High, High], startpos: Ground, preftracer: Tracer, PrefOfExpl: [Red, Green], speed: 1}})");
    driver.wait(0.5f);
    // The way from Ground to High is 5 units, and half a second at speed 1 covers half of it.
    EXPECT_NEAR(findNode("Tracer(Clone)")->position().y, 2.5, 0.2);
    for (const char* burst : {"Red(Clone)", "Green(Clone)", "Red(Clone)"}) {
        driver.waitFor([&] { return static_cast<bool>(findNode(burst)); }, burst, 5.5f);
        EXPECT_EQ(findNode(burst)->position(), Vec3(0, 5, 0));
    }
    EXPECT_FALSE(findNode("Green(Clone)"));
}

TEST_F(SceneModules, TheVideosControlsKeepPictureAndSoundTogether) {
    start("- Video: {use: video_scene, clip: {caption: 강물, seconds: 40}, sound: {tone: 220, length: 40}}");
    const auto video = driver.get<VideoPlayer>();
    const auto sound = driver.get<AudioSource>();
    driver.wait(4);
    EXPECT_FALSE(driver.isVisible("Controls"));
    driver.tap("Screen");
    // The rewind from about 4 seconds stops at 0 and the jump then adds 10; without that stop the
    // text would read 00:04.
    driver.tap("Btn_Rewind");
    driver.tap("Btn_Jump");
    driver.wait(0.3f);
    EXPECT_EQ(driver.text("PlayTime"), "00:10 / 00:40");
    EXPECT_NEAR(sound->time(), video->time(), 0.1);

    driver.tap("Toggle_Play");
    // Holding the middle of the bar seeks to half of the 40 seconds. Both players are paused, so
    // the time spent holding adds nothing.
    driver.hold("ScrollBar", 2);
    EXPECT_NEAR(video->time(), 20, 0.5);
    EXPECT_FALSE(video->isPlaying() || sound->isPlaying());
    driver.tap("Toggle_Play");
    EXPECT_NEAR(sound->time(), 20, 0.5);

    driver.until("Btn_Replay");
    driver.tap("Btn_Replay");
    driver.wait(2);
    EXPECT_NEAR(video->time(), 2, 0.3);
    EXPECT_NEAR(sound->time(), 2, 0.3);
}

}  // namespace vq::app::scene_modules

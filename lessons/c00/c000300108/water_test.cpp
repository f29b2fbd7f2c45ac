/*
 * Builds a small riverside from scene text and advances simulated time through it, checking the
 * visible state at chosen moments. One test follows the waterfall ride with the rock on and off
 * its path, the other the recorder's buttons and helper. Both use the same scene, so a change to
 * its clip lengths or positions shifts the waits in both.
 */
#include <gtest/gtest.h>

#include "lessons/c00/c000300108/swim.h"
#include "lessons/c00/c000300108/water.h"
#include "tools/drive/driver.h"
#include "tools/drive/launcher.h"

namespace vq::app::c000300108 {
namespace {

// A float carried over the falls, whose impact comes from the rock it meets at `$boom`; and a shout recorder.
String riverside(const String& boom) {
    // The empty entries pad the lists so that Speak sits at effects 16 and 17 and narrations 8 and
    // 9, the indices the ride asks for. The clip lasts one second, which the waits below count on.
    return R"(
- assets:
    AudioClip:
      Speak: {text: 조심해요, length: 1}
- Main Camera: {tag: MainCamera, Camera: {}, AudioSource: [{}, {}, {}]}
- Sound:
    Manager_Sound:
      soundGroup_BGMs: []
      soundGroup_Effects: [~, ~, ~, ~, ~, ~, ~, ~, ~, ~, ~, ~, ~, ~, ~, ~, Speak, Speak]
      soundGroup_Narrations: [{clips: []}, {clips: []}, {clips: []}, {clips: []}, {clips: []}, {clips: []}, {clips: []}, {clips: []}, {clips: [Speak]}, {clips: [Speak]}]
      instantOnNewSource: true
- Edge: {position: [0, 0, 2]}
- Below: {position: [0, -3, 4]}
- Rock: {position: )" +
           boom + R"(, Collider: {kind: Sphere, radius: 0.3}}
- Float:
    Collider: {kind: Sphere, radius: 0.3, isTrigger: true}
    RigidBody: {isKinematic: true, useGravity: false}
    waveMoving: {waveMovingPoint: ~, image: Tint, sharp4Popup: Sharp_Popup, boomposition: Rock, path: [Edge, Below]}
- Screen:
    use: theme/canvas
    children:
      - Tint: {anchor: fill, Image: {color: "#00000000", raycastTarget: false}}
      - Sharp_Popup: {active: false}
      - Board:
          AudioSource: {}
          Frax_Record: {audioSource: Board, recordButton: [Record, Stop], playButton: Play, noiseImage: ~, noiseImage2: ~, safetyNpc: Helper}
          children: [{Record: {}}, {Stop: {active: false}}, {Play: {active: false}}]
      - Helper: {active: false}
)";
}

}  // namespace

TEST(WaterFalls, TheImpactComesOnceAndOnlyFromTheRockOnTheWay) {
    // The first rock stands at the end of the path and must be struck; the second is far off it,
    // which proves that the drift alone brings no impact here.
    for (const auto& [boom, impact] : {std::pair{"[0, -3, 4]", true}, {"[5, 5, 5]", false}}) {
        Driver driver;
        Launcher::sceneText(riverside(boom), {"safety_kit"}, "c000300108");
        const Ref<waveMoving> wave = driver.get<waveMoving>();
        driver.wait(2);  // the arrival's narration
        EXPECT_TRUE(wave->falldowntrue);
        // Time for the drift to end and, after an impact, for the one-second narration 9 to open
        // the popup.
        driver.wait(3);
        EXPECT_NEAR((driver.find("Float")->position() - Vec3(0, -3, 4)).length(), 0, 0.01f);
        EXPECT_EQ(wave->oneTime, !impact) << boom;
        EXPECT_EQ(driver.find("Sharp_Popup")->active(), impact) << boom;
        // The tint starts with alpha 0 and reaches about 0.46 at the impact.
        EXPECT_NEAR(driver.get<Image>("Tint")->color.a, impact ? 117.f / 255 : 0, 0.001f) << boom;
    }
}

TEST(WaterShout, OnlyTheFirstRecordingStopsByItselfAndThePlaybackBringsTheHelper) {
    Driver driver;
    Launcher::sceneText(riverside("[5, 5, 5]"), {"safety_kit"}, "c000300108");
    const Ref<Frax_Record> record = driver.get<Frax_Record>();
    record->StartRecMic();
    EXPECT_TRUE(driver.find("Stop")->active());
    // Long enough for the first recording to have stopped without StopRecMic, which swaps Stop for
    // Play.
    driver.wait(5.5f);
    EXPECT_FALSE(driver.find("Stop")->active());
    EXPECT_TRUE(driver.find("Play")->active());
    record->StartRecMic();
    // Longer than the first wait, so a second recording that also stopped by itself would be
    // caught.
    driver.wait(6);
    EXPECT_TRUE(driver.find("Stop")->active()) << "a later recording waits for its button";
    record->StopRecMic();
    record->RecordPlay();
    // Brackets the helper's arrival: still hidden at 4.5 seconds of playback, shown by 5.5, when
    // the board is gone too.
    driver.wait(4.5f);
    EXPECT_FALSE(driver.find("Helper")->active());
    driver.wait(1);
    EXPECT_TRUE(driver.find("Helper")->active());
    EXPECT_FALSE(driver.find("Board")->active());
}

}  // namespace vq::app::c000300108

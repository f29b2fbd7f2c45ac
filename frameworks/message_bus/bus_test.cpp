/*
 * Runs small scenes through a driver and checks what the bus and its stock controllers do. The
 * fixture puts one listener before the bus and one after it, so that the effect of waking order
 * shows. The tests then send messages, step time and compare the outcome.
 */
#include <gtest/gtest.h>

#include "frameworks/message_bus/audio.h"
#include "frameworks/message_bus/joystick.h"
#include "frameworks/message_bus/services.h"
#include "tools/drive/driver.h"

namespace vq::app::message_bus {

class BusListener : public Frax_Controller {
public:
    List<String> heard;

    void Func_Notificaiotn(const String& message, Ref<Object>, const MessageData&) override { heard.add(message); }

    VQ_EXPOSE(BusListener)
};

class MessageBus : public testing::Test {
protected:
    Ref<Frax_Application> start(const String& more = "") {
        // Early wakes before the bus and hears scene_load; Late registers after it was sent and
        // hears only scene_start. The text in `more` is appended as it is, so it must hold further
        // items of the same list.
        driver.scene("- Early: {BusListener: {}}\n- Bus: {use: application}\n- Late: {BusListener: {}}\n" + more,
                     {"message_bus"});
        return driver.get<Frax_Application>();
    }

    Driver driver;
};

TEST_F(MessageBus, ReachesTheLivingControllersAndAnnouncesALoad) {
    const auto bus = start();
    const auto early = driver.get<BusListener>("Early");
    EXPECT_EQ(driver.get<BusListener>("Late")->heard, List<String>{"scene_start"});
    // Late's entry in the bus is now empty, and the later messages must pass over it.
    driver.find("Late")->destroyNow();
    bus->Func_Notify(2, "later");
    // At 1.9 s the message with a delay of 2 s is still pending; the further 0.2 s below takes it
    // past its time.
    driver.wait(1.9f);
    EXPECT_EQ(early->heard, (List<String>{"scene_load", "scene_start"}));
    early->heard.clear();
    driver.wait(0.2f);

    bus->Func_LoadScene("Main", true);
    // Waiting for scene_unload is enough, since the bus sends content_assetbundle_unload after it
    // without a pause.
    driver.waitFor([&] { return early->heard.contains("scene_unload"); });
    EXPECT_EQ(join(early->heard, " "),
              "later content_assetbundle_load scene_loading scene_unload content_assetbundle_unload");
    driver.untilScene("Main");
}

TEST_F(MessageBus, RemovingAndAddingTogetherReplacesAnOwnersCallbacks) {
    const auto bus = start();
    const Ref<Node> owner = driver.find("Late");
    String story;
    const auto tell = [&](char letter) { return Callback<>([&story, letter] { story += letter; }); };
    bus->Func_Notify("update_add_event", owner, {tell('a'), 1.0f, tell('b')});
    // The first of the three frames only queues the callbacks, and the other two run them: "abab".
    // The number between them is ignored.
    driver.wait(3 / 60.f);
    bus->Func_Notify("update_remove_event", owner);
    bus->Func_Notify("update_add_event", owner, {tell('c')});
    // The first frame drops a and b and queues c, and the second runs c once.
    driver.wait(2 / 60.f);
    owner->destroyNow();
    driver.wait(1);
    EXPECT_EQ(story, "ababc");
}

TEST_F(MessageBus, TheCurtainBlocksFromAFadeOutUntilAFadeInEnds) {
    const auto bus = start("- UI: {use: theme/canvas, children: [{Go: {use: theme/button, text: 가기}}]}");
    int ends = 0;
    bus->Func_Notify("ui_fade_out", {}, {Callback<>([&] { ++ends; })});
    driver.wait(1.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_ANY_THROW(driver.tap("Go"));

    // With no fade time the loop is never entered, so the curtain is clear and lets touches
    // through before Func_Notify returns.
    driver.get<Frax_FadeEffector>()->fadeTime = 0;
    bus->Func_Notify("ui_fade_in");
    EXPECT_EQ(driver.get<Image>("Curtain")->color.a, 0);
    driver.tap("Go");
}

TEST_F(MessageBus, VolumesFollowMessagesAndANarrationLowersTheRestUntilItsEnd) {
    Preferences::setFloat("audio_mixer_volume_master", 0.5f);
    const auto bus = start(R"(
- assets: {AudioClip: {First: {text: 하나, length: 2}, Second: {text: 둘, length: 2}}}
- Narrator: {use: audio_player, kind: Naration, clips: [First, Second]})");
    const auto mixer = driver.get<Frax_AudioController>()->audioMixer;
    bus->Func_Notify("audio_set_volume_voice", {}, {0.25f});
    bus->Func_Notify("audio_set_volume_voice", {}, {1.0f, 1.0f});
    // 0.5 for the master times 0.25 for the voice. The message with two numbers must change
    // nothing, or this would be 0.5.
    EXPECT_NEAR(mixer->gain("Naration"), 0.125, 1e-4);

    driver.get<Frax_AudioPlayer>()->Func_Play("First");
    driver.wait(1);
    driver.get<Frax_AudioPlayer>()->Func_Play("Second");
    driver.wait(1.5f);
    // 2.5 s in, First's two seconds are over but Second, begun at 1 s, plays until 3 s, so the
    // background stays at 0.3 of its 0.5.
    EXPECT_NEAR(mixer->gain("Background"), 0.15, 1e-4);
    driver.wait(1);
    EXPECT_NEAR(mixer->gain("Background"), 0.5, 1e-4);
    // Two clips were started but one end is heard: First, cut off by Second, announces none.
    EXPECT_EQ(
        driver.get<BusListener>("Late")->heard.where([](const String& m) { return m == "audio_end_naration"; }).size(),
        1);
}

TEST_F(MessageBus, TheJoystickTurnsTheViewOnlyWhileItIsHeld) {
    start(R"(
- Camera: {tag: MainCamera, Camera: {}}
- UI:
    use: theme/canvas
    children:
      - Pad:
          box: glass
          size: [300, 300]
          EventTrigger: {up: Frax_Rotate.LeverPosiReturn}
          Frax_Rotate: {joystickKnobImage: Knob, bgImage: Pad, target: ~}
          children:
            - Knob: {box: white, size: [60, 60], offset: [0, 0], raycastTarget: false}
            - RightEdge: {box: white, size: [20, 20], anchor: right})");
    driver.hold("RightEdge", 1);
    driver.wait(1);
    // The held point lies almost half the pad's width from the centre; three times that is clamped
    // to 1, a degree a frame, so about 60 in a second. The extra second of waiting would show any
    // turning after the release.
    EXPECT_NEAR(driver.find("Camera")->euler().y, 60, 2.5);
    EXPECT_EQ(driver.find("Knob")->localPosition(), Vec3::zero);
}

}  // namespace vq::app::message_bus

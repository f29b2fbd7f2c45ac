/*
 * Scripts a five-step meeting as event lists and returns the cast to rest when the step changes.
 * InitData builds one list per step out of small helpers, which append camera, fade, sound,
 * animator and popup tasks in playing order, and registers it under its scene key. Narration
 * lengths are read while the lists are built, not when they play, so the sound manager must be
 * able to give them before InitData runs.
 */
#include "lessons/m22/m222002042/meeting.h"

namespace vq::app::m222002042 {

namespace {

// These are scene object names, used for the step change and the closing applause. addSpeakers
// spells out the same three, so a rename has to reach both places.
const char* const speakers[] = {"Chairperson", "NationA", "NationB"};

}  // namespace

DovelGameManager::DovelGameManager() {
    taskDelay = 0.5f;
    isAutoPlay = false;
    taskSettings.audioWait = event_task::TaskPlayerSettings::AudioWait::Short;
    taskSettings.ignoreDelay = true;
    taskSettings.rebindBeforeAnimation = true;
    taskSettings.logLookAt = false;
    // Matches the five lists that InitData registers, under sceneKey(1) to sceneKey(5).
    variant.scenes = 5;
    variant.rig = "Player";
    variant.detachedAtPlay = "ingame";
    // Holds each popup and canvas that InitData shows, so a new one there needs an entry here too.
    variant.hiddenOnJump = {"Popup_01_01_Video",   "Popup_02_01_Video",   "Popup_03_01_Video",   "Popup_04_01_Video",
                            "Popup_05_01_Picture", "Popup_05_02_Picture", "Popup_05_03_Picture", "Popup_05_04_Next",
                            "Popup_05_05_Next",    "Popup_05_06_Keward",  "Canvas_ContentExit"};
}

void DovelGameManager::onStepChange() {
    // Straight on the animators, without putting them back first as an animation task does.
    const auto fire = [this](const String& name, const String& trigger) {
        // A name without an object, or an object without an animator, is passed over silently.
        const Ref<Node> each = object(name);
        if (const Ref<Animator> animator = each ? each->get<Animator>() : nullptr) animator->setTrigger(trigger);
    };
    for (const char* speaker : speakers) fire(speaker, "Standby");
    // Runs from NPC1 to NPC6 inclusive, the same range as the applause in step five; change both
    // together.
    for (int npc = 1; npc <= 6; ++npc) fire(formatText("NPC{0}", npc), "Idle");
}

void DovelGameManager::wake() {
    logInfo(">>>> DovelGameManager 20201210 수정");
    DovelTourGameManager::wake();
}

void DovelGameManager::addOpening(EventList& list, int step, const String& point, const Parts& parts, const String& at,
                                  const String& who) {
    list.add(task(GetCamReset()));
    list.add(task(SetNavi(step)));
    // The rig jumps before the fade-in, so the move stays hidden in the dark left by the fade-out
    // of the part before.
    list.add(task(GetMove(object(point))));
    list.add(task(GetFadeIn(1)));
    addSpeakers(list, parts);
    // With only `at` given, the chair does the turning: "NationB" makes the chairperson look at
    // nation B, while "NationB", "NationA" makes nation A look at nation B.
    list.add(task(GetLook(object(who), object(at))));
}

void DovelGameManager::addSpeakers(EventList& list, const Parts& parts) {
    list.add(trigger("Chairperson", parts.chair));
    list.add(trigger("NationA", parts.nationA));
    list.add(trigger("NationB", parts.nationB));
}

void DovelGameManager::addTurn(EventList& list, const String& point, int clip, const Parts& parts) {
    list.add(task(GetCamView(object(point))));
    list.add(sound(SOUND_TYPE::MAIN, clip));
    addSpeakers(list, parts);
    // Must name the clip started above, since the wait is simply that clip's length.
    list.add(hold(clip));
}

void DovelGameManager::addToPopup(EventList& list, const String& popup) {
    list.add(task(GetFadeOut(0.5f)));
    // Shown between the two fades, so neither the popup's appearance nor the jump to Cam5 is seen.
    list.add(showTask(popup));
    list.add(task(GetMove(object("Cam5"))));
    list.add(task(GetFadeIn(0.5f)));
}

void DovelGameManager::addBackTo(EventList& list, const String& point) {
    list.add(task(GetFadeOut(0.5f)));
    list.add(task(GetMove(object(point))));
    list.add(task(GetFadeIn(0.5f)));
}

void DovelGameManager::addVideo(EventList& list, const String& popup, const String& point, float seconds,
                                EventList whilePlaying) {
    addToPopup(list, popup);
    // These tasks go in ahead of the wait, so they run while the video is up. The list is taken by
    // value, which lets its tasks be moved out.
    for (Shared<event_task::DovelEventTask>& each : whilePlaying) list.add(std::move(each));
    list.add(wait());
    addBackTo(list, point);
    // This delay alone sets how long the view stays on `point`; a narration started before the
    // call gets no hold of its own here.
    list.add(delayTask(seconds));
    list.add(task(GetFadeOut(1)));
}

void DovelGameManager::InitData() {
    // Start from nothing, so that a second call does not build on the lists of the first.
    eventDic.clear();

    EventList one;
    addOpening(one, 1, "Cam1", {"Standby", "Standby", "Standby"});
    addNarration(one, 0);
    addTurn(one, "Cam3", 1, {"Talk", "Listen", "Listen"});
    one.add(sound(SOUND_TYPE::MAIN, 2));
    addVideo(one, "Popup_01_01_Video", "Cam3", 15);
    AddEventList(sceneKey(1), one);

    EventList two;
    // Clip numbers do not follow playing order: this step plays 6 and 7, then 3, 4 and 5, and step
    // four plays 8 to 10.
    addOpening(two, 2, "Cam4", {"Listen", "Listen", "Talk"}, "NationB");
    addNarration(two, 6);
    two.add(sound(SOUND_TYPE::MAIN, 7));
    addVideo(two, "Popup_03_01_Video", "Cam4", 3.5f);
    addOpening(two, 2, "Cam2", {"Listen", "Talk", "Listen"}, "NationB", "NationA");
    addNarration(two, 3);
    // Its hold travels in the `whilePlaying` list below, so narration 4 is waited out in front of
    // the video before 5 begins.
    two.add(sound(SOUND_TYPE::MAIN, 4));
    // The video plays on through narration 5, and releases the wait after it.
    addVideo(two, "Popup_02_01_Video", "Cam2", 12, EventList{hold(4), sound(SOUND_TYPE::MAIN, 5)});
    // Undoes the turn towards nation B from this step's first opening, after the fade-out and so
    // out of sight.
    two.add(task(GetLook(object("Chairperson"), object("Front"))));
    AddEventList(sceneKey(2), two);

    EventList three;
    addOpening(three, 3, "Cam3", {"Talk", "Listen", "Listen"});
    addNarration(three, 11);
    three.add(sound(SOUND_TYPE::MAIN, 12));
    addToPopup(three, "Popup_05_01_Picture");
    three.add(hold(12));
    three.add(hideTask("Popup_05_01_Picture"));
    // The view is already at Cam5, so these pictures change without fades, each hidden before the
    // next is shown.
    for (const auto& [clip, picture] : {std::pair{13, "Popup_05_02_Picture"}, std::pair{14, "Popup_05_03_Picture"}}) {
        three.add(sound(SOUND_TYPE::MAIN, clip));
        three.add(showTask(picture));
        three.add(hold(clip));
        three.add(hideTask(picture));
    }
    addBackTo(three, "Cam3");
    addNarration(three, 15);
    addNarration(three, 16);
    three.add(task(GetCamView(object("Cam1"))));
    addSpeakers(three, {"Standby", "Standby", "Standby"});
    three.add(delayTask(2));
    three.add(showTask("Popup_05_04_Next"));
    three.add(wait());
    three.add(task(GetFadeOut(1)));
    AddEventList(sceneKey(3), three);

    EventList four;
    addOpening(four, 4, "Cam2", {"Standby", "Talk", "Standby"});
    addNarration(four, 8);
    addTurn(four, "Cam4", 9, {"Standby", "Standby", "Talk"});
    four.add(sound(SOUND_TYPE::MAIN, 10));
    addVideo(four, "Popup_04_01_Video", "Cam4", 5);
    AddEventList(sceneKey(4), four);

    EventList five;
    addOpening(five, 5, "Cam3", {"Talk", "Listen", "Listen"});
    addNarration(five, 17);
    five.add(task(GetCamView(object("Cam1"))));
    addSpeakers(five, {"Standby", "Standby", "Standby"});
    five.add(delayTask(2));
    addNarration(five, 18);
    addPopupAndWait(five, "Popup_05_05_Next");
    addPopupAndWait(five, "Popup_05_06_Keward");
    five.add(delayTask(2));
    five.add(sound(SOUND_TYPE::AMBIENT, 2));
    for (const char* speaker : speakers) five.add(trigger(speaker, "StandingApplause"));
    for (int npc = 1; npc <= 6; ++npc) five.add(trigger(formatText("NPC{0}", npc), "Applasuse"));
    // No fade-out follows, unlike in the other four lists, so the applauding meeting stays in view
    // with this canvas.
    five.add(showTask("Canvas_ContentExit"));
    AddEventList(sceneKey(5), five);
}

}  // namespace vq::app::m222002042

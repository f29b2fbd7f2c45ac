/*
 * Runs a lesson of four picture markers. A found marker sets the page number pmIndex in the play
 * manager, and the panel, title and content of that page are then shown from it. Taps on the kite
 * and beacon buttons go through the button manager to the animation manager, which plays the clip,
 * the sounds and the narration, and lights the beacons. The beacon count and the day flag also
 * live in the play manager, so either can change while the other is kept. The animation manager's
 * start() must run before any beacon step, as it finds the play manager and the beacon sound
 * source.
 */
#include "lessons/e13/e131002005/signals.h"

namespace vq::app::e131002005 {

namespace {

// Outlasts the 5 seconds until a step's last beacon is lit. A sound loop may start later still, 8
// seconds in for two beacons.
constexpr float beaconLock = 6;  // seconds

/// Kite buttons 1 to 4: the flight and the narration.
struct KiteFlight {
    const String* clip;
    // Index into narration_kiteAudioClip, whose order differs from the buttons': button 2 takes
    // narration 2, button 3 takes narration 1.
    int narration;
};

bool within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

void ButtonManager_e131002005::findManagers() {
    aniMgr = findNode("AnimationManager")->get<AnimationManager_e131002005>();
}

// The cast is unchecked, so playMgr has to be this lesson's own play manager.
PlayManager_e131002005& ButtonManager_e131002005::play() const {
    return static_cast<PlayManager_e131002005&>(*playMgr);
}

void ButtonManager_e131002005::Kite_ChangeColor(int i) {
    if (!within(i, 1, 4)) return;  // a scene button's number beyond the kites
    aniMgr->Play_Ani_Kite(i);
    showOnly(Canvas_Kite_Check, i - 1);
}

// Keeps the count so that a later switch of day and night can replay the same step.
void ButtonManager_e131002005::Bongsu_Count(int i) {
    if (!within(i, 1, 5)) return;
    play().mBongsuCount = i;
    aniMgr->Play_Ani_Bongsu(i);
    showOnly(Canvas_Bongsu_Count_Check, i - 1);
    StartBongsuLock();
}

void ButtonManager_e131002005::Bongsu_DayNight(int i) {
    if (!within(i, 1, 2)) return;
    showOnly(Canvas_Bongsu_DayNight_Check, i - 1);
    // Set before the replay, because light() reads it to choose between smoke and fire.
    play().mIsBongsuDay = i == 1;
    aniMgr->Play_Ani_Bongsu(play().mBongsuCount);
    StartBongsuLock();
    const bool toDay = i == 1;
    BongsuDN_BG->get<Animator>()->setController(toDay ? BongSu_BG_ND : BongSu_BG_DN);
    BongsuDN_MiniWall->get<Animator>()->setController(toDay ? BongSu_MiniWall_ND : BongSu_MiniWall_DN);
}

// A button with no picture at its index keeps its sprite but is still locked or unlocked.
void ButtonManager_e131002005::setBeaconButtons(const List<Shared<Texture>>& dayNight,
                                                const List<Shared<Texture>>& counts, bool on) {
    const auto dress = [on](const List<Ref<Node>>& buttons, const List<Shared<Texture>>& pictures) {
        for (int each = 0; each < buttons.size(); ++each) {
            if (pictures.hasIndex(each)) buttons[each]->get<Image>()->setSprite(pictures[each]);
            buttons[each]->get<Button>()->interactable = on;
        }
    };
    dress(Canvas_Bongsu_DayNight, dayNight);
    dress(Canvas_Bongsu_Count, counts);
}

// Both rows lock together, since a tap on either restarts the same beacon step.
Routine ButtonManager_e131002005::SetBongsuButtonTouchable() {
    setBeaconButtons(SO31_006_btn_gray_dns, SO31_006_btn_gray_nos, false);
    co_await seconds(beaconLock);
    setBeaconButtons(SO31_006_btn_dns, SO31_006_btn_nos, true);
}

void ButtonManager_e131002005::ShowCanvas() {
    // In page order: page 3 shows Canvas_Jong, at index 2.
    const List<Ref<Node>> panels = {Canvas_Kite, Canvas_Bongsu, Canvas_Jong, Canvas_Letter};
    showOnly(panels, play().pmIndex - 1);
}

// Code 1 shows the title and its button, code 2 the button alone, any other code neither.
void ButtonManager_e131002005::ControlTitle(int code) {
    observer_title->setActive(code == 1);
    observer_titleButton->setActive(code == 1 || code == 2);
    if (code == 1 || code == 2) observer_titleButton->get<Image>()->setSprite(SC_btn_explans[1]);
}

void ButtonManager_e131002005::ShowTitle() {
    if (play().pmIndex == 3 || play().pmIndex == 4) return;
    const bool shown = observer_title->active();
    observer_title->setActive(!shown);
    observer_titleButton->get<Image>()->setSprite(SC_btn_explans[shown ? 0 : 1]);
}

PlayManager_e131002005& AnimationManager_e131002005::play() const { return *playMgr; }

void AnimationManager_e131002005::start() {
    playMgr = findNode("PlayManager")->get<PlayManager_e131002005>();
    telecom_audio = node().get<AudioSource>();
    hide(Bongsu_Far_FireObj, Bongsu_Far_SmokeObj, Bongsu_Near_FireObj, Bongsu_Near_SmokeObj);
    // Needs playMgr from above, as light() asks it for day or night.
    light(0);
    bongsu_audio = formerObj[1]->getAll<AudioSource>()[1];
}

// Lights beacon k, counted from 0, in both the near and the far row. It only shows nodes, so
// callers hide the earlier ones first.
void AnimationManager_e131002005::light(int k) {
    const bool day = play().mIsBongsuDay;
    (day ? Bongsu_Far_SmokeObj : Bongsu_Far_FireObj)[k]->show();
    (day ? Bongsu_Near_SmokeObj : Bongsu_Near_FireObj)[k]->show();
}

// mAni belongs to the content ShowAni() last showed; before that there is no clip to play.
void AnimationManager_e131002005::Play_Ani(const String& name) {
    isLoopPlaying = false;
    if (mAni) mAni->play(name);
}

void AnimationManager_e131002005::Play_Ani_Kite(int i) {
    narration_audio = formerObj[0]->get<AudioSource>();
    narration_audio->stop();
    const KiteFlight flights[] = {{&ANI_KITE_EAST, 0}, {&ANI_KITE_SOUTH, 2}, {&ANI_KITE_WEST, 1}, {&ANI_KITE_NORTH, 3}};
    if (within(i, 1, 4)) {
        Play_Ani(*flights[i - 1].clip);
        narration_audio->setClip(narration_kiteAudioClip[flights[i - 1].narration]);
    }
    narration_audio->playDelayed(3);
    telecom_audio->setClip(telecom_audioClip[1]);
    telecom_audio->play();
}

// Skips empty entries and returns an empty pointer when no name matches, which callers check.
Shared<AudioClip> AnimationManager_e131002005::soundNamed(const String& name) const {
    for (const Shared<AudioClip>& each : resourceSounds) {
        if (each && each->name() == name) return each;
    }
    return {};
}

void AnimationManager_e131002005::Play_BongSu_Sound(const String& name) {
    bongsu_audio->stop();
    if (const Shared<AudioClip> sound = soundNamed(name)) bongsu_audio->playOneShot(sound);
}

// The name is taken by value, so the routine holds its own copy through the wait.
Routine AnimationManager_e131002005::Play_BongSu_Sound_Loop(String name, float t) {
    co_await seconds(t);
    bongsu_audio->stop();
    bongsu_audio->loop = true;
    if (const Shared<AudioClip> sound = soundNamed(name)) bongsu_audio->setClip(sound);
    bongsu_audio->play();
}

Routine AnimationManager_e131002005::Play_Bongsu_Smoke_Delay(float t, int k) {
    co_await seconds(t);
    light(k);
}

namespace {

/// A beacon step: its clip, its one-shot and looping sounds, and when the loop follows.
struct BeaconStep {
    const String* clip;
    const String* once;  ///< none for one beacon, which only stops the sound
    const String* loop;
    float loopAfter;
};

using Manager = AnimationManager_e131002005;

// Entry n - 1 serves n beacons. The first has no loop, so its loop pointer must not be followed.
constexpr BeaconStep beaconSteps[] = {
    {&Manager::ANI_BONGSU_1, nullptr, nullptr, 0},
    {&Manager::ANI_BONGSU_2, &Manager::SOUND_BONGSU_2, &Manager::SOUND_BONGSU_2_Loop, 8},
    {&Manager::ANI_BONGSU_3, &Manager::SOUND_BONGSU_3, &Manager::SOUND_BONGSU_3_Loop, 6},
    {&Manager::ANI_BONGSU_4, &Manager::SOUND_BONGSU_4, &Manager::SOUND_BONGSU_4_Loop, 7},
    {&Manager::ANI_BONGSU_5, &Manager::SOUND_BONGSU_5, &Manager::SOUND_BONGSU_5_Loop, 7},
};

}  // namespace

// With n = 4, beacons 0, 1 and 2 light at once, the narration starts after 2 seconds, beacon 3
// lights after 5 and the sound loops after 7. With n = 1 only beacon 0 lights and nothing is left
// waiting.
void AnimationManager_e131002005::Play_Ani_Bongsu(int n) {
    narration_audio = formerObj[1]->getAll<AudioSource>()[0];
    narration_audio->stop();
    hide(Bongsu_Far_FireObj, Bongsu_Far_SmokeObj, Bongsu_Near_FireObj, Bongsu_Near_SmokeObj);
    // Drops the former step's waiting light and sound loop, which would otherwise break into this
    // one; it must come before the new routines are run.
    stopAllRoutines();
    if (within(n, 1, 5)) {
        const BeaconStep& step = beaconSteps[n - 1];
        Play_Ani(*step.clip);
        Play_BongSu_Sound(step.once ? *step.once : String());
        if (n >= 2) run(Play_BongSu_Sound_Loop(*step.loop, step.loopAfter));
        narration_audio->setClip(narration_BongsuAudioClip[n - 1]);
    }
    light(0);
    for (int k = 1; k <= n - 2; ++k) light(k);
    if (n >= 2) run(Play_Bongsu_Smoke_Delay(5, n - 1));
    narration_audio->playDelayed(2);
}

// Hides every content, the current one too, before showing the page's own. ReplayAnimation()
// relies on this, as it starts no clip itself.
void AnimationManager_e131002005::ShowAni() {
    const int k = play().pmIndex;
    if (!within(k, 1, formerObj.size())) return;  // no content yet
    hide(formerObj);
    mAni = formerObj[k - 1]->get<ClipPlayer>();
    formerObj[k - 1]->show();
}

void AnimationManager_e131002005::ReplayAnimation() {
    if (!within(play().pmIndex, 1, formerObj.size())) return;  // before any content there is nothing to replay
    if (mAni) mAni->stop();
    ShowAni();
}

// A name matching none of the four markers leaves the page as it was.
void BrannokTrackableEventHandler_e131002005::OnTrackingFound() {
    auto& play = static_cast<PlayManager_e131002005&>(*playMgr);
    auto& buttons = static_cast<ButtonManager_e131002005&>(*btnMgr);
    const Ref<AnimationManager_e131002005> animations =
        findNode("AnimationManager")->get<AnimationManager_e131002005>();
    beginFind();
    const String name = trackableName();
    play.foundedObjName = name;
    play.mIsWaitingMode = false;
    logInfo("Trackable {0} found", name);
    markFound();
    const char* const markers[] = {"SO31_006_mark1", "SO31_006_mark2", "SO31_006_mark3", "SO31_006_mark4"};
    for (int k = 1; k <= 4; ++k) {
        if (name != markers[k - 1]) continue;
        // Comes first, as ShowCanvas() and ShowAni() read it.
        play.pmIndex = k;
        if (k <= 2) imageText->get<Image>()->setSprite(buttons.SO31_006()[k - 1]);
        buttons.ControlTitle(k == 1 ? 1 : 3);
        buttons.ShowCanvas();
        animations->ShowAni();
        // Follows ShowAni(), which sets the clip player this step uses. The page restarts at one
        // beacon, but the day flag is untouched, so night stays night.
        if (k == 2) buttons.Bongsu_Count(1);
    }
}

// Acts only while its own page is current. isShowObj spares a show() on each frame, and touches
// are ignored while waiting.
void TouchCtrl_e131002005::update() {
    if (index != playMgr->pmIndex) return;
    if (playMgr->isWaiting()) {
        dinoObj->hide();
        isShowObj = false;
        return;
    }
    if (!isShowObj) {
        dinoObj->show();
        isShowObj = true;
    }
    MoveObj();
    TouchObj();
}

}  // namespace vq::app::e131002005

/*
 * Runs the water's travel as steps that found pages start in turn. A page that fits the current
 * pmIndex moves it on, then starts clips, sounds and a batch of delayed routines, and the order of
 * events within a step rests on those delays alone. While the titles of a step run, mIsShowMsg
 * keeps further pages out, as does a clip that is still playing. The fast view drives the same
 * routines from a button, with pmIndex set aside and the time scale changed. ButtonManager2 is a
 * separate manager that loads its pictures by path and shares the play manager's step and message
 * flag.
 */
#include "lessons/e14/e142001004/water.h"

namespace vq::app::e142001004 {

using marker_kit::setActiveIfSet;

namespace {

constexpr float normalPhysicsStep = 0.02f;  // seconds, at time scale 1
// Positions in SC42_005s, not step numbers: the title found at either one also brings up the
// marker-free button and moves the guide on. Reordering that list moves the prompts.
constexpr int promptForSecond = 1, promptForThird = 5;

// Hiding first makes show() a real change even for a node already in sight, so that what begins on
// activation begins again.
void restart(const Ref<Node>& node) {
    if (!node) return;
    node->hide();
    node->show();
}

void playSound(const Ref<Node>& node, float delay = 0) {
    if (!node) return;
    if (const Ref<AudioSource> source = node->get<AudioSource>()) source->playDelayed(delay);
}

void stopSound(const Ref<Node>& node) {
    if (!node) return;
    if (const Ref<AudioSource> source = node->get<AudioSource>()) source->stop();
}

bool soundPlays(const Ref<Node>& node) {
    if (!node) return false;
    const Ref<AudioSource> source = node->get<AudioSource>();
    return source && source->isPlaying();
}

void setInt(const Ref<Node>& node, const char* parameter, int value) {
    if (!node) return;
    if (const Ref<Animator> animator = node->get<Animator>()) animator->setInt(parameter, value);
}

// "images/SC42_005_02-1" gives "SC42_005_02-1"; a name without the folder comes back unchanged.
// The result is a view into the argument, which must outlive it.
StringView withoutFolder(StringView name) {
    constexpr StringView folder = "images/";
    return name.starts_with(folder) ? name.substr(folder.size()) : name;
}

}  // namespace

void ButtonManager_e142001004::findManagers() {
    if (WaterTravelBackgroundObj) mAni = WaterTravelBackgroundObj->get<ClipPlayer>();
    markerIndex = 0;
}

// The fast view's speed lasts across scene loads: whatever the pupil left it at, the next lesson runs at 1.
void ButtonManager_e142001004::onDestroy() {
    if (Time::scale() != 1) setSpeed(1);
}

// The physics step grows with the scale, so the number of steps per real second stays the same: at
// scale 3 a step is 0.06 s of game time, still 50 a second.
void ButtonManager_e142001004::setSpeed(float scale) {
    Time::setScale(scale);
    Time::setPhysicsStep(normalPhysicsStep * scale);
}

// A looping clip does not count as playing, nor does a missing player, so neither keeps a page
// from being taken.
bool ButtonManager_e142001004::IsAnimationPlaying() const { return !isLoopPlaying && mAni && mAni->isPlaying(); }

// The guide and the button that stands in for a card go on to the card asked for next, whether the last one was shown
// or stood in for: a pupil who showed the water drop's card and then goes on without cards takes the sun's step.
void ButtonManager_e142001004::NextMarkerIndex() {
    // Stops at the last page: with three handlers the index goes 0, 1, 2 and then stays at 2.
    if (markerIndex < trackableEventHandlerArray.size() - 1) ++markerIndex;
    const Shared<Texture> guide = entryOf(markerSprites, markerIndex);
    if (swapImageScript && !swapImageScript->SwapImages.empty()) swapImageScript->SwapImages[0] = guide;
    showTexture(markerImage, guide);
}

void ButtonManager_e142001004::showTitleButton(int sprite) {
    setActiveIfSet(observer_titleButton, true);
    showTexture(observer_titleButton, entryOf(SC_btn_explans, sprite));
}

// 1 opens the title, 2 folds it but leaves its button, and any other value hides both;
// ShowWaterBangul passes 3 for that.
void ButtonManager_e142001004::ControlTitle(int index) {
    switch (index) {
        case 1:
            setActiveIfSet(observer_title, true);
            showTitleButton(1);
            break;
        case 2:
            setActiveIfSet(observer_title, false);
            showTitleButton(0);
            break;
        default: hide(observer_title, observer_titleButton); break;
    }
}

void ButtonManager_e142001004::ShowTitle() {
    // The state is read before the toggle, so the button's picture below is chosen from the old
    // state: sprite 0 goes with a folded title, 1 with an open one.
    const bool shown = observer_title && observer_title->active();
    setActiveIfSet(observer_title, !shown);
    showTexture(observer_titleButton, entryOf(SC_btn_explans, shown ? 0 : 1));
}

// The name is taken by value because the routine outlives its caller's string. The hiding comes
// before the wait, so several titles queued together all clear the panel at the start, and each
// then shows at its own time.
Routine ButtonManager_e142001004::ShowTitleAfter(String titleName, float second) {
    hide(observer_titleButton, observer_title);
    showTexture(observer_titleButton, entryOf(SC_btn_explans, 0));
    co_await seconds(second);
    setActiveIfSet(observer_titleButton, true);
    const StringView wanted = withoutFolder(titleName);
    for (int i = 0; i < SC42_005s.size(); ++i) {
        // Empty entries are skipped. If no name matches, the panel still opens below, with the
        // picture it had before.
        if (!SC42_005s[i] || SC42_005s[i]->name() != wanted) continue;
        showTexture(observer_title, SC42_005s[i]);
        if (i == promptForSecond || i == promptForThird) {
            StartMode();
            setActiveIfSet(markerlessButton, true);
            NextMarkerIndex();
            // With the flag cleared, the next page found ends marker-free mode through
            // OnTrackingFound, unless the mode has been turned on again by then.
            kept().mIsMarkerlessOn = false;
        }
        break;
    }
    setActiveIfSet(observer_title, true);
    showTexture(observer_titleButton, entryOf(SC_btn_explans, 1));
}

void ButtonManager_e142001004::ShowWaterBangul(bool flag) {
    setActiveIfSet(WaterTravelObj, flag);
    playSound(WaterTravel_BangulObj, 2);
    ControlTitle(3);
}

void ButtonManager_e142001004::ShowWaterBackground(bool flag, float time) {
    after(time, [this, flag] {
        // The first scene goes whatever the flag says; the flag decides only whether the landscape
        // takes its place.
        setActiveIfSet(WaterTravelObj, false);
        setActiveIfSet(WaterTravelBackgroundObj, flag);
    });
}

// Lifts the block that OnTrackingFound sets. Its callers pass the delay of the step's last title
// (17, 38 and 21 s), so the next page is accepted as that title appears.
void ButtonManager_e142001004::SetTargetEnable(float time) {
    after(time, [this] { play().mIsShowMsg = false; });
}

void ButtonManager_e142001004::Play_Ani(const String& animationName) {
    isLoopPlaying = false;
    // "Water_Ani04" is not played here: the RAIN routine started below plays "Water_Ani03" first
    // and goes on to "Water_Ani04" 6 s later.
    if (mAni && animationName != "Water_Ani04") mAni->play(animationName);
    if (animationName == "Water_Ani02") {
        // Only the page's own run has pmIndex 2 here. The fast view sets 9 before calling, and so
        // takes the silent branch.
        if (play().pmIndex == 2) {
            if (!soundPlays(WaterTravelObj)) playSound(WaterTravelObj);
            setActiveIfSet(WaterTravelBackground_Bangul_SunObj, true);
            playSound(WaterTravelBackground_Bangul_SunObj, 2.3f);
        } else {
            stopSound(WaterTravelObj);
            stopSound(WaterTravelBackground_Bangul_SunObj);
        }
        restart(SunObj);
        // Counted from this call, the steam starts at 8 s, its arrow shows from 13 to 23 s, its
        // text from 17 to 27 s and the cloud's text from 30 to 38 s.
        startDelay(STEAM, 8);
        startDelay(CLOUD, 8);
        startDelay(STEAM_Text, 17);
        startDelay(CLOUD_Text, 30);
    } else if (animationName == "Water_Ani04") {
        if (play().mIsFastView) {
            stopSound(WaterTravelBackground_Bangul_RainObj);
        } else {
            setActiveIfSet(WaterTravelBackground_Bangul_SunObj, false);
            setActiveIfSet(WaterTravelBackground_Bangul_RainObj, true);
            playSound(WaterTravelBackground_Bangul_RainObj, 1.4f);
        }
        // The rain starts at once; at 8 s the cloud goes and the pool's text comes for 5 s. The
        // fast view's button follows at 33 s, as its routine waits 2 s more after its 31.
        startDelay(RAIN, 0);
        startDelay(HIDE_CLOUD, 8);
        startDelay(RAIN_POOL, 8);
        startDelay(SHOW_FAST_BUTTON, 31);
    }
}

// Waits `time` seconds, then plays the one action that `index` names; many actions have waits of
// their own. State such as mIsFastView is read when the action runs, not when it was queued.
Routine ButtonManager_e142001004::ShowDelayAni(int index, float time) {
    co_await seconds(time);
    const auto showText = [this](int box, bool shown) { setActiveIfSet(entryOf(object_text, box), shown); };
    switch (index) {
        case STEAM:
            // The steam stays in sight after this action, only its arrow is hidden, so a later run
            // needs the restart to begin it afresh.
            restart(SteamObj);
            co_await seconds(5);
            restart(SteamArrowObj);
            co_await seconds(10);
            setActiveIfSet(SteamArrowObj, false);
            break;
        case CLOUD: setActiveIfSet(CloudObj, true); break;
        case HIDE_CLOUD: setActiveIfSet(CloudObj, false); break;
        case HIDE_STEAM: setActiveIfSet(SteamObj, false); break;
        case RAIN:
            if (mAni) mAni->play("Water_Ani03");
            restart(Cloud_darkObj);
            restart(RainObj);
            if (play().mIsFastView) {
                stopSound(RainObj);
            } else {
                playSound(RainObj);
            }
            co_await seconds(6);
            if (mAni) mAni->play("Water_Ani04");
            // The light changes with the clip at 6 s into the rain, and again at 12 s as the arrow
            // goes.
            setInt(LightObj, "LightParam", 1);
            restart(RainArrowObj);
            co_await seconds(6);
            setActiveIfSet(RainArrowObj, false);
            setInt(LightObj, "LightParam", 2);
            break;
        case RAIN_POOL:
            if (mAni) mAni->play("Water_Ani04");
            showText(2, true);
            co_await seconds(5);
            showText(2, false);
            break;
        case SHOW_FAST_BUTTON:
            setActiveIfSet(WaterTravelBackground_Bangul_RainObj, false);
            co_await seconds(2);
            setActiveIfSet(FastMode, true);
            break;
        case STEAM_Text:
            showText(0, true);
            co_await seconds(10);
            showText(0, false);
            break;
        case CLOUD_Text:
            // Folds the title while the cloud's text shows. On page two this is at 30 s, and the
            // next title opens at 38 s, just as the text goes.
            ControlTitle(2);
            showText(1, true);
            co_await seconds(8);
            showText(1, false);
            break;
        case RAIN_Text:
            showText(2, true);
            co_await seconds(10);
            showText(2, false);
            break;
        case FAST_RAIN:
            Play_Ani("Water_Ani04");
            stopSound(RainObj);
            break;
        case FAST_ARROW:
            // Queued with a delay of 10 s, the first arrow shows from 10 to 40 s of the fast view
            // and the second from 40 to 55 s; the model changes at 69 s and the view ends at 75 s.
            // That end must stay later than SHOW_FAST_BUTTON, which the fast rain brings on at 35
            // + 31 + 2 = 68 s, or FastMode would show again after EndFastView had hidden it.
            setActiveIfSet(entryOf(FastArrowObj, 0), true);
            co_await seconds(30);
            setActiveIfSet(entryOf(FastArrowObj, 0), false);
            setActiveIfSet(entryOf(FastArrowObj, 1), true);
            co_await seconds(15);
            setActiveIfSet(entryOf(FastArrowObj, 1), false);
            co_await seconds(14);
            setInt(WaterTravelBackground_Bangul_SunFastObj, "Index", 2);
            co_await seconds(6);
            EndFastView();
            break;
        default: break;
    }
}

void ButtonManager_e142001004::FastViewButton() {
    // The fast view ends with page two due again, so the guide goes back to the first entry and
    // the next prompt moves it to the second.
    markerIndex = 0;
    PlayManager_e142001004& manager = play();
    // Only the first press queues the run; later presses switch the time scale between 0 and 3 on
    // the run already under way, until EndFastView sets this flag again.
    if (manager.mIsFaseView_First) {
        manager.mIsFaseView_First = false;
        SetFastMode();
    }
    manager.mIsFastView = !manager.mIsFastView;
    showTexture(FastButton, entryOf(SC_btn_selects, manager.mIsFastView ? 1 : 0));
    setSpeed(manager.mIsFastView ? 3 : 0);
}

void ButtonManager_e142001004::FastViewButton_Test() {
    testa = !testa;
    setSpeed(testa ? 5 : 1);
}

void ButtonManager_e142001004::SetFastMode() {
    stopSound(WaterTravelObj);
    setActiveIfSet(WaterTravelBackground_Bangul_SunFastObj, true);
    setInt(WaterTravelBackground_Bangul_SunFastObj, "Index", 1);
    // 9 matches no page's step, so a page found meanwhile starts nothing. It must be set before
    // Play_Ani, which reads pmIndex to choose its sounds.
    play().pmIndex = 9;
    startDelay(FAST_ARROW, 10);
    Play_Ani("Water_Ani02");
    // Step two's titles come at 5, 15 and 25 s, the rain at 35 s and step three's titles at 40, 50
    // and 60 s, all queued now and told apart only by their delays.
    startTitle("images/SC42_005_02-1", 5);
    startTitle("images/SC42_005_02-2", 15);
    startTitle("images/SC42_005_02-3", 25);
    startDelay(FAST_RAIN, 35);
    startTitle("images/SC42_005_03-1", 40);
    startTitle("images/SC42_005_03-2", 50);
    startTitle("images/SC42_005_03-3", 60);
}

void ButtonManager_e142001004::EndFastView() {
    PlayManager_e142001004& manager = play();
    manager.mIsFaseView_First = true;
    manager.mIsFastView = false;
    showTexture(FastButton, entryOf(SC_btn_selects, 0));
    setActiveIfSet(FastMode, false);
    setSpeed(1);
    // Back to the state after page one: page two can be taken again, and then page three.
    manager.pmIndex = 1;
    startTitle("images/SC42_005_02", 0);
}

void BrannokTrackableEventHandler_e142001004::OnTrackingFound() {
    ButtonManager_e142001004& manager = buttons();
    PlayManager_e142001004& steps = play();
    // A page found during a clip or a step's titles is dropped whole, before any state changes.
    if (manager.IsAnimationPlaying() || steps.mIsShowMsg) return;
    manager.StopMarkerlessAlarm();
    if (!ButtonManager::kept().mIsMarkerlessOn || isReallyTracked()) manager.MarkerlessModeOff();
    // From here to the name check the code runs for a page out of turn too: it ends the waiting
    // mode and is marked found, but starts no step.
    manager.WaittingMode();
    steps.foundedObjName = trackableName();
    steps.mIsWaitingMode = false;
    logInfo("Trackable {0} found", trackableName());
    markFound();

    const String name = trackableName();
    // Name and step must both fit, so page three found at step 1 does nothing here. The last
    // title's delay is also the time for which further pages are shut out.
    if (name == "SC42_005_mark_1" && steps.pmIndex == 0) {
        steps.pmIndex = 1;
        manager.ShowWaterBangul(true);
        title("images/SC42_005_01-1", 3);
        manager.ShowWaterBackground(true, 13);
        title("images/SC42_005_02", 17);
        steps.mIsShowMsg = true;
        manager.SetTargetEnable(17);
    } else if (name == "SC42_005_mark_2" && steps.pmIndex == 1) {
        // The step moves on before Play_Ani, which plays the sun's sounds only when it finds
        // pmIndex at 2.
        steps.pmIndex = 2;
        manager.Play_Ani(ANI_SUN);
        title("images/SC42_005_02-1", 2);
        title("images/SC42_005_02-2", 16);
        title("images/SC42_005_02-3", 22);
        title("images/SC42_005_03", 38);
        steps.mIsShowMsg = true;
        manager.SetTargetEnable(38);
    } else if (name == "SC42_005_mark_3" && steps.pmIndex == 2) {
        steps.pmIndex = 3;
        manager.Play_Ani(ANI_RAIN);
        title("images/SC42_005_03-1", 1.5f);
        title("images/SC42_005_03-2", 9);
        title("images/SC42_005_03-3", 21);
        steps.mIsShowMsg = true;
        manager.SetTargetEnable(21);
    }
}

void TouchCtrl_e142001004::update() {
    // Outside its own step the model is left as it was, neither shown nor hidden.
    if (!playMgr || !dinoObj || index != playMgr->pmIndex) return;
    if (playMgr->isWaiting()) {
        dinoObj->hide();
        isShowObj = false;
    } else if (!isShowObj) {
        // isShowObj lets show() run once per appearance instead of in each frame; the waiting
        // branch clears it for the next time.
        dinoObj->show();
        isShowObj = true;
    }
}

void ButtonManager2::start() {
    Screen::setOrientation(Orientation::LandscapeLeft);
    if (const Ref<Node> found = findNode("PlayManager")) playMgr = found->get<PlayManager_e142001004>();
    // Here the clips sit on WaterTravelObj itself, not on a background node as in the other
    // manager.
    if (WaterTravelObj) mAni = WaterTravelObj->get<ClipPlayer>();
}

void ButtonManager2::update() {
    if (bStartEndInit) return;
    bStartEndInit = true;
    Ar::setFocusMode(FocusMode::ContinuousAuto);
}

void ButtonManager2::picture(Ref<Node> target, StringView path) {
    const Shared<Texture> texture = Assets::find<Texture>(path);
    // A missing picture is only logged; showTexture is still called, with an empty texture.
    if (!texture) logWarning("{0}: there is no picture {1}", describe(), path);
    showTexture(target, texture);
}

void ButtonManager2::StartMode() {
    setActiveIfSet(progressView, true);
    ShowReplayButton(false);
}

void ButtonManager2::WaittingMode() {
    setActiveIfSet(progressView, false);
    ShowReplayButton(false);
}

void ButtonManager2::ShowReplayButton(bool flag) {
    setActiveIfSet(replayButton, flag);
    // The message flag is cleared whether the button is shown or hidden, so StartMode and
    // WaittingMode also let pages in again.
    if (playMgr) playMgr->mIsShowMsg = false;
}

void ButtonManager2::ControlTitle(int index) {
    switch (index) {
        case 1:
            setActiveIfSet(observer_title, true);
            setActiveIfSet(observer_titleButton, true);
            picture(observer_titleButton, "images/SC_btn_explan");
            break;
        case 2:
            setActiveIfSet(observer_title, false);
            setActiveIfSet(observer_titleButton, true);
            picture(observer_titleButton, "images/SC_btn_explan_abled");
            break;
        default: hide(observer_title, observer_titleButton); break;
    }
}

void ButtonManager2::ShowTitle() {
    const bool shown = observer_title && observer_title->active();
    setActiveIfSet(observer_title, !shown);
    picture(observer_titleButton, shown ? "images/SC_btn_explan_abled" : "images/SC_btn_explan");
}

// The message flag is cleared once the title is up, so when several titles are queued, the first
// to appear already lifts the block.
Routine ButtonManager2::ShowTitleAfter(String titleName, float second) {
    hide(observer_titleButton, observer_title);
    picture(observer_titleButton, "images/SC_btn_explan_abled");
    co_await seconds(second);
    setActiveIfSet(observer_titleButton, true);
    picture(observer_title, titleName);
    setActiveIfSet(observer_title, true);
    picture(observer_titleButton, "images/SC_btn_explan");
    if (playMgr) playMgr->mIsShowMsg = false;
}

void ButtonManager2::Play_Ani(const String& animationName) {
    isLoopPlaying = false;
    if (mAni) mAni->play(animationName);
    // The arrow belongs to the loop "Water_Ani02_1": Play_Ani_Loop shows it there, and the clip
    // that follows takes it away.
    if (animationName == "Water_Ani02_2") setActiveIfSet(WaterTravel_Arrow, false);
}

Routine ButtonManager2::Play_Ani_Loop(String animationName, float second) {
    co_await seconds(second);
    // Set only after the wait, so a single clip still running until then goes on counting as
    // playing.
    isLoopPlaying = true;
    if (mAni) mAni->play(animationName);
    if (animationName == "Water_Ani02_1") setActiveIfSet(WaterTravel_Arrow, true);
    if (animationName == "Water_Ani03_Loop") ShowReplayButton(true);
}

bool ButtonManager2::IsAnimationPlaying() const { return !isLoopPlaying && mAni && mAni->isPlaying(); }

void ButtonManager2::Play_Audio_Rain() {
    if (!WaterTravelObj) return;
    const Ref<AudioSource> source = WaterTravelObj->get<AudioSource>();
    if (!source) return;
    // The source's current sound is stopped first, so the rain does not play over it; if the rain
    // clip is missing, the source stays silent.
    source->stop();
    if (const Shared<AudioClip> rain = Assets::find<AudioClip>("sounds/WaterTravel_Rain")) source->playOneShot(rain);
}

void ButtonManager2::ReplayAnimation() {
    if (mAni) mAni->stop();
    setActiveIfSet(WaterTravelObj, false);
    StartMode();
    // Opens the title and its button first; the picture for the replay is put in afterwards.
    ControlTitle(1);
    picture(observer_title, "images/SC42-005_2_5");
    setActiveIfSet(observer_title, true);
    picture(observer_titleButton, "images/SC_btn_explan");
}

Routine ButtonManager2::showFeedback(Ref<Node> panel) {
    // Both panels go first, so an answer given within 2 s of the last one does not leave two
    // panels up together.
    hide(correctPanel, tryAgainPanel);
    setActiveIfSet(panel, true);
    co_await seconds(2);
    setActiveIfSet(panel, false);
}

namespace {

// The info and detail pictures of each content, from 1.
constexpr const char* infoPictures[][2] = {
    {"images/SC31_001_2_7_a", "images/SC31_001_2_7_b"}, {"images/SC31_001_2_8_a", "images/SC31_001_2_8_b"},
    {"images/SC31_001_2_3_a", "images/SC31_001_2_3_b"}, {"images/SC31_001_2_4_a", "images/SC31_001_2_4_b"},
    {"images/SC31_001_2_1_a", "images/SC31_001_2_1_b"}, {"images/SC31_001_2_5_a", "images/SC31_001_2_5_b"},
    {"images/SC31_001_2_6_a", "images/SC31_001_2_6_b"}, {"images/SC31_001_2_2_a", "images/SC31_001_2_2_b"},
};

// `which` is 0 for the info picture and 1 for the detail: (3, 1) gives "images/SC31_001_2_3_b". A
// step outside 1 to 8, such as 0 or the fast view's 9, gives null, and the callers then leave the
// panel's picture alone.
const char* infoPicture(int pmIndex, int which) {
    return pmIndex >= 1 && pmIndex <= int(std::size(infoPictures)) ? infoPictures[pmIndex - 1][which] : nullptr;
}

}  // namespace

void ButtonManager2::ShowInfo() {
    show(infoPanel, infoDetailButton);
    picture(infoDetailButton, "images/SC_btn_open");
    // The detail starts folded each time the info opens, to match the "open" picture just given to
    // its button.
    setActiveIfSet(infoDetailPanel, false);
    if (const char* path = infoPicture(playMgr ? playMgr->pmIndex : 0, 0)) picture(infoPanel, path);
}

void ButtonManager2::ShowInfoDetail() {
    show(infoPanel, infoDetailButton);
    // Read before the toggle: a detail that was showing is now folded, and its button gets the
    // "open" picture again.
    const bool shown = infoDetailPanel && infoDetailPanel->active();
    setActiveIfSet(infoDetailPanel, !shown);
    picture(infoDetailButton, shown ? "images/SC_btn_open" : "images/SC_btn_close");
    if (const char* path = infoPicture(playMgr ? playMgr->pmIndex : 0, 1)) picture(infoDetailPanel, path);
}

}  // namespace vq::app::e142001004

/*
 * Runs the scripted demonstrations of a lesson's phones, cars and TV sets. Animator state hooks
 * and step methods drive coroutines that time sounds, info panels, speech bubbles, videos and
 * outlines. In an activity a part is offered by switching on its marker, collider and outline;
 * choosing it switches them off and moves the animation on, and a shared current index says which
 * part is next. When a demonstration ends, the scene canvas and the colliders are switched back on
 * so that another exhibit can be chosen. The Init methods put an exhibit back to its starting
 * state, which includes stopping routines that are still waiting.
 */
#include "lessons/e16/e161002015/exhibits.h"

namespace vq::app::e161002015 {

namespace {

// Tied to the factor 2 in fadeBubble: alpha is 2 * t, so 0.5 seconds is the time at which it
// reaches 1. A change here needs the factor changed to 1 / bubbleFade as well.
constexpr float bubbleFade = 0.5f;  // seconds

Ref<SceneCanvasManager> sceneCanvases() { return findComponent<SceneCanvasManager>(); }

/// The room canvas and its exit button again, and every exhibit selectable.
void reopenRoom(Node& exhibit) {
    sceneCanvases()->SceneCanvasOnNOff(true);
    exhibit.getInParent<PhoneManager>(Inactive::Include)->AllColliderOnOff(true);
}

// Offers a part (on) or withdraws it (off). An index outside the parts list does nothing, so
// callers may step their index past the last part. The marker list may be shorter than the parts
// list; parts without a marker still get their collider and outline.
void partOnOff(const List<Ref<Node>>& parts, const List<Ref<Node>>& markers, int index, bool on) {
    if (index < 0 || index >= parts.size()) return;
    if (index < markers.size()) markers[index]->setActive(on);
    parts[index]->get<Collider>()->setEnabled(on);
    outlineOnOff(parts[index]->get<Outline>(), on);
}

// Hides the marker only and leaves the part's collider and outline as they are. The Init methods
// call it before they reset their index, because afterwards the old marker could no longer be
// found.
void hideMarker(const List<Ref<Node>>& markers, int index) {
    if (index >= 0 && index < markers.size()) markers[index]->hide();
}

}  // namespace

// One counter serves both directions: it climbs from 0 to 0.5 when fading in and falls from 0.5 to
// 0 when fading out. The bubble's node is shown before a fade in and hidden only after a fade out
// has finished, so a routine stopped halfway leaves it visible.
Routine fadeBubble(Ref<CanvasGroup> bubble, bool in) {
    float t = in ? 0 : bubbleFade;
    if (in) {
        bubble->node().show();
        bubble->setAlpha(0);
    }
    while (in ? t < bubbleFade : t > 0) {
        t += in ? Time::delta() : -Time::delta();
        bubble->setAlpha(2 * t);
        co_await nextFrame();
    }
    if (!in) bubble->node().hide();
}

// ---- the phones' state hooks

void AnimState::onStateEnter(Animator& animator, const AnimatorState& state, int layer) {
    if (!hooks(state)) return;
    // The lookups come before the layer test because onStateUpdate uses these references on the
    // upper layers too.
    outLineList = animator.node().getInParent<OutlineList>();
    ipm = animator.node().getInParent<InfoPanelManager>(Inactive::Include);
    audioManager = animator.node().getInParent<AudioManager>(Inactive::Include);
    if (layer != 0) return;
    // IsActive is false during the introduction, which gets the learning panel and its sound. It
    // is true during the call activity, when the panel is closed instead.
    if (!animator.getBool("IsActive")) {
        ipm->showPanel(ipm->LearningPanel);
        audioManager->AudioPlay(true);
    } else {
        ipm->InfoPanelOff();
    }
}

void AnimState::onStateUpdate(Animator& animator, const AnimatorState& state, int layer) {
    if (!hooks(state)) return;
    const bool active = animator.getBool("IsActive");
    // A latch: the outline row of this layer is lit once per stay in the state, and only in the
    // introduction.
    if (!IsOutlineEft && !active) {
        IsOutlineEft = true;
        if (outLineList) outLineList->row(layer, true);
    }
    // A normalizedTime of 1 means that the state's clip has played through once. This method runs
    // on each frame, so the exchanges below let each ending act a single time.
    if (state.normalizedTime < 1) return;
    // The layer is tested before the exchange, so the flag is set only by layer 0. The
    // introduction then goes on to Anim2, while the activity offers its next part.
    if (layer == 0 && !std::exchange(IsAnim1Fin, true)) {
        if (outLineList) outLineList->row(0, false);
        if (!active)
            animator.setTrigger("Anim2");
        else if (const Ref<AnimActivity> activity = animator.node().get<AnimActivity>())
            activity->ReadyForRayCast();
    }
    // The last layer ends the introduction. With a single layer this block runs in the same update
    // as the one above.
    if (layer == animator.layerCount() - 1 && !std::exchange(IsAnim2Fin, true)) {
        if (outLineList) outLineList->row(layer, false);
        if (!active) ipm->InfoPanelOff();
    }
}

void AnimState::onStateExit(Animator&, const AnimatorState& state, int) {
    if (!hooks(state)) return;
    // Clears the latches so that the next entry into the state lights its outline and handles its
    // endings again.
    IsAnim1Fin = IsAnim2Fin = IsOutlineEft = false;
}

// Decides what follows when the animation ends. A phone with no activity, or with a finished one,
// gives the room back. Otherwise the first exit sets IsActive and offers the first part; later
// exits during the activity do nothing, until endActivity marks it as played.
void AnimFin::onStateExit(Animator& animator, const AnimatorState& state, int) {
    if (!hooks(state)) return;
    const Ref<AnimActivity> activity = animator.node().get<AnimActivity>();
    if (!activity || activity->IsActivityPlayed) {
        reopenRoom(animator.node());
    } else if (!animator.getBool("IsActive")) {
        animator.setBool("IsActive", true);
        activity->ReadyForRayCast();
    }
}

// ---- the call activity of phones 1 and 2

void AnimActivity::start() {
    if (!phoneManager) phoneManager = node().getInParent<PhoneManager>(Inactive::Include);
    animator = node().get<Animator>();
    eftSound = node().get<EftSound>();
}

void AnimActivity::partOutline(int index, bool on) {
    if (index >= 0 && index < ActivityObj.size()) outlineOnOff(ActivityObj[index]->get<Outline>(), on);
}

// Offers the current part. The instruction panel and its sound come up only on the first call
// after AnimActivityInit. Once phone2Fin is set no further part is offered.
void AnimActivity::ReadyForRayCast() {
    if (!ipm) ipm = node().getInParent<InfoPanelManager>(Inactive::Include);
    if (!std::exchange(instructionPanelPlayed, true)) {
        ipm->showPanel(ipm->instructionPanel);
        audioManager->AudioPlay(false);
    }
    if (!phone2Fin) partOnOff(ActivityObj, acitivityIndicator, curObjIndex, true);
}

// The gazed part's outline goes off with its collider, so that only a part that can be chosen is lit.
void AnimActivity::Activity(Ref<Node> part) {
    const int index = ActivityObj.indexOf(part);
    partOnOff(ActivityObj, acitivityIndicator, index, false);
    if (dialogs.size() <= 1) {
        if (index == 0) animator->setTrigger("Anim1");
        if (index == 1) animator->setTrigger("Anim2");
        // Lets the animation run on after AnimStop has frozen it with speed 0.
        animator->speed = 1;
    } else if (index == 0) {
        animator->setTrigger("Anim1");
        // Moves the index to 1 so that PickUpThePhone picks bubble 1 for this call.
        ++curObjIndex;
    } else {
        animator->setTrigger("Anim2");
    }
}

// Freezes the animation where it stands and offers the next part. It stays frozen until Activity
// sets the speed back to 1. Outside the activity, or after its end, it does nothing, so the
// introduction plays through without stops.
void AnimActivity::AnimStop() {
    if (!isActive() || IsActivityPlayed) return;
    animator->speed = 0;
    if (curObjIndex == 2) partOutline(2, false);
    ++curObjIndex;
    ReadyForRayCast();
}

void AnimActivity::Phone2Call() { callRoutine_ = run(Phone2Calling()); }

Routine AnimActivity::Phone2Calling() {
    if (isActive()) {
        partOutline(curObjIndex, false);
        phone2Fin = true;
        // Index 0 makes PickUpThePhone choose bubble 0, and phone2Fin makes DialogOffCoroutine end
        // the activity after that bubble.
        curObjIndex = 0;
        co_await seconds(2);
    }
    PickUpThePhone();
}

void AnimActivity::PickUpThePhone() {
    // During the introduction bubble 0 is used. In the activity the part index doubles as the
    // bubble index up to 2; beyond that the result is -1 and no call is played.
    const int dialog = !isActive() ? 0 : curObjIndex <= 2 ? curObjIndex : -1;
    if (dialog < 0 || dialog >= dialogs.size()) return;
    dialogRoutine_ = run(DialogOffCoroutine(dialog));
}

// Plays one call: a ring, the bubble, then the Reverse trigger. Phone 1 skips the ring, so its
// trigger comes after about 1 + 0.5 + 3 + 0.5 = 5 seconds, and after about 8 for the others.
Routine AnimActivity::DialogOffCoroutine(int dialog) {
    co_await seconds(1);
    if (phoneManager->current() != 1) {
        eftSound->EftSoundPlay(eftSound->count() - 1);  // the ring
        co_await seconds(3);
    }
    co_await fadeBubble(dialogs[dialog], true);
    co_await seconds(3);
    co_await fadeBubble(dialogs[dialog], false);
    animator->setTrigger("Reverse");
    if (phone2Fin) {
        endActivity();
        co_return;
    }
    co_await seconds(4);
    if (dialog == 2) {
        endActivity();
    } else if (dialog == 1) {
        co_await seconds(2);
        eftSound->EftSoundPlay(2);
        co_await seconds(2);
        // Part 1 is offered while the index is still 1. The index then moves to 2, so choosing
        // that part leads to bubble 2, which ends the activity.
        ReadyForRayCast();
        ++curObjIndex;
    }
}

// These two flags are what AnimFin reads on the next state exit: IsActivityPlayed makes it reopen
// the room.
void AnimActivity::endActivity() {
    IsActivityPlayed = true;
    animator->setBool("IsActive", false);
}

// The marker is hidden while curObjIndex still names it. The routines have to be stopped as well
// as the bubbles hidden, since a waiting DialogOffCoroutine would otherwise show its bubble later.
void AnimActivity::AnimActivityInit() {
    animator->speed = 1;
    hideMarker(acitivityIndicator, curObjIndex);
    curObjIndex = 0;
    IsActivityPlayed = instructionPanelPlayed = phone2Fin = false;
    dialogRoutine_.stop();
    callRoutine_.stop();
    for (const Ref<CanvasGroup>& bubble : dialogs) bubble->node().hide();
}

// ---- the keys of phones 3 to 6

void AnimBtn::start() { eftSound = node().get<EftSound>(); }

// Each click lights the next key, and one click more ends the row. With 3 outlines, clicks 1 to 3
// light keys 0, 1 and 2; click 4 leaves all of them dark, sets the index back to 0 and starts
// ReverseTrigger.
void AnimBtn::BtnClick() {
    outlinesOnOff(outlines, false);
    if (btnIndex >= outlines.size()) {
        btnIndex = 0;
        reverse_ = run(ReverseTrigger());
        return;
    }
    // There may be fewer textures than keys; the later keys then leave the last texture in place.
    if (!materials.empty() && btnIndex < materials.size()) meshRenderer->setTexture(materials[btnIndex]);
    outlineOnOff(outlines[btnIndex], true);
    ++btnIndex;
}

void AnimBtn::OutlineOff() {
    if (!outlines.empty()) outlineOnOff(outlines[0], false);
}

// With a bubble the Reverse trigger waits for the ring and the call, about 8 seconds in all.
// Without one it is set at once.
Routine AnimBtn::ReverseTrigger() {
    const Ref<Animator> animator = node().get<Animator>();
    if (dialog) {
        co_await seconds(1);
        eftSound->EftSoundPlay(eftSound->count() - 1);
        co_await seconds(3);
        co_await fadeBubble(dialog, true);
        co_await seconds(3);
        co_await fadeBubble(dialog, false);
    }
    animator->setTrigger("Reverse");
}

void AnimBtn::AnimBtnInit() {
    reverse_.stop();
    if (!materials.empty()) {
        if (dialog) dialog->node().hide();
        // The resting texture is the first one on a phone with a bubble and the last one on a
        // phone without.
        meshRenderer->setTexture(dialog ? materials[0] : materials.last());
    }
    btnIndex = 0;
}

// ---- the cars

void CarAnimState::onStateEnter(Animator& animator, const AnimatorState& state, int) {
    if (hooks(state)) animator.node().get<CarAnimShow>()->CarIntroduce();
}

Routine CarAnimShow::CarIntroduceCoroutine() {
    displayTween->restart();
    OutLineOnOff(0, true);
    infoPanelManager->showPanel(infoPanelManager->LearningPanel);
    co_await seconds(1);
    // The clip is picked by the car's own number, so audioClips must be ordered to match, with an
    // entry for each car shown.
    audioSource->playClip(audioManager->audioClips[phoneManager->current()]);
}

// Chooses what follows the introduction. Cars 2 and 3 have no activity and give the room back at
// once, car 1 goes on to the drive, and cars from 4 up go on to the fuel activity.
void CarAnimShow::CarRotFin() {
    infoPanelManager->InfoPanelOff();
    const int car = phoneManager->current();
    if (car == 2 || car == 3) {
        AllAnimFin();
        return;
    }
    OutLineOnOff(0, false);
    if (car == 1) carAnimActivity->CarRotationForActivity();
    if (car >= 4) carAnimFuel->CarRotationForFuel();
}

void CarAnimShow::AllAnimFin() {
    sceneCanvasManager->SceneCanvasOnNOff(true);
    OutLineOnOff(0, false);
    ColliderOn();
}

void CarAnimShow::OutLineOnOff(int row, bool on) {
    if (outLineList && !outLineList->animCnt.empty()) outLineList->row(row, on);
}

void CarAnimShow::CarAnimShowInit() {
    displayTween->rewind();
    // The routine is stopped by name, so this string must match the name it was started under.
    stopRoutine("CarIntroduceCoroutine");
}

void CarActivityBase::ActivityObjOnOff(bool b) { partOnOff(activityObj, activityIndicator, objIndex, b); }

// Opens the instruction panel with its text and sound. When the text index is past the end the
// panel still opens with its previous text, and a clip index outside the list, negative ones
// included, plays nothing.
void CarActivityBase::InstructionPanelShow(int index) {
    const int text = instructionTextOf(index);
    infoPanelManager->curPanel = infoPanelManager->instructionPanel;
    if (text < phoneManager->instructionText.size())
        infoPanelManager->instructionText->setText(phoneManager->instructionText[text]);
    infoPanelManager->InfoPanelOn();
    const int clip = instructionClip(index);
    if (clip >= 0 && clip < audioManager->audioClips.size()) audioSource->playClip(audioManager->audioClips[clip]);
}

// Serves both ends of an activity. While isActive is false the car turns to spot 4 and the first
// part is offered; while it is true the car turns to spot 5 and the room is given back. The flag
// flips only when the turn completes, and the routine itself returns without waiting for that.
Routine CarActivityBase::turnForActivity() {
    // The display tween is paused so that it does not move the car during the turn.
    if (!isActive) objRoot->get<TweenAnimation>()->pause();
    targetObjIndex = isActive ? 5 : 4;
    turnTo(targetObjIndex, [this] {
        if (isActive) {
            carAnimShow->AllAnimFin();
            objIndex = 0;
            isActive = false;
        } else {
            InstructionPanelShow(firstInstruction());
            ActivityObjOnOff(true);
            isActive = true;
        }
    });
    co_return;
}

// Turns the car towards a sibling node, picked by its child index under the common parent. The
// tween is kept in turn_ so that resetTurn can kill it.
Tween CarActivityBase::turnTo(int spot, Callback<> done) {
    Vec3 point = objRoot->parent()->child(spot)->position();
    // Taking the car's own height keeps the turn level, so the car does not tilt towards the
    // point.
    point.y = objRoot->position().y;
    Vec3 direction = point - objRoot->position();
    // A point straight above or below the car leaves a zero direction, which cannot be normalized;
    // the present rotation is used then, giving an angle of 0.
    const Quat look = direction.lengthSquared() > 0 ? Quat::lookRotation(direction.normalized()) : objRoot->rotation();
    const float angle = angleBetween(look, objRoot->rotation());
    // The duration grows with the angle, so that the turning speed stays the same: 90 degrees take
    // 1.5 seconds and 180 take 3.
    turn_ = tween::lookAt(objRoot, point, angle / 30 * 0.5f).ease(Ease::Linear).onComplete(done);
    return turn_;
}

void CarActivityBase::resetTurn() {
    // The turn is killed before the fields are reset, because its completion callback changes
    // isActive and objIndex and would upset the fresh state.
    turn_.kill();
    objRoot->get<TweenAnimation>()->rewind();
    stopAllRoutines();
    viewerAnim->rebind();
    isActive = false;
    hideMarker(activityIndicator, objIndex);
    objIndex = 0;
    targetObjIndex = 0;
}

// Plays one step per run, chosen by objIndex: getting in, starting up, getting out.
// ActivityObjOnOff works on the current objIndex, so the old part is withdrawn before the index
// moves and the new one is offered after it.
Routine CarAnimActivity::CarActivityCoroutine() {
    logInfo("{0}", objIndex);
    switch (objIndex) {
        case 0:
            ActivityObjOnOff(false);
            infoPanelManager->InfoPanelOff();
            viewerAnim->setTrigger("Ride");
            co_await seconds(1);
            animator->setTrigger("DoorOpen");
            co_await seconds(8);
            objIndex = 1;
            if (phoneManager->current() == 1) infoPanelManager->IsInTheCar = true;
            InstructionPanelShow(2);
            ActivityObjOnOff(true);
            break;
        case 1:
            infoPanelManager->InfoPanelOff();
            animator->setTrigger("StartUp");
            ActivityObjOnOff(false);
            StartUpObjsOnOff(true);
            co_await seconds(2.5f);
            StartUpObjsOnOff(false);
            car->play();
            // Runs alongside this routine, so the engine sound may end by itself while the next
            // part is already on offer.
            run("CarStopCoroutine", CarStopCoroutine());
            co_await seconds(3);
            objIndex = 2;
            ActivityObjOnOff(true);
            break;
        case 2:
            ActivityObjOnOff(false);
            // If the sound is still playing, CarStopCoroutine has not yet set TurnOff, so it is
            // set here. That routine must then be stopped, or it would notice the silence and set
            // the trigger a second time.
            if (eftAudio->isPlaying()) animator->setTrigger("TurnOff");
            eftAudio->stop();
            stopRoutine("CarStopCoroutine");
            car->pause();
            viewerAnim->setTrigger("Alight");
            co_await seconds(6);
            animator->setTrigger("DoorClose");
            co_await seconds(3);
            viewerAnim->setBool("IsPrince", false);
            infoPanelManager->IsInTheCar = false;
            // isActive is true by now, so this turn is the closing one that ends the activity.
            CarRotationForActivity();
            break;
        default: break;
    }
}

Routine CarAnimActivity::CarStopCoroutine() {
    while (eftAudio->isPlaying()) co_await nextFrame();
    animator->setTrigger("TurnOff");
    car->pause();
}

void CarAnimActivity::CarAnimActivityInit() {
    car->pause();
    resetTurn();
}

// Clips are counted from the end of the list: with 6 clips, instruction 0 uses clip 5 and
// instruction 3 uses clip 2. An index too large gives a negative number, which
// InstructionPanelShow skips.
int CarAnimFuel::instructionClip(int index) const { return Car7 ? 0 : audioManager->audioClips.size() - index - 1; }

// One filling scene of about 20 seconds, shared by fuelling and charging. The begin and end
// triggers move the car's animation, while number tells the viewer's animator which scene to
// watch; it goes back to 0 at the end.
Routine CarAnimFuel::observe(int number, const char* begin, const char* end) {
    ActivityObjOnOff(false);
    infoPanelManager->InfoPanelOff();
    viewerAnim->setInt("Observe", number);
    co_await seconds(5);
    animator->setTrigger(begin);
    co_await seconds(5);
    animator->setTrigger(end);
    co_await seconds(5);
    viewerAnim->setTrigger("ObserveFin");
    viewerAnim->setInt("Observe", 0);
    co_await seconds(5);
}

Routine CarAnimFuel::CarFuelCoroutine() {
    if (objIndex == 0) {
        co_await observe(4, "Fuel", "FuelFin");
        // Only car 5 has a second step. The others turn away and finish here.
        if (phoneManager->current() != 5) {
            CarRotationForFuel();
            co_return;
        }
        InstructionPanelShow(3);
        // The charging part is offered in the callback, so it can be chosen only once the car has
        // finished turning.
        turnTo(6, [this] {
            objIndex = 1;
            ActivityObjOnOff(true);
        });
    } else if (objIndex == 1) {
        co_await observe(phoneManager->current(), "Charge", "ChargeFin");
        CarRotationForFuel();
    }
}

void CarAnimFuel::CarAnimFuelInit() { resetTurn(); }

// ---- the TV sets

void TVAnimBtn::start() {
    if (!tvManager) tvManager = node().getInParent<PhoneManager>(Inactive::Include);
    if (!phoneManager) phoneManager = tvManager;
}

void TVAnimBtn::checkerOn(bool on) {
    if (const Ref<InternetConnectionChecker> checker = node().getInParent<InternetConnectionChecker>(Inactive::Include))
        checker->setEnabled(on);
}

void TVAnimBtn::learningPanel() {
    ipm->showPanel(ipm->LearningPanel);
    audioManager->AudioPlay(true);
}

// Does nothing without a screen or with an index outside tvImage, so callers can pass size() - 1
// even for an empty list.
void TVAnimBtn::showImage(int index) {
    if (tv6Screen && index >= 0 && index < tvImage.size()) tv6Screen->setTexture(tvImage[index]);
}

namespace {
String tvClip(int set, bool tv1Active) {
    switch (set) {
        case 1: return tv1Active ? "1620x1022_video003" : "1620x1022_video001";
        case 2: return "1920x1012_video004_1";
        case 3: return "1620x1022_video006";
        case 4: return "1620x1022_video007";
        default: return "";
    }
}
}  // namespace

// A set without a video of its own counts as having played it to the end.
Routine TVAnimBtn::TVOnCoroutine() {
    const int set = tvManager->current();
    const bool oneOrTwo = set == 1 || set == 2;
    if (IsTVOn) {
        if (oneOrTwo) eftSound->EftSoundPlay(1);
        IsTVOn = false;
        checkerOn(false);
        mediaPlayer->stop();
        co_await closeTwice(mediaPlayer);
        applyToMesh->hide();
        ipm->InfoPanelOff();
        co_return;
    }
    eftSound->EftSoundPlay(0);
    // Set before the first wait, so that a call during the start-up already takes the off branch.
    IsTVOn = true;
    if (oneOrTwo) eftSound->EftSoundPlay(2);
    co_await seconds(3);
    checkerOn(true);
    co_await closeTwice(mediaPlayer);
    const bool opened = openClip(*mediaPlayer, tvClip(set, IsTV1Active));
    if (opened) {
        mediaPlayer->rewind();
        mediaPlayer->play();
    }
    applyToMesh->show();
    co_await seconds(2);
    learningPanel();
    // The learning panel is up while the video runs; what follows must wait for the end of the
    // video.
    if (opened) co_await untilFinished(mediaPlayer);
    checkerOn(false);
    if (set != 1 || IsTV1Active) {
        node().get<Animator>()->setTrigger("Reverse");
        co_return;
    }
    IsTV1Active = true;
    ipm->InfoPanelOff();
    co_await seconds(1);
    node().get<TVAnimActivity>()->TVActivityReady();
}

Routine TVAnimBtn::TV56OnCoroutine() {
    if (IsTVOn) {
        IsTVOn = false;
        showImage(tvImage.size() - 1);
        ipm->InfoPanelOff();
        co_return;
    }
    IsTVOn = true;
    learningPanel();
    // The last picture is left out, as it is the one shown when the set is off. With 4 pictures, 0
    // to 2 are shown for 3 seconds each, and picture 2 then stays up. Writing i + 1 keeps the loop
    // from running on an empty list.
    for (int i = 0; i + 1 < tvImage.size(); ++i) {
        showImage(i);
        co_await seconds(3);
    }
    node().get<Animator>()->setTrigger(tvManager->current() == 5 ? "Anim2" : "Reverse");
}

Routine TVAnimBtn::GlassesPutOnOffCoroutine() {
    const Ref<Animator> animator = node().get<Animator>();
    // The exchange flips the flag and returns its old value, so this branch takes the glasses off
    // and the other puts them on.
    if (std::exchange(IsGlassesWeared, !IsGlassesWeared)) {
        earth->hide();
        showImage(0);
        co_await seconds(2);
        animator->setTrigger("Reverse");
    } else {
        earth->show();
        showImage(tvImage.size() - 1);
        co_await seconds(4);
        animator->setTrigger("Reverse2");
    }
}

void TVAnimBtn::TvAnimBtnInit() {
    // These strings must match the names under which the routines were started.
    for (const char* name : {"TVOnCoroutine", "TV56OnCoroutine", "GlassesPutOnOffCoroutine"}) stopRoutine(name);
    IsTV1Active = IsTVOn = IsGlassesWeared = false;
    checkerOn(false);
    if (tv6Screen) showImage(tvImage.size() - 1);
    if (earth) earth->hide();
}

void TVAnimActivity::start() {
    if (!ipm) ipm = node().getInParent<InfoPanelManager>(Inactive::Include);
    if (!audioManager) audioManager = node().getInParent<AudioManager>(Inactive::Include);
}

void TVAnimActivity::partReady(bool ready) { partOnOff(ActivityObjs, activityIndicator, curObjIndex, ready); }

void TVAnimActivity::TVActivityReady() {
    if (curObjIndex == 0) {
        ipm->showPanel(ipm->instructionPanel);
        audioManager->AudioPlay(false);
    }
    partReady(true);
}

// Withdraws the chosen part and lets the animation run on from the stop made by AnimStopCoroutine.
// The first part also closes the panel and sets Anim2, and the last one sets Reverse; parts in
// between need only the speed.
void TVAnimActivity::TVActivity() {
    partReady(false);
    animator->speed = 1;
    if (curObjIndex == 0) {
        ipm->InfoPanelOff();
        animator->setTrigger("Anim2");
    }
    if (curObjIndex + 1 == ActivityObjs.size()) animator->setTrigger("Reverse");
}

Routine TVAnimActivity::AnimStopCoroutine() {
    // The sound uses the index before it moves on and the clip uses the one after: from part 0,
    // sound 3 plays and then video002 is opened for index 1.
    eftSound->EftSoundPlay(curObjIndex + 3);
    ++curObjIndex;
    animator->speed = 0;
    co_await closeTwice(mediaPlayer);
    const char* clip = curObjIndex == 1 ? "1620x1022_video002" : curObjIndex == 2 ? "1620x1022_video003" : "";
    if (openClip(*mediaPlayer, clip)) {
        mediaPlayer->rewind();
        mediaPlayer->play();
    }
    applyToMesh->show();
    co_await seconds(11);
    // After the last part the index is past the list, and partOnOff ignores the call.
    partReady(true);
}

void TVAnimActivity::TvAnimActivityInit() {
    stopRoutine("AnimStopCoroutine");
    animator->speed = 1;
    // Must come before the index is reset, or the wrong marker would be hidden.
    hideMarker(activityIndicator, curObjIndex);
    curObjIndex = 0;
    mediaPlayer->playOnWake = false;
    applyToMesh->hide();
    mediaPlayer->stop();
    // The last part is turned back to its unrotated pose.
    if (!ActivityObjs.empty()) ActivityObjs.last()->setLocalRotation(Quat::identity);
}

void TVAnimState::onStateEnter(Animator& animator, const AnimatorState& state, int layer) {
    if (!hooks(state)) return;
    outLineList = animator.node().getInParent<OutlineList>();
    if (outLineList) outLineList->row(layer, true);
}

void TVAnimState::onStateUpdate(Animator&, const AnimatorState& state, int layer) {
    // The exchange stands last, so the flag is set only once the clip has played through, and the
    // outline is switched off a single time.
    if (!hooks(state) || state.normalizedTime < 1 || std::exchange(IsAnimFin, true)) return;
    if (outLineList) outLineList->row(layer, false);
}

void TVAnimFin::onStateEnter(Animator& animator, const AnimatorState& state, int layer) {
    if (!hooks(state)) return;
    outLineList = animator.node().getInParent<OutlineList>();
    if (outLineList) outLineList->row(layer, true);
}

// The end of a TV demonstration: leaving this state gives the canvas and the colliders back and
// darkens the row that onStateEnter lit.
void TVAnimFin::onStateExit(Animator& animator, const AnimatorState& state, int layer) {
    if (!hooks(state)) return;
    sceneCanvases()->SceneCanvasOnNOff(true);
    if (outLineList) outLineList->row(layer, false);
    animator.node().getInParent<PhoneManager>(Inactive::Include)->AllColliderOnOff(true);
}

}  // namespace vq::app::e161002015

/*
 * Drives a microscope lesson whose phases cover a guide, the naming of parts, the steps of use and
 * a closing movie. The scene object turns clicks, 3D picks and detected markers into phase changes
 * and calls on the phases, which narrate back through it. In the parts phase a choice only opens a
 * prompt, and the next frame's update counts the part and shows its description. The usage phase
 * is a state machine over steps 0 to 10: every change leaves the current step before entering the
 * next, and the frame update polls input for the step in force. Its step index, blur size, drag
 * total and solved flag are shared by these methods, so the order of leaving, resetting and
 * entering matters.
 */
#include "lessons/e15/e151001044/microscope.h"

#include "frameworks/phase_scene/event_handler.h"
#include "frameworks/phase_scene/motions.h"
#include "frameworks/phase_scene/movie_manager.h"
#include "frameworks/phase_scene/sound_manager.h"
#include "frameworks/phase_scene/util.h"

namespace vq::app::e151001044 {

namespace {

// The number is padded to two digits, so narration(3) names the clip ending in _03.
String narration(int number) { return formatText("Science/17/na_17_01_{0:00}", number); }

// An index outside the list or an empty slot is ignored, which lets callers pass a step number to
// a list that has no entry for that step.
void setActive(const List<Ref<Node>>& nodes, int index, bool shown) {
    if (index >= 0 && index < nodes.size() && nodes[index]) nodes[index]->setActive(shown);
}

void setLit(const List<Ref<Highlight>>& lights, int index, bool lit) {
    if (index >= 0 && index < lights.size() && lights[index]) lights[index]->setEnabled(lit);
}

bool isLit(const List<Ref<Highlight>>& lights, int index) {
    return index >= 0 && index < lights.size() && lights[index] && lights[index]->enabled();
}

// Gives an empty reference for an index out of range, so one null test at the caller covers both a
// short list and an empty slot.
template <class T>
Ref<T> entry(const List<Ref<T>>& list, int index) {
    return index >= 0 && index < list.size() ? list[index] : Ref<T>();
}

}  // namespace

// The scene

void Lesson::wake() {
    PelzoSceneAR::wake();
    setPhases({Phase0, Phase2, Phase3, Phase1});
    Reset();
    // Runs before the AR test below because the menu is needed in both modes.
    Phase3->FindPopupMenu();
    if (!PelzoBase::EnableAR) return;
    JUtil::ResetTransform(SceneCamera->node());
    Pivot->setLocalEuler({-90, 0, 0});
}

void Lesson::Reset() {
    // Running routines stop first, so none of them can go on moving things after the poses below
    // are restored.
    stopAllRoutines();
    for (int i : {1, 5, 6, 7}) Parts[i]->setLocalRotation(Quat::identity);
    Parts[2]->setLocalEuler({0, 90, 0});
    Parts[4]->hide();
    PelzoSceneAR::Reset();
}

void Lesson::onEnable() {
    PelzoSceneAR::onEnable();
    // The event name and handler here must stay matched with those in onDisable, which takes the
    // same pair off again.
    JEventHandler::RegisterEvent<Ref<Node>>("OnEvent_3DPicking", {this, &Lesson::OnEvent_3DPicking});
    StartSceneAsync();
    JSoundManager::Instance->BgmAudio()->volume = 0.2f;
}

void Lesson::onDisable() {
    JEventHandler::UnregisterEvent<Ref<Node>>("OnEvent_3DPicking", {this, &Lesson::OnEvent_3DPicking});
    PelzoSceneAR::onDisable();
}

void Lesson::OnClick_ChangePhase(int phase) {
    // Step 0 is entered before the phase changes, so leaveStep clears what the current usage step
    // had on screen.
    if (phase == 1) Phase3->ActivateStep(0);
    PelzoSceneAR::OnClick_ChangePhase(phase);
}

void Lesson::OnClick_Phase3_FirstStep() {
    ChangePhase(static_cast<int>(eSubscene::Phase1));
    Phase3->ActivateStep(0);
}

void Lesson::OnClick_Hud(int part) {
    // Index 0 passes here, but Update treats it as no countable part: the prompt closes and
    // nothing is narrated or ticked off.
    if (part < 0 || part >= Phase2->PartsDescriptions.size()) return;
    const Board& board = Phase2->PartsDescriptions[part];
    Phase2->OpenPopup(part, board.Name, board.Comment);
}

void Lesson::OnEvent_3DPicking(Ref<Node> picked) {
    // Picks arrive for the whole scene, so those made in another phase, or on nothing, are dropped
    // here.
    if (_learningPhase == static_cast<int>(eSubscene::Phase2) && picked) Phase2->PickingPart(picked);
}

void Lesson::OnDetectedMarker(Ref<PelzoObjectTag> tag) {
    // Nothing below runs unless the attach succeeds: no phase change, and the detection flags keep
    // their values.
    if (!attachToMarker(tag)) return;
    Camera::main()->node().lookAt(Pivot->toWorldPoint(InputModelRotator->Pivot));
    // Tag 0 opens the parts phase and tag 1 the usage phase. Another value changes no phase, yet
    // still counts as a detected marker.
    if (tag->IntType == 0) ChangePhase(static_cast<int>(eSubscene::Phase2), true);
    if (tag->IntType == 1) ChangePhase(static_cast<int>(eSubscene::Phase3), true);
    MarkerDetecting = true;
    DetectedAfterStart = false;
}

// Plays the clips one after another, waiting out each before the next, then calls the callback.
// The list is taken by value so that it outlives the caller while the coroutine is suspended. An
// empty list calls back at once.
Task<> Lesson::PlayNarrationAndAction(Callback<> after, List<String> names) {
    for (const String& name : names) {
        JSoundManager::Instance->PlayNarration(name, 1.0f);
        co_await WaitForNarraionFin(0);
    }
    if (after) after();
}

// The guide and the closing movie

Task<> NPhase0::Activate() {
    co_await NPhase::Activate();
    Scene->PlayNarrationSound("Science/17/na_17_01_00");
    MarkerDetectDescription->show();
}

Task<> NPhase1::Activate() {
    co_await NPhase::Activate();
    co_await Scene->WaitForSeconds(0.1f);
    // The address is set only while the player has no clip, so coming back to this phase does not
    // set it again.
    if (!Movie->clip()) PelzoMovieManager::Instance->setAddress(Movie, "Pelzo17_movie1.mp4");
    Scene->PlayNarrationSound("Science/17/na_17_03_01");
    PopupMovie->show();
}

Task<> NPhase1::Deactivate() {
    hide(EndScene, PopupMovie);
    co_await NPhase::Deactivate();
}

// The parts

void NPhase2::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    for (int k = 0; k < 10; ++k) {
        const Ref<Node> place = JUtil::FindTransform(ActivityCountRoot, formatText("number{0}", k + 1));
        // A missing counter still adds an empty entry, which keeps slot k aligned with number k+1
        // and both lists at ten entries.
        _activityCountSelections.add(place && place->childCount() > 0 ? place->child(0) : Ref<Node>());
        _activityChecks.add(false);
    }
}

const List<Ref<Node>>& NPhase2::Parts() const { return Scene->Parts; }

Task<> NPhase2::Activate() {
    co_await NPhase::Activate();
    PopupRoot->hide();
    for (const Board& board : PartsDescriptions) {
        if (board.HudEffect) board.HudEffect->Reset();
    }
    // -1 means that no part is pending, so Update has nothing to count until OpenPopup stores an
    // index.
    _currentPartsIndex = -1;
    for (bool& seen : _activityChecks) seen = false;
    SetActivityUICount(0);
    hide(ActivityCountRoot, Button);
    Scene->PlayNarrationSound("Science/17/na_17_02_01");
    ActivityCountRoot->show();
    Part3->setEnabled(true);
    Part5->setEnabled(true);
    for (int i = 0; i < PartsDescriptions.size(); ++i) {
        // Parts without a label stay unlit at the start. The label colour returns to white here
        // because OpenPopup leaves it red.
        if (!PartsDescriptions[i].HudEffect) continue;
        lightPart(i, true);
        colourContents(i, Color::white);
    }
    LightButton->setEnabled(false);
}

Task<> NPhase2::Deactivate() {
    co_await NPhase::Deactivate();
    hide(ZoomInPopup, ActivityCountRoot, Button);
    LightButton->setEnabled(true);
    for (int i = 0; i < PartsDescriptions.size(); ++i) lightPart(i, false);
    Part3->setEnabled(false);
    Part5->setEnabled(false);
}

// The index is not checked here, so callers must pass one inside PartsDescriptions; a part with no
// highlighter is skipped.
void NPhase2::lightPart(int part, bool lit) {
    if (const Ref<Highlight>& light = PartsDescriptions[part].Highlighter) light->setEnabled(lit);
}

void NPhase2::colourContents(int part, Color color) {
    const Ref<JWindowDisplayEffect>& label = PartsDescriptions[part].HudEffect;
    if (!label) return;
    if (const Ref<Image> contents = JUtil::FindTransformComponent<Image>(label->node(), "Contents")) {
        contents->color = color;
    }
}

void NPhase2::PickingPart(Ref<Node> picked) {
    // Parts 3 and 5 each have an additional highlight outside the table, which has to be switched
    // along with the table's own light.
    Part3->setEnabled(false);
    Part5->setEnabled(false);
    // Entry 0 is not pickable. The loop puts out every other light on its way and relights just
    // the match, so picking something that is no part leaves them all dark.
    for (int i = 1; i < PartsDescriptions.size(); ++i) {
        const Board& board = PartsDescriptions[i];
        lightPart(i, false);
        if (!board.Highlighter || Ref<Node>(board.Highlighter->node()) != picked) continue;
        OpenPopup(i, board.Name, board.Comment);
        lightPart(i, true);
        if (i == 5) Part5->setEnabled(true);
        if (i == 3) Part3->setEnabled(true);
    }
}

// Fills the description but does not show it: it stores the part and raises the prompt, and Update
// does the rest on seeing the prompt active. The index must be set by then, or the wrong part
// would be counted.
void NPhase2::OpenPopup(int part, const String& title, const String& body) {
    PopupTitle->setText(title);
    // The descriptions hold a line break as the two characters backslash and n, which are turned
    // into a real one here.
    PopupDescription->setText(replaceAll(body, "\\n", "\n"));
    _currentPartsIndex = part;
    SetZoomInPopup(true, title);
    if (part >= 0 && part < PartsDescriptions.size()) colourContents(part, Color(1, 0, 0, 0.5f));
}

void NPhase2::SetZoomInPopup(bool visible, const String& title) {
    ZoomInPopup->setActive(visible);
    // The text asks the user to look closely at the named part. Both forms of the Korean object
    // particle are given, since the right one depends on the last sound of the name.
    ZoomInPopupDescription->setText(formatText("{0}을(를) 가까이 확인해주세요.", title));
}

void NPhase2::Update() {
    // The active prompt serves as the signal, and hiding it straight away makes each opening count
    // once.
    if (!ZoomInPopup->active()) return;
    ZoomInPopup->hide();
    // A prompt opened with no part pending has nothing to count or narrate.
    if (_currentPartsIndex < 1 || _currentPartsIndex > 10) return;
    SetActivityCount(_currentPartsIndex);
    PopupRoot->show();
    // Maps part numbers to clip numbers, which run in a different order: part 3 reads index 2 and
    // plays the clip ending in _08.
    static constexpr int narrations[] = {2, 4, 8, 6, 9, 5, 7, 10, 11, 12};
    Scene->PlayNarrationSound(formatText("Science/17/na_17_02_{0:00}", narrations[_currentPartsIndex - 1]));
}

void NPhase2::SetActivityCount(int part) {
    if (part < 1 || part > _activityChecks.size()) return;
    _activityChecks[part - 1] = true;
    // The total is recounted from the flags rather than incremented, so opening the same part
    // twice does not count twice.
    int count = 0;
    for (bool seen : _activityChecks) count += seen;
    SetActivityUICount(count);
    // Entry 0 is never counted, hence the minus one: with 11 descriptions the button appears at 10
    // seen parts.
    if (count >= PartsDescriptions.size() - 1) Button->show();
}

void NPhase2::SetActivityUICount(int count) {
    for (int k = 0; k < _activityCountSelections.size(); ++k) {
        // Fills the counters from the left whichever parts were seen: after parts 3 and 7 the
        // count is 2, and slots 0 and 1 are on.
        if (_activityCountSelections[k]) _activityCountSelections[k]->setActive(k < count);
    }
}

void NPhase2::ClosePopup() {
    PopupRoot->hide();
    // Relights only the parts not yet seen, as a guide to what is left. Flags start at part 1, so
    // part i reads flag i - 1, and parts 3 and 5 read flags 2 and 4 below.
    for (int i = 1; i < PartsDescriptions.size() && i <= _activityChecks.size(); ++i) {
        lightPart(i, !_activityChecks[i - 1]);
    }
    Part3->setEnabled(!_activityChecks[2]);
    Part5->setEnabled(!_activityChecks[4]);
}

// The usage steps

void NPhase3::FindPopupMenu() {
    // The empty entry at index 0 makes index i stand for board i, and gives step 0 an item that
    // lights nothing.
    PopupMenuItems = {Ref<Image>()};
    for (int i = 1; i <= 5; ++i) {
        PopupMenuItems.add(JUtil::FindTransformComponent<Image>(CanvasRoot, formatText("Board{0:00}", i)));
    }
    PopupSubRoots = {JUtil::FindTransform(CanvasRoot, "Board04_Sub"), JUtil::FindTransform(CanvasRoot, "Board05_Sub")};
    PopupMenuSubs.clear();
    for (const Ref<Node>& root : PopupSubRoots) {
        for (int i = 1; i <= 2; ++i) {
            // Each root takes exactly two slots even when it is missing, so SetMenuItem can find
            // the root by halving the sub index.
            PopupMenuSubs.add(root ? JUtil::FindTransformComponent<Image>(root, formatText("Sub{0:0}", i))
                                   : Ref<Image>());
        }
    }
}

// Darkens the whole menu before lighting the entries for the step, so a step out of range leaves
// it all dark.
void NPhase3::SetMenuItem(int step) {
    static constexpr Color dark(0, 0.1481317f, 0.2641509f, 1), bright(0, 0.5671639f, 1, 1);
    for (const Ref<Image>& image : PopupMenuItems) {
        if (image) image->color = dark;
    }
    for (const Ref<Image>& image : PopupMenuSubs) {
        if (image) image->color = dark;
    }
    for (const Ref<Node>& root : PopupSubRoots) {
        if (root) root->hide();
    }
    // Both tables are indexed by step, with -1 for no sub-entry. Step 7 gives item 4 and sub 1, so
    // root 1 / 2 = 0 opens; step 9 gives item 5 and sub 3, so root 3 / 2 = 1 opens.
    static constexpr int items[] = {0, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5};
    static constexpr int subs[] = {-1, -1, -1, -1, -1, -1, 0, 1, 2, 3, 3};
    if (step < 0 || step > 10) return;
    if (const Ref<Image> item = entry(PopupMenuItems, items[step])) item->color = bright;
    if (subs[step] < 0) return;
    if (const Ref<Node> root = entry(PopupSubRoots, subs[step] / 2)) root->show();
    if (const Ref<Image> sub = entry(PopupMenuSubs, subs[step])) sub->color = bright;
}

Task<> NPhase3::Activate() {
    static const char* movies[] = {"Pelzo17_movie2.mp4", "Pelzo17_movie3.mp4", "Pelzo17_movie4.mp4"};
    for (int i = 0; i < 3 && i < Movies.size(); ++i) {
        const Ref<VideoPlayer> player = Movies[i]->getInChildren<VideoPlayer>(Inactive::Include);
        if (player && !player->clip()) PelzoMovieManager::Instance->setAddress(player, movies[i]);
    }
    Scene->InputModelRotator->Reset();
    // Drags turn single parts in this phase, so the model rotator must not take them too.
    // Deactivate hands control back to the user.
    Scene->InputModelRotator->ChangeControlType(JMobileInputModelRotator::eControlType::None);

    // The phase comes back at its first step: the step it was left at, as when a marker is lost, goes with all it
    // showed, its window at once.
    if (const Ref<JWindowDisplayEffect> window = entry(StepHuds, _currentStep)) window->Deactivate(false, false);
    leaveStep(_currentStep);
    StartDescription->show();
    PopupZoomImage->hide();
    for (const Ref<Node>& window : StepHuds2D) {
        if (window) window->hide();
    }
    // Set only after leaveStep has used the old index; otherwise ActivateStep below would leave
    // that same step a second time.
    _currentStep = 0;
    Light->intensity = 0;
    Part5Target->setLocalPosition(Vec3::zero);
    setActive(Movies, 0, false);
    setActive(Movies, 1, false);
    for (int i = 0; i < PartsHighlighters.size(); ++i) setLit(PartsHighlighters, i, false);
    for (const Ref<Node>& subscene : Sunscene6_10) {
        for (const Ref<JAutoRotator>& rotator : subscene->getAllInChildren<JAutoRotator>(Inactive::Include)) {
            // The rotators stay off until sharpen switches them on, once the step's caption has
            // been closed.
            rotator->setEnabled(false);
        }
        subscene->hide();
    }
    PartColliders.clear();
    for (const Ref<Node>& part : EditParts) {
        // Empty entries are kept, so a collider has the same index as its part in EditParts.
        PartColliders.add(part ? part->getInChildren<Collider>(Inactive::Include) : Ref<Collider>());
    }
    EditParts[1]->setLocalRotation(Quat::identity);
    ActivateStep(0);
    co_await NPhase::Activate();
}

Task<> NPhase3::Deactivate() {
    for (int i = 0; i < PartsHighlighters.size(); ++i) setLit(PartsHighlighters, i, false);
    // A reward cut short by the phase change would stay on the screen.
    thumb->hide();
    Scene->InputModelRotator->ChangeControlType(JMobileInputModelRotator::eControlType::UserInput);
    co_await NPhase::Deactivate();
}

// Changes step in a fixed order: clean up the old step while its index is still held, clear the
// drag total so old movement does not count, pick the new windows, then enter. The windows must be
// chosen before the narration starts, because blinkClose reads them when it ends.
void NPhase3::ActivateStep(int step) {
    if (step < 0 || step > 10) return;
    leaveStep(_currentStep);
    ResetTotalMovement();
    for (int i = 0; i < PartsHighlighters.size(); ++i) setLit(PartsHighlighters, i, false);
    blinkHud_ = entry(StepHuds, step);
    blinkHud2D_ = entry(StepHuds2D, step);
    _currentStep = step;
    SetMenuItem(step);
    // Step 1 holds its windows back: Update opens them after the timed highlights have run.
    if (step >= 2) {
        if (blinkHud_) blinkHud_->Activate();
        if (blinkHud2D_) blinkHud2D_->show();
    }
    if (step >= 1) StartDescription->hide();
    // The four-step offset list starts at step 6, so step 8 shows entry 2 and steps below 6 show
    // none.
    for (int k = 0; k < Sunscene6_10.size(); ++k) Sunscene6_10[k]->setActive(k == step - 6);
    // enterStep may overwrite this zero, with 8 for step 6 and 2 for step 7, so the blur is
    // applied only after it returns.
    blursize = 0;
    enterStep(step);
    setBlur(blursize);
    // Clip numbers run on across steps: 2 to 5 play 4 to 7, and 7 to 10 play 10 to 13. Step 6
    // needs two clips, 8 and 9, and starts them in enterStep, which shifts the offset after it.
    if (step >= 2 && step <= 5) narrateThenBlink({narration(step + 2)});
    if (step >= 7) narrateThenBlink({narration(step + 3)});
}

// Undoes what the step put on screen, and clears the solved flag so that Update takes input again.
// Anything new shown by enterStep or Update needs its counterpart here.
void NPhase3::leaveStep(int step) {
    if (const Ref<JWindowDisplayEffect> window = entry(StepHuds, step)) window->Deactivate();
    setActive(StepHuds2D, step, false);
    setActive(StepDescription, step, false);
    setLit(PartsHighlighters, step, false);
    Next = false;
    for (const Ref<Node>& ui : SubUI) ui->hide();
    StartButton->hide();
    JSoundManager::Instance->StopNarration();
    for (const Tween& blink : _current_button_tween) {
        // Rewinding before the kill returns the button and its word to their starting colours
        // instead of freezing them in mid blink.
        blink.rewind();
        blink.kill();
    }
    _current_button_tween.clear();
    RenderImage->hide();
    switch (step) {
        case 0: sample->hide(); break;
        case 1:
            setActive(StepCompliment, 0, false);
            Plane->hide();
            for (int i = 0; i < AddPartsHighlighters.size(); ++i) setLit(AddPartsHighlighters, i, false);
            break;
        case 2: setActive(StepCompliment, 1, false); break;
        case 3:
        case 5:
            // The pose from before the step: the one cached at wake is the camera's, not the marker's.
            Scene->Pivot->setLocalPosition(pivotPose_.Position);
            Scene->Pivot->setLocalRotation(pivotPose_.Rotation);
            setActive(StepCompliment, step == 3 ? 2 : 5, false);
            break;
        case 4:
            Step4 = false;
            EditParts[8]->setLocalEuler(Vec3::zero);
            DragObject->hide();
            DragPlane->setEnabled(true);
            sampleHud->Deactivate();
            setActive(StepCompliment, 3, false);
            setActive(StepCompliment, 4, false);
            break;
        default:
            for (const List<Ref<Node>>* nodes : {&Movies, &Sunscene6_10, &MovieControllers}) {
                for (const Ref<Node>& node : *nodes) node->hide();
            }
            PopupZoomImage->hide();
            setActive(StepCompliment, 6, false);
            setActive(StepCompliment, 7, false);
            break;
    }
}

void NPhase3::enterStep(int step) {
    switch (step) {
        case 0: Scene->PlayNarrationSound(narration(1)); break;
        case 1:
            // Starts the clock that Update reads for the timed highlights of step 1.
            _uiTimer = Time::unscaledNow();
            Scene->PlayNarrationSound(narration(2));
            _step1_next = _step1_next2 = false;
            EditParts[1]->setLocalRotation(Quat::identity);
            break;
        case 3:
        case 5:
            // Saved before the pivot is tilted, since leaveStep restores this pose when step 3 or
            // 5 ends.
            pivotPose_ = {.Position = Scene->Pivot->localPosition(), .Rotation = Scene->Pivot->localRotation()};
            // The four numbers have a squared length of 0.91, so they must be normalized to form a
            // valid rotation.
            Scene->Pivot->setRotation(Quat(0.1f, -0.3f, 0, 0.9f).normalized());
            break;
        case 4:
            Step4 = false;
            EditParts[8]->setLocalEuler({-10, 0, 0});
            DragObject->show();
            DragPlane->setEnabled(false);
            // Update waits for DragObject to become inactive before the second half of this step
            // begins.
            setLit(PartsHighlighters, 4, true);
            break;
        case 6:
            show(Movies[0], PopupZoomImage);
            blursize = 8;
            narrateThenBlink({narration(8), narration(9)});
            break;
        case 7:
            show(Movies[0], PopupZoomImage);
            blursize = 2;
            break;
        case 8:
            show(Movies[0], PopupZoomImage, SubUI[0]);
            SubUI[1]->hide();
            break;
        case 9:
            show(Movies[1], PopupZoomImage, SubUI[1], Sunscene6_10[3]);
            SubUI[0]->hide();
            break;
        case 10:
            show(Movies[2], PopupZoomImage, MovieControllers[0], StartButton);
            MovieControllers[1]->hide();
            break;
        default: break;
    }
}

void NPhase3::narrateThenBlink(List<String> names) {
    Scene->PlayNarrationAndAction({this, &NPhase3::blinkClose}, names);
}

// Runs when the narration has ended and sets the Close button of each current window blinking. The
// tweens loop forever, so they are kept in a list for leaveStep to stop.
void NPhase3::blinkClose() {
    const Ref<Node> windows[] = {blinkHud_ ? Ref<Node>(blinkHud_->node()) : Ref<Node>(), blinkHud2D_};
    for (const Ref<Node>& window : windows) {
        if (!window) continue;
        if (const Ref<Image> close = JUtil::FindTransformComponent<Image>(window, "Close")) {
            _current_button_tween.add(
                tween::color(close, Color(1, 0, 0, 1), 1).ease(Ease::Linear).loops(Tween::forever, Loop::Yoyo));
            // A dark word on a pale face would sink into the red: it darkens with it, in step, and reads throughout.
            const Ref<Text> word = close->node().getInChildren<Text>();
            // The channel sum tells dark from pale: a grey of 0.2 sums to 0.6 and is darkened,
            // while white sums to 3 and is left alone.
            if (word && word->color.r + word->color.g + word->color.b < 1.5f) {
                _current_button_tween.add(tween::color(word, Color(0, 0, 0, word->color.a), 1)
                                              .ease(Ease::Linear)
                                              .loops(Tween::forever, Loop::Yoyo));
            }
        }
    }
}

void NPhase3::NextStep() {
    // Accepts one advance per second, so a quick double click, or Update asking on successive
    // frames, cannot skip a step.
    if (Time::now() - _stepTimer < 1) return;
    _stepTimer = Time::now();
    if (_currentStep <= 9) ActivateStep(_currentStep + 1);
}

void NPhase3::setBlur(float size) {
    if (Blur) Blur->setFloat("_Size", size);
}

// Busy means open or opening. A window that is closing, or a step without one, lets the step go
// on.
bool NPhase3::windowBusy(int step) const {
    const Ref<JWindowDisplayEffect> window = entry(StepHuds, step);
    return window && (window->IsActivated() || window->IsActivating());
}

void NPhase3::solve(int compliment) {
    // The effect is not awaited, so the praise appears at the same moment. Next then keeps the
    // step from being solved again until leaveStep clears it.
    PlayAnswerEffect(true, thumb);
    showPraise(compliment);
    Next = true;
}

void NPhase3::showPraise(int compliment) {
    const Ref<Node> praise = entry(StepCompliment, compliment);
    if (!praise) return;
    if (const Ref<UiRect> words = JUtil::FindTransformComponent<UiRect>(praise, "Words")) {
        // The first margin seen for each praise is kept and reused, so that repeated calls do not
        // push the words higher each time.
        const Edges foot = praiseFoot_.try_emplace(compliment, words->margin()).first->second;
        Edges margin = foot;
        const Ref<Node> caption = entry(StepHuds2D, _currentStep);
        if (caption && caption->activeInHierarchy()) {
            const Ref<UiRect> area = caption->get<UiRect>();
            // Lifts the words clear of a visible caption: with its bottom at 30 and a height of
            // 100 the margin becomes 142, unless the original is already larger. Without a caption
            // the original margin returns.
            margin.bottom = std::max(foot.bottom, area->margin().bottom + area->height() + 12);
        }
        words->setMargin(margin);
    }
    praise->show();
}

// Feeds each frame's movement along one axis to turn, and reports true once the running total
// passes 360 pixels. The total is kept between separate drags, so several short ones add up.
bool NPhase3::turnByDrag(Ref<Collider> collider, bool vertical, const std::function<void(float)>& turn) {
    const Vec2 movement = CheckUserDrag(collider);
    const float total = vertical ? _totalMovement.y : _totalMovement.x;
    // Movement the wrong way is dropped instead of stored as a debt: after dragging back 50
    // pixels, the full 360 is still to go, not 410.
    if (total <= 0) {
        ResetTotalMovement();
        return false;
    }
    turn(vertical ? movement.y : movement.x);
    return total > 360;
}

void NPhase3::sharpen(int step, float perPixel, int compliment, float solvedSize) {
    // The user has to close the step's caption before dragging has an effect.
    if (entry(StepHuds2D, step)->active()) return;
    RenderImage->show();
    for (const Ref<JAutoRotator>& rotator : Sunscene6_10[step - 6]->getAllInChildren<JAutoRotator>(Inactive::Include)) {
        rotator->setEnabled(true);
    }
    const bool done = turnByDrag({}, true, [&](float dy) {
        EditParts[step]->rotate(Vec3(dy / -3, 0, 0));
        // perPixel is negative, so dragging lowers the blur. Step 6 goes from 8 by 360 / 60 = 6
        // down to 2, and step 7 from 2 by 360 / 180 = 2 down to 0.
        blursize += dy / perPixel;
        setBlur(std::max(blursize, 0.0f));
    });
    if (!done) return;
    solve(compliment);
    if (step == 7) Sunscene6_10[1]->hide();
    // The drag ends slightly beyond 360 pixels, so the blur is set to the exact final size, which
    // for step 6 is also where step 7 starts.
    setBlur(solvedSize);
}

/// A window's confirm button hangs from its border, which shrinks to its middle across the words as the window draws
/// out: the button goes as the drawing out begins, and is back for the next opening.
void NPhase3::keepCloseButtons() {
    const auto keep = [](const Ref<JWindowDisplayEffect>& window) {
        if (!window || !window->node().activeInHierarchy()) return;
        if (const Ref<Node> close = JUtil::FindTransform(window->node(), "Close"))
            close->setActive(!window->IsDeactivating());
    };
    for (const Ref<JWindowDisplayEffect>& window : StepHuds) keep(window);
    keep(sampleHud);
}

void NPhase3::Update() {
    keepCloseButtons();
    const double since = Time::unscaledNow() - _uiTimer;
    switch (_currentStep) {
        case 0:
            if (!JSoundManager::Instance->IsPlayNarration()) NextStep();
            break;
        case 1:
            // Step 1 runs on the clock at first: highlight 0 until 3 seconds, highlight 1 with the
            // additional ones until 11, then the windows and the third clip. The two flags let
            // those open once, though this code runs every frame.
            if (since < 3) {
                if (isLit(PartsHighlighters, 1)) {
                    setLit(PartsHighlighters, 1, false);
                    for (int i = 0; i < AddPartsHighlighters.size(); ++i) setLit(AddPartsHighlighters, i, false);
                }
                setLit(PartsHighlighters, 0, true);
                break;
            }
            if (since < 11) {
                setLit(PartsHighlighters, 0, false);
                if (!isLit(PartsHighlighters, 1)) {
                    setLit(PartsHighlighters, 1, true);
                    for (int i = 0; i < AddPartsHighlighters.size(); ++i) setLit(AddPartsHighlighters, i, true);
                }
                break;
            }
            setLit(PartsHighlighters, 1, false);
            for (int i = 0; i < AddPartsHighlighters.size(); ++i) setLit(AddPartsHighlighters, i, false);
            if (!_step1_next) {
                _step1_next = true;
                setActive(StepHuds2D, 1, true);
            }
            if (!_step1_next2) {
                _step1_next2 = true;
                StepHuds[1]->Activate();
                Scene->PlayNarrationAndAction({this, &NPhase3::blinkClose}, {narration(3)});
            }
            if (windowBusy(1) || Next) break;
            setActive(StepDescription, 1, true);
            setLit(PartsHighlighters, 1, true);
            {
                const Vec2 movement = CheckUserDrag(PartColliders[1]);
                EditParts[1]->rotate(Vec3(0, 0, movement.x * -0.5f));
                // Either direction solves this step, but leftward takes twice the distance. The
                // part turns half a unit per pixel, so 240 pixels give a turn of 120. It tests the
                // signed total itself because turnByDrag accepts one direction only.
                if (_totalMovement.x > 240 || _totalMovement.x < -480) {
                    Plane->show();
                    solve(0);
                    setActive(StepHuds2D, 1, false);
                }
            }
            break;
        case 2:
            if (windowBusy(2)) break;
            setActive(StepDescription, 2, true);
            setLit(PartsHighlighters, 2, true);
            if (Input::mouseDown() && CheckRightTouch(PartColliders[2])) {
                EditParts[2]->setLocalEuler({180, 90, 0});
                Light->intensity = 0.5f;
                // Later clicks set the same pose and light again but must not repeat the reward.
                if (!Next) solve(1);
            }
            break;
        case 3:
            if (windowBusy(3) || Next) break;
            setActive(StepDescription, 3, true);
            setLit(PartsHighlighters, 3, true);
            if (turnByDrag(PartColliders[3], false, [&](float dx) {
                    // The light grows with the drag: 90 pixels add 1, so the 360 needed to solve
                    // the step add about 4.
                    Light->intensity += dx / 90;
                    EditParts[3]->rotate(Vec3(0, 0, dx * -0.5f));
                })) {
                solve(2);
            }
            break;
        case 4:
            if (DragObject->active()) break;
            if (!Step4) {
                Step4 = true;
                sample->show();
                setLit(PartsHighlighters, 8, true);
                sampleHud->Activate();
                // Half the step is done, so the reward is shown without solve: setting Next here
                // would keep the click below from finishing the step.
                PlayAnswerEffect(true, thumb);
                showPraise(3);
            }
            if (sampleHud->IsActivated() || sampleHud->IsActivating()) break;
            if (Input::mouseDown() && CheckRightTouch(PartColliders[8])) {
                EditParts[8]->setLocalEuler(Vec3::zero);
                setActive(StepDescription, 4, true);
                EditParts[4]->show();
                if (!Next) {
                    // The first praise goes before the second takes its place.
                    setActive(StepCompliment, 3, false);
                    solve(4);
                }
            }
            break;
        case 5:
            if (windowBusy(5) || Next) break;
            setActive(StepDescription, 5, true);
            setLit(PartsHighlighters, 5, true);
            if (turnByDrag(PartColliders[5], true, [&](float dy) { EditParts[5]->rotate(Vec3(dy / -3, 0, 0)); })) {
                solve(5);
            }
            break;
        case 6:
            if (!Next) sharpen(6, -60, 6, 2);
            break;
        case 7:
            if (!Next) sharpen(7, -180, 7, 0);
            break;
        case 9:
            if (!StepHuds2D[9]->active() && !Sunscene6_10[3]->active()) NextStep();
            break;
        default: break;
    }
}

// Returns the movement since the last call, not since the press, and adds it to the running total.
// Pressed at x 100, then at 110 and 125, it gives 10 and 15 for a total of 25. Call it once per
// frame. The collider only decides whether a miss sounds; the drag is measured wherever it starts.
Vec2 NPhase3::CheckUserDrag(Ref<Collider> collider) {
    if (Input::mouseDown()) {
        if (collider) CheckRightTouch(collider);
        _touchMovement = Vec2::zero;
        _touchPosition = Input::mousePosition();
        _touchDown = true;
    }
    if (_touchDown && Input::mouseHeld()) _touchMovement = Input::mousePosition() - _touchPosition;
    if (Input::mouseUp()) _touchDown = false;
    const Vec2 movement = _touchMovement;
    _totalMovement += movement;
    _touchMovement = Vec2::zero;
    // Moving the reference point to the current position is what keeps the next result from
    // counting this movement again.
    if (_touchDown) _touchPosition = Input::mousePosition();
    return movement;
}

bool NPhase3::CheckRightTouch(Ref<Collider> collider) {
    const RayHit hit = Physics::raycast(Camera::main()->screenRay(Input::mousePosition()));
    // A click that hits nothing is silent; only hitting a different collider plays the miss sound.
    if (!hit) return false;
    if (hit.collider == collider) return true;
    JSoundManager::Instance->PlayEffect("Menu3C", 1.0f);
    return false;
}

Task<> NPhase3::PlayAnswerEffect(bool correct, Ref<Node> effect) {
    effect->show();
    JSoundManager::Instance->PlayEffect("Positive sfx 5", 1.0f);
    if (!correct) {
        effect->hide();
        co_return;
    }
    const List<Ref<Image>> images = effect->getAllInChildren<Image>(Inactive::Include);
    for (const Ref<Image>& image : images) {
        // Alpha starts at zero so that a replay fades in from nothing. One second in and one out
        // follow, and the node is hidden only after the fade has had its time.
        image->color = Color(1, 1, 1, 0);
        tween::fade(image, 1, 1);
    }
    co_await Scene->WaitForSeconds(1);
    for (const Ref<Image>& image : images) tween::fade(image, 0, 1);
    co_await Scene->WaitForSeconds(1);
    effect->hide();
}

}  // namespace vq::app::e151001044

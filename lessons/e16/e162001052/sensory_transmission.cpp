/*
 * Runs a marker-based lesson of three phases by switching views, info windows and menus on and
 * off. ChangePhase(phase, subscene, force) closes the old view's windows, runs the stop and start
 * hooks, resets the phase and lets NPhase::ChangeSubscene show the new view. The scene's
 * _learningPhase and _subscene hold the current position, and both index lists kept by the phases.
 * Reset hides what ChangeSubscene and the click handlers show, so it has to run before them. The
 * phases are registered and initialized in wake, which fills the window lists and the seen marks
 * that later changes rely on.
 */
#include "lessons/e16/e162001052/sensory_transmission.h"

namespace vq::app::e162001052 {

namespace {

/// Whether a window of the list is fully shown.
bool anyShown(const List<Ref<JWindowDisplayEffect>>& windows) {
    // Empty entries are skipped and an empty list gives false, so a wait on a view without windows
    // ends at once.
    return windows.any([](const Ref<JWindowDisplayEffect>& window) { return window && window->IsActivated(); });
}

// Accepts an empty reference, which lets callers pass optional nodes and empty list entries
// unchecked.
void showIf(Ref<Node> node, bool shown) {
    if (node) node->setActive(shown);
}

/// The popup cards lie on the screen's canvas, outside the view: a window that was never opened keeps its card shown
/// past its own deactivation.
void hidePopups(const List<Ref<JWindowDisplayEffect>>& windows) {
    for (const auto& window : windows)
        if (window && window->ClickPopup) window->ClickPopup->hide();
}

// One false per view, indexed like the views: unseen(5) covers views 0 to 4.
List<bool> unseen(int views) {
    List<bool> checks;
    for (int view = 0; view < views; ++view) checks.add(false);
    return checks;
}

}  // namespace

// Rebuilds HudEffects with one list per entry of Subscenes, so the same index serves for a view
// and its windows.
void NPhase::Initialize(Ref<Node>) {
    HudEffects.clear();
    for (int view = 0; view < Subscenes.size(); ++view) {
        List<Ref<JWindowDisplayEffect>> windows;
        // Inactive::Include matters because a panel may be switched off at this moment, and its
        // windows would be missed.
        if (HudRoots.hasIndex(view) && HudRoots[view])
            for (const auto& window : HudRoots[view]->getAllInChildren<JWindowDisplayEffect>(Inactive::Include))
                windows.add(window);
        // Added even when empty: skipping a view without a panel would shift the lists of all
        // later views.
        HudEffects.add(windows);
    }
}

// Hides the popups, views and menu of the whole phase, but leaves _subsceneChecks alone, so the
// views already seen stay counted.
void NPhase::Reset() {
    Base::Reset();
    for (const auto& windows : HudEffects) hidePopups(windows);
    for (const auto& view : Subscenes) showIf(view, false);
    showIf(MenuSubsceneRoot, false);
}

// Moves RootScale towards its target by 3 per second, about a third of a second from 0 to 1. With
// frames of 0.1 s it goes 0, 0.3, 0.6, 0.9, 1, the last step cut by the clamp.
void NPhase::Update() {
    if (!Root || !Root->active()) return;
    const float step = Time::delta() * 3;
    if (RootScale <= RootTargetScale) {
        RootScale = std::min(RootScale + step, 1.0f);
    } else {
        RootScale = std::max(RootScale - step, 0.0f);
        if (RootScale == 0) Root->hide();
    }
    Root->setLocalScale(Vec3(RootScale, RootScale, RootScale));
}

// Takes on the parent's position and rotation; the scale is left to Update. Root has to be set.
void NPhase::SetParent(Ref<Node> parent) {
    Root->setParent(parent);
    Root->setLocalPosition(Vec3());
    Root->setLocalRotation(Quat());
}

// Hiding switches Root off at once, and Update then returns early. RootScale keeps its value
// meanwhile, so a root that had reached 1 comes back at full size.
void NPhase::SetVisible(bool visible) {
    RootTargetScale = visible ? 1 : 0;
    showIf(Root, visible);
}

// A subscene of -1, meaning no view, or one without a list is ignored.
void NPhase::ActivateHuds(int subscene) {
    if (subscene < 0 || HudEffects.empty() || !HudEffects.hasIndex(subscene)) return;
    for (const auto& window : HudEffects[subscene])
        if (window) window->Activate();
}

Task<> NPhase::DeactivateHuds(int subscene, bool smooth) {
    if (subscene < 0 || HudEffects.empty() || !HudEffects.hasIndex(subscene)) co_return;
    // A list of its own, since the coroutine goes on using it over several frames.
    const auto windows = HudEffects[subscene];
    hidePopups(windows);
    for (const auto& window : windows)
        if (window) window->Deactivate(false, smooth);
    while (anyShown(windows)) co_await nextFrame();
}

// Shows one view and updates the seen marks and the buttons that depend on them. It reads the
// scene's _learningPhase, so it behaves differently before and after ChangePhase calls enter.
Task<> NPhase::ChangeSubscene(int subscene, bool) {
    const int phase = Scene->_learningPhase;
    if (MenuSubsceneRoot && subscene >= 0) {
        MenuSubsceneRoot->show();
        // Views 0 and 1 are the marker guide and the menu or body, so only views from 2 up count
        // as seen. A second visit sets the same entry again and adds nothing.
        if ((phase == 0 || phase == 1) && subscene > 1 && _subsceneChecks.hasIndex(subscene))
            _subsceneChecks[subscene] = true;
        const int seen = int(std::ranges::count(_subsceneChecks, true));
        // Marks fill up by number, not by view: with only views 4 and 5 seen, the count is 2 and
        // marks 0 and 1 show.
        for (int mark = 0; mark < MenuSubsceneSelections.size(); ++mark)
            MenuSubsceneSelections[mark]->setActive(mark < seen);
    }
    for (int view = 0; view < Subscenes.size(); ++view) {
        // With subscene -1 no index matches, and every view is hidden.
        const bool current = view == subscene;
        showIf(Subscenes[view], current);
        if (HudRoots.hasIndex(view)) showIf(HudRoots[view], current || HudAlwayDisplay);
    }
    _subscene = subscene;
    ActivateHuds(subscene);
    const auto marked = [&](int mark) {
        return MenuSubsceneSelections.hasIndex(mark) && MenuSubsceneSelections[mark]->active();
    };
    // Mark 4 is the fifth, so all five organs (views 2 to 6) have been seen. Nothing here hides
    // ButtonNext again; NPhase1::Reset does, before the next view is shown.
    if (phase == 0 && subscene == 1 && marked(4)) ButtonNext->show();
    // Mark 2 is the third: the central, peripheral and brain views have all been opened.
    showIf(ButtonEnd, phase == 1 && marked(2));
    co_return;
}

void NPhase1::Initialize(Ref<Node> tm) {
    NPhase::Initialize(tm);
    // Sized by Menus, which is indexed by view; a view beyond its end would not be counted.
    _subsceneChecks = unseen(Menus.size());
}

// Also runs on each change of view within the phase, so an organ left in its detail state is
// closed again before the next one opens.
void NPhase1::Reset() {
    NPhase::Reset();
    Scene->InputModelRotator->Reset();
    Scene->InputModelRotator->setEnabled(true);
    ButtonNext->hide();
    ShowMenu(ePhase1_SubScene::None);
    EyeAnim->play("up");
    EarAnim->play("join");
    UpperMouth->show();
    Eye_image->hide();
    Nose_highlighter->get<Highlight>()->setEnabled(false);
}

// None is 8, past the last organ view (6), so it matches no menu and hides them all along with
// ButtonBegin.
void NPhase1::ShowMenu(ePhase1_SubScene menu) {
    for (int each = 0; each < Menus.size(); ++each) showIf(Menus[each], each == int(menu));
    showIf(ButtonBegin, menu != ePhase1_SubScene::None);
}

void NPhase2::Initialize(Ref<Node> tm) {
    NPhase::Initialize(tm);
    // One entry for each of the views 0 to 4 of ePhase2_SubScene.
    _subsceneChecks = unseen(5);
}

void NPhase2::Reset() {
    NPhase::Reset();
    hide(des);
    Scene->InputModelRotator->setEnabled(true);
    Scene->InputModelRotator->Reset();
}

void NPhase3::Reset() {
    NPhase::Reset();
    Scene->InputModelRotator->Reset();
    hide(MenuPhase3, Selected);
}

void e162001052_SensoryTrasmission::wake() {
    ArScene::wake();
    // The order has to match eLearningPhase, whose values index _phases in CurrentPhase and
    // ChangePhase.
    setPhases({Phase1, Phase2, Phase3});
    for (const Ref<NPhase> phase : {Ref<NPhase>(Phase1), Ref<NPhase>(Phase2), Ref<NPhase>(Phase3)})
        phase->Initialize(Ref<Node>(node()));
}

void e162001052_SensoryTrasmission::onEnable() {
    ArScene::onEnable();
    StartSceneAsync();
}

void e162001052_SensoryTrasmission::StartSceneAsync() { whenReady({this, &e162001052_SensoryTrasmission::runStart}); }

Task<> e162001052_SensoryTrasmission::runStart() {
    if (PelzoBase::StartScene && StartScene) {
        MainMenu->hide();
        StartScene->color = Color::white;
        show(StartScene);
        co_await WaitForSeconds(3);
        tween::fade(StartScene, 0, 1);
        // As long as the fade, so the image is switched off only once it has faded out.
        co_await WaitForSeconds(1);
        hide(StartScene);
        MainMenu->show();
    }
    // With no current phase, ChangePhase skips the leaving steps and treats the coming phase as
    // changed.
    _learningPhase = -1;
    if (PelzoBase::EnableAR) {
        co_await ChangePhase(int(eLearningPhase::Phase3), int(ePhase3_SubScene::MarkerDetect), true);
        // Has to follow ChangePhase, because StartPhase3 hides the descriptions of all phases.
        SetMarkerDetectDescriptionVisible(0, true);
    } else {
        co_await ChangePhase(int(eLearningPhase::Phase3), int(ePhase3_SubScene::Idle), true);
    }
}

// Leaves the current view and enters another. For example, going back from the ear to the photos
// is (0, 1, false): the windows of view 5 close, the hooks are skipped, then the phase is reset
// and view 1 shown.
Task<> e162001052_SensoryTrasmission::ChangePhase(int phase, int subscene, bool force) {
    stopAllRoutines();
    const bool smooth = !force;
    const bool phaseChanged = phase != _learningPhase;
    if (_learningPhase >= 0) {
        const Ref<NPhase> cur = CurrentPhase();
        // A phase whose panels always stay on keeps its view, unless view 0 is asked for.
        if (!phaseChanged && cur->HudAlwayDisplay && subscene != 0) co_return;
        if (phaseChanged) beginLeaving();
        if (cur->HudAlwayDisplay) _subscene = 1;
        co_await cur->DeactivateHuds(cur->HudAlwayDisplay ? 1 : _subscene, smooth);
    }
    if (phaseChanged || force) {
        // On the first start this is -1, which falls into the hook's default case.
        stopHook(_learningPhase);
        for (int each = 0; each < _phases.size(); ++each) _phases[each].as<NPhase>()->SetVisible(each == phase);
        // Still the phase being left: -1 hides all its views when another phase follows.
        if (_learningPhase >= 0) co_await CurrentPhase()->ChangeSubscene(phaseChanged ? -1 : subscene, smooth);
    }
    enter(phase);
    // A negative phase must stop here, as CurrentPhase would use it as an index.
    if (phase < 0) co_return;
    const Ref<NPhase> next = CurrentPhase();
    if (phaseChanged || force) {
        startHook(phase);
        SetGuiPhaseIndex(next->PhaseIndex(), true);
    }
    // Asking unforced for the view already shown resets nothing.
    if (phaseChanged || force || _subscene != subscene) {
        next->Reset();
        _subscene = subscene;
        co_await next->ChangeSubscene(subscene, smooth);
    }
    if (_learningPhase == int(eLearningPhase::Phase2)) {
        // The body stays on for every view except the marker guide.
        Phase2->Body->setActive(_subscene != 0);
        showIf(Phase2->MarkerDetectDescription, _subscene == 0);
    }
    if (_learningPhase == int(eLearningPhase::Phase1)) {
        // These three organs open without their detail panel.
        const auto view = ePhase1_SubScene(_subscene);
        // ChangeSubscene has just switched this panel on; showDetail brings it back on request.
        if (view == ePhase1_SubScene::Eye || view == ePhase1_SubScene::Tongue || view == ePhase1_SubScene::Nose)
            showIf(Phase1->HudRoots[_subscene], false);
    }
}

void e162001052_SensoryTrasmission::BeginPhase() {
    JSoundManager::Instance->PlayEffect("ButtonClick2", 1);
    // In view 0 the tap only makes its sound.
    if (_subscene != 0) ChangePhase(int(eLearningPhase::Phase3), int(ePhase3_SubScene::Idle), true);
}

// At most one phase's description is shown; a phase of -1 matches none and hides them all.
void e162001052_SensoryTrasmission::SetMarkerDetectDescriptionVisible(int phase, bool visible) {
    for (int each = 0; each < _phases.size(); ++each)
        showIf(_phases[each].as<NPhase>()->MarkerDetectDescription, each == phase && visible);
}

void e162001052_SensoryTrasmission::startHook(int phase) {
    switch (eLearningPhase(phase)) {
        case eLearningPhase::Phase1: return StartPhase1();
        case eLearningPhase::Phase2: return StartPhase2();
        case eLearningPhase::Phase3: return StartPhase3();
        default: return;
    }
}

void e162001052_SensoryTrasmission::stopHook(int phase) {
    switch (eLearningPhase(phase)) {
        case eLearningPhase::Phase1: return StopPhase1();
        case eLearningPhase::Phase2: return StopPhase2();
        case eLearningPhase::Phase3: return StopPhase3();
        default: return;
    }
}

void e162001052_SensoryTrasmission::StartPhase1() {
    Phase1->Reset();
    JUtil::ResetTransform(ContentRoot);
    SetMarkerDetectDescriptionVisible(-1, false);
}

void e162001052_SensoryTrasmission::StopPhase1() {
    Phase1->Reset();
    stopAllRoutines();
}

void e162001052_SensoryTrasmission::StartPhase2() {
    Phase2->Reset();
    // The Reset in ChangePhase hides MenuSubsceneRoot again and ChangeSubscene shows it for view 0
    // or higher, while Buttons stays on until StopPhase2.
    show(Phase2->Buttons, Phase2->MenuSubsceneRoot);
    hide(Phase2->description);
    SetMarkerDetectDescriptionVisible(int(eLearningPhase::Phase2), true);
}

void e162001052_SensoryTrasmission::StopPhase2() {
    Phase2->Reset();
    Phase2->Buttons->hide();
    stopAllRoutines();
}

void e162001052_SensoryTrasmission::StartPhase3() {
    PlayNarrationSound("Science/27/na_27_Marker3");
    // The marker narration is cut off when the timeline's node is on, as the timeline is about to
    // play.
    if (Phase3->PlayableDirector->node().active()) JSoundManager::Instance->StopNarration();
    Phase3->Reset();
    SetMarkerDetectDescriptionVisible(-1, false);
    run(corouine_Phase3());
}

void e162001052_SensoryTrasmission::StopPhase3() {
    // Left mid-way, the timeline would go on while the model shrinks away and keep its caption over the next phase.
    Phase3->PlayableDirector->stop();
    hide(Phase3->Caption);
    Phase3->Reset();
    stopAllRoutines();
}

void e162001052_SensoryTrasmission::OnDetectedMarker(Ref<PelzoObjectTag> tag) {
    if (!attachToMarker(tag)) return;
    if (UICamera) UICamera->fieldOfView = SceneCamera->fieldOfView;
    // The first sight starts the transmission's phase afresh; begun without the marker, another phase stays as it is.
    if (DetectedAfterStart && _learningPhase == int(eLearningPhase::Phase3))
        ArScene::ChangePhase(int(eLearningPhase::Phase3), true);
    // Cleared by the first accepted detection in whichever phase, so later ones no longer restart
    // the phase.
    DetectedAfterStart = false;
    OnDetectMarker_Phase1();
    OnDetectMarker_Phase2();
    // Runs in every phase: it replays the timeline, and the check at the routine's end keeps the
    // menu away while the content is hidden.
    OnDetectMarker_Phase3();
}

void e162001052_SensoryTrasmission::OnLostMarker(Ref<PelzoObjectTag> tag) {
    if (!tag) return;
    if (First_Pos) Pivot->setParent(First_Pos);
    JCacheTransform::Reset(Pivot);
    InputModelRotator->RotatePinch = true;
    InputModelRotator->Reset();
}

void e162001052_SensoryTrasmission::OnDetectMarker_Phase3() {
    SetMarkerDetectDescriptionVisible(-1, false);
    run(corouine_Phase3());
}

Routine e162001052_SensoryTrasmission::corouine_Phase3() {
    Phase3->MenuPhase3->hide();
    co_await nextFrame();
    Phase3->PlayableDirector->play();
    // Rewinds, so that a repeated detection replays from the beginning.
    Phase3->PlayableDirector->setTime(0);
    co_await seconds(float(Phase3->PlayableDirector->duration()));
    // Before the marker is seen the content, and so the timeline, is hidden: the guide to the marker stays alone.
    if (Phase3->PlayableDirector->node().activeInHierarchy()) Phase3->MenuPhase3->show();
}

Task<> e162001052_SensoryTrasmission::openPhoto(int subscene) {
    // Reset does not touch the photos' colours, so an opened organ's card stays black.
    Phase1->Buttons[subscene]->normalColor = Color::black;
    // Awaited because the phase's Reset hides every menu; ShowMenu has to come after it.
    co_await ChangePhase(_learningPhase, subscene, false);
    Phase1->ShowMenu(ePhase1_SubScene(subscene));
    Phase1->Subscenes[int(ePhase1_SubScene::PhotoMenu)]->get<PelzoNarrationAutoPlay>()->AudioName = "";
    // NPhase1::Reset leaves Nose_image as it was, so a visit that ended in the detail would
    // otherwise open with the image still shown.
    if (ePhase1_SubScene(subscene) == ePhase1_SubScene::Nose) OnClickPhase1_Nose_One();
}

// Needs a current view with an entry in HudRoots. The panel is switched on before its windows are
// activated.
void e162001052_SensoryTrasmission::showDetail() {
    showIf(CurrentPhase()->HudRoots[_subscene], true);
    CurrentPhase()->ActivateHuds(_subscene);
}

// Hides the panel without deactivating its windows; DeactivateHuds does that when the view is
// left.
void e162001052_SensoryTrasmission::hideDetail() { showIf(CurrentPhase()->HudRoots[_subscene], false); }

void e162001052_SensoryTrasmission::OnClickPhase1_Eye_One() {
    Phase1->EyeAnim->play("up");
    hideDetail();
}

void e162001052_SensoryTrasmission::OnClickPhase1_Nose_Detail() {
    Phase1->Nose_image->show();
    showDetail();
    Phase1->Nose_highlighter->get<Highlight>()->setEnabled(true);
}

void e162001052_SensoryTrasmission::OnClickPhase1_Nose_One() {
    Phase1->Nose_image->hide();
    hideDetail();
    Phase1->Nose_highlighter->get<Highlight>()->setEnabled(false);
}

void e162001052_SensoryTrasmission::OnClickPhase1_Tongue_Detail() {
    // If the view is left with the mouth open, NPhase1::Reset shows this part again.
    Phase1->UpperMouth->hide();
    showDetail();
}

void e162001052_SensoryTrasmission::OnClickPhase1_Tongue_One() {
    Phase1->UpperMouth->show();
    hideDetail();
}

// The index is a position in the list that Initialize gathered, and a window without a card still
// takes one. Showing card 1 hides the others; an index outside the list hides them all.
void e162001052_SensoryTrasmission::showPopup(ePhase1_SubScene organ, int index) {
    const auto& windows = Phase1->HudEffects[int(organ)];
    for (int each = 0; each < windows.size(); ++each)
        if (windows[each] && windows[each]->ClickPopup) windows[each]->ClickPopup->setActive(each == index);
}

void e162001052_SensoryTrasmission::OnClick_BodyMenu(int subscene) {
    ChangePhase(_learningPhase, subscene, true);
    // Sub and des are ordered brain, central, peripheral, unlike the enum: view 2 maps to 1, 3 to
    // 2 and 4 to 0. Other views have no description and give -1.
    const int view = subscene == int(ePhase2_SubScene::CentralNervous)      ? 1
                     : subscene == int(ePhase2_SubScene::PeripheralNervous) ? 2
                     : subscene == int(ePhase2_SubScene::BrainNervous)      ? 0
                                                                            : -1;
    // Comes after the ChangePhase call because NPhase2::Reset hides every entry of des.
    if (view >= 0) show(Phase2->Sub[view], Phase2->des[view]);
}

}  // namespace vq::app::e162001052

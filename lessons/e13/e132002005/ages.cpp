#include "lessons/e13/e132002005/ages.h"

namespace vq::app::e132002005 {

namespace {

bool within(int value, int size) { return value >= 0 && value < size; }

}  // namespace

void PlayManager_e132002005::wake() {
    isObserveMode = false;
    pmIndex = -1;
    uiMgr = findNode("UIManager")->get<UIManager_e132002005>();
}

void PlayManager_e132002005::SetPMIndex(int idx) {
    if (idx == pmIndex) return;
    ViewMode(false);
    ObserveMode(false);
    HistoryMode(false);
    pmIndex = idx;
    uiMgr->uiIndex = idx;
    lightControl(idx);
    uiMgr->PlayStartMode();
}

void PlayManager_e132002005::ViewMode(bool on) {
    if (pmIndex == -1 || on == isViewMode) return;
    if (within(pmIndex, content.size())) content[pmIndex]->setActive(on);
    isViewMode = on;
    if (on) {
        HistoryMode(false);
        ObserveMode(false);
    }
}

void PlayManager_e132002005::ObserveMode(bool on) {
    if (on == isObserveMode) return;
    observeContent[pmIndex == 3 ? 1 : 0]->setActive(on);
    isObserveMode = on;
    if (on) {
        ViewMode(false);
        HistoryMode(false);
        lightControl(22);
    } else {
        lightControl(pmIndex);
    }
}

void PlayManager_e132002005::HistoryMode(bool on) {
    if (on == isHistoryMode) return;
    historyContent->setActive(on);
    isHistoryMode = on;
    if (!on) return;
    const float places[] = {-1.4f, -0.45f, 0.45f, 1.35f};
    if (within(pmIndex, 4)) historyCircle->setLocalPosition({places[pmIndex], -0.02f, 0});
    ViewMode(false);
    ObserveMode(false);
}

void PlayManager_e132002005::lightControl(int idx) {
    switch (idx) {
        case 0: lightTr->setLocalEuler({16, -7, 30}); break;
        case 1:
        case 2: lightTr->setLocalEuler({5, -4, -16}); break;
        case 3: lightTr->setLocalEuler({23.4f, -10, -18}); break;
        case 22: lightTr->setLocalEuler({56, -28, -30}); break;
        default: break;
    }
}

void ObjectManager_e132002005::wake() {
    viewportDefault = Vec3(0, 60, 0);
    anchorName = "CamCenter";
    centreName = "CamCenter";
    speed = 320;
    awayZeroesPosition = true;
    backTurns = false;
    minScale = 0.5f;
    maxScale = 2;
    deltaScale = 0.04f;
    ModelFollower::wake();
}

void ObjectManager_e132002005::onDisable() {
    node().setLocalPosition(trackerScript && trackerScript->markerfindFlag ? viewportDefault : Vec3::zero);
    node().setLocalRotation(Quat::identity);
    node().setLocalScale(Vec3::one);
}

PlayManager_e132002005& UIManager_e132002005::play() const {
    return *findNode("PlayManager")->get<PlayManager_e132002005>();
}

void UIManager_e132002005::PlayStartMode() {
    if (touchGuide->active()) touchGuide->hide();
    if (progress->active()) progress->hide();
    if (!eventMode->active()) eventMode->show();
    SetInfoTexture();
    SetEventModeType(uiIndex >= 2 ? 3 : 2);
    isViewMode = false;
    OnClickViewButton();
}

void UIManager_e132002005::SetInfoTexture() {
    if (within(uiIndex, infoTextures.size())) infoImg->texture = infoTextures[uiIndex];
    SetInfo2Texture(uiIndex);
}

void UIManager_e132002005::SetInfo2Texture(int idx) {
    if (within(idx, info2Textures.size())) info2Img->texture = info2Textures[idx];
    ShowlInfo(false);
}

void UIManager_e132002005::ShowlInfo(bool on) {
    infoImg->node().setActive(on);
    info2Img->node().setActive(!on);
}

void UIManager_e132002005::SetEventModeType(int type) {
    if (type == eventModeType || (type != 2 && type != 3)) return;
    const bool three = type == 3;
    eventMode->get<RawImage>()->texture = eventModeBGTextures[three ? 1 : 0];
    UiRect& panel = UiRect::of(*eventMode);
    panel.setAnchoredPosition(three ? Vec2(-70, -325) : Vec2(-70, -279));
    panel.setSizeDelta(three ? Vec2(161, 482) : Vec2(161, 321));
    eventButtons[2]->node().setActive(three);
    eventModeType = type;
}

void UIManager_e132002005::OnClickViewButton() {
    if (isViewMode) return;
    if (isHistoryMode) SetInfo2Texture(uiIndex);
    SetEventMode(true, false, false);
}

void UIManager_e132002005::OnClickHistoryButton() {
    if (isHistoryMode) return;
    SetInfo2Texture(4);
    SetEventMode(false, true, false);
}

void UIManager_e132002005::OnClickObserveButton() {
    if (isObserveMode) return;
    if (isHistoryMode) SetInfo2Texture(uiIndex);
    SetEventMode(false, false, true);
}

void UIManager_e132002005::SetEventMode(bool view, bool history, bool observe) {
    if (view) {
        play().ViewMode(true);
        SetGuideImage(2);
        if (!isGuideOpenFlag) OnClickGuideButton();
    } else if (history) {
        play().HistoryMode(true);
        SetGuideImage(1);
        if (!isGuideOpenFlag) OnClickGuideButton();
    } else {
        play().ObserveMode(true);
        SetGuideImage(2);
        if (isGuideOpenFlag) OnClickGuideButton();
    }
    isViewMode = view;
    isHistoryMode = history;
    isObserveMode = observe;
    SetEventButtonSprite();
    if (touchGuide->active()) touchGuide->hide();
}

void UIManager_e132002005::SetEventButtonSprite() {
    eventButtons[0]->setSprite(eventButtonSprites[isViewMode ? 1 : 0]);
    eventButtons[1]->setSprite(eventButtonSprites[isHistoryMode ? 3 : 2]);
    eventButtons[2]->setSprite(eventButtonSprites[!isViewMode && !isHistoryMode ? 5 : 4]);
}

void UIManager_e132002005::OffHistoryGuide() {
    if (isHistoryMode) SetInfo2Texture(uiIndex);
}

void UIManager_e132002005::SetGuideImage(int idx) {
    if (within(idx, guideTextures.size())) guideImg->texture = guideTextures[idx];
}

void UIManager_e132002005::OnClickGuideButton() {
    isGuideOpenFlag = !isGuideOpenFlag;
    guideButton->setSprite(guideButtonSprites[isGuideOpenFlag ? 0 : 1]);
    guideImg->node().setActive(isGuideOpenFlag);
}

void UIManager_e132002005::CtrlGuideOpen(bool open) {
    if (open != isGuideOpenFlag) OnClickGuideButton();
}

void AnimationManager_e132002005::wake() { audio = findNode("UIManager")->get<AudioSource>(); }

void AnimationManager_e132002005::start() {
    uiMgr = findNode("UIManager")->get<UIManager_e132002005>();
    placeAll(orignPos, ex_orignPos);
}

void AnimationManager_e132002005::placeAll(const List<Vec3>& scenes, const List<Vec3>& labels) {
    for (int each = 0; each < ani.size(); ++each) {
        if (scenes.hasIndex(each)) ani[each]->setLocalPosition(scenes[each]);
    }
    for (int each = 0; each < explane.size(); ++each) {
        if (labels.hasIndex(each)) explane[each]->setLocalPosition(labels[each]);
    }
}

void AnimationManager_e132002005::PlayAudio() {
    if (audio && audioClip.hasIndex(aniIdx)) {
        audio->setClip(audioClip[aniIdx]);
        audio->play();
    }
}

void AnimationManager_e132002005::onEnable() {
    aniIdx = 0;
    if (index != 2) PlayAudio();
    if (!ani.empty()) ani[0]->show();
    callLater("PlayAni", aniPlayTime);
}

void AnimationManager_e132002005::PlayAni() {
    ani[aniIdx]->hide();
    ++aniIdx;
    if (aniIdx < ani.size()) {
        ani[aniIdx]->show();
        PlayAudio();
        callLater("PlayAni", aniPlayTime);
        return;
    }
    ShowLast();
}

void AnimationManager_e132002005::ShowLast() {
    show(ani);
    placeAll(lastPos, ex_lastPos);
    if (audio) audio->stop();
    cancelCalls("PlayAni");
    uiMgr->CtrlGuideOpen(true);
    uiMgr->ShowlInfo(true);
}

void AnimationManager_e132002005::onDisable() {
    if (audio) audio->stop();
    cancelAllCalls();
    for (int each = 0; each < ani.size(); ++each) {
        if (!ani[each]->active()) continue;
        if (explane.hasIndex(each) && ex_orignPos.hasIndex(each)) explane[each]->setLocalPosition(ex_orignPos[each]);
        ani[each]->hide();
        if (orignPos.hasIndex(each)) ani[each]->setLocalPosition(orignPos[each]);
    }
}

void AnimationManager_e132002005::lateUpdate() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    struct Seen {
        Ref<Text3D> label;
        float distance;
    };
    List<Seen> seen;
    for (const Ref<Node>& each : explane) {
        const Ref<Text3D> label = each ? each->get<Text3D>() : Ref<Text3D>();
        if (label && each->activeInHierarchy())
            seen.add({label, (each->position() - camera->node().position()).length()});
    }
    // The pots stand in a row, and the model turns every way: seen along the row or from above, their labels would lie
    // on each other, and a model turned or zoomed before the camera takes some past the screen's edge. The label of the
    // nearer pot stays, and a label shows only wholly on the screen.
    seen.sort([](const Seen& a, const Seen& b) { return a.distance < b.distance; });
    const Rect screen = camera->pixelRect();
    List<Rect> kept;
    for (const Seen& each : seen) {
        const Rect area = each.label->screenArea(*camera);
        const bool shown = screen.intersection(area) == area && std::ranges::none_of(kept, [&](Rect other) {
                               const Rect both = area.intersection(other);
                               return both.width > 1 && both.height > 1;
                           });
        if (shown) kept.add(area);
        each.label->setEnabled(shown);
    }
}

void BrannokTrackableEventHandler_e132002005::OnTrackingFound() {
    stopAlarmAndHideMarkerless();
    findNode("PlayManager")->get<PlayManager_e132002005>()->SetPMIndex(index);
    markFound();
}

void BrannokTrackableEventHandler_e132002005::OnTrackingLost() { markLost(); }

}  // namespace vq::app::e132002005

/*
 * Runs a lesson in which a found page opens a start page, whose button brings up a 3D tool. A
 * found page puts its number in contentIndex and resets pmIndex to -1; the start button then
 * copies contentIndex into pmIndex. The tools are not told of this: each compares its own index
 * with pmIndex in update, and shows itself or hides and resets there. The event button works the
 * other way, through a direct call to the tool that is shown.
 */
#include "lessons/e13/e132002003/tools.h"

namespace vq::app::e132002003 {

void UIManager_e132002003::findManagers() {
    contentIndex = -1;
    pmIndex = -1;
    audio = node().get<AudioSource>();
    // Emptied first, so that a second call does not list the tools twice.
    objMgrs.clear();
    for (Ref<Node> each : objManagers) objMgrs.add(each->get<ObjectManager_e132002003>());
}

void UIManager_e132002003::MarkerTrackableMode(int i) {
    // The same page found again ends here, so a started tool keeps running after its page was lost
    // for a while.
    if (i == contentIndex) return;
    contentIndex = i;
    // The tool shown until now stops matching, and its own update puts it away together with its
    // event.
    pmIndex = -1;
    if (startPageTextures.hasIndex(i)) startPage->texture = startPageTextures[i];
    if (startButtonTextures.hasIndex(i)) startButton->texture = startButtonTextures[i];
    if (startButtonOutLineTextures.hasIndex(i)) startButtonOutLine->texture = startButtonOutLineTextures[i];
    hide(eventMode, touchGuide, progress);
    startPage->node().show();
    SetGuideImage(0);
    ShowGuide(true);
    ShowInfo(false);
    eventButton->setSprite(eventButtonSprites[0]);
    isEventMode = false;
    // Called only while the guide is closed, the toggle can only open it, and flag, sprite and
    // picture stay in step.
    if (!isGuideOpenFlag) OnClickGuideButton();
    audio->stop();
    // Pages 0 and 2 share clip 1, page 1 takes clip 0 and page 3 clip 2; any other number keeps
    // the clip set before.
    const int sounds[] = {1, 0, 1, 2};
    if (i >= 0 && i < 4 && audioClip.hasIndex(sounds[i])) audio->setClip(audioClip[sounds[i]]);
}

void UIManager_e132002003::OnClickStartButton() {
    // Pressed before any page was found there is no content to start.
    if (contentIndex < 0) return;
    startPage->node().hide();
    eventMode->show();
    ShowGuide(false);
    SetGuideImage(1);
    pmIndex = contentIndex;
    if (isGuideOpenFlag) OnClickGuideButton();
    SetInfolImage();
    if (isInfoDetailOpenFlag) OnClickInfoDetailButton();
    ShowInfo(true);
}

void UIManager_e132002003::OnClickEventButton() {
    if (isEventMode) {
        eventButton->setSprite(eventButtonSprites[0]);
        audio->stop();
    } else {
        eventButton->setSprite(eventButtonSprites[1]);
        audio->play();
    }
    // Flipped before the call, so the tool gets the new state: the first press passes true.
    isEventMode = !isEventMode;
    OnOffEvent(isEventMode);
}

void UIManager_e132002003::OnOffEvent(bool on) {
    for (Ref<ObjectManager_e132002003> each : objMgrs) {
        // The first shown tool alone gets the event; with none shown, the call changes nothing.
        if (!each->isShow) continue;
        each->OnOffEvent(on);
        return;
    }
}

void UIManager_e132002003::OnClickGuideButton() {
    isGuideOpenFlag = !isGuideOpenFlag;
    guideButton->setSprite(guideButtonSprites[isGuideOpenFlag ? 0 : 1]);
    guideImage->node().setActive(isGuideOpenFlag);
}

void UIManager_e132002003::OnClickInfoDetailButton() {
    isInfoDetailOpenFlag = !isInfoDetailOpenFlag;
    infoDetatilBtn->setSprite(infoDetailButtonSprites[isInfoDetailOpenFlag ? 0 : 1]);
    infoDetailImg->node().setActive(isInfoDetailOpenFlag);
}

void UIManager_e132002003::SetGuideImage(int code) {
    if (code == 0 && guideTextures_Start.hasIndex(contentIndex))
        guideImage->texture = guideTextures_Start[contentIndex];
    if (code == 1) guideImage->texture = guideDefault;
}

void UIManager_e132002003::SetInfolImage() {
    if (infoTextures.hasIndex(contentIndex)) infoImg->texture = infoTextures[contentIndex];
    if (infoDetailTextures.hasIndex(contentIndex)) infoDetailImg->texture = infoDetailTextures[contentIndex];
}

void ObjectManager_e132002003::wake() {
    anchorName = "CenterPos";
    centreName = "CenterPos";
    speed = 320;
    backTurns = false;
    minScale = 0.5f;
    maxScale = 1.22f;
    deltaScale = 0.04f;
    ModelFollower::wake();
}

void ObjectManager_e132002003::start() {
    uiMgr = findNode("UIManager")->get<UIManager_e132002003>();
    contentObj = node().child(0);
    viewportDefault = Vec3::zero;
    centerPos = Vec3(0, -70, 300);
    mDefaultScale = node().localScale();
    OnOffEvent(false);
}

void ObjectManager_e132002003::OnOffEvent(bool on) {
    if (contentAni) contentAni->play(on ? "Once01" : "Stay01");
    // Particles take precedence: with isUsedParticle set, eventObj is left as it is.
    if (isUsedParticle) {
        for (Ref<Particles> each : particles) each->node().setActive(on);
    } else if (eventObj) {
        eventObj->setActive(on);
    }
    isEventMode = on;
}

void ObjectManager_e132002003::update() {
    if (index == uiMgr->pmIndex) {
        if (!isShow) {
            anchor->setLocalPosition(centerPos);
            contentObj->show();
            isShow = true;
        }
        MoveCtrl();
        TouchCtrl();
        return;
    }
    // A tool already put away stops here, so the reset below runs once per hiding.
    if (!isShow) return;
    contentObj->hide();
    OnOffEvent(false);
    isShow = false;
    Node& pivot = *node().parent();
    // Detached before it is zeroed, so the next showing does not start from the parent or pose of
    // the last one.
    pivot.setParent({});
    pivot.setPosition(Vec3::zero);
    pivot.setEuler(Vec3::zero);
    node().setLocalPosition(viewportDefault);
    node().setLocalEuler(Vec3::zero);
    node().setLocalScale(mDefaultScale);
    isSetCenterMode = false;
    isSetBackMarkerMode = false;
}

void BrannokTrackableEventHandler_e132002003::OnTrackingFound() {
    stopAlarmAndHideMarkerless();
    // The cast is unchecked: btnMgr must be this lesson's UIManager_e132002003.
    static_cast<UIManager_e132002003&>(*btnMgr).MarkerTrackableMode(index);
    markFound();
}

void BrannokTrackableEventHandler_e132002003::OnTrackingLost() { markLost(); }

}  // namespace vq::app::e132002003

/*
 * Links a found marker to its instrument's model, sounds, pictures and spectrum bars.
 * OnTrackingFound sets the play manager's current index, and each model compares its own index
 * with it in update to show or reset itself. A string instrument's marker first runs an opening:
 * the string models play Open together, OpeningFinish later sends all but the current one out, and
 * the current model's update ends it through OffIsOpeningMode. Markers found or lost meanwhile
 * leave the current instrument alone. The end of a recording is polled in the play manager's
 * update.
 */
#include "lessons/e13/e132001005/instruments.h"

namespace vq::app::e132001005 {

namespace {

constexpr float openingSeconds = 3;
constexpr float barStep = 5, barLow = 0.2f, barHigh = 2;

/// The spectrum's band and prepared clip by marker index.
struct Band {
    int soundRange;
    bool isChordophones;
    const char* scaleClip;  // empty: unchanged
    bool ggnuri;
};

// Rows stand in marker index order, 0 to 4, because onEnable looks them up by pmIndex; a row put
// in between shifts those after it.
constexpr Band bands[] = {
    {128, false, "", false},
    {64, false, "", false},
    {256, true, "ScaleSpectrum_Violin", false},
    {1024, true, "ScaleSpectrum_Cello", false},
    {64, false, "", true},
};

}  // namespace

void PlayManager_e132001005::start() {
    pmIndex = -1;
    uiMgr = findNode("UIManager")->get<UIManager_e132001005>();
    audioSource = Camera::main()->node().get<AudioSource>();
    objMgrs.clear();
    for (Ref<Node> each : objs) objMgrs.add(each->get<ObjectManager_e132001005>());
}

void PlayManager_e132001005::SetPMIndex(int idx) {
    // A finish still due from an earlier opening would send models out under the new index. For
    // the same reason the index must be set before OpeningMode is called, or this would cancel the
    // new opening's finish.
    cancelCalls("OpeningFinish");
    pmIndex = idx;
    SetPlayAni(1);
    audioSource->stop();
}

void PlayManager_e132001005::SetPlayAni(int code) {
    // PlayObjectAni stops the clip player first, so letting it through here would cut Open or Out
    // short.
    if (isOpeningMode) return;
    for (Ref<ObjectManager_e132001005> each : objMgrs) {
        if (each->index == pmIndex) each->PlayObjectAni(code);
    }
}

void PlayManager_e132001005::playRecording(const List<Shared<AudioClip>>& clips, int clip, bool isScale) {
    if (pmIndex < 0 || pmIndex > 5 || !clips.hasIndex(pmIndex)) return;
    audioSource->stop();
    audioSource->setClip(clips[pmIndex]);
    audioSource->play();
    isEventMode = true;
    SetPlayAni(clip);
    // Showing comes before Init: onEnable picks the band, and Init reads the isChordophones and
    // clip name set there.
    musicSpectrum->show();
    musicSpectrum->get<MusicSpectrum_e132001005>()->Init(isScale);
}

void PlayManager_e132001005::update() {
    // A recording that ran out and one cut off by StopAudio or SetPMIndex both end here, so those
    // two need only stop the source. Clearing isEventMode makes the clean-up run once per
    // recording.
    if (!isEventMode || audioSource->isPlaying()) return;
    uiMgr->SetEventButtonSprite(false, false);
    uiMgr->isPlayScale = false;
    uiMgr->isPlayMusic = false;
    SetPlayAni(1);
    isEventMode = false;
    musicSpectrum->hide();
}

void PlayManager_e132001005::OpeningMode() {
    isOpeningMode = true;
    for (Ref<ObjectManager_e132001005> each : objMgrs) {
        if (each->isChordophones) each->OpeningModeCtrl(true);
    }
    callLater("OpeningFinish", openingSeconds);
}

void PlayManager_e132001005::OpeningFinish() {
    for (Ref<ObjectManager_e132001005> each : objMgrs) {
        if (each->isChordophones) each->OpeningModeCtrl(false);
    }
}

void PlayManager_e132001005::OffIsOpeningMode() {
    isOpeningMode = false;
    uiMgr->ShowInfo2(false);
    uiMgr->PlayingMode();
}

void ObjectManager_e132001005::start() {
    playMgr = findNode("PlayManager")->get<PlayManager_e132001005>();
    contentObj = node().child(0);
    contentAni = contentObj->get<ClipPlayer>();
    mDefaultScale = node().localScale();
    minScale = 0.5f;
    // The upper limit moves with the model's own x scale, 4 for a model at 1, while the lower one
    // is 0.5 for every model.
    maxScale = mDefaultScale.x + 3;
    deltaScale = 0.04f;
}

void ObjectManager_e132001005::PlayObjectAni(int code) {
    contentAni->stop();
    const char* const clips[] = {"Stay01", "Stay02", "Stay03"};
    // 1 is the clip at rest, 2 goes with the music and 3 with the scale; any other code just
    // leaves the model stopped.
    if (code >= 1 && code <= 3) contentAni->play(clips[code - 1]);
}

void ObjectManager_e132001005::OpeningModeCtrl(bool open) {
    if (!open) {
        if (index != playMgr->pmIndex) contentAni->play("Out");
        // On a model this flag means the opening is ending, unlike the manager's flag, which
        // covers the whole opening. It tells update to wait for Out, or for Open on the current
        // model.
        isOpeningMode = true;
        return;
    }
    Node& pivot = *node().parent();
    pivot.setParent(centre);
    pivot.setLocalPosition(Vec3::zero);
    pivot.setLocalRotation(Quat::identity);
    node().setLocalPosition(openingPos);
    node().setLocalEuler(openingRot);
    node().setLocalScale(mDefaultScale);
    // With both flags down, update leaves the models that are not current in view; either one set
    // would let it hide them during the opening.
    isShow = false;
    isOpeningMode = false;
    contentObj->show();
    contentAni->play("Open");
}

void ObjectManager_e132001005::hideAndReset() {
    contentObj->hide();
    isShow = false;
    Node& pivot = *node().parent();
    pivot.setParent({});
    pivot.setPosition(Vec3::zero);
    pivot.setRotation(Quat::identity);
    node().setLocalPosition(vDefaultPos);
    node().setLocalEuler(vDefaultRot);
    node().setLocalScale(mDefaultScale);
}

void ObjectManager_e132001005::update() {
    if (index != playMgr->pmIndex) {
        if (isOpeningMode) {
            if (contentAni->isPlaying("Out")) return;
            isOpeningMode = false;
            hideAndReset();
        } else if (isShow) {
            hideAndReset();
        }
        return;
    }
    // The flag rises after three seconds, so the opening lasts as long as the longer of that delay
    // and the Open clip. Only the current model gets here, so a marker that starts the opening
    // needs a model that takes part in it.
    if (isOpeningMode && !contentAni->isPlaying("Open")) {
        isOpeningMode = false;
        // Takes back what OnTrackingFound set, since OnTrackingLost ignores a loss during the
        // opening.
        trackerScript->target_lost = true;
        trackerScript->findFlag = false;
        isSetCenterMode = false;
        isSetBackMarkerMode = false;
        node().setLocalEuler(vDefaultRot);
        playMgr->OffIsOpeningMode();
    }
    if (playMgr->isOpeningMode) return;
    if (!isShow) {
        contentObj->show();
        anchor->setLocalPosition(centerPos);
        isShow = true;
    }
    MoveCtrl();
    TouchCtrl();
}

PlayManager_e132001005& UIManager_e132001005::play() const { return static_cast<PlayManager_e132001005&>(*playMgr); }

void UIManager_e132001005::SetEventButtonSprite(bool scaleOn, bool musicOn) {
    // Sprites 0 and 1 are the two buttons at rest, 2 and 3 the same buttons lit: with the scale
    // on, the first shows 2 and the second 1.
    eventButtons[0]->setSprite(eventButtonSprites[scaleOn ? 2 : 0]);
    eventButtons[1]->setSprite(eventButtonSprites[musicOn ? 3 : 1]);
}

void UIManager_e132001005::OnClickPlayScaleSound() {
    if (isPlayScale) {
        play().StopAudio();
        return;
    }
    SetEventButtonSprite(true, false);
    play().PlayScaleAudio();
    isPlayScale = true;
    isPlayMusic = false;
}

void UIManager_e132001005::OnClickPlayMusicSound() {
    if (isPlayMusic) {
        play().StopAudio();
        return;
    }
    SetEventButtonSprite(false, true);
    play().PlayMusicAudio();
    isPlayScale = false;
    isPlayMusic = true;
}

void UIManager_e132001005::OnClickGuideButton() {
    isGuideOpenFlag = !isGuideOpenFlag;
    guideButton->setSprite(guideButtonSprites[isGuideOpenFlag ? 1 : 0]);
    guidImg->node().setActive(isGuideOpenFlag);
}

void UIManager_e132001005::ShowInfo2(bool on) {
    info2->setActive(on);
    infoImg->node().setActive(!on);
}

void UIManager_e132001005::SetInfo2(int i) {
    if (info2Textures.hasIndex(i)) info2->get<RawImage>()->texture = info2Textures[i];
}

void UIManager_e132001005::SetGuidImage(int i) {
    if (infoTextures.hasIndex(i)) infoImg->texture = infoTextures[i];
    if (guidTextures.hasIndex(i)) guidImg->texture = guidTextures[i];
}

void UIManager_e132001005::PlayingMode() {
    if (touchGuide->active()) touchGuide->hide();
    // The click handler toggles, so it is called only while the guide is closed; otherwise it
    // would close it.
    if (!isGuideOpenFlag) OnClickGuideButton();
    if (isPlayingMode) return;
    eventMode->show();
    progress->hide();
    isPlayingMode = true;
}

void UIManager_e132001005::OpeningMode() {
    hide(eventMode, progress, touchGuide);
    if (!isGuideOpenFlag) OnClickGuideButton();
    isPlayingMode = false;
}

void MusicSpectrum_e132001005::Init(bool scaleMode) {
    anim->stop();
    isScaleMode = scaleMode;
    if (isChordophones && isScaleMode) anim->play(scaleSpectrumAniName);
}

void MusicSpectrum_e132001005::onEnable() {
    const int k = playMgr->pmIndex;
    if (k < 0 || k >= int(std::size(bands))) return;  // an instrument beyond the table keeps the last band
    const Band& band = bands[k];
    soundRange = band.soundRange;
    isChordophones = band.isChordophones;
    if (*band.scaleClip) scaleSpectrumAniName = band.scaleClip;
    ggnuriImg->setActive(band.ggnuri);
}

void MusicSpectrum_e132001005::update() {
    // The prepared clip moves the bars here, and writing their scales as well would work against
    // it.
    if (isChordophones && isScaleMode) return;
    const List<float> values = AudioListener::spectrum(soundRange);
    // Only as many bars as there are values: a range smaller than the bars leaves the rest standing.
    const int bars = std::min(Sticks.size(), values.size());
    for (int i = 0; i < bars; ++i) {
        Node& stick = *Sticks[i];
        // A value of 0 gives the lowest bar, 0.2; 0.01 gives 0.5; from 0.06 upwards the bar stays
        // at 2.
        const float height = std::clamp(values[i] * 30 + 0.2f, barLow, barHigh);
        const Vec3 scale = stick.localScale();
        const float y = scale.y + std::clamp(height - scale.y, -barStep, barStep);
        stick.setLocalScale({scale.x, y, 0});
    }
}

void BrannokTrackableEventHandler_e132001005::OnTrackingFound() {
    auto& play = static_cast<PlayManager_e132001005&>(*playMgr);
    auto& ui = static_cast<UIManager_e132001005&>(*btnMgr);
    stopAlarmAndHideMarkerless();
    if (play.isOpeningMode) return;
    target_lost = false;
    findFlag = true;
    // Finding the current instrument's marker again only renews the tracking flags; its opening
    // does not replay and a running recording goes on.
    if (index == play.GetPMIndex()) return;
    play.SetPMIndex(index);
    ui.SetEventButtonSprite(false, false);
    if (isChordophones) {
        ui.SetInfo2(index);
        ui.ShowInfo2(true);
        ui.OpeningMode();
        play.OpeningMode();
    } else {
        ui.ShowInfo2(false);
        ui.PlayingMode();
    }
    ui.SetGuidImage(index);
}

void BrannokTrackableEventHandler_e132001005::OnTrackingLost() {
    if (static_cast<PlayManager_e132001005&>(*playMgr).isOpeningMode) return;
    // The current index is kept, so losing the marker does not by itself hide the model.
    target_lost = true;
    findFlag = false;
    ButtonManager::kept().mIsMarkerlessOn = false;
}

}  // namespace vq::app::e132001005

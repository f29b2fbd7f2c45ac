/*
 * Moves the pupil between a start and two stages and runs each stage's story as coroutines that
 * wait on frames, timers and the audio source. StoryManager hides the menu and teleports, and its
 * arrival callback shows the stage's panel and calls Play. In MarkerStory01 the narrated flight
 * ends at level 0, and from then on clicks drive it: a level button moves the camera, arrival
 * swaps the buttons, and opened pictures are ticked off in ToSeeContent.
 */
#include "lessons/e16/e161001016/stage_travel.h"

namespace vq::app::e161001016 {

namespace {

constexpr float levelHeight = 83.333336f;  // units between two levels; level 3 lies at the top of the flight
constexpr float flightHeight = 250;

/// Plays the clip with its text and the panel, until the source falls silent; then the panel goes.
Routine speak(Ref<AudioSource> source, Ref<CanvasGroup> panel, Ref<Text> line, Shared<AudioClip> clip, String text,
              bool shown) {
    source->setClip(clip);
    source->play();
    line->setText(text);
    // With shown false the panel isn't raised, yet the closing fade runs either way. Stopping the
    // source elsewhere, as ViewAllContent does, also ends the wait below.
    if (shown) tween::fade(panel, 1, panelFadeSeconds);
    while (source->isPlaying()) co_await nextFrame();
    tween::fade(panel, 0, panelFadeSeconds);
}

void hideGroup(CanvasGroup& group) {
    group.setAlpha(0);
    group.interactable = false;
    group.blocksRaycasts = false;
}

void enableAll(const List<Ref<Collider>>& colliders, bool enabled) {
    for (const Ref<Collider>& collider : colliders) collider->setEnabled(enabled);
}

}  // namespace

// ---- picture buttons, gauge, collider switch

void ImageShowBtn::enableButton(bool enabled) { enableAll(buttonCollider, enabled); }

void ImageShowBtn::Show() {
    fadePanel(*buttonGroup, true);
    enableButton(true);
    isOver = false;
}

void ImageShowBtn::Hide() {
    // The arrow may still be blinking from OnClickImageBtn, and both tweens would pull at the same
    // alpha. The picture itself is left as it is.
    tween::kill(imageArrowGroup);
    tween::fade(imageArrowGroup, 0, panelFadeSeconds);
    fadePanel(*buttonGroup, false);
    enableButton(false);
}

void ImageShowBtn::ReSetHide() {
    tween::fade(imageGroup, 0, panelFadeSeconds);
    tween::fade(imageArrowGroup, 0, panelFadeSeconds);
    fadePanel(*buttonGroup, false);
    enableButton(false);
}

void ImageShowBtn::OnClickImageBtn() {
    tween::fade(imageGroup, 1, panelFadeSeconds);
    tween::fade(imageArrowGroup, 1, 1).loops(5, Loop::Yoyo);
    fadePanel(*buttonGroup, false);
}

void ImageShowBtn::ImageHide() {
    imageGroup->setAlpha(0);
    imageArrowGroup->setAlpha(0);
}

void ImageShowBtn::update() {
    if (ItemRect) ItemRect->setAnchoredPosition(Vec2::zero);
}

void DepthWaterArrow::update() {
    // t is 0 at camStartPoint and 1 at camEndPoint, which must differ because Scale divides by
    // their distance. A third of the way up a bar 450 high, the arrow stands at 150 and the item
    // at about 0.67 of full size.
    const float t = Scale(camTransform->position().y, camStartPoint, camEndPoint, 0, 1);
    WaterDepthArrow->setAnchoredPosition({-60, t * rectHeight});
    ViewItemRect->node().setLocalScale(Vec3::one * (0.5f + 0.5f * t));
}

void ColliderAutoEnable::update() {
    if (!objectCollider) objectCollider = node().get<Collider>();
    objectCollider->setEnabled(canvasGroup->interactable);
}

// ---- a stage's story

void MarkerStory01::Play() {
    // Read before ContentReset, which sets the camera to this value; the other way round, the
    // camera would first jump to the last play's start.
    _camStartPos = cameraTransform->position();
    CurrentCoroutine.stop();
    ContentReset();
    CurrentCoroutine.start(*this, ContentPlay());
}

void MarkerStory01::Stop() {
    CurrentCoroutine.stop();
    // WaitAudioPlay is started with run, outside CurrentCoroutine, so stopping the slot alone
    // would let the closing narration still come.
    stopAllRoutines();
    source->stop();
    // A level move or the flight still under way would carry the camera off again after the reset.
    tween::kill(cameraTransform);
    ContentReset();
}

void MarkerStory01::ContentReset() {
    cameraTransform->setPosition(_camStartPos);
    hideGroup(*DepthRectGroup);
    enableAll(depthBtn, false);
    for (const Ref<ImageShowBtn>& button : imageShowBtns) button->ReSetHide();
    for (bool& seen : ToSeeContent) seen = false;
    hideGroup(*ViewAllBtnGroup);
    ViewAllImageGroup->setAlpha(0);
    ArrowTarget->hide();
}

Routine MarkerStory01::ContentPlay() {
    one = false;
    ViewItmeObject->show();
    co_await nextFrame();
    tween::fade(DepthRectGroup, 1, panelFadeSeconds);
    DepthBtnStateChange(-1);
    co_await nextFrame();
    co_await AudioPlay(clip[0], narrationText[0]);
    // The rise takes 10 seconds and the wait 11, which leaves a second at the top before the fade.
    tween::move(cameraTransform, cameraTransform->position() + Vec3(0, flightHeight, 0), 10).ease(Ease::InOutQuart);
    co_await seconds(11);
    tween::fade(fadeImage, 1, 0.5f);
    co_await seconds(0.5f);
    ViewItmeObject->hide();
    // Done while fadeImage is opaque, so the jump down isn't seen.
    cameraTransform->setPosition(_camStartPos);
    tween::fade(fadeImage, 0, 0.5f);
    co_await seconds(0.5f);
    co_await AudioPlay(clip[2], narrationText[2]);
    ArrowTarget->show();
    ImageShowBtnStateChange(0);
    DepthRectGroup->interactable = true;
    DepthRectGroup->blocksRaycasts = true;
    DepthBtnStateChange(0);
}

void MarkerStory01::OnClickDepthMove(int num) {
    DepthBtnStateChange(-1);
    ImageShowBtnStateChange(-1);
    depthNum = num;
    tween::kill(cameraTransform);
    // The target counts from _camStartPos, not from the camera's present place, so moves don't add
    // up: level 2 is about 166.67 above the start wherever it is chosen from.
    tween::move(cameraTransform, _camStartPos + Vec3(0, num * levelHeight, 0), 2)
        .onComplete({this, &MarkerStory01::CamMoveComplete});
}

void MarkerStory01::CamMoveComplete() {
    DepthBtnStateChange(depthNum);
    ImageShowBtnStateChange(depthNum);
    checkComplete();
}

void MarkerStory01::OnClickSeeBtn(int num) {
    ToSeeContent[num] = true;
    checkComplete();
}

// Runs after each picture press and each arrival at a level. The first time all are seen it starts
// the closing narration, which brings the button after 3 seconds; later in the same play the
// button comes at once. An empty ToSeeContent counts as all seen.
void MarkerStory01::checkComplete() {
    for (bool seen : ToSeeContent)
        if (!seen) return;
    if (one) {
        showViewAllButton();
        return;
    }
    one = true;
    run(WaitAudioPlay(clip[3], narrationText[3], 3));
}

Routine MarkerStory01::WaitAudioPlay(Shared<AudioClip> playClip, String playText, float time) {
    co_await seconds(time);
    showViewAllButton();
    co_await speak(source, narCanvasGroup, narTextUI, playClip, playText, true);
}

void MarkerStory01::DepthBtnStateChange(int num) {
    // The level the camera stands at keeps its own button off: with four levels and num 2, buttons
    // 0, 1 and 3 are on. -1 switches all off.
    for (int i = 0; i < depthBtn.size(); ++i) depthBtn[i]->setEnabled(num != -1 && i != num);
}

void MarkerStory01::ImageShowBtnStateChange(int num) {
    for (int i = 0; i < imageShowBtns.size(); ++i) {
        if (i == num)
            imageShowBtns[i]->Show();
        else
            imageShowBtns[i]->Hide();
    }
}

Routine MarkerStory01::ViewAllContent() {
    source->stop();
    ArrowTarget->hide();
    for (const Ref<Particles>& effect : particle) effect->node().hide();
    tween::fade(ViewAllBtnGroup, 0, panelFadeSeconds);
    co_await seconds(panelFadeSeconds);
    ImageShowBtnStateChange(-1);
    fadePanel(*DepthRectGroup, false);
    fadePanel(*ViewAllImageGroup, true);
    // Hide, called through ImageShowBtnStateChange, leaves opened pictures showing, so they are
    // cleared here.
    for (const Ref<ImageShowBtn>& button : imageShowBtns) button->ImageHide();
    co_await nextFrame();
}

Routine MarkerStory01::ViewAllHide() {
    source->stop();
    ArrowTarget->show();
    tween::fade(ViewAllBtnGroup, 1, panelFadeSeconds);
    co_await seconds(panelFadeSeconds);
    fadePanel(*DepthRectGroup, true);
    fadePanel(*ViewAllImageGroup, false);
    // The marks are cleared but one stays true, so each picture must be seen again before the
    // button returns, this time without the narration.
    for (bool& seen : ToSeeContent) seen = false;
    for (const Ref<ImageShowBtn>& button : imageShowBtns) button->ImageHide();
    // Out of sight, the button still takes a press that opens the overview again.
    tween::kill(ViewAllBtnGroup);
    ViewAllBtnGroup->setAlpha(0);
    co_await nextFrame();
}

Routine MarkerStory01::AudioPlay(Shared<AudioClip> playClip, String playText) {
    co_await nextFrame();
    co_await speak(source, narCanvasGroup, narTextUI, playClip, playText, true);
}

Routine MarkerStory01::AudioPlay(List<Shared<AudioClip>> clips, List<String>) {
    co_await nextFrame();
    for (const Shared<AudioClip>& each : clips) {
        source->setClip(each);
        source->play();
        while (source->isPlaying()) co_await nextFrame();
    }
}

// ---- travel between the places

void StoryManager::teleport(Ref<Node> to, int sceneNum, void (StoryManager::*arrived)()) {
    PlayerController::Instance()->CharacterTeleport({this, arrived}, to, sceneNum);
}

void StoryManager::MainContentStart() {
    Stage01UiHide();
    Stage02UiHide();
    // Both stops come before the teleport because each puts its camera back at its own story's
    // start.
    markerStorys[0]->Stop();
    markerStorys[1]->Stop();
    teleport(mainStartPostion, 0, &StoryManager::TeleportMainCallBack);
}

void StoryManager::Stage01ContentStart() {
    MainUIHide();
    narCanvasGroup->setAlpha(0);
    teleport(stage01StartPostion, 1, &StoryManager::TeleportStage01CallBack);
}

void StoryManager::Stage02ContentStart() {
    MainUIHide();
    narCanvasGroup->setAlpha(0);
    teleport(stage02StartPostion, 2, &StoryManager::TeleportStage02CallBack);
}

void StoryManager::TeleportMainCallBack() {
    logInfo("시작 위치에 도착");
    MainUIShow();
    run(AudioPlay(clip[0], narrationText[0], true));
}

void StoryManager::TeleportStage01CallBack() {
    logInfo("상공에 도착");
    Stage01UiShow();
    // Play takes the camera's present position as the base for its flight and levels, so it has to
    // wait for the arrival.
    markerStorys[0]->Play();
}

void StoryManager::TeleportStage02CallBack() {
    logInfo("해저에 도착");
    Stage02UiShow();
    markerStorys[1]->Play();
}

void StoryManager::MainUIShow() {
    fadePanel(*mainUiCanvasGroup, true);
    // The colliders are switched separately from the group, here and in MainUIHide.
    enableAll(mainUiButtonCollider, true);
}

void StoryManager::MainUIHide() {
    fadePanel(*mainUiCanvasGroup, false);
    enableAll(mainUiButtonCollider, false);
}

Routine StoryManager::AudioPlay(Shared<AudioClip> playClip, String playText, bool showText) {
    co_await nextFrame();
    co_await speak(source, narCanvasGroup, narTextUI, playClip, playText, showText);
}

}  // namespace vq::app::e161001016

/*
 * Runs an AR lesson of four map stories. The dispatcher keeps one content root on show, plays the
 * story with the same index and stops the others; a root can be lent to the map of the marker that
 * is open. Stories are coroutines that move on by frames, fixed times, animator states and
 * narration, and some parts end by switching on a collider. The first and fourth stories also page
 * through panels and video and pass control to each other at their ends. Two further components
 * turn the motion of tanks and the scale of nodes into sounds and particles.
 */
#include "lessons/e15/e152002012/war_lesson.h"

#include "common/media/media_download_manager.h"

namespace vq::app::e152002012 {

void CustomArTitleGroupUI::CalderStart() {
    ArTransition::fullScreen = true;
    transitionManager->play(true);
}

namespace {
constexpr float quick = 0.2f;  // seconds of a panel's fade
// The four colours share white and differ only in alpha, so a tween between them changes nothing
// but how strongly the material shows.
const Color transparent{1, 1, 1, 0}, opaque{1, 1, 1, 1}, highlight{1, 1, 1, 0.345f}, lit{1, 1, 1, 0.4f};

// Has no check for an empty group; fadeGroup and setGroup make it before they call.
void setUsable(const Ref<CanvasGroup>& group, bool usable) {
    group->interactable = usable;
    group->blocksRaycasts = usable;
}

// Touch handling switches at once while the alpha takes 0.2 seconds, so a panel that is fading out
// no longer reacts to taps.
void fadeGroup(const Ref<CanvasGroup>& group, float alpha, bool usable) {
    if (!group) return;
    tween::fade(group, alpha, quick);
    setUsable(group, usable);
}

void setGroup(const Ref<CanvasGroup>& group, float alpha, bool usable) {
    if (!group) return;
    group->setAlpha(alpha);
    setUsable(group, usable);
}

void setOn(const Ref<Node>& node, bool on) {
    if (node) node->setActive(on);
}

void play(const Ref<Animator>& animator, const char* state) {
    if (animator) animator->play(state);
}

/// Kills what runs on the material and makes it clear.
void clear(const Shared<Material>& material) {
    if (!material) return;
    // Must come before the colour is set: a glow still running would write its own colour over the
    // clear one.
    tween::kill(material);
    material->setColor(transparent);
}

// With the default single loop the colour moves to its target and stays. Stories pass -1 for glows
// that go on pulsing until the material's tweens are killed.
void glow(const Shared<Material>& material, Color to, float seconds, int loops = 1) {
    if (material) tween::color(material, to, seconds).loops(loops, Loop::Yoyo);
}

void setOffset(const Shared<Material>& line, float y) {
    if (line) line->setTextureOffset({0, y});
}

/// Scrolls the route line's texture; killed with the material's other tweens.
void scroll(const Shared<Material>& line, float y, float seconds) {
    if (!line) return;
    // The start is read from the texture itself, so a scroll goes on from wherever the line
    // stands. The lambdas hold their own share of the material, which keeps it alive while they
    // exist.
    tween::number(
        line, [line] { return line->textureOffset().y; }, [line](float at) { line->setTextureOffset({0, at}); }, y,
        seconds);
}

void enable(const Ref<Collider>& collider, bool on) {
    if (collider) collider->setEnabled(on);
}
}  // namespace

// ---- the dispatcher

void MarkerTrackingManager::sendRootsHome() {
    // The parents are recorded once, on the first call, so that call has to come before any root
    // is moved; ContentShow and TargetContentShow both make it first. An empty root still adds an
    // empty entry, which keeps homes_ in step with ContentObject.
    if (homes_.empty())
        for (const Ref<Node>& root : ContentObject) homes_.add(root ? root->parent() : Ref<Node>());
    for (int i = 0; i < ContentObject.size(); ++i)
        if (ContentObject[i] && homes_[i] && ContentObject[i]->parent() != homes_[i])
            ContentObject[i]->attachTo(homes_[i]);
}

void MarkerTrackingManager::ContentShow() {
    StageUiHide();
    // Next and Back change the index without a check and rely on this clamp. Next on 3 gives 4,
    // which becomes 3 again, so the last story is played anew; Back on 0 likewise stays at 0.
    contentIndex = std::clamp(contentIndex, 0, 3);
    ArrowUiSet();
    // The orbit camera shows only the open marker's content: a story picked on the stage plays on that map, its root
    // carried there from its own marker's hidden content.
    sendRootsHome();
    // Example: marker 0 is open and story 2 is picked. Slot 0 matches targetBehaviour and differs
    // from contentIndex, so root 2 is attached to homes_[0]. If the picked story belongs to the
    // open marker, its root stays at home.
    if (arCam && arCam->isMarkerContentShow && ContentObject.hasIndex(contentIndex) && ContentObject[contentIndex])
        for (int i = 0; i < MarkerTrackableBehaviour.size() && i < homes_.size(); ++i)
            if (MarkerTrackableBehaviour[i] == arCam->targetBehaviour && i != contentIndex && homes_[i])
                ContentObject[contentIndex]->attachTo(homes_[i]);
    for (int i = 0; i < ContentObject.size(); ++i) {
        // The root is switched on before its story's Play, so the story does not start on a hidden
        // root. A root with no entry in StoryList is still shown or hidden.
        setOn(ContentObject[i], i == contentIndex);
        if (!StoryList.hasIndex(i)) continue;
        if (i == contentIndex)
            StoryList[i]->Play();
        else
            StoryList[i]->Stop();
    }
}

void MarkerTrackingManager::TargetContentShow(Ref<ImageTarget> marker) {
    // A story picked on the stage hides the other roots and carries its own onto the open map; each marker's own map
    // must show again when it is opened.
    sendRootsHome();
    // The root is made active before the base class handles the marker. An empty marker matches no
    // slot, but the base call is made all the same.
    for (int i = 0; i < MarkerTrackableBehaviour.size() && i < ContentObject.size(); ++i)
        if (marker && MarkerTrackableBehaviour[i] == marker) setOn(ContentObject[i], true);
    app::MarkerTrackingManager::TargetContentShow(marker);
}

void MarkerTrackingManager::ContentNext() {
    contentIndex += 1;
    ContentShow();
}

void MarkerTrackingManager::ContentBack() {
    contentIndex -= 1;
    ContentShow();
}

// The number may be out of range, since ContentShow clamps it before use.
void MarkerTrackingManager::ContentNumberPlay(int num) {
    fadeGroup(StageCanvasGroup, 0, false);
    contentIndex = num;
    ContentShow();
    if (HomeAndCamPanel) {
        tween::fade(HomeAndCamPanel, 1, quick);
        HomeAndCamPanel->interactable = true;
    }
}

void MarkerTrackingManager::ContentAllHideAndStartStage() {
    if (HomeAndCamPanel) {
        tween::fade(HomeAndCamPanel, 0, quick);
        HomeAndCamPanel->interactable = false;
    }
    // Entries of StoryList are used without a check here, as in ContentShow, so the list must have
    // no empty slots.
    for (const Ref<StoryPlay>& story : StoryList) story->Stop();
    for (const Ref<Node>& root : ContentObject) setOn(root, false);
    setGroup(stageUI, 0, false);
    // Sets the page and draws it directly instead of calling Play, which would first run the
    // story's reset. Page 3 is the one that shows the close group.
    markerStory01->pageNum = 3;
    markerStory01->StagePageImageShow();
}

void MarkerTrackingManager::StageUiShow() {
    fadeGroup(stageUI, 1, true);
    ArrowUiSet();
}

void MarkerTrackingManager::StageUiHide() { fadeGroup(stageUI, 0, false); }

void MarkerTrackingManager::ArrowUiSet() {
    // The arrows do not depend on contentIndex: slot 2 is shown and the other slots are hidden for
    // every story.
    for (int i = 0; i < arrowBtn.size(); ++i) setOn(arrowBtn[i], i == 2);
}

void MarkerTrackingManager::OnClickCamMove() { arCam->CamMove(6, 32, 42, Vec3(0.1115361f, -0.4909936f, -0.3833513f)); }

// ---- stories

Wait MapStory::stateOut(Ref<Animator> animator, const char* name) {
    return until([animator, name = String(name)] { return !animator || !animator->state().isName(name); });
}

// Does nothing if either the player or the media manager is absent; the manager turns the name
// into the path to open.
void PagedStory::openVideo(const char* name) {
    const Ref<MediaDownloadManager> media = MediaDownloadManager::Instance();
    if (mediaPlayer && media) mediaPlayer->open(media->GetMediaPath(name), true);
}

void PagedStory::closeVideo() {
    if (mediaPlayer) mediaPlayer->stop();
}

// Values go to ArrowObj by position, and the shorter list sets the limit. Arrows beyond the values
// given keep their state.
void PagedStory::arrows(List<bool> shown) {
    for (int i = 0; i < shown.size() && i < ArrowObj.size(); ++i) setOn(ArrowObj[i], shown[i]);
}

// -- the first story and its pages

void MarkerStory01::Play() {
    CurrentCoroutine.stop();
    ContentReset();
    StagePageImageShow();
}

void MarkerStory01::OnClickNextBtn() {
    pageNum += 1;
    StagePageImageShow();
}

void MarkerStory01::OnClickBackBtn() {
    pageNum -= 1;
    StagePageImageShow();
}

void MarkerStory01::StagePageImageShow() {
    fadeGroup(StageCanvasGroup, 1, true);
    pageNum = std::clamp(pageNum, 0, 4);
    // Starts at 1 because page 0 is the video and has no image to switch; slot 0 is left alone.
    for (int i = 1; i < PageImage.size(); ++i) setOn(PageImage[i], i == pageNum);
    switch (pageNum) {
        case 0:
            arrows({false, true});
            setGroup(mediaPlayerCanvasGroup, 1, true);
            openVideo(video);
            break;
        case 1:
            arrows({true, true});
            if (mediaPlayerCanvasGroup) mediaPlayerCanvasGroup->setAlpha(0);
            closeVideo();
            break;
        case 2:
            arrows({true, true});
            // Coming back from page 3 leaves the close group up, so it has to be hidden here.
            setGroup(mediaPlayerCloseCanvasGroup, 0, false);
            break;
        case 3:
            arrows({true, true});
            setGroup(mediaPlayerCloseCanvasGroup, 1, true);
            break;
        // Only 4 gets here after the clamp. It is a hand-over rather than a page: Next on 3 lands
        // here and opens page 0 of the fourth story, whose Back on page 0 returns to page 3 of
        // this one.
        default:
            arrows({false, false});
            setGroup(mediaPlayerCloseCanvasGroup, 0, false);
            // The panel fades but still takes touches: the next pages of the fourth story come on it at once.
            if (StageCanvasGroup) tween::fade(StageCanvasGroup, 0, quick);
            markerStory04->StagePageImageShow(0);
    }
}

void MarkerStory01::OnClickVideoRewind() {
    fadeGroup(mediaPlayerCloseCanvasGroup, 0, false);
    CurrentCoroutine.start(*this, VideoPlay());
}

// Opens the video only after the panel's fade, then gives the player two frames before asking for
// its state. The three loops follow it through opening, starting and playing; the coroutine has
// nothing left to do after that.
Routine MarkerStory01::VideoPlay() {
    fadeGroup(mediaPlayerCanvasGroup, 1, true);
    co_await seconds(quick);
    openVideo(video);
    co_await nextFrame();
    co_await nextFrame();
    while (mediaPlayer->isOpening()) {
        logInfo("준비 대기");
        co_await nextFrame();
    }
    // The tests for the end and for an error let the wait finish when a video is over at once or
    // fails, since isPlaying might then never turn true.
    while (!mediaPlayer->isPlaying() && !mediaPlayer->hasEnded() && mediaPlayer->error().empty()) {
        logInfo("시작 대기");
        co_await nextFrame();
    }
    while (mediaPlayer->isPlaying()) {
        logInfo("동작중 대기");
        co_await nextFrame();
    }
}

// The way from the pages into the story: the video stops, its panels fade and ContentPlay takes
// over.
void MarkerStory01::OnClickVideoClose() {
    closeVideo();
    if (mediaPlayerCanvasGroup) tween::fade(mediaPlayerCanvasGroup, 0, quick);
    fadeGroup(mediaPlayerCloseCanvasGroup, 0, false);
    CurrentCoroutine.start(*this, ContentPlay());
}

void MarkerStory01::ContentReset() {
    // The pages go with the story, as the fourth story's do: left up, they would cover another marker's map.
    setGroup(StageCanvasGroup, 0, false);
    arrows({false, true});
    closeVideo();
    if (mediaPlayerCanvasGroup) mediaPlayerCanvasGroup->setAlpha(0);
    setGroup(mediaPlayerCloseCanvasGroup, 0, false);
    // Also ends the endless glow that ContentPlay leaves on the map.
    clear(MapMaterial);
    if (tankSoundPlay) tankSoundPlay->setEnabled(false);
    play(ContentAniCTR, "STOP");
    play(ParticleAniCTR, "STOP");
}

Routine MarkerStory01::ContentPlay() {
    setOffset(MapLineColor, 0);
    setOn(Content, true);
    fadeGroup(StageCanvasGroup, 0, false);
    if (tankSoundPlay) tankSoundPlay->setEnabled(true);
    // Content, ContentObject and the animators are started a frame apart, so each is active before
    // the next step builds on it.
    co_await nextFrame();
    setOn(ContentObject, true);
    co_await nextFrame();
    play(ContentAniCTR, "Take 001");
    play(ParticleAniCTR, "Take 001");
    co_await narrate(0);
    scroll(MapLineColor, 0.16f, 22);
    co_await stateOut(ContentAniCTR, "Take 001");
    glow(MapMaterial, highlight, 1, -1);
    co_await narrate(1);
    // The stage buttons come last, after the closing narration, so they do not invite a change of
    // story halfway through.
    trackingManager->StageUiShow();
}

// -- the second story

void MarkerStory02::ContentReset() {
    for (const Ref<Node>& item : BattleItem) setOn(item, false);
    for (const auto& material :
         {MapMaterial, MapMaterial2, TouchHelpMaterial, TouchHelpMaterial1, TouchHelpMaterial1_1})
        clear(material);
    enable(TouchHelpColliderBox, false);
    enable(TouchHelpColliderBox1, false);
    play(ParticleAniCTR, "Take 001");
    play(ContentAniCTR, "Take 001");
}

// Stops with the collider on and the hint pulsing; ContentPlay_01 is a separate routine that takes
// both away and carries the story on.
Routine MarkerStory02::ContentPlay() {
    setOffset(MapLineColor, 0.16f);
    co_await seconds(3);
    setOn(MapObject1, true);
    co_await nextFrame();
    glow(MapMaterial, opaque, 1, 3);
    co_await narrate(0);
    if (UIPanel) UIPanel->TextHidePanel();
    glow(TouchHelpMaterial, opaque, 1, -1);
    enable(TouchHelpColliderBox, true);
}

Routine MarkerStory02::ContentPlay_01() {
    // The old glow is killed and a frame passes before the fade starts, otherwise two tweens could
    // write the same colour. The endless glow on TouchHelpMaterial below needs the same order.
    tween::kill(MapMaterial);
    co_await nextFrame();
    tween::color(MapMaterial, transparent, quick);
    co_await seconds(quick);
    setOn(MapObject1, false);
    co_await nextFrame();
    enable(TouchHelpColliderBox, false);
    tween::kill(TouchHelpMaterial);
    co_await nextFrame();
    tween::color(TouchHelpMaterial, transparent, quick);
    co_await nextFrame();
    // Items appear one after another, 0.2 seconds apart: five of them would take about one second
    // before the animation starts.
    for (const Ref<Node>& item : BattleItem) {
        setOn(item, true);
        co_await seconds(quick);
    }
    play(ContentAniCTR, "Take 002");
    play(ParticleAniCTR, "Take 002");
    co_await nextFrame();
    co_await stateOut(ContentAniCTR, "Take 002");
    co_await narrate(1);
    if (UIPanel) UIPanel->TextHidePanel();
    glow(TouchHelpMaterial1, opaque, quick);
    glow(TouchHelpMaterial1_1, opaque, quick);
    enable(TouchHelpColliderBox1, true);
}

Routine MarkerStory02::ContentPlay_02() {
    // No kill is needed first: these two glows ran a single loop of 0.2 seconds and do not pulse.
    glow(TouchHelpMaterial1, transparent, quick);
    glow(TouchHelpMaterial1_1, transparent, quick);
    enable(TouchHelpColliderBox1, false);
    co_await nextFrame();
    play(ContentAniCTR, "Take 003");
    play(ParticleAniCTR, "Take 003");
    co_await nextFrame();
    // The scroll runs beside the story for 44 seconds; the next step waits for the animation, not
    // for the line.
    scroll(MapLineColor, -0.2f, 44);
    co_await stateOut(ContentAniCTR, "Take 003");
    setOn(MapObject2, true);
    co_await nextFrame();
    glow(MapMaterial2, highlight, 1, -1);
    co_await narrate(2);
    trackingManager->StageUiShow();
}

// -- the third story

void MarkerStory03::ContentReset() {
    for (const auto& material : {MapMaterial, MapMaterial1, MapMaterial2, TouchHelpMaterial, TouchHelpMaterial1})
        clear(material);
    enable(TouchHelpColliderBox, false);
    enable(TouchHelpColliderBox1, false);
    setOn(MapObject1, false);
    setOn(MapObject2, false);
    setOn(MapObject3, false);
}

Routine MarkerStory03::ContentPlay() {
    setOffset(MapLineColor, -0.2f);
    co_await nextFrame();
    play(ContentAniCTR, "STOP");
    co_await nextFrame();
    setOn(MapObject1, true);
    co_await nextFrame();
    glow(MapMaterial, lit, 1);
    co_await seconds(1);
    // The line appears at once, without a fade, and ContentPlay_01 clears it the same way.
    if (LineMaterial) LineMaterial->setColor(opaque);
    enable(TouchHelpColliderBox, true);
    glow(TouchHelpMaterial, opaque, 1);
}

Routine MarkerStory03::ContentPlay_01() {
    if (LineMaterial) LineMaterial->setColor(transparent);
    glow(MapMaterial, transparent, 1);
    co_await seconds(quick);
    setOn(MapObject1, false);
    enable(TouchHelpColliderBox, false);
    glow(TouchHelpMaterial, transparent, 1);
    co_await nextFrame();
    play(ContentAniCTR, "Take 001");
    scroll(MapLineColor, -0.1f, 10);
    co_await nextFrame();
    co_await stateOut(ContentAniCTR, "Take 001");
    setOn(MapObject2, true);
    co_await seconds(quick);
    glow(MapMaterial1, lit, 1);
    enable(TouchHelpColliderBox1, true);
    glow(TouchHelpMaterial1, opaque, 1);
    // The narration index is not the order of play in this story: this part speaks 1 and the
    // closing part speaks 0. The collider is already on, so a touch need not wait for the speech.
    co_await narrate(1);
}

Routine MarkerStory03::ContentPlay_02() {
    // The second touch can come while the 10 second scroll to -0.1 still runs. Without the kill,
    // that tween and the one to 0 would both write the offset.
    if (MapLineColor) tween::kill(MapLineColor);
    glow(MapMaterial1, transparent, 1);
    co_await seconds(quick);
    scroll(MapLineColor, 0, 15);
    setOn(MapObject2, false);
    enable(TouchHelpColliderBox1, false);
    glow(TouchHelpMaterial1, transparent, 1);
    co_await nextFrame();
    play(ContentAniCTR, "Take 002");
    play(EffectAniCTR, "Take 001");
    co_await nextFrame();
    co_await stateOut(ContentAniCTR, "Take 002");
    setOn(MapObject3, true);
    glow(MapMaterial2, lit, 1);
    co_await narrate(0);
    trackingManager->StageUiShow();
}

// -- the fourth story and the last pages

void MarkerStory04::OnClickNextBtn() {
    pageNum = pageNum == 0 ? 2 : pageNum + 1;
    StagePageImageShow();
}

void MarkerStory04::OnClickBackBtn() {
    pageNum -= 1;
    if (pageNum == 1) pageNum = 0;
    StagePageImageShow();
}

void MarkerStory04::StagePageImageShow() {
    fadeGroup(StageCanvasGroup, 1, true);
    // The range reaches down to -1, which stands for leaving towards the first story; no image has
    // that index, so all of them are hidden.
    pageNum = std::clamp(pageNum, -1, 3);
    for (int i = 0; i < PageImage.size(); ++i) setOn(PageImage[i], i == pageNum);
    switch (pageNum) {
        case -1:
            fadeGroup(StageCanvasGroup, 0, false);
            markerStory01->StagePageImageShow(3);
            break;
        case 0:
        case 1:
            arrows({true, true, false});
            trackingManager->StageUiHide();
            break;
        case 2:
            arrows({true, true, false});
            if (mediaPlayerCanvasGroup) mediaPlayerCanvasGroup->setAlpha(0);
            closeVideo();
            break;
        default:
            arrows({false, false, false});
            setGroup(mediaPlayerCanvasGroup, 1, true);
            openVideo(video);
            // A timer from an earlier visit must end first, or it would bring up the stage buttons
            // before this video has had its 27 seconds.
            AudioCurrentCorutine.stop();
            AudioCurrentCorutine = run(ArrowWaitTimeShow());
    }
}

Routine MarkerStory04::ArrowWaitTimeShow() {
    // A fixed time that does not look at the player: the buttons come after 27 seconds whether or
    // not the video has ended.
    co_await seconds(27);
    trackingManager->StageUiShow();
}

void MarkerStory04::ContentReset() {
    pageNum = 0;
    setGroup(StageCanvasGroup, 0, false);
    clear(MapMaterial);
    clear(TouchHelpMaterial);
    enable(TouchHelpColliderBox, false);
    // The image is hidden by its scale, not by switching it off; ContentPlay_01 grows it from
    // zero.
    if (ImagePanel) ImagePanel->setLocalScale({0, 0, 0});
    closeVideo();
    if (mediaPlayerCanvasGroup) mediaPlayerCanvasGroup->setAlpha(0);
    // ContentPlay_01 hides these nodes, so they must be shown again before the story can be
    // replayed.
    for (const Ref<Node>& each : HideObject) setOn(each, true);
    setOn(MapObject, false);
    play(ContentAniCTR, "STOP");
}

Routine MarkerStory04::ContentPlay() {
    setOn(MapColorObject, true);
    co_await nextFrame();
    play(ContentAniCTR, "Take 001");
    // Returns the map's animator to its starting state, so a replay does not carry over the last
    // pose; the frame after it lets that settle before play().
    if (MapAnimationCTR) MapAnimationCTR->rebind();
    co_await nextFrame();
    play(MapAnimationCTR, "Content_04_Map_Ani");
    co_await nextFrame();
    co_await seconds(10);
    enable(TouchHelpColliderBox, true);
    glow(TouchHelpMaterial, opaque, 1);
}

Routine MarkerStory04::ContentPlay_01() {
    setOn(MapColorObject, false);
    enable(TouchHelpColliderBox, false);
    glow(TouchHelpMaterial, transparent, 1);
    co_await nextFrame();
    play(ContentAniCTR, "Take 002");
    co_await nextFrame();
    co_await stateOut(ContentAniCTR, "Take 002");
    co_await nextFrame();
    for (const Ref<Node>& each : HideObject) setOn(each, false);
    // Growing takes 1 of the 5 seconds waited, so the image stands at full size for about 4.
    // Shrinking takes 1 of the following 1.5, which leaves half a second before the narration.
    if (ImagePanel) tween::scale(ImagePanel, Vec3(80, 1, 60), 1);
    co_await seconds(5);
    if (ImagePanel) tween::scale(ImagePanel, Vec3(0, 0, 0), 1);
    co_await seconds(1.5f);
    co_await narrate(0);
    setOn(MapObject, true);
    co_await nextFrame();
    glow(MapMaterial, lit, quick);
    co_await narrate(1);
    if (UIPanel) UIPanel->TextHidePanel();
    co_await nextFrame();
    trackingManager->StageUiShow();
}

// ---- tank sounds and muzzle effects

void TankSoundPlay::wake() {
    for (const Ref<Node>& tank : TankTransform) {
        TankOldPostion.add(tank->localPosition());
        TankSoundTrriger.add(false);
        const Ref<AudioSource> sound = node().add<AudioSource>();
        sound->setClip(tankClip);
        sound->playOnWake = false;
        sound->stop();
        TankSource.add(sound);
    }
}

void TankSoundPlay::update() {
    for (int i = 0; i < TankTransform.size(); ++i) {
        const Vec3 now = TankTransform[i]->localPosition();
        // The step is measured per frame, not per second. A tank that moves 0.3 in one frame
        // sounds once; slowing to 0.1 neither sounds nor rearms it. Only a frame without movement
        // lets the next step above 0.2 sound again.
        if ((now - TankOldPostion[i]).length() > 0.2f && !TankSoundTrriger[i]) {
            TankSoundTrriger[i] = true;
            TankSource[i]->play();
        }
        if (now == TankOldPostion[i]) TankSoundTrriger[i] = false;
        // Must stay last, because both tests above compare with the position of the previous
        // frame.
        TankOldPostion[i] = now;
    }
}

void ParticleCreater::wake() { ChildFind(Ref<Node>(&node())); }

void ParticleCreater::ChildFind(const Ref<Node>& parent) {
    const auto attach = [](const Ref<Node>& point, const Ref<Node>& effect, Vec3 euler, Vec3 scale) {
        const Ref<Node> copy = effect->clone(point);
        copy->setLocalPosition({0, 0, 0});
        copy->setLocalEuler(euler);
        copy->setLocalScale(scale);
        copy->show();
        // Can come back empty when the effect holds no particles; the entry is still added so the
        // lists stay in step, and fire checks for it.
        return copy->getInChildren<Particles>(Inactive::Include);
    };
    for (const Ref<Node>& child : parent->children()) {
        // Goes down before attaching, so the effects cloned below are not searched for matching
        // names themselves.
        if (child->childCount() > 0) ChildFind(child);
        // Any part of the name counts, and the two tests are independent: a node called "gunpoint"
        // holds both "gun" and "po" and would get both effects.
        if (child->name().find("gun") != String::npos && gunEffect) {
            gunArray.add(child);
            gunTrriger.add(false);
            gunParticle.add(attach(child, gunEffect, gunRotation, gunScale));
        }
        if (child->name().find("po") != String::npos && poEffect) {
            poArray.add(child);
            poTrriger.add(false);
            poParticle.add(attach(child, poEffect, poRotation, poScale));
        }
    }
}

// Rearms every point and the shared sound flag, so the sound can be heard once more each time the
// component is enabled.
void ParticleCreater::onEnable() {
    isTrriger = false;
    for (int i = 0; i < gunTrriger.size(); ++i) gunTrriger[i] = false;
    for (int i = 0; i < poTrriger.size(); ++i) poTrriger[i] = false;
}

void ParticleCreater::update() {
    fire(gunArray, gunTrriger, gunParticle, true);
    fire(poArray, poTrriger, poParticle, false);
}

// The node's x scale is the trigger. Above 1.5 fires, and only below 1.2 rearms; the gap keeps
// small wobbles from firing again. The series 1.0, 1.6, 1.4, 1.6, 1.1, 1.6 fires twice, at the
// first and the last 1.6.
void ParticleCreater::fire(List<Ref<Node>>& points, List<bool>& fired, List<Ref<Particles>>& effects, bool sounds) {
    for (int i = 0; i < points.size(); ++i) {
        const float x = points[i]->localScale().x;
        if (x > 1.5f && !fired[i]) {
            fired[i] = true;
            if (effects[i]) {
                effects[i]->clear();
                effects[i]->play();
            }
            // isTrriger is shared by all the points, so the first to fire makes the sound and the
            // rest show particles only until the next onEnable.
            if (sounds && !isTrriger && source) {
                source->play();
                isTrriger = true;
            }
        } else if (x < 1.2f && fired[i]) {
            fired[i] = false;
        }
    }
}

}  // namespace vq::app::e152002012

/*
 * Drives an augmented reality lesson in which cards, buttons and timelines open narrated stories,
 * figure scenes, a map with slide shows and a 360 video. Handlers switch nodes on and off at once,
 * then start coroutines for whatever takes time: play a clip, show its text, wait for the sound,
 * give the controls back. Sequences share audio sources, popups and text panels, so where one can
 * interrupt another the running coroutine is stopped first and a reset restores what it left half
 * done. The person scenes run on timelines instead: playScene starts one, and TimelineFin freezes
 * it and offers the next button. Whether the camera tracks a card decides the pose of the content
 * in several update methods.
 */
#include "lessons/e15/e152002011/prison_lesson.h"

#include "common/media/media_download_manager.h"

namespace vq::app::e152002011 {

namespace {
using EftSound = EftSoundManager::EftSound;

constexpr float fade = 0.2f;  // seconds of the popup's fade
// An entry's picture drops to about half opacity (127 / 255 is 0.498) once its slide show has run
// to the end; a show cut short leaves it as it was.
const Color viewed{1, 1, 1, 127 / 255.f}, unviewed{1, 1, 1, 1};

// Without a sound manager the effect is dropped, so callers need no check of their own.
void effect(EftSound sound) {
    if (const Ref<EftSoundManager> sounds = EftSoundManager::Instance()) sounds->EftSoundPlay(sound);
}

void setOn(const Ref<Node>& node, bool on) {
    if (node) node->setActive(on);
}

// Ties input to visibility: at alpha 0 the group neither reacts nor blocks taps on what lies
// behind it. The change is immediate, unlike the faded popup.
void setGroup(const Ref<CanvasGroup>& group, float alpha) {
    if (!group) return;
    group->setAlpha(alpha);
    group->interactable = alpha > 0;
    group->blocksRaycasts = alpha > 0;
}

float lengthOf(const Shared<AudioClip>& clip) { return clip ? clip->length() : 0; }

/// Plays the clip from its start on the source, if both are there.
void sayOn(const Ref<AudioSource>& source, const Shared<AudioClip>& clip) {
    if (!source) return;
    source->setClip(clip);
    source->play();
}

// A source that is not playing counts as silent, so the wait also ends when the sound is stopped
// from elsewhere or the source itself is gone.
Wait silence(const Ref<AudioSource>& source) {
    return until([source] { return !source || !source->isPlaying(); });
}

/// Characters, not bytes: a guide text is shown only when it has more than one.
int characters(const String& text) {
    int count = 0;
    // In UTF-8 the bytes that continue a character have 10 as their top bits, and those are left
    // out. The Korean syllable 가 is EA B0 80: EA counts, B0 and 80 do not, which gives one
    // character for three bytes.
    for (const unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

/// The local file of the lesson's 360 video.
String videoPath() {
    const Ref<MediaDownloadManager> media = MediaDownloadManager::Instance();
    return media ? media->GetMediaPath(StroyManager::MEDIA_NAME) : String();
}

/// The pose that a marker's content takes while it is tracked or not.
struct Pose {
    Vec3 position, euler;
};

void place(const Ref<Node>& node, const Pose& pose) {
    if (!node) return;
    node->setLocalPosition(pose.position);
    node->setLocalEuler(pose.euler);
}
}  // namespace

// ---- effect sounds

void EftSoundManager::wake() {
    // A source assigned beforehand is kept; the node's own is just the fallback.
    if (!audioSource) audioSource = node().get<AudioSource>();
}

void EftSoundManager::EftSoundPlay(EftSound eftSound) {
    // The enum's value is the index into audioClips, so the clips must stand in the order of the
    // enum. A sound without a clip is ignored.
    const int index = static_cast<int>(eftSound);
    if (!audioSource || !audioClips.hasIndex(index)) return;
    // One source carries the effects, so a new effect cuts off the one before it.
    audioSource->stop();
    audioSource->setClip(audioClips[index]);
    audioSource->play();
}

// ---- the story manager

void StroyManager::wake() {
    if (!_arCamera) _arCamera = ArCamZoomRotation::Instance();
    _arCamera->imageTargetEvent.add({this, &StroyManager::ImageTargetShowEvent});
}

void StroyManager::onDestroy() {
    // Takes back the listener added in wake, so that the camera does not call a destroyed manager.
    if (_arCamera) _arCamera->imageTargetEvent.remove({this, &StroyManager::ImageTargetShowEvent});
}

void StroyManager::start() { Init(); }

void StroyManager::ImageTargetShowEvent(Ref<ImageTarget> target) {
    if (!target) return;
    // The two arrays are parallel: target i opens the text at i. A target without a text of its
    // own shows no popup.
    for (int i = 0; i < _imageTargetArray.size(); ++i) {
        if (_imageTargetArray[i] == target && _contentStartTextArray.hasIndex(i))
            run(coShowPopup(_contentStartTextArray[i], 3));
    }
}

Routine StroyManager::coShowPopup(String text, float waitTime) {
    effect(EftSound::PopUp);
    ShowPopup(text);
    co_await seconds(waitTime);
    HidePopup();
}

void StroyManager::ShowPopup(const String& text) {
    if (_customPopupText) _customPopupText->setText(text);
    if (!_customPopupGroup) return;
    // The picture takes 0.2 seconds to fade in, but the group takes and blocks taps from the first
    // moment.
    tween::fade(_customPopupGroup, 1, fade);
    _customPopupGroup->interactable = true;
    _customPopupGroup->blocksRaycasts = true;
}

void StroyManager::HidePopup() {
    // A popup still fading in stays: only a fully shown one goes.
    if (!_customPopupGroup || _customPopupGroup->alpha() != 1) return;
    tween::fade(_customPopupGroup, 0, fade);
    _customPopupGroup->interactable = false;
    _customPopupGroup->blocksRaycasts = false;
}

void StroyManager::AudioStop() {
    if (_audioSource) _audioSource->stop();
}

void StroyManager::Init() {
    // The help cut short by a control still gives back the markers that it keeps from opening content.
    const bool wasHelping = helping();
    // Ends the timed popups, slide shows and figure scenes together, so that none of them resumes
    // later and changes what is reset below.
    stopAllRoutines();
    if (wasHelping) endStartContent();
    HidePopup();
    // A popup still fading in outlives the sequence stopped here that was to hide it: it goes as well.
    if (_customPopupGroup && _customPopupGroup->interactable) {
        // The group still being interactable means that HidePopup turned back early, as it clears
        // that flag when it goes through. The fade in is killed first, or two tweens would pull
        // the same alpha in opposite directions.
        tween::kill(_customPopupGroup);
        tween::fade(_customPopupGroup, 0, fade);
        _customPopupGroup->interactable = false;
        _customPopupGroup->blocksRaycasts = false;
    }
    AudioStop();
    setGroup(_startCanvasGroup, 0);
    // From here on the two stories return to their opening state: start buttons on; map, slides,
    // video, figures and arrows off. The police figures go back on because the second figure scene
    // hides them.
    setOn(_seodaemunStartBtnGroupObj, true);
    setOn(_seodaemunMapBtnGroupObj, false);
    setOn(_seodaemunMapPanel, false);
    if (_seodaemunSlideImg) _seodaemunSlideImg->node().hide();
    setOn(_videoController, false);
    setOn(_serrinStartBtnGroupObj, true);
    setOn(_serrinObj, false);
    for (const Ref<Node>& each : _leftRightBtnArray) setOn(each, false);
    for (const Ref<Node>& each : _policeObjArray) setOn(each, true);
}

void StroyManager::ShowStartCanvas() {
    logInfo("ShowStartCanvas");
    // The window comes back in endStartContent, which also ends the help when Init cuts it short.
    if (const auto window = ArMarkerBasicMsgWindowGroupUI::Instance()) window->node().hide();
    setGroup(_startCanvasGroup, 1);
    effect(EftSound::Complete);
    run(coStartContent());
}

Routine StroyManager::coStartContent() {
    // While the help runs, the targets are hidden and disabled so that a card in view opens
    // nothing. endStartContent must follow on each way out, or the cards would stay dead.
    for (const Ref<ImageTarget>& target : _imageTargetArray) {
        target->node().hide();
        target->setEnabled(false);
    }
    // The clips set the number of steps. A step without a text still plays, with an empty popup.
    for (int i = 0; i < _startAudioClipArray.size(); ++i) {
        ShowPopup(_startNarrationArray.hasIndex(i) ? _startNarrationArray[i] : String());
        co_await coAudioPlayer(_startAudioClipArray[i], 0);
        HidePopup();
    }
    endStartContent();
    effect(EftSound::Complete);
}

void StroyManager::endStartContent() {
    setGroup(_startCanvasGroup, 0);
    if (const auto window = ArMarkerBasicMsgWindowGroupUI::Instance()) {
        window->node().show();
        window->ShowPanel(ArMarkerBasicMsgWindowGroupUI::MsgType::Type02);
    }
    for (const Ref<ImageTarget>& target : _imageTargetArray) {
        target->node().show();
        target->setEnabled(true);
    }
}

// Waits by the clock and not for silence, so stopping the source does not shorten the wait. A
// length of 0 stands for the clip's own length; with no clip either, the wait is 0 seconds.
Routine StroyManager::coAudioPlayer(Shared<AudioClip> clip, float length) {
    _currentAudioClip = clip;
    sayOn(_audioSource, clip);
    logInfo("coAudioPlayer length : {0}", length);
    co_await seconds(length == 0 ? lengthOf(clip) : length);
}

void StroyManager::OnClickMapView() {
    HidePopup();
    setOn(_seodaemunStartBtnGroupObj, false);
    setOn(_seodaemunMapPanel, true);
    setOn(_seodaemunMapBtnGroupObj, true);
}

void StroyManager::OnClickMapClose() {
    setOn(_seodaemunStartBtnGroupObj, true);
    setOn(_seodaemunMapPanel, false);
    setOn(_seodaemunMapBtnGroupObj, false);
}

void StroyManager::OnClickSlideImgStart(int index) { run(coSlideImg(index)); }

Routine StroyManager::coSlideImg(int index) {
    effect(EftSound::Click);
    setOn(_seodaemunMapPanel, false);
    setOn(_seodaemunMapBtnGroupObj, false);
    _seodaemunSlideImg->node().show();
    const Shared<AudioClip> clip = _seodaemunAudioClipArray.hasIndex(index) ? _seodaemunAudioClipArray[index] : nullptr;
    sayOn(_audioSource, clip);
    const List<Shared<Texture>> slides = _seodaemunSlideDataList.hasIndex(index)
                                             ? _seodaemunSlideDataList[index].slideSpriteArray
                                             : List<Shared<Texture>>();
    // The slides share the narration evenly: 30 seconds over 6 slides give 5 seconds each. The
    // test for an empty list avoids a division by zero.
    const float interval = slides.size() > 0 ? lengthOf(clip) / float(slides.size()) : 0;
    for (const Shared<Texture>& slide : slides) {
        _seodaemunSlideImg->setSprite(slide);
        co_await seconds(interval);
    }
    // Covers what is left of the narration after the last slide, or the whole of it when there are
    // no slides.
    co_await silence(_audioSource);
    co_await seconds(1);
    effect(EftSound::Complete);
    setOn(_seodaemunMapPanel, true);
    setOn(_seodaemunMapBtnGroupObj, true);
    _seodaemunSlideImg->node().hide();
    if (!_seodaemunMapBtnPanel) co_return;
    // The buttons are found by name, not by order: index 2 marks the images whose node is named 2,
    // so renaming these nodes breaks the mark.
    for (const Ref<Image>& image : _seodaemunMapBtnPanel->getAllInChildren<Image>())
        if (image->node().name() == toText(index)) image->color = viewed;
}

void StroyManager::OnClickVedioView() {
    HidePopup();
    setOn(_seodaemunStartBtnGroupObj, false);
    setOn(_videoController, true);
    setOn(_replayBtn, false);
    OnPlayVideo();
}

void StroyManager::OnPlayVideo() {
    effect(EftSound::Click);
    // Stops an earlier run and releases its texture before the player is set up again.
    VideoRelease();
    _videoPlayer->setUrl(videoPath());
    _videoPlayer->targetTexture = _videoTexture;
    _videoPlayer->play();
    // Removing the handler before adding it keeps a single one however often the video is opened;
    // otherwise OnVideoEnd would run once more for each opening.
    _videoPlayer->ended.remove({this, &StroyManager::OnVideoEnd});
    _videoPlayer->ended.add({this, &StroyManager::OnVideoEnd});
}

void StroyManager::VideoRelease() {
    if (!_videoPlayer) return;
    _videoPlayer->stop();
    if (_videoPlayer->targetTexture) _videoPlayer->targetTexture->release();
}

void StroyManager::OnVideoEnd(Ref<VideoPlayer>) {
    effect(EftSound::Complete);
    setOn(_replayBtn, true);
}

// Goes back to the first frame of the video already loaded, without setting its path or its end
// handler again. Hiding the button waits for the next end to show it once more.
void StroyManager::OnClickReplay() {
    _videoPlayer->setFrame(0);
    if (!_videoPlayer->isPlaying()) _videoPlayer->play();
    setOn(_replayBtn, false);
}

void StroyManager::OnClickVideoPlayerClose() {
    VideoRelease();
    setOn(_videoController, false);
    setOn(_replayBtn, false);
    setOn(_seodaemunStartBtnGroupObj, true);
}

void StroyManager::OnClickSerrin() {
    setOn(_serrinStartBtnGroupObj, false);
    setOn(_serrinObj, true);
    run(coSerrinAni());
}

void StroyManager::OnClickLeft() {
    setOn(_leftRightBtnArray.hasIndex(0) ? _leftRightBtnArray[0] : Ref<Node>(), false);
    setOn(_leftRightBtnArray.hasIndex(1) ? _leftRightBtnArray[1] : Ref<Node>(), true);
    // The second scene hides the police figures, and the first one needs them in view.
    for (const Ref<Node>& each : _policeObjArray) setOn(each, true);
    // The two scenes write to the same popup, audio source and animators, so the running one must
    // end before the other begins.
    stopAllRoutines();
    run(coSerrinAni());
}

void StroyManager::OnClickRight() {
    setOn(_leftRightBtnArray.hasIndex(0) ? _leftRightBtnArray[0] : Ref<Node>(), true);
    setOn(_leftRightBtnArray.hasIndex(1) ? _leftRightBtnArray[1] : Ref<Node>(), false);
    stopAllRoutines();
    run(coSerrinAni02());
}

void StroyManager::setFigure(int figure, const char* state) {
    if (_serrinAnimatorArray.hasIndex(figure) && _serrinAnimatorArray[figure])
        _serrinAnimatorArray[figure]->play(state);
}

// One step of a figure scene: sets the poses, shows text i, plays clip i and waits. A figure not
// named in the list keeps its earlier pose. With shorten at 1.5, a 6 second clip is waited on for
// 4.5 seconds. The floor of 0.001 also matters because coAudioPlayer would take an exact 0 as a
// wish for the full length.
Routine StroyManager::serrinStep(List<std::pair<int, const char*>> states, int i, bool hideFirst, float shorten) {
    if (hideFirst) HidePopup();
    for (const auto& [figure, state] : states) setFigure(figure, state);
    ShowPopup(_serrinTextArray.hasIndex(i) ? _serrinTextArray[i] : String());
    const Shared<AudioClip> clip = _serrinAudioClipArray.hasIndex(i) ? _serrinAudioClipArray[i] : nullptr;
    // Shortened, the wait still lasts at least a frame so that the figures' states are seen.
    co_await coAudioPlayer(clip, shorten > 0 ? std::max(lengthOf(clip) - shorten, 0.001f) : 0);
}

Routine StroyManager::coSerrinAni() {
    List<std::pair<int, const char*>> all;
    // Puts the figures in one known pose first, since the scene may be replayed from the middle of
    // the other one.
    for (int figure = 0; figure < _serrinAnimatorArray.size(); ++figure) all.add({figure, ANI_NAME_ACT01});
    co_await serrinStep(all, 0, false);
    co_await serrinStep({{0, ANI_NAME_ACT02}}, 1, true);
    co_await serrinStep({{0, ANI_NAME_ACT02}, {1, ANI_NAME_ACT01}}, 2, true);
    co_await serrinStep({{0, ANI_NAME_ACT01}, {1, ANI_NAME_ACT02}}, 3, true);
    co_await serrinStep({{0, ANI_NAME_ACT01}, {1, ANI_NAME_ACT01}, {2, ANI_NAME_ACT02}}, 4, true);
    co_await serrinStep({{0, ANI_NAME_ACT01}, {1, ANI_NAME_ACT04}, {2, ANI_NAME_ACT01}}, 5, true);
    // Goes on 1.5 seconds before the clip's end, so that figure 0 takes its closing pose while the
    // voice is still finishing.
    co_await serrinStep({{0, ANI_NAME_ACT02}, {1, ANI_NAME_ACT05}}, 6, true, 1.5f);
    HidePopup();
    setFigure(0, ANI_NAME_ACT03);
    // On the first run, started by OnClickSerrin, this is what brings in the way to the second
    // scene; OnClickLeft has already shown it on a replay.
    setOn(_leftRightBtnArray.hasIndex(1) ? _leftRightBtnArray[1] : Ref<Node>(), true);
}

Routine StroyManager::coSerrinAni02() {
    co_await serrinStep({{0, ANI_NAME_ACT04}, {1, ANI_NAME_ACT05}, {2, ANI_NAME_ACT03}}, 7, true);
    HidePopup();
    setFigure(0, ANI_NAME_ACT05);
    setFigure(1, ANI_NAME_ACT06);
    setFigure(2, ANI_NAME_ACT03);
    for (const Ref<Node>& each : _policeObjArray) setOn(each, false);
    // The list is empty because the poses were set just above, before the police figures went, and
    // the popup is already on its way out.
    co_await serrinStep({}, 8, false);
    HidePopup();
    setFigure(0, ANI_NAME_ACT01);
    setOn(_leftRightBtnArray.hasIndex(0) ? _leftRightBtnArray[0] : Ref<Node>(), true);
}

void StroyManager::update() {
    // Nothing is posed until the figure scene is on show.
    if (!_arCamera || !_serrinObj || !_serrinObj->active()) return;
    const bool tracked = _arCamera->isTracking;
    setOn(_maskObj, tracked);
    // The pose is written on each update, so a change of tracking shows at the next one, and a
    // position given to this node elsewhere does not last.
    place(_serrinObj,
          tracked ? Pose{{0.495f, 0.49f, -0.32f}, {0, -90, -90}} : Pose{{0.495f, 2.26f, 2.33f}, {0, -90, 0}});
}

// ---- marker stories

void MarkerStory01::start() { setUp(); }

void MarkerStory01::setUp() {
    if (imgBtnPanel) {
        // Relies on the order of the panel's children: child 1 shows at first, and child 0 holds
        // the story that ContentPlay brings in. The panel needs at least these two.
        setOn(imgBtnPanel->child(1), true);
        setOn(imgBtnPanel->child(0), false);
    }
    if (UIPanel) UIPanel->node().hide();
    if (instructionPanel) instructionPanel->setAlpha(0);
    setOn(btnHome, false);
}

void MarkerStory01::InstructionPanelTurnOff() {
    if (instructionPanel) instructionPanel->setAlpha(0);
}

Routine MarkerStory01::ContentPlay() {
    co_await seconds(1);
    if (imgBtnPanel) imgBtnPanel->child(0)->show();
    effect(EftSound::Complete);
    co_await seconds(1);
    if (UIPanel) UIPanel->node().show();
    co_await AudioPlay(clip, narrationText);
    if (UIPanel) UIPanel->TextHidePanel();
    setOn(imgBtnPanel, false);
    // The help asked for meanwhile gives the marker hint back as it ends: brought in now, the hint lay under the
    // help's picture.
    const Ref<StroyManager> story = findComponent<StroyManager>();
    // Asked after the narration and not before it, since the help may be opened while the clips
    // play.
    const bool helping = story && story->helping();
    if (_MarkerUI && !helping) _MarkerUI->node().show();
    if (_3DObjectCam) {
        _3DObjectCam->node().show();
        // A card laid while the introduction told changes nothing as the camera comes in: it opens its story now.
        if (!_3DObjectCam->isMarkerContentShow) _3DObjectCam->OnTrackableStateChanged();
    }
    if (_MarkerUI && !helping) _MarkerUI->CalderStartEvent();
}

Routine MarkerStory01::AudioPlay(List<Shared<AudioClip>> playClip, List<String> playText) {
    co_await nextFrame();
    effect(EftSound::PopUp);
    // The clips set the count, and a clip without a text gets an empty one. The last text stays up
    // after the loop; ContentPlay hides it.
    for (int i = 0; i < playClip.size(); ++i) {
        sayOn(source, playClip[i]);
        if (UIPanel) UIPanel->TextShowPanel(playText.hasIndex(i) ? playText[i] : String());
        co_await silence(source);
        co_await seconds(1);
    }
    effect(EftSound::Complete);
}

Routine MarkerStory01::AudioPlay(Shared<AudioClip> playClip, String playText, bool hidemode) {
    co_await nextFrame();
    sayOn(source, playClip);
    if (UIPanel) UIPanel->TextShowPanel(playText);
    co_await silence(source);
    // With hidemode off the text stays after the sound, and hiding it is left to the caller.
    if (hidemode && UIPanel) UIPanel->TextHidePanel();
}

// Does not leave the story idle: ContentReset ends by calling Play.
void MarkerStory01::Stop() {
    CurrentCoroutine.stop();
    if (UIPanel) UIPanel->TextHidePanel();
    if (source) source->stop();
    ContentReset();
}

void MarkerStory01::ContentReset() {
    if (imgBtnPanel) {
        const Ref<Node> story = imgBtnPanel->child(0);
        // The story's first child goes back to its origin and stays active; the ones after it are
        // hidden.
        if (story->childCount() > 0) story->child(0)->setLocalPosition(Vec3());
        for (int i = 1; i < story->childCount(); ++i) story->child(i)->hide();
    }
    setOn(btnHome, false);
    setUp();
    Play();
}

// Guide and narration combine in four ways. A guide alone runs as CurrentCoroutine, a narration
// alone likewise; with both, the narration takes that place and the guide runs beside it; with
// neither, just the controls appear. A guide text of one character counts as none.
void GuidedMarkerStory::Play() {
    CurrentCoroutine.stop();
    const bool guided = guideText && characters(guideText->text()) > 1;
    if (guided && clip.empty()) CurrentCoroutine.start(*this, ShowingGuide());
    if (guided && !clip.empty()) run(ShowingGuide());  // goes on beside the narration, out of `Stop`'s reach
    if (!clip.empty()) CurrentCoroutine.start(*this, ContentPlay());
    if (const Ref<Node> first = firstControl()) {
        first->show();
        // The other controls are shown only together with a first one; without it they stay as
        // they are.
        for (const Ref<Node>& other : otherControls()) setOn(other, true);
    }
}

void MarkerStory02::Play() {
    if (prisonSequence) prisonSequence->hide();
    GuidedMarkerStory::Play();
}

Routine GuidedMarkerStory::ShowingGuide() {
    co_await nextFrame();
    // Reads guideText without a check, which holds because Play starts this routine only when
    // there is a guide text.
    if (UIPanel) UIPanel->TextShowPanel(guideText->text());
    co_await seconds(4);
    if (UIPanel) UIPanel->TextHidePanel();
}

Routine GuidedMarkerStory::ContentPlay() {
    co_await nextFrame();
    co_await MarkerStory::AudioPlay(clipAt(0), textAt(0));
    if (UIPanel) UIPanel->TextHidePanel();
}

// Unlike MarkerStory01::Stop, this neither resets nor replays the story.
void GuidedMarkerStory::Stop() {
    CurrentCoroutine.stop();
    if (UIPanel) UIPanel->TextHidePanel();
    if (source) source->stop();
}

// ---- content pose

void ContentRotator::wake() {
    if (targetBehaviour) targetBehaviour->onStatusChanged.add({this, &ContentRotator::OnTrackableStateChanged});
}

void ContentRotator::onDestroy() {
    if (targetBehaviour) targetBehaviour->onStatusChanged.remove({this, &ContentRotator::OnTrackableStateChanged});
}

void ContentRotator::OnTrackableStateChanged(TrackingStatus, TrackingStatus) {
    using enum TrackingStatus;
    // The status is read from the target itself; the two values passed in are not used.
    const TrackingStatus now = targetBehaviour->status();
    // Without this, a growth still under way would go on changing the scale of the pose set below.
    tween::kill(node());
    if (now == Detected || now == Tracked || now == ExtendedTracked) {
        logInfo("Tracking");
        node().setLocalEuler({0, 0, 0});
        node().setLocalScale({1, 1, 1});
        node().setLocalPosition({-0.015f, 0.022f, -0.136f});
        // Grows from 1 to 1.7 in 2 seconds, slowly at first. A change between two of the tracked
        // states also comes through here, so the growth starts again from 1.
        tween::scale(node(), 1.7f, 2).ease(Ease::InExpo);
    } else {
        logInfo("Lost");
        node().setLocalEuler({-90, 0, 0});
        node().setLocalScale({2, 2, 2});
        node().setLocalPosition({0, 0.022f, 0});
    }
}

// ---- person sequences

void SequenceManager::SceneChangeButtonClick() {
    setOn(sceneSelectBtn, false);
    // sceneManagers must stand in the order of SequenceName. The name is the one recorded by the
    // scene manager enabled last.
    curSceneManager = sceneManagers[static_cast<int>(curSequenceName)];
    // Taken before playScene changes curSceneNum, as the button to hide belongs to the scene being
    // left.
    const int shown = static_cast<int>(curSceneManager->curSceneNum);
    setOn(sceneChangeBtnPanel->child(shown), false);
    using enum SceneManager::SceneNum;
    curSceneManager->playScene(curSceneManager->curSceneNum == FirstScene ? SecondScene : FirstScene);
    if (contentUIPanel) contentUIPanel->TextHidePanel();
}

void SequenceManager::SceneSelectButtonClick() {
    // Off and on again, so that a sequence already active is disabled and enabled afresh and
    // starts from its opening state.
    setOn(seoSequence, false);
    setOn(seoSequence, true);
    setOn(sceneSelectBtn, false);
    for (const Ref<SceneManager>& each : sceneManagers)
        if (each) each->node().hide();
    if (sceneChangeBtnPanel)
        for (const Ref<Node>& each : sceneChangeBtnPanel->children()) each->hide();
}

void SequenceManager::update() {
    if (!_ARZR) return;
    const bool tracked = _ARZR->isTracking;
    setOn(_Mask, tracked);
    const Pose pose = tracked ? Pose{{0, 0.5f, -1.5f}, {0, -90, -90}} : Pose{{0, 1.12f, 1.9f}, {0, -90, 0}};
    place(_contentBody, pose);
    place(_contentCharacter, pose);
}

void StandsOnTheCard::lateUpdate() {
    // The holder's turn and its inverse cancel out, so the node keeps the orientation of the
    // holder's parent while still following the holder's position. Done in lateUpdate, it takes in
    // a pose that an update gave the holder in the same frame.
    if (const Ref<Node> holder = node().parent()) node().setLocalRotation(holder->localRotation().inverse());
}

void SceneManager::wake() {
    // Inactive parents are searched too, since a sequence may still be switched off when its
    // scenes wake.
    sequenceManager = node().getInParent<SequenceManager>(Inactive::Include);
    playableDirector = node().get<Director>();
    if (sequenceManager) {
        sceneChangeBtnPanel = sequenceManager->sceneChangeBtnPanel;
        sceneSelectBtn = sequenceManager->sceneSelectBtn;
    }
}

void SceneManager::onEnable() {
    setOn(sceneSelectBtn, false);
    playScene(SceneNum::FirstScene);
}

void SceneManager::playScene(SceneNum num) {
    curSceneNum = num;
    const int index = static_cast<int>(num);
    // The scene's number is its index in timelineAssets; without an entry there the director is
    // given no timeline.
    playableDirector->setTimeline(timelineAssets.hasIndex(index) ? timelineAssets[index] : nullptr);
    playableDirector->speed = 1;  // a new asset plays at its own pace, whatever held the one before
    playableDirector->setTime(0);
    playableDirector->play();
}

void SceneManager::TimelineFin(bool showBack) {
    // Speed 0 holds the figures where the timeline left them; playScene sets the pace back to 1.
    playableDirector->speed = 0;
    if (sceneChangeBtnPanel) setOn(sceneChangeBtnPanel->child(static_cast<int>(curSceneNum)), true);
    // The way back comes after the last scene only: with two timelines, scene 1 gives 1 + 1 == 2
    // and scene 0 does not.
    if (static_cast<int>(curSceneNum) + 1 == timelineAssets.size() && showBack) setOn(sceneSelectBtn, true);
}

void SceneManagerSerrin::onEnable() {
    SceneManager::onEnable();
    // Recorded on enabling, so that the shared change button in SequenceManager knows whose scenes
    // to switch. The other two person scenes do the same with their own names.
    if (sequenceManager) sequenceManager->curSequenceName = SequenceManager::SequenceName::SerrinSequence;
}

void SceneManagerDorvo::onEnable() {
    SceneManager::onEnable();
    if (sequenceManager) sequenceManager->curSequenceName = SequenceManager::SequenceName::DorvoSequence;
}

void SceneManagerBrelka::onEnable() {
    SceneManager::onEnable();
    if (sequenceManager) sequenceManager->curSequenceName = SequenceManager::SequenceName::BrelkaSequence;
}

// ---- subtitles

void SubtitleManager::SubtitleChange() {
    // A timeline that asks past the last subtitle gets none, and the panel keeps what it shows.
    if (!subtitleList.hasIndex(subtitleNum)) return;
    if (contentUIPanel) contentUIPanel->TextShowPanel(subtitleList[subtitleNum]);
    // From here subtitleNum points to the next subtitle, and the one on show is at subtitleNum -
    // 1.
    subtitleNum += 1;
}

void SubtitleManager::onDisable() {
    if (!contentUIPanel || !contentUIPanel->narrationText || !subtitleList.hasIndex(subtitleNum - 1)) return;
    // The panel is shared, so it is hidden only while it still shows this manager's last text; a
    // text put there by another stays.
    if (contentUIPanel->narrationText->text() == subtitleList[subtitleNum - 1]) contentUIPanel->TextHidePanel();
}

void SubtitleManager::SubtitleFin() {
    if (contentUIPanel) contentUIPanel->TextHidePanel();
    subtitleNum = 0;
}

void SubtitleManager::SubtitleManagerInit() {
    subtitleNum = 0;
    if (contentUIPanel) contentUIPanel->TextHidePanel();
}

// ---- the prison

void SceneManagerSeo::onEnable() {
    running_.stop();
    running_ = {};
    setOn(infoMapPanel, false);
    setOn(videoPanel, false);
    setOn(buttonPanel, false);
    setOn(_SeoButton, true);
    setOn(btnHome, true);
    // The marks of entries already seen last until the sequence is next enabled.
    if (buttonPanel)
        for (const Ref<Node>& each : buttonPanel->children())
            if (const Ref<Image> image = each->get<Image>()) image->color = unviewed;
}

// Put away, the sequence takes its map and video with it, and its narration text, and gives back the prison's
// controls that its map had put away.
void SceneManagerSeo::onDisable() {
    running_.stop();
    setOn(infoMapPanel, false);
    setOn(videoPanel, false);
    setOn(buttonPanel, false);
    setOn(selectSceneBtn, false);
    if (telling_ && contentUIPanel) contentUIPanel->TextHidePanel();
    telling_ = false;
    if (tookControls_) {
        setOn(_SeoButton, true);
        setOn(_ShowVideoButton, true);
        setOn(_ShowMapButton, true);
    }
    tookControls_ = false;
}

// Each sequence ends the one still running, which would otherwise bring back its controls over the next one's map.
void SceneManagerSeo::InfoMapSetting() { replaceRunning(infoMap()); }

void SceneManagerSeo::SeoSelectMap() { replaceRunning(leaveMap()); }

void SceneManagerSeo::FacilityClick(int facilityNum) { replaceRunning(facility(facilityNum)); }

void SceneManagerSeo::replaceRunning(Routine sequence) {
    running_.stop();
    running_ = run(std::move(sequence));
}

Routine SceneManagerSeo::infoMap() {
    setOn(_SeoButton, false);
    setOn(_ShowVideoButton, false);
    setOn(_ShowMapButton, false);
    // Set before the first wait, so that a sequence disabled half a second into the map still
    // gives the controls back in onDisable.
    tookControls_ = true;
    effect(EftSound::PopUp);
    co_await seconds(0.5f);
    setOn(infoMapPanel, true);
    sayOn(audioSource, mapInfoNarration);
    if (contentUIPanel) contentUIPanel->TextShowPanel(mapInfo);
    // While this is set, the text on the shared panel counts as this sequence's own, and onDisable
    // may hide it.
    telling_ = true;
    co_await silence(audioSource);
    co_await seconds(0.5f);
    if (contentUIPanel) contentUIPanel->TextHidePanel();
    telling_ = false;
    effect(EftSound::Complete);
    // The entries and the way out appear after the introduction has been heard to its end.
    setOn(buttonPanel, true);
    setOn(selectSceneBtn, true);
}

// Also the way back from the video, through VideoManager::VideoStop, so it restores the controls
// without asking whether the map was open.
Routine SceneManagerSeo::leaveMap() {
    effect(EftSound::Complete);
    co_await seconds(0.5f);
    setOn(infoMapPanel, false);
    co_await seconds(0.5f);
    if (contentUIPanel) contentUIPanel->TextHidePanel();
    telling_ = false;
    setOn(buttonPanel, false);
    setOn(selectSceneBtn, false);
    setOn(_SeoButton, true);
    setOn(_ShowVideoButton, true);
    setOn(_ShowMapButton, true);
    tookControls_ = false;
}

Routine SceneManagerSeo::facility(int facilityNum) {
    // The way out is away while the slides run and returns after the last one.
    setOn(selectSceneBtn, false);
    effect(EftSound::Click);
    setOn(mapImg, false);
    slideImg->node().show();
    const Shared<AudioClip> narration = narrations.hasIndex(facilityNum) ? narrations[facilityNum] : nullptr;
    sayOn(audioSource, narration);
    const List<Shared<Texture>> pictures =
        facilities.hasIndex(facilityNum) ? facilities[facilityNum].facilityImgs : List<Shared<Texture>>();
    // The same even split as in the other slide show: 24 seconds over 8 pictures give 3 seconds
    // each, and no pictures give 0.
    const float interval = pictures.size() > 0 ? lengthOf(narration) / float(pictures.size()) : 0;
    for (const Shared<Texture>& picture : pictures) {
        slideImg->setSprite(picture);
        co_await seconds(interval);
    }
    co_await silence(audioSource);
    co_await seconds(1);
    effect(EftSound::Complete);
    setOn(mapImg, true);
    slideImg->node().hide();
    setOn(selectSceneBtn, true);
    // Here the button is found by its place among the panel's children, so their order must match
    // the facility numbers.
    if (buttonPanel && facilityNum >= 0 && facilityNum < buttonPanel->childCount())
        if (const Ref<Image> image = buttonPanel->child(facilityNum)->get<Image>()) image->color = viewed;
}

// ---- the 360 video

void VideoManager::onEnable() {
    playing_.stop();
    showView(true);
    setOn(replayButton, false);
    VideoPlay();
}

void VideoManager::VideoPlay() {
    setOn(replayButton, false);
    effect(EftSound::Click);
    // Needed after VideoStop, which leaves the player disabled.
    mediaPlayer->setEnabled(true);
    playing_.start(*this, play());
}

Routine VideoManager::play() {
    // The player's own node is enabled after this one's: it opens nothing before its first frame.
    co_await nextFrame();
    mediaPlayer->open(videoPath(), true);
    mediaPlayer->rewind();
    mediaPlayer->play();
    co_await nextFrame();
    // An error counts as an end, so a video that cannot be played still leads to the replay button
    // instead of an endless wait. The player is captured by itself, and its loss ends the wait
    // too.
    co_await until([player = mediaPlayer] { return !player || player->hasEnded() || !player->error().empty(); });
    co_await seconds(1);
    setOn(replayButton, true);
}

void VideoManager::VideoStop() {
    effect(EftSound::Complete);
    mediaPlayer->setEnabled(false);
    playing_.stop();
    mediaPlayer->playOnWake = false;
    mediaPlayer->stop();
    // Asked for before this node is hidden; the sequence runs on the other manager, so hiding this
    // one does not cut it short.
    if (sceneManagerSeo) sceneManagerSeo->SeoSelectMap();
    // Comes last, as it leads to onDisable, which repeats the stop and takes the view away.
    node().hide();
}

void VideoManager::onDisable() {
    // Repeats the stop from VideoStop for the case where the node is hidden by some other way,
    // such as the whole sequence being put away.
    if (mediaPlayer) {
        mediaPlayer->playOnWake = false;
        mediaPlayer->stop();
    }
    playing_.stop();
    showView(false);
}

void VideoManager::showView(bool on) {
    setOn(view, on);
    if (!on) return;
    fitView();
    // The video's front comes where the device faces now, along the ground: held down over a card, by its top edge.
    if (!heading) return;
    // Without a gyroscope the head counts as looking straight ahead, which gives a heading of 0.
    const Quat head = Gyroscope::isSupported() ? Stereo::headRotation() : Quat::identity;
    Vec3 ahead = (head * Vec3::forward).withY(0);
    // Looking nearly straight down or up, within about 17 degrees, leaves too short a ground
    // direction to trust, so the top edge of the device gives it instead.
    if (ahead.length() < 0.3f) ahead = (head * Vec3::up).withY(0);
    // The heading turns against the device: facing along +x, atan2(1, 0) is 90 degrees and the
    // heading becomes -90. With no ground direction left at all it stays 0.
    heading->setLocalEuler({0, ahead.length() > 1e-3f ? -toDegrees(std::atan2(ahead.x, ahead.z)) : 0, 0});
}

// The camera draws at the screen's own size, so that the panel across the screen shows its view unstretched.
void VideoManager::fitView() {
    if (!camera || !camera->targetTexture) return;
    const Vec2 screen = Screen::size();
    // A screen size below one pixel is passed over, and an unchanged size leaves the texture
    // alone.
    if (screen.x >= 1 && screen.y >= 1 && camera->targetTexture->resolution() != screen)
        camera->targetTexture->setResolution(screen);
}

}  // namespace vq::app::e152002011

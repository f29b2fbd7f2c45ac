#pragma once

#include "common/media/screen_capture.h"
#include "engine/engine.h"

namespace vq::app::m231001072 {

/// The lesson's steps. No step is 0, so a step field left at 0 matches none.
enum class CONTENT_STEP {
    Main = 1,
    Principle = 2,
    Condition = 3,
    OrographicLifting = 4,
    ConvectionalLifting = 5,
    FrontalLifting = 6,
    Convergence = 7,
};

class m231001072_ContentManager;

/// Four channels, each one source, that play clips looked up by name in `audioClipList`.
class m231001072_AudioSystem : public Component {
public:
    Ref<AudioSource> bgmAudioSource, sfxAudioSource, voiceAudioSource, narrationAudioSource;
    List<Shared<AudioClip>> audioClipList;

    void Init() {}
    void BGMPlay(const String& audioClipName);
    void SfxPlay(const String& audioClipName);
    void VoicePlay(const String& audioClipName);
    void NarrationPlay(const String& audioClipName);
    void BGMStop() { bgmAudioSource->stop(); }
    void SfxStop() { sfxAudioSource->stop(); }
    void VoiceStop() { voiceAudioSource->stop(); }
    void NarrationStop() { narrationAudioSource->stop(); }
    void BGMPause() { bgmAudioSource->pause(); }
    void SfxPause() { sfxAudioSource->pause(); }
    void VoicePause() { voiceAudioSource->pause(); }
    void NarrationPause() { narrationAudioSource->pause(); }
    void BGMUnPause() { bgmAudioSource->unpause(); }
    void SfxUnPause() { sfxAudioSource->unpause(); }
    void VoiceUnPause() { voiceAudioSource->unpause(); }
    void NarrationUnPause() { narrationAudioSource->unpause(); }
    /// The first clip of that exact name; none without a log line.
    Shared<AudioClip> FindAudioClip(const String& audioClipName) const;
    /// 0 when there is no such clip.
    float GetAudioClipLength(const String& audioClipName) const;

private:
    void play(AudioSource& source, const String& name, const char* emptyWarning, const char* missingWarning);

    VQ_EXPOSE(m231001072_AudioSystem, bgmAudioSource, sfxAudioSource, voiceAudioSource, narrationAudioSource,
              audioClipList)
};

/// The base of every step: it shows its canvas and begins in `StartStep`, hides everything in `EndStep` (also on a
/// step that never started), and sets its canvas group's alpha in `CanvasAlpha`.
class m231001072_ContentStep : public Component {
public:
    CONTENT_STEP contentStep{};
    Ref<Node> stepCameraPoint;

    virtual void StartStep() = 0;
    virtual void EndStep() = 0;
    virtual void CanvasAlpha(float alpha) = 0;

private:
    VQ_EXPOSE(m231001072_ContentStep, contentStep, stepCameraPoint)
};

/// Fades a full-screen canvas group in (transparent) and out (covered).
class m231001072_Fade : public Component {
public:
    void FadeIn(Callback<> fadeInEndEvent = {});
    void FadeOut(Callback<> fadeOutEndEvent = {});
    void DefaultFadeInEndEvent();
    void DefaultFadeOutEndEvnet();
    bool isFading() const { return !isFade; }

private:
    void fade(float to, bool isIn, Callback<> endEvent);

    Ref<Node> fadeCanvasObject;
    Ref<CanvasGroup> fadeGroup;
    float fadeInEndValue = 0;
    float fadeOutEndValue = 1;
    float fadeTime = 0.5f;
    bool isFade = true;

    VQ_EXPOSE(m231001072_Fade, fadeCanvasObject, fadeGroup)
};

/// Writes the marker picture into the lesson's media folder, points the picture target at it, and starts and stops
/// the tracker.
class m231001072_MarqetSystem : public Component {
public:
    Ref<m231001072_ContentManager> contentManager;
    Ref<TrackingSession> imageTrackerBehaviour;
    Ref<PictureTargetController> imageTargetController;
    String markerData;  ///< the marker whose picture is written; also the file's name
    String markerFileExtension = "png";

    void StartTracking() { imageTrackerBehaviour->startTracker(); }
    void StopTracking() { imageTrackerBehaviour->stopTracker(); }
    void WriteMarkerData();
    /// Where `WriteMarkerData` writes.
    String MarkerFilePath() const;

private:
    bool isOverwrite = false;

    VQ_EXPOSE(m231001072_MarqetSystem, contentManager, imageTrackerBehaviour, imageTargetController, markerData,
              markerFileExtension, isOverwrite)
};

/// The lesson's screenshot, with an action once the file is written.
class m231001072_ScreenCapture : public ScreenCaptureButton {
public:
    void ScreenCapture() { PressBtnCapture(); }
    void ScreenCapture(Callback<> captureEndEvent) { CaptureThen(std::move(captureEndEvent)); }

private:
    VQ_EXPOSE(m231001072_ScreenCapture)
};

/// Touch gestures on the model that a finger began on: a mostly vertical drag moves it up or down, any other turns it
/// about the vertical, two fingers scale it between 1 and 3.
class m231001072_ObjectObserveSystem : public Component {
public:
    Ref<Camera> observeCamera;

    void SetTranslate(bool on) { isTranslate = on; }
    void SetRotate(bool on) { isRotate = on; }
    void SetScale(bool on) { isScale = on; }
    void Translate();
    void Rotate();
    void Scale();
    Ref<Node> handled() const { return observeTargetTransform; }

private:
    void update() override;

    Ref<Node> observeTargetTransform;
    List<Touch> touchList;
    LayerMask raycastLayer = LayerMask::all();
    bool isTranslate = false, isRotate = false, isScale = false;
    Vec3 oldDragPosition;
    float rotateSpeed = 0.3f;
    float scaleSpeed = 10;

    VQ_EXPOSE(m231001072_ObjectObserveSystem, observeCamera, raycastLayer, isTranslate, isRotate, isScale, rotateSpeed,
              scaleSpeed)
};

/// A model that the pupil may handle: it remembers its local pose and can be put back.
class m231001072_ObservationTarget : public Component {
public:
    void Init();
    void LoadSavedTransformValue();

private:
    void wake() override { Init(); }

    Ref<Node> myTransform;
    Vec3 savedLocalPosition, savedLocalAngle, savedLocalScale;
    bool isSave = true;

    VQ_EXPOSE(m231001072_ObservationTarget)
};

/// Keeps its camera in front of an obstacle between its rest place and a reference point.
class m231001072_CameraCollision : public Component {
public:
    Ref<Camera> collisionCamera;
    Ref<Node> collisionTargetTransform;

    void UpdatePosition();

private:
    void update() override { UpdatePosition(); }

    LayerMask collisionDetectionLayer = LayerMask::all();
    float raycastStartDistance = 5;
    float raycastRadius = 0.2f;
    float raycastMovemnetSpeed = 5;

    VQ_EXPOSE(m231001072_CameraCollision, collisionCamera, collisionTargetTransform, collisionDetectionLayer,
              raycastStartDistance, raycastRadius, raycastMovemnetSpeed)
};

/// Gives its buttons each other's places whenever its object is shown.
class m231001072_ButtonShuffle : public Component {
public:
    List<Ref<UiRect>> shuffleButtonPlacardArr;

    template <class T>
    static void Shuffle(List<T>& array);

private:
    void onEnable() override;

    VQ_EXPOSE(m231001072_ButtonShuffle, shuffleButtonPlacardArr)
};

/// The hub: the lesson's systems, its camera and its steps, and the switch from one step to the next.
class m231001072_ContentManager : public Component {
public:
    Ref<Camera> objectCamera;
    String contentId = "m231001072";
    Ref<m231001072_AudioSystem> audioSystem;
    Ref<m231001072_Fade> fadeSystem;
    Ref<m231001072_MarqetSystem> marqetSystem;
    Ref<m231001072_ScreenCapture> screenCapture;
    Ref<m231001072_ObjectObserveSystem> observeSystem;
    List<Ref<m231001072_ContentStep>> contentStepArr;

    void StartStep(CONTENT_STEP startStep);
    void SetAllStepCanvasAlpha(float alpha);
    void Capture() { screenCapture->ScreenCapture(); }
    void ContentExit() { run(ContentExitProcess()); }
    /// The lesson's media folder in the storage folder.
    String MediaDataPath();
    void Init();
    Ref<m231001072_ContentStep> current() const { return nowContentStep; }

private:
    void wake() override { Init(); }
    Routine ContentExitProcess();

    String mediaPathStringBuilder;
    Ref<m231001072_ContentStep> nowContentStep;

    VQ_EXPOSE(m231001072_ContentManager, objectCamera, contentId, audioSystem, fadeSystem, marqetSystem, screenCapture,
              observeSystem, contentStepArr)
};

/// Prepares the scene: the tracker stopped, the marker file written, the screen kept awake, the first fade-in.
class m231001072_ContentInit : public Component {
public:
    Ref<m231001072_ContentManager> contentManager;

private:
    void wake() override;
    void start() override { contentManager->fadeSystem->FadeIn(); }
    /// The screen goes back to the catalogue's setting.
    void onDestroy() override;

    bool screenWasKeptOn = false;

    VQ_EXPOSE(m231001072_ContentInit, contentManager)
};

class m231001072_ContentTitle : public Component {
public:
    Ref<Node> titleCanvasObject;
    Ref<m231001072_ContentManager> contentManager;

    void OnStartButton();
    void ContentStart() { contentManager->StartStep(CONTENT_STEP::Main); }

private:
    void wake() override { titleCanvasObject->show(); }

    VQ_EXPOSE(m231001072_ContentTitle, titleCanvasObject, contentManager, OnStartButton)
};

/// The exit popup, which pauses the lesson, and the capture button.
class m231001072_CommonUI : public Component {
public:
    Ref<m231001072_ContentManager> contentManager;
    Ref<Node> contentQuitPopupUI, rightTopButtonUI;

    void OnCaptureButton();
    void OnContentExitButton();
    void OnContentExitCancelButton();
    void OnContentExitConfirmButton();
    void ShowContentQuitPopup();
    void HideContentQuitPopup();

private:
    void wake() override;

    VQ_EXPOSE(m231001072_CommonUI, contentManager, contentQuitPopupUI, rightTopButtonUI, OnCaptureButton,
              OnContentExitButton, OnContentExitCancelButton, OnContentExitConfirmButton)
};

// The main menu with its marker gate, and the menu of the lifting conditions.

class m231001072_CloudsFormMain;

class m231001072_CloudsFormMainUI : public Component {
public:
    Ref<m231001072_CloudsFormMain> main;
    Ref<CanvasGroup> canvasGroup;
    Ref<Node> canvasObject, contentMarkerTrackingPanel, contentSelectPanel;

    void SetActiveCanvas(bool active) { canvasObject->setActive(active); }
    void ShowContentMarkerTrackingPanel() { contentMarkerTrackingPanel->show(); }
    void HideContentMarkerTrackingPanel() { contentMarkerTrackingPanel->hide(); }
    void ShowContentSelectPanel() { contentSelectPanel->show(); }
    void HideContentSelectPanel() { contentSelectPanel->hide(); }
    void OnPrincipleStartButton();
    void OnConditionStartButton();
    void OnMarkerFreeButton();

private:
    VQ_EXPOSE(m231001072_CloudsFormMainUI, main, canvasGroup, canvasObject, contentMarkerTrackingPanel,
              contentSelectPanel, OnPrincipleStartButton, OnConditionStartButton, OnMarkerFreeButton)
};

class m231001072_CloudsFormMain : public m231001072_ContentStep {
public:
    Ref<m231001072_ContentManager> contentManager;
    Ref<m231001072_CloudsFormMainUI> mainUI;

    void StartStep() override;
    void EndStep() override;
    void CanvasAlpha(float alpha) override { mainUI->canvasGroup->setAlpha(alpha); }
    Routine CheckMarkerTracked();
    void MarkerFree();
    void PrincipleStep();
    void ConditionStep();
    bool markerPassed() const { return isMarkerTracked; }

private:
    bool isMarkerTracked = false;

    VQ_EXPOSE(m231001072_CloudsFormMain, contentManager, mainUI)
};

class m231001072_CloudsFormCondition;

class m231001072_CloudsFormConditionUI : public Component {
public:
    Ref<m231001072_CloudsFormCondition> condition;
    Ref<CanvasGroup> canvasGroup;
    Ref<Node> canvasObject, conditionUI;

    void SetActiveCanvas(bool active) { canvasObject->setActive(active); }
    void ShowConditionUI() { conditionUI->show(); }
    void HideConditionUI() { conditionUI->hide(); }
    void OnMainButton();
    void OnOrographicLiftingButton();
    void OnConvectionalLiftingButton();
    void OnFrontalLiftingButton();
    void OnConvergenceButton();

private:
    void click() const;

    VQ_EXPOSE(m231001072_CloudsFormConditionUI, condition, canvasGroup, canvasObject, conditionUI, OnMainButton,
              OnOrographicLiftingButton, OnConvectionalLiftingButton, OnFrontalLiftingButton, OnConvergenceButton)
};

class m231001072_CloudsFormCondition : public m231001072_ContentStep {
public:
    Ref<m231001072_ContentManager> contentManager;
    Ref<m231001072_CloudsFormConditionUI> conditionUI;

    void StartStep() override;
    void EndStep() override;
    void CanvasAlpha(float alpha) override { conditionUI->canvasGroup->setAlpha(alpha); }
    void StartMain() { go(CONTENT_STEP::Main); }
    void StartOrographicLifting() { go(CONTENT_STEP::OrographicLifting); }
    void StartConvectionalLifting() { go(CONTENT_STEP::ConvectionalLifting); }
    void StartFrontalLifting() { go(CONTENT_STEP::FrontalLifting); }
    void StartConvergence() { go(CONTENT_STEP::Convergence); }

private:
    void go(CONTENT_STEP step);

    VQ_EXPOSE(m231001072_CloudsFormCondition, contentManager, conditionUI)
};

template <class T>
void m231001072_ButtonShuffle::Shuffle(List<T>& array) {
    RandomGenerator generator;
    for (int i = 0; i + 1 < array.size(); ++i) {
        const int j = generator.range(i, array.size());
        std::swap(array[i], array[j]);
    }
}

}  // namespace vq::app::m231001072

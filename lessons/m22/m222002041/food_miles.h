#pragma once

#include "frameworks/task_runner/app_manager.h"
#include "frameworks/task_runner/shapes.h"
#include "frameworks/task_runner/videos.h"

namespace vq::app::m222002041 {

using task_runner::PopupController;
using task_runner::SOUND_TYPE;
using task_runner::VideoController;

/// A speech bubble of the intro popup: "<br>" in its text breaks the line.
struct SpeechBubble {
    Ref<vq::Button> Button;
    Ref<vq::Text> Text;
    vq::String String;

    VQ_EXPOSE(SpeechBubble, Button, Text, String)
};

/// The meal and where its foods come from. Its pages are named by a word and their number, as "Intro_2".
class IntroPopupController : public PopupController {
public:
    List<Ref<Node>> m_IntroList;
    int m_SpeechBubbleActiveCount = 0;
    List<SpeechBubble> m_SpeechBubbles;
    Ref<vq::Button> m_ConfirmButton;

    const List<Ref<Node>>& IntroList() const { return m_IntroList; }
    Ref<vq::Button> ConfirmButton() const { return m_ConfirmButton; }
    int CurrentStep() const { return m_CurrentStep; }
    void SetCurrentStep(int value) {
        UpdateStep(value);
        m_CurrentStep = value;
    }
    void UpdateStep(int InStep);
    void ShowSpeechBubbles();
    void HideSpeechBubbles();
    void OnSpeechBubbleClick(int InIndex);
    void OnClick(String InValue) override;

protected:
    void OnPopupShow() override;

private:
    int m_CurrentStep = 0;

    VQ_EXPOSE(IntroPopupController, m_IntroList, m_SpeechBubbles, m_ConfirmButton, OnSpeechBubbleClick)
};

/// Turns the progress of the world map's route animation into the distance covered.
class HandleAnimator : public Component {
public:
    Ref<Animator> m_Animator;
    Ref<Node> m_ArrowMesh;
    float DistanceBetweenPoints = 200;
    bool m_Enabled = false;
    float m_ExitTime = 1;
    float m_MovingDistance = 0;
    /// The distance covered, and its change since the last report.
    Event<float, float> OnChangedValued;

    void Reset() {
        m_Enabled = true;
        m_MovingDistance = 0;
    }
    void OnStartAnimation() {
        if (m_ArrowMesh) m_ArrowMesh->show();
    }
    void OnEndAnimation() {}

private:
    void onEnable() override {
        if (m_ArrowMesh) m_ArrowMesh->hide();
    }
    void update() override;

    VQ_EXPOSE(HandleAnimator, m_Animator, m_ArrowMesh, DistanceBetweenPoints, m_ExitTime, OnStartAnimation,
              OnEndAnimation)
};

class FoodMilePopupController;

/// A food of the tray: a touch picks it once.
class BoxTrigger : public Component, public PointerEnterHandler, public PointerDownHandler {
public:
    int TriggerID = 1;

    /// The tray button's hit box.
    bool colliderEnabled() const;
    void setColliderEnabled(bool on);

private:
    /// A finger sliding onto the food picks it; a mouse only while its button is held, not by hovering.
    void onPointerEnter(PointerEvent& event) override {
        if (event.id >= 0 || Input::mouseHeld()) pick();
    }
    void onPointerDown(PointerEvent&) override { pick(); }
    void pick();

    Ref<FoodMilePopupController> m_PopupController;

    VQ_EXPOSE(BoxTrigger, TriggerID)
};

/// A food of the meal: how far it travels, from where, what is told about it and what shows it.
struct FoodInfo {
    String Name;
    /// In t∙km.
    String DistanceBetweenPoint;
    String CountryPoint;
    String AudioClip1, AudioClip2, AudioClip3;
    Ref<VideoController> VideoClip;
    Shared<Texture> ImageClip;
    Ref<Node> ButtonHelperArrow;

    VQ_EXPOSE(FoodInfo, Name, DistanceBetweenPoint, CountryPoint, AudioClip1, AudioClip2, AudioClip3, VideoClip,
              ImageClip, ButtonHelperArrow)
};

/// The food tray over the world map: each food picked draws its route with a running distance, is told about, and
/// shows its video or picture; once every food with a hint arrow is done, the meal's total shows.
class FoodMilePopupController : public PopupController {
public:
    List<FoodInfo> m_FoodList;
    Ref<Node> m_VideoPlayerContainer;
    Ref<Node> m_PictureContainer;
    Ref<Node> m_FinishContentContainer;
    Ref<Node> m_ButtonHelperArrowContainer;
    Ref<Node> m_DistanceSum;
    Ref<Node> m_DistanceSumGlow;
    Ref<Animator> m_DistanceSumAnimator;
    Ref<vq::Button> m_ConfirmButton;

    void ButtonEnabled(bool on) { m_FoodButtonContainer->setActive(on); }
    void OnClick(Ref<BoxTrigger> InTarget);
    void OnConfirmClick();
    void CheckFinish();
    Routine NarrationRoutine();
    Routine ShowVideoAndPictureRoutine(String InClipName);
    void HandleVideoAudioStart();
    void HandleChangedValued(float InMovingDistance, float InChangeValue);
    static String GetFoodNameByButtonID(int inValue);
    static int GetIndexByFoodName(const String& inValue);

    float totalDistance() const { return m_TotalDistance; }
    const FoodInfo* selected() const { return m_SelectedFoodInfo; }

protected:
    void OnPopupShow() override;

private:
    void wake() override;
    void onDestroy() override;
    void OnClick(String InValue) override { PopupController::OnClick(std::move(InValue)); }
    Ref<Node> countryPoint(const FoodInfo& food) const;

    Ref<Text> m_SumText;
    float m_TotalDistance = 0;
    float m_ChangeDistance = 0;
    const FoodInfo* m_SelectedFoodInfo = nullptr;
    Ref<Node> m_FoodButtonContainer;
    Ref<Node> m_Foodtray;
    Ref<Node> m_Worldmap;
    Ref<Node> m_WorldmapAnimator;

    VQ_EXPOSE(FoodMilePopupController, m_FoodList, m_VideoPlayerContainer, m_PictureContainer, m_FinishContentContainer,
              m_ButtonHelperArrowContainer, m_DistanceSum, m_DistanceSumGlow, m_DistanceSumAnimator, m_ConfirmButton,
              OnConfirmClick)
};

/// What one person says about food miles.
struct InterviewInfo {
    Shared<Texture> Picture;
    String Text;
    String AudioClip;

    VQ_EXPOSE(InterviewInfo, Picture, Text, AudioClip)
};

/// Four people in turn: play starts them, and they follow each other; next and previous step through them. Once all
/// four have been heard the script goes on.
class InterviewController : public Component {
public:
    List<InterviewInfo> m_Interviews;
    Ref<Node> m_PlayButton;
    Ref<Node> m_NextButton;
    Ref<Node> m_PrevButton;
    Ref<Image> m_Picture;
    Ref<Node> m_Message;
    int m_CurrentInterviewStep = 0;
    bool m_CompleteStep1 = false, m_CompleteStep2 = false, m_CompleteStep3 = false, m_CompleteStep4 = false;

    void PlayButtonEnabled(bool on) { m_PlayButton->setActive(on); }
    void NextButtonEnabled(bool on) { m_NextButton->setActive(on); }
    void PrevButtonEnabled(bool on) { m_PrevButton->setActive(on); }
    bool IsPlaying() const { return m_Picture->color.a == 1.0f; }
    void Init();
    void OnPlay();
    void OnNext();
    void OnPrev();
    Routine LoadPictureRoutine();
    void ShowMessage(const String& InMessage);
    void HideMessage() { m_Message->hide(); }

private:
    void onEnable() override { Init(); }
    void startInterview();

    VQ_EXPOSE(InterviewController, m_Interviews, m_PlayButton, m_NextButton, m_PrevButton, m_Picture, m_Message, OnPlay,
              OnNext, OnPrev)
};

/// An arrow line that grows from one object to another, reporting the share of its distance that it has covered.
class PointController : public Component {
public:
    Ref<Node> m_EndTarget;
    Ref<Node> m_StartTarget;
    Ref<task_runner::UILine> m_UILine;
    float m_Duration = 0.3f;
    float DistanceBetweenPoints = 0;
    Vec3 m_StartPos, m_TargetPos;
    Event<float> OnChangedValued;

    void Reset();
    void Swayle();
    void HandleChangedCallback(Vec2 InStart, Vec2 InCurrent, float InFraction);

private:
    void start() override;
    Vec3 inLineSpace(const Ref<Node>& target) const;

    bool started_ = false;

    VQ_EXPOSE(PointController, m_EndTarget, m_StartTarget, m_UILine, m_Duration, DistanceBetweenPoints, OnChangedValued,
              Reset, Swayle)
};

class TaskCallback : public task_runner::TaskCallback {
public:
    using task_runner::TaskCallback::TaskCallback;

    void ShowPopup(Value value);
    void HidePopup(Value value);
    void GeneralNarration(Value value);

private:
    int step();
};

/// The food-miles lesson's script: the meal, the foods' routes, and the interviews.
class AppManager : public task_runner::AppManager {
public:
    Routine S_1_2_PlayAudioClipRoutine(SOUND_TYPE InType, String InClipName, float InDelay);

protected:
    Shared<task_runner::TaskCallback> CreateTaskCallback() override;
    void BuildChains() override;

    VQ_EXPOSE(AppManager)
};

}  // namespace vq::app::m222002041

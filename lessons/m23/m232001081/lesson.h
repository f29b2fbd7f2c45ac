#pragma once

#include "frameworks/grade3_kit/kit.h"
#include "frameworks/state_lesson/gestures.h"

namespace vq::app::m232001081 {

/// The whole meiosis lesson: the title, the wait for the card, the guide, then the stage slider that poses the cell on
/// each stage's clip with its names, description and narration.
class UI_and_content : public Component {
public:
    Ref<Node> gobj_Title, gobj_Btn_Close, gobj_Btn_ScreenCapture, gobj_UI_MissionPanel_Top, gobj_UI_SideSelection,
        gobj_ControlPanel, gobj_Description, gobj_NotificationPanel;
    Ref<Button> touchControl, sideBtn1, sideBtn2;
    Ref<Node> gobj_Cell;
    Ref<ClipPlayer> cellAni;
    /// 0 to 8 the stages' narrations, 9 the guide's, 10 the request to show the card.
    List<Shared<AudioClip>> audioClips;
    Ref<Text> uiText_Description;
    Ref<PictureTargetController> imageTargetContoller;
    Ref<Node> cameraObject;  ///< its up and right turn the cell

    Ref<AudioSource> audioSource;
    List<String> desc_low;
    Ref<Slider> uiSlider_ControlPanel;
    List<Ref<Text>> topTexts;
    Vec3 cellOriginalPosition, cellOriginalScale, cellOriginalScale_1, cellOriginalScale_2;
    Quat cellOriginalRotation;
    int stateCnt = -1;
    int slideInt = 0, slideIntPrev = 0;

    void AR_Start();
    void Init();
    void AR_FocusOn();
    void ContentPanelOn();
    void SetClosePanel(bool flag);
    void SetScale_1();
    void SetScale_2();
    void ButtonEnable(Ref<Button> button);
    void ButtonDisable(Ref<Button> button);
    void OnTouchControl();
    void OnControlPanelSliderChanged();
    void ControlAnimationClip(const String& clipName, float fraction, int stageIndex);
    void ApplicationExit();
    void Quit();

    /// The two side choices: the starting size, marked as the current one, or three times it.
    void ChooseScale_1();
    void ChooseScale_2();

private:
    void wake() override;
    void start() override;
    Routine Co_ARFocusing();
    Routine Co_Init();
    void setPanels(bool shown);

    Ref<ClipPlayer> guideAni;
    int lastTouchFrame = -1;

    VQ_EXPOSE(UI_and_content, gobj_Title, gobj_Btn_Close, gobj_Btn_ScreenCapture, gobj_UI_MissionPanel_Top,
              gobj_UI_SideSelection, gobj_ControlPanel, gobj_Description, gobj_NotificationPanel, touchControl,
              sideBtn1, sideBtn2, gobj_Cell, cellAni, audioClips, uiText_Description, imageTargetContoller,
              cameraObject, AR_Start, Init, AR_FocusOn, ContentPanelOn, SetClosePanel, SetScale_1, SetScale_2,
              OnTouchControl, ApplicationExit, Quit, ChooseScale_1, ChooseScale_2)
};

/// Keeps its object's scale between 5 and 15 and its position within x -10 .. 10 and y -4 .. 6.
class scaleminmax : public Component {
private:
    void update() override;

    VQ_EXPOSE(scaleminmax)
};

/// Turns its object as the fingers of `Use` drag: a degree a pixel about the world's up axis and its own, and about the
/// world's right axis for an upright drag. Fingers that start over the screen's panels are not its own.
class QuilloDragRotate : public state_lesson::FingerGesture {
private:
    void update() override;

    VQ_EXPOSE(QuilloDragRotate)
};

/// A marker of the scene; it does nothing.
class BoxEnableHandler : public Component {
    VQ_EXPOSE(BoxEnableHandler)
};

}  // namespace vq::app::m232001081

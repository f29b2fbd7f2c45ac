#pragma once

#include "frameworks/event_task/game_manager.h"

namespace vq::app::m211002031 {

using namespace event_task;

/// The plate-boundaries lesson: five steps from the plates to the disasters at their edges, on one marker.
class DovelGameManager : public event_task::DovelGameManager {
public:
    void InitData() override;

    /// The world model takes its second material, for the sea quake.
    Routine ChangeWorldMaterial();
    /// The wave rises 3.5 s later, unless the step changes first.
    Routine PlaySeaWaveAnimation();
    Routine PlaySeaWaveAnimation2();

    VQ_EXPOSE(DovelGameManager)
};

struct PopupData {
    Shared<Texture> sprite;
    String title;
    String description;
    String source;
    VQ_EXPOSE(PopupData, sprite, title, description, source)
};

/// The disaster areas: the buttons light up in turn, each opens its popup; closing the last lets the lesson go on.
class DovelScene03Manager : public Component {
public:
    List<Ref<Button>> buttons;
    Shared<Texture> image_enable;
    Shared<Texture> image_disable;
    Ref<Node> Image_Guide;
    Ref<Node> UI_Popup;
    Ref<Image> Image_main;
    Ref<Text> Text_title;
    Ref<Text> Text_des;
    Ref<Text> Text_Source;
    List<PopupData> popupDatas;

    void SetBlink(int idx);
    void SetDisable(Ref<Button> btn);
    void OnClickButton(int idx);
    void ShowPopup(int idx);
    void OnClick_ClosePopup();

private:
    void onEnable() override;
    Routine PlaySCene03();

    List<Ref<Animator>> animators;
    int btn_step = 0;

    VQ_EXPOSE(DovelScene03Manager, buttons, image_enable, image_disable, Image_Guide, UI_Popup, Image_main, Text_title,
              Text_des, Text_Source, popupDatas, OnClickButton, OnClick_ClosePopup)
};

/// The plate boundaries: two toggles, each with its pictures and narration; the lesson goes on once both are on and a
/// narration has played to its end.
class DovelScene04Manager : public Component {
public:
    List<Ref<Node>> images;
    List<Ref<Toggle>> toggles;

    void OnValueChanged_Btn1(bool isOn);
    void OnValueChanged_Btn2(bool isOn);

private:
    void onEnable() override;
    void onDisable() override;
    Routine PlaySound(int num);
    void narrate(int num);
    bool atThisStep() const;

    RoutineHandle narration_;

    VQ_EXPOSE(DovelScene04Manager, images, toggles, OnValueChanged_Btn1, OnValueChanged_Btn2)
};

struct DataQA {
    String question;
    String answer;
    VQ_EXPOSE(DataQA, question, answer)
};

/// The summary: questions whose answers the pupil opens one after the other.
class DovelScene05Manager : public Component {
public:
    List<DataQA> dataQA;
    Ref<Text> text_Q;
    Ref<Text> text_A;
    Ref<Button> Button_A;
    Ref<Button> Button_OK;

    void SetData();
    void OnClick_ShowAnswer();
    void OnClick_OK();

private:
    void onEnable() override;
    Routine Init();
    Ref<Node> registered(const String& name) const { return DovelObjectManager::Get()->GetKavel(name); }

    int index = 0;
    bool isClicked_A = false;
    bool isClicked_OK = false;

    VQ_EXPOSE(DovelScene05Manager, dataQA, text_Q, text_A, Button_A, Button_OK, OnClick_ShowAnswer, OnClick_OK)
};

}  // namespace vq::app::m211002031

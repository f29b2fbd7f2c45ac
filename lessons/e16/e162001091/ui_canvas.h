#pragma once

#include "lessons/e16/e162001091/models.h"

namespace vq::app::e162001091 {

/// The lesson's screens: the mission start, the mission with its popup and item buttons, the success and failure
/// screens, the extinguisher walkthrough, the completion and the result.
class UI_Canvas : public Singleton<UI_Canvas, state_lesson::UI_Canvas> {
public:
    Ref<Node> UI_Start;
    Ref<Button> Btn_MissionStart;
    Ref<Node> UI_Mission, UI_Mission_Title;
    Ref<Text> Txt_MissionTitle;
    Ref<Node> PopUp_NA;
    Ref<Text> Txt_PopUp;
    Ref<Node> UI_Success;
    Ref<Text> Txt_Success;
    Ref<Button> Btn_Success_Next;
    Ref<Node> CheckImg_0, CheckImg_1, CheckImg_2;
    Ref<Node> UI_Fail;
    Ref<Text> Txt_Fail, Txt_Fail_Warning;
    Ref<Node> Img_Fail_Warning;
    Ref<Button> Btn_Fail_Confirm;
    Ref<Button> Btn_Item_0, Btn_Item_1, Btn_Item_2, Btn_Item_3, Btn_Item_4;
    Ref<Node> Img_Btn_Bg;
    Ref<Node> UI_MissionComplete;
    Ref<Button> Btn_Complete_Confirm;
    Ref<Node> UI_ResultDes;
    Ref<Button> Btn_Result_Confirm, Btn_Result_Retry;
    Ref<Node> UI_FireDes, Img_FireDes_K, Img_FireDes_ABC, Img_FireDes_Des1, Img_FireDes_Des2, Img_FireDes_Des3,
        Img_FireDes_Des4;
    Ref<Button> Btn_FireDes_Repeat, Btn_FireDes_Confirm;
    bool Click_Btn_Item1 = false;

    List<Ref<Button>> items() const { return {Btn_Item_0, Btn_Item_1, Btn_Item_2, Btn_Item_3, Btn_Item_4}; }

    void ShowDefaultButton() { show(Btn_Exit, Btn_Capture); }
    void ShowMissionButton();
    void HideMissionButton();
    void SetItemBtn(bool on);
    /// All item buttons take clicks but the breaker's, which has done its work.
    void SetItemBtnAfterBreaker();
    void ShowPopUpNA(const String& text);
    void HidePopUpNA() { PopUp_NA->hide(); }
    void SetMissionTitle(const String& text) { Txt_MissionTitle->setText(text); }
    void ShowSuccessUI(const String& narration);
    void ShowFailtUI();
    void ShowFireDes_K();
    void ShowFireDes_ABC();
    void HideFireDes();

protected:
    void wake() override;
    /// An item button: the right means for the room, or the failure screen.
    void OnClickItem(int item);

private:
    VQ_EXPOSE(UI_Canvas, UI_Start, Btn_MissionStart, UI_Mission, UI_Mission_Title, Txt_MissionTitle, PopUp_NA,
              Txt_PopUp, UI_Success, Txt_Success, Btn_Success_Next, CheckImg_0, CheckImg_1, CheckImg_2, UI_Fail,
              Txt_Fail, Txt_Fail_Warning, Img_Fail_Warning, Btn_Fail_Confirm, Btn_Item_0, Btn_Item_1, Btn_Item_2,
              Btn_Item_3, Btn_Item_4, Img_Btn_Bg, UI_MissionComplete, Btn_Complete_Confirm, UI_ResultDes,
              Btn_Result_Confirm, Btn_Result_Retry, UI_FireDes, Img_FireDes_K, Img_FireDes_ABC, Img_FireDes_Des1,
              Img_FireDes_Des2, Img_FireDes_Des3, Img_FireDes_Des4, Btn_FireDes_Repeat, Btn_FireDes_Confirm)
};

inline UI_Canvas& ui() { return *UI_Canvas::Instance(); }

}  // namespace vq::app::e162001091

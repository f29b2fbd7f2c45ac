#pragma once

#include "common/ui/panel_fade.h"
#include "engine/engine.h"
#include "shell/core/singleton_base.h"

namespace vq::app {

/// A panel of a marker lesson. With a `canvasGroup` set, it fades the one on its own node; without, it never shows.
template <class T>
class ArGroupUI : public SingletonBase<T> {
public:
    Ref<CanvasGroup> canvasGroup;

protected:
    void wake() override {
        if (canvasGroup) canvasGroup = this->node().template get<CanvasGroup>();
    }
};

/// The close and capture buttons.
class ArBasicButtonGroupUI : public ArGroupUI<ArBasicButtonGroupUI> {
public:
    Ref<AudioSource> captureAudioSource;

    void ShowPanel() { showPanelIfHidden(canvasGroup); }
    void HidePanel() { hidePanelIfShown(canvasGroup); }
    void OnClickCloseBtn();
    void OnClickCaptureBtn();

private:
    Routine capture();

    VQ_EXPOSE(ArBasicButtonGroupUI, canvasGroup, captureAudioSource, ShowPanel, HidePanel, OnClickCloseBtn,
              OnClickCaptureBtn)
};

/// Asks whether to leave, and leaves by the return rule.
class ArContentQuitGroupUI : public SingletonBase<ArContentQuitGroupUI> {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> endImageCanvasGroup;  ///< optional; shown before leaving

    void ShowPanel() { showPanelIfHidden(canvasGroup); }
    void HidePanel() { hidePanelIfShown(canvasGroup); }
    void OnClickYesBtn();
    void OnClickNosBtn() { HidePanel(); }

private:
    Routine leave();

    bool onetimeQuit = false;

    VQ_EXPOSE(ArContentQuitGroupUI, canvasGroup, endImageCanvasGroup, ShowPanel, HidePanel, OnClickYesBtn,
              OnClickNosBtn)
};

/// A row of choices. It reports one, by its index, and hides.
class ArDifferentalGroupUI : public ArGroupUI<ArDifferentalGroupUI> {
public:
    Ref<Node> BtnPrefab;  ///< a button with a text; its copies are bound to `OnClickBtn` here
    Ref<Node> BtnContentPanel;

    void ShowPanel(Callback<int> action, const List<String>& btnName);
    void HidePanel();
    void OnClickBtn(Ref<Node> obj);
    void TestSelectBtnNumberCallBack(int number) { logInfo("선택된 버튼 번호는 {0} 입니다", number); }

private:
    Callback<int> OnSelectBtnCallBack;
    List<Ref<Node>> BtnArray;

    VQ_EXPOSE(ArDifferentalGroupUI, canvasGroup, BtnPrefab, BtnContentPanel, HidePanel, OnClickBtn)
};

/// The page count and arrows of the learning window and the stage stepper.
struct ArPageStepper {
    Ref<Node> leftBtnObject, rightBtnObject;
    int currentPage = 0;
    int totalPage = 0;  ///< the last page's index

    void TestPageChangeCallBack(int page) { logInfo("페이지 번호는 {0} 입니다", page); }

protected:
    void turn(int step);

    Callback<int> OnPageChange;
};

/// Five message windows, one at a time. Each steps aside while the marker hint asks for a marker: the content that it
/// tells of is closed then, and a window at the bottom would cover half of the hint on a taller screen.
class ArLearningWindowGroupUI : public ArGroupUI<ArLearningWindowGroupUI>, public ArPageStepper {
public:
    enum class MsgType { Type01, Type02, Type03, Type04, Type05 };

    List<Ref<Node>> msgWIndow;
    List<Ref<Text>> msgText;
    Ref<Node> pointPrefab;
    Ref<Node> sliderPanel;
    List<Shared<Texture>> pointImage;  ///< the dot of the current page, then that of the others
    MsgType ShowMsgType = MsgType::Type01;

    void ShowPanel(MsgType type, const String& msg, Callback<> closeAction = {});
    /// Pages always go to the third window's text. `changeAction` does not hear of page 0: its forerunner does.
    void ShowPanel(MsgType type, const List<String>& msg, Callback<int> changeAction, Callback<> closeAction);
    void PageChange(int step);
    void HidePanel();
    void TestCloseCallBack() { logInfo("닫기 콜백"); }

private:
    void wake() override;
    void update() override;
    void openWindow(MsgType type, const String& text);
    void rebuildDots();

    Callback<> OnCloseCallBack;
    List<Ref<CanvasGroup>> windowGroups;  ///< those of the windows that have one
    List<Ref<Image>> pointArray;
    List<String> msgArray;

    VQ_EXPOSE(ArLearningWindowGroupUI, canvasGroup, msgWIndow, msgText, leftBtnObject, rightBtnObject, pointPrefab,
              sliderPanel, pointImage, PageChange, HidePanel)
};

/// Arrows that step through the stages of a lesson.
class ArStageWindowGroupUI : public ArGroupUI<ArStageWindowGroupUI>, public ArPageStepper {
public:
    /// `changeAction` does not hear of page 0: its forerunner does.
    void ShowPanel(int num, Callback<int> changeAction);
    void PageChange(int step);
    void HidePanel() { hidePanelIfShown(canvasGroup); }

private:
    VQ_EXPOSE(ArStageWindowGroupUI, canvasGroup, leftBtnObject, rightBtnObject, PageChange, HidePanel)
};

/// Asks for a marker while none is tracked and no content is shown.
class ArMarkerBasicMsgWindowGroupUI : public ArGroupUI<ArMarkerBasicMsgWindowGroupUI> {
public:
    /// The first window has fixed content; the second shows a given text.
    enum class MsgType { Type01, Type02 };

    MsgType ShowMsgType = MsgType::Type01;
    List<Ref<Node>> msgWIndow;
    Ref<Text> msgText;
    List<Ref<ImageTarget>> MultiMarker;  ///< these do not hide the hint

    void ShowPanel(MsgType type, const std::optional<String>& msg = {});
    void HidePanel() { hidePanelIfShown(canvasGroup); }
    void CalderStartEvent();
    /// Hides the window while a marker is tracked; shows it while none is and no content is open.
    void PanelActiveChange();
    void OnTrackableStateChanged() { PanelActiveChange(); }

protected:
    void wake() override;
    void onDestroy() override;
    /// Where the window hears that the AR camera has started.
    virtual void listenForCameraStart();

    List<Ref<ImageTarget>> MarkerTrackableBehaviour;
    bool isCameraStart = false;

private:
    VQ_EXPOSE(ArMarkerBasicMsgWindowGroupUI, canvasGroup, ShowMsgType, msgWIndow, msgText, MultiMarker, HidePanel)
};

/// The marker lessons' own copy of the marker window, which hears that the AR camera has started from the camera it is
/// given, `calderbehaviour`.
class CustomArMarkerBasicMsgWindowGroupUI : public ArMarkerBasicMsgWindowGroupUI {
public:
    static Ref<CustomArMarkerBasicMsgWindowGroupUI> Instance() {
        return ArMarkerBasicMsgWindowGroupUI::Instance().as<CustomArMarkerBasicMsgWindowGroupUI>();
    }

    Ref<ArCamera> calderbehaviour;

private:
    void listenForCameraStart() override {
        if (calderbehaviour) ArMarkerBasicMsgWindowGroupUI::listenForCameraStart();
    }

    VQ_EXPOSE(CustomArMarkerBasicMsgWindowGroupUI, calderbehaviour)
};

/// Shows the title for two seconds, then starts the lesson. `CalderBehaviour`, an AR camera that the scene starts
/// disabled, is switched on as the title goes, so that no marker is found before then.
class ArTitleGroupUI : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<ArCamera> CalderBehaviour;
    Event<> ContentStartEvent;

    void HidePanel() { hidePanelIfShown(canvasGroup); }

private:
    void start() override { run(giveWay()); }
    Routine giveWay();

    VQ_EXPOSE(ArTitleGroupUI, canvasGroup, CalderBehaviour, ContentStartEvent, HidePanel)
};

}  // namespace vq::app

/*
 * Runs the panels laid over a marker lesson: its buttons, the question before leaving, a row of
 * choices, paged messages, the stage stepper, the marker hint and the title. The paged panels
 * share turn, which clamps the page and sets the arrows, and then report the page through
 * OnPageChange. The hint is judged anew when the camera starts or a marker's status changes, and
 * the learning window reads the hint's alpha in every update to blank its own windows meanwhile.
 */
#include "common/ar/window_groups.h"

#include "common/ar/cam_zoom_rotation.h"
#include "common/ar/runtime.h"
#include "common/return_rule.h"

namespace vq::app {

void ArBasicButtonGroupUI::OnClickCloseBtn() { ArContentQuitGroupUI::Instance()->ShowPanel(); }

void ArBasicButtonGroupUI::OnClickCaptureBtn() {
    run(capture());
    captureAudioSource->play();
}

Routine ArBasicButtonGroupUI::capture() {
    co_await endOfFrame();
    Gallery::save(Display::screenshot(), "ScreenShot", DateTime::now().format("yyyy-MM-dd_HH-mm-ss") + "_{0}.png");
    logInfo("Permission result: {0}", Permissions::check(Permissions::writeStorage));
}

void ArContentQuitGroupUI::OnClickYesBtn() {
    // std::exchange sets the flag and returns its old value, so only the first press starts
    // leaving; further presses during the waits do nothing.
    if (!std::exchange(onetimeQuit, true)) run(leave());
}

// Each wait gives the step before it half a second to be seen: with an end image and a launch from
// the catalogue, leaveLesson comes after one second, with neither at once.
Routine ArContentQuitGroupUI::leave() {
    if (endImageCanvasGroup) {
        fadePanel(*endImageCanvasGroup, true);
        co_await seconds(0.5f);
    }
    if (wasLaunchedFromCatalogue()) {
        playExitTransition();
        switchOffArCamera();
        co_await seconds(0.5f);
    }
    leaveLesson();
}

void ArDifferentalGroupUI::ShowPanel(Callback<int> action, const List<String>& btnName) {
    for (const Ref<Node>& button : BtnArray) button->destroy();
    BtnArray.clear();
    for (const String& name : btnName) {
        const Ref<Node> button = BtnPrefab->clone(BtnContentPanel);
        // The name is the button's index, taken before the button is added, and OnClickBtn parses
        // it back: for three choices the names are 0, 1 and 2, and pressing the second reports 1.
        button->setName(toText(BtnArray.size()));
        button->getInChildren<Text>(Inactive::Include)->setText(name);
        button->get<Button>()->onClick.add([this, button] { OnClickBtn(button); });
        BtnArray.add(button);
    }
    OnSelectBtnCallBack = action;
    showPanelIfHidden(canvasGroup);
}

void ArDifferentalGroupUI::HidePanel() {
    hidePanelIfShown(canvasGroup);
    OnSelectBtnCallBack = {};
}

void ArDifferentalGroupUI::OnClickBtn(Ref<Node> obj) {
    if (OnSelectBtnCallBack) {
        OnSelectBtnCallBack(parseInt(obj->name()));
    } else {
        logError("연결된 이벤트가 없습니다.");
    }
    HidePanel();
}

// With totalPage 2, page 0 shows only the right arrow, page 1 both and page 2 only the left one.
// Page 0 shows the right arrow whatever totalPage is, so the learning window may turn to it before
// it sets the new count. The inner maximum keeps the range valid when totalPage is -1.
void ArPageStepper::turn(int step) {
    currentPage = clampInt(currentPage + step, 0, std::max(0, totalPage));
    leftBtnObject->setActive(currentPage > 0);
    rightBtnObject->setActive(currentPage == 0 || currentPage != totalPage);
}

void ArLearningWindowGroupUI::wake() {
    ArGroupUI::wake();
    for (const Ref<Node>& window : msgWIndow)
        if (const Ref<CanvasGroup> group = window->get<CanvasGroup>()) windowGroups.add(group);
}

void ArLearningWindowGroupUI::update() {
    const Ref<ArMarkerBasicMsgWindowGroupUI> hint = ArMarkerBasicMsgWindowGroupUI::find();
    const bool asking = hint && hint->canvasGroup && hint->canvasGroup->alpha() > 0;
    for (const Ref<CanvasGroup>& group : windowGroups) {
        group->setAlpha(asking ? 0 : 1);
        group->interactable = group->blocksRaycasts = !asking;
    }
}

void ArLearningWindowGroupUI::openWindow(MsgType type, const String& text) {
    currentPage = 0;
    showOnly(msgWIndow, static_cast<int>(type));
    msgText[static_cast<int>(type)]->setText(text);
}

void ArLearningWindowGroupUI::ShowPanel(MsgType type, const String& msg, Callback<> closeAction) {
    openWindow(type, msg);
    OnCloseCallBack = closeAction;
    showPanelIfHidden(canvasGroup);
}

void ArLearningWindowGroupUI::ShowPanel(MsgType type, const List<String>& msg, Callback<int> changeAction,
                                        Callback<> closeAction) {
    openWindow(type, msg.first());
    msgArray = msg;
    rebuildDots();
    PageChange(0);
    ShowMsgType = type;
    totalPage = msgArray.size() - 1;
    if (changeAction) OnPageChange = changeAction;
    OnCloseCallBack = closeAction;
    showPanelIfHidden(canvasGroup);
}

void ArLearningWindowGroupUI::rebuildDots() {
    for (const Ref<Image>& point : pointArray) point->node().destroy();
    pointArray.clear();
    while (pointArray.size() < msgArray.size()) pointArray.add(pointPrefab->clone(sliderPanel)->get<Image>());
}

void ArLearningWindowGroupUI::PageChange(int step) {
    turn(step);
    if (msgArray.hasIndex(currentPage)) msgText[static_cast<int>(MsgType::Type03)]->setText(msgArray[currentPage]);
    for (int page = 0; page < pointArray.size(); ++page) {
        pointArray[page]->setSprite(pointImage[page == currentPage ? 0 : 1]);
    }
    OnPageChange(currentPage);
}

void ArLearningWindowGroupUI::HidePanel() {
    if (!canvasGroup) return;
    hidePanelIfShown(canvasGroup);
    // The callback is taken out before it runs, so it runs at most once for each opening, and a
    // close action set by a callback that opens the window again is kept.
    std::exchange(OnCloseCallBack, {})();
}

void ArStageWindowGroupUI::ShowPanel(int num, Callback<int> changeAction) {
    currentPage = 0;
    // num counts stages while totalPage is an index: four stages give 3.
    totalPage = num - 1;
    PageChange(0);
    OnPageChange = changeAction;
    showPanelIfHidden(canvasGroup);
}

void ArStageWindowGroupUI::PageChange(int step) {
    turn(step);
    OnPageChange(currentPage);
}

void ArMarkerBasicMsgWindowGroupUI::wake() {
    ArGroupUI::wake();
    MarkerTrackableBehaviour = findComponents<ImageTarget>();
    for (const Ref<ImageTarget>& marker : MarkerTrackableBehaviour) {
        marker->onStatusChanged.add({this, &ArMarkerBasicMsgWindowGroupUI::OnTrackableStateChanged});
    }
    listenForCameraStart();
    // Called directly too, so the hint is judged at waking without waiting for the camera's
    // callback.
    CalderStartEvent();
}

void ArMarkerBasicMsgWindowGroupUI::listenForCameraStart() {
    Ar::onStarted({this, &ArMarkerBasicMsgWindowGroupUI::CalderStartEvent});
}

void ArMarkerBasicMsgWindowGroupUI::onDestroy() {
    Ar::removeCallbacks(this);
    for (const Ref<ImageTarget>& marker : MarkerTrackableBehaviour) {
        if (marker) marker->onStatusChanged.removeAll(this);
    }
}

void ArMarkerBasicMsgWindowGroupUI::CalderStartEvent() {
    isCameraStart = true;
    PanelActiveChange();
}

void ArMarkerBasicMsgWindowGroupUI::ShowPanel(MsgType type, const std::optional<String>& msg) {
    if (!isCameraStart) return;
    ShowMsgType = type;
    showOnly(msgWIndow, static_cast<int>(type));
    if (type == MsgType::Type02 && msg) msgText->setText(*msg);
    // Without a message the second window still opens, with the text it had.
    if (type == MsgType::Type02 && !msg) logInfo("창 표현에 필요한 메시지가 않았습니다.");
    showPanelIfHidden(canvasGroup);
}

// One tracked marker outside MultiMarker is enough to hide the hint. With none, it shows unless
// the zoom component reports open content; in that case the window is left as it is.
void ArMarkerBasicMsgWindowGroupUI::PanelActiveChange() {
    if (!isCameraStart) return;
    const auto hidesHint = [this](Ref<ImageTarget> marker) {
        return marker && marker->isTracked() && !MultiMarker.contains(marker);
    };
    const Ref<ArCamZoomRotation> camera = findComponent<ArCamZoomRotation>();
    if (MarkerTrackableBehaviour.any(hidesHint)) {
        // A marker that already lies there is found while the hint still fades in.
        if (!canvasGroup) return;
        // A fade-in still running is stopped first, or it would work against the fade-out.
        tween::kill(canvasGroup);
        fadePanel(*canvasGroup, false);
    } else if (!camera || !camera->isMarkerContentShow) {
        ShowPanel(ShowMsgType, msgText->text());
    }
}

Routine ArTitleGroupUI::giveWay() {
    co_await seconds(2);
    HidePanel();
    if (CalderBehaviour) CalderBehaviour->setEnabled(true);
    co_await seconds(panelFadeSeconds);
    ContentStartEvent();
}

}  // namespace vq::app

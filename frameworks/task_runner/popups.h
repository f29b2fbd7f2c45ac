#pragma once

#include "frameworks/task_runner/tasks.h"

namespace vq::app::task_runner {

class ProgressMenuController;

/// The controller on a popup's root: shows it with its enter animation, hides it with its exit animation and
/// closes it at the exit's end. The clips report their moments through `SetAnimationEvent`.
class BasePopupController : public Component {
public:
    using PopupDismissed = Event<Ref<BasePopupController>>;

    enum class PopupAnimatorTriggers { Popup_Enter, Popup_Exit, Popup_Kill };
    enum class PopupAnimatorEvents {
        Popup_Enter_Start,
        Popup_Enter_End,
        Popup_Exit_Start,
        Popup_Exit_End,
        Popup_Play_Effect
    };

    PopupDismissed m_onPopupDismissed;
    Ref<Animator> PopupAnimator;

    PopupDismissed& OnPopupDismissed() { return m_onPopupDismissed; }

    void Show();
    /// At once for a delay of 0 or less.
    void Hide(float delay);
    Routine HideAfterDelay(float delay);
    /// No exit animation: what the exit's end calls, and what removes a popup at once.
    void Close();
    /// Also for numbers outside the list, which only reach `OnAnimationEvent`.
    void SetAnimationEvent(int eventType);

    /// Whether a delayed hide waits on the lesson's routine host, so that closing the popup does not cut it short.
    bool hidesOnRoutineHost = false;

protected:
    virtual void OnAnimationEvent(int) {}
    virtual void OnPopupEnterStart() {}
    virtual void OnPopupEnterEnd() {}
    virtual void OnPopupExitStart() {}
    virtual void OnPopupExitEnd() {}
    virtual void OnPlayEnterSound() {}
    virtual void OnPopupPlayEffect() {}
    virtual void OnPlayExitSound() {}
    virtual void OnPopupShow() {}
    virtual void OnPopupClosed() {}

private:
    void setTrigger(PopupAnimatorTriggers trigger);

    VQ_EXPOSE(BasePopupController, PopupAnimator, hidesOnRoutineHost, Show, Hide, Close, SetAnimationEvent)
};

/// A popup whose buttons click, and that reaches the lesson's progress menu.
class PopupController : public BasePopupController {
public:
    /// The touch sound; derived popups call it from their own handlers.
    virtual void OnClick(String InValue);
    Ref<ProgressMenuController> ProgressMenu();

private:
    Ref<ProgressMenuController> m_ProgressMenu;

    VQ_EXPOSE(PopupController, OnClick)
};

/// Counts the correct drops of the answer cards and lets the script go on once all are in.
class EndingPopupController : public PopupController {
public:
    int TOTAL_SIZE = 6;
    int m_Count = 0;
    /// Whether the count resumes the script; one copy only plays the cards.
    bool resumesAtTotal = true;

    void HandleResult();

protected:
    void OnPopupShow() override {}

    VQ_EXPOSE(EndingPopupController, TOTAL_SIZE, resumesAtTotal, HandleResult)
};

struct PopupRequest : Object {
    explicit PopupRequest(String InPopupName, int InPriorityMod = 0)
        : PopupName(std::move(InPopupName)), PriorityMod(InPriorityMod) {}
    String PopupName;
    int PriorityMod = 0;
    int Priority = 0;
};

/// A registered popup: its layer, its priority and the live copy of its template "{name}Popup".
class PopupState : public Object {
public:
    using PopupStateEvent = Event<Shared<PopupState>>;

    static constexpr const char* FORMAT_POPUP_ASSET = "{0}Popup";

    PopupState(String InPopupName, int InPriority, int InLayer);

    PopupStateEvent OnControllerInstantiated;
    String PopupName;
    int Layer = 0;
    int Priority = 0;
    Ref<BasePopupController> PopupController;

    bool AssetExists() const { return bool(PopupController); }
    void CreateAsset();
    void DestroyAsset();

private:
    bool m_IsCreatingAsset = false;
};

/// One layer under "Popups": one popup on screen at a time, the waiting requests highest priority first.
class PopupLayer : public Component {
public:
    Callback<> OnPopupDismissed;
    List<Shared<PopupRequest>> RequestQueue;
    bool IsShowingPopup = false;

    bool AreRequestsWaiting() const { return !RequestQueue.empty(); }
    void Init() { RequestQueue = {}; }
    void AddRequest(Shared<PopupRequest> InRequest);
    void ShowQueuedPopups(int indexInQueue);
    void DiscardRequest(int InIndexInQueue);
    bool RequestExists(const String& popupName) const;
    void HandlePopupDismissed(Ref<BasePopupController> InController, Shared<PopupRequest> InRequest);

    VQ_EXPOSE(PopupLayer)
};

/// Shows the lesson's popups by name, one at a time per layer, and blocks touches to the lesson while any shows.
class PopupManager : public Singleton<PopupManager> {
public:
    int Layers = 2;
    List<Ref<PopupLayer>> PopupLayers;

    void ShowPopup(Shared<PopupRequest> InPopupRequest);
    Shared<PopupState> GetPopupState(const String& InPopupName);
    void AddPopupState(Shared<PopupState> InPopupState);
    void RemovePopupState(const String& popupName, bool destroyAsset);
    void ClearPopupQueues();
    bool IsCurrentlyShowingPopups() const;
    void ToggleInputBlock(bool block);
    void HandlePopupDismissed();
    void StartShowingPopups();
    void InitializePopupLayers();
    Ref<PopupLayer> CreatePopupLayer(const String& InLayerName);

    /// The live controller of a registered popup, of that class; empty otherwise.
    template <class T>
    Ref<T> controllerOf(const String& popupName) {
        const Shared<PopupState> state = GetPopupState(popupName);
        if (!state || !state->AssetExists()) return {};
        return dynamic_cast<T*>(state->PopupController.pointer());
    }

protected:
    void wake() override;

private:
    void lateUpdate() override { StartShowingPopups(); }

    Map<String, Shared<PopupState>> m_PopupStates;
    Ref<CanvasGroup> m_BlockInputCanvasGroup;
    Ref<Node> popupsRoot_;

    VQ_EXPOSE(PopupManager, Layers)
};

}  // namespace vq::app::task_runner

/*
 * Queues popups by priority in layers and carries each from its template to its dismissal.
 * `PopupManager` keeps the states by name; a state must be added before `ShowPopup` can clone its
 * asset and put the request into a layer. `StartShowingPopups` then shows the first request of
 * each free layer. The popup's animation events lead to `Close`, which tells the layer, and the
 * layer tells the manager, which lifts the input block once nothing is shown or waiting.
 */
#include "frameworks/task_runner/popups.h"

#include <algorithm>

#include "frameworks/task_runner/app_manager.h"

namespace vq::app::task_runner {

// `CreateAsset` leaves the copy hidden with alpha 0, so both are undone here. The animator is
// fetched before the trigger is set, since `setTrigger` does nothing without one.
void BasePopupController::Show() {
    node().show();
    OnPopupShow();
    node().getOrAdd<CanvasGroup>()->setAlpha(1);
    if (!PopupAnimator) PopupAnimator = node().getOrAdd<Animator>();
    setTrigger(PopupAnimatorTriggers::Popup_Enter);
}

void BasePopupController::setTrigger(PopupAnimatorTriggers trigger) {
    if (!PopupAnimator) return;
    PopupAnimator->setTrigger(trigger == PopupAnimatorTriggers::Popup_Enter  ? "Popup_Enter"
                              : trigger == PopupAnimatorTriggers::Popup_Exit ? "Popup_Exit"
                                                                             : "Popup_Kill");
}

// This only starts the exit animation, at once for a delay of 0 or less. The popup is really
// closed when that animation sends `Popup_Exit_End`.
void BasePopupController::Hide(float delay) {
    if (delay <= 0) {
        setTrigger(PopupAnimatorTriggers::Popup_Exit);
    } else if (hidesOnRoutineHost) {
        CoroutineManager::Start(HideAfterDelay(delay));
    } else {
        run(HideAfterDelay(delay));
    }
}

Routine BasePopupController::HideAfterDelay(float delay) {
    co_await seconds(delay);
    setTrigger(PopupAnimatorTriggers::Popup_Exit);
}

void BasePopupController::Close() {
    node().hide();
    OnPopupClosed();
    // Raised last, because the layer's handler may destroy this popup's node.
    m_onPopupDismissed.raise(this);
}

void BasePopupController::SetAnimationEvent(int eventType) {
    // Gets the raw number before the switch, so it also sees values that no case handles.
    OnAnimationEvent(eventType);
    switch (static_cast<PopupAnimatorEvents>(eventType)) {
        case PopupAnimatorEvents::Popup_Enter_Start:
            node().show();
            OnPopupEnterStart();
            OnPlayEnterSound();
            break;
        case PopupAnimatorEvents::Popup_Enter_End: OnPopupEnterEnd(); break;
        case PopupAnimatorEvents::Popup_Exit_Start:
            OnPopupExitStart();
            OnPlayExitSound();
            break;
        case PopupAnimatorEvents::Popup_Exit_End:
            OnPopupExitEnd();
            // `OnPopupExitEnd` has to run first, while the node is certain not to have been
            // destroyed by `Close`.
            Close();
            break;
        case PopupAnimatorEvents::Popup_Play_Effect: OnPopupPlayEffect(); break;
        default: break;
    }
}

void PopupController::OnClick(String) { SoundManager::Instance()->PlaySoundByClipName(SOUND_TYPE::SE, "FX_Touch", 0); }

Ref<ProgressMenuController> PopupController::ProgressMenu() {
    // Looked up on first use and then kept, so `AppManager` and its common asset controller must
    // be ready by that first call.
    if (!m_ProgressMenu) {
        m_ProgressMenu =
            AppManager::Instance()->CommonAssetController()->Group_ProgressMenu->get<ProgressMenuController>();
    }
    return m_ProgressMenu;
}

void EndingPopupController::HandleResult() {
    // With `resumesAtTotal` off, results are not even counted.
    if (!resumesAtTotal) return;
    ++m_Count;
    // Done before the narration that waits for the cards, the count lets that wait pass.
    if (m_Count >= TOTAL_SIZE) AppManager::Instance()->TaskCallback()->ResumeActivity("Ending");
}

PopupState::PopupState(String InPopupName, int InPriority, int InLayer)
    : PopupName(std::move(InPopupName)), Priority(InPriority) {
    const int layers = PopupManager::Instance()->Layers;
    // Keeps the index usable for `PopupLayers`: with 3 layers, 5 becomes 2 and -1 becomes 0. The
    // manager must exist before a state is built.
    Layer = std::min(std::max(0, InLayer), layers - 1);
}

void PopupState::CreateAsset() {
    if (m_IsCreatingAsset) return;
    m_IsCreatingAsset = true;
    const String name = formatText(FORMAT_POPUP_ASSET, PopupName);
    const Ref<Node> original = GameObjectManager::Instance()->InstanceIDToObject(name);
    if (!original) {
        // Cleared before failing, or later calls would return at the guard above.
        m_IsCreatingAsset = false;
        fail("no popup template " + name);
    }
    const Ref<Node> copy = original->clone();
    copy->setName(name);
    copy->hide();
    PopupController = copy->get<BasePopupController>();
    // A template without a controller of its own gets the plain base one, so the later steps can
    // rely on having one.
    if (!PopupController) PopupController = copy->add<BasePopupController>();
    copy->getOrAdd<CanvasGroup>()->setAlpha(0);
    m_IsCreatingAsset = false;
    // Listeners need a shared pointer, which `this` cannot give, so the state is looked up by
    // name. It is empty if the state has not been added to the manager.
    OnControllerInstantiated.raise(Shared<PopupState>(PopupManager::Instance()->GetPopupState(PopupName)));
}

void PopupState::DestroyAsset() {
    if (!PopupController) return;
    PopupController->node().destroy();
    PopupController = {};
}

// Requests for unknown popups are dropped. The rest are kept with the highest priority first, so
// 1, 3, 2 becomes 3, 2, 1 and index 0 is the next to show.
void PopupLayer::AddRequest(Shared<PopupRequest> InRequest) {
    if (!PopupManager::Instance()->GetPopupState(InRequest->PopupName)) return;
    RequestQueue.add(InRequest);
    List<Shared<PopupRequest>> ordered = RequestQueue;
    ordered.sort(
        [](const Shared<PopupRequest>& a, const Shared<PopupRequest>& b) { return a->Priority > b->Priority; });
    RequestQueue = ordered;
}

void PopupLayer::ShowQueuedPopups(int indexInQueue) {
    // A layer shows one popup at a time; the others wait in its queue.
    if (IsShowingPopup || !AreRequestsWaiting()) return;
    const Shared<PopupRequest> request = RequestQueue[indexInQueue];
    const Ref<PopupManager> manager = PopupManager::Instance();
    const Shared<PopupState> state = manager->GetPopupState(request->PopupName);
    if (!state) {
        DiscardRequest(indexInQueue);
        return;
    }
    // Blocking before the asset check is undone on the discard path too, since that ends in the
    // manager's `HandlePopupDismissed`.
    manager->ToggleInputBlock(true);
    if (!state->AssetExists()) {
        DiscardRequest(indexInQueue);
        return;
    }
    const Ref<BasePopupController> controller = state->PopupController;
    Node& copy = controller->node();
    copy.setParent(&node());
    copy.setLocalScale(Vec3(1, 1, 1));
    controller->Show();
    // A copy can be shown again for a later request. Without clearing, the handler of the earlier
    // showing would run as well, with its old request.
    controller->m_onPopupDismissed.clear();
    controller->m_onPopupDismissed.add(
        {this, [this, request](Ref<BasePopupController> closed) { HandlePopupDismissed(closed, request); }});
    UiRect& rect = UiRect::of(copy);
    // Read before the anchors and offsets are reset and put back last, so the popup keeps its own
    // size delta while its anchors stretch over the layer.
    const Vec2 size = rect.sizeDelta();
    rect.setAnchoredPosition(Vec2(0, 0));
    rect.setAnchorMax(Vec2(1, 1));
    rect.setAnchorMin(Vec2(0, 0));
    rect.setOffsetMin(Vec2(0, 0));
    rect.setOffsetMax(Vec2(0, 0));
    rect.setSizeDelta(size);
    // The shown request leaves the queue, so `RequestExists` finds only further requests for the
    // same popup when this one is dismissed.
    RequestQueue.removeAt(indexInQueue);
    IsShowingPopup = true;
}

void PopupLayer::DiscardRequest(int InIndexInQueue) {
    const Shared<PopupRequest> request = RequestQueue[InIndexInQueue];
    // Removed before the dismissal is handled; otherwise the request would count as still waiting
    // and keep the asset and the input block.
    RequestQueue.removeAt(InIndexInQueue);
    HandlePopupDismissed({}, request);
}

bool PopupLayer::RequestExists(const String& popupName) const {
    for (const Shared<PopupRequest>& each : RequestQueue) {
        if (each->PopupName == popupName) return true;
    }
    return false;
}

// Decides what becomes of the copy. If the same popup is queued again, the copy is moved out of
// the layer and kept; if not, its state destroys it. If the state was removed while the popup was
// up, the node is destroyed here directly. The controller is empty for a discarded request.
void PopupLayer::HandlePopupDismissed(Ref<BasePopupController> InController, Shared<PopupRequest> InRequest) {
    const Shared<PopupState> state = PopupManager::Instance()->GetPopupState(InRequest->PopupName);
    if (state) {
        if (RequestExists(InRequest->PopupName)) {
            if (InController) InController->node().setParent(node().parent());
        } else {
            state->DestroyAsset();
        }
    } else if (InController) {
        InController->node().destroy();
    }
    // Cleared before the callback, because the manager reads it to decide whether input can be
    // unblocked.
    IsShowingPopup = false;
    if (OnPopupDismissed) OnPopupDismissed();
}

void PopupManager::wake() {
    // States added before this point are lost, so they have to be registered after the manager
    // wakes.
    m_PopupStates = {};
    PopupLayers = {};
    popupsRoot_ = GameObjectManager::Instance()->InstanceIDToObject("Popups");
    if (!popupsRoot_) fail("no object \"Popups\" is registered");
    m_BlockInputCanvasGroup = popupsRoot_->getOrAdd<CanvasGroup>();
    // The layers are parented to the root, so it must have been found first.
    InitializePopupLayers();
}

// Running this again destroys the old layers together with the requests queued in them.
void PopupManager::InitializePopupLayers() {
    for (const Ref<PopupLayer>& layer : PopupLayers) {
        if (layer) layer->node().destroy();
    }
    PopupLayers = {};
    for (int i = 0; i < Layers; ++i) PopupLayers.add(CreatePopupLayer(formatText("PopupLayer_{0}", i)));
}

Ref<PopupLayer> PopupManager::CreatePopupLayer(const String& InLayerName) {
    const Ref<Node> layerNode = Node::create(InLayerName);
    layerNode->setParent(popupsRoot_);
    layerNode->setLocalScale(Vec3(1, 1, 1));
    UiRect& rect = UiRect::of(*layerNode);
    rect.setAnchoredPosition(Vec2(0, 0));
    rect.setAnchorMax(Vec2(1, 1));
    rect.setAnchorMin(Vec2(0, 0));
    rect.setOffsetMin(Vec2(0, 0));
    rect.setOffsetMax(Vec2(0, 0));
    // The input block is set on the root's group; ignoring parent groups keeps it from governing
    // the popups inside the layer.
    layerNode->getOrAdd<CanvasGroup>()->ignoreParentGroups = true;
    const Ref<PopupLayer> layer = layerNode->getOrAdd<PopupLayer>();
    layer->Init();
    layer->OnPopupDismissed = {this, &PopupManager::HandlePopupDismissed};
    return layer;
}

// Only queues the popup; it appears with `StartShowingPopups`. An unknown name is ignored.
void PopupManager::ShowPopup(Shared<PopupRequest> InPopupRequest) {
    const Shared<PopupState> state = GetPopupState(InPopupRequest->PopupName);
    if (!state) return;
    // Made now, because `ShowQueuedPopups` discards a request whose asset does not exist. An
    // existing copy is used again.
    if (!state->AssetExists()) state->CreateAsset();
    // Set before queuing, since the layer sorts by it. A state of priority 2 with a modifier of 1
    // gives 3, and queuing the same request again gives 3 once more, as it starts from the state's
    // value.
    InPopupRequest->Priority = state->Priority + InPopupRequest->PriorityMod;
    PopupLayers[state->Layer]->AddRequest(InPopupRequest);
}

Shared<PopupState> PopupManager::GetPopupState(const String& InPopupName) {
    const Shared<PopupState>* found = m_PopupStates.find(InPopupName);
    return found ? *found : Shared<PopupState>();
}

void PopupManager::AddPopupState(Shared<PopupState> InPopupState) {
    if (!InPopupState || InPopupState->PopupName.empty()) return;
    // A state with a name already in use takes the place of the earlier one.
    m_PopupStates.set(InPopupState->PopupName, InPopupState);
}

void PopupManager::RemovePopupState(const String& popupName, bool destroyAsset) {
    const Shared<PopupState> state = GetPopupState(popupName);
    if (!state) return;
    // The local pointer keeps the state alive for the asset check at the end.
    m_PopupStates.remove(popupName);
    for (const Ref<PopupLayer>& layer : PopupLayers) {
        for (int i = 0; i < layer->RequestQueue.size(); ++i) {
            if (layer->RequestQueue[i]->PopupName == popupName) {
                layer->RequestQueue.removeAt(i);
                // One request per layer is taken out. Any further one finds no state when its turn
                // comes and is discarded then.
                break;
            }
        }
    }
    if (destroyAsset && state->AssetExists()) state->DestroyAsset();
}

// Waiting requests go, but a popup already on screen stays and keeps input blocked until it is
// dismissed.
void PopupManager::ClearPopupQueues() {
    for (const Ref<PopupLayer>& layer : PopupLayers) layer->RequestQueue = {};
}

bool PopupManager::IsCurrentlyShowingPopups() const {
    for (const Ref<PopupLayer>& layer : PopupLayers) {
        if (layer->IsShowingPopup || layer->AreRequestsWaiting()) return true;
    }
    return false;
}

void PopupManager::ToggleInputBlock(bool block) { m_BlockInputCanvasGroup->blocksRaycasts = block; }

void PopupManager::HandlePopupDismissed() {
    // A popup in another layer, or one still waiting, keeps the block in place.
    if (!IsCurrentlyShowingPopups()) ToggleInputBlock(false);
}

void PopupManager::StartShowingPopups() {
    // Layers are independent, so several popups can be up at once, one in each. A dismissal does
    // not bring up the next request by itself; that takes another call.
    for (const Ref<PopupLayer>& layer : PopupLayers) layer->ShowQueuedPopups(0);
}

}  // namespace vq::app::task_runner

/*
 * Leads the user through a lab as a row of panels, one shown at a time. LabSceneManager keeps the
 * place in `nowUINum`; on entering a panel it starts the next animation, enables the next
 * interactive object, waits for the start button, or marks the panel as free to pass. `update`
 * moves on once `canGoNext` is set and the narration has ended. The other components watch for a
 * clip's end, a distance or a steady gaze, and raise events or enable the next object.
 */
#include "frameworks/virtual_lab/scene_manager.h"
#include "frameworks/virtual_lab/lab_copy.h"

namespace vq::app::virtual_lab {
namespace {

void showChild(Node& item, StringView name) {
    if (const Ref<Node> child = item.find(name)) child->show();
}

}  // namespace

void AnimationManager::StartAnimation() {
    // One start per panel: further calls are ignored until `step` or `SetPanel` clears `isStart`.
    if (isStart) return;
    if (nowAnim >= StartAnim.size()) {
        logError(node().name() + ": no animation left for this panel");
        return;
    }
    StartAnim[nowAnim]->setEnabled(true);
    isStart = true;
    ++nowAnim;
}

void LabSceneManager::start() {
    UIs[nowUINum]->show();
    SetUIState();
}

void LabSceneManager::update() {
    const Ref<AudioSource> narration = UIs[nowUINum]->get<AudioSource>();
    // `canGoNext` keeps its value while the narration plays, so a panel released early moves on as
    // soon as the sound ends. `unwaitedPanel` does not wait for its sound.
    if (narration && narration->isPlaying() && nowUINum != unwaitedPanel) return;
    if (canGoNext) NextPanel();
}

void LabSceneManager::SetUIState() {
    const Ref<Node> panel = UIs[nowUINum];
    // The order decides: a panel in both lists is treated as an animation and uses up no
    // interactive object. The start panel matches no branch and so waits for its button.
    if (AnimUIs.contains(panel)) {
        animationManager->StartAnimation();
    } else if (InteractionNeededUIs.contains(panel)) {
        if (nowInteractionNum >= InteractionItems.size()) {
            logError(panel->name() + ": no interactive object left for this panel");
            return;
        }
        const Ref<Node> item = InteractionItems[nowInteractionNum];
        if (const Ref<Collider> collider = item->get<Collider>()) collider->setEnabled(true);
        if (showsItemHints) {
            showChild(*item, "Inter_Arrow");
            showChild(*item, "IodineExplain");
        }
        ++nowInteractionNum;
    } else if (panel != startUIElement) {
        canGoNext = true;
    }
}

void LabSceneManager::hideSkipPastItsPanel() {
    if (!skipButton) return;
    const int skipAt = UIs.indexOf(skipUIElement);
    // The two limits differ by one. With `skipHiddenPast` at 3 the button goes from panel 4 on;
    // without it, a skip panel at index 3 hides it from panel 3 on. A skip panel that is not in
    // the list gives a negative index and hides nothing.
    if (skipHiddenPast >= 0 ? nowUINum > skipHiddenPast : skipAt >= 0 && nowUINum >= skipAt) skipButton->hide();
}

void LabSceneManager::NextPanel() {
    // With `hopsFrom` at 4, panel 4 is hidden here, the index goes to 5, and `step` ends on 6. The
    // second test makes sure that panel 6 exists; with only six panels this is a plain step to 5.
    // The panel passed over is never entered, so it uses up no animation or object.
    if (nowUINum == hopsFrom && nowUINum + 2 < UIs.size()) {
        // This step passes over the next panel, which is never seen, and ends on the one after it.
        logError("skip = " + toText(nowUINum));
        if (cbot) cbot->OnAnimationTiming.raise();
        UIs[nowUINum]->hide();
        canGoNext = false;
        ++nowUINum;
    }
    step();
}

void LabSceneManager::step() {
    if (nowUINum + 1 >= UIs.size()) return;
    UIs[nowUINum]->hide();
    ++nowUINum;
    UIs[nowUINum]->show();
    hideSkipPastItsPanel();
    // Both flags are cleared before `SetUIState`, which may set them again for the new panel.
    // Cleared afterwards, a plain panel would never be passed.
    canGoNext = false;
    animationManager->isStart = false;
    SetUIState();
}

void LabSceneManager::SetPanel(int index) {
    if (index < 0 || index >= UIs.size()) {
        logError(node().name() + ": there is no panel " + toText(index));
        return;
    }
    nowUINum = index;
    if (countsSkipped) {
        // Counted again from the start, so that the target panel gets its own object and
        // animation. If the panels before it are one animation and two interactions, the counters
        // end at 1 and 2, as if each had been visited.
        nowInteractionNum = 0;
        animationManager->nowAnim = 0;
    }
    for (int i = 0; i < UIs.size(); ++i) {
        if (i < index && countsSkipped) {
            if (InteractionNeededUIs.contains(UIs[i])) ++nowInteractionNum;
            if (AnimUIs.contains(UIs[i])) ++animationManager->nowAnim;
        }
        UIs[i]->setActive(i == index);
    }
    hideSkipPastItsPanel();
    canGoNext = false;
    animationManager->isStart = false;
    SetUIState();
}

void LabSceneManager::OnClickStart() {
    if (Experiment1) Experiment1->hide();
    if (Experiment2) Experiment2->show();
    NextPanel();
}

void LabSceneManager::OnClickSkip() {
    const int index = UIs.indexOf(skipUIElement);
    if (index < 0) {
        logError(node().name() + ": the skip panel is not one of the panels");
        return;
    }
    // A skip from the introduction passes its start too: the apparatus comes in as the start brings it, for the
    // panel skipped to asks for it.
    if (Experiment2 && !Experiment2->active()) {
        if (Experiment1) Experiment1->hide();
        Experiment2->show();
    }
    SetPanel(index);
}

// Makes the iodine fully transparent but keeps its colour. The area material takes the same value,
// so without the first material neither is touched.
void LabSceneManager::resetMaterials() {
    if (!iodineMaterial) return;
    const Color clear = iodineMaterial->color().withAlpha(0);
    iodineMaterial->setColor(clear);
    if (iodineAreaMaterial) iodineAreaMaterial->setColor("_TintColor", clear);
}

void LabSceneManager::OnClickReplay() {
    resetMaterials();
    if (replayScene.empty()) {
        Scenes::load(0);
    } else {
        Scenes::load(replayScene);
    }
}

void LabSceneManager::OnClickExit() {
    resetMaterials();
    Application::quit();
}

void LabSceneManager::CanGoNext() {
    // A checker at level 3 holds the panel back; at any other level, or with no checker, the panel
    // may pass.
    if (!specialChecker || specialChecker->level != 3) canGoNext = true;
}

void AnimationToggle::start() {
    animator = node().get<Animator>();
    if (!nextAnimatorObj) haveNext = false;
}

void AnimationToggle::update() {
    if (isDone || !animator) return;
    const AnimatorState state = animator->state();
    // A normalized time of 1 is one full run of the clip. `isDone` then keeps the follow-up from
    // being repeated on later frames.
    if (!state.isName(lastAnim) || state.normalizedTime < 1) return;
    if (haveNext && !isNextAnimNeedFill) {
        if (const Ref<Animator> next = nextAnimatorObj->get<Animator>()) next->setEnabled(true);
    } else if (isNextAnimNeedFill && nextAnimatorObj) {
        // Readied for the gaze: its collider goes on, and its arrow shows where it has one.
        if (const Ref<Collider> collider = nextAnimatorObj->get<Collider>()) {
            collider->setEnabled(true);
            showChild(*nextAnimatorObj, "Inter_Arrow");
        }
    }
    isDone = true;
}

void LookLevel::AnimationPlay() {
    ++level;
    // With `endsAtThird`, the first two calls set the animator's level to 1 and 2; the third
    // raises the event instead and leaves the animator at 2.
    if (endsAtThird && level == 3) {
        onEndofIodin.raise();
    } else if (animator) {
        animator->setInt("level", level);
    }
}

void ObjectsController::update() {
    if (touchObj) {
        const float away = distance(node().position(), touchObj->position());
        if (LabCopy::current().logsDistance) logInfo("Dis " + toText(away));
        // Raised on every frame spent within the limit, so listeners must bear repeats. The
        // animation event below is raised once, after which `once` is cleared.
        if (away < distanceLimit) OnDistanceClose.raise();
    }
    if (animator && once) {
        const AnimatorState state = animator->state();
        if (state.isName(animationClip) && state.normalizedTime >= animationTime) {
            OnAnimationTiming.raise();
            once = false;
        }
    }
}

void RadialCutoutMenu::start() {
    myCollider = node().get<Collider>();
    myRenderer = node().get<Renderer>();
    if (myRenderer) myRenderer->material()->setFloat("_Cutoff", 0);
}

void RadialCutoutMenu::update() {
    const Shared<Material> ring = myRenderer ? myRenderer->material() : Shared<Material>();
    // Looking away loses all progress: the gaze must last the whole duration without a break.
    if (!isLookedAt) {
        lookTimer = 0;
        if (ring) ring->setFloat("_Cutoff", 0);
        return;
    }
    lookTimer += Time::delta();
    // The ring follows the share of time passed: 0.5 s of a 2 s duration sets 0.25. The duration
    // must not be zero.
    if (ring) ring->setFloat("_Cutoff", lookTimer / timerDuration);
    if (lookTimer > timerDuration) {
        lookTimer = 0;
        if (myCollider) myCollider->setEnabled(false);
        logInfo("BUTTON HAS BEEN SELECTED!");
        node().hide();
    }
}

}  // namespace vq::app::virtual_lab

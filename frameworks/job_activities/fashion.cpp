/*
 * Changes a figure's outfits by sweeping the "_Height" value of their materials over several
 * frames. FemaleCustomization goes through the outfits in list order, while ShopInteractionUI
 * wears the one whose index it is given, once it has found its figure. The routines wait a frame
 * between steps, so other calls can run in between and change the state they share.
 */
#include "frameworks/job_activities/fashion.h"

namespace vq::app::job_activities {

// Takes about a second. The reference is passed by value so that the routine holds its own across
// the waits.
Routine FemaleCustomization::sweep(Ref<Renderer> outfit, float from, float to) {
    for (float progress = 0; progress < 1;) {
        // Advanced before it is used, so the last pass reaches the full end value.
        progress += Time::delta();
        if (outfit) outfit->material()->setFloat("_Height", lerp(from, to, progress));
        co_await nextFrame();
    }
}

static void switchOutfit(const Ref<Renderer>& outfit, bool isWorn) {
    if (outfit) outfit->setEnabled(isWorn);
}

Routine FemaleCustomization::changeCloth() {
    // The first call puts on outfit 0 and takes nothing off; later ones need a next outfit. With
    // three outfits, the fourth call ends here.
    if (!skinnedMeshRenderers.hasIndex(isStartCustomize ? ClothIndex + 1 : ClothIndex)) co_return;
    // Must hide the text before ClothIndex moves on, or the old one would stay visible.
    setActiveAt(textBoxs, ClothIndex, false);
    if (isStartCustomize) {
        const Ref<Renderer> worn = skinnedMeshRenderers[ClothIndex];
        co_await run(sweep(worn, DissolveHeightMax, DissolveHeightMin));
        switchOutfit(worn, false);
        if (!skinnedMeshRenderers.hasIndex(ClothIndex + 1)) co_return;  // an overlapping change took the last one
        ++ClothIndex;
    }
    switchOutfit(skinnedMeshRenderers[ClothIndex], true);
    co_await run(sweep(skinnedMeshRenderers[ClothIndex], DissolveHeightMin, DissolveHeightMax));
    isStartCustomize = true;
    if (RecommandIndex + 1 < skinnedMeshRenderers.size()) {
        setActiveAt(recommandImage, RecommandIndex, false);
        // The index is raised inside this call, so the old picture has to be hidden first.
        setActiveAt(recommandImage, ++RecommandIndex, true);
    }
    setActiveAt(textBoxs, ClothIndex, true);
}

Routine FashionTestTextBox::fill() {
    for (float progress = 0; progress < 1;) {
        // Doubled, so the box fills in about half a second.
        progress += 2 * Time::delta();
        if (textBox) textBox->setFillAmount(progress);
        co_await nextFrame();
    }
    startIfSet(callBackChangeCloth);
}

void ShopInteractionUI::EnableButtons() {
    for (const Ref<Node>& button : buttons) {
        // A button that is not set, or has no EventObject, is passed over.
        if (const Ref<EventObject> gazed = button ? button->get<EventObject>() : Ref<EventObject>())
            gazed->isEnableEvent = true;
    }
}

void ShopInteractionUI::update() {
    // The search repeats each frame until the figure is found, so "Fitting" is set just once.
    if (_targetCustomization) return;
    if (const Ref<Node> figure = targetCustomization.resolve())
        _targetCustomization = figure->get<FemaleCustomization>();
    if (_targetCustomization && _targetCustomization->arAnimator)
        _targetCustomization->arAnimator->setBool("Fitting", true);
}

// Needs _targetCustomization to be set, which ChangeCloth checks first. The feet are read again
// each frame, but top stays as it was at the start.
Routine ShopInteractionUI::wipe(float top, bool isUpward) {
    for (float elapsed = 0; elapsed < 1;) {
        elapsed += Time::delta();
        const float feet = _targetCustomization->node().position().y;
        const float height = isUpward ? lerp(feet, top, elapsed) : lerp(top, feet, elapsed);
        for (const Ref<Renderer>& outfit : _targetCustomization->skinnedMeshRenderers) {
            if (!outfit) continue;
            // Outfits that are switched off are swept as well, so the new one already has the
            // right height when it appears.
            for (const Shared<Material>& material : outfit->materials()) material->setFloat("_Height", height);
        }
        co_await nextFrame();
    }
}

Routine ShopInteractionUI::ChangeCloth(int buttonIndex) {
    // A copy, so that both halves of the change work on the same figure across the waits.
    const Ref<FemaleCustomization> figure = _targetCustomization;
    if (!figure || !figure->skinnedMeshRenderers.hasIndex(buttonIndex)) co_return;
    setActiveIfLoaded(characterCamera, true);
    hide(backGround, buttons);

    const float top = figure->node().position().y + 1.9f;
    co_await run(wipe(top, false));
    // The swap happens when the wipe has reached the feet, between the way down and the way up.
    for (const Ref<Renderer>& outfit : figure->skinnedMeshRenderers) switchOutfit(outfit, false);
    switchOutfit(figure->skinnedMeshRenderers[buttonIndex], true);
    co_await run(wipe(top, true));
    setActiveIfLoaded(characterCamera, false);

    // Once everything is complete, a further change leaves the background and buttons hidden.
    if (isComplete) co_return;
    // Complete when every event object has been executed; until then the buttons come back for
    // another choice.
    isComplete = eventObjects.all(wasExecuted);
    if (isComplete) {
        if (figure->arAnimator) figure->arAnimator->setBool("GameEnd", true);
        startIfSet(completeEvent);
    } else {
        show(backGround, buttons);
    }
}

}  // namespace vq::app::job_activities

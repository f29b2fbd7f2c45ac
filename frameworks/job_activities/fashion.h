#pragma once

#include "engine/engine.h"
#include "frameworks/job_activities/graph.h"

/// An avatar that tries on outfits.
namespace vq::app::job_activities {

/// Puts on its outfits in turn. Their materials draw what is below "_Height", as the shader "Hologram" does.
class FemaleCustomization : public Component {
public:
    Ref<Animator> arAnimator;
    List<Ref<Node>> recommandImage, textBoxs;
    List<Ref<Renderer>> skinnedMeshRenderers;  ///< the outfits
    int RecommandIndex = 0, ClothIndex = 0;
    bool isStartCustomize = false;  ///< the first outfit is on
    float DissolveHeightMin = 0, DissolveHeightMax = 0;

    /// Does nothing once the last outfit is on.
    void OnChangeCloth() { run(changeCloth()); }

private:
    Routine changeCloth();
    Routine sweep(Ref<Renderer> outfit, float from, float to);

    VQ_EXPOSE(FemaleCustomization, arAnimator, recommandImage, textBoxs, skinnedMeshRenderers, RecommandIndex,
              ClothIndex, isStartCustomize, DissolveHeightMin, DissolveHeightMax, OnChangeCloth)
};

/// Fills a box in half a second.
class FashionTestTextBox : public Component {
public:
    Ref<Image> textBox;
    Ref<GameEvent> callBackChangeCloth;

    void PlayTextBox() { run(fill()); }

private:
    Routine fill();

    VQ_EXPOSE(FashionTestTextBox, textBox, callBackChangeCloth, PlayTextBox)
};

/// The fitting room's menu. It is complete when every outfit has been tried.
class ShopInteractionUI : public Component {
public:
    SceneReference characterCamera;  ///< shown during a change
    SceneReference targetCustomization;
    List<Ref<EventObject>> eventObjects;
    Ref<GameEvent> completeEvent;
    bool isComplete = false;
    Ref<Node> backGround;
    List<Ref<Node>> buttons;

    void Button1() { run(ChangeCloth(0)); }
    void Button2() { run(ChangeCloth(1)); }
    void Button3() { run(ChangeCloth(2)); }
    void EnableButtons();

private:
    void update() override;
    Routine ChangeCloth(int buttonIndex);
    Routine wipe(float top, bool isUpward);

    Ref<FemaleCustomization> _targetCustomization;

    VQ_EXPOSE(ShopInteractionUI, characterCamera, targetCustomization, eventObjects, completeEvent, backGround, buttons,
              Button1, Button2, Button3, EnableButtons)
};

}  // namespace vq::app::job_activities

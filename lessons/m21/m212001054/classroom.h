#pragma once

#include "frameworks/program_kit/rig.h"

namespace vq::app::m212001054 {

class Frax_MaterialChange;

/// The label of a room object; greys out and names the state once chosen.
class Frax_LabelCheck : public Component {
public:
    Ref<Image> image_Label;  ///< its first child holds the text
    String changeStr;

    void Func_SellectInteraction();

    VQ_EXPOSE(Frax_LabelCheck, image_Label, changeStr, Func_SellectInteraction)
};

enum class GLOWKIND { On, Off };

/// A classroom object that leads into a molecule view: it pulses and takes the gaze while the classroom is
/// interactive, and carries the rig to itself when chosen.
class Frax_InteractMaterial : public Component, public program_kit::Frax_IObjectEvent {
public:
    Ref<Frax_MaterialChange> materialChange;
    Ref<Node> movePos;
    Ref<Frax_LabelCheck> labelCheck;
    List<Shared<Material>> material_Glow;
    List<Shared<Material>> material_Transparent;
    float glowTime = 1;  ///< seconds of each half of a pulse
    float transparentValue = 0.2f;
    float transparentTime = 1;
    List<Ref<Collider>> myCollider;
    RoutineHandle coGlow;
    List<Color> firstGlowColor, firstTransParentColor;
    bool isGlowOn = false;

    void Func_SetInteraction(bool _isOn);
    void Func_SetGlow(GLOWKIND _glowKind);
    void Func_TransparentMat(Callback<> _action = {});
    void Func_GazeInteraction() override;

protected:
    void wake() override;
    void onDisable() override { Func_SetGlow(GLOWKIND::Off); }
    /// The state's molecule object, and what else the object shows of it.
    virtual void Func_ShowMolecule() = 0;
    /// The manager's start of the object's state.
    virtual void startState() = 0;

private:
    Routine Func_StartInteraction();
    Routine coPulse();

    VQ_EXPOSE(Frax_InteractMaterial, materialChange, movePos, labelCheck, material_Glow, material_Transparent, glowTime,
              transparentValue, transparentTime, Func_SetInteraction, Func_SetGlow)
};

class Frax_InteractionDesk : public Frax_InteractMaterial {
    void Func_ShowMolecule() override;
    void startState() override;
    VQ_EXPOSE(Frax_InteractionDesk)
};

class Frax_InteractionMilk : public Frax_InteractMaterial {
    void Func_ShowMolecule() override;
    void startState() override;
    VQ_EXPOSE(Frax_InteractionMilk)
};

class Frax_InteractionCurtain : public Frax_InteractMaterial {
    void Func_ShowMolecule() override;
    void startState() override;
    VQ_EXPOSE(Frax_InteractionCurtain)
};

/// A set of gaze buttons that slide in from one point, or grow in and shrink away one after the other.
class Frax_ButtonEffect : public Component {
public:
    enum class BUTTON_EFFECT_KIND { Slide, Sequential_Disable };

    BUTTON_EFFECT_KIND buttonKind = BUTTON_EFFECT_KIND::Sequential_Disable;
    Ref<Node> initPos;
    List<Ref<Node>> buttonArr;  ///< its own children when the scene names none
    List<Ref<Node>> movePosArr;
    float speed = 3;  ///< sliding: units a second; growing and shrinking: seconds a button
    List<List<Vec3>> pathVectorList;
    List<Vec3> pathArr;
    int num = 0;

    void Func_PlayEffect_Sequential_Enable();
    void Func_PlayEffect_Sequential_Disable();

private:
    void wake() override;
    void onEnable() override;
    Routine coEnable();
    Routine coDisable();

    VQ_EXPOSE(Frax_ButtonEffect, buttonKind, initPos, buttonArr, movePosArr, speed, Func_PlayEffect_Sequential_Enable,
              Func_PlayEffect_Sequential_Disable)
};

}  // namespace vq::app::m212001054

#pragma once

#include "frameworks/virtual_lab/lab_basics.h"

namespace vq::app::virtual_lab {

/// One molecule: it wanders at `moveAreaDistance` units a second and jumps back once it strays that far.
class MolecularMove : public Component {
public:
    float moveAreaDistance = 0;
    Vec3 initPos;

private:
    void start() override { initPos = node().position(); }
    void update() override;

    VQ_EXPOSE(MolecularMove, moveAreaDistance)
};

/// Builds a 6 × 6 × 6 lattice of molecules once the arrow shows (a solid), loosens it 4 s after the stick shows (a
/// liquid, gone 10 s later) and, where asked, spreads it into a gas.
class CreateMolecular : public Component {
public:
    static constexpr int side = 6;

    Ref<Node> originalObj;
    Ref<Node> rootObj;
    Ref<Node> onButtonArrow;
    Ref<Node> pickUpStick;

    void SolidBody();
    void LiquidBody(bool goGas);
    void GasBody();
    void SetActiveFalseTime() { node().hide(); }

private:
    void start() override;
    Routine WaitActiveArrow();
    Routine WaitPickUpStick();
    Routine BoilingWater();
    float templateSize() const { return originalObj->localScale().x; }
    /// Gives every molecule shown this reach; false, and logs, while there is no lattice.
    bool spread(float reach, const char* state);

    VQ_EXPOSE(CreateMolecular, originalObj, rootObj, onButtonArrow, pickUpStick, SolidBody, LiquidBody, GasBody,
              SetActiveFalseTime)
};

/// Moves the player between the introduction and the experiment, and offers the retry.
class PlayerTeleport : public Component {
public:
    Ref<Node> intro, intro_spot;
    Ref<Node> experiment, experiment_spot;

    void SetIntro() { place(intro, experiment, intro_spot); }
    void SetExperiment() { place(experiment, intro, experiment_spot); }
    void RetryScene() { Scenes::load(0); }

private:
    void wake() override;
    void place(Ref<Node> shown, Ref<Node> hidden, Ref<Node> spot);

    VQ_EXPOSE(PlayerTeleport, intro, intro_spot, experiment, experiment_spot, SetIntro, SetExperiment, RetryScene)
};

/// Raises `OnAnimationTiming` once, when the watched state has played to its end.
class AnimatorEventControl : public Component {
public:
    Ref<Animator> targetAnimator;  ///< may be empty
    String targetClip;
    Events OnAnimationTiming;
    bool once = true;

private:
    void update() override;

    VQ_EXPOSE(AnimatorEventControl, targetAnimator, targetClip, OnAnimationTiming, once)
};

/// Puts the summary tablet away.
class SummaryCanvas : public Component {
public:
    Ref<Node> tablet;

    void TabletActiveFalse() { tablet->hide(); }

private:
    VQ_EXPOSE(SummaryCanvas, tablet, TabletActiveFalse)
};

}  // namespace vq::app::virtual_lab

#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// Fills a gauge to a value that an animation can drive.
class C_UpdateFillAmount : public Component {
public:
    Ref<Image> m_srcTexture;
    float m_fFillAmount = 0;

private:
    void update() override { m_srcTexture->setFillAmount(m_fFillAmount); }

    VQ_EXPOSE(C_UpdateFillAmount, m_srcTexture, m_fFillAmount)
};

enum class C_HandMotionMode { FourDirection, Horizontal, Vertical };

/// An animated hand that shows how to swipe. It faces the camera until `SetFixLook`.
class C_HandMotionGuide : public Component {
public:
    Ref<vq::Animator> Animator;
    String FourDirectionTrigger = "4Direction";
    String HorizontalTrigger = "Horizontal";
    String VerticalTrigger = "Vertical";
    C_HandMotionMode Mode = C_HandMotionMode::Horizontal;
    bool beStart = false;  ///< plays when it is enabled
    bool fix_look = false;

    void Play();
    /// Closes the hint.
    void OnClick();
    void SetFixLook() { fix_look = true; }

private:
    void onEnable() override {
        if (beStart) Play();
    }
    void update() override {
        if (!fix_look && Camera::main()) node().lookAt(Camera::main()->node().position());
    }

    VQ_EXPOSE(C_HandMotionGuide, Mode, Animator, FourDirectionTrigger, HorizontalTrigger, VerticalTrigger, beStart,
              fix_look, Play, OnClick, SetFixLook)
};

/// Eases between two local scales.
class C_ResizeScale : public Component {
public:
    Vec3 m_vec3Target = Vec3::one, m_vec3Org = Vec3::one;
    bool m_bActive = false;  ///< heads for the target

    void SetActive(bool bSet) { m_bActive = bSet; }

private:
    void update() override {
        node().setLocalScale(lerp(node().localScale(), m_bActive ? m_vec3Target : m_vec3Org, 2 * Time::delta()));
    }

    VQ_EXPOSE(C_ResizeScale, m_vec3Target, m_vec3Org, m_bActive, SetActive)
};

/// Blinks an object.
class TweenActive_O : public Component {
public:
    Ref<Node> Target;
    float Duration = 1;  ///< seconds between changes
    bool IsStopped = false;

    /// Starts the count again from this state.
    void ClearTo(bool active);
    void Clear() { ClearTo(false); }
    void Resume() { IsStopped = false; }
    void Stop() {
        IsStopped = true;
        Clear();
    }

private:
    void start() override { is_active = Target->active(); }
    void update() override;

    float delta_time = 0;
    bool is_active = false;

    VQ_EXPOSE(TweenActive_O, Target, Duration, IsStopped, ClearTo, Clear, Resume, Stop)
};

/// Gives its canvas a sorting order that an animation can drive.
class AnimatedPanel_O : public Component {
public:
    int Depth = 0;

private:
    void onEnable() override { lateUpdate(); }
    void lateUpdate() override {
        if (const Ref<Canvas> panel = node().get<Canvas>()) panel->sortingOrder = Depth;
    }

    VQ_EXPOSE(AnimatedPanel_O, Depth)
};

/// Grows from nothing each time it is enabled.
class ImageScaleAnim : public Component {
public:
    float scaleSpeed = 0.27f;  ///< of the remaining way, per frame
    float scaleValue = 1;

private:
    void onEnable() override { node().setLocalScale(Vec3::zero); }
    void update() override;

    VQ_EXPOSE(ImageScaleAnim, scaleSpeed, scaleValue)
};

/// Cycles an image through sprites, one every 1.5 seconds.
class W_SwapGuideImg_2017Tresk : public Component {
public:
    Ref<Image> ImageToSwap;
    List<Shared<Texture>> SwapImages;

private:
    void onEnable() override { run(swapImages()); }
    void onDisable() override { stopAllRoutines(); }
    Routine swapImages();

    int swapIndex = 0;

    VQ_EXPOSE(W_SwapGuideImg_2017Tresk, SwapImages, ImageToSwap)
};

}  // namespace vq::app::marker_kit

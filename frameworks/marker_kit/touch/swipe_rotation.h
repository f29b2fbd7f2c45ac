#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// Turns its node in every frame, from values that swipe drivers and lessons write.
class C_RotateModel : public Component {
public:
    bool m_bLocal = false;
    float m_fRotateLocalX = 0, m_fRotateLocalY = 0, m_fRotateLocalZ = 0;  ///< if local: absolute degrees
    float m_fRotateX = 0, m_fRotateY = 0, m_fRotateZ = 0;  ///< otherwise: radians a frame about the camera's axes
    bool m_bReverseX = false, m_bReverseY = false, m_bReverseZ = false;

    void InitValue() { m_fRotateLocalX = m_fRotateLocalY = m_fRotateLocalZ = m_fRotateX = m_fRotateY = m_fRotateZ = 0; }

private:
    void update() override;

    VQ_EXPOSE(C_RotateModel, m_bLocal, m_fRotateLocalX, m_fRotateLocalY, m_fRotateLocalZ, m_fRotateX, m_fRotateY,
              m_fRotateZ, m_bReverseX, m_bReverseY, m_bReverseZ, InitValue)
};

/// Steps a model's local angles in every frame of a swipe that began on the touch target.
class SwipeManager_O : public Component {
public:
    Ref<C_RotateModel> RotateModel;
    Ref<Node> TouchTarget;
    float minHorizontalSwipeDist = 0;  ///< pixels; gates the *vertical* step
    float minVerticalSwipeDist = 0;    ///< pixels; gates the *horizontal* step
    float RotateDelta = 10;            ///< degrees a frame
    bool SwipeHorizontal = false, SwipeVertical = false;

    void SetRotateModel(Ref<C_RotateModel> model) {
        RotateModel = model;
        touch_started = false;
    }
    void SetTarget(Ref<Node> target) { TouchTarget = target; }
    bool IsTouching() const { return touch_started; }

protected:
    void update() override;
    virtual void Rotate();
    virtual void stepAngle(float& angle, float step) { angle += step; }

private:
    Vec2 startPos, endPos;
    bool touch_started = false;

    VQ_EXPOSE(SwipeManager_O, RotateModel, TouchTarget, minHorizontalSwipeDist, minVerticalSwipeDist, RotateDelta,
              SwipeHorizontal, SwipeVertical, SetRotateModel, SetTarget)
};

/// Turns only while the finger moves, and starts again from 0 beyond a limit.
class LockSwipeManager_G : public SwipeManager_O {
public:
    float m_angleLimit = 270;

private:
    void update() override;
    void Rotate() override {
        if (m_tempPos.length() != Input::mousePosition().length()) SwipeManager_O::Rotate();
    }
    void stepAngle(float& angle, float step) override { angle = std::abs(angle) > m_angleLimit ? 0 : angle + step; }
    void samplePointer() { m_tempPos = Input::mousePosition(); }

    Vec2 m_tempPos;  // the last sample of the pointer

    VQ_EXPOSE(LockSwipeManager_G, m_angleLimit)
};

/// Turns a model steadily.
class RotChangeOver_G : public Component {
public:
    Ref<C_RotateModel> m_targetModel;
    float m_dealRot = 0;  ///< degrees a frame
    bool m_RotationEnable = false, m_horizontal = false, m_vertical = false;

    void RotBoolSetting(bool m_setBool) { m_RotationEnable = m_setBool; }

private:
    void update() override {
        if (!m_RotationEnable || !m_targetModel) return;
        if (m_horizontal) m_targetModel->m_fRotateLocalY -= m_dealRot;
        if (m_vertical) m_targetModel->m_fRotateLocalX -= m_dealRot;
    }

    VQ_EXPOSE(RotChangeOver_G, m_targetModel, m_dealRot, m_RotationEnable, m_horizontal, m_vertical, RotBoolSetting)
};

/// Keeps one of a model's angles within limits.
class RotationLock_G : public Component {
public:
    Ref<C_RotateModel> m_targetModel;
    bool m_isHorizontal = true;
    float m_limitAngleMax = 0, m_limitAngleMin = 0;

private:
    void physicsStep() override {
        if (!m_targetModel) return;
        float& angle = m_isHorizontal ? m_targetModel->m_fRotateLocalY : m_targetModel->m_fRotateLocalX;
        angle = angle > m_limitAngleMax ? m_limitAngleMax : std::max(angle, m_limitAngleMin);
    }

    VQ_EXPOSE(RotationLock_G, m_targetModel, m_isHorizontal, m_limitAngleMax, m_limitAngleMin)
};

}  // namespace vq::app::marker_kit

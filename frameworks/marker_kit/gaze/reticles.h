#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// What all reticles share: the ray straight out of the camera, the ring and the two dwell timers.
class Reticle : public Component {
public:
    Ref<Image> m_texFill;       ///< the ring
    float m_fFillTime = 1.5f;   ///< seconds until the ring is full; the progress is exactly 1 a frame later
    float m_fEventTime = 1.5f;  ///< seconds by which the progress is divided until then
    Ref<Node> m_objAudio;       ///< optional; the dwell's sound
    Ref<Node> m_objLastObject;

protected:
    /// The AR camera, or else the main one.
    static Ref<Camera> viewingCamera();
    virtual Ref<Camera> camera() const { return viewingCamera(); }

    void resetTimers() { m_fDeltaTime = m_fEventDeltaTime = 0; }
    /// Gives the progress.
    float advanceTimers();
    void showRing(float fill) {
        if (m_texFill) m_texFill->setFillAmount(fill);
    }
    float ringFill() const { return m_fDeltaTime >= m_fFillTime ? 1 : m_fDeltaTime / m_fFillTime; }
    void turnTo(Vec3 point) { node().setRotation(Quat::lookRotation(point - camera()->node().position())); }
    /// What its line of sight meets this frame: the hit point, else just before the board of a world canvas that it
    /// meets, or else the point at rest where it started ahead of the camera. In the viewer both eyes then see it on
    /// what they look at.
    Vec3 placeAhead(const RayHit& hit);
    /// Scales it by its distance from the camera against its distance at rest, so that it keeps its size in the eye.
    void keepSizeInTheEye();

    float m_fDeltaTime = 0, m_fEventDeltaTime = 0;
    GazeOnset onset;  ///< what the dwell may run on

private:
    float resting = -1;  ///< metres ahead of the camera where it started; taken on its first step
    Vec3 restingScale;   ///< its local scale there

    VQ_EXPOSE(Reticle, m_texFill, m_fFillTime, m_fEventTime, m_objAudio)
};

/// Sits on what it hits, at a constant size on screen, and drives `C_ViewTrigger`s and check points. Where the ray
/// hits nothing it stands just before the board of a world canvas that the line of sight meets, or else back where
/// it started ahead of the camera: in the viewer both eyes then see it on what they look at.
class C_Reticle : public Reticle {
public:
    Ref<Node> m_objPos;    ///< a point on its rim
    float m_fLength = 28;  ///< pixels from its centre to that point

private:
    void update() override;
    /// Switched off mid-dwell, it forgets the target: what it rested on must be moved onto again.
    void onDisable() override {
        resetTimers();
        onset.reset();
        m_objLastObject = {};
    }
    void follow(Ref<Node> trigger);
    void keepScreenSize();
    virtual bool feedsCheckPoints() const { return true; }

    VQ_EXPOSE(C_Reticle, m_objPos, m_fLength)
};

/// Looks through a camera that the scene names.
class C_Reticle_VR : public C_Reticle {
public:
    Ref<Camera> mainCamera;

private:
    Ref<Camera> camera() const override { return mainCamera; }

    VQ_EXPOSE(C_Reticle_VR, mainCamera)
};

/// Keeps the camera that it starts with, and ignores check points.
class ReticleQuorra_G : public C_Reticle {
public:
    Ref<Image> n_texFill;  ///< the ring, if `m_texFill` is empty

private:
    void start() override {
        cam = viewingCamera();
        if (!m_texFill) m_texFill = n_texFill;
    }
    Ref<Camera> camera() const override { return cam; }
    bool feedsCheckPoints() const override { return false; }

    Ref<Camera> cam;

    VQ_EXPOSE(ReticleQuorra_G, n_texFill)
};

/// Floats just before what its line of sight meets, as `C_Reticle` stands, at the same size in the eye, and drives
/// `ViewTrigger_O`s and `ViewOverTrigger_O`s.
class Reticle_O : public Reticle {
public:
    bool ChangeScale = true;  ///< moves before what its line of sight meets; otherwise it only turns to what it hits

    void SetChangeScale(bool set) { ChangeScale = set; }

protected:
    void start() override {
        if (m_objAudio) audio_ = m_objAudio->get<AudioSource>();
    }
    virtual bool isHoverTrigger(Node& target) const;
    virtual bool isDwellTrigger(Node& target) const;
    /// Whether it gets a progress of 0 when the gaze leaves it for nothing.
    virtual bool takesReset(Node& target) const { return isDwellTrigger(target); }
    virtual void logHit(bool /*isHover*/) const {}
    /// Places it for this frame's hit, `hovering` over a hover trigger.
    virtual void place(const RayHit& hit, bool hovering);
    virtual void sendProgress(Node& target, float progress) { target.trySend("SetEventDelta", progress); }

private:
    void update() override;
    void leaveLast();
    void dwellOn(Node& target);

    Ref<AudioSource> audio_;

    VQ_EXPOSE(Reticle_O, ChangeScale, SetChangeScale)
};

/// Keeps the main camera that it starts with, and logs what it hits.
class Reticle_b : public Reticle_O {
    void start() override {
        Reticle_O::start();
        cam = Camera::main();
    }
    Ref<Camera> camera() const override { return cam; }
    void logHit(bool isHover) const override;

    Ref<Camera> cam;

    VQ_EXPOSE(Reticle_b)
};

/// Only hovers, over `C_ViewTrigger`s.
class Reticle_b_02 : public Reticle_b {
    bool isHoverTrigger(Node& target) const override;
    bool isDwellTrigger(Node&) const override { return false; }
    bool takesReset(Node& target) const override { return isHoverTrigger(target); }
    void logHit(bool isHover) const override {
        if (isHover) logInfo("<C_ViewTrigger>");
    }

    VQ_EXPOSE(Reticle_b_02)
};

/// Only hovers: it has no ring, sound or progress, and it stays where it is.
class OverReticle_O : public Reticle_O {
    void start() override { m_texFill = {}; }
    void place(const RayHit& hit, bool hovering) override {
        if (hit && !hovering && m_objLastObject && isDwellTrigger(*m_objLastObject)) turnTo(hit.point);
    }
    void sendProgress(Node&, float) override {}

    VQ_EXPOSE(OverReticle_O)
};

}  // namespace vq::app::marker_kit

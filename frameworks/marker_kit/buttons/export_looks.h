#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// Fades its targets' materials, as white, over one second.
class ExportAlphaCtrl : public Component {
public:
    Nodes m_objTargets;
    float m_fAlpha = 1;  ///< when faded in
    bool m_bOff = true;

    void SetOn() { restart(false); }
    void SetOff() { restart(true); }
    void OnClick() { restart(!m_bOff); }

private:
    void update() override;
    void restart(bool off) {
        m_bOff = off;
        m_bUpdate = true;
        m_fDeltaTime = 0;
    }

    bool m_bUpdate = false;
    float m_fDeltaTime = 0;

    VQ_EXPOSE(ExportAlphaCtrl, m_objTargets, m_fAlpha, m_bOff, SetOn, SetOff, OnClick)
};

/// One of a group of buttons: a click runs its effect for two seconds, and stops those of the others.
class ExportGroupButton : public Component {
public:
    Ref<Node> m_objTarget;
    List<Ref<ExportGroupButton>> m_srcOther;

    void OnClick();

private:
    void update() override;
    virtual void step(float elapsed) = 0;

    bool m_bUpdate = false;
    float m_fDeltaTime = 0;

    VQ_EXPOSE(ExportGroupButton, m_objTarget, m_srcOther, OnClick)
};

/// Fades its target in and the others' out.
class ExportBtnAlpha : public ExportGroupButton {
public:
    float m_fAlpha = 1;

private:
    void step(float elapsed) override;

    VQ_EXPOSE(ExportBtnAlpha, m_fAlpha)
};

/// Eases its target to a local rotation.
class ExportBtnRotate : public ExportGroupButton {
public:
    Vec3 m_vec3Rotate;

private:
    void step(float) override {
        m_objTarget->setLocalRotation(lerp(m_objTarget->localRotation(), Quat::euler(m_vec3Rotate), 3 * Time::delta()));
    }

    VQ_EXPOSE(ExportBtnRotate, m_vec3Rotate)
};

/// Adds to its graphics' alpha, without limit.
class ExportBtnAlphaValueUpDown : public Component {
public:
    List<Ref<Graphic>> m_srcSprite;
    float m_fValue = 0;

    void OnClick() {
        for (Ref<Graphic> sprite : m_srcSprite) sprite->color.a += m_fValue;
    }

    VQ_EXPOSE(ExportBtnAlphaValueUpDown, m_srcSprite, m_fValue, OnClick)
};

/// Gives its graphics the value of the slider on its node as their alpha.
class ExportSlideAlpha : public Component {
public:
    List<Ref<Graphic>> m_srcSprite;

private:
    void update() override {
        for (Ref<Graphic> sprite : m_srcSprite) sprite->setAlpha(node().get<Slider>()->value());
    }

    VQ_EXPOSE(ExportSlideAlpha, m_srcSprite)
};

/// Marks a sprite that changes in every frame. Graphics are always drawn afresh, so it has nothing to do.
class ExportSpriteDirty : public Component {
    VQ_EXPOSE(ExportSpriteDirty)
};

/// Toggles images and objects between one earlier texture and `m_texTarget`.
class ExportDrawTextureChange : public Component {
public:
    Shared<Texture> m_texTarget;
    List<Ref<Image>> m_srcTarget;
    Nodes m_objTarget;

    void OnClick();

private:
    Shared<Texture> m_texOrg;  // that of the first object, or else of the last image
    bool m_bActive = false;

    VQ_EXPOSE(ExportDrawTextureChange, m_texTarget, m_srcTarget, m_objTarget, OnClick)
};

}  // namespace vq::app::marker_kit

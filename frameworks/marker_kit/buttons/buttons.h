#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// Shows one list of objects, then hides another.
class C_UIBtnEnable : public Component {
public:
    Nodes m_objEnable, m_objDisable;

    void OnClick() { switchLists(m_objEnable, m_objDisable); }

    VQ_EXPOSE(C_UIBtnEnable, m_objEnable, m_objDisable, OnClick)
};

/// Enters the panel's restart button in the show list of the `C_UIBtnEnable` beside it.
class FindReStartButton : public Component {
public:
    int index = 0;

private:
    void start() override;

    VQ_EXPOSE(FindReStartButton, index)
};

/// Two looks: `m_objEnable` while pressed, `m_objDisable` otherwise.
class C_UIBtnChageImage : public Component {
public:
    Nodes m_objEnable, m_objDisable;

    void OnPress(bool bPress) { switchLists(m_objEnable, m_objDisable, bPress); }

    VQ_EXPOSE(C_UIBtnChageImage, m_objEnable, m_objDisable, OnPress)
};

/// Plays an animator's state.
class C_UIBtnPlayAnim : public Component {
public:
    Ref<Animator> m_objAnim;
    String m_strName;

    void OnClick() {
        if (m_objAnim) m_objAnim->play(m_strName);
    }
    void OnStop() {}

    VQ_EXPOSE(C_UIBtnPlayAnim, m_strName, m_objAnim, OnClick, OnStop)
};

class UIBtnPlayAnim1 : public C_UIBtnPlayAnim {
    VQ_EXPOSE(UIBtnPlayAnim1)
};

/// Blends into an animator's state, and with `OnStop` back to "Idle".
class UIBtnPlayAnim : public Component {
public:
    Ref<Animator> m_objAnim;
    String m_strName;
    float m_fFade = 0.5f;  ///< a share of the state's length

    void OnClick() {
        if (m_objAnim) m_objAnim->crossFade(m_strName, m_fFade);
    }
    void OnStop() {
        if (m_objAnim) m_objAnim->crossFade("Idle", 0.5f);
    }

    VQ_EXPOSE(UIBtnPlayAnim, m_strName, m_objAnim, m_fFade, OnClick, OnStop)
};

/// Raises its events in every frame that it is held.
class C_UIBtnPress : public Component {
public:
    Event<> events;
    bool beStart = false;  ///< it is held

    void OnPress(bool bValue) { beStart = bValue; }
    void RunEvent() { events(); }

private:
    void onEnable() override { beStart = false; }
    void update() override {
        if (beStart) RunEvent();
    }

    VQ_EXPOSE(C_UIBtnPress, events, OnPress, RunEvent)
};

/// Moves the camera rig to a viewpoint.
class C_MoveToCamera : public Component {
public:
    Ref<Node> m_objMove;  ///< the viewpoint
    Ref<Node> m_objCamera;
    Nodes m_objEnable, m_objDisable;

    void OnClick() {
        m_objCamera->setPosition(m_objMove->position());
        m_objCamera->setRotation(m_objMove->rotation());
        switchLists(m_objEnable, m_objDisable);
    }

    VQ_EXPOSE(C_MoveToCamera, m_objMove, m_objCamera, m_objEnable, m_objDisable, OnClick)
};

class UIBtnEnable : public Component {
public:
    Nodes m_objEnable;

    void OnClick() { setAllActive(m_objEnable, true); }

    VQ_EXPOSE(UIBtnEnable, m_objEnable, OnClick)
};

class UIBtnDisable : public Component {
public:
    Nodes m_objDisable;

    void OnClick() { setAllActive(m_objDisable, false); }

    VQ_EXPOSE(UIBtnDisable, m_objDisable, OnClick)
};

/// Toggles a sprite between two names, from `m_strOrg` each time it is enabled.
class UIBtnChangeSprite : public Component {
public:
    String m_strOrg, m_strTarget;
    Ref<LegacySprite> m_srcSprite;

    void OnClick() {
        if (m_srcSprite) m_srcSprite->setSpriteName(m_srcSprite->spriteName() == m_strOrg ? m_strTarget : m_strOrg);
    }

private:
    void onEnable() override {
        if (m_srcSprite) m_srcSprite->setSpriteName(m_strOrg);
    }

    VQ_EXPOSE(UIBtnChangeSprite, m_strOrg, m_strTarget, m_srcSprite, OnClick)
};

/// A legacy button that logs its waking.
class UIButton_O : public LegacyButton {
    void wake() override {
        LegacyButton::wake();
        logInfo("Awake 되지롱 {0}", node().name());
    }

    VQ_EXPOSE(UIButton_O)
};

/// Saves the screen, with the lesson's controls, to the gallery.
class ScreenShot_G : public Component {
public:
    void OnClick() { run(TakeScreenshotAndSave()); }
    void OnClickCaptureBtn() { OnClick(); }

private:
    Routine TakeScreenshotAndSave();

    VQ_EXPOSE(ScreenShot_G, OnClick, OnClickCaptureBtn)
};

}  // namespace vq::app::marker_kit

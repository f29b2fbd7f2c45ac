#pragma once

#include "frameworks/viewer_scene/dispatcher.h"

namespace vq::app::viewer_scene {

/// How a made choice keeps a second one out.
enum class ChoiceLock { Buttons, ShowPanel, PanelCatchesClicks, None };

/// The intro's choice between the screen and the stereo viewer: it records the choice, locks the choice and fades to
/// the mode scene. The lessons know it under several names, which differ only in their defaults.
class ModeChoice : public Component {
public:
    List<Ref<Node>> m_buttons;  ///< the choice buttons
    Ref<Node> m_Panel;          ///< what locks the choice, where `lock` says so
    ChoiceLock lock = ChoiceLock::Buttons;
    bool clicks = false;                         ///< plays the button sound
    Ref<ScreenFadeManager> m_ScreenFadeManager;  ///< the scene's, found as the choice wakes
    Ref<SoundManager> m_SoundManager;

    void Select3D() { choose(false); }
    void SelectVR() { choose(true); }
    /// 0 chooses the screen, anything else the stereo viewer.
    void CheckingVRMode(int num) { choose(num != 0); }
    void SelectMode(int number) { choose(number != 0); }

protected:
    void wake() override;
    void start() override;
    /// Whether the component clears the lesson's flags as it wakes.
    virtual bool clearsFlags() const { return true; }
    void choose(bool stereo);

private:
    VQ_EXPOSE(ModeChoice, m_buttons, m_Panel, lock, clicks, Select3D, SelectVR, CheckingVRMode, SelectMode)
};

class select : public ModeChoice {
    VQ_EXPOSE(select)
};

class selection : public ModeChoice {
    VQ_EXPOSE(selection)
};

class selcet : public ModeChoice {
    VQ_EXPOSE(selcet)
};

class VRMode : public ModeChoice {
public:
    VRMode() { clicks = true; }

private:
    VQ_EXPOSE(VRMode)
};

/// Locks nothing and clears no flag.
class VRModeCheck : public ModeChoice {
public:
    VRModeCheck() {
        clicks = true;
        lock = ChoiceLock::None;
    }

protected:
    bool clearsFlags() const override { return false; }

private:
    VQ_EXPOSE(VRModeCheck)
};

}  // namespace vq::app::viewer_scene

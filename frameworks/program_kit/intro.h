#pragma once

#include "frameworks/program_kit/holders.h"
#include "frameworks/program_kit/program_manager.h"
#include "frameworks/program_kit/rig.h"

namespace vq::app::program_kit {

/// The index of a lesson: fades in, offers the two play modes, switches the viewer, opens the package and the first
/// step. With `_sceneName` the choice goes to the mode record and the package holder, and straight on to that scene.
class Frax_IndexSample : public Component {
public:
    enum class PlayMode { Cardboard, Tablet };

    Ref<Image> _fadeIMG;
    Ref<Node> ModePopup;
    Ref<Node> titleScreen;          ///< if given, hidden while the mode popup shows, whose window would lie over it
    List<Ref<Button>> modeButtons;  ///< the stereo viewer, then the tablet
    PlayMode mode = PlayMode::Cardboard;
    Ref<Frax_ProgramManager> programManager;
    Ref<Component> audioSystem;  ///< the lesson's second sound player, for the button sounds
    Ref<Node> text_Loading;
    Shared<Package> assetBundle;
    String _sceneNameVR = "m211001051_#02.VR_Step1";
    String _sceneNameTablet = "m211001051_#02.Tablet_Step1";
    String _sceneName;  ///< the play scene for both modes, through the holders
    Ref<VRState> vrState;
    Ref<Frax_AssetBundleManger> assetBundleManager;

    void Set_ModePopup(bool _isOn);
    void Set_Mode(PlayMode _style);
    void Set_Fade(float _endValue, Callback<> _callback = {});
    void Func_loadSeans(PlayMode _mode);
    /// No mode button takes a press any more.
    void Func_Btn_OFF();

private:
    bool throughHolders() const { return !_sceneName.empty(); }
    void wake() override;
    void start() override;
    Routine co_SceneChanged();
    void playSound(const String& name);
    void nextScene();
    Routine Co_ChangeScene(String sceneName);
    /// Back to the mode choice when the package or its scene is missing.
    void offerAgain();
    void showModePopup(bool shown);

    VQ_EXPOSE(Frax_IndexSample, _fadeIMG, ModePopup, titleScreen, modeButtons, mode, programManager, audioSystem,
              text_Loading, _sceneNameVR, _sceneNameTablet, _sceneName, Set_ModePopup, Set_Mode, Func_loadSeans,
              Func_Btn_OFF)
};

/// The opening of a lesson: fades in and, on request, offers the stereo viewer or the handheld mode.
class Frax_Intro : public Component {
public:
    Ref<Image> fade;
    float fadeTime = 2;
    Ref<Node> modePopup;
    Ref<Node> text_TrellbinLoading;  ///< shown while the package opens

    void Button_VRChoice();
    void Button_TabletChoice();
    void Func_VR() { Frax_ProgramManager::Instance()->mode = Frax_ProgramManager::MODE::VR; }
    void Func_Tablet() { Frax_ProgramManager::Instance()->mode = Frax_ProgramManager::MODE::TABLET; }
    void Button_ModeActive();
    void Button_ChoicePlatform(bool _isCardboard);
    /// The title's start: the mode choice.
    void Button_Step() { Button_ModeActive(); }

private:
    void start() override;
    Routine coStep1();
    Routine coPlatform(bool isCardboard);

    bool isClick_ = false;  ///< a platform has been chosen on this visit

    VQ_EXPOSE(Frax_Intro, fade, fadeTime, modePopup, text_TrellbinLoading, Button_Step, Button_VRChoice,
              Button_TabletChoice, Func_VR, Func_Tablet, Button_ModeActive, Button_ChoicePlatform)
};

/// A choice between the tablet and the stereo viewer inside a lesson; both go on to its first scene.
class Frax_ChoicePlatform : public Component {
public:
    Ref<Image> fade;
    float fadeTime = 2;

    void Func_ChoiceTablet();
    void Func_ChoiceVR();

private:
    void start() override { fadeImage(fade, 0, fadeTime); }
    Routine coChoice(bool tablet);

    VQ_EXPOSE(Frax_ChoicePlatform, fade, fadeTime, Func_ChoiceTablet, Func_ChoiceVR)
};

/// Sets the play scene's rig up for the chosen mode: the viewer, or the handheld view turned by the head tracking.
void setUpRigForMode(Component& owner, Ref<Node> emul, Ref<XRRotate> rotation, const List<Ref<Node>>& tabletOnly = {});

/// The rig's set-up for the chosen mode, as the play scene starts.
class Frax_PlatformChange : public Component {
public:
    Ref<Node> emul;  ///< what is there only in the viewer
    Ref<XRRotate> rot;
    List<Ref<Node>> tabletOnly;  ///< what is there only on the tablet, such as on-screen controls

private:
    void start() override { setUpRigForMode(*this, emul, rot, tabletOnly); }

    VQ_EXPOSE(Frax_PlatformChange, emul, rot, tabletOnly)
};

/// The same set-up under the names of the test scene.
class Frax_TestGyro : public Component {
public:
    Ref<Node> emul;
    Ref<XRRotate> xrRot;

private:
    void start() override { setUpRigForMode(*this, emul, xrRot); }

    VQ_EXPOSE(Frax_TestGyro, emul, xrRot)
};

}  // namespace vq::app::program_kit

#pragma once

#include "engine/engine.h"

namespace vq::app::safety_kit {

class Frax_LearnCardboard;
class Frax_LearnTablet;

/// The lesson's home: think (the story), experience (after the choice of viewer or tablet play) and organise (the
/// summary). Every way out fades the curtain to black first.
class Frax_Index : public Component {
public:
    enum class KIND_FADE { Fade_In, Fade_Out };
    enum class KIND_MODE { VR, Tablet, Joystick };
    /// How the play styles start. `Cover`: the kit's, a fade and the warning. `Panels`: the how-to panel first; the
    /// tablet leaves at once, the viewer and the joystick from their panel's start. `Direct`: the panel at the fade's
    /// end while the warning loads by itself half a second after the press, as do think and organise after theirs.
    enum class Flow { Cover, Panels, Direct };

    KIND_MODE mode = KIND_MODE::VR;
    Ref<Node> anotherButton;  ///< the other index buttons
    Ref<Node> modeButton;     ///< the two play styles
    Ref<Image> fadeImage;
    float fadetime = 0.5f;  ///< seconds

    Ref<Node> playButton;  ///< the experience button, which hides itself in the bicycle's copy

    // Per-copy options.
    String summaryScene = "Outtro_Tablet";
    /// Think clears the program's cleared flag and organise sets it, rather than every start clearing it.
    bool buttonsMarkCleared = false;
    /// The traffic lessons' index fades and logs but loads no scene: it records `mode` and calls the fade ends.
    bool loadsScenes = true;
    /// The bus's index fades out to the mode as well; the bicycle's records the mode alone.
    bool fadesForMode = false;
    Flow flow = Flow::Cover;
    String thinkScene = "Intro";
    String viewerWarning = "Norvale Warning Notify";
    String tabletWarning = "Norvale Warning Notify";
    int clickNumber = 0;      ///< the effect of the index buttons
    int modeClickNumber = 1;  ///< the effect of the play styles' start
    /// Whether the scene is still changing, set by the framework that loads the traffic lessons' scenes: their index
    /// then keeps its curtain up, since the load that its fade goes with is not taken.
    static inline std::function<bool()> sceneChanging;
    /// The how-to panels, the scene's own, found as the index starts.
    Ref<Frax_LearnCardboard> cardboard;
    Ref<Frax_LearnTablet> tablet;

    void Button_Play();
    void Button_Think();
    void Button_Organize();
    void Button_VR();
    void Button_Tablet();
    void Button_Joystick();
    void Func_VRFade();
    void Func_TabletFade();
    /// Loads the scene directly half a second later.
    void Func_LoadScan(String _sceneName);
    void Func_xBtnSound();
    void Func_Fade(KIND_FADE _fade, Callback<> _action = {});
    void Func_AfterFade() { logInfo("Fade End"); }
    void Func_AfterFade_Mode();

private:
    void start() override;
    Routine Co_Fade(KIND_FADE _fade, Callback<> _action);
    void fadeOutTo(String scene);
    /// The traffic copies' fade to black at a way out, unless the scene is still changing.
    void fadeOutAlone(Callback<> _action);
    Routine Co_Load(String _sceneName);
    Routine setXrOff();
    void click(int number) const;

    VQ_EXPOSE(Frax_Index, mode, anotherButton, modeButton, fadeImage, fadetime, playButton, summaryScene,
              buttonsMarkCleared, loadsScenes, fadesForMode, flow, thinkScene, viewerWarning, tabletWarning,
              clickNumber, modeClickNumber, Button_Play, Button_Think, Button_Organize, Button_VR, Button_Tablet,
              Button_Joystick, Func_VRFade, Func_TabletFade, Func_LoadScan, Func_xBtnSound, Func_AfterFade,
              Func_AfterFade_Mode)
};

/// How to play in the viewer: two pages.
class Frax_LearnCardboard : public Component {
public:
    List<Ref<Text>> learnText;
    Ref<Node> background;
    bool clicks = true;       ///< `CallVR` plays effect 0 first
    int pageClickNumber = 1;  ///< the effect of `Next_Text`

    void CallVR();
    void Set_Anim(Callback<> _callback = {});
    void Next_Text();

    VQ_EXPOSE(Frax_LearnCardboard, learnText, background, clicks, pageClickNumber, CallVR, Next_Text)
};

/// How to play on the tablet.
class Frax_LearnTablet : public Component {
public:
    Ref<Node> background;
    bool clicks = true;  ///< `CallTablet` plays effect 0 first

    void CallTablet();
    void Set_Anim(Callback<> _callback = {});

    VQ_EXPOSE(Frax_LearnTablet, background, clicks, CallTablet)
};

/// The continue button of the how-to panels: starts the panel's play style.
class Frax_EndLearn : public Component {
public:
    Ref<Frax_Index> index;
    bool isVR = false;
    bool clicks = false;  ///< the school's plays its click first
    /// The bicycle's closes its panel instead: every child of `contentTrans`, then `background`.
    Ref<Node> background, contentTrans;

    void Load_NextScene();
    /// Effect 0.
    void Button_Sound();
    /// Effect 1, then the index's tablet or viewer warning half a second later, in real time.
    void Func_TabletLoadScene();
    void Func_VRLoadScene();

private:
    Routine loadAfterClick(String scene);

    VQ_EXPOSE(Frax_EndLearn, index, isVR, clicks, background, contentTrans, Load_NextScene, Button_Sound,
              Func_TabletLoadScene, Func_VRLoadScene)
};

}  // namespace vq::app::safety_kit

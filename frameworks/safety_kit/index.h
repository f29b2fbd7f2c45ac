#pragma once

#include "engine/engine.h"

namespace vq::app::safety_kit {

/// The lesson's home: think (the story), experience (after the choice of viewer or tablet play) and organise (the
/// summary). Every way out fades the curtain to black first.
class Frax_Index : public Component {
public:
    enum class KIND_FADE { Fade_In, Fade_Out };
    enum class KIND_MODE { VR, Tablet };

    KIND_MODE mode = KIND_MODE::VR;
    Ref<Node> anotherButton;  ///< the other index buttons
    Ref<Node> modeButton;     ///< the two play styles
    Ref<Image> fadeImage;
    float fadetime = 0.5f;  ///< seconds

    Ref<Node> playButton;  ///< the experience button, which hides itself in the bicycle's copy

    // Per-copy options.
    String summaryScene = "Outtro_Tablet";
    String thinkScene = "Intro";
    /// The notice before the experience; the ship's has one for the viewer and one for the tablet.
    String warningScene = "Norvale Warning Notify";
    String viewerWarningScene;  ///< empty: `warningScene`
    /// Think clears the program's cleared flag and organise sets it, rather than every start clearing it.
    bool buttonsMarkCleared = false;
    /// The traffic lessons' index fades and logs but loads no scene: it records `mode` and calls the fade ends.
    bool loadsScenes = true;
    /// The bus's index fades out to the mode as well; the bicycle's records the mode alone.
    bool fadesForMode = false;

    void Button_Play();
    void Button_Think();
    void Button_Organize();
    void Button_VR();
    void Button_Tablet();
    void Func_Fade(KIND_FADE _fade, Callback<> _action = {});
    void Func_AfterFade() { logInfo("Fade End"); }
    void Func_AfterFade_Mode();

private:
    void start() override;
    Routine Co_Fade(KIND_FADE _fade, Callback<> _action);
    void fadeOutTo(String scene);

    VQ_EXPOSE(Frax_Index, mode, anotherButton, modeButton, fadeImage, fadetime, playButton, summaryScene, thinkScene,
              warningScene, viewerWarningScene, buttonsMarkCleared, loadsScenes, fadesForMode, Button_Play,
              Button_Think, Button_Organize, Button_VR, Button_Tablet, Func_AfterFade, Func_AfterFade_Mode)
};

/// How to play in the viewer: two pages.
class Frax_LearnCardboard : public Component {
public:
    List<Ref<Text>> learnText;
    Ref<Node> background;

    void CallVR();
    void Set_Anim(Callback<> _callback = {});
    void Next_Text();

    VQ_EXPOSE(Frax_LearnCardboard, learnText, background, CallVR, Next_Text)
};

/// How to play on the tablet.
class Frax_LearnTablet : public Component {
public:
    Ref<Node> background;

    void CallTablet();
    void Set_Anim(Callback<> _callback = {});

    VQ_EXPOSE(Frax_LearnTablet, background, CallTablet)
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

    VQ_EXPOSE(Frax_EndLearn, index, isVR, clicks, background, contentTrans, Load_NextScene)
};

}  // namespace vq::app::safety_kit

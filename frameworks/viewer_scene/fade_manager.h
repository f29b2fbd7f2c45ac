#pragma once

#include "frameworks/viewer_scene/lesson_options.h"
#include "shell/core/unique_component.h"

namespace vq::app::viewer_scene {

/// The flags that every scene of a lesson reads; they last the whole run, one set for each lesson.
struct GlobalVariable {
    static inline PerLesson<bool> gbIsVRMode;     ///< the stereo viewer was chosen
    static inline PerLesson<bool> gbIsBeginning;  ///< the pupil has been in a content scene already
};

/// Marks a scene; does nothing.
class CheckingMode : public Component {
    VQ_EXPOSE(CheckingMode)
};

/// One in every scene: the black overlay that hides each scene change, the move to another scene of the lesson's
/// package, and the viewer mode applied to the stereo device afterwards. A fade asked for while another runs waits.
class ScreenFadeManager : public UniqueComponent<ScreenFadeManager, SingletonRules{.home = ""}> {
public:
    Ref<Image> m_fadeMaterial;    ///< in front of everything, in both eyes; only its alpha changes
    float m_fadeTime = 2;         ///< seconds of one fade
    float m_fadeWaitTime = 1.5f;  ///< seconds of clear view between a fade-in and the fade-out it leads to

    /// Raised when a fade-in ends that leads to no fade-out.
    static inline Event<> OnFadeInComplete;

    // `Instance()`: the registered manager, else the first active one, which then registers.

    Ref<Image> FadeMaterial() const { return m_fadeMaterial; }
    void setFadeMaterial(Ref<Image> image) { m_fadeMaterial = image; }
    bool GetIsFading() const { return m_isFading; }
    Shared<SceneLoad> sceneLoad() const { return sceneAO; }

    void FadeIn(bool startFadeOut, String changeSceneName);
    void FadeOut(String changeSceneName) { run(WaitForFadeOut(std::move(changeSceneName))); }
    void FadeOutToNumber(int sceneNumber) { run(WaitForFadeOut(sceneNumber)); }
    Routine WaitForFadeIn(bool startFadeOut, String changeSceneName);
    Routine WaitForFadeIn(bool startFadeOut, int sceneNumber);
    /// An empty name fades to black and stays there.
    Routine WaitForFadeOut(String changeSceneName);
    /// The scene at that place of the lesson's scene list, counting from 0; 0, the intro, fades to black and stays.
    Routine WaitForFadeOut(int sceneNumber);
    /// Loads the stereo device of the chosen mode, then switches stereo rendering on.
    Routine ChangeCardboard();
    Routine ChangeVelloc() { return ChangeCardboard(); }
    void ChooseMode() { run(ChangeCardboard()); }
    /// 5 seconds, then the fade-out to the lesson's next scene.
    Routine Next();
    /// Ends the lesson as its row says.
    void DelayQuit();

    /// The place of the scene in the lesson's scene list, counting from 0; -1 when it is not there.
    static int sceneNumberOf(StringView scene);

private:
    void wake() override;
    /// What the lesson changed for the whole application is the catalogue's again; the next scene keeps it anew.
    void onDestroy() override;
    Routine FadeInUpdate(bool startFadeOut, String changeSceneName, int sceneNumber);
    Routine FadeOutUpdate(String changeSceneName, int sceneNumber);
    /// False when the scene could not be loaded: the package is missing or broken, or has no scene of the name.
    /// With `switchesAfter` the new scene starts with the stereo switch.
    Task<bool> ChangeScene(String changeSceneName, bool switchesAfter);
    Routine fadeTo(float from, float to);
    void setAlpha(float alpha);

    bool m_isFading = false;
    bool keptScreenOn_ = false;
    Shared<SceneLoad> sceneAO;

    VQ_EXPOSE(ScreenFadeManager, m_fadeMaterial, m_fadeTime, m_fadeWaitTime, FadeIn, FadeOut, FadeOutToNumber,
              ChooseMode, DelayQuit)
};

/// On a camera; keeps nothing on screen of its own. The overlay draws the fades.
class SWCameraFadeInOut : public Component {
    VQ_EXPOSE(SWCameraFadeInOut)
};

/// The scene that a request names: its file name without folders and extension.
String sceneNameOf(StringView request);

}  // namespace vq::app::viewer_scene

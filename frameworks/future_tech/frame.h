#pragma once

#include "common/media/c00030000_singleton.h"
#include "engine/engine.h"

/// What every future-technology lesson stands on: the object that lives across the lesson's scenes, the sound manager
/// of each scene, the loading scene, the title overlay, the exit button and the way out.
namespace vq::app::future_tech {

/// The one object kept across a lesson's scenes: the reopened package, the viewing mode and the two scores. It sits
/// in the lesson's first scene; a copy woken while one lives destroys itself.
class FutureCommon : public UniqueComponent<FutureCommon, SingletonRules{.home = "",
                                                                         .reportMissing = true,
                                                                         .keepAcrossScenes = Keep::WhenClaimed,
                                                                         .duplicate = Duplicate::RemovesItsObject}> {
public:
    Shared<Package> bundle;

    bool IsVR() const { return _isVR; }
    void setIsVR(bool isVR) { _isVR = isVR; }
    int Scene2Score() const { return _scene2Score; }
    void setScene2Score(int score) { _scene2Score = score; }
    int Scene3Score() const { return _scene3Score; }
    void setScene3Score(int score) { _scene3Score = score; }
    /// Seconds; kept for the later lessons of the series, which store it and read nothing of it.
    float SightTime() const { return _sightTime; }
    void setSightTime(float seconds) { _sightTime = seconds; }

    /// Leaves the lesson, releasing the package and this object first so that the lesson can be launched again.
    void QuitApp();
    /// Unloads the package, keeping what was loaded from it, gives the device back as the lesson found it, and
    /// destroys this object. It happens by itself when the catalogue comes back.
    void release();

private:
    void wake() override;
    void onDestroy() override;
    void OnSceneLoaded(String name);

    bool _isVR = false;
    int _scene2Score = 0;
    int _scene3Score = 0;
    float _sightTime = 2;
    bool screenWasKeptOn_ = false;
    bool released_ = false;

    VQ_EXPOSE(FutureCommon, IsVR, Scene2Score, Scene3Score, SightTime, QuitApp)
};

/// The exit contract: quits unless the catalogue launched the lesson, else turns the transition back to the full
/// screen and loads "Main".
void applyExitContract();

/// One per scene: plays the scene's clips by their names.
class c00030000_SoundManager : public c00030000_Singleton<c00030000_SoundManager> {
public:
    float masterVolumeSFX = 1;
    float masterVolumeBGM = 1;
    Shared<AudioClip> BGMClip;
    List<Shared<AudioClip>> audioClip;
    Map<String, Shared<AudioClip>> audioClipsDic;
    Ref<AudioSource> sfxPlayer;
    Ref<AudioSource> bgmPlayer;

    void PlaySound(const String& name, float volume = 1);
    /// A root "SoundObj" that plays the clip once, not scaled by `masterVolumeSFX`; empty for an unknown name.
    Ref<AudioSource> PlaySoundObj(const String& name, float volume = 1);
    void PlayRandomSound(const List<String>& names, float volume = 1);
    /// A root "LoopSound"; destroy it to stop the sound.
    Ref<Node> PlayLoopSound(const String& name, float volume = 1);
    void StopBGM();
    void SetVolumeSFX(float volume) { masterVolumeSFX = volume; }
    void SetVolumeBGM(float volume);
    void AwakeAfter();
    void SetupBGM();

    /// Plays through the scene's manager, if it has one.
    static void play(const String& name, float volume = 1);

private:
    void wake() override;
    void start() override;
    Shared<AudioClip> clipNamed(const String& name) const;

    VQ_EXPOSE(c00030000_SoundManager, masterVolumeSFX, masterVolumeBGM, BGMClip, audioClip, sfxPlayer, PlaySound,
              StopBGM, SetVolumeSFX, SetVolumeBGM)
};

/// The loading scene "01.LoadingScene": fills its bar while the next scene loads.
class c00030000_LoadingSceneManager : public Component {
public:
    static inline String nextScene;
    Ref<Image> progressBar;

    static void LoadScene(const String& sceneName);

private:
    void start() override { run(LoadSceneRoutine()); }
    Routine LoadSceneRoutine();
    /// Moves the bar towards the load's progress, and on to full once the scene is ready.
    void followLoad(float progress);

    float timer = 0;  ///< seconds of the bar's present move

    VQ_EXPOSE(c00030000_LoadingSceneManager, progressBar)
};

/// Turns in steps of 45 degrees every half second.
class c00030000_LoadingImageRotate : public Component {
    void start() override;

    VQ_EXPOSE(c00030000_LoadingImageRotate)
};

/// The title overlay: the panel, then the title fades in and both fade away.
class c00030000_TitleCanvas : public Component {
public:
    Ref<Image> panel;
    Ref<Graphic> titleText;

private:
    void onEnable() override { run(reveal()); }
    Routine reveal();

    VQ_EXPOSE(c00030000_TitleCanvas, panel, titleText)
};

/// Plays a clip through the scene's sound manager, if it has one.
inline void play(const String& clip, float volume = 1) { c00030000_SoundManager::play(clip, volume); }

/// How panels open and close: the x scale grows with an out-back ease, or shrinks to 0 and the panel hides.
namespace panels {
/// Shown as the tween starts; with `pop` the clip "팝업02" plays just before.
Tween popIn(Ref<Node> panel, float scale, bool pop = true, Ease ease = Ease::OutBack);
Tween popOut(Ref<Node> panel, Ease ease = Ease::InBack);
void showAll(const List<Ref<Node>>& nodes, bool shown);
}  // namespace panels

}  // namespace vq::app::future_tech

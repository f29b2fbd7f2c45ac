#pragma once

#include "frameworks/program_kit/singletons.h"

namespace vq::app::program_kit {

/// The channel volumes of a lesson. In the copies whose volumes push, setting one sets that channel at once.
struct Frax_SoundVolume {
    float volume_BGM = 0.5f;
    float volume_Effect = 0.5f;
    float volume_Voice = 0.5f;

    float Volume_BGM() const { return volume_BGM; }
    float Volume_Effect() const { return volume_Effect; }
    float Volume_Voice() const { return volume_Voice; }
    void setVolume_BGM(float volume);
    void setVolume_Effect(float volume);
    void setVolume_Voice(float volume);

    VQ_EXPOSE(Frax_SoundVolume, volume_BGM, volume_Effect, volume_Voice, Volume_BGM, setVolume_BGM, Volume_Effect,
              setVolume_Effect, Volume_Voice, setVolume_Voice)
};

/// The spine of a lesson: kept from its first scene until it leaves, it holds the play mode, the progress flags, the
/// open lesson package and the volumes, switches the stereo viewer and leaves for the catalogue.
class Frax_ProgramManager : public Frax_Singlton<Frax_ProgramManager> {
public:
    enum class MODE { VR, TABLET };
    enum class STATE { ROOM, PLAYERGROUND };
    enum class PLATFORM { Tablet, VR };

    STATE state = STATE::ROOM;
    MODE mode = MODE::VR;
    Shared<Package> assetBundles;  ///< opened by the index
    bool playBasketball = false;
    bool playArchery = false;
    PLATFORM choicePlatform = PLATFORM::Tablet;
    bool isStart = false;  ///< the mode choice has been opened once: later visits open it at once
    bool isOnestepClear = false;
    Frax_SoundVolume soundVolume;
    bool isCardboard = false;     ///< the stereo viewer was chosen
    Shared<Package> assetBundle;  ///< opened by `Func_LoadTrellbinAndChangeSceneLoading`
    bool isTrellbinLoad = false;  ///< the scene manager has begun opening the package itself

    /// The running lesson's content code.
    static String assetID() { return RunningLesson::code(); }
    /// The lesson's package file in the application's storage.
    static String packageFile();

    /// Loads "cardboard" or "None", and a frame later switches stereo rendering; then calls back.
    Routine Set_XR(bool _isOn, Callback<> _callback = {});
    /// Whether the main camera's head rotation follows the device: never in the viewer, else `check`.
    void Func_PlayTypeCheck(bool check);
    /// Opens the package unless it is open, then the loading scene. False, with a log line, when the package is
    /// missing or broken or holds no intro scene; nothing changes then.
    bool Func_LoadTrellbinAndChangeSceneLoading();
    /// Fades to black, then leaves for the catalogue.
    static void Func_Button_Quit();
    /// Leaves for the catalogue at once: once "Main" is active the package closes with what came from it, the
    /// managers go and stereo is off.
    static void Func_QuitToMain();

private:
    /// Kept across the lesson's scenes; once "Main" is active, however the lesson was left, it clears up.
    void Init() override;
    void start() override;
    void onDestroy() override;
    Routine coQuit();
    static void Func_ActiveSceneChanged_DestroySinglton(Ref<Frax_ProgramManager> manager);

    bool keptScreenOn_ = false;

    VQ_EXPOSE(Frax_ProgramManager, state, mode, playBasketball, playArchery, choicePlatform, isStart, isOnestepClear,
              soundVolume, isCardboard, isTrellbinLoad, Func_PlayTypeCheck, Func_LoadTrellbinAndChangeSceneLoading)
};

/// Loads the stereo device by name ("cardboard" or "None"), waits a frame and switches stereo rendering.
Routine switchStereo(bool on);

}  // namespace vq::app::program_kit

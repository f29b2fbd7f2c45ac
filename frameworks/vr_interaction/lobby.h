#pragma once

#include "engine/engine.h"

namespace vq::app::vr_interaction {

/// Music that follows the scene's name, with a cross-fade between an indoor and an outdoor track. The first one
/// outlives its scene, and later ones remove themselves.
class BGMPlayer : public Component {
public:
    enum class BGMType { None, Lobby, Interior, Exterior };

    Shared<AudioClip> interiorClip;
    Shared<AudioClip> exteriorClip;
    float BGMVolume = 1;
    float fadeTime = 1;  ///< seconds
    /// The scenes of each track. The lobby, "LobbyScene_02", silences the track; a scene of the same kind after it
    /// leaves it silent.
    List<String> interiorScenes{"ZH_Scene2Event", "ZH_Scene3Event", "ZH_Scene4Event", "ZH_Scene5Event"};
    List<String> exteriorScenes{"ZH_Scene6Event", "ZH_Scene7Event"};
    BGMType currentPlayingType = BGMType::None;  ///< of the track chosen last
    BGMType lastPlayingType = BGMType::None;     ///< before the latest scene's load

private:
    void wake() override;
    void onDestroy() override;
    Ref<AudioSource> addSource(Shared<AudioClip> clip);
    void onSceneLoaded(String name);
    void changeTo(Ref<AudioSource> source, BGMType type);
    Routine crossFade();

    static inline bool isCreateBGMPLayer = false;
    Ref<AudioSource> interiorSource;
    Ref<AudioSource> exteriorSource;
    Ref<AudioSource> lastPlayingAudioSource;
    Ref<AudioSource> curPlayingAudioSource;
    bool isTheOne_ = false;

    VQ_EXPOSE(BGMPlayer, interiorClip, exteriorClip, BGMVolume, fadeTime, interiorScenes, exteriorScenes)
};

/// Fades the glow of some renderers to a colour and back.
class EmmisionColorLerpByMaterial : public Component {
public:
    List<Ref<Renderer>> target;
    Color targetColor = Color::white;
    float lerpTime = 1;   ///< seconds for one way
    bool isAuto = false;  ///< swings to and fro without end

    void StartLerpEmmisionTargetColor();
    /// Does nothing before the first fade to the target colour.
    void StartLerpEmmisionOriginalColor() { run(fade(false)); }

private:
    void onEnable() override { isUp = false; }
    void onDisable() override;
    void update() override;
    Routine fade(bool toTarget);

    List<Color> origianlColor;
    bool isUp = false;
    bool isPlaying = false;

    VQ_EXPOSE(EmmisionColorLerpByMaterial, target, targetColor, lerpTime, isAuto, StartLerpEmmisionTargetColor,
              StartLerpEmmisionOriginalColor)
};

/// Moves below a parent whenever it is enabled, and keeps its place in the world.
class OnEnableSetParent : public Component {
public:
    Ref<Node> enableParent;

private:
    void onEnable() override { node().setParent(enableParent); }

    VQ_EXPOSE(OnEnableSetParent, enableParent)
};

/// A fire made of several emitters.
class WildFire : public Component {
public:
    List<Ref<Particles>> particles;

    void Play();
    void Stop();

    VQ_EXPOSE(WildFire, particles, Play, Stop)
};

}  // namespace vq::app::vr_interaction

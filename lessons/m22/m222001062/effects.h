#pragma once

#include "common/gaze/dwell_pointer.h"
#include "common/objects/solar_effects.h"
#include "engine/physics/handlers.h"
#include "frameworks/program_kit/rig.h"
#include "frameworks/program_kit/videos.h"
#include "lessons/m22/m222001062/content.h"

/// The small pieces that the hydrosphere's scenes place: twinkles, water, contact sounds, the gaze and the head.
namespace vq::app::m222001062 {

/// Swings a mesh's own material between its first colour and `twinkleEndColor`, one way per `twinkleTime`.
class m222001062_TwinkleObject : public Component {
public:
    Color twinkleEndColor = Color(1, 1, 1, 1);
    Color startColor = Color(1, 1, 1, 1);
    bool isSaveStartColor = true;
    Ref<Renderer> meshRenderer;
    float twinkleTime = 1;  ///< seconds of one half-cycle

    void Func_StartTwinkle();
    void Func_StopTwinkle();
    void Func_SaveStartState();
    bool isTwinkling() const { return coTwinkle.isRunning(); }

private:
    void start() override {
        if (isSaveStartColor) Func_SaveStartState();
    }
    Routine Co_Twinkle();

    Shared<Material> twinkleMaterial;
    RoutineHandle coTwinkle;

    VQ_EXPOSE(m222001062_TwinkleObject, twinkleEndColor, startColor, isSaveStartColor, meshRenderer, twinkleTime,
              Func_StartTwinkle, Func_StopTwinkle, Func_SaveStartState)
};

/// Swings a sprite between two colours.
class m222001062_SpriteColorTwinkle : public Component {
public:
    Ref<SpriteRenderer> target;
    Color startColor = Color(1, 1, 1, 1);
    Color endColor = Color(1, 1, 1, 0.4f);
    bool isSetStartColorFromEnd = true;
    float twinkleTime = 1;

    void Func_PlayTwinkle();
    void Func_StopTwinkle();

private:
    Routine Co_Twinkle();

    RoutineHandle coTwinkle;

    VQ_EXPOSE(m222001062_SpriteColorTwinkle, target, startColor, endColor, isSetStartColorFromEnd, twinkleTime,
              Func_PlayTwinkle, Func_StopTwinkle)
};

/// A drop of water that runs once along a path, drawing a trail behind it.
class m222001062_WaterStreamPath : public Component {
public:
    Ref<TweenAnimation> tweenPath;
    Ref<Node> waterStreamObject;
    Ref<TrailRenderer> waterStreamTrail;

    void Func_Play();
    void Func_Stop();
    void Func_PlayWaterStream() { waterStreamTrail->emitting = true; }
    void Func_StopWaterStream() { waterStreamTrail->emitting = false; }

private:
    void wake() override;

    VQ_EXPOSE(m222001062_WaterStreamPath, tweenPath, waterStreamObject, waterStreamTrail, Func_Play, Func_Stop,
              Func_PlayWaterStream, Func_StopWaterStream)
};

/// Steps a water surface's normal map through a list of frames.
class m222001062_WaterTextureAnim : public Component {
public:
    int materialIndex = 0;
    Ref<Renderer> target;
    List<Shared<Texture>> textureList;
    float frameTime = 0.1f;
    int frame = 0;

private:
    void onEnable() override;
    Routine Co_WaterAnim();

    Shared<Material> waterMaterial;

    VQ_EXPOSE(m222001062_WaterTextureAnim, materialIndex, target, textureList, frameTime, frame)
};

/// Slides a river's texture on its own renderer; a trigger switches the slide on and off.
class m222001062_ScrollUV_River : public ScrollMaterialTexture {
public:
    float horizontalScrollSpeed = 0.25f;
    float verticalScrollSpeed = 0.25f;
    bool scroll = true;

    void DoActivateTrigger() { setScrolling(!scroll); }

private:
    void start() override;
    void setScrolling(bool on);

    VQ_EXPOSE(m222001062_ScrollUV_River, horizontalScrollSpeed, verticalScrollSpeed, scroll, DoActivateTrigger)
};

/// Makes its object a target of the gaze; it does nothing itself.
class m222001062_SelectableObject : public Selectable {
    VQ_EXPOSE(m222001062_SelectableObject)
};

/// Plays one of its keys, drawn at random, when one of the listed objects touches it.
class m222001062_CollisionSoundPlay : public Component, public CollisionHandler, public TriggerHandler {
public:
    List<Ref<Node>> collisionEnterList, triggerEnterList;
    Ref<Frax_AudioPlayer> audioPlayer;
    List<String> audioKeyList;

    void Func_PlayAudio();

private:
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(m222001062_CollisionSoundPlay, collisionEnterList, triggerEnterList, audioPlayer, audioKeyList,
              Func_PlayAudio)
};

/// A scene event with the gaze's dwell, 0 to 1.
using m222001062_FloatQuorraEvent = Event<float>;

/// Chooses interface controls and touch targets by a resting gaze at the middle of the view.
class m222001062_EyeRaycaster : public DwellPointer {
public:
    /// The gaze cursor is drawn above everything at this order; met alone, it lets the selection go.
    static constexpr int cursorSortingOrder = 32767;

private:
    void update() override { gazeAtInterface(); }
    void onMiss() override;

    VQ_EXPOSE(m222001062_EyeRaycaster)
};

/// Passes a number on to an animator's float, for instance the dwell's progress to a ring.
class m222001062_AnimatorUtility : public Component {
public:
    Ref<Animator> m_animator;
    String m_parameterName;

    void SetFloat(float _value) { m_animator->setFloat(m_parameterName, _value); }

    VQ_EXPOSE(m222001062_AnimatorUtility, m_animator, m_parameterName, SetFloat)
};

/// Turns the rig with the device while stereo rendering is off, so that a handheld tablet is a window into the scene.
class m222001062_XRRotate : public program_kit::XRRotate {
public:
    m222001062_XRRotate() { setup = Setup::AtStartUnlessLoaded; }

    VQ_EXPOSE(m222001062_XRRotate)
};

/// Points video players at their copies in the lesson's media folder.
class m222001062_ZibPathParser : public message_bus::Frax_ZibPathParser {
    VQ_EXPOSE(m222001062_ZibPathParser)
};

/// Copies the videos carried in the package into the lesson's media folder.
class m222001062_VideoFileWriter : public program_kit::Frax_VideoFileWriter {
    VQ_EXPOSE(m222001062_VideoFileWriter)
};

/// The same copy, with its records named otherwise.
class m222001062_VideoFileWrite : public Component {
public:
    struct VideoFile {
        String videoName;
        Shared<VideoClip> videoBinaryFile;

        VQ_EXPOSE(VideoFile, videoName, videoBinaryFile)
    };

    String contentId;
    List<VideoFile> videoFileList;

private:
    void wake() override;

    VQ_EXPOSE(m222001062_VideoFileWrite, contentId, videoFileList)
};

}  // namespace vq::app::m222001062

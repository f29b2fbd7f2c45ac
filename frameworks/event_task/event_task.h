#pragma once

#include "engine/engine.h"

namespace vq::app::event_task {

/// The modes, phases and task kinds of the event-task lessons.
struct DovelEnum {
    enum class PROJECT_TYPE { NORMAL, AR, VR };
    enum class EVENTTYPE {
        PLAY_AUDIO,
        STOP_AUDIO,
        SHOW_UI,
        FOLLOW_MOVE,
        AUTO_WALK,
        MOVE,
        INSTANT_MOVE,
        FADE_IN_OUT,
        FADE_IN,
        FADE_OUT,
        FOCUS_OBJECT,
        WAIT,
        SET_ANIMATION,
        LOOKAT,
        DELAY,
        CUSTOM
    };
    enum class OBJECT_TYPE { PLAYER, OBJECT };
    enum class ANI_TYPE { IDLE, TALK, WALK };
    enum class ANI_PARAM_TYPE { FLOAT, INT, BOOL, TRIGGER };
    enum class SOUND_TYPE { MAIN, BGM, FX, AMBIENT };
    enum class GAME_STATUS { NONE, INTRO, MARKER, PLAYING, END };
};

/// The stereo devices that the mode selector loads.
struct DovelConstant {
    static inline const String DEVICE_NONE = "None";
    static inline const String DEVICE_CARDBOARD = "Cardboard";
};

/// One task of a lesson's script: what to play, show, move or animate, and how long to wait. The list that holds it
/// owns it; the player never changes it.
class DovelEventTask : public Object {
public:
    using EVENTTYPE = DovelEnum::EVENTTYPE;
    using OBJECT_TYPE = DovelEnum::OBJECT_TYPE;
    using SOUND_TYPE = DovelEnum::SOUND_TYPE;
    using ANI_TYPE = DovelEnum::ANI_TYPE;
    using ANI_PARAM_TYPE = DovelEnum::ANI_PARAM_TYPE;

    EVENTTYPE eventType = EVENTTYPE::PLAY_AUDIO;
    OBJECT_TYPE npcType = OBJECT_TYPE::PLAYER;
    SOUND_TYPE soundType = SOUND_TYPE::MAIN;
    int audioClipIndex = 0;
    Vec3 targetPosition;
    OBJECT_TYPE targetNpcType = OBJECT_TYPE::PLAYER;
    String selectObjectName;
    String targetObjectName;
    float delay = 0;       ///< seconds before the action; a delay task's length
    float post_delay = 0;  ///< seconds after a speed move starts
    float speed = 0;
    ANI_TYPE aniType = ANI_TYPE::IDLE;
    ANI_PARAM_TYPE aniParamType = ANI_PARAM_TYPE::FLOAT;
    String aniName;
    float ani_value_float = 0;
    int ani_value_int = 0;
    bool ani_value_bool = false;
    /// Runs once: played a second time, the task ends at once.
    Routine customEvent;
    Ref<Node> targetTransform;
    bool rotateSmooth = false;
    bool waitAudioPlaytime = false;

    explicit DovelEventTask(EVENTTYPE t = EVENTTYPE::PLAY_AUDIO) : eventType(t) {}

    static Shared<DovelEventTask> GetPlayAudioClip(SOUND_TYPE sType, int clipIndex, float preDelay = 0,
                                                   bool waitPlaytime = false);
    static Shared<DovelEventTask> GetStopAudio(SOUND_TYPE sType);
    static Shared<DovelEventTask> GetShowUI(String uiname, Ref<Node> parent = {});
    static Shared<DovelEventTask> GetFollowMoveTarget(OBJECT_TYPE type, OBJECT_TYPE target, Ref<Node> tr = {});
    static Shared<DovelEventTask> GetMove(String name, Vec3 p, float offset_x = 0, float offset_y = 0,
                                          float offset_z = 0, float preDelay = 0, float postDelay = 0, float speed = 1);
    static Shared<DovelEventTask> GetInstantMove(String name, Vec3 p, float offset_x = 0, float offset_y = 0,
                                                 float offset_z = 0, float d = 0);
    /// Any type: it is not checked to be a fade.
    static Shared<DovelEventTask> GetFadeTransition(EVENTTYPE t) { return make<DovelEventTask>(t); }
    static Shared<DovelEventTask> GetFocusObject(String tName);
    static Shared<DovelEventTask> GetFocusObject(Ref<Node> tr);
    static Shared<DovelEventTask> GetWait() { return make<DovelEventTask>(EVENTTYPE::WAIT); }
    static Shared<DovelEventTask> GetDelayEvent(float d);
    static Shared<DovelEventTask> GetAnimationPlayByFloat(String object_name, String ani_name, float val);
    static Shared<DovelEventTask> GetAnimationPlayByInt(String object_name, String ani_name, int val);
    static Shared<DovelEventTask> GetAnimationPlayByBool(String object_name, String ani_name, bool val);
    static Shared<DovelEventTask> GetAnimationPlayByTrigger(String object_name, String ani_name);
    static Shared<DovelEventTask> GetAnimationPlay(OBJECT_TYPE type, ANI_TYPE ani);
    static Shared<DovelEventTask> GetLookAtTarget(String m_name, String t_name, Ref<Node> tr = {},
                                                  bool rotateSmooth = false);
    static Shared<DovelEventTask> GetCustomEvent(Routine e);

    /// The full animation form, which alone takes another speed.
    static Shared<DovelEventTask> animation(String name, String ani_name, ANI_PARAM_TYPE paramType, float val1,
                                            int val2, bool flag, float ani_speed = 1);
};

using EventList = List<Shared<DovelEventTask>>;

}  // namespace vq::app::event_task

/*
 * Builds the tasks that make up a lesson's script. Each factory makes a task of one kind, stores
 * its arguments in that task's fields and leaves the other fields at the defaults the class gives
 * them. The two moves share a helper that works out the target, and the animation factories that
 * name a parameter share another. Nothing is played, looked up or checked here: names, nodes and
 * clip indexes are only stored for whoever plays the list.
 */
#include "frameworks/event_task/event_task.h"

namespace vq::app::event_task {

namespace {

// Adds the offset here, so the stored target is final: a position of (1, 2, 3) with an offset of
// (0, 2.5, 0) gives (1, 4.5, 3). The speed stays 0 unless the caller sets it afterwards, as
// GetMove does.
Shared<DovelEventTask> placed(DovelEnum::EVENTTYPE t, String name, Vec3 p, Vec3 offset, float d) {
    Shared<DovelEventTask> task = make<DovelEventTask>(t);
    task->selectObjectName = std::move(name);
    task->targetPosition = p + offset;
    task->delay = d;
    return task;
}

}  // namespace

Shared<DovelEventTask> DovelEventTask::GetPlayAudioClip(SOUND_TYPE sType, int clipIndex, float preDelay,
                                                        bool waitPlaytime) {
    Shared<DovelEventTask> task = make<DovelEventTask>(EVENTTYPE::PLAY_AUDIO);
    task->soundType = sType;
    task->audioClipIndex = clipIndex;
    task->delay = preDelay;
    task->waitAudioPlaytime = waitPlaytime;
    return task;
}

Shared<DovelEventTask> DovelEventTask::GetStopAudio(SOUND_TYPE sType) {
    Shared<DovelEventTask> task = make<DovelEventTask>(EVENTTYPE::STOP_AUDIO);
    task->soundType = sType;
    return task;
}

Shared<DovelEventTask> DovelEventTask::GetShowUI(String uiname, Ref<Node> parent) {
    Shared<DovelEventTask> task = make<DovelEventTask>(EVENTTYPE::SHOW_UI);
    task->selectObjectName = std::move(uiname);
    task->targetTransform = parent;
    return task;
}

Shared<DovelEventTask> DovelEventTask::GetFollowMoveTarget(OBJECT_TYPE type, OBJECT_TYPE target, Ref<Node> tr) {
    Shared<DovelEventTask> task = make<DovelEventTask>(EVENTTYPE::FOLLOW_MOVE);
    task->npcType = type;
    task->targetNpcType = target;
    task->targetTransform = tr;
    return task;
}

Shared<DovelEventTask> DovelEventTask::GetMove(String name, Vec3 p, float offset_x, float offset_y, float offset_z,
                                               float preDelay, float postDelay, float speed) {
    Shared<DovelEventTask> task =
        placed(EVENTTYPE::MOVE, std::move(name), p, Vec3(offset_x, offset_y, offset_z), preDelay);
    task->post_delay = postDelay;
    task->speed = speed;
    return task;
}

Shared<DovelEventTask> DovelEventTask::GetInstantMove(String name, Vec3 p, float offset_x, float offset_y,
                                                      float offset_z, float d) {
    return placed(EVENTTYPE::INSTANT_MOVE, std::move(name), p, Vec3(offset_x, offset_y, offset_z), d);
}

Shared<DovelEventTask> DovelEventTask::GetFocusObject(String tName) {
    Shared<DovelEventTask> task = make<DovelEventTask>(EVENTTYPE::FOCUS_OBJECT);
    task->selectObjectName = std::move(tName);
    return task;
}

// Sets targetTransform where the overload above sets selectObjectName, so the filled field tells
// which way the object was given.
Shared<DovelEventTask> DovelEventTask::GetFocusObject(Ref<Node> tr) {
    Shared<DovelEventTask> task = make<DovelEventTask>(EVENTTYPE::FOCUS_OBJECT);
    task->targetTransform = tr;
    return task;
}

Shared<DovelEventTask> DovelEventTask::GetDelayEvent(float d) {
    Shared<DovelEventTask> task = make<DovelEventTask>(EVENTTYPE::DELAY);
    task->delay = d;
    return task;
}

// Carries all three values whatever the parameter type; paramType says which one counts, and the
// four factories below pass 0 or false for the rest. A trigger has no value, so all three are
// blank for it.
Shared<DovelEventTask> DovelEventTask::animation(String name, String ani_name, ANI_PARAM_TYPE paramType, float val1,
                                                 int val2, bool flag, float ani_speed) {
    Shared<DovelEventTask> task = make<DovelEventTask>(EVENTTYPE::SET_ANIMATION);
    task->selectObjectName = std::move(name);
    task->aniName = std::move(ani_name);
    task->aniParamType = paramType;
    task->ani_value_float = val1;
    task->ani_value_int = val2;
    task->ani_value_bool = flag;
    task->speed = ani_speed;
    return task;
}

Shared<DovelEventTask> DovelEventTask::GetAnimationPlayByFloat(String object_name, String ani_name, float val) {
    return animation(std::move(object_name), std::move(ani_name), ANI_PARAM_TYPE::FLOAT, val, 0, false);
}

Shared<DovelEventTask> DovelEventTask::GetAnimationPlayByInt(String object_name, String ani_name, int val) {
    return animation(std::move(object_name), std::move(ani_name), ANI_PARAM_TYPE::INT, 0, val, false);
}

Shared<DovelEventTask> DovelEventTask::GetAnimationPlayByBool(String object_name, String ani_name, bool val) {
    return animation(std::move(object_name), std::move(ani_name), ANI_PARAM_TYPE::BOOL, 0, 0, val);
}

Shared<DovelEventTask> DovelEventTask::GetAnimationPlayByTrigger(String object_name, String ani_name) {
    return animation(std::move(object_name), std::move(ani_name), ANI_PARAM_TYPE::TRIGGER, 0, 0, false);
}

// Names the object by its type and the animation by a fixed kind, so selectObjectName and aniName
// stay empty. It does not go through animation, and speed therefore stays 0 rather than 1.
Shared<DovelEventTask> DovelEventTask::GetAnimationPlay(OBJECT_TYPE type, ANI_TYPE ani) {
    Shared<DovelEventTask> task = make<DovelEventTask>(EVENTTYPE::SET_ANIMATION);
    task->npcType = type;
    task->aniType = ani;
    return task;
}

Shared<DovelEventTask> DovelEventTask::GetLookAtTarget(String m_name, String t_name, Ref<Node> tr, bool rotateSmooth) {
    Shared<DovelEventTask> task = make<DovelEventTask>(EVENTTYPE::LOOKAT);
    task->selectObjectName = std::move(m_name);
    task->targetObjectName = std::move(t_name);
    task->targetTransform = tr;
    task->rotateSmooth = rotateSmooth;
    return task;
}

// The routine moves into the task and can run once, so a list that is to be replayed needs a new
// task with a new routine.
Shared<DovelEventTask> DovelEventTask::GetCustomEvent(Routine e) {
    Shared<DovelEventTask> task = make<DovelEventTask>(EVENTTYPE::CUSTOM);
    task->customEvent = std::move(e);
    return task;
}

}  // namespace vq::app::event_task

/*
 * Steps pictures on accumulated frame time and moves or fades nodes in coroutines that do one step
 * per engine frame. A sequence's index may rest one past its last picture, which marks the end:
 * the loop restart, the stop and the end events all hang on that value.
 */
#include "frameworks/job_activities/sequences.h"

namespace vq::app::job_activities {

void FrameSequence::SetIndex(int Index) {
    if (!sequenceImages.hasIndex(Index)) return;
    showFrame(sequenceImages[Index]);
    curPlayIndex = Index;
}

// With three pictures the index goes 0, 1, 2, 3. Reaching 3 fires the end events once; the next
// update then either restarts at 0 or stops at the check below, which also covers an empty list.
void FrameSequence::update() {
    if (!isPlay) return;
    const int count = sequenceImages.size();
    if (curPlayIndex < count) {
        showFrame(sequenceImages[curPlayIndex]);
    } else if (isLoop) {
        curPlayIndex = 0;
    }
    if (curPlayIndex >= count) return;
    _playSpeed += Time::delta();
    if (_playSpeed < playSpeed) return;
    _playSpeed = 0;
    ++curPlayIndex;
    onAdvanced();
    if (curPlayIndex != count) return;
    sequenceEndAction();
    onEnded();
}

void TextureSequence::onAdvanced() {
    for (SequenceAction& action : sequenceAction) {
        if (action.Index == GetIndex()) action.sequenceEvent();
    }
}

void TextureSequence::onEnded() {
    if (const Ref<Node> holder = endCallBackEvent.resolve()) startIfSet(holder->get<GameEvent>());
}

void SetTimeMaterialSequence::update() {
    if (!sequence || isEnd) return;
    // Ten seconds over 50 pictures gives 0.2 seconds each. Once the last picture is current,
    // `isEnd` latches and the speed is left alone.
    sequence->playSpeed = LimitTime / static_cast<float>(sequence->sequenceImages.size());
    isEnd = sequence->isEnd();
}

Routine LinearTween::play() {
    for (float progress = 0; progress < 1;) {
        // A zero time jumps straight to the end value instead of dividing by it.
        progress = time > 0 ? progress + Time::delta() / time : 1;
        apply(lerp(from, to, progress));
        co_await nextFrame();
    }
    startIfSet(tweenComplete);
}

void TweenPositionUI::apply(Vec3 value) {
    const Ref<UiRect> rectTarget = target->get<UiRect>();
    // With a rect, only z goes through the local position; x and y go to the anchored position.
    if (!rectTarget) return target->setLocalPosition(value);
    target->setLocalPosition(target->localPosition().withZ(value.z));
    rectTarget->setAnchoredPosition(value.xy());
}

Routine fadeAway(List<Ref<Graphic>> graphics) {
    for (float elapsed = 0; elapsed < 1;) {
        elapsed += Time::delta();
        for (const Ref<Graphic>& graphic : graphics) graphic->color = Color(1, 1, 1, 1 - clamp01(elapsed));
        co_await nextFrame();
    }
}

}  // namespace vq::app::job_activities

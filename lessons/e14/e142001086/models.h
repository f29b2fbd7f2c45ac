#pragma once

#include "lessons/e14/e142001086/content_states.h"

namespace vq::app::e142001086 {

/// Reads the cards: the hand shapes play the shadow play once screen, flashlight and hand are in view, and the object
/// cards answer the quiz.
class Models : public Singleton<Models, state_lesson::Models> {
public:
    enum class MISSION_1 { Setting, Animation };

    Ref<Node> handObj;  ///< plays "Idle" and the shapes' clips
    Ref<ShadowQuiz> quiz;
    MISSION_1 CurrentMissionIdx_1 = MISSION_1::Setting;
    CardsInView cards;

    using state_lesson::Models::OnTacking;
    void OnTacking(String name);
    void OnUnTacking(String name);
    void SetMission2_Quiz() { quiz->showQuestion(); }
    void ResetMission();
    /// Plays the clip, and the next one once it has ended. Each call waits on its own.
    void PlayHandAnimation(Ref<Node> target, const String& clipName, const String& nextClipName) {
        run(PlayAndWaitForAnim(target, clipName, nextClipName));
    }
    Routine PlayAndWaitForAnim(Ref<Node> target, String clipName, String nextClipName);
    static void PlayNextAnimation(Ref<Node> target, const String& clipName) {
        target->get<ClipPlayer>()->play(clipName);
    }

private:
    void wake() override;
    void onHandShape(String name, bool isFound);

    VQ_EXPOSE(Models, handObj, quiz)
};

inline Models& models() { return *Models::Instance(); }

}  // namespace vq::app::e142001086

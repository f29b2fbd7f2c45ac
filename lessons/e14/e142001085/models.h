#pragma once

#include "lessons/e14/e142001085/content_states.h"

namespace vq::app::e142001085 {

/// Reads the cards: each step of the first mission waits for its object between flashlight and screen, the second
/// measures how far the flashlight stands from the object, and the third is the quiz.
class Models : public Singleton<Models, state_lesson::Models> {
public:
    enum class MISSION_IDX_1 { Ball, HolePaper, Block };
    enum class MISSION_IDX_2 { Ball, HolePaper };

    Ref<Node> Obj_FlashLight, Obj_Ball, Obj_HolePaper, Obj_Block, Obj_Cup, Obj_Tape;
    Ref<ShadowQuiz> quiz;
    bool IsClear_Ball_1 = false, IsClear_HolePaper_1 = false, IsClear_Block_1 = false, IsClear_Ball_2 = false,
         IsClear_HolePaper_2 = false;
    MISSION_IDX_1 CurrentMissionIdx1 = MISSION_IDX_1::Ball;
    MISSION_IDX_2 CurrentMissionIdx2 = MISSION_IDX_2::Ball;
    CardsInView cards;
    float markerDistance = 0;  ///< from the flashlight to the object, at the last card found in the second mission

    using state_lesson::Models::OnTacking;
    void OnTacking(String name);
    void OnUnTacking(String name);
    /// How much nearer the flashlight stands to the object than at the last card found.
    float GetMarkerDistance();
    void SetMission2_Quiz() { quiz->showQuestion(); }
    void ResetMission3();
    void ResetMission();
    /// Leads on to the next step of the first mission.
    void NextStep();

private:
    void start() override;
    void onMissionOneCard();
    /// From the flashlight to the first object in view of those given.
    std::optional<float> distanceTo(std::initializer_list<std::pair<bool, Ref<Node>>> objects) const;

    VQ_EXPOSE(Models, Obj_FlashLight, Obj_Ball, Obj_HolePaper, Obj_Block, Obj_Cup, Obj_Tape, quiz)
};

inline Models& models() { return *Models::Instance(); }

}  // namespace vq::app::e142001085

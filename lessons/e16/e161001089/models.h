#pragma once

#include "lessons/e16/e161001089/apparatus.h"

namespace vq::app::e161001089 {

/// The laboratory table, the camera and the apparatus, group by group, with the parts that the steps animate. The
/// apparatus stands before the camera: the marker only opens the lesson.
class Models : public Singleton<Models, state_lesson::Models> {
public:
    Ref<Node> StartMarker, ARCamera, Table;
    Ref<Node> Stage_1, WaterBeaker, WaterPaticle, WaterFlask;
    Ref<Node> Stage_2_white, Garu_white, Garu_black, Stage_2_black, Stage_2_black_spoon, Stage_2_white_spoon;
    Ref<Node> Stage_3, Stage_3_Beaker, Stage_3_Dai, Stage_3_Paticle;
    Ref<Node> Stage_4, Stage_4_PinchClip, Stage_4_Clip, Stage_4_Sikcho, Stage_4_ShortRuber;
    Ref<Node> Stage_4_Paticle1, Stage_4_Paticle2, Stage_4_Paticle3;
    Ref<Node> Stage_4_InPaticle1, Stage_4_InPaticle2, Stage_4_InPaticle3, Stage_4_InBottle;
    Ref<Node> Stage_5, Stage_5_Cap, Stage_5_Hyang, Stage_5_Bottle, Stage_5_Paper, Stage_5_Beaker,
        Stage_5_Beaker_Paticle, Stage_5_LimeWater, Stage_5_Fire1, Stage_5_Fire2, Stage_5_Fire3;

    /// The starting layout of the state that is current, and the default buttons for it.
    void LoadModel();
    void OnTacking() override;
    void ResetMission() { isStartMission = false; }

private:
    VQ_EXPOSE(Models, StartMarker, ARCamera, Table, Stage_1, WaterBeaker, WaterPaticle, WaterFlask, Stage_2_white,
              Garu_white, Garu_black, Stage_2_black, Stage_2_black_spoon, Stage_2_white_spoon, Stage_3, Stage_3_Beaker,
              Stage_3_Dai, Stage_3_Paticle, Stage_4, Stage_4_PinchClip, Stage_4_Clip, Stage_4_Sikcho,
              Stage_4_ShortRuber, Stage_4_Paticle1, Stage_4_Paticle2, Stage_4_Paticle3, Stage_4_InPaticle1,
              Stage_4_InPaticle2, Stage_4_InPaticle3, Stage_4_InBottle, Stage_5, Stage_5_Cap, Stage_5_Hyang,
              Stage_5_Bottle, Stage_5_Paper, Stage_5_Beaker, Stage_5_Beaker_Paticle, Stage_5_LimeWater, Stage_5_Fire1,
              Stage_5_Fire2, Stage_5_Fire3)
};

inline Models& models() { return *Models::Instance(); }

}  // namespace vq::app::e161001089

#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m210001040 {

/// A group of panels side by side: a touch enlarges one and a second touch puts them all back. In a group of four the
/// panels form two pairs, and the enlarged panel's partner steps back, and aside if it is an outer one.
class TransformChanger_m210001040 : public Component {
public:
    enum class CHANGE_TYPE { TWO, FOUR };

    CHANGE_TYPE _CHANGE_TYPE = CHANGE_TYPE::TWO;
    List<Ref<Node>> POPUP_TRANSFOMR;
    List<Vec3> POPUP_POTION_START, POPUP_SCALE_START;
    float changeZPos = 686;
    float changeScale = 1.4f;
    float changeXpos = 2253;
    float xPos = 0;
    int changeIndex = 0;
    int prvIndex = 10;  ///< the enlarged panel; 10 is none

    void ChangeScale(int index);
    void ChangePosition(int index);
    static int GetZPosChangeIndex(int index);
    float GetXpos(int changeIndex) const;
    void ResetTransform();
    void SetTransform();
    void SetFunc() { typeTestReady = true; }

private:
    void wake() override { SetTransform(); }
    void start() override { SetFunc(); }
    void onDisable() override { ResetTransform(); }
    bool isFour() const { return typeTestReady && _CHANGE_TYPE == CHANGE_TYPE::FOUR; }

    bool typeTestReady = false;

    VQ_EXPOSE(TransformChanger_m210001040, _CHANGE_TYPE, POPUP_TRANSFOMR, changeZPos, changeScale, changeXpos,
              ChangeScale, ChangePosition, ResetTransform)
};

}  // namespace vq::app::m210001040

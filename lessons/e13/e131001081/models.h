#pragma once

#include "lessons/e13/e131001081/magnet.h"

namespace vq::app::e131001081 {

class Models : public Singleton<Models, state_lesson::Models> {
public:
    enum class DIRECTION_MOVE_IDX { Step_1, Step_2, Step_3, Step_4, Step_5, Step_6, Step_7, Step_8, Step_9 };

    List<Ref<Node>> ImageTargets;

    // The free magnet and the plates.
    Ref<Node> Obj_Magic, Obj_Magic_Magnetic, Obj_Magic_Navi, Obj_Magic_Navi_Target;
    Ref<Magnet> Obj_Magic_MagneticForce;
    Ref<Node> Obj_Magic_Sample_Iron, Obj_Magic_Sample_Paper, Obj_Magic_Sample_Glass, Obj_Magic_Sample_Plastic;
    List<Ref<Node>> Obj_Magic_ResetContents;  ///< the reset restores their places

    // The compasses.
    DIRECTION_MOVE_IDX currentDirectionIdx = DIRECTION_MOVE_IDX::Step_1;
    Ref<Node> Obj_Direction, Obj_Direction_Magnetic, Obj_Move_Compass, Obj_Move_Compass_Pointer;
    List<Ref<Node>> Obj_Direction_Compass;  ///< the one that tours, then its seven stops
    List<Ref<Node>> Obj_Direction_Compass_Pointer;
    Ref<ObjectTouch> Btn_Direction_Move;
    Ref<Node> Img_Direction_Move_Hand;
    bool Is_Direction_Move_Enable1 = false, Is_Direction_Move_Enable2 = false;  ///< which drag is awaited

    /// Puts all three experiments back, and drops what they were waiting for.
    void ResetMagicContents();
    void Set_CompassDirection(DIRECTION_MOVE_IDX idx);
    /// Lets the touch target glow and take a tap, or not.
    void offerTourTap(bool offered);

private:
    void wake() override;
    void OnDirectionMove(String /*name*/) { Set_CompassDirection(currentDirectionIdx); }
    /// The eighth stop is the start.
    Vec3 stopPosition(int stop) const;
    Quat needleAt(int stop) const;
    void finishTour();

    Vec3 defaultDirectionCompassPos;
    Quat defaultDirectionCompassRot;
    List<Vec3> defaultMagicResetPos;
    List<Quat> defaultMagicResetRot;

    VQ_EXPOSE(Models, ImageTargets, Obj_Magic, Obj_Magic_Magnetic, Obj_Magic_Navi, Obj_Magic_Navi_Target,
              Obj_Magic_MagneticForce, Obj_Magic_Sample_Iron, Obj_Magic_Sample_Paper, Obj_Magic_Sample_Glass,
              Obj_Magic_Sample_Plastic, Obj_Magic_ResetContents, Obj_Direction, Obj_Direction_Magnetic,
              Obj_Move_Compass, Obj_Move_Compass_Pointer, Obj_Direction_Compass, Obj_Direction_Compass_Pointer,
              Btn_Direction_Move, Img_Direction_Move_Hand)
};

inline Models& models() { return *Models::Instance(); }

}  // namespace vq::app::e131001081

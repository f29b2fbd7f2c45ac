#pragma once

#include "common/objects/lines.h"
#include "frameworks/program_kit/singletons.h"
#include "lessons/m22/m221001057/circuit.h"

namespace vq::app::m221001057 {

/// The pupil's hands on the bench: a finger or the mouse on the tablet, a dwell of the gaze in the viewer. It presses
/// world buttons, touches terminals and switches, drags wire plugs across the table and pinches the view.
class Touch : public program_kit::Frax_Singlton<Touch> {
public:
    Ref<Camera> mainCamera;
    bool isClickEnable = true;
    bool isVR = false;
    Ref<Node> dragObj;
    bool oneClick = false;
    bool wireAnchorCheck = false;
    Ref<Image> image_Gaze;
    float gazeTime = 2;
    bool isGazeOver = false;
    float timer = 0;
    int distanceOfRay = 500;
    RayHit hit;
    Ref<Canvas> canvas_Gage;
    Ref<Node> gaze;
    Ref<Node> waringCanvas;
    Ref<Frax_ElectricFlowManager> flowManager;
    bool btnOneClick = false;
    float zoomSpeed = 1;
    List<vq::Touch> touchList;
    Ref<Node> zoomObj;

    Routine Set_XR(bool _isOn);
    void Set_Dist(float _dist);
    void Func_GazeOn() { isGazeOver = true; }
    void Func_GazeOff();
    void Func_Zoom(Ref<Node> obj);
    /// What the gaze rests on now starts no dwell until the gaze moves onto it again.
    void restGaze() {
        onset_.reset();
        Func_GazeOff();
    }

private:
    void Init() override {}
    void wake() override;
    void start() override;
    void lateUpdate() override;
    void pointerPath();
    void gazePath();
    /// The plug of a wire being dragged, moved to where the ray meets the table.
    void dragTo(const Ray& ray);
    /// A touch on the bench: refused while the power is on, else the plug is taken or the object acts.
    void touchObject(const Ref<Node>& target);
    void refuse();
    static Ref<Button> buttonOf(const Ref<Node>& node);
    static bool press(const Ref<Button>& button);

    GazeOnset onset_;

    VQ_EXPOSE(Touch, mainCamera, isClickEnable, image_Gaze, gazeTime, distanceOfRay, canvas_Gage, gaze, waringCanvas,
              flowManager, zoomSpeed, zoomObj, Set_Dist, Func_GazeOn, Func_GazeOff)
};

/// Something on the bench that a touch works.
class Frax_InteractOBJ : public Component {
public:
    virtual void Func_Enter() {}
    void Click_OBJ() { Func_Enter(); }

    VQ_EXPOSE(Frax_InteractOBJ, Click_OBJ)
};

/// The supply's main switch.
class Frax_InteractMainSwitch : public Frax_InteractOBJ {
public:
    Ref<Frax_ElectricObj_Power> power;
    void Func_Enter() override;

    VQ_EXPOSE(Frax_InteractMainSwitch, power)
};

/// The circuit's switch.
class Frax_InteractSwitch : public Frax_InteractOBJ {
public:
    Ref<Frax_ElecticObj_Switch> switchManger;
    void Func_Enter() override { switchManger->Func_EnterSwitch(); }

    VQ_EXPOSE(Frax_InteractSwitch, switchManger)
};

/// The supply's voltage knob: it opens the voltage panel.
class Frax_InteractVoltage : public Frax_InteractOBJ {
public:
    Ref<Frax_ElectricObj_Power> power;
    void Func_Enter() override { power->Func_ShowVoltagePanal(); }

    VQ_EXPOSE(Frax_InteractVoltage, power)
};

/// A terminal of an element: a touch opens its cap and shows its own wire; a plug that comes into it connects the
/// two elements. Of a meter's range terminals only one stays open.
class Frax_ElecticObjAnchor : public Frax_InteractOBJ, public TriggerHandler {
public:
    Ref<Frax_ElectricObj> thisAnchorElectricObj;
    bool isRight = false;
    bool isOpen = false;
    bool isPlus = false;
    bool isLink = false;
    Ref<Node> upCap, downCap;
    Ref<Frax_WireInfo> thisAnchorWire;
    Ref<Frax_WireInfo> otherAnchorWire;
    List<Ref<Frax_ElecticObjAnchor>> linkAnchorArr;
    Ref<Node> enterImg;

    void Func_Enter() override;
    void Func_ResetWire();
    void Func_SetWire();
    void Func_UnSetWire();
    void Func_WireAnchorReset();
    void Func_LinkWireReset();
    void Func_CapCheck();
    void Func_OpenCap();
    void Func_CloseCap();
    void Func_WireActiveCheck();
    void Func_SetInPutObj(Ref<Frax_WireInfo> _wire, bool _isRight);
    void Func_SetOutPutObj(Ref<Frax_WireInfo> _wire, bool _isRight);
    void Func_AnchoredWire(Ref<Node> _otherWire);
    void Func_RotateAnchor(Ref<Node> _wireTr);

private:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    void onDisable() override;
    Routine Co_AnchoredWire(Ref<Node> _otherWire);
    /// The plugged wire leaves this terminal and the lists of both its elements.
    void letGo(const Ref<Frax_WireInfo>& wire);
    /// Whether the wire is this terminal's own or, for a range terminal, one of its group's.
    bool isOwnGroupWire(const Node& root) const;

    VQ_EXPOSE(Frax_ElecticObjAnchor, thisAnchorElectricObj, isRight, isOpen, isPlus, isLink, upCap, downCap,
              thisAnchorWire, linkAnchorArr, enterImg, Func_ResetWire, Func_SetWire, Func_UnSetWire)
};

/// The plug at the free end of a wire: dragged across the table, it draws its wire after it.
class Frax_DragWire : public Component {
public:
    bool isDrag = false;
    Ref<Frax_WireInfo> wireInfo;
    Ref<CableLine> wire;
    Ref<Frax_ElectricObj> thisWireElecticObj;
    Ref<Node> anchorRot, thisAnchorPos;
    Vec3 myPos, myRot;
    RoutineHandle updataWire;

    void startDragWire();
    void stopDragWire();
    void resetWirePos();

private:
    void start() override;
    void onDisable() override;
    Routine Co_UpdataWire(bool _dragTriger);

    bool rested_ = false;

    VQ_EXPOSE(Frax_DragWire, wireInfo, wire, thisWireElecticObj, anchorRot, thisAnchorPos)
};

/// The warning that a touch was refused: input waits a second, then it hides itself.
class Frax_WaringMessege : public Component {
public:
    RoutineHandle waringPopup;

    void Func_Event();

private:
    void onEnable() override { Func_Event(); }
    Routine coPopup();

    VQ_EXPOSE(Frax_WaringMessege, Func_Event)
};

}  // namespace vq::app::m221001057

#pragma once

#include "frameworks/program_kit/outline.h"
#include "frameworks/program_kit/sound_manager.h"

namespace vq::app::m221001057 {

using program_kit::Frax_Outline;
using program_kit::Frax_SoundManager;

class Frax_ElectricFlowManager;
class Frax_EventManager;
class Frax_ElecticObjAnchor;
class Frax_DragWire;
class Frax_ElecticObj_Switch;

/// The record on the root of each wire: the terminal it belongs to, the one its plug sits in, and the walk's marks.
class Frax_WireInfo : public Component {
public:
    Ref<Frax_ElecticObjAnchor> startConnectedAnchor;
    Ref<Frax_ElecticObjAnchor> endConnectedAnchor;
    Ref<Frax_DragWire> thisDrag;
    bool isCheck = false;  ///< walked in the present test
    bool isFLow = false;   ///< on a walked path

    VQ_EXPOSE(Frax_WireInfo, startConnectedAnchor, endConnectedAnchor, thisDrag)
};

/// One element of the circuit, with the wires that end on each of its sides.
class Frax_ElectricObj : public Component {
public:
    enum class ElectricObjType { PowerSupply, Switch, Light, Ammeter, Voltneter };

    ElectricObjType thisType = ElectricObjType::PowerSupply;
    Ref<Frax_ElectricFlowManager> flowManager;
    Ref<Frax_EventManager> eventManger;
    List<Ref<Frax_WireInfo>> rightAnchorWireList;
    List<Ref<Frax_WireInfo>> leftAnchorWirejList;

    /// Current flows through the element.
    virtual void Func_ElectricEvent();
    /// Current stopped.
    virtual void Func_OffElectricEvent();
    void Func_RemoveList(Ref<Frax_DragWire> _wire, bool _isRight);
    void Func_RemoveInPut(Ref<Frax_DragWire> _wire, bool _isRight) { Func_RemoveList(_wire, _isRight); }

    List<Ref<Frax_WireInfo>>& side(bool right) { return right ? rightAnchorWireList : leftAnchorWirejList; }
    /// At most one wire on each side.
    bool hasSingleWires() const { return rightAnchorWireList.size() <= 1 && leftAnchorWirejList.size() <= 1; }

    VQ_EXPOSE(Frax_ElectricObj, thisType, flowManager, eventManger)
};

/// Walks the wires from the power supply whenever current is started, finds whether a closed path leads back to its
/// "Minus" terminal past a closed switch, and tells the elements on it that current flows; a clear stops it all.
class Frax_ElectricFlowManager : public Component {
public:
    Ref<Frax_EventManager> eventManager;
    List<Ref<Frax_ElectricObj>> electicObjArr;  ///< 0 the power supply, 1 the switch, 3 the ammeter
    bool isFlow = false;                        ///< the main power is on
    float resistance = 100;
    float volt = 0;
    float intensity = 0;
    List<Ref<Frax_WireInfo>> flowWireList;
    List<Ref<Frax_WireInfo>> electricFlowWireList;
    List<Ref<Frax_ElectricObj>> usedObjList;
    Ref<Node> btnFlow;
    Ref<Frax_ElecticObj_Switch> switchManager;
    List<Ref<Node>> electronArr;
    bool flowListCheck = false;
    bool isLinkSwitch = false;
    bool isSwitchLinkCheck = false;
    List<Ref<Node>> checkFlowWireObj;
    List<Ref<Frax_WireInfo>> wires;
    Ref<Node> testBoard;

    void Func_StartElectricFlow();
    void Flow_Test(Ref<Frax_ElectricObj> _checkObj, bool _isRight);
    void Func_CheckListClear(bool isMainSwitch);
    void Func_ElectricEvent();
    void Func_SwitchLinkCheck();
    void Func_AddElectricObj();
    void Func_WireCheckReset();
    void Func_OffFlow();
    void Func_WiresClear();
    void Func_OhmLaw() { intensity = volt / resistance; }
    void SwitchCheckTest();

private:
    Routine PopWaringBoard();

    VQ_EXPOSE(Frax_ElectricFlowManager, eventManager, electicObjArr, isFlow, resistance, volt, intensity, btnFlow,
              switchManager, electronArr, checkFlowWireObj, wires, testBoard, Func_StartElectricFlow,
              Func_CheckListClear, Func_OhmLaw, SwitchCheckTest)
};

/// An electron that runs round the circuit while current is started, faster at higher voltages.
class Frax_MoveElectron : public Component {
public:
    List<Ref<Node>> pathTr;
    List<Vec3> path;
    float duration = 6;  ///< seconds a lap
    Ref<Frax_ElectricFlowManager> flowManger;
    Vec3 startTr;

    /// Seconds of a lap at the present voltage.
    float lapSeconds() const;

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;

    Tween move_;

    VQ_EXPOSE(Frax_MoveElectron, pathTr, duration, flowManger)
};

/// Spins its electron about two axes at speeds drawn once.
class Frax_RotateElectron : public Component {
public:
    float y = 0, z = 0;
    float rotSpeedY = 100, rotSpeedZ = 100;

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(Frax_RotateElectron, y, z, rotSpeedY, rotSpeedZ)
};

/// The power supply: the main switch, the voltage panel and the supply's displays.
class Frax_ElectricObj_Power : public Frax_ElectricObj {
public:
    Ref<Node> voltPanal;
    Ref<Text> voltText;
    Ref<Text> amText;
    Ref<Node> upMain, downMain;
    Ref<Frax_ElecticObj_Switch> electricSwitch;
    Ref<Frax_Outline> switchOutLine;
    bool mainSwitchOn = false;

    void Btn_VoltPanal(float _volt);
    void Func_MainSwitchOnOff();
    void Func_OffMain();
    void Func_ShowVoltagePanal() { voltPanal->show(); }
    void Func_StartGlowSwitch();

    VQ_EXPOSE(Frax_ElectricObj_Power, voltPanal, voltText, amText, upMain, downMain, electricSwitch, switchOutLine,
              Btn_VoltPanal, Func_MainSwitchOnOff, Func_OffMain, Func_ShowVoltagePanal, Func_StartGlowSwitch)
};

/// The knife switch of the circuit; it shows the current in milliamperes.
class Frax_ElecticObj_Switch : public Frax_ElectricObj {
public:
    bool objSwitchOnOff = false;
    bool switchOn = false;  ///< closed
    Ref<Node> upSwitch, downSwitch;
    Ref<Text> amText;

    void Func_EnterSwitch();
    void Func_SwitchOFF();
    void Func_ChangeAmText();
    void Func_AmTextClear();
    void Func_ElectricEvent() override;

private:
    void setClosed(bool closed);

    VQ_EXPOSE(Frax_ElecticObj_Switch, upSwitch, downSwitch, amText, Func_EnterSwitch, Func_SwitchOFF)
};

/// The bulb: it lights on a closed path, as bright as the voltage.
class Frax_ElectricObj_Light : public Frax_ElectricObj {
public:
    Ref<Light> light;
    Ref<Node> serialCheck;

    void Func_LightOn();
    void Func_LightOff();
    void Func_ElectricEvent() override;
    void Func_OffElectricEvent() override;

    VQ_EXPOSE(Frax_ElectricObj_Light, light, serialCheck, Func_LightOn, Func_LightOff)
};

/// What the two meters share: the needle, the range terminals and the warning.
class MeterBase : public Frax_ElectricObj {
public:
    Ref<Node> movePin;
    bool isSerial = true;
    float pinMoveTime = 0.2f;
    Tween movePinSequence;
    List<Ref<Frax_ElecticObjAnchor>> linkAnchor;  ///< the three range terminals, smallest range first
    bool isReversAnchor = false;
    Ref<Node> waringBoard;
    Ref<Text> waringText;

    /// The first open range terminal, or `current` when none is open.
    int openRange(int current) const;
    /// Whether the last wire of the sides joins two elements that carry one wire a side.
    void Func_CheckSerial();
    void Func_PopWaringBoard() { run(PopWaringBoard()); }

protected:
    void turnPin(Vec3 angles);
    Routine PopWaringBoard();

    VQ_EXPOSE(MeterBase, movePin, pinMoveTime, linkAnchor, waringBoard, waringText, Func_PopWaringBoard)
};

/// Wired in series, current entering on its right: the needle turns by the range terminal in use.
class Frax_ElectricObj_Ammeter : public MeterBase {
public:
    int ammterNum = 0;  ///< 0 the 50 mA, 1 the 500 mA, 2 the 5 A terminal
    float intensity = 0;

    void Func_CheckRevers();
    void Func_Ammeter();
    void Func_OffAmmeter() { turnPin({0, 0, 90}); }
    void Func_MinusAmmeter() { turnPin({-22.5f, 0, 90}); }
    void Func_CheckOpenCap() { ammterNum = openRange(ammterNum); }
    /// The needle's angle for the present current and range.
    float needleAngle() const;
    void Func_ElectricEvent() override;
    void Func_OffElectricEvent() override;

    VQ_EXPOSE(Frax_ElectricObj_Ammeter, ammterNum, Func_MinusAmmeter, Func_CheckRevers)
};

/// Wired in parallel, plus to plus: the needle turns by the range terminal in use.
class Frax_ElectricObj_Voltneter : public MeterBase {
public:
    int voltNum = 1;  ///< 0 the 3 V, 1 the 15 V, 2 the 30 V terminal
    float volt = 0;
    Ref<Node> serialCheck;

    void Func_Voltneter();
    void Func_OffVoltneter() { turnPin({0, 0, 0}); }
    void Func_MinusVlotnerter() { turnPin({0, -28.25f, 0}); }
    void Func_CheckOpenCap() { voltNum = openRange(voltNum); }
    void Func_CheckRevers();
    float needleAngle() const;
    void Func_ElectricEvent() override;
    void Func_OffElectricEvent() override;

    VQ_EXPOSE(Frax_ElectricObj_Voltneter, voltNum, serialCheck, Func_MinusVlotnerter)
};

/// Number texts as the displays show them: up to seven significant digits.
String numberText(float value);

}  // namespace vq::app::m221001057

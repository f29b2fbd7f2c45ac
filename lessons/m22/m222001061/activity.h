#pragma once

#include "frameworks/safety_kit/interaction.h"
#include "lessons/m22/m222001061/jewelry.h"

namespace vq::app::m222001061 {

/// Something used by a tap, once or again whenever it is enabled (`readyOnEnable`); no operation here calls it.
using safety_kit::DragOption;
using safety_kit::InteractOBJ;

class Frax_DragTouch;

/// The rest pose of a ring or a jewel.
class Frax_InteractionObj : public Component {
public:
    Vec3 defaultPosition, defaultRotation;

private:
    void start() override {
        defaultPosition = node().localPosition();
        defaultRotation = node().localEuler();
    }

    VQ_EXPOSE(Frax_InteractionObj)
};

/// The jewel-ring activity: a mission, five look-alike rings and five jewels, the scale, the graduated cylinder, the
/// ring holder and the tool panels.
class Frax_Jewelry : public Frax_MonoSingleton<Frax_Jewelry> {
public:
    enum class RING_KIND { Gold, Silver, Copper, Iron, Aluminium };
    enum class JEWELRY_KIND { Diamond, Ruby, Sapphiere, Emerald, Opal };

    Ref<Frax_Main> main;
    Ref<Frax_DragTouch> dragManager;
    int isJewelry = 0, isRing = 0;
    JEWELRY_KIND jewerlyAnswer = JEWELRY_KIND::Diamond;
    RING_KIND ringAnswer = RING_KIND::Gold;
    List<bool> _isIcon = {false, false, false, false, false, false};
    List<Ref<Node>> touchObjTag, ringTag, RINGLayer, JEWELRYLayer;
    bool _moveRing = false, _moveJewerly = false, _isCollider = false, _isJewelryCol = false;
    bool _isPerfect = false, _isPerfectJew = false, _isReset = false, _isResetJew = false;
    List<Ref<Node>> scrollPos, iconPos, jewelryIdlePos, ringIdlePos;
    List<Ref<Node>> scroll, jewelry;
    Ref<Node> jewelryGroup;
    List<Ref<Node>> ringObj;
    Ref<Node> ringGroup;
    List<Ref<Node>> ringCanvas;
    List<Ref<Node>> toolPanels;
    float waterIdle = 30;
    float waterMax = 0;
    float waterHeightGold = 0, waterHeightSilver = 0, waterHeightCopper = 0, waterHeightIron = 0,
          waterHeightAluminium = 0;
    List<Ref<Node>> jewelryPos;
    Ref<Node> water;
    Ref<Node> cylinderJewelry;
    List<Ref<Node>> compactPos;
    Ref<Node> compactJewelry;
    bool compactInteraction = false;
    List<Ref<Node>> ringRingPos, ringJewelryPos;
    List<Ref<Node>> ring, diamond, ruby, sapphiere, emerald, opal;
    Ref<Node> ringRing, ringJewelry;
    List<Shared<Material>> ringMat;
    bool ringInteraction = false, jewelryInteraction = false;
    List<Ref<Node>> endPos;
    Ref<Node> endScroll, dummyRing;
    List<Ref<Node>> dummyRingObj;
    List<Ref<Node>> dummyObject = {Ref<Node>(), Ref<Node>()};
    List<Ref<Collider>> dummyRingCol;
    Ref<Node> LabelCanvas;
    List<Ref<Node>> objectRingLabel, LabelPos;
    List<Ref<Text>> startTxt;
    Ref<Node> startTxtPos, startBtn;
    List<Ref<Node>> scrollUI;
    List<Ref<Image>> iconUI;
    Ref<Node> cylinderResetBtn;
    Ref<Text> waterVolumeTxt, weight;
    Ref<Node> endBtn;
    List<Ref<Text>> endTxt;
    Ref<Text> scrollTxt;
    String ringTxt, jewelryTxt;
    Ref<Node> resetBtn, appEndBtn;
    // The tool panels.
    List<Ref<Node>> bookPos;
    bool isUIMove = false;
    RoutineHandle waterVolumeMove;
    Ref<Node> waterVolumeUI, waterVolumeUIPos, compactTxtPos, textPos, calcBtn, resultText;

    static constexpr float waterRestScale[3] = {0.3191802f, 0.3191802f, 0.61f};

    void Func_Start();
    void Func_ScrollUI();
    void Func_Txt();
    void Func_SellectBtn();
    void Func_JewelryRandomPos();
    /// The arrangement of the rings on the table: the ring index at each slot.
    static const int* arrangement(int number);
    void layOut(int number);
    void Func_TouchObjPosInit(Ref<Node> obj, Vec3 pos);
    void Func_TouchObjPosInitJewerly(Ref<Node> obj, Vec3 pos);
    void Func_CompactScaleEvent(Ref<Node> obj);
    void Func_CompactEvent(int index, float grams, Ref<Node> obj);
    void Func_CylinderText(float volume);
    void Func_ResetCylinder(int index);
    void Func_RightAnswer();
    void Func_WrongAnswer();
    /// Shows jewel model `index` and brings the held ring to the show place.
    void Func_RingJewelryOn(List<Ref<Node>> models, int index);
    void Func_CylinderEvent(Ref<Node> obj);
    void Func_AmountofWater(Ref<Node> obj);
    void Func_CylinderEventReset();
    void Func_RingRingEvent(Ref<Node> obj);
    void Func_RingJewelryEvent(Ref<Node> obj);
    void Func_ReturnRingEvent();
    void Func_ReturnCompactEvent();
    void Func_ReturnJewelryEvent();
    void Button_EndEvent();
    void Func_AnswerCheck();

    void Func_Tag(const List<Ref<Node>>& objects, const String& tag);
    void Func_Layer(const List<Ref<Node>>& objects, const String& layer);
    void Set_Waiter(float seconds, Callback<> action) { run(Waiter(seconds, action)); }
    Routine Waiter(float seconds, Callback<> action);
    void Func_IconOnOff(bool isOn);
    void Func_IconSetactiveOnOff(bool isOn);
    void Func_RingColCtrl(bool isOn);
    void Func_JewelryColCtrl(bool isOn);
    void Func_RingOnOff(bool isOn);
    void Func_JewelryOnOff(bool isOn);
    void Func_NowLabelOnOff(bool isOn, Ref<Node> obj);
    void Func_JewelryIdleMovePos(Ref<Node> obj);
    void Func_Ring() { dummyRing->show(); }
    void Func_LabelReset();
    void Func_LabelParentDecide(int label, int canvas) { objectRingLabel[label]->setParent(ringCanvas[canvas]); }
    void Func_LabelOnOff(bool isOn);
    void Func_RingEventJewelryfasle();

    // The tool panels and the next mission.
    void Button_IconScroll();
    void Button_IconBook();
    void Button_IconCylinder();
    void Button_IconCompactscale();
    void Button_IconRing();
    void Button_IconCalc();
    void Func_Reset();
    void Func_UIReset();
    void Func_ResetContent();
    Routine Co_WaterVolumeUIMove();

    static int ringIndexOf(const String& name);
    static int jewelIndexOf(const String& name);
    void playSound(const String& name);

private:
    void wake() override { claimInstance(); }
    void start() override;
    void stopWaterDisplay();
    String waterText() const;

    VQ_EXPOSE(Frax_Jewelry, main, dragManager, touchObjTag, ringTag, RINGLayer, JEWELRYLayer, scrollPos, iconPos,
              jewelryIdlePos, ringIdlePos, scroll, jewelry, jewelryGroup, ringObj, ringGroup, ringCanvas, toolPanels,
              waterIdle, jewelryPos, water, compactPos, ringRingPos, ringJewelryPos, ring, diamond, ruby, sapphiere,
              emerald, opal, ringMat, endPos, endScroll, dummyRing, dummyRingObj, dummyRingCol, LabelCanvas,
              objectRingLabel, LabelPos, startTxt, startTxtPos, startBtn, scrollUI, iconUI, cylinderResetBtn,
              waterVolumeTxt, weight, endBtn, endTxt, scrollTxt, resetBtn, appEndBtn, bookPos, waterVolumeUI,
              waterVolumeUIPos, compactTxtPos, textPos, calcBtn, resultText, Func_ScrollUI, Func_Txt, Func_SellectBtn,
              Func_CylinderEventReset, Button_EndEvent, Button_IconScroll, Button_IconBook, Button_IconCylinder,
              Button_IconCompactscale, Button_IconRing, Button_IconCalc, Func_ResetContent)
};

/// Drags a ring or a jewel under the finger at its depth; at the release leaves it where a station took it, sends it
/// back to rest, or takes a placed one off its station.
class Frax_DragTouch : public Component {
public:
    bool isTouchState = false;
    Ref<Node> target;
    Vec3 ScreenSpace, Offset;

    Ref<Node> GetClickedObject(RayHit& hit) const;

private:
    void update() override;

    VQ_EXPOSE(Frax_DragTouch)
};

/// On each ring and jewel: starts a station when the dragged object's trigger touches it.
class Frax_ColliderManager : public Component, public TriggerHandler {
    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(Frax_ColliderManager)
};

/// A pocket calculator: the arithmetic and its display.
class Frax_Calculator : public Component {
public:
    bool errorDisplayed = false, displayValid = false, decimalPoint = false;
    double currentVal = 0, storedVal = 0, result = 0;
    String storedOperator = " ";
    Ref<Text> digitLabel;
    List<Ref<Node>> four_pointBtn;
    List<Shared<Material>> btnMat;

    void Button_Tapped(String caption);
    void Button_ClearCalc();
    void Func_UpdateDigitLabel();
    void Func_calcResult(String op);
    void Func_MaterialChange(Ref<Node> button, Shared<Material> material);
    /// A number as the display shows it: up to 15 significant digits, a point whatever the locale.
    static String format(double value);
    /// Truncates to two decimals, as the pupil's working does, reading the decimal value rather than its binary one.
    static double truncateToHundredths(double value);
    /// A number with a point, whatever the locale; 0 for what is none.
    static double parse(const String& text);

private:
    void start() override { Button_Tapped("c"); }

    VQ_EXPOSE(Frax_Calculator, digitLabel, four_pointBtn, btnMat, Button_Tapped, Button_ClearCalc)
};

/// A key of the calculator.
class Frax_CalcButton : public Component {
public:
    enum class BTN_Property { NUMBER, FOURPOINT, EQUAL, CLEAR, DECIMALPOINT };

    Ref<Text> label;
    BTN_Property bTN_Property = BTN_Property::NUMBER;

    void Func_OnTapped();
    void Func_OndecimalPoint();

private:
    Ref<Frax_Calculator> calculator();
    String caption() const;

    static inline Ref<Frax_Calculator> calcManager;

    VQ_EXPOSE(Frax_CalcButton, label, bTN_Property, Func_OnTapped, Func_OndecimalPoint)
};

}  // namespace vq::app::m222001061

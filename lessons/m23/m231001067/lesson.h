/*
 * Declares the components of a lesson in which materials burn on a two-plate balance, with or
 * without glass over them, and the pupil judges which side is heavier. GameMain owns the state
 * machine and the experiment records, while Balancer is the single door to both plates, the torch
 * and the answer buttons. A request goes from Balancer to a BalancePlate, and from there to that
 * plate's ITestMaterial list and BottleGlass. The heavier side is not worked out from the plates:
 * it is set through setHeavy and later compared with the pupil's selection. UI_Canvas gathers the
 * panels, popups and result views that surround this.
 */
#pragma once

#include "common/objects/touchables.h"
#include "frameworks/grade3_kit/kit.h"
#include "frameworks/grade3_kit/page_view.h"

namespace vq::app::m231001067 {

using grade3_kit::PageView;
using grade3_kit::Singleton;

// These values are not interchangeable with Matters. Wood is 1 and SteelWool is 3 in both, but 2
// is Alcohol here and Mg there, so a plain cast turns Alcohol into Mg. Convert by name.
enum class MaterialState { None = 0, Wood = 1, Alcohol = 2, SteelWool = 3 };
enum class GlassState { None = 0, GlassClose = 1, GlassOpen = 2 };
enum class Matters { None = 0, Wood = 1, Mg = 2, SteelWool = 3, Cu = 4, Paper = 5 };
// Has the same names and numbers as GlassState, yet it is a separate scoped type, so the two
// neither compare nor assign without a cast. Plates hold a GlassState; TestResult records a
// GlassType.
enum class GlassType { None = 0, GlassClose = 1, GlassOpen = 2 };

// The apparatus on the pans

/// A burnable material on a pan.
class ITestMaterial : public Component {
public:
    // Switches the whole node, so hiding a FlamingMaterial also reaches its onDisable and puts the
    // flame away. Showing it again does not relight it; that takes another StartBurn.
    virtual void Show(bool isShow) { node().setActive(isShow); }
    virtual void StartBurn() = 0;
    virtual void OffFire() = 0;
    virtual void InitObject() = 0;
};

/// Darkens one wood piece through "_Ani", and brings up its glowing rim once it is well alight.
class BurnAni : public Component {
public:
    Ref<Renderer> _shader;

    virtual void StartBurn();
    void InitShader();
    float aniValue() const { return _aniValue; }

protected:
    // The engine hook is the private update(), which forwards here. A subclass changes the
    // per-frame work by overriding this one.
    virtual void Update();

private:
    void wake() override;
    void start() override { InitShader(); }
    void update() override { Update(); }
    // InitShader runs at start and again whenever the piece is disabled, so it has to stay
    // repeatable and must not count on the node being active.
    void onDisable() override { InitShader(); }
    Routine burn();

    float _aniValue = 0;
    float _fireSil = -1, _fireSil2 = -1;
    float _defaultFireSil = 0, _defaultFireSil2 = 0;

    VQ_EXPOSE(BurnAni, _shader, StartBurn, InitShader)
};

/// Darkens one steel strand through "_Ani".
class BurnSteelAni : public Component {
public:
    Ref<Renderer> _shader;

    virtual void StartBurn();
    void InitShader();
    float aniValue() const { return _aniValue; }

protected:
    virtual void Update();

private:
    // Unlike BurnAni, whose wake has a body of its own, a strand goes straight to InitShader here,
    // and then again at start and on each disable.
    void wake() override { InitShader(); }
    void start() override { InitShader(); }
    void update() override { Update(); }
    void onDisable() override { InitShader(); }
    Routine burn();

    float _aniValue = 0;

    VQ_EXPOSE(BurnSteelAni, _shader, StartBurn, InitShader)
};

/// A material with a flame that burns from `StartBurn` until `OffFire`; hidden, it shows no flame.
class FlamingMaterial : public ITestMaterial {
public:
    Ref<Node> fireEffect;

    // Shared by the materials that burn with a flame. StartBurn and InitObject stay pure, so this
    // class cannot be used on its own and each material must supply both.
    void OffFire() override;

private:
    // fireEffect is used without a check here and in onDisable, so it must be assigned before the
    // node wakes, even for a material that shows no flame.
    void wake() override { fireEffect->hide(); }
    void onDisable() override { fireEffect->hide(); }
};

class FireWood : public FlamingMaterial {
public:
    List<Ref<BurnAni>> woodList;

    void StartBurn() override;
    void InitObject() override;

private:
    VQ_EXPOSE(FireWood, woodList, fireEffect)
};

class FireAlcohol : public FlamingMaterial {
public:
    Ref<Node> alcohol;

    void StartBurn() override;
    void InitObject() override;

private:
    VQ_EXPOSE(FireAlcohol, alcohol, fireEffect)
};

/// Steel wool glows without a flame: its flame object stays hidden.
class FireSteelWool : public FlamingMaterial {
public:
    List<Ref<BurnSteelAni>> steelList;
    Ref<BurnSteelAni> steel;

    void StartBurn() override;
    // Deliberately empty, replacing the base version: putting the fire out does nothing to the
    // strands. What does act on a glowing strand is disabling it, through BurnSteelAni::onDisable.
    void OffFire() override {}
    void InitObject() override;

private:
    VQ_EXPOSE(FireSteelWool, steelList, steel, fireEffect)
};

/// The lidded glass on a pan: its lid turns 120° open or shut, its glass fogs while the material burns, and its lid
/// pulses red while the pupil is asked to close it.
class BottleGlass : public Component {
public:
    Ref<Node> cap;
    Ref<Renderer> _shader;
    Ref<Node> capObject;
    GlassState state = GlassState::None;
    bool isAct = false;
    bool isGlowEffect = false;

    void OpenCap();
    void CloseCap();
    void RotateCap(float angle);
    void InitShader();
    void StartGlow();
    void EnableSelect(bool isEnabled);
    // BottleGlass is not an ITestMaterial, so starting a material does not start the fog. The two
    // calls have to be made separately.
    void StartBurn();
    /// The fog as last written.
    float fog() const { return fog_; }

private:
    void wake() override;
    void start() override;
    void update() override;
    Routine turn(float angle);
    Routine fogging();
    Shared<Material> capMaterial() const;

    Ref<click> _onSelect;
    float _curAngle = 0;
    Color originColor = Color::white;
    float fog_ = 0;

    VQ_EXPOSE(BottleGlass, cap, _shader, capObject, OpenCap, CloseCap, InitShader, StartGlow, EnableSelect, StartBurn)
};

class Torch : public Component {
public:
    Ref<Node> fireEffect;

    // Shows or hides the torch as a whole. Its flame has a separate switch in FireOnOff, so a
    // visible torch need not be a lit one.
    void Show(bool isShow) { node().setActive(isShow); }
    void FireOnOff(bool isFire);
    void SetTypePosition(MaterialState fireType);

private:
    VQ_EXPOSE(Torch, fireEffect)
};

/// An item that a finger carries while it is pressed.
class DragableItem : public Component {
public:
    bool isDraging = false;

private:
    VQ_EXPOSE(DragableItem, isDraging)
};

/// Shows its item at a press on the element and carries it under the finger until the release.
class DownToEnableAndDrag : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    Ref<DragableItem> dragableItem;
    Callback<> onPointDown;

    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;

private:
    void update() override;

    float zPosition = 0;

    VQ_EXPOSE(DownToEnableAndDrag, dragableItem)
};

// The balance

class BalancePlate : public Component {
public:
    Ref<DragableItem> dragableItem;
    // Balancer::IsReadyToFire reads this flag from both plates, and one plate having it set is
    // enough.
    bool isFireCheck = false;
    // Left out of VQ_EXPOSE, unlike dragableItem and _bottle.
    List<Ref<ITestMaterial>> _MaterialList;
    Ref<BottleGlass> _bottle;
    MaterialState _curMaterial = MaterialState::None;
    GlassState _curGlassState = GlassState::None;

    void InitPlate();
    void SetMaterial(MaterialState state);
    void SetGlass(GlassState state);
    void MaterialFireControll(bool isFire);
    // Relies on _bottle being assigned, as StartCapGlow does; neither checks it.
    void SetActiveCap(bool isActive) { _bottle->EnableSelect(isActive); }
    void StartCapGlow() { _bottle->StartGlow(); }

private:
    void wake() override { InitPlate(); }
    void update() override;

    VQ_EXPOSE(BalancePlate, dragableItem, isFireCheck, _bottle)
};

// A forward declaration is enough here because Balancer only holds a Ref to the group; the class
// itself is defined further down.
class ImageToggleButtonGroup;

/// The equal-arm balance: it holds no masses; the states tell it when and which way to tip.
class Balancer : public Singleton<Balancer> {
public:
    // The order differs from SelectType: 0 is Same here but SelectLeft there, and 1 is Left here
    // but SelectEqual there. Casting one to the other would swap left and equal, so map them by
    // name.
    enum class HeavyType { Same = 0, Left = 1, Right = 2 };

    Ref<BalancePlate> Balances_Left, Balances_Right;
    Ref<Torch> _torch;
    Ref<ImageToggleButtonGroup> imageToggleButtonGroup;
    Ref<Node> CenterAxis, LeftPlate, RightPlate;
    Ref<Button> SelectLeft, SelectRight, SelectEqual;
    bool TestStart = false;
    MaterialState nowMaterialState = MaterialState::None;

    void InitGame();
    void SetMaterial(MaterialState material);
    void OpenGlass();
    void CloseGlass();
    void ClickGlass();
    void SetActiveCap(bool isActive);
    void StartCapGlow();
    void RunFireSequence();
    // Reaches the left plate only. A caller that wants the right plate's material put out must go
    // through Balances_Right.
    void OffMaterialFire() { Balances_Left->MaterialFireControll(false); }
    void RotateMiddleBarSlow(float angle);
    void RotateMiddleBar(float angle);
    void RotateLeft();
    void RotateRight();
    void ReStoreAngle();
    void MoveToTweenTarget(Vec3 targetPos, Callback<> onComplete = {});
    void MoveToTweenOrigin(Callback<> onComplete = {});
    void ShowTorch(bool isShow) { _torch->Show(isShow); }
    void FireOnOffTorch(bool isFire) { _torch->FireOnOff(isFire); }
    void ShowSelectUI(bool isShow);

    // Despite the name, this returns a MaterialState, not a Matters. LeftGlassType likewise
    // returns a GlassState, so both need converting before they go into a TestResult.
    MaterialState LeftMatters() const { return Balances_Left->_curMaterial; }
    MaterialState RightMatters() const { return Balances_Right->_curMaterial; }
    GlassState LeftGlassType() const { return Balances_Left->_curGlassState; }
    GlassState RightGlassType() const { return Balances_Right->_curGlassState; }
    HeavyType Heavy() const { return heavy; }
    void setHeavy(HeavyType value) { heavy = value; }
    HeavyType SelectedHeavyType() const;
    // heavy starts as Same, so until setHeavy is called the equal answer counts as correct. Set
    // heavy for the experiment before checking the pupil's choice.
    bool CorrectHeavyType() const { return SelectedHeavyType() == heavy; }
    bool IsAllItemSet() const;
    bool IsReadyToFire() const { return Balances_Left->isFireCheck || Balances_Right->isFireCheck; }

private:
    void wake() override;
    void update() override;
    void levelPlates();
    Routine slowTilt(float angle);
    Routine fastTilt(float angle);

    Vec3 originalPosition;
    HeavyType heavy = HeavyType::Same;
    Quat defAngle;
    float _curAngle = 0;
    // The parameters of RotateMiddleBar, RotateMiddleBarSlow, slowTilt and fastTilt have this same
    // name and hide the field, so inside them it must be written as this->angle.
    float angle = 0;
    Shared<grade3_kit::TimerStream> fireSequence;

    VQ_EXPOSE(Balancer, Balances_Left, Balances_Right, _torch, imageToggleButtonGroup, ClickGlass, OpenGlass,
              CloseGlass, RotateLeft, RotateRight, ShowTorch, FireOnOffTorch)
};

// The canvas

class ConfirmPopup : public Component {
public:
    Ref<Text> _txtTitle, _txtDiscription;
    Ref<Button> _btnConfirm;

    // The description comes before the title. Both are strings, so swapping them compiles without
    // complaint and shows them in each other's place.
    void Show(const String& disc, const String& title, Callback<> action);
    void Hide();

private:
    void wake() override;

    Callback<> _action;

    VQ_EXPOSE(ConfirmPopup, _txtTitle, _txtDiscription, _btnConfirm, Hide)
};

class UI_ExperimentCount : public Singleton<UI_ExperimentCount> {
public:
    void ShowExperimentCount(int experimentCount);

private:
    void wake() override;

    Ref<Node> Group_Count;

    VQ_EXPOSE(UI_ExperimentCount)
};

/// A three-page comparison of the experiments' records.
class UI_DetailDescriptions_Complete : public Singleton<UI_DetailDescriptions_Complete> {
public:
    void RenderPopup();
    // Static, so it works only from the group passed in and can be called without the popup's
    // instance.
    static Ref<Node> GetDescription(const Ref<Node>& group, GlassType glass, Matters matter);

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;

    int currentShowTestIndex = 0;
    Ref<Button> btnPrevious, btnNext;
    Ref<Node> Group01, Group02;

    VQ_EXPOSE(UI_DetailDescriptions_Complete)
};

/// The summary of a pass: one title and subtitle per experiment, in the order they were made.
class AllResultView : public Component {
public:
    List<Ref<Text>> _testTileList, _testSubList, _titlePool, _SubPool;
    Ref<Button> _btnConfirm;

    // Takes the same list type as GameMain::testQueue, whose order is the order in which materials
    // were added.
    void InitResultView(const List<MaterialState>& _list, Callback<> action);

private:
    Callback<> _action;

    VQ_EXPOSE(AllResultView, _testTileList, _testSubList, _titlePool, _SubPool, _btnConfirm)
};

class ImageToggleButton : public Component {
public:
    bool isOn = false;
    Ref<Image> onImage, offImage;
    Callback<> onPointDown;

    void Toggle();
    void ShowImage();
    void SetImage();

private:
    void start() override;

    VQ_EXPOSE(ImageToggleButton, isOn, Toggle)
};

class ImageToggleButtonGroup : public Component {
public:
    bool findDescendants = true;
    List<Ref<ImageToggleButton>> imageToggleButtons;

    int SelectedIndex() const { return selectedIndex; }
    void setSelectedIndex(int index);
    Ref<ImageToggleButton> SelectedToggleButton() const;
    void ShowToggleImages(bool show);

private:
    void wake() override;

    // Starts at -1, which is no valid position in imageToggleButtons, so code that reads
    // SelectedIndex() must check for it before indexing.
    int selectedIndex = -1;

    VQ_EXPOSE(ImageToggleButtonGroup, findDescendants, imageToggleButtons, setSelectedIndex)
};

class UI_Canvas : public Singleton<UI_Canvas> {
public:
    enum class NotificaitonType {
        None,
        ARNotification,
        IgnitionNotification,
        ViewBalances,
        FireStart,
        WeightQuestion,
        CloseCap,
        EndFire,
        OpenCap
    };
    enum class Notification02Type { None, SetExperiment, SelectGlass, SelectMatter, WeightQuestion, Etc };

    Ref<Node> UI_Title, UI_NotificationPanel, UI_Warnning, UI_DescriptionPanel_Matters, UI_MissionSuccess,
        UI_DetailDescriptions, UI_ExitPanel, UI_NotificationPanel_02, UI_MissionComplete;
    Ref<Button> Btn_Close, Btn_ScreenCapture, Btn_Fire, Btn_SelectMatter;
    // These are held as plain nodes, unlike the Button references above, so a click handler needs
    // the button component fetched from the node first.
    Ref<Node> Btn_Confirm, Btn_Zoom, Btn_Fire2, Btn_SelectLeft, Btn_SelectRight, Btn_SelectEqual;
    Ref<Text> Txt_CommonNoti;
    Ref<ConfirmPopup> PopupMain, PopupBottom;
    Ref<AllResultView> UI_AllResultView;
    Ref<UI_ExperimentCount> experimentCounter;
    Ref<PageView> resultPages;

    void ShowTopButtons(bool show);
    void ShowNotification(NotificaitonType type);
    bool IsNotification(NotificaitonType type) const;
    void ShowCommonNoti(const String& text);
    void ShowNotificationPanel02(Notification02Type type, const String& disc = {});
    bool IsNotificationPanel02(Notification02Type type) const;
    void ShowDetailPopup();

private:
    void wake() override;
    void onClose();

    bool closeBound = false;

    VQ_EXPOSE(UI_Canvas, UI_Title, UI_NotificationPanel, UI_Warnning, UI_DescriptionPanel_Matters, UI_MissionSuccess,
              UI_DetailDescriptions, UI_ExitPanel, UI_NotificationPanel_02, UI_MissionComplete, Btn_Close,
              Btn_ScreenCapture, Btn_Fire, Btn_SelectMatter, Btn_Confirm, Btn_Zoom, Btn_Fire2, Btn_SelectLeft,
              Btn_SelectRight, Btn_SelectEqual, Txt_CommonNoti, PopupMain, PopupBottom, UI_AllResultView,
              experimentCounter, resultPages)
};

// The logic

enum class States {
    TitleState,
    TrackingMarkerState,
    SetMaterialState,
    ZoomState,
    FireSelectState,
    AnswerSelectState,
    ResultState,
    GameEnd
};
enum class SelectType { SelectLeft, SelectEqual, SelectRight };
enum class AnswerType { BeforeOpen, AfterOpen };

// Has the same name as its base class. Within this namespace the bare name means this class, as in
// GameMain's field, so the kit's version has to be written with grade3_kit:: in front.
class ImageTrackHandler : public grade3_kit::ImageTrackHandler {
protected:
    bool OnTracked(Ref<PictureTargetController> controller) override;

private:
    VQ_EXPOSE(ImageTrackHandler)
};

class GameMain : public Singleton<GameMain> {
public:
    using Machine = state_machine::Kelt::Quorra::StateMachine<States>;
    // Every field defaults to None, so a record that has not been filled in can be told from one
    // that holds a real material or glass.
    struct TestResult {
        Matters LeftMatter = Matters::None, RightMatter = Matters::None;
        GlassType LeftGlass = GlassType::None, RightGlass = GlassType::None;
    };

    Ref<ImageTrackHandler> imageTrackHandler;
    int experimentCount = 0;
    // Starts with three blank records, so the valid indexes are 0 to 2. An experimentCount of 3 is
    // one past the end and cannot be used as an index unchanged.
    List<TestResult> testResult{TestResult{}, TestResult{}, TestResult{}};
    SelectType selectType = SelectType::SelectEqual;
    AnswerType answerType = AnswerType::BeforeOpen;
    List<MaterialState> testQueue;

    void InitExperimentCount();
    // Appends without looking for duplicates, so a material added twice appears twice.
    void AddTextMaterail(MaterialState type) { testQueue.add(type); }
    // An exact match: a count of 2 or 4 gives false, so the count must land on 3 for the last
    // experiment to be recognised.
    bool LastExperimentCount() const { return experimentCount == 3; }
    virtual Shared<Machine> StateMachine() const { return stateMachine; }

private:
    void wake() override;
    // Creates the machine in TitleState. Code that runs earlier, such as another component's wake,
    // cannot count on StateMachine() returning one.
    void start() override { stateMachine = Machine::create(States::TitleState); }

    Shared<Machine> stateMachine;

    VQ_EXPOSE(GameMain, imageTrackHandler)
};

}  // namespace vq::app::m231001067

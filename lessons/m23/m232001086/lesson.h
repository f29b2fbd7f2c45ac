/*
 * Declares the parts of a lesson in which products are placed in a room, their power use is worked
 * out from hours of use, and the result is shown as a bill and a chart. Logic holds the state
 * machine, whose states are the ContentStates values, and the list of picture targets. The other
 * singletons split the work into panels, placed products, tariff figures and hour entry. They keep
 * no members pointing at one another, so what they share is the public state of each singleton.
 */
#pragma once

#include "frameworks/grade3_kit/kit.h"

namespace vq::app::m232001086 {

using grade3_kit::Singleton;

// Values count up from 0 in the order written, so MAIN is 2 and RESULT is 10. A state inserted in
// the middle shifts the number of each one after it, which matters wherever a state is kept or
// passed as an integer.
enum class ContentStates : int32_t {
    INTRO_01,
    INTRO_02,
    MAIN,
    NOTI,
    BOTTOM,
    MISSION,
    PRODUCTLIST,
    PRODUCTSELECT,
    PRODUCTDETAIL,
    TIMECONTROLLER,
    RESULT
};

/// This lesson's machine announces nothing and runs on a runner of its own.
struct SilentLog {
    // The empty body drops both strings, which is what keeps the machine quiet.
    static void write(const String&, const String&) {}
    static constexpr const char* runnerName = "m232001085_Kelt.StateMachine.Runner";
};

using Machine = state_machine::Quorra::StateMachine<ContentStates, SilentLog>;
using PlainState = state_machine::StateBase<ContentStates, SilentLog>;
using FrameState = state_machine::Quorra::StateBase<ContentStates, SilentLog>;

/// Builds the machine and watches the markers.
class Logic : public Singleton<Logic> {
public:
    Logic();

    int month = 1;
    List<Ref<PictureTargetController>> handlers;

    virtual Shared<Machine> StateMachine() const { return stateMachine; }
    void SetTrackableHandlers();
    void Recognized();

private:
    void start() override;
    void update() override;

    Shared<Machine> stateMachine;
    List<bool> triggered;
    List<bool> seen;  // each card's tracked flag at the last frame
    bool watching = false;

    VQ_EXPOSE(Logic, month, handlers)
};

/// The lesson's panels and the buttons that move it between them.
class UIManager : public Singleton<UIManager> {
public:
    Ref<Node> previousBtn, captureBtn, closeBtn, notification, timeController, productList, result, productSelect,
        productDetail, bottom, mission, exit, title;

    void ResetUI();
    void ShowSelectedProduct();
    void HideSelectedProduct();
    void ShowSelectedProductDetail();
    void HideSelectedProductDetail();

private:
    void start() override;

    VQ_EXPOSE(UIManager, previousBtn, captureBtn, closeBtn, notification, timeController, productList, result,
              productSelect, productDetail, bottom, mission, exit, title)
};

/// The room's two item points and the products placed at them.
class RoomManager : public Singleton<RoomManager> {
public:
    String currentProductName;
    String productType;
    Ref<Node> room;

    void Reset();
    void ToggleProduct();
    void ShowProduct();
    void HideProduct();
    // This overload makes the bare name HideProduct ambiguous, so taking its address needs a cast
    // to pick one of the two.
    void HideProduct(const String& prodType);

private:
    VQ_EXPOSE(RoomManager, currentProductName, productType, room, Reset, ToggleProduct, ShowProduct)
};

/// Opens the card of a product placed in the room.
class ProductMouseDown : public Component, public MouseHandler {
    void onMouseDown() override;

    VQ_EXPOSE(ProductMouseDown)
};

/// The products' figures and the tariff of the bill.
class EnergyManager : public Singleton<EnergyManager> {
public:
    struct ButtonToEnergy {
        String name;
        Ref<Node> button;
        int grade = 0;
        float energyMonth = 0;
        float energy = 0;
        float co2 = 0;
        float standby = 0;
        int time = 0;

        VQ_EXPOSE(ButtonToEnergy, name, button, grade, energyMonth, energy, co2, standby, time)
    };

    List<ButtonToEnergy> buttonToEnergies;
    float total = 0;
    List<int> basicRate;
    List<float> powerRate;
    List<float> powerInSummerTime;
    List<float> powerInGeneral;
    List<int> summerTime;
    int _deduction = 0;

    // Being const, this can't store its result in total; the caller has to use the returned value.
    float CalcTotalPower(int hour, const String& name) const;
    void Sum(int hour);
    void CalcPowerConsume();
    /// "{0:#,###}": no decimals, thousands separated, nothing for zero.
    static String SetFormat(int value);

private:
    // Hands back two results through basic and rate, whose types match the elements of basicRate
    // and powerRate.
    void SetBasicValue(float consumption, int& basic, float& rate) const;
    // All eight parameters are int, so swapped arguments still compile; keep to this order. The
    // last one hides the float member total inside the body.
    void SetUI(int basic, int powerAmount, int deduction, int powerSum, int vat, int fund, int rounddown, int total);

    VQ_EXPOSE(EnergyManager, buttonToEnergies, total, basicRate, powerRate, powerInSummerTime, powerInGeneral,
              summerTime, _deduction, Sum)
};

/// The product cards, the hours panel, the chart and its description.
class DravikHotfix : public Singleton<DravikHotfix> {
public:
    List<Shared<Texture>> GradeSprite;
    Ref<Node> timeController;
    Ref<Text> OneDayTimeSumEveryUpdate;
    List<Shared<Texture>> chargeBtnImg;

    static void Quit();
    void CheckNextButtonCanEnable();
    void SetHours(int hours);
    String GetPowerOneDay();
    void UpdateDayTimeSum();
    void CalcEveryUpdate();
    void CalcPowerConsume();
    void SetChartDescription(int index);
    void NextButton();

    // Returns a reference, not a copy, so a caller that keeps it sees later changes to the list.
    const List<float>& Prods() const { return prods; }
    const List<String>& ProdsPercent() const { return prodsPercent; }

private:
    void start() override;
    void update() override;
    void SetPowerValue(const Ref<Node>& card);
    void PreparePanel();
    int GetUseHour() const;
    List<float> GetAllProductValue();

    Ref<Text> OneDayTimeSum;
    List<Ref<Toggle>> timerButtons;
    // Starts with seven entries, as does prodsPercent; change both lengths together so that one
    // index stays valid in both.
    List<float> prods = {0, 0, 0, 0, 0, 0, 0};
    List<String> prodsPercent = {"", "", "", "", "", "", ""};
    bool panelShown = false;

    VQ_EXPOSE(DravikHotfix, GradeSprite, timeController, OneDayTimeSumEveryUpdate, chargeBtnImg, SetChartDescription)
};

}  // namespace vq::app::m232001086

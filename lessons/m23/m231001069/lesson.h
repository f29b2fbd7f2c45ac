#pragma once

#include "frameworks/grade3_kit/kit.h"
#include "frameworks/state_lesson/object_touch.h"
#include "frameworks/state_lesson/sound_manager.h"
#include "frameworks/state_lesson/ui_canvas.h"

namespace vq::app::m231001069 {

using grade3_kit::LockedSingleton;

/// Narrations that call back as they end, and effects.
class SoundManager : public state_lesson::SoundManager {
    VQ_EXPOSE(SoundManager)
};

/// Moves its molecule to a place in half a second.
class MoveObject : public Component {
public:
    void MoveOnce(Vec3 position);

private:
    VQ_EXPOSE(MoveObject)
};

/// The gas as molecule models, two per 10 mL: from the selection syringes through the main syringe into the vessel,
/// and what the reaction leaves there.
class MoleManager : public LockedSingleton<MoleManager> {
public:
    Ref<Node> BomberPosition, BoomPosition;
    List<Ref<Node>> _H2List, _O2List, _H2OList, _syringeH2List, _syringeO2List;

    void InitAll();
    void Reset();
    void SetH2Count(int count) { moveCountH2 = count; }
    void SetO2Count(int count) { moveCountO2 = count; }
    void SetH2OCount(int count) { moveCountH2O = count; }
    void Move_H2(int idx) { moveIntoSyringe(_syringeH2List, idx, moveCountH2, "H2"); }
    void Move_O2(int idx) { moveIntoSyringe(_syringeO2List, idx, moveCountO2, "O2"); }
    void SetH2Position();
    void SetO2Position();
    void Move_SyringeToBomberH2() { moveToInlet(_H2List, moveCountH2, "H2"); }
    void Move_SyringeToBomberO2() { moveToInlet(_O2List, moveCountO2, "O2"); }
    void SetH2BomberPosition();
    void SetO2BomberPosition();
    void HideAll();
    void SetBoomResultPosition(int H2Gage, int O2Gage);
    bool GetQuizResult(const String& answer, int H2Gage, int O2Gage) const;
    String GetQuizResultData() const;

    int waterCount() const { return moveCountH2O; }

private:
    struct Outcome {
        int water, hydrogen, oxygen;
    };
    /// The molecules after 2 H2 + O2 → 2 H2O; none for a pair outside the nine offered.
    static std::optional<Outcome> outcomeOf(int H2Gage, int O2Gage);

    void moveIntoSyringe(const List<Ref<Node>>& molecules, int idx, int count, const char* gas);
    void moveToInlet(const List<Ref<Node>>& molecules, int count, const char* gas);
    void startIdle(const Ref<Node>& molecule, int number, float delay, int type);
    static void placeAt(const Ref<Node>& molecule, Vec3 position);
    static void shuffle(List<Vec3>& places);

    List<Ref<Node>> _BomberList, _BoomResultList;
    List<Vec3> _BomberPostionList, _BoomResultPostionList;
    Map<int, List<Vec3>> _syringePath;
    int moveCountH2 = 0, moveCountO2 = 0, moveCountH2O = 0;

    VQ_EXPOSE(MoleManager, BomberPosition, BoomPosition, _H2List, _O2List, _H2OList, _syringeH2List, _syringeO2List)
};

/// A syringe's plunger: its height shows the volume drawn in.
class SyringeControl : public Component {
public:
    static constexpr float DEFAULT_POSITION = 3.173f;

    void Reset();
    void SetGageAnim(int gage, Callback<> callback);
    void SetGage(int gage);
    void PlayInjectInto();

private:
    void wake() override { Reset(); }
    void moveTo(float height);

    float syringePosition = DEFAULT_POSITION;
    Callback<> finishCallback;

    VQ_EXPOSE(SyringeControl)
};

/// The vessel's spring, shorter by 12 per 10 mL of gas.
class SpringControl : public Component {
public:
    static constexpr float DEFAULT_SCALE = 131;
    float MINUS_SCALE = 12;

    void Reset();
    void SetGage(int gage);
    void PlayBoom(int H2Gage, int O2Gage);

private:
    void wake() override { Reset(); }
    void scaleTo(float length, float seconds, Callback<> then = {});

    float springScale = DEFAULT_SCALE;
    int H2Gage = 0, O2Gage = 0;

    VQ_EXPOSE(SpringControl, MINUS_SCALE)
};

/// The nine ratios of the result table, judged once they are all filled while checking is on.
class ResultInputControl : public Component {
public:
    List<Ref<InputField>> InputFields;

    void Reset();
    void SetCheckEnable() { isInputCheck = true; }
    void ReCheck();
    void SetDisableInput();

private:
    void wake() override;
    void OnInput(String text);

    bool isInputCheck = false;
    bool IsInputComplete = false;

    VQ_EXPOSE(ResultInputControl, InputFields)
};

/// Shows and hides lists of objects as it is itself shown and hidden.
class OnEnableDisables : public Component {
public:
    List<Ref<Node>> WhenShown_enables, WhenShown_disables, OnDisable_enables, OnDisable_disables;

private:
    void onEnable() override;
    void onDisable() override;

    VQ_EXPOSE(OnEnableDisables, WhenShown_enables, WhenShown_disables, OnDisable_enables, OnDisable_disables)
};

/// The vessel's piston: it slides to the place of the gas volume, jolts when fired and settles to what is left.
class ChamberControl : public Component {
public:
    float DEFAULT_POSITION = 0.126f;
    float PLUS_GAGE = 0.322f;
    float firstGage = 0.518f;  ///< the place of 10 mL
    float y = 0.598f;

    void Reset();
    void SetGage(int gage);
    void PlayBoom(int h, int o);
    float position() const { return chamberPosition; }

private:
    void wake() override { Reset(); }
    void moveTo(float x, float seconds, Callback<> then = {});
    void BoomComplete();

    float chamberPosition = 0;
    int H2Gage = 0, O2Gage = 0;

    VQ_EXPOSE(ChamberControl, DEFAULT_POSITION, PLUS_GAGE, firstGage, y)
};

/// The vessel's body, the piston's design with its own measures.
class ChamberBodyControl : public ChamberControl {
public:
    ChamberBodyControl() {
        DEFAULT_POSITION = 0.28f;
        PLUS_GAGE = 0.1f;
        firstGage = 0.38f;
        y = 0.6f;
    }

private:
    VQ_EXPOSE(ChamberBodyControl)
};

/// The stop-cock between the syringe and the vessel.
class CockControl : public Component {
public:
    static constexpr float DEFAULT_ROTATION = 90;  ///< the closed cock's turn about x

    void Reset();
    void OpenCock();
    void CloseCock();
    bool isOpened() const { return isOpen; }

private:
    void wake() override { Reset(); }

    bool isOpen = false;

    VQ_EXPOSE(CockControl)
};

/// A 3D button picked by a ray from the touch: it glows while armed and disarms itself on its first press.
class TouchButtonControl : public Component {
public:
    void SetButtonEnable(bool on) { isButtonEnabled = on; }
    bool isArmed() const { return isButtonEnabled; }
    void RunGlow();
    void StopGlow();
    void Reset() { isButtonEnabled = false; }

protected:
    virtual Ref<Node> glowing() { return node(); }
    virtual const char* hitName() const = 0;
    virtual Color glowColor() const = 0;
    virtual void OnPressed() = 0;
    /// The object whose collider the touch hits when it bears the button's hit name.
    Ref<Node> ReturnClickedObject() const;

    bool isButtonEnabled = false;

private:
    void update() override;

    bool isGlowEffect = false;
    Color originColor;
};

/// The touch target on a main syringe: it injects that syringe's gas.
class InjectButtonControl : public TouchButtonControl {
public:
    int type = 0;  ///< 0 glows white, else red

private:
    void wake() override { parentName = node().parent()->name(); }
    const char* hitName() const override { return "Syringe_Body"; }
    Color glowColor() const override { return type == 0 ? Color(1, 1, 1, 1) : Color(1, 0, 0, 1); }
    void OnPressed() override;

    String parentName;

    VQ_EXPOSE(InjectButtonControl, type)
};

/// The fire button: pushed in, then the explosion.
class FireButtonControl : public TouchButtonControl {
private:
    void wake() override { objBody = node().findDescendant("Fire_Body"); }
    Ref<Node> glowing() override { return objBody; }
    const char* hitName() const override { return "Btn_Fire"; }
    Color glowColor() const override { return Color(1, 0, 0, 1); }
    void OnPressed() override;
    Routine PlayPush();

    Ref<Node> objBody;

    VQ_EXPOSE(FireButtonControl)
};

/// Conducts the apparatus within a round: fills, injections, quiz, fire and result.
class GameObjectHandler : public LockedSingleton<GameObjectHandler> {
public:
    Ref<SoundManager> soundManger;
    Ref<ChamberControl> chamber;
    Ref<ChamberBodyControl> chamberBody;
    Ref<SpringControl> spring;
    Ref<CockControl> cock;
    Ref<SyringeControl> main_syringeHydrogen, main_syringeOxyzen, select_syringeLeft, select_syringeRight;
    Ref<InjectButtonControl> btn_syringeH2, btn_syringeO2;
    Ref<FireButtonControl> btn_fire;
    Ref<Particles> fireEffect;
    Ref<Node> ui_chargeH2, ui_chargeO2, ui_result, ui_guide1, ui_quiz, ui_quiz_result;
    Ref<Text> chargeH2_text, chargeO2_text, result_text, quiz_result_text;
    Ref<Button> btn_quizH2, btn_quizO2, btn_quizNot, btn_quiz_confirm;

    void SetLeftSyringeGage(int volume, Callback<> callback);
    void SetRightSyringeGage(int volume, Callback<> callback);
    void ShowMainSyringeHydrogen(int volume);
    void SetMainSyringeOxyzen(int volume) { syringeGageO2 = volume; }
    void PlayInjectIntoH2();
    void PlayInjectIntoO2();
    void PlayBoom();
    void Reset();
    void View_ResultSmall(bool on) { ui_result->setActive(on); }
    void StartProject() { soundManger->PlaySound("Sound_NA_AR", {}); }

private:
    void ShowGuide1();
    void HideGuide1();
    void PlayInjectIntoBomberH2();
    void OnH2InjectIntoFinished();
    void ShowMainSyringeOxyzen();
    void PlayInjectIntoBomberO2();
    void OnO2InjectIntoFinished();
    void SetFireEffectPosition();
    void PlayQuiz();
    void SetQuizButton(bool on);
    void OnQuizAnswer(const String& answer);
    void OnQuizButtonH2() { OnQuizAnswer("H2"); }
    void OnQuizButtonO2() { OnQuizAnswer("O2"); }
    void OnQuizButtonNot() { OnQuizAnswer("Not"); }
    void OnQuizConfirm();
    void FireButtonEnable();
    void OnBooComplete();
    static void setSyringeShown(const Ref<SyringeControl>& syringe, bool shown);
    /// Piston, body and spring to the volume of gas in the vessel.
    void setVesselGage(int gage);

    int syringeGageH2 = 0, syringeGageO2 = 0, sumGage = 0;

    VQ_EXPOSE(GameObjectHandler, soundManger, chamber, chamberBody, spring, cock, main_syringeHydrogen,
              main_syringeOxyzen, select_syringeLeft, select_syringeRight, btn_syringeH2, btn_syringeO2, btn_fire,
              fireEffect, ui_chargeH2, ui_chargeO2, ui_result, ui_guide1, ui_quiz, ui_quiz_result, chargeH2_text,
              chargeO2_text, result_text, quiz_result_text, btn_quizH2, btn_quizO2, btn_quizNot, btn_quiz_confirm,
              PlayInjectIntoBomberH2, OnH2InjectIntoFinished, ShowMainSyringeOxyzen, PlayInjectIntoBomberO2,
              OnO2InjectIntoFinished, PlayQuiz, OnBooComplete)
};

/// The lesson's flow: title, marker, three rounds of choosing the volumes and firing, and the ratio table.
class ContentMain : public LockedSingleton<ContentMain> {
public:
    Ref<Node> mainObject, ui_obj_title, ui_obj_arNotification, ui_obj_topPanel, ui_obj_btn_close,
        ui_obj_btn_screenCapture, ui_obj_btn_previous, ui_obj_exitPanel, ui_obj_canvasRules, ui_obj_popupResult_Final,
        ui_obj_popupResult_Input, ui_obj_popupDescription, ui_obj_Popup_Result_Quiz_Success,
        ui_obj_Popup_Result_Quiz_Fail, ui_obj_selectH2, ui_obj_selectO2, ui_obj_btn_restart, obj_bomber,
        firePressButton;
    Ref<Text> oxyzen_rule_text, hydrogen_rule_text;
    List<Ref<Node>> oxyzen_ruleLines, hydrogen_ruleLines;
    List<Ref<Button>> oxyzen_buttons, hydrogen_buttons;
    List<String> animator_parameters;
    List<Ref<Text>> hydrogen_input_text, oxyzen_input_text, h2o_input_text, hydrogen__mix_text, oxyzen_mix_text,
        h2o_mix_text, gas_rest_text;
    List<Ref<Node>> round_icon_on, round_icon_off;
    Ref<PictureTargetController> imageTargetController;
    Ref<Node> imageTarget;
    Ref<ResultInputControl> resultInputControl;

    void AR_Start();
    void Animator_Hydrogen_Set(int index);
    void Animator_Oxyzen_Set(int index);
    void RoundConfirm();
    void InputConfirm() { ui_obj_popupResult_Input->hide(); }
    void CompleteMission();
    void FailMission();
    void ResetProject();
    void ApplicationExit() { state_lesson::ExitController::Instance()->ApplicationExit(); }

    int currentRound() const { return round; }

private:
    void start() override;
    Routine Co_ArFocusing();
    void OffAllObject();
    void ActiveSystemMenu();
    void ActiveMainObj();
    void StartPopup();
    void RoundIconOn(int which);
    void FlaskInit();
    void Play_SelectH2();
    void Gas_H2ChargeFinished();
    void Play_SelectO2();
    void Gas_O2ChargeFinished();
    void Step_Fire();
    void Flask_Fire();
    void ResetRound();
    /// The volume that a button's text names, 0 for none; a 10, 20 or 30 mL choice stays on show.
    int choose(int index, const char* gas, Ref<Text> ruleText, const List<Ref<Node>>& rules,
               const List<Ref<Button>>& buttons);
    static SoundManager& sound();

    int oxyzen_input = 0, hydrogen_input = 0, vapor_output = 0, oxyzen_mix = 0, hydrogen_mix = 0;
    int round = 0;

    VQ_EXPOSE(ContentMain, mainObject, ui_obj_title, ui_obj_arNotification, ui_obj_topPanel, ui_obj_btn_close,
              ui_obj_btn_screenCapture, ui_obj_btn_previous, ui_obj_exitPanel, ui_obj_canvasRules,
              ui_obj_popupResult_Final, ui_obj_popupResult_Input, ui_obj_popupDescription,
              ui_obj_Popup_Result_Quiz_Success, ui_obj_Popup_Result_Quiz_Fail, ui_obj_selectH2, ui_obj_selectO2,
              ui_obj_btn_restart, obj_bomber, firePressButton, oxyzen_rule_text, hydrogen_rule_text, oxyzen_ruleLines,
              hydrogen_ruleLines, oxyzen_buttons, hydrogen_buttons, animator_parameters, hydrogen_input_text,
              oxyzen_input_text, h2o_input_text, hydrogen__mix_text, oxyzen_mix_text, h2o_mix_text, gas_rest_text,
              round_icon_on, round_icon_off, imageTargetController, imageTarget, resultInputControl, AR_Start,
              Animator_Hydrogen_Set, Animator_Oxyzen_Set, RoundConfirm, InputConfirm, CompleteMission, FailMission,
              ResetProject, ApplicationExit)
};

}  // namespace vq::app::m231001069

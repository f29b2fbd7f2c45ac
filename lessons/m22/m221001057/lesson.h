#pragma once

#include "frameworks/program_kit/holders.h"
#include "frameworks/program_kit/narration.h"
#include "frameworks/program_kit/videos.h"
#include "lessons/m22/m221001057/wiring.h"

namespace vq::app::m221001057 {

using program_kit::Frax_AssetBundleManger;
using program_kit::Frax_Naration;
using program_kit::Frax_VideoHellper;

class Frax_ElectricQuizManager;
class Frax_TipBtnMove;
class Frax_ObjPanalManager;

/// The lesson's story on the bench: the opening, the ammeter and the voltmeter with their scales, the quiz and the
/// end, the five viewpoints, restart and exit.
class Frax_EventManager : public Component {
public:
    int nowStepNum = 0;  ///< 0 the experiment, 1 the quiz
    Ref<Frax_ElectricQuizManager> quizManager;
    Ref<Frax_ElectricFlowManager> flowManager;
    Ref<Frax_ElectricObj_Power> power;
    Ref<Frax_Naration> narSound;
    Ref<Frax_TipBtnMove> tipManager;
    Ref<Frax_ObjPanalManager> panalManager;
    List<Ref<Frax_ElectricObj>> electricObjsArr;  ///< 1 the ammeter, 2 the voltmeter
    List<Ref<Node>> stepBoard_0, stepBoard_1, stepBoard_2, stepQuizBoard, endPopUp, objArr;
    Ref<Node> eventPanal, amPlusBtn, voltPlusBtn, rightMark, wrongMark;
    Ref<Node> zoomBack, wireBack;  ///< the ways back from the meters' and the wire's close views
    List<Ref<Node>> zoomHides;     ///< put away while a meter is seen close, where they would stand over its boards
    Tween moveCameraSequence;
    Ref<Node> player;
    Ref<Node> mainViewPoint, amViewPoint, voltViewPoint, WireViewPoint;
    List<Ref<Frax_ElecticObjAnchor>> anchorArr;
    List<Ref<Node>> amTutoStartBoard, fillImgArr, fillImgArr_2;
    Ref<Text> changeText;
    List<Ref<Node>> VolttutoStartBoard, fillImgArr_Volt, fillImgArr_Volt_2;
    Ref<Text> changeText_Volt;
    List<Ref<Node>> objPanalBtnArr, detectmaArr, checkWireArr;
    Ref<Image> fadeImg;
    bool tutoTriger_0 = false, tutoTriger_1 = false, tutoTriger_Am = false, tutoTriger_volt = false;
    Ref<Frax_AssetBundleManger> assetBundleManager;
    String _sceneName = "m221001057_Play";
    Shared<Package> assetBundle;

    void Func_StartAmEvent();
    void Func_AmPlusOn() { amPlusBtn->show(); }
    void Func_VoltPlusOn() { voltPlusBtn->show(); }
    void Btn_StartAmEvent();
    void Btn_StartVoltEvent();
    void Btn_MoveCamera_Main();
    void Btn_MoveCamera_Am();
    void Btn_MoveCamera_Volt();
    void Btn_MoveCamera_Wire();
    void Btn_MoveCamera_Main_forWire();
    void Btn_ResetWire();
    void Func_ClearEventUi();
    void Func_ShowEventUi();
    void Func_Step_1();
    void Func_Step_2();
    void Func_Resetart();
    void Func_Exit() { Func_SeeanRestart(); }
    void Func_StartOP();
    void Func_StartQuiz();
    void Func_EndEvent() { run(Co_EndEvent()); }
    void Func_wrongEvent() { run(Co_WrongEvent()); }
    void Func_NextStepSet(int _stepNum) { nowStepNum = _stepNum; }
    /// Stops the opening's or the quiz's boards where they are and puts them away, for a step that takes their place.
    void endBoards();
    /// Puts away the tip's video and its close button if they are up: a step or a card that takes their place would
    /// otherwise stand over them.
    void closeTip();
    Routine Co_EndEvent();
    Routine Co_WrongEvent();

    /// The ammeter's and the voltmeter's scale sentences for a range terminal; empty for another.
    static String amRangeText(int range);
    static String voltRangeText(int range);

private:
    void wake() override;
    void start() override;
    void Func_AmPlusEvent(int _capNum);
    void Func_VoltPlusEvent(int _capNum);
    void Func_StartVoltEvent();
    void Func_ObjReset();
    void Func_ResetFillIng_2();
    void Func_SeeanRestart();
    void moveCamera(const Ref<Node>& viewPoint);
    /// Back at once to the bench seen whole, out of any close view, its scale boards and ways back put away: a step
    /// started again begins from its own view.
    void backToBench();
    /// A meter's close view: its highlight when the power is on, and its zoom button away for a moment; an open tip
    /// closes.
    void zoomOnto(const Ref<Node>& viewPoint, const Ref<Node>& button, const List<Ref<Node>>& highlights, int range);
    /// How a meter's scale is explained.
    struct ScaleLesson {
        List<Ref<Node>> highlights, boards;
        Ref<Text> text;
        String (*sentence)(int range);
        int narration;
        float seconds;
        bool narrationFirst;
    };
    void input(bool on);
    Routine Co_OPEvent();
    Routine Co_AmEvent();
    Routine Co_ScaleEvent(ScaleLesson lesson, int range);
    Routine Co_VoltEvent();
    Routine Co_StartQuizPhase();
    Routine Co_StartQuiz();
    Routine Co_HideAWhile(Ref<Node> button);
    Routine co_SceneChanged();

    RoutineHandle boards_;  ///< the opening's or the quiz's boards, one after the other
    RoutineHandle scale_;   ///< a meter's scale explained in its close view

    VQ_EXPOSE(Frax_EventManager, nowStepNum, quizManager, flowManager, power, narSound, tipManager, panalManager,
              electricObjsArr, stepBoard_0, stepBoard_1, stepBoard_2, stepQuizBoard, endPopUp, objArr, eventPanal,
              amPlusBtn, voltPlusBtn, rightMark, wrongMark, zoomBack, wireBack, zoomHides, player, mainViewPoint,
              amViewPoint, voltViewPoint, WireViewPoint, anchorArr, amTutoStartBoard, fillImgArr, fillImgArr_2,
              changeText, VolttutoStartBoard, fillImgArr_Volt, fillImgArr_Volt_2, changeText_Volt, objPanalBtnArr,
              detectmaArr, checkWireArr, fadeImg, _sceneName, Btn_StartAmEvent, Btn_StartVoltEvent, Btn_MoveCamera_Main,
              Btn_MoveCamera_Am, Btn_MoveCamera_Volt, Btn_MoveCamera_Wire, Btn_MoveCamera_Main_forWire, Btn_ResetWire,
              Func_Step_1, Func_Step_2, Func_Resetart, Func_Exit, Func_StartOP, Func_StartQuiz, Func_EndEvent,
              Func_wrongEvent, Func_NextStepSet)
};

/// The quiz: read the current or the voltage of the rebuilt circuit at 6 V.
class Frax_ElectricQuizManager : public Component {
public:
    Ref<Frax_EventManager> eventManager;
    Ref<Frax_ElectricObj_Power> power;
    Ref<Node> voltageObj;
    int quizNum = 0;  ///< 0 the current, 1 the voltage
    Ref<Node> quizPop;
    List<Ref<Node>> quizPanal, whyObj;
    Ref<Text> quizText;
    Ref<Button> quizAnswerBtn;

    void Func_SetQuiz();
    void Func_ReSetWhyObj();
    void Func_UnsetAnswerBtn();
    void Btn_ShowQuizPop();
    void Btn_ReturnExperiment();
    void Btn_ShowRightEvent();
    void Btn_ShowWrongEvent();

private:
    void Func_SetQuizPanal();
    void Func_QuizTextSet();
    void Func_SetWhyObj();
    void Func_SetAnswerBtn();
    void answerButton(bool on);

    VQ_EXPOSE(Frax_ElectricQuizManager, eventManager, power, voltageObj, quizPop, quizPanal, whyObj, quizText,
              quizAnswerBtn, Btn_ShowQuizPop, Btn_ReturnExperiment, Btn_ShowRightEvent, Btn_ShowWrongEvent)
};

/// The tip: a tutorial video with captions that loop, about wiring first and, once the bulb has lit, about series
/// and parallel connection.
class Frax_TipBtnMove : public Component {
public:
    bool isShowIng = false;
    bool step_2 = false;
    Ref<Frax_VideoHellper> videoHellper;
    Ref<VideoPlayer> video;
    Ref<Text> text;
    Ref<Node> textBar;

    void Func_ShowTuto(bool _triger);

private:
    Routine WaitPrep();
    Routine Co_ShowText();
    Routine Co_ShowText_2();
    void caption(const String& line);

    RoutineHandle captions_;

    VQ_EXPOSE(Frax_TipBtnMove, videoHellper, video, text, textBar, Func_ShowTuto)
};

/// The panel whose buttons put the elements on the bench and take them away.
class Frax_ObjPanalManager : public Component {
public:
    List<Ref<Node>> electricObjArr;
    List<Shared<Texture>> offImgArr, onIngArr;
    List<Ref<Image>> targetImgArr;
    Ref<Frax_EventManager> eventManager;
    List<bool> isOnTirger;
    bool isOnce = false;

    void Btn_Panal(int _objNum);
    void resetBtnImg();

private:
    void start() override;
    Routine co_t();

    VQ_EXPOSE(Frax_ObjPanalManager, electricObjArr, offImgArr, onIngArr, targetImgArr, eventManager, Btn_Panal)
};

/// A fill that grows to its amount once enabled.
class Frax_FillImg : public Component {
public:
    Ref<Image> targetImage;
    float fillValue = 0.5f;
    float filltime = 1;
    bool isEnd = false;
    RoutineHandle coFillPower;

    void Func_ResetImage();

private:
    void onEnable() override;
    Routine coFill();

    VQ_EXPOSE(Frax_FillImg, targetImage, fillValue, filltime, Func_ResetImage)
};

/// A hint that blinks between two pictures until it is stopped.
class Frax_IntendClick : public Component {
public:
    List<Shared<Texture>> clickSprite;
    float clickTime = 1;
    RoutineHandle coIntendClick;
    Ref<Image> _image;
    bool triger = true;
    Shared<Texture> a;
    Ref<Node> enterImg;

    void Func_stop();

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;
    Routine coBlink();

    VQ_EXPOSE(Frax_IntendClick, clickSprite, clickTime, enterImg, Func_stop)
};

/// A button that swells and shrinks for ever.
class Frax_BoingBtn : public Component {
public:
    float clickTime = 1;
    float btnScale = 1.1f;

private:
    void onEnable() override;

    Tween pulse_;

    VQ_EXPOSE(Frax_BoingBtn, clickTime, btnScale)
};

/// A sound that a button or an animation event can start.
class aaa : public Component {
public:
    Ref<AudioSource> aa;

    void a() { aa->play(); }

    VQ_EXPOSE(aaa, aa, a)
};

}  // namespace vq::app::m221001057

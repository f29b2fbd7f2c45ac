#pragma once

#include "frameworks/program_kit/narration.h"
#include "lessons/m21/m212001054/classroom.h"
#include "lessons/m21/m212001054/molecules.h"

namespace vq::app::m212001054 {

class Frax_ContentsQuiz;

/// The play scene's flow: the classroom, the three molecule views with their property guides, the quiz and the end.
class Frax_MaterialChange : public Component {
public:
    using D_SetInteract = Callback<bool>;

    Ref<program_kit::Frax_Naration> naration;
    Ref<Node> map;
    Ref<Node> playerMolecularPos;
    Ref<Frax_MolecularSolid> solid;
    Ref<Frax_MolecularLiquid> liquid;
    Ref<Frax_MolecularAir> air;
    List<Shared<Material>> interactMaterialList;
    List<Ref<Node>> molecularArr;  ///< solid, liquid, air, more liquid, more air, the solid's movement
    Event<bool> Dele_SetInteraction;
    Ref<Node> canvas_Contents;
    Ref<Node> fade;
    Ref<Frax_ContentsQuiz> quiz;
    List<Ref<Node>> nameTagArr;
    List<Ref<Node>> answerCheckUIArr;  ///< correct, wrong
    List<Ref<Frax_ButtonEffect>> materialButton;
    Ref<Node> startGuide;
    List<Ref<Node>> solidGuide, liquidGuide, airGuide;  ///< the menu, then the panels of properties 1 to 6
    List<Ref<Node>> quizGuide;                          ///< the quiz, the comparison
    Ref<Node> endGuide;
    float effectTime = 0.4f;  ///< seconds of the panels' tweens and the push-in
    List<bool> isEnd = List<bool>::filled(3);
    List<bool> isClick = List<bool>::filled(3);

    void Func_StartContents();
    void Func_SetNameTag(bool _isOn);
    void Func_SetCanvasPos();
    void Func_SolidStart();
    void Func_LiquidStart();
    void Func_AirStart();
    void Func_ChangeMap(bool _isClassroom);
    void Func_GuideSolid(int _num) { guide(0, _num); }
    void Func_GuideLiquid(int _num) { guide(1, _num); }
    void Func_GuideAir(int _num) { guide(2, _num); }
    void Func_ResetContents(int _closeNum) { run(coClose(_closeNum)); }
    void Func_CorrectQuiz();
    void Button_ArrowClick(int _num);
    void Button_AnswerCheck();
    void Button_Comparison();
    void Button_BackQuiz();
    void Button_Replay();

private:
    void wake() override { fade->show(); }
    void start() override;
    Routine coOpening();
    void startState(int state);
    void guide(int state, int number);
    Routine coGuide(int state, int number);
    Routine coClose(int number);
    Routine coReplay();
    List<Ref<Node>>& guides(int state);

    VQ_EXPOSE(Frax_MaterialChange, naration, map, playerMolecularPos, solid, liquid, air, interactMaterialList,
              molecularArr, canvas_Contents, fade, quiz, nameTagArr, answerCheckUIArr, materialButton, startGuide,
              solidGuide, liquidGuide, airGuide, quizGuide, endGuide, effectTime, Func_StartContents, Func_SetNameTag,
              Func_SetCanvasPos, Func_SolidStart, Func_LiquidStart, Func_AirStart, Func_ChangeMap, Func_GuideSolid,
              Func_GuideLiquid, Func_GuideAir, Func_ResetContents, Func_CorrectQuiz, Button_ArrowClick,
              Button_AnswerCheck, Button_Comparison, Button_BackQuiz, Button_Replay)
};

/// A gaze button of the play scene: a completed dwell makes one manager call, by `index`; a number that the call
/// needs is in the button's name, in parentheses.
class Frax_ButtonEvent : public Component, public program_kit::Frax_IObjectEvent {
public:
    Ref<Frax_MaterialChange> materialChange;
    float index = 0;

    void Func_GazeInteraction() override;
    /// The number between the parentheses of the name; empty when there is none.
    static std::optional<int> numberIn(const String& name);

    VQ_EXPOSE(Frax_ButtonEvent, materialChange, index)
};

}  // namespace vq::app::m212001054

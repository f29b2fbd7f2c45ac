#pragma once

#include "lessons/m21/m210002061/civil_trial.h"

namespace vq::app::m210002061 {

/// Whose progress a counsel's step keeps in the civil trial's shared state.
enum class Counsel { Prosecutor, Lawyer };

/// The shared state of one counsel's course.
struct CounselState {
    int& sceneIndex;
    List<bool>& opinion;
    List<int>& selectChoice;
    int& result;

    static CounselState of(Counsel counsel);
};

/// The choice of a counsel's opening statement: a wrong one is turned back, and the choice comes again without it.
class OpinionChoice : public Component {
public:
    Counsel counsel = Counsel::Prosecutor;
    int clip = 2;
    String next;  ///< the step that speaks the chosen statement
    List<Ref<Node>> checkList;

    void ClickChk_Btn(int index);

private:
    void onEnable() override;

    VQ_EXPOSE(OpinionChoice, counsel, clip, next, checkList, ClickChk_Btn)
};

/// The choice between the two ways of questioning a witness; `witness` 0 or 1 is the entry of the choices it sets.
class QuestionChoice : public Component {
public:
    Counsel counsel = Counsel::Prosecutor;
    int witness = 0;
    int clip = 16;
    List<String> variants;  ///< the step of variant 1, then that of variant 2

    void Click_Check(int index);

private:
    void onEnable() override;

    VQ_EXPOSE(QuestionChoice, counsel, witness, clip, variants, Click_Check)
};

/// The moderator's summary of what the counsel's choices proved. It moves on by itself when its clips end.
class ProofSummary : public Component {
public:
    Counsel counsel = Counsel::Prosecutor;
    String course;
    int clip = 78;
    String next;
    Ref<Text> role, dialog;
    int dialogIndex = 0;
    Ref<Node> dialogBox, insertBox, case1, case2, case3, case4;

    void Click_Next();
    void GoNext();

private:
    void onEnable() override;
    const ProofRow* row() const;

    VQ_EXPOSE(ProofSummary, counsel, course, clip, next, role, dialog, dialogBox, insertBox, case1, case2, case3, case4,
              Click_Next, GoNext)
};

/// A counsel's judgment: the verdict of the outcome that the proof summary set.
class CounselResult : public Component {
public:
    Counsel counsel = Counsel::Prosecutor;
    String course;
    int openingClip = 83, closingClip = 88;
    String next;
    Ref<Node> result_Img, prev_result, dialogBox;
    Ref<Text> resultTxt, role, dialog;
    int dialogIndex = 0;

    void Click_Next();
    void Click_Result();

private:
    void onEnable() override;
    void leave();

    VQ_EXPOSE(CounselResult, counsel, course, openingClip, closingClip, next, result_Img, prev_result, dialogBox,
              resultTxt, role, dialog, Click_Next, Click_Result)
};

}  // namespace vq::app::m210002061

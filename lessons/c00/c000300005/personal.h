/*
 * Declares a manager for each of the lesson's two scenes and two small components whose methods
 * are called from animation clips. The managers' Ref fields hold the nodes, buttons and animators
 * that the routines drive, while the public click methods mostly just hand a private coroutine to
 * run(). Numbered buttons share one routine that takes the style's number, counted from 1.
 * VQ_EXPOSE lists members by name, so a renamed field or method has to be renamed there as well.
 */
#pragma once

#include "frameworks/future_tech/gaze.h"
#include "frameworks/future_tech/scene_manager.h"
#include "frameworks/future_tech/score_board.h"

/// The personal-service lesson: two customers served with their data, each shown styles until one matches.
namespace vq::app::c000300005 {

using namespace future_tech;

/// Scene 3: the first customer's data, its scan and analysis, and three styles matched against it.
class c000300005_Personal3Manager : public FutureSceneManager {
public:
    Ref<Node> scoreCanvas;
    Ref<Text> scoreText;
    // Opened in this order as the scene goes on. customer1BigDataCompleted is closed when a style
    // is chosen and comes back after a failed match.
    Ref<Node> customer1InfoIcon, customer1Info, customer1BigDataBtn, customer1BigData, customer1BigDataCompleted;
    // In each pair the first panel is open while the match is awaited, and the second replaces it
    // to show the result.
    Ref<Node> customer1BigData1Info, customer1BigData1InfoCompleted;
    Ref<Node> customer1BigData2Info, customer1BigData2InfoCompleted;
    Ref<Node> customer1BigData3Info, customer1BigData3InfoCompleted;
    Ref<Node> missionCanvas;
    // Armed one at a time: the first by AnalysisBtn_C, the others by failedMatch().
    Ref<RayButton> style1Btn, style2Btn, style3Btn;
    // character1_Scan takes the place of character1 during the scan; character2 to character4 are
    // the figures for styles 1 to 3.
    Ref<Node> character1, character1_Scan, character2, character3, character4;
    Ref<Animator> character1Anim, character4Anim;

    void IconClick() { run(IconClick_C()); }
    void Customer1InfoOkClick() { run(Customer1InfoOkClick_C()); }
    void BigDataBtnClick() { run(BigDataBtnClick_C()); }
    void AnalysisBtn() { run(AnalysisBtn_C()); }
    void Style1Btn() { run(style(1)); }
    void Style2Btn() { run(style(2)); }
    void Style3Btn() { run(style(3)); }
    // Matches 1 and 2 share the failing routine. The third has its own because it ends the scene.
    void Matching1Btn() { run(failedMatch(1)); }
    void Matching2Btn() { run(failedMatch(2)); }
    void Matching3Btn() { run(Matching3Btn_C()); }
    // Passes this scene's text along with the points, as each scene has its own text for the
    // shared score.
    void AddScore(int score) { addScene3Score(score, scoreText); }

private:
    Routine startRoutine() override { return PersonalScene3Start(); }
    Routine PersonalScene3Start();
    Routine IconClick_C();
    Routine Customer1InfoOkClick_C();
    Routine BigDataBtnClick_C();
    Routine AnalysisBtn_C();
    // n must be 1 to 3, as it indexes arrays without a check.
    Routine style(int n);
    // n is 1 or 2; anything other than 1 is handled as 2.
    Routine failedMatch(int n);
    Routine Matching3Btn_C();

    VQ_EXPOSE(c000300005_Personal3Manager, scoreCanvas, scoreText, customer1InfoIcon, customer1Info,
              customer1BigDataBtn, customer1BigData, customer1BigDataCompleted, customer1BigData1Info,
              customer1BigData1InfoCompleted, customer1BigData2Info, customer1BigData2InfoCompleted,
              customer1BigData3Info, customer1BigData3InfoCompleted, missionCanvas, style1Btn, style2Btn, style3Btn,
              character1, character1_Scan, character2, character3, character4, character1Anim, character4Anim,
              IconClick, Customer1InfoOkClick, BigDataBtnClick, AnalysisBtn, Style1Btn, Style2Btn, Style3Btn,
              Matching1Btn, Matching2Btn, Matching3Btn, AddScore)
};

/// Holds the customer's figure where its clip calls `Frame1`.
class c000300005_Personal3Anim1 : public Component {
public:
    Ref<Animator> animator;

    // Speed 0 freezes the pose without leaving the clip, so setting the speed back to 1 continues
    // from the same frame.
    void Frame1() { animator->speed = 0; }

    VQ_EXPOSE(c000300005_Personal3Anim1, animator, Frame1)
};

/// Scene 4: the second customer, three styles tried in interviews, the closing film and the board.
class c000300005_Personal4Manager : public FutureSceneManager {
public:
    Ref<Node> scoreCanvas;
    Ref<Text> scoreText;
    // update() decides on sightCanvas at each call, so showing or hiding it elsewhere does not
    // last unless hintDone is set.
    Ref<Node> sightCanvas, videoCanvas, infoIcon, customer2Info, customer2BigDataBtn, customer2BigDataCompletedBtn,
        customer2BigDataCompleted, customer2InterviewBtn, rightImage, wrongImage, missionClear;
    Ref<RayButton> style1Btn, style2Btn, style3Btn;
    // character1 gives way to character2 before the data is gathered; character3 to character5 are
    // the figures for styles 1 to 3.
    Ref<Node> character1, character2, character3, character4, character5;
    Ref<Animator> character1Anim, character2Anim, character3Anim, character4Anim, character5Anim;
    Ref<ScoreBoard> board;
    // Moved on by wrongStyle() alone, to 1 and then to 2, and read by Personal4InterviewBtn.
    int stage = 0;  ///< the style whose interview comes next, from 0

    void IconClick() { run(IconClick_C()); }
    void Customer1InfoOkClick() { run(Customer1InfoOkClick_C()); }
    void BigDataBtnClick() { run(BigDataBtnClick_C()); }
    void BigDataCompletedBtnClick() { run(BigDataCompletedBtnClick_C()); }
    void Style1Btn() { run(style(1)); }
    void Style2Btn() { run(style(2)); }
    void Style3Btn() { run(style(3)); }
    // Called from a clip through c000300005_Personal4Anim and not from a button, like the other
    // Completed methods below.
    void Anim2Completed();
    void Personal4InterviewBtn();
    // The number is the figure's and not the style's: character3 wears style 1 and character4
    // style 2, both wrong, while character5 wears the right one.
    void Anim3Completed() { run(wrongStyle(1)); }
    void Anim4Completed() { run(wrongStyle(2)); }
    void Anim5Completed() { run(Anim5Completed_C()); }
    void AddScore(int score) { addScene3Score(score, scoreText); }

private:
    // Set once by RankCou() and not cleared again.
    bool hintDone = false;  ///< the film and the board have begun: no more buttons to look at

    /// The hint to look at the buttons shows while one of them can be chosen.
    void update() override;
    Routine startRoutine() override { return PersonalScene4Start(); }
    Routine PersonalScene4Start();
    Routine IconClick_C();
    Routine Customer1InfoOkClick_C();
    Routine BigDataBtnClick_C();
    Routine BigDataCompletedBtnClick_C();
    Routine style(int n);
    // n must be 1 to 3; Personal4InterviewBtn checks stage before passing it on.
    Routine interview(int n);
    Routine wrongStyle(int n);
    Routine Anim5Completed_C();
    Routine RankCou();

    VQ_EXPOSE(c000300005_Personal4Manager, scoreCanvas, scoreText, sightCanvas, videoCanvas, infoIcon, customer2Info,
              customer2BigDataBtn, customer2BigDataCompletedBtn, customer2BigDataCompleted, customer2InterviewBtn,
              rightImage, wrongImage, missionClear, style1Btn, style2Btn, style3Btn, character1, character2, character3,
              character4, character5, character1Anim, character2Anim, character3Anim, character4Anim, character5Anim,
              board, stage, IconClick, Customer1InfoOkClick, BigDataBtnClick, BigDataCompletedBtnClick, Style1Btn,
              Style2Btn, Style3Btn, Anim2Completed, Personal4InterviewBtn, Anim3Completed, Anim4Completed,
              Anim5Completed, AddScore)
};

/// On the figures: their clips' events.
class c000300005_Personal4Anim : public Component {
public:
    Ref<Animator> animator;

    void Anim2Completed();
    void Anim3Completed();
    void Anim4Completed();
    void Anim5Completed();
    // Needs no manager, so this event plays its sound even where manager() would find none.
    void SoundHiMan() { play("헤이맨"); }

private:
    // May be empty, so callers test it before use.
    static Ref<c000300005_Personal4Manager> manager();

    VQ_EXPOSE(c000300005_Personal4Anim, animator, Anim2Completed, Anim3Completed, Anim4Completed, Anim5Completed,
              SoundHiMan)
};

}  // namespace vq::app::c000300005

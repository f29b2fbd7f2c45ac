/*
 * Declares the canvas that holds the lesson's panels and buttons and the progress of its quizzes.
 * The states show and hide the public nodes and call the switching methods; the private handlers,
 * hung on the buttons at wake, answer the clicks and call on Models to move the column. Progress
 * lives in the flags of parts_ and beakers_, which have to be reset when their step is left.
 */
#pragma once

#include "lessons/e10/e100001093/content_states.h"

namespace vq::app::e100001093 {

/// The lesson's panels, and its three quizzes.
class UI_Canvas : public Singleton<UI_Canvas, state_lesson::UI_Canvas> {
public:
    Ref<Node> Alcochol_Img, UI_Menu_Alcohol_1, UI_Menu_Alcohol_2, UI_Menu_Alcohol_3, Btn_Alcohol_Menu_1,
        Btn_Alcohol_Menu_2, Btn_Alcohol_Menu_3;
    // The numbers are not those of the narrations: UI_Detail_Alcohol_4 stands during tell(5), and
    // UI_Detail_Alcohol_5 during tell(7).
    Ref<Node> UI_Detail_Alcohol_2, UI_Detail_Alcohol_3, UI_Detail_Alcohol_4, UI_Detail_Alcohol_5, UI_Detail_Alcohol_6,
        UI_Detail_Alcohol_7_1, UI_Detail_Alcohol_7_2;
    Ref<Node> Name_Account1, Name_Account2, Name_Account3, UI_Account_1, UI_Account_2;
    // The first stands during tell(4), the third comes up a second and a half after tell(6)
    // starts, and the fourth stays for the whole of ALCOHOL_THERMOMETRY.
    Ref<Node> UI_Warning_Alchohl_1, UI_Warning_Alchohl_3, UI_Warning_Alchohl_4;
    Ref<Node> Arrow_Alcohol, Arrow_Beaker, UI_Alchohl_ZoomImg, UI_Eye_img, UI_Reddot_img, UI_Excellent_Img, ReStartMenu;
    Ref<Button> Btn_Part_Name1, Btn_Part_Name2, Btn_Part_Name3, Btn_Beaker_1, Btn_Beaker_2, Btn_ReStart, Btn_First;
    /// The second is right. The second child of each is its mark.
    Ref<Button> Btn_Eye1, Btn_Eye2, Btn_Eye3;
    /// Their second child is the right mark, and their third the wrong one.
    Ref<Button> Btn_Beaker_Answer1, Btn_Beaker_Answer2;

    void Btn_Menu_Interactable(bool on);
    /// Ends the step once all three names have been clicked.
    void Check_Name_Click();
    // Hides the three accounts and forgets the clicks.
    void ReSet_Btn_Menu1();

    // Their order here is the order in which ALCOHOL_PROBLEM brings them up.
    List<Ref<Button>> eyes() const { return {Btn_Eye1, Btn_Eye2, Btn_Eye3}; }
    void Eye_Btn_Interactable(bool on) { buttons::setInteractable(eyes(), on); }
    void glowEyes(bool on);

    // Switches the beakers and their answers together; a caller who wants only one of the two
    // enables it afterwards.
    void Beaker_Btn_Interactable(bool on);
    void Beaker_Click_ReSet();

private:
    struct Part {
        Ref<Button> button;
        Ref<Node> account;
        bool isClicked = false;
    };
    struct Beaker {
        Ref<Button> button, answer;
        float delay = 0;  ///< seconds before the column moves
        // The column goes to the first height and then to the second, two seconds each. Both are
        // local heights of Obj_Alcohol_Control.
        float nearHeight = 0, finalHeight = 0;
        // isMeasured turns true when the column has come to rest and false again, for both
        // beakers, after a wrong answer. isAnswered lasts until Beaker_Click_ReSet.
        bool isMeasured = false, isAnswered = false;
    };

    void wake() override;
    void update() override;
    void InitMenuButton();
    // Leads back to the marker screen from any later step, and does nothing on that screen itself.
    void OnClickPrev() override;
    void restartFrom(ContentStates state);

    void chooseEye(Ref<Button> eye);
    // The index here and in the two methods below is a row of beakers_, 0 or 1.
    void measure(int index);
    void acceptAnswer(int index);
    void rejectAnswer(int index);

    // Neither list is exposed below, as wake fills both from the exposed buttons and nodes.
    List<Part> parts_;
    List<Beaker> beakers_;
    GuideArrow thermometerArrow_{.home = {172, 212}, .endX = 20};
    GuideArrow beakerArrow_{.home = {172, -201}, .endX = 20};

    VQ_EXPOSE(UI_Canvas, Alcochol_Img, UI_Menu_Alcohol_1, UI_Menu_Alcohol_2, UI_Menu_Alcohol_3, Btn_Alcohol_Menu_1,
              Btn_Alcohol_Menu_2, Btn_Alcohol_Menu_3, UI_Detail_Alcohol_2, UI_Detail_Alcohol_3, UI_Detail_Alcohol_4,
              UI_Detail_Alcohol_5, UI_Detail_Alcohol_6, UI_Detail_Alcohol_7_1, UI_Detail_Alcohol_7_2, Name_Account1,
              Name_Account2, Name_Account3, UI_Account_1, UI_Account_2, UI_Warning_Alchohl_1, UI_Warning_Alchohl_3,
              UI_Warning_Alchohl_4, Arrow_Alcohol, Arrow_Beaker, UI_Alchohl_ZoomImg, UI_Eye_img, UI_Reddot_img,
              UI_Excellent_Img, ReStartMenu, Btn_Part_Name1, Btn_Part_Name2, Btn_Part_Name3, Btn_Beaker_1, Btn_Beaker_2,
              Btn_ReStart, Btn_First, Btn_Eye1, Btn_Eye2, Btn_Eye3, Btn_Beaker_Answer1, Btn_Beaker_Answer2)
};

// Follows the pointer without a check, so the canvas must exist by the time of the call.
inline UI_Canvas& ui() { return *UI_Canvas::Instance(); }

}  // namespace vq::app::e100001093

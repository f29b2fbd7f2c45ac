#pragma once

#include "lessons/m21/m210002061/civil_trial.h"

namespace vq::app::m210002061 {

/// A check question on what the parties said: four options, two of them right; each can be chosen once, and the
/// panel of both answers shows once both right options have revealed their marks.
class CheckQuestion : public Component {
public:
    int clip = 8;
    bool clearsCallback = false;
    List<int> rights;  ///< the right options
    String next;
    List<Ref<Button>> buttons;
    List<Ref<Collider>> col_btns;
    List<Shared<Texture>> btnSprites = List<Shared<Texture>>::filled(3);
    List<Ref<Node>> imgs;
    List<bool> ans = List<bool>::filled(2);
    Ref<Node> ans_Img;

    void Click_CheckBtn(int index);
    void CheckAns(int index);
    void UpdateCheck();
    void Click_Next();

private:
    void onEnable() override;
    void onDisable() override { ans_Img->hide(); }

    VQ_EXPOSE(CheckQuestion, clip, clearsCallback, rights, next, buttons, col_btns, btnSprites, imgs, ans_Img,
              Click_CheckBtn, CheckAns, UpdateCheck, Click_Next)
};

/// The judge marks which of four statements about a witness are sound; `selection` 1 or 2 names the list of the
/// shared state that the marks go to.
class StatementChoice : public Component {
public:
    int clip = 29;
    int selection = 1;
    String next;
    List<Ref<Button>> btns;
    List<Shared<Texture>> btn_sprites = List<Shared<Texture>>::filled(2);
    List<bool> btn_chks = List<bool>::filled(4);
    Ref<Node> nextBtn;

    void Click_CheckBTN(int index);
    void Show_NEXTBtn();
    void ClickNext();
    void Click_Nect() { ClickNext(); }

private:
    void onEnable() override;
    List<bool>& marks() const;

    VQ_EXPOSE(StatementChoice, clip, selection, next, btns, btn_sprites, nextBtn, Click_CheckBTN, Show_NEXTBtn,
              ClickNext, Click_Nect)
};

/// Lists the statements that the judge chose after both witnesses, one a line.
class J_08_Show_Evi_Result : public Component {
public:
    Ref<Text> text;
    List<String> TEXT = List<String>::filled(8);
    String dialogText;

    void Click_Next();

private:
    void onEnable() override;

    VQ_EXPOSE(J_08_Show_Evi_Result, text, TEXT, Click_Next)
};

/// The two yes-or-no questions: is the defendant responsible, and does he owe compensation for mental suffering.
class J_08_Responsible : public Component {
public:
    void YesBtn();
    void NoBtn();
    void Click_Yes();
    void Click_No();

private:
    void onEnable() override;
    void go(const char* step);

    VQ_EXPOSE(J_08_Responsible, YesBtn, NoBtn, Click_Yes, Click_No)
};

/// The defendant's share in per cent, and the compensation in units of 10,000 won.
class J_08_Respon_Ratio : public Component {
public:
    void ClickPercent(int ratio);
    void ClickMoney(int money);

private:
    void onEnable() override;

    VQ_EXPOSE(J_08_Respon_Ratio, ClickPercent, ClickMoney)
};

/// The result panel of the judge's decisions and the judgment that matches them.
class J_09_Result : public Component {
public:
    String course = "CivilCourse_Judge.json";  ///< its judgments
    Ref<Text> role, dialog, percent, money, resultText;
    Ref<Node> prev_result_Img, backGroud, resultImg, dialogBox;
    int dialogIndex = 0;

    /// 0 not responsible, 1 responsible without compensation, 2 both.
    static int verdict(const Civil_Scene& civil);

    void Click_Next();
    void Click_Result();

private:
    void onEnable() override;

    VQ_EXPOSE(J_09_Result, course, role, dialog, percent, money, resultText, prev_result_Img, backGroud, resultImg,
              dialogBox, dialogIndex, Click_Next, Click_Result)
};

}  // namespace vq::app::m210002061

/*
 * Takes the judge through the trial's later steps: a question with two answers to find, the choice
 * of supported statements, the deliberation and the judgment. Each step sets itself up in onEnable
 * and leaves through handOnStep, which is given the name of the next one. Decisions travel between
 * steps in the shared Civil_Scene: the statement marks, the question position, the two
 * responsibility flags, and the share and amount. The judgment step reads these last, so the
 * earlier steps must store them before handing on.
 */
#include "lessons/m21/m210002061/judge_steps.h"

namespace vq::app::m210002061 {
namespace {

Ref<Civil_SoundManager> civilSound() { return Civil_SoundManager::Instace(); }

}  // namespace

void CheckQuestion::onEnable() {
    if (clearsCallback) civilSound()->InitAction();
    civilSound()->JudgeSide_Play(clip);
    ans_Img->hide();
    for (int index = 0; index < buttons.size(); ++index) {
        buttons[index]->node().get<Image>()->setSprite(btnSprites[0]);
        buttons[index]->interactable = true;
        col_btns[index]->setEnabled(true);
    }
    for (const Ref<Node>& each : imgs) each->hide();
    ans = List<bool>::filled(2);
}

void CheckQuestion::Click_CheckBtn(int index) {
    if (index < 0 || index >= buttons.size()) return logError(formatText("No option {0}", index));
    // `rights` holds option indices counted from zero. A picked option, right or wrong, stays
    // locked until the next onEnable.
    const bool right = rights.contains(index);
    if (const Ref<SoundManager> sound = SoundManager::Instace()) sound->Play_Button(right);
    buttons[index]->node().get<Image>()->setSprite(btnSprites[right ? 1 : 2]);
    buttons[index]->interactable = false;
    col_btns[index]->setEnabled(false);
}

// `index` is the answer's slot, 0 or 1, since `ans` has two entries. Repeating a slot changes
// nothing, and the order of the two doesn't matter.
void CheckQuestion::CheckAns(int index) {
    imgs[index]->show();
    ans[index] = true;
    UpdateCheck();
}

void CheckQuestion::UpdateCheck() {
    if (ans[0] && ans[1]) ans_Img->show();
}

void CheckQuestion::Click_Next() {
    ans_Img->hide();
    handOnStep(*this, next);
}

void StatementChoice::onEnable() {
    civilSound()->JudgeSide_Play(clip);
    nextBtn->hide();
    marks() = List<bool>::filled(4);
    for (const Ref<Button>& each : btns) each->node().get<Image>()->setSprite(btn_sprites[0]);
    btn_chks = List<bool>::filled(4);
}

// Returns a reference into the scene's own list, so writes here are what the deliberation later
// reads. Any `selection` other than 2 means the first list.
List<bool>& StatementChoice::marks() const {
    const Ref<Civil_Scene> civil = Civil_Scene::Instance();
    return selection == 2 ? civil->selectOP2 : civil->selectOP1;
}

void StatementChoice::Click_CheckBTN(int index) {
    btn_chks[index] = !btn_chks[index];
    btns[index]->node().get<Image>()->setSprite(btn_sprites[btn_chks[index] ? 1 : 0]);
    marks()[index] = btn_chks[index];
}

// Reads the marks Click_CheckBTN has toggled, so it must run after it. Marking one option and
// unmarking it hides the button again.
void StatementChoice::Show_NEXTBtn() {
    bool any = false;
    for (const bool each : btn_chks) any = any || each;
    nextBtn->setActive(any);
}

void StatementChoice::ClickNext() {
    civilSound()->StopAudio();
    handOnStep(*this, next);
}

void J_08_Show_Evi_Result::onEnable() {
    const Ref<Civil_Scene> civil = Civil_Scene::Instance();
    // Every pass through the decisions starts with the first of the two questions.
    civil->position = 0;
    dialogText.clear();
    civilSound()->InitAction();
    civilSound()->JudgeSide_Play(47);
    for (int k = 0; k < 4; ++k) {
        if (civil->selectOP1[k]) dialogText += TEXT[k] + "\n";
    }
    // The second list's statements follow the first four in TEXT: selectOP2[1] adds TEXT[5]. TEXT
    // therefore needs eight entries.
    for (int k = 0; k < 4; ++k) {
        if (civil->selectOP2[k]) dialogText += TEXT[4 + k] + "\n";
    }
    text->setText(dialogText);
}

void J_08_Show_Evi_Result::Click_Next() {
    civilSound()->StopAudio();
    handOnStep(*this, "j_08_Responsible");
}

void J_08_Responsible::onEnable() {
    // Counts up from the 0 set by the statement summary, so the first question gets 1 and clip 48,
    // the second 2 and clip 50. The ratio step reads the same count without advancing it.
    const int position = ++Civil_Scene::Instance()->position;
    if (position == 1) civilSound()->JudgeSide_Play(48);
    if (position == 2) civilSound()->JudgeSide_Play(50);
}

void J_08_Responsible::go(const char* step) { handOnStep(*this, step); }

void J_08_Responsible::YesBtn() {
    Civil_Scene::Instance()->responsible[0] = true;
    go("j_08_Respo_Ratio");
}

void J_08_Responsible::NoBtn() { go("j_09_Result"); }

void J_08_Responsible::Click_Yes() {
    Civil_Scene::Instance()->responsible[1] = true;
    go("j_08_Respo_Ratio2");
}

void J_08_Responsible::Click_No() { go("j_09_Result"); }

void J_08_Respon_Ratio::onEnable() {
    const int position = Civil_Scene::Instance()->position;
    if (position == 1) civilSound()->JudgeSide_Play(49);
    if (position == 2) civilSound()->JudgeSide_Play(51);
}

void J_08_Respon_Ratio::ClickPercent(int ratio) {
    Civil_Scene::Instance()->respon_ratio[0] = ratio;
    handOnStep(*this, "j_08_Responsible2");
}

void J_08_Respon_Ratio::ClickMoney(int amount) {
    Civil_Scene::Instance()->respon_ratio[1] = amount;
    handOnStep(*this, "j_09_Result");
}

// The first flag decides before the second is looked at: false gives 0 whatever the second holds,
// true and false give 1, both true give 2.
int J_09_Result::verdict(const Civil_Scene& civil) {
    if (!civil.responsible[0]) return 0;
    return civil.responsible[1] ? 2 : 1;
}

void J_09_Result::onEnable() {
    const Ref<Civil_Scene> civil = Civil_Scene::Instance();
    prev_result_Img->hide();
    dialogBox->show();
    resultImg->hide();
    backGroud->show();
    const int result = verdict(*civil);
    for (const JudgmentRow& each : Course::named(course).judgments) {
        if (each.result == result) resultText->setText(each.heading);
    }
    // With a share of 30 and an amount of 500, result 1 shows "30%" and no money, result 2 shows
    // "30%" and "500만원", and result 0 shows neither figure.
    percent->setText(result == 0 ? String("없음") : toText(civil->respon_ratio[0]) + "%");
    money->setText(result == 2 ? toText(civil->respon_ratio[1]) + "만원" : String("없음"));
    const Ref<Civil_SoundManager> sound = civilSound();
    sound->NewClipPlay(1);
    judgeSays(*this, role, dialog, "지금부터 한양지방법원 2021가단1000 손해배상 사건의 판결을 선고하겠습니다.");
    dialogIndex = 1;
}

// Works in two stages told apart by dialogIndex: the first call reads out the judgment, the next
// closes the trial. If no row matches the result, the index stays 1 and a further call tries the
// lookup again.
void J_09_Result::Click_Next() {
    prev_result_Img->show();
    dialogBox->hide();
    const Ref<Civil_SoundManager> sound = civilSound();
    if (dialogIndex == 1) {
        const JudgmentRow* judgment = nullptr;
        const int result = verdict(*Civil_Scene::Instance());
        for (const JudgmentRow& each : Course::named(course).judgments) {
            if (each.result == result) judgment = &each;
        }
        if (!judgment) return logError(formatText("No judgment {0} in {1}", result, course));
        sound->JudgeSide_Play(judgment->clip);
        judgeSays(*this, role, dialog, judgment->text);
        // Registers this same method, so the second stage can be reached by the callback as well
        // as by a click.
        sound->SetCallback({this, &J_09_Result::Click_Next});
        dialogIndex = 2;
        return;
    }
    sound->InitAction();
    sound->JudgeSide_Play(56);
    CourtAni::Instace()->PlayAnimation(CourtType::Civil, "Judge3", "Sitting Idle (1)");
    handOnStep(*this, "j_10_RealResult");
}

void J_09_Result::Click_Result() {
    civilSound()->StopAudio();
    handOnStep(*this, "j_10_RealResult");
}

}  // namespace vq::app::m210002061

/*
 * Runs the steps of a counsel's course in the civil trial where the pupil chooses or hears an
 * outcome, for either counsel. The `counsel` field picks the clip list and, through
 * `CounselState::of`, the progress fields in `Civil_Scene`. The questioning choices fill
 * `selectChoice`, the proof summary turns that pair into `result`, and the verdict looks up its
 * judgment by `result`, so these steps must run in that order.
 */
#include "lessons/m21/m210002061/counsel_steps.h"

namespace vq::app::m210002061 {
namespace {

Ref<Civil_SoundManager> sound() { return Civil_SoundManager::Instace(); }

void playOnCourse(Counsel counsel, int clip) {
    if (counsel == Counsel::Lawyer) return sound()->LawyerSide_Play(clip);
    sound()->ProsecutorSide_Play(clip);
}

}  // namespace

// The members are references into the scene, so writing through even a const `CounselState`
// changes the shared progress.
CounselState CounselState::of(Counsel counsel) {
    Civil_Scene& civil = *Civil_Scene::Instance();
    if (counsel == Counsel::Lawyer)
        return {civil.lw_SceneIndex, civil.lw_Opinion, civil.lw_selectChoice, civil.lw_Result};
    return {civil.sceneIndex, civil.opinion, civil.selectChoice, civil.pr_result};
}

void OpinionChoice::onEnable() {
    sound()->InitAction();
    const CounselState state = CounselState::of(counsel);
    // Index 0 means that no statement was chosen yet. On a return the clip stays silent and the
    // tried statements are hidden: `opinion` {true, false, false} hides only `checkList[0]`.
    if (state.sceneIndex == 0) {
        playOnCourse(counsel, clip);
        for (const Ref<Node>& each : checkList) each->show();
        return;
    }
    for (int i = 0; i < state.opinion.size() && i < checkList.size(); ++i) checkList[i]->setActive(!state.opinion[i]);
}

void OpinionChoice::ClickChk_Btn(int index) {
    const CounselState state = CounselState::of(counsel);
    if (index < 0 || index >= state.opinion.size()) return logError(formatText("No statement {0}", index));
    // Stored one higher than the index, which keeps 0 free for "none chosen".
    state.sceneIndex = index + 1;
    state.opinion[index] = true;
    handOnStep(*this, next);
}

void QuestionChoice::onEnable() {
    sound()->InitAction();
    playOnCourse(counsel, clip);
    // Only the first witness clears the pair; the second must keep the first one's choice.
    if (witness == 0) CounselState::of(counsel).selectChoice = List<int>::filled(2);
}

void QuestionChoice::Click_Check(int index) {
    CounselState::of(counsel).selectChoice[witness] = index;
    if (index == 1 || index == 2) Civil_Scene::Instance()->showStep(variants[index - 1]);
    node().hide();
}

// Gives null when no row has this pair of choices, as with the empty course of a missing file.
const ProofRow* ProofSummary::row() const {
    const CounselState state = CounselState::of(counsel);
    for (const ProofRow& each : Course::named(course).proof) {
        if (each.first == state.selectChoice[0] && each.second == state.selectChoice[1]) return &each;
    }
    return nullptr;
}

void ProofSummary::onEnable() {
    hide(case1, case2, case3, case4, insertBox);
    dialogBox->show();
    sound()->InitAction();
    playOnCourse(counsel, clip);
    // The watcher runs on the sound manager and can outlast this step, so the callback acts only
    // while the step is still shown.
    sound()->CheckAudioState({this, [this] {
                                  if (node().activeInHierarchy()) Click_Next();
                              }});
    role->setText("진행자");
    dialog->setText(Course::named(course).summary);
    dialogIndex = 1;
    const CounselState state = CounselState::of(counsel);
    const List<Ref<Node>> cases = {case1, case2, case3, case4};
    const int first = state.selectChoice[0], second = state.selectChoice[1];
    if (first < 1 || first > 2 || second < 1 || second > 2) return;
    if (const ProofRow* found = row()) state.result = found->result;
    // Choices 2 and 1 give index 2, which is `case3`.
    cases[(first - 1) * 2 + (second - 1)]->show();
}

// Reached by a press or by the opening clip's end. At index 1 it reads the summary, at index 2 it
// leaves.
void ProofSummary::Click_Next() {
    insertBox->show();
    dialogBox->hide();
    if (dialogIndex == 2) return GoNext();
    const ProofRow* found = row();
    // The plaintiff's counsel reads the summary of its outcome; an outcome it does not know reads the last.
    if (counsel == Counsel::Prosecutor) {
        const List<ProofRow>& rows = Course::named(course).proof;
        const int result = CounselState::of(counsel).result;
        found = nullptr;
        for (const ProofRow& each : rows) {
            // Result 0 takes the row of result 4, while 1 to 3 accept only their own row.
            if (each.result == result || (!found && each.result == 4 && (result < 1 || result > 3))) found = &each;
        }
    }
    if (!found) return;
    playOnCourse(counsel, found->clip);
    sound()->CheckAudioState({this, [this] {
                                  if (node().activeInHierarchy()) GoNext();
                              }});
    dialog->setText(found->text);
    ++dialogIndex;
}

void ProofSummary::GoNext() {
    // The stop also ends the watcher's wait, but by then the step is hidden and its callback does
    // nothing.
    sound()->StopAudio();
    handOnStep(*this, next);
}

void CounselResult::onEnable() {
    sound()->InitAction();
    dialogBox->show();
    prev_result->hide();
    // The clip must start first, as `judgeSays` expects it to be playing already.
    playOnCourse(counsel, openingClip);
    result_Img->hide();
    resultTxt->setText("");
    judgeSays(*this, role, dialog, "지금부터 정중앙지방법원 2021가합1000 손해배상 사건의 판결을 선고하겠습니다.");
    dialogIndex = 1;
}

void CounselResult::Click_Next() {
    dialogBox->hide();
    prev_result->show();
    if (dialogIndex == 2) {
        // `leave()` does not stop this clip, unlike `Click_Result`, which cuts the sound.
        playOnCourse(counsel, closingClip);
        playStates({"Judge3/Sitting Idle (1)"});
        return leave();
    }
    if (dialogIndex != 1) return;
    const int result = CounselState::of(counsel).result;
    for (const JudgmentRow& each : Course::named(course).judgments) {
        if (each.result != result) continue;
        playOnCourse(counsel, each.clip);
        judgeSays(*this, role, dialog, each.text);
        resultTxt->setText(each.heading);
        ++dialogIndex;
        return;
    }
}

void CounselResult::Click_Result() {
    sound()->InitAction();
    sound()->StopAudio();
    leave();
}

void CounselResult::leave() { handOnStep(*this, next); }

}  // namespace vq::app::m210002061

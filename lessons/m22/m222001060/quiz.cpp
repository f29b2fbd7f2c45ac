/*
 * Runs the organ quiz of step 2: it draws a question, lets the organs leap out of the body, and
 * judges the ones the learner puts back. An organ caught by gaze or dragged by finger reaches
 * Func_OrgansMoveInBody through the trigger in Frax_ColliderCheck, glides to its place and is then
 * counted. When the count reaches the question's number, Func_QuizInfoCheck goes on to the next
 * question, shows the result after the fourth, or sends the organs out again. An organ's tag and
 * collider together tell whether it can still be picked, so both have to change in step.
 */
#include "lessons/m22/m222001060/steps.h"

namespace vq::app::m222001060 {

namespace {

/// One question's row, by question number.
struct QuestionRow {
    QUIZ_TYPE type;
    int narration;
    int organs;
    const char* typeText;
};

// The number must be 0 to 3, as it indexes the table unchecked.
const QuestionRow& questionRow(int number) {
    static const QuestionRow rows[4] = {
        {QUIZ_TYPE::Digestive, 7, 4, "Digestive"},
        {QUIZ_TYPE::Respiratory, 8, 2, "Respiratory"},
        {QUIZ_TYPE::Circulatory, 9, 2, "Circulatory"},
        {QUIZ_TYPE::Excrement, 10, 2, "Excrement"},
    };
    return rows[number];
}

// Finds the row again from the type kept in quizType; a type without a row gets the first one.
const QuestionRow& questionOf(QUIZ_TYPE type) {
    for (int i = 0; i < 4; ++i) {
        if (questionRow(i).type == type) return questionRow(i);
    }
    return questionRow(0);
}

/// A jump to a place in the parent's space, as the tween jumps in the world.
Tween jumpLocal(Ref<Node> node, Vec3 to, float height, int count, float seconds) {
    // The world point is worked out once, at the call, so the parent must already have its final
    // place and scale.
    const Vec3 world = node->parent() ? node->parent()->toWorldPoint(to) : to;
    return tween::jump(node, world, height, count, seconds);
}

}  // namespace

void Step2::setGhost(bool isEnable) {
    if (const Ref<Collider> collider = ui().GhostOrgan->get<Collider>()) collider->setEnabled(isEnable);
}

void Step2::setOutline(Ref<Node> organ, bool isOn) {
    if (const Ref<Outline> outline = organ->get<Outline>()) outline->setEnabled(isOn);
}

void Step2::showName(const Ref<Node>& organ, bool isOn) {
    if (const Ref<Node> name = organ->find("Name")) name->setActive(isOn);
}

void Step2::Button_QuizDisplay() {
    const Ref<Frax_Player> player = Frax_Player::Instance();
    // A zoom still under way would go on moving the rig after it is set to the origin, so it is
    // stopped first.
    tween::kill(player->node());
    player->node().setLocalPosition(Vec3(0, 0, 0));
    effect(0);
    Func_CO2O2Init();
    for (const Ref<Node>& button : ui().OrganButton) button->hide();
    Func_OrganNameTagInit();
    ui().LungDesText->hide();
    ui().BloodDesText->hide();
    ui().QuizCreateButton->hide();
    Func_OrganAnimationInit();
    Func_QuizRandomIndexOut();
}

// At least one question must still be open, or the draw would not end. Func_QuizInfoCheck keeps to
// this by calling only while quizCount is below 4: after three right answers, three are marked and
// one is left.
void Step2::Func_QuizRandomIndexOut() {
    int number = Random::range(0, 4);
    while (isQuizCheck[number]) number = Random::range(0, 4);
    isQuizCheck[number] = true;
    Func_OrganRandomQuizDisplay(number);
}

void Step2::Func_OrganRandomQuizDisplay(int index) {
    logInfo("{0}", index);
    sound()->stopAllRoutines();
    const QuestionRow& row = questionRow(index);
    quizType = row.type;
    sound()->Func_NarrationPlay(row.narration);
    Func_OrganRandomJump();
    ui().Quiz[index]->show();
}

void Step2::Func_OrganRandomJump() {
    // Body and rig are put in place before the jumps, since jumpLocal measures its targets from
    // the parent as it stands then.
    ui().QuizBody->setLocalScale(Vec3(1, 1, 1));
    Frax_Player::Instance()->node().setLocalPosition(Vec3(0, 0, 0));
    ui().MainBody->hide();
    ui().QuizBody->show();
    Tween all = tween::sequence();
    // The organs leap out of one place in the body: their names come as they land round it, where in flight they
    // lay piled on one another.
    for (const Ref<Node>& organ : ui().QuizOrgan) {
        showName(organ, false);
        const Ref<Organs> data = organ->get<Organs>();
        all = all.join(jumpLocal(organ, data->JumpPos, 1, 1, 1))
                  .join(tween::scale(organ, data->JumpScale, 1))
                  .join(tween::rotateLocalTo(organ, Quat::euler(data->JumpRotation), 1));
    }
    // Runs once, after the joined tweens of the whole set have ended, so outlines and names appear
    // together.
    all.onComplete(Callback<>(Owner(this), [this] {
        setGhost(true);
        for (const Ref<Node>& organ : ui().QuizOrgan) {
            setOutline(organ, true);
            showName(organ, true);
        }
    }));
}

void Step2::Func_OrgansColliderEnable(bool isEnable) {
    for (const Ref<Node>& organ : ui().QuizOrgan) {
        // An organ that is caught or already placed is "Untagged" and is passed over. Enabling the
        // rest therefore does not make a placed organ selectable again.
        if (organ->tag() != "InteractionOrgans") continue;
        if (const Ref<Collider> collider = organ->get<Collider>()) collider->setEnabled(isEnable);
    }
}

void Step2::Func_OrganCatch_VR(Ref<Node> obj) {
    obj->setParent(findNode("Canvas_VRCircle"));
    // The tag must change before the colliders are switched off: the caught organ is then skipped
    // and keeps its own collider, which the trigger needs.
    obj->setTag("Untagged");
    setGhost(true);
    Func_OrgansColliderEnable(false);
}

// Called when the dragged organ arrives, not when it is gripped; the caller then switches off the
// organ's own collider.
void Step2::Func_OrganCatch_Tablet(Ref<Node> obj) {
    obj->setTag("Untagged");
    setGhost(false);
    Func_OrgansColliderEnable(false);
}

void Step2::Func_OrgansMoveInBody(Ref<Node> obj) {
    // A Fault in one of these steps is logged and skips the rest, while changes already made to
    // the organ stay.
    try {
        if (Frax_SceneManager::Instance()->PlayMode == Frax_SceneManager::MODE::Tablet) Func_OrganCatch_Tablet(obj);
        obj->get<Collider>()->setEnabled(false);
        if (const Ref<Frax_DragDrop> drag = findComponent<Frax_DragDrop>()) drag->IsTouchState = false;
        // InitPos is a local position, so the organ goes back under the body before it is moved
        // there.
        obj->setParent(findNode("QuizBody"));
        run(Co_OrgansMoveInBody(obj));
    } catch (const Fault& fault) {
        logError("Func_OrgansMoveInBody: {0}", fault.what());
    }
}

Routine Step2::Co_OrgansMoveInBody(Ref<Node> obj) {
    co_await seconds(0.5f);
    const Ref<Organs> data = obj->get<Organs>();
    tween::sequence()
        .join(tween::moveLocal(obj, data->InitPos, 1))
        .join(tween::scale(obj, data->InitScale, 1))
        .join(tween::rotateLocalTo(obj, Quat::euler(data->InitRot), 1))
        .onComplete(Callback<>(Owner(this), [this] {
            Func_OrgansColliderEnable(true);
            Func_OrganQuizCheck();
        }));
    setGhost(true);
    setOutline(obj, false);
    // In the body the organs lie close together: their names would lie on one another.
    showName(obj, false);
    // Added while the organ is still gliding, a second before the completion callback counts it,
    // so the list already holds it when the answer is judged.
    OrganList.add(obj);
}

void Step2::Func_OrganQuizCheck() {
    ++organCatchedCount;
    const QuestionRow& row = questionOf(quizType);
    // The answer is judged only at the full number: a wrong first organ in the respiratory
    // question shows up when the second has landed.
    if (organCatchedCount == row.organs) Func_QuizInfoCheck(OrganList, row.typeText);
}

void Step2::Func_QuizInfoCheck(List<Ref<Node>> objs, String organType) {
    setGhost(false);
    bool correct = true;
    for (const Ref<Node>& organ : objs) correct = correct && organ->get<Organs>()->Type == organType;
    if (correct) {
        for (const Ref<Node>& panel : ui().Quiz) panel->hide();
        ++quizCount;
        if (quizCount == 4) {
            Tween all = tween::sequence();
            for (const Ref<Node>& organ : ui().QuizOrgan) {
                organ->get<Collider>()->setEnabled(false);
                showName(organ, false);
                const Ref<Organs> data = organ->get<Organs>();
                all = all.join(tween::moveLocal(organ, data->InitPos, 1))
                          .join(tween::scale(organ, data->InitScale, 1))
                          .join(tween::rotateLocalTo(organ, Quat::euler(data->InitRot), 1));
            }
            // The result waits until the organs are back in the body, one second later.
            all.onComplete(Callback<>(Owner(this), [this] {
                ui().Result->show();
                effect(2);
                sound()->Func_NarrationPlay(11);
            }));
        } else {
            Func_QuizRandomIndexOut();
            // Sets colliders and tags directly, because Func_OrgansColliderEnable would skip the
            // organs just placed, which are still "Untagged".
            for (const Ref<Node>& organ : ui().QuizOrgan) {
                organ->get<Collider>()->setEnabled(true);
                organ->setTag("InteractionOrgans");
            }
            effect(2);
        }
    } else {
        effect(3);
        // The question stays open: its panel remains, quizCount does not rise, and the learner
        // tries again with a count of 0.
        run(Co_QuizOrganPosInit());
    }
    organCatchedCount = 0;
    OrganList.clear();
}

Routine Step2::Co_QuizOrganPosInit() {
    for (const Ref<Node>& organ : ui().QuizOrgan) {
        const Ref<Organs> data = organ->get<Organs>();
        organ->setTag("InteractionOrgans");
        showName(organ, false);
        tween::sequence()
            .join(jumpLocal(organ, data->JumpPos, 1, 1, 1))
            .join(tween::scale(organ, data->JumpScale, 1))
            .join(tween::rotateLocalTo(organ, Quat::euler(data->JumpRotation), 1))
            .onComplete(Callback<>(Owner(this), [this, organ] {
                organ->get<Collider>()->setEnabled(true);
                setOutline(organ, true);
                showName(organ, true);
            }));
    }
    // The flights take 1 s, so at normal speed the ghost's collider comes back about a second
    // after the landing.
    co_await realSeconds(2);
    setGhost(true);
}

void Frax_ColliderCheck::onTriggerEnter(Ref<Collider> other) {
    logInfo("접촉!!");
    if (const Ref<Step2> step = Step2::Instance()) step->Func_OrgansMoveInBody(other->node());
}

void Quiz::Func_QuizDisplay(int idx) {
    while (quizCheck[idx]) {
        // Ends the search when four questions have been shown; without it the loop would go on
        // drawing numbers that are already taken.
        if (quizCount > 3) return;
        idx = Func_SetRandomQuiz();
    }
    quizCheck[idx] = true;
    ++quizCount;
    quizIdx = idx;
    // The panel's number is also the enum value, so the order of QUIZ_TYPE and that of the panels
    // must agree.
    quizType = static_cast<QUIZ_TYPE>(idx);
    if (const Ref<Step2> step = Step2::Instance()) step->CStep2UI->Quiz[idx]->show();
}

}  // namespace vq::app::m222001060

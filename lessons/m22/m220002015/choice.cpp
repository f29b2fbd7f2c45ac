/*
 * Drives a lesson's choice scene in three independent parts: picking objects into slots beside two
 * balances, playing narration, and filling a score table. Click handlers raise flags, update turns
 * them into rays, and pick places the object hit and counts it. choiceState selects the lists that
 * pick and OnCheck_Rs work on. Narration requests go through coPlay, which waits a frame and then
 * looks up the clip. Grid cells feed ScoreTabCheck; two of the scores are then copied as the first
 * and second choice, and SecondMax judges those copies, so it has to run after them.
 */
#include "lessons/m22/m220002015/choice.h"

namespace vq::app::m220002015 {

// Picking and the balances

using Buttons = ButtonManager_m220002015;

// Inactive children are searched too, so a picture can be changed while its node is hidden. The
// node needs a RawImage, since the result is used unchecked.
void Buttons::setPicture(Ref<Node> node, Shared<Texture> picture) {
    node->getInChildren<RawImage>(Inactive::Include)->texture = picture;
}

// Collider and button are both optional. With its collider off, a placed object no longer stops
// the ray in pick, so it can't be placed twice.
void Buttons::setPickable(Ref<Node> object, bool on) {
    if (const Ref<Collider> collider = object->get<Collider>()) collider->setEnabled(on);
    if (const Ref<Button> button = object->get<Button>()) button->setEnabled(on);
}

void Buttons::OnChangeTexture_1_1() {
    if (sceneState == SceneState::Scene_1_1_0) {
        setPicture(choiceButton[1]->children()[0], images1_1[0]);
        sceneState = SceneState::Scene_1_1_1;
    } else {
        setPicture(choiceButton[0]->children()[0], images1_1[1]);
    }
}

void Buttons::update() {
    // The centre of the view first, then the finger.
    if (isClick || isClick2) {
        const bool first = isClick;
        (first ? isClick : isClick2) = false;
        pick(Camera::main()->viewportRay({0.5f, 0.5f}), first);
    }
    // The flag outlives the frame: this ray waits for the release and starts from where the finger
    // or mouse was let go.
    if ((isTouch || isTouch2) && Input::mouseUp(0)) {
        const bool first = isTouch;
        (first ? isTouch : isTouch2) = false;
        pick(Camera::main()->screenRay(Input::mousePosition()), first);
    }
}

// A miss does nothing. A hit with another tag shows the current choice's warning and leaves the
// count alone.
void Buttons::pick(const Ray& ray, bool first) {
    const RayHit hit = Physics::raycast(ray);
    if (!hit.collider) return;
    const bool amuse = choiceState == ChoiceState::Amuse;
    if (hit.node->tag() != (amuse ? "Respawn" : "Finish")) {
        (amuse ? warnningPop0 : warnningPop1)[0]->show();
        return;
    }
    const Nodes& slots = amuse ? checkPos0 : checkPos1;
    const Nodes& objects = amuse ? choiceObject0 : choiceObject1;
    // A reference, so the increment and the return to zero below reach the member itself.
    int& count = first ? (amuse ? num0 : num1) : (amuse ? num2 : num3);
    // The first question fills slots 0 to 2, the second 3 and 4: with one object already placed
    // for the second, the slot is 3 + 1 = 4.
    const int slot = first ? count : 3 + count;
    if (count > (first ? 2 : 1)) return;
    const Ref<Node> object = hit.node;
    object->setParent(slots[slot]);
    // The position is relative to the parent, so this has to follow setParent to land the object
    // on its slot.
    object->setLocalPosition(Vec3::zero);
    setPickable(object, false);
    ++count;
    if (first && count == 3) {
        count = 0;
        // The last four objects are left alone for the second question; of ten objects, 0 to 5 are
        // switched off.
        for (int each = 0; each < objects.size() - 4; ++each) setPickable(objects[each], false);
        (amuse ? timer0 : timer1)[0]->show();
    } else if (!first && count == 2) {
        count = 0;
        for (Ref<Node> each : objects) setPickable(each, false);
        (amuse ? timer0 : timer1)[2]->show();
    }
}

void Buttons::setMasses(float firstPans, float secondPans) {
    scaleList0[0]->get<RigidBody2D>()->mass = firstPans;
    scaleList1[0]->get<RigidBody2D>()->mass = firstPans;
    scaleList0[1]->get<RigidBody2D>()->mass = secondPans;
    scaleList1[1]->get<RigidBody2D>()->mass = secondPans;
}

void Buttons::showSigns(Shared<Texture> picture) {
    for (Ref<Node> sign : {inEquality0, inEquality1}) {
        sign->show();
        setPicture(sign, picture);
    }
}

// The first pans are heavier from second 5 and the second pans from second 9; at 13 the masses are
// equal and the signs go. The colliders of choiceScale0 come on at 14, after the whole
// demonstration.
Routine Buttons::coScale() {
    co_await seconds(5);
    setMasses(2, 1);
    showSigns(inequalityImg0[0]);
    co_await seconds(4);
    setMasses(1, 2);
    showSigns(inequalityImg0[1]);
    co_await seconds(4);
    setMasses(1, 1);
    inEquality0->hide();
    inEquality1->hide();
    co_await seconds(1);
    choiceScale0[0]->get<Collider>()->setEnabled(true);
    choiceScale0[1]->get<Collider>()->setEnabled(true);
}

void Buttons::OnScale_Scs() {
    setMasses(1, 2);
    choiceScale0[1]->getInChildren<RawImage>(Inactive::Include)->setEnabled(true);
    choiceScale1[1]->getInChildren<RawImage>(Inactive::Include)->setEnabled(true);
    showSigns(inequalityImg0[1]);
    setPicture(choiceScale0[1], inequalityImg0[2]);
    setPicture(choiceScale1[1], inequalityImg1[2]);
}

// The signs stay shown with an empty texture, whereas coScale hides them at its end.
void Buttons::OnScale_Rs() {
    setMasses(1, 1);
    showSigns(nullptr);
    for (Ref<Node> item : {choiceScale0[1], choiceScale1[1]}) {
        setPicture(item, nullptr);
        item->getInChildren<RawImage>(Inactive::Include)->setEnabled(true);
    }
}

void Buttons::OnScene_Rs() {
    isReset = true;
    setPicture(choiceButton[0]->children()[0], images1_1[3]);
    setPicture(choiceButton[1]->children()[0], images1_1[2]);
    // Children are addressed by position, so their order in the scene matters: 0 is the picture
    // set above, and 1 carries the image, collider and button that the next loop switches on.
    for (int each = 0; each < 2; ++each) {
        const List<Ref<Node>> parts = choiceButton[each]->children();
        parts[2]->hide();
        parts[0]->hide();
        parts[3]->show();
    }
    for (int each = 0; each < 2; ++each) {
        const Ref<Node> part = choiceButton[each]->children()[1];
        choiceButton[each]->show();
        part->show();
        part->get<RawImage>()->setEnabled(true);
        part->get<Collider>()->setEnabled(true);
        const Ref<Button> button = part->get<Button>();
        button->setEnabled(false);
        button->setEnabled(true);
    }
    for (int each = 4; each <= 9; ++each) text[each]->show();
    for (int each = 0; each <= 3; ++each) narration[each]->hide();
}

// Call this while choiceState is still that of the round being cleared, because only that choice's
// objects are moved back from the check slots to their home positions.
void Buttons::OnCheck_Rs() {
    num0 = num1 = num2 = num3 = 0;
    text[0]->show();
    text[1]->hide();
    text[2]->show();
    text[3]->hide();
    for (int each = 0; each < 2; ++each) {
        checkList0[each]->hide();
        checkList1[each]->hide();
    }
    successList0->hide();
    successList1->hide();
    choiceButton[2]->show();
    choiceButton[3]->show();
    choiceButton[4]->hide();
    choiceButton[5]->hide();
    choiceButton[2]->parent()->hide();
    choiceButton[3]->parent()->hide();
    for (int each = 0; each < 4; ++each) {
        choiceBoxcoll[each]->get<Collider>()->setEnabled(false);
        timer0[each]->hide();
        timer1[each]->hide();
        successCheck[each]->hide();
    }
    if (choiceState == ChoiceState::Amuse) {
        for (int each : {0, 1, 2, 8, 9}) choiceObject0[each]->setParent(choicePos0[each]);
    } else {
        for (int each = 3; each <= 7; ++each) choiceObject1[each]->setParent(choicePos1[each]);
    }
    // The first list's size bounds both, so choiceObject1 needs at least as many entries. Centring
    // comes after the reparenting because the position is relative to the parent.
    for (int each = 0; each < choiceObject0.size(); ++each) {
        for (Ref<Node> object : {choiceObject0[each], choiceObject1[each]}) {
            object->setLocalPosition(Vec3::zero);
            setPickable(object, true);
        }
    }
    nameTag[0]->hide();
    nameTag[1]->hide();
    const Ref<Animator> animator = character->get<Animator>();
    animator->resetTrigger("Idle");
    animator->resetTrigger("Talk");
    character->hide();
}

// Has no effect until isReset is set, which OnScene_Rs does. After that it ends coScale at
// whichever wait it has reached, leaving masses and signs as they are.
void Buttons::OnStopTimer() {
    if (!isReset) return;
    stopAllRoutines();
    cancelAllCalls();
    logInfo("stop");
}

// The narration

using Sound = SoundManager_m220002015;

// Each run of values is shifted by its first value: Narration_3_1_2 is 16, so it takes clip 16 -
// 14 = 2 of audioClip_3_1. Values 23 and 24 lie outside the runs of their groups and are mapped
// singly. Idle would fall into the last branch, so coPlay handles it before calling.
Shared<AudioClip> Sound::clipFor(SoundState state) const {
    struct Place {
        const List<Shared<AudioClip>>* clips;
        int index;
    };
    const int value = int(state);
    const Place place = value <= 4    ? Place{&audioClip_1_1, value}
                        : value <= 10 ? Place{&audioClip_2_1, value - 5}
                        : value <= 13 ? Place{&audioClip_2_2, value - 11}
                        : value <= 19 ? Place{&audioClip_3_1, value - 14}
                        : value <= 22 ? Place{&audioClip_3_2, value - 20}
                        : value == 23 ? Place{&audioClip_2_2, 3}
                                      : Place{&audioClip_3_2, 3};
    return (*place.clips)[place.index];
}

Routine Sound::coPlay() {
    co_await nextFrame();
    if (soundState == SoundState::Idle) {
        audioSrc->stop();
        co_return;
    }
    audioSrc->setClip(clipFor(soundState));
    // Stopping first makes the clip start from its beginning when the same narration is requested
    // again.
    audioSrc->stop();
    audioSrc->play();
}

// The score table

using Scores = m220002015Manager_G;

int& Scores::score(int item) {
    int* scores[] = {&m_scoreValue0, &m_scoreValue1, &m_scoreValue2, &m_scoreValue3, &m_scoreValue4, &m_scoreValue5};
    return *scores[item];
}

// A taken level is refused before anything changes, even if the same item holds it.
void Scores::ScoreTabCheck(int m_tempScore, int m_tempIndex, float m_fillV, int m_secondIndex) {
    if (m_scoreTab[m_tempIndex]) {
        m_eventIndexBase1->show();
        return;
    }
    if (m_secondIndex >= 0 && m_secondIndex <= 5) {
        score(m_secondIndex) = m_tempScore;
        m_scoreLabel[m_secondIndex]->setText(formatText("{0}", m_tempScore));
        const Ref<Image> bars[] = {m_scoreGraph0, m_scoreGraph1, m_scoreGraph2,
                                   m_scoreGraph3, m_scoreGraph4, m_scoreGraph5};
        bars[m_secondIndex]->setFillAmount(m_fillV);
    }
    // Frees the level that an item has just left: after a move from 40 to 70 no score equals 40,
    // so entry 40 / 10 - 1 = 3 becomes false.
    for (int level = 100; level >= 10; level -= 10) {
        bool used = false;
        for (int item = 0; item < 6; ++item) used = used || score(item) == level;
        if (!used) m_scoreTab[level / 10 - 1] = false;
    }
    bool all = true;
    for (int item = 0; item < 6; ++item) all = all && score(item) != 0;
    if (all) m_nextBtn->show();
    m_scoreTab[m_tempIndex] = true;
}

// Zeroes all six scores but frees one level. Other entries stay taken until ScoreTabAllReset or
// the next accepted ScoreTabCheck; labels and bars are not redrawn.
void Scores::ScoreTabReset(int m_tempindex) {
    m_scoreTab[m_tempindex] = false;
    for (int item = 0; item < 6; ++item) score(item) = 0;
}

void Scores::ScoreTabAllReset() {
    for (int level = 0; level < m_scoreTab.size(); ++level) m_scoreTab[level] = false;
}

void Scores::complete(int item, int& session, Ref<Text> label) {
    if (item < 0 || item > 5) {
        logInfo("out of length value! error");
        return;
    }
    session = score(item);
    label->setText(formatText("{0}", session));
}

// secondMax is the highest score strictly below max, so ties are skipped: 90, 90 and 70 give 90
// and 70. Without a lower positive score it stays 0.
void Scores::SecondMax() {
    max = 0;
    for (int item = 0; item < 6; ++item) max = std::max(max, score(item));
    secondMax = 0;
    for (int item = 0; item < 6; ++item) {
        if (score(item) > 0 && score(item) < max) secondMax = std::max(secondMax, score(item));
    }
    // With top scores 90, 70 and 60, choosing 90 then 70 shows m_eventIndexBase2, 90 then 60
    // m_eventIndexBase5, 70 then 60 m_eventIndexBase4, and 60 then 90 m_eventIndexBase3. Equal
    // choices below the maximum show nothing.
    if (m_completeSesstion1 == max) {
        (m_completeSesstion2 == secondMax ? m_eventIndexBase2 : m_eventIndexBase5)->show();
    } else if (m_completeSesstion1 > m_completeSesstion2) {
        m_eventIndexBase4->show();
    } else if (m_completeSesstion1 < m_completeSesstion2) {
        m_eventIndexBase3->show();
    }
}

void Scores::SelectStageOpen() {
    if (m_stageSelect != 1 && m_stageSelect != 2) return;
    m_stageObj1->setActive(m_stageSelect == 1);
    m_stageObj2->setActive(m_stageSelect == 2);
}

bool* Scores::itemFlag(int item) {
    bool* flags[] = {&m_item1, &m_item2, &m_item3, &m_item4, &m_item5, &m_item6};
    return item >= 1 && item <= 6 ? flags[item - 1] : nullptr;
}

void Scores::SetTrueItemIndex(int m_index) {
    if (m_index == 0) {
        for (int item = 1; item <= 6; ++item) *itemFlag(item) = false;
    } else if (bool* flag = itemFlag(m_index)) {
        *flag = true;
    }
}

void Scores::ResetItemIndex(int m_index) {
    if (bool* flag = itemFlag(m_index)) *flag = false;
}

// Items are applied in ascending order, so a node listed by two flagged items ends as the later
// one says. Clearing a flag undoes nothing here.
void Scores::SelectItemEnableDisable() {
    const Nodes* enables[] = {&m_objEnable1, &m_objEnable2, &m_objEnable3, &m_objEnable4, &m_objEnable5, &m_objEnable6};
    const Nodes* disables[] = {&m_objDisable1, &m_objDisable2, &m_objDisable3,
                               &m_objDisable4, &m_objDisable5, &m_objDisable6};
    for (int item = 1; item <= 6; ++item) {
        if (!*itemFlag(item)) continue;
        for (Ref<Node> each : *enables[item - 1]) {
            if (each) each->show();
        }
        for (Ref<Node> each : *disables[item - 1]) {
            if (each) each->hide();
        }
    }
}

// Opening one pair leaves the others as they are; 0 closes all three.
void Scores::ItemWidgetsReset(int m_popupIndex) {
    const Ref<Node> popups[] = {m_popup1, m_popup2, m_popup3};
    const Ref<Node> companions[] = {m_popupobj1, m_popupobj2, m_popupobj3};
    if (m_popupIndex == 0) {
        for (int each = 0; each < 3; ++each) {
            popups[each]->hide();
            companions[each]->hide();
        }
    } else if (m_popupIndex >= 1 && m_popupIndex <= 3) {
        popups[m_popupIndex - 1]->show();
        companions[m_popupIndex - 1]->show();
    }
}

void m220002015_GraphEvent_G::OnClick() {
    m_targetManager->ScoreTabCheck(m_curScore, m_indexRow, m_fillAmountV, m_secondIndex);
    if (m_targetManager->m_subBool && m_indexRow >= 0 && m_indexRow <= 5) {
        m_ispushed = true;
        m_targetManager->score(m_indexRow) = m_curScore;
    }
}

}  // namespace vq::app::m220002015

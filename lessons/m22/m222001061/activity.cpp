/*
 * Runs an activity in which the learner measures five metal rings, then sets a jewel on one to
 * fulfil a randomly drawn order. Frax_DragTouch moves the pressed object, Frax_ColliderManager
 * notices when it reaches a station, and Frax_Jewelry plays the station's animation and keeps the
 * flags that all three share. A station takes the object by clearing isTouchState, which ends the
 * drag; picking it up again or pressing a button sends it home. Tool buttons reset the table
 * before they open or close a panel, except the calculator, which works alongside the others.
 * Frax_Calculator is a separate key-by-key state machine, fed by Frax_CalcButton.
 */
#include "lessons/m22/m222001061/activity.h"

#include <charconv>
#include <cmath>

namespace vq::app::m222001061 {

namespace {

// What a ring shows at the stations. Weight divided by volume is the density the learner can work
// out: gold gives 9.66 / 0.5 = 19.32 g/mL, aluminium 10.8 / 4 = 2.7.
struct Metal {
    const char* name;
    const char* word;
    float weight;  // g
    float volume;  // mL
};

// The order is shared: an index found here also picks the water rise, the pose on the scale, the
// finished ring and the RING_KIND value. The names are compared with node names, so a change here
// needs the same change in the scene.
const Metal metals[5] = {
    {"Gold", " 금 링 ", 9.66f, 0.5f}, {"Silver", " 은 링 ", 10.49f, 1},         {"Copper", " 구리 링 ", 17.92f, 2},
    {"Iron", " 철 링 ", 15.74f, 2},   {"Aluminium", " 알루미늄 링 ", 10.8f, 4},
};

struct Jewel {
    const char* name;
    const char* word;
};

// The order must match JEWELRY_KIND and the model lists in Button_EndEvent. The names are compared
// with node names as they are spelled here. Each word already carries its Korean subject particle
// and a trailing space, ready to be joined into the order.
const Jewel jewels[5] = {
    {"Diamond", "다이아몬드가 "}, {"Ruby", "루비가 "}, {"Sapphiere", "사파이어가 "},
    {"Emerald", "에메랄드가 "},   {"Opal", "오팔이 "},
};

// Each row is a permutation of 0 to 4: the position is the slot, the value the ring put there. Row
// 2 puts ringObj[2] in slot 0 and ringObj[4] in slot 1. A repeated value would leave one ring
// without a slot.
const int arrangements[5][5] = {{0, 1, 2, 3, 4}, {1, 2, 3, 4, 0}, {2, 4, 0, 3, 1}, {0, 4, 1, 3, 2}, {4, 0, 3, 1, 2}};

void setCollider(Ref<Node> node, bool isOn) {
    if (const Ref<Collider> collider = node->get<Collider>()) collider->setEnabled(isOn);
}

}  // namespace

// Returns -1 for a name that is not a metal; callers test for it before indexing.
int Frax_Jewelry::ringIndexOf(const String& name) {
    for (int i = 0; i < 5; ++i) {
        if (name == metals[i].name) return i;
    }
    return -1;
}

int Frax_Jewelry::jewelIndexOf(const String& name) {
    for (int i = 0; i < 5; ++i) {
        if (name == jewels[i].name) return i;
    }
    return -1;
}

const int* Frax_Jewelry::arrangement(int number) { return arrangements[number]; }

void Frax_Jewelry::playSound(const String& name) {
    if (main && main->audioSystem) main->audioSystem->Func_PlaySound(name);
}

Routine Frax_Jewelry::Waiter(float seconds, Callback<> action) {
    // The parameter hides the function of the same name, hence the vq:: in front.
    co_await vq::seconds(seconds);
    if (action) action();
}

void Frax_Jewelry::start() {
    Func_Tag(touchObjTag, "TouchObj");
    Func_Tag(ringTag, "Ring");
    Func_Layer(RINGLayer, "RING");
    Func_Layer(JEWELRYLayer, "JEWELRY");
}

void Frax_Jewelry::Func_Tag(const List<Ref<Node>>& objects, const String& tag) {
    for (const Ref<Node>& each : objects) each->setTag(tag);
}

void Frax_Jewelry::Func_Layer(const List<Ref<Node>>& objects, const String& layer) {
    for (const Ref<Node>& each : objects) each->setLayer(Layers::named(layer));
}

void Frax_Jewelry::Func_IconOnOff(bool isOn) {
    for (const Ref<Image>& icon : iconUI) {
        if (const Ref<Button> button = icon->node().get<Button>()) button->interactable = isOn;
    }
}

void Frax_Jewelry::Func_IconSetactiveOnOff(bool isOn) {
    for (const Ref<Image>& icon : iconUI) icon->node().setActive(isOn);
}

void Frax_Jewelry::Func_RingColCtrl(bool isOn) {
    for (const Ref<Node>& each : ringObj) setCollider(each, isOn);
}

void Frax_Jewelry::Func_JewelryColCtrl(bool isOn) {
    for (const Ref<Node>& each : jewelry) setCollider(each, isOn);
}

void Frax_Jewelry::Func_RingOnOff(bool isOn) {
    for (const Ref<Node>& each : ringObj) each->setActive(isOn);
}

void Frax_Jewelry::Func_JewelryOnOff(bool isOn) {
    for (const Ref<Node>& each : jewelry) each->setActive(isOn);
}

// Switches the first child of the object's first child, and does nothing when either level is
// missing.
void Frax_Jewelry::Func_NowLabelOnOff(bool isOn, Ref<Node> obj) {
    if (obj->childCount() == 0 || obj->child(0)->childCount() == 0) return;
    obj->child(0)->child(0)->setActive(isOn);
}

// Takes the ring's way home, not the jewel's: it switches ring colliders and clears ring flags.
// Frax_DragTouch calls it for a ring lifted off a station.
void Frax_Jewelry::Func_JewelryIdleMovePos(Ref<Node> obj) {
    Func_TouchObjPosInit(obj, obj->get<Frax_InteractionObj>()->defaultPosition);
}

// Takes the labels off the rings and back to their own places. layOut needs this before it hands
// them out for a new arrangement.
void Frax_Jewelry::Func_LabelReset() {
    for (int i = 0; i < objectRingLabel.size(); ++i) {
        objectRingLabel[i]->setParent(LabelCanvas);
        objectRingLabel[i]->setPosition(LabelPos[i]->position());
        objectRingLabel[i]->setRotation(LabelPos[i]->rotation());
    }
}

void Frax_Jewelry::Func_LabelOnOff(bool isOn) {
    for (const Ref<Node>& label : objectRingLabel) label->setActive(isOn);
}

// Hides all the jewel models that belong to finished rings. Each list has one model per metal.
void Frax_Jewelry::Func_RingEventJewelryfasle() {
    for (const List<Ref<Node>>* models : {&diamond, &ruby, &sapphiere, &emerald, &opal}) {
        for (const Ref<Node>& model : *models) model->hide();
    }
}

// The opening.

void Frax_Jewelry::Func_Start() {
    // The text travels unseen and the later fade starts from 0.
    startTxt[0]->color.a = 0;
    tween::move(startTxt[0], startTxtPos->position(), 1).ease(Ease::Linear);
    tween::move(scroll[0], scrollPos[1]->position(), 1).ease(Ease::Linear).onComplete(Callback<>(Owner(this), [this] {
        scroll[0]->get<Animator>()->setTrigger("Open");
        playSound("Paper");
        Set_Waiter(0.5f, Callback<>(Owner(this), [this] {
                       tween::fade(startTxt[0], 1, 1).ease(Ease::Linear).onComplete(Callback<>(Owner(this), [this] {
                           startBtn->show();
                       }));
                   }));
    }));
}

// Closes the scroll, waits 1 s, opens it again and fades in the order. The next button comes only
// after the fade.
void Frax_Jewelry::Func_ScrollUI() {
    startTxt[0]->node().hide();
    scrollUI[0]->hide();
    scroll[0]->get<Animator>()->setTrigger("Close");
    playSound("PAPER_Reverse");
    Set_Waiter(1, Callback<>(Owner(this), [this] {
                   scroll[0]->get<Animator>()->setTrigger("Open");
                   playSound("Paper");
                   Set_Waiter(
                       0.5f, Callback<>(Owner(this), [this] {
                           scrollTxt->node().show();
                           scrollTxt->color.a = 0;
                           tween::fade(scrollTxt, 1, 1).ease(Ease::Linear).onComplete(Callback<>(Owner(this), [this] {
                               scrollUI[1]->show();
                           }));
                       }));
               }));
}

// Draws jewel and ring independently, so 25 orders are possible. Despite their names, isJewelry
// and isRing hold table indexes from 0 to 4, not flags. Jewel 1 with ring 0 gives "루비가 박힌 금 링 만들기"
// as the title.
void Frax_Jewelry::Func_Txt() {
    isJewelry = Random::range(0, 5);
    logInfo("{0}", isJewelry);
    jewerlyAnswer = static_cast<JEWELRY_KIND>(isJewelry);
    jewelryTxt = jewels[isJewelry].word;
    isRing = Random::range(0, 5);
    logInfo("{0}", isRing);
    ringAnswer = static_cast<RING_KIND>(isRing);
    ringTxt = metals[isRing].word;
    scrollTxt->setText("<size=60>" + jewelryTxt + "박힌" + ringTxt +
                       "만들기</size>\n\n 주어진 링과 보석을 이용하여\n반지를 완성하세요.");
}

void Frax_Jewelry::Func_SellectBtn() {
    for (const Ref<Node>& each : {Ref<Node>(&scrollTxt->node()), scrollUI[1], scroll[0], scroll[1]}) each->hide();
    scroll[2]->show();
    tween::move(scroll[2], iconPos[0]->position(), 1.5f);
    // Laid out while the objects are still to be shown: the moves home and their clean-up take
    // about 1 s, and the objects appear when the scroll has finished shrinking after 1.5 s.
    Func_JewelryRandomPos();
    playSound("Slidewhistledown");
    tween::scale(scroll[2], Vec3(0.25f, 0.25f, 0.25f), 1.5f).onComplete(Callback<>(Owner(this), [this] {
        scroll[2]->hide();
        Func_RingColCtrl(true);
        Func_IconOnOff(true);
        Func_IconSetactiveOnOff(true);
        Func_RingOnOff(true);
        Func_JewelryOnOff(true);
        Func_LabelOnOff(true);
    }));
}

void Frax_Jewelry::Func_JewelryRandomPos() { layOut(Random::range(0, 5)); }

// Places the rings by the chosen row and makes those places their new homes; the jewels keep a
// fixed order. The first loop has to finish before the second, which reads each ring's local
// position as its resting place.
void Frax_Jewelry::layOut(int number) {
    Func_LabelReset();
    const int* slots = arrangement(number);
    for (int slot = 0; slot < 5; ++slot) {
        ringObj[slots[slot]]->setPosition(ringIdlePos[slot]->position());
        Func_LabelParentDecide(slot, slots[slot]);
    }
    for (int i = 0; i < ringObj.size(); ++i) {
        const Ref<Node> each = ringObj[i];
        if (const Ref<MeshRenderer> renderer = each->get<MeshRenderer>()) renderer->setMaterial(ringMat[0]);
        const Ref<Frax_InteractionObj> rest = each->get<Frax_InteractionObj>();
        rest->defaultPosition = each->localPosition();
        rest->defaultRotation = each->localEuler();
        Func_TouchObjPosInit(each, rest->defaultPosition);
        const Ref<Node> jewel = jewelry[i];
        const Ref<Frax_InteractionObj> jewelRest = jewel->get<Frax_InteractionObj>();
        // The marker's local position is used as the jewel's, so both need parents with matching
        // frames.
        jewelRest->defaultPosition = jewelryIdlePos[i]->localPosition();
        jewelRest->defaultRotation = jewelryIdlePos[i]->localEuler();
        Func_TouchObjPosInitJewerly(jewel, jewelRest->defaultPosition);
    }
}

// Slides a ring home in 1 s with the ring colliders off, so that no ring can be grabbed meanwhile.
// The interaction flags stay set during the slide, which keeps the ring from being taken again by
// the scale or the ring stand it is leaving.
void Frax_Jewelry::Func_TouchObjPosInit(Ref<Node> obj, Vec3 pos) {
    // Read at the call: a slide that did not follow a drag, as in layOut, leaves _moveRing alone
    // when it ends.
    const bool wasMoving = _moveRing;
    Func_RingColCtrl(false);
    tween::moveLocal(obj, pos, 1).onComplete(Callback<>(Owner(this), [this, wasMoving] {
        if (compactInteraction || ringInteraction) Func_RingColCtrl(true);
        if (wasMoving) _moveRing = false;
    }));
    // Slightly longer than the slide, so that its callback still sees the flags before they are
    // cleared. If the slide's duration changes, this wait must change with it.
    Set_Waiter(1.001f, Callback<>(Owner(this), [this] {
                   ringInteraction = false;
                   compactInteraction = false;
                   Func_RingColCtrl(true);
               }));
}

// The jewel's counterpart of Func_TouchObjPosInit, with the same 1 s slide and later clean-up, but
// with its own flags and colliders.
void Frax_Jewelry::Func_TouchObjPosInitJewerly(Ref<Node> obj, Vec3 pos) {
    const bool wasMoving = _moveJewerly;
    Func_JewelryColCtrl(false);
    tween::moveLocal(obj, pos, 1).onComplete(Callback<>(Owner(this), [this, wasMoving] {
        if (jewelryInteraction) Func_JewelryColCtrl(true);
        if (wasMoving) _moveJewerly = false;
    }));
    Set_Waiter(1.001f, Callback<>(Owner(this), [this] {
                   jewelryInteraction = false;
                   Func_JewelryColCtrl(true);
               }));
}

// The stations.

void Frax_Jewelry::Func_CompactScaleEvent(Ref<Node> obj) {
    compactJewelry = obj;
    // Ends the drag; otherwise update would go on pulling the ring back under the pointer while
    // the tween moves it.
    dragManager->isTouchState = false;
    setCollider(obj, false);
    Func_IconOnOff(false);
    Func_RingColCtrl(false);
    const int index = ringIndexOf(obj->name());
    if (index >= 0) Func_CompactEvent(index, metals[index].weight, obj);
}

void Frax_Jewelry::Func_CompactEvent(int index, float grams, Ref<Node> obj) {
    const Ref<Node> pose = compactPos[index];
    tween::move(obj, pose->position(), 0.5f);
    tween::rotateTo(obj, pose->rotation(), 0.5f);
    // The reading appears when the ring has settled. Only this ring gets its collider back, so it
    // has to be lifted off before another can be weighed.
    Set_Waiter(0.5f, Callback<>(Owner(this), [this, obj, grams] {
                   weight->setText(formatText("{0:0.00} g", grams));
                   setCollider(obj, true);
                   Func_IconOnOff(true);
               }));
}

// Moves the ring to a point by the cylinder, then lets it drop for 1 s. The splash and the rising
// water start 0.35 s into the drop. Tool buttons stay off until Func_AmountofWater turns them on
// again.
void Frax_Jewelry::Func_CylinderEvent(Ref<Node> obj) {
    Func_IconOnOff(false);
    dragManager->isTouchState = false;
    cylinderJewelry = obj;
    Func_RingColCtrl(false);
    tween::move(obj, jewelryPos[0]->position(), 1).onComplete(Callback<>(Owner(this), [this, obj] {
        tween::move(obj, jewelryPos[1]->position(), 1);
        Set_Waiter(0.35f, Callback<>(Owner(this), [this, obj] {
                       playSound("water_drop");
                       Func_AmountofWater(obj);
                   }));
    }));
}

// The rise is added to the present height, and Func_ResetCylinder takes the same amount off again.
// Heights follow the ring's volume, at about 0.022 per mL: 2 mL gives 0.044, 4 mL gives 0.088.
void Frax_Jewelry::Func_AmountofWater(Ref<Node> obj) {
    waterHeightGold = 0.014f;
    waterHeightSilver = 0.023f;
    waterHeightCopper = 0.044f;
    waterHeightIron = 0.044f;
    waterHeightAluminium = 0.088f;
    const float rises[5] = {waterHeightGold, waterHeightSilver, waterHeightCopper, waterHeightIron,
                            waterHeightAluminium};
    const int index = ringIndexOf(obj->name());
    if (index >= 0) {
        tween::scaleZ(water, water->localScale().z + rises[index], 0.3f);
        Func_CylinderText(metals[index].volume);
    }
    // The rise takes 0.3 s, so the water is at rest before the reset button can be pressed.
    Set_Waiter(0.5f, Callback<>(Owner(this), [this] {
                   cylinderResetBtn->show();
                   Func_IconOnOff(true);
               }));
}

void Frax_Jewelry::Func_CylinderText(float volume) {
    // Runs waterMax towards the ring's volume; the display routine adds it to waterIdle each
    // frame. Where waterIdle is 30, a copper ring takes the reading from 30.0 to 32.0 mL.
    tween::value(*this, waterMax, volume, 0.3f, [this](float value) { waterMax = value; });
}

void Frax_Jewelry::Func_CylinderEventReset() {
    // With no ring in the cylinder, or one of unknown name, the water is left as it is and only
    // the button is hidden.
    const int index = cylinderJewelry ? ringIndexOf(cylinderJewelry->name()) : -1;
    if (index >= 0) Func_ResetCylinder(index);
    cylinderResetBtn->hide();
}

void Frax_Jewelry::Func_ResetCylinder(int index) {
    // Kept in a local because cylinderJewelry is cleared before the ring is home, while the
    // callbacks still need the ring.
    const Ref<Node> obj = cylinderJewelry;
    // These must equal the rises in Func_AmountofWater, or the water would not come back to its
    // starting height.
    const float rises[5] = {0.014f, 0.023f, 0.044f, 0.044f, 0.088f};
    tween::move(obj, jewelryPos[0]->position(), 1).onComplete(Callback<>(Owner(this), [this, obj] {
        tween::move(obj, jewelryPos[2]->position(), 1);
    }));
    const float rise = rises[index];
    Set_Waiter(0.2f, Callback<>(Owner(this), [this, obj, rise] {
                   tween::value(*this, waterMax, 0, 0.3f, [this](float value) { waterMax = value; });
                   playSound("water-drop3");
                   tween::scaleZ(water, water->localScale().z - rise, 0.3f);
                   // The way home starts 1.2 s after the press and lasts 1 s, so it outlasts the
                   // move to jewelryPos[2] and the ring comes to rest in its own place.
                   Set_Waiter(1, Callback<>(Owner(this), [this, obj] {
                                  Func_NowLabelOnOff(true, obj);
                                  Func_TouchObjPosInit(obj, obj->get<Frax_InteractionObj>()->defaultPosition);
                                  Func_RingColCtrl(true);
                                  cylinderJewelry = {};
                                  // Held until now so that a release of the pointer does not count
                                  // the ring as dropped outside a station.
                                  _isCollider = false;
                                  Func_IconOnOff(true);
                              }));
               }));
}

// Sets a ring on the stand. Only when it is in place are the jewels tagged "TouchObj", which makes
// them draggable: a jewel cannot be set before there is a ring.
void Frax_Jewelry::Func_RingRingEvent(Ref<Node> obj) {
    ringRing = obj;
    Func_RingColCtrl(false);
    Func_IconOnOff(false);
    dragManager->isTouchState = false;
    const Ref<Node> pose = ringRingPos[0];
    tween::scale(obj, pose->localScale(), 1);
    tween::rotateTo(obj, pose->rotation(), 1);
    tween::move(obj, pose->position(), 1).onComplete(Callback<>(Owner(this), [this, obj] {
        setCollider(obj, true);
        Func_Tag(jewelry, "TouchObj");
        Func_IconOnOff(true);
        // The two colliders are switched as a pair, so one is on while the other is off; every
        // change to one needs the opposite change to the other.
        dummyRingCol[1]->setEnabled(true);
        dummyRingCol[0]->setEnabled(false);
    }));
}

// Sets the jewel on the ring. The ring colliders stay off afterwards and only the jewel can be
// picked up, so the two come apart in reverse order: jewel first, then ring. The end button needs
// both in place.
void Frax_Jewelry::Func_RingJewelryEvent(Ref<Node> obj) {
    ringJewelry = obj;
    Func_JewelryColCtrl(false);
    Func_RingColCtrl(false);
    Func_IconOnOff(false);
    Set_Waiter(0.5f, Callback<>(Owner(this), [this] { playSound("ring"); }));
    tween::move(obj, ringJewelryPos[0]->position(), 1).onComplete(Callback<>(Owner(this), [this, obj] {
        endBtn->show();
        setCollider(obj, true);
        Func_IconOnOff(true);
        dummyRingCol[1]->setEnabled(false);
        dummyRingCol[0]->setEnabled(true);
    }));
}

// Undoes Func_RingRingEvent. Rotation and scale jump back here, while the position is left to the
// slide that the caller has already started.
void Frax_Jewelry::Func_ReturnRingEvent() {
    logInfo("반지와 떨어짐1");
    _isCollider = false;
    Func_IconOnOff(true);
    for (int i = 0; i < ringObj.size(); ++i) {
        ringObj[i]->setLocalRotation(ringIdlePos[i]->localRotation());
        ringObj[i]->setLocalScale(ringIdlePos[i]->localScale());
    }
    ringRing = {};
    logInfo("{0}", _isJewelryCol);
    dummyRingObj[0]->show();
    // Without a ring on the stand the jewels must not be draggable.
    Func_Tag(jewelry, "Untagged");
    logInfo("반지와 떨어짐3");
    dummyRingCol[1]->setEnabled(false);
    dummyRingCol[0]->setEnabled(true);
}

// Clears the reading and frees the scale; the slide home has been started by the caller.
void Frax_Jewelry::Func_ReturnCompactEvent() {
    logInfo("저울과 떨어짐");
    weight->setText("0.00 g");
    compactJewelry = {};
    _isCollider = false;
    Func_IconOnOff(true);
    for (int i = 0; i < ringObj.size(); ++i) {
        ringObj[i]->setLocalRotation(ringIdlePos[i]->localRotation());
        ringObj[i]->setLocalScale(ringIdlePos[i]->localScale());
    }
}

void Frax_Jewelry::Func_ReturnJewelryEvent() {
    logInfo("반지와 떨어짐2");
    // Func_RingJewelryEvent had locked the ring under the jewel; with the jewel gone it may be
    // lifted again.
    if (ringRing) setCollider(ringRing, true);
    _isJewelryCol = false;
    endBtn->hide();
    ringJewelry = {};
    logInfo("{0}", _isJewelryCol);
    dummyRingObj[1]->show();
    dummyRingCol[0]->setEnabled(false);
    dummyRingCol[1]->setEnabled(true);
}

// The end of a mission.

void Frax_Jewelry::Button_EndEvent() {
    toolPanels[5]->hide();
    Func_IconSetactiveOnOff(false);
    for (const Ref<Node>& each : {ringRing, ringJewelry, dummyRing})
        if (each) each->hide();
    const int metal = ringRing ? ringIndexOf(ringRing->name()) : -1;
    if (metal >= 0) {
        ring[metal]->show();
        dummyObject[0] = ring[metal];
        const List<Ref<Node>>* models[5] = {&diamond, &ruby, &sapphiere, &emerald, &opal};
        const int jewel = ringJewelry ? jewelIndexOf(ringJewelry->name()) : -1;
        if (jewel >= 0) {
            // The list is chosen by jewel and the entry by metal: a ruby on a silver ring is
            // ruby[1].
            const Ref<Node> model = (*models[jewel])[metal];
            model->show();
            dummyObject[1] = model;
        }
    }
    endBtn->hide();
    Set_Waiter(1.5f, Callback<>(Owner(this), [this] {
                   if (dummyObject[0]) {
                       // As a child of the ring the jewel is carried along, so one tween moves
                       // both.
                       if (dummyObject[1]) dummyObject[1]->setParent(dummyObject[0]);
                       tween::move(dummyObject[0], endPos[0]->position(), 1).ease(Ease::Linear);
                   }
                   // The move takes 1 s; the check follows shortly after it.
                   Set_Waiter(1.2f, Callback<>(Owner(this), [this] { Func_AnswerCheck(); }));
               }));
}

void Frax_Jewelry::Func_AnswerCheck() {
    scroll[2]->show();
    tween::move(scroll[2], scroll[1]->position(), 1.5f).ease(Ease::Linear);
    playSound("Slidewhistleup_cut");
    tween::scale(scroll[2], Vec3(1, 1, 1), 1.5f).ease(Ease::Linear).onComplete(Callback<>(Owner(this), [this] {
        scroll[2]->hide();
        endScroll->show();
        // Both names must match the order; a missing ring or jewel counts as wrong. The enum
        // values index the tables directly, so they have to keep the tables' order.
        const bool right = ringRing && ringJewelry && ringRing->name() == metals[static_cast<int>(ringAnswer)].name &&
                           ringJewelry->name() == jewels[static_cast<int>(jewerlyAnswer)].name;
        right ? Func_RightAnswer() : Func_WrongAnswer();
        resetBtn->show();
        appEndBtn->show();
    }));
}

void Frax_Jewelry::Func_RightAnswer() {
    playSound("RightAnswer");
    endTxt[0]->node().show();
}

void Frax_Jewelry::Func_WrongAnswer() {
    playSound("WrongAnswer");
    endTxt[1]->node().show();
}

void Frax_Jewelry::Func_RingJewelryOn(List<Ref<Node>> models, int index) {
    models[index]->show();
    tween::move(ringRing, endPos[0]->position(), 1).ease(Ease::Linear);
}

// The tool panels.

String Frax_Jewelry::waterText() const { return formatText("물의 높이 : {0:0.0}mL", waterIdle + waterMax); }

// Clears the loop's condition and stops the routine as well. Emptying the handle lets this be
// called again when nothing is running, as Func_Reset and Func_UIReset do in turn.
void Frax_Jewelry::stopWaterDisplay() {
    isUIMove = false;
    if (waterVolumeMove) stopRoutine(waterVolumeMove);
    waterVolumeMove = {};
}

void Frax_Jewelry::Button_IconScroll() {
    // Read before the resets, because Func_UIReset clears the flag. The new value is written last
    // for the same reason. The other tool buttons that call Func_UIReset follow this pattern.
    const bool wasOpen = _isIcon[0];
    Func_Reset();
    if (!wasOpen) {
        // Opening one tool closes the others. The scroll and the book also hide the rings and
        // jewels, and closing them brings these back.
        Func_UIReset();
        scroll[1]->show();
        scrollTxt->node().show();
        Func_RingOnOff(false);
        Func_JewelryOnOff(false);
    } else {
        scroll[1]->hide();
        scrollTxt->node().hide();
        Func_RingOnOff(true);
        Func_JewelryOnOff(true);
    }
    _isIcon[0] = !wasOpen;
}

void Frax_Jewelry::Button_IconBook() {
    const bool wasOpen = _isIcon[1];
    Func_Reset();
    if (!wasOpen) {
        Func_UIReset();
        toolPanels[1]->setPosition(bookPos[0]->position());
        Func_RingOnOff(false);
        Func_JewelryOnOff(false);
    } else {
        toolPanels[1]->setPosition(bookPos[1]->position());
        Func_RingOnOff(true);
        Func_JewelryOnOff(true);
    }
    _isIcon[1] = !wasOpen;
}

void Frax_Jewelry::Button_IconCylinder() {
    const bool wasOpen = _isIcon[2];
    Func_Reset();
    if (!wasOpen) {
        Func_UIReset();
        waterVolumeUI->show();
        // Has to follow Func_UIReset, which sets it to false, and come before the routine starts,
        // which would otherwise end at its first test.
        isUIMove = true;
        waterVolumeMove = run(Co_WaterVolumeUIMove());
        toolPanels[2]->show();
        Func_RingOnOff(true);
        Func_JewelryOnOff(true);
    } else {
        stopWaterDisplay();
        waterVolumeUI->hide();
        toolPanels[2]->hide();
    }
    _isIcon[2] = !wasOpen;
}

void Frax_Jewelry::Button_IconCompactscale() {
    const bool wasOpen = _isIcon[3];
    Func_Reset();
    weight->node().setPosition(compactTxtPos->position());
    if (!wasOpen) {
        Func_UIReset();
        toolPanels[3]->show();
        weight->node().show();
        Func_RingOnOff(true);
        Func_JewelryOnOff(true);
    } else {
        toolPanels[3]->hide();
        weight->node().hide();
    }
    _isIcon[3] = !wasOpen;
}

void Frax_Jewelry::Button_IconRing() {
    const bool wasOpen = _isIcon[4];
    Func_Reset();
    if (!wasOpen) {
        Func_UIReset();
        toolPanels[4]->show();
        Func_RingOnOff(true);
        Func_JewelryOnOff(true);
        dummyRing->show();
        dummyRingObj[0]->show();
        dummyRingObj[1]->show();
    } else {
        toolPanels[4]->hide();
    }
    _isIcon[4] = !wasOpen;
}

// Calls neither reset, so the calculator can be opened and closed while a ring lies on the scale
// and its reading stays visible.
void Frax_Jewelry::Button_IconCalc() {
    const bool wasOpen = _isIcon[5];
    if (!wasOpen) {
        resultText->setPosition(textPos->position());
        toolPanels[5]->show();
        calcBtn->show();
    } else {
        toolPanels[5]->hide();
        calcBtn->hide();
    }
    _isIcon[5] = !wasOpen;
}

// Rewrites position and text each frame, which lets the display show the values that
// Func_CylinderText's tween passes through. It starts from 0, so the first reading is waterIdle
// alone.
Routine Frax_Jewelry::Co_WaterVolumeUIMove() {
    waterMax = 0;
    while (isUIMove) {
        waterVolumeUI->setPosition(waterVolumeUIPos->position());
        waterVolumeTxt->setText(waterText());
        co_await endOfFrame();
    }
}

void Frax_Jewelry::Func_UIReset() {
    // Stops one short of the end: the last flag belongs to the calculator, whose panel 5 is also
    // left out of the loop below. It stays open when another tool is chosen.
    for (int i = 0; i + 1 < _isIcon.size(); ++i) _isIcon[i] = false;
    stopWaterDisplay();
    scroll[1]->hide();
    scrollTxt->node().hide();
    weight->node().hide();
    waterVolumeUI->hide();
    toolPanels[1]->setPosition(bookPos[1]->position());
    for (int i = 2; i <= 4; ++i) toolPanels[i]->hide();
}

// Brings the table back to rest at once, without slides, whenever a tool opens or closes, so a
// half-finished measurement is dropped. ringObj and jewelry are walked with one index and need
// equal lengths.
void Frax_Jewelry::Func_Reset() {
    for (int i = 0; i < ringObj.size(); ++i) {
        // The tween goes first, or it would carry the ring away again from the position set next.
        tween::kill(ringObj[i]);
        ringObj[i]->setLocalPosition(ringObj[i]->get<Frax_InteractionObj>()->defaultPosition);
        ringObj[i]->setLocalScale(ringIdlePos[i]->localScale());
        ringObj[i]->setRotation(ringIdlePos[i]->rotation());
        tween::kill(jewelry[i]);
        jewelry[i]->setParent(jewelryGroup);
        jewelry[i]->setLocalPosition(jewelry[i]->get<Frax_InteractionObj>()->defaultPosition);
        // No ring is on the stand after a reset, so the jewels lose the tag that makes them
        // draggable.
        jewelry[i]->setTag("Untagged");
    }
    ringInteraction = compactInteraction = jewelryInteraction = isUIMove = false;
    _isResetJew = _moveRing = _moveJewerly = _isCollider = _isJewelryCol = _isPerfect = _isReset = _isPerfectJew =
        false;
    dummyRingCol[0]->setEnabled(true);
    dummyRingCol[1]->setEnabled(false);
    tween::kill(water);
    // An absolute scale, not a subtraction, so it is right even if the water was stopped halfway
    // through a rise.
    water->setLocalScale(Vec3(waterRestScale[0], waterRestScale[1], waterRestScale[2]));
    stopWaterDisplay();
    waterMax = 0;
    waterVolumeTxt->setText("물의 높이 : 30.0mL");
    weight->setText("0.00 g");
    cylinderResetBtn->hide();
    endBtn->hide();
    Func_RingColCtrl(true);
    Func_JewelryColCtrl(true);
    Func_LabelOnOff(true);
}

// Starts a new round with a freshly drawn order and returns to the order scroll. The objects stay
// hidden until Func_SellectBtn lays them out again.
void Frax_Jewelry::Func_ResetContent() {
    Func_Txt();
    Func_RingOnOff(false);
    Func_JewelryOnOff(false);
    _isPerfectJew = _isResetJew = _isCollider = _isJewelryCol = _isPerfect = _isReset = false;
    ringInteraction = jewelryInteraction = compactInteraction = false;
    compactJewelry = cylinderJewelry = ringRing = ringJewelry = {};
    dummyObject = {Ref<Node>(), Ref<Node>()};
    for (int i = 0; i < ringObj.size(); ++i) {
        ringObj[i]->setParent(ringGroup);
        ringObj[i]->setLocalScale(ringIdlePos[i]->localScale());
        ringObj[i]->setRotation(ringIdlePos[i]->rotation());
        ringObj[i]->hide();
        jewelry[i]->setParent(jewelryGroup);
        jewelry[i]->setTag("Untagged");
        // A jewel model from the last round is still a child of its ring model, so this takes it
        // back too.
        ring[i]->setPosition(endPos[1]->position());
        ring[i]->hide();
    }
    // Hides the order scroll along with the tools, so it must come before the scroll is shown
    // below.
    Func_UIReset();
    Func_JewelryColCtrl(true);
    Func_RingEventJewelryfasle();
    for (const Ref<Node>& each :
         {resetBtn, appEndBtn, endScroll, Ref<Node>(&endTxt[0]->node()), Ref<Node>(&endTxt[1]->node())})
        each->hide();
    scroll[1]->show();
    startTxt[1]->node().show();
    scrollUI[1]->show();
}

// Dragging.

Ref<Node> Frax_DragTouch::GetClickedObject(RayHit& hit) const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return {};
    Ray ray = camera->screenRay(Input::mousePosition());
    ray.direction = ray.direction * 10;
    hit = Physics::raycast(ray);
    return hit ? hit.node : Ref<Node>();
}

// Handles one frame of dragging in three parts: a press picks the target, a release decides where
// it goes, and the last lines move it as long as isTouchState holds. A station may clear that flag
// in between and so take the object over.
void Frax_DragTouch::update() {
    const Ref<Camera> camera = Camera::main();
    const Ref<Frax_Jewelry> activity = Frax_Jewelry::Instance();
    if (!camera || !activity) return;
    const int ringLayer = Layers::named("RING"), jewelLayer = Layers::named("JEWELRY");
    const Vec2 pointer = Input::mousePosition();
    if (Input::mouseDown(0)) {
        RayHit hit;
        target = GetClickedObject(hit);
        if (target) {
            isTouchState = true;
            // Keeps the object's depth and its distance from the pointer, so it does not jump to
            // the pointer when grabbed. An object at x = 2 grabbed at x = 1.8 gets an offset of
            // 0.2 and keeps it during the drag.
            ScreenSpace = camera->worldToScreen(target->position());
            Offset = target->position() - camera->screenToWorld(Vec3(pointer.x, pointer.y, ScreenSpace.z));
            if (target->layer() == ringLayer) {
                activity->_moveRing = true;
                // _isPerfect means that a ring lies on the scale or the stand. Pressing it marks
                // it for return, which happens at release.
                if (activity->_isPerfect) activity->_isReset = true;
            } else if (target->layer() == jewelLayer) {
                activity->_moveJewerly = true;
                if (activity->_isPerfectJew) activity->_isResetJew = true;
            }
        }
    }
    if (Input::mouseUp(0)) {
        isTouchState = false;
        if (target) {
            if (activity->_isReset) {
                activity->_isPerfect = activity->_isReset = false;
                activity->Func_JewelryIdleMovePos(target);
                // The stand is tested before the scale. The label is switched on before the return
                // event, which clears ringRing or compactJewelry.
                if (activity->ringInteraction) {
                    activity->Func_NowLabelOnOff(true, activity->ringRing ? activity->ringRing : target);
                    activity->Func_ReturnRingEvent();
                } else if (activity->compactInteraction) {
                    activity->Func_NowLabelOnOff(true, activity->compactJewelry ? activity->compactJewelry : target);
                    activity->Func_ReturnCompactEvent();
                }
            }
            if (activity->_isResetJew) {
                activity->_isPerfectJew = activity->_isResetJew = false;
                activity->Func_TouchObjPosInitJewerly(target, target->get<Frax_InteractionObj>()->defaultPosition);
                if (activity->jewelryInteraction) activity->Func_ReturnJewelryEvent();
            }
            // An object let go away from its station slides home. _isCollider and _isJewelryCol
            // are set while a station holds one, and keep it there.
            const bool draggable = target->tag() == "TouchObj";
            if (draggable && target->layer() == ringLayer && !activity->_isCollider) {
                const Ref<Frax_InteractionObj> rest = target->get<Frax_InteractionObj>();
                if (!rest) return;
                activity->Func_TouchObjPosInit(target, rest->defaultPosition);
            }
            if (draggable && target->layer() == jewelLayer && !activity->_isJewelryCol) {
                const Ref<Frax_InteractionObj> rest = target->get<Frax_InteractionObj>();
                if (!rest) return;
                logInfo("######");
                activity->Func_TouchObjPosInitJewerly(target, rest->defaultPosition);
            }
        }
    }
    if (isTouchState && target && target->tag() == "TouchObj")
        target->setPosition(camera->screenToWorld(Vec3(pointer.x, pointer.y, ScreenSpace.z)) + Offset);
}

// Starts the station that a dragged object has reached. The move flag and the layer tell rings
// from jewels: rings go to the cylinder, the scale or the stand, jewels only to the stand.
void Frax_ColliderManager::onTriggerEnter(Ref<Collider> other) {
    const Ref<Frax_Jewelry> activity = Frax_Jewelry::Instance();
    if (!activity) return;
    const Ref<Node> self = &node();
    const Node& with = other->node();
    // Only the object under the finger starts a station: one that a station or a return moves may pass through
    // another station's trigger on its way, and must not be taken there.
    const Ref<Frax_DragTouch> drag = activity->dragManager;
    const bool dragged = drag && drag->isTouchState && drag->target == self;
    if (node().tag() == "TouchObj" && !dragged) return;
    if (node().tag() == "TouchObj") {
        if (activity->_moveRing && node().layer() == Layers::named("RING")) {
            // _isPerfect is not set here, unlike at the other two stations: a ring leaves the
            // cylinder by the reset button, not by being dragged out.
            if (with.name() == "Graduated cylinder") {
                logInfo("실린더와 충돌");
                activity->_isCollider = true;
                activity->Func_CylinderEvent(self);
                activity->Func_NowLabelOnOff(false, self);
            }
            // compactInteraction stays set while the ring lies there and during its slide home, so
            // touching the scale again does not start a second weighing.
            if (with.name() == "Compactscale" && !activity->compactInteraction) {
                logInfo("전자저울과 충돌");
                activity->_isCollider = true;
                activity->compactInteraction = true;
                activity->Func_CompactScaleEvent(self);
                activity->Func_NowLabelOnOff(false, self);
                activity->_isPerfect = true;
            }
            if (with.tag() == "Ring" && !activity->ringInteraction) {
                logInfo("반지와 충돌");
                activity->ringInteraction = true;
                activity->_isCollider = true;
                activity->Func_RingRingEvent(self);
                activity->Func_RingColCtrl(false);
                activity->dummyRingObj[0]->hide();
                activity->Func_NowLabelOnOff(false, self);
                activity->_isPerfect = true;
            }
        }
        if (activity->_moveJewerly && node().layer() == Layers::named("JEWELRY") && with.tag() == "Ring" &&
            !activity->jewelryInteraction) {
            logInfo("반지와 충돌");
            activity->jewelryInteraction = true;
            activity->_isJewelryCol = true;
            activity->Func_RingJewelryEvent(self);
            activity->dummyRingObj[1]->hide();
            activity->_isPerfectJew = true;
        }
    } else if (with.name() == "PourTrigger") {
        activity->_isCollider = true;
    }
}

// The calculator.

double Frax_Calculator::truncateToHundredths(double value) {
    // 1.15 is 1.1499999… in binary: cut its decimal digits (to twelve significant ones) rather than its binary value.
    if (value == 0 || !std::isfinite(value)) return value;
    // Gives twelve significant digits: 7.87 gets 11 decimals, 19.32 gets 10. Zero has been
    // returned above because it has no logarithm. The limit of 30 applied below keeps tiny values
    // from filling the buffer with zeros.
    const int decimals = std::max(0, 11 - static_cast<int>(std::floor(std::log10(std::abs(value)))));
    char digits[64];
    const std::to_chars_result written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, std::min(decimals, 30));
    String text(digits, written.ptr);
    // Keeps the point and two digits, cutting and not rounding: 2 / 3 is written as 0.666666666667
    // and becomes 0.66, and a negative value is cut towards zero.
    if (const size_t point = text.find('.'); point != String::npos && text.size() > point + 3) text.resize(point + 3);
    return parse(text);
}

// Text that does not begin with a number gives 0, as from_chars then leaves value untouched.
// Reading stops at the first character that does not fit.
double Frax_Calculator::parse(const String& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Fifteen significant digits hide the binary remainder: 0.1 + 0.2 is shown as 0.3.
String Frax_Calculator::format(double value) {
    char digits[32];
    const std::to_chars_result written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 15);
    return String(digits, written.ptr);
}

void Frax_Calculator::Button_ClearCalc() {
    digitLabel->setText("0");
    errorDisplayed = displayValid = decimalPoint = false;
    currentVal = storedVal = result = 0;
    // A single space stands for "no operator waiting"; Button_Tapped tests for exactly that.
    storedOperator = " ";
}

// Leaves "ERROR" on the display. Clearing displayValid makes the next digit begin a new number
// instead of extending the result.
void Frax_Calculator::Func_UpdateDigitLabel() {
    if (!errorDisplayed) digitLabel->setText(format(currentVal));
    displayValid = false;
}

// Takes one key. displayValid means that the label holds a number being typed. For 9.66 ÷ 0.5 =,
// the ÷ stores 9.66 and waits; the = reads 0.5 from the label, divides and shows 19.32. Operators
// work strictly from left to right: 2 + 3 x 4 = gives 20, since x first completes the sum.
void Frax_Calculator::Button_Tapped(String caption) {
    // After a division by zero, any key clears the calculator before it takes effect.
    if (errorDisplayed) Button_ClearCalc();
    const bool isDigit = caption.size() == 1 && caption[0] >= '0' && caption[0] <= '9';
    if (isDigit || caption == ".") {
        const String shown = digitLabel->text();
        // A typed number ends at seven characters, the point included. A longer result does not
        // block typing, because displayValid is false by then.
        if (shown.size() >= 7 && displayValid) return;
        String display = shown;
        // A digit replaces a lone 0, so 0 then 5 gives 5, while a point keeps it and gives "0.".
        // When a new number starts with a point, the 0 is put in front.
        if (displayValid && display == "0") {
            if (isDigit) display = "";
        } else if (!displayValid) {
            display = caption == "." ? "0" : "";
        }
        digitLabel->setText(display + caption);
        displayValid = true;
        return;
    }
    if (caption == "c") {
        Button_ClearCalc();
        return;
    }
    // An operator with no new number before it is ignored, so in 3 + x the + stays in force. After
    // = the result may be carried on without typing.
    if (!displayValid && storedOperator != "=") return;
    decimalPoint = false;
    // The operand comes from the label, so a carried-on result is the shortened one: 2 ÷ 3 = shows
    // 0.66, and x 3 = then gives 1.98.
    currentVal = parse(digitLabel->text());
    displayValid = false;
    if (storedOperator != " ") {
        Func_calcResult(storedOperator);
        storedOperator = " ";
    }
    storedVal = currentVal;
    storedOperator = caption;
    Func_UpdateDigitLabel();
    // Only the final result is cut to two decimals; intermediate ones are shown with up to fifteen
    // digits.
    if (caption == "=" && !errorDisplayed) digitLabel->setText(format(truncateToHundredths(currentVal)));
}

void Frax_Calculator::Func_calcResult(String op) {
    if (op == "+") {
        result = storedVal + currentVal;
    } else if (op == "-") {
        result = storedVal - currentVal;
    } else if (op == "x") {
        result = storedVal * currentVal;
    } else if (op == "÷") {
        if (currentVal == 0) {
            // The flag must be set before Func_UpdateDigitLabel runs below, or that would
            // overwrite the message with a number.
            errorDisplayed = true;
            digitLabel->setText("ERROR");
        } else {
            result = storedVal / currentVal;
        }
    } else if (op == "=") {
        result = currentVal;
    } else {
        logInfo("unknown: {0}", op);
    }
    currentVal = result;
    Func_UpdateDigitLabel();
}

void Frax_Calculator::Func_MaterialChange(Ref<Node> button, Shared<Material> material) {
    if (const Ref<MeshRenderer> renderer = button->get<MeshRenderer>()) renderer->setMaterial(material);
}

// Looks upwards through the ancestors once and remembers the nearest calculator found. The tap
// handlers use the result directly, so a button has to sit below a calculator in the scene.
Ref<Frax_Calculator> Frax_CalcButton::calculator() {
    if (!calcManager) {
        for (const Ref<Node>& above : node().ancestors()) {
            if (const Ref<Frax_Calculator> found = above->get<Frax_Calculator>()) {
                calcManager = found;
                break;
            }
        }
    }
    return calcManager;
}

String Frax_CalcButton::caption() const {
    // The first character of the label, which may be more than one byte ("÷").
    const String text = label->text();
    if (text.empty()) return text;
    int length = 1;
    // The first byte of a UTF-8 character tells its length: "÷" starts with 0xC3 and takes 2
    // bytes, "x" is 0x78 and takes 1. Cutting inside a character would keep it from matching the
    // operator names.
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    if (lead >= 0xF0)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    return text.substr(0, length);
}

void Frax_CalcButton::Func_OnTapped() {
    const Ref<Frax_Calculator> calc = calculator();
    const String key = caption();
    // Digits are left out, so the chosen operator stays highlighted while the second number is
    // typed.
    if (bTN_Property == BTN_Property::FOURPOINT || bTN_Property == BTN_Property::EQUAL ||
        bTN_Property == BTN_Property::CLEAR) {
        for (const Ref<Node>& button : calc->four_pointBtn) calc->Func_MaterialChange(button, calc->btnMat[0]);
    }
    if (bTN_Property == BTN_Property::FOURPOINT) {
        // The order must match four_pointBtn, as the index found here selects the button to
        // highlight.
        const char* const operators[4] = {"+", "-", "x", "÷"};
        for (int i = 0; i < 4; ++i) {
            if (key == operators[i]) calc->Func_MaterialChange(calc->four_pointBtn[i], calc->btnMat[1]);
        }
    }
    logInfo("Tapped: {0}", label->text());
    calc->Button_Tapped(key);
}

// Lets one point through per number. The flag is cleared when an operator is accepted or the
// calculator is cleared.
void Frax_CalcButton::Func_OndecimalPoint() {
    const Ref<Frax_Calculator> calc = calculator();
    if (calc->decimalPoint) return;
    calc->decimalPoint = true;
    logInfo("Tapped: {0}", label->text());
    calc->Button_Tapped(caption());
}

}  // namespace vq::app::m222001061

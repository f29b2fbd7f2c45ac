/*
 * Runs a timed game in which the learner gives items to the boy, by dragging or in the viewer by
 * gaze, to keep a gauge low. Frax_DragDrop or Frax_ItemGaze moves an item; ObjectColliderCheck
 * takes it on contact, applies its value and calls Func_ItemTouch; handOver and Func_ItemMove then
 * play the action. Func_ItemInit puts the scene back and opens the bar again. The bar's
 * interactable flag, the image tags and IsDropComplete act as shared locks between one action and
 * the next. Timer raises the gauge and ends the run.
 */
#include "lessons/c00/c000300115/dust.h"

namespace vq::app::c000300115 {

namespace {

const Vec3 restingPlace{-2.012261f, 0.4319603f, -1.999697f};

bool isItemTag(const String& tag) { return tag.find("Touchcheck") != String::npos; }

// Looser than itemIndex: a name that merely contains an item's name passes here, while itemIndex
// wants an exact match and gives -1 otherwise.
bool namesAnItem(StringView name) {
    for (const char* item : Step3::itemNames) {
        if (name.find(item) != StringView::npos) return true;
    }
    return false;
}

}  // namespace

int Step3::itemIndex(StringView name) {
    for (int i = 0; i < int(itemNames.size()); ++i) {
        if (name == itemNames[i]) return i;
    }
    return -1;
}

void Step3::effect(int number) {
    effectIndex = number;
    effectSound(number);
}

void Step3::narration(int number) {
    narrationIndex = number;
    narrationSound(number);
}

void Step3::wake() {
    claimInstance();
    // Taken before anything can be dragged. These positions, isComplete and the item numbers in
    // Func_ItemMove share one index, so the order of itemImage matters.
    itemInitPos.clear();
    for (const Ref<Node>& image : itemImage) itemInitPos.add(image->localPosition());
    isComplete.resize(itemImage.size());
    Func_SetItemButton(false);
}

void Step3::start() {
    // In the viewer the items come by the gaze, so the boy takes them from the start.
    if (isViewerPlay()) {
        if (const Ref<Collider> collider = boy1->get<Collider>()) collider->setEnabled(true);
    }
    coverPanel->show();
    // The cover keeps the title from being pressed while it is read out.
    narrationIndex = 9;
    narrationSound(9, {this, [this] { Func_CoverHide(); }});
    audioSrc->volume = 0.2f;
    Camera::main()->node().setLocalPosition({});
}

void Step3::Button_StartClick() {
    titlePanel->hide();
    protectListPanel->show();
    blindPanel2->show();
    // On the tablet the tutorial starts the timer when it ends; in the viewer openBar does, so
    // each mode starts one timer.
    if (!isViewerPlay()) tutorialRun();
    tutorialPanel->show();
    effect(6);
    narration(0);
    run(openBar());
}

Routine Step3::openBar() {
    co_await seconds(7.4f);
    itemGrop->interactable = true;
    if (isViewerPlay()) run(Timer());
}

// Slides the hint three times, two seconds each. From a count of 0, the first two slides only
// repeat it and the third opens the game; the last call then finds 3 and hides the image. The
// items are unlocked after about six seconds, but the bar still waits for openBar's 7.4.
void Step3::tutorialRun() {
    if (tutorialCount > 2) return toothImage->node().hide();
    toothImage->node().show();
    tween::moveLocal(toothImage, {489, 494, 0}, 2)
        .onComplete({this, [this] {
                         toothImage->node().setLocalPosition({0, 25, 0});
                         if (tutorialCount++ == 2) {
                             listBlind->hide();
                             Func_SetItemButton(true);
                             tutorialPanel->hide();
                             blindPanel1->hide();
                             blindPanel2->hide();
                             if (const Ref<Collider> collider = boy1->get<Collider>()) collider->setEnabled(true);
                             run(Timer());
                             barSlide_ =
                                 tween::moveLocalX(itembar, -3005, 30).ease(Ease::Linear).loops(-1, Loop::Restart);
                         }
                         tutorialRun();
                     }});
}

Routine Step3::Timer() {
    logInfo("Game Start");
    // The second is taken off before the checks. With timer at 1, the next pass shows 00:00 and
    // still adds 5, and the pass after that makes it -1 and ends the game. Even counts raise the
    // gauge, so it gains 5 every two seconds.
    while (timer >= 0) {
        co_await realSeconds(1);
        --timer;
        if (timer % 2 == 0) stateSlider->setValue(stateSlider->value() + 5);
        protectValue->setText(formatText("{0}%", stateSlider->value()));
        if (timer < 0) {
            logInfo("Game Over");
            gameEnd();
            co_return;
        }
        timerText->setText(timer < 10 ? formatText("00:0{0}", timer) : formatText("00:{0}", timer));
        // Flashes once a second from 10 down to 0. The red image shows for half a second, so one
        // flash is over before the next begins.
        if (timer <= 10) {
            isAlert = true;
            run(alertFlash());
        }
        faceUpdate();
    }
}

void Step3::Func_StateGageChange(int value) {
    logInfo("{0}", value);
    stateSlider->setValue(stateSlider->value() + float(value));
    // The text reads the slider back after the write, so it shows what the slider holds. A
    // negative value lowers the gauge.
    protectValue->setText(formatText("{0}%", stateSlider->value()));
}

// The flags keep the first two faces from being set again while the gauge stays in their band. In
// whole numbers, 29 smiles, 30 to 59 frown and 60 turns angry; above 100 the face stays as it was.
void Step3::faceUpdate() {
    const float v = gauge();
    const Ref<SkinnedMeshRenderer> face = boyFace ? boyFace->node().get<SkinnedMeshRenderer>() : nullptr;
    const auto show = [&](float frown, Color tint) {
        if (face) face->setBlendShapeWeight(2, frown);
        if (skinnedMesh1) skinnedMesh1->material()->setColor(tint);
    };
    if (v < 30 && !isFace1) {
        logInfo("웃는 얼굴");
        isFace1 = true, isFace2 = false, isFace3 = false;
        show(0, Color::bytes(255, 255, 255, 255));
    } else if (v > 29 && v < 60 && !isFace2) {
        logInfo("찡그린 얼굴");
        isFace1 = false, isFace2 = true, isFace3 = false;
        show(100, Color::bytes(255, 255, 255, 255));
    } else if (v > 59 && v <= 100) {
        logInfo("화난 얼굴");
        isFace1 = false, isFace2 = false, isFace3 = true;
        show(100, Color::bytes(253, 202, 202));  // a reddened face, opaque
    }
}

Routine Step3::alertFlash() {
    co_await endOfFrame();
    effect(14);
    redImage->node().show();
    co_await seconds(0.5f);
    redImage->node().hide();
}

void Step3::gameEnd() {
    resultPanel->show();
    if (resultBack) resultBack->show();
    protectListPanel->hide();
    barSlide_.kill();
    // The limits match those of the faces: exactly 30 already misses the fanfare, and exactly 60
    // gives the worst result.
    const float v = gauge();
    if (v < 30) {
        fanfare->show();
        effect(13);
        narration(10);
        resultText->setText("미세먼지를 잘 막아냈어요!");
    } else if (v < 60) {
        narration(11);
        resultText->setText("미세먼지를 꽤 마셨군요.");
    } else {
        narration(12);
        resultText->setText("미세먼지를 너무 많이 마셔 위험해요!");
    }
}

// The tag works as a lock: Frax_DragDrop moves only items tagged TouchObj, so Untagged freezes
// them without hiding them.
void Step3::Func_SetItemButton(bool isEnable) {
    for (const Ref<Node>& image : itemImage) image->setTag(isEnable ? "TouchObj" : "Untagged");
}

void Step3::Func_ProtectButtonEnable() {
    item->show();
    tween::after(0, {this, [this] {
                         Func_InteractionObjDisable();
                         Func_InteractionComplete();
                     }});
}

void Step3::restingPose() {
    human->setLocalPosition(restingPlace);
    human->setLocalEuler({0, 180, 0});
}

void Step3::Func_InteractionObjDisable() {
    restingPose();
    human->show();
    drinkBody->hide();
    showerWater->hide();
    for (const Ref<Node>& prop : itemObject) prop->hide();
}

// A single unused item stops it here; an empty list counts as complete.
void Step3::Func_InteractionComplete() {
    for (const bool used : isComplete) {
        if (!used) return;
    }
    Func_InteractionObjDisable();
    ListPanel->hide();
    stateSlider->node().hide();
    resultPanel->show();
}

void Step3::Func_DustyInitPosSet() {
    dustyInitPos.clear();
    dustyInitScale.clear();
    for (const Ref<Node>& dust : dustyObj) {
        const Ref<Dusty> drift = dust->get<Dusty>();
        dustyInitPos.add(drift ? drift->defaultPos : dust->localPosition());
        dustyInitScale.add(drift ? drift->defaultScale : dust->localScale());
    }
}

void Step3::Func_DustyOutlinesSet(bool isEnabled) {
    for (const Ref<Node>& dust : dustyObj) {
        if (const Ref<Outline> outline = dust->get<Outline>()) outline->setEnabled(isEnabled);
    }
}

void Step3::Button_First() {
    resultPanel->hide();
    loadThrough("#01.New Index");
}

void Step3::Button_Return() {
    resultPanel->hide();
    loadThrough(Scenes::activeName() == "Step3_Tablet" ? "Step3_Tablet" : "Step3");
}

void Step3::Button_Exit() {
    // The way out leaves nothing of the run behind: the index starts with a manager of its own.
    if (const auto program = findComponent<Frax_Manager_Program>()) program->release();
    Frax_Manager_Program::ExitRule("#01.New Index", false);
}

// The items.

void Step3::Func_ItemTouch(int index, Ref<Collider> other) {
    listBlind->show();
    effect(6);
    run(handOver(index, other->node()));
    // Marked at once, before the action has played. The index must lie within itemImage, which
    // gave this list its size in wake.
    isComplete[index] = true;
}

// The item stays where it was given for half a second, then goes back to its place in the bar
// while hidden, so the jump is not seen. Its action starts one second after the touch.
Routine Step3::handOver(int index, Ref<Node> what) {
    item = what;
    co_await seconds(0.5f);
    what->hide();
    what->setLocalPosition(itemInitPos[index]);
    co_await seconds(0.5f);
    Func_SetItemButton(false);
    run(Func_ItemMove(index));
}

void Step3::formPlays(Ref<Node> form, bool on) {
    form->setActive(on);
    // The search has to include inactive nodes, because a form being switched off is already
    // inactive when its particles are looked up.
    if (const Ref<Particles> particles = form->getInChildren<Particles>(Inactive::Include))
        on ? particles->play() : particles->stop();
}

// Each case plays one item's action and waits for it, then most break out to the shared
// Func_ItemInit. Cases that use prop need an entry in itemObject at their index, as prop is null
// outside that list; the others do not touch it.
Routine Step3::Func_ItemMove(int index) {
    const Ref<Node> prop = itemObject.hasIndex(index) ? itemObject[index] : nullptr;
    switch (index) {
        case 0:
        case 1:
            prop->show();
            co_await seconds(2);
            break;
        case 2:
            prop->show();
            characterAni->setTrigger("Tooth");
            effect(4);
            formPlays(toothForm, true);
            co_await seconds(5);
            formPlays(toothForm, false);
            break;
        case 3:
        case 4:
            effect(8);
            co_await seconds(1.5f);
            break;
        case 5:
            co_await tween::rotateLocal(boy1, {0, 190, 0}, 1.5f);
            characterAni->setTrigger("Walk");
            co_await tween::moveLocalZ(human, 5, 5);
            // Ends with co_return because Func_OutDoorInit already calls Func_ItemInit; a break
            // would run the reset twice.
            Func_OutDoorInit();
            co_return;
        case 6:
            prop->show();
            co_await seconds(3);
            break;
        case 7:
            characterAni->setTrigger("WashHair");
            formPlays(hairForm, true);
            co_await seconds(3);
            formPlays(hairForm, false);
            break;
        case 8:
            boy1->hide();
            boy2->show();
            if (dustyParticle) dustyParticle->play();
            effect(16);
            co_await openWindow();
            boy1->show();
            boy2->hide();
            if (dustyParticle) dustyParticle->stop();
            co_await seconds(0.5f);
            break;
        case 9:
            characterAni->setTrigger("WashHands");
            co_await seconds(1);
            formPlays(handForm, true);
            co_await seconds(5);
            formPlays(handForm, false);
            break;
        case 10: {
            prop->show();
            // The walk takes 1.5 seconds and the turn 1, both from time 0, and the water starts
            // only when the longer one is over. Func_ItemInit later hides the water and brings the
            // figure back.
            Tween walk = tween::sequence();
            walk.insert(0, tween::moveLocal(human, {-2.257f, 0.4319603f, -1.706f}, 1.5f));
            walk.insert(0, tween::rotateLocal(human, {0, 260, 0}, 1));
            co_await walk;
            showerWater->show();
            if (const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance())
                sound->Func_EffectPlay(2, {}, true, 0.3f);
            co_await seconds(2);
            break;
        }
        case 11:
            characterAni->setTrigger("ShakeCloth");
            co_await seconds(1.5f);
            break;
        case 12:
            human->hide();
            prop->show();
            drinkBody->show();
            co_await seconds(3);
            effect(3);
            co_await seconds(3);
            break;
        case 13:
            prop->show();
            characterAni->setTrigger("Gargle");
            co_await seconds(1);
            formPlays(gargleForm, true);
            co_await seconds(1.5f);
            formPlays(gargleForm, false);
            break;
        case 14:
            prop->show();
            co_await tween::rotateLocal(prop, {0, 0, 101.794f}, 1);
            break;
        default: co_return;
    }
    Func_ItemInit();
}

// Plays one opening and closing. The first pass finds counter at 0, turns upward and counts as
// turn one. Then 100 passes write 0 to 99, 100 more write 100 down to 1, and reaching 0 makes turn
// two, which ends the loop. That is 201 waits of 0.01 seconds, so about two seconds or longer.
Routine Step3::openWindow() {
    int counter = 0, turns = 0;
    bool up = false;
    while (turns < 2) {
        co_await seconds(0.01f);
        if (up) {
            if (counter <= 99) skinnedMesh2->setBlendShapeWeight(0, float(counter++));
            if (counter == 100) up = false;
        } else {
            if (counter >= 1) skinnedMesh2->setBlendShapeWeight(0, float(counter--));
            if (counter == 0) up = true, ++turns;
        }
    }
}

// Shared end of the actions: it hides the props and restores the figure's place and turn, so the
// cases need not do so themselves.
void Step3::Func_ItemInit() {
    itemGrop->interactable = true;
    // The type needs its namespace here because the member of the same name hides it.
    if (const Ref<vq::ScrollView> scroll = ScrollView->get<vq::ScrollView>()) scroll->horizontal = true;
    listBlind->hide();
    Func_SetItemButton(true);
    for (int i = 0; i < itemInitPos.size(); ++i) {
        itemImage[i]->setLocalPosition(itemInitPos[i]);
        itemImage[i]->show();
        if (itemObject.hasIndex(i)) itemObject[i]->hide();
        // Clearing the flag lets the same item be given again, while isComplete keeps its mark.
        if (const Ref<Protects> protects = itemImage[i]->get<Protects>()) protects->IsDropComplete = false;
        // A collider that a drag trigger switched off stays off; the item is back in the bar all the same.
    }
    showerWater->hide();
    drinkBody->hide();
    human->show();
    boy1->setLocalRotation(Quat());
    restingPose();
    characterAni->rebind();
}

void Step3::Func_OutDoorInit() {
    human->hide();
    characterAni->rebind();
    Func_ItemInit();
}

// Dragging and the drop on the boy.

void Frax_DragDrop::update() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Ref<Step3> step = Step3::Instance();
    const auto scrolling = [&](bool on) {
        if (!step || !step->ScrollView) return;
        if (const Ref<ScrollView> scroll = step->ScrollView->get<ScrollView>()) scroll->horizontal = on;
    };
    const Vec2 pointer = Input::mousePosition();
    const auto pointAt = [&](float depth) { return camera->screenToWorld(Vec3(pointer.x, pointer.y, depth)); };
    if (Input::mouseDown()) {
        const RayHit hit = Physics::raycast(camera->screenRay(pointer));
        // A press on nothing clears the target, so the release that follows cannot act on the item
        // held before.
        target = hit ? hit.node : nullptr;
        if (!target) return;
        const Ref<Tagtype> tag = target->get<Tagtype>();
        if (!tag) return;
        logInfo("Tpye1 = {0}", tag->Tag);
        isTouchState = true;
        ScreenSpace = camera->worldToScreen(target->position());
        // Keeps the grip where the item was pressed: with the item at x 3 and the pointer at x 2.8
        // the offset is 0.2, and the drag adds it back. Reusing the depth from the press keeps the
        // item from moving nearer or farther.
        Offset = target->position() - pointAt(ScreenSpace.z);
        if (isItemTag(tag->Tag)) {
            effectSound(11);
            scrolling(false);
        }
    }
    const Ref<Tagtype> tag = target ? target->get<Tagtype>() : nullptr;
    if (Input::mouseUp()) {
        isTouchState = false;
        if (tag) {
            logInfo("Tpye2 = {0}", tag->Tag);
            const Ref<Protects> protects = target->get<Protects>();
            if (isItemTag(tag->Tag) && protects) {
                // An item that was not accepted snaps back; an accepted one is left for handOver
                // to return.
                if (!protects->IsDropComplete) target->setLocalPosition(protects->DefaultPosition);
                scrolling(true);
            }
        }
    }
    // An item takes no drag while the bar is closed for an action.
    const bool barOpen = !step || !step->itemGrop || step->itemGrop->interactable;
    if (isTouchState && tag && isItemTag(tag->Tag) && target->tag() == "TouchObj" && barOpen)
        target->setPosition(pointAt(ScreenSpace.z) + Offset);
}

void ObjectColliderCheck::onTriggerEnter(Ref<Collider> other) {
    if (namesAnItem(other->node().name())) CheckItem(other);
}

// IsDropComplete blocks a second entry, so an item's value reaches the gauge once until
// Func_ItemInit clears the flag. Closing the bar also stops Frax_DragDrop from pulling the item on
// while it is handed over.
void ObjectColliderCheck::CheckItem(Ref<Collider> other) {
    const Ref<Step3> step = Step3::Instance();
    const Ref<Protects> protects = other->node().get<Protects>();
    // An item already given waits in the boy's hands until it goes back to the bar.
    if (!step || !protects || protects->IsDropComplete) return;
    step->itemGrop->interactable = false;
    logInfo("{0}", other->node().name());
    step->Func_StateGageChange(protects->value);
    protects->IsDropComplete = true;
    const int index = Step3::itemIndex(other->node().name());
    if (index < 0) return;
    step->Func_ItemTouch(index, other);
    // This choice only picks the sound, 9 for items 3, 5 and 8 and 10 for the others; the gauge
    // has already changed by the item's own value.
    const bool isWrong = index == 3 || index == 5 || index == 8;
    isWrong ? Func_NegativeEffectPlay() : Func_PositiveEffectPlay();
}

void ObjectColliderCheck::Func_PositiveEffectPlay() {
    effectIndex = 10;
    effectSound(effectIndex);
}

void ObjectColliderCheck::Func_NegativeEffectPlay() {
    effectIndex = 9;
    effectSound(effectIndex);
}

// The tag is read from target, but the collider switched off is the one that entered.
void Frax_DragTrigger::onTriggerEnter(Ref<Collider> other) {
    const Ref<Tagtype> tag = target ? target->get<Tagtype>() : nullptr;
    if (!tag) return;
    logInfo("Tpye5 = {0}", tag->Tag);
    if (isItemTag(tag->Tag) || namesAnItem(tag->Tag)) {
        if (const Ref<Collider> collider = other->node().get<Collider>()) collider->setEnabled(false);
    }
}

void Frax_ItemGaze::start() {
    // Only the viewer gives items by the gaze; on the tablet they are dragged.
    isInteraction = isViewerPlay();
}

void Frax_ItemGaze::Func_Enter() {
    const Ref<Step3> step = Step3::Instance();
    if (!boy || !step || !step->itemGrop->interactable) return;
    if (const Ref<Protects> protects = node().get<Protects>(); protects && protects->IsDropComplete) return;
    // The move alone gives nothing; the item counts once it enters the trigger of an
    // ObjectColliderCheck.
    tween::move(node(), boy->position(), 0.6f);
}

}  // namespace vq::app::c000300115

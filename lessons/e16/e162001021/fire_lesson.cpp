/*
 * Runs a lesson in which a magnifying glass, torch or fire stick heats one of several set-ups,
 * with or without air. OnClickFireSelect resets the shown set-up, starts its gauge and sends the
 * matching tool to it; with air, the full gauge leads to a flame that checks gasType every frame.
 * The set-up's _time is the shared mark of state: zero means not alight, and another value blocks
 * new sources until AnimationStop clears it. SelectObjectShow is the common reset behind the
 * arrows, the air choice and the source buttons.
 */
#include "lessons/e16/e162001021/fire_lesson.h"

#include "common/ar/cam_zoom_rotation.h"

namespace vq::app::e162001021 {

using FireType = FireAnimation::FireType;
using GasType = MarkerStory01::GasType;

namespace {
void setShown(const List<Ref<Node>>& nodes, bool shown) {
    if (shown)
        show(nodes);
    else
        hide(nodes);
}

constexpr float glideShare = 0.2f;  // of the way to its goal, a frame
constexpr float fireGrowth = 0.007f;
constexpr float charStep = 0.8f;
constexpr float lensCharring = 3;
}  // namespace

// ---- the set-up's fire

int FireAnimation::smokeStep() const {
    switch (fireType) {
        case FireType::MagnifyingGlass: return MagnifyingGlassSmokeTime;
        case FireType::Torch: return TorchSmokeTime;
        case FireType::FireStick: return FireStickSmokeTime;
        case FireType::None: break;
    }
    // -1 matches no gauge step, so without a source no smoke is due.
    return -1;
}

void FireAnimation::showGauge(int step) {
    // The index moves even when the step has no picture, because CoAniPlay reads it to choose its
    // waits.
    index = step;
    if (imageSprite.hasIndex(step)) gaugeImage->setSprite(imageSprite[step]);
}

bool FireAnimation::holdsTheWood() const { return static_cast<bool>(findNode("Fire_03")) == enabled(); }

void FireAnimation::AnimationPlay() {
    // A gauge still filling has _time at 0 and is cancelled, so that two runs do not drive it at
    // once. A burning flame is left alone.
    if (currentCorotine && _time == 0) currentCorotine.stop();
    if (markerstory->onAir) {
        if (_time != 0) return;
        currentCorotine = run(CoAniPlay());
        return;
    }
    // Without air the gauge still fills and the material chars for these two sources; the torch
    // starts nothing.
    if ((fireType == FireType::MagnifyingGlass || fireType == FireType::FireStick) && _time == 0) {
        showGauge(0);
        currentCorotine = run(CoAniPlay());
        run(CoMatchange());
    }
}

Routine FireAnimation::CoAniPlay() {
    if (delayObject) co_await seconds(1);
    const int smokeAt = smokeStep();
    if (fireType != FireType::None) smoke->setActive(index >= smokeAt && smokeAt >= 1);
    for (int i = index; i < imageSprite.size(); ++i) {
        // The index still holds the previous step here. In a run from 0, steps 0 and 1 each wait a
        // single frame, and the timed delay begins with step 2.
        if (index == 0)
            co_await nextFrame();
        else
            co_await seconds(delayTime[static_cast<int>(fireType)]);
        showGauge(i);
        if (markerstory->onAir && fireType != FireType::None && smokeAt == index) smoke->show();
    }
    smoke->hide();
    // The handle now refers to the flame, so AnimationStop can end it. Without air the run
    // finishes here and no flame follows.
    if (markerstory->onAir) currentCorotine = run(FireStateChange());
}

Routine FireAnimation::FireStateChange() {
    _time = 0;
    markerstory->ObjectMoveCall();
    co_await nextFrame();
    for (;;) {
        // Read again on every pass, so a gas chosen while the fire burns takes effect on the next
        // frame.
        const GasType gas = markerstory->gasType;
        const bool burns = gas == GasType::Oxygen || gas == GasType::None;
        setShown(OxfireObject, gas == GasType::Oxygen);
        setShown(NofireObject, gas == GasType::None);
        if (aniPlayMode) {
            animator->play(burns ? "Play" : "Stop");
            if (animatorADD) animatorADD->play(burns ? "Play" : "Stop");
        }
        setShown(aniObject, burns);
        _time += Time::delta();
        // A gas other than oxygen or None puts the fire out on the frame it is seen. _time keeps
        // its value after the loop, so a spent set-up stays unlit until it is reset.
        if (!burns || _time > destroyTime) break;
        co_await nextFrame();
    }
    hide(OxfireObject);
    hide(NofireObject);
}

Routine FireAnimation::CoMatchange() {
    if (SmokeMats.empty()) co_return;
    if (fireType == FireType::MagnifyingGlass) {
        co_await seconds(lensCharring);
        PaperZip->setMaterial(SmokeMats.last());
    } else if (fireType == FireType::FireStick) {
        // With five materials the paper takes numbers 0, 1 and 2 after 0.8, 1.6 and 2.4 seconds.
        // The last two are not reached, and a list of one or two skips the loop.
        for (int i = 0; i < SmokeMats.size() - 2; ++i) {
            co_await seconds(charStep);
            PaperZip->setMaterial(SmokeMats[i]);
        }
        if (holdsTheWood() && WoodNoOxygen::instnace) WoodNoOxygen::instnace->woodmatChange();
    }
}

void FireAnimation::AnimationStop() {
    _time = 0;
    if (PaperZip) {
        PaperZip->setMaterial(PaperZipOrgMat);
        if (holdsTheWood() && WoodNoOxygen::instnace) WoodNoOxygen::instnace->WoodMatOrigin();
    }
    currentCorotine.stop();
    currentCorotine = {};
    // CoMatchange runs without a kept handle, so stopping currentCorotine alone would let it go on
    // charring the restored paper.
    stopAllRoutines();
    showGauge(0);
    if (aniPlayMode) {
        animator->play("Stop");
        if (animatorADD) animatorADD->play("Stop");
    }
    hide(aniObject);
    smoke->hide();
    hide(OxfireObject);
    hide(NofireObject);
}

// ---- the fire sources and the gases

void ObjectMove::wake() {
    startPos = node().localPosition();
    showObjects();
}

void ObjectMove::update() {
    if (isMove) {
        // Sharing the target's parent puts both local positions in one frame of reference. A gap
        // of 1 then shrinks to 0.8 and 0.64 in two frames, whatever the frame rate. The target
        // must be set while isMove is true.
        if (node().parent() != target->parent()) node().setParent(target->parent());
        node().setLocalPosition(lerp(node().localPosition(), target->localPosition(), glideShare));
    } else {
        if (node().parent() != Root) node().setParent(Root);
        node().setLocalPosition(lerp(node().localPosition(), startPos, glideShare));
        if (collider) collider->setEnabled(true);
    }
}

// The torch's objects also need air. This is evaluated on waking and in SetTarget, so a change of
// onAir shows after the next SetTarget.
void ObjectMove::showObjects() { setShown(ShowObejct, isMove && (!torch || story->onAir)); }

void ObjectMove::SetTarget(bool value) {
    isMove = value;
    node().setParent(Root);
    showObjects();
    if (effSound) value ? effSound->play() : effSound->stop();
}

void ObjectMove::SetTarget(bool value, Ref<Node> tran) {
    target = tran;
    isMove = value;
    showObjects();
    if (effSound) value ? effSound->play() : effSound->stop();
}

void ObjectRotation::update() { setShown(ShowObject, isRotation); }

// ---- the lesson

void MarkerStory01::onEnable() {
    ContentReset();
    currentFire = FireType::None;
}

void MarkerStory01::OnPlay() { CurrentCoroutine.start(*this, ContentPlay_01()); }

Routine MarkerStory01::ContentPlay_01() {
    MsgPanel->show();
    SelectBtn->hide();
    co_await seconds(10);
    MsgPanel->hide();
    SelectBtn->show();
    ContentObejct->show();
    // Pressing the button in code sends the opening choice down the same path as a touch.
    InitSelectBtnEvent(1);
}

void MarkerStory01::InitSelectBtnEvent(int num) {
    if (selectBtn.hasIndex(num)) selectBtn[num]->onClick();
}

void MarkerStory01::ContentReset() {
    // Routines stop first, so an opening still in its ten-second wait cannot press its button
    // after the reset.
    stopAllRoutines();
    CurrentCoroutine.stop();
    if (source) source->stop();
    fireSelectNum = 0;
    SelectObjectShow();
    // Back to choosing: the next touch of a source lights the set-up, whichever source was used last.
    currentFire = FireType::None;
    if (UIPanel) UIPanel->TextHidePanel();
    for (const Ref<ObjectRotation>& gas : objectrotation) gas->node().hide();
}

Ref<FireAnimation> MarkerStory01::shownFire() const {
    // At least one set-up is required: an empty list would give clamp an upper bound of -1, below
    // its lower bound.
    return fireObject[std::clamp(fireSelectNum, 0, fireObject.size() - 1)]->get<FireAnimation>();
}

void MarkerStory01::sendToolsHome() {
    for (const Ref<ObjectMove>& tool : objectMove) tool->SetTarget(false);
}

// With three set-ups, number 0 shows just the second arrow, 1 shows both and 2 just the first.
// currentFire is left alone, so OnClickFireSelect can still compare it after this reset.
void MarkerStory01::SelectObjectShow() {
    const int last = fireObject.size() - 1;
    const int shown = std::clamp(fireSelectNum, 0, last);
    arrowObject[0]->setActive(shown != 0);
    arrowObject[1]->setActive(shown != last);
    for (int i = 0; i < fireObject.size(); ++i) {
        fireObject[i]->setActive(i == shown);
        if (fireObjectName.hasIndex(i)) fireObjectName[i]->setActive(i == shown);
    }
    shownFire()->AnimationStop();
    sendToolsHome();
    gasType = GasType::None;
}

void MarkerStory01::OnClickRightBtn() {
    // At the last set-up the number stays put, but the reset below still runs.
    fireSelectNum = std::min(fireSelectNum + 1, fireObject.size() - 1);
    SelectObjectShow();
    currentFire = FireType::None;
    const List<Ref<Node>> firstParts = fireObject[0]->children();
    if (firstParts.hasIndex(4)) firstParts[4]->hide();
}

void MarkerStory01::OnClickLeftBtn() {
    fireSelectNum = std::max(fireSelectNum - 1, 0);
    SelectObjectShow();
    currentFire = FireType::None;
}

// The choice lives in onAir, since SelectObjectShow sets gasType back to None. onAir must be set
// before that call because the tools read it on their way home. An unknown number keeps onAir but
// still resets the set-up.
void MarkerStory01::SetGasType(int num) {
    const auto indicate = [this](bool oxygen, bool carbonDioxide) {
        objectrotation[0]->node().setActive(oxygen);
        objectrotation[0]->isRotation = oxygen;
        objectrotation[1]->node().setActive(carbonDioxide);
        objectrotation[1]->isRotation = carbonDioxide;
    };
    switch (num) {
        case 0:
            onAir = false;
            indicate(false, true);
            break;
        case 1:
            onAir = true;
            indicate(true, false);
            break;
        case 2:
            onAir = false;
            indicate(false, false);
            break;
        default: break;
    }
    showChoice(num);
    SelectObjectShow();
    currentFire = FireType::None;
}

void MarkerStory01::showChoice(int num) {
    const auto lookOf = [](const Ref<Button>& button) -> std::optional<Look> {
        const Ref<Image> face = button ? button->node().get<Image>() : Ref<Image>();
        const Ref<Text> text = button ? button->node().getInChildren<Text>() : Ref<Text>();
        if (!face || !text) return std::nullopt;
        return Look{face->color, text->color};
    };
    // The scene shows the air that the opening chooses as the chosen one.
    if (!looks_ && selectBtn.size() > 1) {
        // The colours are read once, before the first recolouring below; a later reading would
        // pick up colours set by this method.
        const std::optional<Look> chosen = lookOf(selectBtn[1]), other = lookOf(selectBtn[0]);
        if (chosen && other) looks_ = {*chosen, *other};
    }
    if (!looks_) return;
    for (int i = 0; i < selectBtn.size(); ++i) {
        // Buttons lacking an image or a text are skipped, as both are used unchecked below.
        if (!lookOf(selectBtn[i])) continue;
        const Look& look = i == num ? looks_->first : looks_->second;
        selectBtn[i]->node().get<Image>()->color = look.face;
        selectBtn[i]->node().getInChildren<Text>()->color = look.text;
    }
}

void MarkerStory01::OnClickFireSelect(FireType fire) {
    const Ref<FireAnimation> burning = shownFire();
    if (burning->_time != 0) return;
    SelectObjectShow();
    // A second touch of the same source switches it off.
    if (fire == currentFire) {
        burning->stopAllRoutines();
        sendToolsHome();
        currentFire = FireType::None;
        return;
    }
    // Has to be set before AnimationPlay, which uses it to pick the smoke step and the delay.
    burning->fireType = fire;
    burning->AnimationPlay();
    for (int i = 0; i < objectMove.size(); ++i) {
        // The order of objectMove has to follow the values of FireType.
        if (i == static_cast<int>(fire))
            objectMove[i]->SetTarget(true, burning->fireTarget);
        else
            objectMove[i]->SetTarget(false);
    }
    currentFire = fire;
}

void MarkerStory01::OnClickGasSelect(GasType gas) {
    // Choosing the active gas again clears it: oxygen twice gives Oxygen, then None.
    if (gas == gasType || gas == GasType::None) {
        objectrotation[0]->isRotation = false;
        objectrotation[1]->isRotation = false;
        gasType = GasType::None;
    } else if (gas == GasType::CarbonDioxide) {
        objectrotation[0]->isRotation = false;
        objectrotation[1]->isRotation = true;
        gasType = gas;
    } else if (gas == GasType::Oxygen) {
        objectrotation[0]->isRotation = true;
        objectrotation[1]->isRotation = false;
        gasType = gas;
    } else {
        gasType = gas;
    }
}

// FireStateChange calls this as the flame starts, so the tool withdraws once the set-up is alight.
void MarkerStory01::ObjectMoveCall() { sendToolsHome(); }

void MarkerStory01::OnClickCamHomePosition() {
    ArCamZoomRotation::Instance()->CamMove(6, -30, 10, {-0.09f, 0.6242353f, 0.64f});
}

// ---- the growing fire and the wood

void FireScaleUp::grow() {
    // There is no upper limit: 100 calls add 0.7, and Size grows even while there is no emission
    // to apply it to.
    Size += fireGrowth;
    if (Fire->emission) Fire->size = FloatRange(Size, Size);
}

void WoodNoOxygen::woodmatChange() {
    if (enabled()) charring.start(*this, CoWoodChange());
}

void WoodNoOxygen::WoodMatOrigin() {
    // Stopped first, or the next charring step would overwrite the restored material.
    charring.stop();
    Wood->setMaterial(OriginMat);
}

// With three materials the last one appears after 2.4 seconds.
Routine WoodNoOxygen::CoWoodChange() {
    for (const Shared<Material>& step : woodMaterial) {
        co_await seconds(charStep);
        Wood->setMaterial(step);
    }
    co_await nextFrame();
}

}  // namespace vq::app::e162001021

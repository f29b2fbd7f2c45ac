#include "lessons/e15/e152002009/naval_battle.h"

namespace vq::app::e152002009 {

namespace {
/// Where the orbit camera looks from without the card: the whole sea, the enemy ship, the battle. The battle's sea,
/// laid out as large as the card, lies whole in the view only from the farthest distance that the marker allows.
struct Placement {
    float distance, x, y;
    Vec3 target;
};
constexpr Placement placements[] = {
    {6, -30, 10, {-0.09f, 0.6242353f, 0.64f}},
    {5, -40, 30, {0.2802397f, 0.2936714f, 0.5691128f}},
    {14, 0, 35, {0.7622482f, -0.02772574f, -0.6189988f}},
};
enum { homePlacement, enemyShipPlacement, battlePlacement };
/// About how far the view stands from the sea with the card laid on the desk, where the names stand at half their
/// size: several times the distances of the orbit camera's own view without the card.
constexpr float cardViewDistance = 28, namesScaleThere = 0.5f;
/// How far off a ship of the tour stands at its own size: nearer in the orbit camera's views, farther with the card.
constexpr float shipViewDistance = 10.4f;

void fadeGroup(Ref<CanvasGroup> group, bool shown, float seconds) {
    tween::fade(group, shown ? 1.f : 0.f, seconds);
    group->interactable = shown;
}
}  // namespace

// ---- the story

void MarkerStory01::start() {
    source = node().get<AudioSource>();
    ShipAniCtr->play("Stop");
}

void MarkerStory01::onEnable() {
    ContentReset();
    Sequenceselect->node().show();
    tween::fade(Sequenceselect, 1, 0.5f);
}

// Closing the content ends its story and silences its voice; the words go with them, or they would stay over the
// scan guide.
void MarkerStory01::onDisable() {
    if (UIPanel) UIPanel->TextHidePanel();
}

void MarkerStory01::update() {
    const Ref<CustonArCamZoomRotation> camera = CustonArCamZoomRotation::Instance();
    if (!camera) return;
    // The names keep the size on the screen that they have with the card, in the orbit camera's own view too, which
    // stands several times nearer: scaled by the orbit camera's distance, which is that of its own view whether the
    // card is there or not, they stood as wide as their islands without it.
    const Vec3 eye = camera->node().position();
    for (const Ref<Node>& label : IslandNameObj) {
        const float away = (label->position() - eye).length() / cardViewDistance;
        tween::scale(label, namesScaleThere * away, 0.5f);
    }
    // The tour's ship grows with the card's view, which stands several times farther off than the orbit camera's
    // own, so that its decks, sail and roof read there as in that view, where it lay a few pixels long.
    for (const Ref<Node>& ship : ShipObject) {
        const float away = (ship->position() - eye).length();
        ship->setLocalScale(Vec3::one * std::max(1.f, away / shipViewDistance));
    }
}

void MarkerStory01::ContentReset() {
    stopAllRoutines();
    CurrentSequence.stop();
    if (source) source->stop();
    eff01->stop();
    eff02->stop();
    ShipAniCtr->rebind();
    ShipAniCtr->play("Stop");
    hide(NarSequence, NarNextButton, NarBeforeButton);
    lightDot(0);
    ShipSelectCanvasGroup->setAlpha(0);
    ShipSelectCanvasGroup->interactable = false;
    ShipObjectHIde();
    UIPanel->TextHidePanel();
    // The crane-wing control that the battle left waiting goes with it, or it would stay over the menu and the ships.
    hide(HagigjinObject, HakikjinBtn);
    AttactRushCanvasGroup->setAlpha(0);
    AttactRushCanvasGroup->interactable = false;
    // Faded out, the attack controls let touches through to the ship choices that they overlap on a taller screen.
    AttactRushCanvasGroup->blocksRaycasts = false;
    hide(HagigjinImage, FireAttParticle, FireAllParticle);
    hide(FireParticle);
    // So do the attack's panel and the touch hints that the battle left waiting, which would stay over the ships.
    FireAttackPanel->hide();
    hide(AttackHelpObject);
    CharacterImageHide();
    ShipAniCtr->play("Stop");
}

void MarkerStory01::ContentStop() {
    stopAllRoutines();
    CurrentSequence.stop();
    UIPanel->TextHidePanel();
    source->stop();
    ContentReset();
}

Routine MarkerStory01::menuFadesOut() {
    tween::fade(Sequenceselect, 0, 0.5f);
    Sequenceselect->node().hide();
    co_return;
}

void MarkerStory01::Ship() {
    OnClickContent_01();
    run(menuFadesOut());
}

void MarkerStory01::Battle() {
    CustonArCamZoomRotation::Instance()->IsClampedRotAngle = true;
    OnClickContent_04();
    run(menuFadesOut());
}

void MarkerStory01::OnClickAttackBtn() {
    logInfo("공격");
    startSequence(Content_Attack());
}

void MarkerStory01::OnClickRushBtn() {
    logInfo("돌격");
    startSequence(Content_Rush());
}

void MarkerStory01::OnClickHomeBtn() {
    ContentReset();
    Sequenceselect->node().show();
    tween::fade(Sequenceselect, 1, 0.5f);
    CustonArCamZoomRotation::Instance()->IsClampedRotAngle = false;
}

void MarkerStory01::OnClickCamHomePosition() { moveCamera(homePlacement); }

void MarkerStory01::moveCamera(int placement) {
    const Placement& at = placements[placement];
    CustonArCamZoomRotation::Instance()->CamMove(at.distance, at.x, at.y, at.target);
}

void MarkerStory01::ShipSelectCanvasShow() {
    fadeGroup(ShipSelectCanvasGroup, true, 0.2f);
    ShipSelectCanvasGroup->blocksRaycasts = true;
}

void MarkerStory01::ShipSelectCanvasHIde() { fadeGroup(ShipSelectCanvasGroup, false, 0.2f); }

void MarkerStory01::AttackRushCanvasShow() {
    fadeGroup(AttactRushCanvasGroup, true, 0.2f);
    AttactRushCanvasGroup->blocksRaycasts = true;
    AttackHelpObject[0]->show();
}

void MarkerStory01::AttackRushCanvasHIde() {
    fadeGroup(AttactRushCanvasGroup, false, 0.2f);
    AttactRushCanvasGroup->blocksRaycasts = false;
}

void MarkerStory01::lightDot(int dot) {
    hide(SequenceCircle);
    if (dot >= 0 && dot < SequenceCircle.size()) SequenceCircle[dot]->show();
}

Routine MarkerStory01::AudioPlay(Shared<AudioClip> playClip, String playText) {
    co_await nextFrame();
    source->setClip(playClip);
    source->play();
    UIPanel->TextShowPanel(playText);
    co_await until([voice = source] { return !voice->isPlaying(); });
}

Routine MarkerStory01::narrate(int n) {
    return AudioPlay(n < clip.size() ? clip[n] : nullptr, n < narrationText.size() ? narrationText[n] : String());
}

// ---- the ship tour

void MarkerStory01::step(int by) {
    if (NarIndex >= 0 && NarIndex < SequenceCircle.size()) SequenceCircle[NarIndex]->hide();
    NarIndex += by;
    if (NarIndex >= 0 && NarIndex < SequenceCircle.size()) SequenceCircle[NarIndex]->show();

    struct Step {
        int ship, by, to, narration;
        Ref<Node> shown, hidden;
    };
    const Step steps[] = {
        {1, 1, 1, 1, NarBeforeButton, {}},
        {1, 1, 2, 2, {}, NarNextButton},
        {1, -1, 1, 1, NarNextButton, {}},
        {1, -1, 0, 0, {}, NarBeforeButton},
        {2, 1, 1, 4, NarBeforeButton, NarNextButton},
        {2, -1, 0, 3, NarNextButton, NarBeforeButton},
        {3, 1, 1, 17, NarBeforeButton, NarNextButton},
        {3, -1, 0, 5, NarNextButton, NarBeforeButton},
    };
    for (const Step& s : steps) {
        if (s.ship != ConIndex || s.by != by || s.to != NarIndex) continue;
        run(narrate(s.narration));
        if (s.shown) s.shown->show();
        if (s.hidden) s.hidden->hide();
        return;
    }
}

Routine MarkerStory01::ContentPlay_01() {
    ConIndex = 1;
    NarIndex = 0;
    NarBeforeButton->hide();
    SequenceCircle[2]->parent()->show();
    lightDot(0);
    moveCamera(homePlacement);
    source->stop();
    ShipSelectCanvasShow();
    ShipObjectShow(0);
    co_await seconds(0.5f);
    contentSound->play();
    co_await seconds(1);
    show(NarNextButton, NarSequence);
    co_await narrate(0);
    co_await seconds(1);
}

Routine MarkerStory01::ContentPlay_02() {
    ConIndex = 2;
    NarIndex = 0;
    show(NarNextButton, NarSequence);
    NarBeforeButton->hide();
    lightDot(0);
    SequenceCircle[2]->parent()->hide();
    moveCamera(homePlacement);
    source->stop();
    ShipObjectShow(1);
    co_await seconds(0.5f);
    contentSound->play();
    co_await seconds(1);
    co_await narrate(3);
    co_await seconds(1);
}

Routine MarkerStory01::ContentPlay_03() {
    ConIndex = 3;
    NarIndex = 0;
    show(NarNextButton, NarSequence);
    NarBeforeButton->hide();
    SequenceCircle[2]->parent()->hide();
    lightDot(0);
    moveCamera(enemyShipPlacement);
    source->stop();
    ShipObjectShow(2);
    co_await seconds(0.5f);
    contentSound->play();
    co_await seconds(1);
    co_await narrate(5);
    co_await seconds(1);
}

// ---- the battle

Routine MarkerStory01::ContentPlay_04() {
    ShipAniCtr->rebind();
    ShipAniCtr->play("Stop");
    moveCamera(battlePlacement);
    co_await nextFrame();
    ShipSelectCanvasHIde();
    UIPanel->TextHidePanel();
    source->stop();
    ShipObjectHIde();
    HagigjinObject->show();
    co_await seconds(0.5f);
    contentSound->play();
    co_await seconds(1);
    co_await nextFrame();
    co_await narrate(13);
    ShipAniCtr->play("Take 001");
    co_await narrate(19);
    co_await seconds(0.5f);
    CharacterImageShow(2);
    co_await narrate(8);
    CharacterImageHide();
    UIPanel->TextHidePanel();
    co_await seconds(1);
    co_await narrate(20);
    HakikjinBtn->show();
}

Wait MarkerStory01::untilFormation(float normalizedTime) {
    return until([fleet = ShipAniCtr, normalizedTime] { return fleet->state().normalizedTime >= normalizedTime; });
}

Routine MarkerStory01::CoHakIkjin() {
    HakikjinBtn->hide();
    ShipAniCtr->play("Take 002");
    CharacterImageShow(0);
    co_await narrate(18);
    co_await seconds(0.5f);
    CharacterImageHide();
    RushButton->interactable = false;
    co_await nextFrame();
    co_await until([fleet = ShipAniCtr] { return fleet->state().isName("Take 002"); });
    co_await untilFormation(0.4f);
    co_await narrate(21);
    co_await untilFormation(0.98f);
    HagigjinImage->show();
    co_await seconds(4);
    HagigjinImage->hide();
    AttackRushCanvasShow();
    co_await narrate(22);
    FireAttackPanel->show();
}

Routine MarkerStory01::Content_Attack() {
    FireAttackPanel->hide();
    co_await nextFrame();
    AttackHelpObject[0]->hide();
    CharacterImageShow(1);
    co_await narrate(9);
    CharacterImageHide();
    show(FireAttackPanel, FireAttParticle);
    co_await seconds(0.2f);
    eff01->play();
    for (const Ref<Node>& fire : FireParticle) {
        co_await seconds(0.1f);
        fire->show();
    }
    UIPanel->TextHidePanel();
    co_await seconds(1);
    AddFireAttParticle[0]->play();
    RushButton->interactable = true;
    AttackHelpObject[1]->show();
    co_await seconds(0.5f);
    AddFireAttParticle[1]->play();
    co_await seconds(0.5f);
    AddFireAttParticle[2]->play();
}

Routine MarkerStory01::Content_Rush() {
    FireAttackPanel->hide();
    AttackHelpObject[1]->hide();
    eff01->stop();
    eff02->stop();
    hide(FireParticle);
    co_await nextFrame();
    CharacterImageShow(1);
    co_await narrate(10);
    CharacterImageHide();
    ShipAniCtr->play("Take 003");
    co_await seconds(5.5f);
    attacesound->play();
    co_await seconds(1.5f);
    co_await Content_End();
}

Routine MarkerStory01::Content_End() {
    contentSound->play();
    hide(FireParticle);
    for (const Ref<Particles>& hit : AddFireAttParticle) hit->play();
    AttackRushCanvasHIde();
    eff01->stop();
    eff02->play();
    UIPanel->TextHidePanel();
    FireAllParticle->show();
    co_await seconds(6.5f);
    co_await nextFrame();
    CharacterImageShow(3);
    co_await narrate(11);
    co_await narrate(12);
    UIPanel->TextHidePanel();
    CharacterImageHide();
    co_await seconds(1);
    contentSound->play();
    co_await seconds(1);
    co_await narrate(23);
    co_await seconds(1);
    contentSound->play();
}

// ---- the display pieces

Routine CraneAnimation::play() {
    while (true) {
        if (!OneTime) {
            index = 0;
            OneTime = true;
            co_return;
        }
        co_await seconds(aniSpeed);
        if (++index >= imageArray.size()) {
            OneTime = false;
            index = imageArray.size() - 1;  // the last frame, whatever the count
        }
        if (index >= 0) imageobj->setSprite(imageArray[index]);
    }
}

void SpriteAnimation::onEnable() {
    aniIndex = 0;
    CurrentSequence.start(*this, loop());
}

Routine SpriteAnimation::loop() {
    while (!imageArray.empty()) {
        AniImage->setSprite(imageArray[aniIndex]);
        co_await seconds(0.15f);
        aniIndex = (aniIndex + 1) % imageArray.size();
    }
}

void SeaOnOff::start() {
    if (targetBehaviour) targetBehaviour->onStatusChanged.add({this, &SeaOnOff::statusChanged});
}

void SeaOnOff::onDestroy() {
    if (targetBehaviour) targetBehaviour->onStatusChanged.remove({this, &SeaOnOff::statusChanged});
}

void SeaOnOff::OnTrackableStateChanged() {
    const TrackingStatus status = targetBehaviour->status();
    if (status == TrackingStatus::Detected || status == TrackingStatus::Tracked ||
        status == TrackingStatus::ExtendedTracked) {
        SeaObject->show();
        logInfo("마커 ON");
    } else {
        logInfo("마커 OFF");
        SeaObject->hide();
    }
}

void BlinkButton::start() {
    if (!canvasGroup) canvasGroup = node().get<CanvasGroup>();
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
}

void BlinkButton::update() {
    const float alpha = canvasGroup->alpha();
    if (alpha == 1 && !Check) Check = true;
    if (alpha == 0 && Check) Check = false;
    const float change = blinkSpeed * Time::delta();
    canvasGroup->setAlpha(std::clamp(alpha + (Check ? -change : change), 0.f, 1.f));
}

void UilookAtCam::update() {
    const Ref<CustonArCamZoomRotation> camera = CustonArCamZoomRotation::Instance();
    if (!UiImage || !camera) return;
    UiImage->lookAt(camera->node().position());
    UiImage->setRotation(UiImage->rotation() * Quat::euler(0, float(RotateValue), 0));
}

}  // namespace vq::app::e152002009

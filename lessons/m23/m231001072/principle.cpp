/*
 * Runs the lesson in which a parcel of air rises from the ground to 1250 m, cools and forms
 * clouds. The step drives the chain: each lift starts tweens for height, ground, parcel size and
 * readings, then a delayed call leads to an explanation, whose narration length sets when the next
 * lift begins. The chain pauses once, at 600 m, until the panel's confirm button calls
 * Step8_Elevate800m. The water particles move by physics beside it, and the trigger area turns
 * part of those inside it to ice. StartStep and EndStep both reset the scene, and a repeat run
 * relies on the two together.
 */
#include "lessons/m23/m231001072/principle.h"

#include <cmath>

namespace vq::app::m231001072 {

namespace {

/// A body that starts touching this one is sent off at 10, away from the first point of contact.
void bounce(const Collision& collision) {
    const Ref<RigidBody> other = collision.collider ? collision.collider->body() : Ref<RigidBody>();
    // Colliders without a body, such as fixed walls, have no velocity to set, and kinematic bodies
    // aren't moved by it.
    if (!other || other->isKinematic) return;
    // The velocity is replaced, not added to, so the speed after a hit is 10 whatever the mass or
    // earlier speed. A body at (0, 3, 0) touched at (0, 1, 0) leaves with (0, 10, 0).
    other->velocity = (other->node().position() - collision.point).normalized() * 10;
}

}  // namespace

// The parcel

void m231001072_AirPrincipleWaterCollision::WaterMesh() {
    // The two meshes and the flag have to change together: the flag is what the ice count goes by,
    // the meshes are what is seen.
    waterMesh->setEnabled(true);
    iceMesh->setEnabled(false);
    isIce = false;
}

void m231001072_AirPrincipleWaterCollision::IceMesh() {
    waterMesh->setEnabled(false);
    iceMesh->setEnabled(true);
    isIce = true;
}

void m231001072_AirPrincipleWaterCollision::onCollisionEnter(const Collision& collision) { bounce(collision); }
void m231001072_AirPrincipleAirCollision::onCollisionEnter(const Collision& collision) { bounce(collision); }

// Records where each particle starts, as the reference for ClearWater. It has to run before the
// particles are set moving.
void m231001072_AirPrinciple::Init() {
    for (const Ref<m231001072_AirPrincipleWaterCollision>& particle : water) {
        const Ref<Node> at = particle->node();
        // A second call keeps the first record; without this the drifted positions would replace
        // the starting ones.
        if (waterTransformSavedDic.contains(at)) continue;
        waterTransformSavedDic.add(at, {at->localPosition(), at->localEuler(), at->localScale()});
    }
}

// Thaws all particles, stops them and puts them back at their recorded places. Called before
// ForceWater in StartStep, because it zeroes the velocities that ForceWater sets.
void m231001072_AirPrinciple::ClearWater() {
    for (const Ref<m231001072_AirPrincipleWaterCollision>& particle : water) particle->WaterMesh();
    for (const Ref<RigidBody>& body : waterRigidbodyArr) {
        body->velocity = Vec3();
        body->angularVelocity = Vec3();
        const Ref<Node> at = body->node();
        // A body whose node was never recorded is stopped but stays where it is.
        if (!waterTransformSavedDic.contains(at)) continue;
        const WaterSavedLocalTransform& saved = waterTransformSavedDic[at];
        at->setLocalPosition(saved.position);
        at->setLocalEuler(saved.rotateion);
        at->setLocalScale(saved.scale);
    }
}

void m231001072_AirPrinciple::ForceWater() {
    for (const Ref<RigidBody>& body : waterRigidbodyArr) {
        float d1, d2, d3, d4, n;
        // Draws four numbers in -1 to 1 until they fall inside the unit ball; keeping the corners
        // of the cube would favour some directions. About 31 % of draws pass, so roughly three
        // rounds are usual. n == 0 is refused because n is divided by below.
        do {
            d1 = 2 * Random::value() - 1;
            d2 = 2 * Random::value() - 1;
            d3 = 2 * Random::value() - 1;
            d4 = 2 * Random::value() - 1;
            n = d1 * d1 + d2 * d2 + d3 * d3 + d4 * d4;
        } while (n >= 1 || n == 0);
        // The forward axis turned by the rotation (d2, d3, d4, d1), uniform over the sphere.
        const Vec3 direction(2 * (d2 * d4 + d1 * d3) / n, 2 * (d3 * d4 - d1 * d2) / n,
                             (d1 * d1 + d4 * d4 - d2 * d2 - d3 * d3) / n);
        body->velocity = direction.normalized() * 10;
    }
}

void m231001072_AirPrinciple::SetAirSize(float _time, float _size) {
    // A zero time sets the size at once, which StartStep uses to return to 6 without a visible
    // shrink.
    if (_time <= 0) return air->setLocalScale(Vec3(_size, _size, _size));
    tween::scale(air, _size, _time).ease(Ease::Linear);
}

// Undoes the vertical stretch to 2.5 from Step14_CondensationExplain and forgets who was inside.
// The particles' ice state isn't touched; ClearWater resets that.
void m231001072_AirPrincipleArea::Init() {
    node().setLocalScale(Vec3(1, 1, 1));
    stayObjectList.clear();
}

// Counts over all listed particles, inside the area or not, by adding each IsIce() as 0 or 1.
int m231001072_AirPrincipleArea::IceCount() const {
    int count = 0;
    for (const Ref<m231001072_AirPrincipleWaterCollision>& particle : waterCollisionArr) count += particle->IsIce();
    return count;
}

void m231001072_AirPrincipleArea::onTriggerStay(Ref<Collider> other) {
    // A collider may sit on a child of the particle, so the node of its body is taken when there
    // is one; the comparison below is with the particle's own node.
    const Ref<Node> entered = other->body() ? other->body()->node() : other->node();
    // The stay event repeats while contact lasts. This lets a particle be judged once per visit,
    // so one that was passed over stays water until it leaves and returns.
    if (stayObjectList.contains(entered)) return;
    for (const Ref<m231001072_AirPrincipleWaterCollision>& particle : waterCollisionArr) {
        if (Ref<Node>(particle->node()) != entered) continue;
        stayObjectList.add(entered);
        // Keeps about half of those inside frozen. The newcomer is already in the list and the
        // division drops the remainder: the first gives 0 < 0 and stays water, the second 0 < 1
        // and freezes, the third 1 < 1 stays water, the fourth 1 < 2 freezes.
        if (IceCount() < stayObjectList.size() / 2) particle->IceMesh();
    }
}

void m231001072_AirPrincipleArea::onTriggerExit(Ref<Collider> other) {
    const Ref<Node> left = other->body() ? other->body()->node() : other->node();
    if (!stayObjectList.contains(left)) return;
    for (const Ref<m231001072_AirPrincipleWaterCollision>& particle : waterCollisionArr) {
        if (Ref<Node>(particle->node()) != left) continue;
        // Thawing on the way out lowers the ice count, which makes room for a later arrival to
        // freeze.
        particle->WaterMesh();
        stayObjectList.remove(left);
    }
}

// The panel

void m231001072_CloudsFormPrincipleUI::UpdateTemperatureInfo(float _temperature, float _dewPoint) {
    temperatureInfoText->setText("현재 온도: " + formatNumber(_temperature, "0.#") + " ℃");
    dewPointInfoText->setText("현재 이슬점: " + formatNumber(_dewPoint, "0.#") + " ℃");
}

// Starts the running readout and returns at once. The handle is kept so that
// StopUpdateTemperatureInfo can end it before its time.
void m231001072_CloudsFormPrincipleUI::UpdateTemperatureInfo(float _startTemperature, float _endTemperature,
                                                             float _startDewPoint, float _endDewPoint, float _time) {
    coExplain =
        run(UpdateTemperatureInfoFromTime(_startTemperature, _endTemperature, _startDewPoint, _endDewPoint, _time));
}

Routine m231001072_CloudsFormPrincipleUI::UpdateTemperatureInfoFromTime(float _startTemperature, float _endTemperature,
                                                                        float _startDewPoint, float _endDewPoint,
                                                                        float _time) {
    float elapsed = 0;
    while (elapsed < _time) {
        co_await endOfFrame();
        elapsed += Time::delta();
        // The fraction of the time gone by. With 20 to 18 and 10 to 9.6 over 2 s, 0.5 s gives 0.25
        // and readings of 19.5 and 9.9.
        const float f = elapsed / _time;
        UpdateTemperatureInfo(_startTemperature + (_endTemperature - _startTemperature) * f,
                              _startDewPoint + f * (_endDewPoint - _startDewPoint));
    }
    // The last frame usually overshoots the time, which puts the fraction above 1. This writes the
    // exact end values in that same frame, and also covers a time of 0, where the loop is skipped.
    UpdateTemperatureInfo(_endTemperature, _endDewPoint);
}

void m231001072_CloudsFormPrincipleUI::StopUpdateTemperatureInfo() {
    if (coExplain) coExplain.stop();
    // The emptied handle makes a repeated stop do nothing.
    coExplain = {};
}

// Takes a fraction of maxHeight, not metres.
void m231001072_CloudsFormPrincipleUI::UpdateHeightInfo(float _value) {
    stringBuilder.clear();
    const String digits = formatNumber(principle->maxHeight * _value, "N0");
    // Pads to four characters so the text keeps its length while the number grows: "200" becomes "
    // 200". Longer text is left as it is.
    for (int pad = static_cast<int>(digits.size()); pad < 4; ++pad) stringBuilder += " ";
    stringBuilder += digits + " m";
    heightInfoText->setText(stringBuilder);
}

// The tween reads its start from the slider itself, so a new lift carries on from the height shown
// and needs only the target.
void m231001072_CloudsFormPrincipleUI::SetHeight(float _value, float _time, Ease _ease) {
    tween::number(
        heightSlider, [slider = heightSlider] { return slider->value(); },
        [slider = heightSlider](float value) { slider->setValue(value); }, _value, _time)
        .ease(_ease);
}

// Returns the label to 0, which Step14 moves, and the scale picture to its start.
void m231001072_CloudsFormPrincipleUI::InitHeightBar() {
    const Vec3 at = heightInfoTextUI->localPosition();
    heightInfoTextUI->setLocalPosition(Vec3(at.x, 0, at.z));
    // Without a texture the divisor is 1, so there is no null access or division by zero here.
    const float texturePixels = heightBar->texture ? static_cast<float>(heightBar->texture->height()) : 1;
    Rect window = heightBar->uvRect;
    // Shows as much of the texture as the bar has units of height, without stretching it: a bar
    // 600 high with a texture of 1200 pixels shows 0.5 of it.
    window.height = heightBar->node().get<UiRect>()->rect().height / texturePixels;
    window.y = 0;
    heightBar->uvRect = window;
}

void m231001072_CloudsFormPrincipleUI::HeightBarScroll(float _time, float _y) {
    // The target is relative to the present offset, so scrolls add up: five lifts of 4, then 5 and
    // 4, come to 29 until InitHeightBar sets 0 again.
    const float to = heightBar->uvRect.y + _y;
    tween::number(
        heightBar, [bar = heightBar] { return bar->uvRect.y; }, [bar = heightBar](float y) { bar->uvRect.y = y; }, to,
        _time)
        .ease(Ease::Linear);
}

// One cycle lasts 1 s, half of it up to alpha 0.5 and half back to 0. It repeats without end, so
// it needs stopBlink.
Tween m231001072_CloudsFormPrincipleUI::blink(const Ref<Image>& image) {
    return tween::sequence()
        .insert(0, tween::fade(image, 0.5f, 0.5f))
        .insert(0.5f, tween::fade(image, 0, 0.5f))
        .loops(Tween::forever, Loop::Restart);
}

void m231001072_CloudsFormPrincipleUI::stopBlink(Tween& sequence, const Ref<Image>& image) {
    sequence.kill();
    // Killing the tween leaves the alpha wherever the cycle was, so it is set to 0 by hand.
    Color color = image->color;
    color.a = 0;
    image->color = color;
}

void m231001072_CloudsFormPrincipleUI::OnMainStartButton() {
    principle->contentManager->audioSystem->SfxPlay("click");
    principle->OnMainStep();
}

void m231001072_CloudsFormPrincipleUI::OnExpansionExplainConfirmButton() {
    principle->contentManager->audioSystem->SfxPlay("click");
    HideExpansionExplainUI();
    // Takes up the chain that Step7_Explain600m leaves waiting; no timer leads on from there.
    principle->Step8_Elevate800m();
}

// The step

void m231001072_CloudsFormPrinciple::stopRoutines() {
    // Two routines can be running, the highlights of the first step and the panel's readout.
    // Either would go on writing to the panel after a restart if it weren't stopped.
    if (coExplain) coExplain.stop();
    coExplain = {};
    principleUI->StopUpdateTemperatureInfo();
}

void m231001072_CloudsFormPrinciple::stopHighlights() {
    principleUI->StopHighlightTemperature();
    principleUI->StopHighlightDewPoint();
}

void m231001072_CloudsFormPrinciple::StartStep() {
    // Comes first so that no routine of an earlier run overwrites the values set below.
    stopRoutines();
    principleObject->show();
    principleUI->SetActiveCanvas(true);
    principleUI->HideExpansionExplainUI();
    principleUI->HideExpansionExplainButton();
    principleUI->ShowTemperatureInfoUI();
    principleUI->ShowHeightInfoUI();
    principleUI->ShowMainButton();
    stopHighlights();

    ElevateAir(0, minHeight, Ease::Linear);
    principleUI->UpdateTemperatureInfo(20, 10);
    principleUI->InitHeightBar();

    airPrinciple->node().show();
    airPrinciple->ClearWater();
    airPrinciple->ForceWater();
    airPrinciple->SetAirSize(0, 6);

    groundObject->setLocalPosition(groundStartPoint->localPosition());
    groundObject->setLocalEuler(groundStartPoint->localEuler());
    airPrinciple->node().setPosition(airIncreasePoint->position());
    airPrinciple->air->setLocalPosition(Vec3());

    airPrincipleArea->Init();
    condensationLevelLine->show();
    condensationLevelLine->setPosition(condensationLevelLineStartPoint->position());

    SetPrincipleLightSetting();
    // Begins the timed chain, so it stays last, after the whole scene has been reset.
    Step1_ExplainState();
}

void m231001072_CloudsFormPrinciple::EndStep() {
    stopRoutines();
    principleObject->hide();
    principleUI->SetActiveCanvas(false);
    principleUI->HideTemperatureInfoUI();
    principleUI->HideHeightInfoUI();
    principleUI->HideSummaryUI();
    principleUI->HideWaterLabelUI();
    principleUI->HideExpansionExplainUI();
    principleUI->HideExpansionExplainButton();
    principleUI->HideMainButton();
    // Stopping the routine in mid-wait skips its own clean-up, so the blinking is ended
    // separately, as the water label is hidden above.
    stopHighlights();
    airPrinciple->ClearWater();
    airPrinciple->node().hide();
    condensationLevelLine->hide();
    // StartStep doesn't hide the cloud effects, so leaving this out would show them from the
    // ground on in the next run.
    cloudsFormsEffect1->hide();
    cloudsFormsEffect2->hide();
    cloudsFormsEffect3->hide();
    airPrincipleArea->Init();
    airPrincipleArea->node().hide();
    ClearPrincipleLightSetting();
    Color line = condensationLevelLineSpriteRenderer->color;
    // StartStep shows the line's node right away; at alpha 0 it stays unseen until
    // Step12_Elevate1250m fades it in.
    line.a = 0;
    condensationLevelLineSpriteRenderer->color = line;
}

void m231001072_CloudsFormPrinciple::ElevateAir(float _moveTime, float _height, Ease _ease) {
    const float value = std::clamp(_height / maxHeight, minHeight, maxHeight);
    principleUI->SetHeight(value, _moveTime, _ease);
}

void m231001072_CloudsFormPrinciple::SetPrincipleLightSetting() {
    const Ref<Environment> environment = Environment::current();
    environment->fog = Fog::Linear;
    environment->fogColor = fogColor;
    environment->fogStart = fogStart;
    environment->fogEnd = fogEnd;
}

void m231001072_CloudsFormPrinciple::ClearPrincipleLightSetting() { Environment::current()->fog = Fog::Off; }

// One leg of the climb: all changes start together and `next` is called when `seconds` have
// passed. The start readings must equal the end readings of the leg before, or the numbers jump.
// From 0 to 1000 m each leg of 200 m costs 2 degrees and 0.4 degrees of dew point.
void m231001072_CloudsFormPrinciple::lift(float seconds, float height, float scroll, float size, float fromTemperature,
                                          float toTemperature, float fromDewPoint, float toDewPoint,
                                          void (m231001072_CloudsFormPrinciple::*next)()) {
    ElevateAir(seconds, height, Ease::Linear);
    principleUI->HeightBarScroll(2, scroll);
    airPrinciple->SetAirSize(seconds, size);
    // A sixth of the ground's whole path, because there are six legs: five through this method and
    // the one in Step12. A further leg would carry the ground past its end point.
    const Vec3 step = (groundEndPoint->localPosition() - groundStartPoint->localPosition()) / 6;
    const Vec3 turn = (groundEndPoint->localEuler() - groundStartPoint->localEuler()) / 6;
    // The target is built on the present position, so the previous movement must have finished;
    // the chain sees to that by starting a leg only after the last one and its explanation.
    tween::moveLocal(groundObject, groundObject->localPosition() + step, seconds).ease(Ease::Linear);
    tween::rotateLocal(groundObject, groundObject->localEuler() + turn, seconds).ease(Ease::Linear);
    principleUI->UpdateTemperatureInfo(fromTemperature, toTemperature, fromDewPoint, toDewPoint, seconds);
    tween::after(seconds, [this, next] { (this->*next)(); });
}

// Sets the readings the lift ended on, then waits for the narration and after it for `pause`
// seconds before going on. A longer or shorter recording moves the following steps without a
// change here.
void m231001072_CloudsFormPrinciple::explain(float temperature, float dewPoint, const char* narration, float pause,
                                             void (m231001072_CloudsFormPrinciple::*next)()) {
    principleUI->UpdateTemperatureInfo(temperature, dewPoint);
    audio().NarrationPlay(narration);
    tween::after(audio().GetAudioClipLength(narration),
                 [this, pause, next] { tween::after(pause, [this, next] { (this->*next)(); }); });
}

void m231001072_CloudsFormPrinciple::Step1_ExplainState() {
    audio().NarrationPlay("principle_0");
    // Runs beside the narration. The next step waits for the recording and not for this routine,
    // so their lengths have to be matched.
    coExplain = run(Step1_ExplainUIFromRealTime());
    tween::after(audio().GetAudioClipLength("principle_0"),
                 [this] { tween::after(0.5f, [this] { Step2_Elevate200m(); }); });
}

// Counted from the start, the temperature blinks from 2 to 4.5 s, the dew point from 5 to 8 s, and
// the water label shows from 8 to 10.5 s.
Routine m231001072_CloudsFormPrinciple::Step1_ExplainUIFromRealTime() {
    co_await realSeconds(2);
    principleUI->PlayHighlightTemperature();
    co_await realSeconds(2.5f);
    principleUI->StopHighlightTemperature();
    co_await realSeconds(0.5f);
    principleUI->PlayHighlightDewPoint();
    co_await realSeconds(3);
    principleUI->StopHighlightDewPoint();
    principleUI->ShowWaterLabelUI();
    co_await realSeconds(2.5f);
    principleUI->HideWaterLabelUI();
}

void m231001072_CloudsFormPrinciple::Step2_Elevate200m() {
    tween::move(airPrinciple->air, airIncreasePoint->position(), 2).ease(Ease::Linear);
    lift(2, 200, 4, 8.33f, 20, 18, 10, 9.6f, &m231001072_CloudsFormPrinciple::Step3_Explain200m);
}
void m231001072_CloudsFormPrinciple::Step3_Explain200m() {
    explain(18, 9.6f, "principle_1", 0.5f, &m231001072_CloudsFormPrinciple::Step4_Elevate400m);
}
void m231001072_CloudsFormPrinciple::Step4_Elevate400m() {
    lift(2, 400, 4, 10.66f, 18, 16, 9.6f, 9.2f, &m231001072_CloudsFormPrinciple::Step5_Explain400m);
}
void m231001072_CloudsFormPrinciple::Step5_Explain400m() {
    explain(16, 9.2f, "principle_2", 0.5f, &m231001072_CloudsFormPrinciple::Step6_Elevate600m);
}
void m231001072_CloudsFormPrinciple::Step6_Elevate600m() {
    lift(2, 600, 4, 12.99f, 16, 14, 9.2f, 8.8f, &m231001072_CloudsFormPrinciple::Step7_Explain600m);
}
void m231001072_CloudsFormPrinciple::Step7_Explain600m() {
    principleUI->UpdateTemperatureInfo(14, 8.8f);
    audio().NarrationPlay("principle_3");
    principleUI->ShowExpansionExplainUI();
    // The button appears only after the narration, so the explanation can't be confirmed before it
    // has been heard.
    tween::after(audio().GetAudioClipLength("principle_3"), [this] { principleUI->ShowExpansionExplainButton(); });
}
void m231001072_CloudsFormPrinciple::Step8_Elevate800m() {
    lift(2, 800, 4, 15.32f, 14, 12, 8.8f, 8.4f, &m231001072_CloudsFormPrinciple::Step9_Explain800m);
}
void m231001072_CloudsFormPrinciple::Step9_Explain800m() {
    explain(12, 8.4f, "principle_4", 0.5f, &m231001072_CloudsFormPrinciple::Step10_Elevate1000m);
}
void m231001072_CloudsFormPrinciple::Step10_Elevate1000m() {
    lift(2, 1000, 4, 17.65f, 12, 10, 8.4f, 8, &m231001072_CloudsFormPrinciple::Step11_Explain1000m);
}
void m231001072_CloudsFormPrinciple::Step11_Explain1000m() {
    explain(10, 8, "principle_5", 0.5f, &m231001072_CloudsFormPrinciple::Step12_Elevate1250m);
}

// The sixth leg is written out and not passed to lift, because it takes 2.5 s, scrolls by 5 and
// ends in several timed actions in place of one next step.
void m231001072_CloudsFormPrinciple::Step12_Elevate1250m() {
    ElevateAir(2.5f, 1250, Ease::Linear);
    principleUI->HeightBarScroll(2, 5);
    airPrinciple->SetAirSize(2.5f, 20);
    const Vec3 step = (groundEndPoint->localPosition() - groundStartPoint->localPosition()) / 6;
    const Vec3 turn = (groundEndPoint->localEuler() - groundStartPoint->localEuler()) / 6;
    tween::moveLocal(groundObject, groundObject->localPosition() + step, 2.5f).ease(Ease::Linear);
    tween::rotateLocal(groundObject, groundObject->localEuler() + turn, 2.5f).ease(Ease::Linear);
    principleUI->UpdateTemperatureInfo(10, 8, 8, 7.6f, 2.5f);
    // The condensation onset at the top.
    tween::after(2.5f, [this] {
        // Showing the area here is what lets particles start turning to ice; EndStep hides it
        // again.
        airPrincipleArea->node().show();
        condensationLevelLine->setPosition(condensationLevelLineStep1Point->position());
        tween::fade(condensationLevelLineSpriteRenderer, 1, 0.5f);
        tween::after(1, [this] { cloudsFormsEffect1->show(); });
        // Counted from arrival: the line is fully visible at 0.5 s, the first cloud appears at 1 s
        // and the narration starts at 1.5 s.
        tween::after(1.5f, [this] { Step13_Explain1250m(); });
    });
}

void m231001072_CloudsFormPrinciple::Step13_Explain1250m() {
    explain(8, 7.6f, "principle_6", 1, &m231001072_CloudsFormPrinciple::Step14_CondensationExplain);
}

void m231001072_CloudsFormPrinciple::Step14_CondensationExplain() {
    // Temperature and dew point meet here. At 1 degree and 0.2 degrees per 100 m, 1250 m gives 20
    // - 12.5 = 7.5 and 10 - 2.5 = 7.5.
    principleUI->UpdateTemperatureInfo(7.5f, 7.5f);
    cloudsFormsEffect2->show();
    tween::after(1, [this] { cloudsFormsEffect3->show(); });
    // The taller area takes in more particles, so more of them freeze as it grows.
    tween::scaleY(airPrincipleArea->node(), 2.5f, 2);
    tween::move(condensationLevelLine, condensationLevelLineEndPoint->position(), 2).ease(Ease::Linear);
    tween::moveY(principleUI->heightInfoTextUI, condensationLevelLineTextPoint->position().y, 2).ease(Ease::Linear);
    principleUI->HeightBarScroll(2, 4);
    // The movements above take 2 s, so the narration starts 2 s after they have come to rest. The
    // summary follows 3 s after its end and closes the chain.
    tween::after(4, [this] {
        audio().NarrationPlay("principle_7");
        tween::after(audio().GetAudioClipLength("principle_7") + 3, [this] { Step15_Summary(); });
    });
}

void m231001072_CloudsFormPrinciple::Step15_Summary() { principleUI->ShowSummaryUI(); }

}  // namespace vq::app::m231001072

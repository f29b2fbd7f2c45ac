/*
 * Runs an augmented reality lesson on rock layers as a chain of phases: the marker, its scan, an
 * introduction, a menu, two experiments, deposition and folding. The scene object sets up the
 * phases, hears of the marker and the pointer, and samples the layers' colours; each phase builds
 * its stage in Activate and clears it in Deactivate. NCommon holds what the phases share: the
 * layers, their colours and rest positions, the particles and the minimap. The scanned colours go
 * from pickColor into ScanColors and from there onto the layers and the folding model. Since a
 * phase can be left in the middle of its waits, Deactivate puts back things that Activate may not
 * have reached yet.
 */
#include "lessons/e14/e141001036/stratum.h"

#include <algorithm>

namespace vq::app::e141001036 {
namespace {

const char* const captions[] = {"전라북도 부안군 채석강", "인천 옹진군 백령도", "경상남도 고성군 덕명리 해안"};

// Fades to 0.2 and back, a second each way, without end. It stops only when stopBlink kills it, so
// whoever starts one keeps the tween.
Tween blink(Ref<Image> image) { return tween::fade(image, 0.2f, 1).loops(-1, Loop::Yoyo).ease(Ease::Linear); }

// The kill can catch the image half faded, so its colour is set back to full white afterwards.
void stopBlink(Tween& tween, Ref<Image> image) {
    tween.kill();
    if (image) image->color = Color::white;
}

// The node is switched on before its effect is played; switching off only hides the node, so
// callers that want the effect ended call stop() first.
void play(const List<Ref<Particles>>& effects, bool on) {
    for (const Ref<Particles> effect : effects) {
        effect->node().setActive(on);
        if (on) effect->play();
    }
}

}  // namespace

// With AutoCalculate on, the world's gravity follows this node as it tilts, so rocks fall toward
// the model's own ground. Forward is the node's forward reversed; the experiments read it as the
// direction of their push.
void PelzoGravityController::update() {
    if (AutoCalculate) FixGravity = -node().up();
    Physics::gravity = FixGravity * GravityForce;
    Forward = -node().forward();
}

// The shared part

void NCommon::Initialize(Ref<PhasedScene> scene) {
    SharedPartOf::Initialize(scene);
    // The materials and their first alphas are kept side by side, one index for both, so that
    // Reset can put each alpha back.
    _waterMaterials = WaterMesh->materials();
    for (const Shared<Material>& material : _waterMaterials) _initWaterAlphas.add(material->color().a);
    for (const Ref<MeshRenderer> layer : Stratums) {
        // Taken before anything moves the layers: ActivateStratumsAtIntro raises each one to this
        // height, however far a later phase has lowered it.
        _stratumInitPosition.add(layer->node().localPosition());
        layer->material();  // its own copy, so that painting it changes no other layer
    }
    Hand->hide();
}

// Needs the alphas recorded by Initialize, so it must not run before it. Only the alpha is put
// back; the rest of each water colour stays as it is.
void NCommon::Reset() {
    for (int i = 0; i < _waterMaterials.size(); ++i) {
        Color color = _waterMaterials[i]->color();
        color.a = _initWaterAlphas[i];
        _waterMaterials[i]->setColor(color);
    }
    DeactivateStratums();
    StratumRoot->show();
    EndButton->hide();
}

void NCommon::SetCollidersEnabled(bool enabled) {
    for (const Ref<Collider> collider : Colliders) collider->setEnabled(enabled);
}

// Lets the layers rise one after another in list order. Each takes 2 + 6 seconds, with 1 second
// before the first and 3 after the last, so three layers take 1 + 24 + 3 = 28 seconds.
Task<> NCommon::ActivateStratumsAtIntro() {
    DeactivateStratums();
    co_await Scene->WaitForSeconds(1);
    play(ParticleSystems, true);
    for (int i = 0; i < Stratums.size(); ++i) {
        const Ref<MeshRenderer> layer = Stratums[i];
        // Without a marker nothing was scanned, so the layers stay white; otherwise ScanColors
        // must hold a colour for every layer.
        layer->material()->setColor(Scene->IsMarkerless ? Color::white : ScanColors[i]);
        const Vec3 rest = _stratumInitPosition[i];
        layer->node().show();
        // The layer shows at once, 0.03 below its rest, waits there for 2 seconds and then climbs
        // back in 6.
        layer->node().setLocalPosition(rest - Vec3(0, 0.03f, 0));
        co_await Scene->WaitForSeconds(2);
        tween::moveLocalY(layer->node(), rest.y, 6).ease(Ease::Linear);
        co_await Scene->WaitForSeconds(6);
    }
    for (const Ref<Particles> effect : ParticleSystems) effect->stop();
    play(ParticleSystems, false);
    co_await Scene->WaitForSeconds(3);
}

void NCommon::DeactivateStratums() {
    for (const Ref<Particles> effect : ParticleSystems) effect->stop();
    Hand->hide();
    for (const Ref<MeshRenderer> layer : Stratums) layer->node().hide();
}

// An icon of -1 matches no index and so switches every icon off.
void NCommon::SetMinimapVisible(bool visible, int icon) {
    MinimapRoot->setActive(visible);
    for (int i = 0; i < MinimapIcons.size(); ++i) MinimapIcons[i]->setActive(i == icon);
}

void NPhase::AimCamera() const {
    const Ref<JMobileInputModelRotator> rotator = Scene->InputModelRotator;
    // The rotator's pivot is given in the space of the scene's Pivot node, so it is turned into a
    // world point before the camera looks at it.
    Camera::main()->node().lookAt(Scene->Pivot->toWorldPoint(rotator->Pivot));
}

// The marker, the scan and the introduction

Task<> NPhase0::Activate() {
    co_await NPhase::Activate();
    Scene->SetPhaseButtonsInteractable(false);
    // Makes the next scan sample the colours anew: NPhase1 starts the picking only while this is
    // false.
    Scene->picked_color = false;
    Scene->ContentRoot->hide();
    MarkerDetectDescription->show();
}

// Ends in one of three ways: without a marker it goes straight to the menu, after three seconds of
// unbroken sight it shows the content and goes to the menu, and when the marker is lost it goes
// back to NPhase0.
Task<> NPhase1::Activate() {
    Common()->SetCollidersEnabled(true);
    Full_Stratum->hide();
    Loading_Img->setFillAmount(0);
    co_await NPhase::Activate();

    if (Scene->IsMarkerless) {
        Scene->Phase0->MarkerDetectDescription->hide();
        // No colours are picked on this way, so the lock and the buttons, otherwise released at
        // the end of pickColor, are released here.
        Scene->lock_change_scene = false;
        Scene->SetPhaseButtonsInteractable(true);
        Scene->ContentRoot->show();
        co_await Scene->ChangePhase(int(eSubscene::Phase2_Menu));
        co_return;
    }
    float elapsed = 0;
    for (bool first = true;; first = false) {
        co_await Scene->WaitForUpdate();
        elapsed += Time::delta();
        // Started once, on the first pass, and not awaited: the sampling runs beside the progress
        // ring.
        if (first && !Scene->picked_color) Scene->StartPickColor();
        // Full at 3 seconds, so half full after 1.5.
        Loading_Img->setFillAmount(elapsed / 3);
        // Tested before the loss of the marker, so a marker lost in the very frame that completes
        // the time still counts as scanned.
        if (elapsed > 3) {
            co_await Scene->WaitForSeconds(1);
            Loading_Img->setFillAmount(0);
            Scene->Phase0->MarkerDetectDescription->hide();
            co_await Scene->WaitForSeconds(1);
            Scene->ContentRoot->show();
            co_await Scene->ChangePhase(int(eSubscene::Phase2_Menu));
            co_return;
        }
        if (Scene->detective) continue;
        // The time already gathered is dropped: elapsed is local, so the next scan starts from
        // zero.
        co_await Scene->ChangePhase(int(eSubscene::Phase0));
        Loading_Img->setFillAmount(0);
        co_return;
    }
}

Task<> NPhase1::Deactivate() {
    co_await NPhase::Deactivate();
    Common()->DeactivateStratums();
    Loading_Img->setFillAmount(0);
    JSoundManager::Instance->StopNarration();
}

void NPhase1_1::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    RTPopupImage = PopUpImage->node().parent()->get<Image>();
    MainText = JUtil::FindTransformComponent<Text>(PopUpImage->node(), "Text");
}

Task<> NPhase1_1::Activate() {
    // The main menu can leave the scan before it has shown the content: a scan of an earlier sighting that ends during
    // the next one unlocks the menu early.
    Scene->ContentRoot->show();
    show(CanvasRoot, button);
    // The gallery puts the hint away while it is open, over the hint or just below it, as the screen's height has it;
    // a gallery left open with the step brings it back here.
    if (const Ref<Node> hint = CanvasRoot->find("Hint")) hint->show();
    TextureIndex = 0;
    showPicture();
    MainText->setText(captions[0]);
    // From here on OnDetectedMarker returns early, so finding the marker again neither hides the
    // content nor starts another scan.
    Scene->DetectedAfterStart = false;
    co_await Common()->ActivateStratumsAtIntro();
}

Task<> NPhase1_1::Deactivate() {
    hide(button, Hud, CanvasRoot);
    Common()->DeactivateStratums();
    JSoundManager::Instance->StopNarration();
    co_return;
}

// Steps through the pictures in a ring: with three of them, forward from 2 gives 3 and wraps to 0,
// and back from 0 gives -1 and wraps to 2.
void NPhase1_1::ChangeImage(bool forward) {
    TextureIndex += forward ? 1 : -1;
    if (TextureIndex >= SourceImages.size()) {
        TextureIndex = 0;
        MainText->setText(captions[0]);
    } else {
        if (TextureIndex < 0) TextureIndex = SourceImages.size() - 1;
        // There are captions for the first three pictures only; a later picture keeps the text
        // that was showing.
        if (TextureIndex <= 2) MainText->setText(captions[TextureIndex]);
    }
    showPicture();
}

void NPhase1_1::showPicture() {
    if (SourceImages.hasIndex(TextureIndex)) RTPopupImage->setSprite(SourceImages[TextureIndex]);
}

// The experiments

Task<> NPhase2_Menu::Activate() {
    co_await NPhase::Activate();
    Scene->ContentRoot->show();  // as in the introduction
    Scene->PlayNarrationSound("Science/08/na_08_01_01");
    // The shared colliders are off while the menu is up; Deactivate switches them on again.
    Common()->SetCollidersEnabled(false);
    AimCamera();
    for (const Ref<JWindowDisplayEffect> window : HudEffects) window->Deactivate(false, false);
    for (const Ref<JWindowDisplayEffect> window : HudEffects) window->Activate();
    // TargetIndex names the entry to try next. The experiments set it as they close, 1 after
    // NPhase2 and 2 after NPhase3, and NPhase4 sets it back to 0.
    CurrentTween = blink(BtnImgs[TargetIndex]);
}

Task<> NPhase2_Menu::Deactivate() {
    co_await NPhase::Deactivate();
    for (const Ref<JWindowDisplayEffect> window : HudEffects) window->Deactivate(false, false);
    Common()->SetCollidersEnabled(true);
    // Relies on TargetIndex being the same as when the blinking began, or another button would be
    // whitened and this one left faded.
    stopBlink(CurrentTween, BtnImgs[TargetIndex]);
    JSoundManager::Instance->StopNarration();
}

// Common opening of the experiments: minimap and narration come first, the window 2 seconds later.
// Callers await it, so their own waits count from the moment the window opens.
Task<> NExperiment::Open(int icon, String narration) {
    HudCamera->hide();
    Common()->SetMinimapVisible(true, icon);
    Scene->PlayNarrationSound(narration);
    HudCamera->show();
    co_await Scene->WaitForSeconds(2);
    HudEffect->Activate();
}

// The experiments call this last, as the sign that they have run their course. The button's tween
// is stopped in Close.
void NExperiment::BlinkClose() { tween = blink(ButtonClose); }

void NExperiment::Close(int nextEntry) {
    HudEffect->Deactivate(false, false);
    stopBlink(tween, ButtonClose);
    JSoundManager::Instance->StopNarration();
    Common()->SetMinimapVisible(false, -1);
    Scene->Phase2_Menu->TargetIndex = nextEntry;
}

void NPhase2::Initialize(Ref<PhasedScene> scene) {
    NExperiment::Initialize(scene);
    for (const Ref<RigidBody> rock : Rocks) {
        // Recorded while the rocks still lie where the scene put them; PutRocksBack depends on
        // both lists having one entry per rock, in the same order.
        Origin_pos.add(rock->node().localPosition());
        Origin_rot.add(rock->node().localRotation());
    }
    SetWeather(false);
}

void NPhase2::SetWeather(bool on) {
    for (const Ref<Particles> effect : WeatherEffect) {
        if (!on) effect->stop();
    }
    play(WeatherEffect, on);
}

// Besides the place, it clears speed and spin and turns off gravity and push, or the rocks would
// start moving again as soon as they were back. It runs on entry and on leaving, so an experiment
// broken off halfway leaves nothing scattered.
void NPhase2::PutRocksBack() {
    for (int i = 0; i < Rocks.size(); ++i) {
        const Ref<RigidBody> rock = Rocks[i];
        rock->node().setLocalPosition(Origin_pos[i]);
        rock->node().setLocalRotation(Origin_rot[i]);
        rock->velocity = rock->angularVelocity = {};
        rock->useGravity = false;
        rock->node().get<ConstantForce>()->setEnabled(false);
    }
}

Task<> NPhase2::Activate() {
    co_await NExperiment::Activate();
    AimCamera();
    HudCamera->hide();
    Common()->DeactivateStratums();
    SetWeather(true);
    PutRocksBack();
    co_await Open(0, "Science/08/na_08_01_02");
    co_await Scene->WaitForSeconds(8);
    for (const Ref<RigidBody> rock : Rocks) {
        const Ref<ConstantForce> push = rock->node().get<ConstantForce>();
        // The rocks come loose one by one: a rock whose push has a torque about x is held back for
        // 2 seconds, any other for 0.3.
        co_await Scene->WaitForSeconds(push->localTorque.x != 0 ? 2 : 0.3f);
        push->setEnabled(true);
        // Read anew for each rock, so the push follows the model if it has been turned since the
        // last one fell.
        push->force = PelzoGravityController::Instance->Forward * 0.02f;
        rock->useGravity = true;
    }
    co_await Scene->WaitForSeconds(8);
    BlinkClose();
}

Task<> NPhase2::Deactivate() {
    co_await NExperiment::Deactivate();
    PutRocksBack();
    SetWeather(false);
    Close(1);
}

Task<> NPhase3::Activate() {
    co_await NExperiment::Activate();
    AimCamera();
    ColWater->setEnabled(true);
    co_await Open(1, "Science/08/na_08_01_03");
    co_await Scene->WaitForSeconds(3);
    StoneAni->setTrigger("Stream");
    co_await Scene->WaitForSeconds(2.5f);
    // The animation carries the stones for the first 2.5 seconds. It is switched off before the
    // forces come on, so that the two do not drive the stones together.
    StoneAni->setEnabled(false);
    for (const Ref<ConstantForce> push : StoneAni->node().getAllInChildren<ConstantForce>()) {
        push->force = PelzoGravityController::Instance->Forward * 0.04f;
        push->setEnabled(true);
    }
    co_await Scene->WaitForSeconds(8);
    BlinkClose();
}

Task<> NPhase3::Deactivate() {
    co_await NExperiment::Deactivate();
    // Activate may have switched the animator off, so it is enabled before it is given the trigger
    // that resets it.
    StoneAni->setEnabled(true);
    StoneAni->setTrigger("Reset");
    ColWater->setEnabled(false);
    Close(2);
}

// Deposition and folding

Task<> NPhase4::Activate() {
    co_await NPhase::Activate();
    AimCamera();
    Scene->PlayNarrationSound("Science/08/na_08_01_04");
    // Not awaited: the layers rise while the narration plays, and it is the narration's length
    // plus 5 seconds that ends the phase. A narration of 20 seconds moves the lesson on after 25.
    Common()->ActivateStratumsAtIntro();
    co_await Scene->WaitForSeconds(Scene->GetCurrentNarrationLength() + 5);
    Scene->NextPhase();
}

Task<> NPhase4::Deactivate() {
    co_await NPhase::Deactivate();
    Common()->DeactivateStratums();
    JSoundManager::Instance->StopNarration();
    Common()->SetMinimapVisible(false, -1);
    Scene->Phase2_Menu->TargetIndex = 0;
}

// Shows at most one arrow; with visible false, or an index of -1, all are hidden.
void NPhase5::SetArrowVisible(bool visible, int arrow) {
    for (int i = 0; i < Arrows.size(); ++i) Arrows[i]->setActive(visible && i == arrow);
}

void NPhase5::PaintModel() {
    for (int slot = 0; slot < ModelLayers.size(); ++slot) {
        // The model's layers come in threes, in the opposite order to the scanned ones: slots 0,
        // 1, 2 take colours 2, 1, 0, and slot 3 starts again at 2.
        const int scanned = 2 - slot % 3;
        // Also white when the colour list is too short to hold that index.
        const Color color = Scene->IsMarkerless || !Common()->ScanColors.hasIndex(scanned)
                                ? Color::white
                                : Common()->ScanColors[scanned];
        ModelLayers[slot]->material()->setColor(color);
    }
}

Task<> NPhase5::Activate() {
    // Three acts follow one another: the layers are pressed down, the pupil drags the model until
    // it bends, and an animation shows the rest. The middle act has no time limit and waits for
    // the drag.
    co_await NPhase::Activate();
    const Ref<NCommon> common = Common();
    nextBtn->hide();
    common->SetCollidersEnabled(false);
    AimCamera();
    StratumAnimator->node().hide();
    SetArrowVisible(false, -1);
    common->SetMinimapVisible(false, 0);
    for (const Ref<MeshRenderer> layer : common->Stratums) layer->node().show();
    PaintModel();
    common->TimeUI->show();

    Scene->PlayNarrationSound("Science/08/na_08_01_05");
    co_await Scene->WaitForSeconds(7);
    SetArrowVisible(true, 0);
    for (int i = 0; i < common->Stratums.size(); ++i) {
        const Ref<Node> layer = common->Stratums[i]->node();
        // Each layer sinks a little farther than the one before it, by 0.003, 0.004 and 0.005 for
        // the first three, measured from where it stands now.
        tween::moveLocalY(layer, layer->localPosition().y - (0.003f + 0.001f * float(i)), 3);
    }
    co_await Scene->WaitForSeconds(3);
    SetArrowVisible(false, -1);
    co_await Scene->WaitForSeconds(19);

    Scene->PlayNarrationSound("Science/08/na_08_01_06");
    co_await Scene->WaitForSeconds(7);
    SetArrowVisible(true, 1);
    common->StratumRoot->hide();
    StratumModel->show();
    Col->setEnabled(true);
    // Turns the drag into a fold, one step a frame, until the sum of the upward movement passes
    // 360.
    for (;;) {
        CheckUserDrag(Col);
        co_await Scene->WaitForUpdate();
        const float pushed = _totalMovement.y;
        const Vec3 bend = StratumBone->localEuler();
        // The bend starts at 2 degrees: a sum of 120 gives 120 / 12 + 2 = 12, and 360 gives 32.
        // Over the same range the board's depth grows from 1 through 2 to 4.
        StratumBone->setLocalEuler({bend.x, pushed / 12 + 2, bend.z});
        const Vec3 board = FrontBoard->localScale();
        FrontBoard->setLocalScale({board.x, board.y, pushed / 120 + 1});
        // A drag the wrong way is forgotten at once, so the pupil need not make up for it before
        // the fold begins.
        if (_totalMovement.y < 0) ResetTotalMovement();
        if (_totalMovement.y > 360) break;
    }

    Col->setEnabled(false);
    ResetTotalMovement();
    // The loop can end with the pointer still held, and CheckRightTouch switched the rotator off
    // when that drag began, so it is given back here.
    Scene->InputModelRotator->setEnabled(true);
    common->StratumRoot->hide();
    StratumAnimator->node().show();
    StratumAnimator->setTrigger("Move");
    SetArrowVisible(false, -1);
    common->SetMinimapVisible(false, 0);
    Scene->PlayNarrationSound("Science/08/na_08_01_07");
    co_await Scene->WaitForSeconds(17);
    common->TimeUI->hide();
    nextBtn->show();
}

// Returns this frame's movement and adds it to _totalMovement. A press at y 100 followed by frames
// at 130 and 150 adds 30 and then 20, 50 in all. Only a press that lands on the collider starts a
// drag, but the drag goes on when the pointer leaves it.
Vec3 NPhase5::CheckUserDrag(Ref<Collider> col) {
    const Vec3 pointer(Input::mousePosition(), 0);
    if (Input::mouseDown() && col && CheckRightTouch(col)) {
        _touchMovement = {};
        _touchPosition = pointer;
        _touchDown = true;
    }
    if (_touchDown && Input::mouseHeld()) _touchMovement = pointer - _touchPosition;
    if (Input::mouseUp()) _touchDown = false;
    _totalMovement += _touchMovement;
    const Vec3 moved = std::exchange(_touchMovement, {});
    // The next frame measures from here; without this the whole way from the press would be added
    // again every frame.
    if (_touchDown) _touchPosition = pointer;
    return moved;
}

// Decides who gets the drag. On the given collider the rotator is switched off, so that the model
// bends without turning; on empty space it is switched on; on another collider it stays as it was.
bool NPhase5::CheckRightTouch(Ref<Collider> col) {
    const RayHit hit = Physics::raycast(Camera::main()->screenRay(Input::mousePosition()));
    if (!hit) {
        Scene->InputModelRotator->setEnabled(true);
        return false;
    }
    if (hit.collider != col) return false;
    Scene->InputModelRotator->setEnabled(false);
    return true;
}

// Has to undo any of the three acts, since the phase can be left during each of them: the root of
// the layers, hidden for the fold, is shown again, while the model, the animation and the buttons
// are hidden.
Task<> NPhase5::Deactivate() {
    co_await NPhase::Deactivate();
    const Ref<NCommon> common = Common();
    common->DeactivateStratums();
    SetArrowVisible(false, -1);
    common->StratumRoot->show();
    StratumAnimator->node().hide();
    hide(common->EndButton, StratumModel, common->TimeUI, nextBtn);
    for (const Ref<MeshRenderer> layer : common->Stratums) layer->node().hide();
    common->SetCollidersEnabled(true);
    JSoundManager::Instance->StopNarration();
}

// The lesson

void e141001036_Stratum::wake() {
    ArScene::wake();
    setPhases({Phase0, Phase1, Phase1_1, Phase2_Menu, Phase2, Phase3, Phase4, Phase5});
    // Comes before Reset, which reads the alphas that this call records.
    Common->Initialize(this);
    Reset();
}

void e141001036_Stratum::Reset() {
    ArScene::Reset();
    _learningPhase = 0;
    Common->Reset();
}

void e141001036_Stratum::onEnable() {
    ArScene::onEnable();
    Reset();
    StartSceneAsync();
}

void e141001036_Stratum::SetPhaseButtonsInteractable(bool interactable) {
    for (const Ref<Node> mark : ButtonPhaseSelected) {
        // The list holds marks that lie inside the buttons, so the button is looked for among the
        // parents, hidden ones included.
        if (const Ref<Button> button = mark->getInParent<Button>(Inactive::Include))
            button->interactable = interactable;
    }
}

void e141001036_Stratum::OnDetectedMarker(Ref<PelzoObjectTag> tag) {
    // Set before the tag is attached, so the scan and the colour picking count the marker as seen
    // even when the method returns early.
    detective = true;
    if (!attachToMarker(tag)) return;
    // Only the scan shows the content again, so once the introduction has run a marker found anew leaves it shown: the
    // pupil would lose it, and the experiments their rocks and stream, for the rest of the lesson.
    if (!DetectedAfterStart) return;
    ContentRoot->hide();
    if (!PelzoColorTracker::Instance->_develop_mode) ChangePhase(int(eSubscene::Phase1), true);
}

void e141001036_Stratum::OnLostMarker(Ref<PelzoObjectTag> tag) {
    detective = false;
    ArScene::OnLostMarker(tag);
}

void e141001036_Stratum::OnClick_MarkerlessStart() {
    const Ref<PelzoObjectTag> tag = node().getInChildren<PelzoObjectTag>();
    JEventHandler::ExecuteEvent("OnDetectedMarker", tag);
    // Set between the two events, after the detection and before the loss. NPhase1 reads it to
    // skip the scan, and the layers and the folding model to stay white.
    IsMarkerless = true;
    JEventHandler::ExecuteEvent("OnLostMarker", tag);
}

void e141001036_Stratum::BeginPhase() {
    JSoundManager::Instance->PlayEffect("ButtonClick2");
    if (_learningPhase != 0) ChangePhase(int(eSubscene::Phase1), true);
}

void e141001036_Stratum::StartPickColor() {
    // Held until pickColor has finished, which also makes the phase buttons usable.
    lock_change_scene = true;
    picked_color = false;
    run(pickColor());
}

Routine e141001036_Stratum::pickColor() {
    struct Sector {
        Vec3 sum;
        std::optional<List<Color>> samples;
    };
    // Shared with the callback, which holds its own reference: an answer that arrives after this
    // routine has ended still has somewhere to write.
    auto sectors = std::make_shared<std::array<Sector, 3>>();
    int requests = 0;
    const Callback<List<Color>> collect = {this, [sectors](List<Color> colors) {
                                               // a tracker of more sectors than layers: the extra ones are left out
                                               for (int i = 0; i < std::min<int>(colors.size(), 3); ++i) {
                                                   Sector& sector = (*sectors)[i];
                                                   // An empty optional marks a sector that no answer
                                                   // has covered yet; allSampled goes by this.
                                                   if (!sector.samples) sector.samples.emplace();
                                                   sector.sum += PelzoColorTracker::Color2Vector(colors[i]);
                                                   sector.samples->add(colors[i]);
                                               }
                                           }};
    const auto allSampled = [&] {
        return std::ranges::all_of(*sectors, [](const Sector& s) { return bool(s.samples); });
    };
    float lastRequest = 0;
    // Asks once a second for as long as the marker is in sight and the colours are not yet picked.
    while (!picked_color && detective) {
        PelzoColorTracker::Instance->TrackColor(collect);
        ++requests;
        lastRequest = Time::now();
        co_await seconds(1);
    }
    // A tracker that reports fewer sectors, or nothing, gets a second past the last request; the sectors that it left
    // out keep their colours, and a scan that never asked ends at once.
    while (requests > 0 && !allSampled() && Time::now() - lastRequest < 1.5f) co_await nextFrame();
    for (int i = 0; i < 3; ++i) {
        const Sector& sector = (*sectors)[i];
        if (!sector.samples || sector.samples->empty()) continue;
        const Vec3 mean = sector.sum / float(requests);
        const auto distance = [&](Color c) { return (PelzoColorTracker::Color2Vector(c) - mean).length(); };
        // Takes the real sample closest to the mean, not the mean itself, so one stray reading
        // does not tint the layer. Three answers to three requests with greys of 0.2, 0.3 and 0.9
        // have a mean of about 0.47, and 0.3 is chosen. Of two equally close samples the earlier
        // one stays.
        Color nearest = (*sector.samples)[0];
        for (const Color sample : *sector.samples) {
            if (distance(sample) < distance(nearest)) nearest = sample;
        }
        // The alpha is forced to 1, so a layer is opaque whatever the tracker reported.
        Common->ScanColors[i] = Color(nearest.r, nearest.g, nearest.b, 1);
    }
    lock_change_scene = false;
    picked_color = true;
    SetPhaseButtonsInteractable(true);
}

void e141001036_Stratum::onMouseDown() {
    // Goes through everything under the pointer, so a drag object counts even when it lies behind
    // something else.
    for (const RayHit& hit : Physics::raycastAll(Camera::main()->screenRay(Input::mousePosition()))) {
        if (hit.node->tag() == "DragObject") _drag_start = true;
    }
    // The rotator is off for every press, whatever was hit, until onMouseUp switches it on again.
    InputModelRotator->setEnabled(false);
}

void e141001036_Stratum::onMouseUp() {
    _drag_start = false;
    InputModelRotator->setEnabled(true);
}

void e141001036_Stratum::onMouseDrag() {
    if (_drag_start) logInfo("drag!");
}

}  // namespace vq::app::e141001036

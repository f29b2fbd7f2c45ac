/*
 * Runs a seven-phase lesson about water changing state, in which five activities each drive a
 * gauge up or down alongside narration and films. The scene takes a phase through Initialize,
 * Activate, UpdateAsync and Deactivate; clicks come in separately and change the flags, films and
 * pages that a waiting UpdateAsync looks at. GaugeLoop() moves the gauge only while NextPage is
 * active, and a film that ends reports to NCommon::ButtonCheck(), which offers the next button.
 * Phases are visited again with the same objects, so whatever one visit changes has to be put back
 * by Deactivate or the next Activate.
 */
#include "lessons/e14/e142001040/water_state.h"

namespace vq::app::e142001040 {

// The gauge

void Thermometer::Select(eSubscene type) {
    // The direction is stored as a callable, so Update() needs no knowledge of phases: the first
    // three activities raise the gauge, the last two lower it. The lambdas capture this, so a
    // copied or moved Thermometer would go on driving the original one.
    switch (type) {
        case eSubscene::Phase1_1:
        case eSubscene::Phase1_2:
        case eSubscene::Phase1_3: _Play = [this] { rise(); }; break;
        case eSubscene::Phase1_4:
        case eSubscene::Phase1_5: _Play = [this] { fall(); }; break;
        default: _Play = nullptr;
    }
}

void Thermometer::Update() {
    _Time += Time::delta();
    if (_Play) _Play();  // a gauge that was given no step stays put
}

// Runs on a second clock, separate from the gauge's. The steamer calls it after the gauge has
// finished, and its action still counts from zero because _Time2 has stood still since Reset().
// The action must not be empty, as calling an empty std::function throws.
void Thermometer::Update(const std::function<void(float)>& action) {
    _Time2 += Time::delta();
    action(_Time2);
}

// Puts back clocks, flag and fill but keeps the direction, since Select() is called only from
// Initialize.
void Thermometer::Reset() {
    _Time = _Time2 = 0;
    bfinish = false;
    _Image->setFillAmount(Center_Pos);
}

// Nothing moves until the delay has passed; then the fill covers the way from centre to maximum in
// the remaining _Image_MaxTime - _Image_DelayTime seconds. With a centre of 0.5, a maximum of 1, a
// delay of 2 and a max time of 7, that is 0.1 per second. The max time has to be longer than the
// delay. bfinish is set one update after the fill arrives, because the arriving update still takes
// the first branch.
void Thermometer::rise() {
    if (_Time <= _Image_DelayTime) return;
    if (_Image->fillAmount() < Max_Pos) {
        _Image->setFillAmount(_Image->fillAmount() +
                              (Max_Pos - Center_Pos) / (_Image_MaxTime - _Image_DelayTime) * Time::delta());
    } else {
        bfinish = true;
    }
}

// Mirror of rise(): the rate comes from the distance between centre and minimum, so the two
// directions may move at different speeds over the same time.
void Thermometer::fall() {
    if (_Time <= _Image_DelayTime) return;
    if (_Image->fillAmount() > Min_Pos) {
        _Image->setFillAmount(_Image->fillAmount() -
                              (Center_Pos - Min_Pos) / (_Image_MaxTime - _Image_DelayTime) * Time::delta());
    } else {
        bfinish = true;
    }
}

// The shared part and the phase base

void NCommon::ButtonCheck() {
    // Marks the slot at _PhaseNum, whichever activity called. Starting from 0 with three clear
    // slots, the first two calls show BeginButton and the third ExitButton. The index then stays
    // on the last slot, so further calls cannot run past the array and show ExitButton again.
    _Check[_PhaseNum] = true;
    if (++_PhaseNum >= std::ssize(_Check)) _PhaseNum = std::ssize(_Check) - 1;
    for (const bool done : _Check) {
        if (!done) return BeginButton->show();
    }
    ExitButton->show();
}

void NCommon::lateUpdate() {
    // The plate follows the text, which is why activities clear PhaseText when they end instead of
    // hiding the plate themselves.
    if (PhasePlate) PhasePlate->setEnabled(!PhaseText->text().empty());
}

void NCommon::SetRotator(eRotType type) {
    Rotator->ChangeControlType(type == eRotType::UserInput ? JMobileInputModelRotator::eControlType::UserInput
                                                           : JMobileInputModelRotator::eControlType::None);
}

Task<> NPhase::Activate() {
    co_await PhaseOf::Activate();
    Common()->ResetButton();
}

Task<> NPhase::Deactivate() {
    co_await PhaseOf::Deactivate();
    // GaugeLoop() leaves this false when the gauge finishes; without setting it again, the loop
    // would return at once on the next visit.
    bwhile = true;
    Scene->InputModelRotator->Reset();
    if (Panel) Panel->show();
}

void NActivity::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    // SubsceneType has to be set before this runs, since it decides whether the gauge rises, falls
    // or stays put.
    thermometer.Select(SubsceneType);
}

Task<> NActivity::GaugeLoop() {
    // While NextPage is hidden the loop keeps waiting without advancing the gauge's clock, so the
    // delay is counted in time with the page open. A second call in the same visit returns
    // immediately, because bwhile stays false until Deactivate.
    while (bwhile) {
        if (NextPage->active()) {
            thermometer.Update();
            if (thermometer.bfinish) bwhile = false;
        }
        co_await Scene->WaitForSeconds(0);
    }
}

Task<> NPhase0::Activate() {
    co_await NPhase::Activate();
    Scene->PlayNarrationSound("Science/13/na_13_01_00");
    MarkerDetectDescription->show();
}

Task<> NPhase1_0::Activate() {
    co_await NPhase::Activate();
    JSoundManager::Instance->StopNarration();
    // std::exchange returns the old value, so only the first visit plays the introduction. The
    // stop before it silences the previous phase, so that UpdateAsync waits for this narration
    // alone and shows the HUDs at once on later visits.
    if (!std::exchange(bOneTime, true)) Scene->PlayNarrationSound("Science/13/na_13_01_01");
}

Task<> NPhase1_0::UpdateAsync() {
    if (JSoundManager::Instance->IsPlayNarration()) co_await Scene->WaitForNarraionFin(0);
    Huds->show();
    co_await Scene->WaitForSeconds(0);
}

Task<> NPhase1_0::Deactivate() {
    co_await NPhase::Deactivate();
    JSoundManager::Instance->StopNarration();
}

// The steam cleaner and the steam iron

void NPaintActivity::Initialize(Ref<PhasedScene> scene) {
    // The film callback is attached here and not in Activate, so repeated visits do not attach it
    // again and count one film end several times.
    NActivity::Initialize(scene);
    // Only the film's own end counts: leaving the activity stops it too.
    onEndWhileCurrent(Director, this, {this, [this] {
                                           Common()->ButtonCheck();
                                           ActionButton->show();
                                       }});
}

Task<> NPaintActivity::Activate() {
    co_await NActivity::Activate();
    // The model must not turn while the user paints on it; Deactivate gives the rotation back.
    Common()->SetRotator(eRotType::None);
    holdAtStart(Director);
    Paint->ClearAllPaint();
    ActionButton->hide();
}

Task<> NPaintActivity::Deactivate() {
    co_await NActivity::Deactivate();
    Common()->SetRotator(eRotType::UserInput);
    hide(Bottle, InteractButton, NextPage, SubView);
    thermometer.Reset();
    Common()->PhaseText->setText("");
}

// Reached from the action click, with Erase for the cleaner and Paint for the iron. The collider
// has to be switched on here because both activities have turned it off by then.
void NPaintActivity::Arm(PaintExample::ePaintMode mode) {
    Paint->SettingBrush(mode, 0.1f, false);
    PlaneCollider->setEnabled(true);
}

Task<> NPhase1_1::Activate() {
    co_await NPaintActivity::Activate();
    PlaneCollider->setEnabled(true);
    show(ViewCleanerObject, Opening);
    CleanerObject->setLocalPosition({0, 0, 22.6f});
    hide(CleanerObject, CleanerUI, TimeUI);
    Common()->PhaseText->setText("스팀청소기");
}

Task<> NPhase1_1::UpdateAsync() {
    while (Opening->active()) co_await Scene->WaitForUpdate();

    // For five seconds the user paints freely with a randomly rotated brush. The label shows whole
    // seconds, cut and not rounded, so 3.98 reads 3; the pass that crosses 5 still shows 5 before
    // the loop ends. Painting and collider are then switched off until Arm() is called.
    Paint->SettingBrush(PaintExample::ePaintMode::Paint, 0.2f, true);
    Paint->bRandomRot = true;
    TimeUI->show();
    for (float elapsed = 0; elapsed < 5;) {
        elapsed += Time::delta();
        TimeText->setText(toText(int(elapsed)));
        co_await Scene->WaitForSeconds(0);
    }
    Paint->bRandomRot = false;
    TimeUI->hide();
    Paint->activation = false;
    PlaneCollider->setEnabled(false);
    show(CleanerObject, CleanerUI);
    Scene->PlayNarrationSound("Science/13/na_13_01_02");
    // The length belongs to the current narration, so it has to be read after the new one has been
    // started.
    co_await Scene->WaitForSeconds(Scene->GetCurrentNarrationLength());

    InteractButton->show();
    co_await GaugeLoop();
    SubView->show();
    co_await Scene->WaitForUpdate();
}

void NPhase1_1::OnClick_Interaction() {
    // Hiding the page also halts the gauge, which goes on once NextPage is active again.
    NextPage->hide();
    Director->play();
    Scene->PlayNarrationSound("Science/13/na_13_01_03");
}

Task<> NPhase1_1::Deactivate() {
    co_await NPaintActivity::Deactivate();
    hide(ViewCleanerObject, CleanerObject, Opening, CleanerUI);
}

Task<> NPhase1_2::Activate() {
    co_await NPaintActivity::Activate();
    // Cleared on each visit; a value left from the last one would let UpdateAsync skip the wait
    // for the water click.
    OnWater = false;
    PlaneCollider->setEnabled(false);
    IronObject->show();
    Common()->PhaseText->setText("스팀다리미");
}

Task<> NPhase1_2::UpdateAsync() {
    Scene->PlayNarrationSound("Science/13/na_13_01_04");
    co_await Scene->WaitForSeconds(12);
    InteractButton->show();
    while (!OnWater) co_await Scene->WaitForUpdate();
    co_await Scene->WaitForSeconds(4);
    // The water click starts the film and this stops it about four seconds later.
    // OnClick_Interaction() sets it going again.
    Director->pause();

    co_await GaugeLoop();
    SubView->show();
    co_await Scene->WaitForUpdate();
}

void NPhase1_2::OnClick_Water() {
    OnWater = true;
    Director->play();
}

void NPhase1_2::OnClick_Interaction() {
    NextPage->hide();
    Director->play();
    Scene->PlayNarrationSound("Science/13/na_13_01_05");
}

Task<> NPhase1_2::Deactivate() {
    co_await NPaintActivity::Deactivate();
    IronObject->hide();
}

// The steamer

void NPhase1_3::Initialize(Ref<PhasedScene> scene) {
    NActivity::Initialize(scene);
    // Fills MachineDirectors in the order of Machines, so both lists share their indices. At least
    // two machines are needed: 0 plays the cooking part, and the end of 1 counts the activity as
    // done.
    for (const Ref<Node> machine : Machines) MachineDirectors.add(machine->get<Director>());
    onEndWhileCurrent(MachineDirectors[1], this, {this, [this] { Common()->ButtonCheck(); }});
    Change_Food_Color = [this](float seconds) {
        if (Change_Finish) return;
        if (seconds >= 2) {
            Change_Finish = true;
            return;
        }
        // Colours swing to the end colour and back every two seconds. The swing follows the global
        // clock, so it may begin anywhere: at 7.25 s pingPong gives 0.75. The seconds argument
        // only decides when to stop, after two.
        const float t = pingPong(Time::now(), 1);
        paintFoods(lerp(StartColor, EndColor, t), lerp(StartColor, EggEndColor, t), lerp(StartColor, EndColor, t));
    };
}

void NPhase1_3::paintFoods(Color carrot, Color broccoli, Color potato) {
    for (const Ref<Node> food : _Carrots) food->get<MeshRenderer>()->material()->setColor(carrot);
    for (const Ref<Node> food : _Broccolis) food->get<MeshRenderer>()->material()->setColor(broccoli);
    for (const Ref<Node> food : _Potatos) food->get<MeshRenderer>()->material()->setColor(potato);
}

void NPhase1_3::Reset_Food_Color() {
    Change_Finish = false;
    paintFoods(StartColor, StartColor, StartColor);
}

Task<> NPhase1_3::Activate() {
    co_await NActivity::Activate();
    Common()->SetRotator(eRotType::None);
    for (const Ref<Director> director : MachineDirectors) holdAtStart(director);
    for (int i = 0; i < 3; ++i) {
        checkObj[i]->show();
        Check[i] = false;
    }
    Change_Finish = All_Interaction = false;
    Machine->show();
    hide(Machines[0], Machines[1], Bottle);
    ViewMachine->show();
    PlaneCollider->setEnabled(false);
    Common()->PhaseText->setText("찜기");
}

Task<> NPhase1_3::UpdateAsync() {
    Scene->PlayNarrationSound("Science/13/na_13_01_06");
    co_await Scene->WaitForSeconds(Scene->GetCurrentNarrationLength());
    InteractButton->show();
    while (InteractButton->active()) co_await Scene->WaitForSeconds(0);
    co_await Scene->WaitForSeconds(2.8f);
    Scene->PlayNarrationSound("Science/13/na_13_01_06_1");
    co_await Scene->WaitForSeconds(Scene->GetCurrentNarrationLength());

    PlaneCollider->setEnabled(true);
    for (const Ref<Highlight> highlight : Highlighters) highlight->setEnabled(true);
    while (!All_Interaction) {
        // An item counts once its marker has gone inactive, and the || keeps it counted even if
        // the marker is shown again. The three may be picked in any order.
        for (int i = 0; i < 3; ++i) Check[i] = Check[i] || !checkObj[i]->active();
        All_Interaction = Check[0] && Check[1] && Check[2];
        co_await Scene->WaitForUpdate();
    }

    Common()->SetRotator(eRotType::UserInput);
    Machine->hide();
    Machines[0]->show();
    MachineDirectors[0]->play();
    co_await Scene->WaitForSeconds(lengthOf(MachineDirectors[0]));
    SubView->show();
    while (SubView->active()) co_await Scene->WaitForUpdate();
    Scene->PlayNarrationSound("Science/13/na_13_01_07");
    co_await GaugeLoop();

    // One call per frame until the action sets Change_Finish. The blend can stop at any shade, so
    // the paintFoods() after the loop sets the final colours outright.
    while (!Change_Finish) {
        thermometer.Update(Change_Food_Color);
        co_await Scene->WaitForUpdate();
    }
    paintFoods(EndColor, StartColor, EndColor);
    while (JSoundManager::Instance->IsPlayNarration()) co_await Scene->WaitForUpdate();
    Machines[0]->hide();
    Machines[1]->show();
    MachineDirectors[1]->play();
    co_await Scene->WaitForSeconds(lengthOf(MachineDirectors[1]));
    NextPage->hide();
}

void NPhase1_3::OnClick_Interaction() {
    NextPage->show();
    Scene->PlayNarrationSound("Science/13/na_13_01_07");
}

Task<> NPhase1_3::Deactivate() {
    co_await NActivity::Deactivate();
    for (const Ref<Highlight> highlight : Highlighters) highlight->setEnabled(false);
    thermometer.Reset();
    hide(InteractButton, NextPage);
    // Also clears Change_Finish, so that the foods start uncooked next time.
    Reset_Food_Color();
    hide(SubView, Machine, Machines[0], Machines[1], ViewMachine, Bottle);
    Common()->PhaseText->setText("");
    Particle->hide();
}

// The ice treat and the ice water purifier

void NPhase1_4::Initialize(Ref<PhasedScene> scene) {
    NActivity::Initialize(scene);
    onEndWhileCurrent(Director, this, {this, [this] { Common()->ButtonCheck(); }});
    Refrigerator->hide();
}

Task<> NPhase1_4::Activate() {
    co_await NActivity::Activate();
    holdAtStart(Director);
    Bottle->hide();
    Common()->PhaseText->setText("얼음과자");
}

Task<> NPhase1_4::UpdateAsync() {
    Scene->PlayNarrationSound("Science/13/na_13_02_02");
    co_await Scene->WaitForSeconds(14.5f);
    InteractButton->show();
    co_await GaugeLoop();
    co_await Scene->WaitForUpdate();
}

void NPhase1_4::OnClick_Interaction() {
    Director->play();
    // Showing NextPage below is what lets the waiting GaugeLoop() start lowering the gauge.
    Bottle->show();
    InteractButton->hide();
    NextPage->show();
    JSoundManager::Instance->StopNarration();
}

Task<> NPhase1_4::Deactivate() {
    co_await NActivity::Deactivate();
    // The button goes with the visit that showed it: kept, it would start the next visit's film before the
    // narration, and come back over the completion button when the body shows it.
    hide(InteractButton, NextPage);
    thermometer.Reset();
    Common()->PhaseText->setText("");
    hide(Bottle, Refrigerator, Particle);
}

void NPhase1_5::Initialize(Ref<PhasedScene> scene) {
    NActivity::Initialize(scene);
    Init_WaterPurifier_Materials();
    // The vq:: is needed because Director names the film member inside this class, not the type.
    DropIce = SubPhase[1]->get<vq::Director>();
    onEndWhileCurrent(Director, this, {this, [this] {
                                           Common()->ButtonCheck();
                                           SubView->show();
                                           SubPhase[0]->hide();
                                           SubPhase[1]->show();
                                           NextPage->hide();
                                       }});
}

void NPhase1_5::Init_WaterPurifier_Materials() {
    // Both lookups are kept, so a second call changes nothing. SetWaterPurifierFade() works on
    // this list and does nothing while it is empty.
    if (!WaterPurifier_Renderer) WaterPurifier_Renderer = WaterPurifier->get<Renderer>();
    if (WaterPurifier_Material_List.empty()) WaterPurifier_Material_List = WaterPurifier_Renderer->materials();
}

void NPhase1_5::SetWaterPurifierFade(float alpha) {
    for (const Shared<Material>& material : WaterPurifier_Material_List) {
        Color color = material->color();
        color.a = alpha;
        material->setColor(color);
    }
}

Task<> NPhase1_5::ChangeAlphaAsync(float duration) {
    SetWaterPurifierFade(1);
    const float rate = 1 / duration;
    for (float level = 0; level < 1;) {
        // Progress is clamped to 1, so the last pass leaves alpha at exactly 0. For 1.5 seconds
        // and a step of 0.02, each pass adds about 0.0133, making roughly 75 passes. The duration
        // has to be positive.
        level = std::min(level + Time::physicsStep() * rate, 1.0f);
        SetWaterPurifierFade(1 - level);
        co_await Scene->WaitForSeconds(Time::physicsStep());  // ends with the phase, like every wait of the scene
    }
}

Task<> NPhase1_5::Activate() {
    co_await NActivity::Activate();
    holdAtStart(Director);
    // The last visit faded the purifier out and hid it, so it has to be made opaque as well as
    // shown.
    SetWaterPurifierFade(1);
    show(WaterPurifier, ViewIceWaterPurifier, SubPhase[0]);
    SubPhase[1]->hide();
    Water_pipe->setLocalPosition({0, 0.0480167f, 0});
    Common()->PhaseText->setText("얼음정수기");
}

Task<> NPhase1_5::UpdateAsync() {
    co_await ChangeAlphaAsync(1.5f);
    WaterPurifier->hide();
    Scene->PlayNarrationSound("Science/13/na_13_02_04");
    co_await Scene->WaitForSeconds(Scene->GetCurrentNarrationLength());
    InteractButton->show();
    co_await GaugeLoop();
    co_await Scene->WaitForUpdate();
}

void NPhase1_5::OnClick_Button() {
    // Clicks during a running drop are ignored; otherwise the film starts over from its first
    // frame, so the ice can be dropped any number of times.
    if (DropIce->isPlaying()) return;
    playFrom(DropIce, 0);
}

void NPhase1_5::OnClick_Interaction() {
    Director->play();
    InteractButton->hide();
    NextPage->show();
    Water_pipeView->hide();
    Water_pipe->show();
    JSoundManager::Instance->StopNarration();
}

Task<> NPhase1_5::Deactivate() {
    co_await NActivity::Deactivate();
    hide(InteractButton, NextPage);  // as the ice treat does
    thermometer.Reset();
    hide(SubView, SubPhase[0], SubPhase[1]);
    Common()->PhaseText->setText("");
    Water_pipe->hide();
    Water_pipeView->show();
    for (const Ref<Node> cube : IceCubes) cube->hide();
    Particle->hide();
}

// The lesson

void e142001040_WaterStateChange::wake() {
    ArScene::wake();
    // The order matters: BeginPhase() passes an eSubscene value as the phase number, and the 2 and
    // 3 in OnClickPhase_Action() are the places of Phase1_1 and Phase1_2 in this list.
    setPhases({Phase0, Phase1_0, Phase1_1, Phase1_2, Phase1_3, Phase1_4, Phase1_5});
    Reset();
}

void e142001040_WaterStateChange::onEnable() {
    ArScene::onEnable();
    StartSceneAsync();
}

void e142001040_WaterStateChange::BeginPhase() {
    JSoundManager::Instance->PlayEffect("ButtonClick1");
    ChangePhase(int(eSubscene::Phase1_0));
}

void e142001040_WaterStateChange::OnClickPhase_Interaction() {
    // A negative _learningPhase means no phase is current, and the click is dropped. Otherwise it
    // goes to the current phase's own handler.
    if (_learningPhase >= 0) _phases[_learningPhase].as<NPhase>()->OnClick_Interaction();
}

void e142001040_WaterStateChange::OnClickPhase_Action(int index) {
    // Any other index does nothing, since only the two painting activities have a brush to arm.
    if (index == 2) Phase1_1->Arm(PaintExample::ePaintMode::Erase);
    if (index == 3) Phase1_2->Arm(PaintExample::ePaintMode::Paint);
}

}  // namespace vq::app::e142001040

#include "frameworks/scenario/panels.h"

#include "frameworks/scenario/vr_control.h"

namespace vq::app::scenario {

// Panels.

void UiPanel::Show() {
    node().show();
    AudioResourceManager::popup();
    OnShow();
}

void UiPanel::ShowNoSound() {
    node().show();
    OnShow();
}

void UiPanel::Hide() {
    node().hide();
    OnHide();
}

void UiWorldPanel::wake() {
    _canvas = node().get<Canvas>();
    const Ref<VRControl> control = VRControl::instance();
    if (_canvas && control) _canvas->camera = control->UICameraL;
}

void UiMissionInfo::showCaption(int missionNumber) {
    for (int i = 0; i < goMissions.size(); ++i) {
        if (goMissions[i]) goMissions[i]->setActive(i == missionNumber);
    }
}

void UiMissionInfo::Show(int missionNumber) {
    showCaption(missionNumber);
    Show();
}

void UiMissionInfo::ShowNoSound(int missionNumber) {
    showCaption(missionNumber);
    ShowNoSound();
}

void UiMissionInfo::UpdateScore(int score) {
    if (txtScore) txtScore->setText(toText(score));
}

void UiScore::start() {
    txtMission->setText("");
    txtQuiz->setText("");
    txtTotal->setText("0");
    imgGrade->setSprite(sprGrades[0]);
}

void UIObjectFrame::start() {
    const Ref<VRControl> control = VRControl::instance();
    if (control && canvas) canvas->camera = control->UICameraL;
}

// The game timer.

void GameTimer::start() {
    timeLimit = Timer;
    for (const Ref<Component>& component : node().getAll<Component>()) {
        if (const Ref<IGameTimer> found = component.as<IGameTimer>()) {
            listener = found;
            break;
        }
    }
    timeCount = 0;
}

void GameTimer::update() {
    if (!isStart) return;
    timeCount += Time::delta();
    if (timeCount > timeLimit) GameTimeEnd();
}

void GameTimer::GameTimeEnd() {
    isStart = false;
    if (listener) listener->GameTimeEnd();
}

Ref<GameTimer> GameTimer::on(Component& game, Ref<GameTimer>& kept) {
    if (!kept) kept = game.node().get<GameTimer>();
    return kept;
}

void GameTimer::startOn(Component& game, Ref<GameTimer>& kept, bool b) {
    if (const Ref<GameTimer> timer = on(game, kept)) timer->GameTimeStart(b);
}

void GameTimer::resetOn(Component& game, Ref<GameTimer>& kept) {
    if (const Ref<GameTimer> timer = on(game, kept)) timer->GameTimerReset();
}

float playFor(const Ref<AudioSource>& source, const Shared<AudioClip>& clip) {
    if (!source || !clip) return 0;
    source->playClip(clip);
    return clip->length();
}

void switchButton(const Ref<Button>& button, bool on) {
    if (button) button->setEnabled(on);
}

void switchButtonAndItsLook(const Ref<Button>& button, bool on) {
    if (!button) return;
    button->setEnabled(on);
    const Ref<Graphic> face = button->targetGraphic();
    if (!on && face && button->transition == Transition::Tint) face->tint = button->disabledColor;
}

void switchNode(const Ref<Node>& node, bool on) {
    if (node) node->setActive(on);
}

void switchImage(const Ref<Image>& image, bool on) {
    if (image) image->setEnabled(on);
}

// Curtains.

Routine UiCurtainScreen::RoutineFade(Color color, float duration) {
    const Color from = imgBlock->color;
    for (float t = 0; t < duration && imgBlock;) {
        t += Time::delta();
        imgBlock->color = lerp(from, color, clamp01(t / duration));
        co_await endOfFrame();
    }
}

Routine UiCurtainScreen::FadeOut(Values v) {
    node().show();
    co_await RoutineFade(Color(0, 0, 0, 1), v[1].floatValue);
}

Routine UiCurtainScreen::FadeIn(Values v) {
    node().show();
    co_await RoutineFade(Color(0, 0, 0, 0), v[1].floatValue);
    node().hide();
}

RoutineHandle UiCurtainScreen::FadeIn(Color, float duration) { return run(RoutineFade(Color(0, 0, 0, 1), duration)); }

RoutineHandle UiCurtainScreen::Fade_Out(float duration) { return run(RoutineFade(Color(0, 0, 0, 0), duration)); }

void UiCurtainScreen::Active(Color color) {
    imgBlock->color = color;
    imgBlock->setEnabled(true);
}

void UiCurtainScreen::Disable() { imgBlock->setEnabled(false); }

void UiCurtainScreen::OnAwake() {
    if (imgBlock) imgBlock->setEnabled(false);
}

namespace {
Color red(float alpha) { return Color(1, 0, 0, alpha); }
}  // namespace

RoutineHandle UiEmergencyCurtainScreen::FadeIn(float duration) { return run(RoutineFade(red(0.5f), duration)); }

RoutineHandle UiEmergencyCurtainScreen::Fade_Out(float duration) { return run(RoutineFade(red(0.1f), duration)); }

void UiEmergencyCurtainScreen::start() {
    const Ref<VRControl> control = VRControl::instance();
    if (control && control->UICameraL) control->Hang(node(), control->UICameraL->node(), Vec3(0, 0, 1.7f));
    if (audioClip && audioSource1) audioSource1->setClip(audioClip);
    EmergencFlag = true;
    run(EmergencStart());
    if (!alarmInBlink) run(EmergencSoundStart());
}

Routine UiEmergencyCurtainScreen::EmergencStart() {
    while (EmergencFlag) {
        if (alarmInBlink && audioClip && audioSource1 && !audioSource1->isPlaying()) audioSource1->play();
        co_await RoutineFade(red(0.45f), 0.7f);
        co_await endOfFrame();
        co_await RoutineFade(red(0.15f), 0.7f);
        co_await endOfFrame();
    }
}

Routine UiEmergencyCurtainScreen::EmergencSoundStart() {
    if (!audioClip) co_return;
    while (EmergencFlag) {
        if (audioSource1 && !audioSource1->isPlaying()) audioSource1->play();
        co_await seconds(audioClip->length() + 2.5f);
    }
}

void UiEmergencyCurtainScreen::onDisable() {
    if (audioSource1) audioSource1->stop();
    EmergencFlag = false;
    if (imgBlock) imgBlock->color = red(0.45f);
    if (!alarmInBlink) node().destroy();
}

// Buttons.

void PhysicsButton::onPointerClick(PointerEvent&) { m_OnClick(); }

void ButtonSound::wake() {
    if (const Ref<Button> button = node().get<Button>()) button->onClick.add({this, &ButtonSound::OnClickButton});
    if (const Ref<PhysicsButton> physics = node().get<PhysicsButton>()) {
        physics->m_OnClick.add({this, &ButtonSound::OnClickButton});
    }
}

void ButtonSound::OnClickButton() {
    if (AudioResourceManager::instance) AudioResourceManager::instance->PlayUiClick();
}

bool Object3DButton::CheckPoint(Vec3 oPoint, Vec3 nPoint) {
    const auto cell = [](float value) { return std::nearbyint(value / 80); };
    return cell(oPoint.x) == cell(nPoint.x) && cell(oPoint.y) == cell(nPoint.y) && cell(oPoint.z) == cell(nPoint.z);
}

void Object3DButton::update() {
    const Ref<VRControl> control = VRControl::instance();
    if (!control || !control->UICameraL) return;
    const Vec2 pointer = Input::mousePosition();
    const RayHit hit = Physics::raycast(control->UICameraL->touchRay(pointer));
    if (!hit.collider || !(&hit.collider->node() == &node())) return;
    const Vec3 at(pointer.x, pointer.y, 0);
    if (Input::mouseDown()) mousePoint = at;
    if (Input::mouseUp() && CheckPoint(mousePoint, at) && isUsable()) onClick();
}

void UIOneButton::start() { switchButtonAndItsLook(button, enabledFlag); }

void UIOneButton::OnClick() {
    switchButtonAndItsLook(button, false);
    Main::instance().gotoGroup(GotoGroupKey);
}

void UIOneButton::InitOrder() { switchButtonAndItsLook(button, true); }

void FixCameraView::start() {
    if (Fix) SetFix();
}

void FixCameraView::SetFix() {
    const Ref<VRControl> control = VRControl::instance();
    if (!control) return;
    Node* parent = nullptr;
    if (onFixFrame && control->UIFixFrame) parent = &*control->UIFixFrame;
    if (!onFixFrame && control->UICameraL) parent = &control->UICameraL->node();
    if (parent) control->Hang(node(), *parent, Vec3(0, 0, Depth));
}

void FixCameraView::onDisable() {
    if (OnceShow) destroyComponent();
}

void CameraShake::wake() {
    const Ref<VRControl> control = VRControl::instance();
    if (!camTransform && control) camTransform = control->ControlFrame;
}

void CameraShake::onEnable() {
    if (camTransform) originalPos = camTransform->localPosition();
}

void CameraShake::update() {
    if (!camTransform) return;
    if (shakeDuration > 0) {
        camTransform->setLocalPosition(originalPos + Random::insideUnitSphere() * shakeAmount);
        shakeDuration -= Time::delta() * decreaseFactor;
    } else {
        shakeDuration = 0;
        camTransform->setLocalPosition(originalPos);
    }
}

}  // namespace vq::app::scenario

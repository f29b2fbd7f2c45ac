/*
 * Each physics step casts a ray from the camera node and, while it rests on a target, lets the
 * frame update fill the ring; a later physics step finds the ring full and runs the target. The
 * ray sees only the layer that `insideLayer` returns, so a button armed by delay or by call
 * becomes choosable by moving to that layer, and leaves it again when chosen. `isClicked` stops a
 * second run. The exit button guards itself in the same way, then releases the lesson's common
 * object and leaves.
 */
#include "frameworks/future_tech/gaze.h"

#include "frameworks/future_tech/frame.h"

namespace vq::app::future_tech {

int insideLayer() { return Layers::named("Inside"); }

static void setOutline(const Shared<Material>& material, bool on) {
    if (material) material->setFloat("_OutlineEnabled", on ? 1 : 0);
}

// The ring.

void c00030000_VRCircle::physicsStep() {
    const Ray gaze(cameraMain->position(), cameraMain->forward());
    const RayHit hit = Physics::raycast(gaze, 300, LayerMask::only(insideLayer()));
    // A target that is shown or armed under a still gaze waits until the gaze moves onto it.
    const Ref<Node> rested = onset.rest(hit.node);
    if (!rested) return VIZOOff();
    curHit = rested;
    VIZOOn();
    // Under any other tag the ring goes on filling but nothing is run.
    if (imgCircle->fillAmount() == 1 && rested->tag() == "dummy2") {
        if (const Ref<c00030000_RayTarget> target = rested->get<c00030000_RayTarget>()) {
            GazeOnset::chose(*rested);
            onset.reset();  // a second choice of it waits until the gaze moves onto it again
            target->Run();
        }
        VIZOOff();
    }
}

// Repeated on each physics step while the gaze rests, so a target's `VizoOn` has to bear being
// called many times.
void c00030000_VRCircle::VIZOOn() {
    vizoStatus = true;
    if (const Ref<c00030000_RayTarget> target = curHit ? curHit->get<c00030000_RayTarget>() : nullptr) {
        target->VizoOn();
    }
}

// `curHit` is cleared last because the target to tell is looked up through it.
void c00030000_VRCircle::VIZOOff() {
    vizoTimer = 0;
    vizoStatus = false;
    imgCircle->setFillAmount(0);
    if (!curHit) return;
    if (const Ref<c00030000_RayTarget> target = curHit->get<c00030000_RayTarget>()) target->VizoOff();
    curHit = {};
}

void c00030000_VRCircle::update() {
    if (!vizoStatus) return;
    vizoTimer += Time::delta();
    // With a `sightTime` of 2, half a second of rest gives a fill of 0.25.
    imgCircle->setFillAmount(vizoTimer / sightTime);
}

void c00030000_VRCircle::setSightTime(float seconds) {
    if (const Ref<c00030000_VRCircle> ring = Instance()) ring->sightTime = seconds;
}

// Takes 0.5 s to `scaleValue` and 0.5 s back without end, so `onDisable` has to kill it.
void c00030000_UISelectedFX::onEnable() {
    tween::scale(node(), scaleValue, 0.5f).ease(Ease::OutQuad).loops(Tween::forever, Loop::Yoyo);
}

void c00030000_UISelectedFX::onDisable() { tween::kill(node()); }

// Buttons.

void RayButton::setHighlighted(bool on) {
    if (highlight == Highlight::Material) setOutline(outline_Mat, on);
    if (highlight == Highlight::Component && outline) outline->setEnabled(on);
}

void RayButton::wake() {
    if (!outline_Mat && plate) outline_Mat = plate->material();
}

void RayButton::onEnable() {
    if (clearOnEnable) isClicked = false;
    if (arming == Arming::Untouched) return;
    setHighlighted(false);
    if (selectedSprite) selectedSprite->hide();
    if (initSprite) initSprite->show();
    // Returns before the layer is touched, so the object stays on the layer it already has.
    if (arming == Arming::SceneData) {
        if (selectedFx) selectedFx->show();
        return;
    }
    node().setLayer(Layers::standard);
    if (arming == Arming::Delay) run(arm());
}

Routine RayButton::arm() {
    co_await seconds(armDelay);
    ActiveBtn();
}

void RayButton::ClickDisable() {
    if (selectedSprite) selectedSprite->hide();
    if (initSprite) initSprite->show();
}

void RayButton::ActiveBtn() {
    if (selectedFx) selectedFx->show();
    node().setLayer(insideLayer());
}

void RayButton::Run() {
    if (isClicked) return;
    if (selectedFx) selectedFx->hide();
    if (pressedLook) setHighlighted(false);
    node().setLayer(Layers::standard);
    // Set before the delay, so a further `Run` during `pressDelay` cannot raise `onPress` twice.
    isClicked = true;
    if (pressedLook && selectedSprite) selectedSprite->show();
    if (pressedLook && initSprite) initSprite->hide();
    if (!clip.empty()) c00030000_SoundManager::play(clip);
    if (pressDelay <= 0) return pressed();
    run(DelayStart());
}

Routine RayButton::DelayStart() {
    co_await seconds(pressDelay);
    pressed();
}

void RayButton::pressed() {
    // Handlers run while the button is still shown; hiding comes after them.
    onPress();
    if (hideOnPress) node().hide();
}

// The exit button.

void c00030000_ExitBtn::wake() {
    if (!outline_Mat && plate) outline_Mat = plate->material();
}

void c00030000_ExitBtn::VizoOn() { setOutline(outline_Mat, true); }

void c00030000_ExitBtn::VizoOff() { setOutline(outline_Mat, false); }

void c00030000_ExitBtn::Run() {
    if (isClicked) return;
    VizoOff();
    node().setLayer(Layers::standard);
    isClicked = true;
    c00030000_SoundManager::play("클릭01");
    run(release());
}

/// The series' common objects, in the order the exit button asks for them.
constexpr std::pair<const char*, const char*> seriesCommons[] = {
    {"c000300001", "c000300001_FluCommon"},      {"c000300002", "c000300002_WeatherCommon"},
    {"c000300003", "c000300003_SpaceCommon"},    {"c000300004", "c000300004_DisasterCommon"},
    {"c000300005", "c000300005_PersonalCommon"}, {"c000300006", "c000300006_AICareCommon"},
};

// Logs each name passed before the match: for "c000300003" the flu and weather names, then it
// releases and stops. With no common object all six are logged, and the exit still follows.
Routine c00030000_ExitBtn::release() {
    const Ref<FutureCommon> common = findComponent<FutureCommon>();
    const String running = RunningLesson::code();
    for (const auto& [code, name] : seriesCommons) {
        if (common && running == code) {
            common->release();
            break;
        }
        logInfo("싱글턴 {0}이 씬에 존재하지않음", name);
    }
    co_await seconds(1.5f);
    applyExitContract();
}

}  // namespace vq::app::future_tech

/*
 * Drives a lesson that moves between a menu, Earth scenes and Moon scenes by gaze or button. Scene
 * handlers turn the name of the chosen node into a scene change, either a plain fade or a delayed
 * warp, and share one set of back, front and main rules. A separate white fade runs as coroutines
 * guarded by a flag, and can chain a fade in, a pause, a fade out and a scene load. The gaze part
 * works through a shared pointer on the controller: a looked-at target registers itself there, and
 * the controller fills a slider from its timer and acts when it is full.
 */
#include "lessons/e13/e131001006/lesson.h"

namespace vq::app::e131001006 {
namespace {

constexpr float warpSeconds = 3.5f;

// Indexed by pointOf, so the order must follow the point numbers: "Point03" gives index 2 and so
// "03_Earth_3_Ocean".
const char* const earthPlaces[] = {"03_Earth_1_Sky", "03_Earth_2_Land", "03_Earth_3_Ocean"};
const char* const moonPlaces[] = {"04_Moon_1_Sky", "04_Moon_2_Crater", "04_Moon_3_Ocean"};

/// 0 to 2 for "Point01" to "Point03", else -1.
int pointOf(const String& name) {
    for (int index = 0; index < 3; ++index) {
        if (name == "Point0" + std::to_string(index + 1)) return index;
    }
    return -1;
}

}  // namespace

// Null when the cast to SoundManager yields nothing, so the result has to be checked before use.
Ref<AudioSource> ButtonEventHandler::warpSound() const {
    const Ref<SoundManager> manager = sounds().as<SoundManager>();
    return manager ? manager->warpSnd : nullptr;
}

void ButtonEventHandler::onBackInMain() {
    logInfo("C");
    if (m_popUp2D) m_popUp2D->hide();
    if (m_mainTitle) GetChildCollider(true);
}

void ButtonEventHandler::playNarration() {
    if (const Ref<viewer_scene::SoundManager> manager = sounds()) sound(manager->mentSnd);
}

// Works on the half-open range from..from+count, so (0, 2) touches buttons 0 and 1. Only sphere
// colliders are switched off; colliders of other kinds on the same node keep answering.
void ButtonEventHandler::disableSpheres(int from, int count) {
    for (int index = from; index < from + count; ++index) {
        const Ref<ButtonHandler> each = button(index);
        if (!each) continue;
        for (const Ref<Collider> collider : each->node().getAll<Collider>()) {
            if (collider->kind == ColliderKind::Sphere) collider->setEnabled(false);
        }
    }
}

// The scene change is started as a routine with a delay of warpSeconds, so this returns at once
// and input must be blocked by the caller beforehand.
void ButtonEventHandler::warpTo(const String& scene) {
    if (m_stick) m_stick->show();
    run(DelayFadeOutUpdate(scene, warpSeconds));
}

// Picks the rules by the current scene: the hub itself, the deep scene, or another scene whose
// name begins with the hub's name and an underscore. From "03_Earth_1_Sky", Back leads to
// "03_Earth"; from "03_Earth_4_DeepSea" it leads to deepBack, "03_Earth_3_Ocean". Names that match
// no button do nothing.
void ButtonEventHandler::navigate(const String& name, const String& hub, const String& middle, const String& deep,
                                  const String& deepBack) {
    const auto home = [this] {
        *GlobalVariable::gbIsBeginning = true;
        fadeTo("02_MainMenu");
    };
    if (m_sceneName == hub) {
        if (name == "Back_Btn" || name == "Main_Btn") home();
    } else if (!deep.empty() && m_sceneName == deep) {
        if (name == "Back_Btn") fadeTo(deepBack);
        if (name == "Front_Btn") fadeTo(middle);
        if (name == "Main_Btn") home();
    } else if (m_sceneName.starts_with(hub + "_")) {
        if (name == "Back_Btn") fadeTo(hub);
        if (name == "Front_Btn") fadeTo(middle);
        if (name == "Main_Btn") home();
    }
}

void MainHandler::HandleOver(Ref<Node> sender) {
    viewer_scene::ButtonEventHandler::HandleOver(sender);
    const String& name = sender->name();
    if (name == "Loading") {
        fadeTo("02_MainMenu");
    } else if (name == "Check_Btn") {
        if (m_popUp2D) m_popUp2D->hide();
        GetChildCollider(true);
        playNarration();
    } else if (name == "Earth" || name == "Moon") {
        if (m_menuUI) m_menuUI->hide();
        disableSpheres(0, 2);  // neither planet answers during the warp
        warpTo(name == "Earth" ? "03_Earth" : "04_Moon");
    } else if (name == "Exit_Btn") {
        leaveLesson();
    }
}

void EarthHandler::start() {
    ButtonEventHandler::start();
    if (m_sceneName != "03_Earth_4_DeepSea") playNarration();
}

void EarthHandler::HandleOver(Ref<Node> sender) {
    viewer_scene::ButtonEventHandler::HandleOver(sender);
    const String& name = sender->name();
    if (const int point = pointOf(name); point >= 0) {
        // The capsule colliders are switched off before the warp, so that a second point is not
        // chosen during the delay.
        if (m_mainTitle) GetChildCapsuleCollider(false);
        warpTo(earthPlaces[point]);
        return;
    }
    if (name == "Check_Btn") closeOpeningPopup();
    if (name == "ConePoint") fadeTo("03_Earth_4_DeepSea");
    navigate(name, "03_Earth", "03_Earth_2_Land", "03_Earth_4_DeepSea", "03_Earth_3_Ocean");
}

void MoonHandler::start() {
    ButtonEventHandler::start();
    playNarration();
}

void MoonHandler::HandleOver(Ref<Node> sender) {
    viewer_scene::ButtonEventHandler::HandleOver(sender);
    const String& name = sender->name();
    if (const int point = pointOf(name); point >= 0) {
        if (m_mainTitle) GetChildCapsuleCollider(false);
        warpTo(moonPlaces[point]);
        return;
    }
    if (name == "Arrow_UI01" || name == "Arrow_UI02" || name == "Arrow_UI03") {
        run(MoveToArrow(sender));
        return;
    }
    if (name == "Check_Btn") closeOpeningPopup();
    navigate(name, "04_Moon", "04_Moon_2_Crater");
}

// Handles buttons 3 to 5, so the arrows must hold those places in the button list. With
// keepsTheOneHere, the arrow at the player's own x gets false whatever shown says. The x values
// are compared exactly and z is ignored, which relies on MoveToArrow copying the arrow's x into
// its target.
void MoonHandler::arrows(bool shown, bool keepsTheOneHere) {
    for (int index = 3; index < 6; ++index) {
        const Ref<ButtonHandler> arrow = button(index);
        if (!arrow) continue;
        const bool here = keepsTheOneHere && arrow->node().position().x == m_player->position().x;
        arrow->HideWayPoint(shown && !here);
    }
}

// Arrows and menu stay away for the whole walk, and return only once walkTo has finished, when the
// player's new position decides which arrow is left out.
Routine MoonHandler::MoveToArrow(Ref<Node> sender) {
    arrows(false, false);
    // The player's own height is kept, so the walk follows the arrow in x and z only.
    if (m_menuUI) m_menuUI->hide();
    const Vec3 target(sender->position().x, m_player->position().y, sender->position().z);
    co_await walkTo(m_player, target, m_speed);
    if (m_menuUI) m_menuUI->show();
    arrows(true, true);
}

// The white fade

Vec3 Utility::screenTo3D(float x2, float y2, float z) { return Camera::main()->screenToWorld(Vec3(x2, y2, z)); }

Rect Utility::bound3D(float z) {
    const Ref<Camera> camera = Camera::main();
    const Vec3 low = screenTo3D(0, 0, z);
    const Vec3 high = screenTo3D(float(camera->pixelWidth()), float(camera->pixelHeight()), z);
    return Rect{low.x, high.y, high.x - low.x, high.y - low.y};
}

// Scales by the ratio of wanted to present size, on top of the present scale. With a bound 16
// wide, a sprite measuring 4 and a scale of 2, the new x scale is 16 / 4 * 2 = 8.
Vec3 Utility::FullSizeSprite(Vec3 scale, Ref<SpriteRenderer> render, Rect bound) {
    const Vec3 size = render->bounds().size;
    return Vec3(bound.width / size.x * scale.x, bound.height / size.y * scale.y, 1);
}

void FadeInOut::wake() {
    Device::keepScreenOn();
    m_SceneName.clear();
    m_SpriteRender = node().get<SpriteRenderer>();
    InitializeScale();
    m_IsFading = false;
    // Needs m_IsFading cleared first, as FadeIn returns at once while it is set. The name passed
    // here makes the fade in run on into a fade out that loads the menu.
    FadeIn(true, "02_MainMenu");
}

void FadeInOut::InitializeScale() {
    if (Scenes::activeName() != "00_Intro" || !m_SpriteRender || !Camera::main()) return;
    m_SpriteRender->setEnabled(true);
    const Vec3 eye = Camera::main()->node().position();
    node().setPosition(Vec3(eye.x, eye.y, 0));
    // The sprite lies at z 0, so its distance from the camera is -eye.z: a camera at z -10 gives
    // 10.
    node().setLocalScale(Utility::FullSizeSprite(node().localScale(), m_SpriteRender, Utility::bound3D(-eye.z)));
    if (m_FadeMaterial) m_FadeMaterial->setColor(Color(1, 1, 1, 1));
}

void FadeInOut::setWhite(float alpha) {
    if (m_FadeMaterial) m_FadeMaterial->setColor(Color(1, 1, 1, alpha));
    if (m_SpriteRender) m_SpriteRender->color = Color(1, 1, 1, alpha);
}

// The flag decides whether the scene follows: when false, an empty name is passed and the routine
// ends with the screen clear. A request made during a fade is dropped, not queued.
void FadeInOut::FadeIn(bool isFadeOut, String sceneName) {
    if (m_IsFading) return;
    m_SceneName = sceneName;
    run(fadeIn(isFadeOut ? sceneName : String()));
}

void FadeInOut::FadeOut(String sceneName) {
    if (!m_IsFading) run(fadeOut(std::move(sceneName)));
}

void FadeInOut::LoadScene() {
    if (!m_SceneName.empty()) Scenes::load(m_SceneName);
}

Routine FadeInOut::fadeIn(String follow) {
    m_IsFading = true;
    co_await seconds(FADE_TIME);
    for (float elapsed = 0; elapsed < FADE_TIME;) {
        co_await endOfFrame();
        elapsed += Time::delta();
        setWhite(1 - clamp01(elapsed / FADE_TIME));
    }
    // Sets the exact end value, also when the loop has not run at all.
    setWhite(0);
    if (follow.empty()) {
        m_IsFading = false;
        co_return;
    }
    co_await seconds(WAIT_TIME);
    // m_IsFading is still set here and was so during the wait, so no other request can slip in
    // between the two halves.
    run(fadeOut(follow));
}

Routine FadeInOut::fadeOut(String sceneName) {
    m_IsFading = true;
    for (float elapsed = 0; elapsed < FADE_TIME;) {
        co_await endOfFrame();
        elapsed += Time::delta();
        setWhite(clamp01(elapsed / FADE_TIME));
    }
    setWhite(1);
    m_IsFading = false;
    // A mode chosen just before is on its way already: its scene comes, not this one.
    if (const Ref<ScreenFadeManager> manager = ScreenFadeManager::Instance()) {
        const Shared<SceneLoad> load = manager->sceneLoad();
        if (manager->GetIsFading() || (load && !load->isDone())) co_return;
    }
    if (!sceneName.empty()) Scenes::load(sceneName);
}

void VellocScreeFade::wake() {
    const Ref<Node> holder = findNode("FadeManager");
    m_FadeManager = holder ? holder->get<FadeInOut>() : nullptr;
}

// The gaze walk

namespace {

/// Whether the gaze meets the node's own collider, whatever lies before it.
bool meets(const Node& node, const Ray& gaze) {
    const Ref<Collider> own = node.get<Collider>();
    if (!own) return false;
    for (const RayHit& hit : Physics::raycastAll(gaze, 100000)) {
        if (hit.collider == own) return true;
    }
    return false;
}

}  // namespace

// The parent is what moves, while this node's own direction steers it in physicsStep.
void RayMoveController::start() {
    _player = node().parent();
    _audio = node().get<AudioSource>();
    m_crossHair = node().find("Crosshair3D");
}

void RayMoveController::update() {
    if (m_IsExit) return;
    if (m_ExitRay && m_ExitRay->isLookAt()) {
        m_ParentImage->node().show();
        m_TimerSlider->setFillAmount(m_ExitRay->lookAtTimer() / ExitRaycast::MAX_LOOK_TIME);
        // The target must also have been the current one at the previous update, since m_prevObj
        // is written at the end of this method.
        if (&m_ExitRay->node() == m_prevObj && m_TimerSlider->fillAmount() >= 1) {
            GazeOnset::chose(m_ExitRay->node());
            complete();
        }
    } else if (m_ExitRay) {
        m_ParentImage->node().hide();
        m_TimerSlider->setFillAmount(0);
    }
    if (!m_ExitRay) {
        m_prevObj = {};
        m_ParentImage->node().hide();
        m_TimerSlider->setFillAmount(0);
        if (m_crossHair) m_crossHair->show();
    } else {
        m_prevObj = &m_ExitRay->node();
        if (m_crossHair) m_crossHair->hide();
    }
}

// For a scene change or an exit, m_IsExit stays set and update does nothing more, so the choice
// fires once. Help actions fall through to the end, which clears the target and lets the gaze work
// again.
void RayMoveController::complete() {
    if (_audio) _audio->play();
    m_IsExit = true;
    m_TimerSlider->node().hide();
    const String action = m_ExitRay->_sceneName;
    if (action.starts_with("Scene") || action == "Main") {
        const Ref<Node> holder = findNode("FadeManager");
        if (const Ref<FadeInOut> fade = holder ? holder->get<FadeInOut>() : nullptr) {
            fade->FadeOut(action);
        } else {
            Scenes::load(action);  // no white fade in this scene
        }
        return;
    }
    if (action == "Exit") return leaveLesson();
    if (action == "Help") m_help->ShowHelp();
    if (action == "HelpExit") m_help->HideHelp();
    m_ExitRay = {};
    m_TimerSlider->setFillAmount(0);
    m_TimerSlider->node().show();
    m_IsExit = false;
}

void RayMoveController::physicsStep() {
    if (!_isWalk || !_player) return;
    // At a speed of 2 and a step of 0.02 seconds, the player moves 0.04 units along the gaze
    // direction.
    _player->setPosition(_player->position() + node().forward() * _moveSpeed * Time::physicsStep());
}

void ExitRaycast::update() {
    if (!_controller) return;
    _isLookAt = bool(onset.rest(meets(node(), _controller->Gaze()) ? &node() : Ref<Node>()));
    if (_isLookAt) {
        // Registers only on the first update of a look. After a help action has cleared m_ExitRay,
        // the same target therefore stays unregistered until the gaze leaves and comes back, which
        // keeps it from firing repeatedly.
        if (!std::exchange(_setIcon, true)) _controller->m_ExitRay = this;
        _lookAtTimer += Time::delta();
        return;
    }
    if (std::exchange(_setIcon, false)) _controller->m_ExitRay = {};
    _lookAtTimer = 0;
}

void WalkObjChecker::update() {
    if (!_controller) return;
    // Takes over only the controller's yaw, so the node stays upright when the head tilts.
    node().setRotation(Quat::euler(0, _controller->node().euler().y, 0));
    if (!onset.rest(meets(node(), _controller->Gaze()) ? &node() : Ref<Node>())) {
        _isLookedAt = false;
        return;
    }
    // One look toggles walking once; the gaze has to leave before the next look can toggle it
    // again.
    if (std::exchange(_isLookedAt, true)) return;
    const bool walking = _controller->_isWalk = !_controller->_isWalk;
    if (_controller->m_moveEffect) _controller->m_moveEffect->setActive(walking);
    if (walking && _audio) _audio->play();
    for (const Ref<Renderer> renderer : node().getAllInChildren<Renderer>()) {
        if (const Shared<Material> material = renderer->material())
            material->setTexture(walking ? _walkTx : _nonWalkTx);
    }
    if (_walkAnimator) _walkAnimator->setBool("Walk", walking);
}

void HelpHandler::wake() {
    _head = node().find("Head");
    _rotHelp = _helpBoard ? _helpBoard->rotation() : Quat();
}

void HelpHandler::ShowHelp() {
    for (const Ref<Node> each : _buttons) {
        if (each) each->hide();
    }
    // Starts from the rotation saved in wake, since the turn below is relative: without this,
    // opening twice at a yaw of 90 would turn the board by 180.
    _helpBoard->setRotation(_rotHelp);
    if (_head) _helpBoard->rotateAround(_head->position(), Vec3::up, _head->euler().y);
    _helpBoard->show();
}

void HelpHandler::HideHelp() {
    for (const Ref<Node> each : _buttons) {
        if (each) each->show();
    }
    _helpBoard->hide();
}

}  // namespace vq::app::e131001006

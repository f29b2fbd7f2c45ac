/*
 * Carries the Sun lesson's progress, scene changes, sounds, cinema screen and small moving pieces.
 * Pressed buttons reach the current scene manager, and the scene changes made here go through the
 * program manager, which also holds the marks of what was visited. Fades, sounds and videos take a
 * callback, so a caller's next phase starts when the current one is over. The video controller's
 * methods share one player: Set_Video picks the film, while the repeat and the zoom act on
 * whatever is on the screen.
 */
#include "lessons/m22/m221001059/kit.h"

namespace vq::app::m221001059 {

// Program manager.

Frax_Manager_Program::Frax_Manager_Program() {
    // The length of this list sets which numbers Set_Sheet marks and which ones clear.
    clearSheets = {false, false, false, false, false, false, false};
    loadingScene = middleScene;
    selectTime = 2;
    killsTweens = true;
}

Ref<Frax_Manager_Program> Frax_Manager_Program::Inn() {
    if (const Ref<Frax_Manager_Program> found = findComponent<Frax_Manager_Program>()) return found;
    const Ref<Node> prototype = Assets::prototype("SystemPrefabs/Manager_Program");
    // The prototype is checked before it is cloned, so a failed lookup leaves no stray copy.
    // Callers can get null and must test for it.
    if (!prototype || !prototype->get<Frax_Manager_Program>()) return {};
    return prototype->clone()->get<Frax_Manager_Program>();
}

void Frax_Manager_Program::Set_Sheet(int contentNum) {
    if (clearSheets.hasIndex(contentNum)) {
        clearSheets[contentNum] = true;
        return;
    }
    for (bool& sheet : clearSheets) sheet = false;
    for (bool& place : outtroClear) place = false;
}

void Frax_Manager_Program::SettingInit() {
    const bool high = quality == Quality::High;
    logInfo(high ? "High Quality" : "Low Quality");
    // The qualifier is needed because plain Quality names the nested enum inside this class.
    vq::Quality::textureLimit = high ? 0 : 1;
    Application::setTargetFrameRate(high ? 60 : 30);
}

void Frax_Manager_Program::SetPopup() {
    if (canvProg) canvProg->WorldPopupSet();
}

void Frax_Manager_Program::OffPopup() {
    if (canvProg) canvProg->OffPopup();
}

// Scene managers and sounds.

void Frax_SceneManager::load(const String& scene) {
    if (const Ref<Frax_Manager_Program> manager = program()) manager->Load_Scene(scene);
}

void fadeTo(Ref<Image> cover, float alpha, Callback<> done) { manager_kit::fadeCover(cover, alpha, 0.5f, done); }

void fadeAway(Ref<Image> cover) {
    // The owner below is taken by dereferencing the cover, so a null one has to leave here.
    if (!cover) return;
    fadeTo(cover, 0, Callback<>(Owner(&*cover), [cover] { cover->node().hide(); }));
}

namespace {

ClipInfo play(int number, Type_AudioClip type, bool once, bool instant, Callback<> done = {}) {
    const Ref<Frax_Manager_Sound> sound = Frax_Manager_Sound::Inn();
    // Without a sound manager the callback runs at once, so phases that wait for a narration to
    // end still go on.
    if (!sound) {
        if (done) done();
        return {};
    }
    return sound->SetSound(number, type, {}, done, once, instant);
}

}  // namespace

ClipInfo playMusic() { return play(0, Type_AudioClip::BGM, false, false); }
ClipInfo playEffect(int number) { return play(number, Type_AudioClip::Effect, true, true); }
ClipInfo playNarration(int number, Callback<> done) {
    return play(number, Type_AudioClip::Narration, true, true, done);
}

void Memory_Clear::start() { Frax_Manager_Program::Inn()->Load_Scene(""); }

// Title.

void Frax_Manager_Cover::Next_Phase() {
    // The first call sees 0 and leaves 1 behind. Further presses during the fade return here, so
    // the universe is loaded once.
    if (phase++ != 0) return;
    fadeTo(_fade2, 1, Callback<>(Owner(this), [] { load(universeScene); }));
}

void CoverScene_Buttons::Func_Enter() {
    if (buttonType == ButtonType::HMD) return;
    if (const Ref<Frax_Manager_Cover> cover = Frax_Manager_Cover::Inn()) cover->Next_Phase();
}

// Popups.

void Frax_EndPopup::Func_Enter() {
    const Ref<Frax_SceneManager> manager = Frax_SceneManager::Inn();
    if (isYes) {
        if (manager) manager->Func_ExitApp();
        // Both answers lose their colliders, so neither can be chosen while the lesson is leaving.
        if (const Ref<Collider> own = node().get<Collider>()) own->setEnabled(false);
        if (otherButton) otherButton->setEnabled(false);
        return;
    }
    // Progress is cleared before the manager is told to return, so the next scene starts without
    // old marks.
    if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) program->Set_Sheet(-1);
    if (manager) manager->Func_ReturnStart();
}

void Frax_PopupOff::Func_Enter() {
    if (linkOBJ) linkOBJ->setActive(obj_Event == Event_LinkOBJ::On);
    if (target) target->hide();
}

void Frax_ButtonOnce::Set_Interact() {
    // Each call flips the state: a second call enables the collider again.
    if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(!collider->enabled());
}

// Video.

void Frax_VideoController::Set_Video(int videoNum, Callback<> callback) {
    // The number compared is the one last requested. Asking for it again calls back without
    // restarting the film.
    if (videoNum == settedVideo) {
        if (callback) callback();
        return;
    }
    if (!videoName.hasIndex(videoNum)) {
        logError("Video controller: no video {0}", videoNum);
        if (callback) callback();
        return;
    }
    const Ref<Node> screen = vpScreen->node();
    // Video 1 gets a centred, flatter picture, which also undoes an earlier zoom. Other videos
    // keep the pivot, position and scale they find.
    if (videoNum == 1) {
        UiRect::of(*screen).setPivot(Vec2(0.5f, 0.5f));
        screen->setLocalPosition(Vec3());
        screen->setLocalScale(Vec3(1, 0.86f, 1));
    }
    vpScreen->setUrl(Paths::join(program_kit::lessonMediaDirectory(RunningLesson::code()), videoName[videoNum]));
    run(Func_PrepVideo(callback));
    settedVideo = videoNum;
}

Routine Frax_VideoController::Func_PrepVideo(Callback<> callback) {
    co_await endOfFrame();
    vpScreen->node().show();
    if (dataRulues) dataRulues->show();
    vpScreen->prepare();
    while (vpScreen->isOpening()) co_await nextPhysicsStep();
    if (vpScreen->isPrepared()) {
        vpScreen->play();
    } else {
        // The phases go on without a picture.
        logError("Video controller: {0} cannot be played: {1}", vpScreen->url(), vpScreen->error());
    }
    if (callback) callback();
}

void Frax_VideoController::Set_VideoWind(int64_t startValue, int64_t endValue, float rate) {
    // The old repeat must stop first, or two routines would seek the same player. Equal start and
    // end values mean no repeat, and the rate is then ignored in favour of 1.
    videoRepeat.stop();
    if (startValue != endValue) {
        videoRepeat = run(Func_VideoRepeat(startValue, endValue));
        vpScreen->speed = rate;
    } else {
        vpScreen->speed = 1;
    }
}

Routine Frax_VideoController::Func_VideoRepeat(int64_t start, int64_t end) {
    vpScreen->setTime(static_cast<double>(start));
    while (true) {
        co_await nextPhysicsStep();
        // The end is tested once a physics step, so the film can run slightly past it. With 12 and
        // 20, the first step that reads 20 or more jumps back to 12.
        if (vpScreen->time() >= static_cast<double>(end)) vpScreen->setTime(static_cast<double>(start));
    }
}

void Frax_VideoController::Set_VideoParam(float pivotX, float pivotY, Vec3 scale, float zoomTime) {
    const Ref<Node> screen = vpScreen->node();
    UiRect& rect = UiRect::of(*screen);
    const Vec2 size(rect.width(), rect.height());
    rect.setPivot(Vec2(pivotX, pivotY));
    // The offset moves with the pivot, so the picture stays in place and then scales about the
    // chosen point. At a width of 800 and a pivotX of 0.75 the offset is 0.25 * 800 = 200.
    rect.setOffset(Vec2((pivotX - 0.5f) * size.x, (pivotY - 0.5f) * size.y));
    if (zoomTime != 0) {
        tween::scale(screen, scale, zoomTime);
    } else {
        screen->setLocalScale(scale);
    }
}

void Frax_VideoController::Func_ZoomReset() {
    const Ref<Node> screen = vpScreen->node();
    UiRect::of(*screen).setPivot(Vec2(0.5f, 0.5f));
    screen->setLocalPosition(Vec3());
    tween::scale(screen, Vec3(1, 1, 1), 2);
}

// Followers and small pieces.

void FollowTarget::start() {
    if (!target) {
        const Ref<Camera> camera = Camera::main();
        if (!camera) {
            logError("FollowTarget needs a target to be assigned");
            enable = false;
            return;
        }
        target = camera->node();
        // If following is off, the offset keeps its set value, and switching it on later uses
        // that.
        if (enable) playerOffset = target->position() - node().position();
        return;
    }
    enable = true;
    playerOffset = target->position() - node().position();
}

void FollowTarget::update() {
    if (enable && target) node().setPosition(target->position() - playerOffset);
}

void Frax_BlackOut::Set_BlackOut() {
    run(showPopup());
    look(1);
    playNarration(0);
}

Routine Frax_BlackOut::showPopup() {
    co_await seconds(1);
    if (endPopup) endPopup->show();
}

// Index 0 is the lit look, the only one with the light on. An index outside a list leaves that sky
// or phone material as it was.
void Frax_BlackOut::look(int index) {
    if (skyboxes.hasIndex(index)) Environment::current()->sky = skyboxes[index];
    if (phoneBody && phoneMats.hasIndex(index)) phoneBody->setSharedMaterial(phoneMats[index]);
    if (girlLight) girlLight->setEnabled(index == 0);
}

void Frax_ButtonAttention::start() {
    const Tween pulse = tween::sequence();
    // Inserting every tween at 0 makes the buttons swell together. A scale of 0.8 grows to 1.2 in
    // a second, then returns.
    for (const Ref<Node>& button : buttons) pulse.insert(0, tween::scale(button, button->localScale() * 1.5f, 1));
    pulse.loops(Tween::forever, Loop::Yoyo);
}

void Orbit::physicsStep() {
    if (!target) return;
    const Ref<Node> axis = orbitAxis ? orbitAxis : target;
    Vec3 direction = node().position() - target->position();
    // A zero vector has no direction, so an object sitting on its target starts out along the
    // axis's forward.
    direction = direction.length() > 0 ? direction.normalized() : axis->forward();
    // Restoring the distance before each turn keeps the circle's size while the target moves.
    node().setPosition(target->position() + direction * orbitDistance);
    node().rotateAround(target->position(), axis->up(), orbitSpeed);
}

void SunStarGlowLookAt::update() {
    if (!target) {
        const Ref<Camera> camera = Camera::main();
        if (!camera) return;
        target = camera->node();
    }
    node().lookAt(target->position());
}

void Frax_ShipMove::onEnable() {
    // A tween left from before would fight the new one over the same z.
    hobber.kill();
    hobber = tween::moveLocalZ(node(), 0.5f, 2).loops(Tween::forever, Loop::Yoyo);
}

void Frax_SubIMGMove::wake() {
    if (startPosi && endPosi) valueX = startPosi->position().z - endPosi->position().z;
}

void Frax_SubIMGMove::onEnable() {
    if (subIMG && startPosi) subIMG->setPosition(startPosi->position());
    moveCoro = run(follow());
}

Routine Frax_SubIMGMove::follow() {
    while (true) {
        co_await nextPhysicsStep();
        if (!vp || !subIMG || !startPosi) continue;
        // The played share scales the signed z distance. From z 4 to z 1 valueX is 3, so halfway
        // through the film the image has moved 1.5 and stands at 2.5.
        const double value = vp->time() / vp->length() * valueX;
        // A length of zero makes the division NaN or infinite, and the image then stays where it
        // is.
        if (std::isnan(value) || std::isinf(value)) continue;
        subIMG->setPosition(startPosi->position() - Vec3(0, 0, static_cast<float>(value)));
    }
}

void ChangeAnimationSpeed::start() {
    // Speeds are set once at the start, so later changes to animSpeed do not reach the players.
    for (const Ref<ClipPlayer>& player : node().getAll<ClipPlayer>()) player->speed = animSpeed;
    for (const Ref<Animator>& animator : node().getAll<Animator>()) animator->speed = animSpeed;
}

}  // namespace vq::app::m221001059

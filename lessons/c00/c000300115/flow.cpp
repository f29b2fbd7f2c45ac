/*
 * Holds the lesson's shared helpers for sounds and scene changes, and the behaviour of its popups,
 * buttons and small animated props. A scene button plays a click or fades a cover in, and the load
 * runs from the callback once that is over. Loads go through Frax_Manager_Program, which also
 * carries the phase that a reloaded step resumes from. The props drive themselves with coroutines
 * and tweens begun in start or update.
 */
#include "lessons/c00/c000300115/dust.h"

namespace vq::app::c000300115 {

bool isViewerPlay() {
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    return program && program->playStyle == Playstyle::Calder;
}

// Step1 stays Step1 in viewer play and becomes Step1_Tablet otherwise, which includes the case of
// no program manager.
String styled(const String& name) { return isViewerPlay() ? name : name + "_Tablet"; }

// done is called even without a sound manager, because the step phases chain on it and would
// stall. It then runs before this function returns, so a caller must have its state ready first.
ClipInfo playSound(int number, Type_AudioClip kind, Callback<> done) {
    const Ref<Manager_Sound> sound = Manager_Sound::Inn();
    if (!sound) {
        logError("No sound manager for sound {0}", number);
        if (done) done();
        return {};
    }
    if (kind == Type_AudioClip::BGM) {
        const Ref<Camera> camera = Camera::main();
        return sound->SetSound(number, kind, camera ? camera->node().get<AudioSource>() : Ref<AudioSource>(), done,
                               false, false);
    }
    return sound->SetSound(number, kind, {}, done, true, true);
}

void effectSound(int number, Callback<> done) {
    if (const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance()) return sound->Func_EffectPlay(number, done);
    if (done) done();
}

void narrationSound(int number, Callback<> done) {
    if (const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance())
        return sound->Func_NarrationPlay(number, done);
    if (done) done();
}

void clickThen(int number, Callback<> done) {
    const ClipInfo click = playSound(number, Type_AudioClip::Effect);
    // The action waits for the clip's reported length, and a negative length counts as 0.
    tween::after(std::max(0.f, click.clipLenth), done);
}

void loadThrough(const String& scene) {
    if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) program->Load_Scene(scene);
}

// The step scenes' canvas.

void Frax_Manager_Canvas::Set_FadeIMG(FadeType fadeType, float fadeEndVal, float duration, Color startColor,
                                      Callback<> callback) {
    const Ref<Image> image = _fades[int(fadeType)];
    // keepColor lets the fade start from whatever alpha the image has now; another value sets the
    // start, such as transparent black.
    if (startColor != keepColor) image->color = startColor;
    image->node().show();
    // The former fade has to go first, or two tweens would write the same alpha.
    tween::kill(image);
    Tween fade = tween::fade(image, fadeEndVal, duration);
    if (callback) fade.onComplete(callback);
    if (fadeEndVal == 0) run(ObjectOff(image->node(), duration));
}

// Waits as long as the fade it belongs to. If a 0.5 s fade-out is overtaken at 0.3 s by a fade to
// 1, the alpha is above 0.001 when the wait ends and the node stays shown.
Routine Frax_Manager_Canvas::ObjectOff(Ref<Node> target, float waitTime) {
    co_await seconds(waitTime);
    // A fade that came after this one has the image again.
    if (const Ref<Image> image = target->get<Image>(); image && image->color.a > 0.001f) co_return;
    target->hide();
}

// Keeps the popup and its extra nodes in popOBJ so that Check_PopupUI can close them together. num
// indexes both objectsUI and the chapter log, which is grown to 10 entries, so it must stay within
// 0 to 9.
void Frax_Manager_Canvas::Set_ObjectUI(int num, List<Ref<Node>> addtional) {
    opened_ = true;
    popOBJ.add(objectsUI[num]);
    objectsUI[num]->show();
    if (ReturnBtn) {
        const bool partWithoutReturn = num == 2 || num == 3 || num == 6 || num == 8;
        if (!isViewerPlay() && !partWithoutReturn) ReturnBtn->show();
    }
    if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) {
        List<bool>& seen = program->clearLog.chapters;
        if (seen.size() < 10) seen.resize(10);
        seen[num] = true;
    }
    for (const Ref<Node>& extra : addtional) {
        popOBJ.add(extra);
        extra->show();
    }
}

// Answers true only while the Step2 intro is not active and no popup has ever been opened, since
// opened_ stays set after closing. Otherwise it answers false, and past the intro it also closes
// what is open.
bool Frax_Manager_Canvas::Check_PopupUI() {
    const Ref<Step2> step = Step2::Inn();
    if (step && step->step2_introOBJ && step->step2_introOBJ->activeInHierarchy()) return false;
    if (!opened_) return true;
    if (step) {
        step->labelButtons->show();
        step->Func_ResetBoyMat();
        const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
        if (program && program->playStyle == Playstyle::Joystic && step->joystick) step->joystick->show();
    }
    if (popOBJ.empty()) return false;
    if (ReturnBtn) ReturnBtn->hide();
    for (const Ref<Node>& open : popOBJ) open->hide();
    popOBJ.clear();
    if (step) step->ClearCheck();
    return false;
}

// Scene-flow buttons.

void Frax_NextScene::Func_Enter() {
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    for (bool& seen : program->clearLog.chapters) seen = false;
    // The name is copied into the callback, which runs after the fade, when this local is gone.
    const String scene = forPlayStyle ? styled(nextSceneName) : nextSceneName;
    Frax_Manager_Canvas::Inn()->Set_FadeIMG(Frax_Manager_Canvas::FadeType::CoverAll, 1, program->fadeTime, keepColor,
                                            [scene] { loadThrough(scene); });
}

void Frax_Replay::Func_Enter() {
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    const String scene = program->nowScene;
    const bool isStep = scene == "Step1" || scene == "Step1_Tablet" || scene == "Step2" || scene == "Step2_Tablet";
    if (!isStep) return;
    const PhaseInfo from = phase;
    Frax_Manager_Canvas::Inn()->Set_FadeIMG(Frax_Manager_Canvas::FadeType::CoverAll, 1, program->fadeTime, keepColor,
                                            [program, from, scene] {
                                                if (!program) return;
                                                // Set before the load, because the scene reads it in
                                                // start: Step1 begins at phase 6 when it finds Nose.
                                                program->phase = from;
                                                program->Load_Scene(scene);
                                            });
}

void Frax_Return::Func_Enter() {
    if (sceneManager) sceneManager->ReturnCover();
}

void Frax_ReadySetting::Func_Enter() {
    if (const Ref<Canvas> canvas = noticeCanvas ? noticeCanvas->get<Canvas>() : nullptr)
        canvas->setMode(CanvasMode::Camera);
    Time::setScale(1);
    caution_UI->hide();
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    program->openSetting = true;
    program->Load_Scene("#01.New Index");
}

void Frax_QualityPopupOff::Func_Enter() {
    Time::setScale(1);
    caution_UI->hide();
}

void Interact_PhaseIncrease::Func_Enter() {
    if (const Ref<Frax_SceneManager> manager = Frax_SceneManager::find()) manager->Next_Phase();
}

// While pressed, the node follows the pointer at the same distance from the camera as depthOf.
// With depthOf 4 units away, it sits 4 units along the pointer's ray.
void Frax_PointerTrigger::update() {
    const Ref<Camera> camera = Camera::main();
    if (!camera || !depthOf) return;
    if (Input::mouseHeld() || Input::mouseDown()) {
        const Ray ray = camera->screenRay(Input::mousePosition());
        const float depth = (depthOf->position() - camera->node().position()).length();
        node().setPosition(ray.origin + ray.direction * depth);
        released_ = 0;
        return;
    }
    // A tap is short: the trigger stays a moment where the finger was, then goes out of the way.
    released_ += Time::delta();
    if (released_ > 0.3f) node().setPosition(camera->node().position() + Vec3(0, -1000, 0));
}

void Frax_BeforeView::onEnable() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    // Along the line of sight, so that what the eyes rest on is the panel's middle, never a button below it.
    const Node& eye = camera->node();
    // The head turns the camera below the rig, which faces the way that the head rests.
    const Node& view = atRest && eye.parent() ? *eye.parent() : eye;
    const Vec3 ahead = view.forward(), up = view.up();
    // The offset is measured in the view's axes: distance 2 with offset (0, -0.5, 0.5) puts the
    // panel 2.5 ahead of the eye and 0.5 below it.
    node().setPosition(eye.position() + ahead * (distance + offset.z) + view.right() * offset.x + up * offset.y);
    node().setRotation(Quat::lookRotation(ahead, up));
}

void Title::Button_Start() {
    effectIndex = 0;
    clickThen(effectIndex, [] { loadThrough("Step1"); });
}

void ContentSelect::choose(const String& scene) {
    effectIndex = 0;
    sceneName = scene;
    // The name is copied, so a second choice during the click does not change the load already
    // waiting.
    clickThen(effectIndex, [scene] { loadThrough(scene); });
}

void Chapter::Func_ChapterSet(int index) {
    if (index != 1) return;
    for (int i = 0; i < Chapters1.size(); ++i) Chapters1[i]->setActive(i == 1);
}

void VRTEST::update() {
    if (Input::mouseDown()) Stereo::setEnabled(!Stereo::enabled());
}

void Interaction::Func_ObjectHit() {
    score += Score;
    logInfo("{0}", score);
    Func_NextChapter();
}

void Interaction::Func_NextChapter() {
    if (const Ref<VRCircle> ring = VRCircle::Inn()) ring->IsVizoStatus = false;
}

// Small scene components.

void Dusty::start() {
    defaultPos = node().localPosition();
    defaultScale = node().localScale();
    run(cycle());
}

// One round: drift to the goal, shake, shrink away, then go back hidden to the saved place and
// size. The coroutine ends there and Func_DustyReturn starts a new one, so rounds do not overlap.
Routine Dusty::cycle() {
    co_await endOfFrame();
    speed = Random::range(5, 30);
    // speed serves as the tween's duration, so a larger number makes a slower drift.
    co_await tween::moveLocal(node(), goalPosition, float(speed));
    // The sign of the start x picks the side of the shake: start 1 and goal 0.2 give 0.26.
    if (defaultPos.x > 0) posX = goalPosition.x + 0.06f;
    if (defaultPos.x < 0) posX = goalPosition.x - 0.06f;
    const float from = node().localPosition().x;
    // Legs 0 and 2 go to posX, legs 1 and 3 come back, so the shake ends where it began after 0.6
    // s.
    for (int leg = 0; leg < 4; ++leg) co_await tween::moveLocalX(node(), leg % 2 == 0 ? posX : from, 0.15f);
    co_await tween::scale(node(), 0.f, 1.5f);
    node().hide();
    node().setLocalPosition(defaultPos);
    node().setLocalScale(defaultScale);
    // The node is hidden, so the return is called from the scene's clock.
    tween::after(0.5f, {this, [this] { Func_DustyReturn(); }});
}

void Dusty::Func_DustyReturn() {
    node().show();
    run(cycle());
}

void Frax_NPC_Dustys::start() { run(travel()); }

Routine Frax_NPC_Dustys::travel() {
    List<Vec3> points;
    for (const Ref<Node>& point : movePath) points.add(point->position());
    co_await seconds(1.5f);
    co_await tween::path(node(), points, 20);
    node().hide();
}

void FlickerColor::wake() {
    myRen = node().get<MeshRenderer>();
    // Read before start's endless tween changes the colour, as onDisable needs the untouched value
    // to put back.
    if (myRen) primary_Color = myRen->material()->color();
}

void FlickerColor::start() {
    if (myRen) tween::color(myRen->material(), targetColor, 1).loops(-1, Loop::Yoyo);
}

void FlickerColor::onDisable() {
    if (myRen) myRen->material()->setColor(primary_Color);
}

// Each call moves the blinking on by one section, beginning at index 0. With three sections, a
// fourth call returns early and the third goes on blinking.
void Section_Flicker::Set_SectionFlicker() {
    if (!sections.hasIndex(sectionCount)) return;  // past the last section there is nothing to light
    // Killed before the repaint, or the old tween would tint its section again.
    tweener.kill();
    for (const Ref<Image>& section : sections) section->color = Color::white;
    tweener = tween::color(sections[sectionCount], Color(0.5f, 0.5f, 0.5f, 1), 0.5f).loops(-1, Loop::Yoyo);
    ++sectionCount;
}

void Frax_VeinActive::onEnable() {
    if (renderA) renderA->setMaterials(matTypeA);
    for (const Ref<MeshRenderer>& other : renderB) other->setMaterials(matTypeB);
}

void Lipsync_Script::update() {
    if (!Audio || !Skinned) return;
    // Testing the coroutine's handle keeps a new one from starting in each frame of the clip.
    if (Audio->isPlaying() && !mouse.isRunning()) mouse = run(MousWait());
    if (!Audio->isPlaying() && mouse.isRunning()) {
        Skinned->setBlendShapeWeight(0, 0);
        mouse.stop();
    }
}

// Swings blend shape 0 between 0 and 100 at 500 a second, so 0.2 s each way. An overshoot is
// clamped before the direction turns: 95 plus a step of 8 becomes 100, and the next frame goes
// down.
Routine Lipsync_Script::MousWait() {
    float weight = float(Random::range(0, 100));
    bool rising = true;
    while (true) {
        co_await endOfFrame();
        if (rising) {
            if (weight < 100) weight += 500 * Time::delta();
            if (weight >= 100) weight = 100, rising = false;
        } else {
            if (weight > 0) weight -= 500 * Time::delta();
            if (weight <= 0) weight = 0, rising = true;
        }
        Skinned->setBlendShapeWeight(0, weight);
    }
}

}  // namespace vq::app::c000300115

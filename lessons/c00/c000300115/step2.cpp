/*
 * Runs a lesson in which the learner picks a body part's label, watches dust jump to it and sees
 * the part change in place or opens a close-up scene. Interact_Dustys chains its steps by
 * callbacks: camera turn, dust jump, UK face, player move, then the part's own work. Step2 holds
 * the scene objects those steps borrow, and Frax_FaceBlender plays one face shape at a time. The
 * manager from Frax_Manager_Program::Inn() carries the phase and the seen flags between scenes:
 * Func_Enter writes the phase, and Step2_Nose::start reads it to choose what to show.
 */
#include "lessons/c00/c000300115/dust.h"

namespace vq::app::c000300115 {

using FadeType = Frax_Manager_Canvas::FadeType;
using Target = Interact_Dustys::Target;

namespace {

// Hands out the manager's own list by reference, so a write through it outlives the scene. The
// list grows to ten entries first, which lets Func_DustyWork write by target number even when the
// log starts empty; a longer list is left alone.
List<bool>& seenParts() {
    List<bool>& seen = Frax_Manager_Program::Inn()->clearLog.chapters;
    if (seen.size() < 10) seen.resize(10);
    return seen;
}

/// The viewer's head follows the device by itself; a camera turn of the lesson holds it for a while.
void headTracking(bool on) {
    if (!isViewerPlay()) return;
    if (const Ref<Camera> camera = Camera::main()) Stereo::setHeadTracking(camera, on);
}

}  // namespace

// The face.

void Frax_FaceBlender::onEnable() {
    if (playOnAwake) Func_Set_Blend(defualtPlay, {});
}

// A running shape is stopped and its weights are cleared before the next one starts, or a blink
// cut off halfway would stay mixed into the new shape.
void Frax_FaceBlender::Func_Set_Blend(ShapeName shapeName, Callback<> callback) {
    if (nowBlender.isRunning()) {
        nowBlender.stop();
        Func_Reset_Blend();
    }
    nowBlender = run(BlenderCoroutine(shapeName, callback));
}

void Frax_FaceBlender::Func_Reset_Blend() {
    if (!blenderTarget) return;
    for (int shape = 0; shape < blendIDX; ++shape) blenderTarget->setBlendShapeWeight(shape, 0);
}

// Blinks loops without end, so its callback is never called; UK makes one rise and fall, calls
// back and ends. With no blenderTarget the timing still runs, so a chain that waits on the
// callback goes on.
Routine Frax_FaceBlender::BlenderCoroutine(ShapeName shapeName, Callback<> callback) {
    co_await endOfFrame();
    while (true) {
        const float step = Time::delta();
        if (shapeName == ShapeName::Blinks) {
            blendVal += (isUp ? blinkSpeed : -blinkSpeed) * step;
            // The clamp makes the value land exactly on 0 or 100, which the equality tests below
            // rely on. From 97 with a step of 5 it becomes 100, not 102, and turns downward.
            if (blendVal >= 100) blendVal = 100, isUp = false;
            if (blendVal <= 0) blendVal = 0, isUp = true;
            if (blenderTarget) {
                blenderTarget->setBlendShapeWeight(0, blendVal);
                blenderTarget->setBlendShapeWeight(1, blendVal);
            }
            if (blendVal == 0) co_await seconds(Random::range(blinkTimeMin, blinkTimeMax));
        } else {
            blendVal += isUp ? uKSpeed * step : -uKReturnSpeed * step;
            if (blendVal >= 100) blendVal = 100, isUp = false;
            if (blendVal <= 0) blendVal = 0, isUp = true;
            if (blenderTarget) blenderTarget->setBlendShapeWeight(2, blendVal);
            if (blendVal == 100) co_await seconds(uKDuration);
            if (blendVal == 0) {
                if (callback) callback();
                co_return;
            }
        }
        co_await nextFrame();
    }
}

// Step 2.

Ref<Node> Step2::dustGroup(bool ultra) const { return (ultra ? ultraDusty[0] : generalDusty[1])->node().parent(); }

void Step2::start() {
    if (joystick && Gyroscope::isSupported()) joystick->hide();
    // Saved before any jump moves the dust; Func_ResetBoyMat puts both groups back at this one
    // position.
    dustysPrimPosi = dustGroup(false)->position();
    const List<bool>& seen = seenParts();
    for (int part = 0; part < seen.size() && part < labelButtons->childCount(); ++part) {
        if (seen[part]) labelButtons->child(part)->hide();
    }
    ClearCheck();
    playSound(0, Type_AudioClip::BGM);
    if (boyFace && boyFace->node().parent()->activeInHierarchy())
        boyFace->Func_Set_Blend(Frax_FaceBlender::ShapeName::Blinks, {});
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    // Arriving with the Nose phase sets firstStart, which lets narration 15 play, and walks
    // Next_Phase from its current count. In the other case the counter is set to 5, which lays out
    // the main view at once and leaves the manager's phase as it was.
    if (program->phase == PhaseInfo::Nose) {
        firstStart = true;
        Next_Phase();
    } else {
        phase = 5;
        Next_Phase();
        manager_Canvas->Set_FadeIMG(FadeType::CoverAll, 0, program->fadeTime, keepColor);
    }
}

// Calls itself until it reaches a step with work to do. From 0 it passes 1, 2 and 3, sets
// Step2_Main at 4 and lays out the scene at 5, all in one call. The counter is then 6, and further
// calls only raise it.
void Step2::Next_Phase() {
    const int now = phase++;
    if (now < 4) return Next_Phase();
    if (now == 4) {
        Frax_Manager_Program::Inn()->phase = PhaseInfo::Step2_Main;
        return Next_Phase();
    }
    if (now != 5) return;
    manager_Canvas->Set_FadeIMG(FadeType::CoverAll, 0, 0.5f, keepColor);
    if (firstStart) playSound(15, Type_AudioClip::Narration);
    player->setPosition(camPosi->child(6)->position());
    step2_introOBJ->hide();
    boy->show();
    dustGroup(false)->show();
    dustGroup(true)->show();
    labelButtons->show();
}

// Opens the finish only when exactly seven flags are true; with six nothing changes. It is called
// from start, so a part seen in a close-up counts once this scene is loaded again.
void Step2::ClearCheck() {
    int count = 0;
    for (const bool seen : seenParts()) count += seen;
    if (count != 7) return;
    for (const List<Ref<InteractOBJ>>* dusts : {&generalDusty, &ultraDusty}) {
        for (const Ref<InteractOBJ>& dust : *dusts) {
            if (dust) dust->isInteraction = false;
        }
    }
    manager_Canvas->Set_FadeIMG(FadeType::UIBack, 0.5f, Frax_Manager_Program::Inn()->fadeTime, Color(0, 0, 0, 0.5f));
    manager_Canvas->objectsUI[10]->show();
    manager_Canvas->objectsUI[11]->hide();
    tween::rotate(Camera::main()->node(), {0, -180, 0}, 1);
}

void Step2::Func_ResetBoyMat() {
    for (const bool ultra : {false, true}) {
        const Ref<Node> group = dustGroup(ultra);
        group->setPosition(dustysPrimPosi);
        group->setLocalScale({1, 1, 1});
    }
    eyeDust->hide();
    boy->show();
    faceRender->setMaterials(facePrimMat);
    for (int i = 0; i < boyRenders.size(); ++i) boyRenders[i]->setMaterials({boyPrimMat[i]});
    PlayerMove(4);
    veinRender->setMaterials(veinPrimMat);
    veinRender->setBlendShapeWeight(0, 0);
}

void Step2::Func_Set_UK(Callback<> callback) { boyFace->Func_Set_Blend(Frax_FaceBlender::ShapeName::UK, callback); }

// Both tweens sit at time 0 of the sequence, so the player moves and turns together for one second
// and the callback runs once, after both. posiNum is a child index of camPosi.
void Step2::PlayerMove(int posiNum, Callback<> callback) {
    const Ref<Node> spot = camPosi->child(posiNum);
    Tween move = tween::sequence();
    move.insert(0, tween::move(player, spot->position(), 1));
    move.insert(0, tween::rotate(player, spot->euler(), 1));
    if (callback) move.onComplete(callback);
}

// A body part's label.

void Interact_Dustys::Func_Enter() {
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    if (target == Target::Lung) program->phase = PhaseInfo::Step2_Lung;
    if (target == Target::Neck) program->phase = PhaseInfo::Step2_Bronchial;
    if (target == Target::Nose) program->phase = PhaseInfo::Step2_Nose;
    if (labelOBJ) labelOBJ->hide();
    // Touch stays off through the whole chain; Get_SceneName turns it on again, or the end of the
    // part's narration does.
    Set_Touch(false);
    Step2::Inn()->labelButtons->hide();
    CamLookprimPosi();
}

void Interact_Dustys::Set_Touch(bool setState) {
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    Ref<Touch> touch = program ? program->touch : nullptr;
    if (!touch) {
        if (const Ref<Camera> camera = Camera::main()) touch = camera->node().get<Touch>();
    }
    if (touch) touch->setEnabled(setState);
}

// More than a getter: it turns touch back on, because the parts that open a close-up return before
// the narration callback that does so for the others.
String Interact_Dustys::Get_SceneName() {
    Set_Touch(true);
    return styled("Norvale_Bronchus_Nose_Step2");
}

void Interact_Dustys::CamLookprimPosi() {
    const Ref<Step2> step = Step2::Inn();
    if (step->joystick) step->joystick->hide();
    // Held while the camera turns to its zero local rotation, so the device does not pull against
    // the tween; Func_DustyWork gives it back.
    headTracking(false);
    tween::rotateLocal(Camera::main()->node(), {}, 2).onComplete({this, [this] { DustMove(); }});
}

void Interact_Dustys::DustMove() {
    playSound(1, Type_AudioClip::Effect);
    if (!TargetPosi) return Step2::Inn()->Func_Set_UK({this, [this] { CamMoveCheck(); }});
    const Ref<Step2> step = Step2::Inn();
    Tween jump = tween::sequence();
    for (const bool ultra : {false, true}) {
        const Ref<Node> group = step->dustGroup(ultra);
        jump.insert(0, tween::jump(group, TargetPosi->position(), jumpPower, 1, jumpTime));
        // The shrink shares its start and its length with the jump, so the dust reaches size 0 as
        // it lands.
        jump.insert(0, tween::scale(group, 0.f, jumpTime));
    }
    jump.onComplete({this, [this] { Step2::Inn()->Func_Set_UK({this, [this] { CamMoveCheck(); }}); }});
}

void Interact_Dustys::CamMoveCheck() {
    if (camMovePosi == CamMovePosi::None) return Func_DustyWork();
    Step2::Inn()->PlayerMove(int(camMovePosi), {this, [this] { Func_DustyWork(); }});
}

void Interact_Dustys::Func_DustyWork() {
    const Ref<Step2> step = Step2::Inn();
    headTracking(true);
    if (isBoyOff) step->boy->hide();
    if (target == Target::Nose || target == Target::Neck || target == Target::Lung) {
        const String scene = Get_SceneName();
        step->manager_Canvas->Set_FadeIMG(FadeType::CoverAll, 1, 0.5f, Color(0, 0, 0, 0),
                                          [scene] { loadThrough(scene); });
        // Step2::start reads this flag after the close-up, to hide the label and count the part
        // towards the seven.
        seenParts()[int(target)] = true;
        return;
    }
    playSound(narrationNum, Type_AudioClip::Narration, {this, [this] { Set_Touch(true); }});
    step->manager_Canvas->Set_ObjectUI(int(target), showOBJ);
    // Vasorum gives the whole material list to one renderer, while other parts give one material
    // to each. With three materials and two renderers the third goes unused.
    if (target == Target::Vasorum) {
        step->boy->hide();
        changeMatTarget[0]->setMaterials(changeMat);
    } else if (!changeMat.empty()) {
        if (isFaceGroup && faceRender) faceRender->setMaterials(faceMats);
        for (int i = 0; i < changeMat.size() && i < changeMatTarget.size(); ++i)
            changeMatTarget[i]->setMaterials({changeMat[i]});
    }
    // The labels hide while the part is shown, so the scene's manager runs its animations.
    if (blendTarger) blending_ = step->run(Func_BlendAnim());
    if (texTarget) step->run(TextureAnim());
}

void Interact_Dustys::onEnable() {
    InteractOBJ::onEnable();
    // The labels are back: the part's popup has closed.
    blending_.stop();
    blendVal = 0, blendType = true;
}

// Runs until onEnable stops it. At a blendSpeed of 50 the weight takes two seconds to reach 100,
// holds for one and takes two to fall.
Routine Interact_Dustys::Func_BlendAnim() {
    while (true) {
        co_await nextPhysicsStep();
        const float step = blendSpeed * Time::physicsStep();
        blendVal += blendType ? step : -step;
        if (blendVal >= 100) blendVal = 100, blendType = false;
        if (blendVal <= 0) blendVal = 0, blendType = true;
        blendTarger->setBlendShapeWeight(0, blendVal);
        if (blendVal == 100) co_await seconds(1);
    }
}

Routine Interact_Dustys::TextureAnim() {
    for (const Shared<Texture>& frame : textures) {
        co_await seconds(0.5f);
        texTarget->setTexture(frame);
    }
}

// The close-up.

void Step2_Nose::start() {
    if (joystick && Gyroscope::isSupported()) joystick->hide();
    playSound(0, Type_AudioClip::BGM);
    if (noseMat && !noseTexture.empty()) noseMat->setTexture(noseTexture[0]);
    _fade2->node().show();
    tween::fade(_fade2, 0, 0.5f).onComplete({this, [this] {
                                                 // A press during the fade moves phase past 0, and
                                                 // the cover must then stay visible for the fade to
                                                 // the next scene.
                                                 if (phase == 0) _fade2->node().hide();
                                             }});
    const PhaseInfo phaseNow = Frax_Manager_Program::Inn()->phase;
    if (phaseNow == PhaseInfo::Step2_Bronchial) {
        primColor = bronchialMat->color();
        player->setPosition(bronchialPosi->position());
    }
    returnBtn->show();
    switch (phaseNow) {
        case PhaseInfo::Step2_Lung:
            nose->hide();
            ghostBody->show();
            playSound(2, Type_AudioClip::Narration);
            desc_Labels[2]->show();
            break;
        case PhaseInfo::Step2_Bronchial:
            player->setEuler(bronchialPosi->euler());
            playSound(1, Type_AudioClip::Narration);
            desc_Labels[1]->show();
            breathing_ = tween::color(bronchialMat, Color(0.241f, 0.241f, 0.241f, 1), 3)
                             .ease(Ease::Linear)
                             .loops(-1, Loop::Yoyo);
            break;
        case PhaseInfo::Step2_Nose:
            run(NoseTextureChange());
            playSound(0, Type_AudioClip::Narration);
            desc_Labels[0]->show();
            break;
        default: break;
    }
}

void Step2_Nose::onDisable() {
    if (noseMat && !noseTexture.empty()) noseMat->setTexture(noseTexture[0]);
    // The endless tween has to stop before the colour is restored, or it could write over it.
    // Nothing is restored while primColor equals keepColor.
    breathing_.kill();
    if (primColor != keepColor) bronchialMat->setColor(primColor);
}

Routine Step2_Nose::NoseTextureChange() {
    for (int frame = 1; frame < noseTexture.size(); ++frame) {
        co_await seconds(0.5f);
        noseMat->setTexture(noseTexture[frame]);
    }
}

void Step2_Nose::Button_NextPhase() {
    for (const Ref<Node>& label : desc_Labels) label->hide();
    Next_Phase();
}

// With phase at 0 this fades the cover in and calls itself when done, and that second call loads
// Step2. Any tween still on the cover is killed first, so that two do not drive the same fade.
void Step2_Nose::Next_Phase() {
    switch (phase++) {
        case 0:
            _fade2->node().show();
            tween::kill(_fade2);
            tween::fade(_fade2, 1, 0.5f).onComplete({this, [this] { Next_Phase(); }});
            break;
        case 1: loadThrough(styled("Step2")); break;
        default: break;
    }
}

}  // namespace vq::app::c000300115

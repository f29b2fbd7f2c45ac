/*
 * A ray from the main camera finds what the pupil looks at, a ring fills while that look dwells,
 * and a full ring clicks the object hit. VRCircle keeps the dwell time, while Touch decides when
 * it starts, stops and counts as a choice. The text box turns pages with their narration, by call
 * or by timer, and the remaining handlers pass a click on to the scene or program manager.
 */
#include "frameworks/manager_kit/gaze.h"

namespace vq::app::manager_kit {

// With no sound manager, `done` is called at once, so a caller that goes on from it is not left
// waiting.
ClipInfo playSound(int number, Type_AudioClip type, Callback<> done) {
    const Ref<safety_kit::Manager_Sound> sound = safety_kit::Manager_Sound::Inn();
    if (!sound) {
        if (done) done();
        return {};
    }
    return sound->SetSound(number, type, {}, done, true, true);
}

void VRCircle::Func_VIZOOff() {
    vizoTimer = 0;
    isVizoStatus = false;
    if (circleImage) circleImage->setFillAmount(0);
}

void VRCircle::Set_Dist(float _dist) {
    if (canvas_Gage) canvas_Gage->planeDistance = _dist;
}

void VRCircle::update() {
    if (!isVizoStatus) return;
    vizoTimer += Time::unscaledDelta();
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    // Without a program the dwell is 1.5 seconds, so 0.75 seconds of looking fills half the ring.
    // A selectTime of zero or less fills it at once instead of dividing by it.
    const float dwell = program ? program->selectTime : 1.5f;
    if (circleImage) circleImage->setFillAmount(std::min(1.f, dwell > 0 ? vizoTimer / dwell : 1.f));
}

void Touch::lateUpdate() {
    const Ref<Camera> camera = Camera::main();
    if (!camera || touchLock) return;
    ray = Ray{camera->node().position(), camera->node().forward()};
    const RayHit hit = Physics::raycast(ray, Physics::unlimited, cullingMask);
    const Ref<VRCircle> circle = VRCircle::Inn();
    const Ref<InteractOBJ> target = hit ? hit.node->get<InteractOBJ>() : Ref<InteractOBJ>();
    const Ref<Button> button = hit ? hit.node->get<Button>() : Ref<Button>();
    // An InteractOBJ outranks a Button on the same node: while its isInteraction is off, the
    // button there cannot be chosen either.
    const bool isUsable = (target && target->isInteraction) || (!target && button && button->isUsable());
    // A target that came to the gaze while the head stood still waits for a look.
    const bool mayDwell = bool(onset_.rest(isUsable ? hit.node : Ref<Node>()));
    if (!hit) {
        if (circle) circle->Func_VIZOOff();
    } else if (circle) {
        circle->Set_Dist((hit.point - camera->node().position()).length());
        const int id = instanceId(*hit.collider);
        // Time gathered on one collider must not count towards another, so a change of collider
        // empties the ring.
        if (circle->isRunning() && id != objID) circle->Func_VIZOOff();
        if (!circle->isRunning()) {
            if (isUsable && mayDwell) {
                objID = id;
                circle->Func_VIZOOn();
            } else if (!target || !mayDwell) {
                circle->Func_VIZOOff();
            }
        }
        if (circle->isFull()) {
            GazeOnset::chose(*hit.node);
            onset_.reset();
            if (target) {
                target->Click_OBJ();
            } else if (button) {
                button->onClick.raise();
            }
            // Emptied after the click, so that one filling makes one choice.
            circle->Func_VIZOOff();
        }
    }
    if (Input::keyDown(Key::Escape)) Application::quit();
}

void Frax_StartButton::Func_Enter() {
    if (const Ref<Frax_SceneManager> manager = Frax_SceneManager::Inn()) manager->Next_Phase();
}

void Frax_Exit::Func_Enter() {
    if (!manager) manager = Frax_SceneManager::Inn();
    // The program is looked up when the callback runs, after the fade if there is a manager, so
    // one that is gone by then is passed over.
    const Callback<> restart(Owner::application(), [] {
        if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) program->Func_Restart();
    });
    manager ? manager->Set_Fade(1, restart) : restart();
}

void Frax_TextBox::onEnable() {
    if (!opensOnEnable) return;
    text_IDX = 0;
    Set_Text();
}

// text_IDX is the next page to show, not the one on view. With opensOnEnable and three texts, the
// third call shows the last page and raises textEndEvent, and a fourth raises it again and may
// hide the window.
void Frax_TextBox::Set_Text(bool isSound) {
    if (!opensOnEnable) {
        turnPage(isSound);
        return;
    }
    if (text_IDX >= texts.size()) {
        textEndEvent.raise();
        if (isEndOff && window) window->hide();
        return;
    }
    if (text_IDX != 0) playSound(0, Type_AudioClip::Effect);
    if (!isNarrEmpty) playSound(narrationStartNum++, Type_AudioClip::Narration);
    if (text) text->setText(texts[text_IDX]);
    ++text_IDX;
    if (text_IDX == texts.size()) textEndEvent.raise();
}

void Frax_TextBox::Set_Window() {
    primNarrNum = narrationStartNum;
    // A closing timer left from an earlier opening would otherwise turn a page of this one.
    popupQuit_.stop();
    opened_ = true;
    if (window) window->show();
    text_IDX = 0;
    turnPage(true);
}

void Frax_TextBox::turnPage(bool isSound) {
    // A page turned by hand cancels the pending timed turn, which would cut the new page short.
    autoText_.stop();
    if (text_IDX != 0 && isSound) playSound(0, Type_AudioClip::Effect);
    if (text_IDX >= texts.size()) {
        // A page that turns by itself and the last page's own turn both come here; the window closes once.
        if (!isEndOff || !std::exchange(opened_, false)) return;
        // Back to the number kept at opening: three pages opened at 10 leave it at 13, and the
        // next opening speaks from 10 again.
        narrationStartNum = primNarrNum;
        if (window) window->hide();
        windowQuitEvent.raise();
        return;
    }
    float wait = 1;
    if (!isNarrEmpty) {
        // The sound manager reports a narration a second short.
        const ClipInfo info = playSound(narrationStartNum, Type_AudioClip::Narration);
        wait = std::max(0.f, info.clipLenth) + 1;
    }
    if (nameTag) {
        // There may be fewer names than texts; a page with a missing or empty name hides the tag.
        const String name = nameTagStr.hasIndex(text_IDX) ? nameTagStr[text_IDX] : String();
        nameTag->node().setActive(!name.empty());
        if (!name.empty()) nameTag->setText(name);
    }
    if (text) text->setText(texts[text_IDX]);
    ++text_IDX;
    if (isAutoPlay) autoText_ = run(Func_AutoText(wait));
    if (text_IDX == texts.size()) {
        textEndEvent.raise();
        if (isStartPopup) {
            startPopupEvent.raise();
            // A second later than the page's own timed turn: a reported length of 4 gives 5 and 6
            // seconds. If the first has closed the window, opened_ makes this one do nothing.
            popupQuit_ = run(Func_PopupQuitWait(wait + 1));
        }
    }
    ++narrationStartNum;
}

Routine Frax_TextBox::Func_AutoText(float time) {
    co_await seconds(time);
    Set_Text(false);
}

Routine Frax_TextBox::Func_PopupQuitWait(float time) {
    co_await seconds(time);
    Set_Text(false);
}

// Without a node to go to, the neck returns to its parent's origin.
void Frax_Player::Set_NeckPosi(Ref<Node> _posi, Callback<> _callback) {
    const Tween move = _posi ? tween::move(neck, _posi->position(), 2) : tween::moveLocal(neck, Vec3(), 2);
    if (_callback) move.onComplete(_callback);
}

}  // namespace vq::app::manager_kit

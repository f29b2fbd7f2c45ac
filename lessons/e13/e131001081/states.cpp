/*
 * Sets the scene for each step of a magnetism lesson. A recognised marker leads from MARKER into
 * one of three experiments, and the two compass states form a chain, since closing the result
 * panel of MISSION_DIRECTION_MOVE opens MISSION_DIRECTION. The states hold no changing data of
 * their own: the nodes and the awaited-drag flags live in `models()`, the panels and texts in
 * `ui()`. Narration callbacks, tweens and timers carry a state from one step to the next, while
 * the end of a drag is polled in Update.
 */
#include "lessons/e13/e131001081/ui_canvas.h"

namespace vq::app::e131001081 {

namespace {

void place(Ref<Node> node, Vec3 position, Vec3 angles) {
    node->setLocalPosition(position);
    node->setLocalEuler(angles);
}

void allowDrag(Ref<Node> node, bool allowed) { node->get<ObjectDrag>()->IsObjectDrag = allowed; }

/// A state whose narration ends with it.
class NarratedState : public state_machine::Quorra::StateBase<ContentStates> {
protected:
    // A state that overrides Exit has to call this one as well, or its narration could play on
    // into the next state.
    void Exit() override { SoundManager::Instance()->StopSound(); }
};

}  // namespace

class INTRO : public IntroState<ContentStates> {
    void Enter() override {
        // Markers count only in MARKER, which turns tracking on for its own stay, so the lesson
        // opens with it off.
        ImageTrackControl::Instance()->StopTacking();
        IntroState::Enter();
    }
};

/// Waits for any of the three markers, and opens its experiment.
class MARKER : public NarratedState {
    void Enter() override {
        logState("MARKER");
        show(ui().UI_Marker);
        narrate("Sound_NA_AR");
        ui().SetDefaultButton(true);
        // Comes after SetDefaultButton, so the back button stays hidden whatever that call shows;
        // from here it would only lead to MARKER again.
        hide(ui().Btn_Prev);
        ImageTrackControl::Instance()->StarTacking();
        for (const Ref<Node> target : models().ImageTargets) {
            target->get<ImageTrackControl>()->SetFoundCallback({this, &MARKER::OnMarkerTracked});
        }
    }

    void Exit() override {
        NarratedState::Exit();
        ImageTrackControl::Instance()->StopTacking();
        hide(ui().UI_Marker);
    }

    void OnMarkerTracked(String name) {
        logState("MARKER OnMarkerTracked : " + name);
        // The names are matched exactly, and any other name leaves the state waiting.
        if (name == "Compass") changeState(ContentStates::MISSION_DIRECTION_MOVE);
        if (name == "MagneticForce") changeState(ContentStates::MISSION_MAGNETIC_FORCE);
        if (name == "Magic") changeState(ContentStates::MISSION_MAGIC);
    }
};

/// The pupil moves the magnet freely.
class MISSION_MAGIC : public NarratedState {
    void Enter() override {
        logState("MISSION_MAGIC");
        // The reset comes first, since run later it could undo the placement below.
        models().ResetMagicContents();
        show(models().Obj_Magic);
        allowDrag(models().Obj_Magic_Magnetic, true);
        place(models().Obj_Magic, {0, -1.2f, 5.37f}, Vec3::zero);
        models().Obj_Magic_Magnetic->setLocalPosition({-0.092f, 2.137f, -0.118f});
        ui().instruct(MissionDes::MissionDes_Navi, "Sound_NA_Magnet_Navi");
        ui().SetDefaultButton(true);
    }
};

/// The magnet lifts the clip, and plates are slid between the two.
class MISSION_MAGNETIC_FORCE : public NarratedState {
    void Enter() override {
        const Ref<Node> magnet = models().Obj_Magic_Magnetic;
        models().ResetMagicContents();
        show(models().Obj_Magic);
        models().Obj_Magic_MagneticForce->IsMagneticForce = true;
        allowDrag(magnet, false);
        logState("MISSION_MAGNETIC_FORCE");
        place(models().Obj_Magic, {0, -1.256f, 6.423f}, {-14.267f, 0, 0});
        magnet->setLocalPosition({-0.092f, 0.6f, 0.118f});
        // The magnet rises 1.966 units, from y 0.6 to 2.566, and the menu appears only once it is
        // up.
        tween::moveLocal(magnet, {-0.092f, 2.566f, 0.118f}, 3).onComplete([] { show(ui().UI_Menu_MagneticForce); });
        ui().instruct(MissionDes::MissionDes_Force1, "Sound_NA_MagnetForce_1");
        ui().SetDefaultButton(true);
    }

    void Exit() override {
        NarratedState::Exit();
        // The rise may still be running when the pupil leaves, and its completion would show the
        // menu over the next state, so the tween is stopped before the menu is hidden.
        tween::kill(models().Obj_Magic_Magnetic);
        hide(ui().UI_Menu_MagneticForce);
    }
};

/// The pupil drags a compass towards each of the magnet's poles in turn.
class MISSION_DIRECTION_MOVE : public NarratedState {
    // Serves both as the mark that ends a drag in Update and as the needle's MinXPos, so the two
    // change together.
    static constexpr float MinPosX = -0.1f;

    static Ref<Node> body() { return models().Obj_Move_Compass; }
    static Ref<Compass> needle() { return models().Obj_Move_Compass_Pointer->get<Compass>(); }

    void Enter() override {
        logState("MISSION_DIRECTION_MOVE");
        Location::start();
        vq::Compass::enabled = true;
        show(models().Obj_Direction, body());
        SetMagnetic1();
        ui().SetDefaultButton(true);
    }

    void Update() override {
        // The compass has to pass the mark: x = -0.1 still waits, x = -0.09 counts. From the
        // second drag's start at -1.162 that is a way of just over 1.062. In the pauses, with both
        // flags down, a compass beyond the mark sets nothing off.
        if (body()->localPosition().x <= MinPosX) return;
        if (models().Is_Direction_Move_Enable1) {
            finishDrag(models().Is_Direction_Move_Enable1);
            startTimer(5, [] { SetMagnetic2(); });
        } else if (models().Is_Direction_Move_Enable2) {
            finishDrag(models().Is_Direction_Move_Enable2);
            startTimer(1, [] { show(ui().UI_Mission_CompassResult_1); });
        }
    }

    void Exit() override {
        NarratedState::Exit();
        Location::stop();
        vq::Compass::enabled = false;
        needle()->EnabledCompass = false;
        allowDrag(body(), false);
        hide(body(), ui().UI_Mission_CompassResult_1);
        // A flag left up would let Update finish a drag on the next visit before its step is
        // ready.
        models().Is_Direction_Move_Enable1 = models().Is_Direction_Move_Enable2 = false;
    }

    static void facePole(bool north) {
        needle()->EnabledCompass = true;
        needle()->N_Enable = north;
        needle()->MinXPos = MinPosX;
    }

    // The steps are static and reach their objects through `models()` and `ui()`, so the callbacks
    // they start hold no pointer to the state.
    static void SetMagnetic1() {
        models().Obj_Direction_Magnetic->setLocalPosition({1.25f, 0, 0});
        facePole(true);
        ui().instruct(MissionDes::MissionDes_Direction_Step1_1, "Sound_NA_Direction_Step1_1", [] {
            // instruct clears the first text before it calls this, so the second one survives. The
            // plain narrate below has no callback to clear it, and the text stays up after the
            // clip.
            ui().SetMissionDes(MissionDes::MissionDes_Direction_Step1_2);
            narrate("Sound_NA_Direction_Step1_2");
        });
        startTimer(1, [] {
            allowDrag(body(), true);
            models().Is_Direction_Move_Enable1 = true;
        });
    }

    static void SetMagnetic2() {
        // The compass goes back behind the mark before the flag is raised a second later; left
        // where the first drag ended, it would finish the second one at once.
        body()->setLocalPosition({-1.162f, 0, 0});
        place(models().Obj_Direction_Magnetic, {1.25f, 0, 0}, {180, 0, 0});
        facePole(false);
        allowDrag(body(), true);
        startTimer(1, [] { models().Is_Direction_Move_Enable2 = true; });
    }

    // Takes the flag by reference and lowers it, so the success sound plays once although later
    // Updates still find the compass past the mark.
    static void finishDrag(bool& awaited) {
        playEffect("Sound_EF_Success");
        awaited = false;
        allowDrag(body(), false);
    }
};

/// Opens the tour round the magnet, which `Models` then runs.
class MISSION_DIRECTION : public NarratedState {
    void Enter() override {
        logState("MISSION_DIRECTION");
        hide(models().Obj_Move_Compass);
        const Ref<Compass> needle = models().Obj_Direction_Compass_Pointer[0]->get<Compass>();
        needle->EnabledCompass = needle->IsRealyValue = false;
        show(models().Obj_Direction);
        place(models().Obj_Direction_Magnetic, Vec3::zero, {180, 0, 180});
        ui().SetDefaultButton(true);
        ui().SetMissionDes("");
        narrate("Sound_NA_Direction_Step2", [] {
            // The touch target is offered from the narration's callback, so the tour can't be
            // started while the pupil is still being told about it.
            show(models().Btn_Direction_Move);
            models().offerTourTap(true);
        });
    }
};

VQ_STATES(INTRO, MARKER, MISSION_MAGIC, MISSION_MAGNETIC_FORCE, MISSION_DIRECTION, MISSION_DIRECTION_MOVE)

}  // namespace vq::app::e131001081

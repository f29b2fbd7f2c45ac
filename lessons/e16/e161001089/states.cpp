/*
 * Runs the lesson's steps from the title through the choice of gas, the three steps that make it
 * and the experiments on its properties. Each state sets up its scene and binds its buttons in
 * Enter, then moves on through callbacks from narration, timer, camera and animation until one
 * calls changeState. The gas chosen in MENU is kept in the UI canvas, and later states read it to
 * pick texts, sounds and models. The states share one timer, one camera rig and the same models,
 * so Exit has to stop or undo what its state started. Handlers are added on each entry and removed
 * on each exit.
 */
#include "lessons/e16/e161001089/ui_canvas.h"

namespace vq::app::e161001089 {

using State = state_machine::Quorra::StateBase<ContentStates>;

namespace {

void stopSound() { SoundManager::Instance()->StopSound(); }
// The waits in this lesson are nested, the next one starting inside the last one's callback, so
// stopping the one timer ends a whole sequence.
void stopTimer() { Timer::Instance()->Stop(); }

/// Runs `then` after that many seconds, on the lesson's one timer, unless the state has been left by then.
void after(float seconds, Callback<> then, const String& log = "Default") {
    // whileHere ties the callback to the current visit, so a wait that runs out after the state
    // has changed does nothing there.
    Timer::Instance()->StartTimer(seconds, whileHere(then), log);
}

void playClip(Ref<Node> obj, const String& clip) { AnimationControl::Instance()->StartAnimation(obj, clip); }

/// The index of the gas's own entries: 1 for oxygen, 2 for carbon dioxide.
int gasIndex() { return ui().isCO2() ? 2 : 1; }

/// What every content state does first.
void enterStep(StringView name) {
    // LoadModel lays out the models for the current state, so whatever a state hides or shows for
    // itself must come after this call, or the layout could overwrite it. HideStateUI comes last
    // and clears the panels left by the previous state, which is why most Exit methods don't hide
    // their own.
    logState(name);
    models().StopTacking();
    models().LoadModel();
    ui().HideStateUI();
}

// Binds a button that only leads to another state. The binding lasts until onClick is cleared, so
// the state that calls this must clear the button in Exit, or a second visit would add a second
// handler. The handler keeps `log` as a bare pointer, so pass a string literal or something that
// lives as long.
void hookButton(const Ref<Button>& button, const char* log, ContentStates next) {
    button->onClick.add([log, next] {
        logInfo(log);
        changeState(next);
    });
}

// Looked up afresh on each call, by the name of a node under Stage_3; renaming that node in the
// scene breaks the lookup.
Ref<ObjectTouch> flaskTouch() { return models().Stage_3->findDescendant("TriAngleFlask")->get<ObjectTouch>(); }
Ref<ObjectTouch> clampTouch() { return models().Stage_4_Clip->get<ObjectTouch>(); }
/// The name over the bottle where the gas gathers. It stays away while the camera looks down at the clamp, where the
/// bottle stands at the screen's edge or past it.
Ref<Node> gasLabel() { return models().Stage_4->findDescendant("Gas_Label"); }

/// Lets a 3D object take a touch and glow, or neither.
void offerTouch(Ref<ObjectTouch> touch, bool on) {
    // A missing touch component is passed over, so callers need not check before switching one on
    // or off.
    if (!touch) return;
    touch->isButtonEnabled = on;
    if (on) return touch->RunGlow();
    // Switching off may come twice, once on the touch and once more in Exit; the check keeps
    // StopGlow from being called when no glow is on.
    if (touch->isGlowEffect) touch->StopGlow();
}

Action& action() { return *Action::Instance(); }
Ref<Node> cameraRig() { return models().ARCamera; }

/// The camera rig back home, with no movement of a state it has left still under way.
void homeCamera() {
    // The kill must come first: a movement still running would go on writing its own positions
    // over the zero set below. Only the position is put back here; STEP3, which also tilts the
    // rig, levels it itself.
    tween::kill(cameraRig());
    cameraRig()->setLocalPosition(Vec3::zero);
}

// Goals for the camera rig. liquidView, home, flaskView and bottleView are positions, while
// tiltDown and level are rotations; home and level are both zero but are not interchangeable in
// meaning. STEP2 and STEP3 share liquidView, so changing it moves the camera in both.
const Vec3 liquidView(-6, 5, 17), home(0, 0, 0), tiltDown(8, 0, 0), level(0, 0, 0), flaskView(-7, -2.5f, 20),
    bottleView(6.26f, -2.5f, 15);

}  // namespace

// The title screen. It does without enterStep because it loads no model layout, and it hides the
// default buttons, which the other states leave to LoadModel.
class INTRO : public State {
    void Enter() override {
        logState("INTRO");
        models().StopTacking();
        ui().HideStateUI();
        ui().HideDefaultButton();
        ui().UI_Title->show();
        // The machine is still being built: nothing can be bound to this visit yet, and INTRO is left only by the
        // button.
        Timer::Instance()->StartTimer(1, [] { ui().Btn_Start->node().show(); }, "Default");
    }
    void Exit() override { stopSound(); }
};

// The search for the marker, and the one state here that turns tracking on. It can't use
// enterStep, which would turn tracking off; the layout is loaded before tracking starts, and Exit
// stops it again.
class MARKER : public State {
    void Enter() override {
        logState("MARKER");
        models().LoadModel();
        narrate("Sound_NA_AR");
        ui().HideStateUI();
        ui().UI_Marker->show();
        models().StarTacking();
    }
    void Exit() override {
        models().StopTacking();
        stopSound();
        ui().UI_Marker->hide();
    }
};

/// The choice of the gas, then a touch on the flask.
class MENU : public State {
public:
    // Entry 0 is the opening text; entries 1 and 2 are for oxygen and carbon dioxide, as gasIndex
    // counts them.
    const String naTxt[3] = {
        "기체 발생 장치를 통하여 산소와 이산화탄소를 발생시키고, 각 기체의 성질을 관찰하세요. 활성화 된 버튼 중, "
        "실험하려는 기체의 버튼을 선택하세요.",
        "산소발생 장치를 통해 산소를 만들어 보세요. 물, 이산화 망가니즈,\n묽은 과산화 수소를 순서대로 넣어 실험하세요.",
        "이산화탄소발생 장치를 통해 이산화탄소를 만들어 보세요. 물, 탄산수소 나트륨, 진한 식초를 순서대로 넣어 "
        "실험하세요."};
    // Each gas has two recordings, two places apart: oxygen plays entries 1 and 3, carbon dioxide
    // entries 2 and 4. Entry 0 goes with the opening text.
    const String naFiles[5] = {"Sound_NA_MENU_1", "Sound_NA_MENU_2_1", "Sound_NA_MENU_3_1", "Sound_NA_MENU_2_2",
                               "Sound_NA_MENU_3_2"};

    // Called by the flask's touch, which is enabled only after a gas has been chosen and both of
    // its recordings have ended.
    void OnClickEvent(String name) {
        logInfo("OnClickEvent " + name);
        offerTouch(flaskTouch(), false);
        changeState(ContentStates::STEP1);
    }

private:
    void Enter() override {
        enterStep("MENU");
        // The opening narration plays on the first visit only; later visits show the gas buttons
        // at once.
        if (ui().isMenuNa) {
            ui().HideNA();
            ui().UI_Menu->show();
        } else {
            // Set when the narration starts, not when it ends, so leaving the menu halfway through
            // still counts as having heard it.
            ui().isMenuNa = true;
            ui().ShowNA(naTxt[0], naFiles[0], [] {
                ui().HideNA();
                ui().UI_Menu->show();
            });
        }
        initButton();
    }

    void initButton() {
        ui().Btn_O2->onClick.add([this] { choose(Stage_Type::O2, "*** [Btn_O2] "); });
        ui().Btn_CO2->onClick.add([this] { choose(Stage_Type::CO2, "*** [Btn_CO2] Start"); });
        const Ref<Node> flask = models().Stage_3->findDescendant("TriAngleFlask");
        logInfo("asdasd : " + flask->name());
        flask->get<ObjectTouch>()->AddClickListener({this, &MENU::OnClickEvent});
    }

    // Stores the gas before selectStep runs, since selectStep reads it back through gasIndex.
    void choose(Stage_Type gas, const char* log) {
        logInfo(log);
        playClick();
        ui().stage_Type = gas;
        selectStep();
    }

    void selectStep() {
        // With the panel gone the gas can't be changed while its explanation plays.
        ui().UI_Menu->hide();
        const int g = gasIndex();
        // The text stays up through both recordings: ShowNA plays the first, narrate the second,
        // and only then is the box hidden and the flask offered. For carbon dioxide g is 2, so the
        // files are entries 2 and 4.
        ui().ShowNA(naTxt[g], naFiles[g], [this, g] {
            narrate(naFiles[g + 2], [] {
                ui().HideNA();
                offerTouch(flaskTouch(), true);
            });
        });
    }

    void Exit() override {
        stopSound();
        stopTimer();
        ui().Btn_O2->onClick.clear();
        ui().Btn_CO2->onClick.clear();
        // A flask left glowing would take a touch in a later state.
        offerTouch(flaskTouch(), false);
        flaskTouch()->RemoveClickListener();
    }
};

/// Water into the flask, then the solid of the gas.
class STEP1 : public State {
public:
    // Filled by showGaru for the chosen gas and used by addPowder, so showGaru must have run
    // first. The order holds because the powder button stays hidden until showGaru shows it.
    Ref<Node> GaruObject, GaruPaticle, GaruSpoon, GaruFlask;
    const String naTxt[3] = {
        "물 붓기 버튼을 눌러 가지 달린 삼각 플라스크에 물을 부어보세요.",
        "이산화 망가니즈 넣기 버튼을 눌러 가지 달린 삼각 플라스크에 이산화 망가니즈를 넣어 보세요. 물과 이산화 "
        "망가니즈는 과산화 수소수가 산소로 분해될 수 있도록 돕는 역할을 합니다.",
        "탄산수소 나트륨 넣기 버튼을 눌러 가지 달린 삼각 플라스크에\n탄산수소 나트륨을 넣어 보세요."};
    // Entries 0 to 2 match the texts. Entry 3 is a second recording for the oxygen text, which is
    // longer; carbon dioxide has no such continuation.
    const String naFiles[4] = {"Sound_NA_STEP1_1", "Sound_NA_STEP1_2_1", "Sound_NA_STEP1_3", "Sound_NA_STEP1_2_2"};

    // Swaps the water scene for the powder scene. The gas decides the whole set: Stage_2_white
    // with its spoon, particles and flask contents for carbon dioxide, the black set for oxygen.
    void showGaru() {
        ui().Btn_Garu->node().show();
        models().Stage_1->hide();
        ui().showStep1_Garu();
        const bool co2 = ui().isCO2();
        GaruObject = co2 ? models().Stage_2_white : models().Stage_2_black;
        GaruObject->show();
        GaruPaticle = GaruObject->findDescendant(co2 ? "WhiteGaru_Paticle" : "BlackGaru_Paticle");
        // The parent has just been shown, so the falling powder is hidden separately until the
        // button is pressed.
        GaruPaticle->hide();
        GaruSpoon = GaruObject->findDescendant(co2 ? "Spoon_White@Default" : "Spoon_Black@Default");
        GaruFlask = co2 ? models().Garu_white : models().Garu_black;
    }

private:
    void Enter() override {
        enterStep("STEP1");
        ui().ShowNA(naTxt[0], naFiles[0], [] {
            ui().HideNA();
            ui().showStep1_Water();
        });
        initButton();
    }

    void initButton() {
        Models& map = models();
        // Both gases' spoons and flask contents are set to rest, along with the water parts, since
        // an earlier visit may have left any of them at the end of a movement, and the gas may
        // have changed since.
        for (const Ref<Node> rest : {map.Stage_2_black->findDescendant("Spoon_Black@Default"),
                                     map.Stage_2_white->findDescendant("Spoon_White@Default"), map.WaterBeaker,
                                     map.WaterFlask, map.Garu_black, map.Garu_white}) {
            playClip(rest, "Default");
        }
        map.WaterPaticle->hide();
        ui().Btn_Water->onClick.add({this, &STEP1::pourWater});
        ui().Btn_Garu->onClick.add({this, &STEP1::addPowder});
    }

    // The pouring, as a chain of waits: 1.8 s until the water in the flask starts to rise, 1 s of
    // rising, 0.1 s until the stream is hidden, then 0.5 s and 2 s of rest. explainPowder
    // therefore follows about 5.4 s after the press. A clip whose length changes needs its wait
    // changed too.
    void pourWater() {
        logInfo("*** [Btn_Water] ");
        // Hidden at once so that a second press can't start the chain again while it runs.
        ui().Btn_Water->node().hide();
        models().WaterBeaker->show();
        playClip(models().WaterBeaker, "Ani");
        models().WaterPaticle->show();
        after(1.8f, [this] {
            stopTimer();
            playClip(models().WaterFlask, "UP01");
            after(1, [this] {
                playClip(models().WaterFlask, "UP04");
                playClip(models().WaterBeaker, "Back");
                after(0.1f, [this] {
                    models().WaterPaticle->hide();
                    after(0.5f, [this] { after(2, {this, &STEP1::explainPowder}); });
                });
            });
        });
    }

    // Carbon dioxide goes to the powder after one recording. Oxygen plays entry 3 first, with the
    // same text still on the screen.
    void explainPowder() {
        models().WaterBeaker->hide();
        const int g = gasIndex();
        ui().ShowNA(naTxt[g], naFiles[g], [this] {
            if (ui().isCO2()) {
                ui().HideNA();
                return showGaru();
            }
            narrate(naFiles[3], [this] {
                ui().HideNA();
                showGaru();
            });
        });
    }

    // Plays the spoon, then after 1 s the powder in the flask, and moves to STEP2 2 s later, 3 s
    // after the press.
    void addPowder() {
        logInfo("*** [Btn_Garu] ");
        ui().Btn_Garu->node().hide();
        (ui().isCO2() ? models().Stage_2_white_spoon : models().Stage_2_black_spoon)->show();
        GaruPaticle->show();
        playClip(GaruSpoon, "Ani");
        logInfo("*** [GaruSpoon] Ani ");
        after(
            1,
            [this] {
                logInfo("*** [GaruSpoon] In ");
                playClip(GaruFlask, "In");
                after(
                    2,
                    [] {
                        logInfo("*** [GaruSpoon] Next ");
                        changeState(ContentStates::STEP2);
                    },
                    "Garu Ani");
            },
            "Spoon Ani");
    }

    void Exit() override {
        stopSound();
        stopTimer();
        ui().Btn_Water->onClick.clear();
        ui().Btn_Garu->onClick.clear();
    }
};

/// The liquid into the funnel.
class STEP2 : public State {
public:
    // Entry 0 is the warning about hydrogen peroxide, shown for oxygen only; entries 1 and 2 are
    // the instructions, picked by gasIndex.
    const String naTxt[3] = {
        "\n과산화 수소는 피부에 접촉할 시, 통증이 발생할 수 있습니다.\n묽은 과산화 수소라 하더라도 피부에 닿거나 "
        "튀기지 않도록 유의합니다.",
        "묽은 과산화 수소 넣기 버튼을 눌러 깔때기에 적절한 양의 묽은 과산화 수소를\n넣어 보세요.",
        "진한 식초 넣기 버튼을 눌러 가지 달린 삼각 플라스크에 진한 식초를 넣어 보세요."};
    const String naFiles[3] = {"Sound_NA_STEP2_1", "Sound_NA_STEP2_2", "Sound_NA_STEP2_3"};

    // Explains the liquid and then shows its button. Enter calls it directly for carbon dioxide,
    // and after the warning and a 1 s pause for oxygen.
    void StartStage() {
        const int g = gasIndex();
        ui().ShowNA(naTxt[g], naFiles[g], [] {
            ui().HideNA();
            logInfo("*** [showStep2] ");
            ui().showStep2();
        });
    }

private:
    void Enter() override {
        enterStep("STEP2");
        if (ui().isCO2()) {
            StartStage();
        } else {
            // Oxygen needs the hydrogen peroxide warning first; the vinegar used for carbon
            // dioxide has none.
            ui().ShowWarning(naTxt[0], naFiles[0], [this] {
                ui().HideWarning();
                after(1, {this, &STEP2::StartStage});
            });
        }
        ui().Btn_Element->onClick.add({this, &STEP2::pourLiquid});
    }

    void pourLiquid() {
        logInfo("*** [Btn_Element] ");
        ui().Btn_Element->node().hide();
        // The camera has to arrive before the beaker appears, so the pouring starts in the
        // movement's callback. Then come 1.5 s until the funnel's liquid moves, 2 s until the
        // stream stops and the beaker goes back, 1 s until it is hidden, and the way home. STEP3
        // begins only when the camera is home, as it starts a camera movement of its own.
        action().MoveTo(cameraRig(), 1, liquidView, whileHere([] {
                            logInfo("Camera Move Complete!!");
                            models().Stage_3_Beaker->show();
                            playClip(models().Stage_3_Beaker, "Ani");
                            models().Stage_3_Paticle->show();
                            after(1.5f, [] {
                                playClip(models().Stage_3_Dai, "01");
                                after(2, [] {
                                    models().Stage_3_Paticle->hide();
                                    playClip(models().Stage_3_Beaker, "Back");
                                    after(1, [] {
                                        models().Stage_3_Beaker->hide();
                                        action().MoveTo(cameraRig(), 1, home,
                                                        whileHere([] { changeState(ContentStates::STEP3); }));
                                    });
                                });
                            });
                        }));
    }

    void Exit() override {
        stopSound();
        stopTimer();
        // Leaving during the pouring would otherwise keep the camera at liquidView, or still on
        // its way there, in the next state.
        homeCamera();
        ui().Btn_Element->onClick.clear();
    }
};

/// The pinch clamp opened: the gas forms and pushes the water out of the bottle.
class STEP3 : public State {
public:
    // Entry 0 is oxygen and entry 1 carbon dioxide, one lower than gasIndex, so the index is
    // worked out separately in StartStage.
    const String naTxt[2] = {
        "핀치 집게를 통해 묽은 과산화 수소의 양을 조금씩 흘려 보내면서 기체가 어떻게 발생하는지 관찰하세요.",
        "핀치 집게를 통해 진한 식초 양을 조금씩 흘려 보내면서 기체가 어떻게 발생하는지 관찰하세요."};
    const String naFiles[2] = {"Sound_NA_STEP3_1", "Sound_NA_STEP3_2"};

    // After the narration the camera goes down to the clamp. The label is hidden for that view,
    // and the clamp takes a touch only when the camera has arrived.
    void StartStage() {
        const int g = ui().isCO2() ? 1 : 0;
        ui().ShowNA(naTxt[g], naFiles[g], [] {
            ui().HideNA();
            if (!clampTouch()) return;
            gasLabel()->hide();
            // Tilt and movement get the same 1.5 s so that they end together; only the movement
            // carries the callback.
            action().RotateTo(cameraRig(), 1.5f, tiltDown);
            action().MoveTo(cameraRig(), 1.5f, liquidView, whileHere([] { offerTouch(clampTouch(), true); }));
        });
    }

    // Opens the clamp 1 s after the touch, with the clamp, the liquid and the short rubber tube
    // moving together. 2 s later the camera levels out and goes to the flask, and watchBubbles
    // takes over from there.
    void OnClickEvent(String name) {
        logInfo("OnClickEvent " + name);
        // One touch is enough: a second one would start the clips and the camera again in the
        // middle of the sequence.
        offerTouch(clampTouch(), false);
        after(1, [this] {
            playClip(models().Stage_4_PinchClip, "01");
            playClip(models().Stage_4_Sikcho, "02");
            playClip(models().Stage_4_ShortRuber, "01");
            after(2, [this] {
                action().RotateTo(cameraRig(), 1.5f, level);
                action().MoveTo(cameraRig(), 1.5f, flaskView, whileHere({this, &STEP3::watchBubbles}));
            });
        });
    }

private:
    void Enter() override {
        enterStep("STEP3");
        StartStage();
        initButton();
    }

    void initButton() {
        // The bottle starts at 0.2 rather than 0 for this step; Exit puts it back to 0.
        bottle()->setFill(0.2f);
        hookButton(ui().Btn_Retry, "*** [Btn_Retry] ", ContentStates::MENU);
        hookButton(ui().Btn_End, "*** [Btn_End] ", ContentStates::CHARACTER_MENU);
        clampTouch()->AddClickListener({this, &STEP3::OnClickEvent});
    }

    static Ref<GasBottle> bottle() { return models().Stage_4_InBottle->get<GasBottle>(); }

    // Follows the gas on its way: the first bubbles after 1 s, the second after 2 s more, then 4 s
    // to watch them. The camera leaves for the bottle 7 s after reaching the flask, and collect
    // runs when it gets there.
    void watchBubbles() {
        logInfo("Camera Move Complete!!");
        after(1, [] {
            models().Stage_4_Paticle1->show();
            after(2, [] {
                models().Stage_4_Paticle2->show();
                after(2, [] {
                    after(2, [] { action().MoveTo(cameraRig(), 1.5f, bottleView, whileHere(&STEP3::collect)); });
                });
            });
        });
    }

    // The last stage: the bottle is in view, so its label returns and the gas gathers. Static
    // because it needs no member of the state, which lets it be passed as a plain function.
    static void collect() {
        logInfo("Camera Move Complete!!");
        gasLabel()->show();
        models().Stage_4_InPaticle3->show();
        ui().UI_Step3_Warning->show();
        narrate("Sound_NA_STEP3_Warning");
        // This wait uses the same timer as the one that leads to the menu. Should the state change
        // first, HideStateUI hides the warning on the next entry.
        after(10, [] { ui().UI_Step3_Warning->hide(); });
        // The end of the gathering, not a fixed time, decides when the lesson goes on; the menu
        // follows 1 s later.
        bottle()->RunAni(0.8f, whileHere([] { after(1, [] { changeState(ContentStates::CHARACTER_MENU); }); }));
    }

    void Exit() override {
        stopSound();
        stopTimer();
        homeCamera();
        // StartStage hides the label and only collect shows it again, so leaving in between would
        // keep it hidden.
        gasLabel()->show();
        ui().Btn_Retry->onClick.clear();
        ui().Btn_End->onClick.clear();
        offerTouch(clampTouch(), false);
        clampTouch()->RemoveClickListener();
        // Has to follow homeCamera, which kills the movements on the rig and would cancel this one
        // too.
        action().RotateTo(cameraRig(), 0.5f, level);
        // Stopped before the level is set, or the running animation could raise it again.
        bottle()->StopAni();
        bottle()->setFill(0);
    }
};

/// The experiments on the gas's properties.
class CHARACTER_MENU : public State {
public:
    const String naTxt[2] = {"산소발생 장치를 통해 만들어진 산소의 성질을 알아봅시다.",
                             "이산화 탄소발생 장치를 통해 만들어진 이산화 탄소의 성질을 알아봅시다."};
    const String naFiles[2] = {"Sound_NA_CHARACTER_MENU_1", "Sound_NA_CHARACTER_MENU_2"};

private:
    void Enter() override {
        enterStep("CHARACTER_MENU");
        const int k = ui().isCO2() ? 1 : 0;
        // Heard separately for each gas: after oxygen's introduction has played, the first visit
        // with carbon dioxide still plays its own.
        if (ui().isCharMenuNa[k]) {
            ui().HideNA();
            ui().showCharacterMenu();
        } else {
            ui().isCharMenuNa[k] = true;
            ui().ShowNA(naTxt[k], naFiles[k], [] {
                ui().HideNA();
                ui().showCharacterMenu();
            });
        }
        initButton();
    }

    // The buttons of both gases' menus. initButton binds three for oxygen or four for carbon
    // dioxide, and Exit clears all seven without asking which gas it was. A new menu button
    // belongs here too, or its handlers would pile up from visit to visit.
    static List<Ref<Button>> buttons() {
        const UI_Canvas& canvas = ui();
        return {canvas.Btn_Color,        canvas.Btn_Character, canvas.Btn_First,    canvas.Btn_CO2Color,
                canvas.Btn_CO2Character, canvas.Btn_CO2Water,  canvas.Btn_First_CO2};
    }

    // Only the chosen gas's buttons are bound. The limewater experiment, CHARACTER3, is offered
    // for carbon dioxide alone.
    void initButton() {
        UI_Canvas& canvas = ui();
        if (!canvas.isCO2()) {
            hookButton(canvas.Btn_Color, "*** [Btn_Color] ", ContentStates::CHARACTER1);
            hookButton(canvas.Btn_Character, "*** [Btn_Character] ", ContentStates::CHARACTER2);
            hookButton(canvas.Btn_First, "*** [Btn_Character] ", ContentStates::MENU);
            return;
        }
        hookButton(canvas.Btn_CO2Color, "*** [Btn_Color] ", ContentStates::CHARACTER1);
        hookButton(canvas.Btn_CO2Character, "*** [Btn_Character] ", ContentStates::CHARACTER2);
        hookButton(canvas.Btn_CO2Water, "*** [Btn_CO2Water] ", ContentStates::CHARACTER3);
        hookButton(canvas.Btn_First_CO2, "*** [Btn_Character] ", ContentStates::MENU);
    }

    void Exit() override {
        stopSound();
        stopTimer();
        for (const Ref<Button> button : buttons()) button->onClick.clear();
    }
};

/// The colour of the gas, before a white paper.
class CHARACTER1 : public State {
public:
    // Two texts for each gas, the question and then the answer: 0 and 1 for oxygen, 2 and 3 for
    // carbon dioxide.
    const String naTxt[4] = {
        "산소의 성질 중, 색깔을 관찰해보기 위한 실험이에요. 집기병 뒤에 흰 종이를 두었을 때, 집기병에 담겨있는 "
        "산소의 색을 관찰해 봅시다.",
        "산소는 색이 없기 때문에 집기병 속 산소의 색은 보이지 않아요. 그래서 산소는 눈으로 구분하기 어려워요.",
        "이산화탄소의 성질 중, 색깔을 관찰해보기 위한 실험이에요. 집기병 뒤에 흰 종이를 두었을 때, 집기병에 "
        "담겨있는 이산화탄소의 색을 관찰해 봅시다.",
        "이산화탄소는 색이 없기 때문에 집기병 속 이산화탄소의 색은 보이지 않아요. 그래서 이산화탄소는 눈으로 "
        "구분하기 어려워요."};
    // Entries 0 to 3 match the texts; 4 and 5 continue the question for oxygen and carbon dioxide.
    // A visit with carbon dioxide plays 2, 5 and then 3.
    const String naFiles[6] = {"Sound_NA_CHARACTER1_1_1", "Sound_NA_CHARACTER1_2",   "Sound_NA_CHARACTER1_3_1",
                               "Sound_NA_CHARACTER1_4",   "Sound_NA_CHARACTER1_1_2", "Sound_NA_CHARACTER1_3_2"};

private:
    void Enter() override {
        enterStep("CHARACTER1");
        // Comes after enterStep, whose layout may show the paper; it should appear only once the
        // question has been read out.
        models().Stage_5_Paper->hide();
        const int first = ui().isCO2() ? 2 : 0;
        ui().ShowNA(naTxt[first], naFiles[first], [this, first] {
            narrate(naFiles[first == 0 ? 4 : 5], [this, first] {
                models().Stage_5_Paper->show();
                ui().HideNA();
                after(0.5f, [this, first] {
                    ui().Img_Hand->show();
                    // The answer waits for the paper's own callback, so it comes when the paper is
                    // done, however long that takes. The menu follows 3 s after the answer's
                    // recording ends.
                    models().Stage_5_Paper->get<Paper>()->RunPaper(whileHere([this, first] {
                        ui().ShowNA(naTxt[first + 1], naFiles[first + 1], [] {
                            ui().HideNA();
                            after(3, [] { changeState(ContentStates::CHARACTER_MENU); });
                        });
                    }));
                });
            });
        });
    }

    void Exit() override {
        // The hand appears beside the paper and nothing in the sequence hides it, so it goes here.
        ui().Img_Hand->hide();
        stopSound();
        stopTimer();
    }
};

/// A glowing incense stick put into the bottle.
class CHARACTER2 : public State {
public:
    const String naTxt[4] = {
        "산소의 성질 중, 다른 물질이 잘 타도록 돕는 성질을 관찰하기 위한 실험이에요. 산소가 모인 집기병에 향불을 "
        "넣어 불꽃의 크기 변화를 관찰하세요.",
        "산소는 스스로 타진 않지만 타는 물질이 더욱 잘 타게 해주는 성질을 갖고 있어요. 향불이 집기병 안의 산소와 "
        "만나는 순간 더욱 불꽃이 커지는 것을\n관찰할 수 있어요.",
        "이산화탄소의 성질 중, 다른 물질이 타는 것을 막는 성질을 관찰하기 위한 실험이에요. 이산화탄소가 모인 "
        "집기병에 향불을 넣어 불꽃의 크기 변화를 관찰하세요.",
        "이산화탄소는 타는 물질이 더 이상 타지 않도록 막아주는 성질을 갖고 있어요. 향불이 집기병 안의 이산화탄소와 "
        "만나는 순간 불꽃이 점점 줄어드는 것을\n관찰할 수 있어요."};
    // Entries 0 to 3 match the texts. 4 and 5 continue the questions, and 6 continues the answer
    // for carbon dioxide, which therefore plays 2, 5, 3 and 6, while oxygen plays 0, 4 and 1.
    const String naFiles[7] = {"Sound_NA_CHARACTER2_1_1", "Sound_NA_CHARACTER2_2",   "Sound_NA_CHARACTER2_3_1",
                               "Sound_NA_CHARACTER2_4_1", "Sound_NA_CHARACTER2_1_2", "Sound_NA_CHARACTER2_3_2",
                               "Sound_NA_CHARACTER2_4_2"};
    Ref<Candle> candle;

    /// The lid on the bottle and the incense beside it, both at rest.
    void resetObject() {
        Models& map = models();
        for (const Ref<Node> moved : {map.Stage_5_Cap, map.Stage_5_Hyang}) {
            // Back to their first state too, so that a second visit plays their movements from the start.
            AnimationControl::Instance()->ResetAnimator(moved->get<Animator>());
        }
        map.Stage_5_Cap->setLocalPosition(Vec3(0.35f, 0.92f, -4.064f));
        map.Stage_5_Cap->setLocalRotation(Quat::euler(0, 0, 0));
        map.Stage_5_Hyang->setLocalPosition(Vec3(3.88f, 5.88f, -4.064932f));
        map.Stage_5_Hyang->setLocalRotation(Quat::euler(0, 0, -69.58601f));
    }

private:
    void Enter() override {
        // The steps of enterStep written out, because resetObject must run before LoadModel: the
        // lid and the incense are put at rest first and the layout is applied on top.
        logState("CHARACTER2");
        models().StopTacking();
        resetObject();
        models().LoadModel();
        // The incense stays out of sight until its button is pressed.
        models().Stage_5_Hyang->hide();
        ui().HideStateUI();
        const int first = ui().isCO2() ? 2 : 0;
        ui().ShowNA(naTxt[first], naFiles[first], [this, first] {
            narrate(naFiles[first == 0 ? 4 : 5], [] {
                ui().HideNA();
                ui().showCharacter2();
            });
        });
        initButton();
    }

    void initButton() {
        // Fetched on each entry, before anything can use it; putIncenseIn and Exit both rely on it
        // being set.
        candle = models().Stage_5_Fire1->get<Candle>();
        candle->InitCandle();
        models().Stage_5_Fire1->show();
        ui().Btn_Hyang->onClick.add({this, &CHARACTER2::putIncenseIn});
    }

    static void switchAnimators(bool on) {
        models().Stage_5_Cap->get<Animator>()->setEnabled(on);
        models().Stage_5_Hyang->get<Animator>()->setEnabled(on);
    }

    void putIncenseIn() {
        logInfo("*** [Btn_Hyang] ");
        models().Stage_5_Hyang->show();
        ui().hideCharacter2();
        switchAnimators(true);
        // The 2 s let the incense get into the bottle before the flame reacts. The flag is true
        // for oxygen, where the flame grows, and false for carbon dioxide, where it dwindles.
        after(2, [this] { candle->RunAni(!ui().isCO2(), whileHere({this, &CHARACTER2::explain})); });
    }

    // Gives the answer for the gas, then returns to the menu 2 s after the last recording. `back`
    // captures nothing, so it can be copied into either path.
    void explain() {
        const auto back = [] {
            after(2, [] {
                switchAnimators(false);
                changeState(ContentStates::CHARACTER_MENU);
            });
        };
        if (!ui().isCO2()) return ui().ShowNA(naTxt[1], naFiles[1], back);
        ui().ShowNA(naTxt[3], naFiles[3], [this, back] { narrate(naFiles[6], back); });
    }

    void Exit() override {
        stopSound();
        stopTimer();
        // The flame is stopped before the lid and incense are reset, so leaving in the middle of
        // the experiment ends all of it.
        candle->StopAni();
        resetObject();
        ui().Btn_Hyang->onClick.clear();
    }
};

/// Limewater poured into the carbon dioxide turns milky.
class CHARACTER3 : public State {
public:
    const String naTxt[2] = {
        "이산화탄소와 석회수가 섞이면 어떤 변화가 일어나는지 관찰해 봅시다.",
        "이산화탄소는 석회수와 만나면 석회수를 뿌옇게 만들어요. 따라서 석회수를 이용하여 눈에 보이지 않는 "
        "이산화탄소가 있는지 없는지 알 수 있어요."};
    const String naFiles[3] = {"Sound_NA_CHARACTER3_1", "Sound_NA_CHARACTER3_2_1", "Sound_NA_CHARACTER3_2_2"};

private:
    static Ref<LimeWater> limeWater() { return models().Stage_5_LimeWater->get<LimeWater>(); }

    void Enter() override {
        enterStep("CHARACTER3");
        // Clears what an earlier pouring left, so the limewater starts unclouded on each visit.
        limeWater()->InitValue();
        models().Stage_5_LimeWater->hide();
        ui().ShowNA(naTxt[0], naFiles[0], [] {
            ui().HideNA();
            ui().showCharacter3();
        });
        ui().Btn_Beaker->onClick.add({this, &CHARACTER3::pourLimeWater});
    }

    void pourLimeWater() {
        logInfo("*** [Btn_Beaker] ");
        ui().hideCharacter3();
        models().Stage_5_Beaker->show();
        playClip(models().Stage_5_Beaker, "Ani");
        models().Stage_5_Beaker_Paticle->show();
        // Slides the lid aside to open the bottle. Against the resting place that CHARACTER2 gives
        // it, x goes from 0.35 to -1.2 at nearly the same height.
        action().MoveTo(models().Stage_5_Cap, 1.5f, Vec3(-1.2f, 0.93f, -4.06f));
        // 1.8 s is a little longer than the lid's 1.5 s, so the bottle is open before the
        // limewater starts to fill it.
        after(1.8f, [this] { limeWater()->RunAni(whileHere({this, &CHARACTER3::afterPouring})); });
    }

    // Ends the stream after 1 s, then leaves 5 s to watch the liquid turn milky before the
    // explanation covers part of the view.
    void afterPouring() {
        after(1, [this] {
            models().Stage_5_Beaker_Paticle->hide();
            playClip(models().Stage_5_Beaker, "Back");
            after(5, [this] {
                models().Stage_5_Beaker->hide();
                // The explanation has a panel of its own instead of the ShowNA box. HideNA doesn't
                // touch it, so Exit hides it.
                ui().UI_Character3_NA->show();
                narrate(naFiles[1], [this] {
                    narrate(naFiles[2], [] {
                        ui().HideNA();
                        limeWater()->InitValue();
                        changeState(ContentStates::CHARACTER_MENU);
                    });
                });
            });
        });
    }

    void Exit() override {
        ui().UI_Character3_NA->hide();
        stopSound();
        ui().Btn_Beaker->onClick.clear();
        // Nothing of a pouring that is under way goes on in another state.
        stopTimer();
        tween::kill(models().Stage_5_Cap);
        limeWater()->StopAni();
        tween::kill(limeWater());  // its clouding
    }
};

VQ_STATES(INTRO, MARKER, MENU, STEP1, STEP2, STEP3, CHARACTER_MENU, CHARACTER1, CHARACTER2, CHARACTER3)

}  // namespace vq::app::e161001089

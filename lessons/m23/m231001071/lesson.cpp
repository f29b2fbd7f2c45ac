/*
 * Runs a guided climb from the ground up through the layers of the atmosphere, as a chain of
 * states that raise the height, play narrations and open panels whose buttons lead on. A state
 * asks for a target height; UI_SpaceMode tweens currentHeight towards it, and a change of that
 * value moves the dials and makes TemperatureHandler step the outside temperature, which the frost
 * effect follows. Delays come from the lengths of clips and narrations and run on streams that
 * Logic holds. A retry resets height and temperature and returns to INTRO_1_01, so states are
 * entered again and Exit has to undo what Enter bound.
 */
#include "lessons/m23/m231001071/lesson.h"

#include "common/return_rule.h"

namespace vq::app::m231001071 {
namespace {

using State = state_machine::Kelt::Quorra::StateBase<ContentStates>;
using grade3_kit::ComponentInit_Extension::GazeButton;

// These four dereference Instance() without a check, so they may be called only once the component
// in question exists, as is the case for states and timed steps.
Logic& logic() { return *Logic::Instance(); }
Earth& earth() { return *Earth::Instance(); }
UI_Canvas& ui() { return *UI_Canvas::Instance(); }
UI_SpaceMode& hud() { return *UI_SpaceMode::Instance(); }

void changeState(ContentStates state) { logic().StateMachine()->ChangeState(state); }
void play(const String& clip) { SoundManager::Play(clip); }
/// Seconds of a narration; 0 when the sound manager lacks it.
float N(const String& clip) { return SoundManager::Length(clip); }
/// Seconds of a climb clip of the Earth; 0 when the animator lacks it.
float A(const String& clip) { return earth().Length(clip); }
void heightTo(int height, float seconds) { hud().ChangeHeight(height, seconds); }

/// A part of the head-up panel, by its path below the panel.
Ref<Node> hudPart(StringView path) {
    const Ref<Node> part = hud().node().find(path);
    // A missing part is logged and comes back as null, so a caller has to test the result. A
    // missing button in gazeButtonAt throws instead.
    if (!part) logError("The head-up panel has no {0}", path);
    return part;
}

void showHudPart(StringView path, bool show) {
    if (const Ref<Node> part = hudPart(path)) part->setActive(show);
}

/// The text's siblings "Txt_TemperatureUnit" and "Txt_TemperatureUnknown".
void showTemperatureNumber(bool show) {
    const Ref<Text> value = hud().TemperatureValueText;
    value->node().setActive(show);
    const Ref<Node> group = value->node().parent();
    if (const Ref<Node> unit = group->find("Txt_TemperatureUnit")) unit->setActive(show);
    // Runs opposite to the number and its unit, so the group shows either a reading or the unknown
    // sign. TemperatureHandler hides the number from height 120 on, and END_1_02 brings it back on
    // its way out.
    if (const Ref<Node> unknown = group->find("Txt_TemperatureUnknown")) unknown->setActive(!show);
}

/// The button at the path below the panel, made clickable by the gaze.
Ref<Button> gazeButtonAt(Ref<Node> panel, StringView path) {
    const Ref<Node> child = panel->find(path);
    if (!child) throw Fault(panel->path() + " has no " + String(path));
    return GazeButton(child);
}

void onClick(const Ref<Button>& button, Callback<> action) {
    ButtonClickSoundExtension::AddListenerAndClickSound(button->onClick, std::move(action));
}

/// Timed steps, each its own delay after the one before, on the logic object. A delay that is not positive runs its
/// step on the next frame.
void steps(std::initializer_list<std::pair<float, Callback<>>> list) {
    // The stream has to be kept before it is started: Logic::keep holds the reference after this
    // function returns. keep sweeps out stopped streams before it adds the new one, so a stream
    // that is not yet running survives its own registration.
    const Shared<TimerStream> stream = Logic::keep(TimerStream::Create(Ref<Component>(logic())));
    for (const auto& [seconds, step] : list) stream->Add(std::max(seconds, 0.0f), [step](int) { step(); });
    stream->Start();
}

void after(float seconds, Callback<> step) { steps({{seconds, std::move(step)}}); }

}  // namespace

// Height bands

TemperatureDB bandOf(int height) {
    // Both ends of a band are inclusive and the first match wins, so the order of the table
    // matters. With bands 0 to 10 and 10 to 20, height 10 belongs to the first. A height that no
    // band covers gets a default-initialised band.
    for (const TemperatureDB& band : Logic::Instance()->temperatureDb) {
        if (band.minHeight <= height && height <= band.maxHeight) return band;
    }
    return {};
}

void ReactiveHeight::set(int value) {
    // Setting the value it already has notifies nobody, so listeners can treat a call as a real
    // change. The temperature relies on this, since it takes a step per call.
    if (value == value_) return;
    value_ = value;
    changed_(value);
}

void ReactiveHeight::subscribe(Callback<int> listener) {
    changed_ += listener;
    // A new listener hears the current value at once, so it needs no separate first refresh.
    // Whatever the listener uses must therefore be ready before it subscribes.
    listener(value_);
}

// The head-up panel

void UI_SpaceMode::wake() {
    const auto slider = [this](StringView path) {
        const Ref<Node> child = node().find(path);
        return child ? child->get<Slider>() : Ref<Slider>();
    };
    const auto text = [this](StringView path) {
        const Ref<Node> child = node().find(path);
        return child ? child->get<Text>() : Ref<Text>();
    };
    slider_currentHeight = slider("Slider_AltitudeMeter");
    slider_currentHeight_Text = text("Img_Altitude/Group_AltitudeValue/Txt_AltitudeValue");
    Slider_Atmospheric = slider("Slider_Atmospheric");
    TemperatureValueText = text("Img_Temperature/Group_TemperatureValue/Txt_TemperatureValue");
    // Has to follow the lookups above: subscribing calls onHeight at once, and that writes to the
    // sliders and the text.
    currentHeight.subscribe({this, [this](int height) { onHeight(height); }});
    node().getOrAdd<TemperatureHandler>();
}

void UI_SpaceMode::onHeight(int height) {
    const TemperatureDB band = bandOf(height);
    // Linear interpolation inside the band, so bands of unequal height can take up any share of
    // the dial. If a band from 10 to 20 fills 0.2 to 0.4, height 15 gives 0.2 + 0.2 * 5 / 10 =
    // 0.3.
    const float fill = band.gazeuiAmountMin + (band.gazeuiAmountMax - band.gazeuiAmountMin) *
                                                  float(height - band.minHeight) /
                                                  float(band.maxHeight - band.minHeight);
    slider_currentHeight->setValue(fill);
    Slider_Atmospheric->setValue(fill);
    slider_currentHeight_Text->setText(std::to_string(height));
    ChangeTitle();
}

void UI_SpaceMode::ChangeTitle() {
    const Ref<Node> status = node().find("Group_Status");
    // All names are hidden first, so that at most one shows, whichever was up before.
    for (const Ref<Node>& label : status->children()) label->hide();
    const int height = currentHeight.value();
    // The ranges meet without overlap, and they, not the node names, decide: 9 still shows
    // "Txt_State_0-10", 10 already shows "Txt_State_10-50", and 80 still belongs to
    // "Txt_State_50-80". From 351 on there is no name, which the climb to 400 in THERMO_1_03
    // reaches.
    const char* label = height == 0                     ? "Txt_State_0"
                        : height >= 1 && height <= 9    ? "Txt_State_0-10"
                        : height >= 10 && height <= 50  ? "Txt_State_10-50"
                        : height >= 51 && height <= 80  ? "Txt_State_50-80"
                        : height >= 81 && height <= 350 ? "Txt_State_80-500"
                                                        : nullptr;
    // Above the last layer no name shows, nor the plate that carries it, which stood there empty.
    if (const Ref<Image> plate = status->get<Image>()) plate->setEnabled(label != nullptr);
    if (!label) return;
    if (const Ref<Node> shown = status->find(label)) shown->show();
}

void UI_SpaceMode::ChangeHeight(int value, float time, Callback<> onComplete) {
    // Seconds per unit of height, worked out before the tween starts because TemperatureHandler
    // reads it during the climb as the length of one temperature step. From 2 to 8 in 15 s gives
    // 15 / 6 = 2.5 s.
    kmUnitTime = time / float(value - currentHeight.value());
    Tween climb = tween::value(this, float(currentHeight.value()), float(value), time, [this](float reached) {
                      const int whole = int(reached);
                      // The tween's float is cut to whole units and applied only when it is
                      // higher, so listeners are not called on each frame and a climb can never
                      // lower the height. 4.9 still counts as 4. Going down is left to Initailize.
                      if (currentHeight.value() < whole) currentHeight.set(whole);
                  }).ease(Ease::Linear);
    if (onComplete) climb.onComplete(onComplete);
    tween_id = climb.id();
}

void UI_SpaceMode::Initailize() {
    // The climb has to stop before the height is reset, or its next update would lift the height
    // from 0 again.
    if (tween_id != 0) {
        if (const Tween climb = tween::find(tween_id)) climb.cancel();
    }
    currentHeight.set(0);
    // The sliders are zeroed directly as well, because set(0) notifies nobody when the height is
    // already 0, and otherwise the band decides what fill height 0 gets.
    slider_currentHeight->setValue(0);
    Slider_Atmospheric->setValue(0);
}

// The outside temperature

void TemperatureHandler::start() {
    SetCurrentOuterTmp(currentOuterTmp);
    // Height 0 is skipped for two reasons: subscribing reports the current height at once, and a
    // reset sets it to 0. Neither is a climb, so neither may step the temperature.
    UI_SpaceMode::Instance()->CurrentHeight().subscribe({this, [this](int height) {
                                                             if (height > 0) onHeight(height);
                                                         }});
}

void TemperatureHandler::onHeight(int height) {
    const TemperatureDB band = bandOf(height);
    // From 120 to 199 the number gives way to the unknown sign and the over-temperature panel
    // shows. From 200 on the panel goes, while the number stays hidden. The calls repeat at each
    // height and are harmless when nothing changes.
    if (height >= 200) {
        showHudPart("Panel_OverTemperature", false);
    } else if (height >= 120) {
        showTemperatureNumber(false);
        showHudPart("Panel_OverTemperature", true);
    }
    if (outer_id != 0) {
        // Its completion puts the temperature at its target, so the steps add up exactly.
        if (const Tween step = tween::find(outer_id)) step.cancel();
    }
    // One step adds the band's unit to the current temperature and is held within the band's
    // limits. From 15 with a unit of -6 and a minimum of -50 the target is 9; from -48 it would be
    // -54 and is held at -50.
    const float target = std::clamp(currentOuterTmp + band.unitOuterTemp, band.minOuterTemp, band.maxOuterTemp);
    // The step lasts as long as one unit of height takes, so the temperature glides between
    // heights instead of jumping.
    ChangeOuterTempurature(target, UI_SpaceMode::Instance()->KMUnitTime());
}

void TemperatureHandler::SetCurrentOuterTmp(float value) {
    currentOuterTmp = value;
    if (const Ref<Text> text = UI_SpaceMode::Instance()->TemperatureValueText) {
        // The field keeps the exact value and only the text is rounded, so rounding does not build
        // up over the steps. Halves go away from zero: 8.5 shows as 9, -8.5 as -9.
        text->setText(std::to_string(std::lround(value)));
    }
}

void TemperatureHandler::ChangeOuterTempurature(float value, float time, Callback<> onComplete) {
    // Only one temperature tween may run, since two would write the same value in turn.
    if (outer_id != 0) {
        if (const Tween step = tween::find(outer_id)) step.cancel();
    }
    Tween step = tween::value(this, currentOuterTmp, value, time, [this](float reached) {
                     SetCurrentOuterTmp(reached);
                     if (const Ref<MobileFrost> frost = findComponent<MobileFrost>()) frost->follow(reached);
                 }).ease(Ease::Linear);
    // Sets the exact target at the end, before the caller's callback runs, so that callback
    // already sees the final temperature.
    step.onComplete({this, [this, value, onComplete] {
                         SetCurrentOuterTmp(value);
                         if (onComplete) onComplete();
                     }});
    outer_id = step.id();
}

void TemperatureHandler::Initialize() {
    if (outer_id != 0) {
        if (const Tween step = tween::find(outer_id)) step.cancel();
    }
    // 15 is the temperature a new climb starts from, and the steps of onHeight add up from here.
    SetCurrentOuterTmp(15);
}

void MobileFrost::follow(float temperature) {
    // Frost begins below -10, and -10 itself is still clear. As it gets colder Vignette grows from
    // 0.1 to 0.45, reached at -45, while Transparency falls from 0.35 to 0.05, reached at -70. At
    // -45 they are 0.45 and 0.175.
    if (temperature < -10) {
        Vignette = std::clamp(temperature, -45.0f, -10.0f) * -0.01f;
        Transparency = std::clamp(temperature, -70.0f, -10.0f) * 0.005f + 0.4f;
    } else {
        Vignette = 0;
        Transparency = 0;
    }
}

void MobileFrost::onRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    // The material is made on the first rendered frame and then reused; its values are set again
    // each frame because follow changes them in between.
    if (!material) {
        material = make<Material>();
        material->setShader("MobileFrost");
    }
    material->setTexture("_FrostTex", frost);
    material->setTexture("_BumpTex", normal);
    material->setFloat("_Transparency", Transparency);
    // Maps the range 0 to 1 onto -1 to 1 for the shader: no frost gives -1, and the strongest
    // value from follow, 0.45, gives -0.1.
    material->setFloat("_Vignette", 2 * Vignette - 1);
    Draw::blit(source, destination, material);
}

// Wiring, logic and the Earth

void ComponentInit::start() {
    grade3_kit::ComponentInit::start();
    InitComponent();
}

Shared<TimerStream> Logic::keep(Shared<TimerStream> stream) {
    Logic& self = *Instance();
    // Streams that have ended are released here, on the next call, so the list does not grow with
    // the length of the lesson.
    self.streams_.removeIf([](const Shared<TimerStream>& kept) { return !kept->isRunning(); });
    self.streams_.add(stream);
    return stream;
}

void Logic::wake() {
    const Ref<Node> earth = grade3_kit::FindHelper::FindFirstObjectByPath("Main/Earth");
    if (!earth) throw Fault("The scene has no Main/Earth");
    // Starts a chain: Earth's wake adds the two canvases, Static_UI_Canvas adds the head-up panel,
    // and that adds the TemperatureHandler. A missing node at one of the first links throws a
    // Fault rather than leaving the lesson half wired.
    earth->getOrAdd<Earth>();
}

void Logic::start() { stateMachine = Machine::create(ContentStates::INTRO_1_00); }

void Logic::update() {
    const ContentStates current = stateMachine->CurrentState();
    // The flag is needed for the first frame, when logged_ does not yet hold a state that was
    // really logged.
    if (hasLogged_ && current == logged_) return;  // one line a state rather than one a frame
    hasLogged_ = true;
    logged_ = current;
    logInfo("<Color='orange'>" + enumName(current) + "</Color>");
}

void Earth::wake() {
    const auto holder = [this](StringView path) {
        const Ref<Node> found = node().find(path);
        if (!found) throw Fault(node().path() + " has no " + String(path));
        return found;
    };
    holder("Sf_Man/Hips/Spine/Spine1/Spine2/Cameras/UI_Canvas")->getOrAdd<UI_Canvas>();
    holder("Sf_Man/Hips/Spine/Spine1/Spine2/Cameras/CameraRig/MainCamera/Static_UI_Canvas")
        ->getOrAdd<Static_UI_Canvas>();
    // Unlike the canvases above, this node is optional here: when it is absent the field is simply
    // null.
    RedAlert = node().find("Sf_Man/Hips/Spine/Spine1/Spine2/Cameras/CameraRig/MainCamera/RedAlert");
    animator = node().get<Animator>();
}

// The panels

void UI_Canvas::wake() {
    const auto panel = [this](StringView name) { return node().find(name); };
    UI_Title = panel("UI_Title");
    UI_Mission = panel("UI_Mission");
    UI_MissionFail = panel("UI_MissionFail");
    UI_Start = panel("UI_Start");
    UI_EndGraph = panel("UI_EndGraph");
    UI_MissionComplete = panel("UI_MissionComplete");
    UI_RedAlert = panel("UI_RedAlert");
    UI_Ozone = panel("UI_Ozone");
    UI_Cloud = panel("UI_Cloud");
    UI_Balloon = panel("UI_Balloon");
    UI_Plane = panel("UI_Plane");
    UI_Meteor = panel("UI_Meteor");
    UI_Aurora = panel("UI_Aurora");
}

void UI_Canvas::start() {
    // Without the alert panel the text fields below stay unset.
    if (!UI_RedAlert) return;
    const auto text = [this](StringView name) {
        const Ref<Node> child = UI_RedAlert->findDescendant(name);
        return child ? child->get<Text>() : Ref<Text>();
    };
    Txt_WaterProof = text("Txt_WaterProof");
    Txt_TemperatureUp = text("Txt_TemperatureUp");
    Txt_TemperatureDown = text("Txt_TemperatureDown");
    Txt_UV = text("Txt_UV");
    Txt_Light = text("Txt_Light");
}

void UI_Canvas::SetEventAndLayerUI(int index) {
    // Remembered because SetEventUIGreen builds its path from it. States that do not call this
    // method, such as STRATO_1_02, go on working in the layer set last.
    currentLayerIndex = index;
    for (int layer = 1; layer <= 4; ++layer) {
        const String number = std::to_string(layer);
        showHudPart("Slider_AltitudeMeter/Background/LayerGroup/Layer" + number, layer == index);
        showHudPart("Event_Check/Group" + number, layer == index);
    }
}

void UI_Canvas::SetEventUIGreen(int index) {
    // The index counts within the current layer. In layer 2, index 3 gives
    // "Event_Check/Group2/EventImg3", so the layer has to be set before a mark is turned green.
    const String path = "Event_Check/Group" + std::to_string(currentLayerIndex) + "/EventImg" + std::to_string(index);
    const Ref<Node> mark = hudPart(path);
    if (!mark) return;
    mark->get<Image>()->color = Color(0, 1, 0.3607843f, 1);
    if (const Ref<Node> text = mark->find("Text")) text->get<Text>()->color = Color(0, 1, 0.2117647f, 1);
}

void UI_Canvas::Retry() {
    UI_MissionFail->hide();
    earth().Trigger("Retry");
    changeState(ContentStates::INTRO_1_01);
    // The climb and the temperature tween are both stopped as part of their resets; left running,
    // they would write over the starting values. The panel stays hidden until INTRO_1_02 shows it.
    hud().Initailize();
    hud().node().hide();
    TemperatureHandler::Instance()->Initialize();
}

void UI_Canvas::QuitApplication() { state_lesson::ExitController::Instance()->ApplicationExit(); }

void Static_UI_Canvas::wake() {
    const Ref<Node> panel = node().find("UI_SpaceMode");
    if (!panel) throw Fault(node().path() + " has no UI_SpaceMode");
    // The type is qualified because the member of the same name hides it inside this class.
    UI_SpaceMode = panel->getOrAdd<m231001071::UI_SpaceMode>();
    UI_Countdown = node().find("UI_Countdown");
}

void AppQuitBtn::AppQuit() {
    logInfo("quit");
    UI_Canvas::Instance()->QuitApplication();
}

// The states

namespace {

class INTRO_1_00 : public State {
    void Enter() override {
        after(0.1f, [] { changeState(ContentStates::INTRO_1_01); });
    }
    void Exit() override { ui().UI_Title->hide(); }
};

class INTRO_1_01 : public State {
    void Enter() override {
        ui().UI_Mission->show();
        showHudPart("Img_Aim", true);
        play("Sound_01_35_INTRO_1_01");
        Btn_Confirm = gazeButtonAt(ui().UI_Mission, "Img_BG/Btn_Confirm");
        onClick(Btn_Confirm, [] { changeState(ContentStates::INTRO_1_02); });
    }
    void Exit() override {
        // The button can be pressed before the narration ends, so it is stopped here rather than
        // left to run into the next state.
        SoundManager::Stop(int(SoundManager::SoundType::Narration));
        Btn_Confirm->onClick.clear();
        ui().UI_Mission->hide();
    }

    Ref<Button> Btn_Confirm;
};

class INTRO_1_02 : public State {
    void Enter() override {
        hud().node().show();
        // Looked up before the delay, although it is bound after it, so that Exit has a button to
        // clear even if the state is left early.
        Btn_Start = gazeButtonAt(ui().UI_Start, "Btn_Start");
        play("Sound_02_35_INTRO_1_02");
        earth().Trigger("Start");
        // The start panel opens and its button is bound only when the narration is over, so the
        // climb cannot begin during it.
        after(N("Sound_02_35_INTRO_1_02"), {this, [this] {
                                                ui().UI_Start->show();
                                                onClick(Btn_Start, [] { changeState(ContentStates::INTRO_1_03); });
                                            }});
        // The astronaut's quit button leaves the lesson from here on. It is bound once: a retry passes here again,
        // and one press must leave once.
        if (!Btn_Quit) {
            const Ref<Node> man = grade3_kit::FindHelper::FirstObjectByName("Sf_Man");
            Btn_Quit = gazeButtonAt(man, "Canvas_Quit/Btn_Quit_Player");
            onClick(Btn_Quit, [] { ui().QuitApplication(); });
        }
    }
    void Exit() override {
        Btn_Start->onClick.clear();
        ui().UI_Start->hide();
    }

    Ref<Button> Btn_Start, Btn_Quit;
};

class INTRO_1_03 : public State {
    void Enter() override {
        const Ref<Node> countdown = Static_UI_Canvas::Instance()->UI_Countdown;
        countdown->show();
        after(countdown->get<Animator>()->clipLength("Countdown"), [] { changeState(ContentStates::TROPO_1_01); });
    }
    void Exit() override { Static_UI_Canvas::Instance()->UI_Countdown->hide(); }
};

/// A thing met on the way: its panel, and its check button that goes on.
class EventState : public State {
protected:
    /// What the check of a panel does: the narration it starts, if any, the mark it turns green, the next state.
    struct Check {
        const char* narration;
        int green;
        ContentStates next;
    };

    /// `seconds` from now the panel opens, with the Earth paused when `pauses`; its check goes on as `then` says.
    void openAfter(float seconds, Ref<Node> panel, bool pauses, Check then, Callback<> onOpen = {}) {
        // Found at once rather than when the panel opens, because Exit uses it without a check. A
        // panel lacking this button thus fails on entering the state, not seconds later.
        check = gazeButtonAt(panel, "Btn_OzoneCheck");
        after(seconds, {this, [this, panel, pauses, then, onOpen] {
                            if (pauses) earth().Pause();
                            if (onOpen) onOpen();
                            panel->show();
                            onClick(check, [panel, then] {
                                if (then.narration) play(then.narration);
                                panel->hide();
                                ui().SetEventUIGreen(then.green);
                                changeState(then.next);
                            });
                        }});
    }
    // Removes the handler of this visit. Without it a second pass after a retry would add another,
    // and one press would run both.
    void Exit() override { check->onClick.clear(); }

    Ref<Button> check;
};

class TROPO_1_01 : public EventState {
    void Enter() override {
        earth().Trigger("Launch");
        const float L = A("Troposphere_0-8");
        ui().SetEventAndLayerUI(1);
        // Two states share this clip: a quarter of it to height 2, then three quarters from 2 to 8
        // in TROPO_1_01_2. With a clip of 20 s that is 5 s for 2 units and 15 s for 6, so both
        // parts climb at 2.5 s a unit.
        heightTo(2, 0.25f * L);
        openAfter(0.25f * L, ui().UI_Cloud, true, {"Sound_04_35_Tropo_1_01", 1, ContentStates::TROPO_1_01_2});
    }
};

class TROPO_1_01_2 : public State {
    void Enter() override {
        // Resumes the clip paused for the cloud panel. No trigger is sent, since the same clip
        // goes on.
        earth().Resume();
        const float L = A("Troposphere_0-8");
        heightTo(8, 0.75f * L);
        after(0.75f * L, [] { changeState(ContentStates::TROPO_1_02); });
    }
};

/// A stretch of the climb that goes on by itself, with its narration.
void climb(int height, const char* clip, const char* narration, ContentStates next) {
    earth().Trigger("Next");
    const float L = A(clip);
    heightTo(height, L);
    if (narration) play(narration);
    // Waits for the longer of the two, so neither movement nor speech is cut short: a clip of 8 s
    // with a narration of 11 s moves on after 11 s. Without a narration the clip alone decides.
    after(std::max(L, narration ? N(narration) : 0.0f), [next] { changeState(next); });
}

class TROPO_1_02 : public State {
    void Enter() override { climb(10, "Troposphere_8-10", "Sound_05_35_Tropo_1_02", ContentStates::STRATO_1_01); }
};

class STRATO_1_01 : public EventState {
    void Enter() override {
        earth().Trigger("Next");
        ui().SetEventAndLayerUI(2);
        const float L = A("Stratosphere_10-20");
        heightTo(12, L);
        openAfter(0.2f * L, ui().UI_Plane, true, {"Sound_06_35_Strato_1_01", 1, ContentStates::STRATO_1_01_2});
    }
};

class STRATO_1_01_2 : public EventState {
    void Enter() override {
        earth().Resume();
        const float L = A("Stratosphere_10-20");
        heightTo(20, L);
        // The ozone layer is met while the Earth moves on.
        openAfter(0.8f * L, ui().UI_Ozone, false, {nullptr, 2, ContentStates::STRATO_1_02});
    }
    void Exit() override {
        EventState::Exit();
        // The check hides the panel too; this covers leaving the state in another way.
        ui().UI_Ozone->hide();
    }
};

class STRATO_1_02 : public EventState {
    void Enter() override {
        earth().Trigger("Next");
        const float L = A("Stratosphere_20-30");
        heightTo(30, L);
        play("Sound_07_35_Strato_1_02");
        showHudPart("Panel_Ozone", true);
        // The ozone panel stays up through the climb and the narration, and the callback takes it
        // down just before the balloon panel shows. With a clip of 12 s and a narration of 15 s
        // that happens at 15 s.
        openAfter(std::max(L, N("Sound_07_35_Strato_1_02")), ui().UI_Balloon, false,
                  {nullptr, 3, ContentStates::STRATO_1_03}, [] { showHudPart("Panel_Ozone", false); });
    }
};

class STRATO_1_03 : public State {
    void Enter() override { climb(50, "Stratosphere_30-50", "Sound_08_35_Strato_1_03", ContentStates::MESO_1_01); }
};

class MESO_1_01 : public EventState {
    void Enter() override {
        ui().SetEventAndLayerUI(3);
        const float L = A("Mesosphere_50-60");
        heightTo(54, L);
        earth().Trigger("Next");
        openAfter(0.4f * L, ui().UI_Meteor, true, {"Sound_09_35_Meso_1_01", 1, ContentStates::MESO_1_01_2});
    }
};

class MESO_1_01_2 : public State {
    void Enter() override {
        earth().Resume();
        const float L = A("Mesosphere_50-60");
        // The remaining 0.6 of the clip that MESO_1_01 paused at 0.4 for the meteor.
        heightTo(60, 0.6f * L);
        after(0.6f * L, [] { changeState(ContentStates::MESO_1_02); });
    }
};

class MESO_1_02 : public State {
    void Enter() override {
        const float narration = N("Sound_11_35_Meso_1_03");
        const float L = A("Mesosphere_60-70");
        heightTo(70, L);
        earth().Trigger("Next");
        // The two delays are separate streams that both count from now, so their order here does
        // not matter. With a clip of 10 s and a narration of 8 s, speech starts at 5 s and the
        // state changes at 10 s; MESO_1_03 starts no narration of its own.
        after(std::max(narration, L), [] { changeState(ContentStates::MESO_1_03); });
        after(0.5f * L, [] { play("Sound_11_35_Meso_1_03"); });
    }
};

class MESO_1_03 : public State {
    void Enter() override { climb(80, "Mesosphere_70-80", nullptr, ContentStates::THERMO_1_01); }
};

class THERMO_1_01 : public State {
    void Enter() override {
        const float L = A("Thermosphere_80-90");
        after(0.5f * L, [] { play("Sound_12_35_Thermo_1_01"); });
        ui().SetEventAndLayerUI(4);
        const float narration = N("Sound_12_35_Thermo_1_01");
        heightTo(90, L);
        earth().Trigger("Next");
        // Half a clip is added because the narration starts that late. With a clip of 10 s and a
        // narration of 12 s, speech runs from 5 s to 17 s and the state changes at 17 s.
        after(0.5f * L + std::max(narration, L), [] { changeState(ContentStates::THERMO_1_02); });
    }
};

class THERMO_1_02 : public EventState {
    void Enter() override {
        const float L = A("Thermosphere_90-100");
        // If the longer is 26 s the panel opens after 6 s. At 20 s or less the delay is not
        // positive, and the panel opens on the next frame.
        const float M = std::max(N("Sound_13_35_Thermo_1_02"), L);
        heightTo(100, L);
        earth().Trigger("Next");
        // Narration 13 plays only after the aurora's check; the panel opens 20 s before the longer of the two ends.
        openAfter(M - 20, ui().UI_Aurora, true, {nullptr, 1, ContentStates::THERMO_1_02_2});
    }
};

class THERMO_1_02_2 : public State {
    void Enter() override {
        play("Sound_13_35_Thermo_1_02");
        const float L = A("Thermosphere_100-200");
        earth().Resume();
        earth().Trigger("Next");
        heightTo(200, L);
        after(L, [] { changeState(ContentStates::THERMO_1_03); });
    }
};

class THERMO_1_03 : public State {
    void Enter() override {
        const float L = A("Thermosphere_200-500");
        float S = A("SpaceStation");
        heightTo(400, L);
        earth().Trigger("Next");
        // The wait after the climb covers both the station clip and the narration, whichever is
        // longer.
        S = std::max(S, N("Sound_14_35_Thermo_1_03"));
        // The second delay counts from the first step. With L at 20 s and S at 15 s, the narration
        // starts at 20 s and the closing state comes at 35 s.
        steps({{L, [] { play("Sound_14_35_Thermo_1_03"); }}, {S, [] { changeState(ContentStates::END_1_01); }}});
    }
};

class END_1_01 : public State {
    void Enter() override {
        ui().UI_MissionComplete->show();
        // Stays up beyond this state on purpose of the sequence: END_1_02 hides it when it is
        // left.
        showHudPart("Panel_SpaceStation", true);
        Btn_Graph = gazeButtonAt(ui().UI_MissionComplete, "Img_BG/Btn_Graph");
        onClick(Btn_Graph, [] { changeState(ContentStates::END_1_02); });
    }
    void Exit() override {
        Btn_Graph->onClick.clear();
        ui().UI_MissionComplete->hide();
    }

    Ref<Button> Btn_Graph;
};

/// The closing panels: a retry and a way out. The way out is bound once, so that one press leaves once however often
/// the panel comes back.
class EndPanelState : public State {
protected:
    void enter(const Ref<Node>& panel) {
        Btn_Retry = gazeButtonAt(panel, "Img_BG/Btn_Retry");
        onClick(Btn_Retry, [] { ui().Retry(); });
        // This button is not cleared in Exit, unlike the retry button, so the test keeps a second
        // visit from binding it again.
        if (!Btn_Quit) {
            Btn_Quit = gazeButtonAt(panel, "Img_BG/Btn_Quit");
            onClick(Btn_Quit, [] { ui().QuitApplication(); });
        }
    }
    void Exit() override { Btn_Retry->onClick.clear(); }

    Ref<Button> Btn_Retry, Btn_Quit;
};

class END_1_02 : public EndPanelState {
    void Enter() override {
        ui().UI_EndGraph->show();
        play("Sound_15_End_1_02");
        // The aim is hidden for the closing graph, and INTRO_1_01 shows it again after a retry.
        showHudPart("Img_Aim", false);
        enter(ui().UI_EndGraph);
    }
    void Exit() override {
        EndPanelState::Exit();
        ui().UI_EndGraph->hide();
        showHudPart("Panel_SpaceStation", false);
        // Undoes what the climb did above height 120, so that a retry starts with the number
        // visible.
        showTemperatureNumber(true);
    }
};

class END_1_03 : public EndPanelState {
    void Enter() override {
        play("Sound_90_MissionFail");
        ui().UI_MissionFail->show();
        enter(ui().UI_MissionFail);
    }
    void Exit() override {
        EndPanelState::Exit();
        ui().UI_MissionFail->hide();
    }
};

}  // namespace

VQ_STATES(INTRO_1_00, INTRO_1_01, INTRO_1_02, INTRO_1_03, TROPO_1_01, TROPO_1_01_2, TROPO_1_02, STRATO_1_01,
          STRATO_1_01_2, STRATO_1_02, STRATO_1_03, MESO_1_01, MESO_1_01_2, MESO_1_02, MESO_1_03, THERMO_1_01,
          THERMO_1_02, THERMO_1_02_2, THERMO_1_03, END_1_01, END_1_02, END_1_03)

}  // namespace vq::app::m231001071

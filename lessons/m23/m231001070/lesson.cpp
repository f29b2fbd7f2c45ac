/*
 * Runs a guided experiment with a hot pack and an ice pack as a state machine: an intro, a mode
 * choice, a subject menu, then six states per pack. Each state sets up the scene in Enter and
 * undoes it in Exit, and mostly moves on from a button click or a timer. The reaction itself runs
 * in Logic::physicsStep, which raises a heat or ice value until it reaches its maximum and then
 * switches state. States share the Logic, Models and canvas singletons, whose nodes are looked up
 * in wake and must be there before a state uses them. The A and B states are thin subclasses that
 * pass isHot to a common base.
 */
#include "lessons/m23/m231001070/lesson.h"

#include "common/return_rule.h"

namespace vq::app::m231001070 {
namespace {

using Machine = Logic::Machine;
using State = state_machine::Kelt::Quorra::StateBase<ContentStates>;
using SubButtons = UI_Canvas_Sub::BottomButtonType;
using MainButtons = UI_Canvas::BottomButtonType;

// This and the accessors below dereference the singleton straight away, so the instance must exist
// by the time one of them is called.
ComponentInit& wiring() { return *ComponentInit::Instance(); }
Logic& logic() { return *Logic::Instance(); }
UI_Canvas& mainPanel() { return *UI_Canvas::Instance(); }
UI_Canvas_Sub& subPanel() { return *UI_Canvas_Sub::Instance(); }

/// Switches to the room's camera (0) or a nearer one, and brings the close view's exit to where that view shows it.
void switchCamera(int number) {
    wiring().SwitchCamera(number);
    // Any camera but 0 counts as near: 2 and 3 for the packs' close views and 1 for the inside
    // view.
    subPanel().PlaceClose(number != 0);
}
Models& models() { return *Models::Instance(); }

void play(const char* clip) { SoundManager::Play(clip); }
// The two sound types are combined as bits of one mask, so a single call ends narration and
// effects together.
void stopSound() { SoundManager::Stop(int(SoundManager::SoundType::Narration) | int(SoundManager::SoundType::Effect)); }

/// At the path, or the first below of its last name where a layout holds it deeper.
Ref<Node> childAt(const Ref<Node>& parent, StringView path) {
    if (const Ref<Node> child = parent->find(path)) return child;
    const size_t slash = path.rfind('/');
    // A path without a slash is searched for as it is. For "Toggle_Group/Btn_Select_1" the
    // fallback looks for "Btn_Select_1" at any depth, so that last name should be unique below the
    // parent.
    return parent->findDescendant(slash == StringView::npos ? path : path.substr(slash + 1));
}

// Gives an empty Ref when the node isn't found. The states use the result without a check, so the
// button has to be in the layout.
Ref<Button> buttonAt(Ref<Node> parent, StringView path) {
    const Ref<Node> child = childAt(parent, path);
    return child ? child->get<Button>() : Ref<Button>();
}

Ref<Button> gazeButtonAt(Ref<Node> parent, StringView path) {
    const Ref<Node> child = childAt(parent, path);
    return child ? GazeButton(child) : Ref<Button>();
}

// Adds a listener and leaves those already there. States that call this on entry therefore clear
// the button in Exit, or a second visit would run the action twice.
void onClick(const Ref<Button>& button, Callback<> action) {
    ButtonClickSoundExtension::AddListenerAndClickSound(button->onClick, std::move(action));
}

// Looks only at the exact path, without childAt's fallback by name, and attaches a ThermoMeter if
// the node has none yet.
Ref<ThermoMeter> meterAt(Node& panel, StringView path) {
    const Ref<Node> child = panel.find(path);
    return child ? child->getOrAdd<ThermoMeter>() : Ref<ThermoMeter>();
}

void setLabel(const Ref<Node>& meter, StringView child, float value) {
    const Ref<Node> label = meter->find(child);
    // A meter without this label is skipped quietly, but a label node that exists must carry a
    // Text.
    if (!label) return;
    // Whole degrees, halves away from zero.
    label->get<Text>()->setText(std::to_string(std::lround(value)));
}

}  // namespace

// The reactions and their effects

void ThermalNightVisionImageEffect::update() {
    if (!subject) return;
    const float span = endIntensity - restIntensity;
    // Equal rest and end values would divide by zero, so they count as no progress and keep
    // restColor.
    const float t = span != 0 ? std::clamp((hotIntensity - restIntensity) / span, 0.0f, 1.0f) : 0;
    // Saved once, before the first tint. Taken any later, it would hold a tinted colour and
    // onDisable could not bring the real one back.
    if (!subjectsOwnColor) subjectsOwnColor = subject->material()->color();
    subject->material()->setColor(lerp(restColor, endColor, t));
}

void ThermalNightVisionImageEffect::onDisable() {
    if (subject && subjectsOwnColor) subject->material()->setColor(*subjectsOwnColor);
    // Emptied so that the next update after enabling saves the subject's colour afresh instead of
    // reusing an old one.
    subjectsOwnColor.reset();
}

// Draws the image in two passes of one material: pass 0 writes into a temporary texture of the
// source's size, and pass 1 reads that and writes the destination. All material values are set
// before the first pass because both passes share them.
void ThermalNightVisionImageEffect::onRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    if (!mtrl) mtrl = HeatImage::paletteMaterial();
    mtrl->setFloat("_BlurAmount", softness);
    mtrl->setFloat("_HotLight", threshold);
    mtrl->setFloat("_HotIntensity", hotIntensity);
    mtrl->setFloat("_ColdIntensity", coldIntensity);
    mtrl->setColor("_ColdColor", coldColor);
    mtrl->setColor("_MidColor", midColor);
    mtrl->setColor("_HotColor", hotColor);
    mtrl->setColor("_TypeColorValue", typeColorValue);
    // Each keyword is set on every call, on or off, so a change of type also switches the previous
    // one off.
    mtrl->setKeyword("TYPE_COLOR", type == TYPE::COLOR);
    mtrl->setKeyword("TYPE_LUMINANCE", type == TYPE::LUMINANCE);
    // New random values for every image, so whatever the shader derives from them changes from
    // frame to frame.
    mtrl->setVector("_Rnd", Vec4(Random::value(), Random::value(), 0, 0));
    const Shared<RenderTexture> softened = RenderTexture::temporary(source->width(), source->height());
    Draw::blit(source, softened, mtrl, 0);
    Draw::blit(softened, destination, mtrl, 1);
}

void Acceleromneter::start() {
    // Squared once here so that update can compare it with a squared length and needs no square
    // root. A second run of start would square it again.
    shakeDetectionThreshold *= shakeDetectionThreshold;
    lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    // Starting the filter at the current reading keeps gravity from looking like a sudden jump in
    // the first update.
    lowPassValue = Accelerometer::acceleration();
    // Drops listeners added earlier, so subscribers have to register after start has run.
    OnShake = {};
}

// Reports a shake when the reading departs far enough from its own running average. With a filter
// factor of 0.1 and a jump of 2 along one axis, the average moves by 0.2, which leaves 1.8, or
// 3.24 squared. A threshold given as 1.5 is 2.25 by now, so OnShake fires. It fires in every
// update above the threshold, so one long movement can count several times.
void Acceleromneter::update() {
    const Vec3 acceleration = Accelerometer::acceleration();
    lowPassValue = lerp(lowPassValue, acceleration, std::clamp(lowPassFilterFactor, 0.0f, 1.0f));
    const float deviation = (acceleration - lowPassValue).lengthSquared();
    if (deviation < shakeDetectionThreshold) return;
    logInfo("*** [Acceleromneter] Update Shake : " + std::to_string(deviation));
    OnShake();
}

void Environments::start() { animator = node().get<Animator>(); }

void Environments::MainLight() {
    // The trigger is set only when the animator is not in that state already, so repeated calls
    // don't leave a trigger waiting to restart it.
    if (animator && !animator->state(0).isName("MainLight")) animator->setTrigger("MainLight");
}

void Logic::wake() {
    isStartHotPack = false;
    isStartIcePack = false;
}

void Logic::start() {
    // Called for its effect, not its result: the first state already uses the wiring when it is
    // entered.
    ComponentInit::Instance();
    stateMachine = Machine::create(ContentStates::INTRO_01);
}

// Advances whichever reaction is running by 0.01 per physics step, so a span of 1 takes about 100
// steps. The flags are the only switch: StartIcePack raises the ice one, and each is lowered here
// when its value reaches the maximum.
void Logic::physicsStep() {
    if (isStartHotPack) {
        hotValue += 0.01f;
        logInfo("핫팩 동작해라!! :  hotValue : " + std::to_string(hotValue));
        // The effect's intensity is held between 1 and 2, while the lights and the meter get the
        // unclamped value and apply their own limits.
        wiring().hotEffect->hotIntensity = std::clamp(hotValue, 1.0f, 2.0f);
        Set_HotPackLight(hotValue, hotValue, hotValue);
        followMeter(true, hotValue);
        // Compared with >= because repeated additions of 0.01 in floating point may never hit the
        // maximum exactly.
        if (hotValue >= ComponentInit::MAX_EFFECT_VALUE) {
            // The flag drops before the state changes, so the next step can't add to the value or
            // request the change again.
            isStartHotPack = false;
            changeState(ContentStates::TEST_A_4);
        }
    }
    if (isStartIcePack) {
        iceValue += 0.01f;
        logInfo("아이스팩 동작해라!! :  iceValue : " + std::to_string(iceValue));
        wiring().iceEffect->hotIntensity = std::clamp(iceValue, 0.5f, 2.0f);
        followMeter(false, iceValue);
        if (iceValue >= ComponentInit::MAX_EFFECT_VALUE) {
            isStartIcePack = false;
            changeState(ContentStates::TEST_B_4);
        }
    }
}

// Moves one end of the After meter in step with the reaction: the maximum rises for the hot pack,
// the minimum moves for the ice pack, and the other label stays. With a maximum of 20 before and
// 50 after, a reaction halfway through shows 35. The clamp keeps the label within the two given
// temperatures even when the last step overshoots.
void Logic::followMeter(bool isHot, float value) {
    const float t = std::clamp((value - ComponentInit::DEFAULT_EFFECT_VALUE) /
                                   (ComponentInit::MAX_EFFECT_VALUE - ComponentInit::DEFAULT_EFFECT_VALUE),
                               0.0f, 1.0f);
    if (isHot) {
        UI_Canvas_HotPack::Instance()->UI_ThermoMeter_After->SetMax(beforeHotpack.max +
                                                                    (afterHotpack.max - beforeHotpack.max) * t);
    } else {
        UI_Canvas_IcePack::Instance()->UI_ThermoMeter_After->SetMin(beforeIcepack.min +
                                                                    (afterIcepack.min - beforeIcepack.min) * t);
    }
}

// The reaction starts at once, while the punch is still on view; 0.6 s later the punch disappears
// and its sound plays. The timer is created for this component because its callback uses this.
void Logic::StartIcePack() {
    ice_Punch->show();
    isStartIcePack = true;
    punchStream = TimerStream::Create(Ref<Component>(*this));
    punchStream->Add(0.6f, [this](int) {
        ice_Punch->hide();
        play("Sound_EF_Punch");
    });
    punchStream->Start();
}

// Besides dimming the lights, this puts hotValue back to its starting level. physicsStep only ever
// adds to it, so TEST_A_1 calls this on every entry, including a retry.
void Logic::Reset_HotPackLight() {
    hotValue = ComponentInit::DEFAULT_EFFECT_VALUE;
    HotPack_After_HandLight->intensity = 0;
    HotPack_After_MixedLight->intensity = 0.5f;
    HotPack_After_HotLight->intensity = 0;
}

// Each light has its own ceiling and no lower limit. When physicsStep passes 1.4 three times, hand
// and hot get 1.4 and mixed stops at 1.3.
void Logic::Set_HotPackLight(float hand, float mixed, float hot) {
    HotPack_After_HandLight->intensity = std::min(hand, 1.5f);
    HotPack_After_MixedLight->intensity = std::min(mixed, 1.3f);
    HotPack_After_HotLight->intensity = std::min(hot, 1.5f);
}

// The one route by which buttons, timers and physicsStep move the experiment on. It needs
// Logic::start to have created the machine.
void changeState(ContentStates state) { logic().StateMachine()->ChangeState(state); }

// The states

namespace {

class INTRO_01 : public State {
    void Enter() override {
        logInfo("*** [ STATE ] INTRO_01");
        wiring().GazePointerVisible(false);
        const auto intro = UI_Canvas_Intro::Instance();
        intro->UI_Title->show();
        Btn_Start = buttonAt(intro->UI_Title, "Btn_Start");
        onClick(Btn_Start, [] { changeState(ContentStates::MODE_SELECT); });
    }
    void Exit() override {
        UI_Canvas_Intro::Instance()->UI_Title->hide();
        // Removes every listener on the button, not just this state's, so coming back to the state
        // adds exactly one again.
        Btn_Start->onClick.clear();
    }

    Ref<Button> Btn_Start;
};

// Both modes lead to MAIN_01. The first goes there directly; the second turns on HMD mode and
// leaves the change to the callback it gives to SetPlayerHDM.
class MODE_SELECT : public State {
public:
    void GoToNextState() { changeState(ContentStates::MAIN_01); }

private:
    void Enter() override {
        logInfo("*** [ STATE ] MODE_SELECT");
        wiring().GazePointerVisible(false);
        const auto intro = UI_Canvas_Intro::Instance();
        intro->UI_Mode->show();
        Btn_Mode1 = buttonAt(intro->UI_Mode, "Btn_Mode1");
        Btn_Mode2 = buttonAt(intro->UI_Mode, "Btn_Mode2");
        onClick(Btn_Mode1, [] {
            // The intro's Exit runs the wiring's InitComponent, so it has to come before MAIN_01,
            // whose Enter uses the cameras and effects.
            UI_Canvas_Intro::Instance()->Exit();
            changeState(ContentStates::MAIN_01);
        });
        onClick(Btn_Mode2, {this, [this] {
                                wiring().SetModeHMD(true);
                                UI_Canvas_Intro::Instance()->Exit();
                                wiring().SetPlayerHDM({this, [this] { GoToNextState(); }});
                            }});
    }
    void Exit() override {
        const auto intro = UI_Canvas_Intro::Instance();
        intro->UI_Title->hide();
        intro->UI_Mode->hide();
        Btn_Mode1->onClick.clear();
        Btn_Mode2->onClick.clear();
    }

    Ref<Button> Btn_Mode1, Btn_Mode2;
};

class MAIN_01 : public State {
    void Enter() override {
        switchCamera(0);
        wiring().GazePointerVisible(true);
        mainPanel().UI_SubjectSelect->show();
        play("Sound_01_21_MAIN_01");
        wiring().RestEffects();
        // Hides the two hand models only; the inside models are hidden by the inside states when
        // they exit.
        models().ShowModel(Models::ModelType::All, false);
        const Ref<Node> panel = mainPanel().UI_SubjectSelect;
        hotPackToggle = gazeButtonAt(panel, "Toggle_Group/Btn_Select_1");
        icePackToggle = gazeButtonAt(panel, "Toggle_Group/Btn_Select_2");
        startExperiment = gazeButtonAt(panel, "Btn_StartExperiment");
        // These listeners are added with this as their owner, so Exit can take away just them with
        // removeAll(this). They bypass onClick and therefore play the click sound themselves.
        hotPackToggle->onClick.add({this, [] {
                                        play(ButtonClickSoundExtension::ButtonClickSoundClipName);
                                        logic().selectedModel = Models::ModelType::Hand;
                                        changeState(ContentStates::TEST_A_1);
                                    }});
        icePackToggle->onClick.add({this, [] {
                                        play(ButtonClickSoundExtension::ButtonClickSoundClipName);
                                        logic().selectedModel = Models::ModelType::IcePack;
                                        changeState(ContentStates::TEST_B_1);
                                    }});
    }
    void Exit() override {
        hotPackToggle->onClick.removeAll(this);
        icePackToggle->onClick.removeAll(this);
        mainPanel().UI_SubjectSelect->hide();
    }

    Ref<Button> hotPackToggle, icePackToggle, startExperiment;
};

/// A pack's start panel in the main view.
class StartState : public State {
protected:
    void enter(bool isHot) {
        switchCamera(0);
        const auto main = &mainPanel();
        if (isHot) {
            play("Sound_02_21_TEST_A_1");
            logic().Reset_HotPackLight();
            // Hiding comes before showing, as it would otherwise switch off the hand just shown.
            // L_Hand is a child with its own active flag, which the close view turns off, so it
            // needs its own show().
            models().ShowModel(Models::ModelType::All, false);
            models().Hand->show();
            models().L_Hand->show();
        } else {
            play("Sound_NA_TEST_B_1");
            models().Hand_Ice->show();
            models().L_Hand_Ice->show();
            logic().Reset_IcePackLight();
            models().ShowModel(Models::ModelType::All, false);
            // Shown again because the call above has just hidden it. That call switches only the
            // parent, so the left hand's own flag, set earlier, still holds.
            models().Hand_Ice->show();
        }
        main->ShowBottomButton(MainButtons::All, false);
        main->ShowBottomButton(MainButtons::Close, true);
        // Offers the other pack's button: the ice pack while in the hot experiment and the
        // reverse. Both buttons lead back to MAIN_01, not straight into the other experiment.
        main->ShowBottomButton(isHot ? MainButtons::IcePack : MainButtons::HotPack, true);
        startPanel = isHot ? main->UI_HotPackStart : main->UI_IcePackStart;
        startPanel->show();
        Btn_On = gazeButtonAt(startPanel, "Btn_On");
        onClick(Btn_On, [isHot] { changeState(isHot ? ContentStates::TEST_A_2 : ContentStates::TEST_B_2); });
    }
    void Exit() override {
        mainPanel().ShowBottomButton(MainButtons::All, false);
        startPanel->hide();
        Btn_On->onClick.clear();
        stopSound();
    }

    Ref<Node> startPanel;
    Ref<Button> Btn_On;
};

class TEST_A_1 : public StartState {
    void Enter() override { enter(true); }
};

class TEST_B_1 : public StartState {
    void Enter() override { enter(false); }
};

/// The close view of a pack, its prompt and its meters, for 3.5 s.
class CloseViewState : public State {
protected:
    void enter(bool isHot) {
        subPanel().ShowBottomButton(SubButtons::Close, false);
        switchCamera(isHot ? 2 : 3);
        play(isHot ? "Sound_03_21_TEST_A_2" : "Sound_NA_TEST_B_2");
        // The two canvases are different types, so both branches are cast to their common base to
        // give the conditional one type.
        PackPanel& panel = isHot ? static_cast<PackPanel&>(*UI_Canvas_HotPack::Instance())
                                 : static_cast<PackPanel&>(*UI_Canvas_IcePack::Instance());
        prompt =
            isHot ? UI_Canvas_HotPack::Instance()->UI_HotPackShake : UI_Canvas_IcePack::Instance()->UI_IcePackShake;
        prompt->show();
        panel.ShowThermoMeter(ThermoMeterType::After, true);
        const TempValue before = isHot ? logic().beforeHotpack : logic().beforeIcepack;
        // The After meter begins with the before values, since nothing has reacted yet;
        // followMeter moves it from there. The Before meter is filled as well, but only After is
        // switched on here.
        panel.UI_ThermoMeter_After->SetMaxMin(before.min, before.max, false);
        panel.UI_ThermoMeter_Before->SetMaxMin(before.min, before.max, true);
        (isHot ? models().L_Hand : models().L_Hand_Ice)->hide();
        shakeStream = TimerStream::Create(Logic::Instance());
        shakeStream->Add(3.5f,
                         [isHot](int) { changeState(isHot ? ContentStates::TEST_A_3 : ContentStates::TEST_B_3); });
        shakeStream->Start();
    }
    void Exit() override {
        // Stopping the timer keeps it from forcing its state change later if this state is left
        // before the 3.5 s are up.
        shakeStream->Stop();
        stopSound();
        prompt->hide();
        Acceleromneter::Instance()->OnShake.clear();
    }

    Ref<Node> prompt;
    Shared<TimerStream> shakeStream;
};

class TEST_A_2 : public CloseViewState {
    void Enter() override { enter(true); }
};

class TEST_B_2 : public CloseViewState {
    void Enter() override { enter(false); }
};

// Waits for shakes and starts the hot reaction on the third. The state then stays current while
// physicsStep raises the heat, and physicsStep makes the change to TEST_A_4.
class TEST_A_3 : public State {
    void Enter() override {
        shakeCount = 0;
        Acceleromneter::Instance()->OnShake.add({this, [this] {
                                                     // The first and second shake return here with counts
                                                     // of 1 and 2; the third makes it 3 and goes on.
                                                     if (++shakeCount <= 2) return;
                                                     logic().StartHotPack();
                                                     // Without this, further shakes during the reaction
                                                     // would call StartHotPack again.
                                                     Acceleromneter::Instance()->OnShake.clear();
                                                 }});
    }
    void Exit() override {
        UI_Canvas_HotPack::Instance()->UI_HotPackShake->hide();
        Acceleromneter::Instance()->OnShake.clear();
    }

    int shakeCount = 0;
};

// Only reveals the ice button. Its listener, added once in InitBottomButton, starts the reaction,
// and physicsStep moves on to TEST_B_4.
class TEST_B_3 : public State {
    void Enter() override {
        wiring().GazePointerVisible(true);
        subPanel().Btn_IceSelect->node().show();
    }
    void Exit() override {
        UI_Canvas_IcePack::Instance()->UI_IcePackShake->hide();
        subPanel().Btn_IceSelect->node().hide();
    }
};

/// The reaction has ended: after a second, the prompt to check the change.
class CheckState : public State {
protected:
    void enter(bool isHot) {
        // Looked up now, not in the timer, because Exit uses the button whether or not the second
        // has passed.
        CheckChangedOK = gazeButtonAt(subPanel().UI_CheckChanged, "Btn_On");
        stream = TimerStream::Create(Logic::Instance());
        stream->Add(1, [this, isHot](int) {
            play("Sound_04_21_TEST_A_4");
            subPanel().ShowBottomButton(SubButtons::Close, true);
            if (isHot) {
                // Writes the final temperature outright. The ramp ends by step count, so this
                // label doesn't depend on where its last step landed.
                mainPanel().UI_ThermoMeter_After->SetMax(logic().afterHotpack.max);
            } else {
                mainPanel().UI_ThermoMeter_After->SetMin(logic().afterIcepack.min);
            }
            subPanel().UI_CheckChanged->show();
            wiring().GazePointerVisible(true);
            onClick(CheckChangedOK,
                    [isHot] { changeState(isHot ? ContentStates::TEST_A_5 : ContentStates::TEST_B_5); });
        });
        stream->Start();
    }
    void Exit() override {
        CheckChangedOK->onClick.clear();
        subPanel().UI_CheckChanged->hide();
    }

    Ref<Button> CheckChangedOK;
    Shared<TimerStream> stream;
};

class TEST_A_4 : public CheckState {
    void Enter() override { enter(true); }
};

class TEST_B_4 : public CheckState {
    void Enter() override { enter(false); }
};

PackPanel& packPanel(bool isHot) {
    if (isHot) return *UI_Canvas_HotPack::Instance();
    return *UI_Canvas_IcePack::Instance();
}

// The effects go back to rest before the start state is entered. That state resets lights and
// models itself.
void retryTo(ContentStates start) {
    wiring().RestEffects();
    changeState(start);
}

/// Before and after, side by side.
class CompareState : public State {
protected:
    void enter(bool isHot) {
        // Variant 0 brings up Btn_Other1 and variant 1 Btn_Other2, the button that leads back to
        // the subject menu.
        const int variant = isHot ? 0 : 1;
        wiring().GazePointerVisible(true);
        subPanel().ShowBottomButton(SubButtons::All, true, variant);
        PackPanel& panel = packPanel(isHot);
        panel.ShowThermoMeter(ThermoMeterType::All, true);
        (isHot ? models().L_Hand : models().L_Hand_Ice)->show();
        const TempValue before = isHot ? logic().beforeHotpack : logic().beforeIcepack;
        const TempValue after = isHot ? logic().afterHotpack : logic().afterIcepack;
        panel.UI_ThermoMeter_Before->SetMaxMin(before.min, before.max);
        panel.UI_ThermoMeter_After->SetMaxMin(after.min, after.max);
        onClick(subPanel().Btn_Retry, [isHot] { retryTo(isHot ? ContentStates::TEST_A_1 : ContentStates::TEST_B_1); });
        onClick(subPanel().Btn_InSide,
                [isHot] { changeState(isHot ? ContentStates::TEST_A_6 : ContentStates::TEST_B_6); });
        // Kept for Exit, which takes no argument. The parameter hides the member of the same name,
        // so this-> is needed; the button callbacks above hold their own copy.
        this->isHot = isHot;
    }
    void Exit() override {
        subPanel().ShowBottomButton(SubButtons::All, false, isHot ? 0 : 1);
        packPanel(isHot).ShowThermoMeter(ThermoMeterType::All, false);
        subPanel().Btn_Retry->onClick.clear();
        subPanel().Btn_InSide->onClick.clear();
        if (isHot) {
            models().Hand->hide();
            models().L_Hand->hide();
        } else {
            models().L_Hand->hide();
            models().L_Hand_Ice->hide();
        }
    }

    bool isHot = true;
};

class TEST_A_5 : public CompareState {
    void Enter() override { enter(true); }
};

class TEST_B_5 : public CompareState {
    void Enter() override { enter(false); }
};

/// Inside the pack, with its result.
class InsideState : public State {
protected:
    void enter(bool isHot) {
        this->isHot = isHot;
        switchCamera(1);
        wiring().GazePointerVisible(true);
        subPanel().ShowBottomButton(SubButtons::Retry, true, isHot ? 0 : 1);
        packPanel(isHot).ShowThermoMeter(ThermoMeterType::All, true);
        const auto inside = UI_Canvas_InSide::Instance();
        if (isHot) {
            inside->ShowResultHot(true);
            models().Hand_Hot_InSide->show();
            play("Sound_NA_HotResult");
        } else {
            inside->ShowResultIce(true);
            // Goes through ShowModel because that also hides Hand_Ice, which CompareState leaves
            // on when it exits.
            models().ShowModel(Models::ModelType::Ice_InSide, true);
            play("Sound_NA_IceResult");
        }
        onClick(subPanel().Btn_Retry, [isHot] { retryTo(isHot ? ContentStates::TEST_A_1 : ContentStates::TEST_B_1); });
    }
    void Exit() override {
        // Hiding with All covers everything this state showed: Retry and both other-pack buttons.
        subPanel().ShowBottomButton(SubButtons::All, false, isHot ? 0 : 1);
        packPanel(isHot).ShowThermoMeter(ThermoMeterType::All, false);
        subPanel().Btn_Retry->onClick.clear();
        const auto inside = UI_Canvas_InSide::Instance();
        if (isHot) {
            models().Hand_Hot_InSide->hide();
            inside->ShowResultHot(false);
        } else {
            models().ShowModel(Models::ModelType::Ice_InSide, false);
            inside->ShowResultIce(false);
        }
        stopSound();
    }

    bool isHot = true;
};

class TEST_A_6 : public InsideState {
    void Enter() override { enter(true); }
};

class TEST_B_6 : public InsideState {
    void Enter() override { enter(false); }
};

}  // namespace

// Names the concrete states only. StartState, CloseViewState, CheckState, CompareState and
// InsideState stay out, as their enter(bool) needs the choice of pack that the A and B classes
// make.
VQ_STATES(INTRO_01, MODE_SELECT, MAIN_01, TEST_A_1, TEST_A_2, TEST_A_3, TEST_A_4, TEST_A_5, TEST_A_6, TEST_B_1,
          TEST_B_2, TEST_B_3, TEST_B_4, TEST_B_5, TEST_B_6)

// The panels and models

void SetActiveIfActiveChildren(Ref<Node> container) {
    if (!container) return;
    bool any = false;
    for (const Ref<Node> child : container->children()) any = any || child->active();
    container->setActive(any);
}

// Takes the minimum first, despite the order in the name. The title is optional, but if present
// its visibility is set on every call.
void ThermoMeter::SetMaxMin(float min, float max, bool showTitle) {
    if (const Ref<Node> title = node().find("Txt_Title")) title->setActive(showTitle);
    SetMin(min);
    SetMax(max);
}

void ThermoMeter::SetMin(float value) { setLabel(Ref<Node>(node()), "Txt_Min", value); }
void ThermoMeter::SetMax(float value) { setLabel(Ref<Node>(node()), "Txt_Max", value); }

// The left hand has the same name under both hands, so the full path is what tells the two apart.
void Models::wake() {
    Hand = node().find("Hand");
    L_Hand = node().find("Hand/L_Hand");
    Hand_Ice = node().find("Hand_Ice");
    L_Hand_Ice = node().find("Hand_Ice/L_Hand");
    Hand_Hot_InSide = node().find("Hand_Hot_InSide");
    Hand_Ice_InSide = node().find("Hand_Ice_InSide");
}

void Models::ShowModel(ModelType type, bool show) {
    switch (type) {
        case ModelType::All:
            Hand->setActive(show);
            Hand_Ice->setActive(show);
            break;
        case ModelType::Hand: Hand->setActive(show); break;
        case ModelType::IcePack: Hand_Ice->setActive(show); break;
        case ModelType::Hot_InSide: Hand_Hot_InSide->setActive(show); break;
        case ModelType::Ice_InSide:
            // The outer ice hand is hidden whether the inside one is being shown or hidden, so
            // leaving the inside view doesn't bring it back.
            Hand_Ice->hide();
            Hand_Ice_InSide->setActive(show);
            break;
    }
}

void UI_Canvas_Intro::wake() {
    UI_Title = node().find("UI_Title");
    UI_Mode = node().find("UI_Mode");
}

void UI_Canvas_Intro::start() { wiring().GazePointerVisible(false); }

void UI_Canvas_Intro::Exit() {
    wiring().InitComponent();
    wiring().StopEventSystem();
    node().hide();
}

// The meters must be found before the last call, which uses both. They start hidden until a state
// asks for them.
void PackPanel::lookUpMeters() {
    UI_ThermoMeter_Before = meterAt(node(), "UI_ThermoMeter/Before_ThermoMeter");
    UI_ThermoMeter_After = meterAt(node(), "UI_ThermoMeter/After_ThermoMeter");
    ShowThermoMeter(ThermoMeterType::All, false);
}

void PackPanel::ShowThermoMeter(ThermoMeterType type, bool show) {
    switch (type) {
        // Before shares this branch with All, so asking for the Before meter switches both; only
        // After can be switched alone.
        case ThermoMeterType::All:
        case ThermoMeterType::Before:
            UI_ThermoMeter_Before->node().setActive(show);
            UI_ThermoMeter_After->node().setActive(show);
            break;
        case ThermoMeterType::After: UI_ThermoMeter_After->node().setActive(show); break;
    }
}

void UI_Canvas::wake() {
    UI_Title = node().find("UI_Title");
    UI_SubjectSelect = node().find("UI_SubjectSelect");
    UI_HotPackStart = node().find("UI_HotPackStart");
    UI_HotPackShake = node().find("UI_HotPackShake");
    UI_CheckChanged = node().find("UI_CheckChanged");
    lookUpMeters();
    UI_IcePackStart = node().find("UI_IcePackStart");
    UI_IcePackShake = node().find("UI_IcePackShake");
    const Ref<Node> self = Ref<Node>(node());
    Btn_Close = gazeButtonAt(self, "Btn_Close");
    Btn_Retry = gazeButtonAt(self, "UI_BottomBututon_Group/LeftButton_Group/Btn_Retry");
    Btn_HotPack = gazeButtonAt(self, "UI_BottomBututon_Group/CenterButton_Group/Btn_HotPack");
    Btn_IcePack = gazeButtonAt(self, "UI_BottomBututon_Group/CenterButton_Group/Btn_IcePack");
    Btn_BeforeAndAfter = gazeButtonAt(self, "UI_BottomBututon_Group/RightButton_Group/Btn_Before");
    // The catalogue's markers, as they stand now.
    _checkObj_OnHollinPlay = findNode("OnHollinPlay");
    _checkObj_OnKessaPlay = findNode("OnKessaPlay");
}

// Meant to run once after wake has found the buttons: listeners are added without clearing earlier
// ones, and no state removes these.
void UI_Canvas::InitClosePanel() {
    onClick(Btn_Close, {this, [this] { ApplicationExit(); }});
    onClick(Btn_HotPack, [] { changeState(ContentStates::MAIN_01); });
    onClick(Btn_IcePack, [] { changeState(ContentStates::MAIN_01); });
}

// Hides button groups and the meter area when they have nothing to show. The three inner groups
// come before their parent, because the parent's result depends on whether they ended up active.
void UI_Canvas::lateUpdate() {
    SetActiveIfActiveChildren(node().find("UI_ThermoMeter"));
    for (const char* group : {"UI_BottomBututon_Group/LeftButton_Group", "UI_BottomBututon_Group/CenterButton_Group",
                              "UI_BottomBututon_Group/RightButton_Group", "UI_BottomBututon_Group"}) {
        SetActiveIfActiveChildren(node().find(group));
    }
}

void UI_Canvas::ShowBottomButton(BottomButtonType type, bool show) {
    switch (type) {
        case BottomButtonType::All:
            for (const Ref<Button>& button : {Btn_Close, Btn_Retry, Btn_HotPack, Btn_IcePack})
                button->node().setActive(show);
            break;
        case BottomButtonType::Close: Btn_Close->node().setActive(show); break;
        case BottomButtonType::Retry: Btn_Retry->node().setActive(show); break;
        case BottomButtonType::HotPack: Btn_HotPack->node().setActive(show); break;
        case BottomButtonType::IcePack: Btn_IcePack->node().setActive(show); break;
        case BottomButtonType::BeforeAndAfter: break;
    }
}

// Quits the application unless the OnKessaPlay marker was found and OnHollinPlay was not. In that
// one case it plays the transition, if the scene has one, and leaves the lesson. With both
// markers, or with neither, it quits.
void UI_Canvas::ApplicationExit() {
    const auto textOf = [](const Ref<Node>& marker) { return marker ? marker->name() : String(); };
    logInfo("*** [Exit] OnHollinPlay : " + textOf(_checkObj_OnHollinPlay));
    logInfo("*** [Exit] OnKessaPlay : " + textOf(_checkObj_OnKessaPlay));
    if (_checkObj_OnHollinPlay || !_checkObj_OnKessaPlay) return Application::quit();
    // Set before play so that the transition already has it when it starts.
    ArTransition::fullScreen = true;
    if (const Ref<ArTransition> transition = findComponent<ArTransition>()) transition->play(false);
    leaveLesson(true);
}

void UI_Canvas_Sub::wake() {
    UI_CheckChanged = node().find("UI_CheckChanged");
    UI_BottomBututon_Group = node().find("UI_BottomBututon_Group");
    const Ref<Node> self = Ref<Node>(node());
    Btn_Close = gazeButtonAt(self, "Btn_Close");
    Btn_Retry = gazeButtonAt(self, "Btn_Retry");
    Btn_Other1 = gazeButtonAt(self, "Btn_Other1");
    Btn_Other2 = gazeButtonAt(self, "Btn_Other2");
    Btn_InSide = gazeButtonAt(self, "Btn_InSide");
    Btn_IceSelect = gazeButtonAt(self, "Btn_IceSelect");
    // The layout's own position and scale are read before PlaceClose can alter them; they are what
    // it restores for the room camera.
    closeFar = Btn_Close->node().get<UiRect>()->anchoredPosition();
    closeFarScale = Btn_Close->node().localScale();
}

void UI_Canvas_Sub::PlaceClose(bool near) {
    Btn_Close->node().get<UiRect>()->setAnchoredPosition(near ? Vec2(0, 170) : closeFar);
    Btn_Close->node().setLocalScale(near ? Vec3(1, 1, 1) : closeFarScale);
}

void UI_Canvas_Sub::InitBottomButton() {
    onClick(Btn_Close, [] { Application::quit(); });
    onClick(Btn_Other1, [] { changeState(ContentStates::MAIN_01); });
    onClick(Btn_Other2, [] { changeState(ContentStates::MAIN_01); });
    // Hiding the button first means a second press can't start the reaction twice. It is added
    // without onClick, so it makes no click sound, and StartIcePack plays the punch instead.
    Btn_IceSelect->onClick.add({this, [this] {
                                    Btn_IceSelect->node().hide();
                                    logic().StartIcePack();
                                }});
}

void UI_Canvas_Sub::ShowBottomButton(BottomButtonType type, bool show, int variant) {
    logInfo("*** [ UI_Canvas_Sub ] ShowBottomButton : " + std::to_string(int(type)) + " : " +
            (show ? "True" : "False") + " : " + std::to_string(variant));
    // Showing picks one button by variant, but hiding turns both off, so the caller's variant
    // doesn't matter then.
    const auto otherPack = [&] {
        if (show) {
            (variant == 0 ? Btn_Other1 : Btn_Other2)->node().show();
        } else {
            Btn_Other1->node().hide();
            Btn_Other2->node().hide();
        }
    };
    switch (type) {
        case BottomButtonType::All:
            Btn_Retry->node().setActive(show);
            Btn_InSide->node().setActive(show);
            otherPack();
            break;
        case BottomButtonType::Retry:
            // Retry always removes the inside button, even when shown. ShowBottomButton(Retry,
            // true, 1) leaves Retry and Btn_Other2 on and Btn_InSide off, which suits a view that
            // is already inside.
            Btn_InSide->node().hide();
            Btn_Retry->node().setActive(show);
            otherPack();
            break;
        case BottomButtonType::Close: Btn_Close->node().setActive(show); break;
    }
}

void UI_Canvas_InSide::wake() {
    UI_Result_Hot = node().find("UI_Result_Hot");
    UI_Result_Ice = node().find("UI_Result_Ice");
}

}  // namespace vq::app::m231001070

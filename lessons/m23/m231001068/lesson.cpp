/*
 * Runs a lesson in which a pupil weighs, heats and reweighs three metals at three masses each.
 * Picture cards lead through the states: the start card opens the choice of metal, a metal's card
 * opens its masses, and a mass button enters that metal's run. Inside a run the canvas drives the
 * steps through a chain of buttons, timers and the heating animation, while the models show the
 * apparatus and the reading. The logic object holds the shared progress, which the choice state
 * reads on entry, so it must be updated before the state changes. After nine cleared runs the
 * results lead to a reset and a new round.
 */
#include "lessons/m23/m231001068/lesson.h"

namespace vq::app::m231001068 {

namespace {

using Bind = grade3_kit::ButtonClickSoundExtension;
using Sound = grade3_kit::SoundManager;
using state_lesson::Timer;
using Metal = UI_Canvas::MISSION_IDX;

void play(const String& clipName) { Sound::Play(clipName); }

/// The object at `path` below the panel; each name of the path may lie deeper, as in a row of buttons.
Ref<Node> reach(const Ref<Node>& panel, StringView path) {
    // A direct child is preferred and the whole subtree is searched only when there is none, so
    // "Img_BG/Btn_Yes" still resolves if the button sits inside an extra layout row. With
    // duplicate names further down, the result depends on the search order of the tree.
    Ref<Node> at = panel;
    while (at && !path.empty()) {
        const size_t slash = path.find('/');
        const StringView name = path.substr(0, slash);
        const Ref<Node> child = at->find(name);
        at = child ? child : at->findDescendant(name);
        path = slash == StringView::npos ? StringView() : path.substr(slash + 1);
    }
    if (!at) fail(formatText("{0} has no {1}", panel->name(), path));
    return at;
}

Ref<Button> buttonAt(const Ref<Node>& panel, StringView path) { return reach(panel, path)->get<Button>(); }
Ref<Text> textAt(const Ref<Node>& panel, StringView path) { return reach(panel, path)->get<Text>(); }

// Prints the value as it is, which suits the masses typed into the table. Differences of two
// masses go through oneDecimal instead, because float subtraction leaves a small error in them.
String grams(float value) { return toText(value) + "g"; }
String oneDecimal(float value) { return formatText("{0:F1}", value); }

Ref<UI_Canvas> canvas() { return UI_Canvas::Instance(); }
Ref<Models> models() { return Models::Instance(); }
ContentStates currentState() { return Logic::Instance()->StateMachine()->CurrentState(); }

/// What differs between the three metals.
struct MetalData {
    // Index k means the same mass in all the three-element arrays of an entry: the k-th button's
    // label, the sample's mass, its mass after heating and its narration. For iron, k = 0 gives
    // 1.3 g before and 1.7 g after, a gain of 0.4 g.
    const char* masses[3];
    float gramList[3], resultList[3];
    const char* resultName;   ///< opens the run's result text
    const char* tableName;    ///< in the results table
    const char* recordName;   ///< in the record list
    const char* sampleLabel;  ///< of the put-in button
    const char* containerNarration;
    // This is the printed reading of the empty container, while the scale takes its number from
    // the WEIGHT constants of the models. The two are kept separately, so a changed container
    // weight has to be changed in both places.
    const char* containerText;
    const char* massNarrations[3];
    // Seconds between putting in the sample and the heating view. It leaves time for the narration
    // of the mass before the fire narration starts.
    float sampleDelay;
    const char* fireNarration;
};

// The entries stand in the order of the metal enumeration, since dataOf uses the enumerator's
// number as the index. The gains, 0.4 to 1.2 g for iron and 0.8 to 2.4 g for the other two, must
// each have a clip in PlayGramSound to be spoken.
const MetalData metals[] = {
    {{"1.3g", "2.6g", "3.9g"},
     {1.3f, 2.6f, 3.9f},
     {1.7f, 3.4f, 5.1f},
     "강철솜 ",
     "강철솜",
     "강철솜",
     "시료 넣기",
     "Sound_NA_BeakerSample",
     "55.2g",
     {"Sound_NA_Iron_13g", "Sound_NA_Iron_26g", "Sound_NA_Iron_39g"},
     3,
     "Sound_NA_Fire_Iron"},
    {{"1.2g", "2.4g", "3.6g"},
     {1.2f, 2.4f, 3.6f},
     {2.0f, 4.0f, 6.0f},
     "마그네슘 리본 ",
     "마그네슘 리본",
     "마그네슘 리본",
     "시료 준비",
     "Sound_NA_MagnesiumSample",
     "159.0g",
     {"Sound_NA_Magnesium_12g", "Sound_NA_Magnesium_24g", "Sound_NA_Magnesium_36g"},
     4.1f,
     "Sound_NA_Fire_Magnesium"},
    {{"2.9g", "5.8g", "8.7g"},
     {2.9f, 5.8f, 8.7f},
     {3.7f, 7.4f, 11.1f},
     "구리 가루 ",
     "구리 가루",
     "구리가루",
     "시료 넣기",
     "Sound_NA_DoganiSample",
     "12.8g",
     {"Sound_NA_Guri_29g", "Sound_NA_Guri_58g", "Sound_NA_Guri_87g"},
     3,
     "Sound_NA_Fire_Guri"},
};

// The metal must be one of the three enumerators. The Metal(-1) that OnTracked uses for an unknown
// card would index before the array.
const MetalData& dataOf(Metal metal) { return metals[int(metal)]; }

}  // namespace

void changeState(ContentStates state) { Logic::Instance()->StateMachine()->ChangeState(state); }

// The logic object

bool& Logic::clearFlag(int metal, int mass) {
    // Maps two zero-based indices onto the nine separate flags, so that loops can reach them. It
    // returns a reference, which lets callers both test a flag and assign it: clearFlag(1, 2) is
    // IsClearMission2_3, the third mass of magnesium. Neither index is checked.
    bool* const flags[3][3] = {{&IsClearMission1_1, &IsClearMission1_2, &IsClearMission1_3},
                               {&IsClearMission2_1, &IsClearMission2_2, &IsClearMission2_3},
                               {&IsClearMission3_1, &IsClearMission3_2, &IsClearMission3_3}};
    return *flags[metal][mass];
}

bool Logic::IsClearAllMission() const {
    return IsClearMission1_1 && IsClearMission1_2 && IsClearMission1_3 && IsClearMission2_1 && IsClearMission2_2 &&
           IsClearMission2_3 && IsClearMission3_1 && IsClearMission3_2 && IsClearMission3_3;
}

void Logic::ResetMission() {
    logInfo("*** [ Logic ] ResetMission");
    // The count starts from 1, not 0, because it is printed as the number of the run and
    // AddTestList subtracts 1 to pick a picture.
    MissionCount = 1;
    for (int metal = 0; metal < 3; ++metal) {
        for (int mass = 0; mass < 3; ++mass) clearFlag(metal, mass) = false;
    }
    // Without this, entering the choice state after a reset could go straight to the masses of the
    // last metal, since ResetButton makes the first mass selectable again.
    IsRunIron = IsRunMagnesium = IsRunGuri = false;
    canvas()->ResetButton();
    // The rows are the clones made by AddTestList. The template they are copied from lies outside
    // this container, so it survives for the next round.
    if (const Ref<Node> rows = canvas()->UI_MissionTestList->find("Img_BG/Scroll View/Viewport/Content")) {
        for (const Ref<Node>& row : rows->children()) row->destroy();
    }
}

// Places the camera by the current state as well as by the flag, so it must be called while the
// run's state is still current. For iron and magnesium, true is the close view of the heating and
// false the view of the scale. For copper it is the other way round: false moves from z 4.15 to
// 5.46 for the heating, and true restores the view set on entering the run.
void Logic::SetCameraPostion(bool isFire) {
    const Ref<Node> camera = Camera::main()->node();
    const ContentStates state = currentState();
    if (isFire) {
        if (state == ContentStates::MISSION_MAGNESIUM) {
            // Only the position changes here. The rotation can be left alone because the copper
            // run, which tilts the camera, resets it on exit.
            camera->setLocalPosition(Vec3(0, 0, 4));
        } else if (state == ContentStates::MISSION_GURI) {
            camera->setLocalPosition(Vec3(0, 4.84f, 4.15f));
            camera->setLocalRotation(Quat::euler(Vec3(41.045f, 0, 0)));
        } else {
            camera->setLocalPosition(Vec3(0, 0, 6));
            camera->setLocalRotation(Quat());
        }
    } else if (state == ContentStates::MISSION_GURI) {
        camera->setLocalPosition(Vec3(0, 4.84f, 5.46f));
        camera->setLocalRotation(Quat::euler(Vec3(41.045f, 0, 0)));
    } else {
        camera->setLocalPosition(Vec3());
    }
}

// Decides what a recognised card does in the current state. The start card counts only while the
// lesson waits for it, and a metal's card only while a metal is being chosen; in other states the
// sighting changes nothing in the lesson.
bool ImageTrackHandler::OnTracked(Ref<PictureTargetController> controller) {
    // Comes before all the checks, so the stage is anchored even on sighting a card that the
    // current state ignores.
    if (const auto stage = findComponent<grade3_kit::StandsInTheRoom>()) stage->Anchor();
    const String& name = controller->node().name();
    const ContentStates state = currentState();
    if (name == "Start") {
        if (state != ContentStates::MARKER) return true;
        changeState(ContentStates::SELECT_MISSION);
        return false;
    }
    const Metal metal = name == "Iron"        ? Metal::IRON
                        : name == "Magnesium" ? Metal::MAGNESIUM
                        : name == "Guri"      ? Metal::GURI
                                              : Metal(-1);
    // Has to come before the number is used as an index into the clear flags and the run flags.
    if (int(metal) < 0) return false;
    if (state != ContentStates::SELECT_MISSION) return true;
    const auto logic = Logic::Instance();
    const int index = int(metal);
    // A metal whose three masses are all done is not opened again. The pupil gets a notice
    // instead, and the run flags stay as they were.
    if (logic->clearFlag(index, 0) && logic->clearFlag(index, 1) && logic->clearFlag(index, 2)) {
        canvas()->UI_MaterialNoti->show();
        return true;
    }
    // A card held in view would otherwise choose its metal again each frame, restarting the narration.
    if (canvas()->shownMassPanel() == metal) return false;
    // A card shown while another metal's masses were still to be chosen takes the pupil to its own metal: the first
    // metal's flag would otherwise call its panel back after the run.
    bool* const runFlags[] = {&logic->IsRunIron, &logic->IsRunMagnesium, &logic->IsRunGuri};
    // Leaves exactly one run flag set. The choice state tests them in a fixed order, so a second
    // one left on could hide the metal chosen last.
    for (int other = 0; other < 3; ++other) *runFlags[other] = other == index;
    canvas()->UI_SelectPanel->hide();
    switch (metal) {
        case Metal::IRON: canvas()->SelectIron(); break;
        case Metal::MAGNESIUM: canvas()->SelectMagnesium(); break;
        case Metal::GURI: canvas()->SelectGuri(); break;
    }
    return false;
}

// The states

using State = state_machine::Kelt::Quorra::StateBase<ContentStates>;

class INTRO : public State {
    void Enter() override {
        canvas()->UI_Title->show();
        startButton = buttonAt(canvas()->UI_Title, "Btn_Start");
        Bind::AddListenerAndClickSound(startButton->onClick, [] { changeState(ContentStates::MARKER); });
    }
    void Exit() override {
        // Enter adds a listener each time, so it has to be removed here; otherwise a second visit
        // would run the change of state twice on one press.
        startButton->onClick.clear();
        canvas()->UI_Title->hide();
    }

    Ref<Button> startButton;
};

class MARKER : public State {
    void Enter() override {
        const auto ui = canvas();
        ui->Btn_ScreenCapture->node().show();
        ui->Btn_Close->node().show();
        ui->UI_NotificationPanel->show();
        play("Sound_NA_AR");
        Logic::Instance()->ImageTrackHandler->StartTracking();
    }
    void Update() override {}
    void Exit() override {
        // Narration and effects are combined as bits in one argument. The instruction to look for
        // the card is cut off here if the card is found before it ends.
        Sound::Stop(int(Sound::SoundType::Narration) | int(Sound::SoundType::Effect));
        Logic::Instance()->ImageTrackHandler->StopTracking();
        canvas()->UI_NotificationPanel->hide();
    }
};

class SELECT_MISSION : public State {
public:
    // The way into the choice by card: it shows the prompt and starts the tracker. The button for
    // the record list comes up only once the run count is past 1, so a fresh round starts without
    // it.
    void RunMarkerTracking() {
        canvas()->UI_SelectPanel->show();
        Logic::Instance()->ImageTrackHandler->StartTracking();
        if (Logic::Instance()->MissionCount > 1) canvas()->Btn_TestList->node().show();
    }

private:
    void Enter() override {
        const auto logic = Logic::Instance();
        logInfo("SELECT_MISSION : {0}", logic->MissionCount);
        play("Sound_NA_Material_AR");
        models()->ScaleObject->show();
        // Together with the next line this clears what the last run left behind, the reading, the
        // heated look and the sample, before another mass can be chosen.
        models()->SetGram(-1);
        models()->ResetFire();
        // Tells whether a metal still has a mass to offer, judged by its buttons. After the first
        // run of iron, for example, its second button is selectable, so the pupil goes straight
        // back to the masses without showing the card again.
        const auto resumes = [](bool isRunning, const Ref<Node>& panel) {
            if (!isRunning) return false;
            for (const char* name : {"Btn_1", "Btn_2", "Btn_3"}) {
                if (buttonAt(panel, name)->interactable) return true;
            }
            return false;
        };
        const auto ui = canvas();
        if (logic->IsRunIron) {
            if (resumes(true, ui->UI_SelectGram_Iron)) return ui->SelectIron();
        } else if (logic->IsRunMagnesium) {
            if (resumes(true, ui->UI_SelectGram_Magnesium)) return ui->SelectMagnesium();
        } else if (logic->IsRunGuri) {
            if (resumes(true, ui->UI_SelectGram_Guri)) return ui->SelectGuri();
        }
        // Reached when no metal is in progress, or when the one in progress has no selectable mass
        // left. On the early returns above, the tracker is not started.
        RunMarkerTracking();
    }
    void Update() override {}
    void Exit() override {
        canvas()->UI_SelectPanel->hide();
        Logic::Instance()->ImageTrackHandler->StopTracking();
        models()->ScaleObject->hide();
    }
};

/// One run of a metal; the canvas's step buttons play it.
class MissionState : public State {
protected:
    // Holds what differs between the three run states. The container and the button are pointers
    // to members, so each state can keep its entry as a compile-time constant and resolve it
    // against the live objects when it is entered.
    struct Look {
        const char* log;
        const char* narration;
        Ref<Node>(Models::* container);
        Ref<Button>(UI_Canvas::* measurement);
        const char* title;
        const char* toolName;
    };

    void enter(const Look& look) {
        logInfo(look.log);
        play(look.narration);
        const auto apparatus = models();
        const auto ui = canvas();
        apparatus->ScaleObject->show();
        apparatus->SetGram(-1);
        (apparatus.pointer()->*look.container)->show();
        (ui.pointer()->*look.measurement)->node().show();
        ui->UI_MissionTitle->show();
        textAt(ui->UI_MissionTitle, "Image/Text")->setText(look.title);
        ui->UI_ToolGram->show();
        textAt(ui->UI_ToolGram, "Image/Txt_Name")->setText(look.toolName);
        // All three metals share this panel, so the readings of the previous run are wiped before
        // the new container is weighed.
        textAt(ui->UI_ToolGram, "Image/Txt_Gram")->setText("0.0g");
        textAt(ui->UI_ToolGram, "Image/Txt_SiryoGram")->setText("0.0g");
        ui->Btn_TestList->node().show();
    }
    // Undoes what enter showed, except for the button of the record list, which stays available
    // between runs. The sample and the fire effects are left to ResetFire, which runs when the
    // choice state is entered.
    void exit(const Look& look) {
        const auto apparatus = models();
        const auto ui = canvas();
        apparatus->SetGram(-1);
        (apparatus.pointer()->*look.container)->hide();
        (ui.pointer()->*look.measurement)->node().hide();
        ui->UI_ToolGram->hide();
        ui->UI_MissionTitle->hide();
    }
};

class MISSION_IRON : public MissionState {
    static constexpr Look look{"*** [ MISSION_IRON ] Enter",      "Sound_NA_Beaker", &Models::Bowl_Beaker,
                               &UI_Canvas::Btn_BeakerMeasurement, "강철솜",          "빈 비커"};
    void Enter() override { enter(look); }
    void Exit() override { exit(look); }
};

class MISSION_MAGNESIUM : public MissionState {
    static constexpr Look look{"*** [ MISSION_MAGNESIUM ] Enter",   "Sound_NA_IronPlan", &Models::Bowl_IronPlan,
                               &UI_Canvas::Btn_IronPlanMeasurement, "마그네슘 리본",     "빈 강철판"};
    void Enter() override { enter(look); }
    void Exit() override { exit(look); }
};

class MISSION_GURI : public MissionState {
    static constexpr Look look{"*** [ MISSION_GURI ] Enter",      "Sound_NA_Dogani", &Models::Scale_Dogani,
                               &UI_Canvas::Btn_DoganiMeasurement, "구리가루",        "빈 도가니"};
    void Enter() override {
        enter(look);
        // The copper run looks down on the crucible from above, the same pose that
        // SetCameraPostion(true) gives in this state. The two sets of numbers have to stay equal,
        // or the view would jump between the weighing before heating and the one after.
        const Ref<Node> camera = Camera::main()->node();
        camera->setLocalPosition(Vec3(0, 4.84f, 4.15f));
        camera->setLocalRotation(Quat::euler(Vec3(41.045f, 0, 0)));
    }
    void Exit() override {
        exit(look);
        // Both position and rotation go back here, because the other states set at most one of
        // them on their way and would inherit the tilt.
        const Ref<Node> camera = Camera::main()->node();
        camera->setLocalPosition(Vec3());
        camera->setLocalRotation(Quat());
    }
};

VQ_STATES(INTRO, MARKER, SELECT_MISSION, MISSION_IRON, MISSION_MAGNESIUM, MISSION_GURI)

// The apparatus

void Models::wake() { TextGram = ElectronicGram->find("Gram")->get<Text3D>(); }

// A negative value means no reading: the display falls back to 0.0 and its object is neither shown
// nor hidden. Zero or more also shows the display and is printed with one decimal.
void Models::SetGram(float gram) {
    if (gram < 0) {
        TextGram->text = "0.0";
        return;
    }
    ElectronicGram->show();
    TextGram->text = oneDecimal(gram);
}

void Models::Start_IronFire() {
    play("Sound_NA_FireComplete");
    isStartFireIron = true;
}

void Models::Start_MagnesiumFire() {
    play("Sound_NA_FireComplete");
    isStartFireMagnesium = true;
    Effect_Magnesium1->show();
}

void Models::Start_GuriFire() {
    play("Sound_NA_FireComplete");
    isStartFireGuri = true;
    Effect_Guri->show();
}

void Models::ShowAlcoholObject() { show(AlcoholObject, Bowl_Dogani, Material_Guri_Alcohol); }
void Models::HideAlcoholObject() { hide(AlcoholObject, Bowl_Dogani, Material_Guri_Alcohol); }

// Brings all three metals back to their unheated state, whichever was used. It must run between
// two runs, because heat continues from the stored progress: a value left above 1 would end the
// next heating on its first step.
void Models::ResetFire() {
    isStartFireIron = isStartFireMagnesium = isStartFireGuri = false;
    fireAniValueIron = fireAniValueMagnesium = fireAniValueGuri = 0;
    // The copper has two renderers, one over the burner and one on the scale. Both are cleared,
    // since measureAfterHeating sets the second to its burnt look directly.
    for (const Ref<Renderer>& renderer : {Fire_Iron, Fire_Magnesium, Fire_Guri, Fire_Guri_Scale}) {
        renderer->material()->setFloat("_Ani", 0);
    }
    hide(Effect_Magnesium1, Effect_Guri, Bowl_Beaker, Bowl_Dogani, Material_Iron, Material_Magnesium,
         Material_Guri_Scale, Material_Guri_Alcohol, Scale_Dogani);
    // The end of the magnesium heating hides this and moves the strip, so both are put back for
    // the next mass. The strip's scale is not touched here, as putSample sets it for each mass.
    Material_Magnesium_Pinset->show();
    Material_Magnesium_Reborn->setLocalPosition(Vec3(0.662001f, 1.223f, 10.55f));
    Material_Magnesium_Reborn->setLocalRotation(Quat::euler(Vec3(-8.01f, -5.401f, 70.29501f)));
}

// Advances one heating by a fixed amount and returns true on the single step that completes it. At
// 0.005 a step, passing 1 takes about 200 steps. Clearing the flag at that moment keeps the
// caller's narration and timer from starting again on the following steps.
bool Models::heat(bool& isStarted, float& value, const Ref<Renderer>& renderer) {
    if (!isStarted) return false;
    value += 0.005f;
    renderer->material()->setFloat("_Ani", value);
    if (value <= 1) return false;
    isStarted = false;
    return true;
}

// Each metal has its own flag and progress, so a step costs nothing for those not being heated.
// The duration follows the number of physics steps, not the frame rate of the picture.
void Models::physicsStep() {
    if (heat(isStartFireIron, fireAniValueIron, Fire_Iron)) {
        play("Sound_NA_BeakerCombustionComplete");
        finished();
    }
    if (heat(isStartFireMagnesium, fireAniValueMagnesium, Fire_Magnesium)) {
        Effect_Magnesium1->hide();
        play("Sound_NA_MagnesiumCombustionComplete");
        Material_Magnesium_Pinset->hide();
        // Moves the burnt strip from the pose in which it was heated to the one in which it is
        // weighed. The reading follows later, when the pupil presses the measurement button.
        Material_Magnesium_Reborn->setLocalPosition(Vec3(-0.91f, -0.71f, 10.98f));
        Material_Magnesium_Reborn->setLocalRotation(Quat::euler(Vec3(-90.97199f, 83.282f, 104.316f)));
        finished();
    }
    if (heat(isStartFireGuri, fireAniValueGuri, Fire_Guri)) {
        play("Sound_NA_DoganiCombustionComplete");
        finished();
    }
}

void Models::finished() {
    // The button waits five seconds so that the narration of the finished heating can be heard
    // before the next step is offered.
    Timer::Instance()->StartTimer(5, [] { canvas()->Btn_Measurement->node().show(); });
}

// The canvas

void UI_Canvas::wake() {
    Bind::AddListenerAndClickSound(
        Btn_Close->onClick, {this, [this] {
                                 const Ref<Node> panel = node().find("UI_ExitPanel");
                                 panel->show();
                                 const Ref<Button> yes = buttonAt(panel, "Img_BG/Btn_Yes");
                                 const Ref<Button> no = buttonAt(panel, "Img_BG/Btn_No");
                                 // The listeners of both answers are added each time the panel
                                 // opens, which is why choosing no clears them again. Without
                                 // that, reopening the panel would stack another pair on top.
                                 Bind::AddListenerAndClickSound(yes->onClick, [] { grade3_kit::exitByMarkersNow(); });
                                 Bind::AddListenerAndClickSound(no->onClick, [panel, yes, no] {
                                     yes->onClick.clear();
                                     no->onClick.clear();
                                     panel->hide();
                                 });
                             }});
    Btn_ScreenCapture->onClick.add({this, [this] {
                                        // This listener is added directly and not through the
                                        // helper that brings the click sound, so the sound is
                                        // played by hand.
                                        play(Bind::ButtonClickSoundClipName);
                                        node().add<ScreenCaptureButton>()->PressBtnCapture();
                                    }});
    InitSelectGramButton();
    InitMissionButton();
    InitResultButton();
}

Ref<Node> UI_Canvas::gramPanel(MISSION_IDX metal) const {
    switch (metal) {
        case MISSION_IDX::IRON: return UI_SelectGram_Iron;
        case MISSION_IDX::MAGNESIUM: return UI_SelectGram_Magnesium;
        case MISSION_IDX::GURI: return UI_SelectGram_Guri;
    }
    return {};
}

// The visible panel itself is the record of which metal is being chosen. OnTracked compares the
// result with a card's metal, and the empty result equals none of them, so the card is then
// accepted.
std::optional<UI_Canvas::MISSION_IDX> UI_Canvas::shownMassPanel() const {
    for (const MISSION_IDX metal : {MISSION_IDX::IRON, MISSION_IDX::MAGNESIUM, MISSION_IDX::GURI}) {
        if (gramPanel(metal)->active()) return metal;
    }
    return std::nullopt;
}

void UI_Canvas::select(MISSION_IDX metal) {
    // Set first, because SetMissionGram reads it to find the table entry and the panel.
    selectMissionIdx = metal;
    UI_SelectMission->hide();
    SetMissionGram();
    for (const MISSION_IDX other : {MISSION_IDX::IRON, MISSION_IDX::MAGNESIUM, MISSION_IDX::GURI}) {
        gramPanel(other)->setActive(other == metal);  // one metal's masses at a time
    }
    play("Sound_NA_SelectGram");
}

void UI_Canvas::SetMissionGram() {
    // The lists are emptied on each choice because the mass buttons index them by 0 to 2.
    // Appending to the previous metal's values would make copper's first button pick that metal's
    // mass.
    gramList.clear();
    GramResultList.clear();
    const MetalData& data = dataOf(selectMissionIdx);
    const Ref<Node> panel = gramPanel(selectMissionIdx);
    for (int k = 0; k < 3; ++k) {
        textAt(panel, formatText("Btn_{0}/Text", k + 1))->setText(data.masses[k]);
        gramList.add(data.gramList[k]);
        GramResultList.add(data.resultList[k]);
    }
}

void UI_Canvas::GoToMission() {
    logInfo("*** [ GoToMission ] Gram : {0}", SelectGram);
    // Indexed by the metal's number, so the order must match the enumeration, as in the metals
    // table.
    static const ContentStates states[] = {ContentStates::MISSION_IRON, ContentStates::MISSION_MAGNESIUM,
                                           ContentStates::MISSION_GURI};
    changeState(states[int(selectMissionIdx)]);
}

void UI_Canvas::InitSelectGramButton() {
    for (const MISSION_IDX metal : {MISSION_IDX::IRON, MISSION_IDX::MAGNESIUM, MISSION_IDX::GURI}) {
        const Ref<Node> panel = gramPanel(metal);
        for (int k = 0; k < 3; ++k) {
            Bind::AddListenerAndClickSound(buttonAt(panel, formatText("Btn_{0}", k + 1))->onClick,
                                           {this, [this, panel, k] {
                                                // Hiding the panel makes shownMassPanel report no
                                                // choice in progress. If it stayed visible, the same
                                                // metal's card would be ignored later.
                                                panel->hide();
                                                buttonAt(panel, formatText("Btn_{0}", k + 1))->interactable = false;
                                                // The masses open one after another: the first
                                                // button locks itself and opens the second, the
                                                // second opens the third, and the third opens
                                                // nothing. With all three locked, the metal counts
                                                // as used up.
                                                if (k < 2)
                                                    buttonAt(panel, formatText("Btn_{0}", k + 2))->interactable = true;
                                                // Copied unchanged from the list, which putSample
                                                // and onNext rely on when they find the mass again
                                                // by exact float comparison. It has to be set before
                                                // the state changes.
                                                SelectGram = gramList[k];
                                                SelectGramResult = GramResultList[k];
                                                GoToMission();
                                            }});
        }
    }
    Bind::AddListenerAndClickSound(buttonAt(UI_MaterialNoti, "Btn_Confirm")->onClick,
                                   {this, [this] { UI_MaterialNoti->hide(); }});
}

void UI_Canvas::InitMissionButton() {
    // Wraps a step so that its button disappears before the action runs. Several actions only
    // start a timer that brings up the next button, and a second press during that wait would
    // repeat the weighing or add a second record.
    const auto step = [this](const Ref<Button>& button, void (UI_Canvas::*action)()) {
        Bind::AddListenerAndClickSound(button->onClick, {this, [this, button, action] {
                                                             button->node().hide();
                                                             (this->*action)();
                                                         }});
    };
    for (const Ref<Button>& button : {Btn_BeakerMeasurement, Btn_IronPlanMeasurement, Btn_DoganiMeasurement}) {
        step(button, &UI_Canvas::measureContainer);
    }
    step(Btn_PutSample, &UI_Canvas::putSample);
    // Starting the fire ends this part of the chain. The next button appears only after
    // physicsStep has finished the heating and its timer has run.
    Bind::AddListenerAndClickSound(Btn_Fire->onClick, {this, [this] {
                                                           Btn_Fire->node().hide();
                                                           switch (selectMissionIdx) {
                                                               case MISSION_IDX::IRON:
                                                                   models()->Start_IronFire();
                                                                   break;
                                                               case MISSION_IDX::MAGNESIUM:
                                                                   models()->Start_MagnesiumFire();
                                                                   break;
                                                               case MISSION_IDX::GURI:
                                                                   models()->Start_GuriFire();
                                                                   break;
                                                           }
                                                       }});
    step(Btn_Measurement, &UI_Canvas::measureAfterHeating);
    step(Btn_Next, &UI_Canvas::onNext);
    Bind::AddListenerAndClickSound(Btn_TestList->onClick, {this, [this] {
                                                               if (!UI_MissionTestList->active()) {
                                                                   UI_MissionTestList->show();
                                                               }
                                                           }});
    Bind::AddListenerAndClickSound(buttonAt(UI_MissionTestList, "Btn_Confirm")->onClick,
                                   {this, [this] {
                                        UI_MissionTestList->hide();
                                        // The same list can be opened during the round, where
                                        // confirming just closes it. Once all nine runs are
                                        // cleared, confirming leads on to the closing description,
                                        // whose button starts the round again.
                                        if (Logic::Instance()->IsClearAllMission()) {
                                            UI_MissionDescription->show();
                                        }
                                    }});
}

void UI_Canvas::InitResultButton() {
    Bind::AddListenerAndClickSound(buttonAt(UI_MissionResultDescription, "Btn_Confirm")->onClick,
                                   {this, [this] {
                                        UI_MissionResultDescription->hide();
                                        UI_MissionTestList->show();
                                    }});
    Bind::AddListenerAndClickSound(buttonAt(UI_MissionDescription, "Btn_Confirm")->onClick,
                                   {this, [this] {
                                        UI_MissionDescription->hide();
                                        // The reset has to come before the change of state, since
                                        // entering the choice reads the run flags, the mass
                                        // buttons and the run count.
                                        Logic::Instance()->ResetMission();
                                        changeState(ContentStates::SELECT_MISSION);
                                    }});
}

void UI_Canvas::measureContainer() {
    const MetalData& data = dataOf(selectMissionIdx);
    const auto apparatus = models();
    const float container = selectMissionIdx == MISSION_IDX::IRON        ? apparatus->WEIGHT_BEAKER
                            : selectMissionIdx == MISSION_IDX::MAGNESIUM ? apparatus->WEIGHT_IRONPLAN
                                                                         : apparatus->WEIGHT_DOGANI;
    apparatus->SetGram(container);
    textAt(Btn_PutSample->node(), "Text")->setText(data.sampleLabel);
    Btn_PutSample->node().show();
    play(data.containerNarration);
    textAt(UI_ToolGram, "Image/Txt_Gram")->setText(data.containerText);
}

void UI_Canvas::putSample() {
    const MetalData& data = dataOf(selectMissionIdx);
    const auto apparatus = models();
    textAt(UI_ToolGram, "Image/Txt_SiryoGram")->setText(grams(SelectGram));
    switch (selectMissionIdx) {
        case MISSION_IDX::IRON:
            apparatus->Material_Iron->show();
            apparatus->SetGram(apparatus->WEIGHT_BEAKER + SelectGram);
            break;
        case MISSION_IDX::MAGNESIUM:
            apparatus->Material_Magnesium->show();
            // The magnesium is not on the plate yet, so the scale still shows the plate alone.
            // Iron and copper go into their containers at once, and the reading rises by the
            // sample's mass.
            apparatus->SetGram(apparatus->WEIGHT_IRONPLAN);
            break;
        case MISSION_IDX::GURI:
            apparatus->Material_Guri_Scale->show();
            apparatus->SetGram(apparatus->WEIGHT_DOGANI + SelectGram);
            break;
    }
    // Recovers the index of the chosen mass, which selects the narration and the size of the
    // sample. Exact comparison of floats works because SelectGram comes from the same table entry
    // without any arithmetic.
    for (int k = 0; k < 3; ++k) {
        if (SelectGram != data.gramList[k]) continue;
        play(data.massNarrations[k]);
        switch (selectMissionIdx) {
            case MISSION_IDX::IRON: {
                const float scales[] = {0.35f, 0.5f, 0.65f};
                apparatus->Material_Iron->setLocalScale(Vec3(scales[k], scales[k], scales[k]));
                break;
            }
            case MISSION_IDX::MAGNESIUM:
                // Only the length along x grows with the mass: 60, 80 and 100 for the three
                // strips.
                apparatus->Material_Magnesium_Reborn->setLocalScale(Vec3(60 + 20 * float(k), 100, 100));
                break;
            case MISSION_IDX::GURI: {
                // The powder's level rises by 0.235 per mass. The crucible over the burner and the
                // one on the scale get the same height, so the amount looks unchanged when the
                // view switches between them.
                const float heights[] = {-0.37f, -0.135f, 0.1f};
                apparatus->Fire_Guri->node().setLocalPosition(Vec3(0, heights[k], 0));
                apparatus->Fire_Guri_Scale->node().setLocalPosition(Vec3(0, heights[k], 0));
                break;
            }
        }
    }
    Timer::Instance()->StartTimer(data.sampleDelay, {this, &UI_Canvas::heatingView});
}

void UI_Canvas::heatingView() {
    const auto logic = Logic::Instance();
    // Copper is heated in a separate setup, so the scale is hidden and the burner with its
    // crucible takes its place. The other two metals stay where they are and only the camera moves
    // in.
    if (selectMissionIdx == MISSION_IDX::GURI) {
        logic->SetCameraPostion(false);
        models()->ScaleObject->hide();
        models()->ShowAlcoholObject();
    } else {
        logic->SetCameraPostion(true);
    }
    Btn_Fire->node().show();
    play(dataOf(selectMissionIdx).fireNarration);
}

void UI_Canvas::measureAfterHeating() {
    const auto logic = Logic::Instance();
    const auto apparatus = models();
    const MetalData& data = dataOf(selectMissionIdx);
    switch (selectMissionIdx) {
        case MISSION_IDX::IRON:
            logic->SetCameraPostion(false);
            apparatus->SetGram(apparatus->WEIGHT_BEAKER + SelectGramResult);
            break;
        case MISSION_IDX::MAGNESIUM:
            logic->SetCameraPostion(false);
            apparatus->SetGram(apparatus->WEIGHT_IRONPLAN + SelectGramResult);
            break;
        case MISSION_IDX::GURI:
            apparatus->HideAlcoholObject();
            // The crucible on the scale is not the one that was heated, so its powder is set to
            // the fully burnt look in one go before it comes into view.
            apparatus->Fire_Guri_Scale->material()->setFloat("_Ani", 1);
            apparatus->ScaleObject->show();
            apparatus->SetGram(apparatus->WEIGHT_DOGANI + SelectGramResult);
            break;
    }
    // The record is written at the weighing, before the pupil presses next, so the list already
    // holds this run when it is opened. The run is marked as cleared only in onNext.
    AddTestList(data.recordName, SelectGram, SelectGramResult);
    PlayGramSound();
    if (selectMissionIdx == MISSION_IDX::GURI) logic->SetCameraPostion(true);
    Timer::Instance()->StartTimer(3, {this, &UI_Canvas::ShowMissionResult});
}

void UI_Canvas::PlayGramSound() {
    const float gain = SelectGramResult - SelectGram;
    logInfo("*** [ PlayGramSound ] : {0}", gain);
    // The gain is matched as rounded text because the subtraction is not exact: 1.7 - 1.3 in
    // floats is only close to 0.4, but prints as "0.4". A gain without an entry below stays
    // silent.
    const String text = oneDecimal(gain);
    static const std::pair<const char*, const char*> sounds[] = {{"0.4", "Sound_NA_Plus_04g"},
                                                                 {"0.8", "Sound_NA_Plus_08g"},
                                                                 {"1.2", "Sound_NA_Plus_12g"},
                                                                 {"1.6", "Sound_NA_Plus_16g"},
                                                                 {"2.4", "Sound_NA_Plus_24g"}};
    for (const auto& [value, clip] : sounds) {
        if (text == value) play(clip);
    }
}

void UI_Canvas::ShowMissionResult() {
    textAt(UI_MissionResult, "Img_BG/Description")
        ->setText(String(dataOf(selectMissionIdx).resultName) + toText(SelectGram) + "g을 넣었을 때 " +
                  oneDecimal(SelectGramResult - SelectGram) + "g이 증가했습니다.\n실험을 이어서 진행해볼까요?");
    UI_MissionResult->show();
    Btn_Next->node().show();
    play("Sound_NA_Next");
}

void UI_Canvas::SetResultData() {
    ResultData data;
    data.SetName(dataOf(selectMissionIdx).tableName);
    data.SetBeforeValue(SelectGram);
    data.SetAfterValue(SelectGramResult);
    resultData.add(data);
}

// Looks up the pictures of one part of a metal's graph, in the order of its three runs. The table
// is indexed by the numbers of the part and the metal, so both enumerations must keep the order
// used here.
List<Ref<Node>> UI_Canvas::graphObjects(MISSION_IDX metal, GraphPart part) const {
    using Member = Ref<Node> UI_Canvas::*;
    // By part, then by metal in the order iron, magnesium, copper.
    static const Member members[4][3][3] = {
        {{&UI_Canvas::Img_Iron_Graph1, &UI_Canvas::Img_Iron_Graph2, &UI_Canvas::Img_Iron_Graph3},
         {&UI_Canvas::Img_Magnesium_Graph1, &UI_Canvas::Img_Magnesium_Graph2, &UI_Canvas::Img_Magnesium_Graph3},
         {&UI_Canvas::Img_Guri_Graph1, &UI_Canvas::Img_Guri_Graph2, &UI_Canvas::Img_Guri_Graph3}},
        {{&UI_Canvas::Img_Iron_Dot_1, &UI_Canvas::Img_Iron_Dot_2, &UI_Canvas::Img_Iron_Dot_3},
         {&UI_Canvas::Img_Magnesium_Dot_1, &UI_Canvas::Img_Magnesium_Dot_2, &UI_Canvas::Img_Magnesium_Dot_3},
         {&UI_Canvas::Img_Guri_Dot_1, &UI_Canvas::Img_Guri_Dot_2, &UI_Canvas::Img_Guri_Dot_3}},
        {{&UI_Canvas::Img_Iron_R_Line_1, &UI_Canvas::Img_Iron_R_Line_2, &UI_Canvas::Img_Iron_R_Line_3},
         {&UI_Canvas::Img_Magnesium_R_Line_1, &UI_Canvas::Img_Magnesium_R_Line_2, &UI_Canvas::Img_Magnesium_R_Line_3},
         {&UI_Canvas::Img_Guri_R_Line_1, &UI_Canvas::Img_Guri_R_Line_2, &UI_Canvas::Img_Guri_R_Line_3}},
        {{&UI_Canvas::Img_Iron_L_Line_1, &UI_Canvas::Img_Iron_L_Line_2, &UI_Canvas::Img_Iron_L_Line_3},
         {&UI_Canvas::Img_Magnesium_L_Line_1, &UI_Canvas::Img_Magnesium_L_Line_2, &UI_Canvas::Img_Magnesium_L_Line_3},
         {&UI_Canvas::Img_Guri_L_Line_1, &UI_Canvas::Img_Guri_L_Line_2, &UI_Canvas::Img_Guri_L_Line_3}},
    };
    List<Ref<Node>> found;
    for (const Member member : members[int(part)][int(metal)]) found.add(this->*member);
    return found;
}

void UI_Canvas::AddTestList(const String& name, float before, float after) {
    const auto logic = Logic::Instance();
    logInfo("AddTestList : {0}", logic->MissionCount);
    const Ref<Node> row = UI_MissionTestList->find("Img_BG/Item")->clone();
    textAt(row, "Txt_Count")->setText(toText(logic->MissionCount) + "회차");
    textAt(row, "Txt_Name")->setText(name);
    textAt(row, "Txt_Before")->setText(grams(before));
    textAt(row, "Txt_After")->setText(grams(after));
    textAt(row, "Txt_Plus")->setText(oneDecimal(after - before) + "g");
    row->show();
    row->attachTo(UI_MissionTestList->find("Img_BG/Scroll View/Viewport/Content"));
    // Restores the row's own size after it has moved to a new parent.
    row->setLocalScale(Vec3(1, 1, 1));

    // Keeps the count within the three pictures, as it is used as an index just below.
    const int count = std::clamp(logic->MissionCount, 1, 3);
    const List<Ref<Node>> pictures = graphObjects(selectMissionIdx, GraphPart::Graph);
    const List<Ref<Node>> points = graphObjects(selectMissionIdx, GraphPart::Dot);
    const List<Ref<Node>> right = graphObjects(selectMissionIdx, GraphPart::RightLine);
    const List<Ref<Node>> left = graphObjects(selectMissionIdx, GraphPart::LeftLine);
    // The graph picture is replaced with each run, while points and lines add up. In the second
    // run only the second picture shows, with the points and lines of runs one and two.
    for (int k = 0; k < 3; ++k) pictures[k]->setActive(k == count - 1);
    for (int k = 0; k < count; ++k) show(points[k], right[k], left[k]);

    // The count wraps after three runs, so the next metal starts again from run 1 in both the list
    // and its graph.
    if (++logic->MissionCount > 3) logic->MissionCount = 1;
}

void UI_Canvas::onNext() {
    const auto logic = Logic::Instance();
    UI_MissionResult->hide();
    SetResultData();
    const int metal = int(selectMissionIdx);
    // Finds the mass by value again and marks it as cleared. This must precede the test for a
    // finished round, or the ninth run would not be counted.
    for (int k = 0; k < 3; ++k) {
        if (gramList[k] == SelectGram) logic->clearFlag(metal, k) = true;
    }
    buttonAt(UI_SelectMission, formatText("Btn_{0}", metal + 1))->interactable = false;
    logInfo("*** [ Btn_Next ] {0}", logic->MissionCount);
    if (logic->IsClearAllMission()) {
        Ref<Text> names[] = {Text_ResultName1, Text_ResultName2, Text_ResultName3};
        Ref<Text> befores[] = {Text_ResultBefore1, Text_ResultBefore2, Text_ResultBefore3};
        Ref<Text> afters[] = {Text_ResultAfter1, Text_ResultAfter2, Text_ResultAfter3};
        // The table has three rows and takes the earliest results of the round, in the order they
        // were played. The second bound covers a shorter list.
        for (int i = 0; i < 3 && i < resultData.size(); ++i) {
            names[i]->setText(resultData[i].GetName());
            befores[i]->setText(toText(resultData[i].GetBeforeValue()));
            afters[i]->setText(toText(resultData[i].GetAfterValue()));
        }
        UI_MissionResultDescription->show();
        play("Sound_NA_Result");
        // A finished round stays in the current run's state. The change comes only after the pupil
        // has confirmed the results, the record list and the closing description.
        return;
    }
    const Ref<Node> panel = gramPanel(selectMissionIdx);
    bool anyLeft = false;
    for (const char* name : {"Btn_1", "Btn_2", "Btn_3"}) anyLeft = anyLeft || buttonAt(panel, name)->interactable;
    // With no mass left the metal is no longer in progress, so the next choice goes back to the
    // cards.
    if (!anyLeft) {
        bool* const runFlags[] = {&logic->IsRunIron, &logic->IsRunMagnesium, &logic->IsRunGuri};
        *runFlags[metal] = false;
    }
    // Clears the graphs of all metals before the next choice. Nothing is lost for a metal in
    // progress, because AddTestList shows its points and lines again from the first run up to the
    // current one.
    for (const MISSION_IDX each : {MISSION_IDX::IRON, MISSION_IDX::MAGNESIUM, MISSION_IDX::GURI}) {
        for (const GraphPart part : {GraphPart::Graph, GraphPart::Dot, GraphPart::RightLine, GraphPart::LeftLine}) {
            for (const Ref<Node>& picture : graphObjects(each, part)) picture->hide();
        }
    }
    changeState(ContentStates::SELECT_MISSION);
}

void UI_Canvas::ResetButton() {
    Btn_TestList->node().hide();
    // Emptied so that the results table of the next round fills with its own runs and not with
    // those of the last.
    resultData.clear();
    for (const MISSION_IDX metal : {MISSION_IDX::IRON, MISSION_IDX::MAGNESIUM, MISSION_IDX::GURI}) {
        const Ref<Node> panel = gramPanel(metal);
        // Only the first mass of each metal is open at the start; the press of each button opens
        // the next one.
        buttonAt(panel, "Btn_1")->interactable = true;
        buttonAt(panel, "Btn_2")->interactable = false;
        buttonAt(panel, "Btn_3")->interactable = false;
    }
}

}  // namespace vq::app::m231001068

/*
 * Runs a lesson on reflexes as a state machine: a title, a wait for the picture card, a sorting
 * mission, a menu with five path units, and a reaction test for sight and hearing. The states show
 * panels and wire buttons in Enter and undo their part in Exit, reaching the interface through
 * panels() and buttons(). Dropped sentence cards report back through CheckAnswer, and the last
 * right one moves the mission on. The tests are not a state: MAIN_02 lays ReflexBehaviour's pages
 * over its menu and must put them away itself. ReflexBehaviour shares the list of contents with
 * the toggles and gets its times from the two test components through OnTestEnd.
 */
#include "lessons/m23/m231001079/lesson.h"

namespace vq::app::m231001079_script {

namespace {

using Bind = grade3_kit::ButtonClickSoundExtension;
using Sound = grade3_kit::SoundManager;
using grade3_kit::NarrationPlayer;
using grade3_kit::TimerStream;
using grade3_kit::FindHelper::FindFirstObjectByPath;

Ref<UIPanel> panels() { return UIPanel::Instance(); }
Ref<UIButton> buttons() { return UIButton::Instance(); }
void changeState(ContentStates state) { Logic::Instance()->StateMachine()->ChangeState(state); }

/// The object at `path` below `parent`, or one of that name deeper down; a missing one is a fault.
Ref<Node> part(const Ref<Node>& parent, StringView path) {
    // The exact path is tried first; the search deeper down runs only when that finds nothing, so
    // a name repeated further below cannot win over the intended place.
    if (const Ref<Node> found = parent->find(path)) return found;
    if (const Ref<Node> deeper = parent->findDescendant(path)) return deeper;
    fail(formatText("{0} has no {1}", parent->name(), path));
}

Ref<Button> buttonOf(const Ref<Node>& node) { return node->get<Button>(); }

/// Takes every listener off the button, then adds the handler after the click sound.
void replaceListeners(const Ref<Node>& button, Callback<> handler) {
    // Several states share one button, so the handler of the state before has to go first.
    // SkipBtn, for example, leads from the mission to the menu, but in the menu it opens the
    // tests.
    buttonOf(button)->onClick.clear();
    Bind::AddListenerAndClickSound(buttonOf(button)->onClick, std::move(handler));
}

// Looked up anew at each call, so no state holds on to the node between its Enter and Exit.
Ref<Node> pivot() { return FindFirstObjectByPath("Pivot"); }
Ref<Animator> anatomyAnimator() { return part(pivot(), "Human_Anatomy/Anatomy")->get<Animator>(); }

/// The pivot's drag to move, drag to turn and pinch.
void touchControls(bool enabled) {
    const Ref<Node> root = pivot();
    root->get<DragMove>()->setEnabled(enabled);
    root->get<DragRotate>()->setEnabled(enabled);
    root->get<PinchScaleLimit>()->setEnabled(enabled);
}

/// The model with the hint to turn and pinch it and the touches that do so: the test part puts all three away, and they
/// come back with the model.
void showModel(bool shown) {
    part(pivot(), "Human_Anatomy")->setActive(shown);
    panels()->staticCanvas->setActive(shown);
    touchControls(shown);
}

/// The mission panel's groups: the slots while sorting, the letter buttons after.
void showMissionGroup(bool sorting) {
    // One of the two groups is active after each call and the other is not, so a caller never has
    // to know which one showed before.
    const Ref<Node> sentences = panels()->sentences;
    part(sentences, "Img_BG/Group_InMisson")->setActive(sorting);
    part(sentences, "Img_BG/Group_MissionCompleted")->setActive(!sorting);
}

}  // namespace

// Panels and buttons

void UIPanel::wake() {
    // The component sits on the canvas itself. Each panel goes through part, so a name missing
    // from the scene shows at wake and not when a state first needs the panel. The static canvas
    // is the exception in place: it hangs below the main camera, which has to exist by now.
    const Ref<Node> canvas = node();
    title = part(canvas, "UI_Title");
    notification = part(canvas, "UI_NotificationPanel");
    exit = part(canvas, "UI_ExitPanel");
    start = part(canvas, "Btn_MissionStart");
    sentences = part(canvas, "UI_MissionSentences");
    complete = part(canvas, "UI_Mission_Complete");
    description = part(canvas, "UI_DescriptionPanel_Detail");
    testStart = part(canvas, "UI_Test_Start");
    staticCanvas = part(Camera::main()->node(), "Static_UI_Canvas");
}

Ref<DravikHotfix> DravikHotfix::first() { return findComponent<DravikHotfix>(); }

void UIButton::wake() {
    // A plain find from this node, without the deeper search that part does, so these paths have
    // to be exact.
    const auto at = [this](StringView path) { return node().find(path); };
    closeBtn = at("Btn_Close");
    previousBtn = at("Btn_Previous");
    captureBtn = at("Btn_ScreenCapture");
    nextBtn = at("UI_DescriptionPanel_Detail/Btn_Next");
    textpreviousBtn = at("UI_DescriptionPanel_Detail/Btn_Previous");
    experimentBtn = at("Btn_Experiment");
    SkipBtn = at("Btn_Skip");
    // Wired once for good, unlike the buttons that states wire on Enter: the exit question can be
    // asked from whichever state is current, and its "no" leads back there.
    Bind::AddListenerAndClickSound(buttonOf(closeBtn)->onClick, {this, [] { changeState(ContentStates::INTRO_03); }});
    Bind::AddListenerAndClickSound(buttonOf(captureBtn)->onClick, {this, [] {}});
}

// Covers the close and capture buttons only; the skip and back buttons are shown by the states
// that wire them.
void UIButton::AllButtonShowAndHide(bool flag) {
    closeBtn->setActive(flag);
    captureBtn->setActive(flag);
}

// Three ways to press start, through a button's method, a pointer click and an image, all enter
// the sorting mission.
void Btn_MissionStart::PressBtnMissionStart() { changeState(ContentStates::CON_0_02); }
void StartButtonComponent::onPointerClick(PointerEvent& /*event*/) { changeState(ContentStates::CON_0_02); }
void ImageClick::OnClickBtnStart() { changeState(ContentStates::CON_0_02); }

// The states

using State = Kelt_m231001079::StateMachine::Quorra::StateBase<ContentStates>;

// The title screen. Its start listener is added on Enter and cleared on Exit, so a second visit
// does not leave two of them that change the state twice.
class INTRO_01 : public State {
    void Enter() override {
        panels()->title->show();
        Bind::AddListenerAndClickSound(buttonOf(part(panels()->title, "Btn_Start"))->onClick,
                                       [] { changeState(ContentStates::MAIN_01); });
    }
    void Exit() override {
        panels()->title->hide();
        buttonOf(part(panels()->title, "Btn_Start"))->onClick.clear();
    }
};

// Waits for the picture card. Nothing in this state leads forward: m231001079_setup::onEnable
// changes to CON_0_00 from outside, and Exit then hides the targets again.
class MAIN_01 : public State {
    void Enter() override {
        // The card can be found again after the exit question's "no".
        FindFirstObjectByPath("ImageTargets")->show();
        // The pupil may have turned the model before coming back here, so it starts again from its
        // unturned pose.
        pivot()->setRotation(Quat());
        panels()->staticCanvas->hide();
        panels()->notification->show();
        buttons()->AllButtonShowAndHide(true);
        NarrationPlayer::PlayAndBell("Sound_01_27_MAIN");
        const Ref<Node> notice = panels()->notification;
        hideNotice = TimerStream::Create(Logic::Instance());
        // The handler holds the panel itself and tests it, so it needs nothing from the state when
        // it fires. Hiding a notice that Exit has already hidden changes nothing.
        hideNotice->Add(10, [notice](int) {
            if (notice) notice->hide();
        });
        hideNotice->Start();
    }
    void Exit() override {
        panels()->notification->hide();
        FindFirstObjectByPath("ImageTargets")->hide();
    }

    Shared<TimerStream> hideNotice;
};

// The introduction to the model. It moves on to CON_0_01 by its own timer at 31.5, while a second
// timer plays the guide animation at 3.
class CON_0_00 : public State {
    void Enter() override {
        part(pivot(), "Human_Anatomy")->show();
        panels()->staticCanvas->show();
        NarrationPlayer::PlayAndBell("Sound_02_27_CON_1_00");
        guide = TimerStream::Create(Logic::Instance());
        guide
            ->Add(3,
                  [](int) {
                      // Searched for when the timer fires and not on Enter, so a component that is
                      // not there at that moment is simply passed over.
                      if (const Ref<DravikHotfix> hotfix = DravikHotfix::first()) {
                          hotfix->instructionIconAnimator->playAt("UI_Guide", 0);
                      }
                  })
            .Start();
        stream = TimerStream::Create(Logic::Instance());
        stream->Add(31.5f, [this](int) { Machine()->ChangeState(ContentStates::CON_0_01); }).Start();
    }
    void Exit() override {
        // The state can be left early, for instance through the close button. The timer would
        // otherwise still fire and pull the lesson to CON_0_01 out of whatever state came next.
        stream->Stop();
        touchControls(true);
    }

    Shared<TimerStream> guide, stream;
};

// Lets the pupil handle the model until a start button is pressed. The touches stay on when it is
// left; the sorting mission turns them off for itself.
class CON_0_01 : public State {
    void Enter() override {
        panels()->start->show();
        touchControls(true);
        NarrationPlayer::PlayAndBell("Sound_03_27_CON_1_01");
    }
    void Exit() override {
        panels()->start->hide();
        touchControls(true);
    }
};

/// The sentence cards: the direct children of the mission panel that carry a button.
List<Ref<Node>> sentenceCards() {
    List<Ref<Node>> cards;
    for (const Ref<Node>& child : panels()->sentences->children()) {
        // The Button alone tells a card from the panel's other children. The slots have buttons
        // too, but they lie deeper, under Img_BG, and are not reached by this loop over direct
        // children.
        if (child->get<Button>()) cards.add(child);
    }
    return cards;
}

// The sorting mission: each card is dragged to the slot with its tag. SentenceBehaviour judges the
// drops and changes to CON_0_03 when no card is left; the skip button goes straight to the menu.
class CON_0_02 : public State {
    void Enter() override {
        const Ref<Node> sentences = panels()->sentences;
        sentences->show();
        buttons()->SkipBtn->show();
        replaceListeners(buttons()->SkipBtn, [this] { Machine()->ChangeState(ContentStates::MAIN_02); });
        showMissionGroup(true);
        for (const Ref<Node>& child : sentences->children()) {
            // Each right answer hides its card and Exit hides the rest, so a new round has to
            // bring them back. They are picked by "Btn_" anywhere in the name here, not by their
            // button as in sentenceCards.
            if (child->name().find("Btn_") != String::npos) child->show();
        }
        pivot()->setRotation(Quat());
        // The finger drags cards now, and the same touch must not move, turn or scale the model.
        // Exit gives the touches back.
        touchControls(false);
        NarrationPlayer::PlayAndBell("Sound_04_27_CON_1_02");
    }
    void Update() override {
        // The space key takes the same step as the last right card.
        if (Input::keyDown(Key::Space)) Machine()->ChangeState(ContentStates::CON_0_03);
    }
    void Exit() override {
        panels()->sentences->hide();
        buttons()->SkipBtn->hide();
        for (const Ref<Node>& card : sentenceCards()) {
            // Put back in place before it is hidden, so that the next round finds the cards at
            // home. Each child with a button must therefore carry a SentenceBehaviour.
            card->get<SentenceBehaviour>()->Reset();
            card->hide();
        }
        touchControls(true);
    }
};

// The praise after the mission. It goes on to the menu by a short timer, by the skip button or by
// the space key, whichever comes first; the back button returns to the sorting.
class CON_0_03 : public State {
    void Enter() override {
        buttons()->SkipBtn->show();
        replaceListeners(buttons()->SkipBtn, [this] { Machine()->ChangeState(ContentStates::MAIN_02); });
        buttons()->previousBtn->show();
        replaceListeners(buttons()->previousBtn, [this] { Machine()->ChangeState(ContentStates::CON_0_02); });
        panels()->sentences->show();
        showMissionGroup(false);
        panels()->complete->show();
        NarrationPlayer::PlayAndBell("Sound_05_27_CON_1_03");
        stream = TimerStream::Create(Logic::Instance());
        stream->Add(2, [this](int) { Machine()->ChangeState(ContentStates::MAIN_02); }).Start();
    }
    void Update() override {
        if (Input::keyDown(Key::Space)) Machine()->ChangeState(ContentStates::MAIN_02);
    }
    void Exit() override {
        panels()->complete->hide();
        // Skip, back and space leave before the timer is due. Left running, it would force the
        // menu on the state that follows, such as a new round of sorting.
        stream->Stop();
        touchControls(true);
    }

    Shared<TimerStream> stream;
};

// The menu of letters A to E and the host of the test part. While the tests are open this stays
// the current state, and inTests is what tells the two situations apart.
class MAIN_02 : public State {
    // Entered again after a "no" to the exit question, the menu comes back alone: the test part, which the skip button
    // had opened beside it, is put away as its back button does, so that the skip button is offered clear of its page.
    void Enter() override {
        // On the first entry this returns at once, since inTests is false, and so does not touch
        // RB, which Init has yet to set. It comes before Init because it stops all sound, and Init
        // starts the menu's own.
        leaveTests();
        Init();
    }
    void Exit() override {
        panels()->sentences->hide();
        buttonOf(buttons()->previousBtn)->onClick.clear();
        buttons()->previousBtn->hide();
        buttons()->SkipBtn->hide();
    }

    /// The menu, shown and wired; the back handler of the test part runs it again without a change of state.
    void Init() {
        Sound::Play("미션텍스트1");
        const auto ui = buttons();
        ui->experimentBtn->hide();
        // Fetched through the node that DravikHotfix names, so that component must exist when the
        // menu opens. skip() and leaveTests() rely on this having run.
        RB = DravikHotfix::first()->scenemanager->get<ReflexBehaviour>();
        ui->SkipBtn->show();
        replaceListeners(ui->SkipBtn, [this] { skip(); });
        ui->previousBtn->show();
        replaceListeners(ui->previousBtn, [this] { Machine()->ChangeState(ContentStates::CON_0_02); });
        panels()->sentences->show();
        showMissionGroup(false);
        for (const Ref<Node>& child : part(panels()->sentences, "Img_BG/Group_MissionCompleted")->children()) {
            const Ref<Button> button = child->get<Button>();
            // The group may hold children that are not letters; those without a button are left
            // alone.
            if (!button) continue;
            // Copied into the handler, which runs long after this loop has moved on to the next
            // child.
            const String name = child->name();
            Bind::AddListenerAndClickSound(button->onClick, [this, name] {
                leaveTests();
                openLetter(name);
            });
        }
        ui->experimentBtn->hide();
    }

    static void openLetter(const String& name) {
        // The last character of the button's name is the letter: "Btn_C" gives "C" and opens
        // CON_3_01. A name with another ending is still marked as pressed but matches no row
        // below, so the menu stays.
        const String letter = name.empty() ? String() : name.substr(name.size() - 1);
        ButtonPressBehaviour::Instance()->pressed[letter] = true;
        const std::pair<const char*, ContentStates> units[] = {{"A", ContentStates::CON_1_01},
                                                               {"B", ContentStates::CON_2_01},
                                                               {"C", ContentStates::CON_3_01},
                                                               {"D", ContentStates::CON_4_01},
                                                               {"E", ContentStates::CON_5_01}};
        for (const auto& [key, state] : units) {
            if (letter == key) changeState(state);
        }
    }

    // Opens the tests over the menu without a change of state, so MAIN_02's Exit does not run and
    // each thing altered here has its counterpart in leaveTests() or Init().
    void skip() {
        showModel(false);
        Sound::Stop();
        RB->buttonAudioSource = RB->node().get<AudioSource>();
        RB->buttonAudioSource->play();
        RB->testStartButton->hide();
        RB->captureButton->hide();
        RB->previousButton->show();
        RB->testStartPanel->show();
        // Kept so that leaveTests() can hand back the page that was current before the tests
        // opened.
        TempPanel = RB->activeTestPanel;
        RB->activeTestPanel = RB->testStartPanel;
        buttons()->previousBtn->show();
        // The same button led back to the sorting a moment ago. While the tests are open it means
        // back to the menu, until Init() gives it its former meaning again.
        replaceListeners(buttons()->previousBtn, [this] { back(); });
        buttonOf(buttons()->SkipBtn)->onClick.clear();
        buttons()->SkipBtn->hide();
        inTests = true;
    }

    void back() {
        // Must precede Init(): it stops all sound and hides a back button, while Init() plays the
        // menu's sound and shows one.
        leaveTests();
        Init();
    }

    /// The test part put away as its back button does, with whichever of its pages shows: a letter chosen beside the
    /// tests opens its unit on the model, which the tests hid, and its page would lie under theirs.
    void leaveTests() {
        // Makes the call harmless where no test is open, as on most letters chosen from the plain
        // menu and on a repeated call, and keeps TempPanel from being handed back twice.
        if (!inTests) return;
        inTests = false;
        RB->putAwayTests();
        // The avatars and their contents, which the start page opens, go too: their pages lay over the menu.
        RB->putAwayContents();
        part(panels()->node(), "UI_Contents_Menu")->hide();
        showModel(true);
        Sound::Stop();
        RB->buttonAudioSource = RB->node().get<AudioSource>();
        RB->buttonAudioSource->stop();
        RB->testStartButton->show();
        RB->captureButton->show();
        RB->previousButton->hide();
        RB->testStartPanel->hide();
        RB->activeTestPanel = TempPanel;
    }

    Ref<ReflexBehaviour> RB;
    Ref<Node> TempPanel;
    bool inTests = false;  ///< the skip button opened the test part, and neither its back button nor a letter left it
};

/// The two pages of one path unit.
struct Unit {
    // group is a node below the description panel and trigger an animator trigger of the anatomy
    // model, so both must match the scene letter for letter. The path texts belong to page 0 and
    // the example texts to page 1.
    const char* group;
    const char* trigger;
    const char* narration;
    const char* pathTitle;
    const char* pathText;
    const char* exampleTitle;
    const char* exampleText;
};

// Declared ahead because PathUnit::Exit compares with the first row before the table is defined.
// Without extern a const array at this level would need its contents here.
extern const Unit units[5];

// The shared behaviour of the five units, each with page 0 for the path and page 1 for the
// example. Next goes from 0 to 1 and then to the menu; previous goes from 1 to 0 and then to the
// menu.
class PathUnit : public State {
protected:
    explicit PathUnit(const Unit& unit) : unit(unit) {}

private:
    void Enter() override {
        const Ref<Node> description = panels()->description;
        description->show();
        txtReflection = part(description, unit.group);
        txtReflection->show();
        // Only the page number and the kept strings start over. Enter writes nothing to the text
        // nodes, so the page opens with what they already hold.
        pageState = 0;
        title.clear();
        text.clear();
        replaceListeners(buttons()->textpreviousBtn, [this] { previous(); });
        replaceListeners(buttons()->nextBtn, [this] { next(); });
        NarrationPlayer::PlayAndBell(unit.narration);
        anatomyAnimator()->setTrigger(unit.trigger);
    }
    void Exit() override {
        const Ref<Node> description = panels()->description;
        description->hide();
        buttonOf(part(description, "Btn_Next"))->onClick.clear();
        if (&unit == &units[0]) buttonOf(part(description, "Btn_Previous"))->onClick.clear();
        txtReflection->hide();
        // Counterpart of the unit's trigger in Enter, so that the model leaves this path's
        // animation together with its page.
        anatomyAnimator()->setTrigger("Idle");
        Sound::Stop();
    }

    void previous() {
        // The path texts are right in both cases: they are what page 0 shows, and on the way to
        // the menu they are left in the nodes for the next visit.
        title = unit.pathTitle;
        text = unit.pathText;
        const Ref<Node> group = txtReflection;
        if (pageState == 1) {
            pageState = 0;
        } else {
            Machine()->ChangeState(ContentStates::MAIN_02);
        }
        write(group);
    }
    void next() {
        const Ref<Node> group = txtReflection;
        if (pageState == 1) {
            // Going to the menu from page 1, the nodes still hold the example. The path texts are
            // written back so that the unit opens on its first page next time.
            title = unit.pathTitle;
            text = unit.pathText;
            Machine()->ChangeState(ContentStates::MAIN_02);
        } else {
            title = unit.exampleTitle;
            pageState = 1;
            text = unit.exampleText;
        }
        write(group);
    }
    void write(const Ref<Node>& group) {
        part(group, "Txt_Title")->get<Text>()->setText(title);
        part(group, "Txt_Description")->get<Text>()->setText(text);
    }

    // Refers into the units table, which lives as long as the program. It has to stay a reference
    // to the row itself, since Exit recognises the first unit by its address.
    const Unit& unit;
    String title, text;
    int pageState = 0;
    Ref<Node> txtReflection;
};

// The classes below pick their rows by index, so the order is A to E and a row moved here changes
// the unit behind a letter. Row 0 is also the one that PathUnit::Exit compares with.
const Unit units[5] = {
    {"Txt_Reflection_A", "Conscious", "Sound_06_27_CON_1_01", "의식적 반응의 경로",
     "자극 → 감각 기관 → 감각 신경 → 척수 → 대뇌 → 척수 → 운동 신경 → 운동 기관 → 반응", "의식적 반응의 예",
     "\"빠르게 날아오는 공을 포수가 잡는다.\"  \"더운 여름날 부채질을 한다.\""},
    {"Txt_Reflection_B", "Spinal", "Sound_07_27_CON_2_01", "척수 반사의 경로",
     "자극 → 감각 기관 → 감각 신경 → 반사 중추(척수) → 운동 신경 → 운동 기관 → 반응", "척수반사의 예",
     "\"손가락이 가시에 찔리면 손을 움츠린다.\""},
    {"Txt_Reflection_C", "MedullaOblongata", "Sound_08_27_CON_3_01", "연수 반사의 경로",
     "자극 → 감각 기관 → 감각 신경 → 반사 중추(연수) → 운동 신경 → 운동 기관 → 반응", "연수반사의 예",
     "\"콧속에 먼지가 들어오면 재채기가 난다.\"  \"양파를 까면 눈물이 나온다.\""},
    {"Txt_Reflection_D", "midbrain", "Sound_09_27_CON_4_01", "중간뇌 반사의 경로",
     "자극 → 감각 기관 → 감각 신경 → 반사 중추(중간뇌) → 운동 신경 → 운동 기관 → 반응", "중간뇌반사의 예",
     "\"조명이 갑자기 켜지면 동공이 작아진다.\""},
    {"Txt_Reflection_E", "Conditonal", "Sound_10_27_CON_5_01", "조건반사의 경로",
     "자극 → 감각 기관 → 감각 신경 → 반사 중추(대뇌) → 운동 신경 → 운동 기관 → 반응", "조건반사의 예",
     "\"신 레몬을 보고 침이 고인다.\""},
};

// The list in VQ_STATES takes one name for each state, so every unit has a class of its own
// although they differ only in their row.
class CON_1_01 : public PathUnit {
public:
    CON_1_01() : PathUnit(units[0]) {}
};
class CON_2_01 : public PathUnit {
public:
    CON_2_01() : PathUnit(units[1]) {}
};
class CON_3_01 : public PathUnit {
public:
    CON_3_01() : PathUnit(units[2]) {}
};
class CON_4_01 : public PathUnit {
public:
    CON_4_01() : PathUnit(units[3]) {}
};
class CON_5_01 : public PathUnit {
public:
    CON_5_01() : PathUnit(units[4]) {}
};

/// The exit question: "no" enters the state that was left again.
class INTRO_03 : public State {
    void Enter() override {
        const Ref<Node> exit = panels()->exit;
        exit->show();
        Bind::AddListenerAndClickSound(buttonOf(part(exit, "Img_BG/Btn_Yes"))->onClick,
                                       [] { grade3_kit::exitByMarkersNow(); });
        // The earlier state is entered from its beginning and not resumed: its narration starts
        // over, its timers are new, and a path unit counts from page 0 again.
        Bind::AddListenerAndClickSound(buttonOf(part(exit, "Img_BG/Btn_No"))->onClick,
                                       [this] { Machine()->ChangeState(Machine()->LastState()); });
    }
    void Exit() override {
        const Ref<Node> exit = panels()->exit;
        exit->hide();
        buttonOf(part(exit, "Img_BG/Btn_Yes"))->onClick.clear();
        buttonOf(part(exit, "Img_BG/Btn_No"))->onClick.clear();
    }
};

VQ_STATES(INTRO_01, INTRO_03, MAIN_01, MAIN_02, CON_0_00, CON_0_01, CON_0_02, CON_0_03, CON_1_01, CON_2_01, CON_3_01,
          CON_4_01, CON_5_01)

// Sentence cards

String SentenceBehaviour::tagOf(const String& name) {
    // The tag is the text between the second and third underscore, or from the second to the end.
    // "Btn_Sentence_A_1" has underscores at 3, 12 and 14 and gives one character from 13, "A";
    // "Btn_Slot_A" gives "A" as well, so the two match. With fewer than two underscores there is
    // no tag.
    const size_t first = name.find('_');
    if (first == String::npos) return {};
    const size_t second = name.find('_', first + 1);
    if (second == String::npos) return {};
    const size_t third = name.find('_', second + 1);
    return name.substr(second + 1, third == String::npos ? String::npos : third - second - 1);
}

void SentenceBehaviour::start() {
    // Two places are remembered: originPos is the card's home and stays fixed, takenFrom is where
    // it last came to rest and moves with each accepted drop.
    const Vec2 at = node().get<UiRect>()->anchoredPosition();
    originPos = Vec3(at.x, at.y, 0);
    takenFrom = at;
    for (const Ref<Node>& slot : part(panels()->sentences, "Img_BG/Group_InMisson")->children()) {
        // Collected once; update() recognises a slot by its presence in this list, so other
        // buttons under the finger do not count as answers.
        if (const Ref<Button> button = slot->get<Button>()) missionBtns.add(button);
    }
    // The grip that drags the card tells when the finger lets go of it.
    if (const Ref<grade3_kit::DragTranslateParent> grip = node().getInChildren<grade3_kit::DragTranslateParent>()) {
        grip->released.add({this, [this] { CheckAnswer(); }});
    }
}

// Looks at each update for the slot under the pointer and leaves it in answerObj. It does so
// whether or not this card is being dragged; only the release, which calls CheckAnswer, makes use
// of it.
void SentenceBehaviour::update() {
    // A wrong answer is flagged by CheckAnswer and undone here, at the next update. The card goes
    // to its home, not to the place it was last taken from.
    if (isFailed) {
        isFailed = false;
        node().get<UiRect>()->setAnchoredPosition(originPos.xy());
        takenFrom = originPos.xy();
    }
    List<Ref<Button>> hits;
    for (const PointerHit& hit : EventSystem::current()->raycastAll(Input::mousePosition())) {
        // The hit may be a graphic inside the slot, so the search climbs to the nearest ancestor
        // that is a known slot. Several graphics of one slot can be hit at once, hence the test
        // against hits.
        for (Ref<Node> at = hit.node; at; at = at->parent()) {
            const Ref<Button> button = at->get<Button>();
            if (button && missionBtns.contains(button) && !hits.contains(button)) {
                hits.add(button);
                break;
            }
        }
    }
    if (hits.empty()) {
        // Without this the slot passed last would still count when the card is let go on empty
        // ground.
        answerObj = nullptr;
        isDetected = false;
        return;
    }
    isDetected = true;
    for (const Ref<Button>& slot : hits) {
        slot->select();
        // If slots overlap under the pointer, the last one in the list stays as the answer.
        answerObj = slot->node();
    }
    isDetected = false;
}

void SentenceBehaviour::Reset() {
    node().get<UiRect>()->setAnchoredPosition(originPos.xy());
    // Moves along with the card; otherwise a drop on a control in the next round would send it to
    // a place left over from this one.
    takenFrom = originPos.xy();
}

// Tells whether the card's rectangle overlaps that of another button on the same canvas. A card
// without a canvas covers nothing.
bool SentenceBehaviour::coversAControl() const {
    const Ref<Canvas> canvas = Canvas::of(node());
    if (!canvas) return false;
    Node& root = canvas->root().node();
    // Both rectangles in the canvas's own plane.
    const auto [low, high] = grade3_kit::spanOnCanvas(UiRect::of(node()), root);
    for (const Ref<Button>& button : root.getAllInChildren<Button>()) {
        Node& other = button->node();
        if (!other.get<UiRect>()) continue;
        bool own = false;
        // Climbs from the button to the root: if the way passes this card, the button is the card
        // itself or a part of it and must not count as covered.
        for (const Node* at = &other; at && !own; at = at->parentPointer()) own = at == &node();
        if (own) continue;
        const auto [otherLow, otherHigh] = grade3_kit::spanOnCanvas(UiRect::of(other), root);
        // Strict comparisons, so edges that merely touch do not overlap. A card from x 0 to 100 is
        // clear of a button from 100 to 200, since 100 < 100 fails; a button from 90 on is covered
        // if the heights overlap too.
        if (low.x < otherHigh.x && otherLow.x < high.x && low.y < otherHigh.y && otherLow.y < high.y) return true;
    }
    return false;
}

// Right cards are hidden, so the mission is done when no card is active. That also holds when
// there are no cards at all.
bool SentenceBehaviour::MissionComplete() const {
    for (const Ref<Node>& card : sentenceCards()) {
        if (card->active()) return false;
    }
    return true;
}

void SentenceBehaviour::keepOnBoard() {
    const Ref<Canvas> canvas = Canvas::of(node());
    const Ref<Node> board = part(panels()->sentences, "Img_BG");
    if (!canvas || !board || !board->get<UiRect>()) return;
    Node& root = canvas->root().node();
    const auto [low, high] = grade3_kit::spanOnCanvas(UiRect::of(node()), root);
    const auto [boardLow, boardHigh] = grade3_kit::spanOnCanvas(UiRect::of(*board), root);
    // Only a card that lies partly on the board is drawn in; one let go entirely beside it stays
    // where it is.
    if (low.x < boardHigh.x && boardLow.x < high.x && low.y < boardHigh.y && boardLow.y < high.y)
        grade3_kit::moveWithin(node(), root, boardLow, boardHigh);
}

void SentenceBehaviour::CheckAnswer() {
    // Let go on nothing, the card stays, wholly on its board if it lies partly on it; let go on a control, where it
    // would hide it, it goes back where it was taken.
    if (!answerObj) {
        const Ref<UiRect> rect = node().get<UiRect>();
        // Asked twice on purpose: drawing the card onto the board can push it over a control it
        // did not cover before, so the second question judges the final place.
        if (!coversAControl()) keepOnBoard();
        if (coversAControl())
            rect->setAnchoredPosition(takenFrom);
        else
            takenFrom = rect->anchoredPosition();
        return;
    }
    if (tagOf(answerObj->name()) == tagOf(node().name())) {
        Sound::Play("Sound_90_Correct");
        // Hidden before the count, because MissionComplete would otherwise find this card still
        // active and the last answer would never finish the mission.
        node().hide();
        if (MissionComplete()) changeState(ContentStates::CON_0_03);
        answerObj = nullptr;
        return;
    }
    Sound::Play("Sound_90_Incorrect");
    isFailed = true;
}

// The content list

ContentsManager& ContentsManager::Instance() {
    static ContentsManager manager;
    return manager;
}

// The pages stand as the pupil reads them, one line each.
// clang-format off
void ContentsManager::Initialize() {
    // The id must match the toggle's IdString, the endings of the picture names and an animator
    // parameter. Texts and sounds are read with the same page index, so both lists need the same
    // length and order.
    const auto add = [this](const char* id, List<String> texts, List<String> sounds) {
        contentsList.add(make<Contents>(Contents{id, std::move(texts), std::move(sounds)}));
    };
    add("Teapot",
        {"뜨거운 자극이 감각신경을 지나 척수에 닿으면, 자극은 대뇌까지 이어지기 전에 운동신경으로 이동하여 근육을 빠르게 움직여 뜨거운 자극으로부터 멀리 떨어지는 반응을 합니다.",
         "이렇게 생명 활동에 밀접한 관련이 있거나 생명에 관련이 깊은  자극들은 대뇌를 거치지 않고 척수 수준에서 바로 반사 반응이 일어나 위협으로부터 몸을  빠르게 지킬 수 있습니다."},
        {"Sounds_Teapot_02", "Sounds_Teapot_03"});
    add("Dust",
        {"작은 알갱이들로 이루어진 먼지나 화학물질이 코를 통해 감각신경을 지나 연수에 닿으면, 자극이 대뇌까지 이어지기 전에 횡격막에서 숨을 갑자기 깊게 들이쉬게 됩니다.",
         "허파에서 공기가 뿜어져 나와 입과 코를 통해 공기와 점액, 먼지, 세균 등의 외부 입자가 튀어나오도록 합니다. 이렇게 재채기는 공기 중에 우리 몸에 들어온 이물질 제거하기 위한 반사입니다."},
        {"Sounds_Dust_02", "Sounds_Dust_03"});
    add("Light",
        {"눈에 들어가는 빛에 의하여 망막이 자극을 받게 되면, 시신경을 통해 자극이 전달되어 중간뇌를 거쳐 동공이 확대되며 홍채가 축소 됩니다.",
         "동공반사는 우리 뇌의 많은 부분에 연결되어 뇌 손상과 뇌 상태의 변화를 알아 챌 수 있는 중요한 반사 반응 입니다."},
        {"Sounds_Light_02", "Sounds_Light_03"});
    add("Lemon",
        {"맛있는 음식이나 레몬처럼 신 음식을 보면 우리도 모르는 사이에 입에 침이 고입니다. 먹지도 않았는데 침이 고이는 이유는 무엇일까요? 바로 우리가 그 맛을 알기 때문입니다.",
         "이처럼 자극이 과거의 경험 또는 기억으로 대뇌에 남아있다면 자기도 모르게 반응을 하게 되는데, 이것을 조건반사라고 해요.",
         "조건반사는 대뇌의 기억을 통해 이루어지기 때문에 사람마다 다르게 일어날 수 있답니다."},
        {"Sounds_Lemon_02", "Sounds_Lemon_03", "Sounds_Lemon_04"});
}
// clang-format on

Shared<Contents> ContentsManager::GetContents(const String& idString) const {
    // An unknown id gives an empty pointer. SelectContents stores it as it comes, and the view
    // toggles test for it before they use the selection.
    for (const Shared<Contents>& contents : contentsList) {
        if (contents->IdString == idString) return contents;
    }
    return {};
}

// An empty list counts as complete, which is why ReflexBehaviour::start fills it before any button
// can ask.
bool ContentsManager::isAllComplete() const {
    for (const Shared<Contents>& contents : contentsList) {
        if (!contents->isComplete) return false;
    }
    return true;
}

int ContentsManager::GetCompleteContentsCount() const {
    int count = 0;
    for (const Shared<Contents>& contents : contentsList) count += contents->isComplete ? 1 : 0;
    return count;
}

void ContentsManager::SetCompleteState(const String& idString) {
    if (const Shared<Contents> contents = GetContents(idString)) contents->isComplete = true;
}

void ContentsManager::SetCompleteState(const Shared<Contents>& contents) {
    for (const Shared<Contents>& listed : contentsList) {
        // Compared by identity, so only an entry of this list can be marked. With nothing chosen
        // the pointer is null and no entry changes, though the count is logged all the same.
        if (contents && listed.pointer() == contents.pointer()) listed->isComplete = true;
    }
    logInfo("Complete Content Count = " + toText(GetCompleteContentsCount()));
}

// The test panels

const List<String> Util::CARD_KO = {"동그라미", "별", "사각형", "삼각형", "화살표", "하트"};
// The indexes are shared with the scene: a shape's index picks its sprite in cards, and a colour's
// index plus one picks the child of the answer button that carries it.
const List<String> Util::COLOR_KO = {"빨강색", "파랑색", "주황색", "초록색", "보라색", "검정색"};

// Draws until the result differs from number. max must leave at least one other value, or the loop
// does not end.
int Util::GetRandomNumberWithout(int number, int max) {
    int drawn = GetRandomNumber(max);
    while (drawn == number) drawn = GetRandomNumber(max);
    return drawn;
}

String stopwatchText(float seconds) {
    // Cut off, not rounded, and whole minutes are dropped: 75.439 gives 7543 hundredths, then 75 %
    // 60 = 15 and 43, shown as "15:43".
    const int hundredths = int(seconds * 100);
    return formatText("{0:D2}:{1:D2}", (hundredths / 100) % 60, hundredths % 100);
}

std::optional<float> TestSightBehaviour::elapsed() const {
    // Empty until the first trial has begun; after that the time runs on until watchStop is set
    // and then stays fixed. The unscaled clock keeps a changed time scale out of the measurement.
    if (!watchStart) return std::nullopt;
    return float(watchStop.value_or(Time::unscaledNow()) - *watchStart);
}

// Each showing of the panel is one new trial, which is why ReflexBehaviour hides and shows it
// between trials. depth decides the question: 0 asks for a shape, 1 for a colour, and beyond that
// for both.
void TestSightBehaviour::onEnable() {
    answerCard = Util::GetRandomNumber(6);
    answerColor = Util::GetRandomNumber(6);
    position = Util::GetRandomNumber(2);
    const Ref<Node> right = position == 0 ? answers_01_buttons : answers_02_buttons;
    const Ref<Node> wrong = position == 0 ? answers_02_buttons : answers_01_buttons;
    // The right side is drawn anew for each trial; a listener left from the last one would let the
    // wrong button end this one.
    answers_01_buttons->get<Button>()->onClick.clear();
    answers_02_buttons->get<Button>()->onClick.clear();
    right->get<Button>()->onClick.add({this, [this] {
                                           // The clock is stopped first, so that elapsed() reports
                                           // the moment of the press. Only the right button has a
                                           // listener: a wrong press does nothing and the time
                                           // runs on.
                                           watchStop = Time::unscaledNow();
                                           if (OnTestEnd) OnTestEnd(*elapsed());
                                       }});
    const auto paint = [this](const Ref<Node>& card, int child, int picture) {
        const Ref<Node> shown = card->child(child);
        shown->show();
        shown->get<Image>()->setSprite(cards[picture]);
    };
    if (depth == 0) {
        // Child 0 is the picture without a colour choice; the coloured ones begin at child 1, so
        // an answerColor of 2 shows child 3 in the branch below.
        const int other = Util::GetRandomNumberWithout(answerCard, 6);
        paint(right, 0, answerCard);
        paint(wrong, 0, other);
        questionText->setText(Util::CARD_KO[answerCard]);
    } else {
        const int otherColor = Util::GetRandomNumberWithout(answerColor, 6);
        paint(right, answerColor + 1, answerCard);
        // The wrong card is certain to differ in colour, which settles both the colour question
        // and the combined one. Its shape comes from the same draw and may equal the right one.
        paint(wrong, otherColor + 1, otherColor);
        questionText->setText(depth == 1 ? Util::COLOR_KO[answerColor]
                                         : Util::COLOR_KO[answerColor] + " " + Util::CARD_KO[answerCard]);
    }
    // Started last, so that preparing the cards does not count as reaction time.
    watchStart = Time::unscaledNow();
    watchStop.reset();
}

void TestSightBehaviour::onDisable() {
    // Fixes the time of a trial that was put away before its answer.
    if (watchStart && !watchStop) watchStop = Time::unscaledNow();
    // A trial shows one child on each button. Hiding them all keeps the last trial's colour from
    // standing beside the next one's. Both buttons need the same number of children, as one count
    // serves for both.
    for (int index = 0; index < answers_01_buttons->childCount(); ++index) {
        answers_01_buttons->child(index)->hide();
        answers_02_buttons->child(index)->hide();
    }
}

void TestSightBehaviour::update() {
    if (const auto seconds = elapsed()) timeText->setText(stopwatchText(*seconds));
}

void TestHearingBehaviour::start() {
    source = node().get<AudioSource>();
    timeSpan = 0;
    timebutton->onClick.add({this, [this] { onPress(); }});
    // Until now onEnable leaves the trial alone, since source is fetched only here; from now on
    // each new showing starts one by itself.
    started = true;
    startTrial();
}

void TestHearingBehaviour::onEnable() {
    depth = 0;
    // The first showing starts its trial once the component has started.
    if (!started) return;
    startTrial();
}

void TestHearingBehaviour::startTrial() {
    timebutton->interactable = false;
    // A wait from an earlier showing may still be under way and would play a second sound into
    // this trial.
    stopAllRoutines();
    run(coTrial());
}

Routine TestHearingBehaviour::coTrial() {
    // The wait is drawn for each trial, between 2 and 4.5 seconds, so the sound cannot be met by
    // counting along.
    co_await seconds(Random::range(2.0f, 4.5f));
    ++depth;
    source->stop();
    source->play();
    watchStart = Time::unscaledNow();
    // Unlocked only once the sound plays and the clock runs, so a press during the wait cannot
    // count as an answer.
    timebutton->interactable = true;
}

void TestHearingBehaviour::onPress() {
    if (!watchStart) return;
    source->stop();
    const float elapsed = float(Time::unscaledNow() - *watchStart);
    stopAllRoutines();
    timeSpan += elapsed;
    // Marks the trial as answered: update() stops writing the time, and a further press is ignored
    // until the next sound.
    watchStart.reset();
    timeText->setText(stopwatchText(0));
    timebutton->interactable = false;
    // depth counts the sounds played. Presses after sounds 1 and 2 start another wait; the one
    // after the third reports the trial count and the accumulated time.
    if (depth > 2) {
        if (OnTestEnd) OnTestEnd(depth, timeSpan);
        return;
    }
    run(coTrial());
}

void TestHearingBehaviour::update() {
    if (watchStart) timeText->setText(stopwatchText(float(Time::unscaledNow() - *watchStart)));
}

// The reflex test controller

void ReflexBehaviour::start() {
    buttonAudioSource = node().get<AudioSource>();
    previousButton->get<Button>()->onClick.add({this, [] {}});
    captureButton->get<Button>()->onClick.add({this, [this] { buttonSound(); }});
    // Finishing a description marks the chosen content, and the test button appears once all four
    // are marked. ClickSelectButton applies the same rule.
    descriptionNextButton->get<Button>()->onClick.add({this, [this] {
                                                           ContentsManager::Instance().SetCompleteState(
                                                               selectedContents);
                                                           if (ContentsManager::Instance().isAllComplete()) {
                                                               testStartButton->show();
                                                           }
                                                       }});
    descriptionDetailNextButton->get<Button>()->onClick.add({this, [this] { nextDescriptionPage(); }});
    closeButton->get<Button>()->onClick.add({this, [this] { ClickExitButton(); }});
    textExitButton->get<Button>()->onClick.add({this, [this] {
                                                    buttonSound();
                                                    activeTestPanel = testStartPanel;
                                                    testStartPanel->show();
                                                    testResultPanel->hide();
                                                }});
    // The list lives for the whole run: a second visit finds the four contents once, with their marks.
    if (ContentsManager::Instance().GetContentSize() == 0) ContentsManager::Instance().Initialize();
}

void ReflexBehaviour::buttonSound() {
    if (buttonAudioSource) buttonAudioSource->play();
}

void ReflexBehaviour::ToggleTest(bool sight) {
    buttonSound();
    isTestSight = sight;
}

void ReflexBehaviour::ClickTestStartButton() {
    buttons()->previousBtn->hide();
    buttonSound();
    testStartPanel->hide();
    testGuidePanel->show();
    // Index 0 belongs to sight and 1 to hearing, here as well as in testPanels and
    // testResultSubTitle.
    testGuideTexts[0]->setActive(isTestSight);
    testGuideTexts[1]->setActive(!isTestSight);
    activeTestPanel = testGuidePanel;
}

// The target is taken by value because the routine goes on after its caller has returned. It is
// tested again after the wait, as the node may be gone by then.
Routine ReflexBehaviour::coShowLater(Ref<Node> target, float delay, bool visible) {
    co_await seconds(delay);
    if (target) target->setActive(visible);
}

// Starts a test from the guide page, and is also called by onSightTrial for the second and third
// sight trials, when the guide is already hidden.
void ReflexBehaviour::ClickTestGuideStartButton() {
    buttonSound();
    buttons()->previousBtn->hide();
    if (testGuidePanel->active()) testGuidePanel->hide();
    if (isTestSight) {
        countDownPanel->show();
        // The test panel appears at 4 seconds and the countdown leaves at 4.3, so the two overlap
        // and no gap shows between them. The handles are kept for putAwayTests to stop.
        testSteps = {run(coShowLater(testPanels[0], 4.0f, true)), run(coShowLater(countDownPanel, 4.3f, false))};
        activeTestPanel = testPanels[0];
        const Ref<TestSightBehaviour> sight = testPanels[0]->get<TestSightBehaviour>();
        sight->OnTestEnd = {this, [this](float seconds) { onSightTrial(seconds); }};
        // Handed over during the countdown, because the component reads its depth in onEnable when
        // the panel appears.
        sight->SetDepthState(testDepth);
    } else {
        testPanels[1]->show();
        activeTestPanel = testPanels[1];
        testPanels[1]->get<TestHearingBehaviour>()->OnTestEnd = {
            this, [this](int trials, float seconds) { onHearingEnd(trials, seconds); }};
    }
}

void ReflexBehaviour::putAwayTests() {
    // Stopped before the pages are hidden; a countdown still under way would otherwise bring its
    // test panel up over the menu.
    for (RoutineHandle& step : testSteps) step.stop();
    for (const Ref<Node>& page : {testGuidePanel, countDownPanel, testPanels[0], testPanels[1], testResultPanel}) {
        page->hide();
    }
    // A sight series left halfway is dropped, so the next one begins with the shape question and
    // an empty sum.
    testDepth = 0;
    span = 0;
}

void ReflexBehaviour::putAwayContents() {
    // ClickSelectButton shows the notice after half a second; leaving within that time must not
    // let it appear later.
    noticeStep.stop();
    stopNarration();
    closePanels();
    hide(avatarSelectPanel, notificationPanel, exitPanel, closeButton);
    for (const Ref<Node>& character : characters) character->hide();
}

void ReflexBehaviour::onSightTrial(float seconds) {
    buttonSound();
    ++testDepth;
    span += seconds;
    // Trials 1 and 2 lead to another round with its own countdown. The panel is hidden first
    // because only a fresh showing runs onEnable and draws a new question.
    if (testDepth < 3) {
        activeTestPanel->hide();
        ClickTestGuideStartButton();
        return;
    }
    // The mean is rounded to whole milliseconds: a span of 2.0 over 3 trials is 666.67, becomes
    // 667 and gives 0.667.
    const float mean = std::round(span * 1000 / testDepth) / 1000;
    logInfo(formatText("Total : {0}", span));
    logInfo(formatText("Count : {0}", testDepth));
    logInfo(formatText("Average : {0}", mean));
    testDepth = 0;
    span = 0;
    testPanels[0]->hide();
    showResult(mean, true);
}

void ReflexBehaviour::onHearingEnd(int trials, float seconds) {
    const float mean = std::round(seconds * 1000 / trials) / 1000;
    testDepth = 0;
    testPanels[1]->hide();
    showResult(mean, false);
}

void ReflexBehaviour::showResult(float mean, bool sight) {
    testResultPanel->show();
    activeTestPanel = testResultPanel;
    testResultSubTitle[0]->setActive(sight);
    testResultSubTitle[1]->setActive(!sight);
    testResultText->setText(resultText(mean));
}

String ReflexBehaviour::resultText(float seconds) {
    // Rounded to milliseconds first, so a float slightly below its value does not lose a step; the
    // last digit is then cut. 0.667 gives 667 and 66, shown as "0.66초"; 12.345 gives "12.34초".
    // Whole minutes are dropped.
    const int milliseconds = int(std::lround(seconds * 1000));
    const int wholeSeconds = (milliseconds / 1000) % 60;
    const int hundredths = (milliseconds % 1000) / 10;
    if (wholeSeconds < 1) return formatText("0.{0:D2}초", hundredths);
    return formatText("{0:D2}.{1:D2}초", wholeSeconds, hundredths);
}

void ReflexBehaviour::ClickNextTestButton() {
    buttonSound();
    activeTestPanel = testStartPanel;
    testStartPanel->show();
    testResultPanel->hide();
    previousButton->show();
}

void ReflexBehaviour::ClickExitButton() {
    buttonSound();
    exitPanel->show();
    if (exitWired) return;
    // Wired once: however often the panel opens, a press acts once.
    exitWired = true;
    List<Ref<Button>> choices;
    // The order in the hierarchy decides: the first active button leaves the lesson, the second
    // closes the question. The panel has to be shown before this search, since inactive buttons
    // are passed over.
    for (const Ref<Button>& button : exitPanel->getAllInChildren<Button>()) {
        if (button->node().activeInHierarchy()) choices.add(button);
    }
    if (choices.size() < 2) return;
    choices[0]->onClick.add({this, [this] {
                                 buttonSound();
                                 grade3_kit::exitByMarkersNow();
                             }});
    choices[1]->onClick.add({this, [this] {
                                 buttonSound();
                                 exitPanel->hide();
                             }});
}

void ReflexBehaviour::ClickStartButton(Ref<Node> hidden) {
    if (hidden) hidden->hide();
    buttonSound();
    avatarSelectPanel->show();
    closeButton->show();
}

void ReflexBehaviour::ToggleCharacter(bool isFemale) {
    buttonSound();
    isFemaleChar = isFemale;
}

void ReflexBehaviour::ClickSelectButton(Ref<Node> hidden) {
    if (hidden) hidden->hide();
    buttonSound();
    characters[0]->setActive(isFemaleChar);
    characters[1]->setActive(!isFemaleChar);
    captureButton->show();
    // The handle is kept so that putAwayContents can stop the notice before it appears.
    noticeStep = run(coShowLater(notificationPanel, 0.5f, true));
    previousButton->show();
    ContentsManager::Instance().SetCompleteState(selectedContents);
    if (ContentsManager::Instance().isAllComplete()) testStartButton->show();
}

Ref<Animator> ReflexBehaviour::GetCharacterAnimator() const {
    // Index 0 is the female figure and 1 the other, as in ClickSelectButton. The animator sits on
    // the character's parent, not on the character.
    return characters[isFemaleChar ? 0 : 1]->parent()->get<Animator>();
}

void ReflexBehaviour::toSecondScene() {
    panels()->sentences->show();
    showMissionGroup(false);
}

void ReflexBehaviour::SelectContents(const String& idString) {
    selectedContents = ContentsManager::Instance().GetContents(idString);
}

void ContentsToggle::start() {
    node().get<Toggle>()->onValueChanged.add({this, [this](bool isOn) {
                                                  // A toggle also reports when it is switched off;
                                                  // acting on that could replace the new choice with
                                                  // the old one.
                                                  if (isOn && RB) RB->SelectContents(IdString);
                                              }});
}

void ReflexBehaviour::closePanels() {
    hide(detailSmallPanel, descriptionDetailPanel, detailLargePanel, descriptionNextPanel);
}

void ReflexBehaviour::stopNarration() {
    // Routines still waiting for the bell carry the former number and give up when they see it has
    // changed. The count rises even if no voice is playing, since one may be about to start.
    ++narrationGeneration;
    if (!selectSound) return;
    selectSound->get<AudioSource>()->stop();
    selectSound->hide();
    selectSound = nullptr;
}

void ReflexBehaviour::showMatching(const Ref<Node>& panel) {
    panel->show();
    for (const Ref<Node>& child : panel->children()) {
        const String& name = child->name();
        // A child is shown if the part after its last underscore is the chosen id: "Detail_Dust"
        // shows for "Dust", and so does a plain "Dust". Callers must have checked that a content
        // is chosen.
        const size_t underscore = name.rfind('_');
        child->setActive((underscore == String::npos ? name : name.substr(underscore + 1)) ==
                         selectedContents->IdString);
    }
}

void ReflexBehaviour::reactionOnCharacter() {
    const Ref<Animator> animator = GetCharacterAnimator();
    animator->setTrigger("Reset");
    // The content's id doubles as the name of an animator parameter. It stays true while the
    // reaction is viewed and is set to false by ToggleLeftBottom.
    animator->setBool(selectedContents->IdString, true);
}

void ReflexBehaviour::ToggleLeftTop(bool isOn) {
    if (!isOn) return;
    buttonSound();
    closePanels();
    if (!selectedContents) return;
    stopNarration();
    reactionOnCharacter();
}

// Without a chosen content the centre and bottom views do what the top view does.
void ReflexBehaviour::ToggleLeftCenter(bool isOn) {
    if (!isOn) return;
    buttonSound();
    closePanels();
    if (!selectedContents) return;
    stopNarration();
    reactionOnCharacter();
    showMatching(detailSmallPanel);
}

void ReflexBehaviour::ToggleLeftBottom(bool isOn) {
    if (!isOn) return;
    if (!selectedContents) {
        buttonSound();
        closePanels();
        return;
    }
    const Ref<Animator> animator = GetCharacterAnimator();
    // The text pages stand beside a figure at rest, so the reaction that the other two views
    // switched on is ended first.
    animator->setBool(selectedContents->IdString, false);
    animator->setTrigger("Reset");
    buttonSound();
    closePanels();
    descriptionDetailPanel->show();
    descriptionDetailPanel->getInChildren<Text>()->setText(selectedContents->textString[textPage]);
    showMatching(detailLargePanel);
    startPageSound();
}

void ReflexBehaviour::startPageSound() {
    const Ref<AudioSource> bell = detailLargePanel->get<AudioSource>();
    bell->setClip(bellClip);
    bell->play();
    // Locked while the bell rings; coNarration unlocks it when the voice begins, so a press cannot
    // overtake the page's sound.
    descriptionDetailNextButton->get<Button>()->interactable = false;
    // Has to come before the new routine: it raises the generation, and the routine must carry the
    // raised number or it would give up after the bell.
    stopNarration();
    run(coNarration(narrationGeneration));
}

Routine ReflexBehaviour::coNarration(int generation) {
    co_await seconds(bellClip ? bellClip->length() : 0);
    // The page may have been left or turned during the bell. The routine then ends without a voice
    // and leaves the button to whichever routine came after it.
    if (generation != narrationGeneration || !selectedContents) co_return;
    descriptionDetailNextButton->get<Button>()->interactable = true;
    detailLargePanel->get<AudioSource>()->stop();
    const Ref<Node> voice = part(soundObject, selectedContents->soundPath[textPage]);
    // Remembered so that stopNarration can cut the voice short when the page is turned or the view
    // changes.
    selectSound = voice;
    voice->show();
    const Shared<AudioClip> clip = voice->get<AudioSource>()->clip();
    co_await seconds(clip ? clip->length() : 0);
    if (voice) voice->hide();
}

void ReflexBehaviour::nextDescriptionPage() {
    if (!selectedContents) return;
    ++textPage;
    // One past the last page ends the description. Lemon has three: two presses show pages 1 and
    // 2, the third makes textPage 3, which resets it to 0 and opens the closing panel.
    if (textPage == selectedContents->textString.size()) {
        stopNarration();
        textPage = 0;
        descriptionDetailPanel->hide();
        descriptionNextPanel->show();
        return;
    }
    descriptionDetailPanel->getInChildren<Text>()->setText(selectedContents->textString[textPage]);
    // Only this content moves its picture on with the page; the active child is the one
    // showMatching chose.
    if (selectedContents->IdString == "Dust") {
        for (const Ref<Node>& child : detailLargePanel->children()) {
            if (!child->active()) continue;
            if (const Ref<Animator> animator = child->get<Animator>()) animator->setTrigger("Next");
        }
    }
    startPageSound();
}

}  // namespace vq::app::m231001079_script

namespace vq::app {

void m231001079_setup::onEnable() {
    // The component can be enabled again, but only the first time leads into the introduction;
    // later ones leave the lesson in the state it has reached.
    if (once) return;
    once = true;
    m231001079_script::Logic::Instance()->StateMachine()->ChangeState(m231001079_script::ContentStates::CON_0_00);
    if (RB && RB->MarqetSetup) RB->MarqetSetup->hide();
}

}  // namespace vq::app

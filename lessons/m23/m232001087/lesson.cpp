/*
 * Leads a pupil through a lesson on the brightness of stars as a chain of states: Orion and its
 * turning, light-meter readings at set distances, then stars picked one by one and compared at
 * 10pc. A state's Enter shows and hides nodes, starts sounds and animator triggers, and queues
 * timed steps whose delays are added up from sound and clip lengths. Clicks wired by the canvas
 * and table objects, counts of stars and readings, and some timers move the machine on through
 * changeState. Triggers and clip lengths go through the one animator that Logic::wake takes from
 * the 3D set, so it has to be there before they have an effect.
 */
#include "lessons/m23/m232001087/lesson.h"

namespace vq::app::m232001087 {
namespace {

using State = state_machine::Quorra::StateBase<ContentStates, AfterExitLog>;

// These four dereference the instance unchecked, so they may be used only while the scene's
// objects exist.
Logic& logic() { return *Logic::Instance(); }
CanvasObject& canvas() { return *CanvasObject::Instance(); }
TableObject& table() { return *TableObject::Instance(); }
StarManager& stars() { return *StarManager::Instance(); }

void play(const String& clip) { SoundManager::Play(clip); }
float soundLength(const String& clip) { return SoundManager::Length(clip); }
void stopBoth() { SoundManager::Stop(int(SoundManager::SoundType::Narration) | int(SoundManager::SoundType::Effect)); }

// Goes to the animator of the 3D set; without one the call does nothing, and the timed steps
// around it still run.
void trigger(const String& name) {
    if (logic().animator) logic().animator->setTrigger(name);
}

// An empty reference is passed over, so callers can hand in the result of a lookup without
// checking it first.
void setShown(const Ref<Node>& object, bool on = true) {
    if (object) object->setActive(on);
}

Ref<Node> childOf(const Ref<Node>& parent, StringView path) { return parent ? parent->find(path) : Ref<Node>(); }

/// A direct child of the 3D set.
Ref<Node> setPart(StringView name) { return childOf(logic().starRating, name); }

void setText(const Ref<Node>& object, const String& text) {
    if (const Ref<Text> label = object ? object->get<Text>() : Ref<Text>()) label->setText(text);
}

/// One timed step on a sequence of its own, started at once, so that its delay counts from now.
void later(float seconds, Callback<> step) {
    // The stream is not handed back, so a caller cannot call a step off: leaving a state does not
    // stop what it has queued. Separate streams also keep delays from adding up: later(1, a) and
    // later(3, b) run at 1 and 3 seconds, not at 1 and 4.
    const Shared<TimerStream> stream = TimerStream::Create(Logic::Instance());
    stream->Add(seconds, [step = std::move(step)](int) { step(); });
    stream->Start();
}

Ref<Button> gazeButton(const Ref<Node>& object) {
    if (!object) return {};
    return grade3_kit::ComponentInit_Extension::GazeButton(object);
}

// Wires the action together with the click sound. A missing button is logged and skipped, so the
// rest of the wiring goes on.
void onClick(const Ref<Node>& object, Callback<> action) {
    if (const Ref<Button> button = gazeButton(object)) {
        ButtonClickSoundExtension::AddListenerAndClickSound(button->onClick, std::move(action));
    } else {
        logWarning("*** [m232001087] no button on " + (object ? object->name() : String("an empty field")));
    }
}

constexpr std::array<const char*, 4> labelNames = {"ApparentGrade", "InSpace", "10PC", "Total"};

/// Each star's "Text" on, and of its labels only `shown` (none when empty).
void starLabels(StringView shown) {
    // With "10PC", a star ends with its Text and 10PC on and ApparentGrade, InSpace and Total off.
    // The empty string matches no name, which turns all four off. A star without a Text is passed
    // over by the null checks in the helpers.
    const Ref<Node> holder = setPart("Star");
    if (!holder) return;
    for (const Ref<Node> star : holder->children()) {
        const Ref<Node> text = star->find("Text");
        setShown(text);
        for (const char* label : labelNames) setShown(childOf(text, label), StringView(label) == shown);
    }
}

// Entries may be empty where a field is not set, so callers check each one.
List<Ref<Node>> allStars() {
    StarManager& manager = stars();
    return {manager.vega, manager.sirius, manager.rigel, manager.procyon, manager.spica};
}

}  // namespace

void changeState(ContentStates state) {
    // A change asked for while Logic has no machine is dropped.
    if (const auto machine = logic().StateMachine()) machine->ChangeState(state);
}

void AfterExitLog::changed(const String& next) { logInfo("Current State ===> " + next); }

float animationLength(const String& clipName) {
    // Gives 0 without an animator, so a step delayed by this length alone comes at once instead of
    // being lost.
    const Ref<Animator> animator = Logic::Instance()->animator;
    return animator ? animator->clipLength(clipName) : 0;
}

// The lesson's object

void Logic::wake() {
    // Taken in wake, ahead of the machine that start creates, since the states' triggers and clip
    // lengths need it.
    if (starRating) animator = starRating->get<Animator>();
}

void Logic::start() { stateMachine = Machine::create(ContentStates::INTRO_01); }

void XRRotate::wake() {
    program_kit::XRRotate::wake();
    // The title holds still whichever way the device points; the view follows the head from the choice on.
    isTracking = false;
}

void XRRotate::StartTracking() {
    if (!enabled()) return;
    using Program = manager_kit::Frax_Manager_Program;
    const Ref<Program> program = Program::Inn();
    // The view follows the head only in the gyro play style; with no program, or another style, it
    // stays still.
    isTracking = program && program->playStyle == Program::Playstyle::Gyro;
    // The viewer may still be loaded from an earlier visit, and loading it again would keep the old forward.
    if (isTracking) Stereo::recenter();
}

void vrmanager::StartLesson() {
    // Tracking starts before the state changes, so the forward direction is set by the time the
    // introduction begins. A scene without the head component still goes on.
    if (const Ref<XRRotate> head = findComponent<XRRotate>()) head->StartTracking();
    changeState(ContentStates::INTRO_03);
}

void ChangeRenderQueue::start() {
    if (const Ref<Particles> particles = node().get<Particles>()) {
        if (const Shared<Material> material = particles->material()) material->setRenderQueue(2999);
    }
}

void QuitButton::Button_Quit() {
    logInfo("out");
    Quit();
}

void QuitButton::Quit() { grade3_kit::exitByMarkersNow(); }

// The states

namespace {

class INTRO_01 : public State {
    void Enter() override {
        setShown(setPart("BGM"), false);
        setShown(setPart("Ground"), false);
        setShown(canvas().title);
    }
    void Exit() override { setShown(canvas().title, false); }
};

class INTRO_02 : public State {};

class INTRO_03 : public State {
    void Enter() override {
        isActive = false;
        angleval = 0;
        isplaying = false;
        firstplaying = true;
        CanvasObject& ui = canvas();
        play("Sound_00");
        animator = ui.OrionImg ? ui.OrionImg->get<Animator>() : Ref<Animator>();
        setShown(ui.mission);
        setShown(childOf(ui.mission, "Img_Orion"));
        // The lengths are read up front because each later delay is a sum of them; changing a
        // pause in one step means shifting the steps after it by hand.
        const float intro = soundLength("Sound_00"), second = soundLength("Sound_00_01"),
                    third = soundLength("sound_01");
        later(intro + 0.5f, [] { play("Sound_00_01"); });
        later(intro + second + 1.0f, [] {
            const Ref<Node> image = childOf(canvas().mission, "Img_Orion");
            if (const Ref<Animator> animator = image ? image->get<Animator>() : Ref<Animator>()) {
                animator->setTrigger("first");
            }
            play("sound_01");
        });
        later(intro + second + third - 0.5f, [] {
            const Ref<Node> orion = canvas().OrionImg;
            if (const Ref<Animator> animator = orion ? orion->get<Animator>() : Ref<Animator>()) {
                animator->setTrigger("forward");
            }
        });
        ts = TimerStream::Create(Logic::Instance());
        ts->Add(intro + second + third + 2.0f, [this](int) { tiltPrompt(); });
        ts->Start();
    }
    void Exit() override { setShown(canvas().mission, false); }

    // Hands control to the canvas: isanimationon lets CanvasObject::update turn Orion with the
    // head, and the button shown here is the way on to MAIN_01.
    void tiltPrompt() {
        CanvasObject& ui = canvas();
        setText(ui.StarNotice01, "고개를 옆으로 기울여 오리온자리를\r\n회전시켜볼까요?");
        play("orion_rotation");
        setShown(ui.StarNotice02, false);
        setShown(ui.BtnNextLevel);
        isActive = true;
        ui.isanimationon = true;
    }

    Shared<TimerStream> ts;
    bool isActive = false;
    Ref<Animator> animator;
    float angleval = 0;
    [[maybe_unused]] bool reversed = false;
    bool isplaying = false, firstplaying = true;
};

// Only sets the scene. From here the distance buttons drive the lesson through
// TableObject::onDistance, until the fourth reading leads to MAIN_04.
class MAIN_01 : public State {
    void Enter() override {
        play("Sound_02");
        setShown(table().tableButtons);
        setShown(table().tables);
    }
};

class MAIN_02 : public State {};
class MAIN_03 : public State {};

// Explains the graph, then moves on by itself. With sounds of 3 and 4 seconds, the first runs from
// 0.5 to 3.5, the second from 4.2 to 8.2 together with the red line, and MAIN_05 follows at 9.
class MAIN_04 : public State {
    void Enter() override {
        const Ref<Node> graph = table().node().find("Graph");
        const float first = soundLength("Sound_03-1"), second = soundLength("Sound_03-2");
        later(0.5f, [graph] {
            play("Sound_03-1");
            setShown(graph);
        });
        later(first + 1.2f, [graph] {
            play("Sound_03-2");
            setShown(childOf(graph, "Image_Redline"));
        });
        later(first + second + 2.0f, [graph] {
            setShown(table().tables, false);
            setShown(graph, false);
            changeState(ContentStates::MAIN_05);
        });
    }
};

class MAIN_05 : public State {
    void Enter() override {
        setShown(setPart("BGM"));
        play("Sound_04");
        for (const char* part : {"Desk", "Lightbulb", "Roughness meter"}) setShown(setPart(part), false);
        setShown(setPart("Ground"));
        setShown(canvas().Grass);
        setShown(canvas().GlobalLight);
        // Hidden here as well as in MAIN_04, because the tables' next button comes straight to
        // this state.
        setShown(table().tableButtons, false);
        setShown(table().tables, false);
        setShown(setPart("Star"));
    }
};

class MAIN_06 : public State {};

Ref<Node> absoluteViewButton() { return table().node().find("Btn_AbsoluteView"); }

class MAIN_07 : public State {
    void Enter() override {
        // Coming back from MAIN_08, the stars are animated back first, so the labels and the
        // button wait for the clip's length; on any other way in they need no wait.
        if (Machine()->LastState() == ContentStates::MAIN_08) {
            trigger("Back");
            // Clears every label, so that switching on Text and ApparentGrade afterwards leaves
            // just the apparent grade to be read.
            stars().ToggleActiveAllStarText(false);
            later(animationLength("ApparaentGrade"), [] {
                stars().ToggleActiveAllApparentGrade(true);
                setShown(absoluteViewButton());
            });
        } else {
            play("Sound_06");
            setShown(absoluteViewButton());
        }
    }
    void Exit() override {
        // From here StarClick takes its second branch, in which a picked star is moved instead of
        // described.
        stars().phase = 2;
        setShown(absoluteViewButton(), false);
    }
};

class MAIN_08 : public State {
    void Enter() override {
        setShown(setPart("BGM"), false);
        play("Sound_07");
        // StarClick switched off the receiver of each star picked in its first phase; without this
        // none of those could be picked again.
        for (const Ref<Node> star : allStars()) {
            if (const Ref<VizoObjectRayReceiver> receiver = star ? star->get<VizoObjectRayReceiver>() : nullptr) {
                receiver->interactable = true;
            }
        }
        // Labels stay off while the stars move and come back as InSpace when the clip has run.
        starLabels("");
        trigger("ApparentGrade");
        later(soundLength("Sound_07"), [] { play("thenSelectStar"); });
        later(animationLength("ApparaentGrade"), [] {
            setShown(canvas().node().find("Text_Notice"));
            starLabels("InSpace");
        });
    }
    void Exit() override {
        setShown(canvas().node().find("Text_Notice"), false);
        setShown(canvas().node().find("Btn_Earth"), false);
    }
};

// Moves all the stars to 10pc with one animation, where MAIN_08 lets the pupil send them one at a
// time. The Earth button waits until the clip is over.
class MAIN_09 : public State {
    void Enter() override {
        play("Sound_08");
        trigger("10pc");
        starLabels("10PC");
        setShown(absoluteViewButton(), false);
        later(animationLength("10pc"), [] { setShown(canvas().node().find("Btn_Earth")); });
    }
    void Exit() override { setShown(canvas().node().find("Btn_Earth"), false); }
};

// Returns the view to Earth. With a toEarth clip of 4 seconds, the stars are swapped at 3.5, BGM
// comes on at 4, the narration and the Total labels at 6, and the last buttons at 9.
class MAIN_10 : public State {
    void Enter() override {
        trigger("Earth");
        // Adds a line below the short caption; the home button sets the short one alone again.
        setText(canvas().CNE,
                String(CanvasObject::shortCaption) + "\n별들을 10pc로 이동시켜 별의 밝기를 비교한 모습입니다.");
        const float toEarth = animationLength("toEarth");
        later(toEarth - 0.5f, [] {
            const Ref<Node> spica = stars().spica;
            const Ref<StarAnimation> animation = spica ? spica->get<StarAnimation>() : nullptr;
            if (animation && animation->spareStar) setShown(animation->spareStar->parent(), false);
            for (const Ref<Node> star : {stars().spica, stars().vega, stars().sirius, stars().rigel, stars().procyon}) {
                setShown(star);
            }
        });
        later(toEarth, [] { setShown(setPart("BGM")); });
        later(toEarth + 2.0f, [] {
            play("Sound_10_NA");
            starLabels("Total");
        });
        later(toEarth + 5.0f, [] {
            setShown(canvas().node().find("Btn_Quit"));
            setShown(canvas().BtnToSky);
        });
    }
};

}  // namespace

VQ_STATES(INTRO_01, INTRO_02, INTRO_03, MAIN_01, MAIN_02, MAIN_03, MAIN_04, MAIN_05, MAIN_06, MAIN_07, MAIN_08, MAIN_09,
          MAIN_10)

// The stars

void StarManager::after(float seconds, Callback<> step) { later(seconds, std::move(step)); }

// Handles a pick by the star's node name, which also forms its sound names and must match a direct
// child. In phase 1 the star is described, in phase 2 sent to 10pc; in each the fifth pick opens
// the way on.
void StarManager::StarClick(const String& name) {
    Ref<Node> star;
    for (const Ref<Node> child : node().children()) {
        if (child->name() == name) star = child;
    }
    if (!star) {
        logWarning("*** [StarManager] no star " + name);
        return;
    }
    const Ref<VizoObjectRayReceiver> receiver = star->get<VizoObjectRayReceiver>();
    if (phase == 1) {
        play(ButtonClickSoundExtension::ButtonClickSoundClipName);
        play("Sound_05_" + name);
        // Turned off so that one star cannot be counted twice; five counts then mean five
        // different stars.
        if (receiver) receiver->interactable = false;
        setShown(star->find("Text"));
        setShown(star->find("Text/ApparentGrade"), false);
        setShown(star->find("Text/InSpace"));
        setShown(star->find("Text/10PC"), false);
        if (++count >= 5) {
            // The count and phase change only once the fifth star's sound has had its time plus a
            // second. The reset to 0 is needed because phase 2 counts to five in the same field.
            after(soundLength("Sound_05_" + name) + 1.0f, [this] {
                count = 0;
                phase = 2;
                changeState(ContentStates::MAIN_07);
            });
        }
    } else if (phase == 2) {
        play(ButtonClickSoundExtension::ButtonClickSoundClipName);
        if (receiver) receiver->interactable = false;
        // The spare star plays the move in place of the picked one, which is hidden until MAIN_10
        // shows it again.
        if (const Ref<StarAnimation> animation = star->get<StarAnimation>()) animation->RunStarAnimation();
        star->hide();
        after(animationLength("10pc"), [name] { play("Sound_08_" + name); });
        if (++count >= 5) {
            after(soundLength("Sound_08_" + name) + 1.0f, [] { setShown(canvas().node().find("Btn_Earth")); });
        }
    }
}

void StarManager::ToggleActiveAllApparentGrade(bool flag) {
    // Searches at every depth because ApparentGrade lies under Text: both must be on for it to be
    // seen. The other labels keep the state they had.
    for (const Ref<Node> object : node().descendants()) {
        if (object->name() == "Text" || object->name() == "ApparentGrade") object->setActive(flag);
    }
}

// Sets Text and all its direct children alike, so true would show every label of a star at once.
void StarManager::ToggleActiveAllStarText(bool flag) {
    for (const Ref<Node> star : node().children()) {
        const Ref<Node> text = star->find("Text");
        if (!text) continue;
        text->setActive(flag);
        for (const Ref<Node> label : text->children()) label->setActive(flag);
    }
}

void StarAnimation::start() { setShown(spareStar, false); }

void StarAnimation::RunStarAnimation() {
    if (!spareStar) return;
    // Shown before it plays, as start left it hidden.
    spareStar->show();
    if (const Ref<ClipPlayer> player = spareStar->get<ClipPlayer>()) player->play();
}

// Length of the clip named by ani, or 0 without a spare star or a player.
float StarAnimation::getanimlength() const {
    const Ref<ClipPlayer> player = spareStar ? spareStar->get<ClipPlayer>() : Ref<ClipPlayer>();
    return player ? player->length(ani) : 0;
}

void orionLineRenderer::draw() {
    const Ref<LineRenderer> line = node().get<LineRenderer>();
    // The order below reaches index 6, so fewer than seven stars draw nothing.
    if (!line || Stars.size() < 7) return;
    // One unbroken line through ten points. It goes round 0, 1, 4, 6, 5, 2 and back to 0, then
    // runs over the stretch from 0 to 2 again, since the pen cannot be lifted, to add 2, 3, 4.
    static constexpr std::array<int, 10> order = {0, 1, 4, 6, 5, 2, 0, 2, 3, 4};
    line->worldSpace = true;
    // Emptied first, so drawing again replaces the figure instead of lengthening it.
    line->points.clear();
    for (const int index : order) line->points.add(Stars[index] ? Stars[index]->position() : Vec3());
}

// The light meter and its tables

void TableObject::start() {
    TableButtonClick();
    AbsoluteViewButtonClick();
    NextBtnClick();
}

void TableObject::TableButtonClick() {
    if (!tableButtons) return;
    for (const Ref<Node> child : tableButtons->children()) {
        // The distance is the second piece of the button's name: a name such as "Btn_50" gives
        // "50". It then builds the trigger, clip, table entry and sound names, so renaming a
        // button breaks all of them.
        const List<String> pieces = split(child->name(), "_");
        const String distance = pieces.size() > 1 ? pieces[1] : String();
        const Ref<Button> button = gazeButton(child);
        if (!button) continue;
        ButtonClickSoundExtension::AddListenerAndClickSound(
            button->onClick, {this, [this, button, distance] { onDistance(button, distance); }});
    }
}

// Takes one reading: the meter moves, the matching table entries appear when its clip ends, and
// 1.5 seconds later the distance is spoken and the meter goes back. The buttons stay locked
// meanwhile, so currentDistance still holds this reading's value when the later steps use it.
void TableObject::onDistance(const Ref<Button>& button, const String& d) {
    if (const Ref<RoughnessObject> meter = RoughnessObject::Instance()) {
        if (const Ref<Button> close = gazeButton(meter->node().find("Btn_Close"))) close->interactable = false;
    }
    ++count;
    trigger(d + "cm");
    currentDistance = d;
    SetDistanceButtonInteractable(false);
    const float reach = animationLength("Rough_" + d + "CM");
    later(reach, [this, d] {
        const Ref<Node> entries = childOf(tables, "Img_BG");
        if (!entries) return;
        for (const Ref<Node> entry : entries->children()) {
            // The underscore keeps distances apart: "_50" is found in a name ending in "_50" but
            // not in one ending in "_150".
            if (entry->name().find("_" + d) != String::npos) entry->show();
        }
    });
    later(reach + 1.5f, [this] {
        if (currentDistance == "50" || currentDistance == "100" || currentDistance == "150" ||
            currentDistance == "200") {
            stopBoth();
            play(currentDistance + "cm");
        }
        trigger("Back");
    });
    later(animationLength("Rought_" + d + "CM0") + 8.5f, [this] {
        stopBoth();
        // After the fourth reading the tables close and the graph follows; before that the buttons
        // are unlocked for the next distance.
        if (count != 4) {
            SetDistanceButtonInteractable(true);
        } else {
            setShown(node().find("UI_Tables"), false);
            setShown(tableButtons, false);
            changeState(ContentStates::MAIN_04);
        }
    });
    // Unlocking turns every button back on, the used ones too. With its listeners gone this one
    // starts no second reading, so a count of 4 means four different buttons.
    button->onClick.clear();
}

void TableObject::AbsoluteViewButtonClick() {
    onClick(node().find("Btn_AbsoluteView"), [] { changeState(ContentStates::MAIN_08); });
}

void TableObject::NextBtnClick() {
    // Leads past the graph of MAIN_04 straight to the stars.
    onClick(node().find("UI_Tables/Btn_Next"), [] { changeState(ContentStates::MAIN_05); });
}

void TableObject::SetDistanceButtonInteractable(bool flag) {
    if (!tableButtons) return;
    for (const Ref<Node> child : tableButtons->children()) {
        if (const Ref<Button> button = child->get<Button>()) button->interactable = flag;
    }
}

void RoughnessObject::CloseButtonClick() {
    const Ref<Button> close = gazeButton(node().find("Btn_Close"));
    if (!close) return;
    ButtonClickSoundExtension::AddListenerAndClickSound(
        close->onClick, {this, [close] {
                             // Locked at once, so a second click cannot send the meter back again
                             // while the clip runs.
                             close->interactable = false;
                             trigger("Back");
                             // Waits for the length of the last distance's clip before the buttons
                             // are released or the lesson moves on.
                             later(animationLength("Rough_" + table().currentDistance + "CM"), afterClose);
                         }});
}

void RoughnessObject::afterClose() {
    if (table().count == 4) {
        changeState(ContentStates::MAIN_04);
    } else {
        table().SetDistanceButtonInteractable(true);
    }
}

// The canvas

void CanvasObject::start() {
    isanimationon = reversed = isplaying = isInSpace = false;
    firstplaying = true;
    angleval = 0;
    TitleBtnClick();
    EarthBtnClick();
    QuitBtnClick();
    Pc10BtnClick();
    QuitAlwaysBtnClick();
    HomeAlwaysBtnClick();
    NextLevelButtonClick();
    ToSkyButtonClick();
}

void CanvasObject::TitleBtnClick() {
    onClick(childOf(title, "Btn_Start"), [] { changeState(ContentStates::INTRO_03); });
}

void CanvasObject::EarthBtnClick() {
    onClick(node().find("Btn_Earth"), [] {
        // The button counts only in the two states that show stars at 10pc; a click in another
        // state changes nothing.
        const ContentStates current = logic().StateMachine()->CurrentState();
        if (current == ContentStates::MAIN_08 || current == ContentStates::MAIN_09) {
            changeState(ContentStates::MAIN_10);
        }
    });
}

void CanvasObject::QuitBtnClick() {
    onClick(node().find("Btn_Quit"), [] {});
}

void CanvasObject::Pc10BtnClick() {
    onClick(node().find("Btn_10pc"), [] { changeState(ContentStates::MAIN_09); });
}

void CanvasObject::QuitAlwaysBtnClick() {
    onClick(node().find("Btn_QuitAlways"), [] {});
}

void CanvasObject::HomeAlwaysBtnClick() {
    onClick(node().find("Btn_HomeAlways"), {this, [this] {
                                                setText(CNE, shortCaption);
                                                run(GoHome());
                                            }});
}

void CanvasObject::NextLevelButtonClick() {
    // Shown just while it is wired, then hidden again until the tilt prompt brings it up.
    setShown(BtnNextLevel);
    onClick(BtnNextLevel, {this, [this] {
                               changeState(ContentStates::MAIN_01);
                               // Stops update from turning Orion once the pupil has moved on.
                               isanimationon = false;
                           }});
    setShown(BtnNextLevel, false);
}

void CanvasObject::ToSkyButtonClick() {
    setShown(BtnToSky);
    onClick(BtnToSky, {this, [this] {
                           // Flips the side first, then plays the move towards it: from the
                           // initial false, the first click plays "ToEarth_Reverse" and the second
                           // "ToEarth_02".
                           isInSpace = !isInSpace;
                           if (MainAnimator) MainAnimator->play(isInSpace ? "ToEarth_Reverse" : "ToEarth_02");
                       }});
    setShown(BtnToSky, false);
}

Routine CanvasObject::GoHome() {
    // Lets the frame of the click finish before the running scene is loaded anew.
    co_await nextFrame();
    Scenes::load(Scenes::activeName());
}

void CanvasObject::update() {
    if (isanimationon) turnOrion();
}

// Turns Orion while the head is tilted and freezes it while level. Two clips serve the two
// directions, and angleval carries the point reached from one to the other: stopped at 0.3 of
// "Orion4", a tilt the other way starts "Orion4_reverse" at 0.7.
void CanvasObject::turnOrion() {
    const Ref<Animator> animator = OrionImg ? OrionImg->get<Animator>() : Ref<Animator>();
    if (!animator || !MainCamera) return;
    if (firstplaying) {
        animator->setTrigger("forward");
        firstplaying = false;
    }
    const float z = MainCamera->euler().z;
    // The roll is taken as 0 to 360 degrees, so 351 is 9 degrees to the other side. Up to 9
    // degrees either way counts as level.
    if (z > 9 && z < 180) {
        // A clip is started once per tilt, not anew each frame. The flag clears only at level, so
        // the head has to pass through it before the other direction can take over.
        if (isplaying) return;
        isplaying = true;
        animator->setEnabled(true);
        // Normalized time goes on past 1 when a clip has ended. Cut to 1, a stop at 1.4 starts the
        // other clip at 0; uncut it would ask for -0.4.
        if (!reversed && angleval >= 1) angleval = 1;
        animator->playAt("Orion4_reverse", reversed ? angleval : 1 - angleval, 0);
        reversed = true;
    } else if (z > 180 && z < 351) {
        if (isplaying) return;
        isplaying = true;
        animator->setEnabled(true);
        // The same cut for the opposite change of direction, where the time to be mirrored comes
        // from "Orion4_reverse".
        if (reversed && angleval >= 1) angleval = 1;
        animator->playAt("Orion4", reversed ? 1 - angleval : angleval, 0);
        reversed = false;
    } else {
        isplaying = false;
        // Keeps the point reached for the next tilt; switching the animator off then holds the
        // picture there until a tilt enables it again.
        angleval = animator->state(0).normalizedTime;
        animator->setEnabled(false);
        animator->resetTrigger("forward");
        animator->resetTrigger("reverse");
    }
}

}  // namespace vq::app::m232001087

/*
 * Runs a lesson in which the stars of the Big Dipper are found, measured by parallax and labelled
 * with their distances. A state machine leads from the menu through the search for two
 * constellations to the button that names the stars. From there control passes by clicks and
 * timers: UI_Canvas opens the stars for picking, and each BigDipperStar runs its own measurement,
 * result panel and confirmation. The parts meet through the Telescope and UI_Canvas singletons and
 * the object lists of DravikHotfix. Those singletons must exist before the states run, and both
 * the canvas and the stars wait in update until the star list is filled.
 */
#include "lessons/m23/m232001088/lesson.h"

#include <cmath>

namespace vq::app::m232001088 {
namespace {

using State = state_machine::Quorra::StateBase<ContentStates, state_machine::SilentLog>;
using grade3_kit::FindHelper::FindFirstObjectByPath;
using grade3_kit::FindHelper::FirstObjectByName;

// Dereferences the instance without a test, so it may be called only while a telescope exists.
// GoAnim and Complete check Telescope::Instance() first for that reason.
Telescope& telescope() { return *Telescope::Instance(); }
UI_Canvas& canvas() { return *UI_Canvas::Instance(); }

// Accepts null, so the result of a lookup can be passed in directly, found or not.
void setShown(const Ref<Node>& object, bool on = true) {
    if (object) object->setActive(on);
}

Ref<Button> buttonOf(const Ref<Node>& object) { return object ? object->get<Button>() : Ref<Button>(); }

// Adds a listener beside those already on the button. Code that sets up the same button again,
// such as showResult, confirmed and End, clears onClick first, or the older actions would run too.
void onClick(const Ref<Button>& button, Callback<> action) {
    if (button) ButtonClickSoundExtension::AddListenerAndClickSound(button->onClick, std::move(action));
}

Ref<Text> textOf(const Ref<Node>& object) { return object ? object->get<Text>() : Ref<Text>(); }

/// The first child whose name holds `part`.
Ref<Node> childWith(const Ref<Node>& parent, StringView part) {
    // A null parent gives a null result, so lookups can be nested, as in textOf(childWith(label,
    // "Name")) for a label that was not found. Only direct children are searched.
    if (!parent) return {};
    for (const Ref<Node>& child : parent->children()) {
        if (child->name().find(part) != String::npos) return child;
    }
    return {};
}

bool spaceBar() { return Input::keyDown(Key::Space); }

void changeState(ContentStates state) {
    // The machine of Logic comes first. It can still be null here, as Logic makes it in start.
    if (const Ref<Logic> logic = Logic::Instance(); logic && logic->StateMachine()) {
        return logic->StateMachine()->ChangeState(state);
    }
    // Second choice when Logic has no machine. With neither holder ready, the request is dropped.
    if (const Ref<ContentStatesBehaviour> holder = findComponent<ContentStatesBehaviour>()) {
        if (holder->StateMachine()) holder->StateMachine()->ChangeState(state);
    }
}

float animationLength(const String& name) { return GetAnimatonLength(telescope().animator, name); }

void playAnimation(const String& name) {
    if (telescope().animator) telescope().animator->play(name);
}

/// Streams that run one step each, kept until their step has run.
struct Waits : Component {
    // The handle in this list keeps a stream alive after waitThen has returned and its own local
    // handle is gone.
    List<Shared<TimerStream>> streams;
    VQ_EXPOSE(Waits)
};

}  // namespace

// Gives the owner's node a Waits component on first use and ties the new stream to it. Finished
// streams stay in the list until the next call clears them out. A stream counts as finished when
// it is not running, so start the returned one before asking for another on the same node.
Shared<TimerStream> keptStream(Component& owner) {
    const Ref<Waits> waits = owner.node().getOrAdd<Waits>();
    // A stream is let go only once it has finished, never from inside its own steps.
    waits->streams.removeIf([](const Shared<TimerStream>& each) { return !each->isRunning(); });
    const Shared<TimerStream> stream = TimerStream::Create(Ref<Component>(*waits));
    waits->streams.add(stream);
    return stream;
}

// Each call gets its own stream, so several waits on one owner run side by side. In INTRO_01 the
// waits of 0.5 and 0.25 seconds both count from the click, and the later call fires first.
void waitThen(Component& owner, float seconds, Callback<> step) {
    const Shared<TimerStream> stream = keptStream(owner);
    stream->Add(seconds, [step](int) { step(); });
    stream->Start();
}

// Walks depth first and puts each parent before its children, leaving out the object itself. For a
// root holding B and D, with C below B, the result is B, C, D. A null object gives an empty list.
List<Ref<Node>> GetChildObjectRecursive(const Ref<Node>& object) {
    List<Ref<Node>> all;
    if (!object) return all;
    for (const Ref<Node>& child : object->children()) {
        all.add(child);
        all.addAll(GetChildObjectRecursive(child));
    }
    return all;
}

// The machine and its holders

void Logic::wake() {
    // This begins a chain that the first state depends on: Telescope::wake adds the UI_Canvas
    // whose buttons INTRO_01::Enter reads. The machine is therefore made later, in start.
    if (const Ref<Node> scope = FindFirstObjectByPath("Telescope")) scope->getOrAdd<Telescope>();
}

void Logic::start() { stateMachine = Machine::create(ContentStates::INTRO_01); }

void ContentStatesBehaviour::start() { stateMachine = Machine::create(ContentStates::INTRO_01); }

namespace {

/// Switches the lines of the Big Dipper below the objects of `lineDipper`: their meshes and their sparkles.
void Turn(bool on) {
    const Ref<DravikHotfix> hotfix = DravikHotfix::first();
    if (!hotfix) return;
    for (const Ref<Node>& line : hotfix->lineDipper) {
        // The objects of lineDipper themselves are not touched, only what lies below them at any
        // depth.
        for (const Ref<Node>& part : GetChildObjectRecursive(line)) {
            if (const Ref<SkinnedMeshRenderer> mesh = part->get<SkinnedMeshRenderer>()) mesh->setEnabled(on);
            if (const Ref<Particles> sparkle = part->get<Particles>()) on ? sparkle->play() : sparkle->stop();
        }
    }
}

// The menu state. The first content button plays the "s1" clip and stays in this state, while the
// second button or the space bar moves on to DIPPER_01.
class INTRO_01 : public State {
    void Enter() override {
        State = 0;
        Btn_Content01 = buttonOf(canvas().Btn_Content01);
        Btn_Content02 = buttonOf(canvas().Btn_Content02);
        onClick(Btn_Content01, [] {
            Telescope& scope = telescope();
            if (scope.animator) scope.animator->play("s1");
            waitThen(scope, 0.5f, [] { SoundManager::Play("001"); });
            // The buttons stay visible for a quarter of a second after the click and are gone
            // before the sound starts at half a second.
            waitThen(scope, 0.25f, [] {
                setShown(canvas().Btn_Content01, false);
                setShown(canvas().Btn_Content02, false);
            });
        });
        onClick(Btn_Content02, [] {
            logInfo("To d1");
            setShown(canvas().Btn_Content01, false);
            setShown(canvas().Btn_Content02, false);
            changeState(ContentStates::DIPPER_01);
        });
    }
    void Update() override {
        if (!spaceBar()) return;
        logInfo("To d1");
        changeState(ContentStates::DIPPER_01);
    }
    void Exit() override {}

    Ref<Button> Btn_Start, Btn_Next, Btn_Content01, Btn_Content02;
    int State = 0;
};

class INTRO_02 : public State {
    void Enter() override {}
    void Exit() override {}
};

class DIPPER_01 : public State {
    void Enter() override {
        SoundManager::Play("Sound_01");
        // This state does no waiting of its own. DIPPER_02 allows for the idle animation by adding
        // its length to its own wait.
        changeState(ContentStates::DIPPER_02);
        playAnimation("Constellation_Idle");
    }
    void Update() override {
        if (spaceBar()) changeState(ContentStates::DIPPER_02);
    }
    void Exit() override {}
};

class DIPPER_02 : public State {
    void Enter() override {
        Turn(false);
        SoundManager::Play("Sound_02");
        canvas().ShowDescriptionPopup(1, 3);
        // Waits for both clips one after the other: with lengths of 4 and 2 seconds the search
        // would begin after 6.
        waitThen(telescope(), animationLength("Constellation") + animationLength("Constellation_Idle"),
                 [] { changeState(ContentStates::DIPPER_FIND_STARS); });
    }
    void Update() override {
        if (spaceBar()) changeState(ContentStates::DIPPER_FIND_STARS);
    }
    void Exit() override {}
};

// The search for two constellations in either order. A pick sets its flag and blocks both
// receivers while its sound plays. The delayed step then either moves on, when both flags are set,
// or opens the other constellation. Picking the Big Dipper first sets find_BigDipper, plays
// Sound_04, then gives the hint with Sound_06 and opens Casiopea; picking that one sets the second
// flag and leads to DIPPER_SELECT_STAR.
class DIPPER_FIND_STARS : public State {
    void Enter() override {
        Telescope& scope = telescope();
        scope.Interact_Big_Dipper();
        // The lines stay dark until pickedBigDipper turns them on, so they do not give the answer
        // away.
        Turn(false);
        if (scope.Casiopea) {
            ButtonClickSoundExtension::AddListenerAndClickSound(scope.Casiopea->onClick,
                                                                {this, [this] { pickedCassiopeia(); }});
        }
        if (scope.Big_Dipper) {
            ButtonClickSoundExtension::AddListenerAndClickSound(scope.Big_Dipper->onClick,
                                                                {this, [this] { pickedBigDipper(); }});
        }
    }
    void Update() override {
        if (spaceBar()) changeState(ContentStates::DIPPER_SELECT_STAR);
    }
    void Exit() override {
        // Both flags are cleared so that entering the state again starts a search with nothing
        // found.
        find_Casiopea = false;
        find_BigDipper = false;
    }

    // Called at the start of a pick, so that no second pick can begin while the first one's sound
    // is playing.
    void bothOff() {
        Telescope& scope = telescope();
        if (scope.Casiopea) scope.Casiopea->interactable = false;
        if (scope.Big_Dipper) scope.Big_Dipper->interactable = false;
    }

    void pickedCassiopeia() {
        Telescope& scope = telescope();
        bothOff();
        // A found constellation drops its listeners and cannot be counted twice. The pointer needs
        // no test, as this handler was attached only to an existing receiver.
        scope.Casiopea->onClick.clear();
        if (scope.Casiopea_Animator) scope.Casiopea_Animator->setTrigger("Click");
        find_Casiopea = true;
        SoundManager::Play("Sound_03");
        // The extra second leaves a pause between the end of this sound and the next hint.
        waitThen(scope, SoundManager::Length("Sound_03") + 1,
                 {this, [this] {
                      if (find_Casiopea && find_BigDipper) return changeState(ContentStates::DIPPER_SELECT_STAR);
                      SoundManager::Play("Sound_05");
                      canvas().ShowDescriptionPopup(2, 2);
                      // Only the constellation still to be found is opened again.
                      if (telescope().Big_Dipper) telescope().Big_Dipper->interactable = true;
                  }});
    }

    void pickedBigDipper() {
        Telescope& scope = telescope();
        Turn(true);
        bothOff();
        // Cleared for the same reason as in pickedCassiopeia, and the pointer is known to be set
        // in the same way.
        scope.Big_Dipper->onClick.clear();
        if (scope.Big_Dipper_Animator) scope.Big_Dipper_Animator->setTrigger("Click");
        find_BigDipper = true;
        SoundManager::Play("Sound_04");
        waitThen(scope, SoundManager::Length("Sound_04") + 1,
                 {this, [this] {
                      if (find_Casiopea && find_BigDipper) return changeState(ContentStates::DIPPER_SELECT_STAR);
                      SoundManager::Play("Sound_06");
                      canvas().ShowDescriptionPopup(4, 2);
                      // The mirror of the other handler: Casiopea is the one left to find.
                      if (telescope().Casiopea) telescope().Casiopea->interactable = true;
                  }});
    }

public:
    bool find_Casiopea = false, find_BigDipper = false;
};

// Leads from the search to the naming of the stars. Its last step shows the name button, whose
// click runs UI_Canvas::nameStars, so from there on the canvas and the stars carry the lesson
// rather than the state machine.
class DIPPER_SELECT_STAR : public State {
    void Enter() override {
        // The stream is held in a member because its steps run long after Enter has returned.
        stream = TimerStream::Create(Ref<Component>(telescope()));
        stream
            ->Add(animationLength("Next"),
                  [](int) {
                      SoundManager::Play("Sound_07");
                      canvas().ShowDescriptionPopup(3, 3);
                  })
            .Add(SoundManager::Length("Sound_07"),
                 [](int) {
                     if (telescope().animator) telescope().animator->setTrigger("Check");
                 })
            .Add(animationLength("ToBigDipper"), [](int) { setShown(canvas().UI_NameButton); });
        stream->Start();
    }
    void Exit() override {}

    Shared<TimerStream> stream;
};

class DIPPER_PRE_RESULT : public State {
    void Enter() override {}
    void Exit() override {}

    Ref<Button> Btn_Check;
};

class DIPPER_RESULT : public State {
    void Enter() override {}
    void Exit() override {}

    Ref<Button> Btn_Return;
};

}  // namespace

VQ_STATES(INTRO_01, INTRO_02, DIPPER_01, DIPPER_02, DIPPER_FIND_STARS, DIPPER_SELECT_STAR, DIPPER_PRE_RESULT,
          DIPPER_RESULT)

// The telescope

void Telescope::wake() {
    animator = node().get<Animator>();
    // The canvases get their components here, which makes UI_Canvas::Instance() usable for the
    // states and the stars. If the path is not found, no component is added.
    if (const Ref<Node> panels = node().find("Player/CameraRig/UI_Canvas")) panels->getOrAdd<UI_Canvas>();
    if (const Ref<Node> screen = node().find("Player/CameraRig/Static_UI_Canvas")) screen->getOrAdd<Static_UI_Canvas>();
    // Finds an object and makes it clickable, but switched off. A missing object logs a warning
    // and yields an empty reference, which is why the other methods test Big_Dipper and Casiopea
    // before use.
    const auto target = [this](StringView path) {
        const Ref<Node> object = node().find(path);
        if (!object) {
            logWarning("*** [Telescope] no " + String(path));
            return Ref<VizoObjectRayReceiver>();
        }
        const Ref<VizoObjectRayReceiver> receiver = object->getOrAdd<VizoObjectRayReceiver>();
        // Nothing reacts to a click until Interact_Big_Dipper or Interact_Stars opens it.
        receiver->interactable = false;
        return receiver;
    };
    scope = target("Background/Scope");
    Big_Dipper = target("Constellation/Big_Dipper");
    Casiopea = target("Constellation/Casiopea");
    if (Big_Dipper) Big_Dipper_Animator = Big_Dipper->node().get<Animator>();
    if (Casiopea) Casiopea_Animator = Casiopea->node().get<Animator>();
    for (const Ref<VizoObjectRayReceiver>& star : starReceivers()) star->interactable = false;
}

// Collected afresh on each call, because BigDipperStar::wake may add receivers after the telescope
// has woken. Children without a receiver are left out.
List<Ref<VizoObjectRayReceiver>> Telescope::starReceivers() const {
    List<Ref<VizoObjectRayReceiver>> receivers;
    if (!Big_Dipper) return receivers;
    for (const Ref<Node>& child : Big_Dipper->node().children()) {
        if (const Ref<VizoObjectRayReceiver> receiver = child->get<VizoObjectRayReceiver>()) receivers.add(receiver);
    }
    return receivers;
}

void Telescope::constellationsInteractable(bool on) {
    if (Big_Dipper) Big_Dipper->interactable = on;
    if (Casiopea) Casiopea->interactable = on;
    if (!Big_Dipper) return;
    // The Big Dipper's own collider goes on and off with its receiver. While the single stars are
    // in play it is disabled, so the shape of the whole constellation takes no hits.
    if (const Ref<Collider> collider = Big_Dipper->node().get<Collider>()) collider->setEnabled(on);
}

// Either way the two constellations are closed. With false, all star receivers are closed; with
// true, each star decides for itself in InteractableUpdate, so one marked as selected stays
// closed.
void Telescope::Interact_Stars(bool interact) {
    constellationsInteractable(false);
    if (!Big_Dipper) return;
    if (!interact) {
        for (const Ref<VizoObjectRayReceiver>& star : starReceivers()) star->interactable = false;
        return;
    }
    for (const Ref<Node>& child : Big_Dipper->node().children()) {
        if (const Ref<BigDipperStar> star = child->get<BigDipperStar>()) star->InteractableUpdate();
    }
}

// The opposite mode to Interact_Stars(true): whole constellations can be picked and single stars
// cannot.
void Telescope::Interact_Big_Dipper() {
    constellationsInteractable(true);
    for (const Ref<VizoObjectRayReceiver>& star : starReceivers()) star->interactable = false;
}

// Closes the constellations, resets each star's selection and label, and returns both animators to
// their initial state. The star receivers are not reopened here; that takes a call to
// Interact_Stars(true).
void Telescope::Rewind() {
    constellationsInteractable(false);
    if (Big_Dipper) {
        for (const Ref<Node>& child : Big_Dipper->node().children()) {
            if (const Ref<BigDipperStar> star = child->get<BigDipperStar>()) star->Rewind();
        }
    }
    if (Big_Dipper_Animator) Big_Dipper_Animator->rebind();
    if (Casiopea_Animator) Casiopea_Animator->rebind();
}

// True when no star is left unselected, which includes the case of no Big Dipper or no stars below
// it.
bool Telescope::AllStartSelected() const {
    if (!Big_Dipper) return true;
    for (const Ref<Node>& child : Big_Dipper->node().children()) {
        if (const Ref<BigDipperStar> star = child->get<BigDipperStar>(); star && !star->IsSelected) return false;
    }
    return true;
}

void Telescope::quit() { quitLesson(); }

// The parallax trail

Vec3 StarAnim::centreOf(const List<Vec3>& points) {
    // Takes the point farthest from the first one as the opposite side of the loop and returns the
    // middle between the two. For (0,0,0), (1,1,0), (2,0,0), (1,-1,0) the distances are 0, 1.41, 2
    // and 1.41, so the centre is (1,0,0).
    if (points.empty()) return {};
    const Vec3 first = points[0];
    int farthest = -1;
    float most = 0;
    // At most the first 89 points are looked at, however long the trail is.
    for (int i = 0; i < std::min(89, int(points.size())); ++i) {
        const float distance = (points[i] - first).length();
        if (distance > most) {
            most = distance;
            farthest = i;
        }
    }
    // With all points in one place no distance exceeds 0, farthest stays at -1 and the zero vector
    // is returned.
    return farthest < 0 ? Vec3() : (first + points[farthest]) * 0.5f;
}

Ref<LineRenderer> StarAnim::trail() const { return node().get<LineRenderer>(); }

// Only the nodes with these two names switch Text1 and Text2, both when the flicker starts and
// when the trail is closed.
bool StarAnim::labelsAreShown() const { return node().name() == "Dubhe_Pointer" || node().name() == "Alkaid_Pointer"; }

// Works in two rhythms while animationOn is set: the colours of the radius line change on every
// update, while the trail grows by one point only every sampleSeconds.
void StarAnim::update() {
    if (!animationOn) return;
    // ftimer runs on for the flicker, while timer is set back at each sample.
    ftimer += Time::delta();
    timer += Time::delta();
    if (lineFlickers && LineChild) {
        if (const Ref<LineRenderer> radius = LineChild->get<LineRenderer>()) {
            // The absolute sine rises and falls between 0 and 1. At 0.33 one pulse takes about 9.5
            // seconds (pi / 0.33), and the material's glow at 0.75 takes about 4.2.
            const float alpha = std::abs(std::sin(0.33f * ftimer));
            radius->color = Color(1, 0, 0, alpha);
            radius->endColor = Color(1, 0, 0, alpha);
            const float glow = std::abs(std::sin(0.75f * ftimer));
            if (const Shared<Material> material = radius->material()) {
                // Shaders differ in the name of their colour property, so the glow is written
                // under three common ones.
                for (const char* property : {"_Color", "_EmissionColor", "_TintColor"}) {
                    material->setColor(property, Color(glow, 0, 0, glow));
                }
            }
        }
    }
    if (timer < sampleSeconds) return;
    timer = 0;
    // Once maxPoints positions are stored the trail is complete and stays as it was last drawn.
    if (TempLineRendererPosition.size() > maxPoints - 1) return;
    TempLineRendererPosition.add(node().position());
    Ref<LineRenderer> line = trail();
    // The renderer is made with the first sample. CloseAnim removes it, so a repeated measurement
    // comes through here again.
    if (!line) {
        line = node().add<LineRenderer>();
        line->worldSpace = true;
        line->color = Color(1, 1, 1, 1);
        line->endColor = Color(1, 1, 1, 1);
        line->setMaterial(Assets::find<Material>("M1"));
        line->width = 0.1f;
        line->endWidth = 0.1f;
    }
    // A zero centerpoint means that none has been worked out yet. The line still has the count of
    // the previous sample here, as it is updated further down, so centreOf receives one point more
    // than centrePoints.
    if (centerpoint == Vec3() && line->pointCount() == centrePoints) {
        centerpoint = centreOf(TempLineRendererPosition);
        LineChild = Node::create("KK", Ref<Node>(node()));
        const Ref<LineRenderer> radius = LineChild->add<LineRenderer>();
        radius->worldSpace = true;
        radius->setMaterial(Assets::find<Material>("M1"));
        radius->width = 0.1f;
        radius->endWidth = 0.1f;
        // The two ends are set later, in PlayFlickerling, once the result is shown.
        radius->setPointCount(2);
    }
    line->setPointCount(TempLineRendererPosition.size());
    for (int i = 0; i < TempLineRendererPosition.size(); ++i) line->setPoint(i, TempLineRendererPosition[i]);
}

// Draws the radius from the centre of the trail to its first sample and lets update pulse it in
// red. Without a LineChild or samples no ends are set, but the flag and the labels still switch.
void StarAnim::PlayFlickerling() {
    if (LineChild && !TempLineRendererPosition.empty()) {
        if (const Ref<LineRenderer> radius = LineChild->get<LineRenderer>()) {
            radius->setPoint(0, centerpoint);
            radius->setPoint(1, TempLineRendererPosition[0]);
        }
    }
    lineFlickers = true;
    if (labelsAreShown()) {
        setShown(Text1);
        setShown(Text2);
    }
}

// Undoes everything a measurement has built up, so the next one begins with no samples, no trail
// and no radius line.
void StarAnim::CloseAnim() {
    animationOn = false;
    if (labelsAreShown()) {
        setShown(Text1, false);
        setShown(Text2, false);
    }
    TempLineRendererPosition.clear();
    // Removed at once, so that the next look through trail() does not find the old renderer.
    if (const Ref<LineRenderer> line = trail()) line->destroyComponentNow();
    if (LineChild) LineChild->destroy();
    LineChild = {};
    // Back to zero, the value by which update knows that the centre must be worked out again.
    centerpoint = Vec3();
    lineFlickers = false;
}

// The stars of the Big Dipper

namespace {

// One row per star: node name, displayed name, result text and font size, with the two longest
// texts set at 60 instead of 70. The distances follow 1 / parallax, in parsecs and arcseconds:
// 0.040 for Megrez gives 25.0. The parallaxes are rounded, so Alioth has the same 0.040 with 24.8.
constexpr BigDipperStar::Row starTable[] = {
    {"Dubhe", "두베",
     "두베는 다른 별들과 달리 태양으로부터 거리가 멀어\r\n연주시차가 0.026”로 작습니다. 이는 37.9pc,\r\n124광년의 "
     "거리에 "
     "해당합니다.",
     60},
    {"Merak", "메라크", "이 별은 메라크이고 연주시차는 0.041”로  \r\n지구로부터 24.3pc, 79.4광년 떨어져 있습니다.", 70},
    {"Phecda", "페크다", "이 별의 이름은 페크다이고, 0.039”의 연주시차로\r\n25.6pc, 83.6광년 거리에 있습니다.", 70},
    {"Megrez", "메그레즈", "이 별은 메그레즈이고 연주시차는 0.040”로\r\n지구로부터 25.0pc 즉 81.4광년 떨어져 있습니다.",
     70},
    {"Alioth", "알리오스", "이 별은 알리오스이고, 연주시차는 0.040”로\r\n 지구로부터 24.8pc, 80.9광년 떨어져 있습니다.",
     70},
    {"Mizar", "미자르", "미자르의 연주시차는 0.042”로\r\n지구로부터 24.0pc, 78.1광년 떨어져 있어요.", 70},
    {"Alkaid", "알카이드",
     "알카이드는 0.032”의 연주시차로 30.9pc, 101광년 거리에 \r\n있습니다. 알카이드는 두베와 나머지 다섯 개 별들 사이에 "
     "있어 \r\n연주시차도 중간 정도로 관측됩니다.",
     60},
};

constexpr const char* closingText =
    "연주시차 측정을 통해 별의 거리를 계산해보았습니다.\r\n이를 통해, 두베와 알카이드를 제외한 별들만이 \r\n가까운 "
    "위치에 존재한다는 것을 알았습니다.\r\n학습을 마치려면 종료버튼을 누르세요.";

// Tells whether a label already carries its distance, by looking for the last syllable of the
// Korean word for light year. This works because no name in starTable contains that syllable; a
// new name or another unit in the distance text must keep to this.
bool shows(const Ref<Node>& label) {
    const Ref<Text> name = textOf(childWith(label, "Name"));
    return name && name->text().find("년") != String::npos;
}

// Looked up on each use, and null while there is no canvas, which setShown accepts.
Ref<Node> skipButton() { return UI_Canvas::Instance() ? canvas().node().find("Btn_SkipDistance") : Ref<Node>(); }

}  // namespace

// The node name must match the table exactly. Other nodes get null, and their callers fall back to
// an empty name or the general text.
const BigDipperStar::Row* BigDipperStar::rowOf(const String& objectName) {
    for (const Row& row : starTable) {
        if (objectName == row.object) return &row;
    }
    return nullptr;
}

// Builds the text for a star without a row. Round brackets are dropped from the distance, so
// "(79.4광년)" becomes "79.4광년". Going byte by byte does not harm Korean text in UTF-8, as its bytes
// never equal an ASCII bracket.
String BigDipperStar::generalResult(const String& name, const String& dist) {
    String bare;
    for (const char c : dist) {
        if (c != '(' && c != ')') bare += c;
    }
    return "지구에서 " + name + " 까지의 거리를 연주시차를 \r\n 이용해 측정한 결과 " + bare + "입니다.";
}

// Progress is read from the labels themselves instead of a counter. Missing labels count as not
// done.
int BigDipperStar::doneCount(const List<Ref<Node>>& starsTexts) {
    int done = 0;
    for (const Ref<Node>& label : starsTexts) done += shows(label) ? 1 : 0;
    return done;
}

void BigDipperStar::writeDistance(const Ref<Node>& label, const String& distance) {
    const Ref<Text> name = textOf(childWith(label, "Name"));
    // A label that already has its distance is left alone, so confirming a star again or skipping
    // after some stars are done does not append it twice.
    if (!name || name->text().find("년") != String::npos) return;
    // "메라크" with "(79.4광년)" becomes "메라크 <color=#ffE000>(79.4광년)</color>".
    name->setText(name->text() + " <color=#ffE000>" + distance + "</color>");
}

// The order matters: the distance label is searched below the text label found just before. The
// receiver is made here so that start can attach the click to it.
void BigDipperStar::wake() {
    text = childWith(Ref<Node>(node()), "_Text");
    dtext = childWith(text, "_Distance");
    rayReceiver = node().getOrAdd<VizoObjectRayReceiver>();
}

// Clips are found by the star's node name, and pick adds "_Loop" and "_Back" for the other two, so
// renaming a node breaks its animations as well as its table row.
void BigDipperStar::start() {
    animTime = animationLength(node().name());
    if (UI_Canvas::Instance() && canvas().UI_StarCheck) Confirm = canvas().UI_StarCheck->find("Btn_Confirm");
    getClick();
}

// Finishes the setup piece by piece. Each flag stops its block once the data was there; until then
// the block tries again on the next update, as labels and the star list may be filled later than
// start.
void BigDipperStar::update() {
    if (!dtextcheck && dtext) {
        // The label is shown only for the moment of reading and hidden again. An empty text leaves
        // dtextcheck false.
        dtext->show();
        if (const Ref<Text> label = textOf(dtext); label && !label->text().empty()) {
            dist = label->text();
            dtextcheck = true;
        }
        dtext->hide();
    }
    if (!textcheck) {
        const Row* row = rowOf(node().name());
        name = row ? row->name : "";
        textcheck = true;
    }
    if (!animcheck) {
        if (const Ref<Node> star = node().find("Solar/Star_01/Sun/Star/Dubhe")) {
            Point = star;
            // The trail component is added before Solar is hidden; pick finds it again through
            // Point.
            Point->getOrAdd<StarAnim>();
            setShown(node().find("Solar"), false);
            animcheck = true;
        }
    }
    if (!check) {
        const Ref<DravikHotfix> hotfix = DravikHotfix::first();
        if (hotfix && hotfix->dipperStars.size() >= 7) {
            Stars = hotfix->dipperStars;
            StarsTexts.clear();
            for (int i = 0; i < 7; ++i) {
                const Ref<Node> star = Stars[i];
                // A missing star still adds an empty entry, which keeps StarsTexts and Stars in
                // step: the same index means the same star in both lists.
                StarsTexts.add(star ? star->find(star->name() + "_Text") : Ref<Node>());
            }
            check = true;
        }
    }
}

// Called by UI_Canvas::nameStars for each star. It shows the label and keeps all stars closed
// until the spoken instruction is over.
void BigDipperStar::getClicked() {
    telescope().Interact_Stars(false);
    setShown(text);
}

void BigDipperStar::InteractableUpdate() {
    if (rayReceiver) rayReceiver->interactable = !IsSelected;
}

void BigDipperStar::Rewind() {
    IsSelected = false;
    setShown(text, false);
}

void BigDipperStar::getClick() {
    if (rayReceiver)
        ButtonClickSoundExtension::AddListenerAndClickSound(rayReceiver->onClick, {this, [this] { pick(); }});
}

Ref<Text> BigDipperStar::checkText() const {
    return UI_Canvas::Instance() && canvas().UI_StarCheck ? textOf(canvas().UI_StarCheck->find("Txt")) : Ref<Text>();
}

// One measurement from click to result: the star's own clip plays, then the trail is recorded for
// the length of the loop clip, then showResult opens the panel. The stars are closed at once and
// stay so until confirmed opens them again, so measurements do not overlap.
void BigDipperStar::pick() {
    telescope().Interact_Stars(false);
    playAnimation(node().name());
    setShown(Sphere, false);
    // The other stars' labels are hidden during the measurement and brought back in confirmed. If
    // update has not filled the lists yet, the loop has nothing to do.
    for (int i = 0; i < StarsTexts.size() && i < Stars.size(); ++i) {
        if (Stars[i] && Stars[i]->name() != node().name()) setShown(StarsTexts[i], false);
    }
    setShown(skipButton(), false);
    const float loopLength = animationLength(node().name() + "_Loop");
    // Kept in a field because it is needed only after the result is confirmed, when it becomes the
    // delay before the closing panel.
    backLength_ = animationLength(node().name() + "_Back");
    waitThen(*this, animationLength(node().name()),
             {this, [this, loopLength] {
                  SoundManager::Play("연주시차측정");
                  if (Point) {
                      if (const Ref<StarAnim> path = Point->get<StarAnim>()) path->OpenAnim();
                  }
                  setShown(canvas().UI_Checking);
                  setShown(canvas().UI_Alert);
                  waitThen(*this, loopLength, {this, [this, loopLength] { showResult(loopLength); }});
              }});
}

void BigDipperStar::showResult(float /*loopLength*/) {
    SoundManager::Play("Sound_08_02_" + node().name());
    if (DB) {
        if (const Ref<StarAnim> path = DB->get<StarAnim>()) path->PlayFlickerling();
    }
    setShown(Sphere, false);
    // The closing panel is left small once closed; a star picked after it shows its result at full size again, as
    // at 0.4 the panel sits on the alert below and its confirm button on the alert's words.
    if (canvas().UI_StarCheck) canvas().UI_StarCheck->setLocalScale(Vec3::one);
    setShown(canvas().UI_StarCheck);
    if (const Ref<Text> label = checkText()) {
        // The general text is written first and stays only for a node without a row; otherwise the
        // row's text and font size replace it.
        label->setText(generalResult(name, dist));
        if (const Row* row = rowOf(node().name())) {
            label->setFontSize(row->fontSize);
            label->setText(row->result);
        }
    }
    setShown(canvas().UI_Checking, false);
    if (const Ref<Button> button = grade3_kit::ComponentInit_Extension::GazeButton(Confirm)) {
        // All stars share this one panel and button. Without clearing, confirming the second star
        // would also run confirmed on the first.
        button->onClick.clear();
        const float back = backLength_;
        onClick(button, {this, [this, back] { confirmed(back); }});
    }
}

// Cleans up after a measurement, writes the distance into the star's label and decides how the
// lesson goes on. With one star done nothing more happens, from the second the skip button is
// offered, and the seventh leads to End.
void BigDipperStar::confirmed(float backLength) {
    if (Point) {
        if (const Ref<StarAnim> path = Point->get<StarAnim>()) path->CloseAnim();
    }
    setShown(Sphere, false);
    playAnimation("BigDipper_Detail_Idle");
    for (int i = 0; i < Stars.size() && i < StarsTexts.size(); ++i) setShown(StarsTexts[i]);
    telescope().Interact_Stars(true);
    if (dtext) {
        dtext->show();
        // Must come before doneCount, which recognises this star as done only by the text written
        // here.
        writeDistance(text, textOf(dtext) ? textOf(dtext)->text() : String());
        dtext->hide();
    }
    setShown(canvas().UI_StarCheck, false);
    setShown(canvas().UI_Alert, false);
    const int done = doneCount(StarsTexts);
    if (done < 2) return;
    if (!alreadydone) {
        if (const Ref<Node> skip = skipButton()) {
            skip->show();
            if (const Ref<Button> button = grade3_kit::ComponentInit_Extension::GazeButton(skip)) {
                // The button is set up again after each further star, so the old action has to go
                // first.
                button->onClick.clear();
                onClick(button, {this, [this, backLength] { skipAll(backLength); }});
            }
        }
    }
    if (done == 7 && !alreadydone) End(backLength);
}

// Fills in the distances of the stars not yet measured and goes straight to the closing panel.
// Labels that already have theirs pass through writeDistance unchanged.
void BigDipperStar::skipAll(float backLength) {
    const Ref<Node> constellation = FirstObjectByName("Constellation");
    const Ref<Node> dipper = constellation ? constellation->find("Big_Dipper") : Ref<Node>();
    if (dipper) {
        for (const Ref<Node>& star : dipper->children()) {
            // Children with an underscore in their name are not treated as stars.
            if (star->name().find('_') != String::npos) continue;
            const Ref<Node> label = childWith(star, "_Text");
            if (!label) continue;
            logInfo(label->name());
            if (const Ref<Text> starName = textOf(childWith(label, "Name"))) logInfo(starName->text());
            // The search is for part of a name, so this also finds a child whose name ends in
            // "_Distance".
            const Ref<Node> distance = childWith(label, "Distance");
            writeDistance(label, textOf(distance) ? textOf(distance)->text() : String());
        }
    }
    End(backLength);
}

// Waits for the given time, then turns the shared result panel into the closing one, with its own
// text, size, background and button action. Confirming it restores the first background and opens
// the stars again.
void BigDipperStar::End(float seconds) {
    // Until the closing panel is confirmed no star is picked: a measurement begun meanwhile put its alert under it.
    telescope().Interact_Stars(false);
    waitThen(*this, seconds, {this, [this] {
                                  // From now on confirmed neither offers the skip button nor calls
                                  // End again for this star.
                                  alreadydone = true;
                                  setShown(skipButton(), false);
                                  const Ref<Node> panel = canvas().UI_StarCheck;
                                  if (!panel) return;
                                  // A little smaller than a star's result, as it closes the measuring, and still
                                  // read with its button on a small tablet and in each eye of its viewer.
                                  panel->setLocalScale(Vec3(0.7f, 0.7f, 0.7f));
                                  if (const Ref<Text> label = checkText()) {
                                      label->setFontSize(55);
                                      label->setText(closingText);
                                  }
                                  panel->show();
                                  const Ref<Image> background = panel->get<Image>();
                                  if (background && StarcheckSprites.size() > 1)
                                      background->setSprite(StarcheckSprites[1]);
                                  const Ref<Button> button = buttonOf(Confirm);
                                  if (!button) return;
                                  // The button still holds the action of the last result, which
                                  // would run confirmed instead of closing the panel.
                                  button->onClick.clear();
                                  SoundManager::Play("별거리마무리");
                                  onClick(button, {this, [this] {
                                                       const Ref<Image> image =
                                                           canvas().UI_StarCheck ? canvas().UI_StarCheck->get<Image>()
                                                                                 : Ref<Image>();
                                                       // Puts back the background of a normal result, as
                                                       // stars can be measured again after the closing
                                                       // panel.
                                                       if (image && !StarcheckSprites.empty())
                                                           image->setSprite(StarcheckSprites[0]);
                                                       setShown(canvas().UI_StarCheck, false);
                                                       telescope().Interact_Stars(true);
                                                   }});
                              }});
}

void BigDipperStar::ExitGame() { quitLesson(); }

// The panels

void UI_Canvas::wake() {
    // With check false, update goes on looking for the stars; state is the index of the step that
    // GoAnim plays next.
    check = false;
    state = 0;
    UI_Title = FirstObjectByName("UI_Title");
    UI_Description = node().findDescendant("UI_Description");
    UI_NameButton = node().findDescendant("Btn_Names");
    Btn_Next = node().findDescendant("Btn_Next");
    Btn_Content01 = node().findDescendant("Btn_Content01");
    Btn_Content02 = node().findDescendant("Btn_Content02");
    UI_Checking = node().findDescendant("UI_Checking");
    UI_StarCheck = node().findDescendant("UI_StarCheck");
    UI_Alert = node().findDescendant("UI_Alert");
    UI_Exit = node().findDescendant("Btn_Exit");
    Confirm = UI_StarCheck ? UI_StarCheck->find("Btn_Confirm") : Ref<Node>();
    Btn_Complete = node().findDescendant("Btn_Complete");
    // The content buttons are hidden here and shown by DravikHotfix::NextScene once the start
    // popup is done.
    setShown(Btn_Content01, false);
    setShown(Btn_Content02, false);
    onClick(buttonOf(Btn_Next), {this, [this] { GoAnim(); }});
    setShown(Btn_Next, false);
    onClick(buttonOf(Btn_Complete), {this, [this] { Complete(); }});
    setShown(Btn_Complete, false);
    setShown(UI_Checking, false);
    setShown(UI_StarCheck, false);
    setShown(UI_Alert, false);
    setShown(UI_Exit);
    onClick(buttonOf(UI_Exit), [] { quitLesson(); });
}

// Plays one step of the first content per click, following "s1" from the menu. In state 2 it plays
// sound "004" with clip "s4" and moves to 3.
void UI_Canvas::GoAnim() {
    static const char* const sounds[] = {"002", "003", "004", "005", "006", "007"};
    static const char* const clips[] = {"s2", "s3", "s4", "s5", "s6", "s7"};
    // Keeps the index inside the two six-entry tables. After the sixth step state is 6, and clicks
    // do nothing until Complete sets it back to 0.
    if (state < 0 || state > 5) return;
    SoundManager::Play(sounds[state]);
    if (Telescope::Instance() && telescope().animator) telescope().animator->play(clips[state]);
    ++state;
}

// Returns to the menu: idle animation, first step, both content buttons visible and the sun rig
// unrotated.
void UI_Canvas::Complete() {
    if (Telescope::Instance() && telescope().animator) telescope().animator->play("Idle");
    state = 0;
    setShown(Btn_Content01);
    setShown(Btn_Content02);
    if (SunRig) SunRig->setRotation(Quat());
}

void UI_Canvas::update() {
    // The setup below runs once, which also keeps the name button from getting its listener twice.
    if (check) return;
    const Ref<DravikHotfix> hotfix = DravikHotfix::first();
    if (!hotfix || hotfix->dipperStars.size() < 7) return;
    Stars.clear();
    for (int i = 0; i < 7; ++i) Stars.add(hotfix->dipperStars[i]);
    onClick(grade3_kit::ComponentInit_Extension::GazeButton(UI_NameButton), {this, [this] { nameStars(); }});
    check = true;
}

// Shows all star names and plays the spoken instruction over a panel without a confirm button.
// When the sound has ended the panel closes and the stars can be picked.
void UI_Canvas::nameStars() {
    for (const Ref<Node>& star : Stars) {
        if (const Ref<BigDipperStar> each = star ? star->get<BigDipperStar>() : Ref<BigDipperStar>())
            each->getClicked();
    }
    setShown(UI_NameButton, false);
    SoundManager::Play("selectstarsindipper");
    const Ref<Text> label = UI_StarCheck ? textOf(UI_StarCheck->find("Txt")) : Ref<Text>();
    if (label) {
        label->setFontSize(55);
        label->setText(instruction);
    }
    setShown(UI_StarCheck);
    Confirm = UI_StarCheck ? UI_StarCheck->find("Btn_Confirm") : Ref<Node>();
    // The instruction closes by itself, so its button is hidden meanwhile. It is shown again
    // afterwards, as the star results use the same button.
    setShown(Confirm, false);
    waitThen(*this, SoundManager::Length("selectstarsindipper"), {this, [this, label] {
                                                                      if (label) label->setFontSize(60);
                                                                      setShown(Confirm);
                                                                      setShown(UI_StarCheck, false);
                                                                      telescope().Interact_Stars(true);
                                                                      playAnimation("ToBigDipper_Detail");
                                                                      // The lines of the other constellation are removed
                                                                      // three seconds after the detail animation has
                                                                      // started.
                                                                      waitThen(*this, 3, {this, [this] { TurnOff(); }});
                                                                  }});
}

// Shows one page of the description for the given seconds and then hides the page and the popup.
// Pages count from 0, so (2, 2) shows the third page for two seconds.
void UI_Canvas::ShowDescriptionPopup(int descIndex, float time, Callback<> onComplete) {
    if (!UI_Description) return;
    UI_Description->show();
    const Ref<Node> pages = UI_Description->find("Img_BG");
    if (!pages) return;
    for (const Ref<Node>& page : pages->children()) page->hide();
    // A negative index becomes page 0. One past the last page ends the call below, before a timer
    // is started.
    const int index = std::max(descIndex, 0);
    const List<Ref<Node>> all = pages->children();
    if (index >= all.size()) return;
    const Ref<Node> page = all[index];
    page->show();
    const Shared<TimerStream> stream = keptStream(*this);
    stream->Add(time, {this, [this, page](int) {
                           page->hide();
                           setShown(UI_Description, false);
                       }});
    stream->Start([onComplete](int) {
        if (onComplete) onComplete();
    });
}

// Unlike Turn, this cannot be switched back for the sparkles, since their components are
// destroyed; the meshes are only disabled.
void UI_Canvas::TurnOff() {
    const Ref<DravikHotfix> hotfix = DravikHotfix::first();
    if (!hotfix) return;
    for (const Ref<Node>& object : hotfix->casio) {
        for (const Ref<Node>& part : GetChildObjectRecursive(object)) {
            if (const Ref<MeshRenderer> mesh = part->get<MeshRenderer>()) mesh->setEnabled(false);
            if (const Ref<Particles> sparkle = part->get<Particles>()) sparkle->destroyComponentNow();
        }
    }
}

void Static_UI_Canvas::wake() { Img_TelescopeView = node().findDescendant("Img_TelescopeView"); }

// Texts

void TextFlicker::update() {
    timer += Time::delta();
    if (const Ref<Text> label = node().get<Text>()) {
        Color color = label->color;
        // The text fades in and out between 0 and 1, one pulse taking pi, or about 3.14, seconds,
        // and starts out at zero when timer does.
        color.a = std::abs(std::sin(timer));
        label->color = color;
    }
}

void textform::start() {
    layout = node().getOrAdd<RowLayout>();
    layout->setAlign(Align::Center);
    // Lays out once straight away; later updates pick up changes to x, y and spacing.
    update();
}

void textform::update() {
    if (!layout) return;
    layout->setPadding(Edges{float(x), 0, 0, float(y)});
    layout->setSpacing(spacing);
    layout->rebuild();
}

// Lines and motions

void SunLine::start() {
    LR = node().get<LineRenderer>();
    if (!LR || !Earth) return;
    LR->setPointCount(361);
    // The Earth itself is moved around this node by one degree at a time and its place recorded.
    // After 360 steps it is back where it started, so the scene is left unchanged.
    for (int i = 0; i < 360; ++i) {
        Earth->rotateAround(node().position(), Vec3::up, 1);
        LR->setPoint(i, Earth->position());
    }
    // The 361st point repeats the first one and closes the circle.
    LR->setPoint(360, LR->points[0]);
    LR->setEnabled(false);
}

void LineRendererSet::start() {
    LR = node().get<LineRenderer>();
    stream = TimerStream::Create(Ref<Component>(*this));
    // The circle is laid half a second after the start, and the member keeps the stream until
    // then.
    stream->Add(0.5f, {this, [this](int) { lay(); }});
    stream->Start();
}

void LineRendererSet::lay() {
    if (!LR) return;
    LR->setPointCount(361);
    // One point per degree around the origin: i = 0 gives Radius along the right axis, and i = 90
    // lies a quarter turn further.
    for (int i = 0; i < 360; ++i) LR->setPoint(i, Quat::angleAxis(float(i), Vec3::up) * Vec3::right * Radius);
    LR->setPoint(360, LR->points[0]);
    // The finished circle has no width and so is not seen until a width is set, as
    // LineRendererWidth does when it is enabled.
    LR->width = 0;
    LR->endWidth = 0;
}

void LineRendererWidth::onEnable() {
    if (const Ref<LineRenderer> line = node().get<LineRenderer>()) {
        line->width = startWidth;
        line->endWidth = endWidth;
    }
}

void RotatePoint::update() {
    if (Point) node().setPosition(Point->position());
    // The turn is a fixed amount per update, whereas RotateSelf scales its speed by the elapsed
    // time.
    node().rotate(Vec3::up, speed);
}

// Decides whether the node turns in this update. With end set, it keeps turning until its yaw is
// less than 2.5 degrees past zero, and end takes precedence over stopbehaviour.
bool RotateSelf::turnsNow() {
    onesec += Time::delta();
    if (end) {
        float yaw = std::fmod(node().euler().y, 360.0f);
        // Brings the yaw into the range from 0 to 360, so -10 counts as 350 and the node still
        // turns on to zero.
        if (yaw < 0) yaw += 360;
        return std::abs(yaw) >= 2.5f;
    }
    // Turns for one second, rests for the next and then starts the count again.
    if (stopbehaviour) {
        if (onesec > 2) {
            onesec = 0;
            return false;
        }
        return onesec <= 1;
    }
    return true;
}

void RotateSelf::update() {
    if (turnsNow()) node().rotate(Vec3::up, speed * Time::delta());
}

void SetPosition::update() {
    if (Point) node().setPosition(Point->position());
}

void MoonMovement::OrbitRotate(float speed) {
    state += speed;
    // A full turn starts again at exactly 0 and drops the excess: 359.5 plus 1 gives 0, not 0.5.
    if (state >= 360) state = 0;
}

// Draws the angle between Earth and star with the Sun as its corner, since the Sun is the middle
// one of the three points.
void AngleLiner::onEnable() {
    LR = node().get<LineRenderer>();
    if (!LR) return;
    LR->setPointCount(3);
    if (Earth) LR->setPoint(0, Earth->position());
    if (Sun) LR->setPoint(1, Sun->position());
    if (FixedStar) LR->setPoint(2, FixedStar->position());
}

void AngleLiner::update() {
    if (!LR) return;
    if (Earth) LR->setPoint(0, Earth->position());
    if (Sun) LR->setPoint(1, Sun->position());
    // While the far star is missing or inactive, the line ends at FixedStarShort instead.
    const Ref<Node> star = FixedStar && FixedStar->active() ? FixedStar : FixedStarShort;
    if (star) LR->setPoint(2, star->position());
}

void FixedStarLineSet::start() { LR = node().get<LineRenderer>(); }

void FixedStarLineSet::update() {
    if (!LR || !TargetStar) return;
    const Vec3 own = node().position(), target = TargetStar->position();
    LR->setPointCount(3);
    LR->setPoint(0, own);
    LR->setPoint(1, target);
    // Carries the line on behind this node by a quarter of the distance to the star: with the node
    // at (0,0,0) and the star at (4,0,0), the last point is (-1,0,0).
    LR->setPoint(2, own - (target - own) * 0.25f);
}

// The start and the exit

Ref<DravikHotfix> DravikHotfix::first() { return findComponent<DravikHotfix>(); }

void DravikHotfix::wake() {
    ModePopupStart::wake();
    // The lesson's canvas stays hidden while the start popup is open; Set_NextScene shows it.
    setShown(uiCanvas, false);
}

void DravikHotfix::Set_NextScene() {
    ModePopupStart::Set_NextScene();
    setShown(uiCanvas);
    // The camera mode follows the play style chosen in the popup, before the menu buttons appear.
    if (compInt) playStyle == Playstyle::Cardboard ? compInt->SetVRMode() : compInt->SetNonVRMode();
    NextScene();
}

void DravikHotfix::NextScene() {
    if (!UI_Canvas::Instance()) return;
    setShown(canvas().Btn_Content01);
    setShown(canvas().Btn_Content02);
}

// The common way out for the exit button, Telescope::quit and BigDipperStar::ExitGame. Without a
// DravikHotfix in the scene it falls back to the kit's own exit.
void quitLesson() {
    if (const Ref<DravikHotfix> hotfix = DravikHotfix::first()) return hotfix->Quit();
    grade3_kit::exitByMarkersNow();
}

}  // namespace vq::app::m232001088

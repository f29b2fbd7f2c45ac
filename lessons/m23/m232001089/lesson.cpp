/*
 * Runs the lesson from its start popup through the probe visits to the drone measurements and the
 * closing scene. DravikHotfix outlives scene changes and loads scenes by their place in SceneName;
 * other components reach it through Instance. In the Mars scene GameManager first sends the view
 * to three probes, and once all are seen EndFirstScene() sets inscene and hands over to
 * measurementStep(). There State carries each measurement along: a button starts it, the drone or
 * a timer ends it, InterfaceManager shows the result pages, and the close button returns to
 * waiting.
 */
#include "lessons/m23/m232001089/lesson.h"

namespace vq::app::m232001089 {

// ---------------------------------------------------------------------------------------------------------------------
// The start and the scene chain

void DravikHotfix::wake() {
    // A second copy, as when the start scene is loaded again, removes itself before it registers
    // anything, so the first keeps its state and the scene listener is not added twice.
    if (Instance && Instance != this && Instance->isLive()) {
        node().destroy();
        return;
    }
    Instance = this;
    node().keepAcrossScenes();
    startButtonClicks = false;
    ModePopupStart::wake();
    Scenes::loaded.add({this, [this](const String& scene) { wireView(scene); }});
}

void DravikHotfix::wireView(const String& scene) {
    // The first scene of the chain is left alone; later ones are set for the chosen play style, if
    // they carry the wiring component.
    if (scene == SceneName[0]) return;
    const Ref<grade3_kit::ComponentInit> wiring = findComponent<grade3_kit::ComponentInit>(Inactive::Include);
    if (!wiring) return;
    if (playStyle == Playstyle::Cardboard)
        wiring->SetVRMode();
    else
        wiring->SetNonVRMode();
}

void DravikHotfix::onDestroy() {
    // The copy that wake() turns away is destroyed too, and must not clear the pointer to the one
    // that stays.
    if (Instance == this) Instance = nullptr;
}

void DravikHotfix::PlyButtonClickSound() {
    if (audioSource && btnSound) audioSource->playOneShot(btnSound);
}

void DravikHotfix::Set_NextScene() {
    ModePopupStart::Set_NextScene();
    run(nextSceneAfterAFrame());
}

Routine DravikHotfix::nextSceneAfterAFrame() {
    // The load waits one frame, so the base class's work for the press is over before the scene
    // changes.
    co_await nextFrame();
    LoadScene(1);
}

void DravikHotfix::LoadScene(int index) { run(ChangeSceneCoroutine(index)); }

Routine DravikHotfix::ChangeSceneCoroutine(int index) {
    // The lesson's own package is the running one, so its scenes are loaded by name rather than by opening the file
    // again; a number outside the chain or a scene the lesson lacks leaves the current scene.
    if (index < 0 || index >= int(SceneName.size()) || !Scenes::canLoad(SceneName[index])) {
        logWarning("[m232001089] no scene " + std::to_string(index) + " in the chain");
        co_return;
    }
    const Shared<SceneLoad> load = Scenes::loadInBackground(SceneName[index]);
    if (load) co_await *load;
}

void DravikHotfix::Quit() {
    ModePopupStart::Quit();
    // Destroying the node leads to onDestroy(), which empties Instance; callers that test it then
    // do nothing.
    node().destroy();
}

void Buttonscript::OnButtonPress() {
    ++n;
    logInfo("Button clicked " + std::to_string(n) + " times.");
}

void Buttonscript::StartScene1() {
    // Without a start scene before it there is no Instance, and the press has no effect.
    if (DravikHotfix::Instance) DravikHotfix::Instance->LoadScene(1);
}

void ExitButtonFix::ExitButton() {
    if (DravikHotfix::Instance) DravikHotfix::Instance->Quit();
}

// ---------------------------------------------------------------------------------------------------------------------
// The drone

void DroneAnimation::start() {
    DronePosition = Vec3(18.4f, -23.1f, 40.7f);
    DroneGOPosition = Vec3(355, 200, 354);
}

// State 0 rests, 1 flies out, 2 flies back and 3 reports the end. The meter rises by 0.25 a second
// and falls by 0.33, so with the one-second wait a flight takes about 1 + 4 + 3 = 8 s.
void DroneAnimation::update() {
    const float dt = Time::delta();
    bool moves = false;
    if (State == 1) {
        animstartmeter += dt;
        if (animstartmeter < 1) return;
        meter += dt * 0.25f;
        // Clamped to 1 before the position is set, so the drone turns exactly at its target and
        // not past it.
        if (meter >= 1) meter = 1, State = 2;
        moves = true;
    } else if (State == 2) {
        meter -= dt * 0.33f;
        if (meter <= 0) meter = 0, State = 3;
        moves = true;
    } else if (State == 3) {
        if (const Ref<Animator> animator = node().get<Animator>()) {
            animator->setBool("drone_start", false);
            animator->setBool("drone_landing", true);
        }
        if (land) {
            DroneGOPosition = groundPoint;
        } else {
            const float x = Random::range(-400.0f, 400.0f);
            const float y = Random::range(200.0f, 300.0f);
            const float z = Random::range(-400.0f, 400.0f);
            // Picked with the drone home and meter at 0, where the target has no weight; changed
            // in mid-flight it would make the drone jump.
            DroneGOPosition = Vec3(x, y, z);
        }
        // Tells the manager that the flight is over, which takes its State from 2 to 3 and brings
        // up the result.
        if (const Ref<GameManager> manager = gm ? gm->get<GameManager>() : Ref<GameManager>()) manager->StatePlus();
        State = 0;
    }
    // A blend of home and target: at meter 0.25 the drone is a quarter of the way out. At rest the
    // position is not written.
    if (moves) node().setLocalPosition(DronePosition * (1 - meter) + DroneGOPosition * meter);
}

// ---------------------------------------------------------------------------------------------------------------------
// The result pages

namespace {

Ref<Button> buttonOf(const Ref<Node>& node) { return node ? node->get<Button>() : Ref<Button>(); }

/// A page button fades in to be offered; faded out, it stays where it is but neither the eyes nor a finger choose it.
void offer(const Ref<Node>& control, bool offered) {
    if (!control) return;
    if (offered)
        fadeIn(control);
    else
        fadeOut(control);
    control->setTag(offered ? "Gaze_Button" : "Untagged");
    if (const Ref<Button> button = buttonOf(control)) button->interactable = offered;
}

}  // namespace

void InterfaceManager::start() {
    pagenum = 0;
    GM = node().get<GameManager>();
    // Takes at most count pages and accepts a shorter list, so a scene with fewer pages gives a
    // smaller group.
    const auto firstOf = [](const List<Ref<Node>>& pages, int count) {
        List<Ref<Node>> group;
        for (int i = 0; i < count && i < int(pages.size()); ++i) group.add(pages[i]);
        return group;
    };
    // The order must match the measurement buttons, as measurementStep() opens group k - 1 for
    // button k: 1 air, 2 temperature, 3 land, 4 gravity, 5 water.
    Pages = {firstOf(AirPage, 3), firstOf(TempPage, 3), firstOf(LandPage, 1), firstOf(GravityPage, 1),
             firstOf(WaterPage, 3)};
    // The pages stay shown from here on; what the eye sees of them is governed by the fades on
    // their descendants.
    for (const List<Ref<Node>>& group : Pages)
        for (const Ref<Node>& page : group)
            if (page) page->show();
    offer(PrevButton, false);
    offer(NextButton, false);
}

// Opens page b of group a. An index outside the groups or an empty entry returns before anything
// changes, so the current page stays up.
void InterfaceManager::appearPage(int a, int b) {
    if (a < 0 || a >= int(Pages.size()) || b < 0 || b >= int(Pages[a].size()) || !Pages[a][b]) return;
    // Must come before CurrentActivePage changes, as it fades out the page held there. Reopening
    // the same page works too, since the fade in at the end overrides the direction.
    disappearPage();
    const Ref<Node> page = Pages[a][b];
    if (GM) GM->PlayAudio(page->name());
    CurrentActivePage = page;
    // The listeners of the previous page go first; left in place, one press would also open the
    // neighbours of that earlier page.
    for (const Ref<Node>& control : {PrevButton, NextButton})
        if (const Ref<Button> button = buttonOf(control)) button->onClick.removeAll(this);
    if (b < 1) {
        offer(PrevButton, false);
    } else {
        offer(PrevButton, true);
        if (const Ref<Button> button = buttonOf(PrevButton))
            button->onClick.add({this, [this, a, b] { appearPage(a, b - 1); }});
    }
    // In a group of three, page 1 offers 0 and 2, page 0 only the next and page 2 only the
    // previous. A group of one offers neither.
    if (b < int(Pages[a].size()) - 1) {
        offer(NextButton, true);
        if (const Ref<Button> button = buttonOf(NextButton))
            button->onClick.add({this, [this, a, b] { appearPage(a, b + 1); }});
    } else {
        offer(NextButton, false);
    }
    AppearRecursive(page);
}

void InterfaceManager::disappearPage() {
    if (NextButton && NextButton->activeInHierarchy()) offer(NextButton, false);
    if (PrevButton && PrevButton->activeInHierarchy()) offer(PrevButton, false);
    // CurrentActivePage is kept, so a second call only sets the same direction again.
    if (CurrentActivePage) DisappearRecursive(CurrentActivePage);
}

void InterfaceManager::NextPage(int) { pagenum = std::min(pagenum + 1, int(Pages.size()) - 1); }

void InterfaceManager::PreviousPage(int) { pagenum = std::max(pagenum - 1, 0); }

List<Ref<Node>> InterfaceManager::GetChildObjectRecursive(const Ref<Node>& object) {
    List<Ref<Node>> all;
    if (!object) return all;
    // Depth first, each child ahead of its own children. The object itself is not in the list, so
    // a fade on the page node is not touched by the recursive calls.
    for (const Ref<Node>& child : object->children()) {
        all.add(child);
        all.addAll(GetChildObjectRecursive(child));
    }
    return all;
}

void InterfaceManager::AppearObject(const Ref<Node>& object) { fadeIn(object); }

void InterfaceManager::DisappearObject(const Ref<Node>& object) { fadeOut(object); }

void InterfaceManager::AppearRecursive(const Ref<Node>& object) {
    for (const Ref<Node>& each : GetChildObjectRecursive(object)) fadeIn(each);
}

void InterfaceManager::DisappearRecursive(const Ref<Node>& object) {
    for (const Ref<Node>& each : GetChildObjectRecursive(object)) fadeOut(each);
}

// ---------------------------------------------------------------------------------------------------------------------
// The Mars scene

struct GameManager::Probe {
    // Pointers to members, not nodes: one constant table describes the three probes, and the nodes
    // are read from the manager at the moment of use.
    Ref<Node> GameManager::* returnButton;
    Ref<Node> GameManager::* tiltRig;
    Ref<Node> GameManager::* check;
    Ref<Node> GameManager::* textPanel;
    Ref<Node> GameManager::* closeButton;
    Ref<Node> GameManager::* viewButton;
    bool GameManager::* seen;
    // Names of the animator states that move the view to the probe and back.
    const char* there;
    const char* back;
    int subtitles;
};

namespace {

const GameManager::Probe& probeAt(int index);

}  // namespace

// Clips and SubtitleLines() are paired by position: clip i is heard while line i is read. The
// index is not checked and must be 0, 1 or 2.
const List<String>& GameManager::SubtitleClips(int probe) {
    static const List<String> clips[] = {
        {"Rover00", "Rover01", "Rover02", "Rover03", "Rover04"},
        {"Insight01", "Insight02", "Insight03", "Insight04"},
        {"Orbiter01", "Orbiter02", "Orbiter03", "Orbiter04", "Orbiter05"},
    };
    return clips[probe];
}

const List<String>& GameManager::SubtitleLines(int probe) {
    // Neighbouring literals without a comma form one line. A comma added inside a sentence would
    // split it and shift the lines after it against their clips.
    static const List<String> lines[] = {
        {
            "탐사차는 행성 표면에서 바퀴 등을 이용하여 이동하는 탐사장비로 로버라고도 불립니다.",
            "다양한 카메라와 로봇 팔 등을 가지고 있는데다가 이동 경로나 분석에 대한 명령을 필요한 때마다 보낼 수 "
            "있어 매우 유용한 탐사장비입니다.",
            "기본적으로 탐사차는 대기와 기후, 지질 등 기본적 행성 표현 환경을 탐사하는데 여기에는 두가지 중요한 "
            "목적이 있습니다.",
            "첫째는 생명체의 흔적을 찾는 것으로 물의 존재나 토양의 성분과 상태, 미생물의 흔적 등을 조사합니다.",
            "두번째는 미래의 유인 탐사에 대비해 인간에게 끼칠 수 있는 부정적 요소를 찾아내는 것입니다.",
        },
        {
            "착륙선은 행성 표면에 착륙하는 탐사선으로 랜더라고도 불리며 지면에서는 이동을 하지 않습니다.",
            "착륙은 탐사 목적에 따라 적합한 장소에 하게 되는데, 낙하산과 감속용 역추진 로켓 등을 이용하여 행성의 "
            "표면에 안전하게 이뤄집니다.",
            "랜더는 지면에서 할 수 있는 다양한 관측을 합니다.",
            "기온, 대기성분, 자기장, 태양 에너지 등 기본적인 지면 환경 뿐만아니라 지진파를 이용한 화성 내부구조 "
            "파악, 자전축 기울기 변화 측정, \n땅을 파고 들어가 토양을 분석하고, 암석형 행성이 어떻게 만들어졌는지도 "
            "연구합니다.",
        },
        {
            "행성 상공의 궤도를 계속해서 도는 탐사선을 궤도선 또는 오비터라고 합니다.",
            "궤도선은 행성 표면의 사진을 찍어 표면의 지도를 만들며, 반복 촬영을 통해 지면과 대기의 변화 과정 "
            "지속적으로 지켜봅니다.",
            "또, 지상의 탐사 장비와 통신하여 탐사 결과를 지구로 전송하는 중계소 역할도 합니다.",
            "궤도선은 높은 고도에 있어 직접적인 탐사가 불가능한 대신에 다양한 파장의 빛을 이용하여 행성의 전체적인 "
            "상황을 분석합니다.",
            "예를 들어 분광 관측을 통해 물 등 특정 원소의 존재 여부를 알아내기도 하고, 적외선 관측을 통해 행성 표면의 "
            "온도 지도를 만들어내기도 합니다.",
        },
    };
    return lines[probe];
}

namespace {

const GameManager::Probe& probeAt(int index) {
    using G = GameManager;
    // The order is rover, insight, orbiter, as probe(0) to probe(2) expect. Mind the names: the
    // fields called EndButton lead back from the probe, while those called ReturnButton close its
    // text panel. The table is static, so timer steps may hold references into it.
    static const G::Probe probes[] = {
        {&G::RoverEndButton, &G::tiltRig_Rover, &G::RoverCheck, &G::Text_Rover, &G::ReturnButton_Rover,
         &G::ViewButton_Rover, &G::rover, "view_rover", "reverse_rover", 0},
        {&G::InsightEndButton, &G::tiltRig_Insight, &G::InsightCheck, &G::Text_Insight, &G::ReturnButton_Insight,
         &G::ViewButton_Insight, &G::insight, "view_insight", "reverse_insight", 1},
        {&G::MROEndButton, &G::tiltRig_Mro, &G::MROCheck, &G::Text_Mro, &G::ReturnButton_Mro, &G::ViewButton_Mro,
         &G::mro, "view_mro", "reverse_mro", 2},
    };
    return probes[index];
}

struct Measurement {
    const char* narration;
    bool wifi, sat;
    const char* measuring;
    const char* finished;
};

// Indexed by button number minus one. The fourth, gravity, uses neither the wifi nor the sat sign,
// and measurementStep() runs it on the scale instead of the drone.
constexpr Measurement measurements[] = {
    {"화성대기측정", true, true, "대기 정보를 수집중입니다.", "해당 정보의 조사가 완료되었습니다."},
    {"화성온도측정", true, true, "온도 정보를 수집중입니다.", "해당 정보의 조사가 완료되었습니다."},
    {"화성토양측정", true, false, "토양 정보를 수집중입니다.", "해당 정보의 조사가 완료되었습니다."},
    {"화성중력측정", false, false, "화성의 중력 측정을 하고 있습니다.", "중력 측정을 완료하였습니다."},
    {"화성물측정", true, true, "물 존재증거를 수집중입니다.", "해당 정보의 조사가 완료되었습니다."},
};

}  // namespace

const GameManager::Probe& GameManager::probe(int index) const { return probeAt(index); }

void GameManager::start() {
    first = true;
    TiltRotateLock = true;
    inscene = false;
    State = 0;
    ActivatedButton = 0;
    setShown(DroneText, false);
    setShown(DroneEndText, false);
    setShown(SceneEndButton, false);
    // Needs its five entries: measurementStep() checks for that size before it can find the work
    // complete, and writes to entry k - 1.
    ButtonsCompleted = {false, false, false, false, false};
    mro = rover = insight = false;
    PlayAudio(28);
}

Ref<AudioSource> GameManager::ownSource() const { return node().get<AudioSource>(); }

Ref<Animator> GameManager::marsAnimator() const { return Mars ? Mars->get<Animator>() : Ref<Animator>(); }

void GameManager::play(const Ref<AudioSource>& source, Shared<AudioClip> clip) {
    if (!source) return;
    // Stops before looking at the clip, so an unknown name silences the source, whereas a number
    // out of range in PlayAudio(int) returns earlier and leaves the sound running.
    source->stop();
    if (!clip) return;
    source->setClip(clip);
    source->play();
}

Shared<AudioClip> GameManager::clipNamed(StringView name) const {
    for (const Shared<AudioClip>& clip : Audios)
        if (clip && clip->name() == name) return clip;
    return {};
}

void GameManager::PlayAudio(int num) {
    if (num >= 0 && num < int(Audios.size())) play(ownSource(), Audios[num]);
}

void GameManager::PlayAudio(StringView name) { play(ownSource(), clipNamed(name)); }

// Plays on SO's source, so these sounds do not cut off the narration on the manager's own.
void GameManager::SOPlayAudio(int num) {
    if (SO && num >= 0 && num < int(Audios.size())) play(SO->get<AudioSource>(), Audios[num]);
}

void GameManager::SOPlayAudio(StringView name) {
    if (SO) play(SO->get<AudioSource>(), clipNamed(name));
}

float GameManager::GetAudioLength(StringView name) const {
    const Shared<AudioClip> clip = clipNamed(name);
    // A missing clip counts as 0 s, so its subtitle is replaced by the next one at the same
    // moment.
    return clip ? clip->length() : 0;
}

// Runs step once after the delay. Callers keep the returned stream in ts or steps so that it can
// be stopped before it fires.
Shared<TimerStream> GameManager::after(float seconds, Callback<> step) {
    Shared<TimerStream> stream = TimerStream::Create(Ref<Component>(*this));
    stream->Add(seconds, {this, [step = std::move(step)](int) { step(); }});
    stream->Start();
    return stream;
}

float GameManager::Subtexting(const List<String>& filename, const List<String>& text) {
    // Lines still waiting from an earlier call are stopped first, or two sets would mix.
    for (const Shared<TimerStream>& stream : ts)
        if (stream) stream->Stop();
    ts = {};
    float t = 0;
    const int n = int(std::min(filename.size(), text.size()));
    // Each line starts when the clips before it have ended: with clips of 4 s and 6 s the lines
    // come at 0 and 4, the panel closes at 11 and the result is 10.
    for (int i = 0; i < n; ++i) {
        ts.add(after(t, [this, clip = filename[i], line = text[i]] {
            // While the probe's text panel is open the subtitle stays hidden, but its text and
            // sound move on, so it is up to date when the panel closes.
            if (!isviewon) setShown(Subtext, true);
            setText(Subtext, line);
            PlayAudio(StringView(clip));
        }));
        t += GetAudioLength(filename[i]);
    }
    ts.add(after(t + 1, [this] { setShown(Subtext, false); }));
    return t;
}

void GameManager::seeTexts(const Probe& probe) {
    const float total = Subtexting(SubtitleClips(probe.subtitles), SubtitleLines(probe.subtitles));
    // The rover's own closing step is not among the subtitle steps, so an early return leaves it pending.
    if (probe.subtitles == 0) roverLineEnd = after(total, [this] { setShown(Subtext, false); });
}

void GameManager::RoverSeeTexts() { seeTexts(probe(0)); }
void GameManager::InsightSeeTexts() { seeTexts(probe(1)); }
void GameManager::MroSeeTexts() { seeTexts(probe(2)); }

void GameManager::goTo(const Probe& probe) {
    // The drone part turns the probe buttons over once it starts, and would show over the probe's view.
    if (toDrones) return;
    ResetSceneary();
    // The way to the drones comes back with the scenery on the return; at the probe it would lie on its way back and
    // start the drone part over the probe's view.
    setShown(ToNextButton, false);
    if (const Ref<Animator> animator = marsAnimator()) animator->play(probe.there);
    // Waits 3.75 s for the animated way there, because SetCamera() switches the animator off.
    // Being kept in steps, it can be cancelled by comeBack().
    steps.add(after(3.75f, [this, &probe] {
        setShown(this->*probe.returnButton, true);
        SetCamera(this->*probe.tiltRig);
        TiltRotateLock = false;
        setShown(TiltInfo, true);
        TiltTarget = this->*probe.tiltRig;
        seeTexts(probe);
    }));
}

void GameManager::comeBack(const Probe& probe) {
    // The animator has to be on again before it can play the way back. Moving the rig back under
    // Mars also makes view() refuse presses from now on.
    ResetCamera();
    if (const Ref<AudioSource> source = ownSource()) source->stop();
    setShown(Subtext, false);
    for (const Shared<TimerStream>& stream : ts)
        if (stream) stream->Stop();
    // The steps still pending from the way there would otherwise turn the view and start the lines again.
    for (const Shared<TimerStream>& stream : steps)
        if (stream) stream->Stop();
    steps = {};
    if (const Ref<Animator> animator = marsAnimator()) animator->play(probe.back);
    setShown(TiltInfo, false);
    // Set before the timer below, whose SetSceneary(true) reads the flags to decide whether the
    // way to the drones is offered.
    this->*probe.seen = true;
    steps.add(after(3, [this, &probe] {
        SetSceneary(true);
        setShown(this->*probe.check, true);
        setShown(this->*probe.returnButton, false);
    }));
}

void GameManager::view(const Probe& probe, bool open) {
    // On the way back from the probe its buttons still show for a while, and the lines would come back over the
    // scenery.
    if (!MarsRig || MarsRig->parent() != this->*probe.tiltRig) return;
    isviewon = open;
    setShown(Subtext, !open);
    setShown(this->*probe.textPanel, open);
    setShown(this->*probe.closeButton, open);
    setShown(this->*probe.viewButton, !open);
}

void GameManager::RoverAnim() { goTo(probe(0)); }
void GameManager::InsightAnim() { goTo(probe(1)); }
void GameManager::MROAnim() { goTo(probe(2)); }
void GameManager::RoverReturn() { comeBack(probe(0)); }
void GameManager::InsightReturn() { comeBack(probe(1)); }
void GameManager::MROReturn() { comeBack(probe(2)); }
void GameManager::RoverView() { view(probe(0), true); }
void GameManager::InsightView() { view(probe(1), true); }
void GameManager::MroView() { view(probe(2), true); }
void GameManager::RoverViewReturn() { view(probe(0), false); }
void GameManager::InsightViewReturn() { view(probe(1), false); }
void GameManager::MroViewReturn() { view(probe(2), false); }

void GameManager::TiltRotation(const Ref<Node>& target) {
    if (TiltRotateLock || !target || !MainCamera) return;
    // Angles run from 0 to 360, so a tilt of -15 reads 345. Within 9 degrees of level nothing
    // turns: 15 turns by 1 each frame, 345 by -1, and 5 or 355 not at all.
    const float z = MainCamera->localEuler().z;
    if (z > 9 && z < 180)
        target->rotate(Vec3::up, 1);
    else if (z > 180 && z < 351)
        target->rotate(Vec3::up, -1);
}

void GameManager::ShowNextSceneButton() {
    if (insight && mro && rover) {
        setShown(ToNextButton, true);
        setShown(InfoText, false);
    }
}

void GameManager::SetSceneary(bool con) { SetSceneary(con, true); }

void GameManager::SetSceneary(bool con, bool offerNext) {
    // InfoText comes on here with the rest; ShowNextSceneButton() hides it again once the three
    // probes are seen, so it has to run afterwards.
    for (const Ref<Node>& each : {RoverButton, InsightButton, MROButton, InfoText, EndButton}) setShown(each, con);
    if (offerNext) ShowNextSceneButton();
}

void GameManager::SetCamera(const Ref<Node>& tiltRig) {
    // With the animator off, its animation no longer moves the view while the rig follows the tilt
    // rig.
    if (const Ref<Animator> animator = marsAnimator()) animator->setEnabled(false);
    if (MarsRig && tiltRig) MarsRig->setParent(tiltRig);
}

void GameManager::ResetCamera(const Ref<Node>&) {
    if (const Ref<Animator> animator = marsAnimator()) animator->setEnabled(true);
    if (MarsRig && Mars) MarsRig->setParent(Mars);
}

void GameManager::EndFirstScene() {
    if (!(insight && mro && rover) || toDrones) return;
    // Set at once, 1.5 s before inscene, so that in between neither a second press nor a probe
    // button can start anything.
    toDrones = true;
    setShown(ToNextButton, false);
    if (const Ref<Animator> animator = marsAnimator()) animator->play("view_end");
    steps.add(after(1.5f, [this] {
        PlayAudio(0);
        inscene = true;
        if (TVObject)
            if (const Ref<MeshRenderer> mesh = TVObject->get<MeshRenderer>()) mesh->setEnabled(true);
        for (const Ref<Node>& each : FS)
            if (each) each->setActive(!each->active());
    }));
}

void GameManager::ButtonPress(int buttonnum) {
    // A press counts only in the drone part and between measurements. The range keeps
    // ActivatedButton - 1 inside the measurement table.
    if (buttonnum < 1 || buttonnum > 5 || State != 0 || !inscene) return;
    ActivatedButton = thestate = buttonnum;
    logInfo("Button clicked " + std::to_string(buttonnum) + " times.");
    State = 1;
}

void GameManager::StatePlus() {
    // Only a flight's end or the result's close button moves a measurement on; the close button stays on the panel,
    // clear, between measurements, and a press then would start a measurement that no button chose.
    if (State != 2 && State != 4) return;
    SOPlayAudio(13);
    // From 2 to 3 or from 4 to 5; the next measurementStep() then shows the result or clears it
    // away.
    ++State;
}

void GameManager::setButtons(bool usable, bool keepChosen) {
    for (int i = 0; i < int(Buttons.size()); ++i) {
        // With button 2 chosen and keepChosen set, entry 1 stays bright and the others drop to
        // 0.25. The bright one is still neither tagged nor interactable unless usable is set.
        const bool bright = usable || (keepChosen && i == ActivatedButton - 1);
        const float alpha = bright ? 1 : 0.25f;
        if (const Ref<Image> image = Buttons[i] ? Buttons[i]->get<Image>() : Ref<Image>())
            image->color = Color(1, 1, 1, alpha);
        if (i < int(ButtonTexts.size()) && ButtonTexts[i])
            if (const Ref<Text> label = ButtonTexts[i]->get<Text>()) label->color = Appear::textColor(alpha);
        if (Buttons[i]) {
            if (const Ref<Button> button = Buttons[i]->get<Button>()) button->interactable = usable;
            Buttons[i]->setTag(usable ? gazeTag : "Untagged");
        }
    }
}

// Called every frame. State 0 waits, 1 starts a measurement, 2 runs it, 3 shows the result, 4
// leaves it up, 5 clears it and 6 ends the part. States 1, 3 and 5 move on at their first line, so
// their work is done once.
void GameManager::measurementStep() {
    const int k = ActivatedButton;
    switch (State) {
        case 0:
            if (ButtonsCompleted.size() == 5 &&
                std::all_of(ButtonsCompleted.begin(), ButtonsCompleted.end(), std::identity{})) {
                PlayAudio(11);
                State = 6;
            }
            break;
        case 1: {
            State = 2;
            const Measurement& measurement = measurements[k - 1];
            PlayAudio(StringView(measurement.narration));
            setShown(Wifi, measurement.wifi);
            setShown(Sat, measurement.sat);
            setText(DroneEndText, measurement.finished);
            setText(DroneText, measurement.measuring);
            setShown(DroneEndText, false);
            setShown(DroneText, true);
            if (k != 4) {
                if (const Ref<DroneAnimation> drone = Drone ? Drone->get<DroneAnimation>() : Ref<DroneAnimation>()) {
                    // Button 3, the soil, is the one for which land is set; it is written before
                    // the drone is started.
                    drone->land = k == 3;
                    drone->StatePlus();
                }
                if (const Ref<Animator> animator = Drone ? Drone->get<Animator>() : Ref<Animator>())
                    animator->setBool("drone_start", true);
            } else {
                if (const Ref<Animator> scale = TheScale ? TheScale->get<Animator>() : Ref<Animator>()) {
                    scale->setEnabled(true);
                    scale->setTrigger("Go");
                }
                // Gravity has no flight to report its end, so a timer stands in for it, with 8 s
                // being about as long as a flight. It sets State directly, without the sound of
                // StatePlus().
                steps.add(after(8, [this] { State = 3; }));
            }
            setButtons(false, true);
            SOPlayAudio(14);
            break;
        }
        case 3:
            State = 4;
            setShown(DroneText, false);
            setShown(DroneEndText, true);
            // Opens at the first page of the group; the page's own buttons lead on from there.
            if (IM) IM->appearPage(k - 1, 0);
            fadeIn(EndButton);
            // Tagged only while a result is up, so that the gaze can choose the close button;
            // state 5 takes the tag away again.
            if (EndButton) EndButton->setTag(gazeTag);
            break;
        case 5:
            State = 0;
            if (k == 4)
                if (const Ref<Animator> scale = TheScale ? TheScale->get<Animator>() : Ref<Animator>())
                    scale->setTrigger("Back");
            setShown(DroneText, false);
            setShown(DroneEndText, false);
            if (EndButton) EndButton->setTag("Untagged");
            fadeOut(EndButton);
            if (k >= 1 && k <= 5) {
                ButtonsCompleted[k - 1] = true;
                if (k - 1 < int(Checks.size())) fadeIn(Checks[k - 1]);
            }
            // Finished buttons become usable again as well, so a measurement can be repeated; its
            // completed entry simply stays true.
            setButtons(true, false);
            if (IM) IM->disappearPage();
            break;
        case 6:
            // State 6 lasts, so this check keeps the button from being shown and faded in anew
            // each frame.
            if (SceneEndButton && !SceneEndButton->active()) {
                SceneEndButton->show();
                fadeIn(SceneEndButton);
            }
            setButtons(false, false);
            break;
        default: break;
    }
}

void GameManager::update() {
    if (!inscene) {
        TiltRotation(TiltTarget);
        if (Input::keyDown(Key::Space)) {
            rover = insight = mro = true;
            // The probes count as seen, so their check marks show as after a visit: the drone part's start flips
            // them off with the scenery, where unshown they would flip on beside its measurement buttons. The way
            // to the drones comes with the scenery, not over a probe (it comes on the way back) nor once chosen.
            for (const Ref<Node>& check : {RoverCheck, InsightCheck, MROCheck}) setShown(check, true);
            // An active RoverButton stands for the scenery being up, as SetSceneary() switches it
            // together with the others.
            if (!toDrones && RoverButton && RoverButton->active()) ShowNextSceneButton();
        }
        return;
    }
    measurementStep();
    // Comes after the step, so the jump to the end takes effect in the next frame.
    if (Input::keyDown(Key::Space)) State = 6;
}

void GameManager::TheEnd() {
    if (DravikHotfix::Instance) DravikHotfix::Instance->LoadScene(2);
    // Without its tag the button is no longer a gaze target while the next scene loads.
    if (SceneEndButton) SceneEndButton->setTag("Untagged");
}

void GameManager::GoToStartScene() {
    if (DravikHotfix::Instance) DravikHotfix::Instance->LoadScene(1);
}

void GameManager::ExitGame() {
    // Without an Instance there is no lesson object to leave through, so the application itself is
    // closed.
    if (DravikHotfix::Instance)
        DravikHotfix::Instance->Quit();
    else
        Application::quit();
}

}  // namespace vq::app::m232001089

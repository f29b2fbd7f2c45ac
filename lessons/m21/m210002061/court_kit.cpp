/*
 * Holds the parts that both courts and the title share: moving the pupil between places, switching
 * between screen and viewer, the gaze pointer, the watch for a clip's end and the figures'
 * animations. The title pages work through `Teleport_Manager`, and the sound managers build on
 * `ClipEndWatcher`. `CourtAni` finds figures by the names that `Trial::Initialize` collected on
 * waking, so no figure can be played before that.
 */
#include "lessons/m21/m210002061/court_kit.h"

#include "lessons/m21/m210002061/criminal_court.h"

namespace vq::app::m210002061 {

void Teleport_Manager::wake() {
    const auto band = [](const Ref<Node>& holder, const char* layer) {
        if (!holder) return;
        if (const Ref<Canvas> canvas = holder->get<Canvas>()) canvas->sortingLayer = layer;
    };
    band(LetterBox, "Main");
    for (const Ref<Node>& each : {TouchCam, TouchCam2, ArCam}) band(each, "PopUp");
}

// Going to the title hides both court backgrounds, whereas `GoToCivil` shows its own and leaves
// the others as they are.
void Teleport_Manager::GoToTitle() {
    place(pos_Title);
    hide(criminal_BG, civil_BG);
    title_BG->show();
    face(lookAt_Title);
}

void Teleport_Manager::GoToCivil() {
    place(pos_Civil);
    civil_BG->show();
    face(lookAt_Civil);
}

void Teleport_Manager::GoToCriminal() {
    criminal_BG->show();
    move(pos_Criminal, lookAt_Criminal);
}

void TitleScene::Select_Mod() {
    Intro->hide();
    select->show();
}

void TitleScene::Go_Title() {
    select->hide();
    Title->show();
}

void TitleScene::Setting_Title() {
    // The title also opens without a sound manager, only silently.
    if (const Ref<Criminal_SoundManager> sound = Criminal_SoundManager::Instance()) sound->CommonPlay(4);
    teleport_Manager->Setting_Title_BG(true);
    teleport_Manager->GoToTitle();
    hide(select, Intro);
    Title->show();
}

void TitleScene::Setting_Intro() {
    teleport_Manager->GoToTitle();
    Intro->show();
    Title->hide();
}

void TitleScene::Off_Title() {
    teleport_Manager->Setting_Title_BG(false);
    hide(Intro, Title, select);
}

void TitleScene::GotoFirst() {
    teleport_Manager->GoToTitle();
    if (const Ref<CrimialScene> criminal = CrimialScene::Instance()) criminal->AllReset();
}

// A switch to the viewer may still be waiting for its frame. It is stopped first, or it would turn
// stereo on after the touch camera is back.
void TitleScene::On_TouchCam() {
    // Back on the screen after the viewer: its pages are sized for the screen, and in the viewer would not fit an eye.
    stopRoutine("SwitchToVR");
    if (Stereo::enabled()) Stereo::setEnabled(false);
    tuchCam->node().show();
    vrCam->node().hide();
}

void TitleScene::On_VRCam() {
    // Runs under a name so that `On_TouchCam` can stop it. The cameras swap at once, while stereo
    // may follow a frame later.
    run("SwitchToVR", SwitchToVR());
    tuchCam->node().hide();
    vrCam->node().show();
}

Routine TitleScene::SwitchToVR() {
    // A newly loaded device gets one frame before stereo is enabled; one that is already loaded
    // needs no wait.
    if (toLower(Stereo::loadedDevice()) != "cardboard") {
        Stereo::loadDevice("cardboard");
        co_await nextFrame();
    }
    Stereo::setEnabled(true);
}

// Scales the height to a width of 3840 and fits a centred 16:9 viewport into the screen. A
// 2400x1080 screen is wider, so the viewport is 0.8 wide and starts at x 0.1. A 1024x768 screen
// gives a height of 2880 and a viewport 0.75 high, starting at y 0.125.
ScreenRatio::Result ScreenRatio::measure(int screenWidth, int screenHeight) {
    Result result;
    result.width = 3840;
    result.height = int(float(screenHeight) / float(screenWidth) * 3840.0f);
    constexpr float target = 1.7777778f;
    const float ratio = float(screenWidth) / float(screenHeight);
    if (ratio > target) {
        const float width = target / ratio;
        result.viewport = Rect((1 - width) * 0.5f, 0, width, 1);
    } else {
        const float height = ratio / target;
        result.viewport = Rect(0, (1 - height) * 0.5f, 1, height);
    }
    return result;
}

void ScreenRatio::SetResolution() {
    const Result result = measure(Screen::width(), Screen::height());
    renderWidth = result.width;
    renderHeight = result.height;
    if (const Ref<Camera> main = Camera::main()) main->viewport = result.viewport;
}

void SoundManager::wake() {
    forgetsAfterRunning = true;
    // Button and answer sounds get their own sources, so they neither replace the spoken clip nor
    // count in `CheckState`, which polls `audioSource` alone.
    buttonSource = node().add<AudioSource>();
    answerSource = node().add<AudioSource>();
}

// There is one callback slot: a new callback replaces the old one. `CheckState` reads the slot
// only at the clip's end, so a change made while it waits still counts.
void ClipEndWatcher::CheckAudioState(Callback<> callback) {
    store(std::move(callback));
    run("CheckState", CheckState());
}

void ClipEndWatcher::store(Callback<> callback) {
    logInfo("SetCallback!!!!!!");
    action = std::move(callback);
}

void ClipEndWatcher::prepareSource() {
    audioSource->mute = false;
    // A looping clip would keep `isPlaying()` true, and `CheckState` would never see its end.
    audioSource->loop = false;
    audioSource->playOnWake = false;
}

Routine ClipEndWatcher::CheckState() {
    // Waits for the start first, since a source that is not playing yet would pass for a finished
    // one. A clip that is stopped early counts as ended too.
    co_await until([this] { return audioSource->isPlaying(); });
    logInfo("play");
    co_await until([this] { return !audioSource->isPlaying(); });
    if (action) {
        // Runs a copy, because the callback may itself store a new action, as
        // `ProofSummary::Click_Next` does, and would overwrite the function being run.
        const Callback<> stored = action;
        stored();
    }
    // Without this flag the callback stays stored after it has run.
    if (!forgetsAfterRunning) co_return;
    action = {};
    logInfo("stop");
}

void Cam_Raycast_Controller::wake() {
    if (const Ref<Node> gauge = node().find("Eye_gauge_ani")) animator = gauge->get<Animator>();
}

// Projects the hit onto the screen and asks the UI what is drawn there. The topmost element
// outside this node decides, and a child such as a button's label counts as the button. With no
// camera, event system or UI at that point, the hit counts as visible.
bool Cam_Raycast_Controller::inSight(const RayHit& hit) const {
    const Ref<Camera> camera = node().get<Camera>();
    const Ref<EventSystem> events = EventSystem::current();
    if (!camera || !events) return true;
    // Where the gaze's point shows, seen from between the eyes, as the gaze looks.
    PointerEvent seen(camera->worldToScreen(hit.point).xy());
    for (const PointerHit& each : events->raycastAll(seen)) {
        if (each.node->isInside(&node())) continue;  // the gauge
        return each.node->isInside(hit.node);
    }
    return true;
}

void Cam_Raycast_Controller::update() {
    // A control under a panel drawn over it, such as an open menu, is out of the pupil's sight: the ray passes it by,
    // as it may meet the panel's own buttons in the same plane.
    RayHit hit;
    for (const RayHit& each :
         Physics::raycastAll(Ray(node().position(), node().forward()), Physics::unlimited, layerMask)) {
        // Only UI is tested for sight. Any other object ends the search, even one without a
        // `PointClient`, and then no control is pointed at.
        if (each.node->get<UiRect>() && !inSight(each)) continue;
        hit = each;
        break;
    }
    newPointClient = hit.node ? hit.node->get<panel_kit::PointClient>() : Ref<panel_kit::PointClient>();
    if (newPointClient) {
        // While the gaze rests on the same control nothing is repeated; a status changes only when
        // the target does.
        if (newPointClient == oldPointClient) return;
        if (oldPointClient) oldPointClient->setStatus(false);
        newPointClient->setStatus(true);
        if (animator) animator->setBool("status", true);
        oldPointClient = newPointClient;
        return;
    }
    if (oldPointClient) oldPointClient->setStatus(false);
    oldPointClient = {};
    if (animator) animator->setBool("status", false);
}

void ButtonClick::wake() {
    button = node().get<Button>();
    if (!button) button = node().getInChildren<Button>(Inactive::Include);
    button->onClick.add({this, [] {
                             // The sound manager is looked up at each click, so it need not exist
                             // when the button wakes.
                             if (const Ref<SoundManager> sound = SoundManager::Instace()) sound->ClickButton();
                         }});
}

void ButtonClick::start() {
    PointClient::start();
    action = {this, &ButtonClick::NextButton};
}

// Registers the children of `ani` by name and stops at the first duplicate, leaving the figures
// after it unregistered. It runs once per trial, as a second run would take its own names for
// duplicates. A child without an animator is still entered, with an empty reference, which lets
// `PlayAnimation` tell it from an unknown name.
bool Trial::Initialize() {
    animators.clear();
    for (const Ref<Node>& child : ani->children()) {
        const String& name = child->name();
        if (characters.contains(name)) {
            logError("A second figure is named " + name);
            return false;
        }
        const Ref<Animator> animator = child->get<Animator>();
        animators.add(animator);
        characters.add(name, animator);
    }
    return true;
}

void CourtAni::wake() {
    for (Trial& trial : trials) {
        // A trial that fails also keeps the later ones from being filled, and their figures are
        // then reported as missing.
        if (!trial.Initialize()) break;
    }
}

void CourtAni::PlayAnimation(CourtType courtType, const String& name, const String& ani) {
    logInfo(name + " : " + ani);
    // The enum's value is the index into `trials`, so the list must keep the order of `CourtType`.
    const int court = int(courtType);
    if (court >= trials.size() || !trials[court].characters.contains(name)) {
        logError("No figure " + name + " in the court");
        return;
    }
    const Ref<Animator> animator = trials[court].characters[name];
    if (!animator) {
        logError("The figure " + name + " has no animator");
        return;
    }
    animator->playAt(ani, 0);
}

void CourtAni::PlayAnimationAll(CourtType courtType, const String& ani) {
    logInfo("All : " + ani);
    const int court = int(courtType);
    if (court >= trials.size()) return;
    for (const auto& [name, animator] : trials[court].characters) {
        // Figures without an animator are passed over without a log entry, unlike in
        // `PlayAnimation`.
        if (animator) animator->playAt(ani, 0);
    }
}

void CourtAni::ActiveCharacter(CourtType courtType, const String& name, bool active) {
    const int court = int(courtType);
    if (court >= trials.size() || !trials[court].characters.contains(name)) {
        logError("No figure " + name + " in the court");
        return;
    }
    // A hidden figure stays registered, so the same name can show it again.
    trials[court].characters[name]->node().setActive(active);
}

}  // namespace vq::app::m210002061

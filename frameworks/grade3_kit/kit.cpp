/*
 * Gathers the tools that the lessons are built from: finders, sounds, a countdown, chained delays,
 * picture tracking, dragging and an object held in place as the view turns. The static sound calls
 * go through one manager instance, which keeps narration and effects on two sources so that one
 * does not cut off the other. Timed parts keep their own state between frames: the countdown
 * counts in `update`, while the delay stream schedules one step after another on its owner.
 * Dragging on a canvas ends with a step that brings the card back inside the canvas's edges.
 */
#include "frameworks/grade3_kit/kit.h"

#include <algorithm>
#include <cmath>

#include "engine/xr/marker.h"

namespace vq::app::grade3_kit {

// Finders

Ref<Node> FindHelper::FirstObjectByName(StringView objectName) {
    // Goes root by root, so a match deep under an earlier root wins over a later root of that
    // name.
    for (const Ref<Node>& root : Scenes::roots()) {
        if (root->name() == objectName) return root;
        if (const Ref<Node> found = root->findDescendant(objectName)) return found;
    }
    return {};
}

List<Ref<Node>> FindHelper::FindObjectsByPath(StringView objectPath) {
    if (objectPath.starts_with('/')) objectPath.remove_prefix(1);
    const size_t slash = objectPath.find('/');
    // For "/Room/Desk/Lamp" the root name is "Room" and the rest "Desk/Lamp". Without a slash
    // `substr` takes the whole text and the rest stays empty, which means the root itself.
    const StringView rootName = objectPath.substr(0, slash);
    const StringView rest = slash == StringView::npos ? StringView() : objectPath.substr(slash + 1);
    List<Ref<Node>> found;
    for (const Ref<Node>& root : Scenes::roots()) {
        // Several roots may share the name, so the search goes on after a match; a root adds at
        // most one node.
        if (root->name() != rootName) continue;
        if (const Ref<Node> reached = rest.empty() ? root : root->find(rest)) found.add(reached);
    }
    return found;
}

Ref<Node> FindHelper::FindFirstObjectByPath(StringView objectPath) {
    const List<Ref<Node>> found = FindObjectsByPath(objectPath);
    return found.empty() ? Ref<Node>() : found.first();
}

Ref<Node> FindHelper::FindPart(const Ref<Node>& parent, StringView path) {
    Ref<Node> at = parent;
    for (const String& name : split(path, "/")) {
        if (!at) return {};
        const Ref<Node> child = at->find(name);
        // A direct child is preferred, then a deeper descendant, so a path may leave out levels:
        // "A/C" also finds A/B/C.
        at = child ? child : at->findDescendant(name);
    }
    return at;
}

float AnimatorExtension::GetAnimatonLength(const Ref<Animator>& animator, const String& clipName) {
    return animator ? animator->clipLength(clipName) : 0;
}

void Canvas_UI_Extension::ActiveIfAnyChildActive(const Ref<Node>& node) {
    if (!node) return;
    // A node without children is hidden, since nothing sets this to true.
    bool any = false;
    for (const Ref<Node>& child : node->children()) any = any || child->active();
    node->setActive(any);
}

// Sounds

void SoundManager::wake() {
    audioSource = node().get<AudioSource>();
    if (!audioSource) audioSource = node().add<AudioSource>();
    // Effects get a source on a child node of their own, so that they can sound over the
    // narration.
    effectPlayer = ObjectExtension::GetOrAddComponent<AudioSource>(Node::create("effectPlayer", node()));
}

Shared<AudioClip> SoundManager::find(const String& clipName, bool* isNarration) const {
    // Narration is searched first, so a name in both tables plays as narration. `isNarration` is
    // written just when a clip is found, and may be null.
    for (const List<Shared<AudioClip>>* table : {&narrationSounds, &effectSounds}) {
        for (const Shared<AudioClip>& clip : *table) {
            if (!clip || clip->name() != clipName) continue;
            if (isNarration) *isNarration = table == &narrationSounds;
            return clip;
        }
    }
    return {};
}

void SoundManager::logMissing(const String& clipName) const {
    const String line = "등록된 사운드가 없습니다 : " + clipName;
    warnsMissing ? logWarning(line) : logError(line);
}

void SoundManager::Play(const String& clipName) {
    const auto manager = Instance();
    if (manager->ignoresEmptyNames && clipName.empty()) return;
    bool isNarration = false;
    const Shared<AudioClip> clip = manager->find(clipName, &isNarration);
    if (!clip) return manager->logMissing(clipName);
    const Ref<AudioSource> source = isNarration ? manager->audioSource : manager->effectPlayer;
    if (!source) return;
    // A source holds one clip, so a new narration cuts off the last narration, and a new effect
    // the last effect.
    source->stop();
    source->setClip(clip);
    source->play();
}

void SoundManager::Play(int index) {
    const auto manager = Instance();
    // The index counts in the narration table alone; out of range or at an empty entry, the number
    // is logged as the missing name.
    if (index < 0 || index >= manager->narrationSounds.size() || !manager->narrationSounds[index]) {
        return manager->logMissing(std::to_string(index));
    }
    // Played by name, so if two narrations share a name, the first of them is heard.
    Play(manager->narrationSounds[index]->name());
}

void SoundManager::Stop() {
    if (const Ref<AudioSource> source = Instance()->audioSource) source->stop();
}

void SoundManager::Stop(int soundTypes) {
    const auto manager = Instance();
    // `soundTypes` is a set of bits, and `&` binds tighter than `&&`, so the bit is tested first
    // and the source after it.
    if (soundTypes & int(SoundType::Effect) && manager->effectPlayer) manager->effectPlayer->stop();
    if (soundTypes & int(SoundType::Narration) && manager->audioSource) manager->audioSource->stop();
}

float SoundManager::Length(const String& clipName) {
    const auto manager = Instance();
    if (manager->ignoresEmptyNames && clipName.empty()) return 0;
    const Shared<AudioClip> clip = manager->find(clipName, nullptr);
    if (!clip) {
        manager->logMissing(clipName);
        return 0;
    }
    return clip->length();
}

bool SoundManager::isPlaying() {
    const Ref<AudioSource> source = Instance()->audioSource;
    return source && source->isPlaying();
}

void SoundManager::WaitNarrationEnd(const String& targetSound, Callback<> then) {
    Play(targetSound);
    // The wait is the clip's length, not the source's state, so stopping the sound early does not
    // bring `then` forward. A missing clip has length 0 and is logged twice, by `Play` and by
    // `Length`.
    Instance()->after(Length(targetSound), then);
}

void NarrationPlayer::PlayAndBell(const String& clipName) {
    // The bell is heard together with the clip when it is in the effects table; as a narration it
    // would be cut off by the next line.
    SoundManager::Play(bellSoundClipName);
    SoundManager::Play(clipName);
}

void NarrationPlayer::Stop(bool stopsEffects) {
    if (stopsEffects)
        return SoundManager::Stop(int(SoundManager::SoundType::Narration) | int(SoundManager::SoundType::Effect));
    SoundManager::Stop();
}

namespace {
String twoDigits(int value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }
}  // namespace

void Countdown::wake() {
    if (!timeText) timeText = node().getInChildren<Text>(Inactive::Include);
    dangerColor = Color::parse(danger).value_or(Color(1, 0.25f, 0.34f));
    // Set before counting starts, so that the first full second is not taken for a change: from
    // 10, a first frame leaves 9.98, which rounds up to 10 again and does not tick.
    intSec_ = static_cast<int>(timeSet);
    if (tick && alertTime >= intSec_) tick->play();
    Reset();
}

void Countdown::update() {
    if (steps == Steps::EveryFrame) return count(unscale ? Time::unscaledDelta() : Time::delta());
    if (!started) return;
    // Whole seconds are counted and the remainder is carried over: 0.2 left over and a frame of
    // 2.5 seconds give two counts and leave 0.7.
    for (sinceTick += unscale ? Time::unscaledDelta() : Time::delta(); sinceTick >= 1; sinceTick -= 1) {
        // Seconds are used up while inactive too, so they do not pile up and get counted together
        // later.
        if (!isActive) continue;
        if (remainingTime > 0) {
            count(1);
        } else {
            remainingTime = 0;
            isActive = false;
        }
    }
}

void Countdown::count(float seconds) {
    // The test for time left keeps `TimeOut` from being called again once the time has run out.
    if (!isActive || remainingTime <= 0 || isPause) return;
    remainingTime -= seconds;
    Redraw();
    setIntSec(static_cast<int>(std::ceil(remainingTime)));
    if (remainingTime <= 0 && TimeOut) TimeOut();
}

void Countdown::setIntSec(int value) {
    // Frames within the same second stop here, so the tick sounds once for a second, and from
    // `alertTime` downwards.
    if (value == intSec_) return;
    intSec_ = value;
    if (tick && alertTime >= value) tick->play();
}

void Countdown::Redraw() {
    if (!timeText) return;
    // A negative `alertTime` leaves the text's colour alone; a time equal to it already counts as
    // danger.
    if (alertTime >= 0) timeText->color = remainingTime > alertTime ? Color::white : dangerColor;
    // Rounded up, so 0 appears just when the time is out, and held at 0 because the last step may
    // go below it.
    const int seconds = std::max(static_cast<int>(std::ceil(remainingTime)), 0);
    if (face == Face::Seconds) return timeText->setText(formatText("{0}초", seconds));
    // `unscale` chooses the face as well as the clock: 95 seconds read "95" with it and "01:35"
    // without.
    timeText->setText(unscale ? twoDigits(seconds) : twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60));
}

void Countdown::Reset() {
    logInfo(formatText("*** [ Timer ] Reset : {0}", timeSet));
    isPause = isActive = false;
    remainingTime = timeSet;
    Redraw();
}

void Countdown::AddTime(float amount) {
    remainingTime += amount;
    Redraw();
}

void Countdown::SetTime(float amount) {
    remainingTime = amount;
    Redraw();
}

namespace {
void clickOnce() { SoundManager::Play(ButtonClickSoundExtension::ButtonClickSoundClipName); }
void clickWhenOn(bool on) {
    // A toggle reports both changes, and the click belongs to switching on.
    if (on) clickOnce();
}
}  // namespace

// One instance of each, so that a removal finds what was added.
const Callback<>& ButtonClickSoundExtension::buttonSoundPlay() {
    static const Callback<> play(&clickOnce);
    return play;
}

const Callback<bool>& ButtonClickSoundExtension::toggleSoundPlay() {
    static const Callback<bool> play(&clickWhenOn);
    return play;
}

void ButtonClickSoundExtension::AddListenerAndClickSound(Event<>& onClick, Callback<> call) {
    onClick.add(buttonSoundPlay());
    if (call) onClick.add(call);
}

void ButtonClickSoundExtension::RemoveListenerAndClickSound(Event<>& onClick, Callback<> call) {
    onClick.remove(buttonSoundPlay());
    // Pass the same callback that was added; an empty one removes just the sound.
    if (call) onClick.remove(call);
}

void ButtonClickSoundExtension::AddClickSound(Event<bool>& onValueChanged) { onValueChanged.add(toggleSoundPlay()); }

void ButtonClickSoundExtension::RemoveClickSound(Event<bool>& onValueChanged) {
    onValueChanged.remove(toggleSoundPlay());
}

void ButtonClickSoundExtension::AddListenerAndClickSound(Event<bool>& onValueChanged, Callback<bool> call) {
    AddClickSound(onValueChanged);
    if (call) onValueChanged.add(call);
}

void ButtonClickSoundExtension::RemoveListenerAndClickSound(Event<bool>& onValueChanged, Callback<bool> call) {
    RemoveClickSound(onValueChanged);
    if (call) onValueChanged.remove(call);
}

// Chained delays

Shared<TimerStream> TimerStream::Create(Ref<Component> owner) {
    const auto stream = make<TimerStream>();
    stream->owner_ = owner;
    return stream;
}

TimerStream& TimerStream::Add(float second, Callback<int> action) {
    // The seconds run from the step before, not from `Start`: steps of 2 and 3 seconds act at 2
    // and 5.
    actionList.add({second, action});
    return *this;
}

void TimerStream::Start(Callback<int> onComplete) {
    // With no steps, completion is reported at once with index 0.
    if (actionList.empty()) return onComplete(0);
    onComplete_ = onComplete;
    running_ = true;
    // A new number makes delays left from an earlier start stale, so they do nothing when they
    // fire.
    ++generation_;
    schedule(0);
}

void TimerStream::Stop() {
    actionList.clear();
    running_ = false;
    // A delay already handed to the owner still fires; the changed number makes `runStep` ignore
    // it, so `onComplete_` is not called from there.
    ++generation_;
}

void TimerStream::schedule(int index) {
    const int generation = generation_;
    owner_->after(actionList[index].second, {this, [this, index, generation] { runStep(index, generation); }});
}

void TimerStream::runStep(int index, int generation) {
    if (generation != generation_ || !running_) return;
    if (index < actionList.size()) actionList[index].action(index);
    // `running_` is read again because the action just run may have stopped the stream.
    if (running_ && index + 1 < actionList.size()) return schedule(index + 1);
    // The steps are used up by a run, so they must be added again before the next start.
    // Completion gets the last index, 2 after three steps.
    actionList.clear();
    running_ = false;
    onComplete_(index);
}

// Picture cards

void ImageTrackHandler::StartTracking() {
    isTracking = true;
    if (imageTrackerBehaviour) imageTrackerBehaviour->startTracker();
}

void ImageTrackHandler::StopTracking() {
    isTracking = false;
    if (imageTrackerBehaviour) imageTrackerBehaviour->stopTracker();
}

void ImageTrackHandler::stopTrackerOf(const Ref<PictureTargetController>& controller) {
    // The controller's own session comes first, and one found in the scene stands in when it has
    // none.
    Ref<TrackingSession> session = controller->session;
    if (!session) session = findComponent<TrackingSession>();
    if (session) session->stopTracker();
}

void ImageTrackHandler::update() {
    if (!isTracking || !ImageTargets) return;
    for (const Ref<PictureTargetController>& controller : ImageTargets->getAllInChildren<PictureTargetController>()) {
        logInfo("ImageTargetController : " + controller->targetName);
        // A true result from `OnTracked` ends this frame's search; after false the next tracked
        // card gets its turn.
        if (controller->tracked && OnTracked(controller)) return;
    }
}

namespace {
Vec3 pointerAt(float depth) { return Camera::main()->screenToWorld(Vec3(Input::mousePosition(), depth)); }
}  // namespace

void DragTranslateParent::onMouseDown() {
    const Ref<Node> parent = node().parent();
    // The depth at the press is kept for the whole drag, so the parent moves in a plane facing the
    // camera.
    depth = Camera::main()->worldToScreen(parent->position()).z;
    // Keeps the grabbed spot under the pointer; without it the parent's origin would jump there.
    offset = parent->position() - pointerAt(depth);
}

void DragTranslateParent::onMouseDrag() { node().parent()->setPosition(pointerAt(depth) + offset); }

void DragTranslateParent::onDrag(PointerEvent& event) {
    const Ref<Node> parent = node().parent();
    const Ref<UiRect> plane = parent ? parent->get<UiRect>() : nullptr;
    if (!node().get<UiRect>() || !plane) return;
    const Ref<Canvas> canvas = Canvas::of(node());
    const Ref<Camera> camera = canvas ? canvas->eventCamera() : nullptr;
    // Without an event camera the canvas's positions already serve as screen positions and need no
    // projection.
    const Vec2 onScreen = camera ? camera->worldToScreen(parent->position()).xy() : parent->position().xy();
    if (const auto point = plane->screenToWorld(onScreen + event.delta, camera)) parent->setPosition(*point);
    keepOnCanvas(*parent, canvas);
}

std::pair<Vec2, Vec2> spanOnCanvas(UiRect& rect, Node& root) {
    // Starting from reversed infinities, the first corner sets both ends. Taking the extremes of
    // the corners also covers a turned card.
    Vec2 low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
    for (const Vec3& corner : rect.worldCorners()) {
        const Vec3 at = root.toLocalPoint(corner);
        low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
        high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
    }
    return {low, high};
}

void moveWithin(Node& card, Node& root, Vec2 areaLow, Vec2 areaHigh) {
    const auto [low, high] = spanOnCanvas(UiRect::of(card), root);
    // Gives the shift along one axis: a card from 90 to 130 in an area ending at 120 moves by -10,
    // and one inside by 0. One edge is mended at a time, the low one first, so the card has to fit
    // in the area.
    const auto into = [](float from, float to, float edgeLow, float edgeHigh) {
        return from < edgeLow ? edgeLow - from : to > edgeHigh ? edgeHigh - to : 0.f;
    };
    const Vec3 by(into(low.x, high.x, areaLow.x, areaHigh.x), into(low.y, high.y, areaLow.y, areaHigh.y), 0);
    if (by == Vec3()) return;
    // The shift was measured in the root's axes, so it is added there and then taken back to world
    // space.
    const Vec3 at = root.toLocalPoint(card.position());
    card.setPosition(root.toWorldPoint(at + by));
}

void DragTranslateParent::keepOnCanvas(Node& card, const Ref<Canvas>& canvas) {
    if (!canvas) return;
    Node& root = canvas->root().node();
    // Both rectangles in the canvas's own plane, where its edges are the screen's.
    auto [areaLow, areaHigh] = spanOnCanvas(UiRect::of(root), root);
    // Its shadow stays on the screen too, which falls a little lower than it spreads.
    if (const Ref<Image> image = card.get<Image>(); image && image->shadow > 0) {
        // A shadow of 12 draws the area in by 16 on each side.
        const float reach = image->shadow * 4 / 3;
        areaLow += Vec2(reach, reach);
        areaHigh -= Vec2(reach, reach);
    }
    moveWithin(card, root, areaLow, areaHigh);
}

bool CharacterAnimation::stop(const String& parameter) {
    // The result is true even without a character, so it does not tell whether a parameter was
    // set.
    if (Character) Character->setBool(parameter, false);
    return true;
}

bool MaleCharacterAnimation::fire(const String& trigger) {
    // The male character is asked first, so he alone gets the trigger if both are shown. If he is
    // shown without an animator, it is not passed on to the female one.
    if (Male_Character && Male_Character->active()) {
        if (Male_Character_Ani) Male_Character_Ani->setTrigger(trigger);
    } else if (Female_Character && Female_Character->active()) {
        if (Female_Character_Ani) Female_Character_Ani->setTrigger(trigger);
    }
    return true;
}

void exitByMarkersNow() {
    const auto exit = state_lesson::ExitController::Instance();
    exit->InitExit();
    exit->ApplicationExit();
}

// Standing in the room

void StandsInTheRoom::Anchor() {
    // The first anchor stands: later calls change nothing, and a call without a camera leaves it
    // open for another try.
    if (anchored_ || !camera) return;
    place_ = node().position();
    turn_ = node().rotation();
    // Taken together with the place and the turn, since `lateUpdate` measures the view's turning
    // from this moment.
    heldAtAnchor_ = MarkerCamera::viewTurn();
    anchored_ = true;
}

void StandsInTheRoom::lateUpdate() {
    if (!anchored_ || !camera) return;
    // The room turns the other way round the camera, by as much as the camera's view has turned in it since the
    // anchor: as the cards on the desk do, which turns about its own upright, not the device's.
    const Quat view = camera->rotation();
    // Right after the anchor the two middle turns cancel out and this is no turn at all. Wrapping
    // them in `view` and its inverse carries the turn from the camera's axes to the world's; the
    // order of the factors matters.
    const Quat back = view * MarkerCamera::viewTurn().inverse() * heldAtAnchor_ * view.inverse();
    // The anchored place is swung round the camera at the camera's present position. Starting from
    // the stored pose, not last frame's, keeps small errors from adding up.
    node().setPosition(camera->position() + back * (place_ - camera->position()));
    node().setRotation(back * turn_);
}

}  // namespace vq::app::grade3_kit

/*
 * Turns tracking statuses into finds and losses and keeps the lesson's managers and controls in
 * step with them. A page's handler hears its image target, records the find in the play manager
 * and has the button manager hide the scanning view. Markerless mode calls the same handler with a
 * made-up status, so real and simulated finds share one path. The flags in `ButtonManager::kept()`
 * are common to all of them: they tell the two kinds apart, and a recorded loss ends markerless
 * mode.
 */
#include "frameworks/image_target/pattern.h"

#include "frameworks/marker_kit/lesson/quit.h"

namespace vq::app::image_target {

using marker_kit::setActiveIfSet;

void ButtonManager::start() {
    if (cullingAll && Camera::main()) Camera::main()->cullingMask = LayerMask::all();
    if (landscapeLeft) Screen::setOrientation(Orientation::LandscapeLeft);
    if (const Ref<Node> found = findNode("PlayManager")) playMgr = found->get<PlayManager>();
    findManagers();
}

void ButtonManager::update() {
    // Stays above the early return below, which is taken in each frame after the first.
    if (Input::keyDown(Key::Escape)) OnClickBackButton();  // the back key leaves as the exit button does
    if (bStartEndInit) return;
    bStartEndInit = true;
    AutoFocusOn();
}

void ButtonManager::AutoFocusOn() { Ar::setFocusMode(FocusMode::ContinuousAuto); }

void ButtonManager::OnClickBackButton() { marker_kit::C_UIBtnApplicationQuit::Instance()->OnClick(); }

void ButtonManager::WaittingMode() {
    setActiveIfSet(progressView, false);
    if (waitingShowsMode) setActiveIfSet(mode, true);
}

void ButtonManager::StartMode() {
    setActiveIfSet(progressView, true);
    if (waitingShowsMode) setActiveIfSet(mode, true);
}

bool ButtonManager::inRange(int index) const { return trackableEventHandlerArray.hasIndex(index); }

void ButtonManager::MarkerlessMode(int index) {
    // In this setting the caller's argument is dropped, and only stepping chooses the marker.
    if (simulatesAtMarkerIndex) index = markerIndex;
    // The argument comes from a scene button; one past the handlers would simulate no marker at all.
    if (!inRange(index) || !trackableEventHandlerArray[index]) {
        logWarning("{0}: no marker handler {1} to show without its marker", describe(), index);
        return;
    }
    // Set before the handler is called: its find reads this flag, and with it off would hide the
    // arrows shown below.
    kept().mIsMarkerlessOn = true;
    if (markerless == Markerless::Full) {
        isCentering = true;
        setActiveIfSet(prevMarkerButton, true);
        setActiveIfSet(nextMarkerButton, true);
        if (markerlessSetsIndex && playMgr) playMgr->pmIndex = index;
    }
    // ExtendedTracked lies above the Detected threshold, so the handler takes this as a find
    // though no card is seen.
    trackableEventHandlerArray[index]->OnTrackableStateChanged(TrackingStatus::NoPose, TrackingStatus::ExtendedTracked);
    dimArrowsAtEnds();
}

// With three handlers the back arrow is unusable at index 0 and the forward one at 2. With none,
// both are unusable, as 0 is neither above 0 nor below -1.
void ButtonManager::dimArrowsAtEnds() {
    if (markerless != Markerless::Full) return;
    const auto takes = [](Ref<Node> arrow, bool usable) {
        if (const Ref<Button> button = arrow ? arrow->get<Button>() : Ref<Button>()) button->interactable = usable;
    };
    takes(prevMarkerButton, markerIndex > 0);
    takes(nextMarkerButton, markerIndex < trackableEventHandlerArray.size() - 1);
}

// Hides the controls but leaves the kept markerless flag alone; only the arrows and centring
// depend on the full variant.
void ButtonManager::MarkerlessModeOff() {
    setActiveIfSet(markerlessButton, false);
    if (markerless != Markerless::Full) return;
    setActiveIfSet(prevMarkerButton, false);
    setActiveIfSet(nextMarkerButton, false);
    isCentering = true;
}

// Only shows the arrows; the kept flag and the simulated find belong to `MarkerlessMode`.
void ButtonManager::MarkerlessModeOn() {
    setActiveIfSet(prevMarkerButton, true);
    setActiveIfSet(nextMarkerButton, true);
    dimArrowsAtEnds();
}

void ButtonManager::PrevMarkerIndex() {
    if (!kept().mIsMarkerlessOn || markerless != Markerless::Full) return;
    // At the first marker the index stays at 0, and that marker is simply found again.
    if (markerIndex > 0) --markerIndex;
    MarkerlessMode(markerIndex);
    if (steppingHidesControls) MarkerlessModeOff();
}

void ButtonManager::NextMarkerIndex() {
    if (!kept().mIsMarkerlessOn || markerless == Markerless::Reduced) return;
    if (markerIndex < trackableEventHandlerArray.size() - 1) ++markerIndex;
    // This variant simulates no find: it shows the picture whose number equals the new marker
    // index.
    if (markerless == Markerless::NextOnly) {
        setPicture(alarmImage, markerIndex);
        return;
    }
    MarkerlessMode(markerIndex);
    if (steppingHidesControls) MarkerlessModeOff();
}

void ButtonManager::restoreMarkerlessControls() {
    // This local flag hides the member of the same name, which holds the variant.
    const bool markerless = kept().mIsMarkerlessOn;
    setActiveIfSet(markerlessButton, !markerless && !kept().mIsMarkerOn);
    setActiveIfSet(prevMarkerButton, markerless);
    setActiveIfSet(nextMarkerButton, markerless);
}

void ButtonManager::StartMarkerlessAlarm() {
    // Ends a running alarm first, so that a second start begins the 2 s wait anew.
    StopMarkerlessAlarm();
    run("MarkerlessAlarm", MarkerlessAlarm());
}

Routine ButtonManager::MarkerlessAlarm() {
    // The flag is read once per round of 4 s. A find ends the alarm sooner by stopping the routine
    // itself.
    while (!kept().mIsMarkerlessOn) {
        co_await seconds(2);
        setPicture(alarmImage, alarmFirst);
        co_await seconds(2);
        setPicture(alarmImage, alarmSecond);
    }
}

Shared<Texture> ButtonManager::picture(int number) const {
    if (!m_ResourcesImages.hasIndex(number)) {
        logWarning("{0}: there is no picture {1}", describe(), number);
        // The empty texture makes `showTexture` return early, so the target keeps the picture it
        // had.
        return {};
    }
    return m_ResourcesImages[number];
}

void showTexture(Ref<Node> target, const Shared<Texture>& texture) {
    if (!target || !texture) return;
    if (const Ref<Image> image = target->get<Image>()) {
        image->setSprite(texture);
    } else if (const Ref<RawImage> raw = target->get<RawImage>()) {
        raw->texture = texture;
    }
}

Vec3 screenTo3D(Ref<Camera> camera, float x, float y, float z) {
    // Without a camera the result is the zero vector, which a caller cannot tell from a real point
    // at the origin.
    return camera ? camera->screenToWorld(Vec3(x, y, z)) : Vec3();
}

Rect bound3D(Ref<Camera> camera, float z) {
    if (!camera) return {};
    const Vec3 p0 = screenTo3D(camera, 0, 0, z);
    const Vec3 p1 = screenTo3D(camera, float(camera->pixelWidth()), float(camera->pixelHeight()), z);
    return Rect{p0.x, p1.y, p1.x - p0.x, p1.y - p0.y};
}

void ButtonManager::setPicture(Ref<Node> target, int number) const {
    // The target is checked before the picture is fetched, so a scene without one logs no missing
    // picture.
    if (target) showTexture(target, picture(number));
}

void ButtonManagerUser::start() {
    if (const Ref<Node> found = findNode("ButtonManager")) btnMgr = found->get<ButtonManager>();
}

void PlayManager::callOnTagged(bool found) {
    // The found marker's name doubles as the tag to look for. A loss must therefore be passed on
    // before `recordLoss` empties the name, or nothing is called.
    if (foundedObjName.empty()) return;
    const Ref<Node> tagged = findTagged(foundedObjName);
    const Ref<ImageTargetCtrl> target = tagged ? tagged->get<ImageTargetCtrl>() : Ref<ImageTargetCtrl>();
    if (!target) {
        logWarning("{0}: nothing tagged {1} has a target controller", describe(), foundedObjName);
        return;
    }
    if (found) {
        target->TrackingFound();
    } else {
        target->TrackingLost();
    }
}

// Reaches inactive children too, but only enables their components: a node that is itself inactive
// stays hidden.
void ImageTargetCtrl::TrackingFound() {
    for (Ref<Renderer> each : node().getAllInChildren<Renderer>(Inactive::Include)) each->setEnabled(true);
    for (Ref<Collider> each : node().getAllInChildren<Collider>(Inactive::Include)) each->setEnabled(true);
    for (Ref<ClipPlayer> each : node().getAllInChildren<ClipPlayer>(Inactive::Include)) {
        logInfo("animation on");
        each->play();
    }
}

void ImageTargetCtrl::TrackingLost() {
    for (Ref<Renderer> each : node().getAllInChildren<Renderer>(Inactive::Include)) each->setEnabled(false);
    for (Ref<Collider> each : node().getAllInChildren<Collider>(Inactive::Include)) each->setEnabled(false);
    for (Ref<ClipPlayer> each : node().getAllInChildren<ClipPlayer>(Inactive::Include)) each->stop();
}

void BrannokTrackableEventHandler::start() {
    if (const Ref<Node> found = findNode("PlayManager")) playMgr = found->get<PlayManager>();
    if (const Ref<Node> found = findNode(buttonManagerName)) btnMgr = found->get<ButtonManager>();
    imgTargetCtrl = node().get<ImageTargetCtrl>();
    mTrackableBehaviour = node().get<ImageTarget>();
    if (mTrackableBehaviour) {
        mTrackableBehaviour->onStatusChanged.add({this, &BrannokTrackableEventHandler::OnTrackableStateChanged});
    }
}

void BrannokTrackableEventHandler::onDestroy() {
    if (mTrackableBehaviour) mTrackableBehaviour->onStatusChanged.removeAll(this);
}

void BrannokTrackableEventHandler::OnTrackableStateChanged(TrackingStatus, TrackingStatus newStatus) {
    // The old status is ignored, so a page going from Detected to Tracked runs the whole find
    // again.
    if (newStatus >= TrackingStatus::Detected) {
        OnTrackingFound();
    } else {
        OnTrackingLost();
    }
}

String BrannokTrackableEventHandler::trackableName() const {
    return mTrackableBehaviour ? mTrackableBehaviour->markerName() : node().name();
}

void BrannokTrackableEventHandler::stopAlarmAndHideMarkerless() {
    btnMgr->StopMarkerlessAlarm();
    // The controls stay only for a simulated find, with the flag on and no real tracking. A card
    // truly tracked hides them even in markerless mode.
    if (!ButtonManager::kept().mIsMarkerlessOn || isReallyTracked()) btnMgr->MarkerlessModeOff();
}

void BrannokTrackableEventHandler::beginFind() {
    stopAlarmAndHideMarkerless();
    btnMgr->WaittingMode();
}

void BrannokTrackableEventHandler::markFound() {
    markerfindFlag = true;
    findFlag = true;
    target_lost = false;
}

// Undoes the three flags of `markFound` and also ends markerless mode, which a find leaves as it
// was.
void BrannokTrackableEventHandler::markLost() {
    target_lost = true;
    markerfindFlag = false;
    findFlag = false;
    ButtonManager::kept().mIsMarkerlessOn = false;
}

void BrannokTrackableEventHandler::recordFind() {
    playMgr->foundedObjName = trackableName();
    playMgr->pmIndex = index;
    logInfo("Trackable {0} found", trackableName());
    markFound();
}

// Leaves `pmIndex` alone, so the last marker's index remains after its name is gone.
void BrannokTrackableEventHandler::recordLoss() {
    playMgr->foundedObjName = "";
    markLost();
    logInfo("Trackable {0} lost", trackableName());
}

void BrannokTrackableEventHandler::OnTrackingFound() {
    beginFind();
    recordFind();
    // While this is set, `restoreMarkerlessControls` keeps the markerless button hidden.
    ButtonManager::kept().mIsMarkerOn = true;
}

void BrannokTrackableEventHandler::OnTrackingLost() { recordLoss(); }

// Unlike `recordLoss` it keeps markerless mode on, and it switches off the target's renderers,
// colliders and clips at once when there is a controller.
void BrannokTrackableEventHandler::SetTargetLost() {
    playMgr->foundedObjName = "";
    target_lost = true;
    markerfindFlag = false;
    findFlag = false;
    if (imgTargetCtrl) imgTargetCtrl->TrackingLost();
}

}  // namespace vq::app::image_target

/*
 * Runs a lesson in two scenes: a town whose places can be tapped, with a compass and a quiz, and a
 * map of real places near the device. A find of the town sets the kept place flags, a tap stores a
 * place number there, and ChangeScene brings in the map scene, which reads that number for its
 * search word and pictures. The kept play manager survives the trip and carries the quiz flags;
 * the buttons write them and the quiz manager polls them in its update. Going anywhere but these
 * two scenes ends the kept manager.
 */
#include "lessons/e14/e141002002/directions.h"

#include "common/map/place_search.h"
#include "frameworks/marker_kit/lesson/quit.h"
#include "shell/core/package_store.h"

namespace vq::app::e141002002 {

using marker_kit::setActiveIfSet;

namespace {

// The node names a tap is compared with. The position in this array becomes placeNumber, so the
// order must stay the same as in placeWords: a tap on "Epost" stores 2, and the map scene then
// searches for placeWords[2].
constexpr const char* placeObjects[] = {"School", "Police", "Epost", "Hospital"};
constexpr const char* placeWords[] = {"학교", "경찰서", "우체국", "병원"};
// Right answers count from 1 while questions count from 0: question index 1 expects answer 4. The
// array must hold as many entries as `questions`.
constexpr int answers[] = {1, 4, 3, 2};  // by question
constexpr int questions = 4;
constexpr float ownHue = 210, placeHue = 0;

void askForLocation() {
    if (!Permissions::has(Permissions::location)) Permissions::request(Permissions::location);
}

}  // namespace

// Both parameters are taken by value because the coroutine goes on after its caller has returned,
// so references to the caller's temporaries would dangle.
Routine ChangeScene(String changeSceneName, std::function<void(Shared<SceneLoad>)> keep) {
    const String path = PackageStore::packagePath(RunningLesson::code());
    const Shared<Package> package = Files::exists(path) ? Package::open(path) : nullptr;
    if (!package) co_return;
    // The guard lives as long as the coroutine's body, so the early returns below also pass
    // through its destructor.
    const PackageCloser closer{package};
    if (package->scenePaths().empty()) co_return;
    const String scene = Paths::stem(changeSceneName);
    logInfo("Start : " + scene);
    const Shared<SceneLoad> load = Scenes::canLoad(scene) ? Scenes::loadInBackground(scene) : nullptr;
    // The caller is handed the load even when it is null, so its sceneAO does not go on holding an
    // earlier load.
    keep(load);
    if (!load) co_return;
    // Activation has to be barred before the wait below; otherwise the new scene could come in
    // while the package is still open.
    load->allowActivation = false;
    if (const Ref<Node> holder = findNode("CKessaPlay")) holder->trySend("OnKessaPlay");
    co_await Scenes::holdWhenReady(load);
    package->unload();
    co_await seconds(1);
    load->allowActivation = true;
}

// The buttons.

void ButtonManager_e141002002::findManagers() { keptPlay = PlayManager_e141002002::instance(); }

PlayManager_e141002002& ButtonManager_e141002002::play() const { return *keptPlay; }

void ButtonManager_e141002002::start() {
    askForLocation();
    ButtonManager::start();
    // Forgets the last place. Without this, the first tap after the return from the map would pass
    // the range check in update even if it hit no place.
    place().placeNumber = -1;
    if (!keptPlay) return;
    // True here on the way back from the map: the town was found earlier, so it is shown at once
    // with its place buttons and no new scan is needed.
    if (place().isMarkerTracking) {
        for (const Ref<BrannokTrackableEventHandler>& handler : trackableEventHandlerArray) {
            if (const auto town = handler.as<BrannokTrackableEventHandlerCompass_e141002002>()) town->showTown();
        }
        setActiveIfSet(placeButtonObj, true);
        WaittingMode();
        sprite(observer_title, 0);
    } else {
        setActiveIfSet(placeButtonObj, false);
    }
    // Cleared by a tap on a place, so the marker-free button stays hidden after the return from
    // the map.
    if (!play().mIsFirstLoad) {
        setActiveIfSet(markerlessButton, false);
    } else {
        markerIndex = 0;
    }
    // The mode is kept when the lesson is left and entered again, and when the map is left. Every start shows the
    // compass's screen, so it takes the compass's mode again, in which the quiz button starts the quiz.
    kept().mObserverMode = 0;
}

// Turns a tap on a place into a scene change. Taps count only after the town has been found, and
// the ray is compared by node name.
void ButtonManager_e141002002::update() {
    ButtonManager::update();
    if (!keptPlay || !place().isMarkerTracking || !Input::mouseDown()) return;
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const RayHit hit = Physics::raycast(camera->screenRay(Input::mousePosition()));
    if (hit) {
        for (int i = 0; i < int(std::size(placeObjects)); ++i) {
            if (hit.node->name() == placeObjects[i]) place().placeNumber = i;
        }
    }
    // With -1 from start, a tap that misses the places ends here. Only 0 to 3 go on to the map.
    if (place().placeNumber < 0 || place().placeNumber > 3) return;
    if (const Ref<Node> click = findNode("ButtonClickSound")) {
        if (const Ref<AudioSource> sound = click->get<AudioSource>()) sound->play();
    }
    StartChangeScene();
    if (hit && hit.collider->kind == ColliderKind::Sphere) hit.collider->setEnabled(false);
    play().mIsFirstLoad = false;
}

// Leaves the quiz. Outside mode 1 it does nothing, so a repeated press does not replay the find
// below. The quiz manager sees the mode change in its own update and clears its questions there.
void ButtonManager_e141002002::CompassModeButton() {
    if (kept().mObserverMode != 1) return;
    kept().mObserverMode = 0;
    setActiveIfSet(placeButtonObj, place().isMarkerTracking);
    setActiveIfSet(progressView, !place().isMarkerTracking);
    show(observer_title, observer_titleButton);
    sprite(observer_titleButton, 1);
    setActiveIfSet(CompassQuizObj, false);
    sprite(compassButton, 2);
    sprite(quizButton, 3);
    // The quiz holds back the find of a town that its card, or the marker-free button, brought in meanwhile: back in
    // this mode the town counts as found while its card lies on the desk or the pupil asked for it without one, where
    // the scanning view stood over it and its places took no taps until the card was lifted and laid again.
    if (place().isMarkerTracking) return;
    for (const Ref<BrannokTrackableEventHandler>& handler : trackableEventHandlerArray) {
        const auto page = handler.as<BrannokTrackableEventHandlerCompass_e141002002>();
        if (!page || !page->town || !page->town->active()) continue;  // not brought in on this visit
        if (page->isReallyTracked()) {
            // Reports a change from no pose to tracked, so that the page goes through its find
            // again, this time without the quiz mode holding it back.
            page->OnTrackableStateChanged(TrackingStatus::NoPose, TrackingStatus::Tracked);
        } else if (kept().mIsMarkerlessOn) {
            page->OnTrackableStateChanged(TrackingStatus::NoPose, TrackingStatus::ExtendedTracked);
        }
    }
}

// Enters the quiz. A press while it already runs is ignored, so it cannot throw the pupil back to
// the first question.
void ButtonManager_e141002002::QuizModeButton() {
    if (kept().mObserverMode == 1 || !keptPlay) return;
    setActiveIfSet(placeButtonObj, false);
    // PlayQuiz raises the index before using it, so -1 makes question 0 the first.
    play().quiz_index = -1;
    kept().mObserverMode = 1;
    ShowMap();
    setActiveIfSet(markerlessButton, !kept().mIsMarkerlessOn && !kept().mIsMarkerOn);
    hide(observer_titleButton, observer_title, progressView);
    sprite(observer_titleButton, 4);
    sprite(compassButton, 5);
    sprite(quizButton, 6);
}

// Starts a quiz pass without calling the quiz manager: with mIsQuizMode set and mIsShowQuiz
// cleared, its next update in mode 1 calls PlayQuiz.
void ButtonManager_e141002002::ShowMap() {
    if (!keptPlay) return;
    play().mIsQuizMode = true;
    play().mIsShowQuiz = false;
    setActiveIfSet(CompassQuizObj, true);
}

// Works in compass mode only. The texture follows the new state: hiding the title gives the button
// sprite 7, showing it gives sprite 1.
void ButtonManager_e141002002::ShowTitleButton() {
    if (kept().mObserverMode != 0 || !observer_title) return;
    const bool shown = observer_title->active();
    observer_title->setActive(!shown);
    sprite(observer_titleButton, shown ? 7 : 1);
}

// The number is stored unchecked; the map scene's wake takes anything outside 1 to 3 as 0. Unlike
// a tap on the town, this loads the scene directly and does not go through ChangeScene.
void ButtonManager_e141002002::MapButton(int num) {
    place().placeNumber = num;
    Scenes::load(mapScene);
}

void ButtonManager_e141002002::StartMode() {
    setActiveIfSet(progressView, true);
    if (keptPlay) play().mIsQuizMode = false;
}

void ButtonManager_e141002002::OnClickBackButton() {
    if (keptPlay) keptPlay->node().destroy();
    logError("{0}", marker_kit::C_UIBtnApplicationQuit::Instance()->describe());
    ButtonManager::OnClickBackButton();
}

// The kept play manager.

void PlayManager_e141002002::wake() {
    // A second manager, woken when the main scene is loaded again, removes itself and returns
    // before the reset below, so the kept quiz flags and the found town survive.
    const Ref<PlayManager_e141002002> old = *kept_;
    if (old && old != this) {
        node().destroy();
        return;
    }
    *kept_ = this;
    // A new start of the lesson looks for the town again; only the trip to the map and back keeps what was found.
    ButtonManager_e141002002::place() = {};
    node().keepAcrossScenes();
    Scenes::activeChanged.add({this, &PlayManager_e141002002::leaveWithTheLesson});
}

void PlayManager_e141002002::onDestroy() {
    // A duplicate being destroyed must not clear the pointer to the kept manager or take away its
    // scene listener.
    if (*kept_ != this) return;
    Scenes::activeChanged.removeAll(this);
    *kept_ = nullptr;
}

// Kept only between the lesson's own scenes.
void PlayManager_e141002002::leaveWithTheLesson(String, String active) {
    if (active == mainScene || active == mapScene) return;
    // Called by hand so that the pointer and the listener are gone before the node is. A second
    // call finds that the pointer is no longer this manager and returns.
    onDestroy();
    node().destroy();
}

// The quiz.

Ref<Node> QuizManager_e141002002::question(int index) const {
    switch (index) {
        case 0: return Quiz1;
        case 1: return Quiz2;
        case 2: return Quiz3;
        case 3: return Quiz4;
        default: return {};
    }
}

// Polls the mode and the quiz flags. A new pass starts once, since PlayQuiz sets mIsShowQuiz;
// leaving mode 1 clears the screen once and resets that flag.
void QuizManager_e141002002::update() {
    const Ref<PlayManager_e141002002> manager = play();
    if (!manager) return;
    if (ButtonManager::kept().mObserverMode == 1) {
        if (manager->mIsQuizMode && !manager->mIsShowQuiz) PlayQuiz();
    } else if (manager->mIsShowQuiz) {
        setActiveIfSet(replayButton, false);
        HideAllQuiz();
        manager->mIsShowQuiz = false;
    }
}

void QuizManager_e141002002::HideAllQuiz() {
    // Also drops a question still waiting for its pause, which would otherwise appear after the
    // quiz was hidden.
    stopAllRoutines();
    hide(CorrectObj, TryAgainObj, DirectionObj);
    hide(Quiz1, Quiz2, Quiz3, Quiz4);
}

void QuizManager_e141002002::PlayQuiz() {
    const Ref<PlayManager_e141002002> manager = play();
    if (!manager) return;
    HideAllQuiz();
    // After the last question the index is 4. The next call sets it to -1 and the line below
    // raises it to 0, so the quiz begins again.
    if (manager->quiz_index >= questions) manager->quiz_index = -1;
    ++manager->quiz_index;
    // Started again from its first question, the quiz puts away the button that started it again, which stands where
    // the questions do.
    if (manager->quiz_index == 0) setActiveIfSet(replayButton, false);
    if (manager->quiz_index < questions) run(ShowQuiz(manager->quiz_index, manager->quiz_index == 0 ? 3 : 2));
    // Set even when the index has just become 4 and no question follows. Otherwise update would
    // call PlayQuiz on the next frame and restart the quiz unasked.
    manager->mIsShowQuiz = true;
}

Routine QuizManager_e141002002::ShowQuiz(int index, float wait) {
    co_await seconds(wait);
    setActiveIfSet(DirectionObj, true);
    setActiveIfSet(question(index), true);
}

// Without a manager, or with an index outside 0 to 3, any answer counts as wrong.
void QuizManager_e141002002::CheckQuiz(int answer) {
    const Ref<PlayManager_e141002002> manager = play();
    const int index = manager ? manager->quiz_index : -1;
    if (index >= 0 && index < questions && answer == answers[index]) {
        run(ShowCorrect());
        if (index == questions - 1) setActiveIfSet(replayButton, true);
    } else {
        run(ShowTryAgain());
    }
}

void QuizManager_e141002002::answer(int clip) {
    if (!answerSound) return;
    answerSound->stop();
    answerSound->setClip(entryOf(m_answerAudio, clip));
    answerSound->play();
}

Routine QuizManager_e141002002::ShowCorrect() {
    answer(0);
    hide(TryAgainObj, DirectionObj);
    hide(Quiz1, Quiz2, Quiz3, Quiz4);
    setActiveIfSet(CorrectObj, true);
    co_await seconds(2);
    setActiveIfSet(CorrectObj, false);
    PlayQuiz();
}

// The index is left alone, so the same question returns after two seconds. Outside 0 to 3
// question() gives null and nothing comes back.
Routine QuizManager_e141002002::ShowTryAgain() {
    answer(1);
    hide(CorrectObj, DirectionObj);
    hide(Quiz1, Quiz2, Quiz3, Quiz4);
    setActiveIfSet(TryAgainObj, true);
    co_await seconds(2);
    setActiveIfSet(TryAgainObj, false);
    const Ref<PlayManager_e141002002> manager = play();
    if (const Ref<Node> shown = question(manager ? manager->quiz_index : -1)) {
        shown->show();
        setActiveIfSet(DirectionObj, true);
    }
}

// The compass.

void Compass_e141002002::start() {
    Location::start();
    Compass::enabled = true;
}

void Compass_e141002002::update() {
    Node& dial = LargeCompassLayer ? *LargeCompassLayer : node();
    if (Compass::enabled) {
        const Quat target = Quat::euler(0, 0, Compass::trueHeading());
        // Moves the dial part of the way each frame to smooth a jumpy heading: at 60 frames a
        // second, 2/60 or about 3 percent of the remaining turn. currentHeading keeps the
        // unsmoothed target.
        dial.setLocalRotation(slerp(dial.localRotation(), target, 2 * Time::delta()));
        currentHeading = target;
        return;
    }
    const List<Touch>& touches = Input::touches();
    if (touches.size() != 1 || touches[0].phase != TouchPhase::Moved) return;
    dial.rotate(Vec3(0, 0, 1), touches[0].delta.x * 0.1f, Space::Own);
    dial.rotate(Vec3(0, 0, 1), touches[0].delta.y * 0.1f, Space::World);
}

// The town's page.

void BrannokTrackableEventHandlerCompass_e141002002::showTown() {
    if (!town) return;
    town->setLocalPosition(isReallyTracked() ? Vec3() : untrackedSpot);
    town->show();
}

void BrannokTrackableEventHandlerCompass_e141002002::OnTrackingFound() {
    showTown();  // whatever the mode, the page seen shows its town
    const Ref<PlayManager_e141002002> manager = PlayManager_e141002002::instance();
    if (!manager || !btnMgr) return;
    // In the quiz the find stops here, before isMarkerTracking is set. CompassModeButton makes up
    // for it later.
    if (ButtonManager::kept().mObserverMode == 1 && !manager->mIsWaitingMode) return;
    auto& buttons = static_cast<ButtonManager_e141002002&>(*btnMgr);
    buttons.StopMarkerlessAlarm();
    if (ButtonManager::kept().mIsMarkerlessOn || isReallyTracked()) buttons.MarkerlessModeOff();
    ButtonManager::kept().mIsMarkerOn = true;
    buttons.WaittingMode();
    manager->mIsWaitingMode = false;
    markFound();
    showTexture(imageText, entryOf(buttons.m_Sprites, 0));
    setActiveIfSet(buttons.placeButtonObj, true);
    // From here on taps on the places count and OnTrackingLost returns at once, so lifting the
    // card no longer resets anything.
    ButtonManager_e141002002::place().isMarkerTracking = true;
}

void BrannokTrackableEventHandlerCompass_e141002002::OnTrackingLost() {
    if (ButtonManager_e141002002::place().isMarkerTracking) return;
    target_lost = true;
    markerfindFlag = findFlag = false;
    ButtonManager::kept().mIsMarkerlessOn = false;
}

// The map scene.

void PlaceMap_e141002002::wake() {
    if (!Permissions::has(Permissions::location)) {
        logInfo("Permision Test");
        Permissions::request(Permissions::location);
    }
    int number = ButtonManager_e141002002::place().placeNumber;
    if (number < 1 || number > 3) number = 0;
    placeName = placeWords[number];
    // Pictures lie in pairs by place: place 2 takes sprite 4 as its title and sprite 5 as its
    // explanation.
    sprite(observer_title, number * 2);
    sprite(marker02_explainImage, number * 2 + 1);
    run(SetGPSstart());
    SetGPS();
    if (mapType) mapType->setValueSilently(1);
    logInfo("{0}Input.location.lastData.latitude", Location::latitude());
    logInfo("{0}Input.location.lastData.longitude", Location::longitude());
    setCameraPosition({Location::latitude(), Location::longitude()});
    // These starting values equal the fallbacks in chosenOptions, so a missing control gives the
    // same map as an untouched one. Keep the two in step.
    if (camPosZoom) camPosZoom->setValueSilently(15);
    if (camPosTilt) camPosTilt->setValueSilently(1);
    if (camPosBearing) camPosBearing->setValueSilently(0);
    if (minZoom) minZoom->setTypedText("1.0");
    if (maxZoom) maxZoom->setTypedText("20.0");
}

GeoPoint PlaceMap_e141002002::cameraPosition() const {
    return {camPosLat ? camPosLat->value() : Location::latitude(),
            camPosLng ? camPosLng->value() : Location::longitude()};
}

void PlaceMap_e141002002::setCameraPosition(GeoPoint at) {
    // The narrowing to float costs little: near longitude 127 neighbouring floats are about
    // 0.000008 degrees apart, less than a metre.
    if (camPosLat) camPosLat->setValueSilently(float(at.latitude));
    if (camPosLng) camPosLng->setValueSilently(float(at.longitude));
}

// Reads the controls into map options. Each may be missing from the scene, and a number field that
// does not parse counts as missing.
MapOptions PlaceMap_e141002002::chosenOptions() const {
    const auto on = [](const Ref<Toggle>& toggle, bool otherwise) { return toggle ? toggle->isOn() : otherwise; };
    const auto number = [](const Ref<InputField>& field, float otherwise) {
        if (!field) return otherwise;
        const std::optional<float> typed = tryParseFloat(field->typedText());
        return typed ? *typed : otherwise;
    };
    MapOptions chosen;
    chosen.mapType = mapType ? mapType->value() : 1;
    chosen.camera = {cameraPosition(), camPosZoom ? camPosZoom->value() : 15, camPosTilt ? camPosTilt->value() : 1,
                     camPosBearing ? camPosBearing->value() : 0};
    if (on(boundsToggle, false)) {
        const GeoPoint at = chosen.camera.target;
        // A box of 0.05 degrees each way: latitude 37.50 gives 37.45 to 37.55, about 5.5 km to the
        // north and to the south.
        chosen.bounds = {{at.latitude - 0.05, at.longitude - 0.05}, {at.latitude + 0.05, at.longitude + 0.05}};
    }
    chosen.ambient = on(ambientToggle, false);
    chosen.compass = on(compassToggle, true);
    chosen.liteMode = on(liteModeToggle, false);
    chosen.mapToolbar = on(mapToolbarToggle, true);
    chosen.rotateGestures = on(rotateGesturesToggle, true);
    chosen.scrollGestures = on(scrollGesturesToggle, true);
    chosen.tiltGestures = on(tiltGesturesToggle, true);
    chosen.zoomGestures = on(zoomGesturesToggle, true);
    chosen.zoomControls = on(zoomControlsToggle, true);
    chosen.minZoom = number(minZoom, 1);
    chosen.maxZoom = number(maxZoom, 20);
    return chosen;
}

void PlaceMap_e141002002::start() { OnShow(); }

void PlaceMap_e141002002::onDestroy() {
    if (_map) _map->close();
}

Routine PlaceMap_e141002002::SetGPSstart() {
    logInfo("Input.location.isEnabledByUser : {0}", Location::isEnabledByUser());
    if (!Location::isEnabledByUser()) co_return;
    Location::start();
    logInfo("location has been started");
    int maxWait = 20;
    // Checks once a second, at most 20 times, so a location service that never settles cannot keep
    // this routine going.
    while (Location::status() == LocationStatus::Initializing && maxWait > 0) {
        co_await seconds(1);
        --maxWait;
    }
    if (maxWait < 1) {
        logInfo("Timed out");
    } else if (Location::status() == LocationStatus::Failed) {
        logInfo("Unable to determine device location");
    } else {
        logInfo("Location: {0} {1} 0 0 {2}", Location::latitude(), Location::longitude(), Time::now());
    }
}

void PlaceMap_e141002002::SetGPS() {
    if (Location::status() != LocationStatus::Running) Location::start();
}

// Opens the map afresh at the device's position with the controls as they stand now. An earlier
// map is closed first.
void PlaceMap_e141002002::OnShow() {
    if (_map) _map->close();
    setCameraPosition({Location::latitude(), Location::longitude()});
    if (!rect) return;
    _map = MapView::open(chosenOptions(), screenAreaOf(*rect), rect, [this] { OnMapReady(); });
}

MapPin PlaceMap_e141002002::pin(String title, GeoPoint at, float hue) const {
    MapPin pin;
    pin.title = std::move(title);
    pin.position = at;
    pin.hue = hue;
    pin.opacity = 0.8f;
    pin.anchor = pin.infoAnchor = Vec2(0.5f, 1);
    pin.draggable = true;
    pin.flat = false;
    pin.visible = true;
    pin.zOrder = 1;
    return pin;
}

void PlaceMap_e141002002::OnMapReady() {
    askForLocation();
    // BackButton resets _map, so a ready call that comes after it finds nothing to fill.
    if (!_map) return;
    _map->setOwnPositionLayer(true);
    _map->addPin(pin("내 위치", {Location::latitude(), Location::longitude()}, ownHue));
    run(PlaceMarkerSetting());
}

Routine PlaceMap_e141002002::PlaceMarkerSetting() {
    std::optional<HttpRequest> search = PlaceSearch::request(placeName, cameraPosition());
    if (!search) co_return;
    co_await *search;
    // Whatever goes wrong, the map keeps the own position alone.
    if (!search->ok()) {
        logWarning("Place search failed: {0}", search->error());
        co_return;
    }
    const std::optional<List<FoundPlace>> places = PlaceSearch::readPlaces(search->text());
    // _map is tested again because the pupil may have gone back while the search was under way.
    if (!places || !_map) co_return;
    for (const FoundPlace& place : *places) _map->addPin(pin(place.name, place.position, placeHue));
}

// Title and guide take turns: hiding the title shows the guide, with sprites 8 and 9 on their
// buttons, and showing it hides the guide, with 10 and 11.
void PlaceMap_e141002002::ShowTitle() {
    if (observer_title && observer_title->active()) {
        observer_title->hide();
        sprite(observer_titleButton, 8);
        sprite(observer_GuideButton, 9);
        setActiveIfSet(observer_Guide, true);
    } else {
        setActiveIfSet(observer_title, true);
        sprite(observer_titleButton, 10);
        sprite(observer_GuideButton, 11);
        setActiveIfSet(observer_Guide, false);
    }
}

void PlaceMap_e141002002::BackButton() {
    if (mapLoadingText) {
        if (const Ref<Text> text = mapLoadingText->get<Text>()) text->setText("");
    }
    if (_map) _map->close();
    // Reset as well as closed, so that onDestroy does not close the map again and late callbacks
    // see it is gone.
    _map.reset();
    run("ChangeScene", ChangeScene(mainScene, [this](Shared<SceneLoad> load) { sceneAO = load; }));
}

}  // namespace vq::app::e141002002

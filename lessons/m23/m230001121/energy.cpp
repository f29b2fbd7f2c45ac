/*
 * Runs a lesson in which the pupil visits spots on a globe, drags items onto targets in a
 * 360-degree scene and opens narrated popups. GameController is the hub: it switches view layers
 * by child name, remembers visited spots and passes sound requests to the AudioController on its
 * own node, and several other components find it by tag. A DropBox judges each drop and reports a
 * right one to Energy360Controller, which keeps the result until the DragObj collects it when the
 * drag ends. This needs onDrop to run before onEndDrag.
 */
#include "lessons/m23/m230001121/energy.h"

namespace vq::app::m230001121 {

namespace {

Ref<GameController> taggedController() {
    const Ref<Node> holder = findTagged("GameController");
    return holder ? holder->get<GameController>() : Ref<GameController>();
}

void setCanvasLayer(Ref<Node> holder, const char* layer) {
    // A null holder or one without a canvas is left alone, so callers can pass optional nodes
    // unchecked.
    if (const Ref<Canvas> canvas = holder ? holder->get<Canvas>() : Ref<Canvas>()) canvas->sortingLayer = layer;
}

}  // namespace

String matchName(const String& name) {
    // "Drag_Car" gives "Car" and "Box_Car_2" also gives "Car", while plain "Car" gives an empty
    // string.
    const List<String> parts = split(name, "_");
    return parts.size() > 1 ? parts[1] : String();
}

// ---- AudioController

void AudioController::wake() {
    // Separate players let StopNarration and PauseBGMusic act on one kind of sound without cutting
    // off the others.
    narrationPlayer = node().add<AudioSource>();
    bgmPlayer = node().add<AudioSource>();
    effectPlayer = node().add<AudioSource>();
}

Shared<AudioClip> AudioController::clipAt(const List<Shared<AudioClip>>& clips, int index, const char* what) {
    // A bad index is logged and becomes null, which each caller takes as nothing to play.
    if (clips.hasIndex(index)) return clips[index];
    logError("{0} has no {1} {2}", describe(), what, index);
    return nullptr;
}

void AudioController::PlayNarration(int index) {
    if (const Shared<AudioClip> clip = clipAt(narrations, index, "narration")) narrationPlayer->playOneShot(clip);
}

void AudioController::PlayNarration(int index, Callback<> done) {
    const Shared<AudioClip> clip = clipAt(narrations, index, "narration");
    // A narration that cannot play ends at once, so that what waits on it goes on.
    if (!clip) {
        if (done) done();
        return;
    }
    narrationPlayer->playOneShot(clip);
    run(waitNarration(std::move(done)));
}

Routine AudioController::waitNarration(Callback<> done) {
    // Wait for the player to start before waiting for it to stop; otherwise the second wait could
    // pass at once and `done` would run before the narration. Both waits watch the player rather
    // than the clip, so StopNarration also ends the second one and `done` is still called.
    co_await until([this] { return narrationPlayer->isPlaying(); });
    co_await until([this] { return !narrationPlayer->isPlaying(); });
    if (done) done();
}

void AudioController::PlayBGMusic(int index, float volume, bool loop) {
    const Shared<AudioClip> clip = clipAt(bgms, index, "background track");
    if (!clip) return;
    bgmPlayer->setClip(clip);
    bgmPlayer->volume = volume;
    bgmPlayer->loop = loop;
    bgmPlayer->play();
}

void AudioController::PlayBGMusic() {
    if (!bgmPlayer->clip()) return;
    // A position above zero means the track was paused midway, so it resumes there; at zero it
    // starts from the beginning.
    if (bgmPlayer->time() > 0) {
        bgmPlayer->unpause();
    } else {
        bgmPlayer->play();
    }
}

void AudioController::PlayEffectSound(int index) {
    if (const Shared<AudioClip> clip = clipAt(effects, index, "effect")) effectPlayer->playOneShot(clip);
}

// ---- GameController

void GameController::wake() {
    Audio = node().get<AudioController>();
    cameras.clear();
    // Keyed by child name because SetCamera uses one name both to select the child and to find its
    // camera. Children without a camera are left out.
    for (const Ref<Node> child : Camera->node().children())
        if (const Ref<vq::Camera> camera = child->get<vq::Camera>()) cameras.add(child->name(), camera);
    InitializeVisits();
    setCanvasLayer(&Main->node(), "Main");
    // For the title, popup and button layers the canvas is looked up on the parent of the
    // controller's node; for Tag, Exit and LetterBox it is on the node itself.
    setCanvasLayer(TopTitle->node().parent(), "PopUp");
    setCanvasLayer(Popup->node().parent(), "PopUp");
    setCanvasLayer(Tag, "PopUp");
    setCanvasLayer(Buttons->node().parent(), "PopUp");
    setCanvasLayer(Exit, "PopUp");
    setCanvasLayer(Exit->childCount() > 0 ? Exit->child(0) : Ref<Node>(), "LetterBox");
    setCanvasLayer(LetterBox, "LetterBox");
    for (const Ref<Node> spot : Spot)
        if (const Ref<SpriteRenderer> sprite = spot->get<SpriteRenderer>()) sprite->sortingLayer = "Main";
    for (const Ref<Node> title : TopTitles) setCanvasLayer(title, "PopUp");
    for (const Ref<Node> woman : Womans)
        for (const Ref<MeshRenderer> mesh : woman->getAllInChildren<MeshRenderer>(Inactive::Include))
            mesh->sortingLayer = "PopUp";
}

void GameController::start() {
    // The popups' parts find their pieces when they first wake.
    for (const Ref<Node> popup : Popup->node().children()) {
        // A popup that is already active has woken, and the hide below would close it.
        if (popup->active()) continue;
        popup->show();
        popup->hide();
    }
    Main->setSelectChild("Intro");
    Camera->setSelectChild("MainCamera");
}

void GameController::SetCamera(const String& name) {
    Camera->setSelectChild(name);
    // The child has been selected by now; an unknown name only leaves the canvases on the camera
    // they had.
    if (!cameras.contains(name)) return logError("{0} has no camera {1}; the canvases stay", describe(), name);
    for (const Ref<Canvas> canvas : canvases) canvas->camera = cameras[name];
}

void GameController::step(const String& camera, const String& main, const String& object, std::optional<String> title,
                          const String& popup, const String& buttons, const String& change) {
    SetCamera(camera);
    SetMain(main);
    Set3dObject(object);
    // No value keeps the current title, as ClearAll wants, whereas an empty string is still passed
    // on as a selection.
    if (title) SetTitle(*title);
    SetPopup(popup);
    SetButton(buttons);
    SetChange(change);
}

void GameController::VisitNorthAndSouth(int index) {
    if (index < 0 || index > 1) return logError("{0}: no north or south spot {1}", describe(), index);
    visitNorthSouth[index] = true;
    SetPopup("");
    // The flags make the order free and repeats harmless: visiting 0, 0 and then 1 brings the
    // button up only at the last visit.
    if (visitNorthSouth[0] && visitNorthSouth[1]) SetButton("BackButton_3");
}

void GameController::restartGlobe() {
    // Selecting nothing first makes this a real change of selection even when Earth is already
    // showing.
    Set3dObject("");
    Set3dObject("Earth");
    ResetVisitedSpots();
}

void GameController::GotoJejuAndNewYork() {
    // The way on from the poles is taken: left up, it would start Jeju and New York over again.
    SetButton("");
    SetPopup("Popup_Guid_3");
    restartGlobe();
}

void GameController::VisitJejuAndNewYork(int index) {
    if (index < 0 || index > 1) return logError("{0}: no spot {1} of Jeju and New York", describe(), index);
    visitJejuNewyork[index] = true;
    // The second of the two visits goes straight to stage 3, which puts up its own popup, so the
    // clearing below is only for the first.
    if (visitJejuNewyork[0] && visitJejuNewyork[1]) return GotoStage3();
    SetPopup("");
}

void GameController::GotoStage3() {
    SetPopup("Popup_Guid_4");
    Set3dObject("");
    Set3dObject("Earth");
    SetTitle("Top_Title_0");
    // Forget the visits, so that a new round needs both spots of a pair again.
    ResetVisitedSpots();
}

void GameController::InitializeVisits() {
    for (bool& visit : visitNorthSouth) visit = false;
    for (bool& visit : visitJejuNewyork) visit = false;
}

void GameController::ResetVisitedSpots() { InitializeVisits(); }

void GameController::PlayNarration(int index, Callback<> done) {
    if (Audio) Audio->PlayNarration(index, std::move(done));
}

void GameController::StopNarration() {
    if (Audio) Audio->StopNarration();
}

// ---- EnergyCameraTouch

void EnergyCameraTouch::MoveCamera() {
    if (Input::touchCount() == 1 && Input::touch(0).delta != Vec2()) {
        const Vec2 moved = Input::touch(0).delta;
        // Vertical movement pitches and horizontal movement turns. At a Speed of 0.05, a delta of
        // (20, 40) pitches by 2 degrees and turns by -1.
        view360Camera->rotate(Vec3::right, moved.y * Speed);
        view360Camera->rotate(Vec3::up, -(moved.x * Speed));
        clamp();
    }
    if (Input::mouseHeld(0)) {
        // Mouse axes get a further factor of 80, so an axis value of 1 turns the camera by 4
        // degrees.
        view360Camera->rotate(Vec3::right, Input::axis("Mouse Y") * Speed * 80);
        view360Camera->rotate(Vec3::up, Input::axis("Mouse X") * Speed * -80);
        clamp();
    }
}

void EnergyCameraTouch::clamp() {
    const Vec3 euler = view360Camera->localEuler();
    // Angles above 180 are read as negative so that the limits work on both sides of level: 350
    // becomes -10 and passes, keeping its 350, while 270 becomes -90 and is held at -85. Roll is
    // set to 0 each time.
    num = euler.x > 180 ? euler.x - 360 : euler.x;
    const float pitch = num > 85 ? 85 : num < -85 ? -85 : euler.x;
    view360Camera->setLocalEuler(Vec3(pitch, euler.y, 0));
}

// ---- Energy360Controller

void Energy360Controller::wake() {
    cameraTouchMove = node().get<EnergyCameraTouch>();
    gameController = taggedController();
    animator = node().child(0)->get<Animator>();
    aniIndexes.clear();
    for (int index = 0; index < changeAnimators.size(); ++index)
        aniIndexes.add(changeAnimators[index]->node().name(), index);
}

bool Energy360Controller::DropSuccess() {
    // BeginObjectDrag switched the look off so that dragging an item does not turn the camera. It
    // comes back here whether or not the drop was right, so each drag has to end with this call.
    cameraTouchMove->setEnabled(true);
    // Reading the result also clears it, so one right drop cannot count for the next drag.
    return std::exchange(dropSuccess, false);
}

void Energy360Controller::PlaySuccessAni(const String& name, bool value) {
    if (aniIndexes.contains(name)) {
        // The name serves twice, as the animator's node name in the index and as the trigger fired
        // on it.
        changeAnimators[aniIndexes[name]]->setTrigger(name);
    } else {
        logError("{0} has no success animation {1}", describe(), name);
    }
    // The main animation moves on even when no success animation has this name.
    animator->setTrigger("next");
    dropSuccess = value;
}

// ---- DragObj

void DragObj::wake() {
    parent = node().parent();
    // Expects the canvas exactly three levels above the item, so moving the tray in the hierarchy
    // breaks this lookup.
    canvas = parent->parent()->parent()->get<Canvas>();
    rectTransform = node().get<UiRect>();
    image = node().get<Image>();
}

void DragObj::onBeginDrag(PointerEvent&) {
    // Lifted one level out of its slot for the drag; `parent` keeps the slot for the way back.
    node().setParent(parent->parent());
    energy360Controller->BeginObjectDrag();
    // The dragged image lies under the pointer and would otherwise catch the raycast meant for the
    // target beneath it.
    image->raycastTarget = false;
}

void DragObj::onDrag(PointerEvent& event) {
    // Pointer movement is in screen pixels and the anchored position in canvas units: at a scale
    // factor of 2, a move of 10 pixels shifts the item by 5.
    rectTransform->setAnchoredPosition(rectTransform->anchoredPosition() + event.delta / canvas->scaleFactor());
}

void DragObj::onEndDrag(PointerEvent&) {
    node().setParent(parent);
    // Zero is the slot's own origin only once the item is back under it, so the parent is set
    // first.
    node().setLocalPosition(Vec3::zero);
    image->raycastTarget = true;
    if (energy360Controller->DropSuccess()) node().hide();
}

// ---- DropBox

void DropBox::wake() {
    energy360Controller = node().parent()->get<Energy360Controller>();
    gameController = taggedController();
    spriteRenderer = node().child(0)->get<SpriteRenderer>();
}

// Each time the target is enabled it shows its unfilled sprite again; a right drop swaps in
// sprites[1], so the list needs at least two entries.
void DropBox::onEnable() { spriteRenderer->sprite = sprites[0]; }

void DropBox::onDrop(PointerEvent& event) {
    const Ref<Node> dragged = event.dragged;
    const String match = matchName(node().name());
    // A name without a second part matches nothing.
    if (!dragged || match.empty() || matchName(dragged->name()) != match) {
        gameController->PlayButtonSound(1);
        return;
    }
    energy360Controller->PlaySuccessAni(match, true);
    // The button's click is raised by code when the narration ends, so whatever is wired to it
    // follows without a press.
    gameController->PlayNarration(narrationIndex, {this, [this] {
                                                       if (button) button->onClick.raise();
                                                   }});
    gameController->SetButton(buttonName);
    spriteRenderer->sprite = sprites[1];
}

// ---- EarthController

void EarthController::wake() {
    const Ref<Node> globe = node().child(0);
    animator = globe->get<Animator>();
    // Replaces whatever the list held with the children of the globe's first child, so spot
    // indexes follow their order in the hierarchy.
    spots = globe->child(0)->children();
}

void EarthController::onEnable() {
    // The globe comes back with no spots showing but with its last slider value, 0.5 until the
    // slider is first moved.
    SetDisableAllSpots();
    ChangeTimeLine();
}

void EarthController::SetActiveSpot(int index) {
    if (!spots.hasIndex(index)) return logError("{0} has no spot {1}", describe(), index);
    spots[index]->show();
}

void EarthController::steps(List<int> shown) {
    // Hiding everything first leaves only this step's spots: after the second step shows 1 and 2,
    // the third shows just 3 and 4.
    SetDisableAllSpots();
    for (const int index : shown) SetActiveSpot(index);
}

// ---- TagPlanetSpot

void TagPlanetSpot::wake() {
    rectParent = tagPoint->node().get<UiRect>();
    rectTransform = tagPoint->node().child(0)->get<UiRect>();
    const Ref<Canvas> canvas = Canvas::of(tagPoint->node());
    myCamera = canvas ? canvas->eventCamera() : Ref<vq::Camera>();
    gameController = taggedController();
}

void TagPlanetSpot::physicsStep() {
    PlanetSpot::physicsStep();
    // Without an event camera on the label's canvas, the main camera does the projection, while
    // screenToLocal is still given the null myCamera.
    const Ref<vq::Camera> camera = myCamera ? myCamera : vq::Camera::main();
    if (!camera) return;
    const Vec3 screen = camera->worldToScreen(node().position());
    if (const std::optional<Vec2> local = rectParent->screenToLocal(Vec2(screen.x, screen.y), myCamera))
        rectTransform->node().setLocalPosition(Vec3(local->x + offSet.x, local->y + offSet.y, 0));
    // A popup stands before the globe, and the label of a spot on it stays behind with the globe rather than show
    // beside the popup or half under its edge.
    if (const Ref<CanvasGroup> group = rectTransform->node().get<CanvasGroup>()) {
        const bool covered = gameController && gameController->Popup &&
                             std::ranges::any_of(gameController->Popup->node().children(),
                                                 [](const Ref<Node>& popup) { return popup->activeInHierarchy(); });
        // Only the opacity changes; whether the label is selected at all stays with onEnable and
        // onDisable.
        group->setAlpha(covered ? 0 : 1);
    }
}

// ---- EnergyPopupController

void EnergyPopupController::wake() {
    mainImgs.clear();
    buttonImgs.clear();
    // Expected layout: the first child holds the items, each with an image of its own and a button
    // image as its first child, and the second child is the next button.
    for (const Ref<Node> item : node().child(0)->children()) {
        mainImgs.add(item->get<Image>());
        buttonImgs.add(item->child(0)->get<Image>());
    }
    nextButton = node().child(1);
}

void EnergyPopupController::ClickPopupButton(int index) {
    if (!mainImgs.hasIndex(index)) return logError("{0} has no item {1}", describe(), index);
    ++popupCount;
    mainImgs[index]->color = disableColor;
    buttonImgs[index]->color = disableColor;
    // An opened item stops taking clicks, so it cannot be counted twice.
    buttonImgs[index]->raycastTarget = false;
    // The third opened item takes the count to 3 and reveals the button.
    if (popupCount > 2) nextButton->show();
}

void EnergyPopupController::InitializePopup() {
    // Undoes everything ClickPopupButton changes, count included, so the popup can be worked
    // through again.
    nextButton->hide();
    popupCount = 0;
    for (const Ref<Image> image : mainImgs) image->color = Color::white;
    for (const Ref<Image> image : buttonImgs) {
        image->color = Color::white;
        image->raycastTarget = true;
    }
}

// ---- ImagePopup and NarrationPopup

void ImagePopup::wake() { gameController = taggedController(); }

void ImagePopup::onDisable() {
    if (gameController) gameController->StopNarration();
}

Routine ImagePopup::Speak() {
    // All popups share one narration player, and a closing one stops it in onDisable. Waiting for
    // the end of the frame keeps that stop from cutting off the narration of a popup opened in the
    // same frame.
    co_await endOfFrame();
    if (gameController) gameController->PlayNarration(narrationIndex, {});
}

Routine NarrationPopup::Speak() {
    co_await endOfFrame();
    if (gameController) gameController->PlayNarration(narrationIndex, {this, &NarrationPopup::StopAnimation});
    SetAnimation("talk01", false, 1);
}

void NarrationPopup::SetAnimation(const String& aniName, bool loop, float speed) {
    charaterAni->clearTracks();
    charaterAni->setAnimation(0, aniName, loop);
    // Queued behind the first animation on the same track, so "talk01" passes into a looping
    // "talk01_idle" until StopAnimation clears both.
    charaterAni->addAnimation(0, aniName + "_idle", true, 0.9f);
    charaterAni->timeScale = speed;
}

void NarrationPopup::StopAnimation() {
    charaterAni->clearTracks();
    charaterAni->setAnimation(0, "idle", true);
}

// ---- TopTitle

void TopTitle::OnOffMenu() {
    // Here menuOn is the state about to be applied, not the one showing. onEnable sets it to false
    // and calls this, which shows icon 0, shuts the menu and leaves true, so the next call opens
    // it with icon 1.
    iconImage->setSprite(icons.hasIndex(menuOn ? 1 : 0) ? icons[menuOn ? 1 : 0] : nullptr);
    menuView->setActive(menuOn);
    menuOn = !menuOn;
}

}  // namespace vq::app::m230001121

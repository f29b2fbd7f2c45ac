/*
 * Runs a tour by switching pages by name: GameController takes a place's name and hands it on to
 * the area pages and the music, while popups and floor maps follow beside them. Places and popup
 * panels act as they are enabled, so selecting a page is what turns the camera or starts a
 * narration. A character's action goes from SpotAreaAni through GameController::PlayAni to
 * AudioController, and the end of the sound opens the popup and then sets the ending animations.
 * AudioController stands on GameController's own node, and its wake makes the players and the
 * index of music names that the other calls rely on.
 */
#include "lessons/m21/m210002060/tour.h"

namespace vq::app::m210002060 {

namespace {

// Gives an empty reference when no node carries the tag.
Ref<GameController> taggedController() {
    const Ref<Node> holder = findTagged("GameController");
    return holder ? holder->get<GameController>() : Ref<GameController>();
}

}  // namespace

// ---- AudioController

void AudioController::wake() {
    // Separate players let one kind of sound be stopped or replaced while the others go on:
    // StopNarration leaves the music playing.
    aniSoundPlayer = node().add<AudioSource>();
    narrationPlayer = node().add<AudioSource>();
    bgmPlayer = node().add<AudioSource>();
    effectPlayer = node().add<AudioSource>();
    bgmPlayer->loop = true;
    BGMs.clear();
    // Indexes the music by clip name and keeps list positions: clips Area0, an empty slot and
    // Area1 give Area0 = 0 and Area1 = 2. Of two clips with one name, the first keeps it.
    for (int index = 0; index < bgms.size(); ++index) {
        if (!bgms[index]) continue;
        if (BGMs.contains(bgms[index]->name())) {
            logError("{0}: two music clips are named {1}", describe(), bgms[index]->name());
            continue;
        }
        BGMs.add(bgms[index]->name(), index);
    }
}

// Gives null for an index outside the list, which is logged, and also for an empty slot within it,
// which is not. Callers therefore test the clip before they play it.
Shared<AudioClip> AudioController::clipAt(const List<Shared<AudioClip>>& clips, int index, const char* what) {
    if (clips.hasIndex(index)) return clips[index];
    logError("{0} has no {1} {2}", describe(), what, index);
    return nullptr;
}

void AudioController::PlayAniSound(int index, Callback<> done) {
    aniSoundPlayer->stop();
    const Shared<AudioClip> clip = clipAt(aniSounds, index, "character sound");
    if (clip) aniSoundPlayer->playOneShot(clip);
    // The earlier wait watches the same player. Left running, it would take the end of the new
    // sound for its own and call the earlier callback as well.
    stopRoutine("CheckAniSoundState");
    run("CheckAniSoundState", CheckAniSoundState(std::move(done)));
}

Routine AudioController::CheckAniSoundState(Callback<> done) {
    // A sound that cannot play counts as one that has ended, so that what waits on it goes on.
    if (aniSoundPlayer->clip() || aniSoundPlayer->isPlaying()) {
        // Waits for the start before the end, since a player that has not begun yet would
        // otherwise pass for one that has finished.
        co_await until([this] { return aniSoundPlayer->isPlaying(); });
        co_await until([this] { return !aniSoundPlayer->isPlaying(); });
    }
    if (done) done();
}

void AudioController::PlayNarration(int index, Callback<> done) {
    StopNarration();
    const Shared<AudioClip> clip = clipAt(narrations, index, "narration");
    // A null clip is set too: CheckNarrationState then finds no clip and calls done without
    // waiting for a start that would not come.
    narrationPlayer->setClip(clip);
    if (clip) narrationPlayer->play();
    run("CheckNarrationState", CheckNarrationState(std::move(done)));
}

Routine AudioController::CheckNarrationState(Callback<> done) {
    if (narrationPlayer->clip()) {
        co_await until([this] { return narrationPlayer->isPlaying(); });
        // A narration cut short by StopNarration also meets this condition, so done does not tell
        // a full reading from a broken one.
        co_await until([this] { return !narrationPlayer->isPlaying(); });
    }
    if (done) done();
}

void AudioController::StopNarration() {
    if (narrationPlayer) narrationPlayer->stop();
}

// An unknown name leaves the current music running; a known one starts from the beginning, even if
// it is already playing.
void AudioController::SelectBGM(const String& name) {
    if (!BGMs.contains(name)) return logError("{0} has no music for {1}; the music stays", describe(), name);
    bgmPlayer->stop();
    bgmPlayer->setClip(bgms[BGMs[name]]);
    bgmPlayer->play();
}

void AudioController::PlayEffectSound(int index) {
    if (const Shared<AudioClip> clip = clipAt(effects, index, "effect")) effectPlayer->playOneShot(clip);
}

// ---- FloorController

void FloorController::VisitArea(int index) {
    visitIndex = index;
    // Redraws the whole row first, so that the marker of the place visited before gets its own
    // picture back. With three markers and index 1 the result is sprites[0], returnSprite,
    // sprites[2]; an index outside the row, such as -1, leaves no return marker.
    for (int marker = 0; marker < spriteRenderers.size(); ++marker)
        spriteRenderers[marker]->sprite = sprites.hasIndex(marker) ? sprites[marker] : nullptr;
    if (spriteRenderers.hasIndex(index)) spriteRenderers[index]->sprite = returnSprite;
}

// ---- GameController

void GameController::wake() {
    audioController = node().get<AudioController>();
    // These nodes and LetterBox must each carry a Canvas, as it is used without a test; a popup
    // without one is passed over.
    for (const Ref<Node> holder : {Button, TouchCamEye_gauge_ani, HDMCamEye_gauge_ani})
        holder->get<Canvas>()->sortingLayer = "PopUp";
    for (const Ref<Node> popup : Popup->node().children())
        if (const Ref<Canvas> canvas = popup->get<Canvas>()) canvas->sortingLayer = "PopUp";
    LetterBox->get<Canvas>()->sortingLayer = "LetterBox";
}

void GameController::start() {
    // The popups' parts find their pieces when they first wake.
    for (const Ref<Node> popup : Popup->node().children()) {
        // An active popup has woken already. For the others the hide follows at once, which also
        // makes a PlayPopupSound stop the narration that its onEnable began.
        if (popup->active()) continue;
        popup->show();
        popup->hide();
    }
    Main->setSelectChild("Intro");
    Cameras->setSelectChild("Main");
    Area->setSelectChild("");
}

// A popup opens before the pupil, where the place's buttons and the floor's menus may stand: they are put away while
// it shows, so that none is left half behind it, and come back as it closes.
void GameController::selectPopup(const String& name) {
    Popup->setSelectChild(name);
    const bool clear = name.empty();
    // Goes through all places, not just the selected one, so a place chosen while the popup is
    // open comes up with its canvases already put away. Children without a Canvas stay as they
    // are.
    for (const Ref<Node> place : Area->node().children()) {
        for (const Ref<Node> part : place->children())
            if (part->get<Canvas>()) part->setActive(clear);
    }
    floor->node().setActive(clear);
}

void GameController::StartEducation() {
    Main->setSelectChild("Mode");
    click();
}

void GameController::SelectMode(const String& name) {
    Main->setSelectChild("");
    selectPopup("Start");
    Area->setSelectChild("Area0");
    music("Area0");
    floor->setSelectChild("Floor1");
    click();
    // A name that matches no mode is logged and becomes None, for which neither camera below is
    // chosen.
    const std::optional<Mode> named = parseEnum<Mode>(name);
    if (!named) logError("{0}: {1} is no mode", describe(), name);
    const Mode mode = named.value_or(Mode::None);
    logInfo(enumName(mode));
    if (mode == Mode::Mode3D) Mode3D();
    if (mode == Mode::ModeHDM) ModeHDM();
}

void GameController::ModeHDM() {
    Cameras->setSelectChild("HDMCamera");
    run("ModeHDM", panel_kit::useCardboard());
}

void GameController::SetArea(const String& name) {
    logInfo(name);
    // The view is reset before the area is selected, because SpotArea::showStep turns the camera
    // as the place is enabled; a later reset would undo that turn.
    if (const Ref<Camera> camera = Camera::main()) camera->node().setLocalRotation(Quat::identity);
    Area->setSelectChild(name);
    music(name);
    closedPopup.clear();
    selectPopup("");
    click();
}

void GameController::InitVists() {
    // No sub-place has this index, so the next VisitOterArea with 0, 1 or 2 opens a sub-place and
    // does not go back to the menu.
    visitIndex = -1;
    nextButton->show();
    visitCount = 0;
    for (bool& visit : visits) visit = false;
}

void GameController::SetArea4(int index) {
    if (index < 0 || index > 2) return logError("{0}: the road has no sub-place {1}", describe(), index);
    // Names count from 1 and indexes from 0: index 1 gives page and music "Area4_2" and the popup
    // "Area4_Popup2".
    const String page = formatText("Area4_{0}", index + 1);
    Area->setSelectChild(page);
    music(page);
    selectPopup(formatText("Area4_Popup{0}", index + 1));
    floor->setSelectChild("Floor2");
    floor->VisitArea(index);
    // A sub-place counts once, so repeated visits do not raise the number. The test comes before
    // the count goes up: the third new sub-place makes it 3, and the button is shown by the next
    // call here or by the return to the menu.
    if (visitCount == 3) {
        nextButton->show();
    } else if (!visits[index]) {
        ++visitCount;
    }
    visits[index] = true;
    visitIndex = index;
}

// Choosing the sub-place one is in leads back to the road's menu; another index moves there. From
// sub-place 1, index 1 returns to "Area4" and index 2 opens "Area4_3".
void GameController::VisitOterArea(int index) {
    if (index != visitIndex) {
        SetArea4(index);
        logInfo(toText(index));
        return;
    }
    Area->setSelectChild("Area4");
    music("Area4");
    selectPopup("Area4_Menu2");
    if (visitCount == 3) nextButton->show();
}

// Remembers the name for CloseMap. OpenMap and SetMapPopUp leave it alone, so "Area1_Popup1", then
// the map, then CloseMap brings "Area1_Popup1" back.
void GameController::SetPopup(const String& name) {
    closedPopup = name;
    selectPopup(name);
    click();
}

void GameController::OpenMap() {
    selectPopup("Map");
    click();
}

void GameController::SetMapPopUp(const String& name) {
    selectPopup(name);
    click();
}

void GameController::ClosePopup() {
    closedPopup.clear();
    selectPopup("");
    click();
}

void GameController::PlayNarration(int index, Callback<> done) {
    if (audioController) audioController->PlayNarration(index, std::move(done));
}

void GameController::StopNarration() {
    if (audioController) audioController->StopNarration();
}

void GameController::PlayAni(int sound, const String& popup, Callback<> done) {
    logInfo("input : " + popup);
    closedPopup.clear();
    selectPopup("");
    // The callback runs after this call has returned, so it holds its own copy of the popup's
    // name. The popup opens before done runs, and a sound that is missing still leads to it.
    audioController->PlayAniSound(sound, {this, [this, popup, done = std::move(done)] {
                                              logInfo("output : " + popup);
                                              SetPopup(popup);
                                              if (done) done();
                                          }});
}

// ---- PlayPopupSound

void PlayPopupSound::wake() { gameController = taggedController(); }

void PlayPopupSound::onEnable() {
    if (gameController) gameController->PlayNarration(narrationIndex, {});
}

void PlayPopupSound::onDisable() {
    if (gameController) gameController->StopNarration();
}

// ---- SpotArea

void SpotArea::wakeStep() { spotMaterial = node().child(0)->get<MeshRenderer>(); }

void SpotArea::showStep() {
    spotMaterial->setTexture(spot);
    if (const Ref<Camera> camera = Camera::main()) camera->node().setLocalEuler(cameraRotation);
}

void SpotAreaAni::wakeStep() {
    // The base step finds the surface that showStep writes to; without this call spotMaterial
    // would stay empty.
    SpotArea::wakeStep();
    gameController = taggedController();
}

void SpotAreaAni::SetAnimation(int character, const String& name, bool loop, float speed) {
    if (!skeletonAnimation.hasIndex(character)) return logError("{0} has no character {1}", describe(), character);
    const Ref<SkeletonAnimation> figure = skeletonAnimation[character];
    figure->clearTracks();
    figure->setAnimation(0, name, loop);
    figure->timeScale = speed;
}

void SpotAreaAni::act(List<std::pair<int, String>> started, int sound, const String& popup,
                      List<std::pair<int, String>> ending) {
    for (const auto& [character, name] : started) SetAnimation(character, name, false, 1);
    // Drops the action of the call before. At the inn PlayFirstAni has no ending, and would
    // otherwise set the idle animations left by PlaySecondAni.
    action = {};
    if (!ending.empty()) {
        action = {this, [this, ending] {
                      for (const auto& [character, name] : ending) SetAnimation(character, name, false, 1);
                  }};
    }
    PlayAnimation(sound, popup, action);
}

// Brings back the first map after a sub-place, for which SetArea4 had chosen "Floor2".
void SpotAreaAni4::showStep() {
    SpotArea::showStep();
    if (gameController) gameController->SetFloor("Floor1");
}

}  // namespace vq::app::m210002060

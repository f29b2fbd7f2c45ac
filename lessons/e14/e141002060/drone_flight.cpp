/*
 * Flies a drone over a practice ground, a city, a farm and the sea by playing two videos on
 * spheres: one of the climb and one of the same flight backwards. SetGameState() fades, then
 * place() loads the pair, and buttons or stick start coroutines that swap one video for the other
 * at the mirrored picture. Each frame update() compares the frame numbers with set stages, to
 * hover, speak and switch buttons. The routines share videoChangeEndBool, false while a swap runs,
 * videoModeStr, the last direction, and isPlaySpin, which marks a turn. CommonStart() must clear
 * these before each flight.
 */
#include "lessons/e14/e141002060/drone_flight.h"

#include "engine/render/mesh_renderer.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app::e141002060 {
namespace {

constexpr int64_t firstStageFrame = 591;  ///< the climb's first stage
constexpr float barFrames = 1471;         ///< the bars count the climb in frames of the longest video

// What place() needs to set up one destination: its number in the stage menu, the row it hands to
// the small map, the turn given to both video spheres, the line spoken on arrival and the name
// from which both video file names are built.
struct Place {
    EGameState state;
    int stage, mapStep;
    float yaw;
    EAUDIO_VOICE entry;
    const char* name;
};

// The order of the rows matters: OnStageChanged() takes stage 1 to 4 as row 0 to 3, and
// wireButtons() pairs the four menu buttons with the rows by position. A row moved here sends both
// to another place.
constexpr Place places[] = {
    {EGameState::eGAME_DRONE, 1, 0, -87, eAUDIO_VOICE_SO_09_01, "Drone"},
    {EGameState::eGAME_CITY, 2, 1, -40, eAUDIO_VOICE_SO_09_06, "City"},
    {EGameState::eGAME_FARM, 3, 2, -90, eAUDIO_VOICE_SO_09_14, "Farm"},
    {EGameState::eGAME_SEA, 4, 3, -90, eAUDIO_VOICE_SO_09_22, "Sea"},
};

// Null for a state outside the table. place() dereferences the result unchecked, so it may be
// called with the four flying states only.
const Place* placeOf(EGameState state) {
    for (const Place& place : places) {
        if (place.state == state) return &place;
    }
    return nullptr;
}

// One flight's values for the small map: where the marker starts, where the map lies and how far
// it is turned, the degrees added to the marker's heading, the distance the marker travels per
// second of video, and the distance taken off on the way down.
struct MapStep {
    Vec3 marker, map;
    float angle, rotation, height, endHeight;
};

constexpr MapStep mapSteps[] = {
    {{9835, 9864, -304}, {0, 0, 0}, 45.2f, 90, 60, 3.3333f},
    {{10361, 9607, -300}, {-947, 1096, 0}, 45.2f, 85, 60, 3.3333f},
    {{10215, 10552, -300}, {0, 0, 0}, 0, -3, 100, 3.3333f},
    {{10130, 10628, -300}, {0, 0, 0}, 0, -4, 90, 3},
};

// Playing, or held on a picture after the first; a video that has run out holds its last.
bool showsFlight(const VideoPlayer& player) {
    return player.isPlaying() || ((player.isPaused() || player.hasEnded()) && player.frame() >= 1);
}

// Frames count from 0, hence the added 1: the last of 1000 frames, 999, gives exactly 1. A video
// whose length is not known yet gives 0 instead of a division by zero.
double fraction(int64_t frame, int64_t frameCount) { return frameCount > 0 ? double(frame + 1) / frameCount : 0; }

}  // namespace

String droneVideo(StringView file) {
    return formatText(StringStaticExtentions::NORVALE_SERVER(), "e141002060", "Video/" + String(file));
}

// The read-out climbs slowly over the first 30 per cent of the climb and follows the video after it.
int ascentHeight(int64_t frame, int64_t frameCount) {
    // The divisor falls from 4 to 1 as f goes from 0 to 0.3 and stays there, so the two parts meet
    // without a jump. At frame 199 of 1000, f is 0.2 and the read-out floor(30) / 2 = 15; at f =
    // 0.5 it is 75.
    const double f = fraction(frame, frameCount);
    return int(std::floor(f * 150) / std::max(4 - 10 * f, 1.0));
}

int descentHeight(int64_t frame, int64_t frameCount) {
    // The climb's curve run backwards, slow over the last 30 per cent. At f = 0.75 the result is
    // (150 - 112) / 1.5, cut to 25, and at the last frame it is 0. A frame count of 0 yields 150
    // here, where the climb yields 0.
    const double f = fraction(frame, frameCount);
    return int((150 - std::floor(f * 150)) / std::max(4 - 10 * (1 - f), 1.0));
}

// The video sphere.

void ReverseNormals::start() {
    const Ref<MeshRenderer> renderer = node().get<MeshRenderer>();
    if (!renderer || !renderer->mesh()) return;
    const Shared<Mesh> mesh = renderer->mesh();
    for (Vec3& normal : mesh->normals) normal = -normal;
    for (List<int>& triangles : mesh->subMeshes) {
        // Swapping two corners of a triangle reverses its winding, so the faces show towards the
        // inside of the sphere, where the pupil stands. The normals are turned as well to agree
        // with it, and changed() comes after both edits.
        for (int i = 0; i + 2 < int(triangles.size()); i += 3) std::swap(triangles[i], triangles[i + 1]);
    }
    mesh->changed();
}

// The small map.

void MiniMapController::start() {
    picture(0);
    // A starting point for the marker until step() replaces it with a value from the table.
    if (miniMapPlayer) defaultMinimapPlayerPosition = miniMapPlayer->position();
}

// Checks the upper bound only, so the entry must not be negative; step() lets through 0 to 3. The
// picture goes to whichever of the two components the map's node has.
void MiniMapController::picture(int entry) {
    if (!miniMap || entry >= int(minimapImg.size())) return;
    if (const Ref<RawImage> image = miniMap->get<RawImage>()) image->texture = minimapImg[entry];
    if (const Ref<Renderer> renderer = miniMap->get<Renderer>())
        renderer->material()->setTexture("_MainTex", minimapImg[entry]);
}

// Numbers 4 to 7 reuse the rows of 0 to 3 but keep the picture shown: step 6 takes row 2. The
// number is stored before the range is checked, and update() moves the marker by height for 0 to 3
// alone.
void MiniMapController::step(int n) {
    stepNumber = n;
    if (n >= 0 && n <= 3) picture(n);
    if (n < 0 || n > 7) return;
    const MapStep& values = mapSteps[n % 4];
    defaultMinimapPlayerPosition = values.marker;
    if (miniMap) {
        miniMap->setLocalPosition(values.map);
        miniMap->setLocalEuler(Vec3(0, 0, values.angle));
    }
    additionalCorrectRotation = values.rotation;
    additionalCorrectHeight = values.height;
    additionalCorrectEndHeight = values.endHeight;
}

void MiniMapController::update() {
    std::optional<double> h;
    if (videoPlayer && videoPlayer->isPlaying() && videoPlayer->time() > 0) {
        // With 60 a second, 10 seconds of climb give 600. The descent counts down from the whole
        // length: 50 seconds long and 40 seconds in, it gives 3000 - 3.3333 - 2400, about 597, so
        // the marker comes back along the way it went.
        h = additionalCorrectHeight * videoPlayer->time();
    } else if (videoPlayer_Rewind && videoPlayer_Rewind->isPlaying() && videoPlayer_Rewind->time() > 0) {
        h = additionalCorrectHeight * videoPlayer_Rewind->length() - additionalCorrectEndHeight -
            additionalCorrectHeight * videoPlayer_Rewind->time();
    }
    // The marker moves only while its depth stays below zero. At h = 600 on step 0 it goes from
    // (9835, 9864, -304) to (9775, 9864, -904); steps 2 and 3 shift it up by a tenth of h instead
    // of left.
    if (h && miniMapPlayer && defaultMinimapPlayerPosition.z - *h < 0) {
        const float height = float(*h);
        if (stepNumber == 0 || stepNumber == 1) {
            miniMapPlayer->setPosition(defaultMinimapPlayerPosition - Vec3(height / 10, 0, height));
        } else if (stepNumber == 2 || stepNumber == 3) {
            miniMapPlayer->setPosition(defaultMinimapPlayerPosition - Vec3(0, height / -10, height));
        }
    }
    if (!mainCamera || !miniMapPlayer) return;
    const Vec3 look = mainCamera->euler();
    // Angles come as 0 to 360, so a pitch of 350 is folded to -10. A negative pitch adds half a
    // turn to the heading.
    const float x = look.x > 180 ? look.x - 360 : look.x;
    const float heading = look.z - look.y + additionalCorrectRotation + (x < 0 ? 180 : 0);
    miniMapPlayer->setRotation(Quat::euler(0, 0, heading));
    // Reads the angle just given to the marker, so it must follow that line. The added correction
    // cancels out, which leaves the bearing turning against the camera's look by the same amount
    // on every map.
    if (bearing) bearing->setRotation(Quat::euler(0, 0, additionalCorrectRotation - miniMapPlayer->euler().z));
}

// The stick.

void JoystickController::playerRotate(float value) {
    // Turning about the player's own position changes the view and not the place. The frame time
    // keeps the turn equally fast at any frame rate.
    player->rotateAround(player->position(), Vec3(0, 1, 0), speed * value * Time::delta());
    // VideoPlayerStop() refuses to halt an automatic landing unless this flag is set.
    // Joystick::update() calls playerStop() right after a turn in the same frame, so turning the
    // stick makes a landing drone hover.
    mainController->isPlaySpin = true;
}

// Joystick::update() calls this every frame while the stick is held up. In 3D mode ButtonUpEvent()
// drops the repeats, since videoModeStr already says "Up" or a swap is still running. Clearing
// droneAudioCheck lets the hover sound play at the next stop.
void JoystickController::playerUp() {
    mainController->isPlaySpin = false;
    droneAudioCheck = false;
    isPlayingUpConfirm = true;
    isPlayingDownConfirm = false;
    mainController->ButtonUpEvent();
}

void JoystickController::playerDown() {
    mainController->isPlaySpin = false;
    droneAudioCheck = false;
    isPlayingUpConfirm = false;
    isPlayingDownConfirm = true;
    mainController->ButtonDownEvent();
}

// Runs every frame while the stick is not pushed up or down, so droneAudioCheck keeps the hover
// sound from starting again each time. During an automatic landing VideoPlayerStop() returns
// without pausing, so a resting stick does not interrupt it.
void JoystickController::playerStop() {
    mainController->VideoPlayerStop(true);
    isPlayingUpConfirm = isPlayingDownConfirm = false;
    videoPlayer->speed = videoPlayer_rewind->speed = 1;
    mainController->isPlaySpin = false;
    if (!droneAudioCheck) {
        DroneAudioTextController->PlayVoice(eAUDIO_VOICE_DRONE_STAY);
        droneAudioCheck = true;
    }
}

void Joystick::start() {
    for (Ref<Node> parent = node().parent(); parent && !canvas_; parent = parent->parent())
        canvas_ = parent->get<Canvas>();
    if (!canvas_) logError("The Joystick is not placed inside a canvas");
    if (joyStick) joyStick->setPivot(Vec2(0.5f, 0.5f));
    if (handle) {
        // Anchors and pivot in the middle make the handle's position an offset from the centre of
        // the pad, which is how onDrag() and reset() set it.
        handle->setAnchorMin(Vec2(0.5f, 0.5f));
        handle->setAnchorMax(Vec2(0.5f, 0.5f));
        handle->setPivot(Vec2(0.5f, 0.5f));
        handle->setAnchoredPosition(Vec2());
    }
}

void Joystick::onDrag(PointerEvent& event) {
    if (!joyStick) return;
    const std::optional<Vec2> point = joyStick->screenToLocal(event.position, event.pressCamera());
    const Rect pad = joyStick->rect();
    if (!point || pad.width <= 0 || pad.height <= 0) return;
    const Vec2 radius(pad.width / 2, pad.height / 2);
    // The offset from the centre in halves of the pad: on a pad 200 wide, a finger 50 to the right
    // gives 0.5. Beyond the edge it exceeds 1 until it is shortened below.
    input = Vec2((point->x - pad.center().x) / radius.x, (point->y - pad.center().y) / radius.y);
    // Must run before the length is measured, as it sets one axis to zero. The handle then slides
    // along the axis in use, and the dead zone is judged by that axis alone.
    mode();
    if (input.length() <= deadZone) {
        input = Vec2();
    } else if (input.length() > 1) {
        input = input.normalized();
    }
    if (handle) handle->setAnchoredPosition(Vec2(input.x * radius.x, input.y * radius.y) * handleRange);
}

namespace {
// Turns a deflection into a speed factor from 1 to 2 in steps of a tenth: 0.37 gives floor(13.7) /
// 10 = 1.3. The cap holds it at 2 for a finger outside the pad, since mode() passes the value
// before it is shortened.
float tenths(float deflection) { return std::min(std::floor((std::abs(deflection) + 1) * 10), 20.0f) / 10; }
}  // namespace

void Joystick::mode() {
    // The axis that began the movement keeps it. With the stick already "Up", an input of (0.8,
    // 0.5) skips this branch and goes on climbing; from rest the same input turns, because the
    // sideways axis is tested first. When the axis in use falls to 0.1 or less, reset() frees
    // both.
    if (std::abs(input.x) > 0.1f && (joystickUpDownMode == "Stop" || joystickRotateMode != "Stop")) {
        input = Vec2(input.x, 0);
        joystickRotateMode = input.x > 0 ? "Right" : "Left";
        return;
    }
    if (std::abs(input.y) > 0.1f && (joystickRotateMode == "Stop" || joystickUpDownMode != "Stop")) {
        input = Vec2(0, input.y);
        joystickplayUpDownSpeed = tenths(input.y);
        const bool up = input.y > 0;
        // Called here only when the direction changes; update() repeats it each frame for as long
        // as the stick is held.
        if (joystickUpDownMode != (up ? "Up" : "Down"))
            up ? joystickController->playerUp() : joystickController->playerDown();
        if (joystickplayUpDownSpeed != playUpDownSpeed) {
            up ? joystickController->playerUpSpeedSet(joystickplayUpDownSpeed)
               : joystickController->playerDownSpeedSet(joystickplayUpDownSpeed);
        }
        joystickUpDownMode = up ? "Up" : "Down";
        playUpDownSpeed = joystickplayUpDownSpeed;
        return;
    }
    reset();
}

void Joystick::reset() {
    if (joystickUpDownMode != "Stop") joystickController->playerStop();
    // The recorded speed returns to 1 because playerStop() sets both videos to 1. The next push is
    // then compared with the speed at which they really run.
    joystickplayUpDownSpeed = playUpDownSpeed = 1;
    joystickUpDownMode = joystickRotateMode = "Stop";
    input = Vec2();
    if (handle) handle->setAnchoredPosition(Vec2());
}

void Joystick::update() {
    if (!joystickController) return;
    // The factor has no sign, so the side is put back here: an input of -0.5 turns at -1.5 times
    // the set speed. A turn also reaches playerStop() below, which holds the video while the view
    // turns.
    if (joystickRotateMode != "Stop") joystickController->playerRotate(tenths(input.x) * (input.x < 0 ? -1 : 1));
    if (joystickUpDownMode == "Up") {
        joystickController->playerUp();
    } else if (joystickUpDownMode == "Down") {
        joystickController->playerDown();
    } else {
        joystickController->playerStop();
    }
}

// The lesson.

void MainController::start() {
    SetGameState(EGameState::eGAME_INIT);
    videoPlayer->ended.add({this, &MainController::VideoPlayerEnd});
    videoPlayer_rewind->ended.add({this, &MainController::VideoPlayerRewindEnd});
    // The choice of mode stays hidden until onIntroEnded() shows it.
    if (vrModeSelect && vrModeSelect->rootUIModeSelectAnd3D) vrModeSelect->rootUIModeSelectAnd3D->hide();
    StageController::start();
}

void MainController::onIntroEnded() {
    if (vrModeSelect && vrModeSelect->rootUIModeSelectAnd3D) vrModeSelect->rootUIModeSelectAnd3D->show();
}

void MainController::wireButtons() {
    onClick(buttonMute3D, {this, [this] { sound(false); }}, false);
    onClick(buttonUnmute3D, {this, [this] { sound(true); }}, false);
    onClick(button3D, {this, [this] { chooseMode(false); }}, false);
    onClick(buttonHMD, {this, [this] { chooseMode(true); }}, false);
    onClick(buttonMenuHome, {this, [this] { home(false); }}, false);
    onClick(buttonMenuHome3D, {this, [this] { home(true); }}, false);
    onClick(buttonUp, {this, &MainController::ButtonUpEvent});
    onClick(buttonDown, {this, &MainController::ButtonDownEvent});
    onClick(buttonRight, {this, [this] { SpinEvent(true); }});
    onClick(buttonLeft, {this, [this] { SpinEvent(false); }});
    onClick(buttonMapOn, {this, &MainController::ButtonMapOnEvent});
    onClick(buttonMapOn3D, {this, &MainController::ButtonMapOnEvent});
    onClick(buttonAutoLiftOff, {this, &MainController::ButtonAutoUpEvent});
    onClick(buttonAutoLiftOff3D, {this, &MainController::ButtonAutoUpEvent});
    onClick(buttonAutoLanding, {this, &MainController::ButtonAutoDownEvent});
    onClick(buttonAutoLanding3D, {this, &MainController::ButtonAutoDownEvent});
    const Ref<Button> menu[] = {buttonMenuDrone, buttonMenuCity, buttonMenuFarm, buttonMenuSea};
    // The buttons are listed in the order of the rows in places. Each callback holds its own copy
    // of i, as the loop is long over when it is pressed.
    for (int i = 0; i < 4; ++i) onClick(menu[i], {this, [this, i] { visit(places[i].state); }}, false);
}

// The viewer's pair is the base's; the 3D pair follows the same rule.
void MainController::sound(bool on) {
    AudioListener::volume = on ? 1 : 0;
    // Comes after the volume is set, so the press that switches the sound on is heard and the one
    // that switches it off is silent.
    PlayButtonSound();
    for (const auto& [mute, unmute] : {std::pair{buttonMute, buttonUnmute}, std::pair{buttonMute3D, buttonUnmute3D}}) {
        if (mute) mute->node().setActive(on);
        if (unmute) unmute->node().setActive(!on);
    }
}

Task<> MainController::chooseMode(bool hmd) {
    const Ref<Button> button = hmd ? buttonHMD : button3D;
    // Off during the fade, so a second press cannot start the same change twice. The view is
    // switched only after SetGameState() has finished and set is3DMode.
    button->interactable = false;
    PlayButtonSound();
    co_await SetGameState(hmd ? EGameState::eGAME_START : EGameState::eGAME_START3D);
    hmd ? vrModeSelect->SelectModeHMD() : vrModeSelect->SelectMode3D();
    button->interactable = true;
}

Task<> MainController::home(bool mode3D) {
    videoHome();
    PlayButtonSound();
    co_await SetGameState(mode3D ? EGameState::eGAME_START3D : EGameState::eGAME_START);
}

Task<> MainController::visit(EGameState state) {
    // The four place buttons stay off from here until videoHome() switches them on again, so one
    // press cannot be followed by another during the 0.3 seconds and the fade.
    videoSelect();
    PlayDoorOpenSound();
    co_await seconds(0.3f);
    co_await SetGameState(state);
}

void MainController::OnStageChanged(int stage) {
    PlayButtonSound();
    // Stages count from 1 and the table from 0; other numbers are ignored. The task is not
    // awaited, so the fade and the change go on after this returns.
    if (stage >= 1 && stage <= 4) SetGameState(places[stage - 1].state);
}

Routine MainController::fade() {
    if (fadeOutController) fadeOutController->StartFadeAnim();
    co_await seconds(1);
}

// Each change but the first comes behind the fade, a second after it began.
Task<> MainController::SetGameState(EGameState state) {
    // Changes before the fade, while the screen still shows the old state. On the way to a menu
    // update() therefore stops its flight rules at once; on the way to a place it already runs
    // them for a second before place() resets them.
    gameState = state;
    if (state != EGameState::eGAME_INIT) {
        joystick(false);
        if (fadeOutController) fadeOutController->StartFadeAnim();
        co_await seconds(1);
    }
    // Relies on the order of EGameState: the flying places must come after eGAME_START3D. The test
    // at the top of update() depends on the same order.
    const bool flying = state > EGameState::eGAME_START3D;
    videoPlayer->node().setActive(flying);
    videoPlayer_rewind->node().setActive(flying);
    switch (state) {
        case EGameState::eGAME_INIT:
            hide(canvasSelectMenu, canvasSelectMode, panelControl, canvasControl3D, panelQuitConfirm);
            canvasIntro->show();
            for (const Ref<Slider>& bar : {scrollbarHeight, scrollbarHeight3D}) {
                bar->node().hide();
                bar->setValue(0);
            }
            if (stageMenuController) stageMenuController->node().hide();
            break;
        case EGameState::eGAME_START:
            DroneAudioTextController->StopVoice();
            hide(mapCity, mapFarm, mapSea);
            // The two start states fix the mode, and visiting a place leaves it alone. place() and
            // the up and down buttons read it later, so a place is entered through one of these
            // states.
            is3DMode = isPlaySpin = false;
            DroneAudioTextController->soundControl(false);
            canvasSelectMode->hide();
            canvasSelectMenu->show();
            panelControl->hide();
            point(0);
            levelTheView();
            scrollbarHeight->node().hide();
            scrollbarHeight->setValue(0);
            say(eAUDIO_VOICE_SO_09_00);
            break;
        case EGameState::eGAME_START3D:
            audioTextController->StopVoice();
            DroneAudioTextController->StopVoice();
            hide(canvasSeeMiniMap3D, mapCity, mapFarm, mapSea);
            buttonMapOn3DText->setText("지도\nOn");
            stageMenuController->node().show();
            stageMenuController->ChangeStageMenu(0);
            is3DMode = true;
            isPlaySpin = false;
            DroneAudioTextController->soundControl(false);
            canvasSelectMode->hide();
            canvasSelectMenu->show();
            buttonMenuHome3D->node().hide();
            point(0);
            levelTheView();
            scrollbarHeight3D->node().hide();
            scrollbarHeight3D->setValue(0);
            canvasControl3D->hide();
            say(eAUDIO_VOICE_SO_09_00);
            break;
        default: place(state); break;
    }
}

void MainController::DroneSelect() { place(EGameState::eGAME_DRONE); }
void MainController::CitySelect() { place(EGameState::eGAME_CITY); }
void MainController::FarmSelect() { place(EGameState::eGAME_FARM); }
void MainController::SeaSelect() { place(EGameState::eGAME_SEA); }

// A switch or a turn of the place left behind would go on in this one.
void MainController::place(EGameState state) {
    const Place& where = *placeOf(state);
    stopAllRoutines();
    // Clears the flags of all four places; the switch further down sets those of the new one.
    // update() thus applies the rules of a single place.
    videoStateReset();
    if (is3DMode) {
        scrollbarHeight3D->setValue(0);
        scrollbarHeight3D->node().show();
        canvasControl3D->show();
        canvasSelectMenu->hide();
        canvasSeeMiniMap3D->show();
        stageMenuController->ChangeStageMenu(where.stage);
    } else {
        scrollbarHeight->setValue(0);
        scrollbarHeight->node().show();
        panelControl->show();
        canvasSelectMenu->hide();
    }
    for (const Ref<VideoPlayer>& video : {videoPlayer, videoPlayer_rewind}) {
        // Both spheres get the same turn, so the view keeps its direction when a climb gives way
        // to a descent.
        video->node().setLocalEuler(Vec3(0, where.yaw, 0));
    }
    say(where.entry);
    minimapController->step(where.mapStep);
    if (state == EGameState::eGAME_DRONE) joystick(false);
    videoPlayer->setClip(nullptr);
    videoPlayer->setUrl(droneVideo(formatText("Video{0}.mp4", where.name)));
    videoPlayer_rewind->setUrl(droneVideo(formatText("Video{0}Rewind.mp4", where.name)));
    switch (state) {
        case EGameState::eGAME_DRONE:
            droneState = DroneState::Drone_Start;
            videoStateDrone = videoStateRewind_Drone = true;
            // The practice ground has no big map. With null here ButtonMapOnEvent() ends early and
            // hideBigMap() has nothing to hide.
            mapObject = nullptr;
            break;
        case EGameState::eGAME_CITY:
            cityDroneState = CityDroneState::Drone_Start;
            videoStateCity = videoStateRewind_City = true;
            mapObject = mapCity;
            break;
        case EGameState::eGAME_FARM:
            farmDroneState = FarmDroneState::Drone_Start;
            videoStateFarm = videoStateRewind_Farm = true;
            mapObject = mapFarm;
            break;
        default:
            seaDroneState = SeaDroneState::Drone_Start;
            videoStateSea = videoStateRewind_Sea = true;
            mapObject = mapSea;
            break;
    }
    // Must come last: it begins to play the climb in order to load its first pictures, so the
    // address, the turn and the states have to be in place.
    CommonStart();
}

// The rig back at the start, and the look that a finger turned in the place left behind undone: each place starts
// level and facing ahead.
void MainController::levelTheView() {
    player->setRotation(Quat());
    player->setPosition(Vec3(0, 1.7f, 0));
    if (vrModeSelect && vrModeSelect->withoutGyroController) {
        vrModeSelect->withoutGyroController->node().setLocalEuler(Vec3());
    }
}

// A switch that a home button stopped left its mark; the new place starts with none.
void MainController::CommonStart() {
    setMapTexts("지도\nOn");
    videoEndCheck = schollUpCheck = false;
    droneState = DroneState::Drone_Start;
    cityDroneState = farmDroneState = seaDroneState = VillageDroneState::Drone_Start;
    StateProressNum = 0;
    defaultPlayerRotationY = distancePlayerRotationY = 0;
    // A swap cut off by stopAllRoutines() leaves this false. Up, down and VideoPlayerStop() would
    // then return at once and the drone could not be flown.
    videoChangeEndBool = true;
    videoModeStr = "Stop";
    isPlaySpin = false;
    levelTheView();
    if (const Ref<BlinkEffect> blink = buttonMenuHome->node().get<BlinkEffect>()) blink->blinkStart = false;
    for (const Ref<Button>& button :
         {buttonAutoLiftOff, buttonLeft, buttonRight, buttonUp, buttonDown, buttonMapOn, buttonAutoLanding}) {
        BtnEnable(button, false, false);
    }
    buttonMenuHome3D->node().show();
    BtnEnable(buttonMenuHome3D, true, false);
    hide(mapCity, mapFarm, mapSea);
    for (const Ref<Button>& button : {buttonAutoLiftOff3D, buttonMapOn3D, buttonAutoLanding3D}) {
        BtnEnable(button, false, false);
    }
    audioTextController->audioClipsVoiceBoolReset();
    motorOnce(eAUDIO_VOICE_DRONE_START);
    // Drops a call still waiting from an earlier start, so that the motor sound changes once, a
    // quarter of a second after this start sound.
    cancelCalls("CommonStartInvoke");
    callLater("CommonStartInvoke", 0.25f);
    VideoPlayerUpReady();
}

void MainController::CommonStartInvoke() { motor(eAUDIO_VOICE_DRONE_LANDANDDOWN); }

List<Ref<Button>> MainController::placeButtons() const {
    return {buttonMenuDrone, buttonMenuCity, buttonMenuFarm, buttonMenuSea};
}

void MainController::videoSelect() {
    for (const Ref<Button>& button : placeButtons()) button->interactable = false;
}

void MainController::videoHome() {
    stopAllRoutines();
    for (const Ref<Button>& button : placeButtons()) button->interactable = true;
}

void MainController::videoStateReset() {
    videoStateDrone = videoStateCity = videoStateFarm = videoStateSea = false;
    videoStateRewind_Drone = videoStateRewind_City = videoStateRewind_Farm = videoStateRewind_Sea = false;
}

void MainController::setMapTexts(const char* text) {
    for (const Ref<Text>& label : {buttonMapOnText, buttonMapOn3DText}) {
        if (label) label->setText(text);
    }
}

void MainController::ButtonMapOnEvent() {
    BtnEnable(buttonMapOn, true, false);
    BtnEnable(buttonMapOn3D, true, false);
    if (!mapObject) return;
    // Each press turns the map over: the label names what the next press does, and the small map
    // of the 3D view shows while the big one is hidden.
    const bool shown = !mapObject->active();
    mapObject->setActive(shown);
    setMapTexts(shown ? "지도\nOff" : "지도\nOn");
    say(shown ? eAUDIO_VOICE_SO_09_11 : eAUDIO_VOICE_SO_09_12);
    canvasSeeMiniMap3D->setActive(!shown);
}

void MainController::hideBigMap() {
    if (mapObject) mapObject->hide();
    if (is3DMode) canvasSeeMiniMap3D->show();
}

void MainController::ScrollbarTextRefresh() {
    int h = 0;
    // The climb is asked first, and the video not in use is stopped after a swap, so one of them
    // answers. With neither showing a flight the read-out is 0.
    if (showsFlight(*videoPlayer)) {
        h = ascentHeight(videoPlayer->frame(), videoPlayer->frameCount());
    } else if (showsFlight(*videoPlayer_rewind)) {
        h = descentHeight(videoPlayer_rewind->frame(), videoPlayer_rewind->frameCount());
    }
    const String text = toText(h) + "/150 m";
    for (const Ref<Text>& label : {scrollbarText, scrollbarText3D}) {
        if (label) label->setText(text);
    }
}

void MainController::update() {
    StageController::update();
    if (gameState <= EGameState::eGAME_START3D) return;
    ScrollbarTextRefresh();
    // During a swap the new video may still stand at its beginning, so the bars keep their value
    // until it has reached the mirrored picture.
    if (videoChangeEndBool) {
        std::optional<float> value;
        if (videoPlayer->isPlaying()) {
            // Frame 368 of the climb puts the bar at about 0.25, and frame 368 of the descent at
            // about 0.75. A video shorter than barFrames ends its climb below the top of the bar.
            value = videoPlayer->frame() / barFrames;
        } else if (videoPlayer_rewind->isPlaying()) {
            value = 1 - videoPlayer_rewind->frame() / barFrames;
        }
        if (value) {
            scrollbarHeight->setValue(*value);
            scrollbarHeight3D->setValue(*value);
        }
    }
    if (videoStateDrone || videoStateRewind_Drone) practiceRules();
    if (videoStateCity || videoStateRewind_City) villageRules(EGameState::eGAME_CITY, cityDroneState);
    if (videoStateFarm || videoStateRewind_Farm) villageRules(EGameState::eGAME_FARM, farmDroneState);
    if (videoStateSea || videoStateRewind_Sea) villageRules(EGameState::eGAME_SEA, seaDroneState);
}

void MainController::practiceRules() {
    const int64_t frame = videoPlayer->frame(), down = videoPlayer_rewind->frame(),
                  n = videoPlayer_rewind->frameCount();
    // The automatic lift-off ends in a low hover at frame AutoUpTime. Raising the progress to 2
    // keeps this step from running a second time in the same flight.
    if (droneState == DroneState::Drone_AutoUp && frame >= AutoUpTime && StateProressNum <= 1) {
        BtnEnable(buttonUp, true, true);
        say(eAUDIO_VOICE_SO_09_02);
        motor(eAUDIO_VOICE_DRONE_STAY);
        CommonAutoUpConfirm();
        droneState = DroneState::Drone_AutoUpConfirm;
        StateProressNum = std::max(StateProressNum, 2);
        return;
    }
    if (droneState == DroneState::Drone_MoreUp && StateProressNum <= 3 && is3DMode) {
        // This is a component of the quaternion and not an angle: for a turn about the vertical it
        // is the sine of half the angle. From a level start, 0.3 is passed at about 35 degrees.
        // ButtonUpEvent() recorded the value to compare with.
        distancePlayerRotationY = player->rotation().y;
        if (std::abs(distancePlayerRotationY - defaultPlayerRotationY) > 0.3f) {
            say(eAUDIO_VOICE_SO_09_04);
            BtnEnable(buttonAutoLanding3D, true, true);
        }
    }
    if (droneState == DroneState::Drone_Down) {
        if (down > n - AutoUpTime) joystick(false);
        // The descent runs the climb backwards, so this frame shows the height of the low hover.
        // If AutoUpTime were 100 and the descent had 1400 frames, it would stop at 1300. An
        // automatic landing has another state and flies on to the ground.
        if (down >= n - AutoUpTime) {
            if (StateProressNum > 1) {
                CommonAutoUpConfirm();
            } else {
                BtnEnable(buttonUp, true, true);
                say(eAUDIO_VOICE_SO_09_04);
                motor(eAUDIO_VOICE_DRONE_STAY);
            }
            droneState = DroneState::Drone_DownConfirm;
            VideoPlayerStop(false);
        }
    }
}

// One set of rules for city, farm and sea; the state comes by reference because each place keeps
// its own. The tests run in order within one frame, so a later one sees a state that an earlier
// one has just set.
void MainController::villageRules(EGameState place, VillageDroneState& state) {
    using S = VillageDroneState;
    const int64_t frame = videoPlayer->frame(), down = videoPlayer_rewind->frame(),
                  n = videoPlayer_rewind->frameCount();
    const bool farm = place == EGameState::eGAME_FARM, sea = place == EGameState::eGAME_SEA;
    if (state == S::Drone_AutoUp && frame >= AutoUpTime) {
        if (farm) VideoPlayerStop(false);
        CommonAutoUpConfirm();
        state = S::Drone_AutoUpConfirm;
    }
    // A climb that passes the first stage in another state, or after the stop there was already
    // made, goes on without a halt. Progress 4 then switches off this rule and the next until
    // CommonStart() sets it back to 0.
    if ((state != S::Drone_SchoolUp || schollUpCheck) && StateProressNum <= 3 && frame >= firstStageFrame) {
        state = S::Drone_MoreUp;
        StateProressNum = std::max(StateProressNum, 4);
    }
    // Halts the climb once, at frame 591, and explains what is seen there. Passing false leaves
    // "Up" in videoModeStr, because the flight stopped itself and not the pupil.
    if (state == S::Drone_SchoolUp && !schollUpCheck && StateProressNum <= 3 && frame >= firstStageFrame) {
        say(farm ? eAUDIO_VOICE_SO_09_16 : sea ? eAUDIO_VOICE_SO_09_24 : eAUDIO_VOICE_SO_09_08);
        motor(eAUDIO_VOICE_DRONE_STAY);
        VideoPlayerStop(false);
        state = S::Drone_SchoolUpConfirm;
        StateProressNum = std::max(StateProressNum, 4);
        schollUpCheck = true;
        // The direction faced at the halt. The next rule speaks once the pupil in 3D mode has
        // turned far enough away from it.
        if (farm || sea) defaultPlayerRotationY = player->rotation().y;
    }
    if ((farm || sea) && state == S::Drone_SchoolUpConfirm && StateProressNum <= 4 && gameState == place && is3DMode &&
        std::abs(player->rotation().y - defaultPlayerRotationY) > 0.3f) {
        say(farm ? eAUDIO_VOICE_SO_09_17 : eAUDIO_VOICE_SO_09_25);
    }
    // Only a descent flown by hand halts at the low hover; Drone_AutoDown does not match, so an
    // automatic landing continues down.
    if (state == S::Drone_Down && down >= n - AutoUpTime) {
        if (farm || sea) VideoPlayerStop(false);
        CommonAutoUpConfirm();
        state = S::Drone_DownConfirm;
    }
}

// The flight.

void MainController::BtnEnable(Ref<Button> btnObj, bool setEnableBool, bool setBlink) {
    if (!btnObj) return;
    if (const Ref<Graphic> graphic = btnObj->targetGraphic()) graphic->color.a = setEnableBool ? 1 : 0.4f;
    btnObj->interactable = setEnableBool;
    // Set on every call, so passing false also ends a blinking that an earlier call began.
    if (const Ref<BlinkEffect> blink = btnObj->node().get<BlinkEffect>()) blink->blinkStart = setBlink;
}

void MainController::motor(EAUDIO_VOICE_DRONE sound) {
    DroneAudioTextController->soundControl(true);
    DroneAudioTextController->PlayVoice(sound);
}

void MainController::motorOnce(EAUDIO_VOICE_DRONE sound) {
    DroneAudioTextController->soundControl(false);
    DroneAudioTextController->PlayVoice(sound);
}

void MainController::say(EAUDIO_VOICE voice) { audioTextController->PlayVoice(voice); }

void MainController::joystick(bool enabled) {
    if (joystickControl) joystickControl->setEnabled(enabled);
}

void MainController::point(int entry) {
    if (arrowDirectionController && entry < int(listLookTargetRect.size())) {
        arrowDirectionController->SetTargetRect(listLookTargetRect[entry]);
    }
}

// Points at the member itself, so that callers can change the state through it. Null on the
// practice ground and in the menus, which callers use to tell the two kinds of flight apart.
VillageDroneState* MainController::villageState() {
    switch (gameState) {
        case EGameState::eGAME_CITY: return &cityDroneState;
        case EGameState::eGAME_FARM: return &farmDroneState;
        case EGameState::eGAME_SEA: return &seaDroneState;
        default: return nullptr;
    }
}

// Looks at all four states and not just the current place's. That works because CommonStart() sets
// every one of them back to the start.
bool MainController::autoLanding() const {
    return droneState == DroneState::Drone_AutoDown ||
           std::ranges::any_of(std::array{cityDroneState, farmDroneState, seaDroneState},
                               [](VillageDroneState state) { return state == VillageDroneState::Drone_AutoDown; });
}

// A village's state moves on to the next enumerator, so this depends on the order of
// VillageDroneState and on the button being enabled only while the drone is on the ground.
void MainController::ButtonAutoUpEvent() {
    motor(eAUDIO_VOICE_DRONE_UP);
    BtnEnable(buttonAutoLiftOff, false, false);
    BtnEnable(buttonAutoLiftOff3D, false, false);
    BtnEnable(buttonMenuHome, true, false);
    BtnEnable(buttonMenuHome3D, true, false);
    audioTextController->StopVoice();
    if (gameState == EGameState::eGAME_DRONE) {
        droneState = DroneState::Drone_AutoUp;
    } else if (VillageDroneState* state = villageState()) {
        BtnEnable(buttonLeft, true, false);
        BtnEnable(buttonRight, true, false);
        *state = VillageDroneState(int(*state) + 1);
    }
    run(VideoPlayerUp());
}

// In the viewer up holds and goes on, as the pupil has no stick to let go of.
void MainController::ButtonUpEvent() {
    // Outside 3D mode a press during the climb is a request to hover. It records "Stop" and pauses
    // the climb, so the following press finds no video playing and goes on up.
    if (!is3DMode && videoPlayer->isPlaying()) {
        VideoPlayerStop(true);
        motor(eAUDIO_VOICE_DRONE_STAY);
        return;
    }
    // In the viewer an up after a hover that the flight made itself would otherwise find "Up" still recorded.
    if (!videoChangeEndBool || videoEndCheck || (is3DMode && videoModeStr == "Up")) return;
    motor(eAUDIO_VOICE_DRONE_UP);
    audioTextController->StopVoice();
    if (gameState == EGameState::eGAME_DRONE) {
        // The direction at the start of this climb, against which practiceRules() measures whether
        // the pupil has turned.
        defaultPlayerRotationY = player->rotation().y;
        BtnEnable(buttonLeft, true, true);
        BtnEnable(buttonRight, true, true);
        BtnEnable(buttonUp, false, false);
        BtnEnable(buttonDown, false, false);
        droneState = DroneState::Drone_MoreUp;
        StateProressNum = std::max(StateProressNum, 3);
    } else if (VillageDroneState* state = villageState()) {
        using S = VillageDroneState;
        BtnEnable(buttonLeft, true, false);
        BtnEnable(buttonRight, true, false);
        const int64_t r = videoPlayer_rewind->frame(), n = videoPlayer_rewind->frameCount();
        // Decides by the height at which a descent was left. With 1471 frames the limit is 880: a
        // descent at frame 1000 mirrors climb frame 471, below the first stage, so the halt there
        // is still ahead; one at frame 500 mirrors 971, above it.
        if (n - firstStageFrame <= r && r <= n) {
            *state = S::Drone_SchoolUp;
        } else if (1 <= r && r < n - firstStageFrame) {
            *state = S::Drone_MoreUp;
        }
        if (*state == S::Drone_AutoUpConfirm) {
            *state = S::Drone_SchoolUp;
        } else if (*state == S::Drone_SchoolUpConfirm) {
            *state = S::Drone_MoreUp;
        }
    }
    run(VideoPlayerUp());
}

void MainController::ButtonDownEvent() {
    using S = VillageDroneState;
    // At the low hover down does nothing, in practice as in the villages below; from there the
    // ground is reached by the automatic landing.
    if (gameState == EGameState::eGAME_DRONE &&
        (droneState == DroneState::Drone_AutoUpConfirm || droneState == DroneState::Drone_DownConfirm)) {
        return;
    }
    if (const VillageDroneState* state = villageState();
        state && (*state == S::Drone_AutoUpConfirm || *state == S::Drone_DownConfirm)) {
        return;
    }
    if (!is3DMode && videoPlayer_rewind->isPlaying()) {
        VideoPlayerStop(true);
        motor(eAUDIO_VOICE_DRONE_STAY);
        return;
    }
    if (!videoChangeEndBool || videoModeStr == "Down") return;
    // Ends a turn in progress, since the loop in spin() runs only while this is true.
    isPlaySpin = false;
    motor(eAUDIO_VOICE_DRONE_LANDANDDOWN);
    BtnEnable(buttonUp, true, false);
    BtnEnable(buttonMapOn, false, false);
    BtnEnable(buttonMapOn3D, false, false);
    BtnEnable(buttonLeft, false, false);
    BtnEnable(buttonRight, false, false);
    setMapTexts("지도\nOn");
    audioTextController->StopVoice();
    hideBigMap();
    run(VideoPlayerDown("Down"));
}

void MainController::ButtonAutoDownEvent() {
    BtnEnable(buttonUp, true, false);
    BtnEnable(buttonMapOn, false, false);
    BtnEnable(buttonMapOn3D, false, false);
    BtnEnable(buttonLeft, false, false);
    BtnEnable(buttonRight, false, false);
    hideBigMap();
    motor(eAUDIO_VOICE_DRONE_LANDANDDOWN);
    setMapTexts("지도\nOn");
    audioTextController->StopVoice();
    // The key makes VideoPlayerDown() set Drone_AutoDown, and from then on autoLanding() keeps
    // VideoPlayerStop() from pausing the descent unless the pupil turns.
    run(VideoPlayerDown("AutoDown"));
}

// A second press ends the turn that the first began.
void MainController::SpinEvent(bool right) {
    audioTextController->StopVoice();
    BtnEnable(buttonLeft, true, false);
    BtnEnable(buttonRight, true, false);
    isPlaySpin = !isPlaySpin;
    run(right ? RSpin() : LSpin());
}

Routine MainController::spin(float degrees) {
    // Works during an automatic landing too, because isPlaySpin is already true when a turn
    // begins.
    VideoPlayerStop(true);
    // At most 720 steps, a full turn at half a degree each, a hundredth of a second or more apart.
    // When a second press has set the flag to false, its own routine takes no step and goes
    // straight on to SpinComplate().
    for (int cnt = 0; cnt < 720 && isPlaySpin; ++cnt) {
        player->rotateAround(player->position(), Vec3(0, 1, 0), degrees);
        co_await seconds(0.01f);
    }
    isPlaySpin = false;
    SpinComplate();
}

void MainController::SpinComplate() {
    const int64_t frame = videoPlayer->frame();
    // The farm and the sea speak only between the first stage and the last five frames of the
    // climb. On the practice ground, finishing a turn is what opens the automatic landing.
    if ((gameState == EGameState::eGAME_FARM || gameState == EGameState::eGAME_SEA) && frame >= firstStageFrame &&
        frame < videoPlayer->frameCount() - 5) {
        say(eAUDIO_VOICE_SO_09_17);
    } else if (gameState == EGameState::eGAME_DRONE) {
        say(eAUDIO_VOICE_SO_09_04);
        BtnEnable(buttonAutoLanding, true, true);
        BtnEnable(buttonAutoLanding3D, true, true);
    }
}

void MainController::VideoPlayerStop(bool videoModeStrChange) {
    // A pause during a swap would stop the video that mirror() is waiting for. An automatic
    // landing is halted only for a turn.
    if (!videoChangeEndBool || (autoLanding() && !isPlaySpin)) return;
    for (const Ref<VideoPlayer>& video : {videoPlayer, videoPlayer_rewind}) {
        if (video->isPlaying()) video->pause();
    }
    // With false the last direction stays recorded, for halts that the flight rules make. With
    // true the next press counts as a new one, even in the same direction.
    if (videoModeStrChange) videoModeStr = "Stop";
}

void MainController::CommonAutoUpConfirm() {
    // Reached from a climb and from a descent, as both come to the same low hover.
    VideoPlayerStop(false);
    if (const VillageDroneState* state = villageState()) {
        (void)state;
        say(gameState == EGameState::eGAME_CITY   ? eAUDIO_VOICE_SO_09_07
            : gameState == EGameState::eGAME_FARM ? eAUDIO_VOICE_SO_09_15
                                                  : eAUDIO_VOICE_SO_09_23);
    }
    motor(eAUDIO_VOICE_DRONE_STAY);
    // The stick comes into use here; SetGameState() and a landing switch it off, so it does not
    // work on the ground or during the automatic lift-off.
    joystick(true);
    BtnEnable(buttonMenuHome, true, false);
    const bool practice = gameState == EGameState::eGAME_DRONE;
    for (const Ref<Button>& on : practice ? List<Ref<Button>>{buttonUp, buttonDown}
                                          : List<Ref<Button>>{buttonLeft, buttonRight, buttonUp, buttonAutoLanding,
                                                              buttonDown, buttonAutoLanding3D}) {
        BtnEnable(on, true, false);
    }
    for (const Ref<Button>& off :
         practice ? List<Ref<Button>>{buttonLeft, buttonRight, buttonAutoLiftOff, buttonMapOn, buttonAutoLanding,
                                      buttonAutoLiftOff3D, buttonMapOn3D}
                  : List<Ref<Button>>{buttonAutoLiftOff, buttonMapOn, buttonAutoLiftOff3D, buttonMapOn3D}) {
        BtnEnable(off, false, false);
    }
}

void MainController::CommonMoreUpConfirm() {
    // The maps open at the top of a village's climb. The other hovers and each descent switch
    // their buttons off, and the practice ground has none.
    const bool maps = gameState != EGameState::eGAME_DRONE;
    BtnEnable(buttonMapOn, maps, false);
    BtnEnable(buttonMapOn3D, maps, false);
    for (const Ref<Button>& on : {buttonUp, buttonLeft, buttonRight, buttonAutoLanding, buttonAutoLanding3D}) {
        BtnEnable(on, true, false);
    }
    BtnEnable(buttonAutoLiftOff, false, false);
    BtnEnable(buttonAutoLiftOff3D, false, false);
    motor(eAUDIO_VOICE_DRONE_STAY);
}

void MainController::CommonEndEvent() {
    isPlaySpin = false;
    BtnEnable(buttonMenuHome, true, true);
    BtnEnable(buttonMenuHome3D, true, true);
    BtnEnable(buttonAutoLiftOff, true, false);
    BtnEnable(buttonAutoLiftOff3D, true, false);
    for (const Ref<Button>& off : {buttonLeft, buttonRight, buttonUp, buttonDown, buttonMapOn, buttonAutoLanding,
                                   buttonMapOn3D, buttonAutoLanding3D}) {
        BtnEnable(off, false, false);
    }
    motorOnce(eAUDIO_VOICE_DRONE_END);
}

void MainController::CommonMoreUp() {
    for (const Ref<Button>& on :
         {buttonLeft, buttonRight, buttonDown, buttonUp, buttonAutoLanding, buttonAutoLanding3D}) {
        BtnEnable(on, true, false);
    }
    for (const Ref<Button>& off : {buttonAutoLiftOff, buttonAutoLiftOff3D, buttonMapOn, buttonMapOn3D}) {
        BtnEnable(off, false, false);
    }
}

void MainController::CommonAutoDown() {
    for (const Ref<Button>& off :
         {buttonAutoLanding, buttonAutoLanding3D, buttonMapOn, buttonMapOn3D, buttonAutoLiftOff, buttonAutoLiftOff3D}) {
        BtnEnable(off, false, false);
    }
    for (const Ref<Button>& on : {buttonLeft, buttonRight, buttonUp, buttonDown}) BtnEnable(on, true, false);
}

void MainController::SetStateProressNum(int setInt) {
    // Progress only rises within a flight: at 4 a call with 2 changes nothing. Zero is the
    // exception and starts it anew.
    if (setInt == 0 || setInt > StateProressNum) StateProressNum = setInt;
}

void MainController::VideoPlayerEnd(Ref<VideoPlayer>) {
    CommonMoreUpConfirm();
    if (gameState != EGameState::eGAME_DRONE) {
        say(eAUDIO_VOICE_SO_09_18);
        cityDroneState = farmDroneState = seaDroneState = VillageDroneState::Drone_MoreUpConfirm;
    }
    // At the top there is nothing left to climb, so ButtonUpEvent() ignores presses until
    // VideoPlayerDown() clears this.
    videoEndCheck = true;
}

void MainController::VideoPlayerRewindEnd(Ref<VideoPlayer>) {
    // Must come before the branches, as it enables another lift-off. Practice takes that back and
    // leaves the way home, while a village returns to its start and may be flown again.
    CommonEndEvent();
    if (gameState == EGameState::eGAME_DRONE) {
        say(eAUDIO_VOICE_SO_09_05);
        BtnEnable(buttonMenuHome, true, true);
        BtnEnable(buttonMenuHome3D, true, true);
        BtnEnable(buttonAutoLiftOff, false, false);
        BtnEnable(buttonAutoLiftOff3D, false, false);
    } else {
        say(eAUDIO_VOICE_SO_09_13);
        cityDroneState = farmDroneState = seaDroneState = VillageDroneState::Drone_Start;
    }
    joystick(false);
}

void MainController::VideoPlayerUpSetActive() {
    // The spheres trade places instead of being switched off: the one in use surrounds the rig and
    // the other waits far above. Stopping the other also keeps the read-out and the bars from
    // following it.
    videoPlayer->node().setLocalPosition(Vec3());
    videoPlayer_rewind->node().setLocalPosition(Vec3(0, 10000, 0));
    videoPlayer_rewind->stop();
}

void MainController::VideoPlayerDownSetActive() {
    videoPlayer_rewind->node().setLocalPosition(Vec3());
    videoPlayer->node().setLocalPosition(Vec3(0, 10000, 0));
    videoPlayer->stop();
}

void MainController::VideoPlayerUpReady() {
    VideoPlayerUpSetActive();
    run(VideoPlayerLoad());
}

// The first pictures, held until the pupil lifts off.
Routine MainController::VideoPlayerLoad() {
    const Ref<VideoPlayer> ascent = videoPlayer;
    ascent->play();
    // Waits until the video really delivers pictures. Lift-off is enabled only after the pause, so
    // the pupil cannot start on an empty sphere.
    co_await until([ascent] { return ascent->frame() >= 3; });
    ascent->pause();
    VideoPlayerStop(true);
    BtnEnable(buttonAutoLiftOff, true, true);
    BtnEnable(buttonAutoLiftOff3D, true, true);
}

// Leaves `from` for `to` at the picture that mirrors the one shown, and waits until `to` shows one of its own.
Routine MainController::mirror(Ref<VideoPlayer> from, Ref<VideoPlayer> to) {
    // Taken before anything is paused or played. With 1471 frames, a climb at 591 continues as a
    // descent at 880.
    frameInverse = from->frameCount() - from->frame();
    if (from->isPlaying()) from->pause();
    if (!to->isPlaying()) {
        to->play();
        // Only a paused video hands over its picture. After a hover in the same direction the
        // other one is stopped, not paused, so this one simply goes on from where it was held.
        if (from->isPaused()) to->setFrame(frameInverse);
    }
    const int64_t prevTime = to->frame();
    // Ends as soon as the new video shows another frame or stands at 1 or later, so the caller
    // moves the spheres when there is a picture to show. A video that has dropped out of playing
    // is started again and sent to the mirrored frame.
    while (to->frame() == prevTime && to->frame() < 1) {
        if (!to->isPlaying()) {
            to->play();
            to->setFrame(frameInverse);
        }
        co_await seconds(0.1f);
    }
}

// The climb goes on from the picture that the descent showed.
Routine MainController::VideoPlayerUp() {
    if (videoChangeEndBool) {
        const Ref<VideoPlayer> ascent = videoPlayer, descent = videoPlayer_rewind;
        BtnEnable(buttonAutoLanding3D, false, false);
        // Shuts out up, down and pauses until the swap is complete. It is set back to true after
        // the wait, together with the new direction.
        videoChangeEndBool = false;
        motor(eAUDIO_VOICE_DRONE_UP);
        if (descent->frame() < descent->frameCount()) {
            co_await mirror(descent, ascent);
            VideoPlayerUpSetActive();
        }
    }
    videoChangeEndBool = true;
    videoModeStr = "Up";
    BtnEnable(buttonAutoLanding3D, true, false);
}

// The descent goes on from the picture that the climb showed.
Routine MainController::VideoPlayerDown(String key) {
    if (videoChangeEndBool) {
        const Ref<VideoPlayer> ascent = videoPlayer, descent = videoPlayer_rewind;
        videoEndCheck = false;
        videoChangeEndBool = false;
        motor(eAUDIO_VOICE_DRONE_LANDANDDOWN);
        // A climb below frame 1 has been stopped, so the descent is already the one in view and
        // resumes where it was held. If neither has shown a picture, nothing is played.
        if (ascent->frame() < 1) {
            if (descent->frame() >= 1) descent->play();
        } else {
            co_await mirror(ascent, descent);
            VideoPlayerDownSetActive();
        }
    }
    videoChangeEndBool = true;
    videoModeStr = "Down";
    const bool automatic = key == "AutoDown";
    if (!automatic && key != "Down") co_return;
    // The state changes only after the swap. The rules for a descent then compare the frames of a
    // video that already stands at the mirrored picture.
    if (gameState == EGameState::eGAME_DRONE) {
        droneState = automatic ? DroneState::Drone_AutoDown : DroneState::Drone_Down;
    } else if (VillageDroneState* state = villageState()) {
        *state = automatic ? VillageDroneState::Drone_AutoDown : VillageDroneState::Drone_Down;
    }
}

}  // namespace vq::app::e141002060

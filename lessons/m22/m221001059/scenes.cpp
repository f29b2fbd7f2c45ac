/*
 * Drives the scenes of an interactive lesson about the Sun, from a first look through a room of
 * video panels to the outros. Many managers keep a phase counter: a call runs the step for the
 * current phase, and a fade, tween, video or timer then calls back for the following one. Where a
 * step arranges no callback, the scene rests until a button or closing window calls in. Progress
 * that must outlast a scene, such as clearSheets, outtroClear, narrationed and selectedScene, sits
 * in Frax_Manager_Program, and start() methods read it to tell a first visit from a return.
 */
#include "lessons/m22/m221001059/scenes.h"

namespace vq::app::m221001059 {
namespace {

// Fetches the shared program object anew on each call. loadScene tests the result for null, while
// the other callers in these scenes use it directly, so the program must exist before their
// start() methods run.
Ref<Frax_Manager_Program> program() { return Frax_Manager_Program::Inn(); }

void loadScene(const String& scene) {
    if (const Ref<Frax_Manager_Program> manager = program()) manager->Load_Scene(scene);
}

// Takes the colour by value, so changing its alpha leaves the caller's colour as it was.
Color withAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

// Fades a renderer's alpha and keeps its red, green and blue. Those three are read when this is
// called, not when the tween begins, so a colour change made in between would be tweened back to
// the older values.
Tween alphaOf(const Ref<MeshRenderer>& renderer, float alpha, float seconds, Ease ease) {
    const Shared<Material> material = renderer->material();
    return tween::color(material, withAlpha(material->color(), alpha), seconds).ease(ease);
}

}  // namespace

// Focus.

void Manager_Focus::start() {
    playMusic();
    // The callback is empty on purpose: the first phase is opened by the end of RotateReady, not
    // by the end of the fade.
    Set_Fade(0, {});
    run(RotateReady());
    // The two layers start as opposites, the first opaque and the second fully transparent, which
    // is the state Set_Chromoshpere cross-fades from.
    if (sunEffect.size() >= 2) {
        sunEffect[0]->material()->setColor(Color::bytes(255, 38, 0, 255));
        sunEffect[1]->material()->setColor(Color::bytes(255, 38, 0, 0));
    }
}

Routine Manager_Focus::RotateReady() {
    const ClipInfo info = playNarration(3);
    // A negative clip length counts as zero, so the wait is at least one second. A clip of 4
    // seconds gives a wait of 5.
    co_await seconds(std::max(0.f, info.clipLenth) + 1);
    if (nameTag) nameTag->hide();
    NextPhase();
}

// Runs one step and moves the counter on before the step's body, so a callback that comes back
// here meets the following case. Case 0 continues when the rotation completes, case 2 after one
// second and case 3 after its fade. Case 1 schedules nothing and waits for a call such as the one
// from Focus_Button.
void Manager_Focus::NextPhase() {
    const Callback<> next(Owner(this), [this] { NextPhase(); });
    switch (phase++) {
        case 0:
            _fade2->node().hide();
            tween::rotateLocal(moonAxis, Vec3(), rotateTime, Turn::Beyond360).ease(Ease::Linear).onComplete(next);
            if (sunRender) tween::color(sunRender->material(), Color(1, 1, 1, 0.65f), rotateTime).ease(Ease::InExpo);
            // Set_Chromoshpere reads sunEffect[0] without a test of its own when there are fewer
            // than two layers, so this check must stay in front of it.
            if (sunEffect.hasIndex(0)) Set_Chromoshpere();
            break;
        case 1:
            if (sizeCoution) sizeCoution->hide();
            if (sunEffect.size() >= 2) run(SunFocus());
            break;
        case 2:
            // Held in a member because the tweens may still be running when the scene is left;
            // case 4 kills them before it loads the next scene.
            sequence2 = tween::sequence();
            sequence2.insert(
                0, tween::rotateLocal(moonAxis, Vec3(0, -10, 0), rotateTime, Turn::Beyond360).ease(Ease::Linear));
            if (sunRender)
                sequence2.insert(
                    0, tween::color(sunRender->material(), Color(0, 0, 0, 0), rotateTime).ease(Ease::OutExpo));
            if (sunEffect.size() >= 2) {
                // Turns the earlier cross-fade round: the first layer comes back to alpha 1 while
                // the second goes to 0.
                sequence2.insert(0, alphaOf(sunEffect[0], 1, 2, Ease::OutExpo));
                sequence2.insert(0, alphaOf(sunEffect[1], 0, 2, Ease::OutExpo));
            }
            // The fade to the next scene begins one second from now, while the two-second alpha
            // tweens above are still under way.
            run(Next_Phase(1));
            break;
        case 3: Set_Fade(1, next); break;
        case 4:
            sequence2.kill();
            loadScene(universeScene);
            break;
        default: break;
    }
}

// Waits a frame, then enlarges both bodies over two seconds. The popup opens as the scaling
// starts, not when it ends.
Routine Manager_Focus::SunFocus() {
    co_await nextFrame();
    tween::scale(sunTra, Vec3(19, 19, 19), 2);
    tween::scale(moonTra, Vec3(2, 2, 2), 2);
    if (popup) popup->Set_Window();
}

Routine Manager_Focus::Next_Phase(float waitTime) {
    co_await seconds(waitTime);
    NextPhase();
}

// With two or more layers, the first fades out while the second fades in from second 0 to 2, and a
// third layer turns black from second 2 to 4. With a single layer, that one turns black instead.
// At least one layer is required.
void Manager_Focus::Set_Chromoshpere() {
    const Tween sequence = tween::sequence();
    if (sunEffect.size() >= 2) {
        sequence.insert(0, alphaOf(sunEffect[0], 0, 2, Ease::InExpo));
        sequence.insert(0, alphaOf(sunEffect[1], 1, 2, Ease::InExpo));
        if (sunEffect.hasIndex(2))
            sequence.insert(2, tween::color(sunEffect[2]->material(), Color::black, 2).ease(Ease::InExpo));
    } else {
        sequence.insert(0, tween::color(sunEffect[0]->material(), Color::black, 2).ease(Ease::InExpo));
    }
}

// Detail.

void Manager_Detail::start() {
    playMusic();
    // The end of this fade runs phase 0. The halo below keeps its own half-second timer and
    // doesn't wait for the fade.
    fadeTo(_fade2, 0, Callback<>(Owner(this), [this] { Next_Phase(); }));
    run(HaloOn());
}

// Case 0 follows the opening fade and starts the zoom. Case 1 is reached by another call, such as
// Focus_Button's, and case 2 by the end of the closing fade. HaloOff runs beside that closing
// fade.
void Manager_Detail::Next_Phase() {
    switch (phase++) {
        case 0:
            _fade2->node().hide();
            run(FOVSet());
            break;
        case 1:
            fadeTo(_fade2, 1, Callback<>(Owner(this), [this] { Next_Phase(); }));
            run(HaloOff());
            break;
        case 2: loadScene(sunMainScene); break;
        default: break;
    }
}

// Zooms in by narrowing the field of view to 23, then shows the button and plays the narration.
// With no main camera, or one already at 23 or below, the loop is skipped and the rest happens at
// once. fOV_Speed has to be positive for the loop to end.
Routine Manager_Detail::FOVSet() {
    const Ref<Camera> camera = Camera::main();
    while (camera && camera->fieldOfView > 23) {
        // Scaling by the frame time keeps the zoom speed independent of the frame rate: at
        // fOV_Speed 10 and a frame of 0.02 seconds, 60 becomes 59.8. The max stops the last step
        // from going below 23.
        camera->fieldOfView = std::max(23.f, camera->fieldOfView - fOV_Speed * Time::delta());
        co_await nextFrame();
    }
    fovEnd = true;
    if (returnB) returnB->show();
    playNarration(0);
}

Routine Manager_Detail::HaloOn() {
    co_await seconds(0.5f);
    if (sunFlare && flareTarget) {
        // The parent is set first because the zero position is local: it puts the flare exactly on
        // flareTarget.
        sunFlare->setParent(flareTarget->node());
        sunFlare->setLocalPosition(Vec3());
        sunFlare->show();
    }
}

Routine Manager_Detail::HaloOff() {
    co_await seconds(0.5f);
    if (sunFlare) sunFlare->hide();
}

// One button class serves both scenes. If both managers are set, focus is the one that is called.
void Focus_Button::Func_Enter() {
    if (focus) {
        focus->NextPhase();
    } else if (detail) {
        detail->Next_Phase();
    }
}

// Texture animation.

void MaterialTextureAnim::onEnable() {
    // Stops the old run before its counters are reset, so it can't go on with the fresh values.
    // The material is fetched on the first enabling with a mesh and kept for later ones. Nothing
    // plays yet; that takes a call to Set_TextureAnim.
    anim.stop();
    if (!instanceMaterial && targetMesh) instanceMaterial = targetMesh->material();
    created_ = true;
    resumed_ = false;
    played_ = false;
    finished_ = false;
    clock_ = 0;
    show(7);
}

// Records the frame number even when there is no material or no texture for it, so animProcess
// keeps counting from the right place.
void MaterialTextureAnim::show(int frame) {
    frame_ = frame;
    if (instanceMaterial && animationClipTextureArr.hasIndex(frame))
        instanceMaterial->setTexture(animationClipTextureArr[frame]);
}

// Goes back to picture 7 and starts a run in the wanted mode, provided onEnable has run and the
// node is active. finished_ is cleared in onEnable, so a play-once animation that has ended plays
// again only after the object is enabled anew.
void MaterialTextureAnim::Set_TextureAnim(bool _isPlayOnce) {
    anim.stop();
    isPlayOnce = _isPlayOnce;
    show(7);
    // The run made at enabling goes on where it stopped; one that has finished only rests.
    if (created_ && !finished_ && node().activeInHierarchy()) anim = run(animProcess());
}

// With no run to stop, the present picture is left alone.
void MaterialTextureAnim::Func_StopAnim() {
    if (!anim) return;
    anim.stop();
    show(7);
}

Routine MaterialTextureAnim::animProcess() {
    while (true) {
        co_await endOfFrame();
        clock_ += Time::delta();
        if (clock_ < frameTime) continue;
        clock_ = 0;
        int next = frame_ + 1;
        // Past the last frame: once round in play-once mode, it rests on its own picture.
        if (isPlayOnce && next == 8) {
            if (played_) {
                show(7);
                finished_ = true;
                co_return;
            }
            played_ = true;
        }
        // Also covers a list with fewer than eight textures, where the resting number 7 lies past
        // the end, and an empty list, where show(0) sets no texture.
        if (next >= animationClipTextureArr.size()) next = 0;
        show(next);
    }
}

// Panels of the universe.

void Frax_PanelButton::start() {
    const Ref<Frax_Manager_Universe> manager = Frax_Manager_Universe::Inn();
    // Adds what happens when this panel's text box closes. Func_ClearCheck reads clearSheets to
    // decide whether the panels come back on or the special notice opens, so it is called after
    // Set_Sheet.
    manager->Set_PopupQuitEvent(myIDX, Callback<>(Owner(this), [this] {
                                    const Ref<Frax_Manager_Universe> universe = Frax_Manager_Universe::Inn();
                                    program()->Set_Sheet(myIDX);
                                    universe->Func_ClearCheck();
                                    disableEvent.raise();
                                }));
}

// Picks the text colour by state: 0 when off, 1 when on and not yet played, 3 when on and played.
// Colour 2 marks the panel in use and is set by Func_Enter.
void Frax_PanelButton::Set_Interact(bool _isOn) {
    isInteraction = _isOn;
    if (!buttonTXT) return;
    const int colour = !_isOn ? 0 : isPlayed ? 3 : 1;
    if (textColors.hasIndex(colour)) buttonTXT->color = textColors[colour];
}

void Frax_PanelButton::Func_Enter() {
    const Ref<Frax_Manager_Universe> manager = Frax_Manager_Universe::Inn();
    enableEvent.raise();
    manager->Set_GroudiantIMG(isGroudiant);
    manager->Set_NormalLabel(labelType);
    isPlayed = true;
    manager->Set_PanelButtons(false);
    const Ref<Frax_VideoController> screen = manager->videoManager;
    // The time window and the framing are applied from the callback given to Set_Video. When
    // isPopup is set, the panel's text box is then requested through Func_WaitMethod with a wait
    // of 3.
    screen->Set_Video(videoNum, Callback<>(Owner(this), [this, screen] {
                          screen->Set_VideoWind(startSec, endSec, playSpeed);
                          screen->Set_VideoParam(targetPivotX, targetPivotY, targetScale, scaleChangeTime);
                          if (!isPopup) return;
                          Frax_Manager_Universe::Inn()->Func_WaitMethod(
                              3, Callback<>(Owner(this), [this] { Frax_Manager_Universe::Inn()->Set_TextBox(myIDX); }));
                      }));
    // Must follow Set_PanelButtons(false), which gives the switched-off panels colour 0 and would
    // otherwise paint over the mark on the panel in use.
    if (buttonTXT && textColors.hasIndex(2)) buttonTXT->color = textColors[2];
    if (mta) mta->Set_TextureAnim(true);
}

void Frax_SpacialNotice::start() {
    const Ref<Frax_Manager_Universe> manager = Frax_Manager_Universe::Inn();
    manager->Set_PopupQuitEvent(myIDX, Callback<>(Owner(this), [this] {
                                    const Ref<Frax_Manager_Universe> universe = Frax_Manager_Universe::Inn();
                                    // Here the check comes before Set_Sheet, so it still counts
                                    // without this notice's own sheet. Set_PanelButtons comes
                                    // after Set_Sheet because it switches the two special panels
                                    // only when their sheets are set.
                                    universe->Func_ClearCheck();
                                    program()->Set_Sheet(myIDX);
                                    universe->Set_PanelButtons(true);
                                    disableEvent.raise();
                                }));
    // Stays hidden while its sheet is unset; Func_ClearCheck can show panelOther_0 later. myIDX is
    // used unchecked here and must be a valid index into clearSheets.
    if (!program()->clearSheets[myIDX]) node().hide();
}

void Frax_SpacialNotice::Set_Interact(bool _isOn) {
    isInteraction = _isOn;
    if (buttonTXT && textColors.hasIndex(_isOn ? 1 : 0)) buttonTXT->color = textColors[_isOn ? 1 : 0];
}

void Frax_SpacialNotice::Func_Enter() {
    const Ref<Frax_Manager_Universe> manager = Frax_Manager_Universe::Inn();
    enableEvent.raise();
    manager->Set_NormalLabel(Frax_PanelButton::LabelType::None);
    manager->Set_GroudiantIMG(false);
    manager->Set_PanelButtons(false);
    if (buttonTXT && textColors.hasIndex(2)) buttonTXT->color = textColors[2];
    // Both marks are made before the scene is left, because Frax_Manager_Universe::start reads
    // narrationed and the sheets to choose where to go on after the return. With no scene name,
    // the send notice opens instead.
    if (!loadSceneName.empty()) {
        program()->narrationed = true;
        program()->Set_Sheet(myIDX);
        manager->Func_LoadScene(loadSceneName);
    } else {
        manager->Set_SendPopup();
    }
    if (mta) mta->Set_TextureAnim(true);
}

// The universe.

void Frax_Manager_Universe::start() {
    mainCam = Camera::main();
    // Kept so that phase 4 can restore the view after Func_FovControll has widened it.
    if (mainCam) primFOV = mainCam->fieldOfView;
    playMusic();
    const Ref<Frax_Manager_Program> manager = program();
    // A returning visitor skips the ship and starts in the room. Sheet 5 leads to phase 11 and
    // sheet 6 to phase 12; if both are set, sheet 5 wins. The swap from ship to room comes one
    // second into the sequence, and the fade that follows opens the chosen phase.
    if (manager->narrationed) {
        if (manager->clearSheets[5]) {
            phase = 11;
        } else if (manager->clearSheets[6]) {
            phase = 12;
        }
        const Tween enter = tween::sequence();
        enter.insertCall(0, Callback<>(Owner(this), [this] { _fadeIMG->node().show(); }));
        enter.insertCall(1, Callback<>(Owner(this), [this] {
                             ship->hide();
                             room->show();
                             place(1);
                             Set_Fade(0, nextPhase());
                         }));
        return;
    }
    place(0);
    Set_Fade(0, nextPhase());
}

// Puts the player at the position and rotation of the child with this number. If there is no such
// child, the player stays put: seat 1 needs at least two children.
void Frax_Manager_Universe::place(int seat) {
    if (!player || !player_Posi || player_Posi->childCount() <= seat) return;
    const Ref<Node> anchor = player_Posi->child(seat);
    player->setPosition(anchor->position());
    player->setEuler(anchor->euler());
}

void Frax_Manager_Universe::openNarration(int number) {
    if (textBox_NarrOnly.hasIndex(number)) textBox_NarrOnly[number]->Set_Window();
}

// Steps through the visit from ship to aurora. Since phase is raised before a case runs, a case
// that calls Next_Phase itself falls into the following one: a call at phase 1 passes through 2
// and does the work of case 3. Cases that open a window and nothing more wait for the next call.
void Frax_Manager_Universe::Next_Phase() {
    switch (phase++) {
        case 0:
            // A half turn spread over 3000 seconds, so the ship just drifts. Case 3 kills this
            // tween before it makes the same turn in 3 seconds, as two tweens would otherwise
            // drive the same axis.
            shipMove = tween::rotate(shipAxis, Vec3(0, -180, 0), 3000, Turn::Beyond360);
            _fadeIMG->node().hide();
            openNarration(0);
            break;
        case 1:
        case 2: Next_Phase(); break;
        case 3:
            shipMove.kill();
            shipMove = tween::rotate(shipAxis, Vec3(0, -180, 0), 3, Turn::Beyond360);
            // In stereo the widening of the view is skipped and phase 4 follows directly. On a
            // plain screen Func_FovControll widens it to 170 and calls Next_Phase at its end.
            if (Stereo::isActive()) {
                Next_Phase();
            } else {
                run(Func_FovControll(170));
            }
            break;
        case 4: {
            const Tween change = tween::sequence();
            change.insertCall(0, Callback<>(Owner(this), [this] { Set_Fade(1, {}); }));
            // One second after the fade is requested, the view is restored, the ship gives way to
            // the room and the player moves to seat 1. The fade back then leads to phase 5.
            change.insertCall(1, Callback<>(Owner(this), [this] {
                                  if (mainCam) mainCam->fieldOfView = primFOV;
                                  ship->hide();
                                  room->show();
                                  Set_Fade(0, nextPhase());
                                  place(1);
                                  if (exitButton) exitButton->show();
                              }));
            break;
        }
        case 5:
            Func_BlindControl(true);
            openNarration(1);
            break;
        case 6: Next_Phase(); break;
        case 7: videoManager->Set_Video(0, nextPhase()); break;
        case 8:
            Set_NormalLabel(LabelType::UV);
            openNarration(2);
            break;
        case 9:
            // This runs case 10 in full before narrationed is set on the next line.
            Next_Phase();
            program()->narrationed = true;
            break;
        case 10:
            _fadeIMG->node().hide();
            Set_PanelButtons(true);
            break;
        case 11:
            Set_NormalLabel(LabelType::UV);
            videoManager->Set_Video(0, nextPhase());
            Func_BlindControl(true);
            program()->Set_Sheet(6);
            break;
        case 12: Set_SendPopup(); break;
        case 13:
            Set_PanelButtons(false);
            openNarration(3);
            break;
        case 14: videoManager->Set_Video(1, nextPhase()); break;
        case 15:
            Set_NormalLabel(LabelType::None);
            if (compareLabel) compareLabel->show();
            openNarration(4);
            break;
        case 16: Set_Fade(1, Callback<>(Owner(this), [] { loadScene(auroraScene); })); break;
        default: break;
    }
}

// Widens the view a little on each physics step until it reaches _fov, then moves the phase on.
// The step is a tenth of Time::now(), so it grows as time passes: a reading of 20 adds 2 degrees.
// The min makes it stop exactly at _fov. Without a camera the phase moves on at once.
Routine Frax_Manager_Universe::Func_FovControll(float _fov) {
    if (exitButton) exitButton->hide();
    while (mainCam && mainCam->fieldOfView < _fov) {
        mainCam->fieldOfView = std::min(_fov, mainCam->fieldOfView + 0.1f * static_cast<float>(Time::now()));
        co_await nextPhysicsStep();
    }
    Next_Phase();
}

void Frax_Manager_Universe::Func_LoadScene(String _sceneName) {
    // The name is captured by value because the callback runs after this method has returned.
    Set_Fade(1, Callback<>(Owner(this), [_sceneName] { loadScene(_sceneName); }));
}

// Finds the window for an index, first in textBoxes; 5 and 6 stand for the two special notices
// when the list doesn't reach that far. The callback is added to those already there, and an index
// with no window is ignored.
void Frax_Manager_Universe::Set_PopupQuitEvent(int _idx, Callback<> callback) {
    Ref<Frax_TextBox> box;
    if (textBoxes.hasIndex(_idx)) {
        box = textBoxes[_idx];
    } else if (_idx == 5) {
        box = spacialNotice;
    } else if (_idx == 6) {
        box = spacialNotice2;
    }
    if (box) box->windowQuitEvent += callback;
}

// The two special panels follow this switch only if their own sheets, 5 and 6, are set. Otherwise
// they keep their state, even when the rest are turned off.
void Frax_Manager_Universe::Set_PanelButtons(bool _isOn) {
    for (const Ref<Frax_PanelButton>& button : panelButtons) button->Set_Interact(_isOn);
    const Ref<Frax_Manager_Program> manager = program();
    if (panelOther_0 && manager->clearSheets[5]) panelOther_0->Set_Interact(_isOn);
    if (panelOther_1 && manager->clearSheets[6]) panelOther_1->Set_Interact(_isOn);
}

// Counts the set sheets. With four set, the panels simply come back on. The fifth turns them off,
// opens the special notice and shows its panel. Once sheet 5 is set too, the count is six and the
// panels come back on again.
void Frax_Manager_Universe::Func_ClearCheck() {
    int count = 0;
    for (const bool sheet : program()->clearSheets) count += sheet;
    if (count != 5) {
        Set_PanelButtons(true);
        return;
    }
    // Closing the special notice calls this method while the count is still five. Without this
    // flag the notice would open again each time it was closed.
    if (SettedOtherPanel_0) return;
    SettedOtherPanel_0 = true;
    Set_PanelButtons(false);
    if (spacialNotice) spacialNotice->Set_Window();
    if (panelOther_0) panelOther_0->node().show();
}

void Frax_Manager_Universe::Set_TextBox(int _idx) {
    if (textBoxes.hasIndex(_idx)) textBoxes[_idx]->Set_Window();
}

void Frax_Manager_Universe::Set_SendPopup() {
    if (SendNotice) SendNotice->Set_Window();
}

// Turns the panel on whatever its sheet says, unlike Set_PanelButtons.
void Frax_Manager_Universe::Set_PlayButton() {
    if (panelOther_0) panelOther_0->Set_Interact(true);
}

void Frax_Manager_Universe::Set_SendDataButton() {
    if (panelOther_1) panelOther_1->node().show();
}

void Frax_Manager_Universe::Set_GroudiantIMG(bool _isOn) {
    if (groudiantIMG) groudiantIMG->setActive(_isOn);
}

// Hides every label first, so at most one is visible afterwards. LabelType::None leaves them all
// hidden.
void Frax_Manager_Universe::Set_NormalLabel(LabelType _type) {
    for (const Ref<Node>& label : normalLabels) label->hide();
    if (_type == LabelType::UV && normalLabels.hasIndex(0)) normalLabels[0]->show();
    if (_type == LabelType::Visible && normalLabels.hasIndex(1)) normalLabels[1]->show();
}

void Frax_Manager_Universe::Func_BlindControl(bool _isOn) {
    for (const Ref<TGBlinds>& blind : blindAnims) _isOn ? blind->Open() : blind->Close();
}

Routine Frax_Manager_Universe::Func_Waiter(float waitTime, Callback<> callback) {
    co_await seconds(waitTime);
    if (callback) callback();
}

// The Sun's main scene.

void Interact_LocationButtons::start() {
    // 0 can't serve as an identity, since locationControl(0) means "show every button again". A
    // button without a number therefore takes its instance id.
    if (myID == 0) myID = instanceId(*this);
    if (!myButton) myButton = node().get<Button>();
    if (!myCollider) myCollider = node().get<Collider>();
}

void Interact_LocationButtons::Func_Enter() {
    const Ref<Frax_Manager_SunMain> manager = Frax_Manager_SunMain::Inn();
    // The cast needs these four places to have the same numeric values in Locations and Contents.
    // Other places leave selectedScene as it was.
    if (location == Locations::Red_Flame || location == Locations::Granulation || location == Locations::Sunspot ||
        location == Locations::Flare)
        program()->selectedScene = static_cast<Contents>(location);
    manager->Set_Joystic(false);
    if (isChangeScene) {
        ImageChange();
        manager->ChangeScene(sceneName);
        return;
    }
    if (!popup) return;
    // Opening the popup hides the other buttons and blocks this one, so it can't be pressed again
    // underneath. If the popup is already open, it closes, the place is marked as seen and the
    // buttons return.
    if (!popup->activeInHierarchy()) {
        popup->show();
        manager->locationControl(myID);
        if (myButton) myButton->interactable = false;
        if (myCollider) myCollider->setEnabled(false);
    } else {
        popup->hide();
        ImageChange();
        manager->locationControl(0);
    }
}

// The picture itself holds the state: a button counts as seen when its first image already shows
// the replacement sprite. With an imageTarget the question is passed on, so a chain of targets
// must not lead back to its start.
bool Interact_LocationButtons::isMarked() const {
    if (imageTarget) return imageTarget->isMarked();
    return !myIMG.empty() && !othersIMG.empty() && myIMG[0]->sprite() == othersIMG[0];
}

void Interact_LocationButtons::ImageChange() {
    if (imageTarget) {
        imageTarget->ImageChange();
        return;
    }
    // Makes repeated calls harmless, which matters because ClearCheck calls this for every set
    // sheet that has a button.
    if (isMarked()) return;
    // Stops at the shorter list: with three images and two sprites, the third image keeps its own.
    for (int i = 0; i < myIMG.size() && i < othersIMG.size(); ++i) myIMG[i]->setSprite(othersIMG[i]);
    if (buttonTXT) buttonTXT->color = Color(1, 1, 1, 1);
    program()->Set_Sheet(static_cast<int>(location));
}

void Interact_LocationButtons::ResetCollider() {
    if (myButton) myButton->interactable = true;
    if (myCollider) myCollider->setEnabled(true);
}

void Interact_PopupOff::Func_Enter() {
    const Ref<Frax_Manager_SunMain> manager = Frax_Manager_SunMain::Inn();
    (targer ? targer : node())->hide();
    // The place is marked before ClearCheck below, because ImageChange calls Set_Sheet and
    // ClearCheck reads the sheets. The start popup returns early, as it has no location buttons to
    // bring back.
    if (ImageTarget) ImageTarget->ImageChange();
    if (isStartPopup) {
        manager->FirstPlayEnd();
        return;
    }
    manager->locationControl(0);
    manager->ClearCheck();
}

// Takes the parent of the first button as the parent of them all, so the buttons are expected to
// share one. An empty list gives a null reference.
Ref<Node> Frax_Manager_SunMain::buttonsParent() const {
    return locationButtons.empty() ? Ref<Node>() : locationButtons[0]->node().parent();
}

void Frax_Manager_SunMain::start() {
    playMusic();
    Device::keepScreenOn();
    if (canvasMain) canvasMain->setMode(CanvasMode::World);
    if (rotater) rotater->SetTracking(true);
    // The touch pad turns the view on the screen; in the viewer the head does.
    if (Stereo::isActive()) Set_Joystic(false);
    if (player) player->setPosition(player->position() + Vec3(0, 0, 0.08f));
    const Ref<Frax_Manager_Program> manager = program();
    // A return visit gives the buttons at once. On a first visit they stay hidden and off until
    // the start popup is closed and calls FirstPlayEnd.
    if (manager->narrationed) {
        FirstPlayEnd();
    } else {
        Set_ButtonInteract(false);
        if (const Ref<Node> parent = buttonsParent()) parent->hide();
        run(Func_narrWait(Callback<>(Owner(this), [this] { startPopup->show(); })));
        // Set after the narration run is started, because Func_narrWait chooses between its long
        // and its short way by this flag.
        manager->narrationed = true;
    }
    if (canvasMain) canvasMain->node().show();
    fadeAway(_fade2);
    // Restores the pictures of places seen earlier, and leads to the end popup if every sheet is
    // already set.
    ClearCheck();
}

void Frax_Manager_SunMain::FirstPlayEnd() {
    Set_ButtonInteract(true);
    if (const Ref<Node> parent = buttonsParent()) parent->show();
}

void Frax_Manager_SunMain::Set_ButtonInteract(bool _isOn) {
    for (const Ref<Interact_LocationButtons>& button : locationButtons) button->isInteraction = _isOn;
}

// Delays a callback by one of two ways. Once narrationed is set, it waits two seconds. Before
// that, it shows the group, plays the narration, waits for its length plus one second and fades
// the group for half a second: a clip of 6 seconds gives 7.5 in total.
Routine Frax_Manager_SunMain::Func_narrWait(Callback<> _callback) {
    if (program()->narrationed) {
        co_await seconds(2);
        if (_callback) _callback();
        co_return;
    }
    if (group) group->node().show();
    const ClipInfo info = playNarration(7);
    co_await seconds(std::max(0.f, info.clipLenth) + 1);
    if (group) tween::fade(group, 0, 0.5f);
    co_await seconds(0.5f);
    if (_callback) _callback();
}

// Sheet i belongs to locationButtons[i], so the list must keep the order of the sheets. One unset
// sheet is enough to hold back the end popup; when none is left, it opens by way of Func_narrWait.
void Frax_Manager_SunMain::ClearCheck() {
    const Ref<Frax_Manager_Program> manager = program();
    bool all = true;
    for (int i = 0; i < manager->clearSheets.size(); ++i) {
        if (!manager->clearSheets[i]) {
            all = false;
        } else if (locationButtons.hasIndex(i)) {
            locationButtons[i]->ImageChange();
        }
    }
    if (all) run(Func_narrWait(Callback<>(Owner(this), [this] { Set_EndPopup(); })));
}

// A number other than 0 hides every button but the one with that id. 0 shows them all and makes
// them usable again, which undoes the block set when a popup opened.
void Frax_Manager_SunMain::locationControl(int _targetID) {
    for (const Ref<Interact_LocationButtons>& button : locationButtons) {
        if (_targetID != 0) {
            if (button->myID != _targetID) button->node().hide();
        } else {
            button->node().show();
            button->ResetCollider();
        }
    }
}

void Frax_Manager_SunMain::Control_LocationButton(bool _value) {
    for (const Ref<Interact_LocationButtons>& button : locationButtons) button->node().setActive(_value);
}

void Frax_Manager_SunMain::Set_EndPopup() {
    Control_LocationButton(false);
    if (clearPopup) clearPopup->show();
}

void Frax_Manager_SunMain::ChangeScene(String _targetName) {
    fadeTo(_fade2, 1, Callback<>(Owner(this), [_targetName] { loadScene(_targetName); }));
}

void Frax_Manager_SunMain::Set_Outtro() {
    playEffect(0);
    ChangeScene(cityOutroScene);
}

void Frax_Manager_SunMain::Set_Joystic(bool _active) {
    if (joystic) joystic->setActive(_active);
}

void Frax_Manager_SunMain::Func_ExitApp() {
    fadeTo(_fade2, 1, Callback<>(Owner(this), [] { Application::quit(); }));
}

// The phenomena.

void Frax_Manager_ETC::wake() {
    granulation = node().get<Frax_SubManager_Granulation>();
    redflame = node().get<Frax_SubManager_Redflame>();
    sunspot = node().get<Frax_SubManager_Sunspot>();
    flare = node().get<Frax_SubManager_Flare>();
}

void Frax_Manager_ETC::start() {
    Set_Fade(true, Callback<>(Owner(this), [this] { _fadeAll->node().hide(); }));
    playMusic();
    // Phase 0 begins together with the fade, not after it.
    Phase_Increase();
}

// Turns the sun by sunSpeed degrees per second, except in the red flame scene. At sunSpeed 5 and a
// physics step of 0.02 seconds, that is 0.1 degree a step.
void Frax_Manager_ETC::physicsStep() {
    if (!sunOBJ || program()->selectedScene == Contents::RedFlame) return;
    Vec3 euler = sunOBJ->euler();
    euler.y -= sunSpeed * Time::physicsStep();
    sunOBJ->setEuler(euler);
}

// Sends the present phase number to the part chosen by selectedScene, then raises it. A part asks
// for its next step by calling back here, so the count is kept in one place.
void Frax_Manager_ETC::Phase_Increase() {
    switch (program()->selectedScene) {
        case Contents::RedFlame: redflame->Next_Phase(phase++); break;
        case Contents::Granulation: granulation->Next_Phase(phase++); break;
        case Contents::Sunspot: sunspot->Next_Phase(phase++); break;
        case Contents::Flare: flare->Next_Phase(phase++); break;
        default: break;
    }
}

// Sets the starting colour before the tween, so the fade doesn't depend on where the last one
// ended: true goes from black to clear, false from clear to black. After a fade to clear the image
// is still active, which is why start() hides it in its callback.
void Frax_Manager_ETC::Set_Fade(bool _fadeIn, Callback<> _callback) {
    _fadeAll->color = Color(0, 0, 0, _fadeIn ? 1 : 0);
    _fadeAll->node().show();
    tween::fade(_fadeAll, _fadeIn ? 0 : 1, 0.5f).onComplete(_callback);
}

void Frax_Manager_ETC::Return_Main() {
    playEffect(0);
    Set_Fade(false, Callback<>(Owner(this), [] { loadScene(sunMainScene); }));
}

Routine Frax_Manager_ETC::Waiter(float waitTime, Callback<> callback) {
    co_await seconds(waitTime);
    if (callback) callback();
}

void Frax_SubManager_Redflame::Next_Phase(int _phase) {
    if (_phase == 0) {
        struct Flame {
            int target;
            float frameTime;
            float delay;
        };
        // The values are target, time per picture and delay. These five runs report their first
        // full round to Check_Complete; the two started below loop without reporting.
        for (const Flame flame : {Flame{0, 0.05f, 0}, Flame{2, 0.05f, 0.5f}, Flame{1, 0.035f, 0}, Flame{3, 0.04f, 0},
                                  Flame{4, 0.045f, 0.3f}})
            run(Anim_RedFlame(animTargets, anim_Redflames, flame.target, flame.frameTime, flame.delay,
                              Wrap::Completes));
        run(Anim_RedFlame(animTargets2, anim_Redflames2, 0, 0.035f, 0, Wrap::Goes));
        run(Anim_RedFlame(animTargets3, anim_Redflames3, 0, 0.035f, 0, Wrap::FadesAndRests));
    } else if (_phase == 1) {
        playNarration(0);
        if (arrow) arrow->show();
    }
}

// The lists are taken by value because the routine goes on long after the call that started it,
// and references to the caller's lists could dangle. A missing target or an empty picture list
// ends the run before anything is shown.
Routine Frax_SubManager_Redflame::Anim_RedFlame(List<Ref<Image>> targets, List<Shared<Texture>> frames, int target,
                                                float frameTime, float delay, Wrap wrap) {
    if (!targets.hasIndex(target) || frames.empty()) co_return;
    if (delay != 0) co_await seconds(delay);
    const Ref<Image> image = targets[target];
    image->node().show();
    bool wrapped = false;
    int frame = 0;
    while (true) {
        image->setSprite(frames[frame]);
        // The two-second fade starts at this picture while the remaining pictures keep changing.
        // After the last one, the colour is set back to opaque so the next round can be seen,
        // followed by a rest of three seconds.
        if (wrap == Wrap::FadesAndRests && frame == 192) tween::fade(image, 0, 2);
        co_await seconds(frameTime);
        if (++frame < frames.size()) continue;
        frame = 0;
        // The first full round is reported once; the animation itself goes on looping.
        if (wrap == Wrap::Completes && !wrapped) {
            wrapped = true;
            if (animCompleted.hasIndex(target)) animCompleted[target] = true;
            Check_Complete();
        } else if (wrap == Wrap::FadesAndRests) {
            image->color = Color(1, 1, 1, 1);
            co_await seconds(3);
        }
    }
}

// Moves on when no entry is false any more, so the slowest flame decides. checked_ keeps the step
// to a single request, and the narration phase follows two seconds later.
void Frax_SubManager_Redflame::Check_Complete() {
    if (checked_ || animCompleted.contains(false)) return;
    checked_ = true;
    const Ref<Frax_Manager_ETC> manager = Frax_Manager_ETC::Inn();
    manager->Set_Waiter(2, Callback<>(Owner(&*manager), [manager] { manager->Phase_Increase(); }));
}

void Frax_SubManager_Granulation::Next_Phase(int _phase) {
    const Ref<Frax_Manager_ETC> manager = Frax_Manager_ETC::Inn();
    if (_phase == 0) {
        manager->Set_Waiter(2, Callback<>(Owner(&*manager), [manager] { manager->Phase_Increase(); }));
    } else if (_phase == 1) {
        if (explain) explain->show();
        run(cycle());
        playNarration(1);
    }
}

Routine Frax_SubManager_Granulation::cycle() {
    // The length must not be zero, as the loop below takes a remainder by it. One picture is shown
    // per physics step.
    if (!animTarget || animSpr.empty()) co_return;
    for (int frame = 0;; frame = (frame + 1) % animSpr.size()) {
        animTarget->setSprite(animSpr[frame]);
        co_await nextPhysicsStep();
    }
}

// The player first travels for three seconds, then the tag shows for two, then the arrow and
// narration come. Each step goes back through Phase_Increase, which passes in the next number.
void Frax_SubManager_Sunspot::Next_Phase(int _phase) {
    const Ref<Frax_Manager_ETC> manager = Frax_Manager_ETC::Inn();
    const Callback<> next(Owner(&*manager), [manager] { manager->Phase_Increase(); });
    switch (_phase) {
        case 0: tween::move(player, sunSpotPosi->position(), 3).onComplete(next); break;
        case 1:
            tag->show();
            tween::after(2, Callback<>(Owner(this), [this] { tag->hide(); }));
            manager->Set_Waiter(2, next);
            break;
        case 2:
            arrow->show();
            playNarration(2);
            break;
        default: break;
    }
}

void Frax_SubManager_Flare::Next_Phase(int _phase) {
    const Ref<Frax_Manager_ETC> manager = Frax_Manager_ETC::Inn();
    if (_phase == 0) {
        flareParticle->show();
        tween::move(player, flarePosi->position(), 3).onComplete(Callback<>(Owner(&*manager), [manager] {
            manager->Phase_Increase();
        }));
    } else if (_phase == 1) {
        arrow->show();
        playNarration(3);
    }
}

void Frax_MultyLocation::Func_Enter() {
    for (int i = 0; i < myIMG.size() && i < myOtherIMG.size(); ++i) myIMG[i]->setSprite(myOtherIMG[i]);
    // Chosen before loading, because Frax_Manager_ETC picks the part to run by selectedScene.
    program()->selectedScene = Contents::Flare;
    loadScene(sceneName);
}

// The aurora and the satellite.

void Manager_Aurora::start() {
    playMusic();
    Set_Fade(0, nextPhase());
}

// Case 0 arranges no next step, so the fade to the satellite scene waits for another call.
void Manager_Aurora::Next_Phase() {
    switch (phase++) {
        case 0:
            _fade2->node().hide();
            playNarration(0);
            break;
        case 1: Set_Fade(1, nextPhase()); break;
        case 2: loadScene(satelliteScene); break;
        default: break;
    }
}

void Frax_Manager_Satellite::start() {
    playMusic();
    // Later phases darken this material, so its colour and emission are put back at the start.
    // Func_MatEmissColorChange counts down from the emission set here.
    satelliteMat->setColor(Color::bytes(163, 163, 163, 255));
    Set_Fade(0, {});
    satelliteMat->setEmission(Color::white);
    if (mainCanvas) mainCanvas->setMode(CanvasMode::World);
    run(PhaseWait());
}

Routine Frax_Manager_Satellite::PhaseWait() {
    co_await seconds(2);
    Set_BreakSatellite();
}

// Case 0 goes straight on to 1, whose one-second shake leads to 2. In case 2 the emission routine
// calls for the next phase, not the colour tween beside it. Case 3 waits a second before the
// narration and popup of case 4.
void Frax_Manager_Satellite::Set_BreakSatellite() {
    const Callback<> next(Owner(this), [this] { Set_BreakSatellite(); });
    switch (phase++) {
        case 0:
            _fadeIMG->node().hide();
            Set_BreakSatellite();
            break;
        case 1:
            tween::punchPosition(satellite, Vec3(0.2f, 0, 0), 1, 10, 1).onComplete(next);
            playEffect(1);
            break;
        case 2:
            run(Func_MatEmissColorChange());
            tween::color(satelliteMat, Color::bytes(103, 103, 103, 255), 1);
            break;
        case 3: run(Func_Waiter(1, next)); break;
        case 4:
            playNarration(0);
            endPopup->show();
            break;
        default: break;
    }
}

Routine Frax_Manager_Satellite::Func_MatEmissColorChange() {
    Color emission = satelliteMat->emission();
    // Red alone decides when to stop. From white, with matSpeed 0.5 and a physics step of 0.02
    // seconds, each pass takes off 0.01, so it lasts about two seconds. matSpeed has to be
    // positive.
    while (emission.r >= 0) {
        co_await nextPhysicsStep();
        const float step = matSpeed * Time::physicsStep();
        emission = Color(emission.r - step, emission.g - step, emission.b - step, emission.a);
        // The material gets a copy held at 0 or above, while emission itself may fall below. If
        // emission were held at 0 too, red would never turn negative and the loop would not end.
        satelliteMat->setEmission(
            Color(std::max(0.f, emission.r), std::max(0.f, emission.g), std::max(0.f, emission.b), emission.a));
    }
    satelliteMat->setEmission(Color::black);
    Set_BreakSatellite();
}

Routine Frax_Manager_Satellite::Func_Waiter(float time, Callback<> callback) {
    co_await seconds(time);
    if (callback) callback();
}

void Frax_Manager_Satellite::Func_ReturnButton() {
    playEffect(0);
    Set_Fade(1, Callback<>(Owner(this), [] { loadScene(spaceOutroScene); }));
    endPopup->hide();
}

// The outros.

void Frax_Manager_Outtro::start() {
    playMusic();
    Environment::current()->ambient = Color(0.547f, 0.547f, 0.547f, 1);
    if (satelliteMat) {
        satelliteMat->setColor(Color::bytes(163, 163, 163, 255));
        satelliteMat->setEmission(Color::white);
    }
    if (manCanvas) manCanvas->setMode(CanvasMode::World);
    Set_Fade(0, Callback<>(Owner(this), [this] { _fadeIMG->node().hide(); }));
    Set_clearLocation();
}

// Changes the pictures on the tags of finished places and decides what follows. With two places
// done, the end popup is started; otherwise the tags and satellite are shown for another choice.
// It runs at scene start and again after the blackout part.
void Frax_Manager_Outtro::Set_clearLocation() {
    const Ref<Frax_Manager_Program> manager = program();
    int count = 0;
    for (int place = 0; place < manager->outtroClear.size(); ++place) {
        if (!manager->outtroClear[place]) continue;
        // Counted before the tag is looked up, so a finished place without a tag still adds to the
        // total.
        ++count;
        if (!tags.hasIndex(place)) continue;
        const List<Ref<Image>>& images = tags[place].tagIMG;
        for (int i = 0; i < images.size() && i < otherTagSp.size(); ++i) images[i]->setSprite(otherTagSp[i]);
    }
    if (count == 2) {
        run(Func_EndPopUpWait());
        return;
    }
    if (group_tag) group_tag->show();
    if (satellite) satellite->show();
}

Routine Frax_Manager_Outtro::Func_EndPopUpWait() {
    co_await seconds(2);
    if (phone) phone->hide();
    if (endPopup) endPopup->show();
    playNarration(1);
    if (group_tag) group_tag->hide();
    if (satellite) satellite->hide();
}

void Frax_Manager_Outtro::Func_SelectLocation(int _locationNum) {
    const Ref<Frax_Manager_Program> manager = program();
    playEffect(0);
    // Marked on selection, not on return, because two of the choices leave this scene and
    // Set_clearLocation reads the mark when it starts again. The blackout stays here and comes
    // back through Func_ReloadMainButton.
    if (manager->outtroClear.hasIndex(_locationNum)) manager->outtroClear[_locationNum] = true;
    if (group_tag) group_tag->hide();
    switch (static_cast<Outtro_Location>(_locationNum)) {
        case Outtro_Location::BlackOut:
            if (satellite) satellite->hide();
            if (blackOut) blackOut->Set_BlackOut();
            break;
        case Outtro_Location::Satellite: Set_Fade(1, Callback<>(Owner(this), [] { loadScene(satelliteScene); })); break;
        case Outtro_Location::Aurora: Set_Fade(1, Callback<>(Owner(this), [] { loadScene(auroraScene); })); break;
        default: break;
    }
}

void Frax_Manager_Outtro::Func_ReturnStart() {
    Set_Fade(1, Callback<>(Owner(this), [] { loadScene(coverScene); }));
}

void Frax_Manager_Outtro::Func_ExitApp() {
    Set_Fade(1, Callback<>(Owner(this), [] { Application::quit(); }));
}

void Frax_BlackOut::Func_ReloadMainButton() {
    playEffect(0);
    if (endPopup) endPopup->hide();
    // Expects the outro manager on the same node. Its check brings back the tags or, if two places
    // are done, starts the end popup.
    if (const Ref<Frax_Manager_Outtro> outro = node().get<Frax_Manager_Outtro>()) outro->Set_clearLocation();
    look(0);
}

void Frax_Manager_SciOuttro::Next_Phase() {
    switch (phase++) {
        case 0:
            if (boxes.hasIndex(0)) boxes[0]->Set_Window();
            playMusic();
            _fadeIMG->node().hide();
            break;
        case 1:
            // Both tweens start at 0, so the ship shrinks to nothing while it flies off for ten
            // seconds. The popup doesn't wait for them.
            sequence = tween::sequence();
            sequence.insert(0, tween::move(ship, shipMovePosi->position(), 10));
            sequence.insert(0, tween::scale(ship, Vec3(), 10));
            endPopup->show();
            break;
        default: break;
    }
}

void Frax_Manager_SciOuttro::Func_Restart() {
    playEffect(0);
    const Ref<Frax_Manager_Program> manager = program();
    // The loop needs the reference to change the stored sheets. With these marks cleared before
    // the reload, the start() methods treat the visitor as new.
    for (bool& sheet : manager->clearSheets) sheet = false;
    manager->narrationed = false;
    manager->isCleared = false;
    Set_Fade(1, Callback<>(Owner(this), [] { loadScene(RunningLesson::code()); }));
}

void Frax_Manager_SciOuttro::Func_ExitApp() {
    playEffect(0);
    endPopup->hide();
    // Ends in the program's Func_Restart once the fade is done, where
    // Frax_Manager_Outtro::Func_ExitApp quits the application.
    Set_Fade(1, Callback<>(Owner(this), [] { program()->Func_Restart(); }));
}

}  // namespace vq::app::m221001059

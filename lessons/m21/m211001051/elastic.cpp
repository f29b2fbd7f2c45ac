/*
 * Runs step 2 of the elastic lesson, in which the pupil finds six elastic objects in a room and a
 * playground, presses each one by gaze and watches it deform. Choosing an object starts coEnter,
 * which zooms the camera and then opens the press; Frax_CtrlAni turns the gaze circle's fill into
 * animation progress. Func_ResetEvent undoes all that, and once the camera is back finish counts
 * the object and either reopens the choice or ends the step. The managers share the found flags
 * and clearIndex, and colliders decide what can be chosen, so the order in which they are switched
 * matters throughout.
 */
#include "lessons/m21/m211001051/elastic.h"

namespace vq::app::m211001051 {

using program_kit::fadeImage;
using program_kit::Frax_PlayerController;
using STATE = Frax_ProgramManager::STATE;

namespace {

/// Per object: its animation number in the press controller and its reset button.
struct ObjectRow {
    // Indexes AnimObj and btnImg in Frax_CtrlAni. The six values differ, so arrowsOf can search by
    // this number and match a single kind of object.
    int anim;
    // Indexes playerPosResetBtn and resetBtnPos in Frax_Step2UIManager, through Func_BtnPosition.
    int reset;
};
// Rows follow the integer values of ELASTIC_OBJECT, so reordering the enum means reordering this
// table. For example, value 2 gives animation 2 and reset button 5.
constexpr ObjectRow objectRows[] = {{1, 2}, {3, 1}, {2, 5}, {0, 0}, {5, 3}, {4, 4}};

// There is no range check: the value must lie between 0 and 5.
const ObjectRow& rowOf(ELASTIC_OBJECT object) { return objectRows[int(object)]; }

// Without an audio system the line is skipped silently, so callers need no check of their own.
void voice(const String& name) {
    if (const Ref<Frax_AudioSystem> audio = Frax_AudioSystem::Inn()) audio->Func_PlayVoice(name);
}

}  // namespace

// Step 2's manager.

void m211001051_ElasticUIManager::setCollider(const Ref<Node>& object, bool on) {
    if (!object) return;
    if (const Ref<Collider> collider = object->get<Collider>()) collider->setEnabled(on);
}

// Switches everything first and then turns the found objects off again, so a call with true never
// reopens one already counted. The spring, the door and the building have no flag here and simply
// follow the argument.
void m211001051_ElasticUIManager::Func_InteractionColliderOnOff(bool _true) {
    for (const Ref<Node>& each :
         {stapler_Object, spring_Object, trampoline_Object, gripforce_Object, pen_Object, Door, Building})
        setCollider(each, _true);
    for (const Ref<Node>& each : playerground_Object) setCollider(each, _true);
    // Gives an empty node for a short list, which setCollider ignores. Entry 3 is the seesaw and
    // entry 0 the horse, so the order of playerground_Object matters.
    const auto ground = [this](int i) { return i < playerground_Object.size() ? playerground_Object[i] : Ref<Node>(); };
    if (_isStapler) setCollider(stapler_Object, false);
    if (_isBed) setCollider(trampoline_Object, false);
    if (_isGripforce) setCollider(gripforce_Object, false);
    if (_isPen) setCollider(pen_Object, false);
    if (_isSeesaw) setCollider(ground(3), false);
    if (_isHorse) setCollider(ground(0), false);
}

void m211001051_ElasticUIManager::placeCanvas() {
    if (elastic) elastic->Func_SetWorldCanvasTransfrom();
}

void m211001051_ElasticUIManager::Button_Intro_0() {
    placeCanvas();
    if (Intro_0) Intro_0->hide();
    if (Intro_2) Intro_2->show();
}

// Leads to the same page as Button_Intro_0: both entry pages join at Intro_2.
void m211001051_ElasticUIManager::Button_Intro_1() {
    placeCanvas();
    if (Intro_1) Intro_1->hide();
    if (Intro_2) Intro_2->show();
}

// Closing this page is what opens the activity: the objects can be chosen only after the last call
// here.
void m211001051_ElasticUIManager::Button_Intro_2() {
    placeCanvas();
    if (Intro_2) Intro_2->hide();
    if (Intro_BG) Intro_BG->hide();
    if (contentsUIParents) contentsUIParents->show();
    if (joystick) joystick->show();
    Func_InteractionColliderOnOff(true);
}

void m211001051_ElasticUIManager::Button_Intro_3() {
    placeCanvas();
    if (Intro_BG) Intro_BG->hide();
    if (Intro_3) Intro_3->hide();
    if (contentsUIParents) contentsUIParents->show();
    if (joystick) joystick->show();
    Func_InteractionColliderOnOff(true);
}

// Focusing fades the materials out to 0 so that they do not cover the zoomed object; leaving
// brings them back to 1.
void m211001051_ElasticUIManager::Func_Material(List<Shared<Material>> _materials, float _time, bool _isFocus) {
    for (const Shared<Material>& each : _materials) tween::fade(each, _isFocus ? 0 : 1, _time);
}

// Going in uses a world position, coming back uses local zero, the camera's place under its
// parent. On the way back _goal and _rotation are ignored and the rotation is not touched, so the
// caller must turn the camera back itself, as Func_ResetEvent does.
void m211001051_ElasticUIManager::CamMove(Vec3 _goal, Vec3 _rotation, float _time, bool _isFocus) {
    if (_isFocus) {
        tween::move(playerCam, _goal, _time);
        tween::rotateLocal(playerCam, _rotation, _time);
    } else {
        tween::moveLocal(playerCam, Vec3::zero, _time);
    }
}

void m211001051_ElasticUIManager::PlayerCamMove(Vec3 _goal, Vec3 _rotation, List<Shared<Material>> _materials,
                                                float _time, bool _isFocus) {
    CamMove(_goal, _rotation, _time, _isFocus);
    Func_Material(std::move(_materials), _time, _isFocus);
}

// Returns a reference so that markFound can both read and set the flag. Gymball shares the flag
// named for the grip object. The return after the switch is reached only by a value outside the
// enum.
bool& m211001051_ElasticUIManager::foundFlag(ELASTIC_OBJECT object) {
    switch (object) {
        case ELASTIC_OBJECT::Stapler: return _isStapler;
        case ELASTIC_OBJECT::Bed: return _isBed;
        case ELASTIC_OBJECT::Gymball: return _isGripforce;
        case ELASTIC_OBJECT::Pen: return _isPen;
        case ELASTIC_OBJECT::Horse: return _isHorse;
        case ELASTIC_OBJECT::Seesaw: return _isSeesaw;
    }
    return _isStapler;
}

// Counts an object once however often it is played, so clearIndex is the number of different
// objects found and stops at 6. Returns false for a repeat.
bool m211001051_ElasticUIManager::markFound(ELASTIC_OBJECT object) {
    bool& flag = foundFlag(object);
    if (flag) return false;
    flag = true;
    ++clearIndex;
    return true;
}

// Expects markFound to have run already. With 5 found it only asks for another choice; with 6 it
// closes all choices, brings the camera home and shows the end panel.
void m211001051_ElasticUIManager::Func_QuizProgress() {
    if (clearIndex < 6) {
        voice("Step2_ReChoice");
        return;
    }
    Func_InteractionColliderOnOff(false);
    for (const Ref<Node>& each : playerground_Object) setCollider(each, false);
    _isClear = true;
    if (joystick) joystick->hide();
    tween::moveLocal(playerCam, Vec3::zero, 2);
    // Both tweens last 2 seconds, so the completion of the turn also marks the end of the move.
    // The canvas is placed only then, once the view has settled.
    tween::rotateLocal(playerCam, Vec3::zero, 2).onComplete({this, [this] {
                                                                 placeCanvas();
                                                                 voice("Step2_End");
                                                                 if (endUI.size() > 2) endUI[2]->show();
                                                             }});
}

void m211001051_ElasticUIManager::Func_Step1Scene() {
    if (elastic) elastic->Button_ClickSound();
    stopAllRoutines();
    Frax_SoundManager::Instance()->VoiceStop(false);
    if (const Ref<Frax_AudioSystem> audio = Frax_AudioSystem::Inn()) audio->Func_StopVoice();
    // Must be cleared before the load: StepCheck objects read it when they start and hide
    // themselves while it is false.
    Frax_ProgramManager::Instance()->isOnestepClear = false;
    loadStep(1);
}

void m211001051_ElasticUIManager::Func_Step2Scene() {
    if (elastic) elastic->Button_ClickSound();
    stopAllRoutines();
    Func_ContentReset();
    Frax_ProgramManager::Instance()->isOnestepClear = false;
    loadStep(2);
}

void m211001051_ElasticUIManager::Func_ContentReset() {
    if (const Ref<Frax_AudioSystem> audio = Frax_AudioSystem::Inn()) audio->Func_StopVoice();
}

// Picture and text are opposites in each slot. With i = 0, picture 0 and text 1 show; with an i
// other than 0 or 1, no picture and both texts show.
void m211001051_ElasticUIManager::Func_StepChange(int i) {
    for (int k = 0; k < 2 && k < step_SellectImg.size() && k < step_Text.size(); ++k) {
        step_SellectImg[k]->setActive(k == i);
        step_Text[k]->setActive(k != i);
    }
}

// Room and playground.

void m211001051_Step3UIManager::fade(float alpha) {
    const Ref<Frax_PlayerController> rig = Frax_PlayerController::Instance();
    if (rig && rig->fade) fadeImage(rig->fade, alpha, rig->fadeTime);
}

// Moves the player to the playground behind a full fade. The first arrival after the crossbow game
// also plays a spoken hint and keeps the quiz objects off until it is over; _isRoomClear records
// that this has happened.
Routine m211001051_Step3UIManager::Co_playergroundsellect() {
    // Switched off before the fade so that nothing else can be chosen during the trip.
    uiManager->Func_InteractionColliderOnOff(false);
    Frax_ProgramManager::Instance()->state = STATE::PLAYERGROUND;
    fade(1);
    co_await seconds(0.5f);
    const Ref<Frax_PlayerController> rig = Frax_PlayerController::Instance();
    // The wait lasts as long as the fade itself, after an extra half second, so the jump in
    // position happens while the view is covered.
    if (rig) co_await seconds(rig->fadeTime);
    player->setPosition(playergroundPos->position());
    player->setRotation(playergroundPos->rotation());
    fade(0);
    // On later visits the hint is skipped and the objects open at once.
    if (uiManager->_isRoomClear) co_return Func_QuizColCtrl(true);
    if (!crossbowGame_3) co_return;
    Func_QuizColCtrl(false);
    voice("Step2_GoRoom");
    uiManager->_isRoomClear = true;
    // Leaves time for the spoken hint before the objects react again.
    co_await seconds(3.25f);
    Func_QuizColCtrl(true);
}

Routine m211001051_Step3UIManager::Co_roomsellect() {
    fade(1);
    co_await seconds(0.5f);
    const Ref<Frax_PlayerController> rig = Frax_PlayerController::Instance();
    if (rig) co_await seconds(rig->fadeTime);
    if (elastic) elastic->Func_SetWorldCanvas2Transfrom();
    player->setPosition(roomPos->position());
    player->setRotation(roomPos->rotation());
    fade(0);
    Func_QuizColCtrl(true);
}

void m211001051_Step3UIManager::Button_CrossBowGame_0() {
    if (crossbowGame_0) crossbowGame_0->hide();
    if (crossbowGame_BG) crossbowGame_BG->show();
    if (crossbowGame_1) crossbowGame_1->show();
}

void m211001051_Step3UIManager::Button_CrossBowGame_1() {
    if (crossbowGame_1) crossbowGame_1->hide();
    if (crossbowGame_2) crossbowGame_2->show();
}

// The quiz objects stay off while this page is up; Button_PlayerGroundStart hides it and turns
// them on again.
void m211001051_Step3UIManager::Button_MovePlayerGround() {
    if (crossbowGame_3) crossbowGame_3->show();
    Func_QuizColCtrl(false);
}

void m211001051_Step3UIManager::Button_PlayerGroundStart() {
    if (crossbowGame_3) crossbowGame_3->hide();
    Func_QuizColCtrl(true);
}

// Turning on needs both passes in this order: the loop enables every quiz object, found or not,
// and the manager then disables the found ones. Turning off touches only quizObjects, so the door
// and the building keep their state.
void m211001051_Step3UIManager::Func_QuizColCtrl(bool _isOn) {
    for (const Ref<Node>& each : quizObjects) {
        if (!each) continue;
        if (const Ref<Collider> collider = each->get<Collider>()) collider->setEnabled(_isOn);
    }
    // Found objects stay off.
    if (_isOn && uiManager) uiManager->Func_InteractionColliderOnOff(true);
}

void m211001051_Step3UIManager::Func_RePlay() {
    if (const Ref<Frax_AudioSystem> audio = Frax_AudioSystem::Inn()) audio->Func_StopVoice();
    loadStep(1);
}

// The step-2 interface.

Routine Frax_Step2UIManager::coExplain() {
    const auto page = [this](int i) { return i < explainUI.size() ? explainUI[i] : Ref<Node>(); };
    if (const Ref<Node> first = page(0)) first->show();
    co_await seconds(2);
    voice("Step2_1");
    if (const Ref<Node> first = page(0)) first->hide();
    if (const Ref<Node> second = page(1)) second->show();
    co_await seconds(4.127f);
    voice("Step2_2");
    if (const Ref<Node> second = page(1)) second->hide();
    if (const Ref<Node> third = page(2)) third->show();
    co_await seconds(4.362f);
    if (const Ref<Node> third = page(2)) third->hide();
    if (explainBG) explainBG->hide();
    if (newIconGroup) newIconGroup->show();
    if (guideUI) guideUI->show();
    if (const Ref<m211001051_Step3UIManager> rooms = m211001051_Step3UIManager::Inn()) rooms->Func_QuizColCtrl(true);
    if (const Ref<m211001051_ElasticUIManager> manager = m211001051_ElasticUIManager::Inn())
        manager->Func_InteractionColliderOnOff(true);
    if (const Ref<Frax_AudioSystem> audio = Frax_AudioSystem::Inn()) {
        // Stops the running voice first so that it does not overlap the prompt.
        audio->Func_StopVoice();
        audio->Func_PlaySound("Step2_ReChoice");
    }
}

// Slots follow the integer values of ELASTIC_OBJECT, so both lists must be in enum order. An
// object beyond either list is ignored.
void Frax_Step2UIManager::Func_NewIconDiscovery(ELASTIC_OBJECT object) {
    const int slot = int(object);
    if (slot >= newChangeImg.size() || slot >= newObjectIcon.size()) return;
    newChangeImg[slot]->setSprite(newObjectIcon[slot]);
    newChangeImg[slot]->color = Color::white;
}

// Fills the answer slots from the highest, at most 2, down to 0. A slot counts as free while its
// sprite is still the question mark, so three pictures land in slots 2, 1 and 0 and a fourth
// changes nothing. An empty list starts at -1 and skips the loop.
void Frax_Step2UIManager::Func_IconDiscovery(Shared<Texture> img) {
    for (int slot = std::min(2, int(changeImg.size()) - 1); slot >= 0; --slot) {
        const Ref<Image>& image = changeImg[slot];
        if (!image || !image->sprite() || image->sprite()->name() != "Question_markBlack") continue;
        image->setSprite(img);
        Func_IconSizeChange(image, img);
        return;
    }
}

void Frax_Step2UIManager::Func_IconSizeChange(const Ref<Image>& slot, const Shared<Texture>& img) {
    // Pairs a texture name with an index into objectTransform. Names must match exactly, including
    // case; a picture not listed keeps the slot's present size.
    static const std::pair<StringView, int> templates[] = {
        {"Stapler", 0}, {"Bed", 2}, {"spring", 3}, {"Pen", 4}, {"Tennis-racquet_S", 5}, {"Seesaw", 6}};
    if (!slot || !img) return;
    for (const auto& [name, index] : templates) {
        if (img->name() != name) continue;
        if (index >= objectTransform.size() || !objectTransform[index]) {
            logWarning("No answer-slot size for {0}", name);
            return;
        }
        slot->uiRect().setSize(objectTransform[index]->size());
        // The pen alone also takes over the template's rotation.
        if (name == "Pen") slot->node().setEuler(objectTransform[index]->node().euler());
        return;
    }
}

void Frax_Step2UIManager::Func_VRTracking(bool isOn) {
    if (const Ref<Camera> eye = Camera::main()) Stereo::setHeadTracking(eye, isOn);
}

// Moves the button to its mark before switching it, whether it is being shown or hidden. A button
// without a mark stays where it is, and an index outside the button list does nothing.
void Frax_Step2UIManager::Func_BtnPosition(int index, bool _isOnOff) {
    if (index < 0 || index >= playerPosResetBtn.size()) return;
    const Ref<Node> button = playerPosResetBtn[index]->node();
    if (index < resetBtnPos.size()) {
        button->setPosition(resetBtnPos[index]->position());
        button->setEuler(resetBtnPos[index]->euler());
    }
    button->setActive(_isOnOff);
}

void Frax_Step2UIManager::Func_PlayTypeCheck(bool isTracking) {
    if (!playerCam) return;
    if (const Ref<program_kit::XRRotate> rotation = playerCam->get<program_kit::XRRotate>())
        rotation->SetTracking(isTracking);
}

// Leaves in three chained stages: fade to full over half a second, switch XR off, then load the
// intro. Each stage starts from the completion of the one before, so the switch is hidden by the
// fade.
void Frax_Step2UIManager::Func_GoIndex() {
    if (const Ref<Frax_AudioSystem> audio = Frax_AudioSystem::Inn()) {
        audio->Func_StopVoice();
        audio->Func_StopBGM();
    }
    fadeImg->node().show();
    fadeImage(fadeImg, 1, 0.5f).onComplete({this, [this] {
                                                run(Frax_ProgramManager::Instance()->Set_XR(
                                                    false, {this, [] {
                                                                Frax_SceneManager::Instance()->Func_SceneLoading(
                                                                    SCENE_KIND::Intro);
                                                            }}));
                                            }});
}

void Frax_Step2UIManager::Func_Step1Scene() { changeStep(*this, Frax_AudioSystem::Inn(), 1, false); }
void Frax_Step2UIManager::Func_Step2Scene() { changeStep(*this, Frax_AudioSystem::Inn(), 2, false); }

// Building and door.

void Interact_Building::Func_Enter() {
    // Set here because Co_roomsellect leaves the state alone, whereas Co_playergroundsellect sets
    // PLAYERGROUND itself.
    Frax_ProgramManager::Instance()->state = STATE::ROOM;
    if (const Ref<m211001051_Step3UIManager> rooms = m211001051_Step3UIManager::Inn()) rooms->Button_QuizRoomSellect();
}

void Interact_Door::Func_Enter() {
    if (const Ref<m211001051_Step3UIManager> rooms = m211001051_Step3UIManager::Inn())
        rooms->Button_QuizPlayergroundSellect();
}

// The crossbow station.

namespace {

// Stamps small discs along the line, about two per pixel of length so that no gaps show. At least
// one step is taken, which keeps the division valid when both ends coincide.
void drawLine(Bitmap& bitmap, Vec2 from, Vec2 to, float width, Color color) {
    const int steps = int(std::max(1.0f, (to - from).length() * 2));
    const int r = int(std::ceil(width / 2));
    for (int step = 0; step <= steps; ++step) {
        const Vec2 at = from + (to - from) * (float(step) / float(steps));
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                // The extra 0.5 fattens thin lines: at width 1.5 the limit is 1.0625, so the
                // centre and its four direct neighbours are painted but not the diagonals.
                if (float(dx * dx + dy * dy) <= width * width / 4 + 0.5f)
                    bitmap.setPixel(int(at.x) + dx, int(at.y) + dy, color);
            }
        }
    }
}

}  // namespace

// Draws every frame in code, each as its own texture on a transparent ground. The pull drives the
// arms, string and bolt together, so they stay joined while the bow is drawn.
List<Shared<Texture>> Frax_CrossbowExplain::drawFrames() {
    // Seen from above, shooting to the right: the stock along the middle, the arms across its front.
    constexpr int width = 240, height = 160;
    constexpr float front = 150, middle = 80, armLength = 62;
    const Color wood(0.55f, 0.36f, 0.2f), metal(0.3f, 0.32f, 0.36f), string(0.95f, 0.95f, 0.95f),
        bolt(0.2f, 0.45f, 0.9f);
    List<Shared<Texture>> frames;
    for (int frame = 0; frame < frameCount; ++frame) {
        // 0..29 the pull, 30..33 the release, then the bolt's flight.
        const float pull = frame < 30 ? float(frame) / 29 : std::max(0.0f, 1 - float(frame - 29) / 4);
        // Reaches exactly 1 on the last frame, whatever frameCount is, as long as it exceeds 30.
        const float flight = frame < 30 ? 0 : float(frame - 29) / float(frameCount - 30);
        Bitmap bitmap(width, height);
        bitmap.fill(Color(1, 1, 1, 0));
        drawLine(bitmap, {30, middle}, {front + 6, middle}, 10, wood);
        const float bend = 10 + 18 * pull;  // the arms bend back as the string pulls
        // The tips move from x = 140 at rest to x = 122 at full pull.
        const Vec2 tipUp(front - bend, middle + armLength), tipDown(front - bend, middle - armLength);
        drawLine(bitmap, {front, middle}, tipUp, 5, metal);
        drawLine(bitmap, {front, middle}, tipDown, 5, metal);
        // The middle of the string goes from x = 138 at rest, almost level with the tips, back to
        // x = 68 at full pull.
        const Vec2 nock(front - 12 - 70 * pull, middle);
        drawLine(bitmap, tipUp, nock, 1.5f, string);
        drawLine(bitmap, tipDown, nock, 1.5f, string);
        // While pulling, the bolt's tail sits on the string. The factor 1.4 carries it out of the
        // picture: in the last frame the tail is at 138 + 102 * 1.4, about 281, past the width of
        // 240.
        const float tail = frame < 30 ? nock.x : nock.x + (width - nock.x) * flight * 1.4f;
        drawLine(bitmap, {tail, middle + 1}, {tail + 70, middle + 1}, 3, bolt);
        frames.add(make<Texture>(std::move(bitmap)));
        frames.last()->setName(formatText("CrossbowExplain_{0}", frame));
    }
    return frames;
}

// Plays the frames once from wherever animIndex stands, then swaps the arrows and shows the name
// tags. isAnimPlay means the run has finished, so another run needs both it and animIndex set
// back. If Explain is short, the last picture stays while the count goes on.
Routine Frax_CrossbowExplain::Co_CrossbowAnimPlay() {
    while (!isAnimPlay) {
        co_await seconds(frameTime);
        if (animIndex < Explain.size() && crossbowExplainImage) crossbowExplainImage->setSprite(Explain[animIndex]);
        ++animIndex;
        if (animIndex < frameCount) continue;
        isAnimPlay = true;
        if (bluearrow) bluearrow->hide();
        if (redarrow) redarrow->show();
        for (const Ref<Image>& tag : nametag) {
            if (tag) tag->node().show();
        }
    }
}

void Interact_BowAnim::start() {
    if (bow) {
        if (const Ref<Collider> collider = bow->get<Collider>()) collider->setEnabled(false);
    }
}

void Interact_BowAnim::Func_Enter() {
    if (bowAnim) bowAnim->show();
    // Turning off its own collider keeps the station from being chosen again while the animation
    // is up.
    if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(false);
    if (const Ref<m211001051_ElasticUIManager> manager = m211001051_ElasticUIManager::Inn()) {
        for (const Ref<Node>& each : {manager->joystick, manager->Aim, manager->crossbow}) {
            if (each) each->hide();
        }
    }
}

// The elastic objects.

int Interact_ElasticEvent::resetButton() const { return rowOf(object).reset; }

// Fades over half a second between ghostAlpha and fully opaque.
void Interact_ElasticEvent::setGhost(bool on) {
    for (const Shared<Material>& each : ghostMat) tween::fade(each, on ? ghostAlpha : 1, 0.5f);
}

void Interact_ElasticEvent::Func_Enter() { run(coEnter()); }

// The seesaw.

void Frax_Seesaw::start() {
    if (tier) tierAnim = tier->get<Animator>();
    // Only the node with this exact name tilts by itself at the start; renaming it in the scene
    // would stop that.
    if (node().name() == "SEESAW_Tuto") Func_LeftDownAni();
}

Routine Frax_Seesaw::coLeftDown() {
    if (rightSeesaw) tween::rotateLocal(rightSeesaw, leftDown, 1).ease(Ease::Linear);
    // The push on the animator comes just before the middle of the one-second tilt.
    co_await seconds(0.45f);
    if (tierAnim) tierAnim->setTrigger("Push");
}

Routine Frax_Seesaw::coLeftUp() {
    if (rightSeesaw) tween::rotateLocal(rightSeesaw, leftUp, 1).ease(Ease::Linear);
    co_await nextFrame();
    if (tierAnim) tierAnim->setTrigger("Pull");
}

Routine Frax_Seesaw::coUpAndDown() {
    Func_LeftDownAni();
    // Matches the length of the downward tilt, so the upward one does not fight it over the same
    // rotation.
    co_await seconds(1);
    Func_LeftUpAni();
}

// The tennis ball.

void Frax_TennisBall::onEnable() {
    if (!exitPos) return;
    tween::jump(node(), exitPos->position(), 0.05f, 1, 0.7f)
        .onComplete({this, [this] {
                         if (const Ref<Animator> racquet =
                                 tennisRacquet ? tennisRacquet->get<Animator>() : Ref<Animator>()) {
                             racquet->setTrigger("Push");
                         }
                     }});
}

// Brings the object into play in timed stages: camera in, then arrows and ghost after 2 seconds,
// then the press after 2 more. The icon is revealed at once, but the object is counted only in
// finish.
Routine Interact_ElasticEvent::coEnter() {
    const Ref<m211001051_ElasticUIManager> manager = m211001051_ElasticUIManager::Inn();
    if (const Ref<Node> collider = node(); collider->get<Collider>()) collider->get<Collider>()->setEnabled(false);
    if (manager) {
        if (manager->joystick) manager->joystick->hide();
        if (manager->stepButtons) manager->stepButtons->hide();
        manager->Func_InteractionColliderOnOff(false);
        manager->PlayerCamMove(zoomPos->position(), zoomPos->euler(), targetMat, 2, true);
    }
    if (const Ref<Frax_Step2UIManager> board = Frax_Step2UIManager::Inn()) {
        board->Func_NewIconDiscovery(object);
        if (board->guideUI) board->guideUI->hide();
    }
    // Equals the camera's travel time, so the arrows appear once the zoom has arrived.
    co_await seconds(2);
    for (const Ref<Node>& each : elasticArrow) each->show();
    setGhost(true);
    if (girl) girl->show();
    // The person on the seesaw rocks it once.
    if (const Ref<Frax_Seesaw> seesaw = node().get<Frax_Seesaw>()) seesaw->Func_UpandDownAni();
    co_await seconds(2);
    if (effect_notice) effect_notice->show();
    if (eventCol) {
        eventCol->show();
        // The press becomes reachable only here, 4 seconds after the choice.
        if (const Ref<Collider> collider = eventCol->get<Collider>()) collider->setEnabled(true);
    }
}

void Interact_ElasticEvent::Func_ResetEvent() {
    // Must come first: a coEnter still waiting would otherwise show the arrows and open the press
    // after they had been put away.
    stopAllRoutines();
    if (const Ref<Frax_CtrlAni> press = Frax_CtrlAni::Inn()) press->Func_StopAnim(rowOf(object).anim);
    for (const Ref<Node>& each : elasticArrow) each->hide();
    if (eventCol) {
        if (const Ref<Collider> collider = eventCol->get<Collider>()) collider->setEnabled(false);
    }
    if (effect_notice) effect_notice->hide();
    if (girl) girl->hide();
    setGhost(false);
    if (const Ref<Frax_Step2UIManager> board = Frax_Step2UIManager::Inn())
        board->Func_BtnPosition(resetButton(), false);
    const Ref<m211001051_ElasticUIManager> manager = m211001051_ElasticUIManager::Inn();
    if (!manager) return;
    manager->PlayerCamMove(Vec3::zero, Vec3::zero, targetMat, 2, false);
    // CamMove does not turn the camera on the way back, so the turn is made here, and its
    // completion calls finish when the 2-second return is over.
    tween::rotateLocal(manager->playerCam, Vec3::zero, 2).onComplete({this, [this] { finish(); }});
}

// The order matters. markFound runs before the colliders come back, so this object stays off, and
// before the guide's test, so the sixth find leaves the guide hidden. Func_QuizProgress runs last
// because on the sixth find it must close the choices just reopened. The manager was checked by
// Func_ResetEvent.
void Interact_ElasticEvent::finish() {
    const Ref<m211001051_ElasticUIManager> manager = m211001051_ElasticUIManager::Inn();
    if (manager->joystick) manager->joystick->show();
    if (manager->stepButtons) manager->stepButtons->show();
    manager->markFound(object);
    manager->Func_NewTouchGuide(true);
    if (const Ref<m211001051_Step3UIManager> rooms = m211001051_Step3UIManager::Inn()) rooms->Func_QuizColCtrl(true);
    if (const Ref<Frax_Step2UIManager> board = Frax_Step2UIManager::Inn()) {
        if (board->guideUI && manager->clearIndex < 6) board->guideUI->show();
    }
    manager->Func_QuizProgress();
}

void Interact_PlayAnim::Func_EveGaugeEvent() {
    // Gives the press its own circle time; Func_AnimCtrlOff changes it to 1.5 when the push ends.
    if (const Ref<VRCircle> circle = VRCircle::Inn()) circle->totalTime = 3;
    if (const Ref<Frax_CtrlAni> press = Frax_CtrlAni::Inn()) press->Func_AnimCtrlOn(objectNum);
    if (const Ref<Frax_Step2UIManager> board = Frax_Step2UIManager::Inn()) board->Func_BtnPosition(resetIndex, true);
}

// The press.

List<Ref<Node>> Frax_CtrlAni::arrowsOf(int index) const {
    if (index < 0 || index >= AnimObj.size() || !AnimObj[index]) return {};
    for (const Ref<Interact_ElasticEvent>& each : findComponents<Interact_ElasticEvent>(Inactive::Include)) {
        if (rowOf(each->object).anim == index) return each->elasticArrow;
    }
    return {};
}

void Frax_CtrlAni::Func_ObjTrueOrFalse(int index, bool bol) {
    for (const Ref<Node>& each : arrowsOf(index)) each->setActive(bol);
}

// Begins or resumes a push. The Start trigger fires once, and the index that came with it stays in
// pressed until Func_StopAnim, so letting go and pushing again continues the same object. Calls
// during a push are ignored.
void Frax_CtrlAni::Func_AnimCtrlOn(int index) {
    if (isPush) return;
    if (index < 0 || index >= AnimObj.size() || !AnimObj[index]) {
        logWarning("Press: no animator for object {0}", index);
        return;
    }
    if (!isStart) {
        AnimObj[index]->setTrigger("Start");
        isStart = true;
        if (pressed < 0) {
            pressed = index;
            isAnimCtrl = true;
        }
    }
    isPush = true;
}

// Ends the push but not the press: pressed and isAnimCtrl stay set, so physicsStep lets the
// animation run back.
void Frax_CtrlAni::Func_AnimCtrlOff(int) {
    if (!isPush) return;
    if (const Ref<VRCircle> circle = VRCircle::Inn()) circle->totalTime = 1.5f;
    isPush = false;
}

// Ties the animation to the gaze: while pushing, progress equals the circle's fill; otherwise, or
// without a circle, it drops by fillAmountTime per physics step down to 0.
void Frax_CtrlAni::physicsStep() {
    if (!isAnimCtrl || pressed < 0 || pressed >= AnimObj.size()) return;
    const Ref<VRCircle> circle = VRCircle::Inn();
    if (isPush && circle) {
        fillAmount = circle->fill();
    } else {
        fillAmount = std::max(0.0f, fillAmount - fillAmountTime);
    }
    // Animation 4 shows its arrows only past the halfway point, the others almost at once. At a
    // fill of 0.3, animation 1 has its arrows and animation 4 does not.
    const float threshold = pressed == 4 ? 0.5f : 0.01f;
    Func_ObjTrueOrFalse(pressed, fillAmount > threshold);
    if (const Ref<Animator> animator = AnimObj[pressed]) {
        // With its speed at 0 the animator does not advance by itself, so the pose depends on
        // fillAmount alone and can run backwards.
        animator->speed = 0;
        animator->playAt("Anim_0", fillAmount);
    }
}

// Clears the shared press state even when the index fits no animator or button, so the next object
// can start afresh. Without pressed back at -1, Func_AnimCtrlOn would not take over a new index.
void Frax_CtrlAni::Func_StopAnim(int index) {
    isAnimCtrl = false;
    pressed = -1;
    fillAmount = 0;
    if (index >= 0 && index < btnImg.size() && btnImg[index]) btnImg[index]->setLocalEuler(Vec3::zero);
    isPush = false;
    if (index >= 0 && index < AnimObj.size() && AnimObj[index]) {
        // Withdraws a Start that has not been consumed yet, so it cannot restart the animation
        // after the stop.
        AnimObj[index]->resetTrigger("Start");
        AnimObj[index]->setTrigger("Stop");
        AnimObj[index]->playAt("Anim_0", 0);
    }
    isStart = false;
}

}  // namespace vq::app::m211001051

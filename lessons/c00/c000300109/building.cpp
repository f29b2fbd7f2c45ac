/*
 * Holds the managers shared by a lesson's scenes and the scripts of its index, gaze, video and
 * summary parts. Choices arrive by two routes, pointer presses kept in Touch_Manager::Target and
 * gaze dwell in Frax_RaycastHit, and both end in Game_Manager::IsClick, which Click_Tick waits on.
 * Scenes hand state on through manager flags: a back press and the need for the settings window
 * are noted before a load, then read and reset by Frax_Index::start. Sounds go through
 * Sound_Manager::In, which makes a manager when none is found.
 */
#include "lessons/c00/c000300109/scenario.h"

#include "common/ar/runtime_controllers.h"
#include "engine/media/narration.h"

namespace vq::app::c000300109 {

bool inVR() { return Scenes::activeName() == viewerScene; }
bool inTabletScene() { return Scenes::activeName() == tabletScene; }

// Decides where Escape is handled by Game_Manager::update, so a scene added to the lesson must be
// listed here as well.
bool isLessonScene(const String& name) {
    for (const char* scene : {indexScene, tabletScene, viewerScene, "Video", "Outtro_Lab"}) {
        if (name == scene) return true;
    }
    return false;
}

// The first match in root order wins, with a root tested before its descendants, so a repeated
// name gives the earliest one. Returns an empty reference when nothing matches.
Ref<Node> findAnywhere(const String& name) {
    for (const Ref<Node>& root : Scenes::roots()) {
        if (root->name() == name) return root;
        if (const Ref<Node> found = root->findDescendant(name)) return found;
    }
    return {};
}

// --- Sound ---

Ref<Sound_Manager> Sound_Manager::In() {
    // Tries the registered manager first, then a search, and creates a new one last, so callers
    // can use the result without a check.
    if (registered_ && singleton::isInReach(*registered_)) return registered_;
    if (const Ref<Sound_Manager> found = findComponent<Sound_Manager>(); found && singleton::isInReach(*found))
        return found;
    return Node::create("Sound_Manager")->add<Sound_Manager>();
}

void Sound_Manager::wake() {
    // A duplicate destroys its node and leaves before it registers or adds sources, so the manager
    // already in use keeps its sounds. One that is no longer in reach is replaced.
    if (registered_ && singleton::isInReach(*registered_) && &*registered_ != this) return node().destroy();
    registered_ = this;
    node().keepAcrossScenes();
    // Each field gets a source of its own, so stopping or fading one kind of sound leaves the
    // others alone.
    for (Ref<AudioSource>* source :
         {&BGM_Audio, &Voice_Audio, &Water_Audio, &EffectSound, &WalkSound, &BGMSound, &EscalatorSound})
        *source = node().add<AudioSource>();
}

void Sound_Manager::start() { Voice_Audio->volume = 0.4f; }

void Sound_Manager::refreshQuality() { Quality = vq::Quality::level() == 5 ? "High" : "Low"; }

// A missing key gives a warning and an empty clip, and callers treat that as silence, not as an
// error.
Shared<AudioClip> Sound_Manager::clipOf(const String& key) {
    Shared<AudioClip> clip = Assets::find<AudioClip>(key);
    if (!clip) logWarning("No sound \"{0}\"", key);
    return clip;
}

// Looks the key up in lower case: "Button" is searched as "button", while "04-03-01" stays as it
// is. PlayNew takes its key unchanged. One-shots overlap, so a new line does not cut off the last.
void Sound_Manager::Play(String _name) {
    if (const Shared<AudioClip> clip = clipOf(toLower(_name))) Voice_Audio->playOneShot(clip);
}

void Sound_Manager::PlayNew(String _name) {
    if (const Shared<AudioClip> clip = clipOf(_name)) Voice_Audio->playOneShot(clip);
}

void Sound_Manager::PlayWater(String _name) {
    if (const Shared<AudioClip> clip = clipOf(_name)) {
        Water_Audio->playOneShot(clip);
        // Remembers the clip last started on the water source; a missing key leaves the earlier
        // one.
        Water_AudioClip = clip;
    }
}

void Sound_Manager::loopOn(Ref<AudioSource> source, const String& key, float start) {
    const Shared<AudioClip> clip = clipOf(key);
    if (!clip) return;
    source->setClip(clip);
    // A fade still running on this source would go on changing the volume, so it is ended before
    // the volume is set.
    tween::kill(source);
    source->volume = 0.1f;
    source->loop = true;
    source->play();
    // The start position is applied after play, in seconds into the clip.
    source->setTime(start);
}

void Sound_Manager::BGM(String _name, float start) { loopOn(BGM_Audio, _name, start); }

// More than a test: a clip that is found is also put on the voice source, though not played. A
// missing one leaves the source as it was.
bool Sound_Manager::isVoice(String _name) {
    const Shared<AudioClip> clip = clipOf(_name);
    if (clip) Voice_Audio->setClip(clip);
    return bool(clip);
}

void Sound_Manager::WalkingStop() { WalkSound->stop(); }
void Sound_Manager::EscalatorSoundStop() { EscalatorSound->stop(); }

void Sound_Manager::BGMSoundStop() {
    logInfo("BGM_SOUND_STOP");
    BGMSound->stop();
}

void Sound_Manager::BGM_Stop() {
    logInfo("BGM_STOP!!!!!");
    BGM_Audio->stop();
}

void Sound_Manager::BGM_Play() { BGM_Audio->play(); }
void Sound_Manager::Audio_Stop() { Voice_Audio->stop(); }

// Silences music and voice together; the water, walking and escalator sources play on.
void Sound_Manager::Stop() {
    BGM_Audio->stop();
    Voice_Audio->stop();
}

void Sound_Manager::Fade_BGM(float _volume, float _duration) {
    logInfo("BGM_FADE!!!!!");
    // Changes the volume alone: a fade to 0 leaves the source playing silently until BGM_Stop.
    tween::field(BGM_Audio, "volume", _volume, _duration);
}

void Sound_Manager::Set_Volume(String _type, float _volume) {
    if (_type == "BGM") BGM_Audio->volume = _volume;
    if (_type == "Voice") Voice_Audio->volume = _volume;
}

// Makes a clip for text that has no recording and gives it a length worked out from the text, so
// that it occupies the voice source for a fitting time.
void Sound_Manager::Voice(String _text) {
    const Shared<AudioClip> spoken = make<AudioClip>();
    spoken->text = _text;
    spoken->setLength(narrationLength(_text));
    Voice_Audio->playOneShot(spoken);
}

void play(const String& key) { Sound_Manager::In()->Play(key); }

// --- Game manager ---

Routine Game_Manager::Set_XR(bool _isOn) {
    Stereo::loadDevice(_isOn ? "Calder" : "None");
    // One frame passes between loading the device and switching stereo on or off, so the order of
    // these steps matters.
    co_await nextFrame();
    Stereo::setEnabled(_isOn);
}

Routine Game_Manager::Click_Tick(Ref<Node> ClickedObject, Callback<> ClickedEvent) {
    // The name is copied before the first wait, so the loop no longer needs the object. Matching
    // by name also means that another object of the same name counts as a click.
    const String name = ClickedObject->name();
    IsClick = false;
    co_await nextFrame();
    for (;;) {
        // The flag may come from the touch test below, one frame earlier, or from Frax_RaycastHit,
        // which sets it without comparing names. It is cleared before the callback, so a new wait
        // started there does not see the old click.
        if (IsClick) {
            IsClick = false;
            ClickedEvent();
            co_return;
        }
        const Ref<Touch_Manager> touch = Touch_Manager::Instance();
        if (touch->Target && touch->Target->name() == name) IsClick = true;
        co_await nextFrame();
    }
}

void whenClicked(Component& host, Ref<Node> object, Callback<> then) {
    // The routine runs on the host and not on the game manager, which ties the wait to the
    // component that asked for it.
    host.run(Game_Manager::Instance()->Click_Tick(object, then));
}

void setTracking(bool on) {
    if (const Ref<Camera> camera = Camera::main()) {
        if (const Ref<XRRotate> rotate = camera->node().get<XRRotate>()) rotate->SetTracking(on);
    }
}

void Game_Manager::EnableJoystick() {
    if (!Gyroscope::isSupported()) {
        if (const Ref<Escalator_Manager> escalator = Escalator_Manager::find(); escalator && escalator->_Touchpad) {
            const Ref<Node> pad = escalator->_Touchpad->parent();
            // Toggles the pad's parent, so on a device without a gyroscope a second call undoes
            // the first. Tracking is switched on in either case.
            if (pad) pad->setActive(!pad->active());
        }
    }
    setTracking(true);
}

void Game_Manager::Wait_Function(float _wait, Callback<> _func) {
    // The callback sits in a single field and is read when the time is up, so one wait at a time
    // can be pending.
    WaitFunc = _func;
    run(waitThenCall(_wait));
}

Routine Game_Manager::waitThenCall(float wait) {
    co_await seconds(wait);
    WaitFunc();
}

void Game_Manager::update() {
    // Only in the lesson's own scenes: a manager that followed the pupil out leaves the catalogue's key alone.
    const String scene = Scenes::activeName();
    if (!Input::keyDown(Key::Escape) || Scenes::isBusy() || !isLessonScene(scene)) return;
    if (const auto controller = CalderController::Instance()) controller->SetVR(false);
    if (scene != indexScene) {
        // Cleared before the load, because Frax_Index::start reads it to decide whether the
        // settings window opens.
        isNeedSetting = false;
        return Scenes::load(indexScene);
    }
    // From the index Escape leaves the lesson: the main scene loads in the background, and the
    // objects owned by the running lesson are destroyed here.
    Scenes::loadInBackground("Main");
    for (const Ref<Node>& object : findAllNodes()) {
        if (RunningLesson::owns(*object)) object->destroy();
    }
}

// --- Touch ---

List<RayHit> Touch_Manager::hitsUnderPointer() const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return {};
    // Hits further than 100 units from the camera are not considered, and without a main camera
    // the list is empty.
    return Physics::raycastAll(camera->screenRay(Input::mousePosition()), 100);
}

Ref<Node> Touch_Manager::GetTouchedObject() const {
    Ref<Node> touched;
    const String plane = Plane ? Plane->name() : String();
    for (const RayHit& hit : hitsUnderPointer()) {
        const Ref<Node> parent = hit.node->parent();
        if (hit.node->name() == plane || !parent) continue;
        if (parent->name() == "ElevatorCollider" || parent->name() == "WaningMachineCollider") continue;
        // Keeps overwriting, so the last acceptable hit in the list is returned. The floor plane,
        // nodes without a parent and children of the two named colliders are passed over.
        touched = hit.node;
    }
    return touched;
}

Ref<Node> Touch_Manager::GetTouchedObject2D() const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return {};
    const Vec3 point = camera->screenToWorld(Vec3(Input::mousePosition(), camera->nearClip));
    // A ray with no direction and no length tests the single point under the pointer.
    const RayHit2D hit = Physics2D::raycast(Vec2(point.x, point.y), Vec2(), 0);
    return hit ? hit.node : Ref<Node>();
}

void Touch_Manager::update() {
    const String plane = Plane ? Plane->name() : String();
    // Runs every frame, pressed or not, so TouchPosition follows the pointer over the plane and
    // keeps its last value when the pointer leaves it.
    for (const RayHit& hit : hitsUnderPointer()) {
        if (hit.node->name() == plane) TouchPosition = hit.point;
    }
    if (Input::mouseDown()) {
        IsDown = true;
        // Chosen once per press and held until release, which gives Click_Tick's polling time to
        // see it. A 3D hit takes precedence over a 2D one.
        Target = GetTouchedObject();
        if (!Target) Target = GetTouchedObject2D();
    }
    if (Input::mouseUp()) {
        Target = {};
        IsDown = false;
    }
}

// --- Canvas ---

void Canvas_Manager::Fadeout_Screen() {
    White_Screen->node().show();
    // Starts from transparent black, so the screen darkens evenly whatever colour an earlier fade
    // left.
    White_Screen->color = Color(0, 0, 0, 0);
    tween::fade(White_Screen, 1, 0.3f);
}

void Canvas_Manager::Fadein_Screen() {
    White_Screen->node().show();
    const Ref<Node> screen = &White_Screen->node();
    // Fades from the present alpha. The node is hidden at the end so that a clear image does not
    // stay over the view, and it is checked first because it may be gone by then.
    tween::fade(White_Screen, 0, 0.3f).onComplete([screen] {
        if (screen) screen->hide();
    });
}

void Canvas_Manager::ButtonGlow(Ref<Node> Button, Shared<Texture> GlowSprite) {
    Button->get<Image>()->setSprite(GlowSprite);
}

void Canvas_Manager::BackButton() {
    // Tells Frax_Index::start that the pupil came back by the button, which keeps the settings
    // window closed.
    Sound_Manager::In()->IsBackBtnClick = true;
    Scenes::load(indexScene);
}

void infoLine(const String& text) {
    const Ref<Node> info = Canvas_Manager::Instance()->InfoText;
    // Needs a first child that carries a Text. The text is set before the line is shown, so the
    // old one does not flash up.
    info->child(0)->get<Text>()->setText(text);
    info->show();
}

void hideInfoLine() { Canvas_Manager::Instance()->InfoText->hide(); }
void fadeOut() { Canvas_Manager::Instance()->Fadeout_Screen(); }
void fadeIn() { Canvas_Manager::Instance()->Fadein_Screen(); }

// --- Index ---

Routine LoadScene::loadAfterFade(String scene_name) {
    // Waits as long as Frax_Index's own fade, read from the same node, so the scene changes when
    // the screen is dark.
    co_await seconds(node().get<Frax_Index>()->fadetime);
    Scenes::load(scene_name);
}

void Frax_Index::wake() {
    const Ref<Sound_Manager> sound = Sound_Manager::In();
    sound->BGM_Stop();
    sound->BGMSoundStop();
    run(Game_Manager::Instance()->Set_XR(false));
}

void Frax_Index::start() {
    const Ref<Sound_Manager> sound = Sound_Manager::In();
    const Ref<Game_Manager> game = Game_Manager::Instance();
    sound->refreshQuality();
    // All conditions must hold: the alert is enabled, the pupil did not come by the back button,
    // no Escape cleared isNeedSetting, and the settings node is set. Both flags are reset
    // afterwards, so each suppresses one arrival.
    if (sound->IsSettingAlertActive && !sound->IsBackBtnClick && game->isNeedSetting && Manager_Setting) {
        if (const Ref<safety_kit::Frax_Setting> setting = Manager_Setting->get<safety_kit::Frax_Setting>())
            setting->Set_SettingWindow(true);
    }
    sound->IsBackBtnClick = false;
    Func_Fade(KIND_FADE::Fade_In);
    game->isNeedSetting = true;
}

Routine Frax_Index::Co_Fade(KIND_FADE _kind, Callback<> _action) {
    const Color from = _kind == KIND_FADE::Fade_In ? Color(0, 0, 0, 1) : Color(0, 0, 0, 0);
    const Color to = _kind == KIND_FADE::Fade_In ? Color(0, 0, 0, 0) : Color(0, 0, 0, 1);
    // Advances by the share of fadetime that has passed. With a fadetime of 2 and frames of 0.1
    // seconds each step adds 0.05, so the fade takes about 20 frames.
    for (float t = 0; t < 1; t += Time::delta() / fadetime) {
        fadeImage->color = lerp(from, to, t);
        co_await endOfFrame();
    }
    // The loop ends without drawing the last step, so the exact end colour is set before the
    // callback runs.
    fadeImage->color = to;
    _action();
}

void Frax_Index::Button_Play() {
    play("Button");
    logInfo("체험하기 버튼 클릭");
    anotherButton->hide();
    modeButton->show();
    playButton->hide();
}

void Frax_Index::leaveFor(const String& scene, bool forMode) {
    // The load is requested before the fade begins, so it does not depend on the fade's callback,
    // which for a mode does no more than log.
    node().get<LoadScene>()->Load(scene);
    Func_Fade(KIND_FADE::Fade_Out, forMode ? Callback<>(this, &Frax_Index::Func_AfterFade_Mode)
                                           : Callback<>(this, &Frax_Index::Func_AfterFade));
}

void Frax_Index::Button_Think() {
    play("Button");
    logInfo("생각하기 버튼 클릭");
    leaveFor("Video", false);
}

void Frax_Index::Button_Organize() {
    play("Button");
    logInfo("정리하기 버튼 클릭");
    leaveFor("Outtro_Lab", false);
}

void Frax_Index::Button_VR() {
    // The exchange sets the flag and returns its old value, so the first click passes and later
    // ones leave before any sound or second load.
    if (std::exchange(IsVROnce, true)) return;
    play("click");
    logInfo("VR모드 버튼 클릭");
    // The mode is recorded in the sound manager and the controller before the scene is asked for,
    // so that scene finds it already set.
    Sound_Manager::In()->IsVRMode = true;
    CalderController::isVR = true;
    if (const auto controller = CalderController::Instance()) controller->SetVR(true);
    leaveFor(viewerScene, true);
}

void Frax_Index::Button_Tablet() {
    if (std::exchange(IsTabletOnce, true)) return;
    play("click");
    logInfo("Tablet모드 버튼 클릭");
    mode = KIND_MODE::Tablet;
    Sound_Manager::In()->IsVRMode = false;
    CalderController::isVR = false;
    if (const auto controller = CalderController::Instance()) controller->SetVR(false);
    leaveFor(tabletScene, true);
}

void Frax_Index::Func_AfterFade_Mode() {
    logInfo("Fade End");
    logInfo("모드 : {0}", mode == KIND_MODE::VR ? "VR" : "Tablet");
}

void Frax_LearnCardboard::CallVR() {
    play("Button");
    Frax_Index::Instance()->Main->hide();
    Set_Anim();
}

void Frax_LearnCardboard::Set_Anim() {
    background->show();
    for (const Ref<Node>& each : node().children()) each->show();
    // Must follow the loop: showing every child could bring the second text back. learnText needs
    // two entries.
    learnText[1]->hide();
    learnText[0]->show();
}

void Frax_LearnCardboard::Next_Text() {
    play("click");
    // Read before either text changes, so exactly one of the two is shown after each click.
    const bool first = learnText[0]->active();
    learnText[first ? 1 : 0]->show();
    learnText[first ? 0 : 1]->hide();
}

void Frax_LearnTablet::CallTablet() {
    play("Button");
    Frax_Index::Instance()->Main->hide();
    Set_Anim();
}

void Frax_LearnTablet::Set_Anim() {
    background->show();
    for (const Ref<Node>& each : node().children()) each->show();
}

// Loads no scene; it clears the learning view by hiding the content's children and the background.
void Frax_EndLearn::Load_NextScene() {
    for (const Ref<Node>& each : contentTrans->children()) each->hide();
    background->hide();
}

// --- Gaze ---

void rearm(Ref<Node> object) {
    // A trigger fires once and then ignores the gaze while IsActive is set. Clearing it here
    // allows another choice.
    if (const Ref<VIZO_Interaction> trigger = object->get<VIZO_Interaction>()) trigger->IsActive = false;
}

// Casts a ray from the middle of the view and fills the circle while the gaze rests on a trigger.
// A full circle makes the choice: the trigger is marked, the click flag set, then the button and
// the message are raised. Looking away or losing the trigger switches the circle off.
void Frax_RaycastHit::update() {
    const Ref<Camera> camera = Camera::main();
    const Ref<VRCircle> circle = VRCircle::Inn();
    if (!camera || !circle) return;
    hit = Physics::raycast(camera->viewportRay(Vec2(0.5f, 0.5f)), float(distanceOfRay));
    const Ref<VIZO_Interaction> trigger = hit ? hit.node->get<VIZO_Interaction>() : Ref<VIZO_Interaction>();
    // A trigger that came under a still gaze waits for the view to move onto it.
    const bool mayDwell = bool(onset_.rest(trigger ? hit.node : Ref<Node>()));
    if (hit) circle->Set_Dist((hit.point - camera->node().position()).length());
    if (!trigger) return circle->Func_VIZOOff();
    // While IsVizoStatus is set no trigger can be chosen; Interaction::Func_NextChapter lifts
    // that.
    if (circle->IsVizoStatus || trigger->IsActive) return;
    if (!mayDwell) return circle->Func_VIZOOff();
    if (!circle->isFull()) return circle->Func_VIZOOn();
    // Marked before the handlers below run, so one of them can call rearm on this object and have
    // it last.
    trigger->IsActive = true;
    logInfo("{0}", hit.node->name());
    GazeOnset::chose(*hit.node);
    onset_.reset();
    circle->Func_VIZOOff();
    Game_Manager::Instance()->IsClick = true;
    if (const Ref<Button> button = hit.node->get<Button>()) button->onClick.raise();
    if (trigger->ToObject && !trigger->_Message.empty()) trigger->ToObject->send(trigger->_Message);
}

void Interaction::Func_NextChapter() {
    if (const Ref<VRCircle> circle = VRCircle::Inn()) circle->IsVizoStatus = false;
}

// --- Video scene ---

void IntroVideo::start() {
    // True here means that the video is running and the next tap will pause it.
    isPause = true;
    Intro = node().get<VideoPlayer>();
    Intro->ended += {this, [this](Ref<VideoPlayer>) { EndEvent(); }};
    Intro->play();
}

void IntroVideo::EndEvent() { EndVideoAlert->show(); }

void IntroVideo::Replay() {
    EndVideoAlert->hide();
    // Rewinds before playing. isPause needs no change: the video was running when it ended, and
    // taps are ignored while the alert is up.
    Intro->setTime(0);
    Intro->play();
}

void IntroVideo::icon(Ref<Node> which) {
    const Ref<Image> image = which->get<Image>();
    // The previous run left the icon transparent and enlarged, so colour and scale are reset
    // before it is shown again.
    image->color = Color(1, 1, 1, 1);
    which->setLocalScale(Vec3(0, 0, 0));
    which->show();
    tween::scale(which, 0.7f, 1);
    tween::fade(image, 0, 1).onComplete([which] {
        if (which) which->hide();
    });
}

void IntroVideo::update() {
    // Reacts on release, and not while the end alert is visible, so choosing there does not toggle
    // the video.
    if (!Input::mouseUp() || EndVideoAlert->activeInHierarchy()) return;
    if (isPause) {
        background->show();
        icon(pauseButton);
        Intro->pause();
    } else {
        background->hide();
        icon(rePlayButton);
        Intro->play();
    }
    isPause = !isPause;
}

void IntroUI_Manager::ReplayVideo() {
    play("Button");
    Scenes::load("Video");
}

void IntroUI_Manager::ExitVideo() {
    play("Button");
    Scenes::load(indexScene);
}

void IntroUI_Manager::BtnClick() {
    play("Button");
    logInfo("null");
}

void TouchStick::update() {
    if (Input::mouseUp()) return node().setPosition(Init_Pos);
    if (!Input::mouseHeld() || !_Camera) return;
    const Vec3 depth = _Camera->worldToScreen(Init_Pos);
    // The resting point's screen depth is reused, so the pointer maps onto the stick's own plane.
    const Vec3 point = _Camera->screenToWorld(Vec3(Input::mousePosition(), depth.z));
    // Outside the radius the stick keeps its last place instead of sliding along the edge. With a
    // Radius of 1, an offset of (0.6, 0.6) is about 0.85 and moves it, while (0.8, 0.8) is about
    // 1.13 and is ignored.
    if (Vec2(point.x - Init_Pos.x, point.y - Init_Pos.y).length() < Radius) node().setPosition(point);
}

// --- Summary ---

void TheoremUI_Manager::wake() {
    fadeIn();
    // The panels are taken by position, so the first four children must keep this order in the
    // scene.
    MUF = node().child(0);
    Suf = node().child(1);
    LargeMartInstructions = node().child(2);
    FindAllChildren = node().child(3);
    for (const Ref<Node>& panel : {MUF, Suf, LargeMartInstructions, FindAllChildren}) panel->hide();
}

// Counted from its start, the panels appear at 3, 13 and 20 seconds, each with its line. The last
// one stays until StartBtn.
Routine TheoremUI_Manager::present() {
    co_await seconds(3);
    play("04-03-01");
    MUF->show();
    // Runs beside this routine, so the photos do not delay the panels. The first comes 3.5 seconds
    // after the panel and the others follow a second apart.
    run(InOrderPhoto());
    co_await seconds(10);
    play("04-03-02");
    MUF->hide();
    Suf->show();
    co_await seconds(7);
    play("04-03-03");
    Suf->hide();
    LargeMartInstructions->show();
}

Routine TheoremUI_Manager::InOrderPhoto() {
    co_await seconds(3.5f);
    for (const Ref<Node>& photo : Photo) {
        photo->show();
        co_await seconds(1);
    }
}

void TheoremUI_Manager::StartBtn() {
    if (const Ref<Node> guide = findNode("Mri")) guide->hide();
    LargeMartInstructions->hide();
    FindAllChildren->show();
}

void TheoremUI_Manager::Restart() {
    fadeOut();
    play("Button");
    Scenes::load("Outtro_Lab");
}

void TheoremUI_Manager::Exit() {
    fadeOut();
    play("Button");
    if (const auto controller = CalderController::Instance()) controller->SetVR(false);
    Scenes::load(indexScene);
}

void TheoremUI_Manager::BackButton() {
    Sound_Manager::In()->IsBackBtnClick = true;
    Scenes::load(indexScene);
}

void Child::Click() {
    // A figure counts once; further clicks change neither the text nor the tally.
    if (IsClicked) return;
    const Ref<Node> bar = findAnywhere("Textbar");
    bar->show();
    bar->get<CanvasGroup>()->setAlpha(1);
    bar->child(0)->getInChildren<Text>(Inactive::Include)->setText(Content);
    node().find("O")->show();
    // Cuts off the previous figure's line before the new one starts, and stops the music as well.
    Sound_Manager::In()->Stop();
    static const Map<String, String> keys{{"Child1", "04-03-09"}, {"Child2", "04-03-04"}, {"Child3", "04-03-07"},
                                          {"Child4", "04-03-10"}, {"Child5", "04-03-06"}, {"Child6", "04-03-05"},
                                          {"Child7", "04-03-08"}};
    // A name outside the table plays no line but still counts as found.
    if (keys.contains(Name)) play(keys[Name]);
    // Must be set before ClickGlobal, which counts the flags and would otherwise miss this figure.
    IsClicked = true;
    FindAllChildren::Instance()->ClickGlobal();
}

void FindAllChildren::wake() {
    // Sized by the figures the activity holds.
    Length = node().childCount();
    childs = node().children();
}

void FindAllChildren::ClickGlobal() {
    play("Quiz_Correct");
    // Recounts every figure on each click. Six found gives 6, which is not above 6, so the tally
    // returns to 0 for the next count; seven gives 7 and completes the activity.
    for (int i = 0; i < Length; ++i) {
        const Ref<Child> child = childs[i]->get<Child>();
        if (child && child->IsClicked) ++AllClickCount;
    }
    if (AllClickCount > 6) {
        run(complete());
    } else {
        AllClickCount = 0;
    }
}

// Leaves the last answer readable for three seconds, clears the text bar and image, and shows the
// completion panel a second later.
Routine FindAllChildren::complete() {
    co_await seconds(3);
    if (const Ref<Node> bar = findAnywhere("Textbar")) bar->hide();
    if (const Ref<Node> image = TheoremUI_Manager::Instance()->Image) image->hide();
    co_await seconds(1);
    FindAllChildComp->show();
}

}  // namespace vq::app::c000300109

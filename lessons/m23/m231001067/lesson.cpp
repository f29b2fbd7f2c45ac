/*
 * Runs a classroom experiment: the same material goes on both pans of a balance, the left one is
 * burnt under a glass, and the learner predicts and checks the masses. A state machine drives it,
 * with states that set up buttons, texts and timed narration on entry. One pass goes through
 * material choice, zoom, fire, first question, zoom again, second question and result; after the
 * third pass the summary page opens. GameMain carries the answers and the pass count between
 * states, Balancer relays commands to the two pans, and UI_Canvas holds the panels the states
 * share.
 */
#include "lessons/m23/m231001067/lesson.h"

namespace vq::app::m231001067 {

namespace {

using Bind = grade3_kit::ButtonClickSoundExtension;
using Sound = grade3_kit::SoundManager;
using grade3_kit::TimerStream;

void play(const String& clipName) { Sound::Play(clipName); }
void clickSound() { play(Bind::ButtonClickSoundClipName); }

// Gives an empty reference for a null node, so an optional lookup can be passed straight in;
// callers that need the button use buttonAt, which reports a missing node.
Ref<Button> buttonOf(const Ref<Node>& node) { return node ? node->get<Button>() : Ref<Button>(); }
/// The button at `path` below the panel; its last name may lie deeper, as in a row of buttons.
Ref<Button> buttonAt(const Ref<Node>& panel, StringView path) {
    // Only the part before the last slash is an exact path. "Img_BG/Btn_Next" finds "Img_BG"
    // first, then looks for "Btn_Next" at any depth below it. Without a slash, rfind gives npos,
    // and npos + 1 wraps to 0, so the whole path becomes the name to search for.
    const size_t slash = path.rfind('/');
    const Ref<Node> within = slash == StringView::npos ? panel : panel->find(path.substr(0, slash));
    const Ref<Node> found = within ? within->findDescendant(path.substr(slash + 1)) : Ref<Node>();
    if (!found) fail(formatText("{0} has no {1}", panel->name(), path));
    return found->get<Button>();
}

bool contains(const String& text, StringView part) { return text.find(part) != String::npos; }

void changeState(States state) { GameMain::Instance()->StateMachine()->ChangeState(state); }

Ref<Balancer> balance() { return Balancer::Instance(); }
Ref<UI_Canvas> canvas() { return UI_Canvas::Instance(); }

// Local position the balance is moved to for a close look. ZoomState and ResultState both use it,
// so changing it alters the view in both.
constexpr Vec3 zoomPosition{0.001f, -0.472f, -0.045f};

}  // namespace

// The burning materials

void BurnAni::wake() {
    // The starting values are read from the shared material, so InitShader and burn can return to
    // them however far an earlier burn has moved this renderer's own material. A material without
    // "_Fire_Sil" leaves the rim fields as they were, which burn uses to recognise it.
    _aniValue = 0;
    const Shared<Material> shared = _shader->sharedMaterial();
    _shader->material()->setFloat("_Ani", 0);
    if (shared && shared->has("_Fire_Sil")) {
        _defaultFireSil = _fireSil = shared->getFloat("_Fire_Sil");
        _defaultFireSil2 = _fireSil2 = shared->getFloat("_Fire_sil2");
    }
}

void BurnAni::InitShader() {
    const Shared<Material> material = _shader->material();
    material->setFloat("_Ani", 0);
    material->setFloat("_Fire_Sil", _defaultFireSil);
    material->setFloat("_Fire_sil2", _defaultFireSil2);
}

void BurnAni::StartBurn() {
    // A wood piece that is not active in the hierarchy is skipped, so FireWood can call this on
    // its whole list.
    if (node().activeInHierarchy()) run(burn());
}

void BurnAni::Update() {
    if (Input::keyDown(Key::Digit1)) StartBurn();
}

// Drives "_Ani" from 0 to 0.5 with a step per frame rather than per second, so the length depends
// on the frame rate. The steps give about 150 frames up to 0.3, 100 more up to 0.4 and some 670
// for the last tenth, where the rim values also grow.
Routine BurnAni::burn() {
    _aniValue = 0;
    // Must be read before the next two lines overwrite _fireSil, because -1 is the mark for a
    // material that has no rim values.
    const bool hasRim = _fireSil != -1;
    _fireSil = _defaultFireSil;
    _fireSil2 = _defaultFireSil2;
    while (_aniValue < 0.5f) {
        co_await endOfFrame();
        if (_aniValue < 0.3f) {
            _aniValue += 0.002f;
        } else if (_aniValue < 0.4f) {
            _aniValue += 0.001f;
        } else {
            _aniValue += 0.00015f;
            if (hasRim) {
                // The rim grows only in the slow last phase. Starting from 0 it would need 200
                // frames at 0.005 each to reach 1, well before the phase ends, hence the cap at 1
                // below.
                _fireSil += 0.005f;
                _fireSil2 += 0.005f;
            }
        }
        const Shared<Material> material = _shader->material();
        material->setFloat("_Ani", _aniValue);
        if (hasRim) {
            _fireSil = std::min(_fireSil, 1.0f);
            _fireSil2 = std::min(_fireSil2, 1.0f);
            material->setFloat("_Fire_Sil", _fireSil);
            material->setFloat("_Fire_sil2", _fireSil2);
        }
    }
}

void BurnSteelAni::InitShader() { _shader->material()->setFloat("_Ani", 0); }

void BurnSteelAni::StartBurn() { run(burn()); }

void BurnSteelAni::Update() {
    if (Input::keyDown(Key::Digit1)) StartBurn();
}

// Same idea as the wood burn with larger steps and no rim: about 75 frames to 0.3, 50 to 0.4 and
// 200 to pass 0.6. The value is written after each step, so the last one lands just above 0.6.
Routine BurnSteelAni::burn() {
    _aniValue = 0;
    while (_aniValue <= 0.6f) {
        co_await endOfFrame();
        _aniValue += _aniValue < 0.3f ? 0.004f : _aniValue < 0.4f ? 0.002f : 0.001f;
        _shader->material()->setFloat("_Ani", _aniValue);
    }
}

// The effect node is shown first, then each wood piece starts its own burn routine, so all pieces
// advance side by side frame by frame.
void FireWood::StartBurn() {
    fireEffect->show();
    for (const Ref<BurnAni>& wood : woodList) wood->StartBurn();
}

void FlamingMaterial::OffFire() {
    // Stops the particles but leaves the effect node shown. An effect without a Particles
    // component is left as it is.
    if (const auto flame = fireEffect->get<Particles>()) flame->stop();
}

void FireWood::InitObject() {
    for (const Ref<BurnAni>& wood : woodList) wood->InitShader();
}

void FireAlcohol::StartBurn() {
    fireEffect->show();
    const Vec3 scale = alcohol->localScale();
    // Only the z scale shrinks, to 0.8, which lowers the liquid while its width stays the same. x
    // and y are read from the current scale so that the tween does not disturb them.
    tween::scale(alcohol, Vec3(scale.x, scale.y, 0.8f), 10);
    // OffFire only stops the particles and keeps the node shown, so showing the node again is not
    // enough to relight a flame that was put out; it has to be played explicitly.
    if (const auto flame = fireEffect->get<Particles>()) flame->play();
}

// Undoes the shrinking done by StartBurn by returning all three axes to 1.
void FireAlcohol::InitObject() { alcohol->setLocalScale(Vec3(1, 1, 1)); }

void FireSteelWool::StartBurn() {
    for (const Ref<BurnSteelAni>& strand : steelList) {
        // BurnSteelAni::StartBurn has no active check of its own, unlike the wood version, so it
        // is made here for the strands. The main steel object below is started without it.
        if (strand->node().activeInHierarchy()) strand->StartBurn();
    }
    steel->StartBurn();
}

void FireSteelWool::InitObject() {
    for (const Ref<BurnSteelAni>& strand : steelList) strand->InitShader();
    steel->InitShader();
}

// The vessel

void BottleGlass::wake() {
    // May be empty when the node has no click component; EnableSelect checks for that before using
    // it.
    _onSelect = node().get<click>();
    isGlowEffect = false;
}

void BottleGlass::start() {
    // This is the bottle's own record. The plate keeps a separate _curGlassState, and that is the
    // one Balancer and SetMaterialState read.
    state = GlassState::GlassClose;
    EnableSelect(false);
    InitShader();
}

// Gives an empty result when there is no cap object or it has no renderer, so each caller tests it
// before touching the colour.
Shared<Material> BottleGlass::capMaterial() const {
    const Ref<Renderer> renderer = capObject ? capObject->get<Renderer>() : Ref<Renderer>();
    return renderer ? renderer->material() : Shared<Material>();
}

void BottleGlass::OpenCap() {
    // isAct is set while the cap is turning and cleared at the end of turn. A request that arrives
    // in between is dropped, so two turns never run on the cap together.
    if (isAct) return;
    isAct = true;
    state = GlassState::GlassOpen;
    RotateCap(120);
}

void BottleGlass::CloseCap() {
    if (isAct) return;
    isAct = true;
    state = GlassState::GlassClose;
    RotateCap(-120);
    // The glow must be off before the colour is put back, otherwise the next update would paint
    // the pulse over it again.
    isGlowEffect = false;
    if (const auto material = capMaterial()) material->setColor(originColor);
}

void BottleGlass::RotateCap(float angle) {
    // Starts the running angle from the cap's present tilt away from no rotation, so _curAngle
    // follows the real position rather than counting from zero on each turn.
    _curAngle = angleBetween(Quat(), cap->localRotation());
    run(turn(angle));
}

// Counts the requested angle down to zero in steps of 3 degrees a frame. A request of 120 takes 40
// frames and turns the cap by -3 each time; -120 turns it back by +3. Requests should be multiples
// of 3, since the loop ends only when less than 0.1 is left.
Routine BottleGlass::turn(float angle) {
    while (std::abs(angle) >= 0.1f) {
        const float step = angle < 0 ? 3.0f : -3.0f;
        angle += step;
        _curAngle += step;
        cap->rotate(Vec3(0, 1, 0), step, Space::Own);
        co_await nextFrame();
    }
    // Frees the cap for the next request; OpenCap and CloseCap both ignore calls until this runs.
    isAct = false;
}

// Clears the fog and takes the cap's present colour as the one CloseCap will restore. It has to
// run while the cap is not pulsing, or a shade of the glow would be stored as the normal colour.
void BottleGlass::InitShader() {
    fog_ = 0;
    _shader->material()->setFloat("_Metallic", 0);
    if (const auto material = capMaterial()) originColor = material->color();
}

void BottleGlass::StartGlow() {
    isGlowEffect = true;
    logInfo("StartGlowStartGlowStartGlowStartGlowStartGlowStartGlow : {0}", isGlowEffect);
}

void BottleGlass::EnableSelect(bool isEnabled) {
    if (_onSelect) _onSelect->setEnabled(isEnabled);
}

void BottleGlass::StartBurn() { run(fogging()); }

// Raises the fog from 0.0016 to 0.1, one step per frame: quick to 0.04, slower to 0.05, slowest to
// 0.08, then faster again. That is roughly 130 frames in all. fog_ mirrors the value sent to
// "_Metallic".
Routine BottleGlass::fogging() {
    float value = 0.0016f;
    for (;;) {
        fog_ = value;
        _shader->material()->setFloat("_Metallic", value);
        // The test comes after the write, so the value that reaches 0.1 is still shown before the
        // loop ends.
        if (value >= 0.1f) break;
        co_await endOfFrame();
        value += value < 0.04f ? 0.0016f : value < 0.05f ? 0.0008f : value < 0.08f ? 0.0004f : 0.0012f;
    }
}

void BottleGlass::update() {
    if (!isGlowEffect) return;
    logInfo("isGlowEffect : {0}", isGlowEffect);
    // The absolute sine runs from 0 to 1 and repeats about every 1.05 seconds (pi / 3). The same
    // number sets red and alpha, so the cap fades out as it darkens.
    const float pulse = std::abs(std::sin(3 * Time::now()));
    if (const auto material = capMaterial()) material->setColor(Color(pulse, 0, 0, pulse));
}

// The torch and the drag widget

void Torch::FireOnOff(bool isFire) {
    if (isFire) {
        // Lighting shows the effect node, while putting it out only stops the particles and leaves
        // the node shown.
        fireEffect->show();
    } else if (const auto flame = fireEffect->get<Particles>()) {
        flame->stop();
    }
}

void Torch::SetTypePosition(MaterialState fireType) {
    // Local positions, so they hold wherever the balance is moved. Wood and steel wool share one
    // spot; alcohol needs the torch slightly lower, at y 3.575 instead of 3.689. None leaves the
    // torch where it was.
    switch (fireType) {
        case MaterialState::Wood:
        case MaterialState::SteelWool: node().setLocalPosition(Vec3(2.019f, 3.689f, -0.752f)); break;
        case MaterialState::Alcohol: node().setLocalPosition(Vec3(2.019f, 3.575f, -0.707f)); break;
        case MaterialState::None: break;
    }
}

void DownToEnableAndDrag::onPointerDown(PointerEvent&) {
    dragableItem->node().show();
    dragableItem->isDraging = true;
    // The depth is taken once, at the press, and reused for the whole drag. update overwrites the
    // position on each frame, so reading the depth there would feed each result into the next one.
    zPosition = dragableItem->node().localPosition().z;
    if (onPointDown) onPointDown();
}

void DownToEnableAndDrag::onPointerUp(PointerEvent&) {
    dragableItem->isDraging = false;
    dragableItem->node().hide();
}

void DownToEnableAndDrag::update() {
    // Does nothing without an item or outside a drag; the press and release handlers switch
    // isDraging.
    if (!dragableItem || !dragableItem->isDraging) return;
    dragableItem->node().setLocalPosition(Camera::main()->screenToWorld(Vec3(Input::mousePosition(), zPosition)));
}

// The pans

void BalancePlate::InitPlate() {
    _bottle->node().show();
    _MaterialList.clear();
    // The order must match MaterialState, because SetMaterial and MaterialFireControll index the
    // list with the state's number minus one: wood 0, alcohol 1, steel wool 2.
    for (const char* name : {"FireWood", "AlcoholPlate", "SteelWool"}) {
        const Ref<Node> child = node().find(name);
        // A missing child still adds an empty entry, so the ones after it keep their index. Users
        // of the list test each entry before calling it.
        _MaterialList.add(child ? child->get<ITestMaterial>() : Ref<ITestMaterial>());
    }
}

// Hides all the materials first and then shows the chosen one, so at most one is visible on the
// pan. None stops after the hiding and makes no click sound, which is how Balancer empties the
// pans.
void BalancePlate::SetMaterial(MaterialState state) {
    _curMaterial = state;
    for (const Ref<ITestMaterial>& material : _MaterialList) {
        if (material) material->Show(false);
    }
    if (state == MaterialState::None) return;
    const int index = int(state) - 1;
    if (index < _MaterialList.size() && _MaterialList[index]) _MaterialList[index]->Show(true);
    clickSound();
}

// None only resets the record, without moving the cap or making a sound, so the next open or close
// request is treated as new. Repeating the present state does nothing, which lets callers ask for
// a state without checking it first.
void BalancePlate::SetGlass(GlassState state) {
    if (state == GlassState::None) {
        _curGlassState = GlassState::None;
        return;
    }
    if (state == _curGlassState) return;
    _curGlassState = state;
    if (state == GlassState::GlassClose) {
        _bottle->CloseCap();
    } else {
        _bottle->OpenCap();
        // Opening also clears the fog from an earlier burn and takes the cap colour again. Closing
        // does neither, so a fogged glass stays fogged when the cap goes back on.
        _bottle->InitShader();
    }
    clickSound();
}

void BalancePlate::MaterialFireControll(bool isFire) {
    // None gives index -1 and is rejected here, so a fire request on an empty pan has no effect.
    const int index = int(_curMaterial) - 1;
    if (index < 0 || index >= _MaterialList.size() || !_MaterialList[index]) return;
    if (isFire) {
        _MaterialList[index]->StartBurn();
        // The glass fogs up along with the burn. Putting the fire out stops only the material, and
        // the fog remains.
        _bottle->StartBurn();
    } else {
        _MaterialList[index]->OffFire();
    }
}

void BalancePlate::update() {
    if (!dragableItem || dragableItem->isDraging) return;
    const String& name = dragableItem->node().name();
    // These are the names of the dragged items, not of the children on the pan: "WoodBlock"
    // selects the child named "FireWood". They are looked at only once the drag has ended.
    if (name == "WoodBlock") SetMaterial(MaterialState::Wood);
    if (name == "AlcoholPlate") SetMaterial(MaterialState::Alcohol);
    if (name == "SteelWool") SetMaterial(MaterialState::SteelWool);
}

// The balance

void Balancer::wake() {
    CenterAxis = node().find("Arms balance_Body.001");
    LeftPlate = node().find("Arms balance_Body.001/nodeLeft");
    RightPlate = node().find("Arms balance_Body.001/nodeRight");
    // The resting position and arm rotation are saved here, before anything moves them.
    // MoveToTweenOrigin and ReStoreAngle go back to these values.
    originalPosition = node().localPosition();
    defAngle = CenterAxis->localRotation();
}

// Prepares the balance for a new pass: arm level, torch and select buttons hidden, caps not
// clickable, pans empty. It does not touch the caps' open or closed state, so SetMaterialState
// opens them itself right after this call.
void Balancer::InitGame() {
    ReStoreAngle();
    SelectLeft = buttonOf(node().find("Arms balance_Body.001/nodeLeft/Select_Left"));
    SelectRight = buttonOf(node().find("Arms balance_Body.001/nodeRight/Select_Right"));
    SelectEqual = buttonOf(node().find("Select_Equal"));
    if (SelectLeft) {
        Bind::AddListenerAndClickSound(SelectLeft->onClick, {this, [this] {
                                                                 if (SelectRight) SelectRight->setEnabled(false);
                                                                 if (SelectEqual) SelectEqual->setEnabled(false);
                                                             }});
    }
    SetActiveCap(false);
    _torch->Show(false);
    ShowSelectUI(false);
    // RunFireSequence sets this to true at its end, and ZoomState uses it to tell the look before
    // the fire from the one after it. It has to be cleared for each pass.
    TestStart = false;
    SetMaterial(MaterialState::None);
}

// Puts the same material on both pans and says its name. None empties both pans silently.
void Balancer::SetMaterial(MaterialState material) {
    nowMaterialState = material;
    switch (material) {
        case MaterialState::Wood: play("Sound_NA_EX_TREE"); break;
        case MaterialState::Alcohol: play("Sound_NA_EX_ETHANOL"); break;
        case MaterialState::SteelWool: play("Sound_NA_EX_IRON"); break;
        case MaterialState::None: break;
    }
    Balances_Left->SetMaterial(material);
    Balances_Right->SetMaterial(material);
}

void Balancer::OpenGlass() {
    Balances_Left->SetGlass(GlassState::GlassOpen);
    Balances_Right->SetGlass(GlassState::GlassOpen);
}

void Balancer::CloseGlass() {
    Balances_Left->SetGlass(GlassState::GlassClose);
    Balances_Right->SetGlass(GlassState::GlassClose);
}

void Balancer::ClickGlass() {
    // The left pan decides for both, so the two caps end up in the same state even if they
    // differed before the click.
    if (Balances_Left->_curGlassState == GlassState::GlassOpen) {
        CloseGlass();
    } else {
        OpenGlass();
    }
}

void Balancer::SetActiveCap(bool isActive) {
    Balances_Left->SetActiveCap(isActive);
    Balances_Right->SetActiveCap(isActive);
}

void Balancer::StartCapGlow() {
    Balances_Left->StartCapGlow();
    Balances_Right->StartCapGlow();
}

// Plays the burning on the left pan only; the right pan stays closed for comparison. The delays
// add up to 5 seconds (0, 1, 0.5, 2, 1 and 0.5), which must stay under the 6 seconds
// FireSelectState waits before it moves on.
void Balancer::RunFireSequence() {
    // A sequence still in progress is stopped first, so its remaining steps cannot mix with those
    // of the new one.
    if (fireSequence) fireSequence->Stop();
    fireSequence = TimerStream::Create(Ref<Component>(*this));
    fireSequence->Add(0, {this, [this](int) { Balances_Left->SetGlass(GlassState::GlassOpen); }})
        .Add(1, {this,
                 [this](int) {
                     // The torch is placed before it is shown, so it does not appear at the spot
                     // used for the last material.
                     _torch->SetTypePosition(nowMaterialState);
                     _torch->Show(true);
                 }})
        .Add(0.5f, {this, [this](int) { _torch->FireOnOff(true); }})
        .Add(2, {this,
                 [this](int) {
                     play("Sound_NA_09");
                     canvas()->ShowNotification(UI_Canvas::NotificaitonType::FireStart);
                     // The flame passes to the material in the same step that puts the torch out.
                     // This call also starts the fog in the left glass.
                     Balances_Left->MaterialFireControll(true);
                     _torch->FireOnOff(false);
                 }})
        .Add(1, {this, [this](int) { _torch->Show(false); }})
        .Add(0.5f, {this, [this](int) {
                        Balances_Left->SetGlass(GlassState::GlassClose);
                        // Set last, once the glass is closed again; from here on ZoomState takes
                        // its path for after the burning.
                        TestStart = true;
                    }});
    fireSequence->Start();
}

// The plates are children of the arm, so turning the arm would tip them as well. This puts both
// back to a fixed rotation plus the balance's own x tilt, and has to follow each change to the
// arm's rotation.
void Balancer::levelPlates() {
    const float tilt = node().euler().x;
    for (const Ref<Node>& plate : {LeftPlate, RightPlate}) {
        plate->setEuler(Vec3(-90, 180, 0));
        plate->rotate(Vec3(1, 0, 0), tilt, Space::Own);
    }
}

void Balancer::ReStoreAngle() {
    CenterAxis->setLocalRotation(defAngle);
    levelPlates();
}

void Balancer::RotateLeft() {
    angle -= 1;
    CenterAxis->setLocalRotation(Quat::euler(Vec3(0, 0, angle)));
    levelPlates();
}

void Balancer::RotateRight() {
    angle += 1;
    CenterAxis->setLocalRotation(Quat::euler(Vec3(0, 0, angle)));
    levelPlates();
}

void Balancer::RotateMiddleBarSlow(float request) { run(slowTilt(request)); }
void Balancer::RotateMiddleBar(float request) { run(fastTilt(request)); }

// Turns the arm in steps of 0.01 degrees with a short wait after each. A request of 1.45 takes
// about 145 steps, so at least 1.45 seconds. The arm turns by the opposite sign of the request,
// since each step brings the request closer to zero.
Routine Balancer::slowTilt(float request) {
    _curAngle = 0;
    constexpr float step = 0.01f;
    // The small margin lets the last step run when rounding leaves the remainder a hair under
    // 0.01.
    while (std::abs(request) >= step - 1e-5f) {
        const float by = request < 0 ? step : -step;
        request += by;
        _curAngle += by;
        CenterAxis->rotate(Vec3(0, 1, 0), by, Space::Own);
        levelPlates();
        co_await seconds(0.01f);
    }
}

Routine Balancer::fastTilt(float request) {
    _curAngle = 0;
    constexpr float step = 0.05f;
    // Stops once less than 0.1 is left, with a margin for rounding. A request of 0.3 gives five
    // passes, starting at 0.3, 0.25, 0.2, 0.15 and 0.1.
    while (std::abs(request) >= 0.1f - 1e-5f) {
        const float by = request < 0 ? step : -step;
        request += by;
        _curAngle += by;
        CenterAxis->rotate(Vec3(0, 1, 0), _curAngle, Space::Own);
        levelPlates();
        co_await nextFrame();
    }
}

void Balancer::update() {
    if (Input::keyDown(Key::Left)) RotateMiddleBar(-0.3f);
    if (Input::keyDown(Key::Right)) RotateMiddleBar(0.3f);
}

// Works in local coordinates and takes 1.5 seconds. onComplete may be empty. The states wrap
// theirs in whileHere, because the tween can finish after the state has been left.
void Balancer::MoveToTweenTarget(Vec3 targetPos, Callback<> onComplete) {
    tween::moveLocal(node(), targetPos, 1.5f).onComplete([onComplete] {
        if (onComplete) onComplete();
    });
}

void Balancer::MoveToTweenOrigin(Callback<> onComplete) { MoveToTweenTarget(originalPosition, std::move(onComplete)); }

void Balancer::ShowSelectUI(bool isShow) {
    for (const Ref<Button>& button : {SelectLeft, SelectRight, SelectEqual}) {
        // The buttons are empty until InitGame has looked them up, and each may be absent from the
        // scene, so missing ones are passed over.
        if (button) button->node().setActive(isShow);
    }
}

Balancer::HeavyType Balancer::SelectedHeavyType() const {
    const Ref<ImageToggleButton> selected =
        imageToggleButtonGroup ? imageToggleButtonGroup->SelectedToggleButton() : Ref<ImageToggleButton>();
    // No selection counts as Same, and so does a button with a name other than the two below.
    if (!selected) return HeavyType::Same;
    if (selected->node().name() == "UI_Weight_Left") return HeavyType::Left;
    if (selected->node().name() == "UI_Weight_Right") return HeavyType::Right;
    return HeavyType::Same;
}

// Two empty pans are equal too, so None is ruled out first.
bool Balancer::IsAllItemSet() const { return LeftMatters() != MaterialState::None && LeftMatters() == RightMatters(); }

// The popups and views

void ConfirmPopup::wake() { Bind::AddListenerAndClickSound(_btnConfirm->onClick, {this, &ConfirmPopup::Hide}); }

void ConfirmPopup::Show(const String& disc, const String& title, Callback<> action) {
    node().show();
    _txtDiscription->setText(disc);
    // An empty title hides the title line altogether; the states in this lesson pass "" for that.
    _txtTitle->node().setActive(!title.empty());
    if (!title.empty()) _txtTitle->setText(title);
    _action = std::move(action);
}

void ConfirmPopup::Hide() {
    if (_action) {
        // The action is taken out and the field cleared before the call, so it runs once per Show,
        // and an action stored during the call is not wiped afterwards.
        const Callback<> action = std::move(_action);
        _action = {};
        action();
    }
    node().hide();
}

void UI_ExperimentCount::wake() { Group_Count = node().find("Img_BG/Group_Count"); }

// Each pass has a plain label and a "_Now" label. For pass 2 the loop first shows the plain labels
// and hides the "_Now" ones, then "Txt_2nd" gives way to "Txt_2nd_Now". Zero hides the whole
// counter, and other numbers outside 1 to 3 leave all labels plain.
void UI_ExperimentCount::ShowExperimentCount(int experimentCount) {
    node().show();
    for (const Ref<Node>& label : Group_Count->children()) {
        if (contains(label->name(), "Txt")) label->setActive(!contains(label->name(), "Now"));
    }
    static const char* const names[] = {"Txt_1st", "Txt_2nd", "Txt_3rd"};
    if (experimentCount >= 1 && experimentCount <= 3) {
        const String name = names[experimentCount - 1];
        if (const Ref<Node> plain = Group_Count->find(name)) plain->hide();
        if (const Ref<Node> now = Group_Count->find(name + "_Now")) now->show();
    } else if (experimentCount == 0) {
        node().hide();
    }
}

void UI_DetailDescriptions_Complete::wake() {
    btnPrevious = buttonOf(node().find("Img_BG/Btn_Previous"));
    btnNext = buttonOf(node().find("Img_BG/Btn_Next"));
    Group01 = node().find("Img_BG/Group_01");
    Group02 = node().find("Img_BG/Group_02");
}

void UI_DetailDescriptions_Complete::onEnable() {
    // Opening the popup starts again at the first test. The listeners are added on each enable and
    // cleared in onDisable, so they do not pile up when the popup is reopened.
    currentShowTestIndex = 0;
    RenderPopup();
    Bind::AddListenerAndClickSound(btnPrevious->onClick, {this, [this] {
                                                              currentShowTestIndex =
                                                                  std::clamp(currentShowTestIndex - 1, 0, 2);
                                                              RenderPopup();
                                                          }});
    Bind::AddListenerAndClickSound(btnNext->onClick, {this, [this] {
                                                          currentShowTestIndex =
                                                              std::clamp(currentShowTestIndex + 1, 0, 2);
                                                          RenderPopup();
                                                      }});
}

void UI_DetailDescriptions_Complete::onDisable() {
    btnPrevious->onClick.clear();
    btnNext->onClick.clear();
}

// Finds the first child whose name holds both the glass word and the matter word, for example
// "Close" and "Wood". Gives an empty reference when either value is None or no name fits.
Ref<Node> UI_DetailDescriptions_Complete::GetDescription(const Ref<Node>& group, GlassType glass, Matters matter) {
    if (glass == GlassType::None || matter == Matters::None) return {};
    const char* const glassWord = glass == GlassType::GlassClose ? "Close" : "Open";
    // Indexed by the Matters value, so the order must follow that enum. The empty first entry
    // stands for None, which has already returned above.
    static const char* const words[] = {"", "Wood", "Mg", "SteelWool", "Cu", "Paper"};
    for (const Ref<Node>& child : group->children()) {
        if (contains(child->name(), glassWord) && contains(child->name(), words[int(matter)])) return child;
    }
    return {};
}

void UI_DetailDescriptions_Complete::RenderPopup() {
    const GameMain::TestResult record = GameMain::Instance()->testResult[currentShowTestIndex];
    const Ref<Node> background = node().find("Img_BG");
    for (const Ref<Node>& child : background->children()) {
        if (contains(child->name(), "Txt_Title")) child->hide();
    }
    static const char* const titles[] = {"Txt_Title_1st", "Txt_Title_2nd", "Txt_Title_3rd"};
    if (const Ref<Node> title = background->find(titles[currentShowTestIndex])) title->show();
    // At the first test only Next is offered and at the last only Previous, so the learner sees no
    // button that would do nothing.
    btnNext->node().setActive(currentShowTestIndex < 2);
    btnPrevious->node().setActive(currentShowTestIndex > 0);
    for (const Ref<Node>& group : {Group01, Group02}) {
        for (const Ref<Node>& child : group->children()) child->hide();
    }
    if (const Ref<Node> left = GetDescription(Group01, record.LeftGlass, record.LeftMatter)) left->show();
    // When both sides had the same glass and matter, the left description covers both and the
    // second group stays hidden.
    if (record.RightGlass == record.LeftGlass && record.RightMatter == record.LeftMatter) return;
    if (const Ref<Node> right = GetDescription(Group02, record.RightGlass, record.RightMatter)) right->show();
}

// Fills the summary from exactly three tested materials. With another count it returns before
// binding the confirm button, which then keeps the listeners and action it had.
void AllResultView::InitResultView(const List<MaterialState>& _list, Callback<> action) {
    if (_list.size() != 3) return;
    for (int i = 0; i < 3; ++i) {
        // The state's number minus one picks the entry in both text pools, so Alcohol (2) takes
        // entry 1. None gives -1 and leaves that row's text as it was.
        const int material = int(_list[i]) - 1;
        if (material < 0 || material >= _titlePool.size() || material >= _SubPool.size()) continue;
        if (i < _testTileList.size()) _testTileList[i]->setText(_titlePool[material]->text());
        if (i < _testSubList.size()) _testSubList[i]->setText(_SubPool[material]->text());
    }
    _action = std::move(action);
    // The page can be filled again in a later round, so the old listener is removed before the new
    // one is added.
    _btnConfirm->onClick.clear();
    Bind::AddListenerAndClickSound(_btnConfirm->onClick, {this, [this] {
                                                              if (_action) _action();
                                                          }});
}

void ImageToggleButton::Toggle() {
    isOn = !isOn;
    ShowImage();
}

void ImageToggleButton::ShowImage() {
    // The group may call Toggle before this button's start has run, so the images are looked up
    // here as well when they are missing.
    if (!onImage || !offImage) SetImage();
    if (onImage) onImage->node().setActive(isOn);
    if (offImage) offImage->node().setActive(!isOn);
}

void ImageToggleButton::SetImage() {
    // Matches children by the end of their names, "On" or "Off", and takes the first of each. An
    // image that is already assigned is kept.
    for (const Ref<Node>& child : node().children()) {
        const String& name = child->name();
        if (!onImage && name.ends_with("On")) onImage = child->get<Image>();
        if (!offImage && name.ends_with("Off")) offImage = child->get<Image>();
    }
}

void ImageToggleButton::start() {
    if (!onImage || !offImage) SetImage();
    // Only one of the two images is visible at a time, so both need the press handler for the
    // button to respond in either state.
    for (const Ref<Image>& image : {onImage, offImage}) {
        if (!image) continue;
        image->node().getOrAdd<EventTrigger>()->down.add({this, [this] {
                                                              if (onPointDown) onPointDown();
                                                          }});
    }
    ShowImage();
}

void ImageToggleButtonGroup::wake() {
    if (findDescendants) imageToggleButtons = node().getAllInChildren<ImageToggleButton>(Inactive::Include);
    for (int i = 0; i < imageToggleButtons.size(); ++i) {
        // The index is captured by value, so each button reports its own place in the list. The
        // button looks at onPointDown only when it is pressed, so it does not matter whether its
        // start ran before this.
        imageToggleButtons[i]->onPointDown = {this, [this, i] { setSelectedIndex(i); }};
    }
}

// Behaves like a radio group: every button that is on is switched off, then the chosen one is
// toggled on. Pressing the selected button again turns it off and back on, so it stays selected.
// An index outside the list changes nothing.
void ImageToggleButtonGroup::setSelectedIndex(int index) {
    if (index < 0 || index >= imageToggleButtons.size()) return;
    selectedIndex = index;
    clickSound();
    for (const Ref<ImageToggleButton>& button : imageToggleButtons) {
        if (button->isOn) button->Toggle();
    }
    imageToggleButtons[index]->Toggle();
}

Ref<ImageToggleButton> ImageToggleButtonGroup::SelectedToggleButton() const {
    // A negative index means nothing has been chosen yet and gives an empty reference.
    return selectedIndex < 0 ? Ref<ImageToggleButton>() : imageToggleButtons[selectedIndex];
}

void ImageToggleButtonGroup::ShowToggleImages(bool show) {
    for (const Ref<ImageToggleButton>& button : imageToggleButtons) button->node().setActive(show);
}

// The canvas

void UI_Canvas::wake() {
    // Writes the name of each bound reference to the log; one that is not set appears with an
    // empty name, which helps to spot a missing link in the scene.
    const auto line = [](const char* field, const String& name) { logInfo(String("*** ") + field + " : " + name); };
    const auto nameOf = [](const auto& reference) { return reference ? reference->node().name() : String(); };
    const auto nodeName = [](const Ref<Node>& reference) { return reference ? reference->name() : String(); };
    line("UI_Title", nodeName(UI_Title));
    line("UI_NotificationPanel", nodeName(UI_NotificationPanel));
    line("UI_NotificationPanel_02", nodeName(UI_NotificationPanel_02));
    line("UI_Warnning", nodeName(UI_Warnning));
    line("Btn_Close", nameOf(Btn_Close));
    line("Btn_ScreenCapture", nameOf(Btn_ScreenCapture));
    line("Btn_Fire", nameOf(Btn_Fire));
    line("Btn_SelectMatter", nameOf(Btn_SelectMatter));
    line("UI_DescriptionPanel_Matters", nodeName(UI_DescriptionPanel_Matters));
    line("UI_MissionSuccess", nodeName(UI_MissionSuccess));
    line("UI_MissionComplete", nodeName(UI_MissionComplete));
    line("UI_DetailDescriptions", nodeName(UI_DetailDescriptions));
    line("UI_ExitPanel", nodeName(UI_ExitPanel));
    line("Btn_Confirm", nodeName(Btn_Confirm));
    line("Btn_Zoom", nodeName(Btn_Zoom));
    line("Btn_Fire2", nodeName(Btn_Fire2));
    line("Btn_SelectLeft", nodeName(Btn_SelectLeft));
    line("Btn_SelectRight", nodeName(Btn_SelectRight));
    line("Btn_SelectEqual", nodeName(Btn_SelectEqual));
    line("Txt_CommonNoti", nameOf(Txt_CommonNoti));
    line("PopupMain", nameOf(PopupMain));
    line("PopupBottom", nameOf(PopupBottom));
    line("UI_AllResultView", nameOf(UI_AllResultView));

    Btn_ScreenCapture->onClick.add({this, [this] {
                                        clickSound();
                                        node().add<ScreenCaptureButton>()->PressBtnCapture();
                                    }});
}

// Shows or hides the close and capture buttons together. closeBound keeps repeated calls with true
// from adding the close handler twice, and hiding clears both the listener and the flag, so the
// next show binds it anew.
void UI_Canvas::ShowTopButtons(bool show) {
    Btn_Close->node().setActive(show);
    Btn_ScreenCapture->node().setActive(show);
    if (!show) {
        Btn_Close->onClick.clear();
        closeBound = false;
    } else if (!closeBound) {
        closeBound = true;
        Bind::AddListenerAndClickSound(Btn_Close->onClick, {this, &UI_Canvas::onClose});
    }
}

void UI_Canvas::onClose() {
    UI_ExitPanel->show();
    const Ref<Button> yes = buttonAt(UI_ExitPanel, "Img_BG/Btn_Yes");
    const Ref<Button> no = buttonAt(UI_ExitPanel, "Img_BG/Btn_No");
    // Close can be pressed again while the panel is already open, so the old listeners go first;
    // otherwise a single answer would run several handlers.
    yes->onClick.clear();
    no->onClick.clear();
    Bind::AddListenerAndClickSound(yes->onClick, [] { grade3_kit::exitByMarkersNow(); });
    Bind::AddListenerAndClickSound(no->onClick, {this, [this, yes, no] {
                                                     yes->onClick.clear();
                                                     no->onClick.clear();
                                                     UI_ExitPanel->hide();
                                                 }});
}

namespace {
// The order must match NotificaitonType, since the type's number minus one picks the name. An
// entry added to one must be added at the same place in the other.
const char* const notificationChildren[] = {"Txt_ARNotification", "Txt_IgnitionNotification",
                                            "Txt_ViewBalance",    "Txt_FireStart",
                                            "Txt_WeightQuestion", "Txt_CloseCap",
                                            "Txt_EndFire",        "Txt_OpenCap"};
// Matched to Notification02Type in the same way, with the free text entry last.
const char* const panel02Children[] = {"Txt_SetExperiment", "Txt_SelectGlass", "Txt_SelectMatter", "Txt_WeightQuestion",
                                       "Txt_ETC"};
}  // namespace

// Shows one fixed text and hides the others; None hides the panel and the warning sign as well.
// CloseCap also reaches into the scene and makes both caps glow, and the glow lasts until a cap is
// closed.
void UI_Canvas::ShowNotification(NotificaitonType type) {
    UI_NotificationPanel->setActive(type != NotificaitonType::None);
    UI_Warnning->setActive(type != NotificaitonType::None);
    for (const char* name : notificationChildren) {
        if (const Ref<Node> child = UI_NotificationPanel->find(name)) child->hide();
    }
    // The free text used by ShowCommonNoti is not in the name table, so it has to be hidden
    // separately.
    if (const Ref<Node> common = UI_NotificationPanel->find("Txt_Common")) common->hide();
    if (type == NotificaitonType::None) return;
    if (const Ref<Node> child = UI_NotificationPanel->find(notificationChildren[int(type) - 1])) child->show();
    if (type == NotificaitonType::CloseCap) balance()->StartCapGlow();
}

bool UI_Canvas::IsNotification(NotificaitonType type) const {
    if (type == NotificaitonType::None) {
        for (const Ref<Node>& child : UI_NotificationPanel->children()) {
            if (child->active()) return false;
        }
        return true;
    }
    // Only these three types are really looked up; for the remaining ones the answer is false even
    // while their text is on screen. None asks whether all the texts are hidden.
    if (type != NotificaitonType::ARNotification && type != NotificaitonType::IgnitionNotification &&
        type != NotificaitonType::ViewBalances) {
        return false;
    }
    const Ref<Node> child = UI_NotificationPanel->find(notificationChildren[int(type) - 1]);
    return child && child->active();
}

void UI_Canvas::ShowCommonNoti(const String& text) {
    // Clears the fixed texts first. That call also hides the panel and the warning sign, so both
    // have to be shown again after it and not before.
    ShowNotification(NotificaitonType::None);
    UI_NotificationPanel->show();
    UI_Warnning->show();
    Txt_CommonNoti->node().show();
    Txt_CommonNoti->setText(text);
}

// Hides all texts, then shows the one for the type. disc is used only with Etc, whose text is
// replaced; the other types keep the wording set in the scene.
void UI_Canvas::ShowNotificationPanel02(Notification02Type type, const String& disc) {
    for (const Ref<Node>& child : UI_NotificationPanel_02->children()) child->hide();
    if (type != Notification02Type::None) {
        if (const Ref<Node> child = UI_NotificationPanel_02->find(panel02Children[int(type) - 1])) {
            child->show();
            if (type == Notification02Type::Etc) {
                if (const Ref<Text> text = child->get<Text>()) text->setText(disc);
            }
        }
    }
    UI_NotificationPanel_02->setActive(type != Notification02Type::None);
}

bool UI_Canvas::IsNotificationPanel02(Notification02Type type) const {
    if (type == Notification02Type::None) {
        for (const Ref<Node>& child : UI_NotificationPanel_02->children()) {
            if (child->active()) return false;
        }
        return true;
    }
    // Etc carries changing text and is not tracked, so the answer for it is false even when it is
    // visible.
    if (type == Notification02Type::Etc) return false;
    const Ref<Node> child = UI_NotificationPanel_02->find(panel02Children[int(type) - 1]);
    return child && child->active();
}

void UI_Canvas::ShowDetailPopup() {
    UI_DetailDescriptions->show();
    const Ref<Button> next = buttonAt(UI_DetailDescriptions, "Img_BG/Btn_Next");
    const Ref<Button> previous = buttonAt(UI_DetailDescriptions, "Img_BG/Btn_Previous");
    const Ref<Button> confirm = buttonAt(UI_DetailDescriptions, "Img_BG/Btn_Confirm");
    Bind::AddListenerAndClickSound(next->onClick, [previous, next] {
        previous->node().show();
        next->node().hide();
    });
    Bind::AddListenerAndClickSound(previous->onClick, [previous, next] {
        next->node().show();
        previous->node().hide();
    });
    // Removes the page listeners on the way out, so opening the popup again does not double them.
    // The confirm button's own listener is cleared by the second handler that ResultState adds
    // after this call.
    Bind::AddListenerAndClickSound(confirm->onClick, {this, [this, previous, next] {
                                                          next->onClick.clear();
                                                          previous->onClick.clear();
                                                          UI_DetailDescriptions->hide();
                                                          UI_MissionSuccess->show();
                                                      }});
    // Both page buttons start hidden.
    next->node().hide();
    previous->node().hide();

    for (const Ref<Node>& child : UI_DetailDescriptions->descendants()) {
        if (contains(child->name(), "Txt_Title")) child->hide();
    }
    const MaterialState material = balance()->LeftMatters();
    if (material == MaterialState::None) {
        UI_DetailDescriptions->hide();
        return;
    }
    const GlassState glass = balance()->LeftGlassType();
    if (glass == GlassState::None) return;
    const char* const glassWord = glass == GlassState::GlassClose ? "Close" : "Open";
    // The title nodes use their own words, and the alcohol title is found under "Paper". The first
    // descendant whose name holds "Txt_Title", the glass word and this word is the one shown, for
    // example "Open" with "SteelWool".
    const char* const word = material == MaterialState::Wood      ? "Wood"
                             : material == MaterialState::Alcohol ? "Paper"
                                                                  : "SteelWool";
    for (const Ref<Node>& child : UI_DetailDescriptions->descendants()) {
        const String& name = child->name();
        if (contains(name, "Txt_Title") && contains(name, glassWord) && contains(name, word)) {
            child->show();
            return;
        }
    }
}

// The logic object and its states

void GameMain::wake() {
    const Ref<Node> found = grade3_kit::FindHelper::FindFirstObjectByPath("UI_Canvas");
    if (found) found->getOrAdd<UI_Canvas>();
}

// Puts the answers, the tested materials and the pass count back to their starting values. GameEnd
// calls it when the learner confirms, and TrackingMarkerState calls it again on entry, so a new
// round starts clean from either side.
void GameMain::InitExperimentCount() {
    experimentCount = 0;
    testQueue.clear();
    selectType = SelectType::SelectEqual;
    answerType = AnswerType::BeforeOpen;
    testResult = {TestResult{}, TestResult{}, TestResult{}};
}

bool ImageTrackHandler::OnTracked(Ref<PictureTargetController> controller) {
    // The stage is anchored before the tracker is stopped, then the experiment begins. The lesson
    // goes on without anchoring when no stage component is found.
    if (const auto stage = findComponent<grade3_kit::StandsInTheRoom>()) stage->Anchor();
    stopTrackerOf(controller);
    changeState(States::SetMaterialState);
    return false;
}

using State = state_machine::Kelt::Quorra::StateBase<States>;

/// Binds a state's handler together with the click sound.
void bindTap(const Ref<Button>& button, Callback<> handler) {
    Bind::AddListenerAndClickSound(button->onClick, std::move(handler));
}

class TitleState : public State {
    void Enter() override {
        canvas()->UI_Title->show();
        btnStart = buttonAt(canvas()->UI_Title, "Btn_Start");
        bindTap(btnStart, [] { changeState(States::TrackingMarkerState); });
    }
    void Exit() override {
        // Enter binds the button each time, so leaving has to clear it or a later visit would run
        // the handler twice.
        btnStart->onClick.clear();
        canvas()->UI_Title->hide();
    }

    Ref<Button> btnStart;
};

class TrackingMarkerState : public State {
    void Enter() override {
        const auto game = GameMain::Instance();
        game->InitExperimentCount();
        canvas()->ShowTopButtons(true);
        canvas()->ShowNotification(UI_Canvas::NotificaitonType::ARNotification);
        play("Sound_NA_01");
        // The reaction of the last pass stopped the tracker; starting the watch starts it again.
        game->imageTrackHandler->StartTracking();
    }
    void Exit() override {
        canvas()->ShowNotification(UI_Canvas::NotificaitonType::None);
        // Leaving stops the tracking even if the state is left by some way other than a found
        // marker.
        GameMain::Instance()->imageTrackHandler->StopTracking();
    }
};

// Lets the learner choose a material and then close the glass. Enter opens both glasses and binds
// the buttons, Next sets isMaterialSelected, and Update does the rest: it switches the prompt to
// closing the cap, then waits for the left pan to report closed and moves on to ZoomState.
class SetMaterialState : public State {
public:
    enum class EditPanelType { None, Glass, Matters };

private:
    void Enter() override {
        const auto game = GameMain::Instance();
        const auto ui = canvas();
        balance()->node().show();
        // Counted on entry, so the first pass is number 1. ResultState treats number 3 as the
        // last.
        ++game->experimentCount;
        ui->experimentCounter->ShowExperimentCount(game->experimentCount);
        isMaterialSelected = isReadyToClose = false;
        CurrentUIType(EditPanelType::None);
        ui->ShowCommonNoti("윗접시저울의 접시 양쪽에 똑같은 환경을 구성하고 한쪽 물질을 연소시켜 이를 확인해 봅시다.");
        balance()->InitGame();
        // The glasses must start open. Update leaves the state as soon as the left glass is closed
        // after a choice, so one still closed from the last pass would skip the learner's own
        // step.
        balance()->OpenGlass();
        game->selectType = SelectType::SelectEqual;
        game->answerType = AnswerType::BeforeOpen;
        lastUIType = EditPanelType::Glass;
        play("Sound_NA_02");

        const Ref<Node> panel = ui->UI_DescriptionPanel_Matters;
        mattersNextButton = buttonAt(panel, "Btn_Next");
        bindTap(mattersNextButton, {this, [this] {
                                        isMaterialSelected = true;
                                        GameMain::Instance()->AddTextMaterail(balance()->LeftMatters());
                                    }});
        notificationTS = TimerStream::Create(Ref<Component>(*GameMain::Instance()));
        // The choice panel appears only when the opening narration has finished. Exit stops the
        // stream, so the panel cannot open after the state has been left.
        notificationTS
            ->Add(Sound::Length("Sound_NA_02"),
                  [](int) {
                      canvas()->ShowNotification(UI_Canvas::NotificaitonType::None);
                      canvas()->ShowNotificationPanel02(UI_Canvas::Notification02Type::SelectMatter);
                      canvas()->UI_DescriptionPanel_Matters->show();
                  })
            .Start();

        _wood = buttonAt(panel, "Btn_Wood");
        _alcohol = buttonAt(panel, "Btn_Alcohol");
        _steelWool = buttonAt(panel, "Btn_SteelWool");
        const struct {
            Ref<Button> button;
            MaterialState material;
            const char* text;
        } choices[] = {{_wood, MaterialState::Wood, "나무를 저울의 양쪽에 올렸습니다."},
                       {_alcohol, MaterialState::Alcohol, "에탄올을 저울의 양쪽에 올렸습니다."},
                       {_steelWool, MaterialState::SteelWool, "강철솜을 저울의 양쪽에 올렸습니다."}};
        for (const auto& choice : choices) {
            choice.button->interactable = true;
            bindTap(choice.button, {this, [this, material = choice.material, text = String(choice.text)] {
                                        canvas()->ShowNotificationPanel02(UI_Canvas::Notification02Type::Etc, text);
                                        balance()->SetMaterial(material);
                                        mattersNextButton->node().show();
                                        if (material == MaterialState::Wood) {
                                            const Button standard;
                                            mattersNextButton->normalColor = standard.normalColor;
                                            mattersNextButton->highlightedColor = standard.highlightedColor;
                                            mattersNextButton->pressedColor = standard.pressedColor;
                                            mattersNextButton->disabledColor = standard.disabledColor;
                                        }
                                    }});
        }
        // Next stays hidden until a material button is pressed, so a material is already on the
        // pans when Next hands it to AddTextMaterail.
        mattersNextButton->node().hide();
        showedGlass = showedMatterUI = false;
        for (const MaterialState tested : game->testQueue) {
            // Materials tested in earlier passes cannot be chosen again. The buttons were all made
            // interactable above, so the queue alone decides which ones are blocked.
            if (tested != MaterialState::None) choices[int(tested) - 1].button->interactable = false;
        }
    }

    void Update() override {
        // Runs once per visit, in the first update after Next was pressed; isReadyToClose keeps it
        // from repeating. The caps become clickable only now, after the choice.
        if (isMaterialSelected && !isReadyToClose) {
            play("Sound_NA_04");
            canvas()->ShowNotificationPanel02(UI_Canvas::Notification02Type::None);
            canvas()->ShowNotification(UI_Canvas::NotificaitonType::CloseCap);
            canvas()->UI_DescriptionPanel_Matters->hide();
            balance()->SetActiveCap(true);
            isReadyToClose = true;
        }
        if (isReadyToClose && balance()->Balances_Left->_curGlassState == GlassState::GlassClose) {
            balance()->SetActiveCap(false);
            changeState(States::ZoomState);
        }
    }

    void Exit() override {
        currentUIType = EditPanelType::None;
        if (notificationTS) notificationTS->Stop();
        canvas()->ShowNotificationPanel02(UI_Canvas::Notification02Type::None);
        canvas()->UI_DescriptionPanel_Matters->hide();
        for (const Ref<Button>& button : {mattersNextButton, _wood, _alcohol, _steelWool}) button->onClick.clear();
    }

    void CurrentUIType(EditPanelType type) {
        if (type == currentUIType) return;
        currentUIType = type;
        // Shows a hint the first time its panel is opened and only hides the hint panel on later
        // openings. The flag is read and set during the call and is not kept by the timer.
        const auto hideLater = [](UI_Canvas::Notification02Type shown, bool* showed) {
            if (*showed) {
                canvas()->ShowNotificationPanel02(UI_Canvas::Notification02Type::None);
                return;
            }
            *showed = true;
            canvas()->ShowNotificationPanel02(shown);
            state_lesson::Timer::Instance()->StartTimer(2, [shown] {
                // Two seconds later another hint may have taken its place, so the panel is hidden
                // only if this one is still showing.
                if (canvas()->IsNotificationPanel02(shown)) {
                    canvas()->ShowNotificationPanel02(UI_Canvas::Notification02Type::None);
                }
            });
        };
        switch (type) {
            case EditPanelType::None: play("Sound_02"); break;
            case EditPanelType::Glass:
                play("Sound_03");
                hideLater(UI_Canvas::Notification02Type::SelectGlass, &showedGlass);
                lastUIType = type;
                break;
            case EditPanelType::Matters:
                play("Sound_04");
                hideLater(UI_Canvas::Notification02Type::SelectMatter, &showedMatterUI);
                lastUIType = type;
                break;
        }
    }

    EditPanelType currentUIType = EditPanelType::None, lastUIType = EditPanelType::Glass;
    bool showedGlass = false, showedMatterUI = false, isMaterialSelected = false, isReadyToClose = false;
    Ref<Button> mattersNextButton, _wood, _alcohol, _steelWool;
    Shared<TimerStream> notificationTS;
};

/// A state whose narration leads in its first buttons through a stream that its exit stops.
class NarratedState : public State {
protected:
    Shared<TimerStream> stream() {
        // Asking for a new stream ends the last one, so a state has one narration stream at a time
        // and stopStream has a single stream to end.
        if (notificationTS) notificationTS->Stop();
        notificationTS = TimerStream::Create(Ref<Component>(*GameMain::Instance()));
        return notificationTS;
    }
    void stopStream() {
        if (notificationTS) notificationTS->Stop();
    }
    /// Runs `then` only while the machine stays in this state.
    Callback<> whileHere(Callback<> then) { return Machine()->WhileInCurrentState(std::move(then)); }

    Shared<TimerStream> notificationTS;
};

// Visited twice in a pass, with TestStart telling the visits apart. Before the fire, zooming in
// leads to a confirm button and on to FireSelectState; after it, the zoom ends in a popup and
// leads to the second question. In both cases the balance moves back before the state changes.
class ZoomState : public NarratedState {
    void Enter() override {
        const bool afterBurning = balance()->TestStart;
        const char* const narration = afterBurning ? "Sound_NA_12" : "Sound_NA_05";
        play(narration);
        canvas()->ShowNotification(UI_Canvas::NotificaitonType::ViewBalances);
        zoomButton = buttonOf(canvas()->Btn_Zoom);
        confirmButton = buttonOf(canvas()->Btn_Confirm);
        bindTap(zoomButton, {this, [this] {
                                 // Hidden at once, so a second press cannot start another move
                                 // while the first is under way.
                                 zoomButton->node().hide();
                                 balance()->MoveToTweenTarget(zoomPosition, whileHere([this] {
                                                                  if (balance()->TestStart) {
                                                                      play("Sound_NA_13");
                                                                      CheckSelect();
                                                                  } else {
                                                                      play("Sound_NA_06");
                                                                      confirmButton->node().show();
                                                                  }
                                                              }));
                             }});
        bindTap(confirmButton,
                {this, [this] {
                     logInfo("*** [ ZoomState ] ConfirmButton ");
                     confirmButton->node().hide();
                     balance()->MoveToTweenOrigin(whileHere([] { changeState(States::FireSelectState); }));
                 }});
        stream()
            ->Add(Sound::Length(narration), {this,
                                             [this](int) {
                                                 canvas()->ShowNotification(UI_Canvas::NotificaitonType::None);
                                                 zoomButton->node().show();
                                             }})
            .Start();
    }

    void CheckSelect() {
        // At this point selectType holds the answer to the first question. The glass was closed
        // during the fire, so "equal" is right; any other answer gets the text that corrects it.
        const bool saidEqual = GameMain::Instance()->selectType == SelectType::SelectEqual;
        canvas()->PopupMain->Show(saidEqual ? "정답입니다. 반응 후에도 양쪽의 질량은 같네요."
                                            : "저울이 수평을 이루고 있습니다! 양쪽의 질량은 같네요.",
                                  "", whileHere([this] {
                                      balance()->MoveToTweenOrigin(whileHere([] {
                                          // Must be set before the change of state, because
                                          // AnswerSelectState reads it on entry to decide which of
                                          // its two questions to ask.
                                          GameMain::Instance()->answerType = AnswerType::AfterOpen;
                                          changeState(States::AnswerSelectState);
                                      }));
                                  }));
    }

    void Exit() override {
        stopStream();
        for (const Ref<Button>& button : {zoomButton, confirmButton}) {
            button->onClick.clear();
            button->node().hide();
        }
    }

    Ref<Button> zoomButton, confirmButton;
};

class FireSelectState : public NarratedState {
    void Enter() override {
        play("Sound_NA_07");
        canvas()->ShowNotification(UI_Canvas::NotificaitonType::IgnitionNotification);
        stream()
            ->Add(Sound::Length("Sound_NA_07"),
                  {this,
                   [this](int) {
                       // Clears the panel only if the ignition text is still there, so a notice
                       // that replaced it meanwhile is kept.
                       if (canvas()->IsNotification(UI_Canvas::NotificaitonType::IgnitionNotification)) {
                           canvas()->ShowNotification(UI_Canvas::NotificaitonType::None);
                       }
                       fireButton = buttonOf(canvas()->Btn_Fire2);
                       fireButton->node().show();
                       // The fire button is bound only after the narration, so the learner cannot
                       // light the fire while it is still being explained.
                       bindTap(fireButton, {this, [this] { onFire(); }});
                   }})
            .Start();
    }

    void onFire() {
        play("Sound_NA_08");
        fireButton->node().hide();
        balance()->RunFireSequence();
        fireTS = TimerStream::Create(Ref<Component>(*GameMain::Instance()));
        fireTS
            ->Add(6.0f,
                  [](int) {
                      canvas()->Btn_Fire2->hide();
                      canvas()->ShowNotification(UI_Canvas::NotificaitonType::None);
                      changeState(States::AnswerSelectState);
                  })
            .Start();
    }

    void Exit() override {
        canvas()->ShowNotification(UI_Canvas::NotificaitonType::None);
        canvas()->Btn_SelectMatter->onClick.clear();
        canvas()->Btn_SelectMatter->node().hide();
        // The button is looked up only when the narration ends, so it may still be empty if the
        // state is left earlier.
        if (fireButton) fireButton->onClick.clear();
        stopStream();
    }

    Ref<Button> fireButton;
    Shared<TimerStream> fireTS;
};

// Asks which side is heavier, twice in a pass. With BeforeOpen, an answer puts out the fire and
// goes back to ZoomState; with AfterOpen, it leads to opening the caps and to ResultState. The
// second answer overwrites the first in selectType.
class AnswerSelectState : public NarratedState {
    void Enter() override {
        const auto ui = canvas();
        left = buttonOf(ui->Btn_SelectLeft);
        right = buttonOf(ui->Btn_SelectRight);
        equal = buttonOf(ui->Btn_SelectEqual);
        const struct {
            Ref<Button> button;
            SelectType select;
            const char* text;
        } choices[] = {{left, SelectType::SelectLeft, "연소한 쪽을 선택하셨습니다."},
                       {right, SelectType::SelectRight, "연소하지 않은 쪽을 선택하셨습니다."},
                       {equal, SelectType::SelectEqual, "변화 없음을 선택하셨습니다."}};
        for (const auto& choice : choices) {
            choice.button->interactable = true;
            // Exit does not remove these listeners, so they are cleared here before binding. The
            // line above undoes the blocking left by an earlier answer.
            choice.button->onClick.clear();
            bindTap(choice.button,
                    {this, [this, button = choice.button, select = choice.select, text = String(choice.text)] {
                         for (const Ref<Button>& other : {left, right, equal}) {
                             // Blocks the two options that were not pressed, so the answer cannot
                             // be changed after the first tap.
                             if (other != button) other->interactable = false;
                         }
                         GameMain::Instance()->selectType = select;
                         canvas()->ShowCommonNoti(text);
                         if (GameMain::Instance()->answerType == AnswerType::BeforeOpen) {
                             FireOff();
                         } else {
                             OpenGlass();
                         }
                     }});
        }
        if (GameMain::Instance()->answerType == AnswerType::BeforeOpen) {
            play("Sound_NA_10");
            ui->ShowNotification(UI_Canvas::NotificaitonType::WeightQuestion);
            stream()->Add(Sound::Length("Sound_NA_10"), {this, [this](int) { showChoices(true); }}).Start();
        } else {
            play("Sound_NA_14");
            ui->ShowCommonNoti("연소 반응에서 질량 보존을 확인했습니다.");
            stream()
                ->Add(Sound::Length("Sound_NA_14"),
                      [](int) {
                          canvas()->ShowNotification(UI_Canvas::NotificaitonType::None);
                          play("Sound_NA_15");
                      })
                .Add(Sound::Length("Sound_NA_15"),
                     {this,
                      [this](int) {
                          canvas()->ShowCommonNoti("뚜껑을 열면 어느쪽이 더 무거워질까요?");
                          showChoices(true);
                      }})
                .Start();
        }
    }

    void showChoices(bool show) {
        for (const Ref<Button>& button : {left, right, equal}) button->node().setActive(show);
    }

    void FireOff() {
        showChoices(false);
        followTS = TimerStream::Create(Ref<Component>(*GameMain::Instance()));
        // The flame goes out after 1 second, the closing narration starts 2 seconds later, and
        // ZoomState follows when it ends. TestStart is still true, so that visit takes the path
        // for after the burning.
        followTS->Add(1.0f, [](int) { balance()->OffMaterialFire(); })
            .Add(2.0f,
                 [](int) {
                     play("Sound_NA_11");
                     canvas()->ShowNotification(UI_Canvas::NotificaitonType::EndFire);
                 })
            .Add(Sound::Length("Sound_NA_11"), [](int) { changeState(States::ZoomState); })
            .Start();
    }

    void OpenGlass() {
        showChoices(false);
        play("Sound_NA_16");
        followTS = TimerStream::Create(Ref<Component>(*GameMain::Instance()));
        followTS
            ->Add(2.0f,
                  [](int) {
                      canvas()->ShowNotification(UI_Canvas::NotificaitonType::None);
                      canvas()->PopupBottom->Show("뚜껑을 열어 봅시다.", "", [] {
                          // The caps are opened before the state changes, so the arm starts to
                          // tilt, in ResultState's Enter, only once opening has begun.
                          balance()->OpenGlass();
                          changeState(States::ResultState);
                      });
                  })
            .Start();
    }

    void Exit() override { stopStream(); }

    Ref<Button> left, right, equal;
    Shared<TimerStream> followTS;
};

// Tilts the arm to show the real outcome, lets the learner zoom in and back out, and then opens
// the success page. From there the learner can read the details, start another pass or, after the
// third one, go to the summary.
class ResultState : public NarratedState {
    void Enter() override {
        CheckBalance();
        zoomButton = buttonOf(canvas()->Btn_Zoom);
        confirmButton = buttonOf(canvas()->Btn_Confirm);
        bindTap(zoomButton, {this, [this] {
                                 zoomButton->node().hide();
                                 balance()->MoveToTweenTarget(
                                     zoomPosition, whileHere([this] {
                                         confirmButton->node().show();
                                         canvas()->ShowNotification(UI_Canvas::NotificaitonType::None);
                                     }));
                             }});
        bindTap(confirmButton, {this, [this] {
                                    confirmButton->node().hide();
                                    balance()->MoveToTweenOrigin(whileHere([this] { ViewResult(); }));
                                }});
        stream()
            ->Add(1.0f, {this,
                         [this](int) {
                             canvas()->ShowCommonNoti("눈금을 확인해 주세요");
                             zoomButton->node().show();
                         }})
            .Start();
    }

    void CheckBalance() {
        // With the caps open, burnt wood and ethanol have lost their gases, so the unburnt side is
        // heavier. Steel wool has taken up oxygen, so the burnt side is heavier and the arm must
        // tilt the other way.
        switch (balance()->LeftMatters()) {
            case MaterialState::Wood:
            case MaterialState::Alcohol: balance()->RotateMiddleBarSlow(1.45f); break;
            case MaterialState::SteelWool: balance()->RotateMiddleBarSlow(-1.45f); break;
            case MaterialState::None: break;
        }
    }

    void ViewResult() {
        const MaterialState material = balance()->LeftMatters();
        const SelectType select = GameMain::Instance()->selectType;
        // Judges the second answer, with the left pan being the burnt one: right is correct for
        // wood and alcohol, left for steel wool. "No change" is wrong for every material here.
        const bool correct = ((material == MaterialState::Wood || material == MaterialState::Alcohol) &&
                              select == SelectType::SelectRight) ||
                             (material == MaterialState::SteelWool && select == SelectType::SelectLeft);
        const auto ui = canvas();
        const Ref<Node> page = ui->UI_MissionSuccess;
        page->show();
        page->find("Img_BG/Txt_Title/Txt_Description")->setActive(correct);
        page->find("Img_BG/Txt_Title/Txt_Description_Incorrect")->setActive(!correct);
        Btn_Details = buttonAt(page, "Img_BG/Btn_Details");
        Btn_OtherMission = buttonAt(page, "Img_BG/Btn_OtherMission");
        Btn_MissionResult = buttonAt(page, "Img_BG/Btn_MissionResult");
        Btn_Confirm = buttonAt(ui->UI_DetailDescriptions, "Img_BG/Btn_Confirm");
        // The page offers either another pass or the summary, never both: passes 1 and 2 show the
        // first button, pass 3 the second.
        const bool isLast = GameMain::Instance()->experimentCount == 3;
        Btn_OtherMission->node().setActive(!isLast);
        Btn_MissionResult->node().setActive(isLast);
        bindTap(Btn_Details, {this, [this] {
                                  canvas()->UI_MissionSuccess->hide();
                                  canvas()->ShowDetailPopup();
                                  canvas()->UI_DetailDescriptions->show();
                                  // Bound after ShowDetailPopup, which adds its own confirm
                                  // handler. Clearing the button here removes both, so opening the
                                  // details again starts with no old listeners.
                                  bindTap(Btn_Confirm, {this, [this] {
                                                            Btn_Confirm->onClick.clear();
                                                            canvas()->UI_MissionSuccess->show();
                                                        }});
                              }});
        bindTap(Btn_OtherMission, [] { changeState(States::SetMaterialState); });
        bindTap(Btn_MissionResult, [] { changeState(States::GameEnd); });
    }

    void Exit() override {
        stopStream();
        for (const Ref<Button>& button :
             {confirmButton, zoomButton, Btn_Details, Btn_OtherMission, Btn_MissionResult, Btn_Confirm}) {
            // The page buttons are found only in ViewResult, so they are empty if the state is
            // left before that.
            if (button) button->onClick.clear();
        }
        confirmButton->node().hide();
        zoomButton->node().hide();
        canvas()->UI_MissionSuccess->hide();
        // Levels the arm and plates again, so the next pass does not start from this result's
        // tilt.
        balance()->ReStoreAngle();
    }

    Ref<Button> Btn_Details, Btn_OtherMission, Btn_MissionResult, Btn_Confirm, zoomButton, confirmButton;
};

class GameEnd : public State {
    void Enter() override {
        const auto ui = canvas();
        ui->UI_AllResultView->node().show();
        // The summary needs three tested materials in the queue, or its confirm button is not
        // bound. The queue is emptied only in the callback, after the texts have been filled in
        // from it.
        ui->UI_AllResultView->InitResultView(GameMain::Instance()->testQueue, [] {
            GameMain::Instance()->InitExperimentCount();
            balance()->node().hide();
            changeState(States::TrackingMarkerState);
        });
    }
    void Exit() override {
        const auto ui = canvas();
        ui->UI_AllResultView->node().hide();
        // Passing zero hides the pass counter until SetMaterialState shows it again for the first
        // pass of a new round.
        ui->experimentCounter->ShowExperimentCount(0);
        if (ui->resultPages) ui->resultPages->InitializationPage();
    }
};

VQ_STATES(TitleState, TrackingMarkerState, SetMaterialState, ZoomState, FireSelectState, AnswerSelectState, ResultState,
          GameEnd)

}  // namespace vq::app::m231001067

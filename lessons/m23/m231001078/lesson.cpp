/*
 * Drives a lesson on how the eye reacts to light and distance and how lenses change near- and
 * far-sighted sight, built as a state machine over shared panels, models and buttons. States show
 * their own pieces on Enter and hide most of them on Exit; what they leave visible is cleared by
 * the two Init methods. EventManager::wake connects buttons, toggles and sliders to handlers,
 * which either change the state or call Models directly. In the lens part, the eye chosen in
 * Logic, the plant's isNear flag and the two lens flags together select a fixed ray pose. Handlers
 * that leave a scene reset it first and change state afterwards.
 */
#include "lessons/m23/m231001078/lesson.h"

namespace vq::app::m231001078 {

namespace {

using Bind = grade3_kit::ButtonClickSoundExtension;
using Sound = grade3_kit::SoundManager;

Ref<Models> models() { return Models::Instance(); }
Ref<UIPanel> panels() { return UIPanel::Instance(); }
Ref<UIButton> buttons() { return UIButton::Instance(); }
ContentStates currentState() { return Logic::Instance()->StateMachine()->CurrentState(); }
void changeState(ContentStates state) { Logic::Instance()->StateMachine()->ChangeState(state); }

/// The object at `path` below `parent`, or one of that name deeper down.
Ref<Node> part(const Ref<Node>& parent, StringView path) {
    // The direct lookup comes first, so a path such as "Group_01/Btn_Next" or a direct child wins
    // over a deeper node of the same name. A name found neither way ends in fail with the parent's
    // name, so callers use the result without a null check.
    if (const Ref<Node> found = parent->find(path)) return found;
    if (const Ref<Node> deeper = parent->findDescendant(path)) return deeper;
    fail(formatText("{0} has no {1}", parent->name(), path));
}

void showPart(const Ref<Node>& parent, StringView path, bool visible) { part(parent, path)->setActive(visible); }
Ref<Button> buttonOf(const Ref<Node>& parent, StringView path) { return part(parent, path)->get<Button>(); }
Ref<Toggle> toggleOf(const Ref<Node>& parent, StringView path) { return part(parent, path)->get<Toggle>(); }
Ref<Slider> sliderOf(const Ref<Node>& panel) { return part(panel, "Slider_Controller")->get<Slider>(); }
String yesNo(bool value) { return value ? "True" : "False"; }

// Hides models and panels and clears the lens flags, but leaves the current state as it is.
// Callers run it before changeState, because the new state's Enter has to show its pieces after
// everything was hidden; the other way round, the new scene would be blanked.
void resetScene() {
    models()->Init();
    panels()->Init();
}

/// The last toggle of the group that is switched on.
Ref<Node> lastToggledOn(const Ref<Node>& panel) {
    // Stays null when no toggle is on, which the start handlers take as nothing chosen. Children
    // without a Toggle are skipped, and a later match replaces an earlier one.
    Ref<Node> chosen;
    for (const Ref<Node>& child : part(panel, "Toggle_Group")->children()) {
        if (const Ref<Toggle> toggle = child->get<Toggle>(); toggle && toggle->isOn()) chosen = child;
    }
    return chosen;
}

}  // namespace

// The logic object and the card

void Logic::start() {
    stateMachine = Machine::create(ContentStates::INTRO_01);
    SetSightness();
}

bool ImageTrackHandler::OnTracked(Ref<PictureTargetController> /*controller*/) {
    changeState(ContentStates::INTRO_03);
    return false;
}

// The states

using State = state_machine::Kelt::Quorra::StateBase<ContentStates>;

class INTRO_01 : public State {
    void Enter() override { panels()->title->show(); }
    void Exit() override { panels()->title->hide(); }
};

class INTRO_02 : public State {
    void Enter() override {
        Sound::Play("Sound_NA_01");
        panels()->notification->show();
        showPart(panels()->notification, "Txt_Notification", true);
        InitMarqet();
    }
    void Exit() override {
        // Tracking is switched off before the tracker itself is stopped, so the handler is no
        // longer marked as tracking once the notification goes. The image target may be absent, in
        // which case just the flag changes.
        Logic::Instance()->ImageTrackHandler->isTracking = false;
        if (const Ref<Node> target = models()->imageTarget) {
            grade3_kit::ImageTrackHandler::stopTrackerOf(target->get<PictureTargetController>());
        }
        panels()->notification->hide();
        showPart(panels()->notification, "Txt_Notification", false);
    }
    void InitMarqet() { Logic::Instance()->ImageTrackHandler->isTracking = true; }
};

/// The subject choice; the first visit also sets the view of the room, which replaces the camera's picture.
class INTRO_03 : public State {
    void Enter() override {
        Sound::Play("Sound_NA_02");
        buttons()->home->node().hide();
        buttons()->prev->node().hide();
        panels()->SetPrincipleView(false);
        panels()->subjectSelect->show();
        buttons()->SetDefaultButton();
        const auto logic = Logic::Instance();
        // The AR camera is optional here, while the room camera is required. Its position and
        // angles are set on each Enter, so the room view starts from the same place however this
        // state is reached.
        if (logic->arCamera) logic->arCamera->setEnabled(false);
        logic->gameCamera->setEnabled(true);
        logic->gameCamera->node().setLocalPosition(Vec3(-6.46f, 2.3f, 9.35f));
        logic->gameCamera->node().setLocalEuler(Vec3(0, 156.342f, 0));
    }
    void Exit() override { panels()->subjectSelect->hide(); }
};

// Where the home button leads. It offers the same subject choice as INTRO_03 but plays no
// narration and leaves the cameras alone, so it relies on the room camera having been enabled
// earlier.
class INTRO_04 : public State {
    void Enter() override {
        panels()->subjectSelect->show();
        buttons()->SetDefaultButton();
        buttons()->home->node().hide();
        buttons()->prev->node().hide();
        models()->Init();
    }
    void Exit() override { panels()->subjectSelect->hide(); }
};

class EYE_01 : public State {
    void Enter() override {
        Sound::Play("Sound_02");
        panels()->notification->show();
        showPart(panels()->notification, "Txt_Notification", true);
        buttons()->home->node().hide();
        buttons()->prev->node().hide();
    }
    void Update() override {
        if (Input::keyDown(Key::Space)) changeState(ContentStates::EYE_03);
    }
    void Exit() override {
        panels()->notification->hide();
        showPart(panels()->notification, "Txt_Notification", false);
    }
};

class EYE_02 : public State {};

class EYE_03 : public State {
    void Enter() override {
        Sound::Play("Sound_NA_03");
        const auto ui = panels();
        ui->SetPrincipleView(true);
        buttons()->prev->node().show();
        models()->scienceRoom_Light->show();
        models()->eyeLight->show();
        ui->leftToggles->show();
        // Keeps the left toggle group in step when this state is reached from the subject choice
        // rather than by a click. LeftToggleClick answers pointer clicks, not value changes, so
        // this does not start another state change through it.
        toggleOf(ui->leftToggles, "Btn_Toggle_01")->setIsOn(true);
        ui->lightSlider->show();
    }
    // The eye model and the left toggles stay visible here; Models::Init and UIPanel::Init hide
    // them when the user clicks another toggle or goes back. The slider returns to 0.5 so that the
    // next visit starts from the middle setting.
    void Exit() override {
        models()->scienceRoom_Light->hide();
        panels()->lightSlider->hide();
        sliderOf(panels()->lightSlider)->setValue(0.5f);
    }
};

class EYE_03_1 : public State {
    void Enter() override {
        Sound::Play("Sound_04");
        models()->scienceRoom_Light->show();
        panels()->description01->show();
        showPart(panels()->description01, "Group_Light", true);
    }
    void Exit() override {
        panels()->description01->hide();
        showPart(panels()->description01, "Group_Light", false);
        sliderOf(panels()->lightSlider)->setValue(0.5f);
    }
};

class EYE_04 : public State {
    void Enter() override {
        Sound::Play("Sound_NA_04");
        const auto ui = panels();
        ui->SetPrincipleView(true);
        ui->leftToggles->show();
        ui->distSlider->show();
        models()->plant->show();
        models()->scienceRoom_Distance->show();
        models()->eyeDistance->show();
    }
    // The plant and the eye model are left shown, and the slider keeps its value; LeftToggleClick
    // resets the scene and its slider before it moves to another state.
    void Exit() override {
        models()->scienceRoom_Distance->hide();
        panels()->distSlider->hide();
    }
};

class EYE_05 : public State {
    void Enter() override {
        Sound::Play("Sound_06");
        panels()->description01->show();
        showPart(panels()->description01, "Group_Distance", true);
    }
    void Exit() override {
        panels()->description01->hide();
        showPart(panels()->description01, "Group_Distance", false);
        sliderOf(panels()->distSlider)->setValue(0.5f);
    }
};

class EYE_06 : public State {
    void Enter() override {
        Sound::Play("Sound_NA_05");
        const auto ui = panels();
        ui->SetPrincipleView(true);
        models()->scienceRoom_Light->hide();
        models()->scienceRoom_Image->show();
        ui->leftToggles->show();
        ui->notification->show();
        showPart(ui->notification, "Txt_EyeImage", true);
    }
    // The notification may already be hidden, since onPrincipleView removes it when the
    // explanation opens in this state. Hiding it again does no harm and covers leaving without
    // having opened it.
    void Exit() override {
        models()->scienceRoom_Image->hide();
        panels()->notification->hide();
        showPart(panels()->notification, "Txt_EyeImage", false);
    }
};

class EYE_07 : public State {
public:
    // Remembers the plant's height and depth at construction, so models()->plant must exist by
    // then. The distance slider shifts the plant's z later on; Enter and Exit write the remembered
    // y and z back and change just x, 0 while the state is active and -0.25 afterwards.
    EYE_07() {
        const Vec3 at = models()->plant->localPosition();
        y = at.y;
        z = at.z;
    }

private:
    void Enter() override {
        Sound::Play("Sound_08");
        models()->eyeImage->show();
        models()->plant->show();
        models()->plant->setLocalPosition(Vec3(0, y, z));
        panels()->description01->show();
        showPart(panels()->description01, "Group_Image", true);
    }
    void Exit() override {
        models()->plant->setLocalPosition(Vec3(-0.25f, y, z));
        panels()->description01->hide();
        showPart(panels()->description01, "Group_Image", false);
    }

    float y = 0, z = 0;
};

class HYPER_01 : public State {
    void Enter() override {
        Sound::Play("Sound_NA_02");
        panels()->SetPrincipleView(false);
        buttons()->prev->node().show();
        panels()->subjectSelect2->show();
    }
    void Exit() override {
        panels()->subjectSelect2->hide();
        buttons()->prev->node().hide();
    }
};

/// The lens mission on one of the two eyes.
class LensMission : public State {
protected:
    explicit LensMission(bool isFarSighted) : isFarSighted(isFarSighted) {}

private:
    void Enter() override {
        // The chosen eye is stored before the Models calls below, because those ask
        // Logic::isFarSighted() which eye's nodes to move, blur and resize.
        Logic::Instance()->selectLens_Near_Far = isFarSighted ? 1 : 0;
        buttons()->prev->node().show();
        Sound::Play("Sound_NA_06");
        panels()->mission->show();
        models()->scienceRoom_Lens->show();
        eye()->show();
        // The mission opens on the distance that this eye sees badly, so the near flag equals
        // isFarSighted. The far-sighted eye starts with a near plant, farDefault[0] with blur step
        // 1, and the near-sighted eye with a far plant, shortDefault[1] with blur step 2.
        models()->SetPlantLensPosition(isFarSighted);
        if (isFarSighted) {
            models()->SetFarSightDefault(true);
        } else {
            models()->SetShortSightDefault(false);
        }
    }
    // The lens and plant choosers opened by onMissionStart are not hidden here; UIPanel::Init does
    // that when the user goes back or home.
    void Exit() override {
        panels()->SetPrincipleView(false);
        panels()->mission->hide();
        models()->scienceRoom_Lens->hide();
        eye()->hide();
    }
    Ref<Node> eye() const { return isFarSighted ? models()->eyeLens_Far : models()->eyeLens_Near; }

    bool isFarSighted;
};

class HYPER_02 : public LensMission {
public:
    HYPER_02() : LensMission(false) {}
};

class HYPER_03 : public LensMission {
public:
    HYPER_03() : LensMission(true) {}
};

class HYPER_04 : public State {
    void Enter() override {
        panels()->rightButtons->show();
        showPart(panels()->rightButtons, "Btn_PrincipleView", true);
        showPart(panels()->rightButtons, "Btn_Retry", true);
    }
    void Exit() override {
        showPart(panels()->rightButtons, "Btn_PrincipleView", false);
        showPart(panels()->rightButtons, "Btn_Retry", false);
        panels()->lensSlider->hide();
    }
};

/// A page of the second description.
class DescriptionPage : public State {
protected:
    // The pointers are kept without copying the text, so they must outlive the state. The derived
    // classes pass string literals, which last for the whole run.
    DescriptionPage(const char* sound, const char* group) : sound(sound), group(group) {}

private:
    void Enter() override {
        Sound::Play(sound);
        panels()->description02->show();
        showPart(panels()->description02, group, true);
    }
    void Exit() override {
        panels()->description02->hide();
        showPart(panels()->description02, group, false);
    }

    const char* sound;
    const char* group;
};

class HYPER_05 : public DescriptionPage {
public:
    HYPER_05() : DescriptionPage("Sound_12", "Group_01") {}
};

class HYPER_06 : public DescriptionPage {
public:
    HYPER_06() : DescriptionPage("Sound_11", "Group_02") {}
};

// Lists the concrete states. LensMission and DescriptionPage are left out because they are shared
// bases with protected constructors and do not stand for a state themselves.
VQ_STATES(INTRO_01, INTRO_02, INTRO_03, INTRO_04, EYE_01, EYE_02, EYE_03, EYE_03_1, EYE_04, EYE_05, EYE_06, EYE_07,
          HYPER_01, HYPER_02, HYPER_03, HYPER_04, HYPER_05, HYPER_06)

// The models

void Models::wake() {
    animBlue = eyeImageLine_Blue->get<ClipPlayer>();
    animOrange = eyeImageLine_Orange->get<ClipPlayer>();
    logInfo("convexPlantLensBlur : " + (convexPlantLensBlur ? convexPlantLensBlur->material()->name() : String()));
}

void Models::update() {
    // Play_EyeImageLine raises this flag and the first update that finds both clips stopped clears
    // it, so the line's plant appears once per playback, after the slower of the two clips has
    // ended.
    if (!isAnimation) return;
    if (animBlue->isPlaying("LineAni_Blue|LineAni_BlueAction") ||
        animOrange->isPlaying("LineAni_Orange|LineAni_OrangeAction")) {
        return;
    }
    logInfo("*** [ Line ] Animation Finished.");
    isAnimation = false;
    eyeImageLine_Plant->show();
}

void Models::Init() {
    // Clearing both flags makes the next onPlant fall through to the default pose. The isNear flag
    // is kept, and SetPlantLensPosition sets it anew when a lens mission is entered.
    isConvex = isConcave = false;
    hide(scienceRoom_Light, scienceRoom_Distance, plant, eyeDistance, eyeImage, eyeLight);
}

void Models::SetRoomLightIntensity(float intensity) {
    // The added 0.2 keeps the room from going fully dark: a slider value of 0 gives intensity 0.2,
    // and the middle value 0.5 gives 0.7.
    for (const Ref<Light>& light : roomLights) light->intensity = intensity + 0.2f;
}

void Models::Play_EyeImageLine() {
    eyeImageLine_Plant->hide();
    isAnimation = true;
    animBlue->play();
    animOrange->play();
}

void Models::SetPlantLensPosition(bool _isNear) {
    isNear = _isNear;
    // The concave and convex prefixes of these nodes go by the eye, not by the lens picked: the
    // far-sighted eye uses the concave set even while the convex lens is on. The blur, lens size
    // and ray setters follow the same pairing.
    const Ref<Node> moved = Logic::Instance()->isFarSighted() ? concavePlantLens : convexPlantLens;
    // Near or far, the picture stands on the line from the room camera to the board's middle, so that the board
    // holds it whole: near, it looks larger, yet no larger than the board's height.
    moved->setLocalPosition(_isNear ? Vec3(0.37f, -1.762f, -0.765f) : Vec3(0.476f, -3.727f, -0.403f));
}

void Models::SetPlantLensBlur(int value) {
    // Turns a blur step into a shader radius: 2 gives 50, 1 gives 30, and 0 or another number
    // gives 0, a sharp picture.
    const int radius = value == 2 ? 50 : value == 1 ? 30 : 0;
    logInfo("*** [ SetPlantLensBlur ] value : " + toText(radius));
    const Ref<Renderer> blurred = Logic::Instance()->isFarSighted() ? concavePlantLensBlur : convexPlantLensBlur;
    blurred->material()->setInt("_Radius", radius);
}

void Models::SetEyeLensSize(int value) {
    // Steps 2 to 5 give widths 0.6, 0.7, 0.8 and 1.0; step 1 has no branch of its own and gets the
    // fallback 0.5, as does a number out of range. The height stays at 1.5, so just the thickness
    // of the lens changes.
    const float width = value == 2 ? 0.6f : value == 3 ? 0.7f : value == 4 ? 0.8f : value == 5 ? 1.0f : 0.5f;
    const Ref<Node> lens = Logic::Instance()->isFarSighted() ? concaveLensSize : convexLensSize;
    lens->setLocalScale(Vec3(width, 1.5f, 1));
}

namespace {

constexpr float edgeZ = -0.00124f, midZ = -0.0013f;

/// One pose of a ray diagram: where the three rays end on the retina, the z scales of its lens parts, the blur of the
/// plant seen through the eye and the width of the eye's lens.
struct RayPose {
    float topY, topZ, midZ, bottomY, bottomZ;
    float lensScale, rayEyePoint, scale;
    int blur, lensSize;
};

/// The top and bottom rays end `y` below and above the middle one; a negative `y` crosses them.
constexpr RayPose spread(float y, float lensScale, float rayEyePoint, float scale, int blur, int lensSize) {
    return {-y, edgeZ, midZ, y, edgeZ, lensScale, rayEyePoint, scale, blur, lensSize};
}

/// The three rays meet on the retina: the picture is sharp there.
constexpr RayPose meeting(float lensScale, float rayEyePoint, float scale, int blur, int lensSize) {
    return {0, midZ, midZ, 0, midZ, lensScale, rayEyePoint, scale, blur, lensSize};
}

// By eye and lens, near then far.
constexpr RayPose shortDefault[2] = {meeting(0.6f, 1, 1, 0, 5), spread(0.0005f, 0.83f, 1, 1, 2, 1)};
constexpr RayPose shortConvex[2] = {spread(0.0008f, 1.5f, 1.3f, 1.5f, 2, 5), spread(0.0006f, 1.5f, 1.3f, 1.5f, 2, 2)};
constexpr RayPose shortConcave[2] = {meeting(0.6f, 1.5f, 0.5f, 0, 5), meeting(1, 1.5f, 0.5f, 0, 2)};
constexpr RayPose farDefault[2] = {spread(-0.0005f, 0.6f, 1, 1, 1, 4), meeting(0.83f, 1, 1, 0, 1)};
constexpr RayPose farConvex[2] = {meeting(1.5f, 1.3f, 1.5f, 0, 4), spread(0.0005f, 1.5f, 1.2f, 1.5f, 2, 4)};
// The near entry is written out because neither helper fits: the three rays do meet in one point,
// but at z -0.0036 instead of the retina's -0.0013, so the picture is blurred at step 2 although
// the rays are not spread.
constexpr RayPose farConcave[2] = {{0, -0.0036f, -0.0036f, 0, -0.0036f, 0.6f, 1.5f, 0.5f, 2, 4},
                                   spread(0.0005f, 0.83f, 1.5f, 0.5f, 1, 1)};

/// The diagram's seven parts, of one eye.
struct RayParts {
    Ref<Node> start, top, mid, bottom, lensScale, rayEyePoint, scale;
};

/// The glasses stand before the eye only while a lens is chosen.
void applyPose(Models& m, const RayParts& parts, bool isNear, const RayPose& pose, bool withLens) {
    part(parts.scale, "Glasses")->setActive(withLens);
    // The rays start at z 0.02 for a near plant and 0.038 for a far one. This depends on the
    // distance alone, which is why it is not part of the pose.
    parts.start->setLocalPosition(Vec3(0, 0, isNear ? 0.02f : 0.038f));
    parts.top->setLocalPosition(Vec3(0, pose.topY, pose.topZ));
    parts.mid->setLocalPosition(Vec3(0, 0, pose.midZ));
    parts.bottom->setLocalPosition(Vec3(0, pose.bottomY, pose.bottomZ));
    parts.lensScale->setLocalScale(Vec3(1, 1, pose.lensScale));
    parts.rayEyePoint->setLocalScale(Vec3(1, 1, pose.rayEyePoint));
    parts.scale->setLocalScale(Vec3(1, 1, pose.scale));
    // These two calls pick their nodes through Logic::isFarSighted(), while the parts above come
    // from the setter's own side. A near-sight setter must therefore run while the near-sighted
    // eye is selected, and a far-sight setter while the other is; otherwise the rays and the blur
    // would land on different eyes.
    m.SetPlantLensBlur(pose.blur);
    m.SetEyeLensSize(pose.lensSize);
}

}  // namespace

// Builds one public setter per eye and lens. The side argument is pasted in front of the node
// names, so it must be convex for the near-sighted eye and concave for the far-sighted one,
// whatever lens the pose table describes.
#define VQ_RAY_SETTER(Name, poses, side, withLens, logText)                                                        \
    void Models::Name(bool _isNear) {                                                                              \
        logInfo(String(logText) + yesNo(_isNear));                                                                 \
        applyPose(*this,                                                                                           \
                  {side##Lens_RayStartPoint, side##Lens_RayEndPoint_Top, side##Lens_RayEndPoint_Mid,               \
                   side##Lens_RayEndPoint_Bottom, side##Lens_LensScale, side##Lens_RayEyePoint, side##Lens_Scale}, \
                  _isNear, poses[_isNear ? 0 : 1], withLens);                                                      \
    }

// For example, SetShortSightConvex(false) takes shortConvex[1]: the rays start at z 0.038, the top
// one ends at y -0.0006 and the bottom one at 0.0006, the glasses are shown, the blur radius
// becomes 50 and the eye's lens gets width 0.6.
VQ_RAY_SETTER(SetShortSightDefault, shortDefault, convex, false, "*** [ SetShortSightDefault ] : ")
VQ_RAY_SETTER(SetShortSightConvex, shortConvex, convex, true, "*** [ 근시-볼록렌즈 ] : ")
VQ_RAY_SETTER(SetShortSightConcave, shortConcave, convex, true, "*** [ 근시-오목렌즈 ] : ")
VQ_RAY_SETTER(SetFarSightDefault, farDefault, concave, false, "*** [ SetFarSightDefault ] : ")
VQ_RAY_SETTER(SetFarSightConvex, farConvex, concave, true, "*** [ SetFarSightConvex ] : ")
VQ_RAY_SETTER(SetFarSightConcave, farConcave, concave, true, "*** [ SetFarSightConcave ] : ")
#undef VQ_RAY_SETTER

void Models::OnLightValue(float value) {
    SetRoomLightIntensity(value);
    // More light makes the part smaller in y and z: value 0 gives scale 2, 0.5 gives 1.5 and 1
    // gives 1.
    part(eyeLight, "Point001")->setLocalScale(Vec3(1, 2 - value, 2 - value));
}

void Models::OnDistanceValue(float value) {
    const auto events = EventManager::Instance();
    // The depth moves by the change since the last call, whereas x is computed from the value
    // itself. Going from 0.5 to 0.8 adds 0.3 to z and sets x to 1.3 * 3.28 = 4.264; going back
    // adds -0.3 and restores the depth. So prevVal has to be updated on each call, or the plant
    // would drift.
    const float delta = value - events->prevVal;
    events->prevVal = value;
    logInfo("*** [ Distance ] Value : " + toText(delta));
    const Vec3 at = plant->localPosition();
    plant->setLocalPosition(Vec3((value + 0.5f) * 3.28f, at.y, at.z + delta));
    // The part gets thinner and taller as the value falls: at 0 the scales are 0.8 and 1.3, at 0.5
    // they are 0.95 and 1.0, and at 1 they are 1.1 and 0.7.
    part(eyeDistance, "Point002")->setLocalScale(Vec3(0.8f + 0.3f * value, 1.3f - 0.6f * value, 1.3f - 0.6f * value));
}

void RayFan::lateUpdate() {
    if (!start) return;
    // The three lists are matched by index, so the shortest one sets how many lines are drawn, and
    // a gap in one list skips just that line.
    const int count = std::min({throughs.size(), ends.size(), lines.size()});
    for (int index = 0; index < count; ++index) {
        if (!throughs[index] || !ends[index] || !lines[index]) continue;
        // The points below are world positions, so the line must not apply its own node's
        // transform to them. They are read again on each call, which lets a line follow its nodes
        // as they move.
        lines[index]->worldSpace = true;
        lines[index]->points = {start->position(), throughs[index]->position(), ends[index]->position()};
    }
}

// The panels and buttons

void UIPanel::wake() {
    for (const Ref<Node>& panel : {information_Light, information_Distance}) {
        // The panel is captured by value, so each button keeps its own panel after the loop ends.
        // Closing also stops the narration that onPrincipleView started with the panel.
        Bind::AddListenerAndClickSound(buttonOf(panel, "Btn_Close")->onClick, {this, [panel] {
                                                                                   panel->hide();
                                                                                   Sound::Stop();
                                                                               }});
    }
}

// subjectSelect2 is not in this list; HYPER_01 hides it on Exit. The plant chooser is closed
// through SetSelectPlant, which also sets its inner buttons.
void UIPanel::Init() {
    hide(lensDescription, subjectSelect, description02, description01, rightButtons, lightSlider, distSlider,
         lensSlider, leftToggles, mission, notification, exit, title, selectLens, information_Light,
         information_Distance, information_Image, information_ShortSight_Normal, information_ShortSight_Convex,
         information_ShortSight_Concave, information_FarSight_Normal, information_FarSight_Convex,
         information_FarSight_Concave);
    SetPrincipleView(false);
    SetSelectPlant(false, false);
}

void UIPanel::SetPrincipleView(bool isVisible) {
    rightButtons->setActive(isVisible);
    showPart(rightButtons, "Btn_PrincipleView", isVisible);
}

// isNear names the button on offer, not where the plant stands. With a near plant the far button
// is shown, so the far-sighted mission, which starts near, passes false.
void UIPanel::SetSelectPlant(bool isActive, bool isNear) {
    selectPlant->setActive(isActive);
    showPart(selectPlant, "Btn_Near", isNear);
    showPart(selectPlant, "Btn_Far", !isNear);
}

namespace {

/// Shows the panel of `key` among three, with its narration; another key shows none.
void showInformation(const String& key, const Ref<Node> (&shown)[3], const char* const (&sounds)[3]) {
    // Hiding all three first means that an unknown key leaves no panel open and starts no sound.
    // The panels and sounds must be given in the order of the keys below.
    hide(shown[0], shown[1], shown[2]);
    const char* const keys[] = {"Normal", "Convex", "Concave"};
    for (int index = 0; index < 3; ++index) {
        if (key != keys[index]) continue;
        Sound::Play(sounds[index]);
        shown[index]->show();
    }
}

}  // namespace

void UIPanel::SetShortSightInformation(const String& key) {
    const Ref<Node> shown[] = {information_ShortSight_Normal, information_ShortSight_Convex,
                               information_ShortSight_Concave};
    showInformation(key, shown, {"Sound_IF_SS_01", "Sound_IF_SS_02", "Sound_IF_SS_03"});
}

void UIPanel::SetFarSightInformation(const String& key) {
    const Ref<Node> shown[] = {information_FarSight_Normal, information_FarSight_Convex, information_FarSight_Concave};
    showInformation(key, shown, {"Sound_IF_FS_01", "Sound_IF_FS_02", "Sound_IF_FS_03"});
}

void UIButton::SetDefaultButton() {
    close->node().show();
    capture->node().show();
}

void UIButton::ApplicationExit() { state_lesson::ExitController::Instance()->ApplicationExit(); }

// The handlers

void EventManager::wake() {
    const auto ui = panels();
    // Gives each button the click sound along with its handler. The handler is copied into the
    // listener, so the short lambdas below may be temporaries. Since buttonOf fails on a missing
    // part, the panels must be complete when wake runs.
    const auto tap = [this](const Ref<Button>& button, auto handler) {
        Bind::AddListenerAndClickSound(button->onClick, {this, handler});
    };
    tap(buttonOf(ui->title, "Btn_Start"), [] { changeState(ContentStates::INTRO_02); });
    tap(buttonOf(ui->mission, "Btn_Start"), [this] { onMissionStart(); });
    tap(buttonOf(ui->description02, "Group_01/Btn_Next"), [] { changeState(ContentStates::HYPER_06); });
    tap(buttonOf(ui->description02, "Group_02/Btn_Previous"), [] { changeState(ContentStates::HYPER_05); });
    for (const Ref<Node>& panel : {ui->subjectSelect, ui->subjectSelect2}) {
        for (const Ref<Node>& child : part(panel, "Toggle_Group")->children()) {
            // These toggles get just the click sound. The choice is read later, when the matching
            // start button calls lastToggledOn.
            if (const Ref<Toggle> toggle = child->get<Toggle>()) Bind::AddListenerAndClickSound(toggle->onValueChanged);
        }
    }
    tap(buttonOf(ui->subjectSelect, "Btn_Start"), [this] { onSubjectStart(); });
    tap(buttonOf(ui->subjectSelect2, "Btn_Start"), [this] { onDefectStart(); });
    sliderOf(ui->lightSlider)->onValueChanged.add({this, [](float value) { models()->OnLightValue(value); }});
    sliderOf(ui->lensSlider)->onValueChanged.add({this, [](float) {}});
    sliderOf(ui->distSlider)->onValueChanged.add({this, [](float value) { models()->OnDistanceValue(value); }});
    tap(buttonOf(ui->rightButtons, "Btn_PrincipleView"), [this] { onPrincipleView(); });
    tap(buttonOf(ui->rightButtons, "Btn_Retry"), [] {
        sliderOf(panels()->lensSlider)->setValue(0.5f);
        changeState(ContentStates::HYPER_02);
    });
    tap(buttonOf(ui->lensDescription, "Btn_Confirm"), [] { panels()->lensDescription->hide(); });
    tap(buttonOf(ui->selectPlant, "Btn_Near"), [this] { onPlant(true); });
    tap(buttonOf(ui->selectPlant, "Btn_Far"), [this] { onPlant(false); });
    Bind::AddListenerAndClickSound(toggleOf(ui->selectLens, "Btn_Convex")->onValueChanged,
                                   {this, [this](bool value) { onConvex(value); }});
    Bind::AddListenerAndClickSound(toggleOf(ui->selectLens, "Btn_Concave")->onValueChanged,
                                   {this, [this](bool value) { onConcave(value); }});
    const auto fixed = buttons();
    tap(fixed->prev, [this] { onPrevious(); });
    tap(fixed->home, [this] { onHome(); });
    tap(fixed->close, [] { panels()->exit->show(); });
    tap(buttonOf(ui->exit, "Btn_Exit_Yes"), [] { buttons()->ApplicationExit(); });
    tap(buttonOf(ui->exit, "Btn_Exit_No"), [] { panels()->exit->hide(); });
}

void EventManager::onSubjectStart() {
    const Ref<Node> chosen = lastToggledOn(panels()->subjectSelect);
    if (!chosen) return;
    // A name other than the eye toggle's leads to HYPER_01, so a further subject would need its
    // own test here.
    changeState(chosen->name() == "Btn_Toggle_Eye" ? ContentStates::EYE_03 : ContentStates::HYPER_01);
}

void EventManager::onDefectStart() {
    const Ref<Node> chosen = lastToggledOn(panels()->subjectSelect2);
    if (!chosen) return;
    logInfo("*** [EventManager] SelectSubject2 : " + chosen->name());
    changeState(chosen->name() == "Btn_Toggle_Near" ? ContentStates::HYPER_02 : ContentStates::HYPER_03);
}

void EventManager::onPrevious() {
    resetScene();
    const ContentStates state = currentState();
    // The way back is chosen from the enumerator's name, so renaming a state can change it. EYE
    // states and HYPER_01 return to the subject choice, the other HYPER states to HYPER_01, and an
    // INTRO state is reset without a change of state.
    const String name = enumName(state);
    if (name.find("EYE") != String::npos) {
        changeState(ContentStates::INTRO_03);
    } else if (name.find("HYPER") != String::npos) {
        changeState(state == ContentStates::HYPER_01 ? ContentStates::INTRO_03 : ContentStates::HYPER_01);
    }
}

void EventManager::onHome() {
    resetScene();
    buttons()->home->node().hide();
    buttons()->prev->node().hide();
    changeState(ContentStates::INTRO_04);
}

void EventManager::onPrincipleView() {
    const auto ui = panels();
    switch (currentState()) {
        case ContentStates::EYE_03:
            Sound::Play("Sound_IF_01");
            ui->information_Light->show();
            break;
        case ContentStates::EYE_04:
            Sound::Play("Sound_IF_02");
            ui->information_Distance->show();
            break;
        case ContentStates::EYE_06:
            Sound::Play("Sound_IF_03");
            ui->notification->hide();
            showPart(ui->notification, "Txt_EyeImage", false);
            ui->information_Image->show();
            models()->eyeImage->show();
            // Starts the line clips after the eye picture is shown; Models::update adds the line's
            // plant once both have finished.
            models()->Play_EyeImageLine();
            break;
        case ContentStates::HYPER_04:
            changeState(Logic::Instance()->sightnessValue != 0 ? ContentStates::HYPER_06 : ContentStates::HYPER_05);
            break;
        default: break;
    }
}

void EventManager::onMissionStart() {
    const auto ui = panels();
    ui->mission->hide();
    ui->selectLens->show();
    Sound::Stop();
    if (Logic::Instance()->isFarSighted()) {
        // The button offered is the opposite of the starting distance: far for the far-sighted
        // eye, whose plant begins near, and near for the near-sighted eye.
        ui->SetSelectPlant(true, false);
        ui->SetFarSightInformation("Normal");
    } else {
        ui->SetSelectPlant(true, true);
        ui->SetShortSightInformation("Normal");
    }
}

namespace {

/// One lens toggle's change: at most one lens stands before the eye.
void changeLens(bool isConvexHandler) {
    const auto ui = panels();
    const auto m = models();
    const bool isFar = Logic::Instance()->isFarSighted();
    const Ref<Toggle> own = toggleOf(ui->selectLens, isConvexHandler ? "Btn_Convex" : "Btn_Concave");
    const Ref<Toggle> other = toggleOf(ui->selectLens, isConvexHandler ? "Btn_Concave" : "Btn_Convex");
    bool& ownFlag = isConvexHandler ? m->isConvex : m->isConcave;
    const auto information = [&](const String& key) {
        isFar ? ui->SetFarSightInformation(key) : ui->SetShortSightInformation(key);
    };
    if (!own->isOn()) {
        ownFlag = false;
        // When the other lens is on, this one is being replaced, so the default pose and text must
        // not overwrite the view of the new lens. They come back just when both toggles are off.
        if (other->isOn()) return;
        isFar ? m->SetFarSightDefault(m->isNear) : m->SetShortSightDefault(m->isNear);
        information("Normal");
        return;
    }
    // This function writes just its own flag, so the other flag is cleared by the other toggle's
    // handler as it reacts to being switched off. That handler finds this toggle on and returns
    // early at the check above.
    if (other->isOn()) other->setIsOn(false);
    ownFlag = true;
    if (isConvexHandler) {
        isFar ? m->SetFarSightConvex(m->isNear) : m->SetShortSightConvex(m->isNear);
    } else {
        isFar ? m->SetFarSightConcave(m->isNear) : m->SetShortSightConcave(m->isNear);
    }
    information(isConvexHandler ? "Convex" : "Concave");
    // True for a far-sighted eye with a far plant or a near-sighted eye with a near one, the two
    // cases whose default pose is already sharp, so the message appears when a lens is put on
    // where none was needed.
    if (isFar != m->isNear) ui->lensDescription->show();
}

}  // namespace

void EventManager::onConvex(bool value) {
    logInfo("*** [ LensToggle ] Convex" + yesNo(value) + " : " +
            yesNo(toggleOf(panels()->selectLens, "Btn_Convex")->isOn()));
    // The value passed in goes to the log alone; changeLens reads both toggles itself, since it
    // needs their combined state.
    changeLens(true);
}

void EventManager::onConcave(bool value) {
    logInfo("*** [ LensToggle ] Concave" + yesNo(value) + "123 : " + yesNo(models()->isNear));
    changeLens(false);
}

void EventManager::onPlant(bool toNear) {
    const auto ui = panels();
    const auto m = models();
    logInfo(toNear ? "*** [PlantButtonClick] Near" : "*** [PlantButtonClick] Far");
    showPart(ui->selectPlant, "Btn_Near", !toNear);
    showPart(ui->selectPlant, "Btn_Far", toNear);
    // Records the new distance in isNear, so a lens picked afterwards uses it. The branches below
    // then apply the pose for the lens already on, or the default one when both flags are clear.
    m->SetPlantLensPosition(toNear);
    const bool isFar = Logic::Instance()->isFarSighted();
    if (m->isConvex) {
        // The convex lens blurs a near plant for the near-sighted eye.
        if (!isFar && toNear) ui->lensDescription->show();
        isFar ? m->SetFarSightConvex(toNear) : m->SetShortSightConvex(toNear);
    } else if (m->isConcave) {
        if (!toNear) ui->lensDescription->show();
        isFar ? m->SetFarSightConcave(toNear) : m->SetShortSightConcave(toNear);
    } else {
        isFar ? m->SetFarSightDefault(toNear) : m->SetShortSightDefault(toNear);
    }
}

void LeftToggleClick::onPointerClick(PointerEvent& /*event*/) {
    Sound::Play(Bind::ButtonClickSoundClipName);
    // A click on the toggle of the running state ends here, so it neither resets the scene nor
    // restarts the narration.
    if (currentState() == target) return;
    resetScene();
    // The slider is a pointer to a member of UIPanel, which lets one handler class serve toggles
    // with different sliders. It is centred before the change, so the target state opens at 0.5.
    sliderOf((*panels()).*slider)->setValue(0.5f);
    changeState(target);
}

}  // namespace vq::app::m231001078

/*
 * Shows a 3D cell whose division the pupil scrubs through with a slider, after a marker has been
 * found and a narrated guide has played. AR_Start begins the routine that waits for the marker,
 * plays the guide and then hands over the slider and the size buttons. From then on each slider
 * change picks a clip, freezes it at the matching moment and, when the stage changes, swaps the
 * description and narration. Pinches and drags resize and turn the cell independently of the
 * slider. Two small components at the end turn a node by drag and keep a node's scale and position
 * within limits.
 */
#include "lessons/m23/m232001081/lesson.h"

#include "common/media/screen_capture.h"
#include "common/return_rule.h"

namespace vq::app::m232001081 {

using Bind = grade3_kit::ButtonClickSoundExtension;

namespace {

/// One row of the stage slider: from `from` on, the clip and the names at the top.
struct StageRow {
    // Also cast to int as the index into desc_low and audioClips, so it must be a whole number
    // that both lists cover.
    float from;
    const char* clip;
    const char* division;
    const char* stage;
};

// Ordered from the highest threshold down, because the search takes the first row whose `from` the
// value reaches; in ascending order every value from 1 up would stop at the first row. Values
// between 0 and 1 match no row and use clip "01".
constexpr StageRow stageRows[] = {
    {8, "09", "감수2분열", "말기와 세포질분열"},
    {7, "08", "감수2분열", "후기"},
    {6, "07", "감수2분열", "중기"},
    {5, "06", "감수2분열", "전기"},
    {4, "05", "감수1분열", "말기와 세포질분열"},
    {3, "04", "감수1분열", "후기"},
    {2, "03", "감수1분열", "중기"},
    {1, "02", "감수1분열", "전기"},
};

constexpr const char* idleClip = "Cell_Idle";
constexpr const char* beforeDivision = "분열전";
constexpr const char* interphase = "간기";
// Positions in audioClips after the stage narrations, which take 0 to 8.
constexpr int guideNarration = 9, markerNarration = 10;
constexpr float radiansPerDegree = 0.017453292f;

// Lets a node that is not set be skipped, so callers need no check of their own.
void showIf(const Ref<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

}  // namespace

void UI_and_content::wake() {
    if (gobj_Btn_ScreenCapture)
        if (const Ref<Button> capture = gobj_Btn_ScreenCapture->get<Button>())
            Bind::AddListenerAndClickSound(capture->onClick, [] { TakeScreenshot::Take(); });
}

// Puts the lesson in its title state and stores the references and the cell's starting pose that
// the later methods rely on.
void UI_and_content::start() {
    showIf(gobj_Title, true);
    for (const Ref<Node>& panel :
         {gobj_NotificationPanel, gobj_UI_MissionPanel_Top, gobj_UI_SideSelection, gobj_ControlPanel, gobj_Description})
        showIf(panel, false);

    // One text per stage index, 0 for the interphase and 1 to 8 for the rows of stageRows; the
    // order must match the narrations in audioClips.
    desc_low = {
        "간기에는 유전물질(DNA)이 복제됩니다.\n이때 핵막은 유지되며 염색체는 풀어져 있습니다.",
        "핵막이 사라지고 상동염색체가 접합해 2가 염색체를 만듭니다.",
        "2가 염색체가 세포 중앙에 배열됩니다.",
        "상동 염색체 쌍이 분리되어 양극으로 이동해 2개의 딸세포에 들어가게 됩니다.",
        "핵막이 생기고 세포질 분열이 일어나 2개의 딸세포가 형성됩니다.",
        "감수 2분열은 간기 없이 바로 전기가 시작됩니다.",
        "염색체가 세포 중앙에 배열됩니다.",
        "염색체가 두 가닥의 염색 분체로 분리되며\n양극으로 이동해 2개의 딸세포에 들어갑니다.",
        "염색체가 풀어지고 핵막이 형성되어 4개의 핵이 형성되고,\n 세포질 분열로 4개의 딸세포가 형성됩니다.",
    };

    // The panel has just been hidden, so the search has to include inactive nodes. The slider
    // itself stays hidden until the guide has ended.
    uiSlider_ControlPanel = gobj_ControlPanel->getInChildren<Slider>(Inactive::Include);
    uiSlider_ControlPanel->node().setActive(false);
    audioSource = node().get<AudioSource>();
    topTexts = gobj_UI_MissionPanel_Top->getAllInChildren<Text>(Inactive::Include);

    // Taken before a gesture can change the cell, since AR_FocusOn puts it back to these values.
    cellOriginalPosition = gobj_Cell->localPosition();
    cellOriginalScale = cellOriginalScale_1 = gobj_Cell->localScale();
    cellOriginalScale_2 = gobj_Cell->localScale() * 3;
    cellOriginalRotation = gobj_Cell->localRotation();

    // The cell's cover is drawn after the chromosomes inside it.
    int covers = 0;
    for (const Ref<MeshRenderer>& renderer : gobj_Cell->getAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (gobj_Cell == &renderer->node()) continue;
        const Shared<Material> material = renderer->material();
        if (!material || !contains(material->name(), "Cell_Cover")) continue;
        ++covers;
        material->setRenderQueue(3001);
    }
    logInfo("Cell_Cover count: {0}", covers);
}

void UI_and_content::AR_Start() {
    showIf(gobj_Title, false);
    stopAllRoutines();
    run(Co_ARFocusing());
}

void UI_and_content::Init() { run(Co_Init()); }

// Runs in two waits: first for the marker, then for the guide. The slider and the size buttons are
// set up only after the second, so the guide plays undisturbed.
Routine UI_and_content::Co_ARFocusing() {
    audioSource->playClip(audioClips[markerNarration]);
    AR_FocusOn();
    // The space key stands in for a tracked marker, and is the only way on when there is no target
    // controller.
    co_await until(
        [this] { return (imageTargetContoller && imageTargetContoller->tracked) || Input::keyDown(Key::Space); });

    audioSource->stop();
    showIf(gobj_NotificationPanel, false);
    showIf(gobj_Btn_Close, false);
    showIf(gobj_Btn_ScreenCapture, false);
    guideAni = node().get<ClipPlayer>();
    audioSource->playClip(audioClips[guideNarration]);
    if (guideAni) guideAni->play();
    showIf(gobj_Cell, true);
    showIf(gobj_ControlPanel, true);
    showIf(Ref<Node>(touchControl->node()), true);
    // Both the guide's animation and its narration must end; without a ClipPlayer the narration
    // alone decides.
    co_await until([this] { return (!guideAni || !guideAni->isPlaying()) && !audioSource->isPlaying(); });

    uiSlider_ControlPanel->node().setActive(true);
    uiSlider_ControlPanel->onValueChanged.add({this, [this](float) { OnControlPanelSliderChanged(); }});
    ButtonEnable(sideBtn2);
    ButtonDisable(sideBtn1);
    showIf(gobj_Btn_Close, true);
    showIf(gobj_Btn_ScreenCapture, true);
    uiSlider_ControlPanel->setValue(0);
    slideInt = 0;
    // Differs from slideInt so that ControlAnimationClip does not take stage 0 for an unchanged
    // one. It is set after setValue because the slider's handler writes slideIntPrev too.
    slideIntPrev = -1;
    ControlAnimationClip(idleClip, 0, 0);
    topTexts[0]->setText(beforeDivision);
    topTexts[1]->setText(interphase);
    slideIntPrev = 0;
    ContentPanelOn();
}

Routine UI_and_content::Co_Init() {
    showIf(gobj_Title, false);
    if (imageTargetContoller && imageTargetContoller->tracked) ContentPanelOn();
    co_await until([this] { return !audioSource->isPlaying(); });
    co_await nextFrame();
}

void UI_and_content::AR_FocusOn() {
    showIf(gobj_Cell, false);
    showIf(gobj_NotificationPanel, true);
    setPanels(false);
    gobj_Cell->setLocalScale(cellOriginalScale);
    gobj_Cell->setLocalPosition(cellOriginalPosition);
    gobj_Cell->setLocalRotation(cellOriginalRotation);
}

// The touch area follows the panels, so the cell cannot be dragged through it while they are
// hidden.
void UI_and_content::setPanels(bool shown) {
    for (const Ref<Node>& panel :
         {gobj_UI_MissionPanel_Top, gobj_UI_SideSelection, gobj_ControlPanel, gobj_Description})
        showIf(panel, shown);
    showIf(Ref<Node>(touchControl->node()), shown);
}

void UI_and_content::ContentPanelOn() {
    showIf(gobj_NotificationPanel, false);
    setPanels(true);
    logInfo("Enabled UIUUIUIUIUUI");
}

// True hides the panels and false brings them back; the narration stops either way and is not
// resumed.
void UI_and_content::SetClosePanel(bool flag) {
    setPanels(!flag);
    if (audioSource) audioSource->stop();
}

// Besides resizing the cell, this changes the scale AR_FocusOn restores, so the chosen size
// outlasts a reset of the pose.
void UI_and_content::SetScale_1() {
    cellOriginalScale = cellOriginalScale_1;
    gobj_Cell->setLocalScale(cellOriginalScale);
}

void UI_and_content::SetScale_2() {
    cellOriginalScale = cellOriginalScale_2;
    gobj_Cell->setLocalScale(cellOriginalScale);
}

void UI_and_content::ChooseScale_1() {
    SetScale_1();
    ButtonDisable(sideBtn1);
    ButtonEnable(sideBtn2);
}

void UI_and_content::ChooseScale_2() {
    SetScale_2();
    ButtonDisable(sideBtn2);
    ButtonEnable(sideBtn1);
}

void UI_and_content::ButtonEnable(Ref<Button> button) {
    if (const Ref<Image> image = button->node().get<Image>()) image->setEnabled(false);
    if (const Ref<Text> label = button->node().getInChildren<Text>(Inactive::Include)) label->color = Color::white;
    button->setEnabled(true);
}

// The chosen size's button is the disabled one: its image and blue label mark the choice, and it
// cannot be pressed again until the other is chosen.
void UI_and_content::ButtonDisable(Ref<Button> button) {
    if (const Ref<Image> image = button->node().get<Image>()) image->setEnabled(true);
    if (const Ref<Text> label = button->node().getInChildren<Text>(Inactive::Include))
        label->color = Color(0.31764707f, 0.73333335f, 1, 1);
    button->setEnabled(false);
}

void UI_and_content::OnTouchControl() {
    // The touch area hears each finger's drag; one step a frame is the input's.
    if (lastTouchFrame == Time::frame()) return;
    lastTouchFrame = static_cast<int>(Time::frame());

    if (Input::touchCount() == 2) {
        const Touch first = Input::touch(0), second = Input::touch(1);
        // Each finger's position less its delta is where it was before, which gives the earlier
        // distance. Fingers going from 200 to 300 apart give -100 * 0.01, so the scale grows by 1.
        const float before = ((first.position - first.delta) - (second.position - second.delta)).length();
        const float now = (first.position - second.position).length();
        Vec3 scale = gobj_Cell->localScale() - Vec3::one * ((before - now) * 0.01f);
        // Limits the scale to 1 to 30, judged by x alone; at a limit all three axes take the same
        // value.
        if (scale.x < 1) scale = Vec3::one;
        if (scale.x > 30) scale = Vec3::one * 30;
        gobj_Cell->setLocalScale(scale);
        return;
    }
    const bool fingerMoves = Input::touchCount() > 0 && Input::touch(0).phase == TouchPhase::Moved;
    if (!fingerMoves && !Input::mouseHeld(0)) return;
    // The conversion to radians is undone in the rotateAround calls, leaving half a degree per
    // unit of axis: a movement of 4 turns the cell by 2 degrees.
    const float x = Input::axis("Mouse X") * radiansPerDegree * 0.5f;
    const float y = Input::axis("Mouse Y") * radiansPerDegree * 0.5f;
    logInfo("touched one finger x:{0} ,y:{1}", x, y);
    const Vec3 centre = gobj_Cell->position();
    // Turning about the camera's axes through the cell's own position makes it follow the drag as
    // seen on screen, without moving from its place.
    gobj_Cell->rotateAround(centre, cameraObject->up(), -x / radiansPerDegree);
    gobj_Cell->rotateAround(centre, cameraObject->right(), y / radiansPerDegree);
}

// The whole part of the value selects the stage and the rest the moment within it: 4.25 takes the
// row from 4, so clip "05" is shown a quarter of the way through with text and narration 4.
void UI_and_content::OnControlPanelSliderChanged() {
    const float value = uiSlider_ControlPanel->value();
    slideInt = static_cast<int>(value);
    if (value > 0) {
        const StageRow* row = nullptr;
        for (const StageRow& candidate : stageRows)
            if (value >= candidate.from) {
                row = &candidate;
                break;
            }
        if (row) {
            ControlAnimationClip(row->clip, value - row->from, static_cast<int>(row->from));
            topTexts[0]->setText(row->division);
            topTexts[1]->setText(row->stage);
        } else {
            ControlAnimationClip("01", value, 0);
            topTexts[0]->setText(beforeDivision);
            topTexts[1]->setText(interphase);
        }
    } else if (value == 0) {
        // ControlAnimationClip leaves the speed at 0, so it has to be set back for the idle clip
        // to move.
        cellAni->speed = 1;
        cellAni->play(idleClip);
        topTexts[0]->setText(beforeDivision);
        topTexts[1]->setText(interphase);
        // Back at the start the cell only idles: the last stage's description and narration stay.
    }
    // Updated last, because ControlAnimationClip compares it with slideInt to notice a new stage.
    slideIntPrev = slideInt;
}

// Poses the cell at one moment of a clip: speed 0 keeps the clip from running on, and the time is
// capped at the clip's length should the fraction exceed 1.
void UI_and_content::ControlAnimationClip(const String& clipName, float fraction, int stageIndex) {
    cellAni->play(clipName);
    const float length = cellAni->length(clipName);
    cellAni->setTime(std::min(length * fraction, length));
    cellAni->speed = 0;
    cellAni->sample();
    // Dragging within one stage only moves the pose; without this return the narration would start
    // over at each slider change.
    if (slideInt == slideIntPrev || stageIndex == stateCnt) return;
    stateCnt = stageIndex;
    uiText_Description->setText(desc_low[stageIndex]);
    showIf(gobj_Description, true);
    audioSource->stop();
    audioSource->playClip(audioClips[stageIndex]);
}

void UI_and_content::ApplicationExit() { Quit(); }

// Leaves through the transition only if "OnKessaPlay" exists and "OnHollinPlay" does not; in all
// other cases the application quits.
void UI_and_content::Quit() {
    if (findNode("OnHollinPlay") || !findNode("OnKessaPlay")) return Application::quit();
    ArTransition::fullScreen = true;
    if (const Ref<ArTransition> transition = findComponent<ArTransition>()) transition->play(false);
    leaveLesson(true);
}

// A horizontal drag is applied twice, about the world's up axis and then about the node's own,
// while a vertical drag turns it once about the world's right axis.
void QuilloDragRotate::update() {
    const Vec2 drag = Gesture::delta(Use.fingers());
    node().rotate(Vec3::up, -drag.x, Space::World);
    node().rotate(Vec3::right, drag.y, Space::World);
    node().rotate(Vec3::up, -drag.x, Space::Own);
}

// Holds the scale between 5 and 15, judged by x and then made uniform: (4, 6, 6) becomes (5, 5,
// 5). The position is limited in x and y, while z is left as it is.
void scaleminmax::update() {
    Vec3 scale = node().localScale();
    if (scale.x >= 15) scale = Vec3::one * 15;
    if (scale.x <= 5) scale = Vec3::one * 5;
    node().setLocalScale(scale);
    Vec3 position = node().localPosition();
    position.x = std::clamp(position.x, -10.f, 10.f);
    position.y = std::clamp(position.y, -4.f, 6.f);
    node().setLocalPosition(position);
}

}  // namespace vq::app::m232001081

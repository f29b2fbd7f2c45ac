/*
 * Leads the pupil through phases set in the past and the future, mixing timelines, narration and
 * waits for the pupil's choices. The phases' UpdateAsync() coroutines poll flags, which are set by
 * the ends of timelines and by the clicks and picked objects that e142002064 passes on. Activate()
 * and Deactivate() put flags, pages and timelines back so that a phase can be visited again. The
 * camera rig is shared, so a phase that moves it also has to bring it back.
 */
#include "lessons/e14/e142002064/past_and_future.h"

namespace vq::app::e142002064 {
namespace {

// Position and angles are local to the rig's parent. The menu is moved with the same turn and
// shift, so it keeps its place relative to the rig.
void placeCameraRig(Ref<e142002064> scene, Vec3 position, Vec3 euler) {
    const Ref<Node> rig = scene->Common->MainCam->node().parent();
    rig->setLocalPosition(position);
    rig->setLocalEuler(euler);
    // The menu below the eyes goes along, as it stayed at home, far off and out of reach, while the pupil was in the
    // ward.
    const Ref<Node> menu = rig->parent() ? rig->parent()->find("MainMenu") : Ref<Node>();
    if (!menu) return;
    // Taken once, on the first call that finds a menu, so the menu must still stand at home then.
    // Later places are worked out from home and not from the last place, so repeated moves do not
    // add up: a zero position and turn give home again.
    static const std::pair<Vec3, Quat> home{menu->localPosition(), menu->localRotation()};
    const Quat turn = Quat::euler(euler);
    menu->setLocalPosition(position + turn * home.first);
    menu->setLocalRotation(turn * home.second);
}

void click() { JSoundManager::Instance->PlayEffect("ButtonClick1"); }

}  // namespace

// The shared part

void NCommon::Initialize(Ref<PhasedScene> scene) {
    SharedPartOf::Initialize(scene);
    Cameratransform = MainCam->node();
}

// Swaps Act[0] for Act[1] while the fade picture covers the view, so the change is not seen. Act
// needs at least two nodes. With a duration of 1 the swap comes after one second and the whole
// takes two.
Task<> NCommon::FadeInAndOutAsync(float duration, List<Ref<Node>> Act) {
    FadeImage->node().show();
    tween::fade(FadeImage, 1, duration);
    co_await Scene->WaitForSeconds(duration);
    Act[0]->hide();
    Act[1]->show();
    tween::fade(FadeImage, 0, duration);
    co_await Scene->WaitForSeconds(duration);
}

// Both cameras get the same angle, so the interface stays in step with the picture: 60 degrees
// when back is true, 30 when it is false.
void NCommon::FovCamera(bool back) { MainCam->fieldOfView = UICam->fieldOfView = back ? 60 : 30; }

// Index counts from 1, so 1 takes Phase_CamPos[0]; 0 or a number past the list leaves the camera
// where it is.
void NCommon::Setting_Camera(int Index) {
    if (Index < 1 || Index > Phase_CamPos.size()) return;
    Cameratransform->setPosition(Phase_CamPos[Index - 1]->position());
    Cameratransform->setRotation(Phase_CamPos[Index - 1]->rotation());
}

// Subscenes go in pairs: 1 and 2 give phase 1, 3 and 4 give phase 2, anything higher gives 3 and
// anything below 1 gives 0.
int NPhase::PhaseIndex() const {
    const int type = static_cast<int>(SubsceneType);
    if (type < 1) return 0;
    return type <= 2 ? 1 : (type <= 4 ? 2 : 3);
}

Task<> NPhase0_MainMenu::Activate() {
    co_await NPhase::Activate();
    image->hide();
    Scene->PlayNarrationSound("Social/13/13-01-01");
}

// The past

void NPhase1_Past::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    // The directors follow the order of SubPhase, so directors[0] belongs to the view shown first
    // and directors[1] to the one faded in later.
    for (const Ref<Node> subPhase : SubPhase) directors.add(subPhase->get<Director>());
    InteractionColliders = Interactions->get<Collider>();
    InteractionHighlighters = Interactions->get<Highlight>();
    InteractionColliders->setEnabled(false);
    InteractionHighlighters->setEnabled(false);
    // The end of the first timeline is what UpdateAsync() waits for before it lets the pupil pick;
    // rewinding readies the timeline for another visit.
    onEndWhileCurrent(directors[0], this, {this, [this] {
                                               directors[0]->setTime(0);
                                               _pageactive = true;
                                           }});
    onEndWhileCurrent(directors[1], this, {this, [this] {
                                               directors[1]->setTime(0);
                                               SubPhaseObjects[2]->show();
                                           }});
    Awrro->hide();
    for (const Ref<Node> object : SubPhaseObjects) object->hide();
}

Task<> NPhase1_Past::Activate() {
    co_await NPhase::Activate();
    Pape->hide();
    _pageactive = bPapeView = false;
    Hidingimage->show();
}

// Shows the paper after 17 seconds, waits for the click on it, leaves it 7 seconds more and then
// waits for the first timeline to end. The flags stay set once raised, so a timeline that ends
// before the paper is clicked is not missed.
Task<> NPhase1_Past::UpdateAsync() {
    co_await NPhase::UpdateAsync();
    co_await Scene->WaitForSeconds(17);
    Pape->show();
    while (!bPapeView) co_await Scene->WaitForSeconds(0);
    co_await Scene->WaitForSeconds(7);
    Pape->hide();
    while (!_pageactive) co_await Scene->WaitForSeconds(0);

    // Picking is opened only now, so the object cannot be chosen while the paper or the first
    // timeline is still on.
    InteractionColliders->setEnabled(true);
    InteractionHighlighters->setEnabled(true);
    Awrro->show();
    while (!_Next) co_await Scene->WaitForSeconds(0);
    co_await Common()->FadeInAndOutAsync(1, SubPhase);
}

void NPhase1_Past::OnClick_Attendance() {
    click();
    Awrro->hide();
    _Next = true;
    // Closed at once, so that the object takes no second pick during the fade.
    InteractionColliders->setEnabled(false);
    InteractionHighlighters->setEnabled(false);
}

// Undoes the swap made by the fade and clears _Next, which would otherwise let the next visit run
// straight past its wait.
Task<> NPhase1_Past::Deactivate() {
    co_await NPhase::Deactivate();
    _Next = false;
    Awrro->hide();
    SubPhase[0]->show();
    SubPhase[1]->hide();
    for (const Ref<Node> object : SubPhaseObjects) object->hide();
}

void NPhase2_Past::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    // Leaving the scene stops its timeline too; only its own end leads on, and only while it is current.
    onEndWhileCurrent(directors, this, {this, [this] { Scene->NextPhase(); }});
}

// Starts the timeline from the beginning and sets the rig and the menu back at home.
Task<> NPhase2_Past::Activate() {
    co_await NPhase::Activate();
    directors->setTime(0);
    placeCameraRig(Scene, {}, {});
}

// The future

void NPhase1_Future::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    directors = SubPhase->get<Director>();
    onEndWhileCurrent(directors, this, {this, [this] {
                                            for (const Ref<Node> ui : ElseUI) ui->show();
                                        }});
    showFirstView();
}

// Used both at the start and on leaving, so that each visit finds the same view. InteractionsUI,
// TextsUI and Objects need two entries each.
void NPhase1_Future::showFirstView() {
    for (const Ref<Node> ui : ElseUI) ui->hide();
    for (int i = 0; i < 2; ++i) {
        hide(InteractionsUI[i], TextsUI[i]);
        Objects[i]->show();
    }
}

Task<> NPhase1_Future::Activate() {
    co_await NPhase::Activate();
    directors->setTime(0);
}

// Waits for the button to the next page, then offers the two interactions one after the other and
// goes on to the next phase after three narrations, each heard to its end.
Task<> NPhase1_Future::UpdateAsync() {
    co_await NPhase::UpdateAsync();
    while (!_Next) co_await Scene->WaitForSeconds(0);
    SubPhase->hide();
    Page2->show();
    hide(Objects[0], Objects[1]);
    Scene->PlayNarrationSound("Social/13/13-04-08");
    co_await Scene->WaitForNarraionFin(0);

    for (int i = 0; i < 2; ++i) {
        // OnButton() hiding this node is what ends the wait below, so the second interaction
        // appears only after the first has been answered.
        InteractionsUI[i]->show();
        while (InteractionsUI[i]->active()) co_await Scene->WaitForSeconds(0);
    }
    for (const char* narration : {"Social/13/13-04-09", "Social/13/13-04-09_1", "Social/13/13-04-10"}) {
        Scene->PlayNarrationSound(narration);
        co_await Scene->WaitForNarraionFin(0);
    }
    Scene->NextPhase();
}

// The index comes from the button; one outside InteractionsUI is ignored, and TextsUI must be as
// long as that list.
void NPhase1_Future::OnButton(int index) {
    if (!InteractionsUI.hasIndex(index)) return;
    InteractionsUI[index]->hide();
    TextsUI[index]->show();
}

Task<> NPhase1_Future::Deactivate() {
    co_await NPhase::Deactivate();
    _Next = false;
    SubPhase->show();
    Page2->hide();  // the next visit starts at the first view
    showFirstView();
}

void NPhase2_Future::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    // The message comes up when the timeline has played out, in place of the page.
    onEndWhileCurrent(directors, this, {this, [this] {
                                            MessageBox->show();
                                            Page1->hide();
                                        }});
    MessageBox->hide();
    bNext = false;
}

Task<> NPhase2_Future::Activate() {
    co_await NPhase::Activate();
    directors->setTime(0);
    ModelTM->show();
    // Deactivate() takes this move back; without that the next phase would start with the rig
    // still turned 90 degrees aside.
    placeCameraRig(Scene, {-10, -3.5f, -2}, {0, -90, 0});
}

// The bracelet appears after the narration, and picking it sets bNext, which swaps the standing
// model for the timeline.
Task<> NPhase2_Future::UpdateAsync() {
    co_await NPhase::UpdateAsync();
    Scene->PlayNarrationSound("Social/13/13-04-04");
    co_await Scene->WaitForNarraionFin(0);
    Bracelet->show();
    while (!bNext) co_await Scene->WaitForSeconds(0);
    ModelTM->hide();
    directors->play();
}

Task<> NPhase2_Future::Deactivate() {
    co_await NPhase::Deactivate();
    hide(MessageBox, Bracelet);
    ModelTM->show();
    hide(MedicalBoard, Page1);
    bNext = false;
    placeCameraRig(Scene, {}, {});
}

// The lesson

void e142002064::OnEvent_3DPicking(Ref<Node> go) {
    if (_learningPhase == 4 && go->name() == "bracelet") Phase4->bNext = true;
    if (_learningPhase == 1 && go->name() == "Interaction2") Phase1->OnClick_Attendance();
}

void e142002064::OnClick_Pape() {
    click();
    Phase1->bPapeView = true;
}

void e142002064::OnClick_NextFutureClass() {
    click();
    Phase2->_Next = true;
}

void e142002064::OnPhase1_Future(int index) {
    click();
    Phase2->OnButton(index);
}

// Raises the same flag as picking the bracelet does.
void e142002064::OnPhase2_Future() {
    click();
    Phase4->bNext = true;
}

}  // namespace vq::app::e142002064

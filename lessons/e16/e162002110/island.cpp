#include "lessons/e16/e162002110/island.h"

#include <cstdlib>
#include <cstring>

namespace vq::app::e162002110 {

using State = state_machine::Quorra::StateBase<ContentStates>;
using CONTENTS_IDX = Models::CONTENTS_IDX;

namespace {

void stopSound() { SoundManager::Instance()->StopSound(); }

/// A camera view of the mission, in the scene camera's parent.
struct View {
    Vec3 position, euler;
};

/// The overview, then the five sites. From each site the other sites' signs show whole or lie wholly behind the rocks
/// before them: the peak's view looks past the western islet's flank, which hides the elephant rock's sign, and the
/// gate rock's from where the eastern islet hides the peninsula rock's sign and leaves the peak's and the cave rock's
/// clear beside it.
constexpr View views[] = {
    {{0.69f, 7.16f, -217.03f}, {20.751f, 0, 1.229f}},
    {{-0.427991f, 2.055937f, -205.86f}, {7.5f, -40.036f, 0}},
    {{3.66f, 1.457606f, -191.53f}, {-0.4f, -135.7f, 0}},
    {{2.402158f, 1.26781f, -201.3555f}, {3.7f, -28.137f, 0}},
    {{5.396436f, 2.186901f, -195.1521f}, {11.5f, -179.037f, 0}},
    {{8.02f, 1.357039f, -207.45f}, {7.400001f, 5.5f, 0}},
};

const char* const stepTitles[] = {"팔도총도 찾기", "대일본전도 찾기", "토벨실록지리지 찾기", "대한제국칙령 찾기",
                                  "연합국최고사령관각서 찾기"};

constexpr const char* missionTitle = "독도를 지켜라";

int stepOf(CONTENTS_IDX idx) {
    const int step = int(idx);
    return step >= 1 && step <= 5 ? step : 0;
}

/// The document that answers each question: the first two are crossed.
constexpr int answerOf[] = {1, 0, 2, 3, 4};

}  // namespace

// The frame.

void Main::start() {
    MainOf::start();
    keepScreenOnWhileRunning();
    Ar::onStarted({this, &Main::OnCalderStarted});
}

void MarkerlessControl::SetSpawnObject(const String& name) {
    if (const Ref<Node> found = FindSpawnObject(name)) currentSpawnObject = found;
}

Ref<Node> MarkerlessControl::FindSpawnObject(const String& name) const {
    for (const Ref<Node> object : markerObjects) {
        if (object && object->name() == name) return object;
    }
    logWarning("*** [MarkerlessContorl] FindSpawnObject 등록되지 않은 오브젝트입니다. ");
    return {};
}

void MarkerlessControl::OnContentPlaced() {
    if (isSpawn) return;
    PlanFinder->hide();
    isSpawn = true;
    logInfo("*** [MarkerlessControl] OnContentPlaced : " + (currentSpawnObject ? currentSpawnObject->name() : ""));
    UI_Canvas& canvas = ui();
    canvas.SetDefaultButton(true);
    canvas.UI_Ground->hide();
    show(canvas.UI_Content, canvas.UI_Des);
    narrate("Sound_NA_Spawn", [] {
        ui().UI_Des->hide();
        ui().Btn_Go->node().show();
    });
}

void CalderSetup::wake() {
    if (ConfigureDriver) {
        // The driver may keep the address for the rest of the run, so the block is never freed.
        char* name = static_cast<char*>(std::malloc(CameraName.size() + 1));
        std::memcpy(name, CameraName.c_str(), CameraName.size() + 1);
        _userData.cameraName = name;
        auto* block = static_cast<DriverUserData*>(std::malloc(sizeof(DriverUserData)));
        *block = _userData;
        _userDataPointer = block;
    } else {
        _userDataPointer = nullptr;
    }
    if (!Ar::setDriverLibrary(LibraryName, _userDataPointer)) logError("Failed to set driver library");
    Ar::initialize();
}

class INTRO : public IntroState<ContentStates> {
    void Exit() override {
        IntroState::Exit();
        ui().UI_Title->hide();
    }
};

class MARKER : public State {
    void Enter() override {
        logState("MARKER");
        ui().UI_Marker->show();
        // The surface is searched for in this state only.
        if (!MarkerlessControl::Instance()->isSpawn) MarkerlessControl::Instance()->PlanFinder->show();
        narrate("Sound_NA_AR");
    }
    void Exit() override {
        stopSound();
        ui().UI_Ground->hide();
        MarkerlessControl::Instance()->PlanFinder->hide();
    }
};

class GAME : public State {
    void Enter() override {
        logState("GAME");
        models().SetDragRotation(false);
        show(ui().Btn_Exit, ui().Btn_Capture, ui().UI_Content);
        models().SetContents(CONTENTS_IDX::Start);
    }
    void Exit() override {
        stopSound();
        models().SetDragRotation(false);
    }
};

VQ_STATES(INTRO, MARKER, GAME)

// Touch targets.

void BillboardPanel::update() {
    if (const Ref<Camera> camera = models().Camera_Sub) node().lookAt(camera->node().position(), Vec3::up);
}

void SiteSign::lateUpdate() {
    const Ref<Camera> eyes = Camera::main();
    if (!eyes || readsTo <= 0) return;
    // From the place the sign stands over, as far as the camera keeps from it.
    const Vec3 place = node().parent() ? node().parent()->position() : node().position();
    const float growth = std::max(1.0f, distance(eyes->node().position(), place) / readsTo);
    node().setLocalScale(scale_ * growth);
    node().setLocalPosition({0, lift * std::min(growth, std::max(1.0f, liftGrowsTo)), 0});
}

// The mission.

void Models::wake() {
    SetDragRotation(false);
    for (const Ref<ObjectTouch> item : Obj_Items) {
        item->rayCamera = Camera_Sub;
        item->AddClickListener({this, &Models::OnItemClick});
    }
    for (int k = 0; k < int(Obj_Panels.size()); ++k) {
        Obj_Panels[k]->AddClickListener([this, k](String) {
            StopPanelGlows();
            for (const Ref<ObjectTouch> panel : Obj_Panels) panel->SetButtonEnable(false);
            SetContents(CONTENTS_IDX(k + 1));
        });
    }
    Reset();
}

void Models::Reset() {
    isFindGround = false;
    SwitchCamera(true);
    for (const Ref<ObjectTouch> item : Obj_Items) {
        item->SetButtonEnable(false);
        item->node().hide();
    }
}

void Models::SwitchCamera(bool isAR) {
    for (const Ref<ObjectTouch> panel : Obj_Panels) {
        panel->rayCamera = isAR ? Ref<Camera>{} : Camera_Sub;
        panel->SetButtonEnable(!isAR);
    }
    Camera_AR->node().setActive(isAR);
    Camera_AR->setEnabled(isAR);
    Camera_Sub->node().setActive(!isAR);
    Camera_Sub->setEnabled(!isAR);
    // Entering the mission without a placement still shows the island to the scene camera.
    if (!isAR) MarkerlessControl::Instance()->contentPositioningBehaviour->anchorContent->show();
}

void Models::ShowItems(bool isShow, CONTENTS_IDX idx) {
    for (const Ref<ObjectTouch> item : Obj_Items) item->node().hide();
    const int step = stepOf(idx);
    if (isShow && step && step <= int(Obj_Items.size())) Obj_Items[step - 1]->node().show();
}

void Models::StopPanelGlows() {
    for (const Ref<ObjectTouch> panel : Obj_Panels) panel->StopGlow();
}

void Models::Pannel_Click_Check() {
    for (int k = 0; k < int(Obj_Panels.size()); ++k) {
        if (isClickPanels[k]) {
            Obj_Panels[k]->SetButtonEnable(false);
        } else {
            Obj_Panels[k]->SetButtonEnable(true);
            Obj_Panels[k]->RunGlow();
        }
    }
}

void Models::OnFindPlace() {
    if (isFindGround) return;
    isFindGround = true;
    logInfo("OnFindPlace");
    hide(ui().UI_Marker, ui().Img_GroundGuide);
    ui().UI_Ground->show();
    narrate("Sound_NA_Ground");
}

void Models::Fly(int view, Callback<> arrived) {
    Node& camera = Camera_Sub->node();
    // A flight that is cut short by the next one never arrives.
    tween::kill(camera);
    tween::moveLocal(camera, views[view].position, 1);
    tween::rotateLocal(camera, views[view].euler, 1, Turn::Shortest).onComplete(arrived);
}

void Models::SetContents(CONTENTS_IDX idx) {
    logInfo("*** [ SetContents ] : " + enumName(idx));
    prevContentsIdx = currentContentsIdx;
    currentContentsIdx = idx;
    SetDragRotation(false);
    Obj_Dokdo->setLocalEuler({});
    ui().Btn_Around->node().setActive(!IsMissionComplete);
    UI_Canvas& canvas = ui();
    switch (idx) {
        case CONTENTS_IDX::Start:
            ShowItems(false, idx);
            Fly(0, [this] {
                UI_Canvas& canvas = ui();
                canvas.StartContents();
                canvas.Txt_ContentTitle->setText(missionTitle);
                canvas.Txt_Des->setText(ContentsDes::Des_Start);
                canvas.UI_Des->show();
                for (const Ref<ObjectTouch> panel : Obj_Panels) panel->SetButtonEnable(false);
                narrate("Sound_NA_Mission_Start", [this] {
                    hide(ui().UI_Des);
                    ui().UI_Collect->show();
                    for (const Ref<ObjectTouch> panel : Obj_Panels) panel->SetGlowAndPress(true);
                });
            });
            return;
        case CONTENTS_IDX::Around:
            canvas.UI_Collect->hide();
            ShowItems(false, idx);
            Fly(0, [this] {
                SetDragRotation(true);
                if (Obj_Panels.size() > 1) Obj_Panels[1]->SetButtonEnable(false);
                if (IsMissionComplete) {
                    ui().UI_Info->show();
                } else {
                    ui().Btn_Prev->node().show();
                }
            });
            return;
        case CONTENTS_IDX::Quiz:
            StopPanelGlows();
            for (const Ref<ObjectTouch> panel : Obj_Panels) panel->SetButtonEnable(false);
            hide(canvas.UI_Collect, canvas.Btn_Around);
            Fly(0, [] {
                UI_Canvas& canvas = ui();
                canvas.UI_Content->show();
                canvas.Txt_ContentTitle->setText(missionTitle);
                canvas.Txt_Des->setText(ContentsDes::Des_Quiz);
                canvas.UI_Des->show();
                canvas.StartQuiz();
            });
            return;
        case CONTENTS_IDX::Normal:
            // Back at the overview, every site still to be done takes a touch again, whatever the free view switched
            // off.
            Fly(0, [this] {
                for (int k = 0; k < int(Obj_Panels.size()); ++k) {
                    if (!isClickPanels[k]) Obj_Panels[k]->SetButtonEnable(true);
                }
            });
            return;
        default: {
            const int step = stepOf(idx);
            Fly(step, [this, step] { ArriveAtStep(step); });
        }
    }
}

void Models::ArriveAtStep(int step) {
    UI_Canvas& canvas = ui();
    const int k = step - 1;
    canvas.UI_Content->show();
    canvas.Txt_ContentTitle->setText(stepTitles[k]);
    if (k < int(canvas.Btn_Items.size()) && canvas.Btn_Items[k]->node().active()) {
        canvas.UI_Des->hide();
        canvas.Btn_Next->node().show();
        return;
    }
    canvas.UI_Collect->hide();
    canvas.Txt_Des->setText(ContentsDes::Des_Step[k]);
    canvas.UI_Des->show();
    if (step == 2)
        startTimer(7, [this, idx = currentContentsIdx] {
            if (currentContentsIdx == idx) ui().Img_View_Got->show();  // not once the free view has been chosen
        });
    narrate(formatText("Sound_NA_Step{0}", step), [this, step, k] {
        UI_Canvas& canvas = ui();
        canvas.UI_Des->hide();
        if (step == 2) canvas.Img_View_Got->hide();
        ShowItems(true, CONTENTS_IDX(step));
        if (k < int(Obj_Items.size())) Obj_Items[k]->SetButtonEnable(true);
        canvas.UI_Collect->show();
    });
}

void Models::OnItemClick(String name) {
    playEffect("Sound_EF_Success");
    int n = 0;
    for (int i = 1; i <= 5; ++i) {
        if (name == formatText("QuizItem_{0}", i)) n = i;
    }
    if (!n) return;
    const int k = n - 1;
    UI_Canvas& canvas = ui();
    Obj_Items[k]->node().hide();
    canvas.Btn_Items[k]->node().show();
    canvas.SetCollectButton(k);
    canvas.Txt_Des->setText(ContentsDes::Des_Step_Complete[k]);
    canvas.UI_Des->show();
    isClickPanels[k] = true;
    startTimer(0.5f, [this, n, k, idx = currentContentsIdx] {
        if (currentContentsIdx != idx) return;  // the free view was chosen meanwhile
        ui().Img_View[k]->show();
        if (n == 1)
            startTimer(2.5f, [] {
                if (ui().Img_View[0]->active()) ui().Img_View_Txt->show();
            });
    });
    narrate(formatText("Sound_NA_Step{0}_Complete", n), [this, n, k] {
        UI_Canvas& canvas = ui();
        canvas.Img_View[k]->hide();
        if (n == 1) canvas.Img_View_Txt->hide();
        canvas.UI_Des->hide();
        if (IsMissionComplete) {
            SetContents(CONTENTS_IDX::Around);
        } else {
            canvas.Btn_Next->node().show();
        }
    });
}

// The screens.

void UI_Canvas::wake() {
    state_lesson::UI_Canvas::wake();
    Btn_Around->onClick.add([this] {
        logInfo("*** [BTN] Btn_Around");
        stopSound();
        Btn_Around->node().hide();
        playClick();
        UI_Content->hide();
        // the narration just stopped, whose end would have taken its words and a found document's close-up away
        UI_Des->hide();
        for (const Ref<Node> view : Img_View) view->hide();
        hide(Img_View_Txt, Img_View_Got);
        models().SetContents(CONTENTS_IDX::Around);
    });
    Btn_Spawn->onClick.add([this] {
        logInfo("*** [BTN] Btn_Spawn");
        UI_Marker->hide();
        playClick();
        models().SwitchCamera(false);
        changeState(ContentStates::GAME);
    });
    Btn_ItemView->onClick.add([this] {
        logInfo("*** [BTN] Btn_ItemView");
        playClick();
        UI_Item->setActive(!UI_Item->active());
    });
    Btn_Prev->onClick.add([this] {
        logInfo("*** [BTN] Btn_Prev");
        Btn_Prev->node().hide();
        playClick();
        models().SetContents(models().prevContentsIdx);
    });
    Btn_Confrim->onClick.add([this] {
        logInfo("*** [BTN] Btn_Confrim");
        UI_Complete->hide();
        playClick();
        UI_Content->hide();
        models().SetContents(CONTENTS_IDX::Around);
        UI_Info->show();
    });
    ResetItems();
    InitMenuButton();
    InitInfoButton();
    InitCollectButton();
}

void UI_Canvas::OnClickStart() {
    logInfo("*** [BTN] Start");
    playClick();
    UI_Title->hide();
    changeState(ContentStates::MARKER);
}

void UI_Canvas::ResetItems() {
    for (const Ref<Button> item : Btn_Items) {
        item->setEnabled(false);
        item->node().hide();
    }
    for (const Ref<Node> picture : Img_Answer) picture->hide();
}

void UI_Canvas::InitMenuButton() {
    Btn_Go->onClick.add([this] {
        logInfo("*** [BTN] Btn_Go");
        Btn_Go->node().hide();
        playClick();
        models().SwitchCamera(false);
        changeState(ContentStates::GAME);
    });
    Btn_Next->onClick.add([this] {
        playClick();
        Btn_Next->node().hide();
        models().Pannel_Click_Check();
        models().ShowItems(false, CONTENTS_IDX::Normal);
        for (const Ref<Node> view : Img_View) view->hide();
        const bool allCollected =
            std::all_of(Btn_Collect.begin(), Btn_Collect.end(), [](const Ref<Node>& mark) { return mark->active(); });
        models().SetContents(allCollected ? CONTENTS_IDX::Quiz : CONTENTS_IDX::Normal);
    });
    for (int k = 0; k < int(Btn_Items.size()); ++k) {
        Btn_Items[k]->onClick.add([this, k] { OnQuizButton(k); });
    }
}

void UI_Canvas::InitInfoButton() {
    Btn_Info_Confirm->onClick.add([this] {
        playClick();
        UI_Info_View->hide();
    });
    Btn_Info_ReStart->onClick.add([this] {
        playClick();
        hide(UI_Content, UI_Item, UI_Info, UI_Info_View, Btn_Around, Btn_ItemView);
        const int k = int(currentResetStep);
        Btn_Items[k]->node().hide();
        models().SetContents(CONTENTS_IDX(k + 1));
    });
    for (int k = 0; k < int(Btn_Info.size()); ++k) {
        Btn_Info[k]->onClick.add([this, k] {
            playClick();
            currentResetStep = RESET_STEP(k);
            Txt_Info_Title->setText(ContentsDes::Des_Info_Title[k]);
            Txt_Info_Text->setText(ContentsDes::Des_Info_Text[k]);
            for (const Ref<Node> picture : Img_Info) picture->hide();
            Img_Info[k]->show();
            UI_Info_View->show();
        });
    }
}

void UI_Canvas::InitCollectButton() {
    for (const Ref<Image> image : Img_Collect) image->color.a = 0.7f;
    for (const Ref<Text> text : Txt_Collect) text->color.a = 0.7f;
    for (const Ref<Node> mark : Btn_Collect) mark->hide();
}

void UI_Canvas::SetCollectButton(int idx) {
    Img_Collect[idx]->color.a = 1;
    Txt_Collect[idx]->color.a = 1;
    Btn_Collect[idx]->show();
}

void UI_Canvas::StartContents() {
    ResetItems();
    show(UI_Content, Btn_Around);
    Btn_ItemView->node().hide();
    UI_Collect->show();
}

void UI_Canvas::SetItemsInteractable(bool on) {
    for (const Ref<Button> item : Btn_Items) item->interactable = on;
}

void UI_Canvas::StartQuiz() {
    UI_Collect->hide();
    for (const Ref<Button> item : Btn_Items) item->setEnabled(true);
    SetItemsInteractable(false);
    show(Btn_ItemView, UI_Item);
    narrate("Sound_NA_Quiz_Start", [this] {
        UI_Des->hide();
        AskQuestion(0);
    });
}

void UI_Canvas::AskQuestion(int question) {
    currentQuizStep = QUIZ_STEP(question);
    Txt_Talk->setText(ContentsDes::Des_Talk[question]);
    UI_Talk->show();
    narrate(formatText("Sound_NA_Talk{0}", question + 1), [this, question] {
        Txt_Quiz->setText(ContentsDes::Des_Quiz_Question[question]);
        UI_Quiz->show();
        narrate(formatText("Sound_NA_Quiz{0}", question + 1), [this] { SetItemsInteractable(true); });
    });
}

void UI_Canvas::OnQuizButton(int document) {
    // Each button is logged under the question it answers.
    const int question = int(std::find(std::begin(answerOf), std::end(answerOf), document) - std::begin(answerOf));
    logInfo(formatText("*** [ OnQuizButton{0} ]", question + 1));
    CheckQuiz(answerOf[int(currentQuizStep)] == document);
}

void UI_Canvas::CheckQuiz(bool isSuccess) {
    if (!isSuccess) {
        playEffect("Sound_EF_Fail");
        return;
    }
    playEffect("Sound_EF_Success");
    SetItemsInteractable(false);
    hide(UI_Quiz, UI_Talk);
    const int s = int(currentQuizStep);
    Txt_Answer->setText(ContentsDes::Des_Answer[s]);
    show(UI_Answer, Img_Answer[s]);
    narrate(formatText("Sound_NA_Answer{0}", s + 1), [this, s] {
        Img_Answer[s]->hide();
        UI_Answer->hide();
        if (s < 4) {
            AskQuestion(s + 1);
            return;
        }
        UI_Talk->hide();
        models().IsMissionComplete = true;
        UI_Complete->show();
        playEffect("Sound_EF_Complete");
    });
}

}  // namespace vq::app::e162002110

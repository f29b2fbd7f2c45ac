#pragma once

#include "frameworks/state_lesson/state_lesson.h"

namespace vq::app::e162002110 {

using namespace state_lesson;

enum class ContentStates { INTRO, MARKER, GAME };

/// Builds the machine, keeps the screen on and hears when the AR runtime has started.
class Main : public MainOf<ContentStates> {
    void start() override;
    void OnCalderStarted() { logInfo("OnCalderStarted() called."); }

    VQ_EXPOSE(Main)
};

/// Places the island on the surface that the AR runtime finds.
class MarkerlessControl : public Singleton<MarkerlessControl> {
public:
    List<Ref<Node>> markerObjects;
    Ref<ContentPlacer> contentPositioningBehaviour;
    Ref<Node> PlanFinder;
    Ref<Node> currentSpawnObject;
    bool isSpawn = false;

    void SetSpawnObject(const String& name);
    Ref<Node> FindSpawnObject(const String& name) const;
    Ref<Node> GetSpawnObject() const { return currentSpawnObject; }
    void SetDuplicateSpawn(bool isDuplicated) { contentPositioningBehaviour->duplicateStage = isDuplicated; }
    /// Only the first placement counts.
    void OnContentPlaced();

private:
    void wake() override {
        SetSpawnObject("Plane_Dokdo");
        isSpawn = false;
    }
    void onDestroy() override { markerObjects.clear(); }

    VQ_EXPOSE(MarkerlessControl, markerObjects, contentPositioningBehaviour, PlanFinder, OnContentPlaced)
};

/// What the camera driver library is handed, laid out for code outside the engine.
struct DriverUserData {
    const char* cameraName = nullptr;
};

/// Chooses the camera driver of the AR runtime and starts the runtime.
class CalderSetup : public Component {
public:
    String LibraryName;
    bool ConfigureDriver = false;
    String CameraName;

private:
    void wake() override;

    static inline DriverUserData _userData;
    static inline const void* _userDataPointer = nullptr;

    VQ_EXPOSE(CalderSetup, LibraryName, ConfigureDriver, CameraName)
};

/// Every text of the mission, the debate and the information screen.
struct ContentsDes {
    static const String Des_Start, Des_Quiz;
    /// By document: the site's description, the found text, and the information title and text.
    static const std::array<String, 5> Des_Step, Des_Step_Complete, Des_Info_Title, Des_Info_Text;
    /// By question: the opponent's claim, the question and the pupil's answer.
    static const std::array<String, 5> Des_Talk, Des_Quiz_Question, Des_Answer;
};

/// A site panel or a document: glows in the physics step and is picked through a camera of its own.
using ObjectTouch = state_lesson::ObjectTouch;

/// Keeps a panel facing the scene camera.
class BillboardPanel : public Component {
    void update() override;

    VQ_EXPOSE(BillboardPanel)
};

/// A site's sign, standing `lift` over its place. Beyond `readsTo` metres from the eyes it grows with its distance
/// about its own middle, so that its letters stand as high as from there. Its lift goes up with the growth only as far
/// as `liftGrowsTo`, what the island's overview gives the farthest sign: from the AR camera, farther off, a sign that
/// grows does not rise into the title or over its neighbours.
class SiteSign : public Component {
public:
    float lift = 0;
    float readsTo = 0.8f;
    float liftGrowsTo = 1.9f;

private:
    void wake() override { scale_ = node().localScale(); }
    void lateUpdate() override;

    Vec3 scale_ = Vec3::one;

    VQ_EXPOSE(SiteSign, lift, readsTo, liftGrowsTo)
};

/// The mission: the scene camera's flights between the island's overview and its five sites, the panels, the
/// documents and what the pupil has found.
class Models : public Singleton<Models, state_lesson::Models> {
public:
    enum class CONTENTS_IDX { Start, Step1, Step2, Step3, Step4, Step5, Quiz, Around, Normal };

    Ref<Node> Obj_Dokdo;
    Ref<Camera> Camera_AR, Camera_Sub;
    bool isFindGround = false;
    List<Ref<ObjectTouch>> Obj_Panels;
    CONTENTS_IDX prevContentsIdx = CONTENTS_IDX::Start;
    CONTENTS_IDX currentContentsIdx = CONTENTS_IDX::Start;
    std::array<bool, 5> isClickPanels{};  ///< by step: its document has been found
    List<Ref<ObjectTouch>> Obj_Items;
    bool IsMissionComplete = false;

    void SetContents(CONTENTS_IDX idx);
    void ShowItems(bool isShow, CONTENTS_IDX idx);
    void SwitchCamera(bool isAR);
    void Reset();
    void StopPanelGlows();
    void Pannel_Click_Check();
    void OnItemClick(String name);
    void OnFindPlace();
    void OnDokdo(String) { playEffect("Sound_EF_Click"); }
    void SetDragRotation(bool on) { Obj_Dokdo->get<TovinDragRotate>()->setEnabled(on); }

private:
    void wake() override;
    /// Flies the scene camera to a view and calls back when it has turned there.
    void Fly(int view, Callback<> arrived);
    void ArriveAtStep(int step);

    VQ_EXPOSE(Models, Obj_Dokdo, Camera_AR, Camera_Sub, Obj_Panels, Obj_Items, IsMissionComplete, OnFindPlace, OnDokdo)
};

inline Models& models() { return *Models::Instance(); }

/// The lesson's screens: title, surface search, mission, collect bar, debate, completion and information.
class UI_Canvas : public Singleton<UI_Canvas, state_lesson::UI_Canvas> {
public:
    enum class QUIZ_STEP { Step1, Step2, Step3, Step4, Step5 };
    enum class RESET_STEP { Item1, Item2, Item3, Item4, Item5 };

    Ref<Button> Btn_Go, Btn_Spawn, Btn_Around, Btn_ItemView;
    Ref<Node> UI_Ground, UI_Content;
    Ref<Text> Txt_ContentTitle;
    Ref<Node> UI_Des;
    Ref<Text> Txt_Des;
    Ref<Node> UI_Item;
    List<Ref<Button>> Btn_Items;
    Ref<Button> Btn_Next;
    Ref<Node> UI_Talk;
    Ref<Text> Txt_Talk;
    Ref<Node> UI_Answer;
    Ref<Text> Txt_Answer;
    Ref<Node> UI_Quiz;
    Ref<Text> Txt_Quiz;
    List<Ref<Node>> Img_Answer;
    List<Ref<Image>> Img_Collect;
    List<Ref<Text>> Txt_Collect;
    List<Ref<Node>> Btn_Collect;
    Ref<Node> UI_Collect;
    List<Ref<Node>> Img_View;
    Ref<Node> Img_View_Got, Img_View_Txt;
    QUIZ_STEP currentQuizStep = QUIZ_STEP::Step1;
    RESET_STEP currentResetStep = RESET_STEP::Item1;
    Ref<Node> UI_Complete;
    Ref<Button> Btn_Confrim;
    Ref<Node> UI_Info, UI_Info_View;
    List<Ref<Button>> Btn_Info;
    List<Ref<Node>> Img_Info;
    Ref<Text> Txt_Info_Title, Txt_Info_Text;
    Ref<Button> Btn_Info_Confirm, Btn_Info_ReStart;
    Ref<Node> Img_GroundGuide;

    void ResetItems();
    void SetCollectButton(int idx);
    void StartContents();
    void StartQuiz();
    void CheckQuiz(bool isSuccess);
    /// The answer button of document `document` (0 to 4).
    void OnQuizButton(int document);

protected:
    void wake() override;
    void OnClickStart() override;

private:
    void InitMenuButton();
    void InitInfoButton();
    void InitCollectButton();
    /// The claim before a question, then the question; the answer buttons take clicks when both are said.
    void AskQuestion(int question);
    void SetItemsInteractable(bool on);

    VQ_EXPOSE(UI_Canvas, Btn_Go, Btn_Spawn, Btn_Around, Btn_ItemView, UI_Ground, UI_Content, Txt_ContentTitle, UI_Des,
              Txt_Des, UI_Item, Btn_Items, Btn_Next, UI_Talk, Txt_Talk, UI_Answer, Txt_Answer, UI_Quiz, Txt_Quiz,
              Img_Answer, Img_Collect, Txt_Collect, Btn_Collect, UI_Collect, Img_View, Img_View_Got, Img_View_Txt,
              UI_Complete, Btn_Confrim, UI_Info, UI_Info_View, Btn_Info, Img_Info, Txt_Info_Title, Txt_Info_Text,
              Btn_Info_Confirm, Btn_Info_ReStart, Img_GroundGuide)
};

inline UI_Canvas& ui() { return *UI_Canvas::Instance(); }

}  // namespace vq::app::e162002110

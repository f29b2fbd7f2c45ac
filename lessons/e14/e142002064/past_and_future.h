#pragma once

#include "frameworks/phase_scene/lesson_steps.h"

namespace vq::app::e142002064 {

using namespace phase_scene;

class e142002064;

enum class eSubscene { Phase0_MainMenu, Phase1_Past, Phase1_Future, Phase2_Past, Phase2_Future, Max };

/// The cameras and the fade between two sub-scenes.
class NCommon : public PelzoSceneVR<e142002064>::NCommonBase {
public:
    Ref<Camera> MainCam, UICam;
    Ref<Image> FadeImage;
    Ref<Node> Cameratransform;
    List<Ref<Node>> Phase_CamPos;

    void Initialize(Ref<PhasedScene> scene) override;
    /// Hides `Act`[0] and shows `Act`[1] while the screen is dark.
    Task<> FadeInAndOutAsync(float duration, List<Ref<Node>> Act);
    void FovCamera(bool back);
    void Setting_Camera(Ref<Node> transform) { Cameratransform = transform; }
    /// Numbered from 1.
    void Setting_Camera(int Index);

    VQ_EXPOSE(NCommon, MainCam, UICam, FadeImage, Phase_CamPos)
};

class NPhase : public SubscenePhase<PelzoSceneVR<e142002064>::NPhaseBase, eSubscene> {
public:
    /// The first past and future scenes share a mark, and so do the second ones.
    int PhaseIndex() const override;
};

class NPhase0_MainMenu : public NPhase {
    Task<> Activate() override;

    Ref<Node> image;

    VQ_EXPOSE(NPhase0_MainMenu, image)
};

/// A crowded classroom of the past: a letter home, the roll call, then the crowded playground.
class NPhase1_Past : public NPhase {
public:
    bool bPapeView = false;

    void OnClick_Attendance();
    void OnClickPape() { bPapeView = true; }

private:
    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    List<Ref<Node>> SubPhase, SubPhaseObjects;
    Ref<Node> Interactions, Awrro, Pape, Hidingimage;
    List<Ref<Director>> directors;
    Ref<Collider> InteractionColliders;
    Ref<Highlight> InteractionHighlighters;
    bool _Next = false, _pageactive = false;

    VQ_EXPOSE(NPhase1_Past, SubPhase, Interactions, Awrro, Pape, Hidingimage, SubPhaseObjects)
};

/// A village of the past, full of children; the lesson goes on when it has been seen.
class NPhase2_Past : public NPhase {
    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;

    Ref<Director> directors;

    VQ_EXPOSE(NPhase2_Past, directors)
};

/// A classroom of the future with few pupils, and two things to find out on a tablet.
class NPhase1_Future : public NPhase {
public:
    bool _Next = false;

    void OnButton(int index);
    void OnClick_IPad() { _Next = true; }

private:
    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;
    void showFirstView();

    Ref<Node> SubPhase, Page2;
    Ref<Director> directors;
    List<Ref<Node>> Objects, ElseUI, InteractionsUI, TextsUI;

    VQ_EXPOSE(NPhase1_Future, SubPhase, Objects, ElseUI, Page2, InteractionsUI, TextsUI)
};

/// A ward of the future where a bracelet looks after an old man's health.
class NPhase2_Future : public NPhase {
public:
    bool bNext = false;

    void OnButton() { bNext = true; }

private:
    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    Ref<Director> directors;
    Ref<Node> ModelTM, Bracelet, MessageBox, MedicalBoard, Page1;

    VQ_EXPOSE(NPhase2_Future, directors, ModelTM, Bracelet, MessageBox, MedicalBoard, Page1)
};

/// Fewer children and more old people: two scenes of the past and two of the future.
class e142002064 : public VrLesson<e142002064> {
public:
    Ref<NCommon> Common;
    Ref<NPhase0_MainMenu> Phase0;
    Ref<NPhase1_Past> Phase1;
    Ref<NPhase1_Future> Phase2;
    Ref<NPhase2_Past> Phase3;
    Ref<NPhase2_Future> Phase4;

    void OnClick_Pape();
    void OnClick_NextFutureClass();
    void OnPhase1_Future(int index);
    void OnPhase2_Future();
    void OnCamera_Pos(int) {}

private:
    List<Ref<Phase>> phaseList() override { return {Phase0, Phase1, Phase2, Phase3, Phase4}; }
    void OnEvent_3DPicking(Ref<Node> go) override;

    VQ_EXPOSE(e142002064, Common, Phase0, Phase1, Phase2, Phase3, Phase4, OnClick_Pape, OnClick_NextFutureClass,
              OnPhase1_Future, OnPhase2_Future, OnCamera_Pos)
};

}  // namespace vq::app::e142002064

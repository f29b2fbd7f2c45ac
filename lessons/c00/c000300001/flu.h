#pragma once

#include "frameworks/future_tech/gaze.h"
#include "frameworks/future_tech/opening.h"
#include "frameworks/future_tech/score_board.h"

/// The infection lesson: an outbreak traced to its virus, a vaccine chosen, the virus's RNA cut with gene scissors,
/// and the vaccine that answers it.
namespace vq::app::c000300001 {

using namespace future_tech;

/// Scene 1: the opening, then four viruses to look into before the start button.
class c000300001_FluScene1Manager : public FutureOpening {
public:
    List<Ref<Node>> etcFluObjs;  ///< the viruses to choose from
    List<Ref<Node>> fluObjs;     ///< per virus, what shows when it is chosen
    List<Ref<Node>> fluInfo;     ///< per virus, its information panel
    Ref<Node> batObj;
    List<Ref<MeshRenderer>> fluMesh;
    Ref<Node> emergencyCanvas, bigDataLoadingBar;
    Shared<Material> bg_L_Mat, bg_R_Mat;
    Ref<AudioSource> virusSound;
    List<bool> isFluSelected = {false, false, false, false};

    void FluSelected(int index);
    void FluSelected_Bat(int index) { run(bat(index)); }
    void FluSelectedEnd();
    void StartBtn() { run(startButton()); }

private:
    void wakeStep() override;
    void beforeNarration() override { panels::showAll(etcFluObjs, false); }
    Routine TutorialBtnCompleted_C() override;
    Routine bat(int index);
    Routine startButton();
    void tint(Color colour);
    bool knows(int index) const;

    VQ_EXPOSE(c000300001_FluScene1Manager, etcFluObjs, fluObjs, fluInfo, batObj, fluMesh, emergencyCanvas,
              bigDataLoadingBar, bg_L_Mat, bg_R_Mat, FluSelected, FluSelected_Bat, FluSelectedEnd, StartBtn)
};

/// A virus to choose; the one of index 3 brings out the bat first.
class c000300001_FluTrigger : public RayButton {
public:
    int index = 0;

private:
    void pressed() override;

    VQ_EXPOSE(c000300001_FluTrigger, index)
};

/// A virus's information panel: its narration and pictures, then it folds away and reports to the manager.
class c000300001_FluInfo : public Component {
public:
    List<Ref<Node>> images;
    String soundName;
    float imageDelay = 2;  ///< seconds each picture stays

private:
    void onEnable() override { run(show()); }
    Routine show();

    VQ_EXPOSE(c000300001_FluInfo, images, soundName, imageDelay)
};

/// Scene 3: the patient alert, then the vaccine information.
class c000300001_FluScene3Manager : public FutureSceneManager {
public:
    Ref<Node> scoreCanvas, emergencyCanvas, patientCanvas, vaccineInfoCanvas, vaccineInfoBG, vaccineInfoText;
    Ref<Node> vaccineInfoImage1, vaccineInfoImage2, vaccineInfoImage3, lineImg, closeUI, openUI;
    Ref<Node> sirenSound;

    void PatientOkBtn() { run(PatientOkBtn_C()); }
    void InfoBtnClick() { run(InfoBtnClick_C()); }
    void Scene3OKBtnClick() { run(Scene3OKBtnClick_C()); }
    void Scene3NextSceneBtn() { Scenes::load("Flu_Scene_4"); }

private:
    Routine startRoutine() override { return FluScene1Start(); }
    Routine FluScene1Start();
    Routine PatientOkBtn_C();
    Routine InfoBtnClick_C();
    Routine Scene3OKBtnClick_C();

    VQ_EXPOSE(c000300001_FluScene3Manager, scoreCanvas, emergencyCanvas, patientCanvas, vaccineInfoCanvas,
              vaccineInfoBG, vaccineInfoText, vaccineInfoImage1, vaccineInfoImage2, vaccineInfoImage3, lineImg, closeUI,
              openUI, PatientOkBtn, InfoBtnClick, Scene3OKBtnClick, Scene3NextSceneBtn)
};

/// Scene 4: vaccines to choose until the right one.
class c000300001_FluScene4Manager : public FutureSceneManager {
public:
    Ref<Node> vaccineCanvas;
    Ref<Text> scoreText;
    List<Ref<Node>> vaccine_Anim;
    List<Ref<MeshRenderer>> vaccineSkin;
    List<Ref<Node>> vaccineBtns;
    int rightVaccine = 2;

    void VaccineBtnSelect(int index) { run(VaccineBtnSelect_C(index)); }
    void AddScore(int score) { addScene3Score(score, scoreText); }
    void FluScene6End() { Scenes::load("Flu_Scene_5"); }

private:
    Routine startRoutine() override { return FluScene6Start(); }
    Routine FluScene6Start();
    Routine VaccineBtnSelect_C(int index);
    void choosable(bool on);

    VQ_EXPOSE(c000300001_FluScene4Manager, vaccineCanvas, scoreText, vaccine_Anim, vaccineSkin, vaccineBtns,
              VaccineBtnSelect, AddScore, FluScene6End)
};

/// Scene 5: the patient, the outbreak map and the virus information, then the RNA.
class c000300001_FluScene5Manager : public FutureSceneManager {
public:
    Ref<Node> bg1_L, bg1_R, bg2_L, bg2_R, animObj;
    Ref<Node> scoreCanvas;
    Ref<Text> scoreText;
    Ref<Node> emergencyCanvas, patientCanvas, mapCanvas, virusCanvas, virusCanvasBG;
    Ref<Node> virusInfoImage1, virusInfoImage2, lineImg, closeUI, openUI;
    Ref<Node> sirenSound;

    void PatientOkBtn() { run(PatientOkBtn_C()); }
    void MapOkBtn() { run(MapOkBtn_C()); }
    void InfoBtnClick() { run(InfoBtnClick_C()); }
    void RnaBtn() { run(RnaBtn_C()); }

private:
    Routine startRoutine() override { return FluScene5Start(); }
    Routine FluScene5Start();
    Routine PatientOkBtn_C();
    Routine MapOkBtn_C();
    Routine InfoBtnClick_C();
    Routine RnaBtn_C();

    VQ_EXPOSE(c000300001_FluScene5Manager, bg1_L, bg1_R, bg2_L, bg2_R, animObj, scoreCanvas, scoreText, emergencyCanvas,
              patientCanvas, mapCanvas, virusCanvas, virusCanvasBG, virusInfoImage1, virusInfoImage2, lineImg, closeUI,
              openUI, PatientOkBtn, MapOkBtn, InfoBtnClick, RnaBtn)
};

/// Scene 6: three RNA models and the vaccine, each holding at its clip's events until the pupil gazes at it.
class c000300001_FluScene6Manager : public FutureSceneManager {
public:
    Ref<Node> geneScissorsCanvas;
    Ref<Text> scoreText;
    List<Ref<RayButton>> rnaBtn;
    Ref<Node> bg1_L, bg1_R, bg1_Light, bg2_L, bg2_R, bg2_Light;
    Ref<Node> introObj, vaccine_Fx;
    Ref<Node> RanAObj, RanBObj, RanCObj, RanVaccineObj, vaccineAttackObj;
    Ref<Animator> RNA_A_Anim, RNA_B_Anim, RNA_C_Anim, RNA_Vaccine_Anim;

    void RnaABtn() { startRna(RanAObj, RNA_A_Anim); }
    void RnaBBtn() { startRna(RanBObj, RNA_B_Anim); }
    void RnaCBtn() { startRna(RanCObj, RNA_C_Anim); }
    void RnaAEnd() { run(rnaEnd(RanAObj, "05-14-05", 1)); }
    void RnaBEnd() { run(rnaEnd(RanBObj, "05-14-08", 2)); }
    void RnaCEnd() { run(RnaCEnd_C()); }
    void VaccineEnd() { run(VaccineEnd_C()); }
    void AddScore(int score) { addScene3Score(score, scoreText); }

private:
    Routine startRoutine() override { return FluScene6Start(); }
    Routine FluScene6Start();
    void startRna(const Ref<Node>& model, const Ref<Animator>& animator);
    Routine rnaEnd(Ref<Node> model, String clip, int nextButton);
    Routine RnaCEnd_C();
    Routine VaccineEnd_C();

    VQ_EXPOSE(c000300001_FluScene6Manager, geneScissorsCanvas, scoreText, rnaBtn, bg1_L, bg1_R, bg1_Light, bg2_L, bg2_R,
              bg2_Light, introObj, vaccine_Fx, RanAObj, RanBObj, RanCObj, RanVaccineObj, vaccineAttackObj, RNA_A_Anim,
              RNA_B_Anim, RNA_C_Anim, RNA_Vaccine_Anim, RnaABtn, RnaBBtn, RnaCBtn, RnaAEnd, RnaBEnd, RnaCEnd,
              VaccineEnd, AddScore)
};

/// On an animated model: its clip holds at the events until the pupil gazes at the model, then goes on.
class c000300001_ModelAnim : public Component {
public:
    Ref<Animator> animator;
    Ref<Node> obj;           ///< the gaze target
    Ref<Node> objSelected;   ///< shown while it can be gazed at
    Ref<Node> objFx;         ///< shown once gazed at, if given
    String holdSound;        ///< at the first hold
    float gazeDelay = 1.6f;  ///< seconds from the first hold until it can be gazed at
    String furtherSound;     ///< at its later sound event
    Event<> onEnd;

    /// The gaze came: the clip goes on.
    void Run();
    /// The first hold: its sound, a dwell of 1 s, and the model can be gazed at after `gazeDelay`.
    void Anim50() { firstHold(); }
    void Anim150() { firstHold(); }
    /// A later hold: it can be gazed at at once.
    void Anim101() { laterHold(); }
    void Anim151() { laterHold(); }
    void Anim300() { play(furtherSound); }
    void Anim240() { play(furtherSound); }
    void AnimEnd() { onEnd(); }

private:
    void firstHold();
    void laterHold();
    Routine armLater();
    void setOutline(bool on);

    VQ_EXPOSE(c000300001_ModelAnim, animator, obj, objSelected, objFx, holdSound, gazeDelay, furtherSound, onEnd, Run,
              Anim50, Anim150, Anim101, Anim151, Anim300, Anim240, AnimEnd)
};

/// The gaze target of a model.
class c000300001_ModelObj : public Component, public c00030000_RayTarget {
public:
    Ref<c000300001_ModelAnim> model;
    Ref<Outline> outline;  ///< none for the vaccine

    void VizoOn() override;
    void VizoOff() override;
    void Run() override;

    VQ_EXPOSE(c000300001_ModelObj, model, outline)
};

/// Scene 7: the outbreak map to confirm, the board, then the ending film.
class c000300001_FluScene7Manager : public FutureSceneManager {
public:
    Ref<Node> cameraScoreCanvas, mapCanvas, scoreCanvas, videoCanvas;
    Ref<Text> scoreText;
    Ref<ScoreBoard> board;

    void FluScene7OkBtn() { run(FluScene7OkBtn_C()); }

private:
    Routine startRoutine() override { return FluScene7Start(); }
    Routine FluScene7Start();
    Routine FluScene7OkBtn_C();

    VQ_EXPOSE(c000300001_FluScene7Manager, cameraScoreCanvas, mapCanvas, scoreCanvas, videoCanvas, scoreText, board,
              FluScene7OkBtn)
};

}  // namespace vq::app::c000300001

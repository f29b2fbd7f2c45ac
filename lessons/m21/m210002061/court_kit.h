#pragma once

#include "engine/engine.h"
#include "frameworks/panel_kit/point_client.h"

namespace vq::app::m210002061 {

/// The first component of type T in the running lesson, cached in `cache` and found again once it is gone.
template <class T>
Ref<T> sceneInstance(PerLesson<Ref<T>>& cache) {
    if (const Ref<T> cached = *cache) return cached;
    for (const Ref<T>& each : findComponents<T>(Inactive::Include)) {
        if (RunningLesson::owns(each->node())) return *cache = each;
    }
    return {};
}

/// Moves the player at once to a seat and turns it to the seat's look-at target; shows the areas' backgrounds.
class Teleport_Manager : public Component {
public:
    Ref<Node> player;
    Ref<Node> lookAt_Criminal, lookAt_Criminal_Judge, lookAt_Criminal_Law_Pro, lookAt_Cri_Lawyer;
    Ref<Node> lookAt_Civil, lookAt_Civil_Judge, lookAt_Civil_Prosecutor, lookAt_Civil_Lawyer, lookAt_Title;
    Ref<Node> pos_Criminal, pos_Cr_Judge, pos_Cr_Prosecutor, pos_Cr_Laywer;
    Ref<Node> pos_Civil, pos_Cl_Judge, pos_Cl_Prosecutor, pos_Cl_Lawyer, pos_Title;
    Ref<Node> criminal_BG, civil_BG, title_BG;
    Ref<Node> LetterBox, TouchCam, TouchCam2, ArCam;

    void GoToTitle();
    void GoToCivil();
    void GoToCivil_Judge() { move(pos_Cl_Judge, lookAt_Civil_Judge); }
    void GoToCivil_Prosecutor() { move(pos_Cl_Prosecutor, lookAt_Civil_Prosecutor); }
    void GoToCivil_Lawyer() { move(pos_Cl_Lawyer, lookAt_Civil_Lawyer); }
    void GoToCriminal();
    void GoToCr_Judge() { move(pos_Cr_Judge, lookAt_Criminal_Judge); }
    void GoToCr_Prosecutor() { move(pos_Cr_Prosecutor, lookAt_Criminal_Law_Pro); }
    void GoToCr_Lawyer() { move(pos_Cr_Laywer, lookAt_Cri_Lawyer); }
    void Setting_Title_BG(bool value) { title_BG->setActive(value); }
    void TurnOffTitleBG() { title_BG->hide(); }

private:
    void wake() override;
    void start() override { hide(criminal_BG, civil_BG, title_BG); }
    void place(const Ref<Node>& seat) { player->setPosition(seat->position()); }
    void face(const Ref<Node>& target) { player->lookAt(target->position(), Vec3::up); }
    void move(const Ref<Node>& seat, const Ref<Node>& target) {
        place(seat);
        face(target);
    }

    VQ_EXPOSE(Teleport_Manager, player, lookAt_Criminal, lookAt_Criminal_Judge, lookAt_Criminal_Law_Pro,
              lookAt_Cri_Lawyer, lookAt_Civil, lookAt_Civil_Judge, lookAt_Civil_Prosecutor, lookAt_Civil_Lawyer,
              lookAt_Title, pos_Criminal, pos_Cr_Judge, pos_Cr_Prosecutor, pos_Cr_Laywer, pos_Civil, pos_Cl_Judge,
              pos_Cl_Prosecutor, pos_Cl_Lawyer, pos_Title, criminal_BG, civil_BG, title_BG, LetterBox, TouchCam,
              TouchCam2, ArCam, GoToTitle, GoToCivil, GoToCivil_Judge, GoToCivil_Prosecutor, GoToCivil_Lawyer,
              GoToCriminal, GoToCr_Judge, GoToCr_Prosecutor, GoToCr_Lawyer, Setting_Title_BG, TurnOffTitleBG)
};

/// The intro, viewing-mode and title pages, the switch between the touch and the stereo camera, and the quit.
class TitleScene : public Component {
public:
    Ref<Camera> tuchCam, vrCam;
    Ref<Teleport_Manager> teleport_Manager;
    Ref<Node> Intro, select, Title;

    void Select_Mod();
    void Go_Title();
    void Setting_Title();
    void Setting_Intro();
    void Off_Title();
    void GotoFirst();
    void Quit() { Application::quit(); }
    void On_TouchCam();
    void On_VRCam();

private:
    void start() override { Intro->show(); }
    Routine SwitchToVR();

    VQ_EXPOSE(TitleScene, tuchCam, vrCam, teleport_Manager, Intro, select, Title, Select_Mod, Go_Title, Setting_Title,
              Setting_Intro, Off_Title, GotoFirst, Quit, On_TouchCam, On_VRCam)
};

/// The render size for a screen 3840 wide, and the main camera's 16:9 viewport with bars. On the desktop the window
/// keeps its size: the render size is kept for the renderer as a scale, never as a window of 3840 pixels.
class ScreenRatio : public Component {
public:
    struct Result {
        int width = 0, height = 0;
        Rect viewport;
    };
    static Result measure(int screenWidth, int screenHeight);

    int renderWidth = 0, renderHeight = 0;

    void SetResolution();

private:
    void start() override { SetResolution(); }

    VQ_EXPOSE(ScreenRatio, renderWidth, renderHeight, SetResolution)
};

/// A voice source that reports the end of its clips: each watcher waits for a clip to play and to stop, then runs the
/// callback stored at that moment, which any later registration replaces.
class ClipEndWatcher : public Component {
public:
    Ref<AudioSource> audioSource;
    Callback<> action;

    void CheckAudioState(Callback<> callback);

protected:
    void store(Callback<> callback);
    /// Unmuted, not looping and not playing on its own.
    void prepareSource();
    /// Whether the callback is forgotten once a watcher has run it.
    bool forgetsAfterRunning = false;

private:
    Routine CheckState();

    VQ_EXPOSE(ClipEndWatcher, audioSource)
};

/// The kit's sound manager: the click sound, the answer sounds and the court voice that the tutorials stop.
class SoundManager : public ClipEndWatcher {
public:
    static Ref<SoundManager> Instace() { return sceneInstance(instance); }

    Shared<AudioClip> clickSound;
    Ref<AudioSource> buttonSource, answerSource;
    List<Shared<AudioClip>> commonClip = List<Shared<AudioClip>>::filled(5),
                            c_JudgeSide = List<Shared<AudioClip>>::filled(55),
                            c_proSide = List<Shared<AudioClip>>::filled(15),
                            c_pro_choice = List<Shared<AudioClip>>::filled(7),
                            c_pro_1wit1 = List<Shared<AudioClip>>::filled(14),
                            c_pro_2wit1 = List<Shared<AudioClip>>::filled(11),
                            c_pro_1wit2 = List<Shared<AudioClip>>::filled(13),
                            c_pro_2wit2 = List<Shared<AudioClip>>::filled(14),
                            c_proof = List<Shared<AudioClip>>::filled(5), c_result = List<Shared<AudioClip>>::filled(5),
                            c_lawyer_side = List<Shared<AudioClip>>::filled(20),
                            c_lawyer_choice = List<Shared<AudioClip>>::filled(5),
                            c_lawyer_proof = List<Shared<AudioClip>>::filled(5),
                            c_lawyer_result = List<Shared<AudioClip>>::filled(5);
    List<Shared<AudioClip>> answerSound = List<Shared<AudioClip>>::filled(2);

    void CommonPlay(int index) { play(commonClip, index, false); }
    void C_JudgePlay(int index) { play(c_JudgeSide, index, true); }
    void C_ProsecutorPlay(int index) { play(c_proSide, index, true); }
    void C_Pro_ChoicePlay(int index) { play(c_pro_choice, index, true); }
    void C_Pro_Wit1_Play(int index) { play(c_pro_1wit1, index, true); }
    void C_Pro_Wit2_Play(int index) { play(c_pro_2wit1, index, true); }
    void C_Pro_Wit1_2_Play(int index) { play(c_pro_1wit2, index, true); }
    void C_Pro_Wit2_2_Play(int index) { play(c_pro_2wit2, index, true); }
    void C_Proof(int index) { play(c_proof, index, true); }
    void C_ResultPlay(int index) { play(c_result, index, true); }
    void C_LawyerPlay(int index) { play(c_lawyer_side, index, true); }
    void C_Laywer_Choice_Play(int index) { play(c_lawyer_choice, index, true); }
    void C_Lawyer_Proof_Play(int index) { play(c_lawyer_proof, index, true); }
    void C_Lawyer_Result_Play(int index) { play(c_lawyer_result, index, true); }
    /// The description of the role chosen in the first-generation trial; for no role the held clip again.
    void CommonPlay2();

    void ClickButton() { buttonSource->playOneShot(clickSound); }
    void Play_Button(bool type) { answerSource->playOneShot(answerSound[type ? 0 : 1]); }
    void StopAudio() { audioSource->stop(); }
    void StopVoice() { logInfo("StopVoice"); }
    void SetCallback(Callback<> callback) { store(std::move(callback)); }

private:
    void wake() override;
    void start() override { prepareSource(); }
    /// A number outside the table is logged and plays nothing.
    void play(const List<Shared<AudioClip>>& table, int index, bool stopFirst);

    static inline PerLesson<Ref<SoundManager>> instance;

    VQ_EXPOSE(SoundManager, clickSound, commonClip, c_JudgeSide, c_proSide, c_pro_choice, c_pro_1wit1, c_pro_2wit1,
              c_pro_1wit2, c_pro_2wit2, c_proof, c_result, c_lawyer_side, c_lawyer_choice, c_lawyer_proof,
              c_lawyer_result, answerSound, CommonPlay, C_JudgePlay, C_ProsecutorPlay, C_Pro_ChoicePlay,
              C_Pro_Wit1_Play, C_Pro_Wit2_Play, C_Pro_Wit1_2_Play, C_Pro_Wit2_2_Play, C_Proof, C_ResultPlay,
              C_LawyerPlay, C_Laywer_Choice_Play, C_Lawyer_Proof_Play, C_Lawyer_Result_Play, CommonPlay2, ClickButton,
              Play_Button, StopAudio, StopVoice)
};

/// Casts the gaze from its camera every frame, arms the gaze button it meets and drives the gauge "Eye_gauge_ani".
class Cam_Raycast_Controller : public Component {
public:
    LayerMask layerMask = LayerMask::all();
    Ref<Animator> animator;
    Ref<panel_kit::PointClient> oldPointClient, newPointClient;

private:
    void wake() override;
    void update() override;
    /// Whether what the ray met is what the pupil sees there: the topmost graphic that takes touches at that point
    /// of the view is on it or below it.
    bool inSight(const RayHit& hit) const;

    VQ_EXPOSE(Cam_Raycast_Controller, layerMask)
};

/// A button that a gaze dwell clicks too; every click plays the kit's click sound.
class ButtonClick : public panel_kit::PointClient {
public:
    Ref<Button> button;

    void NextButton() { button->onClick.raise(); }

private:
    void wake() override;
    void start() override;

    VQ_EXPOSE(ButtonClick, NextButton)
};

enum class CourtType { Civil, Criminal };

/// One court's figures: every direct child of `ani` is one, found by its object name.
struct Trial {
    Ref<Node> ani;
    List<Ref<Animator>> animators;
    Map<String, Ref<Animator>> characters;

    /// False once a name repeats: the registration stops there.
    bool Initialize();

    VQ_EXPOSE(Trial, ani)
};

/// Plays animation states on the figures of both courts by their names.
class CourtAni : public Component {
public:
    static Ref<CourtAni> Instace() { return sceneInstance(instance); }

    List<Trial> trials;  // by CourtType

    void PlayAnimation(CourtType courtType, const String& name, const String& ani);
    void PlayAnimationAll(CourtType courtType, const String& ani);
    void ActiveCharacter(CourtType courtType, const String& name, bool active);

private:
    void wake() override;

    static inline PerLesson<Ref<CourtAni>> instance;

    VQ_EXPOSE(CourtAni, trials, ActiveCharacter)
};

class CivilScene;
class DialogManager;
class DialogManager2;

/// Shows and hides the gaze gauge, and resets the first-generation dialogues with the criminal court.
class Game_Manager : public Component {
public:
    Ref<Node> eye_Gauge;
    Ref<CivilScene> civil;
    Ref<DialogManager> dialog;
    Ref<DialogManager2> dialog2, dialog3;

    void TurnON_Gauge(bool type) { eye_Gauge->setActive(type); }
    void ALLRESET();

private:
    void wake() override { eye_Gauge->hide(); }

    VQ_EXPOSE(Game_Manager, eye_Gauge, civil, dialog, dialog2, dialog3, TurnON_Gauge, ALLRESET)
};

}  // namespace vq::app::m210002061

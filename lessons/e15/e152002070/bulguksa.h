#pragma once

#include "frameworks/phase_scene/lesson_steps.h"
#include "frameworks/phase_scene/timer.h"

namespace vq::app::e152002070 {

using namespace phase_scene;

class e152002070;
using Lesson = e152002070;

enum class eSubscene { Phase0_MainMenu, Phase1, Phase2, Phase3_1, Phase3_2, Max };

class NCommon : public Component {
public:
    Ref<Lesson> Scene;
    Ref<Node> ContentRoot;
    Ref<Node> RestartButton;  ///< at the ends of the tour, the tower game and the scripture

    void Initialize(Ref<PhasedScene> scene);
    virtual void Reset() {}

    VQ_EXPOSE(NCommon, ContentRoot, RestartButton)
};

/// Shows its root itself; its screen is part of the root.
class NPhase : public SubscenePhase<PelzoSceneVR<Lesson>::NPhaseBase, eSubscene> {
public:
    int PhaseIndex() const override;
    Task<> Activate() override;
    Task<> Deactivate() override;
};

class NPhase0_MainMenu : public NPhase {
public:
    Task<> UpdateAsync() override;

    VQ_EXPOSE(NPhase0_MainMenu)
};

/// A tour of the temple: each place's picture and narration, and its 360 video once the pupil looks at its sign.
class NPhase1 : public NPhase {
public:
    List<Shared<Texture>> Backgrounds;  ///< one a place
    List<Ref<Node>> SubSceneObjs, Minimaps, Comments;
    List<Ref<VideoPlayer>> MoviePlayers;  ///< a place beyond them, or with an empty entry, has no video
    Shared<Material> MtrlBack;            ///< shows the place by "_Tex"
    Ref<Node> BackSphere, VideoSphere, SubScene4Image, CameraObject;
    Ref<Camera> MainCamera;
    List<Ref<Director>> Timelines;
    Ref<Node> routeimage, SpeedBtn_Root;
    List<Ref<Node>> Sub_Map;
    int InteractionNumber = -1;  ///< the tag of the last pick
    Ref<VideoPlayer> CurrentVideo;

    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    /// Until the pupil picks something tagged `place`.
    Task<> WaitInteraction(int place);

    VQ_EXPOSE(NPhase1, Backgrounds, SubSceneObjs, Minimaps, Comments, MoviePlayers, MtrlBack, BackSphere, VideoSphere,
              SubScene4Image, CameraObject, MainCamera, Timelines, routeimage, SpeedBtn_Root, Sub_Map)

private:
    void hidePlaces();
    Task<> playVideo(int place);
};

/// What both tower phases do with the pieces.
class NTowerPhase : public NPhase {
public:
    List<Ref<Node>> TowerPieces, TowerTargetTransform;

    void SetTowerPieceCollider(int index, bool on);
    void ActivateTowerPieceHighlight(int index);

    VQ_EXPOSE(NTowerPhase, TowerPieces, TowerTargetTransform)

protected:
    List<Ref<Highlight>> highlights_;

    void putBack();
    void moveOnto(int piece, Ref<Node> place);
};

/// The pupil builds the stone tower again, piece by piece, with five lives.
class NPhase2 : public NTowerPhase {
public:
    Ref<Node> StartMessageBox, SuccessMessageBox, IconRoot;
    List<Ref<Node>> message;
    List<Ref<Node>> TowerPieceIcons;
    int _lifeCount = 5;
    int _successCount = 0;  ///< also the piece that comes next
    bool _phasedStarted = true;

    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    /// -1 for anything but a piece.
    int FindPieceIndex(Ref<Node> picked) const;
    void OnClick_TowerPiece(int index);
    void SetLifeCount(int lives);
    void OnSucceedTowerPiece(int index);

    VQ_EXPOSE(NPhase2, StartMessageBox, SuccessMessageBox, IconRoot, message, TowerPieceIcons)
};

/// The tower taken apart, until the treasure box in it comes to light.
class NPhase3_1 : public NTowerPhase {
public:
    int _currentPieceIndex = 0;
    Ref<MeshRenderer> Mesh_Background;  ///< "_Exposure" is its brightness
    Ref<Node> TreasureBox, TreasureBoxInitTM;
    List<Ref<Highlight>> TreasureBoxHighlighters;
    Ref<Animator> TreasureBoxAnimator;
    float origin_color = 1;

    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    /// Moves the next piece away, whatever was picked.
    void OnClick_TowerPiece();
    /// Opens the box and, 3 s later, shows what lay in it.
    Task<> OnClick_TreasureBox();
    Task<> SetBackgroundColor(float exposure, float duration, float delay);

    VQ_EXPOSE(NPhase3_1, Mesh_Background, TreasureBox, TreasureBoxInitTM, TreasureBoxHighlighters, TreasureBoxAnimator)
};

/// The scripture found in the box.
class NPhase3_2 : public NPhase {
public:
    Ref<Highlight> ScripturesHighlighter;
    Ref<Collider> ScripturesCollider;
    Ref<Node> ScripturesPopup;

    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    void OnClick_Scriptures();

    VQ_EXPOSE(NPhase3_2, ScripturesHighlighter, ScripturesCollider, ScripturesPopup)
};

/// The temple and its stone tower, played by gaze: a tour, rebuilding the tower, and what was found inside it.
class e152002070 : public VrLesson<e152002070> {
public:
    Ref<NCommon> Common;
    Ref<NPhase0_MainMenu> Phase0;
    Ref<NPhase1> Phase1;
    Ref<NPhase2> Phase2;
    Ref<NPhase3_1> Phase3_1;
    Ref<NPhase3_2> Phase3_2;

    void OnEvent_3DPicking(Ref<Node> go) override;
    /// Only while a tour video plays.
    void OnClick_Speedplay(float speed);
    void OnClick_Phase2_1() { toMenu(); }
    void OnClick_Phase3_2() { toMenu(); }
    void ShowErrorMessage(String type);

private:
    List<Ref<Phase>> phaseList() override { return {Phase0, Phase1, Phase2, Phase3_1, Phase3_2}; }
    /// Unlike the framework's, the back key does not quit.
    void updatePhase() override;
    void toMenu();

    VQ_EXPOSE(e152002070, Common, Phase0, Phase1, Phase2, Phase3_1, Phase3_2, OnClick_Speedplay, OnClick_Phase2_1,
              OnClick_Phase3_2, ShowErrorMessage)
};

}  // namespace vq::app::e152002070

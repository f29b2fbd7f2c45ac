#pragma once

#include "common/vr/aim_controller.h"
#include "engine/engine.h"

namespace vq::app::e161001015 {

class GameController;

/// The menu's gaze, and during the game the steady aim: five seconds on the target area shoot an arrow.
class AimController_e161001015 : public AimController {
public:
    Ref<GameController> gameControllerScrpt;
    bool m_bPlaying = false;  ///< the game has begun; the rig may turn
    int m_nArrowState = 0;    ///< 0 ready, 1 shot asked for, 2 flying, 3 stuck
    Vec3 m_vecHitPosition;
    float m_fStartAimTime = 10000;  ///< when the present rest began
    bool m_bFirstTimeEnterTargetArea = false;
    int nNarationState = -1;  ///< the narration asked for
    Ref<Node> aimCanvas, goTargetAim, goRedDot, goAimFill, goAimText;
    bool m_bTargettingStart = false;  ///< aiming at the target is allowed
    Ref<AudioSource> aimSoundEffect;
    Ref<Node> HUDCanvas;
    Shared<Material> matSkyBox;

    /// The game's start, after the menu's.
    void StartGame();
    /// The game again from its opening narration, a second after the home button.
    void RestartGame() { run(ReInitialize()); }
    void FireArrow();

protected:
    bool takesHit(const RayHit& hit) override;
    void hitsNothing() override;
    /// Only the menu's buttons fill.
    bool fills(Ref<Node> target) override;

private:
    Routine ReInitialize();
    void aimAtTarget(Vec3 point);
    void setText(const String& text);
    void showReticle(bool onTarget, float fillAlpha);

    Vec3 m_vecOldHitPoint;
    float m_fPassedAimDuration = 0;

    VQ_EXPOSE(AimController_e161001015, gameControllerScrpt, m_bPlaying, m_nArrowState, m_vecHitPosition,
              m_fStartAimTime, m_bFirstTimeEnterTargetArea, nNarationState, aimCanvas, goTargetAim, goRedDot, goAimFill,
              goAimText, m_bTargettingStart, aimSoundEffect, HUDCanvas, matSkyBox, StartGame, RestartGame, FireArrow)
};

/// The bow before the eyes, the arrow's flight and where it sticks, which fruit it hit, the popups, the captioned
/// voices, and the rig's turn when the head leans.
class GameController : public Component {
public:
    Ref<Node> goMainCamera, goParentCamera, goArrow, goArrowOnTarget, goBow;
    Ref<Animator> animContrlBow;
    Ref<AimController_e161001015> aimController;
    Ref<Node> m_CaptionBack;
    List<Ref<Node>> voice_cap;
    List<Ref<AudioSource>> voices;
    List<float> voiceDuration;
    Ref<Node> m_goInContent, m_goArrowOnTargetModel;
    Ref<Node> goFruitHitCountUI;
    List<Ref<AudioSource>> soundEffect;  ///< the loop, hit, miss, reload, (none), all fruits hit
    List<Ref<Node>> shotOrange, shotOrientalMelon, shotWaterMelon;
    Ref<Node> goHitPopuptBack;
    List<Ref<Node>> goHitPopup;  ///< hit, miss, all fruits hit
    bool bhitAll = false;
    List<Ref<Image>> goMoveGuide;

    void Initialize();
    int stuckArrows() const { return m_goArrowOnTargetList.size(); }
    float rigTurn() const { return m_fAmountCameraRotation; }

private:
    void start() override;
    void update() override;
    void checkAllHit();
    void turnRig();
    void turnRigBy(float angle);
    void stepArrow();
    void ResolveHit();
    void narrate();
    void showPopup(int popup);
    bool allMarked() const;

    float m_fFiredTime = 0;
    float m_fCurSoundStartTime = 0, m_fCurSoundDuration = 0;
    Ref<Node> m_goCurCaption;
    bool m_bSoundStarted = false;
    bool m_bNaration2Set = false;
    List<Ref<Node>> m_goArrowOnTargetList;
    bool bCompareSoundSpokenOnce = false;
    bool m_bPopupShow = false;
    float m_fTimePopupShow = 0;
    float m_fAmountCameraRotation = 0;  ///< degrees, within -90 to 90

    VQ_EXPOSE(GameController, goMainCamera, goParentCamera, goArrow, goArrowOnTarget, goBow, animContrlBow,
              aimController, m_CaptionBack, voice_cap, voices, voiceDuration, m_goInContent, m_goArrowOnTargetModel,
              goFruitHitCountUI, soundEffect, shotOrange, shotOrientalMelon, shotWaterMelon, goHitPopuptBack,
              goHitPopup, bhitAll, goMoveGuide, Initialize)
};

}  // namespace vq::app::e161001015

#pragma once

#include "common/flow/sequence.h"
#include "common/vr/menu_manager.h"
#include "common/vr/player_controller.h"

namespace vq::app::e152001009 {

/// The amusement park: the opening, the rides idling, a ride chosen by its point with a fade, its timed run with its
/// sound, home and replay.
class ActiveManager : public Component {
public:
    List<Shared<AudioClip>> Narration;     ///< 0 the opening
    List<Shared<AudioClip>> EffectSounds;  ///< drop tower, Viking ship, merry-go-round, roller coaster twice
    Shared<AudioClip> BGMSounds;
    Ref<AudioSource> Narsource, EftSource, BGMSource;
    Ref<Node> VikingPoint, RollerCosterPoint, GyroDropPoint, MerryGoroundPoint;  ///< the seats
    Ref<Node> HomePoint;
    Ref<Node> Point;      ///< the ride points
    Ref<Node> playerCam;  ///< goes under the seat of the ride
    Ref<Camera> calderCam;
    Ref<Animator> Rollercoster, viking, Gyrodrop, MerryGoround;
    Ref<CanvasGroup> canvase, subcanvas;
    Ref<Text> mainText, subText;
    Ref<Node> ReplayButton;
    Ref<Node> vrbtncanvas;  ///< carries a `VR_BtnsCanvasRotate`
    int PlaynumIndex = 0;   ///< the last ride: 1 drop tower, 2 Viking ship, 3 merry-go-round, 4 roller coaster
    bool Onetime = false;
    int buttonIndex = 0;

    void GoToStart();
    void Gotoviking();
    void GotoGyroDrop();
    void GotoMerryGoround();
    void GotoRollerCoster();
    void Gotohouse();
    void PlayAgain();
    void AniPlay();
    void CanvasShow(const String& text) { showPanel(canvase, mainText, text); }
    void subCanvasShow(const String& text) { showPanel(subcanvas, subText, text); }
    void CanvasHide() { hidePanel(canvase); }
    void subCanvasHide() { hidePanel(subcanvas); }
    void NextButton() { ++buttonIndex; }
    void BeforeButton() { --buttonIndex; }
    void vikingcallback() { logInfo("바이킹 포커싱"); }
    void RollerCostercallback() { logInfo("롤러코스터 포커싱"); }
    void Gyrodropcallback() { logInfo("자이로드롭 포커싱"); }
    void MerryGoroundcallback() { logInfo("회전목마 포커싱"); }
    void HomeCallback() { logInfo("집으로 이동"); }

private:
    Routine StartPlay();
    Routine _AniPlay();
    Routine playGyroDrop();
    Routine playViking();
    Routine playMerrygoround();
    Routine playrollerCoster();
    Routine _narPlay(Shared<AudioClip> clip);
    Routine _EftsoundsPlay(Shared<AudioClip> clip);
    Routine _EftsoundsPlay(Shared<AudioClip> clip, float time);
    Routine coBGMPlay(Shared<AudioClip> clip);
    /// The first step of every ride: the controls below the seat, the ride reset, two seconds.
    Routine boardRide(float yaw, int ride, Ref<Animator> animator);
    void goToRide(void (ActiveManager::*arrived)(), Ref<Node> seat, bool onSeat, Routine ride);
    void stopRideSound();
    void showPanel(Ref<CanvasGroup> panel, Ref<Text> text, const String& words);
    void hidePanel(Ref<CanvasGroup> panel);

    SequenceSlot current;

    VQ_EXPOSE(ActiveManager, Narration, EffectSounds, BGMSounds, Narsource, EftSource, BGMSource, VikingPoint,
              RollerCosterPoint, GyroDropPoint, MerryGoroundPoint, HomePoint, Point, playerCam, calderCam, Rollercoster,
              viking, Gyrodrop, MerryGoround, canvase, subcanvas, mainText, subText, ReplayButton, vrbtncanvas,
              PlaynumIndex, Onetime, buttonIndex, GoToStart, Gotoviking, GotoGyroDrop, GotoMerryGoround,
              GotoRollerCoster, Gotohouse, PlayAgain, AniPlay, CanvasShow, subCanvasShow, CanvasHide, subCanvasHide,
              NextButton, BeforeButton, vikingcallback, RollerCostercallback, Gyrodropcallback, MerryGoroundcallback,
              HomeCallback)
};

}  // namespace vq::app::e152001009

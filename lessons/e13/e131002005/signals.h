/*
 * Holds the state, buttons, animations and touch handling of a lesson with four contents. The play
 * manager keeps the waiting flag and the last beacon choice, a time of day and a count; the button
 * and animation managers each have a `play()` accessor to it, and the button manager also refers
 * to the animation manager. Clips and sounds are addressed by name, and timed work runs as
 * routines beside the ordinary calls.
 */
#pragma once

#include "frameworks/image_target/touch.h"

namespace vq::app::e131002005 {

using namespace image_target;

// Declared ahead because the button manager holds a reference to this class before it is defined
// below.
class AnimationManager_e131002005;

/// Old ways of sending news: kites, beacon fires, a bell and letters, one page each.
class PlayManager_e131002005 : public PlayManager {
public:
    bool mIsWaitingMode = false;  ///< hides the current model while set
    bool mIsBongsuDay = true;     ///< smoke by day, fire by night
    int mBongsuCount = 1;         ///< the beacons chosen last

    bool isWaiting() const override { return mIsWaitingMode; }
    // Replaces the base `wake` without calling it, so a step added there would not run for this
    // lesson.
    void wake() override { pmIndex = 0; }
    bool GetIsBongsuDay() const { return mIsBongsuDay; }
    int GetBongsuCount() const { return mBongsuCount; }

    // The time of day and the count are not listed, so they begin from their initialisers: day,
    // one beacon.
    VQ_EXPOSE(PlayManager_e131002005, mIsWaitingMode)
};

/// The panels of the four contents, the kite and beacon buttons, and the time of day.
class ButtonManager_e131002005 : public ButtonManager {
public:
    Ref<Node> ReplayButton, Canvas_Kite, Canvas_Bongsu, Canvas_Jong, Canvas_Letter;
    List<Ref<Node>> Canvas_Kite_Check, Canvas_Bongsu_Count, Canvas_Bongsu_Count_Check, Canvas_Bongsu_DayNight,
        Canvas_Bongsu_DayNight_Check;
    Ref<Node> observer_titleButton, observer_title, BongsuDN_BG, BongsuDN_MiniWall;
    List<Shared<Texture>> SO31_006_btn_dns, SO31_006_btn_gray_dns, SO31_006_btn_nos, SO31_006_btn_gray_nos,
        SC_btn_explans, SO31_006s, titleToSwap;
    Shared<AnimatorController> BongSu_BG_DN, BongSu_BG_ND, BongSu_MiniWall_DN, BongSu_MiniWall_ND;

    const List<Shared<Texture>>& SO31_006() const { return SO31_006s; }

    void Kite_ChangeColor(int i);
    void Bongsu_Count(int i);
    void Bongsu_DayNight(int i);
    void ShowCanvas();
    void ControlTitle(int code);
    void ShowTitle();
    void ShowReplayButton(bool flag) { ReplayButton->setActive(flag); }
    // Starts the routine and returns without waiting for it, so the lock is not over when this
    // call returns.
    void StartBongsuLock() { run("SetBongsuButtonTouchable", SetBongsuButtonTouchable()); }

private:
    void wake() override {
        landscapeLeft = false;
        waitingShowsMode = false;
    }
    void findManagers() override;
    PlayManager_e131002005& play() const;
    Routine SetBongsuButtonTouchable();
    void setBeaconButtons(const List<Shared<Texture>>& dayNight, const List<Shared<Texture>>& counts, bool on);

    Ref<AnimationManager_e131002005> aniMgr;

    // Methods stand here beside fields; renaming one of them means changing this list too.
    VQ_EXPOSE(ButtonManager_e131002005, ReplayButton, Canvas_Kite, Canvas_Bongsu, Canvas_Jong, Canvas_Letter,
              Canvas_Kite_Check, Canvas_Bongsu_Count, Canvas_Bongsu_Count_Check, Canvas_Bongsu_DayNight,
              Canvas_Bongsu_DayNight_Check, observer_titleButton, observer_title, BongsuDN_BG, BongsuDN_MiniWall,
              SO31_006_btn_dns, SO31_006_btn_gray_dns, SO31_006_btn_nos, SO31_006_btn_gray_nos, SC_btn_explans,
              SO31_006s, titleToSwap, BongSu_BG_DN, BongSu_BG_ND, BongSu_MiniWall_DN, BongSu_MiniWall_ND,
              Kite_ChangeColor, Bongsu_Count, Bongsu_DayNight, ShowCanvas, ControlTitle, ShowTitle, ShowReplayButton)
};

/// The contents' clips, the kite flights and the beacon steps with their sounds.
class AnimationManager_e131002005 : public Component {
public:
    // These names are data: spaces, case and bracketed endings count, so a renamed clip needs the
    // same change here.
    inline static const String ANI_KITE_EAST = "KiteBlue - East", ANI_KITE_SOUTH = "KiteRed - South",
                               ANI_KITE_WEST = "KiteWhite - West", ANI_KITE_NORTH = "KiteBlack - North";
    inline static const String ANI_BONGSU_1 = "BongSu 1 Fin (Loop)", ANI_BONGSU_2 = "BongSu 2 (Once)",
                               ANI_BONGSU_3 = "BongSu 3 (Once)", ANI_BONGSU_4 = "BongSu 4 (Once)",
                               ANI_BONGSU_5 = "BongSu 5 (Once)";
    inline static const String SOUND_BONGSU_2 = "Bongsudae_Step2_once", SOUND_BONGSU_3 = "Bongsudae_Step3_once",
                               SOUND_BONGSU_4 = "Bongsudae_Step4_once", SOUND_BONGSU_5 = "Bongsudae_Step5_once";
    // Each looped name differs from its partner above just in the ending: `Bongsudae_Step3_once`
    // goes with `Bongsudae_Step3_loop`. Step 1 has no entry in either group.
    inline static const String SOUND_BONGSU_2_Loop = "Bongsudae_Step2_loop",
                               SOUND_BONGSU_3_Loop = "Bongsudae_Step3_loop",
                               SOUND_BONGSU_4_Loop = "Bongsudae_Step4_loop",
                               SOUND_BONGSU_5_Loop = "Bongsudae_Step5_loop";

    List<Ref<Node>> formerObj;  ///< the four contents
    List<Ref<Node>> Bongsu_Far_FireObj, Bongsu_Far_SmokeObj, Bongsu_Near_FireObj, Bongsu_Near_SmokeObj;
    List<Shared<AudioClip>> telecom_audioClip, narration_kiteAudioClip, narration_BongsuAudioClip, resourceSounds;
    Ref<ClipPlayer> mAni;
    bool isLoopPlaying = false;

    void Play_Ani(const String& name);
    void Play_Ani_Kite(int i);
    void Play_Ani_Bongsu(int n);
    void Play_BongSu_Sound(const String& name);
    void ShowAni();
    void ReplayAnimation();

private:
    void start() override;
    // The name comes by value, unlike in `Play_BongSu_Sound`, because a routine can run on after
    // its caller has returned, when a reference might have lost its string.
    Routine Play_BongSu_Sound_Loop(String name, float t);
    Routine Play_Bongsu_Smoke_Delay(float t, int k);
    void light(int k);
    Shared<AudioClip> soundNamed(const String& name) const;
    PlayManager_e131002005& play() const;

    Ref<PlayManager_e131002005> playMgr;
    Ref<AudioSource> telecom_audio, bongsu_audio, narration_audio;

    VQ_EXPOSE(AnimationManager_e131002005, formerObj, Bongsu_Far_FireObj, Bongsu_Far_SmokeObj, Bongsu_Near_FireObj,
              Bongsu_Near_SmokeObj, telecom_audioClip, narration_kiteAudioClip, narration_BongsuAudioClip,
              resourceSounds, ReplayAnimation)
};

/// A content's page: it makes its content current, with its panel; the beacons start again at one.
class BrannokTrackableEventHandler_e131002005 : public BrannokTrackableEventHandler {
    void OnTrackingFound() override;

    VQ_EXPOSE(BrannokTrackableEventHandler_e131002005)
};

/// Shows its content while it is current and the lesson is not waiting; flies it tilted towards the camera.
class TouchCtrl_e131002005 : public TouchCtrl {
    void wake() override { markerlessMoves = false; }
    void update() override;
    // The index is ignored, so every content gets the same tilt of -60 degrees about x. The size
    // is read from the x scale alone: a viewport scaled (0.5, 0.5, 0.5) gives 0.5, and a viewport
    // scaled unevenly would lose its y and z. `viewportTr` must be set by the time this is called.
    ModelPose poseAtStart(int) const override { return {viewportTr->localScale().x, {-60, 0, 0}, {}}; }
    // Reuses the starting pose, so arriving changes neither tilt nor size; the 0 is just a filler
    // for the ignored index.
    ModelPose poseOnArrival(int) const override { return poseAtStart(0); }

    VQ_EXPOSE(TouchCtrl_e131002005)
};

}  // namespace vq::app::e131002005

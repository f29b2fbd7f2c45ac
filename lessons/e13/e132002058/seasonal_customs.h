#pragma once

#include "frameworks/phase_scene/lesson_steps.h"

namespace vq::app::e132002058 {

using namespace phase_scene;

class e132002058;
using Lesson = e132002058;

enum class eSubscene { Phase0, Phase0_Menu, Phase1_1, Phase1_2, Phase1_3, Phase2_1, Phase2_2, Phase2_3, Phase2_4, Max };

class NCommon : public PelzoSceneAR<Lesson>::NCommonBase {
public:
    Ref<Node> Selected_Phase1, Selected_Phase2;  ///< tell which game the lesson is at
    Ref<JMobileInputModelRotator> Rotator;
    List<Ref<VideoPlayer>> Movies;  ///< the jegi's, the fire can's

    void Reset() override { hide(Selected_Phase1, Selected_Phase2); }
    void SettingRotator(Ref<JMobileInputModelRotator> rotator) { Rotator = rotator; }

    VQ_EXPOSE(NCommon, Selected_Phase1, Selected_Phase2, Rotator, Movies)
};

/// Shows the mark of its game while it is current.
class NPhase : public SubscenePhase<PelzoSceneAR<Lesson>::NPhaseBase, eSubscene> {
public:
    int PhaseIndex() const override;
    Task<> Activate() override;
    Task<> Deactivate() override;

protected:
    Task<> narrate(String name);
};

/// Waits for the marker or the begin button.
class NPhase0 : public NPhase {
public:
    Task<> Activate() override;

    VQ_EXPOSE(NPhase0)
};

class NPhase0_Menu : public NPhase {
public:
    Task<> Activate() override;

    VQ_EXPOSE(NPhase0_Menu)
};

/// The jegi's video.
class NPhase1_1 : public NPhase {
public:
    Ref<Node> WindowMovie;

    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase1_1, WindowMovie)
};

/// Shows how a game is played, and moves on.
class NPhase1_2 : public NPhase {
public:
    Ref<Director> PlayableDirector;

    Task<> UpdateAsync() override;

    VQ_EXPOSE(NPhase1_2, PlayableDirector)
};

/// The objects of a tap game. Its timeline shows `success` while a tap counts, and `touch_check` while a press
/// outside a window loses.
class NGamePhase : public NPhase {
public:
    Ref<Node> counting, success, touch_check, description;
    Ref<vq::Director> Director;
    bool _contentPlay = false;  ///< the pupil has started the game

    void stopTimeline();

    VQ_EXPOSE(NGamePhase, counting, success, touch_check, description, Director)

protected:
    void showRules();
    Task<> playOnRequest(String narration);
};

class NPhase1_3 : public NGamePhase {
public:
    Ref<Node> fail;

    Task<> Activate() override;
    Task<> UpdateAsync() override { return playOnRequest("Social/05/05-02-07"); }
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase1_3, fail)
};

/// The fire can's video.
class NPhase2_1 : public NPhase {
public:
    Ref<Node> WindowMovie;

    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase2_1, WindowMovie)
};

using NPhase2_2 = NPhase1_2;

class NPhase2_3 : public NGamePhase {
public:
    Ref<Node> Mission_Fail, Mission_Success;
    Ref<Animator> animator;

    Task<> Activate() override;
    Task<> UpdateAsync() override { return playOnRequest("Social/05/05-03-07"); }
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase2_3, Mission_Fail, Mission_Success, animator)
};

/// Throwing the can.
class NPhase2_4 : public NPhase {
public:
    Ref<Node> Button_Throw, Button_End;
    Ref<Animator> animator;

    Task<> Activate() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase2_4, Button_Throw, Button_End, animator)
};

/// Seasonal customs: kicking the jegi and swinging the fire can, each as a video, a scene and a tap game.
class e132002058 : public PelzoSceneAR<e132002058> {
public:
    Ref<NCommon> Common;
    Ref<NPhase0> Phase0;
    Ref<NPhase0_Menu> Phase0_Menu;
    Ref<NPhase1_1> Phase1_1;
    Ref<NPhase1_2> Phase1_2;
    Ref<NPhase1_3> Phase1_3;
    Ref<NPhase2_1> Phase2_1;
    Ref<NPhase2_2> Phase2_2;
    Ref<NPhase2_3> Phase2_3;
    Ref<NPhase2_4> Phase2_4;

    /// Does nothing in the last phase.
    void NextPhase() override;
    void MoveToMenuPhase() { ChangePhase(0); }
    /// Starts whichever game is waiting.
    void PlayContent();
    void OnClick_Fire() { ThrowFire(); }
    /// Ends with its phase.
    Task<> ThrowFire();

private:
    void wake() override;
    void onEnable() override;

    VQ_EXPOSE(e132002058, Common, Phase0, Phase0_Menu, Phase1_1, Phase1_2, Phase1_3, Phase2_1, Phase2_2, Phase2_3,
              Phase2_4, MoveToMenuPhase, PlayContent, OnClick_Fire)
};

}  // namespace vq::app::e132002058

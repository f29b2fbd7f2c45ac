#pragma once

#include "frameworks/phase_scene/lesson_steps.h"

namespace vq::app::e151001043 {

using namespace phase_scene;

class e151001043_ConstellationVR;
using Lesson = e151001043_ConstellationVR;

enum class eSubscene { Phase0_MainMenu, Phase1_Movie, Phase1_3D, Phase2, Phase3, Phase4_1, Phase4_2, Max };

/// The value of the tag on a constellation's colliders, and its place in `NCommon::Constellations`.
enum class eConstellationType : int32_t {
    Constellation1,  ///< the Big Dipper
    Constellation2,  ///< the Little Bear
    Constellation3,  ///< Cassiopeia
    Constellation4,  ///< the Dragon
    Constellation5,  ///< Cepheus
    Max,
    Unknown,  ///< nothing picked
};

/// Aims the projector at the constellation that is looked at.
class e151001043_Projector : public Component {
public:
    static inline Ref<e151001043_Projector> Instance;
    Ref<vq::Projector> projector;

    void SetLookTarget(Ref<Node> target) { node().lookAt(target->position(), Vec3::up); }

private:
    void wake() override {
        Instance = this;
        projector = node().get<vq::Projector>();
    }

    VQ_EXPOSE(e151001043_Projector)
};

/// One constellation of the sky: where it is picked, its lines, which light up while it is looked at, and its figure.
struct Constellation {
    Ref<Node> ProjTarget;
    List<Ref<Collider>> Colliders;
    List<Ref<Image>> Lines;  ///< in drawing order; the fire runs along them
    List<Ref<Image>> Illusts;
    Ref<Particles> ParticleFire, ParticleBomb;
    bool isPlaying = false;
    bool ForcedStop = false;

    void Initialize(Ref<Particles> particle1, Ref<Particles> particle2);
    void Reset();
    /// Lights the lines while the view's middle rests on a collider.
    void CheckLookTarget();
    void SetActiveLine(bool active);
    void SetCollision(bool active);
    void EffectForcedStop() { ForcedStop = true; }

    VQ_EXPOSE(Constellation, ProjTarget, Colliders, Lines, Illusts)
};

class NCommon : public PelzoSceneVR<Lesson>::NCommonBase {
public:
    eConstellationType SelectedConstellationType = eConstellationType::Unknown;
    Ref<Node> SkySphere;
    List<Constellation> Constellations;
    Ref<Node> Description_Wrong;
    Ref<Animator> Man_Animator, Girl_Animator;
    Ref<Node> Dragon, Cepeus, bukdu, smallbear, kasi;  ///< the cards, by constellation
    Ref<Particles> Particle_Fire, Particle_Bomb;

    /// The cards in the order of `eConstellationType`.
    List<Ref<Node>> cards() const { return {bukdu, smallbear, kasi, Dragon, Cepeus}; }
    void hideWrong();
    /// Turns a board about the eyes, keeping its height and distance, to stand where the head looks.
    static void turnToTheHead(Node& board);
    /// Shows the wrong-answer panel with every card for a moment.
    Task<> ShowWrongMessage();
    void ResetConstellations();
    /// Traces the constellation's lines in fire, then fades its figure in; a stop request ends it after the current
    /// burst. It runs on past a phase change.
    Task<> PlayEffect(int constellation);
    void SetCollisions(bool active);

    VQ_EXPOSE(NCommon, SkySphere, Constellations, Description_Wrong, Man_Animator, Girl_Animator, Dragon, Cepeus, bukdu,
              smallbear, kasi, Particle_Fire, Particle_Bomb)
};

class NPhase : public SubscenePhase<PelzoSceneVR<Lesson>::NPhaseBase, eSubscene> {
public:
    int PhaseIndex() const override;

    VQ_EXPOSE(NPhase)
};

class NPhase0_MainMenu : public NPhase {
public:
    Task<> Activate() override;

    VQ_EXPOSE(NPhase0_MainMenu)
};

/// The opening film, which its timeline plays.
class NPhase1_Movie : public NPhase {
public:
    Ref<vq::Director> Director;
    Ref<VideoPlayer> Movie;
    Ref<Node> Screen;   ///< the film's screen
    Ref<Node> Caption;  ///< the words that go with the film

    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase1_Movie, Director, Movie, Screen, Caption)
};

/// Under the night sky the girl points and the man tells, then a compass shows the north.
class NPhase1_3D : public NPhase {
public:
    Ref<Node> Compass, Popup;

    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase1_3D, Compass, Popup)
};

/// Finding one constellation by gaze: the Big Dipper, the Little Bear or Cassiopeia, by the phase's place.
class NFindPhase : public NPhase {
public:
    List<Ref<Node>> Descriptions;  ///< the first two explain the task
    int ConstellationIndex = 0;
    Ref<Node> Day;
    Ref<Node> Figure;       ///< the constellation's own card, once it is traced
    Ref<Node> button_next;  ///< the last finding phase waits on it
    Tween tween;

    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;
    Task<> WaitSelectConstellation();
    void SetActiveDescriptions(eConstellationType index);

    VQ_EXPOSE(NFindPhase, Descriptions, ConstellationIndex, Day, Figure, button_next)

private:
    struct Values {
        const char* series;  ///< of the narrations
        bool last;           ///< waits on `button_next`, and takes `Day` away
    };
    Values values() const;
    String narration(int number) const;
};

/// One scene of the closing story: the camera stands at its target while its timeline plays.
struct CasioAnimation {
    Ref<Node> Root;
    Ref<Node> CameraTarget;
    Ref<vq::Director> Timeline;

    VQ_EXPOSE(CasioAnimation, Root, CameraTarget, Timeline)
};

/// The story of Cassiopeia in five scenes, each faded in and out; the last stays with the end button.
class NPhase4_2 : public NPhase {
public:
    Ref<Node> Button_End;
    List<CasioAnimation> Subscenes;
    Ref<Node> camera_origin_parent;
    float camera_origin_far = 0;

    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase4_2, Button_End, Subscenes)
};

/// Five constellations of the northern sky, found by gaze beside a man and a girl who tell of them.
class e151001043_ConstellationVR : public VrLesson<e151001043_ConstellationVR> {
public:
    Ref<NCommon> Common;
    Ref<AudioSource> TimelineAudio;
    Ref<NPhase0_MainMenu> Phase0;
    Ref<NPhase1_Movie> Phase1_Movie;
    Ref<NPhase1_3D> Phase1_3D;
    Ref<NFindPhase> Phase2, Phase3, Phase4_1;
    Ref<NPhase4_2> Phase4_2;
    bool _mute_all = false;

    void OnClick_Constellation(int index) {
        Common->SelectedConstellationType = static_cast<eConstellationType>(index);
    }
    void MuteAll();
    void OnEvent_3DPicking(Ref<Node> go) override;

protected:
    List<Ref<Phase>> phaseList() override {
        return {Phase0, Phase1_Movie, Phase1_3D, Phase2, Phase3, Phase4_1, Phase4_2};
    }

private:
    void onEnable() override;
    void updatePhase() override;

    VQ_EXPOSE(e151001043_ConstellationVR, Common, TimelineAudio, Phase0, Phase1_Movie, Phase1_3D, Phase2, Phase3,
              Phase4_1, Phase4_2, OnClick_Constellation, MuteAll)
};

}  // namespace vq::app::e151001043

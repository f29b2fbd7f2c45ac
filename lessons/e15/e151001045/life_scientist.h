#pragma once

#include "frameworks/phase_scene/lesson_steps.h"

namespace vq::app::e151001045 {

using namespace phase_scene;

class e151001045_LifeScientist360;
using Lesson = e151001045_LifeScientist360;

enum class eSubscene { Phase0_MainMenu, Phase1, Phase2, Phase3, Phase4, Phase5, Max };

/// The four 360 videos, each with the timeline that runs beside it. Slot k belongs to phase k + 2.
class NCommon : public PelzoSceneVR<Lesson>::NCommonBase {
public:
    int Index = 0;  ///< the slot of the video phase activated last
    List<Ref<VideoPlayer>> Movie;
    List<Ref<vq::Director>> Director;
    bool MoviePlay = false, MoviePause = false;  ///< the slot's cued play and pause are done

    /// Shows the phase's video, whose timeline then runs.
    void Director_Activate(eSubscene phase);
    /// As long as the slot's timeline.
    Task<> Director_Update();
    void Director_Deactivate();
    double GetDirectorTime() const { return Director[Index]->time(); }
    /// Once the video is prepared: pauses it once past `puaseTime`, and plays it once past `playTime`.
    void MoviePlayandPause(double playTime, double puaseTime);

    VQ_EXPOSE(NCommon, Movie, Director)
};

class NPhase : public SubscenePhase<PelzoSceneVR<Lesson>::NPhaseBase, eSubscene> {
public:
    Ref<Node> MovieBackImage;  ///< behind the flat clips; gone for good in the headset
    Ref<Node> CamTM;           ///< the scene camera's

    int PhaseIndex() const override;
    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase, MovieBackImage)

protected:
    /// Turns the view to where the phase begins.
    void look(Vec3 euler) { CamTM->setLocalEuler(euler); }
};

class NPhase0_MainMenu : public NPhase {
public:
    Task<> Activate() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase0_MainMenu)
};

/// Stays until a button of its own leads on.
class NPhase1 : public NPhase {
public:
    Task<> Activate() override;
    Task<> UpdateAsync() override;

    VQ_EXPOSE(NPhase1)
};

/// The phase's 360 video with its timeline; the lesson moves on when the timeline has run.
class NVideoPhase : public NPhase {
public:
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

protected:
    /// Clips that the timeline starts, each once a visit. Without a clip of its own a player gets `files`.
    void prepareClips(const List<Ref<VideoPlayer>>& players, List<bool>& played, List<String> files);
    void stopClips(const List<Ref<VideoPlayer>>& players, List<bool>& played);
    /// Plays `players` once the timeline has passed `time`.
    void cue(double time, bool& played, const List<Ref<VideoPlayer>>& players);

private:
    virtual Vec3 startView() const = 0;
    virtual void start() {}
    virtual void stop() {}
    virtual void finish();
};

/// The laboratory: its video stops twice for a closer look.
class NPhase2 : public NVideoPhase {
public:
    bool MoviePlay = false, MoviePause = false;

    void Update() override;

    VQ_EXPOSE(NPhase2)

private:
    Vec3 startView() const override { return {35.889f, 22.902f, 0}; }
    void start() override { MoviePlay = MoviePause = false; }
};

/// A scientist tells of the work.
class NPhase3 : public NVideoPhase {
public:
    Ref<VideoPlayer> Interview;
    bool Interviewplay = false;

    void Update() override { cue(6.38333333333333, Interviewplay, {Interview}); }

    VQ_EXPOSE(NPhase3, Interview)

private:
    Vec3 startView() const override { return {20.21f, 159.14f, 0}; }
    void start() override;
    void stop() override { Interview->stop(); }
};

/// Research at work, in six clips.
class NPhase4 : public NVideoPhase {
public:
    List<Ref<VideoPlayer>> Videos;
    List<bool> Videosplay = {false, false, false, false};

    void Update() override;

    VQ_EXPOSE(NPhase4, Videos)

private:
    Vec3 startView() const override { return {2.931f, -12.46f, 0}; }
    void start() override;
    void stop() override { stopClips(Videos, Videosplay); }
};

/// What the research is for. It ends with a button where the pupil looks.
class NPhase5 : public NVideoPhase {
public:
    Ref<Node> Button;
    List<Ref<VideoPlayer>> Videos;
    List<bool> Videosplay = {false, false};

    void Update() override;

    VQ_EXPOSE(NPhase5, Button, Videos)

private:
    Vec3 startView() const override { return {8.691f, 82.26f, 0}; }
    void start() override;
    void stop() override;
    void finish() override;
};

/// The work of a life scientist, inside 360 videos: a laboratory, an interview, research at work and its uses.
class e151001045_LifeScientist360 : public PelzoSceneVR<e151001045_LifeScientist360> {
public:
    Ref<NCommon> Common;
    Ref<AudioSource> TimelineAudio, MovieAudio;
    Ref<NPhase0_MainMenu> Phase0;
    Ref<NPhase1> Phase1;
    Ref<NPhase2> Phase2;
    Ref<NPhase3> Phase3;
    Ref<NPhase4> Phase4;
    Ref<NPhase5> Phase5;
    bool _movie_mute = false;

    void Reset() override;
    /// The timelines and the videos together.
    void MuteAll();

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;

    VQ_EXPOSE(e151001045_LifeScientist360, Common, TimelineAudio, MovieAudio, Phase0, Phase1, Phase2, Phase3, Phase4,
              Phase5, MuteAll)
};

/// Turns towards the target that was shown last, and rests when there is none.
class e151001045_FindObject : public Component {
public:
    static inline Ref<Node> TargetTM;
    Vec3 Up = Vec3::up;

    static void ChangeTarget(Ref<Node> Target) { TargetTM = Target; }
    static void DeleteTarget() { TargetTM = {}; }

private:
    void wake() override { Up = Vec3::up; }
    void update() override;

    VQ_EXPOSE(e151001045_FindObject)
};

/// Makes its node the target while it is enabled.
class e151001045_FindTarget : public Component {
    void onEnable() override { e151001045_FindObject::ChangeTarget(node()); }
    void onDisable() override { e151001045_FindObject::DeleteTarget(); }

    VQ_EXPOSE(e151001045_FindTarget)
};

}  // namespace vq::app::e151001045

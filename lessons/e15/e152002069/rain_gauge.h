#pragma once

#include "frameworks/phase_scene/dragging.h"
#include "frameworks/phase_scene/lesson_steps.h"

namespace vq::app::e152002069 {

using namespace phase_scene;

class e152002069_RainGauge;
using Lesson = e152002069_RainGauge;

enum class eSubscene { Phase0, Phase1, Phase2, Phase3, Phase4, Phase5, Max };

/// The movies: the introduction's, the closing one.
class NCommon : public PelzoSceneAR<Lesson>::NCommonBase {
public:
    List<Ref<VideoPlayer>> videoPlayer;

    void VideoPlay(int index) { videoPlayer[index]->play(); }
    void VideoPause(int index) { videoPlayer[index]->pause(); }
    void VideoStop(int index) { videoPlayer[index]->stop(); }
    /// In seconds; 0 until the movie is prepared.
    float Videolength(int index) const { return static_cast<float>(videoPlayer[index]->length()); }
    /// Plays the movie from its start until its end, or until it fails.
    Task<> PlayToEnd(int index);

    VQ_EXPOSE(NCommon, videoPlayer)
};

class NPhase : public SubscenePhase<PelzoSceneAR<Lesson>::NPhaseBase, eSubscene> {
public:
    Ref<Node> NextButton;  ///< shown when the phase has ended

    int PhaseIndex() const override;
    Task<> Activate() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase, NextButton)
};

/// Waits for the marker.
class NPhase0 : public NPhase {
public:
    Ref<Node> MarkerDetectDescription;

    Task<> Activate() override;

    VQ_EXPOSE(NPhase0, MarkerDetectDescription)
};

/// The introductory movie, paused on its first frame until it plays.
class NPhase1 : public NPhase {
public:
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase1)
};

class NPhase2 : public NPhase {
public:
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase2)
};

/// A timeline that plays as its root is shown, and leads on at its end.
class NTimelinePhase : public NPhase {
public:
    Ref<Director> director;

    void Initialize(Ref<PhasedScene> scene) override;

    VQ_EXPOSE(NTimelinePhase, director)
};

/// The pupil sets a rain gauge on a stand of the same shape, rain fills it, and the ruler reads the water.
class NPhase5 : public NPhase {
public:
    enum class eRaingaugeType { Box_Down, Cylinder_Down, Box_UP, Cylinder_UP, Max };
    enum class eType { Down, UP, Max };

    List<Ref<Node>> Raingauges;  ///< by `eRaingaugeType`
    List<Ref<Node>> Checks;      ///< the marks of the lower and the upper target
    List<Ref<Highlight>> highlighter;
    Ref<Node> Rain, Joochuck, Description, Moive, Buttons;
    Shared<Material> AlphaMaterial;  ///< of the gauges, which turn translucent to show the water
    List<Ref<Node>> Targets;
    bool bwhile = true;  ///< the placements are being checked
    List<bool> bChecks = {true, true};
    List<Ref<PelzoDraggableObject>> Draggables;
    List<Ref<PelzoSceneScience13_Collins>> Drevin;
    List<Ref<Node>> Waters;

    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    /// Also from after the movie, which it takes away.
    void AllReset();
    /// Ends the activity.
    void MoviePlay();
    /// One look at the placements.
    Task<> A();

    VQ_EXPOSE(NPhase5, Raingauges, Checks, highlighter, Rain, Joochuck, Description, Moive, Buttons, AlphaMaterial,
              Targets)

private:
    void place(int vessel);
    void showMovie(bool shown);
};

/// The rain gauge: a movie, a narrated scene, how it was used and read, and setting one up in the rain.
class e152002069_RainGauge : public PelzoSceneAR<e152002069_RainGauge> {
public:
    Ref<NCommon> Common;
    Ref<NPhase0> Phase0;
    Ref<NPhase1> Phase1;
    Ref<NPhase2> Phase2;
    Ref<NTimelinePhase> Phase3;
    Ref<NTimelinePhase> Phase4;
    Ref<NPhase5> Phase5;

    void OnClick_sound(String name);
    void OnClick_Phase5() { Phase5->MoviePlay(); }
    void OnClick_Phase5Reset() { Phase5->AllReset(); }

private:
    void wake() override;
    void onEnable() override;

    VQ_EXPOSE(e152002069_RainGauge, Common, Phase0, Phase1, Phase2, Phase3, Phase4, Phase5, OnClick_sound,
              OnClick_Phase5, OnClick_Phase5Reset)
};

}  // namespace vq::app::e152002069

#pragma once

#include "frameworks/cabbage_white/observation.h"

namespace vq::app::e131001030 {

using namespace phase_scene;

class e131001030_CabbageButterflyLarva;
using Lesson = e131001030_CabbageButterflyLarva;

enum class eSubscene { Phase0, Phase1, Phase2, Phase3, Phase4, Phase5, Max };

class NCommon : public PelzoSceneAR<Lesson>::NCommonBase {
public:
    Ref<JMobileInputModelRotator> Rotator;

    void SettingRotator(Ref<JMobileInputModelRotator> rotator) { Rotator = rotator; }
    void ResetRotator() { Rotator->Reset(); }

    VQ_EXPOSE(NCommon)
};

class NPhase : public SubscenePhase<PelzoSceneAR<Lesson>::NPhaseBase, eSubscene> {
public:
    Task<> Activate() override;
};

/// Waits for the marker.
class NPhase0 : public NPhase {
public:
    Task<> Activate() override;

    VQ_EXPOSE(NPhase0)
};

/// The first visit waits for a tap on the plant and zooms in; later ones show the egg at once.
class NPhase1 : public NPhase {
public:
    Ref<Director> playableDirector;
    Ref<Node> ButtonNext, Discription, reset_discription, Opening, Opening1;
    bool _Opening = false;  ///< the phase has run before
    bool _zoomin = false;   ///< the model was tapped in this visit

    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase1, playableDirector, ButtonNext, Discription, reset_discription, Opening, Opening1)
};

/// A timeline with a slider and buttons to play and pause it.
class NPlaybackPhase : public NPhase {
public:
    Ref<Director> playableDirector;
    Ref<Slider> TimeSlider;
    Ref<Node> ButtonNext, reset_discription, PlayButtonUI, StopButtonUI;

    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> Deactivate() override;

    /// Plays from this fraction of the timeline.
    void SetAnimationTime(float normalTime);
    void Play_Button();
    void Stop_Button();

    VQ_EXPOSE(NPlaybackPhase, playableDirector, TimeSlider, ButtonNext, reset_discription, PlayButtonUI, StopButtonUI)
};

/// Hatching.
class NPhase2 : public NPlaybackPhase {
public:
    Ref<Node> PopUp;

    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase2, PopUp)
};

/// Moulting.
class NPhase3 : public NPlaybackPhase {
public:
    Task<> UpdateAsync() override;

    VQ_EXPOSE(NPhase3)
};

/// The four stages. The lists have an entry for each.
class NPhase4 : public NPhase {
public:
    static constexpr int MaxSize = 4;

    Ref<Director> playableDirector;
    Ref<Node> ButtonEnd, MovieButton, reset_discription, TimelineObj, PlayUI, DetailUI, DetailUI_Default, Kale;
    List<Ref<Node>> Description, ExuviationModels, SubMenus, GroupUI;
    List<bool> Next = {false, false, false, false};  ///< which stages were viewed
    bool KaleActive = true;
    int ModelsNum = 0;  ///< the stage shown

    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    /// Ignores a stage that does not exist.
    void SetExuviationPhase(int phase);
    void SetKaleActive();
    /// Plays the growth through all stages in place of the one shown.
    void SetplayableDirector();
    void RevertModel();
    void reset() { playableDirector->stop(); }

    VQ_EXPOSE(NPhase4, playableDirector, ButtonEnd, MovieButton, reset_discription, TimelineObj, PlayUI, DetailUI,
              DetailUI_Default, Kale, Description, ExuviationModels, SubMenus, GroupUI)

private:
    void showStage(int stage);
};

class NPhase5 : public cabbage_white::MoviePhase<NPhase> {
    VQ_EXPOSE(NPhase5, WindowMovie, ButtonEnd, Movies)
};

/// The cabbage white from egg to grown larva: a close look at the egg, hatching, moulting, the four stages, a movie.
class e131001030_CabbageButterflyLarva : public PelzoSceneAR<e131001030_CabbageButterflyLarva> {
public:
    Ref<NCommon> Common;
    Ref<NPhase0> Phase0;
    Ref<NPhase1> Phase1;
    Ref<NPhase2> Phase2;
    Ref<NPhase3> Phase3;
    Ref<NPhase4> Phase4;
    Ref<NPhase5> phase4_movie;

    void OnClickPhase1_Hatch() { ChangePhase(2); }
    void OnClickPhase2_Exuviation() { ChangePhase(3); }
    void OnSlidePhase2_Time(float value) { Phase2->SetAnimationTime(value); }
    void OnSlidePhase3_Time(float value) { Phase3->SetAnimationTime(value); }
    void OnSlidePhase4_Time(int index) { Phase4->SetExuviationPhase(index); }
    void OnKaleActive() { Phase4->SetKaleActive(); }
    void OnplayableDirector() { Phase4->SetplayableDirector(); }
    void Reset_Phase4();
    void PlayButton(int PhaseNum);
    void PauseButton(int PhaseNum);

private:
    void wake() override;
    void onEnable() override;

    VQ_EXPOSE(e131001030_CabbageButterflyLarva, Common, Phase0, Phase1, Phase2, Phase3, Phase4, phase4_movie,
              OnClickPhase1_Hatch, OnClickPhase2_Exuviation, OnSlidePhase2_Time, OnSlidePhase3_Time, OnSlidePhase4_Time,
              OnKaleActive, OnplayableDirector, Reset_Phase4, PlayButton, PauseButton)
};

}  // namespace vq::app::e131001030

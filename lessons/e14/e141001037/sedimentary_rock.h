#pragma once

#include "frameworks/phase_scene/lesson_steps.h"

namespace vq::app::e141001037 {

using namespace phase_scene;

class e141001037_SedimentaryRockVR;
using Lesson = e141001037_SedimentaryRockVR;

enum class eSubscene { Phase0_MainMenu, Phase1_1, Phase1_2, Phase1_3, Phase1_4, Phase1_5, Phase2_1, Max };
enum class eStoneType { Stone1, Stone2, Stone3, Max, Unknown };

/// The minimap beside the films, with a view for each place they show.
class NCommon : public PelzoSceneVR<Lesson>::NCommonBase {
public:
    Ref<Image> MiniMap;
    List<Ref<Node>> Hud;

    void Change_MinicameraPos(eSubscene subescene);

    VQ_EXPOSE(NCommon, MiniMap, Hud)
};

class NPhase : public SubscenePhase<PelzoSceneVR<Lesson>::NPhaseBase, eSubscene> {
public:
    Ref<Director> Director;  ///< optional
    Ref<Node> Skip;          ///< optional

    /// The main menu has no mark, the films the first, the observation the second.
    int PhaseIndex() const override;
    /// Also starts the timeline and puts the camera where the site is seen from.
    Task<> Activate() override;
    /// Also hides the minimap.
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase, Director, Skip)
};

class NPhase0_MainMenu : public NPhase {
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase0_MainMenu)
};

/// One of the first four films: it can be skipped once 30 % has run, and leads on to the next at its end.
class NFilmPhase : public NPhase {
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    bool Fog = false;  ///< the site lies in fog while this film runs

    VQ_EXPOSE(NFilmPhase, Fog)
};

/// The last film, after which the pupil goes on to the samples.
class NPhase1_5 : public NPhase {
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    Ref<Node> DetailsButton, NextButton, ImageButton;

    VQ_EXPOSE(NPhase1_5, DetailsButton, NextButton, ImageButton)
};

/// Three rock samples, each opened to its detail view by its button.
class NPhase2_1 : public NPhase {
public:
    void SetActiveStone(eStoneType stoneType);

private:
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    List<Ref<Node>> ArrowEndPrecondition, DetailRoots, StoneRoots, DetailPopup, Buttons;
    List<Ref<VideoPlayer>> Moives;
    int Button_count = 0;

    VQ_EXPOSE(NPhase2_1, ArrowEndPrecondition, DetailRoots, StoneRoots, DetailPopup, Buttons, Moives)
};

/// Sedimentary rocks: five films of how they form, then three samples to look at.
class e141001037_SedimentaryRockVR : public VrLesson<Lesson> {
public:
    Ref<NCommon> Common;
    Ref<NPhase0_MainMenu> Phase0;
    Ref<NFilmPhase> Phase1_1, Phase1_2, Phase1_3, Phase1_4;
    Ref<NPhase1_5> Phase1_5;
    Ref<NPhase2_1> Phase2_1;

    void OnClickStone(int menu);

private:
    List<Ref<Phase>> phaseList() override {
        return {Phase0, Phase1_1, Phase1_2, Phase1_3, Phase1_4, Phase1_5, Phase2_1};
    }

    VQ_EXPOSE(e141001037_SedimentaryRockVR, Common, Phase0, Phase1_1, Phase1_2, Phase1_3, Phase1_4, Phase1_5, Phase2_1,
              OnClickStone)
};

}  // namespace vq::app::e141001037

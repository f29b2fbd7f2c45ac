#pragma once

#include "frameworks/phase_scene/lesson_steps.h"
#include "frameworks/phase_scene/paint_example.h"

namespace vq::app::e142001040 {

using namespace phase_scene;

class e142001040_WaterStateChange;
using Lesson = e142001040_WaterStateChange;

enum class eSubscene { Phase0, Phase1_0, Phase1_1, Phase1_2, Phase1_3, Phase1_4, Phase1_5, Max };
enum class eRotType { None, UserInput };

/// Fill amounts of a gauge.
constexpr float Center_Pos = 0.64f, Max_Pos = 0.8f, Min_Pos = 0.34f;

/// An activity's gauge: it rests, then climbs to the top mark as water boils or drops to the bottom one as it freezes.
struct Thermometer {
    float _Image_DelayTime = 3;  ///< seconds before it moves
    float _Image_MaxTime = 5;    ///< the second at which it reaches its mark
    Ref<Image> _Image;
    bool bfinish = false;

    /// Rising for the heating activities, falling for the cooling ones.
    void Select(eSubscene type);
    /// Counts the frame and takes the chosen step, if any.
    void Update();
    /// Counts the frame on a second clock and passes it on.
    void Update(const std::function<void(float)>& action);
    void Reset();

    VQ_EXPOSE(Thermometer, _Image_DelayTime, _Image_MaxTime, _Image)

private:
    void rise();
    void fall();

    std::function<void()> _Play;
    float _Time = 0, _Time2 = 0;
};

/// The activity marks and the buttons that follow an activity.
class NCommon : public PelzoSceneAR<Lesson>::NCommonBase {
public:
    Ref<Text> PhaseText;
    Ref<Image> PhasePlate;  ///< behind the activity's name, which stands over the apparatus; none while it names none
    Ref<Node> BeginButton, ExitButton;
    Ref<JMobileInputModelRotator> Rotator;

    /// Marks a finished activity; the sixth and later ones mark the last again.
    void ButtonCheck();
    void ResetButton() { hide(BeginButton, ExitButton); }
    void SetRotator(bool b) { SetRotator(b ? eRotType::UserInput : eRotType::None); }
    void SetRotator(eRotType type);

private:
    void lateUpdate() override;

    int16_t _PhaseNum = 0;
    bool _Check[5] = {};

    VQ_EXPOSE(NCommon, PhaseText, PhasePlate, BeginButton, ExitButton, Rotator)
};

class NPhase : public SubscenePhase<PelzoSceneAR<Lesson>::NPhaseBase, eSubscene> {
public:
    Ref<Node> Panel;  ///< optional: shown when the phase is left

    /// The marker guide has no mark, the menu and every activity the first.
    int PhaseIndex() const override { return std::min(static_cast<int>(SubsceneType), 1); }
    Task<> Activate() override;
    Task<> Deactivate() override;
    virtual void OnClick_Interaction() {}

protected:
    bool bwhile = true;

    VQ_EXPOSE(NPhase, Panel)
};

class NPhase0 : public NPhase {
    Task<> Activate() override;

    Ref<Node> MarkerDetectDescription;

    VQ_EXPOSE(NPhase0, MarkerDetectDescription)
};

/// The five appliances; its narration plays on the first visit only.
class NPhase1_0 : public NPhase {
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    Ref<Node> Huds;
    bool bOneTime = false;

    VQ_EXPOSE(NPhase1_0, Huds)
};

/// An appliance: its gauge moves while its page shows.
class NActivity : public NPhase {
public:
    Ref<Node> InteractButton, NextPage;
    Thermometer thermometer;

protected:
    void Initialize(Ref<PhasedScene> scene) override;
    /// Until the gauge reaches its mark; it moves only while `NextPage` shows.
    Task<> GaugeLoop();

    VQ_EXPOSE(NActivity, InteractButton, NextPage, thermometer)
};

/// What the heating activities with a paint surface share.
class NPaintActivity : public NActivity {
public:
    Ref<Director> Director;
    Ref<PaintExample> Paint;
    Ref<Collider> PlaneCollider;
    Ref<Node> Bottle, ActionButton, SubView;

    /// Arms the paint tool for the pupil's strokes once the film has shown what the steam does.
    void Arm(PaintExample::ePaintMode mode);

protected:
    void Initialize(Ref<PhasedScene> scene) override;
    /// Every activity starts its film from the beginning, still.
    Task<> Activate() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPaintActivity, Director, Paint, PlaneCollider, Bottle, ActionButton, SubView)
};

/// The steam cleaner: the pupil marks a window for five seconds, and wipes the marks off with steam.
class NPhase1_1 : public NPaintActivity {
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;
    void OnClick_Interaction() override;

    Ref<Node> ViewCleanerObject, CleanerObject, Opening, CleanerUI, TimeUI;
    Ref<Text> TimeText;

    VQ_EXPOSE(NPhase1_1, ViewCleanerObject, CleanerObject, Opening, CleanerUI, TimeUI, TimeText)
};

/// The steam iron: water goes in, boils, and the steam smooths a shirt.
class NPhase1_2 : public NPaintActivity {
public:
    void OnClick_Water();

private:
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;
    void OnClick_Interaction() override;

    Ref<Node> IronObject;
    bool OnWater = false;

    VQ_EXPOSE(NPhase1_2, IronObject)
};

/// The steamer: three things to set up, a film, the gauge, food that changes colour, and a last film.
class NPhase1_3 : public NActivity {
    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;
    void OnClick_Interaction() override;
    void Reset_Food_Color();
    void paintFoods(Color carrot, Color broccoli, Color potato);

    Ref<Collider> PlaneCollider;
    List<Ref<Node>> checkObj, Machines, _Carrots, _Broccolis, _Potatos;
    Ref<Node> Machine, Bottle, ViewMachine, SubView, Particle;
    List<Ref<Highlight>> Highlighters;
    Color StartColor, EndColor, EggEndColor;
    List<Ref<Director>> MachineDirectors;
    std::function<void(float)> Change_Food_Color;
    bool Change_Finish = false, All_Interaction = false;
    bool Check[3] = {};

    VQ_EXPOSE(NPhase1_3, PlaneCollider, checkObj, Machine, Machines, Bottle, ViewMachine, _Carrots, _Broccolis,
              _Potatos, Highlighters, SubView, StartColor, EndColor, EggEndColor, Particle)
};

/// The ice treat: juice freezes in the freezer.
class NPhase1_4 : public NActivity {
    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;
    void OnClick_Interaction() override;

    Ref<Director> Director;
    Ref<Node> Bottle, Refrigerator, Particle;

    VQ_EXPOSE(NPhase1_4, Director, Bottle, Refrigerator, Particle)
};

/// The ice water purifier: its shell fades to show the pipe that cools the water, and then it drops ice.
class NPhase1_5 : public NActivity {
public:
    void OnClick_Button();

private:
    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;
    void OnClick_Interaction() override;
    void Init_WaterPurifier_Materials();
    void SetWaterPurifierFade(float alpha);
    Task<> ChangeAlphaAsync(float duration);

    Ref<Director> Director, DropIce;
    Ref<Node> ViewIceWaterPurifier, SubView, Water_pipe, Water_pipeView, Particle, WaterPurifier;
    List<Ref<Node>> SubPhase, IceCubes;
    Ref<Renderer> WaterPurifier_Renderer;
    List<Shared<Material>> WaterPurifier_Material_List;

    VQ_EXPOSE(NPhase1_5, Director, ViewIceWaterPurifier, SubView, Water_pipe, Water_pipeView, SubPhase, IceCubes,
              Particle, WaterPurifier)
};

/// Changes of the state of water in five appliances: three that boil it, two that freeze it.
class e142001040_WaterStateChange : public PelzoSceneAR<Lesson> {
public:
    Ref<NCommon> Common;
    Ref<NPhase0> Phase0;
    Ref<NPhase1_0> Phase1_0;
    Ref<NPhase1_1> Phase1_1;
    Ref<NPhase1_2> Phase1_2;
    Ref<NPhase1_3> Phase1_3;
    Ref<NPhase1_4> Phase1_4;
    Ref<NPhase1_5> Phase1_5;

    void BeginPhase() override;
    void OnClickPhase_Interaction();
    void OnClickPhase_Water() { Phase1_2->OnClick_Water(); }
    void OnClickPhase_Action(int index);
    void OnClick_DropIce() { Phase1_5->OnClick_Button(); }
    void OnClick_sound(const String& name) { JSoundManager::Instance->PlayEffect(name); }

private:
    void wake() override;
    void onEnable() override;

    VQ_EXPOSE(e142001040_WaterStateChange, Common, Phase0, Phase1_0, Phase1_1, Phase1_2, Phase1_3, Phase1_4, Phase1_5,
              OnClickPhase_Interaction, OnClickPhase_Water, OnClickPhase_Action, OnClick_DropIce, OnClick_sound)
};

}  // namespace vq::app::e142001040

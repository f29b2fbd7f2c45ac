#pragma once

#include "frameworks/phase_scene/dragging.h"
#include "frameworks/phase_scene/lesson_steps.h"

namespace vq::app::e152001047 {

using namespace phase_scene;

class e152001047_WeatherGoods;
using Lesson = e152001047_WeatherGoods;

// clang-format off
enum class eSubscene {
    Phase0, Phase1_Menu,
    Phase1_1, Phase1_1_drag, Phase1_1_set, Phase1_1_fin,
    Phase1_2, Phase1_2_drag, Phase1_2_set, Phase1_2_fin,
    Phase2_Menu,
    Phase2_1, Phase2_1_drag, Phase2_1_set, Phase2_1_fin,
    Phase2_2, Phase2_2_drag, Phase2_2_set, Phase2_2_fin,
    Max
};
// clang-format on

/// The menus' detail panels, the marks of the four activities, the pause and play buttons of the timelines and the
/// particle effect of the set steps.
class NCommon : public PelzoSceneAR<Lesson>::NCommonBase {
public:
    List<Ref<Node>> MenuDetails, MenuSubsceneSelections1, MenuSubsceneSelections2;
    Ref<Node> Button_Pause, Button_Play;
    /// What pause and play act on.
    List<Ref<Director>> playableDirectors;
    Ref<Node> effect;

    /// Shows detail panel `index` alone; none for an index outside the list.
    void ShowMenuDetail(int index);

    VQ_EXPOSE(NCommon, MenuDetails, MenuSubsceneSelections1, MenuSubsceneSelections2, Button_Pause, Button_Play,
              playableDirectors, effect, ShowMenuDetail)
};

/// A goods card. Let go on its step's line of instruction, it moves up just clear of it, and on the step's mark at the
/// top down just clear of that, as it does of a button or a place, so that both stay whole and the mark leaves the
/// card's name free; where nothing is free there, it goes back to where it started.
class GoodsCard : public PelzoItemDragHandler {
public:
    Ref<Node> instruction, mark;

    void onEndDrag(PointerEvent& event) override;

private:
    bool liesOn(const Ref<Node>& other);

    VQ_EXPOSE(GoodsCard, instruction, mark)
};

/// A phase of the lesson: it knows its activity, and puts its drag items back whenever it starts.
class NPhase : public SubscenePhase<PelzoSceneAR<Lesson>::NPhaseBase, eSubscene> {
public:
    List<Ref<PelzoItemDragHandler>> Items;

    /// 0 the marker search, 1 the first group, 2 the second.
    int PhaseIndex() const override;
    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;

protected:
    /// Shows the mark of this phase's activity alone.
    void markActivity();
    void hideActivityMarks();
    /// Back to time 0, stopped, with the pose of time 0.
    static void rewind(Ref<Director> director);
    /// Plays its particles.
    void playEffect();
};

/// Waits for the marker.
class NPhase0 : public NPhase {
public:
    Ref<Node> MarkerDetectDescription;

    Task<> Activate() override;

    VQ_EXPOSE(NPhase0, MarkerDetectDescription)
};

/// A group's menu: its detail panel and narration, until a menu button picks an activity.
class MenuPhase : public NPhase {
public:
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;
};

class NPhase1_Menu : public MenuPhase {
    VQ_EXPOSE(NPhase1_Menu)
};

class NPhase2_Menu : public MenuPhase {
    VQ_EXPOSE(NPhase2_Menu)
};

/// The introduction of activity 1-1: one timeline with the thermo-hygrometer, the popup and its narration after it.
/// The model may not be made smaller than its own size meanwhile.
class NPhase1_1 : public NPhase {
public:
    Ref<Node> Popup, Image_temperature;
    Ref<Director> PlayableDirector;
    Ref<JMobileInputModelRotator> Rotator;
    bool _bEnd = false;

    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase1_1, Popup, Image_temperature, PlayableDirector, Rotator)
};

/// The introduction of activities 1-2 and 2-1: a first timeline, a fade to the second, and two narrations after it.
class TwoTimelineIntro : public NPhase {
public:
    Ref<Node> Popup;
    Ref<Director> PlayableDirector, PlayableDirector2;
    bool _bool = false;

    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

private:
    /// After the second timeline: the popup, the two narrations, the drag step.
    Task<> onSecondEnded();

    VQ_EXPOSE(TwoTimelineIntro, Popup, PlayableDirector, PlayableDirector2)
};

class NPhase1_2 : public TwoTimelineIntro {
    VQ_EXPOSE(NPhase1_2)
};

class NPhase2_1 : public TwoTimelineIntro {
    VQ_EXPOSE(NPhase2_1)
};

/// The introduction of activity 2-2: its timeline, then the popup and two narrations.
class NPhase2_2 : public NPhase {
public:
    Ref<Node> Popup;
    Ref<Director> director;

    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

private:
    Task<> onEnded();

    VQ_EXPOSE(NPhase2_2, Popup, director)
};

/// The pupil drags the activity's goods onto their places; the places hide `check1` and `check2`, and once both are
/// hidden the set step follows.
class DragStep : public NPhase {
public:
    Ref<Node> check1, check2, ButtonNext;
    bool Exit = true;

    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

protected:
    virtual Ref<Node> messageBox() const { return {}; }

    VQ_EXPOSE(DragStep, check1, check2, ButtonNext)
};

class NPhase1_1_drag : public DragStep {
    VQ_EXPOSE(NPhase1_1_drag)
};

class NPhase1_2_drag : public DragStep {
    VQ_EXPOSE(NPhase1_2_drag)
};

class NPhase2_1_drag : public DragStep {
    VQ_EXPOSE(NPhase2_1_drag)
};

/// The drag step of activity 2-2 begins with its task in a message box.
class NPhase2_2_drag : public DragStep {
public:
    Ref<Node> MessageBox;

private:
    Ref<Node> messageBox() const override { return MessageBox; }

    VQ_EXPOSE(NPhase2_2_drag, MessageBox)
};

/// The placed goods at work: the effect and its sound, then the step's timeline, then the next button.
class SetStep : public NPhase {
public:
    Ref<Node> ButtonNext;

    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

protected:
    virtual Ref<Director> timeline() const { return {}; }

    VQ_EXPOSE(SetStep, ButtonNext)
};

class NPhase1_1_set : public SetStep {
public:
    Ref<Director> director;

private:
    Ref<Director> timeline() const override { return director; }

    VQ_EXPOSE(NPhase1_1_set, director)
};

class NPhase1_2_set : public SetStep {
public:
    Ref<Director> PlayableDirector;

private:
    Ref<Director> timeline() const override { return PlayableDirector; }

    VQ_EXPOSE(NPhase1_2_set, PlayableDirector)
};

/// The set step of activity 2-1 has no timeline: its narration tells what the goods do.
class NPhase2_1_set : public SetStep {
    VQ_EXPOSE(NPhase2_1_set)
};

class NPhase2_2_set : public SetStep {
public:
    Ref<Director> director;

private:
    Ref<Director> timeline() const override { return director; }

    VQ_EXPOSE(NPhase2_2_set, director)
};

/// The closing timeline of an activity, with its next button at the end.
class FinishStep : public NPhase {
public:
    Ref<Node> ButtonNext;
    Ref<Director> PlayableDirector;

    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(FinishStep, ButtonNext, PlayableDirector)
};

class NPhase1_1_fin : public FinishStep {
    VQ_EXPOSE(NPhase1_1_fin)
};

class NPhase1_2_fin : public FinishStep {
    VQ_EXPOSE(NPhase1_2_fin)
};

class NPhase2_1_fin : public FinishStep {
    VQ_EXPOSE(NPhase2_1_fin)
};

/// The last step: the weather on a phone's screen while the closing timeline plays, then the end and another look at
/// the summer's day.
class NPhase2_2_fin : public NPhase {
public:
    Ref<Node> ButtonEnd, ButtonLookSummer;
    Ref<Director> director;
    Ref<MeshRenderer> PhoneRenderer;
    /// The screens; the fourth is the phone at rest.
    List<Shared<Texture>> textures;
    List<Ref<Node>> Timecheck;

    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

private:
    void showScreen(int index);

    VQ_EXPOSE(NPhase2_2_fin, ButtonEnd, ButtonLookSummer, director, PhoneRenderer, textures, Timecheck)
};

/// Goods for the weather: what helps on a humid and on a dry day, on a rainy and on a scorching one.
class e152001047_WeatherGoods : public PelzoSceneAR<e152001047_WeatherGoods> {
public:
    Ref<NCommon> Common;
    Ref<NPhase0> Phase0;
    Ref<NPhase1_Menu> Phase1_Menu;
    Ref<NPhase1_1> Phase1_1;
    Ref<NPhase1_1_drag> Phase1_1_Drag;
    Ref<NPhase1_1_set> Phase1_1_Set;
    Ref<NPhase1_1_fin> Phase1_1_Fin;
    Ref<NPhase1_2> Phase1_2;
    Ref<NPhase1_2_drag> Phase1_2_Drag;
    Ref<NPhase1_2_set> Phase1_2_Set;
    Ref<NPhase1_2_fin> Phase1_2_Fin;
    Ref<NPhase2_Menu> Phase2_Menu;
    Ref<NPhase2_1> Phase2_1;
    Ref<NPhase2_1_drag> Phase2_1_Drag;
    Ref<NPhase2_1_set> Phase2_1_Set;
    Ref<NPhase2_1_fin> Phase2_1_Fin;
    Ref<NPhase2_2> Phase2_2;
    Ref<NPhase2_2_drag> Phase2_2_Drag;
    Ref<NPhase2_2_set> Phase2_2_Set;
    Ref<NPhase2_2_fin> Phase2_2_Fin;

    /// 0 the first activity of the group, 1 the second; other values do nothing.
    void OnClickPhase1_Menu(int menu);
    void OnClickPhase2_Menu(int menu);
    /// Closes the task of activity 2-2's drag step, with its narration.
    void OnClick_Phase2_2();
    /// Pauses the timelines that play, and swaps the pause button for the play button.
    void Onclick_Pause();
    void Onclick_Play();

private:
    void wake() override;
    void onEnable() override;

    VQ_EXPOSE(e152001047_WeatherGoods, Common, Phase0, Phase1_Menu, Phase1_1, Phase1_1_Drag, Phase1_1_Set, Phase1_1_Fin,
              Phase1_2, Phase1_2_Drag, Phase1_2_Set, Phase1_2_Fin, Phase2_Menu, Phase2_1, Phase2_1_Drag, Phase2_1_Set,
              Phase2_1_Fin, Phase2_2, Phase2_2_Drag, Phase2_2_Set, Phase2_2_Fin, OnClickPhase1_Menu, OnClickPhase2_Menu,
              OnClick_Phase2_2, Onclick_Pause, Onclick_Play)
};

}  // namespace vq::app::e152001047

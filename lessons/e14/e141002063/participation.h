#pragma once

#include "frameworks/phase_scene/lesson_steps.h"

namespace vq::app::e141002063 {

using namespace phase_scene;

class e141002063;

enum class eSubscene { Phase0, Phase1, Phase2, Phase3, Phase4, Phase5, Phase6, Phase7, Max };

/// The three films: the opening, taking part and not taking part.
class NCommon : public PelzoSceneVR<e141002063>::NCommonBase {
public:
    List<Ref<Node>> Movies;
    List<Ref<VideoPlayer>> videoPlayers;
    bool bSoundOn = true;

    /// Gives each player without a clip of its own its film from the lesson's movie folder.
    void SettingVideoplayers();
    float GetVideoLength(int index) const { return static_cast<float>(videoPlayers[index]->length()); }
    void NotVideoSound();
    /// Shows film `index`'s screen alone, or with `bActive` false none.
    void PlayVideo(int index, bool bActive);

    VQ_EXPOSE(NCommon, Movies, videoPlayers)
};

class NPhase : public SubscenePhase<PelzoSceneVR<e141002063>::NPhaseBase, eSubscene> {
public:
    /// The opening, the choice with its scenes, the outcomes.
    int PhaseIndex() const override;
};

/// A film phase: its `Root` in the handheld view, its `CanvasRoot` in the headset.
class NFilmPhase : public NPhase {
protected:
    virtual int Film() const = 0;
    /// Until the film has run, once its player is open.
    Task<> WaitForFilm();
    bool InHeadset() const;
    Task<> Activate() override;
    Task<> Deactivate() override;
};

class NPhase0 : public NFilmPhase {
    int Film() const override { return 0; }
    Task<> Activate() override;
    Task<> UpdateAsync() override;

    VQ_EXPOSE(NPhase0)
};

/// Take part or not; or see four ways of taking part.
class NPhaseSelect : public NPhase {
public:
    Ref<Node> Select_Menu, Participate_Menu;
    List<Ref<Image>> Select, Participate;
    Ref<Camera> Camera;

    static void SetPressable(const List<Ref<Image>>& buttons, bool pressable);

private:
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    bool _bool = false;

    VQ_EXPOSE(NPhaseSelect, Select_Menu, Select, Participate_Menu, Participate, Camera)
};

/// A scene on one timeline that stops at its action button and plays on from a later time when it is pressed.
class NPhase_ParticipateScene : public NPhase {
public:
    Ref<Director> Director;
    Ref<Node> Button_next, ActionButton;
    Ref<Node> Paper;  ///< optional: hidden when the timeline ends
    Ref<Camera> Camera;

    /// The pupil's action.
    void Act();

private:
    struct Row;
    const Row& row() const;
    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    bool _bool = false;

    VQ_EXPOSE(NPhase_ParticipateScene, Director, Button_next, ActionButton, Paper, Camera)
};

/// Going to school: the pupil picks the car that takes part in the shared ride, or shows a ticket.
class NPhase_ParticipateScene1 : public NPhase {
public:
    List<Ref<vq::Director>> Director;
    Ref<Node> Button_goschool, Button_next, Description;
    Ref<Node> Button_ticket;  ///< the other way to take the shared car, while the cars wait to be chosen
    List<Ref<Node>> Car, TargetSticker;
    bool _bool = false;

    void GoSchool();
    void SelectCar(Ref<Node> picked);
    void Ticket();

private:
    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;
    void SetCarsPickable(bool pickable);
    void FinishRide();

    VQ_EXPOSE(NPhase_ParticipateScene1, Director, Button_goschool, Button_next, Description, Button_ticket, Car,
              TargetSticker)
};

/// The film of the outcome chosen; its end button suits the viewing mode.
class NPhase_Outcome : public NFilmPhase {
public:
    List<Ref<Node>> button;  ///< for the handheld view, then for the headset

private:
    int Film() const override { return SubsceneType == eSubscene::Phase6 ? 1 : 2; }
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase_Outcome, button)
};

/// Residents' participation: a film, a choice, four ways of taking part and the outcome of the choice.
class e141002063 : public VrLesson<e141002063> {
public:
    Ref<NCommon> Common;
    Ref<NPhase0> Phase0;
    Ref<NPhaseSelect> Phase1;
    Ref<NPhase_ParticipateScene> Phase2;
    Ref<NPhase_ParticipateScene1> Phase3;
    Ref<NPhase_ParticipateScene> Phase4, Phase5;
    Ref<NPhase_Outcome> Phase6, Phase7;

    void OnClick_VideoSound();
    Task<> OnClick_ChangePhaseVideo(int phase);
    Task<> OnClick_Menu1();
    Task<> OnClick_Menu(int index);
    void OnClick_Talk() { Phase2->Act(); }
    void OnClick_GoSchool() { Phase3->GoSchool(); }
    void OnClick_Ticket() { Phase3->Ticket(); }
    void OnClick_Write() { Phase4->Act(); }
    void OnClick_Sign() { Phase5->Act(); }
    /// The application's, while a scene lights its shadows from further away.
    float shadowDistanceBefore() const { return _shadowDistance; }

private:
    List<Ref<Phase>> phaseList() override { return {Phase0, Phase1, Phase2, Phase3, Phase4, Phase5, Phase6, Phase7}; }
    Ref<VideoPlayer> startPlayer() override { return Common->videoPlayers[0]; }
    void OnEvent_3DPicking(Ref<Node> picked) override;
    void onEnable() override;
    void onDisable() override;

    float _shadowDistance = 0;

    VQ_EXPOSE(e141002063, Common, Phase0, Phase1, Phase2, Phase3, Phase4, Phase5, Phase6, Phase7, OnClick_VideoSound,
              OnClick_ChangePhaseVideo, OnClick_Menu1, OnClick_Menu, OnClick_Talk, OnClick_GoSchool, OnClick_Ticket,
              OnClick_Write, OnClick_Sign)
};

}  // namespace vq::app::e141002063

#pragma once

#include "frameworks/phase_scene/lesson_steps.h"

namespace vq::app::e162002077 {

using namespace phase_scene;

class e162002077;

enum class eSubscene { Phase0_MainMenu, Phase1_Menu, Phase1_1, Phase1_2, Phase1_3, Phase1_4, Phase2_1, Phase2_2, Max };
/// `Unknown` is no type at all: no pop-up of the kind is open.
enum class ePlantType { Plant1, Plant2, Plant3, Plant4, Plant5, Max, Unknown };
enum class eAnimalType { Animal1, Animal2, Animal3, Animal4, Animal5, Max, Unknown };

/// The landscape, and the plants and animals found in it with their pop-ups.
class NCommon : public PelzoSceneVR<e162002077>::NCommonBase {
public:
    Ref<Node> World, PlantRoot, AnimalRoot, Lights;
    List<Ref<Node>> Plants, Animals, PlantPopups, AnimalPopups;
    /// The landscape's named things far behind the cards, whose tags along the horizon a card before the eyes would
    /// cover: their names go while a card is open.
    List<Ref<SkinnedMeshRenderer>> Landmarks;
    ePlantType SelectedPlantType = ePlantType::Plant1;  ///< the last picked; never reset
    eAnimalType SelectedAnimalType = eAnimalType::Animal1;

    void Initialize(Ref<PhasedScene> scene) override;
    /// Shows or hides the kind together with the landscape.
    void SetActivePlants(bool active);
    void SetActiveAnimals(bool active);
    /// Opens the pop-up of one type; `Unknown` closes them all, and lets every thing of the kind glow and be picked.
    void SetActivePlantPopup(ePlantType plantType) {
        setActivePopup(PlantPopups, _plantHighlighters, _plantColliders, int(plantType));
    }
    void SetActiveAnimalPopup(eAnimalType animalType) {
        setActivePopup(AnimalPopups, _animalHighlighters, _animalColliders, int(animalType));
    }

private:
    void setActivePopup(const List<Ref<Node>>& popups, const List<Ref<Highlight>>& highlighters,
                        const List<Ref<Collider>>& colliders, int type);

    List<Ref<Highlight>> _plantHighlighters, _animalHighlighters;
    List<Ref<Collider>> _plantColliders, _animalColliders;

    VQ_EXPOSE(NCommon, World, PlantRoot, AnimalRoot, Lights, Plants, Animals, PlantPopups, AnimalPopups, Landmarks)
};

class NPhase : public SubscenePhase<PelzoSceneVR<e162002077>::NPhaseBase, eSubscene> {
public:
    /// The main menu, the zone, or its living things.
    int PhaseIndex() const override;
    /// Everything but the searches hides the landscape.
    Task<> Activate() override;
};

/// Plays its narrations one after the other, then rests.
class NTalkPhase : public NPhase {
    Task<> UpdateAsync() override;

    VQ_EXPOSE(NTalkPhase)
};

/// Four topic buttons, each of which opens a pop-up that tells its narrations in turn.
class NPhase1_Menu : public NTalkPhase {
public:
    List<Ref<Node>> Popups;
    List<Ref<Node>> Buttons;
    RoutineHandle coroutine_openPopup;

    Routine OpenPopup(int idx);

    VQ_EXPOSE(NPhase1_Menu, Popups, Buttons)
};

/// The introduction movie, with a button to go on once it has ended.
class NPhase1_1 : public NPhase {
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    Ref<Node> WindowMovie, NextButton;
    Ref<VideoPlayer> Movie;

    VQ_EXPOSE(NPhase1_1, WindowMovie, Movie, NextButton)
};

/// Looks for the plants, or the animals, of the landscape. A pick ends the rest of the introduction.
class NSearchPhase : public NPhase {
public:
    bool isStop = false;
    Ref<Node> Onward;  ///< the way to the next phase

    /// Opens the pop-up of one thing of the kind, by its type's number, or closes it with `Unknown`'s. The way onward
    /// makes room for the pop-up meanwhile, as the topics' buttons do for theirs.
    void SetPopup(int type);

protected:
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;
    bool isAnimals() const { return SubsceneType == eSubscene::Phase2_2; }

    VQ_EXPOSE(NSearchPhase, Onward)
};

class NPhase2_2 : public NSearchPhase {
    Task<> Activate() override;

    List<Ref<VideoPlayer>> Movies;  ///< the movies 2 to 6

    VQ_EXPOSE(NPhase2_2, Movies)
};

/// The demilitarised zone: what it is, how it came about, and the plants and animals that live there.
class e162002077 : public VrLesson<e162002077> {
public:
    Ref<NCommon> Common;

    void OnClick_OpenPopup(int idx);
    void OnClick_ClosePopup();
    void OnEvent_3DPicking(Ref<Node> go) override;

private:
    List<Ref<Phase>> phaseList() override {
        return {Phase0, Phase1_Menu, Phase1_1, Phase1_2, Phase1_3, Phase1_4, Phase2_1, Phase2_2};
    }

    Ref<NTalkPhase> Phase0, Phase1_2, Phase1_3, Phase1_4;
    Ref<NPhase1_Menu> Phase1_Menu;
    Ref<NPhase1_1> Phase1_1;
    Ref<NSearchPhase> Phase2_1;
    Ref<NPhase2_2> Phase2_2;

    VQ_EXPOSE(e162002077, Common, Phase0, Phase1_Menu, Phase1_1, Phase1_2, Phase1_3, Phase1_4, Phase2_1, Phase2_2,
              OnClick_OpenPopup, OnClick_ClosePopup)
};

}  // namespace vq::app::e162002077

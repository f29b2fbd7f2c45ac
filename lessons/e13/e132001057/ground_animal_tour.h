#pragma once

#include "frameworks/ground_animals/ground_animal_scene.h"

namespace vq::app::e132001057 {

using namespace phase_scene;

class e132001057_GroundAnimalVR;
using Lesson = e132001057_GroundAnimalVR;

enum class eSubscene { Phase0_MainMenu, Phase1_Animal, Phase2_Animal, Max };
enum class eAnimalType { Animal1, Animal2, Animal3, Animal4, Animal5, Animal6, Max };

class NCommon : public ground_animals::AnimalCommon<Lesson> {
public:
    List<Ref<Director>> AnimalPlayableDirectors;  ///< each animal's details
    Ref<Node> Animals;
    List<Ref<Node>> cow;  ///< before and after its details

    void Initialize(Ref<PhasedScene> scene) override;

    /// Logs and ignores an animal that does not exist.
    void Play_AnimalsPD(int Playindex);
    void SetActiveAnimalUI(eAnimalType animal) { show(PopUp[static_cast<int>(animal)]); }
    /// Hides the pop-ups of tour 1 or 2.
    void ResetPopups(int index);

private:
    void onDetailsStopped(int animal);

    VQ_EXPOSE(NCommon, AnimalPlayableDirectors, Animals, cow)
};

class NPhase : public SubscenePhase<PelzoSceneVR<Lesson>::NPhaseBase, eSubscene> {
protected:
    /// In the world; degrees.
    void placeRig(Vec3 position, float yaw, float pitch);
};

class NPhase0_MainMenu : public NPhase {
    Task<> Activate() override;

    VQ_EXPOSE(NPhase0_MainMenu)
};

/// A timeline through the landscape, which the script pauses at three animals.
class NTourPhase : public NPhase {
public:
    Ref<Director> PlayableDirector;

    void NextAnimal() { _nextAnimal = true; }

protected:
    Task<> Activate() override;
    /// Shows the animal's pop-up until the pupil wants to go on.
    Task<> stopAt(eAnimalType animal);

    bool _nextAnimal = false;

    VQ_EXPOSE(NTourPhase, PlayableDirector)
};

/// Above the ground.
class NPhase1_Animal : public NTourPhase {
public:
    List<float> AnimalPauseTimes;  ///< the first: seconds until the first stop
    Ref<Node> SquirrelRun;

private:
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;
    Task<> narrateFor(String name, float seconds);

    VQ_EXPOSE(NPhase1_Animal, AnimalPauseTimes, SquirrelRun)
};

/// Under the ground.
class NPhase2_Animal : public NTourPhase {
public:
    List<Ref<Node>> SpotLight;

private:
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;
    Task<> visit(eAnimalType animal, String narration);

    VQ_EXPOSE(NPhase2_Animal, SpotLight)
};

/// Six animals in two tours.
class e132001057_GroundAnimalVR : public ground_animals::GroundAnimalScene<Lesson> {
public:
    Ref<NCommon> Common;
    Ref<NPhase0_MainMenu> Phase0;
    Ref<NPhase1_Animal> Phase1_Animal;
    Ref<NPhase2_Animal> Phase2_Animal;

    void OnClickPhase1_Menu(int /*animal*/) { ChangePhase(1); }
    void OnClickPhase2_Menu(int /*animal*/) { ChangePhase(2); }
    void OnClick_NextAnimal();
    void OnClick_InDetail(int PlayIndex) { Common->Play_AnimalsPD(PlayIndex); }

private:
    void wake() override;

    VQ_EXPOSE(e132001057_GroundAnimalVR, Common, Phase0, Phase1_Animal, Phase2_Animal, OnClickPhase1_Menu,
              OnClickPhase2_Menu, OnClick_NextAnimal, OnClick_InDetail)
};

}  // namespace vq::app::e132001057

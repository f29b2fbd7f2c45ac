#pragma once

#include "frameworks/phase_scene/camera_moves.h"
#include "lessons/e13/e132001033/common.h"

namespace vq::app::e132001033 {

/// The squirrel, then the cow. Lists of two are in that order, unless they say otherwise.
class NPhase1_GroundUp : public NPhase {
public:
    List<Ref<Collider>> colliders;  ///< enabled while the animal can be picked
    List<Ref<Director>> CameraMove;
    List<Ref<Node>> Squirrels;  ///< before and after the camera has reached it
    Ref<VideoPlayer> MovieSquirrel, MovieCow;
    Ref<Director> SquirrelPlayableDirectors, CowPlayableDirectors;
    Ref<Animator> SquirrelAni, ExtraCow, ExtraCow2, ExtraEatCow;
    Ref<Node> MainCow;

    /// Plays the squirrel's details the first time in a visit, and after that the cow's.
    void PlayAction();
    void NextAnimal();

private:
    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    int playIndex = 1;

    VQ_EXPOSE(NPhase1_GroundUp, colliders, CameraMove, Squirrels, MovieSquirrel, MovieCow, SquirrelPlayableDirectors,
              CowPlayableDirectors, SquirrelAni, ExtraCow, ExtraCow2, ExtraEatCow, MainCow)
};

/// The ant, then the snake, each first above and then below the ground.
class NPhase3_GroundCommon : public NPhase {
public:
    Ref<VideoPlayer> Movie;
    Ref<Collider> collider;  ///< enabled while the snake can be picked
    Ref<Director> CameraMove, GroundUpAntPD, GroundUnderAntPD, GroundUnderSnakePD;
    List<Ref<Director>> GroundUpSnakePD;  ///< it comes out; its details
    Ref<PelzoSceneScience28_CameraMove> antPopup;
    List<Ref<Node>> BackGround;     ///< above, below
    List<Ref<Node>> UnderAnimal;    ///< the ants, the snake
    List<Ref<Node>> GroundUpSnake;  ///< before and after it has come out
    Ref<Node> GroundUpPlayModelTM;
    List<Ref<Animator>> GroundUpAnt, GroundDownAnt;

    /// Plays the ant's timeline the first time in a visit, and the snake's the second.
    void PlayAction();
    void NextAnimal() { CameraMove->play(); }
    /// Looks closely at the ants, which lets the script go on.
    void ZoomIn();
    /// Goes to the other side of the ground behind a dark screen. Only the visit that began it changes sides.
    Task<> Fade(eAnimalType type);

private:
    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;
    void GoToUnder(eAnimalType type);
    void GoToUp();
    void scaleAnts(float scale);

    int playIndex = 0;
    bool isUnder = false;
    bool bNext = false;
    bool isCurrent_ = false;
    int visit_ = 0;

    VQ_EXPOSE(NPhase3_GroundCommon, Movie, collider, CameraMove, GroundUpAntPD, GroundUnderAntPD, GroundUnderSnakePD,
              GroundUpSnakePD, antPopup, BackGround, UnderAnimal, GroundUpSnake, GroundUpPlayModelTM, GroundUpAnt,
              GroundDownAnt)
};

/// The mole. The scene starts its timeline.
class NPhase2_GroundDown : public NPhase {
public:
    Ref<Director> Mole;
    Ref<VideoPlayer> Movie;
    List<Ref<Node>> MoleObj;  ///< during and after its timeline

private:
    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase2_GroundDown, Mole, Movie, MoleObj)
};

}  // namespace vq::app::e132001033

/*
 * Runs the three places where the animals live, each as a chain of timelines. Initialize hooks
 * steps onto the ends of the timelines, Activate sets the place up for a visit, and narration,
 * buttons and picks start the next link. Deactivate clears up after the base's own Deactivate,
 * because timelines that stop there can still run their hooks. Views, zoom and pop-ups go through
 * the shared Common().
 */
#include "lessons/e13/e132001033/animal_phases.h"

#include "lessons/e13/e132001033/ground_animals.h"

namespace vq::app::e132001033 {

using enum eAnimalType;

// The squirrel and the cow

void NPhase1_GroundUp::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    JCacheTransform::Add(Squirrels);
    JCacheTransform::Add(MainCow);
    showOnly(Squirrels, 0);

    // The pop-up, the second squirrel and the collider wait for the end of the camera move, so the
    // squirrel can't be picked on the way.
    CameraMove[0]->stopped.add([this] {
        Common()->SetActivePopUp(Animal_Squirrel);
        showOnly(Squirrels, 1);
        colliders[0]->setEnabled(true);
    });
    CameraMove[1]->stopped.add([this] {
        Common()->SetActivePopUp(Animal_Cow);
        colliders[1]->setEnabled(true);
    });
    SquirrelPlayableDirectors->stopped.add([this] {
        Squirrels[1]->setLocalPosition({-2.495f, 0.851f, 4.04f});
        Squirrels[1]->setLocalEuler({3.146f, 163.511f, 3.46f});
        SquirrelAni->setTrigger("Idle");
        Common()->SetActiveNextAndEnd(Animal_Squirrel);
    });
    CowPlayableDirectors->stopped.add([this] { Common()->SetActiveNextAndEnd(Animal_Cow); });
}

Task<> NPhase1_GroundUp::Activate() {
    co_await NPhase::Activate();
    ExtraCow->setTrigger("Down");
    ExtraCow2->setTrigger("Idle");
    ExtraEatCow->playAt("Arm_cow|eat", 0.5f);
    ExtraEatCow->speed = 0.7f;
    playIndex = 1;
    Common()->CameraSetting({1.1f, 0.84f, -1.59f}, 6.75f, -3.408f);
    SquirrelAni->setTrigger("Eat");
    PelzoMovieManager::Instance->setAddress(MovieSquirrel, "Pelzo05_movie3.mp4");
    PelzoMovieManager::Instance->setAddress(MovieCow, "Pelzo05_movie4.mp4");
}

Task<> NPhase1_GroundUp::UpdateAsync() {
    co_await NPhase::UpdateAsync();
    Scene->PlayNarrationSound("Science/05/na_05_Insert_1");
    co_await Scene->WaitForNarraionFin();
    CameraMove[0]->play();
}

void NPhase1_GroundUp::PlayAction() {
    // The first call compares 1 and takes the squirrel; later calls see 2 or more and take the
    // cow. Activate sets the counter back to 1, so each visit starts with the squirrel.
    const bool isSquirrel = playIndex++ == 1;
    Common()->ZoomIn(15, true);
    (isSquirrel ? SquirrelPlayableDirectors : CowPlayableDirectors)->play();
    Common()->SetPopUpDetailOff(isSquirrel ? Animal_Squirrel : Animal_Cow);
    colliders[isSquirrel ? 0 : 1]->setEnabled(false);
}

void NPhase1_GroundUp::NextAnimal() {
    CameraMove[0]->stop();
    CameraMove[1]->play();
}

Task<> NPhase1_GroundUp::Deactivate() {
    co_await NPhase::Deactivate();
    JCacheTransform::Reset(Squirrels);
    JCacheTransform::Reset(MainCow);
    showOnly(Squirrels, 0);
    Common()->ResetPopups(SubsceneType);
    // A visit may end between the camera's arrival and the pick, with a collider still enabled.
    for (Ref<Collider> collider : colliders) collider->setEnabled(false);
}

// The ant and the snake

void NPhase3_GroundCommon::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    JCacheTransform::Add(GroundUpSnake);

    CameraMove->stopped.add([this] {
        if (isCurrent_ && BackGround[0]->active()) playFrom(GroundUpSnakePD[0], 0);
    });
    GroundUpAntPD->stopped.add([this] { Fade(Animal_Ant); });
    GroundUnderAntPD->stopped.add([this] {
        antPopup->SetTransform();
        Common()->SetActiveNextAndEnd(Animal_Ant);
    });
    GroundUpSnakePD[0]->stopped.add([this] {
        showOnly(GroundUpSnake, 1);
        Common()->SetActivePopUp(Animal_Snake);
        collider->setEnabled(true);
    });
    GroundUpSnakePD[1]->stopped.add([this] { Fade(Animal_Snake); });
    GroundUnderSnakePD->stopped.add([this] { Common()->SetActiveNextAndEnd(Animal_Snake); });

    showOnly(BackGround, 0);
    showOnly(UnderAnimal, 0);
}

Task<> NPhase3_GroundCommon::Activate() {
    co_await NPhase::Activate();
    isCurrent_ = true;
    playIndex = 0;
    // After a visit that ended underground, isUnder would still be set, and the first fade would
    // go up instead of down.
    bNext = isUnder = false;
    Common()->CameraSetting({0, 1.29f, 0}, 34, 0);
    scaleAnts(0.03f);
    GroundUpAnt[0]->playAt("idle", 0.3f);
    GroundUpAnt[1]->playAt("idle", 0.5f);
    GroundUpAnt[2]->playAt("idle", 0.7f);
    GroundUpAnt[3]->setTrigger("eat");
    show(GroundUnderSnakePD);
    Common()->InitZoom(NCommon::BaseFov);
    PelzoMovieManager::Instance->setAddress(Movie, "Pelzo05_movie1.mp4");
}

Task<> NPhase3_GroundCommon::UpdateAsync() {
    co_await NPhase::UpdateAsync();
    // The pop-up is there before the narration, so ZoomIn may come early. bNext remembers it, but
    // the ants' timeline still waits for both clips to end.
    Common()->SetActivePopUp(Animal_Ant);
    Scene->PlayNarrationSound("Science/05/na_05_Insert_2");
    co_await Scene->WaitForNarraionFin();
    Scene->PlayNarrationSound("Science/05/na_05_01_05");
    co_await Scene->WaitForNarraionFin();
    while (!bNext) co_await Scene->WaitForSeconds(0);
    PlayAction();
}

void NPhase3_GroundCommon::ZoomIn() {
    bNext = true;
    Common()->ZoomIn(10, true);
    scaleAnts(0.07f);
}

void NPhase3_GroundCommon::scaleAnts(float scale) {
    for (Ref<Animator> ant : GroundUpAnt) ant->node().setLocalScale(Vec3::one * scale);
}

void NPhase3_GroundCommon::PlayAction() {
    // The counter rises only after both tests, so one call starts one timeline: at 0 the ants', at
    // 1 the snake's. From 2 on nothing starts.
    if (playIndex == 0) GroundUpAntPD->play();
    if (playIndex == 1) {
        GroundUpSnakePD[1]->play();
        Common()->ZoomIn(15, true);
        Common()->SetPopUpDetailOff(Animal_Snake);
        collider->setEnabled(false);
    }
    ++playIndex;
}

Task<> NPhase3_GroundCommon::Fade(eAnimalType type) {
    if (!isCurrent_) co_return;
    // Testing isCurrent_ again after the fade would not do, since leaving and coming back
    // meanwhile makes it true once more. If visit_ was 4 here and is 5 afterwards, the new visit's
    // side is left alone.
    const int visit = visit_;
    co_await PelzoRoot::Instance->FadeOutAsync(1);
    if (visit == visit_) isUnder ? GoToUp() : GoToUnder(type);
    // Runs even if the visit is over, or the screen would stay dark.
    co_await PelzoRoot::Instance->FadeInAsync(1);
}

void NPhase3_GroundCommon::GoToUnder(eAnimalType type) {
    showOnly(BackGround, 1);
    if (type == Animal_Snake) {
        Common()->CameraSetting({0, 1.29f, 0}, 24.6f, 138.8f);
        show(UnderAnimal[1]);
    }
    if (type == Animal_Ant) {
        Common()->CameraSetting({0, 0, 0}, 7.73f, 1.1f);
        show(UnderAnimal[0]);
        for (int ant = 0; ant < GroundDownAnt.size(); ++ant) {
            // Of five ants, 0 to 2 would idle while 3 and 4 eat. The random starting points keep
            // them from moving in step.
            const bool eats = ant >= 3;
            if (eats) GroundDownAnt[ant]->setTrigger("eat");
            GroundDownAnt[ant]->playAt(eats ? "eat" : "idle", Random::value());
        }
    }
    isUnder = true;
}

void NPhase3_GroundCommon::GoToUp() {
    // GoToUnder shows its own animal without hiding the other, so both are hidden here; otherwise
    // the ants would still be on when the snake's turn comes.
    hide(UnderAnimal);
    showOnly(BackGround, 0);
    Common()->CameraSetting({0, 1.29f, 0}, 31.21f, 107.9f);
    GroundUpSnakePD[0]->play();
    isUnder = false;
}

Task<> NPhase3_GroundCommon::Deactivate() {
    isCurrent_ = false;  // first, because hiding the roots stops the timelines
    // Counted before the first wait, so that a fade already under way finds its visit over.
    ++visit_;
    co_await NPhase::Deactivate();
    hide(GroundUnderSnakePD);
    JCacheTransform::Reset(GroundUpSnake);
    GroundUpPlayModelTM->setLocalRotation(Quat::identity);
    Common()->ResetPopups(SubsceneType);
    showOnly(GroundUpSnake, 0);
    showOnly(BackGround, 0);
    showOnly(UnderAnimal, 0);
    collider->setEnabled(false);
}

// The mole

void NPhase2_GroundDown::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    Mole->stopped.add([this] {
        Common()->SetActivePopUp(Animal_Mole);
        showOnly(MoleObj, 1);
    });
    showOnly(MoleObj, 0);
}

Task<> NPhase2_GroundDown::Activate() {
    co_await NPhase::Activate();
    Common()->CameraSetting({0, 0, 0}, 0, -2.15f);
    Common()->InitZoom(60);
    PelzoMovieManager::Instance->setAddress(Movie, "Pelzo05_movie2.mp4");
}

Task<> NPhase2_GroundDown::Deactivate() {
    co_await NPhase::Deactivate();
    // Has to follow the base call: if leaving stops the timeline, its hook shows the second mole
    // and the pop-up, and these two lines take them back.
    showOnly(MoleObj, 0);
    Common()->ResetPopups(SubsceneType);
}

}  // namespace vq::app::e132001033

/*
 * Turns a steady gaze on the field into an arrow shot, works out which fruit it struck, and runs
 * the captions, popups and rig turn around it. Gaze hits reach the aim controller, which counts
 * down and raises requests in m_nArrowState and nNarationState. The game's update reads them:
 * stepArrow carries a shot from 1 through 3 back to 0, and narrate plays the narration asked for
 * and writes the next. A first look at the target after the opening asks for narration 4, whose
 * end sets m_bTargettingStart and so allows the countdown.
 */
#include "lessons/e16/e161001015/archery.h"

#include "common/vr/menu_manager.h"
#include "common/vr/player_controller.h"

namespace vq::app::e161001015 {

namespace {

constexpr const char* targetArea = "e161001015_TargetArea";
constexpr float steadyReach = 0.3f;  // how far the aim may wander and still rest
constexpr float steadySeconds = 5;

// The field's geometry, in world units.
const Vec3 rigPivot{0.2299207f, 0.78f, 4.53f};
constexpr float tipHeight = -0.737f;          // where a stuck arrow's tip meets the fruits
constexpr float groundPointHeight = -1.156f;  // P, on the ground below the gaze
constexpr float fruitPointHeight = -0.966f;   // Q, above P at the fruits' middle
// Each is the side opposite the wanted angle in a right triangle whose hypotenuse is the distance
// from the tip, so asin needs that distance to be no smaller.
constexpr float bendWithQ = 0.13200003f, bendWithP = 0.40900004f;
const Vec3 watermelonStuck[] = {{-0.42f, -0.716f, 3.986f}, {1.299f, -0.716f, 2.702f}};
const float secondReach = Vec3(0.255f, 0.435f, -1.6557f).length();
constexpr float arrowStandOff = 0.14f;  // the shot arrow stands this much before the aimed point

float degrees(float radians) { return radians * 57.29578f; }

// Hit names, in the order they are tried; each marks one fruit.
constexpr const char* fakeNames[] = {"FakeP1", "FakeP2", "FakeP3", "FakeP4"};

}  // namespace

// ----- the aim

void AimController_e161001015::setText(const String& text) { goAimText->get<Text>()->setText(text); }

// A negative fillAlpha leaves the fill's colour as it is; 0 makes it invisible and 1 opaque.
void AimController_e161001015::showReticle(bool onTarget, float fillAlpha) {
    goTargetAim->setActive(onTarget);
    goRedDot->setActive(!onTarget);
    if (fillAlpha >= 0) goAimFill->get<Graphic>()->color = Color(1, 1, 1, fillAlpha);
}

bool AimController_e161001015::fills(Ref<Node> target) {
    const Ref<Node> parent = target->parent();
    return parent && (parent->name() == "StartBtn" || parent->name() == "HomeBtn" || parent->name() == "ExitBtn");
}

void AimController_e161001015::hitsNothing() {
    showReticle(false, -1);
    setText("");
    aimSoundEffect->stop();
}

// Returns true only for a hit on a direct child of the target area. Other hits, a menu button's
// too, still update m_vecHitPosition and the depth of the aim canvas.
bool AimController_e161001015::takesHit(const RayHit& hit) {
    m_vecHitPosition = hit.point;
    if (const Ref<Camera> camera = Camera::main())
        aimCanvas->get<Canvas>()->planeDistance = distance(camera->node().position(), hit.point);
    aimCanvas->show();
    const Ref<Node> parent = hit.node->parent();
    if (!parent || parent->name() != targetArea) {
        showReticle(false, 1);
        setText("");
        aimSoundEffect->stop();
        return false;
    }
    showReticle(true, 0);
    // The button last looked at lets go, so that its dwell cannot end while the eyes are on the target.
    leave();
    // During narrations 2 and 3 a look leaves the flag set, so the first look after them still
    // asks for 4.
    if (nNarationState != 2 && nNarationState != 3 && m_bFirstTimeEnterTargetArea) {
        m_bFirstTimeEnterTargetArea = false;
        nNarationState = 4;
        aimSoundEffect->stop();
    }
    if (!m_bTargettingStart) {
        setText("");
        aimSoundEffect->stop();
    } else if (m_nArrowState == 0) {
        aimAtTarget(hit.point);
    }
    return true;
}

// The early return keeps m_vecOldHitPoint where the rest began, so wander adds up: four steps of
// 0.1 in one direction make 0.4, more than steadyReach, and the count restarts.
void AimController_e161001015::aimAtTarget(Vec3 point) {
    logInfo("==================>타겟영역 에임");
    if (distance(point, m_vecOldHitPoint) <= steadyReach) {
        m_fPassedAimDuration = Time::now() - m_fStartAimTime;
        // The cast drops the fraction: after 1.2 seconds 3.8 shows as 3, and the last second shows
        // 0.
        setText(std::to_string(int(steadySeconds - m_fPassedAimDuration)));
        if (m_fPassedAimDuration <= steadySeconds) return;
        setText("");
        FireArrow();
    } else {
        aimSoundEffect->stop();
        logInfo("==================> 위치 이동");
        setText("");
        m_fStartAimTime = Time::now();
        leave();
        aimSoundEffect->play();
    }
    m_vecOldHitPoint = point;
}

void AimController_e161001015::FireArrow() {
    leave();
    logInfo("==================> 발사");
    // narrate turns 20 into -1 without a voice; ResolveHit sets the next request once the arrow
    // sticks.
    nNarationState = 20;
    m_nArrowState = 1;
}

void AimController_e161001015::StartGame() {
    m_bPlaying = true;
    HUDCanvas->show();
    m_bFirstTimeEnterTargetArea = true;
    nNarationState = 2;
    m_bTargettingStart = false;
    if (matSkyBox) Environment::current()->sky = matSkyBox;
}

// The old game runs on until the wait is over. The rig's turn is left alone, so play restarts at
// the heading already reached.
Routine AimController_e161001015::ReInitialize() {
    co_await seconds(1);
    m_bFirstTimeEnterTargetArea = true;
    nNarationState = 2;
    m_bTargettingStart = false;
    gameControllerScrpt->Initialize();
}

// ----- the game

void GameController::start() {
    bCompareSoundSpokenOnce = false;
    m_bSoundStarted = false;
    m_goArrowOnTargetList.clear();
    aimController->m_bTargettingStart = false;
}

void GameController::Initialize() {
    for (const Ref<Node>& arrow : m_goArrowOnTargetList) arrow->destroy();
    m_goArrowOnTargetList.clear();
    bCompareSoundSpokenOnce = false;
    soundEffect[0]->stop();
    // Goes together with hiding the markers: if they stayed active, checkAllHit would announce the
    // full set again.
    bhitAll = false;
    for (const auto* markers : {&shotOrange, &shotOrientalMelon, &shotWaterMelon}) hide(*markers);
}

bool GameController::allMarked() const {
    for (const auto* markers : {&shotOrange, &shotOrientalMelon, &shotWaterMelon}) {
        for (const Ref<Node>& marker : *markers) {
            if (!marker->active()) return false;
        }
    }
    return true;
}

// Hides no other popup: checkAllHit hides the first two beforehand, and ResolveHit calls this only
// while none is up.
void GameController::showPopup(int popup) {
    m_bPopupShow = true;
    m_fTimePopupShow = Time::now();
    goHitPopup[popup]->show();
    goHitPopuptBack->show();
}

void GameController::update() {
    AimController_e161001015& aim = *aimController;
    // Runs before stepArrow, so the last fruit's mark is noticed one frame after ResolveHit shows
    // it.
    checkAllHit();
    const bool shown = m_goInContent->activeInHierarchy();
    if (shown && !m_bNaration2Set) {
        aim.nNarationState = 2;
        aim.m_bFirstTimeEnterTargetArea = true;
        m_bNaration2Set = true;
        soundEffect[0]->play();
    } else if (!shown && !m_goArrowOnTargetList.empty()) {
        Initialize();
    }
    if (shown && !soundEffect[0]->isPlaying()) soundEffect[0]->play();
    if (!shown && soundEffect[0]->isPlaying()) soundEffect[0]->stop();
    if (goMainCamera) {
        if (aim.m_bPlaying) turnRig();
        const Vec3 ahead = goMainCamera->position() + goMainCamera->forward() * 100;
        goBow->setPosition(goMainCamera->position());
        // With world up given, the bow follows the gaze but stays upright when the head leans.
        goBow->lookAt(ahead, Vec3::up);
        goFruitHitCountUI->lookAt(ahead, Vec3::up);
    }
    // stepArrow goes first so that a narration asked for by ResolveHit can start in the same
    // frame.
    stepArrow();
    narrate();
    if (m_bPopupShow && Time::now() > m_fTimePopupShow + 3) {
        hide(goHitPopup);
        goHitPopuptBack->hide();
        m_bPopupShow = false;
    }
}

void GameController::checkAllHit() {
    if (!allMarked() || soundEffect[5]->isPlaying() || bhitAll) return;
    soundEffect[5]->play();
    bhitAll = true;
    goHitPopup[0]->hide();
    goHitPopup[1]->hide();
    showPopup(2);
}

void GameController::turnRigBy(float angle) {
    goParentCamera->rotateAround(rigPivot, Vec3::up, angle);
    // The rig's controller holds the view's heading itself.
    if (const Ref<PlayerController> controller = goParentCamera->get<PlayerController>()) controller->x += angle;
}

// Turns the rig one degree each update while the head leans. Looking up 5 degrees reads as 355 and
// fails the pitch test; level to 45 down passes. m_fAmountCameraRotation counts opposite to the
// angle applied: at -90 the rig has turned by +90.
void GameController::turnRig() {
    const Vec3 head = goMainCamera->euler();  // each in [0, 360)
    logInfo(toText(head.x));
    if (head.x < 0 || head.x > 45) return;
    const Color grey(0.5f, 0.5f, 0.5f, 0.5f), white(1, 1, 1, 1);
    // A lean of -20 reads as 340 and falls here; a lean under 10 degrees either way does nothing.
    if (head.z > 270 && head.z < 350) {
        if (m_fAmountCameraRotation < 90) {
            turnRigBy(-1);
            m_fAmountCameraRotation += 1;
            goMoveGuide[0]->color = white, goMoveGuide[1]->color = white;
        } else {
            goMoveGuide[0]->color = white, goMoveGuide[1]->color = grey;
        }
    } else if (head.z > 10 && goMainCamera->localEuler().z < 90) {
        // A lean of -5 reads as 355 and passes head.z > 10 too; the test of the local roll keeps
        // it out of this branch.
        if (m_fAmountCameraRotation > -90) {
            turnRigBy(1);
            m_fAmountCameraRotation -= 1;
            goMoveGuide[0]->color = white, goMoveGuide[1]->color = white;
        } else {
            goMoveGuide[0]->color = grey, goMoveGuide[1]->color = white;
        }
    } else {
        return;
    }
    logInfo(toText(head.z) + ", " + toText(m_fAmountCameraRotation));
}

void GameController::stepArrow() {
    AimController_e161001015& aim = *aimController;
    // Times count from the shot, not the impact: the bow's arrow hides after 0.2 seconds, the hit
    // is resolved after 0.5 and the bow reloads after 5.
    const float since = Time::now() - m_fFiredTime;
    if (aim.m_nArrowState == 1) {
        aim.m_nArrowState = 2;
        m_fFiredTime = Time::now();
        animContrlBow->setTrigger("idleTrigger");
        const Vec3 camera = goMainCamera->position();
        goArrowOnTarget->setRotation(goMainCamera->rotation());
        goArrowOnTarget->setPosition(aim.m_vecHitPosition +
                                     (camera - aim.m_vecHitPosition).normalized() * arrowStandOff);
    } else if (aim.m_nArrowState == 2) {
        if (since > 0.5f)
            ResolveHit();
        else if (since > 0.2f)
            goArrow->hide();
    } else if (aim.m_nArrowState == 3 && since > 5) {
        goArrow->show();
        goArrowOnTarget->hide();
        aim.m_nArrowState = 0;
        // The gaze may have rested on one point all along; with the old start time the next arrow
        // would leave at once.
        aim.m_fStartAimTime = Time::now();
        animContrlBow->setTrigger("pullTrigger");
        soundEffect[3]->play();
    }
}

// Looks for a watermelon along the flight line, then slides a copy of the arrow until its tip is
// at fruit level. Unless a watermelon was struck, it bends the tip and casts a second ray from it
// for the fakeNames. An arrow marks one fruit at most.
void GameController::ResolveHit() {
    AimController_e161001015& aim = *aimController;
    aim.m_nArrowState = 3;
    const Vec3 forward = goArrowOnTarget->forward();
    int watermelon = -1;
    for (const RayHit& hit : Physics::raycastAll(Ray(goArrowOnTarget->position() - forward * 10, forward))) {
        const String& name = hit.node->name();
        // The first watermelon or pear in the returned order settles this pass; a pear leaves
        // watermelon at -1, so the second ray decides.
        if (!contains(name, "Watermelon") && !contains(name, "Pear")) continue;
        if (contains(name, "Watermelon1")) watermelon = 0;
        if (contains(name, "Watermelon2")) watermelon = 1;
        break;
    }
    if (watermelon >= 0) shotWaterMelon[watermelon]->show();

    const Ref<Node> arrow = m_goArrowOnTargetModel->clone(goArrowOnTarget->position(), goArrowOnTarget->rotation());
    arrow->show();
    const float y = goArrowOnTarget->position().y;
    arrow->setPosition(arrow->position() - arrow->forward() * (((y + 1.069f) / -0.654f + 1) * 0.9559f));
    const Ref<Node> tip = arrow->child(0)->child(0);
    logInfo(toText(tip->position().y));
    const Vec3 f = arrow->forward();
    // Slides the arrow along its own line until the tip is at tipHeight, so f.y must not be 0.
    // With the tip at -0.9 and f.y = -0.5 it goes back 0.163 / 0.5 = 0.326, which raises the tip
    // by 0.163.
    arrow->setPosition(arrow->position() - f * ((tipHeight - tip->position().y) / -f.y));

    const Vec3 tipAt = tip->position();
    const Node& camera = *goMainCamera;
    const Vec3 ground =
        camera.position() + camera.forward() * ((groundPointHeight - camera.position().y) / camera.forward().y);
    const Vec3 middle(ground.x, fruitPointHeight, ground.z);
    // With the tip 1.32 from Q and 1.366 from P, alpha is about 5.7 degrees and beta 17.4, a bend
    // of 11.7.
    const float alpha = std::asin(bendWithQ / distance(middle, tipAt));
    const float beta = std::asin(bendWithP / distance(ground, tipAt));

    bool fruit = watermelon >= 0;
    if (watermelon >= 0) {
        // Puts the point one unit ahead of the arrow on the fixed place, wherever the slide left
        // it.
        arrow->setPosition(watermelonStuck[watermelon] - arrow->forward());
        soundEffect[1]->play();
    } else {
        const float bend = degrees(beta) - degrees(alpha);
        // Set before the cast, because the ray follows the tip's own axis. It looks 3 degrees
        // beyond the bend; a hit sets the tip back to the bend, a miss keeps the 3.
        tip->setLocalEuler({0, 0, -(bend + 3)});
        tip->setLocalScale(tip->localScale() + Vec3(1, 0, 0));
        for (const RayHit& hit : Physics::raycastAll(Ray(tip->position(), -tip->right()), secondReach)) {
            const String& name = hit.node->name();
            // 0 and 1 are oranges, 2 and 3 oriental melons, 4 no match: FakeP3 gives 2 and shows
            // shotOrientalMelon[0].
            const int which = int(std::find_if(std::begin(fakeNames), std::end(fakeNames),
                                               [&](const char* fake) { return contains(name, fake); }) -
                                  std::begin(fakeNames));
            if (which == 4) continue;
            (which < 2 ? shotOrange[which] : shotOrientalMelon[which - 2])->show();
            soundEffect[1]->play();
            tip->setLocalEuler({0, 0, -bend});
            fruit = true;
            break;
        }
        if (!fruit) soundEffect[2]->play();
    }
    m_goArrowOnTargetList.add(arrow);
    goArrowOnTarget->setPosition(arrow->position());
    if (!m_bPopupShow) showPopup(fruit ? 0 : 1);
    if (bCompareSoundSpokenOnce) {
        aim.nNarationState = -1;
    } else {
        aim.nNarationState = 5;
        bCompareSoundSpokenOnce = true;
    }
}

void GameController::narrate() {
    AimController_e161001015& aim = *aimController;
    // The request of each narration, and the one that follows once its caption has had its time.
    struct Step {
        int request, voice, next;
    };
    // Request 2 plays voice 1 and passes to 3, which ends at -1; 1 leads through 15, 16 and 17.
    // The three voice lists need entries 0 to 7.
    static constexpr Step steps[] = {{1, 0, 15}, {2, 1, 3},   {3, 2, -1},  {4, 3, -1},
                                     {5, 4, -1}, {15, 5, 16}, {16, 6, 17}, {17, 7, -1}};
    const int request = aim.nNarationState;
    const Step* step =
        std::find_if(std::begin(steps), std::end(steps), [&](const Step& s) { return s.request == request; });
    // m_bSoundStarted stays set until the caption closes, so a voice starts once and not every
    // frame.
    if (step != std::end(steps) && !m_bSoundStarted) {
        if (request == 1) logInfo("=================nNarationState 1");
        voices[step->voice]->play();
        voice_cap[step->voice]->show();
        m_fCurSoundStartTime = Time::now();
        m_fCurSoundDuration = voiceDuration[step->voice];
        m_goCurCaption = voice_cap[step->voice];
        m_bSoundStarted = true;
        m_CaptionBack->show();
    } else if (request == 20) {
        aim.nNarationState = -1;
    } else if (request == 21 || request == 22) {
        soundEffect[request - 20]->play();
        aim.nNarationState = -1;
    }
    if (m_goCurCaption && m_goCurCaption->active() && aim.nNarationState >= 1 && aim.nNarationState <= 19 &&
        Time::now() > m_fCurSoundStartTime + m_fCurSoundDuration) {
        m_goCurCaption->hide();
        m_CaptionBack->hide();
        // The request held now decides what follows, even if another is being spoken: a 4 raised
        // while caption 1 is up gets no voice, yet still allows aiming when that caption closes.
        const int now = aim.nNarationState;
        const Step* ended =
            std::find_if(std::begin(steps), std::end(steps), [&](const Step& s) { return s.request == now; });
        aim.nNarationState = ended != std::end(steps) ? ended->next : -1;
        if (now == 4) aim.m_bTargettingStart = true;
        m_bSoundStarted = false;
    }
}

}  // namespace vq::app::e161001015

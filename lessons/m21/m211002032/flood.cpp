/*
 * Runs the flood lesson as a state machine: GameManager holds one state, calls its Stay each
 * frame, and swaps it through ChangeState. The first sight of the marker enters StateA2; after
 * that, states follow one another when a narration ends or a count is reached, or the pupil picks
 * an entry in NaviCommon. GameManager::isPlay is the shared lock: MoveStage refuses to move while
 * it is true, and a step clears it when its task is done. RainStep holds the touch handling common
 * to the three rain steps, which supply only their own effects and water levels. Sounds are
 * addressed by clip name, and many steps take a silent narration as their cue to go on.
 */
#include "lessons/m21/m211002032/flood.h"

#include "common/ar/runtime.h"
#include "common/return_rule.h"
#include "engine/render/display.h"
#include "frameworks/task_runner/common_assets.h"

namespace vq::app::m211002032 {

namespace {

Ref<ObjManager> objs() { return ObjManager::Inst(); }
Ref<SoundManager> sound() { return SoundManager::Inst(); }

// Valid only because ChangeState and update pass the GameManager itself as owner; any other
// component would make this cast undefined.
GameManager* managerOf(Component& owner) { return &static_cast<GameManager&>(owner); }

void lightArrows() { NaviCommon::Inst()->NaviOn(); }

/// Stops a system with its children and empties them.
void stopAndClear(const Ref<Particles>& system) {
    // Hidden children are included below, so an effect whose node is switched off at the moment is
    // emptied as well.
    if (!system) return;
    for (const Ref<Particles>& each : system->node().getAllInChildren<Particles>(Inactive::Include)) {
        each->stop();
        each->clear();
    }
}

void playWithChildren(const Ref<Particles>& system) {
    if (!system) return;
    for (const Ref<Particles>& each : system->node().getAllInChildren<Particles>(Inactive::Include)) each->play();
}

/// Stops emitting; particles already out live on.
void stopEmitting(const Ref<Particles>& system) {
    for (const Ref<Particles>& each : system->node().getAllInChildren<Particles>(Inactive::Include)) each->stop();
}

void setCloudColour(Color colour) {
    if (const Ref<Renderer> mesh = objs()->gCloudPiece->get<Renderer>()) mesh->material()->setColor(colour);
}

/// Raises a water body along its local up axis; true once it has passed its top, where it then stays.
bool rise(const Ref<Node>& water, float speed, float top, float dt) {
    // The move follows the local axis while the test reads the height in the parent, so the water
    // must not be tilted. At speed 0.02 and top 0.06 the climb takes about 3 s in an unscaled
    // parent. Landing exactly on top still returns false; the next call passes it and sets it
    // back.
    water->translate(Vec3(0, speed * dt, 0));
    if (water->localPosition().y <= top) return false;
    water->setLocalPosition(Vec3(0, top, 0));
    return true;
}

// The float divisor matters: with integers 50 / 255 would be 0, not 0.196.
Color bytes(int r, int g, int b) { return Color(r / 255.f, g / 255.f, b / 255.f, 1); }

const Color cloudDark = bytes(50, 50, 50);
const Color cloudLight = bytes(164, 164, 164);
const Color installedLook = bytes(120, 120, 120);

Ray touchRay(const Touch& touch) { return Camera::main()->screenRay(touch.position); }

// The node is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the pause.
Routine openAfterTheMenu(Ref<Node> menu) {
    co_await seconds(2);
    menu->hide();
    objs()->gARCamera->show();
}

Routine fallLater(Ref<Animator> animator, float delay) {
    co_await seconds(delay);
    // Checked after the pause, since the tree may be gone by then.
    if (animator) animator->setTrigger("tPlay");
}

Routine hideLater(Ref<Node> node, float delay) {
    co_await seconds(delay);
    if (node) node->hide();
}

}  // namespace

// ---- the game manager and the start of the lesson ----

void StateBase::Enter(Component& owner) { gm = managerOf(owner); }

void GameManager::wake() {
    Singleton<GameManager>::wake();
    // A second launch in the same run starts from the first bar entry.
    UIManager::nCurrentLocation = 0;
    // Static like the location above, so an earlier run's count of installed facilities would
    // otherwise carry over.
    UIManager::cnt = 0;
    // Both stay hidden until TrackingTarget sees the marker for the first time.
    objs()->gCamera->hide();
    objs()->gMap->hide();
}

void GameManager::start() {
    TopStage = 0;
    // Starts locked, so the navigation refuses every jump until a step reports its end.
    isPlay = true;
    isTest = false;
    Loading();
}

void GameManager::Loading() {
    objs()->Maker->show();
    objs()->Option->show();
}

// next must not be null. Exit runs before Enter, so a new state can show again what the old one
// hid. States are neither created nor deleted here, and one may be entered again later, so Enter
// has to reset whatever Stay changes.
void GameManager::ChangeState(State* next) {
    if (state) state->Exit(*this);
    state = next;
    state->Enter(*this);
}

void GameManager::update() {
    if (state) state->Stay(*this);
    if (Input::keyHeld(Key::Escape)) objs()->gAppQuit->show();
}

Ref<ObjManager> ObjManager::Inst() {
    static Ref<ObjManager> cached;
    // While nothing has been found, each call searches again; an early call therefore does not fix
    // an empty result.
    if (!cached) cached = findComponent<ObjManager>();
    return cached;
}

void TrackingTarget::start() {
    if (const Ref<ImageTarget> target = node().get<ImageTarget>())
        target->onStatusChanged.add({this, &TrackingTarget::OnTrackableStateChanged});
}

void TrackingTarget::onDisable() {
    if (const Ref<ImageTarget> target = node().get<ImageTarget>()) target->onStatusChanged.removeAll(this);
}

void TrackingTarget::OnTrackableStateChanged(TrackingStatus, TrackingStatus status) {
    if (status != TrackingStatus::Detected && status != TrackingStatus::Tracked &&
        status != TrackingStatus::ExtendedTracked)
        return;
    // Only the first sight starts the lesson; it goes on without the marker afterwards.
    const Ref<GameManager> gm = GameManager::Inst();
    if (gm->state) return;
    objs()->gCamera->show();
    objs()->gMap->show();
    // The steps aim their touch rays through Camera::main(), so the MainCamera tag has to pass to
    // gCamera. The AR camera gives it up first, so the two do not hold it together.
    objs()->gARCamera->setTag("Untagged");
    objs()->gCamera->setTag("MainCamera");
    gm->ChangeState(StateA2::inst());
}

void MenuCtrl::start() { run(openAfterTheMenu(Ref<Node>(&node()))); }

// ---- the rain steps ----

void RainStep::Enter(Component& owner) {
    gm = managerOf(owner);
    // Two flags share a name: gm->isPlay is true while the step is busy and locks the navigation,
    // whereas the step's own isPlay becomes true when it is over.
    gm->isPlay = true;
    isPlay = isEnd = isHold = isSound = false;
    startTime = 0;
    objs()->gCloud->show();
    objs()->gHandTouch->show();
    enterScene();
    sound()->Play(rain().narration, false, 1);
}

// A touch that begins on tCloud notes the time, resting there starts the rain, moving drags the
// cloud, and lifting the finger stops the rain. The water rises only while isHold is set, so the
// pupil may need several presses; the level reached is kept between them.
void RainStep::Stay(Component&) {
    if (isPlay) return;
    if (Input::touchCount() > 0) {
        const Touch touch = Input::touch(0);
        const Ray ray = touchRay(touch);
        switch (touch.phase) {
            case TouchPhase::Began:
                if (const RayHit hit = Physics::raycast(ray, 100)) {
                    objs()->gHandTouch->hide();
                    if (hit.node->name() == "tCloud") startTime = Time::now();
                }
                break;
            case TouchPhase::Moved:
                // Dragging tests only the TransparentFX layer, so the finger may slide off the
                // cloud itself. Just the x of the hit is used, which keeps the cloud on one line;
                // it is a world value set as a local one, so the parent must be neither shifted
                // nor scaled.
                if (isHold) {
                    if (const RayHit hit = Physics::raycast(ray, 100, LayerMask::named("TransparentFX")))
                        objs()->gCloud->setLocalPosition(Vec3(hit.point.x, 0, 0));
                }
                break;
            case TouchPhase::Stationary:
                if (const RayHit hit = Physics::raycast(ray, 100)) {
                    // A press at 10.00 s does nothing at 10.04 s and starts the rain at 10.06 s.
                    // Testing isHold keeps the looping sounds from being restarted on every still
                    // frame.
                    if (hit.node->name() == "tCloud" && !isHold && Time::now() - startTime > 0.05f) startRain();
                }
                break;
            // Runs even if the rain had not started, which brings back the hand hint that the
            // touch had hidden.
            case TouchPhase::Ended: stopRain(); break;
            case TouchPhase::Cancelled: break;
        }
    }
    if (isHold && !isEnd) riseWater(Time::delta());
    if (isSound) hideCaption();
    // A full river is not enough; the closing narration must be silent too. endEffects has to stop
    // the rain itself, because from the next frame on Stay returns at once and no longer notices
    // the finger being lifted.
    if (isEnd && !sound()->isPlay(rain().endNarration)) {
        isPlay = true;
        gm->isPlay = false;
        lightArrows();
        endEffects();
    }
}

void RainStep::startRain() {
    isHold = true;
    sound()->Play("BGM_Sin1_Rain01", true, rain().volume);
    sound()->Play("EF_Sin1_Thunder", true, rain().volume);
    objs()->gCloudRange->show();
    setCloudColour(cloudDark);
    playWithChildren(objs()->psRain);
    // Must come before isSound is set: StateC3::startEffects reads it to show its caption on the
    // first rain only.
    startEffects();
    if (!isSound) {
        isSound = true;
        firstRain();
    }
}

void RainStep::stopRain() {
    isHold = false;
    stopRainAtEnd();
    stopEffects();
    // Once the water stands at its top it rises no more, and the hint to press the cloud stays away.
    if (!isEnd) objs()->gHandTouch->show();
}

// Shared by a lifted finger and the end of the step. It leaves the hand hint alone, since only
// stopRain knows whether the pupil should press again.
void RainStep::stopRainAtEnd() {
    sound()->Stop("BGM_Sin1_Rain01");
    sound()->Stop("EF_Sin1_Thunder");
    objs()->gCloudRange->hide();
    setCloudColour(cloudLight);
    stopAndClear(objs()->psRain);
}

void StateA3::enterScene() {
    // MoveStage opens entries up to TopStage, and a step passes the index after its own: this is
    // entry 0, so it passes 1. StateA5, StateB3, StateB4 and StateC2 follow the same count with 2
    // to 5.
    gm->raiseTopStage(1);
    objs()->aRiver->setLocalPosition(Vec3());
}
void StateA3::startEffects() { objs()->aFog->show(); }
void StateA3::firstRain() {
    // The opening narration is cut off, or the two voices would overlap when the pupil presses
    // early.
    sound()->Stop("EF_Sin1_Narrtion_M02");
    sound()->Play("EF_Sin1_Narrtion_M03", false, 1);
    objs()->AP1->show();
}
void StateA3::stopEffects() {
    objs()->aFog->hide();
    stopAndClear(objs()->psWaterDown10);
    stopAndClear(objs()->psWaterDown11);
}
void StateA3::riseWater(float dt) {
    // The same 0.06 is set in StateA5::Enter; change both together or the river jumps between the
    // steps.
    if (rise(objs()->aRiver, 0.02f, 0.06f, dt)) isEnd = true;
}
void StateA3::hideCaption() {
    if (!sound()->isPlay("EF_Sin1_Narrtion_M03")) objs()->AP1->hide();
}
void StateA3::endEffects() {
    stopRainAtEnd();
    stopAndClear(objs()->psWaterDown10);
    stopAndClear(objs()->psWaterDown11);
}
void StateA3::Exit(Component&) {
    objs()->gCloud->hide();
    objs()->aFog->hide();
    objs()->gHandTouch->hide();
}

void StateB3::enterScene() {
    gm->raiseTopStage(3);
    TIME = 0;
    river = RIVER::A;
    // All three bodies return to the bottom, because a replay finds them where the last visit left
    // them.
    for (const Ref<Node>& water : {objs()->bRiver, objs()->bRiver2, objs()->bRiver3}) {
        water->show();
        water->setLocalPosition(Vec3());
    }
}
void StateB3::startEffects() {
    objs()->bFog->show();
    objs()->gWaterRollDown->show();
    objs()->bFlowBack->show();
}
void StateB3::firstRain() {
    sound()->Stop("EF_Sin2_Narrtion_M02");
    sound()->Play("EF_Sin2_Narrtion_M03", false, 1);
    objs()->AP2->show();
}
void StateB3::stopEffects() {
    objs()->bFog->hide();
    objs()->gWaterRollDown->hide();
}
// The first river climbs alone to 0.17, about 10 s of rain at 0.017. Then the other two rise
// together: bRiver2 is full after about 2.5 s and is held there, while bRiver3 needs about 5 s and
// alone decides the end. StateB4::Enter repeats the three tops.
void StateB3::riseWater(float dt) {
    if (river == RIVER::A) {
        if (rise(objs()->bRiver, 0.017f, 0.17f, dt)) {
            river = RIVER::B;
            objs()->bRiverFlow->show();
            sound()->Play("EF_Sin1_Wflow", false, 0.1f);
        }
    } else if (river == RIVER::B) {
        rise(objs()->bRiver2, 0.0448f, 0.112f, dt);
        if (rise(objs()->bRiver3, 0.0084f, 0.042f, dt)) {
            isEnd = true;
            river = RIVER::C;
        }
    }
}
void StateB3::hideCaption() {
    if (!sound()->isPlay("EF_Sin2_Narrtion_M03")) objs()->AP2->hide();
}
void StateB3::endEffects() {
    stopRainAtEnd();
    objs()->bFog->hide();
    objs()->gWaterRollDown->hide();
    objs()->bRiverFlow->hide();
}
// bFlowBack is left showing on purpose of the next entry: StateB4 shows it as well and hides it in
// its own Exit.
void StateB3::Exit(Component&) {
    objs()->gCloudRange->hide();
    setCloudColour(cloudLight);
    for (const Ref<Node>& each : {objs()->gCloud, objs()->bFog, objs()->gHandTouch, objs()->gWaterRollDown})
        each->hide();
}

// Raises no stage: StateC2, which leads here, has already passed 5, the entry of StateC4.
void StateC3::enterScene() { objs()->bRiver->setLocalPosition(Vec3()); }
void StateC3::startEffects() {
    objs()->gWaterRollDown->hide();
    if (!isSound) objs()->AP3->show();
}
void StateC3::stopEffects() {
    objs()->gWaterRollDown->hide();
    stopAndClear(objs()->psWaterDown10);
    stopAndClear(objs()->psWaterDown11);
}
// About 6 s of rain to 0.12, lower than the 0.17 of StateB3. The closing narration starts in the
// same call that sets isEnd, so RainStep::Stay finds it playing and does not finish early.
void StateC3::riseWater(float dt) {
    if (!rise(objs()->bRiver, 0.02f, 0.12f, dt)) return;
    isEnd = true;
    sound()->Stop("EF_Sin3_Narrtion_M05");
    sound()->Play("EF_Sin3_Narrtion_M06", false, 1);
}
void StateC3::endEffects() {
    objs()->AP3->hide();
    stopRainAtEnd();
    stopAndClear(objs()->psWaterDown10);
    stopAndClear(objs()->psWaterDown11);
    objs()->gWaterRollDown->hide();
}
void StateC3::Exit(Component&) {
    objs()->gCloudRange->hide();
    setCloudColour(cloudLight);
    objs()->gCloud->hide();
    objs()->psWaterDown10->node().hide();
    objs()->psWaterDown11->node().hide();
    objs()->gHandTouch->hide();
}

// ---- the land, the felling and the city ----

void StateA2::Enter(Component& owner) {
    const Ref<ObjManager> o = objs();
    o->Maker->hide();
    gm = managerOf(owner);
    isPlay = false;
    now = PD::Ground;
    o->gCloud->hide();
    // The land starts almost flat and the tree group hidden half a unit below it; Stay raises
    // first one, then the other.
    o->gMap->setLocalScale(Vec3(1, 0.1f, 1));
    o->aRiver->setLocalPosition(Vec3());
    o->aTree = o->preTreePoint->clone(o->aOther);
    o->aTree->setLocalPosition(Vec3(0, -0.5f, 0));
    o->aTree->setLocalScale(Vec3(1, 1, 1));
    o->aTree->hide();
    o->aOther->show();
    sound()->Play("EF_Sin_Nourish", false, 1);
    sound()->Play("EF_Sin1_Narrtion_M01", false, 1);
}

void StateA2::Stay(Component&) {
    const Ref<ObjManager> o = objs();
    o->Maker->hide();
    // The narration alone decides when to move on, whether or not the land has finished growing.
    // There is no return here, so the animation below still runs once in that frame.
    if (!sound()->isPlay("EF_Sin1_Narrtion_M01")) gm->ChangeState(StateA3::inst());
    if (isPlay) return;
    const Ref<DataManager> data = DataManager::Inst();
    const float dt = Time::delta();
    // Ground, tree and dust follow in turn, and each moving part is set exactly on its target
    // before the next begins, so the frame rate leaves no offset. land_scare is the speed of both
    // the land's scale and the tree's climb.
    switch (now) {
        case PD::Ground: {
            Vec3 scale = o->gMap->localScale();
            scale.y += data->land_scare * dt;
            if (scale.y > data->land_height) {
                scale = Vec3(1, data->land_height, 1);
                o->aTree->show();
                now = PD::Tree;
            }
            o->gMap->setLocalScale(scale);
            break;
        }
        case PD::Tree:
            o->aTree->translate(Vec3(0, data->land_scare * dt, 0));
            if (o->aTree->localPosition().y > 0) {
                o->aTree->setLocalPosition(Vec3());
                now = PD::Dust;
            }
            break;
        case PD::Dust:
            o->aEffDust->clear();
            o->aEffDust->play();
            isPlay = true;
            break;
    }
}

void StateA5::Enter(Component& owner) {
    gm = managerOf(owner);
    gm->isPlay = true;
    gm->raiseTopStage(2);
    startTime = 0;
    cnt = 0;
    isHold = isEnd = false;
    objs()->sprElectricSaw->show();
    // The level at which StateA3 ends, set here because the pupil can also jump straight to this
    // step.
    objs()->aRiver->setLocalPosition(Vec3(0, 0.06f, 0));
    objs()->gFellingCollider->show();
    sound()->Play("EF_Sin1_Narrtion_M05", false, 1);
    objs()->aOther->show();
}

void StateA5::Stay(Component&) {
    if (Input::touchCount() > 0) {
        const Touch touch = Input::touch(0);
        const Ray ray = touchRay(touch);
        // Two layers are tested: this one tells where the saw may go, while the tree layer, tested
        // only during a held move, finds what it cuts.
        const RayHit area = Physics::raycast(ray, 100, LayerMaskFelling);
        switch (touch.phase) {
            case TouchPhase::Began:
                if (area) startTime = Time::now();
                break;
            case TouchPhase::Stationary:
                if (area && !isHold && Time::now() - startTime > 0.05f) {
                    isHold = true;
                    objs()->sprElectricSaw->setLocalPosition(area.point);
                }
                break;
            case TouchPhase::Moved:
                if (area && isHold) objs()->sprElectricSaw->setLocalPosition(area.point);
                if (isHold) {
                    if (const RayHit tree = Physics::raycast(ray, 100, LayerMaskTree)) {
                        const Ref<CreateCheck> check = tree.node->get<CreateCheck>();
                        if (check && !check->isCreate) fell(tree.node);
                    }
                }
                break;
            case TouchPhase::Ended: isHold = false; break;
            case TouchPhase::Cancelled: break;
        }
    }
    // isEnd makes this happen once, though cnt stays at 10 or more. Felling goes on working
    // afterwards, as the touch code above does not look at isEnd.
    if (cnt >= 10 && !isEnd) {
        isEnd = true;
        gm->isPlay = false;
        lightArrows();
    }
}

void StateA5::fell(Ref<Node> tree) {
    // Set before anything else, so a tree under the finger for many frames is felled and counted
    // once. The caller has checked that the component exists.
    tree->get<CreateCheck>()->isCreate = true;
    if (!sound()->isPlay("EF_Sin1_Fell")) sound()->Play("EF_Sin1_Fell", false, 0.25f);
    const Ref<Animator> animator = tree->get<Animator>();
    gm->run(fallLater(animator, Random::range(0.1f, 2.f)));
    if (animator) animator->setTrigger("tPlay");
    // Run on the manager, so the tree still disappears if the pupil leaves this step within the 3
    // s.
    gm->run(hideLater(tree, 3));
    // Both children are fetched before either is moved: once the effect leaves, the stump would be
    // child 0. They go to the tree's parent because hiding the tree would hide them too. A tree
    // therefore needs at least these two children.
    const Ref<Node> effect = tree->child(0);
    const Ref<Node> stump = tree->child(1);
    effect->setParent(tree->parent());
    stump->setParent(tree->parent());
    if (const Ref<Particles> dust = effect->get<Particles>()) dust->play();
    stump->show();
    ++cnt;
}

void StateA5::Exit(Component&) {
    objs()->aOther->hide();
    objs()->aTree->hide();
    objs()->sprElectricSaw->hide();
}

void StateB2::Enter(Component& owner) {
    gm = managerOf(owner);
    isPlay = isBuild = false;
    objs()->bOther->show();
    for (const Ref<Particles>& build : objs()->psBuilds) {
        build->clear();
        build->play();
    }
    for (const Ref<Node>& crane : objs()->psCrains) crane->show();
    sound()->Play("EF_Sin2_Build", false, 0.5f);
    sound()->Play("EF_Sin2_Narrtion_M01", false, 1);
    // At 0.05 per second the climb back to 0 in Stay takes about 6 s.
    objs()->bCity->setLocalPosition(Vec3(0, -0.3f, 0));
}

// Waits for two things in order: the city standing at its full height, then the narration being
// over. If the voice ends first, both are settled in the frame the city arrives, and StateB3
// follows at once.
void StateB2::Stay(Component&) {
    if (isPlay) return;
    if (!isBuild) {
        const Ref<Node> city = objs()->bCity;
        city->translate(Vec3(0, 0.05f * Time::delta(), 0));
        if (city->localPosition().y <= 0) return;
        city->setLocalPosition(Vec3());
        for (const Ref<Particles>& build : objs()->psBuilds) stopEmitting(build);
        for (const Ref<Node>& crane : objs()->psCrains) crane->hide();
        objs()->psDustB2->play();
        isBuild = true;
    }
    if (!sound()->isPlay("EF_Sin2_Narrtion_M01")) {
        isPlay = true;
        gm->ChangeState(StateB3::inst());
    }
}

void StateB4::Enter(Component& owner) {
    gm = managerOf(owner);
    gm->isPlay = true;
    gm->raiseTopStage(4);
    isPlay = false;
    sound()->Play("EF_Sin2_Narrtion_M04", false, 1);
    const Ref<ObjManager> o = objs();
    o->bRiver->show();
    o->bRiver2->show();
    o->bRiver3->show();
    // The tops reached in StateB3, set again so that the flood is complete even when this step is
    // opened directly.
    o->bRiver->setLocalPosition(Vec3(0, 0.17f, 0));
    o->bRiver2->setLocalPosition(Vec3(0, 0.112f, 0));
    o->bRiver3->setLocalPosition(Vec3(0, 0.042f, 0));
    o->bFlowBack->show();
}

void StateB4::Stay(Component&) {
    if (isPlay || sound()->isPlay("EF_Sin2_Narrtion_M04")) return;
    isPlay = true;
    gm->isPlay = false;
    lightArrows();
}

void StateB4::Exit(Component&) {
    const Ref<ObjManager> o = objs();
    o->bFlowBack->hide();
    o->bRiver2->hide();
    o->bRiver3->hide();
    o->bRiverFlow->hide();
    // The flood has to be gone before the facilities are built.
    o->bRiver->setLocalPosition(Vec3());
}

// ---- the facilities and the report ----

void StateC2::Enter(Component& owner) {
    gm = managerOf(owner);
    gm->isPlay = true;
    gm->raiseTopStage(5);
    isPlay = false;
    objs()->fixUI->show();
    objs()->bRiver->setLocalPosition(Vec3());
    sound()->Play("EF_Sin2_Narrtion_M05", false, 1);
    // Moves the view sideways while the facilities panel is open; Exit sets x back to 0.35 and
    // changes nothing else.
    objs()->gCamera->setLocalPosition(Vec3(0.8f, 2.2f, -2.3f));
}

void StateC2::Exit(Component&) {
    objs()->fixUI->hide();
    // The popup of the last facility is still open when the lesson moves on.
    for (const Ref<Node>& popup : objs()->popupUIs) popup->hide();
    objs()->gCamera->setLocalPosition(Vec3(0.35f, 2.2f, -2.3f));
}

// Sets the lock but has no end of its own here: PageOver or PageTransition clears it after the
// last page.
void StateC4::Enter(Component& owner) {
    gm = managerOf(owner);
    gm->isPlay = true;
    isPlay = isEnd = isSound = false;
    objs()->gCloud->hide();
    objs()->bRiver->setLocalPosition(Vec3());
    sound()->Play("EF_Sin3_Narrtion_M07", false, 1);
    // After an earlier reading the holder and its page were hidden by the last page: show them again.
    objs()->cFloodPageCast->show();
    objs()->cFloodPage->show();
}

void UIManager::wake() {
    Singleton<UIManager>::wake();
    nCurrentLocation = 0;
    cnt = 0;
}

void UIManager::Install(int idx) {
    if (idx < 0 || idx >= objs()->gInstalls.size()) return;
    // A visible facility counts as installed, so pressing it twice neither replays it nor raises
    // cnt.
    if (objs()->gInstalls[idx]->active()) return;
    run(installation(idx));
}

// idx also selects from the two three-entry tables below, so gInstalls must not hold more than
// three. The facility is shown before the first pause, which makes Install refuse a second press
// during it.
Routine UIManager::installation(int idx) {
    const Ref<ObjManager> o = objs();
    o->gInstalls[idx]->show();
    o->imgInstalls[idx]->color = installedLook;
    for (const char* name :
         {"EF_Sin2_Narrtion_M05", "EF_Sin3_Narrtion_M02", "EF_Sin3_Narrtion_M03", "EF_Sin3_Narrtion_M04"})
        sound()->Stop(name);
    co_await seconds(0.25f);
    sound()->Play("EF_KewardOpen", false, 1);
    o->popupUIs[idx]->show();
    co_await seconds(0.25f);
    static const char* const narrations[] = {"EF_Sin3_Narrtion_M02", "EF_Sin3_Narrtion_M03", "EF_Sin3_Narrtion_M04"};
    sound()->Play(narrations[idx], false, 1);
    // The first two facilities end here. The third waits for its own time: installed in the order
    // 2, 0, 1, the last is 1 and StateC3 follows after 16 s. cnt then returns to 0 for the next
    // visit.
    if (++cnt < 3) co_return;
    static const float waits[] = {17, 16, 13};
    co_await seconds(waits[idx]);
    GameManager::Inst()->ChangeState(StateC3::inst());
    cnt = 0;
}

// idx is the page the next press will show. With four pages and idx at 1, three presses show pages
// 1 to 3 and the fourth closes the report, shows ContentEnd and unlocks the navigation.
void FloodOver::PageOver() {
    const Ref<Image> image = node().get<Image>();
    if (idx >= paper.size()) {
        node().hide();
        sound()->Play("Exit", false, 1);
        objs()->cFloodPageCast->hide();
        objs()->ContentEnd->show();
        idx = 1;
        GameManager::Inst()->isPlay = false;
        return;
    }
    image->setSprite(paper[idx]);
    sound()->Play("EF_Sin2_Npaper", false, 1);
    ++idx;
}

void PresentationUI::onEnable() {
    beforeBtn->node().hide();
    afterBtn->node().show();
    pageNumber = 0;
    for (const Ref<Node>& page : presentationUI) page->hide();
    if (!presentationUI.empty()) presentationUI[0]->show();
}

void PresentationUI::PageTransition(bool Left) {
    sound()->Play("EF_Sin2_Npaper", false, 1);
    if (pageNumber >= 0 && pageNumber < presentationUI.size()) presentationUI[pageNumber]->hide();
    pageNumber += Left ? -1 : 1;
    // Going left from the first page stays on it; the page was just hidden above and is shown
    // again below. With three pages, going right from page 2 gives 3 and ends the presentation.
    pageNumber = std::max(pageNumber, 0);
    if (pageNumber >= presentationUI.size()) {
        node().hide();
        objs()->ContentEnd->show();
        GameManager::Inst()->isPlay = false;
        return;
    }
    presentationUI[pageNumber]->show();
    beforeBtn->node().setActive(pageNumber != 0);
    afterBtn->node().setActive(pageNumber < presentationUI.size());
}

// ---- the navigation ----

void NaviCommon::NaviOn() {
    // Unlocks the navigation, then stops every arrow and paints it white, since an animation cut
    // short may leave it in any colour. Only the arrow at TopStage moves afterwards, so after a
    // replayed early step it still points to the furthest entry reached.
    GameManager::Inst()->isPlay = false;
    for (const Ref<Node>& each : arrow) {
        if (const Ref<Animator> animator = each->get<Animator>()) animator->setEnabled(false);
        if (const Ref<Image> image = each->get<Image>()) image->color = Color(1, 1, 1, 1);
    }
    const int top = GameManager::Inst()->TopStage;
    if (top >= 0 && top < arrow.size()) {
        if (const Ref<Animator> animator = arrow[top]->get<Animator>()) animator->setEnabled(true);
    }
    // Kept so that MoveStage can cancel the sound if the pupil moves on within the second.
    cTemp = run(arrowSound());
}

Routine NaviCommon::arrowSound() {
    co_await seconds(1);
    if (!sound()->isPlay("Arrow")) sound()->Play("Arrow", false, 1);
}

void NaviCommon::MoveStage(int idx) {
    const Ref<GameManager> gm = GameManager::Inst();
    // Refuses while a step is busy; the next test refuses entries beyond TopStage.
    if (gm->isPlay) return;
    if (gm->TopStage >= idx && idx >= 0 && idx < arrow.size()) {
        if (const Ref<Image> image = arrow[idx]->get<Image>()) image->color = Color(1, 1, 1, 1);
        if (const Ref<Animator> animator = arrow[idx]->get<Animator>()) animator->setEnabled(false);
        NaviNext(idx);
        switch (idx) {
            case 0:
                // The state changes before the Set call in these cases: StateA5::Exit hides
                // aOther, for example, and SetA must show it afterwards.
                gm->ChangeState(StateA3::inst());
                SetA();
                break;
            case 1:
                gm->ChangeState(StateA5::inst());
                SetA();
                break;
            case 2:
                // The city is built only on the first visit, and StateB2 goes on to StateB3 by
                // itself. Later visits start with the rain and need SetB to restore the scene.
                if (!isB) {
                    isB = true;
                    gm->ChangeState(StateB2::inst());
                } else {
                    gm->ChangeState(StateB3::inst());
                    SetB();
                }
                break;
            case 3:
                gm->ChangeState(StateB4::inst());
                SetB();
                break;
            case 4:
                gm->ChangeState(StateC2::inst());
                SetB();
                break;
            case 5:
                gm->ChangeState(StateC4::inst());
                SetC();
                break;
        }
    }
    cTemp.stop();
}

void NaviCommon::NaviNext(int cnt) {
    if (cnt < 0 || cnt >= node().childCount()) return;
    if (const Ref<Image> image = node().child(cnt)->get<Image>()) image->setSprite(cnt == 0 ? navi1 : spAffter);
}

// Does more than change the look: Install reads the active state as installed, so passing false
// lets the pupil install all the facilities again.
void NaviCommon::facilities(bool installed) {
    const Ref<ObjManager> o = objs();
    for (const Ref<Node>& each : o->gInstalls) each->setActive(installed);
    for (const Ref<Image>& each : o->imgInstalls) each->color = installed ? installedLook : Color(1, 1, 1, 1);
}

void NaviCommon::SetA() {
    const Ref<ObjManager> o = objs();
    sound()->Stop("Exit");
    o->bOther->hide();
    o->aOther->show();
    // fell() takes the trees apart and hides them, so the group cannot be used twice; a fresh copy
    // takes its place.
    o->aTree->hide();
    o->aTree = o->preTreePoint->clone(o->aOther);
    o->aTree->setLocalPosition(Vec3());
    o->aTree->setLocalScale(Vec3(1, 1, 1));
    o->aTree->show();
    facilities(false);
    sound()->Stop("Arrow");
}

void NaviCommon::SetB() {
    const Ref<ObjManager> o = objs();
    sound()->Stop("Exit");
    o->bOther->show();
    o->aOther->hide();
    for (const char* name : {"EF_Sin3_Narrtion_M02", "EF_Sin3_Narrtion_M03", "EF_Sin3_Narrtion_M04"})
        sound()->Stop(name);
    facilities(false);
    o->bRiverFlow->hide();
    sound()->Stop("Arrow");
}

void NaviCommon::SetC() {
    const Ref<ObjManager> o = objs();
    o->bOther->show();
    o->aOther->hide();
    for (const char* name : {"EF_Sin3_Narrtion_M02", "EF_Sin3_Narrtion_M03", "EF_Sin3_Narrtion_M04"})
        sound()->Stop(name);
    // The report shows the town with its facilities in place, even though SetB may have removed
    // them on an earlier jump.
    facilities(true);
    o->bFlowBack->hide();
    o->bRiverFlow->hide();
    sound()->Stop("Arrow");
}

void UIManager::NaviMove(int idx) {
    // The bar has as many entries as the navigation has children: the location stays on one of them.
    const int entries = NaviCommon::Inst()->node().childCount();
    // The inner max covers an empty bar: clamp with an upper bound of -1 below the lower bound of
    // 0 is undefined.
    nCurrentLocation = std::clamp(nCurrentLocation + idx, 0, std::max(entries - 1, 0));
    NaviCommon::Inst()->NaviNext(nCurrentLocation);
}

// An idx outside the list leaves every heading hidden.
void UIManager::NaviTopMove(int idx) {
    const List<Ref<Image>>& tops = objs()->naviTop;
    for (const Ref<Image>& each : tops) each->node().hide();
    if (idx >= 0 && idx < tops.size()) tops[idx]->node().show();
}

void UIManager::MoveArrow(int step) {
    const Ref<GameManager> gm = GameManager::Inst();
    // Read before MoveStage, because the state it enters may set isPlay again and the answer would
    // be lost. The division pairs the entries: 0 and 1 give heading 0, 2 and 3 give 1, 4 and 5
    // give 2.
    const bool moves = !gm->isPlay && gm->TopStage >= step;
    NaviCommon::Inst()->MoveStage(step);
    if (moves) NaviTopMove(step / 2);
}

void UIManager::SetAppFinish() {
    if (wasLaunchedFromCatalogue()) {
        playExitTransition();
        switchOffArCamera();
    }
    leaveLesson();
}

// ---- sound, screenshot and scene effects ----

void SoundManager::wake() { Singleton<SoundManager>::wake(); }

void SoundManager::start() {
    SoundDic.clear();
    for (int i = 0; i < audioClips.size(); ++i) node().add<AudioSource>();
    // Sources that were already on the node or its children are collected too, so the list can be
    // longer than the clips; clips and sources are paired by index.
    const List<Ref<AudioSource>> sources = node().getAllInChildren<AudioSource>(Inactive::Include);
    for (int i = 0; i < audioClips.size() && i < sources.size(); ++i) {
        const String name = task_runner::clipName(*audioClips[i]);
        if (SoundDic.contains(name)) {
            logError("two clips are named {0}: the later clips stay unregistered", name);
            return;
        }
        sources[i]->setClip(audioClips[i]);
        sources[i]->playOnWake = false;
        SoundDic.set(name, sources[i]);
    }
}

// Starts the clip from the beginning even if it is playing. A name has a single source, so a sound
// cannot overlap itself this way. An unknown name does nothing.
void SoundManager::Play(const String& name, bool loop, float volume) {
    const Ref<AudioSource>* source = SoundDic.find(name);
    if (!source) return;
    (*source)->loop = loop;
    (*source)->volume = volume;
    (*source)->stop();
    (*source)->play();
}

void SoundManager::PlayOneShot(const String& name) {
    if (const Ref<AudioSource>* source = SoundDic.find(name)) (*source)->playOneShot((*source)->clip());
}

void SoundManager::Stop(const String& name) {
    if (const Ref<AudioSource>* source = SoundDic.find(name)) (*source)->stop();
}

// An unknown name counts as silent. A step that waits for a narration therefore goes on at once if
// its clip is missing or renamed, instead of hanging.
bool SoundManager::isPlay(const String& name) const {
    const Ref<AudioSource>* source = SoundDic.find(name);
    return source && (*source)->isPlaying();
}

void ScreenShot::start() {
    resWidth = Screen::width();
    resHeight = Screen::height();
    path = Storage::path("ScreenShot/");
    logInfo("{0}", path);
}

Routine ScreenShot::TakeScreenshot() { return task_runner::takeGalleryScreenshot(); }

void ScreenShot::shot() {
    const String directory = Storage::path("__ScreenShot/");
    if (!Files::directoryExists(directory)) Files::makeDirectory(directory);
    const std::string png = Display::screenshot().encodePng();
    // The file name is fixed, so the folder holds one capture at a time.
    Files::writeBytes(Paths::join(directory, "capture.png"), Bytes(png.begin(), png.end()));
}

void LOOK::update() {
    const Vec3 camera = Camera::main()->node().position();
    // Aims at the camera's x and z but at the node's own height, so it turns without tilting. The
    // height is a local value, which fits as long as the parent stands at height 0.
    node().lookAt(Vec3(camera.x, node().localPosition().y, camera.z));
}

void TextureScroll::update() {
    // The offset comes from the total time, not from adding up frames, so it does not depend on
    // the frame rate; unscaled time keeps it moving when the game time is slowed or stopped.
    const float t = static_cast<float>(Time::unscaledNow());
    if (renderer) renderer->material()->setTextureOffset(Vec2(t * speed * x, t * speed * y));
}

void TextureScroll2::update() {
    const float t = static_cast<float>(Time::unscaledNow());
    if (renderer) renderer->material()->setTextureOffset(Vec2(0, t * speed));
}

}  // namespace vq::app::m211002032

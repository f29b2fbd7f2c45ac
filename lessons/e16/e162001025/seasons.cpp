/*
 * Carries a chosen season and axis through three pages: the Earth about the Sun, an animation of
 * the Earth, and the day on the ground. The pages share season and axis through GameMain, so each
 * Init reads what an earlier page left there. The animation's end leads to the ground after a
 * wait, and there DayAndNightSkyBox moves the sun and calls back at noon and at sunset. PageGround
 * sets up the sky in Init before BtnStart plays it, and stops it when the page is disabled.
 */
#include "lessons/e16/e162001025/seasons.h"

#include "common/vr/menu_manager.h"
#include "frameworks/page_book/page_common.h"

namespace vq::app::e162001025 {

namespace {
constexpr float axisTurn = 3;       // seconds
constexpr float stillTime = 2;      // seconds the animation holds its first pose
constexpr float afterEarth = 2.5f;  // seconds from the animation's end to the ground
constexpr float startDelay = 0.5f;
constexpr float plainNoon = 52, summerNoon = 76, winterNoon = 29;  // degrees above the horizon
constexpr float sunsetShift = 23.5f;
}  // namespace

void PageAll::Init() {
    PageInfo::Init();
    needInit = true;
    GameMain::Instance()->SetStar(true, false);
    GameMain::Instance()->SetAngle(0);
    Earth::Instance()->Init();
    PageManager::Instance()->SetHomeBtn(false);
    // Also puts GameMain's axis back to tilted, so an upright choice from an earlier visit does
    // not reach the next pages.
    SetEarth(false);
}

// True means upright, at 0 degrees; false tilts to AXIS_Z. The turn takes axisTurn seconds, while
// the texts, buttons and shared flag change at once.
void PageAll::SetEarth(bool axis) {
    bAxis = axis;
    if (tEarth) tween::rotateLocalTo(tEarth, Quat::euler({0, 0, axis ? 0 : AXIS_Z}), axisTurn);
    for (const Ref<Node>& each : texts)
        if (each) each->setActive(!axis);
    if (goBtnEarthAngle) goBtnEarthAngle->setActive(!axis);
    if (goBtnEarthDefault) goBtnEarthDefault->setActive(axis);
    GameMain::Instance()->SetAxis(axis);
}

void PageAll::BtnSeason(int id) {
    logInfo("{0}", seasonName(id));
    Earth::Instance()->Set(id);
}

// An enabled collider on the Earth is the sign that it can be picked.
bool PageAll::earthRests() {
    const Ref<Collider> collider = Earth::Instance()->node().get<Collider>();
    return collider && collider->enabled();
}

void PageAll::BtnEarth() {
    if (earthRests()) Earth::Instance()->Select();
}

void PageAll::update() {
    if (!goBtnEarth) return;
    const Ref<vr::MainManager> menu = vr::MainManager::instance;
    const bool viewer = menu && menu->viewMode == vr::MainManager::ViewMode::VR_HMD;
    goBtnEarth->setActive(viewer && earthRests());
}

void AnimationController::Init(int, Callback<> complete) {
    onComplete = std::move(complete);
    index = 0;
    // Ends an earlier hold that is still waiting, which would otherwise start the clip again in
    // the middle of this run.
    stopAllRoutines();
    run(hold());
}

Routine AnimationController::hold() {
    animation->rewind();
    animation->play();
    co_await nextFrame();
    animation->reset();
    co_await seconds(stillTime);
    animation->rewind();
    animation->play();
}

// Each call takes the next clip of listSnd, in order; calls past the last one do nothing until
// Init sets index back to 0.
void AnimationController::PlaySound() {
    if (index >= listSnd.size()) return;
    snd->setClip(listSnd[index++]);
    snd->play();
}

void AnimationController::AnimationEnd() {
    if (onComplete) onComplete();
}

void PageEarth::Init() {
    PageInfo::Init();
    needInit = true;
    const Ref<GameMain> main = GameMain::Instance();
    main->SetStar(true, false);
    seasonEarth->Set(main->season);
    if (main->axis) seasonEarth->SetDefault();
    // With the axis upright, the spring animation serves whichever season was picked.
    seasonAniatmion->Set(main->axis ? SPRING : main->season);
    if (const Ref<Node> shown = seasonAniatmion->currentObject())
        if (const Ref<AnimationController> film = shown->get<AnimationController>())
            // A wait of the page's own, which ends with the page: a pupil who has gone home, or on to the ground
            // already, is not taken to the ground once it has passed.
            film->Init(0, [this] { Common::Run(*this, afterEarth, [this] { NextPage(); }); });
    main->SetAngle(main->season * 90 + 180);
}

void PageEarth::NextPage() {
    GameMain::Instance()->FadeInOut([] { PageManager::Instance()->SetPage(GROUND); });
}

// The range check also guards the table index. Summer's 887 minutes read as 14 hours 47, and an
// upright axis gives 721, or 12 hours 1, for every season.
int PageGround::dayLength(int season, bool upright) {
    static const int minutes[] = {731, 887, 729, 576};
    if (upright || season < SPRING || season > WINTER) return 721;
    return minutes[season];
}

void PageGround::resetToggle(Ref<Node> control) {
    if (!control) return;
    if (const Ref<Toggle> toggle = control->getInChildren<Toggle>(Inactive::Include)) toggle->setIsOnSilently(false);
}

void PageGround::Init() {
    PageInfo::Init();
    logInfo("initgorund");
    needInit = true;
    stopAllRoutines();
    const Ref<GameMain> main = GameMain::Instance();
    const bool upright = main->axis;
    main->SetStar(false, false);
    if (btnAll) resetToggle(&btnAll->node());
    if (btnMain) resetToggle(&btnMain->node());
    resetToggle(btnStarImg);

    seasonType = main->season;
    title->node().show();
    title->Set(seasonType);
    if (upright) {
        title->SetDefault();
        // From here on an upright axis counts as spring for the scene, the neighbouring seasons
        // and the angle, while GameMain keeps the pupil's season.
        seasonType = SPRING;
    }
    season->Set(seasonType);
    // The light belongs to the season's current object, so season must be set first.
    const Ref<Light> sun = season->currentObject()->getInChildren<Light>(Inactive::Include);
    dayAndNight->m_spring_Directional_Light = sun;
    if (sun) sun->intensity = 0;
    sndSeason->node().hide();
    if (btnAll) btnAll->Set(seasonType);
    if (btnMain) btnMain->Set(seasonType);
    // Adding 3 rather than taking 1 keeps the index from going negative: season 0 gets 3 before it
    // and 1 after it.
    btnPrev->Set((seasonType + 3) % 4);
    btnNext->Set((seasonType + 1) % 4);
    main->SetAngle(seasonType * 90.0f);
    if (goUI) goUI->hide();

    // The sun's path: higher at noon in summer, lower in winter, rising and setting further round in summer.
    float noonHeight = plainNoon, shift = 0;
    if (!upright && seasonType == WINTER) noonHeight = winterNoon, shift = sunsetShift;
    if (!upright && seasonType == SUMMER) noonHeight = summerNoon, shift = -sunsetShift;
    dayAndNight->m_Directional_Light_Spring_RotMiddle.x = noonHeight;
    dayAndNight->m_Directional_Light_Spring_RotInit.y = 90 - noonHeight;
    // Copied only after y has its new value, so that both hold the same start.
    dayAndNight->m_Directional_Light_Spring_RotStart = dayAndNight->m_Directional_Light_Spring_RotInit;
    // With RotEnd.x at 0, winter ends at 246.5, summer at 293.5 and the others at 270.
    dayAndNight->m_Directional_Light_Spring_RotEnd.y = 270 - shift - dayAndNight->m_Directional_Light_Spring_RotEnd.x;

    seasonAngle->node().hide();
    runTime = 0;
    dayAndNight->Init();
    SetTime();
    goPlay->hide();
    goStop->hide();
}

void PageGround::BtnStart() {
    title->node().hide();
    Common::Run(*this, startDelay, [this] {
        BtnPlay();
        dayAndNight->Play([this] { noon(); }, [this] { sunset(); });
    });
}

// The sun waits here until BtnPlay resumes it, which hides the height and narration shown below.
void PageGround::noon() {
    BtnStop();
    Common::Run(*this, startDelay, [this] {
        sndSeason->node().show();
        seasonAngle->node().show();
        if (GameMain::Instance()->axis) {
            sndSeason->SetDefault();
            seasonAngle->SetDefault();
        } else {
            sndSeason->Set(seasonType);
            seasonAngle->Set(seasonType);
        }
        if (const Ref<Node> voice = sndSeason->currentObject())
            if (const Ref<AudioSource> source = voice->get<AudioSource>()) source->play();
    });
    runTime = dayAndNight->m_runTimeAim / 2;
    SetTime();  // the mover stopped in the frame that ended the morning, before the label could count it
}

void PageGround::sunset() {
    runTime = dayAndNight->m_runTimeAim;  // likewise the whole day, for the label only
    SetTime();
    // Cleared after the label is written, so that another run counts from the start of the day.
    runTime = 0;
    BtnStop();
}

void PageGround::BtnPlay() {
    seasonAngle->node().hide();
    dayAndNight->Resume();
    goPlay->hide();
    goStop->show();
    sndSeason->node().hide();
}

void PageGround::BtnStop() {
    dayAndNight->Stop();
    goPlay->show();
    goStop->hide();
}

void PageGround::MoveSeason(Ref<BtnSeason> to) {
    // Stored before the page is set, because Init reads the season from GameMain.
    GameMain::Instance()->season = to->seasonType;
    PageManager::Instance()->SetPage(GROUND);
}

// runTime is the part of the day already counted, added to the mover's own m_runTime. In spring,
// with m_runTime at 0 and runTime at half of m_runTimeAim, 731 gives 365 minutes, shown as 6 hours
// 5.
void PageGround::SetTime() {
    const int x = dayLength(seasonType, GameMain::Instance()->axis);
    const int m = int(x * (dayAndNight->m_runTime + runTime) / dayAndNight->m_runTimeAim);
    textTime->setText(formatText("낮의 길이 : {0}시간 {1}분", m / 60, m % 60));
}

void PageGround::update() {
    if (dayAndNight->testRoll) SetTime();
    if (!goMainCamera || !goParentCamera) return;
    const Vec3 look = goMainCamera->rotation().eulerAngles();
    if (look.x < 0 || look.x > 45) return;
    // Tilting the device sideways swings the view round the scene, a degree a frame, up to a quarter turn either way.
    if (look.z > 270 && look.z < 350) {
        if (m_fAmountCameraRotation < 90) {
            goParentCamera->rotateAround(swingPoint, Vec3::up, -1);
            m_fAmountCameraRotation += 1;
        }
    } else if (look.z > 10 && goMainCamera->localEuler().z < 90 && m_fAmountCameraRotation > -90) {
        goParentCamera->rotateAround(swingPoint, Vec3::up, 1);
        m_fAmountCameraRotation -= 1;
    }
}

void PageGround::onDisable() {
    // The sun stops with the page, whose noon and sunset steps it would call on a page left behind.
    if (dayAndNight) dayAndNight->Stop();
    // The counter and the camera parent's pose go back together, or the quarter-turn limits would
    // be measured from the wrong place. Position is reset too, since turning about swingPoint
    // moves the parent.
    m_fAmountCameraRotation = 0;
    if (goParentCamera) {
        goParentCamera->setLocalPosition({});
        goParentCamera->setLocalRotation({});
    }
}

}  // namespace vq::app::e162001025

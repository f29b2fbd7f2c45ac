/*
 * Moves the objects of a sky lesson: the star field, the black fade, the Earth, the season switch
 * and the sunlight. Calls such as `Earth::Set` and `DayAndNightSkyBox::Play` just store targets
 * and times, and the `update` methods do the moving from the time passed. `Earth::Select` joins
 * the parts: while the screen is black it hands the season to `GameMain` and the page to
 * `PageManager`.
 */
#include "frameworks/page_book/sky_seasons.h"

#include "frameworks/page_book/page_common.h"

namespace vq::app {

namespace {
constexpr float fadeTime = 1.5f;   // seconds each way
constexpr float groundTilt = -37;  // degrees: the pole's height seen from the pupil's latitude
constexpr float lineThickness = 3;
}  // namespace

String seasonName(int season) {
    static const char* const names[] = {"봄", "여름", "가을", "겨울"};
    return season >= 0 && season < 4 ? names[season] : "";
}

void GameMain::SetStar(bool active, bool isGround) {
    starField->setActive(active);
    // The tilt goes on the field and the daily turn of `SetAngle` on its child, so the sphere
    // turns about the tilted pole.
    starField->setLocalEuler({isGround ? groundTilt : 0, 0, 0});
    if (mainCamera) mainCamera->clear = active ? CameraClear::Color : CameraClear::Sky;
    // Whoever wants the lines of `matLine` has to switch them on after this call, not before it.
    ActiveLine(false);
}

void GameMain::ActiveLine(bool active) {
    bStarAll = active;
    if (matLine) matLine->setFloat("_Thickness", active ? lineThickness : 0);
    if (matCustomLine) matCustomLine->setFloat("_Thickness", active ? 0 : lineThickness);
}

void GameMain::SetAngle(float angle) {
    if (!starField->children().empty()) starField->children()[0]->setLocalEuler({0, angle + DEFAULT_ANGLE, 0});
}

void GameMain::FadeInOut(Callback<> onFadeComplete, Callback<> onComplete) {
    const Ref<Image> panel = blackPanel;
    tween::fade(panel, 1, fadeTime);
    // The callbacks and the panel are captured by value because they are used long after this call
    // has returned.
    Delay::Run(fadeTime, [panel, onFadeComplete, onComplete] {
        if (onFadeComplete) onFadeComplete();
        if (panel) tween::fade(panel, 0, fadeTime);
        Delay::Run(fadeTime, [onComplete] {
            if (onComplete) onComplete();
        });
    });
}

float Earth::angleOf(int season) {
    // The orbit runs towards smaller angles, so these values bring the seasons round in order.
    // `season` must be 0 to 3; `Set` checks this before it asks.
    static const float angles[] = {0, 270, 180, 90};
    return angles[season];
}

void Earth::wake() {
    boxCollider = node().get<Collider>();
    Init();
}

void Earth::Init() {
    fLock.reset();
    fRoate = 0;
    fRotateInterval = 360 / FULL_TIME;
}

void Earth::Set(int type) {
    if (type < SPRING || type > WINTER) {
        logWarning("No season {0}", type);
        return;
    }
    const float target = angleOf(type);
    fLock = target;
    // The angle shrinks as the Earth travels, so it must start at or above the target. From 0 to
    // winter at 90 it becomes 360, and the 270 degrees take 3 s at 90 a second. At the target
    // already, the speed is 0.
    if (fRoate < target) fRoate += 360;
    timer = ONE_TIME;
    seasonType = type;
    fRotateInterval = (fRoate - target) / ONE_TIME;
}

void Earth::update() {
    fRoate = std::fmod(fRoate - fRotateInterval * Time::delta(), 360.0f);
    if (fRoate < 0) fRoate += 360;
    // Off by default in each frame and on again below only at rest, which covers both the free
    // orbit and a travel.
    if (boxCollider) boxCollider->setEnabled(false);
    if (fLock) {
        if (timer > 0) timer -= Time::delta();
        if (timer <= 0) {
            if (boxCollider) boxCollider->setEnabled(true);
            // Once the timer has run out this happens in each frame, and undoes the step that the
            // speed has just taken.
            fRoate = *fLock;
        }
    }
    const float turn = fRoate * 3.1415927f / 180;
    // Angle 0 lies on the parent's z axis and 90 on its x axis; summer's 270 gives x = -300.
    node().setLocalPosition({DISTANCE * std::sin(turn), 0, DISTANCE * std::cos(turn)});
}

void Earth::Select() {
    logInfo("GO - {0}", seasonName(seasonType));
    // Copied now, so a `Set` during the fade does not change where it leads.
    const int season = seasonType, page = selectPage;
    GameMain::Instance()->FadeInOut([season, page] {
        GameMain::Instance()->season = season;
        PageManager::Instance()->SetPage(page);
    });
}

void BtnSeason::Set(int type) {
    seasonType = type;
    for (int i = 0; i < listSeason.size(); ++i)
        if (listSeason[i]) listSeason[i]->setActive(i == type);
    if (goDefault) goDefault->setActive(false);
}

void BtnSeason::SetDefault() {
    for (const Ref<Node>& each : listSeason)
        if (each) each->setActive(false);
    if (goDefault) goDefault->setActive(true);
}

Ref<Node> BtnSeason::currentObject() const {
    // `SetDefault` leaves `seasonType` as it was, so the neutral object has to be asked about
    // first.
    if (goDefault && goDefault->activeInHierarchy()) return goDefault;
    return listSeason.hasIndex(seasonType) ? listSeason[seasonType] : Ref<Node>();
}

void DayAndNightSkyBox::OnSetEndLightPoint() {
    m_runTime = 0;
    m_aimEnd = false;
    testRoll = false;
}

void DayAndNightSkyBox::Init() {
    OnSetEndLightPoint();
    if (!m_spring_Directional_Light) return;
    m_spring_Directional_Light->node().setLocalEuler(m_Directional_Light_Spring_RotInit);
    m_spring_Directional_Light->intensity = 0;
}

void DayAndNightSkyBox::Play(Callback<> middle, Callback<> end) {
    // The time and the half are not set back here: after a stop midway, `Init` or
    // `OnSetEndLightPoint` must come first to begin at sunrise.
    testRoll = true;
    onMiddle = std::move(middle);
    onEnd = std::move(end);
}

void DayAndNightSkyBox::update() {
    if (!testRoll || !m_spring_Directional_Light) return;
    const Ref<Light> light = m_spring_Directional_Light;
    if (dimsBelowHorizon) {
        // A light pointing upwards shines from below the horizon.
        const float target = light->node().forward().y > 0 ? 0 : 1;
        if (light->intensity != target) dimming_ = tween::field(light, "intensity", target, 0.5f);
    }
    m_runTime += Time::delta();
    // Runs from 0 to 1 within each half: with 30 s in all, 7.5 s gives 0.5.
    const float t = m_runTime / (m_runTimeAim / 2);
    const Vec3 from = m_aimEnd ? m_Directional_Light_Spring_RotMiddle : m_Directional_Light_Spring_RotStart;
    const Vec3 to = m_aimEnd ? m_Directional_Light_Spring_RotEnd : m_Directional_Light_Spring_RotMiddle;
    light->node().setLocalEuler(slerp(from, to, std::clamp(t, 0.0f, 1.0f)));
    if (t < 1) return;
    m_runTime = 0;
    if (!m_aimEnd) {
        m_aimEnd = true;
        if (onMiddle) onMiddle();
    } else {
        m_aimEnd = false;
        // Set before `onEnd` is called, so the callback finds the light stopped and back in its
        // first half.
        testRoll = false;
        if (onEnd) onEnd();
    }
}

}  // namespace vq::app

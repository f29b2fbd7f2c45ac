/*
 * Runs the lesson's three pages, from choosing a season on the orbit, through the Earth, to an
 * evening on the ground. The chosen season travels between pages in GameMain, and each page reads
 * it again in its Init. On the ground, Init resets the scene to day and schedules night(), which
 * brings up the stars and, once the narration ends, the controls. Their handlers then flip toggles
 * and pass the result to the shared StarManager.
 */
#include "lessons/e16/e161001019/night_sky.h"

namespace vq::app::e161001019 {

namespace {
constexpr float sunriseDelay = 0.5f;  // seconds from the page's showing to the sun's start
constexpr float duskSeconds = 1;

Ref<Toggle> toggleBelow(const Node& control) { return control.getInChildren<Toggle>(Inactive::Include); }

/// Flips the control's toggle and tells whether it is now on.
bool flip(const Node& control) {
    const Ref<Toggle> toggle = toggleBelow(control);
    toggle->setIsOnSilently(!toggle->isOn());
    return toggle->isOn();
}

bool isOn(const Node& control) { return toggleBelow(control)->isOn(); }

StarManager& stars() { return *StarManager::Instance(); }
}  // namespace

void PageAll::Init() {
    PageInfo::Init();
    needInit = true;
    GameMain::Instance()->SetStar(true, false);
    GameMain::Instance()->SetAngle(0);
    Earth::Instance()->Init();
    PageManager::Instance()->SetHomeBtn(false);
    stars().SetActiveStarImage(std::nullopt);
}

void PageAll::BtnSeason(int id) {
    logInfo("{0}", seasonName(id));
    Earth::Instance()->Set(id);
}

void PageEarth::Init() {
    PageInfo::Init();
    needInit = true;
    const Ref<GameMain> main = GameMain::Instance();
    main->SetStar(true, false);
    seasonEarth->Set(main->season);
    // Half a turn from the ground page's angle for the same season: summer (1) gives 270 here and
    // 90 there.
    main->SetAngle(main->season * 90.0f + 180);
}

void PageEarth::NextPage() {
    GameMain::Instance()->FadeInOut([] { PageManager::Instance()->SetPage(GROUND); });
}

// Follows seasonType, so Init must set that before asking for the light.
Ref<Light> PageGround::seasonLight() const { return listSeason[seasonType]->getInChildren<Light>(Inactive::Include); }

void PageGround::Init() {
    PageInfo::Init();
    needInit = true;
    // Drops waits left from an earlier showing, which could otherwise bring night into the new
    // day.
    stopAllRoutines();
    const Ref<GameMain> main = GameMain::Instance();
    main->SetStar(false, false);
    stars().SetActive(false);
    stars().Set(false);
    MainStar::Instance()->SetActive(false);
    for (const Ref<Node>& control : {Ref<Node>(&btnAll->node()), Ref<Node>(&btnMain->node()), btnStarImg})
        toggleBelow(*control)->setIsOnSilently(false);
    stars().SetActiveStarImage(std::nullopt);

    seasonType = main->season;
    showOnly(listSeason, seasonType);
    const Ref<Light> sun = seasonLight();
    dayAndNight->m_spring_Directional_Light = sun;
    // night() fades this light to 0, so a season shown again would start dark without this.
    sun->intensity = 1;
    title->Set(seasonType);
    btnAll->Set(seasonType);
    btnMain->Set(seasonType);
    // Adding 3 steps back one season without going negative: spring (0) gives winter (3).
    btnPrev->Set((seasonType + 3) % 4);
    btnNext->Set((seasonType + 1) % 4);
    main->SetAngle(seasonType * 90.0f);
    goUI->hide();
    scripting->node().hide();
    ScreenMatch::Instance()->Init();

    // The page's object comes on with its fade; its day has to start now, while the page is still clear.
    node().show();
    Common::Run(*this, sunriseDelay, [this] {
        dayAndNight->testRoll = true;
        // The first wait is taken off, so night falls m_runTimeAim seconds after Init: with 10,
        // 0.5 + 9.5.
        Common::Run(*this, dayAndNight->m_runTimeAim - sunriseDelay, [this] { night(); });
    });
}

void PageGround::night() {
    tween::field(seasonLight(), "intensity", 0.0f, duskSeconds);
    GameMain::Instance()->SetStar(true, true);
    stars().Init();
    stars().SetActive(seasonType);
    stars().SetAlways();
    MainStar::Instance()->SetActive(true);
    scripting->Play({strSeason[seasonType], strSee}, {listSndSeason[seasonType], sndSee}, [this] { goUI->show(); });
}

// Goes through GameMain because Init overwrites seasonType from there.
void PageGround::MoveSeason(Ref<BtnSeason> season) {
    GameMain::Instance()->season = season->seasonType;
    PageManager::Instance()->SetPage(GROUND);
}

void PageGround::BtnAll() {
    if (flip(btnAll->node())) {
        stars().SetActive(false);
        GameMain::Instance()->ActiveLine(true);
        return;
    }
    GameMain::Instance()->ActiveLine(false);
    // The season's constellations wake only when both line toggles are off; BtnMain keeps the same
    // rule.
    if (!isOn(btnMain->node())) stars().SetActive(seasonType);
}

void PageGround::BtnMain() {
    if (flip(btnMain->node())) {
        stars().SetActive(false);
        stars().SetSeason(seasonType);
    } else {
        stars().Set(false);
        if (!isOn(btnAll->node())) stars().SetActive(seasonType);
    }
    stars().SetAlways();
}

void PageGround::BtnStarImg() {
    const bool on = flip(*btnStarImg);
    logInfo("Call");
    stars().SetActiveStarImage(on ? std::optional<int>(seasonType) : std::nullopt);
}

}  // namespace vq::app::e161001019

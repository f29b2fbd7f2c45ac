/*
 * Checks the Earth's travel, the black fade, the star field, the sunlight and the season switch in
 * a scene built afresh for each test. The tests call the public methods, let the driver pass time
 * and read angles, colours and counters. The waits are set around the durations in the code, 3 s
 * for a travel, 1.5 s for each way of a fade and 15 s for half a day, so changing one of those
 * means changing the waits too.
 */
#include <gtest/gtest.h>

#include "frameworks/page_book/sky_seasons.h"
#include "tools/drive/driver.h"

namespace vq::app {
namespace {

class SkySeasons : public testing::Test {
protected:
    void SetUp() override {
        // `selectPage` is 1 because this book has just the pages 0 and 1, and the default of 2
        // would lead to neither. `testRoll` is off so that the light stays still until a test
        // starts it.
        driver.scene(R"(
- assets: {Material: {Lines: {color: white}, CustomLines: {color: white}}}
- SkyCamera: {tag: MainCamera, Camera: {}}
- Main:
    GameMain: {mainCamera: SkyCamera, blackPanel: Black, starField: StarField, matLine: Lines, matCustomLine: CustomLines}
- StarField: {children: [{SkySphere: {shape: sphere}}]}
- Sun:
    position: [0, 0, 400]
    children:
      - Earth: {shape: sphere, Collider: {kind: Sphere}, Earth: {selectPage: 1}}
- Sunlight: {Light: {type: Directional}, DayAndNightSkyBox: {m_spring_Directional_Light: Sunlight, testRoll: false}}
- UI:
    use: theme/canvas
    children:
      - Book:
          anchor: fill
          PageManager: {goHomeBtn: ~, startPage: 0, controlPanel: ~, tContent: ~}
          children:
            - All: {anchor: fill, CanvasGroup: {}, PageInfo: {pageType: 0, go3D: ~}}
            - EarthPage: {anchor: fill, CanvasGroup: {}, PageInfo: {pageType: 1, go3D: ~}}
      - Black: {anchor: fill, Image: {color: [0, 0, 0, 0]}}
      - Season:
          BtnSeason: {listSeason: [Spring, Summer, Fall, Winter], goDefault: Neutral}
          children: [Spring: {}, Summer: {}, Fall: {}, Winter: {}, Neutral: {}])",
                     {"page_book"});
        driver.step();
        earth = driver.get<Earth>("Earth");
    }

    bool colliderOn() { return driver.get<Collider>("Earth")->enabled(); }

    Driver driver;
    Ref<Earth> earth;
};

TEST_F(SkySeasons, TheEarthTravelsOnToTheSeasonAndRestsThereToBePicked) {
    struct Case {
        float from;
        int season;
        float speed;  // degrees a second
    };
    // From 10 the way back to 0 is 10 degrees. From 0 to winter at 90 the start counts as 360,
    // which leaves 270 degrees in 3 s. From 200 to summer at 270 it counts as 560, which leaves
    // 290.
    for (const Case& each : {Case{10, SPRING, 10.0f / 3}, Case{0, WINTER, 90}, Case{200, SUMMER, (560 - 270) / 3.0f}}) {
        // Lifts the lock of the case before and sets the angle to 0, so the starting angle has to
        // be written after it.
        earth->Init();
        earth->fRotateInterval = 0;
        earth->fRoate = each.from;
        earth->Set(each.season);
        EXPECT_NEAR(earth->fRotateInterval, each.speed, 0.01f) << each.from << " to " << each.season;
        driver.wait(1.5f);
        EXPECT_FALSE(colliderOn()) << "not while it travels";
        // 3.1 s in all, just past the 3 s of the travel.
        driver.wait(1.6f);
        EXPECT_TRUE(colliderOn());
        // Exact equality holds because the angle is set to the target at the end, not merely
        // brought near it by the steps.
        EXPECT_FLOAT_EQ(earth->fRoate, Earth::angleOf(each.season));
    }
    const Vec3 resting = earth->node().localPosition();
    EXPECT_NEAR(resting.x, -300, 0.01f) << "summer lies a quarter turn back";
    earth->Set(SUMMER);
    // Already at 270, the Earth has no way to go and does not make a whole turn; the 3 s until it
    // can be picked still run.
    EXPECT_EQ(earth->fRotateInterval, 0);
    driver.wait(3.2f);
    EXPECT_TRUE(colliderOn());
    EXPECT_NEAR(distance(earth->node().localPosition(), resting), 0, 0.01f);

    // 7 is outside 0 to 3, so `Set` returns before it stores anything.
    earth->Set(7);
    EXPECT_EQ(earth->seasonType, SUMMER) << "no such season";
    earth->Init();
    driver.wait(1);
    EXPECT_FALSE(colliderOn()) << "the free orbit cannot be picked";
    // A free orbit covers 360 degrees in 20 s, so one second takes 18 off the angle, and 0 wraps
    // round to 342.
    EXPECT_NEAR(earth->fRoate, 360 - 18, 0.5f);
}

TEST_F(SkySeasons, PickingTheRestingEarthFadesToItsSeasonsPage) {
    const Ref<Image> black = driver.get<Image>("Black");
    earth->Set(FALL);
    driver.wait(3.2f);
    earth->Select();
    driver.wait(1.4f);
    // At 1.4 s the screen is nearly black but the action at 1.5 s has not run, so the season is
    // still the first one.
    EXPECT_EQ(GameMain::Instance()->season, SPRING);
    EXPECT_GT(black->color.a, 0.8f);
    driver.wait(0.2f);
    EXPECT_EQ(GameMain::Instance()->season, FALL);
    EXPECT_EQ(PageManager::Instance()->curPage, 1);
    // 3.2 s after the pick, past both halves of the fade.
    driver.wait(1.6f);
    EXPECT_LT(black->color.a, 0.01f);
}

TEST_F(SkySeasons, TheFadeRunsItsActionsAtHalfAndAtTheEnd) {
    int fade = 0, done = 0;
    GameMain::Instance()->FadeInOut([&] { ++fade; }, [&] { ++done; });
    // The checks fall at 1.4, 1.6, 2.9 and 3.1 s, around the two moments 1.5 and 3 s.
    driver.wait(1.4f);
    EXPECT_EQ(fade, 0);
    driver.wait(0.2f);
    EXPECT_EQ(fade, 1);
    driver.wait(1.3f);
    EXPECT_EQ(done, 0);
    driver.wait(0.2f);
    EXPECT_EQ(done, 1);
}

TEST_F(SkySeasons, TheStarFieldTiltsForTheGroundAndTheLinesSwitchMaterials) {
    const Ref<GameMain> main = GameMain::Instance();
    const Ref<Camera> camera = driver.get<Camera>("SkyCamera");
    main->SetStar(true, true);
    EXPECT_TRUE(main->starField->active());
    // The tilt of -37 is read back as an angle from 0 to 360, hence 323.
    EXPECT_NEAR(main->starField->localEuler().x, 360 - 37, 0.01f);
    EXPECT_EQ(camera->clear, CameraClear::Color);
    // `SetStar` has switched the lines to the custom material by itself.
    EXPECT_FLOAT_EQ(main->matCustomLine->getFloat("_Thickness"), 3);
    main->ActiveLine(true);
    EXPECT_TRUE(main->bStarAll);
    EXPECT_FLOAT_EQ(main->matLine->getFloat("_Thickness"), 3);
    EXPECT_FLOAT_EQ(main->matCustomLine->getFloat("_Thickness"), 0);
    main->SetStar(false, false);
    EXPECT_FALSE(main->starField->active());
    EXPECT_EQ(camera->clear, CameraClear::Sky);
    // Nobody turned the lines off here; hiding the stars did.
    EXPECT_FALSE(main->bStarAll);
    main->SetAngle(90);
    // The default angle of 180 is added to the 90 asked for.
    EXPECT_NEAR(main->starField->children()[0]->localEuler().y, 270, 0.01f);
}

TEST_F(SkySeasons, TheSunRisesClimbsToNoonAndSetsThenStops) {
    const Ref<DayAndNightSkyBox> sun = driver.get<DayAndNightSkyBox>("Sunlight");
    const Ref<Node> light = driver.find("Sunlight");
    const auto facing = [&](Vec3 euler) {
        // Compares directions, not Euler angles, since different angles can describe the same
        // facing.
        return distance(light->forward(), Quat::euler(euler) * Vec3::forward) < 0.03f;
    };
    int noon = 0, sunset = 0;
    sun->dimsBelowHorizon = true;
    sun->Init();
    EXPECT_EQ(sun->m_spring_Directional_Light->intensity, 0);
    sun->Play([&] { ++noon; }, [&] { ++sunset; });
    driver.wait(7.5f);
    EXPECT_GT(sun->m_spring_Directional_Light->intensity, 0.9f) << "the risen sun shines";
    // Brings the time to 15.1 s, just past noon. The tolerance in `facing` takes up the tenth of a
    // second that the afternoon has already run.
    driver.wait(7.6f);
    EXPECT_EQ(noon, 1);
    EXPECT_TRUE(facing({47, 180, 160}));
    sun->Stop();
    driver.wait(2);
    EXPECT_TRUE(facing({47, 180, 160})) << "a pause holds the sun";
    sun->Resume();
    // The pause kept the time already run, so a little under 15 s is left until sunset.
    driver.wait(15.2f);
    EXPECT_EQ(sunset, 1);
    EXPECT_FALSE(sun->testRoll);
    EXPECT_FALSE(sun->m_aimEnd);
    EXPECT_TRUE(facing({0, 270, 160}));
}

TEST_F(SkySeasons, ASeasonSwitchShowsOneObjectOrTheNeutralOne) {
    const Ref<BtnSeason> season = driver.get<BtnSeason>("Season");
    season->Set(FALL);
    for (const char* name : {"Spring", "Summer", "Winter", "Neutral"})
        EXPECT_FALSE(driver.find(name)->active()) << name;
    EXPECT_EQ(season->currentObject(), driver.find("Fall"));
    season->SetDefault();
    EXPECT_FALSE(driver.find("Fall")->active());
    EXPECT_EQ(season->currentObject(), driver.find("Neutral"));
    // An index outside the list hides all four objects and the neutral one, so there is no current
    // object to return.
    season->Set(9);
    EXPECT_EQ(season->currentObject(), Ref<Node>());
}

}  // namespace
}  // namespace vq::app

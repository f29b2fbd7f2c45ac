#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/bitmap.h"
#include "lessons/e16/e162002023/army_lesson.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e162002023 {
namespace {

class E162002023 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e162002023");
        driver.waitFor([&] { return narrating() == 20; }, "the films to be fetched and the talk to begin", 60);
    }

    Ref<armyctrl> army() { return driver.get<armyctrl>("Lesson"); }
    /// The narration playing, by its number; -1 for none.
    int narrating() {
        const Ref<AudioSource> source = army()->audiosource;
        if (!source->isPlaying()) return -1;
        for (int clip = 0; clip < army()->audioclip.size(); ++clip)
            if (army()->audioclip[clip] && army()->audioclip[clip] == source->clip()) return clip;
        return -1;
    }
    bool shown(const String& name) { return driver.find(name)->activeInHierarchy(); }
    /// The pupil has arrived at the teleport target, with the screen faded back in.
    void untilAt(const String& point) {
        driver.waitFor(
            [&] {
                return distance(driver.find("Player")->position(), driver.find(point)->position()) < 0.01f &&
                       !PlayerController::Instance()->isMove;
            },
            point, 3);
    }
    void toBase(const String& button, const String& point) {
        driver.tap("Btn_ToMap");
        driver.tap(button);
        untilAt(point);
        driver.until("Btn_Choice_" + String(button == "Btn_Dongmyeong" ? "1" : "3"), 8);
    }
    bool stateIs(const String& animator, const String& state) {
        return driver.get<Animator>(animator)->state().isName(state);
    }

    Driver driver;
};

TEST_F(E162002023, TheTalkLeadsToTheMapAndAMarkerToItsBase) {
    EXPECT_EQ(narrating(), 20);
    EXPECT_TRUE(stateIs("Man", "man_talk"));
    EXPECT_TRUE(shown("BlackSky"));
    driver.waitFor([&] { return narrating() == 24; }, "the answer", 20);
    EXPECT_TRUE(stateIs("Woman", "woman_talking"));
    driver.tap("Btn_Replay");
    EXPECT_EQ(narrating(), 20) << "the talk starts again";

    driver.tap("Btn_ToMap");
    EXPECT_FALSE(shown("IntroAni"));
    EXPECT_FALSE(shown("Btn_Replay"));
    EXPECT_TRUE(shown("Point_Dongmyeong") && shown("Point_Hanbit") && shown("Btn_Home"));
    EXPECT_EQ(narrating(), 0);
    driver.until("ExplainText", 1);
    driver.wait(0.3f);  // its fade

    driver.tap("Btn_Dongmyeong");
    EXPECT_EQ(army()->pagenum, 1);
    EXPECT_FALSE(shown("Map"));
    untilAt("MovePoint_Dongmyeong");
    EXPECT_FALSE(driver.isVisible("MainExplain"));
    driver.until("BaseText", 2);
    EXPECT_NE(driver.text("BaseText").find("레바논에 파견된 동명 부대"), String::npos);
    EXPECT_EQ(narrating(), 6);
    EXPECT_EQ(driver.get<Camera>("MainCamera")->clear, CameraClear::Sky);
    EXPECT_FALSE(shown("BlackSky"));
    EXPECT_TRUE(shown("Soldiers_1"));
    EXPECT_FALSE(shown("Soldiers_2"));
    driver.until("Btn_Choice_0", 6);
    driver.untilHidden("BaseText", 3);
}

// The catalogue's previews draw the world map with the units' pins, the white patrol car at its post, the taekwondo
// class and the farm's diggers, where emoji stood for a map without the units, a blue car, a suit and a sheaf.
TEST(E162002023Map, TheCatalogueDrawsEachPlace) {
    Driver driver;
    expectDrawnPreviews(driver, "e162002023", 4, {{0, ""}, {1, ""}, {2, ""}, {3, ""}});
}

// On the world map each unit's name stands level with its own pin, and nearer to it than the other name does: raised
// above the pins, South Sudan's name reached up beside Lebanon's pin and seemed to name it.
TEST(E162002023Map, EachUnitsNameStandsBesideItsOwnPin) {
    onEachScreen({{1280, 720}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e162002023");
        driver.untilHidden("DownLoadPanel", 60);
        driver.tap("Btn_ToMap");
        driver.wait(1);
        const Ref<Camera> camera = driver.get<Camera>("MainCamera");
        const char* units[] = {"Dongmyeong", "Hanbit"};
        const auto distanceTo = [](Rect area, Vec2 point) {
            const Vec2 nearest(std::clamp(point.x, area.x, area.x + area.width),
                               std::clamp(point.y, area.y, area.y + area.height));
            return (point - nearest).length();
        };
        for (int unit = 0; unit < 2; ++unit) {
            SCOPED_TRACE(units[unit]);
            const Vec3 pin = camera->worldToScreen(driver.find(String("Pin_") + units[unit])->position());
            const Rect own = *Sight::screenArea(*driver.find(String("Btn_") + units[unit]));
            const Rect other = *Sight::screenArea(*driver.find(String("Btn_") + units[1 - unit]));
            EXPECT_TRUE(pin.y > own.y && pin.y < own.y + own.height) << "level with its name";
            EXPECT_LT(distanceTo(own, {pin.x, pin.y}) * 2, distanceTo(other, {pin.x, pin.y}))
                << "well nearer to its own name than to the other";
        }
    });
}

// The board draws the world the pupil knows: each place of the table lies on land or at sea as it does on the globe,
// the two units' pins on land. Drawn as round blobs, it filled the Gulf of Mexico and Hudson Bay with land, and no
// continent had its own shape.
TEST(E162002023Map, TheBoardDrawsTheContinentsByTheirCoasts) {
    Driver driver;
    driver.launch("e162002023");
    driver.untilHidden("DownLoadPanel", 60);
    driver.tap("Btn_ToMap");
    driver.until("Board");
    const Bitmap world = driver.get<MeshRenderer>("Board")->texture()->paint();
    ASSERT_EQ(world.width(), 2 * world.height());
    // From 180° west, its rows from the south pole up; land is the green of the continents.
    const auto onLand = [&](float latitude, float longitude) {
        const int x = int((longitude + 180) / 360 * world.width()), y = int((latitude + 90) / 180 * world.height());
        const uint8_t* pixel = world.row(y) + x * 4;
        return pixel[1] > pixel[2];
    };
    for (const char* unit : {"Dongmyeong", "Hanbit"}) {
        const Vec3 pin = driver.find(String("Point_") + unit)->localPosition();
        EXPECT_TRUE(onLand(pin.y * 60, pin.x * 60)) << unit << "'s pin";
    }
    const struct {
        const char* place;
        float latitude, longitude;
        bool land;
    } places[] = {{"the Sahara", 24, 10, true},
                  {"Brazil", -10, -50, true},
                  {"Siberia", 62, 100, true},
                  {"Australia", -25, 133, true},
                  {"Korea", 36.5f, 127.8f, true},
                  {"Canada", 55, -110, true},
                  {"the Gulf of Mexico", 25, -90, false},
                  {"Hudson Bay", 60, -85, false},
                  {"the Mediterranean", 35, 18, false},
                  {"the Arabian Sea", 15, 63, false},
                  {"the Atlantic", 30, -40, false},
                  {"the Indian Ocean", -15, 75, false},
                  {"the Pacific", 0, -150, false},
                  {"the Bay of Bengal", 14, 89, false}};
    for (const auto& [place, latitude, longitude, land] : places) EXPECT_EQ(onLand(latitude, longitude), land) << place;
}

// On arriving at each base, its sign reads beside the soldiers while the base's words are told above, from a small
// tablet's screen to 21:9: raised above the soldiers, it stood under the words' card, wholly on a wide screen and
// half on a 4:3 tablet.
TEST(E162002023Signs, EachBasesSignShowsBesideItsText) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e162002023");
        driver.untilHidden("DownLoadPanel", 60);
        driver.tap("Btn_ToMap");
        const struct {
            const char *base, *unit, *sign, *soldiers;
        } bases[] = {{"Btn_Dongmyeong", "동명 부대", "DongSign", "Soldiers_1"},
                     {"Btn_Hanbit", "한빛 부대", "HanSign", "Soldiers_2"}};
        for (const auto& [base, unit, sign, soldiers] : bases) {
            SCOPED_TRACE(sign);
            driver.tap(base);
            driver.until(sign, 4);
            ASSERT_NE(driver.text("BaseText").find(unit), String::npos) << "the base's words are told";
            const Rect words = *Sight::screenArea(*driver.find("TextGroup"));
            const Rect plate = *Sight::screenArea(*driver.find(String(sign) + "/Card"));
            EXPECT_FALSE(words.overlaps(plate)) << "the sign's plate reaches up to " << plate.y + plate.height
                                                << ", the words' card down to " << words.y;
            EXPECT_FALSE(plate.overlaps(*Sight::screenArea(*driver.find(soldiers))));
            driver.tap("Btn_Home");
            driver.until("Btn_Hanbit", 3);
            driver.waitFor([] { return !PlayerController::Instance()->isMove; }, "the way back to the map", 3);
        }
    });
}

// The guard post's sign lies whole on the screen as the patrol car stops before it, from a small tablet to 21:9: on a
// 4:3 tablet it ran past the right edge, cut after its first word.
TEST(E162002023Signs, ThePostsSignLiesWholeOnTheScreen) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e162002023");
        driver.untilHidden("DownLoadPanel", 60);
        driver.tap("Btn_ToMap");
        driver.tap("Btn_Dongmyeong");
        driver.until("Btn_Choice_0", 8);
        driver.tap("Btn_Choice_0");
        driver.until("Btn_Previous", 6);
        driver.until("PostSign", 2);
        EXPECT_EQ(outsideTheScreen(*driver.find("PostSign")), List<String>());
    });
}

// The people of each activity stand whole before the pupil, from a small tablet to 21:9, the instructor seen between
// his pupils: the outer two pupils of the taekwondo class and two of the shelter's refugees stood cut at the screen's
// edges, and on a 4:3 tablet out of sight.
TEST(E162002023Class, EachActivitysPeopleStandOnTheScreen) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e162002023");
        driver.untilHidden("DownLoadPanel", 60);
        driver.tap("Btn_ToMap");
        const struct {
            const char *base, *activity;
            std::vector<const char*> people;
        } activities[] = {
            {"Btn_Dongmyeong", "Btn_Choice_1", {"Instructor", "Pupil_0", "Pupil_1", "Pupil_2", "Pupil_3"}},
            {"Btn_Hanbit", "Btn_Choice_2", {"ShelterSoldier", "Refugee_0", "Refugee_1", "Refugee_2"}},
            {"Btn_Hanbit", "Btn_Choice_3", {"HoeSoldier", "Farmer", "FarmWoman"}}};
        for (const auto& [base, activity, people] : activities) {
            SCOPED_TRACE(activity);
            driver.tap(base);
            driver.until(activity, 8);
            driver.tap(activity);
            driver.until("Btn_Previous", 6);
            for (const char* person : people) {
                SCOPED_TRACE(person);
                EXPECT_TRUE(driver.isVisible(person));
                EXPECT_EQ(modelsOutsideTheScreen(*driver.find(person)), List<String>());
            }
            driver.tap("Btn_Home");
            driver.until("Btn_Hanbit", 3);
            driver.waitFor([] { return !PlayerController::Instance()->isMove; }, "the way back to the map", 3);
        }
    });
}

// A film's close button keeps clear of the film, from a small tablet to 21:9: on a 4:3 tablet, below the exit button,
// it lay over the film's top corner.
TEST(E162002023Class, EachFilmsCloseButtonKeepsClearOfTheFilm) {
    onEachScreen({{1024, 600}, {1024, 768}, {2048, 1536}, {2520, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e162002023");
        driver.untilHidden("DownLoadPanel", 60);
        driver.tap("Btn_ToMap");
        const struct {
            const char *base, *activity, *film, *screen, *close;
        } films[] = {{"Btn_Dongmyeong", "Btn_Choice_1", "Btn_Choice_4", "TaekwondoScreen", "Btn_CloseVideo_1"},
                     {"Btn_Hanbit", "Btn_Choice_2", "Btn_Choice_5", "ShelterScreen", "Btn_CloseVideo_2"}};
        for (const auto& [base, activity, film, screen, close] : films) {
            SCOPED_TRACE(screen);
            driver.tap(base);
            driver.until(activity, 8);
            driver.tap(activity);
            driver.until(film, 40);
            driver.tap(film);
            driver.until(close, 3);
            driver.waitFor([] { return !PlayerController::Instance()->isMove; }, "the way to the film", 3);
            const auto picture = Sight::screenArea(*driver.find(screen));
            ASSERT_TRUE(picture);
            EXPECT_FALSE(picture->overlaps(*Sight::screenArea(*driver.find(close))));
            driver.tap("Btn_Home");
            driver.until("Btn_Hanbit", 3);
            driver.waitFor([] { return !PlayerController::Instance()->isMove; }, "the way back to the map", 3);
        }
    });
}

// Each place's sign reads where it shows: seen from the bases on a wide phone, the signs of the taekwondo class and
// of the shelter further on stood 6 and 7 pixels high; at their places they read, on a small tablet too, as the farm's
// does at the farm.
TEST(E162002023Signs, EachPlacesSignReadsWhereItShows) {
    onEachScreen({{2160, 1080}, {1024, 600}}, [](Driver& driver, int, int) {
        driver.checksLetterSizes = true;
        driver.launch("e162002023");
        driver.untilHidden("DownLoadPanel", 60);
        const struct {
            const char *base, *last, *choice, *sign;
        } places[] = {{"Btn_Dongmyeong", "Btn_Choice_1", "Btn_Choice_1", "DojangSign"},
                      {"Btn_Hanbit", "Btn_Choice_3", "Btn_Choice_2", "ShelterSign"},
                      {"Btn_Hanbit", "Btn_Choice_3", "Btn_Choice_3", "FarmSign"}};
        driver.tap("Btn_ToMap");
        for (const auto& [base, last, choice, sign] : places) {
            SCOPED_TRACE(sign);
            driver.until(base, 5);
            driver.tap(base);
            driver.until(last, 10);
            driver.checkScreen();
            driver.tap(choice);
            driver.wait(3);
            EXPECT_TRUE(driver.isVisible(String(sign) + "/Card/Text")) << "at its place";
            driver.tap("Btn_Home");
        }
    });
}

// Home pressed while a base's text panel is still fading in takes the panel away with the base: it stayed over the
// world map, telling of the base that the pupil had left (random play, 1366 x 768, seed 2293).
TEST_F(E162002023, HomePressedAsTheBasesTextFadesInTakesItAway) {
    driver.tap("Btn_ToMap");
    driver.tap("Btn_Dongmyeong");
    const Ref<CanvasGroup> panel = driver.get<CanvasGroup>("TextGroup");
    driver.waitFor([&] { return panel->alpha() > 0; }, "the base's text to come", 5);
    ASSERT_LT(panel->alpha(), 1) << "still on its way in";
    driver.tap("Btn_Home");
    untilAt("MovePoint_Map");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Point_Dongmyeong"));
    EXPECT_FALSE(driver.isVisible("BaseText"));
}

// The screen is checked at every step, as the goodbye fades in over the question.
TEST_F(E162002023, HomePressedAsABasesTeleportFadesStillBringsTheMap) {
    driver.tap("Btn_ToMap");
    driver.tap("Btn_Dongmyeong");
    driver.tap("Btn_Home");
    driver.wait(0.5f);
    untilAt("MovePoint_Map");
    EXPECT_TRUE(driver.isVisible("Point_Dongmyeong"));
    EXPECT_TRUE(driver.isVisible("Point_Hanbit"));
}

// A finger that turned the view into the dark round the map, at the map or during the talk, leaves the pupil before the
// map again once the map comes: from the talk, and by the home button at the map or from a base.
TEST_F(E162002023, TheMapComesBackIntoViewAfterTheViewWasTurnedAway) {
    // Each stroke turns the view by its share of the screen's width.
    const auto turnAway = [&] {
        const Vec2 stroke(Screen::width() * 600 / 1280.0f, 0);
        driver.strokeAt(Screen::size() / 2, {stroke});
        driver.strokeAt(Screen::size() / 2, {stroke});
    };
    driver.tap("Btn_Replay");
    turnAway();
    driver.tap("Btn_ToMap");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Point_Dongmyeong")) << "from the talk";

    turnAway();
    ASSERT_FALSE(driver.isVisible("Map")) << "the view turned away";
    driver.tap("Btn_Home");
    untilAt("MovePoint_Map");
    EXPECT_TRUE(driver.isVisible("Map") && driver.isVisible("Point_Hanbit")) << "home at the map";

    driver.tap("Btn_Hanbit");
    untilAt("MovePoint_Hanbit");
    turnAway();
    driver.tap("Btn_Home");
    untilAt("MovePoint_Map");
    EXPECT_TRUE(driver.isVisible("Map") && driver.isVisible("Point_Dongmyeong")) << "home from a base";
}

TEST_F(E162002023, TheQuitQuestionGivesWayToTheGoodbyeAndTheLessonEnds) {
    driver.tap("Btn_Exit");
    driver.until("Btn_Yes", 1);
    driver.tap("Btn_Yes");
    driver.until("EndPicture", 1);
    EXPECT_EQ(driver.text("EndPicture/Content/Title"), "다음에 또 만나요");
    driver.untilScene("Main");
}

TEST_F(E162002023, ATaekwondoFilmEndsAtTheBaseWhileItsCloseButtonReturnsIntoTheClass) {
    toBase("Btn_Dongmyeong", "MovePoint_Dongmyeong");
    driver.tap("Btn_Choice_1");
    EXPECT_EQ(army()->pagenum, 3);
    EXPECT_FALSE(shown("Btn_Choice_0"));
    untilAt("MovePoint_Taekwondo");
    driver.until("Btn_Previous", 2);
    EXPECT_TRUE(stateIs("Instructor", "punch"));
    driver.waitFor([&] { return narrating() == 11; }, "the class narration", 4);
    EXPECT_TRUE(stateIs("Instructor", "explain"));
    driver.until("Btn_Choice_4", 40);

    driver.tap("Btn_Choice_4");
    untilAt("MovePoint_TaekwondoFilm");
    EXPECT_TRUE(shown("TaekwondoScreen"));
    driver.waitFor([&] { return army()->video[1]->isPlaying(); }, "the film", 5);
    driver.tap("Btn_CloseVideo_1");
    EXPECT_FALSE(army()->video[1]->isPlaying());
    EXPECT_FALSE(shown("TaekwondoScreen"));
    EXPECT_TRUE(shown("Btn_Choice_4"));
    untilAt("MovePoint_Taekwondo");
    EXPECT_EQ(army()->pagenum, 3);

    driver.tap("Btn_Choice_4");
    driver.waitFor([&] { return army()->video[1]->isPlaying(); }, "the film", 5);
    driver.waitFor([&] { return army()->pagenum == 1; }, "the film to end", 20);
    untilAt("MovePoint_Dongmyeong");
    EXPECT_TRUE(shown("Btn_Choice_0") && shown("Btn_Choice_1")) << "the base's choices at once";
    EXPECT_FALSE(shown("Btn_CloseVideo_1"));
    driver.wait(1.2f);
    EXPECT_EQ(narrating(), -1) << "the base's narration does not play again";
    EXPECT_FALSE(driver.isVisible("BaseText")) << "its text panel is hidden again";
}

// The patrol car's soldier gets out beside the car and stands there on the road, talking, as the narration explains:
// once out, he flew off along the diagonal of the world, up into the sky and down under the ground, again and again.
TEST_F(E162002023, ThePatrolSoldierStandsBesideTheCarWhileHeTalks) {
    toBase("Btn_Dongmyeong", "MovePoint_Dongmyeong");
    driver.tap("Btn_Choice_0");
    driver.until("Btn_Previous", 6);
    driver.waitFor([&] { return stateIs("PatrolSoldier", "carout_talk"); }, "the soldier out of the car", 3);
    const Ref<Node> soldier = driver.find("PatrolSoldier"), car = driver.find("UNcar1");
    for (int look = 0; look < 6; ++look) {
        SCOPED_TRACE(look);
        EXPECT_TRUE(driver.isVisible("PatrolSoldier")) << Sight::whyHidden(*soldier);
        EXPECT_NEAR(soldier->position().y, 0, 0.01f) << "on the road";
        EXPECT_LT(distance(soldier->position(), car->position()), 3) << "beside the car";
        EXPECT_EQ(soldier->localScale(), Vec3(1, 1, 1));
        driver.wait(0.5f);
    }
    driver.tap("Btn_Previous");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("PatrolSoldier")) << "back in the car";
}

TEST_F(E162002023, ThePatrolCarStopsThenThePupilRidesTheSecondCar) {
    toBase("Btn_Dongmyeong", "MovePoint_Dongmyeong");
    driver.tap("Btn_Choice_0");
    untilAt("MovePoint_Patrol");
    driver.waitFor([&] { return army()->iswheel; }, "the car to start", 2);
    driver.until("Btn_Previous", 4);
    EXPECT_FALSE(army()->iswheel);
    driver.wait(0.5f);
    EXPECT_NEAR(driver.find("UNcar1")->localPosition().x, 122.649f, 1e-3);
    driver.waitFor([&] { return driver.find("Player")->parent() == driver.find("UNcar2"); }, "the ride", 60);
    driver.wait(0.5f);
    EXPECT_TRUE(army()->isuncarsound);
    EXPECT_NEAR(army()->audiosourceUN->volume, 0.5f, 1e-4);
    EXPECT_TRUE(army()->audiosourceUN->isPlaying());
    const float start = driver.find("UNcar2")->localPosition().x;
    driver.wait(2);
    EXPECT_LT(driver.find("UNcar2")->localPosition().x, start) << "the car carries the pupil along the road";

    driver.tap("Btn_UncarVideo");
    driver.waitFor([&] { return army()->video[0]->isPlaying(); }, "the patrol film", 5);
    EXPECT_TRUE(shown("UncarVideoPlane"));
    driver.tap("Btn_CloseVideo_0");
    EXPECT_FALSE(shown("UncarVideoPlane"));
    EXPECT_TRUE(shown("Btn_UncarVideo"));

    driver.tap("Btn_StopRide");
    EXPECT_FALSE(army()->audiosourceUN->isPlaying());
    EXPECT_FALSE(army()->isuncarsound);
    EXPECT_EQ(army()->pagenum, 2);

    driver.tap("Btn_Previous");
    untilAt("MovePoint_Dongmyeong");
    EXPECT_FALSE(driver.find("Player")->parent()) << "the pupil leaves the car";
    EXPECT_NEAR(driver.find("UNcar1")->localPosition().x, 118.63f, 1e-3);
    const float home = driver.find("UNcar2")->localPosition().x;
    driver.wait(2);
    EXPECT_NEAR(driver.find("UNcar2")->localPosition().x, 47.4702f, 1e-3);
    EXPECT_EQ(home, driver.find("UNcar2")->localPosition().x) << "the ride does not go on";
    EXPECT_FALSE(shown("MapDong2"));
    EXPECT_EQ(driver.get<Camera>("MainCamera")->clear, CameraClear::Sky);
}

// From the second car's seat the pupil sees the road run ahead over the bonnet: the eyes sat a hand above the car's
// body, whose top hid the road under a white floor across the lower half of the view.
TEST_F(E162002023, FromTheSecondCarThePupilSeesTheRoadAheadOverTheBonnet) {
    toBase("Btn_Dongmyeong", "MovePoint_Dongmyeong");
    driver.tap("Btn_Choice_0");
    driver.waitFor([&] { return driver.find("Player")->parent() == driver.find("UNcar2"); }, "the ride", 60);
    driver.wait(0.5f);
    const Vec3 eye = Camera::main()->node().position();
    Vec3 ahead = Camera::main()->node().forward();
    ahead.y = 0;
    ahead = ahead.normalized();
    const Bounds body = driver.get<Renderer>("UNcar2/car/CarBody")->bounds();
    // Where the body ends before the eyes, along the view; its box stands square to the road.
    const float front =
        dot(body.center - eye, ahead) + std::abs(ahead.x) * body.extents().x + std::abs(ahead.z) * body.extents().z;
    const float road = driver.get<Renderer>("RideLane")->bounds().max().y;
    const float sightOverTheFront = eye.y - (eye.y - road) * front / 10;  // looking at the road 10 m ahead
    EXPECT_GT(sightOverTheFront, body.max().y) << "the bonnet hides the road";
}

TEST_F(E162002023, TheFarmSoundsItsHoesAndItsFilmCloseReturnsToTheField) {
    toBase("Btn_Hanbit", "MovePoint_Hanbit");
    EXPECT_EQ(narrating(), 13);
    EXPECT_TRUE(shown("Soldiers_2") && shown("Soldiers_3"));
    EXPECT_FALSE(shown("Soldiers_1"));
    driver.tap("Btn_Choice_3");
    EXPECT_TRUE(shown("Btn_Previous")) << "the farm offers the way back at once";
    untilAt("MovePoint_Farm");
    EXPECT_TRUE(stateIs("HoeSoldier", "homi"));
    EXPECT_TRUE(army()->homieff->isPlaying());
    driver.until("Btn_Choice_6", 16);
    EXPECT_EQ(narrating(), 19);
    EXPECT_TRUE(army()->homieff2->isPlaying());

    driver.tap("Btn_Choice_6");
    untilAt("MovePoint_FarmFilm");
    EXPECT_FALSE(army()->homieff->isPlaying() || army()->homieff2->isPlaying());
    EXPECT_FALSE(shown("Btn_Choice_6"));
    driver.waitFor([&] { return army()->video[3]->isPlaying(); }, "the farm film", 5);
    driver.tap("Btn_CloseVideo_3");
    untilAt("MovePoint_Farm");
    EXPECT_TRUE(stateIs("Farmer", "Homi_loop2"));
    EXPECT_TRUE(army()->homieff2->isPlaying());
    EXPECT_TRUE(shown("Btn_Choice_6"));

    driver.tap("Btn_Home");
    untilAt("MovePoint_Map");
    EXPECT_TRUE(shown("Map"));
    EXPECT_FALSE(shown("Model"));
    EXPECT_FALSE(shown("Btn_Previous"));
    EXPECT_FALSE(army()->homieff2->isPlaying());
    EXPECT_TRUE(shown("BlackSky"));
    driver.tap("Btn_Hanbit");
    EXPECT_EQ(army()->pagenum, 4) << "a base can be chosen again";
}

// An activity chosen again at once, as the way back to its base still fades, takes the pupil to it: the pupil stayed at
// the base, heard the farm's narration there and saw its film button over the base's tents.
TEST_F(E162002023, AnActivityChosenAsTheWayBackFadesStillTakesThePupilThere) {
    toBase("Btn_Hanbit", "MovePoint_Hanbit");
    driver.tap("Btn_Choice_3");
    untilAt("MovePoint_Farm");
    driver.tap("Btn_Previous");
    driver.wait(0.3f);
    ASSERT_TRUE(PlayerController::Instance()->isMove) << "still on the way back";
    driver.tap("Btn_Choice_3");
    untilAt("MovePoint_Farm");
    EXPECT_TRUE(driver.isVisible("Farmer"));
    EXPECT_TRUE(driver.isVisible("FarmWoman"));
}

TEST_F(E162002023, TheShelterFilmPlaysOnItsScreenAndEndsAtTheBase) {
    toBase("Btn_Hanbit", "MovePoint_Hanbit");
    driver.tap("Btn_Choice_2");
    untilAt("MovePoint_Shelter");
    driver.waitFor([&] { return stateIs("ShelterSoldier", "standup"); }, "the soldier to stand", 2);
    driver.waitFor([&] { return narrating() == 15; }, "the shelter narration", 3);
    EXPECT_TRUE(stateIs("ShelterSoldier", "talk"));
    driver.until("Btn_Choice_5", 40);
    EXPECT_EQ(narrating(), 17);
    driver.tap("Btn_Choice_5");
    EXPECT_TRUE(stateIs("ShelterSoldier", "stand"));
    untilAt("MovePoint_ShelterFilm");
    EXPECT_TRUE(shown("ShelterScreen"));
    driver.waitFor([&] { return army()->video[2]->isPlaying(); }, "the shelter film", 5);
    driver.waitFor([&] { return army()->pagenum == 4; }, "the film to end", 20);
    untilAt("MovePoint_Hanbit");
    EXPECT_TRUE(shown("Btn_Choice_2") && shown("Btn_Choice_3"));
    EXPECT_FALSE(shown("ShelterScreen"));
}

}  // namespace
}  // namespace vq::app::e162002023

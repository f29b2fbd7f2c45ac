#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "engine/render/effects/sprite_renderer.h"

#include "lessons/e16/e162002074/country_shapes.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e162002074 {
namespace {

/// Starts the size comparison, on the world map's marker or without it, and goes through its tutorial's Korea and
/// China; returns how high the tutorial's name of Korea stands, in pixels.
float toTheComparison(Driver& driver, bool onTheMarker) {
    driver.launch("e162002074");
    driver.until("마커 없이 시작", 10);
    if (onTheMarker)
        driver.marker("WorldMap");
    else
        driver.tap("마커 없이 시작");
    driver.until("ButtonCountryCompare", 5);
    driver.tap("ButtonCountryCompare");
    driver.until("SwfKorea", 6);
    driver.wait(0.2f);
    const float tutorial = letterPixels(*driver.get<Text>("SwfKorea/Canvas/Plate/Text"));
    driver.tap("SwfKorea");
    driver.until("SwfChina", 4);
    driver.wait(0.2f);
    driver.tap("SwfChina");
    driver.until("Country_russia", 10);
    return tutorial;
}

/// Expects that no visible name's plate in the group lies over the point where another name's stem meets its country.
void expectThePointsInSight(Driver& driver, const Ref<Node>& group, const String& when, bool throughStems = false) {
    Sight::lookAgain();
    List<std::pair<String, Rect>> plates, stems, dots;
    for (const Ref<Node>& country : group->children()) {
        const Ref<Node> label = country->find("Canvas") ? country->find("Canvas") : country->find("Name");
        if (!label || !driver.isVisible(label)) continue;
        const std::optional<Rect> plate = Sight::screenArea(*label->find("Plate")),
                                  stem = Sight::screenArea(*label->find("Stem")),
                                  dot = Sight::screenArea(*label->find("Dot"));
        if (!plate || !stem || !dot) continue;
        plates.add({country->name(), *plate});
        stems.add({country->name(), *stem});
        dots.add({country->name(), *dot});
    }
    ASSERT_GE(dots.size(), 3) << when;
    for (const auto& [other, dot] : dots) {
        for (const auto& [name, plate] : plates)
            EXPECT_FALSE(name != other && plate.overlaps(dot))
                << name << "'s name over " << other << "'s point" << when;
        for (const auto& [name, stem] : stems)
            EXPECT_FALSE(throughStems && name != other && stem.overlaps(dot))
                << name << "'s stem through " << other << "'s point" << when;
    }
}

void expectNear(Vec3 actual, Vec3 expected, const char* why) {
    EXPECT_NEAR(distance(actual, expected), 0, 1e-3f)
        << why << ": " << actual.x << ", " << actual.y << ", " << actual.z;
}

class CountryShapes : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e162002074");
        driver.until("마커 없이 시작", 10);
        board = driver.get<ImageTargetControllerCustom>("ImageTargetCountryShape");
        action = driver.get<ActionController>("Activities");
    }

    /// Taps a country of a shape task and waits out its growing and shrinking.
    void tapTaskCountry(const String& name) {
        driver.tap(name);
        driver.waitFor([&] { return !action->boSkipHit; }, "the end of " + name + "'s animation", 10);
    }

    bool slotIsGreen(const String& panel, int slot) {
        return driver.get<Image>(panel + "/Slot_" + std::to_string(slot))->sprite() == action->spriteGreen;
    }

    Driver driver;
    Ref<ImageTargetControllerCustom> board;
    Ref<ActionController> action;
};

TEST_F(CountryShapes, OnTheMarkerKoreaAndChinaThenAnyTwoCountriesSlideToTheEquatorAndShrink) {
    EXPECT_FALSE(driver.isVisible("ButtonQuit")) << "the common buttons wait for the map";
    driver.marker("WorldMap");
    driver.until("ButtonCountryCompare", 5);
    EXPECT_TRUE(board->Tracked && board->lostCheck);
    EXPECT_TRUE(driver.isVisible("ButtonQuit"));
    EXPECT_FALSE(driver.isVisible("마커 없이 시작"));
    driver.wait(1.5f);
    const Vec3 still = board->node().position();
    driver.marker("WorldMap", 0.03f, 0);
    driver.wait(0.5f);
    expectNear(board->node().position(), still, "jitter does not move the board");

    driver.tap("ButtonCountryCompare");
    driver.until("SwfKorea", 6);
    driver.wait(0.2f);  // the board is set back on the marker in the frame after the state's reset
    const Ref<Node> korea = driver.find("SwfKorea");
    const Vec3 koreaScale = korea->localScale();
    driver.tap("SwfKorea");
    driver.until("SwfChina", 4);
    expectNear(korea->localPosition(), Vec3(-0.455f, 0.077f, 0), "Korea lies on the equator");
    EXPECT_NEAR(korea->localScale().x, koreaScale.x * 0.78f, 1e-3f) << "and is drawn at its true size there";
    driver.tap("SwfChina");
    driver.wait(3);
    EXPECT_EQ(driver.get<Text>("FirstCountry/Text")->text(), "한국\n면적 : 2208만 7948㏊");
    EXPECT_EQ(driver.get<Text>("SecondCountry/Text")->text(), "중국\n면적 : 9억 6천만 1,040㏊");
    driver.until("Country_russia", 10);
    EXPECT_FALSE(driver.isVisible("SwfKorea"));
    // A larger neighbour's shape never hides a name: every name draws above every shape.
    for (const char* group : {"Active1", "Active2Part1"}) {
        const Ref<Node> countries = driver.find(group);
        int highestShape = 0;
        for (const Ref<SpriteRenderer>& shape : countries->getAllInChildren<SpriteRenderer>(Inactive::Include)) {
            highestShape = std::max(highestShape, shape->sortingOrder);
        }
        for (const Ref<Canvas>& name : countries->getAllInChildren<Canvas>(Inactive::Include)) {
            EXPECT_GT(name->sortingOrder, highestShape) << name->node().path();
        }
    }

    driver.tap("Country_russia");
    driver.tap("Country_brazil");
    EXPECT_FALSE(driver.isVisible("ButtonReCompare")) << "the second choice waits for the first one's step";
    driver.wait(2.5f);
    driver.tap("Country_brazil");
    driver.until("ButtonReCompare", 4);
    EXPECT_EQ(driver.text("SecondCountry"), "브라질\n면적 : 8억 5,157만 7천㏊");
    expectNear(driver.find("Country_russia")->localPosition(), Vec3(-0.415f, 0.062f, 0), "Russia at the equator");
    expectNear(driver.find("Country_brazil")->localPosition(), Vec3(-0.105f, -0.104f, 0), "Brazil at the equator");
    driver.tap("Country_japan");
    driver.wait(2.5f);
    expectNear(driver.find("Country_japan")->localPosition(), Vec3(-0.5618836f, 0.2736484f, 0),
               "a third tap waits for the next comparison");

    driver.tap("ButtonReCompare");
    expectNear(driver.find("Country_russia")->localPosition(), Vec3(-0.6551082f, 0.4717177f, 0), "back on the map");
    EXPECT_FALSE(driver.isVisible("FirstCountry"));
    driver.tap("Country_korea");
    driver.wait(2.5f);
    driver.tap("Country_canada");
    driver.until("ButtonAc1End", 4);
    driver.tap("ButtonAc1End");
    EXPECT_FALSE(driver.isVisible("ButtonReCompare"));
    driver.until("ButtonReturn", 30);
    for (const char* name : {"End_russia", "End_korea"}) {
        EXPECT_LT(std::abs(driver.find(name)->localPosition().y - 0.07f), 0.02f) << name << " ends at the equator";
    }
    driver.tap("ButtonReturn");
    driver.until("ButtonShapeCompare", 4);
    EXPECT_FALSE(driver.isVisible("End_korea"));
}

TEST_F(CountryShapes, WithoutTheMarkerTheShapeTasksJudgeEachTapByItsOwnResult) {
    driver.tap("마커 없이 시작");
    driver.until("ButtonShapeCompare", 4);
    expectNear(board->node().position(), Vec3(0, 0, 1.7f), "the board waits in front of the camera");
    expectNear(board->node().localScale(), Vec3::one * 0.5f, "at half size");
    driver.tap("ButtonShapeCompare");
    driver.until("국경선이 단조로운 나라 선택하기", 4);
    EXPECT_FALSE(driver.isVisible("Task1_canada")) << "the countries wait for the narration";
    driver.until("Task1_canada", 40);

    driver.tap("Task1_canada");
    driver.waitFor([&] { return !action->boSkipHit; }, "the end of the animation", 10);
    driver.tap("Task1_brazil");
    driver.wait(5.5f);
    EXPECT_TRUE(slotIsGreen("FivePanel", 1)) << "Canada is right although Brazil was tapped after it";
    EXPECT_FALSE(slotIsGreen("FivePanel", 2));
    EXPECT_EQ(action->countCollect, 1);
    for (const char* name : {"Task1_usa", "Task1_algeria", "Task1_libya", "Task1_egypt"}) tapTaskCountry(name);
    driver.until("해안선이 복잡한 나라 선택하기", 8);
    EXPECT_FALSE(slotIsGreen("FivePanel", 1)) << "the next task's slots are open again";

    const struct {
        List<String> countries;
        const char* next;
    } tasks[] = {
        {{"Task2_iceland", "Task2_indonesia", "Task2_japan", "Task2_chile", "Task2_greenland"},
         "둥근 모양 나라 선택하기"},
        {{"Task3_czech", "Task3_lesotho", "Task3_singapore"}, "모양이 긴 나라 선택하기"},
        {{"Task4_norway", "Task4_chile", "Task4_russia"}, "모양이 독특한 나라 확인하기"},
    };
    for (const auto& task : tasks) {
        driver.until(task.countries[0], 10);
        for (const String& name : task.countries) tapTaskCountry(name);
        driver.until(task.next, 8);
    }
    driver.until("Task5_italy", 12);
    EXPECT_FALSE(driver.isVisible("ThreePanel"));
    for (const char* name : {"Task5_italy", "Task5_vietnam", "Task5_thailand"}) driver.tap(name);
    EXPECT_FALSE(driver.isVisible("ButtonReturn2"));
    driver.tap("Task5_gambia");
    EXPECT_TRUE(driver.isVisible("ButtonReturn2")) << "with the fourth country";
    driver.tap("ButtonReturn2");
    driver.until("ButtonCountryCompare", 4);
    EXPECT_FALSE(driver.isVisible("Task5_italy"));
    EXPECT_EQ(driver.find("Task1_canada")->localScale(), Vec3::one * 0.07218524f) << "every task is reset";
}

TEST_F(CountryShapes, TheStageBarRestartsEitherActivityAndGesturesTurnOnlyABoardWithoutItsMarker) {
    driver.marker("WorldMap");
    driver.until("ButtonCountryCompare", 5);
    driver.tap("ButtonShapeCompare");
    driver.until("국경선이 단조로운 나라 선택하기", 4);
    driver.wait(0.2f);
    const Quat tracked = board->node().rotation();
    driver.stroke("ImageTargetCountryShape", {Vec2(200, 0)});
    EXPECT_EQ(board->node().rotation(), tracked) << "the marker holds the board";

    driver.tap("나라 크기 비교");
    driver.until("SwfKorea", 6);
    EXPECT_FALSE(driver.isVisible("국경선이 단조로운 나라 선택하기"));
    driver.marker("-");
    driver.wait(0.3f);
    EXPECT_FALSE(board->lostCheck);
    const Quat parked = board->node().rotation();
    driver.strokeAt(Vec2(640, 600), {Vec2(200, 0), Vec2(200, 0)});
    EXPECT_NE(board->node().rotation(), parked) << "a finger turns the board without its marker";
    driver.tap("나라 모양 비교");
    driver.until("국경선이 단조로운 나라 선택하기", 4);
    EXPECT_EQ(board->node().rotation(), Quat()) << "a new activity undoes the turn";

    driver.tap("ButtonQuit");
    driver.until("학습을 종료하시겠습니까?", 2);
    driver.tap("아니요");
    driver.tap("ButtonQuit");
    driver.until("예", 2);
    driver.tap("예");
    driver.untilScene("Main", 3);
}

/// However the map is turned on the table, no two of the twelve names lie on each other, in their places and at the
/// equator, on a wide screen and a narrow one.
TEST(CountryShapesScreens, TheNamesStayApartAsTheMapTurns) {
    const auto sizes = {std::pair(1280, 720), std::pair(1152, 720), std::pair(1024, 768)};
    onEachScreen(sizes, [&](Driver& driver, int, int) {
        driver.checksScreen = Driver::ScreenChecks::Never;  // the names are asked below
        toTheComparison(driver, true);
        const auto apart = [&](const char* group, const String& after) {
            Sight::lookAgain();
            List<std::pair<String, Rect>> names;
            for (const Ref<Node>& country : driver.find(group)->children()) {
                const Ref<Node> text = country->find("Canvas/Plate/Text");
                if (!text || !driver.isVisible(text)) continue;
                const std::optional<Rect> area = Sight::screenArea(*text);
                if (!area) continue;
                for (const auto& [other, its] : names) {
                    EXPECT_FALSE(area->overlaps(its)) << country->name() << " on " << other << after;
                }
                names.add({country->name(), *area});
            }
        };
        for (int angle = 0; angle < 360; angle += 20) {
            driver.marker("WorldMap", 0, 0, float(angle));
            driver.wait(0.6f);
            apart("Active1", " with the map turned by " + toText(angle));
            if (angle == 0) expectThePointsInSight(driver, driver.find("Active1"), " with the map laid straight", true);
        }
        driver.marker("-");
    });
}

/// The two countries chosen for a comparison slide to the equator without their names, and no other name goes up its
/// stem for them: the hidden names still pushed those above them up, Japan's by some 90 pixels.
TEST(CountryShapesScreens, NoNameGoesUpForTheTwoComparedCountries) {
    Driver driver;
    toTheComparison(driver, true);
    driver.wait(0.5f);
    const auto names = [&] {
        Sight::lookAgain();
        Map<String, Rect> areas;
        for (const Ref<Node>& country : driver.find("Active1")->children()) {
            const Ref<Node> text = country->find("Canvas/Plate/Text");
            if (!text || !driver.isVisible(text)) continue;
            if (const std::optional<Rect> area = Sight::screenArea(*text)) areas.set(country->name(), *area);
        }
        return areas;
    };
    const Map<String, Rect> before = names();
    driver.tap("Country_russia");
    driver.wait(2.5f);
    driver.tap("Country_brazil");
    driver.until("ButtonReCompare", 4);
    driver.wait(0.5f);
    const Map<String, Rect> after = names();
    EXPECT_EQ(after.size(), before.size() - 2);
    for (const auto& [name, area] : after) {
        ASSERT_TRUE(before.contains(name)) << name;
        EXPECT_LE(area.y, before.valueOr(name, area).y + 1) << name << " went up";
    }
}

/// Plays the five shape tasks, on the world map's marker or on the board without it, on each screen: the map names of
/// each task read on a small tablet, none lies on another, not even in the crowd of north Africa, nor on the task's
/// title above the map; on the marker, none over the point of another either.
void expectTheShapeTaskNamesReadApart(bool onTheMarker) {
    const auto sizes = {std::pair(1024, 600), std::pair(1280, 720), std::pair(1024, 768), std::pair(2400, 1080)};
    const struct {
        const char* group;
        List<String> answers;  // tapped to move on to the next task
    } tasks[] = {
        {"Active2Part1", {"Task1_canada", "Task1_usa", "Task1_algeria", "Task1_libya", "Task1_egypt"}},
        {"Active2Part2", {"Task2_iceland", "Task2_indonesia", "Task2_japan", "Task2_chile", "Task2_greenland"}},
        {"Active2Part3", {"Task3_czech", "Task3_lesotho", "Task3_singapore"}},
        {"Active2Part4", {"Task4_norway", "Task4_chile", "Task4_russia"}},
        {"Active2Part5", {}},
    };
    onEachScreen(sizes, [&](Driver& driver, int width, int height) {
        const String screen = " at " + toText(width) + "x" + toText(height);
        driver.launch("e162002074");
        driver.until("마커 없이 시작", 10);
        const auto action = driver.get<ActionController>("Activities");
        if (onTheMarker)
            driver.marker("WorldMap");
        else
            driver.tap("마커 없이 시작");
        driver.until("ButtonShapeCompare", 8);
        driver.tap("ButtonShapeCompare");
        for (const auto& task : tasks) {
            const Ref<Node> group = driver.find(String(task.group) + "/Country");
            driver.waitFor([&] { return driver.isVisible(group); }, String(task.group) + screen, 60);
            driver.wait(0.5f);
            Sight::lookAgain();
            const std::optional<Rect> title = Sight::screenArea(*driver.find("TextAnswer"));
            ASSERT_TRUE(title) << task.group << screen;
            List<std::pair<String, Rect>> names;
            List<std::pair<String, float>> sizes;  // of the names on the board, which the map's slant leaves alike
            for (const Ref<Node>& country : group->children()) {
                const Ref<Node> text = country->find("Name/Plate/Text");
                ASSERT_TRUE(text && driver.isVisible(text)) << country->name() << screen;
                sizes.add({country->name(), text->worldScale().x});
                EXPECT_GE(letterPixels(*text->get<Text>()), 12) << country->name() << screen;
                const std::optional<Rect> area = Sight::screenArea(*text);
                ASSERT_TRUE(area) << country->name() << screen;
                for (const auto& [other, its] : names)
                    EXPECT_FALSE(area->overlaps(its)) << country->name() << " on " << other << screen;
                EXPECT_FALSE(area->overlaps(*title)) << country->name() << " under the title" << screen;
                names.add({country->name(), *area});
            }
            // Each name as large as the others, whatever its country's own scale: Canada's, drawn smaller in the
            // first task, stood a fifth smaller than its neighbours'.
            float largest = 0;
            for (const auto& [name, size] : sizes) largest = std::max(largest, size);
            for (const auto& [name, size] : sizes)
                EXPECT_GT(size, largest * 0.99f) << name << "'s name smaller than the others" << screen;
            if (onTheMarker) expectThePointsInSight(driver, group, String(" in ") + task.group + screen, true);
            for (const String& answer : task.answers) {
                driver.tap(answer);
                driver.waitFor([&] { return !action->boSkipHit; }, "the end of " + answer + "'s animation", 10);
            }
        }
        driver.marker("-");
    });
}

TEST(CountryShapesScreens, TheShapeTaskNamesReadAndStayApartOnTheMarker) { expectTheShapeTaskNamesReadApart(true); }

TEST(CountryShapesScreens, TheShapeTaskNamesReadAndStayApartWithoutTheMarker) {
    expectTheShapeTaskNamesReadApart(false);
}

/// Without the marker, on the board at half size before the camera, the names of the two tutorial countries read on a
/// small tablet.
TEST(CountryShapesScreens, TheTutorialNamesReadOnTheBoardWithoutTheMarker) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("e162002074");
    driver.until("마커 없이 시작", 10);
    driver.tap("마커 없이 시작");
    driver.until("ButtonCountryCompare", 4);
    driver.tap("ButtonCountryCompare");
    driver.until("SwfKorea", 6);
    driver.wait(0.2f);
    EXPECT_GE(letterPixels(*driver.get<Text>("SwfKorea/Canvas/Plate/Text")), 12);
    driver.tap("SwfKorea");
    driver.until("SwfChina", 4);
    driver.wait(0.2f);
    EXPECT_GE(letterPixels(*driver.get<Text>("SwfChina/Canvas/Plate/Text")), 12);
}

/// Without the marker, on the board at half size before the camera, the twelve names of the size comparison read as
/// large as the tutorial's on a small tablet, stand apart, leave each other's points in sight there and stay on the
/// screen; on a large tablet and on a wide phone too, and there also once the map is laid and the board grows to its
/// full size.
TEST(CountryShapesScreens, TheComparisonNamesReadOnTheBoardWithoutTheMarker) {
    const auto sizes = {std::pair(1024, 600), std::pair(2732, 2048), std::pair(2400, 1080)};
    onEachScreen(sizes, [&](Driver& driver, int width, int height) {
        const String screen = " at " + toText(width) + "x" + toText(height);
        const float tutorial = toTheComparison(driver, false);
        const auto read = [&](const String& when, float least) {
            driver.wait(0.5f);
            Sight::lookAgain();
            // What the common buttons and the stage bar draw over the board.
            List<Rect> over;
            for (const char* common : {"CanvasCommon/Bar", "CanvasCommon/Side", "ButtonGoFirst"}) {
                const Ref<Node> root = driver.find(common);
                for (const DrawnShape& shape : DrawnRecord::shapes()) {
                    if (shape.owner && shape.owner->node().isInside(root)) over.add(shape.area);
                }
            }
            ASSERT_FALSE(over.empty());
            List<std::pair<String, Rect>> names;
            for (const Ref<Node>& country : driver.find("Active1")->children()) {
                const Ref<Node> text = country->find("Canvas/Plate/Text");
                ASSERT_TRUE(text && driver.isVisible(text)) << country->name() << when << screen;
                const float letters = letterPixels(*text->get<Text>());
                EXPECT_GE(letters, least) << country->name() << when << screen;
                const std::optional<Rect> area = Sight::screenArea(*text);
                ASSERT_TRUE(area) << country->name() << when << screen;
                EXPECT_TRUE(area->x >= 0 && area->y >= 0 && area->max().x <= width && area->max().y <= height)
                    << country->name() << " off the screen" << when << screen;
                for (const auto& [other, its] : names)
                    EXPECT_FALSE(area->overlaps(its)) << country->name() << " on " << other << when << screen;
                for (const Rect& common : over)
                    EXPECT_FALSE(area->overlaps(common)) << country->name() << " under the buttons" << when << screen;
                names.add({country->name(), *area});
            }
        };
        read(" before the camera", std::max(12.0f, tutorial - 0.5f));
        expectThePointsInSight(driver, driver.find("Active1"), " before the camera" + screen, true);
        driver.marker("WorldMap");
        read(" on the map", 12);
        driver.marker("-");
    });
}

}  // namespace
// The equator's name on the map stays in sight as two countries lie at the equator for a comparison: Russia and Brazil
// moved there, Argentina's name kept its place over "적도", which it hid but for its last letter, on the marker and
// without it.
TEST(CountryShapesScreens, TheEquatorsNameStaysInSightInTheComparison) {
    for (const bool onTheMarker : {true, false}) {
        onEachScreen({{1024, 600}, {1280, 720}}, [&](Driver& driver, int width, int height) {
            toTheComparison(driver, onTheMarker);
            driver.tap("Country_russia");
            driver.wait(2.5f);
            driver.tap("Country_brazil");
            driver.until("ButtonReCompare", 4);
            driver.wait(0.5f);
            Sight::lookAgain();
            const Ref<SpriteRenderer> map = driver.get<SpriteRenderer>("WorldMap");
            ASSERT_TRUE(map && map->sprite);
            const Vec2 painted = map->sprite->paintedSize();
            const auto onScreen = [&](Vec2 pixel) {
                const Vec3 local((pixel.x / painted.x - 0.5f) * map->size.x, (pixel.y / painted.y - 0.5f) * map->size.y,
                                 0);
                const Vec3 at = Camera::main()->worldToScreen(map->node().toWorldPoint(local));
                return Vec2(at.x, at.y);
            };
            std::optional<Rect> equator;
            for (const auto& [words, ink] : paintedTexts(*map->sprite))
                if (words == "적도") {
                    const Vec2 a = onScreen(ink.min()), b = onScreen(ink.max());
                    equator = Rect::between(Vec2(std::min(a.x, b.x), std::min(a.y, b.y)),
                                            Vec2(std::max(a.x, b.x), std::max(a.y, b.y)));
                }
            ASSERT_TRUE(equator);
            const Ref<Node> group = driver.find("Active1");
            int plates = 0;
            for (const Ref<Node>& country : group->children()) {
                const Ref<Node> label = country->find("Canvas") ? country->find("Canvas") : country->find("Name");
                if (!label || !driver.isVisible(label)) continue;
                const std::optional<Rect> plate = Sight::screenArea(*label->find("Plate"));
                if (!plate) continue;
                ++plates;
                EXPECT_FALSE(plate->overlaps(*equator))
                    << country->name() << "'s name over the equator's at " << width << "x" << height
                    << (onTheMarker ? " on the marker" : " without it");
            }
            EXPECT_GE(plates, 5);
        });
    }
}

}  // namespace vq::app::e162002074

#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "engine/render/drawn_record.h"
#include "frameworks/task_runner/guide_test.h"
#include "lessons/m22/m222002041/food_miles.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m222002041 {

namespace {

using task_runner::ProgressMenuController;
using task_runner::TaskCoroutines;

void start(Driver& driver) {
    driver.launch("m222002041");
    driver.until("우리 밥상 카드를 비춰 주세요", 30);
    driver.marker("FoodCard");
}

Ref<FoodMilePopupController> foodMiles(Driver& driver) { return driver.get<FoodMilePopupController>("FoodMilePopup"); }

void waitForNextStep(Driver& driver) {
    driver.waitFor([&] { return bool(driver.get<ProgressMenuController>()->nextStepButton()); },
                   "the blinking next step", 60);
}

/// The meal: its origins are shown with the narration, and its confirm button leads to the tray.
void playMeal(Driver& driver) {
    driver.until("Intro_2", 30);
    EXPECT_FALSE(driver.isVisible("Intro_1"));
    EXPECT_FALSE(driver.isVisible("Bubble_1"));  // only the second narration opens the bubbles
    driver.until("OriginIndications", 30);
    driver.until("IntroPopup/Window/ConfirmButton", 60);
    driver.tap("IntroPopup/Window/ConfirmButton");
}

/// From the launch through the meal to the first food, the tofu, tapped once the prompt is up.
void toTheFirstFood(Driver& driver) {
    start(driver);
    playMeal(driver);
    driver.until("Hint_Tofu", 30);
    driver.waitFor([&] { return !driver.isVisible("black_screen"); }, "the first prompt", 60);
    driver.tap("Food_Tofu");
}

/// The routes that the map shows without the point they start from, a name each: an earlier food's, left drawn.
String routesWithoutTheirOrigin(Driver& driver) {
    const char* const origins[] = {"s2_hongseong", "s2_usa", "s2_china", "s2_norway", "s2_namhae"};
    String bare;
    for (int route = 1; route <= 5; ++route) {
        if (driver.isVisible(formatText("Routes/Route_{0}/Line", route)) && !driver.isVisible(origins[route - 1]))
            bare += formatText("Route_{0} ", route);
    }
    return bare;
}

/// One food: its route grows on the map with the counter, then its video or picture ends it.
void playFood(Driver& driver, const char* button, const char* origin, const char* confirm, float before,
              float distance) {
    driver.until(button, 30);
    driver.waitFor([&] { return !driver.isVisible("black_screen"); }, "the prompt to end", 60);
    EXPECT_TRUE(driver.isVisible(button));
    driver.tap(button);
    EXPECT_FALSE(driver.isVisible("food_button_container"));
    driver.until(origin, 10);
    driver.wait(1.5f);
    EXPECT_EQ(routesWithoutTheirOrigin(driver), "") << "only the picked food's route, from its origin";
    const String rising = driver.text("SumText");
    EXPECT_NE(rising, formatText("합산거리: {0:0,0} t∙km", static_cast<int>(before))) << "the counter rises";
    driver.until(confirm, 30);
    EXPECT_EQ(driver.text("SumText"), formatText("합산거리: {0:0,0} t∙km", static_cast<int>(before + distance)));
    driver.tap(confirm);
    driver.waitFor([&] { return foodMiles(driver)->totalDistance() == before + distance; }, "the food to end", 60);
    EXPECT_FALSE(driver.isVisible("s2_worldmap"));
}

}  // namespace

// The viewfinder that asks for the card shows the meal tray printed on it, where its frame stood empty.
TEST(M222002041, TheViewfinderShowsTheCardsMeal) {
    Driver driver;
    EXPECT_EQ(task_runner::viewfinderPictureAtStart(driver, "m222002041"), "🍱");
}

TEST(M222002041, PlaysFromItsMarkerThroughTheThreeStepsToItsExit) {
    Driver driver;
    start(driver);
    playMeal(driver);

    driver.until("food_tray", 30);
    driver.until("Hint_Tofu", 30);
    driver.waitFor([&] { return !driver.isVisible("black_screen"); }, "the first prompt", 60);
    driver.tap("Food_Rice");  // no hint arrow: not part of the count
    EXPECT_TRUE(driver.isVisible("food_button_container"));
    EXPECT_EQ(foodMiles(driver)->selected(), nullptr);

    List<float> arrow;  // what the route's arrow reports as it grows
    driver.get<PointController>("Route_2")->OnChangedValued += [&](float covered) { arrow.add(covered); };
    playFood(driver, "Food_Tofu", "s2_usa", "영상으로 확인하기", 0, 11000);
    EXPECT_FALSE(driver.isVisible("Hint_Tofu"));
    ASSERT_GT(arrow.size(), 2);
    EXPECT_LT(arrow[0], 11000);
    EXPECT_FLOAT_EQ(arrow[arrow.size() - 1], 11000);
    playFood(driver, "Food_Kimchi", "s2_china", "이미지로 확인하기", 11000, 960);
    playFood(driver, "Food_Fish", "s2_norway", "영상으로 확인하기", 11960, 8200);
    EXPECT_EQ(driver.text("SumText"), "합산거리: 20,695 t∙km");
    EXPECT_TRUE(driver.isVisible("FinishContent"));
    EXPECT_TRUE(driver.isVisible("Glow"));
    waitForNextStep(driver);
    driver.tap("Step_3");

    driver.until("s3_interview", 30);
    EXPECT_FALSE(driver.isVisible("PrevButton"));
    driver.waitFor([&] { return !driver.isVisible("black_screen"); }, "the interview prompt", 60);
    driver.tap("NextButton");  // before play nothing moves on
    EXPECT_EQ(driver.get<InterviewController>()->m_CurrentInterviewStep, 0);
    driver.tap("PlayButton");
    EXPECT_EQ(driver.text("Message/Text"), "우리 동네에서 기른 채소는 신선하고 이동 거리도 짧아요.");
    driver.waitFor([&] { return driver.get<InterviewController>()->m_CurrentInterviewStep == 1; }, "the second", 30);
    driver.tap("NextButton");
    driver.tap("NextButton");
    EXPECT_FALSE(driver.isVisible("NextButton"));  // the last one
    driver.tap("PrevButton");
    EXPECT_TRUE(driver.isVisible("NextButton"));
    driver.until("EndingPopup", 60);
    EXPECT_FALSE(driver.isVisible("s3_interview"));
    driver.until("Btn_Finish", 60);
    driver.tap("Btn_Finish");
    driver.untilScene("Main");
}

// While a food's route is drawn on the map the tray's plate goes with its foods, and comes back with them, where an
// empty plate stayed along the foot of the screen.
TEST(M222002041, TheTrayLeavesNoEmptyPlateUnderTheMap) {
    Driver driver;
    toTheFirstFood(driver);
    driver.until("s2_usa", 10);
    EXPECT_TRUE(driver.isVisible("s2_worldmap"));
    EXPECT_FALSE(driver.isVisible("food_tray"));
    driver.until("영상으로 확인하기", 30);
    EXPECT_FALSE(driver.isVisible("food_tray"));
    driver.tap("영상으로 확인하기");
    driver.until("Food_Kimchi", 60);
    EXPECT_TRUE(driver.isVisible("food_button_container"));
}

// The world map of the foods' routes, its video and its picture stand below the running distance at the top left, on a
// wide screen and on a small tablet, where the distance's plate lay over the map's corner.
TEST(M222002041, TheMapStandsClearOfTheRunningDistance) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}}, [](Driver& driver, int, int) {
        toTheFirstFood(driver);
        driver.until("영상으로 확인하기", 30);
        const auto area = [&](const char* name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
        const Rect distance = area("DistanceSum"), map = area("s2_worldmap");
        ASSERT_GT(map.width, 0);
        EXPECT_FALSE(distance.overlaps(map)) << formatText("the distance {0} lies on the map {1}", distance, map);
        const Rect confirm = area("ConfirmButton");
        EXPECT_TRUE(map.contains(Vec2(confirm.x, confirm.y)) && map.contains(confirm.max() - Vec2(1, 1)))
            << "the confirm button stands off the map";
    });
}

// The meal on the card was five plain discs and a sausage on a board. The rice and the soup stand in their bowls, the
// kimchi and the spinach on their plates, and the grilled fish lies on its plate with its tail.
TEST(M222002041, TheTrayOnTheCardShowsEachFoodInItsDish) {
    Driver driver;
    start(driver);
    playMeal(driver);
    driver.until("Hint_Tofu", 30);
    const auto area = [&](const String& name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
    for (const auto& [food, dish] : {std::pair{"Rice_Food", "Rice_Bowl"},
                                     {"Soup_Food", "Soup_Bowl"},
                                     {"Kimchi_Food", "Kimchi_Plate"},
                                     {"Fish_Food", "Fish_Plate"},
                                     {"Spinach_Food", "Spinach_Plate"}}) {
        EXPECT_TRUE(driver.isVisible(food)) << food;
        EXPECT_TRUE(driver.isVisible(dish)) << dish;
        const Rect in = area(dish);
        const Vec2 middle = area(food).center();
        EXPECT_TRUE(middle.x > in.x && middle.x < in.max().x) << food << " stands off its " << dish;
    }
    EXPECT_TRUE(driver.isVisible("Fish_Tail"));
    EXPECT_GT(area("Fish_Tail").center().x, area("Fish_Food").max().x - 4) << "the tail at the fish's end";
}

// The map put Europe in its middle, the Americas to the west: the soybeans' route from the USA ran east over Europe and
// Asia to Korea, where their narration tells of a ship across the Pacific. The Pacific lies in the middle, the USA
// across it to the east of Korea, Norway and China to the west, and the soybeans' route crosses the sea.
TEST(M222002041, TheSoybeansRouteCrossesThePacificFromTheEast) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int, int) {
        toTheFirstFood(driver);
        driver.until("영상으로 확인하기", 30);
        const auto middle = [&](const char* name) {
            return Sight::screenArea(*driver.find(String("Points/") + name)).value_or(Rect{}).center();
        };
        const Vec2 korea = middle("Korea"), usa = middle("s2_usa");
        EXPECT_GT(usa.x, korea.x) << "the USA lies east of Korea";
        EXPECT_LT(middle("s2_norway").x, korea.x);
        EXPECT_LT(middle("s2_china").x, korea.x);
        // Beside the middle of the route, clear of its line: the sea's blue, not the land's green.
        const Bitmap shot = Display::screenshot();
        const Vec2 beside = (korea + usa) / 2 - Vec2(0, 12);
        int sea = 0, land = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const Color pixel = shot.pixel(int(beside.x) + dx, int(beside.y) + dy);
                (pixel.b > pixel.g ? sea : land) += 1;
            }
        }
        EXPECT_EQ(land, 0) << formatText("the route's middle lies on land at {0}", beside);
        EXPECT_GT(sea, 0);
    });
}

// A food's video and picture, shown over the map, hide the names of its origin and of Korea whole, where the last
// letter of "대한민국" stood out beside the picture's edge.
TEST(M222002041, AFoodsVideoAndPictureHideTheMapsNamesWhole) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int, int) {
        start(driver);
        playMeal(driver);
        driver.until("Hint_Tofu", 30);
        const auto area = [&](const String& name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
        const auto namesCut = [&](const String& over, const String& origin) {
            DrawnRecord::survey();
            const Rect cover = area(over);
            String cut;
            for (const String& point : {String("Points/Korea"), "Points/" + origin}) {
                const Rect name = area(point + "/Name");
                const bool whole =
                    cover.contains(Vec2(name.x, name.y)) && cover.contains(name.max() - Vec2(0.5f, 0.5f));
                if (name.overlaps(cover) && !whole) cut += point + " ";
            }
            return cut;
        };
        for (const auto& [food, origin, confirm, over] :
             {std::tuple{"Food_Tofu", "s2_usa", "영상으로 확인하기", "Videos"},
              std::tuple{"Food_Kimchi", "s2_china", "이미지로 확인하기", "Picture"}}) {
            SCOPED_TRACE(food);
            driver.until(food, 60);
            driver.waitFor([&] { return !driver.isVisible("black_screen"); }, "the prompt to end", 60);
            driver.tap(food);
            driver.until(confirm, 30);
            driver.tap(confirm);
            driver.until(over, 10);
            EXPECT_EQ(namesCut(over, origin), "");
            driver.waitFor([&] { return !driver.isVisible(over); }, "the food to end", 60);
        }
    });
}

TEST(M222002041, GoingBackToTheMealRebuildsTheTrayAndItsCount) {
    Driver driver;
    start(driver);
    playMeal(driver);
    playFood(driver, "Food_Tofu", "s2_usa", "영상으로 확인하기", 0, 11000);
    driver.tap("Step_1");
    driver.until("Intro_2", 30);
    EXPECT_FALSE(driver.isVisible("food_tray"));
    playMeal(driver);
    driver.until("Hint_Tofu", 30);
    playFood(driver, "Food_Tofu", "s2_usa", "영상으로 확인하기", 0, 11000);
}

TEST(M222002041, TheFourthOpenedBubbleOfTheMealLetsTheScriptGoOn) {
    Driver driver;
    start(driver);
    driver.until("Intro_2", 30);
    // The script itself does not ask for the bubbles; their narration shows them and waits for the pupil.
    const Ref<AppManager> manager = driver.get<AppManager>();
    task_runner::CoroutineManager::Start(manager->S_1_2_PlayAudioClipRoutine(SOUND_TYPE::VOICE, "SV_Scene1_2", 0));
    driver.until("Bubble_4", 10);
    EXPECT_EQ(driver.text("Bubble_1/Text"), "Click");
    driver.waitFor([] { return TaskCoroutines::IsPaused; }, "the bubbles' pause", 30);
    for (int bubble = 1; bubble <= 3; ++bubble) driver.tap(formatText("Bubble_{0}", bubble));
    EXPECT_EQ(driver.text("Bubble_1/Text"), "우리 밭에서 기른\n채소예요.");
    driver.tap("Bubble_1");  // opened already: it counts once
    EXPECT_TRUE(TaskCoroutines::IsPaused);
    driver.tap("Bubble_4");
    EXPECT_FALSE(TaskCoroutines::IsPaused);
}

}  // namespace vq::app::m222002041

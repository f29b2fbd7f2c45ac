#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "frameworks/image_target/pictures_test.h"
#include "lessons/e14/e142001004/water.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e142001004 {

namespace {

using image_target::showsPicture;

int step(Driver& driver) { return driver.get<PlayManager_e142001004>("PlayManager")->pmIndex; }

/// Shows a card afresh, as the tracker reports a page that comes back into view.
void show(Driver& driver, const char* card) {
    driver.marker("-");
    driver.marker(card);
}

/// Lays each card in its turn, or without the cards goes on at each turn by the markerless button, and plays `then`
/// after each.
void layEachCard(Driver& driver, bool cards, const std::function<void(const char* card)>& then = {}) {
    for (const char* card : {"SC42_005_mark_1", "SC42_005_mark_2", "SC42_005_mark_3"}) {
        driver.until("progressView", 40);  // the card's turn
        if (cards)
            show(driver, card);
        else
            driver.tap("markerlessButton");
        if (then) then(card);
    }
}

/// The widest stretch along the model's height, between its foot and its top, that none of its triangles reaches.
float widestGapUpTheModel(const Ref<MeshRenderer>& renderer) {
    const Shared<Mesh> mesh = renderer->mesh();
    std::vector<std::pair<float, float>> spans;
    const List<int>& corners = mesh->triangles();
    for (int i = 0; i + 2 < int(corners.size()); i += 3) {
        const float a = mesh->vertices[corners[i]].y, b = mesh->vertices[corners[i + 1]].y,
                    c = mesh->vertices[corners[i + 2]].y;
        spans.push_back({std::min({a, b, c}), std::max({a, b, c})});
    }
    std::sort(spans.begin(), spans.end());
    float gap = 0, reached = spans.empty() ? 0 : spans.front().first;
    for (const auto& [low, high] : spans) {
        gap = std::max(gap, low - reached);
        reached = std::max(reached, high);
    }
    return gap;
}

}  // namespace

TEST(E142001004, TakesTheCardsOnlyInOrderAndAfterEachStepsTitles) {
    Driver driver;
    driver.launch("e142001004");
    driver.until("progressView");
    show(driver, "SC42_005_mark_2");
    driver.wait(0.5f);
    EXPECT_EQ(step(driver), 0);
    EXPECT_FALSE(driver.isVisible("progressView"));
    EXPECT_FALSE(driver.isVisible("markerlessButton"));

    show(driver, "SC42_005_mark_1");
    EXPECT_EQ(step(driver), 1);
    driver.until("WaterTravel_BangulObj");
    EXPECT_FALSE(driver.isVisible("observer_title"));
    driver.wait(3.2f);
    EXPECT_TRUE(showsPicture(driver, "observer_title", "SC42_005_01-1"));
    driver.until("WaterTravelBackgroundObj", 11);
    EXPECT_FALSE(driver.isVisible("WaterTravelObj"));
    show(driver, "SC42_005_mark_2");  // still in the first step's titles
    EXPECT_EQ(step(driver), 1);
    driver.until("progressView", 5);
    EXPECT_TRUE(showsPicture(driver, "observer_title", "SC42_005_02"));
    EXPECT_TRUE(driver.isVisible("markerlessButton"));

    show(driver, "SC42_005_mark_2");
    EXPECT_EQ(step(driver), 2);
    EXPECT_TRUE(driver.isVisible("SunObj"));
    driver.until("CloudObj", 9);
    EXPECT_TRUE(driver.isVisible("SteamObj"));
    // The steam rises from the sea in a column, where three white eggs stood side by side.
    const Rect steam = *Sight::screenArea(*driver.find("SteamObj"));
    EXPECT_GT(steam.height, 1.2f * steam.width);
    driver.until("Text_Steam", 10);
    driver.until("Text_Cloud", 14);
    EXPECT_FALSE(driver.isVisible("observer_title"));  // the cloud's text takes its place
    show(driver, "SC42_005_mark_3");                   // too early
    EXPECT_EQ(step(driver), 2);
    driver.until("progressView", 9);
    EXPECT_TRUE(showsPicture(driver, "observer_title", "SC42_005_03"));

    show(driver, "SC42_005_mark_3");
    EXPECT_EQ(step(driver), 3);
    driver.until("RainObj");
    driver.wait(1);
    // The rain falls from the dark cloud well down towards the land, where a few short sticks hung under the cloud.
    const Rect rain = *Sight::screenArea(*driver.find("RainObj"));
    const Rect cloud = *Sight::screenArea(*driver.find("Cloud_darkObj"));
    EXPECT_GT(rain.height, 1.4f * cloud.height);
    EXPECT_LT(rain.y, cloud.y - 0.8f * cloud.height);  // y up
    driver.until("RainArrowObj", 7);
    EXPECT_EQ(driver.get<Animator>("LightObj")->getInt("LightParam"), 1);
    driver.until("Text_Rain", 3);
    driver.untilHidden("RainArrowObj", 5);
    EXPECT_EQ(driver.get<Animator>("LightObj")->getInt("LightParam"), 2);
    driver.until("FastMode", 25);
    EXPECT_TRUE(showsPicture(driver, "observer_title", "SC42_005_03-3"));
    EXPECT_FALSE(driver.isVisible("WaterTravelBackground_Bangul_RainObj"));

    // The fast view replays the second and third steps three times as fast; a press pauses it and the next resumes.
    driver.tap("FastButton");
    EXPECT_EQ(step(driver), 9);
    EXPECT_FLOAT_EQ(Time::scale(), 3);
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.06f);
    driver.until("FastArrow_0", 5);
    driver.tap("FastButton");
    EXPECT_FLOAT_EQ(Time::scale(), 0);
    EXPECT_TRUE(showsPicture(driver, "FastButton", "Btn_Fast"));
    driver.tap("FastButton");
    EXPECT_TRUE(showsPicture(driver, "FastButton", "Btn_Fast_On"));
    driver.untilHidden("FastMode", 30);
    EXPECT_FLOAT_EQ(Time::scale(), 1);
    EXPECT_EQ(step(driver), 1);
    EXPECT_EQ(driver.get<Animator>("WaterTravelBackground_Bangul_SunFastObj")->getInt("Index"), 2);
    driver.step();
    EXPECT_TRUE(driver.isVisible("progressView"));
    EXPECT_TRUE(showsPicture(driver, "observer_title", "SC42_005_02"));
    show(driver, "SC42_005_mark_2");  // the second step once more, under a clear sky
    EXPECT_EQ(step(driver), 2);
    driver.wait(1);
    for (const char* gone : {"Cloud_darkObj", "RainObj", "WaterTravelBackground_Bangul_SunFastObj"}) {
        EXPECT_FALSE(driver.isVisible(gone)) << gone << " stays from the fast view";
    }
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The viewfinder that asks for the next card, over what the last one left on the desk, draws no card of its own: the
// guide in the corner shows which card is next.
TEST(E142001004, TheViewfinderOverTheLandscapeShowsNoOtherCard) {
    Driver driver;
    driver.launch("e142001004");
    driver.until("progressView");
    driver.marker("SC42_005_mark_1");
    driver.until("WaterTravelBackgroundObj", 15);
    driver.until("progressView", 5);
    ASSERT_TRUE(showsPicture(driver, "observer_title", "SC42_005_02"));  // the sun card's turn
    EXPECT_FALSE(driver.isVisible("progressView/Frame/Picture")) << "the water drop's card is asked for again";
    EXPECT_TRUE(driver.isVisible("markerImage"));
}

// The guide in the corner shows only while a card is asked for, and after a card shown it shows the card asked for
// next; the button without cards takes that card's step. Before, the guide asked for a card all through each step and
// kept the water drop's card, and the button stood in for it, which did nothing.
TEST(E142001004, AfterACardShownTheGuideAndTheButtonWithoutCardsGoOnToTheNext) {
    Driver driver;
    driver.launch("e142001004");
    driver.until("progressView");
    driver.marker("SC42_005_mark_1");
    driver.wait(5);
    EXPECT_FALSE(driver.isVisible("markerImage")) << "a card is asked for while none is taken";
    driver.until("markerlessButton", 20);
    driver.marker("-");
    EXPECT_TRUE(driver.isVisible("markerImage"));
    EXPECT_TRUE(showsPicture(driver, "markerImage", "Marker_2") || showsPicture(driver, "markerImage", "Marker_Hint"));
    EXPECT_FALSE(showsPicture(driver, "markerImage", "Marker_1"));
    driver.tap("markerlessButton");
    EXPECT_EQ(step(driver), 2);
    driver.until("SunObj");
}

// Without the cards, each prompt moves the guide on to the next one; a lesson that goes during a paused fast view
// leaves the clock as it found it, whoever loads the next scene.
TEST(E142001004, PlaysWithoutTheCardsAndLeavesThePausedFastView) {
    Driver driver;
    driver.launch("e142001004");
    const Ref<ButtonManager_e142001004> buttons = driver.get<ButtonManager_e142001004>("ButtonManager");
    const char* guides[] = {"Marker_2", "Marker_3"};
    for (int card = 1; card <= 3; ++card) {
        driver.until("markerlessButton", 40);
        driver.tap("markerlessButton");
        EXPECT_EQ(step(driver), card);
        if (card == 3) break;
        driver.until("progressView", 40);
        EXPECT_FALSE(ButtonManager::kept().mIsMarkerlessOn);
        EXPECT_EQ(buttons->markerIndex, card);
        EXPECT_TRUE(showsPicture(driver, "markerImage", guides[card - 1]) ||
                    showsPicture(driver, "markerImage", "Marker_Hint"));
        EXPECT_EQ(buttons->swapImageScript->SwapImages[0], Assets::find<Texture>(guides[card - 1]));
    }
    driver.until("FastButton", 40);
    driver.tap("FastButton");
    driver.tap("FastButton");
    EXPECT_FLOAT_EQ(Time::scale(), 0);
    driver.find("ButtonManager")->destroy();
    driver.step();
    EXPECT_FLOAT_EQ(Time::scale(), 1);
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.02f);
}

// The arrows of the rising steam and of the falling rain are each one piece, the head on the shaft, where each head
// floated apart from its shaft.
TEST(E142001004, EachArrowHasItsHeadOnItsShaft) {
    Driver driver;
    driver.launch("e142001004");
    driver.until("progressView");
    driver.marker("SC42_005_mark_1");
    driver.until("progressView", 20);
    show(driver, "SC42_005_mark_2");
    driver.until("SteamArrowObj", 15);
    EXPECT_LT(widestGapUpTheModel(driver.get<MeshRenderer>("SteamArrowObj")), 0.001f);
    driver.until("progressView", 40);
    show(driver, "SC42_005_mark_3");
    driver.until("RainArrowObj", 10);
    EXPECT_LT(widestGapUpTheModel(driver.get<MeshRenderer>("RainArrowObj")), 0.001f);
}

// The sun shines behind the clouds, clear of the arrow of the falling rain and below the title, with the cards on the
// desk and without: it stood before the rain cloud and hid the arrow under it.
TEST(E142001004, TheSunStandsClearOfTheRainsArrowAndTheTitle) {
    for (const bool cards : {true, false}) {
        SCOPED_TRACE(cards ? "with the cards" : "without the cards");
        Driver driver;
        driver.launch("e142001004");
        layEachCard(driver, cards);
        driver.until("RainArrowObj", 10);
        driver.wait(0.5f);
        const Rect arrow = *Sight::screenArea(*driver.find("RainArrowObj"));
        const Rect sun = *Sight::screenArea(*driver.find("SunObj"));
        EXPECT_FALSE(arrow.overlaps(sun)) << "the sun lies over the rain's arrow";
        const Rect title = *Sight::screenArea(*driver.find("observer_title"));
        EXPECT_LT(sun.max().y, title.min().y) << "the sun runs under the title";  // y up
    }
}

// In the fast view each of its arrows stands on the step's own arrow that shows with it, one arrow where two stood
// side by side, a little apart.
TEST(E142001004, TheFastViewsArrowsStandOnTheStepsOwn) {
    Driver driver;
    driver.launch("e142001004");
    for (int card = 1; card <= 3; ++card) {
        driver.until("progressView", 40);
        driver.tap("markerlessButton");
    }
    driver.until("FastButton", 40);
    driver.tap("FastButton");
    for (const auto& [fast, own] :
         {std::pair{"FastArrow_0", "SteamArrowObj"}, std::pair{"FastArrow_1", "RainArrowObj"}}) {
        driver.waitFor([&] { return driver.isVisible(fast) && driver.isVisible(own); }, String(fast) + " with " + own,
                       30);
        driver.wait(0.1f);
        const Rect a = *Sight::screenArea(*driver.find(fast)), b = *Sight::screenArea(*driver.find(own));
        const Rect both = a.intersection(b);
        EXPECT_GT(both.width * both.height, 0.9f * std::max(a.width * a.height, b.width * b.height))
            << fast << " stands apart from " << own;
    }
}

// Each text box beside the landscape leaves the landscape, its sky and what stands in it uncovered, on a 4:3 tablet as
// on wide screens, with the cards and without: on a 4:3 tablet the box of the cloud lay over the cloud it names.
TEST(E142001004, TheTextBoxesStandBesideTheLandscape) {
    for (const bool cards : {true, false}) {
        SCOPED_TRACE(cards ? "with the cards" : "without the cards");
        onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [&](Driver& driver, int width, int height) {
            driver.launch("e142001004");
            const auto expectBeside = [&](const char* box) {
                driver.until(box, 40);
                driver.wait(0.5f);
                const Rect words = *Sight::screenArea(*driver.find(box));
                for (const char* card : {"SC42_005_mark_1", "SC42_005_mark_2", "SC42_005_mark_3"}) {
                    for (const Ref<Renderer>& model : driver.find(card)->getAllInChildren<Renderer>()) {
                        // The land's one mesh is judged by the sea's surface on it: its drawn box reaches up to the
                        // mountains' height over all of the land.
                        if (model->node().name() == "Land") continue;
                        for (const DrawnShape& drawn : DrawnRecord::of(*model))
                            EXPECT_FALSE(drawn.alpha > 0.05f && drawn.area.overlaps(words))
                                << box << " lies over " << model->node().name() << ", " << width << " x " << height;
                    }
                }
            };
            layEachCard(driver, cards, [&](const char* card) {
                if (card[14] == '2') {
                    expectBeside("Text_Steam");
                    expectBeside("Text_Cloud");
                }
            });
            expectBeside("Text_Rain");
        });
    }
}

// Each droplet of the water's travel, Bangul-i in the sea, in the sun and in the rain, turns its eyes to the pupil,
// with the cards and without, where each showed the back of its head.
TEST(E142001004, TheDropletLooksAtThePupil) {
    for (const bool cards : {true, false}) {
        SCOPED_TRACE(cards ? "with the cards" : "without the cards");
        Driver driver;
        driver.launch("e142001004");
        const auto expectFacing = [&](const char* droplet) {
            driver.until(droplet, 40);
            const Ref<MeshRenderer> body = driver.get<MeshRenderer>(droplet);
            const Shared<Mesh> mesh = body->mesh();
            Vec3 eyes, middle;
            int dark = 0;
            for (int i = 0; i < int(mesh->vertices.size()); ++i) {
                middle += mesh->vertices[i] / float(mesh->vertices.size());
                if (mesh->colors[i].r < 0.3f && mesh->colors[i].b < 0.3f) eyes += mesh->vertices[i], ++dark;
            }
            ASSERT_GT(dark, 0) << droplet << " has no eyes";
            const Node& node = body->node();
            const Vec3 camera = Camera::main()->node().position();
            EXPECT_LT((node.toWorldPoint(eyes / float(dark)) - camera).length(),
                      (node.toWorldPoint(middle) - camera).length())
                << droplet << " turns its eyes away";
        };
        const char* droplets[] = {"WaterTravel_BangulObj", "WaterTravelBackground_Bangul_SunObj",
                                  "WaterTravelBackground_Bangul_RainObj"};
        int step = 0;
        layEachCard(driver, cards, [&](const char*) { expectFacing(droplets[step++]); });
    }
}

// The other manager takes its pictures by path: the title after its wait, the info of the current step, and a back
// that quits at once.
TEST(E142001004, TheOtherManagerShowsItsPicturesByPathAndItsBackQuits) {
    Driver driver;
    driver.launch("e142001004");
    // The shipped scene leaves it out: it stands beside the lesson's own panels here.
    const Ref<ButtonManager2> manager = Node::create("Manager")->add<ButtonManager2>();
    manager->observer_title = driver.find("observer_title");
    manager->observer_titleButton = driver.find("observer_titleButton");
    manager->replayButton = driver.find("FastMode");
    const Ref<Node> ui = driver.find("UI");
    for (const char* name : {"Info", "More", "Detail"}) {
        Node::create(name, ui)->add<Image>();
        UiRect::of(*driver.find(String("UI/") + name)).setSize(Vec2(120, 80));  // beside the titles, not over them
    }
    manager->infoPanel = driver.find("Info");
    manager->infoDetailButton = driver.find("More");
    manager->infoDetailPanel = driver.find("Detail");
    driver.step();
    manager->run(manager->ShowTitleAfter("images/SC42-005_2_5", 1));
    driver.step();
    EXPECT_FALSE(driver.isVisible("observer_titleButton"));
    EXPECT_TRUE(showsPicture(driver, "observer_titleButton", "images/SC_btn_explan_abled"));
    driver.until("observer_title", 2);
    EXPECT_TRUE(showsPicture(driver, "observer_title", "images/SC42-005_2_5"));
    EXPECT_TRUE(showsPicture(driver, "observer_titleButton", "images/SC_btn_explan"));

    driver.get<PlayManager_e142001004>("PlayManager")->pmIndex = 3;
    manager->ShowInfo();
    EXPECT_TRUE(showsPicture(driver, "Info", "images/SC31_001_2_3_a"));
    manager->ShowInfoDetail();
    EXPECT_TRUE(showsPicture(driver, "Detail", "images/SC31_001_2_3_b"));
    EXPECT_TRUE(showsPicture(driver, "More", "images/SC_btn_close"));
    driver.get<PlayManager_e142001004>("PlayManager")->pmIndex = 9;  // no picture: the detail keeps its own
    manager->ShowInfoDetail();
    EXPECT_FALSE(driver.isVisible("Detail"));
    EXPECT_TRUE(showsPicture(driver, "Detail", "images/SC31_001_2_3_b"));

    manager->StartMode();
    EXPECT_FALSE(driver.isVisible("FastMode"));
    manager->OnClickBackButton();
    driver.untilQuit();
}

}  // namespace vq::app::e142001004

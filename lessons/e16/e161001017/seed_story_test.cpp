#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"

#include "lessons/e16/e161001017/seed_story.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e161001017 {
namespace {

/// Launches the lesson in MODE (its screen or its viewer button) and goes on from the title to the seeds' board, the
/// view settled.
void toTheBoard(Driver& driver, const char* mode) {
    driver.launch("e161001017");
    driver.untilHidden("BackPanel");
    driver.tap(mode);
    driver.untilHidden("Loading");
    driver.gaze("StartBtn");
    driver.until("Board", 5);
    driver.wait(2);  // the view settles after the title
}

/// The corners on the screen of each part of `node` shown, a button's circle and its caption each.
List<std::array<Vec2, 4>> screenQuads(const Node& node) {
    List<std::array<Vec2, 4>> quads;
    for (const Ref<UiRect>& part : node.getAllInChildren<UiRect>()) {
        if (!part->node().activeInHierarchy()) continue;
        std::array<Vec2, 4> quad;
        const std::array<Vec3, 4> corners = part->worldCorners();
        for (int i = 0; i < 4; ++i) {
            const Vec3 at = Camera::main()->worldToScreen(corners[i]);
            quad[i] = {at.x, at.y};
        }
        quads.add(quad);
    }
    return quads;
}

/// Whether two of their parts meet on the screen: no edge of either parts them.
bool meetOnTheScreen(const Node& one, const Node& other) {
    const auto apart = [](const std::array<Vec2, 4>& a, const std::array<Vec2, 4>& b) {
        for (int i = 0; i < 4; ++i) {
            const Vec2 edge = a[(i + 1) % 4] - a[i], across(-edge.y, edge.x);
            float aLow = 1e9f, aHigh = -1e9f, bLow = 1e9f, bHigh = -1e9f;
            for (const Vec2& p : a) aLow = std::min(aLow, dot(p, across)), aHigh = std::max(aHigh, dot(p, across));
            for (const Vec2& p : b) bLow = std::min(bLow, dot(p, across)), bHigh = std::max(bHigh, dot(p, across));
            if (aHigh < bLow || bHigh < aLow) return true;
        }
        return false;
    };
    for (const auto& a : screenQuads(one)) {
        for (const auto& b : screenQuads(other)) {
            if (!apart(a, b) && !apart(b, a)) return true;
        }
    }
    return false;
}

class E161001017 : public testing::Test {
protected:
    void SetUp() override {
        toTheBoard(driver, "Btn_Screen");
        manager = driver.get<StoryManager>("Manager");
    }

    /// Until it is shown, wherever the pupil looks.
    void untilShown(const String& name, float timeout) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, timeout);
    }
    float alphaOf(const String& name) { return driver.get<CanvasGroup>(name)->alpha(); }
    Vec3 playerAt() { return driver.find("Player")->position(); }
    /// Chooses the seed and plays its story from its play point.
    void play(int seed) {
        driver.gaze("Btn_Seed_" + toText(seed));
        untilShown("PlayPoint_" + toText(seed), 30);
        EXPECT_FALSE(driver.find("Board")->activeInHierarchy());
        EXPECT_TRUE(driver.find("Btn_PlaceHome")->activeInHierarchy());
        driver.gaze("PlayPoint_" + toText(seed));
        driver.waitFor([&] { return alphaOf("Popup") == 1; }, "the caption", 2);
    }
    /// Plays the seed's story, and its follow-up where it has one, until the end buttons come.
    void playToTheEnd(int seed) {
        play(seed);
        if (seed < 3) {
            untilShown("SpacePoint_" + toText(seed), 90);
            driver.gaze("SpacePoint_" + toText(seed));
        }
        untilShown("Btn_Desc", 60);
    }
    /// From a story's end, home to the board, the view settled there.
    void home() {
        driver.gaze("Btn_EndHome");
        driver.until("Board", 10);
        driver.wait(2);  // the view turns back to the board
    }

    Driver driver;
    Ref<StoryManager> manager;
};

TEST_F(E161001017, TheBurstingFruitEndsWithItsSeedPanelAndADescriptionThatPagesRound) {
    play(3);
    EXPECT_EQ(driver.text("PopupText"), "봉선화\n열매가 터져 퍼져요.");
    untilShown("Btn_Desc", 60);
    driver.wait(0.6f);
    EXPECT_EQ(alphaOf("SeedPanel_3"), 1);
    EXPECT_FALSE(driver.find("Actor_3")->get<Animator>()->enabled());

    driver.gaze("Btn_Desc");
    untilShown("DescPopup_3", 2);
    const auto page = driver.get<Image>("DescImage_3");
    EXPECT_EQ(page->sprite()->name(), "Page_3_0");
    const auto shows = [&](const char* sprite) { return [&page, sprite] { return page->sprite()->name() == sprite; }; };
    driver.gaze("DescLeft_3");
    driver.waitFor(shows("Page_3_1"), "left of the first page: the last", 4);
    driver.gaze("DescRight_3");
    driver.waitFor(shows("Page_3_0"), "right of the last page: the first", 4);
    driver.untilHidden("DescPopup_3", 30);  // it closes when its narration ends

    driver.gaze("Btn_EndHome");
    driver.until("Board", 10);
    EXPECT_NEAR((playerAt() - driver.find("HomePos")->position()).length(), 0, 0.05f);
    EXPECT_FALSE(driver.isVisible("EndBar"));
}

// The description opens below the end buttons, which stay: its page, its arrows and its close lie clear of them and
// of the way home, where the three end buttons stood on the page's picture.
TEST_F(E161001017, TheDescriptionLiesClearOfTheEndButtons) {
    play(3);
    untilShown("Btn_Desc", 60);
    driver.gaze("Btn_Desc");
    driver.waitFor([&] { return alphaOf("DescPopup_3") == 1; }, "the description", 2);
    // Where each lies on the pupil's canvas, a button with its caption; the page's picture, between its arrows.
    const Ref<Node> canvas = driver.find("PupilCanvas");
    const auto area = [&](const String& name) {
        const Ref<Node> node = driver.find(name);
        std::optional<Rect> whole;
        for (const Ref<UiRect>& part : node->getAllInChildren<UiRect>()) {
            if (!part->node().activeInHierarchy() || (part->node().name() != name && contains(name, "Popup"))) continue;
            const std::array<Vec3, 4> corners = part->worldCorners();
            const Vec3 low = canvas->toLocalPoint(corners[0]), high = canvas->toLocalPoint(corners[2]);
            const Rect own = Rect::between({low.x, low.y}, {high.x, high.y});
            whole = whole
                        ? Rect::between({std::min(whole->x, own.x), std::min(whole->y, own.y)},
                                        {std::max(whole->max().x, own.max().x), std::max(whole->max().y, own.max().y)})
                        : own;
        }
        return *whole;
    };
    const List<String> shown = {"DescImage_3", "DescLeft_3", "DescRight_3", "DescClose_3",
                                "Btn_Desc",    "Btn_Replay", "Btn_EndHome", "Btn_PlaceHome"};
    for (int a = 0; a < shown.size(); ++a) {
        ASSERT_TRUE(driver.find(shown[a])->activeInHierarchy()) << shown[a];
        for (int b = a + 1; b < shown.size(); ++b) {
            EXPECT_FALSE(area(shown[a]).overlaps(area(shown[b]))) << shown[a] << " on " << shown[b];
        }
    }
}

// Looking down from each story's end, the way back, home and the exit below the view lie over none of the pupil's
// panel and buttons, wherever the walk turned them from the view: the exit lay over the button back to the seeds at the
// bursting fruit's end, and all three over the seed panel at the end of the wind's follow-up.
TEST_F(E161001017, TheButtonsBelowTheViewLieOverNoneOfThePupilsButtons) {
    for (int seed = 0; seed < 5; ++seed) {
        SCOPED_TRACE(seed);
        playToTheEnd(seed);
        driver.wait(0.6f);
        // As the story leaves the view, then from the rest looking further and further down.
        for (const std::optional<float> pitch : {std::optional<float>(), {0.0f}, {-10.0f}, {-20.0f}, {-30.0f}}) {
            if (pitch) {
                driver.rest();
                driver.turn(0, *pitch);
                driver.wait(0.5f);
            }
            Sight::lookAgain();
            for (const char* below : {"PreviousMenu", "HomeBtn", "ExitBtn"}) {
                if (!driver.isVisible(below)) continue;
                for (const String& mine : {"SeedPanel_" + toText(seed), String("Btn_PlaceHome"), String("Btn_Desc"),
                                           String("Btn_Replay"), String("Btn_EndHome")}) {
                    if (driver.isVisible(mine))
                        EXPECT_FALSE(meetOnTheScreen(*driver.find(below), *driver.find(mine)))
                            << below << " over " << mine << (pitch ? " at " + toText(*pitch) : String(" as it ends"));
                }
            }
        }
        driver.rest();
        home();
    }
}

TEST_F(E161001017, TheWindCarriesTheSeedToTheFollowUpPlace) {
    play(0);
    untilShown("SpacePoint_0", 60);
    EXPECT_TRUE(driver.isVisible("LeafsSpace"));
    EXPECT_NEAR((playerAt() - driver.find("SpacePos")->position()).length(), 0, 0.05f);
    driver.gaze("SpacePoint_0");
    untilShown("Extra_0", 2);
    untilShown("Btn_Replay", 30);
    driver.wait(0.6f);
    EXPECT_EQ(alphaOf("SeedPanel_0"), 1);

    driver.gaze("Btn_Replay");
    untilShown("PlayPoint_0", 10);
    EXPECT_NEAR((playerAt() - driver.find("SeedPlace_0")->position()).length(), 0, 0.05f);
    EXPECT_FALSE(driver.isVisible("EndBar"));
}

// Walked to the pond, away from the board, the pupil finds the lotus's play point before the eyes and beside where the
// sight rests, waiting to be looked at: it stood behind the pupil, who saw only sky and grass.
TEST_F(E161001017, AWalkToASeedsPlaceEndsWithItsPlayPointInSight) {
    driver.gaze("Btn_Seed_4");
    untilShown("PlayPoint_4", 30);
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("PlayPoint_4")) << Sight::whyHidden(*driver.find("PlayPoint_4"));
    const std::optional<Rect> area = Sight::screenArea(*driver.find("PlayPoint_4"));
    ASSERT_TRUE(area);
    EXPECT_TRUE(area->x > 0 && area->y > 0 && area->x + area->width < 1280 && area->y + area->height < 720)
        << "it runs to the screen's edge";
    driver.holdStill(Driver::stillSeconds);
    EXPECT_TRUE(driver.find("PlayPoint_4")->activeInHierarchy()) << "it chose itself";
}

// Back at the board from the pond, the pupil's next look round turns on from the board, and the walk to the bursting
// fruit ends facing the fruit: the first drag swung the view back round to face the pond, and the walk brought the
// pupil to the fruit looking back at the pond.
TEST_F(E161001017, AfterGoingHomeTheNextWalkEndsFacingItsSeedsPlace) {
    driver.gaze("Btn_Seed_4");
    untilShown("PlayPoint_4", 30);
    driver.gaze("Btn_PlaceHome");
    driver.until("Board", 10);
    driver.wait(2);  // the view turns back to the board
    driver.gaze("Btn_Seed_3");
    untilShown("PlayPoint_3", 30);
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("PlayPoint_3")) << Sight::whyHidden(*driver.find("PlayPoint_3"));
    const Vec3 sight = Camera::main()->node().forward().withY(0).normalized();
    const Vec3 way = (driver.find("Place_3")->position() - playerAt()).withY(0).normalized();
    EXPECT_GT(dot(sight, way), 0.5f) << "the pupil looks away from the fruit";
}

// At the follow-up place the pupil sees where each seed ends up: the seed that the wind set down, the dog shaking off
// its burr and the bird flying off, which played by the seed's own place, some 30 m behind the pupil.
TEST_F(E161001017, TheFollowUpSceneShowsWhereTheSeedEndsUp) {
    const std::pair<int, const char*> shows[] = {{0, "ExtraSeed_0"}, {1, "HelperBody_1"}, {2, "FlockBody_2"}};
    for (const auto& [seed, what] : shows) {
        play(seed);
        const String point = "SpacePoint_" + toText(seed);
        untilShown(point, 90);
        driver.gaze(point);
        driver.waitFor([&] { return driver.isVisible(what); }, what, 3);
        untilShown("Btn_EndHome", 60);
        driver.gaze("Btn_EndHome");
        driver.until("Board", 10);
        driver.wait(2);  // the view turns back to the board
    }
}

// At the follow-up place the bushes stand on the meadow, which stretches on past them to the horizon, where they
// floated over the grey past the meadow's edge.
TEST_F(E161001017, TheFollowUpPlaceStandsOnTheMeadow) {
    play(0);
    untilShown("SpacePoint_0", 60);
    const Ref<Node> ground = driver.find("Ground");
    const Bounds local = ground->get<MeshRenderer>()->localBounds();
    const Vec3 low = ground->toWorldPoint(local.min()), high = ground->toWorldPoint(local.max());
    for (int bush = 0; bush < 3; ++bush) {
        const Vec3 at = driver.find("SpaceBush_" + toText(bush))->position();
        EXPECT_TRUE(at.x > std::min(low.x, high.x) && at.x < std::max(low.x, high.x)) << bush;
        EXPECT_GT(std::max(low.z, high.z), at.z + 20) << "the meadow ends behind bush " << bush;
    }
}

TEST_F(E161001017, AReplayAskedForDuringAWalkIsCarriedOutWhenTheWalkEnds) {
    driver.gaze("Btn_Seed_2");
    driver.waitFor([&] { return PlayerController::Instance()->isMove; }, "the walk to the cherry tree", 3);
    driver.key("W");
    driver.waitFor([&] { return !PlayerController::Instance()->isMove; }, "the walk", 30);
    // The replay's teleport follows: the view dips to black and comes back at the story's place.
    const auto fade = PlayerController::Instance()->image;
    driver.waitFor([&] { return fade->color.a > 0.9f; }, "the teleport's fade", 3);
    untilShown("PlayPoint_2", 10);
    EXPECT_NEAR((playerAt() - driver.find("SeedPlace_2")->position()).length(), 0, 0.05f);
}

// The dog that the burr catches on stands on four legs, its head with its snout at the front and its tail raised
// behind, where it was a box on two legs under a ball, a small table.
TEST_F(E161001017, TheDogLooksLikeADog) {
    play(1);
    driver.waitFor([&] { return driver.isVisible("ActorBody_1"); }, "the dog", 30);
    const Shared<Mesh> mesh = driver.get<MeshRenderer>("ActorBody_1")->sharedMesh();
    ASSERT_TRUE(mesh && !mesh->vertices.empty());
    int feet[2][2] = {}, tail = 0;
    float top = 0, headTop = 0;
    for (const Vec3& v : mesh->vertices) {
        if (v.y < 0.05f && std::abs(v.x) > 0.2f && std::abs(v.z) > 0.08f) ++feet[v.x > 0][v.z > 0];
        if (std::abs(v.x) < 0.3f) top = std::max(top, v.y);
        if (v.x > 0.35f) headTop = std::max(headTop, v.y);
        if (v.x < -0.6f && v.y > 0.8f) ++tail;
    }
    for (int front = 0; front < 2; ++front)
        for (int side = 0; side < 2; ++side) EXPECT_GT(feet[front][side], 0) << "a leg at " << front << ", " << side;
    EXPECT_GT(headTop, top + 0.15f) << "the head stands over the back";
    EXPECT_GT(tail, 0) << "no tail";
}

// The dog walks on the grass past the burr bush, and the close-up of the burr caught in its fur comes before the pupil
// is sent on: the dog hopped a metre over the grass and the story ended 4 s in, before the close-up's 17 s.
TEST_F(E161001017, TheDogWalksOnTheGrassAndTheBurrOnItsFurIsShown) {
    play(1);
    driver.waitFor([&] { return driver.isVisible("ActorBody_1"); }, "the dog", 30);
    const Ref<Node> dog = driver.find("ActorBody_1");
    float highest = 0;
    bool closeUp = false;
    driver.waitFor(
        [&] {
            if (dog->activeInHierarchy()) highest = std::max(highest, dog->position().y);
            closeUp = closeUp || driver.isVisible("DogCloseText_0");
            return driver.find("SpacePoint_1")->activeInHierarchy();
        },
        "the follow-up's point", 90);
    EXPECT_LT(highest, 0.05f) << "the dog's feet over the grass";
    EXPECT_TRUE(closeUp) << "the burr in its fur never shown";
}

// The pupil at the cherry tree sees the bird come to the cherries at the front of the crown and land there, between the
// pupil and the trunk, where it flew about 8 m behind the tree and landed inside its trunk.
TEST_F(E161001017, TheBirdLandsOnTheCherriesBeforeThePupilsEyes) {
    play(2);
    const Ref<Node> landing = driver.find("HelperBody_2"), trunk = driver.find("Plant_2");
    const auto across = [](const Vec3& from, const Vec3& to) { return (to - from).withY(0).length(); };
    float nearest = 1e9f;
    bool seen = false;
    driver.waitFor(
        [&] {
            if (landing->activeInHierarchy()) {
                const Vec3 eye = Camera::main()->node().position();
                nearest = std::min(nearest, across(eye, trunk->position()) - across(eye, landing->position()));
                seen = seen || driver.isVisible(landing);
            }
            return driver.find("SpacePoint_2")->activeInHierarchy();
        },
        "the follow-up's point", 90);
    EXPECT_TRUE(seen) << "its landing out of sight";
    EXPECT_GT(nearest, 0.8f) << "it lands at the trunk, not before it";
}

// The wind lifts the dandelion's seed off its head and carries it up and away, where it hopped up and fell back beside
// the head.
TEST_F(E161001017, TheWindCarriesTheDandelionsSeedUpAndAway) {
    play(0);
    driver.waitFor([&] { return driver.find("ActorBody_0")->activeInHierarchy(); }, "the seed", 30);
    const Ref<Node> seed = driver.find("ActorBody_0");
    const Vec3 head = driver.find("Plant_0")->get<MeshRenderer>()->bounds().max();
    Vec3 last = seed->position();
    driver.waitFor(
        [&] {
            if (seed->activeInHierarchy()) last = seed->position();
            return driver.find("SpacePoint_0")->activeInHierarchy();
        },
        "the follow-up's point", 90);
    EXPECT_GT(last.y, head.y + 1) << "it falls back";
    EXPECT_GT((last - driver.find("Plant_0")->position()).withY(0).length(), 1) << "it stays by the flower";
}

// The lotus stands in its pond, and its seed head floats off on the water as the story plays, where no lotus stood and
// a seed hopped a metre over the pond.
TEST_F(E161001017, TheLotussSeedHeadFloatsOnThePond) {
    play(4);
    driver.waitFor([&] { return driver.find("ActorBody_4")->activeInHierarchy(); }, "the seed head", 30);
    driver.turn(0, -25);  // down to the pond
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Lotus_4")) << Sight::whyHidden(*driver.find("Lotus_4"));
    const Ref<Node> seed = driver.find("ActorBody_4");
    const float water = driver.find("Plant_4")->get<MeshRenderer>()->bounds().max().y;
    float highest = 0;
    driver.waitFor(
        [&] {
            if (seed->activeInHierarchy()) highest = std::max(highest, seed->position().y);
            return driver.find("Btn_Desc")->activeInHierarchy();
        },
        "the story's end", 60);
    EXPECT_LT(highest, water + 0.05f) << "the seed head over the water";
}

// At the end of the birds' follow-up the bird that stayed behind sits clear of the end buttons, where it hung before
// the replay button, nearer than the buttons, and hid it.
TEST_F(E161001017, TheBirdOfTheFollowUpLeavesTheEndButtonsInSight) {
    play(2);
    untilShown("SpacePoint_2", 90);
    driver.gaze("SpacePoint_2");
    driver.waitFor([&] { return driver.isVisible("ExtraBird_2"); }, "the bird", 3);
    untilShown("Btn_EndHome", 60);
    driver.wait(1);
    Sight::lookAgain();
    const std::optional<Rect> bird = Sight::screenArea(*driver.find("ExtraBird_2"));
    for (const char* button : {"Btn_Desc", "Btn_Replay", "Btn_EndHome"}) {
        EXPECT_TRUE(driver.isVisible(button)) << button;
        const std::optional<Rect> area = Sight::screenArea(*driver.find(button));
        ASSERT_TRUE(area) << button;
        if (bird) EXPECT_FALSE(bird->overlaps(*area)) << "the bird over " << button;
    }
}

// Brought to the follow-up place, on the screen and in the viewer, the pupil finds its point before the eyes, whole and
// beside where the sight rests, waiting to be looked at: it stood where the seed's play point had turned the panels,
// its name cut by the screen's left edge and out of both eyes.
TEST(E161001017Modes, TheFollowUpsPointStandsBeforeTheEyesBesideWhereTheSightRests) {
    for (const char* mode : {"Btn_Screen", "Btn_Viewer"}) {
        SCOPED_TRACE(mode);
        const bool viewer = String(mode) == "Btn_Viewer";
        Driver driver;
        toTheBoard(driver, mode);
        for (int seed = 0; seed < 3; ++seed) {
            SCOPED_TRACE(seed);
            const String point = "SpacePoint_" + toText(seed);
            driver.gaze("Btn_Seed_" + toText(seed));
            driver.waitFor([&] { return driver.find("PlayPoint_" + toText(seed))->activeInHierarchy(); }, "play", 30);
            driver.gaze("PlayPoint_" + toText(seed));
            driver.waitFor([&] { return driver.find(point)->activeInHierarchy(); }, point, 90);
            driver.wait(0.2f);
            Sight::lookAgain();
            const Ref<Node> node = driver.find(point);
            EXPECT_TRUE(driver.isVisible(node)) << Sight::whyHidden(*node);
            for (const String& fault : viewer ? outsideEachEye(*node) : outsideTheScreen(*node)) ADD_FAILURE() << fault;
            for (const String& fault : onEyeMiddles(*node)) ADD_FAILURE() << fault;
            driver.holdStill(Driver::stillSeconds);
            EXPECT_TRUE(node->activeInHierarchy()) << "it chose itself";
            driver.gaze(point);
            // Looked at and left to rest there, the sight chooses none of the end buttons that come.
            driver.wait(20);
            driver.waitFor([&] { return driver.find("Btn_EndHome")->activeInHierarchy(); }, "the end", 60);
            driver.holdStill(Driver::stillSeconds);
            EXPECT_FALSE(driver.find("DescPopup_" + toText(seed))->activeInHierarchy()) << "the description opened";
            driver.gaze("Btn_EndHome");
            driver.until("Board", 10);
            driver.wait(2);  // the view turns back to the board
        }
    }
}

// In the viewer, on a wide phone and a small tablet, the description with its arrows and its close lies whole in each
// eye as the pupil looks at its page: its arrows beside it made it 1060 wide, wider than an eye.
TEST(E161001017Viewer, TheDescriptionLiesWholeInEachEye) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int, int) {
        toTheBoard(driver, "Btn_Viewer");
        driver.gaze("Btn_Seed_3");
        driver.waitFor([&] { return driver.find("PlayPoint_3")->activeInHierarchy(); }, "the play point", 30);
        driver.gaze("PlayPoint_3");
        driver.waitFor([&] { return driver.find("Btn_Desc")->activeInHierarchy(); }, "the end", 60);
        driver.wait(0.6f);
        driver.gaze("Btn_Desc");
        driver.waitFor([&] { return driver.get<CanvasGroup>("DescPopup_3")->alpha() == 1; }, "the description", 2);
        driver.gaze("DescImage_3");
        driver.wait(0.2f);
        Sight::lookAgain();
        for (const String& fault : outsideEachEye(*driver.find("DescPopup_3"))) ADD_FAILURE() << fault;
    });
}

// The description opened at the end of a story, after its follow-up place too, tells the whole of its narration and
// stays open while it is told: the narration stopped at the first comma, the plant's name alone, and the popup faded
// away within a second of coming.
TEST_F(E161001017, TheDescriptionTellsItsWholeNarrationAndStaysWhileItIsTold) {
    const std::pair<int, const char*> tells[] = {
        {0, "민들레, 박주가리, 단풍나무 씨는 바람에 날려 퍼져요. 가볍고 털이나 날개가 있어요."},
        {3, "봉선화, 콩, 제비꽃은 열매 껍질이 터지거나 말리면서 씨가 튀어 나가 퍼져요."}};
    for (const auto& [seed, narration] : tells) {
        SCOPED_TRACE(seed);
        playToTheEnd(seed);
        driver.wait(0.6f);
        driver.gaze("Btn_Desc");
        const String popup = "DescPopup_" + toText(seed);
        driver.until(popup, 4);
        EXPECT_EQ(driver.get<AudioSource>("Manager")->clip()->text, narration);
        driver.wait(3);
        EXPECT_TRUE(driver.isVisible(popup)) << Sight::whyHidden(*driver.find(popup));
        driver.untilHidden(popup, 30);
        home();
    }
}

// On the screen, whatever its shape, the board comes with its title whole below the screen's top, where the title's
// plate ran past the top edge and its words touched it.
TEST(E161001017OnEachScreen, TheBoardsTitleStandsWholeOnTheScreen) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        toTheBoard(driver, "Btn_Screen");
        Sight::lookAgain();
        const std::optional<Rect> title = Sight::screenArea(*driver.find("BoardTitle"));
        ASSERT_TRUE(title);
        EXPECT_TRUE(title->x >= 0 && title->y >= 0 && title->max().x <= width && title->max().y <= height)
            << "the title at " << title->x << ", " << title->y << " to " << title->max().x << ", " << title->max().y;
    });
}

// In the viewer on a small tablet, the start button and the buttons back, home and out below the view are named in
// letters large enough to read where the pupil looks at them.
TEST(E161001017OnASmallTablet, NamesTheTitleMenusButtonsLargeEnoughInTheViewer) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("e161001017");
    driver.untilHidden("BackPanel");
    driver.tap("Btn_Viewer");
    driver.untilHidden("Loading");
    const auto readsAt = [&](const char* button) {
        driver.gaze(button);
        driver.wait(0.3f);
        Sight::lookAgain();
        for (const String& fault : ScreenCheck::faults(true)) {
            if (contains(fault, "TitleMenu/")) ADD_FAILURE() << fault << ", looking at " << button;
        }
    };
    readsAt("StartBtn");
    driver.until("Board", 5);
    for (const char* button : {"PreviousMenu", "HomeBtn", "ExitBtn"}) {
        if (driver.find(button)->activeInHierarchy()) readsAt(button);
    }
}

// In the viewer on a small tablet, looking straight ahead or at whichever seed's button on the board, the names under
// all five read in each eye: they stood 11 pixels high looked at, and the last seed's as much looked at beside it.
TEST(E161001017OnASmallTablet, NamesTheSeedsLargeEnoughInTheViewerWhereverThePupilLooksOnTheBoard) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    toTheBoard(driver, "Btn_Viewer");
    for (int looked = -1; looked < 5; ++looked) {  // -1: straight ahead
        const Node& eye = Camera::main()->node();
        const Vec3 way = looked < 0 ? Vec3(0, 0, 1)
                                    : eye.rotation().inverse() *
                                          (driver.find("Btn_Seed_" + toText(looked))->position() - eye.position());
        driver.turn(toDegrees(std::atan2(way.x, way.z)), toDegrees(std::atan2(way.y, std::hypot(way.x, way.z))));
        driver.wait(0.2f);
        Sight::lookAgain();
        for (int seed = 0; seed < 5; ++seed) {
            const String name = "Btn_Seed_" + toText(seed) + "/Caption/Text";
            EXPECT_GE(letterPixels(*driver.get<Text>(name)), ScreenCheck::smallestLetters)
                << name << ", looking at seed " << looked;
        }
    }
}

}  // namespace
}  // namespace vq::app::e161001017
namespace vq::app::e161001017 {
namespace {

/// What of the node runs past the screen's edge, or in the viewer past an eye's, as last drawn.
List<String> outsideTheView(const Node& node, bool viewer) {
    return viewer ? outsideEachEye(node) : outsideTheScreen(node);
}

}  // namespace

// Going home from a seed's place in the viewer, the seeds' board shows only once the pupil stands at home: it showed at
// once, far off and seen from behind, its names 8 pixels high, while the view went dark for the teleport.
TEST(E161001017Viewer, GoingHomeTheBoardShowsOnlyOnceThePupilStandsThere) {
    Driver driver;
    toTheBoard(driver, "Btn_Viewer");
    driver.gaze("Btn_Seed_2");
    driver.waitFor([&] { return driver.find("PlayPoint_2")->activeInHierarchy(); }, "the seed's place", 30);
    driver.wait(0.5f);
    const Vec3 home = driver.find("HomePos")->position();
    ASSERT_GT(distance(driver.find("Player")->position(), home), 1) << "away from home";
    driver.gaze("Btn_PlaceHome");
    driver.waitFor(
        [&] {
            const bool shows = driver.find("Board")->activeInHierarchy();
            if (shows) EXPECT_LT(distance(driver.find("Player")->position(), home), 0.01f) << "the board shows away";
            return shows;
        },
        "the board", 5);
}

// At each story's end, the head at rest, the seed panel, the description with its arrows and the menu below them lie
// whole on a 4:3 screen and in each eye of the viewer: carried as they were turned for the play point, to the side of
// the resting line of sight, the panel's right end and the description's right arrow ran past the edge until the pupil
// turned, and the menu, left as the start had turned it, stood low at the left, its home button past the edge. In the
// viewer the eyes held still there for six seconds choose nothing. So does the way back to the seeds, as the play
// point comes and at the end: it stood past the left edge.
TEST(E161001017AtRest, EachStorysEndLiesWholeInTheView) {
    for (const auto [viewer, width, height] :
         {std::tuple(false, 1024, 768), std::tuple(true, 1024, 768), std::tuple(true, 1280, 720)}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height << (viewer ? " in the viewer" : " on the screen"));
        const ScreenSize screen(width, height);
        Driver driver;
        toTheBoard(driver, viewer ? "Btn_Viewer" : "Btn_Screen");
        for (int seed = 0; seed < 5; ++seed) {
            SCOPED_TRACE(seed);
            const String at = toText(seed);
            const auto shows = [&](const String& name) { return driver.find(name)->activeInHierarchy(); };
            const Vec3 menuAtTheBoard = driver.find("TitleMenu")->position();
            driver.gaze("Btn_Seed_" + at);
            driver.waitFor([&] { return shows("PlayPoint_" + at); }, "the play point", 30);
            // The way back to the seeds comes with the play point, whole in the view where the eyes chose the seed.
            driver.wait(0.5f);
            Sight::lookAgain();
            EXPECT_EQ(join(outsideTheView(*driver.find("Btn_PlaceHome"), viewer), "; "), "");
            driver.gaze("PlayPoint_" + at);
            if (seed < 3) {
                driver.waitFor([&] { return shows("SpacePoint_" + at); }, "the follow-up's point", 90);
                driver.gaze("SpacePoint_" + at);
            }
            driver.waitFor([&] { return shows("Btn_Desc"); }, "the end", 60);
            driver.rest();
            if (viewer) driver.holdStill(6);
            driver.wait(0.6f);
            Sight::lookAgain();
            EXPECT_EQ(join(outsideTheView(*driver.find("SeedPanel_" + at), viewer), "; "), "");
            EXPECT_EQ(join(outsideTheView(*driver.find("TitleMenu"), viewer), "; "), "");
            EXPECT_EQ(join(outsideTheView(*driver.find("Btn_PlaceHome"), viewer), "; "), "");
            driver.gaze("Btn_Desc");
            driver.waitFor([&] { return driver.get<CanvasGroup>("DescPopup_" + at)->alpha() == 1; }, "the description",
                           2);
            driver.rest();
            driver.wait(0.2f);
            Sight::lookAgain();
            EXPECT_EQ(join(outsideTheView(*driver.find("DescPopup_" + at), viewer), "; "), "");
            driver.gaze("Btn_EndHome");
            driver.until("Board", 10);
            driver.wait(2);  // the view turns back to the board
            EXPECT_LT(distance(driver.find("TitleMenu")->position(), menuAtTheBoard), 0.01f)
                << "the menu with the board";
        }
    }
}

}  // namespace vq::app::e161001017

#include <gtest/gtest.h>

#include "engine/render/model/model.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/xr/desk.h"
#include "lessons/e13/e132002002/castaway.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e132002002 {

namespace {

/// Taps the items of game `game` as they show until the game is won; returns the catches.
int catchAll(Driver& driver, int game) {
    int taps = 0;
    for (int frame = 0; frame < 3000 && !driver.isVisible("completeObj"); ++frame) {
        for (int kind = 1; kind <= 2; ++kind) {
            const int count = kind == 1 && game == 2 ? 3 : 2;  // the items of each kind, as the scene makes them
            for (int i = 1; i <= count; ++i) {
                const String name = formatText("Game{0}_Item{1}_{2}", game, kind, i);
                const Ref<Node> item = driver.find(name);
                if (!item || !driver.isVisible(name) || item->get<GameItemCtrl_e132002002>()->isCatched) continue;
                driver.tap(name);
                ++taps;
            }
        }
        driver.step();
    }
    return taps;
}

}  // namespace

/// On a small tablet the row of steps below the island names each step in letters that read, where they stood 10 to
/// 11 pixels high under its emoji.
TEST(E132002002, TheStepsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("e132002002");
    driver.until("progress", 15);
    driver.marker("SO32_002_mark1");
    driver.until("island");
    for (int step = 1; step <= 4; ++step) {
        const String name = formatText("Sign2_{0}", step);
        ASSERT_TRUE(driver.isVisible(name));
        const Shared<Texture> picture = driver.get<RawImage>(name)->texture;
        const float shown = Sight::screenArea(*driver.find(name))->height / picture->paintedSize().y;
        // The ink of a line of Hangul stands some nine tenths of its letters' height.
        EXPECT_GE(captionInkHeight(*picture) * shown / 0.9f, ScreenCheck::smallestLetters) << picture->caption;
    }
}

/// The row of steps and the marker-free button stand above the strip of number keys that the desktop lays along the
/// foot of the picture, where the steps' bottom lay over the strip's words on every screen.
TEST(E132002002, TheStepsStandAboveTheDesktopsMarkerStrip) {
    onEachScreen({{1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.launch("e132002002");
        driver.until("마커 없이 하기", 15);
        ASSERT_FALSE(Desk::hint().empty());
        for (const char* name : {"Steps", "markerlessButton"}) {
            const std::optional<Rect> area = Sight::screenArea(*driver.find(name));  // y up
            ASSERT_TRUE(area) << name;
            EXPECT_GE(area->y, Desk::hintHeight(float(height))) << name << " at " << width << " x " << height;
        }
    });
}

/// While the pupil looks for each card the story stays in sight through the viewfinder: no picture of it lies over
/// the castaway and his name, where one of an island, which no card shows, lay over them.
TEST(E132002002, TheViewfinderLeavesTheCastawayInSight) {
    Driver driver;
    driver.launch("e132002002");
    driver.until("progress", 15);
    ASSERT_TRUE(driver.isVisible("Castaway"));
    const std::optional<Rect> figure = Sight::screenArea(*driver.find("Castaway"));
    ASSERT_TRUE(figure);
    for (Ref<Node> part : driver.find("progress")->descendants()) {
        const Ref<Image> image = part->get<Image>();
        if (!image || !image->sprite() || !Sight::isVisible(*part)) continue;
        const std::optional<Rect> area = Sight::screenArea(*part);
        EXPECT_FALSE(area && area->overlaps(*figure)) << part->name() << " lies over the castaway";
    }
}

/// Each need's narration, after the opening and after each game, is heard to its end before the step's hold stops
/// the sound, where the hold cut each of the three off in its second sentence.
TEST(E132002002, EachNarrationIsHeardToItsEnd) {
    Driver driver;
    driver.launch("e132002002");
    const Ref<PlayManager_e132002002> play = driver.get<PlayManager_e132002002>("PlayManager");
    const Ref<AudioSource> voice = driver.get<AudioSource>("PlayManager");
    const auto narrating = [&] { return voice->isPlaying() && play->narr_audioClip.contains(voice->clip()); };
    const auto heard = [&](int game) {
        driver.waitFor(narrating, "the narration", 20);
        const Shared<AudioClip> clip = voice->clip();
        float reached = 0;
        while (narrating() && voice->clip() == clip) {
            reached = voice->time();
            driver.step();
        }
        EXPECT_GE(reached, clip->length() - 0.1f)
            << "the narration before game " << game << " of " << clip->length() << " s";
    };
    heard(1);
    driver.until("progress", 15);
    driver.marker("SO32_002_mark1");
    driver.until("island");
    catchAll(driver, 1);
    driver.marker("-");
    heard(2);
    driver.until("markerlessButton", 15);
    driver.tap("마커 없이 하기");
    driver.until("island");
    catchAll(driver, 2);
    heard(3);
}

/// How high the letters of a model's name tag stand on the screen: a twelfth of the model's size across, drawn at the
/// top of its box.
float tagLetterPixels(SkinnedMeshRenderer& model) {
    const Mat4 toWorld = model.node().worldMatrix();
    const Bounds box = model.localBounds();
    const Vec3 top = toWorld.transformPoint(Vec3(box.center.x, box.max().y, box.center.z));
    const float letters = toWorld.transformVector(box.size).length() * 0.085f * model.captionScale;
    return std::abs(Camera::main()->worldToScreen(top + Vec3(0, letters, 0)).y - Camera::main()->worldToScreen(top).y);
}

/// The castaway's name over him reads through the story, on a small tablet as on a wide phone, where its letters stood
/// 8 to 10 pixels high.
TEST(E132002002, TheCastawaysNameReads) {
    for (const auto [width, height] : {std::pair(1024, 600), std::pair(1280, 720)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("e132002002");
        driver.until("progress", 15);
        ASSERT_TRUE(driver.isVisible("Castaway"));
        EXPECT_GE(tagLetterPixels(*driver.get<SkinnedMeshRenderer>("Castaway")), ScreenCheck::smallestLetters)
            << width << " x " << height;
    }
}

/// The name on the tag over each item of the clothes game reads on a small tablet and on a wide phone, where its
/// letters stood 7 to 9 pixels high over the item.
TEST(E132002002, TheItemsNamesRead) {
    for (const auto [width, height] : {std::pair(1024, 600), std::pair(1280, 720)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("e132002002");
        driver.until("progress", 15);
        driver.marker("SO32_002_mark1");
        driver.until("island");
        std::map<String, float> smallest;  // of each kind's tag, the smallest that the pupil saw
        for (int frame = 0; frame < 8 * 60; ++frame) {
            driver.step();
            for (const Ref<Node>& item : driver.get<GameManager_e132002002>("GameManager")->clothesItems) {
                if (!item->activeInHierarchy()) continue;
                const Ref<SkinnedMeshRenderer> look = item->getInChildren<SkinnedMeshRenderer>();
                const String tag = look->model()->caption;
                const float pixels = tagLetterPixels(*look);
                smallest[tag] = smallest.contains(tag) ? std::min(smallest[tag], pixels) : pixels;
            }
        }
        EXPECT_EQ(smallest.size(), 2) << "both kinds showed";
        for (const auto& [tag, pixels] : smallest)
            EXPECT_GE(pixels, ScreenCheck::smallestLetters) << tag << " at " << width << " x " << height;
    }
}

// The hides of the clothes game and the palm leaves of the house game are drawn as a pelt and a frond, on the items
// that pop up and on their icons by the counts, where a sheep and a palm tree stood for them.
TEST(E132002002, TheHidesAndThePalmLeavesAreDrawn) {
    Driver driver;
    driver.launch("e132002002");
    driver.until("progress", 15);
    driver.marker("SO32_002_mark1");
    driver.until("island");
    driver.waitFor([&] { return driver.isVisible("Game1_Item2_1"); }, "a hide", 10);
    driver.until("Icon2_1", 5);
    for (const auto& [game, name] : {std::pair{1, "털가죽"}, {3, "야자잎"}}) {
        SCOPED_TRACE(name);
        const Shared<Texture> icon = Assets::find<Texture>(formatText("Icon2_{0}", game));
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->emoji, "");
        EXPECT_GE(icon->draw.size(), 3);
        if (game == 1) EXPECT_EQ(driver.get<Image>("Icon2_1")->sprite(), icon);
        for (int i = 1; i <= 2; ++i) {
            const Ref<SkinnedMeshRenderer> look =
                driver.get<SkinnedMeshRenderer>(formatText("Game{0}_Item2_{1}/Look", game, i));
            ASSERT_TRUE(look && look->model());
            EXPECT_EQ(look->model()->emoji, "") << "a cut-out of an emoji";
            EXPECT_EQ(look->model()->caption, name);
            ASSERT_EQ(look->model()->parts.size(), 1);
            EXPECT_EQ(look->model()->parts[0].texture, icon) << "the item shows its icon's drawing";
        }
    }
}

TEST(E132002002, TheCastawayGetsClothesFoodAndAHouse) {
    Driver driver;
    driver.launch("e132002002");
    driver.until("progress", 15);
    EXPECT_TRUE(driver.isVisible("Sign2_1"));
    driver.marker("SO32_002_mark2");  // the food page, before its time
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("island"));
    driver.marker("-");

    driver.marker("SO32_002_mark1");
    driver.until("island");
    EXPECT_EQ(driver.text("Max1"), "/2");
    EXPECT_GE(catchAll(driver, 1), 3);
    EXPECT_EQ(driver.text("Count1"), "2");
    EXPECT_EQ(driver.text("Count2"), "1");
    driver.marker("-");
    driver.until("Sign2Clear_1", 5);
    driver.until("progress", 15);

    // Without the food page; its button stands clear of the row of steps.
    const auto button = Sight::screenArea(*driver.find("markerlessButton"));
    const auto steps = Sight::screenArea(*driver.find("Steps"));
    ASSERT_TRUE(button && steps);
    EXPECT_FALSE(button->overlaps(*steps));
    driver.tap("마커 없이 하기");
    driver.until("Game2_Item1_1", 5);
    EXPECT_TRUE(driver.isVisible("Icon1_2"));
    EXPECT_GE(catchAll(driver, 2), 8);
    driver.until("progress", 20);
    driver.marker("SO32_002_mark1");  // its game was played: nothing
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("island"));
    driver.marker("-");
    driver.marker("SO32_002_mark3");
    driver.until("island");
    EXPECT_GE(catchAll(driver, 3), 8);

    driver.until("replayBtn", 20);
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("island")) << "the game's island hides the house and the castaway";
    EXPECT_TRUE(driver.isVisible("House"));
    EXPECT_FALSE(driver.isVisible("SO32_002_mark3/Badge")) << "the house card, still laid, shows no second house";
    EXPECT_TRUE(driver.get<ClipPlayer>("Story")->isPlaying("Robinson_ending_Loop"));
    driver.tap("다시 하기");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("replayBtn"));
    EXPECT_TRUE(driver.get<ClipPlayer>("Story")->isPlaying("Robinson_OP"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

/// A game started while another's items show: their calls still due would find them in the new game's list.
TEST(E132002002, AGameStartedOverAnotherLeavesNoCallOfItsItems) {
    Driver driver;
    driver.launch("e132002002");
    driver.until("progress", 15);
    driver.find("island")->show();  // as its page does
    driver.step();
    driver.get<GameManager_e132002002>()->GameStart(2);
    // The last of the second game's five items, which the third game's four do not reach.
    driver.waitFor([&] { return driver.find("Game2_Item2_2")->active(); }, "the fifth item", 30);
    driver.get<GameManager_e132002002>()->GameStart(3);
    driver.wait(3);  // longer than an item shows
}

/// A game may start while its island is still hidden, before its items first wake.
TEST(E132002002, AGameStartedBeforeItsIslandShowsKeepsItsItemsInStep) {
    Driver driver;
    driver.launch("e132002002");
    driver.until("progress", 15);
    driver.get<GameManager_e132002002>()->GameStart(1);
    driver.wait(3);  // longer than an item shows
    driver.find("island")->show();
    driver.wait(3);
}

/// The items pop up at random on the game's island, which the camera carries before it, while the screen's panels stay
/// where the canvas puts them: the island keeps the items clear of them at every aspect, from a 4:3 tablet to a 21:9
/// phone.
class E132002002OnEveryScreen : public testing::TestWithParam<std::pair<int, int>> {
protected:
    const ScreenSize screen{GetParam().first, GetParam().second};
    Driver driver;
};

TEST_P(E132002002OnEveryScreen, NoItemLiesUnderAPanel) {
    driver.launch("e132002002");
    driver.until("progress", 15);
    driver.marker("SO32_002_mark1");
    driver.until("island");
    const List<String> panels = {"Robinson_0", "sign", "cntSign", "Steps", "guideButton", "Btn_Exit"};
    for (const String& panel : panels) ASSERT_TRUE(driver.isVisible(panel)) << panel;
    // For 20 seconds items come and go, each on show for one to two seconds; `seen` counts the frames with one on show.
    int seen = 0;
    for (int frame = 0; frame < 20 * 60 && !HasFailure(); ++frame) {
        driver.step();
        bool any = false;
        for (Ref<Node> item : driver.get<GameManager_e132002002>("GameManager")->clothesItems) {
            const auto spot = item->activeInHierarchy() ? Sight::screenArea(*item) : std::nullopt;
            if (!spot) continue;
            any = true;
            for (const String& panel : panels) {
                const auto area = Sight::screenArea(*driver.find(panel));
                EXPECT_FALSE(area && spot->overlaps(*area)) << item->name() << " lies under " << panel;
            }
        }
        seen += any;
    }
    EXPECT_GT(seen, 10 * 60) << "the items showed";
}

INSTANTIATE_TEST_SUITE_P(Screens, E132002002OnEveryScreen,
                         testing::Values(std::pair(1024, 768), std::pair(1280, 800), std::pair(1280, 720),
                                         std::pair(2400, 1080)));

}  // namespace vq::app::e132002002

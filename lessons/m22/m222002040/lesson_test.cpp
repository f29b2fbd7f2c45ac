#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "frameworks/task_runner/guide_test.h"
#include "lessons/m22/m222002040/population.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m222002040 {

namespace {

void start(Driver& driver) {
    driver.launch("m222002040");
    driver.until("인구 구조 카드를 비춰 주세요", 10);
    driver.marker("PopulationCard");
}

/// Which age of the drawn graph lies on a bar, as the screen shows them: a line each.
std::string agesOnBars(Driver& driver, const char* popup) {
    DrawnRecord::survey();
    std::string faults;
    const String graph = String(popup) + "/Window/Body/Graph/";
    for (int age = 1; age <= 8; ++age) {
        const Ref<Node> label = driver.find(graph + formatText("Age_{0}", age));
        const auto letters = areaInEachEye(*label);
        if (!letters.contains(Eye::None)) {
            faults += label->path() + " is not drawn\n";
            continue;
        }
        for (int bar = 1; bar <= 8; ++bar) {
            for (const char* side : {"Male_", "Female_"}) {
                const auto drawn = areaInEachEye(*driver.find(graph + side + std::to_string(bar)));
                if (drawn.contains(Eye::None) && drawn.at(Eye::None).overlaps(letters.at(Eye::None)))
                    faults += formatText("{0} lies under {1}{2}\n", label->path(), side, bar);
            }
        }
    }
    return faults;
}

/// The shape choice, the graph drawn by a drag and its check button.
void playCountry(Driver& driver, const char* right, const char* wrong, const char* popup, const char* full) {
    driver.until(right, 30);
    driver.wait(0.5f);
    driver.tap(wrong);
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible(right));  // a wrong choice changes nothing
    driver.tap(right);
    driver.until("DragHelper", 60);
    const Ref<GraphPopupController> graph = driver.get<GraphPopupController>(popup);
    driver.waitFor([&] { return graph->EnableDraging(); }, "dragging", 30);
    driver.stroke("Graph", {Vec2(120, 0)});  // short: the graph shrinks back
    driver.wait(3);
    EXPECT_EQ(graph->percentShown(), 0);
    driver.stroke("Graph", {Vec2(260, 0)});
    EXPECT_EQ(driver.text("Indicators/Row_ChildSupportValue/ChildSupportValue"), full);
    EXPECT_EQ(agesOnBars(driver, popup), "") << "the drawn graph's ages stand clear of its bars";
    driver.until("CheckButton", 30);
    driver.waitFor([&] { return graph->IndicatorController()->CheckButton()->interactable; }, "the check button", 30);
    driver.tap("CheckButton");
}

/// How much of what a picture draws over its magenta ground is a flat grey: the emoji font draws some signs, the
/// family among them, as black figures on a grey tile, a road sign in place of a picture.
float greyShare(Texture& picture) {
    const Bitmap pixels = picture.pixels();
    int ink = 0, grey = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const Color c = pixels.pixel(x, y);
            if (std::abs(c.r - 1) < 0.15f && c.g < 0.15f && std::abs(c.b - 1) < 0.15f) continue;
            ++ink;
            const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
            if (high - low < 0.06f && low > 0.3f && high < 0.9f) ++grey;
        }
    }
    return ink == 0 ? 1 : float(grey) / float(ink);
}

/// The emoji as the font draws them, alone on magenta.
float greyShareOf(const String& emoji) {
    Texture picture;
    picture.emoji = emoji;
    picture.color = Color(1, 0, 1);
    picture.size = Vec2(256, 256);
    return greyShare(picture);
}

}  // namespace

// The viewfinder that asks for the card shows the globe printed on it, where its frame stood empty.
TEST(M222002040, TheViewfinderShowsTheCardsGlobe) {
    Driver driver;
    EXPECT_EQ(task_runner::viewfinderPictureAtStart(driver, "m222002040"), "🌍");
}

// The names of the three figures beside the graph start at one left edge, where each stood in the middle of its place
// and the shorter two began further in than the first.
TEST(M222002040, TheFiguresNamesStartAtOneEdge) {
    Driver driver;
    start(driver);
    driver.until("Pyramid", 30);
    driver.tap("Pyramid");
    driver.until("DragHelper", 60);
    driver.stroke("Graph", {Vec2(260, 0)});
    DrawnRecord::survey();
    List<float> edges;
    for (const char* key : {"ChildSupportValue", "OldAgeSupportValue", "AgingIndexValue"}) {
        const Ref<Node> label = driver.find(formatText("Indicators/Row_{0}/Label_{0}", key));
        const auto letters = areaInEachEye(*label);
        ASSERT_TRUE(letters.contains(Eye::None)) << label->path() << " is not drawn";
        edges.add(letters.at(Eye::None).x);
    }
    for (const float edge : edges) EXPECT_NEAR(edge, edges[0], 1) << "a name starts further in";
}

// The globe on the card shows the continents and the northern ice lying flat on its skin, Africa and Europe turned to
// the pupil, where two green balls stood out of a bare blue one.
TEST(M222002040, TheGlobeShowsItsContinentsLyingOnItsSkin) {
    Driver driver;
    start(driver);
    driver.wait(0.5f);
    const float radius = driver.get<MeshRenderer>("Globe")->localBounds().size.x / 2;
    for (const char* part : {"Africa", "Europe", "Asia", "SouthAmerica", "Ice_N"}) {
        const Ref<Node> land = driver.find(String("Globe/") + part);
        const Vec3 size = driver.get<MeshRenderer>(String("Globe/") + part)->localBounds().size;
        EXPECT_LE(size.z, 0.6f * std::min(size.x, size.y)) << part << " is a ball, not a patch";
        const Vec3 out = land->localPosition();  // the sizes and places below the ball are in its own measure
        EXPECT_NEAR(out.length(), radius, 0.01f) << part << " does not lie on the skin";
        EXPECT_GT(dot(land->localRotation() * Vec3::forward, out.normalized()), 0.95f) << part << " does not face out";
    }
    for (const char* part : {"Africa", "Europe"}) EXPECT_TRUE(driver.isVisible(String("Globe/") + part)) << part;
}

// The celebration of a finished graph shows over its popup, in the band where the drag hint stood, where it stood on
// the card behind the popup: hidden whole on a wide screen, its top edge peeking over the popup on a 4:3 tablet.
TEST(M222002040, TheFinishedGraphsCelebrationShowsOverItsPopup) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        start(driver);
        driver.until("Pyramid", 30);
        driver.tap("Pyramid");
        driver.until("DragHelper", 60);
        const Ref<GraphPopupController> graph = driver.get<GraphPopupController>("DevelopingCountryPopup");
        driver.waitFor([&] { return graph->EnableDraging(); }, "dragging", 30);
        driver.stroke("Graph", {Vec2(260, 0)});
        driver.wait(1);
        DrawnRecord::survey();
        int window = -1;
        for (const Ref<Graphic>& part : driver.find("DevelopingCountryPopup/Window")->getAllInChildren<Graphic>())
            for (const DrawnShape& shape : DrawnRecord::of(*part)) window = std::max(window, shape.order);
        const Rect card = *Sight::screenArea(*driver.find("DevelopingCountryPopup/Window"));
        int drawn = 0;
        for (const Ref<Graphic>& part : driver.find("celebration_effect")->getAllInChildren<Graphic>()) {
            for (const DrawnShape& shape : DrawnRecord::of(*part)) {
                ++drawn;
                EXPECT_GT(shape.order, window) << "the celebration lies under the popup";
                EXPECT_TRUE(card.contains(shape.area.center())) << "the celebration stands off the popup";
            }
        }
        EXPECT_GT(drawn, 0) << "the celebration is not drawn";
    });
}

TEST(M222002040, PlaysFromItsMarkerThroughTheFourStepsToItsExit) {
    Driver driver;
    start(driver);
    playCountry(driver, "Pyramid", "Bell", "DevelopingCountryPopup", "79.6");
    driver.until("Slide_developing_1", 30);
    driver.tap("Tab_developing_2");
    EXPECT_TRUE(driver.isVisible("Slide_developing_2"));
    driver.waitFor([&] { return bool(driver.get<task_runner::ProgressMenuController>()->nextStepButton()); },
                   "the blinking next step", 30);
    driver.tap("Step_2");

    playCountry(driver, "Bell", "Pyramid", "DevelopedCountryPopup", "23.4");
    driver.waitFor([&] { return bool(driver.get<task_runner::ProgressMenuController>()->nextStepButton()); },
                   "the blinking next step", 30);
    driver.tap("Step_3");

    driver.until("그래프 보기", 30);
    driver.tap("그래프 보기");
    driver.until("KoreaGraph_3", 60);
    EXPECT_TRUE(driver.isVisible("Arrow_2"));
    driver.tap("KoreaGraph_2");
    EXPECT_TRUE(driver.isVisible("Bubble_2"));
    EXPECT_FALSE(driver.isVisible("Bubble_1"));
    driver.until("ConfirmButton", 60);
    driver.tap("ConfirmButton");

    driver.until("Card_1", 30);
    driver.wait(0.5f);
    driver.drag("Card_2", "DevelopingBox");  // the wrong box: the card comes back
    driver.wait(0.5f);
    EXPECT_EQ(driver.find("Card_2")->parent()->name(), "Cards");
    for (int card = 1; card <= 10; ++card) {
        driver.drag(formatText("Card_{0}", card), card % 2 == 1 ? "DevelopingBox" : "DevelopedBox");
    }
    driver.until("Btn_Finish", 60);
    driver.tap("Btn_Finish");
    driver.untilScene("Main");
}

TEST(M222002040, AShapeChosenBeforeItsQuestionEndsDoesNotHoldTheScript) {
    Driver driver;
    start(driver);
    driver.until("Pyramid", 30);
    driver.wait(0.5f);
    driver.tap("Pyramid");
    ASSERT_FALSE(task_runner::TaskCoroutines::IsPaused) << "the question has ended already";
    driver.until("DragHelper", 60);

    // The close popup can be put away, and the lesson goes on behind it.
    driver.tap("Btn_Exit");
    EXPECT_TRUE(driver.isVisible("학습을 마칠까요?"));
    driver.tap("아니요");
    EXPECT_TRUE(driver.isVisible("DragHelper"));
}

// The title's emblem and the catalogue card's picture draw in colour what the lesson is about, the ages of a
// people or its graphs, where the family stood in both as black figures on a grey tile, like a sign on a door.
TEST(M222002040, ItsEmblemAndCardDrawInColour) {
    {
        Driver driver;
        driver.launch("m222002040");
        const String emblem = driver.text("Group_Intro/Content/Emblem/Emoji");
        EXPECT_LT(greyShareOf(emblem), 0.1f) << emblem;
    }
    Catalogue catalogue;
    catalogue.await();
    const Shared<Texture> thumbnail = catalogue.thumbnailOf("m222002040");
    ASSERT_TRUE(thumbnail);
    EXPECT_LT(greyShareOf(thumbnail->emoji), 0.1f) << thumbnail->emoji;
}

// The catalogue card's title breaks into two lines of about one length, "개발 도상국과" over "선진국의 인구 구조",
// where "구조" stood alone below a full line.
TEST(M222002040, ItsCardsTitleBreaksIntoEvenLines) {
    Catalogue catalogue;
    catalogue.await();
    const Shared<Texture> thumbnail = catalogue.thumbnailOf("m222002040");
    ASSERT_TRUE(thumbnail);
    const std::optional<TextLayout> title = thumbnail->cardCaption();
    ASSERT_TRUE(title);
    ASSERT_EQ(title->lines().size(), 2u);
    const std::string& words = thumbnail->caption;
    const auto line = [&](int at) {
        const TextLayout::Line& shown = title->lines()[at];
        return words.substr(shown.firstByte, shown.endByte - shown.firstByte);
    };
    EXPECT_EQ(trim(line(0)), "개발 도상국과");
    EXPECT_EQ(trim(line(1)), "선진국의 인구 구조");
    const float first = title->lines()[0].width, second = title->lines()[1].width;
    EXPECT_GT(std::min(first, second), std::max(first, second) * 0.5f) << first << " and " << second;
}

// Under the closing slides the tab of the one shown is marked by a bar, where the two tabs looked alike whichever
// slide stood above them.
TEST(M222002040, TheSlideShownMarksItsTab) {
    Driver driver;
    start(driver);
    playCountry(driver, "Pyramid", "Bell", "DevelopingCountryPopup", "79.6");
    driver.until("Slide_developing_1", 30);
    for (const int shown : {2, 1}) {
        driver.tap(formatText("Tab_developing_{0}", shown));
        driver.wait(0.3f);
        Sight::lookAgain();
        for (int slide = 1; slide <= 2; ++slide) {
            const String mark = formatText("Slide_developing_{0}/TabMark", slide);
            if (slide != shown) {
                EXPECT_FALSE(driver.isVisible(mark)) << mark;
                continue;
            }
            ASSERT_TRUE(driver.isVisible(mark)) << mark;
            const float middle = Sight::screenArea(*driver.find(mark))->center().x;
            for (int tab = 1; tab <= 2; ++tab) {
                const Rect area = *Sight::screenArea(*driver.find(formatText("Tab_developing_{0}", tab)));
                EXPECT_EQ(area.x <= middle && middle <= area.max().x, tab == shown)
                    << mark << " and tab " << tab << " with slide " << shown << " shown";
            }
        }
    }
}

}  // namespace vq::app::m222002040

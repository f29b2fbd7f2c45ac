#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/render/mesh_renderer.h"
#include "frameworks/state_lesson/state_lesson_test.h"
#include "lessons/e14/e141001083/models.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e141001083 {

namespace {

using state_lesson::tapWhenEnabled;

void openMenu(Driver& driver) {
    driver.launch("e141001083");
    tapWhenEnabled(driver, "Btn_Start");
    driver.marker("Fruit_Marker");
    driver.until("UI_Menu");
}

/// Cuts the fruit, looks at its seed through the magnifier, and takes the ruler.
void takeTheRuler(Driver& driver, const String& fruitButton) {
    tapWhenEnabled(driver, fruitButton);
    driver.until("Img_Drag");
    driver.tap("Game_Title");  // a press anywhere cuts
    tapWhenEnabled(driver, "Btn_Magnifier");
    tapWhenEnabled(driver, "Btn_Ruler");
}

/// Slides the ruler up, or to the right, in two moves far enough to bring it to its end: the seed stands as far up on
/// every screen.
void slideTheRuler(Driver& driver, Vec2 way) {
    const float reach = Screen::height() * 0.42f;
    driver.stroke("Obj_Ruler", {way * reach, way * reach});
}

/// The world box round all the seed's shapes: a pointed one is two.
Bounds seedOf(Driver& driver, const String& fruit) {
    Node& seed = *driver.find("Obj_" + fruit + "_Game_Seed");
    std::optional<Bounds> box;
    for (const Ref<Node>& part : seed.descendants()) {
        const Ref<Renderer> shape = part->get<Renderer>();
        if (!shape) continue;
        if (box) {
            box->include(shape->bounds());
        } else {
            box = shape->bounds();
        }
    }
    return *box;
}

}  // namespace

// While the camera looks for the card its picture shows clear, where the pale veil that calms it behind the content
// lay over it and left the card in the pupil's hand barely seen; the card found brings the veil back behind the menu.
TEST(E141001083, TheScanShowsTheCamerasPictureUnveiled) {
    Driver driver;
    driver.launch("e141001083");
    tapWhenEnabled(driver, "Btn_Start");
    driver.until("카메라로 마커를 비춰 주세요");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("Backdrop"));
    driver.marker("Fruit_Marker");
    driver.until("UI_Menu");
    EXPECT_TRUE(driver.isVisible("Backdrop"));
}

// The plum's button of the menu shows a drawn plum beside its name, where a purple disc stood for it.
TEST(E141001083, ThePlumsButtonShowsAPlum) {
    Driver driver;
    openMenu(driver);
    EXPECT_TRUE(driver.isVisible("Btn_Plum/Icon"));
    EXPECT_EQ(driver.text("Btn_Plum/Text"), "자두");
}

// Each fruit's button of the menu shows its picture and its name on one line, on a wide screen and a small tablet,
// where the peach's and the avocado's names broke below their pictures.
TEST(E141001083, EachFruitsButtonReadsOnOneLine) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 600}, {2160, 1080}}) {
        const ScreenSize screen(width, height);
        Driver driver;
        openMenu(driver);
        for (const char* fruit : {"Plum", "Apple", "Pear", "WaterMelon", "Peach", "Avokado"}) {
            const std::vector<String> lines = shownLines(*driver.get<Text>(String("Btn_") + fruit + "/Text"));
            EXPECT_EQ(lines.size(), 1u) << fruit << " at " << width << "x" << height;
        }
    }
}

// The six whole fruits are told apart by their shapes: the watermelon stands far larger than the plum, the apple and
// the peach, and the pear and the avocado rise narrower above their round bodies, where all six were one ball in
// different colours and the watermelon no larger than a plum.
TEST(E141001083, EachWholeFruitHasItsOwnShape) {
    Driver driver;
    openMenu(driver);
    std::map<String, Rect> seen;
    for (const char* fruit : {"Plum", "Apple", "Pear", "WaterMelon", "Peach", "Avokado"}) {
        tapWhenEnabled(driver, String("Btn_") + fruit);
        driver.until("Img_Drag");
        seen[fruit] = *Sight::screenArea(*driver.find(String("Obj_") + fruit));
        driver.tap("Btn_Prev");
        driver.until("UI_Menu");
    }
    const auto area = [&](const char* fruit) { return seen[fruit].width * seen[fruit].height; };
    for (const char* small : {"Plum", "Apple", "Peach"}) EXPECT_GE(area("WaterMelon"), 1.5f * area(small)) << small;
    for (const char* necked : {"Pear", "Avokado"}) EXPECT_GE(seen[necked].height / seen[necked].width, 1.2f) << necked;
}

// Each cut fruit shows its seeds as the board tells of them: the stone of a plum, a peach or an avocado alone in its
// middle, a few of an apple or a pear in a star about the core, and a watermelon's many scattered through its flesh,
// where every fruit showed one seed in its middle.
TEST(E141001083, EachCutFruitShowsItsSeedsAsTheyGrow) {
    Driver driver;
    openMenu(driver);
    for (const auto& [fruit, fewest, most] : {std::tuple{"Plum", 1, 1},
                                              {"Apple", 4, 8},
                                              {"Pear", 4, 8},
                                              {"WaterMelon", 12, 40},
                                              {"Peach", 1, 1},
                                              {"Avokado", 1, 1}}) {
        SCOPED_TRACE(fruit);
        tapWhenEnabled(driver, String("Btn_") + fruit);
        driver.until("Img_Drag");
        driver.tap("Game_Title");
        const String half = String("Obj_") + fruit + "_Piece/Half_1";
        driver.until(half, 3);
        int seeds = 0;
        for (const Ref<Node>& part : driver.find(half)->children())
            seeds += part->name() != "Skin" && part->name() != "Flesh" && driver.isVisible(part);
        EXPECT_GE(seeds, fewest);
        EXPECT_LE(seeds, most);
        driver.tap("Btn_Prev");
        driver.until("UI_Menu");
    }
}

TEST(E141001083, TheRulerMeasuresTheSeedAndThePenRecordsIt) {
    Driver driver;
    openMenu(driver);
    // Opened before any seed is recorded, the board tells how to fill it, within it.
    tapWhenEnabled(driver, "Btn_Pear_Seed");
    driver.until("UI_Result");
    ASSERT_TRUE(driver.isVisible("UI_Result_Empty"));
    const Rect hint = *Sight::screenArea(*driver.find("UI_Result_Empty"));
    EXPECT_EQ(Sight::screenArea(*driver.find("UI_Result"))->intersection(hint), hint);
    EXPECT_FALSE(driver.isVisible("UI_Result_Slot_5"));
    tapWhenEnabled(driver, "Btn_Result_Confirm");
    driver.until("UI_Menu");

    takeTheRuler(driver, "Btn_Avokado");
    const Bounds seed = seedOf(driver, "Avokado");

    slideTheRuler(driver, Vec2(0, 1));
    driver.until("Btn_Ruler_Width");
    EXPECT_EQ(driver.text("Size_Height"), "세로 : 4.0cm");
    EXPECT_NEAR(driver.find("Obj_Ruler_Standard")->position().y, seed.max().y, 0.1f);
    EXPECT_NEAR(driver.find("Obj_Ruler_Guide")->position().y, seed.min().y, 0.1f);
    const auto readsUpright = [&] {
        const Node& eye = Camera::main()->node();
        const Quat number = driver.find("Number_1")->rotation();
        return (eye.rotation().inverse() * (number * Vec3::up)).y > 0.9f &&
               (eye.rotation().inverse() * (number * Vec3::right)).x > 0.9f;
    };
    EXPECT_TRUE(readsUpright()) << "the standing ruler's numbers";

    driver.tap("Btn_Ruler_Width");
    driver.wait(1.1f);
    slideTheRuler(driver, Vec2(1, 0));
    driver.waitFor([&] { return driver.isVisible("Size_Width"); }, "the width");
    EXPECT_TRUE(readsUpright()) << "the lying ruler's numbers";
    driver.wait(0.1f);
    EXPECT_EQ(driver.text("Size_Width"), "가로 : 3.5cm");
    EXPECT_NEAR(driver.find("Obj_Ruler_Standard")->position().x, seed.max().x, 0.1f);
    EXPECT_NEAR(driver.find("Obj_Ruler_Guide")->position().x, seed.min().x, 0.1f);

    tapWhenEnabled(driver, "Btn_Pen");
    driver.until("UI_Result");
    EXPECT_FALSE(driver.isVisible("Btn_Result_Confirm"));
    EXPECT_TRUE(driver.isVisible("UI_Result_Slot_5"));
    EXPECT_FALSE(driver.isVisible("UI_Result_Empty"));
    EXPECT_EQ(UiRect::of(*driver.find("UI_Result_Slot_5")).anchoredPosition().y, 164);
    tapWhenEnabled(driver, "Btn_Result_Confirm");
    driver.until("UI_Menu");
    EXPECT_FALSE(driver.isVisible("Img_Avokado_Q"));
    EXPECT_TRUE(driver.isVisible("Img_Apple_Q"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E141001083, EveryFruitsSeedIsMeasuredAndTheSixAreCompared) {
    Driver driver;
    openMenu(driver);
    for (const FRUIT_IDX idx : allFruits()) {
        const FruitData& fruit = *fruitData(idx);
        SCOPED_TRACE(fruit.word);
        takeTheRuler(driver, String("Btn_") + fruit.word);
        const Bounds seed = seedOf(driver, fruit.word);
        slideTheRuler(driver, Vec2(0, 1));
        driver.until("Btn_Ruler_Width");
        EXPECT_EQ(driver.text("Size_Height"), formatText("세로 : {0:f1}cm", fruit.height));
        EXPECT_NEAR(driver.find("Obj_Ruler_Guide")->position().y, seed.min().y, 0.15f);
        driver.tap("Btn_Ruler_Width");
        driver.wait(1.1f);
        slideTheRuler(driver, Vec2(1, 0));
        driver.waitFor([&] { return driver.isVisible("Size_Width"); }, "the width");
        driver.wait(0.1f);
        EXPECT_EQ(driver.text("Size_Width"), formatText("가로 : {0:f1}cm", fruit.width));
        EXPECT_NEAR(driver.find("Obj_Ruler_Guide")->position().x, seed.min().x, 0.15f);
        tapWhenEnabled(driver, "Btn_Pen");
        tapWhenEnabled(driver, "Btn_Result_Confirm");
        driver.until("UI_Menu");
    }
    tapWhenEnabled(driver, "Btn_Apple_Seed");
    tapWhenEnabled(driver, "Btn_Result_Size");
    EXPECT_TRUE(driver.isVisible("ResultModel"));
    tapWhenEnabled(driver, "Btn_Size_Confirm");
    EXPECT_TRUE(driver.isVisible("UI_Result"));
    for (int slot = 0; slot < 6; ++slot) EXPECT_TRUE(driver.isVisible(formatText("UI_Result_Slot_{0}", slot)));
}

// On every screen the size comparison shows the six seeds whole, each with its name and size: on a 4:3 tablet the
// plum and the avocado stood half off the screen's sides with their names and sizes cut, and on 16:9 the avocado
// touched the right edge.
TEST(E141001083, TheSizeComparisonShowsTheSixSeedsWhole) {
    onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        openMenu(driver);
        for (const FRUIT_IDX idx : allFruits()) {
            takeTheRuler(driver, String("Btn_") + fruitData(idx)->word);
            slideTheRuler(driver, Vec2(0, 1));
            tapWhenEnabled(driver, "Btn_Ruler_Width");
            driver.wait(1.1f);
            slideTheRuler(driver, Vec2(1, 0));
            tapWhenEnabled(driver, "Btn_Pen");
            tapWhenEnabled(driver, "Btn_Result_Confirm");
            driver.until("UI_Menu");
        }
        tapWhenEnabled(driver, "Btn_Apple_Seed");
        tapWhenEnabled(driver, "Btn_Result_Size");
        driver.until("ResultModel");
        Sight::lookAgain();
        const Rect screen(0, 0, float(width), float(height));
        for (const FRUIT_IDX idx : allFruits()) {
            for (const char* part : {"Shape", "Name", "Size"}) {
                const String name = String("Result_") + fruitData(idx)->word + "/" + part;
                const std::optional<Rect> area = Sight::screenArea(*driver.find(name));
                ASSERT_TRUE(area) << name;
                EXPECT_EQ(area->intersection(screen), *area) << name << " runs off the screen";
            }
            const String size = String("Result_") + fruitData(idx)->word + "/Size";
            EXPECT_GE(letterPixels(*driver.get<Text3D>(size), *Camera::main()), 12) << size;
        }
    });
}

// The avocado's seed is the tallest: the ruler stood to it reaches the bottom of the screen, where the button for the
// width lay over its last centimetres.
TEST(E141001083, TheWidthButtonLeavesTheStandingRulerClear) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1280, 800}, {1024, 768}, {2048, 1536}}) {
        SCOPED_TRACE(formatText("{0}x{1}", width, height));
        ScreenSize screen(width, height);
        Driver driver;
        openMenu(driver);
        takeTheRuler(driver, "Btn_Avokado");
        driver.wait(2);  // until the ruler has come up from the bottom
        slideTheRuler(driver, Vec2(0, 1));
        driver.until("Btn_Ruler_Width");
        const Rect ruler = *Sight::screenArea(*driver.find("Obj_Ruler/Scale/Body"));
        const Rect button = *Sight::screenArea(*driver.find("Btn_Ruler_Width"));
        EXPECT_FALSE(button.overlaps(ruler))
            << "the button's top at " << button.max().y << ", the ruler's left at " << ruler.x;
        driver.tap("Btn_Ruler_Width");
        driver.wait(1.1f);
        slideTheRuler(driver, Vec2(1, 0));
        driver.waitFor([&] { return driver.isVisible("Size_Width"); }, "the width");
    }
}

/// From the menu, each fruit's seed in turn under the magnifier, with the lens's rim on the screen, and back.
void eachSeedUnderTheMagnifier(Driver& driver, const std::function<void(const FruitData&, const Rect&)>& look) {
    openMenu(driver);
    for (const FRUIT_IDX idx : allFruits()) {
        const FruitData& fruit = *fruitData(idx);
        SCOPED_TRACE(fruit.word);
        tapWhenEnabled(driver, String("Btn_") + fruit.word);
        driver.until("Img_Drag");
        driver.tap("Game_Title");
        tapWhenEnabled(driver, "Btn_Magnifier");
        driver.wait(0.5f);
        look(fruit, *Sight::screenArea(*driver.find("Obj_Magnifier/Lens/Ring")));
        driver.tap("Btn_Prev");
        driver.until("UI_Menu");
    }
}

// Through the magnifier each seed shows in the middle of the glass, and one smaller than the glass wholly within its
// rim: the apple's, the pear's and the watermelon's seeds lay up against the rim's top, and the avocado's stood out
// over the top alone, as if the glass had slipped down.
TEST(E141001083, TheMagnifierLiesRoundItsSeed) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        eachSeedUnderTheMagnifier(driver, [&](const FruitData& fruit, const Rect& rim) {
            const Rect seed = *Sight::screenArea(*driver.find(String("Obj_") + fruit.word + "_Game_Seed"));
            EXPECT_LT((seed.center() - rim.center()).length(), rim.width / 20)
                << "the seed's middle lies off the glass's by " << (seed.center() - rim.center()).length();
            // The glass within the rim: as wide as the rim less its band on each side.
            const float glass = rim.width * 5.6f / 6.6f, longest = std::max(seed.width, seed.height);
            if (longest < glass * 0.9f) {
                EXPECT_LT((seed.center() - rim.center()).length() + longest / 2, glass / 2)
                    << "the seed runs under the rim";
            }
        });
    });
}

// Through the magnifier the peach's stone shows the deep furrows that the board tells of, each within its outline,
// where it was as smooth as the avocado's; the other seeds stay smooth.
TEST(E141001083, ThePeachsStoneShowsItsFurrows) {
    Driver driver;
    eachSeedUnderTheMagnifier(driver, [&](const FruitData& fruit, const Rect&) {
        Node& seed = *driver.find(String("Obj_") + fruit.word + "_Game_Seed");
        const Rect outline = *Sight::screenArea(*seed.findDescendant("Shape"));
        int furrows = 0;
        for (const Ref<Node>& part : seed.descendants()) {
            if (!part->name().starts_with("Furrow_") || !driver.isVisible(part)) continue;
            ++furrows;
            const Rect furrow = *Sight::screenArea(*part);
            EXPECT_EQ(outline.intersection(furrow), furrow) << part->name() << " runs out of the stone";
        }
        if (String(fruit.word) == "Peach") {
            EXPECT_GE(furrows, 3);
        } else {
            EXPECT_EQ(furrows, 0);
        }
    });
}

/// How wide a seed is near its narrower end, as a share of its width near the other: its shapes' corners in its own
/// frame, each end the fifth of its length there, and the width across the longer of the two other ways.
float narrowEndsShare(Node& seed) {
    std::vector<Vec3> corners;
    const Mat4 toSeed = seed.worldMatrix().inverse();
    List<Ref<Node>> parts = seed.descendants();
    parts.add(&seed);
    for (const Ref<Node>& part : parts) {
        const Ref<MeshRenderer> shape = part->get<MeshRenderer>();
        if (!shape || !shape->sharedMesh()) continue;
        for (const Vec3& corner : shape->sharedMesh()->vertices) {
            corners.push_back(toSeed.transformPoint(part->toWorldPoint(corner)));
        }
    }
    Bounds box = Bounds::between(corners.at(0), corners.at(0));
    for (const Vec3& corner : corners) box.include(corner);
    int along = 0;
    for (int axis : {1, 2})
        if (box.size[axis] > box.size[along]) along = axis;
    int across = (along + 1) % 3;
    if (box.size[(along + 2) % 3] > box.size[across]) across = (along + 2) % 3;
    const float fifth = box.size[along] / 5;
    const auto widthWithin = [&](float from, float to) {
        float low = 1e9f, high = -1e9f;
        for (const Vec3& corner : corners) {
            if (corner[along] < from || corner[along] > to) continue;
            low = std::min(low, corner[across]);
            high = std::max(high, corner[across]);
        }
        return high - low;
    };
    const float foot = widthWithin(box.min()[along], box.min()[along] + fifth),
                top = widthWithin(box.max()[along] - fifth, box.max()[along]);
    return std::min(foot, top) / std::max(foot, top);
}

// The apple's seed is the pointed, dark brown teardrop that the pupil hears of, in the cut halves, on the board,
// through the magnifier and in the size comparison, where it was an oval like the pear's.
TEST(E141001083, TheApplesSeedIsAPointedTeardrop) {
    Driver driver;
    openMenu(driver);
    for (const char* fruit : {"Apple", "Pear"}) {
        const bool pointed = String(fruit) == "Apple";
        std::vector<Ref<Node>> seeds = {driver.find(String("Obj_") + fruit + "_Seed/Shape"),
                                        driver.find(String("Obj_") + fruit + "_Game_Seed")->findDescendant("Shape"),
                                        driver.find(String("Result_") + fruit + "/Shape")};
        for (const Ref<Node>& part : driver.find(String("Obj_") + fruit + "_Piece")->descendants()) {
            if (part->name().starts_with("Pip_")) seeds.push_back(part);
        }
        for (const Ref<Node>& seed : seeds) {
            const float share = narrowEndsShare(*seed);
            if (pointed) {
                EXPECT_LT(share, 0.4f) << seed->path() << " is no narrower at one end";
            } else {
                EXPECT_GT(share, 0.9f) << seed->path();
            }
        }
    }
    tapWhenEnabled(driver, "Btn_Apple");
    driver.until("Img_Drag");
    driver.tap("Game_Title");
    tapWhenEnabled(driver, "Btn_Magnifier");
    driver.wait(0.5f);
    Node& seed = *driver.find("Obj_Apple_Game_Seed")->findDescendant("Shape");
    EXPECT_TRUE(driver.isVisible(seed.findDescendant("Tip")));
    const Color color = seed.findDescendant("Tip")->get<MeshRenderer>()->color();
    EXPECT_LT(color.r, 0.3f);
    EXPECT_GT(color.r, color.b);
}

// The magnifier stood so high over the seed that its rim ran under the fruit's name at the top of the screen.
TEST(E141001083, TheMagnifiersRimStaysBelowTheFruitsName) {
    onEachScreen({{1366, 1024}, {2160, 1080}, {1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        eachSeedUnderTheMagnifier(driver, [&](const FruitData& fruit, const Rect& rim) {
            const Rect name = *Sight::screenArea(*driver.find("Game_Title"));
            EXPECT_LT(rim.max().y, name.y) << "the rim's top at " << rim.max().y << ", the name's bottom at " << name.y;
            const Bounds seed = seedOf(driver, fruit.word);
            const Vec3 middle = Camera::main()->worldToScreen(seed.center);
            EXPECT_LT((Vec2(middle.x, middle.y) - rim.center()).length(), rim.width / 4)
                << "the seed's middle lies far from the lens's";
        });
    });
}

TEST(E141001083, LeavingAMeasurementLeavesNothingOfItOverTheMenu) {
    Driver driver;
    openMenu(driver);
    takeTheRuler(driver, "Btn_Plum");
    slideTheRuler(driver, Vec2(0, 1));
    driver.tap("Btn_Prev");  // while the guide is on its way
    driver.until("UI_Menu");
    driver.wait(2);
    takeTheRuler(driver, "Btn_Peach");
    EXPECT_FALSE(driver.isVisible("Size_Height"));
    EXPECT_FALSE(driver.isVisible("Btn_Ruler_Width"));
    EXPECT_EQ(driver.find("Obj_Ruler")->localPosition(), Vec3(-0.025f, -0.005f, -0.0167f));
    driver.tap("Btn_Prev");
    tapWhenEnabled(driver, "Btn_Pear");
    driver.until("Img_Drag");
    driver.tap("Game_Title");
    driver.wait(0.5f);
    driver.tap("Btn_Prev");  // before the knife has cut
    driver.wait(3);
    EXPECT_TRUE(driver.isVisible("UI_Menu"));
    EXPECT_FALSE(driver.isVisible("Obj_Pear_Piece"));
}

}  // namespace vq::app::e141001083

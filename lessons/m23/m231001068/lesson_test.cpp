#include <gtest/gtest.h>

#include <functional>

#include "engine/xr/marker_dataset.h"
#include "frameworks/grade3_kit/room_test.h"
#include "lessons/m23/m231001068/lesson.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

namespace vq::app::m231001068 {

namespace {

struct Run {
    const char* reading;  ///< after the sample is put in
    const char* after;    ///< after heating
    const char* result;   ///< the first line of the run's result
};

struct MetalRuns {
    const char* card;
    const char* panel;
    const char* measurement;
    const char* oxide;  ///< the renderer that turns into the oxide
    Run runs[3];
};

// The gain grows with the mass of metal: 0.4, 0.8, 1.2 g for steel wool, 0.8, 1.6, 2.4 g for the other two.
const MetalRuns metals[] = {
    {"Iron",
     "UI_SelectGram_Iron",
     "Btn_BeakerMeasurement",
     "Fire_Iron",
     {{"56.5", "56.9", "강철솜 1.3g을 넣었을 때 0.4g이 증가했습니다."},
      {"57.8", "58.6", "강철솜 2.6g을 넣었을 때 0.8g이 증가했습니다."},
      {"59.1", "60.3", "강철솜 3.9g을 넣었을 때 1.2g이 증가했습니다."}}},
    {"Magnesium",
     "UI_SelectGram_Magnesium",
     "Btn_IronPlanMeasurement",
     "Fire_Magnesium",
     {{"159.0", "161.0", "마그네슘 리본 1.2g을 넣었을 때 0.8g이 증가했습니다."},
      {"159.0", "163.0", "마그네슘 리본 2.4g을 넣었을 때 1.6g이 증가했습니다."},
      {"159.0", "165.0", "마그네슘 리본 3.6g을 넣었을 때 2.4g이 증가했습니다."}}},
    {"Guri",
     "UI_SelectGram_Guri",
     "Btn_DoganiMeasurement",
     "Fire_Guri",
     {{"15.7", "16.5", "구리 가루 2.9g을 넣었을 때 0.8g이 증가했습니다."},
      {"18.6", "20.2", "구리 가루 5.8g을 넣었을 때 1.6g이 증가했습니다."},
      {"21.5", "23.9", "구리 가루 8.7g을 넣었을 때 2.4g이 증가했습니다."}}},
};

String reading(Driver& driver) { return driver.get<Models>("Models")->reading(); }

/// One run of a metal's mass `k`; `heating` looks at the apparatus as the heating starts.
void playRun(Driver& driver, const MetalRuns& metal, int k, const std::function<void()>& heating = {}) {
    const String panel = metal.panel;
    driver.until(panel);
    for (int other = 0; other < 3; ++other) {
        EXPECT_EQ(driver.get<Button>(panel + formatText("/Row/Btn_{0}", other + 1))->interactable, other == k)
            << metal.card << " mass " << k + 1;
    }
    driver.tap(panel + formatText("/Row/Btn_{0}", k + 1));
    driver.until(metal.measurement);
    driver.tap(metal.measurement);
    driver.until("Btn_PutSample");
    driver.tap("Btn_PutSample");
    EXPECT_EQ(reading(driver), metal.runs[k].reading) << metal.card << " mass " << k + 1;
    driver.until("Btn_Fire");
    driver.tap("Btn_Fire");
    if (heating) heating();
    driver.until("Btn_Measurement");
    EXPECT_GT(driver.get<Renderer>(metal.oxide)->material()->getFloat("_Ani"), 1) << "the metal has turned";
    driver.tap("Btn_Measurement");
    EXPECT_EQ(reading(driver), metal.runs[k].after) << metal.card << " mass " << k + 1;
    driver.until("UI_MissionResult");
    EXPECT_EQ(driver.text("UI_MissionResult/Img_BG/Description"),
              String(metal.runs[k].result) + "\n실험을 이어서 진행해볼까요?");
    driver.tap("Btn_Next");
}

/// From the launch, by the start card, to the choice of the metals.
void toTheMetalsChoice(Driver& driver) {
    driver.launch("m231001068");
    driver.tap("Btn_Start");
    driver.marker("Start");
    driver.until("UI_SelectPanel");
}

}  // namespace

// The cards move across the picture as the device turns, but the scale stood fixed on the screen, turning with the
// device. It stands in the room now, and keeps to the card under it, where it slid a little across it.
TEST(M231001068, TheScaleStandsInTheRoomAsTheDeviceTurns) {
    Driver driver;
    toTheMetalsChoice(driver);
    driver.until("ScaleObject");
    driver.wait(1);
    grade3_kit::expectStandsInTheRoom(driver, "ScaleObject/Body");
    grade3_kit::expectKeepsToTheCard(driver, "ScaleObject/Body", "Start");
}

TEST(M231001068, HeatsTheNineSamplesToTheResultsTableAndStartsOver) {
    Driver driver;
    driver.launch("m231001068");
    driver.tap("Btn_Start");
    // A metal card before the start card does nothing.
    driver.marker("Iron");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("UI_SelectGram_Iron"));
    driver.marker("-");
    driver.marker("Start");
    driver.until("UI_SelectPanel");
    driver.marker("-");

    for (const MetalRuns& metal : metals) {
        driver.marker(metal.card);
        driver.until(metal.panel);
        // A card held in view chooses its metal once: the narration is not started over each frame.
        const auto voice = driver.get<AudioSource>("SoundManager");
        driver.wait(0.5f);
        EXPECT_GT(voice->time(), 0.3f) << metal.card;
        driver.marker("-");
        for (int k = 0; k < 3; ++k) playRun(driver, metal, k);
        if (&metal != &metals[2]) driver.until("UI_SelectPanel");
    }

    // The record list holds the nine runs, numbered within each metal, and the graph of the last metal.
    driver.until("UI_MissionResultDescription");
    EXPECT_EQ(driver.text("Text_ResultName1"), "강철솜");
    EXPECT_EQ(driver.text("Text_ResultBefore3"), "3.9");
    EXPECT_EQ(driver.text("Text_ResultAfter3"), "5.1");
    driver.tap("UI_MissionResultDescription/Img_BG/Btn_Confirm");
    driver.until("UI_MissionTestList");
    const Ref<Node> rows = driver.find("UI_MissionTestList/Img_BG/Scroll View/Viewport/Content");
    ASSERT_EQ(rows->childCount(), 9);
    EXPECT_EQ(rows->child(4)->find("Txt_Count")->get<Text>()->text(), "2회차");
    EXPECT_EQ(rows->child(8)->find("Txt_Name")->get<Text>()->text(), "구리가루");
    EXPECT_EQ(rows->child(8)->find("Txt_Plus")->get<Text>()->text(), "2.4g");
    EXPECT_TRUE(driver.isVisible("Img_Guri_Graph3") && driver.isVisible("Img_Guri_Dot_3"));
    EXPECT_FALSE(driver.isVisible("Img_Guri_Graph2"));
    driver.tap("UI_MissionTestList/Img_BG/Btn_Confirm");
    driver.until("UI_MissionDescription");
    driver.tap("UI_MissionDescription/Img_BG/Btn_Confirm");

    // A fresh start: the record list is empty and every metal can be run again from its first mass.
    driver.until("UI_SelectPanel");
    EXPECT_EQ(driver.find("UI_MissionTestList/Img_BG/Scroll View/Viewport/Content")->childCount(), 0);
    EXPECT_FALSE(driver.isVisible("Btn_TestList"));
    driver.marker("Guri");
    driver.until("UI_SelectGram_Guri");
    EXPECT_TRUE(driver.get<Button>("UI_SelectGram_Guri/Row/Btn_1")->interactable);

    driver.tap("Btn_Close");
    driver.tap("Btn_No");
    EXPECT_FALSE(driver.isVisible("UI_ExitPanel"));
    driver.tap("Btn_Close");
    driver.tap("Btn_Yes");
    driver.untilScene("Main");
}

namespace {

/// What the paper disc in the middle of a printed metal card shows: its pixels that are not the paper's white.
struct DiscInk {
    List<Color> colours;
    Rect bounds;  ///< where they lie, in pixels
};

DiscInk inkOnTheDisc(const MarkerDesign& design) {
    const Bitmap card = design.paint();
    const Vec2 middle(float(card.width()) / 2, float(card.height()) / 2);
    const float radius = 0.9f * MarkerDesign::discRadius(card.width(), card.height());
    DiscInk ink;
    Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
    for (int y = 0; y < card.height(); ++y) {
        for (int x = 0; x < card.width(); ++x) {
            const Color c = card.pixel(x, y);
            if (distance(Vec2(float(x), float(y)), middle) > radius || std::min({c.r, c.g, c.b}) > 0.9f) continue;
            ink.colours.add(c);
            low = Vec2(std::min(low.x, float(x)), std::min(low.y, float(y)));
            high = Vec2(std::max(high.x, float(x)), std::max(high.y, float(y)));
        }
    }
    ink.bounds = Rect::between(low, high);
    return ink;
}

float shareOf(const List<Color>& colours, bool (*passes)(const Color&)) {
    int count = 0;
    for (const Color& c : colours) count += passes(c);
    return colours.empty() ? 0 : float(count) / float(colours.size());
}

bool isYellow(const Color& c) { return c.r > 0.75f && c.g > 0.55f && c.b < 0.45f; }
bool isGrey(const Color& c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 0.1f; }
bool isCopper(const Color& c) { return c.r > c.g + 0.12f && c.g > c.b; }

}  // namespace

// The printed cards show the metals they choose: a pad of fine grey wire for the steel wool, a curled silvery strip for
// the magnesium ribbon, and a low heap of reddish-brown powder for the copper, where a yellow kitchen sponge, a yellow
// awareness ribbon and a plain brown ball stood for them.
TEST(M231001068, TheMetalsCardsShowTheMetals) {
    Driver driver;
    driver.launch("m231001068");
    const String stem = Storage::streamingDirectory() + "/" + MarkerDataset::folder + "/m231001068";
    const std::optional<MarkerDataset> dataset = MarkerDataset::read(Files::tryReadText(stem + ".xml").value_or(""),
                                                                     Files::tryReadText(stem + ".dat").value_or(""));
    ASSERT_TRUE(dataset);
    const auto ink = [&](const char* name) {
        for (const MarkerDesign& design : dataset->markers)
            if (design.name == name) return inkOnTheDisc(design);
        ADD_FAILURE() << "no card " << name;
        return DiscInk{};
    };
    for (const char* metal : {"Iron", "Magnesium"}) {
        SCOPED_TRACE(metal);
        const DiscInk drawn = ink(metal);
        ASSERT_GT(drawn.colours.size(), 300);
        EXPECT_LT(shareOf(drawn.colours, isYellow), 0.02f);
        EXPECT_GT(shareOf(drawn.colours, isGrey), 0.8f);
    }
    const DiscInk powder = ink("Guri");
    ASSERT_GT(powder.colours.size(), 300);
    EXPECT_GT(shareOf(powder.colours, isCopper), 0.5f);
    EXPECT_GT(powder.bounds.width, 1.6f * powder.bounds.height) << "a low heap, not a ball";
}

/// A second metal's card, shown while the first metal's masses are still to be chosen, takes the pupil to the second
/// metal alone: its panel only, its run, and after the run its panel again.
TEST(M231001068, ASecondCardBeforeAnyMassTakesThePupilToItsMetalAlone) {
    Driver driver;
    toTheMetalsChoice(driver);
    driver.marker("-");
    driver.marker("Magnesium");
    driver.until("UI_SelectGram_Magnesium");
    driver.marker("-");
    driver.marker("Guri");
    driver.until("UI_SelectGram_Guri");
    driver.marker("-");
    EXPECT_FALSE(driver.isVisible("UI_SelectGram_Magnesium")) << "two metals' masses at once";
    playRun(driver, metals[2], 0);
    driver.until("UI_SelectGram_Guri");
    EXPECT_FALSE(driver.isVisible("UI_SelectGram_Magnesium"));
    EXPECT_TRUE(driver.get<Button>("UI_SelectGram_Guri/Row/Btn_2")->interactable);
}

/// The steel wool of every mass lies on the beaker's floor, where it hung in the middle of
/// the beaker, its foot a third of the way up the glass.
TEST(M231001068, TheSteelWoolLiesOnTheBeakersFloor) {
    Driver driver;
    toTheMetalsChoice(driver);
    driver.marker("-");
    driver.marker("Iron");
    driver.marker("-");
    const auto onTheFloor = [&] {
        ASSERT_TRUE(driver.isVisible("Fire_Iron"));
        const Bounds glass = driver.get<Renderer>("Bowl_Beaker/Glass")->bounds();
        const Bounds wool = driver.get<Renderer>("Fire_Iron")->bounds();
        EXPECT_NEAR(wool.min().y, glass.min().y + 0.04f * (glass.size.y / 1.2f), 0.02f) << "the wool's foot";
        EXPECT_LT(wool.max().y, glass.max().y);
    };
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(formatText("mass {0}", k + 1));
        playRun(driver, metals[0], k, onTheFloor);
    }
}

/// Over the copper the lamp stands where the tripod's feet do and its flame burns between the wick and the crucible on
/// the ring, where the lamp hung above the tripod's feet, its wick ran up through the crucible's floor and the flame
/// rose out of the powder. The flame spreads under the floor and round the crucible's foot, where the pupil sees it.
TEST(M231001068, TheLampsFlameBurnsUnderTheCrucible) {
    Driver driver;
    toTheMetalsChoice(driver);
    driver.marker("-");
    driver.marker("Guri");
    driver.marker("-");
    playRun(driver, metals[2], 0, [&] {
        driver.wait(1);
        ASSERT_TRUE(driver.isVisible("Lamp") && driver.isVisible("Bowl_Dogani/Crucible"));
        const Bounds lamp = driver.get<Renderer>("Lamp")->bounds();
        const Bounds tripod = driver.get<Renderer>("Tripod")->bounds();
        const Bounds crucible = driver.get<Renderer>("Bowl_Dogani/Crucible")->bounds();
        EXPECT_NEAR(lamp.min().y, tripod.min().y, 0.02f) << "the lamp's foot";
        EXPECT_LT(lamp.max().y, crucible.min().y) << "the wick";
        const float flame = driver.find("Effect_Guri")->position().y;
        EXPECT_TRUE(flame > lamp.max().y && flame < crucible.min().y) << "the flame at " << flame;
        // Looking down on the crucible, the pupil sees the flame where it spreads wider than the crucible's foot and
        // licks up round it: one that only filled the gap under the floor lay wholly behind the crucible.
        const Bounds fire = driver.get<Particles>("Effect_Guri")->bounds();
        EXPECT_GT(std::min(fire.size.x, fire.size.z), std::max(crucible.size.x, crucible.size.z))
            << "the flame's width";
        EXPECT_GT(fire.max().y, crucible.min().y + 0.2f * crucible.size.y) << "the flame's top";
    });
}

/// On a small tablet the scale's figures read from where the whole scale shows on the start card, where its grams
/// stood 11.4 and its unit 8.5 pixels high.
TEST(M231001068, TheScalesFiguresReadOnTheStartCardOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    toTheMetalsChoice(driver);
    for (const char* figure : {"ElectronicGram/Gram", "ElectronicGram/Unit"}) {
        ASSERT_TRUE(driver.isVisible(figure)) << figure;
        EXPECT_GE(letterPixels(*driver.get<Text3D>(figure), *Camera::main()), ScreenCheck::smallestLetters) << figure;
    }
}

/// While the pupil is asked for a metal's card the scale before it shows clear of the prompt's frame, where a steel
/// wool's picture in the frame stood over the scale as though on its pan.
TEST(M231001068, TheScaleShowsClearThroughTheCardsPrompt) {
    Driver driver;
    toTheMetalsChoice(driver);
    driver.wait(1);
    ASSERT_TRUE(driver.isVisible("ScaleObject/Body"));
    const Rect scale = *Sight::screenArea(*driver.find("ScaleObject/Body"));
    std::vector<Ref<Node>> parts{driver.find("UI_SelectPanel")};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Ref<Node> part = parts[i];
        for (const Ref<Node>& child : part->children()) parts.push_back(child);
        if (part->childCount() > 0 || !driver.isVisible(part) || Sight::opacity(*part) < 0.5f) continue;
        const Rect both = scale.intersection(*Sight::screenArea(*part));
        EXPECT_TRUE(both.width <= 0 || both.height <= 0 || both.width * both.height < 0.2f * scale.width * scale.height)
            << part->name() << " hides the scale";
    }
}

/// The record of a magnesium run names its metal on one line within its row, where two lines ran into the rows beside.
TEST(M231001068, TheRecordNamesEachMetalWithinItsRow) {
    Driver driver;
    toTheMetalsChoice(driver);
    driver.marker("-");
    driver.marker("Magnesium");
    driver.marker("-");
    playRun(driver, metals[1], 0);
    driver.tap("Btn_TestList");
    driver.until("UI_MissionTestList");
    const Ref<Node> row = driver.find("UI_MissionTestList/Img_BG/Scroll View/Viewport/Content")->child(0);
    ASSERT_TRUE(driver.isVisible(row));
    for (const char* column : {"Txt_Count", "Txt_Name", "Txt_Before", "Txt_After", "Txt_Plus"}) {
        const Ref<Text> words = row->find(column)->get<Text>();
        EXPECT_LE(words->layout().size().y, words->uiRect().rect().height) << column << ": " << words->text();
    }
}

/// From 4:3 to 21:9 the record of the samples lies below the exit and capture buttons in the top right corner, with
/// its confirm button below the graph.
class M231001068OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(M231001068OnEachScreen, TheRecordLiesBelowTheCornersButtons) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    driver.launch("m231001068");
    driver.step();
    for (const char* shown : {"UI_MissionTestList", "Btn_Close", "Btn_ScreenCapture"}) driver.find(shown)->show();
    driver.step();
    const Rect record = *Sight::screenArea(*driver.find("UI_MissionTestList/Img_BG"));
    for (const char* button : {"Btn_Close", "Btn_ScreenCapture"}) {
        const Rect both = record.intersection(*Sight::screenArea(*driver.find(button)));
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the record meets " << button;
    }
    const Rect confirm = *Sight::screenArea(*driver.find("UI_MissionTestList/Img_BG/Btn_Confirm"));
    EXPECT_LE(confirm.y + confirm.height, Sight::screenArea(*driver.find("UI_MissionTestList/Img_BG/Graph"))->y);
}

/// Over the lamp the tweezers that hold the magnesium ribbon stand below the metal's name at the top of the screen,
/// where their top ran under it.
TEST_P(M231001068OnEachScreen, TheTweezersStayBelowTheMetalsName) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    toTheMetalsChoice(driver);
    driver.marker("-");
    driver.marker("Magnesium");
    driver.marker("-");
    driver.tap("UI_SelectGram_Magnesium/Row/Btn_1");
    driver.until("Btn_IronPlanMeasurement");
    driver.tap("Btn_IronPlanMeasurement");
    driver.until("Btn_PutSample");
    driver.tap("Btn_PutSample");
    driver.until("Btn_Fire");
    driver.tap("Btn_Fire");
    driver.wait(1);
    ASSERT_TRUE(driver.isVisible("Material_Magnesium_Pinset") && driver.isVisible("UI_MissionTitle"));
    const Rect tweezers = *Sight::screenArea(*driver.find("Material_Magnesium_Pinset"));
    EXPECT_LE(tweezers.max().y, Sight::screenArea(*driver.find("UI_MissionTitle"))->y);
}

INSTANTIATE_TEST_SUITE_P(Screens, M231001068OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2520, 1080)));

}  // namespace vq::app::m231001068

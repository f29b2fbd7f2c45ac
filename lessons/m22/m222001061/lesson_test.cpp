#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "lessons/m22/m222001061/activity.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace vq::app::m222001061 {
namespace {

const char* const metalNames[5] = {"Gold", "Silver", "Copper", "Iron", "Aluminium"};
const char* const jewelNames[5] = {"Diamond", "Ruby", "Sapphiere", "Emerald", "Opal"};

/// Plays from the title to the table of tools, by touch on the marker laid before the camera.
void playToTheTable(Driver& driver) {
    driver.launch("m222001061");
    driver.tap("시작하기");
    driver.untilScene(contentScene, 30);
    driver.until("TrackingGuide");
    driver.marker("JewelRing");
    driver.until("Btn_MissionStart", 10);
    driver.marker("-");
    driver.tap("Btn_MissionStart");
    driver.until("Btn_Select", 10);
    EXPECT_NE(driver.text("ScrollText").find("박힌"), String::npos) << driver.text("ScrollText");
    driver.tap("Btn_Select");
    driver.until("Icon_Scale", 10);
    driver.wait(1.2f);
}

/// Plays the activity by touch on the marker laid before the camera.
class M222001061 : public testing::Test {
protected:
    Ref<Frax_Jewelry> activity() { return Frax_Jewelry::Instance(); }

    String ringOf(Frax_Jewelry::RING_KIND kind) { return metalNames[static_cast<int>(kind)]; }

    /// Waits until the ring lies still and may be taken.
    void untilTakeable(const String& name) {
        driver.waitFor(
            [&] { return driver.find(name)->get<Collider>()->enabled() && tween::of(driver.find(name)).empty(); },
            name + " may be taken", 5);
    }

    void weigh(const String& ring, const String& expected) {
        untilTakeable(ring);
        driver.drag(ring, "ScalePan");
        driver.waitFor([&] { return driver.text("WeightText") == expected; }, ring + " weighed", 3);
        // Taken back and dropped beside the scale, it goes to rest and the scale reads nothing.
        untilTakeable(ring);
        driver.drag(ring, "Diamond");
        driver.waitFor([&] { return driver.text("WeightText") == "0.00 g"; }, ring + " taken off", 3);
        driver.wait(1.2f);
    }

    void type(std::initializer_list<const char*> keys) {
        for (const char* key : keys) driver.tap(key);
    }

    Driver driver;
};

TEST_F(M222001061, TheMissionIsMetByWeighingMeasuringCalculatingAndSettingTheJewel) {
    playToTheTable(driver);
    const String answer = ringOf(activity()->ringAnswer);
    const String jewel = jewelNames[static_cast<int>(activity()->jewerlyAnswer)];

    // The scale.
    driver.tap("Icon_Scale");
    driver.until("ScalePanel");
    weigh("Gold", "9.66 g");
    weigh("Aluminium", "10.80 g");

    // The graduated cylinder: the water rises by the ring's volume.
    driver.tap("Icon_Cylinder");
    driver.until("WaterVolume");
    EXPECT_EQ(driver.text("WaterVolume"), "물의 높이 : 30.0mL");
    const float rest = driver.find("Water")->localScale().z;
    untilTakeable("Gold");
    driver.drag("Gold", "Glass");
    driver.waitFor([&] { return driver.text("WaterVolume") == "물의 높이 : 30.5mL"; }, "the water over gold", 5);
    EXPECT_NEAR(driver.find("Water")->localScale().z, rest + 0.014f, 1e-4);
    driver.until("Btn_CylinderReset", 3);
    driver.tap("Btn_CylinderReset");
    driver.waitFor([&] { return driver.text("WaterVolume") == "물의 높이 : 30.0mL"; }, "the water back", 5);
    driver.wait(2.5f);
    EXPECT_FALSE(activity()->cylinderJewelry) << "the ring on its way back is not taken again";

    // The calculator divides, and shows 1.15 as 1.15.
    driver.tap("Icon_Calc");
    driver.until("Key_9");
    type({"Key_9", "Key_Point", "Key_6", "Key_6", "Key_Divide", "Key_0", "Key_Point", "Key_5", "Key_Equal"});
    EXPECT_EQ(driver.text("DigitText"), "19.32");
    type({"Key_Clear", "Key_2", "Key_Point", "Key_3", "Key_Divide", "Key_2", "Key_Equal"});
    EXPECT_EQ(driver.text("DigitText"), "1.15");
    type({"Key_1", "Key_Divide", "Key_3", "Key_Equal"});
    EXPECT_EQ(driver.text("DigitText"), "0.33");
    type({"Key_1", "Key_Divide", "Key_0", "Key_Equal"});
    EXPECT_EQ(driver.text("DigitText"), "ERROR");
    // A long quotient, shown as the next operator is pressed, stays on one line within the display.
    type({"Key_Clear", "Key_1", "Key_Divide", "Key_7", "Key_Plus"});
    const Ref<Text> digits = driver.get<Text>("DigitText");
    EXPECT_EQ(digits->text(), "0.142857142857143");
    const Rect display = UiRect::of(digits->node()).rect();
    EXPECT_EQ(digits->layout().lines().size(), 1u);
    EXPECT_LE(digits->layout().size().x, display.width * 1.001f);  // as closely as the letters are fitted
    EXPECT_LE(digits->layout().size().y, display.height);
    driver.tap("Key_Clear");
    driver.tap("Icon_Calc");

    // The ring holder: the mission's metal, then its jewel.
    driver.tap("Icon_Ring");
    driver.until("GhostRing");
    untilTakeable(answer);
    driver.drag(answer, "GhostRing");
    driver.waitFor([&] { return activity()->ringRing && activity()->ringRing->name() == answer; }, "the held ring", 5);
    driver.wait(1.2f);
    driver.drag(jewel, "GhostJewel");
    driver.until("Btn_End", 5);
    driver.tap("Btn_End");
    driver.until("EndScroll", 10);
    EXPECT_TRUE(driver.isVisible("RightText"));
    EXPECT_FALSE(driver.isVisible("WrongText"));
    EXPECT_TRUE(driver.isVisible("Ring_" + answer));

    // A new mission, answered with another metal, is wrong; then the lesson ends.
    driver.tap("Btn_NewMission");
    driver.until("Btn_Select", 5);
    driver.tap("Btn_Select");
    driver.until("Icon_Ring", 10);
    driver.wait(1.2f);
    const String other =
        ringOf(static_cast<Frax_Jewelry::RING_KIND>((static_cast<int>(activity()->ringAnswer) + 1) % 5));
    driver.tap("Icon_Ring");
    untilTakeable(other);
    driver.drag(other, "GhostRing");
    driver.waitFor([&] { return bool(activity()->ringRing); }, "the held ring", 5);
    driver.wait(1.2f);
    driver.drag(jewelNames[static_cast<int>(activity()->jewerlyAnswer)], "GhostJewel");
    driver.until("Btn_End", 5);
    driver.tap("Btn_End");
    driver.until("EndScroll", 10);
    EXPECT_TRUE(driver.isVisible("WrongText"));
    driver.tap("Btn_AppEnd");
    driver.until("EndUI", 2);
    driver.untilQuit(5);
}

/// The display cuts the decimal value, not its nearest binary one, and reads and writes a point.
TEST(M222001061Parts, TheCalculatorTruncatesTheDecimalValue) {
    const std::pair<double, const char*> cases[] = {
        {9.66 / 0.5, "19.32"}, {17.92 / 2, "8.96"}, {10.8 / 4, "2.7"},   {2.3 / 2, "1.15"},          {0.29, "0.29"},
        {1.0 / 3, "0.33"},     {2.0 / 3, "0.66"},   {-2.3 / 2, "-1.15"}, {1234567.891, "1234567.89"}};
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(Frax_Calculator::format(Frax_Calculator::truncateToHundredths(value)), shown) << value;
    EXPECT_DOUBLE_EQ(Frax_Calculator::parse("9.66"), 9.66);
}

/// A package without the content scene gives the start button back.
TEST(M222001061Parts, AnIntroWithoutItsSceneFadesBackIn) {
    Log::record();
    Driver driver;
    driver.launch("m222001061");
    const Ref<Frax_Intro> intro = driver.get<Frax_Intro>("Intro");
    intro->_sceneName = "m222001061_nowhere";
    driver.tap("시작하기");
    driver.wait(2);
    EXPECT_GE(Log::count("holds no scene m222001061_nowhere"), 1);
    driver.waitFor([&] { return driver.find("Fade")->get<Image>()->color.a < 0.01f; }, "the intro again", 3);
    driver.tap("시작하기");
}

/// A screen of the lesson's own, from 4:3 to 21:9.
class M222001061OnScreen : public testing::TestWithParam<std::pair<int, int>> {};

/// The calculator lies whole on the screen, apart from the tool buttons, each tool's card, the water's read-out and the
/// rings with their labels and jewels, and its keys work; a long running value reads on its display, where on a small
/// tablet its letters came to 9 pixels.
TEST_P(M222001061OnScreen, TheCalculatorStandsClearOfWhatThePupilUsesBesideIt) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    playToTheTable(driver);
    driver.tap("Icon_Calc");
    driver.until("Key_Divide");
    const auto area = [&](const char* name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
    const Rect whole = Rect::between(Vec2(0, 0), Screen::size());
    const Rect calculator = area("CalcPanel");
    EXPECT_EQ(whole.intersection(calculator), calculator);
    for (const char* name : {"Icons", "Gold", "Silver", "Copper", "Iron", "Aluminium", "Diamond", "Ruby", "Sapphiere",
                             "Emerald", "Opal"}) {
        EXPECT_FALSE(calculator.overlaps(area(name))) << name << " lies under it";
    }
    for (int ring = 0; ring < 5; ++ring) {
        const String label = formatText("SlotLabel_{0}", ring);
        EXPECT_TRUE(driver.isVisible(label)) << label;
        for (const char* part : {"Plate", "Stem", "Dot"}) {
            const String path = label + "/" + part;
            EXPECT_FALSE(calculator.overlaps(area(path.c_str()))) << path << " shows beside it";
        }
    }
    for (const auto& [icon, card] : {std::pair("Icon_Cylinder", "CylinderPanel"), std::pair("Icon_Scale", "ScalePanel"),
                                     std::pair("Icon_Ring", "RingPanel")}) {
        driver.tap(icon);
        driver.until(card);
        EXPECT_FALSE(area(card).overlaps(area("ResultText"))) << card;
        if (icon == String("Icon_Cylinder"))
            EXPECT_FALSE(calculator.overlaps(area("WaterVolume"))) << "the water's read-out shows beside it";
    }
    for (const char* key : {"Key_8", "Key_Divide", "Key_2", "Key_Equal"}) driver.tap(key);
    EXPECT_EQ(driver.text("DigitText"), "4");
    for (const char* key : {"Key_Clear", "Key_1", "Key_Divide", "Key_7", "Key_Plus"}) driver.tap(key);
    EXPECT_EQ(driver.text("DigitText"), "0.142857142857143");
}

/// The scale stands on the screen beside the tool buttons, as far in as on a 16:9 screen: its read-out whole, clear of
/// them and of the first ring's label, and its base, with the pan's middle where a ring is laid, clear of the buttons
/// beside it; the last ring with its label lies on the screen too.
TEST_P(M222001061OnScreen, TheScaleAndItsReadOutStandClearOfTheToolButtons) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    playToTheTable(driver);
    driver.tap("Icon_Scale");
    driver.until("WeightText");
    const auto area = [&](const char* name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
    const Rect whole = Rect::between(Vec2(0, 0), Screen::size());
    const Rect buttons = area("Icons");
    // The read-out's letters, which its canvas keeps in the middle of a wider rectangle.
    Vec2 low = Screen::size(), high(0, 0);
    for (const DrawnShape& letter : DrawnRecord::of(*driver.get<Text>("WeightText"))) {
        low = Vec2(std::min(low.x, letter.area.x), std::min(low.y, letter.area.y));
        high = Vec2(std::max(high.x, letter.area.max().x), std::max(high.y, letter.area.max().y));
    }
    const Rect readOut = Rect::between(low, high);
    ASSERT_GT(readOut.width, 0) << "the read-out is not drawn";
    EXPECT_EQ(whole.intersection(readOut), readOut);
    EXPECT_FALSE(readOut.overlaps(buttons)) << "the read-out lies under the tool buttons";
    EXPECT_FALSE(readOut.overlaps(area("SlotLabel_0/Plate"))) << "the read-out lies under the first ring's label";
    EXPECT_FALSE(buttons.contains(area("ScalePan").center())) << "the pan's middle lies under the tool buttons";
    for (const char* icon : {"Icon_Scale", "Icon_Ring", "Icon_Calc"}) {
        EXPECT_FALSE(area("ScaleBase").overlaps(area(icon)))
            << "the scale's base reaches under " << icon << ": " << area("ScaleBase").x << " < " << area(icon).max().x;
    }
    for (const char* last : {"Aluminium", "SlotLabel_4/Plate"}) {
        const Rect part = area(last);
        EXPECT_EQ(whole.intersection(part), part) << last << " runs past the screen's edge";
    }
}

/// With a ring in the graduated cylinder, the button that takes it out stands clear of the labels of the rings left on
/// the table and of the water's read-out, where it lay over the last ring's label.
TEST_P(M222001061OnScreen, TheButtonThatTakesTheRingOutLeavesTheLabelsRead) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    playToTheTable(driver);
    driver.tap("Icon_Cylinder");
    driver.until("WaterVolume");
    driver.waitFor([&] { return driver.find("Gold")->get<Collider>()->enabled(); }, "the gold ring may be taken", 5);
    driver.drag("Gold", "Glass");
    driver.until("Btn_CylinderReset", 3);
    const auto area = [&](const String& name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
    const Rect button = area("Btn_CylinderReset");
    const Rect whole = Rect::between(Vec2(0, 0), Screen::size());
    EXPECT_EQ(whole.intersection(button), button);
    EXPECT_FALSE(button.overlaps(area("WaterVolume"))) << "the water's read-out";
    for (int ring = 0; ring < 5; ++ring) {
        const String label = formatText("SlotLabel_{0}", ring);
        if (!driver.isVisible(label)) continue;  // the ring's own, in the cylinder
        EXPECT_FALSE(button.overlaps(area(label + "/Plate"))) << label;
    }
}

/// As a ring sinks in the graduated cylinder, the water's read-out stands beside the glass, where its plate lay over
/// the glass's upper part and hid the water's surface as it rose.
TEST_P(M222001061OnScreen, TheWaterReadOutLeavesTheRisingWaterInSight) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    playToTheTable(driver);
    driver.tap("Icon_Cylinder");
    driver.until("WaterVolume");
    driver.waitFor([&] { return driver.find("Aluminium")->get<Collider>()->enabled(); }, "the ring may be taken", 5);
    driver.drag("Aluminium", "Glass");
    driver.waitFor([&] { return driver.text("WaterVolume") == "물의 높이 : 34.0mL"; }, "the water over aluminium", 5);
    const auto area = [&](const char* name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
    for (const char* part : {"Glass", "WaterMesh"}) EXPECT_FALSE(area("VolumePlate").overlaps(area(part))) << part;
}

/// Plays from the table to the verdict on a silver ring with a ruby, and lets the finished ring reach its place.
void playToTheVerdict(Driver& driver) {
    playToTheTable(driver);
    driver.tap("Icon_Ring");
    driver.until("GhostRing");
    driver.waitFor([&] { return driver.find("Silver")->get<Collider>()->enabled(); }, "the silver ring may be taken",
                   5);
    driver.drag("Silver", "GhostRing");
    driver.waitFor([&] { return bool(Frax_Jewelry::Instance()->ringRing); }, "the held ring", 5);
    driver.wait(1.2f);
    driver.drag("Ruby", "GhostJewel");
    driver.until("Btn_End", 5);
    driver.tap("Btn_End");
    driver.until("EndScroll", 10);
    driver.wait(2);  // the finished ring's way to its place
}

/// The finished ring, shown with its jewel under the verdict, stands clear of the verdict and of the labels of the
/// rings left on the table, where its jewel lay over the middle ring's label.
TEST_P(M222001061OnScreen, TheFinishedRingLeavesTheLabelsRead) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    playToTheVerdict(driver);
    const auto area = [&](const String& name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
    for (const String& part : {String("Ring_Silver"), String("Ruby_1")}) {
        ASSERT_TRUE(driver.isVisible(part)) << part;
        EXPECT_FALSE(area(part).overlaps(area("EndScroll"))) << part << " lies under the verdict";
        for (int ring = 0; ring < 5; ++ring) {
            const String label = formatText("SlotLabel_{0}", ring);
            if (driver.isVisible(label))
                EXPECT_FALSE(area(part).overlaps(area(label + "/Plate"))) << part << " over " << label;
        }
    }
}

/// The jewels on the table and on the finished ring are cut stones, the ring's set on top of its band: a round crown
/// over a pointed pavilion for the diamond and the sapphire, a long block with its table on top for the ruby and the
/// emerald, a dome for the opal, where plain balls and cubes lay beside the rings and stood on the finished ring.
TEST(M222001061Jewels, EachJewelIsACutStoneOnTheTableAndOnTheFinishedRing) {
    Driver driver;
    playToTheTable(driver);
    const char* const lower[5] = {"Pavilion", "Table", "Pavilion", "Table", "Base"};
    for (int jewel = 0; jewel < 5; ++jewel) {
        EXPECT_TRUE(driver.isVisible(jewelNames[jewel])) << jewelNames[jewel];
        EXPECT_TRUE(driver.isVisible(String(jewelNames[jewel]) + "/" + lower[jewel])) << jewelNames[jewel];
    }
    Driver verdict;
    playToTheVerdict(verdict);
    EXPECT_TRUE(verdict.isVisible("Ruby_1/Table")) << "the ruby on the finished ring";
    const Rect ruby = Sight::screenArea(*verdict.find("Ruby_1")).value_or(Rect{});
    const Rect ring = Sight::screenArea(*verdict.find("Ring_Silver")).value_or(Rect{});
    EXPECT_GT(ruby.center().y, ring.max().y - ring.height * 0.25f) << "the ruby is set on top of the band";
}

/// The verdict covers the ring holder's card whole, which stays open under it, where the card's lower edge showed below
/// the verdict as a second card.
TEST_P(M222001061OnScreen, TheVerdictCoversTheRingHoldersCard) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    playToTheVerdict(driver);
    EXPECT_TRUE(driver.isVisible("EndScroll"));
    EXPECT_FALSE(driver.isVisible("RingPanel"));
}

/// The button that finishes the ring stands clear of the ring holder, with the ring and its jewel on it, where it lay
/// over the holder's post under the ring.
TEST_P(M222001061OnScreen, TheFinishButtonLeavesTheRingOnItsHolderInSight) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    playToTheTable(driver);
    const Ref<Frax_Jewelry> activity = Frax_Jewelry::Instance();
    const String ring = metalNames[static_cast<int>(activity->ringAnswer)];
    const String jewel = jewelNames[static_cast<int>(activity->jewerlyAnswer)];
    driver.tap("Icon_Ring");
    driver.until("GhostRing");
    driver.waitFor([&] { return driver.find(ring)->get<Collider>()->enabled(); }, ring + " may be taken", 5);
    driver.drag(ring, "GhostRing");
    driver.waitFor([&] { return bool(activity->ringRing); }, "the held ring", 5);
    driver.wait(1.2f);
    driver.drag(jewel, "GhostJewel");
    driver.until("Btn_End", 5);
    driver.wait(1);
    const auto area = [&](const String& name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
    const Rect button = area("Btn_End");
    for (const String& part : {String("RingHolder/Stand"), ring, jewel})
        EXPECT_FALSE(button.overlaps(area(part))) << part << " lies under it";
}

/// The ring holder, with its ghost ring and jewel where the pupil lays the found ring and the mission's jewel, stands
/// clear of the rings' labels, where the last ring's label lay over the ghost ring.
TEST_P(M222001061OnScreen, TheRingHolderStandsClearOfTheRingsLabels) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    playToTheTable(driver);
    driver.tap("Icon_Ring");
    driver.until("GhostRing");
    driver.wait(1);
    const auto area = [&](const String& name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
    const Rect whole = Rect::between(Vec2(0, 0), Screen::size());
    for (const String& part : {String("GhostRing"), String("GhostJewel"), String("RingHolder/Stand")}) {
        ASSERT_TRUE(driver.isVisible(part)) << part;
        EXPECT_EQ(whole.intersection(area(part)), area(part)) << part << " runs past the screen's edge";
        EXPECT_FALSE(area(part).overlaps(area("RingPanel"))) << part << " lies under the ring holder's card";
        for (int ring = 0; ring < 5; ++ring) {
            const String label = formatText("SlotLabel_{0}", ring);
            EXPECT_FALSE(area(part).overlaps(area(label + "/Plate"))) << part << " under " << label;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, M222001061OnScreen,
                         testing::Values(std::pair(1024, 768), std::pair(1024, 600), std::pair(1280, 800),
                                         std::pair(1280, 720), std::pair(2400, 1080), std::pair(2520, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace vq::app::m222001061

/*
 * Checks, for each lesson in a table, that the marker-free button shows the same content as laying
 * the marker's card. Both routes start alike from the title in a driver of their own and end in
 * the same visibility check, so the card's run serves as the reference for the button's. A lesson
 * whose package is not installed is skipped.
 */
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "tools/drive/driver.h"

namespace vq::program_test {

/// A lesson of the marker kit whose "마커 없이 보기" brings its card's content before the camera.
struct MarkerFreeLesson {
    const char* code;
    const char* start;             ///< the title's start button
    const char* card;              ///< the marker
    const char* content;           ///< what the card brings, below it
    const char* choice = nullptr;  ///< the button that first fills the content, where it comes empty
};

// GoogleTest finds this by argument-dependent lookup and prints the lesson's code in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const MarkerFreeLesson& lesson, std::ostream* out) { *out << lesson.code; }

constexpr MarkerFreeLesson markerFreeLessons[] = {
    {"m210001003", "Btn_Act2", "InstrumentCard", "Instruments"},
    {"m210001005", "Btn_Start", "BuoyancyCard", "Lab"},
    {"m210001006", "Btn_Start", "AirFlask", "AirContent"},
    {"m210001007", "Btn_Start", "ParticleCard", "Room"},
    {"m210001008", "Btn_Start", "GasCard", "Apparatus"},
    {"m210001009", "Btn_Start", "StateCard", "Content"},
    {"m210001012", "Btn_Start", "CellCard", "Content", "Btn_Item_0"},
    {"m210001013", "Btn_Start", "EarthSystemCard", "Globe"},
    {"m210001014", "Btn_Start", "RockSampleCard", "Samples", "Btn_Volcanic"},
    {"m210001015", "Btn_Begin", "PangaeaCard", "Content"},
    {"m210001016", "Btn_Start", "EarthCard", "Surface"},
    {"m210001018", "Btn_Start", "EarthLayersCard", "Earth"},
    {"m210001040", "Btn_Start", "RockCard", "Cards"},
    {"m210002004", "Btn_Start", "GlobeCard", "Atlas"},
    {"m210002006", "Btn_Start", "SunlightCard", "Earth"},
    {"m210002007", "Btn_Start", "WorldMap", "MapContent"},
    {"m210002008", "Btn_Start", "LandscapeCard", "Landscape"},
    {"m210002009", "Btn_Start", "JejuCard", "Island"},
    {"m210002010", "Btn_Start", "CoastCard", "Coast"},
    {"m210002011", "Btn_Start", "KarstCard", "Karst"},
    {"m210002012", "Btn_Start", "JejuCard", "Content"},
    {"m220001019", "Btn_Start", "Electroscope", "Lab"},
    {"m220001021", "Btn_Start", "CoilMotor", "Bench"},
    {"m220001022", "Btn_Start", "House", "Models", "Btn_ToHouse"},
    {"m220001024", "Btn_Start", "Molecule", "MoleculeContent"},
    {"m220001025", "Btn_Start", "NightSky", "Show"},
    {"m220001026", "Btn_Start", "Heart", "HeartContent"},
    {"m220001029", "Btn_Start", "PlantCard", "Bench"},
    {"m220001030", "Btn_Start", "Plant", "Tank"},
    {"m220001036", "Btn_Start", "Earth", "EarthContent"},
    {"m220001037", "Btn_Start", "Orbit", "Space"},
    {"m220001038", "Btn_Start", "Beaker", "Lab"},
    {"m220001040", "Btn_Start", "EarthMoon", "Sky"},
    {"m220002018", "Btn_Start", "Exchange", "Board", "Btn_Rise"},
    {"m220002021", "Btn_Start", "KoreaMap", "MapContent"},
};

class MarkerFreeView : public testing::TestWithParam<MarkerFreeLesson> {};

// Through the title, "마커 없이 보기" brings before the camera what laying the card brings, whatever else in the scene
// shares its name.
TEST_P(MarkerFreeView, BringsWhatTheCardBrings) {
    const MarkerFreeLesson& lesson = GetParam();
    if (!Files::exists(Storage::installDirectory() + "/site/360vr/KessaAssetBundle/android/" + lesson.code + "/" +
                       lesson.code))
        GTEST_SKIP() << "it is not built";
    // The path starts at the card, so that another node with the content's name does not match:
    // the first row gives "InstrumentCard/Instruments".
    const String content = String(lesson.card) + "/" + lesson.content;
    const auto begin = [&](Driver& driver) {
        driver.launch(lesson.code);
        driver.until(lesson.start);
        driver.tap(lesson.start);
        driver.wait(0.5f);
        // The content must be hidden at this point, or the later checks would pass without the
        // card or the button having done anything.
        EXPECT_FALSE(driver.isVisible(content)) << "before the card";
    };
    const auto choose = [&](Driver& driver) {
        // Rows without a fifth value have a null choice and need no further tap; m210001012, for
        // one, taps Btn_Item_0 before its content is checked.
        if (!lesson.choice) return;
        driver.tap(lesson.choice);
        driver.wait(2);
    };
    {
        // The inner block ends this driver's life before the second one is made, so the two runs
        // do not overlap.
        Driver driver;
        begin(driver);
        driver.marker(lesson.card);
        driver.wait(2);
        choose(driver);
        // A fatal check: if even the card does not bring the content, the test stops here, as the
        // button's run would have nothing to be compared with.
        ASSERT_TRUE(driver.isVisible(content)) << "with the card\n" << driver.tree();
    }
    Driver driver;
    begin(driver);
    driver.tap("마커 없이 보기");
    driver.wait(2);
    choose(driver);
    EXPECT_TRUE(driver.isVisible(content)) << driver.tree();
}

// The prefix is empty, and the last argument names each case by its code in capitals, such as
// M210001003. GoogleTest requires these names to be unique, so a code can stand in the table only
// once.
INSTANTIATE_TEST_SUITE_P(, MarkerFreeView, testing::ValuesIn(markerFreeLessons),
                         [](const auto& test) { return toUpper(String(test.param.code)); });

}  // namespace vq::program_test

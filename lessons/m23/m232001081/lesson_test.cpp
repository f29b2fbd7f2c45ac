#include <gtest/gtest.h>

#include <array>

#include "lessons/m23/m232001081/lesson.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq::app::m232001081 {

namespace {

constexpr const char* slider = "Slider_Stage";

/// The screen point of a value of the stage slider; values beyond the ends push the handle against them.
Vec2 pointOf(Driver& driver, float value) {
    const std::optional<Rect> area = Sight::screenArea(*driver.find(String(slider) + "/Handle Slide Area"));
    if (!area) throw std::runtime_error("the stage slider is off the screen");
    return {area->x + area->width * value / 9, area->center().y};
}

/// One press on the handle that rests at each value in turn.
void slideThrough(Driver& driver, const std::vector<float>& values) {
    std::vector<std::pair<Vec2, float>> stops;
    for (float value : values) stops.push_back({pointOf(driver, value), 0.3f});
    driver.dragViaPoints(String(slider) + "/Handle Slide Area/Handle", stops);
}

float value(Driver& driver) { return driver.get<Slider>(slider)->value(); }
Ref<AudioSource> voice(Driver& driver) { return driver.get<AudioSource>("UI"); }
String narration(Driver& driver) {
    const Ref<AudioSource> source = voice(driver);
    return source->isPlaying() && source->clip() ? source->clip()->name() : String();
}
String description(Driver& driver) { return driver.get<Text>("Txt_Description")->text(); }

/// From the title past the card and the guide to the slider at 0.
void reachTheStages(Driver& driver) {
    driver.launch("m232001081");
    EXPECT_TRUE(driver.isVisible("UI_Title"));
    EXPECT_FALSE(driver.isVisible("UI_NotificationPanel") || driver.isVisible("UI_ControlPanel"));
    driver.tap("Btn_Start");
    driver.until("UI_NotificationPanel");
    EXPECT_EQ(narration(driver), "Sound_NA_Marker");
    EXPECT_FALSE(driver.isVisible("Cell"));

    driver.marker("Meiosis");
    driver.until("Cell");
    EXPECT_EQ(narration(driver), "Sound_NA_Guide");
    EXPECT_FALSE(driver.isVisible("btn_close") || driver.isVisible("btn_capture") || driver.isVisible(slider));
    EXPECT_TRUE(driver.isVisible("Guide_Hand"));
    driver.until(slider, 40);
    EXPECT_TRUE(driver.isVisible("btn_close") && driver.isVisible("btn_capture"));
}

}  // namespace

TEST(M232001081, TheSliderPosesTheCellOnEachStageWithItsNamesDescriptionAndNarration) {
    Driver driver;
    reachTheStages(driver);
    const Ref<ClipPlayer> cell = driver.get<ClipPlayer>("Cell");
    const Ref<Node> a1 = driver.find("A1");
    EXPECT_EQ(driver.text("UI_MissionPanel_Top"), "분열전\n간기");
    EXPECT_EQ(description(driver),
              "간기에는 유전물질(DNA)이 복제됩니다.\n이때 핵막은 유지되며 염색체는 풀어져 있습니다.");
    EXPECT_EQ(narration(driver), "Sound_NA_01");
    // The starting size is the current choice: its text blue and its button not pressable.
    EXPECT_FALSE(driver.get<Button>("Btn_Size_1")->enabled());
    EXPECT_TRUE(driver.get<Button>("Btn_Size_2")->enabled());

    // Within interphase nothing but the pose changes; crossing into prophase I tells it once.
    slideThrough(driver, {0.5f, 1.2f});
    EXPECT_EQ(narration(driver), "Sound_NA_02");
    slideThrough(driver, {1.8f});
    const float v = value(driver);
    ASSERT_GT(v, 1.5f);
    ASSERT_LT(v, 2);
    EXPECT_EQ(driver.text("UI_MissionPanel_Top"), "감수1분열\n전기");
    EXPECT_EQ(description(driver), "핵막이 사라지고 상동염색체가 접합해 2가 염색체를 만듭니다.");
    EXPECT_EQ(narration(driver), "Sound_NA_02");
    EXPECT_GT(voice(driver)->time(), 0.5f) << "the narration started again within its stage";
    EXPECT_TRUE(cell->isPlaying("02"));
    EXPECT_NEAR(cell->time(), (v - 1) * 2, 1e-3f);
    // The chromosome stands where prophase I's clip puts it at that share: on its way to its partner.
    EXPECT_NEAR(a1->localPosition().x, -0.2f - 0.1f * (v - 1), 1e-3f);
    EXPECT_NEAR(a1->localPosition().y, 0.15f + 0.15f * (v - 1), 1e-3f);

    // Past telophase I into the second division.
    slideThrough(driver, {3.5f, 5.2f});
    const float w = value(driver);
    ASSERT_GT(w, 5);
    ASSERT_LT(w, 5.5f);
    EXPECT_EQ(driver.text("UI_MissionPanel_Top"), "감수2분열\n전기");
    EXPECT_EQ(description(driver), "감수 2분열은 간기 없이 바로 전기가 시작됩니다.");
    EXPECT_EQ(narration(driver), "Sound_NA_06");
    EXPECT_TRUE(cell->isPlaying("06"));
    EXPECT_NEAR(cell->time(), (w - 5) * 2, 1e-3f);

    // The far end: telophase II at the end of its clip, four cells with a nucleus each.
    slideThrough(driver, {10});
    EXPECT_FLOAT_EQ(value(driver), 9);
    EXPECT_EQ(driver.text("UI_MissionPanel_Top"), "감수2분열\n말기와 세포질분열");
    EXPECT_TRUE(cell->isPlaying("09"));
    EXPECT_FLOAT_EQ(cell->time(), cell->length("09"));
    EXPECT_EQ(narration(driver), "Sound_NA_09");
    for (const char* part : {"Cover_1", "Cover_4"}) EXPECT_NEAR(driver.find(part)->localScale().x, 0.34f, 1e-4f);
    EXPECT_NEAR(driver.find("Cover_4")->localPosition().y, -0.34f, 1e-4f);
    EXPECT_NEAR(driver.find("Nucleus_3")->localScale().x, 1, 1e-4f);
    EXPECT_NEAR(driver.find("Nucleus_0")->localScale().x, 0, 1e-4f);
    // Each daughter cell holds one chromatid of each of its two chromosomes, each with its half of the centromere,
    // where the centromeres stayed behind between the cells.
    const auto cellHolding = [&](const Vec3& point) {
        for (int each = 1; each <= 4; ++each) {
            const Ref<Node> cover = driver.find(formatText("Cover_{0}", each));
            // The cover is a ball 2 across.
            if ((point - cover->position()).length() < cover->worldScale().x) return each;
        }
        return 0;
    };
    std::array<int, 5> chromatidsIn{};
    for (const char* chromosome : {"A1", "A2", "B1", "B2"}) {
        for (const char* side : {"_L", "_R"}) {
            const String chromatid = String(chromosome) + side;
            const int holder = cellHolding(driver.find(chromatid + "/Arm")->position());
            EXPECT_NE(holder, 0) << chromatid << " lies in no cell";
            ++chromatidsIn[holder];
        }
    }
    for (const Ref<Node>& part : driver.find("Cell")->descendants()) {
        if (part->name() != "Centromere") continue;
        const int holder = cellHolding(part->position());
        EXPECT_NE(holder, 0) << part->parent()->name() << "'s centromere lies in no cell";
        EXPECT_EQ(holder, cellHolding(part->parent()->position())) << "away from its chromatid";
    }
    EXPECT_EQ(chromatidsIn, (std::array<int, 5>{0, 2, 2, 2, 2}));

    // A touch at the start of the bar jumps back to 0: the cell idles under the names of interphase, and the last
    // stage's description and narration stay; within the first whole step nothing is told, back from prophase I
    // interphase is.
    const String last = description(driver);
    driver.tapAt(pointOf(driver, 0));
    EXPECT_FLOAT_EQ(value(driver), 0);
    EXPECT_EQ(driver.text("UI_MissionPanel_Top"), "분열전\n간기");
    EXPECT_TRUE(cell->isPlaying("Cell_Idle"));
    EXPECT_EQ(narration(driver), "Sound_NA_09");
    EXPECT_TRUE(driver.isVisible("UI_Description"));
    EXPECT_EQ(description(driver), last);
    slideThrough(driver, {0.4f});
    EXPECT_EQ(description(driver), last);
    slideThrough(driver, {1.4f, 0.6f});
    EXPECT_EQ(narration(driver), "Sound_NA_01");
    EXPECT_TRUE(contains(description(driver), "간기에는"));
}

TEST(M232001081, TheCellTurnsScalesWithinItsLimitsIsCapturedAndTheLessonLeaves) {
    Driver driver;
    reachTheStages(driver);
    const Ref<Node> cell = driver.find("Cell");
    EXPECT_FLOAT_EQ(cell->localScale().x, 5);
    // The card's picture was written into the lesson's media folder for the tracker to load.
    EXPECT_GT(Files::size(Paths::join(Storage::path("MediaData/m232001081"), "Meiosis.png")), 100);

    // The larger size is three times the first, and marks its own button as the current one.
    driver.tap("Btn_Size_2");
    EXPECT_FLOAT_EQ(cell->localScale().x, 15);
    EXPECT_FALSE(driver.get<Button>("Btn_Size_2")->enabled());
    EXPECT_TRUE(driver.get<Button>("Btn_Size_1")->enabled());
    EXPECT_EQ(driver.get<Text>("Btn_Size_2")->color, Color(0.31764707f, 0.73333335f, 1, 1));
    EXPECT_EQ(driver.get<Text>("Btn_Size_1")->color, Color::white);

    // A pinch together shrinks it no smaller than the cell's limit, a spread no larger.
    driver.pinch(0.5f);
    const float pinched = cell->localScale().x;
    EXPECT_LT(pinched, 14);
    for (int i = 0; i < 3; ++i) driver.pinch(0.2f);
    EXPECT_FLOAT_EQ(cell->localScale().x, 5);
    driver.pinch(2);
    EXPECT_GT(cell->localScale().x, 6);
    for (int i = 0; i < 3; ++i) driver.pinch(4);
    EXPECT_FLOAT_EQ(cell->localScale().x, 15);
    driver.tap("Btn_Size_1");
    EXPECT_FLOAT_EQ(cell->localScale().x, 5);

    // One finger across the screen turns the cell about the camera's up axis, half a degree for each tenth of the
    // pixels moved, and nothing else turns it.
    const Quat before = cell->localRotation();
    driver.strokeAt({640, 300}, {{200, 0}});
    EXPECT_NEAR(angleBetween(before, cell->localRotation()), 10, 0.5f);

    driver.tap("btn_capture");
    driver.wait(0.2f);
    Files::finishWrites();
    const String album = Paths::join(Gallery::folder(), "Gallery");
    ASSERT_TRUE(Files::directoryExists(album));
    ASSERT_EQ(Files::namesIn(album).size(), 1);
    EXPECT_TRUE(contains(Files::namesIn(album)[0], "Screenshot_"));

    driver.tap("btn_close");
    driver.until("exit");
    driver.tap("Btn_Exit_No");
    EXPECT_FALSE(driver.isVisible("exit"));
    driver.tap("btn_close");
    driver.tap("Btn_Exit_Yes");
    driver.untilScene("Main");
}

// The current size's light blue caption stood on a white plate, too faint to read (a contrast of 2 to 1).
TEST(M232001081, TheCurrentSizesCaptionReadsOnItsPlate) {
    Driver driver;
    reachTheStages(driver);
    EXPECT_GE(letterContrast(*driver.get<Text>("Btn_Size_1")), 4.5f);
    driver.tap("Btn_Size_2");
    EXPECT_GE(letterContrast(*driver.get<Text>("Btn_Size_2")), 4.5f);
    EXPECT_GE(letterContrast(*driver.get<Text>("Btn_Size_1")), 4.5f);
}

TEST(M232001081, ADragTurnsTheObjectAboutTheWorldsUpAxisAndItsOwn) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}, position: [0, 0, -6]}
- Box: {shape: cube}
)");
    const Ref<Node> box = driver.find("Box");
    box->add<QuilloDragRotate>();
    driver.strokeAt({200, 200}, {{10, 0}});
    // Upright, the two turns about the up axes add up.
    EXPECT_NEAR(angleBetween(box->localRotation(), Quat::angleAxis(-20, Vec3::up)), 0, 0.05f);
    driver.strokeAt({200, 200}, {{0, 10}});
    EXPECT_NEAR(angleBetween(box->localRotation(), Quat::angleAxis(10, Vec3::right) * Quat::angleAxis(-20, Vec3::up)),
                0, 0.05f);
}

TEST(M232001081, AShellThatPlaysTheLessonItselfIsQuitEvenFromTheCatalogue) {
    Driver driver;
    driver.launch("m232001081");
    Node::create("OnHollinPlay");
    driver.tap("btn_close");
    driver.tap("Btn_Exit_Yes");
    driver.untilQuit(5);
}

}  // namespace vq::app::m232001081

namespace vq::app::m232001081 {

/// The viewfinder that asks for the card shows in its frame the picture printed on the card, where the frame stood
/// empty.
TEST(M232001081, TheViewfinderShowsTheCardsPicture) {
    Driver driver;
    driver.launch("m232001081");
    driver.tap("Btn_Start");
    driver.until("UI_NotificationPanel");
    ASSERT_TRUE(driver.isVisible("UI_NotificationPanel/Frame/Picture"));
    EXPECT_EQ(driver.get<Image>("UI_NotificationPanel/Frame/Picture")->sprite()->emoji, "🧬");
}

// The catalogue's previews draw the cell at interphase, the first division with its paired chromosomes and the two
// cells it makes, and the four daughter cells, where a dish of culture, a double helix and a microscope stood as emoji.
TEST(M232001081, TheCatalogueDrawsTheCellAtEachDivision) {
    Driver driver;
    expectDrawnPreviews(driver, "m232001081", 3, {{0, "간기의 세포"}, {1, "감수 1분열"}, {2, "감수 2분열"}});
}

}  // namespace vq::app::m232001081

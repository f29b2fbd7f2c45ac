#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "lessons/m22/m220001025/fireworks.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m220001025 {

namespace {

Ref<SelectFireworks_m220001025> composer(Driver& driver) { return driver.get<SelectFireworks_m220001025>("Composer"); }

int current(Driver& driver, const char* content) { return composer(driver)->currentIndex(driver.find(content)); }

/// The kind and the delay that a row of the programme shows.
std::pair<int, int> rowChoice(const Ref<AddTemplate_m220001025>& row) {
    auto shown = [](const Nodes& marks) {
        int found = -1;
        for (int i = 0; i < marks.size(); ++i) {
            if (marks[i]->active()) {
                EXPECT_EQ(found, -1) << "two marks shown";
                found = i;
            }
        }
        return found;
    };
    return {shown(row->m_objLeftList), shown(row->m_objRightList)};
}

}  // namespace

TEST(M220001025, TheComposedRowsLaunchTheirFireworksAfterTheirDelays) {
    Driver driver;
    driver.launch("m220001025");
    driver.tap("시작하기");
    driver.marker("NightSky");
    driver.wait(0.5f);
    const Nodes rowsAtStart = driver.find("Rows")->children();
    ASSERT_EQ(rowsAtStart.size(), 1);  // the template alone
    const Vec3 first = driver.find("RowTemplate")->localPosition();
    ASSERT_EQ(current(driver, "LeftContent"), 1);
    ASSERT_EQ(current(driver, "RightContent"), 1);

    // The step buttons bring the neighbouring item to the middle, with its click.
    driver.tap("Btn_LeftPrev");
    EXPECT_TRUE(driver.get<AudioSource>("Metal_0")->isPlaying());
    EXPECT_EQ(current(driver, "LeftContent"), 0);
    driver.tap("Btn_RightNext");
    driver.wait(0.1f);
    EXPECT_EQ(current(driver, "RightContent"), 2);
    driver.tap("Btn_LeftPrev");  // nothing before the first
    EXPECT_EQ(current(driver, "LeftContent"), 0);

    // A pull of the list by the finger chooses too.
    driver.stroke("LeftView", {Vec2(0, 160)});
    driver.wait(0.5f);
    EXPECT_GE(current(driver, "LeftContent"), 1);
    driver.tap("Btn_LeftPrev");
    driver.tap("Btn_LeftPrev");
    driver.tap("Btn_LeftPrev");
    driver.wait(0.1f);
    ASSERT_EQ(current(driver, "LeftContent"), 0);

    // Lithium after five seconds, then potassium after one.
    driver.tap("추가하기");
    driver.tap("Btn_LeftNext");
    driver.tap("Btn_LeftNext");
    driver.tap("Btn_RightPrev");
    driver.tap("Btn_RightPrev");
    driver.wait(0.1f);
    driver.tap("추가하기");
    const auto& rows = composer(driver)->m_objArray;
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rowChoice(rows[0]), std::pair(0, 2));
    EXPECT_EQ(rowChoice(rows[1]), std::pair(2, 0));
    EXPECT_TRUE(driver.isVisible(rows[0]->node()));
    EXPECT_TRUE(contains(driver.text(rows[0]->m_objLeftList[0]->children()[1]), "리튬"));
    EXPECT_EQ(rows[1]->node().localPosition(), first + Vec3(0, -74, 0));

    // A third row, then the first deleted by its own button: the others move up.
    driver.tap("추가하기");
    const Ref<AddTemplate_m220001025> second = rows[1], third = rows[2];
    driver.tap(rows[0]->node().find("Btn_Delete"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], second);
    EXPECT_EQ(second->node().localPosition(), first);
    EXPECT_EQ(third->node().localPosition(), first + Vec3(0, -74, 0));
    driver.tap(third->node().find("Btn_Delete"));
    ASSERT_EQ(rows.size(), 1);

    // Lithium after five seconds, before potassium after one.
    driver.tap("Btn_RightNext");
    driver.tap("Btn_RightNext");
    driver.tap("Btn_LeftPrev");
    driver.tap("Btn_LeftPrev");
    driver.wait(0.1f);
    driver.tap("추가하기");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rowChoice(rows[1]), std::pair(0, 2));

    driver.tap("쏘아 올리기");
    EXPECT_FALSE(driver.isVisible("Btn_Play"));
    EXPECT_TRUE(driver.find("Group_0")->active());
    EXPECT_TRUE(driver.find("Group_1")->active());
    EXPECT_FALSE(driver.find("Group_2")->active());
    EXPECT_FALSE(driver.isVisible("Launch_0"));
    driver.wait(1.2f);
    EXPECT_TRUE(driver.isVisible("Launch_0"));
    EXPECT_TRUE(driver.find("Fire_0_2")->active());  // potassium
    EXPECT_FALSE(driver.find("Fire_0_0")->active());
    EXPECT_FALSE(driver.isVisible("Launch_1"));
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Spark_0_2_0"));
    driver.wait(3);
    EXPECT_TRUE(driver.isVisible("Launch_1"));
    EXPECT_TRUE(driver.find("Fire_1_0")->active());  // lithium
    EXPECT_FALSE(driver.isVisible("Btn_Play"));
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Btn_Play"));

    // Played again, the shown groups count from the start once more.
    driver.tap("쏘아 올리기");
    EXPECT_FALSE(driver.isVisible("Launch_0"));
    driver.wait(1.2f);
    EXPECT_TRUE(driver.isVisible("Launch_0"));
    driver.wait(5);

    // At most five rows: a sixth add makes nothing.
    for (int i = 0; i < 4; ++i) driver.tap("추가하기");
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[4]->node().localPosition(), first + Vec3(0, -296, 0));
    EXPECT_TRUE(driver.isVisible(rows[4]->node()));
    driver.wait(0.1f);
    EXPECT_EQ(driver.find("Rows")->children().size(), 6);

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The arrows above and below the two lists lie within the chooser's panel, the narrow list's too.
// Each firework bursts in its own metal's colour: sodium yellow, potassium purple, calcium orange, where calcium's
// burst yellow as sodium's did, and potassium's pink.
TEST(M220001025, EachFireworkBurstsInItsMetalsColour) {
    Driver driver;
    driver.launch("m220001025");
    driver.tap("시작하기");
    driver.marker("NightSky");
    driver.wait(0.5f);
    driver.tap("추가하기");  // sodium, as the chooser starts
    driver.tap("Btn_LeftNext");
    driver.tap("추가하기");  // potassium
    driver.tap("Btn_LeftNext");
    driver.tap("Btn_RightNext");
    driver.tap("추가하기");  // calcium, later
    driver.tap("쏘아 올리기");
    const Ref<Camera> camera = driver.get<Camera>("ARCamera");
    const struct {
        int row, metal;
        Color colour;
    } bursts[] = {{0, 1, Color::hex(0xffd21a)}, {1, 2, Color::hex(0xb05cff)}, {2, 3, Color::hex(0xff8a1a)}};
    for (const auto& [row, metal, colour] : bursts) {
        SCOPED_TRACE(metal);
        const Ref<Node> fire = driver.find(formatText("Fire_{0}_{1}", row, metal));
        driver.waitFor([&] { return fire->activeInHierarchy() && fire->localScale().x > 0.95f; }, "the burst", 10);
        const Bitmap shot = Display::screenshot();
        for (const Ref<Node>& spark : fire->children()) {
            const Vec3 at = camera->worldToScreen(spark->position());
            const Color seen = shot.pixel(int(at.x), int(at.y));
            EXPECT_NEAR(seen.r, colour.r, 0.06f) << spark->name();
            EXPECT_NEAR(seen.g, colour.g, 0.06f) << spark->name();
            EXPECT_NEAR(seen.b, colour.b, 0.06f) << spark->name();
        }
    }
}

TEST(M220001025, TheChoosersArrowsStayWithinItsPanel) {
    onEachScreen({{1334, 750}, {2560, 1440}}, [](Driver& driver, int, int) {
        driver.launch("m220001025");
        driver.tap("시작하기");
        driver.marker("NightSky");
        driver.until("Chooser");
        const Rect panel = *Sight::screenArea(*driver.find("Chooser"));
        for (const char* arrow : {"Btn_LeftPrev", "Btn_LeftNext", "Btn_RightPrev", "Btn_RightNext"}) {
            const Rect area = *Sight::screenArea(*driver.find(arrow));
            EXPECT_EQ(panel.intersection(area), area) << arrow;
        }
    });
}

// In a row of the programme the metal's name, its delay and its delete button stand apart, strontium's long name
// too, where its colour ran into "1초 뒤" as though one word.
TEST(M220001025, ARowsNameDelayAndDeleteButtonStandApart) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        driver.launch("m220001025");
        driver.tap("시작하기");
        driver.marker("NightSky");
        driver.until("Chooser");
        for (int i = 0; i < 4; ++i) driver.tap("Btn_LeftNext");
        driver.tap("Btn_RightPrev");
        driver.wait(0.1f);
        driver.tap("추가하기");
        const Ref<AddTemplate_m220001025> row = composer(driver)->m_objArray[0];
        ASSERT_EQ(rowChoice(row), std::pair(5, 0));
        // Where the letters of a centred line begin and end across the screen.
        auto letters = [&](const Ref<Node>& node) {
            Text& text = *node->get<Text>();
            const auto corners = text.uiRect().worldCorners();
            const float middle = (corners[0].x + corners[2].x) / 2;
            const float half = text.preferredWidth() * (corners[2].x - corners[0].x) / text.uiRect().rect().width / 2;
            return std::pair(middle - half, middle + half);
        };
        const auto name = letters(row->node().find("RowMetal_5/RowName_5")),
                   delay = letters(row->node().find("RowDelay_0"));
        const float gap = 12 * Sight::screenArea(*driver.find("Programme"))->width / 380;
        EXPECT_GT(delay.first - name.second, gap);
        EXPECT_GT(name.first - UiRect::of(*row->node().find("RowMetal_5/RowDot_5")).worldCorners()[2].x, gap);
        EXPECT_GT(UiRect::of(*row->node().find("Btn_Delete")).worldCorners()[0].x - delay.second, gap);
    });
}

// The composer's panels come with the night sky, by the marker or by the view without it: until then the marker
// guide's frame and words lie clear of them, on a 4:3 screen as on a wide one.
TEST(M220001025, TheComposerComesWithTheNightSkyAndLeavesTheMarkerGuideClear) {
    onEachScreen({{1024, 768}, {1280, 720}, {1334, 750}}, [](Driver& driver, int, int) {
        driver.launch("m220001025");
        driver.tap("시작하기");
        driver.wait(1);
        ASSERT_TRUE(driver.isVisible("MarkerHint/Frame") && driver.isVisible("MarkerHint/Hint"));
        for (const char* guide : {"MarkerHint/Frame", "MarkerHint/Hint"}) {
            const Rect area = *Sight::screenArea(*driver.find(guide));
            for (const char* panel : {"Controls", "Programme"}) {
                if (driver.isVisible(panel))
                    EXPECT_FALSE(area.overlaps(*Sight::screenArea(*driver.find(panel)))) << panel;
            }
        }
        driver.marker("NightSky");
        driver.until("Chooser");
        EXPECT_TRUE(driver.isVisible("Programme"));
        EXPECT_FALSE(driver.isVisible("MarkerHint"));
    });
    Driver driver;
    driver.launch("m220001025");
    driver.tap("시작하기");
    driver.tap("마커 없이 보기");
    driver.until("Chooser");
    EXPECT_TRUE(driver.isVisible("Programme"));
}

// Five fireworks, one of each of the first five metals, 1 s after the launch: as the composer comes back over the
// night sky, 1 s after the last launch, its panels lie beside every burst, without the marker on a 4:3 tablet too,
// where the chooser's panel hid the left of lithium's red ring.
TEST(M220001025, TheComposerComingBackLeavesEveryBurstInSight) {
    onEachScreen({{1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("m220001025");
        driver.tap("시작하기");
        driver.tap("마커 없이 보기");
        driver.until("Chooser");
        driver.tap("Btn_LeftPrev");
        driver.tap("Btn_RightPrev");
        for (int row = 0; row < 5; ++row) {
            if (row > 0) driver.tap("Btn_LeftNext");
            driver.tap("Btn_Add");
        }
        driver.tap("Btn_Play");
        driver.until("Chooser", 4);
        driver.wait(0.4f);  // the bursts at their widest
        for (int group = 0; group < 5; ++group) {
            const String fire = "Fire_" + std::to_string(group) + "_" + std::to_string(group);
            ASSERT_TRUE(driver.isVisible(fire)) << fire;
            const Rect burst = *Sight::screenArea(*driver.find(fire));
            for (const char* panel : {"Chooser", "Buttons", "Programme"}) {
                const Rect met = burst.intersection(*Sight::screenArea(*driver.find(panel)));
                EXPECT_FALSE(met.width > 1 && met.height > 1) << fire << " under " << panel;
            }
        }
    });
}

// The catalogue's previews draw the six metals' flames over their burners and the bursts over the night sky, in the
// metals' colours, where a test tube of green liquid and a fireworks emoji stood for them; their words read on the
// page.
TEST(M220001025Catalogue, ThePreviewsDrawTheFlamesAndTheBursts) {
    {
        Driver driver;
        expectDrawnPreviews(driver, "m220001025", 3, {{0, ""}, {2, ""}});
    }
    for (const int index : {0, 2}) expectDrawnPreviewWordsReadable("m220001025", index);
}

}  // namespace vq::app::m220001025

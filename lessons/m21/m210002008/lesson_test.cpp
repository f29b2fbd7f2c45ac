#include <gtest/gtest.h>

#include "frameworks/marker_kit/card_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m210002008 {

// A site's button jumps the view camera to its viewpoint with the site's heading; a drag looks about, the heading
// button turns back, and the glide eases the camera to the site's near point.
TEST(M210002008, BothSitesAreSeenFromTheirPointsLookedAboutAndApproached) {
    Driver driver;
    driver.launch("m210002008");
    driver.tap("시작하기");
    driver.marker("LandscapeCard");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Landscape"));
    const auto rig = driver.find("ViewRig");
    const auto camera = driver.find("ViewCamera");
    EXPECT_FALSE(camera->activeInHierarchy());

    struct Site {
        const char *id, *button;
        float heading;
        const char* caption;
    };
    const Site sites[] = {
        {"Desert", "🏜️ 사막", 215,
         "비가 거의 내리지 않는 사막에는 바람이 모래를 쌓아 만든 모래 언덕과, 바람에 날린 모래가 아랫부분을 깎아 낸 "
         "버섯바위가 있어요."},
        {"Tundra", "🧊 툰드라", 90,
         "일 년 내내 추운 툰드라는 땅속이 늘 얼어 있어요. 짧은 여름에만 땅 표면이 녹아 이끼와 풀이 자라고 곳곳에 "
         "물웅덩이가 생겨요."},
    };
    for (const auto& site : sites) {
        SCOPED_TRACE(site.id);
        const String id = site.id;
        EXPECT_FALSE(driver.isVisible("Btn_Summary"));
        driver.tap(site.button);
        driver.wait(0.3f);
        const auto point = driver.find("View_" + id);
        EXPECT_LT((rig->position() - point->position()).length(), 1e-4f);
        EXPECT_LT(angleBetween(rig->rotation(), point->rotation()), 0.1f);
        EXPECT_TRUE(camera->activeInHierarchy());
        const Quat facing = driver.find("Landscape")->rotation() * Quat::euler(0, site.heading, 0);
        EXPECT_LT(angleBetween(camera->rotation(), facing), 0.5f);
        EXPECT_TRUE(driver.isVisible("Info_" + id));
        EXPECT_FALSE(driver.isVisible("SitePanel"));
        EXPECT_EQ(driver.text("Caption"), site.caption);

        driver.strokeAt({640, 300}, {{-150, 0}, {-150, 0}});
        EXPECT_GT(angleBetween(camera->rotation(), facing), 10.0f);
        driver.tap("Btn_Face_" + id);
        driver.wait(0.1f);
        EXPECT_LT(angleBetween(camera->rotation(), facing), 0.5f);

        driver.tap("Btn_Near_" + id);
        driver.wait(1);
        const auto near = driver.find("Near_" + id);
        const float halfway = (rig->position() - near->position()).length();
        EXPECT_GT(halfway, 1e-3f);
        EXPECT_LT(halfway, (point->position() - near->position()).length());
        driver.wait(2.2f);
        EXPECT_LT((rig->position() - near->position()).length(), 1e-4f);
        EXPECT_LT(angleBetween(camera->rotation(), facing), 0.5f);  // the glide leaves the heading alone

        driver.tap("↩️ 전체 보기");
        EXPECT_FALSE(camera->activeInHierarchy());
        EXPECT_FALSE(driver.isVisible("Info_" + id));
        EXPECT_LT((rig->position() - driver.find("Overlook")->position()).length(), 1e-4f);
    }
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("Result"));
    driver.tap("📖 정리하기");
    EXPECT_TRUE(driver.isVisible("Summary"));
    driver.tap("Summary/Window/Btn_Close");
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// Back over the model in the middle of a glide to the desert's near point, the view stays over the model, and the
// tundra chosen next is seen from its own point: the glide went on, carried the view off the overlook and then from the
// tundra's point into the desert.
TEST(M210002008, BackOverTheModelAGlideUnderWayEndsThere) {
    Driver driver;
    marker_kit::startWithOrWithoutTheCard(driver, "m210002008", "LandscapeCard", false);
    const auto rig = driver.find("ViewRig");
    driver.tap("🏜️ 사막");
    driver.wait(0.3f);
    driver.tap("Btn_Near_Desert");
    driver.wait(0.5f);
    driver.tap("↩️ 전체 보기");
    driver.wait(0.5f);
    EXPECT_LT((rig->position() - driver.find("Overlook")->position()).length(), 1e-4f);
    driver.tap("🧊 툰드라");
    driver.wait(3);
    EXPECT_LT((rig->position() - driver.find("View_Tundra")->position()).length(), 1e-4f);
}

// In each site's panel the two buttons stand whole in their row, below the note with the panel's spacing between, on a
// phone and on a small tablet: the row was lower than the buttons, which stood out of it onto the note's line.
TEST(M210002008, TheSitesButtonsStandInTheirRowBelowTheNote) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        ScreenSize screen(width, height);
        Driver driver;
        marker_kit::startWithOrWithoutTheCard(driver, "m210002008", "LandscapeCard", false);
        for (const auto& [id, button] : {std::pair("Desert", "🏜️ 사막"), std::pair("Tundra", "🧊 툰드라")}) {
            SCOPED_TRACE(testing::Message() << id << " at " << width << "x" << height);
            driver.tap(button);
            driver.wait(0.3f);
            const String site = id;
            const std::optional<Rect> row = Sight::screenArea(*driver.find("Tools_" + site));
            const std::optional<Rect> note = Sight::screenArea(*driver.find("Note_" + site));
            ASSERT_TRUE(row && note);
            for (const String& each : {"Btn_Near_" + site, "Btn_Face_" + site}) {
                const std::optional<Rect> area = Sight::screenArea(*driver.find(each));
                ASSERT_TRUE(area) << each;
                EXPECT_TRUE(area->y >= row->y - 0.5f && area->max().y <= row->max().y + 0.5f)
                    << each << " spans " << area->y << ".." << area->max().y << ", its row " << row->y << ".."
                    << row->max().y;
                // The screen's pixels count up from its foot: the note lies above.
                EXPECT_GE(note->y - area->max().y, 6 * float(height) / 720) << each << " crowds the note";
            }
            driver.tap("↩️ 전체 보기");
        }
    }
}

// The two sites' names over the model read on a small tablet and on a phone, with the card or without it.
TEST(M210002008, TheSitesNamesOverTheModelReadOnATabletAndAPhone) {
    for (const auto& [width, height] : {std::pair(1180, 820), std::pair(1280, 720)}) {
        for (const bool withCard : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << width << "x" << height << (withCard ? " on the card" : " without the card"));
            ScreenSize screen(width, height);
            Driver driver;
            marker_kit::startWithOrWithoutTheCard(driver, "m210002008", "LandscapeCard", withCard);
            marker_kit::expectReadable(driver, {"Label_Desert/Plate/Text", "Label_Tundra/Plate/Text"});
        }
    }
}

// The catalogue's card shows the model of both lands over the lesson's name, where a desert alone stood for them; its
// pictures of the desert and of the tundra are drawn by the lesson, whole inside the card with the card's words on its
// tag, and so are the summary's pages of the two: the dunes and the mushroom rock, the thawed ground with its moss,
// ponds and hill of ice, and the two side by side, bare of trees; the title's emblem draws the model of the two. A
// cactus stood for the dunes and the mushroom rock on the card and the title, an ice cube for the tundra, a globe for
// the two.
TEST(M210002008, ItsDesertAndItsTundraAreDrawnAsTheLessonShowsThem) {
    Driver driver;
    driver.launch("m210002008");
    expectDrawnThumbnailNamed("Thumbnail/SO/m210002008", "사막과 툰드라의 자연 경관");
    expectDrawnPreviews(driver, "m210002008", 3, {{0, "모래 언덕과 버섯바위"}, {1, "툰드라의 얼음과 이끼"}});
    driver.until("시작하기");
    ASSERT_TRUE(driver.isVisible("TitleScreen/Content/Emblem/Picture"));
    const Shared<Texture> emblem = driver.get<Image>("TitleScreen/Content/Emblem/Picture")->sprite();
    ASSERT_TRUE(emblem);
    EXPECT_EQ(emblem->emoji, "");
    EXPECT_FALSE(emblem->draw.empty());

    marker_kit::startWithOrWithoutTheCard(driver, "m210002008", "LandscapeCard", false);
    for (const char* site : {"🏜️ 사막", "🧊 툰드라"}) {
        driver.tap(site);
        driver.wait(0.3f);
        driver.tap("↩️ 전체 보기");
    }
    driver.until("📖 정리하기", 2);
    driver.tap("📖 정리하기");
    for (const char* page : {"Page_1", "Page_2", "Page_3"}) {
        SCOPED_TRACE(page);
        const String picture = String("Summary/Window/Pages/") + page + "/Picture";
        driver.until(picture, 2);
        const Shared<Texture> drawing = driver.get<Image>(picture)->sprite();
        ASSERT_TRUE(drawing);
        EXPECT_EQ(drawing->emoji, "");
        EXPECT_FALSE(drawing->draw.empty());
        if (String(page) != "Page_3") driver.tap("Summary/Window/Controls/Btn_Next");
    }
}

}  // namespace vq::app::m210002008

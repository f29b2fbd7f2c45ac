#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/engine.h"
#include "frameworks/marker_kit/card_test.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m210002009 {

// Each site's button puts the view camera on its viewpoint and shows that site's note; back returns to the island.
TEST(M210002009, EachSiteIsSeenFromItsViewpointAndTheSummaryComesAfterAll) {
    Driver driver;
    driver.launch("m210002009");
    driver.tap("시작하기");
    driver.marker("JejuCard");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Island"));
    EXPECT_FALSE(driver.find("ViewCamera")->activeInHierarchy());
    const auto rig = driver.find("ViewRig");

    struct Site {
        const char *id, *button, *caption;
    };
    const Site sites[] = {
        {"Halla", "🏔️ 백록담", "한라산 꼭대기에는 화산이 분출한 자리가 움푹 파여 생긴 화구호, 백록담이 있어요."},
        {"Seongsan", "🌅 성산 일출봉",
         "성산 일출봉은 바닷속에서 화산이 폭발하여 만들어졌어요. 분화구가 넓고 둥글게 남아 있어요."},
        {"Jusang", "🪨 주상 절리대",
         "뜨거운 용암이 바닷가에서 빠르게 식으면서 갈라져 육각형 기둥 모양의 주상 절리가 생겼어요."},
    };
    for (const auto& site : sites) {
        SCOPED_TRACE(site.id);
        EXPECT_FALSE(driver.isVisible("Btn_Summary"));
        driver.tap(site.button);
        driver.wait(0.5f);
        const auto point = driver.find(String("View_") + site.id);
        EXPECT_LT((rig->position() - point->position()).length(), 1e-4f);
        EXPECT_LT(angleBetween(rig->rotation(), point->rotation()), 0.1f);
        EXPECT_TRUE(driver.find("ViewCamera")->activeInHierarchy());
        EXPECT_TRUE(driver.isVisible(String("Info_") + site.id));
        EXPECT_FALSE(driver.isVisible("SitePanel"));
        EXPECT_EQ(driver.text("Caption"), site.caption);
        driver.tap("↩️ 제주도 전체 보기");
        EXPECT_FALSE(driver.find("ViewCamera")->activeInHierarchy());
        EXPECT_FALSE(driver.isVisible(String("Info_") + site.id));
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

// From each site whatever of the view lies below the horizon is sea or land out to the camera's far end: the island's
// sea, a metre across, ended in a sharp edge against the sky at the top left of the view from 백록담.
TEST(M210002009, FromEachSiteTheSeaRunsOutToTheHorizon) {
    onEachScreen({{1024, 768}, {1280, 800}, {1280, 720}, {2520, 1080}}, [](Driver& driver, int, int) {
        driver.launch("m210002009");
        driver.tap("시작하기");
        driver.marker("JejuCard");
        driver.wait(0.5f);
        for (const char* site : {"🏔️ 백록담", "🌅 성산 일출봉", "🪨 주상 절리대"}) {
            SCOPED_TRACE(site);
            driver.tap(site);
            driver.wait(0.5f);
            const Ref<Camera> camera = driver.get<Camera>("ViewCamera");
            const Ref<Node> sea = driver.find("Sea");
            const Vec3 up = sea->up(), level = sea->position();
            int uncovered = 0;
            for (int i = 0; i <= 20; ++i) {
                for (int j = 0; j <= 20; ++j) {
                    const Ray ray = camera->viewportRay({float(i) / 20, float(j) / 20});
                    const float down = -dot(ray.direction, up);
                    if (down <= 0) continue;  // the sky
                    const float reach = dot(ray.origin - level, up) / down;
                    if (reach > camera->farClip) continue;
                    const Vec3 at = ray.origin + ray.direction * reach;
                    bool covered = false;
                    for (const Ref<MeshRenderer>& water : driver.find("Island")->getAllInChildren<MeshRenderer>()) {
                        const Bounds bounds = water->bounds();
                        covered = covered || (water->node().activeInHierarchy() && bounds.contains(at));
                    }
                    uncovered += !covered;
                }
            }
            EXPECT_EQ(uncovered, 0) << "points of the view that look past the sea's edge";
            driver.tap("↩️ 제주도 전체 보기");
        }
    });
}

// On a small tablet the names over Hallasan, Seongsan and the columnar joints came to 9 and 10 pixels over the card.
TEST(M210002009OnASmallTablet, TheNamesOfTheThreeSitesAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    marker_kit::startWithOrWithoutTheCard(driver, "m210002009", "JejuCard", true);
    marker_kit::expectReadable(driver,
                               {"Label_Halla/Plate/Text", "Label_Seongsan/Plate/Text", "Label_Jusang/Plate/Text"});
}

// Seen from its viewpoint, Seongsan's crater, which the note tells is wide and round, shows as a round face, on a wide
// phone and on a 4:3 tablet: the view stood level with its rim and saw the peak's side with a green line over it.
TEST(M210002009, SeongsansWideRoundCraterShowsFromItsViewpoint) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        marker_kit::startWithOrWithoutTheCard(driver, "m210002009", "JejuCard", true);
        driver.tap("🌅 성산 일출봉");
        driver.wait(0.5f);
        // The crater's top as the view camera shows it: how high its rim stands on the screen from its near side to
        // its far one, against how wide it is from side to side.
        const Ref<Camera> camera = driver.get<Camera>("ViewCamera");
        const Ref<Node> crater = driver.find("Seongsan/Crater");
        const Vec3 eye = crater->toLocalPoint(camera->node().position());
        const Vec3 toward = Vec3(-eye.x, 0, -eye.z).normalized() * 0.035f, side = Vec3(toward.z, 0, -toward.x);
        const auto seen = [&](Vec3 local) {
            return camera->worldToScreen(crater->toWorldPoint(local + Vec3(0, 0.002f, 0)));
        };
        const float high = seen(toward).y - seen(-toward).y, wide = std::abs(seen(side).x - seen(-side).x);
        EXPECT_GE(high, wide / 4) << wide << " by " << high;
        EXPECT_GE(wide, 200);
    });
}

// What the notes tell shows on the island: the columns of 주상 절리대 are six-sided, where they stood round, and
// Seongsan's crater is a hollow within its rim, where a round green lid stood on the peak's top.
TEST(M210002009, TheColumnsAreSixSidedAndSeongsansCraterIsAHollow) {
    Driver driver;
    marker_kit::startWithOrWithoutTheCard(driver, "m210002009", "JejuCard", true);
    driver.tap("🪨 주상 절리대");
    driver.wait(0.5f);
    for (const Ref<Node>& column : driver.find("Jusang")->children()) {
        SCOPED_TRACE(column->name());
        // The directions from the column's axis to the corners of its outline, in whole degrees.
        std::set<int> corners;
        for (const Vec3& vertex : column->get<MeshRenderer>()->sharedMesh()->vertices) {
            if (std::hypot(vertex.x, vertex.z) < 1e-4f) continue;
            corners.insert(int(std::lround(std::atan2(vertex.z, vertex.x) * 180 / M_PI + 360)) % 360);
        }
        ASSERT_EQ(corners.size(), 6u);
        for (auto one = corners.begin(), next = std::next(one); next != corners.end(); ++one, ++next)
            EXPECT_EQ(*next - *one, 60);
    }
    driver.tap("↩️ 제주도 전체 보기");
    driver.tap("🌅 성산 일출봉");
    driver.wait(0.5f);
    const Ref<Node> peak = driver.find("Seongsan");
    float rim = -1e9f;
    for (const Ref<MeshRenderer>& part : peak->getAllInChildren<MeshRenderer>())
        if (part->node().name() != "Crater") rim = std::max(rim, part->bounds().max().y);
    EXPECT_LT(driver.get<MeshRenderer>("Seongsan/Crater")->bounds().max().y, rim);
}

// Over the island, 백록담 on Hallasan's top shows clear of the names of the sites: the name of the columnar joints in
// front stood over it, on a wide phone and on a 4:3 tablet.
TEST(M210002009, HallasansCraterLakeShowsClearOfTheNames) {
    for (const bool withCard : {true, false}) {
        SCOPED_TRACE(withCard ? "on the card" : "without it");
        onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}}, [&](Driver& driver, int, int) {
            marker_kit::startWithOrWithoutTheCard(driver, "m210002009", "JejuCard", withCard);
            driver.wait(0.5f);
            const std::optional<Rect> lake = Sight::screenArea(*driver.find("Baengnokdam"));
            ASSERT_TRUE(lake);
            for (const char* label : {"Label_Halla", "Label_Seongsan", "Label_Jusang"}) {
                const std::optional<Rect> plate = Sight::screenArea(*driver.find(String(label) + "/Plate"));
                ASSERT_TRUE(plate) << label;
                EXPECT_FALSE(plate->overlaps(*lake)) << label;
            }
        });
    }
}

}  // namespace vq::app::m210002009

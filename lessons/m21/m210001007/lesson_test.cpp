#include <gtest/gtest.h>

#include "frameworks/marker_kit/card_test.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001007 {

TEST(M210001007, ThePerfumeSpreadsThenTheWaterEvaporatesAndTheSummaryOpens) {
    Driver driver;
    driver.launch("m210001007");
    driver.tap("시작하기");
    EXPECT_TRUE(driver.isVisible("MarkerHint"));
    marker_kit::expectCardsPictureIn(driver, "MarkerHint", "🫧");
    EXPECT_EQ(driver.text("Caption"), "병 속의 향수 입자는 뚜껑이 닫혀 있어 밖으로 나오지 못해요. 뚜껑을 열어 볼까요?");
    driver.marker("ParticleCard");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("MarkerHint"));
    EXPECT_TRUE(driver.isVisible("Room"));
    EXPECT_FALSE(driver.isVisible("Btn_Water"));
    const auto bottle = driver.find("Bottle")->position();

    driver.tap("🌸 향수 뚜껑 열기");
    driver.wait(2);
    EXPECT_EQ(driver.text("Caption"),
              "뚜껑을 열자 향수 입자가 스스로 움직여 방 안 곳곳으로 퍼져 나가요. 이런 현상을 확산이라고 해요.");
    EXPECT_FALSE(driver.isVisible("Btn_Water"));
    EXPECT_FALSE(driver.isVisible("StepPanel"));  // no empty bar while the particles spread
    driver.wait(3.2f);
    EXPECT_TRUE(driver.isVisible("StepPanel"));
    float farthest = 0;
    for (int k = 0; k < 8; ++k)
        farthest = std::max(farthest, (driver.find("Scent_" + std::to_string(k))->position() - bottle).length());
    EXPECT_GT(farthest, 0.6f);  // the particles have spread across the room

    driver.tap("💧 물 살펴보기");
    EXPECT_TRUE(driver.isVisible("Vapour_0"));
    const float surface = driver.find("Vapour_0")->position().y;
    driver.wait(2);
    EXPECT_FALSE(driver.isVisible("StepPanel"));
    driver.wait(3.2f);
    EXPECT_TRUE(driver.isVisible("📖 정리하기"));
    EXPECT_GT(driver.find("Vapour_0")->position().y - surface, 0.2f);
    EXPECT_LT(driver.find("Water")->localScale().y, 0.4f);
    EXPECT_TRUE(driver.isVisible("Result"));
    EXPECT_EQ(driver.text("Caption"),
              "액체 표면의 입자가 기체가 되어 날아가는 현상을 증발이라고 해요. 그래서 접시의 물이 점점 줄어들어요.");

    driver.tap("📖 정리하기");
    EXPECT_TRUE(driver.isVisible("Summary"));
    driver.tap("Summary/Window/Controls/Btn_Next");
    EXPECT_TRUE(driver.isVisible("Summary/Window/Pages/Page_2"));
    driver.tap("Summary/Window/Btn_Close");
    EXPECT_FALSE(driver.isVisible("Summary"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(M210001007, WithoutTheCardTheRoomFloatsBeforeTheCamera) {
    Driver driver;
    driver.launch("m210001007");
    driver.tap("시작하기");
    driver.tap("마커 없이 보기");
    EXPECT_TRUE(driver.isVisible("Room"));
    EXPECT_TRUE(driver.isVisible("🌸 향수 뚜껑 열기"));
    driver.tap("🌸 향수 뚜껑 열기");
    driver.wait(5.2f);
    EXPECT_TRUE(driver.isVisible("Btn_Water"));
}

// The perfume's and the water's names under the room read on a phone and on a small tablet, with the card or
// without it.
TEST(M210001007, TheNamesUnderTheRoomReadOnAPhoneAndASmallTablet) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        for (const bool withCard : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << width << "x" << height << (withCard ? " on the card" : " without the card"));
            ScreenSize screen(width, height);
            Driver driver;
            marker_kit::startWithOrWithoutTheCard(driver, "m210001007", "ParticleCard", withCard);
            marker_kit::expectReadable(driver, {"Label_Perfume/Plate/Text", "Label_Water/Plate/Text"});
        }
    }
}

// Once the water has evaporated, the result's card leaves the room whole beside it, with the
// particles that have spread and risen to its top, with the card and without it, on a tablet, a small tablet and a
// wide phone: the card lay over the room's top under the narration, and over the highest particles.
TEST(M210001007, TheResultLeavesTheRoomAndItsRisenParticlesInSight) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        for (const bool withCard : {true, false}) {
            SCOPED_TRACE(withCard ? "on the card" : "without the card");
            marker_kit::startWithOrWithoutTheCard(driver, "m210001007", "ParticleCard", withCard);
            driver.tap("🌸 향수 뚜껑 열기");
            driver.wait(5.2f);
            driver.tap("💧 물 살펴보기");
            driver.wait(5.2f);
            ASSERT_TRUE(driver.isVisible("Result"));
            Sight::lookAgain();
            const auto result = Sight::screenArea(*driver.find("Result"));
            const auto room = Sight::screenArea(*driver.find("Walls"));
            ASSERT_TRUE(result && room);
            EXPECT_FALSE(room->overlaps(*result)) << "the room clear of the result";
            for (int k = 0; k < 8; ++k) {
                const auto scent = Sight::screenArea(*driver.find(formatText("Scent_{0}", k)));
                EXPECT_TRUE(scent && !scent->overlaps(*result)) << "Scent_" << k;
            }
            for (int k = 0; k < 5; ++k) {
                const auto vapour = Sight::screenArea(*driver.find(formatText("Vapour_{0}", k)));
                EXPECT_TRUE(vapour && !vapour->overlaps(*result)) << "Vapour_" << k;
            }
        }
    });
}

// The catalogue's first preview draws the perfume's particles spreading out of the open bottle through the room, as
// the lesson shows them, where a cherry blossom stood for them; its words read on every screen.
TEST(M210001007, TheFirstPreviewDrawsThePerfumeSpreadingThroughTheRoom) {
    expectDrawnPreviewWordsReadable("m210001007", 0);
}

// The catalogue's card draws the lesson's room, with the perfume spreading from its bottle and the dish of water, above
// its title, which the card lays on two lines on its plate, where a cherry blossom stood for the lesson.
TEST(M210001007, ItsCardDrawsTheRoomAboveItsTitle) {
    Catalogue catalogue;
    catalogue.await();
    const Shared<Texture> card = catalogue.thumbnailOf("m210001007");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->emoji, "");
    ASSERT_FALSE(card->over.empty());
    const std::optional<TextLayout> title = card->cardCaption();
    ASSERT_TRUE(title);
    ASSERT_EQ(title->lines().size(), 2u);
    // The title's first line from the picture's top, where the drawing's lowest point must stay above.
    const float titleTop = card->paintedSize().y - title->lines()[0].top;
    for (const Figure& figure : card->over) {
        float lowest = 0;
        if (figure.rect.size() >= 4) lowest = figure.rect[1] + figure.rect[3];
        if (figure.circle.size() >= 3) lowest = figure.circle[1] + figure.circle[figure.circle.size() - 1];
        for (const List<float>* points : {&figure.polygon, &figure.line, &figure.arrow}) {
            for (int at = 1; at < points->size(); at += 2) lowest = std::max(lowest, (*points)[at]);
        }
        EXPECT_LT(lowest, titleTop) << "a figure reaches down to " << lowest << ", the title stands from " << titleTop;
    }
}

}  // namespace vq::app::m210001007

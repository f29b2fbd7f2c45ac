#include <functional>

#include <gtest/gtest.h>

#include "frameworks/image_target/pictures_test.h"
#include "lessons/e13/e131002005/signals.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e131002005 {

namespace {

int shown(Driver& driver, const char* pattern) {
    int count = 0;
    for (int i = 0; i < 5; ++i) count += driver.find(formatText(pattern, i))->activeInHierarchy();
    return count;
}

// Lays the kites' card and calls `look` there, and again once the card is taken away and the kites stand before the
// camera.
void onTheCardAndBeforeTheCamera(Driver& driver, const std::function<void()>& look) {
    driver.launch("e131002005");
    driver.marker("SO31_006_mark1");
    driver.until("Canvas_Kite");
    for (const bool onTheCard : {true, false}) {
        SCOPED_TRACE(onTheCard ? "on the card" : "before the camera");
        if (!onTheCard) {
            driver.marker("-");
            driver.wait(3);
        }
        look();
    }
}

}  // namespace

TEST(E131002005, FliesKitesAndLightsBeaconsByDayAndNight) {
    Driver driver;
    driver.launch("e131002005");
    driver.marker("SO31_006_mark1");
    driver.until("Canvas_Kite");
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Title_Kite"));
    const Vec3 start = driver.find("KiteRed")->localPosition();
    driver.tap("빨간 연 · 남쪽");
    driver.wait(3.5f);
    EXPECT_GT(distance(driver.find("KiteRed")->localPosition(), start), 0.4f);
    EXPECT_TRUE(driver.isVisible("Kite_Red/Check"));
    EXPECT_EQ(driver.get<AudioSource>("Content_1")->clip(), Assets::find<AudioClip>("Narration_Kite_South"));

    driver.marker("-");
    driver.marker("SO31_006_mark2");
    driver.until("Canvas_Bongsu");
    EXPECT_FALSE(driver.isVisible("Canvas_Kite"));
    EXPECT_FALSE(driver.isVisible("observer_title"));
    EXPECT_EQ(shown(driver, "Bongsu_Near_Smoke_{0}"), 1);
    driver.tapUnusable("Count_4");  // locked for six seconds after the page's own start
    EXPECT_FALSE(driver.isVisible("Count_4/Check"));
    driver.wait(6);
    driver.tap("DayNight_Night");
    driver.wait(6.1f);
    driver.tap("Count_3");
    driver.wait(0.5f);
    EXPECT_EQ(shown(driver, "Bongsu_Near_Fire_{0}"), 2);
    EXPECT_EQ(shown(driver, "Bongsu_Far_Smoke_{0}"), 0);
    EXPECT_FALSE(driver.get<Button>("Count_5")->interactable);
    driver.wait(5);
    EXPECT_EQ(shown(driver, "Bongsu_Far_Fire_{0}"), 3);
    driver.wait(1);
    EXPECT_TRUE(driver.find("Content_2")->getAll<AudioSource>()[1]->loop);
    EXPECT_TRUE(driver.get<Button>("Count_5")->interactable);

    // Found again, the page starts over at one beacon, and keeps the night.
    driver.marker("-");
    driver.marker("SO31_006_mark2");
    driver.wait(0.5f);
    EXPECT_EQ(shown(driver, "Bongsu_Near_Fire_{0}"), 1);
    EXPECT_TRUE(driver.isVisible("Count_1/Check"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E131002005, ShowsTheBellAndTheLetterWithoutPages) {
    Driver driver;
    driver.launch("e131002005");
    driver.tap("마커 없이 보기");
    driver.until("Content_1");
    EXPECT_FALSE(driver.get<Button>("prevMarkerButton")->interactable) << "no page before the first";
    for (const char* content : {"Content_2", "Content_3", "Content_4"}) {
        driver.tap("nextMarkerButton");
        driver.until(content);
    }
    EXPECT_TRUE(driver.isVisible("Canvas_Letter"));
    EXPECT_FALSE(driver.isVisible("Content_3"));
    EXPECT_FALSE(driver.isVisible("ReplayButton"));
    EXPECT_FALSE(driver.get<Button>("nextMarkerButton")->interactable) << "no page after the last";
    EXPECT_TRUE(driver.get<Button>("prevMarkerButton")->interactable);
    driver.key("back");  // leaves as the exit button does
    driver.untilScene("Main");
}

TEST(E131002005, APinchShrinksTheModelToHalfNotToNothing) {
    Driver driver;
    driver.launch("e131002005");
    image_target::expectPinchedToAboutHalf(driver, "SO31_006_mark1", "Root_1");
}

// The beacon page's legend breaks between its counts, each line starting with a number of fires, where the second line
// began with the dot that parts two counts.
TEST(E131002005, TheBeaconLegendBreaksBetweenItsCounts) {
    Driver driver;
    driver.launch("e131002005");
    driver.marker("SO31_006_mark2");
    driver.until("Meaning");
    Text& legend = *driver.get<Text>("Meaning");
    const String words = legend.plainText();
    ASSERT_GT(legend.layout().lines().size(), 1u);
    for (const TextLayout::Line& line : legend.layout().lines()) {
        const String start = words.substr(line.firstByte, 4);
        EXPECT_TRUE(start[0] >= '1' && start[0] <= '5' && start.substr(1) == "개") << words.substr(line.firstByte);
    }
}

// The four kites stand apart at the hill's foot, each a kite of its own, on the card and flown before the camera,
// where they lay edge over edge as one striped strip.
TEST(E131002005, TheFourKitesStandApart) {
    Driver driver;
    onTheCardAndBeforeTheCamera(driver, [&] {
        Sight::lookAgain();
        List<Rect> kites;
        for (const char* kite : {"KiteBlue", "KiteRed", "KiteWhite", "KiteBlack"}) {
            const std::optional<Rect> area = Sight::screenArea(*driver.find(kite));
            ASSERT_TRUE(area) << kite;
            kites.add(*area);
        }
        // Middle to middle further than a kite is wide (the narrower of the two: a kite at the side shows its line
        // slanting past its edge).
        for (int left = 0; left + 1 < kites.size(); ++left) {
            const Rect &one = kites[left], &next = kites[left + 1];
            EXPECT_GT(next.center().x - one.center().x, std::min(one.width, next.width))
                << "kite " << left + 1 << " over the next";
        }
    });
}

// The replay button brings a flown kite back to its place at the hill's foot, ready to fly again, where it left the
// kite up in the sky and changed nothing the pupil could see.
TEST(E131002005, ReplayBringsAFlownKiteBack) {
    Driver driver;
    driver.launch("e131002005");
    driver.marker("SO31_006_mark1");
    driver.until("Canvas_Kite");
    const Vec3 start = driver.find("KiteRed")->localPosition();
    driver.tap("빨간 연 · 남쪽");
    driver.wait(5);
    ASSERT_GT(distance(driver.find("KiteRed")->localPosition(), start), 0.5f);
    driver.tap("ReplayButton");
    driver.wait(0.5f);
    EXPECT_LT(distance(driver.find("KiteRed")->localPosition(), start), 0.01f);
    driver.tap("검은 연 · 북쪽");
    driver.wait(4.5f);
    EXPECT_GT(distance(driver.find("KiteBlack")->localPosition(), start), 0.5f) << "the next kite flies";
}

// All four kites flown stay in the picture, clear of the title over them and of the panel of their buttons, on the
// card and flown before the camera, on every screen: before the camera they flew out of the top of the picture or
// under the title, and the blue one under the panel.
TEST(E131002005, FlownKitesStayInThePictureClearOfTheTitleAndThePanel) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        onTheCardAndBeforeTheCamera(driver, [&] {
            for (const char* kite : {"파란 연 · 동쪽", "빨간 연 · 남쪽", "흰 연 · 서쪽", "검은 연 · 북쪽"}) {
                driver.tap(kite);
                driver.wait(4.5f);
            }
            Sight::lookAgain();
            const std::optional<Rect> panel = Sight::screenArea(*driver.find("Canvas_Kite")),
                                      title = Sight::screenArea(*driver.find("observer_title"));
            ASSERT_TRUE(panel && title);
            for (const char* kite : {"KiteBlue", "KiteRed", "KiteWhite", "KiteBlack"}) {
                const std::optional<Rect> area = Sight::screenArea(*driver.find(kite));
                ASSERT_TRUE(area) << kite << " out of the picture";
                EXPECT_TRUE(area->x >= 0 && area->y >= 0 && area->max().x <= width && area->max().y <= height)
                    << kite << " past the screen's edge";
                EXPECT_FALSE(area->overlaps(*panel)) << kite << " under the panel";
                EXPECT_FALSE(area->overlaps(*title)) << kite << " under the title";
            }
        });
    });
}

// The rider's horse goes head first both ways, turning at each end of its ride, where it came back tail first.
TEST(E131002005, TheHorseRidesHeadFirstBothWays) {
    Driver driver;
    driver.launch("e131002005");
    driver.marker("SO31_006_mark4");
    driver.until("Content_4");
    const Node& horse = *driver.find("Horse");
    int forth = 0, back = 0;
    float x = horse.localPosition().x;
    for (int step = 0; step < 40; ++step) {
        driver.wait(0.1f);
        const float moved = horse.localPosition().x - x;
        x = horse.localPosition().x;
        if (std::abs(moved) < 0.01f) continue;  // turning at an end
        (moved > 0 ? forth : back) += 1;
        const float heading = (horse.localRotation() * Vec3(1, 0, 0)).x;  // its head is to its own right
        EXPECT_GT(heading * moved, 0) << "tail first at " << x;
    }
    EXPECT_TRUE(forth > 5 && back > 5) << "there and back";
}

// The bell swings from its hook under the beam while its frame stands still, where the posts rocked with it.
TEST(E131002005, TheBellSwingsUnderAStillFrame) {
    Driver driver;
    driver.launch("e131002005");
    driver.marker("SO31_006_mark3");
    driver.until("Content_3");
    const Node& frame = *driver.find("BellFrame");
    const Quat frameAtRest = frame.rotation();
    float widest = 0;
    for (int step = 0; step < 8; ++step) {
        driver.wait(0.25f);
        widest = std::max(widest, angleBetween(driver.find("Bell")->localRotation(), Quat()));
        EXPECT_NEAR(angleBetween(frame.rotation(), frameAtRest), 0, 0.01f) << "the frame rocks";
    }
    EXPECT_GT(widest, 3) << "the bell swings";
}

}  // namespace vq::app::e131002005

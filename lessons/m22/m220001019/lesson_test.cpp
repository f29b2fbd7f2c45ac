#include <gtest/gtest.h>

#include "lessons/m22/m220001019/electroscope.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/marker_guide.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m220001019 {

namespace {

// Starts the lesson with the electroscope on its card or without it.
void openTheElectroscope(Driver& driver, bool onTheCard) {
    driver.launch("m220001019");
    driver.tap("시작하기");
    if (onTheCard) {
        driver.marker("Electroscope");
    } else {
        driver.until("Btn_NoMarker", 10);
        driver.tap("마커 없이 보기");
        driver.wait(3);  // it glides to its place
    }
}

/// Slides the handle along the bar by that share of its track, as long on the screen as the canvas's scale makes
/// it, and lets go.
void slide(Driver& driver, float share) {
    const Ref<Node> area = driver.find("Slider_Move/Handle Slide Area");
    const float track = area->get<UiRect>()->rect().width * Canvas::of(*area)->root().scaleFactor();
    driver.stroke("Slider_Move/Handle Slide Area/Handle", {Vec2(share * track, 0)});
    driver.wait(0.7f);
}

float leafAngle(Driver& driver, int scope) {
    float angle = driver.find(formatText("LeafL_{0}", scope))->localEuler().z;
    return angle > 180 ? angle - 360 : angle;
}

int shownState(Driver& driver) {
    for (int i = 0; i < 3; ++i) {
        if (driver.isVisible(formatText("StatePopup_{0}", i))) return i;
    }
    return -1;
}

void start(Driver& driver) {
    driver.launch("m220001019");
    driver.tap("시작하기");
    driver.marker("Electroscope");
    driver.wait(0.5f);
}

}  // namespace

/// The captions over the two groups of buttons read clearly against the camera's picture, from 4:3 to 21:9.
// The viewfinder that asks for the card shows the lightning printed on it, where its frame stood empty.
TEST(M220001019, TheViewfinderShowsTheCardsLightning) {
    Driver driver;
    EXPECT_EQ(viewfinderPicture(driver, "m220001019"), "⚡");
}

TEST(M220001019, TheButtonGroupsCaptionsReadClearly) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        start(driver);
        for (const char* caption : {"ScopeLabel", "StickLabel"}) {
            EXPECT_TRUE(driver.isVisible(caption)) << caption;
            EXPECT_GE(letterContrast(*driver.get<Text>(caption)), 4.5f)
                << caption << " at " << width << " x " << height;
        }
    }
}

/// Without the marker the electroscope and the stick stand whole on the screen, from 4:3 to 16:9: the stick's
/// charges above it, where they stood past the top, clear of the electroscope's name.
TEST(M220001019, WithoutTheMarkerTheStickAndItsChargesAreInSight) {
    onEachScreen({{1024, 768}, {1366, 768}, {2048, 1536}}, [](Driver& driver, int width, int height) {
        driver.launch("m220001019");
        driver.tap("시작하기");
        driver.until("Btn_NoMarker", 10);
        driver.tap("마커 없이 보기");
        driver.wait(3);  // it glides to its place
        driver.tap("(+) 대전체");
        driver.wait(1);
        Sight::lookAgain();
        const Rect screen(0, 0, float(width), float(height));
        for (const char* name : {"PlusLabel_1/Plate", "StickBody_1", "Scope_0"}) {
            const std::optional<Rect> area = Sight::screenArea(*driver.find(name));
            ASSERT_TRUE(area) << name;
            EXPECT_TRUE(area->x >= screen.x && area->y >= screen.y && area->max().x <= screen.max().x &&
                        area->max().y <= screen.max().y)
                << name << " past the screen's edge";
        }
        const Rect tag = *Sight::screenArea(*driver.find("PlusLabel_1/Plate"));
        const Rect name = *Sight::screenArea(*driver.find("ScopeName"));
        const Rect both = tag.intersection(name);
        EXPECT_FALSE(both.width > 0 && both.height > 0) << "the charges on the electroscope's name";
    });
}

/// The word of what the leaves did, once the stick touches, lies clear of the stick's charges and of the leaves, on
/// the card and without it, from 4:3 to 2:1: it stood at the top of the screen over the charges of the touching stick.
TEST(M220001019, TheLeavesWordLiesClearOfTheChargesAndTheLeaves) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        for (const bool onTheCard : {true, false}) {
            openTheElectroscope(driver, onTheCard);
            for (const auto& [stick, charges, word] : {std::tuple("(+) 대전체", "PlusLabel_1/Plate", "StatusWiden"),
                                                       std::tuple("(−) 대전체", "MinusLabel_2/Plate", "StatusWiden")}) {
                driver.tap(stick);
                slide(driver, 1);
                Sight::lookAgain();
                ASSERT_TRUE(driver.isVisible(word)) << stick;
                const Rect said = *Sight::screenArea(*driver.find(word));
                for (const char* shown : {charges, "LeafL_0", "LeafR_0"}) {
                    const Rect both = said.intersection(*Sight::screenArea(*driver.find(shown)));
                    EXPECT_FALSE(both.width > 0 && both.height > 0)
                        << word << " on " << shown << " at " << width << " x " << height
                        << (onTheCard ? ", on the card" : ", without it");
                }
                const Rect marks = *Sight::screenArea(*driver.find(charges));
                const Rect name = marks.intersection(*Sight::screenArea(*driver.find("ScopeName")));
                EXPECT_FALSE(name.width > 0 && name.height > 0)
                    << charges << " on the electroscope's name at " << width << " x " << height;
                slide(driver, -1);
            }
            driver.tap("Btn_Exit");
            driver.untilScene("Main");
        }
    });
}

/// The electroscope carries on its rod the flat metal plate that the texts name and that the stick touches, from 4:3 to
/// 2:1, on the card and without it: a ball stood there.
TEST(M220001019, TheRodCarriesTheMetalPlateTheTextsName) {
    onEachScreen({{1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        for (const bool onTheCard : {true, false}) {
            openTheElectroscope(driver, onTheCard);
            driver.tap("(+) 대전체");
            slide(driver, 0.5f);
            ASSERT_TRUE(driver.isVisible("StatePopup_0"));
            EXPECT_NE(driver.text("StatePopup_0").find("금속판"), String::npos);
            // Flat across the rod's top, and wider than the rod by far.
            const Ref<Node> top = driver.find("Plate_0");
            const Vec3 size = driver.get<Renderer>("Plate_0")->localBounds().size * top->worldScale();
            const Vec3 rod = driver.get<Renderer>("Rod_0")->localBounds().size * driver.find("Rod_0")->worldScale();
            EXPECT_LT(size.y, size.x / 4) << "the top of the rod is no plate";
            EXPECT_GT(size.x, 4 * rod.x);
            EXPECT_GT(dot(top->up(), driver.find("Rod_0")->up()), 0.99f);
            EXPECT_TRUE(driver.isVisible("Plate_0"))
                << "at " << width << " x " << height << (onTheCard ? ", on the card" : ", without it");
            driver.tap("Btn_Exit");
            driver.untilScene("Main");
        }
    });
}

TEST(M220001019, AStickBroughtNearAndTouchingMovesTheLeavesByTheCharges) {
    Driver driver;
    start(driver);
    EXPECT_EQ(driver.text("ScopeName/Text"), "대전되지 않은 검전기");
    EXPECT_FALSE(driver.isVisible("SliderBar"));

    // The neutral electroscope: a plus stick near opens its leaves, and its popup explains.
    driver.tap("(+) 대전체");
    EXPECT_TRUE(driver.isVisible("PlusMarks_1"));
    EXPECT_FALSE(driver.isVisible("StickBody_2"));
    const float rest = leafAngle(driver, 0);
    slide(driver, 0.1f);
    EXPECT_EQ(shownState(driver), -1);
    slide(driver, 0.4f);
    EXPECT_EQ(shownState(driver), 0);
    driver.until("StateHint_0", 2);
    EXPECT_GT(leafAngle(driver, 0), rest + 15);
    EXPECT_LT(driver.find("StickRig")->localPosition().x, 0.3f);

    // Touching: the leaves widen and stay so when the stick goes back.
    slide(driver, 1);
    EXPECT_TRUE(driver.isVisible("StatusWiden"));
    EXPECT_TRUE(driver.get<Electrode_m220001019>("Plate_0")->is_enter);
    slide(driver, -0.5f);
    EXPECT_FALSE(driver.isVisible("StatusWiden"));
    EXPECT_FALSE(driver.get<Electrode_m220001019>("Plate_0")->is_enter);
    EXPECT_GT(leafAngle(driver, 0), rest + 15);

    // The plus electroscope and a minus stick: the leaves close while near, and the popup goes from 0.8 on.
    driver.tap("(+)로 대전된 검전기");
    EXPECT_TRUE(driver.isVisible("Jar_1"));
    EXPECT_FALSE(driver.isVisible("Jar_0"));
    EXPECT_FALSE(driver.isVisible("SliderBar"));  // the stick is chosen anew
    driver.tap("(−) 대전체");
    EXPECT_TRUE(driver.isVisible("MinusMarks_2"));
    const float charged = leafAngle(driver, 1);
    slide(driver, 0.5f);
    EXPECT_EQ(shownState(driver), 2);
    EXPECT_LT(leafAngle(driver, 1), charged - 10);
    slide(driver, 0.35f);
    EXPECT_EQ(shownState(driver), -1);
    slide(driver, 1);
    EXPECT_TRUE(driver.isVisible("StatusClosed"));
    EXPECT_LT(leafAngle(driver, 1), 5);

    // The minus electroscope with a minus stick: the same kind, the leaves open wider.
    driver.tap("(−)로 대전된 검전기");
    driver.tap("(−) 대전체");
    slide(driver, 0.5f);
    EXPECT_EQ(shownState(driver), 1);
    EXPECT_GT(leafAngle(driver, 2), 30);

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

}  // namespace vq::app::m220001019

namespace vq::app::m220001019 {

/// On the card the electroscope's plate and leaves, and the stick that touches the plate, lie clear of the choices at
/// the left and of what the popup says at the right, from 4:3 to 2:1: on a tablet the choices stood over the plate.
TEST(M220001019, OnTheCardThePlateLiesClearOfTheChoices) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        openTheElectroscope(driver, true);
        driver.tap("(+) 대전체");
        slide(driver, 1);
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible("StatusWiden"));
        for (const char* shown : {"Plate_0", "LeafL_0", "LeafR_0", "StickBody_1"}) {
            const std::optional<Rect> seen = Sight::screenArea(*driver.find(shown));
            ASSERT_TRUE(seen) << shown;
            for (const char* over : {"Choices", "ScopeName"}) {
                const Rect both = seen->intersection(*Sight::screenArea(*driver.find(over)));
                EXPECT_FALSE(both.width > 0 && both.height > 0)
                    << over << " over " << shown << " at " << width << " x " << height;
            }
        }
        slide(driver, -0.5f);
        slide(driver, 0.5f);
        ASSERT_TRUE(driver.isVisible("StatePopup_0"));
        Sight::lookAgain();
        for (const char* shown : {"Plate_0", "StickBody_1"}) {
            const Rect both =
                Sight::screenArea(*driver.find(shown))->intersection(*Sight::screenArea(*driver.find("StatePopup_0")));
            EXPECT_FALSE(both.width > 0 && both.height > 0)
                << "the popup over " << shown << " at " << width << " x " << height;
        }
        driver.tap("Btn_Exit");
        driver.untilScene("Main");
    });
}

}  // namespace vq::app::m220001019

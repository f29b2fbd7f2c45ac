/*
 * Drives a real menu through a small scene and checks where the panel rests, how long a reversal
 * takes, which events fire and when touches come back. Menu builds the scene with a full slide of
 * one second over 400 units, so a position divided by 400 is also a time in seconds. Positions are
 * compared after short waits, because even an instant slide ends through its tween.
 */
#include <gtest/gtest.h>

#include "frameworks/program_kit/sliding_menu.h"
#include "tools/drive/driver.h"

namespace vq::app::program_kit {
namespace {

/// A menu 400 wide whose frame's left edge lies at `anchor` of the screen, open at the start, counting its events.
struct Menu {
    explicit Menu(Driver& driver, float anchor = 0) {
        driver.checksScreen = Driver::ScreenChecks::Never;
        // The frame's left and right anchors are the same number, so its width comes from size
        // alone. Doubled braces become single ones in the scene text; {0} takes the anchor.
        driver.scene(formatText(R"(
- UI:
    use: theme/canvas
    children:
      - Frame:
          anchor: [{0}, 0.2, {0}, 0.8]
          size: [400, 0]
          Frax_SlidingMenuUI: {{slidingMenu: Frame, slidingBackground: Back, openButton: Open, closeButton: Close, slidingTime: 1, menuOpenEvent: Opened.show, menuCloseEvent: Closed.show}}
          children:
            - Back: {{anchor: fill, Image: {{}}}}
            - Open: {{size: [60, 60], Image: {{}}, active: false}}
            - Close: {{size: [60, 60], Image: {{}}}}
      - Opened: {{size: [10, 10], active: false}}
      - Closed: {{size: [10, 10], active: false}}
)",
                                anchor),
                     {"program_kit"});
        menu = driver.get<Frax_SlidingMenuUI>();
    }
    float x() const { return menu->slidingBackground->anchoredPosition().x; }
    Ref<Frax_SlidingMenuUI> menu;
};

TEST(SlidingMenu, AReversalStartsWhereThePanelIsAtTheSameSpeed) {
    Driver driver;
    Menu menu(driver);
    const auto shown = [&](const char* name) { return driver.find(name)->active(); };
    menu.menu->Func_MenuClose();
    EXPECT_TRUE(driver.find("Open")->active());
    EXPECT_FALSE(driver.find("Close")->active());
    driver.wait(0.5f);
    const float back = std::abs(menu.x()) / 400;  // seconds: the share of the whole way
    // Keeps the shortened wait below positive and makes sure that the panel had really left its
    // open place.
    ASSERT_GT(back, 0.2f);
    menu.menu->Func_MenuOpen();
    menu.menu->Func_MenuOpen();  // only the buttons again
    // The broken-off closing slide must not raise its event.
    EXPECT_FALSE(shown("Closed"));
    EXPECT_FALSE(CanvasGroup::blocksRaycastsAt(*driver.find("Back"))) << "a sliding panel takes no touches";
    // If the panel stood at -200, back is 0.5: nothing has opened after 0.4 s, but it has after
    // 0.6 s. A reversal that took the full second would fail.
    driver.wait(back - 0.1f);
    EXPECT_FALSE(shown("Opened"));
    driver.wait(0.2f);
    EXPECT_TRUE(shown("Opened"));
    EXPECT_NEAR(menu.x(), 0, 0.01f);
    EXPECT_FALSE(menu.menu->isSliding);
    EXPECT_TRUE(CanvasGroup::blocksRaycastsAt(*driver.find("Back")) &&
                CanvasGroup::interactableAt(*driver.find("Back")))
        << "and takes them again in place";

    menu.menu->Func_MenuCloseRightNow();
    // The zero used for the instant slide must not stay in the field.
    EXPECT_EQ(menu.menu->slidingTime, 1);
    driver.wait(0.05f);
    EXPECT_TRUE(shown("Closed"));
    EXPECT_NEAR(menu.x(), -400, 0.01f);
}

TEST(SlidingMenu, AMenuOnTheRightHalfClosesToTheRight) {
    // An anchor of exactly 0.5 still counts as the left half, so that menu closes to -400.
    for (const auto& [anchor, closed] : {std::pair{0.75f, 400.0f}, std::pair{0.5f, -400.0f}}) {
        Driver driver;
        Menu menu(driver, anchor);
        menu.menu->Func_MenuCloseRightNow();
        driver.wait(0.05f);
        EXPECT_NEAR(menu.x(), closed, 0.01f) << anchor;
    }
}

}  // namespace
}  // namespace vq::app::program_kit

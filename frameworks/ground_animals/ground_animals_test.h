#pragma once

#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace vq::app::ground_animals {

/// After the eyes rest still where the last choice left them, and nothing was chosen meanwhile.
inline void dwellOn(Driver& driver, const String& name) {
    driver.until(name);
    driver.holdStill(Driver::stillSeconds);
    driver.wait(2.5f);  // past any fade or zoom
    driver.gaze(name);
    driver.wait(2.5f);
}

/// Where the node's pictures lie on the screen, as the last frame drew them.
inline List<Rect> drawnAreas(const Node& node) {
    List<Rect> areas;
    for (const Ref<Graphic>& graphic : node.getAllInChildren<Graphic>()) {
        for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
            if (shape.alpha > 0.05f) areas.add(shape.area);
        }
    }
    return areas;
}

/// The menu's title, as the screen shows it once its fade is past, lies under none of the buttons at the top right.
inline void expectMenuTitleClearOfTheCornerButtons(Driver& driver) {
    driver.until("Btn_Place_1");
    driver.wait(2.5f);  // past the fade
    Sight::lookAgain();
    const List<Rect> title = drawnAreas(*driver.find("Menu/Title"));
    ASSERT_FALSE(title.empty());
    for (const char* button : {"Btn_Capture", "Btn_Sound", "Btn_Exit"}) {
        ASSERT_TRUE(driver.isVisible(button));
        for (const Rect& area : drawnAreas(*driver.find(button))) {
            for (const Rect& line : title) EXPECT_FALSE(line.overlaps(area)) << button << " lies over the title";
        }
    }
}

/// The menu's title tells where the menu lies: in 3D mode along the screen's lower edge, where the pupil sees it
/// below the places, and in the headset at the feet, out of the resting view.
inline void expectMenuTitleTellsWhereTheMenuLies(const String& code) {
    for (const String mode : {"Btn_3DMode", "Btn_HmdMode"}) {
        SCOPED_TRACE(mode);
        Driver driver;
        driver.launch(code);
        driver.until(mode);
        driver.tap(mode);
        driver.until("Btn_Place_1");
        driver.wait(2.5f);  // past the fade
        const bool onScreen = mode == "Btn_3DMode";
        EXPECT_EQ(driver.isVisible("MainMenu/Btn_Home"), onScreen);
        const String title = driver.text("Menu/Title");
        EXPECT_EQ(title.find("발밑") != String::npos, !onScreen) << title;
        EXPECT_EQ(title.find("아래에는 메뉴") != String::npos, onScreen) << title;
    }
}

}  // namespace vq::app::ground_animals

#pragma once

#include <gtest/gtest.h>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::phase_scene {

/// As the pupil of the lesson `code` chooses the viewer and looks down at the main menu once it has come: it lies off
/// the middle of each eye while the head rests, then whole within each eye, every button's words 12 px high or more.
inline void expectTheViewersMenuReads(Driver& driver, const String& code) {
    driver.launch(code);
    driver.until("Btn_HmdMode");
    driver.tap("Btn_HmdMode");
    const Ref<Node> menu = driver.find("Viewer/MainMenu");
    driver.waitFor([&] { return menu->activeInHierarchy(); }, "the main menu", 60);
    driver.wait(3);  // the first phase fades in and sets its view
    EXPECT_EQ(onEyeMiddles(*menu), List<String>()) << "at rest";
    driver.gaze(menu);
    EXPECT_EQ(outsideEachEye(*menu), List<String>());
    for (const Ref<Button>& button : menu->getAllInChildren<Button>()) {
        if (!button->node().activeInHierarchy()) continue;
        EXPECT_GE(letterPixels(*button->node().getInChildren<Text>()), 12) << button->node().path();
    }
}

/// The same on a small tablet and on a wide phone.
inline void expectTheViewersMenuReadsOnEachScreen(const String& code) {
    onEachScreen({{1024, 600}, {2400, 1080}},
                 [&](Driver& driver, int, int) { expectTheViewersMenuReads(driver, code); });
}

}  // namespace vq::app::phase_scene

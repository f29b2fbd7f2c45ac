#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/drawn_record.h"
#include "engine/ui/image.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace vq::app::safety_kit {

/// Launches the lesson and passes its cover by the button `cover` to the index, once that has settled.
inline void openIndex(Driver& driver, const String& code, const String& cover) {
    driver.launch(code);
    driver.tap(cover);
    driver.untilScene("#0_Scene_Index");
    driver.wait(1);
}

/// From the index into the play of the mode: the play button, the page of the mode, the viewer's or the tablet's, and
/// its start, which leads on to the safety notice.
inline void startPlay(Driver& driver, bool viewer) {
    driver.tap("Btn_Play");
    driver.tap(viewer ? "Btn_VR" : "Btn_Tablet");
    driver.tap(viewer ? "Btn_CardboardStart" : "Btn_TabletStart");
}

/// From the index through the safety notice into `scene`, the play's first of the mode.
inline void playThroughTheNotice(Driver& driver, bool viewer, const String& scene) {
    startPlay(driver, viewer);
    driver.untilScene("Norvale Warning Notify");
    driver.untilScene(scene, 20);
}

/// The explanation's presenter stands drawn whole, no letters or emoji for her, taller than wide and clear of `beside`.
inline void expectTheDrawnPresenterClearOf(Driver& driver, const String& beside) {
    EXPECT_EQ(driver.text("Presenter"), "") << "no letters stand for her";
    const Ref<Image> figure = driver.get<Image>("Presenter");
    ASSERT_TRUE(figure->sprite());
    EXPECT_TRUE(figure->sprite()->emoji.empty()) << figure->sprite()->emoji;
    EXPECT_FALSE(figure->sprite()->draw.empty());
    Sight::lookAgain();
    const std::vector<DrawnShape> drawn = DrawnRecord::of(*figure);
    ASSERT_FALSE(drawn.empty());
    EXPECT_GT(drawn.front().area.height, 1.4f * drawn.front().area.width);
    EXPECT_FALSE(drawn.front().area.overlaps(*Sight::screenArea(*driver.find(beside))));
}

}  // namespace vq::app::safety_kit

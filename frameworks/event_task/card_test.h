#pragma once

#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace vq::app::event_task {

/// Launches the lesson and lays its card once the guide asks for it, up to `until`; the hint for a card taken away
/// (`CardHint`) waits all the while.
inline void startWithTheCard(Driver& driver, const String& code, const String& guide, const String& card,
                             const String& until) {
    driver.launch(code);
    driver.until(guide, 10);
    EXPECT_FALSE(driver.isVisible("CardHint")) << "the guide asks for it at the start";
    driver.marker(card);
    driver.until(until, 60);
    EXPECT_FALSE(driver.isVisible("CardHint"));
}

/// Takes the card away and lays it again: the hint's words ask for it for as long as it is away, and go as it comes
/// back.
inline void expectTheCardAskedForAgain(Driver& driver, const String& card, const String& words, float away = 0.5f) {
    driver.marker("-");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible(words));
    driver.wait(away - 0.5f);
    EXPECT_TRUE(driver.isVisible(words));
    driver.marker(card);
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("CardHint"));
}

}  // namespace vq::app::event_task

#pragma once

#include <gtest/gtest.h>

#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"

namespace vq::app::marker_kit {

/// Launches the lesson past its start, then lays its card, or goes on without it as the start offers.
inline void startWithOrWithoutTheCard(Driver& driver, const String& code, const String& card, bool withCard) {
    driver.launch(code);
    driver.tap("시작하기");
    if (withCard) {
        driver.marker(card);
    } else {
        driver.tap("마커 없이 보기");
    }
    driver.wait(0.5f);
}

/// Each text shows, its letters at least as high as a pupil reads.
inline void expectReadable(Driver& driver, std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
        ASSERT_TRUE(driver.isVisible(text)) << text;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
    }
}

}  // namespace vq::app::marker_kit

#pragma once

#include "engine/engine.h"
#include "tools/drive/driver.h"

namespace vq::app::marker_kit {

/// Loads scene text with a camera at z = -10 and a counter, "Tally", whose `NumberAddint` event lists can call.
inline void loadWithTally(Driver& driver, const String& text) {
    driver.scene(R"(
- Camera: {tag: MainCamera, position: [0, 0, -10], Camera: {}}
- Board:
    use: theme/canvas
    children:
      - Tally: {text: "00", anchor: top-left, raycastTarget: false, NumberTextChange_G: {m_targetText: ., others: ~}}
)" + text,
                 {"marker_kit"});
    driver.step();
}

inline int tally(Driver& driver) { return parseInt(driver.text("Tally")); }

}  // namespace vq::app::marker_kit

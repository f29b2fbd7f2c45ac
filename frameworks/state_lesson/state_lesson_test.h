#pragma once

#include "engine/engine.h"
#include "tools/drive/driver.h"

namespace vq::app::state_lesson {

/// These lessons show a button first, and enable it when a narration or a movement has ended.
inline void tapWhenEnabled(Driver& driver, const String& name) {
    driver.until(name);
    driver.waitFor([&] { return driver.get<Button>(name)->interactable; }, name + " to take clicks");
    driver.tap(name);
}

}  // namespace vq::app::state_lesson

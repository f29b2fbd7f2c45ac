#pragma once

#include "frameworks/stage_menu/stage_menu.h"
#include "tools/drive/driver.h"

namespace vq::app::stage_menu {

/// A button round the pupil of a stage-menu VR lesson is pressed by resting the eyes on it, in the viewer, or by
/// turning the device to it and touching the screen.
struct Pupil {
    Driver& driver;
    bool viewer;

    void press(const String& name) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, 10);
        driver.gaze(name);
        viewer ? driver.wait(1.7f) : driver.tap(name);
    }
};

/// The stage that the bar lights, from 1; 0 for none.
inline int litStage(Driver& driver, const String& bar = "Bar") {
    const Ref<StageMenu> menu = driver.get<StageMenu>(bar);
    for (int i = 0; i < menu->stageCount(); ++i) {
        if (menu->listStageImage[i]->sprite() == menu->spriteStageSelected) return i + 1;
    }
    return 0;
}

}  // namespace vq::app::stage_menu

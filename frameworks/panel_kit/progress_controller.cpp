/*
 * Keeps the names found in each area and writes the count to the area's badge and to its text on
 * the map. A new name also starts a chain of routines: a delay, then the badge with a sound, then
 * hiding. selectObj and selectImage carry the badge from one step of that chain to the next.
 */
#include "frameworks/panel_kit/progress_controller.h"

#include "frameworks/panel_kit/panels.h"

namespace vq::app::panel_kit {

void ProgressController::wake() {
    // Areas count from 0 but the badges are named from 1, so area 2 owns the child "3".
    for (int area = 0; area < areas.size(); ++area) areas[area].badge = node().find(toText(area + 1));
    hide(node().children());
    audioSource = node().get<AudioSource>();
}

void ProgressController::onEnable() {
    for (const Area& area : areas) area.badge->hide();
}

void ProgressController::Reset() {
    for (int area = 0; area < areas.size(); ++area) {
        areas[area].finds.clear();
        showCount(area);
    }
}

void ProgressController::record(int area, const String& name) {
    // A repeated name ends here, with neither a new count nor a flash.
    if (areas[area].finds.contains(name)) return;
    areas[area].finds.add(name);
    showCount(area);
    selectObj = areas[area].badge;
    selectImage = selectObj->get<Image>();
    run(Enable());
}

void ProgressController::showCount(int area) {
    // Both lists are built anew on each call, so they follow the fields' present values. One find
    // in the third area gives "1 / 6" by default.
    const List<int> maxima{Area1_Max, Area2_Max, Area3_Max};
    const List<Ref<Text>> mapTexts{Area1_Map_Text, Area2_Map_Text, Area3_Map_Text};
    const String count = formatText("{0} / {1}", areas[area].finds.size(), maxima[area]);
    areas[area].badge->find("Text")->get<Text>()->setText(count);
    mapTexts[area]->setText(count);
}

// The badge is still hidden while it fades, so the fade is only a delay.
Routine ProgressController::Enable() {
    selectImage->color = Color::white.withAlpha(0);
    co_await ShowImage(selectImage);
    selectImage->color = Color::white;
    selectObj->show();
    audioSource->play();
    run(Disable());
}

Routine ProgressController::Disable() {
    // Hides the controller's own node along with the badge.
    co_await realSeconds(2);
    hide(selectObj, node());
}

}  // namespace vq::app::panel_kit

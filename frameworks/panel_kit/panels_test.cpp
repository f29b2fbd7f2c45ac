/*
 * Runs the panel, progress and dwell components in small scenes and checks what is shown,
 * remembered or counted. The steps inside a test build on one another: a selection starts from the
 * panel that the last one left, and the dwells share one counter. Delays pass through the driver's
 * waits.
 */
#include "frameworks/panel_kit/panels.h"

#include <gtest/gtest.h>

#include "frameworks/panel_kit/point_client.h"
#include "frameworks/panel_kit/progress_controller.h"
#include "tools/drive/driver.h"

namespace vq::app::panel_kit {

TEST(PanelKit, SelectsOnePanelByNameAndPlacesThePopupBeforeTheViewer) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, rotation: [30, 90, 0], Camera: {}}
- Popup: {ChildController: {}, PopupController: {y: true}, children: [A, B]})",
                 {"panel_kit"});
    const auto popup = driver.get<PopupController>();
    const auto panels = driver.get<ChildController>();
    const struct {
        // The first "_ReShow" has nothing to show again; the last one brings B back, because the
        // empty selection before it hid the panel but kept its name.
        const char *selection, *shown, *remembered;
    } steps[] = {{"_ReShow", "", ""},   {"A", "A", "A"}, {"B", "B", "B"},
                 {"Unknown", "B", "B"}, {"", "", "B"},   {"_ReShow", "B", "B"}};
    for (const auto& [selection, shown, remembered] : steps) {
        popup->setSelectChild(selection);
        String active;
        // Joins the names of the active panels, so two shown at once would read "AB" and fail.
        for (const Ref<Node> panel : popup->node().children()) active += panel->active() ? panel->name() : "";
        EXPECT_EQ(active, shown) << selection;
        EXPECT_EQ(panels->selectChild(), remembered) << selection;
        // The popup is placed before the name is looked up, so even "Unknown" leaves it at (2, 0,
        // 0).
        EXPECT_EQ(popup->node().position(), *selection ? Vec3(2, 0, 0) : Vec3::one) << selection;
    }
    // B is still shown from the last step, so A has to join it rather than replace it.
    panels->overlapMode = true;
    panels->setSelectChild("A");
    EXPECT_TRUE(driver.find("A")->active() && driver.find("B")->active() && !panels->SelectObject());
}

TEST(PanelKit, CountsDistinctFindsAndFlashesTheBadgeAfterADelay) {
    Driver driver;
    driver.scene(R"(
- UI:
    use: theme/canvas
    children:
      - for i in 1..3:
          - Area$(i)_Map_Text: {text: "", anchor: top}
      - Progress:
          AudioSource: {clip: {effect: Chime}}
          ProgressController: {}
          children:
            - for i in 1..3:
                - "$i": {box: white, size: [200, 80], children: [{Text: {text: ""}}]})",
                 {"panel_kit"});
    const auto progress = driver.get<ProgressController>();
    progress->area3("hint1");
    progress->area3("hint1");
    driver.wait(1.5f);
    // The map text changes at once, while the badge with the same count is still hidden by its
    // delay; the repeated "hint1" leaves the count at 1.
    EXPECT_EQ(driver.text("UI"), "1 / 6");
    driver.until("Progress/3", 0.5f);
    EXPECT_EQ(driver.text("Progress/3"), "1 / 6");
    // Just longer than the two seconds after which the badge and the whole node are hidden.
    driver.wait(2.1f);
    EXPECT_FALSE(progress->node().active());
    progress->Reset();
    EXPECT_EQ(driver.text("UI"), "0 / 2\n0 / 2\n0 / 6");
}

TEST(PanelKit, ADwellStartsOverWhenTheGazeLeaves) {
    Driver driver;
    driver.scene("- Target: {PointClient: {}}", {"panel_kit"});
    const auto target = driver.get<PointClient>();
    int actions = 0;
    target->action = [&] { ++actions; };
    // Neither 2.9 reaches the three seconds, but together they make 5.8, so a dwell that kept its
    // time would act in the second round. The 7 acts only once, since the action's run turns the
    // status off and nothing turns it on again.
    for (const float dwell : {2.9f, 2.9f, 7.0f}) {
        EXPECT_EQ(actions, 0);
        driver.turn(2 * GazeOnset::turnDegrees, 0);  // the gaze moves onto it
        target->setStatus(true);
        driver.wait(dwell);
        target->setStatus(false);
    }
    EXPECT_EQ(actions, 1);
    // No turn comes before this one, so the dwell's time does not advance.
    target->setStatus(true);
    driver.wait(7);
    EXPECT_EQ(actions, 1) << "it came under a still gaze";
}

}  // namespace vq::app::panel_kit

#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "engine/xr/stereo.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq {
namespace {

/// A viewer with the lessons' menu at the feet, two rows of three buttons, and a panel of the lesson's put before
/// them as they looked `panelPitch` degrees down, its button in its middle, as far away as the menu lies.
String footMenuScene(float fov, float panelPitch, float away) {
    const Vec3 at = Vec3(0, 1.6f, 0) + Quat::euler(panelPitch, 0, 0) * Vec3::forward * away;
    const auto n = [](float value) { return toText(value); };
    return R"(
- Main Camera: {tag: MainCamera, position: [0, 1.6, 0], Camera: {fieldOfView: )" +
           n(fov) + R"(}}
- MainMenu:
    Canvas: {mode: World, alwaysOnTop: true, sortingOrder: 1}
    size: [932, 216]
    pivot: [0.5, 0.815]
    scale: 0.001
    grid: [300, 100]
    spacing: 16
    columns: 3
    FootMenu: {}
    children:
      - for name in [Btn_Home, Btn_Phase_1, Btn_Phase_2, Btn_Phase_3, Btn_End]:
          - $name: {use: theme/button, text: $name}
- Panel:
    use: theme/world_canvas
    Canvas: {alwaysOnTop: true}
    position: [)" +
           n(at.x) + ", " + n(at.y) + ", " + n(at.z) + R"(]
    rotation: [)" +
           n(panelPitch) + R"(, 0, 0]
    scale: )" +
           n(0.001f * away) + R"(
    children:
      - Btn_Next: {use: theme/button, text: 다음 동물}
)";
}

}  // namespace

// However low before the eyes a panel of the lesson's lies, the menu at the feet keeps clear of its button as each eye
// sees them both, looked at steeply from above, in the narrow eye of a 4:3 tablet's viewer as in a 16:9 or a wide
// phone's, at the usual view and zoomed in, where it lies farther away.
TEST(FootMenu, KeepsClearOfTheLessonsButtonsInEachEye) {
    for (const float fov : {60.0f, 30.0f}) {
        for (const float pitch : {62.0f, 70.0f, 76.0f, 84.0f}) {
            SCOPED_TRACE(testing::Message() << "a view of " << fov << " degrees, the panel " << pitch << " down");
            onEachScreen({{2048, 1536}, {1280, 720}, {2400, 1080}}, [&](Driver& driver, int, int) {
                const float away = std::max(1.0f, std::tan(toRadians(30)) / std::tan(toRadians(fov / 2)));
                driver.scene(footMenuScene(fov, pitch, away), {"ground_animals"});
                Stereo::loadDevice("cardboard");
                Stereo::setEnabled(true);
                driver.turn(0, -72);
                driver.wait(0.5f);
                Sight::lookAgain();
                const auto next = areaInEachEye(*driver.find("Btn_Next"));
                EXPECT_EQ(next.size(), 2u);
                for (const char* button : {"Btn_Home", "Btn_Phase_1", "Btn_Phase_2", "Btn_Phase_3", "Btn_End"}) {
                    const auto menu = areaInEachEye(*driver.find(String("MainMenu/") + button));
                    EXPECT_EQ(menu.size(), 2u) << button;
                    for (const auto& [eye, area] : menu) {
                        if (next.contains(eye))
                            EXPECT_FALSE(area.overlaps(next.at(eye))) << button << " lies on the lesson's button";
                    }
                }
                Stereo::setEnabled(false);
                Stereo::loadDevice("None");
            });
        }
    }
}

}  // namespace vq

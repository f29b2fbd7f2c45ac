#include <gtest/gtest.h>

#include "common/ar/runtime_controllers.h"
#include "tools/drive/driver.h"

namespace vq::app {
namespace {

// The kit's menu goes back to the catalogue only when the catalogue lies under the lesson, which a lesson that replaced
// it never has: then it quits, as it does for a textbook's link.
TEST(ModeMenu, TheKitsQuitEndsTheApplicationWhenTheLessonReplacedTheCatalogue) {
    for (const bool fromTextbook : {false, true}) {
        Driver driver;
        driver.scene("- Menu: {SelectMode: {}}");
        if (fromTextbook) Node::create("OnHollinPlay");
        driver.get<SelectMode>("Menu")->QuitApp();
        driver.untilQuit(1);
    }
}

}  // namespace
}  // namespace vq::app

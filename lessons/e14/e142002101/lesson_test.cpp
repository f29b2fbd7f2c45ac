#include "frameworks/lobby_videos/lobby_lesson_test.h"
#include "frameworks/lobby_videos/video_lesson_test.h"

namespace vq::app::e142002101 {
namespace {

// In the viewer the city's summary opens whole in each eye where the head was left on the button "정리하기", under the
// lobby's question, where it opened about the lobby's middle and its left side, with the buildings' and the
// hospital's pictures and the start of each line, lay past the left eye's side until the pupil turned.
TEST(E142002101Lobby, TheSummaryOpensWholeInEachEyeWhereTheHeadWas) {
    lobby_videos::expectSummaryWholeInEachEyeWhereTheHeadWas("e142002101");
}

// The mode choice covers the middle of the view, and the square's name stands above it, on a phone or a tablet: the
// popup hid the name's plate but for its top, which showed above the popup's edge.
TEST(E142002101Lobby, TheSquaresNameStandsAboveTheModeChoice) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.launch("e142002101");
        driver.until("btn_Start", 30);
        driver.tap("btn_Start");
        driver.until("UI_Mode");
        EXPECT_EQ(lobby_videos::panoramaUnderTheModeChoice(driver), 0)
            << width << " x " << height << ": the popup lies over the square's name";
    });
}

}  // namespace
}  // namespace vq::app::e142002101

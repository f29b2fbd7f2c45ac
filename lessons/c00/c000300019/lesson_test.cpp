#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300019, "순천만 갯벌과 갈대밭", "c000300019_suncheonman")

namespace vq {

// The catalogue's picture of the wintering crane is drawn by the lesson, whole inside the card and with the card's
// words on its tag, where a small blue songbird stood for the grey, white-necked crane.
TEST(c000300019, DrawsTheHoodedCraneInItsPreviews) {
    Driver driver;
    app::lobby_videos::expectDrawnPreviews(driver, "c000300019", 3, {{2, "겨울을 나는 흑두루미"}});
}

}  // namespace vq

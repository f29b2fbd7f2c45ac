#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300015, "경주 불국사", "c000300015_bulguksa")

namespace vq {

// The catalogue's pictures of the two pagodas and of the stairs-bridges are drawn by the lesson, whole inside the card
// and with the card's words on its tag, where emoji that are none of them stood for them.
TEST(c000300015, DrawsThePagodasAndTheStairBridgesInItsPreviews) {
    Driver driver;
    app::lobby_videos::expectDrawnPreviews(driver, "c000300015", 3, {{1, "다보탑과 석가탑"}, {2, "청운교와 백운교"}});
}

}  // namespace vq

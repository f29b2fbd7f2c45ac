#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300024, "고창 고인돌 유적", "c000300024_dolmen")

namespace vq {

// The catalogue's pictures of the table dolmen and of the go-board dolmen are drawn by the lesson, whole inside the
// card and with the card's words on its tag, where one and the same lone rock stood for both.
TEST(c000300024, DrawsItsTwoKindsOfDolmenInItsPreviews) {
    Driver driver;
    app::lobby_videos::expectDrawnPreviews(driver, "c000300024", 3, {{0, "탁자식 고인돌"}, {1, "바둑판식 고인돌"}});
}

}  // namespace vq

#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300018, "창덕궁 후원", "c000300018_huwon")

namespace vq {

// The catalogue's pictures of the pavilion are drawn by the lesson, whole inside the card and with the card's words on
// its tag, where emoji that are none of them stood for them.
TEST(c000300018, DrawsThePavilionInItsPreviews) {
    Driver driver;
    app::lobby_videos::expectDrawnPreviews(driver, "c000300018", 3, {{1, "부용정"}});
}

}  // namespace vq

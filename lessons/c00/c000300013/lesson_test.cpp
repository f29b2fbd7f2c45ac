#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300013, "한탄강 주상절리길", "c000300013_hantangang")

namespace vq {

// The catalogue's pictures of the columned cliff and of the walkway along it are drawn by the lesson, whole inside the
// card and with the card's words on its tag, where a lone round rock stood for the columns and a suspension bridge at
// night for the walkway.
TEST(c000300013, DrawsTheColumnsAndTheCliffWalkwayInItsPreviews) {
    Driver driver;
    app::lobby_videos::expectDrawnPreviews(driver, "c000300013", 3,
                                           {{1, "기둥 모양의 주상절리"}, {2, "절벽을 따라 걷는 잔도"}});
}

}  // namespace vq

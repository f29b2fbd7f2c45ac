#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300022, "안동 하회마을", "c000300022_hahoe")

namespace vq {

// The catalogue's pictures of the tile-roofed house and of the river round the village are drawn by the lesson, whole
// inside the card and with the card's words on its tag, where a house with a chimney and a breaking wave stood for
// them.
TEST(c000300022, DrawsTheTiledHouseAndTheRiverRoundTheVillageInItsPreviews) {
    Driver driver;
    app::lobby_videos::expectDrawnPreviews(driver, "c000300022", 3, {{0, "기와집"}, {2, "마을을 감싼 낙동강"}});
}

}  // namespace vq

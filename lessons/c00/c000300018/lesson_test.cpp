#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300018, "창덕궁 후원", "c000300018_huwon")

namespace vq {

// The catalogue's pictures of the pavilion are drawn by the lesson, whole inside the card and with the card's words on
// its tag, where emoji that are none of them stood for them.
TEST(c000300018, DrawsThePavilionInItsPreviews) {
    Driver driver;
    app::lobby_videos::expectDrawnPreviews(driver, "c000300018", 3, {{1, "부용정"}});
}

namespace app::lobby_videos {

// Round the video Buyongjeong, the first sight, stands as the catalogue draws it, brown-red pillars under a dark tiled
// roof over the pond, where a white columned temple of another land stood under its name.
TEST(c000300018, ThePavilionStandsOverItsPondRoundTheVideo) {
    lookAtFirstPicture("c000300018", "c000300018_huwon_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        int cells = 0, pillars = 0, roof = 0, water = 0;
        for (float pitch = -8; pitch <= 13; pitch += 0.5f) {
            for (float off = -10; off <= 10; off += 0.5f) {
                const Colour colour = colourAt(picture, 45 + off, pitch);
                ++cells;
                pillars += colour.v > 20 && colour.grey < 130;
                roof += colour.grey < 100 && std::abs(colour.u) < 8 && std::abs(colour.v) < 8;
                water += colour.u > 20;
            }
        }
        EXPECT_GT(float(pillars) / float(cells), 0.03f) << "the pavilion's brown-red pillars";
        EXPECT_GT(float(roof) / float(cells), 0.08f) << "its dark tiled roof";
        EXPECT_GT(float(water) / float(cells), 0.025f) << "the pond under it";
    });
}

}  // namespace app::lobby_videos
}  // namespace vq

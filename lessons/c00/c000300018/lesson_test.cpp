#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300018, "창덕궁 후원", "c000300018_huwon")

namespace vq {

// The catalogue's pictures of the pond, the pavilion and the hall are drawn by the lesson, whole inside the card and
// with the card's words on its tag, where emoji that are none of them stood for them: a lotus flower for the pond, a
// pile of books for the hall.
TEST(c000300018, DrawsThePondThePavilionAndTheHallInItsPreviews) {
    Driver driver;
    app::lobby_videos::expectDrawnPreviews(driver, "c000300018", 3, {{0, "부용지 연못"}, {1, "부용정"}, {2, "주합루"}});
}

namespace app::lobby_videos {

// Round the video Buyongjeong stands as the catalogue draws it, brown-red pillars under a dark tiled roof over the
// pond, Buyongji is its square pond round an island with a pine, and Juhamnu its two-storey hall under dark tiled
// roofs: a white columned temple of another land, a pink lotus flower and a pile of bright books stood under their
// names.
TEST(c000300018, ItsPavilionPondAndHallStandAsTheyAreRoundTheVideo) {
    lookAtFirstPicture("c000300018", "c000300018_huwon_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        struct Sight {
            const char* name;
            float yaw, pillars, roof, water;  // the least shares of each round it
        };
        for (const Sight& sight : {Sight{"부용정", 45, 0.03f, 0.08f, 0.025f},
                                   {"부용지", 135, 0, 0, 0.06f},
                                   {"주합루", -135, 0.03f, 0.12f, 0}}) {
            int cells = 0, pillars = 0, roof = 0, water = 0, pink = 0, bright = 0;
            for (float pitch = -8; pitch <= 13; pitch += 0.5f) {
                for (float off = -10; off <= 10; off += 0.5f) {
                    const Colour colour = colourAt(picture, std::remainder(sight.yaw + off, 360.0f), pitch);
                    ++cells;
                    pillars += colour.v > 20 && colour.grey < 130;
                    roof += colour.grey < 100 && std::abs(colour.u) < 8 && std::abs(colour.v) < 8;
                    water += colour.u > 20;
                    pink += colour.v > 15 && colour.grey > 150;
                    bright += std::abs(colour.u) > 45 || colour.v > 60;
                }
            }
            SCOPED_TRACE(sight.name);
            EXPECT_GE(float(pillars) / float(cells), sight.pillars) << "brown-red pillars";
            EXPECT_GE(float(roof) / float(cells), sight.roof) << "a dark tiled roof";
            EXPECT_GE(float(water) / float(cells), sight.water) << "a pond";
            EXPECT_LT(float(pink) / float(cells), 0.1f) << "a pink lotus flower";
            EXPECT_LT(float(bright) / float(cells), 0.05f) << "bright book covers";
        }
    });
}

// Round the video the old tree stands as an old pine, its thick reddish trunk bent with age, where a young fir stood
// for it.
TEST(c000300018, ItsOldTreeIsAnOldPine) {
    lookAtFirstPicture("c000300018", "c000300018_huwon_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        int cells = 0, trunk = 0;
        for (float pitch = -8; pitch <= 13; pitch += 0.5f) {
            for (float yaw = -57; yaw <= -33; yaw += 0.25f, ++cells) {
                const Colour colour = colourAt(picture, yaw, pitch);
                trunk += colour.v > 25 && colour.u < -10 && colour.grey < 150;
            }
        }
        EXPECT_GE(float(trunk) / float(cells), 0.003f) << "its thick reddish trunk";
    });
}

}  // namespace app::lobby_videos
}  // namespace vq

#include "frameworks/lobby_videos/video_lesson_test.h"
#include "tools/drive/catalogue.h"

VQ_VIDEO_LESSON_TESTS(c000300013, "한탄강 주상절리길", "c000300013_hantangang")

namespace vq {

// The catalogue's pictures of the canyon, of the columned cliff and of the walkway along it are drawn by the lesson,
// whole inside the card and with the card's words on its tag, where a park's landscape emoji stood for the canyon, a
// lone round rock for the columns and a suspension bridge at night for the walkway.
TEST(c000300013, DrawsTheCanyonTheColumnsAndTheCliffWalkwayInItsPreviews) {
    Driver driver;
    app::lobby_videos::expectDrawnPreviews(
        driver, "c000300013", 3, {{0, "한탄강 협곡"}, {1, "기둥 모양의 주상절리"}, {2, "절벽을 따라 걷는 잔도"}});
}

// The river's emblem, on the title and in the north round the video, is its canyon between the columned cliffs,
// where a park's landscape emoji stood for it.
TEST(c000300013, ItsEmblemIsTheCanyon) { app::lobby_videos::expectDrawnEmblemOnTheTitle("c000300013", "🏞️"); }

// The columned cliff, a step round from the canyon in the north, is a picture of its own, not a copy of the canyon.
TEST(c000300013, TheFirstSightIsNoCopyOfTheCanyonInTheNorth) {
    app::lobby_videos::expectFirstSightUnlikeTheNorth("c000300013", "c000300013_hantangang_normal.mp4", 0.3f);
}

}  // namespace vq

namespace vq::app::lobby_videos {

// Round the video the columned cliff and the walkway stand as the catalogue draws them: slender stone columns, lit on
// one face and shaded on the next, over the river, and the brown plank walkway hung along them; the river winds down
// its canyon between such cliffs. A lone round rock stood for the columns, a suspension bridge at night for the walkway
// and a breaking sea wave, white-crested, for the river.
TEST(c000300013, ItsColumnedCliffRiverAndWalkwayStandAsTheyAreRoundTheVideo) {
    lookAtFirstPicture("c000300013", "c000300013_hantangang_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        struct Sight {
            const char* name;
            float yaw, planks;  // the least share of brown planks round it
        };
        for (const Sight& sight : {Sight{"주상절리 절벽", 45, 0}, {"한탄강 물줄기", 135, 0}, {"잔도", -135, 0.02f}}) {
            SCOPED_TRACE(sight.name);
            // Across each row, the columns' faces and the cracks between them turn light and dark again and again.
            int rows = 0, changes = 0, cells = 0, planks = 0, water = 0, night = 0, crest = 0;
            for (float pitch = -6; pitch <= 12; pitch += 0.5f) {
                ++rows;
                int last = -1;
                for (float off = -14; off <= 14; off += 0.25f) {
                    const Colour colour = colourAt(picture, std::remainder(sight.yaw + off, 360.0f), pitch);
                    if (last >= 0 && std::abs(colour.grey - last) > 20) ++changes;
                    last = colour.grey;
                    ++cells;
                    planks += colour.v > 20 && colour.u < -15;
                    water += colour.u > 20 && colour.grey > 110;
                    night += colour.u > 15 && colour.grey < 90;
                    crest += colour.grey > 215 && std::abs(colour.u) < 10 && std::abs(colour.v) < 10;
                }
            }
            EXPECT_GE(float(changes) / float(rows), 12) << "columns side by side";
            EXPECT_GE(float(water) / float(cells), 0.03f) << "the river at the foot of the cliff";
            EXPECT_GE(float(planks) / float(cells), sight.planks) << "a plank walkway";
            EXPECT_LT(float(night) / float(cells), 0.02f) << "a night sky";
            EXPECT_LT(float(crest) / float(cells), 0.02f) << "a wave's white crest";
        }
    });
}

// Round the video the wood on the river's bank stands as trees close in rows, where a lone round tree stood for it:
// along some row under its crowns the brown trunks stand side by side.
TEST(c000300013, ItsRiversideWoodIsTreesSideBySide) {
    lookAtFirstPicture("c000300013", "c000300013_hantangang_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        int most = 0;
        for (float pitch = -8; pitch <= 13; pitch += 0.5f) {
            int trunks = 0;
            bool onTrunk = false;
            for (float yaw = -57; yaw <= -33; yaw += 0.1f) {
                const Colour colour = colourAt(picture, yaw, pitch);
                const bool trunk = colour.v > 10 && colour.u < -5 && colour.grey < 120;
                trunks += trunk && !onTrunk;
                onTrunk = trunk;
            }
            most = std::max(most, trunks);
        }
        EXPECT_GE(most, 6) << "trunks side by side";
    });
}

}  // namespace vq::app::lobby_videos

#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300016, "제주 만장굴 용암동굴", "c000300016_manjanggul")

namespace vq::app::lobby_videos {
namespace {

// The cave's ceiling, the second sight, hangs up among the stalactites under its name, where its hole lay on the floor
// of the cave, a pit under the words "동굴 천장".
TEST(c000300016, TheCeilingsSightHangsInTheCeiling) {
    lookAtFirstPicture("c000300016", "c000300016_manjanggul_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        // The sight's light grey, its stalactites' glaze, which brown rock and the dark cave are not, round its yaw.
        const auto rim = [&](float low, float high) {
            int pixels = 0;
            for (float pitch = low; pitch <= high; pitch += 0.2f) {
                for (float yaw = 128; yaw <= 142; yaw += 0.2f) {
                    const auto [grey, u, v] = colourAt(picture, yaw, pitch);
                    pixels += grey >= 110 && grey <= 200 && std::abs(u) <= 6 && std::abs(v) <= 6;
                }
            }
            return pixels;
        };
        EXPECT_EQ(rim(-14, 6), 0) << "the hole lies on the floor";
        EXPECT_GT(rim(18, 36), 0) << "no hole in the ceiling";
    });
}

// The cave's ceiling is drawn as the tube's roof with the lava stalactites hanging from it, where a hole stood for it
// up in the ceiling: along some row under its name the stalactites' silvery glaze shines side by side, where the hole's
// rim crossed it twice.
TEST(c000300016, TheCeilingIsItsRoofWithLavaStalactites) {
    lookAtFirstPicture("c000300016", "c000300016_manjanggul_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        int most = 0;
        for (float pitch = 18; pitch <= 36; pitch += 0.2f) {
            int points = 0;
            bool onPoint = false;
            for (float yaw = 125; yaw <= 145; yaw += 0.1f) {
                const Colour colour = colourAt(picture, yaw, pitch);
                const bool glaze = colour.grey >= 110 && std::abs(colour.u) <= 6 && std::abs(colour.v) <= 12;
                points += glaze && !onPoint;
                onPoint = glaze;
            }
            most = std::max(most, points);
        }
        EXPECT_GE(most, 6) << "stalactites side by side";
    });
}

// How many points round a yaw, from below the horizon to the height of a sight's name, show the lava's red and orange,
// which the brown rock, the dark cave and grey stone are not.
int lavaRound(const VideoPicture& picture, float yaw) {
    int pixels = 0;
    for (float pitch = -10; pitch <= 25; pitch += 0.2f) {
        for (float dyaw = -12; dyaw <= 12; dyaw += 0.2f) pixels += colourAt(picture, yaw + dyaw, pitch).v >= 40;
    }
    return pixels;
}

// The lava's flow lines, the last sight, run as a grey wave along the cave's wall under their name, where an erupting
// volcano stood inside the cave under the words "용암 유선".
TEST(c000300016, TheFlowLinesSightIsNoVolcano) {
    lookAtFirstPicture("c000300016", "c000300016_manjanggul_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        EXPECT_EQ(lavaRound(picture, -45), 0) << "a volcano erupts under the flow lines' name";
    });
}

// The cave's emblem, on the title and in the north round the video, is the lava tube's arched mouth running into the
// dark, where an erupting volcano stood on the title and inside the cave.
TEST(c000300016, ItsEmblemIsTheLavaTubesMouth) {
    expectDrawnEmblemOnTheTitle("c000300016", "🌋");
    lookAtFirstPicture("c000300016", "c000300016_manjanggul_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        EXPECT_EQ(lavaRound(picture, 0), 0) << "a volcano erupts in the north";
        int mouth = 0;
        for (float pitch = -4; pitch <= 4; pitch += 0.5f) {
            for (float yaw = -2; yaw <= 2; yaw += 0.5f) mouth += colourAt(picture, yaw, pitch).grey < 30;
        }
        EXPECT_GT(mouth, 40) << "the tube's dark mouth in the north";
    });
}

// The catalogue's card shows the lava tube's mouth, the lesson's emblem, over its name, where its emoji stood.
TEST(c000300016, DrawsItsEmblemOnItsCard) {
    Driver driver;
    driver.launch("c000300016");
    expectDrawnThumbnailNamed("Thumbnail/CO/c000300016", "제주 만장굴 용암동굴");
}

// The catalogue's pictures of the cave's mouth, of the lava column and of the dark walkway are drawn by the lesson,
// whole inside the card and with the card's words on its tag, where a hole, a boulder and a torch stood for them.
TEST(c000300016, DrawsTheMouthTheColumnAndTheWalkwayInItsPreviews) {
    Driver driver;
    expectDrawnPreviews(driver, "c000300016", 3, {{0, "만장굴 입구"}, {1, "용암 기둥"}, {2, "어두운 동굴 길"}});
}

// Round the video the lava column rises in banded brown rock and the walkway runs lit into the dark between its
// railings, where a grey boulder and a teal torch stood under their names.
TEST(c000300016, ItsColumnAndWalkwayStandAsTheyAre) {
    lookAtFirstPicture("c000300016", "c000300016_manjanggul_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        struct Sight {
            const char* name;
            float yaw, rock, planks;  // the least shares of brown rock and of the walkway's pale planks round it
        };
        for (const Sight& sight : {Sight{"용암 기둥", 45, 0.25f, 0}, {"관람길", -135, 0, 0.12f}}) {
            int cells = 0, rock = 0, planks = 0, boulder = 0, torch = 0;
            for (float pitch = -8; pitch <= 13; pitch += 0.5f) {
                for (float off = -10; off <= 10; off += 0.5f) {
                    const Colour colour = colourAt(picture, std::remainder(sight.yaw + off, 360.0f), pitch);
                    ++cells;
                    rock += colour.grey >= 60 && colour.grey < 110 && colour.u < -4 && colour.v > 6;
                    planks += colour.grey >= 130 && colour.grey < 190 && colour.u < -10 && colour.v > 8;
                    boulder += colour.grey > 140 && std::abs(colour.u) < 6 && std::abs(colour.v) < 6;
                    torch += colour.v < -20;
                }
            }
            SCOPED_TRACE(sight.name);
            EXPECT_GE(float(rock) / float(cells), sight.rock) << "the column's brown rock";
            EXPECT_GE(float(planks) / float(cells), sight.planks) << "the walkway's planks";
            EXPECT_LT(float(boulder) / float(cells), 0.03f) << "a grey boulder";
            EXPECT_LT(float(torch) / float(cells), 0.02f) << "a teal torch";
        }
    });
}

}  // namespace
}  // namespace vq::app::lobby_videos

#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300019, "순천만 갯벌과 갈대밭", "c000300019_suncheonman")

namespace vq {

// The catalogue's pictures of the reeds, of the mudflat's crabs and of the wintering crane are drawn by the lesson,
// whole inside the card and with the card's words on its tag, where a golden ear of rice stood for the reeds, a red
// crab on pink for the brown fiddler crab on the grey mud, and a small blue songbird for the grey, white-necked crane.
TEST(c000300019, DrawsTheReedsTheCrabsAndTheHoodedCraneInItsPreviews) {
    Driver driver;
    app::lobby_videos::expectDrawnPreviews(driver, "c000300019", 3,
                                           {{0, "끝없는 갈대밭"}, {1, "갯벌에 사는 게"}, {2, "겨울을 나는 흑두루미"}});
}

}  // namespace vq

namespace vq::app::lobby_videos {
namespace {

// The crabs of the mudflat, its second sight, stand drawn on the grey mud among their burrows, a brown fiddler crab
// with one big red claw held up: they stood as a second copy of the red crab in the north, the lesson's emblem.
TEST(c000300019, TheMudflatsCrabsAreNoCopyOfTheEmblemInTheNorth) {
    lookAtFirstPicture("c000300019", "c000300019_suncheonman_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        EXPECT_GT(unlikeness(picture, 135, 0, -8, 13), 0.5f);
    });
}

// The video's running clock ticks by the horizon clear of every sight and of the emblem in the north, where it lay
// over the reeds, the first sight, a step round from the north.
TEST(c000300019, ItsClockTicksClearOfTheSights) {
    expectClockClearOf("c000300019", "c000300019_suncheonman_normal.mp4", sightsAround({32, 32, 32, 32}));
}

// Round the video the reeds stand pale under their grey-brown plumes, the hooded crane slate-grey and the boardwalk in
// brown planks between the reeds, as no emoji shows them: a golden ear of rice stood for the reeds, a small blue
// songbird for the crane and a walking man in an orange shirt for the boardwalk.
TEST(c000300019, TheReedsTheCraneAndTheBoardwalkLookLikeThemselves) {
    lookAtFirstPicture("c000300019", "c000300019_suncheonman_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        // The share of the cells below a sight's name, ten degrees to either side of it, of which `like` holds.
        const auto share = [&](float yaw, const std::function<bool(const Colour&)>& like) {
            int cells = 0, hits = 0;
            for (float pitch = -8; pitch <= 13; pitch += 0.5f) {
                for (float off = -10; off <= 10; off += 0.5f) {
                    ++cells;
                    hits += like(colourAt(picture, std::remainder(yaw + off, 360.0f), pitch));
                }
            }
            return float(hits) / float(cells);
        };
        const auto slate = [](const Colour& c) { return c.grey < 110 && std::abs(c.u) < 10 && std::abs(c.v) < 10; };
        const auto songbird = [](const Colour& c) { return c.u > 30 && c.v < -10 && c.grey < 170; };
        const auto wood = [](const Colour& c) {
            return c.grey > 60 && c.grey < 160 && c.v > 8 && c.v < 40 && c.u < -10;
        };
        const auto shirt = [](const Colour& c) { return c.v > 45; };
        const auto reed = [](const Colour& c) { return c.grey > 150 && c.u > -30 && c.u < 0 && c.v > 0 && c.v < 25; };
        const auto rice = [](const Colour& c) { return c.u < -50 && c.v > 15; };
        EXPECT_GT(share(45, reed), 0.15f) << "the reeds' plumes and stalks";
        EXPECT_LT(share(45, rice), 0.02f) << "a golden ear of rice stands for the reeds";
        EXPECT_GT(share(-135, slate), 0.15f) << "the crane's slate-grey body";
        EXPECT_LT(share(-135, songbird), 0.02f) << "a blue songbird stands for the crane";
        EXPECT_GT(share(-45, wood), 0.15f) << "the boardwalk's planks";
        EXPECT_LT(share(-45, shirt), 0.01f) << "a man in an orange shirt stands for the boardwalk";
        // The bare mud between the sights reads as none of them.
        for (const float bare : {90.f, 180.f, -90.f}) {
            EXPECT_LT(share(bare, reed), 0.02f) << bare;
            EXPECT_LT(share(bare, slate), 0.02f) << bare;
            EXPECT_LT(share(bare, wood), 0.02f) << bare;
        }
    });
}

// The reeds, the crabs, the crane and the boardwalk stand on the bay's grey-brown mud, and so does the pupil, where
// they all stood on a meadow's green grass.
TEST(c000300019, TheSightsStandOnTheBaysMud) {
    lookAtFirstPicture("c000300019", "c000300019_suncheonman_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        int cells = 0, mud = 0, grass = 0;
        for (const float yaw : {90.f, 180.f, -90.f}) {
            for (float pitch = -40; pitch <= -5; pitch += 0.5f) {
                for (float off = -10; off <= 10; off += 0.5f) {
                    const Colour c = colourAt(picture, std::remainder(yaw + off, 360.0f), pitch);
                    ++cells;
                    mud += c.v > 3 && c.u < -3;
                    grass += c.v < -5;
                }
            }
        }
        EXPECT_GT(float(mud) / float(cells), 0.9f);
        EXPECT_EQ(grass, 0);
    });
}

}  // namespace
}  // namespace vq::app::lobby_videos

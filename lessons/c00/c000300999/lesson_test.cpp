#include "frameworks/lobby_videos/video_lesson_test.h"
#include "tools/drive/catalogue.h"

VQ_VIDEO_LESSON_TESTS(c000300999, "봉산탈춤 한마당", "BongsanTalchum")

namespace vq::app::lobby_videos {
namespace {

// Round the video the mask dance's sights stand drawn as they are, where theatre masks of another land, a drum, a lion
// and two grey shadows stood for them: 말뚝이 in his dark red mask and red jacket, the musicians under their black
// hats, the lion dance's white fringed body over its dancers' legs, and the onlookers' faces in a ring.
TEST(c000300999, ItsDancerMusiciansLionAndOnlookersAreDrawn) {
    lookAtFirstPicture("c000300999", "BongsanTalchum_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        struct Sight {
            const char* name;
            float yaw, red, black, white, skin;  // the least shares of each round it
        };
        for (const Sight& sight : {Sight{"말뚝이", 45, 0.07f, 0, 0, 0},
                                   {"악사", 135, 0, 0.01f, 0.08f, 0},
                                   {"사자춤", -135, 0, 0.004f, 0.04f, 0},
                                   {"구경꾼", -45, 0, 0, 0.04f, 0.04f}}) {
            int cells = 0, red = 0, black = 0, white = 0, skin = 0;
            for (float pitch = -8; pitch <= 13; pitch += 0.5f) {
                for (float off = -12; off <= 12; off += 0.25f) {
                    const Colour colour = colourAt(picture, std::remainder(sight.yaw + off, 360.0f), pitch);
                    ++cells;
                    red += colour.v > 40 && colour.grey < 120;
                    black += colour.grey < 50 && std::abs(colour.u) < 10 && std::abs(colour.v) < 10;
                    white += colour.grey > 215 && std::abs(colour.u) < 10 && std::abs(colour.v) < 12;
                    skin += colour.grey > 170 && colour.v > 12 && colour.u < -10;
                }
            }
            SCOPED_TRACE(sight.name);
            EXPECT_GE(float(red) / float(cells), sight.red) << "a dark red mask and jacket";
            EXPECT_GE(float(black) / float(cells), sight.black) << "black hats, eyes or feet";
            EXPECT_GE(float(white) / float(cells), sight.white) << "white clothes or fringe";
            EXPECT_GE(float(skin) / float(cells), sight.skin) << "faces";
        }
    });
}

// The dance's emblem, on the title and in the north round the video, is 말뚝이's dark red mask under his black hat,
// where theatre masks of another land stood for it.
TEST(c000300999, ItsEmblemIsTheMaskOfMalttugi) { expectDrawnEmblemOnTheTitle("c000300999", "🎭"); }

// 말뚝이 dancing, a step round from his mask in the north, is a picture of its own, not a second copy of the mask.
TEST(c000300999, TheFirstSightIsNoCopyOfTheMaskInTheNorth) {
    expectFirstSightUnlikeTheNorth("c000300999", "BongsanTalchum_normal.mp4", 0.3f);
}

// The catalogue's pictures of 말뚝이's mask, of the musicians and of the lion dance are drawn by the lesson, whole
// inside the card and with the card's words on its tag, readable on the detail page, where emoji of a theatre mask, a
// drum and a lion stood for them.
TEST(c000300999, DrawsTheMaskTheMusiciansAndTheLionInItsPreviews) {
    {
        Driver driver;
        expectDrawnPreviews(driver, "c000300999", 3, {{0, "말뚝이 탈"}, {1, "장단을 맞추는 악사"}, {2, "사자춤"}});
    }
    for (const int index : {0, 1, 2}) expectDrawnPreviewWordsReadable("c000300999", index);
}

}  // namespace
}  // namespace vq::app::lobby_videos

#include "frameworks/lobby_videos/video_lesson_test.h"

#include <functional>

VQ_VIDEO_LESSON_TESTS(c000300023, "해인사 장경판전", "c000300023_janggyeong")

namespace vq::app::lobby_videos {
namespace {

// The video's running clock ticks by the horizon clear of every sight and of the emblem in the north, where it lay
// over the woodblocks, the first sight, a step round from the north.
TEST(c000300023, ItsClockTicksClearOfTheSights) {
    expectClockClearOf("c000300023", "c000300023_janggyeong_normal.mp4", sightsAround({42.7f, 26.7f, 24, 24}),
                       {-8, -8, 16, 16});  // the hall's board, 16 degrees high at the horizon
}

// The catalogue's pictures are drawn by the lesson, whole inside the card and with the card's words on its tag: the
// woodblocks on their shelves, a window small above and large below, and the long hall under its tiled roof, where a
// paper scroll, one window of four equal panes and a castle of another land stood for them.
TEST(c000300023, DrawsTheWoodblocksTheWindowAndTheHallInItsPreviews) {
    Driver driver;
    expectDrawnPreviews(driver, "c000300023", 3, {{0, "팔만대장경 경판"}, {1, "크기가 다른 창"}, {2, "장경판전"}});
}

// The place's emblem, on the title and in the north round the video, is the long hall under its tiled roof, where a
// paper scroll stood for it.
TEST(c000300023, ItsEmblemIsTheHall) { expectDrawnEmblemOnTheTitle("c000300023", "📜"); }

// The woodblocks, a step round from the emblem in the north under "장경판전 안", stand as a picture of their own: they
// stood as a second copy of the emblem, and the two read as one thing.
TEST(c000300023, TheWoodblocksAreNoCopyOfTheEmblemInTheNorth) {
    lookAtFirstPicture("c000300023", "c000300023_janggyeong_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        // Their bodies, on the floor below their names; a copy differed in under a third of the cells, the walls'
        // corners.
        EXPECT_GT(unlikeness(picture, 45, 0, -22, -3), 0.5f);
    });
}

/// Where "처음으로" below the view lies round the viewer once the head has turned `yaw` from the north: its disc as the
/// eye sees it on the sphere, in degrees from north and the horizon.
Rect buttonOnTheSphere(Driver& driver, float yaw) {
    driver.turn(yaw, 0);
    driver.wait(1);
    const Vec3 eye = driver.find("Video")->position();
    float left = 1e9f, right = -1e9f, low = 90, high = -90;
    for (const Vec3& corner : driver.find("GlobalButtons/Btn_GoFirst/Button")->get<UiRect>()->worldCorners()) {
        const Vec3 to = corner - eye;
        const float along = std::atan2(to.x, to.z) * 180 / pi,
                    pitch = std::atan2(to.y, Vec2(to.x, to.z).length()) * 180 / pi;
        left = std::min(left, along), right = std::max(right, along), low = std::min(low, pitch),
        high = std::max(high, pitch);
    }
    EXPECT_LT(std::abs(std::remainder((left + right) / 2 - yaw, 360.0f)), 5) << "the button came round with the head";
    return Rect::between({left, low}, {right, high});
}

// The windows of two sizes hang up on the wall, clear of "처음으로" below the view, which stood over their lower panes
// when they stood on the floor as the pupil faced them.
TEST(c000300023, TheWindowsHangClearOfTheButtonBelowTheView) {
    lookAtFirstPicture("c000300023", "c000300023_janggyeong_normal.mp4",
                       [&](Driver& driver, const VideoPicture& picture) {
                           const Rect button = buttonOnTheSphere(driver, 135);
                           int panes = 0;  // the sky in the window's panes, which the floor and the walls are not
                           for (float pitch = button.y; pitch <= button.max().y; pitch += 0.25f) {
                               for (float yaw = button.x; yaw <= button.max().x; yaw += 0.25f) {
                                   const Colour colour = colourAt(picture, yaw, pitch);
                                   panes += colour.u > 12 && colour.v < -4;
                               }
                           }
                           EXPECT_EQ(panes, 0) << "between " << button.y << " and " << button.max().y << " degrees up";
                       });
}

// The woodblocks on their shelves stand up off the floor, clear of "처음으로" below the view, which lay over their
// lowest row as the pupil faced them.
TEST(c000300023, TheWoodblocksStandClearOfTheButtonBelowTheView) {
    lookAtFirstPicture(
        "c000300023", "c000300023_janggyeong_normal.mp4", [&](Driver& driver, const VideoPicture& picture) {
            const Rect button = buttonOnTheSphere(driver, 45);
            int shelves = 0;  // the dark wood of the shelves and the blocks, which the floor is not
            for (float pitch = button.y; pitch <= button.max().y; pitch += 0.25f) {
                for (float yaw = button.x; yaw <= button.max().x; yaw += 0.25f) {
                    shelves += colourAt(picture, yaw, pitch).grey < 100;
                }
            }
            EXPECT_EQ(shelves, 0) << "between " << button.y << " and " << button.max().y << " degrees up";
        });
}

// The emblem in the north, where the pupil looks first, hangs on the wall clear of "처음으로" below the view, which lay
// over it on the floor line: under the button the wall and the floor look as they do a step aside.
TEST(c000300023, TheEmblemInTheNorthHangsClearOfTheButtonBelowTheView) {
    lookAtFirstPicture("c000300023", "c000300023_janggyeong_normal.mp4",
                       [&](Driver& driver, const VideoPicture& picture) {
                           const Rect button = buttonOnTheSphere(driver, 0);
                           // The floor's tiles run towards the eye: only ten degrees aside do they look nearly the
                           // same.
                           const auto unlikeAside = [&](float aside) {
                               int cells = 0, unlike = 0;
                               for (float pitch = button.y; pitch <= button.max().y; pitch += 0.25f) {
                                   for (float yaw = button.x; yaw <= button.max().x; yaw += 0.25f) {
                                       const Colour here = colourAt(picture, yaw, pitch),
                                                    there = colourAt(picture, yaw + aside, pitch);
                                       ++cells;
                                       unlike += std::abs(here.grey - there.grey) > 24 ||
                                                 std::abs(here.u - there.u) > 10 || std::abs(here.v - there.v) > 10;
                                   }
                               }
                               return float(unlike) / float(cells);
                           };
                           EXPECT_LT(std::max(unlikeAside(-10), unlikeAside(10)), 0.15f)
                               << "between " << button.y << " and " << button.max().y << " degrees up";
                       });
}

// The window under "아래위 크기가 다른 창" is small above and large below, where one window of four equal panes stood
// for windows of two sizes.
TEST(c000300023, TheWindowIsSmallAboveAndLargeBelow) {
    lookAtFirstPicture("c000300023", "c000300023_janggyeong_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        // How far the sky in the panes reaches across each row, about the window's middle: above and below its sill.
        float upper = 0, lower = 0;
        for (float pitch = -5; pitch <= 15; pitch += 0.25f) {
            float left = 1e9f, right = -1e9f;
            for (float yaw = 129; yaw <= 141; yaw += 0.1f) {
                const Colour colour = colourAt(picture, yaw, pitch);
                if (colour.u > 12 && colour.v < -4) left = std::min(left, yaw), right = std::max(right, yaw);
            }
            float& side = pitch > 7.5f ? upper : lower;
            side = std::max(side, right - left);
        }
        EXPECT_GT(upper, 3);
        EXPECT_GT(lower, upper * 1.3f);
    });
}

// On their boards the hall stands on red-brown pillars under its roof, and the floor shows its packed layers, charcoal
// dark among them, where a castle of white walls stood for the hall and a grey rock for the floor.
TEST(c000300023, TheHallAndTheFloorAreDrawnAsTheyAre) {
    lookAtFirstPicture("c000300023", "c000300023_janggyeong_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        const auto share = [&](float middle, const std::function<bool(const Colour&)>& counts) {
            int cells = 0, counted = 0;
            for (float pitch = -5; pitch <= 11; pitch += 0.25f) {
                for (float yaw = middle - 10; yaw <= middle + 10; yaw += 0.25f) {
                    ++cells;
                    counted += counts(colourAt(picture, std::remainder(yaw, 360.0f), pitch));
                }
            }
            return float(counted) / float(cells);
        };
        EXPECT_GT(share(-135, [](const Colour& colour) { return colour.v > 15 && colour.grey < 120; }), 0.03f)
            << "the hall's pillars";
        EXPECT_GT(share(-45, [](const Colour& colour) { return colour.grey < 60; }), 0.06f) << "the floor's charcoal";
    });
}

}  // namespace
}  // namespace vq::app::lobby_videos

/*
 * Paints synthetic camera footage of a page, with the true places of its corners, for tests to
 * measure a tracker against. For each frame paintFootage puts the page on a smooth path, lays it
 * over a cluttered table with motion blur and then exposes the picture. One random generator runs
 * through these steps in turn, so adding or moving a draw changes what is painted after it.
 * sheetOf and cornersOf share one camera space, x right, y up and z forward.
 */
#include "engine/xr/tracking/footage_test.h"

#include <cmath>
#include <numbers>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include "engine/xr/tracking/marker_art.h"
#include "engine/xr/tracking/opencv_view.h"

namespace vq::tracking {
namespace {

constexpr int frameWidth = 1280, frameHeight = 720;
constexpr float toRadians = std::numbers::pi_v<float> / 180;

// Focal length in pixels, for a vertical field of view in degrees. A 45 degree lens on 720 rows
// gives 360 / tan(22.5°), about 869.
float focalOf(float lens, int height) { return float(height) / 2 / std::tan(lens * toRadians / 2); }

/// A sheet `width` units wide, spun about its normal and then tilted by `tilt` about an axis that lies `direction`
/// from the camera's x axis.
Sheet sheetOf(cv::Vec3f centre, float width, float aspect, float spin, float tilt, float direction) {
    cv::Matx33f spun, tilted;
    cv::Rodrigues(cv::Vec3f(0, 0, spin * toRadians), spun);
    cv::Rodrigues(cv::Vec3f(std::cos(direction * toRadians), std::sin(direction * toRadians), 0) * tilt * toRadians,
                  tilted);
    // The right-hand factor acts first, so the sheet spins in its own plane before it leans.
    // Swapped, the spin would also swing the tilt axis round, and `direction` would no longer say
    // which way the sheet leans.
    const cv::Matx33f turn = tilted * spun;
    const cv::Vec3f across = turn * cv::Vec3f(width, 0, 0), upward = turn * cv::Vec3f(0, width / aspect, 0);
    return {{centre[0], centre[1], centre[2]}, {across[0], across[1], across[2]}, {upward[0], upward[1], upward[2]}};
}

/// Other pictures, cards and books strewn over the table, which stay put while the page moves.
Picture clutteredTable(cv::RNG& random) {
    Picture table = paintTableTop(frameWidth, frameHeight);
    cv::Mat canvas = viewOf(table);
    for (int bar = 0; bar < 6; ++bar) {
        const cv::RotatedRect book({float(random.uniform(0, frameWidth)), float(random.uniform(0, frameHeight))},
                                   {float(random.uniform(80, 300)), float(random.uniform(30, 90))},
                                   float(random.uniform(0, 180)));
        cv::Point2f corners[4];
        book.points(corners);
        std::vector<cv::Point> outline(corners, corners + 4);
        cv::fillConvexPoly(canvas, outline,
                           cv::Scalar(random.uniform(20, 230), random.uniform(20, 230), random.uniform(20, 230), 255),
                           cv::LINE_AA);
    }
    for (int card = 0; card < 10; ++card) {
        const float aspect = float(random.uniform(0.6, 1.8));
        const Picture picture = drawMarker("clutter " + std::to_string(random.next()), aspect, 320);
        // At depth 3.5 the view reaches about 2.58 units to either side and 1.45 up and down, so
        // the card centres stay in the picture while their edges may run off it.
        const cv::Vec3f centre(float(random.uniform(-2.2, 2.2)), float(random.uniform(-1.3, 1.3)), 3.5f);
        paintSheet(table, Footage::lens, picture,
                   sheetOf(centre, float(random.uniform(0.3, 1.0)), aspect, float(random.uniform(-180, 180)),
                           float(random.uniform(0, 60)), float(random.uniform(0, 180))));
    }
    return table;
}

/// The page's photograph: shrunk, out of focus, lit from one side and a little grainy.
Picture photographOf(const Picture& page, int width, cv::RNG& random) {
    cv::Mat photo;
    cv::resize(viewOf(page), photo, {width, cvRound(width * double(page.height) / page.width)}, 0, 0, cv::INTER_AREA);
    cv::GaussianBlur(photo, photo, {0, 0}, 1.0);
    Picture picture = blankPicture(photo.cols, photo.rows);
    cv::Mat4b out = viewOf(picture);
    for (int y = 0; y < photo.rows; ++y) {
        for (int x = 0; x < photo.cols; ++x) {
            const float light = 0.85f + 0.2f * float(x) / float(photo.cols);
            for (int channel = 0; channel < 3; ++channel) {
                const float value = photo.at<cv::Vec4b>(y, x)[channel] * light + float(random.gaussian(2));
                out(y, x)[channel] = cv::saturate_cast<std::uint8_t>(value);
            }
        }
    }
    return picture;
}

/// A straight streak of `length` pixels along `angle`, normalised.
cv::Mat streak(float length, float angle) {
    // The odd side gives the kernel a middle pixel, so the blur does not shift the image. A length
    // of 6 gives 2 * 3 + 1 = 7.
    const int side = 2 * int(std::ceil(length / 2)) + 1;
    cv::Mat kernel = cv::Mat::zeros(side, side, CV_32F);
    const cv::Point2f centre(float(side / 2), float(side / 2)), step(std::cos(angle), std::sin(angle));
    cv::line(kernel, centre - step * (length / 2), centre + step * (length / 2), 1.0, 1, cv::LINE_AA);
    return kernel / cv::sum(kernel)[0];
}

/// Lays the page over the table, blurred by its movement; the table stays sharp.
void paintMoving(Picture& frame, const Picture& page, const Sheet& sheet, cv::Point2f movement) {
    Picture painted = frame, coverage = blankPicture(frame.width, frame.height);
    viewOf(coverage).setTo(cv::Scalar::all(0));
    paintSheet(painted, Footage::lens, page, sheet);
    paintSheet(coverage, Footage::lens, blankPicture(page.width, page.height), sheet);
    cv::Mat moved = viewOf(painted), share;
    cv::extractChannel(viewOf(coverage), share, 0);
    // Page and coverage pass through the same kernel, so the page fades into the table just where
    // its edge is smeared. Movement under one pixel is not blurred at all.
    if (const float length = float(cv::norm(movement)); length >= 1) {
        const cv::Mat kernel = streak(length, std::atan2(movement.y, movement.x));
        cv::filter2D(moved, moved, -1, kernel);
        cv::filter2D(share, share, -1, kernel);
    }
    share.convertTo(share, CV_32F, 1 / 255.0);
    // The frame is both an input and the output of the blend, so the table is read from a copy. A
    // share of 0.25 gives a quarter of the blurred painting and three quarters of the sharp table.
    const cv::Mat table = viewOf(frame).clone();
    cv::blendLinear(moved, table, share, 1 - share, viewOf(frame));
}

/// A lamp to one side, a darker corner, a soft lens and the sensor's grain in each channel.
void expose(Picture& frame, cv::Point2f lamp, cv::RNG& random) {
    constexpr int coarse = 16, unit = 128;  // the light changes slowly; 128 is full light
    const float reach = 0.6f * frameWidth;
    cv::Mat1b light(frame.height / coarse, frame.width / coarse);
    for (int y = 0; y < light.rows; ++y) {
        for (int x = 0; x < light.cols; ++x) {
            const float distance = float(cv::norm(cv::Point2f(float(x), float(y)) * coarse - lamp)) / reach;
            // At the lamp the factor is 1.2, stored as 154; at `reach`, 768 pixels away, it is
            // about 0.76, stored as 97; far off it sinks towards 0.5, stored as 64.
            light(y, x) = cv::saturate_cast<std::uint8_t>(unit * (0.5f + 0.7f * std::exp(-distance * distance)));
        }
    }
    cv::resize(light, light, {frame.width, frame.height}, 0, 0, cv::INTER_LINEAR);
    cv::Mat pixels = viewOf(frame), lights, grain(light.size(), CV_16SC4);
    cv::merge(std::vector<cv::Mat>{light, light, light, cv::Mat1b(light.size(), std::uint8_t(unit))}, lights);
    cv::GaussianBlur(pixels, pixels, {0, 0}, 0.6);
    cv::multiply(pixels, lights, pixels, 1.0 / unit);
    // Signed grain can darken as well as brighten, and the sum is clipped to a byte. It falls on
    // alpha too, which is why alpha is set back to 255 at the end.
    random.fill(grain, cv::RNG::NORMAL, 0, 5);
    cv::add(pixels, grain, pixels, cv::noArray(), CV_8U);
    const cv::Mat opaque(light.size(), CV_8U, 255);
    cv::mixChannels(&opaque, 1, &pixels, 1, std::array{0, 3}.data(), 1);
}

}  // namespace

Footage paintFootage(const FootagePlan& plan) {
    cv::RNG random(plan.seed);
    const Picture page = drawMarker(plan.page, plan.aspect, 900), other = drawMarker("another page", plan.aspect, 900);
    Footage footage{photographOf(page, plan.markerWidth, random), {}, plan.frames};
    const Picture table = clutteredTable(random);

    // The page seen face on would be 1 to 1.7 times its photograph's width, as held at arm's length.
    const float depth = focalOf(Footage::lens, frameHeight) / float(plan.markerWidth);
    // Tilt swings from least to most and back twice per unit of time: with the default plan 30
    // degrees at time 0, 65 at 0.25 and 30 again at 0.5. The page is one unit wide, so for a 200
    // pixel photograph `depth` is about 4.35 and the page's distance runs between 2.56 and 4.35.
    const auto sheetAt = [&](float time) {
        const float turn = 2 * std::numbers::pi_v<float> * time;
        const float tilt = plan.leastTilt + (plan.mostTilt - plan.leastTilt) * (0.5f - 0.5f * std::cos(2 * turn));
        const cv::Vec3f centre(0.9f * std::sin(turn), 0.35f * std::sin(2 * turn + 1),
                               depth / (1.35f + 0.35f * std::sin(3 * turn)));
        return sheetOf(centre, 1, plan.aspect, 25 * std::sin(turn + 2), tilt, 90 + 70 * std::sin(turn * 1.5f));
    };
    const auto centreOf = [](const Corners& corners) {
        cv::Point2f sum;
        for (Point corner : corners) sum += cv::Point2f(corner.x, corner.y) / 4;
        return sum;
    };

    const int count = plan.frames + 2 * plan.otherFrames;
    for (int index = 0; index < count; ++index) {
        // Both further groups revisit steps 3, 8, 13 and so on: with 40 frames and 6 others, index
        // 40 and index 46 both give step 3. With no other frames the loop ends before the modulo
        // could divide by zero.
        const int step = index < plan.frames ? index : (index - plan.frames) % plan.otherFrames * 5 + 3;
        const float time = float(step) / float(plan.frames);
        const Sheet sheet = sheetAt(time);
        const Corners corners = cornersOf(sheet, Footage::lens, frameWidth, frameHeight);
        // The shutter is taken to be open for half a frame interval, and the movement is that of
        // the mean of the four corners.
        const cv::Point2f speed =
            centreOf(cornersOf(sheetAt(time + 0.5f / float(plan.frames)), Footage::lens, frameWidth, frameHeight)) -
            centreOf(corners);
        const float length = float(cv::norm(speed));
        const cv::Point2f movement = length > plan.mostBlur ? speed * (plan.mostBlur / length) : speed;

        Footage::Frame frame{table, {}};
        if (index < plan.frames) {
            paintMoving(frame.picture, page, sheet, movement);
            frame.truth = corners;
        } else if (index < plan.frames + plan.otherFrames) {
            paintMoving(frame.picture, other, sheet, movement);
        }
        expose(frame.picture, {frameWidth * (0.2f + 0.5f * time), frameHeight * 0.1f}, random);
        footage.frames.push_back(std::move(frame));
    }
    return footage;
}

Picture grainy(Picture frame, float deviation, unsigned seed, float gain, double blur) {
    cv::Mat pixels = viewOf(frame);
    if (blur > 0) cv::GaussianBlur(pixels, pixels, {0, 0}, blur);
    // At gain 2.2, grey levels from 116 up become 255 before the grain is added. The gain scales
    // alpha as well, so alpha is made opaque again below.
    if (gain != 1) pixels.convertTo(pixels, -1, gain);  // clipped
    if (deviation > 0) {
        cv::Mat grain(pixels.size(), CV_16S), offsets;
        cv::RNG(seed).fill(grain, cv::RNG::NORMAL, 0, deviation);
        cv::merge(std::vector{grain, grain, grain, cv::Mat(cv::Mat::zeros(pixels.size(), CV_16S))}, offsets);
        cv::add(pixels, offsets, pixels, cv::noArray(), CV_8U);  // clipped
    }
    const cv::Mat opaque(pixels.size(), CV_8U, 255);
    cv::mixChannels(&opaque, 1, &pixels, 1, std::array{0, 3}.data(), 1);
    return frame;
}

float cornerError(const Corners& found, const Corners& truth) {
    // Corners are compared index by index, so both sets must start at the same corner and run the
    // same way round.
    float error = 0;
    for (int i = 0; i < 4; ++i) error = std::max(error, std::hypot(found[i].x - truth[i].x, found[i].y - truth[i].y));
    return error;
}

Corners cornersOf(const Sheet& sheet, float lens, int width, int height) {
    const float focal = focalOf(lens, height);
    constexpr float steps[4][2] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
    Corners corners;
    for (int i = 0; i < 4; ++i) {
        float point[3];
        for (int axis = 0; axis < 3; ++axis) {
            point[axis] = sheet.centre[axis] + steps[i][0] * sheet.across[axis] + steps[i][1] * sheet.upward[axis];
        }
        // Pixel centres sit at whole numbers, so the optical axis meets a 1280 by 720 image at
        // (639.5, 359.5). A unit square facing a 45 degree lens from 2 units away has its top left
        // corner near (422.2, 142.2). Depth divides, so the sheet must lie in front of the camera.
        corners[i] = {(float(width) - 1) / 2 + focal * point[0] / point[2],
                      (float(height) - 1) / 2 - focal * point[1] / point[2]};
    }
    return corners;
}

}  // namespace vq::tracking

/*
 * Tests the tracker on painted frames, on photographs where the machine has them, on stored
 * pictures and on encoded video. Most tests paint a sheet whose geometry is known, spoil the
 * picture with grain, blur or dim light, and compare the reported pose or corners with the truth.
 * Others let a plain ORB or SIFT detector decide which frames can fairly be asked for. Calling
 * reset before track makes the tracker search afresh; tests that leave it out check following.
 */
#include "engine/xr/tracking/marker_tracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <sstream>

#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/media/video_encoder.h"
#include "engine/xr/bitmap_picture.h"
#include "engine/xr/frame_reader.h"
#include "engine/xr/marker_dataset.h"
#include "engine/xr/tracking/footage_test.h"
#include "engine/xr/tracking/marker_art.h"
#include "engine/xr/tracking/plain_orb.h"
#include "engine/xr/tracking/sheet_painter.h"

namespace vq::tracking {
namespace {

constexpr float testLens = 45;

/// A square sheet one unit wide, spun about its normal and then tilted away from the camera, in degrees.
Sheet sheetAt(std::array<float, 3> centre, float tilt = 0, float spin = 0) {
    // The tilt turns the sheet about the camera's x axis, so its upper half moves to greater
    // depth. Both edge vectors keep length one and stay at right angles, which lets expectPose
    // compare them directly with the unit vectors of a Sighting.
    constexpr float toRadians = std::numbers::pi_v<float> / 180;
    const auto tilted = [&](float x, float y) {
        return std::array{x, y * std::cos(tilt * toRadians), y * std::sin(tilt * toRadians)};
    };
    const float c = std::cos(spin * toRadians), s = std::sin(spin * toRadians);
    return {centre, tilted(c, s), tilted(-s, c)};
}

Picture photoOf(const std::vector<std::pair<std::string, Sheet>>& markers) {
    Picture frame = paintTableTop(960, 540);
    // Markers are painted in list order, so a later one covers an earlier one where they overlap.
    // They are drawn square, to match the sheets of sheetAt.
    for (const auto& [name, sheet] : markers) paintSheet(frame, testLens, drawMarker(name), sheet);
    return frame;
}

Picture exposed(Picture frame, float gain, float noise, unsigned seed = 1) {
    std::minstd_rand random(seed);
    std::uniform_real_distribution<float> grain(-noise, noise);
    // Clamping has to come before the cast, since converting a float outside a byte's range is
    // undefined. Each byte gets its own grain, so the colour channels vary independently here,
    // unlike in grainy.
    for (std::uint8_t& value : frame.rgba) value = std::uint8_t(std::clamp(value * gain + grain(random), 0.0f, 255.0f));
    return frame;
}

/// Where Debian's package opencv-doc puts its photographs, among them a pair of one wall seen from two sides.
const String photographs = "/usr/share/doc/opencv-doc/examples/data/";

std::optional<Picture> photograph(const String& name) {
    const String path = photographs + name;
    // A missing or undecodable file gives no picture instead of a failure, so that tests can run
    // without it or skip themselves.
    if (!Files::exists(path)) return {};
    const Bitmap bitmap = Bitmap::decode(Files::readBytes(path));
    return bitmap.empty() ? std::nullopt : std::optional(toPicture(bitmap));
}

/// A few of the catalogue's printed markers, and a photograph if the machine has one.
std::vector<std::pair<std::string, Picture>> varietyOfTargets() {
    std::vector<std::pair<std::string, Picture>> targets;
    for (const MarkerDesign& design :
         {MarkerDesign{"CabbageLarva", "🐛", "배추흰나비 애벌레"}, MarkerDesign{"Marker_Pieris", "🦋", "배추흰나비"},
          MarkerDesign{"Marker", "🌋", "화산"}}) {
        targets.emplace_back(design.name, toPicture(design.paint()));
    }
    if (std::optional<Picture> wall = photograph("graf1.png")) targets.emplace_back("a photograph", *wall);
    return targets;
}

Corners edgesOf(const Picture& picture) {
    // Pixel centres lie at whole numbers, so the outer edge is half a pixel beyond them: a picture
    // 640 wide runs from -0.5 to 639.5.
    const float right = float(picture.width) - 0.5f, bottom = float(picture.height) - 0.5f;
    return {Point{-0.5f, -0.5f}, {right, -0.5f}, {right, bottom}, {-0.5f, bottom}};
}

Sheet withAspect(Sheet sheet, const Picture& picture) {
    // Shortens the sheet's height and keeps its width of one unit: a 640 by 320 picture gets an
    // upward edge of length 0.5. Without it the picture would be stretched to a square.
    for (float& part : sheet.upward) part *= float(picture.height) / float(picture.width);
    return sheet;
}

/// Wherever the reference finds the target, within its RANSAC threshold, the tracker finds it about as well.
/// Tells whether the reference found it.
bool expectAsGoodAsPlainOrb(MarkerTracker& tracker, PlainOrb& plain, const Picture& frame, const Corners& truth,
                            const std::string& what) {
    constexpr float found = 3, slack = 0.2f, subPixel = 1;
    const std::optional<Corners> reference = plain.detect(frame);
    // A reference that finds nothing counts as infinitely wrong, so one test covers both a miss
    // and a misplacement. Such a frame proves nothing about the tracker, which is then not even
    // run.
    const float plainError = reference ? cornerError(*reference, truth) : INFINITY;
    if (plainError > found) return false;
    tracker.reset();
    const std::vector<Sighting> sightings = tracker.track(frame, testLens, {1}, 1);
    EXPECT_EQ(sightings.size(), 1u) << what << ", which plain ORB finds within " << plainError << " px";
    // Still true after a failed expectation, because the result tells what the reference did;
    // returning here also keeps the next line from reading an absent sighting.
    if (sightings.size() != 1) return true;
    const float error = cornerError(sightings[0].corners, truth);
    // The tracker may be a little worse than the reference: if that is off by 2.5 pixels, 2.7 are
    // allowed. Where the reference stays under one pixel the tracker must too, so 0.9 does not
    // stretch to 1.1.
    EXPECT_LE(error, plainError + slack) << what;
    if (plainError < subPixel) EXPECT_LT(error, subPixel) << what;
    return true;
}

void expectPose(const Sighting& sighting, const Sheet& sheet) {
    // Holds for sheets with edges of length one, since `right` and `up` are unit vectors. The
    // centre may be off by 0.02 of the target's width.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(sighting.centre[axis], sheet.centre[axis], 0.02);
        EXPECT_NEAR(sighting.right[axis], sheet.across[axis], 0.03);
        EXPECT_NEAR(sighting.up[axis], sheet.upward[axis], 0.03);
    }
}

TEST(MarkerTracker, FindsThePoseFromManySidesAndInDimLight) {
    MarkerTracker tracker;
    tracker.add(7, drawMarker("Scale"));
    // The last sheet spans x from 0.9 to 1.9 at depth 2, where the view ends near 1.47, so a
    // little over half of it is visible.
    const Sheet sheets[] = {sheetAt({0, 0, 2}, 20), sheetAt({0.6f, -0.2f, 2.5f}, 50, 130), sheetAt({-1, 0, 4}, 35, -70),
                            sheetAt({1.4f, 0, 2}, 30)};  // the last is cut by the frame's edge
    for (const Sheet& sheet : sheets) {
        // Each sheet has to be found on its own, without help from the place of the one before.
        tracker.reset();
        const auto found = tracker.track(exposed(photoOf({{"Scale", sheet}}), 0.4f, 5), testLens, {7}, 1);
        ASSERT_EQ(found.size(), 1u) << "at x = " << sheet.centre[0];
        EXPECT_EQ(found[0].id, 7);
        expectPose(found[0], sheet);
    }
}

TEST(MarkerTracker, FollowsToAnglesTooSteepToFindAndThenLoses) {
    MarkerTracker tracker;
    tracker.add(1, drawMarker("Scale"));
    // There is no reset in this loop, so just the first view, at 42 degrees, has to be found by
    // searching; the tilt then grows by 3 degrees a step to 72. A step moves the sheet about 10
    // pixels (652 * 0.04 / 2.5), well over the 2.5 at which smoothing passes a measurement on
    // whole, so the pose does not lag behind the truth.
    for (int step = 0; step <= 10; ++step) {
        const Sheet sheet = sheetAt({0.04f * step, 0, 2.5f}, 42 + 3.0f * step, 2.0f * step);
        const auto found = tracker.track(photoOf({{"Scale", sheet}}), testLens, {1}, 1);
        ASSERT_EQ(found.size(), 1u) << "step " << step;
        expectPose(found[0], sheet);
    }
    // The marker is gone from this frame, and the tracker must not go on reporting its last place.
    EXPECT_TRUE(tracker.track(photoOf({}), testLens, {1}, 1).empty());
}

TEST(MarkerTracker, FindsWhatPlainOrbFindsInGrainBlurDarknessAndGlare) {
    struct Light {
        const char* name;
        float grain, gain;
        double blur;
    };
    const Light lights[] = {{"clean", 0, 1, 0},           {"grain 30", 30, 1, 0}, {"grain 55", 55, 1, 0},
                            {"grain 80", 80, 1, 0},       {"blurred", 6, 1, 2},   {"dark", 8, 0.25f, 0},
                            {"over-exposed", 10, 2.2f, 0}};
    unsigned seed = 0;
    std::map<std::string, int> plainFinds;
    for (const auto& [name, picture] : varietyOfTargets()) {
        MarkerTracker tracker;
        tracker.add(1, picture);
        PlainOrb plain(picture);
        // In this first view the picture fills the frame, so the truth is its own outline. The
        // lens passed to the tracker does not matter here, because corners are compared and not
        // poses.
        std::vector<std::pair<Picture, Corners>> views = {{picture, edgesOf(picture)}};  // a copy, as a scanner sees it
        for (const Sheet& sheet : {sheetAt({0, 0, 1.6f}), sheetAt({0.3f, 0, 2.2f}, 35, 40)}) {
            Picture frame = paintTableTop(1280, 720);
            paintSheet(frame, testLens, picture, withAspect(sheet, picture));
            views.emplace_back(frame, cornersOf(withAspect(sheet, picture), testLens, frame.width, frame.height));
        }
        for (std::size_t view = 0; view < views.size(); ++view) {
            for (const Light& light : lights) {
                // The seed goes up with every frame, so no two share their grain, and yet each run
                // of the test sees the same pictures.
                const Picture frame = grainy(views[view].first, light.grain, ++seed, light.gain, light.blur);
                plainFinds[light.name] +=
                    expectAsGoodAsPlainOrb(tracker, plain, frame, views[view].second,
                                           name + ", view " + std::to_string(view) + ", " + light.name);
            }
        }
    }
    // Guards against an empty comparison: if the reference found nothing under some light, the
    // checks above would pass without testing anything.
    for (const Light& light : lights) EXPECT_GT(plainFinds[light.name], 1) << "plain ORB finds nothing " << light.name;
}

// The wall's second photograph is taken from well aside, and the package gives the homography between the two.
TEST(MarkerTracker, PlacesARealPhotographTakenFromAsideWithinHalfAPixel) {
    const std::optional<Picture> front = photograph("graf1.png"), aside = photograph("graf3.png");
    const std::optional<String> truthFile = Files::tryReadText(photographs + "H1to3p.xml");
    if (!front || !aside || !truthFile) GTEST_SKIP() << "the package opencv-doc is not installed";
    cv::Matx33d truth;
    // With the MEMORY flag the first argument is the XML text itself and not a file name.
    cv::FileStorage(*truthFile, cv::FileStorage::READ | cv::FileStorage::MEMORY)["H13"] >> truth;
    Corners expected = edgesOf(*front);
    for (Point& corner : expected) {
        const cv::Vec3d seen = truth * cv::Vec3d(corner.x, corner.y, 1);
        // A homography gives homogeneous coordinates, so the division by the third one is what
        // yields pixels.
        corner = {float(seen[0] / seen[2]), float(seen[1] / seen[2])};
    }

    MarkerTracker tracker;
    tracker.add(1, *front);
    const std::vector<Sighting> found = tracker.track(*aside, testLens, {1}, 1);
    ASSERT_EQ(found.size(), 1u);
    float meanError = 0;
    for (int i = 0; i < 4; ++i) {
        meanError += std::hypot(found[0].corners[i].x - expected[i].x, found[0].corners[i].y - expected[i].y) / 4;
    }
    EXPECT_LT(meanError, 0.5f);
    EXPECT_LT(cornerError(found[0].corners, expected), 1);
}

TEST(MarkerTracker, AStillMarkerStaysPutAndFoundThroughGrain) {
    constexpr float maxStep = 0.3f;
    for (const auto& [name, picture] : varietyOfTargets()) {
        MarkerTracker tracker;
        tracker.add(1, picture);
        for (const Sheet& sheet : {sheetAt({0, 0, 3}, 40, 10), sheetAt({0.4f, -0.1f, 2}, 20, -50)}) {
            Picture still = paintTableTop(1280, 720);
            paintSheet(still, testLens, picture, withAspect(sheet, picture));
            tracker.reset();
            // The marker is found once in a clean frame and only followed from there on, so what
            // is tested is holding on through grain, not finding in it.
            ASSERT_EQ(tracker.track(still, testLens, {1}, 1).size(), 1u) << name;
            for (float grain : {40.0f, 80.0f}) {
                // Tracks the clean picture again, so that each strength of grain is measured from
                // fresh corners. at() throws if the target was lost.
                Corners last = tracker.track(still, testLens, {1}, 1).at(0).corners;
                for (unsigned seed = 1; seed <= 8; ++seed) {
                    const std::vector<Sighting> found = tracker.track(grainy(still, grain, seed), testLens, {1}, 1);
                    ASSERT_EQ(found.size(), 1u) << name << " is lost in grain " << grain;
                    // Compares with the frame before, not with the truth, so it measures jitter.
                    // It leans on the tracker's smoothing: corners measured 0.8 pixels off get
                    // weight 0.32 and move 0.26, while a full pixel would move them 0.4 and fail.
                    EXPECT_LE(cornerError(found[0].corners, last), maxStep) << name << " in grain " << grain;
                    last = found[0].corners;
                }
            }
        }
    }
}

TEST(MarkerTracker, TellsLikeNamesApartAndKeepsToTheWantedAndTheLimit) {
    MarkerTracker tracker;
    // Learns Card_00 to Card_06. The frame also shows Card_07, which is not among them and must
    // not be taken for one of its neighbours.
    for (int id = 0; id < 7; ++id) tracker.add(id, drawMarker("Card_0" + std::to_string(id)));
    const Picture frame = photoOf({{"Card_01", sheetAt({-1.2f, 0, 3}, 30)},
                                   {"Card_06", sheetAt({0, 0, 3}, 30)},
                                   {"Card_07", sheetAt({1.2f, 0, 3}, 30)}});
    const auto idsFound = [&](const std::vector<int>& wanted, int limit) {
        // A frame searches at most four missing targets, so the seven need two. The second call,
        // whose result counts, also follows what the first one found.
        tracker.track(frame, testLens, wanted, limit);  // two frames give every target its turn
        std::vector<int> ids;
        for (const Sighting& sighting : tracker.track(frame, testLens, wanted, limit)) ids.push_back(sighting.id);
        return ids;
    };
    EXPECT_EQ(idsFound({0, 1, 2, 3, 4, 5, 6}, 7), (std::vector{1, 6}));
    // State carries over from the call before: both cards are being followed, and the limit makes
    // the tracker drop one.
    EXPECT_EQ(idsFound({0, 1, 2, 3, 4, 5, 6}, 1).size(), 1u);
    // Card 1 is in view but not wanted, and card 0 is wanted but not in view, which leaves 6.
    EXPECT_EQ(idsFound({0, 6}, 7), std::vector{6});
}

TEST(MarkerTracker, BlankDarkNoisyAndTinyFramesShowNothing) {
    MarkerTracker tracker;
    tracker.add(1, drawMarker("Scale"));
    tracker.add(2, paintTableTop(64, 64));  // a picture without corners
    const Picture marker = photoOf({{"Scale", sheetAt({0, 0, 2})}});
    // In order: a black frame, one whose marker is fainter than the grain, a bare table under
    // heavy grain, one of 8 by 8 pixels, and an empty picture.
    for (const Picture& frame : {exposed(marker, 0, 0), exposed(marker, 0.005f, 4), exposed(photoOf({}), 0.7f, 120),
                                 paintTableTop(8, 8), Picture{}}) {
        EXPECT_TRUE(tracker.track(frame, testLens, {1, 2}, 2).empty());
    }
}

/// A find agrees with the truth when no corner misses by more than this share of the page's outline.
bool agrees(const Corners& found, const Corners& truth) {
    float outline = 0;
    for (int i = 0; i < 4; ++i)
        outline += std::hypot(truth[(i + 1) % 4].x - truth[i].x, truth[(i + 1) % 4].y - truth[i].y);
    // A page of 200 by 90 pixels has an outline of 580, so a corner may miss by less than 11.6
    // pixels. The tolerance grows with the page's size in the frame.
    return cornerError(found, truth) < 0.02f * outline;
}

// The photograph of the page is 150 to 300 pixels wide; the page is turned 30 to 65 degrees and blurred by moving.
TEST(MarkerTracker, FindsASoftSlantedMovingPageWhereverSiftDoesAndNothingElse) {
    const FootagePlan plans[] = {{.page = "Marker_Pieris", .aspect = 2.2f, .markerWidth = 200, .seed = 1},
                                 {.page = "CabbageLarva", .aspect = 1.4f, .markerWidth = 150, .seed = 2},
                                 {.page = "Marker", .aspect = 1, .markerWidth = 300, .seed = 3}};
    int siftFinds = 0, foundToo = 0;
    std::string misses;
    for (const FootagePlan& plan : plans) {
        const Footage footage = paintFootage(plan);
        MarkerTracker tracker;
        tracker.add(1, footage.marker);
        PlainSift sift(footage.marker);
        std::string missed;
        for (std::size_t index = 0; index < footage.frames.size(); ++index) {
            const Footage::Frame& frame = footage.frames[index];
            const std::string where = plan.page + ", frame " + std::to_string(index);
            // Every frame is searched afresh, so a good frame cannot help the next one along.
            tracker.reset();
            const std::vector<Sighting> found = tracker.track(frame.picture, Footage::lens, {1}, 1);
            if (!frame.truth) {
                EXPECT_TRUE(found.empty()) << where << " shows another page or none";
                continue;
            }
            const bool ours = found.size() == 1 && agrees(found[0].corners, *frame.truth);
            // Missing the page is allowed here and is counted further down; reporting it in the
            // wrong place never is.
            EXPECT_TRUE(found.empty() || ours) << where << ": misplaced";
            const std::optional<Corners> reference = sift.detect(frame.picture);
            // Frames in which SIFT fails are left out of the count, whether or not the tracker
            // finds the page there.
            if (!reference || !agrees(*reference, *frame.truth)) continue;
            ++siftFinds;
            if (!ours) {
                missed += " " + std::to_string(index);
                continue;
            }
            ++foundToo;
            EXPECT_LE(cornerError(found[0].corners, *frame.truth), cornerError(*reference, *frame.truth) + 0.5f)
                << where;
        }
        if (!missed.empty()) misses += " " + plan.page + ":" + missed;
    }
    // If SIFT finds 80 pages, the tracker must find at least 76 of them. The second bound keeps
    // the share from resting on a handful of frames.
    EXPECT_GE(foundToo, 0.95 * siftFinds) << "SIFT finds what we miss in frames" << misses;
    EXPECT_GT(siftFinds, 30);
}

/// The frames that `paintFootage` painted with its first plan, cut down around the page.
struct StoredFootage {
    static inline const String folder = Storage::installDirectory() + "/../../engine/xr/tracking/fixtures/";
    Picture marker = photograph("soft_page.png");
    std::vector<std::pair<Picture, std::optional<Corners>>> frames;

    static Picture photograph(const String& name) { return toPicture(Bitmap::decode(Files::readBytes(folder + name))); }

    StoredFootage() {
        std::map<String, Corners> truths;
        std::istringstream lines(Files::readText(folder + "soft_page_corners.txt"));
        String name;
        // Each entry is a file name followed by eight numbers, x and y of the four corners in
        // order; the loop ends when no further name can be read.
        for (Corners corners; lines >> name;) {
            for (Point& corner : corners) lines >> corner.x >> corner.y;
            truths[name] = corners;
        }
        for (const char* frame : {"soft_page_13.jpg", "soft_page_22.jpg", "soft_page_36.jpg", "soft_page_41.jpg"}) {
            const auto truth = truths.find(frame);
            // A frame without an entry in the corners file gets no truth, and the test then
            // expects that nothing is found in it.
            frames.emplace_back(photograph(frame), truth == truths.end() ? std::nullopt : std::optional(truth->second));
        }
    }
};

TEST(MarkerTracker, PlacesTheStoredSoftPageWithinAPixelAndNotAnotherPage) {
    const StoredFootage footage;
    MarkerTracker tracker;
    tracker.add(1, footage.marker);
    for (const auto& [frame, truth] : footage.frames) {
        // The stored frames are not neighbours in time, so following from one to the next would
        // mean nothing.
        tracker.reset();
        const std::vector<Sighting> found = tracker.track(frame, Footage::lens, {1}, 1);
        if (!truth) {
            EXPECT_TRUE(found.empty()) << "another page";
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_LT(cornerError(found[0].corners, *truth), 1.5f);
    }
}

TEST(MarkerTracker, FollowsTheSoftPageThroughTheFootageAsTheCameraPlaysIt) {
    constexpr int rate = 30;  // the path takes three seconds
    // Leaves out the frames with another page or none, as they would break the continuous path
    // that following needs.
    const Footage footage = paintFootage({.frames = 90, .otherFrames = 0});
    VideoEncoder encoder(1280, 720, rate);
    for (int index = 0; index < footage.markerFrames; ++index) {
        const Picture& picture = footage.frames[index].picture;
        // The second argument is the length of a row in bytes, four for each RGBA pixel.
        encoder.paint(VideoPicture::fromRgba(picture.rgba.data(), 4 * picture.width, picture.width, picture.height));
        encoder.addPicture();
    }
    const String video = Storage::path("soft_page.mp4");
    Files::writeText(video, encoder.finish(double(footage.markerFrames) / rate));

    MarkerTracker tracker;
    tracker.add(1, footage.marker);
    FrameReader camera(video);
    // Picture 3 lasts from 0.1 to 0.133 seconds and is read at about 0.117. Reading in the middle
    // keeps small rounding errors in time from selecting a neighbour, which would no longer match
    // the truth of the same index.
    detail::Clock::beginFrame(0.5 / rate);  // halfway through each picture
    int firstFind = -1;
    for (int index = 0; index < footage.markerFrames; ++index, detail::Clock::beginFrame(1.0 / rate)) {
        const std::shared_ptr<const Picture> frame = camera.next();
        ASSERT_TRUE(frame) << "picture " << index << ": " << camera.error();
        const std::vector<Sighting> found = tracker.track(*frame, Footage::lens, {1}, 1);
        if (firstFind < 0 && !found.empty()) firstFind = index;
        // Pictures before the first find are passed over; after it a single loss ends the test.
        if (firstFind < 0) continue;
        // Also where the page is too small, steep and blurred to be found afresh, by us or by SIFT.
        ASSERT_EQ(found.size(), 1u) << "lost in picture " << index;
        EXPECT_TRUE(agrees(found[0].corners, *footage.frames[index].truth)) << "picture " << index;
    }
    // The page must be found in the very first picture. If it is never found the value stays -1
    // and fails here, although the loop checked nothing.
    EXPECT_EQ(firstFind, 0);
}

}  // namespace
}  // namespace vq::tracking

#include "engine/xr/tracking/target_model.h"

#include <bit>
#include <cstring>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

namespace vq::tracking {
namespace {

constexpr double levelSides[] = {640, 452, 320, 226, 160, 113, 80};
constexpr double featureSide = 440;
constexpr int flowLevels = 2;
const cv::Size flowWindow(13, 13);
constexpr double softBlur = 2.5;  // pixels of the level: the standard deviation of a steep or moving page's blur
constexpr double softMiss = 2.0;  // pixels of the level, for the alignment against the softened picture

constexpr int minMatches = 8;
constexpr double roughMiss = 4;  // pixels, for the first fit of the matches
constexpr int minAlignedPoints = 12;
constexpr double minAlignedShare = 0.3;  // of the points that lie inside the frame
constexpr float maxFlowResidual = 22;    // mean grey levels between two equalised patches
constexpr float residualSpread = 1.3;    // of the median residual, which grain raises for every patch alike
constexpr double missSpread = 2.5;       // of the median miss of a fit, in standard deviations
constexpr double maxStrictMiss = 1.2;    // pixels

double sideOf(cv::Size size) { return std::sqrt(double(size.area())); }

cv::Point2f project(const Homography& homography, cv::Point2f point) {
    const cv::Vec3d image = homography * cv::Vec3d(point.x, point.y, 1);
    return cv::Point2d(image[0] / image[2], image[1] / image[2]);
}

/// Takes the pixels of a picture to those of its resized copy.
Homography resizing(cv::Size from, cv::Size to) {
    const double x = double(to.width) / from.width;
    const double y = double(to.height) / from.height;
    return {x, 0, (x - 1) / 2, 0, y, (y - 1) / 2, 0, 0, 1};
}

cv::Mat resized(const cv::Mat& gray, double side) {
    const double scale = side / sideOf(gray.size());
    const cv::Size size(std::max(1, cvRound(gray.cols * scale)), std::max(1, cvRound(gray.rows * scale)));
    cv::Mat result;
    cv::resize(gray, result, size, 0, 0, scale < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
    return result;
}

/// Evens out local brightness and contrast, which optical flow would take for movement.
cv::Mat equalised(const cv::Mat& gray) {
    const cv::Size neighbourhood(25, 25);
    cv::Mat smooth, mean, deviation, contrast;
    cv::GaussianBlur(gray, smooth, {3, 3}, 0);
    cv::blur(smooth, mean, neighbourhood);
    cv::absdiff(smooth, mean, deviation);
    cv::blur(deviation, contrast, neighbourhood);

    cv::Mat result(gray.size(), CV_8U);
    const int count = int(result.total());
    const std::uint8_t *value = smooth.data, *centre = mean.data, *spread = contrast.data;
    std::uint8_t* out = result.data;
    for (int i = 0; i < count; ++i) {
        const float level = 128 + 48.0f * float(value[i] - centre[i]) / float(spread[i] + 3);
        out[i] = std::uint8_t(std::min(std::max(level, 0.0f), 255.0f));
    }
    return result;
}

float median(std::vector<float> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

/// Fits a homography anew to every pair that `rough` explains about as well as it explains the typical pair. In a
/// grainy frame that is many more than the strict threshold of RANSAC kept, and their mean is the steadier.
cv::Mat refitted(const cv::Mat& rough, const std::vector<cv::Point2f>& from, const std::vector<cv::Point2f>& to,
                 double needed) {
    std::vector<cv::Point2f> moved;
    cv::perspectiveTransform(from, moved, rough);
    std::vector<float> misses;
    for (std::size_t i = 0; i < from.size(); ++i) misses.push_back(float(cv::norm(moved[i] - to[i])));
    constexpr double deviationsPerMedian = 1.4826;  // of a normal distribution
    const double limit = std::max(maxStrictMiss, missSpread * deviationsPerMedian * median(misses));
    std::vector<cv::Point2f> keptFrom, keptTo;
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (misses[i] > limit) continue;
        keptFrom.push_back(from[i]);
        keptTo.push_back(to[i]);
    }
    if (double(keptFrom.size()) < needed) return rough;
    const cv::Mat refined = cv::findHomography(keptFrom, keptTo, 0);
    return refined.empty() ? rough : refined;
}

struct Nearest {
    int index = -1;
    int distance = 256;
};

struct NearestTwo {
    Nearest best, second;

    void offer(int row, int distance) {
        if (distance >= second.distance) return;
        second = {row, distance};
        if (distance < best.distance) std::swap(best, second);
    }
};

// The distances are counted over many rows at once, which the compiler turns into vector instructions where the
// processor has them.
#if defined(__x86_64__) && defined(__linux__)
#define VQ_VECTOR_CLONES [[gnu::target_clones("avx512vpopcntdq", "avx2", "popcnt", "default")]]
#else
#define VQ_VECTOR_CLONES
#endif

constexpr int rowsAtOnce = 256;

/// The Hamming distances of one descriptor to `count` rows of known descriptors, stored word by word.
VQ_VECTOR_CLONES
void distances(const std::uint64_t* wanted, const std::uint64_t* const words[4], int first, int count,
               std::uint16_t* out) {
    const std::uint64_t w0 = wanted[0], w1 = wanted[1], w2 = wanted[2], w3 = wanted[3];
    const std::uint64_t *k0 = words[0] + first, *k1 = words[1] + first, *k2 = words[2] + first, *k3 = words[3] + first;
    for (int row = 0; row < count; ++row) {
        out[row] = std::uint16_t(std::popcount(w0 ^ k0[row]) + std::popcount(w1 ^ k1[row]) +
                                 std::popcount(w2 ^ k2[row]) + std::popcount(w3 ^ k3[row]));
    }
}

/// Whether any of `count` distances is below `limit`.
VQ_VECTOR_CLONES
bool anyBelow(const std::uint16_t* values, int count, int limit) {
    bool any = false;
    for (int i = 0; i < count; ++i) any |= values[i] < limit;
    return any;
}

/// The two rows of `known` closest to each row of `descriptors`. Several times faster than the general matcher,
/// which pays for the tilted views.
std::vector<NearestTwo> nearestTwoOfEach(const cv::Mat& descriptors, const KnownDescriptors& known) {
    constexpr int span = 16;
    std::vector<NearestTwo> found(descriptors.rows);
    const std::uint64_t* words[4];
    for (int word = 0; word < 4; ++word) words[word] = known.words.data() + std::size_t(word) * known.rows;
    std::uint16_t distance[rowsAtOnce];
    for (int row = 0; row < descriptors.rows; ++row) {
        std::uint64_t wanted[4];
        std::memcpy(wanted, descriptors.ptr(row), sizeof wanted);
        NearestTwo& nearest = found[row];
        for (int first = 0; first < known.rows; first += rowsAtOnce) {
            const int count = std::min(rowsAtOnce, known.rows - first);
            distances(wanted, words, first, count, distance);
            for (int at = 0; at < count; at += span) {
                const int length = std::min(span, count - at);
                if (!anyBelow(distance + at, length, nearest.second.distance)) continue;
                for (int i = at; i < at + length; ++i) nearest.offer(first + i, distance[i]);
            }
        }
    }
    return found;
}

/// The direction of a corner by the centroid of the brightness around it, as ORB measures it.
float orientation(const cv::Mat& gray, cv::Point centre) {
    constexpr int radius = 15;
    int momentX = 0, momentY = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
        const int reach = cvFloor(std::sqrt(double(radius * radius - dy * dy)));
        const std::uint8_t* row = gray.ptr(centre.y + dy) + centre.x;
        int sum = 0;
        for (int dx = -reach; dx <= reach; ++dx) {
            momentX += dx * row[dx];
            sum += row[dx];
        }
        momentY += dy * sum;
    }
    return cv::fastAtan2(float(momentY), float(momentX));
}

}  // namespace

Features Features::of(const cv::Mat& gray, int count, const cv::Mat& mask) {
    constexpr int border = 16;
    Features features;
    if (std::min(gray.cols, gray.rows) <= 2 * border) return features;
    std::vector<cv::KeyPoint> keyPoints;
    cv::ORB::create(count, 1.3f, 5, border)->detectAndCompute(gray, mask, keyPoints, features.descriptors);
    for (const cv::KeyPoint& keyPoint : keyPoints) features.points.push_back(keyPoint.pt);
    return features;
}

Features Features::spread(const cv::Mat& gray, int count, const cv::Mat& mask) {
    constexpr int border = 16, levels = 5, cellSide = 32, perCell = 3;
    constexpr int threshold = 20;  // of the frame stretched to full contrast; lower, grain takes the cells
    constexpr float factor = 1.3f, patch = 31;
    Features features;
    std::vector<cv::Mat> pyramid{gray};
    std::vector<cv::KeyPoint> kept;
    for (int index = 0; index < levels; ++index) {
        const float scale = std::pow(factor, float(index));
        if (index > 0)
            pyramid.emplace_back(),
                cv::resize(gray, pyramid.back(), {cvRound(gray.cols / scale), cvRound(gray.rows / scale)});
        const cv::Mat& level = pyramid.back();
        if (std::min(level.cols, level.rows) <= 2 * border) break;
        std::vector<cv::KeyPoint> found;
        cv::FAST(level, found, threshold, true);

        // The strongest few of each cell, best first.
        const int columns = level.cols / cellSide + 1;
        std::vector<std::array<int, perCell>> cells(std::size_t(columns) * (level.rows / cellSide + 1));
        for (auto& cell : cells) cell.fill(-1);
        const cv::Rect inside(border, border, level.cols - 2 * border, level.rows - 2 * border);
        for (int i = 0; i < int(found.size()); ++i) {
            const cv::Point at(found[i].pt);
            if (!inside.contains(at) || (!mask.empty() && !mask.at<std::uint8_t>(cv::Point(found[i].pt * scale))))
                continue;
            auto& cell = cells[std::size_t(at.y / cellSide) * columns + at.x / cellSide];
            int candidate = i;
            for (int& place : cell) {
                if (place < 0) {
                    place = candidate;
                    break;
                }
                if (found[candidate].response > found[place].response) std::swap(candidate, place);
            }
        }
        for (const auto& cell : cells) {
            for (int rank = 0; rank < perCell && cell[rank] >= 0; ++rank) {
                cv::KeyPoint point = found[cell[rank]];
                point.octave = index;
                point.class_id = rank;
                kept.push_back(point);
            }
        }
    }
    // The best of every cell go first, so that a cut keeps the corners spread.
    if (int(kept.size()) > count) {
        std::ranges::nth_element(kept, kept.begin() + count, [](const cv::KeyPoint& a, const cv::KeyPoint& b) {
            return a.class_id != b.class_id ? a.class_id < b.class_id : a.response > b.response;
        });
        kept.resize(count);
    }
    if (kept.empty()) return features;
    for (cv::KeyPoint& point : kept) {
        const float scale = std::pow(factor, float(point.octave));
        point.angle = orientation(pyramid[point.octave], point.pt);
        point.pt *= scale;
        point.size = patch * scale;
    }
    cv::ORB::create(count, factor, levels, border)->compute(gray, kept, features.descriptors);
    for (const cv::KeyPoint& keyPoint : kept) features.points.push_back(keyPoint.pt);
    return features;
}

TargetModel::TargetModel(const cv::Mat& gray) : size_(gray.size()) {
    const cv::Mat working = resized(gray, featureSide);
    learnView(working, 1, 0, 600);
    learnView(resized(gray, featureSide / 2.6), 1, 0, 200);
    // A small picture blown up holds no more detail than it had, so it is seen from aside at its own size, and
    // steeper too, since it is seen small.
    const double side = sideOf(gray.size());
    for (double direction : {0, 45, 90, 135}) {
        if (side >= featureSide / 2) {
            learnView(resized(gray, featureSide * 0.8), 1.6, direction, 350);
        } else {
            learnView(gray, 1.6, direction, 150);
            learnView(gray, 2.3, direction, 120);
        }
    }
    for (double side : levelSides) learnLevel(gray, side);

    known_.rows = features_.descriptors.rows;
    known_.words.resize(std::size_t(known_.rows) * 4);
    for (int row = 0; row < known_.rows; ++row) {
        std::uint64_t words[4];
        std::memcpy(words, features_.descriptors.ptr(row), sizeof words);
        for (int word = 0; word < 4; ++word) known_.words[std::size_t(word) * known_.rows + row] = words[word];
    }
}

/// Adds the features of the picture as seen from aside: squeezed by `tilt` along `direction`, in degrees.
void TargetModel::learnView(const cv::Mat& gray, double tilt, double direction, int count) {
    const double c = std::cos(direction * CV_PI / 180), s = std::sin(direction * CV_PI / 180);
    Homography view(c / tilt, -s / tilt, 0, s, c, 0, 0, 0, 1);
    const Homography toGray = resizing(size_, gray.size());
    const cv::Rect extent = cv::boundingRect(corners(view * toGray));
    view(0, 2) = -extent.x;
    view(1, 2) = -extent.y;

    cv::Mat seen, inside;
    cv::warpPerspective(gray, seen, view, extent.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    cv::warpPerspective(cv::Mat(gray.size(), CV_8U, 255), inside, view, extent.size(), cv::INTER_NEAREST);
    cv::erode(inside, inside, cv::Mat(), {-1, -1}, 6);

    const Features found = Features::of(seen, count, inside);
    const Homography back = (view * toGray).inv();
    for (cv::Point2f point : found.points) features_.points.push_back(project(back, point));
    if (!found.points.empty()) features_.descriptors.push_back(found.descriptors);
}

void TargetModel::learnLevel(const cv::Mat& gray, double side) {
    const cv::Mat picture = resized(gray, side);
    Level level{picture.size(), resizing(picture.size(), size_), {}, {}, {}};
    const int margin = flowWindow.width / 2;
    if (std::min(picture.cols, picture.rows) <= 2 * margin) return;

    cv::Mat inside = cv::Mat::zeros(picture.size(), CV_8U);
    inside(cv::Rect(margin, margin, picture.cols - 2 * margin, picture.rows - 2 * margin)) = 255;
    cv::goodFeaturesToTrack(picture, level.points, 300, 0.01, std::max(5.0, side / 24), inside, 5);
    cv::buildOpticalFlowPyramid(equalised(picture), level.pyramid, flowWindow, flowLevels);
    cv::Mat soft;
    cv::GaussianBlur(picture, soft, {0, 0}, softBlur);
    cv::buildOpticalFlowPyramid(equalised(soft), level.softPyramid, flowWindow, flowLevels);
    levels_.push_back(std::move(level));
}

Quad TargetModel::corners(const Homography& placement) const {
    const float right = size_.width - 0.5f, bottom = size_.height - 0.5f;
    return {project(placement, {-0.5f, -0.5f}), project(placement, {right, -0.5f}), project(placement, {right, bottom}),
            project(placement, {-0.5f, bottom})};
}

/// A sheet of paper is seen as a convex shape of some size, and never mirrored.
bool TargetModel::isPlausible(const Homography& placement) const {
    constexpr double minArea = 40 * 40, maxCoordinate = 20000;
    const Quad quad = corners(placement);
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f edge = quad[(i + 1) % 4] - quad[i], next = quad[(i + 2) % 4] - quad[(i + 1) % 4];
        if (!(edge.cross(next) > 0 && cv::norm(quad[i]) < maxCoordinate)) return false;
    }
    return cv::contourArea(quad) > minArea;
}

std::optional<Homography> TargetModel::detect(const cv::Mat& frame, const Features& features) const {
    constexpr int maxDistance = 64;
    constexpr double distinctness = 0.8;
    const double samePlace = sideOf(size_) / 50;

    struct Match {
        float doubt;  // the lower, the likelier right
        cv::Point2f onTarget, inFrame;
    };
    std::vector<Match> matches;
    const std::vector<NearestTwo> nearest = nearestTwoOfEach(features.descriptors, known_);
    for (int row = 0; row < features.descriptors.rows; ++row) {
        const auto [best, second] = nearest[row];
        if (best.distance > maxDistance || second.index < 0) continue;
        // The runner-up is no rival when it is the same corner in another view.
        const bool rival = cv::norm(features_.points[best.index] - features_.points[second.index]) > samePlace;
        if (rival && best.distance > distinctness * second.distance) continue;
        const float doubt = float(best.distance) / float(rival ? second.distance : 2 * maxDistance);
        matches.push_back({doubt, features_.points[best.index], features.points[row]});
    }
    if (matches.size() < minMatches) return {};

    // Among much clutter few matches are right, and RANSAC finds them in time only by trying the likeliest first.
    std::ranges::sort(matches, {}, &Match::doubt);
    std::vector<cv::Point2f> onTarget, inFrame;
    for (const Match& match : matches) {
        onTarget.push_back(match.onTarget);
        inFrame.push_back(match.inFrame);
    }
    const auto placed = [&](const cv::Mat& rough, const cv::Mat& inliers) -> std::optional<Homography> {
        if (rough.empty() || cv::countNonZero(inliers) < minMatches) return {};
        Homography guess = Homography::eye();
        for (int row = 0; row < rough.rows; ++row) {
            for (int column = 0; column < 3; ++column) guess(row, column) = rough.at<double>(row, column);
        }
        const auto near = align(frame, guess, {226, flowLevels, 80});
        return near ? align(frame, *near, {640, 0, 300}) : near;
    };
    cv::Mat inliers;
    const cv::Mat rough = cv::findHomography(onTarget, inFrame, cv::USAC_PROSAC, roughMiss, inliers, 1500, 0.995);
    if (const std::optional<Homography> found = placed(rough, inliers)) return found;

    // A small or steep picture may match in too few places for the eight degrees of freedom of a homography, but a
    // picture a few hundred pixels across is seen nearly as an affine map of itself; alignment adds the rest.
    cv::UsacParams search;
    search.sampler = cv::SAMPLING_PROSAC;
    search.threshold = roughMiss;
    search.maxIterations = 1500;
    search.confidence = 0.995;
    const cv::Mat affine = cv::estimateAffine2D(onTarget, inFrame, inliers, search);
    return placed(affine, inliers);
}

std::optional<Homography> TargetModel::follow(const cv::Mat& frame, const Homography& last) const {
    const auto near = align(frame, last, {160, flowLevels, 50});
    return near ? align(frame, *near, {320, 0, 140}) : near;
}

std::optional<Homography> TargetModel::followSoftly(const cv::Mat& frame, const Homography& last) const {
    const auto near = align(frame, last, {160, flowLevels, 50, true});
    return near ? align(frame, *near, {320, 0, 140, true}) : near;
}

/// Straightens the frame by the guess, measures by optical flow how far the target's corners still lie from their
/// places, and corrects the guess. Measuring against the picture itself, never the previous frame, cannot drift.
std::optional<Homography> TargetModel::align(const cv::Mat& frame, const Homography& guess,
                                             const Effort& effort) const {
    if (levels_.empty() || !isPlausible(guess)) return {};
    const double seenSide = std::sqrt(cv::contourArea(corners(guess)));
    const double wantedSide = std::min(effort.maxSide, seenSide * 1.2) + 1;
    const auto fits = [&](const Level& level) { return sideOf(level.size) <= wantedSide; };
    const Level& level = *std::find_if(levels_.begin(), levels_.end() - 1, fits);
    const Homography toFrame = guess * level.toTarget;

    const cv::Rect frameArea({}, frame.size());
    std::vector<cv::Point2f> expected;
    for (cv::Point2f point : level.points) {
        if (expected.size() < effort.points && frameArea.contains(project(toFrame, point))) expected.push_back(point);
    }
    if (expected.size() < minAlignedPoints) return {};

    const cv::Rect region = cv::boundingRect(corners(guess)) & frameArea;
    if (region.empty()) return {};
    cv::Mat source = frame(region);
    Homography toSource = Homography(1, 0, -region.x, 0, 1, -region.y, 0, 0, 1) * toFrame;
    for (double shrink = seenSide / sideOf(level.size); shrink > 2; shrink /= 2) {
        cv::pyrDown(source, source);
        toSource = Homography(0.5, 0, 0, 0, 0.5, 0, 0, 0, 1) * toSource;
    }
    cv::Mat straight;
    cv::warpPerspective(source, straight, toSource, level.size, cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                        cv::BORDER_REPLICATE);

    std::vector<cv::Point2f> measured;
    std::vector<std::uint8_t> converged;
    std::vector<float> residual;
    const cv::TermCriteria until(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 12, 0.02);
    cv::calcOpticalFlowPyrLK(effort.soft ? level.softPyramid : level.pyramid, equalised(straight), expected, measured,
                             converged, residual, flowWindow, effort.pyramidLevels, until);

    std::vector<float> residuals;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (converged[i]) residuals.push_back(residual[i]);
    }
    const float maxResidual = std::max(maxFlowResidual, residualSpread * median(residuals));
    std::vector<cv::Point2f> from, to;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!converged[i] || residual[i] > maxResidual) continue;
        from.push_back(expected[i]);
        to.push_back(measured[i]);
    }
    const double needed = std::max<double>(minAlignedPoints, minAlignedShare * expected.size());
    if (from.size() < needed) return {};

    cv::Mat inliers;
    const cv::Mat correction =
        cv::findHomography(from, to, cv::RANSAC, effort.soft ? softMiss : maxStrictMiss, inliers, 200);
    if (correction.empty() || cv::countNonZero(inliers) < needed) return {};
    Homography placement = toFrame * Homography(refitted(correction, from, to, needed)) * level.toTarget.inv();
    placement *= 1 / placement(2, 2);
    return isPlausible(placement) ? std::optional(placement) : std::nullopt;
}

}  // namespace vq::tracking

/*
 * Keeps one process-wide quality level and answers from a table what it stands for. setLevel
 * clamps what it stores, so 9 becomes 5, and the getters can index the table unchecked.
 */
#include "engine/render/quality.h"

#include <algorithm>

namespace vq {
namespace {

struct QualityLevel {
    std::string_view name;
    int samples;
    int shadowMapSize;
};

// A level is its row here, so the order matters.
constexpr QualityLevel qualityLevels[Quality::levelCount] = {
    {"Very Low", 1, 512}, {"Low", 1, 1024},       {"Medium", 2, 1024},
    {"High", 4, 1024},    {"Very High", 4, 2048}, {"Ultra", 4, 4096},
};

int chosenLevel = Quality::levelCount - 1;

}  // namespace

int Quality::level() { return chosenLevel; }
void Quality::setLevel(int level) { chosenLevel = std::clamp(level, 0, levelCount - 1); }
std::string_view Quality::levelName(int level) { return qualityLevels[std::clamp(level, 0, levelCount - 1)].name; }
int Quality::samples() { return qualityLevels[chosenLevel].samples; }
int Quality::shadowMapSize() { return qualityLevels[chosenLevel].shadowMapSize; }

}  // namespace vq

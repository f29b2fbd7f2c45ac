/*
 * Chooses the row of differences the framework follows: a forced row first, then the bus row if
 * the running lesson has its code, and the bicycle row for any other code.
 */
#include "frameworks/content_phase/content_copy.h"

namespace vq::app::content_phase {

const ContentCopy& ContentCopy::bus() {
    // Built at the first call and kept until the program ends, so a pointer to it may be stored in
    // `forced`.
    static const ContentCopy row{.code = "c000300112",
                                 .homeScene = "#01.Index",
                                 .stereoLoadingScene = "#0_SCENE_Loading_HMD",
                                 .playerByTag = true,
                                 .recordsLocally = true,
                                 .logsDuplicates = true,
                                 .backKeyInScenes = true,
                                 .restoresLayerPairsOnLoad = true,
                                 .remembersClipReads = false,
                                 .attitudeUnderParent = true,
                                 .logsStereoSwitch = false,
                                 .busClocks = true,
                                 .phaseUpRestores = true,
                                 .restartStopsMusic = true,
                                 .resultByScore = true};
    return row;
}

const ContentCopy& ContentCopy::current() {
    // Only the code is given; every other value is the header's default, so changing a default
    // changes this lesson.
    static const ContentCopy bicycle{.code = "c000300111"};
    if (forced) return *forced;
    if (RunningLesson::code() == bus().code) return bus();
    return bicycle;
}

}  // namespace vq::app::content_phase

/*
 * Leads from launch to the "Main" scene. Common_ObbExtractor undoes what a lesson left behind,
 * waits nine seconds and, on Android, copies the datasets when the stored version differs from the
 * running one. Start merely waits three seconds and loads the same scene.
 */
#include "shell/core/first_scene.h"

#include "shell/core/device_helpers.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

void Common_ObbExtractor::start() {
    // Some lessons end by loading the first scene.
    undoLessonSettings();
    leaveStereo();
    run(coStartFlow());
}

Routine Common_ObbExtractor::coStartFlow() {
    Preferences::setText(FIRST_START_VIEW, "true");
    Preferences::save();
    co_await seconds(9);
    if (Device::isAndroid() && Preferences::getText(EXTRACT_VERSION) != Application::version) {
        co_await coExtractObbDatasets();
    }
    Scenes::load("Main");
}

Routine Common_ObbExtractor::coExtractObbDatasets() {
    bool isComplete = true;
    for (const String& name : datasetNames) {
        for (const char* extension : {".dat", ".xml"}) {
            const String file = "Calder/" + name + extension;
            isComplete &= Save(Paths::join(Storage::streamingDirectory(), file), Storage::path(file));
            // One file per frame keeps the copying from being a single long stall.
            co_await endOfFrame();
        }
    }
    // The version is stored only after a complete copy, so one failed file makes the next launch
    // go through the names again.
    if (!isComplete) co_return;
    Preferences::setText(EXTRACT_VERSION, Application::version);
    Preferences::save();
}

bool Common_ObbExtractor::Save(const String& source, const String& target) {
    try {
        if (!Files::exists(target)) Files::copy(source, target);
        return true;
    } catch (const Fault& fault) {
        logError(fault.what());
        return false;
    }
}

Routine Start::GoMain() {
    co_await seconds(3);
    Scenes::load("Main");
}

}  // namespace vq::app

/*
 * Carries out the opening states for the state templates, which add the lesson's own types. The
 * intro shows the title and later the start button; the marker state prepares tracking, sets its
 * callbacks, then narrates, shows the guide and starts tracking.
 */
#include "frameworks/state_lesson/opening_states.h"

#include "frameworks/state_lesson/sound_manager.h"
#include "frameworks/state_lesson/timer.h"

namespace vq::app::state_lesson {

void logState(StringView name) { logInfo("*** [ State ] {0}", String(name)); }

void opening::enterIntro() {
    logState("INTRO");
    UI_Canvas::Instance()->UI_Title->show();
    startTimer(1, [] { show(UI_Canvas::Instance()->Btn_Start); });
}

void opening::exitIntro() { SoundManager::Instance()->StopSound(); }

void opening::enterMarker(const String& narration, Callback<String> found, Callback<String> lost) {
    logState("MARKER");
    const Ref<ImageTrackControl> tracking = ImageTrackControl::Instance();
    // Markers already in view are reported if the tracker runs; otherwise what was known of them
    // is dropped.
    if (Ar::isTrackerRunning()) {
        tracking->reportMarkersInView();
    } else {
        tracking->forgetMarkers();
    }
    tracking->SetFoundCallback(found);
    tracking->SetLostCallback(lost);
    narrate(narration);
    UI_Canvas::Instance()->UI_Marker->show();
    tracking->StarTacking();
}

void opening::hideMarkerGuide() { UI_Canvas::Instance()->UI_Marker->hide(); }

}  // namespace vq::app::state_lesson

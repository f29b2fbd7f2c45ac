#pragma once

#include "frameworks/event_task/tour_game_manager.h"

namespace vq::app::m222002042 {

/// The international meeting in five steps: the chair opens it, nation B and then nation A state their case, the
/// chair shows three pictures, the two nations answer each other, and the chair closes it to a standing ovation.
using event_task::EventList;

class DovelGameManager : public event_task::DovelTourGameManager {
public:
    DovelGameManager();

    void InitData() override;

protected:
    void wake() override;
    /// The speakers stand by and the delegates sit again.
    void onStepChange() override;

private:
    /// What the chairperson and the two nations do: the triggers of their animators.
    struct Parts {
        const char* chair;
        const char* nationA;
        const char* nationB;
    };

    /// Camera back on the rig, the step's page, the rig on its point and the view fading in; then the speakers take
    /// their parts and `who` turns to `at`.
    void addOpening(EventList& list, int step, const String& point, const Parts& parts, const String& at = "Front",
                    const String& who = "Chairperson");
    void addSpeakers(EventList& list, const Parts& parts);
    /// The view moves to `point`, narration `clip` starts, the speakers take their parts, and the script waits for the
    /// narration.
    void addTurn(EventList& list, const String& point, int clip, const Parts& parts);
    /// Into the popup's viewpoint behind a short fade, with the popup shown on the way.
    void addToPopup(EventList& list, const String& popup);
    /// A video popup, what the script does while it plays, the wait that its end releases, then `seconds` back on
    /// `point` before a fade-out.
    void addVideo(EventList& list, const String& popup, const String& point, float seconds,
                  EventList whilePlaying = {});
    /// A wait as long as narration `clip`.
    Shared<event_task::DovelEventTask> hold(int clip) {
        return delayTask(event_task::DovelSoundManager::Get()->GetClipLength(SOUND_TYPE::MAIN, clip));
    }
    /// Back from the popup's viewpoint to `point`.
    void addBackTo(EventList& list, const String& point);

    VQ_EXPOSE(DovelGameManager)
};

}  // namespace vq::app::m222002042

#pragma once

#include "frameworks/event_task/game_manager.h"

namespace vq::app::event_task {

/// Where the viewer lessons that walk a rig from one camera point to the next differ.
struct TourVariant {
    int scenes = 7;       ///< the lists "scene1" … "sceneN"
    String rig = "User";  ///< the object that carries the main camera
    /// The screen fades wait their duration; else they start and the script goes on the next frame.
    bool fadesWait = true;
    /// A camera-view change fades out over 1 s and back in; else the rig takes the point at once.
    bool camViewFades = true;
    /// A step change plays the chosen list alone, after a fade-out and `jumpStartDelay`; else the chosen one to the
    /// last at once.
    bool jumpPlaysChosenOnly = false;
    float jumpStartDelay = 0;  ///< seconds
    /// The first run plays "scene1" alone; else every list.
    bool firstRunPlaysFirstOnly = false;
    /// Shown, then hidden, on every step change.
    List<String> shownOnJump;
    List<String> hiddenOnJump;
    /// Taken out of its parent to the scene's top level each time the script plays; none when empty.
    String detachedAtPlay;
};

/// The game manager of the viewer lessons told as a tour of camera points: it starts its script when the common asset
/// control's intro ends (or at once with `NORMAL` and `isAutoPlay`), jumps to a step on request, lets a held wait go
/// with `GetStart`, and offers the script's steps, each a routine that a custom task runs.
class DovelTourGameManager : public DovelGameManager {
public:
    TourVariant variant;
    List<Ref<Camera>> subCamera;  ///< switched by `GetCamChange`
    Ref<Node> tempTransform;      ///< not read
    Vec3 tempPos;                 ///< not read
    Ref<Node> tempUI;             ///< not read

    /// The steps from 1; a step outside the lesson's replays with the flags as they are.
    void ChangeStep(int currentStep);
    /// Plays the lists of the flagged steps, after `variant.detachedAtPlay` has left its parent.
    void PlayGame();
    // The script's steps.
    Routine GetFadeIn(float seconds);
    Routine GetFadeOut(float seconds);
    Routine GetCamReset();
    Routine GetMove(Ref<Node> point);
    Routine GetCamView(Ref<Node> point);
    /// Switches the navigation bar's page, from 1; not in the viewer.
    Routine SetNavi(int page);
    Routine GetLook(Ref<Node> object, Ref<Node> target);
    /// Sub-camera n alone, from 1.
    Routine GetCamChange(int n);
    Routine BlackEfectEnable() { return setGray(true); }
    Routine BlackEfectDisable() { return setGray(false); }

protected:
    void wake() override;
    void start() override;
    void update() override {}

    static Shared<DovelEventTask> trigger(String name, String parameter) {
        return DovelEventTask::GetAnimationPlayByTrigger(std::move(name), std::move(parameter));
    }
    void addPopupAndWait(EventList& list, const String& popup);

private:
    /// Plays the script when the intro ends, unless it plays already: a start chosen twice ends the intro twice.
    void onIntroEnd();
    void placeRig(const Ref<Node>& point);
    void resetCamera();
    Routine fade(bool out, float seconds);
    Routine setGray(bool on);
    Routine startLater(float seconds);

    VQ_EXPOSE(DovelTourGameManager, subCamera, tempTransform, tempPos, tempUI, ChangeStep)
};

}  // namespace vq::app::event_task

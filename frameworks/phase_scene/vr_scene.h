#pragma once

#include <optional>

#include "frameworks/phase_scene/event_handler.h"
#include "frameworks/phase_scene/phased_scene.h"
#include "frameworks/phase_scene/vr_manager.h"

namespace vq::app::phase_scene {

/// Lays the main menu `menu` out for the screen, before the eyes of `camera`: its buttons in one row, flat to the
/// screen along its lower edge, as large as leaves the row whole on it and low enough to keep clear of what the lesson
/// shows ahead. Done every frame, it goes along as the view turns, moves or zooms.
void placeInHandheldView(Node& menu, const Camera& camera);

class VrPhase : public Phase {
public:
    /// Also resets the gyro camera.
    Task<> Activate() override;
    /// Also stops the narration.
    Task<> Deactivate() override;
};

/// A lesson seen through the gyro camera, handheld or in a headset. Lessons derive from `PelzoSceneVR`.
class VrScene : public PhasedScene {
public:
    float CameraOriginYRot = 0;
    Ref<PelzoHmdModeSelection> HmdSelectionWindow;
    Ref<Node> MessageBoxRoot;
    Ref<Text> MessageBoxTitle, MessageBoxText;
    float _messageBoxTimer = 0;

    /// Leaves phase 0 current.
    void Reset() override;

    /// With a player, the first phase starts it.
    virtual void StartSceneAsync(Ref<VideoPlayer> videoPlayer = {});
    /// Done when the new phase's script is. `force` has no effect.
    virtual Task<> ChangePhase(int phase, bool force = false, bool fadeInOut = true);
    virtual Task<> ChangePhase(int phase, Ref<VideoPlayer> videoPlayer, bool force = false, bool fadeInOut = true);
    void BeginPhase() override;
    void NextPhase() override { NextPhase(true); }
    virtual void NextPhase(bool fade) { ChangePhase(_learningPhase + 1, false, fade); }
    void OnClick_ChangePhase(int phase) override;
    void OnClick_MainMenu(int phase) { ChangePhase(phase); }
    void OnClick_SceneEnd() override;

protected:
    void onEnable() override;
    /// In 3D mode, lays the main menu along the screen's lower edge.
    void lateUpdate() override;
    /// Also quits on the back key.
    void updatePhase() override;
    /// `Reset`, but a start phase from the scene data stays.
    void resetKeepingPhase();

private:
    Task<> runStartSequence(Ref<VideoPlayer> videoPlayer);
    Task<> chooseMode();
    /// In 3D mode, puts away the lesson's world canvases with words that lie under the main menu, unless the middle of
    /// the view lies on one, and brings them back once they lie clear of it.
    void keepClearOfHandheldMenu();
    void showWhatTheMenuHid();

    /// Where and how large the scene put the main menu, with its columns.
    struct MenuLayout {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        Vec2 size, pivot;
        int columns = 0;

        static MenuLayout of(Node& menu);
        void restore(Node& menu) const;
    };
    std::optional<MenuLayout> _menuAsPlaced;  ///< while 3D mode lays the menu out for the screen
    List<Ref<Canvas>> _underMenu;             ///< put away by `keepClearOfHandheldMenu`

    VQ_EXPOSE(VrScene, CameraOriginYRot, HmdSelectionWindow, MessageBoxRoot, MessageBoxTitle, MessageBoxText,
              OnClick_MainMenu)
};

template <class T>
class PelzoSceneVR : public VrScene {
public:
    using NPhaseBase = PhaseOf<VrPhase, T>;
    using NCommonBase = SharedPartOf<T>;
};

/// A VR lesson that keeps a start phase set in its scene data, initialises and resets its shared part `Common` if it
/// has one, and passes gaze picks to `OnEvent_3DPicking`.
///
///     class Lesson : public VrLesson<Lesson> {
///         List<Ref<Phase>> phaseList() override { return {Phase0, Phase1}; }
///         Ref<VideoPlayer> startPlayer() override { return Common->videoPlayers[0]; }  // optional
///         void OnEvent_3DPicking(Ref<Node> go) override { … }                          // optional
///     };
template <class T>
class VrLesson : public PelzoSceneVR<T> {
public:
    void Reset() override {
        VrScene::Reset();
        if constexpr (requires(T& lesson) { lesson.Common->Reset(); }) {
            if (self().Common) self().Common->Reset();
        }
    }

protected:
    /// In order: a phase's number is its place here.
    virtual List<Ref<Phase>> phaseList() = 0;
    /// Started by the change to the first phase.
    virtual Ref<VideoPlayer> startPlayer() { return {}; }
    virtual void OnEvent_3DPicking(Ref<Node>) {}

    void wake() override {
        if constexpr (requires(T& lesson) { lesson.Common->Initialize(this); }) self().Common->Initialize(this);
        this->setPhases(phaseList());
        this->resetKeepingPhase();
    }
    void onEnable() override {
        VrScene::onEnable();
        JEventHandler::RegisterEvent<Ref<Node>>("OnEvent_3DPicking", {this, &VrLesson::picked});
        this->StartSceneAsync(startPlayer());
    }
    void onDisable() override {
        JEventHandler::UnregisterEvent<Ref<Node>>("OnEvent_3DPicking", {this, &VrLesson::picked});
        VrScene::onDisable();
    }

private:
    T& self() { return static_cast<T&>(*this); }
    void picked(Ref<Node> go) { OnEvent_3DPicking(go); }
};

}  // namespace vq::app::phase_scene

#pragma once

#include "engine/engine.h"
#include "shell/core/singleton_base.h"

namespace vq::app {

/// On the AR camera: starts the runtime in the stereo viewer or in handheld AR.
class EyewearController : public Component {
public:
    /// Shuts the AR side down; also runs when the component is destroyed.
    void DeinitCalderVR();
    /// Switches the video background after a second.
    Routine delaybackground(bool shown);
    void OnInitializedCalder() { logInfo("on initialized calder"); }
    void OnStartCalder();

private:
    virtual bool wantsViewer() const = 0;

    void wake() override;
    void start() override;
    void onDestroy() override { DeinitCalderVR(); }
    Routine startViewer();

    VQ_EXPOSE(EyewearController, DeinitCalderVR, delaybackground)
};

/// Gives each controller class a choice of its own, which outlasts scenes.
template <class T>
class EyewearChoice : public EyewearController {
public:
    static inline bool isVR = false;

    /// Empty when the scene has none.
    static Ref<T> Instance() { return findComponent<T>(); }
    void SetVR(bool vr) { isVR = vr; }

private:
    bool wantsViewer() const override { return isVR; }
};

class CalderController : public EyewearChoice<CalderController> {
    VQ_EXPOSE(CalderController, SetVR)
};

class CalderVRController : public EyewearChoice<CalderVRController> {
    VQ_EXPOSE(CalderVRController, SetVR)
};

/// Keeps the runtime in handheld VR or viewer VR, as `T`'s flag says. The flag outlasts scenes. With `handheldAr`
/// it keeps handheld AR with the datasets on instead, whatever the flag, and hides the divider once the runtime starts.
template <class T>
class VrModeKeeper : public SingletonBase<T> {
public:
    static inline bool _isFullScreenMode = false;
    Ref<Canvas> _stereoViewDivider;
    bool handheldAr = false;

    static ViewMode GetMixedRealityMode() { return _isFullScreenMode ? ViewMode::HandheldVr : ViewMode::ViewerVr; }

    /// Applies the mode now.
    void SetStereoviewDivider() {
        if (handheldAr) {
            _currentMode = ViewMode::HandheldAr;
            Ar::setMode(_currentMode);
            if (_stereoViewDivider) _stereoViewDivider->setEnabled(false);
            return;
        }
        _currentMode = GetMixedRealityMode();
        Ar::setMode(_currentMode);
        logInfo(toText(_isFullScreenMode));
        if (!_isFullScreenMode && _stereoViewDivider) _stereoViewDivider->setEnabled(true);
    }

    void SetBlackMaskVisible(bool visible, float fadeFactor) {
        if (_blackMaskBehaviour && _blackMaskBehaviour->enabled())
            _blackMaskBehaviour->setCover(visible ? fadeFactor : 0);
    }

    void ActivateDatasets(bool enable) { Ar::setDatasetsActive(enable); }

    ViewMode currentMode() const { return _currentMode; }

protected:
    void wake() override {
        if (!handheldAr) return;
        _currentMode = ViewMode::HandheldAr;
        Ar::onStarted({this, &VrModeKeeper::SetStereoviewDivider});
    }
    void onDestroy() override {
        if (handheldAr) Ar::removeCallbacks(this);
    }
    void start() override {
        _blackMaskBehaviour = findComponent<CameraFade>();
        SetBlackMaskVisible(false, 0);
    }

private:
    void update() override {
        const ViewMode mode = handheldAr ? ViewMode::HandheldAr : GetMixedRealityMode();
        if (_currentMode == mode) return;
        _currentMode = mode;
        ActivateDatasets(handheldAr);
        Ar::setMode(_currentMode);
    }

    Ref<CameraFade> _blackMaskBehaviour;
    ViewMode _currentMode = ViewMode::ViewerVr;
};

class InitCalder : public VrModeKeeper<InitCalder> {
    VQ_EXPOSE(InitCalder, _stereoViewDivider, handheldAr, SetStereoviewDivider, ActivateDatasets)
};

/// How a mode menu's `QuitApp` leaves.
enum class ModeMenuExit {
    /// Back to the catalogue only when the first loaded scene is the catalogue's; else the application quits.
    OverTheCatalogue,
    /// Back to the catalogue unless a textbook's link opened the lesson, which then quits.
    UnlessTextbook,
    /// Once, by the exit rule; on the way back to the catalogue the view turns to full screen and the AR camera off.
    ByTheExitRule,
};

/// The menu that chooses between full screen and the viewer, once. `ModeMenuOf` ties it to a mode keeper.
class ModeMenu : public Component {
public:
    Ref<Node> _loadingObj;  ///< optional; shown after the choice
    /// Hides the menu before the switch, and logs a switch that fails: the choice stands all the same.
    bool hidesFirst = false;
    ModeMenuExit exitBy = ModeMenuExit::OverTheCatalogue;

    void SelectModePlay(bool fullScreen);
    void QuitApp();

protected:
    /// Sets the keeper's flag and applies it.
    virtual void applyMode(bool fullScreen) = 0;

private:
    bool _isOneTime = false;
    bool onetimeQuit = false;
};

template <class Keeper>
class ModeMenuOf : public ModeMenu {
    void applyMode(bool fullScreen) override {
        Keeper::_isFullScreenMode = fullScreen;
        Keeper::Instance()->SetStereoviewDivider();
    }
};

/// The AR lessons' mode menu. With `quitsOnlyForTextbook`, `QuitApp` leaves unless a textbook's link opened the
/// lesson; else it goes back only when the lesson lies over the catalogue.
class SelectMode : public ModeMenuOf<InitCalder> {
public:
    bool quitsOnlyForTextbook = false;

private:
    void start() override {
        if (quitsOnlyForTextbook) exitBy = ModeMenuExit::UnlessTextbook;
    }

    VQ_EXPOSE(SelectMode, hidesFirst, quitsOnlyForTextbook, SelectModePlay, QuitApp)
};

/// Goes back to the catalogue with the handheld transition and the AR camera off, unless a textbook's link opened the
/// lesson, which then quits. It does not ask whether the catalogue launched it.
void leaveUnlessTextbook();

}  // namespace vq::app

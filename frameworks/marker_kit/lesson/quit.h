#pragma once

#include "frameworks/marker_kit/lesson/singletons.h"

namespace vq::app::marker_kit {

/// Ends the lesson: back to the catalogue if that launched it, else out of the application. From VR it first returns
/// to handheld AR for a second.
void quitLesson();
/// Switches the AR camera off, if there is one.
void disableArCamera();

/// The quit button. Keep it on a bare root node: once `Instance()` was asked for, that root outlives the lesson.
class C_UIBtnApplicationQuit : public MonoSingleton<C_UIBtnApplicationQuit> {
public:
    void OnClick() { quitLesson(); }
    void NextScene() { Scenes::load("SceneBridge"); }

    VQ_EXPOSE(C_UIBtnApplicationQuit, OnClick, NextScene)
};

class QuitManager_G : public Component {
public:
    void OnClick() { quitLesson(); }

    VQ_EXPOSE(QuitManager_G, OnClick)
};

/// Goes to the catalogue, whoever launched the lesson.
class C_UIBtnHome : public Component {
public:
    void OnClick() {
        Scenes::loadInBackground("Main");
        disableArCamera();
    }

    VQ_EXPOSE(C_UIBtnHome, OnClick)
};

/// Shuts the AR runtime down and loads the catalogue.
class SceneChanger_G : public StartOrClick {
    void act() override;
    virtual void loadScene() { Scenes::load("Main"); }

    VQ_EXPOSE(SceneChanger_G)
};

/// The same, but to the application's first scene.
class SceneCustom_G : public SceneChanger_G {
    void loadScene() override { Scenes::load(0); }

    VQ_EXPOSE(SceneCustom_G)
};

}  // namespace vq::app::marker_kit

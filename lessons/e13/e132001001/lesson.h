#pragma once

#include "frameworks/viewer_scene/mode_choice.h"

namespace vq::app::e132001001 {

using namespace viewer_scene;

/// The click, the narration and the sounds of the scene's animals.
class SoundManager : public viewer_scene::SoundManager {
public:
    List<Ref<AudioSource>> m_animal;

private:
    VQ_EXPOSE(SoundManager, m_animal)
};

/// Every click sounds; the start, the introduction's check and the exit are the same in every scene.
class ButtonEventHandler : public viewer_scene::ButtonEventHandler {
public:
    void HandleOver(Ref<Node> sender) override;

protected:
    static Ref<SoundManager> lessonSounds() { return sounds().as<SoundManager>(); }

private:
    VQ_EXPOSE(ButtonEventHandler)
};

/// The stage selection: a habitat button leads to its scene.
class MainMenu : public ButtonEventHandler {
public:
    void HandleOver(Ref<Node> sender) override;

private:
    VQ_EXPOSE(MainMenu)
};

/// A habitat scene: its buttons are told apart by the length of their names. An animal opens its popup before the
/// viewer and sounds; the close button shuts every popup.
class Animal : public ButtonEventHandler {
public:
    List<Ref<Node>> m_subPopup;  ///< up to four
    Ref<Node> m_subPopupRot;     ///< turned to the viewer when a popup opens
    Ref<Node> m_maincamera;      ///< with the gaze
    Ref<Node> m_popUppap;        ///< the habitat's introduction
    List<Ref<Node>> m_exitBtn;   ///< the close button, and what goes with it when closing

    void HandleOver(Ref<Node> sender) override;
    /// Narrows the gaze to the popup, shows the close button and plays the animal's sound.
    void objClick(int num);

protected:
    /// The ring buttons of the class; false when the name is none of them.
    virtual bool moveOn(const String& name);
    /// The gaze's layers while the habitat is looked at.
    virtual const char* objectLayer() const { return "TransparentFX"; }

private:
    void openPopup(int popup, int sound);
    void closePopups();
    void gazeOn(const char* layer);
    Ref<Node> entry(const List<Ref<Node>>& list, int index, const char* what) const;

    Quat angle;

    VQ_EXPOSE(Animal, m_subPopup, m_subPopupRot, m_maincamera, m_popUppap, m_exitBtn, objClick)
};

/// The same with ring buttons that name their habitat, for scenes whose animals lie on the layer "Object".
class SubStage : public Animal {
protected:
    bool moveOn(const String& name) override;
    const char* objectLayer() const override { return "Object"; }

private:
    VQ_EXPOSE(SubStage)
};

}  // namespace vq::app::e132001001

#pragma once

#include "frameworks/viewer_scene/followers.h"
#include "frameworks/viewer_scene/mode_choice.h"

namespace vq::app::e142001001 {

using namespace viewer_scene;

/// The click, the narration and the main menu's introduction.
class SoundManager : public viewer_scene::SoundManager {
public:
    Ref<AudioSource> introMent;

private:
    VQ_EXPOSE(SoundManager, introMent)
};

/// The click of every scene; the back key quits.
class ButtonEventHandler : public viewer_scene::ButtonEventHandler {
public:
    ButtonEventHandler() { backKey = BackKey::Quit; }

protected:
    Ref<SoundManager> lessonSounds() const { return sounds().as<SoundManager>(); }

private:
    VQ_EXPOSE(ButtonEventHandler)
};

/// The main menu: the introduction, the four habitats and the exit.
class MainHandler : public ButtonEventHandler {
public:
    void HandleOver(Ref<Node> sender) override;

private:
    void start() override;

    VQ_EXPOSE(MainHandler)
};

/// One plant of a habitat: its button, the bool that brings the view to it, and its entry of `m_contents`.
struct Plant {
    const char* button;
    const char* parameter;
};

/// What a habitat scene knows: its three plants and the habitat that "Front_Btn" leads to.
struct Habitat {
    Plant plants[3];
    const char* next;
    /// The close goes over every panel of `m_contents`, else over exactly three.
    bool closesAllContents = false;
    /// The plant's name is logged.
    bool logsPlant = false;
};

/// A habitat: a plant brings the view to it and shows its panel a second later, with the other plants and the menu
/// away until "Content_Exit_Btn" closes it.
class HabitatHandler : public ButtonEventHandler {
public:
    List<Ref<Node>> m_contents;  ///< a panel for each plant, in the order of the plants
    Ref<Animator> m_playerAnim;  ///< the view rig, with a bool for each plant
    Ref<Node> m_menu;

    void HandleOver(Ref<Node> sender) override;

protected:
    explicit HabitatHandler(const Habitat& habitat) : habitat_(habitat) {}

private:
    void open(int plant);
    void close();

    const Habitat& habitat_;

    VQ_EXPOSE(HabitatHandler, m_contents, m_playerAnim, m_menu)
};

extern const Habitat underWater, rootInWater, sternIn, tallOut;

/// Plants under the water.
class UnderWaterHandler : public HabitatHandler {
public:
    UnderWaterHandler() : HabitatHandler(underWater) {}
    VQ_EXPOSE(UnderWaterHandler)
};

/// Plants floating with their roots in the water.
class RootInWaterHandler : public HabitatHandler {
public:
    RootInWaterHandler() : HabitatHandler(rootInWater) {}
    VQ_EXPOSE(RootInWaterHandler)
};

/// Plants whose leaves float, with their stems in the water.
class SternInHandler : public HabitatHandler {
public:
    SternInHandler() : HabitatHandler(sternIn) {}
    VQ_EXPOSE(SternInHandler)
};

/// Plants standing tall out of the water.
class TallOutHandler : public HabitatHandler {
public:
    TallOutHandler() : HabitatHandler(tallOut) {}
    VQ_EXPOSE(TallOutHandler)
};

}  // namespace vq::app::e142001001

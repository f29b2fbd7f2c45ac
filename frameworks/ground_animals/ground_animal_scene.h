#pragma once

// What the two lessons on animals on and under the ground have in common.
#include "frameworks/phase_scene/lesson_steps.h"

namespace vq::app::ground_animals {

template <class Lesson>
class GroundAnimalScene : public phase_scene::PelzoSceneVR<Lesson> {
protected:
    /// The gaze has rested on this object.
    virtual void OnEvent_3DPicking(Ref<Node> /*picked*/) {}

    void onEnable() override {
        phase_scene::VrScene::onEnable();
        phase_scene::JEventHandler::RegisterEvent<Ref<Node>>("OnEvent_3DPicking",
                                                             {this, &GroundAnimalScene::OnEvent_3DPicking});
        this->StartSceneAsync();
    }

    void onDisable() override {
        phase_scene::JEventHandler::UnregisterEvent<Ref<Node>>("OnEvent_3DPicking",
                                                               {this, &GroundAnimalScene::OnEvent_3DPicking});
        phase_scene::VrScene::onDisable();
    }
};

/// Its lists have an entry for each animal.
template <class Lesson>
class AnimalCommon : public phase_scene::SharedPartOf<Lesson> {
public:
    List<Ref<Node>> PopUp;
    List<Ref<Node>> NextAndEnd;  ///< shown once the animal's details have played
    List<Ref<Highlight>> _animalHighlighters;

    void Initialize(Ref<phase_scene::PhasedScene> scene) override {
        phase_scene::SharedPartOf<Lesson>::Initialize(scene);
        phase_scene::JCacheTransform::Add(scene->SceneCamera->node());
    }

    /// Skips an animal that has no highlight.
    void SetActiveHighlighter(int animal, bool on) {
        if (_animalHighlighters.hasIndex(animal) && _animalHighlighters[animal]) {
            _animalHighlighters[animal]->setEnabled(on);
        }
    }

    VQ_EXPOSE(AnimalCommon, PopUp, NextAndEnd, _animalHighlighters)
};

inline constexpr const char* menuNarration = "Science/05/na_05_01_01";

/// Keeps a menu at the feet of a viewer who travels. It turns with the viewer, except while they look down at it. As
/// large on the screen as the scene makes it in a usual view, at most, and no larger than keeps it whole within each
/// eye as they look at it; a zoomed view sees it farther away. It keeps clear of the lesson's own buttons in the world,
/// as a panel put before a viewer who looked down leaves its row low in the view: it lies nearer the feet, or nearer
/// the horizon, by as little as takes it off them. On the screen it lies along the lower edge of the level view
/// instead, turning with the viewer.
class FootMenu : public Component {
    void start() override { modes_ = findComponent<phase_scene::PelzoHmdModeSelection>(Inactive::Include); }
    void lateUpdate() override;
    void fit(const Camera& camera, float away);
    /// Whether the menu, turned to `pitch` degrees below the horizon, would lie on any of `buttons` as the eyes see it.
    bool meets(const List<Ref<Button>>& buttons, const Vec3& eye, float pitch, float away, float margin);
    /// The usable buttons on the world's canvases that neither the menu nor the view carries.
    List<Ref<Button>> othersButtons(const Node& view);

    float sceneScale_ = 0;      ///< as the scene made it
    std::optional<float> yaw_;  ///< where it faces, in degrees
    Ref<phase_scene::PelzoHmdModeSelection> modes_;

    VQ_EXPOSE(FootMenu)
};

/// Gives the text below it the wording `text` on the screen (3D mode), where the menu lies along the screen's lower
/// edge to be touched rather than at the feet; in the headset it keeps the scene's own.
class HandheldText : public Component {
public:
    String text;

private:
    void onEnable() override { show(); }  // before it is first drawn
    void update() override { show(); }
    void show();

    std::optional<String> scenes_;  ///< the wording that the scene gave it
    Ref<phase_scene::PelzoHmdModeSelection> modes_;

    VQ_EXPOSE(HandheldText, text)
};

/// Makes a world canvas that fills the height of the view as wide as the view: the screen's, or in the viewer as much
/// as both eyes see of it, each eye being aside. What lies on it is anchored to its edges.
class ViewWidth : public Component {
    void onEnable() override { fit(); }  // before it is first drawn
    void update() override { fit(); }
    void fit();

    VQ_EXPOSE(ViewWidth)
};

/// Keeps a rectangle on a view canvas `margin` from the canvas's sides however narrow the view is: it is given no more
/// than that width, so that a text wraps; with `shrinks` it shrinks instead about its pivot, with all it holds. It
/// never grows. On a canvas narrower than `narrowerThan` units (as an eye's is in the viewer) it also moves by
/// `narrowOffset`; without the viewer it is given no more than `narrowWidth` there (when set), so that on a narrow
/// screen it keeps clear of the buttons in the screen's corners and of the resting gaze, as it does in an eye. With
/// `narrowInViewer` an eye is given no more than `narrowWidth` either: an eye of a wide phone's viewer, wider than
/// a 16:9 screen's, would leave cards laid to stay above the resting gaze over it. With `narrowFromMiddle` the
/// narrow view's `narrowOffset` is taken from the canvas's middle, whatever the anchor, so that a rectangle keeps to
/// one side of the middle by the same amount on a 4:3 eye as on a wider one. In the viewer it moves by `viewerOffset`
/// besides, where the screen's place would leave something to choose on the resting gaze.
class ViewFit : public Component {
public:
    float margin = 24;
    bool shrinks = false;
    float narrowerThan = 0;  ///< 0: never
    Vec2 narrowOffset;
    float narrowWidth = 0;        ///< 0: as wide as the margins let it
    bool narrowInViewer = false;  ///< `narrowWidth` holds in the viewer's eyes too
    bool narrowFromMiddle = false;
    Vec2 viewerOffset;

private:
    void onEnable() override { fit(); }  // before it is first drawn
    void update() override { fit(); }
    void fit();

    std::optional<Vec2> offset_;  // as the scene data placed it
    bool narrow_ = false;
    bool viewer_ = false;

    VQ_EXPOSE(ViewFit, margin, shrinks, narrowerThan, narrowOffset, narrowWidth, narrowInViewer, narrowFromMiddle,
              viewerOffset)
};

}  // namespace vq::app::ground_animals

#pragma once

// The lesson's screens come and go by fading: callers only set a direction, and these components step the value and
// colour their object. A fade ends exactly at 0 or 1, which the voyage waits for before it leaves.
#include <optional>

#include "engine/engine.h"

namespace vq::app::m232001089 {

/// Resting, fading in or fading out; when both flags are set, fading out wins.
class FadeStep : public Component {
public:
    /// 0 hidden, 1 shown.
    float visibility = 0;

    void ToVisible() { intoVisible = true, intoInvisible = false; }
    void ToInvisible() { intoVisible = false, intoInvisible = true; }
    bool resting() const { return !intoVisible && !intoInvisible; }

    /// One step of 0.025 every 0.05 s (whole frames: the excess is dropped), about 2 s for a whole fade.
    static constexpr float stepSeconds = 0.05f, stepSize = 0.025f;

protected:
    void update() override;
    /// Colours the object for the current value; also while resting.
    virtual void apply() = 0;

    bool intoVisible = false, intoInvisible = false;
    float timer = 0;

    VQ_EXPOSE(FadeStep, visibility, ToVisible, ToInvisible)
};

/// The fade of one object's text (tinted cyan), sprite, image and line ends; its mesh and wireframe are drawn only
/// while anything shows.
class Appear : public FadeStep {
public:
    /// The colour of a fading text: cyan, red share 62/255.
    static Color textColor(float alpha) { return Color(0.2431373f, 1, 1, alpha); }
    /// Colours `node` as a fade at `alpha` does: text, sprite, image, line ends.
    static void colour(Node& node, float alpha);

protected:
    void start() override;
    void apply() override;

    VQ_EXPOSE(Appear)
};

/// The full-screen black image of a scene: every scene opens from black to clear.
class ScreenEff : public FadeStep {
protected:
    void start() override;
    void apply() override;

    VQ_EXPOSE(ScreenEff)
};

/// A whole page: the object and its descendants active on its first frame fade together.
class InterfacePageScript : public FadeStep {
public:
    List<Ref<Node>> Objs;

protected:
    void start() override;
    void apply() override;

    VQ_EXPOSE(InterfacePageScript, Objs)
};

/// A material dissolve: "_DissolveAmount" 1 fully dissolved, 0 fully shown, 2 s either way.
class DissolveSphere : public Component {
public:
    float dnum = 1;

    void ToVisible() { intoVisible = true, intoInvisible = false; }
    void ToInvisible() { intoVisible = false, intoInvisible = true; }
    bool resting() const { return !intoVisible && !intoInvisible; }

protected:
    void start() override;
    void update() override;

private:
    Shared<Material> mat;
    bool intoVisible = false, intoInvisible = false;

    VQ_EXPOSE(DissolveSphere, dnum, ToVisible, ToInvisible)
};

/// The older panel controller: its infos fade, its backgrounds dissolve and its stones show with it.
class InterfaceScript : public Component {
public:
    List<Ref<Node>> BackGrounds, Infos, Stones;
    Ref<Node> EndButton, EndButtonText;
    List<List<Ref<Node>>> Pages;
    int pagenum = 0;

    void ChangePage();
    void PageUP();
    void PageDown();
    void InterfaceAppear();
    void InterfaceDisappear();

protected:
    void start() override;

    VQ_EXPOSE(InterfaceScript, BackGrounds, Infos, Stones, EndButton, EndButtonText, Pages, pagenum, ChangePage, PageUP,
              PageDown, InterfaceAppear, InterfaceDisappear)
};

/// A frame animation on its sprite renderer, from the packaged pictures "MarsTemp" whose names hold `SpriteName`, in
/// name order, one frame every `speed` seconds. The last picture is never shown, so a loop whose last picture repeats
/// its first runs without a jump.
class GifAnim : public Component {
public:
    String SpriteName;
    List<Shared<Texture>> SP;
    float speed = 0.1f;

protected:
    void start() override;
    void update() override;

private:
    float meter = 0;
    int num = 0;

    VQ_EXPOSE(GifAnim, SpriteName, speed)
};

/// A line that pulses while the drone works, one pulse in about 1.8 s.
class DroneCheckingText : public Component {
public:
    float timer = 0;

protected:
    void update() override;

    VQ_EXPOSE(DroneCheckingText, timer)
};

/// The line between the two planets of the voyage.
class DistanceLineRender : public Component {
public:
    Ref<Node> Mars, Earth;

protected:
    void update() override;

    VQ_EXPOSE(DistanceLineRender, Mars, Earth)
};

/// The object's mesh drawn over it as lines: every triangle's three edges, pushed out just past the faces, in the
/// colour of `WireMaterial`, else black. The points are taken once, on the first drawing, so a later change of the
/// mesh is not seen. Without a mesh beside it, each drawing logs an error and draws nothing.
class StaticWireframeRenderer : public Renderer {
public:
    /// How far the points lie out from the object's middle, as a share of their own distance.
    static constexpr float Distance = 1.0001f;
    static inline const vq::Color Color = vq::Color(0, 0, 0, 1);

    /// Its first pass draws the lines.
    Shared<Material> WireMaterial;

    Bounds localBounds() override;
    void draw(DrawQueue& queue) override;

private:
    /// Builds the points once, if there is a mesh to take them from.
    void InitializeOnDemand();

    /// Three points a triangle, empty until built.
    std::optional<List<Vec3>> _renderingQueue;
    Shared<Mesh> edges;

    VQ_EXPOSE(StaticWireframeRenderer, WireMaterial)
};

/// Fades a node in or out by whichever fade it carries: a text's, a page's or the screen's first, else its dissolve.
void fadeIn(const Ref<Node>& node);
void fadeOut(const Ref<Node>& node);

}  // namespace vq::app::m232001089

#pragma once

#include "engine/render/renderer.h"

namespace vq {

/// While enabled, draws a line round the meshes and sprites on and below its node (and, with `ribbons`, its lines and
/// trails). The line follows the silhouette of them all together, and of the picture in a cut-out.
///
/// Two shaders do the same for code that works with materials: "Outline", appended to a renderer's materials (the
/// resource "Materials/Outline"), and "Outlined", a lit surface whose line "_OutlineEnabled" switches.
class Outline : public Component, private Drawable {
public:
    Color color{1, 0.85f, 0.1f, 1};
    float width = 4;            ///< Pixels of a view 720 high.
    bool throughWalls = false;  ///< Shows also where something else stands in front.
    bool erase = false;         ///< Draws no line, and hides those of others behind its silhouette.
    bool ribbons = false;       ///< Rings the lines and trails too, as flat shapes.

protected:
    void onEnable() override { startDrawing(); }
    void onDisable() override { stopDrawing(); }

    /// Opacity of a wash of the line's colour over the object itself.
    virtual float wash() const { return 0; }

private:
    void collect(DrawQueue& queue) override;

    Shared<Material> mask_, wash_, washOverBlended_, hull_, rim_;

    VQ_EXPOSE(Outline, color, width, throughWalls, erase, ribbons)
};

/// An outline whose object glows and pulses while it is enabled.
class Highlight : public Outline {
public:
    float glow = 0.35f;   ///< Opacity at the pulse's peak.
    float period = 1.2f;  ///< Seconds; 0 glows steadily.

private:
    float wash() const override;

    VQ_EXPOSE(Highlight, glow, period)
};

/// Writes into `mesh.extra` each vertex's normal averaged with those at the same place, as the outline shaders use it
/// to close the gaps at hard edges.
void smoothNormalsForOutline(Mesh& mesh);

}  // namespace vq

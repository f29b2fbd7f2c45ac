#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/text/font.h"
#include "engine/render/text/text_layout.h"

namespace vq {

/// Rich text in the scene, without a canvas, read from -z: `Label: {text3d: 수증기, size: 0.2, plate: white}`.
/// Its material's colour tints it.
class Text3D : public Renderer {
public:
    String text;
    float size = 0.25f;  ///< Height of the letters, in units.
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;  ///< Which point of the text lies on the node.
    float width = 0;                      ///< Units at which lines wrap; 0: only at line feeds.
    bool bold = true;
    Shared<Font> font;
    Color outline{0, 0, 0, 0};
    Color plate{0, 0, 0, 0};  ///< A rounded card behind it.
    bool billboard = false;   ///< Turns to face the camera.

    Bounds localBounds() override;
    void draw(DrawQueue& queue) override;
    bool drawsOnlyWhatItHolds() const override { return true; }
    /// Where its plate, or its words without one, lie on the camera's screen, in pixels from the bottom left, as a
    /// billboard turned to that camera: of what of it lies beyond the camera's near plane, as it is drawn, and of size
    /// zero where none of it does.
    Rect screenArea(const Camera& camera);
    /// Where its plate, or its words without one, lie in its drawing's own units, which `size` scales to the scene's.
    Rect drawnArea() { return area(layout()); }
    /// The same in the node's own units.
    Rect localArea();
    /// Where its words lie, without the plate's margin round them, in the node's own units.
    Rect localWordsArea();

private:
    Shared<Material> defaultMaterial() override;
    const TextLayout& layout();
    Rect area(const TextLayout& layout, bool withPlate = true) const;

    DrawList list_;
    /// What the layout was made of: it is drawn and measured at every frame, and shaping costs more than comparing.
    struct LaidOut {
        String text;
        int faces[2];
        Color color;
        TextAlign align;
        bool bold;
        float room;

        bool operator==(const LaidOut&) const = default;
    };
    std::optional<std::pair<LaidOut, TextLayout>> laidOut_;

    VQ_EXPOSE(Text3D, text, size, color, align, width, bold, font, outline, plate, billboard)
};

}  // namespace vq

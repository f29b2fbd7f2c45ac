#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace vq {

/// A component that derives from this gets `onGui` once a frame, after the frame steps.
class GuiHandler {
public:
    virtual void onGui() = 0;

protected:
    GuiHandler();
    GuiHandler(const GuiHandler&) = delete;
    virtual ~GuiHandler();
};

/// Immediate-mode controls, for `onGui`: each shows for the frame in which it is called. Rectangles are screen pixels
/// from the top left.
struct Gui {
    /// Font size 0: the usual one.
    static void label(Rect area, const String& text, float fontSize = 0, Color color = Color(1, 1, 1, 1));
    static void texture(Rect area, Shared<Texture> texture, Color color = Color(1, 1, 1, 1));
    /// True once for each click.
    static bool button(Rect area, const String& caption);
    /// The value as the pupil has left it.
    static float slider(Rect area, float value, float min, float max);
    /// The cell that was clicked, or else `selected`.
    static int selectionGrid(Rect area, int selected, const List<String>& captions, int columns);
};

}  // namespace vq

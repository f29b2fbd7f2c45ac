/*
 * Gives immediate-mode calls real, lasting nodes to show. The n-th call for a kind of control in a
 * frame gets the n-th widget of that kind, built on first need and then only moved and refilled.
 * Listeners on the widgets note clicks and drags in a flag, which the matching call reads on the
 * next run of the handlers. A frame hook runs the handlers first and then ends the frame, which
 * clears the flags and hides the widgets that no call claimed.
 */
#include "engine/ui/gui.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <utility>

#include "engine/core/frame_hook.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_parts.h"

namespace vq {

namespace {

constexpr int guiSortingOrder = 32767;
constexpr float guiFontSize = 14;
const Color guiPlain(0.16f, 0.2f, 0.28f, 0.85f);
const Color guiChosen(0.2f, 0.45f, 0.9f, 1);

std::vector<GuiHandler*>& guiHandlers() {
    // Made on first use, so it exists for whichever handler is constructed first, and never freed,
    // so a late destructor can still erase itself.
    static auto* handlers = new std::vector<GuiHandler*>;  // outlives every scene
    return *handlers;
}

/// Keeps a real control for each call, known by its kind and its turn within the frame.
class GuiScreen {
public:
    struct Widget {
        Ref<Node> node;
        // Set by the control's listener, and lasts until the end of the handler run that can read
        // it.
        bool touched = false;
    };

    template <class Kind, class Build>
    Widget& next(Rect area, Build build) {
        if (!root_) createRoot();
        Pool& pool = pools_[typeid(Kind)];
        Widget& widget = pool.widgets[pool.used++];
        if (!widget.node) {
            widget.node = Node::create("Gui", root_);
            UiRect::of(*widget.node).setAnchor(Anchor::at(Align::TopLeft));
            build(widget);
        }
        widget.node->show();
        // One counter serves all kinds, so siblings stand in the order of the calls.
        widget.node->setSiblingIndex(shown_++);
        UiRect& rect = UiRect::of(*widget.node);
        if (rect.size() != Vec2(area.width, area.height)) rect.setSize(Vec2(area.width, area.height));
        // The offset from the top left anchor grows upwards, so a y of 10 pixels down becomes -10.
        if (rect.anchoredPosition() != Vec2(area.x, -area.y)) rect.setAnchoredPosition(Vec2(area.x, -area.y));
        return widget;
    }

    void endFrame() {
        shown_ = 0;
        for (auto& [kind, pool] : pools_) {
            for (auto& [turn, widget] : pool.widgets) {
                widget.touched = false;
                // With three buttons in the last frame and two in this one, turn 2 is not below
                // the 2 used, so the third is hidden. Its node is kept for later frames.
                if (turn >= pool.used && widget.node) widget.node->hide();
            }
            pool.used = 0;
        }
    }

private:
    struct Pool {
        // A std::map does not move its elements as it grows, so the references that the listeners
        // captured stay valid.
        std::map<int, Widget> widgets;  // listeners point into it
        int used = 0;
    };

    void createRoot() {
        root_ = Node::create("Immediate GUI");
        root_->add<Canvas>()->sortingOrder = guiSortingOrder;
    }

    Ref<Node> root_;
    std::map<std::type_index, Pool> pools_;
    int shown_ = 0;
} guiScreen;

const FrameHook guiHook(Stage::Animation, [] {
    // Goes by index and reads the size afresh, because `onGui` may create a handler and so make
    // the vector reallocate.
    for (size_t i = 0; i < guiHandlers().size(); ++i) {
        GuiHandler* handler = guiHandlers()[i];
        auto* component = dynamic_cast<Component*>(handler);
        if (Ref<Component>(component) && component->isLive()) guarded(component, [&] { handler->onGui(); });
    }
    guiScreen.endFrame();
});

bool guiButton(Rect area, const String& caption, Color color) {
    GuiScreen::Widget& widget = guiScreen.next<Button>(area, [](GuiScreen::Widget& made) {
        made.node->add<Image>()->radius = 4;
        const Ref<Button> button = made.node->add<Button>();
        button->onClick.add({&*button, [&made] { made.touched = true; }});
        const Ref<Text> label = addUiPart<Text>(*made.node, "Label");
        label->color = Color(1, 1, 1, 1);
        label->setFontSize(guiFontSize);
    });
    widget.node->get<Image>()->color = color;
    // Relies on the label being the first child that the build step adds.
    widget.node->child(0)->get<Text>()->setText(caption);
    return widget.touched;
}

}  // namespace

GuiHandler::GuiHandler() { guiHandlers().push_back(this); }
GuiHandler::~GuiHandler() { std::erase(guiHandlers(), this); }

void Gui::label(Rect area, const String& text, float fontSize, Color color) {
    const auto build = [](GuiScreen::Widget& made) { made.node->add<Text>()->raycastTarget = false; };
    const Ref<Text> view = guiScreen.next<Text>(area, build).node->get<Text>();
    view->setAlign(Align::TopLeft);
    view->setFontSize(fontSize > 0 ? fontSize : guiFontSize);
    view->setText(text);
    view->color = color;
}

void Gui::texture(Rect area, Shared<Texture> texture, Color color) {
    const auto build = [](GuiScreen::Widget& made) { made.node->add<RawImage>()->raycastTarget = false; };
    const Ref<RawImage> view = guiScreen.next<RawImage>(area, build).node->get<RawImage>();
    view->texture = texture;
    view->color = color;
}

bool Gui::button(Rect area, const String& caption) { return guiButton(area, caption, guiPlain); }

float Gui::slider(Rect area, float value, float min, float max) {
    GuiScreen::Widget& widget = guiScreen.next<Slider>(area, [](GuiScreen::Widget& made) {
        made.node->add<Image>()->color = guiPlain;
        const Ref<Image> fill = addUiPart<Image>(*made.node, "Fill");
        fill->color = guiChosen;
        const Ref<Slider> slider = made.node->add<Slider>();
        slider->fillRect = &fill->uiRect();
        slider->onValueChanged.add({&*slider, [&made](float) { made.touched = true; }});
    });
    const Ref<Slider> slider = widget.node->get<Slider>();
    // After a drag the control's position wins over the caller's value. Otherwise the caller's
    // value moves the control: 15 between 10 and 20 is set as 0.5. An empty range is set as 0 to
    // avoid dividing by zero.
    if (widget.touched) return min + (max - min) * slider->value();
    slider->setValueSilently(max == min ? 0 : (value - min) / (max - min));
    return value;
}

int Gui::selectionGrid(Rect area, int selected, const List<String>& captions, int columns) {
    constexpr float gap = 4;
    const int count = int(captions.size());
    if (count == 0 || columns <= 0) return selected;
    // The step from cell to cell includes the gap, and adding one gap first makes the last cell
    // end at the edge: 196 wide with 2 columns steps by 100, with cells of 96 at 0 and 100.
    const float width = (area.width + gap) / float(columns);
    // The rows are rounded up: 5 captions in 2 columns take 3.
    const float height = (area.height + gap) / float((count + columns - 1) / columns);
    int result = selected;
    for (int i = 0; i < count; ++i) {
        const Rect cell(area.x + width * float(i % columns), area.y + height * float(i / columns), width - gap,
                        height - gap);
        // The loop goes on after a click, since a cell that is not called would be hidden for the
        // frame.
        if (guiButton(cell, captions[i], i == selected ? guiChosen : guiPlain)) result = i;
    }
    return result;
}

}  // namespace vq

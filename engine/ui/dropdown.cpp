/*
 * Builds the list of options anew at each opening and destroys it on closing, so list_ alone tells
 * whether it is open. The list is a canvas of its own on the root canvas, holding a backdrop that
 * closes it and a masked panel that scrolls the rows. A tap on a row goes through set, which
 * clamps the index, updates the caption and notifies.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_parts.h"

namespace vq {

namespace {

constexpr int listSortingOrder = 30000;
constexpr float backdropSize = 20000;  // canvas units: beyond any screen

}  // namespace

String Dropdown::chosenText() const { return value_ < int(options.size()) ? options[value_] : String(); }

void Dropdown::set(int index, bool notify) {
    // Without options there is no upper limit, so an index set before the options are filled in is
    // kept. chosenText gives an empty string until then.
    if (!options.empty()) index = std::min(index, int(options.size()) - 1);
    index = std::max(index, 0);
    if (index == value_) return;
    value_ = index;
    if (captionText) captionText->setText(chosenText());
    if (notify) onValueChanged.raise(index);
}

void Dropdown::lateUpdate() {
    Selectable::lateUpdate();
    // The options and captionText are public and can change without a call to set, so the caption
    // is refreshed here too.
    if (captionText) captionText->setText(chosenText());
}

void Dropdown::onDisable() {
    Selectable::onDisable();
    close();
}

void Dropdown::onPointerClick(PointerEvent& event) {
    if (accepts(event)) open();
}

void Dropdown::open() {
    const Ref<Canvas> canvas = Canvas::of(node());
    if (isOpen() || options.empty() || !canvas) return;

    // The list hangs on the canvas, clear of any mask above the dropdown.
    Node& root = canvas->root().node();
    const Ref<Canvas> layer = addUiPart<Canvas>(root, "Dropdown List");
    layer->overrideSorting = true;
    layer->sortingOrder = listSortingOrder;
    list_ = &layer->node();

    const Ref<Image> backdrop = addUiPart<Image>(*list_, "Backdrop");
    backdrop->color = Color(0, 0, 0, 0);
    // Invisible, but it takes the taps that miss the panel, and its button closes the list.
    backdrop->uiRect().setSizeDelta(Vec2(backdropSize, backdropSize));
    backdrop->node().add<Button>()->onClick.add({this, [this] { close(); }});

    const std::array<Vec3, 4> corners = uiRect().worldCorners();
    const Vec3 low = root.toLocalPoint(corners[0]);
    const Vec3 high = root.toLocalPoint(corners[2]);
    const Rect screen = UiRect::of(root).rect();
    const float rowHeight = high.y - low.y;
    const float fullHeight = rowHeight * float(options.size());
    const float roomBelow = low.y - screen.y;
    const float roomAbove = screen.y + screen.height - high.y;
    // Below is preferred unless the list fits worse there than above. With ten rows of 40, 300
    // below and 200 above, it opens below at height 300 and scrolls; with 500 above, it opens
    // upwards at its full 400.
    const bool below = roomBelow >= std::min(fullHeight, roomAbove);
    const float height = std::min(fullHeight, std::max(below ? roomBelow : roomAbove, rowHeight));

    const Ref<Image> panel = addUiPart<Image>(*list_, "Panel");
    panel->color = listColor;
    panel->shadow = rowHeight / 4;
    panel->uiRect().setAnchor(Anchor::at(Align::BottomLeft));
    panel->uiRect().setSize(Vec2(high.x - low.x, height));
    panel->uiRect().setAnchoredPosition(Vec2(low.x - screen.x, (below ? low.y - height : high.y) - screen.y));
    panel->node().add<Mask>();

    const Ref<Node> rows = Node::create("Rows", &panel->node());
    UiRect::of(*rows).setAnchor(Anchor::at(Align::Top));
    UiRect::of(*rows).setSize(Vec2(high.x - low.x, fullHeight));
    panel->node().add<ScrollView>()->content = &UiRect::of(*rows);
    for (int index = 0; index < int(options.size()); ++index) addRow(*rows, index, rowHeight);
}

void Dropdown::addRow(Node& rows, int index, float height) {
    const Ref<Image> row = addUiPart<Image>(rows, "Option");
    row->color = index == value_ ? chosenColor : listColor;
    row->uiRect().setAnchor(Anchor::at(Align::Top));
    row->uiRect().setSize(Vec2(UiRect::of(rows).width(), height));
    row->uiRect().setAnchoredPosition(Vec2(0, -height * float(index)));
    row->node().add<Button>()->onClick.add({this, [this, index] {
                                                // Closed before the value changes, so listeners of
                                                // onValueChanged find the list shut and may open it
                                                // again.
                                                close();
                                                setValue(index);
                                            }});
    const Ref<Text> label = addUiPart<Text>(row->node(), "Label");
    label->setText(options[index]);
    label->setBestFit(true);
    if (captionText) label->setFontSize(captionText->fontSize());
}

void Dropdown::close() {
    // list_ is emptied first, so a close that comes while the list is being hidden finds nothing
    // to do.
    if (const Ref<Node> list = std::exchange(list_, {})) {
        list->hide();
        list->destroy();
    }
}

}  // namespace vq

/*
 * Builds two kinds of stage bar when their components wake and restyles them as the current number
 * changes. CreateStageMenu lays the elements out from left to right by a running x and keeps their
 * plates, labels and buttons in lists where index i stands for number i + 1. After that only
 * ChangeStageMenu touches the look: it walks those lists and hands each pair to the shared style
 * helper. A click goes through clicked, which restyles the bar first and then raises the class's
 * static event, so a direct call of ChangeStageMenu raises nothing.
 */
#include "frameworks/stage_menu/stage_menu.h"

namespace vq::app::stage_menu {
namespace {

/// Puts an element of the bar at `x` from the bar's left edge, vertically centred.
void placeOnBar(Node& element, float x, Vec2 size) {
    // Both anchors are one point, the middle of the left edge, so sizeDelta is the element's real
    // size, and the left pivot makes `x` its left edge.
    UiRect& rect = UiRect::of(element);
    rect.setAnchorMin(Vec2(0, 0.5f));
    rect.setAnchorMax(Vec2(0, 0.5f));
    rect.setPivot(Vec2(0, 0.5f));
    rect.setAnchoredPosition(Vec2(x, 0));
    rect.setSizeDelta(size);
}

// A missing sprite counts as zero by zero, so an absent introduction or connector takes no room on
// the bar.
Vec2 sizeOf(const Shared<Texture>& sprite) { return sprite ? sprite->rect().size() : Vec2(); }

/// The item of a stage or step: a plate, and a button without a tint when the bar is clickable.
Ref<Node> makeItem(Node& bar, const String& name, bool clickable) {
    const Ref<Node> item = Node::create(name, &bar);
    item->add<Image>();
    if (clickable) item->add<Button>()->transition = Transition::None;
    return item;
}

/// A label that fills its item.
Ref<Text> makeLabel(Node& item, const String& text, const Shared<Font>& font, float size) {
    const Ref<Text> label = Node::create("Text", &item)->add<Text>();
    label->setText(text);
    if (font) label->setFont(font);
    label->setFontSize(size);
    label->setAlign(Align::Center);
    label->setWrap(false);
    // The label covers its whole item, so it is kept out of hit testing and the plate below
    // receives the pointer.
    label->raycastTarget = false;
    return label;
}

// Opposite corner anchors with a zero size delta make the label follow its item, so this may run
// before the item has its final size.
void fillItem(Text& label) {
    UiRect& rect = UiRect::of(label.node());
    rect.setAnchorMin(Vec2(0, 0));
    rect.setAnchorMax(Vec2(1, 1));
    rect.setSizeDelta(Vec2());
}

void style(Image& plate, Text& label, const Shared<Texture>& sprite, Color color) {
    plate.setSprite(sprite);
    label.color = color;
}

}  // namespace

Event<int>& StageMenu::OnStageChanged() {
    // Made on the first call and shared by all menus of this class; the raised number does not
    // tell which menu was clicked.
    static Event<int> event;
    return event;
}

void StageMenu::wake() { CreateStageMenu(); }

// Only appends to the bar and the lists, so it expects them to hold no stages yet.
void StageMenu::CreateStageMenu() {
    float x = marginX;
    if (isCreateIntroduce) {
        const Ref<Node> introduce = Node::create("StageMenuIntroduce", &node());
        introduce->add<Image>()->setSprite(spriteIntroduce);
        placeOnBar(*introduce, x, sizeOf(spriteIntroduce));
        x += sizeOf(spriteIntroduce).x;
    }
    // Named activities win over `numberedStages`; with neither, the bar has no stages.
    const bool numbered = textActivity.empty() && numberedStages > 0;
    List<String> labels = textActivity;
    for (int n = 1; numbered && n <= numberedStages; ++n) labels.add(textPrefix + toText(n) + textPostfix);
    const float height = sizeOf(numbered ? spriteStageUnselected : spriteStageSelected).y;
    for (int i = 0; i < labels.size(); ++i) {
        const Ref<Node> item = makeItem(node(), formatText("StageMenu{0}", i + 1), isButtonNeed);
        const Ref<Image> plate = item->get<Image>();
        plate->setSprite(spriteStageUnselected);
        if (isButtonNeed) {
            const Ref<Button> button = item->get<Button>();
            listStageButton.add(button);
            // The number is copied into the handler, because `i` moves on before any click comes.
            button->onClick.add({this, [this, stage = i + 1] { clicked(stage); }});
        }
        const Ref<Text> label = makeLabel(*item, labels[i], stageTextFont, float(fontSize));
        fillItem(*label);
        // The width is measured after font and size are set. It is cut to a whole number before
        // the spacing is added: 61.7 with a spacing of 50 gives 111.
        const float width =
            numbered ? sizeOf(spriteStageUnselected).x : float(int(label->preferredWidth()) + menuTextSpacing);
        placeOnBar(*item, x, Vec2(width, height));
        listStageImage.add(plate);
        listStageText.add(label);
        if (i + 1 < labels.size()) {
            const Ref<Node> connector = Node::create("Connector", &node());
            connector->add<Image>()->setSprite(spriteConnector);
            placeOnBar(*connector, x + width, sizeOf(spriteConnector));
            x += width + sizeOf(spriteConnector).x;
        } else {
            x += width;
        }
    }
    // Lights none, and gives each plate its `sliced` flag and each label its colour, which the
    // loop above leaves unset.
    ChangeStageMenu(0);
}

void StageMenu::ChangeStageMenu(int StageNum) {
    const bool numbered = textActivity.empty() && numberedStages > 0;
    for (int i = 0; i < listStageImage.size(); ++i) {
        ChangeStageMenu(listStageImage[i], listStageText[i], StageNum == i + 1);
        // With named activities the current stage stays clickable and is raised again. The button
        // list is empty when the bar is not clickable, hence the bound.
        if (numbered && i < listStageButton.size()) listStageButton[i]->interactable = StageNum != i + 1;
    }
}

void StageMenu::ChangeStageMenu(Ref<Image> StageImage, Ref<Text> StageText, bool Selected) {
    // Named plates are stretched to their label's width and need slicing; numbered ones keep their
    // sprite's size.
    StageImage->sliced = !(textActivity.empty() && numberedStages > 0);
    style(*StageImage, *StageText, Selected ? spriteStageSelected : spriteStageUnselected,
          Selected ? stageTextColorSelected : stageTextColorUnselected);
}

void StageMenu::clicked(int stage) {
    ChangeStageMenu(stage);
    OnStageChanged().raise(stage);
}

Event<int>& DetailStageMenu::OnStageChanged() {
    static Event<int> event;
    return event;
}

void DetailStageMenu::wake() { CreateStageMenu(); }

// Steps stand at a fixed pitch. With the default fields, a caption and a plate 48 wide, they start
// at 240 + 130 + 15 = 385, then 443 and 501.
void DetailStageMenu::CreateStageMenu() {
    float x = marginX;
    const Vec2 plateSize = sizeOf(spriteStageUnselected);
    if (isCreateCurrentText) {
        currentStageText = makeLabel(node(), "", stageTextFont, 24);
        currentStageText->node().setName("CurrentStageText");
        placeOnBar(currentStageText->node(), x, Vec2(currentTextWidth, plateSize.y));
        x += currentTextWidth + 15;
    }
    for (int i = 0; i < stageCount; ++i) {
        const Ref<Node> item = makeItem(node(), formatText("DetailStage{0}", i + 1), isButtonNeed);
        const Ref<Image> plate = item->get<Image>();
        plate->setSprite(spriteStageUnselected);
        placeOnBar(*item, x, plateSize);
        listStageImage.add(plate);
        if (isButtonNeed) {
            const Ref<Button> button = item->get<Button>();
            listStageButton.add(button);
            button->onClick.add({this, [this, step = i + 1] { clicked(step); }});
        }
        const Ref<Text> label = makeLabel(*item, toText(i + 1), stageTextFont, 24);
        fillItem(*label);
        listStageText.add(label);
        x += plateSize.x + 10;
    }
    // Step 0 is out of range, so the bar stays hidden until a step is shown.
    ChangeStageMenu(0, "");
}

void DetailStageMenu::ChangeStageMenu(int stageNum, const String& optionalText) {
    const bool inRange = stageNum >= 1 && stageNum <= stageCount;
    if (currentStageText) {
        currentStageText->node().setActive(inRange);
        if (inRange) currentStageText->setText(optionalText);
    }
    for (int i = 0; i < listStageImage.size(); ++i) {
        listStageImage[i]->node().setActive(inRange);
        // Lighting is cumulative: for step 2 of 3, the first two are lit and the third is not.
        if (inRange) ChangeStageMenu(listStageImage[i], listStageText[i], i + 1 <= stageNum);
    }
    if (!inRange) return;
    for (int i = 0; i < listStageButton.size(); ++i) listStageButton[i]->interactable = i + 1 != stageNum;
}

void DetailStageMenu::ChangeStageMenu(Ref<Image> StageImage, Ref<Text> StageText, bool Selected) {
    StageImage->sliced = false;
    style(*StageImage, *StageText, Selected ? spriteStageSelected : spriteStageUnselected,
          Selected ? stageTextColorSelected : stageTextColorUnselected);
}

void DetailStageMenu::clicked(int step) {
    // The caption is emptied before the event, so a listener can set a new one through
    // ChangeStageMenu without losing it.
    ChangeStageMenu(step, "");
    OnStageChanged().raise(step);
}

}  // namespace vq::app::stage_menu

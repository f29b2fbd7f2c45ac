/*
 * Turns slider values into snapped positions, readout numbers, graph fills and check marks. A
 * readout's OnClick fills its graph while a flag is set, and clears the flag once the value
 * reaches 0.98. The check list looks at the flag of its Check_b in every frame and takes a cleared
 * one to mean that the current scene's item is finished, so the flag must be set again before a
 * new item begins.
 */
#include "frameworks/marker_kit/numbers/sliders.h"

namespace vq::app::marker_kit {

void SliderController_O::Init() {
    // The exchange lets a repeated Init pass without adding the handler twice, which would raise
    // OnEvent twice for one release.
    if (!std::exchange(init, true))
        node().get<Slider>()->onRelease.add({this, &SliderController_O::OnSliderDragFinished});
}

void SliderController_O::OnSliderDragFinished() {
    const float value = node().get<Slider>()->value();
    for (int index = 0; index + 1 < Thresholds.size(); ++index) {
        const float low = Thresholds[index], high = Thresholds[index + 1];
        // A value outside the thresholds fits no pair, so the slider stays where it was let go and
        // no event is sent.
        if (value < low || value > high) continue;
        const int nearest = value <= low + (high - low) / 2 ? index : index + 1;
        SetSliderThreshold(nearest);
        return OnEvent(nearest);
    }
}

void SliderReadout::showNumber(Text& label, float value, const List<float>& thresholds, int scene) {
    const List<const List<float>*> tables = {&m_texts0, &m_texts1, &m_texts2, &m_texts3,
                                             &m_texts4, &m_texts5, &m_texts6};
    if (!tables.hasIndex(scene)) return;
    const List<float>& table = *tables[scene];
    for (int index = 0; index + 1 < thresholds.size(); ++index) {
        // With thresholds 0.2, 0.4 and 0.6, a value of 0.3 passes over index 0 and takes the
        // number at index 1.
        if (value > thresholds[index]) continue;
        m_tempIndex = index - 1;
        if (index == 0 ? value == thresholds[0] : value <= thresholds[index - 1]) continue;
        if (checkIndex(table, index, *this)) label.setText(formatText("{0:00.00}", table[index]));
        return;
    }
}

void GetSliderValue_G::OnClick() {
    m_tempValue = m_sourceSlider->value();
    if (m_graphFillBool) {
        const float fill = graphFillFor(m_tempValue, m_graph_tick);
        m_graphFill->setFillAmount(fill);
        for (int index = 0; index + 1 < m_graphFillGroup.size(); ++index) m_graphFillGroup[index]->setFillAmount(fill);
        // The fill above is still drawn for the value that clears the flag; after that the graph
        // holds until graphFillStateChange sets it again.
        m_graphFillBool = m_tempValue < fullValue;
    }
    showNumber(*m_targetTextLabel, m_tempValue, m_Scene0TempValue, m_index_Scenes);
}

void Check_b::OnClick() {
    tempValue = srcSlider->value();
    if (b_graphFill) {
        const float fill = graphFillFor(tempValue, graphTick);
        graphFill->setFillAmount(fill);
        // Scene 1 fills entry 0 and scene 6 entry 5; the opening scene 0 has no entry here.
        if (idxScene >= 1 && idxScene <= 6 && checkIndex(graphGroup, idxScene - 1, *this))
            graphGroup[idxScene - 1]->setFillAmount(fill);
        b_graphFill = tempValue < fullValue;
    }
    showNumber(*textLabel, tempValue, tempValue_Scene, idxScene);
}

void SliderCheck_b::switchEntry(const Nodes& list, int index, bool active) const {
    if (checkIndex(list, index, *this)) setActiveIfSet(list[index], active);
}

void SliderCheck_b::setPopupTappable(bool tappable) {
    if (!checkIndex(spritePopup, 0, *this)) return;
    if (const auto collider = spritePopup[0]->get<Collider2D>()) collider->setEnabled(tappable);
}

void SliderCheck_b::update() {
    if (check->idxScene == 0) followOpening();
    if (check->idxScene >= 1 && check->idxScene <= 6) followItem(check->idxScene - 1);
}

void SliderCheck_b::followOpening() {
    if (isShown(checkSprite, 0)) return;
    if (!check->b_graphFill) {
        switchEntry(checkOutLine, 0);
        switchEntry(checkOn, 2);
        switchEntry(spritePopup, 0);
        setPopupTappable(true);
    }
    // The flag stays cleared after the opening, so the block above shows the outline again in
    // every frame; this hides it once the button is there.
    if (rightButton->active()) switchEntry(checkOutLine, 0, false);
}

void SliderCheck_b::followItem(int item) {
    if (!check->b_graphFill) switchEntry(checkFillAmount, item);
    // Item 4 belongs to group 1, which holds items 3, 4 and 5.
    const int group = item / 3;
    const List<int> items = {3 * group, 3 * group + 1, 3 * group + 2};
    // The group's checkComplete entry is shown below and stops the block from running again in
    // later frames.
    if (isShown(checkComplete, group) || !items.all([this](int each) { return isShown(checkFillAmount, each); }))
        return;

    for (int each : items) {
        if (checkIndex(spriteGroup, each, *this)) spriteGroup[each]->setFillAmount(1);
    }
    for (const Nodes* list : {&narration, &text, &spriteMask, &checkComplete}) switchEntry(*list, group);
    // Outline 0 and checkOn 2 belong to the opening, so the groups start one further on.
    switchEntry(checkOutLine, group + 1);
    switchEntry(checkOn, group + 3);
}

void SliderCheck_b::OnClick() {
    if (check->idxScene < 1 || check->idxScene > 6) return;
    const int own = check->idxScene - 1;
    const int first = own / 3 * 3;
    // Checking the last of the three indices covers the two before it, so the loop can read
    // fillAmount directly.
    if (!checkIndex(spriteGroup, first + 2, *this)) return;
    if (isShown(checkFillAmount, own)) spriteGroup[own]->setFillAmount(1);
    for (int item = first; item < first + 3; ++item) {
        // The current item is left out because followItem marks it by the flag; the others are
        // judged by how full their graph is.
        if (item != own && spriteGroup[item]->fillAmount() >= 0.98f) switchEntry(checkFillAmount, item);
        if (isShown(checkFillAmount, item)) switchEntry(spriteObject, item);
    }
}

void SliderCheck_b::OnCheckSpriteGraph() {
    // Hiding this sprite below makes a second call do nothing, and lets followOpening run again.
    if (!isShown(checkSprite, 0)) return;
    switchEntry(checkSprite, 0, false);
    switchEntry(narration, 2);
    switchEntry(checkOutLine, 0, false);
    switchEntry(text, 2);
    rightButton->show();
    switchEntry(text, 3, false);
}

}  // namespace vq::app::marker_kit

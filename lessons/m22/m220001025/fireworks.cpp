/*
 * Turns the two lists' scroll heights into rows of a programme, and the rows into timed launches.
 * A row keeps its choice only as the marks it shows: adding a row sets them from the lists'
 * current items, and play reads them back to pick a fire and a delay for the launch group of the
 * same index. Switching a group on starts its count, so fire and delay must be set before that.
 * The per-frame updates then show the launch and, after the whole show, the play button.
 */
#include "lessons/m22/m220001025/fireworks.h"

namespace vq::app::m220001025 {

namespace {

int firstShown(const Nodes& nodes) {
    for (int i = 0; i < nodes.size(); ++i) {
        if (nodes[i] && nodes[i]->active()) return i;
    }
    return -1;
}

/// Shows the one mark at the index, or the nearest one when the index lies past an end of the list.
void showOnly(const Nodes& marks, int index) {
    // With no marks the clamp's upper bound would be -1, below its lower one, which std::clamp
    // does not allow.
    if (marks.empty()) return;
    setAllActive(marks, false);
    setActiveIfSet(marks[std::clamp(index, 0, marks.size() - 1)], true);
}

}  // namespace

void FireworksGroup_m220001025::update() {
    if (!m_bActive) return;
    m_fDeltaTime += Time::delta();
    // The launch comes on the first frame past the delay, once per switching on, since the flag
    // drops here and onEnable raises it again.
    if (m_fDeltaTime <= m_fTimer) return;
    m_fDeltaTime = 0;
    m_bActive = false;
    if (!node().children().empty()) node().children()[0]->show();
}

void BtnPlayTimer_m220001025::update() {
    if (!m_bActive) return;
    m_fDeltaTime += Time::delta();
    if (m_fDeltaTime <= m_fTime) return;
    m_bActive = false;
    setActiveIfSet(m_objPlay, true);
}

int SelectFireworks_m220001025::currentIndex(const Ref<Node>& scrollView) const {
    if (!scrollView || m_fScrollValue == 0) return -1;
    const float y = scrollView->localPosition().y;
    // The cast drops the fraction, so the half step makes items change midway between two places.
    // With a step of 78, y = 0 gives 117 / 78 = 1.5, item 1, and y = -78 gives 0.5, item 0.
    return static_cast<int>((y + (m_fScrollValue * 0.5f + 78)) / m_fScrollValue);
}

void SelectFireworks_m220001025::sendClick(const Nodes& items, int index) {
    if (items.hasIndex(index) && items[index]) items[index]->send("OnClick");
}

bool SelectFireworks_m220001025::followList(const Ref<Node>& scrollView, const Nodes& items, int32_t& selected) {
    const int index = currentIndex(scrollView);
    if (!items.hasIndex(index)) return false;
    // The item is remembered, so the sound plays once per change and not on every frame the list
    // rests there.
    if (index != selected) {
        selected = index;
        if (items[index]) {
            if (const Ref<AudioSource> sound = items[index]->get<AudioSource>()) sound->play();
        }
    }
    return true;
}

void SelectFireworks_m220001025::update() {
    if (!followList(m_objLeftScrollView, m_objLeft, m_iSelectLeft)) return;
    followList(m_objRightScrollView, m_objRight, m_iSelectRight);
}

void SelectFireworks_m220001025::placeRow(Node& row, int position) {
    // Rows hang down from the template's own place: position 0 covers it, position 2 lies 148
    // lower.
    row.setLocalPosition(m_objAddTemplate->localPosition() + Vec3(0, -rowSpacing * position, 0));
}

void SelectFireworks_m220001025::AddSelect() {
    const int left = currentIndex(m_objLeftScrollView);
    const int right = currentIndex(m_objRightScrollView);
    if (!m_objAddTemplate) return;
    const Ref<Node> copy = m_objAddTemplate->clone(m_objAddTemplate->parent());
    if (!copy) return;
    copy->setLocalScale(m_objAddTemplate->localScale());
    copy->setLocalRotation(m_objAddTemplate->localRotation());
    const Ref<AddTemplate_m220001025> row = copy->get<AddTemplate_m220001025>();
    if (row) {
        showOnly(row->m_objLeftList, left);
        showOnly(row->m_objRightList, right);
    }
    if (m_objArray.size() >= maxRows) {
        copy->destroy();
        return;
    }
    placeRow(*copy, m_objArray.size());
    m_objArray.add(row);
    copy->show();
}

void SelectFireworks_m220001025::DeleteSelect(Ref<Node> objSelect) {
    if (!objSelect) return;
    const Ref<AddTemplate_m220001025> row = objSelect->get<AddTemplate_m220001025>();
    for (int i = 0; i < m_objArray.size(); ++i) {
        if (m_objArray[i] == row) {
            m_objArray.removeAt(i);
            break;
        }
    }
    // A row's index is both its place and its launch group, so the rows after the gap move up by
    // one.
    for (int i = 0; i < m_objArray.size(); ++i) {
        if (m_objArray[i]) placeRow(m_objArray[i]->node(), i);
    }
    objSelect->destroy();
}

void SelectFireworks_m220001025::NextScene() {
    float longest = 0;
    for (int i = 0; i < m_objFireworks.size(); ++i) {
        const Ref<FireworksGroup_m220001025> group = m_objFireworks[i];
        if (!group) continue;
        setAllActive(group->m_objFire, false);
        if (!m_objArray.hasIndex(i) || !m_objArray[i]) continue;
        const Ref<AddTemplate_m220001025> row = m_objArray[i];
        const int kind = std::max(firstShown(row->m_objLeftList), 0);
        if (row->m_iLeftSelectNum.hasIndex(kind)) {
            const int fire = row->m_iLeftSelectNum[kind];
            if (group->m_objFire.hasIndex(fire)) setActiveIfSet(group->m_objFire[fire], true);
        }
        switch (firstShown(row->m_objRightList)) {
            case 0: group->m_fTimer = 1; break;
            case 1: group->m_fTimer = 3; break;
            case 2: group->m_fTimer = 5; break;
            default: break;
        }
        Node& node = group->node();
        if (!node.children().empty()) node.children()[0]->hide();
        // A group still shown from the last play starts counting again only when switched on anew.
        node.hide();
        node.show();
        longest = std::max(longest, group->m_fTimer);
    }
    // One second past the longest delay: rows of 1 and 5 seconds give 6. This sets the length
    // only; EnableTimer starts the count.
    if (m_srcBtnPlayTimer) m_srcBtnPlayTimer->m_fTime = longest + 1;
}

}  // namespace vq::app::m220001025

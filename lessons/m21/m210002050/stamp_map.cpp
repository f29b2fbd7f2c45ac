/*
 * Keeps the stamps of a six-region map and runs the festival activities behind them. SetStamp and
 * SetStamp_Item switch a stamp's nodes and call StampCheck or MapType1_Check, which recount from
 * those nodes, refill the gauges and start the delayed completion routines. Each check stores one
 * flag and reads the other's, so whichever kind of stamp is finished last starts the final
 * routine. Activities run beside this: a row of the rule table names the events to fire, and the
 * festival stamps already on decide between the first-time and the replay event.
 */
#include "lessons/m21/m210002050/stamp_map.h"

namespace vq::app::m210002050 {

namespace {

using Mgr = Mgr_m210002050;
using Lists = Event<> Mgr::*;

struct FestivalRule {
    List<int> tested;  ///< stamps that make a visit a replay; empty: never
    int touchesToEnd;
    Lists open, replayOpen, end, replayEnd;
};

// The enum's value is the row number, so rows must keep the order of Festival: F7 has value 8,
// after F5_1 and F5_2, and takes the ninth row. FestivalCount is no valid argument. The table is
// built once, so the returned reference stays good.
const FestivalRule& rule(Mgr::Festival festival) {
    static const FestivalRule rules[Mgr::FestivalCount] = {
        {{0, 1},
         5,
         &Mgr::m_eventActive_1,
         &Mgr::m_eventReplayActive_1,
         &Mgr::m_eventFestivalEnd_1,
         &Mgr::m_eventReplayFestivalEnd_1},
        {{3},
         5,
         &Mgr::m_eventActive_2,
         &Mgr::m_eventReplayActive_2,
         &Mgr::m_eventFestivalEnd_2,
         &Mgr::m_eventReplayFestivalEnd_2},
        {{5},
         3,
         &Mgr::m_eventActive_3,
         &Mgr::m_eventReplayActive_3,
         &Mgr::m_eventFestivalEnd_3,
         &Mgr::m_eventReplayFestivalEnd_3},
        {{10},
         5,
         &Mgr::m_eventActive_4,
         &Mgr::m_eventReplayActive_4,
         &Mgr::m_eventFestivalEnd_4,
         &Mgr::m_eventReplayFestivalEnd_4},
        {{}, 1, &Mgr::m_eventActive_5, &Mgr::m_eventActive_5, &Mgr::m_eventFestivalEnd_5, &Mgr::m_eventFestivalEnd_5},
        {{16},
         1,
         &Mgr::m_eventActive_5_1,
         &Mgr::m_eventReplayActive_5_1,
         &Mgr::m_eventFestivalEnd_5_1,
         &Mgr::m_eventReplayFestivalEnd_5_1},
        {{17},
         1,
         &Mgr::m_eventActive_5_2,
         &Mgr::m_eventReplayActive_5_2,
         &Mgr::m_eventFestivalEnd_5_2,
         &Mgr::m_eventReplayFestivalEnd_5_2},
        {{18},
         1,
         &Mgr::m_eventActive_6,
         &Mgr::m_eventReplayActive_6,
         &Mgr::m_eventFestivalEnd_6,
         &Mgr::m_eventReplayFestivalEnd_6},
        {{2},
         2,
         &Mgr::m_eventActive_7,
         &Mgr::m_eventReplayActive_7,
         &Mgr::m_eventFestivalEnd_7,
         &Mgr::m_eventReplayFestivalEnd_7},
        {{9},
         1,
         &Mgr::m_eventActive_8,
         &Mgr::m_eventReplayActive_8,
         &Mgr::m_eventFestivalEnd_8,
         &Mgr::m_eventReplayFestivalEnd_8},
        {{16},
         1,
         &Mgr::m_eventActive_9,
         &Mgr::m_eventReplayActive_9,
         &Mgr::m_eventFestivalEnd_9,
         &Mgr::m_eventReplayFestivalEnd_9},
        {{15},
         3,
         &Mgr::m_eventActive_10,
         &Mgr::m_eventReplayActive_10,
         &Mgr::m_eventFestivalEnd_10,
         &Mgr::m_eventReplayFestivalEnd_10},
        {{8},
         1,
         &Mgr::m_eventActive_11,
         &Mgr::m_eventReplayActive_11,
         &Mgr::m_eventFestivalEnd_11,
         &Mgr::m_eventReplayFestivalEnd_11},
    };
    return rules[festival];
}

/// Which festival an index of `SetActiveFestival` opens, if any.
std::optional<Mgr::Festival> festivalAt(int index) {
    // These indices are neither stamp numbers nor enum values: 1 opens F7, whose stamp is 2. For
    // the gaps, such as 3 or 10, SetActiveFestival shows an info panel instead.
    switch (index) {
        case 0: return Mgr::F1;
        case 1: return Mgr::F7;
        case 2: return Mgr::F2;
        case 4: return Mgr::F3;
        case 7: return Mgr::F11;
        case 8: return Mgr::F8;
        case 9: return Mgr::F4;
        case 14: return Mgr::F10;
        case 15: return Mgr::F5;
        case 16: return Mgr::F6;
        default: return std::nullopt;
    }
}

/// The first stamp of each region, and one past its last.
constexpr int festivalRegions[7] = {0, 4, 7, 12, 19, 24, 25};
// Region r runs from entry r up to, but not including, entry r + 1: item region 1 is stamps 5 to
// 10, six in all. The seventh entry closes the last region, so the checks read item stamps 0 to 33
// and festival stamps 0 to 24.
constexpr int itemRegions[7] = {0, 5, 11, 18, 25, 31, 34};
constexpr int regionCount = 6;

bool isOn(const Nodes& nodes, int index) { return nodes[index]->active(); }

// Calls each entry without a null test; a list that may have empty entries, such as
// m_objFestivalInfo, needs hideSet.
void setAll(const Nodes& nodes, bool on) {
    for (Ref<Node> each : nodes) each->setActive(on);
}

void hideSet(const Nodes& nodes) {
    for (Ref<Node> each : nodes) {
        if (each) each->hide();
    }
}

}  // namespace

void Mgr::start() {
    setAll(m_objStampOff, true);
    setAll(m_objStampOn, false);
}

void Mgr::SetStamp(int iValue) {
    if (iValue < 0 || iValue >= m_objStampOn.size() || iValue >= m_objStampOff.size() || MapCheck2.size() < 25) {
        logWarning("no festival stamp {0}", iValue);
        return;
    }
    // The stamp has to be on before the marks are worked out, because both() and StampCheck read
    // these nodes.
    m_objStampOff[iValue]->hide();
    m_objStampOn[iValue]->show();
    const auto both = [this](int a, int b) { return isOn(m_objStampOn, a) && isOn(m_objStampOn, b); };
    const int i = iValue;
    // Marks don't follow stamps one to one. Stamps 0 and 1 share mark 0, and 21 and 22 share mark
    // 20, each needing both. Stamp 5 sets marks 4 and 5. Stamps 16 and 17 share mark 16 and have
    // 23 and 24 of their own. The rest shift: stamp 18 sets mark 17, stamp 24 mark 22.
    if (i <= 1) {
        MapCheck2[0]->setActive(both(0, 1));
    } else if (i <= 4) {
        MapCheck2[i - 1]->show();
    } else if (i == 5) {
        MapCheck2[4]->show();
        MapCheck2[5]->show();
    } else if (i <= 15) {
        MapCheck2[i]->show();
    } else if (i <= 17) {
        MapCheck2[16]->setActive(both(16, 17));
        if (isOn(m_objStampOn, 16)) MapCheck2[23]->show();
        if (isOn(m_objStampOn, 17)) MapCheck2[24]->show();
    } else if (i <= 20) {
        MapCheck2[i - 1]->show();
    } else if (i <= 22) {
        MapCheck2[20]->setActive(both(21, 22));
    } else {
        MapCheck2[i - 2]->show();
    }
    StampCheck();
}

void Mgr::SetStamp_Item(int iValue) {
    if (iValue < 0 || iValue >= m_objStampOn_Item.size() || iValue >= m_objStampOff_Item.size()) {
        logWarning("no item stamp {0}", iValue);
        return;
    }
    m_objStampOff_Item[iValue]->hide();
    m_objStampOn_Item[iValue]->show();
    MapType1_Check();
}

void Mgr::StampReset() {
    setAll(m_objStampOff, true);
    setAll(m_objStampOn, false);
    setAll(m_objStampButtonOn, false);
    setAll(m_objStampOff_Item, true);
    setAll(m_objStampOn_Item, false);
    setAll(m_objStampButtonOn_Item, false);
    setAll(MapCheck2, false);
    m_bCheck1 = m_bCheck2 = false;
    StampCheck();
    MapType1_Check();
}

void Mgr::StampCheck() {
    m_bCheck2 = m_objStampOn.all([](Ref<Node> each) { return each->active(); });
    if (m_bCheck2 && m_bCheck1) AllComplete();
    for (int region = 0; region < regionCount; ++region) {
        const int first = festivalRegions[region], past = festivalRegions[region + 1];
        int on = 0;
        for (int stamp = first; stamp < past; ++stamp) on += isOn(m_objStampOn, stamp);
        // Region 2 holds stamps 7 to 11, so two of them on fill its gauges to 2 / 5 = 0.4.
        const float share = float(on) / float(past - first);
        m_imgMapTotal_Festival1[region]->setFillAmount(share);
        m_imgMapTotal_Festival2[region]->setFillAmount(share);
        const bool whole = on == past - first;
        // Must come before the setActive below: the node still holds the previous result, so the
        // routine starts when the region becomes whole and not again on later checks.
        if (whole && !m_objMapTotal_Festival1[region]->active()) FestivalComplete();
        m_objMapTotal_Festival1[region]->setActive(whole);
        m_objMapTotal_Festival2[region]->setActive(whole);
    }
}

void Mgr::MapType1_Check() {
    m_bCheck1 = m_objStampOn_Item.all([](Ref<Node> each) { return each->active(); });
    if (m_bCheck1 && m_bCheck2) AllComplete();
    for (int region = 0; region < regionCount; ++region) {
        const int first = itemRegions[region], past = itemRegions[region + 1];
        int on = 0;
        for (int stamp = first; stamp < past; ++stamp) on += isOn(m_objStampOn_Item, stamp);
        const float share = float(on) / float(past - first);
        m_imgMapTotal_Item1[region]->setFillAmount(share);
        m_imgMapTotal_Item2[region]->setFillAmount(share);
        const bool whole = on == past - first;
        m_objMapTotal_Item1[region]->setActive(whole);
        m_objMapTotal_Item2[region]->setActive(whole);
        // The node doubles as the memory that this region was completed. No method here switches
        // it off, so ItemComplete doesn't start again after a StampReset.
        if (whole && !m_objItemMainMap[region]->active()) {
            m_objItemMainMap[region]->show();
            ItemComplete();
        }
    }
}

void Mgr::SetActiveFestival(int iValue) {
    if (const auto festival = festivalAt(iValue)) {
        // F5 is kept apart because it hides only the map's UI, while open() hides the map as well.
        if (*festival == F5) {
            ActiveFestival_5();
        } else {
            open(*festival);
        }
        return;
    }
    if (iValue >= 0 && iValue < m_objFestivalInfo.size() && m_objFestivalInfo[iValue])
        m_objFestivalInfo[iValue]->show();
}

void Mgr::SetActiveItem(int iValue) {
    setAll(m_objItemInfo, false);
    if (iValue >= 0 && iValue < m_objItemInfo.size()) m_objItemInfo[iValue]->show();
}

void Mgr::MapScaleRecover() {
    // Undoes hideMap, which scales both nodes to zero. The values are fixed, not remembered, so a
    // scale set elsewhere is lost.
    m_objMap->setLocalScale(Vec3::one);
    m_objMapUI->setLocalScale({0.04f, 0.04f, 0});
}

void Mgr::hideMap() {
    m_objMap->setLocalScale(Vec3::zero);
    m_objMapUI->setLocalScale(Vec3::zero);
}

void Mgr::hideInfoPanels(bool festivals, bool items) {
    if (festivals) hideSet(m_objFestivalInfo);
    if (items) hideSet(m_objItemInfo);
}

void Mgr::MainFestival() {
    hideInfoPanels(true, true);
    MapScaleRecover();
    m_eventComplete();
    m_objComplietePopup->hide();
}

void Mgr::MainItem() {
    hideInfoPanels(true, true);
    m_eventItemComplete();
    m_objItemCompletePopup->hide();
}

bool Mgr::stamped(Festival festival) const {
    // F1 is a replay only with stamps 0 and 1 both on. The test for an empty list keeps F5, which
    // has no stamps, from counting as one.
    const List<int>& tested = rule(festival).tested;
    return !tested.empty() && tested.all([this](int stamp) { return isOn(m_objStampOn, stamp); });
}

void Mgr::open(Festival festival) {
    hideMap();
    const FestivalRule& festivalRule = rule(festival);
    (this->*(stamped(festival) ? festivalRule.replayOpen : festivalRule.open))();
}

void Mgr::ActiveFestival_5() {
    m_objMapUI->setLocalScale(Vec3::zero);
    m_eventActive_5();
}

void Mgr::openAfterChoice(Festival festival) {
    hideMap();
    m_eventFestivalEnd_5();
    const FestivalRule& festivalRule = rule(festival);
    (this->*(stamped(festival) ? festivalRule.replayOpen : festivalRule.open))();
}

int* Mgr::counter(Festival festival) {
    switch (festival) {
        case F1: return &m_iBosingak;
        case F2: return &m_iRock;
        case F3: return &m_iBaekje;
        case F4: return &m_iButterflyCount;
        case F5_2: return &m_iFireworks;
        case F7: return &m_iFestival7;
        case F10: return &m_iFestival10;
        default: return nullptr;
    }
}

int Mgr::touches(Festival festival) {
    const int* count = counter(festival);
    return count ? *count : 0;
}

void Mgr::touch(Festival festival) {
    int* count = counter(festival);
    // With touchesToEnd 3, touches one and two return here; the third makes the count 3, resets it
    // and ends the activity. The reset comes before the end event, so the next round starts from
    // zero. A festival without a counter passes straight through and ends on its first touch.
    if (count && ++*count < rule(festival).touchesToEnd) return;
    if (count) *count = 0;
    if (festival == F5) {
        EndFestival_5();
    } else {
        end(festival);
    }
}

void Mgr::CheckFestival_2() {
    // The trigger has to be set before touch() changes the count: the fifth touch finds m_iRock at
    // 4 and sends "5Touch", while afterwards it is back at 0.
    m_animRock->setTrigger(formatText("{0}Touch", m_iRock + 1));
    touch(F2);
}

void Mgr::end(Festival festival) {
    // The stamps are read afresh here, so an activity opened for the first time ends with the
    // replay event if its stamps were set in the meantime.
    const FestivalRule& festivalRule = rule(festival);
    (this->*(stamped(festival) ? festivalRule.replayEnd : festivalRule.end))();
}

Routine Mgr::coFestivalComplete() {
    co_await seconds(1.5f);
    hideInfoPanels(true, false);
    m_objItemCompletePopup->show();
    MapScaleRecover();
    m_eventFestivalComplete();
    m_eventComplete();
}

Routine Mgr::coItemComplete() {
    co_await seconds(1.5f);
    hideInfoPanels(false, true);
    m_objItemCompletePopup->show();
    m_eventItemComplete();
}

Routine Mgr::coAllComplete() {
    // When the last stamp also completes a festival region, one StampCheck starts both this
    // routine and coFestivalComplete. That one restores the map's scale after 1.5 seconds; this
    // one hides it again 2 seconds later. With a shorter wait here the map would reappear behind
    // the final popup.
    co_await seconds(3.5f);
    hideInfoPanels(true, true);
    m_eventComplete();
    hideMap();
    m_objComplietePopup->show();
}

}  // namespace vq::app::m210002050

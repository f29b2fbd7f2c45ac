/*
 * Declares the map's manager, whose public lists and events are the data its methods work on, and
 * a small component that judges the timing of a touch. The numbered entry points stay thin:
 * ActiveFestival_n opens an activity, CheckFestival_n counts a touch in it and EndFestival_n ends
 * it, mostly through private methods that take a Festival. SetStamp and SetStamp_Item record
 * progress by switching nodes, and the checks they call derive the gauges, region marks and the
 * two flags from those nodes. The completion methods start routines that wait before they change
 * the scene.
 */
#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m210002050 {

using marker_kit::Nodes;
using Gauges = List<Ref<Image>>;

/// The stamp tour: festivals and regional items on a map of six regions. A stamp fills its region's gauges; a region
/// whose stamps are all on shows its popup, and all stamps on show the final popup. The stamps are scene objects.
class Mgr_m210002050 : public Component {
public:
    Nodes m_objItemInfo, m_objFestivalInfo;                 ///< info panels; festival entries may be empty
    // Off and on nodes are paired by stamp number and switched together. The on node's active
    // state is the only record of a stamp, so switching it elsewhere changes what the checks count
    // and whether a festival replays.
    Nodes m_objStampOff, m_objStampOn, m_objStampButtonOn;  ///< festival stamps 0–24
    Nodes m_objStampOff_Item, m_objStampOn_Item, m_objStampButtonOn_Item;  ///< item stamps 0–33
    // Hidden by a scale of zero and not switched off, so active() doesn't tell whether they show;
    // MapScaleRecover brings them back.
    Ref<Node> m_objMap, m_objMapUI;
    // StampCheck gives both sets the same values and reads the first to learn whether a region was
    // already whole. The lists kept per region need six entries, as the checks index them without
    // a bounds test.
    Nodes m_objMapTotal_Festival1, m_objMapTotal_Festival2;  ///< per region: all its festivals stamped
    Gauges m_imgMapTotal_Festival1, m_imgMapTotal_Festival2;
    Nodes m_objMapTotal_Item1, m_objMapTotal_Item2;
    Gauges m_imgMapTotal_Item1, m_imgMapTotal_Item2;
    Nodes m_objItemMainMap;  ///< per region, switched on once
    Nodes MapCheck2;         ///< the 25 check marks of the festival spots

    // Per festival: open, open again after its stamp, end, end again after its stamp.
    Event<> m_eventActive_1, m_eventReplayActive_1, m_eventFestivalEnd_1, m_eventReplayFestivalEnd_1;
    Event<> m_eventActive_2, m_eventReplayActive_2, m_eventFestivalEnd_2, m_eventReplayFestivalEnd_2;
    Event<> m_eventActive_3, m_eventReplayActive_3, m_eventFestivalEnd_3, m_eventReplayFestivalEnd_3;
    Event<> m_eventActive_4, m_eventReplayActive_4, m_eventFestivalEnd_4, m_eventReplayFestivalEnd_4;
    // F5 has no stamp and so no replay events; its row in the rule table names these two in both
    // places.
    Event<> m_eventActive_5, m_eventFestivalEnd_5;
    Event<> m_eventActive_5_1, m_eventReplayActive_5_1, m_eventFestivalEnd_5_1, m_eventReplayFestivalEnd_5_1;
    Event<> m_eventActive_5_2, m_eventReplayActive_5_2, m_eventFestivalEnd_5_2, m_eventReplayFestivalEnd_5_2;
    Event<> m_eventActive_6, m_eventReplayActive_6, m_eventFestivalEnd_6, m_eventReplayFestivalEnd_6;
    Event<> m_eventActive_7, m_eventReplayActive_7, m_eventFestivalEnd_7, m_eventReplayFestivalEnd_7;
    Event<> m_eventActive_8, m_eventReplayActive_8, m_eventFestivalEnd_8, m_eventReplayFestivalEnd_8;
    Event<> m_eventActive_9, m_eventReplayActive_9, m_eventFestivalEnd_9, m_eventReplayFestivalEnd_9;
    Event<> m_eventActive_10, m_eventReplayActive_10, m_eventFestivalEnd_10, m_eventReplayFestivalEnd_10;
    Event<> m_eventActive_11, m_eventReplayActive_11, m_eventFestivalEnd_11, m_eventReplayFestivalEnd_11;

    Ref<Node> m_objComplietePopup, m_objItemCompletePopup;
    // m_eventComplete isn't kept for the final completion: MainFestival, EventComplete and
    // coFestivalComplete fire it too. Likewise m_eventItemComplete fires when an item region is
    // completed and again from MainItem.
    Event<> m_eventComplete, m_eventItemComplete, m_eventFestivalComplete;
    Ref<InputField> m_textInput;
    Ref<Text> m_textName;
    Ref<Animator> m_animRock;
    // Each flag holds the result of the last check of its kind: MapType1_Check sets this one,
    // StampCheck the next. Switching stamp nodes without calling the check leaves it out of date.
    bool m_bCheck1 = false;  ///< every item stamp is on
    bool m_bCheck2 = false;  ///< every festival stamp is on

    /// The festivals, in the order of their tables.
    enum Festival { F1, F2, F3, F4, F5, F5_1, F5_2, F6, F7, F8, F9, F10, F11, FestivalCount };

    void UpdateName() { m_textName->setText(m_textInput->typedText()); }
    void SetStamp(int iValue);
    void SetStamp_Item(int iValue);
    void StampReset();
    void StampCheck();
    // Does for the item stamps what StampCheck does for the festival ones.
    void MapType1_Check();
    void SetActiveFestival(int iValue);
    void SetActiveItem(int iValue);
    void MapScaleRecover();
    void MainFestival();
    void MainItem();
    void EventComplete() { m_eventComplete(); }
    // These three only start a routine; the popups and events follow after 3.5 seconds for the
    // whole tour and 1.5 seconds for a region.
    void AllComplete() { run(coAllComplete()); }
    void FestivalComplete() { run(coFestivalComplete()); }
    void ItemComplete() { run(coItemComplete()); }

    void ActiveFestival_1() { open(F1); }
    void ActiveFestival_2() { open(F2); }
    void ActiveFestival_3() { open(F3); }
    void ActiveFestival_4() { open(F4); }
    void ActiveFestival_5();
    // The two activities entered from F5: each fires F5's end event first, then its own opening
    // event.
    void ActiveFestival_5_1() { openAfterChoice(F5_1); }
    void ActiveFestival_5_2() { openAfterChoice(F5_2); }
    void ActiveFestival_6() { open(F6); }
    void ActiveFestival_7() { open(F7); }
    void ActiveFestival_8() { open(F8); }
    void ActiveFestival_9() { open(F9); }
    void ActiveFestival_10() { open(F10); }
    void ActiveFestival_11() { open(F11); }

    void CheckFestival_1() { touch(F1); }
    void CheckFestival_2();
    void CheckFestival_3() { touch(F3); }
    void CheckFestival_4() { touch(F4); }
    void CheckFestival_5() { touch(F5); }
    void CheckFestival_5_1() { touch(F5_1); }
    void CheckFestival_5_2() { touch(F5_2); }
    void CheckFestival_6() { touch(F6); }
    void CheckFestival_7() { touch(F7); }
    void CheckFestival_8() { touch(F8); }
    void CheckFestival_9() { touch(F9); }
    void CheckFestival_10() { touch(F10); }
    void CheckFestival_11() { touch(F11); }

    // These end an activity at once, without waiting for the touches still due; the last touch
    // reaches the same end events by itself.
    void EndFestival_1() { end(F1); }
    void EndFestival_2() { end(F2); }
    void EndFestival_3() { end(F3); }
    void EndFestival_4() { end(F4); }
    void EndFestival_5() { m_eventFestivalEnd_5(); }
    void EndFestival_5_1() { end(F5_1); }
    void EndFestival_5_2() { end(F5_2); }
    void EndFestival_6() { end(F6); }
    void EndFestival_7() { end(F7); }
    void EndFestival_8() { end(F8); }
    void EndFestival_9() { end(F9); }
    void EndFestival_10() { end(F10); }
    void EndFestival_11() { end(F11); }

    /// Touches so far in a festival's activity; for tests.
    int touches(Festival festival);

private:
    void start() override;
    void open(Festival festival);
    void openAfterChoice(Festival festival);
    void touch(Festival festival);
    void end(Festival festival);
    bool stamped(Festival festival) const;
    // Points at the festival's own field, so that touch() can change it, or is null for a festival
    // that ends on its first touch without counting.
    int* counter(Festival festival);
    void hideMap();
    void hideInfoPanels(bool festivals, bool items);
    Routine coFestivalComplete();
    Routine coItemComplete();
    Routine coAllComplete();

    // Touches so far, back at zero once the last one is counted. Between touches m_iRock runs from
    // 0 to 4, for five touches, and m_iFestival10 from 0 to 2, for three. m_iFireworks stays at 0,
    // as F5_2 ends on its first touch.
    int m_iBosingak = 0, m_iRock = 0, m_iBaekje = 0, m_iButterflyCount = 0, m_iFireworks = 0, m_iFestival7 = 0,
        m_iFestival10 = 0;

    // Names the public fields and methods; touches(), the counters and the private methods stay
    // out of the list.
    VQ_EXPOSE(Mgr_m210002050, m_objItemInfo, m_objFestivalInfo, m_objStampOff, m_objStampOn, m_objStampButtonOn,
              m_objStampOff_Item, m_objStampOn_Item, m_objStampButtonOn_Item, m_objMap, m_objMapUI,
              m_objMapTotal_Festival1, m_objMapTotal_Festival2, m_imgMapTotal_Festival1, m_imgMapTotal_Festival2,
              m_objMapTotal_Item1, m_objMapTotal_Item2, m_imgMapTotal_Item1, m_imgMapTotal_Item2, m_objItemMainMap,
              MapCheck2, m_eventActive_1, m_eventReplayActive_1, m_eventFestivalEnd_1, m_eventReplayFestivalEnd_1,
              m_eventActive_2, m_eventReplayActive_2, m_eventFestivalEnd_2, m_eventReplayFestivalEnd_2, m_eventActive_3,
              m_eventReplayActive_3, m_eventFestivalEnd_3, m_eventReplayFestivalEnd_3, m_eventActive_4,
              m_eventReplayActive_4, m_eventFestivalEnd_4, m_eventReplayFestivalEnd_4, m_eventActive_5,
              m_eventFestivalEnd_5, m_eventActive_5_1, m_eventReplayActive_5_1, m_eventFestivalEnd_5_1,
              m_eventReplayFestivalEnd_5_1, m_eventActive_5_2, m_eventReplayActive_5_2, m_eventFestivalEnd_5_2,
              m_eventReplayFestivalEnd_5_2, m_eventActive_6, m_eventReplayActive_6, m_eventFestivalEnd_6,
              m_eventReplayFestivalEnd_6, m_eventActive_7, m_eventReplayActive_7, m_eventFestivalEnd_7,
              m_eventReplayFestivalEnd_7, m_eventActive_8, m_eventReplayActive_8, m_eventFestivalEnd_8,
              m_eventReplayFestivalEnd_8, m_eventActive_9, m_eventReplayActive_9, m_eventFestivalEnd_9,
              m_eventReplayFestivalEnd_9, m_eventActive_10, m_eventReplayActive_10, m_eventFestivalEnd_10,
              m_eventReplayFestivalEnd_10, m_eventActive_11, m_eventReplayActive_11, m_eventFestivalEnd_11,
              m_eventReplayFestivalEnd_11, m_objComplietePopup, m_objItemCompletePopup, m_eventComplete,
              m_eventItemComplete, m_eventFestivalComplete, m_textInput, m_textName, m_animRock, m_bCheck1, m_bCheck2,
              UpdateName, SetStamp, SetStamp_Item, StampReset, StampCheck, MapType1_Check, SetActiveFestival,
              SetActiveItem, MapScaleRecover, MainFestival, MainItem, EventComplete, AllComplete, FestivalComplete,
              ItemComplete, ActiveFestival_1, ActiveFestival_2, ActiveFestival_3, ActiveFestival_4, ActiveFestival_5,
              ActiveFestival_5_1, ActiveFestival_5_2, ActiveFestival_6, ActiveFestival_7, ActiveFestival_8,
              ActiveFestival_9, ActiveFestival_10, ActiveFestival_11, CheckFestival_1, CheckFestival_2, CheckFestival_3,
              CheckFestival_4, CheckFestival_5, CheckFestival_5_1, CheckFestival_5_2, CheckFestival_6, CheckFestival_7,
              CheckFestival_8, CheckFestival_9, CheckFestival_10, CheckFestival_11, EndFestival_1, EndFestival_2,
              EndFestival_3, EndFestival_4, EndFestival_5, EndFestival_5_1, EndFestival_5_2, EndFestival_6,
              EndFestival_7, EndFestival_8, EndFestival_9, EndFestival_10, EndFestival_11)
};

/// A timing touch: succeeds while the animated rectangle is narrower than 0.8 of its size.
class BtnCheckTouch_m210002050 : public Component {
public:
    Ref<Node> m_rect;
    Event<> m_eventSuccess, m_eventFailed;

    void Check() {
        // Reads the node's own x scale at the moment of the call; its height and its parents'
        // scales don't count. At 0.79 the touch succeeds, at 0.8 it fails, and each call fires
        // exactly one of the two events.
        if (m_rect->localScale().x < 0.8f) {
            m_eventSuccess();
        } else {
            m_eventFailed();
        }
    }

    VQ_EXPOSE(BtnCheckTouch_m210002050, m_rect, m_eventSuccess, m_eventFailed, Check)
};

}  // namespace vq::app::m210002050

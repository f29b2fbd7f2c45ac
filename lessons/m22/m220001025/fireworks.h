#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m220001025 {

using namespace marker_kit;

/// A row of the programme: which kind of firework and which delay it stands for.
class AddTemplate_m220001025 : public Component {
public:
    Nodes m_objLeftList;             ///< one mark per kind
    Nodes m_objRightList;            ///< one mark per delay
    List<int32_t> m_iLeftSelectNum;  ///< for each kind, the fire of a launch group that shows it

    VQ_EXPOSE(AddTemplate_m220001025, m_objLeftList, m_objRightList, m_iLeftSelectNum)
};

/// A launch group: shows its launch object once its delay has passed after the group was switched on.
class FireworksGroup_m220001025 : public Component {
public:
    Nodes m_objFire;  ///< one per kind
    float m_fTimer = 0;
    float m_fDeltaTime = 0;
    bool m_bActive = false;

private:
    void onEnable() override {
        m_fDeltaTime = 0;
        m_bActive = true;
    }
    void update() override;

    VQ_EXPOSE(FireworksGroup_m220001025, m_objFire, m_fTimer, m_fDeltaTime, m_bActive)
};

/// Brings the play button back after the show.
class BtnPlayTimer_m220001025 : public Component {
public:
    float m_fTime = 0;
    float m_fDeltaTime = 0;
    Ref<Node> m_objPlay;
    bool m_bActive = false;

    void EnableTimer() {
        m_fDeltaTime = 0;
        m_bActive = true;
    }

private:
    void update() override;

    VQ_EXPOSE(BtnPlayTimer_m220001025, m_fTime, m_fDeltaTime, m_objPlay, m_bActive, EnableTimer)
};

/// The composer: two scrolling lists choose a kind and a delay, rows of at most five pairs make the programme, and
/// play launches one group per row.
class SelectFireworks_m220001025 : public Component {
public:
    static constexpr int maxRows = 5;
    static constexpr float rowSpacing = 74;

    Ref<Node> m_objLeftScrollView, m_objRightScrollView;
    Nodes m_objLeft, m_objRight;
    float m_fScrollValue = 78;
    Ref<Node> m_objAddTemplate;
    List<Ref<AddTemplate_m220001025>> m_objArray;
    List<Ref<FireworksGroup_m220001025>> m_objFireworks;
    Ref<BtnPlayTimer_m220001025> m_srcBtnPlayTimer;
    int32_t m_iSelectLeft = 0, m_iSelectRight = 0;

    /// The item standing in the middle of a list at that height.
    int currentIndex(const Ref<Node>& scrollView) const;

    void LeftPrevSelect() { sendClick(m_objLeft, currentIndex(m_objLeftScrollView) - 1); }
    void LeftNextSelect() { sendClick(m_objLeft, currentIndex(m_objLeftScrollView) + 1); }
    void RightPrevSelect() { sendClick(m_objRight, currentIndex(m_objRightScrollView) - 1); }
    void RightNextSelect() { sendClick(m_objRight, currentIndex(m_objRightScrollView) + 1); }
    void AddSelect();
    void DeleteSelect(Ref<Node> objSelect);
    void NextScene();

private:
    void update() override;
    static void sendClick(const Nodes& items, int index);
    /// Plays the item's click sound when the list's current item has changed; false when it lies outside the list.
    bool followList(const Ref<Node>& scrollView, const Nodes& items, int32_t& selected);
    void placeRow(Node& row, int position);

    VQ_EXPOSE(SelectFireworks_m220001025, m_objLeftScrollView, m_objRightScrollView, m_objLeft, m_objRight,
              m_fScrollValue, m_objAddTemplate, m_objArray, m_objFireworks, m_srcBtnPlayTimer, m_iSelectLeft,
              m_iSelectRight, LeftPrevSelect, LeftNextSelect, RightPrevSelect, RightNextSelect, AddSelect, DeleteSelect,
              NextScene)
};

}  // namespace vq::app::m220001025

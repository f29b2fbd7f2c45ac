#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m220001024 {

using namespace marker_kit;

/// Which element is being placed.
class SelectElement_m220001024 : public Component {
public:
    int m_iSelect = 0;

    void Select(int iSelect) { m_iSelect = iSelect; }

    VQ_EXPOSE(SelectElement_m220001024, m_iSelect, Select)
};

/// A slot of the model: it judges the element dropped on it by number and keeps a copy of it.
class CheckElement_m220001024 : public Component {
public:
    int iValue = 0;  ///< the element that belongs here
    Ref<SelectElement_m220001024> m_srcSelect;
    Ref<Node> m_objCopy;
    Event<> eventsSuccess, eventsFailed;

    void OnClick();
    /// Puts a copy of the element into the slot, in place of any earlier one.
    void place(const Node& element);

private:
    void onEnable() override { removeCopy(); }
    void onDisable() override { removeCopy(); }
    void removeCopy();

    VQ_EXPOSE(CheckElement_m220001024, iValue, m_srcSelect, m_objCopy, eventsSuccess, eventsFailed, OnClick)
};

/// An element on the panel: a press on it picks it up, it follows the finger, and let go over a slot of the model it
/// is copied there and judged; anywhere else it goes back.
class SelectElementUI_m220001024 : public Component {
public:
    Ref<Camera> m_Camera;    ///< the panel's
    Ref<Camera> m_3DCamera;  ///< the model's
    Ref<Node> m_objMove;
    Ref<SelectElement_m220001024> m_srcSelect;
    int m_iSelect = 0;
    bool m_bSelect = false;
    List<Ref<Collider>> m_srcCollider;  ///< off during a drag
    Ref<AudioSource> m_srcSound;

private:
    void update() override;
    void followPointer();
    void drop();
    void setCollidersEnabled(bool enabled);

    VQ_EXPOSE(SelectElementUI_m220001024, m_Camera, m_3DCamera, m_objMove, m_srcSelect, m_iSelect, m_bSelect,
              m_srcCollider, m_srcSound)
};

/// The check button: success when every right-answer mark shows, failure when every slot is filled but not all
/// marks show. An empty slot shows its own shape.
class CheckElementActive_m220001024 : public Component {
public:
    List<Ref<Node>> m_objCheck;  ///< the right-answer marks
    Event<> m_eventSuccess, m_eventFailed;
    List<Ref<CheckElement_m220001024>> m_srcCheck;

    void OnClick();

private:
    void onEnable() override { showEmptySlots(); }
    /// Whether every present slot holds a copy.
    bool showEmptySlots();

    VQ_EXPOSE(CheckElementActive_m220001024, m_objCheck, m_eventSuccess, m_eventFailed, m_srcCheck, OnClick)
};

}  // namespace vq::app::m220001024

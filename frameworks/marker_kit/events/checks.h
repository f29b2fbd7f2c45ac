#pragma once

#include <optional>

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// Raises its events when none of the listed objects is active any more.
class ConditionEvent : public Component {
public:
    Nodes ConditionObject;
    Event<> events;
    bool UpdateCheckConditions = true;  ///< checks in every frame until it has succeeded
    bool Compleate = false;

    void CheckCondition();

private:
    void update() override {
        if (UpdateCheckConditions && !Compleate) CheckCondition();
    }

    VQ_EXPOSE(ConditionEvent, ConditionObject, events, UpdateCheckConditions, Compleate, CheckCondition)
};

/// Switches its lists if all of `m_objCheck` are active, and otherwise the other way round.
class CheckBtnEnable_G : public Component {
public:
    Nodes m_objCheck, m_objEnable, m_objDisable;

    void OnClick() {
        switchLists(m_objEnable, m_objDisable, m_objCheck.all([](Ref<Node> each) { return each && each->active(); }));
    }

    VQ_EXPOSE(CheckBtnEnable_G, m_objCheck, m_objEnable, m_objDisable, OnClick)
};

/// After a wait, raises its event if enough of the listed objects are in the wanted state.
class CheckBoolInstance_G : public StartOrClick {
public:
    Nodes m_targetCheck;
    List<bool> m_check;          ///< its length is how many must match; empty: all
    bool m_CheckEnabled = true;  ///< whether they should be active
    float m_delay = 0;           ///< seconds
    Event<> m_event;

private:
    void act() override { run(MEventRunner()); }
    Routine MEventRunner();

    VQ_EXPOSE(CheckBoolInstance_G, m_targetCheck, m_check, m_CheckEnabled, m_delay, m_event)
};

/// Reports once each time its target is switched on or off. Enabled, it takes the target's state as not yet
/// reported, so its first frame reports it.
class ActivityWatch : public Component {
public:
    Ref<Node> m_objTarget;
    bool m_bCheckOn = false;   ///< "on" has been reported since the target was last off
    bool m_bCheckOff = false;  ///< "off" has been reported since the target was last on

protected:
    virtual void activeOn() = 0;
    virtual void activeOff() = 0;

private:
    void onEnable() override;
    void update() override;

    VQ_EXPOSE(ActivityWatch, m_objTarget, m_bCheckOn, m_bCheckOff)
};

/// Shows its objects while its target is on and hides them while it is off: a second form of a control, such as the
/// viewer's copy of a screen button, follows the first. It follows on its first frame and at every change after.
class ActivityMirror : public Component {
public:
    Ref<Node> m_objTarget;
    Nodes m_objects;

private:
    void onEnable() override { followed_.reset(); }
    void update() override {
        const bool active = m_objTarget && m_objTarget->active();
        if (followed_ == active) return;
        followed_ = active;
        for (const Ref<Node>& each : m_objects) each->setActive(active);
    }

    std::optional<bool> followed_;

    VQ_EXPOSE(ActivityMirror, m_objTarget, m_objects)
};

/// Writes its source's text into each of its copies whenever they differ: the viewer's copy of a score or a result
/// that the lesson writes on the screen.
class TextMirror : public Component {
public:
    Ref<Text> m_source;
    List<Ref<Text>> m_copies;

private:
    void update() override {
        if (!m_source) return;
        for (const Ref<Text>& copy : m_copies) {
            if (copy && copy->text() != m_source->text()) copy->setText(m_source->text());
        }
    }

    VQ_EXPOSE(TextMirror, m_source, m_copies)
};

/// The same for a picture that the lesson changes, such as a sign.
class PictureMirror : public Component {
public:
    Ref<RawImage> m_source;
    List<Ref<RawImage>> m_copies;

private:
    void update() override {
        if (!m_source) return;
        for (const Ref<RawImage>& copy : m_copies) {
            if (copy && copy->texture != m_source->texture) copy->texture = m_source->texture;
        }
    }

    VQ_EXPOSE(PictureMirror, m_source, m_copies)
};

}  // namespace vq::app::marker_kit

#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m210001002 {

using namespace marker_kit;

class MoveToQuiz_m210001002;

/// An answer slot: clickable only while a piece that lists it is carried.
class SelectQuiz_m210001002 : public Component {
public:
    Ref<MoveToQuiz_m210001002> m_srcTarget;  ///< the piece this slot answers for now
    Ref<Node> m_objSelect;                   ///< the right piece
    bool m_bSuccess = false;
    Ref<AudioSource> m_srcSound;

    void OnClick();

private:
    void onEnable() override;

    VQ_EXPOSE(SelectQuiz_m210001002, m_srcTarget, m_objSelect, m_bSuccess, m_srcSound, OnClick)
};

/// An answer piece, carried with the gaze reticle once clicked.
class MoveToQuiz_m210001002 : public Component {
public:
    bool m_bSelect = false;
    Event<> m_eventDragStart;
    Event<> m_eventDrop;
    List<Ref<SelectQuiz_m210001002>> m_srcSelectQuiz;
    Ref<Node> m_objRecticle;
    Vec3 m_vec3InitPos;  ///< local
    Ref<AudioSource> m_srcSound;

    void OnClick() { MoveActive(true); }
    void MoveActive(bool bValue);
    void InitPos() { node().setLocalPosition(m_vec3InitPos); }

private:
    void start() override { m_vec3InitPos = node().localPosition(); }
    void onEnable() override;
    void update() override {
        if (m_bSelect) node().setPosition(m_objRecticle->position());
    }

    VQ_EXPOSE(MoveToQuiz_m210001002, m_bSelect, m_eventDragStart, m_eventDrop, m_srcSelectQuiz, m_objRecticle,
              m_vec3InitPos, m_srcSound, OnClick, MoveActive, InitPos)
};

/// Runs its events once every slot holds its right piece.
class QuizSuccess_m210001002 : public Component {
public:
    List<Ref<SelectQuiz_m210001002>> m_srcQuiz;
    Event<> m_eventSuccess;
    bool m_bActive = false;

private:
    void onEnable() override { m_bActive = false; }
    void update() override;

    VQ_EXPOSE(QuizSuccess_m210001002, m_srcQuiz, m_eventSuccess, m_bActive)
};

/// Turns the model about its vertical axis while the device is rolled, up to 90 degrees either way.
class CameraRotate_m210001002 : public Component {
public:
    Ref<Node> m_objTarget;
    Ref<Node> m_objCamera;
    bool m_bActive = true;

    void SetAction(bool bValue) { m_bActive = bValue; }
    void RotateInit() { m_objTarget->setLocalEuler({}); }

private:
    void onEnable() override { m_bActive = true; }
    void update() override;

    VQ_EXPOSE(CameraRotate_m210001002, m_objTarget, m_objCamera, m_bActive, SetAction, RotateInit)
};

/// Holds the object over the sync object, at its own height, from three seconds after it is enabled.
class SyncCameraPos_m210001002 : public Component {
public:
    Ref<Node> m_objCamera;
    Ref<Node> m_objSync;
    float m_fDeltaTime = 0;

private:
    void onEnable() override { m_fDeltaTime = 0; }
    void lateUpdate() override;

    VQ_EXPOSE(SyncCameraPos_m210001002, m_objCamera, m_objSync, m_fDeltaTime)
};

/// Turns the object towards the sync object's orientation during the first ten seconds after it is enabled.
class SyncCameraRotate_m210001002 : public Component {
public:
    Ref<Node> m_objCamera;
    Ref<Node> m_objSync;
    float m_fDeltaTime = 0;

private:
    void onEnable() override { m_fDeltaTime = 0; }
    void update() override;

    VQ_EXPOSE(SyncCameraRotate_m210001002, m_objCamera, m_objSync, m_fDeltaTime)
};

/// Keeps facing the camera object.
class Billboard__m210001002 : public Component {
public:
    Ref<Node> m_objCamara;

private:
    void update() override { node().lookAt(m_objCamara->position(), Vec3::up); }

    VQ_EXPOSE(Billboard__m210001002, m_objCamara)
};

/// A name on a part of the turning model, moved aside in the view as far as the turn brings that part before or behind
/// another: turned to a right angle the land stands behind the sea and the living world behind the air, and their
/// names would lie on each other. Parts of the left half of the model keep their names to the left, the others to the
/// right; on the shelf, or carried, the name stays on its card.
class TagAside_m210001002 : public Component {
public:
    Ref<Node> m_objModel;                  ///< the turntable
    Ref<Node> m_objCamera;                 ///< whose right the name moves along
    Ref<SelectQuiz_m210001002> m_srcSlot;  ///< the part whose name this is, once its card lies on it
    float m_fSide = 1;                     ///< -1 to the left, 1 to the right
    float m_fReach = 0.45f;                ///< metres aside at a right angle, clear of the parts before and behind
    float m_fBefore = 0.3f;                ///< metres nearer the eye than its part at a right angle

private:
    void start() override { rest = node().localPosition(); }
    void lateUpdate() override;

    Vec3 rest;

    VQ_EXPOSE(TagAside_m210001002, m_objModel, m_objCamera, m_srcSlot, m_fSide, m_fReach, m_fBefore)
};

}  // namespace vq::app::m210001002

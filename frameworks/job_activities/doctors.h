/*
 * Gives three screens a common way to pick one of two doctors and to record who has been served. A
 * pick goes through select and a finished doctor through complete, and each updates the shared
 * state before calling its hook. SelectDoctorMaterial finishes a doctor itself once the materials
 * are right, whereas the other two screens rely on CompleteTheracicDoctor and CompleteEyeDoctor
 * being called. The completion flags only ever rise, so a screen runs through once.
 */
#pragma once

#include "engine/engine.h"
#include "frameworks/job_activities/graph.h"
#include "frameworks/job_activities/widgets.h"

/// Screens on which the pupil serves a thoracic doctor and an eye doctor.
namespace vq::app::job_activities {

/// The two doctors' buttons, and which of them has been served.
class DoctorChoice : public Component {
public:
    enum class DoctorType { None, ThoracicDoctor, EyeDoctor };

    // Completing a doctor does not clear this; it holds the last pick until the next one.
    DoctorType doctorType = DoctorType::None;
    Ref<ButtonTexture> TheracicDoctorButtonTexture, EyeDoctorButtonTexture;
    Ref<EventObject> TheracicDoctorEventObject, EyeDoctorEventObject;
    Ref<Node> TheracicDoctorIndicator, EyeDoctorIndicator;

    void SelectTheracicDoctor() { select(DoctorType::ThoracicDoctor, *TheracicDoctorButtonTexture); }
    void SelectEyeDoctor() { select(DoctorType::EyeDoctor, *EyeDoctorButtonTexture); }
    void OnDisableTypeButtons();
    void ResetDoctorTypeButton();
    void ResetDoctorTypeIndicator();
    void DeactivateDoctorTypeIndicator() { hide(TheracicDoctorIndicator, EyeDoctorIndicator); }
    void CompleteTheracicDoctor() { complete(DoctorType::ThoracicDoctor); }
    void CompleteEyeDoctor() { complete(DoctorType::EyeDoctor); }

protected:
    // Protected, because this class is only meant as a base.
    DoctorChoice() = default;
    void complete(DoctorType doctor);
    bool areBothComplete() const { return isCompleteTheracic && isCompleteEye; }
    // Both hooks run after the state has changed and do nothing by default, so a screen overrides
    // just the one it needs.
    virtual void onSelected() {}
    virtual void onCompleted() {}

private:
    void select(DoctorType doctor, ButtonTexture& look);

    // Private, so that a subclass can raise them only through complete(), which also runs the
    // hook.
    bool isCompleteTheracic = false, isCompleteEye = false;

    VQ_EXPOSE(DoctorChoice, doctorType, TheracicDoctorButtonTexture, EyeDoctorButtonTexture, TheracicDoctorEventObject,
              EyeDoctorEventObject, TheracicDoctorIndicator, EyeDoctorIndicator, SelectTheracicDoctor, SelectEyeDoctor,
              OnDisableTypeButtons, ResetDoctorTypeButton, ResetDoctorTypeIndicator, DeactivateDoctorTypeIndicator,
              CompleteTheracicDoctor, CompleteEyeDoctor)
};

/// A doctor is served once all of the right materials are picked.
class SelectDoctorMaterial : public DoctorChoice {
public:
    List<Ref<ButtonTexture>> materialButtonTexture;
    // SelectButton takes an index into this list, and materialIndicators must follow the same
    // order.
    List<Ref<EventObject>> materialsEventObject;
    List<Ref<Node>> materialIndicators;
    Ref<Node> TheracicDoctorText, EyeDoctorText;
    Ref<GameEvent> callBackSuccessEvent, callBackFailedEvent;              ///< a right material, and a wrong one
    Ref<GameEvent> callBackSuccessDoctorTypeEvent, callBackCompleteEvent;  ///< a doctor served, and both
    // These must refer to the same objects as materialsEventObject, because a pick is judged by
    // looking it up here. A material may stand in both lists. If a doctor's list is empty, every
    // pick for that doctor counts as wrong.
    List<Ref<EventObject>> TheracicDoctorOKButtons, EyeDoctorOKButtons;

    /// Judges the material at `index`; an index outside the list judges nothing.
    void SelectButton(int index);
    void DisableMaterialEventObjects() { setGazeable(materialsEventObject, false); }
    // Includes materials already picked; EnableMaterialEventObjectWithoutSuccess passes those
    // over.
    void EnableMaterialEventObjects() { setGazeable(materialsEventObject, true); }
    void EnableMaterialEventObjectWithoutSuccess();
    // Returns every look to normal, and with it the record of what was picked, whereas the next
    // method keeps the right picks.
    void ResetButtonTexture();
    void ResetButtonTexturetWithoutSuccess();
    void ActivateMaterialIndicator() { show(materialIndicators); }
    void DeactivateMaterialIndicator() { hide(materialIndicators); }
    void ActivateMaterialIndicatorWithoutSuccess();

private:
    // Shows the picked doctor's text and hides the other.
    void onSelected() override;
    void judge(Ref<EventObject> material);

    VQ_EXPOSE(SelectDoctorMaterial, materialButtonTexture, materialsEventObject, materialIndicators, TheracicDoctorText,
              EyeDoctorText, callBackSuccessEvent, callBackFailedEvent, callBackSuccessDoctorTypeEvent,
              callBackCompleteEvent, TheracicDoctorOKButtons, EyeDoctorOKButtons, SelectButton,
              DisableMaterialEventObjects, EnableMaterialEventObjects, EnableMaterialEventObjectWithoutSuccess,
              ResetButtonTexture, ResetButtonTexturetWithoutSuccess, ActivateMaterialIndicator,
              DeactivateMaterialIndicator, ActivateMaterialIndicatorWithoutSuccess)
};

// Starts its event only when both doctors are done; the first completion passes silently.
class SelectDoctorSequence : public DoctorChoice {
public:
    Ref<GameEvent> completeEvent;

private:
    void onCompleted() override;

    VQ_EXPOSE(SelectDoctorSequence, completeEvent)
};

/// Prints the picked doctor's model.
class SelectModelling : public DoctorChoice {
public:
    Ref<GameEvent> callBackSuccesEvent, callBackCompleteEvent;  ///< a doctor served, and both
    // Cameras and the nodes that go with them are switched together by the two methods below.
    List<Ref<Node>> renderCameras, renderTextures;
    Ref<GameEvent> callBackTheracicDoctorPrintEvent, callBackEyeDoctorPrintEvent;

    // Starts the print event of the doctor picked last, and nothing before a first pick.
    void PrintButton();
    void EnableRenderTexture() { show(renderCameras, renderTextures); }
    void DisableRenderTexture() { hide(renderCameras, renderTextures); }

private:
    // Starts one event, not both: the first doctor gives callBackSuccesEvent and the second
    // callBackCompleteEvent. Completing the same doctor twice gives the first event again.
    void onCompleted() override { (areBothComplete() ? callBackCompleteEvent : callBackSuccesEvent)->OnStartEvent(); }

    VQ_EXPOSE(SelectModelling, callBackSuccesEvent, callBackCompleteEvent, renderCameras, renderTextures,
              callBackTheracicDoctorPrintEvent, callBackEyeDoctorPrintEvent, PrintButton, EnableRenderTexture,
              DisableRenderTexture)
};

}  // namespace vq::app::job_activities

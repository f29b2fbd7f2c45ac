/*
 * Carries out the choice of a doctor and the judging of materials picked for that doctor. The base
 * class records the choice or the completion first and then calls a hook, through which each
 * screen reacts. Whether a material is picked is not stored apart: it is read from the look of its
 * button, so changing looks changes progress.
 */
#include "frameworks/job_activities/doctors.h"

namespace vq::app::job_activities {

void DoctorChoice::select(DoctorType doctor, ButtonTexture& look) {
    // Set before the hook, which reads it to decide which text to show.
    doctorType = doctor;
    look.OnPositive();
    onSelected();
}

// The flag is raised before onCompleted because the overrides ask areBothComplete. Pass one of the
// two doctors: anything but EyeDoctor counts as the thoracic one.
void DoctorChoice::complete(DoctorType doctor) {
    (doctor == DoctorType::EyeDoctor ? isCompleteEye : isCompleteTheracic) = true;
    onCompleted();
}

void DoctorChoice::OnDisableTypeButtons() {
    TheracicDoctorEventObject->isEnableEvent = EyeDoctorEventObject->isEnableEvent = false;
}

void DoctorChoice::ResetDoctorTypeButton() {
    // A doctor already served stays switched off.
    TheracicDoctorEventObject->isEnableEvent = !isCompleteTheracic;
    EyeDoctorEventObject->isEnableEvent = !isCompleteEye;
}

void DoctorChoice::ResetDoctorTypeIndicator() {
    TheracicDoctorIndicator->setActive(!isCompleteTheracic);
    EyeDoctorIndicator->setActive(!isCompleteEye);
}

static bool isMaterialPicked(const Ref<EventObject>& material) { return lookOf(material)->isPositive(); }

void SelectDoctorMaterial::onSelected() {
    TheracicDoctorText->setActive(doctorType == DoctorType::ThoracicDoctor);
    EyeDoctorText->setActive(doctorType == DoctorType::EyeDoctor);
}

void SelectDoctorMaterial::SelectButton(int index) {
    if (doctorType != DoctorType::None && materialsEventObject.hasIndex(index)) judge(materialsEventObject[index]);
    // Runs after judging, so the material that finishes the second doctor starts
    // callBackSuccessDoctorTypeEvent first and this event next.
    if (areBothComplete()) callBackCompleteEvent->OnStartEvent();
}

void SelectDoctorMaterial::judge(Ref<EventObject> material) {
    const auto& wanted = doctorType == DoctorType::EyeDoctor ? EyeDoctorOKButtons : TheracicDoctorOKButtons;
    if (!wanted.contains(material)) {
        lookOf(material)->OnNegative();
        return callBackFailedEvent->OnStartEvent();
    }
    // The look must turn positive before the test below, or the last wanted material would not
    // count itself. With three wanted, the third right press passes the test.
    lookOf(material)->OnPositive();
    if (!wanted.all(isMaterialPicked)) return callBackSuccessEvent->OnStartEvent();
    complete(doctorType);
    callBackSuccessDoctorTypeEvent->OnStartEvent();
}

void SelectDoctorMaterial::EnableMaterialEventObjectWithoutSuccess() {
    for (const Ref<EventObject>& material : materialsEventObject) {
        // Only switches on; a picked material keeps whatever state it has.
        if (!isMaterialPicked(material)) material->isEnableEvent = true;
    }
}

void SelectDoctorMaterial::ResetButtonTexture() {
    // This also forgets the picks, since the looks are their only record.
    for (const Ref<ButtonTexture>& look : materialButtonTexture) look->OnNormal();
}

void SelectDoctorMaterial::ResetButtonTexturetWithoutSuccess() {
    for (const Ref<ButtonTexture>& look : materialButtonTexture) {
        if (!look->isPositive()) look->OnNormal();
    }
}

void SelectDoctorMaterial::ActivateMaterialIndicatorWithoutSuccess() {
    // Indicator and material are paired by index, and the shorter list sets the end.
    for (int index = 0; index < materialIndicators.size() && index < materialsEventObject.size(); ++index) {
        if (!isMaterialPicked(materialsEventObject[index])) show(materialIndicators[index]);
    }
}

void SelectDoctorSequence::onCompleted() {
    if (areBothComplete()) completeEvent->OnStartEvent();
}

void SelectModelling::PrintButton() {
    // With no doctor picked, neither event starts.
    if (doctorType == DoctorType::EyeDoctor) return callBackEyeDoctorPrintEvent->OnStartEvent();
    if (doctorType == DoctorType::ThoracicDoctor) callBackTheracicDoctorPrintEvent->OnStartEvent();
}

}  // namespace vq::app::job_activities

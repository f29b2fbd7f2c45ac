/*
 * Guards the ways in and out of the lesson's parts: taps and the back key do nothing while a scene
 * is loading, so one load or exit cannot overlap another.
 */
#include "lessons/m23/m232001082/lesson.h"

#include "common/return_rule.h"

namespace vq::app::m232001082 {

void EntryChoice::OpenPart(const String& scene) {
    if (Scenes::isBusy()) return;  // a second tap while the first part loads
    grade3_kit::SoundManager::Stop(3);
    Scenes::load(scene);
}

void EntryChoice::Leave() {
    if (Scenes::isBusy()) return;
    leaveLesson();
}

void EntryChoice::update() {
    if (Input::keyDown(Key::Escape)) Leave();
}

void BackKey::update() {
    if (Input::keyDown(Key::Escape) && !Scenes::isBusy()) pressed();
}

}  // namespace vq::app::m232001082

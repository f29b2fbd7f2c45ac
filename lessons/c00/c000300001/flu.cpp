/*
 * Plays an infection lesson as timed coroutines: a scene's start routine narrates and brings up
 * panels, and the button handlers carry on from there until the next scene is loaded by name or
 * the lesson quits. Steps are spaced by fixed waits, not by listening for a sound's end, so a clip
 * or tween of another length needs the waits beside it changed too. The score is read from the
 * shared FutureCommon as scenes 4 to 7 start, which carries it from one to the next. In scene 6 a
 * model freezes its own animator at clip events, and its gaze target sets it going again.
 */
#include "lessons/c00/c000300001/flu.h"

namespace vq::app::c000300001 {

using panels::popIn;
using panels::popOut;

/// Folds a panel shut on y, resizes its rectangle and unfolds it: a popup that opens to show more.
static Routine unfold(Ref<Node> background, Ref<Node> line) {
    line->hide();
    tween::scaleY(background, 0, 0.5f).ease(Ease::InBack);
    co_await seconds(0.5f);
    // Resized while the panel is folded flat, so the jump in size does not show.
    background->get<UiRect>()->setSize({592, 560});
    tween::scaleY(background, 1, 0.5f).ease(Ease::OutBack);
    play("팝업02");
    // Waits out the unfolding, so a caller that awaits this adds its contents to a panel already
    // at full height.
    co_await seconds(0.5f);
}

// Scene 1.

void c000300001_FluScene1Manager::wakeStep() { tint(Color::white); }

// Sets the colour at once, without a tween. The wake step passes white, so the scene opens at full
// brightness before TutorialBtnCompleted_C dims the same two materials to a quarter.
void c000300001_FluScene1Manager::tint(Color colour) {
    for (const Shared<Material>& material : {bg_L_Mat, bg_R_Mat}) {
        if (material) material->setColor(colour);
    }
}

Routine c000300001_FluScene1Manager::TutorialBtnCompleted_C() {
    // The emergency canvas waits for the video step to finish, then stays for 9.5 + 3.2 + 2.8 =
    // 15.5 s, with the loading bar up from 9.5 s to 12.7 s.
    co_await showVideo(21.5f);
    emergencyCanvas->show();
    play("01-05-01");
    co_await seconds(9.5f);
    popIn(bigDataLoadingBar, 1);
    co_await seconds(3.2f);
    popOut(bigDataLoadingBar);
    co_await seconds(2.8f);
    emergencyCanvas->hide();
    const Color dim(0.25f, 0.25f, 0.25f, 1);
    for (const Shared<Material>& material : {bg_L_Mat, bg_R_Mat}) {
        if (material) tween::color(material, dim, 1);
    }
    // The dimming is not awaited: the viruses appear and the narration starts while the background
    // is still darkening.
    play("01-05-02");
    for (const Ref<MeshRenderer>& mesh : fluMesh) mesh->setEnabled(true);
    panels::showAll(etcFluObjs, true);
    if (const Ref<c00030000_SoundManager> sounds = c00030000_SoundManager::Instance()) {
        sounds->SetVolumeBGM(0);
        virusSound = sounds->PlaySoundObj("바이러스 배경음악", 1);
    }
}

// An index must fit all three lists. As isFluSelected starts with four entries, index 4 is refused
// even if the scene lists a fifth object and panel.
bool c000300001_FluScene1Manager::knows(int index) const {
    if (fluObjs.hasIndex(index) && fluInfo.hasIndex(index) && isFluSelected.hasIndex(index)) return true;
    logError("virus {0} has no object or panel in this scene", index);
    return false;
}

void c000300001_FluScene1Manager::FluSelected(int index) {
    panels::showAll(etcFluObjs, false);
    // The choices are hidden by now, so an unknown index goes straight to FluSelectedEnd, which
    // brings them back; a bare return would leave the pupil with nothing to choose.
    if (!knows(index)) return FluSelectedEnd();
    fluObjs[index]->show();
    // Showing the panel enables its c000300001_FluInfo, which plays itself through and calls
    // FluSelectedEnd when done.
    fluInfo[index]->show();
    isFluSelected[index] = true;
}

// The same path as FluSelected, with the panel held back 0.4 + 5.2 = 5.6 s while the bat appears
// and leaves.
Routine c000300001_FluScene1Manager::bat(int index) {
    panels::showAll(etcFluObjs, false);
    if (!knows(index)) co_return FluSelectedEnd();
    fluObjs[index]->show();
    play("박쥐나올때효과음");
    co_await seconds(0.4f);
    batObj->show();
    play("박쥐소리");
    co_await seconds(5.2f);
    batObj->hide();
    fluInfo[index]->show();
    isFluSelected[index] = true;
}

void c000300001_FluScene1Manager::FluSelectedEnd() {
    panels::showAll(etcFluObjs, true);
    // Flags are set when a panel opens and are not cleared here, so looking at one virus twice
    // counts once. With {true, true, false, true} the prompt plays again; once the last flag is
    // true the start button follows.
    if (isFluSelected.contains(false)) return play("01-05-02");
    StartBtn();
}

Routine c000300001_FluScene1Manager::startButton() {
    for (const Shared<Material>& material : {bg_L_Mat, bg_R_Mat}) {
        if (material) tween::color(material, Color::white, 1);
    }
    panels::showAll(etcFluObjs, false);
    // All the virus objects come out together as the background brightens; the button follows 0.5
    // + 6 = 6.5 s later.
    panels::showAll(fluObjs, true);
    co_await seconds(0.5f);
    play("01-07");
    co_await seconds(6);
    popIn(startBtn, 0.5f);
}

void c000300001_FluTrigger::pressed() {
    const Ref<c000300001_FluScene1Manager> manager = findComponent<c000300001_FluScene1Manager>();
    // The manager is looked up at each press; without one in the scene the press does nothing.
    if (!manager) return;
    index == 3 ? manager->FluSelected_Bat(3) : manager->FluSelected(index);
}

// Runs each time the panel is enabled. Three pictures at the default 2 s make 6 s, then 0.5 s of
// rest and 0.5 s of folding, so the manager hears back after about 7 s.
Routine c000300001_FluInfo::show() {
    play("팝업02");
    tween::scaleX(node(), 0.8f, 0.5f).ease(Ease::OutBack);
    play(soundName);
    for (const Ref<Node>& image : images) {
        // Hides the whole list before each picture, which also clears the last one left showing by
        // an earlier run.
        panels::showAll(images, false);
        image->show();
        co_await seconds(imageDelay);
    }
    co_await seconds(0.5f);
    tween::scaleX(node(), 0, 0.5f).ease(Ease::InBack);
    play("팝업02");
    co_await seconds(0.5f);
    if (const Ref<c000300001_FluScene1Manager> manager = findComponent<c000300001_FluScene1Manager>()) {
        manager->FluSelectedEnd();
    }
    // Hidden last, after the manager has been told, so that choosing this virus again can enable
    // the panel afresh.
    node().hide();
}

// Scene 3.

Routine c000300001_FluScene3Manager::FluScene1Start() {
    play("스타트01");
    co_await seconds(0.7f);
    play("05-02-01");
    popIn(scoreCanvas, 0.00135f);
    co_await seconds(6.7f);
    if (const Ref<c00030000_SoundManager> sounds = c00030000_SoundManager::Instance()) {
        // Kept because the sound loops: PatientOkBtn_C needs the reference to end it.
        sirenSound = sounds->PlayLoopSound("경고음03", 0.17f);
    }
    emergencyCanvas->show();
    play("05-02-02");
    popIn(patientCanvas, 0.4f);
}

Routine c000300001_FluScene3Manager::PatientOkBtn_C() {
    // Empty when there was no sound manager to start the siren.
    if (sirenSound) sirenSound->destroy();
    emergencyCanvas->hide();
    popOut(patientCanvas);
    co_await seconds(0.5f);
    play("05-02-03");
    co_await seconds(3.1f);
    const Ref<Node> info = vaccineInfoCanvas;
    // The panel is shown from onStart, together with its sounds. The callback holds its own copy
    // of the reference, not the manager.
    tween::scaleX(info, 0.4f, 0.5f).ease(Ease::OutBack).onStart([info] {
        play("05-02-04");
        play("팝업02");
        info->show();
    });
}

Routine c000300001_FluScene3Manager::InfoBtnClick_C() {
    co_await unfold(vaccineInfoBG, lineImg);
    vaccineInfoImage1->show();  // the folded rectangle is too short to hold it beside the text
    openUI->show();
    closeUI->hide();
    play("05-02-05");
}

Routine c000300001_FluScene3Manager::Scene3OKBtnClick_C() {
    // The opened panel's controls go first; half a second later the text and first picture give
    // way to the second, and after 3.5 s more to the third.
    popOut(openUI);
    co_await seconds(0.5f);
    hide(vaccineInfoText, vaccineInfoImage1);
    vaccineInfoImage2->show();
    play("05-02-06");
    co_await seconds(3.5f);
    vaccineInfoImage2->hide();
    vaccineInfoImage3->show();
    play("05-02-07");
}

// Scene 4.

Routine c000300001_FluScene4Manager::FluScene6Start() {
    co_await seconds(1);
    // Shows the points brought from earlier; without the shared lesson object the text stays as
    // the scene has it.
    if (const Ref<FutureCommon> lesson = common()) scoreText->setText(toText(lesson->Scene3Score()));
    play("스타트01");
    co_await seconds(0.7f);
    play("05-09-01");
    co_await seconds(3.7f);
    play("05-09-02");
    popIn(vaccineCanvas, 0.5f);
}

// The layer decides whether the gaze can pick a button, and the skins are switched along with it.
void c000300001_FluScene4Manager::choosable(bool on) {
    for (const Ref<Node>& button : vaccineBtns) button->setLayer(on ? insideLayer() : Layers::standard);
    for (const Ref<MeshRenderer>& skin : vaccineSkin) skin->setEnabled(on);
}

Routine c000300001_FluScene4Manager::VaccineBtnSelect_C(int index) {
    // Comes before any wait, so a second vaccine cannot be picked while this choice plays out.
    choosable(false);
    if (vaccine_Anim.hasIndex(index)) {
        vaccine_Anim[index]->show();
    } else {
        // A missing animation is only logged; the choice still scores and the lesson goes on.
        logError("vaccine {0} has no animation among {1}", index, vaccine_Anim.size());
    }
    static constexpr const char* clips[] = {"05-09-03", "05-09-04", "05-09-05"};
    if (index >= 0 && index < 3) play(clips[index]);
    // With rightVaccine at 2, choosing 2 adds 100 and loads the next scene after 3 + 10 = 13 s;
    // choosing 0 adds 25 and gives the choice back after 6.5 s.
    AddScore(index == rightVaccine ? 100 : 25);
    if (index == rightVaccine) {
        co_await seconds(3);
        popOut(vaccineCanvas);
        co_await seconds(10);
        co_return FluScene6End();
    }
    co_await seconds(6.5f);
    choosable(true);
    // Must follow choosable(true), which puts every button back on the gaze layer; the other way
    // round, the vaccine just tried would be open to choosing again.
    if (vaccineBtns.hasIndex(index)) vaccineBtns[index]->setLayer(Layers::standard);
}

// Scene 5.

Routine c000300001_FluScene5Manager::FluScene5Start() {
    if (const Ref<FutureCommon> lesson = common()) scoreText->setText(toText(lesson->Scene3Score()));
    play("스타트01");
    co_await seconds(0.7f);
    play("05-12-01");
    popIn(patientCanvas, 0.8f);
}

/// Folds a popup away with "팝업02" as it hides.
static void foldWithPop(Ref<Node> panel) {
    // The panel hides only when the fold completes, so callers wait the same 0.5 s before going
    // on.
    tween::scaleX(panel, 0, 0.5f).ease(Ease::InBack).onComplete([panel] {
        play("팝업02");
        panel->hide();
    });
}

Routine c000300001_FluScene5Manager::PatientOkBtn_C() {
    foldWithPop(patientCanvas);
    co_await seconds(0.5f);
    if (const Ref<c00030000_SoundManager> sounds = c00030000_SoundManager::Instance()) {
        sirenSound = sounds->PlayLoopSound("경고음03", 0.17f);
    }
    emergencyCanvas->show();
    co_await seconds(2);
    const Ref<Node> map = mapCanvas;
    tween::scaleX(map, 0.8f, 0.5f).ease(Ease::OutBack).onStart([map] {
        play("05-12-02");
        play("팝업02");
        map->show();
    });
}

Routine c000300001_FluScene5Manager::MapOkBtn_C() {
    if (sirenSound) sirenSound->destroy();
    emergencyCanvas->hide();
    foldWithPop(mapCanvas);
    co_await seconds(0.5f);
    popIn(scoreCanvas, 0.00135f);
    co_await seconds(1);
    play("05-12-03");
    co_await seconds(5.8f);
    // The virus panel arrives 0.5 + 1 + 5.8 = 7.3 s after the map is confirmed.
    popIn(virusCanvas, 0.8f);
}

Routine c000300001_FluScene5Manager::InfoBtnClick_C() {
    co_await unfold(virusCanvasBG, lineImg);
    play("05-12-04");
    closeUI->hide();
    openUI->show();
    // No second press is needed here: the controls leave after 3 s and the pictures change half a
    // second later.
    co_await seconds(3);
    popOut(openUI);
    co_await seconds(0.5f);
    virusInfoImage1->hide();
    virusInfoImage2->show();
}

Routine c000300001_FluScene5Manager::RnaBtn_C() {
    popOut(virusCanvas);
    co_await seconds(0.5f);
    hide(bg1_L, bg1_R);
    show(bg2_L, bg2_R);
    animObj->show();
    play("05-13-01");
    co_await seconds(7.9f);
    play("05-13-02");
    co_await seconds(11.6f);
    play("05-13-03");
    co_await seconds(5);
    // Reached 25 s after the press: 0.5 + 7.9 + 11.6 + 5.
    Scenes::load("Flu_Scene_6");
}

// Scene 6.

Routine c000300001_FluScene6Manager::FluScene6Start() {
    co_await seconds(1);
    if (const Ref<FutureCommon> lesson = common()) scoreText->setText(toText(lesson->Scene3Score()));
    play("스타트01");
    co_await seconds(0.7f);
    play("05-14-00");
    co_await seconds(9.5f);
    play("05-14-01");
    popIn(geneScissorsCanvas, 0.5f);
    co_await seconds(4.5f);
    play("05-14-02");
}

void c000300001_FluScene6Manager::startRna(const Ref<Node>& model, const Ref<Animator>& animator) {
    model->show();
    animator->setTrigger("Run");
    // The intro stays hidden while the model plays; rnaEnd brings it back.
    introObj->hide();
}

// The clip name is taken by value because it is used after a wait, when the caller's temporary
// string is gone.
Routine c000300001_FluScene6Manager::rnaEnd(Ref<Node> model, String clip, int nextButton) {
    AddScore(25);
    model->hide();
    introObj->show();
    // Puts back the 2 s dwell that a model's first hold had shortened to 1 s.
    c00030000_VRCircle::setSightTime(2);
    co_await seconds(1.5f);
    play(clip);
    co_await seconds(2.3f);
    // Opens the next model only now, 3.8 s after this one ends: A's end enables button 1, B's
    // enables button 2.
    rnaBtn[nextButton]->setEnabled(true);
}

// The last model enables no further button; it leads into the vaccine's animation instead.
Routine c000300001_FluScene6Manager::RnaCEnd_C() {
    AddScore(100);
    co_await seconds(1);
    popOut(geneScissorsCanvas);
    co_await seconds(0.5f);
    RanVaccineObj->show();
    RanCObj->hide();
    RNA_Vaccine_Anim->setTrigger("Run");
    play("05-14-11");
}

Routine c000300001_FluScene6Manager::VaccineEnd_C() {
    c00030000_VRCircle::setSightTime(2);
    const Ref<Node> vaccine = RanVaccineObj;
    tween::scale(vaccine, 0, 0.5f).ease(Ease::InBack).onComplete([vaccine] { vaccine->hide(); });
    co_await seconds(3.5f);
    // The backgrounds change 3.5 s in, well after the vaccine has shrunk away in 0.5 s.
    hide(vaccine_Fx, bg1_L, bg1_R, bg1_Light);
    play("05-14-13");
    show(bg2_L, bg2_R, bg2_Light, vaccineAttackObj);
    co_await seconds(10);
    Scenes::load("Flu_Scene_7");
}

void c000300001_ModelAnim::setOutline(bool on) {
    if (const Ref<c000300001_ModelObj> target = obj->get<c000300001_ModelObj>(); target && target->outline) {
        target->outline->setEnabled(on);
    }
}

void c000300001_ModelAnim::Run() {
    play("띠딩2");
    // Off the gaze layer at once, so the model cannot be triggered again before its next hold.
    obj->setLayer(Layers::standard);
    objSelected->hide();
    animator->speed = 1;
    if (objFx) {
        objFx->show();
    } else {
        setOutline(false);
    }
}

void c000300001_ModelAnim::firstHold() {
    play(holdSound);
    c00030000_VRCircle::setSightTime(1);
    // Speed 0 freezes the clip on this event until Run sets it back to 1.
    animator->speed = 0;
    if (objFx) objSelected->show();
    run(armLater());
}

Routine c000300001_ModelAnim::armLater() {
    // With the default 1.6 s and the 1 s dwell, the clip resumes 2.6 s after the hold at the
    // earliest.
    co_await seconds(gazeDelay);
    if (!objFx) {
        objSelected->show();
        setOutline(true);
    }
    obj->setLayer(insideLayer());
}

// Unlike the first hold, this marks and outlines the model whether or not it has objFx, and leaves
// the dwell time as it is.
void c000300001_ModelAnim::laterHold() {
    animator->speed = 0;
    objSelected->show();
    setOutline(true);
    obj->setLayer(insideLayer());
}

void c000300001_ModelObj::VizoOn() {
    if (outline) outline->setEnabled(true);
}

void c000300001_ModelObj::VizoOff() {
    if (outline) outline->setEnabled(false);
}

void c000300001_ModelObj::Run() {
    // Turned off here as well, because the model's own Run leaves the outline alone when it has an
    // objFx to show.
    if (outline) outline->setEnabled(false);
    model->Run();
}

// Scene 7.

Routine c000300001_FluScene7Manager::FluScene7Start() {
    if (const Ref<FutureCommon> lesson = common()) scoreText->setText(toText(lesson->Scene3Score()));
    play("스타트01");
    co_await seconds(0.7f);
    play("05-10-00");
    co_await seconds(6.3f);
    popIn(mapCanvas, 0.4f);
}

Routine c000300001_FluScene7Manager::FluScene7OkBtn_C() {
    popOut(mapCanvas);
    popOut(cameraScoreCanvas);
    co_await seconds(0.7f);
    // Awaited, so the score canvas leaves and the film opens only once the board has finished.
    co_await board->showBoard();
    popOut(scoreCanvas);
    co_await seconds(1);
    openFilm(videoCanvas, 1);
    // The lesson quits 18 s after the film is opened, by the clock rather than by the film's end.
    co_await seconds(18);
    if (const Ref<FutureCommon> lesson = common()) lesson->QuitApp();
}

}  // namespace vq::app::c000300001

/*
 * Runs the cover, the intro video and the summary of the lesson, each as a manager that steps a
 * phase counter. Fades drive the steps: a fade's completion either calls Next_Phase or loads the
 * next scene through the program manager. In the summary, Interact_Outtro turns presses into calls
 * on Manager_Outtro, and each finished quiz picture reports back through CheckEnd.
 */
#include "lessons/c00/c000300106/story.h"

#include "common/ar/runtime_controllers.h"

namespace vq::app::c000300106 {
namespace {

// Half a second stands in when there is no program manager, so the fades still run and their
// completions still come.
float fadeTime() { return program() ? program()->fadeTime : 0.5f; }

void loadScene(const String& name) {
    if (const Ref<Frax_Manager_Program> manager = program()) manager->Load_Scene(name);
}

}  // namespace

// Cover.

void Manager_Cover::start() {
    Stereo::setEnabled(false);
    _fade2->node().show();
    tween::fade(_fade2, 0, fadeTime()).onComplete({this, [this] { _fade2->node().hide(); }});
}

void Manager_Cover::Next_Phase() {
    // The counter rises on each call but only the first gets past, so repeated presses cannot
    // start a second fade and load.
    if (phase++ != 0) return;
    _fade2->node().show();
    tween::fade(_fade2, 1, fadeTime()).onComplete({this, [this] { loadScene(nextScene); }});
}

// Intro video.

void Manager_Intro::start() {
    Device::keepScreenOn();
    _fade2->node().show();
    tween::fade(_fade2, 0, fadeTime()).onComplete({this, [this] { Next_Phase(); }});
    isPause = true;
}

void Manager_Intro::Next_Phase() {
    if (phase++ != 0) return;
    _fade2->node().hide();
    VideoWait();
}

void Manager_Intro::VideoWait() {
    // The end button can come by two ways: the video's ended event, or the callback handed to
    // playWhenPrepared.
    zib->ended += {this, [this] { PlayEnd(); }};
    run(playWhenPrepared(zib, {this, [this] { PlayEnd(); }}));
}

void Manager_Intro::update() {
    // Taps count only once playback has moved past zero, and no longer when the end button is up,
    // where a tap is meant for the buttons.
    if (!Input::mouseUp() || zib->time() <= 0 || endButton->activeInHierarchy()) return;
    // isPause tells what the next tap does, not the present state: true while the video plays, so
    // that the tap pauses it.
    if (isPause) {
        Func_VideoPause();
        isPause = false;
    } else {
        Func_VideoRePlay();
        isPause = true;
    }
}

void Manager_Intro::Func_VideoPause() {
    pauseBack->show();
    pulseIcon(*this, pauseButton);
    zib->pause();
}

void Manager_Intro::Func_VideoRePlay() {
    pauseBack->hide();
    pulseIcon(*this, rePlayButton);
    zib->play();
}

void Manager_Intro::ReviewButton() {
    endButton->hide();
    zib->setTime(0);
    isPause = true;
    VideoWait();
}

void Manager_Intro::ExitButton() {
    endButton->hide();
    tween::killAll();
    loadScene("Cover");
}

// Summary.

void Manager_Outtro::Next_Phase() {
    using Group = Frax_CanvasController::UI_Group;
    // start enters phase 0, whose fade calls back for phase 1. A later call, such as the start
    // button's, brings phase 2 and the next one phase 3. From 4 on a call only raises the counter.
    switch (phase++) {
        case 0:
            doze->show();
            _fade2->node().show();
            tween::fade(_fade2, 0, fadeTime()).onComplete({this, [this] { Next_Phase(); }});
            canvasCon->UI_OnOff(Group::Fade_1, true);
            if (const Ref<Manager_Sound> sound = Manager_Sound::Inn())
                sound->SetSound(0, Type_AudioClip::Narration, {}, {}, true, false);
            break;
        case 1: _fade2->node().hide(); break;
        case 2:
            startBox->hide();
            titleBoxTXT->node().parent()->show();
            titleBoxTXT->Update_Text("OuttroTItle_2");
            doze->hide();
            canvasCon->UI_OnOff(Group::Fade_1, false);
            canvasCon->UI_OnOff(Group::Joystic, true);
            break;
        case 3:
            canvasCon->UI_OnOff(Group::Explain, true);
            run(Next_Phase(3.3f));
            quizTextBox->hide();
            titleBoxTXT->node().parent()->hide();
            canvasCon->UI_OnOff(Group::LearningBoard, true);
            canvasCon->UI_OnOff(Group::Quiz, true);
            canvasCon->UI_OnOff(Group::Joystic, false);
            break;
        default: break;
    }
}

Routine Manager_Outtro::Next_Phase(float _waitTime) {
    co_await seconds(_waitTime);
    Next_Phase();
}

void Manager_Outtro::CheckEnd() {
    // Equality starts the delayed step once: with correctCount 6 the sixth finished picture does
    // it, and a seventh would not.
    if (++nowCorrectCount == correctCount) run(Next_Phase(1));
}

Shared<Texture> Manager_Outtro::Get_AnswerSpr(bool _isCorrect) {
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn())
        sound->SetSound(_isCorrect ? 2 : 1, Type_AudioClip::Effect, {}, {}, true, true);
    // Index 1 holds the picture for a correct answer and 0 the one for a wrong answer, so
    // answerSpr needs both entries.
    return canvasCon->answerSpr[_isCorrect ? 1 : 0];
}

void Manager_Outtro::GoCover() {
    _fade2->node().show();
    tween::fade(_fade2, 1, fadeTime()).onComplete([] { loadScene("Cover"); });
}

void Manager_Outtro::AppQuit() {
    _fade2->node().show();
    if (const Ref<CalderController> calder = CalderController::Instance()) calder->SetVR(false);
    tween::fade(_fade2, 1, fadeTime()).onComplete([] { loadScene("Cover"); });
}

void Manager_Outtro::MultyTouch() {
    const auto& touches = Input::touches();
    if (touches.size() == 2) {
        const float distance = (touches[0].position - touches[1].position).length();
        // Zero means that no distance is known yet: the first call with two fingers only records
        // one, so the zoom does not jump.
        if (m_OldTouchDistance == 0) {
            m_OldTouchDistance = distance;
            return;
        }
        m_NowTouchDistance = distance;
        // The change since the last call must exceed zoomSensitivity. With 5, going from 100 to
        // 106 pixels enlarges the target through ZoomOut, while 100 to 105 does nothing.
        if (m_OldTouchDistance < distance - zoomSensitivity) ZoomOut();
        if (distance + zoomSensitivity < m_OldTouchDistance) ZoomIn();
        m_OldTouchDistance = distance;
    } else if (touches.size() == 1) {
        DragTarget();
    } else {
        m_OldTouchDistance = 0;
        m_OldTounchPoint = Vec3();
    }
}

void Manager_Outtro::ZoomOut() {
    zoom_Target->setLocalScale(zoom_Target->localScale() + Vec3(1, 1, 1) * Time::delta());
}

void Manager_Outtro::ZoomIn() { zoom_Target->setLocalScale(zoom_Target->localScale() - Vec3(1, 1, 1) * Time::delta()); }

void Manager_Outtro::DragTarget() {
    const Vec2 pointer = Input::mousePosition();
    // The zero vector marks a drag that has not begun. MultyTouch sets it again when neither one
    // nor two fingers are down.
    if (m_OldTounchPoint == Vec3()) {
        m_OldTounchPoint = Vec3(pointer.x, pointer.y, 0);
        return;
    }
    m_NowTounchPoint = Vec3(pointer.x, pointer.y, 0);
    // The old point stays when the move is too short, so slow drags add up: with 5, two steps of 3
    // pixels move nothing at first and then count as 6.
    if ((m_NowTounchPoint - m_OldTounchPoint).length() <= dragSensitivity) return;
    zoom_Target->setPosition(zoom_Target->position() + (m_NowTounchPoint - m_OldTounchPoint) * 2 * Time::delta());
    logInfo("Old: {0} / Now: {1} / Moved: {2}", m_OldTounchPoint, m_NowTounchPoint,
            m_OldTounchPoint - m_NowTounchPoint);
    m_OldTounchPoint = m_NowTounchPoint;
}

void Interact_Outtro::Func_Enter() {
    const Ref<Manager_Outtro> outro = Manager_Outtro::Inn();
    switch (buttonType) {
        case ButtonType::StartButton: outro->Next_Phase(); break;
        case ButtonType::QuitButton: outro->GoCover(); break;
        case ButtonType::ReturnButton: loadScene(program()->nowScene); break;
        case ButtonType::QuizItem:
            answerIMG->setSprite(outro->Get_AnswerSpr(isCorrect));
            answerIMG->color = Color::white;
            answerIMG->node().show();
            textBox->Update_Text(textKey);
            textBox->node().parent()->show();
            run(Move_Imnage());
            break;
    }
}

Routine Interact_Outtro::Move_Imnage() {
    const Ref<Manager_Outtro> outro = Manager_Outtro::Inn();
    // The items stay locked for the whole two seconds: half a second of flight, one of rest and
    // half a second of fading. Unlocking comes last, after CheckEnd has counted this picture.
    canvasGroup->interactable = false;
    exp_Image->show();
    const Ref<CanvasGroup> picture = exp_Image->get<CanvasGroup>();
    if (picture) picture->setAlpha(1);
    outro->LabCover->node().show();
    tween::fade(outro->LabCover, 0.6f, 0.5f);
    tween::move(exp_Image, outro->quizIMGPosi->position(), 0.5f);
    tween::scale(exp_Image, 1.5f, 0.5f);
    co_await seconds(1.5f);
    if (picture) tween::fade(picture, 0, 0.5f);
    tween::fade(outro->LabCover, 0, 0.5f);
    co_await seconds(0.5f);
    outro->CheckEnd();
    exp_Image->hide();
    canvasGroup->interactable = true;
}

}  // namespace vq::app::c000300106

#pragma once

#include "frameworks/safety_kit/media.h"
#include "lessons/c00/c000300106/lab.h"

/// The cover, the intro video and the summary of the laboratory lesson.
namespace vq::app::c000300106 {

/// The cover: fades in, and its start control fades out into `nextScene`, once.
class Manager_Cover : public Frax_SceneManager {
public:
    int phase = 0;
    Ref<Image> _fade2;
    String nextScene = "#0_Scene_Index";

    void Next_Phase() override;

private:
    void start() override;

    VQ_EXPOSE(Manager_Cover, _fade2, nextScene)
};

/// The intro video: a tap pauses or resumes it, and its end offers review and exit.
class Manager_Intro : public Frax_SceneManager {
public:
    int phase = 0;
    Ref<Image> _fade2;
    Ref<VideoPlayer> zib;
    Ref<Node> endButton;
    bool isPause = true;
    Ref<Image> pauseButton, rePlayButton;
    Ref<Node> pauseBack;

    void Next_Phase() override;
    void PlayEnd() { endButton->show(); }
    void ReviewButton();
    void ExitButton();
    void Func_VideoPause();
    void Func_VideoRePlay();

private:
    void start() override;
    void update() override;
    void VideoWait();

    VQ_EXPOSE(Manager_Intro, _fade2, zib, endButton, pauseButton, rePlayButton, pauseBack, ReviewButton, ExitButton)
};

/// The summary: the guide's greeting, the title, then the learning board with its picture quiz.
class Manager_Outtro : public UniqueComponent<Manager_Outtro, sceneSingleton, Frax_SceneManager> {
public:
    int phase = 0;
    Ref<Image> _fade2;
    Ref<Node> doze;
    Ref<Frax_CanvasController> canvasCon;
    int correctCount = 6;
    int nowCorrectCount = 0;
    Ref<Language_Set> titleBoxTXT;
    float zoomSensitivity = 5, dragSensitivity = 5;  ///< pixels
    Ref<Node> zoom_Target;
    Ref<Node> quizTextBox;
    Ref<Node> quizIMGPosi;
    Ref<Node> startBox;
    Ref<Image> LabCover;

    static Ref<Manager_Outtro> Inn() { return find(); }
    void Next_Phase() override;
    Routine Next_Phase(float _waitTime);
    void CheckEnd();
    Shared<Texture> Get_AnswerSpr(bool _isCorrect);
    void GoCover();
    void AppQuit();
    void MultyTouch();
    void DragTarget();
    void ZoomIn();
    void ZoomOut();

private:
    void wake() override { Stereo::setEnabled(false); }
    void start() override { Next_Phase(); }

    float m_OldTouchDistance = 0, m_NowTouchDistance = 0;
    Vec3 m_OldTounchPoint, m_NowTounchPoint;

    VQ_EXPOSE(Manager_Outtro, _fade2, doze, canvasCon, correctCount, titleBoxTXT, zoomSensitivity, dragSensitivity,
              zoom_Target, quizTextBox, quizIMGPosi, startBox, LabCover, GoCover, AppQuit, MultyTouch)
};

/// The summary's controls: start, quit, return, and the picture items of its quiz.
class Interact_Outtro : public InteractOBJ {
public:
    enum class ButtonType { StartButton, QuitButton, ReturnButton, QuizItem };
    ButtonType buttonType = ButtonType::QuizItem;
    bool isCorrect = false;
    Ref<Image> answerIMG;
    Ref<Language_Set> textBox;
    String textKey;
    Ref<Node> exp_Image;
    Ref<CanvasGroup> canvasGroup;

    void Func_Enter() override;

private:
    Routine Move_Imnage();

    VQ_EXPOSE(Interact_Outtro, buttonType, isCorrect, answerIMG, textBox, textKey, exp_Image, canvasGroup)
};

}  // namespace vq::app::c000300106

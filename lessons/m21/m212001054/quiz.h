#pragma once

#include "frameworks/program_kit/rig.h"

namespace vq::app::m212001054 {

class Frax_MaterialChange;
class Frax_ContentsAnswer;
class Frax_ContentsBlank;

/// Points the video player on its object at a video that the play scene copied out of the package.
class Frax_VideoFileCache : public Component {
public:
    String videoName;

private:
    void wake() override;

    VQ_EXPOSE(Frax_VideoFileCache, videoName)
};

/// The closing quiz: a question drawn at random with three options to browse, and three blanks to fill with cards.
class Frax_ContentsQuiz : public Component {
public:
    Ref<Frax_MaterialChange> manager;
    Ref<RawImage> image;
    Ref<VideoPlayer> video;
    List<Ref<Node>> text_QuizArr;
    List<Ref<Node>> text_ComparisonArr;
    List<Ref<Node>> sellect_UIArr;  ///< each with a video player
    int answerNum = 0;
    int nowNum = 0;
    Ref<Frax_ContentsBlank> sellectBlank;
    Ref<Frax_ContentsAnswer> sellectAnswer;
    int blankIndex = 0;
    List<bool> isAllSellectArr = List<bool>::filled(3);
    List<int> answerIndexArr = List<int>::filled(3);
    List<Ref<Frax_ContentsAnswer>> sellectAnswerArr = List<Ref<Frax_ContentsAnswer>>::filled(3);
    List<Ref<Frax_ContentsBlank>> blankArr;

    void Func_PrepareVideo();
    void Button_SellectLeft() { show((nowNum + 2) % 3); }
    void Button_SellectRight() { show((nowNum + 1) % 3); }
    void Button_AnswerCheck();
    void Func_SellectAnswer();
    void Func_SellectBlank(int _blankIndex);
    void Func_CheckAnswer(int _num) { run(coVerdict(_num == 0)); }
    void Func_ResetQuiz();

private:
    void start() override;
    void show(int option);
    Routine coPair();
    Routine coVerdict(bool correct);

    VQ_EXPOSE(Frax_ContentsQuiz, manager, image, video, text_QuizArr, text_ComparisonArr, sellect_UIArr, answerIndexArr,
              blankArr, Button_SellectLeft, Button_SellectRight, Button_AnswerCheck, Func_CheckAnswer, Func_ResetQuiz)
};

/// A blank or an answer card of the quiz.
class Frax_ContentsButton : public Component, public program_kit::Frax_IObjectEvent {
public:
    Ref<Frax_ContentsQuiz> quiz;
    Ref<Node> glow;
    int index = 0;

    virtual void Func_Reset() = 0;
    void Func_GlowOff() {
        if (glow) glow->hide();
    }

    VQ_EXPOSE(Frax_ContentsButton, quiz, glow, index, Func_GlowOff)
};

class Frax_ContentsAnswer : public Frax_ContentsButton {
public:
    Ref<Node> parent;
    Ref<Collider> myCollider;
    Vec3 firstPos;

    void Func_Reset() override;
    void Func_GazeInteraction() override;
    void Func_SetClickEnable(bool _isEnable) { myCollider->setEnabled(_isEnable); }

private:
    void start() override;

    VQ_EXPOSE(Frax_ContentsAnswer, Func_SetClickEnable)
};

class Frax_ContentsBlank : public Frax_ContentsButton {
public:
    Ref<Node> answerButton;  ///< shown while the blank waits for a card
    Ref<Frax_ContentsAnswer> playerSellectAnswer;
    Ref<Collider> myCollider;

    void Func_Reset() override;
    void Func_GazeInteraction() override;
    void Func_IsSellect(Ref<Frax_ContentsAnswer> _sellect);

private:
    void start() override { myCollider = node().get<Collider>(); }

    VQ_EXPOSE(Frax_ContentsBlank, answerButton)
};

}  // namespace vq::app::m212001054

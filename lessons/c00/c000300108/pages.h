#pragma once

#include "frameworks/safety_kit/index.h"
#include "frameworks/safety_kit/program.h"
#include "frameworks/safety_kit/texts.h"

/// Water safety: the pages around the riverside, the introduction and the picture quiz of the closing scene.
namespace vq::app::c000300108 {

using namespace safety_kit;

/// Narration `number` on the scene's sound manager, calling back when it has been heard; false, logged, without one.
bool narrate(int number, Callback<> done = {}, bool instant = false);
/// Effect `number`, instant, on the scene's sound manager when there is one.
void effect(int number);
/// Shows or hides what is there.
void setShown(const Ref<Node>& node, bool on);

/// Whether the tablet turns the view by its gyroscope or by the on-screen joystick.
class Frax_TabletManager : public UniqueComponent<Frax_TabletManager, sceneSingleton> {
public:
    enum class KIND_MODE { Joystick, Gyro, Normal };

    KIND_MODE mode = KIND_MODE::Normal;

    static Ref<Frax_TabletManager> Inn() { return find(); }

private:
    void start() override;

    VQ_EXPOSE(Frax_TabletManager, mode)
};

/// The timed warning step: after 15 s of game time the valley's music and sounds come on, the children appear and
/// the next step replaces the warning.
class Frax_Warning : public Component {
public:
    Ref<Node> step_Warning, step_Zero, valley_BGM, BGM;
    List<Ref<Node>> Npc;
    float waitTime = 15;

private:
    void start() override { run(step()); }
    Routine step();

    VQ_EXPOSE(Frax_Warning, step_Warning, step_Zero, valley_BGM, BGM, Npc)
};

/// The five picture groups of the introduction, a narration each. The first step only speaks.
class Frax_IntroManager : public Frax_SceneManager {
public:
    int phase = 0;
    Ref<Node> mri;          ///< the opening picture
    Ref<Node> introparent;  ///< holds the groups
    List<Ref<Node>> introCon;

    void Next_Phase() override { Next_phase(); }
    void Next_phase();
    void clickSound() { effect(0); }

    VQ_EXPOSE(Frax_IntroManager, phase, mri, introparent, introCon, Next_phase, clickSound)
};

/// Pages shown one narration after the other, the earlier ones staying; after the last, the warning scene.
class Frax_LoadScene;
class Frax_NextPage : public Component {
public:
    int pageNum = 0;
    List<Ref<Node>> pageOBJ;
    Ref<Frax_LoadScene> loadScene;

    void Next_Page();

private:
    void start() override { Next_Page(); }

    VQ_EXPOSE(Frax_NextPage, pageNum, pageOBJ, loadScene, Next_Page)
};

/// Opens the screen, and closes it before the warning after the introduction.
class Frax_LoadScene : public Component {
public:
    Ref<Image> fadeImg;

    void LoadScenemo() { run(Co_LoadScene()); }
    Routine Co_LoadScene();

private:
    void start() override;

    VQ_EXPOSE(Frax_LoadScene, fadeImg, LoadScenemo)
};

/// Cycles the pictures of its image every 0.3 s; with none it shows nothing.
class Frax_ImageSlide : public Component {
public:
    List<Shared<Texture>> haImage;
    int i = 0;

private:
    void start() override { run(cycle()); }
    Routine cycle();

    VQ_EXPOSE(Frax_ImageSlide, haImage)
};

/// The closing scene's opening: a narration, then the start control.
class Frax_Outro_Start : public Component {
public:
    Ref<Node> startButton;

    void OnStartButton() { startButton->show(); }

private:
    void start() override;

    VQ_EXPOSE(Frax_Outro_Start, startButton, OnStartButton)
};

/// The closing scene's end controls.
class Frax_Outro_Last : public Component {
public:
    void ExitGame() { run(loadLater("#00.Index")); }
    void RePlay() { run(loadLater("#05.Outro")); }
    /// The lesson's video.
    void Func_Video() { run(loadLater("#06.Video")); }
    void Func_Clicksound() { effect(0); }

private:
    Routine loadLater(String scene);

    VQ_EXPOSE(Frax_Outro_Last, ExitGame, RePlay, Func_Video, Func_Clicksound)
};

/// The lesson's video on the engine's player: the screen stays awake while it plays; at its end the pupil watches it
/// again or goes back to the index.
class Frax_VideoManager : public Component {
public:
    Ref<VideoPlayer> player;
    Ref<Node> buttonGroup;  ///< the end's buttons
    Ref<Node> fadeImg;      ///< shown with them

    void Func_Re();
    void Func_Clicksound() { effect(0); }
    void Func_Replay();
    void Func_Exit();

private:
    void start() override;

    VQ_EXPOSE(Frax_VideoManager, player, buttonGroup, fadeImg, Func_Re, Func_Clicksound, Func_Replay, Func_Exit)
};

/// The picture quiz: four topics, each with its question, its reply to a wrong answer and its explanation; once all
/// four are right the quiz gives way to the last background.
class Frax_ImageChange : public Component {
public:
    List<Shared<Texture>> outroBG;
    List<Ref<Node>> textOBJ;  ///< the question, the reply to a wrong answer, then the four explanations
    bool rightCheak = false;
    List<bool> allrightCheak{false, false, false, false};
    int quizNum = 0;
    Ref<Node> button_Group, quiz_Group, centerText_Group, bg_Last;
    List<Ref<Button>> enableButton;
    Ref<Node> Image_yellow;
    Ref<Node> firstTxt, sellectTxt;
    bool onesound = false;

    void Image_Change(int _topic);
    /// 0 the question again, 1 a wrong answer, 2 a right one.
    void Text_Chage_RightCheak(int _answer);
    void AllquizRightCheak() { run(Co_AllquizRightCheak()); }
    void Func_Fail();
    void Func_Clear_1() { run(clear(1, 7.523f)); }
    void Func_Clear_2() { run(clear(2, 7.706f)); }
    void Func_Clear_3() { run(clear(3, 12.931f)); }
    void Func_Clear_4() { run(clear(4, 12.173f)); }
    void ButtonEffect(int _number);
    void Func_ButtonEnable(bool _isOn);

private:
    Routine Co_AllquizRightCheak();
    Routine clear(int _reply, float _seconds);
    bool isTopic(int _topic) const;

    VQ_EXPOSE(Frax_ImageChange, outroBG, textOBJ, allrightCheak, button_Group, quiz_Group, centerText_Group, bg_Last,
              enableButton, Image_yellow, firstTxt, sellectTxt, Image_Change, Text_Chage_RightCheak, AllquizRightCheak,
              Func_Fail, Func_Clear_1, Func_Clear_2, Func_Clear_3, Func_Clear_4, ButtonEffect, Func_ButtonEnable)
};

}  // namespace vq::app::c000300108

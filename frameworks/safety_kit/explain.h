#pragma once

#include "frameworks/safety_kit/interaction.h"
#include "frameworks/safety_kit/program.h"
#include "frameworks/safety_kit/texts.h"

namespace vq::app::safety_kit {

class Frax_Manager_Explain;

/// A toggle of the matching quiz: a topic, or a picture that belongs to topics. A topic and a picture match when
/// they share a number in `type`. In the school's copy each click switches the toggle off again a second later.
class Interact_LineToggles : public InteractOBJ, public PointerClickHandler {
public:
    bool isStartToggle = false;
    Ref<Node> dotPoint;
    List<int> type;
    List<bool> isDone;
    int PictoStartNum = 0;  ///< a topic's first picture, a multiple of four
    Ref<Image> pictoIMG;
    Ref<Language_Set> descTXT;
    Ref<Toggle> toggle;
    Ref<Image> outLine;
    bool Cleared = false;

    void Func_Enter() override;
    void StopTimer();
    void onPointerClick(PointerEvent& event) override;

private:
    void start() override;
    Routine switchOff();

    RoutineHandle resetTimer;

    VQ_EXPOSE(Interact_LineToggles, isStartToggle, dotPoint, type, PictoStartNum, pictoIMG, descTXT, toggle, outLine,
              Cleared, StopTimer)
};

/// The lesson's organising scene. Without the program's cleared flag it plays the lesson video with pause, replay
/// and exit; with it a presenter opens a matching quiz: pick a topic, then the pictures that belong to it, until
/// every topic is cleared.
class Frax_Manager_Explain : public UniqueComponent<Frax_Manager_Explain, sceneSingleton, Frax_SceneManager> {
public:
    Ref<Image> pauseButton, rePlayButton;
    Ref<Node> pauseBack;
    Ref<Node> mri;
    Ref<AudioSource> narrationSource;  ///< empty: the main camera's
    List<Ref<Node>> objPosi;
    Ref<Image> image_fadeAll;
    List<Ref<Node>> group_UI;  ///< 1 the presenter's panel, 2 the quiz, 3 the end
    List<Shared<Texture>> pictoSprites;
    List<Ref<Node>> toggleGroup;  ///< 4 the topics, 5 the four pictures
    int totalCorrects = 0;
    Ref<Node> toggleCover;
    List<Shared<Texture>> oxSprite;  ///< right, wrong
    Ref<Frax_Popup> matchDesc;
    Ref<Language_Set> stateTXT;
    List<Ref<Node>> revivalTargets;
    Ref<Node> returnButtons;
    Ref<Image> matchBack;
    List<Shared<Texture>> matchBackSp;
    Ref<Node> endButton;
    Ref<VideoPlayer> uVP;
    /// The traffic lessons' copy: a presenter's intro of eight steps before the quiz and no video; a topic once picked
    /// and each picture once answered can no longer be chosen, and a wrong picture locks the quiz until its
    /// description is closed.
    bool isTrafficVariant = false;
    List<Ref<Node>> startDesc;  ///< the intro's texts, in the traffic copy
    List<Ref<Node>> cube;       ///< element 0 shows while the pointer goes down, in the traffic copy

    static Ref<Frax_Manager_Explain> Inn() { return find(); }
    void Next_Phase() override;
    Routine Next_Phase(float _time);
    void PauseB();
    void PlayVideo();
    Routine QuorraPlayerWait();
    void VideoEnd();
    void ExitScene();
    void MatchQuizSet();
    void LineToggleWork(Ref<Interact_LineToggles> _LineToggles);
    void RaycastReceiver(Ref<Node> _targer, bool _isOn);
    void IncorrectOff();
    void ToggleStateClear(bool _includeStart);
    void RaycastOn();
    void Click();

    int correctCount() const { return correctCount_; }

private:
    void start() override;
    void update() override;
    void trafficPhase(int step);
    void trafficPick(Ref<Interact_LineToggles> _LineToggles);
    void Func_VideoPause();
    void Func_VideoRePlay();
    void narrate(int n);
    void effect(int n, bool instant);
    Ref<Interact_LineToggles> answerToggle(int i) const;
    /// The four pictures of the topic whose first picture is `first`.
    void showPictures(int first);
    void beginTopic(Ref<Interact_LineToggles> topic);
    bool matchesTopic(const Interact_LineToggles& picture) const;
    /// A right picture of the topic; true when it was the quiz's last.
    bool countRight();

    int phase = 0;
    int selectedNum = 0;
    bool isPause = false;
    Ref<Interact_LineToggles> startToggle;
    int correctCount_ = 0;
    int tempCorrectCount = 0;
    bool listening_ = false;

    VQ_EXPOSE(Frax_Manager_Explain, pauseButton, rePlayButton, pauseBack, mri, narrationSource, objPosi, image_fadeAll,
              group_UI, pictoSprites, toggleGroup, totalCorrects, toggleCover, oxSprite, matchDesc, stateTXT,
              returnButtons, matchBack, matchBackSp, endButton, uVP, isTrafficVariant, startDesc, cube, PauseB,
              PlayVideo, VideoEnd, ExitScene, MatchQuizSet, IncorrectOff, ToggleStateClear, RaycastOn, Click)
};

/// The explanation's end buttons: watch the video again, or leave.
class Frax_VideoButton : public InteractOBJ {
public:
    enum class ButtonType { Replay, Exit };

    ButtonType buttonType = ButtonType::Replay;

    void Func_Enter() override;

    VQ_EXPOSE(Frax_VideoButton, buttonType)
};

/// Loads the scene again behind a fade.
class Frax_ReloadScene : public InteractOBJ {
public:
    void Func_Enter() override;

    VQ_EXPOSE(Frax_ReloadScene)
};

}  // namespace vq::app::safety_kit

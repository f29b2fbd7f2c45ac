#pragma once

#include "common/ui/fade_controller.h"

namespace vq::app::e151002005 {

/// The lesson's sounds by name, on six sources: a new one takes the first that is free, else the first.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> instance;

    List<Shared<AudioClip>> oneShotClipArr;

    /// Plays the clip of that name; the seconds to wait for it, half a second more than its length.
    float OneShot(const String& name);
    void OneShot(const String& name, float volume);
    void StopOnShot();
    void Mute(bool isMute);

private:
    void wake() override;
    Ref<AudioSource> freeSource() const;
    Shared<AudioClip> clipNamed(const String& name) const;

    List<Ref<AudioSource>> audioOneShotSourceArr;

    VQ_EXPOSE(AudioManager, oneShotClipArr, StopOnShot)
};

/// Plays the situation videos of the quiz from the lesson's media, and warns while the content server cannot be
/// reached; a video cut off by a lost connection starts again once it is back.
class FlennMediaPlayer : public Component {
public:
    Ref<VideoPlayer> mediaPlayer;  ///< empty: the one on its own node
    Ref<Node> objWifiPopup;
    List<String> videosURL = {
        "e151002005_Clip_640x360_quiz00.mp4", "e151002005_Clip_640x360_quiz01.mp4",
        "e151002005_Clip_640x360_quiz02.mp4", "e151002005_Clip_640x360_quiz03.mp4",
        "e151002005_Clip_640x360_quiz04.mp4", "e151002005_Clip_640x360_quiz05.mp4",
        "e151002005_Clip_640x360_quiz06.mp4",
    };

    void Play(int index);
    void Stop();

private:
    void wake() override;
    void start() override { run(CorWifiCheck()); }
    void MediaPlayerEvent(bool started);
    void started(Ref<VideoPlayer>) { MediaPlayerEvent(true); }
    void finished(Ref<VideoPlayer>) { MediaPlayerEvent(false); }
    void failed(Ref<VideoPlayer>, String error);
    Routine CorWifiCheck();
    Routine CorCheckInternetConnection();

    bool isPlaying = false;
    bool disconnected = false;
    int index = -1;

    VQ_EXPOSE(FlennMediaPlayer, mediaPlayer, objWifiPopup)
};

class QuizController;

/// The shared screen fade, with four buttons at the left edge of the screen for trying it out.
class FadeController : public app::FadeController, public GuiHandler {
public:
    Ref<Node> objListener;  ///< what the buttons add and remove

private:
    void onGui() override;

    VQ_EXPOSE(FadeController, objListener)
};

/// Writes each end of a fade to the log.
class TestListener : public Component, public IFade {
public:
    void FadeInComplete() override { logInfo(" FadeInComplete"); }
    void FadeOutComplete() override { logInfo(" FadeOutComplete"); }

private:
    VQ_EXPOSE(TestListener)
};

/// The quiz-show stage: the pupil takes a seat among three other contestants, and for each question presses a buzzer
/// by gaze; the stage judges the answer, keeps the score, leads to the next question and replays answered ones.
class LawInLivingManager : public Component {
public:
    static inline Ref<LawInLivingManager> instance;

    Ref<Node> helpMsg, btnsBg;
    List<Ref<Node>> replayButtons;  ///< one per played quiz, in playing order
    Ref<Node> tfHead, tfPosition;
    Ref<Node> objTitleMessage, objReplayMessage, objTitleMessage2, objAimCanvas;
    Ref<FlennMediaPlayer> flennMediaPlayer;
    List<Shared<Texture>> textures;  ///< 0 neutral, q + 1 the reward of quiz q
    Shared<Material> screenMaterial;
    Ref<Node> objScreen;
    List<Ref<Node>> objBuzzers;
    Ref<QuizController> quizController;
    Ref<Animator> aniModerator;
    List<Ref<Animator>> aniChallengers;  ///< 2 is the pupil
    int score = 0;
    int quizNumber = 0;  ///< 0, 2 to 6; 7 after the last
    Ref<Node> objScoreUI;
    Shared<Texture> introImage;
    Ref<Node> _charSelectCanvas, _quizeSelectCanvasObj;
    List<Ref<Node>> _initStudentTransList, _inittempStudentTransList, _initScoreBgList, _initTempScoreBgList;
    List<String> _charNameList;

    void Run();
    void Reset();
    void Replay(int num);
    Routine ShowHelp();
    void ShowHelpTitle() { run(ShowHelp()); }
    void HeadChanged(int index);
    void OnClickStartQuize(int index);
    /// A buzzer chosen by the pupil's gaze: 0 and 1 are answers ① and ②.
    void OnBuzzer(int k);
    Routine CorCheckAnswer(int answerNumber);
    void CheckAnswer(int answerNumber) { run(CorCheckAnswer(answerNumber)); }
    void ActivateBuzzersMessage() { run(CorActivateBuzzersMessage()); }

    void ModeratorAction();
    void AllClapAction();
    void ChallengerButtonAction();
    void ActivateBuzzers() { switchBuzzers(4, true); }
    void ActivateTwoBuzzers() { switchBuzzers(2, true); }
    void DeactivateBuzzers() { switchBuzzers(4, false); }
    void BlinkActivateBuzzers() { blinkBuzzers(4); }
    void BlinkActivateTwoBuzzers() { blinkBuzzers(2); }
    void BlinkDeactivateBuzzers();
    Routine CorActivateBuzzersMessage();
    void ClickBuzzers(int index);
    void ChangeScreenTexture(int number) { screenMaterial->setTexture(textures[number]); }
    void QuizVideoPlay(int number) { flennMediaPlayer->Play(number); }
    void QuizVideoEnd() { flennMediaPlayer->Stop(); }
    void QuizVideoStop() { flennMediaPlayer->Stop(); }

    /// Whether that answer is the right one of the quiz.
    static bool isRight(int quiz, int answerNumber);

private:
    void wake() override;
    void Initialize();
    Routine CorRun();
    void HangHead();
    Routine ScreenImageChange();
    void switchBuzzers(int count, bool on);
    void blinkBuzzers(int count);

    List<Tween> sequenceBuzzers;

    VQ_EXPOSE(LawInLivingManager, helpMsg, btnsBg, replayButtons, tfHead, tfPosition, objTitleMessage, objReplayMessage,
              objTitleMessage2, objAimCanvas, flennMediaPlayer, textures, screenMaterial, objScreen, objBuzzers,
              quizController, aniModerator, aniChallengers, objScoreUI, introImage, _charSelectCanvas,
              _quizeSelectCanvasObj, _initStudentTransList, _inittempStudentTransList, _initScoreBgList,
              _initTempScoreBgList, _charNameList, Run, Reset, Replay, ShowHelpTitle, HeadChanged, OnClickStartQuize,
              OnBuzzer, BlinkDeactivateBuzzers, CheckAnswer, ActivateBuzzersMessage)
};

/// The questions, the script of each quiz, the confirmation and explanation, the result panel with the other
/// contestants' marks and points, and the final scoreboard with its gift card.
class QuizController : public Component {
public:
    Ref<Node> NarrationBox;
    Ref<Text> NarrationText;
    Ref<Collider> btn1, btn2;
    bool replaying = false;
    int replayBackup = 0;
    bool scoreCounted = false;
    Ref<Node> correct1, correct2;
    Ref<Node> objView;
    Ref<CanvasGroup> canvasGroup;
    int quizNumber = 0;
    Ref<Text> textContexts;
    List<Ref<Text>> textType_0;
    List<Ref<Node>> objQuestion;
    Shared<Texture> imgO, imgX;
    Ref<Node> objQuizConfirm;
    List<Ref<Image>> images;
    Ref<Node> objScoreUI, GiftCard;
    List<Ref<Text>> textScores, textScorePoints;
    Ref<Node> objScreenDisplayOnly;
    bool _isGameEnd = false;

    Routine CorPlay(int number);
    Routine CorQuizConfirm();
    Routine CorQuizSuccess() { return explain(true); }
    Routine CorQuizFail() { return explain(false); }
    Routine CorQuizReward(int score);
    Routine CorQuizReward();
    void ShowCorrectAnswer(bool userHit);
    void UI_Toggle(bool questionAble, bool oxAble);
    void replay(int num);
    void Initialize();
    Routine CorIntroduceQuiz();
    // For scenes that start these themselves.
    void Play(int number) { run(CorPlay(number)); }
    void QuizConfirm() { run(CorQuizConfirm()); }
    void QuizSuccess() { run(CorQuizSuccess()); }
    void QuizFail() { run(CorQuizFail()); }
    void QuizReward() { run(CorQuizReward()); }
    void QuizEnding(int score) { run(CorQuizReward(score)); }
    void IntroduceQuiz() { run(CorIntroduceQuiz()); }
    void VideoPlay(int number, float delay) { run(CorVideoPlay(number, delay)); }

private:
    void wake() override;
    void ActiveView(int number);
    void SetQuiz(int number);
    void SetOX(const Ref<Image>& image, bool success) { image->setSprite(success ? imgO : imgX); }
    Routine CorVideoPlay(int number, float delay);
    Routine explain(bool right);
    Routine say(String clip);
    void FadeOut();
    LawInLivingManager& stage() const { return *LawInLivingManager::instance; }

    VQ_EXPOSE(QuizController, NarrationBox, NarrationText, btn1, btn2, correct1, correct2, objView, canvasGroup,
              textContexts, textType_0, objQuestion, imgO, imgX, objQuizConfirm, images, objScoreUI, GiftCard,
              textScores, textScorePoints, objScreenDisplayOnly, Play, QuizConfirm, QuizSuccess, QuizFail, QuizReward,
              QuizEnding, IntroduceQuiz, VideoPlay)
};

}  // namespace vq::app::e151002005

/*
 * Runs a stage quiz in which the pupil answers law questions beside three scripted contestants.
 * LawInLivingManager seats the contestants, handles the buzzers, keeps the score and picks the
 * next quiz, while QuizController presents each question and shows the results. CorRun starts
 * CorPlay, which ends by switching the buzzers on; OnBuzzer then starts CorCheckAnswer, which
 * leads to the next CorPlay or the final reward. Both classes hold a quizNumber, and the scripts,
 * questions and others tables are read by it. AudioManager returns the clip lengths that pace the
 * narration, and FlennMediaPlayer restarts a video after a lost connection.
 */
#include "lessons/e15/e151002005/law_quiz.h"

#include "common/media/media_download_manager.h"
#include "common/ui/outline_blink.h"
#include "common/vr/menu_manager.h"

namespace vq::app::e151002005 {

namespace {
// Quiz numbers are rows of the tables below, 0 to 6. CorCheckAnswer steps from 0 to 2, so normal
// play runs 0, 2, 3, 4, 5, 6, and reaching 7 leads to the final reward.
constexpr int lastQuiz = 6, afterLast = 7;
constexpr int pupil = 2;  // the pupil's seat, controller and scoreboard column
// Size of the pool that wake creates, and so how many sounds can overlap before freeSource has to
// reuse a busy source.
constexpr int sources = 6;

// Needs AudioManager::wake to have run, since that sets the instance.
AudioManager& sound() { return *AudioManager::instance; }

/// The script of a quiz: its narrations and timings.
struct Script {
    // Played to its end before the video starts, whereas withVideo starts together with the video.
    const char* opening;
    // Counted from the start of the video by CorVideoPlay, whatever the length of the narration
    // beside it.
    float videoSeconds;
    const char* withVideo;
    float then;  // seconds after the video's narration
    // Read out one after another once the question is on view; the buzzers are switched on after
    // the last of them.
    List<const char*> questionView;
    bool allBuzzers;
    const char *confirmation, *right, *wrong, *reward;
};
// Indexed by quiz number, like questions and others: adding or moving a quiz means changing the
// same row in all three, and isRight with them.
const Script scripts[] = {
    {"voice_05", 10, "voice_06", 5, {"voice_07", "voice_08"}, false, "voice_09", "voice_10", "voice_11", "voice_12"},
    {"voice_13", 11, "voice_14", 0, {"voice_16", "voice_17"}, false, "voice_18", "voice_19", "voice_20", "voice_21"},
    {"voice_22",
     12,
     "voice_23",
     6.5f,
     {"voice_24", "voice_25", "voice_26"},
     false,
     "voice_27",
     "voice_29",
     "voice_28",
     "voice_30"},
    {"voice_35",
     11,
     "voice_36",
     6,
     {"voice_37", "voice_38", "voice_39", "voice_40"},
     false,
     "voice_41",
     "voice_42",
     "voice_43",
     "voice_44"},
    {"voice_45",
     11,
     "voice_46",
     6,
     {"voice_47", "voice_48", "voice_49", "voice_52"},
     true,
     "voice_53",
     "voice_54",
     "voice_55",
     "voice_56"},
    {"voice_57",
     12,
     "voice_58",
     7,
     {"voice_59", "voice_60", "voice_61", "voice_62"},
     false,
     "voice_63",
     "voice_64",
     "voice_65",
     "voice_66"},
    {"voice_67",
     18,
     "voice_68",
     14,
     {"voice_69", "voice_70", "voice_71", "voice_72"},
     false,
     "voice_73",
     "voice_74",
     "voice_75",
     "voice_76"},
};

struct Question {
    // The first choice is answer 0 and the second is answer 1, the numbers that isRight compares.
    // The explanation is shown for a right and a wrong answer alike.
    const char *question, *first, *second, *explanation;
};
// clang-format off
const Question questions[] = {
    {"1. 수업 중 학생이 다쳤다면 치료비를 보상 받을 수 있을까요? ", "① 그렇다.", "② 아니다.",
     "학교 수업 중 학생이 다치면 학교안전공제회에서 치료비를 보상해 줍니다."},
    {"-. 학교 급식은 식품위생법에 의해 관리·운영되고 있다.", "① 그렇다.", "② 아니다.",
     "식품위생법은 식품, 식품 첨가물, 기구 등 모든 음식에 관한 위생을 다루고 있습니다."},
    {"2. 도서관에서 책 내용의 일부를 스마트폰으로 찍어서 나만 본다면 저작권 침해일까요?", "① 저작권 침해에 해당한다.",
     "② 저작권 침해가 아니다.",
     "스마트폰으로 찍은 내용을 나만 간직하고 본다면 저작권 침해가 아니지만, 여러 사람과 같이 본다면 저작권 침해입니다."},
    {"3. 길에서 누군가가 잃어버린 지갑을 주웠다면 지갑 속의 돈을 써도 될까요?",
     "① 주웠더라도 내 돈이 아니므로 돈을 쓰면 처벌 받을 수 있다.", "② 주운 사람에게 소유권이 있으므로 써도 된다.",
     "잃어버린 지갑의 소유권은 주인에게 있으므로 주웠다고 해서 함부로 쓰면 처벌 받을 수 있습니다."},
    {"4. 학교폭력예방법에 따르면 학교 폭력 긴급전화를 설치하도록 하고 있습니다. 그 전화번호는?", "① 114", "② 117",
     "학교 폭력을 목격하였을 때에는 긴급전화 ‘117’로 신고합니다."},
    {"5. 대부분 지역에서 법으로 학원 운영 시간을 제한하고 있습니다. 그 이유는 무엇일까요?",
     "① 학생의 성장 및 휴식 시간 확보를 위해서", "② 학원 간의 심한 경쟁을 막기 위해서",
     "지역마다 조금씩 차이는 있지만 학생의 건강한 성장과 휴식 시간을 확보하기 위해 학원 운영시간을 제한하고 있습니다."},
    {"6. 온라인 게임 중 심한 욕설을 하면 처벌 받을까요?", "① 처벌 받는다.", "② 처벌 받지 않는다.",
     "욕설 대상이 누구인지 분명하고, 게임을 하던 다른 친구들도 심하다고 인정했다면 모욕죄가 성립되어 처벌을 받습니다."},
};
// clang-format on

/// The other contestants' answers by quiz; the pupil's place is filled in.
const bool others[][4] = {
    {true, true, false, true},  {false, false, false, false}, {true, false, false, true}, {false, true, false, false},
    {false, true, false, true}, {true, true, false, true},    {true, true, false, true},
};
}  // namespace

// ---- the sound player

void AudioManager::wake() {
    instance = this;
    for (int i = 0; i < sources; ++i) audioOneShotSourceArr.add(node().add<AudioSource>());
}

Ref<AudioSource> AudioManager::freeSource() const {
    for (const Ref<AudioSource>& source : audioOneShotSourceArr)
        if (!source->isPlaying()) return source;
    // With every source busy the first one is reused, so its current clip gives way to the new
    // one.
    return audioOneShotSourceArr[0];
}

Shared<AudioClip> AudioManager::clipNamed(const String& name) const {
    // Empty entries are skipped, and of two clips with the same name the earlier one wins.
    for (const Shared<AudioClip>& clip : oneShotClipArr)
        if (clip && clip->name() == name) return clip;
    return nullptr;
}

// Returns how long a caller should wait: the clip's length plus half a second. A 3-second clip
// gives 3.5, and an unknown name gives 0.5, so a narration chain still moves on.
float AudioManager::OneShot(const String& name) {
    const Shared<AudioClip> clip = clipNamed(name);
    OneShot(name, 1);
    return (clip ? clip->length() : 0) + 0.5f;
}

void AudioManager::OneShot(const String& name, float volume) {
    const Ref<AudioSource> source = freeSource();
    source->setClip(clipNamed(name));
    source->volume = volume;
    source->play();
}

void AudioManager::StopOnShot() {
    for (const Ref<AudioSource>& source : audioOneShotSourceArr) source->stop();
}

void AudioManager::Mute(bool isMute) {
    for (const Ref<AudioSource>& source : audioOneShotSourceArr) source->mute = isMute;
}

// ---- the screen fade

void FadeController::onGui() {
    if (Gui::button({0, 0, 200, 150}, "Fade In")) FadeIn();
    if (Gui::button({0, 150, 200, 150}, "Fade Out")) FadeOut();
    if (Gui::button({0, 300, 200, 150}, "Add Listener")) AddListener(objListener);
    if (Gui::button({0, 450, 200, 150}, "Delete Listener")) RemoveListener(objListener);
}

// ---- the video player

void FlennMediaPlayer::wake() {
    // A player assigned beforehand is kept; otherwise the one on this node is used.
    if (!mediaPlayer) mediaPlayer = node().get<VideoPlayer>();
    mediaPlayer->started.add({this, &FlennMediaPlayer::started});
    mediaPlayer->ended.add({this, &FlennMediaPlayer::finished});
    mediaPlayer->failed.add({this, &FlennMediaPlayer::failed});
}

// Remembers the number in index so that CorCheckInternetConnection can start the same video again.
void FlennMediaPlayer::Play(int number) {
    index = number;
    mediaPlayer->setUrl(MediaDownloadManager::Instance()->GetMediaPath(videosURL[number]));
    mediaPlayer->play();
}

void FlennMediaPlayer::Stop() {
    mediaPlayer->stop();
    // A video that the quiz stopped is over: a connection that comes back must not start it again.
    isPlaying = false;
}

void FlennMediaPlayer::MediaPlayerEvent(bool started) {
    isPlaying = started;
    logInfo("[{0}] ===== [{1}] =====", node().name(), started ? "Started" : "FinishedPlaying");
}

void FlennMediaPlayer::failed(Ref<VideoPlayer>, String error) {
    logInfo("[{0}] ===== [Error][LoadFailed] =====", node().name());
    logInfo("파일 불러오기 실패  :  " + error);
    isPlaying = true;  // tried again when the connection comes back
}

// Starts each probe as a routine of its own, so a slow reply does not hold up the two-second beat.
Routine FlennMediaPlayer::CorWifiCheck() {
    while (true) {
        run(CorCheckInternetConnection());
        co_await seconds(2);
    }
}

Routine FlennMediaPlayer::CorCheckInternetConnection() {
    const HttpRequest request = Network::probe();
    co_await request;
    if (!request.ok()) {
        disconnected = true;
        objWifiPopup->show();
        co_return;
    }
    objWifiPopup->hide();
    // Both flags are needed. Without disconnected, each successful probe would restart a running
    // video every two seconds; without isPlaying, a video that is over would start again.
    if (isPlaying && disconnected) {
        logInfo("========== [비디오 재시작] ==========");
        Play(index);
        disconnected = false;
    }
}

// ---- the stage

bool LawInLivingManager::isRight(int quiz, int answerNumber) { return answerNumber == (quiz == 2 || quiz == 4); }

void LawInLivingManager::wake() {
    instance = this;
    hide(objScoreUI, _charSelectCanvas, _quizeSelectCanvasObj);
}

// The parent is set first because the zero position is relative to it; that places the head
// exactly at tfPosition.
void LawInLivingManager::HangHead() {
    tfHead->setParent(tfPosition);
    tfHead->setLocalPosition(Vec3::zero);
}

void LawInLivingManager::Run() {
    HangHead();
    _charSelectCanvas->show();
    sound().OneShot("voice_101");
}

void LawInLivingManager::HeadChanged(int index) {
    sound().StopOnShot();
    int order[] = {0, 1, 2};
    // Shuffles by swapping each place with a random one from i up to 2, so the other contestants
    // sit differently from one game to the next.
    for (int i = 0; i < 3; ++i) std::swap(order[i], order[Random::range(i, 3)]);
    List<Ref<Node>> students = _initStudentTransList, seats = _inittempStudentTransList;
    List<Ref<Node>> tags = _initScoreBgList, tagSeats = _initTempScoreBgList;
    for (int i = 0; i < _charNameList.size() && i < tags.size(); ++i)
        tags[i]->getInChildren<Text>()->setText(_charNameList[i]);
    for (const Ref<Node>& student : students)
        if (const Ref<Animator> animator = student->getInChildren<Animator>()) animator->setEnabled(false);
    const auto seat = [](const Ref<Node>& who, const Ref<Node>& where) {
        who->setLocalPosition(where->localPosition());
        who->setLocalRotation(where->localRotation());
        who->setLocalScale(where->localScale());
    };
    seat(students[index], seats[pupil]);
    tags[index]->setLocalPosition(tagSeats[pupil]->localPosition());
    tags[index]->getInChildren<Text>()->setText("나");
    // The pupil's entries leave the lists only after they have been used. Three students and three
    // seats then remain, which is what the indexes in order refer to.
    students.removeAt(index);
    tags.removeAt(index);
    seats.removeAt(pupil);
    tagSeats.removeAt(pupil);
    // With index 0 and order {2, 0, 1}, the seats left are 0, 1 and 3, so student 1 takes seat 3,
    // student 2 seat 0 and student 3 seat 1. Each name tag follows its student to the matching
    // column.
    for (int k = 0; k < 3; ++k) {
        seat(students[k], seats[order[k]]);
        tags[k]->setLocalPosition(tagSeats[order[k]]->localPosition());
    }
    _charSelectCanvas->hide();
    _quizeSelectCanvasObj->show();
}

// The index is only logged; the quiz that starts is the one in quizNumber.
void LawInLivingManager::OnClickStartQuize(int index) {
    logInfo("quize{0}", index);
    _quizeSelectCanvasObj->hide();
    run(CorRun());
}

// Shows the title or replay message, for 5 or 2 seconds after a brief blink of the buzzers, then
// hands over to CorPlay. That routine runs on quizController, so stopping the stage's routines
// does not stop it.
Routine LawInLivingManager::CorRun() {
    btnsBg->show();
    co_await nextFrame();
    objScoreUI->show();
    HangHead();
    const bool replaying = quizController->replaying;
    const Ref<Node> message = replaying ? objReplayMessage : objTitleMessage;
    message->show();
    objAimCanvas->hide();
    if (!replaying) sound().OneShot("voice_01");
    BlinkActivateBuzzers();
    co_await seconds(0.1f);
    BlinkDeactivateBuzzers();
    DeactivateBuzzers();
    co_await seconds(replaying ? 2 : 5);
    message->hide();
    objAimCanvas->show();
    logInfo("문제 다시 풀기 : {0} // {1}", replaying, quizNumber);
    quizController->run(quizController->CorPlay(quizNumber));
}

// Switching the buzzers off at the first press keeps a second answer from starting another
// CorCheckAnswer for the same quiz.
void LawInLivingManager::OnBuzzer(int k) {
    aniChallengers[pupil]->setTrigger(k == 1 ? "click_2" : "click_1");
    ChallengerButtonAction();
    run(CorCheckAnswer(k));
    BlinkDeactivateBuzzers();
    DeactivateBuzzers();
    sound().OneShot("Right");
}

// Carries a quiz from the press to the next one: confirmation, a 3-second wait, the verdict, 12
// seconds of results, then the choice of what follows.
Routine LawInLivingManager::CorCheckAnswer(int answerNumber) {
    quizController->run(quizController->CorQuizConfirm());
    co_await seconds(3);
    const int quiz = quizController->quizNumber;
    // Answer 1 is right for quizzes 2 and 4, answer 0 for the others. Any other number is wrong
    // everywhere and starts neither the success nor the fail routine.
    const bool right = isRight(quiz, answerNumber);
    if (right)
        quizController->run(quizController->CorQuizSuccess());
    else if (answerNumber == 0 || answerNumber == 1)
        quizController->run(quizController->CorQuizFail());
    // A replay never changes the score, and scoreCounted lets a quiz add to it once, even if a
    // replay interrupts it and it is then played again.
    if (!quizController->replaying && !quizController->scoreCounted) {
        if (right) score += 100;
        quizController->scoreCounted = true;
    }
    // Has to come before the quiz number moves on, because the results are looked up by it.
    quizController->ShowCorrectAnswer(right);
    co_await seconds(12);
    quizController->UI_Toggle(false, false);
    ChangeScreenTexture(0);
    if (quizController->replaying) {
        // Returns to the quiz that the replay interrupted. Once the game has ended, replaying
        // stays true, so the check below goes to the final reward instead of asking again.
        quizNumber = quizController->replayBackup;
        if (!quizController->_isGameEnd) quizController->replaying = false;
    } else {
        quizNumber = quizNumber == 0 ? 2 : quizNumber + 1;
        static constexpr int shownAfter[] = {0, 2, 3, 4, 5, 6};
        // Offers a replay only of quizzes already passed: when quizNumber becomes 3, the buttons
        // for 0 and 2 show. The table has six entries, so there can be no more than six buttons.
        for (int i = 0; i < replayButtons.size(); ++i) replayButtons[i]->setActive(quizNumber > shownAfter[i]);
        quizController->scoreCounted = false;
    }
    logInfo(
        "quizNumber ::::::::::::::::::::: {0} /////// replaying ::::::::::::::::::::::::::: {1}/////// isGameEnd "
        "::::::::::::::: {2}",
        quizNumber, quizController->replaying, quizController->_isGameEnd);
    if (!quizController->replaying && quizNumber < afterLast)
        quizController->run(quizController->CorPlay(quizNumber));
    else
        quizController->run(quizController->CorQuizReward(score));
}

void LawInLivingManager::Replay(int num) {
    // Drops a pending CorCheckAnswer, which would otherwise advance the quiz in the middle of the
    // replay.
    stopAllRoutines();
    objTitleMessage2->hide();
    ChangeScreenTexture(0);
    QuizVideoStop();
    quizNumber = num;
    BlinkDeactivateBuzzers();
    DeactivateBuzzers();
    objScreen->show();
    logInfo("문제 다시 풀기 : {0}", num);
    // Sets replaying, which CorRun reads to choose its message and wait, and stops the
    // controller's own routines.
    quizController->replay(num);
    run(CorRun());
    run(ScreenImageChange());
    sound().StopOnShot();
}

void LawInLivingManager::Initialize() {
    stopAllRoutines();
    // Home goes back to the choice of seat alone: a start left beside it began a second quiz over the running one.
    hide(replayButtons, btnsBg, objTitleMessage2, _quizeSelectCanvasObj);
    ChangeScreenTexture(0);
    QuizVideoStop();
    score = quizNumber = 0;
    BlinkDeactivateBuzzers();
    DeactivateBuzzers();
    objScreen->show();
    objScoreUI->hide();
    Run();
    run(ScreenImageChange());
}

void LawInLivingManager::Reset() {
    // Home leads back to the stage's character choice. On the title the stage has not begun: its reset seated the
    // pupil's view in the hidden stage, away from the title, and nothing more showed.
    const Ref<vr::MainManager> menu = vr::MainManager::instance;
    if (menu && std::ranges::none_of(menu->objInContentsList,
                                     [](const Ref<Node>& shown) { return shown && shown->activeInHierarchy(); }))
        return;
    // Silence comes first because Initialize ends in Run, which starts voice_101; stopping the
    // sounds afterwards would cut it off.
    sound().StopOnShot();
    Initialize();
    quizController->Initialize();
}

Routine LawInLivingManager::ShowHelp() {
    helpMsg->show();
    co_await seconds(5);
    helpMsg->hide();
}

// The texture is set a frame later, after the caller has finished its own changes to the screen.
Routine LawInLivingManager::ScreenImageChange() {
    co_await nextFrame();
    objScreen->show();
    objScreen->get<MeshRenderer>()->material()->setTexture(introImage);
}

// Works on the first count buzzers, or on all of them if there are fewer, through their colliders.
void LawInLivingManager::switchBuzzers(int count, bool on) {
    for (int i = 0; i < count && i < objBuzzers.size(); ++i) objBuzzers[i]->get<Collider>()->setEnabled(on);
}

// Adds the sequences in buzzer order to a list that should be empty: BlinkDeactivateBuzzers pairs
// sequence i with buzzer i.
void LawInLivingManager::blinkBuzzers(int count) {
    for (int i = 0; i < count && i < objBuzzers.size(); ++i)
        sequenceBuzzers.add(Extensions::DOBlink(objBuzzers[i]->get<Outline>(), 0.75f));
}

void LawInLivingManager::BlinkDeactivateBuzzers() {
    for (int i = 0; i < sequenceBuzzers.size(); ++i) {
        sequenceBuzzers[i].kill();
        Extensions::DOBlinkKill(objBuzzers[i]->get<Outline>());
    }
    sequenceBuzzers.clear();
}

Routine LawInLivingManager::CorActivateBuzzersMessage() {
    objTitleMessage2->show();
    co_await seconds(3);
    objTitleMessage2->hide();
}

// Moves the buzzer's first child to local z 0 in one second and back to where it was in another.
void LawInLivingManager::ClickBuzzers(int index) {
    const Ref<Node> cap = objBuzzers[index]->child(0);
    const float rest = cap->localPosition().z;
    tween::kill(cap);
    tween::sequence()
        .append(tween::moveLocalZ(cap, 0, 1).ease(Ease::InQuart))
        .append(tween::moveLocalZ(cap, rest, 1).ease(Ease::OutQuart));
}

// The upper bound is excluded, as the shuffle in HeadChanged also relies on, so this picks act04
// to act08; act09 is the applause trigger.
void LawInLivingManager::ModeratorAction() { aniModerator->setTrigger(formatText("act0{0}", Random::range(4, 9))); }

void LawInLivingManager::AllClapAction() {
    aniModerator->setTrigger("act09");
    for (const Ref<Animator>& contestant : aniChallengers) contestant->setTrigger("clap");
}

void LawInLivingManager::ChallengerButtonAction() {
    // Leaves out the pupil's seat 2, whose animation OnBuzzer picks by the answer.
    for (const int contestant : {0, 1, 3}) aniChallengers[contestant]->setTrigger("click_1");
}

// ---- the questions

void QuizController::wake() {
    objView->hide();
    canvasGroup->setAlpha(0);
    objScreenDisplayOnly->hide();
    scoreCounted = replaying = false;
}

// Waits for the clip's length plus the half second that OneShot adds, so narrations awaited in a
// row do not overlap.
Routine QuizController::say(String clip) { co_await seconds(sound().OneShot(clip)); }

// Plays one quiz up to the moment the pupil may answer, then ends; the press of a buzzer carries
// on from there.
Routine QuizController::CorPlay(int number) {
    const Script& script = scripts[number];
    quizNumber = number;
    hide(correct1, correct2);
    // Later quizzes find the buttons already disabled by CorQuizConfirm; the first has no earlier
    // answer to do that.
    if (number == 0) btn1->setEnabled(false), btn2->setEnabled(false);
    stage().ModeratorAction();
    co_await say(script.opening);
    objScreenDisplayOnly->hide();
    // Started without waiting, so the video and its narration run side by side. In quiz 0 the
    // video ends after 10 seconds, while the question appears 5 seconds after the wait for
    // voice_06.
    run(CorVideoPlay(number, script.videoSeconds));
    stage().ModeratorAction();
    co_await say(script.withVideo);
    // Quiz 1 fills the pause with a further narration, so its then value is not used.
    if (number == 1) {
        stage().ModeratorAction();
        co_await say("voice_15");
    } else {
        co_await seconds(script.then);
    }
    ActiveView(number);
    co_await seconds(1);
    for (const char* clip : script.questionView) {
        stage().ModeratorAction();
        co_await say(clip);
    }
    btn1->setEnabled(true);
    btn2->setEnabled(true);
    // Only quiz 4 opens all the buzzers; the others open just two.
    if (script.allBuzzers) {
        stage().ActivateBuzzers();
        stage().BlinkActivateBuzzers();
    } else {
        stage().ActivateTwoBuzzers();
        stage().BlinkActivateTwoBuzzers();
    }
    sound().OneShot("eff_12");
    stage().run(stage().CorActivateBuzzersMessage());
}

Routine QuizController::CorVideoPlay(int number, float delay) {
    stage().QuizVideoPlay(number);
    co_await seconds(delay);
    stage().QuizVideoEnd();
}

// The group starts transparent and fades in over one second, the same second that CorPlay waits
// before reading the question.
void QuizController::ActiveView(int number) {
    objView->show();
    canvasGroup->setAlpha(0);
    tween::fade(canvasGroup, 1, 1);
    SetQuiz(number);
}

void QuizController::SetQuiz(int number) {
    UI_Toggle(true, false);
    quizNumber = number;
    textContexts->setText(questions[number].question);
    textType_0[0]->setText(questions[number].first);
    textType_0[1]->setText(questions[number].second);
}

// The stage screen and the answer panel exclude each other: showing one hides the other.
void QuizController::UI_Toggle(bool questionAble, bool oxAble) {
    for (const Ref<Node>& part : objQuestion) part->setActive(questionAble);
    objQuizConfirm->setActive(oxAble);
    stage().objScreen->setActive(!oxAble);
}

// Cuts off any narration still running, locks the buttons and marks the correct choice, correct2
// when answer 1 is right. The pupil's own choice plays no part here.
Routine QuizController::CorQuizConfirm() {
    sound().StopOnShot();
    btn1->setEnabled(false);
    btn2->setEnabled(false);
    (LawInLivingManager::isRight(quizNumber, 1) ? correct2 : correct1)->show();
    co_await say(scripts[quizNumber].confirmation);
    sound().OneShot("eff_11", 0.1f);
    sound().OneShot("eff_10");
    stage().AllClapAction();
}

Routine QuizController::explain(bool right) {
    stage().ModeratorAction();
    NarrationText->setText(questions[quizNumber].explanation);
    NarrationBox->show();
    // Set before the narration's wait, so it already holds when CorCheckAnswer decides what comes
    // next.
    if (quizNumber == lastQuiz) _isGameEnd = true;
    co_await say(right ? scripts[quizNumber].right : scripts[quizNumber].wrong);
    NarrationBox->hide();
}

void QuizController::ShowCorrectAnswer(bool userHit) {
    UI_Toggle(false, true);
    bool results[4];
    std::copy(std::begin(others[quizNumber]), std::end(others[quizNumber]), results);
    // Fills the pupil's place, which is false in the table. A right answer in quiz 2 gives {true,
    // false, true, true}, so columns 0, 2 and 3 each gain 100.
    results[pupil] = userHit;
    // A replay shows the answer panel but leaves the marks and points as they were.
    if (replaying) return;
    for (int i = 0; i < images.size(); ++i) {
        SetOX(images[i], results[i]);
        if (results[i]) textScorePoints[i]->setText(toText(parseInt(textScorePoints[i]->text()) + 100));
    }
}

Routine QuizController::CorQuizReward(int score) {
    stage().ModeratorAction();
    co_await say("voice_77");
    objScoreUI->show();
    canvasGroup->setAlpha(1);
    stage().objScreen->hide();
    objScreenDisplayOnly->hide();
    // The fixed totals are the sums of the others table over quizzes 0 and 2 to 6: column 0 is
    // right four times, columns 1 and 3 five times. A change to that table must be carried over
    // here.
    const String points[] = {"400", "500", toText(score), "500"};
    for (int i = 0; i < textScores.size(); ++i) textScores[i]->setText(points[i]);
    stage().AllClapAction();
    stage().ModeratorAction();
    // Six scored quizzes of 100 points make 600 the full score; anything below 500 gets voice_86.
    co_await say(score == 500 ? "voice_85" : score == 600 ? "voice_84" : "voice_86");
    objScoreUI->hide();
    GiftCard->show();
    co_await say("voice_100");
    stage().ModeratorAction();
    co_await say("voice_82");
}

Routine QuizController::CorQuizReward() {
    stage().ModeratorAction();
    co_await say(scripts[quizNumber].reward);
    FadeOut();
    sound().OneShot("eff_10");
    stage().ChangeScreenTexture(quizNumber + 1);
    objScreenDisplayOnly->show();
    co_await seconds(5);
    stage().ChangeScreenTexture(0);
}

// Paced by fixed pauses rather than clip lengths, so a replaced recording needs its pause adjusted
// too.
Routine QuizController::CorIntroduceQuiz() {
    static constexpr std::pair<const char*, float> lines[] = {{"voice_02", 8}, {"voice_03", 5.5f}, {"voice_04", 5.5f}};
    for (const auto& [clip, pause] : lines) {
        stage().ModeratorAction();
        sound().OneShot(clip);
        co_await seconds(pause);
    }
    objView->show();
}

void QuizController::FadeOut() {
    canvasGroup->setAlpha(1);
    tween::fade(canvasGroup, 0, 0.5f);
}

void QuizController::replay(int num) {
    stopAllRoutines();
    sound().OneShot("Right");
    replaying = true;
    hide(GiftCard, NarrationBox, objView);
    canvasGroup->setAlpha(0);
    UI_Toggle(true, false);
    objScoreUI->hide();
    objScreenDisplayOnly->hide();
    // Must come before quizNumber is overwritten: CorCheckAnswer uses the saved number to resume
    // the interrupted quiz.
    replayBackup = quizNumber;
    quizNumber = num;
}

void QuizController::Initialize() {
    stopAllRoutines();
    replaying = false;
    hide(GiftCard, NarrationBox, objView);
    canvasGroup->setAlpha(0);
    UI_Toggle(true, false);
    objScoreUI->hide();
    // ShowCorrectAnswer keeps the running totals in these texts and parses them back, so they must
    // hold a number, not be blank.
    for (const Ref<Text>& points : textScorePoints) points->setText("0");
    objScreenDisplayOnly->hide();
    scoreCounted = _isGameEnd = false;
    quizNumber = 0;
}

}  // namespace vq::app::e151002005

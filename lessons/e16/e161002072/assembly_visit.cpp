/*
 * Leads a pupil through a visit to the parliament, on a flat screen or in a headset viewer, as a
 * machine of states. A button's handler turns off rival buttons, plays a sound and fades the view,
 * and the change of state comes a moment later through setActiveState. That method stops the
 * routines of the former state, shows and hides boards, and starts the new state's voices together
 * with StartButtonDelay, which reads aState to decide when buttons take presses again. start must
 * save the three building positions before anything moves them, since later states swap those
 * saved places around.
 */
#include "lessons/e16/e161002072/assembly_visit.h"

#include "common/return_rule.h"

namespace vq::app::e161002072 {
namespace {

// Volumes given back on unmuting, matched by index to AudioControll: its second source returns to
// 0.75, the first and third to 0.3.
constexpr std::array effectVolumes{0.3f, 0.75f, 0.3f};
// Degrees from the line of sight to the middle of the answer, above it in the viewer, and of its ways below it; on the
// screen, degrees under the level.
constexpr float answerAboveGaze = 15, answerWaysBelowGaze = 12, answerDropOnScreen = -2, answerWaysDropOnScreen = 19;
// Degrees under the level to the middle of the questions.
constexpr float questionsDrop = 4;
// On the screen the courses come up this far below the line of sight, as below level eyes at the front.
constexpr float coursesBelowGaze = 2;
// On the screen the ways on of course 1 come up this far to the right of the line of sight, at their own height: in
// view and clear of the side buttons in the screen's corner.
constexpr float waysAside = 16;
// And the result of the vote this far above it, its frame clear of the stage bar on a wide screen too.
constexpr float resultBelowGaze = -6;

// How long each answer text stays, and what follows it: an entry of the answers, or -1 for none; a title of its own
// goes with it.
struct AnswerStep {
    // Counted from the step before, not from the start of the answer.
    float seconds;
    // Counts from 0, while the Textkey passed to ShowQuestion counts from 1: step answer 1 is the
    // text that Textkey 2 would show.
    int answer;
    int title = -1;
};
const Map<int, List<AnswerStep>>& answerSchedules() {
    static const Map<int, List<AnswerStep>> schedules{
        {1, {{18, 1}, {13.5f, -1, 1}, {6, 2}, {13, 3}}},
        {5, {{17, 5}, {14.5f, 6}, {14, 7}, {14.5f, 8}}},
        {10, {{21, 10}, {14, 11}, {16, 12}, {14, -1}, {7, 13}, {12.5f, 14}, {8, 15}}},
    };
    return schedules;
}

}  // namespace

// clang-format off
const List<String> MainController::ListDialogExplainTitle{"국회의 모습은 어떠할까요?", "체험코스를 선택하세요."};
// Paired by index with the titles above: dialogue takes the same entry from both, so the two lists
// must stay equally long and in the same order.
const List<String> MainController::ListDialogExplainContens{
    "여러분은 국회에 가본 적이 있나요?\n지금부터 함께 국회로 체험학습을 떠나볼까요?",
    "여러분이 오늘 체험할 코스는 총 2가지입니다.\n화면에서 체험할 코스를 하나씩 선택해보세요."};
// The three question buttons ask for titles 1, 3 and 4, counted from 1. The second is no question
// of its own: the schedule of key 1 brings it up halfway through the first answer.
const List<String> MainController::ListQuestionTitle{
    "국회는 무엇을 하는 기관인가요?",
    "그런데, 왜 국민들을 대표하는 사람이 필요한걸까요?",
    "국회에서는 법을 어떻게 만드나요?",
    "국회에서는 법을 만드는 일 외에 어떤 일을 하나요?"};
// One run of texts for all the answers: counted from 1, texts 1 to 4 answer the first button, 5 to
// 9 the second and 10 to 16 the third. Adding or removing a text in the middle shifts the numbers
// after it, which then have to change in answerSchedules and in the question calls of wireButtons
// as well.
const List<String> MainController::ListAnswerContents{
    "네, 국가와 국민에게 필요한 법을 만드는 활동을 '입법활동'이라고 하죠? 국회는 국회의원들이 모여 우리 생활에 꼭 있어야 하는 법을 만드는 곳이에요.",
    "그리고 나라의 중요한 일을 결정하는 곳이기도 해요. 따라서 우리 국회의원들은 국민들을 대표해서 국가의 중요한 의사결정을 하죠.",
    "네, 우리가 지금 살고 있는 사회의 규모는 상상하지 못할 만큼 크고 복잡하기 때문에 국민들 모두가 직접 의사결정에 참여 하는 것은 불가능 하겠죠?",
    "그래서 여러분들이 결정해주는 선거를 통해 우리 같은 국회의원들을 선출하게 되는 거에요.",
    "국회는 입법기관이기 때문에 입법에 대한 권한을 가지고 있어요. 사회에 필요한 법은 국회의원과 정부가 제출 할 수 있기 때문에 국회의원도",
    "다른 국회의원 10명 이상의 찬성을 얻어서 법률안을 제출합니다. 정부도 법을 제출할 수 있는데 국무회의라는 기관에 심의를 거칩니다. 이런 법률안들이",
    "우리에게 정말 필요한 법인지 살펴보고 투표하는 심의와 의결을 하게 됩니다. 법률안은 국회의원 중 반 이상이 출석하고 거기에서 반 이상이 찬성을",
    "하게되면 통과가 됩니다. 그리고 국회에서 의결이 되면 15일 이내에 대통령이 서명하고 알리는 공포 단계를 거치죠. 이때 특별한 규정이 없다면",
    "공판 후 20일 이후에는 법적 효력을 발휘하게 되는 것입니다.",
    "물론이죠. 우리나라의 1년 동안의 예산을 심사하는 '재정활동'도 수행해요. 국가예산 대부분은 국민들이 낸 세금이 원천으로써 그 규모가 방대하다는 사실 알고있죠?",
    "이런 세금은 국가가 정상적인 국가로서의 기능을 수행하기 위해 사용되기 때문에 국민들의 경제에 미치는 영향이 매우 크다고 할 수 있어요. 따라서 각 정부기관들",
    "예컨대, 안정행정부, 모리센, 환경부 등이 제출한 예산계획이 올바른지를 파악해야 합니다. 즉, 국회는 각 정부부처가 제출한 예산안을 심사하게 되는 것 입니다.",
    "또한 같은 일을 하는 외국 의회의 주요 인사들을 공식적으로 초청해서 서로 이해증진 및 협력강화를 목적으로 하는 의회 외교활동도 수행합니다.",
    "물론 대통령도 하지만, 우리 국회의원도 우리나라를 대표하는 자리이기 때문에 방문하는 국가 의회를 둘러보거나 정부 주요 인사들과 면담을 하기도 합니다.",
    "국제회의에 참석하거나 이를 개최하는 외교활동도 활발히 진행하게 되는 것이죠.",
    "이처럼 국회는 입법활동뿐만 아니라 예산안을 심사하는 재정활동, 해외 외교 활동도 하는 중요한 정부기관이라 할 수 있습니다."};
// clang-format on

const char* MainController::stateName(ActiveState state) {
    // Indexed by the state's number, so the names have to stand in the order of the enum's values,
    // without gaps.
    static constexpr const char* names[] = {"ACTIVE_INIT",        "ACTIVE_START",       "ACTIVE_SELECTMODE",
                                            "ACTIVE_ACTIVITY1",   "ACTIVE_ACTIVITY1_1", "ACTIVE_ACTIVITY1_2",
                                            "ACTIVE_ACTIVITY1_3", "ACTIVE_ACTIVITY1_4", "ACTIVE_ACTIVITY2"};
    return names[int(state)];
}

// The handler writes a log line and does nothing else.
void dasldj::wake() {
    HomeBg->onClick.add({this, [] { logInfo("클릭됬다."); }});
}

// Start-up and the back key.

void MainController::start() {
    StageController::start();
    // These three places are what arrange deals out again later. They have to be read before the
    // first state change that moves a building, or a swapped place would be kept as the building's
    // own.
    PrevMainHall = AssemblyMainHall->localPosition();
    PrevConferenceEntrance = AssemblyConferenceEntrance->localPosition();
    PrevFront = AssemblyFront->localPosition();
    aState = ACTIVE_INIT;
    setActiveState(ACTIVE_INIT);
}

// Read after everything else has moved: in the viewer it leaves, on the screen it asks and asks no more.
void MainController::lateUpdate() {
    // Asked on the press itself, so holding the key down does not flip the question on every
    // frame.
    if (!Input::keyDown(Key::Escape)) return;
    if (isHMD) return leaveLesson();
    Toggle = !Toggle;
    CanvasQuitConfirm->setActive(Toggle);
}

// A button that is not set is passed over, so the rest still get their handlers.
void MainController::wire(Ref<Button> button, Callback<> action) {
    if (button) button->onClick.add(std::move(action));
}

// A number past the end of the list plays nothing. The handlers use 0 for ordinary presses, 1 for
// the front entry and the course choices, and 2 for the capture.
void MainController::sound(int n) {
    if (n < AudioControll.size()) AudioControll[n]->play();
}

// Turns off presses but leaves the buttons in sight. Handlers call it first, so that a second
// press during the fade cannot start another change; StartButtonDelay gives the buttons back in
// the next state. Unlike in wire, each button named has to be set.
void MainController::off(std::initializer_list<Ref<Button>> buttons) {
    for (const Ref<Button>& button : buttons) button->interactable = false;
}

// Touches the first two stage buttons, the ones OnStageChanged answers to, or fewer when the list
// is shorter.
void MainController::stageButtons(bool on) {
    const List<Ref<Button>>& stages = StageMenuController->listStageButton;
    for (int i = 0; i < std::min(2, stages.size()); ++i) stages[i]->interactable = on;
}

void MainController::wireButtons() {
    wire(Button3D, {this, [this] {
                        off({Button3D, ButtonHMD});
                        sound(0);
                        VrModeSelect->SelectMode3D();
                        fade();
                        // The wait lets the fade run before the boards change. The method is given
                        // by name, so the string has to follow if StartActive is renamed.
                        callLater("StartActive", 1);
                    }});
    wire(ButtonHMD, {this, [this] {
                         // Set before anything else, since each later state asks isHMD how to
                         // place its boards and whether to show the menu.
                         isHMD = true;
                         CanvasMainMenu->hide();
                         off({Button3D, ButtonHMD});
                         sound(0);
                         VrModeSelect->SelectModeHMD();
                         fade();
                         callLater("StartActive", 1);
                     }});
    wire(ButtonExit, {this, [this] {
                          AudioTextController->MuteVoice();
                          off({ButtonExit});
                          sound(0);
                          CanvasQuitConfirm->show();
                          // Time stands still while the question is open; both answers, ButtonYes
                          // and ButtonNo, set the scale back to 1.
                          Time::setScale(0);
                      }});
    wire(ButtonYes, {this, [this] {
                         sound(0);
                         Time::setScale(1);
                         leaveLesson();
                     }});
    wire(ButtonNo, {this, [this] {
                        // Button_Mute is in sight just while the sound is on, because muting swaps
                        // it for Button_UnMute. So a pupil who had muted the lesson before opening
                        // the question gets no voice back on staying.
                        if (Button_Mute->node().active()) AudioTextController->UnMuteVoice();
                        sound(0);
                        CanvasQuitConfirm->hide();
                        ButtonExit->interactable = true;
                        Time::setScale(1);
                    }});
    wire(ButtonFrontEntry, {this, [this] {
                                off({ButtonFrontEntry});
                                sound(1);
                                fade();
                                off({Button_OfFirst});
                                callLater("SelectDelay", 1);
                            }});
    wire(ButtonVote1, {this, [this] {
                           off({ButtonVote1, ButtonVote2, Button_OfFirst});
                           sound(1);
                           fade();
                           go(1);
                       }});
    wire(ButtonVote2, {this, [this] {
                           off({Button_OfFirst, ButtonVote1, ButtonVote2});
                           sound(1);
                           fade();
                           go(2);
                       }});
    wire(ButtonVoteABill_HMD, {this, [this] {
                                   off({ButtonVoteABill_HMD, Button_HomeBg, Button_OfFirst});
                                   sound(0);
                                   fade();
                                   go(3);
                               }});
    wire(Button_Agree, {this, [this] { vote(Button_Agree, "[찬성]", ButtonagreeSprite); }});
    wire(Button_Against, {this, [this] { vote(Button_Against, "[반대]", ButtonagainstSprite); }});
    wire(Button_Abstention, {this, [this] { vote(Button_Abstention, "[기권]", ButtonabstentionSprite); }});
    wire(ButtonInterviewwithParliamentarians_HMD,
         {this, [this] {
              off({ButtonInterviewwithParliamentarians_HMD, Button_OfFirst, Button_HomeBg});
              sound(0);
              fade();
              go(2);
          }});
    // The numbers are the title and the first answer text, both counted from 1; the second of them
    // is also the key of the answer's schedule.
    wire(Button_Question1, {this, [this] { question("Question1", 1, 1); }});
    wire(Button_Question2, {this, [this] { question("Question2", 3, 5); }});
    wire(Button_Question3, {this, [this] { question("Question3", 4, 10); }});
    wire(Button_Start_HMD, {this, [this] {
                                // The front takes the entrance's present place, so this has to
                                // come before the entrance moves: in the other order both would
                                // end up at PrevFront. The state for choosing a course then sets
                                // all three from the saved places.
                                AssemblyFront->setLocalPosition(AssemblyConferenceEntrance->localPosition());
                                AssemblyConferenceEntrance->setLocalPosition(PrevFront);
                                AssemblyMainHall->setLocalPosition(PrevMainHall);
                                off({Button_Start_HMD, Button_SelectQuestion_HMD, Button_ExitBg, Button_OfFirst});
                                sound(0);
                                fade();
                                go(0);
                            }});
    wire(Button_SelectQuestion_HMD,
         {this, [this] {
              // The member has to stop here, as the change of state stops the routine that would
              // have ended his talking.
              talk(false);
              off({Button_Start_HMD, Button_SelectQuestion_HMD, Button_ExitBg, Button_OfFirst});
              sound(0);
              fade();
              go(6);
          }});
    wire(ButtonVoteResult_HMD, {this, [this] {
                                    off({ButtonVoteResult_HMD, Button_HomeBg, Button_OfFirst});
                                    sound(0);
                                    fade();
                                    go(4);
                                }});
    wire(Button_HomeBg, {this, [this] {
                             off({Button_HomeBg, ButtonVoteABill_HMD, ButtonVoteResult_HMD, Button_OfFirst,
                                  ButtonInterviewwithParliamentarians_HMD});
                             stageButtons(false);
                             sound(0);
                             fade();
                             go(7);
                         }});
    wire(Button_OfFirst,
         {this, [this] {
              off({Button_OfFirst, ButtonVoteABill_HMD, ButtonInterviewwithParliamentarians_HMD, Button_HomeBg});
              stageButtons(false);
              sound(0);
              fade();
              go(7);
          }});
    wire(Button_ExitBg, {this, [this] { openQuit(true); }});
    wire(Button_AppQuit, {this, [this] { openQuit(false); }});
    wire(Button_Mute, {this, [this] {
                           Button_Mute->node().hide();
                           Button_UnMute->node().show();
                           AudioTextController->MuteVoice();
                           for (const Ref<AudioSource>& source : AudioControll) source->volume = 0;
                       }});
    wire(Button_UnMute, {this, [this] {
                             Button_Mute->node().show();
                             Button_UnMute->node().hide();
                             AudioTextController->UnMuteVoice();
                             // Bounded by both lists, so neither a missing source nor a missing
                             // volume is read past its end.
                             for (int i = 0; i < std::min<int>(AudioControll.size(), effectVolumes.size()); ++i) {
                                 AudioControll[i]->volume = effectVolumes[i];
                             }
                             // Comes after the volumes are back; played earlier, the click would
                             // sound at volume 0.
                             sound(0);
                         }});
    wire(Button_Capture, {this, [this] {
                              sound(2);
                              CaptureController->Capture();
                          }});
}

// The viewer's exit leaves at once, where the question could not be answered.
void MainController::openQuit(bool viewerLeaves) {
    AudioTextController->MuteVoice();
    sound(0);
    // The voice is already muted and the click played by now, so both ways out share them.
    // Otherwise the question opens, and time runs on behind it, unlike with ButtonExit.
    if (viewerLeaves && isHMD) return leaveLesson();
    CanvasQuitConfirm->show();
}

// Records the choice on the result board, marks the pressed button with its chosen sprite and
// moves on to ACTIVE_ACTIVITY1_3. The vote counts once: the three choices are disabled as
// components, which StartButtonDelay's interactable does not undo. Entering ACTIVE_ACTIVITY1 again
// enables them and puts their first sprites back.
void MainController::vote(Ref<Button> button, const char* text, const Shared<Texture>& sprite) {
    SelectedVoteText->setText(text);
    button->node().get<Image>()->setSprite(sprite);
    sound(0);
    for (const Ref<Button>& choice : {Button_Agree, Button_Against, Button_Abstention}) choice->setEnabled(false);
    // Greyed out from the start until the vote's own delay lets it take presses, as the bill's button is: left
    // usable by the hall's earlier delays, it came up usable and greyed out a moment later.
    ButtonVoteResult_HMD->interactable = false;
    ButtonVoteResult_HMD->node().show();
    waysInView(*ButtonVoteResult_HMD->node().parent());
    AudioTextController->PlayVoice(eAUDIO_VOICE_SO_19_02_04);
    aState = ACTIVE_ACTIVITY1_3;
    // Stops the voices still queued for ACTIVE_ACTIVITY1_2, which would otherwise go on to their
    // next line over the one just started.
    setActiveState(ACTIVE_ACTIVITY1_3);
    point(eCheckButtonVoteResult);
}

// Starts the voices and the texts as two separate routines: SelectQuestionAudio waits for each
// line to end, while AnswerCangeText goes by fixed seconds. If a recording changes in length, the
// schedule has to change with it.
void MainController::question(const String& name, int key, int Textkey) {
    sound(0);
    run(SelectQuestionAudio(name));
    for (const Ref<Button>& other : {Button_Question1, Button_Question2, Button_Question3}) other->node().hide();
    // The answer comes up where the pupil chose the question. In the viewer its words stand over the line of sight
    // and its ways under it, where a still gaze chooses neither; on the screen it stands where the questions stood.
    const Vec2 gaze = look(), questions = look(Questions.pointer());
    // The second number counts downwards, so subtracting lifts the board. With the gaze 5 degrees
    // under the level, the viewer's answer stands at -10, that is 10 above the level, and its ways
    // at 17 under it.
    stand(*Answer, isHMD ? gaze - Vec2(0, answerAboveGaze) : Vec2(questions.x, answerDropOnScreen));
    stand(*AnswerWays, isHMD ? gaze + Vec2(0, answerWaysBelowGaze) : Vec2(questions.x, answerWaysDropOnScreen));
    Answer->show();
    ShowQuestion(key, Textkey);
    Button_Start_HMD->node().show();
    Button_SelectQuestion_HMD->node().show();
}

// Both numbers count from 1 and are checked before anything changes, so a bad pair leaves the
// former title and text standing and starts no schedule.
void MainController::ShowQuestion(int key, int Textkey) {
    if (key < 1 || key > ListQuestionTitle.size() || Textkey < 1 || Textkey > ListAnswerContents.size()) {
        return logError("No question {0} or answer {1}", key, Textkey);
    }
    QuestionTitle->setText(ListQuestionTitle[key - 1]);
    AnswerContents->setText(ListAnswerContents[Textkey - 1]);
    run(AnswerCangeText(Textkey));
}

// Called one second after ACTIVE_INIT begins. That state does not start StartButtonDelay itself,
// so this is where the intro gives way to the choice of mode.
void MainController::Loading() {
    fade();
    run(StartButtonDelay());
}

void MainController::StartActive() {
    CanvasSelectMode->hide();
    aState = ACTIVE_START;
    setActiveState(ACTIVE_START);
}

void MainController::SelectDelay() {
    CanvasEntryINIT->hide();
    aState = ACTIVE_SELECTMODE;
    setActiveState(ACTIVE_SELECTMODE);
}

// Stage 1 leads to go(1) and stage 2 to go(6); another number does nothing. The buttons turned off
// are those that could start a rival change while the view fades.
void MainController::OnStageChanged(int StageNum) {
    if (StageNum == 1) {
        stageButtons(false);
        talk(false);
        sound(0);
        off({Button_OfFirst, ButtonVote1, ButtonVote2, Button_HomeBg});
        fade();
        go(1);
    } else if (StageNum == 2) {
        stageButtons(false);
        sound(0);
        off({Button_Agree, Button_Abstention, Button_Against, ButtonInterviewwithParliamentarians_HMD,
             ButtonVoteABill_HMD, ButtonVoteResult_HMD, Button_HomeBg, Button_OfFirst, ButtonVote1, ButtonVote2});
        fade();
        go(6);
    }
}

// Called on entering the states that bring the menus back. In the viewer the main menu stays
// hidden; on the screen both the stage menu and the main menu are shown.
void MainController::isHMDCheck() {
    if (isHMD) {
        CanvasMainMenu->hide();
    } else {
        StageMenuController->node().show();
        CanvasMainMenu->show();
    }
}

// An entry past the end of the list is logged, and the arrow keeps its former target.
void MainController::point(EArrowTargetRect entry) {
    if (int(entry) >= listLookTargetRect.size()) return logError("No look target {0}", int(entry));
    ArrowDirectionController->SetTargetRect(listLookTargetRect[entry]);
}

// Deals places to the buildings in the order front, entrance, hall. Callers pass the saved places
// in another order to bring a different building forward: with (PrevConferenceEntrance, PrevFront,
// PrevMainHall) the front and the entrance change places and the hall stays.
void MainController::arrange(Vec3 front, Vec3 entrance, Vec3 hall) {
    AssemblyFront->setLocalPosition(front);
    AssemblyConferenceEntrance->setLocalPosition(entrance);
    AssemblyMainHall->setLocalPosition(hall);
}

// The way the eyes look now, or to the node: degrees to the right of ahead, and under the level.
Vec2 MainController::look(const Node* node) const {
    const Node& eye = Camera::main()->node();
    const Vec3 way = node ? (node->position() - eye.position()).normalized() : eye.forward();
    // Ahead is the world's z axis, not the way the head is turned. A direction of (1, 0, 1) gives
    // 45 degrees to the right and 0 under the level; (0, -0.5, 0.866) gives 0 and 30. The clamp
    // matters because rounding can push a unit vector's y just past 1, where asin has no answer.
    return {toDegrees(std::atan2(way.x, way.z)), toDegrees(std::asin(std::clamp(-way.y, -1.f, 1.f)))};
}

// Whether the node stands ahead, in the middle half of the view's width.
bool MainController::nearTheMiddle(const Node& node) const {
    const Vec3 at = Camera::main()->worldToViewport(node.position());
    // The depth is checked first because a point behind the camera can also project to the middle.
    // Height plays no part, and a node exactly on a quarter line counts as outside.
    return at.z > 0 && at.x > 0.25f && at.x < 0.75f;
}

// At the panel's distance from the eyes, that way from them, upright and facing them.
void MainController::stand(Node& panel, Vec2 way) {
    // Takes the same pair of angles that look returns, so a panel given its own look stays where
    // it is and just turns to the eyes. The distance is measured before the move; the pair is
    // swapped for the rotation, which wants the tilt first and the turn second.
    const Node& eye = Camera::main()->node();
    const float far = (panel.position() - eye.position()).length();
    const Quat facing = Quat::euler({way.y, way.x, 0});
    panel.setPosition(eye.position() + facing * Vec3::forward * far);
    panel.setRotation(facing);
}

// On the screen a board comes up whole before the pupil, the way the device stays turned from the last button, at its
// own height or, given, that far below the line of sight; in the viewer it stays where the hall has it and the arrow
// leads the eyes there.
void MainController::inView(Node& panel, std::optional<float> belowGaze) {
    // Sideways the board always follows the gaze. With the gaze 10 degrees under the level,
    // coursesBelowGaze puts the middle of the courses at 12 and resultBelowGaze puts the result at
    // 4; with no value the board keeps its present angle.
    if (!isHMD) stand(panel, {look().x, belowGaze ? look().y + *belowGaze : look(&panel).y});
}

// On the screen the ways on stand beside the line of sight, clear of the side buttons, as the pupil first sees them.
void MainController::waysInView(Node& panel) {
    // Moves the panel that holds the button, so callers pass the button's parent. A gaze 30
    // degrees to the right puts it at 46.
    if (!isHMD) stand(panel, {look().x + waysAside, look(&panel).y});
}

void MainController::shown(std::initializer_list<Ref<Node>> nodes, bool on) {
    for (const Ref<Node>& node : nodes) node->setActive(on);
}

// One index for both lists: 0 for the greeting at the start, 1 for the choice of course.
void MainController::dialogue(int entry) {
    DialogTitle->setText(ListDialogExplainTitle[entry]);
    DialogContents->setText(ListDialogExplainContens[entry]);
}

// Puts up the intro with everything from the later states hidden. The buildings are not moved, as
// this runs right after their places were saved.
void MainController::AllReset() {
    StageMenuController->node().hide();
    shown(
        {CanvasMainMenu, CanvasGazeSlider, ImageUnderBg->node(), CanvasSelectMode, CanvasEntryINIT, CanvasSelectActive,
         CanvasActivity1, CanvasActivity1_1, CanvasActivity1_2, CanvasActivity1_3, CanvasActivity1_4, CanvasActivity2,
         ButtonVoteABill_HMD->node(), ButtonVoteResult_HMD->node(), Button_Start_HMD->node(),
         Button_SelectQuestion_HMD->node(), ButtonInterviewwithParliamentarians_HMD->node(), Office, Man},
        false);
    shown({CanvasIntro, Dialogue->node(), ImageHomeBg->node()}, true);
    Cube->setEnabled(true);
    viewpoint(2);
}

// Sets aState itself before starting StartButtonDelay, which picks its waits by that field. Some
// callers are routines and are stopped along with the others, so they should leave nothing to do
// after this call.
void MainController::setActiveState(ActiveState state) {
    aState = state;
    logInfo("현재 상태{0}", stateName(state));
    // The former state's voices, texts and outline flash end here, and the stop has to come before
    // the cases below start routines of their own. ACTIVE_INIT is left out because Loading starts
    // the button delay for it.
    if (state != ACTIVE_INIT) {
        stopAllRoutines();
        run(StartButtonDelay());
    }
    const Ref<Node> outline = Cube->node();
    // Boards carry over from one state to the next, so each case names what it hides as well as
    // what it shows. A new board has to be added to the hiding lists of the states that can follow
    // it.
    switch (state) {
        case ACTIVE_INIT:
            AllReset();
            callLater("Loading", 1);
            break;
        case ACTIVE_START:
            run(OutlineFlash());
            isHMDCheck();
            StageMenuController->ChangeStageMenu(0);
            shown({CanvasEntryINIT, outline, StageMenuController->node(), CanvasGazeSlider, Dialogue->node(),
                   Button_HomeBg->node()},
                  true);
            // The hall's boards go too, as the home button can be taken in the hall.
            shown({CanvasActivity1, CanvasActivity1_1, CanvasActivity1_3, CanvasSelectActive, Office, Man,
                   ImageUnderBg->node(), ButtonVoteABill_HMD->node(), CanvasActivity1_2, CanvasActivity1_4,
                   CanvasActivity2, ButtonVoteResult_HMD->node(), Button_Start_HMD->node(),
                   Button_SelectQuestion_HMD->node()},
                  false);
            // Each building goes back to its own place, whichever state the pupil came from.
            arrange(PrevFront, PrevConferenceEntrance, PrevMainHall);
            AudioTextController->PlayVoice(eAUDIO_VOICE_SO_19_01_01);
            point(eCheckButtonFrontEntry);
            viewpoint(2);
            dialogue(0);
            break;
        case ACTIVE_SELECTMODE:
            isHMDCheck();
            StageMenuController->ChangeStageMenu(0);
            arrange(PrevConferenceEntrance, PrevFront, PrevMainHall);
            shown({StageMenuController->node(), CanvasGazeSlider, CanvasSelectActive, ImageHomeBg->node(),
                   Dialogue->node()},
                  true);
            shown(
                {outline, ImageUnderBg->node(), CanvasIntro, ButtonVoteABill_HMD->node(),
                 ButtonInterviewwithParliamentarians_HMD->node(), CanvasActivity1, CanvasActivity1_1, CanvasActivity1_2,
                 CanvasActivity1_3, CanvasActivity1_4, CanvasActivity2, ButtonVoteResult_HMD->node(),
                 Button_Start_HMD->node(), Button_SelectQuestion_HMD->node(), Office, Man},
                false);
            point(eCheckButtonArrowDirActive);
            viewpoint(2);
            inView(*CanvasSelectActive, coursesBelowGaze);
            // Off until StartButtonDelay turns them on 1.1 seconds later, so a press meant for the
            // last board does not choose a course.
            off({ButtonVote1, ButtonVote2});
            run(SelectActiveAudio(ACTIVE_SELECTMODE));
            dialogue(1);
            break;
        case ACTIVE_ACTIVITY1:
            isHMDCheck();
            arrange(PrevConferenceEntrance, PrevMainHall, PrevFront);
            StageMenuController->ChangeStageMenu(1);
            // Undoes an earlier vote, so that the course can be taken again with all three choices
            // open.
            for (const auto& [choice, sprite] : {std::pair{Button_Agree, ButtonOrinAgreeSprite},
                                                 {Button_Against, ButtonOrinAgainstSprite},
                                                 {Button_Abstention, ButtonOrinAbstentionSprite}}) {
                choice->node().get<Image>()->setSprite(sprite);
                choice->setEnabled(true);
            }
            shown({Button_SelectQuestion_HMD->node(), ImageUnderBg->node(), outline, Office, Man, CanvasEntryINIT,
                   CanvasSelectActive, CanvasActivity1_2, CanvasActivity1_3, CanvasActivity1_4, CanvasActivity2,
                   Dialogue->node(), ButtonVoteResult_HMD->node(), Button_Start_HMD->node(),
                   ButtonInterviewwithParliamentarians_HMD->node()},
                  false);
            shown({CanvasActivity1, ButtonVoteABill_HMD->node()}, true);
            // Shown from the start but not usable for the first 1.1 seconds, until
            // StartButtonDelay allows it.
            ButtonVoteABill_HMD->interactable = false;
            waysInView(*ButtonVoteABill_HMD->node().parent());
            viewpoint(2);
            run(SelectActiveAudio(ACTIVE_ACTIVITY1));
            point(eCheckButtonVoteABill);
            break;
        case ACTIVE_ACTIVITY1_1:
            // No button leads on from this state: once its voices have ended, the routine itself
            // moves to ACTIVE_ACTIVITY1_2.
            run(SelectActiveAudio(ACTIVE_ACTIVITY1_1));
            shown({CanvasActivity1, CanvasActivity1_2, CanvasActivity1_3, CanvasActivity1_4, CanvasActivity2,
                   ButtonVoteABill_HMD->node(), CanvasEntryINIT, outline,
                   ButtonInterviewwithParliamentarians_HMD->node()},
                  false);
            CanvasActivity1_1->show();
            inView(*CanvasActivity1_1);
            break;
        case ACTIVE_ACTIVITY1_2:
            point(eCheckButtonArrowDirActive1_2);
            run(SelectActiveAudio(ACTIVE_ACTIVITY1_2));
            shown({outline, CanvasActivity1, CanvasActivity1_1, CanvasActivity1_3, CanvasActivity1_4, CanvasActivity2,
                   ButtonVoteABill_HMD->node(), CanvasEntryINIT, ButtonInterviewwithParliamentarians_HMD->node()},
                  false);
            CanvasActivity1_2->show();
            inView(*CanvasActivity1_2);
            break;
        case ACTIVE_ACTIVITY1_3:
            // ButtonVoteResult_HMD is not in this list because vote has shown it just before
            // entering; hiding it here would leave the pupil no way on to the result.
            shown({outline, CanvasActivity1, CanvasActivity1_2, CanvasActivity1_4, CanvasActivity2,
                   ButtonVoteABill_HMD->node(), ButtonInterviewwithParliamentarians_HMD->node()},
                  false);
            CanvasActivity1_3->show();
            inView(*CanvasActivity1_3);
            break;
        case ACTIVE_ACTIVITY1_4:
            // The way on to the interview was hidden in the state before and is shown by this
            // routine when the voices are over.
            run(SelectActiveAudio(ACTIVE_ACTIVITY1_4));
            shown({outline, CanvasActivity1, CanvasActivity1_2, CanvasActivity1_3, CanvasActivity2,
                   ButtonVoteResult_HMD->node()},
                  false);
            shown({ImageUnderBg->node(), CanvasActivity1_4}, true);
            inView(*CanvasActivity1_4, resultBelowGaze);
            break;
        case ACTIVE_ACTIVITY2:
            isHMDCheck();
            StageMenuController->node().show();
            StageMenuController->ChangeStageMenu(2);
            // The question buttons are named one by one since question hides them when one is
            // chosen. This brings them back for the next question, while the last answer and its
            // two buttons go.
            shown({Office, Man, ImageHomeBg->node(), Button_Question1->node(), Button_Question2->node(),
                   Button_Question3->node(), CanvasActivity2},
                  true);
            shown(
                {ImageUnderBg->node(), outline, CanvasEntryINIT, Dialogue->node(), CanvasSelectActive, CanvasActivity1,
                 CanvasActivity1_1, CanvasActivity1_2, CanvasActivity1_3, CanvasActivity1_4,
                 ButtonInterviewwithParliamentarians_HMD->node(), Button_Start_HMD->node(),
                 Button_SelectQuestion_HMD->node(), ButtonVoteResult_HMD->node(), ButtonVoteABill_HMD->node(), Answer},
                false);
            viewpoint(5.1f);
            // On the screen the questions come up where the pupil turned for the last button, beside the member
            // there; in the viewer the arrow leads the eyes to them.
            if (!isHMD && !nearTheMiddle(*Questions)) stand(*Questions, {look().x, questionsDrop});
            point(eCheckButtonQuestion2Arrow);
            AudioTextController->PlayVoice(eAUDIO_VOICE_SO_19_03_01);
            break;
    }
}

// Routines.

Routine MainController::InteractiveState(int ActivityKey) {
    static constexpr std::array states{ACTIVE_SELECTMODE,  ACTIVE_ACTIVITY1,   ACTIVE_ACTIVITY2, ACTIVE_ACTIVITY1_1,
                                       ACTIVE_ACTIVITY1_4, ACTIVE_ACTIVITY1_2, ACTIVE_ACTIVITY2, ACTIVE_START};
    // The second's wait gives the fade time before the boards change. The key picks the state by
    // position: 0 the choice of course, 3 the bill, 4 the result, 7 the start. Both 2 and 6 lead
    // to ACTIVE_ACTIVITY2. A key outside 0 to 7 is logged and the present state stays.
    co_await seconds(1);
    if (ActivityKey < 0 || ActivityKey >= int(states.size())) co_return logError("No activity {0}", ActivityKey);
    aState = states[ActivityKey];
    setActiveState(aState);
}

// Holds buttons back after a change of state. At most one of the blocks chosen by aState runs
// first, then the common end turns eight buttons off for 1.2 seconds. After a vote, for example,
// the stage buttons come back at 1.1 seconds and the result button at 2.3. A new change of state
// stops this routine and starts it afresh, so delays of two states do not mix.
Routine MainController::StartButtonDelay() {
    stageButtons(false);
    const auto stageOnAfter = [](ActiveState state) {
        return state == ACTIVE_ACTIVITY1_1 || state == ACTIVE_ACTIVITY1_3 || state == ACTIVE_ACTIVITY1_4 ||
               state == ACTIVE_ACTIVITY2;
    };
    if (aState == ACTIVE_INIT) {
        co_await seconds(1);
        CanvasIntro->hide();
        CanvasSelectMode->show();
    }
    if (aState == ACTIVE_START) {
        co_await seconds(1.1f);
        ButtonFrontEntry->interactable = true;
        stageButtons(true);
    }
    if (aState == ACTIVE_SELECTMODE) {
        co_await seconds(1.1f);
        ButtonVote1->interactable = ButtonVote2->interactable = true;
        stageButtons(true);
    }
    if (aState == ACTIVE_ACTIVITY1) {
        co_await seconds(1.1f);
        stageButtons(true);
        ButtonVoteABill_HMD->interactable = true;
        // The same places that arrange gave on entering this state; a change to one has to be made
        // in the other too.
        AssemblyConferenceEntrance->setLocalPosition(PrevMainHall);
        AssemblyMainHall->setLocalPosition(PrevFront);
    }
    if (aState == ACTIVE_ACTIVITY1_2) {
        // The choices come first, at 0.5 seconds, and the stage buttons at 1.1, the same moment as
        // in the other states.
        co_await seconds(0.5f);
        for (const Ref<Button>& choice : {Button_Agree, Button_Against, Button_Abstention}) choice->interactable = true;
        co_await seconds(0.6f);
        stageButtons(true);
    }
    if (stageOnAfter(aState)) {
        co_await seconds(1.1f);
        stageButtons(true);
    }
    const std::array eight{Button_Start_HMD,
                           Button_SelectQuestion_HMD,
                           ButtonVoteResult_HMD,
                           ButtonInterviewwithParliamentarians_HMD,
                           Button_HomeBg,
                           Button_ExitBg,
                           Button3D,
                           ButtonHMD};
    for (const Ref<Button>& button : eight) button->interactable = false;
    co_await seconds(1.2f);
    for (const Ref<Button>& button : eight) button->interactable = true;
    // Left out of the list above, so it is not turned off here; it just becomes usable again
    // together with the eight.
    Button_OfFirst->interactable = true;
}

// Polls at once, then once a frame.
Routine MainController::untilQuiet() {
    while (!AudioTextController->IsPlayEnd()) co_await nextFrame();
}

// Plays the lines one after another, each starting when the one before has ended. The list refers
// to an array that lives only to the end of the caller's full expression, so the call and its
// co_await belong together in one expression; a routine kept and awaited later would read a dead
// array.
Routine MainController::voices(std::initializer_list<EAUDIO_VOICE> lines) {
    for (const EAUDIO_VOICE line : lines) {
        AudioTextController->PlayVoice(line);
        co_await untilQuiet();
    }
}

Routine MainController::SelectActiveAudio(ActiveState state) {
    switch (state) {
        case ACTIVE_SELECTMODE: co_await voices({eAUDIO_VOICE_SO_19_02_W01, eAUDIO_VOICE_SO_19_02_01}); break;
        case ACTIVE_ACTIVITY1:
            co_await voices({eAUDIO_VOICE_SO_19_02_02, eAUDIO_VOICE_SO_19_02_02_W01, eAUDIO_VOICE_SO_19_02_02_02});
            break;
        case ACTIVE_ACTIVITY1_1:
            co_await voices({eAUDIO_VOICE_SO_19_02_02_01, eAUDIO_VOICE_SO_19_02_02_W02, eAUDIO_VOICE_SO_19_02_02_03});
            // A short pause after the last voice before the voting board comes up.
            co_await seconds(0.5f);
            aState = ACTIVE_ACTIVITY1_2;
            setActiveState(ACTIVE_ACTIVITY1_2);
            break;
        case ACTIVE_ACTIVITY1_2:
            co_await voices({eAUDIO_VOICE_SO_19_02_03, eAUDIO_VOICE_SO_19_02_03_01, eAUDIO_VOICE_SO_19_02_03_02});
            break;
        case ACTIVE_ACTIVITY1_4:
            co_await voices({eAUDIO_VOICE_SO_19_02_05, eAUDIO_VOICE_GAVEL, eAUDIO_VOICE_SO_19_02_05_W01});
            // Shown after the last voice, so the pupil hears the result out before moving on.
            ButtonInterviewwithParliamentarians_HMD->node().show();
            point(eCheckButtonInterview);
            break;
        default: break;
    }
}

// The member talks while the line that started with his turn sounds.
Routine MainController::SelectQuestionAudio(String question) {
    // Taken by value because the routine can outlive the caller's string. An unknown name plays
    // nothing and does not move the arrow.
    struct Line {
        EAUDIO_VOICE voice;
        bool talks;
    };
    List<Line> lines;
    if (question == "Question1") {
        lines = {{eAUDIO_VOICE_SO_19_03_W02, false},
                 {eAUDIO_VOICE_SO_19_03_02_01, true},
                 {eAUDIO_VOICE_SO_19_03_02_W02, false},
                 {eAUDIO_VOICE_SO_19_03_02_03, true}};
    } else if (question == "Question2") {
        lines = {{eAUDIO_VOICE_SO_19_03_W04, false}, {eAUDIO_VOICE_SO_19_03_04_01, true}};
    } else if (question == "Question3") {
        lines = {{eAUDIO_VOICE_SO_19_03_W03, false},
                 {eAUDIO_VOICE_SO_19_03_03_01, true},
                 {eAUDIO_VOICE_SO_19_03_03_02, true},
                 {eAUDIO_VOICE_SO_19_03_03_W03, false},
                 {eAUDIO_VOICE_SO_19_03_03_04, true}};
    } else {
        co_return;
    }
    for (int i = 0; i < lines.size(); ++i) {
        // Closes the member's turn before a line that is not his. The first line needs no such
        // call, and between two lines of his own, as in Question3, none is made here.
        if (i > 0 && !lines[i].talks) talk(false);
        AudioTextController->PlayVoice(lines[i].voice);
        // Runs beside this routine, so the talking can start a second into the voice while the
        // wait below follows the same voice to its end.
        if (lines[i].talks) run(ManStartAni());
        co_await untilQuiet();
    }
    point(eCheckButtonQuestionSelect);
}

// Starts the talking a second after the voice does. If the voice is already over by then, the
// talking is turned on and off again without a frame between.
Routine MainController::ManStartAni() {
    co_await seconds(1);
    talk(true);
    while (!AudioTextController->IsPlayEnd()) co_await nextFrame();
    talk(false);
}

Routine MainController::AnswerCangeText(int key) {
    logInfo("key{0}", key);
    // Without a schedule for the key, the text that ShowQuestion put up simply stays.
    const List<AnswerStep>* steps = answerSchedules().find(key);
    if (!steps) co_return;
    for (const AnswerStep& step : *steps) {
        co_await seconds(step.seconds);
        // A step without a title leaves the present one, while a step without an answer empties
        // the text. So in the first answer the second title stands alone for 6 seconds before its
        // text appears.
        if (step.title >= 0) QuestionTitle->setText(ListQuestionTitle[step.title]);
        AnswerContents->setText(step.answer >= 0 ? ListAnswerContents[step.answer] : String());
    }
}

// Widens the outline from 5 to 10 in a second, holds it for a second, narrows it in a second and
// holds again, a round of about four seconds. It has no end of its own and runs until the next
// change of state stops all routines.
Routine MainController::OutlineFlash() {
    constexpr float maxWidth = 10, minWidth = 5;
    for (;;) {
        for (const bool widens : {true, false}) {
            for (float t = 0; t < 1;) {
                t += Time::delta();
                // Capped so that each sweep ends exactly on its last width: a step from 0.98 to
                // 1.02 counts as 1 and gives 10, not 10.1. Halfway, at 0.5, the width is 7.5 in
                // both directions.
                const float k = std::min(t, 1.f);
                Cube->width = widens ? lerp(minWidth, maxWidth, k) : lerp(maxWidth, minWidth, k);
                co_await nextFrame();
            }
            co_await seconds(1);
        }
    }
}

}  // namespace vq::app::e161002072

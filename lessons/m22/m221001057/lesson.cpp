/*
 * Drives the lesson's story on the bench as timed routines that show boards, play narration and
 * lock or unlock clicks between steps. The experiment moves on when the learner comes back from a
 * meter's close view: the ammeter's explanation leads to the voltmeter's part, and that one to the
 * quiz. nowStepNum and the one-time tutoTriger flags decide what may still start, while two
 * routine handles let a step or a card cut running boards short. The quiz, the tip and the object
 * panel call back into the event manager, and they share its click switch, so the order of their
 * calls matters.
 */
#include "lessons/m22/m221001057/lesson.h"

#include "frameworks/program_kit/nodes.h"
#include "frameworks/program_kit/program_manager.h"
#include "frameworks/program_kit/rig.h"

namespace vq::app::m221001057 {

using program_kit::Frax_ProgramManager;
using program_kit::hideAll;
using program_kit::showAt;
using program_kit::VRState;

namespace {

Ref<Frax_SoundManager> sound() { return Frax_SoundManager::Instance(); }

}  // namespace

// The lesson.

void Frax_EventManager::wake() { assetBundleManager = Frax_AssetBundleManger::Inn(); }

void Frax_EventManager::start() {
    sound()->BGMLoop("PlayBGM");
    nowStepNum = 0;
    boards_ = run(Co_OPEvent());
}

// A plain flag shared with the tip and the quiz, not a counter: the last call wins, whoever locked
// the clicks before.
void Frax_EventManager::input(bool on) { Touch::Instance()->isClickEnable = on; }

// Replays the boards only; wires, elements and the tutoTriger flags stay as they are, unlike
// Func_Step_1, which clears the bench first.
void Frax_EventManager::Func_StartOP() {
    nowStepNum = 0;
    boards_ = run(Co_OPEvent());
}

// Clicks are off from 0.5 s until the last board goes, 4.2 + 4.1 + 2.5 + 5.1 = 15.9 s later.
// Narration 1 starts with board 1 and no new one starts for board 2, so those two waits belong
// together.
Routine Frax_EventManager::Co_OPEvent() {
    program_kit::fadeImage(fadeImg, 0, 0.5f);
    co_await seconds(0.5f);
    input(false);
    showAt(stepBoard_0, 0);
    narSound->Func_ShotNar(0);
    co_await seconds(4.2f);
    narSound->Func_ShotNar(1);
    showAt(stepBoard_0, 0, false);
    showAt(stepBoard_0, 1);
    co_await seconds(4.1f);
    showAt(stepBoard_0, 1, false);
    showAt(stepBoard_0, 2);
    co_await seconds(2.5f);
    showAt(stepBoard_0, 2, false);
    showAt(stepBoard_0, 3);
    narSound->Func_ShotNar(2);
    co_await seconds(5.1f);
    showAt(stepBoard_0, 3, false);
    input(true);
    eventPanal->show();
}

void Frax_EventManager::Func_StartAmEvent() {
    // Set before the guard, so the tip changes to its second video on each call, even when the
    // ammeter's boards have already been shown or the quiz is on.
    tipManager->step_2 = true;
    if (tutoTriger_0 || nowStepNum != 0) return;
    tutoTriger_0 = true;
    run(Co_AmEvent());
}

// Ends with clicks still off and board 2 up: Btn_StartAmEvent is what puts the board away and
// unlocks them.
Routine Frax_EventManager::Co_AmEvent() {
    input(false);
    sound()->EffectPlayOneShot("kira1");
    co_await seconds(1.5f);
    narSound->Func_ShotNar(3);
    showAt(stepBoard_1, 0);
    co_await seconds(2.2f);
    showAt(stepBoard_1, 0, false);
    showAt(stepBoard_1, 1);
    narSound->Func_ShotNar(4);
    co_await seconds(5.2f);
    showAt(stepBoard_1, 1, false);
    showAt(stepBoard_1, 2);
}

void Frax_EventManager::Btn_StartAmEvent() {
    showAt(stepBoard_1, 2, false);
    showAt(objPanalBtnArr, 0);
    input(true);
}

// The range is numbered as ammterNum is, so 1 gives the 500 mA sentence. The empty default tells
// Co_ScaleEvent to leave the text on the board unchanged.
String Frax_EventManager::amRangeText(int range) {
    switch (range) {
        case 2: return "전기 회로에 5A를 연결했다면              5A줄에 있는 값을 읽어야 합니다.";
        case 1: return "전기 회로에 500mA를 연결했다면 500mA줄에 있는 값을 읽어야 합니다.";
        case 0: return "전기 회로에 50mA를 연결했다면   50mA줄에 있는 값을 읽어야 합니다.";
        default: return "";
    }
}

String Frax_EventManager::voltRangeText(int range) {
    switch (range) {
        case 2: return "전기 회로에 30V를 연결했다면              30V줄에 있는 값을 읽어야 합니다.";
        case 1: return "전기 회로에 15V를 연결했다면 15V줄에 있는 값을 읽어야 합니다.";
        case 0: return "전기 회로에 3V를 연결했다면   3V줄에 있는 값을 읽어야 합니다.";
        default: return "";
    }
}

void Frax_EventManager::moveCamera(const Ref<Node>& viewPoint) {
    // A move still under way would go on pulling the player towards the earlier viewpoint.
    moveCameraSequence.kill();
    sound()->BGMPlayOneShot("CameraPlus");
    moveCameraSequence = tween::move(player, viewPoint->position(), 1.5f);
}

void Frax_EventManager::zoomOnto(const Ref<Node>& viewPoint, const Ref<Node>& button, const List<Ref<Node>>& highlights,
                                 int range) {
    // The tip's video and its close button hang farther off than the meter seen close: they would stand behind it.
    closeTip();
    if (flowManager->isFlow) showAt(highlights, range);
    run(Co_HideAWhile(button));
    for (const Ref<Node>& each : zoomHides) each->hide();
    moveCamera(viewPoint);
    // Must stay after closeTip, because closing a tip turns clicks on again.
    input(false);
}

// The 1.5 s match the camera's move. The node is taken by value: a reference parameter could
// dangle once the routine is suspended.
Routine Frax_EventManager::Co_HideAWhile(Ref<Node> button) {
    button->hide();
    co_await seconds(1.5f);
    button->show();
}

// Lets the camera arrive for 1.5 s, shows board 0 for the lesson's own time, then leaves board 1
// up until the view is left. For the ammeter board 1 comes after 1.5 + 6.2 = 7.7 s, for the
// voltmeter after 1.5 + 5.2 = 6.7 s.
Routine Frax_EventManager::Co_ScaleEvent(ScaleLesson lesson, int range) {
    showAt(lesson.highlights, range);
    if (const String line = lesson.sentence(range); !line.empty()) lesson.text->setText(line);
    co_await seconds(1.5f);
    if (lesson.narrationFirst) narSound->Func_ShotNar(lesson.narration);
    showAt(lesson.boards, 0);
    if (!lesson.narrationFirst) narSound->Func_ShotNar(lesson.narration);
    co_await seconds(lesson.seconds);
    showAt(lesson.boards, 0, false);
    showAt(lesson.boards, 1);
}

void Frax_EventManager::Btn_MoveCamera_Am() {
    const int range = electricObjsArr[1].as<Frax_ElectricObj_Ammeter>()->ammterNum;
    zoomOnto(amViewPoint, amPlusBtn, fillImgArr_2, range);
    Func_AmPlusEvent(range);
}

void Frax_EventManager::Func_AmPlusEvent(int _capNum) {
    // With the power off the flag is not spent, so the explanation still comes at a later zoom
    // with current on.
    if (tutoTriger_Am || nowStepNum != 0 || !flowManager->isFlow) return;
    tutoTriger_Am = true;
    scale_ = run(Co_ScaleEvent({fillImgArr, amTutoStartBoard, changeText, amRangeText, 6, 6.2f, false}, _capNum));
}

void Frax_EventManager::Func_StartVoltEvent() {
    if (tutoTriger_1 || nowStepNum != 0) return;
    tutoTriger_1 = true;
    run(Co_VoltEvent());
}

Routine Frax_EventManager::Co_VoltEvent() {
    input(false);
    co_await seconds(1.5f);
    showAt(stepBoard_2, 0);
}

void Frax_EventManager::Btn_StartVoltEvent() {
    showAt(stepBoard_2, 0, false);
    showAt(objPanalBtnArr, 1);
    input(true);
}

void Frax_EventManager::Btn_MoveCamera_Volt() {
    const int range = electricObjsArr[2].as<Frax_ElectricObj_Voltneter>()->voltNum;
    zoomOnto(voltViewPoint, voltPlusBtn, fillImgArr_Volt_2, range);
    Func_VoltPlusEvent(range);
}

void Frax_EventManager::Func_VoltPlusEvent(int _capNum) {
    if (tutoTriger_volt || nowStepNum != 0 || !flowManager->isFlow) return;
    tutoTriger_volt = true;
    scale_ = run(
        Co_ScaleEvent({fillImgArr_Volt, VolttutoStartBoard, changeText_Volt, voltRangeText, 7, 5.2f, true}, _capNum));
}

void Frax_EventManager::Func_ResetFillIng_2() {
    hideAll(fillImgArr_2);
    hideAll(fillImgArr_Volt_2);
}

// Clicks are unlocked before the story goes on, so that the lock set by Co_VoltEvent or the quiz
// is not undone. The flags are set when an explanation starts, so leaving it early still counts
// and leads to the next part.
void Frax_EventManager::Btn_MoveCamera_Main() {
    moveCamera(mainViewPoint);
    input(true);
    Func_ResetFillIng_2();
    // A scale's explanation belongs to its close view: left early, its boards go with it.
    scale_.stop();
    for (const auto* boards : {&amTutoStartBoard, &VolttutoStartBoard}) hideAll(*boards);
    for (const Ref<Node>& each : zoomHides) each->show();
    if (nowStepNum != 0) return;
    if (tutoTriger_Am) Func_StartVoltEvent();
    if (tutoTriger_volt) boards_ = run(Co_StartQuizPhase());
}

// Besides moving, this view changes the lens. Only Btn_MoveCamera_Main_forWire and backToBench
// restore it; Btn_MoveCamera_Main does not.
void Frax_EventManager::Btn_MoveCamera_Wire() {
    moveCamera(WireViewPoint);
    input(false);
    const Ref<Camera> camera = Camera::main();
    // Going from 60 to 19 degrees enlarges the picture about three and a half times (tan 30 / tan
    // 9.5), and the smaller near clip keeps closer surfaces from being cut away.
    camera->fieldOfView = 19;
    camera->nearClip = 0.1f;
    const bool first = !checkWireArr.empty() && checkWireArr[0]->active();
    showAt(detectmaArr, first ? 0 : 1);
}

void Frax_EventManager::backToBench() {
    // The tween has to end before the position is set, or it would carry the player off again on
    // the next frame.
    moveCameraSequence.kill();
    player->setPosition(mainViewPoint->position());
    const Ref<Camera> camera = Camera::main();
    camera->fieldOfView = 60;
    camera->nearClip = 0.3f;
    scale_.stop();
    for (const auto* boards : {&amTutoStartBoard, &VolttutoStartBoard, &detectmaArr}) hideAll(*boards);
    Func_ResetFillIng_2();
    for (const Ref<Node>& back : {zoomBack, wireBack})
        if (back) back->hide();
    for (const Ref<Node>& each : zoomHides) each->show();
}

void Frax_EventManager::Btn_MoveCamera_Main_forWire() {
    moveCamera(mainViewPoint);
    input(true);
    const Ref<Camera> camera = Camera::main();
    camera->fieldOfView = 60;
    camera->nearClip = 0.3f;
    hideAll(detectmaArr);
}

Routine Frax_EventManager::Co_StartQuizPhase() {
    sound()->EffectPlayOneShot("kira1");
    co_await seconds(2.2f);
    power->Func_OffMain();
    Btn_ResetWire();
    // Closes the experiment: from here the guards on nowStepNum keep the meters' events from
    // starting and a return to the main view from leading anywhere.
    nowStepNum = 1;
    co_await Co_StartQuiz();
}

void Frax_EventManager::Func_StartQuiz() {
    nowStepNum = 1;
    boards_ = run(Co_StartQuiz());
}

// The question is set up before any board shows. Clicks come back after 4.2 + 3.5 = 7.7 s, unless
// endBoards stops the routine first.
Routine Frax_EventManager::Co_StartQuiz() {
    quizManager->Func_SetQuiz();
    input(false);
    showAt(stepQuizBoard, 0);
    narSound->Func_ShotNar(5);
    co_await seconds(4.2f);
    showAt(stepQuizBoard, 0, false);
    showAt(stepQuizBoard, 1);
    co_await seconds(3.5f);
    input(true);
    showAt(stepQuizBoard, 1, false);
}

Routine Frax_EventManager::Co_EndEvent() {
    sound()->EffectPlayOneShot("kira1");
    rightMark->show();
    co_await seconds(0.5f);
    rightMark->hide();
    co_await seconds(0.5f);
    sound()->EffectPlayOneShot("success-fanfare-trumpets");
    showAt(endPopUp, 0);
    co_await seconds(4.2f);
    narSound->Func_ShotNar(8);
}

Routine Frax_EventManager::Co_WrongEvent() {
    wrongMark->show();
    co_await seconds(0.5f);
    wrongMark->hide();
}

void Frax_EventManager::Func_ClearEventUi() {
    amPlusBtn->hide();
    voltPlusBtn->hide();
    eventPanal->hide();
}

void Frax_EventManager::Func_ShowEventUi() {
    amPlusBtn->show();
    voltPlusBtn->show();
    eventPanal->show();
}

// Current and main switch go off before the plugs are pulled. Caps need a second pass, after the
// whole list has been reset.
void Frax_EventManager::Btn_ResetWire() {
    flowManager->Func_CheckListClear(true);
    power->Func_OffMain();
    for (const Ref<Frax_ElecticObjAnchor>& anchor : anchorArr) anchor->Func_ResetWire();
    // A cap that still held a plug when its turn came closes now that every plug is out.
    for (const Ref<Frax_ElecticObjAnchor>& anchor : anchorArr) anchor->Func_CloseCap();
}

void Frax_EventManager::Func_ObjReset() {
    Btn_ResetWire();
    hideAll(objArr);
}

// Does nothing unless the panel is up, so a call without an open tip leaves the click switch
// alone.
void Frax_EventManager::closeTip() {
    if (!tipManager || !tipManager->video) return;
    if (const Ref<Node> panel = tipManager->video->node().parent(); panel && panel->active()) {
        tipManager->Func_ShowTuto(false);
        panel->hide();
    }
}

// Stops the routine wherever it waits, so its closing unlock never runs: the caller has to settle
// the click switch itself.
void Frax_EventManager::endBoards() {
    boards_.stop();
    hideAll(stepBoard_0);
    hideAll(stepQuizBoard);
}

// The step's buttons take touches and the gaze while another step's boards run, beside the open answer card and
// below the open tip: all go before the step's own boards come.
void Frax_EventManager::Func_Step_1() {
    endBoards();
    closeTip();
    quizManager->quizPop->hide();
    panalManager->resetBtnImg();
    quizManager->Func_ReSetWhyObj();
    quizManager->Func_UnsetAnswerBtn();
    hideAll(objPanalBtnArr);
    // Brings back the wiring video; Func_StartAmEvent changes it over again.
    tipManager->step_2 = false;
    backToBench();
    Func_ObjReset();
    nowStepNum = 0;
    boards_ = run(Co_OPEvent());
}

void Frax_EventManager::Func_Step_2() {
    endBoards();
    closeTip();
    quizManager->quizPop->hide();
    panalManager->resetBtnImg();
    quizManager->Func_ReSetWhyObj();
    // The experiment reveals these buttons one part at a time; a jump straight to the quiz needs
    // them all at once.
    for (const Ref<Node>& button : objPanalBtnArr) button->show();
    backToBench();
    Func_ObjReset();
    nowStepNum = 1;
    boards_ = run(Co_StartQuiz());
}

void Frax_EventManager::Func_Resetart() {
    run(co_SceneChanged());
    if (const Ref<VRState> state = VRState::Inn()) state->isRestart = true;
}

Routine Frax_EventManager::co_SceneChanged() {
    // The wait lets Func_Resetart set isRestart before the scene is loaded.
    co_await nextFrame();
    if (!assetBundleManager) assetBundleManager = Frax_AssetBundleManger::Inn();
    if (!assetBundleManager) co_return logError("Circuits: no package holder for the restart");
    // The held package serves again: a package opens only once.
    assetBundle = assetBundleManager->openPackage();
    assetBundleManager->loadScene(_sceneName);
}

void Frax_EventManager::Func_SeeanRestart() {
    // Once "Main" is active the holders, the program manager and the sound manager end with the package.
    Frax_ProgramManager::Func_QuitToMain();
}

// Quiz.

void Frax_ElectricQuizManager::Func_SetQuiz() {
    // Drawn first, because the answer panel, the question and the whyObj entry all follow quizNum.
    quizNum = Random::range(0, 2);
    if (const Ref<Collider> collider = voltageObj->get<Collider>()) collider->setEnabled(false);
    // The voltage is fixed: a panel left open from the experiment would stand over the answer card and change it.
    power->voltPanal->hide();
    // By Func_OhmLaw with the default resistance of 100, 6 V gives 6 / 100 = 0.06 A, that is 60
    // mA: past the 50 mA range and within the 500 mA one.
    power->Btn_VoltPanal(6);
    Func_SetQuizPanal();
    Func_QuizTextSet();
    Func_SetWhyObj();
    Func_SetAnswerBtn();
}

void Frax_ElectricQuizManager::Func_SetQuizPanal() {
    // Only this question's answers: an earlier question's panel would stand over them.
    for (int index = 0; index < quizPanal.size(); ++index) quizPanal[index]->setActive(index == quizNum);
}

void Frax_ElectricQuizManager::Func_QuizTextSet() {
    quizText->setText(quizNum == 0 ? "현재 전류값을 알아보세요." : "현재 전압값을 알아보세요.");
}

void Frax_ElectricQuizManager::Func_SetWhyObj() { showAt(whyObj, quizNum); }

void Frax_ElectricQuizManager::answerButton(bool on) {
    if (const Ref<Collider> collider = quizAnswerBtn->node().get<Collider>()) collider->setEnabled(on);
    quizAnswerBtn->setInteractable(on);
    if (quizAnswerBtn->node().childCount() > 0) quizAnswerBtn->node().child(0)->setActive(on);
}

void Frax_ElectricQuizManager::Func_SetAnswerBtn() { answerButton(true); }

void Frax_ElectricQuizManager::Func_UnsetAnswerBtn() { answerButton(false); }

void Frax_ElectricQuizManager::Func_ReSetWhyObj() { hideAll(whyObj); }

void Frax_ElectricQuizManager::Btn_ShowQuizPop() {
    // The tip's video and its close button would stay up behind the card: the tip is closed first.
    eventManager->closeTip();
    Touch::Instance()->isClickEnable = false;
    // Left running, Co_StartQuiz would reach its own unlock and turn clicks on under the open
    // card.
    eventManager->endBoards();  // the quiz's boards, which the answer button does not wait for
    quizPop->show();
    eventManager->Func_ClearEventUi();
}

void Frax_ElectricQuizManager::Btn_ReturnExperiment() {
    Touch::Instance()->isClickEnable = true;
    quizPop->hide();
    eventManager->Func_ShowEventUi();
}

// Clicks stay off, as Btn_ShowQuizPop left them, while the end is played.
void Frax_ElectricQuizManager::Btn_ShowRightEvent() {
    quizPop->hide();
    eventManager->run(eventManager->Co_EndEvent());
}

// The card stays open, so another answer can be chosen.
void Frax_ElectricQuizManager::Btn_ShowWrongEvent() {
    sound()->EffectPlayOneShot("Error");
    eventManager->run(eventManager->Co_WrongEvent());
}

// Tips.

void Frax_TipBtnMove::Func_ShowTuto(bool _triger) {
    isShowIng = _triger;
    videoHellper->videoName = step_2 ? "Tuto_1.mp4" : "Tuto_0.mp4";
    if (isShowIng) {
        Touch::Instance()->isClickEnable = false;
        video->node().show();
        run(WaitPrep());
        // Opening the tip twice would otherwise leave two caption loops writing to the same text.
        captions_.stop();
        captions_ = run(step_2 ? Co_ShowText_2() : Co_ShowText());
        return;
    }
    Touch::Instance()->isClickEnable = true;
    // The loops test isShowIng only once a pass, so without the stop a caption could bring the bar
    // back seconds after closing.
    captions_.stop();
    text->setText("");
    video->stop();
    video->node().hide();
    textBar->hide();
}

Routine Frax_TipBtnMove::WaitPrep() {
    co_await endOfFrame();
    // The tip may have been closed again in the same frame, in which case the video must not
    // start.
    if (isShowIng) videoHellper->Func_StartVideo();
}

void Frax_TipBtnMove::caption(const String& line) {
    text->setText(line);
    textBar->setActive(!line.empty());
}

// One pass lasts 1.5 + 3.5 + 2 = 7 s; the bar is hidden for the first 1.5 s of each.
Routine Frax_TipBtnMove::Co_ShowText() {
    while (isShowIng) {
        co_await seconds(1.5f);
        caption("단자를 클릭하면 전선이 생성됩니다.");
        co_await seconds(3.5f);
        caption("연결하고 싶은 단자로 드래그 하면 전선이 연결 됩니다.");
        co_await seconds(2);
        caption("");
    }
}

// One pass lasts about 1 + 9 + 5 + 5 + 5 = 25 s, with the last caption up for 10 s.
Routine Frax_TipBtnMove::Co_ShowText_2() {
    while (isShowIng) {
        co_await seconds(1);
        caption("직렬연결은 전기회로에서 전류계,스위치,전구 등을 일렬로 연결하는 방법입니다.");
        co_await seconds(9);
        caption("직렬연결은 측정되는 전류의 크기와 전체 전류의 크기가 같습니다.");
        co_await seconds(5);
        caption("병렬연결은 두 개 이상을 서로 같은 극끼리 연결하는 방법입니다.");
        co_await seconds(5);
        co_await seconds(5);
        caption("");
        co_await nextFrame();
    }
}

// The object panel.

void Frax_ObjPanalManager::start() { isOnTirger = {false, false, false, false}; }

void Frax_ObjPanalManager::Btn_Panal(int _objNum) {
    // Presses within 0.1 s of an accepted one are dropped; a press reported twice would otherwise
    // put the element out and take it away again.
    if (isOnce) return;
    if (_objNum < 0 || _objNum >= isOnTirger.size() || _objNum >= electricObjArr.size()) {
        return logError("Object panel: no button {0}", _objNum);
    }
    sound()->EffectPlayOneShot("Button");
    const bool onTable = isOnTirger[_objNum];
    if (onTable) {
        // Pulls every wire on the bench and turns the main switch off, not just the wires of the
        // element that leaves.
        eventManager->Btn_ResetWire();
        electricObjArr[_objNum]->hide();
        if (_objNum < targetImgArr.size() && _objNum < offImgArr.size())
            targetImgArr[_objNum]->setSprite(offImgArr[_objNum]);
    } else {
        electricObjArr[_objNum]->show();
        if (_objNum < targetImgArr.size() && _objNum < onIngArr.size())
            targetImgArr[_objNum]->setSprite(onIngArr[_objNum]);
    }
    isOnce = true;
    run(co_t());
    isOnTirger[_objNum] = !onTable;
}

Routine Frax_ObjPanalManager::co_t() {
    co_await seconds(0.1f);
    isOnce = false;
}

void Frax_ObjPanalManager::resetBtnImg() {
    for (int index = 0; index < targetImgArr.size() && index < offImgArr.size(); ++index) {
        targetImgArr[index]->setSprite(offImgArr[index]);
    }
}

// Small effects.

void Frax_FillImg::onEnable() {
    targetImage->setFillAmount(0);
    coFillPower.stop();
    coFillPower = run(coFill());
}

Routine Frax_FillImg::coFill() {
    // True means that the fill may grow; Func_ResetImage clears it to end the loop.
    isEnd = true;
    float t = 0;
    while (targetImage->fillAmount() < fillValue && isEnd) {
        co_await nextFrame();
        // The cap at 1 makes the last step land on fillValue, which ends the loop. With 0.5 over 1
        // s and frames of 0.02 s, the fill grows by 0.01 a frame.
        t = std::min(1.f, t + Time::delta() / filltime);
        targetImage->setFillAmount(lerp(0.f, fillValue, t));
    }
}

void Frax_FillImg::Func_ResetImage() {
    isEnd = false;
    targetImage->setFillAmount(0);
    coFillPower.stop();
}

void Frax_IntendClick::wake() {
    _image = node().get<Image>();
    if (_image) a = _image->sprite();
}

void Frax_IntendClick::onEnable() {
    coIntendClick.stop();
    coIntendClick = run(coBlink());
}

Routine Frax_IntendClick::coBlink() {
    // Begins with picture 1, since 0 is the resting one, and alternates 1, 0, 1. Fewer than two
    // pictures means no blinking. The wait runs on real time, so a paused or slowed game does not
    // hold it up.
    for (int index = 1; triger && clickSprite.size() >= 2; index = 1 - index) {
        _image->setSprite(clickSprite[index]);
        co_await realSeconds(clickTime);
    }
}

void Frax_IntendClick::onDisable() {
    if (_image && !clickSprite.empty()) _image->setSprite(clickSprite[0]);
}

// Final for this component: triger is not set again here, so enabling it later starts no blinking,
// and enterImg is shown by the first stop only. The picture returns to the one found in wake.
void Frax_IntendClick::Func_stop() {
    if (triger && enterImg) enterImg->show();
    triger = false;
    coIntendClick.stop();
    if (_image) _image->setSprite(a);
}

void Frax_BoingBtn::onEnable() {
    // The pulse repeats without end, so an earlier one must be killed or two would drive the same
    // scale.
    pulse_.kill();
    pulse_ = tween::scale(node(), btnScale, clickTime).ease(Ease::Linear).loops(-1, Loop::Yoyo);
}

}  // namespace vq::app::m221001057

/*
 * Switches the coloured lights of the first step, the light tutorial and the main step, and moves
 * the learner on once enough lights were used. The light test reads the main manager's stepNum at
 * each press: 0 lights one lamp at a time, 1 lets lamps mix, 2 recolours a single spot. The first
 * step instead keeps its own marks of which lights were tried. Resets put the drag targets back in
 * front of their parents.
 */
#include "lessons/m21/m212001056/light_lesson.h"

namespace vq::app::m212001056 {

namespace {

void setTestOn(const Ref<Node>& node, bool on) {
    if (const Ref<Frax_Test> look = node->get<Frax_Test>()) look->setEnabled(on);
}

}  // namespace

void Frax_Test::lateUpdate() {
    if (target) node().lookAt(target->position());
}

// Light test and tutorial

void Frax_LightTest::setButton(int index, bool pressed) {
    const Ref<Node>& button = lightBtns[index];
    button->get<Image>()->setSprite(swapBtnSprite[pressed ? 1 : 0]);
    button->child(0)->get<Image>()->color = pressed ? Color::white : Color(0.5f, 0.5f, 0.5f, 1);
}

void Frax_LightTest::setWord(const String& word, Color color) {
    tutoChangeText->setText(word);
    tutoChangeText->color = color;
}

void Frax_LightTest::Btn_LightOnOff(int _lightNum) {
    const Ref<Frax_MainManager> main = Frax_MainManager::Instance();
    if (main->stepNum == 2) {
        // One spot serves all three buttons here: _lightNum 2 turns lights[0] blue and presses
        // button 2. The reset releases the button pressed before. A number outside 0 to 2 shows
        // the spot in its last colour with no button pressed.
        Func_LightReset();
        const Ref<Light> spot = lights[0]->get<Light>();
        spot->spotAngle = 25;
        setTestOn(lights[0], true);
        if (_lightNum >= 0 && _lightNum <= 2) {
            static const Color colors[] = {Color::red, Color::green, Color::blue};
            spot->color = colors[_lightNum];
            setButton(_lightNum, true);
        }
        dragTargets[0]->show();
        lights[0]->show();
        return;
    }
    // At stepNum 0 the lights go out first, so the test below finds the chosen one off and a press
    // leaves just that one on. At stepNum 1 each light toggles by itself.
    if (main->stepNum != 1) Func_LightReset();
    int change = 1;
    if (lights[_lightNum]->active()) {
        lights[_lightNum]->hide();
        dragTargets[_lightNum]->hide();
        setButton(_lightNum, false);
        change = -1;
    } else {
        lights[_lightNum]->show();
        dragTargets[_lightNum]->show();
        setButton(_lightNum, true);
    }
    // Counts the lights lit in the second part: red on, green on, green off, green on, blue on
    // gives 1, 2, 1, 2, 3, and 3 shows the next button.
    if (stepTriger) step2CheckNum += change;
    if (step2CheckNum == 3) btn_Nexts[1]->show();
    if (main->stepNum != 1) return;
    // The balloons go by the active nodes of numCheckBtnArr, not by step2CheckNum; two or more
    // give the light material. targetBallonArr and lightMatArr must be at least as long as
    // darkMatArr.
    const auto lit = std::ranges::count_if(numCheckBtnArr, [](const Ref<Node>& node) { return node->active(); });
    for (int i = 0; i < darkMatArr.size(); ++i)
        targetBallonArr[i]->setMaterial(lit > 1 ? lightMatArr[i] : darkMatArr[i]);
}

void Frax_LightTest::Func_LightReset() {
    for (int i = 0; i < lights.size(); ++i) {
        setButton(i, false);
        lights[i]->hide();
        dragTargets[i]->hide();
    }
}

void Frax_LightTest::Btn_Reset() {
    setWord("빨간색", Color::red);
    lightBtns[0]->show();
    step2CheckNum = 0;
    lightTutoStepNum = 0;
    stepTriger = false;
    // The quiz's spot is the red light in another colour and angle: the tutorial has it red again, as it asks for red.
    lights[0]->get<Light>()->color = Color::red;
    lights[0]->get<Light>()->spotAngle = 50;
    setTestOn(lights[0], false);
    for (const Ref<Node>& button : lightBtns) button->get<Image>()->setSprite(swapBtnSprite[0]);
}

void Frax_LightTest::Func_LightTuto_0(int _num) {
    if (Frax_MainManager::Instance()->stepNum != 0) return;
    // The step is one past _num: 0 shows button 1 and asks for green. For 2 the step is 3, which
    // has no button, hence the bound on the index below.
    lightTutoStepNum = _num + 1;
    tutoChangeText->node().show();
    text1->show();
    text2->hide();
    if (lightTutoStepNum <= 2) lightBtns[lightTutoStepNum]->show();
    switch (lightTutoStepNum) {
        case 0: setWord("빨간색", Color::red); break;
        case 1: setWord("초록색", Color::green); break;
        case 2: setWord("파란색", Color::blue); break;
        case 3:
            btn_Nexts[0]->show();
            Frax_MainManager::Instance()->tutoTitle->hide();
            break;
        default: break;
    }
}

void Frax_LightTest::Func_StartTutoStep_1() {
    const Ref<Frax_MainManager> main = Frax_MainManager::Instance();
    main->tutoTitle->show();
    // Going from 0 to 1 lets Btn_LightOnOff mix lights and makes Func_LightTuto_0 return at once.
    // The lights go out before stepTriger is set, so counting starts with none lit.
    ++main->stepNum;
    Func_TargetReset();
    Func_LightOff();
    stepTriger = true;
    text1->hide();
    text2->show();
    tutoChangeText->node().hide();
}

void Frax_LightTest::Func_TargetReset() {
    for (const Ref<Node>& target : dragTargets) {
        target->setLocalPosition(Vec3(0, 0, 1.9f));
        target->setLocalEuler(Vec3(0, 0, 0));
        target->setLocalScale(Vec3(0.05f, 0.05f, 0.05f));
    }
}

void Frax_LightTest::Func_LightOff() {
    for (const Ref<Node>& light : lights) light->hide();
}

void Frax_LightTest::Func_EndEvent() { Environment::current()->ambient = Color::white; }

void Frax_LightTest::Btn_ResetBallon() {
    logInfo("버튼");
    for (const Ref<Node>& target : dragTargets) {
        // Turning is off while the pose is rewritten and on afterwards, even for a target that had
        // it disabled before.
        setTestOn(target, false);
        target->setLocalEuler(Vec3(0, 0, 0));
        target->setLocalPosition(Vec3(0, 0, 1.902f));
        setTestOn(target, true);
    }
}

Routine Frax_LightTest::coLightTutoEnd() {
    const Ref<Frax_MainManager> main = Frax_MainManager::Instance();
    main->tutoTitle->hide();
    Func_TargetReset();
    Func_LightOff();
    main->Func_FadeOnLight();
    // The directional light needs 2 s to reach white, so it is fully bright before the end board
    // appears.
    co_await seconds(4);
    main->balloon->hide();
    tutoEndBoard->show();
    naration->Func_ShotNar(0);
}

// First step

void Frax_FirstStepManager::Func_StartBallon() {
    for (const Ref<Node>& node : {resetBallonBtn, title, BallonObj, lightBtn}) node->show();
}

void Frax_FirstStepManager::Btn_LightOnOff(int _num) {
    if (_num < 0 || _num >= firstLights.size()) return logError("First step: no light " + toText(_num));
    const Ref<Image> button = lightBtn->child(_num)->get<Image>();
    if (firstLights[_num]->active()) {
        dragTarget[_num]->hide();
        firstLights[_num]->hide();
        button->setSprite(swapSprite[0]);
    } else {
        dragTarget[_num]->show();
        // The mark stays when the light is turned off again: the three lights have to be tried,
        // not lit together.
        ballonTriger[_num] = true;
        firstLights[_num]->show();
        button->setSprite(swapSprite[1]);
    }
    Func_BallonEventEndCheck();
}

void Frax_FirstStepManager::Func_BallonEventEndCheck() {
    // all_of is true for an empty list, so the three false entries from start must be in place
    // before the first press.
    if (std::ranges::all_of(ballonTriger, [](bool on) { return on; })) Func_BallonClearEvent();
}

void Frax_FirstStepManager::Btn_ShowTuto_0() {
    BallonObj->hide();
    lightBtn->hide();
    title->hide();
    firstPhaseUI[0]->show();
}

void Frax_FirstStepManager::Func_StartMon() {
    Func_LightTargetoff();
    titleText[0]->hide();
    titleText[1]->show();
    title->show();
    MonObj->show();
}

void Frax_FirstStepManager::Func_LightTargetoff() {
    for (const Ref<Node>& target : dragTarget) target->hide();
}

void Frax_FirstStepManager::Btn_Reset() {
    for (int i = 0; i < lightBtn->childCount(); ++i) {
        if (const Ref<Image> image = lightBtn->child(i)->get<Image>()) image->setSprite(swapSprite[0]);
    }
}

void Frax_FirstStepManager::Btn_ResetMonOj() {
    Color color = MonResetObj->color;
    color.a = 1;
    MonResetObj->color = color;
    MondragObj->setLocalScale(Vec3(1, 1, 1));
    const Ref<Node> parent = MonResetObj->node().parent();
    // Under a parent named "ZoomTarger" the picture sits at the parent's origin; elsewhere it
    // takes the same local position as MondragObj.
    MonResetObj->node().setLocalPosition(parent && parent->name() == "ZoomTarger" ? Vec3(0, 0, 0) : Vec3(0, 0, 136.7f));
    MondragObj->setLocalPosition(Vec3(0, 0, 136.7f));
    logInfo("현재 위지 : " + toText(MonResetObj->node().position()));
    logInfo("현재 크기 : " + toText(MonResetObj->node().localScale()));
}

void Frax_FirstStepManager::Btn_ResetBallon() {
    logInfo("버튼");
    for (const Ref<Node>& target : dragTarget) {
        setTestOn(target, false);
        target->setLocalEuler(Vec3(0, 0, 0));
        target->setLocalPosition(Vec3(0, 0, 1.902f));
        setTestOn(target, true);
    }
}

void Frax_BalloonMove::start() {
    // A balloon at height 2 with movePos 0.1 floats between 2 and 2.1. Its duration is drawn once,
    // so it keeps one pace through all loops.
    movePos_Y = node().position().y + movePos;
    tween::moveY(node(), movePos_Y, Random::range(1, 4)).ease(Ease::Linear).loops(-1, Loop::Yoyo);
}

}  // namespace vq::app::m212001056

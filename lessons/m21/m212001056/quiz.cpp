/*
 * Runs a game of finding objects by colour, together with the touch handling around it. The quiz
 * switches between two modes by enabling opposite sets of colliders: the light targets and shields
 * in one, the answer objects in the other. A touched object compares its colour with the current
 * question and reports a right or wrong answer, which uses up a round or a life; when either runs
 * out, the quiz goes back to the looking mode. Func_QuizRestart refills the lives and picks the
 * next colour, so it comes before each replay.
 */
#include "lessons/m21/m212001056/light_lesson.h"

namespace vq::app::m212001056 {

namespace {

void enableAll(const List<Ref<Collider>>& colliders, bool on) {
    for (const Ref<Collider>& collider : colliders) collider->setEnabled(on);
}

}  // namespace

// Colour quiz

void Frax_QuizManager::Func_SetQuiz(int _quizNum) {
    // The order must follow the values of quizObjColor, because the same number picks the text
    // here and the colour that touched objects are compared with.
    static const char* const questions[] = {
        "<color=#ff0000>빨간색</color> <size=45>물건</size>", "<color=#008000>초록색</color> <size=45>물건</size>",
        "<color=#0101DF>파란색</color> <size=45>물건</size>", "<color=#ffff00>노란색</color> <size=45>물건</size>",
        "<color=#ff00ff>자홍색</color> <size=45>물건</size>", "<color=#005666>청록색</color> <size=45>물건</size>",
    };
    // Two right answers win: the first takes the count from 2 to 1, and the second finds it at 1
    // and ends the round.
    quizNum = 2;
    quizNumText->setText("2");
    nowQuiz = static_cast<quizObjColor>(_quizNum);
    if (_quizNum >= 0 && _quizNum < 6) quizText->setText(questions[_quizNum]);
}

// Lets the answer objects be touched but chooses no question; the overload that takes a number
// does that.
void Frax_QuizManager::Func_SetQuiz() {
    Func_SetQuizObj(true);
    Func_SetLightTarget(false);
}

void Frax_QuizManager::Func_SetQuizObj(bool _isOn) { enableAll(quizCorList, _isOn); }

void Frax_QuizManager::Func_SetLightTarget(bool _isOn) { enableAll(lightTarget, _isOn); }

void Frax_QuizManager::Func_AcceptQuiz() {
    Func_SetQuizObj(false);
    Func_SetLightTarget(true);
    if (rightAnswerNum == objNum) endPopUp->show();
}

void Frax_QuizManager::toLooking() {
    Func_AcceptQuiz();
    quizTriger = false;
    acceptBtn->setSprite(BtnImg[0]);
    acceptText[1]->node().hide();
    acceptText[0]->node().show();
    enableAll(objShield, true);
}

void Frax_QuizManager::Btn_Accpet() {
    // One button works both ways. The winning and the losing answer also call this while
    // quizTriger is set, and so land in the looking mode.
    if (quizTriger) return toLooking();
    Func_SetQuizObj(true);
    Func_SetLightTarget(false);
    quizTriger = true;
    acceptBtn->setSprite(BtnImg[1]);
    acceptText[0]->node().hide();
    acceptText[1]->node().show();
    enableAll(objShield, false);
}

void Frax_QuizManager::Btn_OFF() { toLooking(); }

void Frax_QuizManager::showMark(bool right) {
    quizAnswer->setSprite(quizAnswerSwap[right ? 0 : 1]);
    quizAnswer->node().show();
    run(coHideMark());
}

Routine Frax_QuizManager::coHideMark() {
    co_await seconds(1);
    quizAnswer->node().hide();
}

void Frax_QuizManager::Func_RightAnswer() {
    sound->Func_SetSoundEf(2);
    if (quizNum != 1) {
        showMark(true);
        if (quizNum >= 2) quizNumText->setText(toText(--quizNum));
        return;
    }
    quizNumText->setText("0");
    endText->show();
    // coWin waits 3.5 s before its panel, while this call goes straight on, so the answer objects
    // stop reacting at once.
    run(coWin());
    Btn_Accpet();
}

Routine Frax_QuizManager::coWin() {
    const Ref<Frax_MainManager> main = Frax_MainManager::Instance();
    main->btn_Accept->hide();
    main->Func_FadeOnLight();
    btnVideo->FuncBtnStop();
    co_await seconds(3.5f);
    rightPanal->show();
    naration->Func_ShotNar(13);
    resetBtn->hide();
    tipBtn->hide();
}

void Frax_QuizManager::Func_WrongAnswer() {
    sound->Func_SetSoundEf(1);
    // lifeNum is the index of the next life to lose, so lifes needs four entries after a restart:
    // three wrong answers darken 3, 2 and 1, and the fourth takes entry 0 and ends the round.
    if (lifeNum >= 1) {
        showMark(false);
        lifes[lifeNum]->color = Color::black;
        lifes[lifeNum]->setSprite(lifeSprite[1]);
        --lifeNum;
        return;
    }
    lifes[0]->color = Color::black;
    lifes[0]->setSprite(lifeSprite[1]);
    logInfo("다시하기");
    sound->Func_SetSoundNar(4);
    wrongPanal->show();
    Btn_Accpet();
}

void Frax_QuizManager::Func_QuizRestart() {
    const Ref<Frax_MainManager> main = Frax_MainManager::Instance();
    main->Func_FadeOffLight();
    main->btn_Accept->show();
    lifeNum = 3;
    for (const Ref<Image>& life : lifes) {
        life->color = Color::green;
        life->setSprite(lifeSprite[0]);
    }
    Func_SetQuiz(Random::range(0, 5));
    // Undoes what Func_Enter left on the objects already found: a disabled collider and a lit
    // outline.
    for (const Ref<Node>& object : quizObj) {
        if (const Ref<Collider> collider = object->get<Collider>()) collider->setEnabled(true);
        if (const Ref<Outline> outline = object->get<Outline>()) outline->setEnabled(false);
    }
}

void Intreract_Apple::Func_Enter() {
    if (thisColor == quizManager->nowQuiz) {
        if (outLine) outLine->setEnabled(true);
        quizManager->Func_RightAnswer();
        // An object that has been counted stops reacting, so that touching it again does not use
        // up the second round.
        if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(false);
        return;
    }
    if (outLine) run(coGlow());
    quizManager->Func_WrongAnswer();
}

Routine Intreract_Apple::coGlow() {
    outLine->setEnabled(true);
    co_await seconds(1);
    outLine->setEnabled(false);
}

void Frax_BtnVideo::Func_PlayBtnAni() {
    if (isPlay) Func_BtnMove();
}

void Frax_BtnVideo::Func_BtnMove() { tween::scale(_Btn, 0.7f, 1).loops(-1, Loop::Yoyo); }

void Frax_BtnVideo::FuncBtnStop() {
    isPlay = false;
    // The pulse loops without end, so it has to be killed before the tween back to full size, or
    // both would drive the scale.
    tween::kill(_Btn);
    tween::scale(_Btn, 1, 1);
}

// Touch input

void Frax_Touch::start() {
    // Keeps the object's own colour, of which Func_Zoom changes only the alpha.
    if (fadeObj) zoomObjColor = fadeObj->color;
}

void Frax_Touch::update() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    ray = camera->screenRay(Input::mousePosition());
    // A touch that began on a button starts no drag until the release below clears isBtnTouch.
    if (!isBtnTouch && Input::mouseDown(0)) {
        IsTouchState = true;
        if (const RayHit hit = Physics::raycast(ray, distanceOfRay)) {
            const String& tag = hit.node->tag();
            if (tag == "LightTatget") {
                logInfo(hit.node->name());
                clickOBJ_Light = hit.node;
                run(coDrag(hit.node->position().z, hit.node));
            } else if (tag == "Magnifier") {
                logInfo(hit.node->name());
                clickOBJ_Light = hit.node;
                run(coDrag(magnifierDepth, hit.node));
            }
            if (const Ref<safety_kit::InteractOBJ> tapped = hit.node->get<safety_kit::InteractOBJ>())
                tapped->Click_OBJ();
        }
    }
    if (Input::mouseUp(0)) {
        isBtnTouch = false;
        if (clickOBJ) touchTriger = false;
    }
    if (Input::touchCount() == 0) IsTouchState = false;
    touchList = Input::touches();
    // Two fingers zoom into the magnifier while it is shown.
    if (touchList.size() > 1) {
        touchTriger = false;
        if (zoomObj && zoomObj->activeInHierarchy()) Func_Zoom(zoomObj);
    }
}

Routine Frax_Touch::coDrag(float targetZ, Ref<Node> cube) {
    const Ref<Camera> camera = Camera::main();
    // The first pass projects the pointer at the object's own distance from the camera; later
    // passes use targetZ.
    float depth = camera->worldToScreen(cube->position()).z;
    while (Input::mouseHeld(0)) {
        const Vec2 pointer = Input::mousePosition();
        const Vec3 world = camera->screenToWorld(Vec3(pointer.x, pointer.y, depth));
        depth = targetZ;
        cube->setLocalPosition(Vec3(world.x, world.y, targetZ));
        co_await nextFrame();
    }
}

void Frax_Touch::Func_Zoom(Ref<Node> _obj) {
    if (touchList.size() < 2) return;
    const Touch zero = touchList[0], one = touchList[1];
    // The finger distance of the previous frame is rebuilt from each touch's delta. With a scale
    // of 2, a distance growing from 100 to 160 and a frame of 0.02 s, s becomes 2 + 60 * 0.02 =
    // 3.2. zoomClamp must be at least 1 for the clamp to be valid.
    const float prev = ((zero.position - zero.delta) - (one.position - one.delta)).length();
    const float cur = (zero.position - one.position).length();
    const float s = std::clamp(_obj->localScale().x - (prev - cur) * Time::delta(), 1.0f, zoomClamp);
    // Up to a scale of 5 the cover stays opaque; at 6 its alpha is 0.94.
    temp = s > 5 ? 1 - 0.01f * s : 1;
    zoomObjColor.a = temp;
    if (fadeObj) fadeObj->color = zoomObjColor;
    const Vec3 scale = _obj->localScale();
    // Moves only part of the way to s each frame; the cap of 1 keeps a long frame from
    // overshooting.
    _obj->setLocalScale(scale + (Vec3(s, s, 1) - scale) * std::min(1.0f, Time::delta() * zoomSpeed));
    // Tests the target scale and not the smoothed one, and is called again on each zooming frame
    // that stays at the limit.
    if (s >= zoomClamp) firstStepManager->Func_MonClearEvent();
    logInfo("스케일 : " + toText(s));
    logInfo(toText(_obj->localScale()));
}

Vec3 Frax_ZoomDragobj::pointerWorld() const {
    const Vec2 pointer = Input::mousePosition();
    return Camera::main()->screenToWorld(Vec3(pointer.x, pointer.y, mZCoord));
}

void Frax_ZoomDragobj::onMouseDown() {
    // The depth has to be stored first, because pointerWorld() uses it for the offset. The offset
    // then keeps the grabbed point under the pointer instead of making the object's centre jump
    // there.
    mZCoord = Camera::main()->worldToScreen(node().position()).z;
    mOffset = node().position() - pointerWorld();
}

void Frax_ZoomDragobj::onMouseDrag() { node().setPosition(pointerWorld() + mOffset); }

// Small components

void Frax_SpriteSwap::onEnable() {
    // An empty list would make coCycle index nothing and divide by zero in its remainder.
    if (!swapSprite.empty()) run(coCycle());
}

Routine Frax_SpriteSwap::coCycle() {
    for (int index = 0;; index = (index + 1) % swapSprite.size()) {
        targetImage->setSprite(swapSprite[index]);
        co_await seconds(1.5f);
    }
}

}  // namespace vq::app::m212001056

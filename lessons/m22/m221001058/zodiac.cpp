/*
 * Runs the zodiac lesson as a chain of guide cards, narration and changes of view, driven by
 * button presses. Frax_ContentsButton maps its index to a Frax_Zodiac method, which swaps cards by
 * list position, calls next() and starts routines that rearrange the scene once the screen has
 * faded. coStart has to run first, since it fetches the player that the other steps use. The steps
 * share the chosen month, the visited flags and the card positions, and Func_AllGuideDisable sets
 * the flags and positions back before a jump to another step.
 */
#include "lessons/m22/m221001058/zodiac.h"

#include "frameworks/program_kit/names.h"
#include "frameworks/program_kit/nodes.h"
#include "frameworks/program_kit/program_manager.h"
#include "frameworks/program_kit/scene_manager.h"
#include "frameworks/program_kit/sound_manager.h"

namespace vq::app::m221001058 {

using program_kit::Frax_ProgramManager;
using program_kit::Frax_SceneManager;
using program_kit::Frax_SoundManager;
using program_kit::hideAll;
using program_kit::SCENE_KIND;
using program_kit::showAt;

namespace {

Ref<Frax_SoundManager> sound() { return Frax_SoundManager::Instance(); }

/// Hides the present guide and shows the next one; false past the last, which stays hidden.
bool nextGuide(const List<Ref<Node>>& guides, int& index) {
    showAt(guides, index, false);
    // The index stays on the last guide, so a further call gives false again. With three guides,
    // calls from index 0 give true, true, false.
    if (index + 1 >= guides.size()) return false;
    showAt(guides, ++index);
    return true;
}

}  // namespace

// An empty list counts as all true.
bool Frax_Zodiac::Func_IsAllTrue(const List<bool>& flags) {
    return std::ranges::all_of(flags, [](bool flag) { return flag; });
}

void Frax_Zodiac::wake() {
    const bool viewer = Frax_ProgramManager::Instance()->isCardboard;
    earthPlayerPos->setLocalPosition(viewer ? Vec3(0, 0.75f, 6) : Vec3(0, 0.507f, 6));
}

// Takes the player off whatever it rides on. The world pose is read before the parent is dropped
// and written back after, so the view does not jump.
void Frax_Zodiac::detachPlayer() {
    const Vec3 position = player->node().position();
    const Quat rotation = player->node().rotation();
    player->node().setParent({});
    player->node().setPosition(position);
    player->node().setRotation(rotation);
}

// Views.

Routine Frax_Zodiac::Co_PlaySpace(bool isSpace, bool isReset) {
    // Callers go on while this waits, so what they do next happens before the rest of this
    // routine. The changes below are made once the fade time has passed, so that the pupil does
    // not see the scene jump.
    fadeOut();
    co_await realSeconds(player->fadeTime);
    compass->hide();
    quizSign->Func_DisableConstellation();
    sunTr->setLocalPosition(Vec3(0, 0, 0));
    // Months count from 1 and places from 0, so month 12 uses place 11. Func_SellectButtonValue
    // keeps the month within 1 to 12.
    const Ref<Node>& place = constellationPosArr[playerSellectDate - 1];
    if (isSpace) {
        showAt(stepUIArr, 2);
        // Slot 1 is overwritten and not put back here, so Co_ResetZodiac later places the player
        // at this same spot.
        playerPosArr[1] = playerPosArr[2];
        zodiacPlanet->setLocalPosition(Vec3(0, -1.56f, 0));
        earthRotation->node().setLocalEuler(Vec3(-90, 0, 0));
        player->Func_SetTransform(playerPosArr[1]);
        earthRotation->Func_PlayRotate();
        // Func_PlayRotate does nothing once the spin has been started, so the speed is set apart
        // from it: 5 seconds a turn in space, 30 in the Earth view.
        earthRotation->Func_SetRotateSpeed(5);
        earth->show();
        earth->setPosition(place->position());
        zodiac->show();
        constellation->hide();
        arrow->show();
        arrow->setPosition(place->position());
        arrow->setRotation(place->rotation());
        // The arrow takes the place's rotation first and is then turned half round about y, so it
        // points the opposite way.
        arrow->setLocalEuler(arrow->localEuler() + Vec3(0, 180, 0));
        if (orbit) orbit->show();
    } else {
        zodiacPlanet->setLocalPosition(Vec3(0, 0, 0));
        player->Func_SetTransform(place);
        sunTr->setLocalPosition(Vec3(0, -0.3f, 0));
        earth->hide();
        earth->setPosition(place->position());
        earthLine->hide();
        constellation->show();
        zodiac->hide();
        earthRotation->Func_SetRotateSpeed(30);
        arrow->hide();
        // The pupil stands on the orbit: its line would pass by the eyes and fill the view.
        if (orbit) orbit->hide();
    }
    if (isReset) {
        buttonPlayerPos->hide();
        Func_ChangeSettingMap(false, true);
        player->Func_GazeOff();
    } else {
        Func_ChangeAmbientColor();
        Func_ChangeSettingMap(false, false);
        // The light aims at the player's new position, so this has to come after
        // Func_SetTransform.
        sunLight->lookAt(player->node().position());
    }
    // Recentring comes after the player is placed and before the fade in, so the shift of the view
    // stays hidden.
    Stereo::recenter();
    fadeIn();
}

// isForest picks the sky even on a reset, while isReset turns both maps off whatever isForest
// says.
void Frax_Zodiac::Func_ChangeSettingMap(bool isForest, bool isReset) {
    if (const Ref<Environment> environment = Environment::current()) environment->sky = skyBox[isForest ? 0 : 1];
    map[0]->setActive(isForest && !isReset);
    map[1]->setActive(!isForest && !isReset);
}

void Frax_Zodiac::Func_ChangeAmbientColor(const List<Color>& colors) {
    const Ref<Environment> environment = Environment::current();
    if (!environment) return;
    if (colors.size() < 3) {
        environment->ambient = Color(1, 1, 1, 1);
        return;
    }
    // One ambient light stands for the three bands: their mean.
    const Vec4 mean = (colors[0].vector() + colors[1].vector() + colors[2].vector()) / 3.f;
    // Alpha is fixed at 1, and colours past the third are ignored. Reds of 0.2, 0.4 and 0.6 give a
    // red of 0.4.
    environment->ambient = Color(mean.x, mean.y, mean.z, 1);
}

void Frax_Zodiac::Func_CheckTime() {
    logInfo("밤");
    Func_ChangeAmbientColor(forestColor);
}

void Frax_Zodiac::Func_BackForest(Callback<> action) {
    logInfo("숲으로 이동");
    // The callback is moved into the routine because it is called only after the fade, when this
    // method has long returned.
    run(Co_BackForest(std::move(action)));
}

Routine Frax_Zodiac::Co_BackForest(Callback<> action) {
    fadeOut();
    co_await realSeconds(player->fadeTime);
    // The player may still be riding on a turning parent, which would carry it away from the
    // forest position set below.
    detachPlayer();
    quizSign->Func_StartQuestion(playerSellectDate);
    Func_ChangeSettingMap(true, false);
    player->Func_SetTransform(playerPosArr[0]);
    Stereo::recenter();
    Func_ChangeAmbientColor(forestColor);
    // The callback runs after the player is placed and before the fade in, so scene changes made
    // by it are not seen happening. It may be empty.
    if (action) action();
    fadeIn();
    showAt(guideGroundArr, 1);
    co_await realSeconds(5);
    showAt(guideGroundArr, 1, false);
}

// The month panel and the positions.

void Frax_Zodiac::Func_SetPanel() {
    Func_Init();
    run(Co_SetPanel());
}

Routine Frax_Zodiac::Co_SetPanel() {
    // Waits as long as Co_PlaySpace, which Func_Init has just started, so the month panel appears
    // with the new view and not over the old one.
    co_await realSeconds(player->fadeTime);
    showAt(panelArr, 0);
    showAt(guideMiddleSouthArr, 2, false);
    showAt(guideMiddleSouthArr, 3);
}

void Frax_Zodiac::Func_Init() {
    Func_InitSellect();
    run(Co_PlaySpace(true, true));
}

void Frax_Zodiac::Func_InitSellect() {
    run(Co_SetEarthPositionGuide(false));
    // Clears the labels only. The visited flags stay as they are; Func_ResetSellectUI is what
    // clears those.
    for (int index = 0; index < isSellect.size() && index < buttonSellectTextArr.size(); ++index) {
        buttonSellectTextArr[index]->setText("");
    }
}

Routine Frax_Zodiac::Co_SetEarthPositionGuide(bool isActive) {
    co_await realSeconds(player->fadeTime);
    guideEarthPosition->setActive(isActive);
}

void Frax_Zodiac::Func_SellectMonth() {
    showAt(guideZodiacArr, 2, false);
    showAt(guideMiddleSouthArr, 2, false);
    Func_SetPanel();
}

void Frax_Zodiac::Func_SellectButtonValue(int value) {
    // A number out of range leaves the former month in place. The check matters because the month
    // later indexes constellationPosArr.
    if (value < 1 || value > 12) return logError("Zodiac: no month {0}", value);
    playerSellectDate = value;
    buttonSellectTextArr[0]->setText(toText(value) + "월");
    showAt(panelArr, 0, false);
    buttonSellectMonth->show();
    buttonPlayerPos->show();
}

void Frax_Zodiac::Func_SetPanel(int num) {
    // With all places visited, panel num is not opened; the space view is set up again instead.
    if (Func_IsAllTrue(isSellect)) {
        logInfo("선택 버튼들 초기화 해야 함");
        return Func_Init();
    }
    hideAll(panelArr);
    showAt(panelArr, num);
}

// Takes the pupil to the ground (0), the Earth (1) or space (2). The buttons stay hidden while a
// first visit is narrated, and Func_PlayerPosEndNaration brings them back; a repeated visit skips
// the narration and calls it directly.
void Frax_Zodiac::Button_PlayerPosition(int num) {
    if (num < 0 || num > 2) return;
    buttonPlayerPos->hide();
    buttonSellectMonth->hide();
    if (isSellect[num]) {
        Func_PlayerPosEndNaration();
    } else {
        static const char* const notes[] = {"지표면으로 가기 나레이션", "지구로 가기 나레이션", "우주로 가기 나레이션"};
        logInfo(notes[num]);
        naration->Func_PlayPlayerPosition(num, {this, [this] { Func_PlayerPosEndNaration(); }});
    }
    if (num == 0) {
        run(Co_SetEarthPositionGuide(false));
        Func_BackForest();
    } else if (num == 1) {
        run(Co_PlaySpace(false, false));
        run(Co_SetEarthPositionGuide(true));
    } else {
        run(Co_SetEarthPositionGuide(false));
        run(Co_PlaySpace(true, false));
    }
    // Set last, so the test above sees earlier visits only. A narration callback that comes after
    // this line counts the present visit too, which is how the last new place leads to the ending.
    isSellect[num] = true;
}

void Frax_Zodiac::Func_PlayerPosEndNaration() {
    // Until each place has been visited the pupil gets the buttons back to choose another; after
    // that they stay hidden and the ending begins.
    if (!Func_IsAllTrue(isSellect)) {
        buttonPlayerPos->show();
        buttonSellectMonth->show();
        return;
    }
    logInfo("모두 누름");
    showAt(guideGroundArr, 1, false);
    showAt(guideMiddleSouthArr, 3, false);
    showAt(guideEndArr, 0);
    naration->Func_PlayOutro();
}

void Frax_Zodiac::Func_SetButtonValue() {
    if (Func_IsAllTrue(isSellect)) {
        buttonSetSellect->hide();
        buttonPlayerPos->show();
        return;
    }
    run(Co_SetWarningPopup());
}

Routine Frax_Zodiac::Co_SetWarningPopup() {
    popup_Warning->show();
    co_await realSeconds(2);
    popup_Warning->hide();
}

void Frax_Zodiac::Func_ResetSellectUI() {
    for (int position = 0; position < 3; ++position) {
        isSellect[position] = false;
        // The sprites put back here start at 3, so position 0 takes sprite 3 and position 2 takes
        // sprite 5. A button without such a sprite keeps its picture, but its flag is still
        // cleared.
        if (position < playerPosButtonArr.size() && position + 3 < playerPosButtonSpriteArr.size()) {
            playerPosButtonArr[position]->setSprite(playerPosButtonSpriteArr[position + 3]);
        }
    }
}

void Frax_Zodiac::Func_NextOutroGuide() {
    showAt(guideEndArr, guideOutroIndex, false);
    // On the last card the index stays put and no further narration is started.
    if (guideOutroIndex + 1 >= guideEndArr.size()) return;
    showAt(guideEndArr, ++guideOutroIndex);
    naration->Func_PlayOutro();
}

void Frax_Zodiac::Func_GoPlay() {
    Func_ResetSellectUI();
    // The open card is found through guideOutroIndex, so it has to be hidden before the index goes
    // back to 0.
    showAt(guideEndArr, guideOutroIndex, false);
    guideOutroIndex = 0;
    Func_SetPanel();
}

void Frax_Zodiac::Func_StepChange(int num) {
    // Both jumps rely on the card positions being 0 and the visited flags false, so the clearing
    // comes first. A number other than 0 or 1 does just this clearing.
    Func_AllGuideDisable();
    if (num == 1) {
        Func_SetPanel();
        naration->Func_SetNarationNum(10);
        next();
    } else if (num == 0) {
        run(Co_ResetZodiac());
    }
}

void Frax_Zodiac::Func_AllGuideDisable() {
    sound()->VoiceStop(false);
    // The positions go back together with the cards hidden below. A stale index would make the
    // next step hide the wrong card and skip ahead.
    guideIndex = guideAnswerIndex = guideAnswerTextIndex = guideMiddleSouthIndex = guideOutroIndex = 0;
    Func_ResetSellectUI();
    compass->hide();
    ecliptic->hide();
    guideEarthPosition->hide();
    earthCollider->setEnabled(false);
    guideZodiacIndex = {false, false};
    hideAll(guideArr);
    hideAll(guideZodiacArr);
    hideAll(guideMovementArr);
    hideAll(guideAnswerTextArr);
    // The first text is shown again after the whole list was hidden, so it is ready when the
    // answer part is reached.
    showAt(guideAnswerTextArr, 0);
    hideAll(guideMiddleSouthArr);
    hideAll(guideEndArr);
}

Routine Frax_Zodiac::Co_ResetZodiac() {
    fadeOut();
    co_await realSeconds(player->fadeTime);
    Func_ChangeSettingMap(false, false);
    detachPlayer();
    player->Func_SetTransform(playerPosArr[1]);
    zodiacPlanet->setLocalPosition(Vec3(0, 0, 0));
    // Besides the angle this clears the started flag; without it Func_PlayRevolution below would
    // return at once and a stopped Earth would stay still.
    earthRotation->Func_ResetRevolution();
    earth->show();
    earth->setPosition(constellationPosArr[0]->position());
    earthRotation->Func_PlayRevolution();
    zodiac->hide();
    constellation->hide();
    quizSign->Func_DisableConstellation();
    arrow->hide();
    showAt(panelArr, 0, false);
    showAt(guideArr, 0);
    naration->Func_SetNarationNum(0);
    next();
    buttonSellectMonth->hide();
    buttonPlayerPos->hide();
    fadeIn();
}

void Frax_Zodiac::Func_DisableUI() {
    hideAll(panelArr);
    hideAll(guideArr);
    hideAll(guideEarthArr);
    sound()->VoiceStop(true);
    player->Func_GazeOff();
}

void Frax_Zodiac::Func_Restart() {
    if (Frax_ProgramManager::Instance()->isCardboard) run(Co_ResetCardboard());
    Frax_SceneManager::Instance()->Func_SceneLoading(SCENE_KIND::Intro);
}

// Func_Restart is a plain method and cannot co_await, so the stereo switch has a routine of its
// own.
Routine Frax_Zodiac::Co_ResetCardboard() { co_await program_kit::switchStereo(false); }

// The guided sequence.

Routine Frax_Zodiac::coStart() {
    player = Frax_PlayerController::Instance();
    fadeIn();
    logInfo("공전하기");
    earthRotation->Func_PlayRevolution();
    co_await realSeconds(player->fadeTime + 3);
    for (int index = 0; index < guideAlertArr.size(); ++index) {
        const Ref<Graphic> graphic = guideAlertArr[index]->get<Graphic>();
        if (!graphic) continue;
        Tween fading = tween::fade(graphic, 0, 0.5f);
        // The fades start together and last 0.5 seconds each, so only the last card carries the
        // step that opens the lesson. That card needs a Graphic: without one it is skipped above
        // and the lesson does not go on from here.
        if (index + 1 == guideAlertArr.size()) {
            fading.onComplete({this, [this] {
                                   // A faded card still catches the gaze in front of every later panel.
                                   if (const Ref<Node> alert = guideAlertArr.last()->parent()) alert->hide();
                                   sound()->BGMLoop("Space");
                                   showAt(guideArr, 0);
                                   sunRotate->Func_RotatePlanet();
                                   showAt(stepUIArr, 2);
                                   next();
                               }});
        }
    }
}

void Frax_Zodiac::Button_NextGuide() {
    next();
    logInfo("guideIndex" + toText(guideIndex));
    showAt(guideArr, guideIndex, false);
    showAt(guideArr, ++guideIndex);
}

void Frax_Zodiac::Func_StartTutorial() {
    Func_NextTutorialGlow();
    Button_NextGuide();
}

void Frax_Zodiac::Func_NextTutorialGlow() {
    // A negative glowNum means that no button glows yet. Past the last button the old glow is
    // still turned off, and glowNum stays.
    if (glowNum >= 0) Func_MenuButtonEffectOFF(glowNum);
    if (glowNum + 1 >= glowList.size()) return;
    Func_MenuButtonEffect(++glowNum);
}

void Frax_Zodiac::Func_MenuButtonEffect(int num) {
    logInfo("Glow Effect : " + toText(num));
    tween::scale(glowList[num], 1.3f, 1);
}

void Frax_Zodiac::Func_MenuButtonEffectOFF(int num) {
    logInfo("Glow EffectOFF");
    // The growing may still be under way, and it would work against the shrinking if it were not
    // ended first.
    tween::kill(glowList[num]);
    tween::scale(glowList[num], 1, 1);
}

void Frax_Zodiac::Func_NextTutorialGuide() {
    showAt(guideArr, guideIndex, false);
    // After the last card the contents begin, and next() is left out because the move to the Earth
    // calls it on arrival.
    if (guideIndex + 1 >= guideArr.size()) return Func_StartContents();
    next();
    showAt(guideArr, ++guideIndex);
}

void Frax_Zodiac::Func_StartContents() {
    showAt(guideArr, guideIndex, false);
    showAt(stepUIArr, 2, false);
    Func_PlayerMoveEarthDynamic();
}

void Frax_Zodiac::Func_StartRevolution() {
    logInfo("공전 시작");
    // Records that this button was pressed. Func_CheckClickEarthRotate moves on only when the
    // flags of both the revolution and the rotation are set, in whichever order they came.
    guideEarthIndex[0] = true;
    earthRotation->Func_PlayRevolution();
    naration->Func_PlayRotateEarth(0);
    buttonEffect[0]->Func_PlayEffect_Sequential_Disable();
    run(Co_AfterEffect(0, 0));
}

void Frax_Zodiac::Func_StartRotation() {
    logInfo("자전 시작");
    guideEarthIndex[1] = true;
    earthRotation->Func_PlayRotate();
    naration->Func_PlayRotateEarth(1);
    buttonEffect[0]->Func_PlayEffect_Sequential_Disable();
    run(Co_AfterEffect(0, 1));
}

// Shows the card that belongs to a pressed button. Kind 0 takes value as the Earth card's index
// after 0.5 seconds. For other kinds value 1 shows zodiac card 1 just as soon, while value 0 waits
// 2.5 seconds in all and then starts its narration along with card 0.
Routine Frax_Zodiac::Co_AfterEffect(int kind, int value) {
    co_await realSeconds(0.5f);
    if (kind == 0) co_return showAt(guideEarthArr, value);
    if (value == 1) co_return showAt(guideZodiacArr, 1);
    co_await realSeconds(2);
    naration->Func_PlayZodiac(0);
    showAt(guideZodiacArr, 0);
}

void Frax_Zodiac::Func_CheckClickEarthRotate() {
    if (Func_IsAllTrue(guideEarthIndex)) {
        hideAll(guideEarthArr);
        return Func_PlayerMoveEarthDynamic();
    }
    // Something is still unpressed, so the cards make way and the buttons are enabled for another
    // choice.
    for (int index = 0; index < buttonEarthRotation.size(); ++index) showAt(guideEarthArr, index, false);
    buttonEffect[0]->Func_PlayEffect_Sequential_Enable();
}

void Frax_Zodiac::Func_PlayerMoveEarthDynamic() {
    tween::rotateLocalTo(earthRotation->node(), Quat::identity, 1);
    // Set down on the Earth the pupil stands on the orbit, as when riding with it.
    if (orbit) orbit->hide();
    // The world pose is kept across the change of parent, so the glide starts from where the pupil
    // stands now. Only then are the local rotation and the position led to those of
    // earthPlayerPos.
    const Vec3 position = player->node().position();
    const Quat rotation = player->node().rotation();
    player->node().setParent(earthPlayerPos);
    player->node().setPosition(position);
    player->node().setRotation(rotation);
    tween::rotateLocalTo(player->node(), Quat::identity, 1);
    player->Func_MovePosDynamic(earthPlayerPos, {this, [this] {
                                                     showAt(guideMovementArr, 0);
                                                     next();
                                                 }});
}

void Frax_Zodiac::Func_ShowGuideZodiac() {
    showAt(guideMovementArr, 0, false);
    buttonEffect[1]->Func_PlayEffect_Sequential_Enable();
}

void Frax_Zodiac::Func_StartEcliptic() {
    logInfo("황도");
    guideZodiacIndex[0] = true;
    eclipticTrail->show();
    buttonEffect[1]->Func_PlayEffect_Sequential_Disable();
    run(Co_AfterEffect(1, 0));
}

void Frax_Zodiac::Func_StartZodiac() {
    logInfo("황도 12궁");
    constellation->show();
    guideZodiacIndex[1] = true;
    naration->Func_PlayZodiac(1);
    buttonEffect[1]->Func_PlayEffect_Sequential_Disable();
    run(Co_AfterEffect(1, 1));
}

void Frax_Zodiac::Func_CheckClickZodiac() {
    if (!Func_IsAllTrue(guideZodiacIndex)) {
        for (int index = 0; index < buttonZodiac.size(); ++index) showAt(guideZodiacArr, index, false);
        buttonEffect[1]->Func_PlayEffect_Sequential_Enable();
        return;
    }
    hideAll(guideZodiacArr);
    // The player is still a child of earthPlayerPos, so it has to come off before Co_PlaySpace
    // places it in space.
    detachPlayer();
    run(Co_PlaySpace(true, false));
    ecliptic->show();
    eclipticTrail->hide();
    earthRotation->Func_PlayRotate();
    // The Earth takes clicks only once next() calls back, together with the card that goes with
    // it. Func_ClickEarth switches the collider off again after the click.
    next({this, [this] {
              logInfo("지구 클릭 가능");
              showAt(guideZodiacArr, 2);
              earthCollider->setEnabled(true);
          }});
}

void Frax_Zodiac::Func_ClickEarth() {
    Func_SellectMonth();
    earthCollider->setEnabled(false);
}

void Frax_Zodiac::Func_GoToEarth() {
    showAt(guideGroundArr, 0, false);
    // The ride leads into the question: the places and their hint wait until the month is chosen again, and the
    // Earth view's guide, chosen among the places, goes with them.
    buttonPlayerPos->hide();
    buttonSellectMonth->hide();
    showAt(guideMiddleSouthArr, 3, false);
    guideEarthPosition->hide();
    next();
    ecliptic->hide();
    run(Co_PlaySpace(false, false));
    run(Co_PlayerRevolution());
    zodiac->hide();
    constellation->show();
    run(Co_GoToEarth());
}

Routine Frax_Zodiac::Co_PlayerRevolution() {
    // The extra 0.1 seconds lets Co_PlaySpace place the player first. Attached earlier, the player
    // would join the turning parent from its old position.
    co_await realSeconds(player->fadeTime + 0.1f);
    const Vec3 position = player->node().position();
    const Quat rotation = player->node().rotation();
    player->node().setParent(playerRev_Parent->node());
    player->node().setPosition(position);
    player->node().setRotation(rotation);
    playerRev_Parent->Func_RotatePlanet();
}

Routine Frax_Zodiac::Co_GoToEarth() {
    co_await realSeconds(player->fadeTime);
    earth->hide();
    showAt(guideMovementArr, 0);
}

void Frax_Zodiac::Func_PlayExplanationMovementSun() {
    logInfo("태양의 연주운동 우주이동");
    detachPlayer();
    showAt(guideMovementArr, 0, false);
    next();
    run(Co_PlaySpace(true, false));
    // Stopping leaves the started flags set, so once the spin has been started, the
    // Func_PlayRotate call in Co_PlaySpace does not set it going again after the fade.
    earthRotation->Func_StopRevolution();
    earthRotation->Func_StopRotate();
    run(Co_PlayExplanationMovementSun());
}

Routine Frax_Zodiac::Co_PlayExplanationMovementSun() {
    co_await realSeconds(player->fadeTime);
    logInfo("라인 그리기");
    showAt(guideMovementArr, 1);
    zodiac->show();
    constellation->hide();
}

void Frax_Zodiac::Func_EnableChoiceConstellation() {
    showAt(guideMovementArr, 1, false);
    showAt(guideMovementArr, 2);
    logInfo("나레이션이 끝난 후 별자리 선택 가능하게 설정");
    // The constellations can be picked only when next() calls back, not while the card is merely
    // showing.
    next({this, [this] { constellationCollider->show(); }});
}

void Frax_Zodiac::Func_SellectConstellation(int num) {
    // A wrong choice returns before anything is hidden, so the pupil can try again. A right one
    // hides the colliders, which keeps a second answer from coming in.
    if (num != answerFor(playerSellectDate)) {
        logInfo("오답");
        return naration->Func_WrongQuestion();
    }
    logInfo("정답");
    showAt(guideMovementArr, 2, false);
    constellationCollider->hide();
    showAt(guideAnswerArr, 0);
    run(Co_ShowVideoNaration());
    next();
}

// Moves the answer texts on by time instead of by button: the first stays 4.3 seconds, the second
// 6.5, so the next guide comes after 10.8 seconds.
Routine Frax_Zodiac::Co_ShowVideoNaration() {
    showAt(guideAnswerTextArr, 0);
    next();
    co_await realSeconds(4.3f);
    next();
    showAt(guideAnswerTextArr, 0, false);
    showAt(guideAnswerTextArr, 1);
    co_await realSeconds(6.5f);
    showAt(guideAnswerTextArr, 1, false);
    showAt(guideMiddleSouthArr, 1, false);
    showAt(guideMiddleSouthArr, 2);
    next();
}

void Frax_Zodiac::Func_NextAnswerGuide() {
    if (!nextGuide(guideAnswerArr, guideAnswerIndex)) Func_SetPanel();
    next();
}

void Frax_Zodiac::Func_NextAnswerText() {
    if (!nextGuide(guideAnswerTextArr, guideAnswerTextIndex)) {
        // Past the last text the first is shown again, and the guide moves on to the middle-south
        // card with the compass beside it.
        showAt(guideAnswerTextArr, 0);
        showAt(guideMiddleSouthArr, 1, false);
        showAt(guideMiddleSouthArr, 2);
        compass->show();
    }
    next();
}

void Frax_Zodiac::Func_NextMiddleSouthGuide() {
    if (!nextGuide(guideMiddleSouthArr, guideMiddleSouthIndex)) Func_SetPanel();
    next();
}

// Buttons.

void Frax_ContentsButton::Func_GazeInteraction() {
    // Some buttons share one index and differ only by the number in their node's name. A name
    // without a number is logged and the press does nothing.
    const auto number = [this]() -> std::optional<int> {
        const std::optional<int> found = program_kit::numberInName(node().name());
        if (!found) logError("Zodiac button {0} carries no number", node().name());
        return found;
    };
    // The numbers are set on the buttons in the scene, so changing a case breaks the buttons that
    // carry it. An index without a case, such as 6, is ignored.
    switch (index) {
        case -3: return zodiac->Func_DisableUI();
        case -2:
            if (const auto month = number()) zodiac->Func_SellectButtonValue(*month);
            return;
        case 0: return zodiac->Button_NextGuide();
        case 1: return zodiac->Func_StartTutorial();
        case 2: return zodiac->Func_NextTutorialGuide();
        case 3: return zodiac->Func_SetPanel();
        case 4: logInfo("지구 클릭"); return zodiac->Func_ClickEarth();
        case 5: return zodiac->Func_GoToEarth();
        case 7: return zodiac->Func_SetButtonValue();
        case 8:
        case 9:
        // Index 8 becomes place 0, the ground; 9 becomes 1, the Earth; 10 becomes 2, space.
        case 10: return zodiac->Button_PlayerPosition(index - 8);
        case 11: return zodiac->Func_StartRevolution();
        case 12: return zodiac->Func_StartRotation();
        case 13: return zodiac->Func_CheckClickEarthRotate();
        case 14: return zodiac->Func_StartEcliptic();
        case 15: return zodiac->Func_StartZodiac();
        case 16: return zodiac->Func_CheckClickZodiac();
        case 17: return zodiac->Func_ShowGuideZodiac();
        case 18: return zodiac->Func_EnableChoiceConstellation();
        case 19:
            if (const auto sign = number()) zodiac->Func_SellectConstellation(*sign);
            return;
        case 20: return zodiac->Func_NextAnswerGuide();
        case 21: return zodiac->Func_NextOutroGuide();
        case 22: return zodiac->Func_NextMiddleSouthGuide();
        case 23: return zodiac->Func_SellectMonth();
        case 24: return zodiac->Func_NextAnswerText();
        case 25:
            if (const auto step = number()) zodiac->Func_StepChange(*step);
            return;
        case 97: return zodiac->Func_GoPlay();
        case 98: return zodiac->Func_Restart();
        case 99: return Frax_ProgramManager::Func_Button_Quit();
        default: return;
    }
}

// Small helpers.

void Frax_StayTime::onEnable() {
    if (nextButton) nextButton->hide();
    if (subTitle) subTitle->hide();
    if (compass) compass->hide();
    // Enabling again before the time is up would otherwise leave two waits running, and the older
    // one would show the button too early.
    coStayTime.stop();
    coStayTime = run(coWait());
}

Routine Frax_StayTime::coWait() {
    co_await seconds(time);
    if (nextButton) nextButton->show();
    if (subTitle) subTitle->show();
    if (naration) naration->Func_PlayNaration();
}

void Frax_LookPlayer::onEnable() {
    if (isAlwaysLookPlayer) coAlwaysLookPlayer = run(coLook());
}

Routine Frax_LookPlayer::coLook() {
    while (isAlwaysLookPlayer) {
        // Turns before it waits, so the node faces the player from the start. Clearing
        // isAlwaysLookPlayer ends the loop at its next pass.
        if (player) node().lookAt(player->position());
        co_await nextPhysicsStep();
    }
}

void Frax_Compas::start() {
    if (const Ref<Camera> camera = Camera::main()) player = camera->node();
}

void Frax_Compas::update() {
    // Without a main camera at start there is no heading to follow, and the compass keeps its
    // pose.
    if (!player) return;
    const float heading = player->localEuler().y;
    // The heading goes into z because the dial is tipped by -90 about x. A heading of 90 gives
    // 270, or 90 when reversed.
    node().setLocalEuler(Vec3(-90, 0, (isReverse ? -heading : heading) + 180));
}

}  // namespace vq::app::m221001058

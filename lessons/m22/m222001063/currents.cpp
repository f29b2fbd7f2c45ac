/*
 * Runs a lesson on sea currents: a menu fades out into other scenes, a duck rides along waypoints
 * for the current that is chosen, and a timed delivery game follows. A ride ends in
 * Func_GazeInteraction, which puts the duck back and lets Frax_MarineCurrents either offer the
 * follow buttons again or, when all have been chosen, start the game. In the game,
 * Frax_RandomQuest stores the wanted item and destination in Frax_MarineCurrents, the carrier
 * stores the destination it reached, and coCompleteDelivery compares them. Long work is done by
 * coroutines and tweens with callbacks, so resets kill the running motion before they restore a
 * pose. The start poses those resets rely on are recorded in wake() and start().
 */
#include "lessons/m22/m222001063/currents.h"

#include "engine/render/effects/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "frameworks/program_kit/program_manager.h"
#include "frameworks/program_kit/scene_manager.h"
#include "lessons/m22/m222001063/tidal_flat.h"

namespace vq::app::m222001063 {

using program_kit::FADEKIND;
using program_kit::Frax_PlayerController;
using program_kit::Frax_ProgramManager;
using program_kit::Frax_SceneManager;
using program_kit::Frax_SoundManager;
using program_kit::SCENE_KIND;

namespace {

float fadeTime() { return Frax_PlayerController::Instance()->fadeTime; }
void fade(FADEKIND kind) { Frax_PlayerController::Instance()->Func_Fade(kind); }

// A negative count means no limit, while 0 gives an empty list. Null nodes are skipped and don't
// use up the count: with count 2, the nodes A, null, B, C give the positions of A and B.
List<Vec3> positionsOf(const List<Ref<Node>>& nodes, int count = -1) {
    List<Vec3> points;
    for (const Ref<Node>& each : nodes) {
        if (count >= 0 && points.size() >= count) break;
        if (each) points.add(each->position());
    }
    return points;
}

// Takes a snapshot of the direct children, which callbacks can keep by value. A null parent gives
// an empty list, so callers can pass an unassigned node.
List<Ref<Node>> childrenOf(const Ref<Node>& parent) {
    List<Ref<Node>> found;
    if (!parent) return found;
    for (int index = 0; index < parent->childCount(); ++index) found.add(parent->child(index));
    return found;
}

void setShown(const List<Ref<Node>>& nodes, bool shown) {
    for (const Ref<Node>& each : nodes) {
        if (each) each->setActive(shown);
    }
}

// Switches the renderer alone, so the node stays active and its children and other components go
// on working. setShown switches whole nodes instead.
void setLit(const Ref<Node>& node, bool lit) {
    if (!node) return;
    if (const Ref<MeshRenderer> renderer = node->get<MeshRenderer>()) renderer->setEnabled(lit);
}

// Sums the straight distances from the start through the points in order. From (0,0,0) through
// (3,0,0) and (3,4,0) it gives 3 + 4 = 7. The rides follow a smooth curve, so for them this is an
// approximation.
float pathLength(Vec3 from, const List<Vec3>& points) {
    float length = 0;
    for (const Vec3& point : points) {
        length += (point - from).length();
        from = point;
    }
    return length;
}

}  // namespace

// The content menu.

void Frax_SellectContents::wake() {
    if (fadeOBJ) fadeOBJ->show();
}

void Frax_SellectContents::start() { fade(FADEKIND::In); }

void Frax_SellectContents::Button_MarineCurrents() {
    Frax_SoundManager::Instance()->EffectPlayOneShot("ButtonClick");
    Frax_SoundManager::Instance()->EffectPlayOneShot("ButtonClick");
    run(coChange("m222001063_MarineCurrents", "우리나라 주변의 해류", false));
}

void Frax_SellectContents::Button_Tide() {
    Frax_SoundManager::Instance()->EffectPlayOneShot("ButtonClick");
    run(coChange("m222001063_Tide", "조석현상 관찰", true));
}

void Frax_SellectContents::Button_TidalFlat() {
    Frax_SoundManager::Instance()->EffectPlayOneShot("ButtonClick");
    run(coChange(Frax_PhaseManager::restartScene, "갯벌 체험", true));
}

// The strings are taken by value because the coroutine outlives the button call that started it,
// and references to temporaries would dangle after the first wait. The wait is as long as the
// fade, so the scene changes once the fade has had its time, and a voice that is to stop is cut
// then rather than at the click.
Routine Frax_SellectContents::coChange(String scene, String line, bool stopsVoice) {
    logInfo(line);
    fade(FADEKIND::Out);
    co_await realSeconds(fadeTime());
    if (stopsVoice) Frax_SoundManager::Instance()->VoiceStop();
    Frax_SceneManager::Instance()->Func_SceneChange(scene);
}

void Frax_SellectContents::Button_GuideTide() {
    Frax_SoundManager::Instance()->EffectPlayOneShot("ButtonClick");
    if (btnArr) btnArr->hide();
    if (!guide_Tide.empty() && guide_Tide[0]) guide_Tide[0]->show();
    // The callback starts the second narration and swaps the first guide for the second. That
    // inner call passes no callback, so the chain ends there.
    naration->Func_GuideTide({this, [this] {
                                  naration->Func_GuideTide();
                                  if (!guide_Tide.empty() && guide_Tide[0]) guide_Tide[0]->hide();
                                  if (guide_Tide.size() > 1 && guide_Tide[1]) guide_Tide[1]->show();
                              }});
}

void Frax_SellectContents::Button_Quit() {
    Frax_SoundManager::Instance()->EffectPlayOneShot("ButtonClick");
    Frax_SoundManager::Instance()->EffectPlayOneShot("ButtonClick");
    run(coQuit());
}

Routine Frax_SellectContents::coQuit() {
    fade(FADEKIND::Out);
    co_await realSeconds(fadeTime());
    Frax_ProgramManager::Func_Button_Quit();
}

// The currents.

void Frax_MarineCurrents::click() { Frax_SoundManager::Instance()->EffectPlayOneShot("ButtonClick"); }

void Frax_MarineCurrents::wake() {
    if (fadeOBJ) fadeOBJ->show();
    if (coldCurrent) {
        firstPosCold = coldCurrent->position();
        firstRotCold = coldCurrent->euler();
    }
    // Both lists get one entry per follow button, even for a null one, so that an index into
    // button_Follow is valid in them too. Func_SetMoveButton and Func_ResetFollowButton depend on
    // this.
    firstPosFollowBtn.clear();
    isClickArr.clear();
    for (const Ref<Node>& button : button_Follow) {
        firstPosFollowBtn.add(button ? button->position() : Vec3());
        isClickArr.add(false);
    }
}

void Frax_MarineCurrents::start() { run(coOpening()); }

Routine Frax_MarineCurrents::coOpening() {
    fade(FADEKIND::In);
    Frax_SoundManager::Instance()->BGMLoop("Modify_BGM");
    co_await realSeconds(fadeTime() / 2);
    // Two narrations are chained through their callbacks, and the follow buttons are offered from
    // the callback of the second.
    naration->Func_PlayNaration(
        {this, [this] { naration->Func_PlayNaration({this, [this] { Func_StartFollow(); }}); }});
}

void Frax_MarineCurrents::Func_StartFollow() {
    setShown(button_Follow, true);
    if (followPanel) followPanel->show();
    if (rubberDuck) rubberDuck->node().show();
}

// The index is shared by button_Follow, isClickArr and the duck's path arrays: 0 is the Yellow
// Sea, 1 the East Korea current, and anything else rides the Kuroshio.
void Frax_MarineCurrents::follow(int index) {
    click();
    switch (index) {
        case 0: rubberDuck->Func_PathYellowSea(); break;
        case 1: rubberDuck->Func_PathEastKoreaCurrent(); break;
        default: rubberDuck->Func_PathKuroshio(); break;
    }
    Func_SetMoveButton(index);
    switch (index) {
        case 0: naration->Func_FollowYellowSea({}, true); break;
        case 1: naration->Func_FollowKorea({}, true); break;
        default: naration->Func_FollowKuroshio({}, true); break;
    }
}

void Frax_MarineCurrents::Button_FollowYellowSea() {
    logInfo("황해 난류 따라가기");
    follow(0);
}
void Frax_MarineCurrents::Button_FollowEastKoreaCurrent() {
    logInfo("동한 난류 따라가기");
    follow(1);
}
void Frax_MarineCurrents::Button_FollowKuroshio() {
    logInfo("쿠로시오 난류 따라가기");
    follow(2);
}

namespace {

/// A follow button that can be chosen, or one that flies off and takes no touch or gaze meanwhile.
void setChoosable(const Ref<Node>& button, bool choosable) {
    if (const Ref<Collider> collider = button->get<Collider>()) collider->setEnabled(choosable);
    if (const Ref<Button> press = button->get<Button>()) press->setInteractable(choosable);
}

}  // namespace

void Frax_MarineCurrents::Func_SetMoveButton(int _num) {
    if (_num < 0 || _num >= isClickArr.size() || !button_Follow[_num]) {
        return logError("No follow button {0}", _num);
    }
    // A current counts as visited when it is chosen, not when its ride ends. Func_ResetFollowBtn
    // reads these flags at the end of the ride.
    isClickArr[_num] = true;
    // The others stand aside; the chosen one flies to the middle, grows and goes while the duck rides.
    for (int index = 0; index < button_Follow.size(); ++index) {
        if (index != _num && button_Follow[index]) button_Follow[index]->hide();
    }
    Node& chosen = *button_Follow[_num];
    // Without this the button could be pressed again during its flight and start a second ride.
    // Func_ResetFollowButton makes it choosable again.
    setChoosable(button_Follow[_num], false);
    tween::kill(chosen);
    tween::moveX(chosen, 0, 1);
    // The move and the growth both last one second, so the completion of this one serves for both.
    tween::scale(chosen, 1.2f, 1).onComplete({this, [this] { Func_ResetFollowButton(); }});
}

// Puts the buttons back in their wake() pose but leaves them hidden; showing them again is up to
// the caller. It runs when the chosen button has flown off, at the end of a ride and during a
// reset, so it has to work with a flight still under way or long finished.
void Frax_MarineCurrents::Func_ResetFollowButton() {
    for (int index = 0; index < button_Follow.size(); ++index) {
        const Ref<Node>& button = button_Follow[index];
        if (!button) continue;
        // A ride that ends before the chosen button has flown off takes its flight away.
        tween::kill(*button);
        button->hide();
        setChoosable(button, true);
        button->setLocalScale(Vec3(1, 1, 1));
        button->setPosition(firstPosFollowBtn[index]);
    }
    // With no button to choose, the panel goes too rather than stand empty while the duck rides.
    if (followPanel) followPanel->hide();
}

// Decides what follows a ride. With flags true, false, true the buttons and the panel come back,
// including those of currents already ridden; with all three true the duck is hidden and the game
// starts. An empty list counts as not finished.
void Frax_MarineCurrents::Func_ResetFollowBtn() {
    Func_ResetFollowButton();
    bool all = !isClickArr.empty();
    for (const bool clicked : isClickArr) all = all && clicked;
    if (!all) {
        setShown(button_Follow, true);
        if (followPanel) followPanel->show();
        return;
    }
    logInfo("튜토리얼 시작");
    Frax_SoundManager::Instance()->VoiceStop();
    if (rubberDuck) rubberDuck->node().hide();
    Button_StartQuest();
}

// Reached at the end of all three rides through Func_GazeInteraction, also when no cold current
// ran; endColdStage() then returns at once.
void Frax_MarineCurrents::Func_ClickDuck() {
    if (coldCurrent) {
        tween::kill(*coldCurrent);
        coldCurrent->hide();
    }
    endColdStage();
}

void Frax_MarineCurrents::endColdStage() {
    // A ride ends once: the narration of a stage that has ended stops here.
    if (coldStage_ == 0) return;
    // Zero means that no stage is running, while coldRun_ just counts up so that numbers aren't
    // reused. The first stage is 1; ending it moves the counter to 2, and the next stage is 3, so
    // callbacks still holding 1 find themselves out of date.
    coldStage_ = 0;
    ++coldRun_;
    setShown(childrenOf(coldModel), false);
}

// Second half of the East Korea ride, called when the duck has finished the warm part. Two things
// run side by side: a chain of three narrations, whose last callback ends the ride, and the cold
// current's own path, whose end starts the glow.
void Frax_MarineCurrents::Func_StartColdCurrent() {
    const int stage = ++coldRun_;
    coldStage_ = stage;
    if (coldCurrent) {
        coldCurrent->setPosition(firstPosCold);
        coldCurrent->setEuler(firstRotCold);
        coldCurrent->show();
    }
    // Cleared after the current has been moved back, so that the line drawn on an earlier run
    // doesn't remain.
    if (coldTrail) coldTrail->clear();
    const List<Ref<Node>> markers = childrenOf(coldModel);
    const List<Vec3> points = positionsOf(markers);
    // Holds the number of this stage by value. Callbacks may arrive after the stage was ended or
    // replaced, and they must then leave the duck alone.
    const auto alive = [this, stage] { return coldStage_ == stage; };
    naration->Func_FollowKorea({this, [this, alive] {
                                    if (!alive()) return;
                                    rubberDuck->Func_MoveLandscaping();
                                    naration->Func_FollowKorea({this, [this, alive] {
                                                                    if (!alive()) return;
                                                                    naration->Func_FollowKorea(
                                                                        {this, [this, alive] {
                                                                             if (!alive()) return;
                                                                             logInfo("한류 초기화");
                                                                             setShown(childrenOf(coldModel), false);
                                                                             rubberDuck->Func_DiableArrow(1);
                                                                             // Leads through the duck's reset to Func_ClickDuck,
                                                                             // which ends this stage, so callbacks that come
                                                                             // later fail the alive() test.
                                                                             rubberDuck->Func_GazeInteraction();
                                                                         }});
                                                                }});
                                }});
    // Tested after the narrations were started, so without a cold current or waypoints the stage
    // still reaches its end through the voice chain.
    if (!coldCurrent || points.empty()) return;
    tween::path(*coldCurrent, points, coldTime, PathShape::Smooth,
                PathRide{.faceAlong = true,
                         .reached =
                             [markers](int x) {
                                 // Marker x is also waypoint x, so the marks appear one by one as
                                 // the current passes them. This pairing needs a list without null
                                 // children, since positionsOf() would drop those and shift the
                                 // points.
                                 if (x < markers.size() && markers[x]) markers[x]->show();
                             }})
        .ease(Ease::Linear)
        .onComplete({this, [this, alive] {
                         if (alive()) rubberDuck->Func_GlowLandscaping();
                     }});
}

// Brings the whole lesson back to its state before the follow buttons, then calls done, which
// picks the step to begin. The changes are made after the fade out has had its time, so the jump
// isn't seen.
Routine Frax_MarineCurrents::coReset(Callback<> done) {
    fade(FADEKIND::Out);
    co_await realSeconds(fadeTime());
    // Stays set through the voice stop, the reset and the fade in, and is lowered before done
    // runs, so what done starts isn't played under it.
    naration->Func_IsSkipAction(true);
    Frax_SoundManager::Instance()->VoiceStop();
    Func_ResetFollowButton();
    if (questInteraction) questInteraction->Func_Reset();
    if (questTimer) questTimer->Func_ResetTimer();
    for (bool& clicked : isClickArr) clicked = false;
    setShown(questInteractionArr, false);
    setShown(glow_QuestBtn, false);
    setShown(deliveryResultArr, false);
    // Invalidates the narration callbacks of a cold stage that the reset interrupts; otherwise
    // they could move the duck or finish a ride after the restart.
    endColdStage();
    if (rubberDuck) {
        // Done before hiding, since it also kills the duck's path and stops the routine that moves
        // the landscaping image.
        rubberDuck->Func_ResetPos();
        rubberDuck->node().hide();
    }
    if (coldCurrent) {
        tween::kill(*coldCurrent);
        coldCurrent->hide();
    }
    if (tutorial) tutorial->hide();
    if (questUI) questUI->hide();
    questNum = 0;
    // While this is true, a coHint() that wakes up returns without making a button swell.
    // Func_SetRandomQuest clears it for the next request.
    isSellectButton = true;
    successNum = 0;
    fade(FADEKIND::In);
    co_await realSeconds(fadeTime());
    naration->Func_IsSkipAction(false);
    if (done) done();
}

void Frax_MarineCurrents::Button_SetStep_1() {
    click();
    run(coReset({this, [this] { Func_StartFollow(); }}));
}

void Frax_MarineCurrents::Button_SetStep_2() {
    click();
    run(coReset({this, [this] { Button_StartQuest(); }}));
}

void Frax_MarineCurrents::Button_Replay() {
    click();
    const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance();
    sound->VolumeDecrescendo(fadeTime());
    sound->VoiceStop(false);
    Frax_SceneManager::Instance()->Func_SceneLoading(SCENE_KIND::Sellect);
}

void Frax_MarineCurrents::Button_Quit() {
    click();
    run(coQuit());
}

Routine Frax_MarineCurrents::coQuit() {
    click();
    Frax_SoundManager::Instance()->VolumeDecrescendo(fadeTime());
    fade(FADEKIND::Out);
    co_await realSeconds(fadeTime());
    Frax_ProgramManager::Func_Button_Quit();
}

void Frax_MarineCurrents::Button_ClickSound() { click(); }

// The delivery game.

void Frax_MarineCurrents::Button_StartQuest() {
    click();
    if (tutorial) tutorial->hide();
    Button_UpRequestForm();
    setShown(button_Follow, false);
    if (followPanel) followPanel->hide();
    quest->Func_SetQuest();
    if (questUI) questUI->show();
    if (button_Help) button_Help->show();
    // The clock runs on the panel, which is up now.
    if (questTimer) {
        // The reset must come first: it sets the slider to 1, and Func_StartTimer counts down from
        // whatever value the slider has.
        questTimer->Func_ResetTimer();
        questTimer->Func_StartTimer();
    }
}

// Opens the request form to the middle of its parent at full size. The opposite folding may still
// be under way, so its tweens are killed first, or both would pull at the same form. It also runs
// after a delivery to present the next request.
void Frax_MarineCurrents::Button_UpRequestForm() {
    click();
    if (requestFormColl) requestFormColl->setEnabled(true);
    if (requestForm) {
        tween::kill(*requestForm);
        tween::moveLocal(*requestForm, Vec3(), 1);
        tween::scale(*requestForm, Vec3(1, 1, 1), 1);
        if (const Ref<Node> words = requestForm->find("Words")) {
            tween::kill(*words);
            tween::fade(*words, 1, 1);
        }
    }
    if (barrierForm) barrierForm->show();
    if (formIcon) formIcon->hide();
}

void Frax_MarineCurrents::Button_FoldingRequestForm() {
    click();
    // The folded form must not take presses; opening it switches the collider on again.
    if (requestFormColl) requestFormColl->setEnabled(false);
    if (requestForm && requestFormPos) {
        tween::kill(*requestForm);
        tween::move(*requestForm, requestFormPos->position(), 1);
        tween::scale(*requestForm, Vec3(0.25f, 0.25f, 0.25f), 1);
        // Its words would stand a few pixels high on the folded note: they go as it folds.
        if (const Ref<Node> words = requestForm->find("Words")) {
            tween::kill(*words);
            tween::fade(*words, 0, 0.5f);
        }
    }
    if (barrierForm) barrierForm->hide();
    if (formIcon) formIcon->show();
    // The countdown to the hint begins when the player puts the request away.
    run(coHint());
}

// Points out the wanted item if nothing has been chosen about four seconds after folding. The
// choice is tested again after each wait because the player can act in between, and the answer is
// read late, so it belongs to the request current at that moment.
Routine Frax_MarineCurrents::coHint() {
    co_await realSeconds(3);
    if (isSellectButton) co_return;
    co_await realSeconds(1);
    logInfo("버튼 두근두근");
    if (isSellectButton) co_return;
    if (answer_ItemNum < 0 || answer_ItemNum >= button_Quest.size() || !button_Quest[answer_ItemNum]) co_return;
    // The sequence itself loops: an endless part of a sequence runs once, and the button stayed swollen over the next.
    questBtnTween =
        tween::sequence().append(tween::scale(*button_Quest[answer_ItemNum], 0.6f, shakePower)).loops(-1, Loop::Yoyo);
}

// Clears the former choice on all item buttons, then marks the new one. The glow and interaction
// lists may be shorter than button_Quest, hence the separate bounds tests.
void Frax_MarineCurrents::Button_SellectInteraction(int num) {
    click();
    isSellectButton = true;
    // The hint loops without end, so it has to be killed before the scale below is set back to
    // 0.5, or it would go on overwriting it. The hint swells the button from 0.5 to 0.6, with
    // shakePower as the seconds for one swing.
    if (questBtnTween) questBtnTween.kill();
    questBtnTween = {};
    for (int index = 0; index < button_Quest.size(); ++index) {
        if (index < glow_QuestBtn.size() && glow_QuestBtn[index]) glow_QuestBtn[index]->hide();
        if (index < questInteractionArr.size() && questInteractionArr[index]) questInteractionArr[index]->hide();
        if (button_Quest[index]) button_Quest[index]->setLocalScale(Vec3(0.5f, 0.5f, 0.5f));
    }
    // Tested after the clearing, so a number out of range still leaves all buttons unmarked, and
    // sellect_ItemNum keeps its former value.
    if (num < 0 || num >= button_Quest.size()) return logError("No item {0}", num);
    if (num < glow_QuestBtn.size() && glow_QuestBtn[num]) glow_QuestBtn[num]->show();
    if (num < questInteractionArr.size() && questInteractionArr[num]) questInteractionArr[num]->show();
    if (button_Current) button_Current->show();
    sellect_ItemNum = num;
}

// Stores the answer that coHint() and coCompleteDelivery() read, and marks the new request as not
// yet answered.
void Frax_MarineCurrents::Func_SetRandomQuest(int _itemNum, int _checkPointNum) {
    isSellectButton = false;
    answer_ItemNum = _itemNum;
    answer_CheckPointNum = _checkPointNum;
}

// Judges a delivery, shows the mark for two seconds and moves on. Item and destination must both
// match: with item 2 and destination 3 wanted, item 2 brought to destination 1 is wrong.
Routine Frax_MarineCurrents::coCompleteDelivery() {
    if (sellect_ItemNum >= 0 && sellect_ItemNum < glow_QuestBtn.size() && glow_QuestBtn[sellect_ItemNum]) {
        glow_QuestBtn[sellect_ItemNum]->hide();
    }
    const bool right = sellect_ItemNum == answer_ItemNum && sellect_CheckPointNum == answer_CheckPointNum;
    if (right) {
        ++successNum;
        if (text_Number) text_Number->setText(toText(successNum) + "개");
    }
    // Entry 0 of deliveryResultArr is the mark for right, 1 the mark for wrong, and 2 the final
    // result, which is why the hiding loop below stops at 2.
    const int mark = right ? 0 : 1;
    if (mark < deliveryResultArr.size() && deliveryResultArr[mark]) deliveryResultArr[mark]->show();
    co_await realSeconds(2);
    for (int index = 0; index < 2 && index < deliveryResultArr.size(); ++index) {
        if (deliveryResultArr[index]) deliveryResultArr[index]->hide();
    }
    // Counts deliveries, right or wrong. After the first and second a new request is drawn; the
    // third ends the game just as the clock would.
    if (++questNum == 3) {
        Func_TimeOut();
        co_return;
    }
    logInfo("요청서 재설정");
    quest->Func_SetQuest();
    Button_UpRequestForm();
}

void Frax_MarineCurrents::Func_TimeOut() {
    // The clock can run out while the carrier is on its way; this stops it and puts it back at its
    // start.
    if (questInteraction) questInteraction->Func_Reset();
    logInfo("배달 완료 개수 : " + toText(successNum));
    if (text_Result) text_Result->setText(toText(successNum) + "개의 물건을 배달했습니다.");
    if (tutorial) tutorial->hide();  // its card and film would stay up over the result's buttons
    // Nor is the help offered with the result: the tutorial opened over it, and its start began a game under it.
    if (button_Help) button_Help->hide();
    if (deliveryResultArr.size() > 2 && deliveryResultArr[2]) deliveryResultArr[2]->show();
}

// A rider on points of its own.

void Frax_Test::start() {
    for (int index = 0; index < sea.size(); ++index) {
        if (index >= obj.size() || !obj[index] || !sea[index]) {
            logError("Path rider: no object or no points for path {0}", index);
            continue;
        }
        // The children of sea[index] are the waypoints for obj[index]. A pair with a missing part
        // is logged and skipped, and the other riders still start.
        const List<Vec3> points = positionsOf(childrenOf(sea[index]));
        if (points.empty()) continue;
        tween::path(*obj[index], points, pathTime, PathShape::Smooth, PathRide{.faceAlong = true}).ease(Ease::Linear);
    }
}

// The duck.

void Frax_RubberDuck::onDestroy() { Func_ResetLandscaping(); }

// Captions add up during a ride, since showing one doesn't hide the others; Func_ResetPos hides
// them together.
void Frax_RubberDuck::showCaption(int index) {
    if (index < text_WhereCurrent.size() && text_WhereCurrent[index]) text_WhereCurrent[index]->show();
}

// Hides the marks inside the rows, not the rows themselves, so that the next ride can show them
// again one by one.
void Frax_RubberDuck::hideRows(int current) {
    if (current >= pathTestArr.size()) return;
    for (const Ref<Node>& row : childrenOf(pathTestArr[current])) setShown(childrenOf(row), false);
}

void Frax_RubberDuck::ride(int current, const List<Vec3>& points, float seconds, bool speed,
                           std::function<void(int)> at, Callback<> done) {
    showCaption(0);
    if (points.empty()) return logError("No waypoints for current {0}", current);
    // When speed is set, the value is units per second and the time follows from the length: 30
    // units at 3 per second take 10 seconds. A speed of zero or less gives a duration of 0 rather
    // than a division by zero. Otherwise the value is the duration itself.
    const float duration = speed ? (seconds > 0 ? pathLength(node().position(), points) / seconds : 0) : seconds;
    const List<Ref<Node>> rows = current < pathTestArr.size() ? childrenOf(pathTestArr[current]) : List<Ref<Node>>{};
    tween::path(node(), points, duration, PathShape::Smooth,
                PathRide{.faceAlong = true,
                         .reached =
                             [rows, at](int x) {
                                 for (const Ref<Node>& row : rows) {
                                     // On reaching waypoint x, mark x of each row appears. Rows
                                     // may differ in length, and a shorter one simply has nothing
                                     // more to show.
                                     if (row && row->childCount() > x) row->child(x)->show();
                                 }
                                 if (at) at(x);
                             }})
        .ease(Ease::Linear)
        .onComplete(std::move(done));
}

// The marks of the first row double as the waypoints, so the duck passes over the marks it
// uncovers. The index in the callback starts at 0, so the second caption comes at the twentieth
// waypoint.
void Frax_RubberDuck::Func_PathYellowSea() {
    const List<Ref<Node>> rows = pathTestArr.empty() ? List<Ref<Node>>{} : childrenOf(pathTestArr[0]);
    const List<Vec3> points = rows.empty() ? List<Vec3>{} : positionsOf(childrenOf(rows[0]));
    ride(0, points, pathTime.empty() ? 10 : pathTime[0], false,
         [this](int x) {
             if (x == 19) showCaption(1);
         },
         {this, [this] {
              logInfo("황해난류 끝");
              // Needed here because Func_ResetPos clears the marks of current 1 alone.
              hideRows(0);
              Func_GazeInteraction();
              Func_DiableArrow(0);
          }});
}

void Frax_RubberDuck::Func_PathEastKoreaCurrent() {
    const List<Ref<Node>> rows = pathTestArr.size() > 1 ? childrenOf(pathTestArr[1]) : List<Ref<Node>>{};
    // The waypoints come from pathArr[1], but no more are used than the second row has marks. With
    // 25 marks and 40 path nodes, the duck rides the first 25. Without that row the count is 0 and
    // ride() reports that there are no waypoints.
    const int count = rows.size() > 1 && rows[1] ? rows[1]->childCount() : 0;
    const List<Vec3> points = pathArr.size() > 1 ? positionsOf(childrenOf(pathArr[1]), count) : List<Vec3>{};
    ride(1, points, pathTime.size() > 1 ? pathTime[1] : 10, false,
         [this](int x) {
             if (x == 18) showCaption(2);
         },
         {this, [this] {
              logInfo("난류 끝, 한류 시작");
              showCaption(3);
              // This ride isn't over yet: the cold stage takes over, and the last of its
              // narrations calls Func_GazeInteraction. Until then the warm marks and captions stay
              // visible.
              marine->Func_StartColdCurrent();
          }});
}

void Frax_RubberDuck::Func_PathKuroshio() {
    const List<Ref<Node>> rows = pathTestArr.size() > 2 ? childrenOf(pathTestArr[2]) : List<Ref<Node>>{};
    const List<Vec3> points = rows.size() > 4 ? positionsOf(childrenOf(rows[4])) : List<Vec3>{};
    // Unlike the other two rides, this one passes true, so pathTime[2] is a speed and not a number
    // of seconds; without an entry it is 1 unit per second. The waypoints are the marks of the
    // fifth row.
    ride(2, points, pathTime.size() > 2 ? pathTime[2] : 1, true, {}, {this, [this] {
                                                                          logInfo("쿠로시오 난류 끝");
                                                                          hideRows(2);
                                                                          Func_GazeInteraction();
                                                                      }});
}

// Common end of the three rides. The duck is put back first, because Func_ResetFollowBtn may hide
// it and start the game right away.
void Frax_RubberDuck::Func_GazeInteraction() {
    logInfo("클릭");
    if (image_Landscaping) image_Landscaping->node().hide();
    Func_ResetPos();
    marine->Func_ResetFollowBtn();
    marine->Func_ClickDuck();
}

void Frax_RubberDuck::Func_ResetPos() {
    logInfo("러버덕 초기화");
    setShown(text_WhereCurrent, false);
    Func_ResetLandscaping();
    // The routine waits between its moves, so if it weren't stopped it would go on moving the
    // image after the reset.
    if (landscaping_) landscaping_.stop();
    // The path must be killed before the position is set, or the tween would carry the duck off
    // again.
    tween::kill(node());
    node().setPosition(firstPos);
    node().setLocalEuler(Vec3(-90, 0, 0));
    hideRows(1);
}

void Frax_RubberDuck::Func_ResetLandscaping() {
    if (!image_Landscaping) return;
    tween::kill(*image_Landscaping);
    // The glow can be stopped at any point between opaque and transparent, so full opacity is
    // restored for the next showing.
    image_Landscaping->color = Color(1, 1, 1, 1);
}

void Frax_RubberDuck::Func_MoveLandscaping() {
    logInfo("조경수역 움직이기");
    // The handle is kept so that Func_ResetPos can stop the routine between two stops.
    landscaping_ = run(coMoveLandscaping());
}

// Moves the image through up to three stops, starting 2, 5 and 7 seconds after the call: the first
// wait is 2 seconds, then 3 and 2 from the table. A move takes one second, so it is finished
// before the next begins.
Routine Frax_RubberDuck::coMoveLandscaping() {
    const float waits[] = {3, 2, 0};
    co_await realSeconds(2);
    for (int stop = 0; stop < 3 && stop < LandscapingPosArr.size(); ++stop) {
        if (image_Landscaping && LandscapingPosArr[stop]) {
            tween::move(image_Landscaping->node(), LandscapingPosArr[stop]->position(), 1);
        }
        if (waits[stop] > 0) co_await realSeconds(waits[stop]);
    }
}

void Frax_RubberDuck::Func_GlowLandscaping() {
    showCaption(4);
    if (!image_Landscaping) return;
    image_Landscaping->node().show();
    tween::fade(*image_Landscaping, 0, 1).ease(Ease::Linear).loops(-1, Loop::Yoyo);
}

void Frax_RubberDuck::Func_DiableArrow(int _num) {
    if (_num < 0 || _num >= pathArr.size()) return;
    for (const Ref<Node>& arrow : childrenOf(pathArr[_num])) setLit(arrow, false);
}

// The requests.

int Frax_RandomQuest::draw(List<int>& used, int count) {
    // Once every value has been asked for, the game draws from all of them again.
    if (used.size() >= count) used.clear();
    // Draws again until the value is one not yet used. The clearing above leaves at least one
    // value free when count is positive, so the loop can end. With count 3 and 0 and 2 used, both
    // of those are thrown back.
    int value = 0;
    do {
        value = Random::range(0, count);
    } while (used.contains(value));
    used.add(value);
    return value;
}

void Frax_RandomQuest::Func_SetQuest() {
    // Items and destinations are drawn from separate lists, so each kind runs through its own
    // values before it repeats.
    itemNum = draw(itemList, items);
    checkPointNum = draw(pointList, destinations);
    if (itemNum < questText.size()) {
        const QuestText& text = questText[itemNum];
        if (text_Item) text_Item->setText(text.questItemText);
        if (text_CheckPoint && checkPointNum < text.questTextArr.size()) {
            text_CheckPoint->setText(text.questTextArr[checkPointNum]);
        }
    }
    // The answer is handed over even when a text is missing, so the game's check doesn't depend on
    // the labels.
    manager->Func_SetRandomQuest(itemNum, checkPointNum);
}

// The carrier.

void Frax_QuestInteration::start() {
    // The position is kept in world space and the rotation in local space; back() restores them in
    // the same spaces.
    firstPos = node().position();
    firstRot = node().localEuler();
}

// Any number other than 0 to 3 gives the Japan leg, so Button_SellectCurret refuses numbers
// outside 0 to 4 before asking. The reference is to a member list and is valid as long as this
// object.
const List<Ref<Node>>& Frax_QuestInteration::leg(int num) const {
    switch (num) {
        case 0: return pathYellowSeaArr;
        case 1: return pathKoreaArr;
        case 2: return pathKuroshioArr;
        case 3: return pathGangNeungArr;
        default: return pathJapanArr;
    }
}

void Frax_QuestInteration::arrowsOff(int num) {
    for (const Ref<Node>& point : leg(num)) setLit(point, false);
}

void Frax_QuestInteration::back() {
    node().setPosition(firstPos);
    node().setLocalEuler(firstRot);
}

void Frax_QuestInteration::Button_SellectCurret(int num) {
    logInfo("무슨 해류로 운송할지 선택");
    Frax_SoundManager::Instance()->EffectPlayOneShot("ButtonClick");
    if (num < 0 || num > 4) return logError("No leg {0}", num);
    // The barrier goes up and the buttons go away for the length of the ride, so that no second
    // leg is chosen meanwhile. Func_CompleteQuest lowers the barrier.
    if (barrier) barrier->show();
    setShown(buttonArr, false);
    // A copy, because the callback holding it runs long after this call.
    const List<Ref<Node>> points = leg(num);
    tween::path(node(), positionsOf(points), pathTime, PathShape::Smooth,
                PathRide{.faceAlong = true,
                         .reached =
                             [points](int x) {
                                 if (x < points.size()) setLit(points[x], true);
                             }})
        .onComplete({this, [this, num] {
                         // Turns the leg into the destination number that requests use: 0 gives 0,
                         // 2 gives 3, 3 gives 1 and 4 gives 2. This has to happen before
                         // Func_CompleteQuest, which has the delivery judged by it.
                         switch (num) {
                             case 0: marine->sellect_CheckPointNum = 0; break;
                             case 2: marine->sellect_CheckPointNum = 3; break;
                             case 3: marine->sellect_CheckPointNum = 1; break;
                             case 4: marine->sellect_CheckPointNum = 2; break;
                             default: break;
                         }
                         // Leg 1 is only the first part of a trip. The carrier waits at its end
                         // with the barrier still up and its arrows lit, while buttonArr[1] is
                         // shown for going on. Going on by leg 3 then delivers to destination 1.
                         if (num == 1) {
                             if (buttonArr.size() > 1 && buttonArr[1]) buttonArr[1]->show();
                             return;
                         }
                         Func_CompleteQuest();
                         // Legs 3 and 4 continue from leg 1, so its arrows are still lit and go
                         // out together with their own.
                         if (num >= 3) arrowsOff(1);
                         arrowsOff(num);
                     }});
}

void Frax_QuestInteration::Func_CompleteQuest() {
    if (barrier) barrier->hide();
    setShown(objArr, false);
    back();
    logInfo("배달 완료");
    marine->Func_CompleteDelivery();
}

void Frax_QuestInteration::Func_Reset() {
    setShown(objArr, false);
    // Kills the ride before back() sets the pose; otherwise the tween would move the carrier away
    // from its start again.
    tween::kill(node());
    setShown(buttonArr, false);
    back();
}

// The game's clock.

void Frax_Timer::Func_StartTimer() {
    Func_MovePin();
    Func_MoveSlider();
}

void Frax_Timer::Func_MovePin() {
    // A routine still running is stopped first, since two would turn the pin twice per step.
    coMovePin.stop();
    coMovePin = run(coPin());
}

Routine Frax_Timer::coPin() {
    while (pin) {
        co_await nextPhysicsStep();
        // speed is an angle per physics step and not per second, so the pin's turning rate also
        // depends on the length of the step.
        pin->setLocalRotation(pin->localRotation() * Quat::euler(Vec3(0, 0, speed)));
    }
}

void Frax_Timer::stopPin() {
    coMovePin.stop();
    if (pin) pin->setLocalRotation(Quat::identity);
}

// Runs the slider from its present value down to 0 in limitTime seconds, and the end of that run
// is what ends the game. The time is the same whatever the starting value, so the slider should be
// at 1 first, as Func_ResetTimer leaves it.
void Frax_Timer::Func_MoveSlider() {
    if (moveSlider) moveSlider.kill();
    if (!slider_Time) return;
    const Ref<Slider> slider = slider_Time;
    moveSlider = tween::sequence().append(tween::value(*slider, slider->value(), 0, limitTime, [slider](float value) {
                                              slider->setValue(value);
                                          }).ease(Ease::Linear));
    moveSlider.onComplete({this, [this] {
                               if (marine) marine->Func_TimeOut();
                               stopPin();
                           }});
}

void Frax_Timer::Func_ResetTimer() {
    stopPin();
    // Killed before the slider is set to 1, or the running countdown would write over the value.
    if (moveSlider) moveSlider.kill();
    moveSlider = {};
    if (slider_Time) slider_Time->setValue(1);
}

// The tutorial.

Routine Frax_CheckTutorial::coVideo() {
    // Polls once per frame until the video is ready, plays it, and shows the start button when it
    // has ended. If opening fails, the button is shown at once.
    if (!video) co_return;
    video->prepare();
    while (!video->isPrepared()) {
        if (!video->isOpening()) {
            // A video that cannot be opened must not keep the game from starting.
            logError("Tutorial video: {0}", video->error());
            if (button_StartQuest) button_StartQuest->show();
            co_return;
        }
        logInfo("No");
        co_await nextFrame();
    }
    logInfo("Yes");
    video->play();
    // Gives the playback a second to begin, because a test right after play() could find it not
    // yet playing and take that for the end.
    co_await realSeconds(1);
    while (video->isPlaying()) co_await nextPhysicsStep();
    logInfo("End");
    if (button_StartQuest) button_StartQuest->show();
}

// One cue of the tutorial: nodes are shown, others hidden, and a voice line is played unless the
// name is empty. Hiding comes second, so a node in both lists ends up hidden.
void Frax_TutorialVideoFlow::step(std::initializer_list<Ref<Node>> shown, std::initializer_list<Ref<Node>> hidden,
                                  const String& voice) {
    logInfo(toText(num++));
    for (const Ref<Node>& each : shown) {
        if (each) each->show();
    }
    for (const Ref<Node>& each : hidden) {
        if (each) each->hide();
    }
    if (!voice.empty()) soundManager->VoicePlay(voice);
}

Routine Frax_TutorialVideoFlow::coFirstHalf() {
    // Must be set before the first step(), which plays its voice through it.
    soundManager = Frax_SoundManager::Instance();
    step({}, {}, "Nar_1");
    co_await realSeconds(4);
    step({ring(0), ring(1)}, {}, "Nar_2");
    co_await realSeconds(5);
    step({ring(2)}, {ring(0), ring(1)}, "Nar_2_1");
    co_await realSeconds(4);
    step({}, {ring(2)}, "");
    // Folds the form as the player would, clearing the view for the second half.
    if (marine) marine->Button_FoldingRequestForm();
    run(coSecondHalf());
}

Routine Frax_TutorialVideoFlow::coSecondHalf() {
    // Lets the folding, which takes one second, finish before the item buttons are pointed out.
    co_await realSeconds(1.3f);
    step({RequireBtn, RequireItem, ring(3), ring(4)}, {}, "Nar_3");
    co_await realSeconds(5);
    step({ring(7), currentBtn}, {ring(3), ring(4)}, "Nar_4");
    co_await realSeconds(4);
    // A step hides what earlier ones left up. RequireItem stays through two cues and goes here,
    // when RequireItem2 takes its place.
    step({RequireItem2, ring(5)}, {ring(7), currentBtn, RequireItem}, "Nar_5");
    co_await realSeconds(5);
    step({ring(8)}, {RequireItem2, ring(5)}, "Nar_6");
    co_await realSeconds(5);
}

// The hint hand.

void Frax_ClickInducing::onEnable() {
    // Set before the routine is started, because coBlink() tests it at the top of its loop.
    isEnable = true;
    coSecondsClick = run(coBlink());
}

void Frax_ClickInducing::onDisable() {
    isEnable = false;
    coSecondsClick.stop();
}

Routine Frax_ClickInducing::coBlink() {
    // Goes on from the pose at which it was stopped.
    while (isEnable) {
        if (pose_ == 0) {
            setShown(hand, false);
            if (!hand.empty() && hand[0]) hand[0]->show();
        } else if (hand.size() > 1 && hand[1]) {
            setShown(hand, false);
            hand[1]->show();
        }
        co_await realSeconds(changeTime);
        // Switches between 0 and 1 after the wait, so a hand disabled during the wait comes back
        // in the pose it was showing.
        pose_ = 1 - pose_;
    }
}

// Keeps the hand over the target as either the target or the camera moves. The main camera is
// looked up once and then kept, and looked up again if the reference becomes empty.
void Frax_ClickInducing::physicsStep() {
    if (!mainCamera) mainCamera = Camera::main();
    if (!target || !handImage || !mainCamera) return;
    const Vec3 screen = mainCamera->worldToScreen(target->position());
    if (mainCamera->worldToViewport(target->position()).z <= 0) return;  // behind the camera: the hand stays
    const Ref<Canvas> canvas = Canvas::of(*handImage);
    if (canvas && canvas->mode() == CanvasMode::Camera) {
        // A canvas in front of the camera: the point of its plane that lies on the way to the target.
        handImage->setPosition(mainCamera->screenToWorld(Vec3(screen.x, screen.y, canvas->planeDistance)));
    } else {
        // In the other canvas modes the pixel coordinates serve directly as the position, with
        // depth 0.
        handImage->setPosition(Vec3(screen.x, screen.y, 0));
    }
}

}  // namespace vq::app::m222001063

/*
 * Runs a tour of two polar regions as a state machine, with two small scene helpers beside it.
 * Button, gaze and stage-bar handlers play their effects and then ask for a new state, either at
 * once or at the end of a timed walk. beforeStateChange blocks touch and stops the running
 * routines; enterState then puts the old pieces away and sets up sky, panels, narration and arrow
 * for the new state. Films, pop-ups, walks and the slideshow are routines, so whatever they share
 * (indexAnimal, iAnimalCount, boCenterSelect) must stay right when one is stopped halfway.
 */
#include "lessons/e16/e162002076/polar_tour.h"

#include "frameworks/stage_menu/moves.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app::e162002076 {
using enum EGameState;

namespace {

// The walk starts from placeViewpoint's (0, 1.7, -1), so it covers 151 units along z in two
// seconds with the height of the eyes unchanged.
constexpr Vec3 walkGoal{0, 1.7f, 150};
constexpr float walkSeconds = 2;

// clang-format off
const char* const startText = "<size=36><color=#FF7D1AFF>극지방을 탐험해 보자!</color></size> \n\n북극과 남극 중 어디로 떠날까요?\n탐험해 볼 극지방을 선택하세요.";
// Stands on the board in eGAME_NORTH2 until DasanBase's first slide replaces it.
const char* const dasanText = "<size=36><color=#FF7D1AFF>북극다산과학기지</color></size> \n\n2002년 니알슨 과학기지촌에 설립된 우리나라 최초의 북극과학기지\n매년 하계 기간(6월~9월) 약 60여 명의 연구자들이 방문";
// clang-format on
const char* const dasanTitle = " <size=36><color=#FF7D1AFF>북극다산과학기지의 주요 업무</color>\n\n</size> ";

}  // namespace

// The scene's helpers.

void MakeAnimation::start() {
    anim = node().get<ClipPlayer>();
    animArray = anim->clipNames();
    // Holds the number of clips, not a position: with three clips it stays 3, and 0 marks a figure
    // that has none.
    index = animArray.size();
    playRandom();
}

void MakeAnimation::update() {
    // The test on index keeps a figure without clips from logging an error every frame; the call
    // in start has already logged it once.
    if (anim && index > 0 && !anim->isPlaying()) playRandom();
}

void MakeAnimation::playRandom() {
    if (index <= 0) return logError("No clip to play on {0}", node().name());
    randomNum = Random::range(0, index);
    // A clip has to end by itself, because update picks the next one when isPlaying turns false.
    anim->once = true;
    anim->play(animArray[randomNum]);
}

void VideoController::update() {
    const double time = upVideo->time();
    // Both ends are left out: at exactly 1 or 20 seconds the marker stands still.
    if (time <= 1 || time >= 20) return;
    z = Time::delta();
    miniCamera->node().setRotation(Quat());
    // The step follows the frame's time, 50 units a second, so the 19 seconds of the window carry
    // the marker about 950 units towards negative z.
    miniMapPlayer->setPosition(miniMapPlayer->position() + Vec3(0, 0, -50 * z));
}

// The lesson.

String MainController::animalVideo(StringView file) {
    // Static, as the url members are initialised through it while the controller is still being
    // constructed. "clipSeal.mp4" gives an address that ends in /e162002076/video/clipSeal.mp4.
    return formatText(StringStaticExtentions::NORVALE_SERVER(), "e162002076", "video/" + String(file));
}

void MainController::start() {
    SetGameState(eGAME_INIT, false);
    StageController::start();
}

void MainController::update() {
    StageControllerOf<EGameState>::update();
    if (!Input::keyDown(Key::Escape)) return;
    QuitProgramConfirm();
    // With the scale at 0 a walk under way holds its place behind the question, until CancelQuit
    // sets the scale to 1 again.
    Time::setScale(0);
}

void MainController::OpenQuit() {
    PlayButtonSound();
    Time::setScale(0);
    QuitProgramConfirm();
}

void MainController::CancelQuit() {
    PlayButtonSound();
    Time::setScale(1);
    panelQuitConfirm->hide();
}

void MainController::PlayDoorOpenSound() {
    if (audioSource) playOneShotHeard(*audioSource, audioClipDoorOpen, doorVolume);
}

void MainController::PlayBgm(bool enable) {
    AudioListener::volume = 1;
    if (enable && isSoundOn() && !audioSource->loop && audioSource->clip() != audioClipBGM) {
        audioSource->setClip(audioClipBGM);
        audioSource->loop = true;
        audioSource->play();
        logInfo("True");
        return;
    }
    audioSource->stop();
    // Dropping the clip and the loop flag lets a later call pass the test above and start the
    // music again.
    audioSource->setClip({});
    audioSource->loop = false;
    logInfo("False");
}

void MainController::wireButtons() {
    // The handlers registered with false bring a sound of their own: chooseMode plays the
    // button's, walk and the south's handler play the door's.
    onClick(button3D, {this, [this] { chooseMode(button3D, false); }}, false);
    onClick(buttonHMD, {this, [this] { chooseMode(buttonHMD, true); }}, false);
    onClick(buttonGoFirst, {this, [this] { SetGameState(eGAME_START); }});
    onClick(buttonMenuSelectMenu, {this, [this] { selectMenu(); }});
    onClick(buttonSelectNorth, {this, [this] { walk(eGAME_NORTH); }}, false);
    onClick(buttonSelectSouth,
            {this,
             [this] {
                 PlayDoorOpenSound();
                 panelSelectMenu2->hide();
                 panelDialogue->hide();
                 // The south changes state without a walk; the walk comes after a station has been
                 // chosen.
                 SetGameState(eGAME_SOUTH);
             }},
            false);
    for (const bool sejong : {true, false}) {
        onClick(sejong ? buttonMenuSejong : buttonMenuJangBogo,
                {this, [this, sejong] {
                     // Set before the walk, because enterState reads it from eGAME_SOUTH2 to
                     // eGAME_SOUTH4 to tell which station comes first. Each button's handler holds
                     // its own copy of the loop's value.
                     boCenterSelect = sejong;
                     panelSelectSouthBase->hide();
                     run(LerpPlayerPosition(player, walkGoal, walkSeconds, eGAME_SOUTH2));
                 }});
    }
    for (int i = 0; i < 6; ++i) {
        if (buttonListSejong.hasIndex(i)) {
            // Counts on the order of EAUDIO_VOICE: entry 0 has S27_02_07_01_00, entry 1 gives
            // S27_02_07_02 and entry 5 gives S27_02_07_06. A line inserted among these would shift
            // the narration of the buildings.
            const int voice = i == 0 ? S27_02_07_01_00 : S27_02_07_02 + i - 1;
            onClick(buttonListSejong[i], {this, [this, i, voice] { building(true, i, voice); }});
        }
        if (buttonListJangBogo.hasIndex(i)) {
            // The same reliance on consecutive values: entry 0 speaks S27_02_09_01 and entry 5
            // speaks S27_02_09_06.
            onClick(buttonListJangBogo[i], {this, [this, i] { building(false, i, S27_02_09_01 + i); }});
        }
    }
    onClick(buttonMenuHome, {this, [this] { SetGameState(eGAME_START); }});
    onClick(buttonBack, {this, [this] {
                             // Stopped first, since a film's routine left waiting would call
                             // closeVideo later and could cut off the next film.
                             stopAllRoutines();
                             closeVideo();
                         }});
    onClick(buttonMenuExit, {this, &MainController::QuitProgram});

    // The two numbers are the seconds a film plays and the second it starts from. The penguin's
    // starts at 8 and runs for 20; the others start at 0. A last argument of -1 means that no
    // second line follows.
    animalClicked(gameObjectPolarbear, videoPlayer, 18, 0, urlPolarbear, gameObjectNorthAnimal, S27_03_02, -1);
    animalClicked(gameObjectReindeer, videoPlayer2, 14, 0, urlReindeer, gameObjectNorthAnimal, S27_03_03, S27_03_04);
    animalClicked(gameObjectSeal, videoPlayer, 14, 0, urlSeal, gameObjectSouthAnimal, S27_02_05, S27_02_06);
    animalClicked(gameObjectPenguin, videoPlayerAnimal360, 20, 8, urlPenguin, gameObjectSouthAnimal, S27_02_04,
                  S27_02_04_01);
}

Task<> MainController::chooseMode(Ref<Button> button, bool hmd) {
    PlayButtonSound();
    // Disabled until the change of state has finished, so a second press cannot choose a mode
    // again meanwhile.
    button->interactable = false;
    hmd ? vrModeSelect->SelectModeHMD() : vrModeSelect->SelectMode3D();
    canvasSelectMode->hide();
    stageMenuImage->setActive(!hmd);
    if (hmd) fadeOutController->StartFadeAnim();
    co_await SetGameState(eGAME_START);
    button->interactable = true;
}

Task<> MainController::selectMenu() {
    // One button leads through the whole course, and the current state decides where: NORTH to
    // NORTH2 to START, or SOUTH2 to SOUTH3 to SOUTH4 to START. In the remaining states a press
    // does nothing.
    switch (gameState) {
        case eGAME_NORTH:
            stopAllRoutines();
            co_await SetGameState(eGAME_NORTH2);
            break;
        case eGAME_NORTH2: co_await SetGameState(eGAME_START); break;
        case eGAME_SOUTH2:
            stopAllRoutines();
            co_await SetGameState(eGAME_SOUTH3);
            break;
        case eGAME_SOUTH3:
            stopAllRoutines();
            co_await SetGameState(eGAME_SOUTH4);
            break;
        case eGAME_SOUTH4: co_await SetGameState(eGAME_START); break;
        default: break;
    }
}

void MainController::walk(EGameState state) {
    PlayDoorOpenSound();
    panelSelectMenu2->hide();
    panelDialogue->hide();
    // The state changes when the walk arrives, not at the press.
    run(LerpPlayerPosition(player, walkGoal, walkSeconds, state));
}

// Each press starts a timer of its own, so the first one still running hides the pop-up.
void MainController::building(bool sejong, int entry, int voice) {
    const List<Shared<Texture>>& pictures = sejong ? spriteListSejong : spriteListJangBogo;
    // Checked before anything is touched, so a missing picture leaves pop-up, text and narration
    // as they were. The names need six entries, as wireButtons passes 0 to 5.
    if (!pictures.hasIndex(entry)) return logError("No building picture {0}", entry);
    (sejong ? imageSeJong : imageJangBogo)->get<Image>()->setSprite(pictures[entry]);
    audioTextController->StopAndPlayAudio(voice);
    if (sejong) {
        run("SetTimerFiveSeJong", SetTimerFiveSeJong());
        textSejong->setText(strSejong[entry]);
    } else {
        run("SetTimerFiveJangBogo", SetTimerFiveJangBogo());
        textJangBogo->setText(strJangBogo[entry]);
    }
}

Routine MainController::popUpFor(Ref<Node> popUp) {
    popUp->show();
    // Pressed at 0 and again at 3 seconds, the pop-up goes at 5, two seconds into the second
    // press.
    co_await seconds(5);
    popUp->hide();
}

void MainController::animalClicked(Ref<Node> animal, Ref<VideoPlayer> vp, float time, float advance, const String& url,
                                   Ref<Node> group, int voice, int queued) {
    const Ref<EventTrigger> trigger = animal->get<EventTrigger>();
    // The handler runs long after wireButtons has returned, so it captures copies, the url's text
    // included, rather than references.
    trigger->clicked.add({this, [this, animal, vp, time, advance, url, group, voice, queued](Shared<PointerEvent>) {
                              PlayButtonSound();
                              // A clicked animal cannot be clicked again in this state, so
                              // iAnimalCount counts different animals; OnCollider turns the
                              // colliders on again at the next change.
                              animal->get<Collider>()->setEnabled(false);
                              ++iAnimalCount;
                              run(PlayAnimalViedo(vp, time, url, group, advance));
                              audioTextController->StopAndPlayAudio(voice);
                              if (queued >= 0) audioTextController->PlayAudioAndQueue(queued);
                              // Each region has two animals, so the second click brings up the way
                              // on and points the arrow at it.
                              if (iAnimalCount != 2) return;
                              buttonMenuSelectMenu->node().show();
                              point(EArrowTargetRect::TARGET_SELECTMENU);
                          }});
}

Routine MainController::PlayAnimalViedo(Ref<VideoPlayer> vp, float time, String url, Ref<Node> animal, float advance) {
    // This is the whole group, not the single animal. It is remembered because closeVideo is also
    // called by the back button, which knows nothing of the film.
    indexAnimal = animal;
    animal->hide();
    buttonBack->node().show();
    vp->node().show();
    vp->setUrl(url);
    vp->play();
    vp->setTime(advance);
    co_await seconds(time);
    vp->pause();
    closeVideo();
}

void MainController::closeVideo() {
    // Hides the three players without asking which one ran, so it serves the end of a film and the
    // back button alike.
    for (const Ref<VideoPlayer>& vp : {videoPlayer, videoPlayerAnimal360, videoPlayer2}) vp->node().hide();
    if (indexAnimal) indexAnimal->show();
    buttonBack->node().hide();
}

void MainController::OnCollider() {
    for (const Ref<Node>& animal : {gameObjectPolarbear, gameObjectReindeer, gameObjectSeal, gameObjectPenguin}) {
        animal->get<Collider>()->setEnabled(true);
    }
}

void MainController::OnStageChanged(int StageNum) {
    if (StageNum == 1) {
        PlayButtonSound();
        // Hidden here because enterState does not hide this panel for eGAME_NORTH, and the stage
        // bar can be used while the panel is up.
        panelSelectSouthBase->hide();
        SetGameState(eGAME_NORTH);
    } else if (StageNum == 2) {
        PlayButtonSound();
        vrModeSelect->ResumeVR();
        SetGameState(eGAME_SOUTH);
    }
}

Routine MainController::LerpPlayerPosition(Ref<Node> target, Vec3 newPosition, float lerpSpeed, EGameState state) {
    co_await LerpPosition(target, newPosition, lerpSpeed);
    // Kept as the last step: the change stops running routines, so a step added after it could not
    // count on being reached.
    SetGameState(state);
}

Routine MainController::LerpPlayerRotation(Ref<Node> target, Quat newRotation, float lerpSpeed) {
    return LerpRotation(target, newRotation, lerpSpeed);
}

Routine MainController::PlayVideo(float, Ref<Node> animal) {
    // The length passed in, 79 from enterState, plays no part: the wait is two times one second.
    for (int waits = 0; waits < 2; ++waits) co_await seconds(1);
    animal->show();
}

void MainController::showDasan(int picture, const String& text) {
    // Without the picture the slide before stays up, while the words still change.
    if (imageDasan2.hasIndex(picture)) spriteDasan2_1->sprite = imageDasan2[picture];
    textDialogue->setText(dasanTitle + text);
}

// The station's main tasks, a picture every five seconds once its narration has ended.
Routine MainController::DasanBase() {
    float clock = 0;
    if (imageDasan2.hasIndex(0)) spriteDasan2_1->sprite = imageDasan2[0];
    gameObjectDasan1->show();
    panelDialogue->show();
    gameObjectDasan2->hide();
    // Polls ten times a second until the narration, queued lines included, has ended, and then
    // swaps the first view for the slides.
    while (!audioTextController->IsPlayEnd()) {
        co_await seconds(0.1f);
        logInfo("Co1");
    }
    audioTextController->PlayAudioAndQueue(S27_03_06);
    gameObjectDasan1->hide();
    gameObjectDasan2->show();
    while (true) {
        // x is the clock before this pass's tenth is added, so the first pass sees 0. Slide 0
        // shows from 0, slide 1 from 5, slide 2 from 10 and slide 3 from 15, where the routine
        // ends and leaves it standing.
        const float x = std::exchange(clock, clock + 0.1f);
        if (x >= 15) {
            showDasan(3, "해양 및 육상 생태계 모니터링");
            co_return;
        }
        if (x >= 10) {
            showDasan(2, "해양 및 육상 생태계 모니터링");
        } else if (x >= 5) {
            showDasan(1, "대기관측연구/우주 및\n고층대기 환경 변화 연구");
        } else {
            showDasan(0, "북극해 해빙 분석을 통한 기후변화 연구");
        }
        co_await seconds(0.1f);
        logInfo("Co2");
    }
}

void MainController::point(EArrowTargetRect entry) {
    const int index = int(entry);
    // A missing entry is logged, and the arrow keeps its earlier target.
    if (!listLookTargetRect.hasIndex(index)) return logError("No look target {0}", index);
    arrowDirectionController->SetTargetRect(listLookTargetRect[index]);
}

void MainController::sky(const Shared<Material>& material) {
    if (const Ref<Environment> environment = Environment::current()) environment->sky = material;
}

void MainController::placeViewpoint() {
    // Undoes the walk as well, which leaves the player at z 150.
    player->setPosition(Vec3(0, 1.7f, -1));
    player->setRotation(Quat());
}

void MainController::stage(int number) {
    if (stageMenuController->node().activeInHierarchy()) stageMenuController->ChangeStageMenu(number);
}

void MainController::beforeStateChange() {
    // Blocks touch during the change; enterState hides it again.
    canvasNonTouch->show();
    // Keeps a walk, a film's timer or the slideshow of the old state from acting on the new one.
    stopAllRoutines();
}

// Each change begins with everything of the state before put away, so that only the new state's objects remain.
Task<> MainController::enterState(EGameState state) {
    // States that set no sky of their own, such as eGAME_START and eGAME_NORTH2, rely on this
    // default.
    sky(skyboxDefault);
    canvasNonTouch->hide();
    // The panels, the pop-ups and pieceSnowMobile are not in this list, so each state has to show
    // or hide them itself.
    for (const Ref<Node>& piece : std::initializer_list<Ref<Node>>{
             pieceSnowMap(), pieceNorthAnimal(), pieceSouthAnimal(), &videoPlayer->node(), &videoPlayer2->node(),
             &videoPlayerAnimal360->node(), pieceDasan(), pieceSejong(), pieceJangBogo(), &buttonBack->node(),
             &buttonMenuSelectMenu->node()}) {
        piece->hide();
    }
    // Reset together with the colliders below: a count kept from before would miss the 2 that
    // brings up the way on.
    iAnimalCount = 0;
    OnCollider();
    switch (state) {
        case eGAME_INIT:
            canvasSelectMode->show();
            for (const Ref<Node>& node : std::initializer_list<Ref<Node>>{
                     panelSelectMenu2, panelSelectSouthBase, panelDialogue, &buttonGoFirst->node(), stageMenuImage}) {
                node->hide();
            }
            placeViewpoint();
            arrowDirectionController->SetTargetObj({});
            arrowDirectionController->SetTargetRect({});
            break;
        case eGAME_START:
            stage(0);
            canvasSelectMode->hide();
            panelSelectSouthBase->hide();
            buttonGoFirst->node().show();
            for (const Ref<Node>& node : {panelSelectMenu2, pieceSnowMap(), pieceSnowMobile(), panelDialogue}) {
                node->show();
            }
            placeViewpoint();
            textDialogue->setText(startText);
            // Has to come before the queued lines, because it also empties the queue.
            audioTextController->StopAndPlayAudio(S27_02_01);
            audioTextController->PlayAudioAndQueue(S27_02_01_01);
            audioTextController->PlayAudioAndQueue(S27_02_01_02);
            point(EArrowTargetRect::TARGET_MENU2);
            break;
        case eGAME_NORTH:
            stage(1);
            for (const Ref<Node>& node : {panelDialogue, panelSelectMenu2, pieceSnowMobile()}) node->hide();
            placeViewpoint();
            label("다산기지 둘러보기");
            // The group was hidden above and comes back two seconds into the state.
            run(PlayVideo(79, pieceNorthAnimal()));
            sky(skyboxNorth);
            audioTextController->StopAndPlayAudio(S27_03_01);
            point(EArrowTargetRect::TARGET_NORTHANIMAL);
            break;
        case eGAME_NORTH2:
            pieceDasan()->show();
            panelDialogue->show();
            // There are no animals to find here, so the way on shows from the start.
            buttonMenuSelectMenu->node().show();
            pieceSnowMobile()->hide();
            textDialogue->setText(dasanText);
            label("시작화면으로 돌아가기");
            audioTextController->StopAndPlayAudio(S27_03_05);
            audioTextController->PlayAudioAndQueue(S27_03_05_01);
            audioTextController->PlayAudioAndQueue(S27_03_05_02);
            // Runs after the narration has been started and queued, as DasanBase takes a silent
            // player for the end of the words.
            run(DasanBase());
            break;
        case eGAME_SOUTH:
            stage(2);
            // The change of state has stopped the pop-ups' timers, so one still up would not go
            // away by itself.
            for (const Ref<Node>& node : {panelDialogue, panelSelectMenu2, popUpSeJong, popUpJangBogo}) node->hide();
            for (const Ref<Node>& node : {panelSelectSouthBase, pieceSnowMobile(), pieceSnowMap()}) node->show();
            audioTextController->StopAndPlayAudio(S27_02_02);
            placeViewpoint();
            break;
        case eGAME_SOUTH2:
            panelSelectSouthBase->hide();
            pieceSnowMobile()->hide();
            label(boCenterSelect ? "세종기지 둘러보기" : "장보고기지 둘러보기");
            run(PlayVideo(79, pieceSouthAnimal()));
            sky(skyboxSouth);
            audioTextController->StopAndPlayAudio(S27_02_03);
            point(EArrowTargetRect::TARGET_SOUTHBASE);
            placeViewpoint();
            break;
        case eGAME_SOUTH3:
        case eGAME_SOUTH4: {
            if (state == eGAME_SOUTH3) {
                stopAllRoutines();
                pieceSnowMobile()->hide();
            }
            buttonMenuSelectMenu->node().show();
            // True when Sejong is to be shown: the chosen station in SOUTH3, the other one in
            // SOUTH4. With Jang Bogo chosen, SOUTH3 compares false with true and shows Jang Bogo;
            // SOUTH4 compares false with false and shows Sejong.
            const bool sejong = boCenterSelect == (state == eGAME_SOUTH3);
            sky(sejong ? skyboxSejong : skyboxJangBogo);
            (sejong ? pieceSejong() : pieceJangBogo())->show();
            audioTextController->StopAndPlayAudio(sejong ? S27_02_07 : S27_02_08_01);
            audioTextController->PlayAudioAndQueue(sejong ? S27_02_07_01_W : S27_02_08_02);
            if (sejong) audioTextController->PlayAudioAndQueue(S27_02_07_01);
            if (state == eGAME_SOUTH3) {
                // Names the station not on show, as that is where the next press leads.
                label(sejong ? "장보고기지 둘러보기" : "세종기지 둘러보기");
            } else {
                label("시작화면으로 돌아가기");
            }
            break;
        }
    }
    co_return;
}

}  // namespace vq::app::e162002076

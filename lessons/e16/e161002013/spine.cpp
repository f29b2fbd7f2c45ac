/*
 * Runs a lesson about voting as a chain of timed steps and plays its short sounds from a small
 * pool of sources. Next() reads currentIndex and starts that step: the TV room's timeline, a
 * chapter, or a numbered action in ActionControl(). An action is either a gesture of the
 * characters or a walk, read from a table of cues that perform() carries out beat by beat. Next()
 * does not advance currentIndex, so whoever calls it must set the step first. Both managers
 * publish themselves through a static instance in wake(), which has to have run before either is
 * used.
 */
#include "lessons/e16/e161002013/spine.h"

#include "common/ar/runtime.h"
#include "common/ar/runtime_controllers.h"
#include "common/media/media_download_manager.h"
#include "lessons/e16/e161002013/chapters.h"
#include "lessons/e16/e161002013/figures.h"
#include "lessons/e16/e161002013/gaze.h"
#include "lessons/e16/e161002013/intro.h"
#include "lessons/e16/e161002013/screens.h"

namespace vq::app::e161002013 {

void AudioManager::wake() {
    instance = this;
    audioOneShotSourceArr.clear();
    for (int i = 0; i < sourceCount; ++i) audioOneShotSourceArr.add(node().add<AudioSource>());
}

// The enum value is the clip's position: SoundOneShot::_003 has the value 4 and plays
// oneShotClipArr[4]. A new enumerator in the middle shifts the later sounds unless the clip list
// changes with it.
void AudioManager::OneShot(SoundOneShot index, float volume) {
    const Shared<AudioClip>& clip = oneShotClipArr[int(index)];
    Ref<AudioSource> chosen = audioOneShotSourceArr.first();
    for (const Ref<AudioSource>& source : audioOneShotSourceArr) {
        if (!source->isPlaying()) {
            chosen = source;
            break;
        }
    }
    chosen->setClip(clip);
    // Set on each play, since the source may still hold the volume of an earlier sound.
    chosen->volume = volume;
    chosen->play();
}

// Muting stops nothing, and OneShot() does not lift it, so a sound started meanwhile is silent
// too.
void AudioManager::Mute(bool muted) {
    for (const Ref<AudioSource>& source : audioOneShotSourceArr) source->mute = muted;
}

void AudioManager::StopOnShot() {
    for (const Ref<AudioSource>& source : audioOneShotSourceArr) source->stop();
}

void MainManager::wake() {
    instance = this;
    objRoomRoot->hide();
}

void MainManager::start() {
    Time::setScale(1);
    if (transitionManager) {
        // The transition settles in the mode chosen before the lesson: a full screen or the viewer's two views.
        ArTransition::fullScreen = InitCalder::_isFullScreenMode;
        transitionManager->play(false);
    }
    aim().SetAimActive(false);
    hide(objVotingRoot, objQuitPanel);
}

AimController& MainManager::aim() const { return *AimController::instance; }

// Gives the four differently typed chapters one index. There is no range check, so callers must
// keep to 0 to 3. The list ends with the call, but the returned reference is to the chapter
// itself.
Chapter& MainManager::chapter(int index) const {
    const List<Ref<Chapter>> chapters = {chapter_0, chapter_1, chapter_2, chapter_3};
    return *chapters[index];
}

void MainManager::Next() {
    logInfo("!! Next = {0}", currentIndex);
    // Each chapter gets Init() at every step, not just the one about to start, so Init() has to
    // bear repeated calls.
    for (int i = 0; i < 4; ++i) chapter(i).Init();
    switch (currentIndex) {
        case -1:
            logInfo("============ 첫 TV보는 화면 ==============");
            CharacterObject[0]->show();
            CharacterObject[1]->hide();
            aim().Empty();
            openRoom();
            AudioManager::instance->OneShot(SoundOneShot::voice_01);
            objRoomMessages[0]->show();
            run(roomTimeline());
            break;
        case 0:
            logInfo("============ 챕터 시작 ==============");
            // In the First state the chapter is not played here: walk 0 does that with its last
            // cue, 5 + 5 = 10 seconds later.
            if (chapter_0->chapterState != ChapterState::First) {
                chapter_0->Play();
                aim().Empty();
            } else {
                run(CorFirstNextScene());
                ActionControl(0);
            }
            break;
        case 1:
        case 2:
        case 3:
            if (chapter(currentIndex).chapterState != ChapterState::First) {
                chapter(currentIndex).Play();
                aim().Empty();
            } else {
                aim().Empty();
                // Step 1 gives action 3 and step 2 gives action 5, both walks that end by playing
                // their chapter. Step 3 gives action 7, which is the stamping and not a walk.
                ActionControl(currentIndex * 2 + 1);
            }
            break;
        case 4:
            aim().Empty();
            ActionControl(9);
            break;
        default: break;
    }
}

void MainManager::openRoom() {
    objQuitPanel->show();
    objTitleChapter->hide();
    show(objVotingRoot, objRoomRoot);
    // The zero position is relative to the new parent, so the parent must be set first for the
    // head to land exactly on the seat.
    objUserHead->setParent(tfRoomCamHead);
    objUserHead->setLocalPosition(Vec3::zero);
}

// The waits add up: the TV starts at 10 seconds, the second message shows at 70 and goes at 77,
// and the voting begins at 78.
Routine MainManager::roomTimeline() {
    co_await seconds(10);
    objRoomMessages[0]->hide();
    tv_screenPlayer->applyToMesh->setEnabled(true);
    tv_screenPlayer->Play(0);
    co_await seconds(60);
    AudioManager::instance->OneShot(SoundOneShot::voice_13);
    objRoomMessages[1]->show();
    co_await seconds(7);
    objRoomMessages[1]->hide();
    co_await seconds(1);
    // Set before Next(), which would otherwise find -1 and start the room's step over.
    currentIndex = 0;
    logInfo("-1 에서 다음으로 설정 {0}", currentIndex);
    character->SetHead();
    logInfo("-1 에서 다음으로 이동 {0}", currentIndex);
    Next();
}

// Runs beside walk 0. The message stands for 4.2 seconds with the aim hidden, and the aim is
// emptied at 9.2, just before the walk plays chapter 0 at 10.
Routine MainManager::CorFirstNextScene() {
    objQuitPanel->show();
    objTitleChapter->hide();
    objVotingRoot->show();
    objAim->hide();
    objMessageBox->show();
    AudioManager::instance->OneShot(SoundOneShot::_003);
    co_await seconds(4.2f);
    objAim->show();
    objMessageBox->hide();
    co_await seconds(5);
    aim().Empty();
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
Routine MainManager::WaitAndDo(float time, Callback<> action) {
    co_await seconds(time);
    action();
}

namespace {

using Cue = MainManager::Cue;

// The cue decides what the index means: a way point, a look target or a chapter. Cues such as Stop
// ignore it and can leave it at 0.
struct Beat {
    Cue cue;
    int index = 0;
};

struct TimedBeats {
    float seconds;
    std::vector<Beat> beats;
};

// The first list is performed inside ActionControl() itself, the second by a routine.
struct Walk {
    std::vector<Beat> now;
    std::vector<TimedBeats> then;  ///< each after the one before
};

/// The walks by choreography number.
const std::map<int, Walk>& walks() {
    using enum Cue;
    // Built at first use and kept from then on, so timedChain() can hold references into it across
    // its waits. Walk 3, for example, turns to way point 2 at once, walks there after 3 seconds,
    // and at 6 seconds stops, turns to look target 1 and plays chapter 1.
    static const std::map<int, Walk> table = {
        {0, {{{ShowVoter}}, {{5, {{SeatView}, {WalkToM, 1}}}, {5, {{Stop}, {TurnToL, 0}, {PlayChapter, 0}}}}}},
        {3, {{{TurnToM, 2}}, {{3, {{WalkToM, 2}}}, {3, {{Stop}, {TurnToL, 1}, {PlayChapter, 1}}}}}},
        {5,
         {{{TurnToM, 3}},
          {{3, {{WalkToM, 3}}}, {3, {{Stop}, {TurnToL, 2}}}, {3, {{WalkToM, 4}}}, {1.5f, {{Stop}, {PlayChapter, 2}}}}}},
        {8,
         {{{TurnToM, 3}},
          {{5, {{WalkToM, 3}}},
           {1.5f, {{Stop}, {TurnToM, 5}}},
           {3, {{WalkToM, 5}}},
           {1.5f, {{Stop}, {TurnToM, 6}}},
           {3, {{WalkToM, 6}}},
           {3, {{Stop}, {TurnToL, 3}}},
           {3, {{WalkToM, 7}}},
           {2, {{Stop}, {PlayChapter, 3}}}}}},
        {10,
         {{{TurnToM, 8}},
          {{3, {{SayDone}, {WalkToM, 8}}},
           {1.5f, {{Stop}, {TurnToM, 9}}},
           {3, {{WalkToM, 9}}},
           {4, {{Stop}, {TurnToM, 10}}},
           {3, {{WalkToM, 10}}},
           {1.5f, {{Stop}, {TurnToM, 11}}},
           {3, {{WalkToL, 4}}},
           {2, {{Stop}, {Arrive}}}}}},
        {11, {{{TurnToM, 3}}, {{5, {{WalkToM, 3}}}, {1.5f, {{Stop}}}}}},
    };
    return table;
}

}  // namespace

void MainManager::perform(Cue cue, int index) {
    switch (cue) {
        case Cue::ShowVoter: character->objCharacters[0]->show(); break;
        case Cue::SeatView: character->SetHead(); break;
        case Cue::WalkToM:
        case Cue::WalkToL:
            // The two walking cues differ only in the list that their target comes from. The index
            // is not checked, so a table entry must fit that list.
            character->Walk();
            characterMove->Move(cue == Cue::WalkToM ? objMoves2[index] : objLookAts[index]);
            break;
        case Cue::Stop: character->Idle(); break;
        case Cue::TurnToM: characterMove->LookAt(objMoves2[index]); break;
        case Cue::TurnToL: characterMove->LookAt(objLookAts[index]); break;
        case Cue::PlayChapter: chapter(index).Play(); break;
        case Cue::SayDone: AudioManager::instance->OneShot(SoundOneShot::voice_100); break;
        case Cue::Arrive: MovePathTweenOnComplete(4); break;
    }
}

// Gestures return from within the switch. Other numbers are looked up as walks, and a number found
// in neither place does nothing.
void MainManager::ActionControl(int index) {
    switch (index) {
        case 1:
            character->run(character->CorGiveID_Card());
            voteOfficial_0->run(voteOfficial_0->CorTakeAndGive());
            // The delay is not tied to the official's routine, so a change in that routine's
            // timing may call for a new value here.
            later(2.5f, {this, [this] { character->run(character->CorTakeID_Card()); }});
            return;
        case 2:
            voteOfficial_0->run(voteOfficial_0->CorGiveList());
            later(1.5f, {this, [this] { character->run(character->CorDoSign()); }});
            return;
        case 4:
            character->run(character->CorTakeVotePaper());
            later(0, {this, [this] { voteOfficial_1->run(voteOfficial_1->CorGiveVotePaper()); }});
            return;
        case 6: character->run(character->CorVotePaperPutOnTable()); return;
        case 7: character->run(character->CorDoStamping()); return;
        case 9: character->run(character->CorPushVotePaper()); return;
        default: break;
    }
    const auto walk = walks().find(index);
    if (walk == walks().end()) return;
    for (const Beat& beat : walk->second.now) perform(beat.cue, beat.index);
    // A newer walk does not cancel this one's beats.
    run(timedChain(index));
}

// Each wait starts after the previous beats. Walk 10 takes 3 + 1.5 + 3 + 4 + 3 + 1.5 + 3 + 2 = 21
// seconds until Arrive leads to endSequence().
Routine MainManager::timedChain(int index) {
    for (const TimedBeats& step : walks().at(index).then) {
        co_await seconds(step.seconds);
        for (const Beat& beat : step.beats) perform(beat.cue, beat.index);
    }
}

// Numbers other than 0 to 4 are ignored.
void MainManager::MovePathTweenOnComplete(int index) {
    if (index >= 0 && index < 4)
        chapter(index).Play();
    else if (index == 4)
        endSequence();
}

void MainManager::endSequence() {
    objBlackOut->show();
    // The change of place waits for the 2 second fade to finish, so that it happens behind a fully
    // black image.
    tween::fade(imgBlackOut, 1, 2).ease(Ease::Linear).onComplete([this] {
        objBlackOut->hide();
        aim().Empty();
        openRoom();
        objUserHead->setLocalRotation(Quat::identity);
        tv_screenPlayer->node().hide();
        openResult();
        run(WaitAndDo(27, {this, [] {}}));
    });
}

void MainManager::openResult() {
    logInfo("선택된 번호 = {0}", selectIndex);
    const List<Ref<TV_ScreenPlayer>> screens = {tv_screenPlayer_0, tv_screenPlayer_1, tv_screenPlayer_2};
    // With -1, no candidate chosen, the room stays without a result video.
    if (selectIndex < 0 || selectIndex >= screens.size()) return;
    TV_ScreenPlayer& screen = *screens[selectIndex];
    screen.node().show();  // it finds its player and mesh as it wakes
    screen.applyToMesh->setEnabled(true);
    // Number 0 is what the room's TV plays in roomTimeline(), so candidates count from 1:
    // selectIndex 2 uses tv_screenPlayer_2 and plays 3.
    screen.Play(selectIndex + 1);
}

void MainManager::Reset() {
    for (const Ref<AudioSource>& source : findComponents<AudioSource>()) source->stop();
    // Comes before the state is set back, because a pending timeline or walk could still call
    // Next() or play a chapter afterwards.
    stopAllRoutines();
    currentIndex = -1;
    objRoomRoot->show();
    objVotingRoot->hide();
    for (int i = 0; i < 4; ++i) chapter(i).Reset();
    tv_screenPlayer->Reset();
    // Undoes the hiding done in endSequence().
    tv_screenPlayer->node().show();
    for (const Ref<TV_ScreenPlayer>& screen : {tv_screenPlayer_0, tv_screenPlayer_1, tv_screenPlayer_2})
        screen->node().hide();
    characterMove->Reset();
    character->Reset();
    objUserHead->setParent({});
    // The head has no parent at this point. Next() then runs openRoom(), which attaches it to the
    // seat again.
    objUserHead->setPosition({0, 0.65f, -7.5f});
    objUserHead->setLocalRotation(Quat::identity);
    hide(objRoomMessages);
    hide(objVoteAddedMessage);
    AudioManager::instance->StopOnShot();
    Scenes::load("e161002013");
    Next();
}

void MainManager::Quit() {
    // The exchange sets the flag and returns its old value, so only the first call gets past this
    // line. Reset() does not clear the flag.
    if (std::exchange(onetimeQuit, true)) return;
    SceneLoadManager::release();
    MediaDownloadManager::Instance()->ClickExit();
}

}  // namespace vq::app::e161002013

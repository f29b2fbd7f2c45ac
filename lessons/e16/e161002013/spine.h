#pragma once

#include "engine/engine.h"

namespace vq::app::e161002013 {

class AimController;
class Chapter;
class Chapter_0;
class Chapter_1;
class Chapter_2;
class Chapter_3;
class Character;
class CharacterMove2;
class TV_ScreenPlayer;
class VoteOfficial_0;
class VoteOfficial_1;

/// What a gaze button does, by its name.
enum class ButtonType { None, Confirm, Start, Reset, Quit, Candidate_0, Candidate_1, Candidate_2 };
/// `End` once a chapter's last step has been played; the walk to it is then not made again.
enum class ChapterState { First, Ing, End };
/// Places in the clip list of the `AudioManager`.
enum class SoundOneShot {
    Touch,
    PopUp,
    Right,
    Wrong,
    _003,
    _004_01,
    _004_02,
    _005_01,
    _005_02,
    _006_01,
    _006_02,
    _006_03,
    _006_04,
    _006_05,
    _007,
    _008,
    ImagePopup,
    voice_01,
    voice_13,
    voice_14,
    voice_15,
    voice_16,
    voice_17,
    voice_18,
    voice_19,
    voice_20,
    voice_21,
    voice_22,
    voice_100,
};

/// Six sources for short sounds: a new one takes the first that is free, or cuts off the first.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> instance;
    static constexpr int sourceCount = 6;

    List<Shared<AudioClip>> oneShotClipArr;  ///< in `SoundOneShot` order
    List<Ref<AudioSource>> audioOneShotSourceArr;

    void OneShot(SoundOneShot index) { OneShot(index, 1); }
    void OneShot(SoundOneShot index, float volume);
    void Mute(bool muted);
    void StopOnShot();

private:
    void wake() override;

    VQ_EXPOSE(AudioManager, oneShotClipArr, Mute, StopOnShot)
};

/// The lesson's step: the TV room (-1), the four chapters (0 to 3) and the ballot box with the way home (4). It walks
/// the voter from station to station, and leads back to the room for the chosen candidate's video.
class MainManager : public Component {
public:
    static inline Ref<MainManager> instance;
    static constexpr float aimSpeed = 1.5f;  ///< seconds that the gaze aim takes to fill

    /// What the voter does at one beat of a walk: M is a way point, L a look target.
    enum class Cue { ShowVoter, SeatView, WalkToM, WalkToL, Stop, TurnToM, TurnToL, PlayChapter, SayDone, Arrive };

    Ref<ArTransition> transitionManager;
    int currentIndex = -1;
    Ref<Node> objVotingRoot, objTitleChapter;
    List<Ref<Node>> objMoves2;   ///< way points of the voter, 1 to 11
    List<Ref<Node>> objLookAts;  ///< what the voter turns to, 0 to 4; the last is also walked to
    Ref<Node> objUserHead;
    Ref<Character> character;
    Ref<CharacterMove2> characterMove;
    Ref<VoteOfficial_0> voteOfficial_0;
    Ref<VoteOfficial_1> voteOfficial_1;
    Ref<Chapter_0> chapter_0;
    Ref<Chapter_1> chapter_1;
    Ref<Chapter_2> chapter_2;
    Ref<Chapter_3> chapter_3;
    Ref<Node> objQuitPanel, objAim, objMessageBox;
    Ref<Node> objBlackOut;
    Ref<Image> imgBlackOut;
    Ref<TV_ScreenPlayer> tv_screenPlayer;                                          ///< the room's TV
    Ref<TV_ScreenPlayer> tv_screenPlayer_0, tv_screenPlayer_1, tv_screenPlayer_2;  ///< by candidate
    Ref<Node> objRoomRoot;
    Ref<Node> tfRoomCamHead;  ///< the pupil's seat in the room
    List<Ref<Node>> objRoomMessages, objVoteAddedMessage;
    int selectIndex = -1;  ///< the chosen candidate
    bool onetimeQuit = false;
    List<Ref<Node>> CharacterObject;  ///< the voter as seen in the room, and the other figure

    void Next();
    void ActionControl(int index);
    void MovePathTweenOnComplete(int index);
    Routine WaitAndDo(float time, Callback<> action);
    Routine CorFirstNextScene();
    void Reset();
    void Quit();
    void HeadRotationOnComplete() {}
    void PositionMoveOnComplete() {}
    void OnMoveComplete() {}
    void OnLookAtComplete() {}

    AimController& aim() const;

private:
    void wake() override;
    void start() override;
    /// The timed beats of a walk.
    Routine timedChain(int index);
    void perform(Cue cue, int index);
    void openRoom();
    Routine roomTimeline();
    void endSequence();
    void openResult();
    /// The chapters by number.
    Chapter& chapter(int index) const;
    void later(float seconds, Callback<> action) { run(WaitAndDo(seconds, std::move(action))); }

    VQ_EXPOSE(MainManager, transitionManager, currentIndex, objVotingRoot, objTitleChapter, objMoves2, objLookAts,
              objUserHead, character, characterMove, voteOfficial_0, voteOfficial_1, chapter_0, chapter_1, chapter_2,
              chapter_3, objQuitPanel, objAim, objMessageBox, objBlackOut, imgBlackOut, tv_screenPlayer,
              tv_screenPlayer_0, tv_screenPlayer_1, tv_screenPlayer_2, objRoomRoot, tfRoomCamHead, objRoomMessages,
              objVoteAddedMessage, selectIndex, CharacterObject, Next, ActionControl, MovePathTweenOnComplete, Reset,
              Quit, HeadRotationOnComplete, PositionMoveOnComplete, OnMoveComplete, OnLookAtComplete)
};

}  // namespace vq::app::e161002013

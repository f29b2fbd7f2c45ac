#pragma once

#include "frameworks/marker_kit/events/relays.h"
#include "frameworks/marker_kit/events/runners.h"
#include "lessons/m21/m210001100/markers.h"

namespace vq::app::m210001100 {

/// An indexed list of objects.
class ObjectContainer : public Component {
public:
    Nodes objects;

    /// Empty outside the list.
    Ref<Node> GetObjectByIndex(int value) const { return objects.hasIndex(value) ? objects[value] : Ref<Node>(); }
    void SetAvtiveAll(bool value) { setAllActive(objects, value); }

private:
    VQ_EXPOSE(ObjectContainer, objects, GetObjectByIndex, SetAvtiveAll)
};

/// Only marks an object.
class LocationPreviewInfoPool : public Component {
    VQ_EXPOSE(LocationPreviewInfoPool)
};

/// Narrated text pages: the first time through each page follows when its narration has ended; afterwards the pupil
/// turns them freely.
class StringPageManager : public Component {
public:
    Ref<Button> leftButton, rightButton;
    Ref<Text> targetText;
    Ref<AudioSource> audioSource;
    List<Shared<AudioClip>> clips;
    bool aleayPlaySounds = false;

    const List<String>& Values() const { return values; }
    /// Starts the first pass again.
    void SetValues(List<String> pages);
    void SetAleayPlaySounds(bool value) { aleayPlaySounds = value; }
    void SetButtonEvent();
    void Button_StopAutoEvent() { autoTurn.stop(); }
    void SetPage(int targetPage);
    int page() const { return currentPage; }

private:
    void onEnable() override { isEnd = false; }
    Routine AutoNextPageByAudioLenth(float clipLength);
    Routine EndEvent(float clipLength);

    List<String> values;
    int currentPage = 0;
    bool isEnd = false;
    RoutineHandle autoTurn, endEvent;

    VQ_EXPOSE(StringPageManager, leftButton, rightButton, targetText, audioSource, clips, aleayPlaySounds,
              SetAleayPlaySounds, SetButtonEvent, Button_StopAutoEvent, SetPage)
};

/// The boundaries' page texts and narrations.
class PlateDescriptPool : public Component {
public:
    Ref<StringPageManager> pageManager;
    List<Shared<AudioClip>> audio_mm_Divergent, audio_cc_Divergent, audio_cc_Convergent, audio_mm_Convergent,
        audio_mc_Convergent, audio_mm_Conservative, audio_mc_Conservative;
    List<String> mm_Divergent, cc_Divergent, cc_Convergent, mm_Convergent, mc_Convergent, mm_Conservative,
        mc_Conservative;

    PlateDescriptPool();
    void SetTexts(int plateState);

private:
    VQ_EXPOSE(PlateDescriptPool, pageManager, audio_mm_Divergent, audio_cc_Divergent, audio_cc_Convergent,
              audio_mm_Convergent, audio_mc_Convergent, audio_mm_Conservative, audio_mc_Conservative, SetTexts)
};

class TargetManager;

/// A place to find on a location map.
class TargetCtrl : public Component {
public:
    Ref<TargetManager> targetManager;

    /// Reveals and counts the place, or hides it.
    void SetFade(bool value);

private:
    VQ_EXPOSE(TargetCtrl, targetManager, SetFade)
};

/// One location map: in the quiz the pupil taps its places; in the location view they all show.
class TargetManager : public Component {
public:
    List<Ref<Image>> targets;  ///< the marks; each one's parent is its tap area
    List<Ref<Button>> locationTargets;
    Ref<Button> answer, replay;
    Ref<Animator> backButton_Anim;
    Ref<Node> incorrectPool;
    bool isQuiz = false;
    int findTargetCount = 0;

    void SetFadeAll(bool value);
    void SetLocationFadeAll(bool value);
    void FindTarget();
    void RunHint() { run(Hint()); }
    Routine Hint();
    /// One mark as revealed or hidden.
    static void showMark(Image& mark, bool value);

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(TargetManager, targets, locationTargets, answer, replay, backButton_Anim, incorrectPool, isQuiz,
              findTargetCount, SetFadeAll, SetLocationFadeAll, FindTarget, RunHint)
};

/// The hint button: shows the current boundary's places for a moment.
class QuizHintManager : public Component {
public:
    Ref<Node> targetManager;

    void RunHint();

private:
    VQ_EXPOSE(QuizHintManager, targetManager, RunHint)
};

/// Fills the boundary's screen: title, narrated pages and the two map buttons.
class ContentsMgr_m210001100 : public Component {
public:
    static inline Ref<ContentsMgr_m210001100> instance;

    bool isPlay = false;
    Ref<Node> rootParent;
    Ref<QuorraFadeCtrl> mainMenu;
    Ref<Node> home;
    Ref<QuorraFadeCtrl> backframe, mapInfo, mapIntro_FindButton, infoSelectMapLocation;
    Ref<Node> answerContainer;
    Ref<Button> map, location;
    Ref<QuorraFadeCtrl> plateInfo;
    Ref<Text> plateInfo_Title, plateInfo_SubTitle;
    Ref<QuorraFadeCtrl> plateDescript;
    Ref<PlateDescriptPool> plateDescriptPool;
    Ref<StringPageManager> plateStringPageManager;
    Ref<SetText> mapIntroText;
    Ref<ObjectContainer> mapLocationPool;
    Ref<QuizHintManager> quizHint;
    List<Ref<TargetManager>> targetManagers;

    void SetContents(int plateState);
    void SetIsPlay(bool value) { isPlay = value; }
    void SetActiveAllmapLocationPool(bool value) { mapLocationPool->SetAvtiveAll(value); }
    void SetMapButtonEvent();
    void SetLocationButtonEvent();

private:
    void wake() override { instance = this; }
    void onDestroy() override;
    void openQuiz();
    void openLocations();

    VQ_EXPOSE(ContentsMgr_m210001100, isPlay, rootParent, mainMenu, home, backframe, mapInfo, mapIntro_FindButton,
              infoSelectMapLocation, answerContainer, map, location, plateInfo, plateInfo_Title, plateInfo_SubTitle,
              plateDescript, plateDescriptPool, plateStringPageManager, mapIntroText, mapLocationPool, quizHint,
              targetManagers, SetContents, SetIsPlay, SetActiveAllmapLocationPool, SetMapButtonEvent,
              SetLocationButtonEvent)
};

}  // namespace vq::app::m210001100

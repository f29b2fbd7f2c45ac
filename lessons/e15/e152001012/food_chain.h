#pragma once

#include "common/flow/sequence.h"
#include "common/vr/player_controller.h"

namespace vq::app::e152001012 {

/// The food chain in a small landscape: the pupil chooses an animal, walks between five points and offers it foods.
/// What it eats is marked on its chain and explained; when it has found all its foods, its ending plays.
class MarkerStory01 : public Component {
public:
    Ref<AudioSource> source;
    List<Shared<AudioClip>> clip;  ///< 0, 1 the introduction; 2 to 4 an animal chosen; then what each animal eats
    Ref<CanvasGroup> narCanvasGroup;
    Ref<Node> cameraTransform;  ///< where a choice carries the player
    List<Ref<Node>> PointTransforms;
    List<Ref<Node>> CharacterObject;
    int characterNum = 0;
    Ref<Node> SelectCanvas;
    List<Ref<Node>> MovePointObject, NameObject, foodEatCanvas;
    List<Ref<Node>> ArrowObject, EatImage, EatIcon;  ///< by food slot; the icons say what has been found
    Ref<Node> foodChainCanvas;
    List<String> FoodName, CharacterName;
    Ref<Node> MsgBoxObj;
    Ref<Text> msgText;
    Ref<Node> rect;  ///< turned towards each point
    Ref<Animator> eagleAniCtr;
    Ref<Node> eagleObject, eagleArrow;
    Ref<AudioSource> eagleAudio;
    List<Ref<Animator>> EndingAniCTR;  ///< "Play" and "Stop"
    List<Ref<Node>> EndingArrow;
    Ref<AudioSource> EndingAudio;
    List<Ref<Node>> hideName;
    int pointNum = 0;
    Ref<Node> eaglecanvas;
    List<Ref<Node>> animals;

    void Play();
    void Stop();
    void OnClickSelectCharacter(int num);
    void OnClickPoint(int num);
    void OnClickEat(int num);
    void NameShow() { showOnly(NameObject, pointNum); }
    void NameHIde() { hide(NameObject); }
    void EatImageHide() { hide(EatImage); }
    /// Shows the buttons of the other points once the pupil stands at one.
    void TeleportComplete();
    void CharacterSelectComplete();
    void EndingEvent(int num);

private:
    Routine ContentPlay();
    Routine Ending(int num);
    Routine AudioPlay(Shared<AudioClip> playClip);
    /// One clip after another, each to its end.
    Routine AudioPlay(List<Shared<AudioClip>> clips);
    /// A clip while the narration panel shows `text`.
    Routine AudioPlay(Shared<AudioClip> playClip, Ref<Text> panelText, String text);
    void ContentReset();
    void eat(int slot, int narration);
    void refuse(const String& pattern, int food);
    bool found(const List<int>& slots) const;

    SequenceSlot intro, ending;

    VQ_EXPOSE(MarkerStory01, source, clip, narCanvasGroup, cameraTransform, PointTransforms, CharacterObject,
              characterNum, SelectCanvas, MovePointObject, NameObject, foodEatCanvas, ArrowObject, EatImage, EatIcon,
              foodChainCanvas, FoodName, CharacterName, MsgBoxObj, msgText, rect, eagleAniCtr, eagleObject, eagleArrow,
              eagleAudio, EndingAniCTR, EndingArrow, EndingAudio, hideName, pointNum, eaglecanvas, animals, Play, Stop,
              OnClickSelectCharacter, OnClickPoint, OnClickEat, NameShow, NameHIde, EatImageHide, TeleportComplete,
              CharacterSelectComplete, EndingEvent)
};

/// The overview of the three chains; opening it tells whether the chosen animal's chain is complete.
class FoodChainCanvas : public Component {
public:
    Ref<AudioSource> source;
    List<Shared<AudioClip>> clip;  ///< one summary per animal
    Ref<MarkerStory01> story;
    List<Ref<Node>> Item_01, Item_02, Item_03;  ///< the links of each animal's chain
    List<Ref<Node>> MsgObject;                  ///< one per animal
    Ref<Node> EndArrowObject;                   ///< shown when every chain is complete

private:
    void onEnable() override;
    void onDisable() override;

    VQ_EXPOSE(FoodChainCanvas, source, clip, story, Item_01, Item_02, Item_03, MsgObject, EndArrowObject)
};

/// Plays its node's sound every ten seconds.
class AutoAudioPlay : public Component {
public:
    Ref<AudioSource> source;

private:
    void start() override;
    Routine repeat();

    VQ_EXPOSE(AutoAudioPlay, source)
};

/// Hides its node three seconds after each time it is shown.
class AutoHIde : public Component {
    void onEnable() override;
    Routine hideLater();

    RoutineHandle waiting;

    VQ_EXPOSE(AutoHIde)
};

/// Turns about the vertical axis as the camera does, so that a label reads from wherever the pupil stands.
class CamTargetRotation : public Component {
public:
    Ref<Node> camTransform;

private:
    void onEnable() override;
    void lateUpdate() override;
    void face();

    VQ_EXPOSE(CamTargetRotation, camTransform)
};

}  // namespace vq::app::e152001012

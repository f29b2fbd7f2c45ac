#pragma once

#include "frameworks/scenario/widgets.h"

/// The virtual-worlds creator: a hologram call recorded with a turning camera, a gallery of holograms, a painter who
/// hides among the visitors, a water park whose animals are fed one by one, and the licence.
namespace vq::app::c000300039 {

using namespace scenario;

enum class EScene {
    MV02_Chapter1_0,
    MV02_Chapter1_1,
    MV02_Chapter2_1,
    MV02_Chapter3_1,
    MV02_Chapter3_2,
    MV02_Chapter4_1,
    MV02_Chapter5_1,
    SelectMode
};

/// The value with the path of its scene.
SceneRef scene(EScene value);

/// The hologram's two topics: each opens its page and narrates it for 50 points; after both the script goes on.
class c000300039_HologramInfo : public UiGamePanel {
public:
    String GotoGroupKey;
    Ref<Node> CloseSet;
    Ref<Button> ButtonWhatis1, ButtonWhatis2, ButtonPrinciple1, ButtonPrinciple2;
    Ref<Node> WhatisSet, PrincipleSet;
    Ref<AudioSource> AudioObject1;
    List<Shared<AudioClip>> clip;
    int openCount = 0;

    void ReOrder1() override;
    void OnClickWhatis();
    void OnClickPrinciple();

private:
    void start() override;
    Routine GameStep1();
    Routine GameStep2();
    Routine afterPage(Shared<AudioClip> narration);
    void bringIntoView();

    VQ_EXPOSE(c000300039_HologramInfo, GotoGroupKey, CloseSet, ButtonWhatis1, ButtonWhatis2, ButtonPrinciple1,
              ButtonPrinciple2, WhatisSet, PrincipleSet, AudioObject1, clip, OnClickWhatis, OnClickPrinciple)
};

/// The hologram camera: tapped, it turns and the script goes on.
class c000300039_Camera : public Component, public IUnitOrder {
public:
    String GotoGroupKey1;
    String GotoGroupKey2;
    Ref<Button> CameraButton;
    Ref<Node> CameraAniObj;

    void InitOrder() override;
    void ReOrder1() override;
    void ReOrder2() override { notImplemented("c000300039_Camera.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300039_Camera.ReOrder3"); }
    void OnClick();

private:
    void start() override;

    Ref<Animator> CameraAni;
    Ref<ScannerObject> eff;

    VQ_EXPOSE(c000300039_Camera, GotoGroupKey1, GotoGroupKey2, CameraButton, CameraAniObj, OnClick)
};

/// The record panel: its icon blinks from the press until the panel goes.
class c000300039_Record : public UiGamePanel {
public:
    String GotoGroupKey;
    Ref<Image> image1;
    Shared<Texture> sprite1, sprite2;
    Ref<Button> button1;
    bool flag = false;

    void OnClick();

private:
    void onDisable() override { flag = false; }
    Routine Processor();

    VQ_EXPOSE(c000300039_Record, GotoGroupKey, image1, sprite1, sprite2, button1, OnClick)
};

class c000300039_Stop : public UiGamePanel {
public:
    String GotoGroupKey;
    Ref<Button> button1;

    void OnClick();

private:
    VQ_EXPOSE(c000300039_Stop, GotoGroupKey, button1, OnClick)
};

/// The saving display: four pictures in turn while it shows.
class c000300039_InputSave : public UiGamePanel {
public:
    Ref<Image> image;
    Shared<Texture> sprite1, sprite2, sprite3, sprite4;
    bool flag = false;

private:
    void start() override;
    void onDisable() override { flag = false; }
    Routine Process();

    VQ_EXPOSE(c000300039_InputSave, image, sprite1, sprite2, sprite3, sprite4)
};

/// The gallery of chapter 3_1: five pictures, the visitors and the statue come in with their labels; the statue,
/// tapped, turns to its own look.
class c000300039_ArtGallery_MV02_3_1 : public Component, public IUnitOrder {
public:
    String GotoGroupKey;
    Ref<Node> Holo, Picture, Spectators, Venus;
    Ref<ObjectResourceManager> orm;

    void InitOrder() override { run(GalleryStart()); }
    void ReOrder1() override;
    void ReOrder2() override { notImplemented("c000300039_ArtGallery_MV02_3_1.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300039_ArtGallery_MV02_3_1.ReOrder3"); }
    void OnClickVenus();

private:
    void start() override;
    Routine GalleryStart();

    List<Ref<Node>> HoloObject, PictureObject, SpectatorsObject;
    Ref<Animator> VenusAni;
    Ref<Button> VenusButton;
    Ref<ScannerObject> VenusEff;
    Ref<MeshRenderer> VenusRenderer;

    VQ_EXPOSE(c000300039_ArtGallery_MV02_3_1, GotoGroupKey, Holo, Picture, Spectators, Venus, orm, OnClickVenus)
};

/// The gallery of chapter 3_2: the painter hides among the visitors; found, he shows himself and is asked for a photo.
class c000300039_ArtGallery_MV02_3_2 : public Component, public IUnitOrder {
public:
    String GotoGroupKey1;
    String GotoGroupKey2;
    Ref<Node> Spectators, DruskQ_holo, DruskMain_holo, Photographer_holo, Drusk;
    Ref<AudioSource> AudioObject1, AudioObject2;
    List<Shared<AudioClip>> clips;

    void InitOrder() override;
    void ReOrder1() override { run(PhotoYesRun()); }
    void ReOrder2() override { run(PhotoNoRun()); }
    void ReOrder3() override { notImplemented("c000300039_ArtGallery_MV02_3_2.ReOrder3"); }
    void OnClickRight();
    void OnClickWrong(int i);
    void SpectatorsButton(bool b);
    void SpectatorsEff(bool b);

private:
    void start() override;
    void play(const Ref<AudioSource>& source, int entry);
    float length(int entry) const;
    void turn(int i);
    Routine DruskRun();
    Routine WrongRun(int i);
    Routine PhotoYesRun();
    Routine PhotoNoRun();

    List<Ref<Node>> SpectatorsObject;
    Ref<Animator> DruskanimObject;

    VQ_EXPOSE(c000300039_ArtGallery_MV02_3_2, GotoGroupKey1, GotoGroupKey2, Spectators, DruskQ_holo, DruskMain_holo,
              Photographer_holo, Drusk, AudioObject1, AudioObject2, clips, OnClickRight, OnClickWrong)
};

class c000300039_DruskShotYesNo_MV02_3_2 : public UiWorldPanel {
public:
    String GotoGroupKey1;
    String GotoGroupKey2;

    void OnClickYes() { Main::instance().gotoGroup(GotoGroupKey1); }
    void OnClickNo() { Main::instance().gotoGroup(GotoGroupKey2); }

private:
    VQ_EXPOSE(c000300039_DruskShotYesNo_MV02_3_2, GotoGroupKey1, GotoGroupKey2, OnClickYes, OnClickNo)
};

/// The photo with the painter: the pupil's avatar beside him, the caption, then it goes.
class c000300039_DruskPhoto_MV02_3_2 : public UiWorldPanel {
public:
    Ref<Image> imgPicture;
    List<Shared<Texture>> sprAvatars;
    Ref<Image> DruskText;
    Ref<AudioSource> AudioObject1;
    List<Shared<AudioClip>> clips;

private:
    void start() override;
    Routine Run();

    VQ_EXPOSE(c000300039_DruskPhoto_MV02_3_2, imgPicture, sprAvatars, DruskText, AudioObject1, clips)
};

/// The water park: four animals fed in turn, each stage by the right tap; the feed turns to the fed animal.
class c000300039_WaterPark : public Component, public IUnitOrder, public IGameTimer {
public:
    String GotoGroupKey1, GotoGroupKey2, GotoGroupKey3, GotoGroupKey4;
    Ref<Node> Tropical_Fish_A, Yellowtail, Tropical_Fish_B, Killer_Whale;
    Ref<Node> Feed;
    Ref<AudioSource> AudioObject1, AudioObject2;
    List<Shared<AudioClip>> clips;
    int GameStep = 0;
    float FeedTime = 0;
    float FeedRotOffect = 0;
    Ref<Node> FeedTarget;

    void InitOrder() override;
    void ReOrder1() override;
    void ReOrder2() override { notImplemented("c000300039_WaterPark.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300039_WaterPark.ReOrder3"); }
    void OnClickTropical_Fish_A() { fed(1); }
    void OnClickYellowtail() { fed(2); }
    void OnClickTropical_Fish_B() { fed(3); }
    void OnClickKiller_Whale();
    void OnFeed() { FeedTime = 3; }
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override { StopGame(); }

    /// The yaw, in degrees, that faces a point from the centre.
    static Vec3 GetShootAngle(const Vec3& target);

private:
    void start() override;
    void update() override;
    void InitGame(int gameStep);
    void fed(int stage);
    void Right();
    void Wrong();
    void StopGame();
    void ActiveBubbleEffect(const Ref<Node>& animal, bool b);
    void ActiveSelectEffect(const Ref<Node>& animal, bool b);
    Ref<Node> animal(int stage) const;
    void enableButtons(int stage);

    Ref<Button> Tropical_Fish_A_Button, Yellowtail_Button, Tropical_Fish_B_Button, Killer_Whale_Button;
    Ref<GameTimer> timer;

    VQ_EXPOSE(c000300039_WaterPark, GotoGroupKey1, GotoGroupKey2, GotoGroupKey3, GotoGroupKey4, Tropical_Fish_A,
              Yellowtail, Tropical_Fish_B, Killer_Whale, Feed, AudioObject1, AudioObject2, clips, GameStep,
              OnClickTropical_Fish_A, OnClickYellowtail, OnClickTropical_Fish_B, OnClickKiller_Whale, OnFeed)
};

// Chapter frames.

/// The board of the visual information, the robot's welcome and the avatar choice.
class c000300039_SceneFrame_MV02_1_1 : public WelcomeChapterFrame {
public:
    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300039_SceneFrame_MV02_1_1)
};

class c000300039_SceneFrame_MV02_2_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans, QuizTrans, HoloPosition;
    Ref<c000300039_HologramInfo> HoloInfo;
    Ref<c000300039_Camera> CameraObject;
    Ref<Node> CameraObjectAnimation;
    Ref<UiWorldPanel> RecordCamera, StopCamera, InputSave, SpaceMod, Play;
    Ref<Node> HoloEff, HoloFuture, HoloSuccess, QuizBGM;
    Ref<UIQuizSimple> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300039_SceneFrame_MV02_2_1, OrgTrans, QuizTrans, HoloPosition, HoloInfo, CameraObject,
              CameraObjectAnimation, RecordCamera, StopCamera, InputSave, SpaceMod, Play, HoloEff, HoloFuture,
              HoloSuccess, QuizBGM, Quiz)
};

class c000300039_SceneFrame_MV02_3_1 : public ChapterFrame {
public:
    Ref<UiWorldPanel> HoloOn;
    Ref<c000300039_ArtGallery_MV02_3_1> ArtGallery;
    Ref<UiWorldPanel> Exhibition, VenusInfo;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300039_SceneFrame_MV02_3_1, HoloOn, ArtGallery, Exhibition, VenusInfo)
};

class c000300039_SceneFrame_MV02_3_2 : public ChapterFrame {
public:
    Ref<UiWorldPanel> StarryNightInfo;
    Ref<c000300039_ArtGallery_MV02_3_2> ArtGallery;
    Ref<UiWorldPanel> DruskShotYesNo, DruskPhoto;
    Ref<Node> QuizBGM;
    Ref<UIQuizOX> Quiz;
    Ref<Node> QuizClear, OrgTrans, QuizTrans;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300039_SceneFrame_MV02_3_2, StarryNightInfo, ArtGallery, DruskShotYesNo, DruskPhoto, QuizBGM, Quiz,
              QuizClear, OrgTrans, QuizTrans)
};

class c000300039_SceneFrame_MV02_4_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans, QuizTrans;
    Ref<c000300039_WaterPark> WaterPark;
    Ref<UiWorldPanel> FishInfoA, FishInfoYellow, FishInfoB, Killer_Whale;
    Ref<Node> MissionClear, WaterBGM, QuizBGM;
    Ref<UIQuizSimple> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300039_SceneFrame_MV02_4_1, OrgTrans, QuizTrans, WaterPark, FishInfoA, FishInfoYellow, FishInfoB,
              Killer_Whale, MissionClear, WaterBGM, QuizBGM, Quiz)
};

}  // namespace vq::app::c000300039

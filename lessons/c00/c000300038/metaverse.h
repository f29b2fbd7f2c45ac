#pragma once

#include "frameworks/scenario/pipe_set.h"

/// The metaverse creator: a star's face scanned, analysed and rendered into an avatar, a concert stage built from its
/// parts in a virtual world, the avatar's friends invited to the show, a roller-coaster track laid piece by piece and
/// ridden, and the licence.
namespace vq::app::c000300038 {

using namespace scenario;

enum class EScene {
    MV01_Chapter1_0,
    MV01_Chapter1_1,
    MV01_Chapter2_1,
    MV01_Chapter3_1,
    MV01_Chapter4_1,
    MV01_Chapter4_2,
    MV01_Chapter4_3,
    MV01_Chapter5_1,
    SelectMode
};

/// The value with the path of its scene.
SceneRef scene(EScene value);

/// The client's popup: the client's information, the scan of the face, the AI analysis and the rendering of the
/// avatar, each stage started by its own button and played as a timed run of pictures.
class c000300038_ClientPopup_MV01_2_1 : public UiWorldPanel, public IUnitOrder {
public:
    String GotoGroupKey1;  ///< after the client's information
    String GotoGroupKey2;  ///< after the rendering
    Ref<Node> Client, ClientInfoObject, TopStar, TopStarScanObject, TopStarUnivers;
    Ref<Node> face00, face01, face02, face03;
    Ref<Node> TopStarTracking, TopStarMod;
    Ref<Node> ana00, ana01, ana02;
    Ref<Node> AIanaButtonObject;
    Ref<Node> ACana00, ACana01, ACana02, ACana03;
    Ref<Node> AvatarRen00, AvatarRen01, AvatarRen02;
    Ref<Node> RenderingButtonObject;
    Ref<AudioSource> AudioObject1;
    List<Shared<AudioClip>> clips;  ///< the stages' narrations

    void InitOrder() override;
    void ReOrder1() override;
    void ReOrder2() override { notImplemented("c000300038_ClientPopup_MV01_2_1.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300038_ClientPopup_MV01_2_1.ReOrder3"); }
    void OnClickClientInfoButton();
    void OnClickScanButton();
    void OnClickAIanaButtonObjectButton();
    void OnClickRenderingObjectButton();

    /// One row of a stage: what shows and hides at once, then a wait, a narration or a jump.
    struct Step {
        List<String> shown;
        List<String> hidden;
        float wait = 0;
        int narration = -1;
        bool popup = false;
    };
    static const List<Step>& stage(int number);

private:
    void start() override;
    Ref<Node> part(const String& name);
    void press(Ref<Button>& button, const Ref<Node>& object, int stageNumber);
    Routine playStage(int number);

    Ref<Button> clientInfoButton, scanButton, AIanaButton, RenderingButton;

    VQ_EXPOSE(c000300038_ClientPopup_MV01_2_1, GotoGroupKey1, GotoGroupKey2, Client, ClientInfoObject, TopStar,
              TopStarScanObject, TopStarUnivers, face00, face01, face02, face03, TopStarTracking, TopStarMod, ana00,
              ana01, ana02, AIanaButtonObject, ACana00, ACana01, ACana02, ACana03, AvatarRen00, AvatarRen01,
              AvatarRen02, RenderingButtonObject, AudioObject1, clips, OnClickClientInfoButton, OnClickScanButton,
              OnClickAIanaButtonObjectButton, OnClickRenderingObjectButton)
};

/// The concert stage: of six parts the stage, the lights and the screen are chosen in turn; each right part (or a
/// pass at the time limit) builds its element. After the screen the script goes on.
class c000300038_MV01_Concert : public Component, public IUnitOrder, public IGameTimer {
public:
    String GotoGroupKey;
    Ref<Node> ConcertStage, ConcertLight, ConcertScreen;
    Ref<AudioSource> AudioObject1, AudioObject2;
    List<Shared<AudioClip>> clip;
    Ref<Node> Design_Parts, Border_Parts, Truss_Parts, Light_Parts_o, Stage_Parts_o, Screen_Parts_o;
    int GameStepNum = 0;

    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300038_MV01_Concert.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300038_MV01_Concert.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300038_MV01_Concert.ReOrder3"); }
    void OnClick(String name);
    void ButtonActive(bool b);
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override { StopGame(); }

private:
    void start() override;
    void Right(int num);
    void Wrong();
    void StopGame() { OnClick("Pass"); }
    Routine Build(int step);
    Routine LerpScale(Ref<Node> go, float orgScale, float targetScale, float timeLimit);
    void playClip(const Ref<AudioSource>& source, int index);
    float clipLength(int index) const;

    List<Ref<Button>> buttons;
    Ref<GameTimer> timer;

    VQ_EXPOSE(c000300038_MV01_Concert, GotoGroupKey, ConcertStage, ConcertLight, ConcertScreen, AudioObject1,
              AudioObject2, clip, Design_Parts, Border_Parts, Truss_Parts, Light_Parts_o, Stage_Parts_o, Screen_Parts_o,
              GameStepNum, OnClick)
};

/// The friends who come to the show: shown two halves interleaved, the last one after them; the farewell takes the
/// last one away again.
class c000300038_MV01_AvatarFriends : public Component, public IUnitOrder {
public:
    String GotoGroupKey1;
    String GotoGroupKey2;
    Ref<Node> Friends;

    void InitOrder() override { notImplemented("c000300038_MV01_AvatarFriends.InitOrder"); }
    void ReOrder1() override { notImplemented("c000300038_MV01_AvatarFriends.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300038_MV01_AvatarFriends.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300038_MV01_AvatarFriends.ReOrder3"); }
    void OnClickOpen();
    void OnClickOut();

    /// The order of the reveal for `n` friends (the last shown twice when `n` is even).
    static List<int> revealOrder(int n);

private:
    void start() override;
    Routine Reveal();
    Routine Farewell();

    List<Ref<Node>> FriendList;

    VQ_EXPOSE(c000300038_MV01_AvatarFriends, GotoGroupKey1, GotoGroupKey2, Friends, OnClickOpen, OnClickOut)
};

/// A panel whose picture alternates until its button is offered; the button jumps on.
class c000300038_UIFriendImageLoop : public UiWorldPanel, public IUnitOrder {
public:
    String GotoGroupKey;
    Ref<Button> button;
    Ref<Image> img;
    Shared<Texture> imgPicture1, imgPicture2;
    float ChangeTile = 1;
    Ref<AudioSource> AudioChannel;
    Shared<AudioClip> ChangeAudio;
    bool LoopOnFlag = true;

    void InitOrder() override { LoopOnFlag = true; }
    void ReOrder1() override;
    void ReOrder2() override { notImplemented("c000300038_UIFriendImageLoop.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300038_UIFriendImageLoop.ReOrder3"); }
    void OnClick();

private:
    void start() override;
    void onDisable() override { LoopOnFlag = false; }
    Routine Alternate();
    Routine ChangeOnce();

    VQ_EXPOSE(c000300038_UIFriendImageLoop, GotoGroupKey, button, img, imgPicture1, imgPicture2, ChangeTile,
              AudioChannel, ChangeAudio, LoopOnFlag, OnClick)
};

// Chapter frames.

class c000300038_SceneFrame_MV01_1_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans, AvatarTrans, AvatarTrans_2, AvatarTrans_2_2, AvatarTrans_3;
    Ref<Node> FutureAvatar;
    Ref<UiSelectAvatar> AvatarList;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300038_SceneFrame_MV01_1_1, OrgTrans, AvatarTrans, AvatarTrans_2, AvatarTrans_2_2, AvatarTrans_3,
              FutureAvatar, AvatarList)
};

class c000300038_SceneFrame_MV01_2_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans, QuizTrans, PopupOrg, PopupTrans;
    Ref<c000300038_ClientPopup_MV01_2_1> ClientPopup;
    Ref<Node> ClientPopupObject, AvatarComplete, QuizBGM;
    Ref<UIQuizSimple> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300038_SceneFrame_MV01_2_1, OrgTrans, QuizTrans, PopupOrg, PopupTrans, ClientPopup, ClientPopupObject,
              AvatarComplete, QuizBGM, Quiz)
};

class c000300038_SceneFrame_MV01_3_1 : public ChapterFrame {
public:
    Ref<c000300038_MV01_Concert> ConcertSet;
    Ref<Node> ConcertComplete, UniverseAvatar;
    Ref<c000300038_UIFriendImageLoop> FriendList, FriendListOut;
    Ref<Node> DanceBGM;
    Ref<UIQuizOX> Quiz;
    Ref<Node> QuizClear, OrgTrans, QuizTrans;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300038_SceneFrame_MV01_3_1, ConcertSet, ConcertComplete, UniverseAvatar, FriendList, FriendListOut,
              DanceBGM, Quiz, QuizClear, OrgTrans, QuizTrans)
};

class c000300038_SceneFrame_MV01_4_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans, Quiz2Trans;
    Ref<UiWorldPanel> Client, Analysis, Rollercost, CGInfo;
    Ref<Node> RollercostText;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300038_SceneFrame_MV01_4_1, OrgTrans, Quiz2Trans, Client, Analysis, Rollercost, CGInfo,
              RollercostText)
};

class c000300038_SceneFrame_MV01_4_2 : public ChapterFrame {
public:
    Ref<Node> RollercostComplete;
    Ref<scenario::PipeSet> Rollercoaster;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300038_SceneFrame_MV01_4_2, RollercostComplete, Rollercoaster)
};

class c000300038_SceneFrame_MV01_4_3 : public ChapterFrame {
public:
    Ref<Node> SphereMovie, OrgTrans, QuizTrans;
    Ref<UIOneButton> StartButton;
    Ref<UiWorldPanel> HumanInfo;
    Ref<Node> QuizBGM;
    Ref<UIQuizSimple> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300038_SceneFrame_MV01_4_3, SphereMovie, OrgTrans, QuizTrans, StartButton, HumanInfo, QuizBGM, Quiz)
};

}  // namespace vq::app::c000300038

#pragma once

#include "common/vr/aim_controller.h"

namespace vq::app::e151002002 {

/// The categories of the map, then its regions; a region's videos are the slots region × 3 + 0, 1 and 2.
enum class SELECT_MENU {
    NONE = -5,
    MOUNTAINOUS = -4,
    PLAIN = -3,
    COAST = -2,
    OTHER = -1,
    JILISAN = 0,
    SEOLAGSAN,
    GEUMGANG,
    HANGANG,
    SEOHAEAN,
    BYEONSANBANDO,
    HOMIGOJ,
    DONGHAEAN,
    NAMHAEAN,
    SUNCHEONMAN,
    HANLASAN,
    SEONGINBONG,
    UILIMJI,
    ISLAND,
    GAESBEOL,
    MOLAESAJANG,
    VIEW,  ///< no region: it has no videos
};
VQ_ENUM_RANGE(SELECT_MENU, -5, 16)

class AimController;

/// What every part of the lesson shares: the pages, the region view's pieces and the tables of slots.
class MAPINFOVIEW_DATA : public Component {
public:
    static inline Ref<MAPINFOVIEW_DATA> instance;

    Ref<Node> Player, MainDepth, MountainDepth, PlainDepth, CoastDepth, OtherDepth, Sky, ViewSky, KoreanPeninsula;
    Ref<Node> PreviousBtn;  ///< back from the region view
    Ref<Node> FirstScreen;  ///< back from a category page
    Ref<Node> FlyModel, TempLoadingImg, preAndNextMenu;
    List<Ref<Node>> preAndNextBtns;  ///< previous, next
    float aimDuration = 1.5f;        ///< seconds of gaze on a map item
    List<String> videoClipsUrl;      ///< by slot, without ".mp4"
    List<Shared<AudioClip>> narrationAudios;
    List<float> Yaws;  ///< degrees
    int Depth = 0;     ///< 0 title, 1 map, 21 to 24 a category page, 100 the region view
    int PreDepth = 0;  ///< the category page of the region shown
    SELECT_MENU NowSelectMenu = SELECT_MENU::NONE;
    int movieState = -1;  ///< the video of the region, 0 to 2
    RoutineHandle narrationCoroutine, ColorChangeIEnumerator;
    List<Ref<Node>> flyMeshs;
    Ref<VideoPlayer> mediaPlayer;
    List<Ref<VideoPlayer>> titlePlayers;
    Ref<AudioSource> narration;

    /// The page of a category: 21 mountainous, 22 plain, 23 coast, 24 other; 0 for none.
    static int pageOf(SELECT_MENU menu);
    Ref<Node> page(int depth) const;
    List<Ref<Node>> pages() const { return {MountainDepth, PlainDepth, CoastDepth, OtherDepth}; }

private:
    void wake() override;
    void start() override;

    VQ_EXPOSE(MAPINFOVIEW_DATA, Player, MainDepth, MountainDepth, PlainDepth, CoastDepth, OtherDepth, Sky, ViewSky,
              KoreanPeninsula, PreviousBtn, FirstScreen, FlyModel, TempLoadingImg, preAndNextMenu, preAndNextBtns,
              aimDuration, videoClipsUrl, narrationAudios, Yaws, Depth, PreDepth, movieState, flyMeshs, mediaPlayer,
              narration)
};

/// A category or region on the map: its first child lights up while it is looked at.
class MapInfoViewControl : public Component {
public:
    SELECT_MENU SelectMenu = SELECT_MENU::NONE;

    void ViewClick();
    void ViewExit();
    void DelayPlay() {}

private:
    VQ_EXPOSE(MapInfoViewControl, SelectMenu, ViewClick, ViewExit, DelayPlay)
};

/// Times the gaze on the map items and opens what they stand for: a category's page, or the region view, where the
/// region's 360 video plays on the sky, an aeroplane flies in, its narration plays, and its videos can be stepped.
class MapInfoViewManager : public Component {
public:
    static inline Ref<MapInfoViewManager> instance;

    int state = -1;  ///< 1 while an item is looked at, -1 after, 0 once it fired
    float delayTime = 0;
    SELECT_MENU nowSelectMenu = SELECT_MENU::NONE, saveSelectMenu = SELECT_MENU::NONE;
    bool secondRun = false;
    Ref<VideoPlayer> videoPlayer;
    Shared<Material> mat360;
    List<String> quorraVideoPlayerPath;
    bool isFlyAllShow = false;  ///< the aeroplane stays however long it is looked at
    Ref<AimController> aim;
    Ref<Image> image;  ///< the screen fade
    float fadeDuration = 1.5f;
    bool ableFade = true;

    void MountainousMenuRun() { openPage(SELECT_MENU::MOUNTAINOUS); }
    void PlainMenuRun() { openPage(SELECT_MENU::PLAIN); }
    void CoastDepth() { openPage(SELECT_MENU::COAST); }
    void OtherDepth() { openPage(SELECT_MENU::OTHER); }
    void MountainousDetail() { detail(SELECT_MENU::MOUNTAINOUS); }
    void PlainDetail() { detail(SELECT_MENU::PLAIN); }
    void CoastDetail() { detail(SELECT_MENU::COAST); }
    void OtherDetail() { detail(SELECT_MENU::OTHER); }

    void FliePathInput(String firstPath, int startIndex);
    String UrlCombination(String firstPath, int startIndex, int add) const;
    Routine VideoPlay(String url);
    Routine MoviePlayer(int startIndex, int add);
    void PreMovieBtnClick() { stepVideo(-1); }
    void NextMovieBtnClick() { stepVideo(1); }
    void FadeIn();
    void FadeOut();
    void TempLoadingImgHide() { MAPINFOVIEW_DATA::instance->TempLoadingImg->hide(); }

    /// Leaves the region view: no narration, no aeroplane, the map and its sky again.
    void closeRegion();

private:
    void wake() override;
    void update() override;
    void fire(SELECT_MENU menu);
    void openPage(SELECT_MENU category);
    void openRegion(SELECT_MENU region);
    void detail(SELECT_MENU category);
    void playVideo(int index);
    void stepVideo(int step);

    RoutineHandle currentPlay;
    Shared<Texture> sky360Render;

    VQ_EXPOSE(MapInfoViewManager, videoPlayer, mat360, isFlyAllShow, aim, image, fadeDuration, MountainousMenuRun,
              PlainMenuRun, CoastDepth, OtherDepth, MountainousDetail, PlainDetail, CoastDetail, OtherDetail,
              PreMovieBtnClick, NextMovieBtnClick, FadeIn, FadeOut, TempLoadingImgHide)
};

/// The shared gaze aim, with the pages' back and home, and the aeroplane that fades while it is looked at.
class AimController : public app::AimController {
public:
    int colorCount = 10;  ///< the aeroplane's alpha in tenths; -1 to 11 while it fades
    bool isColorChange = false;

    /// From the title: the map with its four categories.
    void ShowMap();
    /// Back one page: from a category page to the map, from the region view to its category's page.
    void PreMenu();
    /// Home: the map, from wherever.
    void GoMap();
    Routine ColorChange(bool rewind);
    void SelectFlyModel();
    void SelectOutFlyModel();
    void ActiveObjRayEvent() { SelectFlyModel(); }
    void DeactivateObjRayEvent() { SelectOutFlyModel(); }

private:
    void gazeThrough(bool seen) override;
    void startFade(bool rewind);

    VQ_EXPOSE(AimController, ShowMap, PreMenu, GoMap)
};

/// The picture of the region that the aeroplane flies over, beside the view.
class NaviImageAutoChange : public Component {
public:
    List<Shared<Texture>> naviSprites;
    Ref<MapInfoViewManager> viewManager;
    Ref<Node> imageObject;
    Ref<Image> naviImage;

private:
    void update() override;

    VQ_EXPOSE(NaviImageAutoChange, naviSprites, viewManager, imageObject, naviImage)
};

/// Shows the title and the common controls at first, and hides the map.
class StartInit : public Component {
public:
    Ref<Node> CommonUI, Korea_All, MainTitle;

private:
    void wake() override;

    VQ_EXPOSE(StartInit, CommonUI, Korea_All, MainTitle)
};

/// Whenever its node is shown: the map page under the normal sky.
class OnEnableEvt : public Component {
public:
    void WhenShownEvt();

private:
    void onEnable() override { WhenShownEvt(); }

    VQ_EXPOSE(OnEnableEvt, WhenShownEvt)
};

/// Plays its node's tween animation `delayTime` after it is shown, and has it wait at its start while hidden.
class ScaleAniCountrol : public Component {
public:
    float delayTime = 1.5f;  ///< seconds
    bool onEnable_ = false;  ///< shown, and not yet started

private:
    void onEnable() override;
    void onDisable() override;
    void update() override;
    Routine startPlay();

    VQ_EXPOSE(ScaleAniCountrol, delayTime)
};

/// Plays its node's tween animation on its first frame.
class CodeCotrolTest : public Component {
    void start() override { node().get<TweenAnimation>()->play(); }

    VQ_EXPOSE(CodeCotrolTest)
};

/// Plays the welcome 3 s after the lesson opens.
class DsNarrationIntroPlay : public Component {
public:
    Ref<AudioSource> source;

    void AudioStop() { source->stop(); }

private:
    void start() override { run(play()); }
    Routine play();

    VQ_EXPOSE(DsNarrationIntroPlay, source, AudioStop)
};

}  // namespace vq::app::e151002002

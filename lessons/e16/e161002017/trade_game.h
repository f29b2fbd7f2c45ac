#pragma once

#include <deque>

#include "frameworks/marker_story/marker_story.h"
#include "shell/core/singleton_base.h"

namespace vq::app::e161002017 {

class MarkerStory01;

/// A good that flies between two map points on a curve, growing as it leaves and shrinking as it lands.
class ItemBezierMove : public Component {
public:
    Event<> MoveComplete;
    Ref<Node> RootTransform;  ///< turns the curve's bulge with the map
    Ref<Node> InTarget, camTarget_01, camTarget_02, OutTarget;
    float m_time = 0;
    float m_destroyTime = 2;
    bool isMove = false;

    void TargetMoveStart(float t, Ref<Node> pos1, Ref<Node> pos2);
    void RandomMoveStart(float t, Ref<Node> pos1, Ref<Node> pos2) { TargetMoveStart(t, pos1, pos2); }
    void TargetMoveStartCallBack(float t, Ref<Node> pos1, Ref<Node> pos2);
    void PostionMoveStart();
    void RandomMoveStop();

    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    static Vec3 Scale(float value, float min, float max, float minScale, float maxScale);

private:
    enum class Kind { PointToPoint, CallBack, Path };
    Routine fly(Kind kind, float t, Ref<Node> pos1, Ref<Node> pos2);
    Routine RandomBezierMovePlay(float t, Ref<Node> pos1, Ref<Node> pos2) {
        return fly(Kind::PointToPoint, t, pos1, pos2);
    }
    Routine BezierMovePlayCallBack(float t, Ref<Node> pos1, Ref<Node> pos2) {
        return fly(Kind::CallBack, t, pos1, pos2);
    }
    Routine BezierMovePlay(float t) { return fly(Kind::Path, t, {}, {}); }
    void launch(Routine flight);

    RoutineHandle currentCoroutine;
    bool delivering = false;  ///< a flight that raises `MoveComplete` is in the air

    VQ_EXPOSE(ItemBezierMove, MoveComplete, RootTransform, InTarget, camTarget_01, camTarget_02, OutTarget,
              PostionMoveStart, RandomMoveStop)
};

/// All goods and the map's points: directed flights for the lesson, and goods wandering at random between points.
class ItemRandomMove : public Component {
public:
    List<Ref<Node>> flagPointArray;  ///< point 6 is the home country
    List<Ref<ItemBezierMove>> item;
    Ref<AudioSource> eff_02;

    void ItemMove(int itemnum, int startnum, int endnum);
    void ItemMoveCallBack(int itemnum, int startnum, int endnum);
    void RandomMoveStart() { currentCoroutine = run(MoveStartCoroutine()); }
    void RandomMoveStop();

private:
    Routine MoveStartCoroutine();

    RoutineHandle currentCoroutine;

    VQ_EXPOSE(ItemRandomMove, flagPointArray, item, eff_02, RandomMoveStart, RandomMoveStop)
};

/// The price tables and the turn from a country and a choice to a map point and a good.
namespace trade {
int exportPrice(int country, int choice);
int importPrice(int country, int choice);
int pointOf(int country);
int exportGood(int choice);
int importGood(int choice);
}  // namespace trade

/// What the two panels share: the country shown, the price of the chosen good, the sound of the first opening.
class TradePanel : public Component {
public:
    int selectFlagNum = 0;
    int selectItemNum = 0;
    List<Shared<Texture>> flagSprite;
    Ref<Image> viewImage;
    Ref<Text> profitText;
    int profitValue = 0;
    Ref<MarkerStory01> MarkerStory;
    Ref<AudioSource> source;
    bool oneAudioPlay = false;

    void OnClickShowPanel(int num);

protected:
    void open(Ref<CanvasGroup> group, int num);
    void close(Ref<CanvasGroup> group);
    void showPrice(int price);
};

class ExportUIPanel : public TradePanel {
public:
    Ref<CanvasGroup> exportViewCanvasGroup;
    List<Shared<Texture>> selectSprite;
    Ref<Image> selectItemImage;
    List<Ref<Node>> arrowObject;  ///< back, next

    void ViewShow(int num);
    void OnClickNextItem();
    void OnClickBackItem();
    void OnClickExportBtn();
    void ViewHide();
    int GetProfitValue() const { return trade::exportPrice(selectFlagNum, selectItemNum); }

private:
    void SelectItemShow();
    void ProfitValueChange() { showPrice(GetProfitValue()); }

    VQ_EXPOSE(ExportUIPanel, flagSprite, viewImage, profitText, MarkerStory, source, exportViewCanvasGroup,
              selectSprite, selectItemImage, arrowObject, ViewShow, OnClickShowPanel, OnClickNextItem, OnClickBackItem,
              OnClickExportBtn, ViewHide)
};

class ImportUIPanel : public TradePanel {
public:
    Ref<CanvasGroup> importViewCanvasGroup;
    List<Ref<Node>> selectItemImage;  ///< the highlight of each good

    void ViewShow(int num);
    void OnClieckSelectItem(int num);
    void OnClickImportBtn();
    void ViewHide() { close(importViewCanvasGroup); }
    int GetProfitValue() const { return trade::importPrice(selectFlagNum, selectItemNum); }
    void ProfitValueChange() { showPrice(GetProfitValue()); }

    VQ_EXPOSE(ImportUIPanel, flagSprite, viewImage, profitText, MarkerStory, source, importViewCanvasGroup,
              selectItemImage, ViewShow, OnClickShowPanel, OnClieckSelectItem, OnClickImportBtn, ViewHide)
};

/// The lesson's video screen: a loading page until the film runs, an error page with skip and replay, the frames in
/// a raw image, and a completion when the film ends or is skipped.
class VideoPlayerScript : public SingletonBase<VideoPlayerScript> {
public:
    Event<> PlayComplete;
    Ref<RawImage> rawImage;
    Ref<VideoPlayer> videoPlayer;
    Ref<AudioSource> audioSource;
    String url;
    Ref<Node> loadingPage, erroePage;
    Ref<CanvasGroup> Canvas;

    void VideoOpenUrl(const String& path, Callback<> complete);
    void CanvasShow();
    void CanvasHide();
    void VideoStop();
    void OnClickRePlayer();
    void OnClickSkip();

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;
    Routine VideoPlay();
    void VideoPlayPlayComplete();
    void VideoErrorCallBack(Ref<VideoPlayer> player, String message);

    RoutineHandle CurrentCoroutine;

    VQ_EXPOSE(VideoPlayerScript, PlayComplete, rawImage, loadingPage, erroePage, Canvas, CanvasShow, CanvasHide,
              VideoStop, OnClickRePlayer, OnClickSkip)
};

/// The trade game: eight countries on a map, goods flying between them, four exports to earn gold and four imports
/// to spend it; the gold left picks the ending film.
class MarkerStory01 : public MarkerStory {
public:
    List<Ref<Node>> flagObject, flagTouchObject, flagObject1, flagTouchObject1, pinOjbect;
    int contentIndex = 0;
    Ref<CanvasGroup> contentNextBtnCanvasGroup;
    Ref<ItemRandomMove> ItemRandom;
    Ref<Node> characterImage, tutoKoreaUIPanel;
    List<Ref<Node>> tutoItem;
    Ref<CanvasGroup> ProfitUICanvasGroup;
    List<bool> tutoCheckList;
    int exportCount = 0, importCount = 0;
    Ref<ExportUIPanel> exportUIPanel;
    Ref<ImportUIPanel> importUIpanel;
    Ref<Text> profitText;
    Ref<AudioSource> eff_03;
    Ref<Node> worldMap1, worldMap2;

    void Stop() override;
    void OnClickContentNext();
    void OnClickFlagBtn();
    void TutoItemCheck(int num);
    void TouchButtonShow(int num) { setTouchable(flagTouchObject, num, true); }
    void TouchButtonHide(int num) { setTouchable(flagTouchObject, num, false); }
    void TouchButtonShow1(int num) { setTouchable(flagTouchObject1, num, true); }
    void TouchButtonHide1(int num) { setTouchable(flagTouchObject1, num, false); }
    void ExportItem(int flagNum, int itemNum, int selectFlag);
    void ImportItem(int flagNum, int itemNum, int selectFlag);
    void ExportComplete();
    void VideoPlay01_CompleteCallBack() { videoDone(9); }
    void VideoPlay02_CompleteCallBack() { videoDone(11); }
    void VideoPlay03_CompleteCallBack() { videoDone(12); }
    int gold() const;

protected:
    void Prepare() override { ContentReset(); }
    void ContentReset() override;
    Routine ContentPlay() override { return ContentPlay_01(); }

private:
    void NextButtonShow();
    void NextButtonHide();
    Routine AudioPlay(Shared<AudioClip> playClip, String playText, bool chrShow);
    Routine narrate(int n, bool chrShow = false) { return AudioPlay(clipAt(n), textAt(n), chrShow); }
    Routine stepFor(int index);
    Routine ContentPlay_01();
    Routine ContentPlay_02();
    Routine ContentPlay_03();
    Routine ContentPlay_04();
    Routine ContentPlay_05();
    Routine ContentPlay_06();
    Routine ContentPlay_07();
    Routine ContentPlay_08();
    Routine ContentPlay_09();
    Routine ContentPlay_10();
    Routine ContentPlay_11();
    Routine ContentPlay_12();
    void setTouchable(const List<Ref<Node>>& targets, int num, bool touchable);
    void setGold(int value);
    void fadeCounter(float alpha);
    void showFlags(const List<Ref<Node>>& flags, float scale, void (MarkerStory01::*touch)(int));
    void playVideo(const String& file, void (MarkerStory01::*complete)());
    void videoDone(int index);

    /// The price of each good in the air, in the order they were sent; they land in that order.
    std::deque<int> pricesInFlight;
    int arrivals = 0;

    VQ_EXPOSE(MarkerStory01, flagObject, flagTouchObject, flagObject1, flagTouchObject1, pinOjbect,
              contentNextBtnCanvasGroup, ItemRandom, characterImage, tutoKoreaUIPanel, tutoItem, ProfitUICanvasGroup,
              tutoCheckList, exportUIPanel, importUIpanel, profitText, eff_03, worldMap1, worldMap2, OnClickContentNext,
              OnClickFlagBtn, TutoItemCheck, ExportComplete)
};

/// Raises `OnClick` when a touch on its object's collider is released.
class OjbectButtonEvent : public Component, public PointerClickHandler {
public:
    Event<> OnClick;

private:
    void onPointerClick(PointerEvent&) override { OnClick(); }

    VQ_EXPOSE(OjbectButtonEvent, OnClick)
};

}  // namespace vq::app::e161002017

#pragma once

#include "common/ar/cam_zoom_rotation.h"
#include "frameworks/marker_story/marker_story.h"
#include "frameworks/marker_story/marker_tracking_manager.h"

namespace vq::app::e151002001 {

/// The printed marker is ten units wide where the lesson's views were laid out for one: camera distances and pivots
/// are written in marker widths and scaled by this.
inline constexpr float unit = 10;

/// The free view of the globe: one marker width away, from the south-west and a little above.
void cameraHome();

/// The three markers' stories, and the stage window that leads from the globe to the world map on the same stage.
class MarkerTrackingManager : public app::MarkerTrackingManager {
public:
    Ref<Node> ContentObject_01, ContentObject_02;  ///< the globe, and the world map that takes its place
    List<Ref<Node>> stageBtn;

    /// Switches stories by the markers' states: the one marker tracked while the others have no pose plays; with
    /// none seen all stop. Any other mix changes nothing.
    void ContentShow();
    void OnClickStageNext();
    void OnClickStageBack();
    void OnClickHomeBtn();
    /// As the framework's, and the globe comes back in place of the world map whenever a marker opens or closes.
    void TargetContentShow(Ref<ImageTarget> marker) override;

private:
    VQ_EXPOSE(MarkerTrackingManager, ContentObject_01, ContentObject_02, stageBtn, ContentShow, OnClickStageNext,
              OnClickStageBack, OnClickHomeBtn)
};

/// The globe: zones light up in sets, the lines of latitude and longitude come, a slice slides out to show the angle
/// from the equator and the hemispheres flash with their names. Each section rests 20 s unless skipped; then six
/// pages to leaf through, and a question on where Korea lies that opens the way to the world map.
class MarkerStory01 : public MarkerStory {
public:
    List<Shared<Material>> earthMat;  ///< a zone is shown at alpha 1
    List<Ref<Node>> Latitude, Longitude, earthLineArray;
    Ref<Node> earthDetachObject, earthDownObject;
    Ref<CanvasGroup> angleCanvasGropup, angleCanvasGroup2, northernGroup, SouthernGroup;
    Shared<Material> earthMatUp, earthMatDown;
    Ref<CanvasGroup> naviGroup;
    Ref<Node> naviLeft, naviRight;
    int page = 0;
    Ref<Node> koreaPointBtnObject;
    Ref<CanvasGroup> answertGroup;
    List<Ref<Node>> quizBtnObject;
    bool quizMode = false;
    List<Shared<Texture>> naviBtnImageList;
    Ref<Image> naviBtnImage;
    Ref<class ObjectRotateZoom> rotateZoom;
    Ref<Node> korea;           ///< its mark on the globe, turned to the pupil for the question on where it lies
    int marker_Play_Step = 0;  ///< the section to run next, 0 to 8
    Ref<CanvasGroup> stageWindowsCanvasGroup;
    List<Ref<Node>> lineObject;
    Ref<CanvasGroup> CameraHomePosition, NextCanvasGroup;

    void Play() override;
    void Stop() override;

    void OnClickAudioStop();
    void OnClickNaviLeft();
    void OnClickNaviRight();
    void OnClickLocate();
    void OnClickAnswer();
    void OnClickWrongAnswer();
    void OnClickCamHomePosition() { cameraHome(); }
    void HideMapImage();
    void HIdeNaviPanel();
    void ShowNaviPanel();
    void HideStageWindowsPanel();

    /// Shows the zones whose indices are in `num` and fades the others out; {-1} hides them all.
    void MaterialAlphaChange(List<int> num);

protected:
    void ContentReset() override;
    Routine ContentPlay() override;

private:
    Routine section(int step);
    Routine AnswerPlay();
    void PageContentShow();
    void detach(float x, float seconds = 1);
    void lower(float z, float seconds = 1);
    Routine flash(Shared<Material> half);

    VQ_EXPOSE(MarkerStory01, earthMat, Latitude, Longitude, earthLineArray, earthDetachObject, earthDownObject,
              angleCanvasGropup, angleCanvasGroup2, northernGroup, SouthernGroup, earthMatUp, earthMatDown, naviGroup,
              naviLeft, naviRight, koreaPointBtnObject, answertGroup, quizBtnObject, naviBtnImageList, naviBtnImage,
              rotateZoom, korea, stageWindowsCanvasGroup, lineObject, CameraHomePosition, NextCanvasGroup,
              OnClickAudioStop, OnClickNaviLeft, OnClickNaviRight, OnClickLocate, OnClickAnswer, OnClickWrongAnswer,
              OnClickCamHomePosition)
};

/// The world map: the pupil lays its pieces, finds four countries that are asked for, watches two more blink, sees
/// the map turned about, and finds Korea in the end.
class MarkerStory02 : public MarkerStory {
public:
    List<Shared<Material>> countryMat;  ///< 0 to 3 are asked for, 4 and 5 blink at the end
    List<bool> PuzzleCompleteList, QuizCompleteList;
    Ref<Node> worldMapObject;
    Ref<CanvasGroup> puzzleCanvasGroup, nameCanvasGroup, koreaCanvasGroup, koreaBoxCanvasGroup, koreaFindCanvasGroup;
    List<Ref<Collider>> quizBtnMeshCollider;
    Ref<AudioSource> answerSource, wrongAnswerSource;
    Ref<Node> arrowUp, ArrowDown, worldTransform;
    Shared<Material> koreaPointMat;
    Ref<Collider> koreaBoxCollider;
    Ref<class ObjectPanningZoom> panningZoom;
    Ref<Node> latitudeLine;
    int marker_Play_Step = 0;  ///< 0, then 1, 2, 10, 3 while asking, 4 and 5 closing, 6 done
    List<Ref<CanvasGroup>> countryNameCanvasGroup, AzimuthCanvasGroup;

    void Play() override;

    void OnClickPuzzle(int num);
    void OnClickQuiz(int num);
    void OnClickKoreaFindComplete();
    void KoreaFindTextShow();
    void OnClickAudioStop();

protected:
    void ContentReset() override;
    Routine ContentPlay() override;

private:
    Routine PuzzleCompleteAndQuizPlay();
    Wait answered(int country) const;

    VQ_EXPOSE(MarkerStory02, countryMat, PuzzleCompleteList, QuizCompleteList, worldMapObject, puzzleCanvasGroup,
              nameCanvasGroup, koreaCanvasGroup, koreaBoxCanvasGroup, koreaFindCanvasGroup, quizBtnMeshCollider,
              answerSource, wrongAnswerSource, arrowUp, ArrowDown, worldTransform, koreaPointMat, koreaBoxCollider,
              panningZoom, latitudeLine, marker_Play_Step, countryNameCanvasGroup, AzimuthCanvasGroup, OnClickPuzzle,
              OnClickQuiz, OnClickKoreaFindComplete, KoreaFindTextShow, OnClickAudioStop)
};

/// Two route maps: rail, cargo ship and ferry from Korea, each drawn with its narration; once all three are seen a
/// fourth button opens the map of Asia and its longer route.
class MarkerStory03 : public MarkerStory {
public:
    List<Ref<Node>> railRoadPath, cargoShipPath, ferryPath, asiaPath;
    List<Ref<Node>> Map01Button;  ///< rail, cargo ship, ferry, to the second map
    List<Ref<Node>> Map;
    List<bool> ButtonCompleteList;  ///< the routes seen, kept while the scene lives
    Ref<Node> asiaBtn;

    void Play() override;

    void OnClick_Map01_Btn_Event(int num);
    void OnClick_Map02_Btn_Event();
    void RailPathActive(bool on) { switchPath(railRoadPath, on); }
    void CargoPathActive(bool on) { switchPath(cargoShipPath, on); }
    void FerryPathActive(bool on) { switchPath(ferryPath, on); }
    void AsiaPathActive(bool on) { switchPath(asiaPath, on); }

protected:
    void ContentReset() override;
    Routine ContentPlay() override;

private:
    Routine Map01_PathAnimation(int num);
    Routine Map02_PathAnimation();
    void showMapButtons();
    static void switchPath(const List<Ref<Node>>& path, bool on) { on ? show(path) : hide(path); }

    VQ_EXPOSE(MarkerStory03, railRoadPath, cargoShipPath, ferryPath, asiaPath, Map01Button, Map, ButtonCompleteList,
              asiaBtn, OnClick_Map01_Btn_Event, OnClick_Map02_Btn_Event)
};

}  // namespace vq::app::e151002001

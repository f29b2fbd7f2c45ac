#pragma once

#include "engine/engine.h"
#include "frameworks/panel_kit/gaze.h"
#include "frameworks/panel_kit/panels.h"
#include "frameworks/panel_kit/progress_controller.h"

namespace vq::app::m210001120 {

using panel_kit::ChildController;
using panel_kit::NextPoint;
using panel_kit::PointClient;
using panel_kit::PopupController;
using panel_kit::ProgressController;
using panel_kit::RaycastPoint;

class Area;
class MapController;
class ProvisosController;
class VideoController;

/// An object placed for a spot, and where it stands there.
struct ContentData {
    Ref<Node> obj;
    Vec3 Positoin;

    VQ_EXPOSE(ContentData, obj, Positoin)
};

/// One picture of the site, the view's objects and what happens on arrival.
struct SpotData {
    String SpotMod = "None";
    Shared<Texture> Spot, ZoomSpot;
    Vec3 StartRotation, ZoomStartRotation;
    Shared<AudioClip> Narration;
    String popName;
    bool MiniMap = false;
    bool WhenShownNextButton = false;
    bool EnableNextButtonEffect = false;
    List<ContentData> ContentDatas, ZoomContentDatas;

    VQ_EXPOSE(SpotData, SpotMod, Spot, ZoomSpot, StartRotation, ZoomStartRotation, Narration, popName, MiniMap,
              WhenShownNextButton, EnableNextButtonEffect, ContentDatas, ZoomContentDatas)
};

struct DataBase {
    List<SpotData> SpotDatas;

    VQ_EXPOSE(DataBase, SpotDatas)
};

struct DataClass {
    /// The streamed hint videos: the video server of the setting "hint_video_server", then the file.
    struct VideoURL {
        static String address(StringView file);
        static String Hint1_1() { return address("Area1_1.mp4"); }
        static String Hint2_1() { return address("Area2_1.mp4"); }
        static String Hint2_2() { return address("Area2_2.mp4"); }
        static String Hint3_1() { return address("Area3_1.mp4"); }
        static String Hint3_2() { return address("Area3_2.mp4"); }
        static String Hint3_4() { return address("Area3_4.mp4"); }
    };
};

/// The off overlays of the floor menu: while one is shown its item is not yet available.
class FloorController : public Component {
public:
    Ref<Node> MapOff, ProvisosOff, TutorialOff;

private:
    void wake() override;

    VQ_EXPOSE(FloorController)
};

/// The lesson's pages, cameras, popups and the one audio source that every sound shares.
class MainController : public Component {
public:
    Ref<ChildController> Area, Cameras;
    Ref<PopupController> Popup;
    Ref<AudioSource> audioSource;
    Ref<ProvisosController> provisos;
    Ref<MapController> mapsController;
    Ref<ChildController> mapsChild, MinimapsChild, ARMinimapsChild;
    Ref<VideoController> vdeoController;
    Ref<Node> MiniMap, ARMiniMap;
    bool ARMode = false;
    Ref<Canvas> LetterBox;
    Ref<Camera> TouchCamera, VRCamera, SelectCamera;
    Ref<ProgressController> progress;
    Ref<RawImage> rawImage;
    Ref<Node> rawImagePlacard;
    Shared<AudioClip> endSound, map, proviso;
    Ref<FloorController> Floor;
    List<Ref<Canvas>> PopUp;
    Ref<m210001120::Area> area1, area2, area3;
    Shared<VideoClip> Hint1_1, Hint2_1, Hint2_2, Hint3_1, Hint3_2, Hint3_4;
    bool ResetArea1 = false, ResetArea2 = false, ResetArea3 = false;
    int MissionCount = 0;

    int missionCount() const { return MissionCount; }
    void setMissionCount(int count) { MissionCount = count; }

    void GameStart();
    void Mode3D();
    void ModeHDM() { run("ModeHDM", StereoSwitch()); }
    void SetArea(const String& name);
    void Area1GoSpot(int spot) { goSpot("Area1", area1, spot); }
    void Area2GoSpot(int spot) { goSpot("Area2", area2, spot); }
    void Area3GoSpot(int spot) { goSpot("Area3", area3, spot); }
    void MapOpen();
    void TutorialOpen() { SetPopup("Tutorial_Popup1"); }
    void ProvisosOpen();
    void ClosePopup();
    void StopSound() { audioSource->stop(); }
    void SetPopup(const String& name) { SetPopup(name, false); }
    void SetPopup(const String& name, bool fade);
    void EndGame();
    void Reset();
    void Quit() { Application::quit(); }

    /// Plays a clip on the shared source, stopping the one before.
    void play(Shared<AudioClip> clip);
    /// The clue list's and the map's mark, together.
    void markSpot(const String& mark, bool searchedHere);
    void markFound(const String& mark);

private:
    void wake() override;
    void start() override;
    void lateUpdate() override { putAwayBehindPopups(); }
    void putAwayBehindPopups();
    void sceneStart();
    void goSpot(const String& areaName, Ref<m210001120::Area> area, int spot);
    Routine StereoSwitch();
    Routine EndRoutine();

    VQ_EXPOSE(MainController, Area, Cameras, Popup, provisos, mapsController, mapsChild, MinimapsChild, ARMinimapsChild,
              vdeoController, MiniMap, ARMiniMap, ARMode, LetterBox, TouchCamera, VRCamera, SelectCamera, progress,
              rawImage, rawImagePlacard, endSound, map, proviso, Floor, PopUp, area1, area2, area3, Hint1_1, Hint2_1,
              Hint2_2, Hint3_1, Hint3_2, Hint3_4, ResetArea1, ResetArea2, ResetArea3, missionCount, setMissionCount,
              GameStart, Mode3D, ModeHDM, SetArea, Area1GoSpot, Area2GoSpot, Area3GoSpot, MapOpen, TutorialOpen,
              ProvisosOpen, ClosePopup, StopSound, Quit)
};

/// An area of the site: one spot at a time on the spot surface, with its objects, popup, mini-map and routine.
class Area : public Component {
public:
    Ref<Node> SpotForm;
    DataBase dataBase;
    Ref<AudioSource> audioSource;
    List<Ref<Node>> objs, provisosIcon;
    Ref<MainController> mainController;
    Ref<Node> Search;
    Shared<AudioClip> footSound, popupSound;
    bool footsound = false;
    bool ChangeEffect = false;

    int currentSpot() const { return CurrentSpot; }
    void setCurrentSpot(int spot) { GoSpot(spot); }
    bool findProvisos() const { return FindProvisos; }
    void setFindProvisos(bool value);

    void GoSpot(int spot);
    virtual void NextSpot();
    void BackSpot() { GoSpot(CurrentSpot - 1); }
    void zoomIn(bool flag) { zoom(true, flag); }
    void zoomOut(bool flag) { zoom(false, flag); }

protected:
    void wake() override;
    void onEnable() override;

    /// The routine that a spot's `SpotMod` names, or none.
    virtual std::optional<Routine> spotRoutine(const String& name);
    /// Takes away what the view showed while a narration of the spot played, as a spot change stops its sound.
    virtual void putAwayNarrationSigns() {}
    void startRoutine(const String& name);

    Routine None();
    virtual Routine Narration();
    Routine NarrationEnd();
    Routine End();
    /// Waits until the shared source plays and then while it plays.
    Routine untilSilent();
    void play(Shared<AudioClip> clip) { mainController->play(clip); }
    void selectPopup(const String& name) { mainController->SetPopup(name); }
    const SpotData* spot() const;

    int CurrentSpot = 0;
    bool FindProvisos = false;

private:
    Routine ChangeSpot(int spot);
    Routine ChangeCurrentSpot(int spot);
    void place(const SpotData& data, const List<ContentData>& contents, bool setsEffects);
    void zoom(bool in, bool flag);
    void selectMapPages();

    VQ_EXPOSE(Area, dataBase, footSound, popupSound, ChangeEffect, currentSpot, setCurrentSpot, findProvisos,
              setFindProvisos, GoSpot, NextSpot, BackSpot, zoomIn, zoomOut)
};

/// An area whose proviso lies behind hints: the search marker, its popup and the closing card.
class ClueArea : public Area {
public:
    Shared<AudioClip> end;

    void Open_Search();
    void Spot_Yes();
    void Spot_No();

protected:
    virtual int number() const { return 1; }
    String searchPopup() const { return formatText("Area{0}_Spot", number()); }
    bool& resetFlag() const;
    void setProviso() const;
    Routine SuccessSpot();
    std::optional<Routine> spotRoutine(const String& name) override;
    /// The steps of a hint's completion that every clue area shares: progress, the marks and the record.
    void recordHint(int hint);
    /// Marks the given hint searched here and every other of the area not, in the clue list and on the map.
    void markHints(int hereHint, int hints);

    VQ_EXPOSE(ClueArea, end, Open_Search, Spot_Yes, Spot_No)
};

}  // namespace vq::app::m210001120

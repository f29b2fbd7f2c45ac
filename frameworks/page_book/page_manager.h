#pragma once

#include "common/ar/cam_zoom_rotation.h"
#include "shell/core/singleton_base.h"

namespace vq::app {

/// The page that a lesson's `PageType` names `MENU`: where `BtnComplete` returns.
inline constexpr int pageMenu = 0;

class PageInfo;

/// Shows one of the pages on its children at a time, and initialises a page whenever it is shown after asking for it.
///
/// A book stands on the screen, and the lesson brings the start page in. With `followsMarker` it stands on a marker
/// instead: the page last asked for and the `controlPanel` show while the orbit camera shows the marker's content.
class PageManager : public SingletonBase<PageManager> {
public:
    Map<int, Ref<PageInfo>> dicPage;
    bool bDebug = false;
    Ref<Node> goHomeBtn;  ///< empty: the book has no home button
    int startPage = pageMenu;
    int curPage = pageMenu;
    bool PlayOnAwake = false;
    bool followsMarker = false;
    Ref<Node> controlPanel;  ///< shown with the pages on the marker
    Ref<Node> tContent;      ///< moved by `FocusFound` and `FocusLost`
    bool isShow = false;     ///< the marker's content is shown
    /// Half extents of `Common::WorldToUI`: scaled by 60° over the camera's field of view in the 3D view, and fixed in
    /// the stereo view (zero: half the canvas).
    bool extentsFollowFov = false;
    Vec2 stereoExtent;
    bool initsAtEndOfFrame =
        false;                  ///< a shown page is initialised at the end of the frame, for the page last asked for
    bool relay = false;         ///< the pages are played one after another
    int relayFirst = 1;         ///< where `BtnPlayAll` starts
    bool plainExtents = false;  ///< `WorldToUI` maps onto half the reference resolution, whatever the screen

    /// Hides every other page and shows this one; false, changing nothing, for a type that no page carries.
    bool SetPage(int type);
    /// The form for buttons that name the page.
    void SetPageOf(Ref<PageInfo> info);
    void StartPage() { SetPage(startPage); }
    void HidePage();
    void SetHomeBtn(bool active);
    /// `Init` of the page last asked for.
    void SetCurPowerInit();
    /// Plays the pages one after another from `relayFirst`; each page hands over with `RelayNext`.
    void BtnPlayAll();
    void SetRelay(bool on) { relay = on; }
    /// While playing all: the page after `from`. After the last page the run is over and `relay` goes off.
    void RelayNext(int from);

    /// The orbit camera's marker event: with the marker the pages come, without it they go.
    void Focus(Ref<ImageTarget> marker);
    void FocusFound();
    void FocusLost();

    /// The page last asked for.
    Ref<PageInfo> GetPage() { return dicPage.contains(curPage) ? dicPage[curPage] : Ref<PageInfo>(); }
    /// That component of the page of that type.
    template <class T>
    static Ref<T> GetPage(int type);

protected:
    void wake() override;
    void onDestroy() override;

private:
    void registerPages();
    void prepareStartPage();
    Routine initAtEndOfFrame();
    Ref<ArCamZoomRotation> arCam_;

    VQ_EXPOSE(PageManager, bDebug, goHomeBtn, startPage, curPage, PlayOnAwake, followsMarker, controlPanel, tContent,
              isShow, extentsFollowFov, stereoExtent, initsAtEndOfFrame, relay, relayFirst, plainExtents, BtnPlayAll,
              SetRelay, SetPage, SetPageOf, StartPage, HidePage, SetHomeBtn, SetCurPowerInit, FocusFound, FocusLost)
};

/// A page of the book: a canvas group on its own object, a 3D set that shows with it, and steps shown one at a time.
class PageInfo : public Component {
public:
    int pageType = pageMenu;
    Ref<Node> go3D;
    List<Ref<Node>> listSceneObject;  ///< shown and hidden with the page, at once
    List<Ref<CanvasGroup>> listStep;
    bool needInit = true;
    int nStep = 0;
    Event<> onInit;  ///< raised at the end of `Init`

    void SetAcitve(bool active, float time);
    /// Hides every step and shows the first; a lesson's page calls it first.
    virtual void Init();
    void SetStep(int step);
    void NextStep();
    /// Back to the menu; the page starts afresh next time.
    void BtnComplete();

protected:
    Ref<CanvasGroup> group();

private:
    Ref<CanvasGroup> group_;

    VQ_EXPOSE(PageInfo, pageType, go3D, listSceneObject, listStep, needInit, nStep, onInit, Init, SetStep, NextStep,
              BtnComplete)
};

template <class T>
Ref<T> PageManager::GetPage(int type) {
    return Instance()->dicPage[type]->node().template get<T>();
}

}  // namespace vq::app

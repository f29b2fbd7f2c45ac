#pragma once

#include "common/ar/marker_object.h"
#include "frameworks/page_book/page_manager.h"
#include "frameworks/page_book/page_parts.h"
#include "frameworks/page_book/scripting.h"
#include "shell/core/singleton_base.h"

namespace vq::app::e151002003 {

enum PageType : int { MENU = pageMenu, PLAY_SELF = 1, PLAY_DETAIL = 2, QUIZ = 3 };

/// The canvas point, from the canvas's middle, where `camera` sees `target`; unclamped.
Vec3 canvasPoint(const CanvasScaler& scaler, Camera& camera, const Node& target);

/// How far the view reaches, as a distance above the map.
class MeterReadout : public Component {
public:
    static constexpr int KM_MIN = 100, KM_MAX = 500;  // kilometres

    Ref<Text> txtMeter;

    /// The read-out for that orbit distance: 100km near, 500km far.
    static String meterText(float distance, float minDistance, float maxDistance);

private:
    void update() override;

    VQ_EXPOSE(MeterReadout, txtMeter)
};

/// The quiz: a right answer shows the explanation of its step.
class PageQuiz : public PageInfo {
public:
    Ref<AudioSource> sndRight, sndWrong;
    List<Ref<Node>> messageBoxLast;  ///< by step

    void Init() override;
    void BtnWrong() { sndWrong->play(); }
    void BtnRight();

private:
    VQ_EXPOSE(PageQuiz, sndRight, sndWrong, messageBoxLast, BtnWrong, BtnRight)
};

/// On the marker: tells who listens when the marker is found.
class MarkerDetector : public Component {
public:
    static inline Event<Ref<MarkerDetector>> OnFocusFound, OnFocusLost;

private:
    void wake() override;
    void onDestroy() override;
    void found() { OnFocusFound(this); }

    Ref<ImageTarget> target_;

    VQ_EXPOSE(MarkerDetector)
};

/// A pointer on the canvas that stays over a point of the 3D content.
class ArrowItem : public Component {
public:
    Ref<Node> target;

private:
    void wake() override;
    void onEnable() override;
    void lateUpdate() override;

    Ref<Image> image_;
    Ref<CanvasScaler> scaler_;

    VQ_EXPOSE(ArrowItem, target)
};

/// Reveals a group of objects one by one, each fading in over a second.
class ListManager : public Component {
public:
    List<Ref<Node>> listGo;
    int curStep = -1;  ///< the last one revealed

    void Init();
    static void SetActive(const Ref<Node>& go, float alpha, float time);
    void SetStep(int step, float time);
    bool NextStep(float time = 1);
    bool IsEnd() const { return curStep + 1 == listGo.size(); }

private:
    VQ_EXPOSE(ListManager, listGo, Init)
};

/// The pupil builds the map: the height layers from the lowest, then the mountains, ranges and rivers in any order,
/// and at last the map rises into a model.
class PagePlaySelf : public PageInfo {
public:
    Ref<Node> goModel, goDefaultMap;
    List<Ref<Button>> btnHigh;
    Ref<Button> btnMountin, btnMountinLine, btnRiver;
    Ref<ListManager> managerMap, managerMountin, managerMountinLine, managerRiver;
    Ref<AudioSource> sndDrawMap, sndMoutin, sndMoutinLine, snd3DModel;

    void Init() override;
    void SetStateBtnHigh();
    static void ButtonAble(const Ref<Button>& btn, bool active);
    void BtnHigh();
    void BtnMountin() { reveal(managerMountin, btnMountin, sndMoutin, 1); }
    void BtnMountinLine() { reveal(managerMountinLine, btnMountinLine, sndMoutinLine, 2); }
    void BtnRiver() { reveal(managerRiver, btnRiver, sndMoutinLine, 2); }
    void CheckLast();
    void BtnNext();

private:
    void reveal(Ref<ListManager> manager, Ref<Button> button, Ref<AudioSource> sound, float pause);

    VQ_EXPOSE(PagePlaySelf, goModel, goDefaultMap, btnHigh, btnMountin, btnMountinLine, btnRiver, managerMap,
              managerMountin, managerMountinLine, managerRiver, sndDrawMap, sndMoutin, sndMoutinLine, snd3DModel,
              BtnHigh, BtnMountin, BtnMountinLine, BtnRiver, BtnNext)
};

/// A mountain's name: it faces the way the camera looks, with a line from the peak to the name.
class MountinItem : public Component {
public:
    Ref<Node> tText;
    Ref<LineRenderer> line;
    Ref<Node> tStart, tEnd;

private:
    void lateUpdate() override;

    VQ_EXPOSE(MountinItem, tText, line, tStart, tEnd)
};

/// A copy that flies before the camera and keeps turned to it while the marker's content is shown.
class DetailItem : public Component {
public:
    Quat rot;

    static Ref<DetailItem> Init(Ref<Node> go) { return Init(go, Quat::identity, 0.7f); }
    static Ref<DetailItem> Init(Ref<Node> go, Quat rotation, float distance);
    void Deactive() { node().destroy(); }

private:
    void update() override;

    VQ_EXPOSE(DetailItem)
};

/// A cross-section of the mountain: its line is tapped, and its piece flies up for a closer look.
class MountinDetailItem : public Component {
public:
    static constexpr float ANIM_TIME = 1.5f;  // seconds

    bool unUse = false;
    Ref<Node> goLine, tPivot;
    Ref<Collider> boxCollider;

    void Init();
    void SetLine(bool active) { goLine->setActive(active); }
    void PlayAnimation();
    void ReverseAnimation();

private:
    void wake() override { defaultSize = tPivot->localScale(); }

    Vec3 defaultSize;
    Ref<DetailItem> copy_;

    VQ_EXPOSE(MountinDetailItem, unUse, goLine, tPivot, boxCollider)
};

/// A mountain flies onto the marker; the pupil joins A and B, cuts along the line, looks at the top from above, and
/// then at each cross-section in turn.
class PagePlayDetail : public PageInfo {
public:
    static constexpr float MIN = 1, MAX = 2;

    Ref<Node> goModel;
    Ref<Camera> camera;
    Ref<Node> tTop;
    Ref<MeshRenderer> mBottom;
    Ref<Node> tLeft, tRight;
    Ref<Button> btnLeft, btnRight;
    Ref<Slider> slider, line;
    Ref<Node> goBtnLine, goMessageBoxFirst, goMessageBoxLast;
    List<Ref<CanvasGroup>> listText;
    Ref<Node> goBtnDetailComplete, goDetatilItem;
    List<Ref<MountinDetailItem>> listDetailItem;
    Ref<AudioSource> snd3DModel, sndLine, sndDivide;
    Ref<UiRect> publicPanel;  ///< the controls beside the pages, which a button on the model keeps clear of

    void Init() override;
    void BtnSliderChage();
    void BtnAB();
    void BtnLine();
    void BtnDetailComplete();
    void BtnDetailSecondComplete();
    void SetLine(bool active, bool disable);
    void SetPosition(const Ref<Node>& ui, const Ref<Node>& target);
    static float FindDegree(float x, float y);

private:
    void wake() override;
    void update() override;
    /// Carries A, B, the line between them and its labels with the model, each shown only where it may be.
    void follow();
    void tapCrossSection();
    bool showsMark(Button& mark, const Node& point) const;

    Ref<CanvasScaler> scaler_;
    Ref<DetailItem> detailTop;
    List<Ref<MountinDetailItem>> listLineChecker;
    Ref<MountinDetailItem> curItem;
    bool marksShown_ = false;  ///< A and B, from the page's start until the cut

    VQ_EXPOSE(PagePlayDetail, goModel, camera, tTop, mBottom, tLeft, tRight, btnLeft, btnRight, slider, line, goBtnLine,
              goMessageBoxFirst, goMessageBoxLast, listText, goBtnDetailComplete, goDetatilItem, listDetailItem,
              snd3DModel, sndLine, sndDivide, publicPanel, BtnSliderChage, BtnAB, BtnLine, BtnDetailComplete,
              BtnDetailSecondComplete)
};

}  // namespace vq::app::e151002003

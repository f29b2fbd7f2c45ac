#pragma once

#include "frameworks/page_book/page_common.h"
#include "shell/core/singleton_base.h"

namespace vq::app::e151001007 {

/// The two stars of one constellation line.
struct LineInfo {
    Ref<Node> start, end;
};

/// A constellation of the sky. Its mesh has 8 vertices a line: four about the start star, four about the end star.
class StarItem3D : public Component {
public:
    String strKorean;
    List<LineInfo> listPosition;

private:
    void wake() override;

    VQ_EXPOSE(StarItem3D, strKorean)
};

/// One line of an overlay: a dot at each star and the line between, drawn where the camera sees them.
class StarUI : public Component {
public:
    Ref<Image> start, line, end;
    LineInfo info;
    bool isSelect = false;
    bool isVisible = false;

    void Init(LineInfo lineInfo);
    void Set(Ref<Node> from, Ref<Node> to) { info = {from, to}; }
    void SetVisisble(bool active);
    void SetSelect(bool active);
    Vec2 min() const;
    Vec2 max() const;

private:
    void wake() override { SetVisisble(false); }
    void lateUpdate() override;

    Ref<UiRect> lineRect_;

    VQ_EXPOSE(StarUI, start, line, end)
};

/// The overlay of one constellation on the lesson canvas, with a touch target fitted to it.
class StarItem : public Component {
public:
    static constexpr int mainStarIndex = 2;
    static inline const String strUrsaMinor = "UrsaMinor";
    static inline Ref<Node> mainStar;  ///< the North Star

    Ref<StarUI> star;  ///< the template line
    String strKorean;
    Ref<Image> boxCollider;  ///< the touch target; empty while the overlay cannot be picked
    List<LineInfo> listLine;
    List<Ref<StarUI>> listStar;
    bool isOn = false;  ///< the found answer: highlighted whatever the gaze does
    Vec3 centerPosition;

    void Init(const String& korean, List<LineInfo> list);
    void SetAngle(float angle);
    bool isVisible() const;
    void Set(bool on);
    void SetSelect(bool active);
    void SetActive(bool active);
    Ref<StarUI> GetUI(int index) { return listStar[index]; }
    void Select();

private:
    void update() override;
    void recentre();
    Ref<Image> target_;

    VQ_EXPOSE(StarItem, star, Select)
};

/// Makes the overlays of the sky's constellations and turns them with it.
class StarManager : public SingletonBase<StarManager> {
public:
    Ref<Node> goStarField;
    Ref<Camera> mainCamera;
    Ref<StarItem> starItem;
    List<Ref<StarItem>> listStar;

    void Init();
    void SetAngle(float angle);
    Ref<StarItem> FindStar(const String& strName) const;
    void SetActive(bool active);
    void Set(bool) {}

private:
    bool built_ = false;

    VQ_EXPOSE(StarManager, goStarField, mainCamera, starItem)
};

/// The mark that follows the North Star on the screen.
class MainStar : public SingletonBase<MainStar> {
public:
    bool isVisible = true;

    void SetActive(bool active);

private:
    void wake() override { SetActive(false); }
    void update() override;
    Ref<CanvasGroup> group();
    Ref<CanvasGroup> group_;

    VQ_EXPOSE(MainStar)
};

}  // namespace vq::app::e151001007

#pragma once

#include "frameworks/page_book/page_common.h"
#include "frameworks/page_book/sky_seasons.h"

namespace vq::app {

/// The two stars of one constellation line.
struct LineInfo {
    Ref<Node> start, end;
};

/// A constellation of the sky. Its mesh has 8 vertices a line: four about the start star, four about the end star.
/// `tCenter`, if set, follows the middle of its stars facing the sky camera, and its first child is the
/// constellation's picture in the sky.
class StarItem3D : public Component {
public:
    int seasonType = SPRING;
    String strKorean;
    Shared<Texture> sprite;   ///< the picture the overlay gets; may be empty
    bool isNoSeason = false;  ///< seen in every season
    Ref<Node> tCenter;        ///< may be empty
    Vec3 centerPivot;         ///< from the middle of the stars to `tCenter`
    Vec3 defaultPostion;      ///< the middle of the stars
    /// A constellation with a star below the horizon leaves the sky when it wakes.
    bool dropsBelowHorizon = false;
    List<LineInfo> listPosition;

    /// Shows or hides the picture in the sky.
    void ActiveImg(bool active);

private:
    struct Placed {
        Ref<Node> node;
        uint32_t version = 0;  ///< of its world matrix
    };

    void wake() override;
    void update() override;
    /// Whether each star, the mark and the camera stand as at the last frame, which they are kept as.
    bool isAsBefore(const Ref<Camera>& camera);
    /// Whether it is the last frame's node with the same world matrix; it becomes that node.
    static bool standsAsBefore(Placed& placed, const Ref<Node>& node);

    /// As the last frame left them.
    std::vector<Placed> stars_;
    Placed mark_, camera_;
    Vec3 placedCentre_, placedPivot_;
    bool hasPlaced_ = false;

    VQ_EXPOSE(StarItem3D, seasonType, strKorean, sprite, isNoSeason, tCenter, centerPivot, dropsBelowHorizon, ActiveImg)
};

/// One line of an overlay: a dot at each star and the line between, drawn where the camera sees them.
class StarUI : public Component {
public:
    Ref<Image> start, line, end;
    LineInfo info;
    bool isSelect = false;   ///< to be drawn
    bool isVisible = false;  ///< both stars lie in front of the camera

    void Init(LineInfo lineInfo);
    void Set(Ref<Node> from, Ref<Node> to) { info = {from, to}; }
    void SetVisisble(bool active);
    void SetSelect(bool active);
    /// The corners of the line's rectangle on the overlay.
    Vec2 min() const;
    Vec2 max() const;

private:
    void wake() override { SetVisisble(false); }
    void lateUpdate() override;

    Ref<UiRect> tLine;

    VQ_EXPOSE(StarUI, start, line, end)
};

/// The overlay of one constellation on the canvas, with a touch and gaze target fitted to it. Looking at it draws it;
/// one that is on stays drawn.
class StarItem : public Component {
public:
    static constexpr int mainStarIndex = 2;  ///< the Little Dipper's line that ends at the North Star
    static inline const String strUrsaMinor = "UrsaMinor";
    static inline Ref<Node> mainStar;  ///< the North Star
    static inline const Color colors[3] = {Color(1, 1, 0, 1), Color(0, 1, 0, 1), Color(1, 0, 1, 1)};

    Ref<StarUI> star;  ///< the template line
    Ref<Image> image;  ///< the constellation's picture, kept off; may be empty
    Ref<Text> text;    ///< the name; found below the item
    Ref<Node> tCenter;
    Ref<Image> boxCollider;  ///< the target; empty while the constellation cannot be picked
    List<LineInfo> listLine;
    List<Ref<StarUI>> listStar;
    String strKorean;
    int season = SPRING;
    bool isNoSeason = false;
    Color defColor = Color::white;
    bool isOn = false;  ///< drawn whatever the gaze does
    Vec3 centerPosition;
    float angle = 0, distance = 0;  ///< from the centre mark to the first star, on the canvas

    /// False when the item has no place in the overlay, or already has its lines.
    bool Init(Ref<StarItem3D> item);
    void SetAngle(float angle);
    /// Every line is to be drawn.
    bool isVisible() const;
    void Set(bool on);
    void SetSelect(bool active);
    void SetActive(bool active);
    Ref<StarUI> GetUI(int index) { return listStar[index]; }
    void Select();
    /// The middle of the target's top edge, on the canvas.
    Vec3 topOfTarget() const;

private:
    void lateUpdate() override;
    void recentre();
    void gazeEnters();
    void gazeLeaves();
    Ref<Image> target_;

    VQ_EXPOSE(StarItem, star, image, Select)
};

/// Makes the overlays of the sky's constellations, and chooses which are live, drawn or pictured.
class StarManager : public SingletonBase<StarManager> {
public:
    Ref<Node> goStarField;
    Ref<Camera> mainCamera;
    Ref<Node> goAim;  ///< the reticle, hidden while the gaze rests on a constellation; may be empty
    Ref<StarItem> starItem;
    List<Ref<StarItem>> listStar;
    /// The first three constellations of each season take yellow, green and magenta; the others stay white.
    bool coloursBySeason = false;
    /// The Little Dipper keeps an overlay of its own, rather than only giving the North Star.
    bool overlaysUrsaMinor = false;
    /// A picked constellation; empty: picking does nothing.
    Callback<Ref<StarItem>> onSelect;

    /// Builds the overlays once.
    void Init();
    void SetAngle(float angle);
    Ref<StarItem> FindStar(const String& strName) const;
    void SetActive(bool active);
    /// Only that season's constellations are live.
    void SetActive(int season);
    void Set(bool active);
    /// That season's constellations stay drawn.
    void SetSeason(int type);
    /// Those of every season are live and drawn.
    void SetAlways();
    /// The pictures in the sky of that season, or with none, no pictures.
    void SetActiveStarImage(std::optional<int> season);

private:
    friend class StarItem;
    List<Ref<StarItem3D>> skyItems() const;
    Map<int, int> dicSeason;  ///< coloured constellations of each season so far
    bool built_ = false;

    VQ_EXPOSE(StarManager, goStarField, mainCamera, goAim, starItem, coloursBySeason, overlaysUrsaMinor)
};

/// The mark that follows the North Star on the canvas while it is in front of the camera.
class MainStar : public SingletonBase<MainStar> {
public:
    bool isVisible = true;
    bool fades = false;  ///< fades the canvas group below it, rather than switching its image

    void SetActive(bool active);

private:
    void wake() override { SetActive(false); }
    void update() override;
    void show(bool shown);
    Ref<CanvasGroup> group_;
    Ref<Image> image_;

    VQ_EXPOSE(MainStar, fades)
};

}  // namespace vq::app

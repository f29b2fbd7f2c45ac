#pragma once

#include "common/ar/cam_zoom_rotation.h"
#include "engine/engine.h"
#include "shell/core/singleton_base.h"

namespace vq::app::e161001014 {

enum class eGameState { None = 0, Init = 1, Start = 2, Play = 3, End = 4 };

/// Turns the prism under a drag and draws the bulb's beam through it, every frame: in at one face, bent, out at a
/// second face or reflected once inside and out at a third, and the spot it casts on the wall.
class PrismSpinner : public Component {
public:
    static constexpr Vec2 NULL_VECTOR2{989899008, 989899008};  ///< no crossing
    static constexpr float ANGLE_COR = 29.5f;
    static constexpr float VERTEX_DISTANCE = 0.3182178f;  ///< of each corner from the centre

    float speed = 15;  ///< degrees per unit of horizontal drag per second
    float innerReflectAngle = 40;
    float refractive = 0.3f;
    Ref<Node> lightIn, innerLight1, innerLight2, lightOut;  ///< the x scale of the first three is their length
    Ref<Node> spinTarget;
    Ref<Node> v1, v2, v3;    ///< the corners
    Ref<Node> v4, v5, v6;    ///< entry, exit, end of the inner reflection
    Ref<Node> shadowOnWall;  ///< its local x is the wall
    float degree = 0;
    Vec2 vertex1, vertex2, vertex3;
    int angle1 = 120, angle2 = 240;
    float check = 0;  ///< the wall spot's local z
    bool showWay = false;
    bool lighton = true;
    float ang = 0;  ///< the last outgoing angle

    void lightSwitch(bool on);
    /// The crossing of the line p1-p2 with the line p3-p4, unbounded; `NULL_VECTOR2` when they are parallel.
    static Vec2 findCross(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
    /// The signed angle at p2 from p2→p3 to p2→p1, in radians.
    static float angleOfThreePoints(Vec2 p1, Vec2 p2, Vec2 p3);
    void modifyMesh(Vec2 from, Vec2 to);

private:
    void start() override;
    void update() override;
    void turn();
    void placeCorners(Vec2 (&sorted)[3]);
    void traceLight(const Vec2 (&corner)[3]);

    VQ_EXPOSE(PrismSpinner, speed, innerReflectAngle, refractive, lightIn, innerLight1, innerLight2, lightOut,
              spinTarget, v1, v2, v3, v4, v5, v6, shadowOnWall, degree, vertex1, vertex2, vertex3, angle1, angle2,
              check, showWay, lighton, ang, lightSwitch, modifyMesh)
};

/// The lesson's flow: the marker starts a short guide once the title is gone; then the bulb, the light path and the
/// background follow their buttons.
class FlowManager : public SingletonBase<FlowManager> {
public:
    eGameState _eGameState = eGameState::None;
    List<Ref<Node>> _lightObjList;
    Ref<CanvasGroup> _gideCanvaseGroup;
    Ref<Image> _gideImg;
    List<Shared<Texture>> _gideSpriteList;
    List<Ref<ImageTarget>> MarkerTrackableBehaviour;
    Ref<Node> bulbLightOn, bulbLightOff;
    Ref<Renderer> spaceBall;
    Ref<PrismSpinner> prism;
    bool _showLight = false;
    Ref<CanvasGroup> titlegroup;
    Ref<ImageTarget> foundTag;
    Ref<Node> _voidMessage;
    Ref<AudioSource> _audioSource;

    void TargetContentShow(Ref<ImageTarget> target);
    void LightLineShow();
    void BulbSwitchOn();
    void BulbSwitchOff();
    void changeBG() { setBgNumber(_bg + 1); }
    int bgNumber() const { return _bg; }
    /// Wraps below 0 to 2 and above 2 to 0; 1 is a black sphere behind everything, 2 a white one.
    void setBgNumber(int number);

private:
    void wake() override;
    void start() override;
    void onDestroy() override;
    void LetsStart();
    Routine guide();
    void showLightObjects(bool shown);

    int _bg = 0;

    VQ_EXPOSE(FlowManager, _lightObjList, _gideCanvaseGroup, _gideImg, _gideSpriteList, MarkerTrackableBehaviour,
              bulbLightOn, bulbLightOff, spaceBall, prism, _showLight, titlegroup, foundTag, _voidMessage, _audioSource,
              TargetContentShow, LightLineShow, BulbSwitchOn, BulbSwitchOff, changeBG, bgNumber, setBgNumber)
};

}  // namespace vq::app::e161001014

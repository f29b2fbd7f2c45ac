#pragma once

#include "frameworks/page_book/page_manager.h"

namespace vq::app {

/// The four seasons; season lists are kept in this order.
enum SeasonType : int { SPRING = 0, SUMMER = 1, FALL = 2, WINTER = 3 };

/// "봄", "여름", "가을", "겨울".
String seasonName(int season);

/// A sky lesson's main object: the star field, its line materials, the black fade and the season being shown.
class GameMain : public SingletonBase<GameMain> {
public:
    static constexpr float DEFAULT_ANGLE = 180;

    Ref<Camera> mainCamera;
    Ref<Image> blackPanel;
    Ref<Node> starField;  ///< its first child is the sky sphere that turns
    Shared<Material> matLine, matCustomLine;
    int season = SPRING;
    bool bStarAll = false;  ///< the lines of `matLine` are drawn
    bool axis = false;      ///< the Earth's axis stands upright

    void SetSeason(int type) { season = type; }
    void SetAxis(bool upright) { axis = upright; }
    /// Shows or hides the star field, tilted for a pupil standing on the ground.
    void SetStar(bool active, bool isGround);
    /// Draws the lines of `matLine` or, when off, those of `matCustomLine`.
    void ActiveLine(bool active);
    /// Turns the sky sphere about the vertical.
    void SetAngle(float angle);
    /// Fades to black in 1.5 s, runs `onFadeComplete`, fades back in 1.5 s and runs `onComplete`.
    void FadeInOut(Callback<> onFadeComplete, Callback<> onComplete = {});

    VQ_EXPOSE(GameMain, mainCamera, blackPanel, starField, matLine, matCustomLine, season, bStarAll, axis)
};

/// The Earth on its orbit about its parent, the Sun: it circles freely, or travels to a season's place and rests there
/// with its collider on, so that it can be picked.
class Earth : public SingletonBase<Earth> {
public:
    static constexpr float DISTANCE = 300;
    static constexpr float FULL_TIME = 20;  ///< seconds a free orbit
    static constexpr float ONE_TIME = 3;    ///< seconds of a travel to a season

    float fRoate = 0;  ///< degrees along the orbit
    float fRotateInterval = 360 / FULL_TIME;
    std::optional<float> fLock;
    float timer = 0;
    int seasonType = SPRING;
    int selectPage = 2;  ///< the page that `Select` fades to

    /// Back to the free orbit from angle 0.
    void Init();
    /// Travels on in the same direction to the season's place within 3 s, and rests there.
    void Set(int type);
    /// Fades to the page of the season the Earth rests at.
    void Select();

    static float angleOf(int season);

private:
    void wake() override;
    void update() override;
    Ref<Collider> boxCollider;

    VQ_EXPOSE(Earth, fRoate, fRotateInterval, timer, seasonType, selectPage, Init, Select)
};

/// Shows one of four objects, one a season, or a season-neutral one.
class BtnSeason : public Component {
public:
    List<Ref<Node>> listSeason;
    int seasonType = SPRING;  ///< the season last set; a control stands for it
    Ref<Node> goDefault;

    void Set(int type);
    void SetDefault();
    Ref<Node> currentObject() const;

    VQ_EXPOSE(BtnSeason, listSeason, seasonType, goDefault)
};

/// Swings a directional light from sunrise over noon to sunset, each half in half of `m_runTimeAim`.
class DayAndNightSkyBox : public Component {
public:
    Ref<Light> m_spring_Directional_Light;
    Vec3 m_Directional_Light_Spring_RotInit{0, 90, 160};
    Vec3 m_Directional_Light_Spring_RotStart{0, 90, 160};
    Vec3 m_Directional_Light_Spring_RotMiddle{47, 180, 160};
    Vec3 m_Directional_Light_Spring_RotEnd{0, 270, 160};
    float m_runTime = 0;
    float m_runTimeAim = 30;
    bool m_aimEnd = false;          ///< in the afternoon half
    bool testRoll = true;           ///< the light moves
    bool dimsBelowHorizon = false;  ///< the light goes dark while it shines from below
    Callback<> onMiddle, onEnd;

    /// Stops, ready to start again at sunrise, without moving the light.
    void OnSetEndLightPoint();
    /// Stopped at the first rotation, dark.
    void Init();
    void Stop() { testRoll = false; }
    void Resume() { testRoll = true; }
    void Play(Callback<> middle, Callback<> end);

private:
    void update() override;
    Tween dimming_;

    VQ_EXPOSE(DayAndNightSkyBox, m_spring_Directional_Light, m_Directional_Light_Spring_RotInit,
              m_Directional_Light_Spring_RotStart, m_Directional_Light_Spring_RotMiddle,
              m_Directional_Light_Spring_RotEnd, m_runTime, m_runTimeAim, m_aimEnd, testRoll, dimsBelowHorizon,
              OnSetEndLightPoint, Init, Stop, Resume)
};

}  // namespace vq::app

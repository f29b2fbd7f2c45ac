#pragma once

#include "frameworks/page_book/page_manager.h"
#include "frameworks/page_book/scripting.h"
#include "frameworks/page_book/sky_seasons.h"

namespace vq::app::e162001025 {

enum PageType : int { ALL = pageMenu, EARTH = 1, GROUND = 2 };

/// The Earth about the Sun, its axis tilted or upright; picking a season sends it there.
class PageAll : public PageInfo {
public:
    static constexpr float AXIS_Z = -23.5f;

    Ref<Node> tEarth;
    List<Ref<Node>> texts;  ///< shown while the axis is tilted
    Ref<Node> goBtnEarthAngle, goBtnEarthDefault;
    Ref<Node> goBtnEarth;  ///< in the viewer, the control that picks the resting Earth
    bool bAxis = false;    ///< upright

    void Init() override;
    void SetEarth(bool axis);
    void BtnToggleAxis() { SetEarth(!bAxis); }
    void BtnSeason(int id);
    /// Picks the Earth as a touch on it would, while it rests at a season.
    void BtnEarth();

private:
    void update() override;
    static bool earthRests();

    VQ_EXPOSE(PageAll, tEarth, texts, goBtnEarthAngle, goBtnEarthDefault, goBtnEarth, bAxis, SetEarth, BtnToggleAxis,
              BtnSeason, BtnEarth)
};

/// Plays one animation that asks for its sounds by events: still for 2 s, then on to its end.
class AnimationController : public Component {
public:
    static constexpr float DISTANCE = 600;

    Ref<AudioSource> snd;
    Ref<ClipPlayer> animation;
    List<Shared<AudioClip>> listSnd;
    Callback<> onComplete;
    int index = 0;

    void Init(int _id, Callback<> complete);
    void PlaySound();
    void AnimationEnd();

private:
    Routine hold();

    VQ_EXPOSE(AnimationController, snd, animation, listSnd, index, PlaySound, AnimationEnd)
};

/// The Earth in the chosen season, animated, then on to the ground.
class PageEarth : public PageInfo {
public:
    Ref<BtnSeason> seasonEarth, seasonAniatmion;

    void Init() override;
    void NextPage();

    VQ_EXPOSE(PageEarth, seasonEarth, seasonAniatmion, NextPage)
};

/// The day on the ground: the sun rises, stops at noon with its height narrated, and sets while the day's length
/// counts.
class PageGround : public PageInfo {
public:
    static inline const Vec3 swingPoint{0, 0.26f, 15.6f};

    Ref<Scripting> script;
    Ref<DayAndNightSkyBox> dayAndNight;
    Ref<BtnSeason> season, title, btnAll, btnMain, btnPrev, btnNext, seasonAngle, sndSeason;
    Ref<Node> goUI, btnStarImg, goPlay, goStop;
    Ref<Text> textTime;
    int seasonType = SPRING;
    float runTime = 0;
    Ref<Node> goParentCamera, goMainCamera;
    float m_fAmountCameraRotation = 0;

    void Init() override;
    void BtnStart();
    void BtnPlay();
    void BtnStop();
    void MoveSeason(Ref<BtnSeason> to);
    void MovePrev() { MoveSeason(btnPrev); }
    void MoveNext() { MoveSeason(btnNext); }
    /// Minutes of daylight for the season, or for the upright axis.
    static int dayLength(int season, bool upright);
    void SetTime();

private:
    void update() override;
    void onDisable() override;
    void noon();
    void sunset();
    static void resetToggle(Ref<Node> control);

    VQ_EXPOSE(PageGround, script, dayAndNight, season, title, btnAll, btnMain, btnPrev, btnNext, seasonAngle, sndSeason,
              goUI, btnStarImg, goPlay, goStop, textTime, goParentCamera, goMainCamera, BtnStart, BtnPlay, BtnStop,
              MovePrev, MoveNext)
};

}  // namespace vq::app::e162001025

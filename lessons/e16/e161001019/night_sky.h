#pragma once

#include "frameworks/page_book/screen_match.h"
#include "frameworks/page_book/scripting.h"
#include "frameworks/page_book/star_field.h"

namespace vq::app::e161001019 {

enum PageType : int { ALL = pageMenu, EARTH = 1, GROUND = 2 };

/// The Earth about the Sun: a season chosen sends it to its place, and the resting Earth leads down to the ground.
class PageAll : public PageInfo {
public:
    void Init() override;
    void BtnSeason(int id);

    VQ_EXPOSE(PageAll, BtnSeason)
};

/// The Earth at the chosen season's place, with the way down to the ground.
class PageEarth : public PageInfo {
public:
    Ref<BtnSeason> seasonEarth;

    void Init() override;
    void NextPage();

    VQ_EXPOSE(PageEarth, seasonEarth, NextPage)
};

/// A season's evening on the ground: the sun crosses the sky, night falls, the season's constellations come up over
/// the southern sky and are named, and then the pupil can draw them all, keep the season's drawn or show their
/// pictures, and go on to the season before or after.
class PageGround : public PageInfo {
public:
    Ref<DayAndNightSkyBox> dayAndNight;
    List<Ref<Node>> listSeason;  ///< each season's scenery, with its directional light
    Ref<Node> goUI;
    Ref<BtnSeason> title, btnAll, btnMain, btnPrev, btnNext;
    Ref<Node> btnStarImg;
    Ref<Scripting> scripting;
    List<Shared<AudioClip>> listSndSeason;
    List<String> strSeason = {"봄에 보이는 밤하늘입니다.", "여름에 보이는 밤하늘입니다.", "가을에 보이는 밤하늘입니다.",
                              "겨울에 보이는 밤하늘입니다."};
    Shared<AudioClip> sndSee;
    String strSee = "어떤 별자리가 보이는지 남쪽 하늘을 중심으로 관찰해 봅시다.";
    int seasonType = SPRING;

    void Init() override;
    void MoveSeason(Ref<BtnSeason> season);
    void BtnAll();
    void BtnMain();
    void BtnStarImg();

private:
    void night();
    Ref<Light> seasonLight() const;

    VQ_EXPOSE(PageGround, dayAndNight, listSeason, goUI, title, btnAll, btnMain, btnPrev, btnNext, btnStarImg,
              scripting, listSndSeason, sndSee, seasonType, MoveSeason, BtnAll, BtnMain, BtnStarImg)
};

/// Marks where the lesson's stars were placed; it does nothing.
class StarMaker : public Component {
    VQ_EXPOSE(StarMaker)
};

}  // namespace vq::app::e161001019

#pragma once

#include "frameworks/page_book/page_manager.h"
#include "frameworks/page_book/scripting.h"
#include "frameworks/page_book/star_field.h"

namespace vq::app::e151001007 {

/// A hint button whose picture fills while the pupil searches; full, it can be pressed.
class BtnHint : public Component {
public:
    Ref<Image> fillImg;

    bool SetValue(float value);

private:
    VQ_EXPOSE(BtnHint, fillImg)
};

/// Fills as much as the image above it.
class FillText : public Component {
    void wake() override;
    void update() override;

    Ref<Image> own_, parent_;

    VQ_EXPOSE(FillText)
};

/// The guide from the found constellation to the North Star: an animation whose events speak and end it.
class AnimationController : public Component {
public:
    static constexpr float DISTANCE = 600;

    Ref<AudioSource> snd;
    Ref<Animator> animation;
    List<Shared<AudioClip>> listSnd;

    void Init(int _id, Ref<StarUI> start, Callback<> complete);
    void PlaySound();
    void AnimationEnd();

private:
    void lateUpdate() override;
    Routine replay();

    Callback<> complete_;
    Ref<StarUI> tStart;
    int index = 0;
    int id = 0;

    VQ_EXPOSE(AnimationController, snd, animation, listSnd, PlaySound, AnimationEnd)
};

/// The star-finding page: the pupil picks the constellation of the chosen method, helped by two timed hints; the right
/// one is guided to the North Star.
class PageFindStar : public PageInfo {
public:
    static constexpr float TIME_HINT = 10;

    Ref<Node> tMessage;
    List<Ref<Node>> listAnswer;  ///< right and wrong, by method
    Ref<Text> txtWrong;
    List<Ref<AudioSource>> sndWrong, sndStart;
    List<Ref<Node>> goImgStart;
    bool firstComplete = false;
    Ref<AudioSource> sndSuccess, sndFail, sndComplete;
    List<Ref<Node>> goAnimation;
    Ref<Node> goHints;
    List<Ref<e151001007::BtnHint>> listHint;
    Shared<Material> matLine;
    Ref<Node> tArrow;
    Ref<Scripting> script;
    List<Shared<AudioClip>> sndHint;

    List<String> listScript = {"찾기 어렵다면 힌트 버튼을 선택해 보세요.",
                               "아직 찾지 못했다면 두 번째 [힌트]를 선택해 보세요."};
    List<String> strStar = {"UrsaMajor", "Cassiopeia"};
    List<int> nStarIndex = {4, 2};
    int id = -1;
    int hintLevel = 0;
    std::optional<float> timer;
    Ref<StarItem> starTarget;

    using PageInfo::Init;
    void Init(int _id);
    void Select(Ref<StarItem> item, Vec3 pos, String name);
    void BtnHint();
    void ShowMenu();
    void NextPage();

private:
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void SetHint(int level);
    void setLines(bool shown);
    void beginSearch();
    Routine startNarration();
    Routine showAnswer(int k);
    void guided(Ref<StarItem> item);
    Routine finishWith(Ref<StarItem> item);
    void pointArrow();

    VQ_EXPOSE(PageFindStar, tMessage, listAnswer, txtWrong, sndWrong, sndStart, goImgStart, firstComplete, sndSuccess,
              sndFail, sndComplete, goAnimation, goHints, listHint, matLine, tArrow, script, sndHint, BtnHint, ShowMenu,
              NextPage)
};

}  // namespace vq::app::e151001007

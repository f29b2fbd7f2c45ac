#pragma once

#include "frameworks/marker_kit/basics.h"
#include "frameworks/marker_kit/buttons/attention.h"
#include "frameworks/marker_kit/events/runners.h"
#include "frameworks/marker_kit/markers/marker_free.h"
#include "frameworks/marker_kit/sound/audio_pool.h"
#include "frameworks/marker_kit/touch/pinch_trigger.h"
#include "frameworks/marker_kit/touch/swipe_rotation.h"

namespace vq::app::m220002019 {

using namespace marker_kit;

using Textures = List<Shared<Texture>>;

/// Every printed place card carries a globe with pins and the place's model: a second tap on the right pin replaces
/// the globe by the place, with its guide pages and photos.
class Manager_m220002019 : public Component {
public:
    static Ref<Manager_m220002019> Instance() { return instance_; }

    List<Ref<MarkerFree_O>> MarkerFrees;
    Nodes GlobeGroups, Globes, Citys;
    List<Ref<Collider>> GlobeColliders, CityColliders;
    List<Ref<SwipeManager_O>> Swipes;
    Nodes WrongPopups;
    List<Ref<TweenActive_O>> PinTweens;
    Nodes PinTweenTargets, CityNames, GuideParent;
    Textures PhotoTextures, Photo2Textures, Photo3Textures, BottomGuide1Textures, BottomGuide2Textures;
    List<float> CityLostPositionYs, DelayStructureSoundTimes;

    Ref<Node> PhotoButton, PhotoPopupGroup, PhotoLeftButton, PhotoRightButton;
    Ref<RawImage> Photo, BottomGuide1, BottomGuide2;
    Ref<Node> BottomGuideLeftButton, BottomGuideRightButton;
    Ref<AudioSource> EffectSound, CorrectSound, WrongSound;
    Shared<AudioClip> ShowMapAudioClip, ShowStructureAudioClip;
    Ref<C_HandMotionGuide> HandMotionGuideGlobe, HandMotionGuideCity;

    Vec3 HandMotionLocalPosition, HandMotionCityLocalPosition;
    float GlobeLostPositionY = -2;
    float WrongPopupActiveTime = 3;

    int current_photo_index = 0;
    bool show_mark = false;

    void Init();
    void PlayGlobeGuide();
    void ClickMark();
    void ClickPinCorrect();
    void ClickPinWrong();
    void ClickPin();
    void FinishShowCity();
    void ClickPhotoButton() { setActiveIfSet(PhotoPopupGroup, true); }
    void PhotoLeftButtonClick();
    void PhotoRightButtonClick();
    void BottomGuideLeftButtonClick();
    void BottomGuideRightButtonClick();

private:
    void start() override {
        if (!instance_) instance_ = this;
    }
    void onDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }
    /// The tracked marker, or -1.
    static int current();
    void openCity(int index);
    void showPhoto(const Textures& pages, int index);
    Routine wrongHint(int index);
    Routine structureSound(float delay);

    static inline Ref<Manager_m220002019> instance_;

    VQ_EXPOSE(Manager_m220002019, MarkerFrees, GlobeGroups, Globes, Citys, GlobeColliders, CityColliders, Swipes,
              WrongPopups, PinTweens, PinTweenTargets, CityNames, GuideParent, PhotoTextures, Photo2Textures,
              Photo3Textures, BottomGuide1Textures, BottomGuide2Textures, CityLostPositionYs, DelayStructureSoundTimes,
              PhotoButton, PhotoPopupGroup, Photo, PhotoLeftButton, PhotoRightButton, BottomGuide1, BottomGuide2,
              BottomGuideLeftButton, BottomGuideRightButton, EffectSound, CorrectSound, WrongSound, ShowMapAudioClip,
              ShowStructureAudioClip, HandMotionGuideGlobe, HandMotionGuideCity, HandMotionLocalPosition,
              HandMotionCityLocalPosition, GlobeLostPositionY, WrongPopupActiveTime, Init, PlayGlobeGuide, ClickMark,
              ClickPinCorrect, ClickPinWrong, ClickPin, FinishShowCity, ClickPhotoButton, PhotoLeftButtonClick,
              PhotoRightButtonClick, BottomGuideLeftButtonClick, BottomGuideRightButtonClick)
};

/// The nine places of the journey, in the order of every per-place list.
enum class Country_m220002019 { US, Italy, Paris, Brazil, Australia, Dubai, Korea, Singapore, SouthAfrica };

class Manager2_m220002019;

/// An image pager with arrows and one dot per page.
class Page_m220002019 : public Component {
public:
    Ref<RawImage> Texture;
    Ref<Node> LeftButton, RightButton;  ///< their common parent is the arrow group
    Nodes FrontCircles;
    Textures textures;
    int current_page_index = 0;

    void SetPage(const Textures& pages);
    int PageIndex() const { return current_page_index; }
    void RightButtonClick();
    void LeftButtonClick();
    void HideButtons() { showArrowGroup(false); }
    void ShowButtons() { showArrowGroup(true); }

private:
    void showPage();
    void showArrowGroup(bool shown);

    VQ_EXPOSE(Page_m220002019, Texture, LeftButton, RightButton, FrontCircles, textures, current_page_index,
              RightButtonClick, LeftButtonClick, HideButtons, ShowButtons)
};

/// A place's model: its guide strip, its note choices and its camera spots.
class City_m220002019 : public Component {
public:
    Textures GuideTextures, PhotoTextures, PolaroidTextures, TextTextures;
    Nodes Buttons;  ///< one camera spot per entry of `PolaroidTextures`
    Ref<Node> ButtonGroup;

    Textures GetGuideTexture() const { return GuideTextures; }
    Textures GetPhotoTexture() const { return PhotoTextures; }
    Textures GetPolaroidTexture() const { return PolaroidTextures; }
    Textures GetTextTexture() const { return TextTextures; }
    Shared<vq::Texture> GetPhoto(int index) const {
        return PhotoTextures.hasIndex(index) ? PhotoTextures[index] : nullptr;
    }
    Shared<vq::Texture> GetText(int index) const {
        return TextTextures.hasIndex(index) ? TextTextures[index] : nullptr;
    }
    void ShowButton() { setActiveIfSet(ButtonGroup, true); }

    void ShowCity();
    void FinishAni();
    void ClickCamera(int index);

private:
    void onEnable() override;

    VQ_EXPOSE(City_m220002019, GuideTextures, PhotoTextures, PolaroidTextures, TextTextures, Buttons, ButtonGroup,
              ShowButton, ShowCity, FinishAni, ClickCamera)
};

/// Keeps the names of a place's camera spots beside its landmark as the pupil turns the place: a spot that the eye sees
/// to the left of the landmark's middle has its name leaning left of its stem, one to the right leaning right, and
/// one before or behind the middle stands centred over its stem.
class SpotNamesAside : public Component {
public:
    Ref<Node> Landmark;
    Nodes Names;                ///< world labels, each standing on a stem from its spot
    float middleShare = 0.02f;  ///< of the screen's width: how near the middle a spot stands centred

private:
    void lateUpdate() override;

    VQ_EXPOSE(SpotNamesAside, Landmark, Names, middleShare)
};

/// A place button on the globe.
class Mark_m220002019 : public Component {
public:
    int Index = -1;
    Ref<Collider> button;  ///< default: the one on its own object

    void OnClick();
    void FinishCorrectAni();
    void FinishWrongAni();

private:
    void wake() override {
        if (!button) button = node().get<Collider>();
    }
    void enableButton(bool enabled) {
        if (button) button->setEnabled(enabled);
    }

    VQ_EXPOSE(Mark_m220002019, Index, button, OnClick, FinishCorrectAni, FinishWrongAni)
};

/// Carries the plane, its child, over the globe from one place button to the next.
class Plane_m220002019 : public Component {
public:
    static constexpr float arrival = 0.6f;

    Ref<Camera> Cam;
    Ref<Node> From, To, Plane, PlaneObj, Globe;
    Vec3 FirstMovePosition;
    float PlaneSpeed = 45;  ///< degrees a second
    float GlobeSpeed = 2;
    float FirstPlaneSpeed = 2;
    float FirstMoveTime = 1;
    List<float> CityYRots;
    Quat q_to;
    bool is_moving = false, is_direct_moving = false;
    int prv_idx = -1, current_idx = -1;
    float time = 0;

    void SetFirstPosition(int place, Ref<Node> start);
    void NextMove(int place, Ref<Node> end);
    void DirectMap();
    void Hide();

private:
    void update() override;
    float yRotOf(int place) const;
    /// The pivot's turn that points its forward axis at the mark.
    Quat towards(const Node& mark) const;
    void arrive();

    VQ_EXPOSE(Plane_m220002019, Cam, From, To, Plane, PlaneObj, Globe, FirstMovePosition, PlaneSpeed, GlobeSpeed,
              FirstPlaneSpeed, FirstMoveTime, CityYRots, DirectMap, Hide)
};

/// The notes of the journey, each opened by a tap.
class ListPopup_m220002019 : public Component {
public:
    Ref<Node> Parent, Hand;
    List<Ref<RawImage>> TopTextures, BottomTextures;
    List<Ref<Selectable>> Colliders;
    Ref<Animator> Ani;
    Ref<AudioSource> ClickSound;
    int selected_num = -1;

    void SetPopup(const Textures& tops, const Textures& bottoms);
    void ShowPopup();
    void HidePopup();
    void ClickItem(int num);

private:
    void enableItems(bool enabled);
    Routine reopen();

    VQ_EXPOSE(ListPopup_m220002019, Parent, Hand, TopTextures, BottomTextures, Colliders, Ani, ClickSound, ShowPopup,
              HidePopup, ClickItem)
};

/// Fades a display in when two fingers spread and out when they close in.
class ScaleController_m220002019 : public PinchTrigger {
public:
    Ref<Animator> anim;

protected:
    void scaleUp() override {
        if (anim) anim->setTrigger("FadeIn");
    }
    void scaleDown() override {
        if (anim) anim->setTrigger("FadeOut");
    }

    VQ_EXPOSE(ScaleController_m220002019, anim)
};

/// The journey over the globe: choose four places, fly to each, take its photos and write a note.
class Manager2_m220002019 : public Component {
public:
    static constexpr int placeCount = 9;

    static Ref<Manager2_m220002019> Instance() { return instance_; }

    Ref<MarkerFree_O> MarkerFree;
    List<float> MarkerFreeYs;
    AudioSources Audios;
    Ref<AudioSource> NarrationAudio;
    Ref<RawImage> StartGuidePopup;
    Textures StartGuidePopupTextures;
    Ref<Node> ExploreStartPopup;
    Ref<RawImage> ExploreStartPopupTexture;
    Textures ExploreStartPopupTextures;
    Ref<Node> FinishPopup;
    Ref<Node> ZoomButtonGroup;
    Ref<Selectable> ZoomInButton, ZoomOutButton;
    Ref<Animator> ZoomAnimator, EarthAnimator;
    Ref<RawImage> PicturePopupTexture;
    Ref<Node> PicturePopupCloseButton;
    List<Ref<City_m220002019>> CityDatas;
    List<Ref<Collider>> GlobeCountryButtons;
    Nodes PopupMaps, Cities;
    Ref<SwipeManager_O> Swipe;
    Ref<Collider> SwipeCollider, SwipeCollider2;
    Ref<C_RotateModel> GlobeRotateModel, CityRotateModel;
    Ref<Node> GlobeHandGuide, CityHandGuide, GlobeShadow;
    Ref<Node> StartExploreButton, TakeCameraButton, NoteButton;
    Ref<Layout> ButtonGrid;
    Ref<Animator> MapPopupAni;
    Ref<Plane_m220002019> Plane;
    Ref<Page_m220002019> CityBottomPage;
    Ref<Node> NotePopup, NoteSaveButton, NoteNextButton;
    Ref<Page_m220002019> NoteTopPage, NoteBottomPage;
    Ref<ListPopup_m220002019> ListPopup;
    int MaxExploreNum = 4;
    Shared<AudioClip> StartGuideNar, StartExploreNar, FinishNar;
    Shared<AudioClip> PopupSound, CorrectSound, WrongSound, ShowCitySound, ShowStructureSound, PlaneSound, CameraSound;
    List<Shared<AudioClip>> CityNarrations;

    List<int> explore_cities;
    List<bool> select_cities = List<bool>::filled(placeCount, false);
    int current_index = 0;
    int current_state = 0;
    int zoom = 0;
    int report_count = 0;
    List<std::pair<int, int>> saves;
    int current_audio = 0;
    bool is_playing = true;
    float wait_time = 0;

    bool IsPlaying() const { return is_playing; }
    void PlaySound(Shared<AudioClip> clip) { playInPool(Audios, current_audio, clip); }
    void StopSounds() { stopPool(Audios, current_audio); }
    void StopSoundAll();
    void PlayNarration(Shared<AudioClip> clip);

    void First();
    void StartExplore();
    void OpenMapPopup();
    void FinishMapPopup();
    void ShowCity();
    void FinishCityAni();
    void TakeCamera();
    void ClickCamera(int index, Shared<vq::Texture> texture);
    void ClosePicturePopup();
    void Report();
    void SaveNote();
    void GotoNext();
    void ZoomIn();
    void ZoomOut();
    void FinishZoomAni() { enableZoom(true); }
    void Pause();
    void UnPause();
    void ClickMark(int mark_index);
    void FinishCorrectMarkAni(int) { finishMarkAni(); }
    void FinishCWrongMarkAni(int) { finishMarkAni(); }

    /// The place visited now, or -1.
    int currentCity() const { return explore_cities.hasIndex(current_index) ? explore_cities[current_index] : -1; }

private:
    void start() override {
        if (!instance_) instance_ = this;
    }
    void onDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }
    void OpenStart();
    void NextExplore();
    void ResetZoom();
    void enableZoom(bool enabled);
    void enablePlaceButtons(bool enabled);
    void finishMarkAni();
    void relayout();
    void setLostY(float y);
    void showGuidePicture(int index);
    Ref<Animator> buttonAnimator(int place) const;
    Routine waitPlaying(float seconds);
    Routine startGuide();
    Routine journeyStart();
    Routine showCityWhenPlaying();
    Routine narrateWhenPlaying(Shared<AudioClip> clip);

    static inline Ref<Manager2_m220002019> instance_;

    VQ_EXPOSE(Manager2_m220002019, MarkerFree, MarkerFreeYs, Audios, NarrationAudio, StartGuidePopup,
              StartGuidePopupTextures, ExploreStartPopup, ExploreStartPopupTexture, ExploreStartPopupTextures,
              FinishPopup, ZoomButtonGroup, ZoomInButton, ZoomOutButton, ZoomAnimator, EarthAnimator,
              PicturePopupTexture, PicturePopupCloseButton, CityDatas, GlobeCountryButtons, PopupMaps, Cities, Swipe,
              SwipeCollider, SwipeCollider2, GlobeRotateModel, CityRotateModel, GlobeHandGuide, CityHandGuide,
              GlobeShadow, StartExploreButton, TakeCameraButton, NoteButton, ButtonGrid, MapPopupAni, Plane,
              CityBottomPage, NotePopup, NoteSaveButton, NoteNextButton, NoteTopPage, NoteBottomPage, ListPopup,
              MaxExploreNum, StartGuideNar, StartExploreNar, FinishNar, PopupSound, CorrectSound, WrongSound,
              ShowCitySound, ShowStructureSound, PlaneSound, CameraSound, CityNarrations, First, StartExplore,
              FinishMapPopup, TakeCamera, ClosePicturePopup, Report, SaveNote, GotoNext, ZoomIn, ZoomOut, FinishZoomAni,
              Pause, UnPause)
};

}  // namespace vq::app::m220002019

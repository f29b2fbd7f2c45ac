/*
 * Runs a tour of island sites, moving the pupil between a map, each site's panoramas, its model
 * and its video. One manager holds the current site, the view and the zoom level, and looks up
 * textures, captions and clips by index in the component of the current site. Lookups that find
 * nothing yield empty handles, which the sound helpers ignore. The two small pinch components work
 * apart from the manager and only name the animator triggers that a pinch fires.
 */
#pragma once

#include "frameworks/marker_kit/buttons/attention.h"
#include "frameworks/marker_kit/markers/marker_free.h"
#include "frameworks/marker_kit/touch/pinch_trigger.h"
#include "frameworks/marker_kit/touch/swipe_rotation.h"
#include "frameworks/marker_kit/video/video_popup.h"

namespace vq::app::m210002012 {

using namespace marker_kit;

/// The media of one site: its panoramas with captions and narrations, the captions and narration of its model, the
/// photographs of its camera spots and its formation video.
class PlaceModel_m210002012 : public Component {
public:
    Nodes PhotoButtons;
    // Entries that belong together share an index across separate lists: panorama 2 goes with
    // caption 2 and narration 2. Nothing here checks that the lists are equally long, so insert or
    // remove in all of them together.
    List<Shared<Texture>> Sphere360Textures, Sphere360Texts, Place3DTexts, PhotoTextures;
    List<Shared<AudioClip>> Sphere360Narrations, Place3DNarrations;
    Shared<Texture> VideoText;
    Shared<AudioClip> VideoSound;
    Ref<VideoPopup_O> Video;
    Ref<vq::Animator> Animator;
    // Separate from the Video handle: the manager's update() tests the handle and not this flag,
    // so the two have to be kept in agreement.
    bool HasVideo = false;

    Shared<Texture> Get360Texture(int index) const { return entry(Sphere360Textures, index); }
    Shared<Texture> GetText(int index) const { return entry(Sphere360Texts, index); }
    Shared<AudioClip> GetNarration(int index) const { return entry(Sphere360Narrations, index); }
    Shared<AudioClip> Get3DNarration(int index) const { return entry(Place3DNarrations, index); }
    Shared<Texture> GetBottomText(int index) const { return entry(Place3DTexts, index); }
    Shared<Texture> GetPhotoTexture(int index) const { return entry(PhotoTextures, index); }
    Shared<Texture> GetVideoText() const { return VideoText; }
    // Counts the panoramas alone; if there are fewer captions or narrations, the later views get
    // empty ones.
    int Get360TextNum() const { return static_cast<int>(Sphere360Textures.size()); }
    int GetBottomTextNum() const { return static_cast<int>(Place3DTexts.size()); }
    void PhotoButtonsSetActive(bool active) { setAllActive(PhotoButtons, active); }
    // Speed 0 freezes the animator where it stands, and UnPauseAni lets it go on from there at
    // speed 1, whatever its speed was before. A site without an animator is skipped.
    void PauseAni() {
        if (Animator) Animator->speed = 0;
    }
    void UnPauseAni() {
        if (Animator) Animator->speed = 1;
    }

private:
    // Turns an index the list does not have into an empty handle instead of an invalid access.
    // With three narrations, index 2 gives the last and index 3 gives an empty one.
    template <class T>
    static Shared<T> entry(const List<Shared<T>>& list, int index) {
        return list.hasIndex(index) ? list[index] : Shared<T>();
    }

    VQ_EXPOSE(PlaceModel_m210002012, PhotoButtons, Sphere360Textures, Sphere360Texts, Place3DTexts, PhotoTextures,
              Sphere360Narrations, Place3DNarrations, VideoText, VideoSound, Video, Animator, HasVideo,
              PhotoButtonsSetActive, PauseAni, UnPauseAni)
};

/// The tour: a map of sites on the marker; each site opens in a 360 view of its panoramas, and from there as a model
/// on the marker or as a video of how it formed.
class Manager_m210002012 : public Component {
public:
    // The first manager to start keeps this place; it is emptied again when that manager is
    // destroyed.
    static inline Ref<Manager_m210002012> Instance;

    Ref<Node> MainGroup, MainUIGroup, Place3DGroup, Guide, GoMainButton, NavigationGroup;
    Nodes Navigations;
    Ref<Node> Prev360Button, Next360Button, RightButtonGroup, Sphere360Button, Place3DButton, PrincipleButton,
        BottomLeftButton, BottomRightButton, VideoCloseButton, Video360Background;
    Nodes Sphere360ActiveGroups, Sphere360TopNames;
    List<Ref<Collider>> MenuButtonColliders;
    Ref<Node> Camera, Sphere360Parent;
    Ref<MeshRenderer> Sphere360Renderer;
    Ref<C_RotateModel> RotateModel, Rotate360Model;
    Ref<Node> RotateTouch, Rotate360Touch, Sphere360Arrow;
    Ref<MarkerFree_O> MarkerFree;
    Ref<RawImage> BottomText, VideoBottomText, PhotoTexture;
    List<Ref<PlaceModel_m210002012>> PlaceModels;
    List<Shared<RenderTexture>> VideoRts;
    Ref<TweenActive_O> MainBtnInduce;
    Ref<Collider2D> ZoomInButton, ZoomOutButton;
    Ref<vq::Animator> ZoomAnimator, MainAnimator;
    Ref<AudioSource> NarrationAudio, LoopAudio, EffectAudio, ZoomAudio;
    Shared<AudioClip> MainNarration, ButtonSound, MenuButtonSound, LoopSound;
    int Max360TextureNum = 3;

    void ClickMenuButton(int index);
    void Menu(int menu_index);
    void Prev360();
    void Next360();
    void ShowPlace3D();
    void Show360();
    void Prev3D();
    void Next3D();
    void ClickCamera(int index);
    // Hides the picture's parent, so that whatever else stands in the popup goes with it. The
    // camera spots are not touched here.
    void ClosePhotoPopup() { PhotoTexture->node().parent()->hide(); }
    void PhotoButtonSetActive(bool active);
    void ShowVideo();
    void CloseVideo();
    void GoMain();
    // Leaves the panoramas before choosing entry 0, the value current_menu starts with; the sites
    // behind the pins count from 1.
    void ShowMain() {
        Hide360();
        ClickMenuButton(0);
    }
    void ZoomIn();
    void ZoomOut();
    void FinishZoomAni() { SetZoomButtonEnable(); }
    void SetPause();
    void SetUnPause();
    void PlayMainNarration();
    void Play01(Ref<vq::Animator> ani) { ani->playAt("Norvale_JejuIsland_01_On", 1); }
    void Sphere360DetachParent();
    void RotateTouchEnable();
    void RotateTouchDisable() { RotateTouch->hide(); }
    void Hide360();
    // Both tracking hooks do nothing, but VQ_EXPOSE names them, so removing one means removing it
    // there too.
    void TrackingOn() {}
    void TrackinOff() {}

    int site() const { return current_menu; }
    int view() const { return current_text_index; }
    int zoomLevel() const { return zoom; }
    bool in360() const { return is_360_mode; }

private:
    // Runs from -1 to 1 and stops at the ends. From -1, a first press on ➕ gives 0 at scale 1, a
    // second gives 1 at scale 1.4, and a third changes nothing; two presses on ➖ then return to -1
    // at scale 0.7.
    int zoom = -1;
    int current_text_index = 0;
    int on_button_index = 0;
    // Indexes PlaceModels directly, with no offset: the first pin sets 1 and so reads
    // PlaceModels[1].
    int current_menu = 0;
    bool show_induce = true;
    // True in a site's panoramas and false with its model; a closed video gives back whichever of
    // the two it was opened from.
    bool is_360_mode = false;
    bool is_playing = true;
    bool is_first = true;

    void start() override {
        if (!Instance) Instance = this;
    }
    // The comparison keeps a second manager's destruction from clearing the first one's
    // registration.
    void onDestroy() override {
        if (Instance == Ref<Manager_m210002012>(this)) Instance = {};
    }
    // Polls each frame, with the close button's visibility as the sign that a video is open.
    // CloseVideo has to hide that button, or it would be called again on the next frame; likewise,
    // the button must not show while the popup is still inactive. validSite() comes before
    // place(), which does no check of its own.
    void update() override {
        // A video's window shut by its own corner takes the pupil back to the site, as the close button beside it
        // does, and leaves no dark backdrop behind.
        if (VideoCloseButton->active() && validSite() && place().Video && !place().Video->VideoPopup->active())
            CloseVideo();
    }

    // Guards place(): the index must exist and its entry must be set, since an entry in the list
    // can be empty.
    bool validSite() const { return PlaceModels.hasIndex(current_menu) && PlaceModels[current_menu]; }
    PlaceModel_m210002012& place() { return *PlaceModels[current_menu]; }
    // This and captionPanel() find their group as the parent of a known child, so moving that
    // child in the scene changes which node they return.
    Node& zoomGroup() { return *ZoomInButton->node().parent(); }
    Node& captionPanel() { return *BottomText->node().parent(); }
    void ShowNavigationUI();
    void HideNavigationUI();
    void SetZoomButtonEnable();
    void SetZoomButtonDisable();
    void Set360Texture();
    void Set360Buttons();
    void Set3DTexture();
    void SetVideoTexture();
    void stopSources();
    void showOnlyModel(int site);
    void hideCameraSpots();
    Routine WaitAndShowInduce(float wait_time);
    Routine repositionOnceBackInAr();
    // An empty clip leaves the source as it is, so a sound already playing is not cut off; silence
    // needs an explicit stop.
    static void PlayOn(AudioSource& source, Shared<AudioClip> clip) {
        if (clip) source.playClip(clip);
    }
    // Narration, effects and loop each have their own source, so a button's sound does not replace
    // the narration.
    void PlayNarration(Shared<AudioClip> clip) { PlayOn(*NarrationAudio, clip); }
    void PlayEffectSound(Shared<AudioClip> clip) { PlayOn(*EffectAudio, clip); }
    void PlayLoopSound(Shared<AudioClip> clip) { PlayOn(*LoopAudio, clip); }

    // Members are listed by name, so a renamed one must be changed here as well. The private state
    // is left out.
    VQ_EXPOSE(Manager_m210002012, MainGroup, MainUIGroup, Place3DGroup, Guide, GoMainButton, NavigationGroup,
              Navigations, Prev360Button, Next360Button, RightButtonGroup, Sphere360Button, Place3DButton,
              PrincipleButton, BottomLeftButton, BottomRightButton, VideoCloseButton, Video360Background,
              Sphere360ActiveGroups, Sphere360TopNames, MenuButtonColliders, Camera, Sphere360Parent, Sphere360Renderer,
              RotateModel, Rotate360Model, RotateTouch, Rotate360Touch, Sphere360Arrow, MarkerFree, BottomText,
              VideoBottomText, PhotoTexture, PlaceModels, VideoRts, MainBtnInduce, ZoomInButton, ZoomOutButton,
              ZoomAnimator, MainAnimator, NarrationAudio, LoopAudio, EffectAudio, ZoomAudio, MainNarration, ButtonSound,
              MenuButtonSound, LoopSound, Max360TextureNum, ClickMenuButton, Menu, Prev360, Next360, ShowPlace3D,
              Show360, Prev3D, Next3D, ClickCamera, ClosePhotoPopup, PhotoButtonSetActive, ShowVideo, CloseVideo,
              GoMain, ShowMain, ZoomIn, ZoomOut, FinishZoomAni, SetPause, SetUnPause, PlayMainNarration, Play01,
              Sphere360DetachParent, RotateTouchEnable, RotateTouchDisable, Hide360, TrackingOn, TrackinOff)
};

/// Spreading two fingers fades the map's details in, pinching fades them out.
class ScaleController_m210002012 : public AnimatorPinchTrigger {
public:
    // The names must match triggers of the animator this drives; spreading fires upTrigger and
    // pinching fires downTrigger.
    ScaleController_m210002012() {
        upTrigger = "FadeIn";
        downTrigger = "FadeOut";
    }

    VQ_EXPOSE(ScaleController_m210002012)
};

/// Spreading two fingers enlarges a site's content, pinching shrinks it again.
class ScaleController_Content_m210002012 : public AnimatorPinchTrigger {
public:
    // Differs from the map's controller in its trigger names alone. These are animator triggers,
    // not calls to the manager's ZoomIn and ZoomOut, so a pinch here does not itself change the
    // manager's zoom level.
    ScaleController_Content_m210002012() {
        upTrigger = "ZoomIn";
        downTrigger = "ZoomOut";
    }

    VQ_EXPOSE(ScaleController_Content_m210002012)
};

}  // namespace vq::app::m210002012

/*
 * Declares the manager of a five-menu map lesson, with its scene references, its button and video
 * handlers and its playback flags. Most lists are parallel, indexed either by menu or by movement
 * segment, so their order and length must agree. The short inline methods wrap sounds and animator
 * triggers, while the menu and video flow that uses them is in the source file.
 */
#pragma once

#include "frameworks/marker_kit/events/runners.h"
#include "frameworks/marker_kit/touch/swipe_rotation.h"
#include "frameworks/marker_kit/video/video_controls.h"

namespace vq::app::m210001015 {

using namespace marker_kit;

/// A map with five menus: an opening view, fossils, glaciers and mountain ranges, each a video played forward and
/// back, and the continents' movement, a long video in narrated segments with a slider and a globe.
class Manager_m210001015 : public Component {
public:
    // The first manager to start takes this place, and a later one leaves it alone.
    static inline Ref<Manager_m210001015> Instance;
    // Init indexes Videos, ReverseVideos and the three button lists up to this number without
    // checking, so each needs five entries.
    static constexpr int menu_num = 5;

    Ref<Animator> MainAni, Earth3DAni;
    Ref<Node> VideoObject, MenuBlock, MenuButtonGroup, FossilButtonGroup;
    Nodes FossilGroup_0, FossilGroup_1, FossilGroup_2, FossilGroup_3, GlacierGroup, MountainRangeGroup;
    // By menu. An entry may be empty where a menu has no such video, except the movement video,
    // which movementPlayer uses without a test.
    List<Ref<Video3D_O>> Videos, ReverseVideos;
    Nodes Menu3DButtons, StartButtons, FinishButtons;
    // By menu, in step with GuideNarrationClips; a menu missing from either list gets no popup.
    List<Shared<Texture>> GuidePopupTextures;
    List<Shared<AudioClip>> GuideNarrationClips;
    Ref<Event_Runner_Time_O> GuidePopup;
    Ref<Node> MovementPopupGroup;
    // By segment, like MovementSliderButtonValues and NarrationClips.
    Nodes MovementNarrationPopups;
    Ref<Node> MovementPauseButton, MovementUnPauseButton, MovementFinishButton, MovementSliderButtonGroup;
    Ref<Slider> MovementTimeSlider;
    // Where each segment starts, as a fraction of the video's length, in ascending order.
    // ClickSliderButton checks its index against NarrationClips only, so this list must be at
    // least as long.
    List<float> MovementSliderButtonValues;
    Ref<Node> Earth3DButton, Earth3DButtonOver;
    Ref<C_RotateModel> Earth3DRotate;
    Ref<C_Event_Runner_k> ShowOutlineEvent, HideOutlineEvent;
    Ref<AudioSource> LoopSound, EffectSound, NarrationSound;
    List<Shared<AudioClip>> AudioClips, NarrationClips;

    void ClickMenu(int index) {
        // ClickMenuShaking does not stop the narration itself, so a menu chosen by the user does
        // it here.
        StopNarrationSound();
        ClickMenuShaking(index, true);
    }
    void ClickMenuShaking(int index, bool shake);
    void Init();
    void ClickStart();
    void ShowGuidePopup();
    void HideGuidePopup();
    void VideoPlayStart();
    void ClickFinish();
    void PlayReverseVideo();
    void ClickFossil(int index);
    void ReadyFossil(bool shake);
    void ClickSliderButton(int index);
    void SetMovementPopup();
    void OnTimeSliderValueChange(float value);
    void MovementVideoPause();
    void MovementVideoUnPause();
    void ClickMovementLeftButton();
    void Click3DButton();
    // Effects and loops draw on the same AudioClips list but play through separate sources, so one
    // does not cut off the other.
    void PlayEffectSound(int index) { playFrom(*EffectSound, AudioClips, index); }
    void PlayLoopSound(int index) { playFrom(*LoopSound, AudioClips, index); }
    void PlayNarrationSound(int index) {
        if (NarrationClips.hasIndex(index)) PlayNarration(NarrationClips[index]);
    }
    void PlayNarration(Shared<AudioClip> clip);
    void StopEffectSound() { EffectSound->stop(); }
    void StopLoopSound() { LoopSound->stop(); }
    void StopNarrationSound() { NarrationSound->stop(); }
    void MainShaking() { MainAni->setTrigger("#1_1_shaking"); }
    void MainIconIntro() { MainAni->setTrigger("#1_2_icon_intro"); }
    void MainIconShaking() { MainAni->setTrigger("#1_2_shaking_addicon"); }
    void SetIdle() { MainAni->setTrigger("idle"); }
    void BlockActive(bool active) { MenuBlock->setActive(active); }

    int menu() const { return menu_index; }
    int segment() const { return current_narration; }
    bool in3D() const { return is_3d_mode; }

private:
    // -1 until a menu is chosen; update uses it as an index only while one of the playing flags is
    // up.
    int menu_index = -1;
    int current_narration = -1;
    // One flag per fossil, cleared each time the fossil menu is opened.
    bool fossilactives[4] = {};
    // True from VideoPlayStart until update sees the forward video stopped, or until Init.
    bool is_playing = false;
    bool is_reverse_playing = false;
    bool is_3d_mode = false;
    // True from Init until ClickStart or ClickFossil; it holds back late video starts.
    bool init = false;

    void start() override {
        if (!Instance) Instance = this;
    }
    void onDestroy() override {
        // Only the registered manager clears the reference, so destroying another one leaves it in
        // place.
        if (Instance == Ref<Manager_m210001015>(this)) Instance = {};
    }
    void update() override;
    static void playFrom(AudioSource& source, const List<Shared<AudioClip>>& clips, int index) {
        // Checked before stopping, so a missing clip leaves the current sound playing, unlike
        // PlayNarration.
        if (!clips.hasIndex(index) || !clips[index]) return;
        source.stop();
        source.playClip(clips[index]);
    }
    const Nodes& fossilGroup(int index) const;
    // The views are reached through the parents of known nodes, so moving those nodes in the scene
    // changes what gets shown and hidden.
    Node& videoView() { return *VideoObject->parent(); }
    Node& earth3DView() { return *Earth3DAni->node().parent()->parent(); }
    Node& controlBar() { return *MovementPauseButton->parent(); }
    // The same position as movementMenu in the source file; the two must change together.
    Ref<vq::VideoPlayer> movementPlayer() { return Videos[4]->VideoPlayer; }
    int nearestSegment(float value) const;

    VQ_EXPOSE(Manager_m210001015, MainAni, Earth3DAni, VideoObject, MenuBlock, MenuButtonGroup, FossilButtonGroup,
              FossilGroup_0, FossilGroup_1, FossilGroup_2, FossilGroup_3, GlacierGroup, MountainRangeGroup, Videos,
              ReverseVideos, Menu3DButtons, StartButtons, FinishButtons, GuidePopupTextures, GuideNarrationClips,
              GuidePopup, MovementPopupGroup, MovementNarrationPopups, MovementPauseButton, MovementUnPauseButton,
              MovementFinishButton, MovementSliderButtonGroup, MovementTimeSlider, MovementSliderButtonValues,
              Earth3DButton, Earth3DButtonOver, Earth3DRotate, ShowOutlineEvent, HideOutlineEvent, LoopSound,
              EffectSound, NarrationSound, AudioClips, NarrationClips, ClickMenu, ClickMenuShaking, Init, ClickStart,
              ShowGuidePopup, HideGuidePopup, VideoPlayStart, ClickFinish, PlayReverseVideo, ClickFossil, ReadyFossil,
              ClickSliderButton, SetMovementPopup, OnTimeSliderValueChange, MovementVideoPause, MovementVideoUnPause,
              ClickMovementLeftButton, Click3DButton, PlayEffectSound, PlayLoopSound, PlayNarrationSound, PlayNarration,
              StopEffectSound, StopLoopSound, StopNarrationSound, MainShaking, MainIconIntro, MainIconShaking, SetIdle,
              BlockActive)
};

}  // namespace vq::app::m210001015

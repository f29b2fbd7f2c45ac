#pragma once

#include "frameworks/phase_scene/sound_manager.h"
#include "frameworks/phase_scene/vr_scene.h"

namespace vq::app::phase_scene {

/// What one phase of a sectioned movie does beyond showing itself.
struct MovieSection {
    std::optional<Vec2> view;  ///< after the gyro camera's reset: the yaw of `CameraObject`, the pitch of `Camera`
    String narration;          ///< told when the phase starts; a closing section waits for its prompt
    double movieStart = 0;     ///< where the 360 movie is put when the section starts
    List<double> stops;        ///< timeline seconds at which a prompt holds the section, one prompt each
    List<String> popupFiles;   ///< given to the pop-up players without a clip of their own
    bool closing = false;      ///< opens with its prompt, and shows the end button at its end rather than lead on
};

/// What the phases of a sectioned movie share. Only `Movie` and `MovieSphere` must be set.
class SectionedMovieCommon : public SharedPart {
public:
    int PlayNum = 0;  ///< the phase that the play/stop button drives
    Ref<Node> MovieSphere, BackgroundSphere;
    Ref<VideoPlayer> Movie;
    Ref<Node> PlayButton;
    Ref<Text> PlayButtonText;
    String MovieFile;  ///< given to a `Movie` without a clip when the menu shows; empty: none

    /// Labels the play/stop button with what it would do.
    void ChangeText(bool bValue);

    VQ_EXPOSE(SectionedMovieCommon, MovieSphere, BackgroundSphere, Movie, PlayButton, PlayButtonText, MovieFile)
};

class SectionedMovieScene;

/// A phase that shows the panorama: the menu, which tells its narration, or a rest between sections.
class MoviePanoramaPhase : public VrPhase {
public:
    Ref<Node> Camera, CameraObject;  ///< optional; they set the starting view

    /// Below 2: 0, then the section's number.
    int PhaseIndex() const override;
    void Initialize(Ref<PhasedScene> scene) override;

protected:
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;
    void setView();

    Ref<SectionedMovieScene> scene_;
    int index_ = 0;
    MovieSection section_;

    VQ_EXPOSE(MoviePanoramaPhase, Camera, CameraObject)
};

/// Plays a section of the 360 movie in step with its own timeline, holds both at each prompt until it is pressed, and
/// at the timeline's end leads on to the next phase.
class MovieSectionPhase : public MoviePanoramaPhase {
public:
    Ref<Director> Director;
    List<Ref<VideoPlayer>> PopupMoives;  ///< optional
    List<Ref<Node>> NextUI;              ///< the prompts, in the order of `stops`; a closing section's opening one
    Ref<Node> Button_End;                ///< a closing section's
    bool _Play = false;                  ///< the pupil has pressed the prompt that shows

    /// Pauses or resumes the section with its visible pop-up movies; does nothing while a prompt shows.
    virtual void PlayAndStop();

private:
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;
    Task<> untilPressed();
    void playBoth();
    void pauseBoth();

    VQ_EXPOSE(MovieSectionPhase, Director, PopupMoives, NextUI, Button_End)
};

/// One 360 movie in sections, after a panorama menu: phases 0 and 1 show the panorama, each later one a section.
class SectionedMovieScene : public VrScene {
public:
    Ref<SectionedMovieCommon> Common;
    Ref<Node> WindowMovie;
    Ref<AudioSource> TimelineAudio, MovieAudio;
    Ref<MoviePanoramaPhase> Phase0, Phase1;
    Ref<MovieSectionPhase> Phase2, Phase3, Phase4;
    bool _movie_mute = false;

    /// By phase.
    virtual const List<MovieSection>& sections() const = 0;

    /// Mutes the timelines and the 360 movie together, or gives both their sound back.
    void MuteAll();
    /// Answers the prompt of section phase `Phase`; a closing one also cuts its narration.
    void OnClick_NextUI(int Phase);
    void OnClick_sound(const String& name) { JSoundManager::Instance->PlayEffect(name, 1.0f); }
    void OnClick_PlayingButton();

protected:
    void wake() override;
    void onEnable() override;

    VQ_EXPOSE(SectionedMovieScene, Common, WindowMovie, TimelineAudio, MovieAudio, Phase0, Phase1, Phase2, Phase3,
              Phase4, MuteAll, OnClick_NextUI, OnClick_sound, OnClick_PlayingButton)
};

}  // namespace vq::app::phase_scene

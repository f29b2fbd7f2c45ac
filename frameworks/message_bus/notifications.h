#pragma once

/// The names of the messages on the bus.
namespace vq::app::message_bus {

namespace ApplicationNotification {
inline constexpr const char* SceneLoad = "scene_load";        ///< the active scene's name
inline constexpr const char* SceneStart = "scene_start";      ///< the active scene's name
inline constexpr const char* SceneLoading = "scene_loading";  ///< the coming scene's name, and the progress
inline constexpr const char* SceneUnload = "scene_unload";    ///< the active scene's name, and the coming one's
inline constexpr const char* FadeIn = "ui_fade_in";           ///< callbacks for the fade's end
inline constexpr const char* FadeOut = "ui_fade_out";
inline constexpr const char* VRTrackingOff = "vr_tracking_off";
inline constexpr const char* VRTrackingOn = "vr_tracking_on";
inline constexpr const char* EyeGazeOff = "input_eye_off";
inline constexpr const char* EyeGazeOn = "input_eye_on";
inline constexpr const char* AddUpdateEvent = "update_add_event";  ///< callbacks to run each frame, owned by the target
inline constexpr const char* RemoveUpdateEvent = "update_remove_event";
inline constexpr const char* ContentTrellbinLoad = "content_assetbundle_load";
inline constexpr const char* ContentTrellbinUnload = "content_assetbundle_unload";
}  // namespace ApplicationNotification

namespace AudioNotification {
inline constexpr const char* Mute = "audio_mute";
inline constexpr const char* Unmute = "audio_unmute";
inline constexpr const char* SetMasterVolume = "audio_set_volume_master";  ///< one number, 0 to 1
inline constexpr const char* SetBackgroundVolume = "audio_set_volume_background";
inline constexpr const char* SetSoundVolume = "audio_set_volume_sound";
inline constexpr const char* SetVoiceVolume = "audio_set_volume_voice";
inline constexpr const char* PlayNaration = "audio_play_naration";  ///< the target is the player
inline constexpr const char* EndNaration = "audio_end_naration";

// The mixer's levels. The first four are preference keys too.
inline constexpr const char* AudioMixerMasterVolume = "audio_mixer_volume_master";
inline constexpr const char* AudioMixerBackgroundVolume = "audio_mixer_volume_background";
inline constexpr const char* AudioMixerSoundVolume = "audio_mixer_volume_sound";
inline constexpr const char* AudioMixerVoiceVolume = "audio_mixer_volume_voice";
inline constexpr const char* AudioMixerNarationVolume = "audio_mixer_volume_naration";
inline constexpr const char* AudioMixerNarationPlayingAttenuationVolume =
    "audio_mixer_volume_naration_playing_attenuation";
}  // namespace AudioNotification

}  // namespace vq::app::message_bus

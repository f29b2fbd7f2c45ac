#pragma once

#include "frameworks/video_lobby/managers.h"
#include "frameworks/video_lobby/media_download_manager.h"
#include "frameworks/video_lobby/vr_control.h"

/// The names by which a VR lesson on the state-lesson framework takes this framework's pieces: its exit, sound,
/// timer, download and gaze helpers in place of the state-lesson framework's own. Written once inside the lesson's
/// namespace, since only declarations there win over the state-lesson names.
///
///     namespace vq::app::e131002096 {
///     VQ_VIDEO_LOBBY_NAMES()
///     using video_lobby::GazeScreen;  // and whatever else the lesson takes
#define VQ_VIDEO_LOBBY_NAMES()               \
    using namespace state_lesson;            \
    using video_lobby::ExitController;       \
    using video_lobby::MediaDownloadManager; \
    using video_lobby::SoundManager;         \
    using video_lobby::Timer;                \
    namespace VRControl_Extension = video_lobby::VRControl_Extension;

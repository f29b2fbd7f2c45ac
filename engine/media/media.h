#pragma once

#include "engine/media/audio_clip.h"
#include "engine/media/audio_listener.h"
#include "engine/media/audio_mixer.h"
#include "engine/media/audio_source.h"
#include "engine/media/device_camera.h"
#include "engine/media/microphone.h"
#include "engine/media/player_wrappers.h"
#include "engine/media/video_clip.h"
#include "engine/media/video_player.h"

#pragma once

// What nearly every lesson of this framework uses.
#include "frameworks/phase_scene/ar_manager.h"
#include "frameworks/phase_scene/ar_scene.h"
#include "frameworks/phase_scene/cache_transform.h"
#include "frameworks/phase_scene/event_handler.h"
#include "frameworks/phase_scene/eye_raycaster.h"
#include "frameworks/phase_scene/movie_manager.h"
#include "frameworks/phase_scene/root.h"
#include "frameworks/phase_scene/sound_manager.h"
#include "frameworks/phase_scene/util.h"
#include "frameworks/phase_scene/vr_scene.h"

#pragma once

// What nearly every lesson on this framework needs.
#include "common/media/screen_capture.h"
#include "frameworks/state_lesson/drag_helpers.h"
#include "frameworks/state_lesson/exit_controller.h"
#include "frameworks/state_lesson/gestures.h"
#include "frameworks/state_lesson/guide_arrow.h"
#include "frameworks/state_lesson/motion_helpers.h"
#include "frameworks/state_lesson/object_touch.h"
#include "frameworks/state_lesson/opening_states.h"
#include "frameworks/state_lesson/sound_manager.h"
#include "frameworks/state_lesson/timer.h"
#include "frameworks/state_lesson/ui_glow.h"

#pragma once

#include "engine/xr/ar.h"
#include "engine/xr/desk.h"
#include "engine/xr/gaze_onset.h"
#include "engine/xr/into_each_eye.h"
#include "engine/xr/stereo.h"
#include "engine/xr/surface.h"
#include "engine/xr/tracking_session.h"
#include "engine/xr/viewer_kit.h"

#pragma once

// All that application code needs of the engine. Lessons get it precompiled.
#include "engine/core/core.h"
#include "engine/device/device.h"
#include "engine/media/media.h"
#include "engine/motion/motion.h"
#include "engine/net/net.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "engine/xr/xr.h"

#pragma once

#include "engine/render/effects/apparent_size.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/outline.h"
#include "engine/render/effects/paint_surface.h"
#include "engine/render/effects/particles.h"
#include "engine/render/effects/projector.h"
#include "engine/render/effects/sprite_mask.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/effects/terrain.h"
#include "engine/render/effects/text_3d.h"
#include "engine/render/effects/text_far_fade.h"
#include "engine/render/model/skinned_mesh_renderer.h"

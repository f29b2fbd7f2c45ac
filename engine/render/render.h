#pragma once

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw.h"
#include "engine/render/effects/effects.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/render_texture.h"

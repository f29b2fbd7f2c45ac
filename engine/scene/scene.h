#pragma once

#include "engine/core/core.h"
#include "engine/scene/asset.h"
#include "engine/scene/assets.h"
#include "engine/scene/node.h"
#include "engine/scene/package.h"
#include "engine/scene/running_lesson.h"
#include "engine/scene/scene_rules.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"

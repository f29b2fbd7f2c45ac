#pragma once

#include "engine/core/core.h"
#include "engine/scene/asset.h"
#include "engine/scene/node.h"
#include "engine/scene/search.h"

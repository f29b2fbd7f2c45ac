#pragma once

#include "engine/motion/animator.h"
#include "engine/motion/bezier_path.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/director.h"
#include "engine/motion/pool.h"
#include "engine/motion/skeleton_animation.h"
#include "engine/motion/tween_animation.h"
#include "engine/motion/tweens.h"

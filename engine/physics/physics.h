#pragma once

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/handlers.h"
#include "engine/physics/navigation.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/queries.h"
#include "engine/physics/rail_track.h"
#include "engine/physics/rigid_body.h"

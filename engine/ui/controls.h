#pragma once

// Everything in the user interface that takes pointer input.

#include "engine/ui/drawing_pad.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_executor.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/gesture.h"
#include "engine/ui/gui.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/legacy_controls.h"
#include "engine/ui/legacy_tweener.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

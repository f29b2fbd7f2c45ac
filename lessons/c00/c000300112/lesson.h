#pragma once

#include "frameworks/content_phase/outline.h"
#include "lessons/c00/c000300112/bus.h"

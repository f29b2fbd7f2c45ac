#pragma once

#include "lessons/c00/c000300111/licence.h"
#include "lessons/c00/c000300111/ride_vr.h"

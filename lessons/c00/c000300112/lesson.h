#pragma once

#include "lessons/c00/c000300112/bus.h"

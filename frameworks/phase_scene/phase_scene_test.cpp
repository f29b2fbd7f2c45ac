#include "frameworks/phase_scene/phase_scene.h"

#include <gtest/gtest.h>

#include "tools/drive/driver.h"

#include <gtest/gtest.h>

#include "lessons/m21/m210001120/areas.h"
#include "lessons/m21/m210001120/pieces.h"
#include "tools/drive/driver.h"

namespace vq::app::m210001120 {
namespace {

TEST(M210001120, Launches) {
    Driver driver;
    driver.launch("m210001120");
    driver.until("시작하기");
}

}  // namespace
}  // namespace vq::app::m210001120

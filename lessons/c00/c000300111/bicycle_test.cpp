#include <gtest/gtest.h>

#include "lessons/c00/c000300111/lesson.h"
#include "tools/drive/driver.h"

namespace vq::app::c000300111 {

TEST(BicycleParts, ASceneThatCannotLoadLeadsHome) {
    Driver driver;
    driver.launch("c000300111");
    driver.untilScene("#01.Index");
    driver.wait(1);
    Frax_SceneManager::Instance()->Func_LoadScene("#9_SCENE_Nowhere");
    driver.untilScene("#0_SCENE_Loading", 5);
    driver.untilScene("#01.Index", 10);  // through the home scene, which passes on to the index
}

}  // namespace vq::app::c000300111

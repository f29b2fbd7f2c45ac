#include <gtest/gtest.h>

#include "lessons/e14/e142001121/land_forms.h"
#include "tools/drive/driver.h"

namespace vq::app::e142001121 {

TEST(E142001121, OpensOnItsTitleAndReachesTheMenu) {
    Driver driver;
    driver.launch("e142001121");
    driver.until("Btn_Start");
    driver.tap("Btn_Start");
    driver.until("Btn_Ok");
    driver.tap("Btn_Ok");
    driver.tap("다음");
    driver.until("Btn_Volcano");
}

}  // namespace vq::app::e142001121

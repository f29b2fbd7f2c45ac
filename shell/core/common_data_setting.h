#pragma once

#include "engine/scene/scene.h"

namespace vq::app {

/// Keeps the catalogue's filter while a lesson runs. That of the first catalogue scene stays for the whole run.
class Common_DataSetting : public Component {
public:
    static inline Ref<Common_DataSetting> Instance;

    String Search_subtype, Search_school, Search_grade, Search_semester, Search_subject, Search_devtype;

private:
    void wake() override;

    VQ_EXPOSE(Common_DataSetting)
};

}  // namespace vq::app

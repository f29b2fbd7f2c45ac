#pragma once

#include "engine/core/list.h"

namespace vq::app {

/// One lesson of the catalogue.
struct sEduJsonData {
    String id;  ///< the content code
    String school, grade, semester, subject;
    String topic;    ///< the title
    String devtype;  ///< "AR", "VR" or "360"
    String plantype, description, unit, subtype, company;
    String memory;  ///< the package's megabytes
    String guide;   ///< "O" when it has a guide document
    String armarker;
    String aservice;  ///< "O" when it is offered on Android
    String iservice, issuevizo, bundle, year, developer;
    bool bFavorit = false;
    bool bInstall = false;
};

/// The shipped settings file.
struct sSettingData {
    String tutorial, device, network;
};

}  // namespace vq::app

#pragma once

#include "shell/core/catalogue_records.h"

/// What the shell core asks of the catalogue screens. Their components derive from these, so that the core includes
/// nothing of theirs:
///
///     class Common_MainController : public Component, public CatalogueGrid { … };
namespace vq::app {

enum class eInstallState {
    None,       ///< downloaded and playable
    Installed,  ///< despite its name: open, but not downloaded
    New,        ///< an update is due
    OpenReady,
    OpenDDay,  ///< not open yet
    Isuss,     ///< not optimised; never launched
};

/// The side of `Common_MainController` that start-up, the bulk download and the delete use.
class CatalogueGrid {
public:
    virtual ~CatalogueGrid() = default;

    /// Takes the filter from `Common_DataSetting`, then sets `Started`.
    virtual void SetValueToDataSetting() = 0;
    /// Builds the cells, then sets `ListSetInited`.
    virtual void SetInitEduJsonDataList(const List<sEduJsonData>& records) = 0;
    /// A lesson's package came or went.
    virtual void FileCheck(String code, bool isDownload) = 0;
    void DeleteSoListRemove(const String& code) { INSTALL_CONTENTS_ID.remove(code); }

    bool Started = false;
    bool ListSetInited = false;
    List<String> INSTALL_CONTENTS_ID;
};

/// Of `Common_MainUIController`.
class CatalogueScreen {
public:
    virtual ~CatalogueScreen() = default;

    /// Sets `Started` when the screen is ready.
    virtual void SetInit() = 0;

    bool Started = false;
};

/// Of `Common_UIMain`.
class CatalogueLayout {
public:
    virtual ~CatalogueLayout() = default;
    virtual void SetLayout() = 0;
};

/// Of `Common_Tutorial`.
class CatalogueTutorial {
public:
    virtual ~CatalogueTutorial() = default;
    virtual void SetShowPopData() = 0;
    virtual void SetInit() = 0;
};

/// Of `DeleteManager`.
class DeletePanel {
public:
    virtual ~DeletePanel() = default;
    virtual void Onview(bool shown) = 0;
};

}  // namespace vq::app

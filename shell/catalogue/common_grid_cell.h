#pragma once

#include "shell/catalogue/common_orbel.h"
#include "shell/core/catalogue_screens.h"

namespace vq::app {

class Common_MainController;

/// The pictures that all cells choose from. Each one's name contains its content code or partner id.
class CellThumbnails : public Asset {
public:
    using Pictures = List<Shared<Texture>>;

    Pictures m_L_thumbnail_SO, m_L_thumbnail_SC, m_L_thumbnail_CO, m_L_thumbnail_Orbel, m_L_thumbnail_PELLIC;

    /// Empty when there is none.
    Shared<Texture> find(const String& id) const;

private:
    VQ_EXPOSE(CellThumbnails, m_L_thumbnail_SO, m_L_thumbnail_SC, m_L_thumbnail_CO, m_L_thumbnail_Orbel,
              m_L_thumbnail_PELLIC)
};

/// One card of the grid, a lesson or a partner application: what it knows and what it shows. Every lesson has one;
/// a cell shows it only while its row is in view or near it.
struct GridCard {
    String contentId;
    int m_index = -1;  ///< the record's position in the catalogue
    bool bCanInstall = false;
    bool bOrbelCont = false;
    String appComPath;  ///< a partner application's package identifier
    eInstallState m_eInstallState = eInstallState::None;
    sEduJsonData m_sEduJsonData;
    bool listed = true;  ///< in the grid: off when a filter or a view leaves it out

    // The look, where empty the cell's own
    String topicText, descText;
    std::optional<String> sizeText, name;
    int subtypeMark = -1, schoolMark = -1;
    bool newShown = false, favourite = false, selected = false, toggled = false, deleteHidden = false;
    std::optional<eInstallState> installShown;
    std::optional<bool> canInstallShown;
    Shared<Texture> picture;  ///< once sought
    bool pictureSought = false;
    int version = 0;           ///< counts the changes, so that a cell knows when to show it again
    unsigned arrangement = 0;  ///< the last order that moved it to the front of the grid
    int arrangedAt = 0;        ///< and where there

    void SetDataInfo(const sEduJsonData& record);
    void SetOrbelDataInfo(const OrbelData& partner);
    void SetDataInfoView(eInstallState state);
    void SetImageInstall(eInstallState state);
    /// The title's key for sorting by title, made once for each title.
    const std::u32string& titleKey();

private:
    void showTitle(const String& title);
    void showLabels();
    void SetSizeText();

    std::u32string titleKey_;
    String keyedTitle_;
    bool isKeyed_ = false;
};

/// A cell of the grid, which shows one card at a time.
class Common_GridCell : public Component {
public:
    Ref<Common_MainController> m_Common_MainController;  ///< set by the controller that makes the cell

    Ref<Image> m_img_devtypeAR, m_img_devtypeVR, m_img_devtype360, m_img_subtype, m_img_school, m_img_thumbnail;
    Ref<Image> m_img_shadow, m_img_nAvailable, m_img_nOpen, m_img_nOptimize, m_img_new, m_img_selected, m_img_favorit;
    Ref<Text> m_txt_topic, m_txt_desc, m_txt_size;
    Ref<CanvasGroup> m_can_install;
    Ref<Toggle> m_toggle;
    Ref<Node> m_btn_delete;
    Shared<CellThumbnails> thumbnails;
    List<Shared<Texture>> m_favorit_imgs;   ///< on, off
    List<Shared<Texture>> m_school_marks;   ///< elementary, secondary
    List<Shared<Texture>> m_subType_marks;  ///< curricular, extracurricular

    /// The card shown, or empty.
    const Shared<GridCard>& card() const { return card_; }
    /// Shows the card, or nothing; a card that changed is shown again.
    void show(const Shared<GridCard>& card);

    const sEduJsonData& EduJsonData() const;
    int index() const { return card_ ? card_->m_index : -1; }
    void SetFavoritMarker(bool bFavor);
    void SetSelected(bool onselected);
    void OnToggleIsOn(bool isOn);
    void OnViewOptionPanel(bool /*onView*/) {}

    void OnClick_Selected();
    /// Opens the detail popup.
    void OnClick_Selected_Play();
    void OnClick_Option();
    void OnClick_Delete();
    void OnClick_DelFavor1() { logFavourite(1); }
    void OnClick_DelFavor2() { logFavourite(2); }
    void OnClick_DelFavor3() { logFavourite(3); }
    void OnClick_DelFavor4() { logFavourite(4); }

private:
    /// What the cell shows where a card says nothing.
    struct OwnLook {
        String name, size;
        Shared<Texture> subtype, school, thumbnail;
    };

    void wake() override;
    void takeToggle(bool isOn);
    void paint(GridCard& card);
    String recordLog() const;
    void logFavourite(int list) const;

    Shared<GridCard> card_;
    int shownVersion_ = -1;
    std::optional<OwnLook> ownLook_;
    Ref<Common_Orbel> m_Common_Orbel;

    VQ_EXPOSE(Common_GridCell, m_img_devtypeAR, m_img_devtypeVR, m_img_devtype360, m_img_subtype, m_img_school,
              m_img_thumbnail, m_img_shadow, m_img_nAvailable, m_img_nOpen, m_img_nOptimize, m_img_new, m_img_selected,
              m_img_favorit, m_txt_topic, m_txt_desc, m_txt_size, m_can_install, m_toggle, m_btn_delete, thumbnails,
              m_favorit_imgs, m_school_marks, m_subType_marks, OnClick_Selected, OnClick_Selected_Play, OnClick_Option,
              OnClick_Delete, OnClick_DelFavor1, OnClick_DelFavor2, OnClick_DelFavor3, OnClick_DelFavor4)
};

/// Turns presses on a cell into selecting it and opening its details.
class Common_GridCell_InSelect : public Component,
                                 public PointerClickHandler,
                                 public PointerDownHandler,
                                 public PointerUpHandler,
                                 public PointerExitHandler {
public:
    Ref<Common_GridCell> m_Common_GridCell;
    float touchEventOnTime = 0.2f;  ///< seconds that a press must last to open the details

    void onPointerClick(PointerEvent&) override { m_Common_GridCell->OnClick_Selected(); }
    void onPointerDown(PointerEvent&) override;
    void onPointerUp(PointerEvent& event) override;
    void onPointerExit(PointerEvent&) override { reset(); }
    void OnBeginDrag() { reset(); }
    void OnDrag() { reset(); }
    void OnEndDrag() { reset(); }

private:
    void update() override;
    void reset();

    float touchCTNTime = 0;
    bool onTouchStart = false;

    VQ_EXPOSE(Common_GridCell_InSelect, m_Common_GridCell, touchEventOnTime, OnBeginDrag, OnDrag, OnEndDrag)
};

}  // namespace vq::app

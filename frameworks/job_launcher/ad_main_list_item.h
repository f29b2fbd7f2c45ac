#pragma once

#include "frameworks/job_launcher/package_files.h"

namespace vq::app::job_launcher {

/// One package on the home screen. Its child "ListGroup" holds "InstallButton", "DeleteButton" and "Text".
class ADMainListItem : public Component, public PointerDownHandler, public PointerUpHandler, public PointerExitHandler {
public:
    using ListState = job_launcher::ListState;

    String id;
    Shared<Texture> installBeforeImg;
    Shared<Texture> installAfterImg;
    Shared<Texture> hoverImg;  ///< while an installed package is pressed

    void OnInstallButtonClick();
    void OnDeleteButtonClick();
    /// Slides the entry in from the right after `delay` seconds. Until then it is invisible; until it is in place it
    /// takes no touches.
    void StartAni(float delay);

    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    void onPointerExit(PointerEvent& event) override;

private:
    void wake() override;
    void onDestroy() override;
    void onListStatus(String listId, ListState state);
    void setState(ListState state);
    void redraw();
    bool isInstalled() const { return listState != ListState::INSTALL; }
    Routine slideIn(float delay);

    Ref<Node> listGroup;
    Ref<Image> listImg;
    Ref<Node> installButton;
    Ref<Node> deleteButton;
    String title;
    ListState listState = ListState::INSTALL;
    int slides_ = 0;  ///< slides under way

    VQ_EXPOSE(ADMainListItem, id, installBeforeImg, installAfterImg, hoverImg, OnInstallButtonClick,
              OnDeleteButtonClick, StartAni)
};

}  // namespace vq::app::job_launcher

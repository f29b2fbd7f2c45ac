#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// An item of a scrolling list that, on `OnClick`, moves the list's content so that the item stands in the middle of
/// the view along its vertical axis.
class ScrollCenterOnClick : public Component {
public:
    void OnClick();

    VQ_EXPOSE(ScrollCenterOnClick, OnClick)
};

}  // namespace vq::app::marker_kit

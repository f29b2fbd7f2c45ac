#pragma once

#include "shell/catalogue/common_main_controller.h"

namespace vq::app {

/// Orders the grid by the sort dropdown's option.
class Common_UIRadio : public Component {
public:
    Ref<Common_MainController> _main;
    List<Ref<Dropdown>> m_Dropdown;  ///< the sort dropdown

    void OnSelectItem(String itemName);

private:
    int curIndex = 0;  ///< the option last applied

    VQ_EXPOSE(Common_UIRadio, _main, m_Dropdown, OnSelectItem)
};

/// A button with a check mark, below a `Common_UIRadio`.
class Common_UIRadioItem : public Component {
public:
    bool isOn = false;

    void OnClickItem() { _group->OnSelectItem(node().name()); }
    void SetValue(bool on);

private:
    void start() override;

    Ref<Common_UIRadio> _group;
    Ref<Node> _check;

    VQ_EXPOSE(Common_UIRadioItem, isOn, OnClickItem, SetValue)
};

}  // namespace vq::app

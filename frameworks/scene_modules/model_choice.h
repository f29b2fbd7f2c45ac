#pragma once

#include "engine/engine.h"

/// Shows one of the models "cloud1" to "cloud6" at a time, and fades it. The choice and the opacity last for the run.
namespace vq::app::scene_modules {

/// The slider for the models' opacity.
class transparency : public Component, public GuiHandler {
public:
    static inline float transp = 1;

private:
    void onGui() override {
        Gui::label({300, 25, 200, 20}, "Control Transparency:");
        transp = Gui::slider({300, 45, 130, 20}, transp, 0, 1);
    }

    VQ_EXPOSE(transparency)
};

/// On each model: draws its button, and shows and fades the renderers of its children, one of which is "l1".
class visibility : public Component, public GuiHandler {
    /// 1 to 6 by the node's name; 0 for any other.
    int number() const {
        for (int each = 1; each <= 6; ++each) {
            if (node().name() == "cloud" + toText(each)) return each;
        }
        return 0;
    }

    void onGui() override {
        const int own = number();
        if (own == 0 || !Gui::button({30.0f * own, 30, 20, 20}, own == selected ? "x" : toText(own))) return;
        showRenderers(true);
        selected = own;
    }

    void update() override {
        if (tr != transparency::transp) {
            tr = transparency::transp;
            for (const Ref<Node> part : node().children())
                part->get<Renderer>()->material()->setColor(Color::white.withAlpha(tr));
        }
        if (number() != 0 && number() != selected && node().find("l1")->get<Renderer>()->enabled())
            showRenderers(false);
    }

    void showRenderers(bool shown) {
        for (const Ref<Node> part : node().children()) part->get<Renderer>()->setEnabled(shown);
    }

    static inline int selected = 4;
    float tr = 1;  // the opacity that it applied last

    VQ_EXPOSE(visibility)
};

}  // namespace vq::app::scene_modules

#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Shows an exit panel at Android's back key.
class AlwaysExit : public Component {
public:
    Ref<Node> alwaysExit;

private:
    void update() override;

    VQ_EXPOSE(AlwaysExit, alwaysExit)
};

/// A close button that leaves by the return rule at once.
class PellicCommon : public Component {
public:
    void clickClose();

private:
    VQ_EXPOSE(PellicCommon, clickClose)
};

class scmove : public Component {
public:
    void sc001() { Scenes::load("1"); }

private:
    VQ_EXPOSE(scmove, sc001)
};

}  // namespace vq::app

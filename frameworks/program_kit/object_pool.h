#pragma once

#include "engine/engine.h"

namespace vq::app::program_kit {

enum class POOLKIND { One, Random };

/// Idle copies of a few templates, handed out and taken back instead of made and destroyed.
class Frax_ObjectPool : public Component {
public:
    List<Ref<Node>> targetObject;
    Ref<Node> poolParentTr;
    Ref<Node> useParentTr;
    POOLKIND poolKind = POOLKIND::One;
    int firstCreatNum = 3;
    List<Ref<Node>> poolList;

    /// An idle copy (a new one when none is idle), moved under `_parent`, or `useParentTr` without one.
    Ref<Node> Func_GetObject(Ref<Node> _parent);
    /// A copy of template `_wantNum`, moved under the parent and switched on; nothing for a bad number.
    Ref<Node> Func_GetObject(int _wantNum, Ref<Node> _parent);
    void Func_ReturnObject(Ref<Node> _returnObj);

private:
    void wake() override;
    /// The first copies, once: when it wakes, or at the first call if that comes earlier.
    void makeFirst();
    Ref<Node> makeCopy(int templateNum);
    bool made_ = false;

    VQ_EXPOSE(Frax_ObjectPool, targetObject, poolParentTr, useParentTr, poolKind, firstCreatNum)
};

}  // namespace vq::app::program_kit

/*
 * Keeps idle nodes in `poolList`, handing out from its front and taking back at its end. A pool of
 * kind One fills itself from template 0, a Random one from all templates. Numbered gets make their
 * own copies, which join the same idle list once returned.
 */
#include "frameworks/program_kit/object_pool.h"

#include <utility>

namespace vq::app::program_kit {

void Frax_ObjectPool::wake() { makeFirst(); }

void Frax_ObjectPool::makeFirst() {
    if (made_) return;
    // Set before the template check: a pool without templates at its first call gets no first
    // copies later.
    made_ = true;
    if (!poolParentTr) poolParentTr = Ref<Node>(&node());
    if (targetObject.empty()) return;
    // Random makes one copy of each template in mixed order and ignores `firstCreatNum`.
    if (poolKind == POOLKIND::Random) {
        List<int> order;
        for (int i = 0; i < int(targetObject.size()); ++i) order.add(i);
        for (int i = 0; i < int(order.size()); ++i) std::swap(order[i], order[Random::range(0, int(order.size()))]);
        for (const int i : order) poolList.add(makeCopy(i));
    } else {
        for (int i = 0; i < firstCreatNum; ++i) poolList.add(makeCopy(0));
    }
}

Ref<Node> Frax_ObjectPool::makeCopy(int templateNum) {
    const Ref<Node>& source = targetObject[templateNum];
    // An empty template entry gives an empty reference, which may sit in the list and be handed
    // out, so callers check the result.
    return source ? source->clone(poolParentTr) : Ref<Node>();
}

Ref<Node> Frax_ObjectPool::Func_GetObject(Ref<Node> _parent) {
    makeFirst();
    if (poolList.empty()) {
        if (targetObject.empty()) return {};
        poolList.add(makeCopy(poolKind == POOLKIND::Random ? Random::range(0, int(targetObject.size())) : 0));
    }
    const Ref<Node> copy = poolList.removeAt(0);
    if (copy) copy->setParent(_parent ? _parent : useParentTr);
    return copy;
}

Ref<Node> Frax_ObjectPool::Func_GetObject(int _wantNum, Ref<Node> _parent) {
    makeFirst();
    if (_wantNum < 0 || _wantNum >= int(targetObject.size())) {
        logInfo("Exceeded pooling number");
        return {};
    }
    // Only the template itself is ever found idle, so this always makes a copy.
    const int idle = poolList.indexOf(targetObject[_wantNum]);
    const Ref<Node> copy = idle >= 0 ? poolList.removeAt(idle) : makeCopy(_wantNum);
    if (!copy) return {};
    copy->setParent(_parent ? _parent : useParentTr);
    copy->show();
    return copy;
}

// Return a node once: the list takes duplicates, and two later gets would share it.
void Frax_ObjectPool::Func_ReturnObject(Ref<Node> _returnObj) {
    if (!_returnObj) return;
    _returnObj->hide();
    _returnObj->setParent(poolParentTr);
    poolList.add(_returnObj);
}

}  // namespace vq::app::program_kit

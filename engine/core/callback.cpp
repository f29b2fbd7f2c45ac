#include "engine/core/callback.h"

namespace vq::detail {

FunctionBase::FunctionBase(const FunctionBase& other) : body_(other.body_) {
    if (body_) ++body_->users;
}

FunctionBase& FunctionBase::operator=(const FunctionBase& other) {
    FunctionBase copy = other;
    std::swap(body_, copy.body_);
    return *this;
}

FunctionBase::~FunctionBase() {
    if (body_ && --body_->users == 0) delete body_;
}

FunctionBase::operator bool() const { return body_ && body_->owner.exists(); }

Owner FunctionBase::owner() const { return body_ ? body_->owner : Owner(nullptr); }

bool FunctionBase::isSame(const FunctionBase& other) const {
    if (body_ == other.body_) return true;
    if (!body_ || !other.body_ || body_->method == MethodBits{}) return false;
    return body_->method == other.body_->method && body_->owner == other.body_->owner;
}

}  // namespace vq::detail

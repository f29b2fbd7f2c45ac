#pragma once

#include <functional>

namespace vq {

/// A component whose scrolled content has children only for what lies near the view, such as a long list that reuses
/// its rows. The driver looks there for what it cannot find.
class SeekableContent {
public:
    virtual ~SeekableContent() = default;

    /// Brings the rest near the view a part at a time, asks `found` after each, and stops where it says yes; else goes
    /// back to where it was.
    virtual bool seekThroughContent(const std::function<bool()>& found) = 0;
};

}  // namespace vq

#pragma once

#include "engine/core/basics.h"
#include "engine/xr/marker_dataset.h"

namespace vq {

/// The datasets on this device.
struct MarkerLibrary {
    /// The running lesson's content code, which names its dataset. Whoever launches a lesson sets it.
    static inline String lessonDataset;

    static bool hasDataset(const String& name);
    /// A marker that the dataset lacks is the plain stand-in of its name.
    static MarkerDesign find(const String& dataset, const String& marker);
};

}  // namespace vq

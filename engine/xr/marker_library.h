#pragma once

#include "engine/core/basics.h"
#include "engine/xr/marker_dataset.h"

namespace vq {

/// The datasets on this device.
struct MarkerLibrary {
    static bool hasDataset(const String& name);
    /// A marker that the dataset lacks is the plain stand-in of its name.
    static MarkerDesign find(const String& dataset, const String& marker);
};

}  // namespace vq

#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Lets the splash stand, copies the marker datasets to application storage once per version, and opens "Main".
class Common_ObbExtractor : public Component {
public:
    List<String> datasetNames;  ///< each is a ".dat" and an ".xml" file

private:
    void start() override;

    Routine coStartFlow();
    Routine coExtractObbDatasets();
    /// Never replaces a file. False when the copy is still missing.
    static bool Save(const String& source, const String& target);

    VQ_EXPOSE(Common_ObbExtractor, datasetNames)
};

/// The simpler first scene: opens "Main" after a pause.
class Start : public Component {
    void wake() override { run(GoMain()); }
    Routine GoMain();

    VQ_EXPOSE(Start)
};

}  // namespace vq::app

#pragma once

/// Where a lesson goes when it ends. The shell leaves an object named "OnKessaPlay" when the catalogue launches a
/// lesson, and one named "OnHollinPlay" when a digital textbook's link does.
namespace vq::app {

/// True when "OnKessaPlay" exists and "OnHollinPlay" does not. For exits that fade out only on the way back.
bool wasLaunchedFromCatalogue();

/// Loads the catalogue in the background if it launched the lesson; otherwise quits the application.
void leaveLesson();
/// The same, with the markers that the lesson found earlier.
void leaveLesson(bool launchedFromCatalogue);

}  // namespace vq::app

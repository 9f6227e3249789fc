#pragma once

#include <QRectF>

#include "platform/agent/characterfile.h"

class QPainter;

namespace platform {

// The width-to-height ratio the figure is drawn at.
constexpr double kWizardAspect = 100.0 / 140.0;

// Draws the wizard in a pose, filling area (in the painter's device-independent pixels) at kWizardAspect.
// A speaking figure shows its mouth open or closed in turn.
void paintWizard(QPainter& painter, const QRectF& area, const CharacterPose& pose, bool mouthOpen);

}  // namespace platform

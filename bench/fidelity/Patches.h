#pragma once

// Pictures that are not text, made from formulas so that every run has the same: a smooth
// gradient and a photograph-like patch. Each is a picture of the plane, sampled by averaging
// 4 x 4 points per pixel, at any scale: the patch at zoom Z is what a camera of Z times the
// resolution would have taken.

#include "render/Bitmap32.h"

namespace vellora::fidelity {

enum class Patch { Gradient, Photograph };

// The patch of width x height small pixels, at `zoom` times that resolution.
Bitmap32 RenderPatch(Patch patch, int width, int height, double zoom);

}  // namespace vellora::fidelity

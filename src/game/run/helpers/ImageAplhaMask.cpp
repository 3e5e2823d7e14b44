/*
 * Raises the image's alpha hit-test threshold while enabled and returns it to zero when disabled;
 * without an image it does nothing.
 */
#include "game/run/helpers/ImageAplhaMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void ImageAplhaMask::OnEnable() {
  if (engine::Image* image = GetComponent<engine::Image>()) image->alphaHitTestMinimumThreshold = kThreshold;
}

void ImageAplhaMask::OnDisable() {
  if (engine::Image* image = GetComponent<engine::Image>()) image->alphaHitTestMinimumThreshold = 0.0f;
}

/*
 * Fills the shared picture registry by running the three group registrations in turn.
 */
#include "assets/pictures.h"

namespace assets {

void RegisterPictures() {
  detail::RegisterMarkPictures();
  detail::RegisterIconPictures();
  detail::RegisterShapePictures();
}

}  // namespace assets

#pragma once
// The app's own pictures, drawn as vector shapes at any size (no outside artwork).
//
//   assets::RegisterPictures();   // once; app::RegisterSystem does it
//   img.SetSprite("Object/star");
//
// Coloured pictures keep their colours under a white image colour: "Object/pencil_icon",
// "Object/eraser_icon", "Object/circle" (a red ring mark), "Object/cross" (a blue cross mark),
// "Object/star", "Object/star_empty" (an unearned slot), "Object/lock", "Object/Menu_1" to
// "Object/Menu_4" (the lock opened: an open unit's row on the unit menu), "Object/light" (soft rays
// behind the congratulation panel), "Object/sparkle". White pictures are meant to be tinted with
// the image colour: "Object/reset_icon", "Object/settings_icon", "Object/back_arrow",
// "Object/arrow_left", "Object/arrow_right", "Object/rounded_rect" (buttons and panels; corners of
// 20 canvas units, less on small rects), "Object/circle_fill" (an ellipse filling the rect), and the
// counted shapes "Object/shape_tranangle", "Object/shape_rect", "Object/shape_circle".
// Icons and marks are drawn in the largest centred square of their rect, so they never stretch.
namespace assets {

void RegisterPictures();

namespace detail {
void RegisterMarkPictures();   // circle, cross, stars, light, sparkle
void RegisterIconPictures();   // pencil, eraser, locks, reset, settings, arrows
void RegisterShapePictures();  // rounded_rect, circle_fill, the counted shapes
}  // namespace detail

}  // namespace assets

#pragma once
// Building blocks for the scenes the app lays out in code: canvases, panels, pictures, texts and
// pressable buttons, with the app's colours and draw orders in one place.
//
//   engine::SceneObject& canvas = ui::MakeCanvas(world, "Canvas", ui::kMainCanvasOrder, 0.0f);
//   engine::SceneObject& ok = ui::MakeImage(world, canvas, "OkButton", {240, 96}, ui::kButtonColour);
//   ui::MakeLabel(world, ok, "Text", "はい", 40);
//   ui::Place(ok, {0, -200});
//
// Everything is laid out for the 720 x 1280 portrait reference: a canvas's scaler fits it to the
// screen. On screens taller than 2:1 the main canvas "Canvas" matches more by height (CAnalytice)
// and narrows, to about 628 units at 9:21: what lies on it must fit kNarrowestCanvasWidth, and
// what belongs at a side edge is anchored to it. Texts made here do not take presses (raycast off), so they never cover
// a button; a label of a button passes its presses on to the button.
#include <string>

#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ui {

inline constexpr float kNarrowestCanvasWidth = 628;

// Draw orders of the root canvases.
inline constexpr int kMainCanvasOrder = 0;
inline constexpr int kMenuCanvasOrder = 5;
inline constexpr int kTopBarCanvasOrder = 10;
inline constexpr int kDialogCanvasOrder = 20;

// The app's colours.
inline const engine::Color kBackgroundColour = engine::Color::Bytes(255, 250, 235);
inline const engine::Color kPanelColour = engine::Color::Bytes(255, 255, 255);
inline const engine::Color kTopBarColour = engine::Color::Bytes(255, 176, 59);
inline const engine::Color kButtonColour = engine::Color::Bytes(70, 160, 230);
inline const engine::Color kButtonTextColour = engine::Color::Bytes(255, 255, 255);
inline const engine::Color kTextColour = engine::Color::Bytes(60, 50, 40);
inline const engine::Color kBackdropColour = engine::Color::Bytes(0, 0, 0, 0);  // faded in by its dialog
inline const engine::Color kCellColour = engine::Color::Bytes(255, 255, 255);
inline const engine::Color kFrameColour = engine::Color::Bytes(255, 90, 60);

// A root canvas with a screen-fit scaler (reference 720 x 1280, width/height match value).
engine::SceneObject& MakeCanvas(engine::Engine& world, std::string name, int sortOrder, float match);
// An empty UI object of the given size.
engine::SceneObject& MakeNode(engine::Engine& world, engine::SceneObject& parent, std::string name,
                              engine::Vec2 size = {0, 0});
// A plain-colour or picture image ("Object/..."); it takes presses (raycast on).
engine::SceneObject& MakeImage(engine::Engine& world, engine::SceneObject& parent, std::string name, engine::Vec2 size,
                               engine::Color colour, std::string sprite = {});
// A picture that only decorates (raycast off): presses go through it to what lies beneath.
engine::SceneObject& MakePicture(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                 engine::Vec2 size, engine::Color colour, std::string sprite);
// A text filling `size`; it does not take presses.
engine::SceneObject& MakeText(engine::Engine& world, engine::SceneObject& parent, std::string name, std::string text,
                              int fontSize, engine::Vec2 size,
                              engine::TextAlign align = engine::TextAlign::MiddleCenter,
                              engine::Color colour = kTextColour);
// A label filling its parent (a button's text), centred, white unless told.
engine::SceneObject& MakeLabel(engine::Engine& world, engine::SceneObject& parent, std::string name, std::string text,
                               int fontSize, engine::Color colour = kButtonTextColour);
// A full-screen image over its parent (a dialog's backdrop) that swallows presses.
engine::SceneObject& MakeBackdrop(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                  engine::Color colour = kBackdropColour);
// A rectangle outline (a selection frame) whose four edges follow the object's rect when it is
// resized; it takes no presses, so what lies under it can still be pressed.
engine::SceneObject& MakeOutline(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                 engine::Vec2 size, engine::Color colour, float thickness);
// Sets the anchored position (from the parent's centre with the default anchors).
void Place(engine::SceneObject& object, engine::Vec2 at);
// Anchors the object to a point of its parent (0..1 each way) with the same pivot, at an offset.
void Anchor(engine::SceneObject& object, engine::Vec2 anchorAndPivot, engine::Vec2 offset = {0, 0});
// Makes the object as wide as its parent (a bar across the screen, whatever the canvas's width);
// its height and its position from the parent's centre stay.
void StretchAcross(engine::SceneObject& object);

}  // namespace ui

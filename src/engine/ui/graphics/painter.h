#pragma once

namespace engine {

class Canvas;
class DrawList;
class WorldText;

/// Adds all that shows on a root canvas: in pixels for the screen, else in the canvas's own space.
void PaintCanvas(const Canvas& canvas, DrawList& list);
/// Adds the text in its object's space.
void PaintWorldText(const WorldText& text, DrawList& list);

}  // namespace engine

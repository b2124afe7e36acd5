#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {

enum class DrawKind {
    Sprite,    // the picture `name`, stretched over the rectangle
    Text,      // the text `name` in `fontSize` pixels, placed in the rectangle by `textAnchor`
    RectFill,  // the rectangle filled with the colour
};

// Where a text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// One thing to draw, already placed on the screen: pixels, origin bottom-left, the rectangle of
// `size` around `center` turned by `rotation` degrees counter-clockwise. Backends receive them in
// drawing order, back to front.
struct DrawCommand {
    DrawKind kind = DrawKind::Sprite;
    ObjectId source;   // the object that asked for it
    std::string name;  // sprite name, or the text
    Color color = Color::white();
    Vector2 center;
    Vector2 size;
    float rotation = 0.0f;
    bool flipX = false;
    bool flipY = false;
    float fontSize = 0.0f;  // pixels, text only
    bool bold = false;      // text only
    bool italic = false;    // text only
    // Text only. Texts of one source in a row with the same rectangle, turn, anchor and clip are the
    // runs of one label: they are set one after another on its lines.
    TextAnchor textAnchor = TextAnchor::MiddleCenter;
    bool clipped = false;  // when set, nothing outside `clip` (screen pixels) is drawn
    Rect clip;
    int sortingLayer = 0;  // place in SortingLayers::layers()
    int sortingOrder = 0;
};

}  // namespace engine

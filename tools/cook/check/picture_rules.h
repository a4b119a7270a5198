#pragma once

#include "cook/package/cooker.h"

namespace zavudu::cook {

/// Names rows whose pictures the game would quietly leave out or show as the template's
/// placeholder: a chapter without its icon or map art, a sight that draws its ammo from no bullet
/// sprite, and an ammo widget without its round. Names SVG gradients that would be drawn in one
/// colour.
void CheckPictures(CookedData& data);

}  // namespace zavudu::cook

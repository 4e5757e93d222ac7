/*
 * Makes an SDL cursor from a sprite's part of its atlas and puts it in place of the current one,
 * which is freed.
 */
#include "platform/ui/cursor.h"

#include <SDL.h>

namespace platform {
namespace {

SDL_Cursor* CreateCursor(const Sprite& sprite, Pixels hotSpot) {
  Bitmap atlas = sprite.GetTexture()->ToBitmap();
  const Rect uv = sprite.Uv();
  // The smaller corner is taken because a flipped sprite's `uv` may run backwards.
  const Pixels topLeft = glm::round(glm::min(uv.min, uv.max) * Vec2(atlas.size));
  const Pixels size = glm::round(glm::abs(uv.Size()) * Vec2(atlas.size));
  // The surface borrows the pixels, so `atlas` must outlive it. Its pitch is a row of the whole
  // atlas, which steps over the sprite's neighbours.
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(&atlas.At(topLeft.x, topLeft.y), size.x, size.y, 32,
                                                            atlas.size.x * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32);
  SDL_Cursor* cursor = SDL_CreateColorCursor(picture, hotSpot.x, hotSpot.y);
  SDL_FreeSurface(picture);
  return cursor;
}

}  // namespace

void SetCursor(const Sprite& sprite, Vec2 hotSpot) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  // Freeing the cursor in use brings the system's back; that one is never freed.
  SDL_FreeCursor(SDL_GetCursor());
  if (sprite) SDL_SetCursor(CreateCursor(sprite, hotSpot));
}

}  // namespace platform

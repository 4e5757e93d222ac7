/*
 * Keeps one picture size for the whole program, with each side at least 1 so that `Aspect` does
 * not divide by zero.
 */
#include "platform/graphics/screen.h"

#include "platform/core/static.h"

namespace platform {
namespace {

Static<glm::ivec2> size{glm::ivec2(Screen::kDefaultWidth, Screen::kDefaultHeight)};

}  // namespace

int Screen::Width() { return size->x; }
int Screen::Height() { return size->y; }
void Screen::SetSize(int width, int height) { size = glm::max(glm::ivec2(width, height), 1); }

}  // namespace platform

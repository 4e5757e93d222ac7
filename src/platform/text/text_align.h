/*
 * Horizontal and vertical alignment, whose declared order the layout turns into fractions.
 */
#pragma once

namespace platform {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

}  // namespace platform

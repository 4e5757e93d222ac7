#pragma once

#include "room/zoom/zoom_zone_looks.h"

namespace toolkit {

/// Lets an outline sprite follow the fade of its close-up.
class OutlineController final : public room::CustomZoomZoneFade {
 public:
  static void Describe(Type<OutlineController>& type);

 private:
  void SetAlpha() override;
};

}  // namespace toolkit

#pragma once

#include "platform/scene/event.h"

namespace platform {

class Image;
class Text;

/// A full-screen sample advert. It counts down and closes by itself, and the game is silent meanwhile.
class SampleAdCard final : public Component {
 public:
  static void Describe(Type<SampleAdCard>& type);
  static inline Ref<SampleAdCard> onScreen;

  void Close();

  /// Raised once, with whether it ran to its end.
  Event<bool> closed;

 private:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void ShowTime();

  float seconds = 5;
  Ref<Image> progress;
  Ref<Text> countdown;

  float elapsed = 0;
  bool closing = false;
};

}  // namespace platform

#pragma once

#include "minigames/core/puzzle.h"
#include "platform/animation/animation_clip.h"

namespace minigames {

/// Keys that play a tune, to be played back. A wrong entry, or a long silence, plays the tune again.
class KX_Piano final : public Puzzle {
 public:
  struct Sequence {
    static void Describe(Type<Sequence>& type);
    Ref<Node> sequenceObj;    // the key
    Ref<Node> sequencePress;  // shown until the entry is judged
    KxEventSystem onTap;
  };

  static void Describe(Type<KX_Piano>& type);
  KX_Piano() { canPlay = true; }

  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// Clears the entry and plays the tune.
  void Restart();
  void PlaySequence();
  void WinCheck();

 private:
  void OnEnable() override;
  bool IsEntryFull() const { return entry.size() == correctSequence.size(); }
  void ReleaseKeys();
  void Finish();
  Routine WaitForTime();

  Ref<Node> restartButton, restartButtonPressed;
  KxEventSystem onFinish;
  Shared<AnimationClip> finishAnim, playPianoAnimationClip;  // input is blocked for their lengths
  Ref<Node> playPiano;                                       // its animator plays the tune
  List<Sequence> sequence;
  List<Ref<Node>> correctSequence;  // the keys of the tune

  List<Ref<Node>> entry;
  float time = 0;  // since the last press
  RoutineHandle onEnableTimer;
};

}  // namespace minigames

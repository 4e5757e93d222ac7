#pragma once

#include "room/minigame/mini_game_input_controller.h"
#include "toolkit/events/kx_event_system.h"

namespace toolkit {

class KxSkeletonPlayer;

/// The room's main character: walks in, plays the intro, idles, answers taps and leaves by the door.
class KX_CharacterHelper : public room::MiniGameInputController {
 public:
  enum class LookAt { LEFT, RIGHT };

  static void Describe(Type<KX_CharacterHelper>& type);
  static inline Ref<KX_CharacterHelper> instance;

  /// Copies the intro controller's gameplay animations, with each "_L" or "_R" ending turned to `lookAt`.
  void SetGameplayAnimations();
  void Pressed(Vec3 position, const Hit& hit) override;

  /// These two start the present step of an intro; the later steps follow by themselves.
  void CallForIntroAnimations();
  void CallForIntroSecondaryCharacter();
  bool IntroHasBegun() const { return introHasBegun; }
  /// Ends a running walk-in at its goal. The rest of the intro plays on.
  void CutIntroAnimsToLevelStart();
  /// Stops the intro, plays the first gameplay animation once and broadcasts `doorReaction`.
  void SkipButtonClicked(const std::string& doorReaction);
  /// Starts the idle, which plays the gameplay animations in turn and broadcasts each name as it ends.
  void CallForAnimationChange();

  /// The exit, at whose end the level is finished.
  void Outro();
  void GameOver();
  /// Takes up the idle again, if the game over has been played.
  void CarryOn();

  /// Broadcasts it a frame from now.
  void InvokeSoundEvent(const std::string& reaction);
  void SetSkin(const std::string& skin);
  void ChangeMaskInteractionToVisibleOutsideMask();
  void ClearState(Ref<KxSkeletonPlayer> skeleton);

  /// The gameplay animations, whose names are reaction ids too.
  List<std::string> reactionId;
  /// Seconds between skipping the level and closing the room.
  float delayFinishWindow = 3.8f;

 private:
  void Awake() override { instance = this; }
  void OnEnable() override;
  void Start() override;

  const List<std::string>& IntroSteps() const { return secondaryCharacter ? introId : introId2; }
  Routine IntroStep(int step);
  void WalkIn(const std::string& name);
  void Speak(int step);
  void LeaveIntroStep(int step);
  Routine SecondaryIntroStep(int step);
  Routine LeaveSecondaryStepLate();
  Routine Idle();
  Routine Tap();
  Routine Leave();
  Routine Broadcast(std::string reaction);

  /// Gives the length of what now plays.
  float Play(const std::string& name);
  void Turn(bool turned);
  void StopActing();

  Ref<Node> CharacterEndPosition;
  Ref<KxSkeletonPlayer> KX_Character_SkeletAnimation, secondaryCharacter;
  Ref<Node> speechBubbleMain, speechBubbleMain2, speechBubbleSecondary;
  std::string trigger;                  // for the secondary bubble
  List<std::string> introId, introId2;  // with and without a secondary character
  std::string outroAnimationName;
  List<std::string> secondaryCharacterIntroId;
  std::string secondaryCharacterStartingIdle;
  float mainCharacterSpeed = 4;  // the walk-in's seconds, despite the name; each started step shortens it
  bool dontFlip = false;
  KxEventSystem onIntroFinish;  // as the last step starts
  KxEventSystem afterRun;
  LookAt lookAt = LookAt::LEFT;
  std::string gameOverAnimationName = "Game_Over";

  int currentIndex = 0, currentIndexSecondary = 0;  // among the rig's animations
  int currentAnim = 0, currentAnimSecondary = 0;    // the intro step; for the first, later the place in `reactionId`
  bool turnedNPC = false;
  bool introHasBegun = false, leaving = false, gameOver = false;
};

}  // namespace toolkit

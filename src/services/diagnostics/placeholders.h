// Components that stand ready for services that this build does not use. No scene holds them.
#pragma once

#include "room/levels/single_level.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace services {

/// Hooks for a performance-tuning service.
class CustomPerformanceTunerController final : public Component {
 public:
  static void Describe(Type<CustomPerformanceTunerController>& type);
  static inline Ref<CustomPerformanceTunerController> instance;

  void LevelStartedLoading(Shared<room::SingleLevel>, bool /*loading*/) {}
  void LevelLoaded(Shared<room::SingleLevel>) { levelDidLoad = true; }
  void LevelFinished(Shared<room::SingleLevel>) {}

  bool levelDidLoad = false;

 private:
  void Awake() override { instance = this; }
};

/// One row of a desktop store's leaderboard.
class SteamLeaderboardSlotScript final : public Component {
 public:
  static void Describe(Type<SteamLeaderboardSlotScript>& type);

 private:
  Ref<Text> index_text, name_text, points_text;
  Ref<Image> avatar_image;
  List<Ref<Node>> trophies;
};

/// That leaderboard, which only ever shows that it is loading.
class SteamHighscoreUIScript final : public Component {
 public:
  static void Describe(Type<SteamHighscoreUIScript>& type);
  static inline Ref<SteamHighscoreUIScript> instance;

  void BtnBeginFillLeaderboardGlobal();
  void StopLoading() { loading->SetActive(false); }

 private:
  void Awake() override { instance = this; }
  void OnEnable() override { BtnBeginFillLeaderboardGlobal(); }

  Ref<Node> loading, content, closeButton, playerStats;
  List<Ref<SteamLeaderboardSlotScript>> slots;
  int id = 0;
};

/// For a social network's kit.
class FacebookController final : public Component {
 public:
  static void Describe(Type<FacebookController>& type);
};

/// For a virtual-goods kit.
class SoomlaController final : public Component {
 public:
  static void Describe(Type<SoomlaController>& type);
};

/// Wipes from one picture to another.
class TimeShiftTest final : public Component {
 public:
  static void Describe(Type<TimeShiftTest>& type);

  void SetFill(float fill);

 private:
  Ref<Image> pastFillImage, presentFillImage;
};

}  // namespace services

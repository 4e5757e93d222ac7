#pragma once

#include "room/levels/addressables_holder.h"
#include "room/levels/single_level.h"
#include "shell/dialogs/dialog_ids.h"

namespace platform {
class Text;
}

namespace room {

/// The loader: it fills the holders with a level's content, wires that to the room and starts the play.
class LevelManager final : public Component {
 public:
  enum class TypeOfLoading { Entry, FromScene, LevelFinished, ChooseLevel };

  static void Describe(Type<LevelManager>& type);
  static inline Ref<LevelManager> instance;
  static inline Static<Event<>> levelStarted, levelFinished;
  static inline Static<bool> isCurrentlyLoadingLevel;

  /// The labels of the content that a holder of that type takes from a level.
  static List<std::string> LabelsFor(AddressablesHolder::AddressableType type, const SingleLevel& level);
  /// The record in "Levels/<world>/<levelName>.json", or none.
  static Shared<SingleLevel> GetLevelFromRecources(std::string_view world, std::string_view levelName);

  /// Loads `singleLevel`, in place of any load under way. Content that is not there is tried again until it is; content
  /// that is there and cannot be read is damaged, which no waiting mends, and the player is told so and led to the
  /// menu. A download that the server answers with a damaged bundle is tried twice more, and then the player is told
  /// so. While it waits for content, the back key leads to the menu.
  void LoadLevel(TypeOfLoading typeOfLoading);
  /// The last load gave up, on damaged content or for the menu, so the level is not in the holders.
  bool IsDamaged() const { return damaged; }
  /// A room is on its way in, and the menu over it comes back once it has: nothing may start it meanwhile. A damaged
  /// room is not on its way.
  static bool IsRoomLoading() { return *isCurrentlyLoadingLevel && !(instance && instance->damaged); }
  /// Empties the holders.
  void DestroyCurrent();
  Routine WaitAndDestroyCurrent();
  /// After the holder being filled, hands over to `LevelOrder::SpawnLevelFromStopped`.
  void StopLoadingLevel() { levelLoadingStopped = true; }
  bool IsFillingHolders() const { return fillingHolders; }
  bool IsDownloading() const { return downloading; }
  void ResetLevelTasks() { singleLevel->SetAllNotCompleted(); }
  /// Instantiates all content of one label at the top of the scene, into `Assets`.
  Routine InitAndWaitUntilLoaded(std::string label);

  // A level starts when its objects, its sounds and the interface's sounds are all there.

  void SoundsForLevelLoaded();
  void UISoundsLoaded();

  Shared<SingleLevel> singleLevel;        // being loaded or played
  List<Ref<AddressablesHolder>> holders;  // in load order
  int holdersLoaded = 0;
  TypeOfLoading currentTypeOfLoading = TypeOfLoading::Entry;
  List<Ref<Node>> Assets;

 private:
  void Awake() override;

  Routine LoadPrefabsFromAddressables(Shared<SingleLevel> level);
  Routine FillHolder(List<std::string> labels, Ref<Node> holder);
  void OfferRetry();
  void CloseNoConnection();
  void GiveUpDamaged();
  /// Leaves the load for `shown`, with the room not in, so that Play tries it again.
  void GiveUp(shell::DialogIDs shown);
  void EmptyHolders(void (*destroy)(Ref<Object>));
  void LoadingFinished();
  void Arrived(bool& part);
  void LevelActuallyFullyLoaded();

  Ref<Text> levelInfoText;
  RoutineHandle loading;
  bool fillingHolders = false;
  bool levelLoadingStopped = false;
  bool allLoaded = true;               // nothing has failed in this pass
  bool damagedInPass = false;          // something that is there could not be built in this pass
  bool damagedDownloadInPass = false;  // a bundle of this pass came from the server damaged
  bool waitingForContent = false;      // between two passes
  bool downloading = false;            // a pass waits for the server
  bool damaged = false;
  bool didShowNoInternet = false;
  bool soundsLoaded = false, prefabsLoaded = false, uiSoundsLoaded = false;
};

}  // namespace room

#pragma once

#include "game.h"

namespace meta {

// PENDING: the remote backend. Until then analytics are on from the start, and the wallet has no remote defaults.
class CloudBackendController : public Component {
 public:
  static void Describe(Type<CloudBackendController>& type);
  static inline Ref<CloudBackendController> instance;
  static inline Static<bool> firebaseLogEnabled;

  void LiveOpsPlayerLoggedIn() {}

  bool remoteDataFetched = false;
  std::string userInventoryDefaultsJson;

 private:
  void Awake() override;
  void Start() override;
};

}  // namespace meta

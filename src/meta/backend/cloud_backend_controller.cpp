#include "meta/backend/cloud_backend_controller.h"

#include "meta/economy/economy_manager.h"
#include "meta/offers/special_offer_controller.h"

namespace meta {

REGISTER(CloudBackendController) {}

void CloudBackendController::Awake() {
  instance = this;
  firebaseLogEnabled = true;
}

void CloudBackendController::Start() {
  if (EconomyManager::instance) EconomyManager::instance->inventory->LoadInventory();
  if (SpecialOfferController::instance) SpecialOfferController::instance->SetUpSpecialOffer();
}

}  // namespace meta

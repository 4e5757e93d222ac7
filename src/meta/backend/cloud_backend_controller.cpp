#include "meta/backend/cloud_backend_controller.h"

#include "meta/economy/economy_manager.h"
#include "meta/offers/special_offer_controller.h"
#include "meta/store/my_iap_manager.h"

namespace meta {

REGISTER(CloudBackendController) {}

void CloudBackendController::Awake() {
  instance = this;
  firebaseLogEnabled = true;
}

void CloudBackendController::Start() {
  if (EconomyManager::instance) EconomyManager::instance->inventory->LoadInventory();
  if (MyIAPManager::instance) MyIAPManager::instance->InitInApps();
  if (SpecialOfferController::instance) SpecialOfferController::instance->SetUpSpecialOffer();
}

}  // namespace meta

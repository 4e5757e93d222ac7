/*
 * Fills a promotion tile from crossData: SetUp writes the name, then passes the file name on to
 * the icon lookup, which hides the whole tile if it finds no sprite.
 */
#include "services/cross_promo/cross_promo_single_field.h"

#include "platform/storage/data_directory.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace services {
namespace {

Sprite FindIcon(const std::string& fileName) {
  const auto file = CrossPromoItem::IconFile(fileName);
  // Without a file for this name the tile gets no icon at all; the BackUpCross sprite is tried
  // only after a file that gave no texture.
  if (!file) return nullptr;
  if (const TexturePtr cached = Texture::FromPng(DataDirectory::Read(*file).value_or(""))) return Sprite::Of(cached);
  Log("There is no icon at {}", *file);
  return Sprite::Find("BackUpCross/icons.svg#" + fileName);
}

}  // namespace

REGISTER(CrossPromoSingleField) {
  FIELDS(gameName, icon, button);
  OPERATIONS(SetUp, SetUpGameName, SetUpFileName, SetUpIcon, ClickButton);
}

void CrossPromoSingleField::OnEnable() { button->onClick.Add(this, &CrossPromoSingleField::ClickButton); }

void CrossPromoSingleField::OnDisable() {
  // The button may be gone by the time the tile is disabled, whereas OnEnable needs it to be
  // there.
  if (button) button->onClick.Remove(this);
}

void CrossPromoSingleField::SetUp() {
  SetUpGameName(crossData.GetName());
  SetUpFileName(crossData.fileName);
}

void CrossPromoSingleField::SetUpGameName(const std::string& text) { gameName->text = text; }

void CrossPromoSingleField::SetUpFileName(const std::string& name) {
  fileName = name;
  SetUpIcon();
}

void CrossPromoSingleField::SetUpIcon() {
  icon->sprite = FindIcon(fileName);
  if (!icon->sprite) node().SetActive(false);
}

}  // namespace services

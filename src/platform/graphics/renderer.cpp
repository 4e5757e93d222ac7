/*
 * Keeps the lists of enabled renderers and sorting groups, and the holds that renderers have on
 * their textures. Enabling a renderer lists it and holds its textures; disabling undoes both.
 * `held` remembers what was held, so the release matches it even if the material has changed
 * since.
 */
#include "platform/graphics/renderer.h"

#include "platform/core/static.h"

namespace platform {
namespace {

Static<ActiveList<Renderer>> renderers;
Static<ActiveList<SortingGroup>> groups;
Static<ActiveList<Renderer>> holding;  // every enabled renderer, those with lists of their own too

}  // namespace

REGISTER(Renderer) { FIELDS(sortingLayer, sortingOrder, maskInteraction, material); }
REGISTER(SortingGroup) { FIELDS(sortingLayer, sortingOrder); }

ActiveList<Renderer>& Renderer::Enabled() { return *renderers; }

void Renderer::OnEnable() {
  Enlist(true);
  holding->Add(*this);
  HoldTextures();
}

void Renderer::OnDisable() {
  Enlist(false);
  holding->Remove(*this);
  ReleaseTextures();
}

void Renderer::HoldWhatIsShown() {
  // Goes through `holding`, since a renderer whose `Enlist` is overridden may be absent from
  // `renderers`.
  holding->ForEach([](Renderer& renderer) {
    std::vector<TexturePtr> shown;
    renderer.CollectTextures(shown);
    // Held before the old ones are released, so that a picture in both is never counted as unheld.
    for (const TexturePtr& texture : shown) texture->Hold();
    renderer.ReleaseTextures();
    renderer.held = std::move(shown);
  });
}

void Renderer::Enlist(bool enabled) { enabled ? Enabled().Add(*this) : Enabled().Remove(*this); }

void Renderer::CollectTextures(std::vector<TexturePtr>& textures) const {
  if (material && material->texture) textures.push_back(material->texture);
}

void Renderer::HoldTextures() {
  // `held` must be empty here, or the loop would hold its old entries a second time.
  CollectTextures(held);
  for (const TexturePtr& texture : held) texture->Hold();
}

void Renderer::ReleaseTextures() {
  for (const TexturePtr& texture : held) texture->Release();
  held.clear();
}
ActiveList<SortingGroup>& SortingGroup::Enabled() { return *groups; }

SortingLayer ZoomZoneLayer(int position) {
  // Position 2 gives "ZoomZone2"; position 5 matches no layer and faults.
  const std::string name = fmt::format("ZoomZone{}", position);
  const std::optional<SortingLayer> layer = ParseEnum<SortingLayer>(name);
  if (!layer) Fault("there is no sorting layer " + name);
  return *layer;
}

}  // namespace platform

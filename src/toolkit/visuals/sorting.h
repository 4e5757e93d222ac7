// Components that set the drawing order of others.
#pragma once

#include "game.h"
#include "platform/graphics/renderer.h"

namespace toolkit {

struct SortingLayerAndOrder {
  static void Describe(Type<SortingLayerAndOrder>& type);

  SortingLayer layerID = SortingLayer::Default;
  int order = 0;
};

/// Gives one renderer of its node a layer and an order when it starts.
class SetSorting final : public Component {
 public:
  /// Any renderer; the particles; the line; the sprite; the skeleton.
  enum class SortingLayerType { Mesh, Particle, Trail, Sprite, SkinedMesh };
  static void Describe(Type<SetSorting>& type);
  void Refresh();

 private:
  void Start() override { Refresh(); }
  Ref<Renderer> Chosen() const;

  SortingLayerType type = SortingLayerType::Mesh;
  SortingLayerAndOrder sorting;
};

/// An aid to authors: as its content loads, it numbers the sprites of its node's children from `layerOrder`.
class KX_OredrInLayer final : public Component {
 public:
  static void Describe(Type<KX_OredrInLayer>& type);

 private:
  void NumberChildren();

  int layerOrder = 0;
  bool increment = false, fromFirstEl = false;
};

}  // namespace toolkit

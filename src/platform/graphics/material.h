#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/records.h"

namespace platform {

class AlphaMask;

/// A look that many renderers share: changing it changes them all. Fields hold it as `Shared<Material>`.
struct Material {
  enum class Shader {
    Plain,
    Additive,  ///< adds its light to what is behind
    Grey,
    Blur,  ///< by the floats "BlurX" and "BlurY": the radius, in hundredths of the texture's width and height
    Wave,  ///< ripples sideways, by the floats "_Speed", "_Frequency" and "_Amplitude"
  };

  static void Describe(Type<Material>& type);

  void SetFloat(const std::string& name, float value) { floats[name] = value; }
  /// 0 when it was never set.
  float GetFloat(const std::string& name) const;

  Shader shader = Shader::Plain;
  /// Multiplies everything drawn with it.
  Color color;
  std::map<std::string, float> floats;
  /// When set, it covers each quad in place of the renderer's own picture.
  TexturePtr texture;
  /// What is drawn with this material shows only through that mask.
  Ref<AlphaMask> mask;
};

}  // namespace platform

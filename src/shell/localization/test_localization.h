#pragma once

#include "shell/localization/scriptable_text_container.h"

namespace shell {

/// A proof sheet: one copy of a template for every text, in capitals, followed by the consent screen's texts.
class TestLocalization final : public Component {
 public:
  static void Describe(Type<TestLocalization>& type);
  /// Whether the consent screen has texts in the current language.
  bool IsGdprLocalizationAvailable() const;

 private:
  void Start() override;

  Shared<ScriptableTextContainer> sTextContainer = ScriptableTextContainer::Instance();
  Ref<Node> prefab_object;  // its first child has a LocalizeMe
  List<Ref<Node>> prefab_object_gdpr;
};

}  // namespace shell

#pragma once

#include "minigames/core/puzzle.h"

namespace minigames {

/// Paths painted by dragging from start fields, until each colour covers exactly its number of fields.
class KxColorNumbers final : public Puzzle {
 public:
  struct Neighbours {
    static void Describe(Type<Neighbours>& type);
    Ref<Node> neighbour;
  };
  struct FieldElements {
    static void Describe(Type<FieldElements>& type);
    Ref<Node> field;
    bool painted = false, startField = false;
    List<Neighbours> neighbours;
  };

  static void Describe(Type<KxColorNumbers>& type);
  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void ResetFields(int start);
  void Extend(const Hit& hit);
  void WinCheck();

  List<FieldElements> fields;
  // These three go by the index of a start field.
  List<Color> colorPicker;
  List<int> finalPaintedFieldsWithoutStartFields, currentPaintedFields;
  KxEventSystem onSkip;
  int fieldIndex = 0;        // the end of the path being drawn
  int secondFieldIndex = 0;  // its start
  bool canHolding = false;
};

}  // namespace minigames

#pragma once

#include "devtools/console/argument_controllers.h"

namespace zavudu {

/// Holds a value of T and draws it with one field of the layout.
template <class Self, class T>
class DebugArgumentController : public DebugArgumentControllerBase {
 public:
  std::any AsObject() const override { return value; }
  void TryRead(const std::any& source) override {
    if (const T* read = std::any_cast<T>(&source)) {
      value = *read;
    } else {
      value = Self::Default(value);
    }
  }
  std::unique_ptr<DebugArgumentControllerBase> Clone() const override {
    auto copy = std::make_unique<Self>(static_cast<const Self&>(*this));
    copy->value = T{};
    return copy;
  }

  T value{};
};

class BoolDebugArgumentController final
    : public DebugArgumentController<BoolDebugArgumentController, bool> {
 public:
  static bool Default(bool) { return false; }
  void RenderInput() override;
  void TrySave() const override;
  void TryRestore() override;
  std::string ValueText() const override;
};

class FloatDebugArgumentController final
    : public DebugArgumentController<FloatDebugArgumentController, float> {
 public:
  static float Default(float) { return 0; }
  void RenderInput() override;
  void TrySave() const override;
  void TryRestore() override;
  std::string ValueText() const override;
};

/// Edited and stored as a 32-bit float.
class DoubleDebugArgumentController final
    : public DebugArgumentController<DoubleDebugArgumentController, double> {
 public:
  static double Default(double) { return 0; }
  void RenderInput() override;
  void TrySave() const override;
  void TryRestore() override;
  std::string ValueText() const override;
};

/// Stored as three floats under key + ".x", ".y" and ".z".
class Vector3DebugArgumentController final
    : public DebugArgumentController<Vector3DebugArgumentController, engine::Vec3> {
 public:
  static engine::Vec3 Default(engine::Vec3) { return {}; }
  void RenderInput() override;
  void TrySave() const override;
  void TryRestore() override;
  std::string ValueText() const override;
};

/// Stored as eight hex digits; a key never stored restores white.
class ColorDebugArgumentController final
    : public DebugArgumentController<ColorDebugArgumentController, engine::Color> {
 public:
  static engine::Color Default(engine::Color) { return {0, 0, 0, 0}; }
  void RenderInput() override;
  void TrySave() const override;
  void TryRestore() override;
  std::string ValueText() const override;
};

class IntDebugArgumentController final
    : public DebugArgumentController<IntDebugArgumentController, int32_t> {
 public:
  static int32_t Default(int32_t) { return 0; }
  void RenderInput() override;
  void TrySave() const override;
  void TryRestore() override;
  std::string ValueText() const override;
};

/// Edited and stored whole, as decimal text, so that every 64-bit value restores unchanged; text
/// that does not read as one keeps the previous value.
class LongDebugArgumentController final
    : public DebugArgumentController<LongDebugArgumentController, int64_t> {
 public:
  static int64_t Default(int64_t) { return 0; }
  void RenderInput() override;
  void TrySave() const override;
  void TryRestore() override;
  std::string ValueText() const override;
};

class StringDebugArgumentController final
    : public DebugArgumentController<StringDebugArgumentController, std::string> {
 public:
  static std::string Default(const std::string& kept) { return kept; }
  void RenderInput() override;
  void TrySave() const override;
  void TryRestore() override;
  std::string ValueText() const override { return value; }
};

}  // namespace zavudu

#pragma once

#include <memory>
#include <string>

#include "core/context/context.h"

namespace zavudu {

class HPBillboard;
class MobController;

/// An enemy's health bar and damage numbers, made from the resource "HPBillboard" on first use.
/// Without that resource the mob has none. The bar keeps its mob's layer: the scenes have no
/// "Scene UI" layer of their own.
class HpBarComponent final : public Tracked {
 public:
  HpBarComponent(MobController& master, Ref<Context> context);
  ~HpBarComponent() override;

  /// Makes the bar above the mob's head, once the view has loaded.
  void TryInit();
  /// The present health, fading after 3 s; none in the town.
  void Show();
  /// A floating number, unless the shared settings turn them off or the mob is a sign of the town.
  void ShowDamage(float damage, bool critical);
  /// `words`, which name what took the hit, fly off in place of a number. The first time that a
  /// player meets one, an info line says how to get past it; that is stored, and never said again.
  void ShowBlocked(const std::string& words);
  void Dispose();

  HPBillboard* Billboard() const { return hpBillboard_.get(); }

 private:
  void ShowBossMarker();
  void ReadDamageColors();
  /// The mob stands in the town, where every target is a sign.
  bool InTown() const;

  std::unique_ptr<HPBillboard> hpBillboard_;
  MobController& master_;
  Ref<Context> context_;
  bool showDamageNumbers_ = false;
};

}  // namespace zavudu

/*
 * Keeps the token through which handles learn that an object is gone, and the list of retired
 * objects.
 */
#include "engine/base/tracked.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::unique_ptr<Tracked>>& Retired() {
  // Never destroyed, so that static objects may retire things at exit.
  static auto* retired = new std::vector<std::unique_ptr<Tracked>>;
  return *retired;
}

}  // namespace

Lifetime::Lifetime(const Tracked& object) {
  // The token is made for the first handle, with one holder for the object itself. For an object
  // already gone it starts out dead.
  if (!object.token_) object.token_ = new Token{.alive = !object.gone_};
  token_ = object.token_;
  token_->holders.fetch_add(1, std::memory_order_relaxed);
}

void Lifetime::Release(Token* token) {
  if (token->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete token;
}

Tracked::~Tracked() {
  MarkGone();
  // Gives up the object's own share; remaining handles keep the token.
  if (token_) Lifetime::Release(token_);
}

void Tracked::MarkGone() {
  gone_ = true;
  if (token_) token_->alive = false;
}

void Retire(std::unique_ptr<Tracked> object) {
  if (!object) return;
  object->MarkGone();
  Retired().push_back(std::move(object));
}

void FreeRetired() {
  // Each object is moved into a local before it is destroyed, so an append that reallocates the
  // list cannot disturb it.
  auto& retired = Retired();
  // By index: a destructor may append.
  for (size_t i = 0; i < retired.size(); ++i)
    std::unique_ptr<Tracked> freed = std::move(retired[i]);
  retired.clear();
}

}  // namespace engine

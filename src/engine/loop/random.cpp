/*
 * Produces repeatable random numbers and shapes from one 64-bit state. Every draw goes through
 * `Bits`, so adding, removing or reordering draws changes all later results of that stream.
 */
#include "engine/loop/random.h"

#include <random>

#include "engine/loop/engine.h"

namespace engine {
namespace {

uint64_t ChooseSeed() {
  if (const auto& seed = Engine::Current().Options().seed) return *seed;
  std::random_device device;
  return uint64_t{device()} << 32 | device();
}

struct RandomSource final : Module {
  RandomStream stream{ChooseSeed()};
};

}  // namespace

uint32_t RandomStream::Bits() {
  // SplitMix64.
  uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return static_cast<uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

// Keeping 24 bits, which a float holds exactly, stops the result from rounding up to 1.
float RandomStream::Value() { return static_cast<float>(Bits() >> 8) / (1 << 24); }

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

int RandomStream::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{maxExclusive} - min);
  // Scales 32 bits onto the span in 64-bit arithmetic: for 10 to 13, bits of 0x80000000 give an
  // offset of 1, so 11.
  return static_cast<int>(min + static_cast<int64_t>(Bits() * span >> 32));
}

Vec2 RandomStream::InsideUnitCircle() {
  const float angle = Range(0.0f, 2 * kPi);
  // Area grows with the square of the radius, so without the root points would crowd the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
  // Equal bands of height cover equal areas of a sphere, which makes an even height draw uniform.
  const float height = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomStream& Random() { return Get<RandomSource>().stream; }

}  // namespace engine

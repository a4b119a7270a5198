/*
 * Simulates an emitter's particles when they are about to be drawn. Collect calls CatchUp, which
 * steps from simulatedUntil_ to the present, emitting and then moving in each step, and then
 * paints the survivors into one draw list. Play sets the clocks and clears lastOrigin_, which
 * tells the next CatchUp to reseed the random stream and note the emitter's position before it
 * emits.
 */
#include "engine/effects/particle_system.h"

#include <bit>

#include "engine/effects/particle_painter.h"
#include "engine/loop/time.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Births beyond this are dropped and not made up later, as the counts follow from time alone.
constexpr size_t kMaxParticles = 1000;
constexpr double kLongestStep = 1.0 / 20;

}  // namespace

void ParticleSystem::Fields(FieldList& fields) {
  Renderer::Fields(fields);
  settings_.Fields(fields);
}

void ParticleSystem::OnFieldsChanged() {
  // EmitBetween divides by the duration.
  if (settings_.duration < 0.01f) throw DataError("\"duration\" must be at least 0.01");
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  particles_.clear();
  emitting_ = false;
  if (settings_.playOnEnable) Play();
}

void ParticleSystem::Play() {
  emitting_ = true;
  simulatedUntil_ = time::Now();
  // During the delay, times relative to startedAt_ are negative, which EmitBetween clamps to 0, so
  // nothing is born.
  startedAt_ = simulatedUntil_ + settings_.delay;
  lastOrigin_.reset();
}

Bounds ParticleSystem::WorldBounds() const { return {Object().Position(), Object().Position()}; }

void ParticleSystem::Collect(RenderQueue& queue) {
  CatchUp();
  if (particles_.empty()) return;

  const ParticlePainter painter(settings_, Object(), *queue.camera);
  list_.Clear();
  for (const Particle& particle : particles_) painter.Paint(particle, list_);
  queue.Add(Place(list_, Mat4()));
}

void ParticleSystem::CatchUp() {
  const double now = time::Now();
  // What was born longer ago than a lifetime need not be simulated at all.
  const double oldest = now - std::max(settings_.lifetime.x, settings_.lifetime.y);
  if (simulatedUntil_ < oldest) {
    particles_.clear();
    simulatedUntil_ = oldest;
  }
  if (!lastOrigin_) {
    const Vec3 place = Object().Position();
    const auto salt = std::bit_cast<uint32_t>(place.x + 31 * place.y + 977 * place.z);
    // Place and sibling index go into the seed so that emitters started at the same moment differ.
    random_ = RandomStream(std::bit_cast<uint64_t>(startedAt_) + salt + Object().SiblingIndex());
    lastOrigin_ = place;
  }
  while (simulatedUntil_ < now) {
    const double next = std::min(now, simulatedUntil_ + kLongestStep);
    if (emitting_) EmitBetween(simulatedUntil_ - startedAt_, next - startedAt_);
    Move(static_cast<float>(next - simulatedUntil_));
    simulatedUntil_ = next;
  }
}

void ParticleSystem::EmitBetween(double from, double to) {
  // Counts births from the start up to a time, so that a step's share is a difference and
  // fractions carry over: at rate 50, steps of 0.05 s give 2 and then 5 - 2 = 3.
  const auto emittedBefore = [this](double time) {
    const double running = Clamp<double>(time, 0, settings_.loop ? kInfinity : settings_.duration);
    // The ceiling is 0 at time 0 and 1 just after it, so a burst falls in the first step of its
    // round.
    return std::ceil(running / settings_.duration) * settings_.burst +
           std::floor(running * settings_.rate);
  };
  const int count = RoundToInt(emittedBefore(to) - emittedBefore(from));
  const Vec3 origin = Object().Position();
  for (int i = 1; i <= count && particles_.size() < kMaxParticles; ++i) {
    // A stream is spread along the way that the emitter has come.
    const float share = settings_.rate > 0 ? static_cast<float>(i) / count : 1;
    Emit(Lerp(*lastOrigin_, origin, share));
  }
  lastOrigin_ = origin;
}

void ParticleSystem::Emit(Vec3 origin) {
  const auto draw = [this](Spread spread) { return random_.Range(spread.x, spread.y); };
  const Vec3 inBox{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
  // The cosine is drawn evenly, not the angle, which spreads headings evenly over the sphere's
  // cap; a cone of 180 gives -1 to 1, the whole sphere.
  const float forward = draw({std::cos(settings_.cone * kDegToRad), 1});
  const float around = draw({0, 2 * kPi});
  const float aside = std::sqrt(std::max(0.0f, 1 - forward * forward));
  const Vec3 heading = FromToRotation(kForward, settings_.direction) *
                       Vec3(aside * std::cos(around), aside * std::sin(around), forward);
  const int tint = random_.Range(0, static_cast<int>(settings_.tints.size()));

  Particle particle{
      .position = random_.InsideUnitSphere() * settings_.radius + inBox * settings_.box,
      .velocity = heading * draw(settings_.speed),
      .tint = settings_.tints.empty() ? Color::White() : settings_.tints[tint],
      .lifetime = draw(settings_.lifetime),
      .size = draw(settings_.size),
      .angle = draw(settings_.angle),
      .spin = draw(settings_.spin)};
  if (!settings_.local) {
    // Turns and scales without moving, since the origin passed in, which may lie between two
    // steps' positions, supplies the place.
    const glm::mat3 toWorld(Object().WorldMatrix());
    particle.position = origin + toWorld * particle.position;
    particle.velocity = toWorld * particle.velocity;
  }
  particles_.push_back(particle);
}

void ParticleSystem::Move(float seconds) {
  const Vec3 down = settings_.local ? Object().InverseTransformDirection(-kUp) : -kUp;
  // An exponential keeps the decay independent of the step length: with drag 2, 0.05 s keeps about
  // 0.905 of the velocity.
  const float kept = std::exp(-settings_.drag * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = particle.velocity * kept + down * (settings_.gravity * seconds);
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& each) { return each.age >= each.lifetime; });
}

}  // namespace engine

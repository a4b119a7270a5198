/*
 * Collects the developer methods and their argument providers from the registry, then links them
 * into the console's entries. The constructor queues one query per marker and `Push` runs them one
 * at a time. Answers and progress may arrive on other threads, so they go through
 * `MethodsHandover` to `HandleAnswer` and `HandleProgress` on the main thread. Each answer is
 * stored and starts the next query; once the queue is empty, `Link` builds the entries and
 * `loaded_` is set.
 */
#include "devtools/console/debug_method_caller.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include "core/context/context.h"
#include "core/developer/debug_method.h"
#include "core/registry/assembly_scanner.h"
#include "engine/platform/jobs.h"

namespace zavudu {

/// What the registry's threads leave for the main thread: the last answer and share scanned, and
/// the callbacks that take them there. Made on the main thread.
class MethodsHandover {
 public:
  MethodsHandover(engine::Action answered, engine::Action progressed)
      : answered_(std::move(answered)), progressed_(std::move(progressed)) {}

  /// Any thread.
  void Answer(std::vector<std::shared_ptr<const DebugMember>> methods) {
    {
      const std::lock_guard lock(mutex_);
      answer_ = std::move(methods);
    }
    // Must stay outside the lock: on the main thread the callback runs at once and calls
    // `TakeAnswer`, which locks the same mutex and would deadlock.
    Deliver(answered_);
  }
  void Progress(float share) {
    // Only the latest share is kept; callbacks posted for earlier ones read the newer value.
    progress_ = share;
    Deliver(progressed_);
  }

  /// Main thread.
  std::vector<std::shared_ptr<const DebugMember>> TakeAnswer() {
    const std::lock_guard lock(mutex_);
    // Leaves an empty list behind, so an answer is taken once.
    return std::exchange(answer_, {});
  }
  float Progress() const { return progress_; }

 private:
  /// At once on the main thread; otherwise in the next frame.
  void Deliver(const engine::Action& action) {
    if (std::this_thread::get_id() == mainThread_) return action();
    jobs_.Post(action);
  }

  const engine::Action answered_;
  const engine::Action progressed_;
  // The constructing thread is taken as the main one.
  const std::thread::id mainThread_ = std::this_thread::get_id();
  engine::Jobs& jobs_ = engine::Get<engine::Jobs>();
  std::mutex mutex_;
  std::vector<std::shared_ptr<const DebugMember>> answer_;
  std::atomic<float> progress_ = 0;
};

namespace {

// The returned function refers to `registry`, which must outlive it. A key that matches no
// registered input gives null.
ParameterControllerMap InputsOf(const TypeRegistry& registry) {
  return [&registry](std::string_view key) -> std::unique_ptr<DebugArgumentControllerBase> {
    for (const RegisteredType& type : registry.TypesOf(typeid(DebugArgumentControllerBase))) {
      if (type.key == key) return TypeDescriptor<DebugArgumentControllerBase>{type}.Create();
    }
    return nullptr;
  };
}

bool Before(const std::unique_ptr<DebugMethodController>& a,
            const std::unique_ptr<DebugMethodController>& b) {
  if (a->Sort() != b->Sort()) return a->Sort() < b->Sort();
  if (a->typeName != b->typeName) return a->typeName < b->typeName;
  return a->name < b->name;
}

}  // namespace

DebugMethodCaller::DebugMethodCaller(DebugEnvironment environment)
    : environment_(environment),
      handover_(std::make_shared<MethodsHandover>(
          engine::Action{&owner_, [this] { HandleAnswer(); }},
          engine::Action{&owner_, [this] { HandleProgress(); }})) {
  loadTasks_ = {&DebugMethodCaller::Ask<DebugMethodAttribute>,
                &DebugMethodCaller::Ask<DebugMethodArgumentsAttribute>};
  total_ = static_cast<int>(loadTasks_.size());
  // Comes last because a scanner that answers at once runs `HandleAnswer` inside this constructor,
  // so the queue and `total_` must be ready.
  Push();
}

void DebugMethodCaller::Push() {
  if (!loadTasks_.empty()) {
    const Query next = loadTasks_.front();
    // Removed before the call, since an immediate answer enters `Push` again and would otherwise
    // repeat this query.
    loadTasks_.pop_front();
    return (this->*next)();
  }
  progress_ = 1;
  Progressed.SafeInvoke();
  total_ = 0;
  Link();
  // Set after `Link`, so that the entries are complete once it is true.
  loaded_ = true;
}

template <class Marker>
void DebugMethodCaller::Ask() {
  // The answer does not say which marker it belongs to. This works because only one query is open
  // at a time.
  asked_ = &typeid(Marker);
  IAssemblyScanner& scanner = *environment_.context->assemblyScanner;
  ScannerArgs args{
      .progressHandler = [handover = handover_](float share) { handover->Progress(share); },
      .callback = [handover = handover_](
                      ScannerArgs& answered) { handover->Answer(std::move(answered.methods)); }};
  scanner.TrySetEditorNextCall(true);
  scanner.GetMethodsWithAttribute<Marker>(args);
}

void DebugMethodCaller::HandleAnswer() {
  // Must come before `Push`, which may replace the `asked_` that `Enqueue` reads.
  Enqueue(handover_->TakeAnswer());
  Push();
}

void DebugMethodCaller::HandleProgress() {
  const float share = handover_->Progress();
  const float queued = static_cast<float>(loadTasks_.size());
  // With two queries, half of the first gives (2 - 1 - 1 + 0.5) / 2 = 0.25 and half of the second
  // gives 0.75. The bare share is used when `total_` is 0.
  progress_ = total_ != 0 ? (static_cast<float>(total_) - queued - 1 + share) / total_ : share;
  Progressed.SafeInvoke();
}

void DebugMethodCaller::Enqueue(const std::vector<std::shared_ptr<const DebugMember>>& answered) {
  // The static casts below rely on this alone; nothing checks a member's real type.
  const bool providers = *asked_ == typeid(DebugMethodArgumentsAttribute);
  const ParameterControllerMap inputs = InputsOf(environment_.context->assemblyScanner->Types());
  for (const auto& member : answered) {
    if (!member) continue;
    if (providers) {
      argumentMethods_.push_back(std::static_pointer_cast<const DebugArgumentsProvider>(member));
    } else {
      methods_.push_back(std::make_unique<DebugMethodController>(
          environment_, inputs, std::static_pointer_cast<const DebugMethod>(member)));
    }
  }
  std::ranges::stable_sort(methods_, Before);
}

void DebugMethodCaller::Link() {
  entries_.clear();
  for (const auto& controller : methods_) {
    controller->TrimArguments();
    for (const auto& provider : argumentMethods_) {
      if (provider->typeName != controller->typeName) continue;
      // A substring match within one type: a provider "SetLevelArguments" serves "SetLevel" and
      // would also serve a method "Set". One method can take several providers.
      if (provider->name.find(controller->name) == std::string::npos) continue;
      controller->AddUserArguments(*provider, *environment_.context);
    }
    entries_.push_back(controller->PlainEntry());
  }
  // A second pass, because each controller is given the plain entries of all the methods, which
  // are complete only now.
  for (const auto& controller : methods_) controller->AddArgumentsHash(entries_);
}

}  // namespace zavudu

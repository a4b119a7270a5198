/*
 * Runs the converters of one stage over the scopes and puts their results in place of the files
 * they take. Conversion finds the jobs, recalls what the cache still holds, lets forked workers
 * cook the rest into the cache, and cooks here whatever is missing even then. The scopes stay as
 * they are until Apply, because keys and converters read from them.
 */
#include "cook/package/conversion.h"

#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "foundation/text/strings.h"

namespace zavudu::cook {
namespace {

/// The member of a cache entry that lists what the converter read.
constexpr char kInputs[] = "";

/// One file or folder for one converter.
struct Job {
  // For a folder there is no file of that path, so the key has only its name; changes within it
  // show in the recorded inputs.
  std::string Key() const {
    const auto file = scope->files.find(path);
    return fmt::format("{}\n{}/{}\n{}", ConverterStamp(), scope->place, path,
                       file == scope->files.end() ? "" : file->second);
  }

  Scope* scope;
  const Converter* converter;
  std::string path;
  std::optional<Files> result;
};

class Conversion {
 public:
  Conversion(std::vector<Scope>& scopes, const CookCache& cache) : scopes_(scopes), cache_(cache) {}

  void Run(Stage stage) {
    for (const Converter& converter : Converters()) {
      if (converter.stage != stage) continue;
      for (Scope& scope : scopes_) FindJobs(scope, converter);
    }
    // These point into `jobs_`, so all jobs must be found before: a growing vector would move
    // them.
    std::vector<Job*> missing;
    for (Job& job : jobs_) {
      if (!Recall(job)) missing.push_back(&job);
    }
    if (missing.size() > 1) FillCacheInParallel(missing);
    engine::DataErrors errors;
    for (Job* job : missing) {
      // Picks up what a worker stored. A single missing job, or one that a worker could not
      // finish, is cooked here.
      if (!Recall(*job)) errors.Try([&] { Cook(*job); });
    }
    errors.ThrowIfAny();
    Apply();
  }

 private:
  void FindJobs(Scope& scope, const Converter& converter) {
    if (!converter.kind.empty() && converter.kind != scope.kind) return;
    std::set<std::string> paths;
    for (const auto& [path, bytes] : scope.files) {
      // The added slashes let the ending match only at the end of a path step. With the ending
      // ".anim", "hero.anim/x.png" matches at 4 and is cut at 4 + 5 to the folder "hero.anim",
      // while "hero.animal" does not match.
      const size_t at = (path + '/').find(std::string(converter.ending) + '/');
      if (at == std::string::npos) continue;
      consumed_.emplace_back(&scope, path);
      paths.insert(path.substr(0, at + converter.ending.size()));
    }
    for (const std::string& path : paths) {
      if (!IsPart(path)) jobs_.push_back({&scope, &converter, path});
    }
  }

  bool Recall(Job& job) const {
    std::optional<Files> entry = cache_.Find(job.Key());
    if (!entry || !entry->contains(kInputs)) return false;
    // The key covers the job's own file but not what else the converter read, so those inputs are
    // compared as they are now.
    if (!ScopeSource(*job.scope, scopes_.front()).Matches(entry->at(kInputs))) return false;
    job.result = std::move(entry);
    return true;
  }

  void Cook(Job& job) const {
    ScopeSource source(*job.scope, scopes_.front());
    const std::string name = job.path.substr(0, job.path.size() - job.converter->ending.size());
    try {
      job.result = job.converter->convert({source, job.path, name, ""});
    } catch (const std::exception& error) {
      throw engine::DataError(PlaceError(*job.scope, job.path, error.what()));
    }
    (*job.result)[kInputs] = source.Inputs();
    cache_.Store(job.Key(), *job.result);
  }

  /// The workers are processes, so converters may use the engine, which knows only one thread. A
  /// job that fails there is simply not cached, and fails again where its error can be collected.
  void FillCacheInParallel(const std::vector<Job*>& jobs) const {
    // `hardware_concurrency` may answer 0. Then no worker starts, and Run cooks the jobs itself.
    const size_t count = std::min<size_t>(jobs.size(), std::thread::hardware_concurrency());
    std::vector<pid_t> workers;
    for (size_t first = 0; first < count; ++first) {
      if (const pid_t worker = fork(); worker != 0) {
        // A failed fork gives -1 and is skipped; its share of the jobs stays uncached for Run.
        if (worker > 0) workers.push_back(worker);
        continue;
      }
      WorkAndExit(jobs, first, count);
    }
    for (const pid_t worker : workers) waitpid(worker, nullptr, 0);
  }

  [[noreturn]] void WorkAndExit(const std::vector<Job*>& jobs, size_t first, size_t stride) const {
    engine::DataErrors ignored;
    try {
      // Each worker takes every `stride`-th job: with 3 workers and 8 jobs, the second takes 1, 4
      // and 7.
      for (size_t i = first; i < jobs.size(); i += stride) ignored.Try([&] { Cook(*jobs[i]); });
    } catch (const std::exception&) {
      _exit(1);
    }
    // `_exit` skips the exit handlers and the flushing of buffers, which belong to the parent.
    _exit(0);
  }

  void Apply() {
    // Sources go first, so a result may have the path of a file that was taken.
    for (const auto& [scope, path] : consumed_) scope->files.erase(path);
    for (Job& job : jobs_) {
      job.result->erase(kInputs);
      // `merge` leaves behind each file whose path is taken, so whatever remains in the result is
      // a clash.
      job.scope->files.merge(*job.result);
      if (job.result->empty()) continue;
      throw engine::DataError(fmt::format("{}/{}: makes \"{}\", which is there already",
                                          job.scope->place, job.path, job.result->begin()->first));
    }
  }

  std::vector<Scope>& scopes_;
  const CookCache& cache_;
  std::vector<Job> jobs_;
  std::vector<std::pair<Scope*, std::string>> consumed_;
};

}  // namespace

void Convert(std::vector<Scope>& scopes, Stage stage, const CookCache& cache) {
  Conversion(scopes, cache).Run(stage);
}

std::string PlaceError(const Scope& scope, std::string_view path, std::string_view error) {
  std::vector<std::string> lines = SplitNonEmpty(error, "\n");
  for (std::string& line : lines) {
    // A line that starts with a file of the scope needs only the place before it. In
    // "bundles/ui/main", an error from "a.json" that reads "b.json: bad" becomes
    // "bundles/ui/main/b.json: bad" if the scope has "b.json", and otherwise
    // "bundles/ui/main/a.json: b.json: bad".
    const bool own = scope.files.contains(line.substr(0, line.find(':')));
    line.insert(0, own ? scope.place + '/' : fmt::format("{}/{}: ", scope.place, path));
  }
  return Join(lines, "\n");
}

}  // namespace zavudu::cook

#include <stdexcept>

#include "core/context/context.h"
#include "drive_session.h"
#include "scenario.h"

// Starts the game and watches start-up settle: the first frame, then two seconds of it running.

namespace zavudu::drive::scenarios {
namespace {

constexpr int kSettleFrames = 120;

class Boot final : public Scenario {
 public:
  void Begin(DriveSession& session) override {
    if (!session.Game().Permanent()) throw std::runtime_error("start-up built no \"Permanent\"");
  }

  ScenarioStep Update(DriveSession& session) override {
    if (frames_++ == 0) {
      session.Shot("boot-1-start");
      return ScenarioStep::Progress;
    }
    if (frames_ < kSettleFrames) return ScenarioStep::Waiting;
    session.Shot("boot-2-settled");
    return ScenarioStep::Done;
  }

 private:
  int frames_ = 0;
};

}  // namespace

std::unique_ptr<Scenario> Makeboot() { return std::make_unique<Boot>(); }

}  // namespace zavudu::drive::scenarios

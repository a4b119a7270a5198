/*
 * Runs the conditions engine: providers report conditional objects as active or inactive, trackers
 * publish measured statuses, and both lead to commands that change the player model. Statuses wait
 * in pendingStatuses_ until TryUpdate may run; it first has the model handler check dirty objects,
 * then sends the surviving statuses in one command. responsePending_ counts own commands not yet
 * handled, and updates wait while it is above zero. Initialize subscribes to commands, Start
 * creates and connects the rest, and DisposeSteps takes it all down.
 */
#include "shop/conditions/conditions_trackers_controller.h"

#include "content/store/content.h"
#include "core/registry/assembly_scanner_utils.h"
#include "core/time/time_manager.h"
#include "foundation/text/format.h"
#include "model/commands/shared_commands_manager.h"
#include "model/commands/shared_logic_commands_queue.h"
#include "model/conditions/condition_commands.h"
#include "model/store/shared_model_manager.h"
#include "shop/conditions/conditions_shared_model_handler.h"
#include "tables/economy/conditions_content_utils.h"

namespace zavudu {
namespace {

/// One pending status per (type, object): the packed key cannot collide.
uint64_t StatusKey(int32_t typeId, int32_t entryId) {
  // The casts through uint32_t stop a negative entry from spreading its sign into the type's half.
  // Type 3 with entry 7 packs to 3 * 2^32 + 7 = 12884901895.
  return static_cast<uint64_t>(static_cast<uint32_t>(typeId)) << 32 |
         static_cast<uint32_t>(entryId);
}

bool IsCounterComparison(int32_t comparisonType) {
  return comparisonType == ConditionComparisonType::MORE_OR_EQUALS ||
         comparisonType == ConditionComparisonType::MORE;
}

}  // namespace

void ConditionsTrackersController::Initialize() {
  sharedModelHandler_ = GetSharedObject<ConditionsSharedModelHandler>();
  sharedModelHandler_->SetController(*this);
  queue_ = GetSharedObject<SharedLogicCommandsQueue>();
  sharedCommandsManager_ = GetSharedObject<ISharedCommandsManager>();
  timeManager_ = GetSharedObject<ITimeManager>();
  manager_ = GetSharedObject<ISharedModelManager>();
  ISharedCommandsManager& commands = *sharedCommandsManager_;
  // The three own handlers pair with the ++responsePending_ made before each Add. A further own
  // command type needs both, or updates would stay blocked or resume early.
  commandSubscriptions_ = {
      commands.CommandExecuted.Subscribe(this, &Self::HandleCommandExecuted),
      commands.AddCommandHandler<ActivateConditionalObjectCommand>(this, &Self::HandleOwnCommand),
      commands.AddCommandHandler<DeactivateConditionalObjectCommand>(this, &Self::HandleOwnCommand),
      commands.AddCommandHandler<SetConditionStatusCommand>(this, &Self::HandleOwnCommand)};
}

void ConditionsTrackersController::Start() {
  // With updates off, changes published during Init and ManageModel only queue up, and the
  // TryUpdate below handles them together.
  allowUpdate_ = false;
  CreateProviders();
  CreateTrackers();
  // Providers and trackers are all created and subscribed before the first Init, so events raised
  // during Init are heard.
  for (const auto& provider : providers_) provider->Init(*context);
  for (const auto& [key, holder] : trackers_) holder->tracker->Init(*context);
  sharedModelHandler_->ManageModel();
  started_ = true;
  allowUpdate_ = true;
  TryUpdate();
  Started.SafeInvoke();
}

void ConditionsTrackersController::CreateProviders() {
  providers_ =
      AssemblyScannerUtils::CreateInstances<IConditionalObjectProvider>(*context->assemblyScanner);
  for (const auto& provider : providers_) {
    providerSubscriptions_.push_back(
        provider->SubscribeDeactivated({this, &Self::HandleDeactivated}));
    providerSubscriptions_.push_back(provider->SubscribeActivated({this, &Self::HandleActivated}));
  }
}

void ConditionsTrackersController::CreateTrackers() {
  const Content& content = *context->content;
  for (const auto& [key, type] :
       context->assemblyScanner->GetTypesMapByNameSafe<IConditionStatusTracker>()) {
    const int32_t typeId = ConditionsContentUtils::GetTypeId(key, content);
    if (typeId < 0) continue;
    auto holder = std::make_unique<StatusTrackerHolder>();
    holder->tracker = type.Create();
    if (!holder->tracker) continue;
    holder->id = typeId;
    holder->entry = content.Get<ConditionTypesEntry>(typeId);
    holder->IsCounter = holder->entry && IsCounterComparison(holder->entry->ComparisonType);
    holder->StatusChanged = {this, &Self::HandleStatusChanged};
    // The subscription points at the holder, whose address stays valid when the unique_ptr moves
    // into trackers_ below.
    trackerSubscriptions_.push_back(holder->tracker->SubscribeStatusChanged(
        {holder.get(), &StatusTrackerHolder::HandleStatusChanged}));
    trackersByTracker_[holder->tracker.get()] = holder.get();
    trackers_.Set(key, std::move(holder));
  }
}

void ConditionsTrackersController::HandleStatusChanged(const ConditionStatusChangedArgs& args) {
  pendingStatuses_.push_back(args);
  TryUpdate();
}

void ConditionsTrackersController::HandleCommandExecuted() {
  if (std::exchange(updatePending_, false)) TryUpdate();
}

void ConditionsTrackersController::HandleOwnCommand() {
  --responsePending_;
  TryUpdate();
}

// Runs only when updates are allowed, no command is executing and no own command awaits its
// handler. Otherwise it sets updatePending_, and HandleCommandExecuted tries again. The queues
// keep their content meanwhile, so a refused call loses nothing.
void ConditionsTrackersController::TryUpdate() {
  if (!allowUpdate_ || queue_->executing || responsePending_ > 0) {
    updatePending_ = true;
    return;
  }
  bool worked = !objectsToFulfill_.empty();
  for (const auto& row : std::exchange(objectsToFulfill_, {}))
    sharedModelHandler_->MarkObjectDirty(row->Id);
  worked |= sharedModelHandler_->UpdateObjects();
  worked |= UpdateStatuses();
  if (worked) Updated.SafeInvoke();
}

// Folds the queued statuses into at most one entry per counter, the last value winning. With a
// counter at 5, queued 6 and 7 send only 7, and a further 5 sends nothing. Obsolete and Undefined
// verdicts add no entry.
bool ConditionsTrackersController::UpdateStatuses() {
  auto& obsolete = sharedModelHandler_->obsoleteCounters;
  if (pendingStatuses_.empty() && obsolete.empty()) return false;
  OrderedMap<uint64_t, ConditionStatus> statuses;
  while (!pendingStatuses_.empty()) {
    const ConditionStatusChangedArgs args = pendingStatuses_.front();
    pendingStatuses_.pop_front();
    const ConditionStatusState state = ActualizeStatus(args);
    const uint64_t key = StatusKey(args.conditionType.Id(), args.entryId.value_or(0));
    if (state == ConditionStatusState::Same) {
      // A later value that matches the counter again cancels a queued change.
      statuses.Remove(key);
      continue;
    }
    if (state != ConditionStatusState::Modified && state != ConditionStatusState::New) continue;
    if (!args.conditionType)
      Exc::Report(ExcMap::RUNTIME_ERROR, "Unknown condition type " + args.conditionType.ToString());
    statuses.Set(key, {.EntryId = args.entryId.value_or(0),
                       .Status = args.status,
                       .TypeId = args.conditionType.Id()});
  }
  // Removals come second, so one replaces a status change collected above for the same counter.
  while (!obsolete.empty()) {
    const auto counter = obsolete.front();
    obsolete.pop_front();
    // Used again meanwhile, it stays, and may be marked again when its last user goes.
    if (sharedModelHandler_->IsUsed(*counter)) {
      counter->MarkedForRemove = false;
      continue;
    }
    // With the cache entry gone, an object activated later finds the counter missing and asks the
    // tracker again.
    sharedModelHandler_->ClearCache(counter->ConditionTypeId(), counter->ObjectId());
    statuses.Set(
        StatusKey(counter->ConditionTypeId(), counter->ObjectId()),
        {.EntryId = counter->ObjectId(), .Remove = true, .TypeId = counter->ConditionTypeId()});
  }
  if (statuses.empty()) return false;
  SetConditionStatusCommand command;
  for (const auto& [key, status] : statuses) command.statuses.push_back(status);
  // Raised before Add, so the count is right even if the command is handled inside that call.
  ++responsePending_;
  sharedCommandsManager_->Add(std::move(command));
  return true;
}

// Compares by the string key: no active object with such a condition gives Obsolete, no counter
// node gives New, and otherwise the values decide. It reads the model itself, not the handler's
// caches.
ConditionStatusState ConditionsTrackersController::ActualizeStatus(
    const ConditionStatusChangedArgs& args) const {
  try {
    const std::string key = args.GeyKey();
    bool used = false;
    for (const auto& entry : manager_->GetNodes<ConditionalObjectSharedModel>().Values()) {
      const RowRef<ConditionalObjectsEntry> row = entry->ConditionalObjectsEntry();
      if (!row) continue;
      for (const auto& condition : row->sortedConditions()) used |= condition->GetId() == key;
      if (used) break;
    }
    if (!used) return ConditionStatusState::Obsolete;
    const auto counter = manager_->GetNode<ConditionCounterSharedModel>(key);
    if (!counter) return ConditionStatusState::New;
    return counter->Status() == args.status ? ConditionStatusState::Same
                                            : ConditionStatusState::Modified;
  } catch (const std::exception& error) {
    Exc::Report(ExcMap::RUNTIME_ERROR, error);
    return ConditionStatusState::Undefined;
  }
}

// The tracker answers through its status event, so the value arrives in pendingStatuses_ like any
// other. A condition without a tracker is left alone.
void ConditionsTrackersController::TryActualize(const ConditionsEntry& condition) {
  const std::string key = condition.ConditionType ? condition.ConditionType->KeyId : "";
  if (const auto* holder = trackers_.Find(key)) {
    const bool perObject = (*holder)->entry && (*holder)->entry->HasObjectId();
    (*holder)->tracker->Actualize(perObject ? std::optional<int32_t>(condition.ObjectId)
                                            : std::nullopt);
  }
}

// Stores the object and its handler in the row before syncing, because SyncActivatedObject tests
// row->obj and may report the result at once. For an object without conditions, no handler is kept
// and no command is sent.
void ConditionsTrackersController::HandleActivated(
    int32_t id, const std::any& obj, const ConditionalObjectFulfilledHandler& handler) {
  const RowRef<ConditionalObjectsEntry> row = context->content->Get<ConditionalObjectsEntry>(id);
  if (!row) {
    Exc::Report(ExcMap::CONTENT_MISSING_DATA,
                "unable to find conditional object " + std::to_string(id));
    return;
  }
  if (row->sortedConditions().empty()) return;
  row->obj = obj;
  if (handler) row->SetFulfilledHandler(handler);
  SyncActivatedObject(row, false);
}

// Sends the activation if the model lacks the object or refresh is set. A row that is no longer
// virgin, or has no object yet, needs nothing more. If an own command is still pending, the row
// waits in objectsToFulfill_ and TryUpdate has it checked later, against the changed model.
void ConditionsTrackersController::SyncActivatedObject(const RowRef<ConditionalObjectsEntry>& row,
                                                       bool refresh) {
  if (refresh || !manager_->GetNode<ConditionalObjectSharedModel>(row->Id)) {
    ++responsePending_;
    sharedCommandsManager_->Add(ActivateConditionalObjectCommand{.ids = {row->Id}});
  }
  if (!row->virgin || !row->obj.has_value()) return;
  if (responsePending_ > 0) {
    objectsToFulfill_.push_back(row);
    return;
  }
  row->SetFulfilled(sharedModelHandler_->CheckObject(row));
}

void ConditionsTrackersController::HandleDeactivated(int32_t id) {
  const RowRef<ConditionalObjectsEntry> row = context->content->Get<ConditionalObjectsEntry>(id);
  if (!row) {
    Exc::Report(ExcMap::CONTENT_MISSING_DATA,
                "unable to find conditional object " + std::to_string(id));
    return;
  }
  // The row is reset even if the model does not have the object; only the command depends on the
  // node.
  row->Reset();
  if (!manager_->GetNode<ConditionalObjectSharedModel>(id)) return;
  ++responsePending_;
  sharedCommandsManager_->Add(DeactivateConditionalObjectCommand{.ids = {id}});
}

std::string ConditionsTrackersController::GetObjectName(const ConditionsEntry& condition) const {
  const std::string key = condition.ConditionType ? condition.ConditionType->KeyId : "";
  const auto* holder = trackers_.Find(key);
  return holder ? (*holder)->tracker->GetObjectName(condition.ObjectId) : std::string();
}

bool ConditionsTrackersController::IsCounterCondition(const ConditionsEntry& condition) const {
  const std::string key = condition.ConditionType ? condition.ConditionType->KeyId : "";
  const auto* holder = trackers_.Find(key);
  return holder && (*holder)->IsCounter;
}

// Looks up the model's counter node by its string key, not the handler's countersCache_; without a
// counter it gives 0.
int64_t ConditionsTrackersController::GetStatusFromCache(
    const ContentLink<ConditionTypesEntry>& type, std::optional<int32_t> entryId) const {
  const auto counter =
      manager_->GetNode<ConditionCounterSharedModel>(ConditionsContentUtils::GetKey(type, entryId));
  return counter ? counter->Status() : 0;
}

void ConditionsTrackersController::DisposeIfInitialized() {
  int step = 1;
  try {
    // The step is passed by reference, so it still tells how far disposal got when an exception
    // ends it.
    DisposeSteps(step);
  } catch (const std::exception&) {
    Exc::Report(ExcMap::RUNTIME_WARNING,
                "disposed ConditionsTrackersController with error. Progress stopped at " +
                    std::to_string(step));
  }
}

// Subscriptions go before the objects they point to: a tracker's subscription holds a raw pointer
// to its holder, which dies with trackers_. Providers and trackers are disposed only if Start got
// past their Init calls.
void ConditionsTrackersController::DisposeSteps(int& step) {
  step = 2;
  for (const Subscription& subscription : providerSubscriptions_) subscription.Dispose();
  if (started_) {
    for (const auto& provider : providers_) provider->Dispose();
  }
  step = 3;
  providers_.clear();
  step = 5;
  for (const Subscription& subscription : trackerSubscriptions_) subscription.Dispose();
  step = 6;
  trackersByTracker_.clear();
  if (started_) {
    for (const auto& [key, holder] : trackers_) holder->tracker->Dispose();
  }
  step = 7;
  trackers_.Clear();
  step = 8;
  commandSubscriptions_.front().Dispose();
  step = 9;
  for (const Subscription& subscription : commandSubscriptions_) subscription.Dispose();
  step = 10;
  // Content rows keep what HandleActivated stored in them, so they are reset here whether or not a
  // provider deactivated them.
  for (const auto& row : context->content->GetMap<ConditionalObjectsEntry>()) row->Reset();
}

}  // namespace zavudu

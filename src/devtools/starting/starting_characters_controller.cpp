/*
 * Keeps whole saves on an admin service and swaps the player's save for one of them. A console
 * method finds the controller through the root context; the controller puts a web task in a slot
 * and subscribes to its end, and the handler takes the result and retires the task. The list is
 * fetched when first asked for and again after a creation has ended. A load goes through three
 * steps, the request, the overwriting of the save and the restart, and a failure in one stops
 * those after it.
 */
#include "devtools/starting/starting_characters_controller.h"

#include "core/config/compile_constants.h"
#include "core/config/project_configs.h"
#include "core/config/server_config.h"
#include "core/context/context.h"
#include "core/log/log.h"
#include "foundation/numbers/parse_number.h"
#include "model/save/save_system_controller.h"
#include "ui/framework/system/message_broadcaster.h"

namespace zavudu {
namespace {

// Null both before there is a root and in a build without the tool. `LoadArgs` then offers
// nothing, while `Tool` turns the null into an exception for the commands that need it.
Ref<StartingCharactersController> FindTool() {
  return Context::root ? Context::root->TryFindServiceDebug<StartingCharactersController>()
                       : nullptr;
}

StartingCharactersController& Tool() {
  Ref<StartingCharactersController> tool = FindTool();
  if (!tool) throw std::runtime_error("This build has no starting-characters tool");
  return *tool;
}

}  // namespace

StartingCharactersController::~StartingCharactersController() = default;

// Without a config or its data the address stays empty, and each request then ends as a failure
// without being sent.
void StartingCharactersController::Initialize() {
  const auto config = ProjectConfigs::Get<ServerConfig>();
  const ServerConfigData* data = config ? config->GetData() : nullptr;
  if (data) adminUrl_ = data->adminURL;
}

// Everything is disposed before anything is retired, and the queue goes first because it borrows
// the creation task.
void StartingCharactersController::OnDispose() {
  if (createCharacterQueue_) createCharacterQueue_->Dispose();
  // The element type is spelled out because the three pointers have different types, from which no
  // list type can be deduced.
  for (AsynchronousTask* task : std::initializer_list<AsynchronousTask*>{
           createCharacterTask_.get(), loadCharacterTask_.get(), listTask_.get()}) {
    if (task) task->Dispose();
  }
  if (createCharacterQueue_) Retire(std::move(createCharacterQueue_));
  if (createCharacterTask_) Retire(std::move(createCharacterTask_));
  if (loadCharacterTask_) Retire(std::move(loadCharacterTask_));
  if (listTask_) Retire(std::move(listTask_));
}

// Makes and initialises the task but does not start it: the caller must subscribe first, since
// `Start` may complete at once. An earlier task in the slot is replaced, so `Load(3)` and then
// `Load(5)` leave the slot with the task for 5.
template <class T, class... Args>
T& StartingCharactersController::StartTask(std::unique_ptr<T>& slot, Args&&... args) {
  if (slot) Retire(std::move(slot));
  slot = std::make_unique<T>(adminUrl_, std::forward<Args>(args)...);
  slot->Init(context);
  return *slot;
}

const std::optional<std::vector<StartingCharacterData>>&
StartingCharactersController::Characters() {
  // The second check keeps one request in flight however often the list is asked for. A failed
  // request also ends with a list, an empty one, so only `GetAllCharacters` asks again after it.
  if (!characters_ && !listTask_) GetAllCharacters();
  return characters_;
}

void StartingCharactersController::GetAllCharacters() {
  LoadStartingCharactersListTask& task = StartTask(listTask_);
  // The console asks for the list whenever it links; without it the tool offers nothing.
  task.silent = true;
  task.Completed.Subscribe(this, &Self::HandleListed);
  task.Start();
}

// The list is stored and the slot emptied before the event, so a listener that calls `Characters`
// gets the new list and starts no request.
void StartingCharactersController::HandleListed() {
  characters_ = std::move(listTask_->data);
  Retire(std::move(listTask_));
  context->InvokeEvent<DebugMethodRefreshGlobalEvent>(true, true);
}

void StartingCharactersController::Create(const std::string& title) {
  // The queue's presence is the mark of a running creation; `HandleCreated` clears it after
  // success and failure alike.
  if (createCharacterQueue_) return Log::Info("Character creation in progress");
  // The save is taken now, so play that goes on during the request does not change what is stored.
  const std::string save = GetSharedObject<SaveSystemController>()->GetSerializedData();
  createCharacterTask_ = std::make_unique<CreateStartingCharacterTask>(adminUrl_, title, save);
  createCharacterQueue_ = std::make_unique<TaskQueue>("Create starting character");
  // A request that fails at once, as without an admin service, completes the queue inside `Add`
  // or `Start`, and `HandleCreated` retires it there.
  const Ref<TaskQueue> queue = createCharacterQueue_.get();
  queue->SetContext(context);
  queue->AllTasksCompleted.Subscribe(this, &Self::HandleCreated);
  queue->Add(*createCharacterTask_);
  if (queue) queue->Start();
}

void StartingCharactersController::HandleCreated() {
  if (createCharacterTask_->success) {
    Log::Info("Starting character created: {0}", createCharacterTask_->Title());
    MessageBroadcaster::ReportInfo("Starting character created!");
  }
  // The title was read above because the task goes here, after the queue that borrows it. The list
  // is asked for again even when the creation failed.
  createCharacterQueue_->Dispose();
  Retire(std::move(createCharacterQueue_));
  Retire(std::move(createCharacterTask_));
  GetAllCharacters();
}

void StartingCharactersController::Load(int32_t id) {
  LoadStartingCharacterTask& task = StartTask(loadCharacterTask_, id);
  task.Completed.Subscribe(this, &Self::HandleLoaded);
  task.Start();
}

void StartingCharactersController::HandleLoaded() {
  // A reply such as {"id": 7} succeeds but yields an empty `json`, so it does not count as whole
  // and the save is kept.
  const bool whole = loadCharacterTask_->success && !loadCharacterTask_->data.json.empty();
  // Copied, because the task that holds it is retired before the data is used.
  const StartingCharacterData data = loadCharacterTask_->data;
  Retire(std::move(loadCharacterTask_));
  if (!whole) return Log::Warning("The starting character did not come; the save stays");
  Apply(data);
}

void StartingCharactersController::Apply(const StartingCharacterData& data) {
  GetSharedObject<SaveSystemController>()->Overwrite(data.json, {this, &Self::HandleWritten});
}

void StartingCharactersController::HandleWritten(bool written) {
  if (!written) return Log::Warning("The starting character could not be written; the save stays");
  if (Context::root) Context::root->events.Invoke<RestartGameGlobalEvent>();
}

void StartingCharactersModuleController::Execute(Context& context) {
  if (CompileConstants::RETAIL) return;
  context.shared.Add<StartingCharactersController>();
}

namespace StartingCharacters {

void Create(const std::string& title) { Tool().Create(title); }

void Load(int32_t id) { Tool().Load(id); }

void LoadArgs(DebugMethodArguments& arguments) {
  Ref<StartingCharactersController> tool = FindTool();
  if (!tool) return;
  // The first call usually finds no list yet: it starts the request and adds no argument.
  // `HandleListed` raises the refresh event when the list is there.
  const auto& characters = tool->Characters();
  if (!characters) return;
  arguments.showUnfiltered = true;
  DebugMethodArgument& argument = arguments.AddArgument(ParameterValueType::Custom);
  for (const StartingCharacterData& character : *characters) {
    // `Load` takes a 32-bit id, so "12" is offered with the value 12, while "abc" and "3000000000"
    // are left out.
    const std::optional<int32_t> id = TryParseInt(character.id);
    if (!id) continue;
    argument.AddValue(character.admin_title + " (" + character.id + ")", *id);
  }
}

}  // namespace StartingCharacters
}  // namespace zavudu

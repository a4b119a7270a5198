/*
 * Tests the developer tools that hang on the registry: switches turned on by name from text files,
 * and methods that are called on a service through type-erased values. What the switch tests
 * expect depends on CompileConstants::RELEASE, because in a release build the files must turn
 * nothing on. The method tests expect the same in both kinds of build.
 */
#include "core/config/compile_constants.h"
#include "core/developer/debug_method.h"
#include "core/developer/developer_settings.h"
#include "core/register_core.h"
#include "engine/files/files.h"
#include "support/core/core_test.h"

namespace zavudu::testing {
namespace {

using DeveloperTest = CoreTest;

TEST_F(DeveloperTest, SwitchesComeFromTheListFileAndTheResourceExceptInRelease) {
  // Starts as true on purpose. No source names it, so Init must turn it off, in release as well.
  bool logging = true;
  bool log = false;
  bool fast = false;
  std::optional<bool> forced;
  Registry().AddSwitches("UiDeveloperSettings",
                         {{"logging", &logging}, {"log", &log}, {"forced", &forced}});
  // The final 0 puts this group first in settings.types, although it was registered second.
  Registry().AddSwitches("DeveloperSettings", {{"fast", &fast}}, 0);
  // Empty entries between separators are ignored. "fast" is a switch of the other group, so naming
  // it in this file has no effect.
  dataFolder_.Write("UiDeveloperSettings.cfg", ";log;;fast;");
  WriteResource("DeveloperSettings/UiDeveloperSettings.txt", "forced\n");

  DeveloperSettingsAssign settings(*root_->assemblyScanner);
  const std::string switchedOn =
      "UiDeveloperSettings.log=true!\nUiDeveloperSettings.forced=true!\n";
  EXPECT_EQ(settings.Init(),
            "DeveloperSettings Init Report:\n" + (CompileConstants::RELEASE ? "" : switchedOn));
  // "log" comes from the list file and "forced" from the resource; the latter is an optional that
  // goes from empty to true.
  EXPECT_EQ(log && forced == true, !CompileConstants::RELEASE);
  EXPECT_FALSE(logging || fast);
  EXPECT_EQ(settings.types[0].guiName, "DeveloperSettings");
  EXPECT_EQ(settings.types[1].fields[1].FavoriteKey(), "DSFavuilog");
}

TEST_F(DeveloperTest, SwitchingANameOffLeavesALongerOneAlone) {
  dataFolder_.Write("Ui.cfg", "log;logWindow");
  DeveloperSettingsUtils::SavePersistentSetting("Ui.cfg", "log", false);
  // Reads the raw file because the getter answers with an empty string in release, while the file
  // is edited in both builds. Comparing just the end allows for a separator left in front.
  EXPECT_THAT(engine::ReadFile(dataFolder_.Path() + "/Ui.cfg"), ::testing::EndsWith("logWindow"));
  EXPECT_EQ(DeveloperSettingsUtils::GetPersistentSettings("Ui.cfg"),
            CompileConstants::RELEASE ? "" : "logWindow");
}

struct Wallet : SharedObject {
  std::string Give(std::string_view id, int amount) const {
    return std::string(id) + ToText(amount);
  }
  void GiveArgs(DebugMethodArguments& offered) {
    offered.AddArgument(ParameterValueType::Custom).AddValue("gold");
  }
};

TEST_F(DeveloperTest, AMethodIsCalledOnItsServiceWithOfferedValues) {
  RegisterCore(Registry());
  AddDebugMethod(Registry(), "Wallet.Give", &Wallet::Give, {"id", "amount"});
  AddDebugArguments(Registry(), "Wallet.GiveArgs", &Wallet::GiveArgs);
  // RegisterCore may have added methods of its own, so the one just registered is taken from the
  // back.
  const DebugMethod& give = *Registry().Methods().back();
  // The service is found by the method's target type alone and handled as a Tracked pointer, as a
  // caller without knowledge of Wallet would do it.
  Tracked* wallet = root_->GetSharedObject(*give.target);

  DebugMethodArguments offered;
  Registry().Providers().back()->invoke(wallet, offered);
  // Mixes a value offered by the provider with a plain int: "gold" and 5 give "gold5".
  const std::vector<std::any> values = {offered.arguments[0]->values[0].value, std::any(5)};
  EXPECT_EQ(give.invoke(wallet, values), "gold5");
  // One value for two parameters is refused with an exception.
  EXPECT_THROW(give.invoke(wallet, std::span(values).first(1)), std::logic_error);
}

struct Purse : SharedObject {
  void Empty() {}
  void Fill() {}
};

TEST_F(DeveloperTest, MethodsKeepTheGivenOrderAndAreListedOnce) {
  AddDebugMethod(Registry(), "Wallet.Give", &Wallet::Give, {"id", "amount"});
  AddDebugMethod(Registry(), "Purse.Empty", &Purse::Empty);
  AddDebugMethod(Registry(), "Purse.Fill", &Purse::Fill);
  // Listed names come first in this order; Purse.Empty is not listed and follows at the end.
  Registry().SetMethodOrder({"Purse.Fill", "Missing.Method", "Wallet.Give"});
  std::vector<std::string> names;
  // A name the registry lacks keeps its place as an empty entry.
  for (const auto& method : Registry().Methods())
    names.push_back(method ? method->typeName + "." + method->name : "");
  EXPECT_THAT(names, ::testing::ElementsAre("Purse.Fill", "", "Wallet.Give", "Purse.Empty"));

  // The repeated name is refused even after ordering. The size stays at four: three methods and
  // the empty entry.
  EXPECT_THROW(AddDebugMethod(Registry(), "Purse.Empty", &Purse::Empty), std::logic_error);
  EXPECT_EQ(Registry().Methods().size(), 4u);
}

}  // namespace
}  // namespace zavudu::testing

#pragma once

#include "content/rows/content_link.h"
#include "model/store/shared_model.h"

namespace zavudu {

struct AbTestEntry;

/// Who the player is, for analytics. Its time stamps are by the device's clock.
struct UserSharedModel : SharedModelNode<UserSharedModel> {
  static constexpr ModelType kType{10, "User", "Vornhelm.infrastructure"};

  /// The country.
  MODEL_FIELD(20, ModelText, Geo);
  MODEL_FIELD(26, int32_t, RegistrationTimestamp);
  MODEL_FIELD(27, int32_t, SessionIndex);
  MODEL_FIELD(28, ModelText, Language);
  /// Analytics events sent.
  MODEL_FIELD(29, int32_t, CommandIndex);
  /// The latest sign of life of the session.
  MODEL_FIELD(30, int32_t, LastSessionEndTimestamp);
  MODEL_FIELD(31, int32_t, LastSessionStartTimestmp);
  /// Reported in place of the device's id.
  MODEL_FIELD(41, ModelText, OverridenDid);
  /// Ads watched to the end.
  MODEL_FIELD(49, int32_t, AdsIndex);
  /// In-app purchases made.
  MODEL_FIELD(65, int32_t, IapIndex);
};

/// The deploy versions, as numbers, that the data was last brought up to.
struct SharedUserModelSharedModel : SharedModelNode<SharedUserModelSharedModel> {
  static constexpr ModelType kType{34, "SharedUserModel", "Vornhelm.infrastructure"};

  MODEL_FIELD(106, int32_t, LastMigrationDeploy);
  MODEL_FIELD(107, int32_t, LastDeploy);
};

/// The A/B test that the player is in.
struct AbTestSharedModel : SharedModelNode<AbTestSharedModel> {
  static constexpr ModelType kType{17, "AbTest", "Vornhelm.infrastructure"};

  MODEL_FIELD(38, int32_t, AbTestId);
  /// The draw has been made.
  MODEL_FIELD(39, bool, Initialized);

  ContentLink<zavudu::AbTestEntry> AbTestEntry() const { return AbTestId(); }
};

/// The developers' time machine.
struct TimeSharedModel : SharedModelNode<TimeSharedModel> {
  static constexpr ModelType kType{1, "Time"};

  /// Seconds added to the client clock.
  MODEL_FIELD(2, int32_t, TimeOffset);
};

}  // namespace zavudu

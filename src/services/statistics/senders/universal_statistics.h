/*
 * Declares the records of the common events and UniversalStatistics, which pairs them with their
 * catalogue codes. A caller fills a record and passes it to a Send method; the base calls its
 * Describe() and hands the result to StatisticsSender. Callers fill records by position, so the
 * order of the fields is part of the interface.
 */
#pragma once

#include "services/statistics/hub/statistics_sender.h"

namespace zavudu {

struct PurchaseStatisticsArgs {
  EventArguments Describe() const;

  EventText orderId;
  EventText itemId;
  EventText category;
  EventText resourceName;
};

/// `active` is 1 for a session that starts and 0 for one that has ended.
struct SessionStatisticsArgs {
  EventArguments Describe() const;

  int32_t timestamp = 0;
  int32_t duration = 0;
  int32_t active = 0;
};

struct PushStatisticsArgs {
  EventArguments Describe() const;

  int32_t timeToOpen = 0;
  EventText pushId;
};

struct ErrorStatisticsArgs {
  EventArguments Describe() const;

  // ErrorStatisticsSender puts the title of the error report here.
  EventText errorId;
};

struct AdmonStatisticsArgs {
  EventArguments Describe() const;

  // The user's ad index when the event is sent.
  int32_t quantity = 0;
  // 1 for a completed view and 0 for a rewarded ad that has just opened.
  int32_t completionFlag = 0;
  // The three texts share one type, so swapping them in a positional initialiser still compiles.
  EventText format;
  EventText rewardType;
  EventText rewardName;
};

struct TicketStatisticsArgs {
  EventArguments Describe() const;

  // What is left after the ticket has been spent.
  int32_t balance = 0;
  EventText rewardType;
  EventText rewardName;
};

struct FpsStatisticsArgs {
  EventArguments Describe() const;

  int32_t minFps = 0;
  int32_t maxFps = 0;
  // Either "full" for a report at the interval or "postback" for one kept from the previous run.
  EventText type;
  float avgFps = 0;
};

struct SubscriptionStatisticsArgs {
  EventArguments Describe() const;

  EventText status;
  EventText subPeriodEnd;
};

/// The events that any game has: `SendTicket({balance, type, name})`.
class UniversalStatistics final : public TypedStatistics {
 public:
  // The codes are keys into the event catalogue: an event whose code has no row there does not
  // reach the sinks.
  static constexpr int32_t PURCHASE = 2;
  static constexpr int32_t SESSION = 4;
  static constexpr int32_t PUSH = 6;
  static constexpr int32_t ERROR = 8;
  static constexpr int32_t ADMON = 9;
  static constexpr int32_t TICKET = 11;
  // The suffix is the number of completed ads, not an offset: 5 ads have code 29 and 15 ads have
  // code 32.
  static constexpr int32_t FIRST_DAY_ADMONS1 = 26;
  static constexpr int32_t FIRST_DAY_ADMONS2 = 27;
  static constexpr int32_t FIRST_DAY_ADMONS3 = 28;
  static constexpr int32_t FIRST_DAY_ADMONS5 = 29;
  static constexpr int32_t FIRST_DAY_ADMONS7 = 30;
  static constexpr int32_t FIRST_DAY_ADMONS10 = 31;
  static constexpr int32_t FIRST_DAY_ADMONS15 = 32;
  static constexpr int32_t FPS = 37;
  static constexpr int32_t SUBSCRIPTION = 54;
  static constexpr int32_t SUB_CLAIM = 55;

  void SendPurchase(const PurchaseStatisticsArgs& args) const { Send(PURCHASE, args); }
  void SendSession(const SessionStatisticsArgs& args) const { Send(SESSION, args); }
  void SendPush(const PushStatisticsArgs& args) const { Send(PUSH, args); }
  void SendError(const ErrorStatisticsArgs& args) const { Send(ERROR, args); }
  void SendAdmon(const AdmonStatisticsArgs& args) const { Send(ADMON, args); }
  void SendTicket(const TicketStatisticsArgs& args) const { Send(TICKET, args); }
  void SendFps(const FpsStatisticsArgs& args) const { Send(FPS, args); }
  void SendSubscription(const SubscriptionStatisticsArgs& args) const { Send(SUBSCRIPTION, args); }
  // Sent without a record, so the code alone tells what happened, as with the first-day milestones
  // below.
  void SendSubClaim() const { Send(SUB_CLAIM); }
  void SendFirstDayAdmons1() const { Send(FIRST_DAY_ADMONS1); }
  void SendFirstDayAdmons2() const { Send(FIRST_DAY_ADMONS2); }
  void SendFirstDayAdmons3() const { Send(FIRST_DAY_ADMONS3); }
  void SendFirstDayAdmons5() const { Send(FIRST_DAY_ADMONS5); }
  void SendFirstDayAdmons7() const { Send(FIRST_DAY_ADMONS7); }
  void SendFirstDayAdmons10() const { Send(FIRST_DAY_ADMONS10); }
  void SendFirstDayAdmons15() const { Send(FIRST_DAY_ADMONS15); }

  class UniversalStatisticsLoader;
};

}  // namespace zavudu

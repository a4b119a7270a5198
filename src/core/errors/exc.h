#pragma once

#include <string_view>

#include "core/errors/exc_map.h"
#include "core/errors/exception_args.h"

/// Where failures that the game survives are reported. Usable from any thread; the subscribers run
/// inside the call. With no subscriber a report is only logged.
namespace zavudu::Exc {

/// `key` is an `ExcMap` constant or another title of the table "exceptions". Pass `{}` for what is
/// absent: `Exc::Report(ExcMap::RUNTIME_ERROR, {}, this, {}, error)`.
void Report(std::string_view key, std::string_view title = {}, const ReportValue& context = {},
            const ReportValue& data = {}, const ExceptionInfo& exception = {}, bool debug = false);
void Report(std::string_view key, const std::exception& exception);
void Report(std::string_view key, std::string_view title, const std::exception& exception);

/// By the row's id in place of its key.
void Report(int id, std::string_view title = {}, const ReportValue& context = {},
            const ReportValue& data = {}, const ExceptionInfo& exception = {}, bool debug = false,
            std::string_view userId = {});

/// A ready record; dropped silently when nobody subscribes.
void Report(const ExceptionArgs& args);

/// Each subscriber gets its own copy of the record.
namespace ExceptionReceived {

using Handler = Delegate<void(ExceptionArgs)>;

void Subscribe(Handler handler);
void Unsubscribe(const Handler& handler);

}  // namespace ExceptionReceived
}  // namespace zavudu::Exc

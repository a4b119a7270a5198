#pragma once

#include "engine/data/field_types.h"

// Flat records that the game itself writes: their fields are flags, whole numbers, floats and
// texts.

namespace zavudu {

/// One member for each field. Throws `std::logic_error` for a field of any other type.
engine::DataNode WriteRecord(const engine::FieldList& fields);

/// Sets the fields that `node` names and ignores its other members, which an older or newer build
/// may have written. Throws `engine::DataError` for a value of the wrong kind.
void ReadRecord(const engine::FieldList& fields, const engine::DataNode& node);

}  // namespace zavudu

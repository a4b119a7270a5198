#include "cook/tables/deploy_writer.h"

#include "content/serialization/amf/amf_composer.h"
#include "content/serialization/serialization_utils.h"

namespace zavudu::cook {
namespace {

using namespace SerializationUtils;

/// A table's column keys, encoded once for all its rows.
class ColumnKeys {
 public:
  explicit ColumnKeys(const TableSchema& schema) : schema_(schema) {
    for (const Column& column : schema.Columns()) keys_.emplace_back(column.key);
  }

  /// Throws `std::out_of_range` for a key that is not a column's.
  const Utf8String& Of(std::string_view key) const {
    return keys_[&schema_.At(key) - schema_.Columns().data()];
  }

 private:
  const TableSchema& schema_;
  std::vector<Utf8String> keys_;
};

void WriteRow(IComposer& composer, const ColumnKeys& keys, const AuthoredRow& row) {
  SerializeObject(composer, &row, [&] {
    for (const engine::DataNode& column : row.cooked.AsMap()) {
      const Utf8String& key = keys.Of(column.Key());
      if (column.IsText()) {
        Serialize(composer, key, column.AsText());
      } else {
        Serialize(composer, key, column.AsNumber());
      }
    }
  });
}

}  // namespace

std::string WriteDeploy(const std::vector<AuthoredTable>& tables) {
  Amf::Composer composer;
  SerializeObject(composer, &tables, [&] {
    for (const AuthoredTable& table : tables) {
      const ColumnKeys keys(*table.schema);
      SetKey(composer, table.schema->Key());
      SerializeList(composer, table.rows,
                    [&](const AuthoredRow& row) { WriteRow(composer, keys, row); });
    }
  });
  return composer.Output();
}

}  // namespace zavudu::cook

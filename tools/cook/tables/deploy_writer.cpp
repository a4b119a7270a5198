/*
 * Composes the tables into a single AMF object, each list under its table's key. Only the `cooked`
 * columns are written, so `ResolveRows` has to run first.
 */
#include "cook/tables/deploy_writer.h"

#include "content/serialization/amf/amf_composer.h"
#include "content/serialization/serialization_utils.h"

namespace zavudu::cook {
namespace {

using namespace SerializationUtils;

void WriteRow(IComposer& composer, const AuthoredRow& row) {
  SerializeObject(composer, &row, [&] {
    for (const engine::DataNode& column : row.cooked.AsMap()) {
      // Whatever is not text goes out through `AsNumber`, integers and floats alike; nulls never
      // reach `cooked`.
      if (column.IsText()) {
        Serialize(composer, column.Key(), column.AsText());
      } else {
        Serialize(composer, column.Key(), column.AsNumber());
      }
    }
  });
}

}  // namespace

std::string WriteDeploy(const std::vector<AuthoredTable>& tables) {
  Amf::Composer composer;
  SerializeObject(composer, &tables, [&] {
    for (const AuthoredTable& table : tables) {
      SetKey(composer, table.schema->Key());
      SerializeList(composer, table.rows, [&](const AuthoredRow& row) { WriteRow(composer, row); });
    }
  });
  return composer.Output();
}

}  // namespace zavudu::cook

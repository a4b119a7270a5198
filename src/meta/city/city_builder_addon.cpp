/*
 * Adds the income controller to the shared objects of the context passed in.
 */
#include "meta/city/city_builder_addon.h"

#include "core/context/context.h"
#include "meta/city/city_income_controller.h"

namespace zavudu {

void ZavuduCityBuilderExecutorAddon::OnDeployLoaded(Context& context) {
  context.shared.Add<CityIncomeController>();
}

}  // namespace zavudu

/*
 * Gathers the component types of rendering, interface, audio and motion, so that a newly built
 * catalog already knows them.
 */
#include "engine/scene/component_catalog.h"

#include "engine/audio/audio_source.h"
#include "engine/render/register_rendering.h"
#include "engine/scene/register_motion.h"
#include "engine/ui/register_ui.h"

namespace engine {

ComponentCatalog::ComponentCatalog() {
  RegisterRendering(*this);
  RegisterUiComponents(*this);
  Add<AudioSource>();
  RegisterMotion(*this);
}

}  // namespace engine

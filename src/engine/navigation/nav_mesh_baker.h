#pragma once

#include <string>

namespace engine {

class NavMeshSurface;

/// The bytes of a ".navmesh" file for the geometry that `surface` marks, which may be inside a
/// scene asset. The same geometry gives the same bytes. Throws `DataError` when there is nothing to
/// walk on, or too much.
std::string BakeNavMesh(const NavMeshSurface& surface);

namespace detail {
/// The mesh data of a baked file; empty when its checksum does not hold.
std::string UnsealNavMesh(std::string bytes);
}  // namespace detail

}  // namespace engine

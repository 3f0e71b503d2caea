#pragma once

/// Folders of the checkout that the programs were built from. The build writes their definitions.
namespace Engine::BuildPaths {

extern const char* const SourceAssets;
extern const char* const GeneratedAssets;
extern const char* const Tests;

} // namespace Engine::BuildPaths

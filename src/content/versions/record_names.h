#pragma once

#include <string_view>

// The names of the stored records. Installed clients have files under these names, so they can never change.

namespace Framework::HotUpdate::HotUpdateDefs {

/// In the cache root; also the name of the package's built-in resource.
inline constexpr std::string_view kPackageVersionFile = "version";
/// In the cache root: the MD5 of "localcache_versiondata".
inline constexpr std::string_view kLocalCacheVersionDataFile = "6a298f0958e31d5580515c1d97981909";
/// In the cache root: the folder in which an install is made ready before it takes the place of what it replaces.
inline constexpr std::string_view kInstallFolder = "c8b1a3d4e5f60718293a4b5c6d7e8f90";
/// In the temporary root: the MD5 of "hotupdate_breakpoint_transfer_info.cfg".
inline constexpr std::string_view kBreakpointTransferInfoFile = "fe5d34f7fba68e3d3acaf19e40471079";

}  // namespace Framework::HotUpdate::HotUpdateDefs

namespace Framework::InGameUpdate::InGameUpdateDefs {

/// In the cache root: the MD5 of "ingameupdate_localdownloadmanifestdatafile".
inline constexpr std::string_view kLocalDownloadManifestDataFile = "d55a5a02e5a094dcd56e52c17542c827";
/// In the second temporary root: the MD5 of "ingameupdate_breakpointtransferinfo.cfg".
inline constexpr std::string_view kBreakpointTransferInfoFile = "70732ec665f132290534d92da60884c1";

}  // namespace Framework::InGameUpdate::InGameUpdateDefs

# Installs headers (sources and generated .inc files) and a CMake package so
# that another MLIR project can find_package(ORVIX) and link our libraries.
# Libraries and tools install themselves (orvix_add_library, tools/).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/orvix DESTINATION include
  FILES_MATCHING PATTERN "*.h" PATTERN "*.td" PATTERN "*.def")
if(ORVIX_BUILD_EXPORT)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/orvix-c DESTINATION include
    FILES_MATCHING PATTERN "*.h")
endif()
install(DIRECTORY ${PROJECT_BINARY_DIR}/include/orvix DESTINATION include
  FILES_MATCHING PATTERN "*.h" PATTERN "*.inc"
  PATTERN "CMakeFiles" EXCLUDE)

# The package config lists every library so that it can hand them MLIR's and
# LLVM's include paths, which MLIR's own imported targets do not carry.
get_property(ORVIX_EXPORTED_LIBS GLOBAL PROPERTY ORVIX_ALL_LIBS)
list(TRANSFORM ORVIX_EXPORTED_LIBS PREPEND "ORVIX::")

include(CMakePackageConfigHelpers)
set(ORVIX_CMAKE_INSTALL_DIR lib/cmake/orvix)
install(EXPORT ORVIXTargets NAMESPACE ORVIX::
  DESTINATION ${ORVIX_CMAKE_INSTALL_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ORVIXConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ORVIXConfig.cmake
  INSTALL_DESTINATION ${ORVIX_CMAKE_INSTALL_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ORVIXConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ORVIXConfig.cmake
  ${PROJECT_BINARY_DIR}/ORVIXConfigVersion.cmake
  DESTINATION ${ORVIX_CMAKE_INSTALL_DIR})

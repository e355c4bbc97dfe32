# Installs headers (sources and generated .inc files) and a CMake package so
# that another MLIR project can find_package(ORVIX) and link our libraries.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/orvix DESTINATION include
  FILES_MATCHING PATTERN "*.h" PATTERN "*.td" PATTERN "*.def")
install(DIRECTORY ${PROJECT_BINARY_DIR}/include/orvix DESTINATION include
  FILES_MATCHING PATTERN "*.h" PATTERN "*.inc")

include(CMakePackageConfigHelpers)
install(EXPORT ORVIXTargets NAMESPACE ORVIX:: DESTINATION lib/cmake/orvix)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ORVIXConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ORVIXConfig.cmake INSTALL_DESTINATION lib/cmake/orvix)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ORVIXConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ORVIXConfig.cmake
  ${PROJECT_BINARY_DIR}/ORVIXConfigVersion.cmake DESTINATION lib/cmake/orvix)

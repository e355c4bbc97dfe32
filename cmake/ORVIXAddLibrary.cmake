# orvix_add_library(name SOURCES ... [DEPENDS tgt...] [LINK_LIBS lib...])
#
# Builds one of the project's libraries (shared, see BUILD_SHARED_LIBS), links
# it against libMLIR.so and libLLVM.so, and registers it for installation and
# for the exported CMake package.
function(orvix_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;LINK_LIBS" ${ARGN})
  add_library(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_LINK_LIBS} MLIR LLVM)
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
    $<INSTALL_INTERFACE:include>)
  # The libraries find one another when copied together (the Python package
  # bundles them).
  set_property(TARGET ${name} PROPERTY BUILD_RPATH "\$ORIGIN;${CMAKE_BUILD_RPATH}")
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  install(TARGETS ${name} EXPORT ORVIXTargets
    LIBRARY DESTINATION lib ARCHIVE DESTINATION lib RUNTIME DESTINATION bin)
  set_property(GLOBAL APPEND PROPERTY ORVIX_ALL_LIBS ${name})
endfunction()

# orvix_add_tablegen_dialect(Name namespace [SHARDS n])
#
# Generates the dialect, op, type, attribute, enum and interface includes of a
# dialect from <Name>.td. Op definitions are split into SHARDS files (default
# 1), each compiled separately, to keep the build parallel.
function(orvix_add_dialect_incgen name ns)
  cmake_parse_arguments(ARG "" "SHARDS" "" ${ARGN})
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  set(LLVM_TARGET_DEFINITIONS ${name}.td)
  mlir_tablegen(${name}Dialect.h.inc -gen-dialect-decls -dialect=${ns})
  mlir_tablegen(${name}Dialect.cpp.inc -gen-dialect-defs -dialect=${ns})
  mlir_tablegen(${name}.h.inc -gen-op-decls -op-shard-count=${ARG_SHARDS})
  mlir_tablegen(${name}.cpp.inc -gen-op-defs -op-shard-count=${ARG_SHARDS})
  mlir_tablegen(${name}Types.h.inc -gen-typedef-decls -typedefs-dialect=${ns})
  mlir_tablegen(${name}Types.cpp.inc -gen-typedef-defs -typedefs-dialect=${ns})
  mlir_tablegen(${name}Attributes.h.inc -gen-attrdef-decls -attrdefs-dialect=${ns})
  mlir_tablegen(${name}Attributes.cpp.inc -gen-attrdef-defs -attrdefs-dialect=${ns})
  mlir_tablegen(${name}Enums.h.inc -gen-enum-decls)
  mlir_tablegen(${name}Enums.cpp.inc -gen-enum-defs)
  add_public_tablegen_target(ORVIX${name}IncGen)
endfunction()

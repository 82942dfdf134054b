# Script folders prepared at build time: the given source folders (the runtime's base library
# first) packed into OUTPUT with seashell-pack, scrambled unless PLAIN.
function(seashell_script_folder target)
  cmake_parse_arguments(S "PLAIN" "OUTPUT" "SOURCES" ${ARGN})
  set(inputs)
  foreach(dir ${SEASHELL_LUA_BASE_DIR} ${S_SOURCES})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.lua)
    list(APPEND inputs ${found})
  endforeach()
  set(commands COMMAND ${CMAKE_COMMAND} -E rm -rf ${S_OUTPUT})
  set(mode)
  if(S_PLAIN)
    set(mode --plain)
  endif()
  foreach(dir ${SEASHELL_LUA_BASE_DIR} ${S_SOURCES})
    list(APPEND commands COMMAND $<TARGET_FILE:seashell-pack> scripts ${mode} ${dir} ${S_OUTPUT})
  endforeach()
  add_custom_command(OUTPUT ${S_OUTPUT}.stamp ${commands}
    COMMAND ${CMAKE_COMMAND} -E touch ${S_OUTPUT}.stamp
    DEPENDS seashell-pack ${inputs}
    COMMENT "Packing scripts into ${S_OUTPUT}" VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${S_OUTPUT}.stamp)
endfunction()

# Flags for the project's own targets: strict warnings, and the sanitizers in the test build.
if(SEASHELL_SANITIZE AND SEASHELL_TSAN)
  message(FATAL_ERROR "SEASHELL_SANITIZE and SEASHELL_TSAN go in separate builds")
endif()
if(SEASHELL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -O1)
  add_link_options(-fsanitize=address,undefined)
endif()
if(SEASHELL_TSAN)
  # asio's handler fences are not modelled by the sanitizer; GCC warns about each one.
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -O1 $<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)
  add_link_options(-fsanitize=thread)
endif()

if(SEASHELL_FUZZ)
  # Coverage for libFuzzer in everything; only the fuzz targets link its driver. Clang 14 cannot
  # assemble the function-type check's prologue data of some coroutines once coverage is on
  # ("Cannot represent a difference across sections"), so that one check is off here.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

function(seashell_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-missing-field-initializers
    # GCC 12 reports false positives for std::variant and std::string at -O1 and above (-Wrestrict
    # in a text + string concatenation at -O3).
    $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow -Wno-restrict>)
endfunction()

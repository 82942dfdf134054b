# The zip unpack fuzz target (libFuzzer). Configure a build of its own with clang:
#   CC=clang CXX=clang++ cmake -S . -B build/fuzz-zip -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
#     -DSEASHELL_FUZZ_ZIP=ON -DSEASHELL_TESTS=OFF -DSEASHELL_BENCH=OFF
#   ninja -C build/fuzz-zip zip_unpack_fuzz
#   build/fuzz-zip/zip_unpack_fuzz -max_len=8192 -max_total_time=60 fuzz/corpus/zip
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "SEASHELL_FUZZ_ZIP needs clang (libFuzzer)")
endif()
# Everything the target links is instrumented for coverage and the sanitizers.
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g -O1)
add_link_options(-fsanitize=address,undefined)
# The unpacker and what it stands on only: the Lua runtime is not needed here.
add_executable(zip_unpack_fuzz ${CMAKE_CURRENT_LIST_DIR}/ZipUnpackFuzz.cpp
  ${PROJECT_SOURCE_DIR}/Scr/Mode/ZipArchiver.cpp ${PROJECT_SOURCE_DIR}/Scr/Mode/ZipTarget.cpp)
target_include_directories(zip_unpack_fuzz PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(zip_unpack_fuzz PRIVATE seashell_zip seashell_engine)
target_link_options(zip_unpack_fuzz PRIVATE -fsanitize=fuzzer)
seashell_target(zip_unpack_fuzz)

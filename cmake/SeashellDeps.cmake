# Every dependency is a Debian package (tools/deps.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(BZip2 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(Protobuf REQUIRED)
find_package(tsl-robin-map REQUIRED)
pkg_check_modules(LUAJIT REQUIRED IMPORTED_TARGET luajit)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)

find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
add_library(asio INTERFACE)
target_include_directories(asio SYSTEM INTERFACE ${ASIO_INCLUDE_DIR})
# One allocation scheme in every translation unit: asio picks it from macros that depend on
# which headers came first.
target_compile_definitions(asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED ASIO_DISABLE_STD_ALIGNED_ALLOC)
target_link_libraries(asio INTERFACE Threads::Threads)

# lpeg and LuaSocket come as static archives built for the Lua 5.1 ABI, which LuaJIT speaks.
find_library(LPEG_LIBRARY NAMES liblua5.1-lpeg.a REQUIRED)
find_library(LUASOCKET_LIBRARY NAMES liblua5.1-socket.a REQUIRED)
find_library(LUAMIME_LIBRARY NAMES liblua5.1-mime.a REQUIRED)

if(SEASHELL_TESTS)
  find_package(GTest REQUIRED)
endif()
if(SEASHELL_BENCH)
  find_package(benchmark REQUIRED)
endif()

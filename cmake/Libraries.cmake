find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(Pango REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(Audio REQUIRED IMPORTED_TARGET openal sndfile)
pkg_check_modules(SQLite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui)

# These libraries live in the system's include folders, where any file could reach them. A target that links
# `no_backends` finds a header that refuses to compile in their place.
add_library(no_backends INTERFACE)
foreach(header SDL2/SDL.h SDL2/SDL_image.h AL/al.h AL/alc.h sndfile.h sqlite3.h curl/curl.h cairo/cairo.h)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/no_backends/${header}
         CONTENT "#error \"The game reaches this library only through the engine or the platform.\"\n")
endforeach()
target_include_directories(no_backends INTERFACE ${CMAKE_BINARY_DIR}/no_backends)

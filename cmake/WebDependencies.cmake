# The browser build's libraries: static WebAssembly builds from Debian's source packages, made
# by scripts/web-libs.sh into LQ_WEB_PREFIX. They take the native targets' names, so the
# modules link the same way in both builds. SQLite is not among them: the browser keeps the
# preferences in the page's local storage (engine/prefs/web/).
set(LQ_WEB_PREFIX "${PROJECT_SOURCE_DIR}/build/web-libs/prefix" CACHE PATH "Where scripts/web-libs.sh installed")
set(web_lib "${LQ_WEB_PREFIX}/lib")
set(web_include "${LQ_WEB_PREFIX}/include")

# name, include folders below the prefix's include/, libraries in link order
function(lq_web_library name includes)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(dirs "${web_include}")
  foreach(dir ${includes})
    list(APPEND dirs "${web_include}/${dir}")
  endforeach()
  set(libs)
  foreach(lib ${ARGN})
    list(APPEND libs "${web_lib}/${lib}")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${dirs}" INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)  # a page has no threads (sdk/common/web/)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_include}")
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_include}")
lq_web_library(ZLIB::ZLIB "" libz.a)
lq_web_library(PNG::PNG "" libpng16.a libz.a)
lq_web_library(PkgConfig::PIXMAN "pixman-1" libpixman-1.a)
lq_web_library(box2d::box2d "" libbox2d.a)
lq_web_library(SDL2::SDL2 "SDL2" libSDL2.a)
lq_web_library(PkgConfig::SDL2_TTF "SDL2;freetype2" libSDL2_ttf.a libharfbuzz.a libfreetype.a libz.a)
lq_web_library(PkgConfig::SDL2_MIXER "SDL2" libSDL2_mixer.a)
add_library(SQLite::SQLite3 INTERFACE IMPORTED GLOBAL)

# Headers the browser's C++ library lacks (cmake/web-include/ says which and why).
include_directories(BEFORE SYSTEM "${CMAKE_CURRENT_LIST_DIR}/web-include")
add_compile_options(-Wno-deprecated-experimental-coroutine)

# lq_module(NAME DIR DEPS...): a static library of every .cpp below DIR.
# New files are picked up without editing any CMake file (CONFIGURE_DEPENDS).
# A folder named web/ holds the browser's side of a platform piece: its files are built only
# for the browser, where they stand in for the files listed in LQ_NATIVE_ONLY.
set(LQ_NATIVE_ONLY app/Window.cpp engine/photos/PhotoThread.cpp engine/prefs/SqlitePrefsStore.cpp
    sdk/common/worker.cpp)

function(lq_module name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(kept)
  foreach(source ${sources})
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/src" "${source}")
    string(FIND "/${rel}" "/web/" web_file)
    list(FIND LQ_NATIVE_ONLY "${rel}" native_file)
    if((EMSCRIPTEN AND native_file EQUAL -1) OR (NOT EMSCRIPTEN AND web_file EQUAL -1))
      list(APPEND kept "${source}")
    endif()
  endforeach()
  set(sources ${kept})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

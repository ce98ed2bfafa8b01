# lq_module(NAME DIR DEPS...): a static library of every .cpp below DIR.
# New files are picked up without editing any CMake file (CONFIGURE_DEPENDS).
function(lq_module name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

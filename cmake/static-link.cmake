# Start-up of a dynamically linked C++ program is dominated by loading and
# relocating the shared C++ runtime, so scores links statically where the
# toolchain can: -static-pie first (keeps ASLR and full RELRO), then -static.
# Each is tried by linking a small iostream program, not guessed from the system.
# Dropping the static runtime's unused sections also cuts the relocations done
# at start-up and the pages touched.

include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

function(scores_detect_static_link_flag result)
  set(probe [[
#include <iostream>
int main() { std::cout << 1; return 0; }
]])
  set(CMAKE_REQUIRED_QUIET ON)
  set(CMAKE_REQUIRED_FLAGS -fPIE)
  set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie)
  check_cxx_source_compiles("${probe}" SCORES_LINKS_STATIC_PIE)
  if(SCORES_LINKS_STATIC_PIE)
    set("${result}" -static-pie PARENT_SCOPE)
    return()
  endif()
  unset(CMAKE_REQUIRED_FLAGS)
  set(CMAKE_REQUIRED_LINK_OPTIONS -static)
  check_cxx_source_compiles("${probe}" SCORES_LINKS_STATIC)
  if(SCORES_LINKS_STATIC)
    set("${result}" -static PARENT_SCOPE)
  else()
    set("${result}" "" PARENT_SCOPE)
  endif()
endfunction()

# Links target with the best static flag found, or leaves it dynamic when
# SCORES_STATIC_LINK is off or nothing static links here.
function(scores_link_statically target)
  if(NOT SCORES_STATIC_LINK)
    return()
  endif()
  if(NOT DEFINED SCORES_STATIC_LINK_FLAG)
    scores_detect_static_link_flag(flag)
    set(SCORES_STATIC_LINK_FLAG "${flag}" CACHE INTERNAL "Static link flag that works here")
    if(flag)
      message(STATUS "Static linking: ${flag}")
    else()
      message(STATUS "Static linking: not supported by this toolchain, linking dynamically")
    endif()
    check_linker_flag(CXX -Wl,--gc-sections SCORES_LINKER_GC_SECTIONS)
  endif()
  if(SCORES_STATIC_LINK_FLAG)
    target_link_options("${target}" PRIVATE ${SCORES_STATIC_LINK_FLAG}
      $<$<BOOL:${SCORES_LINKER_GC_SECTIONS}>:-Wl,--gc-sections>)
  endif()
endfunction()

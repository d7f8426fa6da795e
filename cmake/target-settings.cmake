# Settings every target of this project shares: the language standard without
# compiler extensions, position-independent code, and a high warning level.

set(SCORES_SANITIZERS "" CACHE STRING
    "Comma-separated sanitizers for every target, e.g. address,undefined (developer builds)")

function(scores_apply_target_settings target)
  set_target_properties("${target}" PROPERTIES
    CXX_EXTENSIONS OFF
    POSITION_INDEPENDENT_CODE ON)
  target_compile_options("${target}" PRIVATE
    $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:
      -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
      -Wcast-qual -Wformat=2 -Wundef -Wold-style-cast -Wnon-virtual-dtor
      -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough>
    $<$<CXX_COMPILER_ID:MSVC>:/W4 /permissive->)
  if(SCORES_SANITIZERS)
    target_compile_options("${target}" PRIVATE
      "-fsanitize=${SCORES_SANITIZERS}" -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options("${target}" PRIVATE "-fsanitize=${SCORES_SANITIZERS}")
  endif()
endfunction()

# The program's cursors, drawn at build time: generate-cursors is built for and run on the build
# machine, and writes the cursor files with a resource script that names them.

find_program(VELLORA_HOST_CXX NAMES c++ g++ REQUIRED)

file(GLOB VELLORA_CURSOR_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/cursors/*.cpp)
file(GLOB VELLORA_CURSOR_TOOL_HEADERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/cursors/*.h)
set(VELLORA_CURSOR_TOOL ${CMAKE_BINARY_DIR}/host/generate-cursors)
set(VELLORA_CURSOR_DIR ${CMAKE_BINARY_DIR}/generated/cursors)
set(VELLORA_CURSOR_RC ${VELLORA_CURSOR_DIR}/Cursors.rc)

add_custom_command(
  OUTPUT ${VELLORA_CURSOR_TOOL}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
  COMMAND ${VELLORA_HOST_CXX} -std=c++20 -O2 -Wall -Wextra -Wpedantic -Werror
          -o ${VELLORA_CURSOR_TOOL} ${VELLORA_CURSOR_TOOL_SOURCES}
  DEPENDS ${VELLORA_CURSOR_TOOL_SOURCES} ${VELLORA_CURSOR_TOOL_HEADERS}
  COMMENT "Building generate-cursors for the build machine"
  VERBATIM)

add_custom_command(
  OUTPUT ${VELLORA_CURSOR_RC}
  COMMAND ${VELLORA_CURSOR_TOOL} ${VELLORA_CURSOR_DIR}
  DEPENDS ${VELLORA_CURSOR_TOOL}
  COMMENT "Drawing the cursors"
  VERBATIM)
add_custom_target(vellora_cursors DEPENDS ${VELLORA_CURSOR_RC})

foreach(target ${VELLORA_PROGRAMS} vellora_win32_tests)
  target_sources(${target} PRIVATE ${VELLORA_CURSOR_RC})
  add_dependencies(${target} vellora_cursors)
endforeach()

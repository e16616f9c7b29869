# The Windows program, its adapter tests, and the end-to-end tools: built with mingw-w64 and
# linked statically, so that the dist folder runs on a bare system and under Wine.

enable_language(RC)

set(VELLORA_STATIC_LINK -static -static-libgcc -static-libstdc++)

# GCC 12 at -O3 reports overlaps that cannot happen in std::string's inlined copies (GCC bug
# 105651); everything that links the core inherits the exemption.
target_compile_options(vellora_core PUBLIC -Wno-restrict)

# The adapters: everything in src/win32 but the entry point, shared by the program and tests.
file(GLOB VELLORA_WIN32_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/win32/*.cpp)
set(VELLORA_ENTRY ${CMAKE_SOURCE_DIR}/src/win32/Main.cpp)
list(REMOVE_ITEM VELLORA_WIN32_SOURCES ${VELLORA_ENTRY})
add_library(vellora_win32 STATIC ${VELLORA_WIN32_SOURCES})
target_compile_definitions(vellora_win32 PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
                                                _WIN32_WINNT=0x0601)
# ole32 and uuid for the shell's shortcut object, comctl32 for the options window's picture
# lists, comdlg32 for its colour dialog, uxtheme for its group boxes in a contrast theme,
# oleaut32 for the texts told to screen readers, oleacc for other programs' caret and focus,
# shell32 for the docked glass's toolbar.
target_link_libraries(vellora_win32 PUBLIC vellora_core ole32 oleaut32 oleacc uuid comctl32
                      comdlg32 uxtheme winmm shell32)

# The program. Its version has two parts, 1.3; the version resource has four numbers.
if(PROJECT_VERSION_PATCH STREQUAL "")
  set(PROJECT_VERSION_PATCH 0)
endif()
configure_file(${CMAKE_SOURCE_DIR}/resources/VelloraVersion.h.in
               ${CMAKE_BINARY_DIR}/generated/VelloraVersion.h @ONLY)
set(VELLORA_RESOURCES ${CMAKE_SOURCE_DIR}/resources/Vellora.rc)
set_source_files_properties(${VELLORA_RESOURCES} PROPERTIES OBJECT_DEPENDS
  "${CMAKE_SOURCE_DIR}/resources/Vellora.ico;${CMAKE_SOURCE_DIR}/resources/Vellora.manifest;${CMAKE_BINARY_DIR}/generated/VelloraVersion.h")

add_executable(Vellora WIN32 ${VELLORA_ENTRY} ${VELLORA_RESOURCES})
target_include_directories(Vellora PRIVATE ${CMAKE_SOURCE_DIR}/resources
                                           ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(Vellora PRIVATE vellora_win32)
target_link_options(Vellora PRIVATE ${VELLORA_STATIC_LINK} -municode)
set_target_properties(Vellora PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/dist)
# The programs built from the program's sources and resources.
set(VELLORA_PROGRAMS Vellora)
# The program keeps its settings in Profiles beside itself and its snapshots in
# Output\Screenshots, and expects both folders to exist.
add_custom_command(TARGET Vellora POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:Vellora>/Profiles
  COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:Vellora>/Output/Screenshots)

# The same program with UI access, for a signed installer to put in Program Files: with it the
# glass may stay above the shell's own windows and elevated programs. Its manifest is the
# program's but for uiAccess="true", and Windows starts it only when it is signed and lies in a
# secure folder, so it stays out of the dist folder: build/win64/uiaccess/Vellora.exe.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  file(READ ${CMAKE_SOURCE_DIR}/resources/Vellora.manifest VELLORA_MANIFEST)
  string(REPLACE [[uiAccess="false"]] [[uiAccess="true"]] VELLORA_UIACCESS_MANIFEST
         "${VELLORA_MANIFEST}")
  if(VELLORA_UIACCESS_MANIFEST STREQUAL VELLORA_MANIFEST)
    message(FATAL_ERROR "resources/Vellora.manifest has no uiAccess=\"false\" to turn on")
  endif()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/VelloraUiAccess.manifest
       CONTENT "${VELLORA_UIACCESS_MANIFEST}" @ONLY)
  set_property(SOURCE ${VELLORA_RESOURCES} APPEND PROPERTY OBJECT_DEPENDS
               ${CMAKE_BINARY_DIR}/generated/VelloraUiAccess.manifest)

  add_executable(VelloraUiAccess WIN32 ${VELLORA_ENTRY} ${VELLORA_RESOURCES})
  target_include_directories(VelloraUiAccess PRIVATE ${CMAKE_SOURCE_DIR}/resources
                                                     ${CMAKE_BINARY_DIR}/generated)
  target_compile_definitions(VelloraUiAccess PRIVATE $<$<COMPILE_LANGUAGE:RC>:VELLORA_UI_ACCESS>)
  target_link_libraries(VelloraUiAccess PRIVATE vellora_win32)
  target_link_options(VelloraUiAccess PRIVATE ${VELLORA_STATIC_LINK} -municode)
  set_target_properties(VelloraUiAccess PROPERTIES OUTPUT_NAME Vellora
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/uiaccess)
  list(APPEND VELLORA_PROGRAMS VelloraUiAccess)
endif()

# Adapter tests, run under Wine.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# Not our code: built without the project's warnings-as-errors.
set_target_properties(gtest gtest_main PROPERTIES COMPILE_OPTIONS "")

file(GLOB VELLORA_WIN32_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/win32/*.cpp)
# The core's exactness tests of its vector code run here too: the same bytes from the Windows
# compiler, on the processor the program runs on.
file(GLOB VELLORA_SHARED_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*ExactnessTest.cpp)
# The dialog windows are tried with a program on the fake platform.
add_executable(vellora_win32_tests ${VELLORA_WIN32_TEST_SOURCES} ${VELLORA_SHARED_TEST_SOURCES}
  ${CMAKE_SOURCE_DIR}/bench/BenchImages.cpp ${CMAKE_SOURCE_DIR}/tests/fakes/FakePlatform.cpp)
target_include_directories(vellora_win32_tests PRIVATE ${CMAKE_SOURCE_DIR}/bench
  ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(vellora_win32_tests PRIVATE vellora_win32 gtest gtest_main)
target_link_options(vellora_win32_tests PRIVATE ${VELLORA_STATIC_LINK})
set_target_properties(vellora_win32_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

if(EXISTS ${CMAKE_SOURCE_DIR}/tests/e2e/CMakeLists.txt)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/e2e)
endif()
include(cmake/Cursors.cmake)
include(cmake/Help.cmake)

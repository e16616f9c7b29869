# The offline documentation, "Help/Vellora Documentation.chm" in the dist folder, where the Help
# page's "Read the documentation" button opens it: the HTML project in resources/help compiled
# with chmcmd, Free Pascal's CHM compiler.
#
# chmcmd writes into its working folder and leaves a broken file behind when it fails, so the
# build runs this file again as a script: it compiles a fresh copy of the project in the build
# tree, keeps quiet when chmcmd does, and fails on any complaint (a missing file, a broken link)
# as on an error. Script mode takes CHMCMD, SOURCE (the project's folder), PROJECT (the .hhp
# file's name), STAGE (the copy's folder) and OUTPUT (the finished file, named as the project
# names it).

if(CMAKE_SCRIPT_MODE_FILE)
  get_filename_component(compiled "${OUTPUT}" NAME)
  file(REMOVE_RECURSE "${STAGE}")
  file(COPY "${SOURCE}/" DESTINATION "${STAGE}")
  execute_process(COMMAND "${CHMCMD}" "${PROJECT}"
                  WORKING_DIRECTORY "${STAGE}"
                  RESULT_VARIABLE result
                  OUTPUT_VARIABLE report
                  ERROR_VARIABLE report)
  # chmcmd names itself and the file it writes, and notes what it put in; anything else it
  # says is a complaint.
  string(REGEX REPLACE "(chmcmd, a CHM compiler|Writing CHM |Note: )[^\n]*" "" complaints
                       "${report}")
  string(STRIP "${complaints}" complaints)
  if(NOT result EQUAL 0 OR NOT complaints STREQUAL "" OR NOT EXISTS "${STAGE}/${compiled}")
    message(FATAL_ERROR "chmcmd could not compile ${SOURCE}/${PROJECT} (exit ${result}):\n"
                        "${report}")
  endif()
  get_filename_component(folder "${OUTPUT}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${STAGE}/${compiled}" "${OUTPUT}")
  return()
endif()

find_program(VELLORA_CHMCMD chmcmd REQUIRED)

set(VELLORA_HELP_SOURCE ${CMAKE_SOURCE_DIR}/resources/help)
set(VELLORA_HELP_PROJECT Vellora.hhp)
set(VELLORA_HELP_OUTPUT "${CMAKE_BINARY_DIR}/dist/Help/Vellora Documentation.chm")
file(GLOB_RECURSE VELLORA_HELP_FILES CONFIGURE_DEPENDS ${VELLORA_HELP_SOURCE}/*)

add_custom_command(
  OUTPUT ${VELLORA_HELP_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -DCHMCMD=${VELLORA_CHMCMD} -DSOURCE=${VELLORA_HELP_SOURCE}
          -DPROJECT=${VELLORA_HELP_PROJECT} -DSTAGE=${CMAKE_BINARY_DIR}/help
          -DOUTPUT=${VELLORA_HELP_OUTPUT} -P ${CMAKE_CURRENT_LIST_FILE}
  DEPENDS ${VELLORA_HELP_FILES} ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Compiling the documentation"
  VERBATIM)
# CMake keeps the name "help" for itself.
add_custom_target(documentation ALL DEPENDS ${VELLORA_HELP_OUTPUT})

# The message catalogues. The template holds every text the program marks for translation: Tr
# and English everywhere, TranslatedText and the option pages' builders in the Windows layer.
# Each language's resources/locale/<code>.po is checked and compiled into
# <VELLORA_LOCALE_DIR>/<code>/LC_MESSAGES/default.mo; natively a test fails when a catalogue
# lacks a text of the program.

find_program(VELLORA_XGETTEXT xgettext REQUIRED)
find_program(VELLORA_MSGFMT msgfmt REQUIRED)
find_program(VELLORA_MSGCMP msgcmp REQUIRED)

file(GLOB_RECURSE VELLORA_TEXT_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
set(VELLORA_TEXT_KEYWORDS
  --keyword=Tr --keyword=TrView --keyword=English --keyword=TranslatedText --keyword=AddGroup --keyword=AddLabel
  --keyword=AddEditorLabel --keyword=AddAccessLabel --keyword=AddCheckBox --keyword=AddRadioButton
  --keyword=AddButton
  --keyword=CreateControl:2 --keyword=OptionsPage:3)
set(VELLORA_POT ${CMAKE_BINARY_DIR}/locale/vellora.pot)
add_custom_command(OUTPUT ${VELLORA_POT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale
  COMMAND ${VELLORA_XGETTEXT} --from-code=UTF-8 --language=C++ ${VELLORA_TEXT_KEYWORDS}
          --no-location --sort-output --package-name=Vellora -o ${VELLORA_POT}
          ${VELLORA_TEXT_SOURCES}
  DEPENDS ${VELLORA_TEXT_SOURCES}
  COMMENT "Collecting the program's texts"
  VERBATIM)

file(GLOB VELLORA_CATALOGUES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/locale/*.po)
set(VELLORA_MO_FILES)
foreach(catalogue IN LISTS VELLORA_CATALOGUES)
  get_filename_component(code ${catalogue} NAME_WE)
  set(mo ${VELLORA_LOCALE_DIR}/${code}/LC_MESSAGES/default.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELLORA_LOCALE_DIR}/${code}/LC_MESSAGES
    COMMAND ${VELLORA_MSGFMT} --check -o ${mo} ${catalogue}
    DEPENDS ${catalogue}
    COMMENT "Compiling the ${code} catalogue"
    VERBATIM)
  list(APPEND VELLORA_MO_FILES ${mo})
  if(NOT WIN32)
    add_test(NAME catalogue_${code}_has_every_text
             COMMAND ${VELLORA_MSGCMP} ${catalogue} ${VELLORA_POT})
  endif()
endforeach()
add_custom_target(catalogues ALL DEPENDS ${VELLORA_POT} ${VELLORA_MO_FILES})
# The Windows-side tests read the catalogues beside the program.
if(TARGET vellora_win32_tests)
  add_dependencies(vellora_win32_tests catalogues)
endif()

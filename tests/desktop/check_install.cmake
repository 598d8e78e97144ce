# Installs the build into a scratch prefix and checks that a desktop finds the
# program, its launcher, its icons, its metadata and its manual pages where it
# looks for them.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  share/applications/zorvandik.desktop
  share/metainfo/org.zorvandik.Zorvandik.metainfo.xml
  share/icons/hicolor/16x16/apps/zorvandik.png
  share/icons/hicolor/32x32/apps/zorvandik.png
  share/icons/hicolor/scalable/apps/zorvandik.svg
  share/man/man1/zorvandik.1
  share/man/ru/man1/zorvandik.1)
if(WITH_PROGRAM)
  list(APPEND expected bin/zorvandik)
endif()
foreach(path IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# The launcher names the installed command and icon, and the metadata the launcher.
file(READ ${PREFIX}/share/applications/zorvandik.desktop entry)
foreach(line "Exec=zorvandik\n" "Icon=zorvandik\n" "Name=Зорвандик\n" "Categories=Utility;Calculator;\n")
  string(FIND "${entry}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
# A desktop in Russian searches Keywords[ru] alone: it holds the English keywords too.
# (Both are lists as CMake's are, separated by ";".)
string(REGEX MATCH "\nKeywords=([^\n]*)" _ "${entry}")
set(english_keywords "${CMAKE_MATCH_1}")
string(REGEX MATCH "\nKeywords\\[ru\\]=([^\n]*)" _ "${entry}")
set(russian_keywords "${CMAKE_MATCH_1}")
list(REMOVE_ITEM english_keywords "")
if(NOT english_keywords OR NOT russian_keywords)
  message(FATAL_ERROR "the desktop entry lacks Keywords or Keywords[ru]")
endif()
foreach(word IN LISTS english_keywords)
  list(FIND russian_keywords "${word}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "Keywords[ru] lacks the English keyword ${word}")
  endif()
endforeach()
file(READ ${PREFIX}/share/metainfo/org.zorvandik.Zorvandik.metainfo.xml metadata)
string(FIND "${metadata}" "<launchable type=\"desktop-id\">zorvandik.desktop</launchable>" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the metadata does not name zorvandik.desktop")
endif()
message(STATUS "installed layout is complete")

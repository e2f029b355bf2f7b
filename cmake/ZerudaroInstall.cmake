# cmake --install: the four programs in bin/ (on Windows beside each other
# at the top of the tree, the folder the zip unpacks), the sample program family as a
# program folder to copy (share/zerudaro/samples, with democalc beside the
# descriptions, where the root looks for a run program), the documents and
# the manual pages.
include(GNUInstallDirs)

if(WIN32)
  # One folder: the programs, samples\ (the program folder to start
  # vaduvoz.exe in) and docs\, packed as a zip by cmake --build ... --target package.
  set(CMAKE_INSTALL_BINDIR .)
  set(zerudaroShare .)
  set(CMAKE_INSTALL_DOCDIR docs)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_NAME zerudaro)
  file(STRINGS "${CMAKE_SOURCE_DIR}/src/platform/programManners.h" versionLine REGEX "kSystemVersion = ")
  string(REGEX MATCH "[0-9]+\\.[0-9]+" CPACK_PACKAGE_VERSION "${versionLine}")
  set(CPACK_SYSTEM_NAME windows-x64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  include(CPack)
else()
  set(zerudaroShare "${CMAKE_INSTALL_DATADIR}/zerudaro")
endif()
install(TARGETS zerudaro vaduvoz inpc democalc RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

get_property(sampleFiles GLOBAL PROPERTY ZERUDARO_SAMPLE_FILES)
set(samplePrograms)
foreach(file IN LISTS sampleFiles)
  if(file MATCHES "\\.COM$")
    list(APPEND samplePrograms "${file}")
    list(REMOVE_ITEM sampleFiles "${file}")
  endif()
endforeach()
install(FILES ${sampleFiles} DESTINATION "${zerudaroShare}/samples")
install(PROGRAMS ${samplePrograms} DESTINATION "${zerudaroShare}/samples")
install(TARGETS democalc RUNTIME DESTINATION "${zerudaroShare}/samples")
if(TARGET scriblet)
  install(TARGETS scriblet RUNTIME DESTINATION "${zerudaroShare}/samples")
endif()

install(FILES README.md docs/description-format.md docs/keys.md DESTINATION "${CMAKE_INSTALL_DOCDIR}")
if(NOT WIN32)
  install(FILES docs/man/zerudaro.1 docs/man/vaduvoz.1 docs/man/inpc.1 docs/man/democalc.1
          DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endif()

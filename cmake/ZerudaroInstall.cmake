# cmake --install: the four programs in bin/ with the window module (on Windows beside each other
# at the top of the tree, the folder the zip unpacks), the sample program family as a
# program folder to copy (share/zerudaro/samples, with democalc beside the
# descriptions, where the root looks for a run program, and the sources), the ROOMCALC sample
# with its calculation program in Python as another (share/zerudaro/roomcalc),
# the header for calculation programs in C++ with its pkg-config file, the
# documents and the manual pages.
include(GNUInstallDirs)

if(WIN32)
  # One folder: the programs, samples\ (the program folder to start
  # vaduvoz.exe in) and docs\, packed as a zip by cmake --build ... --target package.
  set(CMAKE_INSTALL_BINDIR .)
  set(zerudaroShare .)
  set(CMAKE_INSTALL_DOCDIR docs)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_NAME zerudaro)
  set(CPACK_SYSTEM_NAME windows-x64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  set(zerudaroShare "${CMAKE_INSTALL_DATADIR}/zerudaro")
endif()
install(TARGETS zerudaro vaduvoz inpc democalc RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The window module beside the input system, where it looks for it.
if(TARGET windowModule)
  install(TARGETS windowModule LIBRARY DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()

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
# The sources of the descriptions and member files beside what they compile
# to, to read and to start a description of one's own from.
file(GLOB sampleSources examples/*.toml examples/members/*.toml)
install(FILES ${sampleSources} DESTINATION "${zerudaroShare}/samples")

get_property(roomcalcFiles GLOBAL PROPERTY ZERUDARO_ROOMCALC_FILES)
set(roomcalcPrograms ${roomcalcFiles})
list(FILTER roomcalcFiles EXCLUDE REGEX "\\.COM$")
list(FILTER roomcalcPrograms INCLUDE REGEX "\\.COM$")
install(FILES ${roomcalcFiles} examples/roomcalc/ROOMCALC.toml examples/roomcalc/README.md
        DESTINATION "${zerudaroShare}/roomcalc")
install(PROGRAMS examples/roomcalc/roomcalc.py ${roomcalcPrograms} DESTINATION "${zerudaroShare}/roomcalc")
if(TARGET scriblet)
  install(TARGETS scriblet RUNTIME DESTINATION "${zerudaroShare}/roomcalc")
endif()

# Header only, so the pkg-config file is the same on every architecture; its
# prefix follows from where it lies, so the tree may be moved.
install(FILES tools/include/zerudaro/calcRoot.h DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/zerudaro")
file(STRINGS src/platform/programManners.h versionLine REGEX "kSystemVersion = ")
string(REGEX REPLACE ".*\"([^\"]*)\".*" "\\1" zerudaroVersion "${versionLine}")
file(RELATIVE_PATH pkgconfigToPrefix "/${CMAKE_INSTALL_DATADIR}/pkgconfig" "/")
string(REGEX REPLACE "/$" "" pkgconfigToPrefix "${pkgconfigToPrefix}")
file(RELATIVE_PATH prefixToInclude "/" "/${CMAKE_INSTALL_INCLUDEDIR}")
configure_file(cmake/zerudaro-calc.pc.in zerudaro-calc.pc @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/zerudaro-calc.pc" DESTINATION "${CMAKE_INSTALL_DATADIR}/pkgconfig")

install(FILES README.md docs/description-format.md docs/keys.md docs/root-memory.md DESTINATION "${CMAKE_INSTALL_DOCDIR}")
if(NOT WIN32)
  install(FILES docs/man/zerudaro.1 docs/man/vaduvoz.1 docs/man/inpc.1 docs/man/democalc.1
          DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
else()
  set(CPACK_PACKAGE_VERSION "${zerudaroVersion}")
  include(CPack)
endif()
